// The heat wheel's texts: its tooltip, data-sheet values and its blocks of the price detail.
#include "sections/recovery/CRecupRotativoSect.h"

#include "app/InterfaceText.h"
#include "app/TextMarks.h"
#include "platform/grid/CCoreGrid.h"
#include "platform/values/LocaleNumbers.h"
#include "platform/values/NumberHelpers.h"
#include "platform/word/WordDocument.h"
#include "sections/base/DetailRows.h"
#include "sections/base/SectionUnit.h"
#include "sections/base/WordMarks.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <memory>

namespace {

// Turns the chosen wheel's figures and the accessory choices into text for the tooltip, the
// data-sheet cells, the Word specification and two grids. Results come from m_wheel.chosen, inputs
// from m_design and options from GetAccessoryValue; the code here assigns to none of them. The
// Word paragraph and one data-sheet cell share RotorText, so both name the rotor alike. The data
// sheet falls back on CRecuperatoreSect for cell codes it does not handle, while the Word and
// general-grid methods combine their own output with that of the base.
constexpr int kDimensionsText = 70720;
constexpr int kWeightText = 90097;
constexpr int kLengthLabel = 70000;
constexpr int kSizeLabel = 70010;
constexpr int kHygroscopicRotorText = 412160;
constexpr int kSpeedRegulatorText = 13320;
constexpr int kCondensationRotorText = 13321;
constexpr int kSpecialRotorText = 13322;
// the Word paragraph's mark of the rotor; [1] and [2] are the specification rows'
constexpr int kRotorWordMark = 3;
constexpr int kPurgeSectorText = 93256;
constexpr int kDescriptionText = 102380;
constexpr int kChosenWheelText = 102385;
// the price detail's rows
constexpr int kModelDetailText = 167954;
constexpr int kFactorKeText = 975804;
// Kc and Ks are alternatives: the price detail prints one of the two labels, as TakesFactorKc
// decides for the wheel's diameter.
constexpr int kFactorKcText = 975805;
constexpr int kFactorKsText = 975806;
constexpr int kHygroscopicDetailText = 975807;
constexpr int kStandardRotorDetailText = 975808;
constexpr int kWithRegulatorDetailText = 975809;
constexpr int kWithoutRegulatorDetailText = 975810;

// Rotor types of option 254: the hygroscopic ones, and the plain condensation rotors.
constexpr std::initializer_list<int> kHygroscopicRotors = {737, 738, 740, 99999};
// No value stands in both lists, and each list answers a different question. Rotor 736 prints as a
// condensation rotor and as standard in the price detail; 737 prints as special and as
// hygroscopic; a value in neither list prints as special and as standard.
constexpr std::initializer_list<int> kCondensationRotors = {675, 736, 735};

// the general block's row layout: label in column 3, value in column 13
constexpr int kGeneralLayout = 1;
// Columns of the detail block: label, model, price.
using detail_rows::kLabelColumn;
constexpr int kModelColumn = 11;
constexpr int kPriceColumn = 26;

bool OneOf(int value, std::initializer_list<int> values)
{
    return std::find(values.begin(), values.end(), value) != values.end();
}

// The format must hold exactly one conversion, for a double: asprintf does not check its arguments
// against it.
QString Fixed(const char* format, double value)
{
    return QString::asprintf(format, value);
}

} // namespace

// Negative sizes and weight are shown as 0. All nine values go into one arg() call, so a percent
// sign inside the section's name is not taken for a placeholder. GetPressureDrop is added to the
// side 2 drop only; side 3 shows the wheel's drop alone.
void CRecupRotativoSect::GetTooltipText(QString& text)
{
    const sRecup& chosen = m_wheel.chosen;
    const QString width = ShortNumberText(std::max(0.0, Offer().GetWidthPlusPanel(99)), 1);
    const QString height = ShortNumberText(std::max(0.0, GetHeight()), 1);
    const double length = GetLength();
    // the second drop is the return side's: the format names two and the wheel has both
    text = QStringLiteral("%1\n%2: %3X%4x%5 mm\n%6: %7 kg\nPD %8-%9 Pa")
               .arg(m_strName, InterfaceText(kDimensionsText), width, height,
                    ShortNumberText(length > 0.0 ? length : 0.0, 1), InterfaceText(kWeightText),
                    ShownNumberText(std::max(0.0, GetWeight()), 1),
                    Fixed("%.0f", chosen.side2PressureDropPa + GetPressureDrop()),
                    Fixed("%.0f", chosen.side3PressureDropPa));
}

