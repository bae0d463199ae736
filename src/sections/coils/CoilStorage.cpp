// The rows the water coils, condensers, evaporators and recovery coils keep in the offers database
// (or in the templates database while a unit template is edited): one row per coil, keyed by the
// section's IDSezOfferta, in the table of its kind.
#include "air/UnitFactors.h"
#include "sections/coils/CBatteriaCondSect.h"
#include "sections/coils/CBatteriaEvapSect.h"
#include "sections/coils/CBatteriaRecuperoSect.h"
#include "sections/coils/CBatteriaSect.h"
#include "sections/coils/CoilList.h"
#include "sections/coils/CoilRatingCollector.h"

#include "offer/OfferSession.h"
#include "offer/TreatmentDesign.h"
#include "platform/db/CDBCmdBase.h"
#include "platform/db/CRowset.h"
#include "platform/values/NumberHelpers.h"
#include "sections/base/SectionUnit.h"
#include "sections/base/StoredColumns.h"

#include <algorithm>
#include <vector>

namespace {

// The drops and the leaving air and water a rating gives: the unit's figures are worked out of
// them (the fan's pressure, the next section's inlet, the rounded drop shown, the printed
// temperatures), so a coil opened again must hold them as rated, or a figure rounded from them
// may move.
constexpr int kRatedResult = kFullPrecision;

template <class Coil>
using ColumnList = std::vector<StoredColumn<Coil>>;

// What the rating gives beyond the rating's own columns: kept so that a coil opened again is priced,
// weighed, printed and drawn as it was rated. Appended after the older columns of each table.
template <class Coil>
void AppendRatingProducts(ColumnList<Coil>& columns)
{
    columns.insert(columns.end(), {
        {"LibraryPrice", &Coil::rating, &CoilRating::libraryPrice, kFullPrecision},
        {"CoilWeight", &Coil::rating, &CoilRating::blockWeightKg, kFullPrecision},
        {"CoilDepth", &Coil::rating, &CoilRating::blockDepthMm, kFullPrecision},
        {"QUOTAD", &Coil::rating, &CoilRating::blockDepthWholeMm},
        {"RowsDepth", &Coil::rating, &CoilRating::rowsDepthMm, kFullPrecision},
        {"ConnectionPosition", &Coil::rating, &CoilRating::connectionPosition, kFullPrecision},
        {"FinThickness", &Coil::rating, &CoilRating::finThicknessMm, kFullPrecision},
        {"TubeWall", &Coil::rating, &CoilRating::tubeWallMm, kFullPrecision},
        {"InternalVolume", &Coil::rating, &CoilRating::internalVolumeM3, kFullPrecision},
        {"DimA", &Coil::rating, &CoilRating::overallDimAMm, kFullPrecision},
        {"DimB", &Coil::rating, &CoilRating::overallDimBMm, kFullPrecision},
        {"ProdHeight", &Coil::rating, &CoilRating::productionHeightMm, kFullPrecision},
        {"ProdLength", &Coil::rating, &CoilRating::productionLengthMm, kFullPrecision},
        {"ActualHeight", &Coil::rating, &CoilRating::ratedFinnedHeightMm, kFullPrecision},
        {"ActualLength", &Coil::rating, &CoilRating::ratedFinnedLengthMm, kFullPrecision},
    });
}

// The columns of the two refrigerant tables from Ranghi to Tlin, equal in both.
template <class Coil>
ColumnList<Coil> RefrigerantHead()
{
    return {
        {"Ranghi", &Coil::rating, &CoilRating::rows},           {"DpAir", &Coil::rating, &CoilRating::airDropPa, kRatedResult},
        {"DpLiq", &Coil::rating, &CoilRating::fluidDropKpa, kRatedResult}, {"PortataLiq", &Coil::rating, &CoilRating::fluidFlowLh},
        {"TipoLiq", &Coil::inputs, &CoilInputs::fluidCode},         {"Tgin", &Coil::inputs, &CoilInputs::inletAirTempC},
        {"Umgin", &Coil::inputs, &CoilInputs::inletHumidity},             {"TipoUmgin", &Coil::inputs, &CoilInputs::inletHumidityKind},
        {"TipoPortLiq", &Coil::inputs, &CoilInputs::fluidSideKind}, {"Potenza", &Coil::rating, &CoilRating::capacity},
        {"Sigla", &Coil::rating, &CoilRating::designation, 50},         {"Tlin", &Coil::inputs, &CoilInputs::fluidInletTempC},
    };
}

// The columns of the two refrigerant tables from Tgout to Velgas, equal in both.
template <class Coil>
void AppendRefrigerantAirSide(ColumnList<Coil>& columns)
{
    columns.insert(columns.end(), {
        {"Tgout", &Coil::rating, &CoilRating::outletAirTempC, kRatedResult}, {"Umgout", &Coil::rating, &CoilRating::outletRhPct, kRatedResult},
        {"TipoBatt", &Coil::options, &CoilOptions::geometry},       {"PassoAlette", &Coil::options, &CoilOptions::finPitchMm},
        {"TipoTubo", &Coil::options, &CoilOptions::tubeKind},       {"TipoAletta", &Coil::options, &CoilOptions::finKind},
        {"TipoPotenza", &Coil::inputs, &CoilInputs::dutyKind}, {"Velliq", &Coil::rating, &CoilRating::fluidVelocityMs},
        {"Velgas", &Coil::rating, &CoilRating::faceVelocityMs},
    });
}

// The columns that close every coil table, the selections of tube and fin and the loose supply.
template <class Coil>
void AppendSelections(ColumnList<Coil>& columns)
{
    columns.insert(columns.end(), {
        {"SELTUBO", &Coil::options, &CoilOptions::chosenTube},
        {"SELALETTA", &Coil::options, &CoilOptions::chosenFin},
        {"SOLOCOMPONENTE", &Coil::options, &CoilOptions::suppliedLoose},
    });
}

// SEZIONE_BATTERIE after its row key, in table order (the unused connection column of older
// programs, ATTACCHI, holds the first connection).
const StoredColumns<CBatteriaSect>& WaterColumns()
{
    using W = CBatteriaSect;
    static const StoredColumns<W> columns = [] {
        ColumnList<W> list{
            {"Ranghi", &W::rating, &CoilRating::rows},           {"DpAir", &W::rating, &CoilRating::airDropPa, kRatedResult},
            {"DpLiq", &W::rating, &CoilRating::fluidDropKpa, kRatedResult}, {"PortataLiq", &W::rating, &CoilRating::fluidFlowLh},
            {"TipoLiq", &W::inputs, &CoilInputs::fluidCode},         {"PercGlicole", &W::inputs, &CoilInputs::glycolPct},
            {"Tgin", &W::inputs, &CoilInputs::inletAirTempC},               {"Umgin", &W::inputs, &CoilInputs::inletHumidity},
            {"TipoUmgin", &W::inputs, &CoilInputs::inletHumidityKind},     {"TipoPortLiq", &W::inputs, &CoilInputs::fluidSideKind},
            {"Potenza", &W::rating, &CoilRating::capacity},         {"Sigla", &W::rating, &CoilRating::designation, 50},
            {"Tlin", &W::inputs, &CoilInputs::fluidInletTempC},               {"Tlout", &W::inputs, &CoilInputs::fluidSideValue},
            {"Tgout", &W::rating, &CoilRating::outletAirTempC, kRatedResult}, {"Umgout", &W::rating, &CoilRating::outletRhPct, kRatedResult},
            {"TipoBatt", &W::options, &CoilOptions::geometry},       {"PassoAlette", &W::options, &CoilOptions::finPitchMm},
            {"TipoTubo", &W::options, &CoilOptions::tubeKind},       {"TipoAletta", &W::options, &CoilOptions::finKind},
            {"TipoPotenza", &W::inputs, &CoilInputs::dutyKind}, {"Velliq", &W::rating, &CoilRating::fluidVelocityMs},
            {"Velgas", &W::rating, &CoilRating::faceVelocityMs},           {"TipoGlic", &W::inputs, &CoilInputs::glycolKind},
            {"CIRCUITIDPMAX", &W::inputs, &CoilInputs::fluidLimit}, {"TipoCircuiti", &W::inputs, &CoilInputs::fluidLimitKind},
            {"Condensa", &W::rating, &CoilRating::condensateKgh},       {"RappST", &W::rating, &CoilRating::sensibleRatio},
            {"NBatt", &W::rating, &CoilRating::stackedCoils},             {"Spessore", &W::rating, &CoilRating::sectionLengthMm},
            {"Separatore", &W::options, &CoilOptions::separatorKind},   {"ATTACCHI", &W::rating, &CoilRating::connectionSize, 10},
            {"NCircuiti", &W::rating, &CoilRating::circuits},     {"Superficie", &W::rating, &CoilRating::surfaceM2, kRatedResult},
            {"PORTATALIQKG", &W::rating, &CoilRating::fluidMassFlowKgh, CoilRatingCollector::kStoredMassFlowDecimals}, {"safety", &W::inputs, &CoilInputs::safetyPct},
            {"TERMOSTATO", &W::options, &CoilOptions::thermostat},   {"UMGIN1", &W::rating, &CoilRating::inletRhPct},
            {"TLOUT1", &W::rating, &CoilRating::fluidOutletTempC, kRatedResult}, {"MATBAC", &W::options, &CoilOptions::drainPanMaterial},
            {"TIPOSELEZIONE", &W::options, &CoilOptions::selectionKind}, {"PREDISP", &W::options, &CoilOptions::providedForOnly},
            {"MARCA", &W::options, &CoilOptions::maker},             {"BASE", &W::inputs, &CoilInputs::finnedLengthMm},
            {"ALT", &W::inputs, &CoilInputs::finnedHeightMm},                 {"ZONA", &W::inputs, &CoilInputs::climateZone},
            {"TOLLERANZA", &W::options, &CoilOptions::toleranceClass},   {"telaio", &W::options, &CoilOptions::frameKind},
        };
        AppendSelections(list);
        AppendRatingProducts(list);
        list.push_back({"TypedDuty", &W::inputs, &CoilInputs::dutyValue, kFullPrecision});
        // the check page: what the user typed, then what the check gave
        list.insert(list.end(), {
            {"CheckMode", &W::checkInputs, &CoilCheckInputs::targetKind},
            {"CheckTarget", &W::checkInputs, &CoilCheckInputs::target, kFullPrecision},
            {"CheckInput", &W::checkInputs, &CoilCheckInputs::fluidInletTempC, kFullPrecision},
            {"CheckTgin", &W::checkInputs, &CoilCheckInputs::inletAirTempC, kFullPrecision},
            {"CheckUmgin", &W::checkInputs, &CoilCheckInputs::inletRhPct, kFullPrecision},
            {"CheckActive", &W::checkInputs, &CoilCheckInputs::active},
            {"CheckDone", &W::checkResult, &CoilCheckResult::met},
            {"CheckResult1", &W::checkResult, &CoilCheckResult::fluidOutletTempC, kFullPrecision},
            {"CheckResult2", &W::checkResult, &CoilCheckResult::capacityKcalh, kFullPrecision},
            {"CheckResult3", &W::checkResult, &CoilCheckResult::fluidFlowLh, kFullPrecision},
            {"CheckTgout", &W::checkResult, &CoilCheckResult::outletAirTempC, kFullPrecision},
            {"CheckUmgout", &W::checkResult, &CoilCheckResult::outletRhPct, kFullPrecision},
        });
        list.push_back({"RatingWarning", &W::rating, &CoilRating::warningTextNumber});
        list.push_back({"MarginReached", &W::rating, &CoilRating::marginReachedPct, kFullPrecision});
        return StoredColumns<W>("SEZIONE_BATTERIE", "IDOffer", std::move(list));
    }();
    return columns;
}

// SEZIONE_BATTERIECOND after its row key, in table order: its Tlout holds the condensing
// pressure, ATTACCHI and ATTACCHI2 the two connections.
const StoredColumns<CBatteriaCondSect>& CondenserColumns()
{
    using C = CBatteriaCondSect;
    static const StoredColumns<C> columns = [] {
        ColumnList<C> list = RefrigerantHead<C>();
        list.push_back({"Tlout", &C::refrigerant, &CondenserInputs::condensingPressureBar});
        AppendRefrigerantAirSide(list);
        list.insert(list.end(), {
            {"NBatt", &C::rating, &CoilRating::stackedCoils},             {"TempCond", &C::refrigerantRating, &CondenserRating::condensingTempC, CoilRatingCollector::kStoredCondensingTempDecimals},
            {"Superficie", &C::rating, &CoilRating::surfaceM2, kRatedResult}, {"NCircuiti", &C::rating, &CoilRating::circuits},
            {"Surrisc", &C::refrigerant, &CondenserInputs::superheatK},         {"Sottoraff", &C::refrigerant, &CondenserInputs::subcoolingK},
            {"Dpliqc", &C::refrigerantRating, &CondenserRating::refrigerantDropK},           {"Safety", &C::inputs, &CoilInputs::safetyPct},
            {"NCimp", &C::refrigerant, &CondenserInputs::imposedCircuits},             {"ATTACCHI", &C::rating, &CoilRating::connectionSize, 15},
            {"ATTACCHI2", &C::rating, &CoilRating::secondConnectionSize, 15}, {"TIPOSELEZIONE", &C::options, &CoilOptions::selectionKind},
            {"PREDISP", &C::options, &CoilOptions::providedForOnly},         {"MARCA", &C::options, &CoilOptions::maker},
            {"BASE", &C::inputs, &CoilInputs::finnedLengthMm},               {"ALT", &C::inputs, &CoilInputs::finnedHeightMm},
            {"TELAIO", &C::options, &CoilOptions::frameKind},
        });
        AppendSelections(list);
        AppendRatingProducts(list);
        list.push_back({"Spessore", &C::rating, &CoilRating::sectionLengthMm});
        list.push_back({"TypedDuty", &C::inputs, &CoilInputs::dutyValue, kFullPrecision});
        list.push_back({"RatingWarning", &C::rating, &CoilRating::warningTextNumber});
        return StoredColumns<C>("SEZIONE_BATTERIECOND", "IDOffer", std::move(list));
    }();
    return columns;
}

// SEZIONE_BATTERIEEVAP after its row key, in table order: Tlout holds the condensing temperature,
// ATTACCHI2 the second connection; RISERVA and RISERVA2 stay unused.
const StoredColumns<CBatteriaEvapSect>& EvaporatorColumns()
{
    using E = CBatteriaEvapSect;
    static const StoredColumns<E> columns = [] {
        ColumnList<E> list = RefrigerantHead<E>();
        list.push_back({"Tlout", &E::refrigerant, &EvaporatorInputs::condensingTempC});
        AppendRefrigerantAirSide(list);
        list.insert(list.end(), {
            {"PresCond", &E::refrigerantRating, &EvaporatorRating::condensingPressureBar},       {"PresEvap", &E::refrigerantRating, &EvaporatorRating::evaporatingPressureBar},
            {"Condensa", &E::rating, &CoilRating::condensateKgh},       {"RappST", &E::rating, &CoilRating::sensibleRatio},
            {"NBatt", &E::rating, &CoilRating::stackedCoils},             {"Separatore", &E::options, &CoilOptions::separatorKind},
            {"Superficie", &E::rating, &CoilRating::surfaceM2, kRatedResult}, {"Ncircuiti", &E::rating, &CoilRating::circuits},
            {"Surrisc", &E::refrigerant, &EvaporatorInputs::superheatK},         {"Sottoraff", &E::refrigerant, &EvaporatorInputs::subcoolingK},
            {"DiametroDistr", &E::refrigerantRating, &EvaporatorRating::distributorDiameterMm, CoilRatingCollector::kStoredDistributorDecimals}, {"DPLIQC", &E::refrigerantRating, &EvaporatorRating::refrigerantDropK},
            {"SAFETY", &E::inputs, &CoilInputs::safetyPct},           {"ATTACCHI2", &E::rating, &CoilRating::secondConnectionSize, 15},
            {"MATBAC", &E::options, &CoilOptions::drainPanMaterial},           {"TIPOSELEZIONE", &E::options, &CoilOptions::selectionKind},
            {"PREDISP", &E::options, &CoilOptions::providedForOnly},         {"MARCA", &E::options, &CoilOptions::maker},
            {"BASE", &E::inputs, &CoilInputs::finnedLengthMm},               {"ALT", &E::inputs, &CoilInputs::finnedHeightMm},
            {"telaio", &E::options, &CoilOptions::frameKind},
        });
        AppendSelections(list);
        AppendRatingProducts(list);
        list.push_back({"Spessore", &E::rating, &CoilRating::sectionLengthMm});
        list.push_back({"TypedDuty", &E::inputs, &CoilInputs::dutyValue, kFullPrecision});
        list.push_back({"RatingWarning", &E::rating, &CoilRating::warningTextNumber});
        return StoredColumns<E>("SEZIONE_BATTERIEEVAP", "IDOffer", std::move(list));
    }();
    return columns;
}

// SEZIONE_BATTERIERECUPERO after its row key, in table order: coil A in the water coil's structs,
// coil B in coilB (the column UMGIN1 is coil B's inlet humidity), the pair's inputs, then the
// pair's results (coil A's UMGIN1 in UMGIN1A).
const StoredColumns<CBatteriaRecuperoSect>& RecoveryColumns()
{
    using R = CBatteriaRecuperoSect;
    static const StoredColumns<R> columns = [] {
        ColumnList<R> list{
            {"Ranghi", &R::rating, &CoilRating::rows},               {"TipoBatt", &R::options, &CoilOptions::geometry},
            {"PassoAlette", &R::options, &CoilOptions::finPitchMm},     {"TipoTubo", &R::options, &CoilOptions::tubeKind},
            {"TipoAletta", &R::options, &CoilOptions::finKind},       {"TipoRecupero", &R::pairInputs, &RecoveryPairInputs::role},
            {"NBatt", &R::rating, &CoilRating::stackedCoils},                 {"Predisp", &R::options, &CoilOptions::providedForOnly},
            {"tgin", &R::inputs, &CoilInputs::inletAirTempC},                   {"umgin", &R::inputs, &CoilInputs::inletHumidity},
            {"marca", &R::options, &CoilOptions::maker},                 {"tipoliq", &R::inputs, &CoilInputs::fluidCode},
            {"tipoglic", &R::inputs, &CoilInputs::glycolKind},           {"percglicole", &R::inputs, &CoilInputs::glycolPct},
            {"TIPOCIRCUITI", &R::inputs, &CoilInputs::fluidLimitKind},   {"DPMAX", &R::inputs, &CoilInputs::fluidLimit},
            {"RANGHI1", &R::coilB, &RecoveryCoilB::rows},             {"TIPOBATT1", &R::coilB, &RecoveryCoilB::geometry},
            {"PASSOALETTE1", &R::coilB, &RecoveryCoilB::finPitchMm},   {"TIPOTUBO1", &R::coilB, &RecoveryCoilB::tubeKind},
            {"TIPOALETTA1", &R::coilB, &RecoveryCoilB::finKind},     {"TGIN1", &R::coilB, &RecoveryCoilB::inletAirTempC},
            {"UMGIN1", &R::coilB, &RecoveryCoilB::inletRhPct},            {"PORTATA1", &R::coilB, &RecoveryCoilB::airFlowM3h},
            {"BASE1", &R::coilB, &RecoveryCoilB::finnedLengthMm},                 {"ALTEZZA1", &R::coilB, &RecoveryCoilB::finnedHeightMm},
            {"base", &R::inputs, &CoilInputs::finnedLengthMm},                   {"alt", &R::inputs, &CoilInputs::finnedHeightMm},
            {"port", &R::inputs, &CoilInputs::airFlowM3h},                   {"telaio", &R::options, &CoilOptions::frameKind},
            {"telaioRec", &R::coilB, &RecoveryCoilB::frameKind},         {"TOLLERANZA", &R::options, &CoilOptions::toleranceClass},
            {"NCMANDATA", &R::pairInputs, &RecoveryPairInputs::coilAGivenCircuits},         {"NCRIPRESA", &R::coilB, &RecoveryCoilB::givenCircuits},
            {"PORTATA", &R::rating, &CoilRating::loopFluidFlowLh, 0},          {"SEPARATORE", &R::options, &CoilOptions::separatorKind},
            {"TIPOSELEZIONE", &R::options, &CoilOptions::selectionKind}, {"CONVASCA", &R::pairInputs, &RecoveryPairInputs::withDrainTray},
            {"APPSPEC", &R::pairInputs, &RecoveryPairInputs::coilAText, 255},        {"APPSPEC1", &R::coilB, &RecoveryCoilB::text, 255},
            {"SELTUBO", &R::options, &CoilOptions::chosenTube},             {"SELALETTA", &R::options, &CoilOptions::chosenFin},
            {"SELTUBOREC", &R::coilB, &RecoveryCoilB::chosenTube},       {"SELALETTAREC", &R::coilB, &RecoveryCoilB::chosenFin},
            {"SELAHU", &R::pairInputs, &RecoveryPairInputs::chosenUnit},               {"TERMOSTATO", &R::options, &CoilOptions::thermostat},
            {"SAFETY", &R::inputs, &CoilInputs::safetyPct},               {"EFFMINIMA", &R::pairInputs, &RecoveryPairInputs::minimumEfficiencyPct},
            {"SOLOCOMPONENTE", &R::options, &CoilOptions::suppliedLoose},
            {"RecoveryRated", &R::pair, &RecoveryPairRating::rated},
        };
        AppendRatingProducts(list);
        list.insert(list.end(), {
            {"Spessore", &R::rating, &CoilRating::sectionLengthMm},
            {"Potenza", &R::rating, &CoilRating::capacity},
            {"CapacityKW", &R::pair, &RecoveryPairRating::capacityKw, kFullPrecision},
            {"NCircuiti", &R::rating, &CoilRating::circuits},
            {"Velliq", &R::rating, &CoilRating::fluidVelocityMs, kFullPrecision},
            {"DpLiq", &R::rating, &CoilRating::fluidDropKpa, kFullPrecision},
            {"PortataLiq", &R::rating, &CoilRating::fluidFlowLh, kFullPrecision},
            {"Tlin", &R::inputs, &CoilInputs::fluidInletTempC, kFullPrecision},
            {"Tlout", &R::inputs, &CoilInputs::fluidSideValue, kFullPrecision},
            {"TLOUT1", &R::rating, &CoilRating::fluidOutletTempC, kFullPrecision},
            {"Tgout", &R::rating, &CoilRating::outletAirTempC, kFullPrecision},
            {"Umgout", &R::rating, &CoilRating::outletRhPct, kFullPrecision},
            {"UMGIN1A", &R::rating, &CoilRating::inletRhPct, kFullPrecision},
            {"DpAir", &R::rating, &CoilRating::airDropPa, kFullPrecision},
            {"Condensa", &R::rating, &CoilRating::condensateKgh, kFullPrecision},
            {"Superficie", &R::rating, &CoilRating::surfaceM2, kFullPrecision},
            {"RappST", &R::rating, &CoilRating::sensibleRatio, kFullPrecision},
            {"Sigla", &R::rating, &CoilRating::designation, 50},
            {"SiglaB", &R::pair, &RecoveryPairRating::coilBDesignation, 50},
            {"ATTACCHI", &R::rating, &CoilRating::connectionSize, 15},
            {"ATTACCHI2", &R::rating, &CoilRating::secondConnectionSize, 15},
            {"TubeWallReference", &R::rating, &CoilRating::referenceTubeWallMm, kFullPrecision},
            {"Velgas", &R::rating, &CoilRating::faceVelocityMs, kFullPrecision},
            {"VelgasB", &R::rating, &CoilRating::coilBFaceVelocityMs, kFullPrecision},
            {"EfficiencyA", &R::pair, &RecoveryPairRating::coilAEfficiencyFraction, kFullPrecision},
            {"EfficiencyB", &R::pair, &RecoveryPairRating::coilBEfficiencyFraction, kFullPrecision},
            {"PairEfficiency", &R::pair, &RecoveryPairRating::efficiencyFraction, kFullPrecision},
            {"TgoutPartner", &R::pair, &RecoveryPairRating::partnerOutletAirTempC, kFullPrecision},
            {"TgoutB", &R::pair, &RecoveryPairRating::coilBOutletAirTempC, kFullPrecision},
            {"UmgoutB", &R::pair, &RecoveryPairRating::coilBOutletRhPct, kFullPrecision},
            {"DpAirB", &R::pair, &RecoveryPairRating::coilBAirDropPa, kFullPrecision},
            {"DpLiqB", &R::pair, &RecoveryPairRating::coilBFluidDropKpa, kFullPrecision},
            {"RecoveryMessage", &R::pair, &RecoveryPairRating::message, kFullPrecision},
            {"CircuitiB", &R::pair, &RecoveryPairRating::coilBCircuits, kFullPrecision},
        });
        return StoredColumns<R>("SEZIONE_BATTERIERECUPERO", "IDOffer", std::move(list));
    }();
    return columns;
}

// Reads the coil's row into the coil. A NULL column, or every column of a missing row, gives the
// value of the kind's constructor; a row this program wrote has none, which spares making a coil
// (and loading its picture) for those values. The finned size stays the unit's where the row does
// not give it: a unit template's rows do not, nor does a missing row. found tells whether the row
// was there.
template <class Coil>
bool LoadStored(Coil& coil, CDBCmdBase& session, const StoredColumns<Coil>& columns, int idSezOfferta,
                bool finnedSizeStored, bool& found)
{
    CRowset row;
    if (!columns.ReadRow(session, idSezOfferta, row))
        return false;
    found = row.hasRow();
    const qint16 unitBase = coil.inputs.finnedLengthMm;
    const qint16 unitHeight = coil.inputs.finnedHeightMm;
    if (!found || columns.HasNullColumn(row)) {
        const Coil start;
        columns.Copy(start, coil);
    }
    if (found)
        columns.Read(row, coil, StoredNull::KeepsMember);
    if (!found || !finnedSizeStored) {
        coil.inputs.finnedLengthMm = unitBase;
        coil.inputs.finnedHeightMm = unitHeight;
    }
    coil.m_nIdSezOfferta = found ? StoredColumns<Coil>::SectionKey(row) : 0;
    return true;
}

// Geometry 1 (P60) is built as 94 (P40).
constexpr qint16 kOldWideGeometry = 1;
constexpr qint16 kGeometryP40 = 94;
constexpr qint16 kGeometryP3012 = 2;
constexpr qint16 kGeometryP25 = 113;
// A stored loose-supply value of older programs that means no loose supply.
constexpr qint32 kOldLooseSupply = 3;
constexpr qint32 kNoSelection = -1;
constexpr qint32 kLibraryMaker = 1;
constexpr double kMostFinPitchMm = 6.0;

// A pitch above 6 mm, which the coil library does not build on P3012 or P25, is built as 6 mm; a
// pitch beyond every pitch a coil is built with stays as stored, for an import to refuse by name.
double MendLargeFinPitch(double pitchMm)
{
    return pitchMm > kMostFinPitchMm && CBatteriaSect::FinPitchRangeMm().Contains(pitchMm) ? kMostFinPitchMm : pitchMm;
}

// The rules every one of the three kinds applies to what it read.
void MendCommonValues(CBatteriaSect& coil)
{
    if (coil.options.geometry == kOldWideGeometry)
        coil.options.geometry = kGeometryP40;
    if (coil.options.suppliedLoose == kOldLooseSupply)
        coil.options.suppliedLoose = 0;
}

// Rows from before the tube and fin were chosen by their codes number some tube kinds otherwise.
void MendOldTubeKind(CBatteriaSect& coil)
{
    if (coil.options.chosenTube != kNoSelection || coil.options.chosenFin != kNoSelection)
        return;
    switch (coil.options.tubeKind) {
    case 4: coil.options.tubeKind = 7; break;
    case 5: coil.options.tubeKind = 9; break;
    case 6: coil.options.tubeKind = 8; break;
    default: break;
    }
}

// A refrigerant coil's table holds 0 for no selection and has no column of its own for the
// rating's relative humidity.
void MendRefrigerantValues(CBatteriaSect& coil)
{
    if (coil.options.chosenTube == 0)
        coil.options.chosenTube = kNoSelection;
    if (coil.options.chosenFin == 0)
        coil.options.chosenFin = kNoSelection;
    coil.rating.inletRhPct = coil.inputs.inletHumidity;
}

// The duty as typed; a row stored before it was kept (NULL, read as the start value 0) shows the
// stored member that TipoPotenza names, which is the rated value.
double DesignValueOf(const CBatteriaSect& coil, double current)
{
    if (current != 0.0)
        return current;
    switch (coil.inputs.dutyKind) {
    case 0: return coil.rating.capacity;
    case 1: return RoundToDecimals(coil.rating.capacity / kKcalhPerKw, 2);
    case 2: return coil.rating.outletAirTempC;
    case 3: return coil.rating.rows;
    default: return current;
    }
}

// A duty nobody typed is stored as the value the coil opens with again, so that a reopened unit
// saves the row it was opened from.
template <class Coil>
bool InsertCoilRow(Coil& coil, const StoredColumns<Coil>& columns, int idOfferRighe, int idSezOfferta,
                   CDBCmdBase& session)
{
    const double typedDuty = coil.inputs.dutyValue;
    coil.inputs.dutyValue = DesignValueOf(coil, typedDuty);
    const bool inserted = columns.Insert(session, coil, idOfferRighe, idSezOfferta);
    coil.inputs.dutyValue = typedDuty;
    return inserted;
}

bool IsWaterCoil(int typeCode)
{
    return typeCode == SectionType::HeatingWaterCoil || typeCode == SectionType::CoolingWaterCoil;
}

} // namespace

