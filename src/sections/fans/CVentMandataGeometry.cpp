// The fan section's size along and across the unit and its marks on the casing's modules.
#include "sections/fans/CVentMandata.h"

#include "offer/UnitRow.h"
#include "platform/values/NumberHelpers.h"
#include "production/infoPannelliSezione.h"
#include "sections/base/SectionUnit.h"

#include <algorithm>

namespace {

// A section without inlet diaphragm is shorter: more on the larger models.
constexpr int kLastSmallModel = 5;
constexpr double kShortenedSmallMm = 305.0;
constexpr double kShortenedLargeMm = 395.0;

// The drive's extra length by the net height of the unit part, mm.
constexpr double kLowNetHeightMm = 440.0;
constexpr double kMiddleNetHeightMm = 650.0;
constexpr double kShortMiddleSectionMm = 1045.0;
constexpr double kDriveExtraLowMm = 305.0;
constexpr double kDriveExtraShortMiddleMm = 255.0;
constexpr double kDriveExtraMm = 300.0;
constexpr double kDriveExtraHighMm = 345.0;

// Motor base allowance of the drive arrangements 2 and 3, mm; the others have none.
constexpr int kArrangement2 = 2;
constexpr int kArrangement3 = 3;
constexpr double kMotorBaseArrangement2Mm = 140.0;
constexpr double kMotorBaseArrangement3Mm = 150.0;

// The least extra height once the fan needs any, mm; heights and widths go up in steps of 10.
constexpr int kLeastSideExtraMm = 50;
constexpr int kSideExtraStepMm = 10;

// The discharge's face of the module: the bottom for -2, the top for a vertical discharge, else
// the outlet end wall; the outlet panel is 955 mm on size classes above 21, else 650.
constexpr int kBottomFace = 5;
constexpr int kTopFace = 4;
constexpr int kOutletEndFace = 2;
constexpr int kLargestSmallSizeClass = 21;
constexpr double kLargeOutletPanelMm = 955.0;
constexpr double kSmallOutletPanelMm = 650.0;
constexpr qint16 kOutletPanelMark = 1;

// An outlet higher than this keeps one profile's room to the section's end instead of two.
constexpr double kTallOutletMm = 600.0;

// The two end walls of a module (faces 1 and 3, indexes 0 and 2), and the fan's frame panel: the
// fan's 610 mm less one omega profile.
constexpr std::size_t kInletEndIndex = 0;
constexpr std::size_t kOutletEndIndex = 2;
constexpr double kFanFramePanelMm = 610.0;

// The panel before the frame panel keeps a profile and a gap before a neighbour that needs one.
constexpr int kNeighbourGapMm = 100;
constexpr int kGapMm = 50;

// (x / 10 + 1) * 10 with the division cut toward zero, as the casing sizes step
int NextStepAbove(int x)
{
    return (x / kSideExtraStepMm + 1) * kSideExtraStepMm;
}

} // namespace

double CVentMandata::GetLength()
{
    if (ReportsProductionLength())
        return m_casing.fixedLengthMm;
    // a section without its catalogue data has no length to shorten
    if (!AllowedFanLength() && !m_state.loaded)
        return -1.0;
    m_dLength = GetKindLength();
    return m_dLength;
}

double CVentMandata::GetKindLength()
{
    double length = AllowedFanLength().value_or(CBaseSectGrid::GetKindLength());
    if (GetAccessoryValue(kInletDiaphragmKind) == kNoInletDiaphragm)
        length -= Offer().Unit().m_nIdModel > kLastSmallModel ? kShortenedLargeMm : kShortenedSmallMm;
    return length;
}

std::optional<double> CVentMandata::AllowedFanLength() const
{
    if (selection.maker != kMakerZiehlAbegg)
        return std::nullopt;
    // a stored fan the search no longer gave keeps the unit as long as it was quoted
    const QString model =
        chosenFan.modelCode.empty() ? storedChoice.modelCode : QString::fromStdString(chosenFan.modelCode);
    for (const infoVentTabella& fan : std::as_const(allowedFans)) {
        if (fan.code.compare(model, Qt::CaseInsensitive) == 0)
            return fan.lengthMm;
    }
    return std::nullopt;
}

double CVentMandata::GetExtraProfileLength()
{
    if (impellerDiameter <= 0 || GetAccessoryValue(kInletDiaphragmKind) == kNoInletDiaphragm)
        return 0.0;
    const double netHeight = Offer().GetNetHeight(m_nPosition);
    if (netHeight > kMiddleNetHeightMm)
        return kDriveExtraHighMm;
    if (netHeight == kLowNetHeightMm)
        return kDriveExtraLowMm;
    if (netHeight == kMiddleNetHeightMm && GetLength() < kShortMiddleSectionMm)
        return kDriveExtraShortMiddleMm;
    return kDriveExtraMm;
}

