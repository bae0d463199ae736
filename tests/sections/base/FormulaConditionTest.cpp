/*
 * Checks TranslateCondition, which turns a condition written as text into SQL with a ? for each
 * compared value, plus the list of values to bind. The column lookup passed in decides which names
 * exist, how they are spelled in the SQL and which kind of value they accept. One test pairs
 * conditions with the exact SQL and values expected; the other lists conditions that must give no
 * result at all.
 */
#include "sections/base/FormulaCondition.h"

#include <gtest/gtest.h>

namespace {

// The name arrives here without its brackets or double quotes and matches in any letter case, so
// [PRICE LIST] and "Price List" reach the same entry. The returned spelling goes into the SQL as
// it stands, which is why the name with a space carries its own quotes.
std::optional<ConditionColumn> Columns(const QString& name)
{
    using Kind = ConditionColumn::Kind;
    const QString upper = name.toUpper();
    if (upper == QLatin1String("IDMACCHINA"))
        return ConditionColumn{QStringLiteral("IDMACCHINA"), Kind::Number};
    if (upper == QLatin1String("CODICE"))
        return ConditionColumn{QStringLiteral("CODICE"), Kind::Text};
    if (upper == QLatin1String("PRICE LIST"))
        return ConditionColumn{QStringLiteral("\"PRICE LIST\""), Kind::Text};
    if (upper == QLatin1String("ATTIVO"))
        return ConditionColumn{QStringLiteral("ATTIVO"), Kind::Boolean};
    return std::nullopt;
}

} // namespace

TEST(FormulaCondition, ComparisonsBecomeBoundValues)
{
    // Values are listed in the order of their placeholders. A bare number has no column to
    // compare, so it becomes a constant test with nothing bound: -1 gives 1 = 1 and 0 gives 1 = 0.
    const struct { const char* condition; const char* sql; QVariantList values; } cases[] = {
        {"IDMACCHINA = 5", "IDMACCHINA = ?", {qint64(5)}},
        {"idmacchina=5", "IDMACCHINA = ?", {qint64(5)}},
        {"IDMACCHINA >= -2.5", "IDMACCHINA >= ?", {-2.5}},
        {"IDMACCHINA <> '7'", "IDMACCHINA <> ?", {qint64(7)}},   // a number in quotes
        {"CODICE = 'AT 12'", "UPPER(CODICE) = UPPER(?)", {QStringLiteral("AT 12")}},
        {"CODICE = 'it''s'", "UPPER(CODICE) = UPPER(?)", {QStringLiteral("it's")}},
        {"CODICE = ''", "UPPER(CODICE) = UPPER(?)", {QString()}},
        {"CODICE = 12", "UPPER(CODICE) = UPPER(?)", {QStringLiteral("12")}},   // a text column takes the text
        {"[PRICE LIST] < 'B'", "UPPER(\"PRICE LIST\") < UPPER(?)", {QStringLiteral("B")}},
        {"\"Price List\" > 'B'", "UPPER(\"PRICE LIST\") > UPPER(?)", {QStringLiteral("B")}},
        {"ATTIVO = -1", "ATTIVO = ?", {true}},
        {"ATTIVO = 0", "ATTIVO = ?", {false}},
        {"IDMACCHINA = 5 AND CODICE = 'X' or IDMACCHINA<=3",
         "IDMACCHINA = ? AND UPPER(CODICE) = UPPER(?) OR IDMACCHINA <= ?", {qint64(5), QStringLiteral("X"), qint64(3)}},
        {"-1", "1 = 1", {}},
        {" 0 ", "1 = 0", {}},
        {"-1 AND IDMACCHINA = 2", "1 = 1 AND IDMACCHINA = ?", {qint64(2)}},
    };
    for (const auto& c : cases) {
        const std::optional<SqlCondition> sql = TranslateCondition(QString::fromUtf8(c.condition), Columns);
        // Stops at the first condition that is not translated, because the next lines dereference
        // the optional.
        ASSERT_TRUE(sql) << c.condition;
        EXPECT_EQ(sql->sql, QString::fromUtf8(c.sql)) << c.condition;
        EXPECT_EQ(sql->values, c.values) << c.condition;
    }
    // The table cannot show this difference: a null QString compares equal to an empty one.
    const auto empty = TranslateCondition(QStringLiteral("CODICE = ''"), Columns);
    ASSERT_TRUE(empty);
    EXPECT_FALSE(empty->values.at(0).isNull()) << "an empty text is not NULL";
}

TEST(FormulaCondition, AnythingElseIsRefused)
{
    // Several entries begin with a valid comparison, so accepting a correct start is not enough:
    // the whole text has to fit the grammar. The sign must touch its digits too, as "- 5" is
    // refused while -2.5 is accepted above.
    for (const char* condition : {
             "",                                  // no condition at all
             "IDMACCHINA = 5; DROP TABLE MACCHINE",
             "IDMACCHINA = 5 --",
             "CODICE = 'A' OR 1 = 1",             // a value where a column belongs
             "CODICE = 'unterminated",
             "NOSUCH = 1",                        // the table has no such column
             "IDMACCHINA = 'abc'",                // a number column against a text
             "ATTIVO = 'yes'",
             "IDMACCHINA = CODICE",               // columns are compared with values only
             "IDMACCHINA IN (1, 2)",
             "IDMACCHINA LIKE '5%'",
             "(IDMACCHINA = 5)",
             "IDMACCHINA = 5 AND",
             "AND IDMACCHINA = 5",
             "IDMACCHINA = 5 CODICE = 'A'",
             "IDMACCHINA == 5",
             "IDMACCHINA = - 5",
             "[] = 5",
             "\"\" = 5",
             "[PRICE LIST = 'B'",
             "IDMACCHINA = 5 AND NOT CODICE = 'A'",
         }) {
        EXPECT_FALSE(TranslateCondition(QString::fromUtf8(condition), Columns)) << condition;
    }
}