bool CBatteriaSect::LoadFromOffer(CRowset& accessoryRows, int idOffer, int idSezOfferta)
{
    if (!CBaseSect::LoadFromOffer(accessoryRows, idOffer, idSezOfferta))
        return false;
    // the electric heater keeps a row of its own kind
    if (!IsWaterCoil(m_nTypeCode))
        return true;
    bool found = false;
    const bool templateMode = Offer().Session().m_bTemplateMode;
    if (!LoadStored(*this, Offer().GetSession(), WaterColumns(), idSezOfferta, !templateMode, found))
        return false;
    if (found) {
        MendCommonValues(*this);
        MendOldTubeKind(*this);
        constexpr qint16 kRelativeHumidity = 1;
        if ((rating.inletRhPct <= 0.0 || rating.inletRhPct > 100.0) && inputs.inletHumidityKind == kRelativeHumidity
            && !Offer().Session().m_bReadingAsStored)
            rating.inletRhPct = inputs.inletHumidity;
        if (options.maker == kLibraryMaker && (options.geometry == kGeometryP3012 || options.geometry == kGeometryP25))
            options.finPitchMm = MendLargeFinPitch(options.finPitchMm);
        inputs.dutyValue = DesignValueOf(*this, inputs.dutyValue);
        // the rating's remark shows as it did after the rating
        if (rating.warningTextNumber > 0)
            SetCalcError(rating.warningTextNumber);
    }
    UpdateSymbolName(true);
    return true;
}

