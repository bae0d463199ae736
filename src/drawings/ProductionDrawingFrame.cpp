#include "drawings/ModuleDrawingValues.h"
#include "drawings/ProductionDrawing.h"
#include "drawings/ViewType.h"

#include "offer/COffer.h"
#include "platform/cad/CadDrawing.h"
#include "platform/cad/CadGraphic.h"
#include "platform/cad/CadLayer.h"
#include "production/infoOggettiCad.h"
#include "production/infoOmega.h"
#include "production/infoPannelliSezione.h"
#include "production/infoPareteSezione.h"
#include "sections/base/CBaseSect.h"
#include "sections/base/SectionTypeCodes.h"

#include <cmath>
#include <numbers>

using namespace ModuleDrawingValues;

namespace {

// Basamento
constexpr qint32 kNoBase = 1;
constexpr qint32 kBaseOnFeet = 3;

// view types; view type t shows the module face of index t
constexpr int kBottomView = 5;
constexpr int kFrontFace = 0;
constexpr int kRearFace = 2;

// feet: a foot at least every 2000 mm, the blocks of the 250 mm feet, the side view's feet below
// the base line; an intermediate foot stands 25 mm before its point (half its width)
constexpr double kLongestSpan = 2000.0;
constexpr int kFootSize = 250;
constexpr double kFeetBelowBase = 200.0;
constexpr double kHalfFoot = 25.0;
constexpr double kEndFootInset = 50.0;

// the base frame's C profile: its depth, the holes for the lifting eyes and the bolts, the flanges
constexpr double kBaseProfileDepth = 150.0;
constexpr double kLiftingHoleInset = 28.0;
constexpr double kLiftingHoleHeight = 75.0;
constexpr double kLiftingHoleRadius = 20.0;
constexpr double kBoltHoleInset = 70.0;
constexpr double kUpperBoltHeight = 50.0;
constexpr double kLowerBoltHeight = 100.0;
constexpr double kBoltHoleRadius = 8.5;
constexpr double kFlangeWidth = 55.0;

// the corner pieces stand 20 mm into the frame's profiles, which start 20 mm clear of them
constexpr double kCornerInset = 20.0;

// a fan whose motor stands beside it (accessory kind 57, value 160) pulls the top view's end
// sign apart by an eighth of the frame height
constexpr int kMotorPlacementKind = 57;
constexpr int kMotorBeside = 160;
constexpr double kEndSignInset = 100.0;

const QString kInteriorLayer = QStringLiteral("int");
const QString kProfileLayer = QStringLiteral("profili");
const QString kOmegaLayer = QStringLiteral("PROFILIOMEGA");
const QString kExecutiveDimensionLayer = QStringLiteral("QUOTEESECUTIVO");
const QString kOmegaTickLayer = QStringLiteral("OMEGA");


// Feet every 2000 mm at most: a run of R mm gets R / 2000 spans, rounded up.
int SpanCount(double length)
{
    const int whole = int(length / kLongestSpan);
    return std::fmod(length, kLongestSpan) != 0 ? whole + 1 : whole;
}

double EndSignSpread(const CBaseSect* section, double height)
{
    const bool motorBeside = section && section->GetTypeCode() == SectionType::Fan
                             && section->GetAccessoryValue(kMotorPlacementKind) == kMotorBeside;
    return motorBeside ? height / 8 : 0.0;
}

} // namespace

void ProductionDrawing::DrawBase(double x0, double x1, double y)
{
    if (IsComponentOnlyUnit())
        return;
    RequiredLayer(kInteriorLayer);
    const qint32 baseKind = m_offer.Unit().m_nBaseType;
    if (baseKind == kNoBase)
        return;
    const double p = m_offer.GetProfileSize();
    const int view = m_nCurrentViewType;
    if (baseKind == kBaseOnFeet) {
        const double length = x1 - x0 + 2 * p;
        // a rotary recuperator stands on the floor between two runs of feet, outside the end views
        double sum = 0.0;
        CBaseSect* rotary = nullptr;
        for (int i = 0; i < m_offer.GetSectionCount() && !IsEndView(view) && !rotary; ++i) {
            CBaseSect* section = m_offer.GetSection(i);
            if (!section->m_place.onTop && section->GetPosition() <= m_offer.Unit().m_nSplitIndex)
                sum += section->GetLength();
            if (section->GetTypeCode() == SectionType::RotaryRecovery)
                rotary = section;
        }
        if (rotary) {
            const double d = rotary->GetLength();
            const double c = sum + p;
            DrawFeetRun(x0, x0 + c - 2 * p, c, y);
            DrawFeetRun(x0 + c + d, x1, length - c - d, y);
        } else {
            DrawFeetRun(x0, x1, length, y);
        }
        if (view == kBottomView)
            return;
    }
    DrawBaseFrameProfile(x0, x1, y);
}

