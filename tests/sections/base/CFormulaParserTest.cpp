/*
 * Feeds formula texts to CFormulaParser::Calculation and checks the number, the error position and
 * the message that come back. Rows go through ExpectCases on one parser, so what an evaluation
 * leaves behind shows in the next. Table functions reach the FormulaTables in force, mostly a fake
 * that logs its requests as text. Neighbour functions look at the sections around the owner given
 * by SetOwner, and are tried again with no owner. The later tests drive exceptions, deep nesting
 * and memory use, where the parser has to return a result instead of ending the process.
 */
#include "sections/base/CFormulaParser.h"

#include "support/FakeFormulaTables.h"
#include "support/FakeUnit.h"

#include <gtest/gtest.h>

#include <QFile>

#include <cmath>
#include <cstdlib>
#include <sys/resource.h>

namespace {

// The address space the process holds now (VmSize).
rlim_t VirtualMemoryBytes()
{
    // Linux offers the figure here; if the file cannot be opened the result is 0, and the limit
    // built on it would be the bare 128 MB.
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    // Files under /proc report a size of 0, so the text is read in one go rather than in a loop on
    // atEnd().
    for (const QByteArray& line : status.readAll().split('\n')) {
        // For "VmSize:  2048 kB", dropping the 7 characters of the label, trimming and taking the
        // first word leaves 2048; times 1024 that is 2097152 bytes.
        if (line.startsWith("VmSize:"))
            return line.mid(7).trimmed().split(' ').first().toULongLong() * 1024;
    }
    return 0;
}

// The defaults describe an evaluation without complaint, so a row that leaves them out also
// demands that nothing was reported.
struct Case
{
    const char* formula;
    double value;
    // Counted in characters from 1; 0 means that no reading error was reported.
    int errorPosition = 0;
    const char* message = "";
};

// Runs the rows in order on the caller's parser without resetting it, so a row placed after a
// warning proves that the warning is not carried over.
void ExpectCases(CFormulaParser& parser, std::initializer_list<Case> cases)
{
    for (const Case& c : cases) {
        // Starts at -1, which no row expects, so a Calculation that left the position unset would
        // fail even on a valid formula.
        int errorPosition = -1;
        QString message;
        const double value = parser.Calculation(QString::fromUtf8(c.formula), errorPosition, message);
        // The tolerance is absolute. Near exp(41), about 6.4e17, neighbouring doubles are 128
        // apart, so that row passes only on the identical value.
        EXPECT_NEAR(value, c.value, 1e-9) << c.formula;
        EXPECT_EQ(errorPosition, c.errorPosition) << c.formula;
        EXPECT_EQ(message, QString::fromUtf8(c.message)) << c.formula;
    }
}

} // namespace

// Comparisons and logic yield 1 or 0, not an operand: 5 & 2 is 1 where a bitwise "and" would give
// 0, and 0 | 7 is 1, not 7. The sign "#" tests for inequality. Powers group from the left, so
// 2^3^2 is 8^2 = 64 and not 2^9 = 512.
TEST(CFormulaParser, ArithmeticAndItsPrecedence)
{
    CFormulaParser parser;
    ExpectCases(parser, {
        {"1+2*3", 7},
        {"  7  ", 7},
        {"", 0},
        {"10-4-3", 3},
        {"2*(3+4)", 14},
        {"2^3^2", 64},                  // left to right
        {"-2^2", 4},                    // the sign belongs to the factor
        {"(-2)^3", -8},
        {"0^2", 0},
        {"4^0.5", 2},
        {"12.5.3", 12.5},               // the longest number at the front of the run
        {".5*2", 1},
        {"1.", 1},
        {"3 # 3", 0},
        {"3 # 4", 1},
        {"3 = 3", 1},
        {"1+2=3", 1},                   // = binds like *: 1 + (2 = 3)
        {"2*3=6", 1},
        {"2 < 3", 1},
        {"3 > 2", 1},
        {"0 | 7", 1},
        {"0 | 0", 0},
        {"0 & 7", 0},
        {"5 & 2", 1},
        {"5 & 0", 0},
        {"1 + 2 < 4", 1},               // 3 < 4
        {"6 < 2 + 3", 0},               // 6 < 5: the right operand is a whole expression
        {"1 < 2 & 0", 0},               // 1 < (2 & 0)
        {"(1+2", 3},                    // a missing ")" is accepted
        {"2*(3", 6},
        {"--3", -3},                    // one sign per factor: -(0) - 3
    });
}

