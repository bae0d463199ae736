// The mixing chamber in the casing and the executive drawing: where its dampers stand for the
// damper builders, the panels its dampers take the place of, and the omega profiles beside its
// openings.
#include "sections/mixing/CCamereMiscela.h"

#include "offer/UnitRow.h"
#include "production/CadViews.h"
#include "production/CasingModel.h"
#include "production/infoPannelliSezione.h"
#include "sections/base/DamperOffsets.h"
#include "sections/base/SectionUnit.h"
#include "sections/mixing/MixingChamberCodes.h"

using namespace MixingChamberCode;
using namespace cad;

namespace {

// what AddDamperParts is asked to build instead of the damper's own wall
constexpr int kAsFront = 2;
constexpr int kAsSide = 3;
constexpr int kAsTop = 4;
// Leads to the same side wall as kAsSide.
constexpr int kAsSideAlso = 5;
constexpr int kOwnWall = -1;

// a damper that gets production parts is marked in use
constexpr qint16 kDamperInUse = 1;

// groups of the production geometry
constexpr int kTopOrSideGroup = 3;
constexpr int kFrontGroup = 2;

// faces of the module record
constexpr int kEndFace = 0;
constexpr int kFarEndFace = 2;
constexpr int kTopFace = 4;
constexpr int kBottomFace = 5;
// the faces of a vertical unit's end wall that the opening profiles take for the third damper
// and for another damper section
constexpr int kThirdDamperFace = 3;
constexpr int kOtherDamperFace = 1;

// omegas beside the openings (mm)
constexpr double kOneDamperOmegaY = 1215.0;
// Counted from the module's start: with a start of 1000 the standing omega is at 1255, or at 1560
// once the net height reaches the longest panel length.
constexpr double kStandingOmegaX = 255.0;
constexpr double kTallPartStandingOmegaX = 560.0;
constexpr double kLyingOmegaX = 305.0;
constexpr double kLyingOmegaBelowTop = 305.0;
// Equal to the distance at which the lying omega starts, so it ends with the section: in a length
// of 1000 it starts at 305 and is 695 long.
constexpr double kLyingOmegaShortfall = 305.0;
// Taken off the lying omega when the section does not close its module.
constexpr double kEndProfile = 50.0;
// side openings lie centred at the height of the wall
constexpr double kNoLift = 0.0;
constexpr double kNoOffset = 0.0;

// The order is x, width, first y, second y. Callers address the entries by index, so it must not
// change.
std::array<double, 4> PlacementOf(const infoSerranda& record)
{
    return {record.drawX, record.drawWidth, record.drawY1, record.drawY2};
}

// The clear height of the panel that a catalogue damper of that height takes the place of.
double ReplacedPanelHeight(double damperHeightMm, int face)
{
    // The tests run from the special sizes to the general ones: 300 would also pass the test below
    // 800 and get 650. For other heights, 600 gives 650, 800 gives 955, and 1000 gives 1260 in the
    // end face or 1045 elsewhere. The comparisons are exact, so the sizes must be whole catalogue
    // values.
    if (damperHeightMm == 150.0 || damperHeightMm == 300.0)
        return 345.0;
    if (damperHeightMm < 800.0)
        return 650.0;
    if (damperHeightMm == 800.0)
        return 955.0;
    return face == kEndFace ? 1260.0 : 1045.0;
}

} // namespace

// --- Damper parts ---------------------------------------------------------------------------------

