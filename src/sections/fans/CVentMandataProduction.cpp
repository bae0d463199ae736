// The fan section's records of the production drawing: the fan blocks, the partition and casing
// lines around the fan, the strips of its flexible joint, the dimension of its base, the objects
// marking its outlet, its outlet damper and the objects of the end views, in the side elevation
// and in the plan.
#include "sections/fans/CVentMandata.h"

#include "app/CZEFApp.h"
#include "app/CatalogueRecords.h"
#include "offer/UnitRow.h"
#include "production/CadViews.h"
#include "production/CasingModel.h"
#include "production/infoPannelliSezione.h"
#include "sections/base/SectionUnit.h"

#include <QScopeGuard>

#include <algorithm>
#include <cmath>

using namespace cad;

namespace {

constexpr double kDimensionStyle = 2.0;
constexpr double kPlainDimensionStyle = 1.0;
constexpr double kDamperDimensionStyle = 4.0;
// the end views: the view 1 pass writes the front end, or the top end of a vertical unit
constexpr qint16 kFrontEnd = 0;
constexpr qint16 kTopEnd = 2;
// A front damper's outline in the side elevation; any other mode draws it in the plan.
constexpr int kFrontDamperSideMode = 1;

constexpr int kDischargeNotSet = -1;

// The production flags and the option values that set them: the first when 119 is 311, the second
// unless 259 is 688 together with 282 at 791, the third when 258 is 685 or 295 is 818, the fourth
// unless 160 is 412.
constexpr int kFirstFlagKind = 119;
constexpr int kFirstFlagValue = 311;
constexpr int kSecondFlagKindA = 259;
constexpr int kSecondFlagValueA = 688;
constexpr int kSecondFlagKindB = 282;
constexpr int kSecondFlagValueB = 791;
constexpr int kThirdFlagKindA = 258;
constexpr int kThirdFlagValueA = 685;
constexpr int kThirdFlagKindB = 295;
constexpr int kThirdFlagValueB = 818;
constexpr int kFourthFlagKind = 160;
constexpr int kFourthFlagValue = 412;

// The unit's damper depth while the fan's records are built, mm: its outlet damper is deeper.
constexpr qint32 kFanDamperDepthMm = 235;
// The motor's clearance above the fan: without a fan height only the section bounds it; it keeps
// 100 mm to the section's end and at most 1.7 impeller diameters.
constexpr double kUnboundedClearanceMm = 15000.0;
constexpr double kClearanceEndGapMm = 100.0;
constexpr double kClearancePerDiameter = 1.7;
// A top outlet with an outlet damper stands out above the unit by the damper and 100 mm.
constexpr int kOutletDamper = 159;
constexpr double kTopProjectionGapMm = 100.0;

// Block insertion: aligned on the fan's base, or centred on the point.
constexpr qint32 kAlignOnBase = 4;
constexpr qint32 kAlignCentred = 2;
constexpr qint32 kAlongX = 1;
constexpr quint8 kBlockFlag = 1;

// The fan starts 50 mm into its section (5 mm at the unit's start); a horizontal fan stands
// behind its motor on the slide rails and its catalogue dimension C1.
constexpr double kFanStartGapMm = 50.0;
constexpr double kFirstFanStartGapMm = 5.0;
// profiles whose corner stands 4 mm proud of the panel
constexpr double kProudCornerMm = 4.0;

// A partition line keeps 2.5 mm to the panels and has 20 mm ticks at its ends.
constexpr double kPartitionInsetMm = 2.5;
constexpr double kPartitionTickMm = 20.0;
// the flexible joint stands 50 mm from the profile; its pair of strips reaches 50 mm above
constexpr double kJointGapMm = 50.0;
constexpr double kJointPairRiseMm = 50.0;
// the drawn joint of the last section reaches this much past the unit's end
constexpr double kJointProtrusionMm = 50.0;

// The outlet's reference objects: a side outlet's stands 100 mm before the module, a free
// outlet's 150 mm past the section and reaches 50 mm further; a top outlet is measured to 50 mm
// past the section (or to the middle of the junction after it), when it is more than 50 mm
// away, and the outlet itself 20 mm beyond its edges.
constexpr double kSideOutletMarkGapMm = 100.0;
constexpr double kFreeOutletMarkGapMm = 150.0;
constexpr double kFreeOutletProtrusionMm = 50.0;
constexpr double kTopOutletEndGapMm = 50.0;
constexpr double kShortestTopDistanceMm = 50.0;
constexpr double kTopOutletMarkMarginMm = 20.0;
// the top damper's dimension in the plan stands 100 mm off its edge
constexpr double kTopDamperPlanGapMm = 100.0;
// a flexible joint raises the damper above it by 50 mm
constexpr double kJointHeightMm = 50.0;
// the end views' objects: 50 mm from the edge, 50 mm past the unit's net size; a vertical
// unit's plan mark 100 mm past the door or before the section's end, a plain unit's 100 mm
// before the unit
constexpr double kEndViewEdgeMm = 50.0;
constexpr double kEndViewBeyondMm = 50.0;
constexpr double kEndViewDoorGapMm = 100.0;
constexpr double kEndViewBeforeUnitMm = -100.0;
// the net width of the unit part that holds this index: the part after the split, or the only one
constexpr int kLastPartIndex = 99;

// the two articles of the second library whose "WR" block has a variant of its own
const QString kWrVariantArticles[] = {QStringLiteral("116028/H011"), QStringLiteral("116029/H011")};

bool IsVerticalDischarge(int discharge)
{
    return discharge == CVentMandata::kVerticalDischarge || discharge == CVentMandata::kDownwardDischarge
           || discharge == CVentMandata::kDischargeAtStart;
}

bool IsHorizontalDischarge(int discharge)
{
    return discharge == CVentMandata::kHorizontalDischarge || discharge == kDischargeNotSet;
}

// the option compared as the 16-bit value it is stored as
bool OptionIs(int value, int wanted)
{
    return qint16(value) == qint16(wanted);
}

QString WithoutTrailingBlanks(QString text)
{
    while (text.endsWith(u' '))
        text.chop(1);
    return text;
}

// A line of the run's object set in one view.
void AddLine(infoPannelliSezione& module, qint16 view, qint32 group, qint16 position, double x1, double y1,
             double x2, double y2)
{
    infoOggettiCad line;
    line.view = view;
    line.kind = kLine;
    line.x1 = x1;
    line.x2 = x2;
    line.y1 = y1;
    line.y2 = y2;
    line.groupId = group;
    line.sectionPos = position;
    module.cadObjects.append(line);
}

// Sets the unit's damper depth while it lives and puts the old one back however it ends.
class DamperDepthOverride
{
public:
    DamperDepthOverride(SectionUnit& offer, qint32 depthMm) : m_offer(offer), m_saved(offer.UnitCasing().m_nDamperFrameDepth)
    {
        offer.UnitCasing().m_nDamperFrameDepth = depthMm;
    }
    ~DamperDepthOverride() { m_offer.UnitCasing().m_nDamperFrameDepth = m_saved; }
    DamperDepthOverride(const DamperDepthOverride&) = delete;
    DamperDepthOverride& operator=(const DamperDepthOverride&) = delete;

private:
    SectionUnit& m_offer;
    qint32 m_saved;
};

} // namespace

