/*
 * Turns the chosen cell class and cell size into the efficiency, depth and subrange the catalogue
 * search filters on, and into the section's length, attenuation and texts. OnAccessoryChanged
 * writes those criteria to m_choices and the pressure-drop rule to m_catalogue, where the cell
 * arrangement reads the criteria. The length, attenuation and text methods go back to the stored
 * option values instead, so a choice has to be stored before they can show it. LoadMachineData
 * refreshes the link to the section before on every call but reloads the cells only for a new
 * model or an unloaded section.
 */
#include "sections/other/CFiltriACella.h"

#include "app/InterfaceText.h"
#include "platform/values/NumberHelpers.h"
#include "sections/base/SectionUnit.h"
#include "sections/other/FilterCodes.h"

namespace {

constexpr int kFrameTextOption = 5;
// cell classes (option 1)
constexpr int kCatalogueG4 = 2;
constexpr int kCatalogueG2 = 837;
constexpr int kCatalogueG2Long = 838;
// cell sizes (option 251)

constexpr int kLinkedWithSectionBefore = 2;
constexpr int kNoLink = 0;

// the velocity factor of the cells' clean-drop law
constexpr double kCellVelocityFactor = 0.35;
// the characters of a stage's size text kept before the depth
constexpr int kSizeTextBeforeDepth = 12;

constexpr int kCatalogueCellText = 102020;
constexpr int kCellFilterText = 102021;
constexpr int kCatalogueSizeText = 100017;
constexpr int kTypedSizeText = 100018;
constexpr int kFrameText = 80530;

} // namespace

CFiltriACella::CFiltriACella()
    : CFiltri(SectionType::PanelFilter)
{
    // Catalogue type 1, starting at efficiency 5. The four numbers are indexes into the model's
    // size templates: 2 for the main cells, 3 for the second size, 10 for the extra row and 11 for
    // the corner. An index past the end of that list reads as template 0, which is no template.
    SetCellSelection(1, {2, 3, 10, 11}, 5);
    m_price.lines.resize(2);
}

void CFiltriACella::OnAccessoryChanged(int kind, int value)
{
    // The price total is reset for every kind, even one the switch ignores. A section can stand
    // without a unit, hence the test.
    if (m_pUnit)
        m_pUnit->ResetPriceTotal();
    // What the val fields mean depends on the kind: for a size they are the drop rule, the length,
    // the depth and the subrange in turn; for a class val1 is the efficiency, and for the frame it
    // is the text.
    const CValAccessorioInfo data = ValueData(value);
    switch (kind) {
    case CellSizeOption:
        // Stored before the views update, because GetLength and the texts read the size from the
        // option, not from m_choices.
        SetAccessoryValue(kind, value);
        m_choices.depthMm = TruncateToInt32(data.val3);
        if (value != FilterCode::kTypedCellSize)
            m_choices.subrange = TruncateToInt32(data.val4);
        m_catalogue.idPressureDropRule = TruncateToInt32(data.val1);
        UpdateUnitViews();
        break;
    case CellModelOption:
        // A depth of 0 drops the depth condition from the catalogue search, so a class starts
        // without the limit of the last size.
        m_choices.depthMm = 0;
        m_choices.efficiency = TruncateToInt32(data.val1);
        if (value == kCatalogueG4) {
            // a size typed by hand keeps the subrange the selection had
            if (const int size = GetAccessoryValue(CellSizeOption); size != FilterCode::kTypedCellSize)
                TakeSizeCriteria(size, value);
        } else if (value == FilterCode::kTypedCellData) {
            // With both at 0 the search matches on type, efficiency, height and width alone.
            m_choices.depthMm = m_choices.subrange = 0;
        }
        break;
    case kFrameTextOption:
        m_choices.frameText = TruncateToInt32(data.val1);
        break;
    default:
        break;
    }
}

double CFiltriACella::GetPressureDrop()
{
    return MeanPressureDrop(kCellVelocityFactor);
}

double CFiltriACella::GetLength()
{
    return FilterSectionLength(ValueData(GetAccessoryValue(CellSizeOption)).val2);
}

void CFiltriACella::SetAttenuation(double, double)
{
    // Both arguments go unused; the stored size picks the entry, so 664 leads to 102 and a size
    // typed by hand to 190.
    SetAttenuationOf(CellSizeOption, {{663, 101}, {664, 102}, {665, 103}, {FilterCode::kTypedCellSize, 190}});
}