void CCamereMiscela::BuildProductionParts(infoPannelliSezione& module)
{
    // Clears what the builders left in the record on an earlier run, so that old coordinates do
    // not enter the new dimension lines.
    infoSerranda& own = m_casing.dampers[0];
    own.drawX = own.drawWidth = own.drawY1 = own.drawY2 = 0.0;
    m_casing.drawingFrame.setCoords(0, 0, 0, 0);
    switch (m_nTypeCode) {
    case SectionType::MixingChamber:
        own.stackCode = kDamperInUse;
        // The front builder counts from the module's start when this flag is off. DrawSection
        // works the flag out afresh on its next call.
        m_casing.damper.downstream = false;
        // Has to be set before the parts are added, because AddSideDamperParts starts from a copy
        // of the record.
        own.drawX = Offer().GetProfileSize();
        AddDamperParts(*this, module, kOwnWall, false, false);
        AddPanelDivisions(module, GetAccessoryValue(kWallKind), 1);
        break;
    case SectionType::TwoDamperChamber:
        own.stackCode = kDamperInUse;
        AddDamperParts(*this, module, kOwnWall, false, false);
        if (m_pDamper2) {
            // the second damper stands in the top, whatever its place says
            m_pDamper2->m_casing.dampers[0].stackCode = kDamperInUse;
            AddDamperParts(*m_pDamper2, module, kAsTop, false, false);
        }
        AddPanelDivisions(module, GetAccessoryValue(kWallKind), 1);
        break;
    case SectionType::ThreeDamperChamber:
        BuildThreeDamperParts(module);
        break;
    default:
        break;
    }
}

// The top damper and the chamber's own front damper belong to the lower level (face index 0),
// the third damper to the upper one (face index 1), which starts at its own module's start.
void CCamereMiscela::BuildThreeDamperParts(infoPannelliSezione& module)
{
    // One answer for all three dampers: the front builder reads the flag from the damper it is
    // given, not from the chamber.
    const bool fan = HasFanBefore();
    for (CCamereMiscela* section : {this, m_pDamper2.get(), m_pDamper3.get()}) {
        if (section) {
            section->m_casing.dampers[0].stackCode = kDamperInUse;
            section->m_casing.damper.downstream = fan;
        }
    }
    if (module.slot == 0 && m_pDamper2) {
        // The damper is a section of its own with its own position, so it is brought to the
        // chamber's place before anything is built for it.
        m_pDamper2->SetPosition(m_nPosition);
        AddDamperParts(*m_pDamper2, module, kAsTop, false, false);
    }
    if (GetAccessoryValue(kSecondDamperKind) != kNoSecondDamper) {
        if (module.slot == 0)
            AddDamperParts(*this, module, kAsFront, false, false);
        if (module.slot == 1 && m_pDamper3) {
            // AddFrontDamperParts adds module.length to its coordinates. At 0 they count from the
            // upper module's own start; the real start is put back afterwards for the steps that
            // follow.
            const double moduleStart = module.length;
            module.length = 0.0;
            m_pDamper3->SetPosition(m_nPosition);
            AddDamperParts(*m_pDamper3, module, kAsFront, false, false);
            module.length = moduleStart;
        }
    }
    if (module.slot == 0)
        AddPanelDivisions(module, GetAccessoryValue(kDamperPositionKind), 1);
}

void CCamereMiscela::AddDamperParts(CCamereMiscela& damper, infoPannelliSezione& module, int kindCode,
                                    bool innerPlace, bool inward)
{
    // The place comes from the wall accessory, or from the position accessory when the wall gives
    // -1. A kind code then overrides both: the second damper of a two-damper chamber goes through
    // the top builder even if its accessory names a side.
    int place = damper.GetAccessoryValue(kWallKind);
    if (place == -1)
        place = damper.GetAccessoryValue(kDamperPositionKind);
    switch (kindCode) {
    case kAsFront:
        place = kFrontWall;
        break;
    case kAsTop:
        place = kTopWall;
        break;
    case kAsSide:
    case kAsSideAlso:
        place = kSideWall;
        break;
    case kOwnWall:
    default:
        break;
    }
    switch (place) {
    case kSideWall:
    case kSideDamper:
    case kFarSideWall:
    case kFarSideDamper:
        AddSideDamperParts(damper, module, inward);
        break;
    case kFrontWall:
    case kVerticalUnitFront:
        AddFrontDamperParts(damper, module, innerPlace, inward);
        break;
    case kTopWall:
    case kTopDamper:
        AddTopDamperParts(damper, module, innerPlace, inward);
        break;
    default:
        // the plain openings (482, 477) and any other place
        break;
    }
}

