/*
 * Places a module's blocks and CAD objects in the current view and turns reversed sections or
 * whole modules round. DrawModuleObjects sends the technical compartment down a short path of its
 * own; other modules get two passes, first what belongs to a section, then the rest, with the
 * mirroring in between. Each pass gathers graphics into clusters through ClusterTracker and ends
 * by making blocks of them. Clustering, block making and mirroring all work on the drawing's one
 * selection, so each step has to leave it cleared for the next.
 */
#include "drawings/ModuleDrawingValues.h"
#include "drawings/ProductionDrawing.h"
#include "drawings/ViewType.h"
#include "production/CasingModel.h"

#include "offer/COffer.h"
#include "platform/cad/CadDrawing.h"
#include "platform/cad/CadGraphic.h"
#include "platform/messages/MessageBox.h"
#include "production/infoDwg.h"
#include "production/infoOggettiCad.h"
#include "production/infoPannelliSezione.h"
#include "sections/base/CBaseSect.h"
#include "sections/base/SectionTypeCodes.h"
#include "sections/coils/CBatteriaSect.h"

#include <algorithm>
#include <cmath>

using namespace ModuleDrawingValues;

namespace {

constexpr int kPlan = 4;
// the level values of the records and objects that belong to one row of a unit in two rows
constexpr double kLowerRowOnly = -999.0;
constexpr double kUpperRowOnly = -1.0;
constexpr qint32 kLowerRowObject = -999;
// The upper row's mark differs between the two kinds: objects carry 0, records -1. An object whose
// rowCode is 0 is therefore tied to one row in the plan of a two-row unit.
constexpr qint32 kUpperRowObject = 0;
// the plan's rows: the gap between the lower and the return row, and the room kept on the near
// inspection side
constexpr double kPlanRowGap = 750.0;
constexpr double kInspectionSideAllowance = 67.0;
constexpr qint32 kInspectionNearSide = 0;
constexpr double kUnsetMin = 10000.0;

const QString kSectionProperty = QStringLiteral("IDSECTION");
const QString kInteriorLayer = QStringLiteral("int");


// The rows of a unit in two rows share the plan: a record or object of one row only is left out
// of the other's modules, told apart by the base they are drawn on.
bool OnTheOtherRow(const COffer& offer, int viewType, bool lowerOnly, bool upperOnly, double yBase)
{
    // The base is compared exactly: a lower-row mark is dropped where the base is 0, an upper-row
    // mark where it is above 0. Outside the plan, or when m_nUnitKind is 0, nothing is dropped.
    return offer.Row().m_nUnitKind > 0 && viewType == kPlan && ((lowerOnly && yBase == 0) || (upperOnly && yBase > 0));
}

// The deepest coil block of the unit, electric heaters aside: their connections stand out beside
// the plan on the near connection side.
double DeepestCoil(const COffer& offer)
{
    // Stays 0 when the unit has no such coil, so callers can add the result without a test.
    double deepest = 0.0;
    for (int i = 0; i < offer.GetSectionCount(); ++i) {
        CBaseSect* section = offer.GetSection(i);
        if (!COffer::IsCoilSection(section, false))
            continue;
        if (auto* coil = dynamic_cast<CBatteriaSect*>(section))
            deepest = std::max(deepest, coil->GetCoilDepth());
    }
    return deepest;
}

// Graphics of one cluster are selected as they are placed and stored together when the cluster
// changes; the graphic placed last goes with the next cluster too, so that clusters join up.
class ClusterTracker
{
public:
    ClusterTracker(CadSelection& selection, QList<QList<CadGraphic*>>& clusters)
        : m_selection(selection), m_clusters(clusters)
    {
    }

