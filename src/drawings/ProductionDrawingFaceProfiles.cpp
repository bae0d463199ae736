#include "drawings/ProductionDrawing.h"

#include "app/InterfaceText.h"
#include "drawings/DrawingEngineError.h"
#include "drawings/ModuleDrawingValues.h"
#include "drawings/ViewType.h"
#include "offer/COffer.h"
#include "platform/cad/CadDrawing.h"
#include "platform/cad/CadGraphic.h"
#include "platform/cad/CadLayer.h"
#include "production/CasingModel.h"
#include "production/infoPannelliSezione.h"
#include "sections/base/CBaseSect.h"

#include <algorithm>
#include <utility>

using namespace ModuleDrawingValues;

namespace {

// face indexes of a module
constexpr int kInletEnd = 0;
constexpr int kSide = 1;            // drawn at the bottom of the plan
constexpr int kOutletEnd = 2;
constexpr int kOppositeSide = 3;    // at the top of the plan
constexpr int kTop = kTopFace;
constexpr int kBottom = kBottomFace;
constexpr int kFirstExtraFace = 6;

constexpr int kTopView = 4;
constexpr int kBottomView = 5;
constexpr int kNoView = -1;         // the caller draws for the current view type

// omegas of profile type 2 are not drawn; from type 3 on they take no part in the chain
constexpr qint32 kHiddenProfile = 2;
constexpr qint32 kFirstUnchainedProfile = 3;
constexpr qint32 kNarrowProfile = 7;
constexpr double kNarrowProfileShift = 25.0;

constexpr double kChainStart = 50.0;        // the chain starts this far right of the module's edge
constexpr double kOmegaInset = 30.0;        // an omega's left edge right of its position
constexpr double kJointGap = 20.0;          // a chain stops this far right of the omega's edge
constexpr double kTickLength = 50.0;
constexpr double kValueAllowance = 50.0;    // added to an omega's value
constexpr double kModuleGap = 100.0;        // between modules and around a plan's faces
// rows of the panel dimensions: above the top, below the base frame, beside the plan
constexpr double kTopRowGap = 350.0;
constexpr double kBottomRowGap = 100.0;
constexpr double kDivisionRowDrop = 50.0;
constexpr double kPlanRowGap = 120.0;
constexpr double kCompartmentRowGap = 480.0;
// a unit of this construction has the ticks of the top's division-only omegas inside its panels
constexpr qint16 kInsetTickConstruction = 20;
constexpr double kInsetTickClearance = 5.0;

bool IsPlanView(int viewType)
{
    return viewType == kTopView || viewType == kBottomView;
}


// What a view shows of one module face seen edge-on; one object per call.
class FaceProfiles
{
public:
    FaceProfiles(ProductionDrawing& drawing, CadDrawing& cad, const COffer& offer, const infoPannelliSezione& module,
                 int face, double x, double y, int viewType, double viewBase)
        : m_drawing(drawing), m_cad(cad), m_offer(offer), m_module(module), m_face(FaceAt(module, face)),
          m_faceIndex(face), m_x(x), m_y(y), m_viewType(viewType), m_viewBase(viewBase)
    {
        m_profile = module.profileSize <= -1 ? offer.GetProfileSize() : module.profileSize;
        m_codeSize = module.codeSize <= -1 ? offer.GetFixedInt50() : qint32(module.codeSize);
        m_mirrored = offer.Unit().m_bVertical && (module.upperRow || module.returnSide) && !module.splitStart;
        m_chain = x + kChainStart + (m_mirrored ? module.length : 0.0);
        m_topAllowance = TopDamperAllowance(offer, module, drawing.DimensionRowSpacing());
        m_chainless = Covered() && RoofRepeatsFloor();
    }

    void Draw(bool transverse)
    {
        for (const infoOmega& omega : m_face.omegas) {
            if (IsSkipped(omega) || (omega.horizontal != 0) != transverse)
                continue;
            if (transverse)
                DrawTransverseTick(omega);
            else if (m_faceIndex >= kTop)
                DrawSideViewOmega(omega);
            else if (IsPlanView(m_viewType))
                DrawPlanOmega(omega);
        }
        Close();
    }

private:
    static bool IsSkipped(const infoOmega& omega)
    {
        return omega.profileType == kHiddenProfile ||
               (omega.excluded && omega.flag == 0 && omega.profileType < kFirstUnchainedProfile);
    }

    static bool IsChainOmega(const infoOmega& omega)
    {
        return (omega.flag == 0 || !omega.excluded) && omega.profileType < kFirstUnchainedProfile;
    }

