#include "casing/OmegaMoves.h"

#include "casing/ModuleRecords.h"
#include "offer/COffer.h"
#include "platform/values/NumberHelpers.h"
#include "production/CasingModel.h"
#include "sections/base/CBaseSect.h"

#include <array>
#include <optional>
#include <stdexcept>
#include <utility>

namespace {

// Face numbers: the two end faces, the two long sides, the top and the bottom.
constexpr int kFirstEnd = 1;
constexpr int kFirstSide = 2;
constexpr int kSecondEnd = 3;
constexpr int kSecondSide = 4;
constexpr int kTop = 5;
constexpr int kBottom = 6;
constexpr int kWalkedFaces = 6;

// Part codes of the offer's size accessors: the whole unit, and the part of the second air path.
constexpr int kWholeUnit = 99;
constexpr int kReturnPart = -1;

double EndX(const infoOmega& horizontal)
{
    return horizontal.positionX + horizontal.length;
}

double TopY(const infoOmega& vertical)
{
    return vertical.positionY + vertical.length;
}

// The current omega of the walk and one of another face, with what they are compared with: the
// walk's reference place (X, Y), the module's length L and net height H and the unit's net
// width W.
struct Meeting
{
    const infoOmega& c;
    const infoOmega& s;
    double X;
    double Y;
    double L;
    double H;
    double W;
};

// Where an omega of one face meets one of another face. The omega found moves along its own
// direction's cross axis: a vertical one along X (and its doors follow), a horizontal one along
// Y; by the walk's amount of the current omega's direction, with the sign given.
struct AdjacentRule
{
    int from;               // face number of the current omega
    bool fromHorizontal;
    int to;                 // face number of the omega found
    bool toHorizontal;
    int sign;
    bool (*meets)(const Meeting&);
};

constexpr bool kV = false;
constexpr bool kH = true;

// Three rules are kept as the walk has always run them, though they read unlike their
// neighbours: from the first end face to the top the omega matched at W - X moves by +ax; from
// the first end face to the bottom it is matched at X; from the bottom to the first end face it
// is matched at Y and moves by -ay.
const std::array<AdjacentRule, 24> kAdjacentRules{{
    // a long side's vertical omega and the top's or the bottom's at its x, reaching that side
    {kFirstSide, kV, kTop, kV, +1,
     [](const Meeting& m) { return m.s.positionX == m.X && TopY(m.c) == m.H && m.s.positionY == 0.0; }},
    {kSecondSide, kV, kTop, kV, +1,
     [](const Meeting& m) { return m.s.positionX == m.X && TopY(m.c) == m.H && TopY(m.s) == m.W; }},
    {kFirstSide, kV, kBottom, kV, +1,
     [](const Meeting& m) { return m.s.positionX == m.X && m.c.positionY == 0.0 && m.s.positionY == 0.0; }},
    {kSecondSide, kV, kBottom, kV, +1,
     [](const Meeting& m) { return m.s.positionX == m.X && m.c.positionY == 0.0 && TopY(m.s) == m.W; }},
    // an end face's vertical omega and the top's or the bottom's horizontal one from that end
    {kFirstEnd, kV, kTop, kH, +1,
     [](const Meeting& m) { return m.s.positionY == m.W - m.X && m.s.positionX == 0.0 && TopY(m.c) == m.H; }},
    {kFirstEnd, kV, kBottom, kH, +1,
     [](const Meeting& m) { return m.s.positionY == m.X && m.s.positionX == 0.0 && m.c.positionY == 0.0; }},
    {kSecondEnd, kV, kTop, kH, +1,
     [](const Meeting& m) { return m.s.positionY == m.X && EndX(m.s) == m.L && TopY(m.c) == m.H; }},
    {kSecondEnd, kV, kBottom, kH, +1,
     [](const Meeting& m) { return m.s.positionY == m.X && EndX(m.s) == m.L && m.c.positionY == 0.0; }},
    // the top's or the bottom's vertical omega and the long sides' at its x
    {kTop, kV, kFirstSide, kV, +1,
     [](const Meeting& m) { return m.s.positionX == m.X && m.c.positionY == 0.0 && TopY(m.s) == m.H; }},
    {kBottom, kV, kFirstSide, kV, +1,
     [](const Meeting& m) { return m.s.positionX == m.X && m.c.positionY == 0.0 && m.s.positionY == 0.0; }},
    {kTop, kV, kSecondSide, kV, +1,
     [](const Meeting& m) { return m.s.positionX == m.X && TopY(m.c) == m.W && TopY(m.s) == m.H; }},
    {kBottom, kV, kSecondSide, kV, +1,
     [](const Meeting& m) { return m.s.positionX == m.X && TopY(m.c) == m.W && m.s.positionY == 0.0; }},
    // horizontal omegas at one height, round the corners of the sides and the ends
    {kFirstSide, kH, kFirstEnd, kH, +1,
     [](const Meeting& m) { return m.s.positionY == m.Y && m.c.positionX == 0.0 && EndX(m.s) == m.W; }},
    {kFirstSide, kH, kSecondEnd, kH, +1,
     [](const Meeting& m) { return m.s.positionY == m.Y && EndX(m.c) == m.L && m.s.positionX == 0.0; }},
    {kSecondSide, kH, kFirstEnd, kH, +1,
     [](const Meeting& m) { return m.s.positionY == m.Y && m.c.positionX == 0.0 && m.s.positionX == 0.0; }},
    {kSecondSide, kH, kSecondEnd, kH, +1,
     [](const Meeting& m) { return m.s.positionY == m.Y && EndX(m.c) == m.L && EndX(m.s) == m.W; }},
    {kFirstEnd, kH, kFirstSide, kH, +1,
     [](const Meeting& m) { return m.s.positionY == m.Y && EndX(m.c) == m.W && m.s.positionX == 0.0; }},
    {kFirstEnd, kH, kSecondSide, kH, +1,
     [](const Meeting& m) { return m.s.positionY == m.Y && m.c.positionX == 0.0 && m.s.positionX == 0.0; }},
    {kSecondEnd, kH, kFirstSide, kH, +1,
     [](const Meeting& m) { return m.s.positionY == m.Y && m.c.positionX == 0.0 && EndX(m.s) == m.L; }},
    {kSecondEnd, kH, kSecondSide, kH, +1,
     [](const Meeting& m) { return m.s.positionY == m.Y && EndX(m.c) == m.W && EndX(m.s) == m.L; }},
    // the top's or the bottom's horizontal omega and the end faces' vertical one at its place
    {kTop, kH, kFirstEnd, kV, -1,
     [](const Meeting& m) { return m.s.positionX == m.W - m.Y && m.c.positionX == 0.0 && TopY(m.s) == m.H; }},
    {kTop, kH, kSecondEnd, kV, +1,
     [](const Meeting& m) { return m.s.positionX == m.Y && EndX(m.c) == m.L && TopY(m.s) == m.H; }},
    {kBottom, kH, kFirstEnd, kV, -1,
     [](const Meeting& m) { return m.s.positionX == m.Y && m.c.positionX == 0.0 && m.s.positionY == 0.0; }},
    {kBottom, kH, kSecondEnd, kV, +1,
     [](const Meeting& m) { return m.s.positionX == m.Y && EndX(m.c) == m.L && m.s.positionY == 0.0; }},
}};

const AdjacentRule* RuleFor(int from, bool fromHorizontal, int to, bool toHorizontal)
{
    for (const AdjacentRule& rule : kAdjacentRules) {
        if (rule.from == from && rule.fromHorizontal == fromHorizontal && rule.to == to
            && rule.toHorizontal == toHorizontal)
            return &rule;
    }
    return nullptr;
}

template <class List>
auto& Element(List& list, int index)
{
    if (index < 0 || index >= list.size())
        throw std::out_of_range("omega move outside the casing model");
    return list[index];
}

// A panel of the face that is a door and holds a panel; null for none.
const svilPann* DoorPanel(const infoPareteSezione& face, int index)
{
    if (index < 0 || index >= face.panels.size())
        return nullptr;
    const svilPann& panel = face.panels[index];
    return panel.bDoor > 0 && !panel.bEmpty ? &panel : nullptr;
}

// The door of the section at the door panel, longer by lengthChange and starting startShift
// past the panel's place, marked as edited in the production data. False without a door.
bool EditDoor(const COffer& offer, const infoPannelliSezione& module, const svilPann* panel, double lengthChange,
              double startShift)
{
    CBaseSect* section = panel ? ModuleRecords::SectionAtPanel(panel, &module) : nullptr;
    if (!section)
        return false;
    section->m_casing.door.widthMm += lengthChange;
    section->m_casing.door.startMm = TruncateToInt32(panel->posx + startShift);
    section->m_casing.door.flags = {0, 1};
    return true;
}

} // namespace

