// The report of the loaded unit, in page order: covers, then per casing module its module sheet
// and the data sheets of its sections, then the footer and the glossary lines; and the
// unit's summary row for the price summary of a complete offer.
#include "reports/UnitReport.h"

#include "offer/COffer.h"
#include "production/CasingModel.h"

#include "app/CLanguage.h"
#include "app/InterfaceText.h"
#include "platform/grid/CCoreGrid.h"
#include "platform/messages/ProgressIndicator.h"
#include "platform/messages/UiTexts.h"
#include "platform/messages/WaitIndicator.h"
#include "platform/uikit/WaitCursor.h"
#include "reports/CPrnGridView.h"
#include "app/PrintedNumbers.h"
#include "reports/ReportValueTags.h"
#include "sections/base/CBaseSect.h"

#include <QSet>

#include <utility>

namespace {

// "Printing unit" before the unit's reference on the wait window's second line
constexpr int kTextPrintingUnit = 25030;
constexpr int kTextReportFooter = 994100;

bool IsBlank(const QString& text)
{
    return text.trimmed().isEmpty();
}

} // namespace

void BuildReport(COffer& offer, CPrnGridView& view, int mode, WaitIndicator* wait, ProgressIndicator* progress)
{
    if (mode != 2)
        view.ClearReport();
    view.SetOffer(&offer);
    const PrintLocaleScope printLocale(g_PrintLanguage.Name());

    if (!view.PricesOnly()) {
        offer.m_reportValues.summaryRow = -1;
        const platform::WaitCursor waitCursor;
        view.ValueTags().BeginRun();
        offer.RenumberSections(true);
        // the covers' description lines; a section without one adds none, so that the covers'
        // repeating row, which stops at the first empty line, lists every section's
        for (int i = 0; i < offer.GetSectionCount(); ++i) {
            QStringList lines;
            offer.GetSection(i)->GetExtraDescription(lines);
            for (const QString& line : std::as_const(lines)) {
                if (!IsBlank(line))
                    offer.EditRow().m_arrTexts.append(line);
            }
        }
        if (offer.GetSectionCount() == 0)
            view.m_strFooterTemplate.clear();

        view.AddCoverPages(offer, progress);
        if (wait)
            wait->SetSecondLine(InterfaceText(kTextPrintingUnit) + u' ' + offer.Unit().m_strReference);

        const int sectionCount = offer.GetSectionCount();
        int sectionsDone = 0;
        // every module the property pane lists, with its number there; a companion built beside a
        // module holds that module's sections, whose data sheets are printed once
        QSet<const CBaseSect*> printed;
        const QList<infoPannelliSezione> modules = offer.UnitCasing().m_arrModulePanels;
        for (qsizetype index = 0; index < modules.size(); ++index) {
            const infoPannelliSezione& module = modules[index];
            if (!module.listed)
                continue;
            offer.m_reportValues.moduleNumber = int(index + 1);
            // the module heading's tag adds the two frame profiles
            offer.m_reportValues.moduleLength = module.length;
            offer.m_reportValues.moduleWeight = module.weight;
            view.AddSectionPages(offer, progress);
            view.m_bKeepHeading = true;
            for (CBaseSect* section : module.sections) {
                if (printed.contains(section))
                    continue;
                printed.insert(section);
                if (wait && sectionCount > 0)
                    wait->SetProgress((sectionsDone + 1) * 100 / sectionCount);
                ++sectionsDone;
                if (progress) {
                    QString name;
                    section->GetPrintNameText(name);
                    progress->SetText(name);
                }
                if (section->LoadGridTemplate()) {
                    section->ApplyGridCellCodes(nullptr);
                    section->PrintDataGrid(&view);
                }
                view.m_bKeepHeading = false;
            }
            // a module without sections must not carry the flag to the next unit's covers
            view.m_bKeepHeading = false;
        }

        if (progress)
            progress->SetText(platform::uiText(kTextReportFooter, QStringLiteral("Report footer")));
        view.AddGlossaryPages();
        if (progress)
            progress->SetText(QString());
    }

    cip1 line;
    line.m_nReportRows = view.GetGrid().GetRowCount();
    line.m_arrJunctions = offer.Lines().m_arrJunctions;
    line.m_arrGlossaryLines = offer.Lines().m_arrGlossaryLines;
    line.m_nSplitIndex = offer.Unit().m_nSplitIndex;
    line.m_nReturnPartLength = offer.Unit().m_bVertical && offer.Unit().m_nSplitIndex != -1 ? offer.Figures().m_nReturnPartLength : 0;
    line.m_nUnitLength = qint32(offer.Figures().m_dUnitLength);
    line.m_nUnitHeight = qint32(offer.Unit().m_dUnitHeight);
    line.m_nHeight = qint32(offer.Unit().m_dHeight);
    line.m_nReturnHeight = qint32(offer.Unit().m_dReturnHeight);
    line.m_nIdUnitRow = offer.Units().m_nIdUnitRow;
    line.m_rcPicture = offer.Drawing().m_anDrawingEdges;
    if (CBaseSect* first = offer.GetSection(0))
        line.m_bDoorFlag = first->DrawDoorSymbols(nullptr, {}, true, false);
    line.m_bVertical = offer.Unit().m_bVertical;
    line.m_strReference = offer.Unit().m_strReference;
    line.m_nPosition = offer.Unit().m_nUnitPos;
    line.m_curPrice = offer.Figures().m_curUnitPrice;
    line.m_nIdCurrency = offer.Unit().m_nIdCurrency;
    line.m_dAirFlow = double(offer.GetAirFlow(99));
    line.m_nCount = offer.Unit().m_nUnitCount;
    line.m_strCode = offer.BuildUnitCode(99);
    line.m_curTransportCost = offer.Figures().m_curTransportCost;
    offer.EditLines().m_arrPriceLines.append(line);
}