    const svilPann* Panel(qint32 index) const
    {
        return index >= 0 && index < m_face.panels.size() ? &m_face.panels[index] : nullptr;
    }

    bool IsExtraFace() const { return m_faceIndex >= kFirstExtraFace; }
    double NetWidth() const { return m_offer.GetNetWidth(kWholeUnit); }
    double WidthPlusPanel() const { return m_offer.GetWidthPlusPanel(kWholeUnit); }
    int CurrentView() const { return m_drawing.m_nCurrentViewType; }

    // the omega's value moves it along the face; on the outlet end it counts from the module's end
    double ValueOffset(const infoOmega& omega) const
    {
        if (omega.value == 0)
            return 0.0;
        double offset = omega.value + kValueAllowance;
        if (m_faceIndex == kOutletEnd && offset > 0)
            offset -= m_x - (m_chain - kModuleGap - m_module.length);
        return offset;
    }

    // where a vertical omega's edge stands along the view
    double OmegaX(const infoOmega& omega) const
    {
        const double narrow = omega.profileType == kNarrowProfile ? kNarrowProfileShift : 0.0;
        if (m_mirrored)
            return m_x + m_module.length - omega.positionX - m_codeSize + kOmegaInset - narrow +
                   (omega.divisionOnly ? m_codeSize : 0);
        return m_x + omega.positionX + kOmegaInset + ValueOffset(omega) - narrow;
    }

    // The chain's step over an omega whose edge stands at xo: the dimension of the panel up to
    // it (when made), then past the profile's width.
    void Step(const infoOmega& omega, double xo, double level, int side, bool made)
    {
        double edge = xo;
        if (made) {
            if (m_mirrored && !omega.divisionOnly)
                edge += m_codeSize;
            AddPanelDimension(m_chain, edge + kJointGap, level, side);
        }
        const double width = omega.divisionOnly ? 0 : m_mirrored ? -m_codeSize : m_codeSize;
        m_chain = edge + kJointGap + width;
    }

    void AddPanelDimension(double fromX, double toX, double level, int side)
    {
        if (m_chainless)
            return;
        m_drawing.AddHorizontalDimension(fromX, level, toX, level, side, -1, QStringLiteral("QUOTEPANNELLI"),
                                         QString());
    }

    // A tick at the view y offset, on "OMEGA" or, in a drawing without, on "profili".
    void Tick(double x1, double y1, double x2, double y2)
    {
        if (!m_tickLayer) {
            m_tickLayer = m_cad.Layer(QStringLiteral("OMEGA"));
            if (!m_tickLayer)
                m_tickLayer = m_drawing.m_pProfileLayer;
            if (!m_tickLayer)
                throw DrawingEngineError(InterfaceText(995000).arg(QStringLiteral("profili")));
        }
        const double yv = m_drawing.m_nViewYOffset;
        CadGraphic* tick = m_tickLayer->AddLine({x1, y1 + yv}, {x2, y2 + yv});
        ProductionDrawing::SetGraphicPenColor(*tick, qint32(-3));
    }

    // --- Top, bottom and extra faces, seen in the side views ---------------------------------

    // the level of an omega of the face; the face's own level without one
    double SideOmegaY(const infoOmega* omega) const
    {
        if (omega && (IsExtraFace() || (m_faceIndex == kBottom && omega->profileType > 0)))
            return omega->positionY + m_y;
        return m_faceIndex == kBottom ? m_y : m_module.height + m_y;
    }

    // whether the face's module stands on another in its view
    bool Raised() const { return m_y > m_viewBase; }

    // The roof of a module of the bottom row that a deck stands on, in a side view: the deck
    // leaves its chain no room.
    bool Covered() const
    {
        const bool bottomRow = !m_module.upperRow && !(m_offer.Unit().m_bVertical && m_module.returnSide);
        return m_faceIndex == kTop && bottomRow && !Raised() && IsSideView(CurrentView()) && HasRaisedModules(m_offer)
               && m_y + m_module.height - m_viewBase < TallestModule(m_offer);
    }

    // A row of its own above the unit, over the decks' roofs and lengths and the unit's part
    // lengths, as the base of a raised module takes one below the unit.
    double CoveredRoofLevel() const
    {
        const double spacing = m_drawing.DimensionRowSpacing();
        return m_viewBase + TallestModule(m_offer) + TopDamperProtrusion(m_offer, m_offer.GetSectionCount())
               + kTopRowGap + 3 * spacing;
    }

