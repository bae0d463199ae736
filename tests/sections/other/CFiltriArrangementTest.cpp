#include "sections/other/CFiltri.h"

#include "app/CZEFApp.h"
#include "offer/COffer.h"

#include "support/SampleCatalogue.h"

#include <gtest/gtest.h>


#include <initializer_list>
#include <vector>

// The filter arrangement on catalogue rows that each test writes: the cache holds only them.
// Sizes are mm; a cell is "width x height" (DIMB x DIMA). Expected counts and areas are worked
// by hand in the comments.

namespace {

constexpr int kNoArrangement = 166640;

// the kinds' catalogue types and first efficiency codes
constexpr int kBagTipo = 3, kBagClass = 2;
constexpr int kCellBagTipo = 4;
constexpr int kRollTipo = 6, kRollClass = 6;
constexpr int kPrefilterTipo = 1, kPrefilterClass = 7;

// bag filter size templates: main, second, extra row, corner
constexpr int kBagMain = 0, kBagSecond = 1, kBagRow = 12, kBagCorner = 13;

struct Cell
{
    int id;
    int width;  // DIMB
    int height; // DIMA
    int tipo = kBagTipo;
    int efficiency = kBagClass;
    int depth = 635;
    int frame = 0;
    int flow = 3400;
    double weightKg = 1.0;
};

struct Frame
{
    int id;
    int width;
    int height;
    int depth;
    double weightKg = 1.0;
};

class FilterArrangement : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(catalogue.ready());
        ASSERT_TRUE(theApp.m_dbMacchine.ExecuteSQL(QStringLiteral("DELETE FROM INFOFILTRI")));
        ASSERT_TRUE(theApp.m_dbMacchine.ExecuteSQL(QStringLiteral("DELETE FROM \"TELAI PER FILTRI\"")));
        offer.EditUnit().m_dHeight = 1000;
        offer.EditUnit().m_dWidth = 1250;
    }
    void TearDown() override { theApp.m_pRsFilters.Close(); }

    void Catalogue(std::initializer_list<Cell> cells, std::initializer_list<Frame> frames = {})
    {
        for (const Frame& f : frames) {
            ASSERT_TRUE(theApp.m_dbMacchine.ExecuteSQL(
                QStringLiteral("INSERT INTO \"TELAI PER FILTRI\" (IDTELAIO, DIMBTEL, DIMATEL, DIMCTEL, DESCRTELAIO, "
                               "CODPREZZOTELAIO, PESOTELAIO, CODARTICOLOTELAIO, NUMEROTELAIO) VALUES (?, ?, ?, ?, '', ?, ?, '', 1)"),
                {f.id, f.width, f.height, f.depth, QStringLiteral("FRAME%1").arg(f.id), f.weightKg}));
        }
        for (const Cell& c : cells) {
            ASSERT_TRUE(theApp.m_dbMacchine.ExecuteSQL(
                QStringLiteral("INSERT INTO INFOFILTRI (IDFILTRO, TIPO, EFFICIENZA, DIMB, DIMA, DIMC, IDDIMTELAIO, PORTATA, "
                               "PESO, CODPREZZO, ATTIVO, CODARTICOLO, DESCRIZIONE, CLASSE, COEFFPERDITA, ESPPERDITA, SUBRANGE) "
                               "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, TRUE, ?, ?, 0, 40, 1.5, 0)"),
                {c.id, c.tipo, c.efficiency, c.width, c.height, c.depth, c.frame, c.flow, c.weightKg,
                 QStringLiteral("P%1").arg(c.id), QStringLiteral("A%1").arg(c.id), QStringLiteral("Cell %1").arg(c.id)}));
        }
        ASSERT_TRUE(theApp.m_pRsFilters.Open(
            theApp.m_dbMacchine,
            QStringLiteral("SELECT INFOFILTRI.*, \"TELAI PER FILTRI\".* FROM INFOFILTRI LEFT JOIN \"TELAI PER FILTRI\" "
                           "ON INFOFILTRI.IDDIMTELAIO = \"TELAI PER FILTRI\".IDTELAIO WHERE ATTIVO = TRUE "
                           "ORDER BY INFOFILTRI.IDFILTRO")));
        theApp.m_pRsFilters.Bind(theApp.m_accFilters);
    }

    // A filter of the kind alone in the unit, with the size templates given by index.
    CFiltri& Filter(int type, std::initializer_list<std::pair<int, int>> templates)
    {
        auto* filter = dynamic_cast<CFiltri*>(offer.CreateSection(type, -1));
        EXPECT_NE(filter, nullptr);
        for (const auto& [index, id] : templates)
            filter->m_modelCells.sizeTemplateIds[std::size_t(index)] = qint16(id);
        return *filter;
    }

    static std::vector<int> Counts(const CFiltri& filter)
    {
        std::vector<int> counts;
        for (const FilterStage& stage : filter.m_arrangement.stages)
            counts.push_back(stage.cellCount);
        return counts;
    }

    SampleCatalogue catalogue;
    COffer offer;
};

