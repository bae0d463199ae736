/*
 * Checks which module and panel place a click in a production drawing selects. A test adds modules
 * and places to the fixture's unit, then Expect sets the view type, sends each click through
 * HitTestPanel and compares the selection left in m_productionView with the place returned.
 * Modules are known by their index in the casing's list, so the order of the AddModule calls
 * matters, both for naming the result and for deciding which of two overlapping modules wins. The
 * last test skips the clicks, writes the selection directly and asks SelectionHoldsPanel and
 * SelectionTakesPanel about it.
 */
#include "drawings/DrawingFixture.h"
#include "production/CasingModel.h"
#include "production/infoPannelliSezione.h"

#include <stdexcept>

namespace {

// A section that makes its module one of its own beside the split.
class KindOneSection : public FakeSection
{
public:
    KindOneSection() : FakeSection(22) {}
    int GetModuleKind() override { return 1; }
};

// Modules of the fixture's unit (1400 x 1200 mm, net 1300 x 1100, 50 mm panels) with panel places
// on their faces; clicks are given in drawing coordinates, 50 mm frame margin included.
class HitTest : public DrawingFixture
{
protected:
    // The 50 mm panels count in the plan's upper row, whose start is 1400 + 50 + 750.
    HitTest() { unit.EditUnit().m_nPanelThicknessCode = 1; }

    // a module 1400 wide and 1200 high that takes panels on every face; returns its index
    int AddModule(double position, double length, bool upperRow = false, double extraHeight = 0.0)
    {
        infoPannelliSezione module;
        module.position = position;
        module.length = length;
        module.height = 1200;
        module.width = 1400;
        module.extraHeight = extraHeight;
        module.upperRow = upperRow;
        // All faces accept panels at first; a test that needs a closed face clears its entry
        // afterwards.
        module.faceTakesPanels.fill(1);
        unit.UnitCasing().m_arrModulePanels.append(module);
        return int(unit.UnitCasing().m_arrModulePanels.size() - 1);
    }
    // The tests keep the index and not this reference, because a later append may move the modules
    // in memory.
    infoPannelliSezione& ModuleAt(int index) { return unit.UnitCasing().m_arrModulePanels[index]; }
    // Positions are relative to the module's net face. For a module at 0 a place at 0 that is 600
    // wide covers x from 50 to 650 in the drawing, once the frame margin is added.
    void AddPanel(int module, int face, double posx, double posy, double lucex, double lucey, bool empty = false)
    {
        svilPann panel;
        panel.posx = posx;
        panel.posy = posy;
        panel.lucex = lucex;
        panel.lucey = lucey;
        panel.bEmpty = empty;
        ModuleAt(module).faces[face].panels.append(panel);
    }