bool CBatteriaSect::SaveToOffer(int idOfferRighe, int idSezOfferta, int index, CDBCmdBase& session)
{
    if (!CBaseSect::SaveToOffer(idOfferRighe, idSezOfferta, index, session))
        return false;
    if (!IsWaterCoil(m_nTypeCode))
        return true;
    if (!m_state.loaded && !Offer().Session().m_bTemplateMode)
        return true;
    return InsertCoilRow(*this, WaterColumns(), idOfferRighe, idSezOfferta, session);
}

QString CBatteriaSect::RestoreStoredState()
{
    if (IsWaterCoil(m_nTypeCode) && m_pUnit) {
        CheckUpstreamSections();
        // the check page shows a post-heating coil the offer's target, kept equal to the coil's
        if (inputs.postHeating || inputs.upstreamHeated)
            m_pUnit->EditTreatment().m_dTreatmentValues[TreatmentDesign::CheckAirOutletTemp] = checkInputs.target;
    }
    return CBaseSect::RestoreStoredState();
}

bool CBatteriaCondSect::LoadFromOffer(CRowset& accessoryRows, int idOffer, int idSezOfferta)
{
    if (!CBaseSect::LoadFromOffer(accessoryRows, idOffer, idSezOfferta))
        return false;
    bool found = false;
    if (!LoadStored(*this, Offer().GetSession(), CondenserColumns(), idSezOfferta, true, found))
        return false;
    if (found) {
        MendCommonValues(*this);
        MendRefrigerantValues(*this);
        MendOldTubeKind(*this);
        inputs.dutyValue = DesignValueOf(*this, inputs.dutyValue);
    }
    UpdateSymbolName(true);
    return true;
}

