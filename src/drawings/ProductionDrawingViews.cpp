/*
 * Draws a unit's modules as end views, side views and plans, and composes them alone, as six
 * stacked views, or with a plan below the current view. ApplyHint and ToggleLayers redraw through
 * DrawCurrentView, which shares DrawViewAlone with RegenerateDrawing; that method computes the row
 * offsets, runs a ViewWalk over the modules and then adds dimensions and texts. The walk advances
 * m_dLowerLevelOffset and m_dUpperLevelOffset in the drawing itself, so they must be set before it
 * and put back after it. m_nViewYOffset holds the height at which a view stands, and zero there
 * makes DrawCurrentView clear the drawing first.
 */
#include "drawings/ProductionDrawing.h"
#include "drawings/ModuleDrawingValues.h"
#include "drawings/ViewType.h"
#include "production/CasingModel.h"

#include "app/DocumentHint.h"
#include "casing/PanelDivision.h"
#include "offer/COffer.h"
#include "platform/cad/CadLayer.h"
#include "platform/cad/CadDrawing.h"
#include "platform/cad/CadDimensionPicture.h"
#include "platform/cad/CadExtents.h"
#include "platform/cad/CadGraphic.h"
#include "platform/cad/CadGraphicList.h"
#include "production/infoPannelliSezione.h"
#include "sections/base/CBaseSect.h"
#include "sections/base/SectionTypeCodes.h"

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <utility>

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kHalfPi = std::numbers::pi / 2;
using ModuleDrawingValues::kWholeUnit;
// View types are plain numbers here: 0 and 2 are the end views, 1 and 3 the side views, 4 and 5
// the two plans.
constexpr int kPlan = 4;
constexpr int kFromBelow = 5;
// below the frame's height, for the room of the base profile
constexpr double kFrameHeightAllowance = 100.0;
// between the unit and the band above it
constexpr double kModuleGap = 100.0;
// between the plan's two bands
constexpr double kPlanBandGap = 750.0;
// below which a module across the split of a vertical unit stands on the one before it in an end view
constexpr double kShortModuleLength = 2400.0;
// between two views of the six-view drawing; the plan's upper band takes this more
constexpr double kViewGap = 300.0;
constexpr double kUpperPlanBandExtra = 1050.0;
// at least between the boxes of two views of the six-view drawing
constexpr double kViewClearance = 100.0;

const QString kPanelDimensions = QStringLiteral("QUOTEPANNELLI");
const QString kExecutiveDimensions = QStringLiteral("QUOTEESECUTIVO");

// Selectors 1 to 3 have their own layer; 0 and any unknown number fall through to OMEGA, so a
// wrong selector switches that layer instead of failing.
QString SwitchableLayer(int selector)
{
    switch (selector) {
    case 3:
        return QStringLiteral("PROFILIOMEGA");
    case 2:
        return kExecutiveDimensions;
    case 1:
        return kPanelDimensions;
    default:
        return QStringLiteral("OMEGA");
    }
}


// One view's walk over the modules: the running positions of the two rows and where the second
// part's modules end.
class ViewWalk
{
public:
    // The drawing's lower offset is read here as the first sequence start, so the offsets must be
    // computed before a walk is constructed. m_walked is derived from m_modules and therefore has
    // to stay declared after it: members are initialised in the order of their declaration.
    ViewWalk(ProductionDrawing& drawing, COffer& offer, int viewType, double viewOffset, double mirrorStart)
        : m_drawing(drawing), m_offer(offer), t(viewType), yv(viewOffset),
          m_mirrorStart(mirrorStart), P(offer.GetProfileSize()),
          th(offer.PanelThicknessFromCode(-1)), m_netWidth(offer.GetNetWidth(kWholeUnit)),
          m_netHeight(offer.GetNetHeight(kWholeUnit)), m_unitHeight(offer.GetHeightForSection(kWholeUnit)),
          m_modules(offer.UnitCasing().m_arrModulePanels),
          m_walked(m_modules.size() - (offer.Unit().m_nTechCompartment != 0 && !m_modules.isEmpty() ? 1 : 0)),
          m_sequenceStart(drawing.m_dLowerLevelOffset)
    {
    }

    void Draw()
    {
        // With a technical compartment the last entry of the list is the compartment, not a module
        // of the rows: of 5 entries 4 are walked, and DrawCompartment draws the fifth.
        for (qsizetype i = 0; i < m_walked; ++i) {
            m_drawing.m_nDrawingModule = qint16(i);
            infoPannelliSezione& module = m_modules[i];
            // A module wider than the unit is centred on it: 1200 over a net width of 1000 gives
            // an offset of 100 on both sides. The result is written into the offer's own module,
            // so later walks find it set and keep it, as they keep an offset that was given.
            if (module.sideOffset == 0 && module.width > m_netWidth)
                module.sideOffset = (module.width - m_netWidth) / 2;
            if (IsEndView(t))
                DrawEndView(i);
            else
                DrawAlongView(i);
        }
        // The base needs the lower row's end as the loop leaves it in Xl(), so it cannot be drawn
        // before the modules.
        DrawBase();
        DrawCompartment();
    }

private:
    // The running x of the lower and of the upper row are references into the drawing, not copies:
    // whatever the walk does to them is still there when it ends, and DrawViewAlone restores them.
    double& Xl() { return m_drawing.m_dLowerLevelOffset; }
    double& Xu() { return m_drawing.m_dUpperLevelOffset; }
    // where two modules of a row meet, their two frame profiles: the next frame starts where the
    // one before it ends, whatever the unit's profile size
    double Joint() const { return 2 * P; }
    double& UpperRowLength() { return m_drawing.m_dDimensionChains[0]; }

