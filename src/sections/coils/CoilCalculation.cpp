#include "sections/coils/CoilCalculation.h"

#include "air/CoilPsychrometrics.h"
#include "app/InterfaceText.h"
#include "offer/OfferSession.h"
#include "platform/coillib/CoilCodes.h"
#include "platform/messages/MessageBox.h"
#include "platform/values/NumberHelpers.h"
#include "sections/base/SectionChangedNotifier.h"
#include "sections/base/SectionUnit.h"
#include "sections/coils/CBatteriaCondSect.h"
#include "sections/coils/CBatteriaEvapSect.h"
#include "sections/coils/CBatteriaSect.h"
#include "sections/coils/CoilInputChecks.h"
#include "sections/coils/CoilLibraryError.h"
#include "sections/coils/CoilListModel.h"
#include "sections/coils/CoilRatingCollector.h"
#include "sections/coils/CoilWarningTexts.h"

#include <QLocale>

namespace {

using namespace coillib;

constexpr qint32 kStandardRange = 1;     // TIPOSELEZIONE: the even-row series on P3012
constexpr qint32 kCoilLibrary = 1;       // MARCA
constexpr qint32 kSecondMaker = 2;

// Geometry codes.
constexpr int kP60 = 1;
constexpr int kP3012 = 2;
constexpr int kP40 = 94;

enum DutyKind { Rows = 3 };
constexpr qint16 kMaxPressureDropGiven = 0;   // TipoCircuiti

// The standard range's fin pitch, which its refilled list does not hold.
const QString kStandardRangePitch = QStringLiteral("1.6");

// Failures that leave usable results: the silent one, and a duty not reached with the most rows.
constexpr int kUsableResultsCode = 2101;
// The library's "not initialised" (150) is shown as a message of its class 15.
constexpr int kNotInitialisedMessageCode = 15000;

// A condenser cannot throttle its steam or refrigerant: rated to an outlet air temperature, its
// smallest coil may heat past it. Whole rows overshoot a little; beyond this the title says so,
// with advice of its own in place of the rating's remark.
constexpr double kMostOvershootK = 2.0;
constexpr qint16 kOutletAirTarget = 2;   // TipoPotenza
constexpr int kHeatsPastTargetText = 908606;

// A raise of the capacity margin that pushes an odd row count to the next even one, %.
constexpr double kOddRowMarginStepPercent = 5.0;

// Rows a water coil may have; the evaporator's standard range advises fewer.
constexpr qint16 kMostWaterCoilRows = 12;
constexpr qint16 kAdvisedEvaporatorRows = 9;
constexpr int kManyRowsText = 30200;

// Humid air at the standard pressure rounded to 1.013 bar (kStandardPressureBar is 1.01325): kPa
// and bar; molar mass of water over dry air.
constexpr double kStandardPressureKPa = 101.3;
constexpr double kRoundedStandardPressureBar = 1.013;
constexpr double kWaterToAirMolarMass = 0.622;

enum HumidityKind { RelativeHumidity = 1, HumidityRatio = 2, WetBulb = 3 };

// The tube pitch over the height of the coil's geometry, mm.
double TubePitchMm(qint16 geometry)
{
    return geometry == kP60 ? 60.0 : geometry == kP40 ? 40.0 : 30.0;
}

// With given rows and a maximum fluid pressure drop a water coil searches its circuits itself,
// starting from every circuit fed by 4 tubes (8 rows or more), else by 2.
bool SearchesCircuits(const CBatteriaSect& coil)
{
    return coil.inputs.dutyKind == Rows && coil.inputs.fluidLimitKind == kMaxPressureDropGiven;
}

double EstimatedCircuits(const CBatteriaSect& coil)
{
    const double rows = coil.inputs.dutyValue;
    const double tubesPerCircuit = rows >= 8.0 ? 4.0 : 2.0;
    return TruncateToInt32(coil.inputs.finnedHeightMm * rows / TubePitchMm(coil.options.geometry) / tubesPerCircuit);
}

int RateOnce(const CoilRateFunction& rate, const CoilRatingInput& in, CoilRatingResult& out)
{
    out = CoilRatingResult{};
    return rate(in, out);
}

// Rates the coil; searching circuits, halves them while the fluid pressure drop stays below the
// maximum, then takes the last count that kept it and rates that once more.
int RateWithCircuitSearch(const CBatteriaSect& coil, bool searchCircuits, CoilRatingInput& in, CoilRatingResult& out,
                          const CoilRateFunction& rate)
{
    if (searchCircuits) {
        in[CoilIn::MaxFluidPressureDrop] = 0.0;
        in[CoilIn::Circuits] = EstimatedCircuits(coil);
    }
    int rated = RateOnce(rate, in, out);
    if (!searchCircuits)
        return rated;
    for (bool stopped = false; !stopped;) {
        if (coil.inputs.fluidLimit > out[CoilOut::FluidPressureDropKPa] && in[CoilIn::Circuits] > 2.0
            && out[CoilOut::ErrorCode] == 0.0) {
            in[CoilIn::Circuits] /= 2.0;
        } else {
            stopped = true;
            in[CoilIn::Circuits] *= 2.0;
        }
        rated = RateOnce(rate, in, out);
    }
    return rated;
}

bool IsOddRowCountToRaise(double rows)
{
    return TruncateToInt32(rows) % 2 == 1 && rows > 6.0 && rows < 12.0;
}

// Rates the coil and, in the standard range, raises the capacity margin while it gets 7, 9 or 11
// rows, at most kMostOddRowRetries times. The wait cursor shows meanwhile.
int RateForEvenRows(const CBatteriaSect& coil, bool searchCircuits, CoilRatingInput& in, CoilRatingResult& out,
                    const CoilRateFunction& rate, CoilCalculationForm& form)
{
    form.SetWaitCursor(true);
    int rated = 0;
    for (int raises = 0;; ++raises) {
        rated = RateWithCircuitSearch(coil, searchCircuits, in, out, rate);
        if (coil.options.selectionKind != kStandardRange || !IsOddRowCountToRaise(out[CoilOut::RowsOut])
            || raises == CoilCalculation::kMostOddRowRetries)
            break;
        in[CoilIn::ExtraMargin] += kOddRowMarginStepPercent;
    }
    form.SetWaitCursor(false);
    return rated;
}

int ErrorCode(const CoilRatingResult& out)
{
    return TruncateToInt32(out[CoilOut::ErrorCode]);
}

// The standard range rates the coil on P3012 with the lists refilled for it: the pitch the
// refilled list keeps (it holds no 1.6 mm, which the standard range asks for first) and the fin
// rules for the maker.
void ApplyStandardRange(CBatteriaSect& coil, CoilCalculationForm& form, int makerData)
{
    CoilListModel& lists = form.Lists();
    coil.options.geometry = kP3012;
    lists.geometry.select(lists.geometry.findData(kP3012));
    if (const int pitch = lists.finPitch.findText(kStandardRangePitch); pitch >= 0)
        lists.finPitch.select(pitch);
    lists.FillCoilLists(coil.options.maker);
    lists.Store(CoilListFields::Of(coil));
    lists.ApplyFinRules(coil, makerData);
    form.ShowSection();
}

// The fill of the coil's kind, then the inlet humidity the rating works with.
template <class Collect>
CoilRatingInput CollectInput(CBatteriaSect& coil, CoilCalculationForm& form, Collect collect)
{
    const CoilRatingRequest request = collect();
    if (request.sectionChanged)
        form.ShowSection();
    CoilCalculation::ComputeInletHumidity(coil);
    return request.input;
}

// A coil of the second maker is not rated here: no results but its face velocity and face area.
template <class Coil>
void LeaveUnrated(Coil& coil, CoilCalculationForm& form)
{
    form.ClearDesignation();
    coil.rating.designation.clear();
    coil.rating.capacity = 0;
    coil.rating.circuits = 0;
    coil.rating.outletAirTempC = coil.rating.outletRhPct = 0.0;
    coil.rating.fluidOutletTempC = coil.rating.fluidFlowLh = coil.rating.fluidMassFlowKgh = 0.0;
    coil.rating.airDropPa = coil.rating.fluidDropKpa = coil.rating.fluidVelocityMs = 0.0;
    coil.rating.sensibleRatio = coil.rating.condensateKgh = 0.0;
    coil.rating.internalVolumeM3 = coil.rating.blockWeightKg = coil.rating.libraryPrice = 0.0;
    coil.rating.finThicknessMm = coil.rating.tubeWallMm = 0.0;
    const int position = coil.GetPosition();
    const SectionUnit* offer = coil.m_pUnit;
    coil.rating.faceVelocityMs = offer ? offer->GetFaceVelocity(position) : 0.0;
    const double faceAreaMm2 = offer ? offer->GetInnerHeight(position) * coil.GetRowDimension() : 0.0;
    coil.rating.surfaceM2 = RoundToDecimals(faceAreaMm2 / 1.0e6, 1);
}

// Every kind after its store: the tube and fin of the thicknesses rated, the coil in the form.
void ShowRatedCoil(CBatteriaSect& coil, CoilCalculationForm& form)
{
    SyncThicknessCombos(form.Lists(), CoilListFields::Of(coil), kCoilLibrary, coil.rating.referenceTubeWallMm, coil.rating.finThicknessMm);
    form.ShowSection();
}

// The rating's remark in the title; an earlier rating's remark goes with it, another kind of
// remark is its control's.
void ShowRatingRemark(CBatteriaSect& coil, CoilCalculationForm& form)
{
    if (coil.rating.warningTextNumber > 0 || CoilWarningTexts::IsRemarkText(coil.GetCalcError())) {
        coil.SetCalcError(coil.rating.warningTextNumber);
        form.RefreshTitle();
    }
}

// The rated coil's price, weight and length are new: the unit's price no longer holds. The main
// window redraws the unit and its bar; the other views learn of the changed section.
void TellViews(const CBatteriaSect& coil)
{
    SectionUnit* offer = coil.m_pUnit;
    if (offer && !offer->Session().m_bLoading)
        offer->ResetPriceTotal();
    NotifySectionChanged();
    if (offer)
        offer->UpdateViews(coil.GetPosition() < offer->GetSplitIndex(), coil.m_place.onTop);
}

// A refused refrigerant coil: put back as it was when the form kept it, then the main window
// told.
void RefuseCoil(CoilCalculationForm& form)
{
    form.PutBackRefusedCoil();
    NotifySectionChanged();
}

void ShowText(int textNumber)
{
    platform::showMessage(InterfaceText(textNumber));
}

} // namespace

