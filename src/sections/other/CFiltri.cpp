/*
 * Implements the common behaviour of the filter sections: what the chosen accessory options mean,
 * what the filter weighs and costs, and how its typed data reach the offer's tables. Options are
 * read as numeric values, and the table behind FilterKindOptionsOf tells which option and value
 * matter for a kind, so most rules go through it. LoadMachineData brings in the model's cell
 * counts and size templates, while weight, price and formula variables read the stages held in
 * m_arrangement, which must therefore be filled first. The flag m_choices.preparedOnly switches
 * off cells weight, sheet metal and work hours together. Selection hooks here are neutral defaults
 * for the kinds to override.
 */
#include "sections/other/CFiltri.h"

#include "app/InterfaceText.h"
#include "platform/db/CDBCmdBase.h"
#include "platform/db/CRowset.h"
#include "platform/db/SchemaDescription.h"
#include "platform/messages/MessageBox.h"
#include "platform/values/NumberHelpers.h"
#include "sections/base/CatalogueRow.h"
#include "sections/base/SectionChangedNotifier.h"
#include "sections/base/SectionUnit.h"
#include "sections/base/StoredColumns.h"
#include "sections/other/FilterKindOptions.h"

#include <initializer_list>

namespace {

constexpr int kShortBagFilter = 16;
constexpr int kFilterStateClear = 2; // filter states by the side flag of the fan of its air path
constexpr int kFilterStateSet = 3;
// A value of the bag length option, not a length in millimetres; the same value appears among the
// lengths of bag class 16 below.
constexpr int kShortBagLength = 667;
// Only the first kStagePriceLines of these lines belong to the filter stages; the rest get neither
// code nor quantity here.
constexpr int kPriceLines = 9;
constexpr int kStagePriceLines = 4;
const QString kNoPriceCode = QStringLiteral("-1");

using filters::FilterKindOptions;
using filters::FilterKindOptionsOf;
using filters::kNoOption;
using filters::OptionValue;

constexpr int kRollFilterSets = 2;
// Doubles as the "no match" answer of the lookups, so no variant may use 0 as its text number.
constexpr int kNoVariantText = 0;

// Variant names of the bag filter: a bag class (option 6), its name, and its names with bag
// lengths (option 252).
struct BagVariant
{
    int bagClass;
    int text;
    std::initializer_list<OptionValue> byLength; // {length value, text}
};

// The text of a class is the fallback for a length that its list does not hold. Each class stands
// here once; with a second row for a class, the later row would win, because the search does not
// stop at a match.
const BagVariant kBagVariants[] = {
    {14, 16503, {{841, 16504}}},
    {15, 16505, {{842, 16506}, {668, 16507}}},
    {16, 16508, {{842, 16509}, {843, 16510}, {667, 16511}, {841, 16512}}},
    {666, 16500, {{841, 16501}, {843, 16502}}},
    {840, 16513, {{843, 16514}}},
};
// cell plus bag (option 11) and activated carbon (option 307): value, text
constexpr OptionValue kCellBagVariants[] = {{26, 16515}, {28, 16516}, {29, 16518}, {865, 16517}};
// In these two tables the option field of OptionValue holds the value of an option and the value
// field holds the text number. The option itself is named where the table is used.
constexpr OptionValue kCarbonVariants[] = {{863, 16519}, {864, 16520}};
constexpr int kCarbonVariantOption = 307;
constexpr int kCellVariantText = 16521;

// Finds the text number paired with an option's value, comparing against the entry's option field.
// A value outside the table, including an option without a choice, gives kNoVariantText.
template <std::size_t N>
int TextOf(const OptionValue (&texts)[N], int value)
{
    for (const OptionValue& entry : texts) {
        if (entry.option == value)
            return entry.value;
    }
    return kNoVariantText;
}

// The empty code 71 of the data sheets.
constexpr int kEmptyTextCode = 71;
// the characters of a stage's size text kept before the typed length
constexpr int kSizeTextBeforeLength = 12;

// SEZIONI_FILTRANTI, read by position: the preset cell counts and the sixteen size templates.
constexpr std::array<int, 6> kPresetCellColumns = {10, 11, 12, 13, 19, 18};
// The sixteen templates stand side by side, so positions 37 to 52 are read.
constexpr int kFirstTemplateColumn = 37;

const QString kInfoUnavailable = QStringLiteral("CFiltri: Info unavailable");

// SEZIONE_FILTRI after its row key, in table order, as the section writes it; a typed text is cut
// to its column's width, so that no engine refuses the row.
const StoredColumns<CFiltri>& FilterColumns()
{
    using F = CFiltri;
    using T = FilterTypedData;
    // Built once, on the first call. Loading and saving both go through this one list, so a typed
    // field added here is read and written alike. The number after a text field is its column's
    // width.
    static const StoredColumns<F> columns("SEZIONE_FILTRI", "IDOfferRighe", {
        {"PERDITA", &F::m_typed, &T::cleanPressureDropPa}, {"PERDITA1", &F::m_typed, &T::finalPressureDropPa},
        {"PREZZO", &F::m_typed, &T::setPrice},             {"LEN", &F::m_typed, &T::bagLengthMm},
        {"DESCR", &F::m_typed, &T::description, 255},      {"ENERGYCLASS", &F::m_typed, &T::energyClass, 50},
        {"TASCHEFILTRO", &F::m_typed, &T::pockets, 255},
    });
    return columns;
}

} // namespace