void ProductionDrawing::DrawFeetRun(double xStart, double xEnd, double length, double y)
{
    const double p = m_offer.GetProfileSize();
    const int spans = SpanCount(length);
    const double step = spans > 0 ? length / spans : 0.0;
    const auto foot = [&](const QString& block, double x, double footY, double scaleX) {
        InsertBlockByName(block, x, footY, 0, scaleX, 1, footY, 0);
    };
    if (m_nCurrentViewType == kBottomView) {
        // two rows of feet, along both long sides
        const QString block = QStringLiteral("PIED%1F").arg(kFootSize);
        const double w = m_offer.GetWidth(kWholeUnit) + p;
        for (const double rowY : {y, y + w}) {
            foot(block, xStart, rowY, 1);
            for (int k = 1; k < spans; ++k)
                foot(block, xStart + k * step - kHalfFoot, rowY, 1);
            foot(block, xEnd + p, rowY, -1);
        }
        return;
    }
    const QString block = QStringLiteral("PIED%1").arg(kFootSize);
    const double footY = y - kFeetBelowBase;
    foot(block, xStart, footY, 1);
    if (!IsEndView(m_nCurrentViewType)) {
        for (int k = 1; k < spans; ++k)
            foot(block, xStart + k * step - kHalfFoot, footY, 1);
    }
    foot(block, xEnd + 2 * p - kEndFootInset, footY, -1);
}

void ProductionDrawing::DrawBaseFrameProfile(double x0, double x1, double y)
{
    CadLayer& layer = RequiredLayer(kInteriorLayer);
    const double xa = x0;
    const double xb = x1 + 2 * m_offer.GetProfileSize();
    const double yb = y + m_nViewYOffset;
    layer.AddLine({xa, yb - kBaseProfileDepth}, {xb, yb - kBaseProfileDepth});
    const auto hole = [&](double x, double height, double radius) {
        layer.AddCircle({x, yb - height}, {x + radius, yb - height});
    };
    hole(xa + kLiftingHoleInset, kLiftingHoleHeight, kLiftingHoleRadius);
    hole(xb - kLiftingHoleInset, kLiftingHoleHeight, kLiftingHoleRadius);
    for (const double x : {xa + kBoltHoleInset, xb - kBoltHoleInset}) {
        hole(x, kUpperBoltHeight, kBoltHoleRadius);
        hole(x, kLowerBoltHeight, kBoltHoleRadius);
    }
    for (const double x : {xa, xa + kFlangeWidth, xb, xb - kFlangeWidth})
        layer.AddLine({x, yb - kBaseProfileDepth}, {x, yb});
}

void ProductionDrawing::DrawModuleFrame(double xEnd, double height, double xStart, infoPannelliSezione& module,
                                        double yBase, int face, bool skipFrame, bool skipObjectsAndDimensions, int,
                                        int dimensionOption)
{
    if (!skipObjectsAndDimensions) {
        // the executive dimensions and the omega ticks come from the frame drawing itself
        for (infoOggettiCad& object : module.cadObjects) {
            if (object.layer == kExecutiveDimensionLayer || object.layer == kOmegaTickLayer)
                object.view = -6;
        }
        DrawModuleObjects(module, yBase, xStart, yBase, false);
    }
    if (IsComponentOnlyUnit())
        return;
    if (!skipFrame) {
        DrawCornerBlocks(xEnd, height, xStart, yBase);
        CadLayer& profiles = RequiredLayer(kProfileLayer);
        const double p = m_offer.GetProfileSize();
        const double d = yBase + m_nViewYOffset;
        for (const double x : {xEnd + p, xEnd + 2 * p, xStart, xStart + p})
            profiles.AddLine({x, d + p + kCornerInset}, {x, d + p + height - kCornerInset});
        for (const double y : {d, d + p, d + 2 * p + height, d + p + height})
            profiles.AddLine({xStart + p + kCornerInset, y}, {xEnd + p - kCornerInset, y});
        if (!skipObjectsAndDimensions)
            AddModuleDimensions(xEnd, height, xStart, module, yBase, face, 0, 0, dimensionOption != 0);
    }
    DrawFaceOmegas(module, xStart, yBase, face);
    if (!module.splitStart)
        DrawEndMarks(module, xEnd, height, xStart, yBase, face);
}

