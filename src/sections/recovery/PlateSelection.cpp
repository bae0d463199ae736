#include "sections/recovery/PlateSelection.h"

#include "air/CGas.h"
#include "air/UnitFactors.h"
#include "app/CZEFApp.h"
#include "app/CatalogueTables.h"
#include "app/InterfaceText.h"
#include "offer/UnitRow.h"
#include "platform/messages/MessageBox.h"
#include "platform/recoverylib/RecoveryCatalogue.h"
#include "platform/uikit/WaitCursor.h"
#include "platform/values/NumberHelpers.h"
#include "sections/base/SectionChangedNotifier.h"
#include "sections/base/SectionTypeCodes.h"
#include "sections/base/SectionUnit.h"
#include "sections/base/StoredColumns.h"
#include "sections/recovery/CRecupStaticoSect.h"
#include "sections/recovery/RecoveryEngine.h"
#include "sections/recovery/RecoverySelectionRules.h"

#include <algorithm>
#include <stdexcept>

namespace {

using Plate = CRecupStaticoSect;

// Entries of the plate's request that the program's library does not read; the request carries
// them all the same, with these values.
namespace PlateRequest {
constexpr int Reserved12 = 12;
constexpr int Reserved13 = 13;
constexpr int AmbientPressure = 20;
constexpr int Reserved21 = 21;
constexpr int Reserved35 = 35;
} // namespace PlateRequest

// Rows stored before the section had a version select without the stored limits.
constexpr double kLegacyMaxPressureDropPa = 2500.0;
constexpr double kLegacyMinEfficiencyPct = 0.0;
// the family's own spacings
constexpr double kFamilySpacings = -1.0;
// The library's price multiplier, a named catalogue value.
const QString kPriceMultiplierSetting = QStringLiteral("MOLTHEATEXPLATE");

// The finned part of a pack is its length less the 160 mm of its bypass frame.
constexpr double kBypassFrameMm = 160.0;

// Accessory kinds and values of the request and the rules.
constexpr int kPackBuildOption = 87;          // 233 the second pack build
constexpr int kSecondPackBuild = 233;
constexpr int kSealingOption = 88;            // 234 standard, 235 reinforced
constexpr int kStandardSealing = 234;
constexpr int kReinforcedSealing = 235;
constexpr double kStandardFrameCode = 1.0;
constexpr double kReinforcedFrameCode = 7.0;
constexpr int kFaceBypassControlOption = 255; // 678 with face and bypass control
constexpr int kWithFaceBypassControl = 678;
constexpr int kSpacingOption = 271;           // 748 standard spacing
constexpr int kStandardSpacing = 748;
constexpr int kSecondPlateType = 762;
constexpr int kZPlateType = 783;              // the Z plate comes in 600 and 1200 mm only
constexpr int kLargeZPlateMm = 1200;
constexpr int kSmallZPlateMm = 600;
constexpr int kCoatingOption = 279;           // 785 coated plates
constexpr int kCoatedPlates = 785;

struct PlateFamily
{
    int value;
    double code;
};
// The library's plate family by the plate type.
constexpr PlateFamily kPlateFamilies[] = {{761, 0.0}, {762, 1.0}, {782, 2.0}, {783, 3.0}, {784, 4.0}};

// The choices that leave the selection as it is: they change the price or the drawing only.
constexpr int kChoicesWithoutSelection[] = {Plate::kBypassOption, kFaceBypassControlOption, Plate::kSideFittingOption,
                                            Plate::kSidePortholeOption};

constexpr int kFrostWarningText = 95620;

// Design-data faults, each with its message.
constexpr int kEqualTemperaturesText = 30070;
constexpr int kNoPressureDropText = 30080;
constexpr int kOutdoorHumidityText = 30090;
constexpr int kNoEfficiencyText = 30100;
constexpr int kBypassWidthText = 30110;
constexpr int kPressureDropTooHighText = 30150;
constexpr double kHighestMaxPressureDropPa = 450.0;
// Why no pack was chosen: no air on a side, and no pack that meets the least efficiency (%1, %)
// within the most pressure drop (%2, Pa).
constexpr int kNoFlowText = 908603;
constexpr int kNoPackMeetsText = 908604;

double Flag(bool on)
{
    return on ? 1.0 : 0.0;
}

// The library takes flows in normal m³/h (0 °C, 1.29275 kg/m³); the section's are at 1.2 kg/m³.
double ToNormalFlow(double flowM3s)
{
    return flowM3s * kSecondsPerHour * kRecoveryStandardAirDensityKgM3 / kNormalAirDensityKgM3;
}

bool HasBypassDamper(const CRecupStaticoSect& section)
{
    const int bypass = section.GetAccessoryValue(Plate::kBypassOption);
    return bypass == Plate::kBypassWithDamper || bypass == Plate::kSecondBypassWithDamper;
}

} // namespace