using Counts4 = std::vector<int>;

// what an earlier arrangement left in a stage
FilterStage StaleStage()
{
    FilterStage stage;
    stage.modelId = 99;
    stage.cellCount = 4;
    stage.priceCode = QStringLiteral("OLD");
    stage.present = true;
    return stage;
}

// The bag filter's first case: H 1000, W 1250, unframed 592 x 592 cells: 2 columns (1184), 1 row,
// face 0.592 x 1.184 = 0.700928 m2. A second size 287 x 592 leaves 66 mm, no column: one main
// column gives way to 2 B columns (592 + 574 = 1166, 84 mm left), face 0.592 x 1.166 = 0.690272.
TEST_F(FilterArrangement, MainCellsAloneAndWithASecondSize)
{
    Catalogue({{1, 592, 592}, {2, 287, 592}});
    CFiltri& alone = Filter(CFiltri::BagFilter, {{kBagMain, 1}});
    EXPECT_TRUE(alone.CanChangeTo(true));
    EXPECT_EQ(Counts(alone), (Counts4{2, 0, 0, 0}));
    EXPECT_EQ(alone.m_arrangement.stages[0].columns, 2);
    EXPECT_EQ(alone.m_arrangement.stages[0].rows, 1);
    EXPECT_EQ(alone.m_arrangement.stages[0].modelId, 1);
    EXPECT_EQ(alone.m_arrangement.stages[0].sizeText, QStringLiteral("592 x 592 x 635"));
    EXPECT_EQ(alone.m_arrangement.stages[0].priceCode, QStringLiteral("P1"));
    EXPECT_NEAR(alone.m_arrangement.faceAreaM2, 0.700928, 1e-9);
    EXPECT_NEAR(alone.m_arrangement.bankWidthM, 1.184, 1e-9);
    EXPECT_NEAR(alone.m_arrangement.bankHeightM, 0.592, 1e-9);
    EXPECT_EQ(alone.GetCalcError(), 0);
    EXPECT_TRUE(alone.m_arrangement.stages[0].present);
    EXPECT_EQ(alone.m_arrangement.stages[0].bagLengthMm, 635);
    EXPECT_FALSE(alone.m_arrangement.stages[1].present);

    CFiltri& both = Filter(CFiltri::BagFilter, {{kBagMain, 1}, {kBagSecond, 2}});
    EXPECT_TRUE(both.CanChangeTo(true));
    EXPECT_EQ(Counts(both), (Counts4{1, 2, 0, 0}));
    EXPECT_EQ(both.m_arrangement.stages[1].columns, 2);
    EXPECT_EQ(both.m_arrangement.stages[0].columns, 3) << "the bank's columns";
    EXPECT_NEAR(1250 - both.m_arrangement.bankWidthM * 1000, 84, 1e-9);
    EXPECT_NEAR(both.m_arrangement.faceAreaM2, 0.690272, 1e-9);
}

