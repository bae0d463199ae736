// The omega profiles a section adds to the faces of its casing module, read from the profile
// rules of its type, and the module-break test.
#include "sections/base/CBaseSect.h"

#include "app/CZEFApp.h"
#include "app/CatalogueRecords.h"
#include "app/CatalogueTables.h"
#include "offer/SectionRowState.h"
#include "offer/UnitFigures.h"
#include "offer/UnitRow.h"
#include "platform/values/NumberHelpers.h"
#include "production/CasingModel.h"
#include "production/infoPannelliSezione.h"
#include "sections/base/SectionTypeCodes.h"
#include "sections/base/SectionUnit.h"

#include <algorithm>
#include <stdexcept>

namespace {
// Works out the omega profiles and the inspection door that a section contributes to the faces of
// its casing module. ComputeFrameProfiles notes where the section starts in the module, turns the
// catalogue rules of its type into profiles, then adds the profile at the door limit and the
// door's own frame. The door's size and place stay in m_casing.door, and AddFrameParts later looks
// for a panel with exactly that opening, so the profiles have to be computed before it runs.
// AddPanelDivisions draws the side accessories, and IsModuleBreakAfter decides whether the module
// ends behind the section.
constexpr double kProfileWidth = 50.0;
// a section this long closes its module before anything but a junction
constexpr double kLongestInModule = 2280.0;

// A rule with this face code names no single wall: its profile goes on faces 1, 3, 4 and 5 at the
// same place, through AddJointProfiles.
constexpr int kJointFace = -5;
// the mixing chamber's accessory that says where its dampers are
constexpr int kDamperPlace = 250;

// The length of a profile across the top or the bottom. A monobloc unit whose second unit
// stands beside the first (its split moves the end faces by the second part's width) carries
// the profile on into the frame the two units share, by half of two frame profiles less the
// profile's own width.
double CrossProfileLength(const SectionUnit& offer, int position)
{
    double length = offer.GetNetWidth(position);
    // With a frame profile of 60 the addition is (2 * 60 - 50) / 2 = 35.
    if (offer.Row().m_nUnitKind == 1 && offer.UnitCasing().m_bSecondUnitFaceShift
        && offer.Unit().m_nSplitIndex != -1)
        length += (2.0 * offer.GetProfileSize() - kProfileWidth) / 2.0;
    return length;
}

} // namespace

// A face the module does not have is an index error the casing model reports.
infoPareteSezione& CBaseSect::ModuleFace(infoPannelliSezione& module, int index)
{
    if (index < 0 || index >= module.faces.size())
        throw std::out_of_range("no such module face");
    return module.faces[index];
}

// The face is a zero-based index, while the positive codes of the rules count from one. Callers
// convert before they get here.
void CBaseSect::AddProfile(infoPannelliSezione& module, int face, double x, double y,
                           double length, bool horizontal, bool divisionOnly, double endPosition)
{
    ModuleFace(module, face).AddOmega(x, y, length, horizontal, 0, -1, -1, divisionOnly, false, 0,
                                      0, endPosition, -1);
}

// A leading equals sign marks a formula; other text is read as a whole number.
double CBaseSect::EvaluateRuleValue(const QString& text)
{
    return text.startsWith(u'=') ? EvaluateFormula(text) : double(StringToLong(text));
}

// Turns a rule's face code into a face index. Codes -1 and -2 are the inspection and connection
// sides, -3 and -4 the walls opposite them: with inspection side 1, code -1 gives face 1 and -3
// gives face 3. Positive codes count from one, so 5 gives face 4. Callers keep 0 and the joint
// code away, as those would give a negative index.
int CBaseSect::SideWallFace(int faceCode) const
{
    const SectionUnit& offer = Offer();
    switch (faceCode) {
    case -1:
        return offer.Unit().m_nInspectionSide == 1 ? 1 : 3;
    case -2:
        return offer.Unit().m_nConnectionSide == 1 ? 1 : 3;
    case -3:
        return offer.Unit().m_nInspectionSide == 1 ? 3 : 1;
    case -4:
        return offer.Unit().m_nConnectionSide == 1 ? 3 : 1;
    default:
        return faceCode - 1;
    }
}