void CFiltriACella::LoadMachineData(int idModel)
{
    CBaseSect* before = m_pUnit ? m_pUnit->GetPrevSection(m_nPosition, 1) : nullptr;
    // Without a unit or a section before, the link is 0; it is 2 only when the section before asks
    // for a partition.
    m_symbol.inspectionNeighbour = before && before->NeedsPartition(true)
                                 ? kLinkedWithSectionBefore
                                 : kNoLink;
    // The link is set above this return because the section before can change while the model
    // stays the same.
    if (idModel == m_catalogue.idModelLoaded && m_state.loaded)
        return;
    CFiltri::LoadMachineData(idModel);
    // The same indexes as the main and second templates set in the constructor.
    TakePresetCells(2, 3);
}

// Every panel filter is one line of the unit's description: the G4 catalogue cells in their
// words, any other cells by their class.
void CFiltriACella::GetExtraDescription(QStringList& texts)
{
    if (GetAccessoryValue(CellModelOption) == kCatalogueG4) {
        texts.append(PrintText(kCatalogueCellText));
        return;
    }
    QString classText;
    GetClassText(classText, false);
    // The class texts carry blanks on both sides, so " G2 " is cut to "G2" and joined with a
    // single blank; an empty class adds no trailing blank.
    classText = classText.trimmed();
    texts.append(classText.isEmpty() ? PrintText(kCellFilterText) : PrintText(kCellFilterText) + u' ' + classText);
}

void CFiltriACella::GetClassText(QString& text, bool secondBank)
{
    text = secondBank ? QString()
                      : ChosenValueText(CellModelOption, FilterCode::kTypedCellData,
                                        {{kCatalogueG4, " G4 "}, {kCatalogueG2, " G2 "}});
}

void CFiltriACella::GetStageSizeText(QString& text, int stage)
{
    // Any stage but 0 and 1, negative ones included, reads stage 2, which keeps the index in
    // range.
    const std::size_t index = stage == 0 || stage == 1 ? std::size_t(stage) : 2;
    // Sizes are written "width x height x depth", so "592 x 592 x 48" keeps "592 x 592 x ". The
    // cut counts on a width and a height of three digits each.
    text = m_arrangement.stages[index].sizeText.left(kSizeTextBeforeDepth);
    if (GetAccessoryValue(CellModelOption) != kCatalogueG4) {
        text += QStringLiteral("48");
        return;
    }
    // Depths for the G4 cells: size 664 makes "592 x 592 x 360" of the example above. A size not
    // listed here adds nothing.
    const ValueText depths[] = {{663, "130"}, {664, "360"}, {665, "525"}, {839, "635"}, {FilterCode::kTypedCellSize, "50"}};
    const int size = GetAccessoryValue(CellSizeOption);
    for (const ValueText& depth : depths) {
        if (depth.value == size)
            text += QString::fromLatin1(depth.text);
    }
}

bool CFiltriACella::IsCompleteAsIs() const
{
    return CFiltri::IsCompleteAsIs() && GetStatusFlag() == 0;
}

// --- Texts ----------------------------------------------------------------------------------------

std::optional<QString> CFiltriACella::KindLine(int code)
{
    const int modelValue = GetAccessoryValue(CellModelOption);
    const bool typedSize = GetAccessoryValue(CellSizeOption) == FilterCode::kTypedCellSize;
    switch (code) {
    case 1:
        return CompositionText(ChosenTextNumber(CellModelOption, {{kCatalogueG4, 100042}, {kCatalogueG2, 100010},
                                                                  {FilterCode::kTypedCellData, 100043}}),
                               true, StageListForm::DescribedBlankBeforeSecond, modelValue == kCatalogueG2);
    case 2: {
        // A text number, not millimetres. G4 with size 665 gives 16120, the two G2 classes have
        // one text each whatever the size, and another class leaves 0.
        int length = 0;
        if (modelValue == kCatalogueG4)
            length = ChosenTextNumber(CellSizeOption, {{663, 16100}, {664, 16110}, {665, 16120},
                                                       {FilterCode::kTypedCellSize, 13856}, {839, 16130}});
        else if (modelValue == kCatalogueG2)
            length = 16150;
        else if (modelValue == kCatalogueG2Long)
            length = 16160;
        return ClassLengthText(length, false);
    }
    case 3:
        return PrintText(typedSize ? kTypedSizeText : kCatalogueSizeText);
    case 10:
        return PrintText(kFrameText);
    default:
        return CFiltri::KindLine(code);
    }
}

void CFiltriACella::FillDetailGrid(CCoreGrid& grid)
{
    const int modelValue = GetAccessoryValue(CellModelOption);
    QString text;
    if (modelValue == kCatalogueG4)
        text = PrintText(166990);
    else if (modelValue == kCatalogueG2 || modelValue == kCatalogueG2Long)
        text = PrintText(166995);
    // Tested last, so a size typed by hand replaces the text of the class.
    if (GetAccessoryValue(CellSizeOption) == FilterCode::kTypedCellSize)
        text = PrintText(kTypedSizeText);
    FillKindDetailGrid(grid, text);
}
