/*
 * Checks the sizes, lengths, codes and weights that COffer derives, on offers filled by hand. The
 * tests write fields through EditUnit, EditFigures or EditSession, append fake sections with Add,
 * then compare what a method returns and, where it stores a figure, the stored one too. The order
 * of the Add calls fixes the section indices. m_nSplitIndex is measured against these: sections
 * before it form the return part, those from it on the supply part. Several tests keep changing
 * one offer, so a later step relies on fields left by an earlier one and the steps cannot be
 * reordered freely.
 */
#include "offer/COffer.h"
#include "offer/OfferFakes.h"
#include "production/CasingModel.h"

#include "platform/values/NumberHelpers.h"
#include "platform/grid/GridCore.h"
#include "platform/messages/MessageBox.h"
#include "sections/other/CGiunzioneSect.h"

#include <gtest/gtest.h>

namespace {

// The two heights differ so that the number returned tells by itself which part was chosen.
constexpr double kSupply = 1000.0; // height of the supply part
constexpr double kReturn = 2000.0; // height of the return part

// One row of the part matrix: the state of the unit, which section is asked about, and the part
// whose value must come back.
struct PartCase
{
    const char* name;
    // Also written to m_nSplitIndex as it stands, so -1 is the value the offer itself takes for a
    // unit without a split.
    int split;        // -1 none, else the split section stands at index 2
    // In the rows without a split this is 16, the same code the test puts at index 2 in that case.
    int reference;    // type code of the split section
    bool stacked;
    bool swap;
    bool vertical;
    bool afterSplit;  // the section asked stands at index 3, else at index 1
    // Applies to the section asked about only; the other sections of the row stay in the lower
    // row.
    bool upper;
    char expected;    // 'S' the supply value, 'R' the return value
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// PartCase. Without it a failing case would be printed as raw bytes instead of its name.
void PrintTo(const PartCase& c, std::ostream* out)
{
    *out << c.name;
}

// Without a split, or after it, a lower section reads supply and an upper one return. Before code
// 22 that is reversed, with or without the vertical flag on a lower section. Before codes 23 and 8
// a lower section reads supply, but return once the unit is vertical. The swap flag then exchanges
// the result, provided the unit is stacked or split: "before a heat wheel, lower" gives S, while
// "before a heat wheel, upper, swapped" turns R into S.
const PartCase kPartCases[] = {
    {"no split, lower", -1, 16, false, false, false, false, false, 'S'},
    {"no split, upper", -1, 16, false, false, false, false, true, 'R'},
    {"no split, lower, swap without effect", -1, 16, false, true, false, false, false, 'S'},
    {"no split, upper, swap without effect", -1, 16, false, true, false, false, true, 'R'},
    {"stacked, lower, swapped", -1, 16, true, true, false, false, false, 'R'},
    {"stacked, upper, swapped", -1, 16, true, true, false, false, true, 'S'},
    {"after the split, lower", 2, 22, false, false, false, true, false, 'S'},
    {"after the split, upper", 2, 22, false, false, false, true, true, 'R'},
    {"after the split, lower, swapped", 2, 22, false, true, false, true, false, 'R'},
    {"after the split, upper, swapped", 2, 22, false, true, false, true, true, 'S'},
    {"before a plate exchanger, lower", 2, 22, false, false, false, false, false, 'R'},
    {"before a plate exchanger, upper", 2, 22, false, false, false, false, true, 'S'},
    {"before a plate exchanger, lower, vertical", 2, 22, false, false, true, false, false, 'R'},
    {"before a plate exchanger, lower, swapped", 2, 22, false, true, false, false, false, 'S'},
    {"before a heat wheel, lower", 2, 23, false, false, false, false, false, 'S'},
    {"before a heat wheel, lower, vertical", 2, 23, false, false, true, false, false, 'R'},
    {"before a heat wheel, upper", 2, 23, false, false, false, false, true, 'R'},
    {"before a heat wheel, upper, vertical", 2, 23, false, false, true, false, true, 'R'},
    {"before a heat wheel, upper, swapped", 2, 23, false, true, false, false, true, 'S'},
    {"before a split mixing chamber, lower", 2, 8, false, false, false, false, false, 'S'},
    {"before a split mixing chamber, lower, vertical", 2, 8, false, false, true, false, false, 'R'},
    {"before a split mixing chamber, upper", 2, 8, false, false, false, false, true, 'R'},
    {"before a split mixing chamber, lower, vertical, swapped", 2, 8, false, true, true, false, false, 'S'},
};

class COfferPartValue : public testing::TestWithParam<PartCase>
{
};

} // namespace

// Builds a row of four sections, with the split candidate at index 2, and asks for the height of
// the section on one side of it.
TEST_P(COfferPartValue, ThePartOfASection)
{
    const PartCase& c = GetParam();
    COffer offer;
    offer.EditUnit().m_dHeight = kSupply;
    offer.EditUnit().m_dReturnHeight = kReturn;
    Add(offer, 10);
    // Only one of the sections at index 1 and index 3 can be upper: the one the case asks about.
    Add(offer, 3, 500, !c.afterSplit && c.upper);
    Add(offer, c.split == -1 ? 16 : c.reference);
    Add(offer, 21, 500, c.afterSplit && c.upper);
    offer.EditUnit().m_nSplitIndex = c.split;
    offer.EditUnit().m_bStacked = c.stacked;
    offer.EditUnit().m_bSwapParts = c.swap;
    offer.EditUnit().m_bVertical = c.vertical;
    // Positions count from 1 here, so index 3 is position 4 and index 1 is position 2.
    const int position = c.afterSplit ? 4 : 2;
    // Kind 4 is the height. GetHeight must choose the same part as the general lookup, so both are
    // held to the same expectation.
    EXPECT_EQ(offer.GetPartValue(4, position), c.expected == 'S' ? kSupply : kReturn);
    EXPECT_EQ(offer.GetHeight(position), c.expected == 'S' ? kSupply : kReturn);
}

INSTANTIATE_TEST_SUITE_P(Matrix, COfferPartValue, testing::ValuesIn(kPartCases),
                         [](const testing::TestParamInfo<PartCase>& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, so the case names with their spaces and commas cannot serve.
                             // The index is also unique.
                             return "Case" + std::to_string(info.index);
                         });

// Walks through the kinds of GetPartValue with distinct numbers for the two parts. Position 99
// asks for the supply part, -1 and -2 for the return part.
TEST(COfferGeometry, EveryKindOfPartValue)
{
    COffer offer;
    offer.EditUnit().m_dFaceVelocity = 2.1;
    // The return face velocity lives in the figures, whereas the other values of both parts are
    // fields of the unit.
    offer.EditFigures().m_dReturnFaceVelocity = 1.9;
    offer.EditUnit().m_nAirFlow = 5000;
    offer.EditUnit().m_nReturnAirFlow = 4200;
    offer.EditUnit().m_nInnerHeight = 900;
    offer.EditUnit().m_nReturnInnerHeight = 800;
    offer.EditUnit().m_dHeight = 1000.0;
    offer.EditUnit().m_dReturnHeight = 950.0;
    offer.EditUnit().m_dWidth = 1200.0;
    offer.EditUnit().m_dReturnWidth = 1100.0;
    offer.EditUnit().m_nInnerWidth = 1100;
    offer.EditUnit().m_nReturnInnerWidth = 1000;
    // Entry kind - 1 belongs to each kind: face velocity, air flow, inner height, height, width,
    // inner width. Kind 7 is no size but tells the part itself, 0 for supply and 1 for return.
    const double supply[] = {2.1, 5000, 900, 1000, 1200, 1100, 0};
    const double other[] = {1.9, 4200, 800, 950, 1100, 1000, 1};
    for (int kind = 1; kind <= 7; ++kind) {
        SCOPED_TRACE(kind);
        EXPECT_EQ(offer.GetPartValue(kind, -1), supply[kind - 1]) << "an empty row has one part";
        EXPECT_EQ(offer.GetPartValue(kind, 99), supply[kind - 1]);
    }
    // One section is enough to make -1 and -2 mean the return part; on the empty row above, -1
    // still gave the supply values.
    Add(offer, 21);
    for (int kind = 1; kind <= 7; ++kind) {
        SCOPED_TRACE(kind);
        EXPECT_EQ(offer.GetPartValue(kind, 99), supply[kind - 1]);
        EXPECT_EQ(offer.GetPartValue(kind, -1), other[kind - 1]);
        EXPECT_EQ(offer.GetPartValue(kind, -2), other[kind - 1]);
    }
    // Stacking lets the swap flag take effect without a split. The exchange must reach the single
    // getters too: GetAirFlow(-1) now gives the supply flow of 5000 and GetFaceVelocity(99) the
    // return velocity of 1.9.
    offer.EditUnit().m_bStacked = true;
    offer.EditUnit().m_bSwapParts = 1;
    EXPECT_EQ(offer.GetPartValue(2, 99), 4200.0) << "99 is the supply value after the exchange";
    EXPECT_EQ(offer.GetAirFlow(-1), 5000);
    EXPECT_EQ(offer.GetFaceVelocity(99), 1.9);
    EXPECT_EQ(offer.GetInnerHeight(-1), 900.0);
    // A kind outside 1 to 7 yields zero.
    EXPECT_EQ(offer.GetPartValue(8, 99), 0.0);
}

// No section is added: these getters compare the index passed with m_nSplitIndex and need no row.
// With the split at 3, index 2 takes the return width and index 3 the supply width.
TEST(COfferGeometry, WidthsByRowCompareWithTheSplitAlone)
{
    COffer offer;
    offer.EditUnit().m_nSplitIndex = 3;
    offer.EditUnit().m_dReturnWidth = 900.0;
    offer.EditUnit().m_dWidth = 1200.0;
    offer.EditUnit().m_nReturnInnerWidth = 800;
    offer.EditUnit().m_nInnerWidth = 1100;
    // Code 2 is a panel of 100 and series 1 a profile of 40. The two codes differ so that a mix-up
    // of panel and profile would show in the sums.
    offer.EditUnit().m_nPanelThicknessCode = 2;
    offer.EditUnit().m_nProfileSeries = 1;
    EXPECT_EQ(offer.GetWidth(2), 900.0);
    EXPECT_EQ(offer.GetWidthForSection(3), 1200.0);
    EXPECT_EQ(offer.GetRowBaseWidth(2), 800.0);
    EXPECT_EQ(offer.GetRowBaseWidth(3), 1100.0);
    EXPECT_EQ(offer.GetWidthPlusPanel(3), 1300.0);
    // The net width takes off a profile on both sides and adds one panel thickness: 1200 - 2 * 40
    // + 100 = 1220.
    EXPECT_EQ(offer.GetNetWidth(3), 1200.0 - 80 + 100);
    offer.EditUnit().m_dHeight = 1500.0;
    EXPECT_EQ(offer.GetHeightPlusPanel(99), 1600.0);
    EXPECT_EQ(offer.GetNetHeight(99), 1500.0 - 80 + 100);
}

// The same code is used for panel and profile. Codes without an entry, here 0 and 3, give zero
// sizes, so the net width is then the plain width.
TEST(COfferGeometry, CasingSizesByCode)
{
    const struct
    {
        int code;
        int panel;
        int profile;
        int twoProfiles;
    } cases[] = {{1, 50, 40, 80}, {2, 100, 50, 100}, {0, 0, 0, 0}, {3, 0, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        COffer offer;
        offer.EditUnit().m_nPanelThicknessCode = qint16(c.code);
        offer.EditUnit().m_nProfileSeries = qint16(c.code);
        offer.EditUnit().m_dWidth = 1000.0;
        EXPECT_EQ(offer.GetPanelThickness(), c.panel);
        EXPECT_EQ(offer.GetPartPanelThickness(1, 2), c.panel);
        // An argument of -1 stands for the unit's own thickness code; line by line the result must
        // match GetPanelThickness.
        EXPECT_EQ(offer.PanelThicknessFromCode(-1), c.panel);
        EXPECT_EQ(offer.GetProfileSize(), c.profile);
        EXPECT_EQ(offer.GetFrameProfileSize(), c.profile);
        EXPECT_EQ(offer.GetNetWidth(0), 1000.0 - c.twoProfiles + c.panel);
    }
    COffer offer;
    EXPECT_EQ(offer.PanelThicknessFromCode(1), 50);
    // Type 1 has no base frame height and type 3 has 250; types 2 and 0 both give 150.
    const std::pair<int, int> bases[] = {{1, 0}, {3, 250}, {2, 150}, {0, 150}};
    for (const auto& [type, height] : bases) {
        offer.EditUnit().m_nBaseType = type;
        EXPECT_EQ(offer.GetBaseFrameHeight(), height) << type;
    }
    EXPECT_EQ(offer.GetPanelThicknessText(), u"50");
    // The text does not follow the calculated thickness: code 1 computes with 50 in the table
    // above but is shown as 35.
    offer.EditUnit().m_nPanelThicknessCode = 1;
    EXPECT_EQ(offer.GetPanelThicknessText(), u"35");
}

// --- Lengths ------------------------------------------------------------------------------------

TEST(COfferGeometry, UnitLengths)
{
    // The unit length is the longer of the lower and upper sums plus 100: with 500 below and 900 +
    // 700 above it is 1700. For a split unit the parts add up side by side, 3000 + 2000, but when
    // vertical only the longer counts, 3000. A section length of -1 means unknown and voids the
    // sum, leaving just the 100.
    const struct
    {
        const char* name;
        std::vector<std::pair<double, bool>> row; // length, upper
        int split;
        bool vertical;
        double length;
        // Sum of the sections before the split index, and supplyPart of those from it on. Without
        // a split both are 0. A part with an unknown length is stored as -1, while the other part
        // keeps its own sum.
        int returnPart;
        int supplyPart;
    } cases[] = {
        {"one row", {{500, false}, {600, false}, {700, false}}, -1, false, 1800 + 100, 0, 0},
        {"upper sections add to the upper sum only", {{500, false}, {600, true}, {700, false}},
         -1, false, 1200 + 100, 0, 0},
        {"the upper row is the longer", {{500, false}, {900, true}, {700, true}}, -1, false,
         1600 + 100, 0, 0},
        {"two parts in a row", {{1000, false}, {1000, false}, {1000, false}, {1000, false}, {1000, false}},
         3, false, 5000 + 100, 3000, 2000},
        {"two parts one above the other", {{1000, false}, {1000, false}, {1000, false}, {1000, false}, {1000, false}},
         3, true, 3000 + 100, 3000, 2000},
        {"a section without a length", {{500, false}, {-1, false}}, -1, false, 100, 0, 0},
        {"a part without a length", {{500, false}, {-1, false}, {700, false}}, 2, false, 100, -1, 700},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        COffer offer;
        // Above the longest row of 5000, so no case runs into the module limit.
        offer.EditFigures().m_nMaxModuleLength = 10000;
        for (const auto& [length, upper] : c.row)
            Add(offer, 16, length, upper);
        offer.EditUnit().m_nSplitIndex = c.split;
        offer.EditUnit().m_bVertical = c.vertical;
        EXPECT_EQ(offer.ComputeUnitLength(), c.length);
        EXPECT_EQ(offer.Figures().m_dUnitLength, c.length);
        EXPECT_EQ(offer.Figures().m_nReturnPartLength, c.returnPart);
        EXPECT_EQ(offer.Figures().m_nSupplyPartLength, c.supplyPart);
    }
}

TEST(COfferGeometry, NoLengthWhileTheUnitIsLoaded)
{
    COffer offer;
    Add(offer, 16, 800);
    offer.EditFigures().m_dUnitLength = 5.0;
    offer.EditSession().m_bLoading = true;
    EXPECT_EQ(offer.ComputeUnitLength(), 0.0);
    EXPECT_EQ(offer.Figures().m_dUnitLength, 0.0);
}

// 500 + 700 passes the limit of 1000, so the break falls on index 1 and the next module starts
// there. The junction, code 25, closes that module, and only the 400 after it is left in the open
// one.
TEST(COfferGeometry, TransportModulesEndAtJunctionsAndAtTheLongestModule)
{
    COffer offer;
    offer.EditFigures().m_nMaxModuleLength = 1000;
    Add(offer, 10, 500);
    Add(offer, 3, 700);
    Add(offer, 25, 100);
    Add(offer, 21, 400);
    offer.ComputePartLength(false);
    EXPECT_EQ(offer.UnitCasing().m_nSupplyModuleBreak, 1) << "the module reaches 1000 mm at the coil";
    EXPECT_EQ(offer.UnitCasing().m_nSupplyModuleLength, 400) << "the module after the junction";
}

// Only the supply part from index 3 on is measured, 2500 + 100 = 2600. The section at index 3
// exceeds the limit of 2000 alone, so the break carries its index, yet the junction still reports
// the full 2600 for the module it ends.
TEST(COfferGeometry, JunctionsKeepTheirModuleAndTheSplitFlag)
{
    COffer offer;
    offer.EditFigures().m_nMaxModuleLength = 2000;
    Add(offer, 10, 500);
    Add(offer, 25, 100);
    Add(offer, 16, 500);
    Add(offer, 22, 2500);
    // The offer takes over the section; the reference stays usable while the offer holds it and
    // lets the test read the module end recorded in the junction.
    auto& junction = Place(offer, std::make_unique<Fake<CGiunzioneSect>>(25));
    junction.length = 100;
    offer.EditUnit().m_nSplitIndex = 3;
    EXPECT_EQ(offer.ComputePartLength(false), 2600.0);
    EXPECT_EQ(offer.UnitCasing().m_nSupplyModuleBreak, 3);
    EXPECT_EQ(junction.moduleEnd.lengthMm, 2600);
    EXPECT_TRUE(junction.moduleEnd.atSplit);
    // Nothing follows the junction, so the open module is empty.
    EXPECT_EQ(offer.UnitCasing().m_nSupplyModuleLength, 0);
}

// The split section counts toward the return part's last module with its second part length only:
// 1200 + 900 = 2100 exceeds 2000 but fits into 2200. It never enters the returned length, which
// stays 1200.
TEST(COfferGeometry, TheReturnPartBreaksBeforeASplitSectionThatDoesNotFit)
{
    COffer offer;
    offer.EditFigures().m_nMaxModuleLength = 2000;
    Add(offer, 10, 1200);
    Add(offer, 22, 1800).secondPartLength = 900;
    offer.EditUnit().m_nSplitIndex = 1;
    EXPECT_EQ(offer.ComputePartLength(true), 1200.0);
    EXPECT_EQ(offer.UnitCasing().m_nReturnModuleBreak, 1);
    offer.EditFigures().m_nMaxModuleLength = 2200;
    offer.ComputePartLength(true);
    // A new computation has to reset the break of the previous one to -1, the value for no break.
    EXPECT_EQ(offer.UnitCasing().m_nReturnModuleBreak, -1);
    // Seen from the supply part, the split section counts with its whole length of 1800.
    EXPECT_EQ(offer.ComputePartLength(false), 1800.0);
}

TEST(COfferGeometry, ALongMixingChamberTravelsInTwoParts)
{
    COffer offer;
    offer.EditFigures().m_nMaxModuleLength = 2000;
    // At 3000 the chamber exceeds the limit of 2000, while its parts of 1200 and 1800 each fit.
    TestSection& chamber = Add(offer, 6, 3000);
    chamber.firstPartLength = 1200;
    chamber.secondPartLength = 1800;
    EXPECT_EQ(offer.ComputePartLength(false), 1200.0) << "it carries its first part";
    EXPECT_EQ(offer.UnitCasing().m_nSupplyModuleLength, 1200);

    // With this accessory value the same chamber counts whole, 1200 + 1800 = 3000, and the module
    // left open is the second part instead of the first.
    chamber.SetAccessoryValue(250, 62);
    EXPECT_EQ(offer.ComputePartLength(false), 3000.0) << "a chamber in front carries its length";
    EXPECT_EQ(offer.UnitCasing().m_nSupplyModuleLength, 1800) << "the module goes on with its second part";
}

// The height is the larger of the supply height and the tallest section, unless the parts stand
// one above the other. Then both part heights are added with 2 * 100 on top, and the 1650 section
// no longer matters: 1200 + 1500 + 200 = 2900.
TEST(COfferGeometry, UnitHeight)
{
    COffer offer;
    offer.EditUnit().m_dHeight = 1500.0;
    offer.EditUnit().m_dReturnHeight = 1200.0;
    // A marker value: unlike the length during loading, the stored height must be left alone when
    // the unit has no model.
    offer.EditUnit().m_dUnitHeight = 7.0;
    EXPECT_EQ(offer.ComputeUnitHeight(), 0.0);
    EXPECT_EQ(offer.Unit().m_dUnitHeight, 7.0) << "nothing is stored without a model";

    offer.EditUnit().m_nIdModel = 3;
    Add(offer, 10).height = 1400.0;
    EXPECT_EQ(offer.ComputeUnitHeight(), 1500.0);
    Add(offer, 21).height = 1650.0;
    EXPECT_EQ(offer.ComputeUnitHeight(), 1650.0) << "a taller section raises the unit";

    offer.EditUnit().m_nSplitIndex = 1;
    EXPECT_EQ(offer.ComputeUnitHeight(), 1650.0);
    offer.EditUnit().m_bVertical = true;
    EXPECT_EQ(offer.ComputeUnitHeight(), 1200.0 + 1500.0 + 2 * 100);
    // The vertical flag is still set here; with the split gone, it is the stacked flag that brings
    // the same 2900.
    offer.EditUnit().m_nSplitIndex = -1;
    offer.EditUnit().m_bStacked = true;
    EXPECT_EQ(offer.ComputeUnitHeight(), 2900.0);
    EXPECT_EQ(offer.Unit().m_dUnitHeight, 2900.0);
}

// The prefix comes from the recovery section in the row: 29 gives KGS, 22 KLS, 23 KRS, and none of
// them KS. The index chooses the model code: below the split the return code, otherwise the supply
// code.
TEST(COfferGeometry, UnitCodePrefixes)
{
    const struct
    {
        std::vector<int> row;
        int split;
        int index;
        const char* code;
    } cases[] = {
        {{10, 21}, -1, 0, "KS-AHU 12"},
        {{29, 10, 29, 21}, -1, 0, "KGS-AHU 12"},
        {{22, 10, 21}, -1, 0, "KLS-AHU 12"},
        {{23, 21}, -1, 0, "KRS-AHU 12"},
        {{22, 29, 21}, -1, 0, "KGS-AHU 12"}, // the last recovery section decides
        {{29, 23, 21}, 1, 0, "KRS-RET 9"},
        {{29, 23, 21}, 1, 1, "KRS-AHU 12"},
    };
    for (const auto& c : cases) {
        COffer offer;
        for (int code : c.row)
            Add(offer, code);
        offer.EditUnit().m_strModelCode = QStringLiteral("AHU 12");
        offer.EditUnit().m_strReturnModelCode = QStringLiteral("RET 9");
        offer.EditUnit().m_nSplitIndex = c.split;
        EXPECT_EQ(offer.BuildUnitCode(c.index), QString::fromLatin1(c.code));
    }
}

TEST(COfferGeometry, FixedValues)
{
    // A const offer, so the getters called on it must remain const; those called through the class
    // must remain static.
    const COffer offer;
    EXPECT_EQ(COffer::GetSenderId(), u"110");
    EXPECT_EQ(COffer::GetSecondSenderId(), u"100");
    EXPECT_EQ(offer.GetFixedInt50(7), 50);
    EXPECT_EQ(offer.GetFixedIntZero(7), 0);
    EXPECT_EQ(offer.GetFixedReal50(1, 2, 3, 4), 50.0);
    EXPECT_EQ(offer.GetFixedReal50B(), 50.0);
    EXPECT_EQ(offer.GetFixedRealZero(3), 0.0);
    EXPECT_EQ(offer.GetFixedMode2(), 2);
    EXPECT_EQ(offer.GetFixedReal100(), 100.0);
    EXPECT_TRUE(COffer::GetEmptyText(5).isEmpty());
    EXPECT_EQ(offer.GetMaterialPrice(2), Currency());
}

// --- Setters of the parts ---------------------------------------------------------------------------

TEST(COfferGeometry, WidthAndHeightFromTheOuterSizes)
{
    const struct
    {
        int code;
        int allowance;
    } cases[] = {{1, 50}, {2, 100}, {3, 0}};
    for (const auto& c : cases) {
        COffer offer;
        offer.EditUnit().m_nPanelThicknessCode = qint16(c.code);
        EXPECT_EQ(offer.SetWidthFromOuter(1200.0), c.allowance);
        EXPECT_EQ(offer.Unit().m_dWidth, 1200.0 - c.allowance);
        EXPECT_EQ(offer.SetReturnWidthFromOuter(1000.0), c.allowance);
        EXPECT_EQ(offer.Unit().m_dReturnWidth, 1000.0 - c.allowance);
        EXPECT_EQ(offer.SetHeightFromOuter(900.0), c.allowance);
        EXPECT_EQ(offer.Unit().m_dHeight, 900.0 - c.allowance);
        EXPECT_EQ(offer.SetReturnHeightFromOuter(800.0), c.allowance);
        EXPECT_EQ(offer.Unit().m_dReturnHeight, 800.0 - c.allowance);
    }
}

// The row is empty, yet -1 and -2 write the return air flow. The setter thus differs from
// GetPartValue, which reads the supply part for -1 when there are no sections.
TEST(COfferGeometry, AirFlowOfAPart)
{
    COffer offer;
    offer.SetAirFlow(5000, 99);
    offer.SetAirFlow(4000, -1);
    EXPECT_EQ(offer.Unit().m_nAirFlow, 5000);
    EXPECT_EQ(offer.Unit().m_nReturnAirFlow, 4000);
    offer.SetAirFlow(3000, -2);
    EXPECT_EQ(offer.Unit().m_nReturnAirFlow, 3000);
    EXPECT_EQ(offer.Unit().m_nAirFlow, 5000);
}

TEST(COfferGeometry, ModelDataOfAPart)
{
    COffer offer;
    offer.EditUnit().m_nIdModel = 8;
    // After the code and face velocity come height, width, model number, inner height and inner
    // width.
    offer.SetPartModelData(true, QStringLiteral("AHU 8"), 2.2, 1400.0, 1600.0, 8, 1300, 1500);
    EXPECT_EQ(offer.Unit().m_strModelCode, u"AHU 8");
    EXPECT_EQ(offer.Unit().m_dFaceVelocity, 2.2);
    EXPECT_EQ(offer.Unit().m_dHeight, 1400.0);
    EXPECT_EQ(offer.Unit().m_dWidth, 1600.0);
    EXPECT_EQ(offer.Unit().m_nInnerHeight, 1300);
    EXPECT_EQ(offer.Unit().m_nInnerWidth, 1500);
    EXPECT_TRUE(offer.Unit().m_strReturnModelCode.isEmpty()) << "a unit without split has no second part";

    // Without a split only the face velocity of this call is used. The other return fields are
    // copied from the supply part, which the throwaway arguments of 1 make visible.
    offer.SetPartModelData(false, QStringLiteral("ignored"), 1.8, 1.0, 1.0, 1, 1, 1);
    EXPECT_EQ(offer.Figures().m_dReturnFaceVelocity, 1.8);
    EXPECT_EQ(offer.Unit().m_strModelCode, u"AHU 8");
    EXPECT_EQ(offer.Unit().m_strReturnModelCode, u"AHU 8") << "the second part mirrors the first";
    EXPECT_EQ(offer.Unit().m_dReturnWidth, 1600.0);
    EXPECT_EQ(offer.Unit().m_nReturnInnerHeight, 1300);
    // Cannot come from the call just made, whose model number was 1.
    EXPECT_EQ(offer.Unit().m_nIdReturnModel, 8);

    // Once the unit is split, the same call with true fills the return fields, which it left empty
    // before.
    offer.EditUnit().m_nSplitIndex = 2;
    offer.SetPartModelData(true, QStringLiteral("AHU 9"), 2.4, 1500.0, 1700.0, 9, 1400, 1600);
    EXPECT_EQ(offer.Unit().m_strReturnModelCode, u"AHU 9");
    EXPECT_EQ(offer.Unit().m_dReturnHeight, 1500.0);
    EXPECT_EQ(offer.Unit().m_nReturnModelNumber, 9);
}

// The offset is the drawn length of the upper sections before the split less that of the lower
// ones, 100 - 40. The split section with 70 and the upper one after it with 500 must not count.
TEST(COfferGeometry, SplitDrawingOffsetAndSectionsOnTop)
{
    COffer offer;
    EXPECT_EQ(offer.GetSplitDrawingOffset(), 0.0);
    Add(offer, 10).drawnLength = 40;
    Add(offer, 21, 500, true).drawnLength = 100;
    Add(offer, 22).drawnLength = 70;
    Add(offer, 21, 500, true).drawnLength = 500;
    EXPECT_EQ(offer.GetSplitDrawingOffset(), 0.0) << "a unit without split";
    offer.EditUnit().m_nSplitIndex = 2;
    EXPECT_EQ(offer.GetSplitDrawingOffset(), 100.0 - 40.0);

    // Has to come after the offset checks, since they depend on the upper sections being marked.
    offer.ClearSectionsOnTop();
    for (int i = 0; i < offer.GetSectionCount(); ++i)
        EXPECT_FALSE(offer.GetSection(i)->m_place.onTop);
}

// --- Casing queries -----------------------------------------------------------------------------------

TEST(COfferQueries, TechnicalCompartment)
{
    // Mode 0 gives no compartment, mode 1 the whole unit and mode 2 a length derived from the
    // coils. Beside a cooling coil the lengths add up, 600 + 400.7, cut to 1000. Past two
    // junctions the coil's 400 is joined by the 300 of the section two before it, making 700. The
    // first section finds its predecessor by wrapping round to the last, 300 + 450 = 750.
    const struct
    {
        const char* name;
        int mode;
        std::vector<std::pair<int, double>> row; // code, length
        int split;
        int length;
    } cases[] = {
        {"none", 0, {{3, 600}}, -1, 0},
        {"the whole unit", 1, {{3, 600}}, -1, 2345},
        {"a lone heating coil", 2, {{10, 500}, {4, 400}, {21, 900}}, -1, 200},
        {"a cooling coil, and a nozzle humidifier that never counts", 2,
         {{10, 500}, {3, 600}, {19, 900}}, -1, 600},
        {"a heating coil beside a cooling coil", 2, {{3, 600}, {4, 400.7}, {21, 900}}, -1, 1000},
        {"a heating coil past two junctions takes the section two before it", 2,
         {{17, 300}, {10, 500}, {4, 400}, {25, 100}, {25, 100}}, -1, 700},
        {"the first section looks back at the last", 2, {{5, 300}, {21, 900}, {18, 450}}, -1, 750},
        {"only from the split on", 2, {{3, 600}, {22, 1000}, {3, 700}}, 1, 700},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        COffer offer;
        for (const auto& [code, length] : c.row)
            Add(offer, code, length);
        offer.EditUnit().m_nTechCompartment = qint16(c.mode);
        offer.EditUnit().m_nSplitIndex = c.split;
        // The fraction shows that the result is cut to an integer: rounding would give 2346, not
        // 2345.
        offer.EditFigures().m_dUnitLength = 2345.9;
        EXPECT_EQ(offer.GetTechnicalCompartmentLength(), c.length);
    }
}

// Negative arguments are references to settings: material -1 follows the screws and -2 the drain
// pan.
TEST(COfferQueries, SheetRules)
{
    COffer offer;
    offer.EditUnit().m_nScrews = 2;
    // Stays in force through the loop below, where the row with material -2 depends on it.
    offer.EditUnit().m_nDrainPanMaterial = 1;
    EXPECT_EQ(offer.GetSheetThickness(-1, 0), 2.0);
    EXPECT_EQ(offer.GetSheetThickness(-1, -2), 1.5);
    EXPECT_EQ(offer.GetSheetThickness(2, 0), 2.0);
    EXPECT_EQ(offer.GetSheetThickness(2, 4), 0.8);
    EXPECT_EQ(offer.GetSheetThickness(3, 1), 1.5);

    // The factor is thickness times a material value, 2.7 for material 2 and 7.2 for 1 and 3.
    // Thickness -1 picks the material's default, 2.0 or 1.5, while -4 and -5 look up skin option A
    // or B. Material 2 with -4 and option A at 2 gives 0.8 * 2.7. A positive thickness is used as
    // given.
    const struct
    {
        int material;
        double thickness;
        int screws;
        int skinA;
        int skinB;
        double factor;
    } cases[] = {
        {2, -1, 1, 0, 0, 2.0 * 2.7},
        {3, -1, 1, 0, 0, 1.5 * 7.2},
        {-1, -1, 2, 0, 0, 2.0 * 2.7},
        {-1, -1, 1, 0, 0, 1.5 * 7.2},
        {2, -4, 1, 2, 0, 0.8 * 2.7},
        {2, -4, 1, 1, 0, 0.6 * 2.7},
        {1, -5, 1, 0, 2, 0.8 * 7.2},
        {-2, 1.0, 1, 0, 0, 7.2},        // the drain-pan material, steel here
        {-1, 3.0, 2, 0, 0, 3.0 * 2.7},  // the screws' material
    };
    for (const auto& c : cases) {
        offer.EditUnit().m_nScrews = qint16(c.screws);
        offer.EditUnit().m_nSkinOptionA = c.skinA;
        offer.EditUnit().m_nSkinOptionB = c.skinB;
        // The products are not exact in binary, so the comparison allows for rounding in the last
        // digits.
        EXPECT_DOUBLE_EQ(offer.GetSheetDensityFactor(c.material, c.thickness), c.factor)
            << c.material << " " << c.thickness;
    }
    offer.EditUnit().m_nDrainPanMaterial = 2;
    EXPECT_DOUBLE_EQ(offer.GetSheetDensityFactor(-2, 1.0), 2.7);
}

namespace {

// Casing weight items 0 to 10 of 1, 2, 4, ... kg, so every sum tells which items it holds.
void SetCasingWeights(COffer& offer)
{
    for (int i = 0; i < offer.UnitCasing().m_arrCasingWeights.size(); ++i)
        offer.UnitCasing().m_arrCasingWeights[i] = double(1 << i);
}

} // namespace

// The hand-built unit has no structure templates, so its production data build stops at the
// structure bill: the weight stands and the failure is shown once per weighing with the casing.
TEST(COfferQueries, UnitWeight)
{
    // The powers of two can be read back from the sums: 31 is items 0 to 4, 224 is items 5 to 7,
    // added with a base frame, and 256 is item 8, added for any of the tested nonzero
    // constructions. Base type 1 means no frame. Items 9 and 10 enter none of these weights.
    const struct
    {
        const char* name;
        int baseType;
        int construction;
        double weight;
    } cases[] = {
        {"no base frame", 1, 0, 30.5 + 31},
        {"no base frame, with construction", 1, 2, 30.5 + 31 + 256},
        {"a base frame", 3, 0, 30.5 + 31 + 224},
        {"a base frame and construction", 2, 1, 30.5 + 31 + 224 + 256},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Created anew for each case, so the message count below starts from zero.
        platform::MessageCapture capture;
        COffer offer;
        SetCasingWeights(offer);
        offer.EditUnit().m_nIdModel = 3;
        offer.EditUnit().m_nBaseType = c.baseType;
        offer.EditUnit().m_nConstruction = qint16(c.construction);
        // Quarters add up exactly in binary, which allows the plain equality checks on 30.5.
        Add(offer, 10).weight = 10.25;
        Add(offer, 21).weight = 20.25;
        EXPECT_EQ(offer.ComputeUnitWeight(false), 30.5);
        EXPECT_EQ(offer.Figures().m_dSectionsWeight, 30.5);
        EXPECT_EQ(offer.UnitCasing().m_arrModulePanels.size(), 1) << "the casing divided into its one module";
        EXPECT_EQ(offer.ComputeUnitWeight(true), c.weight);
        EXPECT_EQ(offer.Figures().m_dUnitWeight, c.weight);
        // Has to stop the test on failure, because first() below needs a message in the list.
        ASSERT_EQ(capture.messages().size(), 1);
        EXPECT_EQ(capture.messages().first().icon, platform::MessageIcon::Warning);
    }
}

// Goes through the conditions that stop the weighing, one at a time: no model, loading, and a
// section whose weight is negative, meaning unknown.
TEST(COfferQueries, NoUnitWeight)
{
    platform::MessageCapture capture;
    COffer offer;
    Add(offer, 10).weight = 10.0;
    EXPECT_EQ(offer.ComputeUnitWeight(true), 0.0) << "no model";
    offer.EditUnit().m_nIdModel = 3;
    offer.EditSession().m_bLoading = true;
    EXPECT_EQ(offer.ComputeUnitWeight(true), 0.0) << "while loading";
    offer.EditSession().m_bLoading = false;
    Add(offer, 21).weight = -1.0;
    EXPECT_EQ(offer.ComputeUnitWeight(true), 0.0) << "a section without a weight";
    // The returned 0 and the stored figure part ways here: the first section's 10 was already
    // added when the second one stopped the sum.
    EXPECT_EQ(offer.Figures().m_dUnitWeight, 10.0) << "the sum so far stays";
    EXPECT_TRUE(offer.UnitCasing().m_arrModulePanels.isEmpty());

    // GetSection returns the base type; the cast holds because Add put a TestSection at this
    // index. A valid weight lets the last step get past the check that failed above.
    static_cast<TestSection*>(offer.GetSection(1))->weight = 2.0;
    // In production mode the sections are still summed, 10 + 2, but the division into module
    // panels is skipped.
    offer.EditSession().m_bProductionMode = true;
    EXPECT_EQ(offer.ComputeUnitWeight(false), 12.0);
    EXPECT_TRUE(offer.UnitCasing().m_arrModulePanels.isEmpty()) << "the production views keep their casing";
    EXPECT_TRUE(capture.messages().isEmpty()) << "no build without the casing";
}

// The last two arguments are the row and the block. The label goes to column 3 in both blocks, the
// value to column 13 in block 1 and column 18 in block 2.
TEST(COfferQueries, ReportCells)
{
    GridCore grid;
    grid.SetRowCount(4);
    grid.SetColCount(20);
    const QString label = QString(45, u'L');
    COffer::FormatGridCell(grid, label, QStringLiteral("12.5"), false, 2, 1);
    EXPECT_EQ(grid.GetValueRowCol(2, 3), label) << "whole, not cut at a fixed length";
    EXPECT_EQ(grid.GetValueRowCol(2, 13), u"12.5");
    EXPECT_FALSE(grid.GetStyleRowCol(2, 13).font.bold.value_or(false));

    // Takes a text number and a double instead of ready strings, and writes the value with two
    // decimals.
    COffer::FormatGridValueCell(grid, 70000, 3.14159, true, 3, 2);
    EXPECT_EQ(grid.GetValueRowCol(3, 18), u"3.14");
    EXPECT_EQ(grid.GetValueRowCol(3, 3), u" ") << "the text of a closed language";
    // The bold flag has to reach the label cell as well as the value cell, together with the font
    // size of 8.
    for (int column : {3, 18}) {
        const GridStyle style = grid.GetStyleRowCol(3, column);
        EXPECT_TRUE(style.font.bold.value_or(false));
        EXPECT_EQ(style.font.size.value_or(0.0), 8.0);
    }
    // Block 2 must leave the value column of block 1 untouched.
    EXPECT_TRUE(grid.GetValueRowCol(3, 13).isEmpty());
}
