// The fan section's calculations that look at the rest of its unit: the side flag, the pressure
// and sound of the fan's air path, the fan-array fit, and the section's own drop, weight and
// module break.
#include "sections/fans/CVentMandata.h"

#include "air/UnitFactors.h"
#include "offer/UnitFigures.h"
#include "offer/UnitRow.h"
#include "platform/values/NumberHelpers.h"
#include "sections/base/SectionUnit.h"

namespace {

// a short section, as a junction: after the fan the sections do not attenuate its noise until
// they are longer together, and a module may close after the fan and such a section
constexpr double kShortSectionMm = 50.0;
constexpr double kFilterDropFactor = 1.5;  // the filters' share: their drop over 1.5
constexpr int kSupplySide = 2;             // air sides of a heat recovery section
constexpr int kReturnSide = 3;

// accessories read here: kind, value
constexpr int kOutletKind = 57;
constexpr int kFreeOutlet = 160;           // no damper at the outlet: no opening to pass
constexpr int kSoundKind = 51;
constexpr int kSoundTotal = 672;           // a COMEFRI fan's noise is then its total spectrum

constexpr double kOpeningDropFactor = 1.1; // drop through the opening, Pa per (m/s)^2

// fan arrays: the clearances of the fit check, mm
constexpr double kSideAllowanceMm = 200.0;
constexpr double kBaseAllowanceMm = 100.0;
constexpr double kImpellerSpacing = 1.4;   // impeller diameters a fan needs within module and gap

// models above this key end the module after a fan followed by a short section
constexpr int kLargestPlainModel = 16;
constexpr int kImpellerMmPerExtraKg = 125; // a non-EC ZIEHL-ABEGG fan: D / 125 kg, whole kg

bool IsFilterOnPath(int code)
{
    return code >= SectionType::ActivatedCarbonFilter && code <= SectionType::AbsoluteFilter;
}

// a heat wheel or a three-damper chamber at the split stacks the unit's two parts
bool StacksParts(const CBaseSect* atSplit)
{
    const int code = atSplit ? atSplit->GetTypeCode() : 0;
    return code == SectionType::RotaryRecovery || code == SectionType::ThreeDamperChamber;
}

struct Arrangement
{
    int fans;
    int rows;
    int columns;
};

// rows x columns is the count, never more rows than columns
constexpr Arrangement kArrangements[] = {
    {2, 1, 2},  {3, 1, 3},  {4, 2, 2},  {5, 1, 5},  {6, 2, 3},  {8, 2, 4},  {9, 3, 3},
    {10, 2, 5}, {12, 3, 4}, {15, 3, 5}, {16, 4, 4}, {18, 3, 6}, {20, 4, 5}, {24, 4, 6},
};

} // namespace

bool CVentMandata::UpdateAirSide()
{
    const SectionUnit& offer = Offer();
    bool side = m_place.onTop;
    // the 1-based position against the split index, as the unit's parts compare them
    const int split = offer.Unit().m_nSplitIndex;
    if (split != -1 && m_nPosition < split && !StacksParts(offer.GetSection(split)))
        side = false;
    sideFlag = MapSide(side ? 1 : 0) != 0;
    return true;
}