// Both fields are copies of the cell count and depth, so this has to run again whenever either of
// those changes.
void FilterStage::UpdateSummary()
{
    present = cellCount > 0;
    bagLengthMm = depthMm;
}

// The price codes start as nine null strings; BuildPriceItems replaces them with its own marker or
// leaves the list empty.
CFiltri::CFiltri(int typeCode)
    : CBaseSectGrid(typeCode)
{
    m_arrangement.priceCodes = QStringList(kPriceLines);
    ApplyKind(typeCode);
}

// --- Filter operations ----------------------------------------------------------------------------

QString CFiltri::GetVariantText()
{
    const int text = VariantTextNumber();
    const QString name = text == kNoVariantText ? QString() : InterfaceText(text);
    return u' ' + name + u' ';
}

QString CFiltri::GetPrintedVariantText()
{
    const int text = VariantTextNumber();
    const QString name = text == kNoVariantText ? QString() : PrintText(text);
    return u' ' + name + u' ';
}

// Shared by the screen and print names, so both name the same variant and differ only in language.
// Kinds without a case, the absolute and roll filters, have no variant text.
int CFiltri::VariantTextNumber()
{
    int text = kNoVariantText;
    switch (GetTypeCode()) {
    case BagFilter: {
        const int bagClass = GetAccessoryValue(BagModelOption);
        const int length = GetAccessoryValue(BagLengthOption);
        for (const BagVariant& variant : kBagVariants) {
            if (variant.bagClass != bagClass)
                continue;
            // The class text is set first and replaced only if the length is listed. Class 16 with
            // length 843 gives 16510, while class 16 with length 668 keeps 16508.
            text = variant.text;
            for (const OptionValue& byLength : variant.byLength) {
                if (byLength.option == length)
                    text = byLength.value;
            }
        }
        break;
    }
    case CellBagFilter:
        text = TextOf(kCellBagVariants, GetAccessoryValue(CellBagModelOption));
        break;
    case CarbonFilter:
        text = TextOf(kCarbonVariants, GetAccessoryValue(kCarbonVariantOption));
        break;
    // The cell filter has a single name, whatever its options hold.
    case CellFilter:
        text = kCellVariantText;
        break;
    default:
        break;
    }
    return text;
}