    // Checked access for steps that look at the module before: a module at index 0 that claims to
    // stand on its predecessor throws here instead of reading outside the list.
    infoPannelliSezione& Module(qsizetype i)
    {
        if (i < 0 || i >= m_modules.size())
            throw std::out_of_range("no module at that index");
        return m_modules[i];
    }
    // Bounded by m_walked and not by the list's size, so the compartment is not taken for the
    // neighbour of the last module. Null means there is no further module.
    const infoPannelliSezione* Next(qsizetype i) const { return i + 1 < m_walked ? &m_modules[i + 1] : nullptr; }
    static const CBaseSect& FirstSection(const infoPannelliSezione& module)
    {
        if (module.sections.isEmpty() || !module.sections.first())
            throw std::out_of_range("a module without sections");
        return *module.sections.first();
    }
    // the plan's room for the technical compartment beside the unit, on its near side
    double CompartmentShift() const
    {
        const bool shifted = m_offer.Unit().m_nTechCompartment != 0 && t == kPlan && m_offer.Unit().m_nConnectionSide == 0;
        return shifted ? m_offer.UnitCasing().m_dDamperRefLength : 0.0;
    }
    // y of the plan's upper band
    double UpperPlanBand(double offset) const
    {
        // Differs from LiftedPlanBand in the gap over the net width: a fixed 100 here, two
        // profiles there. With a net width of 1000 and no offset or compartment this gives 1850;
        // the other gives 1850 for profiles of 50 but 1870 for profiles of 60.
        return m_netWidth + kModuleGap + kPlanBandGap + offset + CompartmentShift();
    }
    double LiftedPlanBand(double offset) const
    {
        return m_netWidth + 2 * P + kPlanBandGap + offset + CompartmentShift();
    }

    void Frame(double xEnd, double height, double xStart, infoPannelliSezione& module, double yBase, int face,
               int option = 0, bool skipObjects = false)
    {
        m_drawing.DrawModuleFrame(xEnd, height, xStart, module, yBase, face, false, skipObjects, 0, option);
    }
    void Edge(const infoPannelliSezione& module, int face, bool transverse, double x, double rotation, double y,
              int viewType)
    {
        m_drawing.DrawFaceProfiles(face, transverse, x, module, rotation, y, viewType, yv);
    }
    // the four faces around a module seen from its end
    void EndEdges(const infoPannelliSezione& module, double topY)
    {
        Edge(module, 4, true, 0, 0, topY, t);
        Edge(module, 5, true, 0, kPi, 0, t);
        Edge(module, 1, true, 0, -kHalfPi, 0, t);
        Edge(module, 3, true, 0, kHalfPi, 0, t);
    }
    // the four faces around a module seen from above or below, its left outer edge at x
    void PlanEdges(const infoPannelliSezione& module, double x, double xRight, double y)
    {
        // The two long faces start at the module's x, while the faces across it stand at its ends,
        // the left one a profile further out because x is the frame's inner start.
        Edge(module, 1, false, x, kPi, y, t);
        Edge(module, 3, false, x, 0, y, t);
        Edge(module, 0, false, x - P, kHalfPi, y, t);
        Edge(module, 2, false, xRight, -kHalfPi, y, t);
    }

    void DrawEndView(qsizetype i)
    {
        infoPannelliSezione& m = m_modules[i];
        // In an end view the modules lie behind one another, so the lower row goes back to 0 for
        // every module instead of advancing.
        Xl() = 0;
        const double width = m.width;
        const double height = m.height - kFrameHeightAllowance;
        if (t == 0 && !DrawFirstEnd(i))
            return;
        if (t == 2)
            DrawLastEnd(i);
        // A module that starts the split and is wider than the unit gets a further frame shifted
        // left by its side offset: width 1200 and offset 100 run from -100 to 1100. DrawFirstEnd
        // has to accept the module first, since a false there ends this method.
        const double d = m.sideOffset;
        if (t == 0 && m.splitStart && d != 0)
            Frame(width - d, height, -d, m, yv, 0);
    }

    // false when the module is not drawn in this view
    bool DrawFirstEnd(qsizetype i)
    {
        infoPannelliSezione& m = m_modules[i];
        const bool vertical = m_offer.Unit().m_bVertical;
        const double height = m.height - kFrameHeightAllowance;
        // From this end a vertical unit shows the modules that start the split; the others are
        // skipped unless the unit kind is 1.
        if (vertical && !m.splitStart && m_offer.Row().m_nUnitKind != 1)
            return false;
        const double lift = th + m_unitHeight;
        // Three independent ways into the raised placement: a tall split module of a vertical unit
        // that is not at its beginning, the module opening the front upper row, or chamber option
        // 2 in a vertical unit. Modules count their sections from 1 and the row fields from 0,
        // hence the + 1; a row field of -1 gives 0 and matches no section.
        const bool firstRule = (m.splitStart && m.height >= lift && m.firstSection > 1 && vertical)
                               || (m.upperRow && m.firstSection == m_offer.Row().m_nFrontUpperFirst + 1)
                               || (vertical && m_offer.UnitCasing().m_nChamberOption == 2);
        if (firstRule) {
            if (vertical && m.slot > 1)
                return false;
            // The base is the unit's height with its panel for an upper-row module, or for slot 1
            // under chamber option 1, and the view's base otherwise. A slot 1 module that starts
            // the split overrides both and stands on the actual height of the module before it,
            // which must therefore exist.
            double e = (m.slot == 1 && m_offer.UnitCasing().m_nChamberOption == 1) || m.upperRow ? lift : 0.0;
            if (m.slot == 1 && m.splitStart)
                e = Module(i - 1).height;
            Frame(m.width, height, 0, m, yv + e, 0);
            // Under chamber option 1 a three-damper chamber at the split of a vertical unit is
            // framed a second time, on the upper level. The split section may be null, so it is
            // tested before its type is read.
            const CBaseSect* split = m_offer.GetSection(m_offer.Unit().m_nSplitIndex);
            if (!m.upperRow && vertical && m_offer.UnitCasing().m_nChamberOption == 1 && split
                && split->GetTypeCode() == SectionType::ThreeDamperChamber)
                Frame(m.width, height, 0, m, yv + lift, 0);
        } else if (m.firstSection == 1 || m.firstSection == m_offer.Row().m_nFrontLowerFirst + 1) {
            const bool standsOnFirstPart =
                (m.length < kShortModuleLength
                 && m_offer.GetHeightForSection(m.firstSection) > m_offer.UnitCasing().m_nModuleSizeLimit && m.slot == 1)
                || m.upperRow;
            const double yBase = m.splitStart && standsOnFirstPart ? m_netHeight + kModuleGap : yv;
            Frame(m.width, height, 0, m, yBase, 0);
            EndEdges(m, yBase);
        }
        return true;
    }

