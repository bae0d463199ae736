/*
 * Accessory choices that differ from their default are saved as rows of SEZIONE_ACCESSORI and read
 * back into fresh sections. The database tests fill sections with Choose or insert rows by hand,
 * then fetch a whole unit with UnitRows and pass that rowset to LoadFromOffer. The rowset's cursor
 * is shared state: each load starts where the previous one stopped, so sections must be loaded in
 * the order of their rows. LoadedSection records what a load reports, and the last test uses an
 * empty rowset without a database.
 */
#include "platform/messages/MessageBox.h"
#include "sections/base/CBaseSectGrid.h"
#include "support/OffersSessionTest.h"

#include <gtest/gtest.h>

#include <utility>

using platform::MessageCapture;

namespace {

// Counts the notices of stored choices in the order they come.
class LoadedSection : public CBaseSectGrid
{
public:
    explicit LoadedSection(int typeCode) : CBaseSectGrid(typeCode) {}
    // Only records the call and does not pass it to the base class, so a test sees exactly which
    // kinds a load announced.
    void OnAccessoryChanged(int kind, int value) override { notices.append({kind, value}); }
    QList<std::pair<int, int>> notices;
};

// Puts the choice straight into the section's map, so no OnAccessoryChanged notice comes from it.
// A value equal to defaultValue marks a choice that SaveToOffer leaves out.
void Choose(CBaseSect& section, int kind, int value, int defaultValue)
{
    CAccessorioInfo choice;
    choice.value = value;
    choice.defaultValue = defaultValue;
    section.m_accessories.choices.insert(kind, choice);
}

// A section's accessory rows are written and read back in the offers database, on SQLite and
// on PostgreSQL.
class SectionAccessoryRowsTest : public OffersSessionTest
{
protected:
    // the section's row in the unit; its key is the section's offer key
    qint32 AddSectionRow(int unit, int type, int position)
    {
        return session.InsertAndGetNewId(
            QStringLiteral("INSERT INTO OFFERTA_SEZIONI (IDOfferRighe, IDSezione, Posizione, Crea, "
                           "MTOP, DOUBLEUNIT) VALUES (?, ?, ?, 0, 0, 0)"),
            QStringLiteral("OFFERTA_SEZIONI"), QStringLiteral("IDSezOfferta"), {unit, type, position});
    }

    CRowset UnitRows(int unit)
    {
        CRowset rows;
        // EXPECT rather than ASSERT, because googletest's ASSERT macros return without a value and
        // cannot stand in a function that returns one.
        EXPECT_TRUE(session.query(CBaseSect::UnitAccessoryRowsQuery(), {unit}, rows));
        // LoadFromOffer reads on from the cursor, so the rows must stand on the first one before
        // they are handed out.
        rows.moveFirst();
        return rows;
    }

    int RowCount()
    {
        CRowset rows;
        EXPECT_TRUE(session.query(QStringLiteral("SELECT COUNT(*) FROM SEZIONE_ACCESSORI"), {}, rows));
        // Columns are numbered from 1. The count covers the whole table, not one unit.
        return rows.toLong(1);
    }
};

INSTANTIATE_TEST_SUITE_P(Engines, SectionAccessoryRowsTest,
                         testing::Values(DbEngine::SQLite, DbEngine::PostgreSQL),
                         [](const testing::TestParamInfo<DbEngine>& info) {
                             // The engine's name becomes the end of the test's name, where
                             // googletest accepts only letters, digits and underscores.
                             return TestDatabases::engineName(info.param).toStdString();
                         });

} // namespace

TEST_P(SectionAccessoryRowsTest, ChoicesComeBackInTheOrderWrittenSectionBySection)
{
    const qint32 fanKey = AddSectionRow(7, 21, 0);
    const qint32 chamberKey = AddSectionRow(7, 6, 1);
    // Same type and position as the fan but in another unit, so a load that told sections apart by
    // type would show up.
    const qint32 otherUnitKey = AddSectionRow(8, 21, 0);

    CBaseSectGrid fan(21);
    Choose(fan, 298, 828, 827);
    Choose(fan, 52, 149, 149);      // its default: not written
    Choose(fan, 296, 820, 819);
    Choose(fan, 7, -1, -2);         // "none" on a kind without default is a choice
    CBaseSectGrid chamber(6);
    Choose(chamber, 250, 662, 661);
    CBaseSectGrid other(21);
    Choose(other, 298, 827, 828);

    ASSERT_TRUE(fan.SaveToOffer(7, fanKey, 0, session));
    ASSERT_TRUE(chamber.SaveToOffer(7, chamberKey, 1, session));
    ASSERT_TRUE(other.SaveToOffer(8, otherUnitKey, 0, session));
    EXPECT_EQ(fan.m_nIdSezOfferta, fanKey);
    // Three rows of the fan (7, 296, 298), one of the chamber and one of the other unit; kind 52
    // stands at its default and adds none.
    EXPECT_EQ(RowCount(), 5);

    CRowset rows = UnitRows(7);
    LoadedSection fanBack(21);
    Choose(fanBack, 52, 149, 149);  // the catalogue's default, filled before the stored rows
    ASSERT_TRUE(fanBack.LoadFromOffer(rows, 1, fanKey));
    EXPECT_EQ(rows.toLong(QStringLiteral("IDSezOfferta")), chamberKey)
        << "the rows stand on the next section's first row";
    LoadedSection chamberBack(6);
    // No moveFirst in between: the fan's load consumed its three rows and left the cursor on this
    // section's row.
    ASSERT_TRUE(chamberBack.LoadFromOffer(rows, 1, chamberKey));
    EXPECT_FALSE(rows.hasRow()) << "the other unit's rows are not in the unit's rows";

    // The kinds were chosen as 298, 52, 296, 7 but come back ascending, so the save goes by kind
    // and not by the order of choosing.
    EXPECT_EQ(fanBack.m_accessories.kindsRead, (QList<qint32>{7, 296, 298}));
    // Kind 52 has no stored row and so gives no notice; its value checked below is the one filled
    // in before the load.
    EXPECT_EQ(fanBack.notices, (QList<std::pair<int, int>>{{7, -1}, {296, 820}, {298, 828}}));
    EXPECT_EQ(fanBack.GetAccessoryValue(52), 149);
    EXPECT_EQ(chamberBack.GetAccessoryValue(250), 662);
    EXPECT_EQ(chamberBack.m_accessories.kindsRead, QList<qint32>{250});
}

