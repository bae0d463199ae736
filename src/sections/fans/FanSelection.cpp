/*
 * Finds the motor that belongs to the chosen fan and brings it to the controls. SelectMotor clears
 * the old motor and then goes one of two ways: a fan with a built-in motor has its data copied
 * from the candidate record, any other fan gets a catalogue motor through one or more passes over
 * the motors of an efficiency class. The passes hand their find over in m_state.motors and
 * m_state.poleType, from which OnMotorTypeChanged fills m_fan.motor and the frequencies.
 * Efficiency class and catalogue maker are held separately and have to be changed together.
 */
#include "sections/fans/FanSelection.h"

#include "platform/settings/Profile.h"
#include "platform/values/LocaleNumbers.h"
#include "platform/values/NumberHelpers.h"
#include "sections/base/SectionChangedNotifier.h"
#include "sections/fans/CVentMandata.h"
#include "sections/fans/FanAccessoryCodes.h"
#include "sections/fans/FanAccessoryRules.h"

#include <QList>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Maker numbers under which the motor catalogue is read, one for each efficiency class;
// MotorMakerOf translates the accessory item into them.
constexpr int kIE1Maker = 1;
constexpr int kIE2Maker = 4;
constexpr int kIE3Maker = 5;
// pole types of the pole-type list
constexpr int kTwoPoles = 0;
constexpr int kFourPoles = 1;
constexpr int kSixPoles = 2;
constexpr int kEightPoles = 6;
// SelectPoleType accepts only these; any other pole type turns into kNoPoleType.
constexpr int kOfferedPoleTypes[] = {kTwoPoles, kFourPoles, kSixPoles, kEightPoles};
// a motor's share of its rated power that it gives steadily on an inverter
constexpr double kInverterPowerShare = 0.95;
// The rated speeds of the motors are taken to hold at this frequency, so speed ratios are scaled
// by it.
constexpr double kRatedFrequencyHz = 50.0;
// below this speed a fan's motor may run slow on the user's word ("Freq" 1)
constexpr int kSlowFanRpm = 750;

// the character after the first "-" of a type designation, or its first one without a "-"
QChar PoleDigit(const QString& designation)
{
    // Without a "-" indexOf gives -1, and adding 1 leads to the first character. "AB-4C" gives 4
    // and "6D" gives 6. An empty text, or one that ends with its first "-", gives a null
    // character, which PoleTypeOfDigit treats as four poles.
    const QString digit = designation.mid(designation.indexOf(u'-') + 1, 1);
    return digit.isEmpty() ? QChar() : digit.front();
}

// the text between the first start and the first end marker, empty when either is missing
QString Between(const QString& text, const QString& start, const QString& end)
{
    // Both markers are searched from the beginning of the text, so an end marker that stands
    // before the start yields an empty result. Only one character is skipped after the start,
    // which therefore has to be a single character.
    const qsizetype from = text.indexOf(start);
    const qsizetype to = text.indexOf(end);
    if (from < 0 || to < 0 || to < from + 1)
        return QString();
    return text.mid(from + 1, to - from - 1);
}

} // namespace

// Reads the motor out of the model code. A code like "EC-M3L101-2.5" gives the designation "M3",
// the power 2.5 from behind the last "-", and the rail code "L101-2.5" from the last "L" onwards.
// Without an "L" the rail code keeps its default.
ComefriEcMotor ComefriEcMotor::Of(const QString& modelCode)
{
    ComefriEcMotor motor;
    motor.designation = Between(modelCode, QStringLiteral("-"), QStringLiteral("L101"));
    motor.ratedPowerKw = StringToDouble(modelCode.mid(modelCode.lastIndexOf(u'-') + 1));
    const qsizetype rail = modelCode.lastIndexOf(u'L');
    if (rail >= 0)
        motor.railPriceCode = modelCode.mid(rail);
    return motor;
}

// An empty fanSelect falls back to the real library call; a caller may hand in an entry of its own
// to answer the requests instead.
FanSelection::FanSelection(CVentMandata& fan, FanSelectionHost& host, FanSelectLibrary::Entry fanSelect)
    : m_fan(fan)
    , m_host(host)
    , m_fanSelect(fanSelect ? std::move(fanSelect) : FanSelectLibrary::Entry(&FanSelectLibrary::Call))
{
    // These are copies taken at construction: a later change in the fan does not reach m_state by
    // itself.
    m_state.technology = fan.selection.technology;
    m_state.fanCount = fan.m_nFanCount;
    m_state.poleType = fan.motor.poleType;
}

