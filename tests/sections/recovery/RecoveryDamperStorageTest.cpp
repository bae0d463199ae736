/*
 * Checks that the three dampers of a heat recovery section survive saving, loading and copying
 * with their own choices. Each damper is stored as an owned row of type 27 in OFFERTA_SEZIONI,
 * after its section's row, and its choices hang on that row's key. The load collects these keys in
 * m_arrChildKeys in the order outdoor, recirculation, exhaust, and that order decides which damper
 * gets which choices. Some tests write the rows through SaveOffer; others insert them one by one,
 * to get key orders or gaps that a plain save in a test does not produce.
 */
#include "sections/recovery/CRecuperatoreSect.h"

#include "app/AppDatabases.h"
#include "offer/COffer.h"
#include "offer/OfferTablesFixture.h"
#include "offer/OfferTransfer.h"
#include "platform/messages/MessageBox.h"

#include <gtest/gtest.h>

namespace {

using namespace SectionType;

// Heat recovery sections saved and loaded with their dampers on both engines.
class RecoveryDamperStorageTest : public OfferTablesTest
{
protected:
    // A rotary section whose outdoor-air and exhaust-air dampers hold choices of their own and
    // whose recirculation damper holds none.
    static CRecuperatoreSect& AddRecovery(COffer& offer, int type, int outdoorPlacement, int exhaustJoint)
    {
        // Plate and rotary sections both pass through here, so the cast goes to their common base
        // class.
        auto& section = dynamic_cast<CRecuperatoreSect&>(*offer.CreateSection(type, -1));
        section.m_state.loaded = true;
        // The section, the outdoor damper and the exhaust damper hold different options, so a
        // choice that lands on the wrong owner shows up in ExpectDampers.
        section.SetAccessoryValue(220, 9999);
        section.m_outdoorDamper.SetAccessoryValue(221, outdoorPlacement);
        section.m_outdoorDamper.SetAccessoryValue(91, 242);
        section.m_exhaustDamper.SetAccessoryValue(224, exhaustJoint);
        return section;
    }

    // Looks for each choice where it belongs and for several where they must be absent; -1 means
    // no choice. If the load skipped the recirculation damper's empty place, for example, 595
    // would turn up there instead of on the exhaust damper.
    static void ExpectDampers(const CRecuperatoreSect& section, int outdoorPlacement, int exhaustJoint)
    {
        EXPECT_EQ(section.m_outdoorDamper.GetAccessoryValue(221), outdoorPlacement);
        EXPECT_EQ(section.m_outdoorDamper.GetAccessoryValue(91), 242);
        EXPECT_EQ(section.m_outdoorDamper.GetAccessoryValue(224), -1) << "the exhaust damper's";
        EXPECT_EQ(section.m_recircDamper.GetAccessoryValue(224), -1) << "stored nothing";
        EXPECT_EQ(section.m_recircDamper.GetAccessoryValue(221), -1);
        EXPECT_EQ(section.m_exhaustDamper.GetAccessoryValue(224), exhaustJoint);
        EXPECT_EQ(section.m_exhaustDamper.GetAccessoryValue(221), -1) << "the outdoor damper's";
        EXPECT_EQ(section.GetAccessoryValue(220), 9999) << "the section's own";
        EXPECT_EQ(section.m_outdoorDamper.GetAccessoryValue(220), -1);
    }

