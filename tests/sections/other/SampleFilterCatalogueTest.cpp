#include "app/CZEFApp.h"
#include "offer/COffer.h"
#include "platform/db/CRowset.h"
#include "platform/db/ResultCodes.h"
#include "platform/messages/MessageBox.h"
#include "sections/other/CFiltri.h"

#include "support/FormChoices.h"
#include "support/TestDatabases.h"
#include "support/TestWorkingFolder.h"
#include "support/SamplePrice.h"

#include <gtest/gtest.h>

// The filter sections on the program started with the sample databases: the model's filter
// section row, the filter catalogue and its prices. Expected values are read from the sample rows
// by the test itself, by column name.

namespace {

class SampleFilterCatalogue : public testing::Test
{
protected:
    void SetUp() override
    {
        ZEF_REQUIRE_DATABASES(folder);
        ASSERT_TRUE(theApp.InitInstance()) << qPrintable(capture.texts().join(u'\n'));
    }
    void TearDown() override { theApp.ExitInstance(); }

    CFiltri& AddFilter(int type)
    {
        auto* filter = dynamic_cast<CFiltri*>(offer.CreateSection(type, -1));
        EXPECT_NE(filter, nullptr) << type;
        return *filter;
    }


    platform::MessageCapture capture;
    TestWorkingFolder folder;
    COffer offer;
};

TEST_F(SampleFilterCatalogue, EachModelsPresetCellsAndSizeTemplatesAreRead)
{
    CRowset models;
    ASSERT_TRUE(theApp.m_dbMacchine.query(QStringLiteral("SELECT IDMACCHINA FROM MACCHINE ORDER BY IDMACCHINA"), {},
                                          models));
    int read = 0;
    for (bool more = models.moveFirst(); more; more = models.moveNext()) {
        const int model = models.toLong(1);
        CRowset row;
        ASSERT_TRUE(theApp.m_dbMacchine.query(QStringLiteral("SELECT * FROM SEZIONI_FILTRANTI WHERE IDMacchina = ?"),
                                              {model}, row));
        ASSERT_TRUE(row.hasRow()) << "every sample model has its filter row: " << model;
        CFiltri& filter = AddFilter(11);
        filter.LoadMachineData(model);
        for (int i = 0; i < 6; ++i) {
            EXPECT_EQ(filter.m_modelCells.presetCellCounts[std::size_t(i)],
                      row.toShort(QStringLiteral("NCELLE%1").arg(i + 1)))
                << model << " preset " << i;
        }
        for (int i = 0; i < 16; ++i) {
            EXPECT_EQ(filter.m_modelCells.sizeTemplateIds[std::size_t(i)],
                      row.toShort(QStringLiteral("TEMPLATE%1").arg(i)))
                << model << " template " << i;
        }
        EXPECT_TRUE(filter.m_state.loaded);
        EXPECT_EQ(filter.m_catalogue.idModelLoaded, model);
        ++read;
    }
    EXPECT_EQ(read, 20);
    EXPECT_TRUE(capture.texts().isEmpty()) << qPrintable(capture.texts().join(u'\n'));
}

TEST_F(SampleFilterCatalogue, AModelWithoutFilterRowIsToldOnce)
{
    CFiltri& filter = AddFilter(10);
    filter.m_modelCells.sizeTemplateIds[0] = 42;
    filter.LoadMachineData(99);
    EXPECT_EQ(capture.texts(), QStringList{QStringLiteral("CFiltri: Info unavailable")});
    EXPECT_TRUE(filter.m_state.loaded) << "loaded for that model all the same";
    EXPECT_EQ(filter.m_modelCells.sizeTemplateIds[0], 42) << "the catalogue values stay";
    filter.LoadMachineData(99);
    EXPECT_EQ(capture.texts().size(), 1) << "not read again";

    // another model is read
    filter.LoadMachineData(5);
    EXPECT_EQ(capture.texts().size(), 1);
    EXPECT_NE(filter.m_modelCells.sizeTemplateIds[0], 42);
}

TEST_F(SampleFilterCatalogue, LoadingTheModelFixesTheKindsChoice)
{
    struct Case
    {
        int type;
        int kind;
        int value; // -1 none
    };
    const Case cases[] = {{11, 5, 12}, {12, 303, 846}, {9, 18, 47}, {10, 5, -1}, {13, 5, -1}};
    for (const Case& c : cases) {
        CFiltri& filter = AddFilter(c.type);
        filter.LoadMachineData(3);
        EXPECT_EQ(filter.GetAccessoryValue(c.kind), c.value) << c.type;
    }
}

// The size templates of every model are active rows of the catalogue whose size fits the kind:
// the main and second cells of the kind's type, in the model's face; the absolute filter's and
// the cell filter's row and corner cells of their own type, the other kinds' of the bag filter's.
TEST_F(SampleFilterCatalogue, SizeTemplatesPointAtCellsOfTheRightKindAndSize)
{
    struct Template
    {
        int index;
        int tipo;
    };
    const Template templates[] = {{0, 3}, {1, 3}, {2, 1}, {3, 1}, {4, 5}, {5, 5}, {6, 4}, {7, 4},
                                  {8, 7}, {9, 7}, {10, 1}, {11, 1}, {12, 3}, {13, 3}, {14, 5}, {15, 5}};
    constexpr int kFirstRowTemplate = 10;
    CRowset models;
    ASSERT_TRUE(theApp.m_dbMacchine.query(QStringLiteral("SELECT IDMACCHINA, H1, B1 FROM MACCHINE ORDER BY IDMACCHINA"),
                                          {}, models));
    for (bool more = models.moveFirst(); more; more = models.moveNext()) {
        const int model = models.toLong(1);
        CFiltri& filter = AddFilter(11);
        filter.LoadMachineData(model);
        for (const Template& t : templates) {
            const int id = filter.m_modelCells.sizeTemplateIds[std::size_t(t.index)];
            // a face too low for a main row and a row of turned cells has no row or corner cells
            if (id == 0 && t.index >= kFirstRowTemplate)
                continue;
            ASSERT_TRUE(theApp.FindFilter(QStringLiteral("IDFILTRO = %1").arg(id), 2)) << model << " " << id;
            const CFiltriADOAccessor& cell = theApp.m_accFilters;
            EXPECT_EQ(cell.TIPO, t.tipo) << model << " template " << t.index;
            EXPECT_LE(cell.DIMA, models.toLong(2)) << model << " template " << t.index;
            EXPECT_LE(cell.DIMB, models.toLong(3)) << model << " template " << t.index;
        }
    }
}

TEST_F(SampleFilterCatalogue, EveryFilterCellAndFrameHasAPrice)
{
    CRowset codes;
    ASSERT_TRUE(theApp.m_dbMacchine.query(QStringLiteral("SELECT CODPREZZO FROM INFOFILTRI UNION "
                                                         "SELECT CODPREZZOTELAIO FROM \"TELAI PER FILTRI\""),
                                          {}, codes));
    int articles = 0;
    for (bool more = codes.moveFirst(); more; more = codes.moveNext()) {
        ++articles;
        EXPECT_EQ(theApp.m_pRsPrices.Seek(codes.text(1)), hresult::S_OK) << qPrintable(codes.text(1));
    }
    EXPECT_GE(articles, 30);
}

TEST_F(SampleFilterCatalogue, TheListPriceAddsTheCellsOfTheFirstFourLines)
{
    CFiltri& bag = AddFilter(11);
    bag.SetAccessoryValue(261, 698); // two sets
    bag.m_arrangement.stages[0].priceCode = QStringLiteral("FIL003");
    bag.m_arrangement.stages[0].cellCount = 4;
    bag.m_arrangement.stages[1].priceCode = QStringLiteral("FIL004");
    bag.m_arrangement.stages[1].cellCount = 2;
    bag.m_arrangement.stages[2].priceCode = QStringLiteral("FIL012");  // no cells: no price
    const Currency expected = SamplePrice(QStringLiteral("FIL003")) * 8 + SamplePrice(QStringLiteral("FIL004")) * 4;
    EXPECT_EQ(bag.GetPriceTotal(), expected);
    EXPECT_EQ(bag.m_price.lines[0].description, QStringLiteral("F7 bag 592x592x635 (sample)"));

    // the section's price takes its own lines, so it is no longer priced by its accessories only
    bag.m_state.loaded = true;
    Currency total;
    bag.ComputePrice(total);
    EXPECT_TRUE(bag.HasOwnPriceLines());
    EXPECT_EQ(total, expected);

    // typed filter data price nothing through the lines
    bag.SetAccessoryValue(6, 752);
    EXPECT_EQ(bag.GetPriceTotal(), Currency());
}

// Every filter kind arranged on a sample model with the catalogue's default choices, saved by its
// form, is priced above 0: its cells once per set (one set by default, two with a spare, none without), the
// absolute filter, which has no cell lines, by its class's price of a square metre of filter face
// per set (H13 450 a square metre).
TEST_F(SampleFilterCatalogue, EveryKindIsPricedForItsSetsOfCells)
{
    struct Kind
    {
        const char* what;
        int type;
        int setOption, twoSets, noSet;
    };
    const Kind kinds[] = {
        {"carbon", 9, 305, 857, 855},
        {"cell", 10, 260, 689, 754},
        {"bag", 11, 261, 698, 756},
        {"cell plus bag", 12, 304, 850, 848},
        {"absolute", 13, 262, 707, 758},
    };
    constexpr int kModel = 8;
    CRowset model;
    ASSERT_TRUE(theApp.m_dbMacchine.query(
        QStringLiteral("SELECT HMacchina, BMacchina FROM MACCHINE WHERE IDMACCHINA = ?"), {kModel}, model));
    ASSERT_TRUE(model.hasRow());
    offer.EditUnit().m_nIdModel = kModel;
    offer.EditUnit().m_dHeight = model.toDouble(1);
    offer.EditUnit().m_dWidth = model.toDouble(2);
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.what);
        CFiltri& filter = AddFilter(kind.type);
        const QList<AccessoryKindRow> options = filter.LoadAccessoryCatalogue(theApp.m_pRsAccessories);
        filter.LoadMachineData(kModel);
        ASSERT_TRUE(filter.CanChangeTo(true));
        SaveChoicesAsTheForm(filter, options);
        filter.m_state.loaded = true;
        const auto price = [&filter] {
            Currency total;
            filter.ComputePrice(total);
            return total;
        };
        const auto priceWithSets = [&](int value) {
            filter.ApplyAccessoryValue(kind.setOption, value, true);
            return price();
        };
        Currency cells;
        for (const FilterStage& stage : filter.m_arrangement.stages) {
            if (stage.cellCount > 0)
                cells += SamplePrice(stage.priceCode) * stage.cellCount;
        }
        ASSERT_GT(filter.m_arrangement.stages[0].cellCount, 0);
        EXPECT_EQ(filter.GetAccessoryValue(kind.setOption), filter.m_accessories.choices.value(kind.setOption).defaultValue);