    void BeforePlacing(qint32 cluster)
    {
        // With no cluster open there is nothing to join on to. A graphic placed without a cluster
        // number thus breaks the chain: numbers 0, -1, 1 give two separate clusters that share no
        // graphic.
        if (m_current < 0 || !m_previous)
            return;
        if (cluster != m_current) {
            Close();
            if (cluster < 0)
                return;
            m_current = cluster;
        }
        // For A and B in cluster 0 followed by C in cluster 1, closing stores A and B; B is then
        // selected again here and stored a second time, with C. This has to happen before C is
        // placed, while m_previous still points to B.
        m_previous->Select();
    }

    void Placed(CadGraphic* graphic, qint32 cluster)
    {
        m_previous = graphic;
        // Opens a cluster when none is open; a change from one open cluster to another was already
        // made in BeforePlacing.
        if (m_current == -1 && cluster >= 0)
            m_current = cluster;
        if (m_current >= 0 && cluster == m_current)
            graphic->Select();
    }

    // the open cluster's graphics stored: with the entry of its number, or in a new last entry
    // while the list is shorter than that
    void Close()
    {
        if (m_current >= 0) {
            const bool listed = m_current < m_clusters.size();
            if (!listed)
                m_clusters.append(QList<CadGraphic*>());
            // The reference is taken only after the append, which may move the list's storage. A
            // number is not always its entry's index: cluster 5 closed first, on an empty list,
            // lands in entry 0.
            QList<CadGraphic*>& entry = listed ? m_clusters[m_current] : m_clusters.last();
            for (int i = 0; i < m_selection.Count(); ++i)
                entry.append(m_selection.Item(i));
            m_selection.Clear();
        }
        m_current = -1;
    }

private:
    CadSelection& m_selection;
    QList<QList<CadGraphic*>>& m_clusters;
    qint32 m_current = -1;
    CadGraphic* m_previous = nullptr;
};

} // namespace

void ProductionDrawing::DrawModuleObjects(infoPannelliSezione& module, double yBase, double xStart,
                                          double depthBase, bool selectedOnly)
{
    // Set before the branch because both DrawCompartmentObjects and MirrorReversedSections read
    // it.
    module.position = xStart;
    if (m_offer.Unit().m_nTechCompartment != 0 && IsLastModule(m_offer, module)) {
        DrawCompartmentObjects(module);
        return;
    }
    SectionClusters clusters;
    DrawModulePass(module, yBase, xStart, selectedOnly, true, clusters);
    // Sections are turned one by one only in units that are not vertical, while MirrorWholeModule
    // returns at once unless the unit is vertical, so one module never goes through both.
    if (!m_offer.Unit().m_bVertical)
        MirrorReversedSections(module, depthBase);
    const bool coilsBeside = m_offer.Unit().m_nConnectionSide == kConnectionsAbovePlan && m_nCurrentViewType == kPlan;
    MirrorWholeModule(module, xStart, coilsBeside ? DeepestCoil(m_offer) : 0.0);
    // Drawn after the mirroring so that this module's graphics without a section keep their place.
    // The pass gets the same cluster list and can add to entries of the first one.
    DrawModulePass(module, yBase, xStart, selectedOnly, false, clusters);
}

void ProductionDrawing::DrawCompartmentObjects(const infoPannelliSezione& module)
{
    if (m_nCurrentViewType != kPlan)
        return;
    const bool alone = m_offer.UnitCasing().m_productionView.compartmentOnly;
    const double x = alone ? module.position : GetUnitDrawingLength();
    // A size of 0 counts as the module's own; the unit's profile is used only for -1 and below.
    const double profile = module.profileSize > -1 ? module.profileSize : m_offer.GetProfileSize();
    // With a profile of 50 and a width of 600 this gives 700. With the connections below the plan,
    // it becomes -700 beside the unit, or 0 when the compartment is drawn alone.
    double y = 2 * profile + module.width;
    if (m_offer.Unit().m_nConnectionSide == kConnectionsBelowPlan)
        y = alone ? 0.0 : -y;
    for (const infoOggettiCad& object : module.cadObjects)
        DrawCadObject(object, x, y);
}

