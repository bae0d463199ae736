/*
 * Checks how an air flow is turned into a short list of unit sizes and how the chosen size reaches
 * an offer. The first tests run on models built in memory, the parameterised ones on a sample
 * catalogue read through a database, the last ones on an offer alone. In the catalogue tests a
 * selection bound to an offer gets a supply flow, fills its list, has a row ticked and is then
 * applied, which writes model and options into that offer. Because the selection also reads its
 * maximum face velocity from the offer, the offer must be set up before each fill. The closing
 * test takes a snapshot before such a pass and restores it afterwards.
 */
#include "offer/CSizeSelection.h"
#include "offer/OfferFakes.h"
#include "offer/SizeSelectionSnapshot.h"
#include "offer/StartModelList.h"

#include "app/AppDatabases.h"
#include "support/TestDatabases.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// A catalogue row with an inner face of height x width mm.
SizeSelectionModel Model(int key, int innerHeight, int innerWidth)
{
    // The outer size is 200 mm higher and 100 mm wider than the inner face, the same margins as
    // the sample rows checked below (520 x 780 inside 720 x 880). Only the inner face counts for
    // the velocity. The inner sizes are narrowed to 16 bits, so keep them under 32768.
    SizeSelectionModel model;
    model.key = key;
    model.number = qint16(key);
    model.code = QStringLiteral("M%1").arg(key);
    model.height = innerHeight + 200;
    model.width = innerWidth + 100;
    model.innerHeight = qint16(innerHeight);
    model.innerWidth = qint16(innerWidth);
    return model;
}

// Models with square faces whose face velocities at 3600 m3/h are the given ones: a face of
// 1/v m2.
QList<SizeSelectionModel> CatalogueOfVelocities(const QList<double>& velocities)
{
    QList<SizeSelectionModel> catalogue;
    int key = 1;
    for (double v : velocities) {
        // 3600 m3/h is 1 m3/s, so a velocity v needs 1/v m2, a square of 1000 / sqrt(v) mm. For
        // 4.0 m/s that is 500 mm. Rounding to whole millimetres shifts the velocity slightly: 3.6
        // gives 527 mm and so 3.6006 m/s, which stays on the upper side of the limit.
        const double side = 1000.0 / std::sqrt(v);
        catalogue.append(Model(key++, int(std::lround(side)), int(std::lround(side))));
    }
    return catalogue;
}

// Keeps the order of the list, so comparing keys checks the sequence as well as the choice of
// models.
QList<int> Keys(const QList<SizeSelectionModel>& models)
{
    QList<int> keys;
    for (const SizeSelectionModel& model : models)
        keys.append(model.key);
    return keys;
}

} // namespace

// The conversion to m3/s rounds to two decimals, so going there and back does not return the same
// flow: 5000 / 3600 = 1.3889 becomes 1.39, and 1.39 x 3600 is 5004. With integer division 1799
// would give 0 instead of 0.5.
TEST(CSizeSelection, FlowsConvertWithRealDivision)
{
    EXPECT_DOUBLE_EQ(CSizeSelection::FlowToM3s(5000), 1.39);
    EXPECT_EQ(CSizeSelection::FlowToM3s(3600), 1.0);
    EXPECT_DOUBLE_EQ(CSizeSelection::FlowToM3s(1799), 0.5);
    EXPECT_EQ(CSizeSelection::FlowToM3s(0), 0.0);
    EXPECT_EQ(CSizeSelection::FlowToM3h(1.39), 5004);
    EXPECT_EQ(CSizeSelection::FlowToM3h(1.35), 4860);
    EXPECT_EQ(CSizeSelection::FlowToM3h(0.0), 0);
    // A text ending in the point or in a single zero after it may still grow, as "2.0" does on the
    // way to "2.05". A second decimal completes it, even when that is a zero.
    for (const char* text : {"2.", "2.0", "12.0"})
        EXPECT_TRUE(CSizeSelection::IsPartialDecimal(QString::fromLatin1(text))) << text;
    for (const char* text : {"2", "2.05", "2.00", "0.01"})
        EXPECT_FALSE(CSizeSelection::IsPartialDecimal(QString::fromLatin1(text))) << text;
}

// The velocity is the flow in m3/s over the face in m2: 1 m3/s through 1.0 x 0.5 m is 2.0 m/s.
// This result is not rounded, unlike the velocities stored in the model lists.
TEST(CSizeSelection, FaceVelocityThroughTheInnerFace)
{
    EXPECT_DOUBLE_EQ(CSizeSelection::FaceVelocity(3600, 1000, 500), 2.0);
    // 10000 m3/h = 2.778 m3/s through 0.8 m2, as the start sheet's list shows it
    EXPECT_NEAR(CSizeSelection::FaceVelocity(10000, 800, 1000), 3.4722, 1e-4);
    EXPECT_EQ(QString::asprintf("%.2f", CSizeSelection::FaceVelocity(10000, 1000, 800)), QStringLiteral("3.47"));
    // A side of zero or less gives infinity rather than a division error or a negative velocity.
    // Infinity lies above every limit, whereas a negative value would pass as a very slow,
    // acceptable face.
    EXPECT_EQ(CSizeSelection::FaceVelocity(3600, 0, 500), std::numeric_limits<double>::infinity());
    EXPECT_EQ(CSizeSelection::FaceVelocity(3600, 1000, -1), std::numeric_limits<double>::infinity());
}