// The quantities one view's records share, mm.
struct CVentMandata::ProductionRun
{
    bool sideElevation = true;
    qint16 view = kSideElevation;
    int discharge = kDischargeNotSet;
    double x0 = 0.0;            // the module's x origin
    double profile = 0.0;       // P
    int panel = 0;              // T
    int halfPanel = 0;          // t = T / 2, cut
    double baseY = 0.0;         // Y0: the fan's base above the floor panel
    double length = 0.0;        // L
    double extraLength = 0.0;   // E
    double fanHeight = 0.0;     // HF, in the discharge's orientation
    double fanStart = 0.0;      // X'
    double doorEnd = 0.0;       // xo
    double netWidth = 0.0;
    double netHeight = 0.0;
    double width = 0.0;
    double height = 0.0;        // the section's
    double blockX = 0.0;
    QList<double> fanPositions; // several fans: the centres of this view
};

void CVentMandata::BuildProductionParts(infoPannelliSezione& module)
{
    if (!m_pUnit)
        return;
    SectionUnit& offer = *m_pUnit;
    const auto option = [this](int kind, int value) { return OptionIs(GetAccessoryValue(kind), value); };
    std::array<quint8, 4>& flags = m_casing.placement.flags;
    flags[0] = option(kFirstFlagKind, kFirstFlagValue);
    flags[1] = !(option(kSecondFlagKindA, kSecondFlagValueA) && option(kSecondFlagKindB, kSecondFlagValueB));
    flags[2] = option(kThirdFlagKindA, kThirdFlagValueA) || option(kThirdFlagKindB, kThirdFlagValueB);
    flags[3] = !option(kFourthFlagKind, kFourthFlagValue);

    production.diameterMm = impellerDiameter;
    baseFrame = {0.0, 0.0, 0.0, 0.0, 0.0};

    double clearance = dimensions.fanHeight == 0 ? kUnboundedClearanceMm
                                                 : double(dimensions.fanHeight) + motor.railBaseHeightMm;
    const double sectionRoom = offer.GetProfileSize() + (m_dLength - GetExtraProfileLength() - GetMotorBaseAllowance())
                               - kClearanceEndGapMm;
    clearance = std::min({clearance, sectionRoom, kClearancePerDiameter * impellerDiameter});
    production.motorClearanceMm = clearance;

    openingCopy = m_casing.dampers[0];
    if (option(kDischargeKind, kVerticalDischarge) && option(kOutletKind, kOutletDamper))
        m_casing.placement.topProjection = offer.UnitCasing().m_nDamperFrameDepth + kTopProjectionGapMm;
    // the drive arrangements with a motor base (every fan's) have no outlet frame
    if (GetMotorBaseAllowance() > 0.0)
        production.outletFrame = {};

    {
        const DamperDepthOverride deeperDampers(offer, kFanDamperDepthMm);
        BuildFanSectionGeometry(true, module);
        BuildFanSectionGeometry(false, module);
    }
    AddPanelDivisions(module, -2, 1);
}

