/*
 * Checks how machining is applied to one casing panel and how that machining survives a new layout
 * of the casing. A fixture builds an offer, a module with three sections and one panel; the tests
 * hand these to PanelMachining, which writes cut-outs and door kind into the panel and, through
 * the section found at the panel's position, the door data into that section. The last test also
 * stores the panel in the offer's casing, because Collect and Restore work on the panels there.
 * Expected values follow from the fixture's sizes, so changing a length, position or opening
 * shifts many of them.
 */
#include "casing/PanelMachining.h"

#include "casing/MachinedPanels.h"
#include "offer/COffer.h"
#include "production/CasingModel.h"
#include "production/infoPannelliSezione.h"
#include "production/svilPann.h"
#include "sections/base/CBaseSectGrid.h"
#include "sections/base/SectionTypeCodes.h"
#include "support/ScopedSectionConfig.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using Cutout = PanelMachining::Cutout;

// These are zero-based positions in a module's faces list, so face 2 is index 1. The tests expect
// face 1 to refuse a door, while faces 2 and 4 accept one.
constexpr int kFace1 = 0;
constexpr int kFace2 = 1;
constexpr int kFace4 = 3;

// A module of three sections, 1000, 2000 and 500 mm long in production, in a unit of 50 mm
// profiles; the panel worked on stands at 1200 mm with a clear opening of 550 x 1700 mm.
class PanelMachiningTest : public testing::Test
{
protected:
    PanelMachiningTest()
    {
        offer.EditUnit().m_nProfileSeries = 2;
        for (const double length : {1000.0, 2000.0, 500.0}) {
            // The fixture owns the sections and the module only holds plain pointers to them.
            // Owning them through unique_ptr keeps those addresses valid while the vector grows.
            sections.push_back(std::make_unique<CBaseSectGrid>(SectionType::Plenum));
            sections.back()->m_casing.fixedLengthMm = length;
            module.sections.append(sections.back().get());
        }
        // With section ends at 1000, 3000 and 3500 mm, 1200 mm lies in the second section; that is
        // why the door tests look at Section(1).
        panel.posx = 1200.0;
        panel.lucex = 550.0;
        panel.lucey = 1700.0;
    }

    CBaseSect& Section(int index) const { return *sections[size_t(index)]; }

    // The section's door as the casing computation left it: a door hinged on side 0.
    void LaidOutDoor(CBaseSect& section) const
    {
        // These values differ from what confirming a door on face 2 writes (550, 1700, 1250 and
        // 1), so the assertions can tell an untouched door from a rewritten one. The removable
        // flag is not set here; a test that depends on it sets it itself.
        section.m_casing.door.widthMm = 600.0;
        section.m_casing.door.heightMm = 1800.0;
        section.m_casing.door.startMm = 40;
        section.m_casing.door.side = 0;
        section.m_casing.door.onFace2 = 0;
    }

    // Members are built from top to bottom and destroyed in reverse: the configuration is in place
    // before the offer and the sections exist, and the module with its plain pointers goes before
    // the sections it points to.
    ScopedSectionConfig config;
    COffer offer;
    std::vector<std::unique_ptr<CBaseSectGrid>> sections;
    infoPannelliSezione module;
    svilPann panel;
};

TEST_F(PanelMachiningTest, ACutOutIsAddedOnlyWhenItFitsTheClearOpeningWithItsSizesInWholeMillimetres)
{
    struct Case
    {
        const char* what;
        Cutout cutout;
        bool added;
    };
    // The limits are inclusive: 450 + 100 = 550 mm just fits the width and 1600 + 100 = 1700 mm
    // the height, while one more millimetre is refused. A zero size or a negative position is
    // refused as well.
    const Case cases[] = {
        {"reaching the right edge", {PanelMachining::Circular, 450.0, 0.0, 100.0, 100.0}, true},
        {"one past the right edge", {PanelMachining::Circular, 451.0, 0.0, 100.0, 100.0}, false},
        {"reaching the top edge", {PanelMachining::Rectangular, 0.0, 1600.0, 100.0, 100.0}, true},
        {"one past the top edge", {PanelMachining::Rectangular, 0.0, 1601.0, 100.0, 100.0}, false},
        {"no width", {PanelMachining::Circular, 10.0, 10.0, 0.0, 100.0}, false},
        {"no height", {PanelMachining::Circular, 10.0, 10.0, 100.0, 0.0}, false},
        {"left of the panel", {PanelMachining::Circular, -1.0, 10.0, 100.0, 100.0}, false},
        {"below the panel", {PanelMachining::Circular, 10.0, -0.5, 100.0, 100.0}, false},
    };
    for (const Case& c : cases) {
        panel.machining.clear();
        PanelMachining rules(offer, module, panel, kFace2);
        EXPECT_EQ(rules.AddCutout(c.cutout), c.added) << c.what;
        EXPECT_EQ(panel.machining.size(), c.added ? 1 : 0) << c.what;
    }

    panel.machining.clear();
    PanelMachining rules(offer, module, panel, kFace2);
    // Sizes lose their fraction without rounding, 99.9 to 99 and 50.99 to 50, whereas the position
    // keeps its fraction.
    ASSERT_TRUE(rules.AddCutout({PanelMachining::Rectangular, 12.5, 30.25, 99.9, 50.99}));
    const lavPann& added = panel.machining.front();
    EXPECT_EQ(added.tipo, PanelMachining::Rectangular);
    EXPECT_EQ(added.tipoForo, 1);
    EXPECT_EQ(added.x, 12.5);
    EXPECT_EQ(added.y, 30.25);
    EXPECT_EQ(added.sx, 99);
    EXPECT_EQ(added.sy, 50);
}

