#pragma once

#include "platform/grid/GridCore.h"

#include <QLocale>
#include <QVariantList>
#include <functional>
#include <memory>
#include <vector>

class CDBCmdBase;
class CDataSource;

// Where the edits of one column of a query grid are written: the table and column behind it,
// and the table's key columns, each with the grid column whose value identifies the row. Names
// are written as in any statement (a name with blanks in double quotes). When the table has no
// such row yet (a row of a left join), it is inserted with the keys, the insertAlso columns
// and the new value.
struct GridWriteBack
{
    QString table;
    QString column;
    QList<std::pair<QString, int>> keys;
    QList<std::pair<QString, int>> insertAlso;
};

// A grid bound to a query: each row of the result is a grid row, each of its columns a grid
// column (headers: the column names). The rows are read whole, so the grid holds no statement
// open. A read-only grid only shows them; an editable one writes each edit of a column that has
// a write-back to the table behind it at once, and keeps the edit only when that succeeded.
// The grid's rows belong to the query: filter and find work on them, not on inserted rows.
class GridQueryCore : public GridCore
{
    Q_OBJECT
public:
    // a test on the values of one row, in the order of the query's columns
    using RecordTest = std::function<bool(const QVariantList& record)>;
    // the text a column shows for a value read (never for NULL, which shows empty)
    using ValueText = std::function<QString(const QVariant& value)>;

    // Numbers with a fixed count of decimals, dates (a date or an ISO date text) in the short
    // format, each in the locale's way.
    static ValueText FixedDecimals(const QLocale& locale, int decimals);
    static ValueText ShortDate(const QLocale& locale);

    explicit GridQueryCore(QObject* parent = nullptr);
    ~GridQueryCore() override;

    // Opens the grid's own session on the data source; failures are shown.
    bool Open(const CDataSource& source);
    bool IsOpen() const;
    // Runs a query on the grid's session and shows its rows, with the column names as headers
    // and no filter; false (failure shown, the grid as it was) when it fails. Column sizes and
    // hidden columns stay.
    bool Query(const QString& sql, const QVariantList& values = {});
    // Runs the last query again, keeping the filter and the header texts.
    bool Requery();

    // the column of that name (any case), 0 when there is none
    int GetFieldCol(const QString& name) const;
    // the value of a shown row's column, as read (null for NULL)
    QVariant GetFieldValue(int row, int col) const;

    // Shows only the rows that pass; no test shows them all.
    void SetFilter(RecordTest filter);
    // the first shown row from fromRow on that passes, 0 when none
    int FindRecord(const RecordTest& test, int fromRow = 1) const;

    // How a column shows its values, by what they mean; columns without one show numbers in
    // full and every other value as its text.
    void SetColumnText(int col, ValueText text);

    void SetWriteBack(int col, GridWriteBack target);
    bool IsCellEditable(int row, int col) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

private:
    void ShowRecords(bool newHeaders);
    bool WriteBack(const QVariantList& record, const GridWriteBack& target, const QVariant& value);

    std::unique_ptr<CDBCmdBase> m_session;
    QString m_sql;
    QVariantList m_values;
    QStringList m_names;
    std::vector<QVariantList> m_records;
    std::vector<size_t> m_shown; // the record of each grid row
    RecordTest m_filter;
    QHash<int, GridWriteBack> m_writeBack;
    QHash<int, ValueText> m_columnText;
};
