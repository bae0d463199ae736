// The texts of a coil: its description lines, the value codes of its data sheets, its rows of the
// price detail and the choice of its sheets. Texts come from the print language.
#include "sections/coils/CBatteriaSect.h"

#include "air/UnitFactors.h"
#include "app/CZEFApp.h"
#include "app/InterfaceText.h"
#include "app/TextMarks.h"
#include "offer/TreatmentDesign.h"
#include "offer/UnitRow.h"
#include "platform/grid/GridCellControl.h"
#include "platform/grid/GridLayoutFile.h"
#include "platform/values/LocaleNumbers.h"
#include "platform/values/NumberHelpers.h"
#include "sections/base/DataSheetRows.h"
#include "sections/base/SectionTypeCodes.h"
#include "sections/base/SectionUnit.h"
#include "sections/coils/CodedTexts.h"

#include <array>
#include <stdexcept>
#include <string>

namespace {

// --- Description lines ---------------------------------------------------------------------------

struct KindNames
{
    int type;
    int name;
    int preparedName; // the coil is only provided for
};
// GetExtraDescription looks a coil's type up here; a type without a row, such as the electric
// heater, gets an empty name, so its line starts with the row count.
constexpr std::array<KindNames, 5> kKindNames{{
    {SectionType::HeatingWaterCoil, 102140, 102145},
    {SectionType::CoolingWaterCoil, 102150, 102155},
    {SectionType::DirectExpansionCoil, 102180, 102185},
    {SectionType::CondenserCoil, 102190, 102195},
    {SectionType::RunAroundCoil, 102170, 102175},
}};
constexpr int kRowText = 102160;
constexpr int kRowsText = 98140;
constexpr int kSeparatorMaterialLine = 102400;
// the separator's material on the description line, by separator kind
constexpr std::array<CodedText, 4> kDescriptionSeparatorMaterials{{{2, 98150}, {3, 98160}, {4, 98170}, {6, 98180}}};

// --- Value codes ---------------------------------------------------------------------------------

constexpr double kMm2PerM2 = 1'000'000.0;
constexpr double kDm3PerM3 = 1000.0;

// geometry codes (TipoBatt)
constexpr qint16 kP60 = 1;
constexpr qint16 kP3012 = 2;
// The second maker's P40 and kP40 are separate codes that GeometryName prints as the same name,
// while TubeText gives kP3012 and kP25 their own diameters and any other geometry a common one.
constexpr qint16 kP40SecondMaker = 3;
constexpr qint16 kP30 = 13;
constexpr qint16 kP40 = 94;
constexpr qint16 kP25 = 113;

constexpr int kAirSideText = 97130;
constexpr int kHumidityText = 100510;
constexpr int kFluidSideText = 100190;
constexpr int kFinnedFaceVelocityText = 100520;
constexpr int kPreparedOnlyText = 102165;
constexpr int kComponentOnlyText = 167480;
// the price detail's flange line and tube row
constexpr int kFlangesText = 102760;
constexpr int kCopperTubeText = 102761;
constexpr int kSteelTubeText = 102762;

// the fluid: water, or water with "(V1)" its glycol and "(V2)" the glycol's share by volume
constexpr int kWaterText = 47340;
constexpr int kWaterWithGlycolText = 47345;
// the glycol's printed name by its kind; the run-around coil's list gives each glycol alone and
// mixed with water, so two of its kinds name one glycol; an unlisted kind is named glycol alone
constexpr std::array<CodedText, 5> kGlycolNames{{{0, 103620}, {1, 103630}, {2, 103640}, {3, 103650}, {4, 103640}}};
constexpr std::array<CodedText, 5> kRecoveryGlycolNames{{{0, 103620}, {1, 103620}, {2, 103630}, {3, 103630}, {4, 103640}}};
constexpr int kAnyGlycolText = 103625;

// droplet separator: one section or AuxChoice of them, and its material by separator kind
constexpr int kOneSeparatorText = 100810;
constexpr int kSeparatorsText = 100811;
// Not interchangeable with the description line's list: kind 1 has a text only here and kind 6
// only there, while kinds 2 to 4 share their texts.
constexpr std::array<CodedText, 4> kSeparatorMaterials{{{1, 98181}, {2, 98150}, {3, 98160}, {4, 98170}}};
constexpr int kThermostatText = 90890;
constexpr int kDrainPanText = 100910;
// These codes run in another order than the separator kinds: material 1 is text 98160 here, but a
// separator needs kind 3 for that text.
constexpr std::array<CodedText, 3> kDrainPanMaterials{{{1, 98160}, {2, 98170}, {3, 98150}}};

// tubes and fins: the tube by its material (material 0 has a text of its own, 103150 being the
// inner sheet's), the fin by its material with "(V1)" for its thickness
constexpr std::array<CodedText, 5> kTubeMaterials{{{0, 103154}, {1, 103151}, {2, 103152}, {3, 103153}, {4, 103155}}};
// Unlike the tube materials, this list has no row for material 0.
constexpr std::array<CodedText, 4> kFinMaterials{{{1, 47165}, {2, 47166}, {3, 47167}, {4, 47168}}};
constexpr int kFinPitchText = 47010;
constexpr int kTubeText = 47020;
constexpr int kFinText = 47030;
// the second maker's fins by fin kind, the kinds from 4 on repeating the first four
constexpr std::array<const char*, 4> kSecondMakerFins{"Al", "AlPr", "Cu", "CuSn"};
constexpr qint32 kSecondMaker = 2;

constexpr int kFrameText = 47298;
constexpr std::array<CodedText, 4> kFrameKinds{{{0, 47221}, {1, 47222}, {2, 47223}, {3, 47224}}};

// the check sheet
constexpr int kFirstCheckCode = 200;
// Code 218, the dimensions of a loose coil, lies past this end on purpose of the range test in
// GetTechnicalDescription: it prints whether or not the check was met.
constexpr int kLastCheckCode = 217;
constexpr int kCheckTitle = 92310;
constexpr int kPostHeatingCheckTitle = 92320;
// Indexed by cell code minus 201, so the order is that of the cells: code 203 takes the third
// entry, 92050. A new label needs its own case in GetTechnicalDescription as well.
constexpr std::array<int, 6> kCheckLabels{92060, 92190, 92050, 92070, 92200, 92140};
// the dimensions of a coil supplied loose: overall and coil size
constexpr int kOverallSizeText = 92330;
constexpr int kCoilSizeText = kPostHeatingCheckTitle;

// The two sheet titles serve both as text numbers and as cell codes: GetTechnicalDescription
// matches the code and passes the same number on to SheetTitle.
constexpr int kHeatingTitle = 98000;
constexpr int kCoolingTitle = 98010;

// --- Detail rows -----------------------------------------------------------------------------------

constexpr int kDetailRows = 6;
constexpr int kLabelColumn = 3;
constexpr int kFlangeColumn = 10;
constexpr int kValueColumn = 11;
constexpr int kFlangePriceColumn = 30;
constexpr int kPriceColumn = 37;
constexpr int kDesignationText = 166780;
constexpr int kPreparedPriceText = 166790;
constexpr int kDepthText = 167320;  // the coil block's depth (Spessore)
constexpr std::array<CodedText, 4> kFinDetailTexts{{{0, 166830}, {1, 166840}, {2, 166850}, {3, 166860}}};

// The format must hold exactly one conversion for a double. QString::asprintf writes a decimal
// point whatever the locale, so figures formatted here do not follow a locale's decimal comma.
QString Format(const char* format, double value)
{
    return QString::asprintf(format, value);
}

// The text comes in by value, so the replacement works on a copy and calls can be chained, as the
// separator text does for its two marks.
QString Replaced(QString text, const char* mark, const QString& value)
{
    ReplaceFirst(QString::fromLatin1(mark), text, value);
    return text;
}

QString GeometryName(qint16 geometry)
{
    switch (geometry) {
    case kP60:
        return QStringLiteral("P60");
    case kP3012:
        return QStringLiteral("P3012");
    case kP40SecondMaker:
    case kP40:
        return QStringLiteral("P40");
    case kP30:
        return QStringLiteral("P30");
    case kP25:
        return QStringLiteral("P25");
    default:
        // the sheets' fixed word, the same in every language
        return QStringLiteral("Sconosciuto");
    }
}

bool IsWaterCoilCode(int typeCode)
{
    return typeCode == SectionType::HeatingWaterCoil || typeCode == SectionType::CoolingWaterCoil;
}

// A selection packs the material into its upper 16 bits; the shift drops the lower 16. For example
// 131077 is 2 · 65536 + 5 and gives material 2.
qint32 MaterialOf(qint32 selection)
{
    return selection >> 16;
}

} // namespace

