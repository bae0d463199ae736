#include "platform/db/SqliteRowReader.h"

#include "platform/values/Currency.h"

#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QScopeGuard>

#include <sqlite3.h>


namespace {

// The program runs a fixed set of statement texts; the bound keeps a caller that builds texts
// without end from keeping statements without end.
constexpr std::size_t kMaxKeptStatements = 256;

QSqlError failure(sqlite3* handle, int code)
{
    return QSqlError(QStringLiteral("Unable to execute statement"),
                     QString::fromUtf8(sqlite3_errmsg(handle)), QSqlError::StatementError,
                     QString::number(code));
}

// Texts go in SQLite's own encoding of the file, UTF-8: bound in UTF-16 each would be translated
// again when the statement runs.
int bindText(sqlite3_stmt* statement, int position, const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    // an empty text, not NULL, also for a null QString
    return sqlite3_bind_text(statement, position, bytes.isNull() ? "" : bytes.constData(), int(bytes.size()),
                             SQLITE_TRANSIENT);
}

// as the Qt driver binds them: texts, date-times in ISO form, the rest by their text; an amount
// as its exact decimal text, which NUMERIC columns take without a binary artefact. Numbers are
// taken as they are held: a conversion through the meta-type system costs more than the bind.
int bind(sqlite3_stmt* statement, int position, const QVariant& value)
{
    // for a value that holds no pointer QVariant::isNull() reads no more than the null mark,
    // at the cost of a call for each value bound
    const QMetaType type = value.metaType();
    if ((type.flags() & QMetaType::IsPointer) ? value.isNull() : value.data_ptr().is_null)
        return sqlite3_bind_null(statement, position);
    switch (type.id()) {
    case QMetaType::QString:
        return bindText(statement, position, *static_cast<const QString*>(value.constData()));
    case QMetaType::QByteArray: {
        const QByteArray bytes = value.toByteArray();
        return sqlite3_bind_blob(statement, position, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
    }
    case QMetaType::Bool:
        return sqlite3_bind_int64(statement, position, value.value<bool>() ? 1 : 0);
    case QMetaType::Int:
        return sqlite3_bind_int64(statement, position, value.value<int>());
    case QMetaType::UInt:
        return sqlite3_bind_int64(statement, position, value.value<uint>());
    case QMetaType::Short:
        return sqlite3_bind_int64(statement, position, value.value<short>());
    case QMetaType::UShort:
        return sqlite3_bind_int64(statement, position, value.value<ushort>());
    case QMetaType::LongLong:
        return sqlite3_bind_int64(statement, position, value.value<qlonglong>());
    case QMetaType::ULongLong:
        return sqlite3_bind_int64(statement, position, value.toLongLong());
    case QMetaType::Double:
        return sqlite3_bind_double(statement, position, value.value<double>());
    case QMetaType::Float:
        return sqlite3_bind_double(statement, position, value.value<float>());
    case QMetaType::QDateTime:
        return bindText(statement, position, value.toDateTime().toString(Qt::ISODateWithMs));
    case QMetaType::QTime:
        return bindText(statement, position, value.toTime().toString(QStringLiteral("hh:mm:ss.zzz")));
    default:
        if (type == QMetaType::fromType<Currency>())
            return bindText(statement, position, value.value<Currency>().toString());
        return bindText(statement, position, value.toString());
    }
}

// as the driver names its fields: without quotes
QStringList columnNames(sqlite3_stmt* statement)
{
    QStringList names;
    const int columns = sqlite3_column_count(statement);
    names.reserve(columns);
    for (int column = 0; column < columns; ++column)
        names.append(QString(static_cast<const QChar*>(sqlite3_column_name16(statement, column))).remove(QLatin1Char('"')));
    return names;
}

QVariant columnValue(sqlite3_stmt* statement, int column)
{
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER:
        return QVariant(qlonglong(sqlite3_column_int64(statement, column)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(statement, column));
    case SQLITE_NULL:
        return QVariant(QMetaType::fromType<QString>());
    case SQLITE_BLOB:
        return QVariant(QByteArray(static_cast<const char*>(sqlite3_column_blob(statement, column)),
                                   sqlite3_column_bytes(statement, column)));
    default:
        return QVariant(QString(static_cast<const QChar*>(sqlite3_column_text16(statement, column)),
                                sqlite3_column_bytes16(statement, column) / qsizetype(sizeof(QChar))));
    }
}

} // namespace

struct SqliteRowReader::Prepared
{
    ~Prepared() { sqlite3_finalize(statement); }

