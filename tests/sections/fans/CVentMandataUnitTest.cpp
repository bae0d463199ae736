/*
 * Checks how a fan section finds the air path it serves in a unit, and the pressure drop, sound
 * spectra, filter share, array gaps, weight and module break it reports. The path tests build a
 * row of sections in an offer, set the split and the fan's flags, run the calculation and read the
 * result back from the fan and its neighbours. The neighbours are fakes with fixed figures, so an
 * unexpected sum points to the choice of sections and not to their own formulas. The later tests
 * work on a bare fan or on a new offer per case, with literal expected values.
 */
#include "sections/fans/CVentMandata.h"

#include "offer/COffer.h"
#include "offer/OfferFakes.h"
#include "sections/other/CFiltri.h"

#include "support/ScopedSectionConfig.h"
#include "support/SectionRow.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <vector>

namespace {

using namespace SectionType;

// A filter kind that the test can make (the filter base's constructor is for the kinds).
class FilterKind : public CFiltri
{
public:
    explicit FilterKind(int typeCode) : CFiltri(typeCode) {}
};

// A section on a fan's air path with the drop and attenuation bands the test gives it; it counts
// the validity checks that the fan asks of the filters.
template <typename Base>
class OnPath : public Base
{
public:
    template <typename... Args>
    explicit OnPath(Args&&... args) : Base(std::forward<Args>(args)...) {}
    // A negative value stands for a section that cannot give its drop; the fan then reports -1 and
    // stops its walk.
    double GetPressureDrop() override { return drop; }
    // Replaces the section's own sound calculation: the key is only recorded, and the bands set by
    // the test are copied to m_bands, where the fan reads them. The explicit this is needed
    // because m_bands belongs to a base that depends on the template parameter.
    void SetAttenuation(double key, double) override
    {
        attenuationKeys.append(key);
        this->m_bands = bands;
    }
    // Agrees to whatever is asked, so the count shows the fan's calls without a refusal changing
    // the outcome.
    bool CanChangeTo(bool) override
    {
        ++checks;
        return true;
    }

    double drop = 0.0;
    std::array<double, 8> bands{};
    // One entry per SetAttenuation call, in call order; an empty list proves that the walk never
    // reached the section.
    QList<double> attenuationKeys;
    // Runs on over repeated calculations, since nothing resets it.
    int checks = 0;
};

using PathSection = OnPath<TestSection>;
using PathFilter = OnPath<Fake<FilterKind>>;
using PathExchanger = OnPath<TestExchanger>;

// Equal bands let one number describe a whole spectrum, so a comparison depends on which sections
// were taken and not on the band.
std::array<double, 8> Uniform(double value)
{
    std::array<double, 8> bands;
    bands.fill(value);
    return bands;
}

// Section i of these units drops 2^i Pa and attenuates 2^i dB in every band, so that a sum
// tells which sections it took; sections are 500 mm long. Fans are real fan sections with a
// free outlet (no drop of their own), filters (9 to 14) filter kinds, 22 and 23 exchangers.
class FanPathTest : public testing::Test
{
protected:
    // Appends to the offer without clearing it, so a test that builds several units must clear the
    // sections first, or the indexes no longer match the row. The split and the other unit
    // settings are left to the caller.
    void Build(std::initializer_list<RowSection> row)
    {
        int i = 0;
        for (const RowSection& entry : row) {
            CBaseSect* section = nullptr;
            // Powers of two keep the sums unambiguous and exact in a double: 11 can only be
            // sections 0, 1 and 3. Fans use up an index too, so the section after a fan at index 1
            // has bit 4.
            const double bit = double(1 << i);
            if (entry.type == Fan) {
                auto& fan = Place(offer, std::make_unique<CVentMandata>());
                // Value 160 of accessory 57 makes the fan's own drop 0 even without an opening.
                // Without it a fan that has no opening would give -1 and spoil the sums.
                fan.SetAccessoryValue(57, 160);
                section = &fan;
            } else if (entry.type >= ActivatedCarbonFilter && entry.type <= RollFilter) {
                // The range test relies on the filter type codes being consecutive.
                auto& filter = Place(offer, std::make_unique<PathFilter>(entry.type, entry.type));
                filter.drop = bit;
                filter.bands = Uniform(bit);
                section = &filter;
            } else if (entry.type == PlateRecovery || entry.type == RotaryRecovery) {
                // Only the bands get the bit here; the drop stays 0 until a test sets it. A wheel
                // at index 2 therefore shows up in the spectra as 4 dB but adds nothing of its own
                // to the pressure sum.
                auto& exchanger = Place(offer, std::make_unique<PathExchanger>(entry.type));
                exchanger.bands = Uniform(bit);
                section = &exchanger;
            } else {
                auto& plain = Place(offer, std::make_unique<PathSection>(entry.type));
                plain.drop = bit;
                plain.bands = Uniform(bit);
                section = &plain;
            }
            // Set after the branches so that fans, filters, exchangers and plain sections get
            // their level in the same way.
            section->m_place.onTop = entry.onTop;
            ++i;
        }
    }
    // The index must hold a fan, because the result of the cast is dereferenced unchecked.
    CVentMandata& FanAt(int index) { return *dynamic_cast<CVentMandata*>(offer.GetSection(index)); }
    // T must match the kind that Build chose for the type code: PathFilter for filters,
    // PathExchanger for the two recoveries, PathSection for the rest except fans.
    template <typename T>
    T& At(int index) { return *dynamic_cast<T*>(offer.GetSection(index)); }
    // the fan at index with its stream and side flag, after its calculation
    CVentMandata& Compute(int index, bool returnFan, bool side)
    {
        // The side flag is set directly instead of through UpdateAirSide, so a path can be tested
        // with either flag whatever the fan's level. The returned reference is the fan in the
        // offer, so it shows the results of later calculations as well.
        CVentMandata& fan = FanAt(index);
        fan.m_bReturnFan = returnFan;
        fan.sideFlag = side;
        fan.ComputeInternalPressureDrop();
        return fan;
    }
    // the bands a spectrum keeps after the sections at these indexes took theirs off
    static std::array<double, 8> Without(std::initializer_list<int> indexes)
    {
        // Attenuation is taken off a spectrum that starts at 0, so the expected bands are
        // negative: sections 0 and 1 give -3 in each band, and an empty list gives 0.
        double sum = 0.0;
        for (const int i : indexes)
            sum += double(1 << i);
        return Uniform(0.0 - sum);
    }