void CVentMandata::BuildFanSectionGeometry(bool sideElevation, infoPannelliSezione& module)
{
    if (module.slot > 0 || !m_pUnit)
        return;
    const SectionUnit& offer = *m_pUnit;
    ProductionRun run;
    run.sideElevation = sideElevation;
    run.view = sideElevation ? kSideElevation : kPlan;
    run.discharge = GetAccessoryValue(kDischargeKind);
    run.x0 = module.length;
    run.profile = offer.GetProfileSize();
    run.panel = offer.PanelThicknessFromCode(-1);
    run.halfPanel = run.panel / 2;
    const bool proudCorner = run.profile == 40.0 || run.profile == 50.0 || run.profile == 70.0;
    run.baseY = (proudCorner ? kProudCornerMm : 0.0) + run.halfPanel;
    run.length = GetLength();
    run.extraLength = GetExtraProfileLength();
    run.fanHeight = IsVerticalDischarge(run.discharge) ? dimensions.lalto : dimensions.fanHeight;
    run.netWidth = offer.GetNetWidth(m_nPosition);
    run.netHeight = offer.GetNetHeight(m_nPosition);
    run.width = offer.GetWidthForSection(m_nPosition);
    run.height = GetHeight();

    const double baseOffset = m_casing.placement.baseOffset;
    const double rail = motor.railBaseHeightMm;
    double fanStart = baseOffset;
    if (IsVerticalDischarge(run.discharge) && run.discharge != kDischargeAtStart) {
        fanStart = baseOffset + run.length - (dimensions.lalto + rail);
    } else if (IsHorizontalDischarge(run.discharge)) {
        fanStart = baseOffset + run.length - (kFanStartGapMm + dimensions.fanHeight + rail + dimensions.c1)
                   + run.profile - 0.5 * run.panel;
    } else if (run.discharge != kDischargeAtStart) {
        fanStart = baseOffset + kFanStartGapMm;
        m_dLength = 0.0;
    }
    run.fanStart = m_nPosition > 1 ? fanStart + run.extraLength : baseOffset + kFirstFanStartGapMm;
    run.doorEnd = m_casing.door.widthMm + run.x0 + run.profile + baseOffset - (GetNeighbourKind(2) != 0 ? run.profile : 0.0);
    if (m_nFanCount > 1)
        ComputeFanArrayPositions(run.fanPositions, sideElevation);

    run.blockX = run.x0 + run.profile + run.extraLength;
    if (IsAtRowStart())
        run.blockX -= run.profile - run.halfPanel;

    AddFanBlocks(run, module);
    if (sideElevation)
        AddPartitionLines(run, module);
    AddCasingLines(run, module);
    if (sideElevation && GetAccessoryValue(kJointKind) == kJoint)
        AddJointStrips(run, module);
    if (sideElevation)
        AddBaseDimension(run, module);

    const double outletY = sideElevation ? AddOutletReferences(run, module) : 0.0;
    if (GetAccessoryValue(kOutletKind) != kOutletOnFan)
        AddOutletDamper(run, outletY, module);
    AddEndViewObjects(run, module);
}

