/*
 * Turns the bag class into the efficiency and drop rule of the main cells, and the prefilter
 * choice into a second bank with an efficiency of its own. OnAccessoryChanged puts both in
 * m_choices; when the second bank is on, the arrangement looks up prefilter cells for stages 2 and
 * 3 in the sizes of the main and second cells. The texts are built from the stored options, and a
 * section only prepared for bags gets a text of its own in place of the class.
 */
#include "sections/other/CFiltriACellaTasca.h"

#include "app/InterfaceText.h"
#include "platform/values/NumberHelpers.h"
#include "sections/base/SectionUnit.h"
#include "sections/other/FilterCodes.h"

namespace {

constexpr int kBagStageOption = 7;
constexpr int kBagsPreparedOnly = 17;
constexpr int kPrefilterOption = 8;
constexpr int kNoPrefilter = 20;
constexpr int kPrefilterG4 = 434;
constexpr int kSecondOption = 10;
constexpr int kFrameTextOption = 303;
// classes (option 11)
constexpr int kClassF6 = 26;
constexpr int kClassF7 = 28;
constexpr int kClassF8 = 865;
constexpr int kClassF9 = 29;

// The type the second-bank lookup searches for, the same one the panel filter section uses for its
// cells.
constexpr qint32 kPrefilterTipo = 1;
constexpr qint32 kNoPrefilterEfficiency = -1;
constexpr double kSectionLength = 700.0; // mm
// the velocity factor of the clean-drop law
constexpr double kVelocityFactor = 0.35;

constexpr int kBagFilterText = 102040;
constexpr int kPrefilterText = 102050;
constexpr int kPreparedOnlyText = 102060;

} // namespace

CFiltriACellaTasca::CFiltriACellaTasca()
    : CFiltri(SectionType::PanelBagFilter)
{
    // Type 4 at efficiency 2, with templates 6 and 7 for the main and second cells, 12 for the
    // extra row and 13 for the corner.
    SetCellSelection(4, {6, 7, 12, 13}, 2);
    m_symbol.inspectionNeighbour = 2;
    m_kind.secondBankType = kPrefilterTipo;
    m_price.lines.resize(2);
    m_kind.headerText = 100000;
}

void CFiltriACellaTasca::OnAccessoryChanged(int kind, int value)
{
    if (m_pUnit)
        m_pUnit->ResetPriceTotal();
    const CValAccessorioInfo data = ValueData(value);
    switch (kind) {
    case kPrefilterOption:
        // Every value except 20 turns the second bank on. The arrangement then leaves the extra
        // row of cells out of the face area and gives stages 2 and 3 to the prefilter.
        m_choices.secondBank = value != kNoPrefilter;
        m_choices.secondBankEfficiency = TruncateToInt32(data.val1);
        break;
    case kBagStageOption:
        if (value == kBagsPreparedOnly)
            m_choices.secondBankEfficiency = kNoPrefilterEfficiency;
        TakeStageChoice(value == kBagsPreparedOnly, {CellBagModelOption, kPrefilterOption});
        // Leaves before the announcement and the view update at the end of this method; the frame
        // text below does the same.
        return;
    case CellBagModelOption:
        m_choices.efficiency = TruncateToInt32(data.val1);
        m_catalogue.idPressureDropRule = TruncateToInt32(data.val2);
        // The bag class is stored before the change is announced, while the prefilter and option
        // 10 are stored after it.
        SetAccessoryValue(kind, value);
        // Bags typed by hand have no catalogue depth or subrange to match, and 0 takes both
        // conditions out of the search. Other classes leave the two values as they are.
        if (value == FilterCode::kTypedCellBagData)
            m_choices.depthMm = m_choices.subrange = 0;
        break;
    case kFrameTextOption:
        m_choices.frameText = TruncateToInt32(data.val1);
        return;
    default:
        break;
    }
    // Kinds the switch does not name also come through here, so they are announced too.
    AnnounceChange();
    if (kind == kPrefilterOption || kind == kSecondOption)
        SetAccessoryValue(kind, value);
    if (kind == CellBagModelOption || kind == kPrefilterOption || kind == kSecondOption)
        UpdateUnitViews();
}

double CFiltriACellaTasca::GetPressureDrop()
{
    return MeanPressureDrop(kVelocityFactor);
}

double CFiltriACellaTasca::GetLength()
{
    return FilterSectionLength(kSectionLength);
}

void CFiltriACellaTasca::SetAttenuation(double, double)
{
    // The numbers do not follow the order of the classes: F9 has 113, between F6 with 112 and F7
    // with 114. Keep each pair explicit instead of counting up.
    SetAttenuationOf(CellBagModelOption,
                     {{kClassF6, 112}, {kClassF9, 113}, {kClassF7, 114}, {kClassF8, 115}, {FilterCode::kTypedCellBagData, 120}});
}

void CFiltriACellaTasca::LoadMachineData(int idModel)
{
    CFiltri::LoadMachineData(idModel);
    TakePresetCells(0, 1);
}

void CFiltriACellaTasca::GetExtraDescription(QStringList& texts)
{
    if (IsPreparedOnlyChoice()) {
        texts.append(PrintText(kPreparedOnlyText));
        return;
    }
    QString classText;
    GetClassText(classText, false);
    QString text = PrintText(kBagFilterText) + classText;
    // F7 bags with a G4 prefilter read as the bag text, " F7", the prefilter text and " G4 - 95%".
    // Another prefilter gets the prefilter text without a class.
    if (const int prefilter = GetAccessoryValue(kPrefilterOption); prefilter != kNoPrefilter) {
        text += PrintText(kPrefilterText);
        if (prefilter == kPrefilterG4)
            text += QStringLiteral(" G4 - 95%");
    }
    texts.append(text);
}

void CFiltriACellaTasca::GetClassText(QString& text, bool secondBank)
{
    if (secondBank) {
        text = GetAccessoryValue(kPrefilterOption) == kPrefilterG4 ? QStringLiteral(" G4 - EUROVENT 95%") : QString();
        return;
    }
    // Each text starts with a blank because GetExtraDescription appends it straight to the bag
    // text.
    text = ChosenValueText(CellBagModelOption, FilterCode::kTypedCellBagData,
                           {{kClassF6, " F6"}, {kClassF7, " F7"}, {kClassF9, " F9"}, {kClassF8, " F8"}});
}

// --- Texts ----------------------------------------------------------------------------------------

std::optional<QString> CFiltriACellaTasca::KindLine(int code)
{
    switch (code) {
    case 1:
        return DescribedCompositionText();
    case 2:
        // The class alone picks the text, as the bag length is no option of this section.
        return ClassLengthText(ChosenTextNumber(CellBagModelOption, {{kClassF6, 16390}, {kClassF7, 16400},
                                                                     {kClassF8, 16410}, {kClassF9, 16420}}),
                               true);
    case 10:
        return FrameMaterialText(ChosenTextNumber(kFrameTextOption, {{846, kStainlessSteelText}}));
    default:
        return CFiltri::KindLine(code);
    }
}

void CFiltriACellaTasca::FillDetailGrid(CCoreGrid& grid)
{
    // Stays without a value when the class has no listed text, so the grid is not handed the text
    // of number 0.
    std::optional<QString> text;
    if (IsPreparedOnlyChoice()) {
        text = PrintText(kPreparedOnlyRowText);
    } else if (const int number = ChosenTextNumber(CellBagModelOption, {{kClassF6, 11193}, {kClassF7, 11194},
                                                                        {kClassF8, 11195}, {kClassF9, 11196}});
               number != 0) {
        text = PrintText(number);
    }
    FillKindDetailGrid(grid, text);
}
