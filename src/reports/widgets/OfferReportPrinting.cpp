#include "reports/widgets/OfferReportPrinting.h"

#include "app/InterfaceText.h"
#include "offer/COffer.h"
#include "offer/DumpGrid.h"
#include "platform/messages/MessageBox.h"
#include "platform/messages/UiTexts.h"
#include "platform/messages/WaitIndicator.h"
#include "platform/uikit/WaitCursor.h"
#include "reports/CCustGridView.h"
#include "reports/UnitReport.h"
#include "reports/widgets/ReportPreviewWindow.h"

#include <QFile>

namespace {

constexpr int kTextNotCreated = 995200;
constexpr int kTextPricingSections = 908607;
constexpr int kPreviewMode = 1;

} // namespace

void OfferReportPrinting::BuildReport(COffer& offer, CPrnGridView* view, int mode, WaitIndicator* wait,
                                      ProgressIndicator* progress)
{
    if (view)
        ::BuildReport(offer, *view, mode, wait, progress);
}

int OfferReportPrinting::ShowPriceDetail(COffer& offer, int mode)
{
    const QString layout = DumpGrid::LayoutPath(offer);
    auto view = std::make_unique<CCustGridView>();
    {
        const platform::WaitCursor waitCursor;
        // a dump of an earlier run must not stand in for one that is not written now
        QFile::remove(layout);
        // a large unit takes a while: its sections are priced one by one, and Cancel (Esc) between
        // them leaves the unit's price as it was, with nothing to show
        const std::unique_ptr<WaitIndicator> wait = WaitIndicator::Show(InterfaceText(kTextPricingSections));
        offer.CreateDetailDump(true, nullptr, wait.get());
        if (wait && !wait->Continue())
            return 0;
    }
    if (!view->LoadLayout(layout)) {
        platform::showMessage(platform::uiText(kTextNotCreated, QStringLiteral("Price detail not created. Operation cancelled")),
                              QString(), platform::MessageButtons::Ok, platform::MessageIcon::Warning);
        return 0;
    }
    view->InitializeForPrint();
    const bool done = mode == kPreviewMode
                          ? ShowPreview(std::move(view), [this, &offer] { ShowPriceDetail(offer, 0); }, m_parent)
                          : view->Print();
    QFile::remove(layout);
    return done ? 1 : 0;
}