    // Declared before the offer, so it is set up first and torn down last.
    ScopedSectionConfig config;
    COffer offer;
};

} // namespace

// --- Side flag ---------------------------------------------------------------------------------------

TEST_F(FanPathTest, TheSideFlagIsTheLevelUnlessTheFanStandsBeforeAPlainSplit)
{
    struct Case
    {
        const char* what;
        int splitType;      // the section at index 2
        int split;          // -1 none
        int fanIndex;
        bool onTop;
        bool reversed;
        bool side;
    };
    // The rows follow one rule: the flag is the level, except that a fan before a split that is
    // neither a recovery nor a three-damper chamber gets false; the reversed flag then inverts the
    // result. Positions count from 1, so the fan at index 1 is position 2, which is not before
    // split 2, and it keeps its level.
    const Case cases[] = {
        {"no split, lower level", Silencer, -1, 0, false, false, false},
        {"no split, upper level", Silencer, -1, 0, true, false, true},
        {"no split, lower level, reversed", Silencer, -1, 0, false, true, true},
        {"upper, before a filter at the split", PanelFilter, 2, 0, true, false, false},
        {"upper, before a filter at the split, reversed", PanelFilter, 2, 0, true, true, true},
        {"upper, before a heat wheel at the split", RotaryRecovery, 2, 0, true, false, true},
        {"upper, before a three-damper chamber", ThreeDamperChamber, 2, 0, true, false, true},
        {"upper, position 2 equals the split index 2", PanelFilter, 2, 1, true, false, true},
        {"upper, after the split", PanelFilter, 2, 3, true, false, true},
    };
    for (const Case& c : cases) {
        offer.ClearSections();
        Build({{Fan}, {Fan}, {c.splitType}, {Fan}});
        offer.EditUnit().m_nSplitIndex = c.split;
        CVentMandata& fan = FanAt(c.fanIndex);
        fan.m_place.onTop = c.onTop;
        fan.m_bReversed = c.reversed;
        // Starts from the opposite of the expected value, so a call that leaves the flag alone
        // fails in every row.
        fan.sideFlag = !c.side;
        EXPECT_TRUE(fan.UpdateAirSide()) << c.what;
        EXPECT_EQ(fan.sideFlag, c.side) << c.what;
    }
}

// --- Internal pressure drop: which sections, and which way -----------------------------------------