// LoadGridTemplate, ApplyGridCellCodes and PrintDataGrid all ask this one question, so the check
// layout is loaded, filled and printed under the same condition. LoadGridTemplate may clear
// checkInputs.active, which turns the answer to false for the later steps.
bool CBatteriaSect::PrintsCheckSheet() const
{
    return IsWaterCoilCode(m_nTypeCode) && checkInputs.active != 0 && checkResult.met;
}

// Reads the unit's material without storing it, whereas GetWeight copies it into
// options.drainPanMaterial. A coil that belongs to no unit falls back on its own option even when
// it would take the unit's pan.
int CBatteriaSect::DrainPanMaterial() const
{
    return TakesUnitDrainPan() && m_pUnit ? m_pUnit->Unit().m_nDrainPanMaterial : options.drainPanMaterial;
}

QString CBatteriaSect::DrainPanText() const
{
    return Replaced(PrintText(kDrainPanText), "(V1)", PrintTextOfCode(kDrainPanMaterials, DrainPanMaterial()));
}

// The outer diameter follows from the geometry and the wall from the rating: with geometry kP25
// and a wall of 0.35 mm the material's name is followed by " 9.90 x 0.35 mm".
QString CBatteriaSect::TubeText() const
{
    const char* size = options.geometry == kP3012 ? " 12.45 x %.2f mm" : options.geometry == kP25 ? " 9.90 x %.2f mm" : " 16.45 x %.2f mm";
    return PrintTextOfCode(kTubeMaterials, MaterialOf(options.chosenTube)) + Format(size, rating.tubeWallMm);
}

