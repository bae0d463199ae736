/*
 * Checks how ModuleFaces cuts the faces of casing modules into panels along omegas, the profiles
 * that divide a face, and how it sizes faces, builds profile codes and picks materials. The
 * division tests put omegas on a bare face, run the division, then compare the resulting panel
 * list with literal rectangles and the panel indexes written back on each omega. Later tests fill
 * the module list of a COffer and go through whole modules, where face sizes and materials come
 * from the module first and the unit second. Module arguments differ between calls: dividing a
 * face and adding an omega take a zero-based index, while asking a face size and building module
 * panels count modules and faces from 1.
 */
#include "casing/ModuleFaces.h"

#include "offer/COffer.h"
#include "production/CasingModel.h"
#include "support/CadSvgPicture.h"
#include "support/TestArtefacts.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// A panel where the division puts it: its place and its gross size (before the clearances).
struct Rect
{
    // The order matters: the expected tables fill this struct by position, as in {850, 0, 1150,
    // 1500} for a panel at x 850 that is 1150 wide.
    double x, y, width, height;
};

// Taken once from each dimension, not once per edge: a gross width of 2000 gives a panel of
// 1998.5.
constexpr double kClearance = 1.5;

// Compares in list order, so it also fixes the sequence in which the division makes its panels.
// The clearance shrinks x and y only; the position and the opening (lucex, lucey) stay at the
// gross values.
void ExpectPanels(const infoPareteSezione& face, const QList<Rect>& expected, const char* what)
{
    // Guards the indexing below. A failed ASSERT leaves only this helper, and the calling test
    // carries on with its next statement.
    ASSERT_EQ(face.panels.size(), expected.size()) << what;
    for (qsizetype i = 0; i < expected.size(); ++i) {
        const svilPann& panel = face.panels[i];
        const Rect& e = expected[i];
        EXPECT_DOUBLE_EQ(panel.posx, e.x) << what << " #" << i;
        EXPECT_DOUBLE_EQ(panel.posy, e.y) << what << " #" << i;
        EXPECT_DOUBLE_EQ(panel.lucex, e.width) << what << " #" << i;
        EXPECT_DOUBLE_EQ(panel.lucey, e.height) << what << " #" << i;
        EXPECT_DOUBLE_EQ(panel.x, e.width - kClearance) << what << " #" << i;
        EXPECT_DOUBLE_EQ(panel.y, e.height - kClearance) << what << " #" << i;
    }
}

// For a vertical omega the length runs along y, so one of length 1500 at y 0 spans the full height
// of the default face. The position is its left edge, and the profile width extends to the right
// of it.
void Vertical(infoPareteSezione& face, double x, double y, double length, bool divisionOnly = false,
              bool excluded = false)
{
    face.AddOmega(x, y, length, false, 0, -1, -1, divisionOnly, excluded, 0, 0, 0.0, -1);
}

// The counterpart for omegas running along x: the position is the lower edge, so a profile at 700
// lets the next panel start at 750.
void Horizontal(infoPareteSezione& face, double x, double y, double length, bool divisionOnly = false,
                bool excluded = false)
{
    face.AddOmega(x, y, length, true, 0, -1, -1, divisionOnly, excluded, 0, 0, 0.0, -1);
}

// A face of a side wall (number 2) 2000 mm wide and 1500 mm high unless a test says otherwise,
// divided with 50 mm omegas and the unit's panel thickness.
class FaceDivision : public testing::Test
{
protected:
    // The size goes both into the face and into the call. The last three arguments leave things
    // open: thickness -1.0 falls back to the unit's code, the panel code is empty, and module -1
    // means no module, which gives 50 mm omegas.
    void Divide(bool reset = true, double width = 2000.0, double height = 1500.0)
    {
        face.width = width;
        face.height = height;
        ModuleFaces(offer).DivideFaceByOmegas(width, height, face, reset, -1.0, QString(), -1);
    }

    COffer offer;
    infoPareteSezione face{2};
};

// A module of 2000 mm length, 1000 mm width and 1500 mm outer height, frames by the unit's series.
infoPannelliSezione Module()
{
    // profileSize is left at its default, so the unit's profile series decides the frame. With
    // series 2 the frame takes 50 mm above and below, and the 1500 mm height leaves a face of
    // 1400.
    infoPannelliSezione module;
    module.length = 2000.0;
    module.width = 1000.0;
    module.height = 1500.0;
    return module;
}

} // namespace

