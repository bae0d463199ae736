#include "app/CatalogueTables.h"
#include "casing/ModuleDivision.h"
#include "casing/ModuleFaces.h"
#include "offer/COffer.h"
#include "production/CasingModel.h"
#include "sections/base/CBaseSectGrid.h"
#include "sections/base/SectionTypeCodes.h"
#include "sections/recovery/CRecupStaticoSect.h"
#include "support/SectionRow.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace SectionType;

// The Y at which a stand-in section puts its omega on every face of its module.
constexpr double kSectionOmegaY = 100.0;

// A section whose length, height and production value the test sets. It puts one omega on every
// face of its module where its module runs, tagged with its position; it notes the inspection side
// it was laid out for, and adds the drawing content the test gives it.
template <class Base>
class StandIn : public Base
{
public:
    using Base::Base;

    double GetLength() override { return length; }
    double GetHeight() override { return height; }
    bool IsCompleteAsIs() const override { return complete; }
    double EvaluatePgFormula() override { return productionValue; }
    void ComputeFrameProfiles(infoPannelliSezione& module) override
    {
        // Base is a template parameter, so inherited members are found only through this->. Each
        // call appends one entry; a list equal to {1} therefore shows both the side in force and
        // that the section was laid out just once.
        inspectionSides.append(this->m_pUnit->Unit().m_nInspectionSide);
        // module.length is read as it stands when the section's turn comes, so X is where the
        // section starts: the vertical unit's first part gives 0 and 1000. The last argument
        // becomes the omega's reference, a position from 1 up, which cannot be mistaken for the -1
        // that CasingLines looks for.
        for (infoPareteSezione& face : module.faces)
            face.AddOmega(module.length, kSectionOmegaY, length, true, 0, -1, -1, false, false, 0, 0, 0.0,
                          qint16(this->GetPosition()));
    }
    void BuildProductionParts(infoPannelliSezione& module) override
    {
        // Appending keeps the order of the sections, which the content tests index by: with two
        // blocks each, the filter's are drawings 0 and 1 and the silencer's 2 and 3. The drawing
        // objects follow the same pattern.
        module.drawings.append(drawings);
        module.cadObjects.append(objects);
    }

    double length = 1000.0;
    double height = 1600.0;
    double productionValue = 0.0;
    bool complete = true;
    QList<int> inspectionSides;
    QList<infoDwg> drawings;
    QList<infoOggettiCad> objects;
};

using Section = StandIn<CBaseSectGrid>;

// A recuperator needs its real base class here, because the tests set options and sizes on its
// m_recircDamper.
class Plate : public StandIn<CRecupStaticoSect>
{
public:
    // Takes and ignores the type code so that Replace can construct a Plate with the same call as
    // a Section.
    explicit Plate(int) {}
};

// Positions count from 1, as in the tests' comments, while GetSection counts from 0. The cast is
// to a reference, so a section of another class throws std::bad_cast: after BuildUnit position 3
// holds a Plate, which has to be reached through PlateSection instead.
Section& At(COffer& offer, int position)
{
    return dynamic_cast<Section&>(*offer.GetSection(position - 1));
}

// Where the two parts meet: X, Y, length and direction of an omega.
struct Line
{
    double x;
    double y;
    double length;
    bool horizontal;
    // Compares the doubles exactly, and QList's own comparison builds on it, so expected lines
    // must match in value, number and order.
    bool operator==(const Line&) const = default;
};

// GoogleTest finds this by argument-dependent lookup and uses it to print the lines of a failed
// comparison; without it they would show as raw bytes.
void PrintTo(const Line& line, std::ostream* out)
{
    *out << "{" << line.x << ", " << line.y << ", " << line.length << (line.horizontal ? ", h}" : ", v}");
}

// The omegas of a face that no section put there.
QList<Line> CasingLines(const infoPannelliSezione& module, int face)
{
    QList<Line> lines;
    for (const infoOmega& omega : module.faces[face - 1].omegas) {
        if (omega.reference == -1)
            lines.append({omega.positionX, omega.positionY, omega.length, omega.horizontal != 0});
    }
    return lines;
}

QList<double> ModuleLengths(const COffer& offer)
{
    QList<double> lengths;
    for (const infoPannelliSezione& module : offer.UnitCasing().m_arrModulePanels)
        lengths.append(module.length);
    return lengths;
}