void CVentMandata::AddFanBlocks(const ProductionRun& run, infoPannelliSezione& module)
{
    QString name = GetFanBlockName();
    if (name.isEmpty())
        name = (selection.maker == kMakerZiehlAbegg ? QStringLiteral("PAEFZ %1") : QStringLiteral("PAEF %1"))
                   .arg(production.diameterMm);
    name = WithoutTrailingBlanks(name) + QStringLiteral(" M1") + (run.sideElevation ? u'L' : u'P');

    infoDwg block;
    block.blockName = name;
    block.insertX = run.blockX;
    block.view = run.view;
    block.placement = kAlongX;
    block.flag = kBlockFlag;
    block.sectionPos = m_nPosition;
    if (run.sideElevation) {
        block.drawCode = kAlignOnBase;
        block.insertY = run.baseY;
        if (run.discharge == kDownwardDischarge)
            block.insertY -= dimensions.c1;
        if (selection.technology == kEcMotor && !name.contains(QStringLiteral("ER"))
            && !name.contains(QStringLiteral("WR"))) {
            block.drawCode = kAlignCentred;
            block.insertY = run.netHeight / 2.0 + run.profile;
        }
    } else {
        block.drawCode = kAlignCentred;
        block.insertY = m_casing.placement.sideOffset + run.profile + run.netWidth / 2.0;
    }

    const qsizetype before = module.drawings.size();
    if (m_nFanCount <= 1) {
        module.drawings.append(block);
    } else {
        // a block of the record library's sizes, or an "ER" block, draws the whole array itself in
        // the side elevation
        const bool wholeArray = name.contains(QStringLiteral("PAEF")) || name.left(2).contains(QStringLiteral("ER"));
        if (!wholeArray)
            block.drawCode = kAlignCentred;
        if (run.sideElevation && name.contains(QStringLiteral("WR")))
            block.drawCode = kAlignOnBase;
        // each centre stands for the fans of its row (or column) of the array
        const qsizetype fansPerCentre = run.fanPositions.isEmpty() ? 0 : m_nFanCount / run.fanPositions.size();
        for (const double centre : run.fanPositions) {
            if (!(run.sideElevation && wholeArray))
                block.insertY = centre;
            for (qsizetype i = 0; i < fansPerCentre; ++i)
                module.drawings.append(block);
        }
    }
    if (!run.sideElevation && module.drawings.size() > before)
        production.lateralPositionMm = module.drawings.last().insertY;
}

void CVentMandata::AddPartitionLines(const ProductionRun& run, infoPannelliSezione& module)
{
    if (IsVerticalDischarge(run.discharge))
        return;
    const SectionUnit& offer = Offer();
    const bool onTop = m_place.onTop;
    const bool inverted = sideFlag;
    const bool beyondFirst = m_nPosition > 1;
    bool ok = true;
    if (IsLastInModule())
        ok = beyondFirst;
    else if (inverted)
        ok = (offer.Unit().m_bVertical && m_nPosition < offer.Unit().m_nSplitIndex) || beyondFirst;
    const bool wanted = onTop ? inverted || ok : (!IsFirstInModule() && inverted) || ok;
    if (!wanted)
        return;

    const double x = run.x0 + kFanStartGapMm + (beyondFirst ? run.extraLength : 0.0);
    const double bottom = run.halfPanel + kPartitionInsetMm;
    const auto partition = [&](qint16 view, double top) {
        const qint32 group = m_pUnit->NextObjectGroup();
        const qint16 position = qint16(m_nPosition);
        AddLine(module, view, group, position, x, bottom, x, top);
        AddLine(module, view, group, position, x, bottom, x + kPartitionTickMm, bottom);
        AddLine(module, view, group, position, x, top, x + kPartitionTickMm, top);
    };
    partition(kSideElevation, run.height - run.halfPanel - kPartitionInsetMm);
    partition(kPlan, run.width - kPartitionInsetMm + run.halfPanel);
}

void CVentMandata::AddCasingLines(const ProductionRun& run, infoPannelliSezione& module) const
{
    if (Offer().HasComponentOnlySection())
        return;
    const double x = run.x0 + run.profile + run.extraLength;
    const qint16 position = qint16(m_nPosition);
    AddLine(module, kSideElevation, -1, position, x, run.profile, x, run.netHeight + run.profile);
    AddLine(module, kPlan, -1, position, x, run.profile, x, run.netWidth + run.profile);
}

