#include "app/CLanguage.h"
#include "app/InterfaceText.h"
#include "platform/coillib/CoilCodes.h"
#include "platform/messages/MessageBox.h"
#include "sections/coils/CoilLibraryError.h"
#include "sections/coils/CoilWarningTexts.h"
#include "support/SampleEnglishTest.h"

#include <gtest/gtest.h>

#include <vector>

// The coil library's remarks and errors as texts.

namespace {

using Kind = CoilCalculationKind;

// Every error code the engine gives.
const std::vector<int> kEngineErrors{
    coillib::NotInitialised, coillib::UnknownGeometry, coillib::BadDimensions,     coillib::BadAir,
    coillib::BadFins,        coillib::BadRows,         coillib::NotFinite,         coillib::BadGlycol,
    coillib::UnknownFluid,   coillib::GeometryNotAvailable, coillib::TargetNotReached,
    coillib::TargetImpossible, coillib::FluidFreezing, coillib::RefrigerantOutOfRange,
    coillib::SteamOutOfRange, coillib::NoConvergence,  coillib::NoCircuitFits,     coillib::TubeNotAllowed,
};

// Every remark the engine gives, one coil or the run-around pair.
const std::vector<int> kEngineWarnings{
    coillib::VelocityLow,   coillib::VelocityHigh,    coillib::PressureDropAboveMaximum,
    coillib::CarryOver,     coillib::SurfaceBelowZero, coillib::NearFreezing,
    coillib::SaturatedOutlet, coillib::OutsideCorrelation, coillib::DesignNotReached,
    coillib::PairBelowMinimumEfficiency, coillib::PairFlowChosen, coillib::PairCircuitsChosen,
};

} // namespace

TEST(CoilWarningTexts, EachCodeNamesTheTextOfItsPlaceInTheTable)
{
    const struct
    {
        int code;
        int text;
    } cases[] = {
        {-99, 1140000},   {130, 1140640},   {131, 1140650},   {150, 1140660},   {151, 1140670},
        {10306, 1140720}, {10310, 1140730}, {11405, 1141070}, {19000, 1141160}, {41190, 1141260},
        {41100, 1141270}, {0, 0},           {12345, 0},       {-1, 0},          {15000, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CoilWarningTexts::TextNumber(c.code), c.text) << c.code;
        EXPECT_EQ(CoilWarningTexts::Contains(c.code), c.text != 0) << c.code;
    }
}

// The calculations pass 15000 for the engine's 150, which the table also holds; no other error of
// the engine may fall on a remark's text.
TEST(CoilWarningTexts, OfTheEnginesErrorsOnly150IsInTheTable)
{
    for (int code : kEngineErrors)
        EXPECT_EQ(CoilWarningTexts::Contains(code), code == coillib::NotInitialised) << code;
    for (int code : kEngineWarnings)
        EXPECT_TRUE(CoilWarningTexts::Contains(code)) << code;
}