// The stop rule, on faces built for exact velocities (flow 3600 m3/h, maximum 2.5 m/s).
TEST(CSizeSelection, ModelListStopsAtTheFirstModelClearlyBelowTheMaximum)
{
    // 1000 x 1000 mm at 8280 m3/h is 2.3 m/s: exactly 0.2 below 2.5, which goes on
    QList<SizeSelectionModel> exact{Model(1, 500, 1000), Model(2, 600, 1000), Model(3, 700, 1000),
                                    Model(4, 800, 1000), Model(5, 1000, 1000), Model(6, 1100, 1000),
                                    Model(7, 1200, 1000)};
    // Receives the number of models taken into the list before the reading stopped, including
    // those pushed out again. It can therefore exceed the size of the returned list, as the 6
    // against 5 rows in the second case shows.
    int written = 0;
    // velocities 4.6, 3.83, 3.29, 2.88, 2.3, 2.09, 1.92: the first two are over the limit
    QList<SizeSelectionModel> list = CSizeSelection::SelectModels(exact, 8280, 2.5, &written);
    EXPECT_EQ(Keys(list), (QList<int>{3, 4, 5, 6, 7})) << "2.3 m/s does not stop, 2.09 does";
    EXPECT_EQ(written, 5);
    // Listed velocities are rounded to two decimals: 2.3 m3/s through 0.7 m2 is 3.2857 and is
    // stored as 3.29.
    EXPECT_DOUBLE_EQ(list.first().faceVelocity, 3.29);
    EXPECT_DOUBLE_EQ(list.last().faceVelocity, 1.92);

    // six models under the limit, the sixth the first clearly below: the list keeps the last five
    list = CSizeSelection::SelectModels(CatalogueOfVelocities({3.5, 3.4, 3.3, 3.2, 3.1, 2.0, 1.5}),
                                        3600, 2.5, &written);
    // Key 1 at 3.5 m/s is under the limit and is taken first, but drops out when key 6 arrives as
    // the sixth. Key 7 is not reached, since 2.0 m/s lies below 2.5 - 0.2 and ends the reading.
    EXPECT_EQ(Keys(list), (QList<int>{2, 3, 4, 5, 6}));
    EXPECT_EQ(written, 6);

    // the first model under the limit is already clearly below: five are listed all the same
    list = CSizeSelection::SelectModels(CatalogueOfVelocities({4.0, 1.5, 1.4, 1.3, 1.2, 1.1, 1.0}),
                                        3600, 2.5, &written);
    // Key 2 at 1.5 m/s would already satisfy the stop rule, but the rule waits until five models
    // are taken. Keys 2 to 6 fill the list and key 7 is left out.
    EXPECT_EQ(Keys(list), (QList<int>{2, 3, 4, 5, 6}));
    EXPECT_EQ(written, 5);
}

// Two separate bounds are at work. The 3.6 m/s limit decides which models may be listed, while the
// maximum passed in, 2.5 here, only decides where reading ends. That is why 3.0 and 2.8 m/s are
// both listed although they exceed 2.5.
TEST(CSizeSelection, ModelListHasOnlyTheModelsUnderTheLimit)
{
    // fewer than five under 3.6 m/s: as many rows, in catalogue order
    const QList<SizeSelectionModel> few = CatalogueOfVelocities({5.0, 4.0, 3.0, 2.8});
    EXPECT_EQ(Keys(CSizeSelection::SelectModels(few, 3600, 2.5)), (QList<int>{3, 4}));
    // none under the limit
    EXPECT_TRUE(CSizeSelection::SelectModels(CatalogueOfVelocities({5.0, 3.6}), 3600, 2.5).isEmpty());
    // a model without an inner face is never listed
    EXPECT_EQ(Keys(CSizeSelection::SelectModels({Model(1, 0, 800), Model(2, 1000, 1000)}, 3600, 2.5)),
              (QList<int>{2}));
    EXPECT_TRUE(CSizeSelection::SelectModels({}, 3600, 2.5).isEmpty());
}

// --- On the sample catalogue -------------------------------------------------------------------

namespace {

// Runs each test on a sample catalogue, once per database engine. The tests reach it through the
// application's shared session, so the session has to be closed again after each one or the next
// would start with it open.
class SizeSelectionCatalogue : public testing::TestWithParam<DbEngine>
{
protected:
    void SetUp() override
    {
        // The order matters: the sample databases must exist before a source can be opened from
        // their settings, and the session needs that source. A failed assertion here ends the
        // set-up, and googletest then skips the test body but still calls TearDown.
        ZEF_REQUIRE_DATABASES(databases);
        ASSERT_TRUE(databases.prepareSampleDatabases());
        ASSERT_TRUE(OpenDatabase(QStringLiteral("macchine"), source, databases.settings()));
        ASSERT_TRUE(appSessions().m_dbMacchine.Open(source));
    }
    void TearDown() override { CloseDatabases(); }