void CCamereMiscela::AddSideDamperParts(CCamereMiscela& damper, infoPannelliSezione& module, bool inward)
{
    const SectionUnit& offer = Offer();
    infoSerranda& record = damper.m_casing.dampers[0];
    std::array<double, 4> placement = PlacementOf(record);
    // the damper's height in the side elevation, kept in its record for the side builder
    BuildProductionGeometry(damper, kSideElevation, placement, kTopOrSideGroup, 0);
    // Kept in a member shared by the builders, so it is set afresh before each side or front
    // build; a value from the damper before would otherwise stay in force.
    damperLayout.endAllowanceMm = IsLastSection() ? offer.UnitCasing().m_nDamperFrameDepth : 0.0;
    // the side is the damper's own, even when it was asked to stand in a side wall
    const bool nearSide = damper.GetAccessoryValue(kWallKind) == kSideWall
                          || damper.GetAccessoryValue(kDamperPositionKind) == kSideDamper;
    BuildSideDamperParts(module, damper, module.length + offer.GetFixedReal50(), inward, !nearSide);
    // The dimension line starts at the damper's first offset and not at the x of the geometry,
    // hence the exchange after the parts are built.
    placement[0] = DamperOffsetAt(record.offsetsB, 0);
    AddDimensionLines3(placement, damper, module);
}

// Works out the start, the far end and the lower edge, stores them in the record for the builder,
// then reads the record back for the dimension lines in the side elevation and the plan. The far
// end is settled in steps in which a later one replaces an earlier one.
void CCamereMiscela::AddFrontDamperParts(CCamereMiscela& damper, infoPannelliSezione& module,
                                         bool innerPlace, bool inward)
{
    const SectionUnit& offer = Offer();
    infoSerranda& record = damper.m_casing.dampers[0];
    const double moduleStart = module.length;
    const double p = offer.GetProfileSize();
    const double length = GetLength();
    const bool fanBefore = damper.m_casing.damper.downstream;
    const bool last = IsLastSection();
    const double endAllowance = offer.UnitCasing().m_nDamperFrameDepth;

    // x: where the builder starts; y: the section's far end; z: the damper's lower edge
    double x = 0.0;
    double y = fanBefore ? 0.0 : moduleStart;
    // At the split, or past the second row marker, the damper is at the far end of the section: a
    // length of 1000, a start of 500 and a profile of 50 give 1600.
    if ((IsAtSplitPosition() && m_nPosition > 1) || IsPastSecondRowMarker())
        x = length + moduleStart + 2.0 * p;
    const double z = offer.GetFixedReal50() + DamperOffsetAt(record.offsetsB, 0);
    // The execution and the kind are read from the chamber, not from the damper passed in, so its
    // dampers share the answer. An execution of -1 counts as inward.
    bool drawnInward = GetAccessoryValue(kDamperExecutionKind) == -1
                       || GetAccessoryValue(kSecondDamperKind) == kInwardFrontDamper || inward;
    // An outward damper at the very start of the unit stands out in front of it by the frame
    // depth, hence the negative value. The last-section rule below replaces it when both apply.
    if (!drawnInward && ((offer.Unit().m_bVertical && m_nPosition == 1) || (m_place.onTop && IsAtRowStart())))
        y = -endAllowance;
    if (last) {
        if (!offer.Unit().m_bVertical && offer.Unit().m_nSplitIndex == -1 && fanBefore)
            y = length + 2.0 * p;
        else
            y = length + (fanBefore ? 0.0 : moduleStart) + 3.0 * p
                - (m_nTypeCode == SectionType::MixingChamber ? p : 0.0);
    }
    if (innerPlace) {
        drawnInward = true;
        // The upper module of a unit that is not vertical counts from its own start, so
        // moduleStart stays out of it.
        x = module.slot == 1 && !offer.Unit().m_bVertical ? 2.0 * p
                                                          : moduleStart + 2.0 * p + damperLayout.frontDamperShiftMm;
        x = AdjustDamperOffset(x);
    }
    // Must come after the inner place has had its say, since that turns the damper inward and so
    // drops the allowance.
    damperLayout.endAllowanceMm = last && !drawnInward ? endAllowance : 0.0;

    record.drawX = x;
    record.drawWidth = y;
    record.drawY1 = z;
    BuildFrontDamperParts(module, damper, x, drawnInward, -1);

    // the builder left the drawn rectangle in the record; the side elevation's chain starts at 0
    std::array<double, 4> placement = PlacementOf(record);
    AddDimensionLines({0.0, placement[1], placement[2], placement[3]}, kSideElevation, damper, m_place.onTop, module);
    BuildProductionGeometry(damper, kPlan, placement, kFrontGroup, 0);
    // The shift by the profile is meant for the plan's dimension lines, so it comes after the
    // geometry has been built from the unshifted place.
    placement[2] += p;
    AddDimensionLines(placement, kPlan, damper, false, module);
}