TEST_F(FanPathTest, TheAirPathOfEachFanGivesItsDropAndItsSpectra)
{
    struct Case
    {
        const char* what;
        // The arrays behind these lists live as long as the table, because each Case is
        // initialised in place with braces. A Case copied out of the table would not keep them
        // alive.
        std::initializer_list<RowSection> unit;
        int split;
        bool vertical;
        int fanIndex;
        bool returnFan;
        bool side;
        std::vector<int> path;        // the sections whose drops add up (the fans drop nothing)
        // The spectra can take a section that the drop leaves out. For the lower return fan at a
        // horizontal coil split the drop is 1 + 8 = 9, while the downstream spectrum loses 8 + 4 =
        // 12 dB, since the coil at index 2 counts there.
        std::initializer_list<int> upstream;
        std::initializer_list<int> downstream;
    };
    const Case cases[] = {
        {"one fan, no split: every section, whatever its level",
         {{PanelFilter}, {Silencer, true}, {Fan}, {Silencer}}, -1, false, 2, false, false, {0, 1, 3}, {0, 1}, {3}},
        {"one fan, side flag set: the row the other way",
         {{PanelFilter}, {Silencer}, {Fan}, {Silencer}}, -1, false, 2, false, true, {0, 1, 3}, {3}, {0, 1}},
        {"two fans, no split: the lower fan takes the lower sections",
         {{PanelFilter}, {Fan}, {BagFilter, true}, {Fan, true}, {Silencer, true}}, -1, false, 1, false, false,
         {0}, {0}, {}},
        {"two fans, no split: the upper return fan, upstream where the side flag says",
         {{PanelFilter}, {Fan}, {BagFilter, true}, {Fan, true}, {Silencer, true}}, -1, false, 3, true, true,
         {2, 4}, {2}, {4}},
        {"vertical split: the return fan takes what stands before it; the coil at the split downstream",
         {{PanelFilter}, {Fan}, {HeatingWaterCoil}, {BagFilter}, {Fan}}, 2, true, 1, true, false, {0}, {0}, {2}},
        {"vertical split: the supply fan from the split on; the coil at the split once",
         {{PanelFilter}, {Fan}, {HeatingWaterCoil}, {BagFilter}, {Fan}}, 2, true, 4, false, false, {2, 3}, {2, 3}, {}},
        {"horizontal split at a heat wheel: the upper return fan takes the upper sections before it",
         {{PanelFilter, true}, {Fan, true}, {RotaryRecovery}, {BagFilter}, {Fan}}, 2, false, 1, true, true,
         {0}, {2}, {0}},
        {"horizontal split at a heat wheel: the lower supply fan from the split on",
         {{PanelFilter, true}, {Fan, true}, {RotaryRecovery}, {BagFilter}, {Fan}}, 2, false, 4, false, false,
         {3}, {2, 3}, {}},
        {"horizontal split at a three-damper chamber: as at a wheel",
         {{PanelFilter, true}, {Fan, true}, {ThreeDamperChamber}, {BagFilter}, {Fan}}, 2, false, 1, true, true,
         {0}, {2}, {0}},
        {"horizontal split at a coil: the lower return fan with the upper sections after the split",
         {{PanelFilter}, {Fan}, {HeatingWaterCoil}, {Silencer, true}, {BagFilter}, {Fan}}, 2, false, 1, true, false,
         {0, 3}, {0}, {3, 2}},
        {"horizontal split at a coil: the lower supply fan",
         {{PanelFilter}, {Fan}, {HeatingWaterCoil}, {Silencer, true}, {BagFilter}, {Fan}}, 2, false, 5, false, false,
         {2, 4}, {2, 4}, {}},
    };
    for (const Case& c : cases) {
        offer.ClearSections();
        Build(c.unit);
        // Both unit settings are written for each row, because clearing the sections does not
        // stand for a reset of the unit.
        offer.EditUnit().m_nSplitIndex = c.split;
        offer.EditUnit().m_bVertical = c.vertical;
        // An exchanger at the split adds the drop of the fan's side. Both sides are set to 0 here
        // so that the sum holds nothing but the powers of two; the shares have their own test
        // below.
        if (c.split != -1 && offer.GetSection(c.split)->GetTypeCode() == RotaryRecovery)
            At<PathExchanger>(c.split).sideDrops = {0.0, 0.0};
        const CVentMandata& fan = Compute(c.fanIndex, c.returnFan, c.side);
        int drop = 0;
        for (const int i : c.path)
            drop += 1 << i;
        EXPECT_EQ(fan.internalPressureDrop, drop) << c.what;
        EXPECT_EQ(fan.sound.beforeFan, Without(c.upstream)) << c.what;
        EXPECT_EQ(fan.sound.afterFan, Without(c.downstream)) << c.what;
    }
}