class CasingModules : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The settings are global to the test program. Keeping a copy before the first SetLimits
        // lets TearDown put back the values other tests may count on. Limits of 5000 mm exceed the
        // standard unit's 3300 x 1600 mm, so a stacked unit stays one module unless a test lowers
        // them.
        m_savedSettings = g_NamedSettings;
        SetLimits(5000.0, 5000.0);
    }
    void TearDown() override { g_NamedSettings = m_savedSettings; }

    static void SetLimits(double maxLength, double maxHeight)
    {
        // insert overwrites an existing key, so a test may set the limits again for each case, as
        // long as it does so before Compute.
        g_NamedSettings.insert(QStringLiteral("MAXLENMODULO2"), maxLength);
        g_NamedSettings.insert(QStringLiteral("ALTMONOBLOCCO"), maxHeight);
    }

    // A unit of 1500 x 1200 mm whose first part is 1200 x 1000 mm, 50 mm profiles and 100 mm
    // panels: a 1000 mm filter on top, an 800 mm silencer, a 1200 mm plate recuperator that starts
    // the second part and a 1000 mm fan, of production values 1, 2, 4 and 8. Its length is
    // 1000 + 2200 + two profiles = 3300 mm, its height 1600 mm. The second section's type may
    // change.
    void BuildUnit(int secondType = Silencer)
    {
        m_offer.EditUnit().m_nIdModel = 1;
        m_offer.EditUnit().m_nProfileSeries = 2;
        m_offer.EditUnit().m_nPanelThicknessCode = 2;
        m_offer.EditUnit().m_dHeight = 1500.0;
        m_offer.EditUnit().m_dWidth = 1200.0;
        m_offer.EditUnit().m_dReturnHeight = 1200.0;
        m_offer.EditUnit().m_dReturnWidth = 1000.0;
        m_offer.EditFigures().m_nMaxModuleLength = 5000;
        // The third entry only holds the place: the row is built of one class, and the
        // recuperator, which needs another, replaces it in the next statement.
        BuildSectionRow<Section>(m_offer, {{PanelFilter, true}, {secondType}, {Silencer}, {Fan}});
        Plate& plate = Replace<Plate>(3, PlateRecovery);
        // Starts the recuperator without a recirculation damper. The partition tests turn it on
        // for single cases and rely on the next BuildUnit, with its new Plate, to turn it off
        // again.
        plate.m_recircDamper.SetAccessoryValue(CRecuperatoreSect::kRecirculationOption,
                                               CRecuperatoreSect::kNoRecirculationDamper);
        plate.length = 1200.0;
        plate.productionValue = 4.0;
        m_offer.RebuildJunctionInspectionLists();
        // Position 3 is left out because At would throw on the Plate, whose values are set above.
        // The production values 1, 2, 4 and 8 are powers of two, so a sum shows which sections
        // went into it: 7 is the first three, 15 all four.
        for (const int p : {1, 2, 4}) {
            At(m_offer, p).length = p == 2 ? 800.0 : 1000.0;
            At(m_offer, p).productionValue = p == 4 ? 8.0 : p;
        }
        // Has to come last, since the stored length and height are computed from the section
        // lengths set just above.
        Settle();
    }

    // A new stand-in of that type at the 1-based position.
    template <class T>
    T& Replace(int position, int type)
    {
        auto section = std::make_unique<T>(type);
        section->m_pUnit = &m_offer;
        section->m_state.loaded = true;
        // The reference is taken before the move, which leaves the local pointer empty. The offer
        // owns the section from then on, so the reference holds only until that section is
        // replaced or the row is cleared.
        T& held = *section;
        m_offer.ReplaceSectionAt(position - 1, std::move(section));
        return held;
    }

    // the unit's length and height as the offer stores them
    void Settle()
    {
        // Compute is given a unit whose size is already stored. A test that changes the layout
        // afterwards, such as turning the unit vertical, calls Settle again, or the old figures
        // would stay.
        m_offer.ComputeUnitLength();
        m_offer.ComputeUnitHeight();
    }

    Plate& PlateSection() { return dynamic_cast<Plate&>(*m_offer.GetSection(2)); }

    COffer m_offer;

private:
    QHash<QString, double> m_savedSettings;
};

} // namespace

TEST_F(CasingModules, TheUnitsSizeDividesItAtTheSecondPart)
{
    struct Case
    {
        const char* what;
        bool sideBySide;
        double width;           // of the second part; with the panel it is 100 mm more
        double maxLength;
        double maxHeight;
        QList<double> modules;
    };
    // The limits themselves still allow one module: 3300 and 1600 mm pass, and one millimetre less
    // on either splits the unit. Side by side the width decides and in the opposite sense: 3500 +
    // 100 = 3600 mm is split when the limit is 3600 and stays whole at 3599. Both of those limits
    // exceed the length of 3300 mm, so the length plays no part in them.
    const Case cases[] = {
        {"as long and as tall as a monobloc may be", false, 1200.0, 3300.0, 1600.0, {3200.0}},
        {"longer than a monobloc", false, 1200.0, 3299.0, 1600.0, {2200.0, 1000.0}},
        {"taller than a monobloc", false, 1200.0, 3300.0, 1599.0, {2200.0, 1000.0}},
        {"side by side, wider with its panel than the longest module", true, 3500.0, 3599.0, 1600.0, {3200.0}},
        {"side by side, as wide with its panel as the longest module", true, 3500.0, 3600.0, 1600.0,
         {2200.0, 1000.0}},
    };
    for (const Case& c : cases) {
        // One offer serves all the cases, so the row is built anew and the fields a case depends
        // on are set each time; otherwise the previous case would show through.
        m_offer.ClearSections();
        BuildUnit();
        m_offer.UnitCasing().m_monoblock.sideBySide = c.sideBySide ? 1 : 0;
        m_offer.EditUnit().m_dWidth = c.width;
        SetLimits(c.maxLength, c.maxHeight);
        ASSERT_TRUE(ModuleDivision(m_offer).Compute()) << c.what;
        EXPECT_EQ(ModuleLengths(m_offer), c.modules) << c.what;
        for (const infoPannelliSezione& module : m_offer.UnitCasing().m_arrModulePanels) {
            // Both modules of a divided unit carry the range of the whole unit here, not that of
            // their own sections, which are listed in module.sections.
            EXPECT_EQ(module.firstSection, 1) << c.what;
            EXPECT_EQ(module.lastSection, 4) << c.what;
        }
    }
}

