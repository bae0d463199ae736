// The standard size of a section's dampers and where each damper sits within the free span of
// its wall.
#include "sections/base/CBaseSect.h"

#include "offer/UnitRow.h"
#include "production/CasingModel.h"
#include "sections/base/DamperOffsets.h"
#include "sections/base/SectionUnit.h"

#include <QtGlobal>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace {

// Position codes of each group; the empty cells of the front row hold 0, so 0 counts as front.
struct DamperGroupRow
{
    // The group returned when a position code is found among this row's codes.
    int group;
    std::array<int, 4> codes;
};
constexpr std::array<DamperGroupRow, 3> kDamperGroups{{
    {CBaseSect::kFrontDamperGroup, {661, 0, 0, 0}},
    {CBaseSect::kSideDamperGroup, {62, 473, 94, 474}},
    {CBaseSect::kTopDamperGroup, {662, 93, 482, 477}},
}};

// damper options that ask for the standard damper
constexpr std::array<int, 4> kStandardDamperOptions{480, 589, 0, -1};

constexpr double kStandardSizeA = 200.0;
constexpr double kStandardSizeB = 100.0;
constexpr double kAlternativeSizeB = 510.0;
// the net height at which the alternative size applies
constexpr double kAlternativeNetHeight = 955.0;
// a type-6 chamber stacks two dampers above this net height; its span is halved from it on
constexpr double kTwoDamperNetHeight = 2000.0;
// Taken off each half of the height: a net height of 2100 leaves 2100 / 2 - 25 = 1025 for each of
// the two dampers.
constexpr double kStackedDamperGap = 25.0;
// a damper this much narrower than its span no longer counts as filling it
constexpr double kLayoutSpanMargin = 50.0;
// two dampers side by side stand this far from the near edge, before the unit's allowance
constexpr double kPairNearEdge = 55.0;

double& At(QList<double>& values, int index)
{
    return DamperOffsetAt(values, index);
}

} // namespace

// Searches the rows in order and returns the first match, which is why the zero padding of the
// front row makes code 0 a front damper.
int CBaseSect::DamperGroup(int positionCode)
{
    for (const DamperGroupRow& row : kDamperGroups)
        if (std::find(row.codes.begin(), row.codes.end(), positionCode) != row.codes.end())
            return row.group;
    // The -1 is not treated as an error by ComputeDamperSizes: such a damper gets the net width as
    // its first span and the length rule for its second.
    return -1;
}

