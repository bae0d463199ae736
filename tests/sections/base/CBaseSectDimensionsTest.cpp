#include "app/AppDatabases.h"
#include "app/CZEFApp.h"
#include "app/CatalogueTables.h"
#include "platform/db/DatabaseSchema.h"
#include "sections/base/CBaseSectGrid.h"
#include "support/OfferBackedUnit.h"
#include "support/ScopedSectionConfig.h"
#include "support/SectionRow.h"
#include "support/TestDatabases.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// The section at a 1-based position of the offer's unit.
CBaseSect& At(OfferBackedUnit& offer, int position)
{
    return *offer.GetSection(position - 1);
}

} // namespace

// --- Length and height ---------------------------------------------------------------------------

TEST(CBaseSectDimensions, LengthTakesTheModelLengthOverTheConfiguredOneAndAddsTheExtra)
{
    ScopedSectionConfig config;
    config[11].LEN = 700;
    OfferBackedUnit offer;
    BuildSectionRow<CBaseSectGrid>(offer, {{10}, {11}, {13}});
    CBaseSect& middle = At(offer, 2);
    EXPECT_EQ(middle.GetLength(), 700.0);
    middle.m_catalogue.lengthMm = 1234;
    EXPECT_EQ(middle.GetLength(), 1234.0);
    middle.m_dExtraLength = 75.5;
    EXPECT_EQ(middle.GetLength(), 1309.5);
    EXPECT_EQ(middle.m_dLength, 1309.5) << "the length is stored";
}

// The frame profile that closes a module stands inside its last section: 40 mm for profile
// series 1, 50 mm for series 2, nothing for another series; after the extra length, and before
// a plate recuperator adds its own extra.
TEST(CBaseSectDimensions, LastSectionOfAModuleLosesTheProfile)
{
    const struct { qint16 series; double profile; } cases[] = {{1, 40.0}, {2, 50.0}, {3, 0.0}, {0, 0.0}};
    for (const auto& c : cases) {
        ScopedSectionConfig config;
        config[22].LEN = 1500;
        OfferBackedUnit offer;
        offer.EditUnit().m_nProfileSeries = c.series;
        BuildSectionRow<CBaseSectGrid>(offer, {{10}, {11}, {22}});
        CBaseSect& last = At(offer, 3);
        last.m_dExtraLength = 20.0;
        last.m_dPlateExtraLength = 120.0;
        EXPECT_EQ(last.GetLength(), 1500.0 + 20.0 - c.profile + 120.0) << "series " << c.series;
        At(offer, 2).m_dExtraLength = 20.0;
        EXPECT_EQ(At(offer, 2).GetLength(), 520.0) << "not the last, series " << c.series;
    }
    ScopedSectionConfig config;
    OfferBackedUnit offer;
    BuildSectionRow<CBaseSectGrid>(offer, {{10}, {23}});
    At(offer, 2).m_dPlateExtraLength = 120.0;
    EXPECT_EQ(At(offer, 2).GetLength(), 450.0) << "only the plate recuperator has the plate extra";
}

TEST(CBaseSectDimensions, UnloadedSectionHasNoLengthAndNoHeight)
{
    ScopedSectionConfig config;
    OfferBackedUnit offer;
    BuildSectionRow<CBaseSectGrid>(offer, {{10}, {11}});
    offer.EditUnit().m_dHeight = 1800.0;
    CBaseSect& section = At(offer, 1);
    section.m_state.loaded = false;
    section.m_dLength = 480.0;
    EXPECT_EQ(section.GetLength(), -1.0);
    EXPECT_EQ(section.m_dLength, 480.0) << "nothing is stored";
    EXPECT_EQ(section.GetHeight(), 0.0);
}

// The unit part's height plus the panel: 50 mm panels for code 1, 100 mm for code 2.
TEST(CBaseSectDimensions, HeightIsThePartHeightWithThePanel)
{
    ScopedSectionConfig config;
    OfferBackedUnit offer;
    BuildSectionRow<CBaseSectGrid>(offer, {{10}});
    offer.EditUnit().m_dHeight = 1800.0;
    offer.EditUnit().m_nPanelThicknessCode = 1;
    EXPECT_EQ(At(offer, 1).GetHeight(), 1850.0);
    offer.EditUnit().m_nPanelThicknessCode = 2;
    EXPECT_EQ(At(offer, 1).GetHeight(), 1900.0);
}

