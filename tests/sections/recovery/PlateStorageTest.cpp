/*
 * Saves a plate heat recovery section through COffer and checks what its row in
 * SEZIONE_RECUP_STATICO gives back. The tests share one path: AddPlate fills a section, SaveOffer
 * writes it, and Reloaded opens it in a second COffer, so the compared values come from the
 * database and not from the section still in memory. Between the steps a test may null the row's
 * version, clear the section's loaded flag or change the unit, to reach a row that is old, absent
 * or replaced. The plate's row hangs on m_nIdSezOfferta, a key that a save may replace, so queries
 * must read it after the save they check.
 */
#include "sections/recovery/CRecupStaticoSect.h"

#include "app/AppDatabases.h"
#include "offer/COffer.h"
#include "offer/OfferTablesFixture.h"
#include "sections/recovery/StoredRecoveryDesign.h"

#include <gtest/gtest.h>

namespace {

using namespace SectionType;

// Plate heat recovery sections saved and loaded through the offer on both engines.
class PlateStorageTest : public OfferTablesTest
{
protected:
    // A plate the selection chose, of the stored design, whose every stored value tells its
    // rounding apart.
    static CRecupStaticoSect& AddPlate(COffer& offer)
    {
        // The cast is to a reference, so a section of another class throws std::bad_cast here
        // instead of handing a null pointer on to the tests.
        auto& plate = dynamic_cast<CRecupStaticoSect&>(*offer.CreateSection(PlateRecovery, -1));
        offer.RenumberSections(false);
        // An offer save writes the plate's row only with this flag set;
        // APlateWithoutCatalogueWritesNoRowAndItsUnitOpensAgain clears it again to show that.
        plate.m_state.loaded = true;
        // Three decimals go in and two come back: 71.256 is expected as 71.26 after the load.
        SetStoredDesign(plate, 71.256);
        CRecupStaticoSect::Plate& state = plate.m_plate;
        state.bypassWidthMm = 250;
        state.chosenIndex = 3;
        state.bypassTextNumber = 4711;
        SRecuResult& chosen = state.chosen;
        chosen.singleDouble = 1;
        // The third decimals make rounding differ from cutting off: 4.567 must come back as 4.57
        // and 9.876 as 9.88, where truncation would give 4.56 and 9.87.
        chosen.exhaustLeavingTempC = 4.567;
        chosen.exhaustLeavingRhPct = 91;
        chosen.outdoorLeavingTempC = 9.876;
        chosen.outdoorLeavingRhPct = 38;
        chosen.exhaustFaceVelocityMs = 2.346;
        chosen.exhaustPressureDropPa = 131;
        chosen.outdoorFaceVelocityMs = 2.678;
        chosen.outdoorPressureDropPa = 118;
        chosen.weightKg = 212;
        chosen.lengthMm = 1360;
        chosen.heightMm = 1500;
        chosen.finnedLengthMm = 1200;
        chosen.bypassLengthMm = 300;
        chosen.powerKw = 45.678;
        chosen.price = 3456.786;
        chosen.modelName = QStringLiteral("PX710 (sample)");
        chosen.efficiencyPct = 68.123;
        chosen.correctedEfficiencyPct = 66.5;
        chosen.temperatureRatio = 0.6543;
        chosen.unitCount = 2;
        chosen.dryEfficiencyPct = 70.1;
        // Set to nonzero values although they are not stored, so that the zeros expected after the
        // load cannot be mistaken for values nobody filled in. The same goes for messageCode and
        // the two extra lengths below.
        chosen.libraryValues = {1.0, 2.0, 3.0, 4.0, 5.0};
        chosen.libraryValue17PerHour = 3600.0;
        chosen.libraryValue18 = 18.0;
        chosen.libraryValue26Mm = 26.0;
        chosen.messageCode = 7;
        chosen.extraLengthMm = 100;
        chosen.extensionBaseMm = 150;
        return plate;
    }

    // Counts the whole table, whatever the unit, so an expected count of 1 relies on no other
    // plate having been saved to that session.
    static int StoredRows(CDBCmdBase& session)
    {
        return Count(session, QStringLiteral("SELECT COUNT(*) FROM SEZIONE_RECUP_STATICO"), {});
    }