// An impossible operation is skipped: its left operand stays the value and a warning goes into the
// message. A warning alone leaves the position at 0, so a caller who looks only at the position
// takes 5/0 = 5 for a normal result.
TEST(CFormulaParser, WarningsKeepTheLeftValue)
{
    CFormulaParser parser;
    // In "5/0 4" both things happen: the division warns, then reading stops at the second number,
    // the 5th character. The warning is put inside the error text, before its exclamation mark.
    ExpectCases(parser, {
        {"5/0", 5, 0, " (Division durch Null)"},
        {"(-8)^0.5", -8, 0, " (keine Wurzel aus neg. Zahl)"},
        {"0^1", 0, 0, " (keine Wurzel aus neg. Zahl)"},
        {"5/0 4", 5, 5, "Error an Position 5 gefunden (Division durch Null)!"},
        {"1+1", 2},                     // the message of an earlier evaluation is gone
    });
}

// When reading stops early, the value gathered so far is still returned: "2*3)" gives 6 and points
// at the bracket, the 4th character. Blanks count in the position, so the 4 of "3 4" is at 3.
TEST(CFormulaParser, ErrorPositionSaysWhereReadingStopped)
{
    CFormulaParser parser;
    ExpectCases(parser, {
        {"3 4", 3, 3, "Error an Position 3 gefunden!"},
        {"FOO", 0, 1, "Error an Position 1 gefunden!"},
        {"3+", 3},                      // the missing operand reads as 0
        {"2*3)", 6, 4, "Error an Position 4 gefunden!"},
        {"1\t+1", 1, 2, "Error an Position 2 gefunden!"},   // only the blank is skipped
        {"INTERNO", 0, 4, "Error an Position 4 gefunden!"}, // INT, then "ERNO" is unreadable
        {"MAX", 0, 1, "Error an Position 1 gefunden!"},     // a call without its "(" reads nothing
    });
}

// An argument outside a function's range comes back unchanged, without message or position:
// SQR(-4) is -4, and EXP(42) is 42 although EXP(41) is still computed. LOG is to base 10, and INT
// cuts towards zero, so -2.7 becomes -2 and not -3.
TEST(CFormulaParser, FunctionsOfOneArgument)
{
    CFormulaParser parser;
    ExpectCases(parser, {
        {"ABS(-3)", 3},
        {"abs(-3)", 3},                 // names in any case
        {"ABS (-3)", 3},
        {"SQR(16)", 4},
        {"SQR(-4)", -4},
        {"LN(1)", 0},
        {"LN(-1)", -1},
        {"LOG(1000)", 3},
        {"LOG(-5)", -5},
        {"EXP(0)", 1},
        {"EXP(41)", std::exp(41.0)},
        {"EXP(42)", 42},
        {"SIN(0)", 0},
        {"COS(0)", 1},
        {"TAN(0)", 0},
        {"INT(2.7)", 2},
        {"INT(-2.7)", -2},
        {"2*ABS(1-4)+1", 7},
        {"ABS ABS(-2)", 2},             // the argument is the next factor
    });
}

