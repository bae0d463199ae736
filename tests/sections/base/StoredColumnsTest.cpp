/*
 * One list of columns ties the members of a struct to a database table and serves for writing,
 * reading, copying and null checks. Probe has a member for each shape the list supports, and
 * ProbeColumns describes them once for all tests. The fixture creates the matching table, after
 * which Write and Read pass probes through that list. FilledProbe supplies values that change
 * visibly when they are rounded or cut, so the tests can tell a stored value from a copied one.
 */
#include "sections/base/StoredColumns.h"

#include "support/OffersSessionTest.h"

#include <gtest/gtest.h>

namespace {

// A kind's state as the columns reach it: its own members and those of a part it holds.
struct ProbeDuty
{
    double inletTempC = 0.0;
    QString remark;
};

struct Probe
{
    qint16 stageCount = 0;
    qint32 choice = 0;
    double flowM3h = 0.0;
    double ratedDropPa = 0.0;
    QString code;
    QString note;
    bool rated = false;
    ProbeDuty duty;
    // Reached only through the function behind the Version column, which stores it plus one: 6 is
    // written as 7. With no member pointer in that column, a read has nowhere to put the value.
    qint32 writtenOnly = 0;
};

// Built on the first call and shared from then on; callers get a reference to the same list.
const StoredColumns<Probe>& ProbeColumns()
{
    // The number after a member means decimals for a double and characters for a text;
    // kFullPrecision keeps the value whole, and a double without one gets two decimals. A column
    // given two member pointers reaches into a held part. IDSezOfferta and IDProbe are not listed:
    // the first is passed separately to Insert and ReadRow, the second stays null until a test
    // sets it.
    static const StoredColumns<Probe> columns(
        "STORED_PROBE", "IDOffer", {
                       {"Stages", &Probe::stageCount},
                       {"Choice", &Probe::choice},
                       {"Flow", &Probe::flowM3h},
                       {"RatedDrop", &Probe::ratedDropPa, kFullPrecision},
                       {"Code", &Probe::code, 4},
                       {"Note", &Probe::note, kFullPrecision},
                       {"Rated", &Probe::rated},
                       {"InletTemp", &Probe::duty, &ProbeDuty::inletTempC, 1},
                       {"Remark", &Probe::duty, &ProbeDuty::remark, kFullPrecision},
                       {"Version", [](const Probe& probe) -> QVariant { return probe.writtenOnly + 1; }},
                   });
    return columns;
}

Probe FilledProbe()
{
    Probe probe;
    probe.stageCount = -12;
    probe.choice = 123456;
    probe.flowM3h = 5400.456;
    // As a double this is 0.30000000000000004, so any rounding on the way to the database would
    // change it.
    probe.ratedDropPa = 0.1 + 0.2;
    probe.code = QStringLiteral("ABCDEFG");
    // Accented letters show whether the text survives the encoding of both engines.
    probe.note = QStringLiteral("àèì a note kept whole");
    probe.rated = true;
    probe.duty.inletTempC = -5.46;
    probe.duty.remark = QStringLiteral("dew");
    probe.writtenOnly = 6;
    return probe;
}

// A kind's row written from its column list and read back with it, on SQLite and on PostgreSQL.
class StoredColumnsTest : public OffersSessionTest
{
protected:
    void SetUp() override
    {
        OffersSessionTest::SetUp();
        // A skip or fatal failure in the base SetUp only leaves that function, so it has to be
        // checked here before the session is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        // The column names must match those in ProbeColumns. Code holds 10 characters, so cutting
        // "ABCDEFG" to "ABCD" is the list's doing and not the database's.
        ASSERT_TRUE(session.ExecuteSQL(QStringLiteral(
            "CREATE TABLE STORED_PROBE (IDProbe INTEGER, IDOffer INTEGER, IDSezOfferta INTEGER, Stages SMALLINT, "
            "Choice INTEGER, Flow DOUBLE PRECISION, RatedDrop DOUBLE PRECISION, Code VARCHAR(10), Note VARCHAR(60), "
            "Rated BOOLEAN, InletTemp DOUBLE PRECISION, Remark VARCHAR(20), Version INTEGER)")));
    }

    bool Write(const Probe& probe, int idSezOfferta)
    {
        // All probes go under offer 7; tests keep their rows apart by the section key alone.
        return ProbeColumns().Insert(session, probe, 7, idSezOfferta);
    }

    CRowset Read(int idSezOfferta, const QString& orderBy = {})
    {
        // The rowset is returned even without a row, so tests that depend on one check hasRow
        // first.
        CRowset row;
        EXPECT_TRUE(ProbeColumns().ReadRow(session, idSezOfferta, row, orderBy));
        return row;
    }
};

INSTANTIATE_TEST_SUITE_P(Engines, StoredColumnsTest, testing::Values(DbEngine::SQLite, DbEngine::PostgreSQL),
                         [](const testing::TestParamInfo<DbEngine>& info) {
                             return TestDatabases::engineName(info.param).toStdString();
                         });

} // namespace

