// The texts of the recovery base: the values of the three dampers and the casing, and the
// accessory text codes both kinds print.
#include "sections/recovery/CRecuperatoreSect.h"

#include "app/InterfaceText.h"
#include "offer/UnitRow.h"
#include "platform/values/NumberHelpers.h"
#include "sections/base/DamperMaterial.h"
#include "sections/coils/CodedTexts.h"
#include "sections/base/SectionUnit.h"

namespace {

// damper options and the values the texts test
constexpr int kPlacementOption = 221;
constexpr int kNoDamper = 588;
constexpr int kRainCowlOption = 91;
constexpr int kRainCowl = 242;
constexpr int kBirdScreenOption = 92;
constexpr int kBirdScreen = 244;
constexpr int kActuatorOption = 157;
constexpr int kActuator = 405;
constexpr int kRecirculationActuatorOption = 158;
constexpr int kRecirculationActuator = 407;
constexpr int kJointOption = 224;
constexpr int kFlexibleJoint = 595;

constexpr int kCasingText = 100915;
constexpr int kOutdoorDamperText = 102520;
constexpr int kExhaustDamperText = 102530;
constexpr int kRecirculationDamperText = 102540;
constexpr int kBirdScreenText = 11540;
constexpr int kActuatorText = 11560;
constexpr int kFlexibleJointText = 11580;
constexpr int kRainCowlText = 11690;
// the actuator texts in steps of ten from these, by the value of the actuator option
constexpr int kActuatorTextsBase = 7510;
constexpr int kRecirculationActuatorTextsBase = 7490;

// the casing materials of the constructions 1 to 3, and the outer sheets' materials by their code
constexpr std::array<CodedText, 3> kConstructionMaterials{{{1, 98160}, {2, 98170}, {3, 98150}}};
constexpr std::array<CodedText, 6> kSheetMaterials{
    {{1, 90390}, {2, 90370}, {3, 90380}, {4, 90360}, {5, 90400}, {7, 90382}}};

// A damper's line: material, size text and the air flow it was sized for, in m3/s as the data
// sheet's other flows.
QString DamperLine(int textNumber, const CBaseSect& damper, int material)
{
    const infoSerranda& record = damper.m_casing.dampers[0];
    QString text = PrintText(textNumber);
    ReplaceFirst(QStringLiteral("(V1)"), text, DamperMaterialText(material));
    ReplaceFirst(QStringLiteral("(V2)"), text, record.text);
    ReplaceFirst(QStringLiteral("(V4)"), text, QString::asprintf("%.2f", record.airFlow));
    return text;
}

// The text when the damper holds that value of the option, else nothing.
QString TextIf(const CBaseSect& damper, int option, int value, int textNumber)
{
    return damper.GetAccessoryValue(option) == value ? PrintText(textNumber) : QString();
}

// the codes 1001 to 1999 name accessory kind code - 1000
constexpr int kFirstAccessoryCode = 1001;
constexpr int kLastAccessoryCode = 1999;

} // namespace

void CRecuperatoreSect::ExpandTextCode(int start, const QString& cellText, QString& text)
{
    const int code = CellCodeNumber(start, cellText);
    if (code < kFirstAccessoryCode || code > kLastAccessoryCode) {
        CBaseSect::ExpandTextCode(start, cellText, text);
        return;
    }
    const QString kindCode = cellText.contains(QLatin1String("/n")) ? QStringLiteral("/d%1/n")
                                                                    : QStringLiteral("/d%1");
    ExpandAccessoryCode(0, kindCode.arg(code - 1000), text);
}

QString CRecuperatoreSect::CasingMaterialText() const
{
    if (!m_pUnit)
        return QString();
    const UnitRow& unit = m_pUnit->Unit();
    if (const QString material = PrintTextOfCode(kConstructionMaterials, unit.m_nConstruction); !material.trimmed().isEmpty())
        return material;
    // the sheet's name stands within a sentence
    QString sheet = PrintTextOfCode(kSheetMaterials, unit.m_nOuterMaterial).trimmed();
    if (!sheet.isEmpty())
        sheet[0] = sheet[0].toLower();
    return sheet;
}

void CRecuperatoreSect::GetTechnicalDescription(int start, const QString& cellText, QString& text)
{
    text = QStringLiteral(" ");
    const int material = m_pUnit ? m_pUnit->Unit().m_nDamperMaterial : 0;
    const bool hasRecirculation = m_recircDamper.GetAccessoryValue(kRecirculationOption) != kNoRecirculationDamper;
    QString value;
    const int code = CellCodeNumber(start, cellText);
    // a damper line names the damper's size and flow
    if (code == 30 || code == 35 || code == 39)
        SizeUnsizedDampers();
    switch (code) {
    case 14:
        value = PrintText(kCasingText);
        ReplaceFirst(QStringLiteral("(V1)"), value, CasingMaterialText());
        break;
    case 30:
        if (m_outdoorDamper.GetAccessoryValue(kPlacementOption) != kNoDamper)
            value = DamperLine(kOutdoorDamperText, m_outdoorDamper, material);
        break;
    case 35:
        if (hasRecirculation)
            value = DamperLine(kRecirculationDamperText, m_recircDamper, material);
        break;
    case 39:
        if (m_exhaustDamper.GetAccessoryValue(kPlacementOption) != kNoDamper)
            value = DamperLine(kExhaustDamperText, m_exhaustDamper, material);
        break;
    case 32: value = TextIf(m_outdoorDamper, kBirdScreenOption, kBirdScreen, kBirdScreenText); break;
    case 41: value = TextIf(m_exhaustDamper, kBirdScreenOption, kBirdScreen, kBirdScreenText); break;
    case 33: value = PrintText(kActuatorTextsBase + 10 * m_outdoorDamper.GetAccessoryValue(kActuatorOption)); break;
    case 42: value = PrintText(kActuatorTextsBase + 10 * m_exhaustDamper.GetAccessoryValue(kActuatorOption)); break;
    case 37:
        if (hasRecirculation)
            value = PrintText(kRecirculationActuatorTextsBase
                              + 10 * m_recircDamper.GetAccessoryValue(kRecirculationActuatorOption));
        break;
    case 162:
        value = TextIf(m_recircDamper, kRecirculationActuatorOption, kRecirculationActuator, kActuatorText);
        break;
    case 331: value = TextIf(m_outdoorDamper, kRainCowlOption, kRainCowl, kRainCowlText); break;
    case 412: value = TextIf(m_exhaustDamper, kRainCowlOption, kRainCowl, kRainCowlText); break;
    case 332: value = TextIf(m_outdoorDamper, kJointOption, kFlexibleJoint, kFlexibleJointText); break;
    case 411: value = TextIf(m_exhaustDamper, kJointOption, kFlexibleJoint, kFlexibleJointText); break;
    case 333: value = TextIf(m_outdoorDamper, kActuatorOption, kActuator, kActuatorText); break;
    case 413: value = TextIf(m_exhaustDamper, kActuatorOption, kActuator, kActuatorText); break;
    default: break;
    }
    if (!value.isEmpty())
        text = value;
}