PlateSelection::PlateSelection(CRecupStaticoSect& section, RecoveryEngine* engine)
    : m_section(section), m_engine(engine ? *engine : RecoveryEngine::Program())
{
}

RecSelInput PlateSelection::BuildInput(int row) const
{
    const CRecupStaticoSect& s = m_section;
    const CRecupStaticoSect::Plate& plate = s.m_plate;
    if (row < 0 || row >= plate.catalogue.size())
        throw std::out_of_range("plate catalogue row outside the list");
    const RecuperatoriMacchine& pack = plate.catalogue[row];
    const CGas gas;
    const bool legacyRow = plate.rowVersion == 0;
    const int plateType = s.GetAccessoryValue(Plate::kPlateTypeOption);

    RecSelInput in{};
    in[RecIn::Kind] = RecIn::PlateKind;
    in[RecIn::ExhaustFlow] = ToNormalFlow(s.m_design.exhaustFlowM3s);
    in[RecIn::ExhaustPressure] = kStandardPressureBar;
    in[RecIn::ExhaustTemperature] = s.m_design.exhaustTempC;
    in[RecIn::ExhaustHumidity] = gas.GetHumidityRatio(s.m_design.exhaustTempC, s.m_design.exhaustRelHumidityPct,
                                                         kStandardPressureBar);
    in[RecIn::SupplyFlow] = ToNormalFlow(s.m_design.outdoorFlowM3s);
    in[RecIn::SupplyPressure] = kStandardPressureBar;
    in[RecIn::SupplyTemperature] = s.m_design.outdoorTempC;
    in[RecIn::SupplyHumidity] = gas.GetHumidityRatio(s.m_design.outdoorTempC, s.m_design.outdoorRelHumidityPct,
                                                        kStandardPressureBar);

    int sideMm = pack.plateSizeMm;
    if (plateType == kZPlateType)
        sideMm = pack.plateSizeMm == kLargeZPlateMm ? kLargeZPlateMm : kSmallZPlateMm;
    // negative: the size is fixed, the library does not choose it
    in[RecIn::PlateSide] = -sideMm;
    in[RecIn::PackLength] = -(s.GetExtensionLength(row) + pack.installationWidthMm);
    in[RecIn::MaxPressureDrop] = legacyRow ? kLegacyMaxPressureDropPa : s.m_design.maxPressureDropPa;
    in[RecIn::MinEfficiency] = legacyRow ? kLegacyMinEfficiencyPct : s.m_design.minEfficiencyPct;
    in[RecIn::PriceFactor] = GetNamedSetting(kPriceMultiplierSetting);

    double spacing = kFamilySpacings;
    if (legacyRow) {
        // a legacy row fixes the spacing from its catalogue values
        const int spacingChoice = s.GetAccessoryValue(kSpacingOption);
        const bool standardSpacing = spacingChoice == kStandardSpacing || spacingChoice == -1;
        spacing = standardSpacing ? pack.valueA : pack.valueB;
        if (plateType == kSecondPlateType)
            spacing = standardSpacing ? pack.valueC : pack.valueD;
    }
    in[RecIn::FixedSpacing] = spacing;
    in[RecIn::CoatedPlates] = Flag(s.GetAccessoryValue(kPackBuildOption) == kSecondPackBuild);
    switch (s.GetAccessoryValue(kSealingOption)) {
    case kStandardSealing:
        in[RecIn::FrameExecution] = kStandardFrameCode;
        break;
    case kReinforcedSealing:
        in[RecIn::FrameExecution] = kReinforcedFrameCode;
        break;
    default:
        break;
    }
    in[RecIn::PlateExtra] = Flag(s.GetAccessoryValue(kCoatingOption) == kCoatedPlates);
    const auto family = std::find_if(std::begin(kPlateFamilies), std::end(kPlateFamilies),
                                     [plateType](const PlateFamily& f) { return f.value == plateType; });
    if (family != std::end(kPlateFamilies))
        in[RecIn::PlateFamily] = family->code;

    in[PlateRequest::Reserved12] = 0.0;
    in[PlateRequest::Reserved13] = 1.0;
    in[PlateRequest::AmbientPressure] = kStandardPressureBar;
    in[PlateRequest::Reserved21] = 2.0;
    in[PlateRequest::Reserved35] = 2.0;
    return in;
}

