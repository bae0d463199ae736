/*
 * Checks how a section turns its sheet-metal pieces into developed area, weight, cost and work
 * time. A test typically builds pieces from formula texts, puts them on a fake section of a fake
 * unit, and runs ComputeSheetMetalArea. That call writes sizes, counts and quantities back into
 * the pieces, and the weight, cost and time checks then work on those pieces. Most results also
 * depend on the section's loaded state, which the tests set by hand. Sheet prices and fixed times
 * are globals, so tests that change them put the old values back.
 */
#include "app/CatalogueTables.h"
#include "platform/values/NumberHelpers.h"
#include "platform/messages/MessageBox.h"
#include "production/CasingModel.h"

#include "support/FakeFormulaTables.h"
#include "support/FakeUnit.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <utility>

// Hand calculations: a flat sheet of width w and length l (mm) with its flanges folded up has
// the developed size (w + flanges) × (l + flanges), less twice the thickness t for each fold;
// its mass is area × t × density, with the program's 7.8 kg per m² and mm for steel (7800
// kg/m³) and 2.7 for aluminium (2700 kg/m³).

namespace {

// A piece with the formulas given by value number (1-based), the others empty.
CQuotaLamiera Piece(std::initializer_list<std::pair<int, const char*>> formulas, const char* material = "1",
                    double thickness = -1.0, const char* priceCode = "")
{
    // ForCatalogue gives the lists their full 19 entries, so number - 1 is a valid index for
    // numbers 1 to 19; a default-constructed piece has empty lists.
    CQuotaLamiera piece = CQuotaLamiera::ForCatalogue();
    for (const auto& [number, text] : formulas)
        piece.formulas[number - 1] = QString::fromUtf8(text);
    piece.materialFormula = QString::fromUtf8(material);
    // The default of -1 makes the section take the unit's thickness for the material, 1.5 mm for
    // steel and 2 mm for aluminium in the cases below.
    piece.thickness = thickness;
    // An empty price code means the piece is developed from its sizes; with a code it is only
    // counted.
    piece.priceCode = QString::fromUtf8(priceCode);
    return piece;
}

// With the condition left empty the cycle counts; a condition that evaluates to 0 takes it out.
tempi Cycle(const char* time, const char* condition = "")
{
    tempi cycle;
    cycle.timeFormula = QString::fromUtf8(time);
    cycle.condition = QString::fromUtf8(condition);
    return cycle;
}

// A section that records every formula text it evaluates.
class RecordingSection : public FakeSection
{
public:
    RecordingSection() : FakeSection(3) {}
    // The text is noted before it is evaluated, so a test sees it as it reaches the evaluator,
    // with the fold allowance already replaced by its number.
    double EvaluateFormula(const QString& text) override
    {
        evaluated.append(text);
        return FakeSection::EvaluateFormula(text);
    }
    QStringList evaluated;
};

// Component times of a test: (cycle + size / 1000) minutes for the codes it knows.
class CurveTables : public FakeFormulaTables
{
public:
    double ComponentTime(const QString& code, double size, int cycle) override
    {
        // Called only so that the request is recorded in the base class; its result is dropped in
        // favour of the curve below.
        FakeFormulaTables::ComponentTime(code, size, cycle);
        // The size is in mm: a known code at 1500 mm and cycle 7 gives 7 + 1.5 = 8.5 minutes, an
        // unknown one 0. Making the time depend on both size and cycle lets a wrong width or cycle
        // show in the sum.
        return known.contains(code) ? cycle + size / 1000.0 : 0.0;
    }
    QStringList known;
};

// Puts the fixed times back after a test.
class ScopedFixedTimes
{
public:
    ScopedFixedTimes() : m_saved(g_FixedTimes) {}
    // Restoring in the destructor also covers a test that ends early through a failed ASSERT or an
    // exception, so later tests don't see changed times.
    ~ScopedFixedTimes() { g_FixedTimes = m_saved; }

private:
    decltype(g_FixedTimes) m_saved;
};

// A unit whose width the test sets.
class WidthUnit : public FakeUnit
{
public:
    double GetWidth(int) const override { return width; }
    double width = 1000.0;
};

} // namespace

