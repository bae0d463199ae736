/*
 * Supplies what is specific to an absolute filter section on top of CFiltri: its option codes,
 * class texts, pressure drop and weight. Option changes arrive in OnAccessoryChanged, which puts
 * the stage, frame text and efficiency into m_choices. The drop and the texts are worked out on
 * request from the options chosen at that moment. The prepared-only stage overrides the class
 * throughout: it gives a zero drop and its own texts.
 */
#include "sections/other/CFiltriAssoluti.h"

#include "app/InterfaceText.h"
#include "platform/values/NumberHelpers.h"
#include "sections/base/SectionUnit.h"
#include "sections/other/FilterCodes.h"

namespace {

constexpr int kStageOption = 12;
constexpr int kPreparedOnly = 30;
constexpr int kFrameTextOption = 14;
constexpr int kSecondOption = 10;
// classes (option 13)
constexpr int kClassH10 = 32;
constexpr int kClassH13 = 33;

constexpr int kPreparedOnlyText = 102090;
constexpr int kAbsoluteFilterText = 102100;

} // namespace

CFiltriAssoluti::CFiltriAssoluti()
    : CFiltri(SectionType::AbsoluteFilter)
{
    SetCellSelection(5, {4, 5, 14, 15}, 11);
    m_symbol.inspectionNeighbour = 2;
}

// The tests are separate ifs because a class change matches two of them: the new value is stored
// first, then the efficiency is taken and the unit's views are updated. The price total is reset
// for whatever option changed, but only when the section belongs to a unit.
void CFiltriAssoluti::OnAccessoryChanged(int kind, int value)
{
    if (m_pUnit)
        m_pUnit->ResetPriceTotal();
    const CValAccessorioInfo data = ValueData(value);
    if (kind == kStageOption)
        TakeStageChoice(value == kPreparedOnly, {AbsoluteModelOption, kFrameTextOption});
    if (kind == AbsoluteModelOption || kind == kSecondOption)
        SetAccessoryValue(kind, value);
    if (kind == kFrameTextOption)
        m_choices.frameText = TruncateToInt32(data.val1);
    if (kind == AbsoluteModelOption) {
        m_choices.efficiency = TruncateToInt32(data.val1);
        UpdateUnitViews();
    }
}

double CFiltriAssoluti::GetPressureDrop()
{
    if (m_choices.preparedOnly)
        return 0.0;
    // The table number is read afresh from val2 of the chosen class and also left in m_catalogue.
    // It must be compared with kTypedDropsTable before any table lookup, since that number means
    // the drops were typed in.
    m_catalogue.idPressureDropRule = TruncateToInt32(ValueData(GetAccessoryValue(AbsoluteModelOption)).val2);
    if (m_catalogue.idPressureDropRule == kTypedDropsTable)
        return TypedMeanDrop();
    return GetTablePressureDrop(m_catalogue.idPressureDropRule) * kMeanToCleanDrop;
}

void CFiltriAssoluti::SetAttenuation(double, double)
{
    SetAttenuationOf(AbsoluteModelOption, {{kClassH10, 131}, {kClassH13, 132}, {FilterCode::kTypedAbsoluteData, 133}});
}

void CFiltriAssoluti::LoadMachineData(int idModel)
{
    CFiltri::LoadMachineData(idModel);
    TakePresetCells(4, 5);
    LoadSymbolPicture(QStringLiteral("Assoluto.emf"));
}

void CFiltriAssoluti::GetExtraDescription(QStringList& texts)
{
    // Returns early so that no class or efficiency is printed for a section that is only prepared
    // for the filter.
    if (IsPreparedOnlyChoice()) {
        texts.append(PrintText(kPreparedOnlyText));
        return;
    }
    texts.append(PrintText(kAbsoluteFilterText)
                 + ChosenValueText(AbsoluteModelOption, kNoTypedValue,
                                   {{kClassH10, " H10=99.5%"}, {kClassH13, " H13=99.95%"}}));
}

// The weight addition is in the filter's weight already; it is counted twice as the data sheets
// always did, and no sample section has one.
double CFiltriAssoluti::GetWeight()
{
    if (!m_state.loaded)
        return 0.0;
    // With a base weight of 40 kg that includes a 3 kg addition, this returns 43.
    return CFiltri::GetWeight() + m_kind.weightAdditionKg;
}

bool CFiltriAssoluti::IsCompleteAsIs() const
{
    return CFiltri::IsCompleteAsIs() && GetStatusFlag() == 0;
}

// --- Texts ----------------------------------------------------------------------------------------

std::optional<QString> CFiltriAssoluti::KindLine(int code)
{
    switch (code) {
    case 1:
        // The typed class shares text 100080 with H13; only H10 has its own number.
        return IsPreparedOnlyChoice()
                   ? PrintText(kPreparedFrameText)
                   : CompositionText(ChosenTextNumber(AbsoluteModelOption, {{kClassH10, 100070}, {kClassH13, 100080},
                                                                            {FilterCode::kTypedAbsoluteData, 100080}}),
                                     false, StageListForm::Absolute);
    case 2:
        return PrintText(100085)
               + ChosenValueText(AbsoluteModelOption, FilterCode::kTypedAbsoluteData,
                                 {{kClassH10, " EUROVENT H10"}, {kClassH13, " EUROVENT H13"}});
    case 10:
        return FrameMaterialText(ChosenTextNumber(kFrameTextOption, {{34, kGalvanisedSteelText}}));
    default:
        return CFiltri::KindLine(code);
    }
}

void CFiltriAssoluti::FillDetailGrid(CCoreGrid& grid)
{
    // 167050 is the fallback for H13, the typed class and any other value. Prepared-only is tested
    // before the class, so a class still selected has no effect on the row.
    int text = 167050;
    if (IsPreparedOnlyChoice())
        text = 167060;
    else if (GetAccessoryValue(AbsoluteModelOption) == kClassH10)
        text = 167040;
    FillKindDetailGrid(grid, PrintText(text));
}
