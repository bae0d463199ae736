// The coil in the unit drawing and the executive drawing: its symbol variants, the panel its
// block replaces and the records of its block, connections and corner marks.
#include "sections/coils/CBatteriaSect.h"

#include "app/AppGlobals.h"
#include "offer/UnitRow.h"
#include "production/CadObjectWriter.h"
#include "production/CadViews.h"
#include "production/CasingModel.h"
#include "production/infoPannelliSezione.h"
#include "sections/base/SectionUnit.h"

using namespace cad;

namespace {

constexpr qint32 kConnectionMark = 3;
const QString kCoilLayer = QStringLiteral("int");

// Block depth of the coil in the section, mm: a heating coil from 5 rows, another coil from 9
// rows takes the deeper block.
constexpr qint16 kShallowHeatingBlock = 160;
constexpr qint16 kDeepHeatingBlock = 250;
constexpr qint16 kFirstDeepHeatingRows = 5;
constexpr qint16 kShallowCoolingBlock = 300;
constexpr qint16 kDeepCoolingBlock = 515;
constexpr qint16 kFirstDeepCoolingRows = 9;

// The coil's panel is this much shorter than the coil, except at the module's end.
constexpr double kPanelShortfallMm = 50.0;
// The detached outline of the block stands this far around the block, mm.
constexpr double kOutlineMarginMm = 20.0;
// From the block's side to the near or far side of the plan, mm.
constexpr double kSideClearanceMm = 40.0;

// Fluid connections in the plan, mm: the stub starts this far out of the block on the right
// hand, runs this long beyond its radius and ends in a piece this deep.
constexpr double kStubStartMm = 160.0;
constexpr double kStubLengthMm = 150.0;
constexpr double kEndPieceMm = 40.0;
// Corner marks: this high across the block, this long along it.
constexpr double kCornerMarkMm = 20.0;
constexpr double kCornerTickMm = 12.0;

// hand of the connections: right ("DX"), any other value left
constexpr int kRightHand = 1;
// the inspection side whose face is the first side wall
constexpr int kFirstSideInspection = 1;
constexpr int kFirstSideFace = 1;
constexpr int kSecondSideFace = 3;

const QString kSymbolExtension = QStringLiteral(".emf");

} // namespace

void CBatteriaSect::UpdateSymbolName(bool initialise)
{
    CBaseSect::UpdateSymbolName(initialise);
    const bool componentOnly = options.suppliedLoose != 0;
    QString name = m_symbol.baseName;
    if (IsHeatingCoil() || m_nTypeCode == SectionType::RunAroundCoil) {
        if (!componentOnly)
            return;
        name += QStringLiteral("-only");
    } else {
        // the upper row starts at the offer's marker, unless the marker's flag says otherwise
        const bool upperRow = m_pUnit && m_pUnit->UnitCasing().m_nSecondRowMarker == 0 && StandsPastSecondRowMarker();
        if (options.separatorKind != 0)
            name += QStringLiteral("sep");
        if (upperRow)
            name += QStringLiteral("vert");
        if (componentOnly)
            name += QStringLiteral("-only");
    }
    name += kSymbolExtension;
    m_symbol.picture.Load(g_DrawingsPath + name);
    m_symbol.fileName = name.left(255);
}

void CBatteriaSect::AddFrameParts(infoPannelliSezione& module)
{
    if (!IsComplete())
        return;
    const SectionUnit& offer = Offer();
    const int face = offer.Unit().m_nInspectionSide == kFirstSideInspection ? kFirstSideFace : kSecondSideFace;
    QList<svilPann>& panels = ModuleFace(module, face).panels;
    const double width = GetLength() - kPanelShortfallMm + (IsLastInModule() ? kPanelShortfallMm : 0.0);
    const double height = offer.GetNetHeight(m_nPosition);
    for (svilPann& panel : panels) {
        if (panel.lucey == height && panel.lucex == width) {
            panel.bEmpty = 1;
            return;
        }
    }
}

void CBatteriaSect::ComputeFrameProfiles(infoPannelliSezione& module)
{
    if (!IsComplete())
        return;
    if (module.slot > 0) {
        module.inUse = 0;
        return;
    }
    CBaseSect::ComputeFrameProfiles(module);
}

void CBatteriaSect::BuildProductionParts(infoPannelliSezione& module)
{
    if (module.slot > 0 || !m_pUnit)
        return;
    SectionUnit& offer = *m_pUnit;
    if (m_nTypeCode == SectionType::ElectricHeater)
        AddPanelDivisions(module, -2, 1);

    if (IsHeatingCoil())
        rating.sectionLengthMm = rating.rows < kFirstDeepHeatingRows ? kShallowHeatingBlock : kDeepHeatingBlock;
    else
        rating.sectionLengthMm = rating.rows < kFirstDeepCoolingRows ? kShallowCoolingBlock : kDeepCoolingBlock;

    const double profile = offer.GetProfileSize();
    const double partHeight = offer.GetHeight(m_nPosition);
    ProductionPlace& place = productionPlace;
    place.offsetX = (GetLength() - profile - rating.sectionLengthMm) * 0.5 + (IsLastInModule() ? profile * 0.5 : 0.0) + profile;
    place.offsetY = (partHeight - inputs.finnedHeightMm) * 0.5;
    place.offsetZ = offer.Unit().m_nConnectionSide == 0 ? kSideClearanceMm
                                                 : offer.GetNetWidth(m_nPosition) - inputs.finnedLengthMm - kSideClearanceMm;

    AddCoilDrawingParts(module, true, inputs.finnedHeightMm);
    AddCoilDrawingParts(module, false, inputs.finnedLengthMm);

    CadObjectWriter outline(module.cadObjects, -1, kCoilLayer);
    outline.SetViews({kSideElevation}, -1);
    const double bottom = (partHeight - (inputs.finnedHeightMm + 2.0 * kOutlineMarginMm)) * 0.5 + profile;
    outline.Rectangle(module.length + place.offsetX - kOutlineMarginMm, rating.sectionLengthMm + 2.0 * kOutlineMarginMm, bottom,
                      bottom + inputs.finnedHeightMm + 2.0 * kOutlineMarginMm);

    // the passes' objects stay in the drawing but no longer belong to the section
    for (infoOggettiCad& object : module.cadObjects) {
        if (object.sectionPos == m_nPosition)
            object.sectionPos = -1;
    }
}

