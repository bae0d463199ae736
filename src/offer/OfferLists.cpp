#include "offer/OfferLists.h"

#include "air/UnitFactors.h"
#include "platform/db/PrefixMatch.h"

QString OfferListQuery::Statement(const QString& search, const QVariantList& searchValues,
                                  QVariantList& boundValues) const
{
    QStringList all = conditions;
    boundValues = values;
    if (!search.isEmpty()) {
        all << search;
        boundValues << searchValues;
    }
    QString sql = select;
    if (!all.isEmpty())
        sql += QStringLiteral(" WHERE ") + all.join(QStringLiteral(" AND "));
    if (!orderBy.isEmpty())
        sql += QStringLiteral(" ORDER BY ") + orderBy;
    return sql;
}

namespace offerlists {

OfferListQuery Offers(bool templateMode, const QString& user)
{
    if (templateMode)
        return {QStringLiteral("SELECT IDOFFER, ANNO, CLIENTE FROM OFFERTE"), {}, {}, QStringLiteral("CLIENTE DESC, IDOFFER DESC")};
    // a user name never set is an empty name, not NULL
    return {QStringLiteral("SELECT IDOFFER, ANNO, PROGRS, CLIENTE, RIFERIMENTO, DATAOFFERTA FROM OFFERTE"),
            {QStringLiteral("OPER = ?"), QStringLiteral("IDAGENZIA = 1")},
            {user.isNull() ? QStringLiteral("") : user},
            QStringLiteral("PROGRS DESC, IDOFFER DESC")};
}

OfferListQuery UnitsOf(qint32 idOffer)
{
    // the flow in m³/s, divided as a decimal so that no database divides it as whole numbers; the
    // units in their places, as the offer shows them, whatever key a unit saved again has taken
    return {QStringLiteral("SELECT IDOFFERRIGHE, POSMACCHINA, RIFERIMENTO, SIGLA, PORTATA / %1 AS PORTATA1 FROM OFFERTE_RIGHE")
                .arg(kSecondsPerHour, 0, 'f', 1),
            {QStringLiteral("IDOFFER = ?")},
            {idOffer},
            QStringLiteral("POSMACCHINA, IDOFFERRIGHE")};
}

OfferListSearch CustomerSearch(const QString& text)
{
    if (text.isEmpty())
        return {};
    return {prefixmatch::Condition(QStringLiteral("CLIENTE")), {prefixmatch::Pattern(text)}};
}

OfferListSearch NumberSearch(int year, const QString& number)
{
    // blanks around a stored number are not part of it
    const QString wanted = number.trimmed();
    if (wanted.isEmpty())
        return {};
    return {QStringLiteral("ANNO = ? AND ") + prefixmatch::Condition(QStringLiteral("TRIM(PROGRS)")),
            {year, prefixmatch::Pattern(wanted)}};
}

} // namespace offerlists