TEST_P(SectionAccessoryRowsTest, RowsOfASectionAreReadInTheOrderTheyWereWritten)
{
    const qint32 key = AddSectionRow(7, 21, 0);
    // Kinds inserted out of numeric order, so that a query sorting by kind would give 10, 150, 300
    // and fail the test.
    for (const auto& [kind, value] : {std::pair{300, 1}, std::pair{10, 2}, std::pair{150, 3}})
        ASSERT_TRUE(session.ExecuteSQL(
            QStringLiteral("INSERT INTO SEZIONE_ACCESSORI (IDOfferRighe, IDSezOfferta, IDAccessorio, "
                           "IDValAccessorio) VALUES (?, ?, ?, ?)"),
            {7, key, kind, value}));
    CRowset rows = UnitRows(7);
    LoadedSection section(21);
    section.LoadFromOffer(rows, 1, key);
    EXPECT_EQ(section.m_accessories.kindsRead, (QList<qint32>{300, 10, 150}));
}

TEST_P(SectionAccessoryRowsTest, ChoicesAllAtTheirDefaultsWriteNothing)
{
    CBaseSectGrid section(21);
    Choose(section, 298, 827, 827);
    Choose(section, 52, -2, -2);
    ASSERT_TRUE(section.SaveToOffer(7, 41, 0, session));
    EXPECT_EQ(RowCount(), 0);
    // The section takes over the key even though no row was written.
    EXPECT_EQ(section.m_nIdSezOfferta, 41);

    CRowset rows = UnitRows(7);
    LoadedSection back(21);
    EXPECT_TRUE(back.LoadFromOffer(rows, 1, 41));
    EXPECT_TRUE(back.notices.isEmpty());
    EXPECT_TRUE(back.m_accessories.kindsRead.isEmpty());
}

TEST_P(SectionAccessoryRowsTest, AFailedInsertStopsTheSaveAndKeepsTheOldKey)
{
    // With this index a second row for section 41 and kind 52 is refused, which makes the save
    // fail halfway.
    ASSERT_TRUE(session.ExecuteSQL(QStringLiteral(
        "CREATE UNIQUE INDEX SEZIONE_ACCESSORI_ONCE ON SEZIONE_ACCESSORI (IDSezOfferta, IDAccessorio)")));
    ASSERT_TRUE(session.ExecuteSQL(
        QStringLiteral("INSERT INTO SEZIONE_ACCESSORI (IDOfferRighe, IDSezOfferta, IDAccessorio, "
                       "IDValAccessorio) VALUES (7, 41, 52, 150)")));
    CBaseSectGrid section(21);
    // A key different from the 41 passed to the save, so an early takeover of the new key would be
    // noticed.
    section.m_nIdSezOfferta = 12;
    Choose(section, 10, 1, 0);
    Choose(section, 52, 149, 0);    // collides with the row already there
    Choose(section, 298, 828, 827);

    // Must exist before the save, so that the message shown during it is captured.
    MessageCapture capture;
    EXPECT_FALSE(section.SaveToOffer(7, 41, 0, session));
    EXPECT_EQ(section.m_nIdSezOfferta, 12);
    EXPECT_FALSE(capture.messages().isEmpty()) << "the database layer shows the failure";
    // The row inserted by hand plus kind 10. Kind 52 is refused and kind 298, next in order, is
    // not reached.
    EXPECT_EQ(RowCount(), 2) << "the choice written before the failure stays; none after it";
}

TEST(SectionAccessoryRows, LoadingStopsAtTheEndOfTheRows)
{
    CRowset empty;
    LoadedSection section(21);
    // A leftover from an earlier load; the load has to clear it even when there is no row to read.
    section.m_accessories.kindsRead = {5};
    EXPECT_TRUE(section.LoadFromOffer(empty, 1, 41));
    EXPECT_TRUE(section.m_accessories.kindsRead.isEmpty());
}
