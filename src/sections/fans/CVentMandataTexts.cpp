// The fan section's texts: its description lines, the data sheet's text and value codes, the
// sound rows of the price-detail dump, the fan, motor, inverter and opening rows of the detail
// grid and the placeholders of its Word paragraph.
#include "sections/fans/CVentMandata.h"

#include "air/UnitFactors.h"
#include "app/CatalogueTables.h"
#include "app/InterfaceText.h"
#include "app/TextMarks.h"
#include "offer/EcodesignFigures.h"
#include "offer/UnitFigures.h"
#include "offer/UnitRow.h"
#include "platform/grid/CCoreGrid.h"
#include "platform/values/LocaleNumbers.h"
#include "platform/values/EuroPriceText.h"
#include "platform/values/NumberHelpers.h"
#include "platform/word/WordDocument.h"
#include "sections/base/DetailRows.h"
#include "sections/base/SectionUnit.h"
#include "sections/fans/FanAccessoryCodes.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

// A single space, not an empty string. It joins parts of a text and is also the starting value of
// a data sheet cell, so a known code with nothing to show leaves this space behind, while cases
// that clear the text leave an empty one.
const QString kBlank = QStringLiteral(" ");

// the motor's pole types, 0 to 7
const QString kPoleNumbers[] = {
    QStringLiteral("2"), QStringLiteral("4"), QStringLiteral("6"), QStringLiteral("4/6"),
    QStringLiteral("4/8"), QStringLiteral("4/8"), QStringLiteral("8"), QStringLiteral("6/8"),
};

// N is taken from the array itself, so the bounds check follows the table when it grows. A
// negative type or one past the end gives an empty string: with the eight pole numbers, type 3
// gives "4/6" and type 8 gives nothing.
template <std::size_t N>
QString PoleText(const QString (&texts)[N], int poleType)
{
    return poleType >= 0 && std::size_t(poleType) < N ? texts[poleType] : QString();
}

// accessory kinds and the values the texts ask for
constexpr int kEcOptionKinds[][2] = {{FanAccessory::Option283, FanAccessory::Value283Second},
                                     {FanAccessory::Switch, FanAccessory::Value284Second},
                                     {FanAccessory::Option299, FanAccessory::Value299Second}};

// print-language texts
constexpr int kReturnFanLine = 102300;
constexpr int kSupplyFanLine = 102310;
constexpr int kArrangementAText = 12130;
constexpr int kArrangementBText = 12140;
constexpr int kOtherArrangementText = 12145;
constexpr int kMotorLine = 102390;         // "(V1)" the poles, "(V2)" the power
constexpr int kPolesText = 167310;         // "(V1)" the poles
constexpr int kSupplyFanName = 10403;
constexpr int kReturnFanName = 10407;

// the value codes of the data sheet
enum ValueCode {
    kTitleCode = 0,
    kAirFlowCode = 1,
    kStaticPressureCode = 2,
    kInternalDropCode = 3,
    kFanPressureCode = 4,
    kMotorTitleCode = 5,
    kAbsorbedPowerCode = 6,
    kMotorCode = 7,
    kDiameterCode = 9,
    kReferencePressureCode = 10,
    kFanNameCode = 11,
    kSpeedCode = 12,
    kDynamicPressureCode = 13,
    kPolesCode = 14,
    kFrequencyCode = 15,
    kMaxFrequencyCode = 16,
    kInverterCode = 17,
    kOutletHeightCode = 18,
    kSideCode = 20,
    kSoundTitleCode = 29,
    // The codes from here to kLastBandCode are a range, one code per sound band, and have no cases
    // of their own. Code 30 is band 0 and code 37 is band 7, so a new code must not fall between
    // them.
    kFirstBandCode = 30,
    kLastBandCode = 37,
    kMotorDiameterCode = 58,
    kCurrentCode = 59,
    kSoundLevelCode = 61,
    kInputPowerCode = 62,
    kProtectionTitleCode = 63,
    kMotorClassCode = 64,
    kProtectionCode = 65,
    kMillimetreCode = 66,
    kFrequencyLabelCode = 67,
    kMaxFrequencyLabelCode = 68,
    kHertzCode = 69,
    kEmptyCode = 70,
    kSupplyCode = 71,
    kEcOptionsCode = 72,
    kEcTextCode = 73,
    kArrayTextCode = 74,
    kStarterCode = 75,
    kInletGuardCode = 76,
    kMaxSpeedCode = 77,
    kSpeedShareCode = 78,
    kStaticEfficiencyCode = 81,
    kTotalEfficiencyCode = 82,
    kSystemEfficiencyCode = 83,
    kArrayKCode = 84,
    kSizeCode = 85,
    kWeightCode = 86,
    kFlowPerFanCode = 91,
    kStaticEfficiencySecondCode = 110,
    kRainHoodCode = 119,
    kEcCodeCode = 160,
    kDesignationCode = 255,
    kArticleCode = 256,
    kSwitchCode = 284,
    kControlTitleCode = 295,
    kEcLabelCode = 680,
    kHertzSecondCode = 699,
    // This code is also the number of the text it prints, as it goes to PrintText unchanged. The
    // same holds for the array, size and weight label codes, so renumbering one of them changes
    // the printed text as well.
    kComponentCode = 91095,
    kMotorKindCode = 102495,
    kDriveCode = 102505,
    // As a value code, 102506 prints kDriveNameText. As a print text, the same number is
    // kEcDriveText and belongs to kDriveCode. The two number ranges overlap here without meaning
    // the same thing.
    kDriveTextCode = 102506,
    kArrayLabelCode = 102507,
    kSizeLabelCode = 102508,
    kWeightLabelCode = 102509,
    kSizeUnitCode = 102510,
    kWeightUnitCode = 102511,
    kFanTypeCode = 167100,
};

