// The plate exchanger in the casing and the executive drawing: the omega profiles of its module,
// the pack standing on its edge (turned by 45 degrees) in the side elevation with its bypass,
// the pack's units across the plan, and its dampers.
//
// The module record's fields as the plate uses them: `slot` is the face index of the casing
// computation's call (0 to 3), `length` the module start S (on the upper level's module of a unit
// of two levels, S plus the section's length), `width` the module's width; `inUse`
// is the module's frame flag and faceTakesPanels[0] and [2] the flags of the two faces the pack
// takes. A CAD object's value 1 is `pen`, value 5 `y3`.
#include "sections/recovery/CRecupStaticoSect.h"

#include "offer/UnitRow.h"
#include "platform/recoverylib/RecoveryCatalogue.h"
#include "platform/values/NumberHelpers.h"
#include "production/CadViews.h"
#include "production/CasingModel.h"
#include "production/infoPannelliSezione.h"
#include "sections/base/SectionUnit.h"

#include <algorithm>

using namespace cad;

namespace {

constexpr qint32 kPackLine = 8;
constexpr qint32 kPackDimensionLine = 12;

// The pack's diagonal and half of it against its side, to the places the drawing rounds them.
constexpr double kDiagonal = 1.4142;
constexpr double kHalfDiagonal = 0.7071;
constexpr double kExactDiagonal = 1.4142135;
// the ticks on the separator and corner lines: 10 mm along 45 degrees
constexpr double kTick = 14.142;
// half the gap between the two lines of a separator
constexpr double kHalfGap = 2.5;
// the pack's axis stands this far before the diagonal offset
constexpr double kAxisShift = 20.0;
constexpr double kHeightDimensionInset = 100.0;
// the plan draws the upper level of a unit of two levels this far beside the first
constexpr double kPlanRowGapMm = 750.0;
// panel divisions after the section's end, on its door side of choice
constexpr int kDivisionsAfterSection = -2;
// the upper level of a unit of two levels stands this far above the lower level's net height
constexpr double kLevelGapMm = 100.0;

// The pack's module, mm.
constexpr double kStoredDimensionMm = 600.0;
constexpr int kProductionBypassMm = 160;
constexpr double kLowPackHeight = 1080.0;
constexpr double kFirstProfileX = 650.0;
constexpr double kSecondProfileX = 955.0;
constexpr double kSecondProfileXTall = 1260.0;
constexpr double kFirstProfileY = 955.0;
constexpr double kSecondProfileY = 1960.0;
constexpr double kThirdProfileY = 2660.0;
// the pack's omega profiles stand this far below the middle of the end faces, less a profile
constexpr double kMiddleProfileDrop = 25.0;

// The margin beside the pack, mm, and the machine models whose packs stand without it or with
// 100 mm less of it.
constexpr double kPackMarginMm = 113.0;
constexpr double kExtraLengthMarginMm = 150.0;
constexpr double kNarrowModelMarginMm = 100.0;
bool StandsWithoutMargin(int idModel)
{
    return idModel == 18 || idModel == 19 || idModel == 20;
}
constexpr int kNarrowMarginModel = 1;

// The height E of the lowest horizontal omega of the pack's side, by the unit's standard
// heights, mm.
double LowestSideProfile(double heightMm)
{
    if (heightMm == 1500.0 || heightMm == 2110.0)
        return 255.0;
    if (heightMm == 2720.0)
        return 280.0;
    if (heightMm == 3330.0)
        return 585.0;
    return 0.0;
}

// The room t below the pack, by the unit's standard heights, mm.
double RoomBelowPack(double heightMm)
{
    if (heightMm == 1500.0)
        return 140.0;
    if (heightMm == 2110.0)
        return 250.0;
    if (heightMm == 2720.0)
        return 400.0;
    if (heightMm == 3330.0)
        return 705.0;
    return 60.0;
}

// Heights whose pack stands in the middle of the section's height.
bool CentresThePack(double heightMm)
{
    return heightMm == 2060.0 || heightMm == 2365.0 || heightMm == 3280.0;
}

// Where the pack stands in the view that shows it on its edge: its axis x, the x of its left and
// right corners and their height, its upper and lower tips.
struct PackOutline
{
    double x = 0.0;
    double left = 0.0;
    double right = 0.0;
    double corners = 0.0;
    double top = 0.0;
    double bottom = 0.0;
};

// Two lines 5 mm apart from a corner of the pack to the section's end.
void AddCornerLines(CArrayCad& objects, qint16 view, qint16 at, double corner, double end, double y)
{
    objects.append(infoOggettiCad::Make(view, kLine, corner, end, y + kHalfGap, y + kHalfGap, at));
    objects.append(infoOggettiCad::Make(view, kLine, corner, end, y - kHalfGap, y - kHalfGap, at));
}

// The ticks on the corner lines: `towards` is 1 for the corner on the left, whose ticks point
// right, and -1 for the one on the right.
void AddCornerTicks(CArrayCad& objects, qint16 view, qint16 at, double corner, double y, double towards)
{
    const double up = y + kHalfGap;
    const double down = y - kHalfGap;
    const double inward = corner + towards * kTick;
    const auto add = [&](double x1, double x2, double y1, double y2) {
        objects.append(infoOggettiCad::Make(view, kLine, x1, x2, y1, y2, at));
    };
    add(corner, inward, up, up + kTick);
    add(corner, inward, down, down - kTick);
    add(inward, corner, down - kTick, down - 2.0 * kTick);
    add(inward, corner, up + kTick, up + 2.0 * kTick);
}

} // namespace