void ProductionDrawing::DrawModulePass(infoPannelliSezione& module, double yBase, double xStart, bool selectedOnly,
                                       bool sectionPass, SectionClusters& clusters)
{
    const int view = m_nCurrentViewType;
    ClusterTracker tracker(Drawing().Selection(), clusters);

    // Block records carry no pass flag, so a selectedOnly run skips them and draws just the
    // objects that have theirs set.
    if (!selectedOnly) {
        for (int i = 0; i < module.drawings.size(); ++i) {
            infoDwg& record = module.drawings[i];
            if (record.view != view || (record.sectionPos > 0) != sectionPass)
                continue;
            if (OnTheOtherRow(m_offer, view, record.limitB == kLowerRowOnly, record.limitB == kUpperRowOnly, yBase))
                continue;
            tracker.BeforePlacing(record.groupId);
            CadGraphic* graphic = InsertRecordBlock(record, xStart, module, i, yBase);
            StoreSectionExtent(graphic, record.sectionPos);
            if (!graphic)
                continue;
            graphic->AddProperty(kSectionProperty, qint32(record.sectionPos));
            const QString layer = record.layer.isEmpty() ? kInteriorLayer : record.layer;
            // An unknown layer is only reported; the graphic stays in the drawing and still joins
            // its cluster.
            if (!graphic->SetLayer(layer))
                platform::showMessage(QStringLiteral("Adding block %1: Layer %2 does not exist in ESECUTIVO.DWG ?")
                                          .arg(record.blockName, layer));
            tracker.Placed(graphic, record.groupId);
        }
        // Closed here so that the last record's cluster does not run on into the objects, even if
        // the first object has the same number.
        tracker.Close();
    }

    // the end views show the module alone at the drawing's origin; a vertical unit's return side
    // stands on its base there, but for the first module after the split beside a main module
    const bool atOrigin = !module.upperRow
                          && (!m_offer.Unit().m_bVertical || !module.returnSide || (module.splitStart && module.slot == 1));
    const double x = IsEndView(view) ? 0.0 : xStart;
    const double y = IsEndView(view) && atOrigin ? 0.0 : yBase;
    for (const infoOggettiCad& object : module.cadObjects) {
        if (object.view != view || (selectedOnly && !object.passFlag) || (object.sectionPos > 0) != sectionPass)
            continue;
        if (OnTheOtherRow(m_offer, view, object.rowCode == kLowerRowObject, object.rowCode == kUpperRowObject, yBase))
            continue;
        tracker.BeforePlacing(object.groupId);
        CadGraphic* graphic = DrawCadObject(object, x, y);
        StoreSectionExtent(graphic, object.sectionPos);
        if (graphic)
            tracker.Placed(graphic, object.groupId);
    }
    tracker.Close();
    MakeClusterBlocks(clusters);
}

void ProductionDrawing::MakeClusterBlocks(const SectionClusters& clusters)
{
    CadSelection& selection = Drawing().Selection();
    selection.Clear();
    // graphics already in a block of an earlier pass stand no longer in the drawing and stay out
    for (int k = 0; k < clusters.size(); ++k) {
        for (CadGraphic* graphic : clusters[k])
            graphic->Select();
        // An empty entry makes no block but still uses up its number, since names follow the
        // position in the list: entry 0 is Gruppo1, entry 2 is Gruppo3.
        if (selection.Count() > 0)
            selection.MakeBlock(QStringLiteral("Gruppo%1").arg(k + 1));
        selection.Clear();
    }
}