    sqlite3_stmt* statement = nullptr;
    QStringList names;
    // the index of its results' columns, which the session makes for the first of them
    std::shared_ptr<const CRowset::ColumnIndex> columns;
};

SqliteRowReader::SqliteRowReader(const QSqlDatabase& db)
{
    const QVariant handle = db.isValid() && db.driver() ? db.driver()->handle() : QVariant();
    if (handle.isValid() && qstrcmp(handle.typeName(), "sqlite3*") == 0)
        m_handle = *static_cast<sqlite3* const*>(handle.constData());
}

SqliteRowReader::~SqliteRowReader() = default;

void SqliteRowReader::clear()
{
    m_statements.clear();
}

SqliteRowReader::Prepared* SqliteRowReader::prepare(const QString& sql)
{
    if (const auto kept = m_statements.find(sql); kept != m_statements.end())
        return kept->second.get();
    auto prepared = std::make_unique<Prepared>();
    // from UTF-8, SQLite's own encoding: from UTF-16 it translates the text character by character
    // and scans it again for its end
    const QByteArray text = sql.toUtf8();
    const int code = sqlite3_prepare_v2(m_handle, text.constData(), int(text.size()), &prepared->statement, nullptr);
    if (code != SQLITE_OK || !prepared->statement) {
        m_error = failure(m_handle, code == SQLITE_OK ? SQLITE_MISUSE : code);
        return nullptr;
    }
    prepared->names = columnNames(prepared->statement);
    if (m_statements.size() >= kMaxKeptStatements)
        m_statements.clear();
    return m_statements.emplace(sql, std::move(prepared)).first->second.get();
}

bool SqliteRowReader::read(const QString& sql, const QVariantList& values, QStringList& names,
                           std::vector<QVariantList>& rows, std::shared_ptr<const CRowset::ColumnIndex>** columns)
{
    Prepared* prepared = prepare(sql);
    if (!prepared)
        return false;
    if (columns)
        *columns = &prepared->columns;
    sqlite3_stmt* statement = prepared->statement;
    // reset whatever happens: a statement left stepping would hold its read lock. Its values stay
    // bound until the next run binds every one of them again.
    const auto reset = qScopeGuard([statement] { sqlite3_reset(statement); });
    if (sqlite3_bind_parameter_count(statement) != values.size()) {
        m_error = QSqlError(QStringLiteral("Parameter count mismatch"), QString(), QSqlError::StatementError);
        return false;
    }
    for (qsizetype i = 0; i < values.size(); ++i) {
        const int code = bind(statement, int(i + 1), values[i]);
        if (code != SQLITE_OK) {
            m_error = failure(m_handle, code);
            return false;
        }
    }
    rows.clear();
    int code = sqlite3_step(statement);
    // SQLite prepares a statement again at its first step when another connection changed the schema
    const int columnCount = sqlite3_column_count(statement);
    if (columnCount != prepared->names.size()) {
        prepared->names = columnNames(statement);
        prepared->columns.reset();
    }
    for (; code == SQLITE_ROW; code = sqlite3_step(statement)) {
        QVariantList row;
        row.reserve(columnCount);
        for (int column = 0; column < columnCount; ++column)
            row.append(columnValue(statement, column));
        rows.push_back(std::move(row));
    }
    if (code != SQLITE_DONE) {
        m_error = failure(m_handle, code);
        return false;
    }
    names = prepared->names;
    return true;
}

bool SqliteRowReader::execute(const QString& sql)
{
    Prepared* prepared = prepare(sql);
    if (!prepared)
        return false;
    const int code = sqlite3_step(prepared->statement);
    const bool done = code == SQLITE_DONE || code == SQLITE_ROW;
    if (!done)
        m_error = failure(m_handle, code);
    sqlite3_reset(prepared->statement);
    return done;
}