TEST_F(PanelMachiningTest, AnEditedRowIsTakenWithoutTheFitTestAndADeletedCutOutMovesTheLaterOnesUp)
{
    PanelMachining rules(offer, module, panel, kFace2);
    ASSERT_TRUE(rules.AddCutout({PanelMachining::Circular, 0.0, 0.0, 100.0, 100.0}));
    ASSERT_TRUE(rules.AddCutout({PanelMachining::Circular, 200.0, 0.0, 50.0, 50.0}));

    // The row would reach 900 + 800.7 mm in an opening 550 mm wide, so AddCutout would refuse it;
    // rewriting stores it, still cutting the size to whole millimetres.
    rules.RewriteCutout(0, {PanelMachining::Rectangular, 900.0, 5.0, 800.7, 10.2});
    EXPECT_EQ(panel.machining[0].tipo, PanelMachining::Rectangular);
    EXPECT_EQ(panel.machining[0].x, 900.0) << "the row is not held to the panel";
    EXPECT_EQ(panel.machining[0].sx, 800);
    // Rows count from 0, so with two rows index 2 is one past the end. It is ignored and does not
    // append a row.
    rules.RewriteCutout(2, {PanelMachining::Circular, 1.0, 1.0, 1.0, 1.0});
    EXPECT_EQ(panel.machining.size(), 2) << "no row 3, nothing written";

    EXPECT_FALSE(rules.DeleteCutout(2));
    EXPECT_FALSE(rules.DeleteCutout(-1));
    EXPECT_TRUE(rules.DeleteCutout(0));
    ASSERT_EQ(panel.machining.size(), 1);
    // The row left is the one added second, now at index 0; indexes noted before a deletion no
    // longer match for the rows behind it.
    EXPECT_EQ(panel.machining[0].x, 200.0);
    EXPECT_TRUE(rules.DeleteCutout(0));
    EXPECT_TRUE(panel.machining.isEmpty());
}

TEST_F(PanelMachiningTest, ThePanelsSectionIsTheFirstWhoseProductionLengthsPassThePanel)
{
    struct Case
    {
        double posx;
        int section;
    };
    // the sections end at 1000, 3000 and 3500 mm
    for (const Case& c : {Case{0.0, 0}, Case{999.0, 0}, Case{1000.0, 1}, Case{2999.0, 1}, Case{3000.0, 2},
                          Case{3500.0, 2}, Case{5000.0, 2}}) {
        panel.posx = c.posx;
        EXPECT_EQ(PanelMachining(offer, module, panel, kFace2).Section(), &Section(c.section)) << c.posx;
    }
    module.sections.clear();
    EXPECT_EQ(PanelMachining(offer, module, panel, kFace2).Section(), nullptr);
}

TEST_F(PanelMachiningTest, AnEndFaceKeepsItsPanelAndTheSectionsDoor)
{
    CBaseSect& section = Section(1);
    LaidOutDoor(section);
    PanelMachining(offer, module, panel, kFace1).Confirm(PanelMachining::Door, true);
    EXPECT_EQ(panel.bDoor, PanelMachining::PlainPanel);
    EXPECT_EQ(panel.inc, -1);
    EXPECT_EQ(section.m_casing.door.side, 0);
    EXPECT_EQ(section.m_casing.door.widthMm, 600.0);
}

