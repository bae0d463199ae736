/*
 * Deletes a stored offer, words the question asked beforehand, and finds numbers for offers. The
 * deletion opens and commits its own transaction, while the number functions work on the caller's
 * session. FreeOfferNumber takes no lock itself: it relies on the year's lock that
 * TakeNextOfferNumber obtains, so that call comes first in the same transaction.
 */
#include "offer/StoredOffers.h"

#include "app/InterfaceText.h"
#include "offer/COffer.h"
#include "platform/db/CDBCmdBase.h"

#include <QRegularExpression>
#include <QSet>

bool DeleteStoredOffer(qint32 idOffer, bool templateMode)
{
    // an offer object of its own, so that the open offer keeps its key, its units and its unit
    COffer offer;
    // The mode is set before the session is fetched, so that the deletion runs in the database
    // that belongs to it.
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
    // The commit is reached only after a successful deletion, and its own failure also makes the
    // result false.
    return deleted && transaction.commit();
}

namespace {

// the questions that name the offer, and those for an offer without a name
constexpr int kDeleteNamedOffer = 993590;
constexpr int kDeleteNamedTemplate = 993591;
constexpr int kDeleteOffer = 25131;
constexpr int kDeleteTemplate = 975242;

// the parts that are not blank, trimmed and joined
QString JoinedParts(const QStringList& parts, const QString& separator)
{
    // Blank parts are dropped before joining, so no separator is left over: "17" and an empty year
    // give "17", not "17/".
    QStringList kept;
    for (const QString& part : parts) {
        if (!part.trimmed().isEmpty())
            kept << part.trimmed();
    }
    return kept.join(separator);
}

QString OfferNameText(const StoredOfferName& offer)
{
    const QString number = JoinedParts({offer.number, offer.year > 0 ? QString::number(offer.year) : QString()}, QStringLiteral("/"));
    const QString whose = JoinedParts({offer.customer, offer.reference}, QStringLiteral(", "));
    // The brackets are added only around a non-empty text, since "()" would not count as blank and
    // would be kept.
    return whose.isEmpty() ? number : JoinedParts({number, u'(' + whose + u')'}, QStringLiteral(" "));
}

} // namespace

QString DeleteOfferQuestion(bool templateMode, const StoredOfferName& offer)
{
    const QString name = templateMode ? offer.customer.trimmed() : OfferNameText(offer);
    const QString unnamed = InterfaceText(templateMode ? kDeleteTemplate : kDeleteOffer);
    if (name.isEmpty())
        return unnamed;
    const QString named = InterfaceText(templateMode ? kDeleteNamedTemplate : kDeleteNamedOffer);
    // a language without the question that names it still names it
    return named.contains(QStringLiteral("%1")) ? named.arg(name) : unnamed + u'\n' + name;
}

std::optional<int> TakeNextOfferNumber(CDBCmdBase& session, int year)
{
    constexpr int kMaxNumber = 10000;
    CRowset largest;
    // The lock comes before the read; otherwise two sessions could both read the same largest
    // number.
    if (!session.lockUntilTransactionEnds(QStringLiteral("offer numbers"), year)
        || !session.query(QStringLiteral("SELECT MAX(PROGR) FROM OFFERTE WHERE ANNO = ?"), {year}, largest))
        return std::nullopt;
    // MAX gives a null for a year without offers, which counts as 0, so the first number is 1; a
    // largest of 41 gives 42.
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

std::optional<QString> FreeOfferNumber(CDBCmdBase& session, qint32 idOffer, int year, const QString& wanted, int progr)
{
    CRowset stored;
    if (!session.query(QStringLiteral("SELECT ProgrS FROM OFFERTE WHERE ANNO = ? AND IDOFFER <> ?"), {year, idOffer}, stored))
        return std::nullopt;
    // Stored numbers are trimmed like the wanted one, so surrounding blanks cannot make a taken
    // number look free.
    QSet<QString> used;
    for (stored.moveFirst(); stored.hasRow(); stored.moveNext())
        used.insert(stored.text(1).trimmed());
    // A number fits when the save would store it unchanged; a changed one could coincide with
    // another offer's number.
    const auto fits = [](const QString& number) { return COffer::StoredProgrs(number) == number; };
    const QString number = wanted.trimmed();
    if (!number.isEmpty() && fits(number) && !used.contains(number))
        return number;
    if (!number.isEmpty()) {
        // the figures at its end counted on, as wide as they were ("007" to "008")
        static const QRegularExpression lastFigures(QStringLiteral("^(.*?)([0-9]{1,9})$"));
        // At most nine closing figures are counted on, which keeps the conversion within range;
        // any figures before them stay in the stem.
        const QRegularExpressionMatch match = lastFigures.match(number);
        const QString stem = match.hasMatch() ? match.captured(1) : number + u'-';
        const int width = match.hasMatch() ? int(match.capturedLength(2)) : 1;
        // With "007" and "008" taken, the width is 3 and counting starts at 8, so "009" is
        // returned. A taken "Wing" has no figures and is tried as "Wing-2", then "Wing-3". Padding
        // never shortens a number: "99" goes on to "100".
        for (qint64 next = match.hasMatch() ? match.captured(2).toLongLong() + 1 : 2;; ++next) {
            const QString candidate = stem + QString::number(next).rightJustified(width, u'0');
            // Once a candidate no longer fits, counting stops and the plain numbers below are
            // tried instead.
            if (!fits(candidate))
                break;
            if (!used.contains(candidate))
                return candidate;
        }
    }
    // The stored numbers are finite, so this search ends; a progr below 1 starts it at 1.
    for (qint64 next = qMax(progr, 1);; ++next) {
        if (!used.contains(QString::number(next)))
            return QString::number(next);
    }
}