    void DrawLastEnd(qsizetype i)
    {
        infoPannelliSezione& m = m_modules[i];
        const double height = m.height - kFrameHeightAllowance;
        const int last = m_offer.GetSectionCount();
        // the unit's last module is framed on the view's base once, whichever rule gets to it first
        bool onBase = false;
        // A vertical unit shows the module that begins the unit one module height up: a height of
        // 1000 puts its base at 1000 and, less the allowance, its frame is 900 high. When that
        // module also ends the unit it is left to the last rule below.
        if (m_offer.Unit().m_bVertical) {
            if (m.firstSection == 1 && m.lastSection != last)
                Frame(m.width, height, 0, m, yv + m.height, 2);
        } else if (!m.splitStart) {
            // Looks for the modules that end a row and so are visible from the rear. The last
            // section but one counts too: with 6 sections a module ending at 5 or at 6 qualifies,
            // as does one ending the rear lower or rear upper row.
            const bool closesARow = m.lastSection == last || m.lastSection == last - 1
                                    || m.lastSection == m_offer.Row().m_nRearLowerLast + 1
                                    || m.lastSection == m_offer.Row().m_nRearUpperLast + 1;
            if (closesARow) {
                Frame(m.width, height, 0, m, m.upperRow ? yv + m_netHeight + kModuleGap : yv, 2);
                onBase = !m.upperRow;
            }
        } else {
            const double d = m.sideOffset;
            Frame(m.width - d, height, -d, m, m.upperRow ? Module(i - 1).height : yv, 2);
        }
        // The module with the last section closes the view with its four edges, whatever rule
        // framed it. It is framed here just when the flat-unit rule has not already put it on the
        // base, which would draw the same frame twice.
        if (m.lastSection == last) {
            if (!onBase)
                Frame(m.width, height, 0, m, yv, 2);
            EndEdges(m, 0);
        }
    }

    void DrawAlongView(qsizetype i)
    {
        infoPannelliSezione& m = m_modules[i];
        // s is the x where the module ends, counted from the running position of its own row. The
        // drawing methods may change it when they restart a row, and AdvanceRows continues from
        // the changed value.
        double s = 0.0;
        if (m.upperRow) {
            UpperRowLength() += m.length;
            s = Xu() + m.length;
        } else {
            s = Xl() + m.length;
        }
        const bool vertical = m_offer.Unit().m_bVertical;
        const bool sideView = t == 1 || t == 3;
        // The pack's upper level has to be caught before the row rules: it takes its x from the
        // module before it and returns without advancing, so the next module starts as if it were
        // not there.
        if (ModuleDrawingValues::IsUpperLevelOfThePack(m_offer, i)) {
            DrawUpperLevelOfThePack(i);
            return;
        }
        // Mirrored are the return-side modules of a vertical unit and the upper row, except slot
        // 1, slot 2 of a vertical unit, and the upper row of a flat unit in a side view. Those
        // exceptions run in the normal direction with the other modules.
        const bool mirrored = ((vertical && m.returnSide) || m.upperRow)
                              && !(m.upperRow && !vertical && sideView) && m.slot != 1
                              && !(m.slot == 2 && vertical);
        if (mirrored) {
            DrawMirrored(i, s);
            return;
        }
        bool advance = true;
        if (sideView)
            DrawInRowSide(i, s);
        else if (!DrawInRowPlan(i, s, advance))
            return;
        AdvanceRows(i, s, advance);
    }

    // The upper level's module of a plate pack through both levels stands over the pack's module,
    // on the upper row of the side views and in the plan's upper band; the rows go on as they
    // stood.
    void DrawUpperLevelOfThePack(qsizetype i)
    {
        infoPannelliSezione& m = m_modules[i];
        // where the view placed the pack's module
        const double x = m_modules[i - 1].position;
        // The module below has already been drawn, so its stored position is the left edge here
        // too; this one's own length decides where it ends.
        const double s = x + m.length;
        if (t == 1 || t == 3) {
            const double y = UpperSideBand(m);
            Edge(m, 4, false, x, 0, y, t);
            Edge(m, 5, false, x, kPi, y, t);
            Frame(s, m.height - kFrameHeightAllowance, x, m, yv + m_netHeight + kModuleGap, t);
        } else {
            const double yd = UpperPlanBand(yv);
            Frame(s, m.width, x, m, yd - m.sideOffset, t);
            PlanEdges(m, x, s, yd);
        }
    }