// An upright stops at the door limit, except that it runs the full net height when this section or
// the next one is of the IsCoilOrType6 kinds.
double CBaseSect::GetProfileHeight()
{
    const double netHeight = Offer().GetNetHeight(m_nPosition);
    const double limit = GetDefault1870();
    if (netHeight <= limit || IsCoilOrType6())
        return netHeight;
    const CBaseSect* next = Offer().GetNextSection(m_nPosition, 1);
    return next && next->IsCoilOrType6() ? netHeight : limit;
}

// Puts one profile round the casing at the place a: -1 is the section's start, -2 its end, and
// other values are an offset from its start.
void CBaseSect::AddNeighbourProfiles(infoPannelliSezione& module, int a)
{
    const SectionUnit& offer = Offer();
    const int p = m_nPosition;
    if (a < 0) {
        CBaseSect* neighbour = nullptr;
        if (a == -2)
            neighbour = offer.GetNextSection(p, 1);
        else if (p > 1)
            neighbour = offer.GetPrevSection(p, 1);
        if (!neighbour || IsJunction(neighbour))
            return;
        // A neighbour of length 0 rules out the profile at the end, unless this section is a fan;
        // at the start it does not matter.
        if (neighbour->GetLength() == 0.0 && m_nTypeCode != SectionType::Fan && a != -1)
            return;
    }
    // A section no longer than the profile itself gets one only when a next section follows that
    // is not a junction.
    if (GetLength() <= kProfileWidth) {
        const CBaseSect* next = offer.GetNextSection(p, 1);
        if (!next || IsJunction(next))
            return;
    }
    double x = m_casing.moduleStartXMm;
    // The profile lies wholly inside the section: one of 600 that starts at 1000 gets it from 1550
    // to 1600.
    if (a == -2)
        x += GetLength() - kProfileWidth;
    else if (a != -1)
        x += a;
    const double netHeight = offer.GetNetHeight(p);
    const double netWidth = offer.GetNetWidth(p);
    AddProfile(module, 1, x, 0.0, netHeight, false);
    AddProfile(module, 3, x, 0.0, netHeight, false);
    AddProfile(module, 4, x, 0.0, netWidth, false);
    AddProfile(module, 5, x, 0.0, netWidth, false);
}

// A module taller than the door limit gets a horizontal profile at the limit on the inspection
// side, over its sections up to the first junction, mixing chamber or coil.
void CBaseSect::AddIntermediateProfile(infoPannelliSezione& module)
{
    const SectionUnit& offer = Offer();
    const double limit = GetDefault1870();
    // Only the first section of a module goes on, so the module gets this profile once.
    if (!IsFirstInModule() || offer.GetNetHeight(m_nPosition) <= limit || IsCoilOrType6())
        return;
    double length = GetLength() + module.length;
    for (int n = 1;; ++n) {
        CBaseSect* next = offer.GetNextSection(m_nPosition, n);
        if (!next || IsJunction(next))
            break;
        if (next->IsCoilOrType6()) {
            // Stops short of the coil, where GetProfileHeight lets the upright of the section
            // before it run the full net height.
            length -= offer.GetFixedInt50();
            break;
        }
        length += next->GetLength();
    }
    const int face = offer.Unit().m_nInspectionSide == 1 ? 1 : 3;
    // Calls AddOmega directly because its last argument is 0 here, where AddProfile passes -1.
    ModuleFace(module, face).AddOmega(module.length, limit, length, true, 0, -1, -1, false, false,
                                      0, 0, 0.0, 0);
}

