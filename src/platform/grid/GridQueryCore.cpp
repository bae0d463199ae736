/*
 * Keeps the records of a database query in memory, shows those that pass a filter as grid rows and
 * writes edits back to a table. A query fills m_records; ShowRecords then collects the indexes of
 * the records to show in m_shown and builds the cells from them. Grid row r stands for
 * m_records[m_shown[r - 1]] and column c for its field c - 1, so replacing the records or the
 * filter must be followed by ShowRecords. An edit is typed after the value it replaces, written to
 * the database and only then stored in the record and the cell.
 */
#include "platform/grid/GridQueryCore.h"

#include "platform/db/CDBCmdBase.h"
#include "platform/db/CDataSource.h"
#include "platform/messages/MessageBox.h"
#include "platform/values/CNumbers.h"

#include <QDate>
#include <QDateTime>

namespace {

// Fifteen significant digits hide the rounding noise of binary fractions: 0.1 + 0.2 shows as 0.3.
// A null gives an empty text.
QString valueText(const QVariant& value)
{
    if (value.isNull())
        return QString();
    if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float)
        return QString::number(value.toDouble(), 'g', 15);
    return value.toString();
}

// The typed value of a text typed into a cell whose column holds values like `like`; invalid
// when the text does not read as such a value.
QVariant typedValue(const QString& text, const QVariant& like)
{
    const QString trimmed = text.trimmed();
    switch (like.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort: {
        // An emptied cell gives a null that keeps the column's type. It still counts as valid, so
        // setData accepts it, and the next edit finds the type to read by.
        if (trimmed.isEmpty())
            return QVariant(like.metaType());
        bool ok = false;
        const qlonglong number = trimmed.toLongLong(&ok);
        return ok ? QVariant(number) : QVariant();
    }
    case QMetaType::Double:
    case QMetaType::Float: {
        if (trimmed.isEmpty())
            return QVariant(like.metaType());
        bool ok = false;
        const double number = cnumbers::parseDouble(trimmed, &ok);
        return ok ? QVariant(number) : QVariant();
    }
    case QMetaType::Bool:
        if (trimmed == QLatin1String("1") || trimmed.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
            return true;
        if (trimmed == QLatin1String("0") || trimmed.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
            return false;
        return QVariant();
    default:
        return text;
    }
}

} // namespace

GridQueryCore::GridQueryCore(QObject* parent)
    : GridCore(parent)
{
}

GridQueryCore::~GridQueryCore() = default;

bool GridQueryCore::Open(const CDataSource& source)
{
    // The new session replaces the old one only once it is open, so a failed attempt leaves the
    // grid's connection as it was.
    auto session = std::make_unique<CDBCmdBase>();
    if (!session->Open(source))
        return false;
    m_session = std::move(session);
    return true;
}

bool GridQueryCore::IsOpen() const
{
    return m_session && m_session->isOpen();
}

bool GridQueryCore::Query(const QString& sql, const QVariantList& values)
{
    if (!IsOpen())
        return false;
    CRowset rows;
    // A failed query returns before anything is replaced, so the old records stay on show.
    if (!m_session->query(sql, values, rows))
        return false;
    // a new query starts with its own column names as headers and no filter
    const bool sameQuery = sql == m_sql && values == m_values;
    // The comparison has to come before these are overwritten. Requery passes these very members,
    // so it counts as the same query and keeps the filter and the headers.
    m_sql = sql;
    m_values = values;
    m_names.clear();
    for (int col = 1; col <= rows.columnCount(); ++col)
        m_names << rows.columnName(col);
    if (!sameQuery)
        m_filter = nullptr;
    m_records.clear();
    for (bool more = rows.moveFirst(); more; more = rows.moveNext()) {
        QVariantList record;
        record.reserve(m_names.size());
        for (int col = 1; col <= rows.columnCount(); ++col)
            record << rows.value(col);
        m_records.push_back(std::move(record));
    }
    ShowRecords(!sameQuery);
    return true;
}

bool GridQueryCore::Requery()
{
    return Query(m_sql, m_values);
}

int GridQueryCore::GetFieldCol(const QString& name) const
{
    // The first of several equal names wins. 0 means not found, and GetFieldValue answers that
    // column with an invalid value.
    for (int i = 0; i < m_names.size(); ++i) {
        if (m_names[i].compare(name, Qt::CaseInsensitive) == 0)
            return i + 1;
    }
    return 0;
}

QVariant GridQueryCore::GetFieldValue(int row, int col) const
{
    if (row < 1 || row > int(m_shown.size()) || col < 1 || col > m_names.size())
        return QVariant();
    // With m_shown holding 0 and 2, row 2 reads the third record.
    return m_records[m_shown[size_t(row - 1)]][col - 1];
}

void GridQueryCore::SetFilter(RecordTest filter)
{
    m_filter = std::move(filter);
    ShowRecords(false);
}

int GridQueryCore::FindRecord(const RecordTest& test, int fromRow) const
{
    for (int row = std::max(fromRow, 1); row <= int(m_shown.size()); ++row) {
        if (test(m_records[m_shown[size_t(row - 1)]]))
            return row;
    }
    return 0;
}

GridQueryCore::ValueText GridQueryCore::FixedDecimals(const QLocale& locale, int decimals)
{
    // The locale is copied into the function, which outlives this call. With two decimals and a
    // German locale 12.5 shows as 12,50; a value that is no number keeps its own text.
    return [locale, decimals](const QVariant& value) {
        bool ok = false;
        const double number = value.toDouble(&ok);
        return ok ? locale.toString(number, 'f', decimals) : value.toString();
    };
}

GridQueryCore::ValueText GridQueryCore::ShortDate(const QLocale& locale)
{
    return [locale](const QVariant& value) {
        QDate date = value.toDate();
        if (!date.isValid())
            date = value.toDateTime().date();
        return date.isValid() ? locale.toString(date, QLocale::ShortFormat) : value.toString();
    };
}

void GridQueryCore::SetColumnText(int col, ValueText text)
{
    m_columnText.insert(col, std::move(text));
    ShowRecords(false);
}

void GridQueryCore::SetWriteBack(int col, GridWriteBack target)
{
    m_writeBack.insert(col, std::move(target));
}

bool GridQueryCore::IsCellEditable(int row, int col) const
{
    // A column without a write-back target is read-only, whatever the base class says.
    return m_writeBack.contains(col) && GridCore::IsCellEditable(row, col);
}

bool GridQueryCore::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || role != Qt::EditRole)
        return false;
    // Model indexes count from 0 without the headers, grid rows and columns from 1.
    const int row = index.row() + 1;
    const int col = index.column() + 1;
    if (!IsCellEditable(row, col) || row > int(m_shown.size()))
        return false;
    QVariantList& record = m_records[m_shown[size_t(row - 1)]];
    const QVariant typed = typedValue(value.toString(), record[col - 1]);
    if (!typed.isValid()) {
        platform::showMessage(QStringLiteral("\"%1\" is not a valid value for %2")
                                  .arg(value.toString(), m_names.value(col - 1)),
                              QString(), platform::MessageButtons::Ok, platform::MessageIcon::Warning);
        return false;
    }
    // The database comes first: if the write fails, the record and the cell keep their old value.
    if (!WriteBack(record, m_writeBack.value(col), typed))
        return false;
    record[col - 1] = typed;
    return GridCore::setData(index, valueText(typed), role);
}