TEST_F(CasingModules, OneModuleHoldsEverySection)
{
    BuildUnit();
    // A leftover count, so that the 0 expected at the end shows that Compute starts it again.
    m_offer.UnitCasing().m_nObjectCounter = 33;
    ASSERT_TRUE(ModuleDivision(m_offer).Compute());
    ASSERT_EQ(m_offer.UnitCasing().m_arrModulePanels.size(), 1);
    const infoPannelliSezione& module = m_offer.UnitCasing().m_arrModulePanels.first();
    EXPECT_EQ(module.sections.size(), 4);
    EXPECT_DOUBLE_EQ(module.length, 3200.0) << "the filter on top runs beside the silencer: 1000 + 1200 + 1000";
    EXPECT_DOUBLE_EQ(module.width, 1200.0) << "the net width";
    EXPECT_DOUBLE_EQ(module.height, 1600.0);
    EXPECT_DOUBLE_EQ(module.initValues[0], 15.0);
    EXPECT_EQ(m_offer.UnitCasing().m_nModuleCounter, 1);
    EXPECT_EQ(m_offer.UnitCasing().m_nObjectCounter, 0);
}

TEST_F(CasingModules, TheSplitSectionEndsTheFirstOfTwoModules)
{
    BuildUnit();
    // 3000 mm is less than the unit's 3300 mm, which forces two modules; the height limit stays
    // out of play.
    SetLimits(3000.0, 5000.0);
    ASSERT_TRUE(ModuleDivision(m_offer).Compute());
    ASSERT_EQ(m_offer.UnitCasing().m_arrModulePanels.size(), 2);
    const infoPannelliSezione& first = m_offer.UnitCasing().m_arrModulePanels[0];
    const infoPannelliSezione& second = m_offer.UnitCasing().m_arrModulePanels[1];
    EXPECT_EQ(first.sections, (QList<CBaseSect*>{m_offer.GetSection(0), m_offer.GetSection(1), m_offer.GetSection(2)}));
    EXPECT_EQ(second.sections, QList<CBaseSect*>{m_offer.GetSection(3)});
    EXPECT_DOUBLE_EQ(first.length, 2200.0) << "the longer part, 1000 mm, and the recuperator";
    EXPECT_DOUBLE_EQ(second.length, 1000.0);
    // 2200 mm of first module and its two 50 mm profiles make 2300 mm.
    EXPECT_DOUBLE_EQ(second.position, 2300.0) << "past the first module and its profiles";
    EXPECT_DOUBLE_EQ(first.initValues[0], 7.0);
    EXPECT_DOUBLE_EQ(second.initValues[0], 15.0) << "the sum runs on over the unit";
    EXPECT_EQ(first.faceTakesPanels[0], 1);
    EXPECT_EQ(first.faceTakesPanels[2], 0) << "the two modules meet there";
    EXPECT_EQ(m_offer.UnitCasing().m_nModuleCounter, 1);
}

TEST_F(CasingModules, TheSplitModuleFlagClosesTheUnitsEnds)
{
    struct Case
    {
        const char* what;
        bool splitModule;
        double maxLength;
        QList<std::array<quint8, 2>> ends;  // faces 1 and 3 of each module
    };
    // Each pair is faces 1 and 3 of one module. The face where the first module meets the second
    // stays 0 in both settings; the flag changes the outer ends. With two modules it turns {0, 0}
    // of the second into {0, 1}, while the first has its outer end at 1 either way.
    const Case cases[] = {
        {"one module, the sections' ends", false, 5000.0, {{0, 0}}},
        {"one module, split-module flag", true, 5000.0, {{1, 1}}},
        {"two modules", false, 3000.0, {{1, 0}, {0, 0}}},
        {"two modules, split-module flag", true, 3000.0, {{1, 0}, {0, 1}}},
    };
    for (const Case& c : cases) {
        m_offer.ClearSections();
        BuildUnit();
        m_offer.UnitCasing().m_bSplitModule = c.splitModule;
        SetLimits(c.maxLength, 5000.0);
        ASSERT_TRUE(ModuleDivision(m_offer).Compute()) << c.what;
        QList<std::array<quint8, 2>> ends;
        for (const infoPannelliSezione& module : m_offer.UnitCasing().m_arrModulePanels)
            ends.append({module.faceTakesPanels[0], module.faceTakesPanels[2]});
        EXPECT_EQ(ends, c.ends) << c.what;
    }
}

TEST_F(CasingModules, NoModulesWithoutEveryComplete)
{
    EXPECT_FALSE(ModuleDivision(m_offer).Compute()) << "no sections";

    BuildUnit();
    // A module left from before must not survive a division that fails: the list is expected
    // empty, not merely unchanged. One incomplete section out of four is enough to fail it.
    m_offer.UnitCasing().m_arrModulePanels.append(infoPannelliSezione());
    At(m_offer, 4).complete = false;
    EXPECT_FALSE(ModuleDivision(m_offer).Compute());
    EXPECT_TRUE(m_offer.UnitCasing().m_arrModulePanels.isEmpty());
}

