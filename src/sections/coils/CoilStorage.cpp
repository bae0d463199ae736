// The rows the water coils, condensers, evaporators and recovery coils keep in the offers database
// (or in the templates database while a unit template is edited): one row per coil, keyed by the
// section's IDSezOfferta, in the table of its kind.
#include "air/UnitFactors.h"
#include "sections/coils/CBatteriaCondSect.h"
#include "sections/coils/CBatteriaEvapSect.h"
#include "sections/coils/CBatteriaRecuperoSect.h"
#include "sections/coils/CBatteriaSect.h"
#include "sections/coils/CoilList.h"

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
        {"LibraryPrice", &Coil::LibraryPrice, kFullPrecision},
        {"CoilWeight", &Coil::CoilWeight, kFullPrecision},
        {"CoilDepth", &Coil::CoilDepth, kFullPrecision},
        {"QUOTAD", &Coil::QUOTAD},
        {"RowsDepth", &Coil::RowsDepth, kFullPrecision},
        {"ConnectionPosition", &Coil::ConnectionPosition, kFullPrecision},
        {"FinThickness", &Coil::FinThickness, kFullPrecision},
        {"TubeWall", &Coil::TubeWall, kFullPrecision},
        {"InternalVolume", &Coil::InternalVolume, kFullPrecision},
        {"DimA", &Coil::DimA, kFullPrecision},
        {"DimB", &Coil::DimB, kFullPrecision},
        {"ProdHeight", &Coil::ProdHeight, kFullPrecision},
        {"ProdLength", &Coil::ProdLength, kFullPrecision},
        {"ActualHeight", &Coil::ActualHeight, kFullPrecision},
        {"ActualLength", &Coil::ActualLength, kFullPrecision},
    });
}

// The columns of the two refrigerant tables from Ranghi to Tlin, equal in both.
template <class Coil>
ColumnList<Coil> RefrigerantHead()
{
    return {
        {"Ranghi", &Coil::Ranghi},           {"DpAir", &Coil::DpAir, kRatedResult},
        {"DpLiq", &Coil::DpLiq, kRatedResult}, {"PortataLiq", &Coil::PortataLiq},
        {"TipoLiq", &Coil::TipoLiq},         {"Tgin", &Coil::Tgin},
        {"Umgin", &Coil::Umgin},             {"TipoUmgin", &Coil::TipoUmgin},
        {"TipoPortLiq", &Coil::TipoPortLiq}, {"Potenza", &Coil::Potenza},
        {"Sigla", &Coil::Sigla, 50},         {"Tlin", &Coil::Tlin},
    };
}

// The columns of the two refrigerant tables from Tgout to Velgas, equal in both.
template <class Coil>
void AppendRefrigerantAirSide(ColumnList<Coil>& columns)
{
    columns.insert(columns.end(), {
        {"Tgout", &Coil::Tgout, kRatedResult}, {"Umgout", &Coil::Umgout, kRatedResult},
        {"TipoBatt", &Coil::TipoBatt},       {"PassoAlette", &Coil::PassoAlette},
        {"TipoTubo", &Coil::TipoTubo},       {"TipoAletta", &Coil::TipoAletta},
        {"TipoPotenza", &Coil::TipoPotenza}, {"Velliq", &Coil::Velliq},
        {"Velgas", &Coil::Velgas},
    });
}

// The columns that close every coil table, the selections of tube and fin and the loose supply.
template <class Coil>
void AppendSelections(ColumnList<Coil>& columns)
{
    columns.insert(columns.end(), {
        {"SELTUBO", &Coil::SELTUBO},
        {"SELALETTA", &Coil::SELALETTA},
        {"SOLOCOMPONENTE", &Coil::SOLOCOMPONENTE},
    });
}

