// The unit's sound power per octave band: what each fan sends through the sections before and
// after it, and what the fans radiate through the casing.
#include "offer/COffer.h"

#include "app/CatalogueTables.h"
#include "app/InterfaceText.h"
#include "platform/fanlib/FanModel.h"
#include "platform/messages/MessageBox.h"
#include "sections/base/SectionTypeCodes.h"
#include "sections/fans/CVentMandata.h"

namespace {

using AttenuationRow = std::array<double, 10>;  // key, section id, then the eight bands
constexpr std::size_t kBands = 8;
constexpr std::size_t kFirstBandColumn = 2;
constexpr double kAWeightingKey = 98.0;
constexpr double kCasingCorrectionKey = 99.0;
// "The attenuation table has no row for the A-weighting or the casing correction ..."
constexpr int kTextMissingAttenuationRow = 1200040;
// a total at or below this is left out as no sound at all
constexpr double kLowestTotalDb = 10.0;

// The attenuation row of that key, else the table's first row.
class AttenuationRows
{
public:
    // a missing row is shown when asked, once for the whole computation
    const AttenuationRow& Find(double key, bool showWhenMissing)
    {
        for (const AttenuationRow& row : g_SectionAttenuation) {
            if (row[0] == key)
                return row;
        }
        if (showWhenMissing && !m_shown) {
            m_shown = true;
            platform::showMessage(InterfaceText(kTextMissingAttenuationRow));
        }
        static const AttenuationRow kNoRow{};
        return g_SectionAttenuation.empty() ? kNoRow : g_SectionAttenuation.front();
    }

private:
    bool m_shown = false;
};

double Band(const AttenuationRow& row, std::size_t band)
{
    return row[kFirstBandColumn + band];
}

} // namespace

void COffer::ComputeUnitSoundSpectrum()
{
    m_figures.m_dSoundSpectrum.fill(0.0);
    auto level = [this](SoundBlock block, std::size_t band) -> double& {
        return m_figures.m_dSoundSpectrum[std::size_t(block) * kSoundBlockSize + band];
    };
    AttenuationRows rows;
    int fans = 0;
    bool casingSummed = false;

    for (int i = 0; i < GetSectionCount(); ++i) {
        CBaseSect* section = At(i);
        if (section->GetTypeCode() != SectionType::Fan)
            continue;
        auto* fan = dynamic_cast<CVentMandata*>(section);
        if (!fan)
            continue;
        ++fans;
        const bool returnFan = fan->IsReturnFan();
        // the fan's own spectrum comes in as the negated band values: subtracting them adds it
        fan->SetAttenuation(0.0, 0.0);
        for (std::size_t band = 0; band < kBands; ++band)
            level(returnFan ? ReturnBeforeFan : SupplyBeforeFan, band) = fan->sound.beforeFan[band] - fan->m_bands[band];
        fan->SetAttenuation(1.0, 0.0);
        for (std::size_t band = 0; band < kBands; ++band)
            level(returnFan ? ReturnAfterFan : SupplyAfterFan, band) = fan->sound.afterFan[band] - fan->m_bands[band];

        const AttenuationRow& casing = rows.Find(kCasingCorrectionKey, true);
        fanlib::OctaveBands before{};
        for (std::size_t band = 0; band < kBands; ++band)
            before[band] = level(Casing, band);
        const fanlib::OctaveBands together = fanlib::energySum(fan->sound.fan, before);
        for (std::size_t band = 0; band < kBands; ++band) {
            double& summed = level(Casing, band);
            if (summed == 0.0) {
                summed = fan->sound.fan[band];
            } else {
                summed = together[band] - Band(casing, band);
                casingSummed = true;
            }
        }
    }
    // a unit without fans is silent in every band and total: it needs no table row
    if (fans == 0)
        return;
    // a single fan loses the casing correction here
    if (!casingSummed) {
        const AttenuationRow& casing = rows.Find(kCasingCorrectionKey, false);
        for (std::size_t band = 0; band < kBands; ++band)
            level(Casing, band) -= Band(casing, band);
    }

    const AttenuationRow& aWeighting = rows.Find(kAWeightingKey, true);
    for (const SoundBlock block : {SupplyBeforeFan, SupplyAfterFan, ReturnBeforeFan, ReturnAfterFan, Casing}) {
        fanlib::OctaveBands bands{};
        fanlib::OctaveBands weighted{};
        for (std::size_t band = 0; band < kBands; ++band) {
            bands[band] = level(block, band);
            weighted[band] = bands[band] - Band(aWeighting, band);
        }
        const double aWeightedDb = fanlib::energySumDb(weighted);
        const double linearDb = fanlib::energySumDb(bands);
        level(block, kAWeightedTotal) = aWeightedDb > kLowestTotalDb ? aWeightedDb : 0.0;
        level(block, kLinearTotal) = linearDb > kLowestTotalDb ? linearDb : 0.0;
    }
}