    CDBCmdBase& Catalogue() { return appSessions().m_dbMacchine; }

    // The parameter is already set when googletest constructs the fixture, so it can be used in
    // this initialiser. Both members live until after TearDown, so the session is closed while
    // they still exist.
    TestDatabases databases{GetParam()};
    CDataSource source;
};

// The flow is in m3/h and the maximum in m/s. Keys and velocities run in parallel: entry i of one
// belongs to entry i of the other.
struct ListCase
{
    int flow;
    double maxVelocity;
    QList<int> keys;
    QList<double> velocities;
};

} // namespace

// At 12000 m3/h and a maximum of 2.0 the reading starts with model 9 at 3.37 m/s. Model 13 is the
// fifth, but its 1.86 is not below 2.0 - 0.2, so model 14 at 1.62 is read too and ends the list.
// Six were taken, the last five stay, and model 9 drops out.
TEST_P(SizeSelectionCatalogue, ModelListsOfSeveralFlows)
{
    const QList<ListCase> cases{
        {5000, 2.5, {3, 4, 5, 6, 7}, {3.42, 2.95, 2.57, 2.18, 1.89}},
        {12000, 2.5, {9, 10, 11, 12, 13}, {3.37, 2.95, 2.51, 2.17, 1.86}},
        // a lower maximum reads one model further
        {12000, 2.0, {10, 11, 12, 13, 14}, {2.95, 2.51, 2.17, 1.86, 1.62}},
        {30000, 3.0, {15, 16, 17, 18, 19}, {3.5, 3.0, 2.58, 2.23, 1.92}},
        // the table ends first
        {50000, 2.5, {19, 20}, {3.2, 2.77}},
        {1000, 2.5, {1, 2, 3, 4, 5}, {0.91, 0.8, 0.68, 0.59, 0.51}},
        {80000, 2.5, {}, {}},
    };
    for (const ListCase& c : cases) {
        // A new offer and selection for each case, so that no maximum, flow or tick is carried
        // over from the case before.
        COffer offer;
        offer.EditUnit().m_dMaxFaceVelocity = c.maxVelocity;
        CSizeSelection selection(offer);
        selection.m_nSupplyFlow = c.flow;
        ASSERT_TRUE(selection.FillModelList(Catalogue()));
        EXPECT_EQ(Keys(selection.Models()), c.keys) << c.flow << " m3/h at " << c.maxVelocity;
        // The key comparison above does not end the test when it fails, so the loop runs only to
        // the shorter of the two lists and cannot index past either.
        for (int i = 0; i < std::min(selection.Models().size(), c.velocities.size()); ++i)
            EXPECT_DOUBLE_EQ(selection.Models()[i].faceVelocity, c.velocities[i]) << c.flow;
        // This holds for the empty list at 80000 m3/h as well: the flow is stored whether or not a
        // model fits it.
        EXPECT_EQ(offer.Unit().m_nAirFlow, c.flow) << "the fill stores the supply flow";
    }
}

TEST_P(SizeSelectionCatalogue, ListedModelCarriesItsCatalogueRow)
{
    COffer offer;
    CSizeSelection selection(offer);
    selection.m_nSupplyFlow = 5000;
    ASSERT_TRUE(selection.FillModelList(Catalogue()));
    // Ends the test on an empty list, because first() must not be called on one.
    ASSERT_FALSE(selection.Models().isEmpty());
    const SizeSelectionModel& model = selection.Models().first();
    EXPECT_EQ(model.key, 3);
    EXPECT_EQ(model.number, 3);
    EXPECT_EQ(model.code, u"SAMPLE 03");
    EXPECT_EQ(model.height, 720.0);
    EXPECT_EQ(model.width, 880.0);
    EXPECT_EQ(model.innerHeight, 520);
    EXPECT_EQ(model.innerWidth, 780);
}