// A framed 592 x 592 cell needs its frame's 595 mm.
TEST_F(FilterArrangement, AFaceThatHoldsNoCellIsAnError)
{
    struct Case
    {
        const char* what;
        double height, width;
        std::initializer_list<std::pair<int, int>> templates;
    };
    const Case cases[] = {
        {"narrower than one framed cell", 1000, 594, {{kBagMain, 1}}},
        {"lower than one cell, no second size fits", 500, 1250, {{kBagMain, 1}, {kBagSecond, 2}}},
        {"no template at all", 1000, 1250, {}},
        {"a template that is not in the catalogue", 1000, 1250, {{kBagMain, 77}}},
    };
    Catalogue({{1, 592, 592, kBagTipo, kBagClass, 635, 3}, {2, 287, 592}}, {{3, 595, 595, 25}});
    for (const Case& c : cases) {
        offer.EditUnit().m_dHeight = c.height;
        offer.EditUnit().m_dWidth = c.width;
        CFiltri& filter = Filter(CFiltri::BagFilter, c.templates);
        // what an earlier run left
        filter.m_arrangement.faceAreaM2 = 0.5;
        filter.m_arrangement.bankWidthM = 1.0;
        filter.m_arrangement.stages[0].cellCount = 3;
        filter.m_state.calculated = true;
        filter.m_state.loaded = true;
        EXPECT_FALSE(filter.CanChangeTo(true)) << c.what;
        EXPECT_EQ(filter.GetCalcError(), kNoArrangement) << c.what;
        EXPECT_EQ(Counts(filter), (Counts4{0, 0, 0, 0})) << c.what;
        EXPECT_FALSE(filter.m_arrangement.stages[0].present) << c.what;
        EXPECT_EQ(filter.m_arrangement.faceAreaM2, 0.0) << c.what;
        EXPECT_EQ(filter.m_arrangement.bankWidthM, 0.0) << c.what;
        EXPECT_TRUE(theApp.m_pRsFilters.GetFilter().isEmpty()) << c.what;
    }

    // the same section finds cells again once the face is large enough
    offer.EditUnit().m_dHeight = 1000;
    offer.EditUnit().m_dWidth = 600;
    CFiltri& filter = Filter(CFiltri::BagFilter, {{kBagMain, 1}});
    filter.SetCalcError(kNoArrangement);
    EXPECT_TRUE(filter.CanChangeTo(true));
    EXPECT_EQ(filter.GetCalcError(), 0);
    EXPECT_EQ(Counts(filter), (Counts4{1, 0, 0, 0}));
}

// Rows of 592 mm cells. Without a row template 2.5 mm stay free between two rows: 3 rows (1776)
// need 5 mm spare. With a row template (a 287 mm row) the main rows and the row keep 50 mm free:
// 2 x 592 + 287 = 1471 fits a height of 1521, not 1520.
TEST_F(FilterArrangement, RowsOfMainCellsLeaveTheirGaps)
{
    struct Case
    {
        const char* what;
        double height;
        bool rowTemplate;
        int rowsA;
        int countC;
    };
    const Case cases[] = {
        {"3 rows with 4 mm spare", 1780, false, 2, 0},
        {"3 rows with 5 mm spare", 1781, false, 3, 0},
        {"2 rows and the extra row, 49 mm free", 1520, true, 1, 1},
        {"2 rows and the extra row, 50 mm free", 1521, true, 2, 1},
    };
    Catalogue({{1, 592, 592}, {5, 592, 287}});
    offer.EditUnit().m_dWidth = 600;
    for (const Case& c : cases) {
        offer.EditUnit().m_dHeight = c.height;
        CFiltri& filter = c.rowTemplate ? Filter(CFiltri::BagFilter, {{kBagMain, 1}, {kBagRow, 5}})
                                        : Filter(CFiltri::BagFilter, {{kBagMain, 1}});
        EXPECT_TRUE(filter.CanChangeTo(true)) << c.what;
        EXPECT_EQ(filter.m_arrangement.stages[0].cellCount, c.rowsA) << c.what;
        EXPECT_EQ(filter.m_arrangement.stages[2].cellCount, c.countC) << c.what;
        EXPECT_EQ(filter.m_arrangement.stages[0].rows, c.rowsA + (c.rowTemplate ? 1 : 0)) << c.what;
        EXPECT_NEAR(filter.m_arrangement.bankHeightM * 1000, c.rowsA * 592 + (c.rowTemplate ? 287 : 0), 1e-9) << c.what;
    }
}