namespace {

// The section that a walk from a position meets first, past one of length 0.
CBaseSect* NextWithLength(const SectionUnit& offer, int position)
{
    // Only one section of length 0 is passed over; the one behind it is taken as it is, even when
    // it is null.
    CBaseSect* next = offer.GetNextSection(position, 1);
    if (next && next->m_dLength == 0.0)
        next = offer.GetNextSection(position, 2);
    return next;
}

// The neighbour after the section lets a profile stand at the section's end.
bool NextTakesEndProfile(CBaseSect* next)
{
    return next && next->IsComplete() && !CBaseSect::IsJunction(next) && next->GetNeighbourKind(1) != 2;
}

// The neighbour before the section has a profile of its own at its end.
bool PreviousHasEndProfile(CBaseSect* previous)
{
    return previous && !CBaseSect::IsJunction(previous) && previous->GetNeighbourKind(2) != 0;
}

// The neighbour before the section leaves its end to this section.
bool PreviousLeavesEndProfile(CBaseSect* previous)
{
    // This is not the exact opposite of PreviousHasEndProfile: both are false without a neighbour,
    // and a junction is not excluded here.
    return previous && previous->GetNeighbourKind(2) == 0;
}

} // namespace

void CBaseSect::ComputeFrameProfiles(infoPannelliSezione& module)
{
    // Set before the early returns, because the module's length so far is the section's start, and
    // the methods that place profiles and mark the door measure from it.
    m_casing.moduleStartXMm = module.length;
    if (!IsComplete() || GetLength() <= 0.0)
        return;
    // In a later slot of the module only a three-damper chamber adds profiles; for another section
    // the module is marked as not in use.
    if (module.slot > 0 && m_nTypeCode != SectionType::ThreeDamperChamber) {
        module.inUse = 0;
        return;
    }
    // AddDoorProfiles may return before it sets this, so the answer of an earlier run must not
    // remain.
    m_casing.door.narrow = false;

    QList<CInfoOmegaADOAccessor> rules;
    if (theApp.m_pRsPanelDivisions.CopyRows(QStringLiteral("IDSEZIONE = %1").arg(m_nTypeCode), rules)) {
        for (const CInfoOmegaADOAccessor& rule : rules)
            AddRuleProfile(module, rule);
    }
    AddIntermediateProfile(module);
    AddDoorProfiles(module);
}