constexpr int kTitleText = 93200;
constexpr int kMotorTitleText = 93260;
constexpr int kInverterText = 15230;
constexpr int kComponentOnlyText = 167470;
constexpr int kSoundTitleText = 93180;
constexpr int kProtectionTexts[] = {93062, 93063};
constexpr int kEcMotorClassText = 93066;
constexpr int kPmMotorClassText = 93061;
constexpr int kOtherMotorClassText = 93065;
constexpr int kComefriEcMotorClassText = 93067;
constexpr int kEcLabelText = 93071;
constexpr int kMaxFrequencyText = 80240;
constexpr int kFrequencyText = 80250;
constexpr int kFanTypeText = 167100;
constexpr int kEcFanTypeText = 167101;
constexpr int kComefriEcFanTypeText = 93072;
constexpr int kEcText = 167201;
constexpr int kEcOptionsText = 167202;
constexpr int kStarterText = 15240;
constexpr int kSwitchText = 15280;
constexpr int kArrayText = 15350;
constexpr int kRainHoodText = 12030;
constexpr int kControlTitleText = 93195;
constexpr int kMotorKindText = 102495;
constexpr int kEcMotorKindText = 102496;
constexpr int kDriveText = 102505;
constexpr int kEcDriveText = 102506;
constexpr int kDriveNameText = 135800;

// a text by a value: up to (starters, kW) or from (inlet guards, mm) the bound
struct Step
{
    double bound;
    int text;
};
// Must stay in ascending order, because the first bound that is not below the motor power wins. 9
// kW passes 7.5 and stops at 11.0, which gives text 15380.
constexpr Step kStarterSteps[] = {{7.5, 15370}, {11.0, 15380}, {15.0, 15390}, {30.0, 15399}};
// Must stay in descending order, because the first bound that the impeller diameter reaches wins.
// With 220 in front, every larger fan would get the smallest guard of the table.
constexpr Step kInletGuardSteps[] = {
    {1100, 15560}, {1000, 15550}, {900, 15540}, {800, 15530}, {710, 15520}, {630, 15510}, {560, 15500},
    {500, 15490}, {450, 15480}, {400, 15470}, {350, 15460}, {310, 15450}, {280, 15440}, {220, 15430},
};
constexpr int kSmallInletGuardText = 15425;
constexpr int kComefriInletGuardText = 15580;

// the production grid's sound rows
constexpr int kSoundRowTexts[] = {80270, 80280, 80290, 80300, 80310, 80320};
// One row more than there are sound texts: six rows are filled and the seventh is left as it was
// inserted. A further spectrum needs a text in kSoundRowTexts, an entry in the list of spectra and
// a higher count here.
constexpr int kSoundRows = 7;
constexpr int kSoundLabelColumn = 3;
constexpr int kSoundValueColumn = 18;
constexpr std::size_t kBands = 8;

// the detail grid's rows and columns
constexpr int kFansTechnologyText = 135700;
constexpr int kFansText = 12440;
constexpr int kOpeningText = 70200;
using detail_rows::kLabelColumn;
constexpr int kPriceColumn = 18;
constexpr int kPriceLabelColumn = 22;
constexpr int kListPriceColumn = 25;
constexpr int kDiscountLabelColumn = 30;
// Shares its number with kDiscountLabelColumn. They do not collide, because the discount label is
// written to the motor's row and the model code to the fan's row.
constexpr int kModelColumn = 30;
constexpr int kDiscountColumn = 35;
constexpr int kFanDescriptionColumn = 36;
constexpr int kMotorDescriptionColumn = 40;
constexpr int kPlainMotorText = 166950;
constexpr int kMotorDetailText = 975680;    // "(V1)" the class or designation, "(V2)" the kW
constexpr int kPriceText = 975681;
constexpr int kDiscountText = 975682;
constexpr int kWithInverterText = 975683;   // "(V1)" the number of fans

// Word paragraph
constexpr int kReturnFanWordText = 103900;
constexpr int kSupplyFanWordText = 103910;
constexpr int kPoleWordTexts = 103940;      // + 10 x the pole type
constexpr int kEightPoleWordText = 993200;  // 103940 + 60 is the export's wait text
constexpr int kEightPoleType = 6;

QString Trimmed(const std::string& text)
{
    return QString::fromStdString(text).trimmed();
}

// Gives a number without decimals or group separators, so 12500 prints as "12500" in every
// language.
QString Whole(double value)
{
    return QString::asprintf("%.0f", value);
}

} // namespace

// False means that no layout file is set and that the base was not called. True means that a file
// is set and the base's loading was run.
bool CVentMandata::LoadGridTemplate()
{
    if (m_strLayoutFile.isEmpty())
        return false;
    CBaseSectGrid::LoadGridTemplate();
    return true;
}

// Counts permanent magnet motors as well as EC motors. The comefriEcFan flag plays no part here,
// so code that must also cover those fans tests the flag separately.
bool CVentMandata::IsEcDriven() const
{
    return selection.technology == kEcMotor || selection.technology == kPermanentMagnetMotor;
}

// Two fans turn "ABC" into "2 x ABC"; with a count of one or less the text comes back unchanged.
QString CVentMandata::WithFanCount(const QString& text) const
{
    return m_nFanCount > 1 ? QStringLiteral("%1 x %2").arg(m_nFanCount).arg(text) : text;
}