// --- The part on top and beside --------------------------------------------------------------

class CasingModulesContent : public CasingModules
{
protected:
    // Each of the first two sections draws a block in the side elevation and one in the plan, a
    // vertical dimension chain in the end view and a line in the plan.
    void GiveContent()
    {
        // Needs the row from BuildUnit, since the sections are reached through At. The plan block
        // is a copy of the elevation block and differs only in its view, so any difference found
        // after Compute comes from how the division treats the views.
        infoDwg side;
        side.view = 1;
        side.insertY = 200.0;
        infoDwg plan = side;
        plan.view = 4;
        // From the values checked later, the four numbers are x1, x2, y1 and y2. A chain also has
        // y3, set apart from the call, and its x2 is a height that has to move with the y values;
        // for the plain line x2 is a length and stays 400.
        infoOggettiCad chain = infoOggettiCad::Make(2, 5, 0.0, 300.0, 10.0, 20.0);
        chain.y3 = 30.0;
        const infoOggettiCad line = infoOggettiCad::Make(5, 1, 0.0, 400.0, 10.0, 20.0);
        for (int p : {1, 2}) {
            At(m_offer, p).drawings = {side, plan};
            At(m_offer, p).objects = {chain, line};
        }
        m_offer.EditSession().m_bProductionMode = true;
    }

    // Refers into the offer's list, so it needs a successful Compute before it and does not
    // outlast the next one.
    const infoPannelliSezione& Module() const { return m_offer.UnitCasing().m_arrModulePanels.first(); }
};

TEST_F(CasingModulesContent, StackedTheSectionOnTopIsRaisedInTheElevationsAndLeftOutOfThePlan)
{
    BuildUnit();
    GiveContent();
    ASSERT_TRUE(ModuleDivision(m_offer).Compute());
    const infoPannelliSezione& module = Module();
    // Two sections with two blocks and two objects each. Nothing is removed: what a view leaves
    // out stays in the list, marked by -999 in limitB or rowCode, so the indexes hold.
    ASSERT_EQ(module.drawings.size(), 4);
    ASSERT_EQ(module.cadObjects.size(), 4);

    // the filter on top: the net height 1500 + 50 + 25
    EXPECT_DOUBLE_EQ(module.drawings[0].insertY, 1775.0);
    EXPECT_DOUBLE_EQ(module.drawings[0].limitB, -1.0);
    EXPECT_DOUBLE_EQ(module.drawings[1].insertY, 200.0);
    EXPECT_DOUBLE_EQ(module.drawings[1].limitB, -999.0);
    const infoOggettiCad& chain = module.cadObjects[0];
    // The same lift of 1575 mm applies to all the chain's heights: 10, 20 and 30 become 1585, 1595
    // and 1605, and 300 becomes 1875.
    EXPECT_DOUBLE_EQ(chain.y1, 1585.0);
    EXPECT_DOUBLE_EQ(chain.y2, 1595.0);
    EXPECT_DOUBLE_EQ(chain.y3, 1605.0);
    EXPECT_DOUBLE_EQ(chain.x2, 1875.0) << "a chain's second height";
    EXPECT_DOUBLE_EQ(chain.x1, 0.0);
    EXPECT_EQ(chain.rowCode, 0);
    EXPECT_DOUBLE_EQ(module.cadObjects[1].y1, 10.0);
    EXPECT_EQ(module.cadObjects[1].rowCode, -999);

    // the silencer below stays
    EXPECT_DOUBLE_EQ(module.drawings[2].insertY, 200.0);
    EXPECT_DOUBLE_EQ(module.drawings[3].limitB, -1.0);
    EXPECT_DOUBLE_EQ(module.cadObjects[2].y1, 10.0);
    EXPECT_EQ(module.cadObjects[3].rowCode, 0);

    // its profiles on faces 1 to 4 stand above the first part's: net height 1500 + 50
    for (int face = 1; face <= 6; ++face) {
        // Omegas are lifted by 1550 mm, 25 less than the drawings, so 100 becomes 1650. Faces 5
        // and 6 keep 100.
        const CSortingArray& omegas = module.faces[face - 1].omegas;
        ASSERT_EQ(omegas[0].reference, 1);
        EXPECT_DOUBLE_EQ(omegas[0].positionY, face <= 4 ? 1650.0 : kSectionOmegaY) << "face " << face;
        EXPECT_DOUBLE_EQ(omegas[1].positionY, kSectionOmegaY) << "face " << face;
    }

    // their extents: the filter in the first part (1000 mm wide) on top, the silencer at the split
    // position, whose plan takes the second part's width
    const auto filter = std::array<double, 4>{0.0, 1000.0, 0.0, 1600.0};
    // Each array is a start and end along the unit, then a start and end across it. 1600 is 1500 +
    // 100 and 1100 is 1000 + 100, two profiles each; the silencer's 1300 is 1200 + 100 in both
    // views. The recuperator starts at 1000, the longer of the two sections before it.
    EXPECT_EQ(m_offer.GetSection(0)->m_casing.sideBoundsMm, filter);
    EXPECT_EQ(m_offer.GetSection(0)->m_casing.planBoundsMm, (std::array<double, 4>{0.0, 1000.0, 0.0, 1100.0}));
    EXPECT_EQ(m_offer.GetSection(1)->m_casing.sideBoundsMm, (std::array<double, 4>{0.0, 800.0, 0.0, 1300.0}));
    EXPECT_EQ(m_offer.GetSection(1)->m_casing.planBoundsMm, (std::array<double, 4>{0.0, 800.0, 0.0, 1300.0}));
    EXPECT_EQ(m_offer.GetSection(2)->m_casing.sideBoundsMm, (std::array<double, 4>{1000.0, 2200.0, 0.0, 1600.0}));
}