TEST_F(FanPathTest, TheFansOwnDropCountsWhenItStandsOnItsPath)
{
    Build({{PanelFilter}, {Fan}});
    CVentMandata& fan = FanAt(1);
    // Takes back the free outlet that Build chose, so the opening counts again: 10000 m3/h through
    // 0.8 m2 is 3.47 m/s, and 1.1 v^2 gives 13.26, counted as 13, on top of the filter's 1 Pa.
    fan.SetAccessoryValue(57, 0);
    fan.selection.airFlowM3h = 10000.0;
    fan.m_casing.dampers[0].Parse(QStringLiteral("1 x 1000 x 800"));
    Compute(1, false, false);
    EXPECT_EQ(fan.internalPressureDrop, 1 + 13);
}

TEST_F(FanPathTest, ASectionWithoutItsDropEndsTheWalk)
{
    // the horizontal split at a coil: the lower return fan walks 0, then the upper 3 and 4
    Build({{PanelFilter}, {Fan}, {HeatingWaterCoil}, {Silencer, true}, {BagFilter, true}, {Fan}});
    offer.EditUnit().m_nSplitIndex = 2;
    // The failing section stands in the middle of the path, so the test can tell what was done
    // before the stop from what was skipped after it.
    At<PathSection>(3).drop = -1.0;
    const CVentMandata& fan = Compute(1, true, false);
    EXPECT_EQ(fan.internalPressureDrop, -1);
    EXPECT_TRUE(At<PathSection>(3).m_place.returnSide) << "the failing section still takes the air side";
    EXPECT_FALSE(At<PathFilter>(4).m_place.returnSide) << "the walk ended before it";
    EXPECT_TRUE(At<PathFilter>(4).attenuationKeys.isEmpty());
    // The failing section's 8 dB are already taken off, so its sound is handled even though its
    // drop is missing. Section 4 would have made it 24 dB.
    EXPECT_EQ(fan.sound.afterFan, Without({3}));
    EXPECT_EQ(fan.downstreamLengthMm, 500.0) << "the coil at the split is not placed";
    EXPECT_TRUE(At<PathSection>(2).attenuationKeys.isEmpty());
}

TEST_F(FanPathTest, TheExchangerAtTheSplitAddsTheShareOfTheFansSide)
{
    // Side 3 (the plate's first path) drops 110.6 Pa, side 2 (its second) 120.7 Pa, the plate
    // itself 30.4 Pa. The return fan walks the filter (1 Pa); the supply fan the exchanger at the
    // split with its own drop.
    struct Case
    {
        const char* what;
        int exchangerType;
        bool returnFan;
        int swapped;
        int drop;
    };
    const Case cases[] = {
        {"plate, return fan: the first path, cut to 110", PlateRecovery, true, 0, 1 + 110},
        {"plate, return fan, swapped sides: second path and own drop", PlateRecovery, true, 1, 1 + 120 + 30},
        {"plate, supply fan: own drop and the second path", PlateRecovery, false, 0, 150},
        {"plate, supply fan, swapped sides: the first path without own drop", PlateRecovery, false, 1, 110},
        {"wheel, return fan: the return side", RotaryRecovery, true, 0, 112},
        {"wheel, supply fan: the supply side", RotaryRecovery, false, 0, 151},
    };
    for (const Case& c : cases) {
        offer.ClearSections();
        Build({{PanelFilter}, {Fan}, {c.exchangerType}, {Fan}});
        offer.EditUnit().m_nSplitIndex = 2;
        offer.EditUnit().m_bVertical = true;
        offer.EditUnit().m_bSwapParts = c.swapped;
        auto& exchanger = At<PathExchanger>(2);
        // Index 0 is side 2 and index 1 is side 3. The fractions show the rounding: for the plate
        // each part is cut by itself, so 120.7 + 30.4 gives 150 and not 151. The wheel's figures
        // are not cut that way: 1 + 110.6 gives 112 and 120.7 + 30.4 gives 151.
        exchanger.sideDrops = {120.7, 110.6};
        exchanger.drop = 30.4;
        EXPECT_EQ(Compute(c.returnFan ? 1 : 3, c.returnFan, false).internalPressureDrop, c.drop) << c.what;

        // The same unit is computed a second time, so the -1 must replace the valid drop left by
        // the first calculation.
        exchanger.complete = false;
        EXPECT_EQ(Compute(c.returnFan ? 1 : 3, c.returnFan, false).internalPressureDrop, -1)
            << c.what << ", incomplete";
    }
}