// Appends two lines, first the fan's role with its arrangement, then the motor with its poles and
// power. An incomplete selection leaves the list as it was.
void CVentMandata::GetExtraDescription(QStringList& texts)
{
    if (!IsComplete())
        return;
    const int arrangement = GetAccessoryValue(FanAccessory::FanArrangement);
    // Every value other than arrangement A or B ends in the third text, so an arrangement added
    // later prints that one until it gets its own branch.
    const int arrangementText = arrangement == FanAccessory::ArrangementA   ? kArrangementAText
                                : arrangement == FanAccessory::ArrangementB ? kArrangementBText
                                                               : kOtherArrangementText;
    texts.append(PrintText(m_bReturnFan ? kReturnFanLine : kSupplyFanLine) + QStringLiteral(" - ")
                 + PrintText(arrangementText));
    QString motorLine = PrintText(kMotorLine);
    // A pole type outside the table replaces the mark with nothing, so "(V1)" does not reach the
    // printout. The power is written with two decimals, 5.5 as "5.50".
    ReplaceFirst(QStringLiteral("(V1)"), motorLine, PoleText(kPoleNumbers, motor.poleType));
    ReplaceFirst(QStringLiteral("(V2)"), motorLine, QString::asprintf("%.2f", motor.ratedPowerKw));
    texts.append(motorLine);
}

// Numbers up to 1000 are accessory kinds, so that the texts from 1001 on stay texts.
void CVentMandata::ExpandTextCode(int start, const QString& cellText, QString& text)
{
    const int number = CellCodeNumber(start, cellText);
    // Zero is kept away from the accessories and goes to the base class together with the texts.
    // 1000 itself still counts as an accessory kind.
    if (number != 0 && number <= 1000)
        ExpandAccessoryCode(start, cellText, text);
    else
        CBaseSect::ExpandTextCode(start, cellText, text);
}

// Turns a value code of the data sheet into its text. The sound bands are answered here; the other
// codes are offered to the motor, control and fan helpers in turn until one returns true.
void CVentMandata::GetTechnicalDescription(int start, const QString& cellText, QString& text)
{
    // Set before any helper runs, because several cases break without writing when there is
    // nothing to print. Without it, the cell would keep whatever the caller's string held before.
    text = kBlank;
    const int code = CellCodeNumber(start, cellText);
    if (code >= kFirstBandCode && code <= kLastBandCode) {
        text = Whole(std::round(SoundBands()[std::size_t(code - kFirstBandCode)]));
        return;
    }
    // A helper that returns false has not touched the text, so the next one starts from the blank
    // again. No code is handled by two helpers; a code given to two would be answered by the first
    // in this line. The error text marks a code that none of them knows.
    if (!MotorText(code, text) && !ControlText(code, text) && !FanText(code, text))
        text = QStringLiteral("#Err 01");
}

// Picks the spectrum behind the eight band codes and returns a reference into chosenFan, so it
// must not be kept once the fan changes. The outlet arrangements are tested before the series, so
// a "PTE" fan with one of them gives its outlet spectrum. The A-weighted level under
// kSoundLevelCode follows the same three-way choice; change both together so that the level fits
// the bands beside it.
const fanlib::Spectrum& CVentMandata::SoundBands() const
{
    const int arrangement = GetAccessoryValue(FanAccessory::FanArrangement);
    if (arrangement == FanAccessory::OutletSoundA || arrangement == FanAccessory::OutletSoundB)
        return chosenFan.outletSpectrum;
    if (chosenFan.series == "PTE")
        return chosenFan.totalSpectrum;
    return chosenFan.inletSpectrum;
}