// Turns one catalogue rule into at most one profile, or one joint round the casing. POSIZIONE is
// an offset from the section's start when it is 0 or more, -1 for the start and -2 for the end. At
// the ends the neighbours decide whether the profile is added, so that two adjoining sections do
// not both place one.
void CBaseSect::AddRuleProfile(infoPannelliSezione& module, const CInfoOmegaADOAccessor& rule)
{
    const SectionUnit& offer = Offer();
    const int p = m_nPosition;
    const double sectionLength = GetLength();
    const double start = m_casing.moduleStartXMm;
    const int code = int(rule.FACCIA);

    // An empty condition means that the rule applies; a condition that evaluates to 0 drops it.
    if (!rule.CONDIZIONE.isEmpty() && EvaluateFormula(rule.CONDIZIONE) == 0.0)
        return;
    const double at = EvaluateRuleValue(rule.POSIZIONE);
    // the module boundary has its own profile
    if ((at == -2.0 || at == sectionLength) && IsLastInModule())
        return;

    if (rule.ORIZZONTALE == 1.0) {
        // On codes 1 and 3 the position is taken as it stands, on the others it counts from the
        // section's start: with a start of 1200, position 300 gives 300 on code 1 and 1500 on code
        // 2.
        const double x = at + (code == 1 || code == 3 ? 0.0 : start);
        const double length = EvaluateRuleValue(rule.LUNGHEZZA);
        const double y = EvaluateRuleValue(rule.ALTEZZA);
        // A horizontal rule with another negative code, with code 0, without a positive length or
        // with a negative height adds nothing.
        if (length > 0.0 && y >= 0.0 && (code == -1 || code == -2 || code > 0))
            AddProfile(module, SideWallFace(code), x, y, length, true, rule.DIVISIONE == 1);
        return;
    }
    if (code == kJointFace) {
        AddJointProfiles(module, int(at));
        return;
    }

    CBaseSect* previous = offer.GetPrevSection(p, 1);
    if (previous && previous->m_dLength == 0.0)
        previous = offer.GetPrevSection(p, 2);
    // A previous section of 50 mm or less is looked through to the one before it; the profile
    // is added once.
    const auto previousQualifies = [&]() {
        // With a previous section of 40 mm, both it and the one before it must have an end
        // profile; with one of 200 mm its own is enough.
        if (!PreviousHasEndProfile(previous))
            return false;
        if (previous->GetLength() > kProfileWidth)
            return true;
        return PreviousHasEndProfile(offer.GetPrevSection(previous->GetPosition(), 1));
    };
    const double netHeight = offer.GetNetHeight(p);
    const bool divisionOnly = rule.DIVISIONE == 1;
    // Position -1 leaves x at the section's start. For a section of 600 that starts at 1000,
    // position 200 gives 1200 and -2 gives 1550.
    double x = start;
    if (at >= 0.0)
        x += at;
    else if (at == -2.0)
        x += sectionLength - kProfileWidth;

    if (code == -1) {
        double length = EvaluateRuleValue(rule.LUNGHEZZA);
        // No positive length in the rule means the height from GetProfileHeight, which may stop at
        // the door limit.
        if (length <= 0.0)
            length = GetProfileHeight();
        const double y = EvaluateRuleValue(rule.ALTEZZA);
        if (at >= 0.0 || (at == -2.0 && NextTakesEndProfile(NextWithLength(offer, p)))
            || (at == -1.0 && previousQualifies()))
            AddProfile(module, SideWallFace(code), x, y, length, false, divisionOnly);
        return;
    }
    if (code == -2) {
        if (at >= 0.0)
            AddProfile(module, SideWallFace(-1), x, 0.0, netHeight, false, divisionOnly);
        else if ((at == -2.0 && NextTakesEndProfile(NextWithLength(offer, p)))
                 || (at == -1.0 && PreviousLeavesEndProfile(previous)))
            AddProfile(module, SideWallFace(code), x, 0.0, netHeight, false, divisionOnly);
        return;
    }
    if (code == -3 || code == -4) {
        double length = netHeight;
        // Only code -3 reads a length from the rule; code -4 takes the net height.
        if (code == -3) {
            length = EvaluateRuleValue(rule.LUNGHEZZA);
            if (length <= 0.0)
                length = netHeight;
        }
        if (at == -2.0 || (at == -1.0 && PreviousLeavesEndProfile(previous)))
            AddProfile(module, SideWallFace(code), x, 0.0, length, false, divisionOnly);
        return;
    }
    if (code <= 0)
        return;

    // the upper row stands on the lower one's top
    if (code == 6 && m_place.onTop)
        return;
    // Codes 1 to 4 are upright walls and take the net height; 5 and 6 run across the unit.
    const double length = code <= 4 ? netHeight : CrossProfileLength(offer, p);
    const int face = code - 1;
    if (at == -2.0) {
        // A division-only profile moves on by its own width to the section's end: 1550 becomes
        // 1600 for a section from 1000 to 1600.
        if (NextTakesEndProfile(NextWithLength(offer, p)))
            AddProfile(module, face, divisionOnly ? x + kProfileWidth : x, 0.0, length, false,
                       divisionOnly);
        return;
    }
    if (at >= 0.0) {
        const double y = EvaluateRuleValue(rule.ALTEZZA);
        const double wall = EvaluateRuleValue(rule.POSPARETE);
        // A positive wall position sends the profile to a partition wall inside the module instead
        // of the face itself.
        if (code == 1 && wall > 0.0) {
            PartitionWall(module, wall).AddOmega(0.0, y, length, false, 0, -1, -1, divisionOnly,
                                                 false, 0, 0, 0.0, -1);
        } else if (code == 3) {
            const double fromFarEnd = x + sectionLength;
            AddProfile(module, face, fromFarEnd, y, length, false, divisionOnly, fromFarEnd);
        } else {
            AddProfile(module, face, x, y, length, false, divisionOnly);
        }
        return;
    }
    // Across the unit, a previous section longer than 50 mm is enough whatever its end looks like;
    // on the other faces it must have left its end free.
    const bool added = (at == -1.0 && (code == 5 || code == 6))
                           ? previous && (previous->GetLength() > kProfileWidth || previousQualifies())
                           : !IsJunction(previous) && PreviousLeavesEndProfile(previous);
    if (added)
        AddProfile(module, face, start, 0.0, length, false, divisionOnly);
}