bool CRecupStaticoSect::DampersStackAtFront()
{
    const SectionUnit& offer = Offer();
    return offer.Unit().m_bVertical
           || (offer.Unit().m_bStacked && DamperAtFront(m_outdoorDamper) && DamperAtFront(m_exhaustDamper));
}

void CRecupStaticoSect::ComputeFrameProfiles(infoPannelliSezione& module)
{
    if (!IsComplete())
        return;
    const SectionUnit& offer = Offer();
    // a pack taller than a module goes with its upper module instead
    if (module.slot == kUpperLevelSlot && offer.Unit().m_bVertical
        && GetHeight() <= offer.UnitCasing().m_nModuleSizeLimit) {
        TakeUpperLevelModule(module);
        return;
    }
    if (module.slot > 0) {
        module.inUse = 0;
        return;
    }
    module.inUse = 1;
    module.faceTakesPanels[0] = 1;
    module.faceTakesPanels[2] = 1;
    m_casing.storedDimensionMm = kStoredDimensionMm;
    module.width = offer.GetNetWidth(SectionUnit::kSupplyPart) + GetExtensionLength(-1);
    const double height = GetHeight();
    m_plate.drawingHeightMm = height;
    m_plate.heightDifferenceMm = height - offer.GetNetHeight(m_nPosition);
    // the drawing shows the bypass at the length its damper is built with
    m_plate.chosen.bypassLengthMm = kProductionBypassMm;
    AddPackProfiles(module);
}

double CRecupStaticoSect::UpperLevelHeight()
{
    // the upper level stands on the lower one's net height and the profiles between them
    return GetHeight() - Offer().GetNetHeight(SectionUnit::kSupplyPart) - kLevelGapMm;
}

void CRecupStaticoSect::TakeUpperLevelModule(infoPannelliSezione& module)
{
    // The pack's place on the upper level is a module of its own: as long as the pack's section,
    // as high as the upper level, as wide as the pack's module. Its length field holds where the
    // section starts in it while the casing walks the sections, and is kept when the module closes:
    // the section's end is its length.
    module.inUse = 1;
    // the casing of the pack's module through both levels holds the panels
    module.faceTakesPanels.fill(0);
    module.length += GetLength();
    module.height = UpperLevelHeight();
    module.width = Offer().GetNetWidth(SectionUnit::kSupplyPart) + GetExtensionLength(-1);
}

