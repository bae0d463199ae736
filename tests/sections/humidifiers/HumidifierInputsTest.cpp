/*
 * Feeds the same numbers to a steam, a pack and a nozzle humidifier through the common
 * CUmidificatore interface and checks that all three accept and refuse alike. Each round starts
 * from an emptied offer and runs in a fixed order: boundary values go in and are read back, then
 * one ordinary value per field is stored, then a list of bad values is offered. The last stage
 * depends on the one before it, because the ordinary values are what a refused entry must leave in
 * place.
 */
#include "sections/humidifiers/CUmidifPacco.h"
#include "sections/humidifiers/CUmidifUgelli.h"
#include "sections/humidifiers/CUmidifVapore.h"
#include "sections/humidifiers/SampleHumidifierTest.h"

#include "platform/settings/Profile.h"
#include "sections/base/RefusedInputs.h"
#include "sections/base/SectionTypeCodes.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

class HumidifierInputsTest : public SampleHumidifierTest
{
protected:
    void SetUp() override
    {
        // The language has to be stored before the base SetUp, which starts the application; the
        // refusal sentences are compared in English.
        platform::profile().writeText(QStringLiteral("Options"), QStringLiteral("Language"), QStringLiteral("English"));
        SampleHumidifierTest::SetUp();
    }
};

// Every kind of humidifier takes its numbers by the one rule: the ends of each range enter; a
// number that is not finite or lies outside is refused in words that name the field and its range,
// and the section keeps the value it had.
TEST_F(HumidifierInputsTest, EveryKindRefusesNumbersOutsideItsFieldsInWords)
{
    using Field = CUmidificatore::Field;
    constexpr double inf = std::numeric_limits<double>::infinity();
    // NaN compares false with both ends of a range, so a plain "below low or above high" test
    // would let it through; it needs its own cases.
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    for (const int type : {SectionType::SteamHumidifier, SectionType::PackHumidifier, SectionType::NozzleHumidifier}) {
        SCOPED_TRACE(type);
        // Without this the humidifier of the previous round would still stand in the unit, ahead
        // of the new one.
        offer.ClearSections();
        auto& humidifier = AddHumidifier<CUmidificatore>(type);
        // Only the first element spells out std::pair; the list's element type is deduced from it
        // and the bare braces convert to it.
        for (const auto& [field, value] :
             {std::pair{Field::InletTemperature, -50.0}, {Field::InletTemperature, 80.0}, {Field::InletHumidity, 0.0},
              {Field::InletHumidity, 100.0}, {Field::HumidityIncrease, 0.0}, {Field::HumidityIncrease, 50.0},
              {Field::Efficiency, 100.0}, {Field::WaterLoss, 0.0}, {Field::SteamFlow, 6000.0},
              {Field::WaterFlow, 0.0}, {Field::WaterFlow, 6000.0}}) {
            EXPECT_TRUE(humidifier.SetInput(field, value)) << value;
            EXPECT_EQ(humidifier.Input(field), value);
        }
        // The results are read from duty and feed directly, not through Input, so a field wired to
        // the wrong member in both directions would still show. Values such as 18.5 and 42.25 are
        // exact in binary, which allows EXPECT_EQ.
        ASSERT_TRUE(humidifier.SetInput(Field::InletTemperature, 18.5));
        EXPECT_EQ(humidifier.duty.inletTempC, 18.5);
        ASSERT_TRUE(humidifier.SetInput(Field::InletHumidity, 35.0));
        EXPECT_EQ(humidifier.duty.inletRelHumidityPct, 35.0);
        ASSERT_TRUE(humidifier.SetInput(Field::HumidityIncrease, 4.5));
        EXPECT_EQ(humidifier.duty.humidityIncreaseGPerKg, 4.5);
        ASSERT_TRUE(humidifier.SetInput(Field::Efficiency, 85.0));
        EXPECT_EQ(humidifier.duty.efficiencyPct, 85.0);
        ASSERT_TRUE(humidifier.SetInput(Field::WaterLoss, 7.5));
        EXPECT_EQ(humidifier.duty.waterLossPct, 7.5);
        ASSERT_TRUE(humidifier.SetInput(Field::SteamFlow, 42.25));
        EXPECT_EQ(humidifier.feed.steamFlowKgh, 42.25);
        ASSERT_TRUE(humidifier.SetInput(Field::WaterFlow, 120.0));
        EXPECT_EQ(humidifier.feed.waterFlowKgh, 120.0);

        // Several values miss by only half a unit, such as 80.5 against 80, so a bound that is
        // slightly too wide is noticed.
        ExpectRefused<CUmidificatore>(
            humidifier,
            {{Field::InletTemperature, nan, "Inlet air temperature (°C) must lie between -50 and 80; a value that is no number cannot be taken."},
             {Field::InletTemperature, -inf, "Inlet air temperature (°C) must lie between -50 and 80; -∞ cannot be taken."},
             {Field::InletTemperature, 80.5, "Inlet air temperature (°C) must lie between -50 and 80; 80.5 cannot be taken."},
             {Field::InletHumidity, inf, "Inlet relative humidity (%) must lie between 0 and 100; ∞ cannot be taken."},
             {Field::InletHumidity, -0.5, "Inlet relative humidity (%) must lie between 0 and 100; -0.5 cannot be taken."},
             {Field::HumidityIncrease, nan, "Humidity ratio increase (g/kg) must lie between 0 and 50; a value that is no number cannot be taken."},
             {Field::HumidityIncrease, 50.5, "Humidity ratio increase (g/kg) must lie between 0 and 50; 50.5 cannot be taken."},
             {Field::Efficiency, 100.5, "Humidification efficiency (%) must lie between 0 and 100; 100.5 cannot be taken."},
             {Field::Efficiency, -inf, "Humidification efficiency (%) must lie between 0 and 100; -∞ cannot be taken."},
             {Field::WaterLoss, -0.5, "Water not absorbed (%) must lie between 0 and 100; -0.5 cannot be taken."},
             {Field::SteamFlow, 1e300, "Steam flow (kg/h) must lie between 0 and 6000; 1 × 10³⁰⁰ cannot be taken."},
             {Field::SteamFlow, -0.5, "Steam flow (kg/h) must lie between 0 and 6000; -0.5 cannot be taken."},
             {Field::WaterFlow, nan, "Water flow (kg/h) must lie between 0 and 6000; a value that is no number cannot be taken."},
             {Field::WaterFlow, 6000.5, "Water flow (kg/h) must lie between 0 and 6000; 6000.5 cannot be taken."}},
            capture);
        // One field from duty and one from feed, each refused more than once above, must still
        // hold the ordinary value stored earlier.
        EXPECT_EQ(humidifier.duty.inletTempC, 18.5);
        EXPECT_EQ(humidifier.feed.steamFlowKgh, 42.25);
    }
}

} // namespace