TEST_F(FaceDivision, AFaceWithoutOmegasIsOnePanel)
{
    // Four different values, so that a panel field filled from the wrong unit field would show up.
    offer.EditUnit().m_nInnerMaterial = 3;
    offer.EditUnit().m_nOuterMaterial = 4;
    offer.EditUnit().m_nInsulation = 5;
    offer.EditUnit().m_nPanelThicknessCode = 1;
    ModuleFaces(offer).DivideFaceByOmegas(2000.0, 1500.0, face, true, -1.0, QStringLiteral("PX"), -1);
    ExpectPanels(face, {{0, 0, 2000, 1500}}, "whole face");
    const svilPann& panel = face.panels[0];
    // The area is in square metres and uses the net size: 1998.5 x 1498.5 mm gives 2.99475225.
    EXPECT_DOUBLE_EQ(panel.area, 1998.5 * 1498.5 / 1e6);
    EXPECT_DOUBLE_EQ(panel.spessore, 1.0) << "the unit's thickness code";
    EXPECT_EQ(panel.codice, QStringLiteral("PX"));
    EXPECT_EQ(panel.matInterno, 3);
    EXPECT_EQ(panel.matEsterno, 4);
    EXPECT_EQ(panel.Isolamento, 5);
}

TEST_F(FaceDivision, OneVerticalOmegaMakesAPanelOnEachSide)
{
    // The left panel ends at the omega's position, 800. The right one starts after its 50 mm at
    // 850 and has 2000 - 850 = 1150 left.
    Vertical(face, 800, 0, 1500);
    Divide();
    ExpectPanels(face, {{0, 0, 800, 1500}, {850, 0, 1150, 1500}}, "left and right");
    EXPECT_EQ(face.omegas[0].lowPanel, 0);
    EXPECT_EQ(face.omegas[0].highPanel, 1);
    EXPECT_EQ(face.omegas[0].panelCount, 2);
}

TEST_F(FaceDivision, ACrossOfOmegasMakesFourPanels)
{
    // The horizontals are cut to fit the vertical: one ends at its left edge, 1000, and the other
    // starts at its right edge, 1050, with 950 mm left to the end of the face.
    Vertical(face, 1000, 0, 2000);
    Horizontal(face, 0, 1000, 1000);
    Horizontal(face, 1050, 1000, 950);
    Divide(true, 2000, 2000);
    CadSvgPicture::WriteFace(face, TestArtefactPath(QStringLiteral("face-division-cross.svg")));
    ExpectPanels(face,
                 {{0, 0, 1000, 1000}, {0, 1050, 1000, 950}, {1050, 0, 950, 1000}, {1050, 1050, 950, 950}},
                 "the four quarters");
    // With a horizontal meeting it on each side, the vertical has no full-height panel to make.
    // The four quarters are recorded on the horizontals instead, each holding the panel below and
    // the panel above it.
    EXPECT_EQ(face.omegas[0].panelCount, 0) << "the vertical omega is closed on both sides";
    EXPECT_EQ(face.omegas[1].lowPanel, 0);
    EXPECT_EQ(face.omegas[1].highPanel, 1);
    EXPECT_EQ(face.omegas[2].lowPanel, 2);
    EXPECT_EQ(face.omegas[2].highPanel, 3);
}

// The horizontal omegas end at 1000 and start at 1050; the vertical omega moves by the offset.
TEST_F(FaceDivision, OmegasLessThanTwoMillimetresApartMeet)
{
    // The limit is strict: a shift of 1 mm still counts as touching, one of 2 mm does not. Without
    // contact the vertical adds its own left and right panels to the four of the horizontals,
    // which makes six.
    const struct { double offset; qsizetype panels; const char* what; } cases[] = {
        {-1, 4, "1 mm to the left meets"},
        {1, 4, "1 mm to the right meets"},
        {-2, 6, "2 mm to the left does not"},
        {2, 6, "2 mm to the right does not"},
    };
    for (const auto& c : cases) {
        // Each case needs a new face, since omegas added to the old one would pile up and divide
        // it again.
        face = infoPareteSezione(2);
        Vertical(face, 1000 + c.offset, 0, 2000);
        Horizontal(face, 0, 1000, 1000);
        Horizontal(face, 1050, 1000, 950);
        Divide(true, 2000, 2000);
        EXPECT_EQ(face.panels.size(), c.panels) << c.what;
        if (c.panels == 6) {
            // the vertical omega then makes its full-height panels as if alone
            EXPECT_DOUBLE_EQ(face.panels[0].lucex, 1000 + c.offset) << c.what;
            // With an offset of -2 the vertical stands at 998, so its left panel is 998 wide and
            // the right one starts at 1048.
            EXPECT_DOUBLE_EQ(face.panels[1].posx, 1050 + c.offset) << c.what;
        }
    }
}