TEST_F(CasingModulesContent, TheSplitSectionOnTopStaysAsItDrewItself)
{
    BuildUnit();
    // The recuperator begins the second part, yet its flag puts it on top. Its block must keep 200
    // and not rise to 1775 as the filter's does.
    PlateSection().m_place.onTop = true;
    infoDwg side;
    side.view = 1;
    side.insertY = 200.0;
    PlateSection().drawings = {side};
    m_offer.EditSession().m_bProductionMode = true;
    ASSERT_TRUE(ModuleDivision(m_offer).Compute());
    ASSERT_EQ(Module().drawings.size(), 1);
    EXPECT_DOUBLE_EQ(Module().drawings[0].insertY, 200.0);
}

TEST_F(CasingModulesContent, BesideTheSectionIsMovedInThePlanAndLeftOutOfTheElevations)
{
    BuildUnit();
    GiveContent();
    m_offer.UnitCasing().m_monoblock.sideBySide = 1;
    m_offer.EditUnit().m_dWidth = 3500.0;      // one module: wider than the longest module
    // The unit's 3300 mm fits in 3400, while 3500 + 100 = 3600 mm of width does not, and side by
    // side that keeps it one module.
    SetLimits(3400.0, 5000.0);
    m_offer.EditUnit().m_nInspectionSide = 0;
    ASSERT_TRUE(ModuleDivision(m_offer).Compute());
    const infoPannelliSezione& module = Module();
    ASSERT_EQ(module.drawings.size(), 4);

    // the filter beside: the first part's net width 1000 + 50
    EXPECT_DOUBLE_EQ(module.drawings[0].insertY, 200.0);
    EXPECT_DOUBLE_EQ(module.drawings[0].limitB, -999.0);
    // The shift is 1050 mm: 200 becomes 1250, and below the line's 10 and 20 become 1060 and 1070.
    // The views trade places with the stacked case: here the plan moves and the elevations get the
    // -999.
    EXPECT_DOUBLE_EQ(module.drawings[1].insertY, 1250.0);
    EXPECT_DOUBLE_EQ(module.drawings[1].limitB, -1.0);
    EXPECT_EQ(module.cadObjects[0].rowCode, -999);
    EXPECT_DOUBLE_EQ(module.cadObjects[0].y1, 10.0);
    EXPECT_DOUBLE_EQ(module.cadObjects[1].y1, 1060.0);
    EXPECT_DOUBLE_EQ(module.cadObjects[1].y2, 1070.0);
    EXPECT_DOUBLE_EQ(module.cadObjects[1].x2, 400.0);
    EXPECT_EQ(module.cadObjects[1].rowCode, 0);
    EXPECT_DOUBLE_EQ(module.drawings[3].insertY, 200.0) << "the silencer stays";
    EXPECT_EQ(module.cadObjects[2].rowCode, 0);

    // Unlike the stacked unit, the sections' omegas are not shifted on any face.
    for (int face = 1; face <= 6; ++face)
        EXPECT_DOUBLE_EQ(module.faces[face - 1].omegas[0].positionY, kSectionOmegaY) << "face " << face;

    // each part has its doors on its own outer side; the unit keeps its own
    EXPECT_EQ(At(m_offer, 1).inspectionSides, QList<int>{0});
    EXPECT_EQ(At(m_offer, 2).inspectionSides, QList<int>{1});
    EXPECT_EQ(At(m_offer, 4).inspectionSides, QList<int>{1});
    EXPECT_EQ(m_offer.Unit().m_nInspectionSide, 0);
}