// Drops the fans, the motors and the catalogue rows together, so that no motor of an earlier
// search stays beside new fans.
void FanSelection::ClearCandidateLists()
{
    m_state.candidates.clear();
    m_state.motors.clear();
    m_catalogue.Clear();
}

// Each item other than IE2 and IE3 leads to the IE1 motors.
int FanSelection::MotorMakerOf(int efficiencyItem)
{
    if (efficiencyItem == CVentMandata::kEfficiencyIE2)
        return kIE2Maker;
    if (efficiencyItem == CVentMandata::kEfficiencyIE3)
        return kIE3Maker;
    return kIE1Maker;
}

int FanSelection::PoleTypeOfDigit(QChar digit)
{
    if (digit == u'2')
        return kTwoPoles;
    if (digit == u'6')
        return kSixPoles;
    if (digit == u'8')
        return kEightPoles;
    // Digit 4 has no test of its own; it shares this result with unknown and null characters.
    return kFourPoles;
}

// Example: a 4 kW motor rated at 1450 rpm, with a fan at 1740 rpm that absorbs 1.9 kW, runs at
// 1740 / 1450 x 50 = 60 Hz. The power ratio is 4 x 0.95 / 1.9 = 2, its cube root 1.26, and the
// maximum 75.6, rounded to 76 Hz.
MotorFrequencies FanSelection::FrequenciesOf(const infoMotore& motor, double fanSpeedRpm, double absorbedPowerKw)
{
    MotorFrequencies frequencies;
    // An empty designation stands for "no motor"; leaving here avoids dividing by the rated speed
    // of a blank record.
    if (motor.designation.isEmpty())
        return frequencies;
    // f = n / n_N x 50 Hz; the power a motor gives grows with its frequency, P ~ f^3 for the fan
    frequencies.operatingHz = RoundToDecimals(fanSpeedRpm / motor.ratedSpeedRpm * kRatedFrequencyHz, 0);
    frequencies.maximumHz = RoundToDecimals(
        frequencies.operatingHz
            * std::pow(motor.ratedPowerKw * kInverterPowerShare / absorbedPowerKw, 0.3333333),
        0);
    return frequencies;
}

// Decides which way SelectMotor goes. For Comefri the letters "EC" anywhere in the model code are
// enough, in capitals only.
bool FanSelection::HasIntegratedMotor() const
{
    return m_fan.selection.maker == CVentMandata::kMakerZiehlAbegg
           || (m_fan.selection.maker == CVentMandata::kMakerComefri
               && QString::fromStdString(m_fan.chosenFan.modelCode).contains(QStringLiteral("EC")));
}

void FanSelection::SelectMotor()
{
    if (!m_fan.m_state.loaded)
        return;
    // the fan's motor follows from its duty alone: nothing of the motor held before stays
    infoMotore none;
    // The pole type is the one value carried over into the blank motor.
    none.poleType = m_fan.motor.poleType;
    m_fan.motor = none;
    // Class and maker are noted before the small-motor rule below can change them, because a retry
    // in SelectSeparateMotor returns to this first choice.
    const int firstOption = m_fan.GetAccessoryValue(CVentMandata::kEfficiencyKind);
    const int firstMaker = MotorMakerOf(firstOption);
    int maker = firstMaker;
    // The margin is a percentage on top of the absorbed power: 2 kW with 15 percent needs a motor
    // of at least 2.3 kW.
    const double requiredKw =
        (m_fan.selection.motorMarginPercent / 100.0 + 1.0) * m_fan.chosenFan.absorbedPowerKw;
    // small AC motors come in the basic class only
    constexpr double kLargestBasicOnlyKw = 0.55;
    if (requiredKw <= kLargestBasicOnlyKw && m_state.technology == CVentMandata::kComefriFan) {
        SetEfficiency(FanAccessory::EfficiencyIE1);
        maker = kIE1Maker;
    }
    if (HasIntegratedMotor()) {
        SelectIntegratedMotor(maker);
        return;
    }
    SelectSeparateMotor(requiredKw, maker, firstMaker, firstOption);
}