// A semicolon inside a nested call belongs to that call, so in IF(MAX(1;0);IF;2) the condition is
// MAX(1;0) = 1. It picks the text "IF", which is no number and counts 0. The condition and the
// arguments of MAX are evaluated, while the two values of IF are only read as numbers: "2+3" gives
// 2.
TEST(CFormulaParser, IfAndMaxTakeTheirArgumentsFromTheText)
{
    CFormulaParser parser;
    ExpectCases(parser, {
        {"IF(2>1;10;20)", 10},
        {"IF(1>2;10;20)", 20},
        {"5+IF(2>1;10;20)*2", 25},      // wherever the call stands
        {"IF(0;1;-7)", -7},
        {"IF(1;2+3;4)", 2},             // the two values are plain numbers
        {"MAX(2;3)", 3},
        {"MAX(1+5;3*1)", 6},            // both arguments are expressions
        {"MAX(-1;-2)", -1},
        {"MAX(1;2)+MAX(3;4)", 6},
        {"IF(MAX(1;0);IF;2)", 0},       // nested calls in the condition; "IF" is no number
        {"IF(MAX(0;0)>0;1;2)", 2},
        {"MAX(IF(1;4;5);3)", 4},
        {"MAX(3;1", 3},                 // a missing ")" ends the call at the end of the text
        {"MAX(1;2;3)", 2},              // the last argument takes the rest: "2;3" reads as 2
        {"IF(1;5)", 5},
        {"IF(0;5)", 0},                 // a missing value reads as 0
    });
}

// A failed look-up shows only in the value: -999 for a table row, -1 for an article code, with no
// position or message. A formula that goes on calculating uses that number like any other.
TEST(CFormulaParser, TableFunctionsAskTheTablesAndFailAsLookupsFail)
{
    FakeFormulaTables tables;
    // The fake's key is the table name and the condition joined by "|", in the spelling the parser
    // passes on.
    tables.catalogue.insert(QStringLiteral("LUNGHEZZE|IDMacchina = 5"), 640.0);
    // 1234500 ten-thousandths are 123.45; the 45000 of the hinge are 4.5, which the formula
    // doubles to 9.
    tables.prices.insert(QStringLiteral("PREZZI PLENUM|IDMACCHINA = 5"),
                         {Currency::fromTenThousandths(1234500), QStringLiteral("Plenum 5")});
    tables.codes.insert(QStringLiteral("CERNIERA"),
                        {Currency::fromTenThousandths(45000), QStringLiteral("Hinge")});
    tables.componentTime = 12.5;
    tables.sectionData = 3.25;

    CFormulaParser parser;
    ExpectCases(parser, {
        {"DBTABLE(LUNGHEZZE;IDMacchina = 5;3)/2", 320},
        {"DBTABLE(LUNGHEZZE;IDMacchina = 6;3)", -999},
        {"PRTABLE(PREZZI PLENUM;IDMACCHINA = 5;4;9)", 123.45},
        {"PRTABLE(PREZZI PLENUM;IDMACCHINA = 7;4;9)", -999},
        {"PRTABLE(PREZZI; CERNIERA ;4)*2", 9},
        {"PRTABLE(PREZZI;MAN35;4)", -1},
        {"TMTABLE(PANN;2*600;3)", 12.5},
        {"GETSEZDATO(21;1200.5;900;2)", 3.25},
    });
    // The log proves what was handed over and in which order: " CERNIERA " arrives trimmed, 2*600
    // arrives evaluated as 1200, and 1200.5 keeps its fraction. PRTABLE on PREZZI with a bare code
    // goes to the look-up by code.
    EXPECT_EQ(tables.requests,
              QStringList({"DB LUNGHEZZE|IDMacchina = 5|3", "DB LUNGHEZZE|IDMacchina = 6|3",
                           "PR PREZZI PLENUM|IDMACCHINA = 5|4|9", "PR PREZZI PLENUM|IDMACCHINA = 7|4|9",
                           "CODE CERNIERA", "CODE MAN35", "TM PANN|1200|3", "SD 21|1200.5|900|2"}));
    // The failed look-up of MAN35 and the time and section calls come after the hinge, and none of
    // them clears its text.
    EXPECT_EQ(parser.GetLastText(), QStringLiteral("Hinge")) << "the last article found";
}