// A second template naming the main model: H 1780 keeps 2 of 3 rows (4 mm spare), the 596 mm
// above them take one row of the same model, counted as no B cell. Face (592 + 2 x 592) x 1184.
TEST_F(FilterArrangement, ASecondTemplateEqualToTheMainFillsRows)
{
    Catalogue({{1, 592, 592}});
    offer.EditUnit().m_dHeight = 1780;
    CFiltri& filter = Filter(CFiltri::BagFilter, {{kBagMain, 1}, {kBagSecond, 1}});
    EXPECT_TRUE(filter.CanChangeTo(true));
    EXPECT_EQ(Counts(filter), (Counts4{4, 0, 0, 0}));
    EXPECT_EQ(filter.m_arrangement.stages[1].rows, 1);
    EXPECT_EQ(filter.m_arrangement.stages[0].rows, 3);
    EXPECT_NEAR(filter.m_arrangement.faceAreaM2, 1.776 * 1.184, 1e-9);
    EXPECT_NEAR(filter.m_arrangement.bankHeightM, 1.776, 1e-9);
}

// Main cells 592 wide, second 400 (tolerance 192 + 30 = 222). W 1876: 3 main columns leave 100,
// no B column; 2 leave 692: one B column and 292 over the tolerance; 1 leaves 1284: 3 B columns
// and 84 over. W 2150: 3 columns leave 374; 2 leave 966: 2 B columns, 166 within the tolerance.
TEST_F(FilterArrangement, MainColumnsGiveWayUntilTheLeftoverIsWithinTolerance)
{
    struct Case
    {
        const char* what;
        double width;
        int columnsA, columnsB;
    };
    const Case cases[] = {
        {"two columns removed", 1876, 1, 3},
        {"one column removed", 2150, 2, 2},
    };
    Catalogue({{1, 592, 592}, {2, 400, 592}});
    offer.EditUnit().m_dHeight = 600;
    for (const Case& c : cases) {
        offer.EditUnit().m_dWidth = c.width;
        CFiltri& filter = Filter(CFiltri::BagFilter, {{kBagMain, 1}, {kBagSecond, 2}});
        EXPECT_TRUE(filter.CanChangeTo(true)) << c.what;
        EXPECT_EQ(Counts(filter), (Counts4{c.columnsA, c.columnsB, 0, 0})) << c.what;
        EXPECT_NEAR(filter.m_arrangement.bankWidthM * 1000, c.columnsA * 592 + c.columnsB * 400, 1e-9) << c.what;
    }
}

// Second cells as wide as the main ones and 560 high, W 600. H 1200: 2 rows leave 608 above one
// row, 48 after a B cell: both main rows stay, no B row. H 1202: 50 after a B cell: one main row
// gives way, 610 mm take 1 B row. H 1300 with 287 mm cells: 421 after a B cell, 708 take 2 rows.
TEST_F(FilterArrangement, TheHeightStripTakesOneMainRow)
{
    struct Case
    {
        const char* what;
        double height;
        int secondHeight;
        int rowsA, rowsB;
    };
    const Case cases[] = {
        {"48 mm above a B row", 1200, 560, 2, 0},
        {"50 mm above a B row", 1202, 560, 1, 1},
        {"421 mm above a B row", 1300, 287, 1, 2},
        {"a whole main row above a B row", 1471, 287, 2, 1},
    };
    for (const Case& c : cases) {
        theApp.m_pRsFilters.Close();
        ASSERT_TRUE(theApp.m_dbMacchine.ExecuteSQL(QStringLiteral("DELETE FROM INFOFILTRI")));
        Catalogue({{1, 592, 592}, {2, 592, c.secondHeight}});
        offer.EditUnit().m_dHeight = c.height;
        offer.EditUnit().m_dWidth = 600;
        CFiltri& filter = Filter(CFiltri::BagFilter, {{kBagMain, 1}, {kBagSecond, 2}});
        EXPECT_TRUE(filter.CanChangeTo(true)) << c.what;
        EXPECT_EQ(Counts(filter), (Counts4{c.rowsA, c.rowsB, 0, 0})) << c.what;
        EXPECT_EQ(filter.m_arrangement.stages[1].rows, c.rowsB) << c.what;
        EXPECT_EQ(filter.m_arrangement.stages[0].rows, c.rowsA + c.rowsB) << c.what;
        EXPECT_NEAR(filter.m_arrangement.bankHeightM * 1000, c.rowsA * 592 + c.rowsB * c.secondHeight, 1e-9) << c.what;
    }
}

