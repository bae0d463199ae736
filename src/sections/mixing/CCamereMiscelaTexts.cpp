// The texts of a mixing chamber and its damper sections: the detail rows of its dampers, the
// data-sheet codes and the Word paragraph.
#include "sections/mixing/CCamereMiscela.h"

#include "air/UnitFactors.h"
#include "app/InterfaceText.h"
#include "offer/UnitRow.h"
#include "platform/values/LocaleNumbers.h"
#include "platform/values/NumberHelpers.h"
#include "platform/word/WordDocument.h"
#include "sections/base/DamperMaterial.h"
#include "sections/base/DetailRows.h"
#include "sections/base/SectionUnit.h"
#include "sections/mixing/MixingChamberCodes.h"

#include <memory>

using namespace MixingChamberCode;

namespace {

// detail rows (interface texts): the dampers' headings and the labels of their places
constexpr int kOutdoorAirHeading = 15000;
constexpr int kRecirculationHeadingOfTwo = 15010;
constexpr int kRecirculationHeading = 15015;
constexpr int kExhaustAirHeading = 15020;
constexpr int kFrontLabel = 70230;
constexpr int kSideLabel = 70240;
constexpr int kTopLabel = 70250;
constexpr int kHoodLabel = 70260;
// The recirculation row of a three-damper chamber takes this label whatever the wall, unlike the
// rows that derive theirs from the wall value.
constexpr int kThirdDamperLabel = 70200;
constexpr int kVelocityColumn = 18;

// data-sheet texts (print language)
constexpr int kOneDamperText = 101050;
constexpr int kFirstPartText = 100435;
// Serves two codes: code 1 for a chamber that lies behind the unit's split, and code 2 for the
// second damper of a two-damper chamber.
constexpr int kSecondPartText = 100437;
constexpr int kFrontDamperText = 91080;
constexpr int kTopDamperText = 91085;
constexpr int kSecondFrontText = 91070;
constexpr int kSecondTopText = 91075;
constexpr int kOutdoorDamperText = 99070;
constexpr int kSecondDamperText = 99080;
constexpr int kExhaustDamperText = 99090;
constexpr int kActuatorText = 11560;
constexpr int kPressureDropText = 98080;

// Word texts and placeholders
constexpr int kMaterialExecutionWordText = 103390;
constexpr int kVerticalUnitWordText = 103410;
constexpr int kExecutionMark = 17;
constexpr int kVerticalMark = 34;
// The first of up to three consecutive flow marks: a two-damper chamber fills 300 and 301, a
// three-damper chamber 300 to 302.
constexpr int kFirstFlowMark = 300;
// the specification rows of the passes of a two- and a three-damper chamber
constexpr int kChamberRows = 6;
// These numbers select specification rows, so the same value can serve different sections: 7 goes
// with the second damper section in a two-damper chamber, but with the chamber itself in a
// three-damper one.
constexpr int kSecondDamperRows = 7;
constexpr int kThirdDamperRows = 77;
constexpr int kThreeDamperSecondRows = 8;

const QString kBlank = QStringLiteral(" ");

// The chosen value of a damper section that may not exist. The -1 for a missing section equals
// none of the actuator ids it is compared with, so callers need no null check of their own.
int ValueOf(const CCamereMiscela* section, int kind)
{
    return section ? section->GetAccessoryValue(kind) : -1;
}

// The air velocity through one damper of the record, m/s: the chamber's whole flow over the area
// of one damper (the count does not enter); a damper without area shows 0.
double DamperVelocity(double flowM3h, const infoSerranda& damper)
{
    // The sizes are in millimetres, and dividing by 1000.0 keeps the arithmetic in floating point.
    // A damper of 1000 by 500 gives 0.5 m², and with 3600 m³/h the velocity is 3600 / 0.5 / 3600 =
    // 2.00 m/s.
    const double areaM2 = damper.sizeA / 1000.0 * damper.sizeB / 1000.0;
    return areaM2 > 0.0 ? RoundToDecimals(flowM3h / areaM2 / kSecondsPerHour, 2) : 0.0;
}

} // namespace