// --- The piece record -------------------------------------------------------------------------

TEST(CQuotaLamiera, CopiesAreWholeAndAssignmentTakesTheSourcesSizes)
{
    CQuotaLamiera full = CQuotaLamiera::ForCatalogue();
    for (int i = 0; i < CQuotaLamiera::kFormulaCount; ++i) {
        full.formulas[i] = QString::number(i);
        full.values[i] = i + 0.5;
    }
    // The copy is taken before the source changes, so the checks below fail if the two pieces
    // still share their lists.
    const CQuotaLamiera copy(full);
    full.formulas[18] = QStringLiteral("changed");
    full.values[18] = -1.0;
    ASSERT_EQ(copy.formulas.size(), 19);
    ASSERT_EQ(copy.values.size(), 19);
    EXPECT_EQ(copy.formulas[18], u"18");
    EXPECT_EQ(copy.values[18], 18.5);

    CQuotaLamiera shorter;
    shorter.formulas = QStringList{QStringLiteral("a"), QStringLiteral("b")};
    shorter.values = {1.0};
    // The target holds 19 entries here, so this shows that assignment shrinks the lists to 2
    // formulas and 1 value rather than filling them up from the start.
    full = shorter;
    EXPECT_EQ(full.formulas, shorter.formulas);
    EXPECT_EQ(full.values, QList<double>{1.0});
    // Value counts from 1, so 2 is the first number past the single value.
    EXPECT_THROW(full.Value(2), std::out_of_range);

    const CQuotaLamiera defaults;
    EXPECT_TRUE(defaults.formulas.isEmpty());
    EXPECT_EQ(defaults.factor, 1.0);
    EXPECT_EQ(defaults.thickness, 0.0);
    EXPECT_EQ(defaults.price, Currency());
}

// --- Area and weight --------------------------------------------------------------------------

TEST(CBaseSectSheetMetal, DevelopsEachPieceAsTheHandCalculation)
{
    // The first case traced: 1000 + 20 + 20 - 2 × 3 = 1034 mm wide and 500 mm long, which is 0.517
    // m², and 0.517 × 1.5 × 7.8 = 6.0489 kg.
    const struct
    {
        const char* name;
        CQuotaLamiera piece;
        // value3 and value4 are the developed width and length in mm; quantity and area are in m²
        // and already include the number of pieces.
        double value3, value4, quantity, area, weight;
    } cases[] = {
        // 1000 × 500, two 20 mm flanges on the width, steel of the unit's 1.5 mm: two folds of 3 mm
        {"flanged steel", Piece({{1, "1000"}, {2, "500"}, {3, "20"}, {4, "20"}, {15, "1"}}),
         1034, 500, 0.517, 0.517, 0.517 * 1.5 * 7.8},
        // 3000 is longer than a sheet: two halves of 1500, 2 mm thick
        {"two halves", Piece({{1, "3000"}, {2, "1000"}, {15, "1"}}, "1", 2.0), 1500, 1000, 3.0, 3.0, 3.0 * 2.0 * 7.8},
        // flanges of 0 take no allowance: one fold each way of 2 × 2 mm
        {"zero flanges", Piece({{1, "1000"}, {2, "500"}, {3, "0"}, {4, "20"}, {7, "0"}, {8, "15"}, {15, "1"}}, "1", 2.0),
         1016, 511, 1016.0 * 511 / 1e6, 1016.0 * 511 / 1e6, 1016.0 * 511 / 1e6 * 2.0 * 7.8},
        // aluminium of the unit's 2 mm, flanges on the width and on the length
        {"aluminium", Piece({{1, "1000"}, {2, "500"}, {3, "20"}, {7, "20"}, {15, "1"}}, "2"), 1016, 516,
         1016.0 * 516 / 1e6, 1016.0 * 516 / 1e6, 1016.0 * 516 / 1e6 * 2.0 * 2.7},
        // three pieces of formulas with variables: LEN 400, BASE 1001 at position 1
        {"three of a variable size", Piece({{1, "@LEN@"}, {2, "@BASE@-1"}, {15, "3"}}, "1", 1.0), 400, 1000, 1.2, 1.2,
         1.2 * 1.0 * 7.8},
    };
    for (const auto& c : cases) {
        FakeUnit unit;
        FakeSection& section = unit.Add(3, 400.0);
        // The weight is 0 for a section that isn't loaded, so the last check needs this.
        section.m_state.loaded = true;
        section.m_price.sheetMetal = {c.piece};
        // Computed first because it writes value3, value4 and quantity into the piece that is read
        // below.
        EXPECT_NEAR(section.ComputeSheetMetalArea(), c.area, 1e-9) << c.name;
        EXPECT_NEAR(section.m_price.sheetMetalAreaM2, c.area, 1e-9) << c.name;
        const CQuotaLamiera& piece = section.m_price.sheetMetal.at(0);
        EXPECT_NEAR(piece.value3, c.value3, 1e-9) << c.name;
        EXPECT_NEAR(piece.value4, c.value4, 1e-9) << c.name;
        EXPECT_NEAR(piece.quantity, c.quantity, 1e-9) << c.name;
        EXPECT_NEAR(section.GetSheetMetalWeight(), c.weight, 1e-9) << c.name;
    }
}