TEST_F(FanPathTest, FiltersOnThePathAddTheirShareAndFollowTheSideFlag)
{
    // no split, one fan: every section is on the path; 11 and 13 drop 2 and 8 Pa, the roll
    // filter 4 Pa counts no share
    Build({{Silencer}, {BagFilter}, {RollFilter}, {AbsoluteFilter}, {Fan}});
    auto& bag = At<PathFilter>(1);
    auto& roll = At<PathFilter>(2);
    auto& absolute = At<PathFilter>(3);
    // The two filters start in different states, so the calculation has to bring them to the same
    // one: 3 with the side flag set, 2 without it.
    bag.m_choices.fanSideState = 2;
    absolute.m_choices.fanSideState = 3;
    roll.m_choices.fanSideState = 2;

    const CVentMandata& fan = Compute(4, false, true);
    EXPECT_DOUBLE_EQ(fan.filterShare, (2.0 + 8.0) / 1.5);
    EXPECT_EQ(bag.m_choices.fanSideState, 3);
    EXPECT_EQ(absolute.m_choices.fanSideState, 3);
    EXPECT_EQ(roll.m_choices.fanSideState, 2) << "a roll filter keeps its state";
    // the offer's filter kinds are checked, the absolute filter is not one of them
    EXPECT_EQ(bag.checks, 1);
    EXPECT_EQ(roll.checks, 1);
    EXPECT_EQ(absolute.checks, 0);

    Compute(4, false, false);
    // Reads the second result through the same reference. A share added to the old one would be
    // 13.33 instead of 6.67.
    EXPECT_DOUBLE_EQ(fan.filterShare, (2.0 + 8.0) / 1.5) << "computed afresh";
    EXPECT_EQ(bag.m_choices.fanSideState, 2);
    EXPECT_EQ(absolute.m_choices.fanSideState, 2);
    bag.m_choices.fanSideState = 0;
    Compute(4, false, true);
    EXPECT_EQ(bag.m_choices.fanSideState, 0) << "only 2 and 3 switch";
}

TEST_F(FanPathTest, TheSectionsOnThePathTakeTheFansAirSide)
{
    struct Case
    {
        bool returnFan;
        int swapped;
        bool airSide;
    };
    // The air side is the return flag, inverted when the unit's parts are swapped.
    const Case cases[] = {{false, 0, false}, {true, 0, true}, {false, 1, true}, {true, 1, false}};
    for (const Case& c : cases) {
        offer.ClearSections();
        // two fans without a split: the lower sections are the supply fan's, the upper the return fan's
        Build({{PanelFilter}, {Fan}, {Silencer, true}, {Fan, true}});
        offer.EditUnit().m_bSwapParts = c.swapped;
        const int fanIndex = c.returnFan ? 3 : 1;
        const int other = c.returnFan ? 0 : 2;
        // The section off the path starts with the opposite side, so the last check fails if the
        // walk touches it.
        offer.GetSection(other)->m_place.returnSide = !c.airSide;
        const CVentMandata& fan = Compute(fanIndex, c.returnFan, false);
        EXPECT_EQ(fan.m_place.returnSide, c.airSide) << c.returnFan << c.swapped;
        EXPECT_EQ(offer.GetSection(c.returnFan ? 2 : 0)->m_place.returnSide, c.airSide) << c.returnFan << c.swapped;
        EXPECT_EQ(offer.GetSection(other)->m_place.returnSide, !c.airSide) << "off the path";
    }
}

TEST_F(FanPathTest, ShortSectionsAfterTheFanLetItsSoundOut)
{
    Build({{Fan}, {Junction}, {Silencer}});
    // The length is summed along the path: 40 mm after the junction, 540 mm after the silencer.
    // The junction is still asked for its attenuation, but its 2 dB are not taken off because the
    // sum has not passed 50 mm.
    At<PathSection>(1).length = 40.0;
    const CVentMandata& fan = Compute(0, false, false);
    EXPECT_EQ(fan.downstreamLengthMm, 540.0);
    EXPECT_EQ(fan.sound.afterFan, Without({2})) << "40 mm are not past 50 mm, 540 are";
    EXPECT_EQ(fan.sound.beforeFan, Without({}));
    EXPECT_EQ(At<PathSection>(1).attenuationKeys, QList<double>{Junction}) << "its kind as the key";

    // computed again, the spectra start afresh
    Compute(0, false, false);
    // Spectra carried over from the first calculation would show -8 here instead of -4.
    EXPECT_EQ(fan.sound.afterFan, Without({2}));
}

// --- Fan array fit ----------------------------------------------------------------------------------