// A profile pushes the next panel on by 50 mm, while a division leaves both panels sharing one
// line. At 800 the right panel therefore starts at 800 and is 2000 - 800 = 1200 wide instead of
// 1150.
TEST_F(FaceDivision, ADivisionOnlyOmegaTakesNoWidth)
{
    const struct
    {
        bool horizontal;
        bool divisionOnly;
        QList<Rect> panels;
        const char* what;
    } cases[] = {
        {false, false, {{0, 0, 800, 1500}, {850, 0, 1150, 1500}}, "a profile at 800"},
        {false, true, {{0, 0, 800, 1500}, {800, 0, 1200, 1500}}, "a division at 800"},
        {true, false, {{0, 0, 2000, 700}, {0, 750, 2000, 750}}, "a profile at 700"},
        {true, true, {{0, 0, 2000, 700}, {0, 700, 2000, 800}}, "a division at 700"},
    };
    for (const auto& c : cases) {
        face = infoPareteSezione(2);
        if (c.horizontal)
            Horizontal(face, 0, 700, 2000, c.divisionOnly);
        else
            Vertical(face, 800, 0, 1500, c.divisionOnly);
        Divide();
        ExpectPanels(face, c.panels, c.what);
    }
}

// Panel order follows the order of the omegas in the list. Each makes its low panel and then its
// high one, unless a neighbour has already made it. With the far omega at 1300 first, it makes 650
// to 1300 and 1350 to 2000, and the near one adds only 0 to 600.
TEST_F(FaceDivision, ThePanelBetweenTwoParallelOmegasIsMadeOnce)
{
    const struct
    {
        bool horizontal;
        bool reversed;      // the omegas listed from the far one
        // The middle panel then starts at 600 itself and not at 650, so it is 700 wide up to the
        // far omega at 1300.
        bool firstDivides;  // the lower or left omega is a division only
        QList<Rect> panels;
        const char* what;
    } cases[] = {
        {false, false, false, {{0, 0, 600, 1500}, {650, 0, 650, 1500}, {1350, 0, 650, 1500}}, "verticals"},
        {false, true, false, {{650, 0, 650, 1500}, {1350, 0, 650, 1500}, {0, 0, 600, 1500}},
         "verticals, the far one first"},
        {false, true, true, {{600, 0, 700, 1500}, {1350, 0, 650, 1500}, {0, 0, 600, 1500}},
         "a division-only bound takes no width either"},
        {true, false, false, {{0, 0, 2000, 500}, {0, 550, 2000, 450}, {0, 1050, 2000, 450}}, "horizontals"},
        {true, true, false, {{0, 550, 2000, 450}, {0, 1050, 2000, 450}, {0, 0, 2000, 500}},
         "horizontals, the upper one first"},
    };
    for (const auto& c : cases) {
        face = infoPareteSezione(2);
        const double near = c.horizontal ? 500 : 600;
        const double far = c.horizontal ? 1000 : 1300;
        // The list order is the point of the reversed cases: the same two positions are added far
        // one first.
        for (const double at : c.reversed ? QList<double>{far, near} : QList<double>{near, far}) {
            const bool divides = c.firstDivides && at == near;
            if (c.horizontal)
                Horizontal(face, 0, at, 2000, divides);
            else
                Vertical(face, at, 0, 1500, divides);
        }
        Divide();
        ExpectPanels(face, c.panels, c.what);
    }
}

// The shared middle panel, index 1, is the high panel of the left omega and the low panel of the
// right one. It counts for both, so the two counts add up to four although the face has three
// panels.
TEST_F(FaceDivision, TwoVerticalOmegasRecordTheirPanelsOnBothSides)
{
    Vertical(face, 600, 0, 1500);
    Vertical(face, 1300, 0, 1500);
    Divide();
    ExpectPanels(face, {{0, 0, 600, 1500}, {650, 0, 650, 1500}, {1350, 0, 650, 1500}}, "three panels");
    EXPECT_EQ(face.omegas[0].lowPanel, 0);
    EXPECT_EQ(face.omegas[0].highPanel, 1);
    EXPECT_EQ(face.omegas[1].lowPanel, 1);
    EXPECT_EQ(face.omegas[1].highPanel, 2);
    EXPECT_EQ(face.omegas[0].panelCount, 2);
    EXPECT_EQ(face.omegas[1].panelCount, 2);
}

