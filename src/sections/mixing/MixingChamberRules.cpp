#include "sections/mixing/MixingChamberRules.h"

#include "sections/mixing/CCamereMiscela.h"
#include "sections/mixing/MixingChamberCodes.h"

#include <initializer_list>

using namespace MixingChamberCode;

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
        if (T != SectionType::ThreeDamperChamber) {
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
        if (value(kFrontDamperKind) == kFrontWithSideDamper)
            set(kFrontDamperKind, kStandardFrontDamper);
    }

    // A two-damper chamber's wall against the damper of its first part; false when that settles
    // the chamber's walls.
    bool FirstPartWall()
    {
        if (T != SectionType::TwoDamperChamber || K != kWallKind || !c.m_pDamper2)
            return true;
        if (V == kHoodWall)
            set(kWallKind, kTopWall);
        const int firstPart = c.m_pDamper2->GetAccessoryValue(kDamperPositionKind);
        if (firstPart == kTopDamper && V == kTopWall) {
            force(kFrontWall);
            linked = true;
            SideDamperLeavesTheFront();
            return false;
        }
        if ((firstPart == kSideDamper || firstPart == kFarSideDamper) && (V == kSideWall || V == kFarSideWall))
            force(kFrontWall);
        return true;
    }

    // The walls of the one- and two-damper chambers.
    void ChamberWalls()
    {
        if (T != SectionType::MixingChamber && T != SectionType::TwoDamperChamber)
            return;
        switch (V) {
        case kTopWall:
            if (value(kDamperExecutionKind) == kNoExecution)
                set(kDamperExecutionKind, kMaterialExecution);
            SideDamperLeavesTheFront();
            break;
        case kFrontWithSideDamper:
            if (!IsOneOf(value(kWallKind), {kFrontWall, kSideWall, kFarSideWall}))
                set(kFrontDamperKind, kStandardFrontDamper);
            break;
        case kMaterialExecution:
            if (value(kWallKind) == kHoodWall)
                set(kDamperExecutionKind, kNoExecution);
            break;
        case kHoodWall:
            if (value(kDamperExecutionKind) == kMaterialExecution)
                set(kDamperExecutionKind, kNoExecution);
            SideDamperLeavesTheFront();
            break;
        case kNoExecution:
            if (unit.netWidth > kWideUnit)
                set(kDamperExecutionKind, kMaterialExecution);
            if (value(kWallKind) == kTopWall)
                set(kDamperExecutionKind, kMaterialExecution);
            break;
        default:
            break;
        }
    }

    // The own dampers of the two- and three-damper chambers.
    void OwnDampers()
    {
        if (T == SectionType::TwoDamperChamber || T == SectionType::ThreeDamperChamber)
            DamperChosen(true);
    }

    // A damper choice, on a chamber's own dampers (ownDampers) or on a three-damper chamber as a
    // whole: a roof opening on the own dampers of a vertical unit moves to the unit's end and
    // links the chamber's dampers, and the second damper of a wide unit stays standard.
    void DamperChosen(bool ownDampers)
    {
        switch (V) {
        case kGalvanisedBlades:
            if (!IsOneOf(value(kDamperPositionKind), {kSideDamper, kVerticalUnitFront, kFarSideDamper}))
                set(kBladesKind, kAluminiumBlades);
            break;
        case kTopDamper:
            if (value(kSecondDamperKind) == kInwardFrontDamper)
                set(kSecondDamperKind, kStandardSecondDamper);
            if (value(kBladesKind) == kGalvanisedBlades)
                set(kBladesKind, kAluminiumBlades);
            break;
        case kInwardFrontDamper:
            if (ownDampers && unit.netWidth > kWideUnit)
                set(kSecondDamperKind, kStandardSecondDamper);
            if (value(kDamperPositionKind) == kTopDamper)
                set(kSecondDamperKind, kStandardSecondDamper);
            break;
        case kRoofOpening:
            if (ownDampers && unit.vertical) {
                set(kDamperPositionKind, kVerticalUnitFront);
                linked = true;
                break;
            }
            if (!linked && value(kSecondDamperKind) == kStandardSecondDamper)
                set(kSecondDamperKind, kInwardFrontDamper);
            if (value(kBladesKind) == kGalvanisedBlades)
                set(kBladesKind, kAluminiumBlades);
            break;
        case kStandardSecondDamper:
            if (value(kDamperPositionKind) == kRoofOpening)
                set(kSecondDamperKind, kInwardFrontDamper);
            break;
        default:
            break;
        }
    }

    // A single-damper part of a chamber follows the wall of its chamber.
    void DamperPartOfChamber()
    {
        const CCamereMiscela* owner = c.m_pParentChamber;
        if (T != SectionType::MixingChamber || K != kDamperPositionKind || !owner || owner->m_pDamper3)
            return;
        const int wall = owner->GetAccessoryValue(kWallKind);
        if (V == kTopDamper && wall == kTopWall)
            force(kSideDamper);
        else if ((V == kSideDamper || V == kFarSideDamper) && (wall == kSideWall || wall == kFarSideWall))
            force(kTopDamper);
    }

    // The three-damper chamber: its dampers, its damper size, and a part of a two-damper chamber.
    void ThreeDamperChamber()
    {
        DamperChosen(false);
        TakeDamperSize();

        const CCamereMiscela* owner = c.m_pParentChamber;
        if (K == kDamperPositionKind && owner && owner->GetTypeCode() == SectionType::TwoDamperChamber) {
            const int wall = owner->GetAccessoryValue(kWallKind);
            if ((wall == kSideWall || wall == kFarSideWall) && (V == kSideDamper || V == kFarSideDamper))
                force(kTopDamper);
            else if (wall == kTopWall && V == kTopDamper)
                force(kVerticalUnitFront);
            else if (wall == kFrontWall && V == kVerticalUnitFront)
                set(kDamperPositionKind, kTopDamper);
        }
    }

    // The section's damper takes the size of the second damper for the second damper's kind (but for
    // no second damper), else
    // of the first. The text reads "N x A x B"; the record shows "A x B".
    void TakeDamperSize()
    {
        const QString& text = K == kSecondDamperKind && V != kNoSecondDamper ? c.damperLayout.secondSizeText
                                                                             : c.damperLayout.firstSizeText;
        const infoSerranda damper(text);
        c.m_casing.dampers[0] = damper;
        c.m_casing.dampers[0].text = QString::asprintf("%.0f x %.0f", damper.sizeB, damper.sizeA);
    }

    // A three-damper chamber, or a part of one, and the unit's vertical execution.
    void VerticalUnit()
    {
        const CCamereMiscela* owner = c.m_pParentChamber;
        if (!c.m_pDamper3 && !(owner && owner->GetTypeCode() == SectionType::ThreeDamperChamber))
            return;
        if (V == kVerticalUnitFront && !unit.vertical)
            force(kTopDamper);
        else if (V == kTopDamper && unit.vertical && owner)
            force(kVerticalUnitFront);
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