// Appends the accessory rows first and then the damper rows, so the order of the calls is the
// order in the grid. The type code decides how many records of the catalogue's dampers are read:
// index 0 for one damper, up to 1 for two and up to 2 for three.
void CCamereMiscela::FillDetailGrid(CCoreGrid& grid)
{
    FillAccessoryGrid(grid);
    const auto heading = [&grid](int text) { detail_rows::Append(grid, PrintText(text)); };
    const auto damperRow = [this, &grid](int label, std::size_t record) {
        const infoSerranda& damper = catalogue.dampers.at(record);
        // Label 0 means that the wall value matched none of the known places; the row then shows
        // the damper's text after a blank, without a place.
        const QString place = label != 0 ? PrintText(label) : QString();
        const int row = detail_rows::Append(grid, place + kBlank + damper.text);
        detail_rows::Put(grid, row, kVelocityColumn, detail_rows::DamperVelocity(damper.count, DamperVelocity(airFlowM3h, damper)));
    };
    // The wall value places the first damper of a one- or two-damper chamber. Both side walls
    // share one label, so the grid does not tell them apart. The three-damper branch uses fixed
    // labels instead.
    const int wall = GetAccessoryValue(kWallKind);
    int wallLabel = 0;
    if (wall == kFrontWall)
        wallLabel = kFrontLabel;
    else if (wall == kTopWall)
        wallLabel = kTopLabel;
    else if (wall == kSideWall || wall == kFarSideWall)
        wallLabel = kSideLabel;
    else if (wall == kHoodWall)
        wallLabel = kHoodLabel;

    switch (m_nTypeCode) {
    case SectionType::MixingChamber:
        damperRow(wallLabel, 0);
        break;
    case SectionType::TwoDamperChamber:
        heading(kOutdoorAirHeading);
        damperRow(wallLabel, 0);
        heading(kRecirculationHeadingOfTwo);
        // The second damper takes the place the first leaves free: with the first on the front
        // wall it is shown on top, and with any other wall value it is shown at the front.
        damperRow(wall == kFrontWall ? kTopLabel : kFrontLabel, 1);
        break;
    case SectionType::ThreeDamperChamber:
        // Records 0 and 1 are listed together or not at all, depending on the chamber's own
        // damper, while the recirculation damper in record 2 is listed either way.
        if (GetAccessoryValue(kSecondDamperKind) != kNoSecondDamper) {
            heading(kExhaustAirHeading);
            damperRow(kFrontLabel, 0);
            heading(kOutdoorAirHeading);
            damperRow(kFrontLabel, 1);
        }
        heading(kRecirculationHeading);
        damperRow(kThirdDamperLabel, 2);
        break;
    default:
        break;
    }
}

// A template line of the data sheet: the unit's damper material at "(V1)", nothing at "(V2)"
// and, for the chamber's first line, at "(V3)"; the flow in m³/s at "(V4)".
QString CCamereMiscela::DamperLineText(int textNumber, double flowM3h, bool firstLine) const
{
    QString text = PrintText(textNumber);
    // Without a unit the material falls back to number 0, so the line can still be built.
    const int material = m_pUnit ? m_pUnit->Unit().m_nDamperMaterial : 0;
    ReplaceFirst(QStringLiteral("(V1)"), text, DamperMaterialText(material));
    ReplaceFirst(QStringLiteral("(V2)"), text, QString());
    if (firstLine)
        ReplaceFirst(QStringLiteral("(V3)"), text, QString());
    // The flow is rounded before it is printed, and asprintf writes a decimal point whatever the
    // locale: 5000 m³/h becomes 5000 / 3600 = 1.388..., shown as "1.39".
    ReplaceFirst(QStringLiteral("(V4)"), text,
                 QString::asprintf("%.2f", RoundToDecimals(flowM3h / kSecondsPerHour, 2)));
    return text;
}

