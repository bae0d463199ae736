/*
 * Exercises CPlenum, the one class behind both the plenum (type 24) and the empty section (type
 * 16), inside a real offer on the sample databases. A test lays out a row of sections with Build,
 * fetches the section under test by its position and compares what it works out from its own
 * accessory choices and its neighbours: length, height, picture, price lines, production records
 * and texts. GetLength and DrawSection also write members such as m_dLength and m_symbol, so the
 * order of calls inside a test matters, and later steps often rest on choices left by earlier
 * ones. The drawing tests add symbols of known size and colour, so that positions can be checked
 * by counting pixels.
 */
#include "app/AppGlobals.h"
#include "app/CZEFApp.h"
#include "offer/COffer.h"
#include "platform/messages/MessageBox.h"
#include "production/CasingModel.h"
#include "production/infoPannelliSezione.h"
#include "sections/base/AccessoryKindRow.h"
#include "sections/base/CBaseSectGrid.h"
#include "sections/other/CPlenum.h"
#include "support/ImageColours.h"
#include "support/SourceTree.h"
#include "support/TestDatabases.h"
#include "support/TestWorkingFolder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <memory>

namespace {

// A neighbour of the plenum: only its type code, its choices and a fan's mounting matter.
class Neighbour : public CBaseSectGrid
{
public:
    // Gives the neighbour a fixed length of 500 mm, which GetLength below returns as it stands, so
    // no accessory choice or place in the row can change it.
    explicit Neighbour(int typeCode) : CBaseSectGrid(typeCode) { m_dLength = 500.0; }
    bool IsFanReversed() const override { return reversed; }
    double GetLength() override { return m_dLength; }
    bool reversed = false;
};

// One section of the unit's row: its type code and its accessory choices (kind, value).
struct PlenumRow
{
    // Codes without a constant below stand as bare numbers in the test rows; the case names say
    // what they are, such as 15 for a multizone section or 22 for a plate recuperator.
    int typeCode;
    // Applied in list order. A plenum or empty section keeps its catalogue default for any kind
    // not named here.
    QList<std::pair<int, int>> choices = {};
    // Build passes this flag and doubleUnit on to a Neighbour only; for a plenum or an empty
    // section both are ignored, so a test that needs a plenum on a double unit sets
    // m_place.doubleUnit itself after Build.
    bool reversed = false;
    bool onTop = false;
    // the unit's second part starts here; a recuperator after it then splits nothing
    bool doubleUnit = false;
};

constexpr int kFan = SectionType::Fan;
constexpr int kPlenum = SectionType::Plenum;
constexpr int kEmpty = SectionType::EmptySection;
constexpr int kJunction = SectionType::Junction;
constexpr int kFilter = SectionType::PanelFilter;

// The program on the sample databases with a unit 1100 mm high of SAMPLE 05, 40 mm frame profiles.
class PlenumTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ZEF_REQUIRE_DATABASES(folder);
        // InitInstance reports through message boxes, so the captured texts are printed as the
        // reason when the start fails.
        ASSERT_TRUE(theApp.InitInstance()) << qPrintable(capture.texts().join(u'\n'));
        offer.EditUnit().m_nIdModel = 5;
        offer.EditUnit().m_dWidth = 1000.0;
        // Expected numbers further down follow from this height: 1100 + 50 mm of panel gives the
        // section height 1150, and 1100 / 2 + 100 gives the porthole offset 650.
        offer.EditUnit().m_dHeight = 1100.0;
        offer.EditUnit().m_nProfileSeries = 1;
        offer.EditUnit().m_nPanelThicknessCode = 1;  // 50 mm panels
        // The limit that the module break test crosses by 1 mm, with 2001 against 2000.
        offer.EditFigures().m_nMaxModuleLength = 2000;
    }
    void TearDown() override { theApp.ExitInstance(); }

    // The unit's row, in the offer's own list; the plenums and empty sections are the factory's,
    // with the rows of the empty section's kind (as their form gives them) and loaded.
    void Build(const QList<PlenumRow>& row)
    {
        // Lets one test call Build many times. The sections of the row before leave the offer
        // here, so a reference taken from PlenumAt must be fetched again after each Build.
        offer.ClearSections();
        // The split position belongs to the row just cleared. It goes back to -1 so that it cannot
        // carry over into the new row.
        offer.EditUnit().m_nSplitMarkPos = -1;
        for (const PlenumRow& r : row) {
            // The count before the new section is added is that section's index, which
            // ReplaceSectionAt needs below.
            const int index = offer.GetSectionCount();
            // A section of any other type is first created as a plenum, only to hold its place in
            // the list until a Neighbour replaces it.
            CBaseSect* section = offer.CreateSection(r.typeCode == kEmpty ? kEmpty : kPlenum, -1);
            ASSERT_NE(section, nullptr);
            if (r.typeCode != kEmpty && r.typeCode != kPlenum) {
                auto neighbour = std::make_unique<Neighbour>(r.typeCode);
                // A Neighbour does not come from the offer's factory, so its link to the unit is
                // set by hand. This and the flags and choices are filled in before the move below,
                // which leaves the local pointer empty.
                neighbour->m_pUnit = &offer;
                neighbour->reversed = r.reversed;
                neighbour->m_place.onTop = r.onTop;
                neighbour->m_place.doubleUnit = r.doubleUnit;
                for (const auto& [kind, value] : r.choices)
                    neighbour->SetAccessoryValue(kind, value);
                offer.ReplaceSectionAt(index, std::move(neighbour));
                continue;
            }
            section->m_place.onTop = r.onTop;
            // The plenum too gets the rows of the empty section's kind, which is why both kinds
            // show the same defaults, such as 607 for the length.
            section->LoadAccessoryCatalogue(theApp.m_pRsAccessories, kEmpty);
            section->LoadMachineData(offer.Unit().m_nIdModel);
            // The choices come after the loading, since the loading brings the defaults and the
            // choices have to replace them.
            for (const auto& [kind, value] : r.choices)
                section->ApplyAccessoryValue(kind, value, false);
        }
        // Runs once, when the row is complete and the place holders have been replaced, so the
        // numbering sees the final types and flags.
        offer.RenumberSections(false);
    }
    // Positions count from 1, as in the case tables, while the offer's list counts from 0:
    // position 2 reads index 1. The position must be that of a plenum or an empty section, because
    // a Neighbour is not a CPlenum.
    CPlenum& PlenumAt(int position)
    {
        auto* plenum = dynamic_cast<CPlenum*>(offer.GetSection(position - 1));
        EXPECT_NE(plenum, nullptr) << position;
        return *plenum;
    }

    // Asks for one data sheet field by its code: field 4 becomes "/v4", and the section writes the
    // answer into text.
    static QString Field(CPlenum& plenum, int field)
    {
        QString text;
        plenum.GetTechnicalDescription(0, QStringLiteral("/v%1").arg(field), text);
        return text;
    }

    // Members are built in this order and destroyed in reverse, so the message capture outlives
    // the working folder and the offer. TearDown runs before that, so ExitInstance still finds the
    // offer alive.
    platform::MessageCapture capture;
    TestWorkingFolder folder;
    COffer offer;
};

} // namespace