QString CBatteriaSect::FinText() const
{
    return Replaced(PrintTextOfCode(kFinMaterials, MaterialOf(options.chosenFin)), "(V1)", Format("%.2f", rating.finThicknessMm));
}

// An empty result means water without glycol, and FluidText relies on that. A kind missing from
// the list therefore falls back to the general glycol text instead of staying empty, or the
// mixture would be printed as plain water.
QString CBatteriaSect::GlycolName() const
{
    if (inputs.glycolPct <= 0.0)
        return {};
    const QString name = PrintTextOfCode(m_nTypeCode == SectionType::RunAroundCoil ? kRecoveryGlycolNames : kGlycolNames,
                                         inputs.glycolKind);
    return name.isEmpty() ? PrintText(kAnyGlycolText) : name;
}

// The order of the list matters: the glycol's name fills "(V1)" and its percentage, with one
// decimal, fills "(V2)".
QString CBatteriaSect::FluidText() const
{
    const QString glycol = GlycolName();
    return glycol.isEmpty() ? PrintText(kWaterText) : PrintTextWith(kWaterWithGlycolText, {glycol, FormatNumber(inputs.glycolPct, 1)});
}

QString CBatteriaSect::SheetTitle(int textNumber) const
{
    QString title = PrintText(textNumber);
    if (options.suppliedLoose != 0)
        title += QStringLiteral(" - ") + PrintText(kComponentOnlyText);
    return title;
}

// Answers whether the code was one of its own. On false the text is left as it was, so a caller
// can go on to another source for that code. The flow under code 14 is printed as passed in,
// without the conversion from l/h that GetTechnicalDescription makes for the same code.
bool CBatteriaSect::RefrigerantCodeText(int code, double flow, double superheatK, double subcoolingK, QString& text)
{
    switch (code) {
    case 14:
        text = Format("%.2f", RoundToDecimals(flow, 2));
        return true;
    case 29:
        text = FormatNumber(superheatK, 2);
        return true;
    case 30:
        text = FormatNumber(subcoolingK, 2);
        return true;
    default:
        return false;
    }
}