bool CBatteriaCondSect::SaveToOffer(int idOfferRighe, int idSezOfferta, int index, CDBCmdBase& session)
{
    if (!CBaseSect::SaveToOffer(idOfferRighe, idSezOfferta, index, session))
        return false;
    if (!m_state.loaded)
        return true;
    return InsertCoilRow(*this, CondenserColumns(), idOfferRighe, idSezOfferta, session);
}

bool CBatteriaEvapSect::LoadFromOffer(CRowset& accessoryRows, int idOffer, int idSezOfferta)
{
    if (!CBaseSect::LoadFromOffer(accessoryRows, idOffer, idSezOfferta))
        return false;
    bool found = false;
    if (!LoadStored(*this, Offer().GetSession(), EvaporatorColumns(), idSezOfferta, true, found))
        return false;
    if (found) {
        MendCommonValues(*this);
        MendRefrigerantValues(*this);
        // rows from before the selections were stored number the tube kinds of these geometries
        // otherwise
        if (options.chosenTube == kNoSelection && options.chosenFin == kNoSelection) {
            if (options.geometry == kGeometryP3012 && options.tubeKind == 1)
                options.tubeKind = 2;
            else if (options.geometry == kGeometryP40 && (options.tubeKind == 1 || options.tubeKind > 3))
                options.tubeKind = 2;
        }
        inputs.dutyValue = DesignValueOf(*this, inputs.dutyValue);
    }
    UpdateSymbolName(true);
    return true;
}

