/*
 * Saves offers holding a multi-zone section and loads them into a second COffer, to check that the
 * outlet count and the rows of the two coils the section owns come back. AddMultizone writes a set
 * of choices and ExpectChoices looks for the same set on the loaded section, so the two must
 * change together. Other tests write the rows themselves, with a chosen key order or with the
 * section's own row left out, and read them through the normal load. The last test starts two
 * child processes on one database and then counts what they stored.
 */
#include "sections/coils/CMultizonaSect.h"

#include "offer/COffer.h"
#include "offer/OfferTablesFixture.h"
#include "sections/base/SectionTypeCodes.h"
#include "support/ChildProcesses.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

namespace {

using namespace SectionType;

// Choices the user makes on the section's page and the two coil forms, told apart by a mark.
struct MultizoneChoices
{
    // Stored in npartenze. The values used vary, because a section without its row reads as 2
    // outlets and a lost row would pass unnoticed with that number.
    qint16 outlets;
    // Ends both coil designations, as in "H kept" and "C kept", so a coil filled from the other
    // coil's row or from another process's section fails the comparison.
    QString mark;
};

// The section goes to the end of the unit and belongs to the offer, so the returned reference must
// not outlive it. The coils are reached through the section and are not created as sections of the
// unit.
CMultizonaSect& AddMultizone(COffer& offer, const MultizoneChoices& choices)
{
    auto& section = dynamic_cast<CMultizonaSect&>(*offer.CreateSection(MultiZone, -1));
    // Set by hand because no machine data is loaded here. A recovery coil with this flag off is
    // saved without its detail row, so a new section type added to these tests needs it too.
    section.m_state.loaded = true;
    section.outlets = choices.outlets;
    section.SetAccessoryValue(CMultizonaSect::kArrangementKind, CMultizonaSect::kSingleCoilArrangement);
    CBatteriaSect& heating = section.HeatingCoil();
    heating.m_state.loaded = true;
    // Row counts of 2 and 6 tell the coils apart: if the load swapped them, both checks would
    // fail.
    heating.rating.rows = 2;
    heating.inputs.inletAirTempC = -7.5;
    heating.rating.designation = QStringLiteral("H ") + choices.mark;
    CBatteriaSect& cooling = section.CoolingCoil();
    cooling.m_state.loaded = true;
    cooling.rating.rows = 6;
    cooling.options.separatorKind = 4;
    cooling.rating.designation = QStringLiteral("C ") + choices.mark;
    return section;
}

// Repeats the fixed values of AddMultizone (2 rows and -7.5 for heating, 6 rows and separator 4
// for cooling). The checks are not fatal, so one run reports every difference.
void ExpectChoices(CMultizonaSect& section, const MultizoneChoices& choices)
{
    EXPECT_EQ(section.outlets, choices.outlets);
    EXPECT_EQ(section.GetAccessoryValue(CMultizonaSect::kArrangementKind), CMultizonaSect::kSingleCoilArrangement);
    CBatteriaSect& heating = section.HeatingCoil();
    EXPECT_EQ(heating.GetTypeCode(), HeatingWaterCoil);
    EXPECT_EQ(heating.rating.designation, QStringLiteral("H ") + choices.mark);
    EXPECT_EQ(heating.rating.rows, 2);
    EXPECT_EQ(heating.inputs.inletAirTempC, -7.5);
    CBatteriaSect& cooling = section.CoolingCoil();
    EXPECT_EQ(cooling.GetTypeCode(), CoolingWaterCoil);
    EXPECT_EQ(cooling.rating.designation, QStringLiteral("C ") + choices.mark);
    EXPECT_EQ(cooling.rating.rows, 6);
    EXPECT_EQ(cooling.options.separatorKind, 4);
}

// Environment variable through which the parent hands the engine name and the location to its
// children. The child splits the value at '|', so neither part may contain that character.
constexpr char kSavingChild[] = "ZEF_MULTIZONE_SAVING_CHILD";
// Used by the child's loop and by the parent's expected counts, which keeps the two in step.
constexpr int kSavingRounds = 8;

} // namespace

class MultizoneStorageTest : public OfferTablesTest
{
protected:
    // Second half of what the child needs to open the same data: a database name for PostgreSQL, a
    // folder for any other engine.
    QString Location() const
    {
        const DbConnectionSettings& settings = databases->settings();
        return GetParam() == DbEngine::PostgreSQL ? settings.database : settings.folder;
    }

    AcceptingOfferNumber prompt;
};

