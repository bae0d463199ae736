// A component block (a coil's or a humidifier's pack) in the executive drawing: the side
// elevation and the plan of the block, and the partition lines that close the section around it.
#include "sections/base/CBaseSect.h"

#include "production/CadObjectWriter.h"
#include "production/CadViews.h"
#include "production/CasingModel.h"
#include "production/infoPannelliSezione.h"
#include "sections/base/SectionUnit.h"

#include <algorithm>

using namespace cad;

namespace {

// the block's divisions start this far inside it
constexpr double kDivisionInset = 10.0;
// the hatch stops this far short of the block's end
constexpr double kHatchEndGap = 25.0;

} // namespace

bool CBaseSect::ReservedH()
{
    return false;
}

bool CBaseSect::ReservedI()
{
    return false;
}

void CBaseSect::AddComponentBlock(infoPannelliSezione& module, double x, double length)
{
    if (!(length > 0.0) || !m_pUnit)
        return;
    SectionUnit& offer = *m_pUnit;
    CadObjectWriter objects(module.cadObjects, qint16(m_nPosition), QStringLiteral("int"));
    const int half = offer.PanelThicknessFromCode(-1) / 2;
    const double band = GetDefault30();
    const int divisions = std::max(1, GetDefaultOne());
    const double step = length / (divisions + 1);
    const double divisionsStart = x + kDivisionInset;

    CBaseSect* next = offer.GetNextSection(m_nPosition, 1);
    const bool closed = ReservedI()
                        || (m_nTypeCode != SectionType::CoolingWaterCoil
                            && (!next || !SectionUnit::IsTreatmentSection(next)
                                || next->GetNeighbourKind(1) != 0));
    const double closingX = ReservedH() ? x : x + length;

    // side elevation: the block between two bands, its division lines, the closing lines
    const double bottom = GetHeightMargin() + half;
    const double top = bottom + GetInnerHeight();
    objects.SetViews({kSideElevation}, offer.NextObjectGroup());
    objects.Rectangle(x, length, bottom, top);
    objects.Rectangle(x, length, bottom - band, bottom);
    objects.Rectangle(x, length, top, top + band);
    for (int i = 1; i <= divisions; ++i)
        objects.Line(divisionsStart + i * step, bottom, divisionsStart + i * step, top);
    if (closed) {
        objects.Line(closingX, half, closingX, bottom);
        objects.Line(closingX, top, closingX, offer.GetHeightForSection(m_nPosition) + half);
    }

    // plan: the block from the near side with handing 1, else from the far side
    const double width = offer.GetWidthForSection(m_nPosition);
    const double innerWidth = GetInnerWidth();
    const double margin = GetWidthMargin();
    const double near = offer.UnitCasing().m_nHanding == 1 ? half + margin : half + width - margin - innerWidth;
    const double far = near + innerWidth;
    objects.SetViews({kPlan}, offer.NextObjectGroup());
    objects.Rectangle(x, length, near, far);
    objects.Rectangle(x, length, near - band, near);
    objects.Rectangle(x, length, far, far + band);

    // hatch: square cells of the division step, a rising diagonal in the first and every odd
    // cell, a falling one in the others
    const int rows = int(innerWidth / step);
    for (int row = 0; row < rows; ++row) {
        const double lower = near + row * step;
        const double upper = lower + step;
        for (int cell = 0; cell < divisions; ++cell) {
            const double left = divisionsStart + cell * step;
            double right = left + step;
            const bool rising = cell == 0 || cell % 2 == 1;
            const bool last = cell == divisions - 1;
            if (last && (!rising || divisions > 1))
                right -= kHatchEndGap;
            if (rising)
                objects.Line(left, lower, right, upper);
            else
                objects.Line(right, lower, left, upper);
        }
    }
    if (closed) {
        objects.Line(closingX, half, closingX, near);
        objects.Line(closingX, far, closingX, width + half);
    }
}