void CBatteriaSect::GetExtraDescription(QStringList& texts)
{
    QString name;
    // The loop runs on after a match, which does no harm as long as each type has a single row in
    // the table.
    for (const KindNames& kind : kKindNames) {
        if (kind.type == m_nTypeCode)
            name = PrintText(options.providedForOnly != 0 ? kind.preparedName : kind.name);
    }
    // The row count stands between two spaces, and the singular text serves every count below 2,
    // so 0 rows also read as singular.
    texts.append(name + QString::asprintf(" %d ", rating.rows) + PrintText(rating.rows < 2 ? kRowText : kRowsText));
    // Narrower than "not a heating coil": condenser and run-around coils get no separator line
    // even when a separator kind is set.
    const bool cooling = m_nTypeCode == SectionType::CoolingWaterCoil || m_nTypeCode == SectionType::DirectExpansionCoil;
    if (cooling && options.separatorKind != 0)
        texts.append(Replaced(PrintText(kSeparatorMaterialLine), "(V1)",
                              PrintTextOfCode(kDescriptionSeparatorMaterials, options.separatorKind)));
}

// Turns one cell's code into its printed text. The result is cleared first, so an unknown code, or
// a value that does not apply, leaves the cell empty rather than showing what the caller's string
// held before.
void CBatteriaSect::GetTechnicalDescription(int start, const QString& cellText, QString& text)
{
    text.clear();
    const int code = CellCodeNumber(start, cellText);
    // the check's codes stay empty until the check found the coil sufficient
    if (code >= kFirstCheckCode && code <= kLastCheckCode && !checkResult.met)
        return;
    switch (code) {
    case 1:
        text = GeometryName(options.geometry);
        break;
    case 2:
        text = FormatNumber(options.finPitchMm, 1);
        break;
    case 3:
        text = Format("%.0f", rating.surfaceM2);
        break;
    case 4:
        // The capacity is held in kcal/h and printed in kW; the check's capacity under code 212 is
        // converted the same way, but with two decimals.
        text = FormatNumber(rating.capacity / kKcalhPerKw, 1);
        break;
    case 5:
        text = FormatNumber(inputs.inletAirTempC, 1);
        break;
    case 6:
        text = FormatNumber(rating.outletAirTempC, 1);
        break;
    case 7:
        text = FormatNumber(rating.faceVelocityMs, 2);
        break;
    case 8:
        text = Format("%.0f", rating.airDropPa);
        break;
    case 9:
        text = PrintText(kAirSideText);
        break;
    case 10:
        text = QString::number(rating.rows);
        break;
    case 11:
        // the size without its inch mark
        if (rating.connectionSize.size() >= 2)
            text = rating.connectionSize.chopped(1);
        break;
    case 12:
        text = QString::number(rating.circuits);
        break;
    case 13:
        // Inlet and outlet share one cell, parted by a slash; codes 131 and 132 give the same two
        // temperatures in separate cells.
        text = FormatNumber(inputs.fluidInletTempC, 2) + u'/' + FormatNumber(rating.fluidOutletTempC, 2);
        break;
    case 14:
        // From l/h to l/s: 9000 l/h prints as 2.50. Code 31 prints the same flow unconverted in
        // l/h.
        text = Format("%.2f", RoundToDecimals(rating.fluidFlowLh / kSecondsPerHour, 2));
        break;
    case 15:
        // Without glycol the cell stays empty instead of showing 0.
        if (inputs.glycolPct != 0.0)
            text = Format("%.0f", inputs.glycolPct);
        break;
    case 16:
        text = Format("%.2f", rating.fluidVelocityMs);
        break;
    case 17:
        text = FormatNumber(rating.fluidDropKpa, 1);
        break;
    case 20:
        text = PrintText(kHumidityText);
        break;
    case 21:
        text = Format("%.0f", rating.inletRhPct);
        break;
    case 22:
        text = Format("%.0f", rating.outletRhPct);
        break;
    case 23:
        text = PrintText(kFluidSideText);
        break;
    case 24:
        text = PrintText(kFinnedFaceVelocityText);
        break;
    case 25: {
        // a coil whose part of the unit has no size has no finned face to divide by
        const double finnedAreaM2 = double(inputs.finnedLengthMm) * double(inputs.finnedHeightMm) / kMm2PerM2;
        // The velocity over the finned area, not the rated face velocity of code 7. A finned block
        // of 2000 x 1000 mm has 2 m², so 18000 m³/h give 18000 / 2 / 3600 = 2.50 m/s.
        if (finnedAreaM2 > 0.0)
            text = Format("%.2f", inputs.airFlowM3h / finnedAreaM2 / kSecondsPerHour);
        break;
    }
    case 26:
        text = rating.secondConnectionSize;
        break;
    case 27:
        text = Format("%.2f", rating.sensibleRatio);
        break;
    case 28:
        // From cubic metres to litres: 0.0125 m³ print as 12.5.
        text = Format("%.1f", rating.internalVolumeM3 * kDm3PerM3);
        break;
    case 31:
        text = Format("%.0f", rating.fluidFlowLh);
        break;
    case 32:
        text = FormatNumber(rating.fluidDropKpa, 2);
        break;
    case 33:
        text = FluidText();
        break;
    case 34:
        text = FormatNumber(inputs.airFlowM3h / kSecondsPerHour, 2);
        break;
    case 35:
        text = rating.designation;
        break;
    case 100:
        if (options.separatorKind == 0) {
            text = QStringLiteral(" ");
        } else {
            // The count goes into "(V1)" and the material into "(V10)". The closing bracket
            // belongs to each mark, so replacing the first cannot damage the second.
            text = options.auxChoice == 1 ? PrintText(kOneSeparatorText)
                                  : Replaced(PrintText(kSeparatorsText), "(V1)", QString::number(options.auxChoice));
            text = Replaced(text, "(V10)", PrintTextOfCode(kSeparatorMaterials, options.separatorKind));
        }
        break;
    case 101:
        text = options.thermostat != 0 ? PrintText(kThermostatText) : QStringLiteral(" ");
        break;
    case 102:
        text = DrainPanText();
        break;
    case 103:
        if (options.maker == kSecondMaker) {
            // Kind 5 becomes 1 and prints "Cu / AlPr". The subtraction is made once, so a kind of
            // 8 or more, like a negative one, falls outside the list and leaves the fin's name
            // empty.
            const int kind = options.finKind >= 4 ? options.finKind - 4 : options.finKind;
            const QString fin = kind >= 0 && kind < int(kSecondMakerFins.size())
                                    ? QString::fromLatin1(kSecondMakerFins[std::size_t(kind)])
                                    : QString();
            text = QStringLiteral("Cu / ") + fin;
        } else {
            // the fin pitch after its label, its unit after the figure as everywhere on the sheet
            text = PrintText(kTubeText) + QStringLiteral(" / ") + PrintText(kFinText) + QStringLiteral(":   ") + TubeText()
                   + QStringLiteral(" / ") + FinText() + QStringLiteral("   ") + PrintText(kFinPitchText) + QStringLiteral(": ")
                   + Format("%.2f", options.finPitchMm) + QStringLiteral(" mm");
        }
        break;
    case 104:
        text = PrintText(kFrameText) + QStringLiteral(":   ") + PrintTextOfCode(kFrameKinds, options.frameKind);
        break;
    case 131:
        text = FormatNumber(inputs.fluidInletTempC, 2);
        break;
    case 132:
        text = FormatNumber(rating.fluidOutletTempC, 2);
        break;
    case 180:
        if (options.providedForOnly != 0)
            text = PrintText(kPreparedOnlyText);
        break;
    case 200: {
        // An upstream heated coil takes the post-heating title by itself; a post-heating coil
        // takes it only if its unit's treatment also asks for the post-heater to be sized. Without
        // a unit the second way is closed.
        const bool postHeating = inputs.upstreamHeated || (inputs.postHeating && m_pUnit && m_pUnit->Treatment().m_bSizePostHeater != 0);
        text = PrintText(postHeating ? kPostHeatingCheckTitle : kCheckTitle);
        break;
    }
    case 201:
    case 202:
    case 203:
    case 204:
    case 205:
    case 206:
        // The six cases above are exactly the indexes 0 to 5 of kCheckLabels; a further case
        // without a further label would read past the array.
        text = PrintText(kCheckLabels[std::size_t(code - 201)]);
        break;
    case 210:
        text = FormatNumber(checkInputs.inletAirTempC, 2);
        break;
    case 211:
        text = Format("%.0f", checkInputs.inletRhPct);
        break;
    case 212:
        text = FormatNumber(checkResult.capacityKcalh / kKcalhPerKw, 2);
        break;
    case 213:
        text = FormatNumber(checkResult.outletAirTempC, 2);
        break;
    case 214:
        text = FormatNumber(checkResult.outletRhPct, 2);
        break;
    case 215:
        text = FormatNumber(checkInputs.fluidInletTempC, 2);
        break;
    case 216:
        text = FormatNumber(checkResult.fluidOutletTempC, 2);
        break;
    case 217:
        text = FormatNumber(checkResult.fluidFlowLh, 0);
        break;
    case 218:
        if (m_pUnit && m_pUnit->HasComponentOnlySection()) {
            const auto size = [this](int label, double a, double b) {
                // Both sizes end in the section length, which is no parameter: 1200 and 800 with a
                // section length of 300 print as the label followed by "1200x800x300".
                return QStringLiteral("%1 %2x%3x%4").arg(PrintText(label), Format("%.0f", a), Format("%.0f", b)).arg(rating.sectionLengthMm);
            };
            text = size(kOverallSizeText, rating.overallDimAMm, rating.overallDimBMm) + QStringLiteral(" - ") + size(kCoilSizeText, rating.productionLengthMm, rating.productionHeightMm);
        }
        break;
    case kHeatingTitle:
    case kCoolingTitle:
        text = SheetTitle(code);
        break;
    default:
        break;
    }
}