void CBatteriaSect::AddCoilDrawingParts(infoPannelliSezione& module, bool elevation, double sizeMm)
{
    if (!m_pUnit)
        return;
    SectionUnit& offer = *m_pUnit;
    ProductionPlace& place = productionPlace;
    const qint16 view = elevation ? kSideElevation : kPlan;
    const double halfPanel = offer.PanelThicknessFromCode(-1) / 2;  // whole mm
    const double depth = rating.sectionLengthMm;
    const double x0 = module.length + place.offsetX;
    const double yA = (elevation ? place.offsetY : place.offsetZ) + halfPanel;
    const double yB = yA + sizeMm;
    place.x0 = x0;
    if (!elevation) {
        place.planNearY = yA;
        place.planFarY = yB;
    }
    const bool preparedOnly = options.providedForOnly != 0;
    const bool heater = m_nTypeCode == SectionType::ElectricHeater;

    CadObjectWriter objects(module.cadObjects, qint16(m_nPosition), kCoilLayer);
    objects.SetViews({view}, offer.NextObjectGroup());
    objects.SetDashed(preparedOnly);
    objects.Rectangle(x0, depth, yA, yB);
    objects.SetDashed(false);

    infoDwg block;
    block.blockName = heater                                      ? QStringLiteral("ELET")
                      : m_nTypeCode == SectionType::RunAroundCoil ? QStringLiteral("BATTRECUPERO")
                      : IsHeatingCoil()                           ? QStringLiteral("BATTCALDA")
                                                                  : QStringLiteral("BATTFREDDA");
    block.view = view;
    block.insertX = x0 + depth / 2.0;
    block.insertY = (yA + yB) / 2.0;
    block.reserved1 = 0.0;
    block.reserved2 = 0.0;
    block.placement = 2;
    block.drawCode = 2;
    module.drawings.append(block);

    const double d1 = GetConnectionDiameter(true);
    if (!preparedOnly && !heater && d1 > 0.0) {
        const double d2 = GetConnectionDiameter(false);
        const bool second = d2 > 0.0;
        // the connections stand centred on the tube rows, the first at the left, the second at
        // the right of the block
        const double a = (depth - rating.rowsDepthMm) / 2.0 - d1 / 2.0;
        const double b = (depth - rating.rowsDepthMm) / 2.0 - d2 / 2.0;
        const double firstLeft = x0 + a;
        const double secondLeft = x0 + depth - b - d2;
        const double secondRight = x0 + depth - b;
        if (elevation) {
            const double height = rating.productionHeightMm > 0.0 ? rating.productionHeightMm : inputs.finnedHeightMm;
            const double firstY = yA + (height + rating.connectionPosition) / 2.0;
            objects.Object(kConnectionMark, firstLeft + d1 / 2.0, firstLeft, firstY, firstY);
            if (second) {
                const double secondY = yA + (height - rating.connectionPosition) / 2.0;
                objects.Object(kConnectionMark, secondRight - d2 / 2.0, secondRight, secondY, secondY);
            }
        } else {
            const bool right = offer.Unit().m_nConnectionSide == kRightHand;
            const double q = rating.blockDepthWholeMm;
            const auto stubStart = [&](double diameter) {
                return right ? yA - q - kStubStartMm : q + yB - diameter / 2.0;
            };
            const auto stub = [&](double left, double diameter) {
                const double start = stubStart(diameter);
                const double end = start + kStubLengthMm + diameter / 2.0;
                objects.Line(left, start, left, end);
                objects.Line(left + diameter, start, left + diameter, end);
            };
            if (second)
                stub(secondLeft, d2);
            stub(firstLeft, d1);
            const double pieceY = right ? yA - q - kStubStartMm : q + yB - d1 / 2.0 + kStubLengthMm;
            objects.Rectangle(firstLeft, d1, pieceY, pieceY + kEndPieceMm);
            if (second)
                objects.Rectangle(secondLeft, d2, pieceY, pieceY + kEndPieceMm);
            const double markY = right ? yA - q + d1 / 2.0 : q + yB - d1 / 2.0;
            objects.Object(kConnectionMark, firstLeft + d1 / 2.0, firstLeft, markY, markY);
            if (second)
                objects.Object(kConnectionMark, secondRight - d2 / 2.0, secondRight, markY, markY);
        }
    }

    // corner marks at both ends of the block, the ticks pointing into it
    for (const bool left : {true, false}) {
        const double edge = left ? x0 : x0 + depth;
        const double tick = left ? kCornerTickMm : -kCornerTickMm;
        objects.Line(edge, yB, edge, yB + kCornerMarkMm);
        objects.Line(edge, yB + kCornerMarkMm, edge + tick, yB + kCornerMarkMm);
        objects.Line(edge, yA, edge, yA - kCornerMarkMm);
        objects.Line(edge, yA - kCornerMarkMm, edge + tick, yA - kCornerMarkMm);
    }

    if (elevation && inputs.function == 2 && options.separatorKind != 0)
        BuildDampers(module, x0 + depth, GetDefault100());
}
