#include "sections/mixing/MixingChamberRules.h"

#include "sections/mixing/CCamereMiscela.h"

#include <initializer_list>

namespace {

constexpr double kWideUnit = 3350.0; // mm

bool IsOneOf(int value, std::initializer_list<int> values)
{
    for (int v : values) {
        if (v == value)
            return true;
    }
    return false;
}

class Rules
{
public:
    Rules(CCamereMiscela& chamber, int kind, int value, MixingChamberGrid& grid, const MixingChamberUnit& unit)
        : c(chamber), K(kind), V(value), grid(grid), unit(unit), T(chamber.GetTypeCode())
    {
    }

    void Run()
    {
        if (FirstPartWall())
            ChamberWalls();
        OwnDampers();
        if (T != 8) {
            DamperPartOfChamber();
            return;
        }
        ThreeDamperChamber();
        VerticalUnit();
    }

private:
    int value(int k) const { return c.GetAccessoryValue(k); }
    void set(int k, int v) { grid.Set(k, v); }
    void force(int v) { grid.Force(v); }
    void SideDamperLeavesTheFront()
    {
        if (value(20) == 50)
            set(20, 49);
    }
    // the values 84, 93 and 716 act alike on a chamber's own dampers and on a three-damper chamber
    void Blades84()
    {
        if (!IsOneOf(value(41), {94, 229, 474}))
            set(36, 83);
    }
    void TopDamper93()
    {
        if (value(263) == 480)
            set(263, 716);
        if (value(36) == 84)
            set(36, 83);
    }
    void SecondDamper716()
    {
        if (value(41) == 482)
            set(263, 480);
    }

    // A two-damper chamber's wall against the damper of its first part; false when that settles
    // the chamber's walls.
    bool FirstPartWall()
    {
        if (T != 7 || K != 250 || !c.m_pDamper2)
            return true;
        if (V == 477)
            set(250, 662);
        const int firstPart = c.m_pDamper2->GetAccessoryValue(41);
        if (firstPart == 93 && V == 662) {
            force(661);
            linked = true;
            SideDamperLeavesTheFront();
            return false;
        }
        if ((firstPart == 94 || firstPart == 474) && (V == 62 || V == 473))
            force(661);
        return true;
    }

    // The walls of the one- and two-damper chambers.
    void ChamberWalls()
    {
        if (T != 6 && T != 7)
            return;
        switch (V) {
        case 662:
            if (value(21) == -1)
                set(21, 51);
            SideDamperLeavesTheFront();
            break;
        case 50:
            if (!IsOneOf(value(250), {661, 62, 473}))
                set(20, 49);
            break;
        case 51:
            if (value(250) == 477)
                set(21, -1);
            break;
        case 477:
            if (value(21) == 51)
                set(21, -1);
            SideDamperLeavesTheFront();
            break;
        case -1:
            if (unit.netWidth > kWideUnit)
                set(21, 51);
            if (value(250) == 662)
                set(21, 51);
            break;
        default:
            break;
        }
    }

    // The own dampers of the two- and three-damper chambers.
    void OwnDampers()
    {
        if (T != 7 && T != 8)
            return;
        switch (V) {
        case 84:
            Blades84();
            break;
        case 93:
            TopDamper93();
            break;
        case 480:
            if (unit.netWidth > kWideUnit)
                set(263, 716);
            if (value(41) == 93)
                set(263, 716);
            break;
        case 482:
            if (unit.vertical) {
                set(41, 229);
                linked = true;
            } else {
                if (value(263) == 716)
                    set(263, 480);
                if (value(36) == 84)
                    set(36, 83);
            }
            break;
        case 716:
            SecondDamper716();
            break;
        default:
            break;
        }
    }

    // A single-damper part of a chamber follows the wall of its chamber.
    void DamperPartOfChamber()
    {
        const CCamereMiscela* owner = c.m_pParentChamber;
        if (T != 6 || K != 41 || !owner || owner->m_pDamper3)
            return;
        const int wall = owner->GetAccessoryValue(250);
        if (V == 93 && wall == 662)
            force(94);
        else if ((V == 94 || V == 474) && (wall == 62 || wall == 473))
            force(93);
    }

    // The three-damper chamber: its dampers, its damper size, and a part of a two-damper chamber.
    void ThreeDamperChamber()
    {
        switch (V) {
        case 84:
            Blades84();
            break;
        case 93:
            TopDamper93();
            break;
        case 480:
            if (value(41) == 93)
                set(263, 716);
            break;
        case 482:
            if (!linked && value(263) == 716)
                set(263, 480);
            if (value(36) == 84)
                set(36, 83);
            break;
        case 716:
            SecondDamper716();
            break;
        default:
            break;
        }
        TakeDamperSize();

        const CCamereMiscela* owner = c.m_pParentChamber;
        if (K == 41 && owner && owner->GetTypeCode() == SectionType::TwoDamperChamber) {
            const int wall = owner->GetAccessoryValue(250);
            if ((wall == 62 || wall == 473) && (V == 94 || V == 474))
                force(93);
            else if (wall == 662 && V == 93)
                force(229);
            else if (wall == 661 && V == 229)
                set(41, 93);
        }
    }

    // The section's damper takes the size of the second damper for kind 263 (but for 717), else
    // of the first. The text reads "N x A x B"; the record shows "A x B".
    void TakeDamperSize()
    {
        const QString& text = K == 263 && V != 717 ? c.m_strDamperSizeText2 : c.m_strDamperSizeText1;
        const infoSerranda damper(text);
        c.m_dampers[0] = damper;
        c.m_dampers[0].text = QString::asprintf("%.0f x %.0f", damper.sizeB, damper.sizeA);
    }

    // A three-damper chamber, or a part of one, and the unit's vertical execution.
    void VerticalUnit()
    {
        const CCamereMiscela* owner = c.m_pParentChamber;
        if (!c.m_pDamper3 && !(owner && owner->GetTypeCode() == SectionType::ThreeDamperChamber))
            return;
        if (V == 229 && !unit.vertical)
            force(93);
        else if (V == 93 && unit.vertical && owner)
            force(229);
    }

    CCamereMiscela& c;
    const int K;
    const int V;
    MixingChamberGrid& grid;
    const MixingChamberUnit& unit;
    const int T;
    bool linked = false;
};

} // namespace

void ApplyMixingChamberRules(CCamereMiscela& chamber, int kind, int value, MixingChamberGrid& grid,
                             const MixingChamberUnit& unit)
{
    Rules(chamber, kind, value, grid, unit).Run();
}