void CRecupStaticoSect::AddPackProfiles(infoPannelliSezione& module)
{
    const SectionUnit& offer = Offer();
    const double a = offer.GetFixedReal50();
    const double p = offer.GetProfileSize();
    const double h = GetHeight();
    const double l = GetLength();
    const double netWidth = offer.GetNetWidth(SectionUnit::kSupplyPart);
    const double e = LowestSideProfile(h);
    const bool tall = h >= 2720.0;
    double verticalLength = h - 3.0 * a - e;
    if (tall)
        verticalLength -= e + a;
    // the inspection side takes the verticals, the other side the horizontal rows
    const int sideA = offer.Unit().m_nInspectionSide == 1 ? 1 : 3;
    const int sideB = sideA == 1 ? 3 : 1;
    constexpr bool kHorizontal = true;
    constexpr bool kVertical = false;

    const double middle = h / 2.0 - p - kMiddleProfileDrop;
    AddProfile(module, 0, 0.0, middle, netWidth, kHorizontal);
    AddProfile(module, 2, 0.0, middle, netWidth, kHorizontal);
    if (h == kLowPackHeight)
        return;
    if (h < 2110.0) {
        const double centre = l / 2.0 + module.length - kMiddleProfileDrop;
        AddProfile(module, sideA, centre, e + a, verticalLength, kVertical);
    } else {
        AddProfile(module, sideA, kFirstProfileX, e + a, verticalLength, kVertical);
        AddProfile(module, sideA, tall ? kSecondProfileXTall : kSecondProfileX, e + a, verticalLength, kVertical);
    }
    AddProfile(module, sideA, 0.0, e, l, kHorizontal);
    if (tall)
        AddProfile(module, sideA, 0.0, h - 3.0 * a - e, l, kHorizontal);
    if (h == 2110.0)
        AddProfile(module, sideB, kFirstProfileX, 0.0, h - 2.0 * a, kVertical);
    else
        AddProfile(module, sideB, 0.0, kFirstProfileY, l, kHorizontal);
    if (tall)
        AddProfile(module, sideB, 0.0, kSecondProfileY, l, kHorizontal);
    if (h == 3330.0)
        AddProfile(module, sideB, 0.0, kThirdProfileY, l, kHorizontal);
}

void CRecupStaticoSect::BuildProductionParts(infoPannelliSezione& module)
{
    const SectionUnit& offer = Offer();
    const bool twoLevels = offer.Unit().m_bVertical;
    // a pack taller than a module of a unit of two levels goes with its upper module, unless a
    // junction follows it
    const bool withUpperModule = twoLevels && GetHeight() > offer.UnitCasing().m_nModuleSizeLimit
                                 && !IsJunction(offer.GetNextSection(m_nPosition, 1));
    switch (module.slot) {
    case 0:
        if (withUpperModule)
            return;
        break;
    case 1:
        BuildRecoveryDamperParts(module);
        if (!withUpperModule)
            return;
        break;
    case kUpperLevelSlot:
        if (!twoLevels)
            return;
        break;
    default:
        return;
    }
    if (module.slot == kUpperLevelSlot) {
        // The upper level's module holds the section's end; it shows the pack, while the pack's
        // module through both levels holds its panels and its drain pan.
        const double sectionEnd = module.length;
        module.length -= GetLength();
        AddPackDrawing(module, UpperLevelHeight());
        module.length = sectionEnd;
        return;
    }
    AddPackDrawing(module, m_plate.drawingHeightMm);
    AddPanelDivisions(module, kDivisionsAfterSection, 0);
    // the drain pans start behind the frame profile, as the wheel's do
    BuildDrainPans(module, offer.GetProfileSize(), this);
}

double CRecupStaticoSect::PackGap(double packSideMm)
{
    const SectionUnit& offer = Offer();
    const double h = GetHeight();
    const double p = offer.GetProfileSize();
    const int arrangement = GetAccessoryValue(kArrangementOption);
    double margin = kPackMarginMm;
    if (arrangement == kArrangementStandard || arrangement == kArrangementUpperRight)
        margin = 0.0;
    if (m_plate.chosen.extraLengthMm != 0)
        margin -= kExtraLengthMarginMm;
    if (StandsWithoutMargin(offer.Unit().m_nIdModel))
        margin = 0.0;
    const double diagonal = packSideMm * kExactDiagonal;
    double gap;
    if (CentresThePack(h)) {
        gap = (h - (diagonal + margin) - 2.0 * p) / 2.0;
    } else {
        if (offer.Unit().m_nIdModel == kNarrowMarginModel)
            margin -= kNarrowModelMarginMm;
        gap = h - (margin + RoomBelowPack(h) + diagonal) - 2.0 * p;
    }
    // a pack that fills the height exactly hangs from the upper part's top instead
    if (gap == 0.0) {
        if (GetAccessoryValue(kLevelsOption) == kTwoLevels) {
            const double r = RoundToDecimals(packSideMm * kHalfDiagonal / 10.0, 0);
            gap = (m_plate.drawingHeightMm - offer.GetNetHeight(SectionUnit::kSupplyPart)) - r * 10.0 - 3.0 * p;
        } else {
            gap = m_plate.heightDifferenceMm - packSideMm * kHalfDiagonal;
        }
    }
    if (GetModuleKind() != 0)
        gap -= p;
    return gap;
}