// Depends on the line order of BuildPriceItems. HasFlanges is asked again here, so the glycol
// share and the connection size must still give the answer they gave when the price lines were
// built; otherwise the coil's price is sought in the wrong line.
void CBatteriaSect::FillDetailGrid(CCoreGrid& grid)
{
    EvaluatePgFormula();
    // Grid rows count from 1, so the new block goes below the existing rows: with 10 rows in the
    // grid it takes rows 11 to 16.
    const int first = grid.GetRowCount() + 1;
    // At most four of the rows are written: designation with flange, depth, tube and fin. The
    // others stay as inserted.
    grid.InsertRows(first, kDetailRows);
    const auto put = [&grid](int row, int column, const QString& value) {
        grid.SetStyleRange(GridRange(row, column), GridStyle(), GridStyleMode::Copy);
        grid.SetValueRange(GridRange(row, column), value);
    };
    // A missing line raises an exception instead of being read out of bounds, so prices that were
    // not built cannot appear as a figure.
    const auto priceOfLine = [this](qsizetype line) {
        if (line >= m_price.lines.size())
            throw std::out_of_range("no coil price line " + std::to_string(line));
        return QStringLiteral("€ ") + FormatCurrency(m_price.lines[line].price);
    };

    qsizetype coilLine = 0;
    if (HasFlanges()) {
        put(first, kFlangeColumn, PrintText(kFlangesText));
        put(first, kFlangePriceColumn, priceOfLine(0));
        coilLine = 1;
    }
    put(first, kLabelColumn, PrintText(kDesignationText));
    put(first, kValueColumn, rating.designation);
    // A coil that is only provided for shows a text in place of its price. Its price line is then
    // not looked up, so a missing one raises no exception here.
    put(first, kPriceColumn, options.providedForOnly != 0 ? PrintText(kPreparedPriceText) : priceOfLine(coilLine));
    put(first + 1, kLabelColumn, PrintText(kDepthText));
    // Shows what the field holds at this moment. BuildProductionParts overwrites it with a block
    // depth chosen by kind and rows, for instance 300 mm for a cooling coil of 8 rows and 515 mm
    // from 9 rows.
    put(first + 1, kValueColumn, QString::number(rating.sectionLengthMm));

    // Moves on only when a tube line is written: without a known tube kind the fin text takes the
    // row the tube would have had.
    int row = first + 2;
    const auto tube = [&](int material, const char* wallMm) {
        put(row++, kLabelColumn, QStringLiteral("%1 %2 mm ").arg(PrintText(material), LocalDecimalMarks(QLatin1String(wallMm))));
    };
    // The wall figures here are fixed by tube kind, and for kind 1 by geometry too; they are not
    // rating.tubeWallMm, which TubeText prints on the data sheet.
    switch (options.tubeKind) {
    case 1:
        tube(kCopperTubeText, options.geometry == kP60 ? "0.4" : "0.35");
        break;
    case 2:
        tube(kCopperTubeText, "0.75");
        break;
    case 3:
        tube(kSteelTubeText, "0.4");
        break;
    default:
        break;
    }
    // The kinds 0 to 3 have a text; for any other kind nothing is written.
    if (const QString fin = PrintTextOfCode(kFinDetailTexts, options.finKind); !fin.isEmpty())
        put(row, kLabelColumn, fin);
}