TEST_P(MultizoneStorageTest, TheSectionKeepsItsOutletsAndItsTwoCoils)
{
    for (const bool templateMode : {false, true}) {
        SCOPED_TRACE(templateMode ? "template" : "offer");
        // The counts below go to this session and not to Offers(), since in template mode the unit
        // is stored elsewhere.
        CDBCmdBase& own = SavedIn(templateMode);
        COffer offer;
        StartAfterFilter(offer, templateMode);
        const MultizoneChoices choices{4, QStringLiteral("kept")};
        CMultizonaSect& section = AddMultizone(offer, choices);
        section.m_place.onTop = true;
        offer.RenumberSections(false);
        ASSERT_TRUE(offer.SaveOffer(prompt));

        // the owned rows: the heating coil's, then the cooling coil's, at the section's place
        CRowset rows;
        // A fatal failure inside a helper ends just the helper; the macro stops this test as well,
        // before it reads a rowset that was not filled.
        ASSERT_NO_FATAL_FAILURE(QueryOwnedRows(offer, rows));
        ASSERT_EQ(rows.rowCount(), 2);
        QList<int> types;
        for (bool more = rows.moveFirst(); more; more = rows.moveNext()) {
            types.append(rows.toLong(1));
            EXPECT_EQ(rows.toLong(2), 1);
            EXPECT_EQ(rows.toLong(4), 1);
            // The load looks for owned rows after the section, so their keys must be higher than
            // the section's.
            EXPECT_GT(rows.toLong(5), section.m_nIdSezOfferta);
        }
        EXPECT_EQ(types, (QList<int>{HeatingWaterCoil, CoolingWaterCoil}));
        EXPECT_EQ(Count(own, QStringLiteral("SELECT npartenze FROM SEZIONE_MULTIZONA WHERE IDSezOfferta = ?"),
                        {section.m_nIdSezOfferta}),
                  4);
        EXPECT_EQ(Count(own, QStringLiteral("SELECT COUNT(*) FROM SEZIONE_BATTERIE WHERE IDOffer = ?"), {offer.Units().m_nIdUnitRow}),
                  2);
        // The planted row says 9 outlets where the template has 4, so reading from the wrong
        // database fails in ExpectChoices.
        if (templateMode) {
            // an offer's section under the same key must not give the template its outlets
            InsertRow(Offers(), QStringLiteral("SEZIONE_MULTIZONA"),
                      {{QStringLiteral("IDOfferRighe"), 1}, {QStringLiteral("IDSezOfferta"), section.m_nIdSezOfferta},
                       {QStringLiteral("npartenze"), 9}});
        }

        COffer loaded;
        auto* back = Reloaded<CMultizonaSect>(offer, loaded, 1);
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(loaded.GetSectionCount(), 2) << "the owned rows make no sections";
        EXPECT_TRUE(back->m_place.onTop);
        ExpectChoices(*back, choices);
    }
}

// Rows written in another order (a shared database hands out keys to several users at once): the
// coils' rows are the owned rows after the section, not the rows of the next keys.
TEST_P(MultizoneStorageTest, CoilRowsAreFoundNotComputed)
{
    const qint32 idOffer = AddOffer(Offers());
    const qint32 unit = AddUnit(Offers(), idOffer, 1);
    // The filter is stored between the section and its coils on purpose. Both coil rows repeat the
    // section's place 0, and their last argument marks them as owned.
    const qint32 sectionKey = AddSection(Offers(), unit, MultiZone, 0);
    const qint32 filterKey = AddSection(Offers(), unit, PanelFilter, 1);
    const qint32 heatingKey = AddSection(Offers(), unit, HeatingWaterCoil, 0, 1);
    const qint32 coolingKey = AddSection(Offers(), unit, CoolingWaterCoil, 0, 1);
    // Confirms the arrangement: with the section at key 1 the filter has key 2, so a load that
    // took the next key for the heating coil would open the filter.
    ASSERT_EQ(filterKey, sectionKey + 1);
    AddAccessory(Offers(), unit, sectionKey, CMultizonaSect::kArrangementKind, CMultizonaSect::kSingleCoilArrangement);
    // Three rows share accessory kind 41 with different values, so the value read tells whose key
    // was used: 229 filter, 301 heating, 302 cooling.
    AddAccessory(Offers(), unit, filterKey, 41, 229);
    AddAccessory(Offers(), unit, heatingKey, 41, 301);
    AddAccessory(Offers(), unit, coolingKey, 41, 302);
    InsertRow(Offers(), QStringLiteral("SEZIONE_MULTIZONA"),
              {{QStringLiteral("IDOfferRighe"), unit}, {QStringLiteral("IDSezOfferta"), sectionKey},
               {QStringLiteral("npartenze"), 3}});

    COffer loaded;
    auto* section = OpenedSection<CMultizonaSect>(loaded, idOffer, unit, 0);
    ASSERT_NE(section, nullptr);
    ASSERT_EQ(loaded.GetSectionCount(), 2);
    EXPECT_EQ(section->m_arrChildKeys, (QList<qint32>{heatingKey, coolingKey}));
    EXPECT_EQ(section->outlets, 3);
    EXPECT_EQ(section->GetAccessoryValue(CMultizonaSect::kArrangementKind), CMultizonaSect::kSingleCoilArrangement);
    EXPECT_EQ(section->HeatingCoil().GetAccessoryValue(41), 301);
    EXPECT_EQ(section->CoolingCoil().GetAccessoryValue(41), 302);
    EXPECT_EQ(loaded.GetSection(1)->GetAccessoryValue(41), 229) << "the filter keeps its own";
}

