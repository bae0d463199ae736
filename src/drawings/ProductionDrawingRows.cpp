#include "drawings/ProductionDrawing.h"

#include "offer/COffer.h"
#include "production/CasingModel.h"
#include "sections/base/CBaseSect.h"

#include <algorithm>

namespace {

// The group index of a split candidate that a later one replaced: the section stands in the
// upper row as well, 100 mm longer there.
constexpr qint16 kReplacedSplitCandidate = -2;
constexpr double kReplacedCandidateExtra = 100.0;
// the compartment code that places the technical compartment by the split section
constexpr qint16 kCompartmentBySplit = 999;

} // namespace

void ProductionDrawing::ComputeLevelOffsets()
{
    const double gap = 2 * m_offer.GetFixedReal50();
    const QList<infoPannelliSezione>& modules = m_offer.UnitCasing().m_arrModulePanels;
    const qsizetype moduleCount = modules.size() - (m_offer.Unit().m_nTechCompartment != 0 ? 1 : 0);
    const int split = m_offer.Unit().m_nSplitIndex;
    CBaseSect* splitSection = split != -1 ? m_offer.GetSection(split) : nullptr;

    // lengths of the sections before the split in the lower (F) and in the upper (T) row, and
    // the length the split section takes of the rows (c)
    double lowerBeforeSplit = 0.0;
    double upperBeforeSplit = 0.0;
    double splitLength = 0.0;
    if (!m_offer.Unit().m_bVertical && splitSection) {
        for (int i = 0; i < split; ++i) {
            CBaseSect* section = m_offer.GetSection(i);
            const double length = section->GetLength();
            (section->m_place.onTop ? upperBeforeSplit : lowerBeforeSplit) += length;
            if (section->m_place.groupIndex == kReplacedSplitCandidate)
                upperBeforeSplit += length + kReplacedCandidateExtra;
        }
        splitLength = splitSection->GetLength();
        const bool topMounted = m_offer.Row().m_nRearUpperFirst != -1 || m_offer.Row().m_nFrontUpperLast != -1;
        const auto firstUpper = std::find_if(modules.cbegin(), modules.cend(),
                                             [](const infoPannelliSezione& module) { return module.upperRow; });
        if (!topMounted && firstUpper != modules.cend())
            splitLength = (firstUpper->length + splitLength) / 2;
    }

    // the rows' lengths up to the first module after the split, modules a gap apart
    double lower = 0.0;
    double upper = 0.0;
    for (qsizetype i = 0; i < moduleCount && !modules[i].splitStart; ++i) {
        double& row = modules[i].upperRow ? upper : lower;
        if (row > 0)
            row += gap;
        row += modules[i].length;
    }
    lower += gap;
    upper += gap;

    if (splitSection) {
        if (m_offer.Unit().m_bVertical) {
            lower = upper = 0.0;
        } else if (upper == gap || lower > upper) {
            upper = lower > gap ? lower - upperBeforeSplit : lowerBeforeSplit - upperBeforeSplit;
            lower = 0.0;
        } else if (lower == gap || upper > lower) {
            lower = (upper > gap ? upper : upperBeforeSplit - splitLength) - lowerBeforeSplit;
            upper = 0.0;
        } else {
            lower = upper = 0.0;
        }
    } else {
        if (upper == gap)
            lower = 0.0;
        if (lower != 0.0 && upper != 0.0) {
            lower = upper = 0.0;
        } else {
            upper = lower - upper;
            lower = 0.0;
        }
    }
    m_dLowerLevelOffset = lower;
    m_dUpperLevelOffset = upper;
}

double ProductionDrawing::GetUnitDrawingLength() const
{
    const int split = m_offer.Unit().m_nSplitIndex;
    const double frame = 2.0 * m_offer.GetProfileSize();
    if (m_offer.Unit().m_nTechCompartment == kCompartmentBySplit && split != -1) {
        if (m_offer.Unit().m_bVertical)
            return m_offer.GetSection(split)->GetLength() + frame;
        double length = 0.0;
        for (int i = 0; i <= split && i < m_offer.GetSectionCount(); ++i) {
            CBaseSect* section = m_offer.GetSection(i);
            if (!section->m_place.onTop)
                length += section->GetLength();
        }
        return length + frame;
    }
    double length = 0.0;
    const int start = m_offer.Unit().m_bVertical && split != -1 ? split : 0;
    for (int i = start; i < m_offer.GetSectionCount(); ++i) {
        CBaseSect* section = m_offer.GetSection(i);
        if (COffer::IsTreatmentSection(section))
            break;
        length += section->GetLength();
    }
    return length;
}
