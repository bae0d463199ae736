// The omega profiles around the damper openings of a section's casing: across the ends of an
// opening, along its sides and, across a very wide opening, an intermediate frame. The mixing
// chambers and the plate recuperator call them while they compute their frame profiles.
#include "sections/base/CBaseSect.h"

#include "production/infoPannelliSezione.h"
#include "sections/base/SectionUnit.h"

#include <algorithm>

namespace {
constexpr int kTopFace = 4;
// the unit's net sizes from the split on
constexpr int kWholeUnit = 99;
constexpr double kProfileWidth = 50.0;
// the two dampers of a twin opening stand this far apart
constexpr double kTwinDamperPitch = 345.0;
// a narrow unit takes the start profile of a top opening after a section without end profile
constexpr double kNarrowUnitWidth = 1800.0;
// on an end wall narrower than this the twin opening is held by a vertical profile at 2175 mm
constexpr double kTwinWallWidth = 4005.0;
constexpr double kTwinWallProfileX = 2175.0;
// side profiles need this much room beside the opening
constexpr double kSideRoom = 100.0;

// An opening this wide (a standard damper a little sooner) is split by a frame.
bool IsWideOpening(double width, double sizeA, bool standard)
{
    return width > 2480.0 || (standard && sizeA > 2350.0);
}

// Where the frame crosses a wide opening: at 1870 mm when more than 1260 mm would be left
// beyond 1565 mm, else at 1565 mm.
constexpr double kLowWideFrame = 1565.0;
double WideOpeningFrame(double width)
{
    return width - kLowWideFrame > 1260.0 ? 1870.0 : kLowWideFrame;
}

// The opening of a standard damper: a fixed opening in a low unit; elsewhere one profile more
// when the damper and its 40-mm frame leave a profile's room beyond the opening.
double StandardOpeningLength(double length, double netHeight, double sizeB)
{
    if (netHeight < 610.0)
        return netHeight - 275.0;
    if ((netHeight - length) - (netHeight - sizeB - 40.0) >= kProfileWidth)
        return length + kProfileWidth;
    return length;
}

bool HasBothSizes(const infoSerranda& damper)
{
    return damper.sizeA != 0.0 && damper.sizeB != 0.0;
}

} // namespace

