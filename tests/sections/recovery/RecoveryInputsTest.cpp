/*
 * Runs the program on sample databases and checks the range limits of a heat wheel's design
 * inputs. SetInput must take the ends of each tested range and refuse what lies beyond, with a
 * message naming the field, its range and the value. The one test saves accepted values, tries the
 * refused ones, saves again and reopens the unit, so a refused value that slipped into the section
 * would show in the loaded design.
 */
#include "sections/recovery/CRecupRotativoSect.h"

#include "app/CZEFApp.h"
#include "offer/COffer.h"
#include "offer/OfferNumberPrompt.h"
#include "platform/messages/MessageBox.h"
#include "sections/base/RefusedInputs.h"
#include "sections/recovery/SampleRotaryUnit.h"
#include "support/TestDatabases.h"
#include "support/TestWorkingFolder.h"

#include <gtest/gtest.h>

#include <limits>
#include <utility>

namespace {

// Answers with a fixed offer number, so that SaveOffer can go on without a user.
class AcceptingPrompt : public OfferNumberPrompt
{
public:
    bool AskOfferNumber(QString& number) override
    {
        number = QStringLiteral("95");
        return true;
    }
};

// The program on the sample databases of one engine, with a two-part unit of SAMPLE 05.
class RecoveryInputsTest : public testing::TestWithParam<DbEngine>
{
protected:
    RecoveryInputsTest() : folder(GetParam()) {}
    void SetUp() override
    {
        ZEF_REQUIRE_DATABASES(folder);
        // A failed start ends the set-up here, with the captured messages as the reason.
        ASSERT_TRUE(theApp.InitInstance()) << qPrintable(capture.texts().join(u'\n'));
    }
    // GoogleTest calls this even after a SetUp that failed, so ExitInstance may follow a start
    // that did not succeed.
    void TearDown() override { theApp.ExitInstance(); }

