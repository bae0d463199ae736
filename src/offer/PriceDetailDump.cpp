/*
 * Builds a grid in the print language that breaks down how one unit's price is reached, and writes
 * it out. The constructor starts the grid and puts in the unit's own rows; sections, the price
 * block and the production list are then added at the end of the grid as it stands, so the order
 * of the calls is the order on the sheet. Write comes last. The grid can be missing after
 * construction, and the methods that add or write use it untested, so they need one that was
 * started.
 */
#include "offer/PriceDetailDump.h"

#include "air/UnitFactors.h"
#include "app/CatalogueTables.h"
#include "app/Currencies.h"
#include "app/FirmDetails.h"
#include "app/InterfaceText.h"
#include "app/PrintedNumbers.h"
#include "offer/COffer.h"
#include "offer/CasingService.h"
#include "offer/DumpGrid.h"
#include "platform/grid/CCoreGrid.h"
#include "platform/settings/Profile.h"
#include "platform/values/LocaleNumbers.h"
#include "platform/values/NumberHelpers.h"
#include "sections/base/CBaseSect.h"

namespace {

// The row writers' kinds: the value in column 13 (heading rows) or 18.
constexpr int kHeadingLayout = 1;
constexpr int kValueLayout = 2;
constexpr int kLabelColumn = 3;
constexpr int kValueColumn = 18;
constexpr int kSecondNumberColumn = 20;
constexpr int kAmountColumn = 22;

// The unit's text fills the first two of these rows and the screws row is the last; the two
// between stay blank unless the import note is inserted.
constexpr int kUnitRows = 5;
constexpr int kImportNoteRows = 3;
// More rows than the block fills: without extra prices the last possible line is 16 rows below the
// heading, and the rest stay blank. Each extra price inserts a row of its own on top of these.
constexpr int kPriceBlockRows = 43;

// Labels, by text number of the print language.
constexpr int kTitleText = 70150;
constexpr int kUnitCodeText = 166930;
constexpr int kCustomerText = 70120;
constexpr int kAirFlowText = 70100;
constexpr int kReferenceText = 70110;
constexpr int kImportNoteText = 70140;
constexpr int kOtherScrewsText = 70130;
constexpr int kSheetPriceText = 70190;
constexpr int kPriceHeadingText = 70270;
constexpr int kSectionSumText = 70640;
constexpr int kSectionTotalText = 70580;
constexpr int kExtraHeadingText = 70590;
constexpr int kExtraSumText = 70600;
constexpr int kTransportText = 70630;
constexpr int kGlossaryText = 70635;
constexpr int kTotalText = 79120;
constexpr int kDiscountsText = 70610;
constexpr int kUnitPriceText = 70620;
constexpr int kListPriceText = 90770;
constexpr int kEuroPriceText = 914801;
constexpr int kRoundingText = 993401;
constexpr int kDiscountedText = 993402;

// The screws text by the unit's screws code: galvanised, plated, stainless; another material.
int ScrewsText(int code)
{
    // Code 0, negative codes and those above 3 fall to the text for another material.
    switch (code) {
    case 1: return 70180;
    case 2: return 70170;
    case 3: return 70160;
    default: return kOtherScrewsText;
    }
}

// A label followed by its value, one blank between.
QString Labelled(int textNumber, const QString& value)
{
    return PrintText(textNumber) + u' ' + value;
}

GridStyle FontStyle(double points, bool bold)
{
    GridStyle style;
    style.font.size = points;
    style.font.bold = bold;
    return style;
}

} // namespace

PriceDetailDump::PriceDetailDump(const COffer& offer)
    : m_offer(offer)
{
    m_grid = DumpGrid::Start(FirmDetails::Read(platform::profile()).name, PrintText(kTitleText));
    if (m_grid)
        AddUnitRows();
}

PriceDetailDump::~PriceDetailDump() = default;

QString PriceDetailDump::Amount(Currency amount)
{
    return QStringLiteral("€ ") + FormatCurrency(amount);
}