// The duty, the fan and its sound; false for a code it does not know.
bool CVentMandata::FanText(int code, QString& text)
{
    const bool ziehlAbegg = selection.maker == kMakerZiehlAbegg;
    // Blanks the size and the weight with their labels and units under one condition, so that no
    // label or unit stands alone on the sheet.
    const bool noDimensions = selection.technology == kComefriFan;
    switch (code) {
    case kTitleCode: text = PrintText(kTitleText); break;
    case kAirFlowCode: text = Whole(selection.airFlowM3h); break;
    case kStaticPressureCode:
        // The two parts stay separate, as in "250+50", instead of being added up. The cast cuts
        // the decimals off, so 249.9 prints as 249. An extra pressure below 1 is left out.
        text = extrapress >= 1 ? QStringLiteral("%1+%2").arg(int(staticautile)).arg(extrapress)
                               : QString::number(int(staticautile));
        break;
    case kInternalDropCode: text = QString::number(internalPressureDrop); break;
    case kFanPressureCode: text = Whole(std::round(chosenFan.requiredPressurePa)); break;
    case kDiameterCode: text = QString::number(impellerDiameter); break;
    // The test is written as "not above zero" so that a K factor that is not a number is turned
    // away as well. The break leaves the blank set by the caller.
    case kReferencePressureCode: {
        // without a K factor there is no reference pressure to print
        if (!ziehlAbegg && !(kFactor > 0.0))
            break;
        // From Q = K·√∆p follows ∆p = (Q / K)²: 10000 m3/h with K = 200 gives 50² = 2500 Pa.
        // Ziehl-Abegg fans bring their own nozzle pressure, which is printed beside the K factor
        // without this calculation.
        const double referencePa = ziehlAbegg ? chosenFan.nozzlePressurePa : std::pow(selection.airFlowM3h / kFactor, 2);
        text = QStringLiteral("∆pref=%1 Pa   K=%2   Q=K•√∆p [m3/h, Pa]").arg(Whole(referencePa), Whole(kFactor));
        break;
    }
    case kFanNameCode: text = PrintText(m_bReturnFan ? kReturnFanName : kSupplyFanName); break;
    case kSpeedCode: text = QString::number(chosenFan.speedRpm); break;
    case kDynamicPressureCode: text = Whole(std::round(chosenFan.dynamicPressurePa)); break;
    case kOutletHeightCode: text = QString::number(dimensions.outletHeight); break;
    // The swap flag of the unit reverses the name: a supply fan in a swapped unit prints the
    // return name, and the other way round. kFanNameCode ignores the flag and prints the fan's own
    // role.
    case kSideCode:
        text = PrintText(m_bReturnFan != (Offer().Unit().m_bSwapParts != 0) ? kReturnFanName : kSupplyFanName);
        if (GetAccessoryValue(FanAccessory::Supply) == FanAccessory::ComponentOnly)
            text += QStringLiteral(" - ") + PrintText(kComponentOnlyText);
        break;
    case kSoundTitleCode: text = PrintText(kSoundTitleText); break;
    case kSoundLevelCode: {
        // With an outlet arrangement, the level of the array stands before that of the single fan,
        // divided by a slash. An array level of zero counts as not available, and the single level
        // is printed alone.
        const int arrangement = GetAccessoryValue(FanAccessory::FanArrangement);
        if (arrangement == FanAccessory::OutletSoundA || arrangement == FanAccessory::OutletSoundB) {
            text = chosenFan.arraySoundA != 0.0 ? QStringLiteral("%1/%2").arg(FormatNumber(chosenFan.arraySoundA, 1),
                                                                            FormatNumber(chosenFan.unitSoundA, 1))
                                                : FormatNumber(chosenFan.unitSoundA, 1);
        } else {
            text = FormatNumber(chosenFan.series == "PTE" ? chosenFan.outletSoundA : chosenFan.inletSoundACopy, 1);
        }
        break;
    }
    case kMillimetreCode: text = ziehlAbegg || comefriEcFan ? QString() : QStringLiteral("mm"); break;
    case kEmptyCode: text.clear(); break;
    case kMaxSpeedCode: text = QString::number(chosenFan.maxSpeedRpm); break;
    case kSpeedShareCode:
        // For this technology the share is worked out from the speeds and stored in chosenFan,
        // which is why FanText is not const. 2200 of 2750 rpm gives 80. The test for a maximum
        // speed above zero prevents a division by zero; without one, the share already stored is
        // printed.
        if (selection.technology == kComefriFan && chosenFan.maxSpeedRpm > 0)
            chosenFan.ratedSpeedPercent = 100.0 * chosenFan.speedRpm / chosenFan.maxSpeedRpm;
        text = Whole(chosenFan.ratedSpeedPercent);
        break;
    case kStaticEfficiencyCode:
    case kStaticEfficiencySecondCode: text = QString::asprintf("%.1f", chosenFan.staticEfficiencyPercent); break;
    case kTotalEfficiencyCode: text = QString::asprintf("%.1f", chosenFan.totalEfficiencyPercentCopy); break;
    case kSystemEfficiencyCode:
        // The ecodesign figures are fractions, so 0.655 prints as "65.5". Supply and return each
        // have their own figure.
        text = QString::asprintf("%.1f", 100.0 * (m_bReturnFan ? Offer().Ecodesign().m_dFanEffReturn : Offer().Ecodesign().m_dFanEffSupply));
        break;
    // Fans side by side add up their K factors: three with K = 200 print 600. A single fan leaves
    // the cell empty, and kArrayLabelCode drops its label on the same condition.
    case kArrayKCode: text = m_nFanCount > 1 ? Whole(m_nFanCount * kFactor) : QString(); break;
    case kSizeCode:
        text = noDimensions ? QString()
                            : QStringLiteral("%1x%2x%3").arg(Whole(chosenFan.installationWidthMm),
                                                             Whole(chosenFan.installationHeightMm),
                                                             Whole(chosenFan.installationLengthMm));
        break;
    case kWeightCode: text = noDimensions ? QString() : QString::asprintf("%2.f", chosenFan.weightKg); break;
    case kFlowPerFanCode:
        // The lower limit of 1 keeps a fan count of zero from dividing by zero. 18000 m3/h over
        // two fans gives 9000 m3/h each, printed as 2.50 m3/s.
        text = QString::asprintf("%.2f", selection.airFlowM3h / std::max<int>(m_nFanCount, 1) / kSecondsPerHour);
        break;
    case kDesignationCode:
        // Ziehl-Abegg fans are named by their designation and show the model code as the article.
        // For other makers the model code is the name, and kArticleCode prints a blank, so the
        // code does not appear twice.
        text = WithFanCount(ziehlAbegg ? Trimmed(chosenFan.designation) : Trimmed(chosenFan.modelCode));
        break;
    case kArticleCode: text = ziehlAbegg ? Trimmed(chosenFan.modelCode) : kBlank; break;
    case kArrayLabelCode: text = m_nFanCount > 1 ? PrintText(kArrayLabelCode) : QString(); break;
    case kSizeLabelCode:
    case kWeightLabelCode: text = noDimensions ? QString() : PrintText(code); break;
    case kSizeUnitCode: text = noDimensions ? QString() : QStringLiteral("mm"); break;
    case kWeightUnitCode: text = noDimensions ? QString() : QStringLiteral("kg"); break;
    case kFanTypeCode:
        text = PrintText(comefriEcFan ? kComefriEcFanTypeText : IsEcDriven() ? kEcFanTypeText : kFanTypeText);
        break;
    default: return false;
    }
    return true;
}

