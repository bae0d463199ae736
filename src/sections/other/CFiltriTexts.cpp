// The filter texts that every kind shares: the base's data-sheet codes, the pieces of the kinds'
// composition, class, pressure-drop and frame material lines, and the detail rows of the cells.
#include "sections/other/CFiltri.h"

#include "air/UnitFactors.h"
#include "app/CZEFApp.h"
#include "app/InterfaceText.h"
#include "platform/db/ResultCodes.h"
#include "platform/values/EuroPriceText.h"
#include "platform/values/LocaleNumbers.h"
#include "platform/values/NumberHelpers.h"
#include "sections/base/DetailRows.h"
#include "sections/base/SectionUnit.h"
#include "sections/other/FilterKindOptions.h"

#include <stdexcept>
#include <string>

namespace {

using filters::FilterKindOptions;
using filters::FilterKindOptionsOf;
using filters::kNoOption;

// data-sheet texts
constexpr int kPortholeText = 100100;
constexpr int kFirstLightText = 102440;
constexpr int kOtherLightText = 102450;
constexpr int kThirdOptionText = 100150;
constexpr int kGaugeText = 12825;
constexpr int kFourthOptionText = 12031;
constexpr int kEnergyClassText = 158965;
constexpr int kTypedEnergyClassText = 90506;
constexpr int kJoinerText = 100035;
constexpr int kClassText = 16140;
constexpr int kCleanDropText = 80210;
constexpr int kFinalDropText = 80220;
constexpr int kFrameMaterialText = 100880;
constexpr int kDescribedCompositionText = 100030;

enum Code {
    kHeaderCode = 1,
    kNameCode = 3,
    kCleanDropCode = 4,
    kFinalDropCode = 5,
    kPortholeCode = 11,
    kLightCode = 12,
    kThirdOptionCode = 13,
    kGaugeCode = 14,
    kFilterSetCode = 15,
    kFourthOptionCode = 18,
    kEnergyClassCode = 19,
};

// detail rows: the bank's rows and columns (interface text), the cells, the frames and the face
// velocity; the cells' prices go in columns 18 (the row's total), 22 and 28 (one cell's)
constexpr int kRowsColumnsText = 167070;  // "(V1)" the rows, "(V2)" the columns, each with its count
constexpr int kRowText = 994501;
constexpr int kRowsText = 994502;
constexpr int kColumnText = 994503;
constexpr int kColumnsText = 994504;
constexpr int kCellsText = 70770;
constexpr int kSecondBankText = 70780;
constexpr int kFrameTexts = 70780; // + 10 x the section's frame text
constexpr int kFrameRowText = 167080;
constexpr int kFaceVelocityText = 167090;
constexpr int kPerCellText = 70430;
constexpr int kTotalPriceColumn = 18;
constexpr int kCellPriceColumn = 22;
constexpr int kEachColumn = 28;
constexpr int kStages = 4;

const QString kBlank = QStringLiteral(" ");

// A stage's cells as the print language describes them: the catalogue describes a cell as the
// price table describes its article, whose text number then gives the description; a cell the
// catalogue describes otherwise keeps the catalogue's text.
QString CellDescription(const FilterStage& stage)
{
    if (stage.priceCode.isEmpty() || theApp.m_pRsPrices.Seek(stage.priceCode) != hresult::S_OK)
        return stage.description;
    const CPrezziAccessor& article = theApp.m_accPrices;
    return article.DESCRIZIONE == stage.description ? PrintTextOr(article.IDDESCRDB, stage.description)
                                                    : stage.description;
}

} // namespace

// --- Data-sheet codes ---------------------------------------------------------------------------

std::optional<QString> CFiltri::KindLine(int code)
{
    if (code == kCleanDropCode || code == kFinalDropCode)
        return PressureDropText(code);
    return std::nullopt;
}

void CFiltri::GetTechnicalDescription(int start, const QString& cellText, QString& text)
{
    const int code = CellCodeNumber(start, cellText);
    if (std::optional<QString> line = KindLine(code)) {
        text = *line;
        return;
    }
    text = kBlank;
    const FilterKindOptions* kind = FilterKindOptionsOf(GetTypeCode());
    const auto holds = [this](int option, int value) {
        return option != kNoOption && GetAccessoryValue(option) == value;
    };
    switch (code) {
    case kHeaderCode:
        text = PrintText(m_kind.headerText);
        break;
    case kNameCode:
        text = PrintText(m_nNameText);
        break;
    case kPortholeCode:
        if (kind && holds(kind->porthole.option, kind->portholeVariant))
            text = PrintText(kPortholeText);
        break;
    case kLightCode:
        if (kind && !holds(kind->light.option, kind->light.value))
            text = PrintText(holds(kind->light.option, kind->lightFirstVariant) ? kFirstLightText : kOtherLightText);
        break;
    case kThirdOptionCode:
        if (kind && holds(kind->third.option, kind->third.value))
            text = PrintText(kThirdOptionText);
        break;
    case kGaugeCode:
        text = PrintText(kGaugeText);
        break;
    case kFilterSetCode:
        // the set option's number is read two characters after the code: the rewritten cell
        // names it only for a code at the start of its cell
        if (kind && kind->setOption != kNoOption)
            ExpandAccessoryCode(start, QStringLiteral("/d%1").arg(kind->setOption), text);
        else
            ExpandAccessoryCode(start, cellText, text);
        break;
    case kFourthOptionCode:
        if (kind && holds(kind->fourth.option, kind->fourth.value))
            text = PrintText(kFourthOptionText);
        break;
    case kEnergyClassCode: {
        // every kind typed by hand prints the class typed, the panel filter too; the dash of the
        // kinds without a variant stands for a class the catalogue does not give
        const int type = GetTypeCode();
        const bool typed = IsSpecialFilter();
        text = typed ? PrintText(kTypedEnergyClassText) + kBlank + m_typed.energyClass : PrintText(kEnergyClassText);
        const bool named = type == BagFilter || type == CellBagFilter || type == CarbonFilter;
        if (named)
            text += GetPrintedVariantText();
        else if (!typed)
            text += QStringLiteral(" - ");
        break;
    }
    default:
        break;
    }
}

