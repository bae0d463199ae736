// A mixing chamber in the offers (or templates) database: its accessory rows, one
// SEZIONE_CAMEREMISCELA row with its air flow, and for each damper section an owned row of
// OFFERTA_SEZIONI under which the damper section stores its own rows.
#include "sections/mixing/CCamereMiscela.h"

#include "platform/db/CDBCmdBase.h"
#include "platform/db/CRowset.h"
#include "sections/base/SectionUnit.h"
#include "sections/base/StoredColumns.h"

namespace {

// the air flow as the whole number that "%.0f" prints: to nearest, halves to even
const StoredColumns<CCamereMiscela>& ChamberColumns()
{
    static const StoredColumns<CCamereMiscela> columns("SEZIONE_CAMEREMISCELA", "IDOfferRighe",
                                                       {{"Portata", &CCamereMiscela::airFlowM3h, 0}});
    return columns;
}

} // namespace

bool CCamereMiscela::LoadFromOffer(CRowset& accessoryRows, int idOffer, int idSezOfferta)
{
    if (!CBaseSectGrid::LoadFromOffer(accessoryRows, idOffer, idSezOfferta))
        return false;
    const StoredColumns<CCamereMiscela>& columns = ChamberColumns();
    CRowset row;
    if (!columns.ReadRow(Offer().GetSession(), idSezOfferta, row, QStringLiteral("IDCAMERA")))
        return false;
    m_nIdSezOfferta = idSezOfferta;
    // stored incomplete: no row, and no damper rows of its own either
    if (!row.hasRow())
        return true;
    columns.Read(row, *this, StoredNull::ReadsZero);
    // the owned rows, not the keys after the chamber's: those may be another section's or unit's
    const QList<CCamereMiscela*> dampers{m_pDamper2.get(), m_pDamper3.get()};
    for (int i = 0; i < int(dampers.size()) && i < int(m_arrChildKeys.size()); ++i) {
        if (!dampers[i])
            continue;
        CBaseSect::MoveToSectionRows(accessoryRows, m_arrChildKeys[i]);
        // a damper section that cannot read its rows keeps its start values
        dampers[i]->LoadFromOffer(accessoryRows, idOffer, m_arrChildKeys[i]);
    }
    return true;
}

bool CCamereMiscela::SaveToOffer(int idOfferRighe, int idSezOfferta, int index, CDBCmdBase& session)
{
    if (!CBaseSectGrid::SaveToOffer(idOfferRighe, idSezOfferta, index, session))
        return false;
    if (!IsComplete())
        return true;
    if (!ChamberColumns().Insert(session, *this, idOfferRighe, idSezOfferta))
        return false;
    for (CCamereMiscela* damper : {m_pDamper2.get(), m_pDamper3.get()}) {
        if (!damper)
            continue;
        // an owned row: the unit's load makes no section of it and hands its key to the chamber
        const qint32 key = session.InsertAndGetNewId(
            QStringLiteral("INSERT INTO OFFERTA_SEZIONI (IDOfferRighe, IDSezione, Posizione, Crea, MTOP) "
                           "VALUES (?, ?, ?, ?, ?)"),
            QStringLiteral("OFFERTA_SEZIONI"), QStringLiteral("IDSezOfferta"),
            {idOfferRighe, int(SectionType::MixingChamber), index, 1, m_place.onTop ? 1 : 0});
        if (key == -1 || !damper->SaveToOffer(idOfferRighe, key, index, session))
            return false;
    }
    return true;
}
