#include "offer/COffer.h"
#include "offer/OfferFakes.h"

#include "app/CZEFApp.h"
#include "app/CatalogueTables.h"
#include "platform/messages/MessageBox.h"
#include "platform/settings/Profile.h"
#include "sections/base/SectionTypeCodes.h"
#include "support/ScopedAttenuationTable.h"
#include "support/TestDatabases.h"
#include "support/TestWorkingFolder.h"

#include <gtest/gtest.h>

namespace {

using Bands = std::array<double, 8>;
using AttenuationRow = ScopedAttenuationTable::Row;

AttenuationRow Attenuation(double key, double bandDb)
{
    return ScopedAttenuationTable::Flat(key, bandDb);
}

Bands Flat(double db)
{
    Bands bands;
    bands.fill(db);
    return bands;
}

// from the first band on, each band step dB more than the one before
Bands Ramp(double firstDb, double stepDb)
{
    Bands bands;
    for (std::size_t band = 0; band < bands.size(); ++band)
        bands[band] = firstDb + stepDb * double(band);
    return bands;
}

// What a fan's own sound calculation leaves, side by side: the spectra before and after the fan
// (less the sections on the way), the band values of each call (the fan's own levels, negated)
// and its own spectrum after each call.
struct FanSound
{
    bool returnFan = false;
    Bands beforeFan{};
    Bands afterFan{};
    Bands bandsBefore{};     // left by the call with 0
    Bands bandsAfter{};      // left by the call with 1
    Bands casing{};          // its own spectrum after the call with 1
};

class SoundFan : public TestFan
{
public:
    explicit SoundFan(const FanSound& given) : TestFan(SectionType::Fan), m_given(given)
    {
        m_bReturnFan = given.returnFan;
        sound.beforeFan = given.beforeFan;
        sound.afterFan = given.afterFan;
    }
    void SetAttenuation(double x, double add) override
    {
        calls.append({x, add});
        const bool after = x != 0.0;
        m_bands = after ? m_given.bandsAfter : m_given.bandsBefore;
        // the own spectrum of the inlet side is no casing sound: a level nobody expects
        sound.fan = after ? m_given.casing : Flat(123.0);
    }
    QList<std::pair<double, double>> calls;

private:
    FanSound m_given;
};

// A first row of 3 dB that serves for a missing row, no A-weighting, 5 dB through the casing.
class UnitSoundSpectrum : public testing::Test
{
protected:
    static void SetTable(const QList<AttenuationRow>& rows) { ScopedAttenuationTable::Set(rows); }

    SoundFan& AddFan(const FanSound& sound) { return Place(offer, std::make_unique<SoundFan>(sound)); }

    Bands Block(COffer::SoundBlock block) const
    {
        Bands bands;
        for (std::size_t band = 0; band < bands.size(); ++band)
            bands[band] = offer.Figures().m_dSoundSpectrum[block * COffer::kSoundBlockSize + band];
        return bands;
    }
    double Total(COffer::SoundBlock block, std::size_t which) const
    {
        return offer.Figures().m_dSoundSpectrum[block * COffer::kSoundBlockSize + which];
    }

    static void ExpectBands(const Bands& actual, const Bands& expected, const std::string& what)
    {
        for (std::size_t band = 0; band < actual.size(); ++band)
            EXPECT_NEAR(actual[band], expected[band], 0.005) << what << ", band " << band + 1;
    }

