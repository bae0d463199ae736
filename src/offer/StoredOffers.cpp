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

std::optional<int> LargestOfferNumber(CDBCmdBase& session, int year)
{
    CRowset largest;
    if (!session.query(QStringLiteral("SELECT MAX(PROGR) FROM OFFERTE WHERE ANNO = ?"), {year}, largest)
        || !largest.hasRow() || largest.isNull(1))
        return std::nullopt;
    return int(largest.toLong(1));
}