void CCamereMiscela::AddTopDamperParts(CCamereMiscela& damper, infoPannelliSezione& module, bool innerPlace,
                                       bool inward)
{
    const SectionUnit& offer = Offer();
    infoSerranda& record = damper.m_casing.dampers[0];
    // The front builder stores a lower edge here; a top damper starts from 0.
    record.drawY1 = 0.0;
    const bool drawnInward = GetAccessoryValue(kDamperExecutionKind) == -1 || inward;
    // -1: the builder takes the module's top
    const double topY = innerPlace ? GetHeight() / 2.0 : -1.0;
    BuildTopDamperParts(module, damper, offer.GetFixedReal50() + module.length + DamperOffsetAt(record.offsetsB, 0),
                        drawnInward, topY, kPlan, -1);

    std::array<double, 4> placement = PlacementOf(record);
    AddDimensionLines2(placement, kSideElevation, damper, module);
    BuildProductionGeometry(damper, kPlan, placement, kFrontGroup, 0);
    AddDimensionLines2(placement, kPlan, damper, module);
}

double CCamereMiscela::AdjustDamperOffset(double x)
{
    return x;
}

// --- Panels ---------------------------------------------------------------------------------------

void CCamereMiscela::AddFrameParts(infoPannelliSezione& module)
{
    // Marks the panels that the dampers replace. A one-damper chamber marks none here. With two
    // dampers the second one is looked for in the top face, with three both are looked for in the
    // end face.
    if (!IsComplete())
        return;
    if (m_nTypeCode == SectionType::TwoDamperChamber) {
        MarkDamperPanels(module, catalogue.dampers[0], kEndFace);
        MarkDamperPanels(module, catalogue.dampers[1], kTopFace);
    } else if (m_nTypeCode == SectionType::ThreeDamperChamber) {
        MarkDamperPanels(module, catalogue.dampers[0], kEndFace);
        MarkDamperPanels(module, catalogue.dampers[1], kEndFace);
    }
}

void CCamereMiscela::MarkDamperPanels(infoPannelliSezione& module, const infoSerranda& damper, int face)
{
    const double opening = ReplacedPanelHeight(damper.sizeB, face);
    const double netWidth = Offer().GetNetWidth(m_nPosition);
    int marked = 0;
    for (svilPann& panel : ModuleFace(module, face).panels) {
        // Stops at the number of dampers, so further panels of the same size stay in place. A
        // count of 0 marks nothing.
        if (marked >= damper.count)
            return;
        // A panel may be recorded lying or standing, so both orders are tried. With a net width of
        // 1000 and a damper of 600, panels of 1000 by 650 and of 650 by 1000 match. The sizes must
        // be exactly equal; if none is, the face keeps its panels.
        if ((panel.lucex == netWidth && panel.lucey == opening) || (panel.lucex == opening && panel.lucey == netWidth)) {
            panel.bEmpty = 1;
            ++marked;
        }
    }
}