// Settles whether there is a check before choosing layouts. Clearing checkInputs.active has to
// come first, because PrintsCheckSheet reads it just below, and the cleared flag stays with the
// coil for the filling and printing that follow.
bool CBatteriaSect::LoadGridTemplate()
{
    // a second post-heating coil is never checked, nor the post-heating coil before it
    if (inputs.upstreamHeated || (inputs.postHeating && m_pUnit && m_pUnit->HasTreatmentKind(7) == 2))
        checkInputs.active = 0;
    // Other coil kinds skip this choice and go to the base class with the layout file name they
    // already have.
    if (IsWaterCoilCode(m_nTypeCode)) {
        if (PrintsCheckSheet()) {
            std::unique_ptr<GridParam> check = GridLayoutFile::Read(theApp.m_strReportPath + QLatin1String(kCheckSheetLayout));
            // a missing check layout prints no check rather than an old one
            if (!check)
                check = std::make_unique<GridParam>();
            // Has to be set before the next line: the move hands the layout over to the grid and
            // leaves this pointer empty.
            check->undoEnabled = false;
            DataGrid.SetParam(std::move(check));
        } else {
            // Reached only when no check is printed; with a check, m_strLayoutFile keeps its
            // earlier value and the check layout goes into DataGrid instead.
            m_strLayoutFile = IsHeatingCoil() ? QStringLiteral("bRiscaldamento.ogl") : QStringLiteral("bRaffreddamento.ogl");
        }
    }
    return CBaseSect::LoadGridTemplate();
}