// Appends exactly one text: the chosen wheel's name and efficiency once the section is complete,
// the general description until then.
void CRecupRotativoSect::GetExtraDescription(QStringList& texts)
{
    texts.append(IsComplete() ? PrintTextWith(kChosenWheelText, {m_wheel.chosen.modelName,
                                                                 FormatNumber(GetThermalEfficiency(), 1)})
                              : PrintText(kDescriptionText));
}

QString CRecupRotativoSect::RotorText() const
{
    return PrintText(OneOf(GetAccessoryValue(kRotorTypeOption), kCondensationRotors) ? kCondensationRotorText : kSpecialRotorText);
}

bool CRecupRotativoSect::AddWordSpecification(platform::word::WordDocument* document)
{
    // Declared at function level so that a document handed over to it lives until the base class
    // has finished writing.
    std::unique_ptr<platform::word::WordDocument> opened;
    document = WordDocumentFor(document, opened);
    if (!document)
        return false;
    // The mark is filled before the base call, in the same document that the base then receives.
    WordMarks(*m_pUnit, *document)(kRotorWordMark, RotorText());
    return CRecuperatoreSect::AddWordSpecification(document);
}

void CRecupRotativoSect::GetTechnicalDescription(int start, const QString& cellText, QString& text)
{
    const sRecup& chosen = m_wheel.chosen;
    const int rotor = GetAccessoryValue(kRotorTypeOption);
    // A single space is the answer for an option that is not fitted: cases 18, 19 and 93256 leave
    // it standing. The base class also receives it as the starting text.
    text = QStringLiteral(" ");
    switch (CellCodeNumber(start, cellText)) {
    case 2: text = Fixed("%.2f", m_design.outdoorFlowM3s); break;
    case 3: text = FormatNumber(m_design.outdoorTempC, 2); break;
    case 4: text = Fixed("%.0f", m_design.outdoorRelHumidityPct); break;
    case 5: text = FormatNumber(chosen.supplyTempC, 2); break;
    case 6: text = Fixed("%.0f", chosen.libraryValue2); break;
    case 7: text = FormatNumber(chosen.firstPowerKw, 1); break;
    case 8: text = Fixed("%.2f", m_design.exhaustFlowM3s); break;
    case 9: text = FormatNumber(m_design.exhaustTempC, 2); break;
    case 10: text = Fixed("%.0f", m_design.exhaustRelHumidityPct); break;
    case 11: text = FormatNumber(chosen.exhaustLeavingTempC, 2); break;
    case 12: text = Fixed("%.0f", chosen.libraryValue9); break;
    case 13: text = Fixed("%.1f", chosen.libraryValue5); break;
    case 17: text = chosen.modelName; break;
    case 18:
        if (OneOf(rotor, kHygroscopicRotors))
            text = PrintText(kHygroscopicRotorText);
        break;
    case 19:
        if (GetAccessoryValue(kSpeedControlOption) == kWithSpeedRegulator)
            text = PrintText(kSpeedRegulatorText);
        break;
    case 20: text = Fixed("%.1f", chosen.supplyRhPct); break;
    case 21: text = Fixed("%.1f", chosen.exhaustLeavingRhPct); break;
    case 22: text = Fixed("%.0f", chosen.side2PressureDropPa); break;
    case 23: text = Fixed("%.0f", chosen.side3PressureDropPa); break;
    case 24: text = Fixed("%.1f", chosen.libraryValue22); break;
    case 25: text = Fixed("%.1f", chosen.libraryValue38); break;
    case 26: text = Fixed("%.1f", chosen.secondPowerKw); break;
    // Rounding comes first so that the printed figures add up: 12.34 and 5.27 print as 12.3 and
    // 5.3, and this cell gives 7.0, where the unrounded difference would print 7.1.
    case 27:
        // the difference of the two powers as the data sheet prints them
        text = Fixed("%.1f", RoundToDecimals(chosen.firstPowerKw, 1) - RoundToDecimals(chosen.secondPowerKw, 1));
        break;
    case 28: text = Fixed("%.0f", std::round(chosen.libraryValue35)); break;
    case 57: text = Fixed("%.1f", chosen.dryEfficiencyPct); break;
    case 608:
        text = RotorText();
        break;
    // The cell code equals the number of the text it prints, but the two are used separately: this
    // one is matched against the cell, kPurgeSectorText is looked up as a text.
    case 93256:
        if (GetAccessoryValue(kPurgeOption) == kWithPurgeSector)
            text = PrintText(kPurgeSectorText);
        break;
    default: CRecuperatoreSect::GetTechnicalDescription(start, cellText, text); break;
    }
}