TEST_F(FanPathTest, AFanArrayFitsWhenItsGapsLeaveRoomForTheImpellers)
{
    struct Case
    {
        const char* what;
        int fans;
        // Rows and columns go in and come out. The passed values count for 7 fans, while 2, 4 and
        // 20 fans get 1 x 2, 2 x 2 and 4 x 5 although 0 is passed; 0 x 0 coming back means that
        // the array does not fit.
        int rows;           // passed
        int columns;
        int impellerMm;
        double moduleMm;
        const char* designation;
        int fitRows;
        int fitColumns;
        // Width + 200 - impeller - columns x module, shared among the columns - 1 gaps: for 20
        // fans (1400 + 200 - 200 - 5 x 250) / 4 = 37.5. With one column the remainder stays
        // undivided.
        double horizontalGap;
        // Height - 100 - rows x module, shared among the rows - 1 gaps: for 20 fans (1500 - 100 -
        // 4 x 250) / 3 = 133.3. A WR design leaves out the 100, so 4 fans of 600 mm have 300.
        double verticalGap;
    };
    // the part is 1400 mm wide inside and 1500 mm high
    const Case cases[] = {
        {"4 fans of 600 mm", 4, 0, 0, 250, 600.0, "ER56C", 2, 2, 150.0, 200.0},
        {"7 fans keep the rows and columns passed", 7, 1, 3, 250, 400.0, "ER56C", 1, 3, 75.0, 1000.0},
        {"7 fans in one column: no division", 7, 2, 1, 250, 600.0, "ER56C", 2, 1, 750.0, 200.0},
        {"20 fans are 4 x 5", 20, 0, 0, 200, 250.0, "ER56C", 4, 5, 37.5, 400.0 / 3.0},
        {"a WR design counts no impeller and no base allowance", 4, 0, 0, 250, 600.0, "ER56C-WR", 2, 2, 400.0, 300.0},
        {"modules wider than the part", 4, 0, 0, 250, 800.0, "ER56C", 0, 0, -250.0, 0.0},
        {"impellers too large for gap and module", 4, 0, 0, 700, 100.0, "ER56C", 0, 0, 700.0, 0.0},
        {"too low for two rows", 4, 0, 0, 150, 720.0, "ER56C", 0, 0, 10.0, -40.0},
        {"no module size counts 0", 2, 0, 0, 250, -1.0, "ER56C", 1, 2, 1350.0, 1400.0},
    };
    Build({{Fan}});
    offer.EditUnit().m_nInnerWidth = 1400;
    offer.EditUnit().m_dHeight = 1500.0;
    CVentMandata& fan = FanAt(0);
    // The section's own count must be more than 1, since a single fan is reported as fitting
    // without any gaps worked out. The count under test is passed separately.
    fan.m_nFanCount = 4;
    for (const Case& c : cases) {
        fanlib::FanCandidate candidate;
        candidate.installationWidthMm = c.moduleMm;
        candidate.designation = c.designation;
        int rows = c.rows;
        int columns = c.columns;
        double horizontal = 0.0;
        double vertical = 0.0;
        fan.CheckFanArrayFit(c.fans, rows, columns, c.impellerMm, candidate, horizontal, vertical);
        EXPECT_EQ(rows, c.fitRows) << c.what;
        EXPECT_EQ(columns, c.fitColumns) << c.what;
        EXPECT_DOUBLE_EQ(horizontal, c.horizontalGap) << c.what;
        // A row with no fit and a vertical gap of 0 was refused on its width, so its vertical gap
        // is not compared. The row that is too low for two rows gives -40 and is still checked.
        if (c.fitRows != 0 || c.verticalGap != 0.0)
            EXPECT_DOUBLE_EQ(vertical, c.verticalGap) << c.what;
    }
}

TEST_F(FanPathTest, AFanArrayBeforeTheSplitFitsTheReturnPart)
{
    Build({{Fan}, {Silencer}, {PlateRecovery}, {Silencer}});
    offer.EditUnit().m_nSplitIndex = 2;
    offer.EditUnit().m_nInnerWidth = 1400;
    offer.EditUnit().m_nReturnInnerWidth = 1000;
    // Equal heights leave the width as the difference between the parts: 1400 mm would give a gap
    // of 150 and a fit, 1000 mm gives -250 and none.
    offer.EditUnit().m_dHeight = offer.EditUnit().m_dReturnHeight = 1500.0;
    CVentMandata& fan = FanAt(0);
    fan.m_nFanCount = 4;
    fanlib::FanCandidate candidate;
    candidate.installationWidthMm = 600.0;
    int rows = 0;
    int columns = 0;
    double horizontal = 0.0;
    double vertical = 0.0;
    fan.CheckFanArrayFit(4, rows, columns, 250, candidate, horizontal, vertical);
    EXPECT_EQ(horizontal, 1000.0 + 200.0 - 250.0 - 1200.0);
    EXPECT_EQ(rows, 0);

    // one fan in the section fits whatever is asked
    fan.m_nFanCount = 1;
    // The variables still hold the refused result, so 1 x 1 and the zero gaps must be written by
    // this call.
    fan.CheckFanArrayFit(4, rows, columns, 250, candidate, horizontal, vertical);
    EXPECT_EQ(rows, 1);
    EXPECT_EQ(columns, 1);
    EXPECT_EQ(horizontal, 0.0);
    EXPECT_EQ(vertical, 0.0);
}