// Works in two passes over the first damper record of the section passed in, while position, type
// and length come from this section. The full pass sets sizes, spans and count but leaves
// alignments, layout code and offsets alone. The offsetsOnly pass reads those sizes, spans, count
// and the alignments, so it needs a record already filled.
void CBaseSect::ComputeDamperSizes(CBaseSect& damper, int positionCode, int damperOption,
                                   int callKind, double airFlow, bool offsetsOnly)
{
    int group = DamperGroup(positionCode);
    bool standard = std::find(kStandardDamperOptions.begin(), kStandardDamperOptions.end(),
                              damperOption)
                    != kStandardDamperOptions.end();
    // Call kind 3 overrides both the position code and the option: the damper is handled as a
    // standard top damper.
    if (callKind == 3) {
        group = kTopDamperGroup;
        standard = true;
    }
    infoSerranda& record = damper.m_casing.dampers[0];
    record.standardFlag = standard ? 1 : 0;
    const SectionUnit& offer = Offer();

    if (offsetsOnly) {
        if (record.spansA.isEmpty())
            throw std::out_of_range("damper record without spans");
        const double span = record.spansA[0];
        // The larger limit is cut to a whole number before the comparison, so a limit of 1200.7
        // does not cover a span of 1200.5.
        const int widthLimit = int(std::max(offer.UnitCasing().m_dMaxPanelLength, offer.UnitCasing().m_dThirdPanelLimit));
        // An exact match of size and span gives 7. Otherwise, with a limit of 1000, a span of 900
        // gives 1 and a span of 1200 gives 2.
        if (record.sizeA == span)
            record.layoutCode = 7;
        else
            record.layoutCode = widthLimit >= span ? 1 : 2;
        if (span - kLayoutSpanMargin > record.sizeA && record.sizeA > widthLimit)
            record.layoutCode = 2;
        // Both lists start at zero because ComputeDamperOffsets writes nothing for an alignment
        // code it does not know. The max keeps a negative count from being used as a list size.
        record.offsetsA = QList<double>(std::max(record.count, 0), 0.0);
        record.offsetsB = QList<double>(std::max(record.count, 0), 0.0);
        for (int i = 0; i < record.count; ++i)
            ComputeDamperOffsets(record, group, i, 0, standard);
        return;
    }

    const int position = m_nPosition;
    const double netHeight = offer.GetNetHeight(position);
    const bool vertical = offer.Unit().m_bVertical;
    record.text.clear();
    record.reserveValue = 0;
    const bool alternativeSize = standard || callKind == 2;
    int count = 1;
    // One cell is enough while the spans are worked out; they are copied to every damper once the
    // count is known.
    record.spansA = {0.0};
    record.spansB = {0.0};

    if (group != kSideDamperGroup)
        record.spansA[0] = offer.GetNetWidth(position);
    else
        record.spansB[0] = m_nTypeCode == SectionType::ThreeDamperChamber && vertical ? netHeight / 2
                                                                                 : netHeight;

    // Fills a span from the section's length: spansA for a side damper and spansB for the others,
    // less the profile size. In a horizontal unit the three listed section types put half the
    // length into spansB instead.
    const auto applyLengthRule = [&] {
        const double length = GetLength();
        const bool halfLength = (m_nTypeCode == SectionType::ThreeDamperChamber || m_nTypeCode == SectionType::PlateRecovery
                                 || m_nTypeCode == SectionType::RotaryRecovery)
                                && !vertical;
        if (halfLength)
            record.spansB[0] = length / 2;
        else if (group == kSideDamperGroup)
            record.spansA[0] = length - offer.GetProfileSize();
        else
            record.spansB[0] = length - offer.GetProfileSize();
        // This has to follow the branches above, because it replaces the half or reduced length
        // with the full one.
        if (m_nTypeCode == SectionType::ThreeDamperChamber && callKind == 3)
            record.spansB[0] = length;
    };
    // Tested before the general front rule, so a mixing chamber's front damper takes its span from
    // the height even in a vertical unit.
    if (m_nTypeCode == SectionType::MixingChamber && group == kFrontDamperGroup)
        record.spansB[0] = netHeight < kTwoDamperNetHeight ? netHeight
                                                           : netHeight / 2 - kStackedDamperGap;
    else if (group == kFrontDamperGroup)
        vertical ? applyLengthRule() : void(record.spansB[0] = netHeight);
    else if (group == kTopDamperGroup)
        vertical ? void(record.spansB[0] = netHeight) : applyLengthRule();
    else
        applyLengthRule();

    // Exactly 2000 still means one damper, although its front span is already halved to 975. The
    // count does not depend on the damper group.
    if (m_nTypeCode == SectionType::MixingChamber && netHeight > kTwoDamperNetHeight)
        count = 2;
    record.sizeA = kStandardSizeA;
    // The height must equal 955 exactly; at 954 or 956 the second size stays 100.
    record.sizeB = alternativeSize && netHeight == kAlternativeNetHeight ? kAlternativeSizeB
                                                                         : kStandardSizeB;
    record.count = count;
    record.spansA = QList<double>(count, record.spansA[0]);
    record.spansB = QList<double>(count, record.spansB[0]);
    record.airFlow = airFlow;
    record.text = QString::asprintf("%.0fx%.0f", record.sizeA, record.sizeB);
}

// Places one damper of the record in its spans. Codes 6, 5 and 4 of alignA mean start, far end and
// centre, as 3, 2 and 1 do for alignB; another code leaves the offset as it was. Nothing is
// clamped: a 200 damper centred in a span of 150 gets -25.
void CBaseSect::ComputeDamperOffsets(infoSerranda& record, int group, int index, int extraOffset,
                                     bool deductFlange) const
{
    if (group == kSideDamperGroup) {
        // a side damper's first size runs along the section: the axes are crossed
        if (record.alignA == 6)
            At(record.offsetsB, index) = 0;
        else if (record.alignA == 5)
            At(record.offsetsB, index) = At(record.spansB, index) - record.sizeA;
        else if (record.alignA == 4)
            At(record.offsetsB, index) = (At(record.spansB, index) - record.sizeA) / 2;
        // The second size is set against the first span: sizeB 100 centred in 1000 gives 450.
        // Neither extraOffset nor deductFlange has a part in a side damper's offsets.
        if (record.alignB == 3)
            At(record.offsetsA, index) = 0;
        else if (record.alignB == 2)
            At(record.offsetsA, index) = At(record.spansA, index) - record.sizeB;
        else if (record.alignB == 1)
            At(record.offsetsA, index) = (At(record.spansA, index) - record.sizeB) / 2;
        return;
    }

    // The extra offset shifts the damper along the first axis only; the second axis ignores it.
    const double extra = extraOffset;
    if (record.alignA == 6)
        At(record.offsetsA, index) = extra;
    else if (record.alignA == 5)
        At(record.offsetsA, index) = At(record.spansA, index) - record.sizeA + extra;
    else if (record.alignA == 4)
        At(record.offsetsA, index) =
            record.count == 2 ? kPairNearEdge - Offer().GetFixedReal50() + extra
                              : (At(record.spansA, index) - record.sizeA) / 2 + extra;
    // The flange is taken off at the far end only: a span of 955 with sizeB 510 and a flange of 30
    // gives 415, or 445 without the deduction.
    if (record.alignB == 3)
        At(record.offsetsB, index) = 0;
    else if (record.alignB == 2)
        At(record.offsetsB, index) = At(record.spansB, index) - record.sizeB
                                     - (deductFlange ? m_casing.damper.flangeMm : 0);
    else if (record.alignB == 1)
        At(record.offsetsB, index) = (At(record.spansB, index) - record.sizeB) / 2;
}