// The production-data editor's fixed length counts even when it is 0; a fixed height of 0 leaves
// the computed height.
TEST(CBaseSectDimensions, ProductionModeTakesTheFixedSizes)
{
    ScopedSectionConfig config;
    OfferBackedUnit offer;
    BuildSectionRow<CBaseSectGrid>(offer, {{10}, {11}});
    offer.EditUnit().m_dHeight = 1800.0;
    offer.EditSession().m_bProductionMode = true;
    CBaseSect& section = At(offer, 1);
    const double stored = section.m_dLength;
    section.m_casing.fixedLengthMm = 0.0;
    section.m_casing.fixedHeightMm = 0.0;
    EXPECT_EQ(section.GetLength(), 0.0);
    EXPECT_EQ(section.m_dLength, stored) << "nothing is stored";
    EXPECT_EQ(section.GetHeight(), 1900.0);
    section.m_casing.fixedLengthMm = 1250.0;
    section.m_casing.fixedHeightMm = 1750.0;
    EXPECT_EQ(section.GetLength(), 1250.0);
    EXPECT_EQ(section.GetHeight(), 1750.0);
    section.m_state.loaded = false;
    EXPECT_EQ(section.GetLength(), -1.0);
    EXPECT_EQ(section.GetHeight(), 1750.0) << "the fixed height needs no catalogue data";
}

TEST(CBaseSectDimensions, HalfLengthStaysClearOfTheProfile)
{
    const struct { int length; double half; } cases[] = {{110, 55.0}, {120, 10.0}, {100, 50.0}, {1000, 450.0}};
    for (const auto& c : cases) {
        ScopedSectionConfig config;
        config[10].LEN = c.length;
        OfferBackedUnit offer;
        offer.EditUnit().m_nProfileSeries = 0;
        BuildSectionRow<CBaseSectGrid>(offer, {{10}});
        EXPECT_EQ(At(offer, 1).GetHalfLength(), c.half) << c.length;
    }
}

// --- Face and casing ---------------------------------------------------------------------------

namespace {

// An offer whose inner face is not a whole number of millimetres.
class FractionalFaceOffer : public OfferBackedUnit
{
public:
    double GetInnerHeight(int) const override { return innerHeight; }
    double GetRowBaseWidth(int) const override { return 980.6; }

    double innerHeight = 1234.9;
};

} // namespace

TEST(CBaseSectDimensions, FaceSizeCutsTowardZero)
{
    FractionalFaceOffer offer;
    CBaseSectGrid section(10);
    section.m_pUnit = &offer;
    std::array<int, 2> size{};
    section.GetFaceSize(size);
    EXPECT_EQ(size, (std::array<int, 2>{980, 1234}));
    offer.innerHeight = -7.9;
    section.GetFaceSize(size);
    EXPECT_EQ(size[1], -7);
}

// Inner face, margins, casing area and profile width of a one-part unit with 100 mm panels and
// 50 mm profiles.
TEST(CBaseSectDimensions, FaceMarginsAndCasing)
{
    ScopedSectionConfig config;
    OfferBackedUnit offer;
    BuildSectionRow<CBaseSectGrid>(offer, {{10}, {11}});
    offer.EditUnit().m_dWidth = 1500.0;
    offer.EditUnit().m_dHeight = 1000.0;
    offer.EditUnit().m_nInnerWidth = 1300;
    offer.EditUnit().m_nInnerHeight = 870;
    CBaseSect& section = At(offer, 1);
    section.m_dExtraLength = 0.9;
    EXPECT_EQ(section.GetInnerWidth(), 1300.0);
    EXPECT_EQ(section.GetInnerHeight(), 870.0);
    EXPECT_EQ(section.GetWidthMargin(), 100.0);
    EXPECT_EQ(section.GetHeightMargin(), 65.0);
    // (1.5 m + 1.0 m) × 0.500 m: the length is cut to whole millimetres
    EXPECT_DOUBLE_EQ(section.GetCasingArea(), 1.25);
    // the net width of the supply part: 1500 - 2 × 50 + 100
    EXPECT_EQ(section.GetOmegaWidth(), 1500.0);
    section.m_state.loaded = false;
    EXPECT_EQ(section.GetOmegaWidth(), 0.0);
}

// --- Attenuation --------------------------------------------------------------------------------

namespace {

class AttenuationTable : public testing::Test
{
protected:
    void SetUp() override
    {
        m_saved = g_SectionAttenuation;
        g_SectionAttenuation = {};
        g_SectionAttenuation[0] = {99.0, 0, 10, 12, 15, 18, 20, 22, 24, 25};
        g_SectionAttenuation[1] = {201.5, 201, 1, 2, 3, 4, 5, 6, 7, 8};
    }
    void TearDown() override { g_SectionAttenuation = m_saved; }

private:
    std::array<std::array<double, 10>, 38> m_saved{};
};

} // namespace

