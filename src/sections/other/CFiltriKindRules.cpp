/*
 * Holds the rules that filter kinds share for turning accessory choices and typed values into
 * drops, lengths, tables and texts. ValueData looks up the catalogue numbers of a chosen value,
 * and the results land in m_choices, m_arrangement and m_dLength. TakeStageChoice sets the
 * prepared-only state that MeanPressureDrop tests first, then runs dependent options again through
 * ReapplyChoice.
 */
#include "sections/other/CFiltri.h"

#include "air/UnitFactors.h"
#include "app/AppGlobals.h"
#include "offer/OfferSession.h"
#include "platform/values/NumberHelpers.h"
#include "sections/base/SectionChangedNotifier.h"
#include "sections/base/SectionUnit.h"

#include <cmath>

namespace {

// Typed bag lengths (mm) and the section lengths that hold them.
constexpr int kShortBagLimit = 250;
constexpr int kLongBagLimit = 360;
constexpr double kShortBagSection = 305.0;
constexpr double kMiddleBagSection = 395.0;
constexpr double kLongBagSection = 705.0;

} // namespace

// An unknown value yields a default-constructed record, so callers read its defaults instead of
// testing for a missing entry.
CValAccessorioInfo CFiltri::ValueData(int value) const
{
    const auto it = m_accessories.values.constFind(value);
    if (it == m_accessories.values.constEnd())
        return {};
    return *it;
}

void CFiltri::UpdateUnitViews()
{
    if (m_pUnit)
        m_pUnit->UpdateViews(m_nPosition < m_pUnit->GetSplitIndex(), m_place.onTop);
}

void CFiltri::AnnounceChange()
{
    // The redraw mark is set even without a unit or during loading; only the notification is held
    // back then.
    m_state.redraw = true;
    if (m_pUnit && !m_pUnit->Session().m_bLoading)
        NotifySectionChanged();
}

// The size's own record wins; the class's record serves only when the size value is not in the
// table.
void CFiltri::TakeSizeCriteria(int sizeValue, int classValue)
{
    const bool sized = m_accessories.values.contains(sizeValue);
    const CValAccessorioInfo data = ValueData(sized ? sizeValue : classValue);
    m_choices.depthMm = qint32(data.val3);
    m_choices.subrange = qint32(data.val4);
}

double CFiltri::TypedMeanDrop() const
{
    return (m_typed.cleanPressureDropPa + m_typed.finalPressureDropPa) * 0.5;
}

// The class gives the base table and the length an offset: base 40 with offset 3 gives 43. The
// typed-drops table is returned before the offset is added, because callers recognise it by its
// exact number.
int CFiltri::ClassLengthTable(int classValue, int lengthValue) const
{
    const int classTable = TruncateToInt32(ValueData(classValue).val2);
    if (classTable == kTypedDropsTable)
        return classTable;
    return classTable + TruncateToInt32(ValueData(lengthValue).val1);
}

void CFiltri::TakePresetCells(std::size_t mainIndex, std::size_t secondIndex)
{
    m_arrangement.stages[0].cellCount = m_modelCells.presetCellCounts.at(mainIndex);
    m_arrangement.stages[1].cellCount = m_modelCells.presetCellCounts.at(secondIndex);
}

// Clean drop: coefficient x (velocityFactor x face velocity)^exponent, the law of the catalogue
// cell (the first stage that has one).
double CFiltri::MeanPressureDrop(double velocityFactor)
{
    if (m_choices.preparedOnly)
        return 0.0;
    if (IsSpecialFilter())
        return TypedMeanDrop();
    const auto& stages = m_arrangement.stages;
    const FilterStage& lawStage = stages[0].dropCoefficient != 0.0 ? stages[0] : stages[1];
    const double coefficient = lawStage.dropCoefficient;
    const double exponent = stages[0].dropExponent != 0.0 ? stages[0].dropExponent : stages[1].dropExponent;
    double cleanDropPa = 0.0;
    if (m_arrangement.faceAreaM2 > 0.0) {
        // The hourly air flow becomes a velocity: 7200 m3/h through 1 m2 is 2 m/s. Without a face
        // area the division is skipped and the drop stays 0.
        const double velocityMs = Offer().GetAirFlow(m_nPosition) / kSecondsPerHour / m_arrangement.faceAreaM2;
        cleanDropPa = coefficient * std::pow(velocityMs * velocityFactor, exponent);
    }
    // PressureDropText divides by this same factor to print the clean drop, so both places must
    // keep using it.
    return cleanDropPa * kMeanToCleanDrop;
}

double CFiltri::FilterSectionLength(double lengthMm)
{
    // This early return leaves m_dLength untouched, unlike the path below.
    if (ReportsProductionLength())
        return m_casing.fixedLengthMm;
    double length = lengthMm;
    if (IsSpecialFilter()) {
        // Both limits belong to the middle section: bags of 250 and 360 mm get 395 mm, 249 gets
        // 305 and 361 gets 705.
        if (m_typed.bagLengthMm < kShortBagLimit)
            length = kShortBagSection;
        else if (m_typed.bagLengthMm > kLongBagLimit)
            length = kLongBagSection;
        else
            length = kMiddleBagSection;
    }
    if (IsLastInModule())
        length -= Offer().GetProfileSize();
    m_dLength = length;
    return m_dLength;
}

// The first row whose value matches the chosen one is used; without a match the attenuation stays
// as it is.
void CFiltri::SetAttenuationOf(int option, std::initializer_list<AttenuationRow> rows)
{
    const int value = GetAccessoryValue(option);
    for (const AttenuationRow& entry : rows) {
        if (entry.value == value) {
            CBaseSectGrid::SetAttenuation(entry.row, 0.0);
            return;
        }
    }
}

QString CFiltri::ChosenValueText(int option, int typedValue, std::initializer_list<ValueText> texts) const
{
    const int value = GetAccessoryValue(option);
    if (typedValue != kNoTypedValue && value == typedValue)
        return TypedClassText();
    for (const ValueText& entry : texts) {
        if (entry.value == value)
            return QString::fromLatin1(entry.text);
    }
    return {};
}

// The class as typed follows its caption after a blank, as the catalogue's classes do.
QString CFiltri::TypedClassText() const
{
    const QString typed = m_typed.description.trimmed();
    return typed.isEmpty() ? QString() : QStringLiteral(" ") + typed;
}

void CFiltri::LoadSymbolPicture(const QString& fileName)
{
    // The names are joined without a separator, so g_DrawingsPath has to end with one.
    m_symbol.picture.Load(g_DrawingsPath + fileName);
}

void CFiltri::ReapplyChoice(int option)
{
    if (m_accessories.choices.contains(option))
        OnAccessoryChanged(option, GetAccessoryValue(option));
}

void CFiltri::TakeStageChoice(bool preparedOnly, std::initializer_list<int> optionsAgain)
{
    m_choices.preparedOnly = preparedOnly;
    if (preparedOnly) {
        UpdateUnitViews();
        return;
    }
    // The options run in the order given, so a later handler sees what an earlier one has set.
    for (const int option : optionsAgain)
        ReapplyChoice(option);
}