TEST_F(PanelMachiningTest, ADoorTakesTheClearOpeningThePanelsPlaceAndItsFaceAndTheHingeTurnsItsSide)
{
    struct Case
    {
        const char* what;
        int face;
        bool hingedRight;
        qint32 sideBefore;
        qint32 sideAfter;
    };
    // The hinge flag flips the stored side and does not set a fixed one: 0 becomes 1, 1 becomes 0,
    // and -1, meaning no side, becomes 0. Without the flag the side stays as it is.
    const Case cases[] = {
        {"side 0 turned", kFace2, true, 0, 1},
        {"side 1 turned", kFace2, true, 1, 0},
        {"no side turned", kFace4, true, -1, 0},
        {"side kept without the hinge", kFace4, false, 1, 1},
    };
    CBaseSect& section = Section(1);
    for (const Case& c : cases) {
        // All cases share one section and one panel, so the state left by the case before is put
        // back first. Removable starts as true to show that a hinged door clears it.
        LaidOutDoor(section);
        section.m_casing.door.side = c.sideBefore;
        section.m_casing.door.removable = true;
        panel.bDoor = PanelMachining::PlainPanel;
        panel.inc = -1;
        PanelMachining(offer, module, panel, c.face).Confirm(PanelMachining::Door, c.hingedRight);
        EXPECT_EQ(panel.bDoor, PanelMachining::Door) << c.what;
        EXPECT_EQ(section.m_casing.door.side, c.sideAfter) << c.what;
        EXPECT_EQ(panel.inc, c.sideAfter) << c.what << ": the panel follows the section";
        EXPECT_FALSE(section.m_casing.door.removable) << c.what;
        EXPECT_EQ(section.m_casing.door.widthMm, 550.0) << c.what;
        EXPECT_EQ(section.m_casing.door.heightMm, 1700.0) << c.what;
        // The start is the panel's position plus the profile: 1200 + 50 = 1250 mm.
        EXPECT_EQ(section.m_casing.door.startMm, 1250) << c.what << ": 50 mm profiles of the unit";
        EXPECT_EQ(section.m_casing.door.onFace2, c.face == kFace2 ? 1 : 0) << c.what;
    }

    // a module with a profile of its own starts the door after that profile
    module.profileSize = 40.0;
    // 1200.6 + 40 = 1240.6 mm is stored as 1240: the start drops its fraction, where rounding
    // would give 1241.
    panel.posx = 1200.6;
    PanelMachining(offer, module, panel, kFace2).Confirm(PanelMachining::Door, false);
    EXPECT_EQ(section.m_casing.door.startMm, 1240);
}

TEST_F(PanelMachiningTest, ARemovableDoorHasNoSideAndAPlainPanelClearsTheSectionsDoor)
{
    CBaseSect& section = Section(1);
    LaidOutDoor(section);
    panel.bDoor = PanelMachining::Door;
    panel.inc = 0;
    // The hinge flag is true here on purpose: a removable door ends with side -1 in both section
    // and panel whatever the flag says.
    PanelMachining(offer, module, panel, kFace2).Confirm(PanelMachining::RemovableDoor, true);
    EXPECT_EQ(panel.bDoor, PanelMachining::RemovableDoor);
    EXPECT_TRUE(section.m_casing.door.removable);
    EXPECT_EQ(section.m_casing.door.side, -1);
    EXPECT_EQ(panel.inc, -1);
    EXPECT_EQ(section.m_casing.door.widthMm, 550.0);
    EXPECT_EQ(section.m_casing.door.onFace2, 1);

    // This step builds on the one before, which left onFace2 at 1. Confirming on face 4 shows that
    // a plain panel does not write the face, since a door on face 4 would have stored 0.
    PanelMachining(offer, module, panel, kFace4).Confirm(PanelMachining::PlainPanel, true);
    EXPECT_EQ(panel.bDoor, PanelMachining::PlainPanel);
    EXPECT_EQ(panel.inc, -1);
    EXPECT_FALSE(section.m_casing.door.removable);
    EXPECT_EQ(section.m_casing.door.side, -1);
    EXPECT_EQ(section.m_casing.door.widthMm, 0.0);
    EXPECT_EQ(section.m_casing.door.heightMm, 0.0);
    EXPECT_EQ(section.m_casing.door.startMm, 0);
    EXPECT_EQ(section.m_casing.door.onFace2, 1) << "a plain panel leaves the door's face";

    // a panel of a module without sections changes alone
    module.sections.clear();
    // The plain panel confirmed above left the panel's own side at -1, and that is the value
    // turned here because no section can supply one.
    PanelMachining(offer, module, panel, kFace2).Confirm(PanelMachining::Door, true);
    EXPECT_EQ(panel.bDoor, PanelMachining::Door);
    EXPECT_EQ(panel.inc, 0) << "a door without section turns its own side: -1 to 0";
}

} // namespace