TEST_F(AttenuationTable, TakesOrAddsTheBandsOfTheRowWithTheKey)
{
    CBaseSectGrid section(20);
    const std::array<double, 8> row{1, 2, 3, 4, 5, 6, 7, 8};
    section.SetAttenuation(201.5, 0.0);
    section.SetAttenuation(201.5, 0.0);
    EXPECT_EQ(section.m_bands, row) << "taken twice, still the row";
    section.m_bands = {};
    section.SetAttenuation(201.5, 1.0);
    section.SetAttenuation(201.5, 1.0);
    EXPECT_EQ(section.m_bands, (std::array<double, 8>{2, 4, 6, 8, 10, 12, 14, 16})) << "added twice";
    section.SetAttenuation(201.0, 0.0);
    section.SetAttenuation(201.49, 0.0);
    EXPECT_EQ(section.m_bands[0], 2.0) << "only an exact key counts";
}

// --- Catalogue data ----------------------------------------------------------------------------

namespace {

// The catalogue built by the program's scripts with its sample content, open as the application's
// catalogue session. Rows of the tests use keys from 9001 on.
class CatalogueDatabase : public testing::Test
{
protected:
    void Prepare(DbEngine engine)
    {
        databases = std::make_unique<TestDatabases>(engine);
        ZEF_REQUIRE_DATABASES(*databases);
        ASSERT_TRUE(DatabaseSchema::prepare(QStringLiteral("macchine"), databases->settings()));
        ASSERT_TRUE(OpenDatabase(QStringLiteral("macchine"), source, databases->settings()));
        ASSERT_TRUE(Catalogue().Open(source));
    }
    void TearDown() override
    {
        theApp.m_pRsPressureDrops.Close();
        CloseDatabases();
    }
    static CDBCmdBase& Catalogue() { return appSessions().m_dbMacchine; }

    std::unique_ptr<TestDatabases> databases;
    CDataSource source;
    ScopedSectionConfig config;
};

class ModelLengthTest : public CatalogueDatabase, public testing::WithParamInterface<DbEngine>
{
protected:
    void SetUp() override { Prepare(GetParam()); }
};

INSTANTIATE_TEST_SUITE_P(Engines, ModelLengthTest, testing::Values(DbEngine::SQLite, DbEngine::PostgreSQL),
                         [](const testing::TestParamInfo<DbEngine>& info) {
                             return TestDatabases::engineName(info.param).toStdString();
                         });

} // namespace

// POSLEN counts the columns of LUNGHEZZE from the model key (1); 0 and 1 mean no length of the
// model, and so do a missing column, a missing row and a length of 0.
TEST_P(ModelLengthTest, PoslenChoosesTheColumnOfTheModelsRow)
{
    ASSERT_TRUE(Catalogue().ExecuteSQL(
        QStringLiteral("INSERT INTO LUNGHEZZE (IDMacchina, LVENTILATORE, LRECSTATICO, LRECROTATIVO, LSILENZIATORE) "
                       "VALUES (?, ?, ?, ?, ?)"),
        {9001, 1111, 2222, 3333, 0}));
    const struct { int poslen; int model; double length; } cases[] = {
        {0, 9001, 700.0}, {1, 9001, 700.0}, {2, 9001, 1111.0}, {4, 9001, 3333.0},
        {5, 9001, 700.0}, {6, 9001, 700.0}, {3, 9999, 700.0},
    };
    for (const auto& c : cases) {
        config[13].LEN = 700;
        config[13].POSLEN = c.poslen;
        OfferBackedUnit offer;
        offer.EditUnit().m_nProfileSeries = 0;
        BuildSectionRow<CBaseSectGrid>(offer, {{13}});  // the base rule, not the filter's
        At(offer, 1).m_catalogue.lengthMm = 55;
        At(offer, 1).LoadMachineData(c.model);
        EXPECT_EQ(At(offer, 1).GetLength(), c.length) << "POSLEN " << c.poslen << ", model " << c.model;
    }
}

// A section made outside the offer's factory may have no type code, yet a model is loaded into it.
TEST(CBaseSectDimensions, SectionWithoutTypeLoadsNoModelLength)
{
    CBaseSectGrid coil(0);
    coil.m_catalogue.lengthMm = 55;
    EXPECT_NO_THROW(coil.LoadMachineData(3));
    EXPECT_EQ(coil.m_catalogue.lengthMm, 0);
}