void FanSelection::SelectIntegratedMotor(int maker)
{
    // the fan brings its motor: a reason the estimate of another row left for a separate motor
    // is not this fan's
    m_fan.SetCalcError(0);
    m_host.UpdateTitleLabel(0, false);
    const fanlib::FanCandidate& fan = m_fan.chosenFan;
    const QString typeDesignation = QString::fromStdString(fan.designation);
    const int technology = m_state.technology;
    infoMotore& motor = m_fan.motor;
    // Marks a motor without a catalogue row. It must differ from kNoMotor, or MotorText would
    // return an empty text for this fan.
    motor.rowNumber = infoMotore::kIntegratedMotor;
    motor.polesText = QStringLiteral("n/a");
    motor.discountColumn = 0;
    motor.ratedSpeedRpm = TruncateToInt32(fan.motorRatedSpeedRpm);
    motor.presetValue = TruncateToInt32(fan.maxSpeedRpmReal);
    motor.weightKg = 0.0;
    motor.shortValue = 0;
    motor.reserved = 0;
    motor.priceCode = QStringLiteral("-1");
    motor.column12 = 0;
    motor.currentA = fan.motorCurrentA;
    motor.column15 = QStringLiteral("-1");
    motor.column16 = 0;
    motor.column17 = 0.0;
    motor.column18 = 0.0;
    motor.railBaseWidthMm = 0;
    motor.railBaseHeightMm = 0;
    motor.reservedInt = 0;
    motor.railWeightKg = 0.0;
    motor.column20.clear();
    motor.inverterPriceCode = QStringLiteral("-1");
    motor.column22 = QStringLiteral("-1");
    motor.efficiencyPercent = fan.motorEfficiencyPercent;
    motor.secondFactorPercent = 0.0;
    motor.shortText.clear();
    if (m_fan.selection.maker == CVentMandata::kMakerZiehlAbegg) {
        // Takes the one character after the first "."; without a "." it is the first character of
        // the type.
        motor.designation = typeDesignation.mid(typeDesignation.indexOf(u'.') + 1, 1);
        motor.ratedPowerKw = fan.motorInputKw;
        const bool ec = technology == CVentMandata::kEcMotor || technology == CVentMandata::kPermanentMagnetMotor;
        // The pole digit is read for AC types only; EC and permanent magnet motors are entered as
        // two-pole.
        motor.poleType = ec ? kTwoPoles : PoleTypeOfDigit(PoleDigit(typeDesignation));
        motor.column14 = fan.minCurrentA;
        motor.railPriceCode = QStringLiteral("-1");
        if (technology == CVentMandata::kBasicMotor || technology == CVentMandata::kPremiumMotor) {
            // the inverter of an AC plug fan is the one of the catalogue motor of its size
            const QChar poles = PoleDigit(typeDesignation);
            // Eight-pole motors are looked up among the IE1 motors whatever class is chosen. The
            // rated power set above is the lower limit of the search, so it has to be assigned
            // before this call. Other technologies keep the "-1" entered earlier as inverter price
            // code.
            const CMotoriAccessor::InverterData inverter =
                CMotoriAccessor::MotorAtLeast(poles == u'8' ? kIE1Maker : maker, QString(poles), motor.ratedPowerKw);
            motor.inverterPriceCode = inverter.inverterPriceCode;
            motor.column22 = inverter.column22;
            motor.column18 = inverter.column18;
        }
    } else {
        const ComefriEcMotor ec = ComefriEcMotor::Of(QString::fromStdString(fan.modelCode));
        motor.designation = ec.designation;
        motor.ratedPowerKw = ec.ratedPowerKw;
        motor.railPriceCode = ec.railPriceCode;
        motor.poleType = kTwoPoles;
        motor.column14 = fan.motorEfficiencyPercent;
    }
    ShowMotorText();
}