    ScopedAttenuationTable table{{Attenuation(1.0, 3.0), Attenuation(98.0, 0.0), Attenuation(99.0, 5.0)}};
    COffer offer;
};

const FanSound kSupply{false, Ramp(-1.0, -1.0), Flat(-3.0), Flat(-70.0), Ramp(-80.0, -1.0), Flat(80.0)};
const FanSound kReturn{true, Flat(-2.0), Flat(0.0), Flat(-60.0), Ramp(-50.0, -1.0), Flat(74.0)};
const FanSound kSecondSupply{false, Flat(0.0), Flat(0.0), Flat(-90.0), Flat(-91.0), Flat(80.0)};

TEST_F(UnitSoundSpectrum, EachFanFillsTheBlocksOfItsSideAndTheCasingSumsThem)
{
    // before and after the fan: the spectrum on its way less the call's band values
    const Bands supplyBefore = Ramp(69.0, -1.0);  // -1 - (-70), -2 - (-70), ...
    const Bands supplyAfter = Ramp(77.0, 1.0);    // -3 - (-80), -3 - (-81), ...
    const struct
    {
        const char* what;
        QList<FanSound> fans;
        std::array<Bands, 5> blocks;  // supply before and after, return before and after, casing
    } cases[] = {
        {"no fan: nothing", {}, {Flat(0.0), Flat(0.0), Flat(0.0), Flat(0.0), Flat(0.0)}},
        // a single fan: its casing sound less the 5 dB of the casing, once
        {"one supply fan", {kSupply}, {supplyBefore, supplyAfter, Flat(0.0), Flat(0.0), Flat(75.0)}},
        // 10 lg(10^8 + 10^7.4) - 5 = 80.973 - 5
        {"a supply and a return fan", {kSupply, kReturn},
         {supplyBefore, supplyAfter, Flat(58.0), Ramp(50.0, 1.0), Flat(75.973)}},
        {"a return fan first", {kReturn, kSupply},
         {supplyBefore, supplyAfter, Flat(58.0), Ramp(50.0, 1.0), Flat(75.973)}},
        // the casing correction again at the third fan: 10 lg(2 x 10^8) - 5 = 78.010, then
        // 10 lg(10^7.4 + 10^7.8010) - 5 = 74.463; the last supply fan's blocks stay
        {"three fans", {kSupply, kSecondSupply, kReturn},
         {Flat(90.0), Flat(91.0), Flat(58.0), Ramp(50.0, 1.0), Flat(74.463)}},
    };
    for (const auto& c : cases) {
        offer.ClearSections();
        for (const FanSound& fan : c.fans)
            AddFan(fan);
        // a section that is no fan adds nothing
        Add(offer, SectionType::Silencer);
        platform::MessageCapture capture;
        offer.ComputeUnitSoundSpectrum();
        for (const COffer::SoundBlock block : {COffer::SupplyBeforeFan, COffer::SupplyAfterFan,
                                               COffer::ReturnBeforeFan, COffer::ReturnAfterFan, COffer::Casing})
            ExpectBands(Block(block), c.blocks[block], std::string(c.what) + ", block " + std::to_string(block));
        EXPECT_TRUE(capture.texts().isEmpty()) << c.what;
    }
}

TEST_F(UnitSoundSpectrum, TheFanIsAskedForItsInletThenItsOutlet)
{
    SoundFan& fan = AddFan(kSupply);
    offer.ComputeUnitSoundSpectrum();
    EXPECT_EQ(fan.calls, (QList<std::pair<double, double>>{{0.0, 0.0}, {1.0, 0.0}}));
}

TEST_F(UnitSoundSpectrum, TotalsOfTenDecibelsOrLessCountNothing)
{
    const struct
    {
        const char* what;
        double bandDb;      // every band of the supply fan's block before the fan
        double totalDb;     // both totals: 8 equal bands are 10 lg 8 = 9.031 dB louder
    } cases[] = {
        {"silence in every band", 0.0, 0.0},
        {"just below 10 dB", 0.96, 0.0},     // 9.991
        {"just above 10 dB", 0.98, 10.011},
        {"a loud fan", 70.0, 79.031},
    };
    for (const auto& c : cases) {
        offer.ClearSections();
        FanSound fan = kSupply;
        fan.beforeFan = Flat(0.0);
        fan.bandsBefore = Flat(-c.bandDb);
        AddFan(fan);
        offer.ComputeUnitSoundSpectrum();
        EXPECT_NEAR(Total(COffer::SupplyBeforeFan, COffer::kAWeightedTotal), c.totalDb, 0.0005) << c.what;
        EXPECT_NEAR(Total(COffer::SupplyBeforeFan, COffer::kLinearTotal), c.totalDb, 0.0005) << c.what;
        // the blocks without a fan stay silent
        EXPECT_EQ(Total(COffer::ReturnAfterFan, COffer::kLinearTotal), 0.0) << c.what;
    }
}

TEST_F(UnitSoundSpectrum, AMissingRowIsToldOnceAndTheFirstRowServes)
{
    const struct
    {
        const char* what;
        QList<AttenuationRow> table;
        QList<FanSound> fans;
        double casingDb;            // every band
        double casingAWeightedDb;
        int messages;
    } cases[] = {
        // 80 - 3 at the end, as no sum was formed; 77 + 10 lg 8 = 86.031
        {"no casing row, one fan", {Attenuation(1.0, 3.0), Attenuation(98.0, 0.0)}, {kSupply}, 77.0, 86.031, 1},
        // 10 lg(2 x 10^8) - 3 = 80.010; + 9.031
        {"no casing row, two fans", {Attenuation(1.0, 3.0), Attenuation(98.0, 0.0)}, {kSupply, kSecondSupply}, 80.010, 89.041, 1},
        // 75 - 3 + 9.031
        {"no A-weighting row", {Attenuation(1.0, 3.0), Attenuation(99.0, 5.0)}, {kSupply}, 75.0, 81.031, 1},
        {"neither row", {Attenuation(1.0, 3.0)}, {kSupply}, 77.0, 83.031, 1},
        // a unit without fans needs no row at all, so it is silent on an empty table too
        {"no casing row, no fan", {Attenuation(1.0, 3.0), Attenuation(98.0, 0.0)}, {}, 0.0, 0.0, 0},
        {"an empty table, no fan", {}, {}, 0.0, 0.0, 0},
    };
    for (const auto& c : cases) {
        SetTable(c.table);
        offer.ClearSections();
        for (const FanSound& fan : c.fans)
            AddFan(fan);
        platform::MessageCapture capture;
        offer.ComputeUnitSoundSpectrum();
        ExpectBands(Block(COffer::Casing), Flat(c.casingDb), c.what);
        EXPECT_NEAR(Total(COffer::Casing, COffer::kAWeightedTotal), c.casingAWeightedDb, 0.0005) << c.what;
        EXPECT_EQ(capture.texts().size(), c.messages) << c.what;
    }
}

// On the sample catalogue, started as the program starts.
class SampleUnitSoundSpectrum : public testing::Test
{
protected:
    void SetUp() override
    {
        ZEF_REQUIRE_DATABASES(folder);
        platform::profile().writeText(QStringLiteral("Options"), QStringLiteral("Language"), QStringLiteral("English"));
        platform::MessageCapture startup;
        ASSERT_TRUE(theApp.InitInstance()) << qPrintable(startup.texts().join(u'\n'));
    }
    void TearDown() override { theApp.ExitInstance(); }

