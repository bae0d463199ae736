#pragma once

#include <QWidget>
#include <functional>
#include <memory>

class CPrnGridView;
class PreviewPages;
class QComboBox;
class QLabel;
class QPushButton;
class QScrollArea;

// The print preview of a report, or of another printout, a window of its own that owns what it
// shows: the pages in their orientation one at a time, at a choice of zoom. "Print" runs the
// action its opener gives; closing the window destroys it and the report with its temporary files.
class ReportPreviewWindow : public QWidget
{
    Q_OBJECT
public:
    ReportPreviewWindow(std::unique_ptr<CPrnGridView> report, std::function<void()> print,
                        QWidget* parent = nullptr);
    ReportPreviewWindow(std::unique_ptr<PreviewPages> pages, std::function<void()> print,
                        QWidget* parent = nullptr);
    ~ReportPreviewWindow() override;

    int CurrentPage() const { return m_page; }
    int PageCount() const { return m_pageCount; }
    void ShowPage(int page);
    // the zoom in percent
    void SetZoom(int percent);

private:
    void Refresh();

    std::unique_ptr<PreviewPages> m_pages;
    std::function<void()> m_print;
    int m_page = 0;
    int m_pageCount = 0;
    int m_zoomPercent = 100;
    QScrollArea* m_scroll;
    QLabel* m_picture;
    QLabel* m_pageNumber;
    QComboBox* m_zoom;
    QPushButton* m_previous;
    QPushButton* m_next;
};

// Opens the preview of the report, which the window then owns; false, the report destroyed,
// when no window can be made.
bool ShowPreview(std::unique_ptr<CPrnGridView> report, std::function<void()> print, QWidget* parent = nullptr);
bool ShowPreview(std::unique_ptr<PreviewPages> pages, std::function<void()> print, QWidget* parent = nullptr);
