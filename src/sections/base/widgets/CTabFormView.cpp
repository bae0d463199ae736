/*
 * Keeps a set of tabs whose pages are made by class name through SectionViewClasses, and tells a
 * page when it stops or starts being the current one. A tab's tip sits in m_toolTips at the tab's
 * own index, so tabs have to be added and removed through the methods here to keep the two in
 * step. Qt's currentChanged drives the page calls; it gives only the new index, so m_activePage
 * remembers which page was current before.
 */
#include "sections/base/widgets/CTabFormView.h"

#include "app/InterfaceText.h"
#include "sections/base/widgets/FormTexts.h"
#include "platform/messages/MessageBox.h"
#include "sections/base/CBaseSect.h"
#include "sections/base/widgets/CBaseView.h"
#include "sections/base/widgets/SectionViewClasses.h"

#include <QHelpEvent>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QTabBar>
#include <QToolTip>

namespace {

// the images of the section views' tabs: 16 pixels wide, green the transparent colour
constexpr int kSectionTabImageWidth = 16;
const QColor kSectionTabTransparent(0, 255, 0);

CBaseView* PageView(QWidget* page)
{
    return dynamic_cast<CBaseView*>(page);
}

} // namespace

CTabFormView::CTabFormView(QWidget* parent) : QTabWidget(parent)
{
    tabBar()->installEventFilter(this);
    connect(this, &QTabWidget::currentChanged, this, &CTabFormView::OnCurrentChanged);
}

QWidget* CTabFormView::AddView(const QString& label, const QString& viewClass, CZEFDoc* document,
                               const QString& toolTip, bool initialUpdate)
{
    QWidget* view = SectionViewClasses::Create(viewClass, document);
    if (!view)
        return nullptr;
    // Appended together with the tab, so the tip gets the tab's index. On an empty widget addTab
    // makes the page current at once, so the first page gets OnTabPageActivated before its initial
    // update.
    m_toolTips.append(toolTip.left(kMaxToolTipLength));
    addTab(view, label);
    if (initialUpdate) {
        if (CBaseView* page = PageView(view))
            platform::reportExceptions([page] { page->OnInitialUpdate(); });
    }
    return view;
}

CBaseView* CTabFormView::AddSectionPage(int labelText, const char* viewClass, CZEFDoc* document, CBaseSect& section,
                                        const QString& errorText)
{
    const QString label = InterfaceText(labelText);
    // The initial update is held back because the page gets its section and type code only further
    // down; running it is left to the caller.
    CBaseView* page = PageView(AddView(label, QString::fromLatin1(viewClass), document, label, false));
    if (!page) {
        platform::showMessage(errorText);
        return nullptr;
    }
    KeepTabTextNumber(*widget(count() - 1), labelText);
    page->m_pSect = &section;
    page->m_nTypeCode = section.GetTypeCode();
    return page;
}

QWidget* CTabFormView::GetTabView(int index) const
{
    if (index == -1)
        return count() > 0 ? currentWidget() : nullptr;
    return index >= 0 && index < count() ? widget(index) : nullptr;
}

void CTabFormView::RemoveTab(int index)
{
    if (index < 0 || index >= count())
        return;
    // Without this, removing tab 1 of three would leave the old tab 2, now at index 1, with the
    // removed tab's tip.
    if (index < m_toolTips.size())
        m_toolTips.removeAt(index);
    removeTab(index);
}

void CTabFormView::ActivateTab(int index)
{
    setCurrentIndex(index);
}

void CTabFormView::SetTabImages(const QString& stripPath, int imageWidth, const QColor& transparent)
{
    const QImage strip(stripPath);
    if (strip.isNull() || imageWidth <= 0)
        return;
    // Tabs past the strip's last whole image keep the icon they have: a strip 40 wide with images
    // of 16 serves tabs 0 and 1 (32 <= 40) but not tab 2 (48).
    for (int tab = 0; tab < count() && (tab + 1) * imageWidth <= strip.width(); ++tab) {
        QImage image = strip.copy(tab * imageWidth, 0, imageWidth, strip.height())
                           .convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < image.height(); ++y) {
            auto* pixels = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                // Alpha is left out of the comparison; 0 is a fully transparent pixel, which the
                // ARGB32 format can hold.
                if ((pixels[x] & RGB_MASK) == (transparent.rgb() & RGB_MASK))
                    pixels[x] = 0;
            }
        }
        setTabIcon(tab, QIcon(QPixmap::fromImage(image)));
    }
}

void CTabFormView::SetSectionTabImages()
{
    SetTabImages(QString::fromLatin1(kSectionTabImages), kSectionTabImageWidth, kSectionTabTransparent);
}

bool CTabFormView::ToolTipForTab(int index, QString& text) const
{
    if (index < 0 || index >= m_toolTips.size())
        return false;
    text = m_toolTips.at(index);
    return true;
}

bool CTabFormView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == tabBar() && event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        QString text;
        // Beside the tabs tabAt gives -1, which has no tip, and the event goes on to QTabWidget.
        if (ToolTipForTab(tabBar()->tabAt(help->pos()), text)) {
            QToolTip::showText(help->globalPos(), text, tabBar());
            return true;
        }
    }
    return QTabWidget::eventFilter(watched, event);
}

// Qt tells of a change once it is made: the page left is told first, then the new one.
void CTabFormView::OnCurrentChanged(int index)
{
    platform::reportExceptions([&] {
        // m_activePage is a QPointer, so a page deleted in the meantime reads as null and is not
        // called.
        if (CBaseView* left = PageView(m_activePage))
            left->OnTabPageLeaving();
        m_activePage = index >= 0 ? widget(index) : nullptr;
        if (CBaseView* activated = PageView(m_activePage))
            activated->OnTabPageActivated();
    });
}