// The motor and its supply; false for a code it does not know.
bool CVentMandata::MotorText(int code, QString& text) const
{
    const bool ziehlAbegg = selection.maker == kMakerZiehlAbegg;
    // Worked out from maker and technology, and separate from the ziehlAbeggEcFan member that
    // kPolesCode asks. It empties the frequency values, their labels and the "Hz" units together,
    // so that the whole row vanishes from the sheet.
    const bool ecDrivenZiehlAbegg = ziehlAbegg && IsEcDriven();
    const int efficiency = GetAccessoryValue(kEfficiencyKind);
    switch (code) {
    case kMotorTitleCode: text = PrintText(kMotorTitleText); break;
    case kAbsorbedPowerCode: text = comefriEcFan ? QStringLiteral("-") : FormatNumber(chosenFan.absorbedPowerKw, 2); break;
    case kMotorCode: {
        // A motor with a second power prints both, the second one first: 1.5 and 5.5 kW appear in
        // this order with a slash between them. Zero stands for no second power.
        const QString power = motor.secondPowerKw != 0.0
            ? FormatNumber(motor.secondPowerKw, 2) + u'/' + FormatNumber(motor.ratedPowerKw, 2)
            : FormatNumber(motor.ratedPowerKw, 2);
        text = comefriEcFan ? motor.designation : motor.designation + kBlank + power + QStringLiteral(" kW");
        if (!ziehlAbegg && !comefriEcFan) {
            const QString motorClass = efficiency == kEfficiencyIE2   ? QStringLiteral("IE2")
                                       : efficiency == kEfficiencyIE3 ? QStringLiteral("IE3")
                                       : efficiency == FanAccessory::EfficiencyIE1 ? QStringLiteral("IE1")
                                                                      : QString();
            // a designation that names its class already says it once
            if (!motorClass.isEmpty() && !motor.designation.contains(motorClass))
                text.prepend(motorClass + kBlank);
        }
        break;
    }
    case kPolesCode:
        text = ziehlAbeggEcFan || comefriEcFan ? QStringLiteral("n/a") : PoleText(kPoleNumbers, motor.poleType);
        break;
    case kFrequencyCode: text = ecDrivenZiehlAbegg ? QString() : Whole(operatingFrequencyHz); break;
    case kMaxFrequencyCode: text = ecDrivenZiehlAbegg ? QString() : Whole(maxFrequencyHz); break;
    case kMotorDiameterCode: {
        // A diameter of zero means that none is known. For Ziehl-Abegg it is printed just with the
        // basic and premium motors, and Comefri EC fans print "n/a" even if the field is filled.
        const bool shown = motor.column18 != 0.0
            && (!ziehlAbegg || selection.technology == kBasicMotor || selection.technology == kPremiumMotor) && !comefriEcFan;
        text = shown ? QStringLiteral("Ø %1").arg(Whole(motor.column18)) : QStringLiteral("n/a");
        break;
    }
    case kCurrentCode:
        // EC-driven Ziehl-Abegg motors show a range from currentA to column14 with one decimal.
        // The others show a single current with two decimals.
        text = ecDrivenZiehlAbegg
            ? QString::asprintf("%.1f - %.1f", RoundToDecimals(motor.currentA, 1), RoundToDecimals(motor.column14, 1))
            : QString::asprintf("%.2f", ziehlAbegg ? RoundToDecimals(motor.currentA, 2) : motor.currentA);
        break;
    case kInputPowerCode: text = FormatNumber(electricInputKw, 2); break;
    case kProtectionTitleCode:
        text = QStringLiteral("%1 %2").arg(PrintText(kProtectionTexts[0]), PrintText(kProtectionTexts[1]));
        break;
    case kMotorClassCode: text = MotorClassText(); break;
    case kProtectionCode: text = ziehlAbegg ? QString::fromStdString(chosenFan.typeText) : QStringLiteral("IP 55"); break;
    case kFrequencyLabelCode: text = ecDrivenZiehlAbegg ? QString() : PrintText(kFrequencyText); break;
    case kMaxFrequencyLabelCode: text = ecDrivenZiehlAbegg ? QString() : PrintText(kMaxFrequencyText); break;
    case kHertzCode:
    case kHertzSecondCode: text = ecDrivenZiehlAbegg ? QString() : QStringLiteral("Hz"); break;
    // The order of the tests matters, as Comefri EC fans and Ziehl-Abegg must be settled before
    // the pole type is asked. Types below 3 have one pole number and change voltage above 5.5 kW:
    // a 4-pole motor prints 230-400 V at 5.5 kW and 400-690 V at 7.5 kW. From type 3 on, the power
    // has no influence.
    case kSupplyCode:
        if (comefriEcFan)
            text = QStringLiteral("400/3/50");
        else if (ziehlAbegg)
            text = QStringLiteral("%1/%2/50").arg(Whole(chosenFan.voltage), Whole(chosenFan.phases));
        else if (motor.poleType < 3)
            text = motor.ratedPowerKw <= 5.5 ? QStringLiteral("230-400/3/50") : QStringLiteral("400-690/3/50");
        else
            text = QStringLiteral("400/3/50");
        break;
    case kEcCodeCode: text = comefriEcFan ? motor.railPriceCode : QString(); break;
    // Asks for the EC motor itself and not for IsEcDriven, so a permanent magnet motor gets the
    // general text here and under kDriveCode.
    case kMotorKindCode: text = PrintText(selection.technology == kEcMotor ? kEcMotorKindText : kMotorKindText); break;
    case kDriveCode: text = PrintText(selection.technology == kEcMotor ? kEcDriveText : kDriveText); break;
    case kDriveTextCode: text = PrintText(kDriveNameText); break;
    default: return false;
    }
    return true;
}