TEST_F(FaceDivision, ExcludedOmegasAreSkippedAsVerticalBoundsButNotAsHorizontalOnes)
{
    const struct
    {
        // A plain function pointer is enough because the lambdas capture nothing; each case gets
        // its omegas on a fresh face.
        void (*omegas)(infoPareteSezione&);
        // An excluded omega makes no panels of its own, which is why the second case has none from
        // 0 to 500. It can still limit others: there the panel under 1000 starts at 550, past the
        // excluded profile, and is 450 high. In the third case the excluded vertical reaches up to
        // the horizontal at 1000, so only the panel above it, from 1050, is made.
        QList<Rect> panels;
        const char* what;
    } cases[] = {
        {[](infoPareteSezione& f) {
             Vertical(f, 600, 0, 1500, false, true);
             Vertical(f, 1300, 0, 1500);
         },
         {{0, 0, 1300, 1500}, {1350, 0, 650, 1500}}, "the vertical's left panel reaches past the excluded one"},
        {[](infoPareteSezione& f) {
             Horizontal(f, 0, 500, 2000, false, true);
             Horizontal(f, 0, 1000, 2000);
         },
         {{0, 550, 2000, 450}, {0, 1050, 2000, 450}}, "an excluded horizontal still bounds from below"},
        {[](infoPareteSezione& f) {
             Vertical(f, 1000, 0, 1000, false, true);
             Horizontal(f, 0, 1000, 2000);
         },
         {{0, 1050, 2000, 450}}, "an excluded vertical ending at the horizontal still closes its lower side"},
    };
    for (const auto& c : cases) {
        face = infoPareteSezione(2);
        c.omegas(face);
        Divide();
        ExpectPanels(face, c.panels, c.what);
    }
}

// When no omega on the face can divide it, the face is still covered by one whole panel, as if it
// had no omegas.
TEST_F(FaceDivision, ExcludedAndZeroLengthOmegasLeaveTheWholeFace)
{
    Vertical(face, 800, 0, 1500, false, true);
    Vertical(face, 1200, 0, 0);
    Horizontal(face, 0, 700, 2000, false, true);
    // An old count is planted on the zero-length omega, to check that the reset clears omegas that
    // take no part in the division as well.
    face.omegas[1].panelCount = 3;
    Divide();
    ExpectPanels(face, {{0, 0, 2000, 1500}}, "one panel");
    for (const infoOmega& omega : face.omegas) {
        EXPECT_EQ(omega.panelCount, 0);
        EXPECT_EQ(omega.lowPanel, -1);
        EXPECT_EQ(omega.highPanel, -1);
    }
}

// Without a reset the omega's recorded indexes, 0 and 1, say which panels to write over. Moving it
// from 800 to 1000 therefore gives the same two entries new sizes, and the list does not grow.
TEST_F(FaceDivision, WithoutResetThePanelsOnTheOmegasAreWrittenOver)
{
    Vertical(face, 800, 0, 1500);
    Divide();
    // A mark set on the panel between two divisions: it has to survive a rewrite in place, but not
    // a rebuild with reset.
    face.panels[0].bEmpty = 1;
    face.omegas[0].positionX = 1000;
    Divide(false);
    ExpectPanels(face, {{0, 0, 1000, 1500}, {1050, 0, 950, 1500}}, "rewritten in place");
    EXPECT_EQ(face.panels[0].bEmpty, 1) << "a rewritten panel stays empty";
    EXPECT_EQ(face.omegas[0].lowPanel, 0);
    EXPECT_EQ(face.omegas[0].highPanel, 1);

    // The geometry is the same as before, so only the cleared bEmpty tells that the panels were
    // made anew.
    Divide(true);
    ExpectPanels(face, {{0, 0, 1000, 1500}, {1050, 0, 950, 1500}}, "made anew");
    EXPECT_EQ(face.panels[0].bEmpty, 0);
}