bool CFiltri::IsPreparedOnlyChoice() const
{
    const FilterKindOptions* kind = FilterKindOptionsOf(GetTypeCode());
    return kind && kind->preparedOnly.option != kNoOption
           && GetAccessoryValue(kind->preparedOnly.option) == kind->preparedOnly.value;
}

int CFiltri::ChosenTextNumber(int option, std::initializer_list<ValueTextNumber> texts) const
{
    const int value = GetAccessoryValue(option);
    for (const ValueTextNumber& entry : texts) {
        if (entry.value == value)
            return entry.text;
    }
    return 0;
}

QString CFiltri::CompositionText(int templateText, bool withClass, StageListForm form, bool packedCells)
{
    const QString joiner = PrintText(kJoinerText);
    const bool typed = IsSpecialFilter();
    QString stages;
    for (int k = 0; k < 3; ++k) {
        const FilterStage& stage = m_arrangement.stages[std::size_t(k)];
        if (stage.cellCount <= 0)
            continue;
        QString size;
        GetStageSizeText(size, k);
        const QString count = QString::number(stage.cellCount);
        const bool afterPrevious = k > 0 && m_arrangement.stages[std::size_t(k - 1)].cellCount > 0;
        QString part;
        if (form == StageListForm::Absolute) {
            if (k == 0)
                part = QStringLiteral(" %1 x %2 mm").arg(count, size);
            else if (afterPrevious)
                part = QStringLiteral(" + %1 %2 x %3").arg(joiner, count, size);
            else
                part = QStringLiteral(" %1 x %2").arg(count, size);
            if (typed && !m_typed.pockets.trimmed().isEmpty())
                part += kBlank + m_typed.pockets.trimmed();
        } else {
            if (afterPrevious)
                part = QStringLiteral(" + %1 %2 x %3/").arg(joiner, count, size);
            else if (k == 1 && form == StageListForm::Described)
                part = QStringLiteral("%1 x %2/").arg(count, size);
            else
                part = QStringLiteral(" %1 x %2/").arg(count, size);
            part += typed ? m_typed.pockets : CellDescription(stage);
        }
        if (packedCells) {
            part.remove(u'/');
            // the second cells are named by their framed size
            if (k == 1)
                part.replace(QStringLiteral("592"), QStringLiteral("595")).replace(QStringLiteral("287"), QStringLiteral("290"));
        }
        stages += part;
    }
    if (HasShortBags())
        stages.replace(QStringLiteral("635"), QStringLiteral("525"));

    QString text = templateText != 0 ? PrintText(templateText) : kBlank;
    if (withClass) {
        QString classText;
        GetClassText(classText, false);
        ReplaceFirst(QStringLiteral("(V1)"), text, classText);
    }
    ReplaceFirst(QStringLiteral("(V2)"), text, stages);
    return text;
}

QString CFiltri::DescribedCompositionText()
{
    return IsPreparedOnlyChoice() ? PrintText(kPreparedFrameText)
                                  : CompositionText(kDescribedCompositionText, true, StageListForm::Described);
}

QString CFiltri::ClassLengthText(int lengthText, bool blankBeforeLength)
{
    QString classText;
    GetClassText(classText, false);
    QString text = PrintText(kClassText) + classText;
    if (blankBeforeLength)
        text += kBlank;
    if (lengthText != 0 && !IsSpecialFilter())
        text += PrintText(lengthText);
    return text;
}

QString CFiltri::PressureDropText(int code)
{
    const bool clean = code == kCleanDropCode;
    const double cleanDropPa = GetPressureDrop() / kMeanToCleanDrop;
    QString text = PrintText(clean ? kCleanDropText : kFinalDropText);
    QString value;
    // a filter typed by hand prints its drops as typed, whatever table its size names
    if (IsSpecialFilter() || m_catalogue.idPressureDropRule == kTypedDropsTable)
        value = QString::number(clean ? m_typed.cleanPressureDropPa : m_typed.finalPressureDropPa);
    else
        value = QString::asprintf("%.0f", clean ? cleanDropPa : 2.0 * cleanDropPa);
    ReplaceFirst(QStringLiteral("(V1)"), text, value);
    return text;
}

