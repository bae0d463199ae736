// The section's blocks of a unit's price-detail dump: general data, production (priced pieces,
// work time per cycle, total price, attenuation bands) and the accessory price lines.
#include "sections/base/CBaseSect.h"

#include "app/TextMarks.h"
#include "offer/UnitRow.h"
#include "platform/values/EuroPriceText.h"
#include "platform/values/LocaleNumbers.h"
#include "platform/values/NumberHelpers.h"
#include "sections/base/DetailRows.h"
#include "sections/base/SectionUnit.h"

#include <stdexcept>

namespace {

// Columns of the dump grid; the offer's row writers fill the label (3) and the value (13 in
// layout 1, 18 in layout 2).
constexpr int kPositionColumn = 1;
using detail_rows::kLabelColumn;
constexpr int kDescriptionColumn = 40;
constexpr int kGeneralLayout = 1;
constexpr int kProductionLayout = 2;
// the work cycle that takes the accessories' work time
constexpr int kAccessoryCycle = 7;

// the detail's own words, in the print language as all of it
constexpr int kOnTopText = 975800;
constexpr int kPricedPieceText = 975801;
constexpr int kSheetPieceText = 975802;

// a figure of a piece's row: two decimals in the locale's mark, no group separators
QString TwoDecimals(double value)
{
    return LocalDecimalMarks(QString::number(value, 'f', 2));
}

// Inserts a row after row and answers its number.
int AppendRowAfter(CCoreGrid& grid, int& row)
{
    grid.InsertRows(++row, 1);
    return row;
}

} // namespace

void CBaseSect::FillGeneralDataGrid(CCoreGrid& grid)
{
    const int first = grid.GetRowCount() + 1;
    grid.InsertRows(first, 7);

    GridStyle positionStyle;
    positionStyle.font.bold = true;
    positionStyle.font.size = 9.0;
    grid.SetValueRange(GridRange(first, kPositionColumn), QString::number(m_nPosition));
    grid.SetStyleRange(GridRange(first, kPositionColumn), positionStyle);

    QString name;
    GetPrintNameText(name);
    SectionUnit::FormatGridCell(grid, name, m_place.onTop ? PrintText(kOnTopText) : QString(), true, first,
                           kGeneralLayout);
    GridStyle titleStyle = positionStyle;
    titleStyle.font.underline = true;
    grid.SetStyleRange(GridRange(first, kLabelColumn), titleStyle);

    SectionUnit::FormatGridValueCell(grid, 69984, GetLength(), true, first + 1, kGeneralLayout);
    // 99: the unit's part from the split on, the whole unit when it has one part
    const QString size = LocalDecimalMarks(QString::asprintf("%.1f x %.1f", Offer().GetWidthPlusPanel(99), GetHeight()));
    SectionUnit::FormatGridLabelCell(grid, 69994, size, true, first + 2, kGeneralLayout);
    SectionUnit::FormatGridValueCell(grid, 70020, RoundToDecimals(GetWeight(), 2), true, first + 3,
                                kGeneralLayout);
    SectionUnit::FormatGridValueCell(grid, 70050, m_price.workMinutes / 60.0, true, first + 4, kGeneralLayout);
    SectionUnit::FormatGridValueCell(grid, 70060, GetPressureDrop(), true, first + 5, kGeneralLayout);
}