// The switch returns for EC and permanent magnet motors, so the maker tests below it see the
// remaining technologies. Ziehl-Abegg comes next, then the Comefri EC flag, then the general text
// with its efficiency class.
QString CVentMandata::MotorClassText() const
{
    const int efficiency = GetAccessoryValue(kEfficiencyKind);
    const QString designation = QString::fromStdString(chosenFan.designation);
    // Looks at the fifth character of the designation. The length is tested first because at()
    // must not be called past the end. The comparison is case-sensitive, unlike the one under
    // kEcOptionsCode.
    const bool ie5Variant = designation.size() > 4 && designation.at(4) == u'I';
    switch (selection.technology) {
    case kEcMotor: {
        // The lower bound is excluded and the upper one included: 0.78 kW still prints IE5, 0.79
        // to 2.8 kW print IE4, and more prints IE5 again. An "I" in the designation gives IE5 at
        // any power.
        const bool midPower = motor.ratedPowerKw > 0.78 && motor.ratedPowerKw <= 2.8;
        return PrintText(kEcMotorClassText) + (!ie5Variant && midPower ? QStringLiteral(" (η≥IE4)") : QStringLiteral(" (η≥IE5)"));
    }
    case kPermanentMagnetMotor: return PrintText(kPmMotorClassText);
    default: break;
    }
    if (selection.maker == kMakerZiehlAbegg) {
        const QString line = selection.technology == kBasicMotor     ? QStringLiteral("Motor Basic")
                             : selection.technology == kPremiumMotor ? QStringLiteral("Motor Premium")
                                                                     : QString();
        // Both parts must be known, the motor line and a class of IE2 or IE3. With one of them
        // missing, the cell stays blank instead of showing half a name.
        if (line.isEmpty() || (efficiency != kEfficiencyIE2 && efficiency != kEfficiencyIE3))
            return kBlank;
        return line + (efficiency == kEfficiencyIE2 ? QStringLiteral(" IE2") : QStringLiteral(" IE3"));
    }
    if (comefriEcFan)
        return PrintText(kComefriEcMotorClassText);
    QString text = PrintText(kOtherMotorClassText);
    if (selection.technology == kComefriFan && efficiency == kEfficiencyIE2)
        text += QStringLiteral(" IE2");
    else if (selection.technology == kComefriFan && efficiency == kEfficiencyIE3)
        text += QStringLiteral(" IE3");
    return text;
}

// The inverter, starters, guards and the other fitted options; false for a code it does not know.
bool CVentMandata::ControlText(int code, QString& text) const
{
    const bool ecDriven = IsEcDriven();
    switch (code) {
    case kInverterCode:
        // Without a fitted inverter the text is not touched and keeps the caller's blank. With
        // several fans the count stands directly before the price code, as in "3xCODE".
        if (GetAccessoryValue(FanAccessory::Inverter) != FanAccessory::InverterFitted)
            break;
        text = m_nFanCount > 1 ? QStringLiteral("%1 %2x%3").arg(PrintText(kInverterText)).arg(m_nFanCount).arg(motor.inverterPriceCode)
                               : PrintText(kInverterText) + kBlank + motor.inverterPriceCode;
        break;
    case kEcOptionsCode: {
        if (!ecDriven)
            break;
        // All three accessories must have the value listed in kEcOptionKinds; a single deviation
        // empties the text.
        const bool allFitted = std::all_of(std::begin(kEcOptionKinds), std::end(kEcOptionKinds),
                                           [this](const int(&option)[2]) { return GetAccessoryValue(option[0]) == option[1]; });
        text = allFitted ? PrintText(kEcOptionsText) : QString();
        const QString designation = QString::fromStdString(chosenFan.designation);
        // Takes the options text away again when the fifth character is an "I" in either case.
        // Units with model id 1 keep it.
        if (designation.size() > 4 && designation.at(4).toUpper() == u'I' && Offer().Unit().m_nIdModel != 1)
            text.clear();
        break;
    }
    case kEcTextCode: text = comefriEcFan ? PrintText(kEcText) : QString(); break;
    // This text starts at three fans, while the counts, prefixes and array labels elsewhere
    // already start at two.
    case kArrayTextCode: text = m_nFanCount >= 3 ? PrintText(kArrayText) : QString(); break;
    case kStarterCode: text = StarterText(); break;
    case kInletGuardCode: text = InletGuardText(); break;
    case kRainHoodCode: text = GetAccessoryValue(FanAccessory::RainHood) == FanAccessory::RainHoodFitted ? PrintText(kRainHoodText) : QString(); break;
    case kSwitchCode:
        if (GetAccessoryValue(FanAccessory::Switch) == FanAccessory::SwitchFitted)
            text = WithFanCount(PrintText(kSwitchText));
        break;
    case kControlTitleCode: text = PrintText(kControlTitleText); break;
    case kEcLabelCode:
        if (comefriEcFan)
            text = PrintText(kEcLabelText);
        break;
    case kComponentCode:
        text = GetAccessoryValue(FanAccessory::Supply) == FanAccessory::ComponentOnly ? QString() : PrintText(kComponentCode);
        break;
    default: return false;
    }
    return true;
}

// Ends with a space so that a text can follow directly. It is empty for a single fan, which lets
// callers put it in front without testing the count.
QString CVentMandata::FanCountPrefix() const
{
    return m_nFanCount > 1 ? QStringLiteral("%1 x ").arg(m_nFanCount) : QString();
}