// H 1000, W 1250 with main, second, row and corner cells: 1 main row (592 + 287 fits 950), the
// main column that gives way leaves 1 main and 2 B columns, the row 1 C cell over the main column
// and 1 corner cell. Face 0.592 x 1.166 + 1.166 x 0.287 = 1.024914; bank 1166 x 879.
TEST_F(FilterArrangement, TheExtraRowAndTheCorner)
{
    Catalogue({{1, 592, 592}, {2, 287, 592}, {5, 592, 287}, {6, 287, 287}});
    CFiltri& filter = Filter(CFiltri::BagFilter, {{kBagMain, 1}, {kBagSecond, 2}, {kBagRow, 5}, {kBagCorner, 6}});
    EXPECT_TRUE(filter.CanChangeTo(true));
    EXPECT_EQ(Counts(filter), (Counts4{1, 2, 1, 1}));
    EXPECT_EQ(filter.m_arrangement.stages[0].rows, 2);
    EXPECT_EQ(filter.m_arrangement.stages[0].columns, 3);
    EXPECT_EQ(filter.m_arrangement.stages[2].modelId, 5);
    EXPECT_EQ(filter.m_arrangement.stages[2].sizeText, QStringLiteral("592 x 287 x 635"));
    EXPECT_EQ(filter.m_arrangement.stages[2].columns, 1);
    EXPECT_EQ(filter.m_arrangement.stages[3].modelId, 6);
    EXPECT_EQ(filter.m_arrangement.stages[3].priceCode, QStringLiteral("P6"));
    EXPECT_NEAR(filter.m_arrangement.faceAreaM2, 1.024914, 1e-9);
    EXPECT_NEAR(filter.m_arrangement.bankWidthM, 1.166, 1e-9);
    EXPECT_NEAR(filter.m_arrangement.bankHeightM, 0.879, 1e-9);
}

// The cells of the unit's set weigh with their frames: the main and second cells with the frame
// the catalogue joins them, the row and corner cells without one. The extra-row case above with
// framed main cells (595 x 595, 1.3 kg) and second cells (290 x 595, 0.8 kg): 1 main, 2 second,
// 1 row and 1 corner cell, 1 x (2.1 + 1.3) + 2 x (1.2 + 0.8) + 0.6 + 0.4 = 8.4 kg. A spare set
// travels apart; no set, or a section only prepared for a filter, holds no cell.
TEST_F(FilterArrangement, TheCellsInTheUnitWeighWithTheirFrames)
{
    Catalogue({{1, 592, 592, kBagTipo, kBagClass, 635, 1, 3400, 2.1}, {2, 287, 592, kBagTipo, kBagClass, 635, 2, 1700, 1.2},
               {5, 592, 287, kBagTipo, kBagClass, 635, 2, 1700, 0.6}, {6, 287, 287, kBagTipo, kBagClass, 635, 0, 850, 0.4}},
              {{1, 595, 595, 25, 1.3}, {2, 290, 595, 25, 0.8}});
    CFiltri& filter = Filter(CFiltri::BagFilter, {{kBagMain, 1}, {kBagSecond, 2}, {kBagRow, 5}, {kBagCorner, 6}});
    filter.m_state.loaded = true;
    EXPECT_TRUE(filter.CanChangeTo(true));
    ASSERT_EQ(Counts(filter), (Counts4{1, 2, 1, 1}));

    struct Case
    {
        const char* what;
        int setValue; // of option 261
        bool preparedOnly;
        double weightKg;
    };
    const Case cases[] = {
        {"one set", 757, false, 8.4},
        {"a spare set besides", 698, false, 8.4},
        {"no set", 756, false, 0.0},
        {"only prepared for a filter", 757, true, 0.0},
    };
    for (const Case& c : cases) {
        filter.SetAccessoryValue(261, c.setValue);
        filter.m_choices.preparedOnly = c.preparedOnly;
        EXPECT_NEAR(filter.GetCellsWeight(), c.weightKg, 1e-9) << c.what;
        EXPECT_NEAR(filter.GetWeight(), c.weightKg, 1e-9) << c.what << ": the section has no sheet metal";
    }
}