// --- Frame profiles ---------------------------------------------------------------------------------

void CCamereMiscela::ComputeFrameProfiles(infoPannelliSezione& module)
{
    if (!IsComplete())
        return;
    // Runs first, because the lines below adjust the module record after it.
    CBaseSectGrid::ComputeFrameProfiles(module);
    if (!IsChamber())
        return;
    const bool threeDampers = m_nTypeCode == SectionType::ThreeDamperChamber;
    // a three-damper chamber's upper level is a companion module; no other chamber has one
    if (module.slot > (threeDampers ? 1 : 0)) {
        module.inUse = 0;
        return;
    }
    module.inUse = 1;
    const SectionUnit& offer = Offer();
    const bool first = m_nPosition == 1;
    std::array<quint8, 6>& takesPanels = module.faceTakesPanels;
    // These are starting values; the switch below withdraws end faces again for some kinds and
    // heights.
    if (threeDampers) {
        takesPanels[kEndFace] = 1;
    } else {
        if (first)
            takesPanels[kEndFace] = 1;
        if (IsLastSection() && !first)
            takesPanels[kFarEndFace] = 1;
    }

    const int face = SideWallFace(-1);
    const double start = module.length;
    const double netHeight = offer.GetNetHeight(m_nPosition);
    const double length = GetLength();
    const bool closesModule = IsLastInModule();
    const bool panelWide = netHeight >= offer.UnitCasing().m_dMaxPanelWidth;
    const bool panelLong = netHeight >= offer.UnitCasing().m_dMaxPanelLength;

    switch (m_nTypeCode) {
    case SectionType::MixingChamber:
        takesPanels[kEndFace] = 0;
        takesPanels[kFarEndFace] = 0;
        // The omega is added once the net height reaches the longest panel length. It runs to the
        // end of the section when that closes the module and stops 50 short otherwise.
        if (panelLong)
            AddProfile(module, face, start, kOneDamperOmegaY, closesModule ? length : length - kEndProfile, true);
        break;
    case SectionType::TwoDamperChamber:
        AddOpeningSideOmegas(module, closesModule ? length - kLyingOmegaShortfall
                                                  : length - kLyingOmegaShortfall - kEndProfile);
        // The same height limit as in AddOpeningSideOmegas: below it there are neither omegas nor
        // end panels.
        if (!panelWide) {
            takesPanels[kEndFace] = 0;
            takesPanels[kFarEndFace] = 0;
        }
        break;
    case SectionType::ThreeDamperChamber:
        // each of its modules is one level high, the upper one standing on the lower
        module.height = GetPartHeight();
        if (module.slot == 0) {
            takesPanels[kEndFace] = 1;
            // The lower level takes no top panels and the upper one no bottom panels, so nothing
            // closes the chamber off between its two levels.
            takesPanels[kTopFace] = 0;
            module.extraHeight = GetPartHeight();
            if (GetAccessoryValue(kSecondDamperKind) == kNoSecondDamper) {
                const bool junctionNext = IsJunction(offer.GetNextSection(m_nPosition, 1));
                // Without a second damper the lying omega is for the heights between the two panel
                // limits; a taller or a lower part gets none. A junction after the chamber lets it
                // run the full length.
                if (!panelLong && panelWide)
                    AddProfile(module, face, start, GetProfileHeight() - kLyingOmegaBelowTop,
                               junctionNext ? length : length - kEndProfile, true);
                takesPanels[kEndFace] = 0;
            } else {
                AddOpeningSideOmegas(module, length - kLyingOmegaShortfall);
            }
        } else {
            // the damper sections stand one place before the chamber after a renumbering: the
            // opening profiles read the section before the chamber on every pass
            if (m_pDamper3) {
                m_pDamper3->SetPosition(m_nPosition);
                AddDamperOpeningProfiles(*m_pDamper3, module);
            }
            // What is left above the lower level: a height of 2000 over a part of 1200 leaves 800.
            module.extraHeight = GetHeight() - GetPartHeight();
            takesPanels[kBottomFace] = 0;
            module.upperRow = 1;
            if (GetAccessoryValue(kSecondDamperKind) == kStandardSecondDamper)
                AddOpeningSideOmegas(module, length - kLyingOmegaShortfall);
            else
                takesPanels[kEndFace] = 0;
            // Set last, because the omegas and the opening profiles above still read module.length
            // as the start of the module.
            module.length = length;
        }
        break;
    default:
        break;
    }
}