std::optional<PlateSelection::BypassCoefficient> PlateSelection::FindBypassCoefficient(int widthMm, int idModel)
{
    // a copy of the cache's rows: the shared cursor stays where its other readers left it
    QList<CCoeffStaticoADOAccessor> rows;
    const QString criteria = QStringLiteral("(LARGHEZZA = %1 AND IDMACCHINA_DA <= %2 AND IDMACCHINA_A > %2) "
                                            "OR (LARGHEZZA = %1 AND IDMACCHINA_DA = -1 AND IDMACCHINA_A = -1)")
                                 .arg(widthMm)
                                 .arg(idModel);
    if (!theApp.m_pRsPlateCoefficients.CopyRows(criteria, rows) || rows.isEmpty())
        return std::nullopt;
    return BypassCoefficient{rows.front().COEFF, rows.front().IDDESCR};
}

SRecuResult PlateSelection::BuildRow(const RecRecord& out, const QString& modelName, int row)
{
    CRecupStaticoSect& s = m_section;
    if (row < 0 || row >= s.m_plate.catalogue.size())
        throw std::out_of_range("plate catalogue row outside the list");
    const RecuperatoriMacchine& pack = s.m_plate.catalogue[row];
    const CGas gas;

    SRecuResult r;
    // The figures the section's row keeps to two decimals are rounded here, once, so that the
    // chosen pack shows and prices the same before a save as after it.
    const auto stored = [](double value) { return RoundToDecimals(value, kStoredDecimals); };
    r.exhaustLeavingTempC = stored(out[RecOut::ExhaustOutletTemperature]);
    r.exhaustLeavingRhPct = TruncateToInt32(gas.GetRHFromHumidity(
        out[RecOut::ExhaustOutletTemperature], out[RecOut::ExhaustOutletHumidity], kStandardPressureBar));
    r.outdoorLeavingTempC = stored(out[RecOut::SupplyOutletTemperature]);
    r.outdoorLeavingRhPct = TruncateToInt32(gas.GetRHFromHumidity(
        out[RecOut::SupplyOutletTemperature], out[RecOut::SupplyOutletHumidity], kStandardPressureBar));
    r.exhaustFaceVelocityMs = stored(out[RecOut::ExhaustFaceVelocity]);
    r.exhaustPressureDropPa = TruncateToInt32(out[RecOut::ExhaustPressureDrop]);
    r.outdoorFaceVelocityMs = stored(out[RecOut::SupplyFaceVelocity]);
    r.outdoorPressureDropPa = TruncateToInt32(out[RecOut::SupplyPressureDrop]);
    r.weightKg = TruncateToInt32(out[RecOut::Weight]);
    r.lengthMm = TruncateToInt32(out[RecOut::Length]);
    r.heightMm = TruncateToInt32(out[RecOut::Size]);
    r.finnedLengthMm = TruncateToInt32(out[RecOut::Length] - kBypassFrameMm);
    r.bypassLengthMm = TruncateToInt32(out[RecOut::BypassLength]);
    r.powerKw = stored(out[RecOut::TotalPower] / 1000.0);
    r.price = stored(out[RecOut::Price]);
    r.modelName = modelName;
    r.efficiencyPct = stored(out[RecOut::TemperatureRatio]);
    r.unitCount = RecoveryCatalogue::plateModuleCount(out[RecOut::Length], out[RecOut::Size]);
    r.dryEfficiencyPct = out[RecOut::ThermalEfficiency];
    r.libraryValues = {out[RecOut::TransferUnits], out[RecOut::SupplyReynolds], out[RecOut::ExhaustReynolds],
                       out[RecOut::MatrixCapacityRatio], out[RecOut::LatentPower]};
    r.libraryValue17PerHour = out[RecOut::Condensate] * kSecondsPerHour;
    r.libraryValue18 = out[RecOut::ColdSurfaceTemperature];
    r.libraryValue26Mm = out[RecOut::Spacing];
    r.messageCode = qint16(TruncateToInt32(out[RecOut::MessageCode]));
    r.extraLengthMm = qint16(pack.extraLengthMm);
    r.extensionBaseMm = qint16(pack.extensionBaseMm);

    // The air through the bypass damper passes by the pack: a coefficient of the installation
    // width says how much, else one of the pack's plate gaps is counted as lost.
    s.m_plate.bypassTextNumber = 0;
    std::optional<BypassCoefficient> coefficient;
    if (HasBypassDamper(s) && s.m_pUnit)
        coefficient = FindBypassCoefficient(s.GetExtensionLength(row) + pack.installationWidthMm, s.m_pUnit->Unit().m_nIdModel);
    if (coefficient) {
        r.correctedEfficiencyPct = r.efficiencyPct * coefficient->factor;
        s.m_plate.bypassTextNumber = coefficient->textNumber;
    } else if (pack.plateCount > 0) {
        const double plates = pack.plateCount;
        r.correctedEfficiencyPct = (plates - 1.0) / plates * r.efficiencyPct;
    } else {
        // a pack without a plate count has nothing to correct by
        r.correctedEfficiencyPct = r.efficiencyPct;
    }
    return r;
}