// Runs passes until one finds a motor or no rule allows another try. With "Freq" 0 a motor that
// would turn too slowly sends the search down one class, for a Comefri fan from IE3 over IE2 to
// IE1. With "Freq" 1 there is at most one second pass, which goes back to the class first chosen
// and accepts a slow motor.
void FanSelection::SelectSeparateMotor(double requiredKw, int maker, int firstMaker, int firstOption)
{
    const int lowFrequencyRule = platform::profile().readInt(QStringLiteral("Options"), QStringLiteral("Freq"), 0);
    QString rememberedPoles;
    bool retry = false;
    PassFlags flags;
    // a pass of a maker, class and retry already run would find what it found then
    struct Pass
    {
        int maker;
        int option;
        bool retry;
        bool operator==(const Pass&) const = default;
    };
    QList<Pass> passes;
    for (;;) {
        const Pass pass{maker, m_fan.GetAccessoryValue(CVentMandata::kEfficiencyKind), retry};
        // Ends the search when nothing would change any more. Outside the Comefri technology the
        // class stays at IE2 while the maker drops to IE1; a second failure there asks for the
        // very same pass, which would otherwise repeat for ever.
        if (passes.contains(pass))
            break;
        passes.append(pass);
        flags = RunPass(maker, requiredKw, retry, rememberedPoles);
        const int option = m_fan.GetAccessoryValue(CVentMandata::kEfficiencyKind);
        const bool noMotor = m_state.motors.isEmpty();
        if (noMotor && flags.lowFrequency && lowFrequencyRule == 0
            && (option == CVentMandata::kEfficiencyIE2 || option == CVentMandata::kEfficiencyIE3)) {
            // a lower class brings other motors that may run faster
            if (option == CVentMandata::kEfficiencyIE2) {
                SetEfficiency(m_state.technology == CVentMandata::kComefriFan ? int(FanAccessory::EfficiencyIE1)
                                                                              : CVentMandata::kEfficiencyIE2);
                maker = kIE1Maker;
            }
            if (m_fan.GetAccessoryValue(CVentMandata::kEfficiencyKind) == CVentMandata::kEfficiencyIE3) {
                SetEfficiency(CVentMandata::kEfficiencyIE2);
                maker = kIE2Maker;
            }
            continue;
        }
        // The second condition also applies when a motor was found: a fan below 750 rpm that was
        // moved to another maker, as by the small-motor rule, tries its first class again. After
        // the retry maker equals firstMaker, so neither condition can hold twice.
        const bool retryFirstClass =
            lowFrequencyRule == 1 && flags.lowFrequency
            && ((noMotor && !retry) || (m_fan.chosenFan.speedRpm < kSlowFanRpm && maker != firstMaker));
        if (!retryFirstClass)
            break;
        // the user accepts a slow motor of the class first chosen
        retry = true;
        SetEfficiency(firstOption);
        maker = firstMaker;
    }
    ReportMissingMotor(flags, retry);
    OnMotorTypeChanged();
}

// Goes through the rows of one maker and accepts the first that is strong enough, not too big and
// fast enough, so the order of the catalogue decides between several that fit. It leaves at most
// one motor in m_state.motors. rememberedPoles lives in the caller and carries a pole text from
// the normal pass into the retry.
FanSelection::PassFlags FanSelection::RunPass(int maker, double requiredKw, bool retry, QString& rememberedPoles)
{
    const QList<infoMotore>& rows = m_catalogue.MakerMotors(maker);
    const double largestKw = m_fan.chosenFan.maxMotorKw;
    const double fanSpeedRpm = m_fan.chosenFan.speedRpm;
    m_state.motors.clear();
    PassFlags flags;
    // The first row speaks for the whole list: a "/" in its pole text, as in "4/6", means motors
    // with two speeds, which are then judged by their second power alone.
    const bool singleSpeed = rows.isEmpty() || !rows.first().polesText.contains(u'/');
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const infoMotore& row = rows[i];
        if (!((row.ratedPowerKw >= requiredKw && singleSpeed) || row.secondPowerKw >= requiredKw))
            continue;
        // One row with enough power is enough to clear this reason, even if the row is turned down
        // further below; the two flags after it then say why.
        flags.noneStrongEnough = false;
        if ((row.ratedPowerKw > largestKw && singleSpeed) || row.secondPowerKw > largestKw) {
            flags.tooBig = true;
            continue;
        }
        // The frequency the motor would need for the fan's speed: 600 rpm on a motor rated at 1450
        // rpm asks for about 20.7 Hz.
        const double frequencyHz = fanSpeedRpm / row.ratedSpeedRpm * kRatedFrequencyHz;
        if (frequencyHz < kMinimumFrequencyHz) {
            flags.lowFrequency = true;
            // Only the retry may take a row below the minimum frequency, and only one with the
            // poles noted in the pass before.
            if (retry && row.polesText == rememberedPoles) {
                AcceptMotor(row);
                break;
            }
            // Notes the poles of the following row; each further slow row overwrites the note, and
            // the last row of the list has no follower to note.
            if (!retry && i + 1 < rows.size())
                rememberedPoles = rows[i + 1].polesText;
            continue;
        }
        AcceptMotor(row);
        break;
    }
    return flags;
}

