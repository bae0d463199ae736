#include "platform/db/CRowset.h"

#include <cmath>

void CRowset::close()
{
    m_open = false;
    m_names.clear();
    m_storedNames.clear();
    m_ordinals.clear();
    m_rows.clear();
    m_current = -1;
}

void CRowset::assign(QStringList names, std::vector<QVariantList> rows, int hiddenColumns)
{
    m_open = true;
    m_storedNames = std::move(names);
    m_names = m_storedNames.mid(0, m_storedNames.size() - hiddenColumns);
    m_ordinals.clear();
    m_rows = std::move(rows);
    m_current = 0;
}

QString CRowset::columnName(int ordinal) const
{
    return ordinal >= 1 && ordinal <= columnCount() ? m_names[ordinal - 1] : QString();
}

int CRowset::ordinalOf(const QString& name) const
{
    // a wide row read column by column (a unit row has some sixty) would compare names
    // thousands of times: there the positions are looked up by the folded name
    constexpr int kWideRow = 12;
    if (m_names.size() >= kWideRow) {
        if (m_ordinals.isEmpty()) {
            for (int i = m_names.size() - 1; i >= 0; --i)
                m_ordinals.insert(m_names[i].toCaseFolded(), i + 1);
        }
        return m_ordinals.value(name.toCaseFolded(), 0);
    }
    for (int i = 0; i < m_names.size(); ++i) {
        if (m_names[i].compare(name, Qt::CaseInsensitive) == 0)
            return i + 1;
    }
    return 0;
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