// SEZIONE_BATTERIE after its row key, in table order (the unused connection column of older
// programs, ATTACCHI, holds the first connection).
const StoredColumns<CBatteriaSect>& WaterColumns()
{
    using W = CBatteriaSect;
    static const StoredColumns<W> columns = [] {
        ColumnList<W> list{
            {"Ranghi", &W::Ranghi},           {"DpAir", &W::DpAir, kRatedResult},
            {"DpLiq", &W::DpLiq, kRatedResult}, {"PortataLiq", &W::PortataLiq},
            {"TipoLiq", &W::TipoLiq},         {"PercGlicole", &W::PercGlicole},
            {"Tgin", &W::Tgin},               {"Umgin", &W::Umgin},
            {"TipoUmgin", &W::TipoUmgin},     {"TipoPortLiq", &W::TipoPortLiq},
            {"Potenza", &W::Potenza},         {"Sigla", &W::Sigla, 50},
            {"Tlin", &W::Tlin},               {"Tlout", &W::Tlout},
            {"Tgout", &W::Tgout, kRatedResult}, {"Umgout", &W::Umgout, kRatedResult},
            {"TipoBatt", &W::TipoBatt},       {"PassoAlette", &W::PassoAlette},
            {"TipoTubo", &W::TipoTubo},       {"TipoAletta", &W::TipoAletta},
            {"TipoPotenza", &W::TipoPotenza}, {"Velliq", &W::Velliq},
            {"Velgas", &W::Velgas},           {"TipoGlic", &W::TipoGlic},
            {"CIRCUITIDPMAX", &W::CIRCUITIDPMAX}, {"TipoCircuiti", &W::TipoCircuiti},
            {"Condensa", &W::Condensa},       {"RappST", &W::RappST},
            {"NBatt", &W::NBatt},             {"Spessore", &W::Spessore},
            {"Separatore", &W::Separatore},   {"ATTACCHI", &W::ConnectionSize, 10},
            {"NCircuiti", &W::NCircuiti},     {"Superficie", &W::Superficie, 3},
            {"PORTATALIQKG", &W::PORTATALIQKG, 3}, {"safety", &W::Safety},
            {"TERMOSTATO", &W::TERMOSTATO},   {"UMGIN1", &W::UMGIN1},
            {"TLOUT1", &W::TLOUT1, kRatedResult}, {"MATBAC", &W::MATBAC},
            {"TIPOSELEZIONE", &W::TIPOSELEZIONE}, {"PREDISP", &W::PREDISP},
            {"MARCA", &W::MARCA},             {"BASE", &W::BASE},
            {"ALT", &W::ALT},                 {"ZONA", &W::ZONA},
            {"TOLLERANZA", &W::TOLLERANZA},   {"telaio", &W::TELAIO},
        };
        AppendSelections(list);
        AppendRatingProducts(list);
        list.push_back({"TypedDuty", &W::DesignValue, kFullPrecision});
        // the check page: what the user typed, then what the check gave
        list.insert(list.end(), {
            {"CheckMode", &W::CheckMode},
            {"CheckTarget", &W::CheckTarget, kFullPrecision},
            {"CheckInput", &W::CheckInput, kFullPrecision},
            {"CheckTgin", &W::CheckTgin, kFullPrecision},
            {"CheckUmgin", &W::CheckUmgin, kFullPrecision},
            {"CheckActive", &W::CheckActive},
            {"CheckDone", &W::CheckDone},
            {"CheckResult1", &W::CheckResult1, kFullPrecision},
            {"CheckResult2", &W::CheckResult2, kFullPrecision},
            {"CheckResult3", &W::CheckResult3, kFullPrecision},
            {"CheckTgout", &W::CheckTgout, kFullPrecision},
            {"CheckUmgout", &W::CheckUmgout, kFullPrecision},
        });
        list.push_back({"RatingWarning", &W::RatingWarning});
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
        list.push_back({"Tlout", &C::TloutCond});
        AppendRefrigerantAirSide(list);
        list.insert(list.end(), {
            {"NBatt", &C::NBatt},             {"TempCond", &C::TempCond, 5},
            {"Superficie", &C::Superficie, 3}, {"NCircuiti", &C::NCircuiti},
            {"Surrisc", &C::Surrisc},         {"Sottoraff", &C::Sottoraff},
            {"Dpliqc", &C::Dpliqc},           {"Safety", &C::Safety},
            {"NCimp", &C::NCimp},             {"ATTACCHI", &C::ConnectionSize, 15},
            {"ATTACCHI2", &C::ConnectionSize2, 15}, {"TIPOSELEZIONE", &C::TIPOSELEZIONE},
            {"PREDISP", &C::PREDISP},         {"MARCA", &C::MARCA},
            {"BASE", &C::BASE},               {"ALT", &C::ALT},
            {"TELAIO", &C::TELAIO},
        });
        AppendSelections(list);
        AppendRatingProducts(list);
        list.push_back({"Spessore", &C::Spessore});
        list.push_back({"TypedDuty", &C::DesignValue, kFullPrecision});
        list.push_back({"RatingWarning", &C::RatingWarning});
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
        list.push_back({"Tlout", &E::condensingTempC});
        AppendRefrigerantAirSide(list);
        list.insert(list.end(), {
            {"PresCond", &E::PresCond},       {"PresEvap", &E::PresEvap},
            {"Condensa", &E::Condensa},       {"RappST", &E::RappST},
            {"NBatt", &E::NBatt},             {"Separatore", &E::Separatore},
            {"Superficie", &E::Superficie, 3}, {"Ncircuiti", &E::NCircuiti},
            {"Surrisc", &E::Surrisc},         {"Sottoraff", &E::Sottoraff},
            {"DiametroDistr", &E::DiametroDistr, 0}, {"DPLIQC", &E::DPLIQC},
            {"SAFETY", &E::Safety},           {"ATTACCHI2", &E::ConnectionSize2, 15},
            {"MATBAC", &E::MATBAC},           {"TIPOSELEZIONE", &E::TIPOSELEZIONE},
            {"PREDISP", &E::PREDISP},         {"MARCA", &E::MARCA},
            {"BASE", &E::BASE},               {"ALT", &E::ALT},
            {"telaio", &E::TELAIO},
        });
        AppendSelections(list);
        AppendRatingProducts(list);
        list.push_back({"Spessore", &E::Spessore});
        list.push_back({"TypedDuty", &E::DesignValue, kFullPrecision});
        list.push_back({"RatingWarning", &E::RatingWarning});
        return StoredColumns<E>("SEZIONE_BATTERIEEVAP", "IDOffer", std::move(list));
    }();
    return columns;
}

