/*
 * Treats bag class and bag length as a pair: the pressure-drop table and the depth to search for
 * depend on both. Whichever of the two changes, OnAccessoryChanged takes the new value from its
 * argument and the other from the stored options, then rewrites the table, depth and subrange in
 * m_choices and m_catalogue. The arrangement searches the catalogue with these criteria, while the
 * length, attenuation and texts are read from the stored options. Loading a model sets the preset
 * cells first and lets the reference settings override the efficiency and frame text.
 */
#include "sections/other/CFiltriATasca.h"

#include "app/InterfaceText.h"
#include "platform/values/NumberHelpers.h"
#include "sections/base/SectionUnit.h"
#include "sections/other/FilterCodes.h"

using namespace FilterCode;

namespace {

constexpr int kStageOption = 2;
constexpr int kBagsPreparedOnly = 4;
constexpr int kFrameTextOption = 5;

// the bags the F7 and F8 classes take with the replacement and the 600 mm bag lengths
constexpr int kShortBagDepth = 525; // mm

constexpr qint32 kPrefilterTipo = 1;
constexpr qint32 kPrefilterEfficiency = 7;
// Holds only until a class or length is chosen; ClassLengthTable then gives the number.
constexpr int kStartPressureDropTable = 112;

// the velocity factor of the bags' clean-drop law
constexpr double kBagVelocityFactor = 0.350464;

constexpr int kPreparedOnlyText = 102070;
constexpr int kBagFilterText = 102080;

// True for F7 with the replacement or the 600 mm length, but for F8 with the replacement length
// only; F8 with 600 mm bags keeps the depth of its length.
bool TakesShortBags(int bagClass, int bagLength)
{
    return (bagClass == kBagClassF7 && (bagLength == kReplacementBagLength || bagLength == kBags600Mm))
           || (bagClass == kBagClassF8 && bagLength == kReplacementBagLength);
}

} // namespace

CFiltriATasca::CFiltriATasca()
    : CFiltri(SectionType::BagFilter)
{
    // Type 3 at efficiency 2; the main and second cells use the first two templates, the extra row
    // and the corner templates 12 and 13.
    SetCellSelection(3, {0, 1, 12, 13}, 2);
    m_symbol.inspectionNeighbour = 2;
    m_kind.secondBankType = kPrefilterTipo;
    // Read by the arrangement only while m_choices.secondBank is set.
    m_choices.secondBankEfficiency = kPrefilterEfficiency;
    m_catalogue.idPressureDropRule = kStartPressureDropTable;
}

void CFiltriATasca::OnAccessoryChanged(int kind, int value)
{
    if (m_pUnit)
        m_pUnit->ResetPriceTotal();
    const CValAccessorioInfo data = ValueData(value);
    switch (kind) {
    case kStageOption:
        // The stage choice returns at once, without the announcement and view update that follow
        // the switch.
        TakeStageChoice(value == kBagsPreparedOnly, {BagModelOption, kFrameTextOption});
        return;
    case kFrameTextOption:
        m_choices.frameText = TruncateToInt32(data.val1);
        return;
    case BagModelOption: {
        SetAccessoryValue(kind, value);
        m_choices.efficiency = TruncateToInt32(data.val1);
        const int bagLength = GetAccessoryValue(BagLengthOption);
        m_catalogue.idPressureDropRule = ClassLengthTable(value, bagLength);
        // The order of these steps counts: the criteria of the length come first, the 525 mm depth
        // may replace theirs, and data typed by hand clears depth and subrange last.
        TakeSizeCriteria(bagLength, value);
        if (TakesShortBags(value, bagLength))
            m_choices.depthMm = kShortBagDepth;
        if (value == kTypedBagData)
            m_choices.depthMm = m_choices.subrange = 0;
        break;
    }
    case BagLengthOption: {
        const int bagClass = GetAccessoryValue(BagModelOption);
        // The new length is passed on directly, as this case has not stored it; reading the option
        // here could still give the old one.
        m_catalogue.idPressureDropRule = ClassLengthTable(bagClass, value);
        m_choices.depthMm = TruncateToInt32(data.val3);
        m_choices.subrange = TruncateToInt32(data.val4);
        // Has to follow the depth taken from val3. For F7 with 600 mm bags it puts 525 in its
        // place, and the search then asks for cells 525 mm deep.
        if (TakesShortBags(bagClass, value))
            m_choices.depthMm = kShortBagDepth;
        break;
    }
    default:
        break;
    }
    AnnounceChange();
    // Only the class and the length reach the views; other kinds that get this far are just
    // announced.
    if (kind == BagModelOption || kind == BagLengthOption)
        UpdateUnitViews();
}

double CFiltriATasca::GetPressureDrop()
{
    return MeanPressureDrop(kBagVelocityFactor);
}

