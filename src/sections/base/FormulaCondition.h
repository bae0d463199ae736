#pragma once

#include <QString>
#include <QVariantList>
#include <functional>
#include <optional>

// The condition of a formula's table look-up (DBTABLE, PRTABLE) comes from catalogue text and
// from texts the sections put in. It is read with a small grammar and written as SQL whose values
// are bound, so no text can change what the statement does:
//
//   condition  := comparison { ("AND" | "OR") comparison }
//   comparison := column operator value | number
//   operator   := "=" | "<>" | "<" | ">" | "<=" | ">="
//   value      := number | 'text'             ('' stands for a quote inside the text)
//   column     := name | [name] | "name"
//
// A bare number is a truth value, as the catalogue writes "-1" for "every row": 0 is false, any
// other number true. Words, and texts compared with text columns, are matched without regard to
// case; blanks separate tokens.
struct ConditionColumn
{
    enum class Kind { Number, Text, Boolean };
    QString sql;   // the column as statements write it
    Kind kind = Kind::Number;
};

struct SqlCondition
{
    QString sql;         // with "?" for every value
    QVariantList values; // in order, converted to the kind of their column
};

// The column of that name in the table looked up; nothing when the table has none.
using ConditionColumns = std::function<std::optional<ConditionColumn>(const QString& name)>;

// The condition as SQL, or nothing when the text does not follow the grammar, names a column
// the table does not have, or compares a number column with a text that is no number.
std::optional<SqlCondition> TranslateCondition(const QString& condition, const ConditionColumns& columns);