bool GridQueryCore::WriteBack(const QVariantList& record, const GridWriteBack& target,
                              const QVariant& value)
{
    // The record still holds its values from before the edit, so the keys look for the row as it
    // was read. Two keys a and b give "a = ? AND b = ?", with their values in the same order.
    QStringList conditions;
    QVariantList keys;
    for (const auto& [column, col] : target.keys) {
        conditions << column + QStringLiteral(" = ?");
        keys << record.value(col - 1);
    }
    const QString where = conditions.join(QStringLiteral(" AND "));

    // the look-up and the write commit together
    CLocalTransaction transaction(*m_session);
    // the row is looked for first: an UPDATE that finds nothing also succeeds
    CRowset existing;
    if (!m_session->query(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(target.table, where),
                          keys, existing))
        return false;
    if (existing.toLong(1) > 0) {
        // The marks are filled from left to right, SET before WHERE, so the new value goes ahead
        // of the keys. The commit is reached only when the statement succeeded.
        return m_session->ExecuteSQL(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3")
                                         .arg(target.table, target.column, where),
                                     QVariantList{value} + keys) && transaction.commit();
    }
    QStringList columns;
    // Columns and values must grow in step: the keys, then insertAlso, then the edited column.
    QVariantList values = keys;
    for (const auto& [column, col] : target.keys)
        columns << column;
    for (const auto& [column, col] : target.insertAlso) {
        columns << column;
        values << record.value(col - 1);
    }
    columns << target.column;
    values << value;
    const QString marks = QStringList(columns.size(), QStringLiteral("?")).join(QStringLiteral(", "));
    return m_session->ExecuteSQL(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                     .arg(target.table, columns.join(QStringLiteral(", ")), marks),
                                 values) && transaction.commit();
}

void GridQueryCore::ShowRecords(bool newHeaders)
{
    m_shown.clear();
    for (size_t i = 0; i < m_records.size(); ++i) {
        if (!m_filter || m_filter(m_records[i]))
            m_shown.push_back(i);
    }
    // Read before SetParam replaces the cells; afterwards the same row and column numbers are made
    // current again, whichever record is there now.
    int currentRow = 0;
    int currentCol = 0;
    const bool hadCurrent = GetCurrentCell(currentRow, currentCol);

    // sizes, hidden columns, styles and the header row stay; the rows are the query's
    auto param = std::make_unique<GridParam>(GetParam());
    // Cutting back to the header row first drops the old rows' formats, heights and hidden flags;
    // a single resize would leave them on rows that now show other records.
    param->rows.resize(1);
    param->rows.resize(m_shown.size() + 1);
    param->cols.resize(size_t(m_names.size()) + 1);
    auto& headers = param->rows[0].cells;
    headers.erase(headers.upper_bound(int(m_names.size())), headers.end());
    param->coveredCells.clear();
    param->rowBreaks.clear();
    for (int col = 1; col <= m_names.size(); ++col) {
        // Only the value is set, so a header keeps its style; when the same query runs again, a
        // header text changed since stays too.
        if (newHeaders || !param->rows[0].cells.count(col))
            param->rows[0].cells[col].value = m_names[col - 1];
    }
    for (size_t row = 0; row < m_shown.size(); ++row) {
        const QVariantList& record = m_records[m_shown[row]];
        for (int col = 1; col <= m_names.size(); ++col) {
            const QVariant& value = record[col - 1];
            const auto shown = m_columnText.constFind(col);
            // A null bypasses the column's own text function and shows as blank.
            param->rows[row + 1].cells[col].value =
                shown == m_columnText.cend() || value.isNull() ? valueText(value) : (*shown)(value);
        }
    }
    SetParam(std::move(param));
    if (hadCurrent)
        SetCurrentCell(currentRow, currentCol);
}