// Turns the code found at start in cellText into its text. The result begins as a single blank and
// a case replaces it when its condition holds, so an unknown code or a damper that is not there
// leaves the blank.
void CCamereMiscela::GetTechnicalDescription(int start, const QString& cellText, QString& text)
{
    text = kBlank;
    const int type = m_nTypeCode;
    CCamereMiscela* second = m_pDamper2.get();
    CCamereMiscela* third = m_pDamper3.get();
    // Anything but the plain opening counts as described, including a chamber with no execution
    // chosen (-1). Codes 1 and 3 depend on it.
    const bool describedExecution = GetAccessoryValue(kDamperExecutionKind) != kOpeningExecution;
    const bool ownDamper = GetAccessoryValue(kSecondDamperKind) != kNoSecondDamper;
    // a damper section's accessory text at the code's place: "/d" and its kind, "/n" kept
    const auto damperAccessory = [&](CCamereMiscela* damper, int kind) {
        if (!damper)
            return;
        // For kind 38 this builds "/d38", or "/d38/n" when the cell's text contains "/n".
        QString code = QStringLiteral("/d%1").arg(kind);
        if (cellText.contains(QLatin1String("/n")))
            code += QLatin1String("/n");
        damper->ExpandAccessoryCode(start, code, text);
    };

    switch (const int code = CellCodeNumber(start, cellText)) {
    case 1:
        if (describedExecution) {
            int line = kOneDamperText;
            if (type != SectionType::MixingChamber) {
                const int split = m_pUnit ? m_pUnit->Unit().m_nSplitIndex : -1;
                // A negative index means no split. Otherwise a section up to and including the
                // split index gets the first text: with split 2, position 2 is the first part and
                // position 3 the second.
                line = split < 0 || split >= m_nPosition ? kFirstPartText : kSecondPartText;
            }
            text = DamperLineText(line, airFlowM3h, true);
        }
        break;
    case 2:
        // The question goes to the second damper section's own accessories, not to the chamber's,
        // which the flag above covers.
        if (type == SectionType::TwoDamperChamber && second
            && second->GetAccessoryValue(kSecondDamperKind) != kNoSecondDamper)
            text = DamperLineText(kSecondPartText, second->airFlowM3h, false);
        break;
    case 3:
        if (describedExecution)
            text = PrintText(GetAccessoryValue(kWallKind) == kTopWall ? kTopDamperText : kFrontDamperText);
        break;
    case 4:
        // a three-damper chamber's own damper lets the exhaust air out, as its tab and its rows say
        if (ownDamper)
            text = DamperLineText(type == SectionType::ThreeDamperChamber ? kExhaustDamperText : kOutdoorDamperText,
                                  airFlowM3h, false);
        break;
    case 5:
        if (second && second->GetAccessoryValue(kDamperFrameKind) != kDamperWithoutFrame)
            text = DamperLineText(kSecondDamperText, second->airFlowM3h, false);
        break;
    case 6:
        // Two sections are involved: the chamber's own damper decides whether the line appears,
        // while the flow printed is the third section's.
        if (ownDamper && third)
            text = DamperLineText(kOutdoorDamperText, third->airFlowM3h, false);
        break;
    case 7: {
        // The actuator is stored under a different kind for each type: value 326 of kind 125 in a
        // three-damper chamber, value 57 of kind 24 in the others.
        const bool actuator = type == SectionType::ThreeDamperChamber
                                  ? GetAccessoryValue(kThirdDamperActuatorKind) == kWithThirdDamperActuator
                                  : GetAccessoryValue(kActuatorKind) == kWithActuator;
        if (actuator)
            text = PrintText(kActuatorText);
        break;
    }
    case 8: {
        // A one-damper chamber has no section to ask here; the null pointer reads as -1 and the
        // text stays blank.
        const CCamereMiscela* damper = type == SectionType::TwoDamperChamber     ? second
                                       : type == SectionType::ThreeDamperChamber ? third
                                                                                 : nullptr;
        if (ValueOf(damper, kDamperActuatorKind) == kWithDamperActuator)
            text = PrintText(kActuatorText);
        break;
    }
    case 9:
        if (type == SectionType::ThreeDamperChamber && ValueOf(second, kSecondActuatorKind) == kWithSecondActuator)
            text = PrintText(kActuatorText);
        break;
    case 31:
        if (type == SectionType::TwoDamperChamber)
            text = PrintText(GetAccessoryValue(kWallKind) == kTopWall ? kSecondTopText : kSecondFrontText);
        break;
    case 51:
        if (ValueOf(second, kSecondActuatorKind) == kWithSecondActuator)
            text = PrintText(kActuatorText);
        break;
    // The five labels index the five tags in order, so both lists must change together. A tag is
    // 1000 plus the kind: code 61 asks for "/d1038", and codes 64 and 65 both ask for "/d1125".
    case 61:
    case 62:
    case 63:
    case 64:
    case 65: {
        // the third damper's chosen values of its kinds 38, 39, 223 and 125 (twice)
        static constexpr int kTags[] = {1038, 1039, 1223, 1125, 1125};
        if (third)
            third->ExpandTextCode(0, QStringLiteral("/d%1").arg(kTags[code - 61]), text);
        break;
    }
    case 80:
        text = QStringLiteral("%1 : %2 Pa").arg(PrintText(kPressureDropText), QString::asprintf("%.0f", GetPressureDrop()));
        break;
    // The accessory kind is carried in the code itself. Less 1100, code 1138 gives kind 38, 1225
    // gives 125 and 1323 gives 223, all asked of the second damper section.
    case 1138:
    case 1139:
    case 1225:
    case 1226:
    case 1323:
        damperAccessory(second, code - 1100);
        break;
    case 1357:
        // The offset is 1200 for the third section, so 1357 gives kind 157, the damper section's
        // actuator.
        damperAccessory(third, code - 1200);
        break;
    default:
        break;
    }
}