// --- The section's own figures ------------------------------------------------------------------------

// 1.1 v^2 with v the air flow through the openings: 10000 m3/h through 1 x 1000 x 800 mm is
// 3.47 m/s, 13.26 Pa; through two of them 1.74 m/s, 3.3 Pa.
TEST(CVentMandataOwnFigures, TheDropThroughTheFanOpening)
{
    struct Case
    {
        const char* what;
        const char* opening;
        int outlet;     // accessory 57, -1 no choice
        double drop;
    };
    // The free outlet is decided before the opening is looked at, so it gives 0 even when there is
    // none. Otherwise an opening without an area gives -1, the value that ends a fan's walk.
    const Case cases[] = {
        {"one opening", "1 x 1000 x 800", -1, 13.0},
        {"two openings", "2 x 1000 x 800", -1, 3.0},
        {"a free outlet", "1 x 1000 x 800", 160, 0.0},
        {"a free outlet without an opening", "", 160, 0.0},
        {"no opening read from the catalogue", "", -1, -1.0},
        {"an opening without its second size", "1 x 1000 x 0", 56, -1.0},
    };
    for (const Case& c : cases) {
        CVentMandata fan;
        fan.selection.airFlowM3h = 10000.0;
        // An empty text is not parsed; the damper stays as the fan's constructor left it.
        if (*c.opening)
            fan.m_casing.dampers[0].Parse(QString::fromLatin1(c.opening));
        if (c.outlet != -1)
            fan.SetAccessoryValue(57, c.outlet);
        EXPECT_EQ(fan.GetPressureDrop(), c.drop) << c.what;
    }
}

TEST(CVentMandataOwnFigures, TheWeightOfSheetMetalFansAndMotors)
{
    CVentMandata fan;
    fan.m_nFanCount = 2;
    fan.fanWeightKg = 30.0;
    fan.motor.weightKg = 12.0;
    fan.impellerDiameter = 630;
    // 1 m2 of 1 mm steel: 7.8 kg
    CQuotaLamiera piece = CQuotaLamiera::ForCatalogue();
    piece.Value(15) = 1.0;
    piece.materialFormula = QStringLiteral("1");
    piece.thickness = 1.0;
    piece.quantity = 1.0;
    fan.m_price.sheetMetal = {piece};
    // The weights and the sheet metal are already in place, so the 0 comes from the loading state
    // and the selections that are set next.
    EXPECT_EQ(fan.GetWeight(), 0.0) << "incomplete";

    fan.m_state.loaded = true;
    fan.selection.selectedRow = 0;
    fan.motor.rowNumber = 4;
    struct Case
    {
        const char* what;
        int maker;
        int technology;
        double weight;
    };
    // Fan and motor weights count once per fan, 2 x 30 and 2 x 12, but the extra for the motor is
    // added once for the section: 630 / 125 = 5.04, counted as 5. It applies to maker 3 with
    // technology 1 or 4, not 3.
    const Case cases[] = {
        {"a COMEFRI fan", 1, 1, 7.8 + 60.0 + 24.0},
        {"a ZIEHL-ABEGG EC fan", 3, 3, 7.8 + 60.0 + 24.0},
        {"a ZIEHL-ABEGG basic motor: 630 / 125 in whole kg", 3, 1, 7.8 + 60.0 + 24.0 + 5.0},
        {"a ZIEHL-ABEGG permanent-magnet motor", 3, 4, 7.8 + 60.0 + 24.0 + 5.0},
    };
    for (const Case& c : cases) {
        fan.selection.maker = c.maker;
        fan.selection.technology = c.technology;
        EXPECT_EQ(fan.GetWeight(), c.weight) << c.what;
    }
}

