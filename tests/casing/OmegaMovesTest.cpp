/*
 * Checks how a moved or lengthened omega takes along what touches it: omegas on its own face,
 * omegas on the faces round the corner, and the doors beside it. Each test fills the faces of one
 * module by hand, runs OmegaMoves and compares all profiles of the module with the expected ones.
 * The edited omega itself is never moved by these calls; that is left to the caller, so it appears
 * unchanged in the results. A callback collects the rows reported as rewritten, which must belong
 * to the face on show.
 */
#include "casing/OmegaMoves.h"

#include "offer/COffer.h"
#include "production/CasingModel.h"
#include "sections/base/CBaseSectGrid.h"
#include "sections/base/SectionTypeCodes.h"
#include "support/CadSvgPicture.h"
#include "support/FaceProfiles.h"
#include "support/ScopedSectionConfig.h"
#include "support/SectionRow.h"
#include "support/TestArtefacts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <tuple>
#include <vector>

namespace {

// Face indexes of the module's face list: faces 1 to 6.
constexpr int kFace1 = 0;
// Faces 2 and 4 are the long sides, 1 and 3 the ends, and 5 the top. These are indexes, one below
// the face number.
constexpr int kFace2 = 1;
constexpr int kFace3 = 2;
constexpr int kFace4 = 3;
constexpr int kFace5 = 4;

// The position is the lower left corner: a vertical omega reaches from y to y + length, a
// horizontal one from x to x + length. Whether two omegas touch is decided from these ends.
infoOmega Vertical(double x, double y, double length)
{
    infoOmega omega;
    omega.positionX = x;
    omega.positionY = y;
    omega.length = length;
    return omega;
}

infoOmega Horizontal(double x, double y, double length)
{
    infoOmega omega = Vertical(x, y, length);
    omega.horizontal = 1;
    return omega;
}

// Takes a copy and marks it, so it can wrap either of the two makers above.
infoOmega DivisionOnly(infoOmega omega)
{
    omega.divisionOnly = 1;
    return omega;
}

// Clears first, because the same face is filled again for each case of a loop.
void Fill(CSortingArray& list, const std::vector<infoOmega>& omegas)
{
    list.clear();
    for (const infoOmega& omega : omegas)
        list.append(omega);
}

using OmegaKey = std::tuple<int, int, int>;  // module, face, omega

// One module 3000 mm long in a unit 1200 mm wide (net: the profiles and the panels cancel out)
// whose faces stand 2000 mm high between their profiles; two sections of 1000 and 2000 mm.
class OmegaMovesTest : public ::testing::Test
{
protected:
    // Neighbours are found by matching positions, so these net sizes double as the corner
    // positions: an omega ending at 2000 on a side reaches the top, and one 1200 long crosses an
    // end face.
    static constexpr double kLength = 3000.0;
    static constexpr double kNetWidth = 1200.0;
    static constexpr double kNetHeight = 2000.0;

    OmegaMovesTest()
    {
        BuildSectionRow<CBaseSectGrid>(offer, {{SectionType::Plenum}, {SectionType::Plenum}});
        // These lengths place the sections along the module, 0 to 1000 and 1000 to 3000 mm, which
        // decides whose door a panel belongs to.
        offer.GetSection(0)->m_casing.drainPanLengthMm = 1000.0;
        offer.GetSection(1)->m_casing.drainPanLengthMm = 2000.0;
        offer.EditUnit().m_dWidth = kNetWidth;
        infoPannelliSezione module;
        module.length = kLength;
        // The profiles are added here so that the module's height less its two profiles gives 2000
        // again.
        module.height = kNetHeight + 2 * offer.GetProfileSize();
        module.sections = {offer.GetSection(0), offer.GetSection(1)};
        for (infoPareteSezione& face : module.faces) {
            // The ends are as wide as the unit and the other faces as long as the module; the top
            // and bottom have the unit's width as their height.
            face.width = face.number == 1 || face.number == 3 ? kNetWidth : kLength;
            face.height = face.number >= 5 ? kNetWidth : kNetHeight;
        }
        // The list holds a copy of the record built here, so later changes have to go through
        // Module().
        offer.UnitCasing().m_arrModulePanels = {module};
    }

    infoPannelliSezione& Module() { return offer.UnitCasing().m_arrModulePanels[0]; }
    CSortingArray& Omegas(int face) { return Module().faces[face].omegas; }