double CFiltriATasca::GetLength()
{
    // Uses the length stored with the bag option, so the 525 mm search depth does not shorten the
    // section.
    return FilterSectionLength(ValueData(GetAccessoryValue(BagLengthOption)).val2);
}

void CFiltriATasca::SetAttenuation(double, double)
{
    // Pairs of class and table number, not in class order: F9 has 113 and F7 has 114.
    SetAttenuationOf(BagModelOption, {{kBagClassF5, 111}, {kBagClassF6, 112}, {kBagClassF9, 113}, {kBagClassF7, 114},
                                      {kBagClassF8, 115}, {kTypedBagData, 120}});
}

void CFiltriATasca::LoadMachineData(int idModel)
{
    CFiltri::LoadMachineData(idModel);
    TakePresetCells(0, 1);
    // Applied after the base load and the preset cells, so a reference value has the last word.
    // Zero means not set and keeps what was loaded, each of the two on its own.
    const auto [efficiency, frameText] = m_choices.referenceSettings;
    if (efficiency != 0)
        m_choices.efficiency = efficiency;
    if (frameText != 0)
        m_choices.frameText = frameText;
}

void CFiltriATasca::GetExtraDescription(QStringList& texts)
{
    if (IsPreparedOnlyChoice()) {
        texts.append(PrintText(kPreparedOnlyText));
        return;
    }
    texts.append(PrintText(kBagFilterText)
                 + ChosenValueText(BagModelOption, kNoTypedValue,
                                   {{kBagClassF6, " F6 - 65%"}, {kBagClassF9, " F9 - 98%"}, {kBagClassF7, " F7 - 95%"},
                                    {kBagClassF8, " F8 - 95%"}}));
}

void CFiltriATasca::GetClassText(QString& text, bool secondBank)
{
    text = secondBank ? QString()
                      : ChosenValueText(BagModelOption, kTypedBagData,
                                        {{kBagClassF6, " F6"}, {kBagClassF9, " F9"}, {kBagClassF7, " F7"},
                                         {kBagClassF5, "F5"}, {kBagClassF8, " F8"}});
}

// --- Texts ----------------------------------------------------------------------------------------

namespace {

// The length text of a bag class (rows) and bag length (columns as kBagLengths); 0 none.
struct BagLengthTexts
{
    int bagClass;
    // One text number per entry of kBagLengths, in the same order; 0 where the class has no text
    // for that length.
    std::array<int, 5> texts;
};
// The order fixes the columns of the table below. A length added or moved here needs the same
// change in every row and in the array sizes.
constexpr std::array<int, 5> kBagLengths = {kBags635Mm, kReplacementBagLength, kBags380Mm, kBags600Mm, kLongBags};
// F7 with 600 mm bags is the fourth column of its row, 16300; F9 with 380 mm bags is the third of
// its row, 0.
constexpr BagLengthTexts kBagLengthTexts[] = {
    {kBagClassF5, {0, 16220, 16450, 0, 16240}},
    {kBagClassF6, {0, 16250, 16270, 0, 16260}},
    {kBagClassF7, {16290, 16280, 16320, 16300, 16310}},
    {kBagClassF8, {0, 16330, 0, 0, 16340}},
    {kBagClassF9, {16370, 16360, 0, 16350, 16380}},
};

int BagLengthText(int bagClass, int bagLength)
{
    for (const BagLengthTexts& row : kBagLengthTexts) {
        if (row.bagClass != bagClass)
            continue;
        for (std::size_t i = 0; i < kBagLengths.size(); ++i) {
            if (kBagLengths[i] == bagLength)
                return row.texts[i];
        }
    }
    // Reached when the class has no row or the length no column; callers get the same 0 as for an
    // empty cell of the table.
    return 0;
}


} // namespace

std::optional<QString> CFiltriATasca::KindLine(int code)
{
    switch (code) {
    case 1:
        return DescribedCompositionText();
    case 2:
        return ClassLengthText(BagLengthText(GetAccessoryValue(BagModelOption), GetAccessoryValue(BagLengthOption)),
                               true);
    case 10:
        // Only value 12 is paired with the stainless steel text here.
        return FrameMaterialText(ChosenTextNumber(kFrameTextOption, {{12, kStainlessSteelText}}));
    default:
        return CFiltri::KindLine(code);
    }
}

void CFiltriATasca::FillDetailGrid(CCoreGrid& grid)
{
    std::optional<QString> text;
    // Comes before the class, so a section only prepared for bags shows that text even if a class
    // is still stored.
    if (IsPreparedOnlyChoice()) {
        text = PrintText(167060);
    } else if (const int number = ChosenTextNumber(BagModelOption, {{kBagClassF6, 11130}, {kBagClassF9, 11280}, {kBagClassF7, 11140},
                                                                    {kBagClassF5, 11120}, {kBagClassF8, 11150}});
               number != 0) {
        text = PrintText(number);
    }
    FillKindDetailGrid(grid, text);
}