// There are two kinds of starter. The one for EC-driven fans has a text by motor power, the one
// for basic, premium and Comefri fans a single text. An EC-driven fan without its starter fails
// both tests and gives an empty string.
QString CVentMandata::StarterText() const
{
    const bool ecStarter = IsEcDriven() && GetAccessoryValue(FanAccessory::EcStarter) == FanAccessory::EcStarterFitted;
    if (!ecStarter) {
        const bool starter = (selection.technology == kBasicMotor || selection.technology == kPremiumMotor
                              || selection.technology == kComefriFan)
            && GetAccessoryValue(FanAccessory::Starter) == FanAccessory::StarterFitted;
        return starter ? FanCountPrefix() + PrintText(kStarterText) : QString();
    }
    for (const Step& step : kStarterSteps) {
        if (motor.ratedPowerKw <= step.bound)
            return FanCountPrefix() + PrintText(step.text);
    }
    // Reached above 30 kW, where the table has no text: the count is printed with a blank after
    // it.
    return FanCountPrefix() + kBlank;
}

QString CVentMandata::InletGuardText() const
{
    if (GetAccessoryValue(FanAccessory::InletGuard) != FanAccessory::InletGuardFitted)
        return QString();
    if (selection.technology == kComefriFan)
        return FanCountPrefix() + PrintText(kComefriInletGuardText);
    for (const Step& step : kInletGuardSteps) {
        // A 600 mm impeller misses the 630 bound and stops at 560, text 15500; exactly 630 gives
        // 15510. Diameters below 220 fall through to the small guard after the loop.
        if (impellerDiameter >= step.bound)
            return FanCountPrefix() + PrintText(step.text);
    }
    return FanCountPrefix() + PrintText(kSmallInletGuardText);
}

// --- Price-detail dump ---------------------------------------------------------------------------

void CVentMandata::FillProductionGrid(CCoreGrid& grid)
{
    // The base must fill its rows first, because the row count read next decides where the sound
    // rows go.
    CBaseSectGrid::FillProductionGrid(grid);
    const int first = grid.GetRowCount() + 1;
    grid.InsertRows(first, kSoundRows);
    const auto bands = [](const double* values) {
        QString text;
        for (std::size_t band = 0; band < kBands; ++band)
            text += LocalDecimalMarks(QString::asprintf("%.1f  ", values[band]));
        return text;
    };
    // The unit's spectra lie one after another in one flat array, and each block starts at its
    // index times kSoundBlockSize. The pointers refer to live data and serve for this call.
    const double* unitSpectra = Offer().Figures().m_dSoundSpectrum.data();
    // The order must match kSoundRowTexts, as texts and spectra are paired by position. For the
    // unit, the supply has "before" ahead of "after", while the fan's own two rows start with
    // "after".
    const std::array<const double*, 6> spectra = {
        sound.afterFan.data(),
        sound.beforeFan.data(),
        unitSpectra + SectionUnit::SupplyBeforeFan * SectionUnit::kSoundBlockSize,
        unitSpectra + SectionUnit::SupplyAfterFan * SectionUnit::kSoundBlockSize,
        unitSpectra + SectionUnit::ReturnBeforeFan * SectionUnit::kSoundBlockSize,
        unitSpectra + SectionUnit::ReturnAfterFan * SectionUnit::kSoundBlockSize,
    };
    for (std::size_t i = 0; i < spectra.size(); ++i) {
        const int row = first + int(i);
        grid.SetValueRange(GridRange(row, kSoundLabelColumn), PrintText(kSoundRowTexts[i]));
        grid.SetValueRange(GridRange(row, kSoundValueColumn), bands(spectra[i]));
    }
}

// The fan's rows stand between the rows the grid had and the accessory rows.
void CVentMandata::FillDetailGrid(CCoreGrid& grid)
{
    // Read before the accessory rows are added, so that the later inserts land between the two
    // groups. In a grid of 10 rows the fan's rows start at 11 and push the accessories down. Read
    // after the call, the position would put them behind the accessories.
    int row = grid.GetRowCount();
    FillAccessoryGrid(grid);
    // Moves the shared row counter on and returns the new row, so the order of the calls is the
    // order in the grid. Callers keep the returned number to fill further columns.
    const auto insert = [&grid, &row](const QString& label) {
        grid.InsertRows(++row, 1);
        grid.SetValueRange(GridRange(row, kLabelColumn), label);
        return row;
    };
    const auto put = [&grid](int at, int column, const QString& text) { grid.SetValueRange(GridRange(at, column), text); };
    // Returns null for a price line that does not exist. The label rows are still inserted then,
    // and their price cells stay unfilled.
    const auto line = [this](qsizetype index) -> const priceInfo* {
        return index < m_price.lines.size() ? &m_price.lines[index] : nullptr;
    };

    if (m_nFanCount > 1) {
        const QString fans = IsEcDriven() ? PrintText(kFansTechnologyText) : PrintText(kFansText).toUpper();
        insert(QStringLiteral("%1: N°%2").arg(fans).arg(m_nFanCount));
    }

    const int motorRow = insert(MotorDetailText());
    if (const priceInfo* first = line(0)) {
        const int column = motor.discountColumn;
        // Columns 1 to 3 carry a discount and other values mean none. It is a fraction: 0.30
        // prints as 30 %, and a price of 700 leads to a list price of 700 / 0.70 = 1000.
        const double discount = column >= 1 && column <= 3 ? g_Discounts[std::size_t(column)] : 0.0;
        put(motorRow, kPriceColumn, EuroPriceText(first->price));
        put(motorRow, kPriceLabelColumn, PrintText(kPriceText));
        // a discount of 100 % or more has no list price
        if (discount < 1.0)
            put(motorRow, kListPriceColumn, EuroPriceText(ScaleCurrency(1.0 / (1.0 - discount), first->price)));
        put(motorRow, kDiscountLabelColumn, PrintText(kDiscountText));
        put(motorRow, kDiscountColumn, LocalDecimalMarks(QString::asprintf("%.2f%%", discount * 100.0)));
        put(motorRow, kMotorDescriptionColumn, first->description);
    }

    // The price lines come in a fixed order: motor, inverter if fitted, fan. A fitted inverter
    // therefore moves the fan from index 1 to 2, even when its own line is absent.
    qsizetype fanLine = 1;
    if (GetAccessoryValue(FanAccessory::Inverter) == FanAccessory::InverterFitted) {
        const int inverterRow = insert(PrintTextWith(kWithInverterText, {QString::number(m_nFanCount)}));
        if (const priceInfo* inverter = line(1))
            put(inverterRow, kPriceColumn, EuroPriceText(inverter->price));
        fanLine = 2;
    }

    if (GetAccessoryValue(kOutletKind) != kOutletOnFan) {
        const infoSerranda& opening = m_casing.dampers[0];
        const int openingRow = insert(PrintText(kOpeningText) + kBlank + opening.text);
        // an opening without sizes has no velocity
        const bool sized = opening.sizeA > 0.0 && opening.sizeB > 0.0;
        // The sizes are in millimetres and are turned into metres before the area is formed. 18000
        // m3/h through 1000 x 500 mm is 18000 / 0.5 / 3600 = 10 m/s. This row shows velocity and
        // count in the column that holds the price elsewhere.
        const double velocity = sized ? selection.airFlowM3h / (opening.sizeA / 1000.0 * opening.sizeB / 1000.0) / kSecondsPerHour : 0.0;
        put(openingRow, kPriceColumn,
            sized ? detail_rows::DamperVelocity(opening.count, RoundToDecimals(velocity, 2)) : QString::asprintf(" N°%d", opening.count));
    }

    const int fanRow = insert(SecondDesignation() + kBlank + QString::fromStdString(chosenFan.typeText));
    if (const priceInfo* fan = line(fanLine)) {
        put(fanRow, kPriceColumn, EuroPriceText(fan->price));
        put(fanRow, kFanDescriptionColumn, fan->description);
    }
    // Stands outside the price test, so the model code is shown even for a fan without a price
    // line.
    put(fanRow, kModelColumn, QString::fromStdString(chosenFan.modelCode));
}