// The panels the user machined are taken before the casing is laid out again and given back to
// the panels laid out at their places: the kind, the hinge side (which a door gives its section
// again) and the cut-outs that still fit the opening.
TEST_F(PanelMachiningTest, AMachinedPanelIsGivenBackToThePanelLaidOutAtItsPlace)
{
    // The list holds a copy of the module, but the copied section pointers still lead to the
    // fixture's sections, so Section(1) shows what is written through the copy.
    offer.UnitCasing().m_arrModulePanels = {module};
    infoPannelliSezione& laidOut = offer.UnitCasing().m_arrModulePanels[0];
    svilPann plain;
    plain.posx = 200.0;
    plain.lucex = 550.0;
    plain.lucey = 1700.0;
    // The panels are copied too. Machining the copy leaves the fixture's panel untouched, and it
    // serves below as the freshly laid out panel.
    laidOut.faces[kFace2].panels = {plain, panel};
    {
        PanelMachining machining(offer, laidOut, laidOut.faces[kFace2].panels[1], kFace2);
        ASSERT_TRUE(machining.AddCutout({PanelMachining::Circular, 40.0, 60.0, 200.0, 200.0}));
        // This cut-out fills the opening exactly to its corner, 300 + 250 = 550 and 1000 + 700 =
        // 1700 mm, so any narrower opening drops it.
        ASSERT_TRUE(machining.AddCutout({PanelMachining::Rectangular, 300.0, 1000.0, 250.0, 700.0}));
        // Starting from side 0, the hinge flag turns the side to 1, which is the side expected in
        // the collected record.
        Section(1).m_casing.door.side = 0;
        machining.Confirm(PanelMachining::Door, true);
    }
    const QList<MachinedPanel> machined = MachinedPanels::Collect(offer.UnitCasing().m_arrModulePanels);
    const QList<lavPann> cutouts{lavPann{1, 1, 40.0, 60.0, 200, 200}, lavPann{2, 1, 300.0, 1000.0, 250, 700}};
    ASSERT_EQ(machined, (QList<MachinedPanel>{{0, kFace2, 1200.0, 0.0, PanelMachining::Door, 1, cutouts}}))
        << "the plain panel the user did not touch is not taken";

    // laid out again: the panel 0.3 mm further and 100 mm narrower, the section's door as the
    // build made it
    svilPann again = panel;
    // A shift of 0.3 mm still counts as the same place, while the 1 mm shift tried further down
    // does not.
    again.posx = 1200.3;
    again.lucex = 500.0;
    laidOut.faces[kFace2].panels = {plain, again};
    // This puts the section's side back to 0 while the record holds 1, so the 1 expected below
    // must come from restoring.
    LaidOutDoor(Section(1));
    const DroppedMachining dropped = MachinedPanels::Restore(offer, machined);
    EXPECT_TRUE(dropped.gonePanels.isEmpty());
    // Losses are reported in two lists: a panel that was found but lost a cut-out appears here
    // with only the lost rows, and one without a place goes to gonePanels.
    ASSERT_EQ(dropped.unfitCutouts.size(), 1);
    EXPECT_EQ(dropped.unfitCutouts[0].cutouts, cutouts.mid(1)) << "the cut-out that no longer fits is told";
    const svilPann& restored = laidOut.faces[kFace2].panels[1];
    EXPECT_EQ(restored.bDoor, PanelMachining::Door);
    EXPECT_EQ(restored.inc, 1);
    EXPECT_EQ(restored.machining, cutouts.mid(0, 1)) << "300 + 250 mm no longer fits in 500 mm";
    EXPECT_TRUE(restored.machined);
    EXPECT_EQ(Section(1).m_casing.door.side, 1);
    EXPECT_EQ(Section(1).m_casing.door.widthMm, 500.0);
    EXPECT_EQ(Section(1).m_casing.door.startMm, 1250);
    EXPECT_EQ(laidOut.faces[kFace2].panels[0].bDoor, PanelMachining::PlainPanel);
    EXPECT_FALSE(laidOut.faces[kFace2].panels[0].machined);

    // a place that holds no panel any more, or a module the casing no longer has
    again.posx = 1201.0;
    laidOut.faces[kFace2].panels = {again};
    EXPECT_EQ(MachinedPanels::Restore(offer, machined).gonePanels, machined) << "dropped";
    EXPECT_TRUE(laidOut.faces[kFace2].panels[0].machining.isEmpty());
    // laidOut refers to an element of this list and must not be used after the clear.
    offer.UnitCasing().m_arrModulePanels.clear();
    EXPECT_EQ(MachinedPanels::Restore(offer, machined).gonePanels, machined);
}