// With three arguments there is no text column; the tables are then asked for text column 0.
TEST(CFormulaParser, PriceLookupWithoutTextColumnKeepsAnEmptyText)
{
    FakeFormulaTables tables;
    tables.prices.insert(QStringLiteral("SCONTI|A = 1"), {Currency::fromTenThousandths(10000), QString()});
    CFormulaParser parser;
    ExpectCases(parser, {{"PRTABLE(SCONTI;A = 1;2)", 1}});
    EXPECT_EQ(tables.requests, QStringList({"PR SCONTI|A = 1|2|0"}));
}

TEST(CFormulaParser, LookupsFailWithoutTables)
{
    // The tables are shared by the whole process, so the previous ones are put back at the end for
    // the tests that follow.
    FormulaTables* previous = SetFormulaTables(nullptr);
    CFormulaParser parser;
    ExpectCases(parser, {
        {"DBTABLE(LUNGHEZZE;IDMacchina = 5;3)", -999},
        {"PRTABLE(X;A = 1;3;4)", -999},
        {"PRTABLE(PREZZI;CERNIERA;4)", -1},
        {"TMTABLE(PANN;600;3)", 0},
        {"GETSEZDATO(21;1200;900;2)", 0},
    });
    SetFormulaTables(previous);
}

// For most of these functions 1 means the next section, 2 the previous one, and a minus sign
// negates the answer. Zero differs: ISBATTERIA(0) is the previous section negated,
// ISTRATTAMENTO(0) is not negated, and SECTTYPE(0) is the owner's own type. SECTTYPE answers 5555
// where it has no section to name.
TEST(CFormulaParser, NeighbourTestsLookAtTheSectionsBesideTheOwner)
{
    FakeUnit unit;
    unit.Add(3);                         // water coil before the owner
    // The reference is kept while another section is added, so Add must leave earlier sections
    // where they are.
    FakeSection& owner = unit.Add(24);   // plenum
    unit.Add(10);                        // panel filter after it
    CFormulaParser parser;
    parser.SetOwner(&owner);
    ExpectCases(parser, {
        {"ISBATTERIA(1)*5", 0},
        {"ISBATTERIA(2)*5", 5},
        {"ISBATTERIA(-2)", 0},
        {"ISBATTERIA(0)", 0},            // the previous section, negated
        {"ISBATTERIA(-1)", 1},           // the next section, negated
        {"ISTRATTAMENTO(2)", 1},
        {"ISTRATTAMENTO(0)", 1},         // not negated at 0
        {"ISTRATTAMENTO(-2)", 0},
        {"ISTRATTAMENTO(1)", 0},
        {"ISFILTER(1)", 1},
        {"ISFILTER(-1)", 0},
        {"ISFILTER(2)", 0},
        {"TIPOSECT(1)", 10},
        {"TIPOSECT(0)", 3},
        {"TIPOSECT(-5)", 3},
        {"TIPOSECT(2)", 0},
        {"SECTTYPE(1)", 10},
        {"SECTTYPE(-1)", 10},
        {"SECTTYPE(2)", 3},
        {"SECTTYPE(0)", 24},
        {"SECTTYPE(3)", 5555},
    });

    // The same parser gets an owner that stands alone in its unit. Without a previous section the
    // coil test is 0, and the negated form ISBATTERIA(0) becomes 1.
    FakeUnit ends;
    FakeSection& first = ends.Add(3);
    parser.SetOwner(&first);
    ExpectCases(parser, {
        {"ISBATTERIA(2)", 0},           // no neighbour is no coil
        {"ISBATTERIA(0)", 1},
        {"TIPOSECT(0)", 0},
        {"SECTTYPE(2)", 5555},
    });
}