TEST(CoilLibraryError, EachCodeGetsTheMessageOfItsClass)
{
    const struct
    {
        const char* what;
        int code;
        Kind kind;
        int text;
        bool velocityLimits;
    } cases[] = {
        {"not initialised, as the calculations pass it", 15000, Kind::WaterCoil, 47415, false},
        {"unknown geometry", 1001, Kind::WaterCoil, 47401, false},
        {"geometry not available", 1013, Kind::Evaporator, 47401, false},
        {"sizes", 1002, Kind::Condenser, 47402, false},
        {"air", 1003, Kind::Evaporator, 47403, false},
        {"fins", 1004, Kind::WaterCoil, 47404, false},
        {"rows", 1005, Kind::RunAroundPair, 47405, false},
        {"a value that is no number", 1006, Kind::Evaporator, 47406, false},
        {"glycol", 1007, Kind::WaterCoil, 47407, false},
        {"fluid", 1008, Kind::Evaporator, 47408, false},
        {"another input code", 1009, Kind::Evaporator, 47410, false},
        {"a check: an input error goes by its class", 1003, Kind::Check, 47410, false},
        {"target not reached", 2008, Kind::WaterCoil, 47430, false},
        {"target impossible", 3005, Kind::Evaporator, 47440, false},
        {"freezing", 4001, Kind::WaterCoil, 47450, false},
        {"refrigerant out of range", 5001, Kind::Condenser, 47420, false},
        {"no convergence", 6001, Kind::RunAroundPair, 47460, false},
        {"no circuit count fits", 7001, Kind::WaterCoil, 47440, true},
        {"silent class", 8001, Kind::WaterCoil, 0, false},
        {"another class", 9001, Kind::WaterCoil, 47410, false},
        {"tube not allowed, water coil", 11001, Kind::WaterCoil, 412250, false},
        {"tube not allowed, condenser", 11001, Kind::Condenser, 47410, false},
        {"tube not allowed, evaporator", 11001, Kind::Evaporator, 47410, false},
        {"tube not allowed, run-around pair", 11001, Kind::RunAroundPair, 47410, false},
        {"a remark's code", 10100, Kind::Evaporator, 1140680, false},
        {"150 itself is a remark's code", 150, Kind::WaterCoil, 1140660, false},
        {"condenser 101", 101, Kind::Condenser, 47400, false},
        {"condenser 200", 200, Kind::Condenser, 0, false},
        {"101 elsewhere", 101, Kind::WaterCoil, 47410, false},
        {"a check: a remark's code goes by its class", 10100, Kind::Check, 47410, false},
        {"a check: 150 goes by its class", 150, Kind::Check, 47410, false},
        {"a check: not initialised", 15000, Kind::Check, 47410, false},
        {"a check: tube not allowed", 11001, Kind::Check, 47410, false},
        {"a check: target not reached", 2008, Kind::Check, 47430, false},
        {"a check: no circuit count fits", 7001, Kind::Check, 47440, true},
        {"a check: silent class", 8001, Kind::Check, 0, false},
        {"200 elsewhere", 200, Kind::Evaporator, 47410, false},
        {"no error shown by the condenser", 0, Kind::Condenser, 47410, false},
        {"a negative code", -2, Kind::RunAroundPair, 47410, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const CoilErrorMessage message = CoilLibraryErrorMessage(c.code, c.kind);
        EXPECT_EQ(message.textNumber, c.text);
        EXPECT_EQ(message.velocityLimits, c.velocityLimits);
    }
}

using CoilLibraryErrorTexts = SampleEnglishTest;

TEST_F(CoilLibraryErrorTexts, TheMessageIsShownInTheInterfaceLanguage)
{
    platform::MessageCapture capture;
    EXPECT_TRUE(ShowCoilLibraryError(7001, Kind::WaterCoil));
    EXPECT_TRUE(ShowCoilLibraryError(2008, Kind::WaterCoil));
    EXPECT_FALSE(ShowCoilLibraryError(8001, Kind::WaterCoil));
    EXPECT_FALSE(ShowCoilLibraryError(200, Kind::Condenser));
    ASSERT_EQ(capture.messages().size(), 2);
    const QString limits = InterfaceText(47440);
    EXPECT_FALSE(limits.trimmed().isEmpty());
    EXPECT_EQ(capture.texts().at(0), limits + QStringLiteral(". \n MIN=0.2 m/s MAX=3.0 m/s"));
    EXPECT_EQ(capture.texts().at(1), InterfaceText(47430));
    EXPECT_EQ(capture.messages().at(0).buttons, platform::MessageButtons::Ok);
}

// Every remark and message the coils can show is there in the three sample languages, and the
// Italian and Finnish ones are translated.
TEST_F(CoilLibraryErrorTexts, EveryRemarkAndMessageHasItsTextInTheThreeLanguages)
{
    std::vector<int> numbers{1140000, 47400, 47410, 47415, 47420, 47430, 47440, 47450, 47460, 412250};
    for (int pair = 2; pair <= 65; ++pair)
        numbers.push_back(1140640 + 10 * (pair - 2));
    for (int code : kEngineWarnings)
        EXPECT_NE(CoilWarningTexts::TextNumber(code), 0) << code;

    CLanguage english;
    CLanguage italian;
    CLanguage finnish;
    ASSERT_TRUE(english.Open(QStringLiteral("English")));
    ASSERT_TRUE(italian.Open(QStringLiteral("Italiano")));
    ASSERT_TRUE(finnish.Open(QStringLiteral("Finnish")));
    for (int number : numbers) {
        QString englishText;
        QString italianText;
        QString finnishText;
        english.GetText(number, englishText);
        italian.GetText(number, italianText);
        finnish.GetText(number, finnishText);
        EXPECT_FALSE(englishText.trimmed().isEmpty()) << number;
        EXPECT_FALSE(italianText.trimmed().isEmpty()) << number;
        EXPECT_FALSE(finnishText.trimmed().isEmpty()) << number;
        EXPECT_NE(italianText, englishText) << number;
        EXPECT_NE(finnishText, englishText) << number;
    }
}