TEST(CBaseSectSheetMetal, TheHalvedPieceCountsTwiceAndTheFirstPieceWeighsSixKilograms)
{
    FakeUnit unit;
    FakeSection& section = unit.Add(3);
    section.m_state.loaded = true;
    section.m_price.sheetMetal = {Piece({{1, "3000"}, {2, "1000"}, {15, "2"}}, "1", 1.0),
                               Piece({{1, "1000"}, {2, "500"}, {3, "20"}, {4, "20"}, {15, "1"}})};
    // Halving rewrites the piece itself: value 1 goes from 3000 to 1500 and value 15 from 2 to 4,
    // so the quantity is 1.5 × 1 × 4 = 6 m².
    section.ComputeSheetMetalArea();
    EXPECT_EQ(section.m_price.sheetMetal[0].Value(1), 1500.0);
    EXPECT_EQ(section.m_price.sheetMetal[0].Value(15), 4.0);
    EXPECT_NEAR(section.m_price.sheetMetal[0].quantity, 6.0, 1e-12);
    // The returned sum isn't needed; the call is made because it stores a weight in the pieces.
    section.GetSheetMetalWeight();
    EXPECT_NEAR(section.m_price.sheetMetal[1].weight, 6.05, 0.005);
}

// A piece with a price code is counted, not developed; a condition of 0 leaves a piece out.
TEST(CBaseSectSheetMetal, PricedPiecesCountAndConditionsLeavePiecesOut)
{
    FakeUnit unit;
    FakeSection& section = unit.Add(3);
    section.m_state.loaded = true;
    // With a price code the count 4.5 becomes the quantity as it stands, and the 1000 × 1000 size
    // is ignored.
    CQuotaLamiera priced = Piece({{1, "1000"}, {2, "1000"}, {15, "4.5"}}, "1", 1.5, "FLANGIA9");
    priced.weight = 1.25;  // as an earlier pricing left it
    CQuotaLamiera excluded = Piece({{1, "1000"}, {2, "1000"}, {15, "1"}}, "1", 1.0);
    // Evaluates to 0, which shows that the condition is worked out as a formula and not compared
    // as text.
    excluded.condition = QStringLiteral("2-2");
    // A leftover weight that must not reach the section's sum while the piece is excluded.
    excluded.weight = 9.0;
    CQuotaLamiera kept = Piece({{1, "1000"}, {2, "1000"}, {15, "1"}}, "1", 1.0);
    kept.condition = QStringLiteral("1");
    section.m_price.sheetMetal = {priced, excluded, kept};

    EXPECT_NEAR(section.ComputeSheetMetalArea(), 1.0, 1e-12) << "only the kept piece has an area";
    EXPECT_EQ(section.m_price.sheetMetal[0].quantity, 4.5);
    EXPECT_EQ(section.m_price.sheetMetal[0].value3, 0.0);
    EXPECT_EQ(section.m_price.sheetMetal[1].Value(15), 0.0);
    EXPECT_EQ(section.m_price.sheetMetal[1].quantity, 0.0);
    // the priced piece weighs as its article, which a price table without it does not give; the
    // excluded one adds nothing, the kept one 1 m² of 1 mm
    EXPECT_NEAR(section.GetSheetMetalWeight(), 7.8, 1e-12);
    EXPECT_EQ(section.m_price.sheetMetal[0].weight, 0.0);

    section.m_state.loaded = false;
    EXPECT_EQ(section.GetSheetMetalWeight(), 0.0);
}

