/*
 * Checks how PanelLists divides oversized panels with omegas, gathers panels into the two lists of
 * the unit casing and flags standard sizes. Its results stay in the offer, so a test lays panels
 * on a face, calls a PanelLists made for that one call, and reads faces or lists back from
 * UnitCasing. The subdivision tests need a module in the casing, since it is searched for faces
 * and its section is asked for frame parts. The list tests pass their faces in directly and need
 * no module. Expected sizes are worked by hand in millimetres.
 */
#include "casing/PanelLists.h"

#include "offer/COffer.h"

#include "production/CasingModel.h"
#include "sections/base/CBaseSect.h"
#include "sections/base/SectionTypeCodes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <tuple>

namespace {

// An omega as the subdivision adds it; a face's omegas are compared vertical ones first, by x.
struct Omega
{
    bool horizontal;
    // A horizontal omega starts at the panel's left and its length is a width; a vertical one's
    // length is a height. Dividing a 2000 x 1000 panel at 955 gives x 955, y 0, length 1000.
    double x, y, length;
};

// Compares the doubles exactly, so expected values must be ones the subdivision reaches without
// rounding, such as whole millimetres.
bool operator==(const Omega& a, const Omega& b)
{
    return a.horizontal == b.horizontal && a.x == b.x && a.y == b.y && a.length == b.length;
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Omega; a
// failed comparison then prints readable omegas.
void PrintTo(const Omega& o, std::ostream* os)
{
    *os << (o.horizontal ? "H(" : "V(") << o.x << ", " << o.y << ", " << o.length << ")";
}

QList<Omega> OmegasOf(const infoPareteSezione& face)
{
    QList<Omega> omegas;
    for (const infoOmega& o : face.omegas)
        omegas.append({o.horizontal != 0, o.positionX, o.positionY, o.length});
    // False sorts before true, which puts the vertical omegas first. Sorting frees the tests from
    // the order in which the subdivision adds them.
    std::sort(omegas.begin(), omegas.end(), [](const Omega& a, const Omega& b) {
        return std::tuple(a.horizontal, a.x, a.y) < std::tuple(b.horizontal, b.x, b.y);
    });
    return omegas;
}

svilPann Panel(double clearWidth, double clearHeight, double posx = 0.0)
{
    svilPann panel;
    panel.lucex = clearWidth;
    panel.lucey = clearHeight;
    panel.x = clearWidth - 1.5;
    panel.y = clearHeight - 1.5;
    panel.posx = posx;
    return panel;
}

// Counts how often the casing asks it for its frame parts.
class CountingSection : public CBaseSect
{
public:
    explicit CountingSection(int typeCode) { m_nTypeCode = typeCode; }
    void AddFrameParts(infoPannelliSezione&) override { ++frameCalls; }
    int frameCalls = 0;
};

// An offer whose unit is as wide as a test says.
class WideOffer : public COffer
{
public:
    double GetNetWidth(int) const override { return netWidth; }
    double netWidth = 1000.0;
};

// One module of 2000 x 1000 x 1500 mm with every face taking panels, holding one section.
class PanelSubdivision : public testing::Test
{
protected:
    void SetUp() override
    {
        // The expectations of the subdivision tests are worked from these two limits; changing
        // either means working them out again.
        offer.UnitCasing().m_dMaxPanelLength = 2400.0;
        offer.UnitCasing().m_dMaxPanelWidth = 955.0;
        infoPannelliSezione module;
        module.length = 2000.0;
        module.width = 1000.0;
        module.height = 1500.0;
        module.faceTakesPanels = {1, 1, 1, 1, 1, 1};
        // Positions count from 1, so this is the section at index 0 of the offer, the one
        // PlaceSection replaces.
        module.firstSection = 1;
        module.lastSection = 1;
        offer.UnitCasing().m_arrModulePanels = {module};
        // The tests call SetUp again for each table row, so the offer may already have its
        // section. PlaceSection needs one at index 0 to replace.
        if (offer.GetSectionCount() == 0)
            offer.CreateSection(int(SectionType::Junction), -1);
        section = &PlaceSection(int(SectionType::Fan));
    }

    // The offer owns the placed section. Only SetUp updates the section member, so after a direct
    // call use the returned reference instead.
    CountingSection& PlaceSection(int typeCode)
    {
        auto owned = std::make_unique<CountingSection>(typeCode);
        // Taken before the move below, which leaves owned null.
        CountingSection& section = *owned;
        // the replaced section takes the production model with it; the module is laid out again
        const QList<infoPannelliSezione> modules = offer.UnitCasing().m_arrModulePanels;
        offer.ReplaceSectionAt(0, std::move(owned));
        offer.UnitCasing().m_arrModulePanels = modules;
        return section;
    }

    // Takes face numbers 1 to 6, one more than the index. Fetch the face anew after SetUp, which
    // replaces the module list the reference points into.
    infoPareteSezione& Face(int number) { return offer.UnitCasing().m_arrModulePanels[0].faces[number - 1]; }

    WideOffer offer;
    CountingSection* section = nullptr;
};

} // namespace

TEST_F(PanelSubdivision, OmegasAddedToASinglePanelFace)
{
    // An omega takes 50 mm of the panel. A 1200 mm width is therefore halved at (1200 - 50) / 2 =
    // 575, and with the panel at posx 500 the omega stands at 500 + 575 = 1075, measured along the
    // face. In the last row the lower omegas stand at 955 and 955 + 50 + 955 = 1960, and the upper
    // ones start at 1870 + 50 = 1920, leaving 2401 - 1920 = 481.
    const struct
    {
        int face;
        double width, height, posx;
        QList<Omega> expected;
        const char* what;
    } cases[] = {
        {5, 955, 2400, 0, {}, "as tall and as wide as allowed"},
        {5, 955, 2401, 0, {{true, 0, 955, 955}}, "too tall on the top"},
        {6, 955, 2401, 0, {{true, 0, 955, 955}}, "too tall on the bottom"},
        {2, 955, 2401, 0, {{true, 0, 1870, 955}}, "too tall on a long side"},
        {4, 955, 2401, 0, {{true, 0, 1870, 955}}, "too tall on the other long side"},
        {1, 955, 2401, 0, {}, "an end face takes no horizontal division"},
        {3, 955, 2401, 0, {}, "nor does the other end"},
        {2, 1000, 1871, 0, {{true, 0, 1870, 1000}}, "a long side above 1870 and too wide"},
        {2, 955, 1871, 0, {}, "a long side above 1870 but narrow enough"},
        {5, 2000, 900, 0, {}, "a low panel may be 2400 wide"},
        {5, 2000, 1000, 0, {{false, 955, 0, 1000}}, "a panel above 955 may be 955 wide"},
        {5, 1200, 1000, 0, {{false, 575, 0, 1000}}, "a last piece below 250 shares the width"},
        {5, 1200, 1000, 500, {{false, 1075, 0, 1000}}, "the same panel further along"},
        // h = 40 + 305 * 4 = 1260, above it 2500 - 1260 - 50 = 1190 wider than 955: the upper
        // omega goes on at the lower one's place
        {5, 2000, 2500, 0, {{false, 955, 0, 1260}, {false, 955, 1310, 1190}, {true, 0, 1260, 2000}},
         "a tall and wide top panel"},
        // above 1870 remain 481 mm: the upper omegas every 1870 mm, the second past the panel
        {2, 3000, 2401, 0,
         {{false, 955, 0, 1870}, {false, 1870, 1920, 481}, {false, 1960, 0, 1870}, {true, 0, 1870, 3000}},
         "a long side wider than 2400"},
    };
    for (const auto& c : cases) {
        // Lays out a fresh module; otherwise the omegas of the previous row would still be on its
        // faces.
        SetUp();
        Face(c.face).panels = {Panel(c.width, c.height, c.posx)};
        PanelLists(offer).SubdivideLargePanels();
        EXPECT_EQ(OmegasOf(Face(c.face)), c.expected) << c.what;
    }
}

TEST_F(PanelSubdivision, AChangedFaceIsRegeneratedAndTheSectionsAddTheirFramePartsAgain)
{
    // Only 900 mm high, so it may be up to 2400 mm wide and gets no omega.
    Face(5).panels = {Panel(2000, 900)};
    PanelLists(offer).SubdivideLargePanels();
    EXPECT_EQ(section->frameCalls, 0) << "nothing divided";

    // The same width at 1000 mm high is above 955 and has to be divided. The face is then laid out
    // again from the module's own 2000 x 1000 mm, not from the panel put here.
    Face(5).panels = {Panel(2000, 1000)};
    PanelLists(offer).SubdivideLargePanels();
    EXPECT_EQ(section->frameCalls, 1);
    // the module's top is 2000 x 1000: the omega at 955 leaves 955 and 995 mm, less the clearance
    ASSERT_EQ(Face(5).panels.size(), 2);
    // Checks the sum, 955 + 995 = 1950, so the order of the two panels does not matter.
    EXPECT_DOUBLE_EQ(Face(5).panels[0].lucex + Face(5).panels[1].lucex, 2000.0 - 50.0);
}

TEST_F(PanelSubdivision, TheTopOfAWideSilencerIsLeftWhole)
{
    // The rows share one 2000 x 1000 panel that would normally be divided, so what leaves it whole
    // is the silencer rule: type, net width above 2400, and top or bottom face together.
    const struct { int type; double netWidth; int face; bool divided; const char* what; } cases[] = {
        {int(SectionType::Silencer), 2401, 5, false, "silencer wider than 2400, top"},
        {int(SectionType::Silencer), 2401, 6, false, "silencer wider than 2400, bottom"},
        {int(SectionType::Silencer), 2401, 2, true, "its side is divided"},
        {int(SectionType::Silencer), 2400, 5, true, "a silencer no wider than 2400"},
        {int(SectionType::Fan), 2401, 5, true, "another section"},
    };
    for (const auto& c : cases) {
        SetUp();
        // Has to follow SetUp, which puts a fan in place.
        PlaceSection(c.type);
        // SetUp does not reset the net width, so each row sets its own.
        offer.netWidth = c.netWidth;
        Face(c.face).panels = {Panel(2000, 1000)};
        PanelLists(offer).SubdivideLargePanels();
        EXPECT_EQ(!Face(c.face).omegas.isEmpty(), c.divided) << c.what;
    }
}

// Panels of the same face and their entries in both panel lists.
class PanelListEntries : public testing::Test
{
protected:
    static svilPann Listed(double clearWidth, double clearHeight)
    {
        // The four values differ, so the code "4-3-2-5" also proves the order in which they are
        // joined.
        svilPann panel = Panel(clearWidth, clearHeight);
        panel.matEsterno = 4;
        panel.matInterno = 3;
        panel.spessore = 2;
        panel.Isolamento = 5;
        panel.kind = 1;
        return panel;
    }