    // The joints a face's chain runs through, in the order it meets them.
    static QList<std::pair<double, bool>> ChainJoints(const infoPareteSezione& face)
    {
        QList<std::pair<double, bool>> joints;
        for (const infoOmega& omega : face.omegas) {
            const bool offTheFace = omega.positionY > 0 && omega.profileType == 0;
            if (!IsSkipped(omega) && !omega.horizontal && !offTheFace && IsChainOmega(omega))
                joints.append({omega.positionX + omega.value, omega.divisionOnly});
        }
        return joints;
    }

    // A roof closed by panels and divided as the module's floor: the floor's chain below the unit
    // already measures them, and a row of its own above the unit would only repeat it.
    bool RoofRepeatsFloor() const
    {
        const auto open = [](const svilPann& panel) { return panel.bEmpty; };
        return m_module.faceTakesPanels[size_t(kBottom)] != 0 &&
               std::none_of(m_face.panels.cbegin(), m_face.panels.cend(), open) &&
               ChainJoints(m_face) == ChainJoints(FaceAt(m_module, kBottom));
    }

    double SideLevel(double yo, bool divisionOnly) const
    {
        double level = 0.0;
        if (m_faceIndex == kBottom && Raised() && IsSideView(CurrentView())) {
            // the base of a module standing on another: a row of its own below the unit, for
            // the deck under it leaves it no room
            level = m_viewBase + yo - m_y - kBottomRowGap - BaseDepth(m_offer) - m_drawing.DimensionRowSpacing();
        } else if (m_faceIndex == kBottom) {
            level = yo - kBottomRowGap - BaseDepth(m_offer);
        } else {
            level = yo + m_topAllowance + kTopRowGap;
        }
        // the top's chain goes down to the dampers where the unit's height leaves it no room
        if (m_faceIndex == kTop &&
            (Raised() || level - m_viewBase > m_offer.GetHeightForSection(kWholeUnit) + kTopRowGap) &&
            IsSideView(CurrentView()))
            level = yo + m_topAllowance;
        if (Covered())
            level = CoveredRoofLevel();
        if (IsExtraFace())
            level = m_y;
        if (m_faceIndex == kBottom && divisionOnly)
            level -= kDivisionRowDrop;
        return level;
    }

    void DrawSideViewOmega(const infoOmega& omega)
    {
        // on the top and the bottom, an omega of profile type 0 above the edge is not on the face
        if (!IsExtraFace() && omega.positionY > 0 && omega.profileType == 0)
            return;
        const double yo = SideOmegaY(&omega);
        const double xo = OmegaX(omega);
        if (omega.divisionOnly && omega.profileType < kFirstUnchainedProfile) {
            const double xt = xo + kJointGap;
            if (m_faceIndex != kTop)
                Tick(xt, yo + kTickLength, xt, yo);
            else if (m_offer.Unit().m_nConstruction == kInsetTickConstruction)
                Tick(xt, yo + m_offer.GetPanelThickness() / 2 - kInsetTickClearance, xt, yo);
            else
                Tick(xt, yo, xt, yo - kTickLength);
        }
        if (!IsChainOmega(omega))
            return;
        const svilPann* panel = Panel(omega.lowPanel);
        const bool made = !panel || !panel->bEmpty || m_faceIndex == kBottom;
        const int side = m_faceIndex == kTop || m_faceIndex == kFirstExtraFace ? kAboveSide : kBelowSide;
        Step(omega, xo, SideLevel(yo, omega.divisionOnly), side, made);
    }

    // --- End and side faces, seen in the plan views -----------------------------------------

    bool IsCompartmentCase() const
    {
        return m_offer.Unit().m_nTechCompartment != 0 &&
               (IsLastModule(m_offer, m_module) || m_offer.UnitCasing().m_productionView.compartmentOnly);
    }

    // How far the side chains of a lower module move out of the technical compartment's way when
    // the compartment stands on that connection side.
    double CompartmentRowShift(int connectionSide) const
    {
        const bool applies = m_offer.Unit().m_nTechCompartment != 0 && m_offer.Unit().m_nConnectionSide == connectionSide &&
                             !m_module.upperRow && m_y == m_viewBase && (!m_offer.Unit().m_bVertical || !m_module.returnSide) &&
                             !IsLastModule(m_offer, m_module);
        return applies ? 2 * m_profile + LastModule(m_offer).width + kCompartmentRowGap : 0.0;
    }