void ProductionDrawing::DrawCornerBlocks(double xEnd, double height, double xStart, double yBase)
{
    const double p = m_offer.GetProfileSize();
    const QString block = QStringLiteral("ANG%1").arg(p, 0, 'f', 0);
    const double right = xEnd + p - kCornerInset;
    const double top = yBase + height + p - kCornerInset;
    InsertBlockByName(block, xStart, yBase, 0, 1, 1, yBase, 0);
    // the other three corners: the first one turned over, left to right, top to bottom or both
    const auto mirrored = [&](CadGraphic* corner, bool leftRight) {
        if (!corner)
            return;
        corner->Select();
        MirrorSelection(leftRight);
        Drawing().Selection().Clear();
    };
    mirrored(InsertBlockByName(block, right, yBase, 0, 1, 1, yBase, 0), true);
    mirrored(InsertBlockByName(block, right, top, 0, 1, 1, 0, -std::numbers::pi), false);
    mirrored(InsertBlockByName(block, xStart, top, 0, 1, 1, 0, 0), false);
}

void ProductionDrawing::DrawFaceOmegas(const infoPannelliSezione& module, double xStart, double yBase, int face)
{
    const double p = m_offer.GetProfileSize();
    const double q = m_offer.GetFixedInt50();
    for (const infoOmega& omega : FaceAt(module, face).omegas) {
        if (omega.excluded)
            continue;
        const double x = xStart + p + omega.positionX;
        const double y = yBase + p + omega.positionY + m_nViewYOffset;
        const double length = omega.length;
        if (!omega.divisionOnly) {
            if (omega.horizontal)
                AddDoubleLine(x, y + q / 2, x + length, y + q / 2, q, kOmegaLayer);
            else
                AddDoubleLine(x + q / 2, y, x + q / 2, y + length, q, kOmegaLayer);
            continue;
        }
        CadLayer& profiles = RequiredLayer(kProfileLayer);
        if (omega.horizontal)
            profiles.AddLine({x, y}, {x + length, y});
        else
            profiles.AddLine({x, y}, {x, y + length});
    }
}

void ProductionDrawing::DrawEndMarks(const infoPannelliSezione& module, double xEnd, double height, double xStart,
                                     double yBase, int face)
{
    const double p = m_offer.GetProfileSize();
    const double b = height;
    const double d = yBase + m_nViewYOffset;
    const CBaseSect* first = module.sections.isEmpty() ? nullptr : module.sections.first();
    const CBaseSect* last = module.sections.isEmpty() ? nullptr : module.sections.last();
    const auto profileLine = [&](const CadPoint& from, const CadPoint& to) {
        RequiredLayer(kProfileLayer).AddLine(from, to);
    };

    // an end face without panels is open: a cross, or one diagonal where the air of a return
    // section comes in
    const bool openFront = face == kFrontFace && !module.faceTakesPanels[kFrontFace];
    const bool openRear = face == kRearFace && !module.faceTakesPanels[kRearFace];
    if (openFront || openRear) {
        profileLine({xEnd + p, d + p + b}, {xStart + p, d + p});
        const CBaseSect* end = openFront ? first : last;
        if (end && !end->m_place.returnSide)
            profileLine({xEnd + p, d + p}, {xStart + p, d + p + b});
    }

    if (face != kTopFace)
        return;
    if (module.faceTakesPanels[kRearFace]) {
        const qsizetype count = module.sections.size();
        const CBaseSect* beforeLast = count >= 2 ? module.sections[count - 2] : nullptr;
        const double k = EndSignSpread(beforeLast, b);
        profileLine({xEnd + p + b / 1.5, d + p + b - b / 5 + k}, {xEnd + p + b / 10, d + p + b / 5 - k});
    }
    if (module.faceTakesPanels[kFrontFace]) {
        // measured from the module's left edge, so that a module at the drawing's start gets the
        // sign at the place it always had
        const double k = EndSignSpread(first, b);
        profileLine({xStart + p + kEndSignInset - b / 10, d + p + b - b / 5 + k},
                    {xStart + p + kEndSignInset - b / 1.5, d + p + b / 5 - k});
    }
}