// Checks both kinds straight after Build, before anything is drawn or priced. They differ in type
// code, mode, name text and whether they can be selected; the symbol, door and catalogue values
// are shared.
TEST_F(PlenumTest, FactoryMakesBothKindsOfOneClass)
{
    Build({{kFan}, {kPlenum}, {kEmpty}});
    CPlenum& plenum = PlenumAt(2);
    CPlenum& empty = PlenumAt(3);
    EXPECT_EQ(plenum.GetTypeCode(), 24);
    EXPECT_EQ(plenum.m_nSectionMode, 2);
    EXPECT_EQ(plenum.m_nNameText, 10355);
    EXPECT_FALSE(plenum.m_symbol.selectable) << "the plenum shows itself only where it has a fan";
    EXPECT_EQ(empty.GetTypeCode(), 16);
    EXPECT_EQ(empty.m_nSectionMode, 1);
    EXPECT_EQ(empty.m_nNameText, 10350);
    EXPECT_TRUE(empty.m_symbol.selectable);
    for (CPlenum* section : {&plenum, &empty}) {
        EXPECT_EQ(section->m_symbol.baseName, QStringLiteral("SEZ16")) << "composed once, as the empty section";
        EXPECT_EQ(section->m_symbol.widthPct, 40);
        // One line stands here until BuildPriceItems runs; the pricing test finds the list empty
        // afterwards.
        EXPECT_EQ(section->m_price.lines.size(), 1);
        EXPECT_FALSE(section->m_casing.door.hasHandles);
        EXPECT_FALSE(section->m_casing.door.hasHinges);
        // GetLength answers -1 while this flag is off, so the length tests depend on the loading
        // done in Build.
        EXPECT_TRUE(section->m_state.loaded);
        // the sample rows of kind 16: no length by default, and the side options off
        EXPECT_EQ(section->GetAccessoryValue(CPlenum::kLengthKind), 607);
        EXPECT_EQ(section->GetAccessoryValue(CPlenum::kSideLightKind), 415);
        EXPECT_EQ(section->GetAccessoryValue(CPlenum::kSidePortholeKind), 418);
    }
}