    double NearSideLevel() const
    {
        const double rows = m_offer.Unit().m_nConnectionSide == kConnectionsBelowPlan ? 2 * kPlanRowGap : kPlanRowGap;
        return m_y - rows - CompartmentRowShift(kConnectionsBelowPlan);
    }

    // whether the plan view shows the omega: the top the ones reaching the module's top, the
    // bottom the ones standing on its base
    bool IsShownInPlan(const infoOmega& omega) const
    {
        if (m_viewType == kTopView) {
            const double top = m_offer.Row().m_nUnitKind == 1 && m_y == m_viewBase ? m_offer.GetNetHeight(kWholeUnit)
                                                                      : m_module.height - kModuleGap;
            return omega.positionY + omega.length == top;
        }
        return omega.positionY == 0;
    }

    void DrawPlanOmega(const infoOmega& omega)
    {
        const bool compartment = IsCompartmentCase();
        const double d = compartment ? 0.0 : (m_module.width - NetWidth()) / 2;
        double yo = m_y - d;
        if (m_faceIndex != kSide) {
            yo = kModuleGap + m_y + m_module.width - d;
            if (m_faceIndex == kOppositeSide && compartment && !m_offer.UnitCasing().m_productionView.compartmentOnly)
                yo += WidthPlusPanel();
        }
        double xo = OmegaX(omega);
        const bool endFace = m_faceIndex == kInletEnd || m_faceIndex == kOutletEnd;
        if (endFace) {
            // the end face lies across the plan: the omega's place across the unit
            const double cs = m_codeSize;
            const double w0 = kModuleGap + m_module.width - WidthPlusPanel();
            double q = m_faceIndex == kInletEnd ? WidthPlusPanel() - kChainStart - omega.positionX - cs / 2
                                                : cs / 2 + omega.positionX + kChainStart;
            if (w0 != 0)
                q += m_faceIndex == kInletEnd ? w0 / 2 - cs / 2 : -(w0 / 2 + cs / 2);
            if (omega.divisionOnly) {
                xo = m_x;
                q += cs + kChainStart;
            } else {
                xo = m_x + kChainStart + ValueOffset(omega) + (m_faceIndex == kOutletEnd ? kChainStart : 0.0);
            }
            yo = q + m_y;
        }
        if (!IsShownInPlan(omega))
            return;
        if (omega.divisionOnly) {
            if (endFace) {
                Tick(xo + kTickLength, yo, xo + 2 * kTickLength, yo);
            } else {
                if (m_faceIndex == kOppositeSide)
                    yo = WidthPlusPanel() - kTickLength + m_y;
                Tick(xo + kJointGap, yo, xo + kJointGap, yo + kTickLength);
            }
        }
        double level = yo + (omega.divisionOnly && m_faceIndex != kSide ? kDivisionRowDrop : 0.0);
        if (m_faceIndex == kSide)
            level = NearSideLevel() - d;
        else if (m_faceIndex == kOppositeSide)
            level += CompartmentRowShift(kConnectionsAbovePlan);
        if (endFace && IsPlanView(CurrentView()))
            return;
        const svilPann* panel = Panel(omega.lowPanel);
        Step(omega, xo, level, m_faceIndex == kOppositeSide ? kAboveSide : kBelowSide, !panel || !panel->bEmpty);
    }

    // --- Horizontal omegas ------------------------------------------------------------------------

    void DrawTransverseTick(const infoOmega& omega)
    {
        if (!omega.divisionOnly)
            return;
        const double cs = m_codeSize;
        const double pm = m_profile;
        const bool endView = IsEndView(m_viewType);
        double xo = m_x + ValueOffset(omega) + (m_faceIndex == kOutletEnd ? kChainStart : 0.0);
        double yo = omega.positionY + pm + cs / 2;
        if (endView) {
            if (m_faceIndex == kSide) {
                if (m_viewType == 0)
                    xo = NetWidth() + pm;
                yo = omega.positionY + pm - kJointGap;
            } else if (m_faceIndex == kOppositeSide) {
                xo = m_viewType == 2 ? m_module.width + pm : 0.0;
                yo = omega.positionY + 2 * pm;
            } else {
                xo = m_viewType == 0 ? m_module.width - omega.positionY + kOmegaInset - cs
                                     : omega.positionY + kOmegaInset;
                yo = m_faceIndex == kBottom ? 0.0 : m_module.height;
            }
        }
        yo += m_y;
        if (endView && m_faceIndex == kTop) {
            const double ya = yo - kTickLength;
            if (m_viewType == 2)
                Tick(xo + kJointGap, ya + kTickLength, xo + kJointGap, ya);
            else if (omega.positionX == 0)
                Tick(xo + cs + kJointGap, ya + kTickLength, xo + cs + kJointGap, ya);
        } else if (endView && (m_faceIndex == kBottom || IsExtraFace())) {
            Tick(xo, yo + kTickLength, xo, yo);
        } else {
            const double xs = m_faceIndex == kOutletEnd && !endView ? xo - kTickLength : xo;
            Tick(xs, yo - cs / 2, xs + kTickLength, yo - cs / 2);
        }
    }