// The order of the assignments is the order of precedence, with the last match winning. IE1 is the
// starting point, the plain motor text replaces it, IE2 or IE3 replaces either, and a Ziehl-Abegg
// motor ends with its designation and without poles.
QString CVentMandata::MotorDetailText() const
{
    const QString number = PoleText(kPoleNumbers, motor.poleType);
    const QString poles = number.isEmpty() ? QString() : PrintTextWith(kPolesText, {number});
    const int efficiency = GetAccessoryValue(kEfficiencyKind);
    const QString power = LocalDecimalMarks(QString::asprintf("%.2f", motor.ratedPowerKw));
    const auto motorText = [&power](const QString& what) { return PrintTextWith(kMotorDetailText, {what, power}); };
    QString text = motorText(QStringLiteral("IE1")) + kBlank + poles;
    if (GetAccessoryValue(FanAccessory::MotorFitted) == FanAccessory::MotorFittedChosen)
        text = PrintText(kPlainMotorText);
    if (efficiency == kEfficiencyIE2)
        text = motorText(QStringLiteral("IE2")) + kBlank + poles;
    else if (efficiency == kEfficiencyIE3)
        text = motorText(QStringLiteral("IE3")) + kBlank + poles;
    if (selection.maker == kMakerZiehlAbegg)
        text = motorText(motor.designation);
    return text;
}

// --- Word paragraph --------------------------------------------------------------------------------

bool CVentMandata::AddWordSpecification(platform::word::WordDocument* document)
{
    // Declared at this level because WordDocumentFor may place a document in it. It has to live
    // until the base call at the end has finished with the pointer.
    std::unique_ptr<platform::word::WordDocument> opened;
    document = WordDocumentFor(document, opened);
    if (!document)
        return false;
    SectionUnit& offer = *m_pUnit;
    offer.ReplaceWordPlaceholder(*document, 85, PrintText(m_bReturnFan ? kReturnFanWordText : kSupplyFanWordText));
    offer.ReplaceWordPlaceholder(*document, 87, QString());
    offer.ReplaceWordPlaceholder(*document, 90, QString());
    // Type 3 gives 103940 + 30 = 103970. Type 6 would reach 104000, which belongs to another text,
    // and is therefore sent to its own number. The sum is meant for pole types 0 to 7.
    const int poleText = motor.poleType == kEightPoleType ? kEightPoleWordText : kPoleWordTexts + 10 * motor.poleType;
    offer.ReplaceWordPlaceholder(*document, 89, PrintText(poleText));
    offer.ReplaceWordPlaceholder(*document, 317, selection.airFlowM3h, 0);
    // Any extra pressure other than zero is shown here, whereas the data sheet asks for at least
    // 1. The other branch passes the number itself and leaves its formatting to
    // ReplaceWordPlaceholder.
    if (extrapress != 0)
        offer.ReplaceWordPlaceholder(
            *document, 318,
            QStringLiteral("%1 + %2").arg(ShownNumberText(staticautile, 0), ShownNumberText(double(extrapress), 0)));
    else
        offer.ReplaceWordPlaceholder(*document, 318, staticautile, 0);
    offer.ReplaceWordPlaceholder(*document, 319, motor.ratedPowerKw, 2);
    // Passes on the document found above, not the one the caller gave, which may have been null.
    // The base's result becomes the result of the whole paragraph.
    return CBaseSectGrid::AddWordSpecification(document);
}
