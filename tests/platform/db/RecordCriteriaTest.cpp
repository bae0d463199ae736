/*
 * Checks the filter texts that pick rows out of a rowset. RecordCriteria::parse reads a text
 * against the row's column names, and matches() then tests the current row. One parameterised test
 * runs readable criteria against a single fixed row; the others cover texts that must be rejected
 * and a rowset moved past its end.
 */
#include "platform/db/CRowset.h"
#include "platform/db/RecordCriteria.h"

#include <gtest/gtest.h>

namespace {

// one row: IDSEZIONE 12, NOMEBLOCCO 'Porta_Dx', DIMA 592.5, ATTIVO true, NOTE NULL, TESTO "it's"
class OneRow : public CRowset
{
public:
    OneRow()
    {
        // The row is current as soon as it is assigned: the tests match against it without moving
        // first. NOTE is a null of string type, so it has a type but no value.
        assign({QStringLiteral("IDSEZIONE"), QStringLiteral("NOMEBLOCCO"), QStringLiteral("DIMA"),
                QStringLiteral("ATTIVO"), QStringLiteral("NOTE"), QStringLiteral("TESTO")},
               {{12, QStringLiteral("Porta_Dx"), 592.5, true, QVariant(QMetaType(QMetaType::QString)),
                 QStringLiteral("it's")}});
    }
};

struct Case
{
    const char* criteria;
    bool matches;
};

// GoogleTest finds this by argument type and prints the criteria text in failures instead of the
// struct's raw bytes.
void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.criteria;
}

class RecordCriteriaMatch : public testing::TestWithParam<Case>
{
};

TEST_P(RecordCriteriaMatch, MatchesTheRowAsExpected)
{
    const OneRow row;
    QString error;
    const RecordCriteria criteria = RecordCriteria::parse(QString::fromUtf8(GetParam().criteria), row.columnNames(), &error);
    // Stops here on a text that can't be read, because invalid criteria match nothing and would
    // pass the cases that expect false.
    ASSERT_TRUE(criteria.isValid()) << qPrintable(error);
    EXPECT_EQ(criteria.matches(row), GetParam().matches);
}

INSTANTIATE_TEST_SUITE_P(
    Criteria, RecordCriteriaMatch,
    testing::Values(Case{"", true}, Case{"IDSEZIONE = 12", true}, Case{"IDSEZIONE = 13", false},
                    Case{"idsezione=12", true}, Case{"IDSEZIONE <> 12", false}, Case{"IDSEZIONE >= 12", true},
                    Case{"IDSEZIONE < 12", false}, Case{"DIMA > 592", true}, Case{"DIMA <= 592.4", false},
                    Case{"NOMEBLOCCO = 'porta_dx'", true}, Case{"NOMEBLOCCO = 'Porta'", false},
                    Case{"NOMEBLOCCO LIKE 'Porta*'", true}, Case{"NOMEBLOCCO LIKE 'porta%'", true},
                    Case{"NOMEBLOCCO LIKE '*_Dx'", true}, Case{"NOMEBLOCCO LIKE 'Port?_Dx'", true},
                    Case{"NOMEBLOCCO LIKE 'Finestra*'", false}, Case{"NOMEBLOCCO LIKE 'P.*'", false},
                    Case{"TESTO = 'it''s'", true}, Case{"ATTIVO = TRUE", true}, Case{"ATTIVO = false", false},
                    Case{"NOTE = NULL", true}, Case{"NOTE <> NULL", false}, Case{"NOTE = 'x'", false},
                    Case{"NOTE <> 'x'", false}, Case{"IDSEZIONE = 12 and DIMA = 592.5", true},
                    Case{"IDSEZIONE = 12 AND DIMA = 1", false}, Case{"IDSEZIONE = 1 OR DIMA = 592.5", true},
                    // AND binds tighter than OR
                    Case{"IDSEZIONE = 1 AND DIMA = 1 OR IDSEZIONE = 12", true},
                    Case{"IDSEZIONE = 1 AND (DIMA = 1 OR IDSEZIONE = 12)", false},
                    Case{"(IDSEZIONE = 12 AND IDSEZIONE = 99) OR (IDSEZIONE = 99 AND DIMA = 592.5)", false},
                    Case{"  ( IDSEZIONE = 12 )  ", true}, Case{"INFOFILTRI.IDSEZIONE = 12", true},
                    Case{"IDSEZIONE = -12", false}));

TEST(RecordCriteria, TextsThatCannotBeReadAreInvalid)
{
    const OneRow row;
    // Column names are checked while parsing, so MISSING fails here and not at matching. LIKE
    // needs a text, and NULL can't be ordered with >.
    for (const char* text : {"IDSEZIONE", "IDSEZIONE =", "= 12", "IDSEZIONE = 12 AND", "IDSEZIONE == 12",
                             "MISSING = 1", "(IDSEZIONE = 12", "IDSEZIONE = 12)", "NOMEBLOCCO = 'open",
                             "IDSEZIONE LIKE 12", "IDSEZIONE > NULL", "IDSEZIONE = 12 12", "IDSEZIONE = abc"}) {
        QString error;
        const RecordCriteria criteria = RecordCriteria::parse(QString::fromUtf8(text), row.columnNames(), &error);
        EXPECT_FALSE(criteria.isValid()) << text;
        EXPECT_FALSE(error.isEmpty()) << text;
        // Invalid criteria stay usable but select no row, unlike an empty text, which is valid and
        // matches.
        EXPECT_FALSE(criteria.matches(row)) << text;
    }
}

TEST(RecordCriteria, NoCurrentRowMatchesNothing)
{
    OneRow row;
    // Steps past the only row. The empty criteria used below would match any current row, so the
    // false result comes from the position alone.
    row.moveNext();
    EXPECT_FALSE(RecordCriteria::parse(QString(), row.columnNames()).matches(row));
}

} // namespace
