#include "sections/fans/FanSelection.h"

#include "app/CLanguage.h"
#include "app/CPrezzi.h"
#include "app/CZEFApp.h"
#include "offer/OfferSession.h"
#include "platform/db/ResultCodes.h"
#include "platform/values/LocaleNumbers.h"
#include "platform/values/NumberHelpers.h"
#include "sections/base/SectionUnit.h"
#include "sections/fans/CVentMandata.h"
#include "sections/fans/FanAccessoryCodes.h"
#include "sections/fans/FanAccessoryRules.h"
#include "sections/fans/ZiehlDimensionTable.h"

#include <QLocale>

#include <stdexcept>
#include <string>

namespace {

using Column = FanCandidateRows::Column;

// the first catalogue query answers on the machine catalogue
constexpr int kCatalogueSession = 2;
// at and above this speed a fan's motor takes the better efficiency class
constexpr int kFastFanRpm = 750;

bool Contains(const std::string& text, const char* part)
{
    return text.find(part) != std::string::npos;
}

// a class marker counts only after the start of the designation
bool ContainsAfterStart(const std::string& text, const char* part)
{
    const std::size_t at = text.find(part);
    return at != std::string::npos && at > 0;
}

} // namespace

int FanSelection::OnFanRowChosen(int candidateIndex, int row)
{
    if (candidateIndex < 0 || std::size_t(candidateIndex) >= m_state.candidates.size()) {
        throw std::out_of_range("the chosen fan row names candidate " + std::to_string(candidateIndex) + " of "
                                + std::to_string(m_state.candidates.size()));
    }
    FanCandidateRows& rows = m_state.rows;
    m_fan.chosenFan = m_state.candidates[std::size_t(candidateIndex)];
    const fanlib::FanCandidate& fan = m_fan.chosenFan;
    m_fan.impellerDiameter = qint16(fan.diameterMm);

    const int sortKey = StringToLong(rows.Text(row, Column::SortKey));
    constexpr int kEcSortOffset = 100;
    m_fan.selection.maker = sortKey > kEcSortOffset ? sortKey - kEcSortOffset : sortKey;
    const bool ziehlAbegg = m_fan.selection.maker == CVentMandata::kMakerZiehlAbegg;
    const int technology = m_fan.selection.technology;
    const bool ecTechnology =
        technology == CVentMandata::kEcMotor || technology == CVentMandata::kPermanentMagnetMotor;
    m_fan.comefriEcFan = m_fan.selection.maker == CVentMandata::kMakerComefri
                         && (Contains(fan.designation, "ECPA") || Contains(fan.designation, "ECPL"));
    m_fan.ziehlAbeggEcFan = ecTechnology && ziehlAbegg;
    ShowFrequencyControls();
    ShowFanKind();
    rows.Tick(row);

    TakeDimensions(row);
    if (ziehlAbegg) {
        m_fan.articleText = QString::fromStdString(fan.designation);
        if (const ZiehlDimensions* sizes = FindZiehlDimensions(m_fan.impellerDiameter)) {
            m_fan.dimensions.outletLength = sizes->outletMm;
            m_fan.dimensions.outletHeight = sizes->outletMm;
            m_fan.chosenFan.dimensionColumn5 = sizes->column5;
        }
    }
    m_fan.fanWeightKg = LookUpWeight(row);
    m_fan.kFactor = LookUpKFactor();

    m_fan.fanPrice = Currency::fromDouble(StringToDouble(rows.Text(row, Column::Price)));
    m_fan.selection.selectedRow = row;
    ResetOfferPrice();
    LookUpPrice(row);

    StartFromAskedEfficiency();
    MatchEfficiencyToSpeed();
    SelectMotor();
    TakeInputPower();
    m_host.SetControlText(kSupplyTextControl, SupplyText());
    const MotorFrequencies frequencies = FrequenciesOf(m_fan.motor, fan.speedRpm, fan.absorbedPowerKw);
    m_fan.operatingFrequencyHz = frequencies.operatingHz;
    m_fan.maxFrequencyHz = frequencies.maximumHz;

    m_fan.selection.selectedRow = row;
    ResetOfferPrice();
    const bool offerLoading = m_fan.m_pUnit && m_fan.m_pUnit->Session().m_bLoading;
    FanAccessoryRules rules(m_host.AccessoryRows(), FanRuleInputs::Of(m_fan, offerLoading));
    m_state.rememberedI = rules.ApplyAccessoryRules(false, m_state.rememberedI);
    m_host.SetControlText(kArrayInputTextControl, ArrayInputText());
    m_host.SectionToControls();
    return 1;
}

QString FanSelection::SupplyText() const
{
    const fanlib::FanCandidate& fan = m_fan.chosenFan;
    return m_fan.selection.maker == CVentMandata::kMakerZiehlAbegg
               ? QString::asprintf("%.0f/%.0f/50", fan.voltage, fan.phases)
               : QString();
}

