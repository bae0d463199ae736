/*
 * Finds the name of a currency in the language database, with a fresh query on each call.
 */
#include "app/Currencies.h"

#include "app/AppDatabases.h"
#include "platform/db/CRowset.h"

namespace {

const QString kEuroSymbol = QStringLiteral("€");

} // namespace

QString CurrencyName(qint32 currency)
{
    CRowset rows;
    if (appSessions().m_dbLanguage.query(QStringLiteral("SELECT * FROM VALUTE WHERE IDVALUTA = ?"), {currency}, rows)
        && rows.moveFirst())
        return rows.text(2);
    // Reached when the query fails and when no row matches.
    return QString();
}

QString CurrencySymbol(qint32 currency)
{
    return currency == kEuroCurrency ? kEuroSymbol : CurrencyName(currency);
}