double CVentMandata::GetMotorBaseAllowance() const
{
    switch (m_nArrangement) {
    case kArrangement2:
        return kMotorBaseArrangement2Mm;
    case kArrangement3:
        return kMotorBaseArrangement3Mm;
    default:
        return 0.0;
    }
}

// The fan stands on its base: two offsets B, the profile, offset A and the fan itself.
double CVentMandata::GetSideExtra1()
{
    const SectionUnit& offer = Offer();
    const double stack = 2.0 * baseFrame.offsetB + offer.GetProfileSize() + baseFrame.offsetA + dimensions.fanHeight;
    if (offer.GetNetHeight(m_nPosition) <= stack)
        return 0.0;
    const int x = TruncateToInt32(stack - offer.GetInnerHeight(m_nPosition));
    return std::max(kLeastSideExtraMm, NextStepAbove(x));
}

// The outlet's length beside the impeller against the unit's width; a unit of two sections
// measures it the other way round.
double CVentMandata::GetSideExtra2()
{
    const SectionUnit& offer = Offer();
    const int fanWidth = dimensions.outletLength + impellerDiameter;
    const double width = offer.GetWidth(m_nPosition);
    const double x = offer.GetSectionCount() == 2 ? fanWidth - width : width - fanWidth;
    return NextStepAbove(TruncateToInt32(x));
}

void CVentMandata::AddFrameParts(infoPannelliSezione& module)
{
    if (!IsComplete())
        return;
    const SectionUnit& offer = Offer();
    const int discharge = GetAccessoryValue(kDischargeKind);
    const int face = discharge == kDownwardDischarge ? kBottomFace
                     : discharge == kVerticalDischarge ? kTopFace
                                                       : kOutletEndFace;
    QList<svilPann>& panels = ModuleFace(module, face).panels;
    const int sizeClass = m_nPosition < offer.Unit().m_nSplitIndex ? offer.Unit().m_nReturnModelNumber : offer.Unit().m_nModelNumber;
    const double outlet = sizeClass > kLargestSmallSizeClass ? kLargeOutletPanelMm : kSmallOutletPanelMm;
    const double netWidth = offer.GetNetWidth(m_nPosition);
    for (svilPann& panel : panels) {
        if ((panel.lucex == outlet && panel.lucey == netWidth) || (panel.lucey == outlet && panel.lucex == netWidth)) {
            panel.doorType = kOutletPanelMark;
            return;
        }
    }
}

// x is the module's x origin; a reversed fan blows towards it.
double CVentMandata::GetValueOrSecond(int, double x, int)
{
    const double outletHeight = openingCopy.sizeB;
    const double profile = Offer().GetProfileSize();
    const bool tall = outletHeight > kTallOutletMm;
    if (sideFlag)
        return tall ? x + profile : x + 2.0 * profile;
    const double length = GetLength();
    return tall ? length + x - outletHeight + profile : length + x - outletHeight;
}

void CVentMandata::ComputeFrameProfiles(infoPannelliSezione& module)
{
    if (!IsComplete())
        return;
    if (module.slot >= 1) {
        module.inUse = 0;
        return;
    }
    module.faceTakesPanels[kInletEndIndex] = 0;
    module.faceTakesPanels[kOutletEndIndex] = 0;
    if (GetAccessoryValue(kDischargeKind) == kVerticalDischarge) {
        if (IsAtSplitPosition())
            module.faceTakesPanels[kOutletEndIndex] = 1;
        if (IsAtRowStart())
            module.faceTakesPanels[kInletEndIndex] = 1;
    }
    framePanelLength = kFanFramePanelMm - Offer().GetFixedInt50();
    CBaseSectGrid::ComputeFrameProfiles(module);
}

// The fan's door profiles never run (it needs no partition), so the frame panel that its
// stored dimension answers stands for the door width the kinds with a door take off.
int CVentMandata::GetMinPanelDifference(const infoPannelliSezione* module)
{
    if (m_nArrangement != kArrangement2)
        return 0;
    const double framePanel = GetStoredDimension(module);
    const int gap = GetNeighbourKind(2) != 0 ? kNeighbourGapMm : kGapMm;
    return TruncateToInt32(GetLength() - framePanel - gap);
}
