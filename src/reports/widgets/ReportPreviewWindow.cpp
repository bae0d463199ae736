/*
 * Shows a printout page by page in a window of its own. Both ShowPreview functions lead to one
 * constructor, the report version by wrapping the report in ReportPages, so the window deals only
 * with the PreviewPages interface. Page buttons and zoom list change m_page or m_zoomPercent and
 * then call Refresh, which renders the one current page anew and brings the label and buttons into
 * line. The window deletes itself on closing, and the pages go with it.
 */
#include "reports/widgets/ReportPreviewWindow.h"

#include "platform/messages/UiTexts.h"
#include "reports/CPrnGridView.h"
#include "reports/PreviewPages.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QVBoxLayout>

namespace {

constexpr int kTextTitle = 993304;
constexpr int kTextPrint = 993305;
constexpr int kTextClose = 993306;
constexpr int kTextPrevious = 993307;
constexpr int kTextNext = 993308;
constexpr int kTextPageOf = 993309;
constexpr int kTextZoom = 993310;

// a page at 100 % is as large as on a 96-dpi screen
constexpr int kScreenDpi = 96;
// Each percentage is also the item data of the zoom list, and gives a whole dpi value: 75 becomes
// 96 * 75 / 100 = 72, and 125 becomes 120.
constexpr std::array<int, 5> kZoomPercents{50, 75, 100, 125, 150};

// The pages of a report, which it owns.
class ReportPages : public PreviewPages
{
public:
    explicit ReportPages(std::unique_ptr<CPrnGridView> report) : m_report(std::move(report)) {}
    int PageCount() override { return m_report->PageCount(); }
    QImage PageImage(int page, int dpi) override { return m_report->PageImage(page, dpi); }

private:
    std::unique_ptr<CPrnGridView> m_report;
};

} // namespace

ReportPreviewWindow::ReportPreviewWindow(std::unique_ptr<CPrnGridView> report, std::function<void()> print,
                                         QWidget* parent)
    : ReportPreviewWindow(std::make_unique<ReportPages>(std::move(report)), std::move(print), parent)
{
}

ReportPreviewWindow::ReportPreviewWindow(std::unique_ptr<PreviewPages> pages, std::function<void()> print,
                                         QWidget* parent)
    : QWidget(parent, Qt::Window), m_pages(std::move(pages)), m_print(std::move(print)),
      m_scroll(new QScrollArea(this)), m_picture(new QLabel), m_pageNumber(new QLabel(this)),
      m_zoom(new QComboBox(this)),
      m_previous(new QPushButton(platform::uiText(kTextPrevious, QStringLiteral("< Previous")), this)),
      m_next(new QPushButton(platform::uiText(kTextNext, QStringLiteral("Next >")), this))
{
    // Closing deletes the window, so it must be created with new, as ShowPreview does, and no
    // pointer to it may be used after it closes.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(platform::uiText(kTextTitle, QStringLiteral("Print preview")));

    auto* printButton = new QPushButton(platform::uiText(kTextPrint, QStringLiteral("Print")), this);
    auto* closeButton = new QPushButton(platform::uiText(kTextClose, QStringLiteral("Close")), this);
    auto* zoomLabel = new QLabel(platform::uiText(kTextZoom, QStringLiteral("Zoom")), this);
    zoomLabel->setBuddy(m_zoom);
    for (int percent : kZoomPercents)
        m_zoom->addItem(QStringLiteral("%1 %").arg(percent), percent);
    // Selected before the signal is connected further down, so filling the list and choosing the
    // start value do not render a page while the window is half built.
    m_zoom->setCurrentIndex(m_zoom->findData(m_zoomPercent));

    auto* bar = new QHBoxLayout;
    bar->addWidget(printButton);
    bar->addWidget(m_previous);
    bar->addWidget(m_next);
    bar->addWidget(m_pageNumber);
    bar->addStretch();
    bar->addWidget(zoomLabel);
    bar->addWidget(m_zoom);
    bar->addWidget(closeButton);

    m_picture->setAlignment(Qt::AlignCenter);
    // The scroll area takes ownership of the label, which was created without a parent.
    m_scroll->setWidget(m_picture);
    m_scroll->setAlignment(Qt::AlignCenter);
    m_scroll->setBackgroundRole(QPalette::Dark);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(m_scroll, 1);

    connect(printButton, &QPushButton::clicked, this, [this] {
        // The opener may pass an empty function, and calling that would throw; the button then
        // does nothing.
        if (m_print)
            m_print();
    });
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
    connect(new QShortcut(QKeySequence::Cancel, this), &QShortcut::activated, this, &QWidget::close);
    connect(m_previous, &QPushButton::clicked, this, [this] { ShowPage(m_page - 1); });
    connect(m_next, &QPushButton::clicked, this, [this] { ShowPage(m_page + 1); });
    connect(m_zoom, &QComboBox::currentIndexChanged, this, [this](int index) {
        // The index is -1 when the list has no current entry, which has no percentage to read.
        if (index >= 0)
            SetZoom(m_zoom->itemData(index).toInt());
    });

    // Read once and kept: paging limits and the page label rely on this count, so it has to be set
    // before the first Refresh.
    m_pageCount = m_pages->PageCount();
    resize(900, 1000);
    Refresh();
}