// Rows count from 1 and row 0 means that nothing is checked. The tick belongs to the model and not
// to the row number, so after each refill the selection looks for the same model in the new list.
TEST_P(SizeSelectionCatalogue, CheckedRowFollowsTheRefill)
{
    COffer offer;
    CSizeSelection selection(offer);
    selection.m_nSupplyFlow = 5000;
    selection.Select(Catalogue());
    // At 5000 m3/h the list holds models 3 to 7, which makes row 5 model 7. The result tells
    // whether the checked model needs the thicker panels, not whether the tick was set.
    EXPECT_FALSE(selection.CheckRow(5)) << "model 7 keeps the panels";
    EXPECT_EQ(selection.CheckedModel()->key, 7);
    EXPECT_EQ(selection.m_nModelInnerHeight, 700);
    EXPECT_EQ(selection.m_nModelInnerWidth, 1050);

    // the same flow at a lower face velocity lists from model 4 on: the tick follows model 7
    offer.EditUnit().m_dMaxFaceVelocity = 2.0;
    // Model 7 at 1.89 m/s no longer ends the reading, since the bound is now 2.0 - 0.2 = 1.8.
    // Model 8 joins as the sixth and pushes model 3 out, which moves model 7 from row 5 to row 4.
    selection.Select(Catalogue());
    EXPECT_EQ(Keys(selection.Models()), (QList<int>{4, 5, 6, 7, 8}));
    EXPECT_EQ(selection.CheckedRow(), 4);
    ASSERT_NE(selection.CheckedModel(), nullptr);
    EXPECT_EQ(selection.CheckedModel()->key, 7);
    EXPECT_EQ(selection.m_nModelInnerHeight, 700);

    // a list without model 7: nothing is checked, and the face of model 7 stays
    offer.EditUnit().m_dMaxFaceVelocity = 2.5;
    selection.m_nSupplyFlow = 50000;
    selection.Select(Catalogue());
    // At 50000 m3/h only models 19 and 20 are listed. The checked model is then null, so callers
    // must test the pointer, while the inner face sizes keep their last values and do not tell
    // whether a row is checked.
    EXPECT_EQ(selection.CheckedRow(), 0);
    EXPECT_EQ(selection.CheckedModel(), nullptr);
    EXPECT_EQ(selection.m_nModelInnerHeight, 700);
    EXPECT_EQ(selection.m_nModelInnerWidth, 1050);

    selection.m_nSupplyFlow = 80000;
    selection.Select(Catalogue());
    EXPECT_TRUE(selection.Models().isEmpty());
    EXPECT_EQ(selection.CheckedRow(), 0);
    EXPECT_EQ(selection.CheckedModel(), nullptr);

    selection.m_nSupplyFlow = 30000;
    selection.Select(Catalogue());
    EXPECT_TRUE(selection.CheckRow(1)) << "model 15 needs the thicker panels";
    // The list has five rows, 15 to 19. A row outside it returns false, the same result as for a
    // model that keeps its panels, and leaves the earlier tick on row 1 in place.
    EXPECT_FALSE(selection.CheckRow(6)) << "no such row";
    EXPECT_EQ(selection.CheckedRow(), 1);

    // no flow: the list is emptied and nothing is read
    selection.m_nSupplyFlow = 0;
    selection.Select(Catalogue());
    EXPECT_TRUE(selection.Models().isEmpty());
    EXPECT_EQ(selection.CheckedRow(), 0);
    // The stored flow is still that of the last fill: a selection with a zero flow clears its own
    // list but does not write the zero to the offer.
    EXPECT_EQ(offer.Unit().m_nAirFlow, 30000);
}

// Open has to come first, as it takes the flow from the unit, and ShowUnitModel then lists the
// models for that flow and ticks the unit's own. For 5000 m3/h these are models 3 to 7, so model 5
// is row 3.
TEST_P(SizeSelectionCatalogue, OpeningShowsTheUnitsModelChecked)
{
    COffer offer;
    offer.EditUnit().m_nAirFlow = 5000;
    offer.EditUnit().m_nIdModel = 5;
    CSizeSelection selection(offer);
    selection.Open();
    selection.ShowUnitModel(Catalogue());
    EXPECT_EQ(selection.Models().size(), 5);
    EXPECT_EQ(selection.CheckedRow(), 3);

    offer.EditUnit().m_nIdModel = 1; // not among the listed models
    CSizeSelection unlisted(offer);
    unlisted.Open();
    unlisted.ShowUnitModel(Catalogue());
    EXPECT_EQ(unlisted.Models().size(), 5);
    EXPECT_EQ(unlisted.CheckedRow(), 0);

    // With -1 the unit has no model, and no list is filled even though the flow is still 5000.
    // This differs from a model that is merely not listed, where the five rows appear without a
    // tick.
    offer.EditUnit().m_nIdModel = -1;
    CSizeSelection none(offer);
    none.Open();
    none.ShowUnitModel(Catalogue());
    EXPECT_TRUE(none.Models().isEmpty());
}

