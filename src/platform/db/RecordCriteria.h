#pragma once

#include <QString>
#include <QStringList>
#include <memory>

class CRowset;

// A criteria text as record filters and finds take it: comparisons "COLUMN op value" joined by
// AND and OR (AND binds tighter, parentheses group), matched against rows held in memory.
// Operators: =, <>, <, >, <=, >= and LIKE; values: numbers, 'texts' (a doubled quote stands for
// one), TRUE and FALSE, and NULL (only with = and <>). Texts compare without regard to case, as
// the catalogue databases always did; LIKE takes "*" or "%" for any run of characters and "_" or
// "?" for one. A comparison with a NULL column is false. Column names are matched without
// regard to case.
class RecordCriteria
{
public:
    RecordCriteria();
    ~RecordCriteria();
    RecordCriteria(const RecordCriteria&);
    RecordCriteria& operator=(const RecordCriteria&);

    // Reads a criteria text against the columns of a row set; an empty text matches every row.
    // Invalid (with the reason in error) when the text cannot be read or names no such column.
    static RecordCriteria parse(const QString& text, const QStringList& columns, QString* error = nullptr);

    bool isValid() const { return m_valid; }
    // true for the empty criteria, which matches every row
    bool isEmpty() const { return m_valid && !m_root; }

    // whether the row set's current row meets the criteria; false when it has no current row
    bool matches(const CRowset& row) const;

    struct Node;

private:
    bool m_valid = false;
    std::shared_ptr<const Node> m_root;
};