// A row or corner template whose cell size the section's class does not have (class 15 only)
// leaves its group out: the row's 287 mm stay free (2 main rows in 1300) and there is no corner.
TEST_F(FilterArrangement, ATemplateWithoutAModelLeavesItsGroupOut)
{
    Catalogue({{1, 592, 592}, {2, 287, 592}, {6, 287, 287, kBagTipo, 15}, {7, 592, 287},
               {8, 600, 287, kBagTipo, 15}});
    offer.EditUnit().m_dHeight = 1300;
    offer.EditUnit().m_dWidth = 600;
    CFiltri& row = Filter(CFiltri::BagFilter, {{kBagMain, 1}, {kBagRow, 8}});
    row.m_arrangement.stages[2] = StaleStage();
    EXPECT_TRUE(row.CanChangeTo(true));
    EXPECT_EQ(Counts(row), (Counts4{2, 0, 0, 0}));
    EXPECT_EQ(row.m_arrangement.stages[0].rows, 2);
    EXPECT_NEAR(row.m_arrangement.bankHeightM, 1.184, 1e-9);

    offer.EditUnit().m_dHeight = 1000;
    offer.EditUnit().m_dWidth = 1250;
    CFiltri& corner = Filter(CFiltri::BagFilter, {{kBagMain, 1}, {kBagSecond, 2}, {kBagRow, 7}, {kBagCorner, 6}});
    EXPECT_TRUE(corner.CanChangeTo(true));
    EXPECT_EQ(Counts(corner), (Counts4{1, 2, 1, 0}));
    EXPECT_EQ(corner.m_arrangement.stages[2].modelId, 7);
}

// Roll filters keep one row in a face lower than their cell; their completeness check leaves
// the cells as they are.
TEST_F(FilterArrangement, RollFiltersKeepOneRow)
{
    Catalogue({{1, 592, 592, kRollTipo, kRollClass}});
    offer.EditUnit().m_dHeight = 400;
    CFiltri& roll = Filter(CFiltri::RollFilter, {{0, 1}});
    roll.CalcFilterArrangement();
    EXPECT_EQ(roll.GetCalcError(), 0);
    EXPECT_EQ(Counts(roll), (Counts4{2, 0, 0, 0}));
    EXPECT_EQ(roll.m_arrangement.stages[0].rows, 1);

    roll.m_arrangement.faceAreaM2 = 0.25;
    roll.m_arrangement.stages[0].modelId = 42;
    offer.EditUnit().m_dHeight = 100;
    offer.EditUnit().m_nIdModel = 6; // the smallest unit that takes a roll
    EXPECT_TRUE(roll.CanChangeTo(true));
    EXPECT_EQ(roll.m_arrangement.stages[0].modelId, 42);
    EXPECT_EQ(roll.m_arrangement.faceAreaM2, 0.25);
    EXPECT_EQ(roll.GetCalcError(), 0);
}

// A cell plus bag filter with a prefilter bank, H 1000, W 1250: 1 main and 2 second cells as in
// the first case (the extra row reserved above them). The prefilter has the main size upright and
// the second only turned (592 x 287 for a 287 x 592 cell); both 48 deep. The extra row's cells
// are no stage of their own: stages 2 and 3 hold the prefilter.
TEST_F(FilterArrangement, ASecondBankHasACellUnderEachMainAndSecondCell)
{
    Catalogue({{1, 592, 592, kCellBagTipo}, {2, 287, 592, kCellBagTipo}, {5, 592, 287, kCellBagTipo},
               {10, 592, 592, kPrefilterTipo, kPrefilterClass, 48}, {11, 592, 287, kPrefilterTipo, kPrefilterClass, 48},
               {12, 592, 592, kPrefilterTipo, kPrefilterClass, 96}});
    const auto cellBag = [this] {
        CFiltri& filter = Filter(CFiltri::CellBagFilter, {{6, 1}, {7, 2}, {12, 5}});
        filter.m_choices.secondBank = true;
        filter.m_kind.secondBankType = kPrefilterTipo;
        filter.m_choices.secondBankEfficiency = kPrefilterClass;
        filter.m_arrangement.stages[3] = StaleStage();
        return &filter;
    };
    CFiltri& filter = *cellBag();
    EXPECT_TRUE(filter.CanChangeTo(true));
    EXPECT_EQ(Counts(filter), (Counts4{1, 2, 1, 2}));
    EXPECT_EQ(filter.m_arrangement.stages[2].modelId, 10);
    EXPECT_EQ(filter.m_arrangement.stages[2].sizeText, QStringLiteral("592 x 592 x 48"));
    EXPECT_EQ(filter.m_arrangement.stages[3].modelId, 11);
    EXPECT_EQ(filter.m_arrangement.stages[3].sizeText, QStringLiteral("287 x 592 x 48")) << "the second cell's size";
    EXPECT_EQ(filter.m_arrangement.stages[3].priceCode, QStringLiteral("P11"));
    EXPECT_TRUE(filter.m_arrangement.stages[3].present);
    EXPECT_NEAR(filter.m_arrangement.faceAreaM2, 0.690272, 1e-9) << "the extra row adds no face";
    EXPECT_NEAR(filter.m_arrangement.bankHeightM, 0.592, 1e-9);
    EXPECT_EQ(filter.LookupStageModel(2, 592, 592, 48, 3, kPrefilterClass, kPrefilterTipo), 3 * 3400);
    // each prefilter cell, 1 kg as every cell here, weighs with its bank: 1 main, 2 second, the 3
    // prefilter cells just looked up and the 2 turned ones
    filter.SetAccessoryValue(304, 849);
    EXPECT_NEAR(filter.GetCellsWeight(), 8.0, 1e-9);

    // without the turned prefilter cell, stage 3 is empty rather than the earlier model
    theApp.m_pRsFilters.Close();
    ASSERT_TRUE(theApp.m_dbMacchine.ExecuteSQL(QStringLiteral("DELETE FROM INFOFILTRI WHERE IDFILTRO = 11")));
    Catalogue({});
    CFiltri& missing = *cellBag();
    EXPECT_TRUE(missing.CanChangeTo(true));
    EXPECT_EQ(Counts(missing), (Counts4{1, 2, 1, 0}));
    EXPECT_EQ(missing.m_arrangement.stages[3].modelId, 0);
    EXPECT_TRUE(missing.m_arrangement.stages[3].priceCode.isEmpty());
    EXPECT_FALSE(missing.m_arrangement.stages[3].present);
    EXPECT_TRUE(theApp.m_pRsFilters.GetFilter().isEmpty());
}

