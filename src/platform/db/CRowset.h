#pragma once

#include "platform/values/Currency.h"

#include <QDate>
#include <QHash>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <vector>

// A column of a row set: by 1-based position, as the rows are read by position, or by name,
// matched without regard to case (PostgreSQL gives unquoted names in lower case).
class DbColumn
{
public:
    DbColumn(int ordinal) : m_ordinal(ordinal) {}
    DbColumn(const char* name) : m_name(QString::fromUtf8(name)) {}
    DbColumn(const QString& name) : m_name(name) {}

    int ordinal() const { return m_ordinal; }
    const QString& name() const { return m_name; }
    bool byName() const { return m_ordinal == 0 && !m_name.isEmpty(); }

private:
    int m_ordinal = 0;
    QString m_name;
};

// The rows of one query. They are read whole when the query runs, so no statement stays open
// on the database (a writer on another session never waits for a reader) and moving back to
// the first row costs nothing. A row set stands on its current row until it moves past the last.
//
// The typed getters read the current row's column as their type and never fail: a NULL, a
// missing column or no current row gives 0, an empty text, a zero amount or a null date. value()
// gives the raw value: invalid when there is no such column or row, null for NULL.
class CRowset
{
public:
    // The positions of a result's columns by name, made once for a statement's columns and shared
    // by the row sets of its results.
    struct ColumnIndex;

    // true once a query filled it, also when the query found no row
    bool isOpen() const { return m_open; }
    void close();

    int rowCount() const { return int(m_rows.size()); }
    int columnCount() const { return int(m_names.size()); }
    // the names the database gives the columns, in order
    const QStringList& columnNames() const { return m_names; }
    // the name the database gives the column at a 1-based position; empty when there is none
    QString columnName(int ordinal) const;
    // 1-based position of the column of that name (any case); 0 when there is none
    int ordinalOf(const QString& name) const;

    // false when there is no current row (an empty result, or moved past the last row)
    bool hasRow() const { return m_current >= 0 && m_current < rowCount(); }
    // to the first row; false when there is none
    bool moveFirst();
    // to the next row; false after the last one
    bool moveNext();
    // to the row of a 0-based index; false, with no current row, when there is none
    bool moveTo(int index);
    // 0-based index of the current row; rowCount() once moved past the last row
    int position() const { return m_current; }

    QVariant value(const DbColumn& column) const;
    bool isNull(const DbColumn& column) const;
    QString text(const DbColumn& column) const;
    // whole numbers; a real value is rounded to the nearest whole number
    qint32 toLong(const DbColumn& column) const;
    qint16 toShort(const DbColumn& column) const;
    double toDouble(const DbColumn& column) const;
    // a money column, to the nearest ten-thousandth
    Currency toCurrency(const DbColumn& column) const;
    bool toBool(const DbColumn& column) const;
    QDate toDate(const DbColumn& column) const;

protected:
    friend class CDBCmdBase;
    // Takes the result of a query. Trailing hidden columns are kept in the rows but not shown
    // to readers (an updatable row set keeps each row's key there). The index of an earlier
    // result of the same statement serves when it is of the same columns.
    void assign(QStringList names, std::vector<QVariantList> rows, int hiddenColumns = 0,
                std::shared_ptr<const ColumnIndex> index = nullptr);
    // the index of the columns by name, for the next result of the statement; none for a
    // narrow row, whose names are compared as they are asked
    std::shared_ptr<const ColumnIndex> columnIndex() const;
    // index of a column in the stored row, -1 when there is none; hidden columns are only
    // reached by their index
    int indexOf(const DbColumn& column) const;
    const QVariantList* currentRow() const { return hasRow() ? &m_rows[size_t(m_current)] : nullptr; }
    QVariantList* currentRow() { return hasRow() ? &m_rows[size_t(m_current)] : nullptr; }
    const QStringList& storedNames() const { return m_storedNames; }

private:
    // the index of a wide row's columns, made when first needed; null for a narrow row
    const ColumnIndex* wideIndex() const;

    bool m_open = false;
    QStringList m_names;        // visible columns
    QStringList m_storedNames;  // visible and hidden columns
    mutable std::shared_ptr<const ColumnIndex> m_index;  // made when first asked
    mutable QHash<QString, int> m_asked;  // names asked in another spelling than the columns'
    std::vector<QVariantList> m_rows;
    int m_current = -1;
};