void CBaseSect::FillProductionGrid(CCoreGrid& grid)
{
    // every row goes in before this empty row, which closes the block
    int row = grid.GetRowCount();
    grid.InsertRows(row + 1, 1);

    for (const CQuotaLamiera& piece : std::as_const(m_price.sheetMetal)) {
        const double count = piece.Value(15);
        if (count == 0.0)
            continue;
        if (!piece.priceCode.isEmpty()) {
            if (!piece.included)
                continue;
            const QString value = PrintTextWith(kPricedPieceText, {FormatCurrency(piece.price), TwoDecimals(count),
                                                                   piece.priceCode, TwoDecimals(piece.weight)});
            SectionUnit::FormatGridCell(grid, piece.description, value, false, AppendRowAfter(grid, row),
                                   kProductionLayout);
            continue;
        }
        // a piece costed by its sheet: its developed size, material and thickness
        int material = TruncateToInt32(EvaluateFormula(piece.materialFormula));
        if (material == -1)
            material = Offer().Unit().m_nScrews;
        const double thickness =
            piece.thickness == -1.0 ? Offer().GetSheetThickness(material, 1) : piece.thickness;
        const QString label = QStringLiteral("%1 %2x%3 mm")
                                  .arg(PrintTextOr(piece.descriptionText, piece.description),
                                       ShortNumberText(piece.value3, 1),
                                       ShortNumberText(piece.value4, 1));
        const QString value = PrintTextWith(kSheetPieceText, {TwoDecimals(count), TwoDecimals(piece.quantity),
                                                              QString::number(material), TwoDecimals(thickness),
                                                              TwoDecimals(piece.weight)});
        SectionUnit::FormatGridCell(grid, label, value, false, AppendRowAfter(grid, row), kProductionLayout);
    }

    QList<double> cycleMinutes;
    const auto addCycle = [&cycleMinutes](int cycle, double minutes) {
        // a cycle without number has no row to land in
        if (cycle < 1)
            return;
        if (cycleMinutes.size() < cycle)
            cycleMinutes.resize(cycle);
        cycleMinutes[cycle - 1] += minutes;
    };
    for (const QList<tempi>* cycles : {&m_price.workCycles, &m_price.computedWorkCycles}) {
        for (const tempi& cycle : *cycles) {
            if (cycle.minutes > 0.0)
                addCycle(cycle.cycleCode, cycle.minutes);
        }
    }
    for (const CAccessorioInfo& choice : std::as_const(m_accessories.choices))
        addCycle(kAccessoryCycle, choice.time);
    for (qsizetype i = 0; i < cycleMinutes.size(); ++i) {
        if (cycleMinutes[i] <= 0.0)
            continue;
        const int cycle = int(i) + 1;
        SectionUnit::FormatGridLabelCell(grid, 150040 + 10 * (cycle - 1),
                                    LocalDecimalMarks(QString::asprintf("CC:%d - %.2f min", cycle, cycleMinutes[i])), false,
                                    AppendRowAfter(grid, row), kProductionLayout);
    }

    SectionUnit::FormatGridLabelCell(grid, 70090, EuroPriceText(m_price.total), true, AppendRowAfter(grid, row),
                                kProductionLayout);

    QString bandLabel;
    g_PrintLanguage.GetText(80260, bandLabel);
    QString bands;
    for (const double band : m_bands)
        bands += LocalDecimalMarks(QString::asprintf("%.1f  ", band));
    SectionUnit::FormatGridCell(grid, bandLabel, bands, false, AppendRowAfter(grid, row), kProductionLayout);
}

void CBaseSect::FillDetailGrid(CCoreGrid&)
{
}

void CBaseSect::FillAccessoryGrid(CCoreGrid& grid)
{
    if (m_price.accessoryLines.isEmpty() || m_accessories.choices.isEmpty())
        return;
    int row = grid.GetRowCount();
    const auto line = [this](qsizetype index) -> const priceInfo& {
        if (index < 0 || index >= m_price.accessoryLines.size())
            throw std::out_of_range("no accessory price line " + std::to_string(index));
        return m_price.accessoryLines[index];
    };
    const auto writeLine = [&grid, &row](const QString& label, const priceInfo& priceLine) {
        const int at = AppendRowAfter(grid, row);
        SectionUnit::FormatGridCell(grid, label, EuroPriceText(priceLine.price), false, at, kProductionLayout);
        grid.SetValueRange(GridRange(at, kDescriptionColumn), priceLine.description);
    };
    // a choice's line gets a row when the chosen value has a text; the line is used up either way
    const auto writeChoice = [&](const CAccessorioInfo& choice, qsizetype index) {
        const auto text = m_accessories.texts.constFind(choice.value);
        if (text != m_accessories.texts.cend())
            writeLine(PrintText(*text), line(index));
    };

    // the lines come in the order the accessory lines are built: plain codes, pieces, handles,
    // hinges, formulas
    qsizetype index = 0;
    for (const CAccessorioInfo& choice : std::as_const(m_accessories.choices)) {
        if (!IsArticlePriceCode(choice.priceCode))
            continue;
        if (choice.priceCode != QStringLiteral("-1"))
            writeChoice(choice, index);
        ++index;
    }
    for (const CQuotaLamiera& piece : std::as_const(m_price.sheetMetal)) {
        if (piece.kind != 2 && piece.included)
            ++index;
    }
    const qsizetype hingeLine = m_casing.door.hasHinges ? index + (m_casing.door.hasHandles ? 1 : 0) : -1;
    const qsizetype handleLine = m_casing.door.hasHandles ? index : -1;
    index += (m_casing.door.hasHinges ? 1 : 0) + (m_casing.door.hasHandles ? 1 : 0);
    for (const CAccessorioInfo& choice : std::as_const(m_accessories.choices)) {
        if (IsFormulaPriceCode(choice.priceCode))
            writeChoice(choice, index++);
    }

    const auto writeDoorHardware = [&](int textNumber, int count, qsizetype lineIndex) {
        QString label = PrintText(textNumber);
        label.replace(QStringLiteral("(V1)"), FormatNumber(count, 0));
        writeLine(label, line(lineIndex));
    };
    if (m_casing.door.hasHinges)
        writeDoorHardware(70070, m_casing.door.hingeCount, hingeLine);
    if (m_casing.door.hasHandles)
        writeDoorHardware(70080, m_casing.door.handleCount, handleLine);
}
