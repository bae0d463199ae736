#include "platform/db/CRowset.h"

#include <cmath>

namespace {

// A wide row read column by column (a unit row has some sixty) would compare names thousands of
// times: there the positions are looked up by name.
constexpr int kWideRow = 12;

} // namespace

struct CRowset::ColumnIndex
{
    explicit ColumnIndex(const QStringList& columns) : names(columns)
    {
        for (int i = names.size() - 1; i >= 0; --i)
            byFoldedName.insert(names[i].toCaseFolded(), i + 1);
        // a name as the database spells it gives what its folded name gives: the first column
        // of that name in any case
        for (const QString& name : names)
            byName.insert(name, byFoldedName.value(name.toCaseFolded()));
    }

    QStringList names;
    QHash<QString, int> byName;        // 1-based position
    QHash<QString, int> byFoldedName;  // 1-based position of the first column of that name
};

void CRowset::close()
{
    m_open = false;
    m_names.clear();
    m_storedNames.clear();
    m_index.reset();
    m_asked.clear();
    m_rows.clear();
    m_current = -1;
}

void CRowset::assign(QStringList names, std::vector<QVariantList> rows, int hiddenColumns,
                     std::shared_ptr<const ColumnIndex> index)
{
    m_open = true;
    m_storedNames = std::move(names);
    m_names = m_storedNames.mid(0, m_storedNames.size() - hiddenColumns);
    m_index = index && index->names == m_names ? std::move(index) : nullptr;
    m_asked.clear();
    m_rows = std::move(rows);
    m_current = 0;
}

QString CRowset::columnName(int ordinal) const
{
    return ordinal >= 1 && ordinal <= columnCount() ? m_names[ordinal - 1] : QString();
}

const CRowset::ColumnIndex* CRowset::wideIndex() const
{
    if (!m_index && m_names.size() >= kWideRow)
        m_index = std::make_shared<const ColumnIndex>(m_names);
    return m_index.get();
}

std::shared_ptr<const CRowset::ColumnIndex> CRowset::columnIndex() const
{
    wideIndex();
    return m_index;
}

int CRowset::ordinalOf(const QString& name) const
{
    if (const ColumnIndex* index = wideIndex()) {
        // each name is asked for more than once (whether it is null, then its value): it is
        // folded only the first time
        if (const auto spelled = index->byName.constFind(name); spelled != index->byName.cend())
            return *spelled;
        if (const auto asked = m_asked.constFind(name); asked != m_asked.cend())
            return *asked;
        const int ordinal = index->byFoldedName.value(name.toCaseFolded(), 0);
        m_asked.insert(name, ordinal);
        return ordinal;
    }
    // A name is mostly asked as the database spells it: found by a plain compare, it gives way to
    // an earlier column of that name in another case. Case-folding compares cost far more, and
    // names of another length are passed over without one.
    const auto firstFolded = [&](int end) {
        for (int i = 0; i < end; ++i) {
            if (m_names[i].size() == name.size() && m_names[i].compare(name, Qt::CaseInsensitive) == 0)
                return i + 1;
        }
        return 0;
    };
    for (int i = 0; i < m_names.size(); ++i) {
        if (m_names[i] == name) {
            const int earlier = firstFolded(i);
            return earlier != 0 ? earlier : i + 1;
        }
    }
    return firstFolded(int(m_names.size()));
}

bool CRowset::moveFirst()
{
    m_current = 0;
    return hasRow();
}

bool CRowset::moveNext()
{
    if (m_current < rowCount())
        ++m_current;
    return hasRow();
}

bool CRowset::moveTo(int index)
{
    m_current = index >= 0 && index < rowCount() ? index : rowCount();
    return hasRow();
}

int CRowset::indexOf(const DbColumn& column) const
{
    const int ordinal = column.byName() ? ordinalOf(column.name()) : column.ordinal();
    return ordinal >= 1 && ordinal <= columnCount() ? ordinal - 1 : -1;
}

QVariant CRowset::value(const DbColumn& column) const
{
    const QVariantList* row = currentRow();
    const int index = indexOf(column);
    return row && index >= 0 ? row->at(index) : QVariant();
}

bool CRowset::isNull(const DbColumn& column) const
{
    return value(column).isNull();
}

QString CRowset::text(const DbColumn& column) const
{
    const QVariant v = value(column);
    return v.isNull() ? QString() : v.toString();
}

qint32 CRowset::toLong(const DbColumn& column) const
{
    const QVariant v = value(column);
    if (v.isNull())
        return 0;
    if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::QString)
        return qint32(std::llround(v.toDouble()));
    return qint32(v.toLongLong());
}

qint16 CRowset::toShort(const DbColumn& column) const
{
    return qint16(toLong(column));
}

double CRowset::toDouble(const DbColumn& column) const
{
    const QVariant v = value(column);
    return v.isNull() ? 0.0 : v.toDouble();
}

Currency CRowset::toCurrency(const DbColumn& column) const
{
    const QVariant v = value(column);
    if (v.isNull())
        return Currency();
    if (v.metaType() == QMetaType::fromType<Currency>())
        return v.value<Currency>();
    // PostgreSQL gives NUMERIC as its exact text; SQLite gives a real or a whole number
    if (v.typeId() == QMetaType::QString) {
        bool ok = false;
        const Currency exact = Currency::fromString(v.toString(), &ok);
        if (ok)
            return exact;
    }
    if (v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::Int)
        return Currency(v.toLongLong(), 0);
    return Currency::fromDouble(v.toDouble());
}

bool CRowset::toBool(const DbColumn& column) const
{
    const QVariant v = value(column);
    return !v.isNull() && v.toLongLong() != 0;
}

QDate CRowset::toDate(const DbColumn& column) const
{
    const QVariant v = value(column);
    if (v.isNull())
        return QDate();
    if (v.typeId() == QMetaType::QDate)
        return v.toDate();
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime().date();
    // SQLite keeps dates as ISO texts, possibly with a time of day
    return QDate::fromString(v.toString().left(10), Qt::ISODate);
}
