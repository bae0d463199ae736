/*
 * Rates two coils joined by one fluid loop with a single call of the rate function, then spreads
 * the result over the section and its partner. Calculate checks the inputs, lets each section copy
 * the other's coil, fills the engine's record, acts on the returned code, stores the results and
 * builds the outcome message. The outdoor-air coil has index 1 in the record and the exhaust-air
 * coil index 2, so 3 minus one index gives the other. An exhaust-air section with a partner rates
 * nothing itself; it broadcasts a hint instead.
 */
#include "sections/coils/RecoveryPairCalculation.h"

#include "air/UnitFactors.h"
#include "app/InterfaceText.h"
#include "offer/TreatmentDesign.h"
#include "platform/coillib/CoilCodes.h"
#include "platform/coillib/CoilFluids.h"
#include "platform/messages/MessageBox.h"
#include "platform/values/NumberHelpers.h"
#include "sections/base/SectionChangedNotifier.h"
#include "sections/base/SectionTypeCodes.h"
#include "sections/base/SectionUnit.h"
#include "sections/coils/CBatteriaRecuperoSect.h"
#include "sections/coils/CoilInputChecks.h"
#include "sections/coils/CoilLibraryError.h"
#include "sections/coils/CoilListModel.h"

#include <cmath>

namespace {

using namespace coillib;
using Recovery = CBatteriaRecuperoSect;

// Roles of a recovery coil (TipoRecupero): 0 the coil is in the outdoor air.
constexpr qint32 kExhaustAir = 1;
// A section with this role still has its inputs checked, but it is never rated.
constexpr qint32 kNoCalculation = 2;

constexpr qint32 kStandardRange = 1;           // TIPOSELEZIONE: the even-row series on P3012
constexpr qint16 kMaxPressureDropGiven = 0;    // TipoCircuiti

// Geometry codes.
constexpr qint16 kP60 = 1;
constexpr qint16 kP3012 = 2;
constexpr qint16 kP30 = 13;
constexpr qint16 kP40 = 94;

// Fin and tube material codes of the item data.
constexpr int kAluminiumFin = 1;
constexpr int kPrePaintedFin = 2;
// Tube materials 2 and 3 lead to frames 1 and 2 in FitFrameToTube; other materials leave the frame
// alone.
constexpr int kTubeMaterial2 = 2;
constexpr int kTubeMaterial3 = 3;

// Messages.
constexpr int kRatingFailedText = 47400;
constexpr int kNotInitialisedText = 47415;
constexpr int kPairRefusedText = 166980;
constexpr int kLowEfficiencyText = 119956;
constexpr int kFreezingLoopText = 47900;

// Two coils whose inlet air differs by this much or less have nothing to exchange, K.
constexpr double kLeastInletDifferenceK = 5.0;

// The engine takes air flows at the standard atmosphere.
constexpr double kStandardPressurePa = 101325.0;

// Constants the engine's record carries.
constexpr double kRecordVersion = 1.0;
constexpr double kRecordRevision = 2.1;

// A remark of the engine that leaves usable results.
constexpr int kUsableResultsCode = 2101;

// Codes of the engine after which the results are read without a message.
bool IsQuietCode(int code)
{
    return code == PairRated || code == kUsableResultsCode || code == PairBelowMinimumEfficiency || code == PairFlowChosen
           || code == PairCircuitsChosen;
}

// The engine's frame material of a frame choice.
double FrameMaterial(qint32 frame)
{
    switch (frame) {
    case 0: return 11.0;
    case 1: return 16.0;
    case 2: return 25.0;
    // Choice 3 and any value outside 0 to 2 give 15.
    default: return 15.0;
    }
}

// A steel tube asks for a frame that stands it, unless the coil has one of those already.
void FitFrameToTube(qint32 tubeItem, qint32& frame)
{
    // The frame is changed in place, so the section keeps the fitted choice and the form shows it.
    // Frames 1 and 2 are left as they are, whichever of the two materials the tube has.
    if (frame == 1 || frame == 2)
        return;
    const int material = CoilItemMaterial(tubeItem);
    if (material == kTubeMaterial2)
        frame = 1;
    else if (material == kTubeMaterial3)
        frame = 2;
}

// The fin thickness the engine rates on P40: thick aluminium fins at the widest pitches and
// pre-painted fins from 0.2 mm or above 4 mm pitch are 0.25 mm there.
double RatedFinThicknessMm(qint32 finItem, qint16 geometry, double finPitchMm)
{
    const int material = CoilItemMaterial(finItem);
    const double thicknessMm = CoilItemThicknessMm(finItem);
    // The replacement values below hold for P40 alone; other geometries get the item's own
    // thickness.
    if (geometry != kP40)
        return thicknessMm;
    // The limit itself is excluded: at a pitch of 7.0 mm an aluminium fin keeps its item
    // thickness, at 7.5 mm it is rated as 0.25 mm.
    if (material == kAluminiumFin && finPitchMm > 7.0)
        return 0.25;
    // A pre-painted fin of 0.15 mm stays 0.15 mm at a pitch of 4.0 mm and becomes 0.25 mm at 4.5
    // mm; one of 0.2 mm becomes 0.25 mm at every pitch.
    if (material == kPrePaintedFin && (thicknessMm >= 0.2 || finPitchMm > 4.0))
        return 0.25;
    return thicknessMm;
}

// One coil as the engine's record takes it.
struct PairCoilInput
{
    double airFlowM3h;
    double inletC;
    double inletHumidityPercent;
    double widthMm;
    double heightMm;
    double rows;
    double circuits;     // 0: the engine chooses
    double finPitchMm;
    qint16 geometry;
    // Fin and tube are item numbers here; PutCoil looks up the material and thickness that the
    // record wants.
    qint32 finItem;
    qint32 tubeItem;
    // The form's frame choice, not the engine's material number, which FrameMaterial supplies in
    // PutCoil.
    qint32 frame;
};

// Writes one coil into the record; coil is 1 or 2. Both calls for a pair pass the same loop flow,
// as one fluid stream runs through both coils.
void PutCoil(PairRatingInput& in, int coil, const PairCoilInput& c, double pressureRatio, double loopFlowLh)
{
    // The lambda returns a reference into the record, so each assignment below writes the field of
    // the chosen coil.
    const auto at = [&](PairIn::Offset field) -> double& { return in[PairRatingInput::coilField(coil, field)]; };
    // Scales the flow at the unit's air pressure to the standard atmosphere: 10000 m³/h at 95000
    // Pa has the ratio 0.9376 and goes in as about 9376 m³/h.
    at(PairIn::CoilAirFlow) = pressureRatio * c.airFlowM3h;
    at(PairIn::CoilAirTemperature) = c.inletC;
    at(PairIn::CoilAirRelativeHumidity) = c.inletHumidityPercent;
    at(PairIn::CoilWidth) = c.widthMm;
    at(PairIn::CoilHeight) = c.heightMm;
    at(PairIn::CoilRows) = c.rows;
    at(PairIn::CoilCircuits) = c.circuits;
    at(PairIn::CoilFinPitch) = c.finPitchMm;
    at(PairIn::LoopFlowLh) = loopFlowLh;
    at(PairIn::CoilGeometry) = c.geometry;
    at(PairIn::CoilFinMaterial) = CoilItemMaterial(c.finItem);
    at(PairIn::CoilFinThickness) = RatedFinThicknessMm(c.finItem, c.geometry, c.finPitchMm);
    at(PairIn::CoilTubeMaterial) = CoilItemMaterial(c.tubeItem);
    at(PairIn::CoilTubeWall) = CoilItemThicknessMm(c.tubeItem);
    at(PairIn::CoilFrame) = FrameMaterial(c.frame);
}

// The record's fields of the loop and the pair, from the section that rates it.
void PutLoop(PairRatingInput& in, const Recovery& section)
{
    in[PairIn::PairUnused40] = kRecordVersion;
    // The glycol share has one field for kinds 1 and 3 and another for the remaining kinds; just
    // one of them is written.
    const bool oddKind = section.inputs.glycolKind == 1 || section.inputs.glycolKind == 3;
    in[oddKind ? PairIn::GlycolPercentOddKinds : PairIn::GlycolPercentEvenKinds] = section.inputs.glycolPct;
    // Kinds 0 and 1 are family 1, kinds 2 and 3 family 2. Without glycol the family field is not
    // written.
    if (section.inputs.glycolPct > 0.0)
        in[PairIn::GlycolFamily] = section.inputs.glycolKind <= 1 ? 1.0 : 2.0;
    // The limit is a pressure drop in this mode alone. In the others it is a number of circuits,
    // which FillInput puts into the own coil instead.
    if (section.inputs.fluidLimitKind == kMaxPressureDropGiven)
        in[PairIn::PairMaxFluidPressureDrop] = section.inputs.fluidLimit;
    in[PairIn::PairUnused408] = kRecordRevision;
    in[PairIn::PairUnused424] = section.options.toleranceClass;
    in[PairIn::PairUnused432] = section.inputs.safetyPct;
    in[PairIn::MinimumEfficiency] = section.pairInputs.minimumEfficiencyPct;
}

// The second coil's members of `to` take `from`'s own coil.
void TakeAsSecondCoil(const Recovery& from, Recovery& to, bool withCircuits)
{
    // Reads just from's own coil and writes just to's second coil, so two sections can be copied
    // into each other in either order.
    to.coilB.airFlowM3h = from.inputs.airFlowM3h;
    to.coilB.inletAirTempC = from.inputs.inletAirTempC;
    to.coilB.inletRhPct = from.inputs.inletHumidity;
    to.coilB.finnedLengthMm = from.inputs.finnedLengthMm;
    to.coilB.finnedHeightMm = from.inputs.finnedHeightMm;
    // The row count lives in the rating rather than the inputs, so a row count stored by an
    // earlier calculation is what the other section receives.
    to.coilB.rows = from.rating.rows;
    to.coilB.finPitchMm = from.options.finPitchMm;
    to.coilB.geometry = from.options.geometry;
    to.coilB.finKind = from.options.finKind;
    to.coilB.tubeKind = from.options.tubeKind;
    to.coilB.frameKind = from.options.frameKind;
    // A count of 0 or less means that none was given; the receiver then keeps the count it had.
    if (withCircuits && from.pairInputs.coilAGivenCircuits > 0)
        to.coilB.givenCircuits = from.pairInputs.coilAGivenCircuits;
}

// The finned height a coil is built with: whole tube pitches of its geometry, mm.
double WholeTubePitches(double heightMm, qint16 geometry)
{
    // P60 has a pitch of 60 mm, P3012 and P30 have 30 mm, and every other geometry is taken as 40
    // mm.
    const double pitch = geometry == kP60 ? 60.0 : geometry == kP3012 || geometry == kP30 ? 30.0 : 40.0;
    // Rounds down, never up: 1000 mm becomes 990 mm on P3012 and 960 mm on P60, and stays 1000 mm
    // on P40.
    return std::floor(heightMm / pitch) * pitch;
}

// Face velocity of an air flow through a finned face, m/s.
double FaceVelocity(double airFlowM3h, double widthMm, double heightMm)
{
    // The factor 1.0e6 turns mm² into m². For 9000 m³/h through 1000 mm by 1000 mm this gives 2.5
    // m/s. Both dimensions must be above zero.
    return airFlowM3h / widthMm / heightMm * 1.0e6 / kSecondsPerHour;
}

QString Designation(const QString& engineText, qint32 tolerance)
{
    // The tolerance follows a dash, and ConnectionFromDesignation relies on that dash as the end
    // of the connection text.
    return QStringLiteral("%1-%2").arg(engineText).arg(tolerance);
}

// One coil of the result record into a section's own coil. partnerCoil: the coil is the
// partner's, whose P3012 connections stand lower.
void StoreCoil(Recovery& coil, const PairRatingResult& out, int index, bool partnerCoil)
{
    const auto value = [&](PairCoilOut::Offset field) { return out[PairRatingResult::coilField(index, field)]; };
    const auto block = [&](PairGeometryOut::Offset field) { return out[PairRatingResult::geometryField(index, field)]; };
    coil.pair.capacityKw = value(PairCoilOut::CoilCapacityKW);
    // The rating holds a whole number of kW, while the pair's own member above keeps the fraction.
    coil.rating.capacity = TruncateToInt32(coil.pair.capacityKw);
    coil.rating.rows = qint16(TruncateToInt32(value(PairCoilOut::CoilRowsOut)));
    coil.rating.circuits = qint16(TruncateToInt32(value(PairCoilOut::CoilCircuitsOut)));
    coil.rating.fluidVelocityMs = value(PairCoilOut::CoilFluidVelocity);
    coil.rating.fluidDropKpa = value(PairCoilOut::CoilFluidPressureDropKPa);
    coil.rating.fluidFlowLh = value(PairCoilOut::CoilFluidFlowLh);
    coil.inputs.fluidInletTempC = value(PairCoilOut::CoilFluidInletTemperature);
    // The outlet temperature goes into an input member as well, and LoopFreezes later compares the
    // glycol's freezing point with that member.
    coil.inputs.fluidSideValue = value(PairCoilOut::CoilFluidOutletTemperature);
    coil.rating.fluidOutletTempC = coil.inputs.fluidSideValue;
    coil.rating.outletAirTempC = value(PairCoilOut::CoilOutletAirTemperature);
    coil.rating.outletRhPct = value(PairCoilOut::CoilOutletRelativeHumidity);
    coil.rating.airDropPa = value(PairCoilOut::CoilAirPressureDropPa);
    coil.rating.libraryPrice = value(PairCoilOut::CoilPrice);
    coil.rating.condensateKgh = value(PairCoilOut::CoilCondensateKgh);
    coil.rating.surfaceM2 = value(PairCoilOut::CoilSurface);
    coil.rating.sensibleRatio = value(PairCoilOut::CoilSensibleRatio);
    coil.rating.overallDimAMm = value(PairCoilOut::CoilOverallWidth);
    coil.rating.overallDimBMm = value(PairCoilOut::CoilOverallHeight);

    // The engine's text arrays count from 0, the coil index from 1.
    coil.rating.designation = Designation(out.designation[std::size_t(index - 1)], coil.options.toleranceClass);
    QString connection = out.connection[std::size_t(index - 1)];
    if (connection.isEmpty())
        connection = RecoveryPairCalculation::ConnectionFromDesignation(coil.rating.designation);
    coil.rating.connectionSize = connection;
    coil.rating.secondConnectionSize = connection;

    coil.rating.blockDepthMm = block(PairGeometryOut::BlockCoilDepth);
    coil.rating.blockDepthWholeMm = qint16(TruncateToInt32(coil.rating.blockDepthMm));
    coil.rating.rowsDepthMm = block(PairGeometryOut::BlockRowsDepth);
    // Without a depth from the engine, it is the distance between the first and last row: 4 rows
    // give 4 * 26 - 26 = 78 mm on P3012 and 90 mm on other geometries; one row gives 0.
    if (coil.rating.rowsDepthMm == 0.0) {
        const double rowPitch = coil.options.geometry == kP3012 ? 26.0 : 30.0;
        coil.rating.rowsDepthMm = coil.rating.rows * rowPitch - rowPitch;
    }
    coil.rating.connectionPosition = block(PairGeometryOut::BlockConnectionPosition);
    if (coil.rating.connectionPosition == 0.0) {
        const double belowTop = coil.options.geometry != kP3012 ? 15.0 : partnerCoil ? 8.0 : 13.0;
        // Fallback for a position of 0. With a height of 990 mm and a diameter of 40 mm, P40 gives
        // 990 - 15 - 20 = 955 mm, and P3012 gives 957 mm for the own coil and 962 mm for the
        // partner's. The height is still the unrounded one, since the rounding comes below.
        coil.rating.connectionPosition = coil.inputs.finnedHeightMm - belowTop - 0.5 * coil.GetConnectionDiameter(true);
    }
    coil.rating.sectionLengthMm = qint16(TruncateToInt32(block(PairGeometryOut::BlockSectionLength)));
    coil.rating.finThicknessMm = block(PairGeometryOut::BlockFinThickness);
    coil.rating.referenceTubeWallMm = block(PairGeometryOut::BlockTubeWall);
    coil.rating.tubeWallMm = coil.rating.referenceTubeWallMm;
    coil.rating.blockWeightKg = block(PairGeometryOut::BlockWeightKg);
    coil.rating.internalVolumeM3 = block(PairGeometryOut::BlockInternalVolumeM3);

    // From here on the input itself is the built height, so a repeated calculation starts from a
    // value that rounds to itself.
    coil.inputs.finnedHeightMm = qint16(WholeTubePitches(coil.inputs.finnedHeightMm, coil.options.geometry));
    coil.rating.productionHeightMm = coil.inputs.finnedHeightMm;
    coil.rating.productionLengthMm = coil.inputs.finnedLengthMm;
    coil.rating.faceVelocityMs = FaceVelocity(coil.inputs.airFlowM3h, coil.rating.productionLengthMm, coil.inputs.finnedHeightMm);
}

void ShowText(int textNumber)
{
    platform::showMessage(InterfaceText(textNumber));
}

// Checks of the inputs before the rating; a refused pair says so in the form's status line.
bool CheckInputs(Recovery& section, const Recovery* partner, RecoveryPairForm& form)
{
    // Clears the refusal of an earlier calculation before anything can fail.
    form.ShowStatus(QString());
    if (!CoilInputChecks::CheckRecoveryCoil(section, form.OwnLists(), [&] { form.ShowSection(); }))
        return false;
    // The checks below compare two sections; a second coil described by the section itself skips
    // them.
    if (!partner)
        return true;
    const bool sameSide = section.pairInputs.role == partner->pairInputs.role;
    // The limit itself is refused: inlets of 20 and 15 °C fail, 20 and 14.9 °C pass. The pair is
    // also refused when both coils have the same role or the partner's state is not loaded.
    if (std::abs(section.inputs.inletAirTempC - partner->inputs.inletAirTempC) <= kLeastInletDifferenceK || sameSide || !partner->m_state.loaded) {
        form.ShowStatus(InterfaceText(kPairRefusedText));
        return false;
    }
    return true;
}

// The standard range rates the own coil on P3012.
void ApplyStandardRange(Recovery& section, RecoveryPairForm& form)
{
    // Must run before FillInput, which takes the geometry from the options and the fin and tube
    // from the lists that a geometry change refreshes.
    if (section.options.selectionKind != kStandardRange)
        return;
    section.options.geometry = kP3012;
    CoilList& geometry = form.OwnLists().geometry;
    // The list follows the option, so that the form and the section name the same geometry, and
    // the form is told after the selection has moved.
    geometry.select(geometry.findData(kP3012));
    form.OwnGeometryChanged();
}

// Builds the record, and on the way brings both sections into agreement; those changes stay even
// when the engine then fails.
PairRatingInput FillInput(Recovery& section, Recovery* partner, RecoveryPairForm& form, int ownIndex)
{
    section.pair.coilBDesignation.clear();
    if (partner) {
        // One loop has one fluid, so the partner takes over the glycol and the safety margin of
        // the section that rates.
        partner->inputs.safetyPct = section.inputs.safetyPct;
        partner->inputs.glycolKind = section.inputs.glycolKind;
        partner->inputs.glycolPct = section.inputs.glycolPct;
        TakeAsSecondCoil(section, *partner, false);
        // The circuits go this way alone: a count given at the partner becomes the given count of
        // the section's second coil.
        TakeAsSecondCoil(*partner, section, true);
    }
    const SectionUnit& offer = *section.m_pUnit;
    const double pressureRatio = offer.Treatment().m_dAirPressure / kStandardPressurePa;

    const qint32 ownTube = form.OwnLists().tube.selectedData();
    FitFrameToTube(ownTube, section.options.frameKind);
    // With a partner, its stored choices count; without one, the form's lists for the second coil
    // do.
    const qint32 secondFin = partner ? partner->options.chosenFin : form.SecondLists().fin.selectedData();
    const qint32 secondTube = partner ? partner->options.chosenTube : form.SecondLists().tube.selectedData();
    // Has to follow the copying above, which would otherwise put the partner's unfitted frame back
    // over the fitted one.
    FitFrameToTube(secondTube, section.coilB.frameKind);
    if (partner)
        FitFrameToTube(secondTube, partner->options.frameKind);
    // The fitted frames and copied values are shown before the engine runs, so they are visible
    // even if the rating fails.
    form.ShowSection();

    double ownCircuits = section.pairInputs.coilAGivenCircuits > 0 ? section.pairInputs.coilAGivenCircuits : 0.0;
    // In every mode but the pressure-drop one the limit is the circuit count and replaces the
    // given one: a limit of 12 means 12 circuits. In the pressure-drop mode a given count is used,
    // or 0 when there is none.
    if (section.inputs.fluidLimitKind != kMaxPressureDropGiven)
        ownCircuits = section.inputs.fluidLimit;
    const PairCoilInput own{section.inputs.airFlowM3h,    section.inputs.inletAirTempC,        section.inputs.inletHumidity,
                            double(section.inputs.finnedLengthMm), double(section.inputs.finnedHeightMm), double(section.rating.rows),
                            ownCircuits,     section.options.finPitchMm, section.options.geometry,
                            form.OwnLists().fin.selectedData(), ownTube, section.options.frameKind};
    const PairCoilInput second{section.coilB.airFlowM3h,     section.coilB.inletAirTempC,
                               section.coilB.inletRhPct,    section.coilB.finnedLengthMm,
                               section.coilB.finnedHeightMm,     double(section.coilB.rows),
                               section.coilB.givenCircuits > 0 ? double(section.coilB.givenCircuits) : 0.0,
                               section.coilB.finPitchMm, section.coilB.geometry,
                               secondFin,            secondTube,
                               section.coilB.frameKind};
    PairRatingInput in;
    PutLoop(in, section);
    PutCoil(in, ownIndex, own, pressureRatio, section.rating.loopFluidFlowLh);
    // 3 - ownIndex is the other place: 2 for an own coil at 1, and 1 for an own coil at 2.
    PutCoil(in, 3 - ownIndex, second, pressureRatio, section.rating.loopFluidFlowLh);
    return in;
}

// The engine's code: whether its results are to be read; the messages of the codes.
bool ActOnCode(int code)
{
    if (code < 0) {
        ShowText(kRatingFailedText);
        return false;
    }
    if (code == NotInitialised) {
        ShowText(kNotInitialisedText);
        return false;
    }
    if (IsQuietCode(code))
        return true;
    ShowCoilLibraryError(code, CoilCalculationKind::RunAroundPair);
    // Of the codes that show a library message, only this one still leaves results to read.
    return code == TargetNotReached;
}

// Each section of a pair of two shows its own coil: the figures of its second coil are the
// partner's.
void HoldSecondCoilInPartner(Recovery& section)
{
    // A marker in place of a figure. The circuits have no such marker and are set to 0.
    section.pair.coilBOutletAirTempC = CBatteriaRecuperoSect::kHeldByPartner;
    section.pair.coilBOutletRhPct = CBatteriaRecuperoSect::kHeldByPartner;
    section.pair.coilBAirDropPa = CBatteriaRecuperoSect::kHeldByPartner;
    section.pair.coilBCircuits = 0.0;
}

void StoreResults(Recovery& section, Recovery* partner, RecoveryPairForm& form, const PairRatingResult& out,
                  int ownIndex)
{
    // Own and second figures come from the same record; only the index tells them apart.
    const int secondIndex = 3 - ownIndex;
    const auto second = [&](PairCoilOut::Offset field) {
        return out[PairRatingResult::coilField(secondIndex, field)];
    };
    StoreCoil(section, out, ownIndex, false);
    section.rating.inletRhPct = section.inputs.inletHumidity;
    // The engine's row count replaces the one given for the second coil.
    section.coilB.rows = qint16(TruncateToInt32(second(PairCoilOut::CoilRowsOut)));
    section.pair.coilBDesignation = Designation(out.designation[std::size_t(secondIndex - 1)], section.options.toleranceClass);
    // Rounded as StoreCoil rounds the own coil, and before the face velocity, which needs the
    // built height.
    section.coilB.finnedHeightMm = WholeTubePitches(section.coilB.finnedHeightMm, section.coilB.geometry);
    section.rating.coilBFaceVelocityMs = FaceVelocity(section.coilB.airFlowM3h, section.coilB.finnedLengthMm, section.coilB.finnedHeightMm);
    section.pair.coilAEfficiencyFraction = out[PairRatingResult::coilField(ownIndex, PairCoilOut::CoilEfficiency)];
    section.pair.efficiencyFraction = out[PairTailOut::PairEfficiency];

    if (partner) {
        StoreCoil(*partner, out, secondIndex, true);
        // The partner's second coil is this section's own. It is copied again because StoreCoil
        // has just changed the rows and rounded the height since FillInput made the first copy.
        partner->coilB.rows = section.rating.rows;
        partner->coilB.finnedLengthMm = section.inputs.finnedLengthMm;
        partner->coilB.finnedHeightMm = section.inputs.finnedHeightMm;
        HoldSecondCoilInPartner(*partner);
        partner->rating.coilBFaceVelocityMs = FaceVelocity(section.inputs.airFlowM3h, section.inputs.finnedLengthMm, section.inputs.finnedHeightMm);
        partner->pair.partnerOutletAirTempC = section.rating.outletAirTempC;
        partner->pair.coilAEfficiencyFraction = second(PairCoilOut::CoilEfficiency);
        // The roles are mirrored: the partner's second coil is this section's own, so it takes
        // this section's efficiency.
        partner->pair.coilBEfficiencyFraction = section.pair.coilAEfficiencyFraction;
        partner->pair.efficiencyFraction = section.pair.efficiencyFraction;
        // The partner shows this coil itself, so the designation set above is dropped again in a
        // pair of two sections.
        section.pair.coilBDesignation.clear();
        HoldSecondCoilInPartner(section);
        return;
    }
    section.pair.coilAEfficiencyFraction = second(PairCoilOut::CoilEfficiency);
    section.pair.coilBEfficiencyFraction = section.pair.coilAEfficiencyFraction;
    // The second coil has no section to show it, so its figures are kept here, rounded once so
    // that the stored and shown values agree.
    section.pair.coilBOutletAirTempC = RoundToDecimals(second(PairCoilOut::CoilOutletAirTemperature), 2);
    section.pair.coilBOutletRhPct = RoundToDecimals(second(PairCoilOut::CoilOutletRelativeHumidity), 2);
    section.pair.coilBAirDropPa = RoundToDecimals(second(PairCoilOut::CoilAirPressureDropPa), 2);
    section.pair.coilBFluidDropKpa = RoundToDecimals(second(PairCoilOut::CoilFluidPressureDropKPa), 2);
    section.pair.coilBCircuits = second(PairCoilOut::CoilCircuitsOut);
    form.ShowSecondCoil(section.pair.coilBCircuits, section.pair.coilBOutletAirTempC, section.pair.coilBOutletRhPct, section.pair.coilBAirDropPa);
}

// The pair's efficiency against the ecodesign minimum, then the loop's glycol against freezing.
void CheckOutcome(Recovery& section, RecoveryPairForm& form)
{
    // Called for both outcomes, so a mark from an earlier calculation goes away. An efficiency of
    // exactly 68 % counts as sufficient.
    form.MarkEfficiency(section.GetRecoveryEfficiency() < RecoveryPairCalculation::kMinimumEfficiencyPercent);
    if (RecoveryPairCalculation::LoopFreezes(section))
        form.MarkMessageLine();
    section.pair.message = RecoveryPairCalculation::OutcomeMessage(section);
}

bool IsSplitUnit(const SectionUnit& offer)
{
    // Each index is -1 when unset; one that is set is enough to make the unit a split one.
    return offer.GetSplitIndex() != -1 || offer.GetFrontUpperFirstPos() != -1 || offer.GetRearUpperFirstPos() != -1;
}

} // namespace