    // a module of the second part, laid out leftwards from where the one before it began
    void DrawMirrored(qsizetype i, double s)
    {
        infoPannelliSezione& m = m_modules[i];
        const bool vertical = m_offer.Unit().m_bVertical;
        // The modules go leftwards, each leaving room for the two profiles of a joint. From a
        // start of 5000 a module of 1200 with profiles of 50 lies from 3700 to 4900, and 3700
        // becomes the start for the next one.
        double x0 = m_mirrorStart - m.length - Joint();
        double y = 0.0;
        double frameHeight = 0.0;
        if (t == 1 || t == 3) {
            const infoPannelliSezione* next = Next(i);
            // The slot 2 module that follows is not mirrored itself, so its room, length and
            // joint, is reserved here by moving this module further left.
            if (vertical && m.upperRow && next && next->slot == 2)
                x0 -= next->length + Joint();
            y = th + m_unitHeight + yv;
            frameHeight = m.height - kFrameHeightAllowance;
        } else {
            y = UpperPlanBand(yv);
            frameHeight = m.width;
        }
        const double x1 = x0 + m.length;
        // The upper row of a flat unit takes its height from the mirrored branch but runs
        // rightwards from Xu(). It gets here in the plans alone, because DrawAlongView keeps it
        // out of this method in the side views.
        const bool upperOfFlatUnit = m.upperRow && !vertical;
        if (t == 1 || t == 3) {
            Edge(m, 4, false, x0, 0, y, t);
            Edge(m, 5, false, x0, kPi, y, t);
            Edge(m, 0, true, x0, kHalfPi, y, t);
            Edge(m, 2, true, x1 + P, -kHalfPi, y, t);
        } else {
            if (upperOfFlatUnit)
                PlanEdges(m, Xu(), Xu() + m.length, y);
            else
                PlanEdges(m, x0, x1, y);
        }
        if (upperOfFlatUnit)
            Frame(s, frameHeight, Xu(), m, y, t);
        else
            Frame(x1, frameHeight, x0, m, y, t);
        // The start moves left for the modules placed from Xu() as well, so a later mirrored
        // module counts from the sum of those before it.
        m_mirrorStart = x0;
        if (m.upperRow)
            Xu() = s + Joint();
    }

    void DrawInRowSide(qsizetype i, double& s)
    {
        infoPannelliSezione& m = m_modules[i];
        const bool vertical = m_offer.Unit().m_bVertical;
        const double h = m.height - kFrameHeightAllowance;
        // The second part of a vertical unit begins its upper row at 0 again, over the first part.
        // s was computed from the old position and must be reset with it, or the frame would end
        // in the wrong place.
        if (m.slot == 1 && m.splitStart && vertical) {
            Xu() = 0;
            s = m.length;
        }
        // Slot 3 goes back to the lower position recorded before the last advance, so it shares
        // the x of what stands there instead of following it.
        if (m.slot == 3) {
            Xl() = m_sequenceStart;
            s = Xl() + m.length;
        }
        if (m.upperRow) {
            const double y = m.slot == 1 ? Module(i - 1).height : UpperSideBand(m);
            Edge(m, 4, false, Xu(), 0, y, t);
            Edge(m, 5, false, Xu(), kPi, y, t);
        } else {
            Edge(m, 4, false, Xl(), 0, 0, t);
            Edge(m, 5, false, Xl(), kPi, 0, t);
            Edge(m, 0, true, Xl(), kHalfPi, yv, t);
            Edge(m, 2, true, s + 50, -kHalfPi, yv, t);
            // Faces from index 6 on are partitions inside the module. Each has its own start,
            // measured from the module's position, and its own level; with six faces or fewer the
            // loop draws nothing.
            for (int k = 6; k < m.faces.size(); ++k)
                Edge(m, k, false, m.faces[k].partitionStart + m.position, kPi, m.faces[k].partitionLevel, t);
        }
        if (m.upperRow) {
            const double yBase = m.slot == 1 && m.splitStart ? yv + Module(i - 1).height : yv + m_netHeight + kModuleGap;
            Frame(s, h, Xu(), m, yBase, t);
        } else {
            const infoPannelliSezione* next = Next(i);
            const bool option = vertical && m.slot == 0 && m.splitStart && next && next->slot == 0;
            Frame(s, h, Xl(), m, yv, t, option ? 1 : 0);
        }
    }

    // the upper row's base in a side view: above the part the module stands on
    double UpperSideBand(const infoPannelliSezione& m) const
    {
        // Takes the net height of the lower part the module rests on: the front one for the return
        // side, the rear one otherwise. A field of -1 means there is no such part and the whole
        // unit's height is used. A net height of 900 gives a base of 1000.
        const qint16 below = m.returnSide ? m_offer.Row().m_nFrontLowerFirst : m_offer.Row().m_nRearLowerFirst;
        return m_offer.GetNetHeight(below != -1 ? below + 1 : kWholeUnit) + kModuleGap;
    }