TEST_F(CasingModules, AStackedVerticalUnitTurnsItsFirstPartRound)
{
    BuildUnit();
    m_offer.EditUnit().m_bVertical = true;
    Settle();   // the longer part, 2200 mm, and two profiles; 1200 + 1500 + two panels high
    ASSERT_DOUBLE_EQ(m_offer.Figures().m_dUnitLength, 2300.0);
    ASSERT_DOUBLE_EQ(m_offer.Unit().m_dUnitHeight, 2900.0);
    ASSERT_TRUE(ModuleDivision(m_offer).Compute());
    ASSERT_EQ(m_offer.UnitCasing().m_arrModulePanels.size(), 1);
    const infoPannelliSezione& module = m_offer.UnitCasing().m_arrModulePanels.first();
    EXPECT_DOUBLE_EQ(module.length, 3000.0) << "the first part's 1800 mm on top, and the recuperator";
    EXPECT_EQ(module.splitStart, 1);

    // the filter and the silencer stood at 0 and 1000 on top, the recuperator at 0 and the fan
    // at 1200 below
    const auto xs = [&module](int face) {
        QList<double> values;
        for (const infoOmega& omega : module.faces[face - 1].omegas) {
            if (omega.reference > 0)
                values.append(omega.positionX);
        }
        return values;
    };
    // On the long sides the first part is mirrored about the module less one profile: 3000 - 50 -
    // 0 = 2950 and 3000 - 50 - 1000 = 1950. The second part keeps 0 and 1200, and face 1 is not
    // turned at all.
    EXPECT_EQ(xs(2), (QList<double>{2950.0, 1950.0, 0.0, 1200.0}));
    EXPECT_EQ(xs(4), (QList<double>{2950.0, 1950.0, 0.0, 1200.0}));
    EXPECT_EQ(xs(1), (QList<double>{0.0, 1000.0, 0.0, 1200.0}));
}

// --- Where the parts meet ----------------------------------------------------------------------

TEST_F(CasingModules, StackedTheLongSidesAreDividedByTheMode)
{
    struct Case
    {
        const char* what;
        int mode;
        int inspectionSide;
        QList<Line> face2;
        QList<Line> face4;
    };
    // Y0 = 1500 - 100 + 100; the module is 3200 mm long; A + B = 1200 + 1000
    const Case cases[] = {
        {"mode 0", 0, 1, {{0, 1500, 3200, true}}, {{0, 1500, 3200, true}}},
        {"mode 1: the first part's line, then the second's past the recuperator", 1, 1,
         {{0, 1500, 1000, true}, {2200, 1500, 1000, true}}, {{0, 1500, 3200, true}}},
        {"mode 2", 2, 1, {{0, 1500, 0, true}}, {{0, 1500, 3200, true}}},
        {"mode 2, doors on face 4", 2, 0, {{0, 1500, 3200, true}}, {{0, 1500, 0, true}}},
    };
    for (const Case& c : cases) {
        m_offer.ClearSections();
        BuildUnit();
        m_offer.UnitCasing().m_monoblock.divisionOmegaMode = qint16(c.mode);
        m_offer.EditUnit().m_nInspectionSide = c.inspectionSide;
        ASSERT_TRUE(ModuleDivision(m_offer).Compute()) << c.what;
        const infoPannelliSezione& module = m_offer.UnitCasing().m_arrModulePanels.first();
        EXPECT_EQ(CasingLines(module, 2), c.face2) << c.what;
        EXPECT_EQ(CasingLines(module, 4), c.face4) << c.what;
        EXPECT_EQ(CasingLines(module, 1), (QList<Line>{{0, 1500, 1200, true}})) << c.what;
        EXPECT_EQ(CasingLines(module, 3), (QList<Line>{{0, 1500, 1200, true}})) << c.what;
        EXPECT_TRUE(CasingLines(module, 5).isEmpty()) << c.what;
    }
}

TEST_F(CasingModules, ModeOneOverTwoModules)
{
    BuildUnit();
    m_offer.UnitCasing().m_monoblock.divisionOmegaMode = 1;
    SetLimits(3000.0, 5000.0);
    ASSERT_TRUE(ModuleDivision(m_offer).Compute());
    ASSERT_EQ(m_offer.UnitCasing().m_arrModulePanels.size(), 2);
    // The first line stops where the recuperator begins, at 1000 of the module's 2200 mm.
    EXPECT_EQ(CasingLines(m_offer.UnitCasing().m_arrModulePanels[0], 2), (QList<Line>{{0, 1500, 1000, true}}));
    // 3300 - 200 - 2200
    EXPECT_EQ(CasingLines(m_offer.UnitCasing().m_arrModulePanels[1], 2), (QList<Line>{{0, 1500, 900, true}}));
    // The side without doors takes the module's whole 1000 mm; the 100 mm less on face 2 is the
    // second module's pair of profiles.
    EXPECT_EQ(CasingLines(m_offer.UnitCasing().m_arrModulePanels[1], 4), (QList<Line>{{0, 1500, 1000, true}}));
}

TEST_F(CasingModules, NoDivisionForAChamberOfAUnitInOneRow)
{
    BuildUnit();
    // The split index counts from 0, so 1 is the section at position 2, the one replaced by the
    // chamber on the next line.
    m_offer.EditUnit().m_nSplitIndex = 1;
    Replace<Section>(2, ThreeDamperChamber);
    ASSERT_TRUE(ModuleDivision(m_offer).Compute());
    for (int face = 1; face <= 6; ++face)
        EXPECT_TRUE(CasingLines(m_offer.UnitCasing().m_arrModulePanels.first(), face).isEmpty()) << "face " << face;
    EXPECT_EQ(m_offer.UnitCasing().m_arrModulePanels.first().faces.size(), 6) << "no partition either";

    // The flag alone brings the dividing line back for the same row.
    m_offer.UnitCasing().m_bSplitModule = true;
    ASSERT_TRUE(ModuleDivision(m_offer).Compute());
    EXPECT_EQ(CasingLines(m_offer.UnitCasing().m_arrModulePanels.first(), 1).size(), 1);
}