    AcceptingOfferNumber prompt;
};

TEST_P(RecoveryDamperStorageTest, ASaveWritesThreeOwnedRowsThatTheLoadGivesBackToEachDamper)
{
    for (const bool templateMode : {false, true}) {
        SCOPED_TRACE(templateMode ? "template" : "offer");
        CDBCmdBase& own = SavedIn(templateMode);
        COffer offer;
        // A section stands ahead of the recovery section, so the latter has index and place 1.
        // With place 0, a damper row that merely held zero would pass as well.
        StartAfterFilter(offer, templateMode);
        CRecuperatoreSect& section = AddRecovery(offer, RotaryRecovery, 588, 595);
        // Set so that the zeros expected in the dampers' MTOP column prove that the section's
        // level is not copied to them.
        section.m_place.onTop = true;
        offer.RenumberSections(false);
        ASSERT_TRUE(offer.SaveOffer(prompt));

        CRowset rows;
        ASSERT_TRUE(own.query(QStringLiteral("SELECT IDSezione, Posizione, Crea, MTOP, DOUBLEUNIT, IDSezOfferta "
                                             "FROM OFFERTA_SEZIONI WHERE IDOfferRighe = ? ORDER BY IDSezOfferta"),
                              {offer.Units().m_nIdUnitRow}, rows));
        // Five rows: the section in front, the recovery section and its three dampers. Ordering by
        // key gives them in the order they were written.
        ASSERT_EQ(rows.rowCount(), 5);
        ASSERT_TRUE(rows.moveTo(1));
        EXPECT_EQ(rows.toLong(1), RotaryRecovery);
        EXPECT_EQ(rows.toLong(6), section.m_nIdSezOfferta);
        // Rows count from 0 and columns from 1, so rows 2 to 4 are the dampers.
        for (int row = 2; row < 5; ++row) {
            SCOPED_TRACE(row);
            ASSERT_TRUE(rows.moveTo(row));
            EXPECT_EQ(rows.toLong(1), 27) << "the recirculation damper too";
            EXPECT_EQ(rows.toLong(2), 1) << "the section's place";
            EXPECT_EQ(rows.toLong(3), 1);
            EXPECT_EQ(rows.toLong(4), 0) << "whatever the section's level";
            EXPECT_EQ(rows.toLong(5), 0);
        }

        COffer loaded;
        const auto* back = Reloaded<CRecuperatoreSect>(offer, loaded, 1);
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(loaded.GetSectionCount(), 2) << "the owned rows make no sections";
        // All three keys are kept, also that of the recirculation damper, which has no choices.
        EXPECT_EQ(back->m_arrChildKeys.size(), 3);
        ExpectDampers(*back, 588, 595);
    }
}

TEST_P(RecoveryDamperStorageTest, TwoRecoverySectionsEachFindTheirOwnDampers)
{
    // only a stored or imported unit holds two: the palette refuses the second
    COffer offer;
    AddRecovery(offer, PlateRecovery, 588, 595);
    // The fan stands between the two, so the first section's owned rows end at the fan and the
    // second's begin after its own row.
    offer.CreateSection(Fan, -1)->m_state.loaded = true;
    AddRecovery(offer, RotaryRecovery, 590, 596);
    offer.RenumberSections(false);
    ASSERT_TRUE(offer.SaveOffer(prompt));

    COffer loaded;
    // Reloaded fills the offer that the next line reads from, so it has to come first.
    const auto* first = Reloaded<CRecuperatoreSect>(offer, loaded, 0);
    const auto* second = dynamic_cast<const CRecuperatoreSect*>(loaded.GetSection(2));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(loaded.GetSectionCount(), 3);
    // The two sections carry different values, so dampers handed to the wrong section would fail
    // here.
    ExpectDampers(*first, 588, 595);
    ExpectDampers(*second, 590, 596);
}

// Rows written while another user saved (a shared database hands out keys to both): the dampers'
// rows are the owned rows after the section's, not the keys after its own.
TEST_P(RecoveryDamperStorageTest, DamperRowsAreFoundNotComputed)
{
    const qint32 idOffer = AddOffer(Offers());
    const qint32 unit = AddUnit(Offers(), idOffer, 1);
    const qint32 other = AddUnit(Offers(), idOffer, 2);
    // The order of these inserts is the test. If the section gets key 10, the other unit takes 11
    // and 12, and the section's dampers get 13, 14 and 15; counting on from 10 would reach the
    // other unit's rows.
    const qint32 sectionKey = AddSection(Offers(), unit, RotaryRecovery, 0);
    const qint32 othersKey = AddSection(Offers(), other, RotaryRecovery, 0);
    const qint32 othersDamper = AddSection(Offers(), other, 27, 0, 1);
    const qint32 outdoorKey = AddSection(Offers(), unit, 27, 0, 1);
    const qint32 recirculationKey = AddSection(Offers(), unit, 27, 0, 1);
    const qint32 exhaustKey = AddSection(Offers(), unit, 27, 0, 1);
    const qint32 fanKey = AddSection(Offers(), unit, Fan, 1);
    // Confirms that the other unit really took the key right after the section's, without which
    // the test would prove nothing.
    ASSERT_EQ(othersKey, sectionKey + 1);
    // A load that took this damper for the section's own would show placement 590 instead of 588.
    AddAccessory(Offers(), other, othersDamper, 221, 590);
    AddAccessory(Offers(), unit, sectionKey, 220, 9999);
    AddAccessory(Offers(), unit, outdoorKey, 221, 588);
    AddAccessory(Offers(), unit, outdoorKey, 91, 242);
    AddAccessory(Offers(), unit, exhaustKey, 224, 595);
    AddAccessory(Offers(), unit, fanKey, 52, 149);

    COffer loaded;
    const auto* section = OpenedSection<CRecuperatoreSect>(loaded, idOffer, unit, 0);
    ASSERT_NE(section, nullptr);
    ASSERT_EQ(loaded.GetSectionCount(), 2);
    EXPECT_EQ(section->m_arrChildKeys, (QList<qint32>{outdoorKey, recirculationKey, exhaustKey}));
    ExpectDampers(*section, 588, 595);
    EXPECT_EQ(loaded.GetSection(1)->GetAccessoryValue(52), 149) << "the fan keeps its own";
}

TEST_P(RecoveryDamperStorageTest, AUnitStoredWithoutDamperRowsOpensWithDefaultDampers)
{
    const qint32 idOffer = AddOffer(Offers());
    const qint32 unit = AddUnit(Offers(), idOffer, 1);
    const qint32 sectionKey = AddSection(Offers(), unit, PlateRecovery, 0);
    const qint32 fanKey = AddSection(Offers(), unit, Fan, 1);
    AddAccessory(Offers(), unit, sectionKey, 220, 9999);
    // Option 221 is one the outdoor damper uses. If the load took the row after the section's for
    // a damper without checking, 588 would end up there instead of on the fan.
    AddAccessory(Offers(), unit, fanKey, 221, 588);

    COffer loaded;
    const auto* section = OpenedSection<CRecuperatoreSect>(loaded, idOffer, unit, 0);
    ASSERT_NE(section, nullptr);
    EXPECT_TRUE(section->m_arrChildKeys.isEmpty());
    EXPECT_EQ(section->GetAccessoryValue(220), 9999);
    // None of the three may hold a choice, as there is no row they could have come from.
    for (const CBaseSect* damper : {&section->m_outdoorDamper, &section->m_recircDamper, &section->m_exhaustDamper})
        EXPECT_TRUE(damper->m_accessories.choices.isEmpty());
    EXPECT_EQ(loaded.GetSection(1)->GetAccessoryValue(221), 588) << "the next section's rows stay its own";
}

TEST_P(RecoveryDamperStorageTest, ACopiedUnitKeepsEachDampersChoices)
{
    COffer offer;
    AddRecovery(offer, RotaryRecovery, 588, 595);
    offer.CreateSection(Fan, -1)->m_state.loaded = true;
    offer.RenumberSections(false);
    ASSERT_TRUE(offer.SaveOffer(prompt));

    // through the offer transfer file, with new keys
    platform::MessageCapture messages;
    // The copy is made from the stored rows by key, so the offer must be saved first. A result of
    // -1 means failure, and the captured messages then tell why.
    const qint32 copy = OfferTransfer::CopyUnitIntoOffer(Offers(), offer.Units().m_nIdUnitRow, offer.Header().m_nIdOffer);
    ASSERT_NE(copy, -1) << qPrintable(messages.texts().join(u'\n'));
    COffer loaded;
    const auto* section = OpenedSection<CRecuperatoreSect>(loaded, offer.Header().m_nIdOffer, copy, 0);
    ASSERT_NE(section, nullptr);
    EXPECT_EQ(loaded.GetSectionCount(), 2);
    ASSERT_EQ(section->m_arrChildKeys.size(), 3);
    EXPECT_GT(section->m_arrChildKeys.first(), offer.GetSection(0)->m_nIdSezOfferta);
    // The choices must have followed the dampers to their new keys.
    ExpectDampers(*section, 588, 595);
}

INSTANTIATE_TEST_SUITE_P(Engines, RecoveryDamperStorageTest,
                         testing::Values(DbEngine::SQLite, DbEngine::PostgreSQL), EngineTestName);

} // namespace