void CVentMandata::AddJointStrips(const ProductionRun& run, infoPannelliSezione& module)
{
    const SectionUnit& offer = Offer();
    const double damperDepth = offer.UnitCasing().m_nDamperFrameDepth;
    const double outletLength = dimensions.outletLength;
    const double outletHeight = dimensions.outletHeight;
    const double lalto = dimensions.lalto;

    if (IsHorizontalDischarge(run.discharge)) {
        const bool outletDamper = GetAccessoryValue(kOutletKind) != kOutletOnFan;
        const bool lastSection = m_nPosition == offer.GetSectionCount();
        double bottom = std::floor(run.baseY) + (run.discharge == kHorizontalDischarge ? lalto : outletHeight);
        double stripHeight = outletHeight;
        double x = kJointGapMm + run.profile + run.doorEnd;
        if (lastSection)
            m_casing.placement.endProtrusion += kJointProtrusionMm;
        if (outletDamper) {
            stripHeight = openingCopy.sizeB;
            x += damperDepth;
            bottom += (openingCopy.sizeB - outletHeight) / 2.0;
            if (lastSection)
                m_casing.placement.endProtrusion += damperDepth;
        }
        const int stripHeightMm = int(std::floor(stripHeight));
        if (m_nFanCount > 1) {
            for (const double centre : run.fanPositions)
                AddDamperStripRecords(kSideElevation, stripHeight / 2.0 + centre, stripHeightMm, module, x, 0);
        } else {
            AddDamperStripRecords(kSideElevation, bottom, stripHeightMm, module, x, 0);
        }

        double side = m_casing.placement.sideOffset + outletLength / 2.0 + offer.GetWidthForSection(99) / 2.0 + run.halfPanel;
        double stripWidth = outletLength;
        double doorEnd = run.doorEnd;
        if (outletDamper) {
            stripWidth = openingCopy.sizeA;
            doorEnd += damperDepth;
            side += (openingCopy.sizeA - outletLength) / 2.0;
        }
        const double planX = kJointGapMm + run.profile + doorEnd;
        const int stripWidthMm = int(std::floor(stripWidth));
        if (m_nFanCount > 1) {
            QList<double> across;
            ComputeFanArrayPositions(across, false);
            for (const double centre : std::as_const(across))
                AddDamperStripRecords(kPlan, stripWidth / 2.0 + centre, stripWidthMm, module, planX, 0);
        } else {
            AddDamperStripRecords(kPlan, side, stripWidthMm, module, planX, 0);
        }
        return;
    }

    if (!IsVerticalDischarge(run.discharge))
        return;
    const double above = run.netHeight + 2.0 * run.profile;
    AddDamperStripRecordPairs(VerticalOutletEdge(run), above, module, outletHeight, above + kJointPairRiseMm, false,
                              false);
}

double CVentMandata::VerticalOutletEdge(const ProductionRun& run) const
{
    const SectionUnit& offer = Offer();
    // a reversed fan, or one before the split of a vertical unit, blows at the other end
    const bool flip = sideFlag || (offer.Unit().m_bVertical && m_nPosition < offer.Unit().m_nSplitIndex);
    const double rail = motor.railBaseHeightMm;
    const double c2 = dimensions.c2;
    const double lalto = dimensions.lalto;
    const double outletHeight = dimensions.outletHeight;
    const double start = run.x0 + run.profile;
    if (run.discharge == kDischargeAtStart)
        return flip ? outletHeight + std::floor(start + c2) : lalto + std::floor(start + run.fanStart + rail + c2);
    return flip ? lalto + std::floor(start + run.fanStart + rail) : outletHeight + std::floor(start - c2);
}