TEST_F(CasingModules, SideBySideTheEndFacesAreDividedWhereThePanelsWouldBeTooLarge)
{
    struct Case
    {
        const char* what;
        double thirdLimit;
        double maxPanelLength;
        int secondType;         // the first section below, before the split
        int outlet;             // its accessory 250
        // division of face 1 and face 3 of each of the two modules
        std::array<bool, 4> divided;
    };
    // N = 1200, Y0 = 1500, 2N + 2p = 2500; side by side at this width the unit has two modules
    const Case cases[] = {
        {"panels longer than the longest", 1960, 2400, Silencer, 0, {true, true, false, true}},
        {"panels within both limits", 1960, 2500, Silencer, 0, {false, false, false, false}},
        {"taller than the third limit", 1200, 2500, Silencer, 0, {true, true, false, true}},
        {"a rear-outlet chamber first", 1200, 2500, MixingChamber, 661, {false, true, false, true}},
        {"another outlet", 1200, 2500, MixingChamber, 660, {true, true, false, true}},
        {"a rear-outlet chamber, a part within the third limit", 1250, 2500, MixingChamber, 661,
         {true, true, false, true}},
    };
    for (const Case& c : cases) {
        m_offer.ClearSections();
        BuildUnit(c.secondType);
        At(m_offer, 2).SetAccessoryValue(250, c.outlet);
        m_offer.UnitCasing().m_monoblock.sideBySide = 1;
        m_offer.UnitCasing().m_dThirdPanelLimit = c.thirdLimit;
        m_offer.UnitCasing().m_dMaxPanelLength = c.maxPanelLength;
        ASSERT_TRUE(ModuleDivision(m_offer).Compute()) << c.what;
        ASSERT_EQ(m_offer.UnitCasing().m_arrModulePanels.size(), 2) << c.what;
        std::array<bool, 4> divided{};
        for (int m = 0; m < 2; ++m) {
            for (int end = 0; end < 2; ++end) {
                // end 0 and 1 give faces 1 and 3, and 2 * m + end is the matching place in
                // divided.
                const QList<Line> lines = CasingLines(m_offer.UnitCasing().m_arrModulePanels[m], 1 + 2 * end);
                divided[size_t(2 * m + end)] = !lines.isEmpty();
                if (!lines.isEmpty()) {
                    // Where there is a division it is one vertical line of full height, halfway
                    // through the 50 mm between the parts: 1200 + 25 = 1225.
                    EXPECT_EQ(lines, (QList<Line>{{1225, 0, 1500, false}})) << c.what;
                }
            }
        }
        EXPECT_EQ(divided, c.divided) << c.what;
    }
}

TEST_F(CasingModules, SideBySideTheTopAndBottomFollowTheMode)
{
    struct Case
    {
        const char* what;
        int mode;
        double width;
        QList<QList<Line>> lines;   // of each module, on face 5 and face 6 alike
    };
    // the line past the first part's net width: N + (100 - 50) / 2
    const Case cases[] = {
        {"mode 0", 0, 1200, {{{0, 1225, 2200, true}}, {{0, 1225, 1000, true}}}},
        {"mode 1, two modules", 1, 1200, {{{0, 1225, 2200, true}}, {{0, 1225, 900, true}}}},
        {"mode 1, one module", 1, 3500, {{{0, 3525, 1000, true}, {2200, 3525, 1000, true}}}},
    };
    for (const Case& c : cases) {
        m_offer.ClearSections();
        BuildUnit();
        m_offer.UnitCasing().m_monoblock.sideBySide = 1;
        m_offer.UnitCasing().m_monoblock.divisionOmegaMode = qint16(c.mode);
        m_offer.EditUnit().m_dWidth = c.width;
        SetLimits(3400.0, 5000.0);
        ASSERT_TRUE(ModuleDivision(m_offer).Compute()) << c.what;
        ASSERT_EQ(m_offer.UnitCasing().m_arrModulePanels.size(), c.lines.size()) << c.what;
        for (int m = 0; m < c.lines.size(); ++m) {
            const infoPannelliSezione& module = m_offer.UnitCasing().m_arrModulePanels[m];
            EXPECT_EQ(CasingLines(module, 5), c.lines[m]) << c.what << ", module " << m;
            EXPECT_EQ(CasingLines(module, 6), c.lines[m]) << c.what << ", module " << m;
            EXPECT_TRUE(CasingLines(module, 2).isEmpty()) << c.what;
        }
    }
}

// --- Partition walls ------------------------------------------------------------------------------