TEST_F(FaceDivision, TheProfileModuleGivesTheOmegaWidth)
{
    const struct { double moduleProfile; int module; double rightStart; const char* what; } cases[] = {
        {40, 0, 840, "a module of 40 mm profiles"},
        {-1, 0, 850, "a module with the unit's profiles divides with 50 mm"},
        {40, -1, 850, "no module"},
    };
    for (const auto& c : cases) {
        // Series 1 stands for 40 mm frame profiles, yet a module without a profile size of its own
        // is divided with 50 mm. Only the module's own profileSize changes the omega width.
        offer.EditUnit().m_nProfileSeries = 1;
        infoPannelliSezione module = Module();
        module.profileSize = c.moduleProfile;
        offer.UnitCasing().m_arrModulePanels = {module};
        face = infoPareteSezione(2);
        Vertical(face, 800, 0, 1500);
        ModuleFaces(offer).DivideFaceByOmegas(2000, 1500, face, true, -1.0, QString(), c.module);
        ASSERT_EQ(face.panels.size(), 2) << c.what;
        EXPECT_DOUBLE_EQ(face.panels[1].posx, c.rightStart) << c.what;
        EXPECT_DOUBLE_EQ(face.panels[1].lucex, 2000 - c.rightStart) << c.what;
    }
    // The list holds a single module at index 0, so index 1 must throw, unlike -1, which stands
    // for no module.
    EXPECT_THROW(ModuleFaces(offer).DivideFaceByOmegas(2000, 1500, face, true, -1.0, QString(), 1), std::out_of_range);
}

TEST_F(FaceDivision, APanelIsItsGrossSizeLessTheClearances)
{
    infoPareteSezione target(2);
    Vertical(target, 500, 0, 1000);
    // 1.4 less the 1.5 clearance leaves nothing to make. The call answers -1 and neither adds a
    // panel nor counts one on omega 0.
    EXPECT_EQ(ModuleFaces(offer).AddFacePanel(1.4, 100, target, 0, 0, 0, 0, -1, -1.0, QString()), -1) << "too narrow";
    EXPECT_EQ(ModuleFaces(offer).AddFacePanel(100, 1.4, target, 0, 0, 0, 0, -1, -1.0, QString()), -1) << "too low";
    EXPECT_TRUE(target.panels.isEmpty());
    EXPECT_EQ(target.omegas[0].panelCount, 0);

    // With panel index -1 the panel is appended and its index, 0, returned. The extra 30 goes into
    // the opening, 600 + 30 = 630, while the panel itself stays 600 - 1.5 = 598.5 wide.
    EXPECT_EQ(ModuleFaces(offer).AddFacePanel(600, 400, target, 0, 10, 20, 30, -1, 1.0, QStringLiteral("C")), 0);
    const svilPann& panel = target.panels[0];
    EXPECT_DOUBLE_EQ(panel.x, 598.5);
    EXPECT_DOUBLE_EQ(panel.y, 398.5);
    EXPECT_DOUBLE_EQ(panel.lucex, 630.0) << "the extra width widens the opening only";
    EXPECT_DOUBLE_EQ(panel.lucey, 400.0);
    EXPECT_DOUBLE_EQ(panel.spessore, 1.0);
    EXPECT_EQ(target.omegas[0].panelCount, 1);

    target.panels[0].bEmpty = 1;
    // Omega -1 and panel 0: the existing panel is written over and no omega is charged for it, so
    // the count stays at 1. The empty mark is kept.
    EXPECT_EQ(ModuleFaces(offer).AddFacePanel(300, 200, target, -1, 0, 0, 0, 0, -1.0, QString()), 0);
    ASSERT_EQ(target.panels.size(), 1);
    EXPECT_DOUBLE_EQ(target.panels[0].lucex, 300.0);
    EXPECT_EQ(target.panels[0].bEmpty, 1);
    EXPECT_DOUBLE_EQ(target.panels[0].spessore, 2.0) << "the unit's thickness code";
    EXPECT_EQ(target.omegas[0].panelCount, 1);

    // Index 1 is past the end in both calls, first for the panels and then for the omegas. The
    // check has to come before any writing, as the size test below shows.
    EXPECT_THROW(ModuleFaces(offer).AddFacePanel(300, 200, target, -1, 0, 0, 0, 1, -1.0, QString()), std::out_of_range);
    EXPECT_THROW(ModuleFaces(offer).AddFacePanel(300, 200, target, 1, 0, 0, 0, -1, -1.0, QString()), std::out_of_range);
    EXPECT_EQ(target.panels.size(), 1) << "nothing written for an omega that is not there";
}