    // false when the module is done without the rows advancing
    bool DrawInRowPlan(qsizetype i, double& s, bool& advance)
    {
        infoPannelliSezione& m = m_modules[i];
        const bool vertical = m_offer.Unit().m_bVertical;
        const double h = m.width;
        const infoPannelliSezione* next = Next(i);
        // Fetched before any rule is tried, so a module without sections stops the plan with an
        // exception even where its type would not matter.
        const CBaseSect& first = FirstSection(m);
        const int firstType = first.GetTypeCode();
        // Holding the rows here also keeps m_sequenceStart as it was, which lets the slot 1 module
        // that follows return to it.
        if (vertical && m.slot == 0 && next && next->slot == 1)
            advance = false;
        // Slot 1 followed by slot 2 is complete in this branch: it stands in the lifted band at
        // the sequence start, moves the rows itself and returns false. If AdvanceRows ran as well,
        // its room would be counted twice.
        if (m.slot == 1 && next && next->slot == 2) {
            const double y = LiftedPlanBand(yv);
            const double x = m_sequenceStart;
            Frame(x + m.length, h, x, m, y, t);
            Edge(m, 1, false, x, kPi, y, -1);
            Edge(m, 3, false, x, 0, y, -1);
            Edge(m, 0, false, x, kHalfPi, y, kPlan);
            Edge(m, 2, false, x + m.length, -kHalfPi, y, kPlan);
            if (m.upperRow)
                Xu() += m.length + Joint();
            Xl() += m.length + Joint();
            return false;
        }
        bool lift = false;
        // Takes the lower row back to the sequence start. s has to follow, because the frame and
        // the edges end at s.
        const auto restart = [&] {
            Xl() = m_sequenceStart;
            s = Xl() + m.length;
        };
        if (m.slot == 1) {
            if (firstType == SectionType::ThreeDamperChamber) {
                if (vertical && m.upperRow) {
                    restart();
                    lift = true;
                }
            } else if (m.splitStart && (!next || next->slot == 0 || next->slot == 1)) {
                restart();
                lift = m.upperRow;
            }
        }
        if (vertical && m.slot == 2) {
            s = Xl() + m.length + Joint();
            lift = lift || m.upperRow;
        }

        const double y = lift ? LiftedPlanBand(yv) : yv;
        const double yd = UpperPlanBand(y);
        // the upper row stands in the plan's upper band, the lower one in the view's own
        const double x = m.upperRow ? Xu() : Xl();
        // The side offset lowers the frame alone, so a wider module stands out evenly: width 1200
        // with offset 100 goes from 100 below the band to 1100 above it, around a net width of
        // 1000. The edges stay on the band itself.
        Frame(s, h, x, m, (m.upperRow ? yd : y) - m.sideOffset, t);
        if (m.upperRow)
            PlanEdges(m, Xu(), s, yd);
        else
            PlanEdges(m, Xl(), s, y);
        // In the plans the lower row is at the module's right end before AdvanceRows records the
        // sequence start. x was read earlier, so the second copy below still gets the left edge.
        if (!m.upperRow)
            Xl() = s;
        if (HasSecondCopy(m, next, first))
            DrawSecondCopy(m, x, s);
        return true;
    }

    // whether the plan shows the module a second time, in the band of the part above
    bool HasSecondCopy(const infoPannelliSezione& m, const infoPannelliSezione* next, const CBaseSect& first) const
    {
        const int type = first.GetTypeCode();
        // For a three-damper chamber under chamber option 2 this test decides alone: the unit must
        // be vertical and the chamber's part no higher than the size limit. The neighbour, which
        // the other rules depend on, is not looked at.
        if (m_offer.UnitCasing().m_nChamberOption == 2 && type == SectionType::ThreeDamperChamber)
            return m_offer.Unit().m_bVertical && m_offer.UnitCasing().m_dModuleSizeLimit >= m_offer.GetHeightForSection(m.firstSection);
        // The remaining rules need a following module in slot 0 that does not start the split, so
        // the last module in the walk gets no copy from them.
        if (!next || next->slot != 0 || next->splitStart)
            return false;
        const bool topMounted = m_offer.Drawing().m_bUpperLevel;
        return (m.splitStart && m.slot == 0 && (m_offer.Unit().m_bVertical || topMounted) && m_offer.UnitCasing().m_nChamberOption != 1)
               || (m_offer.Row().m_nUnitKind > 0 && topMounted)
               || ((type == SectionType::RotaryRecovery || type == SectionType::PlateRecovery) && m.slot == 0);
    }

    // The copy stands where the module itself stands, one band up; its length and the length with
    // the gap are dimensioned above it.
    void DrawSecondCopy(infoPannelliSezione& m, double x, double s)
    {
        const double yc = float(UpperPlanBand(yv) - m.sideOffset);
        Frame(s, m.width, x, m, yc, t, 0, m_offer.Row().m_nUnitKind != 1);
        // A simplified drawing keeps the copy but not its dimensions. Otherwise, with profiles of
        // 50 and a length of 1000 from x 0, the lower row reads 0 to 50, 50 to 1050 and 1050 to
        // 1100, and the total from 0 to 1100 stands one row higher.
        if (!m_drawing.m_bSimplified) {
            const double spacing = m_drawing.DimensionRowSpacing();
            const double ya = m.width + yc + 50 + spacing;
            const QString executive = QStringLiteral("QUOTEESECUTIVO");
            m_drawing.AddHorizontalDimension(x, ya, x + P, ya, 4, -1, executive, QString());
            m_drawing.AddHorizontalDimension(x + P + m.length, ya, x + Joint() + m.length, ya, 4, -1, executive,
                                             QString());
            m_drawing.AddHorizontalDimension(x + P, ya, x + P + m.length, ya, 4, -1, QString(), QString());
            m_drawing.AddHorizontalDimension(x, ya + spacing, x + Joint() + m.length, ya + spacing, 4, -1, QString(),
                                             QString());
        }
        PlanEdges(m, x, s, yc);
    }

    void AdvanceRows(qsizetype i, double s, bool advance)
    {
        const infoPannelliSezione& m = m_modules[i];
        // a companion standing on its module (the upper level of a three-damper chamber in a unit
        // of one level) takes no room along the lower row
        const bool standsOnItsModule = m.upperRow && !m_offer.Unit().m_bVertical;
        if (m.slot == 1 && m.splitStart && !standsOnItsModule)
            Xl() += m_offer.Unit().m_bVertical ? s + Joint() : m.length + Joint();
        if (!advance)
            return;
        // Recorded before the rows move on: slot 3 in the side views and slot 1 in the plan return
        // to this value.
        m_sequenceStart = Xl();
        const infoPannelliSezione* next = Next(i);
        // The end of a split run brings both rows to the same x, so that what follows starts
        // level: with s at 3000 and profiles of 50 both continue at 3100. Elsewhere just the
        // module's own row advances.
        if (m.slot == 0 && m.splitStart && (!next || !next->splitStart))
            Xl() = Xu() = s + Joint();
        else if (m.upperRow)
            Xu() = s + Joint();
        else
            Xl() = s + Joint();
    }