double CVentMandata::AddOutletReferences(const ProductionRun& run, infoPannelliSezione& module)
{
    const SectionUnit& offer = Offer();
    const bool shown = !offer.UnitCasing().m_productionView.simplifiedDrawing;
    const double floorY = std::floor(run.baseY);
    const int outletHeight = dimensions.outletHeight;
    const double unitTop = offer.GetHeightForSection(m_nPosition) + run.panel;

    infoOggettiCad mark;
    mark.view = kSideElevation;
    mark.layer = kDimensionLayer;
    mark.pen = kDimensionStyle;
    mark.sectionPos = qint16(m_nPosition);
    if (run.discharge == kHorizontalDischarge) {
        mark.kind = kDimensionChain;
        mark.pen = kPlainDimensionStyle;
        mark.y3 = unitTop;
        mark.x1 = run.x0 - kSideOutletMarkGapMm;
        if (selection.maker == kMakerZiehlAbegg) {
            mark.y1 = floorY;
            mark.y2 = floorY + outletHeight;
        } else {
            mark.y1 = floorY + dimensions.lalto - outletHeight / 2;
            mark.y2 = mark.y1;
        }
        // a vertical unit's return fan blows into the part above: no side outlet to mark
        if (shown && !(offer.Unit().m_bVertical && m_bReturnFan))
            AddPerFan(run, module, mark, std::abs(mark.y2 - mark.y1));
        return mark.y1;
    }
    if (run.discharge == kDischargeNotSet) {
        mark.kind = kDimensionChain;
        mark.x1 = run.length + run.x0 + kFreeOutletMarkGapMm;
        mark.x2 = 0.0;
        mark.y1 = floorY;
        mark.y2 = floorY + outletHeight;
        mark.y3 = unitTop;
        if (shown)
            module.cadObjects.append(mark);
        m_casing.placement.endProtrusion += kFreeOutletProtrusionMm;
        return mark.y1;
    }
    if (!IsVerticalDischarge(run.discharge))
        return floorY;

    mark.kind = kHorizontalDimension;
    mark.y1 = unitTop + (GetAccessoryValue(kJointKind) == kJoint ? offer.UnitCasing().m_productionView.jointAllowanceMm : 0.0);
    mark.y2 = mark.y1;
    mark.x2 = run.length + run.x0 + kTopOutletEndGapMm;
    for (int index = m_nPosition; index < offer.GetSectionCount(); ++index) {
        const CBaseSect* next = offer.GetSection(index);
        if (next && next->GetTypeCode() == SectionType::Junction) {
            mark.x2 = run.x0 + std::abs(next->m_casing.sideBoundsMm[1] - next->m_casing.sideBoundsMm[0]) / 2.0;
            break;
        }
    }
    mark.x1 = VerticalOutletEdge(run);
    const bool distant = mark.x2 - mark.x1 > kShortestTopDistanceMm;
    if (shown && distant)
        module.cadObjects.append(mark);
    if (shown && GetAccessoryValue(kOutletKind) == kOutletOnFan) {
        infoOggettiCad outlet = mark;
        outlet.x2 = run.discharge == kDischargeAtStart ? outletHeight + mark.x2 : mark.x1;
        outlet.x1 = outlet.x2 - outletHeight;
        outlet.y1 -= kTopOutletMarkMarginMm;
        outlet.y2 += kTopOutletMarkMarginMm;
        if (!distant) {
            outlet.x1 -= kTopOutletMarkMarginMm;
            outlet.x2 += kTopOutletMarkMarginMm;
        }
        module.cadObjects.append(outlet);
    }
    return floorY;
}