TEST(FaceOmegas, AnOmegaGivesTheFaceItsOuterSizeAndModule)
{
    COffer offer;
    offer.EditUnit().m_nProfileSeries = 2;
    offer.EditUnit().m_dWidth = 900.0;
    offer.UnitCasing().m_arrModulePanels = {Module(), Module()};
    // Taken after the module list is assigned, because assigning it later would leave the
    // reference pointing at a replaced element.
    infoPareteSezione& side = offer.UnitCasing().m_arrModulePanels[1].faces[1];

    // A zero length returns before the face is touched, so even its size stays at 0.
    ModuleFaces(offer).AddFaceOmega(false, 800, 0, 0, side, 1, false);
    EXPECT_TRUE(side.omegas.isEmpty()) << "no omega of no length";
    EXPECT_DOUBLE_EQ(side.width, 0.0);

    // Module index 1 is the second module, hence the module number 2 below. The width comes from
    // the unit's 900 plus two 50 mm profiles, not from the module's length; the height is the 1400
    // mm face plus the same two profiles.
    ModuleFaces(offer).AddFaceOmega(true, 10, 700, 1900, side, 1, true);
    EXPECT_DOUBLE_EQ(side.width, 2 * 50 + 900.0) << "two profiles and the unit width";
    EXPECT_DOUBLE_EQ(side.height, 1500.0) << "the face height and two profiles";
    EXPECT_EQ(side.moduleNumber, 2);
    ASSERT_EQ(side.omegas.size(), 1);
    const infoOmega& omega = side.omegas[0];
    EXPECT_DOUBLE_EQ(omega.positionX, 10.0);
    EXPECT_DOUBLE_EQ(omega.positionY, 700.0);
    EXPECT_DOUBLE_EQ(omega.length, 1900.0);
    EXPECT_EQ(omega.horizontal, 1);
    EXPECT_EQ(omega.divisionOnly, 1);
    EXPECT_EQ(omega.excluded, 0);
    EXPECT_EQ(omega.panelCount, 0);
    EXPECT_EQ(omega.lowPanel, -1);
    EXPECT_EQ(omega.highPanel, -1);
    EXPECT_EQ(omega.reference, -1);

    // Numbers above 6 are extra faces with a size of their own, which adding an omega must not
    // overwrite. The module number is still set.
    infoPareteSezione partition(7);
    partition.width = 640.0;
    ModuleFaces(offer).AddFaceOmega(false, 100, 0, 500, partition, 0, false);
    EXPECT_DOUBLE_EQ(partition.width, 640.0) << "an extra face keeps its size";
    EXPECT_EQ(partition.moduleNumber, 1);
    EXPECT_EQ(partition.omegas.size(), 1);

    EXPECT_THROW(ModuleFaces(offer).AddFaceOmega(false, 100, 0, 500, partition, 2, false), std::out_of_range);
}

// Each code repeats its size around a dot after a fixed prefix: size 40 gives P140.40 and A40.40.
// Frame and corner follow the module's profile size, omega and joint its code size; the last row
// sets 60 and 45 to tell the two apart. At -1 the frame size comes from the unit's series and the
// code size is 50.
TEST(ModuleFaces, PanelCodesByProfileAndCodeSize)
{
    const struct
    {
        qint16 series;
        double profile;
        double codeSize;
        const char* frame;
        const char* omega;
        const char* corner;
        const char* joint;
    } cases[] = {
        {1, -1, -1, "P140.40", "P150.50", "A40.40", "G50.50"},
        {2, -1, -1, "P150.50", "P150.50", "A50.50", "G50.50"},
        {3, -1, -1, "P10.0", "P150.50", "A0.0", "G50.50"},
        {2, 60, 45, "P160.60", "P145.45", "A60.60", "G45.45"},
    };
    for (const auto& c : cases) {
        COffer offer;
        offer.EditUnit().m_nProfileSeries = c.series;
        infoPannelliSezione module;
        module.profileSize = c.profile;
        module.codeSize = c.codeSize;
        module.gasketCode = QStringLiteral("GUARN");
        ModuleFaces(offer).SetPanelCodes(&module);
        EXPECT_EQ(module.frameProfileCode, QString::fromUtf8(c.frame)) << c.frame;
        EXPECT_EQ(module.omegaCode, QString::fromUtf8(c.omega)) << c.frame;
        EXPECT_EQ(module.cornerCode, QString::fromUtf8(c.corner)) << c.frame;
        EXPECT_EQ(module.jointCode, QString::fromUtf8(c.joint)) << c.frame;
        EXPECT_EQ(module.gasketCode, QStringLiteral("GUARN"));
        // A null module is an accepted argument: the call has to return with nothing to fill.
        ModuleFaces(offer).SetPanelCodes(nullptr);
    }
}