Currency CFiltri::GetPriceTotal()
{
    // Building the lines again also resets the price codes and the side accessory flags, so this
    // call changes the section and is no plain read.
    BuildPriceItems();
    Currency total;
    // An absolute filter leaves the list empty, so the count is limited to the lines that exist
    // and its total stays zero.
    const qsizetype lines = qMin<qsizetype>(kStagePriceLines, m_price.lines.size());
    for (qsizetype i = 0; i < lines; ++i) {
        const priceInfo& line = m_price.lines.at(i);
        if (line.quantity > 0.0)
            total += ScaleCurrency(line.quantity, line.price);
    }
    return total;
}

bool CFiltri::HasShortBags() const
{
    return GetTypeCode() == BagFilter && GetAccessoryValue(BagModelOption) == kShortBagFilter
           && GetAccessoryValue(BagLengthOption) == kShortBagLength;
}

// A type code without an entry in the options table, or a kind without an option for typed data,
// is not special. The test for kNoOption comes first so that no accessory is looked up under that
// placeholder.
bool CFiltri::IsSpecialFilter() const
{
    const FilterKindOptions* kind = FilterKindOptionsOf(GetTypeCode());
    return kind && kind->special.option != kNoOption
           && GetAccessoryValue(kind->special.option) == kind->special.value;
}

// A set option without a choice counts no set: its value minus the offset would price negative
// quantities.
int CFiltri::GetFilterSetCount() const
{
    // Roll filters are answered before the table is consulted, so their count does not depend on
    // any accessory choice.
    if (GetTypeCode() == RollFilter)
        return kRollFilterSets;
    const FilterKindOptions* kind = FilterKindOptionsOf(GetTypeCode());
    if (!kind)
        return 0;
    const int value = GetAccessoryValue(kind->setOption);
    // The values for one set and for none are compared as they stand; the offset applies only to
    // the values left over. With an offset of 100, for example, a value of 103 would mean 3 sets.
    if (value == kind->oneSet)
        return 1;
    if (value == kind->noSet || value == kNoOption)
        return 0;
    return value - kind->setOffset;
}

double CFiltri::GetCellsWeight() const
{
    // The set count only decides whether there are cells at all; the weight is not multiplied by
    // it. Four cells of 5 kg in frames of 1 kg weigh 24 kg with one set and with three.
    if (m_choices.preparedOnly || GetFilterSetCount() <= 0)
        return 0.0;
    double weight = 0.0;
    for (const FilterStage& stage : m_arrangement.stages) {
        if (stage.cellCount > 0)
            weight += stage.cellCount * (stage.cellWeightKg + stage.frameWeightKg);
    }
    return weight;
}

// --- Hooks ------------------------------------------------------------------------------------------

bool CFiltri::AcceptCandidate(const ResultFiltro&)
{
    return true;
}

// The default settles for the first selection; a kind that wants another pass overrides this.
bool CFiltri::NeedsReselection(const QList<ResultFiltro>&)
{
    return false;
}

void CFiltri::AdjustSizeTemplates(double, double, std::array<qint16, 16>&)
{
}

// The section's own part: a filter in a part of another size would get the other part's cells.
double CFiltri::GetHeightWithService()
{
    return Offer().GetHeight(m_nPosition) + GetSideExtra1();
}

// The unit's widths are told apart by the 0-based index.
double CFiltri::GetWidthWithService()
{
    return Offer().GetWidth(m_nPosition - 1) + GetSideExtra2();
}

double CFiltri::GetFrameInnerHeight()
{
    const SectionUnit& offer = Offer();
    return offer.GetHeightForSection(m_nPosition) - 2 * offer.GetFixedIntZero();
}

// A cell filter's frame stands 15 mm behind the omega profile, counted from the section's end;
// the others' 6 mm before it.
double CFiltri::GetFrameSetback()
{
    // For a cell filter the result becomes negative as soon as the section is longer than the
    // fixed measure plus 15.
    const SectionUnit& offer = Offer();
    if (GetTypeCode() == CellFilter)
        return offer.GetFixedInt50() + 15 - GetLength();
    return offer.GetFixedInt50() - offer.GetFixedIntZero() - 6;
}

