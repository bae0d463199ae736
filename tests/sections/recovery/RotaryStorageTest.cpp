/*
 * Saves offers holding a rotary recovery section and reads them back, checking what survives the
 * trip through the database. A typical test fills a wheel through AddWheel, saves the offer, then
 * has Reloaded fill a second COffer, so the values compared come from storage and not from the
 * object just saved. Where the loaded section can't show the result, the tests query the tables
 * directly. Each test runs once per database engine.
 */
#include "sections/recovery/CRecupRotativoSect.h"

#include "app/AppDatabases.h"
#include "offer/COffer.h"
#include "offer/OfferTablesFixture.h"
#include "sections/recovery/StoredRecoveryDesign.h"

#include <gtest/gtest.h>

namespace {

using namespace SectionType;

// Rotary heat recovery sections saved and loaded through the offer on both engines.
class RotaryStorageTest : public OfferTablesTest
{
protected:
    // A wheel the selection chose, of the stored design.
    static CRecupRotativoSect& AddWheel(COffer& offer)
    {
        auto& wheel = dynamic_cast<CRecupRotativoSect&>(*offer.CreateSection(RotaryRecovery, -1));
        offer.RenumberSections(false);
        // In offer mode a save writes the wheel's row only while this flag is set, so tests of the
        // uncalculated case clear it after this call.
        wheel.m_state.loaded = true;
        SetStoredDesign(wheel, 71.25);
        // Differs from the -1 of a wheel loaded without a row, so a lost index shows up.
        wheel.m_wheel.chosenIndex = 3;
        return wheel;
    }

    static int StoredRows(CDBCmdBase& session)
    {
        // Counts the whole table with no filter by offer, so the expected counts hold only if no
        // other rows are there when the test starts.
        return Count(session, QStringLiteral("SELECT COUNT(*) FROM SEZIONE_RECUP_ROTATIVO"), {});
    }