void CVentMandata::ComputeInternalPressureDrop()
{
    sound.beforeFan = {};
    sound.afterFan = {};
    downstreamLengthMm = 0.0;
    filterShare = 0.0;
    internalPressureDrop = -1;
    unknownDropAt = -1;
    if (!m_pUnit)
        return;
    SectionUnit& offer = *m_pUnit;
    const bool airSide = m_bReturnFan != (offer.Unit().m_bSwapParts != 0);
    m_place.returnSide = airSide;

    AirPath path{offer.Unit().m_nSplitIndex, offer.Unit().m_bVertical, false, 0, m_bReturnFan};
    for (int i = 0; i < offer.GetSectionCount(); ++i) {
        CBaseSect* section = offer.GetSection(i);
        if (SectionUnit::IsFilterSection(section))
            section->CanChangeTo(true);
        if (section->GetTypeCode() == SectionType::Fan)
            ++path.fans;
    }
    CBaseSect* atSplit = path.split != -1 ? offer.GetSection(path.split) : nullptr;
    path.stacked = StacksParts(atSplit);

    const int own = m_nPosition - 1;
    double total = 0.0;
    for (int i = 0; i < offer.GetSectionCount(); ++i) {
        CBaseSect& section = *offer.GetSection(i);
        if (!path.Takes(i, section))
            continue;
        const double drop = section.GetPressureDrop();
        const int code = section.GetTypeCode();
        if (code != SectionType::Fan) {
            // without a split an upper fan sees the row the other way round
            const bool before = i < own;
            const bool upstream = path.split == -1 && m_place.onTop ? before == sideFlag : before != sideFlag;
            section.SetAttenuation(code, 0.0);
            Attenuate(section, upstream);
        }
        if (IsFilterOnPath(code)) {
            section.FollowFanSideFlag(sideFlag);
            filterShare += drop / kFilterDropFactor;
        }
        section.m_place.returnSide = airSide;
        // a section that cannot give its drop leaves the fan without a pressure to search at
        if (drop < 0.0) {
            unknownDropAt = i;
            return;
        }
        total += drop;
    }
    if (atSplit) {
        total = AddExchangerShare(*atSplit, offer.Unit().m_bSwapParts != 0, total);
        PlaceSectionAtSplit(*atSplit, path.split, own);
    }
    if (total < 0.0)
        unknownDropAt = path.split;
    internalPressureDrop = total < 0.0 ? -1 : TruncateToInt32(RoundToDecimals(total, 0));
}

bool CVentMandata::AirPath::Takes(int index, const CBaseSect& section) const
{
    if (split == -1)
        return fans <= 1 || section.m_place.onTop == returnFan;
    if (vertical)
        return returnFan ? index < split : index >= split;
    if (index >= split)
        return section.m_place.onTop == returnFan;
    return returnFan == (section.m_place.onTop == stacked);
}

void CVentMandata::Attenuate(CBaseSect& section, bool upstream)
{
    if (upstream) {
        section.ApplyAttenuation(sound.beforeFan);
        return;
    }
    downstreamLengthMm += section.GetLength();
    if (downstreamLengthMm > kShortSectionMm)
        section.ApplyAttenuation(sound.afterFan);
}

double CVentMandata::AddExchangerShare(CBaseSect& exchanger, bool swapped, double total) const
{
    const int code = exchanger.GetTypeCode();
    if (total < 0.0 || (code != SectionType::PlateRecovery && code != SectionType::RotaryRecovery))
        return total;
    if (!exchanger.IsComplete())
        return -1.0;
    if (code == SectionType::RotaryRecovery)
        return total + exchanger.GetSidePressureDrop(m_bReturnFan ? kReturnSide : kSupplySide);
    // the plate's first air path is the return fan's with the air sides as drawn
    const int first = TruncateToInt32(exchanger.GetSidePressureDrop(kReturnSide));
    const int second = TruncateToInt32(exchanger.GetSidePressureDrop(kSupplySide));
    if (m_bReturnFan)
        return total + (swapped ? second + RoundToDecimals(exchanger.GetPressureDrop(), 0) : first);
    return total + (swapped ? first - exchanger.GetPressureDrop() : second);
}

// The section at the split counts for the return fan's sound alone; downstream its length counts
// for either fan.
void CVentMandata::PlaceSectionAtSplit(CBaseSect& atSplit, int split, int own)
{
    const bool upstream = (split < own && !sideFlag) || (split > own && sideFlag);
    if (m_bReturnFan) {
        atSplit.SetAttenuation(atSplit.GetTypeCode(), 0.0);
        Attenuate(atSplit, upstream);
    } else if (!upstream) {
        downstreamLengthMm += atSplit.GetLength();
    }
}