double CFiltri::GetCellRailAllowance()
{
    return 2.0;
}

double CFiltri::GetStageValue(int stage)
{
    return m_arrangement.stages.at(std::size_t(stage)).outerHeightMm;
}

// A typed cell filter keeps the stage's text.
void CFiltri::GetStageSizeText(QString& text, int stage)
{
    // Any other number, negative ones included, falls back to stage 2, so stage 3 shares that
    // stage's text and the index stays within the four stages.
    const std::size_t index = stage == 0 || stage == 1 ? std::size_t(stage) : 2;
    text = m_arrangement.stages[index].sizeText;
    if (IsSpecialFilter() && GetTypeCode() != CellFilter)
        text = text.left(kSizeTextBeforeLength) + QString::number(m_typed.bagLengthMm);
}

void CFiltri::GetClassText(QString& text, bool)
{
    text.clear();
}

// --- Section rules ----------------------------------------------------------------------------------

// The neighbour is looked for on the level the filter leaves: on the new one the walk would not
// find it.
void CFiltri::SetOnTop(bool onTop)
{
    // The marker 2 points to the section before and 3 to the one after; any other value means no
    // attached section. The type is checked as well before moving the neighbour, so a section of
    // another type keeps its level.
    CBaseSect* neighbour = nullptr;
    if (m_pUnit && m_symbol.inspectionNeighbour == 2)
        neighbour = m_pUnit->GetPrevSection(m_nPosition, 1);
    else if (m_pUnit && m_symbol.inspectionNeighbour == 3)
        neighbour = m_pUnit->GetNextSection(m_nPosition, 1);
    CBaseSectGrid::SetOnTop(onTop);
    if (neighbour && neighbour->GetTypeCode() == SectionType::Inspection)
        neighbour->SetOnTop(onTop);
}

bool CFiltri::IsModuleBreakAfter(double moduleLength, int count)
{
    // The extra rule needs at least six sections, a module over the maximum length and a following
    // section that is no junction. Otherwise the base decides, also at the end of the unit where
    // there is no next section.
    const CBaseSect* next = Offer().GetNextSection(m_nPosition, 1);
    if (count > 5 && moduleLength > GetMaxModuleLength() && next && !IsJunction(next))
        return true;
    return CBaseSectGrid::IsModuleBreakAfter(moduleLength, count);
}

double CFiltri::GetWeight()
{
    return GetSheetMetalWeight() + m_kind.weightAdditionKg + GetCellsWeight();
}

void CFiltri::LoadMachineData(int idModel)
{
    // Both tests are needed: the section may have been loaded for another model, or its loaded
    // state may have been cleared for the same one.
    if (idModel == m_catalogue.idModelLoaded && m_state.loaded)
        return;
    m_catalogue.idModelLoaded = idModel;
    LoadSheetMetalPieces();

    // The form's grid still shows the choice it had: it is written again from the section, or
    // its next write-back would undo the fixed choice.
    if (const FilterKindOptions* kind = FilterKindOptionsOf(GetTypeCode()); kind && kind->fixedChoice.option != kNoOption) {
        SetAccessoryValue(kind->fixedChoice.option, kind->fixedChoice.value);
        if (m_pView)
            NotifySectionViewRefresh(*this, 0, false);
    }

    // The columns are known here by position but the row is read by name, so the schema
    // description supplies the names.
    const TableDescription* table =
        SchemaDescription::program().table(QStringLiteral("macchine"), QStringLiteral("SEZIONI_FILTRANTI"));
    CRowset row;
    if (!table) {
        platform::showMessage(kInfoUnavailable);
    } else if (ReadModelCatalogueRow(QStringLiteral("SELECT * FROM SEZIONI_FILTRANTI WHERE IDMacchina = ?"), {idModel},
                                     row, kInfoUnavailable)) {
        // Positions count from 1 and the description's list from 0: position 10 is entry 9.
        const auto column = [table](int position) { return table->columns.value(position - 1).name; };
        // The order of kPresetCellColumns decides the index: entry 4 comes from position 19 and
        // entry 5 from position 18. TakePresetCells addresses the counts by these indexes.
        for (std::size_t i = 0; i < kPresetCellColumns.size(); ++i)
            m_modelCells.presetCellCounts[i] = row.toShort(column(kPresetCellColumns[i]));
        for (std::size_t i = 0; i < m_modelCells.sizeTemplateIds.size(); ++i)
            m_modelCells.sizeTemplateIds[i] = row.toShort(column(kFirstTemplateColumn + int(i)));
    }
    // Set on the failing paths too, so the message is not shown again at each call for the same
    // model.
    m_state.loaded = true;
}