    // Every call makes a new OmegaMoves, but the rows all land in the same list. A test that runs
    // several moves has to clear it in between.
    OmegaMoves Moves(bool moveAdjacent, int shownFace)
    {
        return OmegaMoves(offer, moveAdjacent, shownFace,
                          [this](int module, int face, int omega) { rewritten.push_back({module, face, omega}); });
    }

    // Sorting makes the comparison independent of the order of the calls. Duplicates are kept, so
    // a row reported twice still fails.
    std::vector<OmegaKey> RewrittenSorted()
    {
        std::vector<OmegaKey> rows = rewritten;
        std::sort(rows.begin(), rows.end());
        return rows;
    }

    void WritePicture(int face, const QString& name)
    {
        EXPECT_TRUE(CadSvgPicture::WriteFace(Module().faces[face], TestArtefactPath(name)));
    }

    // Declared before the offer, so it is set up first and torn down last, and is in place for the
    // offer's whole life.
    ScopedSectionConfig config;
    COffer offer;
    std::vector<OmegaKey> rewritten;
};

Profile On(int face, const infoOmega& o)
{
    return {face, o.positionX, o.positionY, o.length, o.horizontal != 0};
}

// Lists the expected omegas in their order on the face. The comparison is with the whole module,
// so an omega that turned up on another face would fail too.
std::vector<Profile> OnFace(int face, const std::vector<infoOmega>& omegas)
{
    std::vector<Profile> profiles;
    for (const infoOmega& o : omegas)
        profiles.push_back(On(face, o));
    return profiles;
}

} // namespace

// --- Neighbours on the face ----------------------------------------------------------------------

TEST_F(OmegaMovesTest, NeighboursOnTheFaceFollowTheMovedOmega)
{
    struct Case
    {
        const char* what;
        std::vector<infoOmega> before;
        // Index of the edited omega in the list before; dX and dY are how far it moves, or with
        // lengthEdit how much longer it gets.
        int moved;
        double dX;
        double dY;
        bool lengthEdit;
        // The edited omega stands here with its old values, as the call leaves it alone.
        std::vector<infoOmega> after;
        std::vector<int> rewritten;
    };
    // In the first case the omega covers 1000 to 1050. The piece ending at 1000 grows to 1100; the
    // one starting at 1050 goes to 1150 and shrinks from 1950 to 1850, so its far end stays at
    // 3000. Without a width, as for a division, the matching start is 1000 itself. In a length
    // edit the omega met at the old end takes the move over and its own neighbours follow, except
    // the edited one: it also ends there, but its row is not reported.
    const Case cases[] = {
        {"a plain vertical omega: the horizontal ending at it stretches, the one starting a profile past it "
         "follows; one starting right at it and another vertical stay",
         {Vertical(1000, 0, 2000), Horizontal(0, 500, 1000), Horizontal(1050, 500, 1950), Horizontal(1000, 800, 500),
          Vertical(2000, 0, 2000)},
         0, 100, 0, false,
         {Vertical(1000, 0, 2000), Horizontal(0, 500, 1100), Horizontal(1150, 500, 1850), Horizontal(1000, 800, 500),
          Vertical(2000, 0, 2000)},
         {1, 2}},
        {"a division-only vertical omega has no width: what starts right at it follows, not what starts 50 past it",
         {DivisionOnly(Vertical(1000, 0, 2000)), Horizontal(1000, 500, 1000), Horizontal(1050, 800, 500),
          Horizontal(0, 300, 1000)},
         0, 100, 0, false,
         {DivisionOnly(Vertical(1000, 0, 2000)), Horizontal(1100, 500, 900), Horizontal(1050, 800, 500),
          Horizontal(0, 300, 1100)},
         {1, 3}},
        {"a horizontal omega moved up: the vertical below stretches, the one above follows",
         {Horizontal(0, 1000, 3000), Vertical(500, 0, 1000), Vertical(500, 1050, 950), Horizontal(0, 1500, 3000)},
         0, 0, 50, false,
         {Horizontal(0, 1000, 3000), Vertical(500, 0, 1050), Vertical(500, 1100, 900), Horizontal(0, 1500, 3000)},
         {1, 2}},
        {"a vertical omega moved only along its length moves no neighbour",
         {Vertical(1000, 0, 2000), Horizontal(0, 500, 1000)},
         0, 0, 100, false,
         {Vertical(1000, 0, 2000), Horizontal(0, 500, 1000)},
         {}},
        {"a longer horizontal omega pushes the vertical at its end, and that one's neighbours follow it",
         {Horizontal(0, 1000, 1000), Vertical(1000, 0, 2000), Horizontal(1050, 1000, 1950), Horizontal(1050, 400, 1950),
          Horizontal(0, 400, 1000), Vertical(500, 0, 1000)},
         0, 100, 0, true,
         {Horizontal(0, 1000, 1000), Vertical(1100, 0, 2000), Horizontal(1150, 1000, 1850), Horizontal(1150, 400, 1850),
          Horizontal(0, 400, 1100), Vertical(500, 0, 1000)},
         {1, 2, 3, 4}},
        {"a longer vertical omega pushes the horizontal at its top",
         {Vertical(1000, 0, 1000), Horizontal(0, 1000, 3000), Vertical(2000, 1050, 950), Vertical(2000, 0, 1000)},
         0, 0, 100, true,
         {Vertical(1000, 0, 1000), Horizontal(0, 1100, 3000), Vertical(2000, 1150, 850), Vertical(2000, 0, 1100)},
         {1, 2, 3}},
        {"a longer horizontal omega with nothing at its end moves nothing",
         {Horizontal(0, 1000, 1000), Vertical(1200, 0, 2000)},
         0, 100, 0, true,
         {Horizontal(0, 1000, 1000), Vertical(1200, 0, 2000)},
         {}},
    };
    for (const Case& c : cases) {
        Fill(Omegas(kFace2), c.before);
        rewritten.clear();
        // The face on show is the one being edited, so every changed neighbour has to be reported.
        Moves(false, kFace2).MoveOmega(c.moved, 0, kFace2, c.dX, c.dY, c.lengthEdit);
        EXPECT_EQ(Profiles(Module()), OnFace(kFace2, c.after)) << c.what;
        std::vector<OmegaKey> expected;
        for (int omega : c.rewritten)
            expected.push_back({0, kFace2, omega});
        EXPECT_EQ(RewrittenSorted(), expected) << c.what << ": each changed row once, the edited one is the editor's";
    }
}