// Works on a document it opens itself and ignores the one passed in. It returns false without a
// unit, without an opened document or for another section type; the unique_ptr releases the
// document on every way out.
bool CCamereMiscela::AddWordSpecification(platform::word::WordDocument*)
{
    // the chamber always opens the paragraph of its own kind
    if (!m_pUnit)
        return false;
    SectionUnit& offer = *m_pUnit;
    std::unique_ptr<platform::word::WordDocument> opened = offer.OpenSectionWordDocument(m_nTypeCode);
    if (!opened)
        return false;
    platform::word::WordDocument& paragraph = *opened;
    const auto flowOf = [](const CCamereMiscela* section) {
        // A missing damper section is printed as a flow of 0, without decimals.
        return ShownNumberText(section ? section->airFlowM3h : 0.0, 0);
    };
    // the dampers' frames and blades of the unit's damper material, as the data sheet names it
    const QString execution = GetAccessoryValue(kDamperExecutionKind) != kMaterialExecution
                                  ? PrintText(kMaterialExecutionWordText).replace(QStringLiteral("(V1)"), DamperMaterialText(offer.Unit().m_nDamperMaterial))
                                  : QString();
    const CCamereMiscela* second = m_pDamper2.get();
    const CCamereMiscela* third = m_pDamper3.get();

    // each pass fills the marks of its rows with one section's choices
    struct Pass
    {
        int rows;
        const CCamereMiscela* section;
    };
    QList<Pass> passes;
    switch (m_nTypeCode) {
    case SectionType::MixingChamber:
        offer.ReplaceWordPlaceholder(paragraph, kExecutionMark, execution);
        offer.ReplaceWordPlaceholder(paragraph, kFirstFlowMark, flowOf(this));
        // The base class finishes a one-damper paragraph, so the passes and the copy at the end
        // apply to the two larger chambers.
        return CBaseSectGrid::AddWordSpecification(&paragraph);
    case SectionType::TwoDamperChamber:
        offer.ReplaceWordPlaceholder(paragraph, kExecutionMark, execution);
        offer.ReplaceWordPlaceholder(paragraph, kFirstFlowMark, flowOf(this));
        offer.ReplaceWordPlaceholder(paragraph, kFirstFlowMark + 1, flowOf(second));
        passes = {{kChamberRows, this}, {kSecondDamperRows, second}};
        break;
    case SectionType::ThreeDamperChamber:
        offer.ReplaceWordPlaceholder(paragraph, kExecutionMark, execution);
        offer.ReplaceWordPlaceholder(paragraph, kVerticalMark,
                                     offer.Unit().m_bVertical ? PrintText(kVerticalUnitWordText) : QString());
        // The order of the flows differs from the two-damper chamber: mark 300 takes the third
        // section's flow, 301 the second's and 302 the chamber's own.
        offer.ReplaceWordPlaceholder(paragraph, kFirstFlowMark, flowOf(third));
        offer.ReplaceWordPlaceholder(paragraph, kFirstFlowMark + 1, flowOf(second));
        offer.ReplaceWordPlaceholder(paragraph, kFirstFlowMark + 2, flowOf(this));
        passes = {{kSecondDamperRows, this}, {kThirdDamperRows, third}, {kThreeDamperSecondRows, second}};
        break;
    default:
        return false;
    }
    for (const Pass& pass : passes) {
        // The row number is handed over here and not to the fill call below, so the selection
        // lives in the unit between the two calls; each filter must come directly before its own
        // fill.
        offer.FilterWordSpecificationRows(pass.rows);
        offer.FillWordSpecificationMarks(paragraph, pass.section);
    }
    // Copied after the last pass, so that the marks of every section are filled, and before the
    // return destroys the opened document.
    offer.CopyWordParagraph(paragraph);
    return true;
}
