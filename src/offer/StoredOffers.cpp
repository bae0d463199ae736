#include "offer/StoredOffers.h"

#include "offer/COffer.h"
#include "platform/db/CDBCmdBase.h"

bool DeleteStoredOffer(qint32 idOffer, bool templateMode)
{
    // an offer object of its own, so that the open offer keeps its key, its units and its unit
    COffer offer;
    offer.m_bTemplateMode = templateMode;
    offer.m_nIdOffer = idOffer;
    CDBCmdBase& session = offer.GetSession();
    CLocalTransaction transaction(session);
    if (!transaction.started() || !offer.LoadUnitList(idOffer))
        return false;
    // an offer row without units goes too; deleting its last unit would have taken it
    const bool deleted = offer.m_arrUnitRows.isEmpty()
                             ? session.ExecuteSQL(QStringLiteral("DELETE FROM OFFERTE WHERE IDOFFER = ?"), {idOffer})
                             : offer.DeleteOffer();
    return deleted && transaction.commit();
}

bool PlaceCopiedUnit(COffer& offer, qint32 idUnitRow)
{
    CDBCmdBase& session = offer.GetSession();
    CRowset last;
    if (!session.query(QStringLiteral("SELECT MAX(POSMACCHINA) FROM OFFERTE_RIGHE WHERE IDOffer = ? AND IDOFFERRIGHE <> ?"),
                       {offer.m_nIdOffer, idUnitRow}, last))
        return false;
    // no other unit: the first place
    const qint32 position = last.toLong(1) + 1;
    if (!session.ExecuteSQL(QStringLiteral("UPDATE OFFERTE_RIGHE SET POSMACCHINA = ? WHERE IDOFFERRIGHE = ?"),
                            {position, idUnitRow}))
        return false;
    return offer.LoadUnitList(offer.m_nIdOffer);
}