// SEZIONE_BATTERIERECUPERO after its row key, in table order: coil A in the water coil's members,
// coil B in those ending in 1 or Rec (the column UMGIN1 is coil B's inlet humidity), then the
// pair's results (coil A's UMGIN1 in UMGIN1A).
const StoredColumns<CBatteriaRecuperoSect>& RecoveryColumns()
{
    using R = CBatteriaRecuperoSect;
    static const StoredColumns<R> columns = [] {
        ColumnList<R> list{
            {"Ranghi", &R::Ranghi},               {"TipoBatt", &R::TipoBatt},
            {"PassoAlette", &R::PassoAlette},     {"TipoTubo", &R::TipoTubo},
            {"TipoAletta", &R::TipoAletta},       {"TipoRecupero", &R::TipoRecupero},
            {"NBatt", &R::NBatt},                 {"Predisp", &R::PREDISP},
            {"tgin", &R::Tgin},                   {"umgin", &R::Umgin},
            {"marca", &R::MARCA},                 {"tipoliq", &R::TipoLiq},
            {"tipoglic", &R::TipoGlic},           {"percglicole", &R::PercGlicole},
            {"TIPOCIRCUITI", &R::TipoCircuiti},   {"DPMAX", &R::CIRCUITIDPMAX},
            {"RANGHI1", &R::RANGHI1},             {"TIPOBATT1", &R::TIPOBATT1},
            {"PASSOALETTE1", &R::PASSOALETTE1},   {"TIPOTUBO1", &R::TIPOTUBO1},
            {"TIPOALETTA1", &R::TIPOALETTA1},     {"TGIN1", &R::TGIN1},
            {"UMGIN1", &R::UMGIN1Rec},            {"PORTATA1", &R::PORTATA1},
            {"BASE1", &R::BASE1},                 {"ALTEZZA1", &R::ALTEZZA1},
            {"base", &R::BASE},                   {"alt", &R::ALT},
            {"port", &R::port},                   {"telaio", &R::TELAIO},
            {"telaioRec", &R::telaioRec},         {"TOLLERANZA", &R::TOLLERANZA},
            {"NCMANDATA", &R::NCMANDATA},         {"NCRIPRESA", &R::NCRIPRESA},
            {"PORTATA", &R::PORTATA, 0},          {"SEPARATORE", &R::Separatore},
            {"TIPOSELEZIONE", &R::TIPOSELEZIONE}, {"CONVASCA", &R::CONVASCA},
            {"APPSPEC", &R::APPSPEC, 255},        {"APPSPEC1", &R::APPSPEC1, 255},
            {"SELTUBO", &R::SELTUBO},             {"SELALETTA", &R::SELALETTA},
            {"SELTUBOREC", &R::SELTUBOREC},       {"SELALETTAREC", &R::SELALETTAREC},
            {"SELAHU", &R::SELAHU},               {"TERMOSTATO", &R::TERMOSTATO},
            {"SAFETY", &R::Safety},               {"EFFMINIMA", &R::EFFMINIMA},
            {"SOLOCOMPONENTE", &R::SOLOCOMPONENTE},
            {"RecoveryRated", &R::RecoveryRated},
        };
        AppendRatingProducts(list);
        list.insert(list.end(), {
            {"Spessore", &R::Spessore},
            {"Potenza", &R::Potenza},
            {"CapacityKW", &R::CapacityKW, kFullPrecision},
            {"NCircuiti", &R::NCircuiti},
            {"Velliq", &R::Velliq, kFullPrecision},
            {"DpLiq", &R::DpLiq, kFullPrecision},
            {"PortataLiq", &R::PortataLiq, kFullPrecision},
            {"Tlin", &R::Tlin, kFullPrecision},
            {"Tlout", &R::Tlout, kFullPrecision},
            {"TLOUT1", &R::TLOUT1, kFullPrecision},
            {"Tgout", &R::Tgout, kFullPrecision},
            {"Umgout", &R::Umgout, kFullPrecision},
            {"UMGIN1A", &R::UMGIN1, kFullPrecision},
            {"DpAir", &R::DpAir, kFullPrecision},
            {"Condensa", &R::Condensa, kFullPrecision},
            {"Superficie", &R::Superficie, kFullPrecision},
            {"RappST", &R::RappST, kFullPrecision},
            {"Sigla", &R::Sigla, 50},
            {"SiglaB", &R::SiglaB, 50},
            {"ATTACCHI", &R::ConnectionSize, 15},
            {"ATTACCHI2", &R::ConnectionSize2, 15},
            {"TubeWallReference", &R::TubeWallReference, kFullPrecision},
            {"Velgas", &R::Velgas, kFullPrecision},
            {"VelgasB", &R::VelgasB, kFullPrecision},
            {"EfficiencyA", &R::EfficiencyA, kFullPrecision},
            {"EfficiencyB", &R::EfficiencyB, kFullPrecision},
            {"PairEfficiency", &R::PairEfficiency, kFullPrecision},
            {"TgoutPartner", &R::TgoutPartner, kFullPrecision},
            {"TgoutB", &R::TgoutB, kFullPrecision},
            {"UmgoutB", &R::UmgoutB, kFullPrecision},
            {"DpAirB", &R::DpAirB, kFullPrecision},
            {"DpLiqB", &R::DpLiqB, kFullPrecision},
            {"RecoveryMessage", &R::RecoveryMessage, kFullPrecision},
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
    const qint16 unitBase = coil.BASE;
    const qint16 unitHeight = coil.ALT;
    if (!found || columns.HasNullColumn(row)) {
        const Coil start;
        columns.Copy(start, coil);
    }
    if (found)
        columns.Read(row, coil, StoredNull::KeepsMember);
    if (!found || !finnedSizeStored) {
        coil.BASE = unitBase;
        coil.ALT = unitHeight;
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

// The rules every one of the three kinds applies to what it read.
void MendCommonValues(CBatteriaSect& coil)
{
    if (coil.TipoBatt == kOldWideGeometry)
        coil.TipoBatt = kGeometryP40;
    if (coil.SOLOCOMPONENTE == kOldLooseSupply)
        coil.SOLOCOMPONENTE = 0;
}

// Rows from before the tube and fin were chosen by their codes number some tube kinds otherwise.
void MendOldTubeKind(CBatteriaSect& coil)
{
    if (coil.SELTUBO != kNoSelection || coil.SELALETTA != kNoSelection)
        return;
    switch (coil.TipoTubo) {
    case 4: coil.TipoTubo = 7; break;
    case 5: coil.TipoTubo = 9; break;
    case 6: coil.TipoTubo = 8; break;
    default: break;
    }
}

// A refrigerant coil's table holds 0 for no selection and has no column of its own for the
// rating's relative humidity.
void MendRefrigerantValues(CBatteriaSect& coil)
{
    if (coil.SELTUBO == 0)
        coil.SELTUBO = kNoSelection;
    if (coil.SELALETTA == 0)
        coil.SELALETTA = kNoSelection;
    coil.UMGIN1 = coil.Umgin;
}

// The duty as typed; a row stored before it was kept (NULL, read as the start value 0) shows the
// stored member that TipoPotenza names, which is the rated value.
double DesignValueOf(const CBatteriaSect& coil, double current)
{
    if (current != 0.0)
        return current;
    switch (coil.TipoPotenza) {
    case 0: return coil.Potenza;
    case 1: return RoundToDecimals(coil.Potenza / kKcalhPerKw, 2);
    case 2: return coil.Tgout;
    case 3: return coil.Ranghi;
    default: return current;
    }
}

// A duty nobody typed is stored as the value the coil opens with again, so that a reopened unit
// saves the row it was opened from.
template <class Coil>
bool InsertCoilRow(Coil& coil, const StoredColumns<Coil>& columns, int idOfferRighe, int idSezOfferta,
                   CDBCmdBase& session)
{
    const double typedDuty = coil.DesignValue;
    coil.DesignValue = DesignValueOf(coil, typedDuty);
    const bool inserted = columns.Insert(session, coil, idOfferRighe, idSezOfferta);
    coil.DesignValue = typedDuty;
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
        if ((UMGIN1 <= 0.0 || UMGIN1 > 100.0) && TipoUmgin == kRelativeHumidity)
            UMGIN1 = Umgin;
        if (MARCA == kLibraryMaker && (TipoBatt == kGeometryP3012 || TipoBatt == kGeometryP25)
            && PassoAlette > kMostFinPitchMm)
            PassoAlette = kMostFinPitchMm;
        DesignValue = DesignValueOf(*this, DesignValue);
        // the rating's remark shows as it did after the rating
        if (RatingWarning > 0)
            SetCalcError(RatingWarning);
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
        if (PostHeating || UpstreamHeated)
            m_pUnit->EditTreatment().m_dTreatmentValues[TreatmentDesign::CheckAirOutletTemp] = CheckTarget;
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
        DesignValue = DesignValueOf(*this, DesignValue);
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
        if (SELTUBO == kNoSelection && SELALETTA == kNoSelection) {
            if (TipoBatt == kGeometryP3012 && TipoTubo == 1)
                TipoTubo = 2;
            else if (TipoBatt == kGeometryP40 && (TipoTubo == 1 || TipoTubo > 3))
                TipoTubo = 2;
        }
        DesignValue = DesignValueOf(*this, DesignValue);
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
    if (maker == kLibraryMaker && geometry == kGeometryP3012 && pitchMm > kMostFinPitchMm)
        return kMostFinPitchMm;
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
    stored.PercGlicole = DefaultGlycol;
    stored.TERMOSTATO = 1;
    stored.Safety = 0.0;
    stored.EFFMINIMA = 0.0;
    columns.Read(row, stored, StoredNull::KeepsMember);

    if (stored.TipoBatt == kOldWideGeometry)
        stored.TipoBatt = kGeometryP40;
    stored.PassoAlette = MendRecoveryFinPitch(stored.PassoAlette, MARCA, stored.TipoBatt);
    MendRecoveryFin(stored.SELALETTA, stored.SELTUBO, MARCA, stored.TipoBatt);
    MendRecoveryTubeKind(stored.TipoTubo, stored.SELALETTA, stored.SELTUBO);

    const SectionUnit& offer = Offer();
    const double unitWidth = GetRowDimension();
    const double innerHeight = offer.GetInnerHeight(m_nPosition);
    const int airFlow = offer.GetAirFlow(m_nPosition);
    if (stored.TipoGlic < 0)
        stored.TipoGlic = 0;
    if (stored.PercGlicole < 0.0)
        stored.PercGlicole = DefaultGlycol;
    if (stored.BASE <= 0)
        stored.BASE = qint16(TruncateToInt32(unitWidth));
    if (stored.ALT <= 0)
        stored.ALT = qint16(TruncateToInt32(innerHeight));
    if (stored.port <= 0.0)
        stored.port = airFlow;
    if (stored.TOLLERANZA < 0 || stored.TOLLERANZA > 2)
        stored.TOLLERANZA = DefaultTolerance;
    stored.Separatore = std::max(stored.Separatore, 0);
    stored.TIPOSELEZIONE = std::max(stored.TIPOSELEZIONE, 0);
    if (stored.CONVASCA < 0)
        stored.CONVASCA = 1;
    if (stored.SELTUBO == 0)
        stored.SELTUBO = kNoSelection;
    if (stored.SELAHU <= 0)
        stored.SELAHU = kNoSelection;
    if (stored.TERMOSTATO < 0)
        stored.TERMOSTATO = 1;
    if (stored.SOLOCOMPONENTE == kOldLooseSupply)
        stored.SOLOCOMPONENTE = 0;

    // coil B's columns are empty together in rows from before coil B was stored
    if (!row.isNull("ALTEZZA1") && stored.CIRCUITIDPMAX > 0.0) {
        stored.PASSOALETTE1 = MendRecoveryFinPitch(stored.PASSOALETTE1, stored.MARCA, stored.TIPOBATT1);
        if (stored.SELTUBOREC == 0)
            stored.SELTUBOREC = kNoSelection;
        MendRecoveryFin(stored.SELALETTAREC, stored.SELTUBOREC, stored.MARCA, stored.TIPOBATT1);
        MendRecoveryTubeKind(stored.TIPOTUBO1, stored.SELALETTAREC, stored.SELTUBOREC);
        if (stored.PORTATA1 <= 0.0)
            stored.PORTATA1 = airFlow;
        if (stored.BASE1 <= 0.0)
            stored.BASE1 = offer.GetRowBaseWidth(m_nPosition);
        if (stored.ALTEZZA1 <= 0.0)
            stored.ALTEZZA1 = innerHeight;
    } else {
        constexpr qint32 kOutdoorAirRole = 0;
        const bool outdoor = stored.TipoRecupero == kOutdoorAirRole;
        stored.TipoCircuiti = 1;
        stored.CIRCUITIDPMAX = DefaultDpMax;
        stored.TIPOBATT1 = kOldWideGeometry;
        stored.TIPOTUBO1 = 1;
        stored.TIPOALETTA1 = 0;
        stored.RANGHI1 = DefaultRowsB;
        stored.PASSOALETTE1 = 2.5;
        stored.SELTUBOREC = kNoSelection;
        stored.SELALETTAREC = kNoSelection;
        stored.telaioRec = 3;
        // coil B sits in the other air stream: exhaust air for an outdoor-air coil
        stored.TGIN1 = outdoor ? 20.0 : -5.0;
        stored.UMGIN1Rec = outdoor ? 50.0 : 80.0;
        stored.PORTATA1 = airFlow;
        stored.BASE1 = TruncateToInt32(unitWidth);
        stored.ALTEZZA1 = innerHeight;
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