// Walks the sections in order with a running x and mirrors each reversed one about the middle of
// its own length. A section that is not mirrored must still advance x, or those after it would
// turn about the wrong axis.
void ProductionDrawing::MirrorReversedSections(infoPannelliSezione& module, double depthBase)
{
    const COffer& offer = m_offer;
    const int view = m_nCurrentViewType;
    const bool twoRows = offer.Row().m_nUnitKind > 0;
    const bool upperLevel = twoRows && offer.Drawing().m_bUpperLevel;
    const int splitPos = offer.Unit().m_nSplitIndex + 1;
    const double s = m_nViewYOffset;
    const double profile = offer.GetProfileSize();
    // the first part's running x, and the second part's where sections were moved on top
    double xa = module.position + offer.GetFixedReal50() + module.value3 + module.kind;
    double xb = xa;
    for (CBaseSect* section : std::as_const(module.sections)) {
        const bool flow = section->m_place.onTop;
        const bool atSplit = section->GetPosition() == splitPos;
        // When m_nUnitKind is 0, sections of the other row are passed over without advancing x, as
        // they take no length in this row. The split section is kept for both rows.
        if (flow != bool(module.upperRow) && !atSplit && offer.Row().m_nUnitKind == 0)
            continue;
        double length = section->GetLength();
        if (section->IsLastInModule()) {
            // the section that closes a module reaches over the joint into the next one
            CBaseSect* next = offer.GetNextSection(section->GetPosition(), 1);
            // With a length of 800 and a following section of 200, the axis lies 500 from the
            // section's start instead of 400. A junction adds nothing.
            if (next && next->GetTypeCode() != SectionType::Junction)
                length += next->GetLength();
        }
        const int type = section->GetTypeCode();
        // This changes the module itself: the value widens the selection rectangles below, and it
        // is set whether or not the section is mirrored. A value already present is kept.
        if ((type == SectionType::BagFilter || type == SectionType::Fan) && flow && module.extraHeight == 0)
            module.extraHeight = offer.GetNetWidth(kWholeUnit);
        const double w = offer.GetWidthPlusPanel(kWholeUnit);

        const QRect& frame = section->m_casing.drawingFrame;
        if (section->m_symbol.mirrored && !IsEndView(view) && frame.left() != frame.right()) {
            double h = module.height;
            if (upperLevel)
                h = flow ? offer.GetFixedReal50() + offer.GetNetHeight(kWholeUnit) + profile : h / 2;
            const double d = module.extraHeight;
            double y1 = 0;
            double y2 = 0;
            // In the plan, with w = 1000 and s = 0, an upper-row module is selected from 1750 to
            // 2750, and a section of the near row from 0 to 1000 plus the extra height.
            if (view == kPlan) {
                if (module.upperRow) {
                    y1 = s + kPlanRowGap + w;
                    y2 = s + kPlanRowGap + 2 * w;
                } else if (flow) {
                    y1 = s + kPlanRowGap + w;
                    y2 = s + w + kPlanRowGap + d;
                } else {
                    y1 = s;
                    y2 = d + s + w;
                }
            } else if (flow) {
                y1 = s + h;
                y2 = d + module.height;
            } else {
                y1 = s + d;
                y2 = d + depthBase + h;
            }
            SelectSectionGraphics(frame.left(), y1, frame.right(), y2, true, qint16(section->GetPosition()));
            MirrorSelectionAbout(length / 2 + (flow && upperLevel ? xb : xa));
            if (upperLevel)
                module.extraHeight = 0;
        }

        if (!upperLevel) {
            xa += length;
        } else if (flow || atSplit) {
            // Both rows meet at the split section, so the shorter one is brought level first. With
            // xa at 1800, xb at 1200 and a split length of 600, both go on from 2400.
            if (atSplit)
                xa = xb = std::max(xa, xb);
            xb += length;
            if (!flow || atSplit)
                xa += length;
        } else {
            xa += length;
        }
    }
}