TEST_P(StoredColumnsTest, EveryKindOfMemberComesBackAsItsColumnKeepsIt)
{
    ASSERT_TRUE(Write(FilledProbe(), 41));
    const CRowset row = Read(41);
    ASSERT_TRUE(row.hasRow());
    EXPECT_EQ(StoredColumns<Probe>::SectionKey(row), 41);
    EXPECT_EQ(row.toLong("Version"), 7) << "a written column takes the kind's worked-out value";

    Probe back;
    ProbeColumns().Read(row, back, StoredNull::ReadsZero);
    EXPECT_EQ(back.stageCount, -12);
    EXPECT_EQ(back.choice, 123456);
    // EXPECT_EQ on doubles has no tolerance: 5400.456 must come back as the very double 5400.46.
    EXPECT_EQ(back.flowM3h, 5400.46) << "two decimals where the column says nothing else";
    EXPECT_EQ(back.ratedDropPa, 0.1 + 0.2) << "every decimal";
    EXPECT_EQ(back.code, QStringLiteral("ABCD")) << "cut to the column's characters";
    EXPECT_EQ(back.note, QStringLiteral("àèì a note kept whole"));
    EXPECT_TRUE(back.rated);
    EXPECT_EQ(back.duty.inletTempC, -5.5) << "a part's member, one decimal";
    EXPECT_EQ(back.duty.remark, QStringLiteral("dew"));
    EXPECT_EQ(back.writtenOnly, 0) << "nothing reads a written column back";
    EXPECT_FALSE(ProbeColumns().HasNullColumn(row));
}

TEST_P(StoredColumnsTest, ANullColumnReadsZeroOrKeepsTheMemberAsAsked)
{
    // Sets only the two keys, which leaves each listed column null.
    ASSERT_TRUE(session.ExecuteSQL(QStringLiteral("INSERT INTO STORED_PROBE (IDOffer, IDSezOfferta) VALUES (?, ?)"),
                                   {7, 42}));
    const CRowset row = Read(42);
    ASSERT_TRUE(row.hasRow());
    EXPECT_TRUE(ProbeColumns().HasNullColumn(row));

    const struct
    {
        const char* what;
        StoredNull onNull;
        Probe expected;
    } cases[] = {
        {"reads zero", StoredNull::ReadsZero, Probe{}},
        {"keeps the member", StoredNull::KeepsMember, FilledProbe()},
    };
    for (const auto& c : cases) {
        // Starts filled in both cases, so a zero can only come from the read and a kept value only
        // from the read leaving it alone.
        Probe back = FilledProbe();
        ProbeColumns().Read(row, back, c.onNull);
        EXPECT_EQ(back.stageCount, c.expected.stageCount) << c.what;
        EXPECT_EQ(back.choice, c.expected.choice) << c.what;
        EXPECT_EQ(back.flowM3h, c.expected.flowM3h) << c.what;
        EXPECT_EQ(back.code, c.expected.code) << c.what;
        EXPECT_EQ(back.rated, c.expected.rated) << c.what;
        EXPECT_EQ(back.duty.inletTempC, c.expected.duty.inletTempC) << c.what;
        EXPECT_EQ(back.duty.remark, c.expected.duty.remark) << c.what;
        EXPECT_EQ(back.writtenOnly, 6) << c.what << ": a written column is never read";
    }
}

TEST_P(StoredColumnsTest, CopyTakesTheReadMembersAndAValueCanBeWrittenOtherwise)
{
    const StoredColumns<Probe>& columns = ProbeColumns();
    Probe copy;
    // Goes from member to member without the column's rounding or cutting: -5.46 stays, where a
    // stored row gives -5.5.
    columns.Copy(FilledProbe(), copy);
    EXPECT_EQ(copy.code, QStringLiteral("ABCDEFG")) << "copied whole, not as stored";
    EXPECT_EQ(copy.duty.inletTempC, -5.46);
    EXPECT_EQ(copy.writtenOnly, 0);

    QVariantList values = columns.Values(FilledProbe(), 7, 43);
    // ValueOf finds the column's place by name and returns a reference into the list, so the
    // assignment changes what Insert writes.
    columns.ValueOf(values, "Code") = QString();
    ASSERT_TRUE(columns.Insert(session, values));
    // Starts with the code "ABCDEFG", so the empty code expected below must come from the read.
    Probe back = FilledProbe();
    columns.Read(Read(43), back, StoredNull::ReadsZero);
    EXPECT_EQ(back.code, QString());
    EXPECT_EQ(back.choice, 123456);
}

TEST_P(StoredColumnsTest, OfTwoRowsOfASectionTheOrderNamesTheOneRead)
{
    // B goes in first, so a read in order of insertion would return the wrong row.
    for (const char* code : {"B", "A"}) {
        Probe probe = FilledProbe();
        probe.code = QLatin1String(code);
        ASSERT_TRUE(Write(probe, 44));
    }
    // IDProbe is not in the column list, so the rows get their order afterwards: A becomes 1 and B
    // becomes 2.
    ASSERT_TRUE(session.ExecuteSQL(QStringLiteral("UPDATE STORED_PROBE SET IDProbe = 2 WHERE Code = 'B'")));
    ASSERT_TRUE(session.ExecuteSQL(QStringLiteral("UPDATE STORED_PROBE SET IDProbe = 1 WHERE Code = 'A'")));
    Probe back;
    // Ascending by IDProbe puts A first, and the first row is the one read.
    ProbeColumns().Read(Read(44, QStringLiteral("IDProbe")), back, StoredNull::ReadsZero);
    EXPECT_EQ(back.code, QStringLiteral("A"));
}