    COffer offer;
    infoPareteSezione face{2};
};

TEST_F(PanelListEntries, IdenticalPanelsAreOneEntry)
{
    // An empty panel must add neither to the area nor to the quantity, though it lies between two
    // that match.
    svilPann empty = Listed(300, 300);
    empty.bEmpty = 1;
    face.panels = {Listed(800, 1200), empty, Listed(800, 1200)};
    const double area = PanelLists(offer).RegisterFacePanels(face, 1, 1);
    // The area is in square metres and uses the panel size, not the clear one: 2 x 957002.25 mm² =
    // 1.9140045 m².
    EXPECT_NEAR(area, 2 * 798.5 * 1198.5 / 1e6, 1e-12);
    ASSERT_EQ(offer.UnitCasing().m_arrPanels.size(), 1);
    const PannelliDim& entry = offer.UnitCasing().m_arrPanels[0];
    EXPECT_EQ(entry.quantity, 2);
    EXPECT_EQ(entry.code, "4-3-2-5");
    EXPECT_DOUBLE_EQ(entry.clearWidth, 800.0);
    EXPECT_DOUBLE_EQ(entry.clearHeight, 1200.0);
    EXPECT_DOUBLE_EQ(entry.width, 798.5);
    EXPECT_DOUBLE_EQ(entry.height, 1198.5);
    // This list leaves the cut sizes at 0; the drawing list is the one that fills them.
    EXPECT_DOUBLE_EQ(entry.cutWidth, 0.0);
    ASSERT_EQ(entry.faces.size(), 1);
    // The leading number is the module index plus one, so index 1 gives 2; the letters depend on
    // the face.
    EXPECT_EQ(entry.faces[0].name, "2HS");
    EXPECT_EQ(entry.faces[0].count, 2);

    // The same panel on the top of another module joins the existing entry and only adds a face
    // name, unlike in the drawing list, which keeps top panels apart.
    infoPareteSezione top(5);
    top.panels = {Listed(800, 1200)};
    PanelLists(offer).RegisterFacePanels(top, 0, 4);
    ASSERT_EQ(offer.UnitCasing().m_arrPanels.size(), 1);
    EXPECT_EQ(offer.UnitCasing().m_arrPanels[0].quantity, 3);
    ASSERT_EQ(offer.UnitCasing().m_arrPanels[0].faces.size(), 2);
    EXPECT_EQ(offer.UnitCasing().m_arrPanels[0].faces[1].name, "1YP");
    EXPECT_EQ(offer.UnitCasing().m_arrPanels[0].faces[1].count, 1);

    // The face index runs from 0 to 5, so 6 is refused rather than given a name.
    EXPECT_THROW(PanelLists(offer).RegisterFacePanels(face, 0, 6), std::out_of_range);
}

TEST_F(PanelListEntries, PanelsThatDifferAreEntriesOfTheirOwn)
{
    svilPann door = Listed(800, 1200);
    door.bDoor = 1;
    svilPann drilled = Listed(800, 1200);
    drilled.machining = {lavPann{1, 2, 100.0, 200.0, 10, 10}};
    svilPann drilledElsewhere = drilled;
    drilledElsewhere.machining[0].y = 250.0;
    svilPann thinner = Listed(800, 1200);
    thinner.spessoreLamEsterno = 0.8;
    // Six panels make five entries in order of first appearance. The second drilled panel joins
    // index 2 although another entry was added in between; the one drilled at y 250 instead of 200
    // stays apart.
    face.panels = {Listed(800, 1200), door, drilled, drilledElsewhere, drilled, thinner};
    PanelLists(offer).RegisterFacePanels(face, 0, 1);
    ASSERT_EQ(offer.UnitCasing().m_arrPanels.size(), 5);
    // The clear size is the same as the plain panel's, but the entry is 800 - 1.5 - 2 = 796.5 wide
    // and 1200 - 1.5 - 3 = 1195.5 high.
    EXPECT_DOUBLE_EQ(offer.UnitCasing().m_arrPanels[1].width, 798.5 - 2.0) << "a door less the door clearances";
    EXPECT_DOUBLE_EQ(offer.UnitCasing().m_arrPanels[1].height, 1198.5 - 3.0);
    EXPECT_EQ(offer.UnitCasing().m_arrPanels[2].quantity, 2) << "the same machining";
    EXPECT_EQ(offer.UnitCasing().m_arrPanels[2].machining.size(), 1);
    EXPECT_EQ(offer.UnitCasing().m_arrPanels[3].quantity, 1);
}

TEST_F(PanelListEntries, TheDrawingListMatchesThicknessSizeDoorAndTopOrBottom)
{
    svilPann door = Listed(600, 1800);
    door.bDoor = 1;
    svilPann close = Listed(800.05, 1200);
    close.spessore = 2.4;  // the same whole thickness
    // A width 0.05 mm off still matches the first entry, one 0.2 mm off does not. The entries are
    // thus 800, 800.2 and the door, and the first keeps its own thickness of 2.0.
    face.panels = {Listed(800, 1200), close, Listed(800.2, 1200), door};
    PanelLists(offer).AppendFacePanelsToDrawingList(face, 1, 1);
    ASSERT_EQ(offer.UnitCasing().m_arrDrawingPanels.size(), 3);
    const PannelliDim& entry = offer.UnitCasing().m_arrDrawingPanels[0];
    EXPECT_EQ(entry.quantity, 2);
    ASSERT_EQ(entry.faces.size(), 1);
    // Here the face index becomes a letter counted from A: 1 is B, 4 is E and 5 is F.
    EXPECT_EQ(entry.faces[0].name, "2B");
    EXPECT_EQ(entry.faces[0].count, 2);
    EXPECT_DOUBLE_EQ(entry.cutWidth, 798.5);
    EXPECT_DOUBLE_EQ(entry.cutHeight, 1198.5);
    EXPECT_DOUBLE_EQ(entry.thickness, 2.0);
    EXPECT_DOUBLE_EQ(offer.UnitCasing().m_arrDrawingPanels[2].cutWidth, 600 - 1.5 - 2.0) << "a door";
    EXPECT_DOUBLE_EQ(offer.UnitCasing().m_arrDrawingPanels[2].cutHeight, 1800 - 1.5 - 3.0);

    infoPareteSezione top(5);
    top.panels = {Listed(800, 1200)};
    infoPareteSezione bottom(6);
    bottom.panels = {Listed(800, 1200)};
    PanelLists(offer).AppendFacePanelsToDrawingList(top, 0, 4);
    PanelLists(offer).AppendFacePanelsToDrawingList(bottom, 0, 5);
    // The top of a third module matches the first top panel, so it raises that entry to 2 and the
    // list stays at 3 + 2 = 5.
    PanelLists(offer).AppendFacePanelsToDrawingList(top, 2, 4);
    ASSERT_EQ(offer.UnitCasing().m_arrDrawingPanels.size(), 5) << "top and bottom panels stay apart from the sides";
    EXPECT_EQ(offer.UnitCasing().m_arrDrawingPanels[3].faces[0].name, "1E");
    EXPECT_EQ(offer.UnitCasing().m_arrDrawingPanels[3].quantity, 2);
    EXPECT_EQ(offer.UnitCasing().m_arrDrawingPanels[3].faces[1].name, "3E");
    EXPECT_EQ(offer.UnitCasing().m_arrDrawingPanels[4].faces[0].name, "1F");
}

TEST(StandardPanels, BothClearSizesInStepsOf305From40OrOfTheirOwn)
{
    // On the steps lie 345 = 40 + 305, 650 = 40 + 2 x 305 and 955 = 40 + 3 x 305; 255, 740 and
    // 1045 lie on none and count as sizes of their own. The fraction is dropped, so 955.9 passes
    // as 955, while 256 is a whole millimetre off 255 and fails.
    const struct { double width, height; int standard; const char* what; } cases[] = {
        {40, 345, 1, "40 and 345"},
        {650, 955, 1, "650 and 955"},
        {255, 740, 1, "255 and 740"},
        {1045, 1260, 1, "1045 and 40 + 4 x 305"},
        {955.9, 345, 1, "a fraction of a millimetre over a step"},
        {300, 345, 0, "300 is not"},
        {345, 300, 0, "nor in height"},
        {256, 345, 0, "next to 255"},
    };
    COffer offer;
    for (const auto& c : cases) {
        PannelliDim entry;
        entry.clearWidth = c.width;
        entry.clearHeight = c.height;
        // Starts at the opposite of the expected flag, so the call must write both 1 and 0 and a
        // value left untouched fails the row.
        entry.standardSize = 1 - c.standard;
        offer.UnitCasing().m_arrPanels = {entry};
        PanelLists(offer).FlagStandardPanels();
        EXPECT_EQ(offer.UnitCasing().m_arrPanels[0].standardSize, c.standard) << c.what;
    }
}