    AcceptingOfferNumber prompt;
};

TEST_P(PlateStorageTest, EveryStoredMemberComesBackAndTheRestWaitsForTheSelection)
{
    // Both modes run the same checks, as offers and templates are saved to different databases.
    for (const bool templateMode : {false, true}) {
        SCOPED_TRACE(templateMode ? "template" : "offer");
        COffer offer;
        offer.EditSession().m_bTemplateMode = templateMode;
        AddPlate(offer);
        ASSERT_TRUE(offer.SaveOffer(prompt));

        COffer loaded;
        const CRecupStaticoSect* plate = Reloaded<CRecupStaticoSect>(offer, loaded, 0);
        ASSERT_NE(plate, nullptr);
        // The save assigns the key to the section in memory, and the loaded section must carry the
        // same one.
        EXPECT_EQ(plate->m_nIdSezOfferta, offer.GetSection(0)->m_nIdSezOfferta);
        ExpectStoredDesign(*plate, 71.26);
        const CRecupStaticoSect::Plate& state = plate->m_plate;
        EXPECT_EQ(state.bypassWidthMm, 250);
        EXPECT_EQ(state.chosenIndex, 3);
        // AddPlate never sets the version; the 1 comes from the save and is checked again below in
        // the VER column.
        EXPECT_EQ(state.rowVersion, 1);
        EXPECT_EQ(state.bypassTextNumber, 4711) << "printed with the bypass damper";

        const SRecuResult& chosen = state.chosen;
        EXPECT_EQ(chosen.singleDouble, 1);
        // Rounded values are compared with EXPECT_DOUBLE_EQ, which allows a few units in the last
        // place, while values stored unrounded must match exactly.
        EXPECT_DOUBLE_EQ(chosen.exhaustLeavingTempC, 4.57);
        EXPECT_EQ(chosen.exhaustLeavingRhPct, 91);
        EXPECT_DOUBLE_EQ(chosen.outdoorLeavingTempC, 9.88);
        EXPECT_EQ(chosen.outdoorLeavingRhPct, 38);
        EXPECT_DOUBLE_EQ(chosen.exhaustFaceVelocityMs, 2.35);
        EXPECT_EQ(chosen.exhaustPressureDropPa, 131);
        EXPECT_DOUBLE_EQ(chosen.outdoorFaceVelocityMs, 2.68);
        EXPECT_EQ(chosen.outdoorPressureDropPa, 118);
        EXPECT_EQ(chosen.weightKg, 212);
        EXPECT_EQ(chosen.lengthMm, 1360);
        EXPECT_EQ(chosen.heightMm, 1500);
        EXPECT_EQ(chosen.finnedLengthMm, 1200);
        EXPECT_EQ(chosen.bypassLengthMm, 300);
        EXPECT_DOUBLE_EQ(chosen.powerKw, 45.68);
        EXPECT_DOUBLE_EQ(chosen.price, 3456.79);
        EXPECT_EQ(chosen.modelName, QStringLiteral("PX710 (sample)"));
        EXPECT_DOUBLE_EQ(chosen.efficiencyPct, 68.12);
        EXPECT_DOUBLE_EQ(chosen.temperatureRatio, 0.65);
        // what the unit shows and prints of the pack, as the selection gave it
        EXPECT_EQ(chosen.correctedEfficiencyPct, 66.5);
        EXPECT_EQ(chosen.unitCount, 2);
        EXPECT_EQ(chosen.dryEfficiencyPct, 70.1);
        EXPECT_EQ(chosen.libraryValue17PerHour, 3600.0);
        EXPECT_EQ(chosen.libraryValue18, 18.0);
        EXPECT_EQ(chosen.libraryValue26Mm, 26.0);
        // not stored: zero until the selection runs again
        EXPECT_EQ(chosen.libraryValues, (std::array<double, 5>{}));
        EXPECT_EQ(chosen.messageCode, 0);
        EXPECT_EQ(chosen.extraLengthMm, 0);
        EXPECT_EQ(chosen.extensionBaseMm, 0);

        CRowset row;
        CDBCmdBase& own = SavedIn(templateMode);
        // The row is also read directly, since the loaded section does not show which unit the row
        // was stored under. Columns count from 1, so toLong(1) is IDOfferRighe and toLong(2) is
        // VER.
        ASSERT_TRUE(own.query(QStringLiteral("SELECT IDOfferRighe, VER FROM SEZIONE_RECUP_STATICO WHERE IDSezOfferta = ?"),
                              {plate->m_nIdSezOfferta}, row));
        ASSERT_TRUE(row.hasRow());
        EXPECT_EQ(row.toLong(1), offer.Units().m_nIdUnitRow);
        EXPECT_EQ(row.toLong(2), 1);
    }
}

TEST_P(PlateStorageTest, ARowWithoutVersionIsOlderThanThePlateTypes)
{
    const struct
    {
        const char* what;
        int storedPlateType;  // option 272 stored with the section, -1 none
        // The value option 272 must have after the load: 761 where nothing was stored, otherwise
        // the stored one.
        int plateType;
    } cases[] = {
        {"no plate type stored: the first, and the section is told", -1, 761},
        {"a stored plate type stays", 783, 783},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        COffer offer;
        CRecupStaticoSect& saved = AddPlate(offer);
        // For -1 the option is left unset rather than set to -1, so the save has no choice of 272
        // to write.
        if (c.storedPlateType != -1)
            saved.SetAccessoryValue(272, c.storedPlateType);
        ASSERT_TRUE(offer.SaveOffer(prompt));
        // A save writes version 1, so a row without one has to be made by hand. The key is read
        // from the section after the save that assigned it.
        ASSERT_TRUE(Offers().ExecuteSQL(
            QStringLiteral("UPDATE SEZIONE_RECUP_STATICO SET VER = NULL WHERE IDSezOfferta = ?"),
            {saved.m_nIdSezOfferta}));

        COffer loaded;
        const CRecupStaticoSect* plate = Reloaded<CRecupStaticoSect>(offer, loaded, 0);
        ASSERT_NE(plate, nullptr);
        // A NULL version reads as 0, which keeps such a row apart from one saved with version 1.
        EXPECT_EQ(plate->m_plate.rowVersion, 0);
        EXPECT_EQ(plate->GetAccessoryValue(272), c.plateType);
        // The section counts as modified because the load itself added plate type 761, which the
        // database does not hold yet.
        if (c.storedPlateType == -1) {
            EXPECT_TRUE(plate->m_state.modified) << "no other choice of the section was read";
        }
        EXPECT_EQ(plate->m_plate.chosenIndex, 3) << "the row is read all the same";
    }
}

TEST_P(PlateStorageTest, APlateWithoutCatalogueWritesNoRowAndItsUnitOpensAgain)
{
    COffer offer;
    AddPlate(offer);
    ASSERT_TRUE(offer.SaveOffer(prompt));
    // Makes sure that there is a row to lose; without this the later count of 0 would also pass if
    // the first save had written nothing.
    ASSERT_EQ(StoredRows(Offers()), 1);

    // saved again without its catalogue: the unit's old rows go, no new one comes
    auto& plate = dynamic_cast<CRecupStaticoSect&>(*offer.GetSection(0));
    plate.m_state.loaded = false;
    ASSERT_TRUE(offer.SaveOffer(prompt));
    EXPECT_EQ(StoredRows(Offers()), 0);
    // Only the plate's own row is missing. The three damper rows of type 27 are still written for
    // the unit.
    EXPECT_EQ(Count(Offers(),
                    QStringLiteral("SELECT COUNT(*) FROM OFFERTA_SEZIONI WHERE IDOfferRighe = ? AND IDSezione = 27"),
                    {offer.Units().m_nIdUnitRow}),
              3)
        << "the dampers' rows still";

    COffer loaded;
    const CRecupStaticoSect* reloaded = Reloaded<CRecupStaticoSect>(offer, loaded, 0);
    ASSERT_NE(reloaded, nullptr) << "the unit opens";
    // A default-built section supplies the expected values, so the test follows the defaults if
    // they change.
    const CRecupStaticoSect fresh;
    EXPECT_EQ(reloaded->m_plate.chosenIndex, fresh.m_plate.chosenIndex);
    EXPECT_EQ(reloaded->m_design.maxPressureDropPa, fresh.m_design.maxPressureDropPa);
    EXPECT_EQ(reloaded->m_design.minEfficiencyPct, fresh.m_design.minEfficiencyPct);
    // With no row to read the version is 1 and not 0, so a missing row is not taken for an old
    // one.
    EXPECT_EQ(reloaded->m_plate.rowVersion, 1);
    EXPECT_EQ(reloaded->m_design.outdoorTempC, fresh.m_design.outdoorTempC);
    EXPECT_TRUE(reloaded->m_plate.chosen.modelName.isEmpty());

    // a template keeps the row of a plate without catalogue
    COffer unitTemplate;
    unitTemplate.EditSession().m_bTemplateMode = true;
    // AddPlate sets the flag to true, so it has to be cleared afterwards, on the reference it
    // returns.
    AddPlate(unitTemplate).m_state.loaded = false;
    ASSERT_TRUE(unitTemplate.SaveOffer(prompt));
    EXPECT_EQ(StoredRows(appSessions().m_dbTemplate), 1);
}

TEST_P(PlateStorageTest, TwoSavesInARowLeaveOneRowUnderTheNewKey)
{
    COffer offer;
    CRecupStaticoSect& plate = AddPlate(offer);
    ASSERT_TRUE(offer.SaveOffer(prompt));
    // Copied by value, because the second save writes a new key into the same section.
    const qint32 first = plate.m_nIdSezOfferta;
    // a changed unit is written again (an unchanged one keeps its rows and keys)
    offer.EditUnit().m_strReference = QStringLiteral("Changed before the second save");
    ASSERT_TRUE(offer.SaveOffer(prompt));
    EXPECT_NE(plate.m_nIdSezOfferta, first) << "the key the save gave it";
    // The two counts work together: one row in the whole table and one under the new key leave no
    // room for a row under the old key.
    EXPECT_EQ(StoredRows(Offers()), 1);
    EXPECT_EQ(Count(Offers(), QStringLiteral("SELECT COUNT(*) FROM SEZIONE_RECUP_STATICO WHERE IDSezOfferta = ?"),
                    {plate.m_nIdSezOfferta}),
              1);

    COffer loaded;
    const CRecupStaticoSect* reloaded = Reloaded<CRecupStaticoSect>(offer, loaded, 0);
    ASSERT_NE(reloaded, nullptr);
    EXPECT_EQ(reloaded->m_plate.chosen.modelName, QStringLiteral("PX710 (sample)"));
}

INSTANTIATE_TEST_SUITE_P(Engines, PlateStorageTest, testing::Values(DbEngine::SQLite, DbEngine::PostgreSQL),
                         EngineTestName);

} // namespace