// The plenum's length over the sections around it, with the sample's 700 mm length (605) chosen.
TEST_F(PlenumTest, PlenumLengthFollowsItsNeighbours)
{
    const std::pair<int, int> length700{CPlenum::kLengthKind, 605};
    // On the fan, kind 52 is the discharge (148 horizontal, 149 vertical) and kind 51 the plenum
    // choice (672 for none). On chamber 6, kind 250 places the damper: 62 side, 473 far side, 662
    // top, 661 front. Only the front damper leaves the plenum its length.
    const struct Case
    {
        const char* what;
        QList<PlenumRow> row;
        int plenumPosition;
        // What GetLength returns. It can differ from the member it leaves behind: with a vertical
        // discharge it returns 0 but m_dLength holds 700, while an inverted fan makes both 0. Code
        // that reads m_dLength directly therefore may see a length the plenum does not have.
        double result;
        double stored;
    } cases[] = {
        {"after a fan that says nothing of its discharge", {{kFan}, {kPlenum, {length700}}, {kFilter}}, 2, 700, 700},
        {"after a fan with the horizontal discharge", {{kFan, {{52, 148}}}, {kPlenum, {length700}}, {kFilter}}, 2, 700, 700},
        {"after a junction after the fan", {{kFan}, {kJunction}, {kPlenum, {length700}}, {kFilter}}, 3, 700, 700},
        {"after a fan with the vertical discharge", {{kFan, {{52, 149}}}, {kPlenum, {length700}}, {kFilter}}, 2, 0, 700},
        {"after an inverted fan", {{kFan, {}, true}, {kPlenum, {length700}}, {kFilter}}, 2, 0, 0},
        {"after a fan that wants no plenum", {{kFan, {{51, 672}}}, {kPlenum, {length700}}, {kFilter}}, 2, 0, 0},
        {"after a fan with another plenum choice", {{kFan, {{51, 146}}}, {kPlenum, {length700}}, {kFilter}}, 2, 700, 700},
        {"without a fan before it", {{kFilter}, {kPlenum, {length700}}, {kFilter}}, 2, 0, 0},
        {"as the unit's last section", {{kFilter}, {kFan}, {kPlenum, {length700}}}, 3, 0, 0},
        {"before a multizone section", {{kFan}, {kPlenum, {length700}}, {15}}, 2, 0, 0},
        {"before a two-damper chamber", {{kFan}, {kPlenum, {length700}}, {7}}, 2, 0, 0},
        {"before a three-damper chamber", {{kFan}, {kPlenum, {length700}}, {8}}, 2, 0, 0},
        {"before an empty section", {{kFan}, {kPlenum, {length700}}, {kEmpty}}, 2, 0, 0},
        {"before an inspection section", {{kFan}, {kPlenum, {length700}}, {26}}, 2, 0, 0},
        {"before a chamber with a side damper", {{kFan}, {kPlenum, {length700}}, {6, {{250, 62}}}}, 2, 0, 700},
        {"before a chamber with a far side damper", {{kFan}, {kPlenum, {length700}}, {6, {{250, 473}}}}, 2, 0, 700},
        {"before a chamber with a top damper", {{kFan}, {kPlenum, {length700}}, {6, {{250, 662}}}}, 2, 0, 700},
        {"before a chamber with a front damper", {{kFan}, {kPlenum, {length700}}, {6, {{250, 661}}}}, 2, 700, 700},
        // a recuperator starts the unit's second part unless a double unit did before it
        {"before a plate recuperator", {{kFilter, {}, false, false, true}, {kFan}, {kPlenum, {length700}}, {22}}, 3, 0, 700},
        {"before a rotary recuperator", {{kFilter, {}, false, false, true}, {kFan}, {kPlenum, {length700}}, {23}}, 3, 0, 700},
        {"last before the recuperator that splits the unit", {{kFan}, {kPlenum, {length700}}, {22}}, 2, 0, 0},
        {"before a junction and a filter", {{kFan}, {kPlenum, {length700}}, {kJunction}, {kFilter}}, 2, 0, 700},
        {"before a junction and a plate recuperator", {{kFan}, {kPlenum, {length700}}, {kJunction}, {22}}, 2, 0, 0},
        {"before a junction and an inspection", {{kFan}, {kPlenum, {length700}}, {kJunction}, {26}}, 2, 0, 0},
        {"before a junction that ends the unit", {{kFan}, {kPlenum, {length700}}, {kJunction}}, 2, 0, 0},
        {"with no length chosen", {{kFan}, {kPlenum}, {kFilter}}, 2, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Build(c.row);
        CPlenum& plenum = PlenumAt(c.plenumPosition);
        // GetLength has to come first, because the stored value checked next is the one this call
        // writes.
        EXPECT_EQ(plenum.GetLength(), c.result);
        EXPECT_EQ(plenum.m_dLength, c.stored);
        EXPECT_TRUE(plenum.m_strLayoutFile.isEmpty()) << "the plenum prints no data sheet";
    }
}

TEST_F(PlenumTest, PlenumOnADoubleUnitHasNoLength)
{
    // A fan before and a filter after give the plenum its full 700 mm, so the 0 seen later can
    // only come from the double unit flag.
    Build({{kFan}, {kPlenum, {{CPlenum::kLengthKind, 605}}}, {kFilter}, {kFilter}});
    CPlenum& plenum = PlenumAt(2);
    ASSERT_EQ(plenum.GetLength(), 700.0);
    // Set by hand, as Build does not hand this flag to a plenum. The next GetLength picks it up
    // without a new numbering.
    plenum.m_place.doubleUnit = true;
    EXPECT_EQ(plenum.GetLength(), 0.0);
    EXPECT_EQ(plenum.m_dLength, 0.0);
}

// The plenum is third in each row. With recuperator 22 first it stands past the split, and only
// when mounted on top does it lose its length; the same row on the lower level keeps 700. With 22
// in fifth place the plenum is before the split and keeps 700 even on top.
TEST_F(PlenumTest, ATopMountedPlenumPastTheSplitHasNoLength)
{
    const std::pair<int, int> length700{CPlenum::kLengthKind, 605};
    const struct
    {
        const char* what;
        QList<PlenumRow> row;
        double length;
    } cases[] = {
        {"no split", {{kFilter}, {kFan, {}, false, true}, {kPlenum, {length700}, false, true}, {kFilter, {}, false, true}, {kFilter}}, 700},
        {"before the split", {{kFilter}, {kFan, {}, false, true}, {kPlenum, {length700}, false, true}, {kFilter, {}, false, true}, {22}, {kFilter}}, 700},
        {"past the split", {{22}, {kFan, {}, false, true}, {kPlenum, {length700}, false, true}, {kFilter, {}, false, true}, {kFilter}}, 0},
        {"past the split, lower", {{22}, {kFan}, {kPlenum, {length700}}, {kFilter}, {kFilter}}, 700},
    };
    for (const auto& c : cases) {
        Build(c.row);
        EXPECT_EQ(PlenumAt(3).GetLength(), c.length) << c.what;
    }
}

// The inverted fan before the section would take a plenum's length away, and so would the
// inspection section after it. An empty section reads only its own choice and whether it is the
// last one.
TEST_F(PlenumTest, EmptySectionTakesItsLengthWhateverItsNeighbours)
{
    // VAL1 of the sample lengths; the profile closes the unit's last module
    const struct Case
    {
        const char* what;
        int value;  // -1: no length option at all
        double length;
        const char* symbol;
    } cases[] = {
        {"395 mm", 603, 395, "vuota395.emf"},  {"a short section", 604, 250, "vuota.emf"},
        {"700 mm", 605, 700, "vuota700.emf"},  {"1005 mm", 670, 1005, "vuota1005.emf"},
        {"1310 mm", 671, 1310, "vuota1310.emf"}, {"no length", 607, 0, "vuota.emf"},
        {"no length option", -1, 0, "vuota.emf"},
    };
    for (const Case& c : cases) {
        for (const bool last : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (last ? ", last" : ""));
            // an inverted fan before it and an inspection after it stop a plenum, not this one
            QList<PlenumRow> row{{kFan, {}, true}, {kEmpty}};
            // Type 26 after it makes the empty section an inner one; without it the section ends
            // the unit.
            if (!last)
                row.append(PlenumRow{26});
            Build(row);
            CPlenum& empty = PlenumAt(2);
            // Taking the kind out of the choices is not the same as choosing 607, which is an
            // option that means no length. Both have to give 0.
            if (c.value == -1)
                empty.m_accessories.choices.remove(CPlenum::kLengthKind);
            else
                empty.ApplyAccessoryValue(CPlenum::kLengthKind, c.value, false);
            // As the last section it gives up the 40 mm profile: 700 becomes 660. The profile
            // comes off even where no length is chosen, so 0 becomes -40, and GetShownLength adds
            // it back to 0.
            const double expected = c.length - (last ? 40.0 : 0.0);
            EXPECT_EQ(empty.GetLength(), expected);
            EXPECT_EQ(empty.m_dLength, expected);
            EXPECT_EQ(empty.GetShownLength(), c.length) << "the closing profile inside it included";
            EXPECT_EQ(empty.m_strLayoutFile, QStringLiteral("Plenum.ogl"));

            // Without a painter DrawSection still settles the file name. The picture goes by the
            // chosen length and not by the shortened one, so a last section of 660 mm still shows
            // vuota700.emf.
            empty.DrawSection(nullptr, 0, 0, 0, 100, false);
            EXPECT_EQ(empty.m_symbol.fileName, QString::fromLatin1(c.symbol));
        }
    }
}