// The walk's current omega, its reference place and the amounts it moved by.
struct OmegaMoves::Walk
{
    int face;
    int omega;
    double x;
    double y;
    double ax;
    double ay;
};

// An omega of another face that meets the current one, and the rule it meets it by.
struct OmegaMoves::Match
{
    int face;
    int omega;
    const AdjacentRule* rule;
};

OmegaMoves::OmegaMoves(COffer& offer, bool moveAdjacent, int shownFace, RowChanged rowChanged)
    : m_offer(offer), m_bMoveAdjacent(moveAdjacent), m_nShownFace(shownFace), m_rowChanged(std::move(rowChanged))
{
}

infoPannelliSezione& OmegaMoves::Module(int module) const
{
    return Element(m_offer.UnitCasing().m_arrModulePanels, module);
}

void OmegaMoves::Changed(int module, int face, int omega) const
{
    if (face == m_nShownFace && m_rowChanged)
        m_rowChanged(module, face, omega);
}

void OmegaMoves::MoveOmega(int omega, int module, int face, double dX, double dY, bool lengthEdit)
{
    infoPannelliSezione& record = Module(module);
    CSortingArray& omegas = Element(record.faces, face).omegas;
    const infoOmega& edited = Element(omegas, omega);
    if (!lengthEdit) {
        FollowMovedOmega(record, module, face, omega, omega, dX, dY);
        return;
    }
    // a longer horizontal omega pushes the vertical one at its end, a longer vertical one the
    // horizontal one at its top
    int moved = -1;
    for (int n = 0; n < omegas.size() && moved < 0; ++n) {
        const infoOmega& other = omegas[n];
        if (n == omega)
            continue;
        if (edited.horizontal && dX != 0.0 && !other.horizontal && other.positionX == EndX(edited))
            moved = n;
        else if (!edited.horizontal && dY != 0.0 && other.horizontal && other.positionY == TopY(edited))
            moved = n;
    }
    if (moved < 0)
        return;
    FollowMovedOmega(record, module, face, moved, omega, dX, dY);
    if (m_bMoveAdjacent)
        MoveAdjacentOmegas(moved, module, face, dX, dY);
    infoOmega& pushed = Element(Module(module).faces, face).omegas[moved];
    pushed.positionX += dX;
    pushed.positionY += dY;
    Changed(module, face, moved);
}