void CFiltri::ExpandTextCode(int start, const QString& cellText, QString& text)
{
    if (CellCodeNumber(start, cellText) == kEmptyTextCode)
        text.clear();
    else
        CBaseSectGrid::ExpandTextCode(start, cellText, text);
}

double CFiltri::GetSideExtra1()
{
    return 0.0;
}

double CFiltri::GetSideExtra2()
{
    return 0.0;
}

bool CFiltri::LoadFromOffer(CRowset& accessoryRows, int idOffer, int idSezOfferta)
{
    // The base goes first because it reads the accessory choices; if it fails, the typed data are
    // left as they were.
    if (!CBaseSectGrid::LoadFromOffer(accessoryRows, idOffer, idSezOfferta))
        return false;
    if (!m_pUnit)
        return false;
    CRowset row;
    // The row is looked up by the section's own id in IDFILTRO, the same id that SaveToOffer hands
    // over with the insert.
    return FilterColumns().Load(m_pUnit->GetSession(), idSezOfferta, *this, row, QStringLiteral("IDFILTRO"));
}

bool CFiltri::SaveToOffer(int idOfferRighe, int idSezOfferta, int index, CDBCmdBase& session)
{
    if (!CBaseSectGrid::SaveToOffer(idOfferRighe, idSezOfferta, index, session))
        return false;
    return FilterColumns().Insert(session, *this, idOfferRighe, idSezOfferta);
}

// Names are compared without regard to case, and a name not known here goes on to the base. The
// bank's size is held in metres and handed out in millimetres, so 1.2 becomes 1200.
double CFiltri::GetFormulaVariable(const QString& name)
{
    const auto is = [&name](const char* candidate) {
        return name.compare(QLatin1String(candidate), Qt::CaseInsensitive) == 0;
    };
    if (is("BASEFILTRI"))
        return m_arrangement.bankWidthM * 1000.0;
    if (is("RFILTRI"))
        return m_arrangement.stages[0].rows;
    if (is("ALTFILTRI"))
        return m_arrangement.bankHeightM * 1000.0;
    if (is("SPESFILTRI"))
        return m_arrangement.stages[0].depthMm;
    if (is("NCELLE")) {
        // Counts the cells of one set over all stages; a formula that needs the supplied total
        // multiplies by NSET.
        int cells = 0;
        for (const FilterStage& stage : m_arrangement.stages)
            cells += stage.cellCount;
        return cells;
    }
    if (is("NSET"))
        return GetFilterSetCount();
    if (is("PREZZOFVAR"))
        return m_typed.setPrice;
    return CBaseSectGrid::GetFormulaVariable(name);
}