// Type 29 counts as a coil too, like the type 3 used above.
TEST(CFormulaParser, CoilAfterTheOwner)
{
    FakeUnit unit;
    FakeSection& owner = unit.Add(21);
    unit.Add(29);
    CFormulaParser parser;
    parser.SetOwner(&owner);
    ExpectCases(parser, {{"ISBATTERIA(1)*5", 5}, {"ISTRATTAMENTO(1)", 1}});
}

TEST(CFormulaParser, PlenumTestCountsFrontChambersOut)
{
    // type 6 is a plenum unless its accessory 250 is 661
    const struct { int type; int accessory250; double next; double negated; } cases[] = {
        {24, -1, 1, 0}, {1, -1, 1, 0}, {7, -1, 1, 0}, {8, -1, 1, 0}, {22, -1, 1, 0},
        {23, -1, 1, 0}, {6, 62, 1, 0}, {6, 661, 0, 1}, {16, -1, 0, 1}, {21, -1, 0, 1},
    };
    for (const auto& c : cases) {
        FakeUnit unit;
        FakeSection& owner = unit.Add(26);
        FakeSection& next = unit.Add(c.type);
        // -1 marks a row that leaves accessory 250 unset; only the two rows of type 6 set it.
        if (c.accessory250 >= 0)
            next.m_accessories.choices[250].value = c.accessory250;
        CFormulaParser parser;
        parser.SetOwner(&owner);
        int position = 0;
        QString message;
        EXPECT_EQ(parser.Calculation(QStringLiteral("ISPLENUM(1)"), position, message), c.next) << c.type;
        EXPECT_EQ(parser.Calculation(QStringLiteral("ISPLENUM(-1)"), position, message), c.negated) << c.type;
    }
}

// ISPEZ counts from the owner: 0 is the owner itself, 2 the second section after it, and -1 is the
// answer when there is no such section. ISOMEGA(1) asks the next section about its start (key 1),
// and ISOMEGA(2) the previous one about its end (key 2).
TEST(CFormulaParser, InspectionAndProfileTestsAskTheSections)
{
    FakeUnit unit;
    FakeSection& before = unit.Add(3);
    FakeSection& owner = unit.Add(26);
    FakeSection& after = unit.Add(10);
    before.eligible = false;
    before.neighbourKinds = {{2, 0}};
    after.neighbourKinds = {{1, 10}};
    owner.eligible = true;
    CFormulaParser parser;
    parser.SetOwner(&owner);
    ExpectCases(parser, {
        {"ISPEZ(1)", 1},
        {"ISPEZ(-1)", 0},
        {"ISPEZ(0)", 1},
        {"ISPEZ(2)", -1},                // no second following section
        {"ISOMEGA(1)", 1},               // min(1, 10)
        {"ISOMEGA(-1)", 0},
        {"ISOMEGA(2)", 0},               // the previous section at its end: 0
        {"ISOMEGA(-2)", 1},
        {"ISOMEGA(0)", 0},
    });
    // The sections are changed without a new SetOwner, so the answers must be fetched at each
    // evaluation. ISOMEGA(0) returns the previous section's 10 as it is, while ISOMEGA(1) caps the
    // next one's 2 at 1.
    after.neighbourKinds = {{1, 2}};
    before.neighbourKinds = {{2, 10}};
    ExpectCases(parser, {{"ISOMEGA(0)", 10}, {"ISOMEGA(1)", 1}});

    FakeUnit alone;
    FakeSection& single = alone.Add(26);
    parser.SetOwner(&single);
    ExpectCases(parser, {
        {"ISOMEGA(1)", 0},               // a missing neighbour asks for no profile
        {"ISOMEGA(-1)", 1},
        {"ISOMEGA(0)", 0},
    });
}