// The omegas of the face that end at the moved one stretch; those that start where it ends
// follow it and shrink. A plain omega is a profile one omega width wide, a division-only one
// has no width.
void OmegaMoves::FollowMovedOmega(infoPannelliSezione& record, int module, int face, int moved, int edited,
                                  double dX, double dY)
{
    CSortingArray& omegas = record.faces[face].omegas;
    const infoOmega mover = omegas[moved];
    const double width = mover.divisionOnly ? 0.0 : double(m_offer.GetFixedInt50());
    const bool alongX = !mover.horizontal && dX != 0.0;
    const bool alongY = mover.horizontal && dY != 0.0;
    if (!alongX && !alongY)
        return;
    for (int n = 0; n < omegas.size(); ++n) {
        infoOmega& other = omegas[n];
        if (n == moved || n == edited || other.horizontal == mover.horizontal)
            continue;
        double& start = alongX ? other.positionX : other.positionY;
        const double moverAt = alongX ? mover.positionX : mover.positionY;
        const double shift = alongX ? dX : dY;
        if (start + other.length == moverAt) {
            other.length += shift;
        } else if (start == moverAt + width) {
            start += shift;
            other.length -= shift;
        } else {
            continue;
        }
        Changed(module, face, n);
    }
}

bool OmegaMoves::AdjustDoorsForOmega(int omega, int module, int face, double dX, double dY)
{
    infoPannelliSezione& record = Module(module);
    const infoPareteSezione& wall = Element(record.faces, face);
    const infoOmega& moved = Element(wall.omegas, omega);
    if (moved.horizontal || (dX == 0.0 && dY == 0.0))
        return false;
    // the door on the right starts later and is shorter, the one on the left is longer
    const bool right = EditDoor(m_offer, record, DoorPanel(wall, moved.highPanel), -dX, dX);
    const bool left = EditDoor(m_offer, record, DoorPanel(wall, moved.lowPanel), dX, 0.0);
    m_bDoorChanged = m_bDoorChanged || right || left;
    return right || left;
}