// Sets the pole type in the fan and in the selection state along with the list, because
// OnMotorTypeChanged finds the motor by comparing its pole type with m_state.poleType.
void FanSelection::AcceptMotor(const infoMotore& motor)
{
    m_fan.motor.poleType = motor.poleType;
    SelectPoleType(motor.poleType);
    m_state.motors.append(motor);
}

// Clears the former reason first, so that a successful search also removes an old message from the
// title.
void FanSelection::ReportMissingMotor(const PassFlags& flags, bool retry)
{
    m_fan.SetCalcError(0);
    m_host.UpdateTitleLabel(0, false);
    if (m_state.motors.isEmpty()) {
        // the last reason found stays
        if (flags.noneStrongEnough)
            m_fan.SetCalcError(kNoMotorStrongEnoughText);
        if (flags.tooBig)
            m_fan.SetCalcError(kMotorsTooBigText);
        // Tested last, so a motor that would run too slowly outweighs one that is too big when a
        // pass has met both.
        if (flags.lowFrequency)
            m_fan.SetCalcError(kLowFrequencyText);
        m_host.UpdateTitleLabel(0, false);
        NotifySectionChanged();
    }
    // A retry keeps the low-frequency message even when it found a motor, since that motor may run
    // below the minimum frequency.
    if (retry) {
        m_fan.SetCalcError(kLowFrequencyText);
        m_host.UpdateTitleLabel(0, false);
        NotifySectionChanged();
    }
}

// Takes over the motor of the current pole type from m_state.motors, then derives the frequencies
// from it. The motor has to be in place before FrequenciesOf is called, and the frequencies before
// the controls are refreshed.
void FanSelection::OnMotorTypeChanged()
{
    m_host.SetControlText(kMotorTextControl, QString());
    // Set before the search, so that a pole type without a match leaves the fan marked as having
    // no motor.
    m_fan.motor.rowNumber = infoMotore::kNoMotor;
    for (const infoMotore& motor : std::as_const(m_state.motors)) {
        if (motor.poleType == m_state.poleType) {
            m_fan.motor = motor;
            ShowMotorText();
            break;
        }
    }
    const MotorFrequencies frequencies =
        FrequenciesOf(m_fan.motor, m_fan.chosenFan.speedRpm, m_fan.chosenFan.absorbedPowerKw);
    m_fan.operatingFrequencyHz = frequencies.operatingHz;
    m_fan.maxFrequencyHz = frequencies.maximumHz;
    m_host.SectionToControls();
    NotifySectionChanged();
}

// Changes the accessory row only. The callers set their maker variable themselves, and
// SelectSeparateMotor reads the class back from the fan afterwards, so the new value must be
// visible there at once.
void FanSelection::SetEfficiency(int item)
{
    m_host.AccessoryRows().Set(CVentMandata::kEfficiencyKind, item);
}

void FanSelection::SelectPoleType(int poleType)
{
    const bool offered = std::find(std::begin(kOfferedPoleTypes), std::end(kOfferedPoleTypes), poleType)
                         != std::end(kOfferedPoleTypes);
    m_state.poleType = offered ? poleType : kNoPoleType;
}

void FanSelection::ShowMotorText()
{
    m_host.SetControlText(kMotorTextControl, MotorText());
}

void FanSelection::ShowChoiceTexts()
{
    // With no row selected the texts on the controls are left as they are, not emptied.
    if (m_fan.selection.selectedRow == -1)
        return;
    ShowMotorText();
    m_host.SetControlText(kArrayInputTextControl, ArrayInputText());
}

QString FanSelection::MotorText() const
{
    const infoMotore& motor = m_fan.motor;
    // Only the row number tells whether there is a motor. For a plug fan the power comes from the
    // record if it is above 0; the negative mark of a refused select fails that test, and the
    // motor's own rated power is shown instead.
    if (motor.rowNumber == infoMotore::kNoMotor)
        return QString();
    // a plug fan's motor by its rated output, not by the input it draws at full load
    const double outputKw = m_fan.selection.maker == CVentMandata::kMakerZiehlAbegg && m_fan.chosenFan.maxMotorKw > 0.0f
                                ? double(m_fan.chosenFan.maxMotorKw)
                                : motor.ratedPowerKw;
    QString text = QStringLiteral("%1 %2kW").arg(motor.designation, ShortNumberText(outputKw, 2));
    if (m_state.technology != CVentMandata::kComefriFan)
        text += QStringLiteral(" - ") + QString::fromStdString(m_fan.chosenFan.displayName);
    return text;
}