bool CBatteriaEvapSect::SaveToOffer(int idOfferRighe, int idSezOfferta, int index, CDBCmdBase& session)
{
    if (!CBaseSect::SaveToOffer(idOfferRighe, idSezOfferta, index, session))
        return false;
    if (!m_state.loaded)
        return true;
    return InsertCoilRow(*this, EvaporatorColumns(), idOfferRighe, idSezOfferta, session);
}

namespace {

constexpr qint16 kGeometryP40SecondMaker = 3;
constexpr int kPrePaintedFin = 2;
constexpr double kThickFinMm = 0.2;
constexpr double kThinnedFinMm = 0.11;
constexpr double kOldFinPitchMm = 1.6;
constexpr double kFinPitchOfOldRowsMm = 2.0;

// A recovery coil's fin pitch as older programs stored it: above 6 mm on P3012 of the coil
// library, and the 1.6 mm pitch that recovery coils are no longer built with.
double MendRecoveryFinPitch(double pitchMm, qint32 maker, qint16 geometry)
{
    if (maker == kLibraryMaker && geometry == kGeometryP3012)
        pitchMm = MendLargeFinPitch(pitchMm);
    if (qFuzzyCompare(pitchMm, kOldFinPitchMm))
        return kFinPitchOfOldRowsMm;
    return pitchMm;
}

// A recovery coil's chosen fin: without one (a row from before the selections, or none chosen)
// neither fin nor tube counts as chosen; otherwise its thickness to two decimals, a coil library
// pre-painted fin of 0.2 mm or more built as 0.11 mm.
void MendRecoveryFin(qint32& fin, qint32& tube, qint32 maker, qint16 geometry)
{
    if (fin <= 0) {
        fin = kNoSelection;
        tube = kNoSelection;
        return;
    }
    const int material = CoilItemMaterial(fin);
    double thicknessMm = CoilItemThicknessMm(fin);
    if (maker == kLibraryMaker && geometry != kGeometryP40SecondMaker && material == kPrePaintedFin
        && thicknessMm >= kThickFinMm)
        thicknessMm = kThinnedFinMm;
    // two decimals of a mm are whole µm
    fin = CoilItemData(material, qRound(thicknessMm * 1000.0));
}

// Rows from before the selections number some recovery tube kinds otherwise.
void MendRecoveryTubeKind(qint16& tubeKind, qint32 fin, qint32 tube)
{
    if (fin != kNoSelection || tube != kNoSelection)
        return;
    switch (tubeKind) {
    case 4: tubeKind = 7; break;
    case 5: tubeKind = 9; break;
    case 6: tubeKind = 11; break;
    default: break;
    }
}

} // namespace