namespace CoilCalculation {

QString RowsText(const CBatteriaSect& coil)
{
    if (coil.rating.rows <= 0)
        return {};
    return QStringLiteral("NR %1 (%2%)").arg(coil.rating.rows).arg(QLocale().toString(coil.rating.marginReachedPct, 'f', 1));
}

void ComputeInletHumidity(CBatteriaSect& coil)
{
    switch (coil.inputs.inletHumidityKind) {
    case RelativeHumidity: coil.rating.inletRhPct = coil.inputs.inletHumidity; break;
    case HumidityRatio: {
        // vapour pressure from the humidity ratio x = 0.622 pw / (p - pw)
        const double x = coil.inputs.inletHumidity / 1000.0;
        const double vapourPressureKPa = x * kStandardPressureKPa / (x + kWaterToAirMolarMass);
        coil.rating.inletRhPct = 100.0 * vapourPressureKPa / CoilSaturationPressure(coil.inputs.inletAirTempC);
        break;
    }
    case WetBulb: coil.rating.inletRhPct = CoilRelativeHumidityFromWetBulb(coil.inputs.inletHumidity, coil.inputs.inletAirTempC, kRoundedStandardPressureBar); break;
    default: break;
    }
}

void RateWaterCoil(CBatteriaSect& coil, CoilCalculationForm& form, const CoilRateFunction& rate)
{
    coil.rating.rows = 0;
    coil.rating.warningTextNumber = 0;
    if (coil.m_pUnit && coil.m_pUnit->Session().m_bLoading)
        return;
    const bool noFanBefore = coil.HasNoFanBefore();
    const auto refuse = [&] {
        form.ClearDesignation();
        RefuseCoil(form);
    };
    if (!CoilInputChecks::CheckWaterCoil(coil, form, noFanBefore))
        return refuse();
    if (coil.options.selectionKind == kStandardRange) {
        ApplyStandardRange(coil, form, coil.options.maker);
        if (!CoilInputChecks::CheckWaterCoil(coil, form, noFanBefore))
            return refuse();
    }

    CoilRatingInput in = CollectInput(coil, form, [&] { return CoilRatingCollector::CollectWaterCoil(coil, noFanBefore); });
    if (coil.options.maker == kSecondMaker) {
        LeaveUnrated(coil, form);
    } else {
        CoilRatingResult out;
        if (!RateForEvenRows(coil, SearchesCircuits(coil), in, out, rate, form)) {
            const int code = ErrorCode(out);
            if (code == TargetNotReached) {
                ShowCoilLibraryError(code, CoilCalculationKind::WaterCoil);
            } else if (code != NoError && code != kUsableResultsCode) {
                ShowCoilLibraryError(code == NotInitialised ? kNotInitialisedMessageCode : code,
                                     CoilCalculationKind::WaterCoil);
                return form.PutBackRefusedCoil();
            }
        }
        CoilRatingCollector::StoreWaterCoil(coil, out);
        if (coil.rating.rows > kMostWaterCoilRows)
            ShowText(kManyRowsText);
        form.ShowRows(RowsText(coil));
    }

    ShowRatedCoil(coil, form);
    ShowRatingRemark(coil, form);
    if (coil.rating.outletAirTempC >= CoilInputChecks::kHotAirC && noFanBefore) {
        ShowText(CoilInputChecks::kHotOutletWithoutFanText);
        coil.rating.rows = 0;
    }
    coil.CheckUpstreamSections();
    form.RefreshCheckPage();
    TellViews(coil);
}

void RateCondenser(CBatteriaCondSect& coil, CoilCalculationForm& form, const CoilRateFunction& rate, int makerData,
                   double fluidValue)
{
    coil.rating.rows = 0;
    coil.rating.warningTextNumber = 0;
    if (!CoilInputChecks::CheckCondenser(coil, form))
        return RefuseCoil(form);
    if (coil.options.selectionKind == kStandardRange)
        ApplyStandardRange(coil, form, makerData);

    CoilRatingInput in = CollectInput(coil, form, [&] { return CoilRatingCollector::CollectCondenser(coil, fluidValue); });
    if (coil.options.maker == kSecondMaker) {
        LeaveUnrated(coil, form);
    } else {
        CoilRatingResult out;
        if (!RateForEvenRows(coil, false, in, out, rate, form)) {
            ShowCoilLibraryError(ErrorCode(out), CoilCalculationKind::Condenser);
            return RefuseCoil(form);
        }
        CoilRatingCollector::StoreCondenser(coil, out);
    }
    ShowRatedCoil(coil, form);
    ShowRatingRemark(coil, form);
    const bool pastTarget =
        coil.inputs.dutyKind == kOutletAirTarget && coil.rating.rows > 0 && coil.rating.outletAirTempC > coil.inputs.dutyValue + kMostOvershootK;
    if (pastTarget || coil.GetCalcError() == kHeatsPastTargetText) {
        coil.SetCalcError(pastTarget ? kHeatsPastTargetText : coil.rating.warningTextNumber);
        form.RefreshTitle();
    }
    TellViews(coil);
}

void RateEvaporator(CBatteriaEvapSect& coil, CoilCalculationForm& form, const CoilRateFunction& rate, int makerData)
{
    coil.rating.rows = 0;
    coil.rating.warningTextNumber = 0;
    if (!CoilInputChecks::CheckEvaporator(coil, form))
        return RefuseCoil(form);
    if (coil.options.selectionKind == kStandardRange)
        ApplyStandardRange(coil, form, makerData);

    CoilRatingInput in = CollectInput(coil, form, [&] { return CoilRatingCollector::CollectEvaporator(coil); });
    if (coil.options.maker == kSecondMaker) {
        LeaveUnrated(coil, form);
    } else {
        CoilRatingResult out;
        if (!RateForEvenRows(coil, false, in, out, rate, form)) {
            if (const int code = ErrorCode(out); code != NoError)
                ShowCoilLibraryError(code, CoilCalculationKind::Evaporator);
            return form.PutBackRefusedCoil();
        }
        CoilRatingCollector::StoreEvaporator(coil, out);
    }
    ShowRatedCoil(coil, form);
    ShowRatingRemark(coil, form);
    TellViews(coil);
    if (coil.rating.rows >= kAdvisedEvaporatorRows && coil.options.geometry == kP3012)
        ShowText(kManyRowsText);
}

} // namespace CoilCalculation
