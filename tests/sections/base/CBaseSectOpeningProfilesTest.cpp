#include "production/infoPannelliSezione.h"
#include "support/CadSvgPicture.h"
#include "support/FakeUnit.h"
#include "support/TestArtefacts.h"

#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <utility>
#include <vector>

namespace {

// A unit whose sizes the test sets, keeping the net sizes at the section apart from the unit's
// net sizes from the split on (position 99).
class OpeningUnit : public FakeUnit
{
public:
    double GetWidth(int) const override { return width; }
    double GetHeight(int) const override { return height; }
    double GetNetWidth(int position) const override { return position == 99 ? unitNetWidth : netWidth; }
    double GetNetHeight(int position) const override { return position == 99 ? unitNetHeight : netHeight; }

    double width = 1700.0;
    double height = 2000.0;
    double netWidth = 1800.0;       // W
    double netHeight = 1900.0;      // H
    double unitNetWidth = 2000.0;   // W99
    double unitNetHeight = 2100.0;  // H99
};

struct Profile
{
    int face;
    double x;
    double y;
    double length;
    bool horizontal;
    bool division;
    bool operator==(const Profile&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Profile& p)
{
    return out << "{face " << p.face << ", x " << p.x << ", y " << p.y << ", length " << p.length
               << (p.horizontal ? ", H" : ", V") << (p.division ? ", division}" : "}");
}

std::vector<Profile> Profiles(const infoPannelliSezione& module)
{
    std::vector<Profile> profiles;
    for (int face = 0; face < module.faces.size(); ++face) {
        for (const infoOmega& omega : module.faces[face].omegas)
            profiles.push_back({face, omega.positionX, omega.positionY, omega.length,
                                omega.horizontal != 0, omega.divisionOnly != 0});
    }
    return profiles;
}

// The profiles of the parts one after the other.
std::vector<Profile> Joined(std::initializer_list<std::vector<Profile>> parts)
{
    std::vector<Profile> all;
    for (const std::vector<Profile>& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

constexpr bool H = true;
constexpr bool V = false;
constexpr bool D = true;   // division only
constexpr bool N = false;  // a full profile

// One call on the section at `position` (1200 mm long, its module starting at 1000 mm) of a row
// of 500-mm sections, with a damper of the given sizes. The unit: 1700 mm wide, 2000 mm high;
// W 1800, H 1900 at the section; W99 2000, H99 2100.
struct OpeningCase
{
    const char* what;
    std::vector<int> row = {10, 6, 11};
    int position = 2;
    double moduleStart = 1000.0;
    double width = 1700.0;
    double netWidth = 1800.0;
    double netHeight = 1900.0;
    double unitNetWidth = 2000.0;
    double unitNetHeight = 2100.0;
    int inspectionSide = 1;
    double sizeA = 1000.0;
    double sizeB = 400.0;
    int count = 1;
    bool standard = false;
    double adjust = 0.0;         // what AdjustDimension adds
    double extraLength = 0.0;
    bool partitioned = false;    // NeedsPartition(true)
    int kindBeforeHolder = 0;    // GetNeighbourKind(1) of the section before the holder
    double xOffset = 0.0;
    double yOffset = 0.0;
    int faceCode = 0;            // B
    int side = 0;                // C and D
    std::vector<Profile> expected;
};

enum class Opening { A, B, C, D };

std::vector<Profile> AddOpening(Opening opening, const OpeningCase& c, bool& result)
{
    OpeningUnit unit;
    unit.width = c.width;
    unit.netWidth = c.netWidth;
    unit.netHeight = c.netHeight;
    unit.unitNetWidth = c.unitNetWidth;
    unit.unitNetHeight = c.unitNetHeight;
    unit.EditUnit().m_nInspectionSide = c.inspectionSide;
    for (int type : c.row)
        unit.Add(type, type == 25 ? 100.0 : 500.0);
    FakeSection& section = unit.At(c.position);
    section.m_dLength = 1200.0;
    section.m_casing.moduleStartXMm = c.moduleStart;
    section.m_dExtraLength = c.extraLength;
    section.dimensionAdjustment = c.adjust;
    section.partitionedAtEnd = c.partitioned;
    if (c.position > 1)
        unit.At(c.position - 1).neighbourKinds[1] = c.kindBeforeHolder;

    infoSerranda damper;
    damper.sizeA = c.sizeA;
    damper.sizeB = c.sizeB;
    damper.count = c.count;
    damper.standardFlag = c.standard ? 1 : 0;
    infoPannelliSezione module;
    switch (opening) {
    case Opening::A:
        result = section.AddOpeningProfilesA(module, section, damper, c.xOffset);
        break;
    case Opening::B:
        result = section.AddOpeningProfilesB(module, section, damper, c.faceCode);
        break;
    case Opening::C:
        result = section.AddOpeningProfilesC(module, section, damper, c.xOffset, c.side);
        break;
    case Opening::D:
        result = section.AddOpeningProfilesD(module, section, damper, c.xOffset, c.yOffset, c.side);
        break;
    }
    return Profiles(module);
}

void ExpectOpenings(Opening opening, std::initializer_list<OpeningCase> cases)
{
    for (const OpeningCase& c : cases) {
        bool result = false;
        EXPECT_EQ(AddOpening(opening, c, result), c.expected) << c.what;
        EXPECT_TRUE(result) << c.what;
    }
}

} // namespace

// --- Records without an opening ------------------------------------------------------------------

TEST(CBaseSectOpeningProfiles, ARecordWithoutSizesAddsNothing)
{
    for (const Opening opening : {Opening::A, Opening::C, Opening::D}) {
        for (const auto& [sizeA, sizeB] : {std::pair{0.0, 400.0}, std::pair{1000.0, 0.0}}) {
            bool result = true;
            const OpeningCase c{.what = "", .sizeA = sizeA, .sizeB = sizeB, .expected = {}};
            EXPECT_TRUE(AddOpening(opening, c, result).empty());
            EXPECT_FALSE(result) << "sizes " << sizeA << " x " << sizeB;
        }
    }
    // an end-wall opening asks for spans only
    OpeningUnit unit;
    FakeSection& section = unit.Add(6);
    infoSerranda damper;
    damper.spansB.clear();
    damper.sizeA = 1000.0;
    damper.sizeB = 400.0;
    damper.count = 1;
    infoPannelliSezione module;
    EXPECT_FALSE(section.AddOpeningProfilesB(module, section, damper, 0));
    EXPECT_TRUE(Profiles(module).empty());
}

TEST(CBaseSectOpeningProfiles, AFaceTheModuleDoesNotHaveThrows)
{
    OpeningUnit unit;
    FakeSection& section = unit.Add(6);
    infoSerranda damper;
    damper.sizeA = 1000.0;
    damper.sizeB = 400.0;
    damper.count = 1;
    infoPannelliSezione module;
    module.faces.resize(3);
    EXPECT_THROW(section.AddOpeningProfilesA(module, section, damper, 0.0), std::out_of_range);
    EXPECT_THROW(section.AddOpeningProfilesC(module, section, damper, 100.0, 1), std::out_of_range);
    EXPECT_THROW(section.AddOpeningProfilesD(module, section, damper, 0.0, 0.0, 1), std::out_of_range);
    damper.count = 2;
    EXPECT_THROW(section.AddOpeningProfilesB(module, section, damper, 4), std::out_of_range);
}

// --- Top opening ---------------------------------------------------------------------------------

// The start profile across the unit (W99), the end profile across the section (W) at the module
// start + sizeB, and the two side profiles sizeA apart, centred in W99.
TEST(CBaseSectOpeningProfiles, TopOpeningStartEndAndSides)
{
    ExpectOpenings(Opening::A, {
        {.what = "after a section without start profile, in a narrow unit",
         .expected = {{4, 1000, 0, 2000, V, D}, {4, 1400, 0, 1800, V, D},
                      {4, 1000, 500, 400, H, D}, {4, 1000, 1500, 400, H, D}}},
        {.what = "a unit 1800 mm wide", .width = 1800,
         .expected = {{4, 1400, 0, 1800, V, D}, {4, 1000, 500, 400, H, D}, {4, 1000, 1500, 400, H, D}}},
        {.what = "the section before has a start profile", .kindBeforeHolder = 1,
         .expected = {{4, 1400, 0, 1800, V, D}, {4, 1000, 500, 400, H, D}, {4, 1000, 1500, 400, H, D}}},
        {.what = "first in its module", .row = {6, 11}, .position = 1,
         .expected = {{4, 1400, 0, 1800, V, D}, {4, 1000, 500, 400, H, D}, {4, 1000, 1500, 400, H, D}}},
        {.what = "closes its module", .row = {10, 6},
         .expected = {{4, 1000, 0, 2000, V, D}, {4, 1000, 500, 400, H, D}, {4, 1000, 1500, 400, H, D}}},
        {.what = "a type-8 chamber alone: its end profile, sides as long as its extra length + sizeB",
         .row = {8}, .position = 1, .extraLength = 150,
         .expected = {{4, 1400, 0, 1800, V, D}, {4, 1000, 500, 550, H, D}, {4, 1000, 1500, 550, H, D}}},
        {.what = "AdjustDimension sets the end and the side length", .adjust = 30,
         .expected = {{4, 1000, 0, 2000, V, D}, {4, 1430, 0, 1800, V, D},
                      {4, 1000, 500, 430, H, D}, {4, 1000, 1500, 430, H, D}}},
        {.what = "side length at most the section length", .sizeB = 1300,
         .expected = {{4, 1000, 0, 2000, V, D}, {4, 2300, 0, 1800, V, D},
                      {4, 1000, 500, 1200, H, D}, {4, 1000, 1500, 1200, H, D}}},
        {.what = "negative offset: no start profile, sides from the offset", .xOffset = -100,
         .expected = {{4, 1400, 0, 1800, V, D}, {4, 900, 500, 400, H, D}, {4, 900, 1500, 400, H, D}}},
        {.what = "W99 - sizeA = 99: no side profiles", .sizeA = 1901,
         .expected = {{4, 1000, 0, 2000, V, D}, {4, 1400, 0, 1800, V, D}}},
        {.what = "W99 - sizeA = 100: both", .sizeA = 1900,
         .expected = {{4, 1000, 0, 2000, V, D}, {4, 1400, 0, 1800, V, D},
                      {4, 1000, 50, 400, H, D}, {4, 1000, 1950, 400, H, D}}},
    });
}

// With an offset the opening ends at offset + sizeB across the whole unit, unless a long opening
// reaches a junction, or the end would fall beyond a section alone in its module.
TEST(CBaseSectOpeningProfiles, TopOpeningAtAnOffset)
{
    ExpectOpenings(Opening::A, {
        {.what = "short opening", .xOffset = 100,
         .expected = {{4, 1100, 0, 2000, V, D}, {4, 1500, 0, 2000, V, D},
                      {4, 1100, 500, 400, H, D}, {4, 1100, 1500, 400, H, D}}},
        {.what = "half the section long, before a junction", .row = {10, 6, 25}, .sizeB = 600,
         .xOffset = 100,
         .expected = {{4, 1100, 0, 2000, V, D}, {4, 1100, 500, 600, H, D}, {4, 1100, 1500, 600, H, D}}},
        {.what = "half the section long, before a filter", .sizeB = 600, .xOffset = 100,
         .expected = {{4, 1100, 0, 2000, V, D}, {4, 1700, 0, 2000, V, D},
                      {4, 1100, 500, 600, H, D}, {4, 1100, 1500, 600, H, D}}},
        {.what = "short opening before a junction", .row = {10, 6, 25}, .xOffset = 100,
         .expected = {{4, 1100, 0, 2000, V, D}, {4, 1500, 0, 2000, V, D},
                      {4, 1100, 500, 400, H, D}, {4, 1100, 1500, 400, H, D}}},
        {.what = "alone, ending inside the section", .row = {6}, .position = 1, .moduleStart = 0,
         .sizeB = 1099, .xOffset = 100,
         .expected = {{4, 100, 0, 2000, V, D}, {4, 1199, 0, 2000, V, D},
                      {4, 100, 500, 1099, H, D}, {4, 100, 1500, 1099, H, D}}},
        {.what = "alone, ending at the section's end", .row = {6}, .position = 1, .moduleStart = 0,
         .sizeB = 1100, .xOffset = 100,
         .expected = {{4, 100, 0, 2000, V, D}, {4, 100, 500, 1100, H, D}, {4, 100, 1500, 1100, H, D}}},
    });
}

// A wide opening with one damper is split by a frame at 1565 or 1870 mm and a longitudinal
// profile at that y, as long as the module start + the sections up to the next junction
// (1000 + 1200 + 500 here); alone in its module it takes the plain end profile.
TEST(CBaseSectOpeningProfiles, TopOpeningWideRules)
{
    const std::vector<Profile> sides = {{4, 1000, 500, 400, H, D}, {4, 1000, 1500, 400, H, D}};
    const std::vector<Profile> start = {{4, 1000, 0, 2000, V, D}};
    ExpectOpenings(Opening::A, {
        {.what = "W 2480", .netWidth = 2480, .expected = Joined({start, {{4, 1400, 0, 2480, V, D}}, sides})},
        {.what = "W 2481, W - 1565 = 916", .netWidth = 2481,
         .expected = Joined({start,
                             {{4, 1400, 0, 1565, V, D}, {4, 1400, 1615, 866, V, D}, {4, 1000, 1565, 2700, H, N}},
                             sides})},
        {.what = "W - 1565 = 1260", .netWidth = 2825,
         .expected = Joined({start,
                             {{4, 1400, 0, 1565, V, D}, {4, 1400, 1615, 1210, V, D}, {4, 1000, 1565, 2700, H, N}},
                             sides})},
        {.what = "W - 1565 = 1261", .netWidth = 2826,
         .expected = Joined({start,
                             {{4, 1400, 0, 1870, V, D}, {4, 1400, 1920, 906, V, D}, {4, 1000, 1870, 2700, H, N}},
                             sides})},
        {.what = "the frame runs to the junction", .row = {10, 6, 11, 13, 25, 14}, .netWidth = 2826,
         .expected = Joined({start,
                             {{4, 1400, 0, 1870, V, D}, {4, 1400, 1920, 906, V, D}, {4, 1000, 1870, 3200, H, N}},
                             sides})},
        {.what = "W 2481, alone in its module", .row = {8}, .position = 1, .netWidth = 2481,
         .expected = {{4, 1400, 0, 2481, V, D}, {4, 1000, 500, 400, H, D}, {4, 1000, 1500, 400, H, D}}},
        {.what = "W 2481, two dampers", .netWidth = 2481, .count = 2,
         .expected = {{4, 1000, 0, 2000, V, D}, {4, 400, 0, 2481, V, N},
                      {4, 1000, 827.5, 400, H, D}, {4, 1000, 1172.5, 400, H, D}}},
        {.what = "standard sizeA 2350", .netWidth = 2400, .unitNetWidth = 2400, .sizeA = 2350,
         .standard = true,
         .expected = {{4, 1000, 0, 2400, V, D}, {4, 1400, 0, 2400, V, D}, {4, 10, 1500, 400, V, D}}},
        {.what = "standard sizeA 2351", .netWidth = 2400, .unitNetWidth = 2400, .sizeA = 2351,
         .standard = true,
         .expected = {{4, 1000, 0, 2400, V, D}, {4, 1400, 0, 1565, V, D}, {4, 1400, 1615, 785, V, D},
                      {4, 1000, 1565, 2700, H, N}, {4, 9, 1500, 400, V, D}}},
        {.what = "sizeA 2351, not standard", .netWidth = 2400, .unitNetWidth = 2400, .sizeA = 2351,
         .expected = {{4, 1000, 0, 2400, V, D}, {4, 1400, 0, 2400, V, D}}},
    });
}

// Two dampers: the end profile divides nothing and stands at AdjustDimension(sizeB) itself; the
// side profiles stand 345 mm apart, centred in W99.
TEST(CBaseSectOpeningProfiles, TopOpeningTwoDampers)
{
    ExpectOpenings(Opening::A, {
        {.what = "two dampers", .count = 2,
         .expected = {{4, 1000, 0, 2000, V, D}, {4, 400, 0, 1800, V, N},
                      {4, 1000, 827.5, 400, H, D}, {4, 1000, 1172.5, 400, H, D}}},
        {.what = "adjusted", .count = 2, .adjust = 30,
         .expected = {{4, 1000, 0, 2000, V, D}, {4, 430, 0, 1800, V, N},
                      {4, 1000, 827.5, 430, H, D}, {4, 1000, 1172.5, 430, H, D}}},
        // 50 mm shorter, the standard rule gives the profile back: 400 + 40 - 350 >= 50
        {.what = "standard", .count = 2, .standard = true,
         .expected = {{4, 1000, 0, 2000, V, D}, {4, 400, 0, 1800, V, N}, {4, 760, 1500, 400, V, D},
                      {4, 1000, 827.5, 400, H, D}, {4, 1000, 1172.5, 400, H, D}}},
        {.what = "W99 - sizeA = 99", .sizeA = 1901, .count = 2,
         .expected = {{4, 1000, 0, 2000, V, D}, {4, 400, 0, 1800, V, N}}},
    });
}

// A standard damper's opening L: H - 275 in a unit below 610 mm, else 50 mm more when
// sizeB + 40 - L is at least 50. The end profile keeps the opening's own x; the standard
// profile stands at W - sizeA - 40, from H - L, L long.
TEST(CBaseSectOpeningProfiles, TopOpeningStandardDamper)
{
    ExpectOpenings(Opening::A, {
        {.what = "H 609", .netHeight = 609, .standard = true,
         .expected = {{4, 1000, 0, 2000, V, D}, {4, 1400, 0, 1800, V, D}, {4, 760, 275, 334, V, D},
                      {4, 1000, 500, 334, H, D}, {4, 1000, 1500, 334, H, D}}},
        {.what = "H 610", .netHeight = 610, .standard = true,
         .expected = {{4, 1000, 0, 2000, V, D}, {4, 1400, 0, 1800, V, D}, {4, 760, 210, 400, V, D},
                      {4, 1000, 500, 400, H, D}, {4, 1000, 1500, 400, H, D}}},
        {.what = "room of 50 mm", .standard = true, .adjust = -10,
         .expected = {{4, 1000, 0, 2000, V, D}, {4, 1390, 0, 1800, V, D}, {4, 760, 1460, 440, V, D},
                      {4, 1000, 500, 440, H, D}, {4, 1000, 1500, 440, H, D}}},
        {.what = "room of 49 mm", .standard = true, .adjust = -9,
         .expected = {{4, 1000, 0, 2000, V, D}, {4, 1391, 0, 1800, V, D}, {4, 760, 1509, 391, V, D},
                      {4, 1000, 500, 391, H, D}, {4, 1000, 1500, 391, H, D}}},
    });
}

// A plate recuperator whose opening is shorter than half the section gets a copy of the last
// profile at module start + sizeB - 50, 50 mm further when the start profile stands.
TEST(CBaseSectOpeningProfiles, TopOpeningPlateRecuperator)
{
    const std::vector<Profile> sides = {{4, 1000, 500, 400, H, D}, {4, 1000, 1500, 400, H, D}};
    ExpectOpenings(Opening::A, {
        {.what = "with the start profile", .row = {10, 22, 11},
         .expected = Joined({{{4, 1000, 0, 2000, V, D}, {4, 1400, 0, 1800, V, D}, {4, 1400, 0, 1800, V, D}},
                             sides})},
        {.what = "without the start profile", .row = {10, 22, 11}, .width = 1800,
         .expected = Joined({{{4, 1400, 0, 1800, V, D}, {4, 1350, 0, 1800, V, D}}, sides})},
        {.what = "a copy of the standard profile", .row = {10, 22, 11}, .width = 1800, .standard = true,
         .expected = Joined({{{4, 1400, 0, 1800, V, D}, {4, 760, 1500, 400, V, D}, {4, 1350, 1500, 400, V, D}},
                             sides})},
        {.what = "closing its module: a copy of the start profile", .row = {10, 22},
         .expected = Joined({{{4, 1000, 0, 2000, V, D}, {4, 1400, 0, 2000, V, D}}, sides})},
        {.what = "closing its module without a start profile", .row = {10, 22}, .width = 1800,
         .expected = sides},
        {.what = "half the section long", .row = {10, 22, 11}, .width = 1800, .sizeB = 600,
         .expected = {{4, 1600, 0, 1800, V, D}, {4, 1000, 500, 600, H, D}, {4, 1000, 1500, 600, H, D}}},
        {.what = "a mixing chamber gets no copy", .width = 1800,
         .expected = Joined({{{4, 1400, 0, 1800, V, D}}, sides})},
    });
}

// --- End-wall opening -----------------------------------------------------------------------------

// One damper: a horizontal profile across W at H - L on the inlet wall (the outlet wall of the
// unit's last section), split by a frame when the damper is wide; a standard damper adds its
// vertical profile.
TEST(CBaseSectOpeningProfiles, EndWallOpeningOneDamper)
{
    ExpectOpenings(Opening::B, {
        {.what = "inlet wall", .expected = {{0, 0, 1500, 1800, H, D}}},
        {.what = "outlet wall of the last section", .row = {10, 6}, .expected = {{2, 0, 1500, 1800, H, D}}},
        {.what = "a unit of one section", .row = {6}, .position = 1, .expected = {{0, 0, 1500, 1800, H, D}}},
        {.what = "adjusted", .adjust = 30, .expected = {{0, 0, 1470, 1800, H, D}}},
        {.what = "a top opening with one damper lies on the wall", .faceCode = 4,
         .expected = {{0, 0, 1500, 1800, H, D}}},
        {.what = "the unit not higher than sizeB", .sizeB = 2000, .expected = {}},
        {.what = "sizeA 2480", .netWidth = 2826, .sizeA = 2480, .expected = {{0, 0, 1500, 2826, H, D}}},
        {.what = "sizeA 2481", .netWidth = 2826, .sizeA = 2481,
         .expected = {{0, 0, 1500, 1870, H, D}, {0, 1920, 1500, 906, H, D}, {0, 1565, 0, 1900, V, N}}},
        {.what = "sizeA 2481, W - 1565 = 1260", .netWidth = 2825, .sizeA = 2481,
         .expected = {{0, 0, 1500, 1565, H, D}, {0, 1615, 1500, 1210, H, D}, {0, 1565, 0, 1900, V, N}}},
        {.what = "standard sizeA 2350", .netWidth = 2826, .sizeA = 2350, .standard = true,
         .expected = {{0, 0, 1500, 2826, H, D}, {0, 436, 1500, 400, V, D}}},
        {.what = "standard sizeA 2351", .netWidth = 2826, .sizeA = 2351, .standard = true,
         .expected = {{0, 0, 1500, 1870, H, D}, {0, 1920, 1500, 906, H, D}, {0, 1565, 0, 1900, V, N},
                      {0, 435, 1500, 400, V, D}}},
        {.what = "standard in a low unit", .netHeight = 600, .standard = true,
         .expected = {{0, 0, 275, 1800, H, D}, {0, 760, 275, 325, V, D}}},
    });
}

// Two dampers on the wall stand 345 mm apart about the middle, under a profile across the wall;
// a wall narrower than 4005 mm holds them with a vertical profile at 2175 mm. In the top they
// get one profile at y = sizeA, sizeB long (+ the extra length of a module's first section).
TEST(CBaseSectOpeningProfiles, EndWallOpeningTwoDampers)
{
    ExpectOpenings(Opening::B, {
        {.what = "wall 4004 mm", .netWidth = 4004, .count = 2,
         .expected = {{0, 0, 1450, 4004, H, N}, {0, 1829.5, 1500, 400, V, D}, {0, 2174.5, 1500, 400, V, D},
                      {0, 2175, 0, 1450, V, N}}},
        {.what = "wall 4005 mm", .netWidth = 4005, .count = 2,
         .expected = {{0, 0, 1450, 4005, H, N}, {0, 1830, 1500, 400, V, D}, {0, 2175, 1500, 400, V, D}}},
        {.what = "adjusted", .netWidth = 4005, .count = 2, .adjust = 30,
         .expected = {{0, 0, 1420, 4005, H, N}, {0, 1830, 1470, 430, V, D}, {0, 2175, 1470, 430, V, D}}},
        {.what = "another wall code: the profile across only", .count = 2, .faceCode = 2,
         .expected = {{0, 0, 1450, 1800, H, N}}},
        {.what = "top", .count = 2, .extraLength = 150, .faceCode = 4,
         .expected = {{4, 0, 1000, 400, H, N}}},
        {.what = "top, first in its module", .row = {6, 11}, .position = 1, .count = 2,
         .extraLength = 150, .faceCode = 4, .expected = {{4, 0, 1000, 550, H, N}}},
    });
}

// --- Side openings --------------------------------------------------------------------------------

// The opening's start and end across the wall (H99) and its sides sizeA apart, centred in H99.
TEST(CBaseSectOpeningProfiles, SideOpeningAtAnOffset)
{
    const std::vector<Profile> sides = {{1, 1000, 750, 800, H, D}, {1, 1000, 1350, 800, H, D}};
    ExpectOpenings(Opening::C, {
        {.what = "offset 0 after a section without start profile", .sizeA = 600, .sizeB = 800,
         .expected = Joined({{{1, 1000, 0, 2100, V, N}, {1, 1750, 0, 2100, V, N}}, sides})},
        {.what = "offset 0 after a section with its start profile", .sizeA = 600, .sizeB = 800,
         .kindBeforeHolder = 1, .expected = Joined({{{1, 1750, 0, 2100, V, N}}, sides})},
        {.what = "offset 0 after a junction", .row = {25, 6, 11}, .sizeA = 600, .sizeB = 800,
         .expected = Joined({{{1, 1750, 0, 2100, V, N}}, sides})},
        {.what = "offset 0, closing its module", .row = {10, 6}, .sizeA = 600, .sizeB = 800,
         .expected = Joined({{{1, 1000, 0, 2100, V, N}}, sides})},
        {.what = "offset 0 in a partitioned section", .sizeA = 600, .sizeB = 800, .partitioned = true,
         .expected = {}},
        {.what = "offset 200, partitioned", .sizeA = 600, .sizeB = 800, .partitioned = true,
         .xOffset = 200,
         .expected = {{1, 1200, 0, 2100, V, N}, {1, 1800, 0, 2100, V, N},
                      {1, 1200, 750, 800, H, D}, {1, 1200, 1350, 800, H, D}}},
        {.what = "offset 200 before a junction", .row = {10, 6, 25}, .sizeA = 600, .sizeB = 800,
         .xOffset = 200,
         .expected = {{1, 1200, 0, 2100, V, N}, {1, 1200, 750, 800, H, D}, {1, 1200, 1350, 800, H, D}}},
        {.what = "H99 - sizeA = 99", .sizeA = 2001, .sizeB = 800,
         .expected = {{1, 1000, 0, 2100, V, N}, {1, 1750, 0, 2100, V, N}}},
        {.what = "H99 - sizeA = 100", .sizeA = 2000, .sizeB = 800,
         .expected = {{1, 1000, 0, 2100, V, N}, {1, 1750, 0, 2100, V, N},
                      {1, 1000, 50, 800, H, D}, {1, 1000, 2050, 800, H, D}}},
        {.what = "the opposite wall", .sizeA = 2000, .sizeB = 800, .side = 1,
         .expected = {{3, 1000, 0, 2100, V, N}, {3, 1750, 0, 2100, V, N},
                      {3, 1000, 50, 800, H, D}, {3, 1000, 2050, 800, H, D}}},
        {.what = "inspection side 2", .inspectionSide = 2, .sizeA = 2000, .sizeB = 800,
         .expected = {{3, 1000, 0, 2100, V, N}, {3, 1750, 0, 2100, V, N},
                      {3, 1000, 50, 800, H, D}, {3, 1000, 2050, 800, H, D}}},
    });
}

// Jambs at x = (length - sizeA) / 2 + module start - p + offset and one profile and sizeA
// further, raised by the y offset, and the horizontal profiles between them, centred in H99 and
// sizeB apart; an opening that starts within 50 mm takes no jambs, and its two horizontal
// profiles run the section's length from x 0.
TEST(CBaseSectOpeningProfiles, CentredSideOpening)
{
    ExpectOpenings(Opening::D, {
        {.what = "centred", .sizeA = 600, .sizeB = 800,
         .expected = {{1, 1250, 0, 2100, V, N}, {1, 1900, 0, 2100, V, N},
                      {1, 1300, 650, 600, H, D}, {1, 1300, 1450, 600, H, D}}},
        {.what = "raised, on the opposite wall", .sizeA = 600, .sizeB = 800, .yOffset = 300, .side = 1,
         .expected = {{3, 1250, 300, 2100, V, N}, {3, 1900, 300, 2100, V, N},
                      {3, 1300, 950, 600, H, D}, {3, 1300, 1750, 600, H, D}}},
        {.what = "start x 51", .moduleStart = 0, .sizeA = 600, .sizeB = 800, .xOffset = -199,
         .expected = {{1, 51, 0, 2100, V, N}, {1, 701, 0, 2100, V, N},
                      {1, 101, 650, 600, H, D}, {1, 101, 1450, 600, H, D}}},
        {.what = "start x 50", .moduleStart = 0, .sizeA = 600, .sizeB = 800, .xOffset = -200,
         .expected = {{1, 0, 650, 1200, H, D}, {1, 0, 1450, 1200, H, D}}},
        {.what = "start x 50 in a later module", .sizeA = 600, .sizeB = 800, .xOffset = -1200,
         .expected = {{1, 0, 650, 1200, H, D}, {1, 0, 1450, 1200, H, D}}},
        {.what = "H99 - sizeB = 99", .sizeA = 600, .sizeB = 2001,
         .expected = {{1, 1250, 0, 2100, V, N}, {1, 1900, 0, 2100, V, N}}},
        {.what = "H99 - sizeB = 100", .sizeA = 600, .sizeB = 2000,
         .expected = {{1, 1250, 0, 2100, V, N}, {1, 1900, 0, 2100, V, N},
                      {1, 1300, 50, 600, H, D}, {1, 1300, 2050, 600, H, D}}},
    });
}

// --- Sample pictures ------------------------------------------------------------------------------

namespace {

// The module's faces with their outlines: the end walls W x H, the side walls and the top as
// long as the module. Every profile must lie on its face.
void WriteFaces(infoPannelliSezione& module, const OpeningUnit& unit, const QString& name,
                std::initializer_list<int> faces)
{
    for (int index : faces) {
        infoPareteSezione& face = module.faces[index];
        const bool endWall = index == 0 || index == 2;
        face.width = endWall ? unit.netWidth : module.width;
        face.height = index == 4 ? unit.netWidth : unit.netHeight;
        for (const infoOmega& omega : face.omegas) {
            const double xEnd = omega.positionX + (omega.horizontal ? omega.length : 0.0);
            const double yEnd = omega.positionY + (omega.horizontal ? 0.0 : omega.length);
            EXPECT_TRUE(omega.length > 0.0 && omega.positionX >= 0.0 && omega.positionY >= 0.0
                        && xEnd <= face.width && yEnd <= face.height)
                << name.toStdString() << " face " << index << ": " << omega.positionX << ", "
                << omega.positionY << ", " << omega.length;
        }
        const QString file = QStringLiteral("opening-profiles-%1-face%2.svg").arg(name).arg(index);
        EXPECT_TRUE(CadSvgPicture::WriteFace(face, TestArtefactPath(file))) << file.toStdString();
    }
}

} // namespace

// A two-damper mixing chamber opening the unit: its damper in the inlet wall, the second in
// the top, and a centred side opening; then a plate recuperator between two filters with a
// top opening at its start and a side opening on the far wall.
TEST(CBaseSectOpeningProfiles, SampleMixingChamberAndPlateRecuperator)
{
    OpeningUnit unit;
    unit.unitNetWidth = unit.netWidth;
    unit.unitNetHeight = unit.netHeight;
    FakeSection& chamber = unit.Add(7, 1200.0);
    unit.Add(10);
    unit.Add(11);
    infoPannelliSezione chamberModule;
    chamberModule.width = 2200.0;
    infoSerranda inlet;
    inlet.sizeA = 1600.0;
    inlet.sizeB = 700.0;
    inlet.count = 1;
    EXPECT_TRUE(chamber.AddOpeningProfilesB(chamberModule, chamber, inlet, 0));
    infoSerranda top;
    top.sizeA = 1500.0;
    top.sizeB = 500.0;
    top.count = 1;
    EXPECT_TRUE(chamber.AddOpeningProfilesA(chamberModule, chamber, top, 0.0));
    infoSerranda side;
    side.sizeA = 800.0;
    side.sizeB = 1000.0;
    EXPECT_TRUE(chamber.AddOpeningProfilesD(chamberModule, chamber, side, 0.0, 0.0, 0));
    WriteFaces(chamberModule, unit, QStringLiteral("mixing-chamber"), {0, 1, 4});

    OpeningUnit recuperatorUnit;
    recuperatorUnit.unitNetWidth = recuperatorUnit.netWidth;
    recuperatorUnit.unitNetHeight = recuperatorUnit.netHeight;
    recuperatorUnit.Add(10);
    FakeSection& recuperator = recuperatorUnit.Add(22, 1500.0);
    recuperatorUnit.Add(11);
    recuperator.m_casing.moduleStartXMm = 500.0;
    infoPannelliSezione recuperatorModule;
    recuperatorModule.width = 2500.0;
    top.sizeB = 600.0;
    EXPECT_TRUE(recuperator.AddOpeningProfilesA(recuperatorModule, recuperator, top, 0.0));
    side.sizeA = 1000.0;
    side.sizeB = 1000.0;
    EXPECT_TRUE(recuperator.AddOpeningProfilesC(recuperatorModule, recuperator, side, 300.0, 1));
    WriteFaces(recuperatorModule, recuperatorUnit, QStringLiteral("plate-recuperator"), {3, 4});
}