TEST_P(SizeSelectionCatalogue, ApplyPassWritesTheOptionsAndTheModel)
{
    COffer offer;
    // A price has to be there beforehand, otherwise the check that it is reset would pass without
    // the reset.
    offer.EditFigures().m_curUnitPrice = Currency(1500, 0);
    CSizeSelection selection(offer);
    selection.m_nSupplyFlow = 12000;
    selection.Select(Catalogue());
    selection.CheckRow(2); // model 10, 870 x 1300 mm
    selection.m_nReturnFlow = 10000;

    SizeSelectionOptions options;
    options.profileSeries = 1;
    options.panelThicknessCode = 1;
    options.insulation = 2;
    options.innerMaterial = 3;
    options.outerMaterial = 7;
    options.construction = 6;
    options.techCompartment = 2;
    options.screws = 3;
    options.execution = 1;
    options.baseType = 2;
    options.inspectionSide = 0;
    options.connectionSide = 0;
    options.drainPanMaterial = 2;
    options.damperMaterial = 5;
    options.monoblock = 1;
    // The result is 0 because the offer holds no part that forbids a model. The plate exchanger
    // test below covers the other outcome.
    EXPECT_EQ(selection.ApplyToOffer(options), 0);

    EXPECT_EQ(offer.Unit().m_nProfileSeries, 1);
    EXPECT_EQ(offer.Unit().m_nPanelThicknessCode, 1);
    EXPECT_EQ(offer.Unit().m_nInsulation, 2);
    EXPECT_EQ(offer.Unit().m_nInnerMaterial, 3);
    EXPECT_EQ(offer.Unit().m_nOuterMaterial, 7);
    EXPECT_EQ(offer.Unit().m_nConstruction, 6);
    EXPECT_EQ(offer.Unit().m_nTechCompartment, 2);
    EXPECT_EQ(offer.Unit().m_nScrews, 3);
    EXPECT_EQ(offer.Unit().m_nExecution, 1);
    EXPECT_EQ(offer.Unit().m_nBaseType, 2);
    EXPECT_EQ(offer.Unit().m_nInspectionSide, 0);
    EXPECT_EQ(offer.Unit().m_nConnectionSide, 0);
    EXPECT_EQ(offer.Unit().m_nDrainPanMaterial, 2);
    EXPECT_EQ(offer.Unit().m_nDamperMaterial, 5);
    EXPECT_EQ(offer.Unit().m_nMonoblock, 1);
    EXPECT_FALSE(offer.HasPrice()) << "the price total is reset";

    EXPECT_EQ(selection.m_nSelectedModel, 10);
    EXPECT_EQ(offer.Unit().m_nIdModel, 10);
    EXPECT_EQ(offer.Unit().m_strModelCode, u"SAMPLE 10");
    // The rounded value from the list: 12000 m3/h is 3.333 m3/s, and through 0.87 x 1.3 = 1.131 m2
    // that makes 2.947 m/s.
    EXPECT_DOUBLE_EQ(offer.Unit().m_dFaceVelocity, 2.95);
    EXPECT_EQ(offer.Unit().m_dHeight, 1070.0);
    EXPECT_EQ(offer.Unit().m_dWidth, 1400.0);
    EXPECT_EQ(offer.Unit().m_nModelNumber, 10);
    EXPECT_EQ(offer.Unit().m_nInnerHeight, 870);
    EXPECT_EQ(offer.Unit().m_nInnerWidth, 1300);
    EXPECT_EQ(offer.Limits().m_nFanMax, 690) << "the model's catalogue limits are read";
    // the return part through the same face: 10000 / (0.87 x 1.3) / 3600
    EXPECT_DOUBLE_EQ(offer.Figures().m_dReturnFaceVelocity, 2.46);
    EXPECT_EQ(offer.Unit().m_nReturnAirFlow, 10000);
    EXPECT_EQ(offer.Unit().m_nAirFlow, 12000);

    // no checked row: no model
    CSizeSelection unchecked(offer);
    unchecked.ApplyToOffer(options);
    EXPECT_EQ(unchecked.m_nSelectedModel, -1);
    EXPECT_EQ(offer.Unit().m_nIdModel, -1);
}

namespace {

// A model list of the start sheet: the flow, m3/h, the maximum face velocity, m/s, and the keys
// and face velocities listed, worked out by hand from the catalogue's inner faces (H1 x B1).
struct StartListCase
{
    // Printed when a case fails, to tell which one it was.
    const char* what;
    int flow;
    double maxVelocity;
    QList<int> keys;
    QList<double> velocities;
};

} // namespace