    // Members are built in the order they are declared, so the capture already exists while the
    // folder is set up, and it outlives the folder.
    platform::MessageCapture capture;
    TestWorkingFolder folder;
    AcceptingPrompt prompt;
};

// A heat wheel's refused design inputs, on both sides of each range: neither the section nor its
// stored row takes them.
TEST_P(RecoveryInputsTest, RefusedInputsReachNeitherTheWheelNorItsStoredRow)
{
    using Field = CRecuperatoreSect::Field;
    constexpr double inf = std::numeric_limits<double>::infinity();
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    COffer offer;
    SetSampleRotaryUnit(offer, 10800, 9000);
    auto& wheel = dynamic_cast<CRecupRotativoSect&>(*offer.CreateSection(SectionType::RotaryRecovery, -1));
    offer.RenumberSections(false);
    // as the unit's model is applied to a section added to it: a wheel without a model stores no row
    wheel.LoadMachineData(offer.Unit().m_nIdModel);
    // the ends of the ranges are taken
    for (const auto& [field, value] : {std::pair{Field::OutdoorFlow, 0.0}, {Field::OutdoorFlow, 280.0},
                                       {Field::OutdoorTemp, -50.0}, {Field::ExhaustTemp, 80.0},
                                       {Field::OutdoorRH, 100.0}, {Field::MinEfficiency, 0.0},
                                       {Field::SetPressureDrop, 2000.0}}) {
        // The limits belong to the range, and Input must give the value back exactly as it was
        // set.
        EXPECT_TRUE(wheel.SetInput(field, value)) << value;
        EXPECT_EQ(wheel.Input(field), value);
    }
    // These values replace the limits just tried. They lie inside their ranges and differ from the
    // refused ones, so the last checks can tell which were stored.
    ASSERT_TRUE(wheel.SetInput(Field::OutdoorFlow, 3.0));
    ASSERT_TRUE(wheel.SetInput(Field::ExhaustFlow, 2.5));
    ASSERT_TRUE(wheel.SetInput(Field::OutdoorTemp, -12.0));
    ASSERT_TRUE(wheel.SetInput(Field::ExhaustTemp, 21.5));
    ASSERT_TRUE(wheel.SetInput(Field::OutdoorRH, 85.0));
    ASSERT_TRUE(wheel.SetInput(Field::ExhaustRH, 35.0));
    ASSERT_TRUE(wheel.SetInput(Field::MinEfficiency, 70.0));
    ASSERT_TRUE(wheel.SetInput(Field::SetPressureDrop, 180.0));
    // The accepted values are stored before anything is refused, so there is a row that a refused
    // value could spoil.
    ASSERT_TRUE(offer.SaveOffer(prompt)) << qPrintable(capture.texts().join(u'\n'));

    // Finite values just outside a limit, such as -50.5 and 80.5, test the limits themselves.
    // Infinities and 1e300 test the far ends. NaN needs cases of its own because its comparisons
    // with both limits are false, so a check that only asks whether a value is below or above the
    // range would let it through.
    ExpectRefused<CRecuperatoreSect>(
        wheel,
        {{Field::OutdoorTemp, nan, "Outdoor air temperature (°C) must lie between -50 and 80; a value that is no number cannot be taken."},
         {Field::OutdoorTemp, -inf, "Outdoor air temperature (°C) must lie between -50 and 80; -∞ cannot be taken."},
         {Field::OutdoorTemp, -50.5, "Outdoor air temperature (°C) must lie between -50 and 80; -50.5 cannot be taken."},
         {Field::ExhaustTemp, 80.5, "Exhaust air temperature (°C) must lie between -50 and 80; 80.5 cannot be taken."},
         {Field::OutdoorFlow, inf, "Outdoor air flow (m³/s) must lie between 0 and 280; ∞ cannot be taken."},
         {Field::OutdoorFlow, -0.5, "Outdoor air flow (m³/s) must lie between 0 and 280; -0.5 cannot be taken."},
         {Field::ExhaustFlow, 1e300, "Exhaust air flow (m³/s) must lie between 0 and 280; 1 × 10³⁰⁰ cannot be taken."},
         {Field::ExhaustFlow, nan, "Exhaust air flow (m³/s) must lie between 0 and 280; a value that is no number cannot be taken."},
         {Field::OutdoorRH, 100.5, "Outdoor relative humidity (%) must lie between 0 and 100; 100.5 cannot be taken."},
         {Field::ExhaustRH, -0.5, "Exhaust relative humidity (%) must lie between 0 and 100; -0.5 cannot be taken."},
         {Field::MinEfficiency, inf, "Minimum efficiency (%) must lie between 0 and 100; ∞ cannot be taken."},
         {Field::SetPressureDrop, 2000.5, "Maximum pressure drop (Pa) must lie between 0 and 2000; 2000.5 cannot be taken."}},
        capture);
    // Saves once more after the refusals; a value the section had taken despite its message would
    // now reach the database.
    ASSERT_TRUE(offer.SaveOffer(prompt)) << qPrintable(capture.texts().join(u'\n'));

    COffer loaded;
    ASSERT_TRUE(loaded.LoadOffer(offer.Header().m_nIdOffer, offer.Units().m_nIdUnitRow));
    ASSERT_TRUE(loaded.LoadUnitSections());
    const CRecupRotativoSect* reopened = nullptr;
    // The wheel is looked up by its class, so the test does not depend on how many sections the
    // sample unit puts before it.
    for (int i = 0; i < loaded.GetSectionCount() && !reopened; ++i)
        reopened = dynamic_cast<const CRecupRotativoSect*>(loaded.GetSection(i));
    ASSERT_NE(reopened, nullptr);
    // The loaded design must equal the values set before the first save, exactly and without
    // tolerance.
    EXPECT_EQ(reopened->m_design.outdoorFlowM3s, 3.0);
    EXPECT_EQ(reopened->m_design.exhaustFlowM3s, 2.5);
    EXPECT_EQ(reopened->m_design.outdoorTempC, -12.0);
    EXPECT_EQ(reopened->m_design.exhaustTempC, 21.5);
    EXPECT_EQ(reopened->m_design.outdoorRelHumidityPct, 85.0);
    EXPECT_EQ(reopened->m_design.exhaustRelHumidityPct, 35.0);
    EXPECT_EQ(reopened->m_design.minEfficiencyPct, 70.0);
    EXPECT_EQ(reopened->m_design.maxPressureDropPa, 180.0);
}

INSTANTIATE_TEST_SUITE_P(Engines, RecoveryInputsTest, testing::Values(DbEngine::SQLite, DbEngine::PostgreSQL),
                         [](const testing::TestParamInfo<DbEngine>& info) {
                             // Names each instance after its engine, so a failure shows which
                             // database it belongs to.
                             return TestDatabases::engineName(info.param).toStdString();
                         });

} // namespace