// 1 asks for a partition at the start of the next section and 2 for one at the end of the previous
// section. A partition at the owner's own end also answers 1 for the arguments 0, 1 and 3.
// Negative arguments turn the answer round.
TEST(CFormulaParser, InspectionPartitionRule)
{
    struct Row
    {
        const char* formula;
        double value;
    };
    // neighbour after: partitioned at its start; neighbour before: partitioned at its end;
    // the owner is partitioned at its end
    const auto run = [](bool nextStart, bool prevEnd, bool ownerEnd, double nextLength,
                        int nextType, std::initializer_list<Row> rows) {
        FakeUnit unit;
        FakeSection& before = unit.Add(3);
        FakeSection& owner = unit.Add(16);
        FakeSection& after = unit.Add(nextType, nextLength);
        after.partitionedAtStart = nextStart;
        before.partitionedAtEnd = prevEnd;
        owner.partitionedAtEnd = ownerEnd;
        CFormulaParser parser;
        parser.SetOwner(&owner);
        for (const Row& row : rows) {
            int position = 0;
            QString message;
            EXPECT_EQ(parser.Calculation(QString::fromUtf8(row.formula), position, message), row.value)
                << row.formula << " next " << nextStart << " prev " << prevEnd << " owner " << ownerEnd
                << " length " << nextLength << " type " << nextType;
        }
    };
    run(true, false, false, 500, 10, {{"ISISPEZIONE(1)", 1}, {"ISISPEZIONE(-1)", 0}, {"ISISPEZIONE(2)", 0}});
    run(false, true, false, 500, 10, {{"ISISPEZIONE(2)", 1}, {"ISISPEZIONE(-2)", 0}, {"ISISPEZIONE(1)", 0}});
    run(false, false, true, 500, 10, {{"ISISPEZIONE(1)", 1}, {"ISISPEZIONE(0)", 1}, {"ISISPEZIONE(3)", 1},
                                      {"ISISPEZIONE(-3)", 0}});
    run(false, false, false, 500, 10, {{"ISISPEZIONE(0)", 0}, {"ISISPEZIONE(-1)", 1}});
    // an empty neighbour or a junction does not count: 1 for n > 0, 0 for n < 0
    run(false, false, false, 0, 10, {{"ISISPEZIONE(1)", 1}, {"ISISPEZIONE(-1)", 0}});
    run(false, false, false, 500, 25, {{"ISISPEZIONE(1)", 1}, {"ISISPEZIONE(-1)", 0}});
}

TEST(CFormulaParser, VerticalTestReadsTheUnit)
{
    FakeUnit unit;
    FakeSection& owner = unit.Add(21);
    CFormulaParser parser;
    parser.SetOwner(&owner);
    ExpectCases(parser, {{"ISVERTICALE(1)", 0}, {"ISVERTICALE(0)", 1}, {"ISVERTICALE(2)", 1}});
    // The flag is switched under a parser that already has its owner, so it must be read anew at
    // each evaluation.
    unit.EditUnit().m_bVertical = true;
    ExpectCases(parser, {{"ISVERTICALE(1)", 1}, {"ISVERTICALE(0)", 0}});
}

// The answers are those of an owner without neighbours, and even SECTTYPE(0) has no type to
// report. ISISPEZIONE(1) is 1 because a neighbour that does not exist is treated like an empty
// one.
TEST(CFormulaParser, WithoutOwnerThereAreNoNeighbours)
{
    CFormulaParser parser;
    ExpectCases(parser, {
        {"ISBATTERIA(1)", 0},
        {"ISBATTERIA(0)", 1},
        {"TIPOSECT(1)", 0},
        {"SECTTYPE(0)", 5555},
        {"ISPEZ(0)", -1},
        {"ISOMEGA(1)", 0},
        {"ISISPEZIONE(1)", 1},
        {"ISISPEZIONE(0)", 0},
        {"ISVERTICALE(1)", 0},
    });
}