namespace {

struct Wall
{
    // Walls follow the six outer faces, so their numbers start at 7 in each module.
    int number;
    double width;
    double start;
    double endX;     // of the last profiles
};

// A wall is checked as a face lying across the module: its width runs along the unit and its
// height is the unit's width. The four profiles must come in this order, two vertical and then two
// horizontal, the last at 1200 - 30 = 1170.
void ExpectWall(const infoPareteSezione& face, const Wall& wall, double height, const char* what)
{
    EXPECT_EQ(face.number, wall.number) << what;
    EXPECT_DOUBLE_EQ(face.width, wall.width) << what;
    EXPECT_DOUBLE_EQ(face.height, height) << what;
    EXPECT_DOUBLE_EQ(face.partitionStart, wall.start) << what;
    EXPECT_DOUBLE_EQ(face.partitionLevel, 1550.0) << what << ": Y0 and a profile";
    // the module's width is 1200 mm
    const QList<Line> expected{{20, 0, 1200, false},
                               {wall.endX, 0, 1200, false},
                               {wall.endX, 0, wall.width, true},
                               {wall.endX, 1170, wall.width, true}};
    QList<Line> lines;
    for (const infoOmega& omega : face.omegas) {
        lines.append({omega.positionX, omega.positionY, omega.length, omega.horizontal != 0});
        // The excluded flag is what keeps a wall's profiles from dividing it into panels, as
        // APartitionWallTakesNoPanels shows.
        EXPECT_EQ(omega.excluded, 1) << what;
        EXPECT_EQ(omega.divisionOnly, 0) << what;
        EXPECT_EQ(omega.profileType, 3) << what;
    }
    EXPECT_EQ(lines, expected) << what;
}

} // namespace

TEST_F(CasingModules, PartitionWallsRunBesideThePartsOnEitherSideOfTheSplit)
{
    struct Case
    {
        const char* what;
        double maxLength;
        double damperDepth;     // of the recuperator's recirculation damper; 0 none
        QList<QList<Wall>> walls;
    };
    // B = 1000, A = 1200, R = 3300 - 1000 - 1200 - 100 = 1000; a damper of 400 mm adds 450
    const Case cases[] = {
        {"one module", 5000, 0, {{{7, 1000, 0, 990}, {8, 1000, 2200, 990}}}},
        {"one module, recirculation damper", 5000, 400, {{{7, 1000, 0, 990}, {8, 1450, 1750, 1440}}}},
        {"two modules", 3000, 0, {{{7, 1000, 0, 990}}, {{7, 1000, 0, 990}}}},
        {"two modules, recirculation damper", 3000, 400, {{{7, 1000, 0, 990}}, {{7, 1450, 0, 1440}}}},
    };
    for (const Case& c : cases) {
        m_offer.ClearSections();
        BuildUnit();
        SetLimits(c.maxLength, 5000.0);
        if (c.damperDepth > 0.0) {
            PlateSection().m_recircDamper.SetAccessoryValue(CRecuperatoreSect::kRecirculationOption, 655);
            PlateSection().m_recircDamper.m_casing.dampers[0].sizeB = c.damperDepth;
        }
        ASSERT_TRUE(ModuleDivision(m_offer).Compute()) << c.what;
        ASSERT_EQ(m_offer.UnitCasing().m_arrModulePanels.size(), c.walls.size()) << c.what;
        for (int m = 0; m < c.walls.size(); ++m) {
            const infoPannelliSezione& module = m_offer.UnitCasing().m_arrModulePanels[m];
            ASSERT_EQ(module.faces.size(), 6 + c.walls[m].size()) << c.what;
            for (int w = 0; w < c.walls[m].size(); ++w)
                ExpectWall(module.faces[6 + w], c.walls[m][w], 1200.0, c.what);
        }
    }
}

TEST_F(CasingModules, APartitionWallTakesNoPanels)
{
    BuildUnit();
    ASSERT_TRUE(ModuleDivision(m_offer).Compute());
    // A copy, so dividing it below leaves the offer's module as it was.
    infoPareteSezione wall = m_offer.UnitCasing().m_arrModulePanels.first().faces[6];
    infoPareteSezione face(2);
    // At 500 this omega lies past the wall's first profile at 20. Sorted by X alone it would not
    // come first, so finding it there shows that excluded counts before the position.
    face.AddOmega(500, 0, 1200, false, 0, -1, -1, false, false, 0, 0, 0.0, -1);
    face.omegas.append(wall.omegas);
    face.omegas.Sort();
    EXPECT_EQ(face.omegas.first().excluded, 0) << "its profiles sort after every other";
    ModuleFaces(m_offer).DivideFaceByOmegas(wall.width, wall.height, wall, true, -1.0, QString(), -1);
    EXPECT_EQ(wall.panels.size(), 1) << "its profiles divide nothing";
}

TEST_F(CasingModules, AVerticalUnitWithAChamberAtTheSplitHasOneWallPastTheChamber)
{
    BuildUnit();
    Replace<Section>(3, ThreeDamperChamber).length = 1200.0;
    // Index 2 counts from 0 and is the chamber just put at position 3.
    m_offer.EditUnit().m_nSplitIndex = 2;
    m_offer.EditUnit().m_bVertical = true;
    Settle();
    ASSERT_TRUE(ModuleDivision(m_offer).Compute());
    const infoPannelliSezione& module = m_offer.UnitCasing().m_arrModulePanels.first();
    // no first part below: the wall runs from the chamber over the unit, 2300 - 100, open at its end
    ASSERT_EQ(module.faces.size(), 7);
    // The end profiles stand 140 mm before the wall's end here, 2200 - 140 = 2060, and not 10 mm
    // as for the walls of a horizontal unit.
    ExpectWall(module.faces[6], {7, 2200, 0, 2060}, 1200.0, "vertical");
}
