/*
 * Prints a complete offer by loading its stored units one after another into the same COffer, so
 * the offer itself is the working state of the print. Build sets up the report and the totals,
 * AppendUnits runs the loop over the units, and RestoreLoadedUnit brings back the unit the print
 * began with. A load resets options and totals that the loop still needs, so LoadUnit carries them
 * across. After a Build that returned a report the caller still has to call Finish; a Build that
 * returns null has already gone through the restore.
 */
#include "reports/CompleteOfferPrint.h"

#include "offer/COffer.h"
#include "reports/CPrnGridView.h"
#include "reports/CompleteOfferChoices.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// the footer that closes the last unit's pages
const QString kLastFooterTemplate = QStringLiteral("repFootT.ogl");

// Scales to hundredths, rounds with halves away from zero and scales back: 12.346 becomes 1234.6,
// then 1235, then 12.35.
double RoundedToCents(double value)
{
    return std::round(value * 100.0) / 100.0;
}

} // namespace

CompleteOfferPrint::KeptOptions CompleteOfferPrint::KeptOptions::Of(const COffer& offer)
{
    const OfferHeader& header = offer.Header();
    // Filled by position, so the values must keep the order in which KeptOptions declares its
    // fields; two swapped flags would still compile.
    return {header.m_bPrintUnitDrawing, header.m_bPrintPrice,   header.m_nIdOffer,
            header.m_bPrintCadSheet,    header.m_bSaveCadFile, offer.Drawing().m_bPrintCompleteOffer};
}

void CompleteOfferPrint::KeptOptions::PutInto(COffer& offer) const
{
    OfferHeader& header = offer.EditHeader();
    header.m_bPrintUnitDrawing = printDrawing;
    header.m_bPrintPrice = printPrices;
    header.m_nIdOffer = idOffer;
    header.m_bPrintCadSheet = printCadSheet;
    header.m_bSaveCadFile = saveCadFile;
    offer.EditDrawing().m_bPrintCompleteOffer = completeOffer;
}

bool CompleteOfferPrint::LoadsOtherUnits(const COffer& offer)
{
    const qint32 loaded = offer.Units().m_nIdUnitRow;
    // With 5 loaded, a list of 5 and 7 gives true; a list of 5 alone, or an empty one, gives
    // false.
    return std::any_of(offer.Units().m_arrUnitRows.cbegin(), offer.Units().m_arrUnitRows.cend(),
                       [loaded](const RigheOffertaS& unit) { return unit.IDOFFERRIGHE != loaded; });
}

CompleteOfferPrint::CompleteOfferPrint(COffer& offer, CompleteOfferUnitSteps& steps)
    : m_offer(offer), m_steps(steps), m_discounts(offer), m_idStartUnitRow(offer.Units().m_nIdUnitRow)
{
    // Set before AppendUnits takes its KeptOptions, so that the flag is among what goes back after
    // each load resets it.
    m_offer.EditDrawing().m_bPrintCompleteOffer = 1;
}

CompleteOfferPrint::~CompleteOfferPrint() = default;

std::unique_ptr<CPrnGridView> CompleteOfferPrint::Build(const CompleteOfferChoices& choices, const Progress& progress)
{
    auto report = std::make_unique<CPrnGridView>();
    report->SetOffer(&m_offer);
    report->SetOutput(choices.rtf   ? CPrnGridView::Output::Rtf
                      : choices.pdf ? CPrnGridView::Output::Pdf
                                    : CPrnGridView::Output::Printer);
    report->SetPricesOnly(m_offer.Header().m_bPrintSummaryOnly);
    // one document for every unit; a failure, or a document the user keeps, is told and the
    // print goes on without it
    if (choices.WordDocument())
        m_offer.CreateWordDocument(1, !choices.DoNotPrint());

    report->ClearReport();
    // Stays empty until AppendUnits reaches the last unit.
    report->m_strFooterTemplate.clear();
    m_offer.EditLines().m_arrPriceLines.clear();
    // the service terminal is part of the offer's total, which the last unit's footer prints
    std::optional<cip1> article;
    if (m_offer.Header().m_bHeaderFlag)
        article = m_offer.FixedArticlePriceLine();
    m_offer.m_reportValues.offerTotals = {};
    if (article)
        m_offer.m_reportValues.offerTotals.Add(article->m_nIdCurrency, article->m_curPrice * article->m_nCount);
    const bool appended = AppendUnits(*report, choices, progress);
    // Told after a cancel or a failure too, and its answer is ignored, since the loop is over
    // either way.
    progress(Stage::UnitsDone);
    if (!appended) {
        RestoreLoadedUnit();
        return nullptr;
    }
    report->ReportMissingTemplates();
    if (article)
        m_offer.EditLines().m_arrPriceLines.append(*article);
    if (m_offer.Header().m_bPrintSummary || m_offer.Header().m_bPrintSummaryOnly)
        report->AddPriceSummaryPages();
    // Reached only when every unit went in; a cancelled or failed print has returned above without
    // saving the document.
    if (choices.WordDocument())
        m_offer.SaveWordDocument();
    return report;
}