// The partition wall of the module at a position along it, appended when there is none.
infoPareteSezione& CBaseSect::PartitionWall(infoPannelliSezione& module, double wallPosition)
{
    // Indexes 0 to 5 are the module's own faces and partition walls follow them. Rules with the
    // same wall position share one wall.
    for (int i = 6; i < module.faces.size(); ++i) {
        if (module.faces[i].partitionStart == wallPosition)
            return module.faces[i];
    }
    // The wall's number counts from one: the first partition behind six faces is number 7.
    infoPareteSezione wall(int(module.faces.size()) + 1);
    wall.width = module.width - 2.0 * Offer().GetFixedInt50();
    wall.height = module.height;
    wall.partitionStart = wallPosition;
    module.faces.append(wall);
    // The reference holds only until the next wall is appended, since the list may then move its
    // elements.
    return module.faces.last();
}

// A joint row: at the section's end before a next section, at its start after a previous one
// that has no joint of its own, or inside the section.
void CBaseSect::AddJointProfiles(infoPannelliSezione& module, int at)
{
    const SectionUnit& offer = Offer();
    const int p = m_nPosition;
    CBaseSect* next = offer.GetNextSection(p, 1);
    if (next && next->GetLength() <= kProfileWidth)
        next = offer.GetNextSection(p, 2);
    if (at == -2 && (!next || IsJunction(next)))
        return;
    // A section of 50 mm or less has no room for a joint at the module's boundary.
    if (GetLength() <= kProfileWidth
        && ((at == -2 && IsLastInModule()) || (at == -1 && IsFirstInModule())))
        return;
    // A position inside the section always asks for a joint; position 0 never does.
    bool joint = at > 0;
    if (at == -2) {
        joint = p != offer.GetSectionCount();
    } else if (at == -1) {
        CBaseSect* previous = offer.GetPrevSection(p, 1);
        if (previous && !IsJunction(previous) && previous->GetNeighbourKind(2) != 2) {
            if (previous->GetLength() > kProfileWidth) {
                joint = true;
            } else {
                // A short previous section is looked through, and the one before it must have an
                // end profile.
                CBaseSect* before = offer.GetPrevSection(previous->GetPosition(), 1);
                joint = PreviousHasEndProfile(before);
            }
        }
    }
    // AddNeighbourProfiles tests the neighbours again, so a joint asked for here may still be
    // refused.
    if (joint)
        AddNeighbourProfiles(module, at);
}