    struct Click
    {
        const char* what;
        double x;
        double y;
        // A complete miss is -1 for both module and panel.
        qint32 module;
        qint32 panel;
    };
    // Each click clears the selection before it searches; a hit answers the place's copy.
    void Expect(int viewType, std::initializer_list<Click> clicks)
    {
        drawing.m_nCurrentViewType = viewType;
        for (const Click& c : clicks) {
            SCOPED_TRACE(c.what);
            const std::optional<svilPann> hit = drawing.HitTestPanel(c.x, c.y);
            EXPECT_EQ(unit.UnitCasing().m_productionView.selectedModule, c.module);
            EXPECT_EQ(unit.UnitCasing().m_productionView.selectedPanel, c.panel);
            // Ends Expect before an empty result is dereferenced or a wrong place is looked up;
            // the remaining clicks of that call are then not tried.
            ASSERT_EQ(hit.has_value(), c.panel >= 0);
            if (hit) {
                // The view type doubles as the index of the face whose places were searched.
                const svilPann& place = ModuleAt(c.module).faces[viewType].panels[c.panel];
                EXPECT_EQ(hit->posx, place.posx);
                EXPECT_EQ(hit->lucex, place.lucex);
            }
        }
    }
};

TEST_F(HitTest, ASideViewSelectsTheFirstPlaceThatHoldsTheClickBordersIncluded)
{
    const int first = AddModule(0, 1000);
    // Overlaps the first module on purpose: with the margin the first covers 50 to 1050 and this
    // one 950 to 1950, so a click at 1000 lies in both.
    const int second = AddModule(900, 1000);
    const int upper = AddModule(2000, 1000, true);
    const int closed = AddModule(3100, 1000);
    AddPanel(first, 1, 0, 0, 600, 1000);
    // Overlaps the place before it as well: 50 to 650 and 550 to 1050 share the click at 600.
    AddPanel(first, 1, 500, 0, 500, 1000);
    AddPanel(second, 1, 0, 0, 1000, 1000);
    AddPanel(upper, 1, 0, 0, 1000, 1000);
    AddPanel(closed, 1, 0, 0, 1000, 1000);
    ModuleAt(closed).faceTakesPanels[1] = 0;
    // Gives the drawing a selected graphic; without one the check at the end would hold whatever
    // the hit test did.
    cad.Graphics().Add(CadGraphicKind::Line);
    cad.Selection().SelectAll();

    Expect(1, {{"inside the first place alone", 150, 550, 0, 0},
               {"a miss after a hit clears the selection", -10, 550, -1, -1},
               {"two places of one face overlap: the earlier one", 600, 550, 0, 0},
               {"the second place alone", 800, 550, 0, 1},
               {"two modules overlap: the earlier one", 1000, 550, 0, 1},
               {"the second module", 1500, 550, 1, 0},
               {"on the right border", 1950, 550, 1, 0},
               {"just right of it", 1950.5, 550, -1, -1},
               {"on the top border", 1500, 1050, 1, 0},
               {"just above it", 1500, 1050.5, -1, -1},
               {"on the bottom border", 1500, 50, 1, 0},
               {"a module of the other row", 2500, 550, -1, -1},
               {"a face that takes no panels", 3600, 550, -1, -1}});
    EXPECT_EQ(cad.Selection().Count(), 0) << "the hit test resets the drawing";
}

TEST_F(HitTest, TheSecondEndViewSearchesTheLastModuleBelowAndTheFirstAbove)
{
    unit.EditUnit().m_bVertical = true;
    // a vertical unit's upper row starts above the net height (1100) and 100 mm
    const int top = AddModule(0, 1000, true, 1300);
    // A lower module that is not the last: an end view that took the first lower match would
    // answer with this one.
    const int middle = AddModule(1000, 1000);
    const int bottom = AddModule(2000, 1000);
    // All three have the same place on the face, so the answer depends on the choice of module
    // alone.
    for (int module : {top, middle, bottom})
        AddPanel(module, 2, 0, 0, 1000, 1000);

    // A click at 550 lies below 1100 + 100 = 1200 and counts as the lower row, one at 1850 lies
    // above it.
    Expect(2, {{"lower row: the last module", 500, 550, bottom, 0},
               {"upper row: the first module", 500, 1850, top, 0}});

    unit.EditUnit().m_bVertical = false;
    // The same click now finds the middle module, so the last module is looked up in the current
    // list.
    unit.UnitCasing().m_arrModulePanels.removeLast();
    Expect(2, {{"without the last module the middle one is last", 500, 550, middle, 0}});
}

TEST_F(HitTest, BesideEveryPanelAnEndViewSelectsTheUnitsEndFace)
{
    // No places are added in this test, so the clicks can find nothing but an end face.
    const int first = AddModule(0, 1000);
    const int last = AddModule(1000, 1000);
    // rows of a click at (x, y) of the end face's module; R is the net width, 1300
    Expect(0, {{"first end face", 700, 650, first, ProductionDrawing::kFirstEndFace},
               {"on the row's right end", 1350, 650, first, ProductionDrawing::kFirstEndFace},
               {"beyond the row's length", 1350.5, 650, -1, -1},
               {"above the module's height", 700, 1250.5, -1, -1}});
    // The second end face belongs to the last module, as the first one belongs to the first.
    Expect(2, {{"second end face, lower row", 700, 650, last, ProductionDrawing::kSecondEndFace}});

    // An end face can be selected if its module takes panels there: face 2 of the last module and
    // face 0 of the first.
    ModuleAt(last).faceTakesPanels[2] = 0;
    Expect(2, {{"the last module's third face takes no panels", 700, 650, -1, -1}});
    ModuleAt(first).faceTakesPanels[0] = 0;
    Expect(0, {{"the first module's first face takes no panels", 700, 650, -1, -1}});

    ModuleAt(first).faceTakesPanels[0] = 1;
    // A height of 0 falls back to the net height of 1100. The upper border is then 50 + 1100 =
    // 1150, where it was 50 + 1200 = 1250 above.
    ModuleAt(first).height = 0;
    Expect(0, {{"a module without height takes the net height", 700, 1150, first, ProductionDrawing::kFirstEndFace},
               {"above the net height", 700, 1150.5, -1, -1}});
}

TEST_F(HitTest, AVerticalUnitsUpperRowMirrorsItsPlaces)
{
    unit.EditUnit().m_bVertical = true;
    // The place is 100 from the left and 300 wide, so its mirror image covers 1600 to 1900, or
    // 1650 to 1950 with the margin. The clicks at 1700 and 1950 hit it, while 300 lies in the
    // unmirrored range of 150 to 450.
    const int upper = AddModule(0, 2000, true, 1300);
    AddPanel(upper, 1, 100, 0, 300, 800);
    // mirrored: from 2000 - 100 - 300 to 2000 - 100
    Expect(1, {{"the mirrored place", 1700, 1750, upper, 0},
               {"its right border", 1950, 1750, upper, 0},
               {"where the place lies unmirrored", 300, 1750, -1, -1}});
}

TEST_F(HitTest, APlansUpperRowStandsAboveTheUnitsWidthAndTheBandGap)
{
    unit.Offer().EditDrawing().m_bUpperLevel = true;
    // the outermost chain at -500 lifts the upper row's start by (2 * 500 - 150) / 2
    drawing.m_dDimensionChains.back() = -500;
    // The place starts at 2200 + 50 = 2250 and ends at 3250, so 2750 is its middle and 2250 its
    // lower border.
    const int upper = AddModule(0, 1000, true);
    AddPanel(upper, 4, 0, 0, 1000, 1000);
    // Y0 = width 1400 + panel 50 + gap 750
    Expect(4, {{"inside the upper row's place", 550, 2750, upper, 0},
               {"its bottom border", 550, 2250, upper, 0},
               {"where it would lie without Y0", 550, 550, -1, -1}});

    // The lift grows from (1000 - 150) / 2 = 425 to (3000 - 150) / 2 = 1425. The upper row begins
    // 1000 higher, and a click at 2750 no longer reaches it.
    drawing.m_dDimensionChains.back() = -1500;
    Expect(4, {{"a farther chain leaves the click in the lower row", 550, 2750, -1, -1}});
}

TEST_F(HitTest, TheTechnicalCompartmentIsSearchedOnlyWhenDrawnAlone)
{
    unit.EditUnit().m_nTechCompartment = 1;
    const int module = AddModule(0, 1000);
    // Its place covers 1150 to 1750, so a click at 1400 lies inside it in both halves of the test;
    // what changes the result is compartmentOnly.
    const int compartment = AddModule(1100, 600);
    AddPanel(module, 1, 0, 0, 1000, 1000);
    AddPanel(compartment, 1, 0, 0, 600, 1000);
    Expect(1, {{"the compartment beside the unit", 1400, 550, -1, -1}, {"the unit's module", 550, 550, module, 0}});

    unit.UnitCasing().m_productionView.compartmentOnly = true;
    Expect(1, {{"the compartment alone", 1400, 550, compartment, 0}, {"no other module", 550, 550, -1, -1}});
}

TEST_F(HitTest, AKindOneModuleIsFoundInEitherRowButNotInThePlansLowerRow)
{
    KindOneSection section;
    const int module = AddModule(0, 1000, true);
    // Together with the section's kind this lifts the row check: the side view finds the module
    // from a lower-row click although it is marked as upper.
    ModuleAt(module).splitStart = 1;
    ModuleAt(module).sections.append(&section);
    AddPanel(module, 1, 0, 0, 1000, 1000);
    // The same place on the plan's face, so the miss there is not for want of a place.
    AddPanel(module, 4, 0, 0, 1000, 1000);
    Expect(1, {{"a lower-row click on an upper-row module", 550, 550, module, 0}});
    Expect(4, {{"the plan's lower row", 550, 550, -1, -1}});
}

TEST_F(HitTest, ThePanelEditsNeedAPanelAndAnEndFaceOrAnEmptyPlaceTakesOne)
{
    const int module = AddModule(0, 1000);
    AddPanel(module, 1, 0, 0, 500, 1000);
    AddPanel(module, 1, 500, 0, 500, 1000, true);
    drawing.m_nCurrentViewType = 1;
    struct Case
    {
        const char* what;
        qint32 module;
        qint32 panel;
        bool holdsPanel;
        bool takesPanel;
    };
    // The two answers are not plain opposites: with nothing selected both are false. An end face
    // has no panel but can take one, and so has a place marked empty.
    const Case cases[] = {{"nothing selected", -1, -1, false, false},
                          {"first end face", 0, ProductionDrawing::kFirstEndFace, false, true},
                          {"second end face", 0, ProductionDrawing::kSecondEndFace, false, true},
                          {"a panel", 0, 0, true, false},
                          {"an empty place", 0, 1, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Set directly, without a click, so that pairs can be tried which a hit test would not
        // leave behind.
        unit.UnitCasing().m_productionView.selectedModule = c.module;
        unit.UnitCasing().m_productionView.selectedPanel = c.panel;
        EXPECT_EQ(drawing.SelectionHoldsPanel(), c.holdsPanel);
        EXPECT_EQ(drawing.SelectionTakesPanel(), c.takesPanel);
    }

    // One module with two places exists, so module 1 and place 2 are each one past the end. A
    // module of -1 means nothing selected when the panel is -1 too; with panel 0 it is out of
    // range and throws.
    const std::pair<qint32, qint32> outside[] = {{1, 0}, {0, 2}, {-1, 0}};
    for (const auto& [selectedModule, selectedPanel] : outside) {
        unit.UnitCasing().m_productionView.selectedModule = selectedModule;
        unit.UnitCasing().m_productionView.selectedPanel = selectedPanel;
        EXPECT_THROW(drawing.SelectionHoldsPanel(), std::out_of_range) << selectedModule << "/" << selectedPanel;
        EXPECT_THROW(drawing.SelectionTakesPanel(), std::out_of_range) << selectedModule << "/" << selectedPanel;
    }
}

} // namespace