        const Currency oneSet = price();
        EXPECT_GT(oneSet, Currency()) << "a filter that a maker charges for";
        if (kind.type == 13) {
            // m² of the filter face × 450, cut to cents as the price is
            const double face = filter.m_arrangement.bankWidthM * filter.m_arrangement.bankHeightM;
            EXPECT_NEAR(oneSet.toDouble(), face * 450.0, 0.01);
            EXPECT_NEAR(priceWithSets(kind.twoSets).toDouble(), face * 900.0, 0.01);
            EXPECT_EQ(priceWithSets(kind.noSet), Currency());
        } else {
            const Currency others = oneSet - cells;   // what the kind's options add besides
            EXPECT_GE(others, Currency());
            EXPECT_EQ(priceWithSets(kind.twoSets), cells * 2 + others);
            EXPECT_EQ(priceWithSets(kind.noSet), others);
        }
    }
    EXPECT_TRUE(capture.texts().isEmpty()) << qPrintable(capture.texts().join(u'\n'));
}

TEST_F(SampleFilterCatalogue, ACriteriaWithTheSubrangeFilters)
{
    const QString sameSize = QStringLiteral("TIPO = 3 and EFFICIENZA = 2 and DIMA = 592 and DIMB = 592");
    ASSERT_TRUE(theApp.FindFilter(sameSize, 2));
    const int any = theApp.m_pRsFilters.GetRecordCount();
    ASSERT_TRUE(theApp.FindFilter(sameSize + QStringLiteral(" and SUBRANGE = 3 "), 2));
    EXPECT_LT(theApp.m_pRsFilters.GetRecordCount(), any);
    EXPECT_EQ(theApp.m_accFilters.SUBRANGE, 3);
    EXPECT_EQ(theApp.m_accFilters.DIMC, 525);
    EXPECT_FALSE(theApp.FindFilter(sameSize + QStringLiteral(" and SUBRANGE = 9 "), 2));
}