TEST_F(OmegaMovesTest, OnlyTheShownFacesRowsAreRewritten)
{
    Fill(Omegas(kFace2), {Horizontal(0, 1000, 1000), Vertical(1000, 0, 2000), Horizontal(1050, 1000, 1950)});
    WritePicture(kFace2, QStringLiteral("omega-moves-lengthen-before.svg"));
    // Shows face 4 while face 2 is edited: the omega at 1000 still moves to 1100, but no row of
    // the table on show has changed.
    Moves(false, kFace4).MoveOmega(0, 0, kFace2, 100, 0, true);
    // Completes the edit as the caller would, so that the second picture shows the lengthened
    // omega meeting the one it pushed.
    Omegas(kFace2)[0].length += 100;  // the editor's own part
    WritePicture(kFace2, QStringLiteral("omega-moves-lengthen-after.svg"));
    EXPECT_EQ(Omegas(kFace2)[1].positionX, 1100.0);
    EXPECT_TRUE(rewritten.empty());
}

TEST_F(OmegaMovesTest, AnOmegaOutsideTheModelThrows)
{
    Fill(Omegas(kFace2), {Vertical(1000, 0, 2000)});
    // One valid omega in one module, so each call has just one index out of range: the omega, the
    // module, then the face. All of them throw instead of doing nothing.
    OmegaMoves moves = Moves(false, kFace2);
    EXPECT_THROW(moves.MoveOmega(1, 0, kFace2, 100, 0, false), std::out_of_range);
    EXPECT_THROW(moves.MoveOmega(0, 1, kFace2, 100, 0, false), std::out_of_range);
    EXPECT_THROW(moves.AdjustDoorsForOmega(0, 0, 9, 100, 0), std::out_of_range);
}

// --- Doors ---------------------------------------------------------------------------------------