TEST_F(PlenumTest, LengthIsTheFixedLengthInProductionModeAndUnknownUntilLoaded)
{
    Build({{kFan}, {kPlenum, {{CPlenum::kLengthKind, 605}}}, {kFilter}});
    CPlenum& plenum = PlenumAt(2);
    // Unlike the 700 mm that the choice and neighbours would give, so the result shows which
    // source was read.
    plenum.m_casing.fixedLengthMm = 1234.0;
    offer.EditSession().m_bProductionMode = true;
    EXPECT_EQ(plenum.GetLength(), 1234.0);
    // Production mode goes off before the section is marked as not loaded, so that the -1 comes
    // from the ordinary calculation.
    offer.EditSession().m_bProductionMode = false;
    plenum.m_state.loaded = false;
    EXPECT_EQ(plenum.GetLength(), -1.0);
}

// Doubling needs two things at once, the intake on the section and a second row marker on the unit
// casing. The steps add them one at a time: 1150 with the intake alone, then 2300 with both.
TEST_F(PlenumTest, IntakeDoublesTheEmptySectionsHeightInAUnitWithASecondRow)
{
    Build({{kFilter}, {kEmpty}, {kFilter}});
    CPlenum& empty = PlenumAt(2);
    // the unit's height and the 50 mm panel
    const double single = 1150.0;
    EXPECT_EQ(empty.GetHeight(), single);

    empty.ApplyAccessoryValue(CPlenum::kIntakeKind, CPlenum::kIntake, false);
    EXPECT_EQ(empty.GetHeight(), single) << "no second row";
    offer.UnitCasing().m_nSecondRowMarker = 1;
    EXPECT_EQ(empty.GetHeight(), 2.0 * single);
    EXPECT_EQ(empty.m_dHeight, 2.0 * single) << "stored";

    // Besides bringing back 1150, the GetHeight call that follows stores it, and the production
    // mode step below reads that stored value when the fixed height is 0.
    empty.ApplyAccessoryValue(CPlenum::kIntakeKind, 617, false);
    EXPECT_EQ(empty.GetHeight(), single) << "without the intake";

    offer.EditSession().m_bProductionMode = true;
    empty.m_casing.fixedHeightMm = 0.0;
    EXPECT_EQ(empty.GetHeight(), single) << "the stored height when no fixed one";
    empty.m_casing.fixedHeightMm = 980.0;
    EXPECT_EQ(empty.GetHeight(), 980.0);
}

