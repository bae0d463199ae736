// The silencer in the casing and the executive drawing: the panels of its top and bottom, the
// profiles that hold long splitters and wide units, and its splitters with their dimensions.
#include "sections/other/CSilenziatore.h"

#include "offer/MachineLimits.h"
#include "offer/UnitRow.h"
#include "platform/values/NumberHelpers.h"
#include "production/CadViews.h"
#include "production/infoPannelliSezione.h"
#include "sections/base/SectionUnit.h"

#include <algorithm>
#include <cmath>

using namespace cad;

namespace {

// face indexes of the module record
constexpr int kNearSide = 1;
constexpr int kFarSide = 3;
constexpr int kTop = 4;
constexpr int kBottom = 5;

// the whole unit, for the net sizes
constexpr int kWholeUnit = 99;

// Panel thickness of the top and the bottom by the unit's net height; the one height between
// the two lines of panels differs between the top and the bottom.
struct PanelThickness
{
    double netHeightMm;
    double top;
    double bottom;
};
constexpr PanelThickness kPanelThicknesses[] = {
    {650.0, 22.0, 22.0},  {955.0, 25.0, 25.0},  {1260.0, 27.0, 27.0},
    {1565.0, 27.0, 32.0}, {1870.0, 32.0, 32.0}, {2480.0, 37.0, 37.0},
};

// Splitter profiles: a section of this length gets a vertical profile this far in, any other
// length from it on at the second place. Wide units get a profile across their top and bottom
// every step.
constexpr double kShortSplitterSectionMm = 1350.0;
constexpr double kShortSplitterProfileMm = 650.0;
constexpr double kLongSplitterProfileMm = 950.0;
constexpr double kProfiledSizeMm = 1100.0;
constexpr double kTopProfileStepMm = 1600.0;
constexpr double kLongSectionTopProfileStepMm = 1100.0;

// executive drawing
constexpr qint32 kSplitterObject = 9;
constexpr qint32 kRectangleObject = 2;
constexpr double kSplitterBlock = 9001.0;
constexpr double kSplitterHatch = 37.0;
// the splitters start this far behind the frame profile and end this much short of the section
constexpr double kSplitterInsetMm = 25.0;
constexpr double kSplitterShortfallMm = 50.0;

} // namespace

void CSilenziatore::AddFrameParts(infoPannelliSezione& module)
{
    if (!IsComplete())
        return;
    const SectionUnit& offer = Offer();
    const bool cutHeight = offer.Limits().m_dPanel1 < offer.GetNetWidth(kWholeUnit);
    const double netHeight = offer.GetNetHeight(kWholeUnit);
    const auto* thickness = std::find_if(std::begin(kPanelThicknesses), std::end(kPanelThicknesses),
                                         [netHeight](const PanelThickness& t) { return t.netHeightMm == netHeight; });
    for (const int face : {kTop, kBottom}) {
        for (svilPann& panel : ModuleFace(module, face).panels) {
            if (cutHeight) {
                panel.lucey = RoundToDecimals(panel.lucey, 3);
                panel.y = double(TruncateToInt32(panel.lucey)) - 2.0;
            }
            if (thickness != std::end(kPanelThicknesses))
                panel.spessore = face == kTop ? thickness->top : thickness->bottom;
        }
    }
}