TEST(CFormulaParser, ExceptionsBecomeAMessageAndZero)
{
    FakeUnit unit;
    FakeSection& owner = unit.Add(26);
    owner.throwOnEligible = true;
    CFormulaParser parser;
    parser.SetOwner(&owner);
    // The exception discards the 1 already read, unlike a reading error, which keeps the value so
    // far. The text has 10 characters and the call was read to its bracket, so the position is 11,
    // just past the end.
    ExpectCases(parser, {{"1+ISPEZ(0)", 0, 11, "Error in Calculation() weil no such section"}});
    owner.throwOnEligible = false;
    ExpectCases(parser, {{"(((2)))", 2}}); // the parser works on after an exception
}

// A hundred levels must work and ten thousand must be refused with a position. The chain
// "1<1<1..." belongs here although it has no brackets, because the right side of each comparison
// is a whole expression and so nests as well.
TEST(CFormulaParser, DeepNestingStopsReadingInsteadOfExhaustingTheStack)
{
    CFormulaParser parser;
    const auto nested = [](int depth, const QString& open, const QString& close) {
        return open.repeated(depth) + QStringLiteral("1") + close.repeated(depth);
    };
    int position = -1;
    QString message;
    EXPECT_EQ(parser.Calculation(nested(100, "(", ")"), position, message), 1.0);
    EXPECT_EQ(position, 0);

    for (const QString& text : {nested(10000, "(", ")"), nested(10000, "ABS(", ")"),
                                QStringLiteral("1<").repeated(10000) + u'1'}) {
        parser.Calculation(text, position, message);
        EXPECT_GT(position, 0) << text.left(10).toStdString();
    }
    // arguments are read by parsers of their own, whose errors are not reported
    EXPECT_EQ(parser.Calculation(nested(2000, "IF(", ";1;2)"), position, message), 1.0);
    // The value is 1 even if the innermost calls are cut off and count 0: MAX(0;1) is 1 at once,
    // while IF(0;1;2) is 2 and the IF around it, with condition 2, is 1 again.
    EXPECT_EQ(parser.Calculation(nested(2000, "MAX(", ";1)"), position, message), 1.0);
}

// Each nested call reads its arguments in place: 190 levels around a 256 k-character argument
// (half a megabyte) run in a 128 MB address-space budget, where a copy at every level needs 380 MB.
// A failed nested evaluation counts 0, so MAX(...;-1) would end at 0 instead of 1.
TEST(CFormulaParser, NestedCallsDoNotCopyTheirArguments)
{
    // The depth must stay within what the parser accepts, or the result would be 0 for a reason
    // other than memory.
    const int depth = 190;
    const QString formula = QStringLiteral("MAX(").repeated(depth) + u'1'
                            + QStringLiteral("+0").repeated(128 * 1024)
                            + QStringLiteral(";-1)").repeated(depth);
    // The limit is set in the child process of the death test, so the other tests keep their
    // memory. It is added to what the child already holds, including the formula built beforehand.
    // _Exit passes the verdict on as the exit code without running destructors or exit handlers
    // under the tight limit.
    EXPECT_EXIT(
        {
            rlimit limit{};
            getrlimit(RLIMIT_AS, &limit);
            limit.rlim_cur = VirtualMemoryBytes() + 128ul * 1024 * 1024;
            setrlimit(RLIMIT_AS, &limit);
            CFormulaParser parser;
            int position = -1;
            QString message;
            const double value = parser.Calculation(formula, position, message);
            std::_Exit(value == 1.0 && position == 0 ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

// Holds only as long as no other test in the process gives the shared parser an owner.
TEST(CFormulaParser, GlobalParserWorksWithoutOwner)
{
    EXPECT_EQ(g_FormulaParser.GetOwner(), nullptr);
    int position = -1;
    QString message;
    EXPECT_EQ(g_FormulaParser.Calculation(QStringLiteral("2*21"), position, message), 42.0);
}
