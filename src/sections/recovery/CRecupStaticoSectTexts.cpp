// The plate exchanger's texts: its data-sheet values, its block of the price detail and its
// paragraph of the Word specification.
#include "sections/recovery/CRecupStaticoSect.h"

#include "app/InterfaceText.h"
#include "app/TextMarks.h"
#include "offer/UnitRow.h"
#include "platform/values/LocaleNumbers.h"
#include "platform/values/NumberHelpers.h"
#include "platform/word/WordDocument.h"
#include "sections/base/DamperMaterial.h"
#include "sections/base/DetailRows.h"
#include "sections/base/SectionUnit.h"
#include "sections/base/WordMarks.h"


#include <stdexcept>

namespace {

// accessory kinds of the section and its dampers that the texts read
constexpr int kPackKindOption = 87;                 // 232 cross-flow, 233 counter-flow
constexpr int kCrossFlowPack = 232;
constexpr int kCounterFlowPack = 233;
constexpr int kSealingOption = 88;                  // 235 reinforced sealing
constexpr int kReinforcedSealing = 235;
constexpr int kDrainPanOption = 153;                // 395 galvanised, 396 stainless steel
constexpr int kGalvanisedDrainPan = 395;
constexpr int kStainlessDrainPan = 396;
constexpr int kBypassControlOption = 255;           // 678 with face and bypass control
constexpr int kWithBypassControl = 678;

// the data-sheet lines
constexpr int kDescriptionText = 102386;
// Takes two fill-ins, in this order: the chosen model's name and the thermal efficiency.
constexpr int kChosenPackText = 102387;
constexpr int kPlatesText = 100280;                 // "(V1)": the plates' material
constexpr int kAluminiumText = 98170;
constexpr int kCounterFlowAluminiumText = 98175;
constexpr int kBypassWithDamperText = 98400;
constexpr int kSecondBypassWithDamperText = 98401;
// the bypass coefficient's text of a bypass with damper lies this far above the coefficient's own
constexpr int kBypassWithDamperTextOffset = 100;
constexpr int kStainlessDrainPanText = 102420;
constexpr int kDrainPanText = 102430;
constexpr int kReinforcedSealingText = 12080;
constexpr int kPlateSpacingText = 65898;
constexpr int kBypassControlText = 11561;
constexpr int kCrossFlowExchangerText = 65801;
constexpr int kCounterFlowExchangerText = 65802;

// the detail block: pack, model with its price, pack count, and the bypass damper
constexpr int kPackHeading = 167944;
constexpr int kModelLabel = 167954;
constexpr int kCountLabel = 167964;
constexpr int kBypassDamperLabel = 20560;
constexpr int kSecondBypassDamperLabel = 20562;
// The model name and the pack count share this column on their two rows; the velocity column is
// filled on the bypass damper's row alone.
constexpr int kModelColumn = 11;
constexpr int kVelocityColumn = 18;
constexpr int kPriceColumn = 26;

// the Word paragraph: the recirculation damper's sentence, and the specification rows of each
// damper
constexpr int kRecirculationDamperWordText = 994300;
// Each number picks the specification rows of one damper, through the offer's row filter, before
// that damper's marks are filled.
constexpr int kOutdoorDamperRows = 55;
constexpr int kExhaustDamperRows = 56;
constexpr int kRecirculationDamperRows = 57;
// The marks after kMinEfficiencyMark count up from 320, so kOutdoorFlowMark is 321 and
// kEfficiencyMark is 328. A new entry put between them would shift the ones after it away from the
// marks they stand for. The recirculation marks are a closed range, 114 to 117, which
// AddWordSpecification clears with a loop.
enum WordMark {
    kCasingMark = 103,
    kRecirculationMark = 114,
    kLastRecirculationMark = 117,
    kDamperMaterialMark = 118,
    kPlatesMark = 119,
    kMinEfficiencyMark = 320,
    kOutdoorFlowMark,
    kOutdoorTempMark,
    kOutdoorRhMark,
    kExhaustFlowMark,
    kExhaustTempMark,
    kExhaustRhMark,
    kPowerMark,
    kEfficiencyMark,
};

// The format must hold exactly one floating-point conversion, since the value is passed on as a
// double: "%.0f" with 47.6 gives "48". asprintf ignores the locale, so the decimal sign is a
// point.
QString Fixed(const char* format, double value)
{
    return QString::asprintf(format, value);
}

// The plate type's letter of option 272; a blank for another value.
QString PlateTypeLetter(int value)
{
    switch (value) {
    case 761: return QStringLiteral("H");
    case 762: return QStringLiteral("H2");
    case 782: return QStringLiteral("P");
    case 783: return QStringLiteral("Z");
    case 784: return QStringLiteral("F");
    // The same single blank that GetTechnicalDescription starts from, so an unknown plate type
    // looks like a cell without a value.
    default: return QStringLiteral(" ");
    }
}

} // namespace