void CompleteOfferPrint::Finish()
{
    // Runs before the update, so that the offer id and the discounts are read from the header as
    // the restore leaves it.
    RestoreLoadedUnit();
    m_offer.GetSession().ExecuteSQL(QStringLiteral("UPDATE OFFERTE SET SCONTO1 = ?, SCONTO2 = ?, SCONTO3 = ? WHERE IDOFFER = ?"),
                                    {RoundedToCents(m_offer.Header().m_dOfferDiscount1), RoundedToCents(m_offer.Header().m_dOfferDiscount2),
                                     RoundedToCents(m_offer.Header().m_dOfferDiscount3), m_offer.Header().m_nIdOffer});
    m_offer.EditHeader().m_bPrintSummaryOnly = false;
}

bool CompleteOfferPrint::AppendUnits(CPrnGridView& report, const CompleteOfferChoices& choices, const Progress& progress)
{
    // Options and unit list are copied before the first load, because the loop must not depend on
    // offer data that a load replaces.
    const KeptOptions options = KeptOptions::Of(m_offer);
    const QList<RigheOffertaS> units = m_offer.Units().m_arrUnitRows;
    for (qsizetype i = 0; i < units.size(); ++i) {
        // another user may have saved the unit again since the list was read: a new key, its place
        const qint32 idUnitRow = m_offer.StoredUnitKey(units[i].IDOFFERRIGHE, units[i].POSMACCHINA);
        // The loaded unit is printed from memory without a load, unless PrintLoadedUnitAsStored
        // asked for its stored state.
        const bool printedAsLoaded = idUnitRow == m_offer.Units().m_nIdUnitRow && !m_bLoadedUnitAsStored;
        if (!printedAsLoaded && !LoadUnit(idUnitRow, options))
            return false;
        if (!progress(Stage::UnitLoaded))
            return false;
        m_discounts.Replace();
        m_steps.ArrangeJunctions();
        const Currency price = m_offer.CreateDetailDump(true, nullptr);
        // A negative price ends the print as a failure; a price of zero goes on.
        if (price < Currency())
            return false;
        // the offer holds the unit as many times as its quantity says
        m_offer.m_reportValues.offerTotals.Add(m_offer.Unit().m_nIdCurrency, price * m_offer.Unit().m_nUnitCount);
        if (choices.WordDocument())
            m_offer.ExportWordSpecification();
        // Without pages the unit still counts in the totals and the Word document, but UnitPrinted
        // is not told, so such a print can be cancelled only at UnitLoaded.
        if (choices.DoNotPrint())
            continue;
        if (m_offer.Header().m_bPrintCadSheet || m_offer.Header().m_bSaveCadFile)
            m_steps.PrepareDrawings(int(i));
        // Has to be set before AppendUnitReport adds the last unit's pages; with three units that
        // is at i = 2.
        if (i == units.size() - 1)
            report.m_strFooterTemplate = kLastFooterTemplate;
        m_steps.WriteUnitPicture();
        m_steps.AppendUnitReport(report);
        if (!progress(Stage::UnitPrinted))
            return false;
        if (!m_offer.Header().m_bPrintSummaryOnly)
            report.AddPageBreak();
    }
    return true;
}

bool CompleteOfferPrint::LoadUnit(qint32 idUnitRow, const KeptOptions& options)
{
    // The discounts go back first, while the unit they belong to is still the loaded one.
    // SetDefaults then clears the options and the running totals, which is why both are put back
    // after it.
    m_discounts.PutBack();
    const CurrencyTotals offerTotals = m_offer.m_reportValues.offerTotals;
    m_offer.SetDefaults(false);
    options.PutInto(m_offer);
    m_offer.m_reportValues.offerTotals = offerTotals;
    if (!m_offer.LoadUnit(idUnitRow))
        return false;
    // AppendUnits and RestoreLoadedUnit compare against this key to tell which unit is loaded, so
    // it is set only after the load worked.
    m_offer.EditUnits().m_nIdUnitRow = idUnitRow;
    return m_steps.LoadSections();
}

void CompleteOfferPrint::RestoreLoadedUnit()
{
    // the user goes on with the unit they printed from, not the last one printed
    const qint32 loaded = m_offer.Units().m_nIdUnitRow;
    // The options are read from the offer before LoadUnit resets them. With a start key of -1
    // there is no stored unit to return to, and a failed load ends the restore without pricing.
    if (m_idStartUnitRow != -1 && loaded != m_idStartUnitRow && !LoadUnit(m_idStartUnitRow, KeptOptions::Of(m_offer)))
        return;
    // Also needed when the start unit is still loaded, since no LoadUnit has put its discounts
    // back then; it must come before the pricing below.
    m_discounts.PutBack();
    if (m_offer.HasPrice())
        m_offer.CreateDetailDump(false);
}