namespace RecoveryPairCalculation {

CBatteriaRecuperoSect* FindPartner(const CBatteriaRecuperoSect& section)
{
    if (!section.m_pUnit)
        return nullptr;
    const SectionUnit& offer = *section.m_pUnit;
    for (int i = 0; i < offer.GetSectionCount(); ++i) {
        CBaseSect* other = offer.GetSection(i);
        // Sections are told apart by position. The first other section with the run-around type
        // ends the search, so further ones are never considered.
        if (other && other->GetPosition() != section.GetPosition() && other->GetTypeCode() == SectionType::RunAroundCoil)
            return dynamic_cast<CBatteriaRecuperoSect*>(other);
    }
    return nullptr;
}

QString ConnectionFromDesignation(const QString& designation)
{
    const qsizetype c = designation.lastIndexOf(QLatin1Char('C'));
    const qsizetype dash = designation.lastIndexOf(QLatin1Char('-'));
    // A missing dash gives -1 and is caught by the second test. A text ending in "C 2-1" gives
    // "2": the part after the last C, up to the last dash, without the space.
    if (c < 0 || dash < c)
        return {};
    return designation.mid(c + 1, dash - c - 1).trimmed();
}

double LoopFreezingPointC(qint16 glycolKind, double glycolPercent)
{
    const GlycolFamily family = glycolKind <= 1 ? GlycolFamily::Propylene : GlycolFamily::Ethylene;
    return RoundToDecimals(GlycolFreezingPoint(family, glycolPercent), 2);
}

bool LoopFreezes(const CBatteriaRecuperoSect& section)
{
    // Strictly above: a freezing point of -10.5 °C with an outlet of -11 °C freezes, while equal
    // values do not. The outlet is the rated one only after StoreCoil has run.
    return LoopFreezingPointC(section.inputs.glycolKind, section.inputs.glycolPct) > section.inputs.fluidSideValue;
}

QString OutcomeMessage(CBatteriaRecuperoSect& section)
{
    QStringList said;
    // Uses the same two tests as the marks in CheckOutcome, so text and marks agree; the
    // efficiency comes first when both apply.
    if (section.GetRecoveryEfficiency() < kMinimumEfficiencyPercent)
        said.append(InterfaceText(kLowEfficiencyText));
    if (LoopFreezes(section))
        said.append(InterfaceText(kFreezingLoopText));
    return said.join(QStringLiteral(" - "));
}

void Calculate(CBatteriaRecuperoSect& section, RecoveryPairForm& form, const PairRateFunction& rate)
{
    // a pair is a pair of a unit
    if (!section.m_pUnit)
        return;
    SectionUnit& offer = *section.m_pUnit;
    // Withdrawn before the checks, so that every early return below leaves the section marked as
    // not rated.
    section.pair.rated = false;
    form.EnableInputs();
    offer.ResetPriceTotal();
    Recovery* partner = FindPartner(section);
    // A refused pair still notifies, since the checks run after the rated mark and the price total
    // were reset.
    if (!CheckInputs(section, partner, form))
        return NotifySectionChanged();
    if (section.pairInputs.role == kNoCalculation)
        return;
    if (section.pairInputs.role == kExhaustAir && partner) {
        // the partner in the outdoor air rates the pair for both
        form.EnableLoopControls(false);
        // The geometry is set before the hint goes out, because the partner's calculation copies
        // this coil as its second one.
        ApplyStandardRange(section, form);
        form.Broadcast(HintPairCalculate);
        form.ShowSection();
        return;
    }

    form.EnableLoopControls(true);
    ApplyStandardRange(section, form);
    // the engine's first coil is the outdoor-air coil
    const int ownIndex = section.pairInputs.role == kExhaustAir ? 2 : 1;
    const PairRatingInput in = FillInput(section, partner, form, ownIndex);
    PairRatingResult out;
    // Nothing is stored unless the code allows it, so a failed rating never mixes new figures with
    // old ones.
    if (!ActOnCode(rate(in, out)))
        return;

    StoreResults(section, partner, form, out, ownIndex);
    section.pair.rated = true;
    form.ShowResults();
    // Comes after StoreResults, as it judges the efficiency and the fluid outlet that were just
    // stored.
    CheckOutcome(section, form);

    form.ShowSection();
    if (partner) {
        // Set before the broadcast, so that a view answering the hint finds the partner already
        // rated.
        partner->pair.rated = true;
        form.Broadcast(HintPairRated);
    }
    // The first argument is 1 just for an exhaust-air coil in a split unit, and 0 in every other
    // case.
    offer.UpdateViews(section.pairInputs.role == kExhaustAir && IsSplitUnit(offer) ? 1 : 0, section.m_place.onTop);
    NotifySectionChanged();
}

} // namespace RecoveryPairCalculation