bool CBatteriaRecuperoSect::LoadFromOffer(CRowset& accessoryRows, int idOffer, int idSezOfferta)
{
    if (!CBaseSect::LoadFromOffer(accessoryRows, idOffer, idSezOfferta))
        return false;
    const StoredColumns<CBatteriaRecuperoSect>& columns = RecoveryColumns();
    CRowset row;
    if (!columns.ReadRow(Offer().GetSession(), idSezOfferta, row))
        return false;
    // an invalid coil writes no row: the unit opens with the coil as the unit made it
    if (!row.hasRow())
        return true;

    // the row read over the kind's start values, and the values a NULL column gives where they
    // differ from those
    CBatteriaRecuperoSect stored;
    stored.inputs.glycolPct = kDefaultGlycolPct;
    stored.options.thermostat = 1;
    stored.inputs.safetyPct = 0.0;
    stored.pairInputs.minimumEfficiencyPct = 0.0;
    columns.Read(row, stored, StoredNull::KeepsMember);

    if (stored.options.geometry == kOldWideGeometry)
        stored.options.geometry = kGeometryP40;
    stored.options.finPitchMm = MendRecoveryFinPitch(stored.options.finPitchMm, options.maker, stored.options.geometry);
    MendRecoveryFin(stored.options.chosenFin, stored.options.chosenTube, options.maker, stored.options.geometry);
    MendRecoveryTubeKind(stored.options.tubeKind, stored.options.chosenFin, stored.options.chosenTube);

    const SectionUnit& offer = Offer();
    const double unitWidth = GetRowDimension();
    const double innerHeight = offer.GetInnerHeight(m_nPosition);
    const int airFlow = offer.GetAirFlow(m_nPosition);
    // what stands in for a missing size, flow or share of an older row; nothing while the row is
    // read as it stands
    const bool standsIn = !offer.Session().m_bReadingAsStored;
    if (stored.inputs.glycolKind < 0)
        stored.inputs.glycolKind = 0;
    if (stored.inputs.glycolPct < 0.0 && standsIn)
        stored.inputs.glycolPct = kDefaultGlycolPct;
    if (stored.inputs.finnedLengthMm <= 0 && standsIn)
        stored.inputs.finnedLengthMm = qint16(TruncateToInt32(unitWidth));
    if (stored.inputs.finnedHeightMm <= 0 && standsIn)
        stored.inputs.finnedHeightMm = qint16(TruncateToInt32(innerHeight));
    if (stored.inputs.airFlowM3h <= 0.0)
        stored.inputs.airFlowM3h = airFlow;
    if (stored.options.toleranceClass < 0 || stored.options.toleranceClass > 2)
        stored.options.toleranceClass = kDefaultToleranceClass;
    stored.options.separatorKind = std::max(stored.options.separatorKind, 0);
    stored.options.selectionKind = std::max(stored.options.selectionKind, 0);
    if (stored.pairInputs.withDrainTray < 0)
        stored.pairInputs.withDrainTray = 1;
    if (stored.options.chosenTube == 0)
        stored.options.chosenTube = kNoSelection;
    if (stored.pairInputs.chosenUnit <= 0)
        stored.pairInputs.chosenUnit = kNoSelection;
    if (stored.options.thermostat < 0)
        stored.options.thermostat = 1;
    if (stored.options.suppliedLoose == kOldLooseSupply)
        stored.options.suppliedLoose = 0;

    // coil B's columns are empty together in rows from before coil B was stored
    if (!row.isNull("ALTEZZA1") && stored.inputs.fluidLimit > 0.0) {
        stored.coilB.finPitchMm = MendRecoveryFinPitch(stored.coilB.finPitchMm, stored.options.maker, stored.coilB.geometry);
        if (stored.coilB.chosenTube == 0)
            stored.coilB.chosenTube = kNoSelection;
        MendRecoveryFin(stored.coilB.chosenFin, stored.coilB.chosenTube, stored.options.maker, stored.coilB.geometry);
        MendRecoveryTubeKind(stored.coilB.tubeKind, stored.coilB.chosenFin, stored.coilB.chosenTube);
        if (stored.coilB.airFlowM3h <= 0.0 && standsIn)
            stored.coilB.airFlowM3h = airFlow;
        if (stored.coilB.finnedLengthMm <= 0.0 && standsIn)
            stored.coilB.finnedLengthMm = offer.GetRowBaseWidth(m_nPosition);
        if (stored.coilB.finnedHeightMm <= 0.0 && standsIn)
            stored.coilB.finnedHeightMm = innerHeight;
    } else {
        constexpr qint32 kOutdoorAirRole = 0;
        const bool outdoor = stored.pairInputs.role == kOutdoorAirRole;
        stored.inputs.fluidLimitKind = 1;
        stored.inputs.fluidLimit = kDefaultMaxFluidDropKpa;
        stored.coilB.geometry = kOldWideGeometry;
        stored.coilB.tubeKind = 1;
        stored.coilB.finKind = 0;
        stored.coilB.rows = kDefaultCoilBRows;
        stored.coilB.finPitchMm = 2.5;
        stored.coilB.chosenTube = kNoSelection;
        stored.coilB.chosenFin = kNoSelection;
        stored.coilB.frameKind = 3;
        // coil B sits in the other air stream: exhaust air for an outdoor-air coil
        stored.coilB.inletAirTempC = outdoor ? 20.0 : -5.0;
        stored.coilB.inletRhPct = outdoor ? 50.0 : 80.0;
        stored.coilB.airFlowM3h = airFlow;
        stored.coilB.finnedLengthMm = TruncateToInt32(unitWidth);
        stored.coilB.finnedHeightMm = innerHeight;
    }

    columns.Copy(stored, *this);
    FollowRole();
    m_nIdSezOfferta = row.toLong("IDSezOfferta");
    UpdateSymbolName(true);
    return true;
}

bool CBatteriaRecuperoSect::SaveToOffer(int idOfferRighe, int idSezOfferta, int index, CDBCmdBase& session)
{
    if (!CBaseSect::SaveToOffer(idOfferRighe, idSezOfferta, index, session))
        return false;
    if (!m_state.loaded)
        return true;
    return RecoveryColumns().Insert(session, *this, idOfferRighe, idSezOfferta);
}