bool PlateSelection::CheckDesignData() const
{
    const CRecupStaticoSect& s = m_section;
    if (s.m_design.exhaustFlowM3s == 0.0 || s.m_design.outdoorFlowM3s == 0.0)
        return false;
    int fault = 0;
    if (s.m_design.exhaustTempC == s.m_design.outdoorTempC)
        fault = kEqualTemperaturesText;
    else if (s.m_design.maxPressureDropPa <= 0.0)
        fault = kNoPressureDropText;
    else if (s.m_design.maxPressureDropPa > kHighestMaxPressureDropPa)
        fault = kPressureDropTooHighText;
    else if (s.m_design.outdoorRelHumidityPct < 0.0 || s.m_design.outdoorRelHumidityPct > 100.0)
        fault = kOutdoorHumidityText;
    else if (s.m_design.minEfficiencyPct <= 0.0)
        fault = kNoEfficiencyText;
    else if (s.m_plate.bypassWidthMm < 0)
        fault = kBypassWidthText;
    if (fault == 0)
        return true;
    platform::showMessage(InterfaceText(fault));
    return false;
}

void PlateSelection::ZeroRows()
{
    std::fill(m_rows.begin(), m_rows.end(), SRecuResult{});
    m_shown.clear();
}

void PlateSelection::OrderRows()
{
    m_shown.clear();
    for (int i = 0; i < m_rows.size(); ++i) {
        // a pack without length fills no unit
        if (m_rows[i].unitCount != 0)
            m_shown.append(i);
    }
    std::stable_sort(m_shown.begin(), m_shown.end(), [this](int a, int b) {
        return m_rows[a].dryEfficiencyPct > m_rows[b].dryEfficiencyPct;
    });
    m_section.SetStatusFlag(m_shown.isEmpty() ? 1 : 0);
}

bool PlateSelection::Calculate()
{
    CRecupStaticoSect& s = m_section;
    if (!m_keepChoice) {
        s.m_plate.chosenIndex = -1;
        ZeroRows();
    }
    m_refusal.Clear();
    if (s.m_design.exhaustFlowM3s <= 0.0 || s.m_design.outdoorFlowM3s <= 0.0)
        m_refusal.AddLine(kNoFlowText);
    const bool ready = s.m_state.loaded && s.m_pUnit && s.CheckReady() && CheckDesignData();
    if (!ready) {
        ZeroRows();
        NotifySectionChanged();
        return false;
    }

    const platform::WaitCursor wait;
    s.PrepareSelection();
    m_rows.clear();
    for (int row = 0; row < s.m_plate.catalogue.size(); ++row) {
        // a pack without solution adds nothing and keeps the rows of the others
        const int solutions = m_engine.SelectRec(BuildInput(row));
        for (int j = 1; j <= solutions; ++j) {
            RecRecord out{};
            m_engine.GetRecResults(j, out);
            m_rows.append(BuildRow(out, m_engine.RecModelInfo(j), row));
        }
    }
    s.m_state.loaded = true;
    OrderRows();
    if (m_keepChoice)
        ResizeFilter();
    else if (!m_shown.isEmpty())
        Choose(m_shown.front());
    if (m_shown.isEmpty()) {
        m_refusal.AddLine(kNoPackMeetsText, {s.m_design.minEfficiencyPct, s.m_design.maxPressureDropPa});
    }
    NotifySectionChanged();
    return !m_shown.isEmpty();
}