// Appends one line in either state. The model name and efficiency are read only once IsComplete()
// holds; until then the general description stands in.
void CRecupStaticoSect::GetExtraDescription(QStringList& texts)
{
    texts.append(IsComplete() ? PrintTextWith(kChosenPackText, {m_plate.chosen.modelName,
                                                                FormatNumber(GetThermalEfficiency(), 1)})
                              : PrintText(kDescriptionText));
}

// Fills the "(V1)" place of the plates' sentence with the material. Only the counter-flow pack
// gets its own material text; any other option value, an unset one included, gets the plain
// aluminium text. The data sheet's cell 1 and the Word paragraph both use this, so they name the
// plates alike.
QString CRecupStaticoSect::PlatesText() const
{
    QString text = PrintText(kPlatesText);
    ReplaceFirst(QStringLiteral("(V1)"), text,
                 PrintText(GetAccessoryValue(kPackKindOption) == kCounterFlowPack ? kCounterFlowAluminiumText : kAluminiumText));
    return text;
}

// Writes the text of one data-sheet cell, picked by the number that CellCodeNumber reads from the
// cell's code. The text starts as a blank, so a case that finds nothing to say just breaks and
// leaves it. A code without a case here goes to the recovery base.
void CRecupStaticoSect::GetTechnicalDescription(int start, const QString& cellText, QString& text)
{
    const SRecuResult& chosen = m_plate.chosen;
    const int bypass = GetAccessoryValue(kBypassOption);
    text = QStringLiteral(" ");
    switch (CellCodeNumber(start, cellText)) {
    case 1:
        text = PlatesText();
        break;
    // Codes 2 to 7 are the outdoor side and the power, 8 to 12 the exhaust side. Flows and
    // humidities go through Fixed, temperatures and power through FormatNumber, and the pressure
    // drops are written as they are.
    case 2: text = Fixed("%.2f", m_design.outdoorFlowM3s); break;
    case 3: text = FormatNumber(m_design.outdoorTempC, 2); break;
    case 4: text = Fixed("%.0f", m_design.outdoorRelHumidityPct); break;
    case 5: text = FormatNumber(chosen.outdoorLeavingTempC, 2); break;
    case 6: text = QString::number(chosen.outdoorPressureDropPa); break;
    case 7: text = FormatNumber(chosen.powerKw, 2); break;
    case 8: text = Fixed("%.2f", m_design.exhaustFlowM3s); break;
    case 9: text = FormatNumber(m_design.exhaustTempC, 2); break;
    case 10: text = Fixed("%.0f", m_design.exhaustRelHumidityPct); break;
    case 11: text = FormatNumber(chosen.exhaustLeavingTempC, 2); break;
    case 12: text = QString::number(chosen.exhaustPressureDropPa); break;
    case 13: text = Fixed("%.0f", chosen.efficiencyPct); break;
    case 14: text = Fixed("%.0f", chosen.correctedEfficiencyPct); break;
    // Joins the bypass type and its layout. With kBypassWithDamper a layout text number of 500 is
    // looked up as 600, with any other bypass value as 500 itself; zero or less means no layout.
    // Without a damper the type part is empty, so the cell holds just the bracketed layout, or an
    // empty string in place of the usual blank.
    case 15: {
        QString bypassText;
        if (bypass == kBypassWithDamper)
            bypassText = PrintText(kBypassWithDamperText);
        else if (bypass == kSecondBypassWithDamper)
            bypassText = PrintText(kSecondBypassWithDamperText);
        QString coefficientText;
        if (m_plate.bypassTextNumber > 0)
            coefficientText = PrintText(m_plate.bypassTextNumber
                                        + (bypass == kBypassWithDamper ? kBypassWithDamperTextOffset : 0));
        // the bypass's layout in brackets, when the plate has one to name
        text = bypassText;
        if (!coefficientText.trimmed().isEmpty())
            text += QStringLiteral(" (") + coefficientText + QStringLiteral(")");
        break;
    }
    // The count shows only from two packs up: three give "N°3 " and the model name, while one or
    // zero give the name alone.
    case 17:
        text = chosen.unitCount < 2 ? chosen.modelName
                                    : QStringLiteral("N°%1 %2").arg(chosen.unitCount).arg(chosen.modelName);
        break;
    case 18:
        // A galvanised pan keeps the blank, stainless steel has its own text, and any other value,
        // an unset option included, prints kDrainPanText.
        switch (GetAccessoryValue(kDrainPanOption)) {
        case kGalvanisedDrainPan: break;
        case kStainlessDrainPan: text = PrintText(kStainlessDrainPanText); break;
        default: text = PrintText(kDrainPanText); break;
        }
        break;
    // These codes stay blank on purpose of the empty case: without it they would fall to the base
    // class's handling.
    case 19:
    case 20:
    case 21:
    case 22: break;
    case 43:
        if (GetAccessoryValue(kSealingOption) == kReinforcedSealing)
            text = PrintText(kReinforcedSealingText);
        break;
    case 50: text = PlateTypeLetter(GetAccessoryValue(kPlateTypeOption)); break;
    // arg() replaces every occurrence of the lowest-numbered place, so the height fills both "%1"
    // and the length the one "%2": 600 and 800 give "A600 x A600 x B800".
    case 51:
        text = QStringLiteral("A%1 x A%1 x B%2").arg(chosen.heightMm).arg(chosen.lengthMm);
        break;
    case 52: text = PrintText(kPlateSpacingText) + Fixed("%.1f mm ", chosen.libraryValue26Mm); break;
    case 53: text = Fixed("%.1f", chosen.libraryValue17PerHour); break;
    case 54: text = Fixed("%.1f", chosen.libraryValue18); break;
    case 57: text = Fixed("%.1f", chosen.dryEfficiencyPct); break;
    case 123: ExpandAccessoryCode(start, cellText, text); break;
    case 255:
        if (GetAccessoryValue(kBypassControlOption) == kWithBypassControl)
            text = PrintText(kBypassControlText);
        break;
    // Any pack kind other than cross-flow reads as counter-flow here, whereas PlatesText tests for
    // counter-flow; a further pack kind would have to be added in both.
    case 1087:
        text = PrintText(GetAccessoryValue(kPackKindOption) == kCrossFlowPack ? kCrossFlowExchangerText
                                                                              : kCounterFlowExchangerText);
        break;
    default: CRecuperatoreSect::GetTechnicalDescription(start, cellText, text); break;
    }
}