bool CBaseSect::AddOpeningProfilesA(infoPannelliSezione& module, const CBaseSect& holder,
                                    infoSerranda damper, double xOffset)
{
    if (!HasBothSizes(damper))
        return false;
    const SectionUnit& offer = Offer();
    const int p = m_nPosition;
    const double start = m_casing.moduleStartXMm;
    const double x0 = start + xOffset;
    const double sectionLength = GetLength();
    const double unitWidth = offer.GetNetWidth(kWholeUnit);
    const double width = offer.GetNetWidth(p);
    const double height = offer.GetNetHeight(p);
    const bool standard = damper.standardFlag != 0;
    const bool twin = damper.count == 2;
    CSortingArray& top = ModuleFace(module, kTopFace).omegas;
    const qsizetype profilesBefore = top.size();

    bool startProfile = false;
    const CBaseSect* previous = offer.GetPrevSection(p, 1);
    if (xOffset > 0.0) {
        startProfile = true;
    } else if (xOffset == 0.0 && previous && !IsJunction(previous) && holder.GetPosition() >= 2
               && !IsFirstInModule()) {
        CBaseSect* beforeHolder = offer.GetPrevSection(holder.GetPosition(), 1);
        startProfile = beforeHolder && beforeHolder->GetNeighbourKind(1) == 0
                       && offer.GetWidth(p) < kNarrowUnitWidth;
    }
    if (startProfile)
        AddProfile(module, kTopFace, x0, 0.0, unitWidth, false, true);

    double length = AdjustDimension(damper.sizeB, 0);
    if (xOffset <= 0.0) {
        if (!IsLastInModule() || m_nTypeCode == SectionType::ThreeDamperChamber) {
            // a twin opening's end profile only divides the panels
            if (twin)
                length -= kProfileWidth;
            const double x = start + length;
            if (standard)
                length = StandardOpeningLength(length, height, damper.sizeB);
            if (IsWideOpening(width, damper.sizeA, standard) && damper.count == 1
                && !IsAloneInModule()) {
                const double frame = WideOpeningFrame(width);
                double alongModule = start + sectionLength;
                for (int n = 1;; ++n) {
                    CBaseSect* next = offer.GetNextSection(p, n);
                    if (!next || IsJunction(next))
                        break;
                    alongModule += next->GetLength();
                }
                AddProfile(module, kTopFace, x, 0.0, frame, false, true);
                AddProfile(module, kTopFace, x, frame + kProfileWidth, width - frame - kProfileWidth,
                           false, true);
                AddProfile(module, kTopFace, start, frame, alongModule, true, false);
            } else {
                AddProfile(module, kTopFace, twin ? AdjustDimension(damper.sizeB, 0) : x, 0.0, width,
                           false, !twin);
            }
            if (standard)
                AddProfile(module, kTopFace, width - damper.sizeA - 40.0, height - length, length,
                           false, true);
        }
        // a recuperator's opening shorter than half the section gets one more profile: a copy of
        // the last one, moved to the opening's end
        if (m_nTypeCode == SectionType::PlateRecovery && damper.sizeB < sectionLength / 2.0
            && top.size() > profilesBefore) {
            infoOmega end = top.last();
            end.positionX
                = start + damper.sizeB - kProfileWidth + (startProfile ? kProfileWidth : 0.0);
            top.append(end);
        }
    } else if (damper.sizeB < sectionLength / 2.0 || !IsJunction(offer.GetNextSection(p, 1))) {
        const double x = x0 + AdjustDimension(damper.sizeB, 0);
        if (!(IsAloneInModule() && x >= sectionLength))
            AddProfile(module, kTopFace, x, 0.0, unitWidth, false, true);
    }

    if (unitWidth - damper.sizeA >= kSideRoom) {
        double y = (unitWidth - damper.sizeA) / 2.0;
        double apart = damper.sizeA;
        double along = m_nTypeCode == SectionType::ThreeDamperChamber ? m_dExtraLength + damper.sizeB
                                                      : std::min(length, sectionLength);
        if (twin) {
            y = (unitWidth - kTwinDamperPitch) / 2.0;
            apart = kTwinDamperPitch;
            along = AdjustDimension(damper.sizeB, 0);
        }
        AddProfile(module, kTopFace, x0, y, along, true, true);
        AddProfile(module, kTopFace, x0, y + apart, along, true, true);
    }
    return true;
}

bool CBaseSect::AddOpeningProfilesB(infoPannelliSezione& module, const CBaseSect&,
                                    const infoSerranda& damper, int faceCode)
{
    if (damper.spansB.isEmpty())
        return false;
    const SectionUnit& offer = Offer();
    const int p = m_nPosition;
    const int sections = offer.GetSectionCount();
    // the outlet wall of the unit's last section, else the inlet wall
    const int wall = p == sections && sections > 1 ? 2 : 0;
    const double width = offer.GetNetWidth(p);
    const double height = offer.GetNetHeight(p);
    const bool standard = damper.standardFlag != 0;
    double length = AdjustDimension(damper.sizeB, 0);

    if (damper.count == 1) {
        if (offer.GetHeight(p) <= damper.sizeB)
            return true;
        if (standard)
            length = StandardOpeningLength(length, height, damper.sizeB);
        const double y = height - length;
        if (IsWideOpening(damper.sizeA, damper.sizeA, standard)) {
            const double frame = WideOpeningFrame(width);
            AddProfile(module, wall, 0.0, y, frame, true, true);
            AddProfile(module, wall, frame + kProfileWidth, y, width - frame - kProfileWidth, true,
                       true);
            AddProfile(module, wall, kLowWideFrame, 0.0, height, false, false);
        } else {
            AddProfile(module, wall, 0.0, y, width, true, true);
        }
        if (standard)
            AddProfile(module, wall, width - damper.sizeA - 40.0, y, length, false, true);
        return true;
    }
    if (faceCode == kTopFace) {
        const double along = damper.sizeB + (IsFirstInModule() ? m_dExtraLength : 0.0);
        AddProfile(module, kTopFace, 0.0, damper.sizeA, along, true, false);
        return true;
    }
    const double y = height - length;
    AddProfile(module, wall, 0.0, y - kProfileWidth, width, true, false);
    if (faceCode == 0) {
        const double c = (width - kTwinDamperPitch) / 2.0;
        AddProfile(module, wall, c, y, length, false, true);
        AddProfile(module, wall, c + kTwinDamperPitch, y, length, false, true);
        if (width < kTwinWallWidth)
            AddProfile(module, wall, kTwinWallProfileX, 0.0, y - kProfileWidth, false, false);
    }
    return true;
}