// Rows count from 1, so the first new one is the row count plus 1. With 10 rows in the grid the
// unit takes 11 to 15: code and customer in 11, air flow and reference in 12, screws in 15.
void PriceDetailDump::AddUnitRows()
{
    // Opened before any text or number is formatted and held to the end of the method; the private
    // row helpers open none and rely on their caller's.
    const PrintLocaleScope printLocale(g_PrintLanguage.Name());
    const int first = m_grid->GetRowCount() + 1;
    m_grid->InsertRows(first, kUnitRows);
    COffer::FormatGridCell(*m_grid, Labelled(kUnitCodeText, m_offer.BuildUnitCode(99)),
                           Labelled(kCustomerText, m_offer.Header().m_strCustomer), false, first, kValueLayout);
    QString airFlow = PrintText(kAirFlowText);
    // The flow is held per hour and printed per second: 7200 gives 2.
    airFlow.replace(QStringLiteral("(V1)"), ShortNumberText(m_offer.Unit().m_nAirFlow / kSecondsPerHour, 2));
    COffer::FormatGridCell(*m_grid, airFlow, Labelled(kReferenceText, m_offer.Unit().m_strReference), true, first + 1,
                           kValueLayout);

    int screwsRow = first + kUnitRows - 1;
    // Only an offer with a header code gets the note. Its rows go in where the screws row would
    // be, which moves down by as many: from 15 to 18 in a grid that had 10 rows.
    if (!m_offer.Header().m_strHeaderCode.isEmpty()) {
        m_grid->InsertRows(screwsRow, kImportNoteRows);
        AddImportNote(screwsRow);
        screwsRow += kImportNoteRows;
    }
    AddScrewsRow(screwsRow);
}

// Fills two of the three inserted rows; the third stays blank before the screws row.
void PriceDetailDump::AddImportNote(int row)
{
    m_grid->SetValueRange(GridRange(row, kLabelColumn), PrintText(kImportNoteText));
    m_grid->SetStyleRange(GridRange(row, kLabelColumn), FontStyle(9.0, false));
    m_grid->SetValueRange(GridRange(row, kValueColumn), QString::number(m_offer.Header().m_nHeaderNumber1));
    m_grid->SetValueRange(GridRange(row, kSecondNumberColumn), QString::number(m_offer.Header().m_nHeaderNumber2));
    m_grid->SetValueRange(GridRange(row, kAmountColumn), m_offer.Header().m_strHeaderCode);
    m_grid->SetValueRange(GridRange(row + 1, kValueColumn), m_offer.Header().m_strHeaderDescr);
}

void PriceDetailDump::AddScrewsRow(int row)
{
    // the screws code is an index of the sheet materials, whose price is per kilogram
    const int material = m_offer.Unit().m_nScrews;
    QString price = PrintText(kSheetPriceText);
    // Codes start at 1 and the price list at 0, so code 3 reads element 2. A code outside the list
    // leaves the label without a price.
    if (material >= 1 && material <= int(g_SheetMetalPrices.size()))
        price += u' ' + FormatCurrency(g_SheetMetalPrices[size_t(material - 1)]);
    COffer::FormatGridLabelCell(*m_grid, ScrewsText(material), price, false, row, kValueLayout);
}

void PriceDetailDump::AddSection(CBaseSect& section)
{
    const PrintLocaleScope printLocale(g_PrintLanguage.Name());
    section.FillGeneralDataGrid(*m_grid);
    section.FillDetailGrid(*m_grid);
    section.FillProductionGrid(*m_grid);
}