// The sample catalogue gives the fan and the recuperators the lengths of the model, never the silencer.
TEST_P(ModelLengthTest, SampleModelsGiveTheFanItsLength)
{
    CRowset rows;
    ASSERT_TRUE(Catalogue().query(QStringLiteral("SELECT IDSEZIONE, LEN, POSLEN FROM SEZIONI ORDER BY IDSEZIONE"), {}, rows));
    for (bool row = rows.moveFirst(); row; row = rows.moveNext()) {
        config[rows.toLong(1)].LEN = rows.toLong(2);
        config[rows.toLong(1)].POSLEN = rows.toLong(3);
    }
    OfferBackedUnit offer;
    offer.EditUnit().m_nProfileSeries = 0;
    BuildSectionRow(offer, {{21}, {20}});
    for (int position : {1, 2})
        At(offer, position).LoadMachineData(3);
    EXPECT_EQ(At(offer, 1).GetLength(), 1080.0) << "the fan of SAMPLE 03";
    // neither the configured 1200 mm nor the model's column: the splitter length chosen, none here
    EXPECT_EQ(At(offer, 2).GetLength(), 0.0) << "the silencer's length is its splitters'";
}

// --- Pressure drop -------------------------------------------------------------------------------

namespace {

// A pressure-drop row of 50, 70, 90, 110, 130 and 150 Pa at 1.5 to 3.5 m/s in the application's
// cache, and a section with the base rules that the type configuration sends to it.
class PressureDropTest : public CatalogueDatabase
{
protected:
    void SetUp() override
    {
        Prepare(DbEngine::SQLite);
        ASSERT_TRUE(Catalogue().ExecuteSQL(
            QStringLiteral("INSERT INTO \"PERDITE DI CARICO\" (IDSEZIONE, P1, P2, P3, P4, P5, P6) VALUES (?, ?, ?, ?, ?, ?, ?)"),
            {9001, 50.0, 70.0, 90.0, 110.0, 130.0, 150.0}));
        ASSERT_TRUE(theApp.m_pRsPressureDrops.Open(
            Catalogue(), QStringLiteral("SELECT * FROM \"PERDITE DI CARICO\" ORDER BY IDSEZIONE")));
        theApp.m_pRsPressureDrops.Bind(theApp.m_accPressureDrops);
        config[10].IDPERDITE = 9001;
        BuildSectionRow<CBaseSectGrid>(offer, {{10}});
    }

    CBaseSect& Filter() { return At(offer, 1); }

    OfferBackedUnit offer;
};

} // namespace

// Proportional below 1.5 m/s, linear between the columns, the last column from 3.5 m/s on.
TEST_F(PressureDropTest, InterpolatesTheRowOverTheFaceVelocity)
{
    const struct { double velocity; double drop; } cases[] = {
        {0.0, 0.0}, {1.0, 33.333}, {1.5, 50.0}, {1.9, 70.0}, {2.0, 75.0},
        {3.49, 149.5}, {3.5, 150.0}, {5.0, 150.0},
    };
    for (const auto& c : cases) {
        offer.EditUnit().m_dFaceVelocity = c.velocity;
        EXPECT_NEAR(Filter().GetPressureDrop(), c.drop, 0.001) << c.velocity << " m/s";
    }
}

TEST_F(PressureDropTest, RuleOfTheTypeIsReadOnce)
{
    offer.EditUnit().m_dFaceVelocity = 2.0;
    EXPECT_NEAR(Filter().GetPressureDrop(), 75.0, 1e-9);
    config[10].IDPERDITE = -10;
    EXPECT_NEAR(Filter().GetPressureDrop(), 75.0, 1e-9) << "the section keeps the rule it read";

    const struct { int rule; qint16 stored; double drop; } cases[] = {
        {-10, 0, 0.0}, {-10, 37, 37.0}, {0, 37, 0.0}, {9999, 37, 0.0},
    };
    for (const auto& c : cases) {
        config[11].IDPERDITE = c.rule;
        CBaseSectGrid section(11);
        section.m_pUnit = &offer;
        section.m_state.loaded = true;
        section.m_catalogue.storedPressureDropPa = c.stored;
        EXPECT_EQ(section.GetPressureDrop(), c.drop) << "rule " << c.rule << ", stored " << c.stored;
    }
}

TEST_F(PressureDropTest, IncompleteSectionHasNoPressureDrop)
{
    offer.EditUnit().m_dFaceVelocity = 2.0;
    Filter().m_state.calculated = false;
    EXPECT_EQ(Filter().GetPressureDrop(), -1.0);
    Filter().m_state.calculated = true;
    Filter().m_state.loaded = false;
    EXPECT_EQ(Filter().GetPressureDrop(), -1.0);
}
