#include "sections/humidifiers/AtomiserDesign.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

// 25 °C, 30 % humidified by 3 g/kg to 17.55 °C, 71.2 % (the given-quantity calculation).
HighPressureAtomiserInput Atomiser(double width, double height, double airFlow, double length,
                                   int circuits, int nozzleChoice)
{
    HighPressureAtomiserInput in;
    in.duty.inletTempC = 25;
    in.duty.inletRelHumidityPct = 30;
    in.duty.outlet.tempC = 17.55;
    in.duty.outlet.relHumidityPct = 71.2;
    in.duty.humidityIncreaseGPerKg = 3;
    in.nozzleCircuits = circuits;
    in.nozzleSize = nozzleChoice;
    in.airFlowM3h = airFlow;
    in.unitWidthMm = width;
    in.unitHeightMm = height;
    in.panelThicknessMm = 50;
    in.sectionLengthMm = length;
    return in;
}

bool AllCellsUnset(const AtomiserDesign& design)
{
    return std::all_of(design.highPressureResults.begin(), design.highPressureResults.end(),
                       [](double cell) { return cell == -1.0; });
}

// Reference designs worked independently from the same rules. They cover one to four circuits,
// both nozzles, a given overlap and the search over 9 to 24 %, racks squeezed into the columns,
// and circuit splits whose pressure ranges do not meet (no design).
TEST(DesignHighPressureAtomiser, ReferenceDesigns)
{
    struct Case
    {
        double width, height, airFlow, length;
        int circuits, nozzleChoice;
        double overlap;
        bool designed;
        double efficiency, flow75, nozzles, pump, pumpDescription;
        double overlapAfter;
    };
    const Case cases[] = {
        {1500, 1200, 10000, 1500, 1, 1, 0, true, 0.8525, 45.54432691659538, 11, 60, 0.4, 24},
        {1500, 1200, 10000, 1500, 3, 1, 12, false, 0, 0, 0, 0, 0, 12},
        {1500, 1200, 10000, 1500, 4, 0, 0, true, 0.8525, 52.16895628628198, 18, 60, 0.4, 24},
        {1500, 1200, 30000, 1500, 3, 1, 12, true, 0.8525, 140.77337410584025, 34, 180, 0.8, 12},
        {2000, 1800, 20000, 1000, 4, 1, 0, true, 0.71, 115.9310139695155, 28, 120, 0.6, 24},
        {900, 1000, 5000, 800, 4, 1, 0, false, 0, 0, 0, 0, 0, 24},
        {3000, 2500, 60000, 2000, 4, 1, 12, true, 0.92375, 248.4236013632475, 60, 250, 1.2, 12},
        {700, 500, 3000, 1500, 3, 0, 0, true, 0.8525, 23.186202793903103, 8, 60, 0.4, 24},
        {2000, 500, 30000, 1500, 4, 0, 0, true, 0.7648790530457197, 75.35515908018509, 26, 180, 0.8, 24},
        {2000, 500, 30000, 1500, 4, 0, 12, false, 0, 0, 0, 0, 0, 12},
        {3000, 500, 30000, 1500, 3, 1, 0, true, 0.8276077033449913, 136.63298074978613, 33, 180, 0.8, 24},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << ", " << c.airFlow << " m3/h, "
                                        << c.circuits << " circuits, overlap " << c.overlap);
        AtomiserDesign design;
        double overlap = c.overlap;
        const HighPressureAtomiserInput in =
            Atomiser(c.width, c.height, c.airFlow, c.length, c.circuits, c.nozzleChoice);
        DesignHighPressureAtomiser(in, overlap, design);
        EXPECT_EQ(design.valid, c.designed);
        EXPECT_EQ(overlap, c.overlapAfter);
        if (!c.designed) {
            EXPECT_TRUE(AllCellsUnset(design));
            continue;
        }
        EXPECT_NEAR(design.highPressureResults[AtomiserDesign::kSprayEfficiency], c.efficiency, 1e-9);
        EXPECT_NEAR(design.highPressureResults[AtomiserDesign::kFlowAt75Bar], c.flow75, 1e-9);
        EXPECT_EQ(design.highPressureResults[AtomiserDesign::kNozzleCount], c.nozzles);
        EXPECT_EQ(design.highPressureResults[AtomiserDesign::kPumpCapacity], c.pump);
        EXPECT_EQ(design.highPressureResults[AtomiserDesign::kPumpDescription], c.pumpDescription);
        EXPECT_EQ(std::count(design.highPressureResults.begin(), design.highPressureResults.end(), -1.0), 150 - 5);
    }
}