    void DrawBase()
    {
        // The plan from above shows no base, while the one from below does and goes through the
        // loop like the side views.
        if (m_offer.HasComponentOnlySection() || t == kPlan)
            return;
        if (IsEndView(t)) {
            m_drawing.DrawBase(0, m_offer.GetWidth(kWholeUnit), yv);
            return;
        }
        for (qsizetype i = 0; i < m_walked; ++i) {
            if (!m_modules[i].upperRow) {
                // One base serves the whole lower row, so the first lower module gives its start
                // and the loop ends there. AdvanceRows left a joint after the last module, which
                // is taken off again: 5100 with profiles of 50 gives an end at 5000.
                m_drawing.DrawBase(m_modules[i].position, Xl() - 2 * P, yv);
                return;
            }
        }
    }

    // The compartment stands in the view's own band, beside the unit on its connection side.
    void DrawCompartment()
    {
        if (m_offer.Unit().m_nTechCompartment == 0 || m_modules.isEmpty() || (t != kPlan && t != kFromBelow))
            return;
        infoPannelliSezione& mc = m_modules.last();
        // The compartment may have its own profile size; zero or less means it uses the unit's.
        const double pc = mc.profileSize > 0 ? mc.profileSize : P;
        const double x = m_drawing.GetUnitDrawingLength();
        mc.position = x;
        const bool nearSide = m_offer.Unit().m_nConnectionSide == 0;
        // Beside the unit on the near side it starts above the net width and two unit profiles,
        // 1100 for 1000 and 50. On the other side it lies wholly below the view's base, by its own
        // width and profiles: width 600 with profiles of 40 starts at -680.
        const double yc = yv + (nearSide ? m_netWidth + 2 * P : -(mc.width + 2 * pc));
        Frame(x + mc.length, mc.width, x, mc, yc, t);
        if (nearSide)
            Edge(mc, 3, false, x, 0, yv + 2 * pc + mc.width, t);
        else
            Edge(mc, 1, false, x, kPi, yc, t);
        Edge(mc, 0, false, x - pc, kHalfPi, yv, kPlan);
        Edge(mc, 2, false, x + mc.length, -kHalfPi, yv, kPlan);
    }

    ProductionDrawing& m_drawing;
    COffer& m_offer;
    const int t;
    double yv;
    double m_mirrorStart;
    const double P;
    const double th;
    const double m_netWidth;
    const double m_netHeight;
    const double m_unitHeight;
    // A reference to the offer's own list: side offsets and positions set during a walk stay in
    // the offer after it.
    QList<infoPannelliSezione>& m_modules;
    const qsizetype m_walked;
    double m_sequenceStart;
};

} // namespace

// The walk object lives for this call alone, but the row offsets it moved remain changed in the
// drawing. A caller that still needs the old ones must save them, as DrawViewAlone does.
void ProductionDrawing::DrawView(int viewType, double viewOffset, double mirrorStart)
{
    ViewWalk(*this, m_offer, viewType, viewOffset, mirrorStart).Draw();
}

void ProductionDrawing::RegenerateDrawing()
{
    const MissingBlockWarning::Pass pass(m_missingBlocks);
    if (!m_pDrawing)
        return;
    m_pDrawing->Reset();
    m_pDrawing->Graphics().RemoveAll();
    m_bAllViews = true;

    const double h = m_offer.GetHeightForSection(kWholeUnit);
    const double w = m_offer.GetWidth(kWholeUnit);
    const bool topMounted = m_offer.Row().m_nFrontUpperFirst != -1 || m_offer.Row().m_nRearUpperFirst != -1;
    // A plan with an upper band needs about twice the width: 1000 wide takes 3050 instead of 1000.
    // It sets how far the view from below stands above the plan.
    const double planBand = m_offer.Unit().m_bVertical || topMounted ? 2 * w + kUpperPlanBandExtra : w;
    const double band = h + kViewGap;
    // Nominal bases from the lowest view up. For a flat unit 2000 high and 1000 wide they are 0,
    // 2300, 4600, 6900, 9200 and 10500. The order matters, because each view is checked against
    // the last one stored below it.
    const std::pair<int, double> views[] = {{0, 0.0},          {2, band},     {1, 2 * band},
                                            {3, 3 * band},     {kPlan, 4 * band},
                                            {kFromBelow, 4 * band + planBand + kViewGap}};
    // The loop sets the view type for every view it draws, and drawing changes the offsets, so the
    // user's current view and the computed offsets are kept aside and put back at the end.
    const int currentView = m_nCurrentViewType;
    m_dLowerLevelOffset = m_dUpperLevelOffset = 0.0;
    ComputeLevelOffsets();
    const double lower = m_dLowerLevelOffset;
    const double upper = m_dUpperLevelOffset;
    m_sixViews.clear();
    // Each view is drawn as it is drawn alone, with its objects, base and dimensions. A band is as
    // high as the unit, but the dimensions below a view, a stacked unit's plan and the decks drawn
    // above a band's base reach further: a view that would reach into the one below it moves up
    // clear of it, and the views above it with it. A view is drawn above everything drawn before
    // it, so that the graphics it selects to mirror are its own.
    double raised = 0.0;
    CadGraphicList& graphics = m_pDrawing->Graphics();
    for (const auto& [viewType, offset] : views) {
        m_nCurrentViewType = viewType;
        const int first = graphics.Count();
        const bool lowest = m_sixViews.isEmpty();
        const double clear = lowest ? offset : m_sixViews.last().extents.Max().y + kViewClearance;
        // The view offset is an integer, so the height is rounded up before the conversion;
        // cutting it off could bring the view closer than the clearance.
        const double drawnAt = std::ceil(std::max(offset + raised, clear));
        m_nViewYOffset = qint32(drawnAt);
        DrawViewAlone();
        m_nViewYOffset = 0;
        CadExtents drawn = CadDimensionPicture::ShownExtents(graphics, first);
        // A view that drew nothing is not stored and does not change raised, so the next one is
        // measured against the last view that has graphics.
        if (drawn.IsEmpty())
            continue;
        // down to its band, or only as low as the view below it leaves room for
        const double base = lowest ? drawnAt : std::max(offset + raised, std::ceil(clear + drawnAt - drawn.Min().y));
        // The true lower edge is known only after drawing. With a nominal base of 2300, a clear
        // line and first height of 2600 and a lowest point at 2200, the base becomes 2600 + 2600 -
        // 2200 = 3000: the view moves up 400 and its lowest point lands on 2600. It can also move
        // down, but not below its raised band.
        if (base != drawnAt) {
            for (int i = first; i < graphics.Count(); ++i)
                graphics.Item(i)->Move(0, base - drawnAt, 0);
            // Measured again after the move, since the stored extents decide where the next view
            // may begin.
            drawn = CadDimensionPicture::ShownExtents(graphics, first);
        }
        raised = base - offset;
        m_sixViews.append({viewType, base, drawn});
    }
    m_dLowerLevelOffset = lower;
    m_dUpperLevelOffset = upper;
    m_nCurrentViewType = currentView;
    // Last of all, because PlaceTitleBlock scales its frame around everything drawn so far.
    if (m_nDrawingOptions == kOptionTitleBlock || m_nDrawingOptions == kOptionPlanAndTitleBlock)
        PlaceTitleBlock();
}