void CRecupStaticoSect::AddPackDrawing(infoPannelliSezione& module, double levelHeightMm)
{
    const SectionUnit& offer = Offer();
    const SRecuResult& chosen = m_plate.chosen;
    const double ht = chosen.heightMm;
    const bool planView = offer.UnitCasing().m_productionView.planView;
    const double p = offer.GetProfileSize();
    const double s = module.length;
    const double l = GetLength();
    const double hs = m_plate.drawingHeightMm;
    // the pack hangs from the top of the level it is drawn on: the gap above it is measured from
    // the unit's top, whichever level's module shows it
    const double hd = planView ? 2.0 * offer.GetWidthPlusPanel(SectionUnit::kSupplyPart) : levelHeightMm;
    const qint16 viewA = planView ? kPlan : kSideElevation;
    const qint16 viewB = planView ? kSideElevation : kPlan;
    const qint16 at = qint16(m_nPosition);
    CArrayCad& objects = module.cadObjects;
    const auto line = [&](double x1, double x2, double y1, double y2) {
        objects.append(infoOggettiCad::Make(viewA, kLine, x1, x2, y1, y2, at));
    };

    // The production offset is what the production-data editor wrote (GetOptionalValueA answers
    // it in production). The axis includes the module start so that the pack stands where its
    // corner lines end also when the section does not start its module.
    double axis = GetDiagonalOffset() + m_casing.editedValueA;
    if (!offer.Unit().m_bVertical)
        axis = std::max(0.0, axis);
    const double g = PackGap(ht);
    PackOutline pack;
    pack.x = axis - kAxisShift + s;
    pack.left = pack.x - ht * kHalfDiagonal;
    pack.right = pack.x + ht * kHalfDiagonal;
    pack.top = hd - p - g;
    pack.bottom = pack.top - ht * kDiagonal;
    pack.corners = pack.top - ht * kHalfDiagonal;

    // the separator above the pack's upper tip and below its lower one, with its ticks
    const int tp = offer.GetPanelThickness() / 2;
    const int t0 = offer.PanelThicknessFromCode(0) / 2;
    const double y1 = hd - tp - g - (p - t0);
    const double before = pack.x - kHalfGap;
    const double after = pack.x + kHalfGap;
    line(before, before, y1, hd - tp);
    line(after, after, y1, hd - tp);
    line(before, before - kTick, y1, y1 - kTick);
    line(after, after + kTick, y1, y1 - kTick);
    line(after + kTick, after + 2.0 * kTick, y1 - kTick, y1);
    line(before - kTick, before - 2.0 * kTick, y1 - kTick, y1);
    line(after, after, y1 - ht * kDiagonal, t0);
    line(before, before, y1 - ht * kDiagonal, t0);

    const infoOggettiCad diagonal =
        infoOggettiCad::Make(viewA, kPackLine, pack.left, pack.x, pack.top, pack.corners, at);
    objects.append(diagonal);
    // the same edge for the executive dimensions, through the module's working object
    infoOggettiCad& edge = objects.current;
    edge.view = viewA;
    edge.kind = kPackDimensionLine;
    edge.x1 = diagonal.x1;
    edge.x2 = diagonal.x2;
    edge.y1 = diagonal.y1;
    edge.y2 = diagonal.y2;
    edge.layer = kDimensionLayer;
    edge.text1.clear();
    edge.pen = 0.0;
    edge.groupId = kNoGroup;
    objects.AppendCurrent();
    constexpr double kStyle = 1.0;
    constexpr double kDistance = -1.0;
    objects.AddDimensionObject(pack.x - kHeightDimensionInset, pack.bottom, pack.top, kDistance, viewA, at, kStyle,
                               kDimensionLayer, kNoGroup);

    // the bypass beside the pack, by its arrangement, with the depth of its damper
    const int arrangement = GetArrangementIndex();
    const bool withBypass = chosen.bypassLengthMm > 0 && arrangement != -1;
    infoOggettiCad bypass = diagonal;
    if (withBypass) {
        // measured from the drawing height also when the views change places
        const double top = (planView ? hs : levelHeightMm) - p - g;
        const double bottom = top - ht * kDiagonal;
        const bool right = arrangement == 0 || arrangement == 2;
        const bool lower = arrangement <= 1;
        bypass.x1 = pack.x;
        bypass.x2 = right ? pack.right : pack.left;
        bypass.y1 = lower ? bottom + ht * kHalfDiagonal : top - ht * kHalfDiagonal;
        bypass.y2 = lower ? bottom : top;
        bypass.y3 = offer.UnitCasing().m_nDamperFrameDepth;
        objects.append(bypass);
    }

    AddCornerLines(objects, viewA, at, pack.left, s + p, pack.corners);
    AddPackRectangles(module, viewB, pack.left, withBypass ? &bypass : nullptr);
    AddCornerTicks(objects, viewA, at, pack.left, pack.corners, 1.0);
    AddCornerLines(objects, viewA, at, pack.right, s + l + p, pack.corners);
    AddCornerTicks(objects, viewA, at, pack.right, pack.corners, -1.0);
}