void OmegaMoves::MoveAdjacentOmegas(int omega, int module, int face, double dX, double dY)
{
    const infoPannelliSezione& record = Module(module);
    const infoOmega& first = Element(Element(record.faces, face).omegas, omega);
    double height = record.height - 2.0 * m_offer.GetProfileSize();
    if (height == 0.0) {
        const bool returnPart = record.upperRow || (!record.sections.isEmpty() && record.sections.first()->m_place.onTop);
        height = m_offer.GetNetHeight(returnPart ? kReturnPart : kWholeUnit);
    }
    const double length = record.length;
    const double width = m_offer.GetNetWidth(kWholeUnit);

    std::array<bool, kWalkedFaces> visited{};
    if (face < kWalkedFaces)
        visited[face] = true;
    Walk walk{face, omega, first.positionX, first.positionY, dX, dY};
    std::optional<Walk> previous;
    for (;;) {
        const infoPannelliSezione& current = Module(module);
        const infoOmega& c = current.faces[walk.face].omegas[walk.omega];
        std::optional<Match> found;
        for (int j = 0; j < kWalkedFaces && j < current.faces.size() && !found; ++j) {
            const AdjacentRule* rules[2] = {RuleFor(walk.face + 1, c.horizontal, j + 1, false),
                                            RuleFor(walk.face + 1, c.horizontal, j + 1, true)};
            if (j == walk.face || visited[j] || (!rules[0] && !rules[1]))
                continue;
            const CSortingArray& omegas = current.faces[j].omegas;
            for (int n = 0; n < omegas.size() && !found; ++n) {
                const infoOmega& s = omegas[n];
                const AdjacentRule* rule = rules[s.horizontal ? 1 : 0];
                if (rule && rule->meets({c, s, walk.x, walk.y, length, height, width}))
                    found = Match{j, n, rule};
            }
        }
        if (!found) {
            if (!previous)
                return;
            walk = *std::exchange(previous, std::nullopt);
            continue;
        }
        previous = walk;
        visited[found->face] = true;
        MoveFoundOmega(module, *found, walk, dX, dY);
    }
}

// Moves the omega found with its neighbours on its face (and its doors when it is vertical),
// and makes it the walk's current omega. Where the direction turns, X and Y trade places and
// the amount moves to the new direction's axis.
void OmegaMoves::MoveFoundOmega(int module, const Match& found, Walk& walk, double firstDX, double firstDY)
{
    const AdjacentRule& rule = *found.rule;
    const double amount = rule.sign * (rule.fromHorizontal ? walk.ay : walk.ax);
    if (rule.toHorizontal) {
        MoveOmega(found.omega, module, found.face, 0.0, amount, false);
        Module(module).faces[found.face].omegas[found.omega].positionY += amount;
    } else {
        MoveOmega(found.omega, module, found.face, amount, 0.0, false);
        AdjustDoorsForOmega(found.omega, module, found.face, firstDX, firstDY);
        Module(module).faces[found.face].omegas[found.omega].positionX += amount;
    }
    Changed(module, found.face, found.omega);
    walk.face = found.face;
    walk.omega = found.omega;
    if (rule.fromHorizontal != rule.toHorizontal) {
        std::swap(walk.x, walk.y);
        walk.ax = rule.toHorizontal ? 0.0 : amount;
        walk.ay = rule.toHorizontal ? amount : 0.0;
    }
}