// a frame of no named material is the frame alone: the material's sentence would end on its
// preposition
QString CFiltri::FrameMaterialText(int materialText)
{
    if (materialText == 0)
        return PrintText(kFrameRowText);
    QString text = PrintText(kFrameMaterialText);
    ReplaceFirst(QStringLiteral("(V1)"), text, PrintText(materialText));
    return text;
}

// --- Detail rows ----------------------------------------------------------------------------------

void CFiltri::FillKindDetailGrid(CCoreGrid& grid, const std::optional<QString>& kindText)
{
    const int row = detail_rows::Append(grid);
    if (kindText)
        detail_rows::Put(grid, row, detail_rows::kLabelColumn, *kindText);
    CFiltri::FillDetailGrid(grid);
}

void CFiltri::FillDetailGrid(CCoreGrid& grid)
{
    FillAccessoryGrid(grid);
    int cells = 0;
    for (const FilterStage& stage : m_arrangement.stages)
        cells += stage.cellCount;
    if (m_choices.preparedOnly || cells == 0)
        return;

    QString bank = PrintText(kRowsColumnsText);
    ReplaceFirst(QStringLiteral("(V1)"), bank, PrintCountText(m_arrangement.stages[0].rows, kRowText, kRowsText));
    ReplaceFirst(QStringLiteral("(V2)"), bank, PrintCountText(m_arrangement.stages[0].columns, kColumnText, kColumnsText));
    detail_rows::Append(grid, bank);

    const int sets = GetFilterSetCount();
    // absolute filters have no price lines; typed filter data name their cells by the typed size
    const bool typed = IsSpecialFilter() && GetTypeCode() != AbsoluteFilter;
    const bool priced = !typed && GetTypeCode() != AbsoluteFilter;
    // the extra row's corner cells, when the catalogue gave them the row's own cell, go on the
    // row's line: one line a kind of cell
    const auto sameCells = [this, priced](int first, int second) {
        const FilterStage& a = m_arrangement.stages[std::size_t(first)];
        const FilterStage& b = m_arrangement.stages[std::size_t(second)];
        return b.cellCount > 0 && a.modelId == b.modelId && a.sizeText == b.sizeText && a.frameId == b.frameId
               && (!priced || (second < m_price.lines.size() && m_price.lines[first].price == m_price.lines[second].price));
    };
    int foldedStage = -1;
    for (int i = 0; i < kStages; ++i) {
        const FilterStage& stage = m_arrangement.stages[std::size_t(i)];
        if (i == foldedStage || (i >= 2 && stage.cellCount <= 0 && !m_choices.secondBank))
            continue;
        // the second bank has a cell under each main and second cell
        const bool secondBank = m_choices.secondBank && i >= 2;
        const int count = secondBank ? m_arrangement.stages[std::size_t(i - 2)].cellCount : stage.cellCount;
        if (count <= 0)
            continue;
        int quantity = count * sets;
        if (!m_choices.secondBank && i == 2 && sameCells(2, 3)) {
            quantity += m_arrangement.stages[3].cellCount * sets;
            foldedStage = 3;
        }
        QString text;
        if (typed) {
            GetStageSizeText(text, i);
        } else {
            text = QStringLiteral("N° %1 %2 %3 ID%4")
                       .arg(QString::number(quantity), PrintText(kCellsText), stage.sizeText, QString::number(stage.modelId));
            if (HasShortBags())
                text.replace(QStringLiteral("635"), QStringLiteral("525"));
        }
        if (secondBank && stage.cellCount > 0) {
            QString classText;
            GetClassText(classText, true);
            detail_rows::Append(grid, PrintText(kSecondBankText) + kBlank + classText);
        }
        const int row = detail_rows::Append(grid, text);
        if (priced) {
            if (i >= m_price.lines.size())
                throw std::out_of_range("no filter price line " + std::to_string(i));
            const Currency cellPrice = m_price.lines[i].price;
            detail_rows::Put(grid, row, kTotalPriceColumn, EuroPriceText(ScaleCurrency(quantity, cellPrice)));
            // the row's amount, then the price of one cell: "€ 5.40 each"
            detail_rows::Put(grid, row, kCellPriceColumn, EuroPriceText(cellPrice));
            detail_rows::Put(grid, row, kEachColumn, PrintText(kPerCellText));
        }
        if (stage.frameId > 0) {
            const QString frameText = PrintText(kFrameTexts + 10 * m_choices.frameText);
            detail_rows::Append(grid, QStringLiteral("%1 %2 - ID%3")
                                          .arg(PrintText(kFrameRowText), frameText, QString::number(stage.frameId)));
        }
    }

    if (m_arrangement.faceAreaM2 > 0.0) {
        const double velocityMs = Offer().GetAirFlow(m_nPosition) / m_arrangement.faceAreaM2 / kSecondsPerHour;
        detail_rows::Append(grid, QStringLiteral("%1 %2 m/s").arg(PrintText(kFaceVelocityText),
                                                                 LocalDecimalMarks(QString::asprintf("%.2f", velocityMs))));
    }
}