// Neither the outlets row nor coil rows exist here, and the unit must still open, with an empty
// key list.
TEST_P(MultizoneStorageTest, WithoutItsRowTheSectionKeepsTwoOutlets)
{
    const qint32 idOffer = AddOffer(Offers());
    const qint32 unit = AddUnit(Offers(), idOffer, 1);
    AddSection(Offers(), unit, MultiZone, 0);
    COffer loaded;
    auto* section = OpenedSection<CMultizonaSect>(loaded, idOffer, unit, 0);
    ASSERT_NE(section, nullptr);
    EXPECT_EQ(section->outlets, 2);
    EXPECT_TRUE(section->m_arrChildKeys.isEmpty());
}

// The child side of the concurrent save test (run only by it): saves new offers with a unit of a
// multi-zone section, its coils marked with the child's process, and reads each one back, round
// after round, while another child does the same.
TEST(MultizoneSavingChild, DISABLED_SavesMultizoneUnits)
{
    // When the variable is not set the split gives a single element, and the test stops before it
    // opens a database.
    const QStringList target = qEnvironmentVariable(kSavingChild).split(u'|');
    ASSERT_EQ(target.size(), 2) << "run by the concurrent save test only";
    ASSERT_TRUE(OpenChildDatabases(target[0], target[1]));
    AcceptingOfferNumber prompt;
    for (int round = 0; round < kSavingRounds; ++round) {
        // Rounds 0 to 7 give 1, 2, 3, 4, 5, 1, 2, 3 outlets. Process id and round make a mark such
        // as "4321-6", which the other running child cannot produce.
        const MultizoneChoices choices{qint16(1 + round % 5),
                                       QStringLiteral("%1-%2").arg(QCoreApplication::applicationPid()).arg(round)};
        COffer offer;
        offer.CreateSection(PanelFilter, -1)->m_state.loaded = true;
        AddMultizone(offer, choices);
        offer.CreateSection(Fan, -1);
        offer.RenumberSections(false);
        ASSERT_TRUE(offer.SaveOffer(prompt));

        // Read back at once, while the other child may be saving, so rows attached to the wrong
        // section show up as a foreign mark.
        COffer loaded;
        ASSERT_TRUE(loaded.LoadOffer(offer.Header().m_nIdOffer, offer.Units().m_nIdUnitRow));
        ASSERT_TRUE(loaded.LoadUnitSections());
        ASSERT_EQ(loaded.GetSectionCount(), 3);
        auto* back = dynamic_cast<CMultizonaSect*>(loaded.GetSection(1));
        ASSERT_NE(back, nullptr);
        ExpectChoices(*back, choices);
    }
    CloseDatabases();
}

// The children check their own units; the parent checks the totals, 2 x 8 = 16 sections and 2 x 16
// = 32 owned coil rows. The counts have no unit filter, so other tests' rows would disturb them.
TEST_P(MultizoneStorageTest, TwoProcessesSavingAtOnceEachGetTheirOwnCoilsBack)
{
    RunTwoChildren(kSavingChild, {TestDatabases::engineName(GetParam()), Location()},
                   "MultizoneSavingChild.DISABLED_SavesMultizoneUnits");
    EXPECT_EQ(Count(Offers(), QStringLiteral("SELECT COUNT(*) FROM SEZIONE_MULTIZONA"), {}), 2 * kSavingRounds);
    EXPECT_EQ(Count(Offers(), QStringLiteral("SELECT COUNT(*) FROM OFFERTA_SEZIONI WHERE Crea = 1"), {}),
              2 * 2 * kSavingRounds);
}

// Without this the TEST_P bodies would not run. A further engine also needs a look at Location(),
// which treats whatever is not PostgreSQL as a folder.
INSTANTIATE_TEST_SUITE_P(Engines, MultizoneStorageTest, testing::Values(DbEngine::SQLite, DbEngine::PostgreSQL),
                         EngineTestName);