void CVentMandata::AddOutletDamper(const ProductionRun& run, double outletY, infoPannelliSezione& module)
{
    SectionUnit& offer = *m_pUnit;
    const bool shown = !offer.UnitCasing().m_productionView.simplifiedDrawing;
    const double depth = offer.UnitCasing().m_nDamperFrameDepth;
    const double joint = GetAccessoryValue(kJointKind) == kJoint ? kJointHeightMm : 0.0;
    const double width = openingCopy.sizeA;
    const double height = openingCopy.sizeB;

    infoOggettiCad dimension;
    dimension.view = run.view;
    dimension.pen = kDimensionStyle;
    dimension.sectionPos = qint16(m_nPosition);

    if (run.discharge == kVerticalDischarge) {
        double x = GetValueOrSecond(0, run.x0, 0);
        if (x < 0.0)
            x = run.profile;
        const double top = offer.GetHeightPlusPanel(m_nPosition);
        const double across = (offer.GetNetWidth(kLastPartIndex) - width) / 2.0 + run.profile;
        // the top damper's records carry no position of their own
        const auto addTopDamper = [&](double left, double span, double y1, double y2, int view) {
            const qint32 position = m_nPosition;
            m_nPosition = -1;
            const auto restore = qScopeGuard([this, position] { m_nPosition = position; });
            AddTopDamperRecord(module, left, span, y1, y2, view, false, false, height, -1, nullptr);
        };
        dimension.kind = kHorizontalDimension;
        dimension.pen = kDamperDimensionStyle;
        dimension.x1 = x;
        dimension.x2 = x + height;
        if (run.sideElevation) {
            dimension.y1 = top + joint + depth;
            dimension.y2 = dimension.y1;
            dimension.y3 = top + joint;
            if (shown)
                module.cadObjects.append(dimension);
            addTopDamper(x, height, top, depth + top, kSideElevation);
            addTopDamper(across, width, top, depth + top, kFrontEnd);
        } else {
            dimension.y1 = across + kTopDamperPlanGapMm;
            dimension.y2 = across + width + kTopDamperPlanGapMm;
            dimension.y3 = across;
            if (shown)
                module.cadObjects.append(dimension);
            addTopDamper(x, height, across, across + width, kPlan);
        }
        return;
    }
    if (!IsHorizontalDischarge(run.discharge))
        return;

    double x = m_casing.door.widthMm + run.x0 + run.profile;
    if (m_nPosition == offer.GetSectionCount() - 1)
        x += run.profile;
    const double y = run.sideElevation ? outletY - (height - dimensions.outletHeight) / 2.0
                                       : production.lateralPositionMm - width / 2.0;
    const double span = run.sideElevation ? height : width;
    dimension.kind = kVerticalDimension;
    dimension.x1 = x + depth + joint;
    dimension.x2 = dimension.x1;
    dimension.y1 = y;
    dimension.y2 = y + span;
    dimension.y3 = y;
    if (shown)
        module.cadObjects.append(dimension);
    AddFrontDamperRecord(module, x, depth, y, y + span, run.sideElevation ? kFrontDamperSideMode : kPlan, width, false,
                         false, -1, nullptr);
}

void CVentMandata::AddEndViewObjects(const ProductionRun& run, infoPannelliSezione& module) const
{
    const SectionUnit& offer = Offer();
    // the end views show the fan that opens the unit, or a vertical unit's return fan
    if (m_nPosition != 1 && !(offer.Unit().m_bVertical && m_bReturnFan))
        return;
    if (offer.HasComponentOnlySection() || offer.UnitCasing().m_productionView.simplifiedDrawing)
        return;
    const int outletHeight = dimensions.outletHeight;
    const int outletLength = dimensions.outletLength;

    infoOggettiCad end;
    end.kind = kDimensionChain;
    end.pen = kDimensionStyle;
    end.x2 = kEndViewEdgeMm;
    end.sectionPos = qint16(m_nPosition);
    if (run.sideElevation) {
        end.view = offer.Unit().m_bVertical ? kTopEnd : kFrontEnd;
        end.x1 = run.netWidth / 2.0 + run.profile;
        end.y1 = run.baseY + dimensions.lalto - (selection.maker == kMakerZiehlAbegg ? 0 : outletHeight / 2);
        end.y2 = end.y1;
        end.y3 = run.netHeight + kEndViewBeyondMm;
        AddPerFan(run, module, end, 0.0);
        return;
    }
    end.view = kPlan;
    if (offer.Unit().m_bVertical) {
        // past the door, or at the section's far end: just past a narrow door it stood over the
        // fan's label
        end.x1 = std::max(m_casing.door.widthMm + run.x0 + kEndViewDoorGapMm, run.x0 + run.length - kEndViewDoorGapMm);
    } else {
        end.pen = kPlainDimensionStyle;
        end.x1 = kEndViewBeforeUnitMm;
    }
    end.y1 = run.netWidth / 2.0 + kEndViewBeyondMm - outletLength / 2;
    end.y2 = end.y1 + outletLength;
    end.y3 = run.netWidth + kEndViewBeyondMm;
    AddPerFan(run, module, end, outletLength);
}

void CVentMandata::AddPerFan(const ProductionRun& run, infoPannelliSezione& module, const infoOggettiCad& object,
                             double fanWidth) const
{
    if (m_nFanCount > 1)
        AddFanDimensionChain(module, object, run.fanPositions, fanWidth);
    else
        module.cadObjects.append(object);
}

void CVentMandata::AddFanDimensionChain(infoPannelliSezione& module, const infoOggettiCad& pattern,
                                        const QList<double>& centres, double fanWidth)
{
    if (centres.isEmpty())
        return;
    const double half = fanWidth / 2.0;
    const auto add = [&](double y1, double y2) {
        infoOggettiCad line = pattern;
        line.kind = kVerticalDimension;
        line.x2 = pattern.x1;
        line.y1 = y1;
        line.y2 = y2;
        module.cadObjects.append(line);
    };
    for (qsizetype i = 0; i < centres.size(); ++i) {
        if (i > 0)
            add(centres[i - 1] + half, centres[i] - half);
        add(centres[i] - half, centres[i] + half);
    }
    add(pattern.x2, centres.first() - half);
    add(centres.last() + half, pattern.y3);
}