// Defined here, where PreviewPages is a complete type; the header only declares it, and the
// unique_ptr needs the full type to delete the pages.
ReportPreviewWindow::~ReportPreviewWindow() = default;

void ReportPreviewWindow::ShowPage(int page)
{
    // Pages count from 0. With 3 pages, a request for 3 gives 2 and one for -1 gives 0; with no
    // pages the upper limit is raised from -1 to 0, which keeps the range valid for clamp.
    m_page = std::clamp(page, 0, std::max(m_pageCount - 1, 0));
    Refresh();
}

void ReportPreviewWindow::SetZoom(int percent)
{
    m_zoomPercent = percent;
    const int index = m_zoom->findData(percent);
    // Changing the list emits its signal, which calls SetZoom again with the same percentage; that
    // inner call finds the index already equal and goes no deeper. A percentage missing from the
    // list gives -1, so the page is drawn at that zoom while the list keeps its entry.
    if (index >= 0 && index != m_zoom->currentIndex())
        m_zoom->setCurrentIndex(index);
    Refresh();
}

void ReportPreviewWindow::Refresh()
{
    const QImage page = m_pages->PageImage(m_page, kScreenDpi * m_zoomPercent / 100);
    m_picture->setPixmap(QPixmap::fromImage(page));
    // The scroll area does not resize its widget by default, so the label must take the size of
    // the new image for the scroll range to fit the zoom.
    m_picture->resize(page.size());
    m_pageNumber->setText(platform::uiText(kTextPageOf, QStringLiteral("Page %1 of %2"))
                              .arg(m_page + 1)
                              .arg(m_pageCount));
    m_previous->setEnabled(m_page > 0);
    m_next->setEnabled(m_page + 1 < m_pageCount);
}

bool ShowPreview(std::unique_ptr<CPrnGridView> report, std::function<void()> print, QWidget* parent)
{
    // The null test has to come before the wrapping: a ReportPages around a null report would
    // itself be non-null and pass the check in the other overload.
    return report && ShowPreview(std::make_unique<ReportPages>(std::move(report)), std::move(print), parent);
}

bool ShowPreview(std::unique_ptr<PreviewPages> pages, std::function<void()> print, QWidget* parent)
{
    // Widgets need a QApplication; the cast gives null when there is no application object or only
    // a non-widget one. The pages were passed by value, so they are destroyed on this return.
    if (!pages || !qobject_cast<QApplication*>(QCoreApplication::instance()))
        return false;
    auto* window = new ReportPreviewWindow(std::move(pages), std::move(print), parent);
    window->show();
    return true;
}