// Faces 1 and 3 span the module's width, 2 and 4 its length, and these four lose two profiles in
// height: 1500 - 2 x 50 = 1400. Faces 5 and 6 are length by width with no profile taken off. Face
// 7 gives the size stored in it.
TEST(ModuleFaces, FaceSizesByFaceNumber)
{
    COffer offer;
    offer.EditUnit().m_nProfileSeries = 2;  // 50 mm profiles above and below
    infoPannelliSezione module = Module();
    infoPareteSezione partition(7);
    partition.width = 640.0;
    partition.height = 1300.0;
    module.faces.append(partition);
    offer.UnitCasing().m_arrModulePanels = {module};

    const struct { int face; double width; double height; } cases[] = {
        {1, 1000, 1400}, {3, 1000, 1400}, {2, 2000, 1400}, {4, 2000, 1400},
        {5, 2000, 1000}, {6, 2000, 1000}, {7, 640, 1300},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(ModuleFaces(offer).GetModuleFaceSize(1, c.face, true), c.width) << c.face;
        EXPECT_DOUBLE_EQ(ModuleFaces(offer).GetModuleFaceSize(1, c.face, false), c.height) << c.face;
    }
    offer.UnitCasing().m_arrModulePanels[0].profileSize = 40;
    // A profile size on the module goes before the unit's series: 1500 - 2 x 40 = 1420.
    EXPECT_DOUBLE_EQ(ModuleFaces(offer).GetModuleFaceSize(1, 2, false), 1420.0) << "the module's own profiles";
    EXPECT_THROW(ModuleFaces(offer).GetModuleFaceSize(1, 8, true), std::out_of_range);
    EXPECT_THROW(ModuleFaces(offer).GetModuleFaceSize(2, 1, true), std::out_of_range);
}

// Three conditions must hold together: the unit is vertical, the module's length is 0 and its slot
// is 1. Module 3 then takes 1700 from module 1; the 2000 of module 2 next to it would betray a
// wrong step back.
TEST(ModuleFaces, AZeroLengthCompanionOfAVerticalUnitTakesTheLengthTwoModulesBefore)
{
    COffer offer;
    infoPannelliSezione first = Module();
    first.length = 1700.0;
    infoPannelliSezione second = Module();
    infoPannelliSezione companion = Module();
    companion.length = 0.0;
    companion.slot = 1;
    offer.UnitCasing().m_arrModulePanels = {first, second, companion};

    EXPECT_DOUBLE_EQ(ModuleFaces(offer).GetModuleFaceSize(3, 2, true), 0.0) << "not a vertical unit";
    offer.EditUnit().m_bVertical = true;
    EXPECT_DOUBLE_EQ(ModuleFaces(offer).GetModuleFaceSize(3, 2, true), 1700.0);
    EXPECT_DOUBLE_EQ(ModuleFaces(offer).GetModuleFaceSize(3, 5, true), 1700.0);
    offer.UnitCasing().m_arrModulePanels[2].slot = 2;
    EXPECT_DOUBLE_EQ(ModuleFaces(offer).GetModuleFaceSize(3, 2, true), 0.0) << "another slot";
    // The first module now meets the same conditions but has no module two places before it, so
    // the lookup must throw and not read before the list.
    offer.UnitCasing().m_arrModulePanels[0].slot = 1;
    offer.UnitCasing().m_arrModulePanels[0].length = 0.0;
    EXPECT_THROW(ModuleFaces(offer).GetModuleFaceSize(1, 2, true), std::out_of_range) << "no module two places before";
}

// Module 1 has materials of its own (insulation left to the unit), module 2 none.
class ModuleFacePanels : public testing::Test
{
protected:
    void SetUp() override
    {
        offer.EditUnit().m_nProfileSeries = 2;
        offer.EditUnit().m_nInnerMaterial = 1;
        offer.EditUnit().m_nOuterMaterial = 1;
        offer.EditUnit().m_nInsulation = 2;
        infoPannelliSezione own = Module();
        own.internalMaterial = 3;
        // A fractional value on purpose: the panel stores a whole material number, and 4.7 has to
        // arrive as 4.
        own.externalMaterial = 4.7;
        own.panelThicknessCode = 1;
        offer.UnitCasing().m_arrModulePanels = {own, Module()};
    }

    // Run after builds that succeed and builds that throw, since a module's own materials must not
    // stay behind in the unit.
    void ExpectUnitMaterials()
    {
        EXPECT_EQ(offer.Unit().m_nInnerMaterial, 1);
        EXPECT_EQ(offer.Unit().m_nOuterMaterial, 1);
        EXPECT_EQ(offer.Unit().m_nInsulation, 2);
    }

    // Module and face numbers count from 1 as in the calls under test, so both are lowered by one
    // for the lists.
    const infoPareteSezione& Face(int module, int number) { return offer.UnitCasing().m_arrModulePanels[module - 1].faces[number - 1]; }