    TestWorkingFolder folder;
    COffer offer;
};

TEST_F(SampleUnitSoundSpectrum, AFlatSpectrumThroughTheSampleAWeighting)
{
    FanSound fan;
    fan.bandsBefore = Flat(-70.0);
    Place(offer, std::make_unique<SoundFan>(fan));
    offer.ComputeUnitSoundSpectrum();
    const double* before = &offer.Figures().m_dSoundSpectrum[COffer::SupplyBeforeFan * COffer::kSoundBlockSize];
    // 70 dB less 26.2, 16.1, 8.6, 3.2, 0, -1.2, -1.0, 1.1: 43.8, 53.9, 61.4, 66.8, 70, 71.2, 71.0,
    // 68.9 dB; their powers 10^(L/10) add up to 4.997 x 10^7: 76.99 dB
    EXPECT_NEAR(before[COffer::kAWeightedTotal], 77.0, 0.05);
    EXPECT_NEAR(before[COffer::kLinearTotal], 79.0, 0.05);
    EXPECT_LT(before[COffer::kAWeightedTotal], before[COffer::kLinearTotal]);
}

TEST_F(SampleUnitSoundSpectrum, AMissingRowIsToldInTheInterfaceLanguage)
{
    for (AttenuationRow& row : g_SectionAttenuation)
        row[0] = 200.0;
    Place(offer, std::make_unique<SoundFan>(kSupply));
    platform::MessageCapture capture;
    offer.ComputeUnitSoundSpectrum();
    EXPECT_EQ(capture.texts(), QStringList{QStringLiteral("The attenuation table has no row for the A-weighting or the "
                                                          "casing correction; its first row is used instead.")});
}

} // namespace