// An EC motor runs on its own inverter: it has no frequencies to show.
void FanSelection::ShowFrequencyControls()
{
    const int technology = m_fan.selection.technology;
    const bool ecTechnology =
        technology == CVentMandata::kEcMotor || technology == CVentMandata::kPermanentMagnetMotor;
    for (int control : kFrequencyControls)
        m_host.ShowControl(control, !ecTechnology);
}

// A fan with an EC motor runs on its own inverter: no pole type, the inverter row fixed.
void FanSelection::ShowFanKind()
{
    FanAccessoryRows& accessories = m_host.AccessoryRows();
    if (!m_fan.comefriEcFan && !m_fan.ziehlAbeggEcFan) {
        accessories.Disable(FanAccessory::EfficiencyClass);
        accessories.Disable(FanAccessory::Inverter);
        m_host.ShowControl(kPoleTypeControl, true);
        return;
    }
    accessories.Set(FanAccessory::Inverter, FanAccessory::WithoutInverter);
    accessories.Enable(FanAccessory::Inverter);
    accessories.Enable(FanAccessory::EfficiencyClass);
    m_host.ShowControl(kPoleTypeControl, false);
}

// The sizes the search wrote into the row, an empty cell as 0; the powers of the candidate.
void FanSelection::TakeDimensions(int row)
{
    const FanCandidateRows& rows = m_state.rows;
    const fanlib::FanCandidate& fan = m_fan.chosenFan;
    const auto whole = [&rows, row](int column) { return StringToLong(rows.Text(row, column)); };
    const auto truncated = [&rows, row](int column) { return TruncateToInt32(StringToDouble(rows.Text(row, column))); };
    CVentMandata::Dimensions& sizes = m_fan.dimensions;
    sizes.outletLength = whole(Column::OutletLength);
    sizes.lalto = whole(Column::Lalto);
    sizes.fanHeight = whole(Column::FanHeight);
    sizes.c1 = whole(Column::C1);
    sizes.outletHeight = whole(Column::OutletHeight);
    sizes.column21 = m_fan.selection.maker == CVentMandata::kMakerZiehlAbegg
                         ? TruncateToInt32(fan.installationWidthMm)
                         : whole(Column::Dimension21);
    sizes.column20 = StringToDouble(rows.Text(row, Column::Dimension20));
    sizes.c2 = truncated(Column::C2);
    sizes.column26 = truncated(Column::Dimension26);
    sizes.column29 = truncated(Column::Dimension29);
    sizes.column25 = whole(Column::Dimension25);
    m_fan.electricInputKw = fan.fanInputKw;
    m_fan.m_dFanInputPower = fan.fanInputKw;
    m_fan.m_dDynamicPressure = fan.dynamicPressurePa;

    // a fan without sizes is as large as its impeller
    if (sizes.outletLength == 0)
        sizes.outletLength = sizes.outletHeight;
    if (sizes.outletLength == 0 && sizes.outletHeight == 0) {
        sizes.outletLength = m_fan.impellerDiameter;
        sizes.outletHeight = m_fan.impellerDiameter;
    }
    if (sizes.lalto == 0)
        sizes.lalto = m_fan.impellerDiameter;
}

// One fan's weight, kg: the second library's from the row, an EC fan's by its model code (with
// its motor current), the others by impeller diameter and speed class; 0 without a catalogue row.
double FanSelection::LookUpWeight(int row)
{
    fanlib::FanCandidate& fan = m_fan.chosenFan;
    if (m_fan.selection.maker == CVentMandata::kMakerZiehlAbegg)
        return StringToDouble(m_state.rows.Text(row, Column::Weight));
    CPrezzi catalogue;
    if (m_fan.comefriEcFan) {
        if (!catalogue.Open(QStringLiteral("SELECT * FROM INFOECP WHERE CODICE = ?"), kCatalogueSession,
                            {QString::fromStdString(fan.modelCode)}))
            return 0.0;
        fan.motorCurrentA = catalogue.GetDouble(4);
        return catalogue.GetDouble(2);
    }
    if (!catalogue.Open(QStringLiteral("SELECT * FROM \"PESI VENTILATORI\" WHERE DIAMETRO = ?"), kCatalogueSession,
                        {m_fan.impellerDiameter}))
        return 0.0;
    // standard, CL1 and CL2 speed class; the last marker found counts
    double weightKg = 0.0;
    if (!Contains(fan.designation, "CL"))
        weightKg = catalogue.GetDouble(2);
    if (ContainsAfterStart(fan.designation, "CL1"))
        weightKg = catalogue.GetDouble(3);
    if (ContainsAfterStart(fan.designation, "CL2"))
        weightKg = catalogue.GetDouble(4);
    return weightKg;
}

