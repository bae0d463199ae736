#pragma once

#include <QDialog>

class CDlgTratGraph;
class CDlgTratPage1;
class CDlgTratPage2;
class COffer;
class CZEFDoc;
class QTabWidget;
class TreatmentPage;

// The air treatment of the current unit, a window beside the main window: the winter page, the
// summer page and the psychrometric chart, all on the document's offer. A page reads its
// controls into the offer when it is left, when the sheet goes to the back and when it closes,
// so nothing typed is lost; closed, the sheet deletes itself.
class CDlgTratSheet : public QDialog
{
    Q_OBJECT
public:
    enum Page { WinterPage, SummerPage, ChartPage };

    CDlgTratSheet(CZEFDoc& document, QWidget* parent = nullptr);

    // tab images and texts, caption; the first page opens
    void OnInitDialog();
    // The pages show the offer's unit again: another unit was loaded while the sheet stays open.
    void FollowUnit();

    QTabWidget& Tabs() const { return *m_tabs; }
    CDlgTratPage1& Winter() const { return *m_winter; }
    CDlgTratPage2& Summer() const { return *m_summer; }
    CDlgTratGraph& Graph() const { return *m_graph; }

protected:
    void changeEvent(QEvent* event) override;
    // Close, Escape and the window's close box
    void done(int result) override;

private:
    void OnTabChanged(int index);
    void ActivatePage(int index);
    // the page's controls into the offer
    void LeavePage(int index);
    TreatmentPage* FormPage(int index) const;

    COffer& m_offer;
    QTabWidget* m_tabs;
    CDlgTratPage1* m_winter;
    CDlgTratPage2* m_summer;
    CDlgTratGraph* m_graph;
    int m_nActivePage = -1;
    bool m_bGraphInitialised = false;
};