// The jambs, the header and the inner frame of the inspection door of a partitioned section,
// with the door's size, place and hardware.
void CBaseSect::AddDoorProfiles(infoPannelliSezione& module)
{
    if (!NeedsPartition(true))
        return;
    const bool innerFrame = NeedsProfile();
    const SectionUnit& offer = Offer();
    const int p = m_nPosition;
    m_casing.door.hasHandles = true;
    m_casing.door.hasHinges = true;
    SelectDoorHardware();
    // -1 stands for no jamb on that side until one is placed below.
    m_casing.door.startMm = -1;
    m_casing.door.endMm = -1;
    const double limit = GetDefault1870();
    const int face = offer.Unit().m_nInspectionSide == 1 ? 1 : 3;
    const double sectionLength = GetLength();
    const double start = m_casing.moduleStartXMm;
    const double netHeight = offer.GetNetHeight(p);

    double width = GetStoredDimension(&module);
    int margin = 0;
    // A stored width wins. Without one the default is used, cut to the section's length less a
    // profile: a default of 600 in a section of 500 gives 450. Without a margin, a section between
    // the default and the full-door limit gets a door over its length: with limits of 600 and 900,
    // a section of 800 gives 750.
    if (width == 0.0) {
        width = offer.UnitCasing().m_nDefaultDoorWidth;
        if (sectionLength < width)
            width = sectionLength - kProfileWidth;
        margin = GetMinPanelDifference(&module);
        if (margin == 0 && sectionLength > offer.UnitCasing().m_nDefaultDoorWidth
            && sectionLength < offer.UnitCasing().m_nFullDoorLimit)
            width = sectionLength - kProfileWidth;
    } else if (width < sectionLength) {
        margin = GetMinPanelDifference(&module);
    }
    m_casing.door.widthMm = width;
    m_casing.door.heightMm = std::min(netHeight, limit);

    // a short spacer before the door is looked through, a short filter is not
    CBaseSect* previous = offer.GetPrevSection(p, 1);
    if (previous && previous->GetLength() <= 80.0 && !IsJunction(previous)
        && !(previous->GetTypeCode() == SectionType::PanelFilter && previous->GetLength() > 0.0))
        previous = offer.GetPrevSection(p, 2);
    CBaseSect* next = offer.GetNextSection(p, 1);
    if (next && next->GetLength() == 0.0)
        next = offer.GetNextSection(p, 2);

    // This counts from the module's start, whereas startMm and endMm in the door record count from
    // the section's start.
    const double doorStart = start + margin;
    bool jambBefore = false;
    if (p > 1 || margin > 0) {
        // A missing previous section or a junction gives -1, which matches neither 0 nor 10, so
        // only a margin can then bring a jamb.
        const int before = previous && !IsJunction(previous) ? previous->GetNeighbourKind(2) : -1;
        if ((before == 0 || before == 10 || margin > 0) && ReservedU()) {
            m_casing.door.startMm = margin;
            // At the very start of the module no jamb is added, and the opening begins there
            // without a shift.
            if (doorStart > 0.0) {
                AddProfile(module, face, doorStart, 0.0, netHeight, false);
                jambBefore = true;
            }
        } else {
            m_casing.door.startMm = 0;
            // When ReservedU answers false no profile is added here, but the opening still moves
            // on by a jamb's width.
            jambBefore = !ReservedU();
        }
    }
    const double jamb = jambBefore ? kProfileWidth : 0.0;

    if (ReservedV()) {
        // The door fits when its closing jamb also has room: 600 + 0 + 50 does not fit in a
        // section of 640.
        const bool fits = width + margin + kProfileWidth <= sectionLength;
        if ((!next || IsJunction(next) || next->GetNeighbourKind(2) == 2) && !fits) {
            // With nothing usable behind it, the door takes the rest of the section, less one
            // profile when it does not begin at the module's start.
            if (IsJunction(next) || p == offer.GetSectionCount())
                m_casing.door.widthMm = sectionLength + start - doorStart - (doorStart > 0.0 ? kProfileWidth : 0.0);
        } else {
            const double doorEnd = doorStart + width + jamb;
            m_casing.door.widthMm = doorEnd - doorStart - jamb;
            // What remains behind the opening: a section of 900 with a door of 600, no margin and
            // a first jamb leaves 250, and the closing jamb stands 650 from the section's start.
            const double rest = sectionLength - margin - width - jamb;
            const CBaseSect* after = offer.GetNextSection(p, 1);
            // The closing jamb is left out where it has no room or would fall on the module's end.
            // A rest of exactly 50 is still enough inside a module, but not in its last section.
            const bool leftOut
                = ((!next || next->GetNeighbourKind(1) == 2) && rest < kProfileWidth)
                  || (IsLastInModule() && rest <= kProfileWidth)
                  || (after && after->m_dLength == 0.0 && IsLastInModule()
                      && sectionLength + start <= offer.GetFixedIntZero() + doorEnd);
            if (!leftOut) {
                AddProfile(module, face, doorEnd, 0.0, netHeight, false);
                m_casing.door.endMm = TruncateToInt32(doorEnd - start);
            }
        }
    }
    // AddFrameParts marks a narrow door with 2 instead of 1.
    m_casing.door.narrow = m_casing.door.widthMm <= 300.0;

    const double frameX = doorStart + jamb;
    // Above the limit a header closes the opening at the top. Next to a mixing chamber with
    // certain damper places it starts one profile earlier or is one profile shorter.
    if (netHeight > limit) {
        double headerX = frameX;
        double headerLength = m_casing.door.widthMm;
        if (!IsFirstInModule() && p >= 3) {
            const CBaseSect* before = offer.GetPrevSection(p, 1);
            if (before && before->GetTypeCode() == SectionType::MixingChamber
                && before->GetAccessoryValue(kDamperPlace) == 62)
                headerX -= kProfileWidth;
            else if (m_nTypeCode == SectionType::MixingChamber && GetAccessoryValue(kDamperPlace) == 473)
                headerLength -= kProfileWidth;
        }
        AddProfile(module, face, headerX, limit, headerLength, true);
        m_casing.door.heightMm = limit;
    }
    if (innerFrame && ReservedN()) {
        // 90-mm panels need a wider frame
        const bool thick = offer.PanelThicknessFromCode(-1) == 90;
        // Each frame profile takes this much off the opening. For a net height of 1000 below the
        // limit, 90-mm panels put the profiles at 850 and 100 and leave 1000 - 150 - 150 = 700;
        // other panels put them at 950 and 0 and leave 900.
        const double lowered = thick ? 150.0 : kProfileWidth;
        // From the limit upwards only the lower frame profile is added.
        if (netHeight < limit) {
            AddProfile(module, face, frameX, netHeight - kProfileWidth - (thick ? 100.0 : 0.0),
                       m_casing.door.widthMm, true);
            m_casing.door.heightMm -= lowered;
        }
        AddProfile(module, face, frameX, thick ? 100.0 : 0.0, m_casing.door.widthMm, true);
        m_casing.door.heightMm -= lowered;
    }
}