TEST_F(OmegaMovesTest, DoorsBesideAMovedVerticalOmegaFollowIt)
{
    // The four panels cover the choices: a door in each section, a plain panel, and a door place
    // that is empty. Only the first two may change a section's door.
    QList<svilPann>& panels = Module().faces[kFace2].panels;
    panels.resize(4);
    panels[0].bDoor = 1;                   // in the first section
    panels[1].posx = 1050.0;               // in the second
    panels[1].bDoor = 1;
    panels[2].posx = 2050.0;               // a plain panel
    panels[3].posx = 2500.0;               // a door place without its panel
    panels[3].bDoor = 1;
    panels[3].bEmpty = 1;
    infoOmega between = Vertical(1000, 0, 2000);
    // The low panel lies before the omega and the high one after it. The same pair on a horizontal
    // omega must have no effect, because a door's width and start run along x.
    between.lowPanel = 0;
    between.highPanel = 1;
    infoOmega across = Horizontal(0, 1000, 3000);
    across.lowPanel = 0;
    across.highPanel = 1;
    infoOmega past = Vertical(2450, 0, 2000);
    past.lowPanel = 2;
    past.highPanel = 3;
    Fill(Omegas(kFace2), {between, across, past});
    CBaseSect& first = *offer.GetSection(0);
    CBaseSect& second = *offer.GetSection(1);
    for (CBaseSect* section : {&first, &second}) {
        // Both doors start from the same stored values, so the different results come from the
        // side of the omega they lie on.
        section->m_casing.door.widthMm = 900.0;
        section->m_casing.door.startMm = 50;
    }

    // Calls that change nothing come first, so the doors are still untouched when the real move
    // starts.
    OmegaMoves moves = Moves(false, kFace2);
    EXPECT_FALSE(moves.AdjustDoorsForOmega(1, 0, kFace2, 100, 0)) << "a horizontal omega";
    EXPECT_FALSE(moves.AdjustDoorsForOmega(2, 0, kFace2, 100, 0)) << "a plain panel and an empty door";
    EXPECT_FALSE(moves.AdjustDoorsForOmega(0, 0, kFace2, 0, 0)) << "no move";
    // Still false after three calls without effect: only a door that really changes sets it.
    EXPECT_FALSE(moves.DoorChanged());
    EXPECT_EQ(first.m_casing.door.widthMm, 900.0);
    EXPECT_EQ(second.m_casing.door.startMm, 50);
    EXPECT_EQ(first.m_casing.door.flags.laidOut, 1);
    EXPECT_EQ(first.m_casing.door.flags.edited, 0);

    // Moving by 100 makes the left door 900 + 100 = 1000 wide and the right one 900 - 100 = 800.
    // The start is taken from the panel, not from the stored 50: it becomes 0 on the left and 1050
    // + 100 = 1150 on the right.
    EXPECT_TRUE(moves.AdjustDoorsForOmega(0, 0, kFace2, 100, 0));
    EXPECT_TRUE(moves.DoorChanged());
    EXPECT_EQ(first.m_casing.door.widthMm, 1000.0) << "the door on the left grows";
    EXPECT_EQ(first.m_casing.door.startMm, 0) << "and keeps its start";
    EXPECT_EQ(second.m_casing.door.widthMm, 800.0) << "the door on the right shrinks";
    EXPECT_EQ(second.m_casing.door.startMm, 1150) << "and starts later";
    // A changed door is marked as edited and loses its laid-out mark; both marks had the opposite
    // values before the move.
    for (CBaseSect* section : {&first, &second}) {
        EXPECT_EQ(section->m_casing.door.flags.laidOut, 0);
        EXPECT_EQ(section->m_casing.door.flags.edited, 1);
    }
    EXPECT_EQ(Omegas(kFace2)[0].positionX, 1000.0) << "the omega itself is the caller's";
}

// --- The other faces -----------------------------------------------------------------------------

namespace {

// A long side's vertical omega at x 1000 reaching the top; on the top a vertical omega that does
// not start at the side, then the one that does with a horizontal omega starting past it; on the
// other long side a vertical omega reaching the top, with a door of the second section on its
// right.
void FillTopCorner(infoPannelliSezione& module, double sideHeight)
{
    // On the top, y 0 is the edge shared with face 2 and y 1200 the edge shared with face 4. The
    // first omega has the right x but starts at 100, so only the second one, which spans the whole
    // width, links the two sides.
    Fill(module.faces[kFace5].omegas,
         {Vertical(1000, 100, 1100), Vertical(1000, 0, 1200), Horizontal(1050, 600, 1950)});
    infoOmega other = Vertical(1000, 300, sideHeight - 300);
    // Starts at 300 and ends at the side's height, so it reaches the top. Its high panel is the
    // door below at x 1050, in the second section.
    other.highPanel = 0;
    Fill(module.faces[kFace4].omegas, {other});
    module.faces[kFace4].panels.resize(1);
    module.faces[kFace4].panels[0].posx = 1050.0;
    module.faces[kFace4].panels[0].bDoor = 1;
}

} // namespace