// Every kind that arranges its cells finds cells of its own class on every sample model: main,
// second and row cells of its own type (a corner cell is of its template's type), and the cell
// plus bag filter's prefilter bank a cell under each main and second cell.
TEST_F(SampleFilterCatalogue, EveryKindFindsCellsOfItsTypeAndClassOnEveryModel)
{
    struct Kind
    {
        const char* what;
        int type;
        int tipo, efficiency;
        bool secondBank;
    };
    const Kind kinds[] = {
        {"carbon", 9, 7, 2, false},
        {"cell", 10, 1, 5, false},
        {"bag", 11, 3, 2, false},
        {"cell plus bag", 12, 4, 2, false},
        {"absolute", 13, 5, 11, false},
        {"cell plus bag with its prefilter", 12, 4, 2, true},
    };
    constexpr int kPrefilterTipo = 1, kPrefilterClass = 7;
    CRowset models;
    ASSERT_TRUE(theApp.m_dbMacchine.query(
        QStringLiteral("SELECT IDMACCHINA, HMacchina, BMacchina FROM MACCHINE ORDER BY IDMACCHINA"), {}, models));
    for (bool more = models.moveFirst(); more; more = models.moveNext()) {
        const int model = models.toLong(1);
        offer.EditUnit().m_dHeight = models.toDouble(2);
        offer.EditUnit().m_dWidth = models.toDouble(3);
        for (const Kind& kind : kinds) {
            SCOPED_TRACE(testing::Message() << kind.what << " on model " << model);
            CFiltri& filter = AddFilter(kind.type);
            filter.LoadMachineData(model);
            filter.m_choices.secondBank = kind.secondBank;
            filter.m_kind.secondBankType = kPrefilterTipo;
            filter.m_choices.secondBankEfficiency = kPrefilterClass;
            ASSERT_TRUE(filter.CanChangeTo(true));
            EXPECT_GT(filter.m_arrangement.faceAreaM2, 0.0);
            // an extra row never takes the place of the only main row
            EXPECT_GT(filter.m_arrangement.stages[0].cellCount, 0);
            for (int i = 0; i < 4; ++i) {
                const FilterStage& stage = filter.m_arrangement.stages[std::size_t(i)];
                if (stage.cellCount == 0)
                    continue;
                ASSERT_TRUE(theApp.FindFilter(QStringLiteral("IDFILTRO = %1").arg(stage.modelId), 2)) << i;
                const bool prefilter = kind.secondBank && i >= 2;
                EXPECT_EQ(theApp.m_accFilters.EFFICIENZA, prefilter ? kPrefilterClass : kind.efficiency) << i;
                if (i < 3 || prefilter) {
                    EXPECT_EQ(theApp.m_accFilters.TIPO, prefilter ? kPrefilterTipo : kind.tipo) << i;
                }
            }
            if (kind.secondBank) {
                EXPECT_EQ(filter.m_arrangement.stages[2].cellCount, filter.m_arrangement.stages[0].cellCount);
                EXPECT_EQ(filter.m_arrangement.stages[3].cellCount, filter.m_arrangement.stages[1].cellCount);
            }
        }
        offer.ClearSections();
    }
}