    COffer offer;
};

TEST_F(ModuleFacePanels, EachFaceOfEveryModuleWithItsTwinsSizesAndItsModulesMaterials)
{
    // -1 for the module and -1 for the face ask for all of them.
    ModuleFaces(offer).BuildModuleFacePanels(-1, -1, true);
    for (int module = 1; module <= 2; ++module) {
        ExpectPanels(Face(module, 2), {{0, 0, 2000, 1400}}, "side");
        ExpectPanels(Face(module, 4), {{0, 0, 2000, 1400}}, "other side");
        ExpectPanels(Face(module, 5), {{0, 0, 2000, 1000}}, "top");
        ExpectPanels(Face(module, 6), {{0, 0, 2000, 1000}}, "bottom");
        EXPECT_TRUE(Face(module, 1).panels.isEmpty()) << "the ends take no panels until set";
        EXPECT_TRUE(Face(module, 3).panels.isEmpty());
    }
    const svilPann& own = Face(1, 5).panels[0];
    EXPECT_EQ(own.matInterno, 3);
    EXPECT_EQ(own.matEsterno, 4);
    // The module sets no insulation, so this value comes from the unit while the two materials
    // beside it are the module's own.
    EXPECT_EQ(own.Isolamento, 2);
    EXPECT_DOUBLE_EQ(own.spessore, 1.0) << "the module's thickness code";
    // the next module starts from the unit's materials again
    const svilPann& plain = Face(2, 5).panels[0];
    EXPECT_EQ(plain.matInterno, 1);
    EXPECT_EQ(plain.matEsterno, 1);
    EXPECT_DOUBLE_EQ(plain.spessore, 2.0) << "the unit's thickness code";
    ExpectUnitMaterials();
}

TEST_F(ModuleFacePanels, OneFaceOfOneModule)
{
    // An end face has to be switched on before it takes panels. Entry 0 belongs to face 1; face 3
    // stays off here and is not asked for either.
    offer.UnitCasing().m_arrModulePanels[1].faceTakesPanels[0] = 1;
    ModuleFaces(offer).BuildModuleFacePanels(2, 1, true);
    ExpectPanels(Face(2, 1), {{0, 0, 1000, 1400}}, "the end face");
    EXPECT_TRUE(Face(2, 2).panels.isEmpty());
    EXPECT_TRUE(Face(2, 3).panels.isEmpty()) << "its twin is not asked for";
    EXPECT_TRUE(Face(1, 1).panels.isEmpty());

    infoPareteSezione partition(7);
    partition.width = 640;
    partition.height = 1300;
    offer.UnitCasing().m_arrModulePanels[1].faces.append(partition);
    ModuleFaces(offer).BuildModuleFacePanels(2, 7, true);
    ExpectPanels(Face(2, 7), {{0, 0, 640, 1300}}, "an extra face with its own size");
    EXPECT_TRUE(Face(2, 2).panels.isEmpty());
}

TEST_F(ModuleFacePanels, AMissingFaceThrowsAndTheUnitKeepsItsMaterials)
{
    // Removes the fourth face and leaves five, so building every face of module 1 runs into the
    // gap. The later calls ask for an eighth face and a third module, which do not exist.
    offer.UnitCasing().m_arrModulePanels[0].faces.removeAt(3);
    EXPECT_THROW(ModuleFaces(offer).BuildModuleFacePanels(1, -1, true), std::out_of_range);
    ExpectUnitMaterials();
    EXPECT_THROW(ModuleFaces(offer).BuildModuleFacePanels(2, 8, true), std::out_of_range);
    ExpectUnitMaterials();
    EXPECT_THROW(ModuleFaces(offer).BuildModuleFacePanels(3, -1, true), std::out_of_range);
}

TEST_F(ModuleFacePanels, TheModulesProfilesDivideItsFaces)
{
    offer.UnitCasing().m_arrModulePanels[0].profileSize = 40;
    infoPareteSezione& side = offer.UnitCasing().m_arrModulePanels[0].faces[1];
    // 1420 is the full face height with 40 mm profiles, 1500 - 2 x 40, so the omega reaches from
    // bottom to top. It is 40 wide as well, so the right panel starts at 840 and is 1160 wide,
    // although the unit's series 2 stands for 50 mm.
    Vertical(side, 800, 0, 1420);
    ModuleFaces(offer).BuildModuleFacePanels(1, 2, true);
    ExpectPanels(Face(1, 2), {{0, 0, 800, 1420}, {840, 0, 1160, 1420}}, "40 mm omega");
}