// The order counts: KeepDesignationAsBuilt finds its cells by their text, so it must run after the
// codes have been turned into values. A null grid stands for the coil's own data sheet.
void CBatteriaSect::ApplyGridCellCodes(CCoreGrid* grid)
{
    CBaseSect::ApplyGridCellCodes(grid);
    KeepDesignationAsBuilt(grid ? *grid : m_gridDataSheet);
    if (PrintsCheckSheet()) {
        CBaseSect::ApplyGridCellCodes(&DataGrid);
        KeepDesignationAsBuilt(DataGrid);
    }
}

void CBatteriaSect::KeepDesignationAsBuilt(CCoreGrid& grid) const
{
    // An empty designation would equal every blank cell and change the control of all of them.
    if (rating.designation.isEmpty())
        return;
    GridStyle code;
    code.control = GridControlStatic;
    // Rows and columns count from 1 up to and including the count. The whole cell text must equal
    // the designation, so a cell that merely contains it is left alone, while several equal cells
    // are all changed.
    for (int row = 1; row <= grid.GetRowCount(); ++row) {
        for (int col = 1; col <= grid.GetColCount(); ++col) {
            if (grid.GetValueRowCol(row, col) == rating.designation)
                grid.SetStyleRange(GridRange(row, col), code, GridStyleMode::Override);
        }
    }
}

void CBatteriaSect::PrintDataGrid(DataSheetRows* report)
{
    CBaseSect::PrintDataGrid(report);
    // The check sheet follows the coil's own sheet in the report. A null report skips it, though
    // the base class is still called with that null.
    if (report && PrintsCheckSheet())
        report->AppendGrid(DataGrid, false, 0, true);
}
