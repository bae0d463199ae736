/*
 * Turns a click on the production drawing into a panel, empty place or end face of the unit, and
 * answers questions about that selection. The hit test works in millimetres, picks the upper or
 * lower row, narrows the modules to those the current view can show, and compares the point with
 * their panel rectangles. The result is kept as two indices in the offer's production view, which
 * the query methods read later. Those indices mean something only together with the current view
 * type and the module list they were taken from, so a click has to come before the queries.
 */
#include "drawings/ProductionDrawing.h"
#include "drawings/ModuleDrawingValues.h"
#include "drawings/ViewType.h"
#include "production/CasingModel.h"

#include "app/InterfaceText.h"
#include "offer/COffer.h"
#include "platform/cad/CadDrawing.h"
#include "production/infoPannelliSezione.h"
#include "sections/base/CBaseSect.h"

#include <QLocale>
#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

using ModuleDrawingValues::kWholeUnit;
constexpr int kSecondPart = -1;
// View types below this one are laid out by the unit's height, this one and the next by its width,
// in two bands.
constexpr int kPlan = 4;
constexpr int kViewTypes = 6;   // each shows one face of the modules
// the drawing's frame margin around the unit
constexpr double kFrameMarginMm = 50.0;
// the lower row's top stands this far above the unit's net height
constexpr double kRowClearanceMm = 100.0;
// the dimension chains of a top-mounted row take this much room beyond twice their position
constexpr double kChainBandMm = 150.0;
// between the plan's two bands
constexpr double kPlanBandGapMm = 750.0;

// The panel present (lucex, lucey, posx, posy), the empty place or an end face
constexpr int kPanelCaptionText = 25910;
constexpr int kEmptyPlaceCaptionText = 25915;


// Both ends count as inside, so a click on an edge shared by two panels matches both and the
// earlier one in the list wins.
bool Contains(double low, double high, double value)
{
    return value >= low && value <= high;
}

// A user's number in the caption: whole millimetres as they are, a fraction to one place; no
// group separator, which would read as a decimal point in another language.
QString CaptionNumber(double mm)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    // 1250 gives no decimals and 612.5 gives one; a value just off a whole number, such as 612.04,
    // still shows a zero decimal.
    return locale.toString(mm, 'f', mm == std::floor(mm) ? 0 : 1);
}

} // namespace

// Returns a copy of the panel hit. The selection is written through references into the offer, so
// it outlives the call.
std::optional<svilPann> ProductionDrawing::HitTestPanel(double clickX, double clickY)
{
    qint32& selectedModule = m_offer.UnitCasing().m_productionView.selectedModule;
    qint32& selectedPanel = m_offer.UnitCasing().m_productionView.selectedPanel;
    // Cleared before any early return, so a click that hits nothing leaves no old selection
    // behind.
    selectedModule = -1;
    selectedPanel = -1;
    if (m_pDrawing)
        m_pDrawing->Reset();

    // Panel positions do not include the frame margin; the row tests below add it back because
    // their limits are measured from the drawing's edge.
    const double x = clickX - kFrameMarginMm;
    const double y = clickY - kFrameMarginMm;
    const int t = m_nCurrentViewType;
    // The view type indexes the face arrays further down, so it has to be in range from here on.
    if (t < 0 || t >= kViewTypes)
        return std::nullopt;
    const bool vertical = m_offer.Unit().m_bVertical;
    const bool kindZeroUnit = m_offer.Row().m_nUnitKind == 0;
    const bool compartmentOnly = m_offer.UnitCasing().m_productionView.compartmentOnly;
    const QList<infoPannelliSezione>& modules = m_offer.UnitCasing().m_arrModulePanels;
    const qsizetype count = modules.size();
    const bool hasCompartment = m_offer.Unit().m_nTechCompartment != 0 && count > 0;

    // The upper row lies above the lower row's height; beside a top-mounted row the outermost
    // dimension chain pushes it up by half the chains' band.
    const double rowHeight = t < kPlan ? m_offer.GetNetHeight(kWholeUnit) : m_offer.GetNetWidth(kWholeUnit);
    bool upper = false;
    if (vertical) {
        // With a row height of 1000 the upper row begins at a click height of 1100.
        upper = y + kFrameMarginMm >= kRowClearanceMm + rowHeight;
    } else if (m_offer.Drawing().m_bUpperLevel) {
        // A last chain at 200 gives a band of 2 * 200 + 150 = 550, which raises the limit by 275.
        const double d = m_dDimensionChains.back();
        const double chainBand = d > 0 ? 2 * d + kChainBandMm : -(2 * d + kChainBandMm);
        upper = y + kFrameMarginMm - chainBand / 2 >= kRowClearanceMm + rowHeight;
    }

    qsizetype first = 0;
    // With a technical compartment the last module stands for it and is left out of the ordinary
    // range.
    qsizetype end = hasCompartment ? count - 1 : count;
    // View 2 shows one module: the first for the upper row, the last of the range for the lower.
    if (t == 2) {
        if (upper)
            end = std::min<qsizetype>(end, 1);
        else
            first = end - 1;
    }
    // Replaces whatever range was chosen above, view 2 included.
    if (compartmentOnly && hasCompartment) {
        first = count - 1;
        end = count;
    }
    // An empty range in view 2 would otherwise start at -1.
    first = std::max<qsizetype>(first, 0);

    for (qsizetype i = first; i < end; ++i) {
        const infoPannelliSezione& module = modules[i];
        const double rowX = IsEndView(t) ? 0.0 : module.position;
        const bool kindOneModule = (vertical && m_offer.Row().m_nUnitKind == 1)
                                   || (module.splitStart && !module.sections.isEmpty() && module.sections.first()
                                       && module.sections.first()->GetModuleKind() == 1);
        // The row has to match only in units of kind 0. Modules of kind one are exempt from that
        // test, but in the plan they answer in the upper band alone.
        const bool skipped = (vertical && t == 0 && !compartmentOnly && !module.splitStart && !kindOneModule)
                             || (bool(module.upperRow) != upper && kindZeroUnit && !kindOneModule)
                             || !module.faceTakesPanels[std::size_t(t)]
                             || (t == kPlan && kindOneModule && !upper);
        if (skipped || t >= module.faces.size())
            continue;

        // The upper row of such a unit is drawn turned left to right: in a module 2000 long, a
        // panel at 100 and 500 wide is hit from 1400 to 1900.
        const bool mirrored = t < kPlan && upper && vertical && kindZeroUnit;
        const double y0 = t < kPlan ? module.extraHeight
                          : upper   ? m_offer.GetWidthPlusPanel(kWholeUnit) + kPlanBandGapMm
                                    : 0.0;
        const QList<svilPann>& panels = module.faces[t].panels;
        for (qsizetype j = 0; j < panels.size(); ++j) {
            const svilPann& panel = panels[j];
            const double left = mirrored ? rowX + module.length - panel.posx - panel.lucex : rowX + panel.posx;
            const double bottom = y0 + panel.posy;
            if (Contains(left, left + panel.lucex, x) && Contains(bottom, bottom + panel.lucey, y)) {
                selectedModule = qint32(i);
                selectedPanel = qint32(j);
                return panel;
            }
        }
    }

    // An end view's click beside every panel but on the first module of the range selects the
    // unit's end face.
    if (!IsEndView(t) || first >= count)
        return std::nullopt;
    const infoPannelliSezione& module = modules[first];
    // A module height of zero means none of its own, so the unit's net height stands in.
    const double height = module.height != 0.0
                              ? module.height
                              : m_offer.GetNetHeight(module.returnSide ? kSecondPart : kWholeUnit);
    const double rowLength = m_offer.GetNetWidth(kWholeUnit);
    if (!Contains(0.0, rowLength, x) || !Contains(module.extraHeight, module.extraHeight + height, y))
        return std::nullopt;
    // Index 0 is valid here, since first is at least 0 and below count.
    const bool firstFaceTakesPanels = modules[0].faceTakesPanels[0];
    if (t == 0 && firstFaceTakesPanels) {
        selectedModule = qint32(first);
        selectedPanel = kFirstEndFace;
    } else if (t == 2 && (upper ? firstFaceTakesPanels : end >= 1 && modules[end - 1].faceTakesPanels[2])) {
        selectedModule = qint32(first);
        selectedPanel = kSecondEndFace;
    }
    // An end face comes back as no panel too; callers tell it from a miss by the stored selection.
    return std::nullopt;
}