void PlateSelection::TakeRow(int index)
{
    CRecupStaticoSect& s = m_section;
    const SRecuResult& row = m_rows[index];
    s.ChooseResult(row, index);
    s.m_dPlateExtraLength = row.extraLengthMm;
    if (SectionUnit* offer = s.m_pUnit) {
        // the dampers pass the flows the pack was chosen for
        s.UpdateDamperSizes(0);
        offer->ResetPriceTotal();
        RecoverySelectionRules::WriteTreatmentAir(*offer, s);
    }
}

void PlateSelection::Choose(int index)
{
    if (index < 0 || index >= m_rows.size())
        throw std::out_of_range("plate result outside the list");
    TakeRow(index);
    ResizeFilter();
    if (SectionUnit* offer = m_section.m_pUnit) {
        offer->UpdateViews(1, 1);
        offer->UpdateViews(0, 0);
    }
    NotifySectionChanged();
    UpdateWarning();
}

bool PlateSelection::ChooseAgain()
{
    const int index = m_section.m_plate.chosenIndex;
    if (index < 0 || index >= m_rows.size() || m_shown.isEmpty())
        return false;
    TakeRow(index);
    UpdateWarning();
    return true;
}

void PlateSelection::ResizeFilter()
{
    CRecupStaticoSect& s = m_section;
    s.m_filter1->FitTo(s.m_plate.chosen.heightMm, s.m_design.outdoorFlowM3s, s.GetPosition());
}

void PlateSelection::UpdateWarning()
{
    const SRecuResult& chosen = m_section.m_plate.chosen;
    m_warning.Clear();
    if (chosen.messageCode == qint16(RecOut::FrostRisk))
        m_warning.AddLine(kFrostWarningText);
    RecoverySelectionRules::AddEfficiencyWarning(chosen.dryEfficiencyPct, m_warning);
}

bool PlateSelection::OnAccessoryChanged(int kind, int value)
{
    CRecupStaticoSect& s = m_section;
    s.OnAccessoryChanged(kind, value);
    if (kind == Plate::kArrangementOption)
        DeriveArrangementFromFans();
    NotifySectionChanged();
    if (std::find(std::begin(kChoicesWithoutSelection), std::end(kChoicesWithoutSelection), kind)
        == std::end(kChoicesWithoutSelection))
        Calculate();
    if (s.m_pUnit)
        s.m_pUnit->ResetPriceTotal();
    // face and bypass control works on the second bypass variant
    return (kind == kFaceBypassControlOption && value == kWithFaceBypassControl)
           || (kind == Plate::kBypassOption && s.GetAccessoryValue(kFaceBypassControlOption) == kWithFaceBypassControl);
}

void PlateSelection::ApplyZone(int index)
{
    RecoverySelectionRules::ApplyPreset(m_section, index);
    Calculate();
}

std::optional<int> PlateSelection::ArrangementFromFans() const
{
    const SectionUnit* offer = m_section.m_pUnit;
    if (!offer)
        return std::nullopt;
    // The pack turns to the side of the unit's connections: with the hand flag the exhaust fan
    // decides, without it the supply fan.
    const bool handFlag = offer->Unit().m_nConnectionSide != 0;
    for (int i = 0; i < offer->GetSectionCount(); ++i) {
        const CBaseSect* fan = offer->GetSection(i);
        if (!fan || fan->GetTypeCode() != SectionType::Fan || fan->IsReturnFan() != handFlag)
            continue;
        if (handFlag)
            return fan->m_place.onTop == fan->HasSecondLayout() ? Plate::kArrangementLowerLeft : Plate::kArrangementUpperRight;
        return fan->HasSecondLayout() ? Plate::kArrangementOutside : Plate::kArrangementStandard;
    }
    return std::nullopt;
}

std::optional<int> PlateSelection::DeriveArrangementFromFans()
{
    const std::optional<int> arrangement = ArrangementFromFans();
    if (arrangement)
        m_section.ApplyAccessoryValue(Plate::kArrangementOption, *arrangement, false);
    return arrangement;
}
