#pragma once

#include "platform/db/CRowset.h"

// A forward-reading query on the price or the catalogue database that stands on its first row
// and answers the current row's columns by 1-based position. Getters never fail: a missing
// column or a NULL gives 0, an empty text or a zero amount.
class CPrezzi
{
public:
    virtual ~CPrezzi() = default;

    // Selector 1 runs the query on the price session, any other value on the catalogue session.
    // True when the query ran and found a first row; an empty result is false without a message,
    // a query that cannot run is false after its error boxes.
    bool Open(const QString& sql, int selector, const QVariantList& values = {});
    // S_OK on the first row, DB_S_ENDOFROWSET when there is none
    qint32 MoveFirst();
    // S_OK on the next row, DB_S_ENDOFROWSET after the last one
    qint32 MoveNext();

    Currency GetCurrency(int ordinal) const { return m_rowset.toCurrency(ordinal); }
    QString GetString(int ordinal) const { return m_rowset.text(ordinal); }
    double GetDouble(int ordinal) const { return m_rowset.toDouble(ordinal); }
    qint16 GetShort(int ordinal) const { return m_rowset.toShort(ordinal); }
    qint32 GetLong(int ordinal) const { return m_rowset.toLong(ordinal); }

private:
    CRowset m_rowset;
};