    // --- The chain's last step, to the far end of the face ------------------------------------

    // the last vertical omega, or the first omega when there is none after it
    const infoOmega* LastOmega() const
    {
        const CSortingArray& omegas = m_face.omegas;
        if (omegas.isEmpty())
            return nullptr;
        qsizetype i = omegas.size() - 1;
        while (i > 0 && omegas[i].horizontal)
            --i;
        return &omegas[i];
    }

    void Close()
    {
        const infoOmega* last = LastOmega();
        const svilPann* lastPanel = last ? Panel(last->highPanel) : nullptr;
        const bool lastPanelShown = !lastPanel || !lastPanel->bEmpty;
        const double farEnd = m_mirrored ? 0.0 : m_module.length;
        if (m_faceIndex >= kTop &&
            (IsSideView(m_viewType) || (m_viewType == kNoView && IsSideView(CurrentView())))) {
            // Faces take panels by the module's flags; those exist for the six faces only, so an
            // extra face counts as taking panels, and is closed after a vertical omega alone.
            const bool takesPanels = IsExtraFace() ? last && !last->horizontal
                                                   : m_module.faceTakesPanels[size_t(m_faceIndex)] != 0;
            if (!takesPanels || !(lastPanelShown || m_faceIndex == kBottom))
                return;
            const double level = SideLevel(SideOmegaY(last), last && last->divisionOnly);
            const double xEnd = (IsExtraFace() && !m_mirrored ? m_face.width : farEnd) + m_profile + m_x;
            if (CurrentView() < kTopView) {
                AddPanelDimension(m_chain, xEnd, level,
                                  m_faceIndex == kTop || m_faceIndex == kFirstExtraFace ? kAboveSide : kBelowSide);
            } else if (IsPlanView(CurrentView()) && m_offer.Unit().m_nSplitIndex == -1 && !HasTopMountedSection()) {
                AddPanelDimension(m_chain, xEnd, level, m_faceIndex == kTop ? kAboveSide : kBelowSide);
            }
        } else if ((m_faceIndex == kSide || m_faceIndex == kOppositeSide) && IsPlanView(m_viewType) &&
                   lastPanelShown) {
            const double xEnd = farEnd + m_profile + m_x;
            if (m_faceIndex == kSide) {
                AddPanelDimension(m_chain, xEnd, NearSideLevel(), kBelowSide);
            } else {
                const double width = m_offer.UnitCasing().m_productionView.compartmentOnly ? 2 * m_profile + m_module.width
                                                                              : WidthPlusPanel();
                AddPanelDimension(m_chain, xEnd, width + m_y + CompartmentRowShift(kConnectionsAbovePlan), kAboveSide);
            }
        }
    }

    bool HasTopMountedSection() const
    {
        for (int i = 0; i < m_offer.GetSectionCount(); ++i) {
            if (m_offer.GetSection(i)->m_place.onTop)
                return true;
        }
        return false;
    }

    ProductionDrawing& m_drawing;
    CadDrawing& m_cad;
    const COffer& m_offer;
    const infoPannelliSezione& m_module;
    const infoPareteSezione& m_face;
    const int m_faceIndex;
    const double m_x;
    const double m_y;
    const int m_viewType;
    const double m_viewBase;        // the y the view's band starts at
    double m_profile = 0.0;         // the module's frame profile size
    qint32 m_codeSize = 0;          // the omegas' width
    bool m_mirrored = false;        // drawn from the module's right end leftwards
    double m_chain = 0.0;           // where the next panel dimension starts
    double m_topAllowance = 0.0;
    bool m_chainless = false;       // the face's panels are measured by another chain
    CadLayer* m_tickLayer = nullptr;
};

} // namespace

void ProductionDrawing::DrawFaceProfiles(int face, bool transverse, double x, const infoPannelliSezione& module,
                                         double, double y, int viewType, double viewBase)
{
    FaceProfiles(*this, Drawing(), m_offer, module, face, x, y, viewType, viewBase).Draw(transverse);
}
