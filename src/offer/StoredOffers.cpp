#include "offer/StoredOffers.h"

#include "offer/COffer.h"
#include "platform/db/CDBCmdBase.h"

bool DeleteStoredOffer(qint32 idOffer, bool templateMode)
{
    // an offer object of its own, so that the open offer keeps its key, its units and its unit
    COffer offer;
    offer.EditSession().m_bTemplateMode = templateMode;
    offer.EditHeader().m_nIdOffer = idOffer;
    CDBCmdBase& session = offer.GetSession();
    CLocalTransaction transaction(session);
    if (!transaction.started() || !offer.LoadUnitList(idOffer))
        return false;
    // an offer row without units goes too; deleting its last unit would have taken it
    const bool deleted = offer.Units().m_arrUnitRows.isEmpty()
                             ? session.ExecuteSQL(QStringLiteral("DELETE FROM OFFERTE WHERE IDOFFER = ?"), {idOffer})
                             : offer.DeleteOffer();
    return deleted && transaction.commit();
}

std::optional<int> TakeNextOfferNumber(CDBCmdBase& session, int year)
{
    constexpr int kMaxNumber = 10000;
    CRowset largest;
    if (!session.lockUntilTransactionEnds(QStringLiteral("offer numbers"), year)
        || !session.query(QStringLiteral("SELECT MAX(PROGR) FROM OFFERTE WHERE ANNO = ?"), {year}, largest))
        return std::nullopt;
    const int number = largest.hasRow() && !largest.isNull(1) ? int(largest.toLong(1)) : 0;
    return (number < 0 || number > kMaxNumber ? 0 : number) + 1;
}

bool OfferNumberInUse(CDBCmdBase& session, int year, const QString& number)
{
    CRowset used;
    return session.query(QStringLiteral("SELECT COUNT(*) FROM OFFERTE WHERE ANNO = ? AND ProgrS = ?"),
                         {year, COffer::StoredProgrs(number)}, used)
        && used.toLong(1) > 0;
}