// Marks the first free panel of the door face that has the door's opening as the door.
void CBaseSect::AddFrameParts(infoPannelliSezione& module)
{
    if (!IsComplete() || !(NeedsPartition(true) || ReservedO()))
        return;
    const bool afterModuleStart = HasDamperDimensions();
    const int face = Offer().Unit().m_nInspectionSide == 1 ? 1 : 3;
    QList<svilPann>& panels = ModuleFace(module, face).panels;
    for (svilPann& panel : panels) {
        // The sizes are compared exactly and in both orientations, so the panels must already be
        // laid out and the door figures unchanged since AddDoorProfiles.
        const bool opening = (panel.lucex == m_casing.door.widthMm && panel.lucey == m_casing.door.heightMm)
                             || (panel.lucex == m_casing.door.heightMm && panel.lucey == m_casing.door.widthMm);
        // A panel already marked as a door is passed over; for a section with damper dimensions,
        // so are panels that lie before its start.
        if (!opening || panel.bDoor != 0 || (afterModuleStart && panel.posx < m_casing.moduleStartXMm))
            continue;
        panel.bDoor = m_casing.door.narrow ? 2 : 1;
        if (m_nTypeCode == SectionType::Fan)
            panel.doorType = qint16(ReservedE(1));
        panel.nManiglie = qint16(m_casing.door.handleCount);
        ReservedR(panel, face);
        return;
    }
    // A section that needs a door and finds no matching panel ends in an exception that the caller
    // has to expect.
    throw std::out_of_range("no door panel on the door face");
}

