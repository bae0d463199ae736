/*
 * Answers the formula language's look-ups with single rows from two databases. A look-up whose
 * table and condition come from the formula goes through LookUp, which finds the table in the
 * schema, has the condition translated and builds the statement; the others pass fixed SQL
 * straight to FirstRow. FirstRow recalls or runs the query and keeps the result, so the row
 * pointers passed around inside belong to the cache and the public methods copy their values out
 * at once. Refused look-ups end in Refuse, which remembers what it has already shown.
 */
#include "sections/base/DatabaseFormulaTables.h"

#include "app/AppDatabases.h"
#include "platform/db/SchemaDescription.h"
#include "platform/messages/MessageBox.h"
#include "production/ComponentTimeRow.h"
#include "sections/base/FormulaCondition.h"

#include <cmath>
#include <memory>

namespace {

const QString kCatalogue = QStringLiteral("macchine");
const QString kPrices = QStringLiteral("prezzi");

// Any name other than kPrices gets the catalogue session, so a further database would need its own
// branch here.
CDBCmdBase& DatabaseSession(const QString& database)
{
    AppSessions& sessions = appSessions();
    if (database == kPrices)
        return sessions.m_dbPrezzi;
    return sessions.m_dbMacchine;
}

// How a condition compares the column; dates are not compared.
std::optional<ConditionColumn> ConditionColumnOf(const ColumnDescription& column)
{
    const QString type = column.type.toUpper();
    ConditionColumn result{column.sqlName(), ConditionColumn::Kind::Number};
    // Without a column description TranslateCondition gives up the whole condition, just as it
    // does for an unknown name.
    if (type == QLatin1String("DATE"))
        return std::nullopt;
    // Types not listed here stay Number, so a condition on such a column needs a value that parses
    // as a number.
    if (type == QLatin1String("BOOLEAN"))
        result.kind = ConditionColumn::Kind::Boolean;
    else if (type.startsWith(QLatin1String("VARCHAR")) || type == QLatin1String("TEXT"))
        result.kind = ConditionColumn::Kind::Text;
    return result;
}

// The table's rows in the order of its key; a table without a key in the order of all its
// columns, so that the first row does not depend on how the engine stores them.
QString OrderBy(const TableDescription& table)
{
    // Ordinals count from 1 and 0 means not found, hence the test and the key - 1.
    if (const int key = table.ordinalOf(table.key); key > 0)
        return table.columns[key - 1].sqlName();
    QStringList columns;
    for (const ColumnDescription& column : table.columns)
        columns.append(column.sqlName());
    return columns.join(QStringLiteral(", "));
}

// The connection name keeps the rows of one session from answering for another. The type name
// separates values that print alike: the number 1 and the text '1' would otherwise share a key
// although they are bound differently.
QString CacheKey(const QString& connection, const QString& sql, const QVariantList& values)
{
    QString key = connection + u'\n' + sql;
    for (const QVariant& value : values)
        key += u'\n' + QString::fromLatin1(value.typeName()) + u':' + value.toString();
    return key;
}

} // namespace

// The column counts in the table's own order, because LookUp selects every column. The condition
// "-1" becomes 1 = 1 and so reads the first row in key order.
std::optional<double> DatabaseFormulaTables::CatalogueValue(const QString& table,
                                                            const QString& condition, int column)
{
    const CRowset* row = LookUp(kCatalogue, table, condition);
    return row ? std::optional<double>(row->toDouble(column)) : std::nullopt;
}

std::optional<FormulaTables::PriceRow> DatabaseFormulaTables::PriceTableValue(
    const QString& table, const QString& condition, int valueColumn, int textColumn)
{
    const CRowset* row = LookUp(kPrices, table, condition);
    if (!row)
        return std::nullopt;
    return PriceRow{row->toCurrency(valueColumn), row->text(textColumn)};
}

std::optional<FormulaTables::PriceRow> DatabaseFormulaTables::PriceOfCode(const QString& code)
{
    // the price is the article's fourth column, its description the ninth; codes are sought
    // without regard to case, as the price table's index did
    const CRowset* row = FirstRow(
        kPrices,
        QStringLiteral("SELECT * FROM PREZZI WHERE UPPER(CODINTERNO) = UPPER(?) ORDER BY IDPREZZO LIMIT 1"),
        {code});
    if (!row)
        return std::nullopt;
    // Both positions rest on SELECT *, so a column inserted before them in PREZZI would shift what
    // is read.
    return PriceRow{row->toCurrency(4), row->text(9)};
}