TEST_F(OmegaMovesTest, AVerticalOmegaReachingTheTopTakesTheTopsAndTheOtherSidesAlong)
{
    Fill(Omegas(kFace2), {Vertical(1000, 100, 1900)});
    FillTopCorner(Module(), kNetHeight);
    offer.GetSection(1)->m_casing.door.widthMm = 900.0;

    // as the editor moves an omega with the option on: the other faces first, then its own
    OmegaMoves moves = Moves(true, kFace5);
    // Both calls look for what touches the omega at its old x of 1000, so the caller must not move
    // it before them.
    moves.MoveAdjacentOmegas(0, 0, kFace2, 50, 0);
    moves.MoveOmega(0, 0, kFace2, 50, 0, false);
    for (int face : {kFace2, kFace4, kFace5})
        WritePicture(face, QStringLiteral("omega-moves-top-corner-face%1.svg").arg(face + 1));

    // The walk goes from face 2 over the top to face 4, each omega going from 1000 to 1050. On the
    // top the horizontal one follows its neighbour from 1050 to 1100 and loses 50 of its length. A
    // face visited twice would show 1100 instead of 1050.
    EXPECT_EQ(Profiles(Module()),
              (std::vector<Profile>{On(kFace2, Vertical(1000, 100, 1900)), On(kFace4, Vertical(1050, 300, 1700)),
                                    On(kFace5, Vertical(1000, 100, 1100)), On(kFace5, Vertical(1050, 0, 1200)),
                                    On(kFace5, Horizontal(1100, 600, 1900))}))
        << "the top's omega from the side, and the other side's from the top; each face once";
    EXPECT_EQ(RewrittenSorted(), (std::vector<OmegaKey>{{0, kFace5, 1}, {0, kFace5, 2}}));
    EXPECT_TRUE(moves.DoorChanged()) << "the other side's door followed its omega";
    // The door lies after the moved omega, so it narrows from 900 to 850 and starts at 1050 + 50 =
    // 1100.
    EXPECT_EQ(offer.GetSection(1)->m_casing.door.widthMm, 850.0);
    EXPECT_EQ(offer.GetSection(1)->m_casing.door.startMm, 1100);
}

TEST_F(OmegaMovesTest, ALengthEditMovesTheOtherFacesOnlyWithTheOption)
{
    for (const bool option : {true, false}) {
        // The horizontal omega ends at 1000, where the vertical one stands. Lengthening it by 50
        // pushes that one, which reaches the top and so can take the other faces along.
        Fill(Omegas(kFace2), {Horizontal(0, 800, 1000), Vertical(1000, 100, 1900)});
        FillTopCorner(Module(), kNetHeight);
        rewritten.clear();
        Moves(option, kFace2).MoveOmega(0, 0, kFace2, 50, 0, true);
        EXPECT_EQ(Omegas(kFace2)[1].positionX, 1050.0) << option;
        EXPECT_EQ(Omegas(kFace5)[1].positionX, option ? 1050.0 : 1000.0) << option;
        EXPECT_EQ(Omegas(kFace4)[0].positionX, option ? 1050.0 : 1000.0) << option;
        // The same row with and without the option: omegas moved on the other faces are not on
        // show and are not reported.
        EXPECT_EQ(RewrittenSorted(), (std::vector<OmegaKey>{{0, kFace2, 1}})) << option;
    }
}

TEST_F(OmegaMovesTest, TheModulesHeightOrItsPartsNetHeightDecidesWhatReachesTheTop)
{
    // Both heights differ from the 2000 of the faces, so each case can tell which height was used.
    offer.EditUnit().m_dHeight = 1500.0;
    offer.EditUnit().m_dReturnHeight = 1300.0;
    struct Case
    {
        const char* what;
        double moduleHeight;
        bool upperRow;
        bool firstOnTop;
        // Height at which the omega ends. It starts at 100, so its length is this less 100.
        double reach;
        bool moves;
    };
    // A module of just this height has nothing left between its profiles, which makes the rule
    // fall back on the unit's heights.
    const double profiles = 2 * offer.GetProfileSize();
    const Case cases[] = {
        {"the module's height less its profiles", kNetHeight + profiles, false, false, kNetHeight, true},
        {"not the supply part's net height then", kNetHeight + profiles, false, false, 1500, false},
        {"without that height: the supply part's net height", profiles, false, false, 1500, true},
        {"the return part's for a module of the upper row", profiles, true, false, 1300, true},
        {"and when the first section is on top", profiles, false, true, 1300, true},
        {"not the supply part's then", profiles, false, true, 1500, false},
    };
    // Height, row and place are set again for every case, and so are both omegas, since a case
    // that moves would leave the top's at 1050.
    for (const Case& c : cases) {
        Module().height = c.moduleHeight;
        Module().upperRow = c.upperRow;
        offer.GetSection(0)->m_place.onTop = c.firstOnTop;
        Fill(Omegas(kFace2), {Vertical(1000, 100, c.reach - 100)});
        Fill(Omegas(kFace5), {Vertical(1000, 0, 1200)});
        Moves(true, kFace2).MoveAdjacentOmegas(0, 0, kFace2, 50, 0);
        EXPECT_EQ(Omegas(kFace5)[0].positionX, c.moves ? 1050.0 : 1000.0) << c.what;
    }
}