// A section too short, a net height outside 300 to 3000 mm, a net width under 606 mm (fewer than
// three rack columns) or a circuit count the design cannot hold: no design, and a previous design
// is cleared.
TEST(DesignHighPressureAtomiser, PreconditionsClearThePreviousDesign)
{
    struct Case { const char* what; double width, height, length; int circuits; bool designed; };
    const Case cases[] = {
        {"length 700", 1500, 1200, 700, 1, true},
        {"length 699", 1500, 1200, 699, 1, false},
        {"net height 300", 1500, 350, 1500, 1, true},
        {"net height 299", 1500, 349, 1500, 1, false},
        {"net height 3000", 1500, 3050, 1500, 1, true},
        {"net height 3001", 1500, 3051, 1500, 1, false},
        {"net width 606", 656, 1200, 1500, 1, true},
        {"net width 605", 655, 1200, 1500, 1, false},
        {"no circuit", 1500, 1200, 1500, 0, false},
        {"five circuits", 1500, 1200, 1500, 5, false},
    };
    for (const Case& c : cases) {
        AtomiserDesign design;
        design.valid = true;
        design.highPressureResults.fill(7.0);
        double overlap = 0;
        const HighPressureAtomiserInput in = Atomiser(c.width, c.height, 3000, c.length, c.circuits, 1);
        DesignHighPressureAtomiser(in, overlap, design);
        EXPECT_EQ(design.valid, c.designed) << c.what;
        if (!c.designed) {
            EXPECT_TRUE(AllCellsUnset(design)) << c.what;
            EXPECT_EQ(overlap, 0.0) << c.what;
        }
    }
}

// With a long section the spray reaches its best efficiency (0.95), so K shows the velocity
// factor alone: none at 3 m/s, 0.6 at 22.5 m/s, 0.2 above 40 m/s.
TEST(DesignHighPressureAtomiser, FaceVelocityReducesTheEfficiency)
{
    const double faceArea = 1.45 * 1.15;    // net face of a 1500 x 1200 unit
    struct Case { double velocity; double factor; };
    for (const Case& c : {Case{3, 1.0}, Case{22.5, 0.6}, Case{50, 0.2}}) {
        AtomiserDesign design;
        double overlap = 0;
        const double airFlow = c.velocity * faceArea * 3600;
        const HighPressureAtomiserInput in = Atomiser(1500, 1200, airFlow, 3000, 4, 1);
        DesignHighPressureAtomiser(in, overlap, design);
        ASSERT_TRUE(design.valid) << c.velocity;
        EXPECT_NEAR(design.highPressureResults[AtomiserDesign::kSprayEfficiency], 0.95 * c.factor, 1e-9)
            << c.velocity;
    }
}

// No humidification, a drying duty or an unknown one gives no spray flow to size: no design,
// never one with negative nozzle counts.
TEST(DesignHighPressureAtomiser, NoPositiveSprayFlowIsNoDesign)
{
    for (double deltax : {0.0, -3.0, std::nan("")}) {
        AtomiserDesign design;
        design.valid = true;
        double overlap = 0;
        HighPressureAtomiserInput in = Atomiser(1500, 1200, 10000, 1500, 4, 1);
        in.duty.humidityIncreaseGPerKg = deltax;
        DesignHighPressureAtomiser(in, overlap, design);
        EXPECT_FALSE(design.valid) << deltax;
        EXPECT_TRUE(AllCellsUnset(design)) << deltax;
    }
}

TEST(ChooseAtomiserPump, CapacityMustExceedTheSprayFlow)
{
    struct Case { double flow; double nominal; double description; };
    const Case cases[] = {
        {0, 60, 0.4}, {60.9, 60, 0.4}, {61, 120, 0.6}, {181, 250, 1.2}, {350.9, 350, 1.5},
        {499.9, 500, 2.5}, {500, 500, 2.5}, {800, 500, 2.5},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ChooseAtomiserPump(c.flow).nominal, c.nominal) << c.flow;
        EXPECT_EQ(ChooseAtomiserPump(c.flow).description, c.description) << c.flow;
    }
}