// The size takes no part in the query: one cached row per code and cycle serves all sizes, and
// TimeAt works out the time from it.
double DatabaseFormulaTables::ComponentTime(const QString& code, double size, int cycle)
{
    const CRowset* row = FirstRow(
        kCatalogue,
        QStringLiteral("SELECT IDCC, VMIN, TMIN, VMED, TMED, VMAX, TMAX FROM \"TEMPI COMPONENTI\" "
                       "WHERE CODICE = ? AND IDCC = ? ORDER BY IDTEMPO LIMIT 1"),
        {code, cycle});
    return row ? ComponentTimeRow::FromQuery(*row).TimeAt(size) : 0.0;
}

// Rounding keeps a calculation remainder from pushing a section into the next size: a base of
// 1000.004 is sought as 1000 and still meets a catalogue base of 1000.
double DatabaseFormulaTables::SectionData(int type, double base, double height, int column)
{
    // sizes are compared to the hundredth of a millimetre
    const auto hundredths = [](double x) { return std::round(x * 100.0) / 100.0; };
    // The smallest base decides first and the height only between equal bases. The column argument
    // counts in this SELECT list, so its order must stay as it is.
    const CRowset* row = FirstRow(
        kCatalogue,
        QStringLiteral("SELECT TEMPOMONTAGGIO, MQCARPENTERIA FROM DATISEZIONI "
                       "WHERE BASE >= ? AND ALTEZZA >= ? AND IDSEZIONE = ? "
                       "ORDER BY BASE, ALTEZZA, IDDATO LIMIT 1"),
        {hundredths(base), hundredths(height), type});
    return row ? row->toDouble(column) : 0.0;
}

const CRowset* DatabaseFormulaTables::LookUp(const QString& database, const QString& table,
                                             const QString& condition)
{
    // The name from the formula only serves to find the description; the statement takes the
    // table's name from the schema.
    const TableDescription* description = SchemaDescription::program().table(database, table);
    if (!description) {
        Refuse(database, QStringLiteral("Formula look-up refused: %1 is not a table of the %2 database")
                             .arg(table, database));
        return nullptr;
    }
    const std::optional<SqlCondition> where =
        TranslateCondition(condition, [description](const QString& name) -> std::optional<ConditionColumn> {
            const int ordinal = description->ordinalOf(name);
            if (ordinal == 0)
                return std::nullopt;
            return ConditionColumnOf(description->columns[ordinal - 1]);
        });
    if (!where) {
        Refuse(database, QStringLiteral("Formula look-up refused: the condition %1 on table %2 cannot be read")
                             .arg(condition, table));
        return nullptr;
    }
    // The condition needs no parentheses only because nothing else is joined to it; a further AND
    // term here would bind to the last part of a condition with OR.
    return FirstRow(database,
                    QStringLiteral("SELECT * FROM ") + description->sqlName() + QStringLiteral(" WHERE ")
                        + where->sql + QStringLiteral(" ORDER BY ") + OrderBy(*description)
                        + QStringLiteral(" LIMIT 1"),
                    where->values);
}

const CRowset* DatabaseFormulaTables::FirstRow(const QString& database, const QString& sql,
                                               const QVariantList& values)
{
    CDBCmdBase& session = DatabaseSession(database);
    const QString key = CacheKey(session.connectionName(), sql, values);
    // Empty results are kept as well, so a query that found nothing is not run again; hasRow tells
    // the two apart.
    if (const CRowset* kept = m_rows.object(key))
        return kept->hasRow() ? kept : nullptr;
    auto rows = std::make_unique<CRowset>();
    // a query that cannot run has been reported and is not kept: the next look-up tries again
    if (!session.query(sql, values, *rows))
        return nullptr;
    const CRowset* first = rows->hasRow() ? rows.get() : nullptr;
    // The cache takes ownership here. A later insert may evict and delete this entry once 1000 are
    // held, so the returned pointer must not be kept across another look-up.
    m_rows.insert(key, rows.release());
    return first;
}

void DatabaseFormulaTables::Refuse(const QString& database, const QString& message)
{
    // The full message is part of the key, so a different condition on the same table is still
    // reported.
    const QString key = DatabaseSession(database).connectionName() + u'\n' + message;
    if (m_refused.contains(key))
        return;
    m_refused.insert(key);
    platform::showMessage(message);
}