void CRecupStaticoSect::AddPackRectangles(infoPannelliSezione& module, qint16 view, double left,
                                          const infoOggettiCad* bypassLine)
{
    const SectionUnit& offer = Offer();
    const SRecuResult& chosen = m_plate.chosen;
    const int lt = chosen.lengthMm;
    const int lf = chosen.finnedLengthMm;
    const int bp = chosen.bypassLengthMm;
    if (lt <= 0)
        return;
    // a pack read back from an offer has no unit count until it is selected again: the
    // selection's own rule counts them
    const int n = chosen.unitCount > 0 ? chosen.unitCount : RecoveryCatalogue::plateModuleCount(lt, chosen.heightMm);
    if (n <= 0)
        return;
    // the frame of each unit, in whole mm
    const int e = bp > 0 ? (lt / n - lf - bp) / 3 : (lt / n - lf) / 2;
    const double p = offer.GetProfileSize();
    const double width = chosen.heightMm * kDiagonal;
    const qint16 at = qint16(m_nPosition);
    const auto rectangle = [&](double x1, double w, double lower, double upper) {
        module.cadObjects.append(infoOggettiCad::Make(view, kRectangle, x1, w, lower, upper, at));
    };
    // a rectangle and the same one inside the unit's frame
    const auto framed = [&](double x1, double w, double lower, double upper) {
        rectangle(x1, w, lower, upper);
        rectangle(x1 + e * kHalfDiagonal, w - e * kDiagonal, lower + e, upper - e);
    };

    const double moduleWidth = module.width > 0.0 ? module.width : offer.GetNetWidth(SectionUnit::kSupplyPart);
    // the pack centred across the module
    const double acrossModule = moduleWidth + p - (moduleWidth - lt) / 2.0;
    double upper = acrossModule;
    if (offer.UnitCasing().m_productionView.planView) {
        const double netHeight = offer.GetNetHeight(SectionUnit::kSupplyPart);
        upper = netHeight + p - (netHeight - lt) / 2.0;
    } else if (offer.Unit().m_bVertical && module.slot != kUpperLevelSlot) {
        // the upper level's own module stands in the plan's upper band already
        upper += offer.GetWidthPlusPanel(SectionUnit::kSupplyPart) + kPlanRowGapMm;
        // with the unit's extra offset of the upper level's plan, as its front dampers take it
        if (offer.UnitCasing().m_nStackOffsetSwitch != 0 && offer.UnitCasing().m_nSecondLayoutCode == 0)
            upper += offer.UnitCasing().m_dExtraStackOffset;
    }
    const double unitLength = lf + 2.0 * e;
    if (n == 2) {
        upper = acrossModule;
        rectangle(left, width, upper - unitLength, upper);
        upper -= unitLength;
    }
    framed(left, width, upper - unitLength, upper);
    if (bypassLine) {
        // as the drawing reads them: the bypass line's far x stands for the width
        const double top = bypassLine->y1;
        framed(bypassLine->x1, bypassLine->x2, top - bp - e, top);
    }
}