void CVentMandata::AddBaseDimension(const ProductionRun& run, infoPannelliSezione& module) const
{
    const int halfHeight = int(run.fanHeight) / 2;
    const double x = run.discharge == kDischargeAtStart ? run.blockX - halfHeight : run.blockX + halfHeight;
    infoOggettiCad dimension;
    dimension.view = kSideElevation;
    dimension.kind = kVerticalDimension;
    dimension.x1 = x;
    dimension.x2 = x;
    dimension.y1 = run.baseY;
    dimension.y2 = run.baseY;
    dimension.pen = kDimensionStyle;
    dimension.y3 = run.baseY;
    dimension.layer = kDimensionLayer;
    dimension.sectionPos = qint16(m_nPosition);
    module.cadObjects.append(dimension);
}

QString CVentMandata::GetFanBlockName() const
{
    if (comefriEcFan) {
        // the model text up to its third hyphen
        const QString model = QString::fromStdString(chosenFan.modelCode);
        qsizetype hyphen = -1;
        for (int i = 0; i < 3; ++i) {
            hyphen = model.indexOf(u'-', hyphen + 1);
            if (hyphen < 0)
                return {};
        }
        return model.left(hyphen);
    }
    const QString article = articleText.trimmed();
    QString name;
    if (ziehlAbeggEcFan) {
        name = article;
        if (!article.contains(QStringLiteral("WR"))) {
            // the blocks of the "GR" fans are drawn in their "C" form
            if (name.contains(QStringLiteral("GR")))
                name = name.left(4) + u'C' + name.mid(5);
            if (!HasDrawingBlock(name))
                name.clear();
        } else {
            const QString model = QString::fromStdString(chosenFan.modelCode).trimmed();
            for (const QString& variant : kWrVariantArticles) {
                if (model.compare(variant, Qt::CaseInsensitive) == 0)
                    name += QStringLiteral("_1");
            }
        }
    }
    if (selection.technology == kBasicMotor || selection.technology == kPremiumMotor) {
        if (article.contains(QStringLiteral("GR")))
            name = article;
        if (article.contains(QStringLiteral("ER")))
            name = article + u'_' + QString::number(motor.ratedPowerKw, 'f', 2) + QStringLiteral("KW");
        if (!HasDrawingBlock(name))
            name.replace(QStringLiteral("C-"), QStringLiteral("I-"));
        if (!HasDrawingBlock(name))
            name.clear();
    }
    return name;
}

bool CVentMandata::HasDrawingBlock(const QString& name)
{
    if (name.isEmpty())
        return false;
    QList<CFileDwgADOAccessor> blocks;
    theApp.m_pRsDrawingFiles.CopyRows(QString(), blocks);
    return std::any_of(blocks.cbegin(), blocks.cend(), [&name](const CFileDwgADOAccessor& block) {
        return block.NOMEBLOCCO.startsWith(name, Qt::CaseInsensitive);
    });
}

void CVentMandata::ComputeFanArrayPositions(QList<double>& positions, bool alongHeight)
{
    positions.clear();
    if (m_nFanCount <= 1)
        return;
    int rows = 0;
    int columns = 0;
    double horizontalGap = 0.0;
    double verticalGap = 0.0;
    CheckFanArrayFit(m_nFanCount, rows, columns, impellerDiameter, chosenFan, horizontalGap, verticalGap);
    const SectionUnit& offer = Offer();
    const int count = alongHeight ? rows : columns;
    const double extent = alongHeight ? offer.GetHeightForSection(m_nPosition) : offer.GetWidthForSection(m_nPosition);
    const double halfPanel = offer.PanelThicknessFromCode(-1) / 2.0;
    double pitch = count > 0 ? extent / count : 0.0;
    double first = pitch / 2.0 + halfPanel;
    // a "WR" fan stands in its own housing: stacked at the housing's height from the floor panel
    if (alongHeight && articleText.contains(QStringLiteral("WR"))) {
        pitch = chosenFan.installationHeightMm;
        first = halfPanel;
    }
    for (int i = 0; i < count; ++i)
        positions.append(first + i * pitch);
}