// Draws the side accessories of the section. Without a partition only the kinds that carry side
// accessories go on; any other answers its type code.
int CBaseSect::AddPanelDivisions(infoPannelliSezione& module, int a, int)
{
    const SectionUnit& offer = Offer();
    const int t = m_nTypeCode;
    const bool carriesSideAccessories = (t >= SectionType::SteamHumidifier && t <= SectionType::NozzleHumidifier) || (t >= SectionType::Fan && t <= SectionType::RotaryRecovery)
                                        || SectionUnit::IsFilterSection(this)
                                        || (t >= SectionType::MixingChamber && t <= SectionType::ThreeDamperChamber) || t == SectionType::AbsoluteFilter;
    if (!NeedsPartition(false) && !carriesSideAccessories)
        return t;
    int d = 0;
    // The side passed in counts only when both tests hold; otherwise the choice falls to 0.
    if (!(IsFirstInModule() && GetMinPanelDifference(&module) == 0)
        && GetComponentOffset(module) != offer.GetProfileSize())
        d = a;
    // the door side chosen first in a rebuild holds for the section's later calls
    const int e = m_casing.door.side == 1 ? 0 : m_casing.door.side == 0 ? 1 : d;
    // Stores the opposite of e, and the line above turns it back. With d = 1 and no side chosen
    // yet, side becomes 0, and the next call reads e = 1 again.
    m_casing.door.side = e ^ 1;
    // Without a stored width nothing is drawn, but the door side chosen above is already kept.
    double f = GetStoredDimension(&module);
    if (f <= 0.0)
        return 0;
    if (NeedsProfile() && GetProfileLength(module) > 0.0)
        f = GetProfileLength(module);
    // the drawings take the length the accessories are spread over
    AddSideAccessoryDrawings(module, GetComponentOffset(module), qRound(f));
    return 0;
}

bool CBaseSect::IsModuleBreakAfter(double moduleLength, int count)
{
    const SectionUnit& offer = Offer();
    CBaseSect* next = offer.GetNextSection(m_nPosition, 1);
    // A plenum shorter than 50 mm is looked through, so the section behind it decides about the
    // break.
    if (next && next->GetTypeCode() == SectionType::Plenum && next->GetLength() < kProfileWidth)
        next = offer.GetNextSection(m_nPosition, 2);
    const int nextType = next ? next->GetTypeCode() : 0;
    if (nextType == SectionType::PlateRecovery || (nextType == SectionType::ThreeDamperChamber && offer.Unit().m_bVertical))
        return true;
    // An overlong module breaks only before a suitable section: a fan once count is above 0, or
    // above 1 for a return fan, and a silencer once it is above 2.
    if (moduleLength > offer.Figures().m_nMaxModuleLength) {
        if (nextType == SectionType::Fan && count > (next->IsReturnFan() ? 1 : 0))
            return true;
        if (nextType == SectionType::Silencer && count > 2)
            return true;
    }
    return GetLength() >= kLongestInModule && next && !IsJunction(next);
}

bool CBaseSect::ReservedT()
{
    return true;
}

// AddFrameParts writes this answer into the door panel of a fan section as its door type.
int CBaseSect::ReservedE(int)
{
    return 0;
}

// The answer false leaves out the inner door frame even when NeedsProfile asks for it.
bool CBaseSect::ReservedN()
{
    return true;
}

// The answer true makes AddFrameParts look for a door panel without a partition, though
// AddDoorProfiles sets no door size for such a section.
bool CBaseSect::ReservedO()
{
    return false;
}

// Called with the door panel once it is marked and has its handle count; the base adds nothing.
void CBaseSect::ReservedR(svilPann&, int)
{
}

bool CBaseSect::ReservedU()
{
    return true;
}

// The answer false skips both the closing jamb and the fitting of the door's width to the section.
bool CBaseSect::ReservedV()
{
    return true;
}