// The allowance @PG@ stands for twice the thickness and is replaced as text before evaluation. At
// 1.5 mm the formula becomes "3+3*2", which gives 9, the same as 3 × 2 × 1.5.
TEST(CBaseSectSheetMetal, FoldAllowanceIsWrittenIntoTheFormula)
{
    const struct { double thickness; const char* written; } cases[] = {{1.5, "3+3*2"}, {1.25, "2.5+2.5*2"}};
    for (const auto& c : cases) {
        FakeUnit unit;
        RecordingSection section;
        // The section is made directly to get the recording type, not through the unit's Add, so
        // its link to the unit is set by hand.
        section.m_pUnit = &unit;
        section.m_price.sheetMetal = {Piece({{1, "@PG@+@PG@*2"}, {15, "1"}}, "1", c.thickness)};
        section.ComputeSheetMetalArea();
        EXPECT_TRUE(section.evaluated.contains(QString::fromUtf8(c.written))) << section.evaluated.join(u' ').toStdString();
        EXPECT_EQ(section.m_price.sheetMetal[0].Value(1), 3 * 2 * c.thickness);
    }
}

// The three texts fail in different ways: no closing @, a longer name that merely starts like the
// allowance, and a second allowance left open after a good one. The area is then -999, an error
// value and not a size.
TEST(CBaseSectSheetMetal, AnAllowanceThatIsNotClosedIsRefused)
{
    for (const char* formula : {"10+@PG", "@PGX@+1", "@PG@+@PG"}) {
        // Created anew for each formula, so the count of one message below belongs to that formula
        // alone.
        platform::MessageCapture capture;
        FakeUnit unit;
        FakeSection& section = unit.Add(3);
        section.m_price.sheetMetal = {Piece({{1, formula}, {15, "1"}}, "1", 1.5)};
        EXPECT_EQ(section.ComputeSheetMetalArea(), -999.0) << formula;
        ASSERT_EQ(capture.messages().size(), 1) << formula;
        EXPECT_TRUE(capture.texts().at(0).startsWith(u"Error evaluating variable in formula ")) << formula;
    }
}

// The number of pieces is value 15, so a list of ten can't supply it; the call throws instead of
// assuming a count.
TEST(CBaseSectSheetMetal, APieceWithFewerThanFifteenValuesIsRefused)
{
    FakeUnit unit;
    FakeSection& section = unit.Add(3);
    CQuotaLamiera piece;
    piece.formulas = QStringList(10, QStringLiteral("1"));
    piece.materialFormula = QStringLiteral("1");
    piece.thickness = 1.0;
    section.m_price.sheetMetal = {piece};
    EXPECT_THROW(section.ComputeSheetMetalArea(), std::out_of_range);
}