// SAMPLE 06 (850 x 1080 mm) at 8000 m³/h; the mean drop is 1.5 times the clean one. Bag: one
// 592 x 592 mm cell, 0.350464 m², 6.3408 m/s, 40 x (6.3408 x 0.350464)^1.5 = 132.51 Pa clean,
// 198.76 Pa mean. G4 cells: a 592 x 592 and a 287 x 592 cell, 0.520368 m², 4.2705 m/s,
// 25 x (4.2705 x 0.35)^1.6 = 47.56 Pa clean, 71.34 Pa mean.
TEST_F(SampleFilterCatalogue, TheFiltersOfAnOrdinaryUnitDropWhatTheirFaceVelocityGives)
{
    struct Case
    {
        const char* what;
        int type;
        double faceAreaM2;
        double meanDropPa;
    };
    const Case cases[] = {
        {"bag", CFiltri::BagFilter, 0.350464, 198.76},
        {"cell", CFiltri::CellFilter, 0.520368, 71.34},
    };
    offer.EditUnit().m_dHeight = 850.0;
    offer.EditUnit().m_dWidth = 1080.0;
    offer.EditUnit().m_nAirFlow = 8000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CFiltri& filter = AddFilter(c.type);
        filter.LoadMachineData(6);
        ASSERT_TRUE(filter.CanChangeTo(true));
        EXPECT_NEAR(filter.m_arrangement.faceAreaM2, c.faceAreaM2, 1e-9);
        EXPECT_NEAR(filter.GetPressureDrop(), c.meanDropPa, 0.01);
        offer.ClearSections();
    }
}

} // namespace