// The break needs a module over the 2000 mm limit and more than two sections in it. 2001 mm with
// three breaks, exactly 2000 with three does not, and 2500 with only two does not either.
TEST_F(PlenumTest, ALongPlenumEndsALongModuleOfMoreThanTwoSections)
{
    Build({{kFan}, {kPlenum, {{CPlenum::kLengthKind, 605}}}, {kFilter}});
    CPlenum& plenum = PlenumAt(2);
    const struct
    {
        const char* what;
        double moduleLength;
        int count;
        bool breaks;
    } cases[] = {
        {"too long, three sections", 2001, 3, true},
        {"just the maximum", 2000, 3, false},
        {"too long, two sections", 2500, 2, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(plenum.IsModuleBreakAfter(c.moduleLength, c.count), c.breaks) << c.what;

    // without a length of its own the base rule: a section before a filter closes no module
    plenum.ApplyAccessoryValue(CPlenum::kLengthKind, 607, false);
    // A plenum of 700 mm would close a module of this length and count, so the false here shows
    // that its own length is a condition for the special rule.
    EXPECT_FALSE(plenum.IsModuleBreakAfter(2500, 3));
}

// Mode 1 is the porthole's offset, half the height plus 100. The other modes give 942.857, which
// is 1100 less a seventh of it. Both are negative here, while the production drawing adds the same
// amounts to its 40 mm profile.
TEST_F(PlenumTest, OpeningOffsetsFromTheFirstPartsHeight)
{
    Build({{kFan}, {kPlenum}, {kFilter}});
    CPlenum& plenum = PlenumAt(2);
    // H = 1100: 550 + 100, and 1100 - 157.14
    EXPECT_DOUBLE_EQ(plenum.GetOpeningOffset(1), -650.0);
    EXPECT_NEAR(plenum.GetOpeningOffset(4), -942.857, 1e-3);
    EXPECT_NEAR(plenum.GetOpeningOffset(0), -942.857, 1e-3) << "any mode but the porthole's";
}

TEST_F(PlenumTest, SideBlocksOfTheProductionDrawing)
{
    Build({{kFan}, {kPlenum, {{CPlenum::kLengthKind, 605}}}, {kFilter}});
    CPlenum& plenum = PlenumAt(2);
    plenum.ApplyAccessoryValue(CPlenum::kSidePortholeKind, CPlenum::kSidePorthole, false);
    plenum.ApplyAccessoryValue(CPlenum::kSideLightKind, CPlenum::kSideLight, false);
    // Pricing turns the two choices into the porthole and light flags of the casing side, so it is
    // called before the production parts are built.
    plenum.BuildPriceItems();
    ASSERT_EQ(plenum.GetLength(), 700.0);

    for (const int side : {1, 0}) {
        SCOPED_TRACE(side);
        offer.EditUnit().m_nInspectionSide = side;
        // A fresh module for each side, since the check for two drawings counts the records in the
        // list.
        infoPannelliSezione module;
        module.length = 1000.0;  // the plenum starts 1000 mm into its module
        plenum.BuildProductionParts(module);
        ASSERT_EQ(module.drawings.size(), 2);
        // The records come in a fixed order, first the porthole and then the light.
        const infoDwg& porthole = module.drawings[0];
        const infoDwg& light = module.drawings[1];
        EXPECT_EQ(porthole.blockName, QStringLiteral("OBLOLAT"));
        // Half the plenum's length, its start in the module and the 40 mm profile: 350 + 1000 + 40
        // = 1390.
        EXPECT_DOUBLE_EQ(porthole.insertX, 350.0 + 1000.0 + 40.0);
        EXPECT_DOUBLE_EQ(porthole.insertY, 40.0 + 650.0);
        EXPECT_EQ(light.blockName, QStringLiteral("LUCELAT"));
        // The light stands 200 mm before the plenum's far end, 1700 - 200 = 1500, and this sum has
        // no profile in it.
        EXPECT_DOUBLE_EQ(light.insertX, 700.0 + 1000.0 - 200.0);
        EXPECT_NEAR(light.insertY, 40.0 + 942.857, 1e-3);
        for (const infoDwg& record : module.drawings) {
            // The inspection side picks the view: side 1 goes to view 1 and side 0 to view 3,
            // while the coordinates stay the same.
            EXPECT_EQ(record.view, side == 1 ? 1 : 3);
            EXPECT_EQ(record.placement, 2);
            EXPECT_EQ(record.drawCode, 2);
        }
    }

    // a plenum without length builds nothing
    plenum.ApplyAccessoryValue(CPlenum::kLengthKind, 607, false);
    // Called for its effect on m_dLength, which still holds 700 from the earlier call; this brings
    // it to 0 before the parts are built.
    plenum.GetLength();
    infoPannelliSezione module;
    plenum.BuildProductionParts(module);
    EXPECT_TRUE(module.drawings.isEmpty());
}

// The cases run one after another on the same section, so BuildPriceItems must clear a flag as
// well as set it: the light case follows the porthole case and expects the porthole flag off
// again.
TEST_F(PlenumTest, PriceItemsAreNoneAndSetTheSideFlags)
{
    Build({{kFan}, {kEmpty}, {kFilter}});
    CPlenum& empty = PlenumAt(2);
    const struct
    {
        const char* what;
        int porthole;
        int light;
        bool portholeFlag;
        bool lightFlag;
    } cases[] = {
        {"the defaults", 418, 415, false, false},
        {"a porthole", 419, 415, true, false},
        {"a light", 418, 416, false, true},
        {"both", 419, 416, true, true},
        {"options never chosen", -1, -1, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const auto& [kind, value] : {std::pair{CPlenum::kSidePortholeKind, c.porthole},
                                          std::pair{CPlenum::kSideLightKind, c.light}}) {
            // A kind taken out of the choices altogether must count as switched off, just like the
            // default values 418 and 415.
            if (value == -1)
                empty.m_accessories.choices.remove(kind);
            else
                empty.ApplyAccessoryValue(kind, value, false);
        }
        empty.BuildPriceItems();
        EXPECT_TRUE(empty.m_price.lines.isEmpty());
        EXPECT_TRUE(empty.HasOwnPriceLines()) << "counts as priced";
        EXPECT_EQ(empty.m_casing.side.porthole, c.portholeFlag);
        EXPECT_EQ(empty.m_casing.side.light, c.lightFlag);
    }
}

TEST_F(PlenumTest, DataSheetFieldsAndDescription)
{
    Build({{kFan}, {kPlenum, {{CPlenum::kLengthKind, 605}}}, {kEmpty, {{CPlenum::kLengthKind, 670}}}, {kFilter}});
    CPlenum& plenum = PlenumAt(2);
    CPlenum& empty = PlenumAt(3);
    // The two length checks also bring m_dLength up to date for both sections before the texts are
    // asked for.
    ASSERT_EQ(empty.GetLength(), 1005.0);
    ASSERT_EQ(plenum.GetLength(), 0.0) << "an empty section after it";

    EXPECT_EQ(Field(empty, 1), QStringLiteral("Length 1005 mm"));
    // A field with nothing to say gives one space and not an empty text.
    EXPECT_EQ(Field(empty, 2), QStringLiteral(" "));
    EXPECT_EQ(Field(empty, 3), QStringLiteral(" "));
    EXPECT_EQ(Field(empty, 4), QStringLiteral("Empty section for access and air distribution"));
    EXPECT_EQ(Field(plenum, 4), QStringLiteral("Plenum"));
    EXPECT_EQ(Field(empty, 5), QStringLiteral(" "));

    // The fields follow the choices at once; no pricing step is needed in between, unlike for the
    // production drawing.
    empty.ApplyAccessoryValue(CPlenum::kSideLightKind, CPlenum::kSideLight, false);
    empty.ApplyAccessoryValue(CPlenum::kSidePortholeKind, CPlenum::kSidePorthole, false);
    EXPECT_EQ(Field(empty, 2), QStringLiteral("Inside light, 230 V"));
    EXPECT_EQ(Field(empty, 3), QStringLiteral("Side porthole"));
    // A value that is neither the known light nor the default. Any such value takes the wording
    // for a light with a switch.
    empty.SetAccessoryValue(CPlenum::kSideLightKind, 999);
    EXPECT_EQ(Field(empty, 2), QStringLiteral("Inside light with switch, 230 V")) << "any other light";

    QStringList texts;
    empty.GetExtraDescription(texts);
    EXPECT_EQ(texts, QStringList{QStringLiteral("Section without components: the air spreads over the whole face")});
    // Emptied first, so that the line left by the empty section cannot hide what the plenum adds.
    texts.clear();
    plenum.GetExtraDescription(texts);
    EXPECT_TRUE(texts.isEmpty()) << "no length";

    EXPECT_FALSE(plenum.AddWordSpecification(nullptr)) << "no paragraph without a length";
    EXPECT_TRUE(empty.CanChangeTo(true));
    EXPECT_FALSE(empty.NeedsPartition(true));
}

// Face 0 is in use at both heights tried. Face 1 counts only in a tall unit, where the module also
// takes the plenum's 700 mm as its start. Faces 2 and 3 are switched off, and face 3 leaves
// topValue at 0 even with a unit of 3000 mm.
TEST_F(PlenumTest, FrameFlagsOfTheModuleByFace)
{
    Build({{kFan}, {kPlenum, {{CPlenum::kLengthKind, 605}}}, {kFilter}});
    CPlenum& plenum = PlenumAt(2);
    const struct
    {
        const char* what;
        double unitHeight;
        qint32 face;
        quint8 inUse;
        double length;  // the module's start value afterwards
        // For a tall unit the height with its panel is halved: (2650 + 50) / 2 = 1350.
        double topValue;
    } cases[] = {
        {"face 0", 1100, 0, 1, 0, 0},
        {"face 1 of a low unit", 1100, 1, 0, 0, 0},
        {"face 2", 1100, 2, 0, 0, 0},
        {"face 3", 3000, 3, 0, 0, 0},
        // 2650 + 50 mm panel: taller than 2600, the height value halved
        {"face 1 of a tall unit", 2650, 1, 1, 700, 1350},
        {"face 0 of a tall unit", 2650, 0, 1, 0, 1350},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        offer.EditUnit().m_dHeight = c.unitHeight;
        infoPannelliSezione module;
        module.slot = c.face;
        // A start value that the method does not write itself. A 7 left at the end means that the
        // module was not touched, which the last step below relies on.
        module.inUse = 7;
        plenum.ComputeFrameProfiles(module);
        EXPECT_EQ(module.inUse, c.inUse);
        EXPECT_EQ(module.length, c.length);
        EXPECT_EQ(module.topValue, c.topValue);
    }

    plenum.m_state.loaded = false;
    infoPannelliSezione module;
    module.inUse = 7;
    plenum.ComputeFrameProfiles(module);
    EXPECT_EQ(module.inUse, 7) << "nothing before the plenum is complete";
}

namespace {

// The unit drawing with symbols of one colour each, so that what was drawn where can be read off
// the picture.
class PlenumDrawingTest : public PlenumTest
{
protected:
    void SetUp() override
    {
        // The program starts first, so its start cannot undo the drawing path and scaling set
        // below.
        PlenumTest::SetUp();
        ASSERT_TRUE(symbols.isValid());
        savedPath = g_DrawingsPath;
        savedScaled = g_bDrawScaled;
        g_DrawingsPath = symbols.path() + QLatin1Char('/');
        g_bDrawScaled = true;
        // Grey for the pictures whose place is not measured; the blue, green and red ones below
        // can then be told apart from them by colour.
        for (const char* name : {"SEZ21", "SEZ10", "SEZ25", "vuota", "vuota395", "vuota700", "vuota1005",
                                 "vuota1310", "vuotavert", "equil2", "chiude", "chiudeP", "apreP"})
            WriteSymbol(QString::fromLatin1(name), 100, 200, Qt::gray);
        // At 50 by 200 this picture is 50 px wide in a row 200 px high, which is the extent the
        // tests expect.
        WriteSymbol(QStringLiteral("equil"), 50, 200, Qt::blue);
        WriteSymbol(QStringLiteral("vuotaripresadx"), 50, 200, Qt::green);
        WriteSymbol(QStringLiteral("apre"), 30, 200, Qt::red);
    }
    void TearDown() override
    {
        // The path and the scaling flag are globals, so they go back to their old values before
        // the base class closes the program; otherwise later tests would draw from a deleted
        // folder.
        g_DrawingsPath = savedPath;
        g_bDrawScaled = savedScaled;
        PlenumTest::TearDown();
    }

    // Writes an .svg file although the sections name their pictures .emf; the blue of equil.svg
    // appears where a section names equil.emf. Each arg call fills both places of its number in
    // the text.
    void WriteSymbol(const QString& name, int width, int height, const QColor& colour)
    {
        QFile file(QDir(symbols.path()).filePath(name + QStringLiteral(".svg")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%2\">"
                                  "<rect width=\"%1\" height=\"%2\" fill=\"%3\"/></svg>")
                       .arg(width)
                       .arg(height)
                       .arg(colour.name())
                       .toUtf8());
    }

    // A new QImage holds undefined pixels, so it is filled with white before anything is counted
    // on it.
    static QImage Blank()
    {
        QImage image(600, 300, QImage::Format_ARGB32);
        image.fill(Qt::white);
        return image;
    }
    // how many pixels of the colour stand in the columns from x1 up to x2
    static int ColourInColumns(const QImage& image, const QColor& colour, int x1, int x2)
    {
        // The column x1 is counted and x2 is not: 100 to 150 covers columns 100 to 149.
        return CountPixelsOfColour(image.copy(x1, 0, x2 - x1, image.height()), colour);
    }

    QTemporaryDir symbols;
    QString savedPath;
    bool savedScaled = true;
};

} // namespace

TEST_F(PlenumDrawingTest, PlenumShowsTheFansPictureAndItsLength)
{
    Build({{kFan}, {kPlenum, {{CPlenum::kLengthKind, 605}}}, {kFilter}});
    CPlenum& plenum = PlenumAt(2);
    QImage image = Blank();
    QPainter painter(&image);
    const int extent = plenum.DrawSection(&painter, 100, 0, 0, 200, true);
    // The painting is ended before the pixels are read, here and in the tests below.
    painter.end();
    EXPECT_EQ(plenum.m_symbol.fileName, QStringLiteral("equil.emf"));
    EXPECT_EQ(extent, 50) << "the picture's proportions at the row's height";
    EXPECT_GT(ColourInColumns(image, Qt::blue, 100, 150), 0);
    EXPECT_TRUE(plenum.m_symbol.selectable);
    EXPECT_FALSE(plenum.m_symbol.draggable) << "it goes with its fan";
    EXPECT_FALSE(plenum.m_symbol.hasMenu);

    // The fan's choice is changed in place, without a new Build; the next DrawSection reads it
    // from the neighbour. A horizontal discharge swaps equil for equil2.
    offer.GetSection(0)->SetAccessoryValue(52, 148);
    plenum.DrawSection(nullptr, 100, 0, 0, 200, false);
    EXPECT_EQ(plenum.m_symbol.fileName, QStringLiteral("equil2.emf"));

    offer.GetSection(0)->SetAccessoryValue(52, 149);
    EXPECT_EQ(plenum.DrawSection(nullptr, 100, 0, 0, 200, false), 0) << "the vertical discharge has no plenum";
}

TEST_F(PlenumDrawingTest, PlenumWithoutItsFanIsNotDrawn)
{
    // In the length test these five arrangements also give length 0. Here the plenum must leave no
    // trace in the picture either, neither extent nor colour.
    const struct
    {
        const char* what;
        QList<PlenumRow> row;
    } cases[] = {
        {"no fan", {{kFilter}, {kPlenum, {{CPlenum::kLengthKind, 605}}}, {kFilter}}},
        {"an inverted fan", {{kFan, {}, true}, {kPlenum, {{CPlenum::kLengthKind, 605}}}, {kFilter}}},
        {"a fan without plenum", {{kFan, {{51, 672}}}, {kPlenum, {{CPlenum::kLengthKind, 605}}}, {kFilter}}},
        {"before an empty section", {{kFan}, {kPlenum, {{CPlenum::kLengthKind, 605}}}, {kEmpty}}},
        {"before a chamber with a top damper", {{kFan}, {kPlenum, {{CPlenum::kLengthKind, 605}}}, {6, {{250, 662}}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Build(c.row);
        CPlenum& plenum = PlenumAt(2);
        QImage image = Blank();
        QPainter painter(&image);
        EXPECT_EQ(plenum.DrawSection(&painter, 100, 0, 0, 200, true), 0);
        painter.end();
        EXPECT_EQ(ColourInColumns(image, Qt::blue, 0, image.width()), 0);
    }

    // a recuperator after the plenum leaves it drawn, though without length
    Build({{kFilter, {}, false, false, true}, {kFan}, {kPlenum, {{CPlenum::kLengthKind, 605}}}, {22}});
    // Picture and length follow separate rules: this row has length 0 and yet is drawn. The double
    // unit flag on the first filter keeps the recuperator from splitting the unit, which would
    // make the plenum the last section of its part.
    EXPECT_GT(PlenumAt(3).DrawSection(nullptr, 100, 0, 0, 200, false), 0);
    EXPECT_EQ(PlenumAt(3).m_symbol.fileName, QStringLiteral("equil.emf"));
    EXPECT_EQ(PlenumAt(3).GetLength(), 0.0);
}

TEST_F(PlenumDrawingTest, PlenumBeforeAJunctionAndAChamberCollapses)
{
    Build({{kFan}, {kPlenum, {{CPlenum::kLengthKind, 605}}}, {kJunction}, {7}});
    CPlenum& plenum = PlenumAt(2);
    // This flag and the length below are set to what a collapsed plenum must not keep, so the
    // checks prove that DrawSection itself resets them.
    plenum.m_symbol.selectable = true;
    plenum.m_dLength = 700.0;
    EXPECT_EQ(plenum.DrawSection(nullptr, 100, 0, 0, 200, true), 0);
    EXPECT_EQ(plenum.m_dLength, 0.0);
    EXPECT_FALSE(plenum.m_symbol.selectable);

    Build({{kFan}, {kPlenum, {{CPlenum::kLengthKind, 605}}}, {kJunction}, {kFilter}});
    EXPECT_EQ(PlenumAt(2).DrawSection(nullptr, 100, 0, 0, 200, false), 50) << "a filter lets the air on";
}

TEST_F(PlenumDrawingTest, CollapsedBoxAndTheOpenDoorWhereTheUnitFolds)
{
    // a vertical unit: the plenum stands last before the recuperator that splits it
    Build({{kFan}, {kPlenum, {{CPlenum::kLengthKind, 605}}}, {22}, {kFilter}});
    // Set after Build, which does not touch it, so it stays on until it is switched off further
    // down.
    offer.EditUnit().m_bVertical = true;
    CPlenum& plenum = PlenumAt(2);
    plenum.m_dLength = 700.0;
    plenum.m_symbol.selectable = true;

    QImage image = Blank();
    QPainter painter(&image);
    EXPECT_EQ(plenum.DrawSection(&painter, 100, 0, 400, 200, true), 0);
    painter.end();
    EXPECT_EQ(plenum.m_dLength, 0.0);
    EXPECT_FALSE(plenum.m_symbol.selectable);
    // the door, 30 px wide at 200 high, right of the edge by one pixel; the box of no width
    // stands past it, as an opening door moves a section
    EXPECT_EQ(plenum.m_symbol.rect.left(), 131);
    EXPECT_EQ(plenum.m_symbol.rect.right(), 131) << "no width";
    EXPECT_EQ(ColourInColumns(image, Qt::red, 0, 101), 0);
    EXPECT_GT(ColourInColumns(image, Qt::red, 101, 132), 0);
    EXPECT_EQ(ColourInColumns(image, Qt::red, 132, image.width()), 0);
    EXPECT_EQ(plenum.m_symbol.variant, 0);

    // drawn right to left, as the upper deck is, the row's right edge is the box's place
    offer.EditDrawing().m_bRightToLeft = true;
    // The picture is exchanged only between end and begin, because a QPainter must not lose its
    // image while it is active.
    image = Blank();
    painter.begin(&image);
    EXPECT_EQ(plenum.DrawSection(&painter, 0, 0, 100, 200, true), 0);
    painter.end();
    // Switched back at once, so the double unit below is drawn from left to right again.
    offer.EditDrawing().m_bRightToLeft = false;
    EXPECT_EQ(plenum.m_symbol.rect.left(), 131);
    EXPECT_GT(ColourInColumns(image, Qt::red, 101, 132), 0);

    // a double unit: the box at its right edge, the door inside it with its feet cut off
    offer.EditUnit().m_bVertical = false;
    plenum.m_place.doubleUnit = true;
    image = Blank();
    painter.begin(&image);
    EXPECT_EQ(plenum.DrawSection(&painter, 100, 0, 400, 200, true), 0);
    painter.end();
    EXPECT_EQ(plenum.m_symbol.rect.left(), 400);
    EXPECT_EQ(plenum.m_symbol.variant, 11);
    // The door ends at the box, so it takes the 30 px before 400, from 370 on. Columns 369 and 400
    // are left out of the three counts, which allows a pixel at either edge.
    EXPECT_GT(ColourInColumns(image, Qt::red, 370, 400), 0);
    EXPECT_EQ(ColourInColumns(image, Qt::red, 0, 369), 0);
    EXPECT_EQ(ColourInColumns(image, Qt::red, 401, image.width()), 0);

    // a horizontal unit that ends with the plenum: the box alone
    plenum.m_place.doubleUnit = false;
    Build({{kFilter}, {kFan}, {kPlenum, {{CPlenum::kLengthKind, 605}}}});
    image = Blank();
    painter.begin(&image);
    // Fetched anew, as the plenum reference above belongs to the row that Build has just cleared.
    EXPECT_EQ(PlenumAt(3).DrawSection(&painter, 100, 0, 400, 200, true), 0);
    painter.end();
    EXPECT_EQ(ColourInColumns(image, Qt::red, 0, image.width()), 0);
}

TEST_F(PlenumDrawingTest, EmptySectionPicturesAndTheIntakeLift)
{
    Build({{kFilter}, {kEmpty, {{CPlenum::kLengthKind, 605}}}, {kFilter}});
    CPlenum& empty = PlenumAt(2);
    empty.DrawSection(nullptr, 100, 0, 0, 200, false);
    EXPECT_EQ(empty.m_symbol.fileName, QStringLiteral("vuota700.emf"));
    EXPECT_TRUE(empty.m_symbol.openingDoor);
    EXPECT_TRUE(empty.m_symbol.closingDoor);
    EXPECT_EQ(empty.m_dSymbolLift, 0.0);

    // past the second-row marker of a unit without the second-row flag
    offer.UnitCasing().m_nSecondRowMarkerPos = 0;
    empty.DrawSection(nullptr, 100, 0, 0, 200, false);
    EXPECT_EQ(empty.m_symbol.fileName, QStringLiteral("vuotavert.emf"));
    offer.UnitCasing().m_nSecondRowMarkerPos = 1;
    empty.DrawSection(nullptr, 100, 0, 0, 200, false);
    EXPECT_EQ(empty.m_symbol.fileName, QStringLiteral("vuota700.emf")) << "not past it";

    empty.ApplyAccessoryValue(CPlenum::kIntakeKind, CPlenum::kIntake, false);
    // A top below 120 px on the picture, meaning a greater value, gives a lift of 49 whether or
    // not it records. From 120 upwards the lift is 85 on the screen and 54 in a recorded picture.
    const struct
    {
        const char* what;
        int top;
        bool recording;
        double lift;
    } cases[] = {
        {"a low row", 121, false, 49},
        {"a low row recorded", 150, true, 49},
        {"the screen", 120, false, 85},
        {"a recorded picture", 100, true, 54},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        offer.EditDrawing().m_bRecordingPicture = c.recording;
        // A value DrawSection does not produce in these cases, so a lift left over from the case
        // before cannot pass for a new one.
        empty.m_dSymbolLift = -1.0;
        empty.DrawSection(nullptr, 100, c.top, 0, 300, false);
        EXPECT_EQ(empty.m_dSymbolLift, c.lift);
        // With the intake chosen both door flags go off; without it, at the start of this test,
        // both were on.
        EXPECT_FALSE(empty.m_symbol.openingDoor);
        EXPECT_FALSE(empty.m_symbol.closingDoor);
        EXPECT_EQ(empty.m_symbol.fileName, QStringLiteral("vuota700.emf")) << "the picture before stays";
    }
    offer.EditDrawing().m_bRecordingPicture = false;

    // the unit drawing says that it records: 12 px lower, still a low top
    QImage image = Blank();
    QPainter painter(&image);
    empty.m_dSymbolLift = -1.0;
    // The row's top of 100 moves down to 112, which still does not exceed 120, so the lift is the
    // recorded picture's 54 and not 49.
    offer.DrawUnit(&painter, QRect(QPoint(10, 100), QPoint(590, 290)), false, true);
    EXPECT_EQ(empty.m_dSymbolLift, 54.0);
    EXPECT_FALSE(offer.Drawing().m_bRecordingPicture) << "only while it records";
    offer.DrawUnit(&painter, QRect(QPoint(10, 100), QPoint(590, 290)), false, false);
    EXPECT_EQ(empty.m_dSymbolLift, 85.0);
    painter.end();

    // the intake at the split: its own picture
    Build({{kFilter}, {kEmpty, {{CPlenum::kIntakeKind, CPlenum::kIntake}}}});
    PlenumAt(2).DrawSection(nullptr, 100, 0, 0, 200, false);
    EXPECT_EQ(PlenumAt(2).m_symbol.fileName, QStringLiteral("vuotaripresadx.emf"));
}

// Needs neither the databases nor a running program, only the shipped DWG folder. It looks for
// .svg files, though the sections give their names with .emf. The list is kept by hand, so a new
// picture name in CPlenum has to be added here as well.
TEST(PlenumPictures, EveryPictureTheKindsDrawIsShipped)
{
    const QDir folder(DataPath(QStringLiteral("/DWG")));
    for (const char* name : {"vuota", "vuota395", "vuota700", "vuota1005", "vuota1310", "vuotaripresadx",
                             "vuotavert", "equil", "equil2", "apre"})
        EXPECT_TRUE(folder.exists(QString::fromLatin1(name) + QStringLiteral(".svg"))) << name;
}