TEST_F(OmegaMovesTest, AHorizontalOmegaGoesRoundTheEndsAndComesBackFromADeadEnd)
{
    // The omega runs the full 3000 mm and so touches both end faces. It stays at 500 in the
    // result, as the caller moves it.
    Fill(Omegas(kFace2), {Horizontal(0, 500, kLength)});
    // the first end face: one omega short of the corner, then one reaching it
    Fill(Omegas(kFace1), {Horizontal(0, 500, 800), Horizontal(0, 500, kNetWidth)});
    // from there the other long side has nothing at that height: back to the first side
    Fill(Omegas(kFace4), {Horizontal(0, 700, kLength)});
    // The second end face is reached from the first side's other end. If the walk gave up at the
    // dead end on face 4, this omega would stay at 500.
    Fill(Omegas(kFace3), {Horizontal(0, 500, kNetWidth)});

    Moves(true, kFace2).MoveAdjacentOmegas(0, 0, kFace2, 0, 50);

    // Only the omegas that reach the corners at the old height move, from 500 to 550: the short
    // one on face 1 and the one at 700 on face 4 keep their places.
    EXPECT_EQ(Profiles(Module()),
              (std::vector<Profile>{On(kFace1, Horizontal(0, 500, 800)), On(kFace1, Horizontal(0, 550, kNetWidth)),
                                    On(kFace2, Horizontal(0, 500, kLength)), On(kFace3, Horizontal(0, 550, kNetWidth)),
                                    On(kFace4, Horizontal(0, 700, kLength))}));
}

TEST_F(OmegaMovesTest, AnEndFacesVerticalOmegaTurnsOverTheTopToTheOtherEnd)
{
    // From the first end face the top's omega lies at W - X and moves the same way; from the
    // second at X. Over the top the walk turns: the other end face's omega at the first one's X
    // (at W - X for the first end face, moving the other way) follows.
    Fill(Omegas(kFace1), {Vertical(300, 100, 1900)});
    // Lies at 1200 - 300 = 900 and runs the whole length of the top, so it leads to the other end
    // face. It ends at 940, which is the 1200 - 260 below.
    Fill(Omegas(kFace5), {Horizontal(0, kNetWidth - 300, kLength)});
    Fill(Omegas(kFace3), {Vertical(300, 0, 2000)});
    Moves(true, kFace1).MoveAdjacentOmegas(0, 0, kFace1, 40, 0);
    EXPECT_EQ(Profiles(Module()),
              (std::vector<Profile>{On(kFace1, Vertical(300, 100, 1900)), On(kFace3, Vertical(340, 0, 2000)),
                                    On(kFace5, Horizontal(0, kNetWidth - 260, kLength))}));

    // All three faces are filled again, because the first walk moved the omegas on the top and on
    // face 3.
    Fill(Omegas(kFace3), {Vertical(300, 100, 1900)});
    Fill(Omegas(kFace5), {Horizontal(0, 300, kLength)});
    // Seen from face 3, the top's omega lies at 300 and goes to 340, while face 1 counts from the
    // opposite edge: its omega at 1200 - 300 = 900 goes back to 860.
    Fill(Omegas(kFace1), {Vertical(kNetWidth - 300, 0, 2000)});
    Moves(true, kFace3).MoveAdjacentOmegas(0, 0, kFace3, 40, 0);
    EXPECT_EQ(Profiles(Module()),
              (std::vector<Profile>{On(kFace1, Vertical(kNetWidth - 340, 0, 2000)), On(kFace3, Vertical(300, 100, 1900)),
                                    On(kFace5, Horizontal(0, 340, kLength))}));
}