// The face is the section's own unit part: supply 1300 x 1250 (2 x 2 cells), return 700 x 650
// (1 x 1). A split unit: the first section is in the return part. A stacked unit without a
// split: the upper level is the return part's height.
TEST_F(FilterArrangement, EachFilterTakesItsOwnPartsFace)
{
    Catalogue({{1, 592, 592}});
    offer.EditUnit().m_dHeight = 1300;
    offer.EditUnit().m_dReturnHeight = 700;
    offer.EditUnit().m_dReturnWidth = 650;
    CFiltri& returnSide = Filter(CFiltri::BagFilter, {{kBagMain, 1}});
    CFiltri& supplySide = Filter(CFiltri::BagFilter, {{kBagMain, 1}});
    offer.EditUnit().m_nSplitIndex = 1;
    returnSide.CalcFilterArrangement();
    supplySide.CalcFilterArrangement();
    EXPECT_EQ(Counts(returnSide), (Counts4{1, 0, 0, 0}));
    EXPECT_EQ(Counts(supplySide), (Counts4{4, 0, 0, 0}));

    offer.EditUnit().m_nSplitIndex = -1;
    offer.EditUnit().m_bStacked = true;
    offer.EditUnit().m_dReturnWidth = 1250;
    returnSide.m_place.onTop = true;
    returnSide.CalcFilterArrangement();
    supplySide.CalcFilterArrangement();
    EXPECT_EQ(Counts(returnSide), (Counts4{2, 0, 0, 0}));
    EXPECT_EQ(Counts(supplySide), (Counts4{4, 0, 0, 0}));
}

// The unit drawing and the completeness check see a failed arrangement as incomplete.
TEST_F(FilterArrangement, AFailedArrangementLeavesTheSectionIncomplete)
{
    Catalogue({{1, 592, 592}});
    CFiltri& filter = Filter(CFiltri::BagFilter, {{kBagMain, 1}});
    filter.m_state.loaded = false;
    EXPECT_TRUE(filter.CanChangeTo(true)) << "the arrangement counts as the catalogue data";
    EXPECT_TRUE(filter.m_state.loaded);
    offer.EditUnit().m_dHeight = 500;
    EXPECT_FALSE(filter.CanChangeTo(true));
    EXPECT_FALSE(filter.IsComplete());
    EXPECT_TRUE(filter.CanChangeTo(false));
    EXPECT_FALSE(offer.CheckSectionsComplete());
}

} // namespace