void CVentMandata::CheckFanArrayFit(int fans, int& rows, int& columns, int impellerDiameterMm,
                                    const fanlib::FanCandidate& candidate, double& horizontalGapMm,
                                    double& verticalGapMm)
{
    if (m_nFanCount == 1) {
        rows = columns = 1;
        horizontalGapMm = verticalGapMm = 0.0;
        return;
    }
    for (const Arrangement& arrangement : kArrangements) {
        if (arrangement.fans == fans) {
            rows = arrangement.rows;
            columns = arrangement.columns;
            break;
        }
    }

    const SectionUnit& offer = Offer();
    const double module = candidate.installationWidthMm > 0.0 ? candidate.installationWidthMm : 0.0;
    // a "WR" design counts neither its impeller across nor the base allowance
    const bool wrDesign = QString::fromStdString(candidate.designation).contains(QStringLiteral("WR"));
    const double impeller = wrDesign ? 0.0 : impellerDiameterMm;
    const double width = m_nPosition < offer.Unit().m_nSplitIndex ? offer.Unit().m_nReturnInnerWidth : offer.Unit().m_nInnerWidth;
    const double height = offer.GetHeightForSection(m_nPosition);
    const auto tooClose = [&](double gap) { return gap < 0.0 || impeller * kImpellerSpacing > gap + module; };

    horizontalGapMm = width + kSideAllowanceMm - impeller - columns * module;
    if (columns != 1)
        horizontalGapMm /= columns - 1;
    if (tooClose(horizontalGapMm)) {
        rows = columns = 0;
        return;
    }
    verticalGapMm = height - (wrDesign ? 0.0 : kBaseAllowanceMm) - rows * module;
    if (rows > 1)
        verticalGapMm /= rows - 1;
    if (tooClose(verticalGapMm))
        rows = columns = 0;
}

void CVentMandata::SetAttenuation(double x, double)
{
    const fanlib::Spectrum& spectrum =
        x != 0.0 && chosenFan.series != "PTE" ? chosenFan.outletSpectrum
        : GetAccessoryValue(kSoundKind) != kSoundTotal || selection.maker == kMakerZiehlAbegg
            ? chosenFan.inletSpectrum
            : chosenFan.totalSpectrumCopy;
    for (std::size_t band = 0; band < spectrum.size(); ++band) {
        const double level = RoundToDecimals(spectrum[band], 0);
        m_bands[band] = 0.0 - level;
        sound.fan[band] = level;
    }
}

double CVentMandata::GetPressureDrop()
{
    if (GetAccessoryValue(kOutletKind) == kFreeOutlet)
        return 0.0;
    const infoSerranda& opening = m_casing.dampers[0];
    // a model without its fan opening row: no area to pass, no drop to give
    if (opening.count <= 0 || opening.sizeA <= 0.0 || opening.sizeB <= 0.0)
        return -1.0;
    const double areaM2 = opening.sizeB / 1000.0 * opening.count * opening.sizeA / 1000.0;
    const double velocityMs = selection.airFlowM3h / areaM2 / kSecondsPerHour;
    return RoundToDecimals(kOpeningDropFactor * velocityMs * velocityMs, 0);
}

double CVentMandata::GetWeight()
{
    if (!IsComplete())
        return 0.0;
    double weight = GetSheetMetalWeight() + m_nFanCount * fanWeightKg + m_nFanCount * motor.weightKg;
    if (selection.maker == kMakerZiehlAbegg && selection.technology != kEcMotor)
        weight += impellerDiameter / kImpellerMmPerExtraKg;
    return weight;
}

bool CVentMandata::IsModuleBreakAfter(double moduleLength, int count)
{
    const SectionUnit& offer = Offer();
    CBaseSect* next = offer.GetNextSection(m_nPosition, 1);
    if (!next)
        return CBaseSectGrid::IsModuleBreakAfter(moduleLength, count);
    const double nextLength = next->GetLength();
    if (nextLength > kShortSectionMm)
        return next->GetTypeCode() == SectionType::Plenum
               && GetLength() + nextLength > offer.Figures().m_nMaxModuleLength;
    if ((offer.GetNextSection(m_nPosition, 2) && moduleLength > offer.Figures().m_nMaxModuleLength)
        || offer.Unit().m_nIdModel > kLargestPlainModel)
        return true;
    return CBaseSectGrid::IsModuleBreakAfter(moduleLength, count);
}