void ProductionDrawing::DrawCurrentView()
{
    const MissingBlockWarning::Pass pass(m_missingBlocks);
    m_bAllViews = false;
    if (!m_pDrawing)
        return;
    // A view offset other than zero means the view joins what is already drawn, which is how
    // DrawPlanAndTitleBlock puts the plan under the current view. For this reason the offset has
    // to be back at zero after such a call.
    if (m_nViewYOffset == 0) {
        m_pDrawing->Reset();
        m_pDrawing->Graphics().RemoveAll();
    }
    DrawViewAlone();
}

void ProductionDrawing::DrawViewAlone()
{
    m_dLowerLevelOffset = m_dUpperLevelOffset = 0.0;
    ComputeLevelOffsets();
    // a vertical unit low enough for one piece stands its upper part beyond the split section
    if (m_offer.Unit().m_bVertical && m_offer.GetHeightForSection(kWholeUnit) < m_offer.UnitCasing().m_nModuleSizeLimit)
        if (CBaseSect* split = ModuleDrawingValues::SplitSection(m_offer))
            m_dUpperLevelOffset += split->GetLength() + 2 * m_offer.GetProfileSize();
    const double lower = m_dLowerLevelOffset;
    const double upper = m_dUpperLevelOffset;
    // The steps after the walk get this index, so that they work on this view's graphics and leave
    // earlier views alone.
    const int first = Drawing().Graphics().Count();
    DrawView(m_nCurrentViewType, 0.0, m_offer.UnitCasing().m_dVerticalOffset);
    // The walk has run the offsets to the ends of the rows, whereas AddViewDimensions reads the
    // lower one as the x where the unit begins, so they are restored before the dimensions are
    // added.
    m_dLowerLevelOffset = lower;
    m_dUpperLevelOffset = upper;
    SetSectionChainsBesideThePlan(first);
    if (!m_offer.UnitCasing().m_productionView.compartmentOnly)
        AddViewDimensions(first);
    // Texts and names come after AddViewDimensions, because that call still adds dimensions and
    // measures the view's graphics to find where its chains can stand.
    PlaceDimensionTexts(first);
    PlaceBlockNames(first);
}

// Adds the plan below what is drawn and then the title block, as the options ask. When it draws
// the plan, the current view type is kPlan on return, so a caller that needs the former view must
// save it, as ToggleLayers does.
void ProductionDrawing::DrawPlanAndTitleBlock(qint32 options, bool fromLayerToggle, bool panelDimensionsShown)
{
    if (options == kOptionPlan || options == kOptionPlanAndTitleBlock) {
        const COffer& offer = m_offer;
        // Negative, so the plan goes below the current view: a width of 1000 and a gap of 500 give
        // -1500. An upper band, for example with a net width of 900 and profiles of 50, takes a
        // further 1750, to -3250, because that band reaches up from the plan's base.
        double offset = std::trunc(-(offer.GetWidth(kWholeUnit) + m_dPlanGap));
        if (fromLayerToggle && panelDimensionsShown)
            offset += 200;
        const CBaseSect* split = ModuleDrawingValues::SplitSection(offer);
        const bool plateAtSplit = split && split->GetTypeCode() == SectionType::PlateRecovery;
        if (offer.Unit().m_bVertical || plateAtSplit || (!fromLayerToggle && offer.Drawing().m_bUpperLevel))
            offset = std::trunc(offset - (offer.GetNetWidth(kWholeUnit) + 2 * offer.GetProfileSize() + kPlanBandGap));
        const bool compartmentAbove = offer.Unit().m_nTechCompartment != 0 && offer.Unit().m_nConnectionSide == 0;
        if (compartmentAbove && (!fromLayerToggle || m_nCurrentViewType == kPlan))
            offset = std::trunc(offset - offer.UnitCasing().m_dDamperRefLength);
        m_nViewYOffset = qint32(offset);
        m_nCurrentViewType = kPlan;
        CadGraphicList& graphics = Drawing().Graphics();
        const int first = graphics.Count();
        DrawCurrentView();
        m_nViewYOffset = 0;
        // the plan's upper band and its lengths reach up into the chains below the current view
        // when the plan stands at its offset alone: it goes down out of them, a dimension row
        // clear of them (its texts stood pressed against their lowest line)
        const CadExtents above = CadDimensionPicture::ShownExtents(graphics, 0, first);
        const CadExtents plan = CadDimensionPicture::ShownExtents(graphics, first);
        const double clearance = DimensionRowSpacing();
        // Positive when the plan comes nearer than one dimension row to what is above. With the
        // upper graphics ending at -600, the plan's top at -500 and a spacing of 150 it is 250,
        // and the plan's top moves to -750. The result counts only if both extents hold something,
        // which the next line tests.
        const double overlap = std::ceil(plan.Max().y + clearance - above.Min().y);
        if (!above.IsEmpty() && !plan.IsEmpty() && overlap > 0) {
            for (int i = first; i < graphics.Count(); ++i)
                graphics.Item(i)->Move(0, -overlap, 0);
        }
    }
    if (options == kOptionTitleBlock || options == kOptionPlanAndTitleBlock)
        PlaceTitleBlock();
}