// The inlet nozzle's K factor: an EC fan's own, the others' by impeller diameter and series.
double FanSelection::LookUpKFactor() const
{
    const fanlib::FanCandidate& fan = m_fan.chosenFan;
    if (m_fan.comefriEcFan || m_fan.selection.maker == CVentMandata::kMakerZiehlAbegg)
        return fan.kFactor;
    CPrezzi catalogue;
    if (!catalogue.Open(QStringLiteral("SELECT * FROM KFACTOR WHERE DIAMETRO = ?"), kCatalogueSession,
                        {m_fan.impellerDiameter}))
        return 0.0;
    double kFactor = 0.0;
    if (Contains(fan.designation, "NPL"))
        kFactor = catalogue.GetDouble(2);
    if (Contains(fan.designation, "NPA"))
        kFactor = catalogue.GetDouble(3);
    if (Contains(fan.designation, "TE"))
        kFactor = catalogue.GetDouble(4);
    return kFactor;
}

// Fans with a motor of their own have an article of the price table; the row's price cell shows
// what it found.
void FanSelection::LookUpPrice(int row)
{
    const fanlib::FanCandidate& fan = m_fan.chosenFan;
    QString article;
    if (m_fan.comefriEcFan)
        article = QString::fromStdString(fan.modelCode);
    else if (m_fan.selection.maker == CVentMandata::kMakerZiehlAbegg)
        article = QString::fromStdString(fan.displayName).trimmed();
    else
        return;
    if (theApp.m_pRsPrices.Seek(article) != hresult::S_OK) {
        m_fan.fanPrice = SectionUnit::kInvalidPrice;
        m_state.rows.SetText(row, Column::Price, QStringLiteral("NA"));
        m_host.SectionToControls();
        return;
    }
    m_fan.fanPrice = theApp.m_accPrices.PREZZO;
    m_state.rows.SetText(row, Column::Price, FormatCurrency(m_fan.fanPrice));
}

void FanSelection::StartFromAskedEfficiency()
{
    if (m_state.technology != CVentMandata::kComefriFan)
        return;
    qint32& asked = m_fan.selection.askedEfficiency;
    const int current = m_fan.GetAccessoryValue(CVentMandata::kEfficiencyKind);
    if (asked == 0)
        asked = current;
    else if (current != asked)
        SetEfficiency(asked);
}

double FanSelection::ComefriInputKw(double absorbedKw) const
{
    const infoMotore& motor = m_fan.motor;
    if (motor.rowNumber == infoMotore::kNoMotor || motor.rowNumber == infoMotore::kIntegratedMotor)
        return RoundToDecimals(absorbedKw, 2);
    // the shaft power over the motor's efficiency; a motor with a second factor corrects it
    double inputKw = RoundToDecimals(absorbedKw / (motor.efficiencyPercent / 100.0), 2);
    if (motor.secondFactorPercent > 0.0)
        inputKw = RoundToDecimals(inputKw * motor.secondFactorPercent / 100.0, 2);
    return inputKw;
}

void FanSelection::TakeInputPower()
{
    const int row = m_fan.selection.selectedRow;
    if (m_fan.selection.maker != CVentMandata::kMakerComefri || row < 1)
        return;
    const double inputKw = ComefriInputKw(m_fan.chosenFan.absorbedPowerKw);
    m_fan.chosenFan.fanInputKw = inputKw;
    m_fan.electricInputKw = inputKw;
    m_fan.m_dFanInputPower = inputKw;
    m_state.rows.SetText(row, Column::InputPower, QLocale().toString(inputKw, 'f', 2));
    m_host.SetControlText(kArrayInputTextControl, ArrayInputText());
}

// A fan of 750 rpm or more never keeps the basic efficiency class; a slower one takes it when the
// motor technology is the first library's, and leaves it otherwise.
void FanSelection::MatchEfficiencyToSpeed()
{
    const bool basic = m_fan.GetAccessoryValue(FanAccessory::EfficiencyClass) == FanAccessory::EfficiencyIE1;
    if (m_fan.chosenFan.speedRpm >= kFastFanRpm) {
        if (basic)
            SetEfficiency(CVentMandata::kEfficiencyIE2);
        return;
    }
    if (m_fan.selection.technology == CVentMandata::kComefriFan)
        SetEfficiency(FanAccessory::EfficiencyIE1);
    else if (basic)
        SetEfficiency(CVentMandata::kEfficiencyIE2);
}

// "<caption> 3x2.50=7.50 kW" for a fan array; nothing for one fan.
QString FanSelection::ArrayInputText() const
{
    const int fans = m_fan.m_nFanCount;
    if (fans == 1)
        return QString();
    QString caption;
    QString unit;
    g_Language.GetText(kArrayInputText, caption);
    g_Language.GetText(kKilowattText, unit);
    const double inputKw = m_fan.electricInputKw;
    return QStringLiteral("%1 %2x%3=%4 %5")
        .arg(caption, QString::number(fans), ShownNumberText(inputKw, 2), ShownNumberText(fans * inputKw, 2), unit);
}

void FanSelection::ResetOfferPrice()
{
    if (m_fan.m_pUnit)
        m_fan.m_pUnit->ResetPriceTotal();
}