// Spectra of 8 bands whose first two show the rounding: .4 down, .5 up.
TEST(CVentMandataOwnFigures, TheFansOwnSpectrumBySideSeriesAndAccessory)
{
    struct Case
    {
        const char* what;
        double x;
        const char* series;
        int accessory51;    // -1 no choice
        int maker;
        double first;       // the chosen spectrum's first band, rounded
    };
    // outlet 80.4, 81.5, ...; inlet 70.4, 71.5, ...; total 90.4, 91.5, ...
    const Case cases[] = {
        {"outlet side", 1.0, "NPA", -1, 1, 80.0},
        {"outlet side of a PTE fan: the inlet spectrum", 1.0, "PTE", -1, 1, 70.0},
        {"inlet side", 0.0, "NPA", -1, 1, 70.0},
        {"inlet side with accessory 51 at 672: the total", 0.0, "NPA", 672, 1, 90.0},
        {"PTE fan with accessory 51 at 672: the total", 1.0, "PTE", 672, 1, 90.0},
        {"ZIEHL-ABEGG with accessory 51 at 672: the inlet", 0.0, "", 672, 3, 70.0},
        {"outlet side with accessory 51 at 672", 1.0, "NPA", 672, 1, 80.0},
    };
    for (const Case& c : cases) {
        CVentMandata fan;
        fan.chosenFan.outletSpectrum = {80.4, 81.5, 82, 83, 84, 85, 86, 87};
        fan.chosenFan.inletSpectrum = {70.4, 71.5, 72, 73, 74, 75, 76, 77};
        fan.chosenFan.totalSpectrumCopy = {90.4, 91.5, 92, 93, 94, 95, 96, 97};
        fan.chosenFan.series = c.series;
        fan.selection.maker = c.maker;
        if (c.accessory51 != -1)
            fan.SetAccessoryValue(51, c.accessory51);
        fan.SetAttenuation(c.x, 5.0);
        const double f = c.first;
        // The second band is f + 2 because x0.4 goes down and x1.5 goes up: 80.4 and 81.5 become
        // 80 and 82.
        const fanlib::Spectrum expected{f, f + 2.0, f + 2.0, f + 3.0, f + 4.0, f + 5.0, f + 6.0, f + 7.0};
        EXPECT_EQ(fan.sound.fan, expected) << c.what;
        // A fan is a source, so its level is stored negated in m_bands, where the other sections
        // hold a positive attenuation.
        for (std::size_t band = 0; band < 8; ++band)
            EXPECT_EQ(fan.m_bands[band], -expected[band]) << c.what << " " << band;
    }
}

// --- Module break -----------------------------------------------------------------------------------

// The fan is 1500 mm long; modules may be 2000 mm long.
TEST(CVentMandataModuleBreak, APlenumOrAShortSectionDecide)
{
    struct Case
    {
        const char* what;
        std::vector<std::pair<int, double>> after;  // type, length
        double moduleLength;
        int model;
        bool breaks;
    };
    // For a plenum the fan's own length counts and not the one passed: 1500 + 600 = 2100 is past
    // 2000 and breaks, 1500 + 400 = 1900 does not. For the junction rows the passed length
    // decides, 2100 against 1900, and a last junction breaks on model 17 but not on model 5.
    const Case cases[] = {
        {"nothing after the fan: the common rule", {}, 2500.0, 17, false},
        {"a plenum that makes the module too long", {{Plenum, 600.0}}, 1000.0, 5, true},
        {"a plenum that still fits", {{Plenum, 400.0}}, 1000.0, 5, false},
        {"a long silencer, whatever the common rule says", {{Silencer, 600.0}, {Fan, 500.0}}, 2500.0, 5, false},
        {"a 40 mm section followed by another past the module length", {{Junction, 40.0}, {Silencer, 500.0}}, 2100.0, 5, true},
        {"a 50 mm section followed by another past the module length", {{Junction, 50.0}, {Silencer, 500.0}}, 2100.0, 5, true},
        {"a 40 mm section followed by another within the module length", {{Junction, 40.0}, {Silencer, 500.0}}, 1900.0, 5, false},
        {"a 40 mm section last", {{Junction, 40.0}}, 2100.0, 5, false},
        {"a 40 mm section last on a model above 16", {{Junction, 40.0}}, 1900.0, 17, true},
    };
    ScopedSectionConfig config;
    for (const Case& c : cases) {
        COffer offer;
        offer.EditFigures().m_nMaxModuleLength = 2000;
        offer.EditUnit().m_nIdModel = c.model;
        // The fan goes in first, so the sections added in the loop stand after it in the row's
        // order.
        TestFan& fan = Place(offer, std::make_unique<TestFan>(Fan));
        fan.length = 1500.0;
        for (const auto& [type, length] : c.after)
            Add(offer, type, length);
        EXPECT_EQ(fan.IsModuleBreakAfter(c.moduleLength, 9), c.breaks) << c.what;
    }
}