// Adds the accessories first and the exchanger's block below them, since rows appear in the order
// they are appended. The price check comes after the accessory rows, so when it throws, the grid
// already holds those.
void CRecupStaticoSect::FillDetailGrid(CCoreGrid& grid)
{
    FillAccessoryGrid(grid);
    CheckReady();
    if (m_price.lines.isEmpty())
        throw std::out_of_range("the plate exchanger has no price line");
    const SRecuResult& chosen = m_plate.chosen;
    detail_rows::Append(grid, PrintText(kPackHeading));
    // Append returns the new row's index, which the Put calls need to fill the other columns of
    // that same row.
    const int modelRow = detail_rows::Append(grid, PrintText(kModelLabel));
    detail_rows::Put(grid, modelRow, kModelColumn, chosen.modelName);
    // Only the first price line is shown, which the check above guarantees to exist.
    detail_rows::Put(grid, modelRow, kPriceColumn, QStringLiteral("€ ") + FormatCurrency(m_price.lines[0].price));
    const int countRow = detail_rows::Append(grid, PrintText(kCountLabel));
    detail_rows::Put(grid, countRow, kModelColumn, QString::number(chosen.unitCount));

    const int bypass = GetAccessoryValue(kBypassOption);
    // Without a bypass damper the block ends with the pack count.
    if (bypass != kBypassWithDamper && bypass != kSecondBypassWithDamper)
        return;
    const infoSerranda& damper = m_casing.dampers[0];
    const int label = bypass == kBypassWithDamper ? kBypassDamperLabel : kSecondBypassDamperLabel;
    const int bypassRow = detail_rows::Append(grid, QStringLiteral("%1 %2").arg(PrintText(label), damper.text));
    // the velocity through the whole face of the dampers, the face the bypass drop takes
    const double faceM2 = BypassFaceM2();
    // 3.0 m3/s through 0.8 m2 gives 3.75 m/s. A face of zero shows a velocity of 0 instead of
    // dividing by it.
    const double velocityMs = faceM2 > 0.0 ? RoundToDecimals(m_design.outdoorFlowM3s / faceM2, 2) : 0.0;
    detail_rows::Put(grid, bypassRow, kVelocityColumn, detail_rows::DamperVelocity(damper.count, velocityMs));
}

