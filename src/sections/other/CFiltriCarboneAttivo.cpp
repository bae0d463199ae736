/*
 * Supplies what is specific to an activated carbon filter section on top of CFiltri, where a class
 * and a cartridge length together decide the pressure-drop table. OnAccessoryChanged looks that
 * table up again when either of the two changes, and keeps the depth and subrange in m_choices in
 * step. Section length, class text and composition lines are derived on request from the stored
 * options. The description box is filled with a standard text once, then from the stored rich
 * text.
 */
#include "sections/other/CFiltriCarboneAttivo.h"

#include "app/InterfaceText.h"
#include "platform/rtf/RichTextTarget.h"
#include "platform/values/NumberHelpers.h"
#include "sections/base/SectionUnit.h"
#include "sections/other/FilterCodes.h"

namespace {

constexpr int kStageOption = 16;
constexpr int kPreparedOnly = 42;
constexpr int kFrameTextOption = 18;
// classes (option 308)
constexpr int kClassF7 = 867;

// the velocity factor of the cartridges' clean-drop law
constexpr double kVelocityFactor = 0.35;

// Used both as the kind's header text and as the starting description, so changing it alters both.
constexpr int kDescriptionText = 100060;
constexpr int kPreparedOnlyText = 102110;
constexpr int kCarbonFilterText = 102130;

} // namespace

CFiltriCarboneAttivo::CFiltriCarboneAttivo()
    : CFiltri(SectionType::ActivatedCarbonFilter)
{
    SetCellSelection(7, {8, 9, 12, 13}, 2);
    m_symbol.inspectionNeighbour = 2;
    m_price.lines.resize(2);
    m_kind.headerText = kDescriptionText;
    LoadSymbolPicture(QStringLiteral("carboni.emf"));
}

void CFiltriCarboneAttivo::OnAccessoryChanged(int kind, int value)
{
    if (m_pUnit)
        m_pUnit->ResetPriceTotal();
    const CValAccessorioInfo data = ValueData(value);
    switch (kind) {
    case kStageOption:
        TakeStageChoice(value == kPreparedOnly, {});
        break;
    case kFrameTextOption:
        m_choices.frameText = TruncateToInt32(data.val1);
        break;
    case CarbonModelOption:
        m_choices.efficiency = TruncateToInt32(data.val1);
        // The table depends on class and length, so the incoming value stands for the option being
        // changed and the stored one for the other. The CarbonSizeOption case does the same with
        // the roles swapped, which lets the user choose them in either order.
        m_catalogue.idPressureDropRule = ClassLengthTable(value, GetAccessoryValue(CarbonSizeOption));
        TakeSizeCriteria(GetAccessoryValue(CarbonSizeOption), value);
        // A typed class has no catalogue size, so depth and subrange go to zero. This comes after
        // TakeSizeCriteria so that the zeros are what remains.
        if (value == FilterCode::kTypedCarbonData)
            m_choices.depthMm = m_choices.subrange = 0;
        break;
    case CarbonSizeOption:
        m_catalogue.idPressureDropRule = ClassLengthTable(GetAccessoryValue(CarbonModelOption), value);
        // In a length's value data, val3 is the depth and val4 the subrange, while GetLength reads
        // the section length from val2.
        m_choices.depthMm = TruncateToInt32(data.val3);
        m_choices.subrange = TruncateToInt32(data.val4);
        break;
    default:
        break;
    }
}

double CFiltriCarboneAttivo::GetPressureDrop()
{
    return MeanPressureDrop(kVelocityFactor);
}

double CFiltriCarboneAttivo::GetLength()
{
    return FilterSectionLength(ValueData(GetAccessoryValue(CarbonSizeOption)).val2);
}

void CFiltriCarboneAttivo::SetAttenuation(double, double)
{
    SetAttenuationOf(CarbonModelOption, {{kClassF7, 114}, {FilterCode::kTypedCarbonData, 120}});
}

void CFiltriCarboneAttivo::LoadMachineData(int idModel)
{
    CFiltri::LoadMachineData(idModel);
    TakePresetCells(0, 1);
}

void CFiltriCarboneAttivo::GetExtraDescription(QStringList& texts)
{
    texts.append(PrintText(IsPreparedOnlyChoice() ? kPreparedOnlyText : kCarbonFilterText));
}

void CFiltriCarboneAttivo::GetClassText(QString& text, bool secondBank)
{
    // The second bank gets an empty string, which also clears whatever the caller had in text.
    text = secondBank ? QString() : ChosenValueText(CarbonModelOption, FilterCode::kTypedCarbonData, {{kClassF7, " F7"}});
}

// A new description starts from the kind's text, kept as the rich text the box makes of it.
void CFiltriCarboneAttivo::ShowDescriptionText(int, RichTextTarget& target)
{
    if (m_strDescription.isEmpty()) {
        target.ReplaceWithPlainText(PrintText(kDescriptionText));
        // Reading the text back from the target makes the stored copy match what the box shows, so
        // later calls take the rich text path below and keep the same formatting.
        m_strDescription = target.GetRichText();
        return;
    }
    target.ReplaceWithRichText(m_strDescription);
}

// --- Texts ----------------------------------------------------------------------------------------

std::optional<QString> CFiltriCarboneAttivo::KindLine(int code)
{
    switch (code) {
    case 1:
        return DescribedCompositionText();
    case 2: {
        if (IsPreparedOnlyChoice())
            return PrintText(kPreparedFrameText);
        // Only class F7 has length texts: with class 867, length 863 gives text 16440 and 864
        // gives 16430. Any other class passes 0 to ClassLengthText.
        const int length = GetAccessoryValue(CarbonModelOption) == kClassF7
                               ? ChosenTextNumber(CarbonSizeOption, {{863, 16440}, {864, 16430}})
                               : 0;
        return ClassLengthText(length, true);
    }
    case 10:
        return FrameMaterialText(ChosenTextNumber(kFrameTextOption, {{47, kStainlessSteelText}, {46, kGalvanisedSteelText}}));
    default:
        return CFiltri::KindLine(code);
    }
}

void CFiltriCarboneAttivo::FillDetailGrid(CCoreGrid& grid)
{
    FillKindDetailGrid(grid, PrintText(IsPreparedOnlyChoice() ? kPreparedOnlyRowText : 11197));
}