// Tells the listener that the drawing has changed; without a callback set it does nothing.
void ProductionDrawing::Redrawn(bool resetCamera, bool invalidate) const
{
    if (m_onRedrawn)
        m_onRedrawn(resetCamera, invalidate);
}

// Flips one layer and draws everything again, since a visibility change alone is not enough:
// AddViewDimensions places the chains below a view by whether the panel dimensions are shown.
void ProductionDrawing::ToggleLayers(int layerSelector, qint32 options)
{
    const MissingBlockWarning::Pass pass(m_missingBlocks);
    if (!m_pDrawing)
        return;
    m_nDrawingOptions = options;
    CadLayer& layer = RequiredLayer(SwitchableLayer(layerSelector));
    layer.SetVisible(!layer.IsVisible());
    // Read after the flip, so that the plan's offset follows the new state of the layer. A missing
    // layer counts as hidden.
    const CadLayer* panelDimensions = m_pDrawing->Layer(kPanelDimensions);
    const bool panelDimensionsShown = panelDimensions && panelDimensions->IsVisible();
    const int viewType = m_nCurrentViewType;
    DrawCurrentView();
    DrawPlanAndTitleBlock(options, true, panelDimensionsShown);
    m_nCurrentViewType = viewType;
    Redrawn(true, true);
}

void ProductionDrawing::SetLayerVisible(int layerSelector, bool show)
{
    // Selector 2, the executive dimensions, is ignored here; HintProductionSimplified and
    // ToggleLayers are what change that layer.
    if (layerSelector == 2 || !m_pDrawing)
        return;
    CadLayer& layer = RequiredLayer(SwitchableLayer(layerSelector));
    if (show) {
        layer.SetVisible(true);
        Redrawn(false, true);
    } else if (layer.IsVisible()) {
        // The layer is known to be visible, so toggling hides it. This path redraws and stores 0
        // as the drawing options, while showing a layer above just repaints; hiding one that is
        // already hidden does nothing.
        ToggleLayers(layerSelector, 0);
    }
}

void ProductionDrawing::ApplyHint(int hint, qint32 value)
{
    const MissingBlockWarning::Pass pass(m_missingBlocks);
    if (!m_pDrawing)
        return;
    // The value packs two numbers: the view type in the low 16 bits and the options in the high
    // 16. 0x00020004 is view 4 with options 2. The unsigned cast keeps a set top bit from
    // spreading through the options when shifted.
    const int viewType = int(quint32(value) & 0xFFFFu);
    const qint32 options = qint32(quint32(value) >> 16);
    if (hint == HintProductionView || hint == HintProductionCurrentView || hint == HintProductionSimplified)
        m_nDrawingOptions = options;
    switch (hint) {
    case HintProductionProfilesOnly:
        SetLayerVisible(0, false);
        SetLayerVisible(1, false);
        SetLayerVisible(2, false);
        SetLayerVisible(3, true);
        return;
    case HintProductionView:
        m_nCurrentViewType = viewType;
        break;
    case HintProductionCurrentView:
        // Draws the view type already set, not the one in the value, and adds no plan even if the
        // options ask for one; the title block is still placed.
        DrawCurrentView();
        if (options == kOptionTitleBlock || options == kOptionPlanAndTitleBlock)
            PlaceTitleBlock();
        Redrawn(true, false);
        return;
    case HintProductionSimplified: {
        m_bSimplified = !m_bSimplified;
        m_offer.UnitCasing().m_productionView.simplifiedDrawing = m_bSimplified;
        // The panel division is computed again once the offer carries the new flag and before the
        // redraw after the switch.
        PanelDivision(m_offer).Compute();
        CadLayer& executive = RequiredLayer(kExecutiveDimensions);
        CadLayer& panels = RequiredLayer(kPanelDimensions);
        // the dimensions the user had shown come back when the simplified drawing ends
        if (m_bSimplified) {
            // The visibilities are saved on entering the simplified drawing, before both layers
            // are hidden; saving them later would store the hidden state and lose the user's
            // choice.
            m_bSavedExecutiveDimensions = executive.IsVisible();
            m_bSavedPanelDimensions = panels.IsVisible();
            executive.SetVisible(false);
            panels.SetVisible(false);
        } else {
            executive.SetVisible(m_bSavedExecutiveDimensions);
            panels.SetVisible(m_bSavedPanelDimensions);
        }
        break;
    }
    default:
        return;
    }
    // Shared by the view change and the simplified switch; the other hints have returned by now.
    // The current view comes first because it clears the drawing, and the plan and title block are
    // placed by what it drew.
    DrawCurrentView();
    DrawPlanAndTitleBlock(options, false, false);
    Redrawn(true, false);
}