// Fills the marks of the exchanger's Word paragraph, then those of each damper, and leaves the
// rest and the result to the recovery base. Returns false, with nothing replaced, when there is no
// document to write to.
bool CRecupStaticoSect::AddWordSpecification(platform::word::WordDocument* document)
{
    std::unique_ptr<platform::word::WordDocument> opened;
    // From here on the parameter points to the document in use, and the base call at the end gets
    // the same one. The owner is declared at function level so that a document it holds lives
    // until that call has returned.
    document = WordDocumentFor(document, opened);
    if (!document)
        return false;
    SectionUnit& offer = *m_pUnit;
    const WordMarks replace(offer, *document);
    replace(kCasingMark, CasingMaterialText());
    // the pack and the dampers as the data sheet names them
    replace(kPlatesMark, PlatesText());
    replace(kDamperMaterialMark, DamperMaterialText(offer.Unit().m_nDamperMaterial));
    // the decimals of the recovery's data sheet
    replace(kMinEfficiencyMark, m_design.minEfficiencyPct, 0);
    replace(kOutdoorFlowMark, m_design.outdoorFlowM3s, 2);
    replace(kOutdoorTempMark, m_design.outdoorTempC, 2);
    replace(kOutdoorRhMark, m_design.outdoorRelHumidityPct, 0);
    replace(kExhaustFlowMark, m_design.exhaustFlowM3s, 2);
    replace(kExhaustTempMark, m_design.exhaustTempC, 2);
    replace(kExhaustRhMark, m_design.exhaustRelHumidityPct, 0);
    replace(kPowerMark, m_plate.chosen.powerKw, 2);
    replace(kEfficiencyMark, m_plate.chosen.efficiencyPct, 2);

    // The filter goes first because it sets, on the shared offer, which damper's rows apply to the
    // fill that follows. The document pointer is captured by value, so the lambda has to stand
    // after the pointer's reassignment and null check.
    const auto fillDamperMarks = [&offer, document](int rows, const CSerrandeSect& damper) {
        offer.FilterWordSpecificationRows(rows);
        offer.FillWordSpecificationMarks(*document, &damper);
    };
    fillDamperMarks(kOutdoorDamperRows, m_outdoorDamper);
    fillDamperMarks(kExhaustDamperRows, m_exhaustDamper);
    // Without a recirculation damper its marks are replaced by empty text, so no placeholders stay
    // in the paragraph. With one, the first mark takes the damper's sentence and the damper's own
    // rows are filled like those of the other two.
    if (m_recircDamper.GetAccessoryValue(kRecirculationOption) == kNoRecirculationDamper) {
        // The bound is inclusive: 114, 115, 116 and 117 are all cleared.
        for (int mark = kRecirculationMark; mark <= kLastRecirculationMark; ++mark)
            replace(mark, QString());
    } else {
        replace(kRecirculationMark, PrintText(kRecirculationDamperWordText));
        fillDamperMarks(kRecirculationDamperRows, m_recircDamper);
    }
    return CRecuperatoreSect::AddWordSpecification(document);
}