TEST(SelectAtomisingHeads, UnitsOf230And60)
{
    const QList<AtomiserHeadRow> heads{{3000, 25.0}};
    struct Case { double flow; int units230; int units60; };
    const Case cases[] = {
        {500, 2, 1}, {230, 1, 0}, {40, 0, 1}, {60, 0, 1}, {60.5, 1, 0}, {229.99, 1, 0},
        {290, 1, 1}, {460, 2, 0}, {0, 0, 0}, {230.005, 2, 0},
    };
    for (const Case& c : cases) {
        AtomiserDesign design;
        EXPECT_EQ(SelectAtomisingHeads(c.flow, 1200, heads, design), AtomisingHeadsResult::Designed)
            << c.flow;
        EXPECT_EQ(design.units230Kgh, c.units230) << c.flow;
        EXPECT_EQ(design.units60Kgh, c.units60) << c.flow;
        EXPECT_TRUE(design.valid) << c.flow;
    }
}

TEST(SelectAtomisingHeads, AboveTheLimitDesignsNothing)
{
    AtomiserDesign design;
    design.units230Kgh = 2;
    design.units60Kgh = 1;
    design.headCount = 9;
    for (bool valid : {true, false}) {
        design.valid = valid;
        EXPECT_EQ(SelectAtomisingHeads(501, 1200, {{3000, 25.0}}, design),
                  AtomisingHeadsResult::FlowAboveLimit);
        EXPECT_EQ(design.units230Kgh, 0);
        EXPECT_EQ(design.units60Kgh, 0);
        EXPECT_EQ(design.valid, valid);
    }
}

// Heads come from the lowest catalogue height that serves the unit, whatever the order of the rows;
// a flow that is an exact multiple of the head capacity takes no extra head.
TEST(SelectAtomisingHeads, HeadsOfTheLowestServingHeight)
{
    const QList<AtomiserHeadRow> heads{{2000, 40.0}, {1000, 25.0}, {1500, 30.0}, {1500, 35.0}};
    struct Case { double flow; int height; double capacity; int count; };
    const Case cases[] = {
        {500, 1200, 30.0, 17}, {90, 1500, 30.0, 3}, {91, 1500, 30.0, 4}, {100, 900, 25.0, 4},
        {100, 1000, 25.0, 4}, {100, 1501, 40.0, 3}, {0, 1200, 30.0, 0},
    };
    for (const Case& c : cases) {
        AtomiserDesign design;
        EXPECT_EQ(SelectAtomisingHeads(c.flow, c.height, heads, design), AtomisingHeadsResult::Designed);
        EXPECT_EQ(design.headCapacityKgh, c.capacity) << c.flow << " at " << c.height;
        EXPECT_EQ(design.headCount, c.count) << c.flow << " at " << c.height;
    }
}

// A negative or unknown water flow is no design, and no count is left negative.
TEST(SelectAtomisingHeads, NegativeOrUnknownFlowIsNoDesign)
{
    for (double flow : {-0.5, -200.0, std::nan("")}) {
        AtomiserDesign design;
        design.valid = true;
        design.headCount = 5;
        EXPECT_EQ(SelectAtomisingHeads(flow, 1200, {{3000, 60.0}}, design), AtomisingHeadsResult::NoFlow)
            << flow;
        EXPECT_FALSE(design.valid) << flow;
        EXPECT_EQ(design.units230Kgh, 0) << flow;
        EXPECT_EQ(design.units60Kgh, 0) << flow;
        EXPECT_EQ(design.headCount, 0) << flow;
    }
}

// No head serves the unit height (or the row has no capacity): no design instead of a division by zero.
TEST(SelectAtomisingHeads, NoHeadForTheHeightIsNoDesign)
{
    struct Case { const char* what; QList<AtomiserHeadRow> heads; };
    const Case cases[] = {
        {"empty catalogue", {}},
        {"all heads too low", {{1000, 25.0}, {1100, 30.0}}},
        {"head without capacity", {{2000, 0.0}}},
    };
    for (const Case& c : cases) {
        AtomiserDesign design;
        design.valid = true;
        design.headCount = 5;
        design.headCapacityKgh = 30;
        EXPECT_EQ(SelectAtomisingHeads(40, 1200, c.heads, design), AtomisingHeadsResult::NoHeadForHeight)
            << c.what;
        EXPECT_FALSE(design.valid) << c.what;
        EXPECT_EQ(design.headCount, 0) << c.what;
        EXPECT_EQ(design.headCapacityKgh, 0.0) << c.what;
        EXPECT_EQ(design.units230Kgh, 0) << c.what;
        EXPECT_EQ(design.units60Kgh, 1) << c.what;
    }
}

} // namespace