    AcceptingOfferNumber prompt;
};

TEST_P(RotaryStorageTest, EveryStoredMemberComesBack)
{
    for (const bool templateMode : {false, true}) {
        SCOPED_TRACE(templateMode ? "template" : "offer");
        COffer offer;
        offer.EditSession().m_bTemplateMode = templateMode;
        AddWheel(offer);
        ASSERT_TRUE(offer.SaveOffer(prompt));

        COffer loaded;
        const CRecupRotativoSect* wheel = Reloaded<CRecupRotativoSect>(offer, loaded, 0);
        ASSERT_NE(wheel, nullptr);
        EXPECT_EQ(wheel->m_nIdSezOfferta, offer.GetSection(0)->m_nIdSezOfferta);
        ExpectStoredDesign(*wheel, 71.25);
        EXPECT_EQ(wheel->m_wheel.chosenIndex, 3);
        EXPECT_TRUE(wheel->m_wheel.chosen.modelName.isEmpty()) << "the chosen wheel waits for the selection";
        EXPECT_EQ(wheel->m_wheel.chosen.diameterMm, 0);

        CRowset row;
        CDBCmdBase& own = SavedIn(templateMode);
        // Reads the columns that the loaded section doesn't reveal: the result columns must be
        // stored as zero or empty even though a wheel was chosen.
        ASSERT_TRUE(own.query(QStringLiteral("SELECT IDOffer, DPESTERNA, DPESPULSA, POTENZA, MODELLO, TIPOROTORE "
                                             "FROM SEZIONE_RECUP_ROTATIVO WHERE IDSezOfferta = ?"),
                              {wheel->m_nIdSezOfferta}, row));
        ASSERT_TRUE(row.hasRow());
        // Despite its name, IDOffer holds the id of the unit's row. Columns count from 1 in the
        // order of the SELECT.
        EXPECT_EQ(row.toLong(1), offer.Units().m_nIdUnitRow);
        EXPECT_EQ(row.toDouble(2), 0.0);
        EXPECT_EQ(row.toDouble(3), 0.0);
        EXPECT_EQ(row.toDouble(4), 0.0);
        EXPECT_EQ(row.text(5), QString());
        EXPECT_EQ(row.toLong(6), 0);
    }
}

TEST_P(RotaryStorageTest, ASetPressureDropBelowOnePascalReadsAsTheUsualLimit)
{
    // The limit is applied to the stored value, which has two decimals: 0.996 becomes 1.00 and
    // stays 1, while 0.5 is still below 1 and reads as 250.
    const struct
    {
        const char* what;
        double storedPa;
        double readPa;
    } cases[] = {{"never set", 0.0, 250.0}, {"half a pascal", 0.5, 250.0}, {"one pascal", 1.0, 1.0},
                 {"just below one, stored as 1.00", 0.996, 1.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        COffer offer;
        AddWheel(offer).m_design.maxPressureDropPa = c.storedPa;
        ASSERT_TRUE(offer.SaveOffer(prompt));
        COffer loaded;
        const CRecupRotativoSect* wheel = Reloaded<CRecupRotativoSect>(offer, loaded, 0);
        ASSERT_NE(wheel, nullptr);
        EXPECT_DOUBLE_EQ(wheel->m_design.maxPressureDropPa, c.readPa);
    }
}

TEST_P(RotaryStorageTest, AWheelNotCalculatedWritesNoRowAndLoadsWithItsDefaults)
{
    COffer offer;
    AddWheel(offer);
    ASSERT_TRUE(offer.SaveOffer(prompt));
    // Proves the first save wrote a row; without it the zero after the second save would say
    // nothing.
    ASSERT_EQ(StoredRows(Offers()), 1);

    // saved again while not calculated: the unit's old rows go, no new one comes
    CRecupRotativoSect& wheel = dynamic_cast<CRecupRotativoSect&>(*offer.GetSection(0));
    wheel.m_state.loaded = false;
    ASSERT_TRUE(offer.SaveOffer(prompt));
    EXPECT_EQ(StoredRows(Offers()), 0);
    EXPECT_EQ(Count(Offers(),
                    QStringLiteral("SELECT COUNT(*) FROM OFFERTA_SEZIONI WHERE IDOfferRighe = ? AND IDSezione = 27"),
                    {offer.Units().m_nIdUnitRow}),
              3)
        << "the dampers' rows still";

    COffer loaded;
    const CRecupRotativoSect* reloaded = Reloaded<CRecupRotativoSect>(offer, loaded, 0);
    ASSERT_NE(reloaded, nullptr);
    // A default-constructed section supplies the expected values, so a changed default needs no
    // edit here.
    const CRecupRotativoSect fresh;
    EXPECT_EQ(reloaded->m_wheel.chosenIndex, -1);
    EXPECT_EQ(reloaded->m_design.maxPressureDropPa, fresh.m_design.maxPressureDropPa);
    EXPECT_EQ(reloaded->m_design.outdoorTempC, fresh.m_design.outdoorTempC);
    EXPECT_EQ(reloaded->m_design.exhaustTempC, fresh.m_design.exhaustTempC);
    EXPECT_EQ(reloaded->m_design.minEfficiencyPct, fresh.m_design.minEfficiencyPct);

    // a template keeps the row of a wheel not calculated
    COffer unitTemplate;
    unitTemplate.EditSession().m_bTemplateMode = true;
    AddWheel(unitTemplate).m_state.loaded = false;
    ASSERT_TRUE(unitTemplate.SaveOffer(prompt));
    EXPECT_EQ(StoredRows(appSessions().m_dbTemplate), 1);
}

TEST_P(RotaryStorageTest, FlowsOfTheUnitFollowItAfterAReload)
{
    COffer offer;
    offer.EditUnit().m_nIdModel = 5;
    offer.EditUnit().m_dSizingAirFlow = 10000.0;
    CRecupRotativoSect& typed = AddWheel(offer);
    // The unit's 10 000 m³/h is about 2.78 m³/s, so 2.0 can't be mistaken for a flow taken from
    // the unit.
    typed.m_design.exhaustFlowM3s = 2.0;  // the user's 7 200 m³/h
    ASSERT_TRUE(offer.SaveOffer(prompt));

    COffer loaded;
    loaded.EditUnit().m_nIdModel = 5;
    CRecupRotativoSect* wheel = Reloaded<CRecupRotativoSect>(offer, loaded, 0);
    ASSERT_NE(wheel, nullptr);
    // The model is already loaded, so the LoadMachineData(5) below repeats the same model and only
    // the flows differ.
    ASSERT_EQ(wheel->m_catalogue.idModelLoaded, 5);
    // the size selection opened at 10 000 m³/h and chose 12 000 m³/h on the same model
    loaded.EditUnit().m_dSizingAirFlow = 10000.0;
    loaded.EditUnit().m_nAirFlow = 12000;
    // The return flow changes too: an exhaust flow that followed the unit would become 3.33 m³/s
    // instead of staying at 2.0.
    loaded.EditUnit().m_nReturnAirFlow = 12000;
    wheel->LoadMachineData(5);
    EXPECT_DOUBLE_EQ(wheel->m_design.outdoorFlowM3s, 12000.0 / 3600.0) << "it was the unit's flow";
    EXPECT_DOUBLE_EQ(wheel->m_design.exhaustFlowM3s, 2.0) << "the user's flow stays";
}

// Without this instantiation none of the TEST_P bodies would run.
INSTANTIATE_TEST_SUITE_P(Engines, RotaryStorageTest, testing::Values(DbEngine::SQLite, DbEngine::PostgreSQL),
                         EngineTestName);

} // namespace