// Returns null for a negative panel index, end faces included if theirs are negative, and throws
// when the stored indices no longer fit the module list or current view. The pointer leads into
// the offer's own list, so it must not be kept across a change to that list.
const svilPann* ProductionDrawing::SelectedPanelPlace() const
{
    const qint32 panel = m_offer.UnitCasing().m_productionView.selectedPanel;
    if (panel < 0)
        return nullptr;
    const QList<infoPannelliSezione>& modules = m_offer.UnitCasing().m_arrModulePanels;
    const qint32 module = m_offer.UnitCasing().m_productionView.selectedModule;
    if (module < 0 || module >= modules.size())
        throw std::out_of_range("the selected module is not in the unit's module list");
    const QList<infoPareteSezione>& faces = modules[module].faces;
    if (m_nCurrentViewType < 0 || m_nCurrentViewType >= faces.size())
        throw std::out_of_range("the selected module has no face for the current view");
    const QList<svilPann>& panels = faces[m_nCurrentViewType].panels;
    if (panel >= panels.size())
        throw std::out_of_range("the selected panel is not in its face's panel list");
    return &panels[panel];
}

bool ProductionDrawing::SelectionHoldsPanel() const
{
    const svilPann* place = SelectedPanelPlace();
    return place && !place->bEmpty;
}

// End faces are tested first because they are markers, not positions in a panel list. With nothing
// selected, both this and SelectionHoldsPanel give false.
bool ProductionDrawing::SelectionTakesPanel() const
{
    const qint32 panel = m_offer.UnitCasing().m_productionView.selectedPanel;
    if (panel == kFirstEndFace || panel == kSecondEndFace)
        return true;
    const svilPann* place = SelectedPanelPlace();
    return place && place->bEmpty;
}

// Expects the hit from the same click that set the selection: without a hit it falls back to the
// stored end face, given as the module's width and height at position 0, 0, and otherwise returns
// an empty text.
QString ProductionDrawing::SelectionCaption(const std::optional<svilPann>& hit) const
{
    const auto caption = [](int textNumber, double a, double b, double c, double d) {
        return InterfaceText(textNumber)
            .arg(CaptionNumber(a), CaptionNumber(b), CaptionNumber(c), CaptionNumber(d));
    };
    if (hit)
        return caption(hit->bEmpty ? kEmptyPlaceCaptionText : kPanelCaptionText, hit->lucex, hit->lucey, hit->posx,
                       hit->posy);
    const qint32 panel = m_offer.UnitCasing().m_productionView.selectedPanel;
    const qint32 module = m_offer.UnitCasing().m_productionView.selectedModule;
    if ((panel != kFirstEndFace && panel != kSecondEndFace) || module < 0
        || module >= m_offer.UnitCasing().m_arrModulePanels.size())
        return QString();
    const infoPannelliSezione& selected = m_offer.UnitCasing().m_arrModulePanels[module];
    return caption(kEmptyPlaceCaptionText, selected.width, selected.height, 0.0, 0.0);
}