// Mirrors the module as one piece. The selection rectangle is grown from the section frames and
// the module's own length, then limited in y to the part that has to turn.
void ProductionDrawing::MirrorWholeModule(const infoPannelliSezione& module, double xStart, double coilDepth)
{
    const COffer& offer = m_offer;
    const int view = m_nCurrentViewType;
    const bool twoRows = offer.Row().m_nUnitKind > 0;
    if (!(module.returnSide || twoRows) || !(view == 1 || view == 3 || view == kPlan) || !offer.Unit().m_bVertical)
        return;
    const double s = m_nViewYOffset;
    double xmin = kUnsetMin;
    double xmax = 0;
    double ymax = 0;
    for (CBaseSect* section : std::as_const(module.sections)) {
        const int index = section->GetPosition() - 1;
        // Leaving the loop here relies on the sections being in order of position; in two rows,
        // only those before the split count.
        if (twoRows && index >= offer.Unit().m_nSplitIndex)
            break;
        const QRect& frame = section->m_casing.drawingFrame;
        const bool undrawn = frame.left() == 0 && frame.top() == 0 && frame.right() == 0 && frame.bottom() == 0;
        if (undrawn || index == offer.Unit().m_nSplitIndex)
            continue;
        xmin = std::min(xmin, double(frame.left()));
        xmax = std::max(xmax, double(frame.right()));
        ymax = std::max(ymax, double(frame.bottom()));
    }
    xmin = std::min(xmin, xStart);
    xmax = std::max(xmax, xStart + module.length);

    const double profile = offer.GetProfileSize();
    const double netWidth = offer.GetNetWidth(kWholeUnit);
    double y1 = 0;
    if (view == kPlan) {
        const double e = offer.Unit().m_nInspectionSide == kInspectionNearSide ? kInspectionSideAllowance : 0.0;
        // For a net width of 1000, a profile of 50, the near inspection side and no coil, the top
        // is 2 * 1100 + 750 + 67 = 3017, and y1 is 1167 plus the truncated row spacing and the
        // view offset. ymax leaves out the view offset, which is added in the call.
        ymax = std::max(ymax, 2 * (netWidth + 2 * profile) + kPlanRowGap + e + coilDepth);
        y1 = e + netWidth + s + 2 * profile + std::trunc(DimensionRowSpacing()) + coilDepth;
        if (offer.Unit().m_nTechCompartment != 0 && offer.Unit().m_nConnectionSide == kConnectionsAbovePlan) {
            ymax += offer.UnitCasing().m_dDamperRefLength;
            y1 += offer.UnitCasing().m_dDamperRefLength;
        }
        SelectSectionGraphics(xmin, y1, xmax, s + ymax, true, -1);
    } else {
        ymax = std::max(ymax, module.extraHeight + module.height);
        y1 = twoRows ? offer.GetFixedReal50() + offer.GetNetHeight(kWholeUnit) : module.extraHeight;
        SelectSectionGraphics(xmin, y1 + s, xmax, ymax + s, true, -1);
    }
    // A selection without width has no middle to turn about and is left alone, which is why the
    // selection is cleared separately below.
    if (Drawing().Selection().Extents().Width() > 0)
        MirrorSelectionAbout(xStart + offer.GetFixedReal50() + module.length / 2);
    Drawing().Selection().Clear();
}

void ProductionDrawing::MirrorSelectionAbout(double x)
{
    CadSelection& selection = Drawing().Selection();
    const CadExtents extents = selection.Extents();
    // For graphics from 100 to 300 and x = 250, dx is 50: they move by 100 to 200..400 and are
    // then flipped in place, so the edge once at 100 ends at 400. The selection is empty
    // afterwards, so callers must select again.
    const double dx = x - (extents.Min().x + extents.Width() / 2);
    // moved by twice the offset and mirrored about its own middle: a mirror image about x
    if (dx != 0)
        MoveSelection(2 * dx, 0);
    MirrorSelection(true);
    selection.Clear();
}

// Leaves the selection as it is; MirrorSelectionAbout relies on this to flip the same graphics
// straight after the move.
void ProductionDrawing::MoveSelection(double dx, double dy)
{
    CadSelection& selection = Drawing().Selection();
    for (int i = 0; i < selection.Count(); ++i)
        selection.Item(i)->Move(dx, dy, 0);
}