double CFiltri::ComputeSheetMetalArea()
{
    // The quantities are cleared before the early return, so a section switched to prepared only
    // keeps no pieces from an earlier computation. The entries themselves stay in the list.
    for (CQuotaLamiera& piece : m_price.sheetMetal)
        piece.quantity = 0.0;
    m_price.sheetMetalAreaM2 = 0.0;
    if (m_choices.preparedOnly)
        return 0.0;
    return CBaseSectGrid::ComputeSheetMetalArea();
}

double CFiltri::GetMaxDimension(double flag)
{
    return (flag != 0.0 ? m_arrangement.bankHeightM : m_arrangement.bankWidthM) * 1000.0;
}

double CFiltri::ComputeWorkHours()
{
    // As with the sheet metal, old minutes are cleared before the early return. The cycles stay
    // and only their minutes go, whereas the list of computed cycles is emptied.
    for (tempi& cycle : m_price.workCycles)
        cycle.minutes = 0.0;
    m_price.workMinutes = 0.0;
    m_price.computedWorkCycles.clear();
    if (m_choices.preparedOnly)
        return 0.0;
    return CBaseSectGrid::ComputeWorkHours();
}

void CFiltri::ShowDescriptionText(int, RichTextTarget&)
{
}

// A side accessory without a choice counts as none.
void CFiltri::BuildPriceItems()
{
    // Cleared before anything else, so an absolute filter, which returns early, ends with no lines
    // and no codes.
    m_price.lines.clear();
    m_arrangement.priceCodes.clear();
    const FilterKindOptions* kind = FilterKindOptionsOf(GetTypeCode());
    // The value field of the accessory is the choice that means "none"; any other real choice
    // counts as fitted.
    const auto chosen = [this](const OptionValue& accessory) {
        const int value = GetAccessoryValue(accessory.option);
        return value != kNoOption && value != accessory.value;
    };
    // The side flags and the stored dimension are set ahead of the early returns, so absolute
    // filters and typed filters get them too.
    m_casing.side.porthole = kind && chosen(kind->porthole);
    m_casing.side.light = kind && chosen(kind->light);
    m_casing.storedDimensionMm = m_dLength;
    if (GetTypeCode() == AbsoluteFilter)
        return;

    m_arrangement.priceCodes = QStringList(kPriceLines, kNoPriceCode);
    m_price.lines.resize(kPriceLines);
    // A typed filter keeps nine lines whose codes are all the "no code" marker, and no catalogue
    // price is looked up for it.
    if (IsSpecialFilter())
        return;
    for (int i = 0; i < kStagePriceLines; ++i) {
        const QString& code = m_arrangement.stages[std::size_t(i)].priceCode;
        if (!code.trimmed().isEmpty())
            m_arrangement.priceCodes[i] = code;
    }
    LookupPriceCodes(m_arrangement.priceCodes, false);
    const int sets = GetFilterSetCount();
    // A stage's quantity covers all sets: 6 cells and 2 sets give 12. With no set the quantity is
    // 0, and GetPriceTotal passes over the line.
    for (int i = 0; i < kStagePriceLines; ++i)
        m_price.lines[i].quantity = double(m_arrangement.stages[std::size_t(i)].cellCount) * sets;
}

void CFiltri::GetFaceSize(std::array<int, 2>& size)
{
    // Fractions of a millimetre are cut off, not rounded: 1.2345 m becomes 1234.
    size[0] = TruncateToInt32(m_arrangement.bankWidthM * 1000.0);
    size[1] = TruncateToInt32(m_arrangement.bankHeightM * 1000.0);
}

// Only the two states that depend on the fan's side swap, 2 to 3 when the flag is set and 3 to 2
// when it is cleared. Any other state is left alone, and repeating the same flag changes nothing.
void CFiltri::FollowFanSideFlag(bool sideFlag)
{
    if (m_choices.fanSideState == kFilterStateClear && sideFlag)
        m_choices.fanSideState = kFilterStateSet;
    else if (m_choices.fanSideState == kFilterStateSet && !sideFlag)
        m_choices.fanSideState = kFilterStateClear;
}