TEST_P(SizeSelectionCatalogue, StartSheetListsOfSeveralFlows)
{
    // The catalogue is read once and the cases then work on the rows in memory. The result is
    // optional, so it must be checked before it is dereferenced.
    const std::optional<QList<SizeSelectionModel>> catalogue = StartModelList::ReadCatalogue(Catalogue());
    ASSERT_TRUE(catalogue);
    ASSERT_EQ(catalogue->size(), 20);
    // Here the stop rule applies from the fourth listed model on, not from the fifth as in the
    // selection's own list. At 20000 m3/h model 15 at 2.33 is still above 2.3, and model 16 at
    // 2.00 ends the list as the fourth. With a maximum of 1.5 the reading runs from model 8 to 15
    // and the last five remain.
    const QList<StartListCase> cases{
        {"no flow", 0, 2.5, {}, {}},
        {"a negative flow", -5000, 2.5, {}, {}},
        {"every model at 3.6 m/s or more", 80000, 2.5, {}, {}},
        // 60000 m3/h: only the largest face (1.83 x 2.74 m) stays under 3.6 m/s
        {"fewer than five", 60000, 2.5, {20}, {3.32}},
        // 2.10 m/s is the first under 2.5 - 0.2 once four are listed
        {"the stop rule after four", 10000, 2.5, {8, 9, 10, 11}, {3.31, 2.81, 2.46, 2.10}},
        {"the last five", 10000, 1.5, {11, 12, 13, 14, 15}, {2.10, 1.81, 1.55, 1.35, 1.17}},
        {"models from 13 on", 20000, 2.5, {13, 14, 15, 16}, {3.11, 2.70, 2.33, 2.00}},
        {"the end of the table", 5000, 0.3, {16, 17, 18, 19, 20}, {0.50, 0.43, 0.37, 0.32, 0.28}},
    };
    for (const StartListCase& c : cases) {
        const QList<SizeSelectionModel> list = StartModelList::SelectModels(*catalogue, c.flow, c.maxVelocity);
        QList<int> keys;
        for (const SizeSelectionModel& model : list)
            keys.append(model.key);
        EXPECT_EQ(keys, c.keys) << c.what;
        // The expected values have two decimals, so a tolerance of half the last digit accepts a
        // velocity that was not rounded.
        for (int i = 0; i < std::min(list.size(), c.velocities.size()); ++i)
            EXPECT_NEAR(list[i].faceVelocity, c.velocities[i], 0.005) << c.what;
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, SizeSelectionCatalogue,
                         testing::Values(DbEngine::SQLite, DbEngine::PostgreSQL),
                         [](const testing::TestParamInfo<DbEngine>& info) {
                             // The engine name becomes part of the test name. Googletest accepts
                             // only letters, digits and underscores there, and the names must
                             // differ from each other.
                             return TestDatabases::engineName(info.param).toStdString();
                         });

// --- Without the catalogue ------------------------------------------------------------------------

TEST(CSizeSelection, PlateExchangersForbidTheModelOfThePreviousPass)
{
    struct Case
    {
        int previousModel;
        int expected;
    };
    // Models 16 and 22 are refused, while 15 and 21 next to them are allowed, as is -1 for no
    // model. These numbers are model keys, whereas the 22 and 21 given to Add are kinds of part.
    for (const Case c : {Case{22, 2}, Case{16, 2}, Case{21, 0}, Case{-1, 0}, Case{15, 0}}) {
        COffer offer;
        Add(offer, 22);
        Add(offer, 21);
        Add(offer, 22);
        CSizeSelection selection(offer);
        // Stands in for an earlier pass. ApplyToOffer has to judge this value before replacing it,
        // since no row is checked here and the pass itself ends with no model.
        selection.m_nSelectedModel = c.previousModel;
        EXPECT_EQ(selection.ApplyToOffer(SizeSelectionOptions{}), c.expected) << c.previousModel;
        // A refusal is only reported through the return value. The default options are still
        // written, which turns the offer's profile series into -1.
        EXPECT_EQ(offer.Unit().m_nProfileSeries, -1) << "the pass goes on";
    }
}

TEST(CSizeSelection, OpeningTakesTheFlowsOfTheParts)
{
    COffer offer;
    offer.EditUnit().m_nAirFlow = 5000;
    // Stored but not used in the first case: with a single part the return flow follows the
    // supply, so 5000 is expected and not 4000.
    offer.EditUnit().m_nReturnAirFlow = 4000;
    offer.EditUnit().m_nInnerWidth = 1050;
    offer.EditUnit().m_nInnerHeight = 700;
    CSizeSelection single(offer);
    single.Open();
    EXPECT_EQ(offer.Unit().m_dSizingAirFlow, 5000.0);
    EXPECT_EQ(single.m_nSupplyFlow, 5000);
    EXPECT_EQ(single.m_nReturnFlow, 5000) << "one part: the return flow is the supply flow";
    EXPECT_DOUBLE_EQ(single.m_dSupplyFlow, 1.39);
    EXPECT_DOUBLE_EQ(single.m_dReturnFlow, 1.39);
    EXPECT_EQ(single.m_nModelInnerWidth, 1050);
    EXPECT_EQ(single.m_nModelInnerHeight, 700);

    // two parts, their values exchanged
    Add(offer, 8);
    Add(offer, 21);
    offer.EditUnit().m_nSplitIndex = 1;
    offer.EditUnit().m_bSwapParts = 1;
    CSizeSelection split(offer);
    split.Open();
    // The exchange does not touch the two flow fields, which stay at 5000 and 4000. It shows in
    // the sizing flow, which now takes the return value of 4000.
    EXPECT_EQ(split.m_nSupplyFlow, 5000);
    EXPECT_EQ(split.m_nReturnFlow, 4000);
    EXPECT_EQ(offer.Unit().m_dSizingAirFlow, 4000.0);

    // a split without a return flow takes the supply flow
    offer.EditUnit().m_bSwapParts = 0;
    offer.EditUnit().m_nReturnAirFlow = 0;
    CSizeSelection noReturn(offer);
    noReturn.Open();
    EXPECT_EQ(noReturn.m_nReturnFlow, 5000);
}

TEST(CSizeSelection, FlowEditsConvertAndCouple)
{
    COffer offer;
    // The outdoor flow is what remains of the supply after this recirculated part: 5000 - 1000 =
    // 4000 here, and 7380 - 1000 = 6380 after the later edit.
    offer.EditTreatment().m_dSummerRecircFlow = 1000.0;
    CSizeSelection selection(offer);
    selection.m_nSupplyFlow = 5000;
    selection.SupplyFlowChanged(false);
    EXPECT_DOUBLE_EQ(selection.m_dSupplyFlow, 1.39);
    EXPECT_EQ(selection.m_nReturnFlow, 5000);
    EXPECT_DOUBLE_EQ(selection.m_dReturnFlow, 1.39);
    EXPECT_EQ(offer.Treatment().m_dSummerOutdoorFlow, 4000.0);

    selection.m_dSupplyFlow = 2.0;
    EXPECT_FALSE(selection.SupplyFlowM3sChanged(QStringLiteral("2.")));
    EXPECT_EQ(selection.m_nSupplyFlow, 5000) << "a decimal being typed converts nothing";
    // 2.05 x 3600 is 7380 m3/h. An accepted edit also carries the new flow to the return side and
    // the outdoor flow, while the rejected "2." above left the m3/h value alone.
    selection.m_dSupplyFlow = 2.05;
    EXPECT_TRUE(selection.SupplyFlowM3sChanged(QStringLiteral("2.05")));
    EXPECT_EQ(selection.m_nSupplyFlow, 7380);
    EXPECT_DOUBLE_EQ(selection.m_dSupplyFlow, 2.05);
    EXPECT_EQ(selection.m_nReturnFlow, 7380);
    EXPECT_DOUBLE_EQ(selection.m_dReturnFlow, 2.05);
    EXPECT_EQ(offer.Treatment().m_dSummerOutdoorFlow, 6380.0);

    EXPECT_TRUE(selection.SupplyFlowM3sChanged(QString()));
    EXPECT_EQ(selection.m_nSupplyFlow, 0);
    EXPECT_EQ(selection.m_nReturnFlow, 0);

    // one part: the return values follow the supply
    selection.m_nSupplyFlow = 3600;
    selection.SupplyFlowLeft();
    selection.m_nReturnFlow = 1800;
    selection.m_dReturnFlow = 0.7;
    // With one part the typed 0.7 is refused and replaced by the supply's 3600 / 3600 = 1.0.
    EXPECT_FALSE(selection.ReturnFlowM3sChanged(QStringLiteral("0.7")));
    EXPECT_EQ(selection.m_dReturnFlow, 1.0);
    selection.ReturnFlowChanged();
    EXPECT_EQ(selection.m_dReturnFlow, 1.0);

    // two parts: the return flow is its own
    offer.EditUnit().m_bStacked = true;
    // The 1800 m3/h set earlier is still there, because the single part case only put back the
    // m3/s value. Now that the return flow counts by itself, 1800 / 3600 gives 0.5.
    selection.ReturnFlowChanged();
    EXPECT_DOUBLE_EQ(selection.m_dReturnFlow, 0.5);
    selection.m_dReturnFlow = 0.75;
    EXPECT_TRUE(selection.ReturnFlowM3sChanged(QStringLiteral("0.75")));
    EXPECT_EQ(selection.m_nReturnFlow, 2700);
    EXPECT_FALSE(selection.ReturnFlowM3sChanged(QStringLiteral("0.")));
}

TEST(CSizeSelection, PanelThicknessSetsTheProfileSeries)
{
    struct Case
    {
        int panel;
        int seriesBefore;
        int seriesAfter;
    };
    // Thickness codes 1 and 2 each set the series of the same number, starting from the other one
    // so that a change is visible. Code -1 leaves the series as it was but is itself still stored.
    for (const Case c : {Case{1, 2, 1}, Case{2, 1, 2}, Case{-1, 1, 1}}) {
        COffer offer;
        CSizeSelection selection(offer);
        int series = c.seriesBefore;
        // The series is passed by reference and updated in place, and the same value also goes
        // into the unit, so the caller and the offer stay in step.
        selection.ApplyPanelThickness(c.panel, series);
        EXPECT_EQ(series, c.seriesAfter) << c.panel;
        EXPECT_EQ(offer.Unit().m_nProfileSeries, c.seriesAfter) << c.panel;
        EXPECT_EQ(offer.Unit().m_nPanelThicknessCode, c.panel);
    }
}

TEST(CSizeSelection, DesignAirFlowsOfTheTreatmentPage)
{
    COffer offer;
    offer.EditUnit().m_nAirFlow = 6000;
    offer.EditUnit().m_nReturnAirFlow = 5000;
    offer.EditTreatment().m_dSummerOutdoorFlow = 2000.0;
    offer.ShareTreatmentFlows();
    // without a mixing part nothing is mixed: the coils take the unit's flow of outdoor air
    EXPECT_EQ(offer.Treatment().m_dWinterOutdoorFlow, 6000.0);
    EXPECT_EQ(offer.Treatment().m_dSummerOutdoorFlow, 6000.0);
    EXPECT_EQ(offer.Treatment().m_dSummerRecircFlow, 0.0) << "the outdoor air makes up the unit's flow";
    EXPECT_EQ(offer.Treatment().m_dWinterRecircFlow, 0.0);

    Add(offer, 8);
    // Has to be set again, since the call without a mixing part replaced it with the unit's 6000.
    // With the part added, 2000 of outdoor air leaves 6000 - 2000 = 4000 to recirculate, and
    // winter takes the summer values.
    offer.EditTreatment().m_dSummerOutdoorFlow = 2000.0;
    offer.ShareTreatmentFlows();
    EXPECT_EQ(offer.Treatment().m_dWinterOutdoorFlow, 2000.0);
    EXPECT_EQ(offer.Treatment().m_dSummerRecircFlow, 4000.0);
    EXPECT_EQ(offer.Treatment().m_dWinterRecircFlow, 4000.0);

    // an outdoor flow stored above the unit's (rounded from m3/s) recirculates nothing, not -8 m3/h
    offer.EditTreatment().m_dSummerOutdoorFlow = 6008.0;
    offer.ShareTreatmentFlows();
    EXPECT_EQ(offer.Treatment().m_dWinterOutdoorFlow, 6000.0);
    EXPECT_EQ(offer.Treatment().m_dSummerOutdoorFlow, 6000.0);
    EXPECT_EQ(offer.Treatment().m_dSummerRecircFlow, 0.0);
    EXPECT_EQ(offer.Treatment().m_dWinterRecircFlow, 0.0);

    // Either flow can be edited, and the other becomes the rest of the unit's 6000: 2500 outdoor
    // leaves 3500 recirculated, and 1000 recirculated below leaves 5000 outdoor. Both edits carry
    // over to winter.
    offer.EditTreatment().m_dSummerOutdoorFlow = 2500.0;
    CSizeSelection::SummerOutdoorFlowChanged(offer);
    EXPECT_EQ(offer.Treatment().m_dSummerRecircFlow, 3500.0);
    EXPECT_EQ(offer.Treatment().m_dWinterRecircFlow, 3500.0);
    EXPECT_EQ(offer.Treatment().m_dWinterOutdoorFlow, 2500.0);

    offer.EditTreatment().m_dSummerRecircFlow = 1000.0;
    CSizeSelection::SummerRecircFlowChanged(offer);
    EXPECT_EQ(offer.Treatment().m_dSummerOutdoorFlow, 5000.0);
    EXPECT_EQ(offer.Treatment().m_dWinterOutdoorFlow, 5000.0);
    EXPECT_EQ(offer.Treatment().m_dWinterRecircFlow, 1000.0);

    // a unit with a split: the page's flow edits change nothing
    offer.EditUnit().m_nSplitIndex = 0;
    offer.EditTreatment().m_dSummerRecircFlow = 700.0;
    CSizeSelection::SummerRecircFlowChanged(offer);
    CSizeSelection::SummerOutdoorFlowChanged(offer);
    EXPECT_EQ(offer.Treatment().m_dSummerOutdoorFlow, 5000.0);
    EXPECT_EQ(offer.Treatment().m_dSummerRecircFlow, 700.0);
}

TEST(SizeSelectionSnapshot, RestoresEverythingTheSheetWrites)
{
    COffer offer;
    offer.EditUnit().m_nAirFlow = 5000;
    offer.EditFigures().m_curUnitPrice = Currency(2000, 0);
    // Must be taken before the selection is opened, because Open already writes the sizing flow to
    // the offer.
    const SizeSelectionSnapshot snapshot(offer);
    EXPECT_TRUE(snapshot.Matches(offer));

    CSizeSelection selection(offer);
    selection.Open();
    selection.m_nReturnFlow = 4000;
    selection.ApplyToOffer(SizeSelectionOptions{});
    offer.EditUnit().m_dMaxFaceVelocity = 3.0;
    offer.EditTreatment().m_dSummerOutdoorTemp = 35.0;
    offer.EditTreatment().m_dWinterRecircRH = 20.0;
    offer.EditTreatment().m_bSizeRecovery = 0;
    offer.SetAirFlow(9000, 99);
    // Shows that the comparison notices the edits. Without it, a Matches that returned true for
    // any offer would pass the check after the restore.
    EXPECT_FALSE(snapshot.Matches(offer));

    snapshot.Restore(offer);
    EXPECT_TRUE(snapshot.Matches(offer));
    // These values were changed by different steps: the flow by SetAirFlow, the return flow and
    // the profile series by the apply pass, the sizing flow by Open. Zeros are restored like any
    // other value.
    EXPECT_EQ(offer.Unit().m_nAirFlow, 5000);
    EXPECT_EQ(offer.Unit().m_nReturnAirFlow, 0);
    EXPECT_EQ(offer.Unit().m_dSizingAirFlow, 0.0);
    EXPECT_EQ(offer.Unit().m_nProfileSeries, 2);
    EXPECT_DOUBLE_EQ(offer.Unit().m_dMaxFaceVelocity, 2.5);
    EXPECT_EQ(offer.Treatment().m_dSummerOutdoorTemp, 32.0);
    EXPECT_EQ(offer.Treatment().m_bSizeRecovery, 1);
    EXPECT_EQ(offer.Figures().m_curUnitPrice, Currency(2000, 0));
}