// Only material 2 is weighed as aluminium here; 1, 5 and 0 are weighed as steel. For example 2 m²
// of 1.5 mm aluminium weighs 2 × 1.5 × 2.7 = 8.1 kg.
TEST(CBaseSectSheetMetal, SheetMassOfALoadedSection)
{
    FakeUnit unit;
    FakeSection& section = unit.Add(3);
    EXPECT_EQ(section.GetSheetMass(2.0, 1, 1.5), 0.0) << "not loaded";
    section.m_state.loaded = true;
    const struct { double area; int material; double thickness, mass; } cases[] = {
        {2.0, 2, 1.5, 2.0 * 1.5 * 2.7}, {2.0, 1, 1.5, 2.0 * 1.5 * 7.8}, {1.0, 5, 0.8, 0.8 * 7.8}, {3.0, 0, 1.0, 3.0 * 7.8},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(section.GetSheetMass(c.area, c.material, c.thickness), c.mass, 1e-12) << c.material;
}

// --- Cost -------------------------------------------------------------------------------------

TEST(CBaseSectSheetMetal, CostOfTheUnpricedPiecesAtTheSheetPrices)
{
    const auto saved = g_SheetMetalPrices;
    // The second Currency argument counts ten-thousandths, so the first price is 2.10, used for
    // material 1, and the second 6.40, used for material 2. All five differ, so taking the wrong
    // one shows in the cost.
    g_SheetMetalPrices = {Currency(2, 1000), Currency(6, 4000), Currency(7, 9000), Currency(3, 2000), Currency(2, 9000)};
    FakeUnit unit;
    FakeSection& section = unit.Add(3);
    section.m_state.loaded = true;
    section.m_price.sheetMetal = {Piece({{1, "1000"}, {2, "500"}, {3, "20"}, {4, "20"}, {15, "1"}}),
                               Piece({{1, "1000"}, {2, "1000"}, {15, "1"}}, "2"),
                               Piece({{15, "3"}}, "1", 1.5, "FLANGIA9")};
    // Must come before the pricing, which needs the areas of the pieces.
    section.ComputeSheetMetalArea();
    // 0.517 m² × 1.5 mm × 7.8 = 6.0489 kg at 2.10 = 12.70; 1 m² × 2 mm × 2.7 = 5.4 kg at 6.40 = 34.56
    const Currency cost = section.ComputeSheetMetalPrice();
    // The global is restored before the checks, which only need the values already stored in the
    // section.
    g_SheetMetalPrices = saved;
    EXPECT_EQ(section.m_price.sheetMetal[0].price, Currency(12, 7000));
    EXPECT_EQ(section.m_price.sheetMetal[1].price, Currency(34, 5600));
    EXPECT_EQ(section.m_price.sheetMetal[2].price, Currency()) << "a priced piece is priced by its line";
    EXPECT_EQ(cost, Currency(47, 2600));
    EXPECT_EQ(section.m_price.sheetMetalCost, cost);

    // Without a unit the result is the same -1, -1 amount that marks an unpriced section, not a
    // cost of zero.
    FakeSection orphan(3);
    EXPECT_EQ(orphan.ComputeSheetMetalPrice(), Currency(-1, -1));
}

// --- Work time --------------------------------------------------------------------------------

TEST(CBaseSectSheetMetal, WorkCyclesCountWhereTheirConditionHolds)
{
    // The cycles add 30 + 10 = 40 minutes, as the one of 12 has the condition 0. The method
    // returns hours, while the section keeps minutes.
    FakeFormulaTables tables;
    FakeUnit unit;
    FakeSection& section = unit.Add(3);
    section.m_state.loaded = true;
    section.m_price.workCycles = {Cycle("30"), Cycle("12", "0"), Cycle("5*2", "1")};
    EXPECT_DOUBLE_EQ(section.ComputeWorkHours(), 40.0 / 60.0);
    EXPECT_EQ(section.m_price.workCycles[1].minutes, 0.0);
    EXPECT_EQ(section.m_price.workCycles[2].minutes, 10.0);
    EXPECT_EQ(section.m_price.workMinutes, 40.0);

    // A section that is loaded but not calculated takes no time, even though its cycles are still
    // there.
    section.m_state.calculated = false;
    EXPECT_EQ(section.ComputeWorkHours(), 0.0);
}

// Each counting piece takes its component time for cycles 1, 2, 6 and 7, at its width, once per
// piece; the cycles it adds carry the texts of the kind's last cycle.
TEST(CBaseSectSheetMetal, PiecesAddTheirComponentTimesForFourCycles)
{
    CurveTables tables;
    tables.known = {QStringLiteral("Tray"), QStringLiteral("Cover")};
    FakeUnit unit;
    FakeSection& section = unit.Add(3);
    section.m_state.loaded = true;
    CQuotaLamiera tray = Piece({{1, "1000"}, {2, "500"}, {15, "2"}});
    // Longer than a sheet, so it is halved: its time is asked for at 1500 mm and counted twice.
    CQuotaLamiera cover = Piece({{1, "3000"}, {2, "500"}, {15, "1"}});
    // Uses a known code with a count of 0, so it must add neither minutes nor computed cycles; the
    // eight expected below come from the other two pieces.
    CQuotaLamiera none = Piece({{1, "1000"}, {2, "500"}, {15, "0"}});
    tray.catalogueDescription = QStringLiteral("Tray");
    cover.catalogueDescription = QStringLiteral("Cover");
    none.catalogueDescription = QStringLiteral("Tray");
    section.m_price.sheetMetal = {tray, cover, none};
    tempi last = Cycle("5");
    last.text3 = QStringLiteral("LAST");
    last.number = 4;
    last.number2 = 6;
    section.m_price.workCycles = {Cycle("20"), last};
    // Both times enter this sum, the negative one too: 15 - 5 = 10 minutes. GetAccessoryWorkHours
    // differs, as it counts only times above 0.
    section.m_accessories.choices[10].time = 15.0;
    section.m_accessories.choices[11].time = -5.0;
    section.ComputeSheetMetalArea();

    // tray: 2 × (2 + 3 + 7 + 8) at 1000 mm; cover, two halves of 1500: 2 × (2.5 + 3.5 + 7.5 + 8.5)
    const double pieces = 2 * 20.0 + 2 * 22.0;
    // In minutes: 20 + 5 from the kind's cycles, 40 + 44 from the pieces and 10 from the
    // accessories, 119 in all.
    EXPECT_DOUBLE_EQ(section.ComputeWorkHours(), (25.0 + pieces + 10.0) / 60.0);
    ASSERT_EQ(section.m_price.computedWorkCycles.size(), 8);
    const int codes[] = {1, 2, 6, 7, 1, 2, 6, 7};
    for (int i = 0; i < 8; ++i) {
        const tempi& cycle = section.m_price.computedWorkCycles[i];
        EXPECT_EQ(cycle.cycleCode, codes[i]);
        EXPECT_EQ(cycle.text3, u"LAST");
        EXPECT_EQ(cycle.number, 4);
        EXPECT_EQ(cycle.number2, 6);
    }
    // Index 2 is the tray's cycle 6 at 1000 mm, (6 + 1) × 2 = 14 minutes; index 7 is the cover's
    // cycle 7 at 1500 mm, (7 + 1.5) × 2 = 17.
    EXPECT_DOUBLE_EQ(section.m_price.computedWorkCycles[2].minutes, 2 * 7.0);
    EXPECT_DOUBLE_EQ(section.m_price.computedWorkCycles[7].minutes, 2 * 8.5);
    EXPECT_EQ(tables.requests.first(), u"TM Tray|1000|1");
    EXPECT_EQ(tables.requests.last(), u"TM Cover|1500|7");

    // the price lines write their own text into the description: the times stay
    section.m_price.sheetMetal[0].description = QStringLiteral("Stainless drip tray, article 123");
    // Times are sought by catalogueDescription, so the new description changes nothing. The equal
    // total also shows that the computed cycles of the first run aren't added again.
    EXPECT_DOUBLE_EQ(section.ComputeWorkHours(), (25.0 + pieces + 10.0) / 60.0);
}

// With no last cycle to copy from, the computed cycles get empty texts and the number 0, but their
// minutes count as usual.
TEST(CBaseSectSheetMetal, PiecesOfAKindWithoutWorkCyclesStillTakeTime)
{
    CurveTables tables;
    tables.known = {QStringLiteral("Tray")};
    FakeUnit unit;
    FakeSection& section = unit.Add(3);
    section.m_state.loaded = true;
    CQuotaLamiera tray = Piece({{1, "500"}, {2, "500"}, {15, "1"}});
    tray.catalogueDescription = QStringLiteral("Tray");
    section.m_price.sheetMetal = {tray};
    section.ComputeSheetMetalArea();
    // (1 + 2 + 6 + 7) + 4 × 0.5
    EXPECT_DOUBLE_EQ(section.ComputeWorkHours(), 18.0 / 60.0);
    ASSERT_EQ(section.m_price.computedWorkCycles.size(), 4);
    EXPECT_TRUE(section.m_price.computedWorkCycles[0].timeFormula.isEmpty());
    EXPECT_EQ(section.m_price.computedWorkCycles[0].number, 0);
}

TEST(CBaseSectSheetMetal, AccessoryWorkHours)
{
    ScopedFixedTimes savedTimes;
    // The case comments count these from 1: fixed time 8 is the 6 used for handles, fixed time 9
    // the 4 used for hinges.
    g_FixedTimes = {10, 15, 20, 5, 5, 10, 10, 6, 4, 8};
    WidthUnit unit;
    // The minutes of one drain pan, read from index 10 of the unit's structure times.
    unit.UnitCasing().m_arrStructureTimes[10].time = 12.0;
    FakeSection& section = unit.Add(3);
    section.m_state.loaded = true;
    unit.EditUnit().m_nExecution = 1;
    EXPECT_EQ(section.GetAccessoryWorkHours(), 0.0) << "nothing chosen, even with execution 1";

    // Hours are rounded to two decimals: 10 + 12 = 22 minutes are 0.3666 hours and give 0.37.
    // Execution 3 adds no pan, although the width is above 2400 mm.
    const struct { bool handles, hinges; int execution; double width, minutes; } cases[] = {
        {true, false, 0, 1000, 6},             // fixed time 8
        {false, true, 0, 1000, 4},             // fixed time 9
        {true, true, 0, 1000, 10},
        {true, true, 1, 2400, 10 + 12},        // the drain pan
        {true, true, 2, 2401, 10 + 2 * 12},    // two drain pans above 2400 mm
        {true, true, 3, 2401, 10},
    };
    for (const auto& c : cases) {
        section.m_casing.door.hasHandles = c.handles;
        section.m_casing.door.hasHinges = c.hinges;
        unit.EditUnit().m_nExecution = qint16(c.execution);
        unit.width = c.width;
        EXPECT_DOUBLE_EQ(section.GetAccessoryWorkHours(), RoundToDecimals(c.minutes / 60.0, 2))
            << c.handles << c.hinges << " execution " << c.execution << " width " << c.width;
    }

    // accessory times above 0 count
    section.m_casing.door.hasHandles = section.m_casing.door.hasHinges = false;
    // Execution 0 keeps the drain pan out, so only the accessory times are left: 30 minutes give
    // 0.5, and the -6 is not subtracted.
    unit.EditUnit().m_nExecution = 0;
    section.m_accessories.choices[10].time = 30.0;
    section.m_accessories.choices[11].time = -6.0;
    EXPECT_DOUBLE_EQ(section.GetAccessoryWorkHours(), 0.5);

    unit.EditUnit().m_nExecution = 2;
    // Ten entries end at index 9, so the pan's time at index 10 is out of reach and the call
    // throws.
    unit.UnitCasing().m_arrStructureTimes.resize(10);
    EXPECT_THROW(section.GetAccessoryWorkHours(), std::out_of_range);

    // The table is still too short and the execution still 2, so getting 0 shows that the loaded
    // state is tested before the pan's time is read.
    section.m_state.loaded = false;
    EXPECT_EQ(section.GetAccessoryWorkHours(), 0.0);
}