void CSilenziatore::ComputeFrameProfiles(infoPannelliSezione& module)
{
    if (!IsComplete())
        return;
    if (module.slot >= 1) {
        module.inUse = 0;
        return;
    }
    CBaseSectGrid::ComputeFrameProfiles(module);
    const SectionUnit& offer = Offer();
    const double netHeight = offer.GetNetHeight(kWholeUnit);
    const double netWidth = offer.GetNetWidth(kWholeUnit);
    const double length = GetLength();
    const double panelLimit = offer.Limits().m_dPanel1;

    if (netHeight > kProfiledSizeMm && length == kShortSplitterSectionMm) {
        for (const int face : {kNearSide, kFarSide})
            AddProfile(module, face, kShortSplitterProfileMm, 0.0, std::min(netHeight, GetDefault1870()), false);
        if (offer.GetNetHeight(m_nPosition) > GetDefault1870()) {
            AddProfile(module, offer.Unit().m_nInspectionSide == 1 ? kFarSide : kNearSide, module.length, GetDefault1870(),
                       length, true);
        }
    }

    // across the top and the bottom: the same profile twice, once dividing the panels only and
    // once left out of the profile list
    const auto addAcross = [&module](double x, double y, double profileLength, bool horizontal) {
        for (const int face : {kTop, kBottom}) {
            ModuleFace(module, face).AddOmega(x, y, profileLength, horizontal, 0, -1, -1, true, false, 0, 0, 0.0, -1);
            ModuleFace(module, face).AddOmega(x, y, profileLength, horizontal, 0, -1, -1, false, true, 0, 0, 0.0, -1);
        }
    };
    if (netWidth > kProfiledSizeMm && length >= kShortSplitterSectionMm && netWidth <= panelLimit) {
        const double x = length == kShortSplitterSectionMm ? kShortSplitterProfileMm : kLongSplitterProfileMm;
        addAcross(x, 0.0, netWidth, false);
    }
    if (netWidth > panelLimit) {
        const int step = length > kProfiledSizeMm ? int(kLongSectionTopProfileStepMm) : int(kTopProfileStepMm);
        const int width = TruncateToInt32(netWidth);
        const int count = width / step + (width % step != 0 ? 1 : 0);
        for (int i = 1; i < count; ++i)
            addAcross(0.0, netWidth / count * i, length, true);
    }
}

void CSilenziatore::BuildProductionParts(infoPannelliSezione& module)
{
    if (module.slot != 0)
        return;
    const SectionUnit& offer = Offer();
    const double p = offer.GetProfileSize();
    const double x0 = module.length + p + kSplitterInsetMm;
    const double length = GetLength();
    const double run = length - kSplitterShortfallMm;
    const double width = offer.GetWidthForSection(m_nPosition);
    const double height = splitters.heightMm;
    const double side = splitters.sidePassageWidthMm;
    const double middle = run * 0.5 + x0;
    CArrayCad& objects = module.cadObjects;
    const auto append = [&objects](const infoOggettiCad& object, double parameter = 0.0) {
        infoOggettiCad copy = object;
        copy.pen = parameter;
        objects.append(copy);
    };

    // the splitters seen from the side, and their length
    append(infoOggettiCad::Make(kSideElevation, kSplitterObject, x0, run, p, height + p), kSplitterBlock);
    infoOggettiCad lengthDimension = infoOggettiCad::Make(kSideElevation, kHorizontalDimension, x0, x0 + run, 0.0, 0.0);
    lengthDimension.y1 = lengthDimension.y2 = std::abs(height) * 0.5 + p - 100.0;
    lengthDimension.layer = kDimensionLayer;
    append(lengthDimension);

    // in the plan: the first side passage, the splitters with one splitter's and one passage's
    // width, the last side passage and the two filler strips at the side walls
    append(infoOggettiCad::Make(kPlan, kVerticalDimension, middle - 150.0, middle - 150.0, p, side + p));
    double y = side + p;
    for (int i = 0; i < splitters.count; ++i) {
        append(infoOggettiCad::Make(kPlan, kSplitterObject, x0, run, y, y + splitters.splitterWidthMm), kSplitterHatch);
        if (i == 0) {
            append(infoOggettiCad::Make(kPlan, kVerticalDimension, middle + 250.0, middle + 250.0, y,
                                        y + splitters.splitterWidthMm));
            const double passage = y + splitters.splitterWidthMm;
            append(infoOggettiCad::Make(kPlan, kVerticalDimension, middle + 50.0, middle + 50.0, passage,
                                        passage + splitters.passageWidthMm));
        }
        y += splitters.splitterWidthMm + splitters.passageWidthMm;
    }
    const double lastSplitterEnd = splitters.count > 0 ? y - splitters.passageWidthMm : y;
    append(infoOggettiCad::Make(kPlan, kVerticalDimension, middle - 150.0, middle - 150.0, width + p, lastSplitterEnd));
    append(infoOggettiCad::Make(kPlan, kRectangleObject, x0, run, side + p, p), kSplitterHatch);
    append(infoOggettiCad::Make(kPlan, kRectangleObject, x0, run, width + p - side, width + p), kSplitterHatch);
}