void CRecupRotativoSect::FillGeneralDataGrid(CCoreGrid& grid)
{
    // Must be read before the base call, which would otherwise have its own rows counted. With 10
    // rows already in the grid, first is 11, the length goes to row 12 and the size to row 13.
    const int first = grid.GetRowCount() + 1;
    CRecuperatoreSect::FillGeneralDataGrid(grid);
    // the wheel's own labels, and the width its casing takes beside the unit
    SectionUnit::FormatGridValueCell(grid, kLengthLabel, GetLength(), true, first + 1, kGeneralLayout);
    const double widthMm = Offer().GetWidth(99) + GetSideExtra2() + Offer().PanelThicknessFromCode(-1);
    SectionUnit::FormatGridLabelCell(grid, kSizeLabel,
                                     LocalDecimalMarks(QString::asprintf("%.1f x %.1f", widthMm, GetHeight())), true,
                                     first + 2, kGeneralLayout);
}

void CRecupRotativoSect::FillDetailGrid(CCoreGrid& grid)
{
    // Taken before the insertion, so it is the first of the five new rows; the block fills first
    // to first + 4.
    const int first = grid.GetRowCount() + 1;
    grid.InsertRows(first, 5);
    const auto put = [&grid](int row, int column, const QString& value) {
        grid.SetValueRange(GridRange(row, column), value);
    };
    // Without a price line the row shows a default Currency; the check also keeps lines[0] from
    // being read in an empty list.
    const Currency price = m_price.lines.isEmpty() ? Currency() : m_price.lines[0].price;
    put(first, kLabelColumn, PrintText(kModelDetailText));
    put(first, kModelColumn, m_wheel.chosen.modelName);
    put(first, kPriceColumn, QStringLiteral("Ke x Kc/Ks x pe = € ") + FormatCurrency(price));
    put(first + 1, kLabelColumn, PrintText(kFactorKeText));
    put(first + 1, kPriceColumn, QStringLiteral(" ") + ShortNumberText(FactorKe(), 4));
    // the factor the wheel's price was computed with
    const int diameter = m_wheel.chosen.diameterMm;
    // Label and value are both derived from the same diameter, so the factor named here is the one
    // whose figure stands beside it. Change the two calls together.
    put(first + 2, kLabelColumn, PrintText(TakesFactorKc(diameter) ? kFactorKcText : kFactorKsText));
    put(first + 2, kPriceColumn, QStringLiteral(" ") + ShortNumberText(PriceFactor(diameter), 3));
    // The last two rows carry a label only, with nothing in the model and price columns. An option
    // value that is not recognised reads as a standard rotor here, and as without regulator in the
    // row below.
    put(first + 3, kLabelColumn,
        PrintText(OneOf(GetAccessoryValue(kRotorTypeOption), kHygroscopicRotors) ? kHygroscopicDetailText
                                                                                  : kStandardRotorDetailText));
    put(first + 4, kLabelColumn,
        PrintText(GetAccessoryValue(kSpeedControlOption) == kWithSpeedRegulator ? kWithRegulatorDetailText
                                                                                : kWithoutRegulatorDetailText));
}