void CCamereMiscela::AddOpeningSideOmegas(infoPannelliSezione& module, double horizontalLength)
{
    const SectionUnit& offer = Offer();
    const double netHeight = offer.GetNetHeight(m_nPosition);
    if (netHeight < offer.UnitCasing().m_dMaxPanelWidth)
        return;
    const int face = SideWallFace(-1);
    const double start = module.length;
    const double profileHeight = GetProfileHeight();
    const bool panelLong = netHeight >= offer.UnitCasing().m_dMaxPanelLength;
    // The standing omega runs the whole profile height from 0. A part that reaches the longest
    // panel length gets it further in and has no lying one; a lower part gets both.
    AddProfile(module, face, start + (panelLong ? kTallPartStandingOmegaX : kStandingOmegaX), 0.0, profileHeight,
               false);
    if (!panelLong)
        AddProfile(module, face, start + kLyingOmegaX, profileHeight - kLyingOmegaBelowTop, horizontalLength, true);
}

void CCamereMiscela::AddDamperOpeningProfiles(CCamereMiscela& damper, infoPannelliSezione& module)
{
    const infoSerranda& record = damper.m_casing.dampers[0];
    // The last argument for a side damper tells the near side, 0, from the far side, 1. A place
    // not listed here gets no opening profiles.
    switch (damper.GetAccessoryValue(kDamperPositionKind)) {
    case kTopDamper:
        AddOpeningProfilesA(module, damper, record, kNoOffset);
        break;
    case kVerticalUnitFront:
        AddOpeningProfilesB(module, damper, record, damper.m_nDamperNumber == 3 ? kThirdDamperFace : kOtherDamperFace);
        break;
    case kSideDamper:
        AddOpeningProfilesD(module, damper, record, kNoOffset, kNoLift, 0);
        break;
    case kFarSideDamper:
        AddOpeningProfilesD(module, damper, record, kNoOffset, kNoLift, 1);
        break;
    default:
        break;
    }
}

// --- Top openings -----------------------------------------------------------------------------------

void CCamereMiscela::GetDamperRect(std::array<double, 2>& values, int mode)
{
    values = {0.0, 0.0};
    const infoSerranda& own = m_casing.dampers[0];
    const bool oneOrTwoDampers = m_nTypeCode == SectionType::MixingChamber || m_nTypeCode == SectionType::TwoDamperChamber;
    if (oneOrTwoDampers && GetAccessoryValue(kWallKind) == kTopWall) {
        // The second value is what remains between the damper and the section's end: a length of
        // 1000, a damper of 300 and an offset of 100 leave 600.
        values = {own.drawWidth, GetLength() - own.sizeB - DamperOffsetAt(own.offsetsB, 0)};
    } else if (m_nTypeCode == SectionType::ThreeDamperChamber && GetAccessoryValue(kDamperPositionKind) == kTopDamper) {
        // Mode 1 gives the damper's own width and offset, mode 0 the module's start with the
        // profile added to the offset. Any other mode leaves both values at 0, as does a damper
        // that is not in the top.
        if (mode == 1)
            values = {own.drawWidth, DamperOffsetAt(own.offsetsB, 0)};
        else if (mode == 0)
            values = {m_casing.moduleStartXMm, DamperOffsetAt(own.offsetsB, 0) + Offer().GetProfileSize()};
    }
}