// The row variable holds the last row written, and each later line steps it before writing, so
// optional lines leave no gap. The offer's figures and the prices passed in must come from the
// same calculation, or the rounding lines show false differences.
void PriceDetailDump::AddPriceBlock(const Prices& prices)
{
    const PrintLocaleScope printLocale(g_PrintLanguage.Name());
    const int first = m_grid->GetRowCount() + 1;
    m_grid->InsertRows(first, kPriceBlockRows);
    COffer::FormatGridLabelCell(*m_grid, kPriceHeadingText, QString(), true, first, kHeadingLayout);
    COffer::FormatGridLabelCell(*m_grid, kSectionSumText, Amount(prices.sections), false, first + 2, kValueLayout);
    m_grid->SetStyleRange(GridRange(first + 2, kValueColumn), FontStyle(8.0, true));
    COffer::FormatGridLabelCell(*m_grid, kSectionTotalText, Amount(prices.sections), true, first + 4, kValueLayout);
    int row = first + 5;
    COffer::FormatGridLabelCell(*m_grid, kExtraHeadingText, QString(), false, row, kValueLayout);

    for (const przextra& line : m_offer.Lines().m_arrExtraPrices) {
        // Inserting pushes the rest of the block down instead of using up its rows. With the
        // extras heading in row 106, two extras take 107 and 108 and their sum 109.
        m_grid->InsertRows(++row, 1);
        m_grid->SetValueRange(GridRange(row, kLabelColumn), line.DESCR);
        m_grid->SetValueRange(GridRange(row, kAmountColumn), Amount(line.PREZZO));
    }
    COffer::FormatGridLabelCell(*m_grid, kExtraSumText, Amount(prices.extras), true, ++row, kValueLayout);
    QString transport = PrintText(kTransportText);
    transport.replace(QStringLiteral("(V1)"), ShortNumberText(m_offer.Figures().m_dPackingVolume, 3));
    transport.replace(QStringLiteral("(V2)"), Amount(m_offer.Unit().m_curTransport));
    COffer::FormatGridCell(*m_grid, transport, Amount(prices.transport), false, ++row, kValueLayout);
    // The line depends on there being glossary lines, while the total below adds the glossary
    // amount regardless; the printed lines add up only if that amount is zero when there are none.
    if (!m_offer.Lines().m_arrGlossaryLines.isEmpty())
        COffer::FormatGridLabelCell(*m_grid, kGlossaryText, Amount(prices.glossary), false, ++row, kValueLayout);
    // what the discounts apply to: every amount above, not the list price rounded from it
    const Currency total = prices.sections + prices.extras + prices.transport + prices.glossary;
    COffer::FormatGridLabelCell(*m_grid, kTotalText, Amount(total), true, ++row, kValueLayout);
    row = AddRounded(row, total, m_offer.Figures().m_curListPrice, kListPriceText);
    // All three discounts are printed, zeros included. The formatting yields decimal points, which
    // are then turned into the local marks: 10, 5 and 0 start as "10.0 + 5.0 + 0.0".
    COffer::FormatGridLabelCell(*m_grid, kDiscountsText,
                                LocalDecimalMarks(QString::asprintf("%.1f + %.1f + %.1f", m_offer.Unit().m_dDiscount,
                                                                    m_offer.Unit().m_dDiscount1, m_offer.Unit().m_dDiscount2)),
                                false, ++row, kValueLayout);
    COffer::FormatGridLabelCell(*m_grid, kDiscountedText, Amount(prices.discounted), false, ++row, kValueLayout);
    // Both branches round from the discounted amount, which is in euros. The price in another
    // currency therefore gets a line of its own with its own symbol, and no rounding line is
    // worked out between two currencies.
    if (m_offer.Unit().m_nIdCurrency == COffer::kBaseCurrency) {
        row = AddRounded(row, prices.discounted, prices.unitPrice, kUnitPriceText);
    } else {
        // a unit priced in another currency says which, beside the euros it is converted from
        row = AddRounded(row, prices.discounted, m_offer.GetEuroPrice(), kEuroPriceText);
        COffer::FormatGridLabelCell(*m_grid, kUnitPriceText,
                                    FormatCurrency(prices.unitPrice) + u' ' + CurrencySymbol(m_offer.Unit().m_nIdCurrency),
                                    false, ++row, kValueLayout);
    }

    // Added to the breaks the grid already has, so those set earlier are kept.
    QList<int> breaks = m_grid->GetRowBreaks();
    breaks.append(row + 2);
    m_grid->SetRowBreaks(breaks);
}

// Writes the rounded amount, preceded by the signed difference when there is one, and returns the
// last row used, from which the caller must go on. From row 110, 1150 rounded to 1200 puts 50 in
// row 111 and 1200 in row 112; equal amounts use row 111 alone. Rounding down shows a negative
// difference.
int PriceDetailDump::AddRounded(int row, Currency amount, Currency rounded, int roundedText)
{
    if (rounded != amount)
        COffer::FormatGridLabelCell(*m_grid, kRoundingText, Amount(rounded - amount), false, ++row, kValueLayout);
    COffer::FormatGridLabelCell(*m_grid, roundedText, Amount(rounded), false, ++row, kValueLayout);
    return row;
}

void PriceDetailDump::AddProductionList()
{
    const PrintLocaleScope printLocale(g_PrintLanguage.Name());
    m_offer.CasingComputations().FillProductionList(m_offer, *m_grid, m_grid->GetRowCount());
}

bool PriceDetailDump::Write()
{
    return DumpGrid::Write(m_offer, *m_grid);
}