bool CBaseSect::AddOpeningProfilesC(infoPannelliSezione& module, const CBaseSect&,
                                    infoSerranda damper, double xOffset, int side)
{
    if (!HasBothSizes(damper))
        return false;
    // a partitioned section frames the start of its wall with its door profiles
    if (NeedsPartition(true) && xOffset == 0.0)
        return true;
    const SectionUnit& offer = Offer();
    const int p = m_nPosition;
    const int face = SideWallFace(side == 0 ? -1 : -3);
    const double start = m_casing.moduleStartXMm;
    const double x0 = start + xOffset;
    const double unitHeight = offer.GetNetHeight(kWholeUnit);

    CBaseSect* previous = offer.GetPrevSection(p, 1);
    if (xOffset > 0.0
        || (xOffset == 0.0 && p >= 2 && previous && !IsJunction(previous)
            && previous->GetNeighbourKind(1) == 0))
        AddProfile(module, face, x0, 0.0, unitHeight, false);
    if (xOffset > 0.0) {
        const CBaseSect* next = offer.GetNextSection(p, 1);
        if (next && !IsJunction(next))
            AddProfile(module, face, x0 + damper.sizeA, 0.0, unitHeight, false);
    } else if (!IsLastInModule()) {
        AddProfile(module, face, start + damper.sizeB - kProfileWidth, 0.0, unitHeight, false);
    }
    if (unitHeight - damper.sizeA >= kSideRoom) {
        const double y = (unitHeight - damper.sizeA) / 2.0;
        AddProfile(module, face, x0, y, damper.sizeB, true, true);
        AddProfile(module, face, x0, y + damper.sizeA, damper.sizeB, true, true);
    }
    return true;
}

bool CBaseSect::AddOpeningProfilesD(infoPannelliSezione& module, const CBaseSect&,
                                    infoSerranda damper, double xOffset, double yOffset, int side)
{
    if (!HasBothSizes(damper))
        return false;
    const SectionUnit& offer = Offer();
    const int face = SideWallFace(side == 0 ? -1 : -3);
    const double start = m_casing.moduleStartXMm;
    const double sectionLength = GetLength();
    const double profile = offer.GetProfileSize();
    const double unitHeight = offer.GetNetHeight(kWholeUnit);

    const double x = (sectionLength - damper.sizeA) / 2.0 + start - profile + xOffset;
    // an opening that nearly fills the section takes the section's own end profiles
    const bool jambs = x > kProfileWidth;
    if (jambs) {
        AddProfile(module, face, x, yOffset, unitHeight, false);
        AddProfile(module, face, x + profile + damper.sizeA, yOffset, unitHeight, false);
    }
    if (unitHeight - damper.sizeB >= kSideRoom) {
        const double y = (unitHeight - damper.sizeB) / 2.0 + yOffset;
        // between the jambs: the opening centred in the section's length
        const double from = jambs ? x + profile : 0.0;
        const double along = jambs ? damper.sizeA : sectionLength;
        AddProfile(module, face, from, y, along, true, true);
        AddProfile(module, face, from, y + damper.sizeB, along, true, true);
    }
    return true;
}
