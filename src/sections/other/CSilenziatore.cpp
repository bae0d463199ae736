/*
 * Turns one choice, the splitter length of the length kind, into the silencer's length, pressure
 * drops, attenuation, texts and formula values. Lookups go from the accessory value either to the
 * local table of four lengths (variant and texts) or to the catalogue record (VAL1 length, VAL2
 * drop coefficient). The model's catalogue row, read by LoadMachineData, completes the pressure
 * drop formula. The splitter geometry is separate shared state: TakeSplitters computes it from the
 * unit part, and GetWeight and AddHinges call it first, because the formula variables and the
 * table pressure drop read what it last stored.
 */
#include "sections/other/CSilenziatore.h"

#include "app/AppDatabases.h"
#include "app/CZEFApp.h"
#include "app/CatalogueTables.h"
#include "app/InterfaceText.h"
#include "offer/OfferSession.h"
#include "platform/db/CRowset.h"
#include "platform/db/SchemaDescription.h"
#include "platform/values/NumberHelpers.h"
#include "platform/word/WordDocument.h"
#include "sections/base/SectionUnit.h"

#include <QStringList>
#include <algorithm>
#include <iterator>
#include <memory>

namespace {

// The four splitter lengths: the value of the length kind, its text, its variant (the
// attenuation row is the type code × 10 + the variant) and its wording in the Word paragraph.
struct LengthOption
{
    int value;
    const char* text;
    int variant;
    // 0 means there is no wording, so the Word placeholder is replaced by nothing.
    int wordText;
};
constexpr LengthOption kLengthOptions[] = {
    {CSilenziatore::kLength600, "600", 1, 0},
    {CSilenziatore::kLength900, "900", 2, 103880},
    {CSilenziatore::kLength1200, "1200", 3, 103870},
    {CSilenziatore::kLength1500, "1500", 4, 103890},
};

// Null for a value outside the table, which includes the case of no length chosen; callers must
// test the result.
const LengthOption* FindLengthOption(int value)
{
    const auto* it = std::find_if(std::begin(kLengthOptions), std::end(kLengthOptions),
                                  [value](const LengthOption& option) { return option.value == value; });
    return it != std::end(kLengthOptions) ? it : nullptr;
}

constexpr int kDescriptionText = 102330;
constexpr int kLengthText = 100310;
constexpr int kPressureDropText = 14630;
constexpr int kWordLengthPlaceholder = 195;
// the data-sheet codes of the eight octave bands, 63 Hz to 8 kHz
constexpr int kFirstBandCode = 30;
// Codes 30 to 37 map to columns 2 to 9, so the last band is the last of the ten values in a row.
constexpr int kLastBandCode = 37;
// the bands stand from the third column of an attenuation row
constexpr int kFirstBandColumn = 2;
// the splitter lengths' formula variable: the section length less its frames
constexpr double kSplitterFrameLengthMm = 100.0;

} // namespace

CSilenziatore::CSilenziatore()
    : CBaseSectGrid(SectionType::Silencer)
{
    ApplyKind(SectionType::Silencer);
    m_price.lines.resize(1);
    m_casing.door.hasHandles = false;
    m_casing.door.hasHinges = false;
    m_catalogue.idPressureDropRule = kPressureDropTable;
}

// The pointer leads into the accessory value map, so use it at once and don't keep it across
// changes to that map.
const CValAccessorioInfo* CSilenziatore::LengthRecord() const
{
    const auto record = m_accessories.values.constFind(GetAccessoryValue(kLengthKind));
    return record == m_accessories.values.constEnd() ? nullptr : &record.value();
}

int CSilenziatore::LengthVariant() const
{
    const LengthOption* option = FindLengthOption(GetAccessoryValue(kLengthKind));
    return option ? option->variant : 0;
}

QString CSilenziatore::LengthText() const
{
    const LengthOption* option = FindLengthOption(GetAccessoryValue(kLengthKind));
    return option ? QString::fromLatin1(option->text) : QString();
}

const std::array<double, 10>* CSilenziatore::AttenuationRow() const
{
    // The key is built as a number and matched against the second column: a type code of 12 with
    // the 900 mm length (variant 2) would look for 122.
    const double key = m_nTypeCode * 10 + LengthVariant();
    const auto row = std::find_if(g_SectionAttenuation.begin(), g_SectionAttenuation.end(),
                                  [key](const std::array<double, 10>& r) { return r[1] == key; });
    return row != g_SectionAttenuation.end() ? &*row : nullptr;
}

void CSilenziatore::OnAccessoryChanged(int kind, int value)
{
    if (kind != kLengthKind)
        return;
    const auto record = m_accessories.values.constFind(value);
    // This is the bare catalogue length, without the extra length or the frame profile deduction;
    // the next GetLength outside production mode overwrites it. A value missing from the catalogue
    // stores 0.
    m_dLength = record == m_accessories.values.constEnd() ? 0.0 : record->val1;
}

double CSilenziatore::GetWeight()
{
    if (!IsComplete())
        return 0.0;
    TakeSplitters();
    return GetSheetMetalWeight();
}

void CSilenziatore::LoadMachineData(int idModel)
{
    // Both conditions count: a new model or a cleared loaded flag leads to a fresh read.
    if (idModel == m_catalogue.idModelLoaded && m_state.loaded)
        return;
    m_catalogue.idModelLoaded = idModel;
    LoadSheetMetalPieces();
    const TableDescription* table =
        SchemaDescription::program().table(QStringLiteral("macchine"), QStringLiteral("SILENZIATORI"));
    CRowset row;
    // Columns are taken by position and their names come from the schema, so the size check must
    // precede the access to index 4.
    if (table && table->columns.size() >= 5
        && appSessions().m_dbMacchine.query(QStringLiteral("SELECT * FROM SILENZIATORI WHERE IDMacchina = ?"),
                                            {idModel}, row)
        && row.hasRow()) {
        catalogue.coefficient = row.toDouble(table->columns[2].name);
        catalogue.divisor = row.toDouble(table->columns[4].name);
    }
    m_state.loaded = true;
}

void CSilenziatore::GetExtraDescription(QStringList& texts)
{
    texts.append(PrintText(kDescriptionText));
}

void CSilenziatore::ExpandTextCode(int start, const QString& cellText, QString& text)
{
    ExpandAccessoryCode(start, cellText, text);
}

void CSilenziatore::GetTechnicalDescription(int start, const QString& cellText, QString& text)
{
    const int field = CellCodeNumber(start, cellText);
    const std::array<double, 10>* attenuation = AttenuationRow();
    // The blank stays for unknown codes, and also for a band code when the chosen length has no
    // attenuation row.
    text = QStringLiteral(" ");
    if (field == 1) {
        text = PrintText(kLengthText);
        ReplaceFirst(QStringLiteral("(V1)"), text, LengthText());
        // The length text needs one value only, so its second placeholder is removed.
        ReplaceFirst(QStringLiteral("(V2)"), text, QString());
    } else if (field == 2) {
        text = PrintText(kPressureDropText) + QString::asprintf(" %.0f", GetPressureDrop()) + QStringLiteral(" Pa");
    } else if (field >= kFirstBandCode && field <= kLastBandCode && attenuation) {
        text = QString::asprintf("%.1f", (*attenuation)[std::size_t(kFirstBandColumn + field - kFirstBandCode)]);
    }
}

void CSilenziatore::FillDetailGrid(CCoreGrid& grid)
{
    FillAccessoryGrid(grid);
}

double CSilenziatore::GetLength()
{
    if (!m_state.loaded)
        return -1.0;
    // Returns before the stored length is touched, so production mode leaves m_dLength as it was.
    if (m_pUnit && m_pUnit->Session().m_bProductionMode)
        return m_casing.fixedLengthMm;
    const CValAccessorioInfo* record = LengthRecord();
    double length = record ? record->val1 : 0.0;
    // the module's closing frame profile stands inside the last section
    if (IsLastInModule())
        length -= Offer().GetProfileSize();
    // Asking for the length also refreshes the stored one. For example, a VAL1 of 1350 with a
    // profile of 50 and an extra length of 20 gives 1350 - 50 + 20 = 1320.
    m_dLength = length + m_dExtraLength;
    return m_dLength;
}

double CSilenziatore::GetPressureDrop()
{
    const CValAccessorioInfo* record = LengthRecord();
    if (!record)
        return 0.0;
    return SilencerPressureDrop(record->val2, catalogue.coefficient, catalogue.divisor,
                                Offer().GetAirFlow(m_nPosition));
}

double CSilenziatore::GetTablePressureDrop(int tableId)
{
    if (!IsComplete())
        return 0.0;
    CCachedRecordset& drops = theApp.m_pRsPressureDrops;
    // The recordset is the application's, so the search restarts at the first row wherever an
    // earlier one ended; P is read only once a row is found.
    drops.MoveFirst();
    drops.Find(QStringLiteral("IDSEZIONE = %1").arg(tableId));
    if (drops.IsEOF())
        return 0.0;
    // Uses the velocity from the last TakeSplitters call; this method does not recompute the
    // geometry.
    return SilencerTablePressureDrop(splitters.freeAreaVelocityMs, theApp.m_accPressureDrops.P);
}

double CSilenziatore::GetFormulaVariable(const QString& name)
{
    const auto is = [&name](const char* candidate) {
        return name.compare(QLatin1String(candidate), Qt::CaseInsensitive) == 0;
    };
    if (is("LSIL"))
        return GetLength() - kSplitterFrameLengthMm;
    if (is("NSETTI"))
        return splitters.count;
    if (is("LARGSETTI"))
        return splitters.splitterWidthMm;
    if (is("LARGSETTI1"))
        return splitters.sidePassageWidthMm;
    if (is("ALTSETTI"))
        return splitters.heightMm;
    // Half the height left over by the splitters and a 2 mm allowance: net height 1000 and
    // splitters of 900 give (1000 - 902) * 0.5 = 49.
    if (is("TAMP"))
        return (Offer().GetNetHeight(m_nPosition) - (splitters.heightMm + 2.0)) * 0.5;
    return CBaseSectGrid::GetFormulaVariable(name);
}

bool CSilenziatore::AddWordSpecification(platform::word::WordDocument* document)
{
    // Declared at this level so that a document it comes to own lives until the base call below
    // has finished.
    std::unique_ptr<platform::word::WordDocument> opened;
    document = WordDocumentFor(document, opened);
    if (!document)
        return false;
    const LengthOption* option = FindLengthOption(GetAccessoryValue(kLengthKind));
    const int wording = option ? option->wordText : 0;
    // The placeholder is replaced even without a wording, so that its mark does not remain in the
    // text.
    m_pUnit->ReplaceWordPlaceholder(*document, kWordLengthPlaceholder, wording != 0 ? PrintText(wording) : QString());
    return CBaseSectGrid::AddWordSpecification(document);
}

double CSilenziatore::ComputeWorkHours()
{
    // Both terms are 0 in this class; the sum matters only if one of the two is overridden.
    return GetExtraWeightB() + GetAccessoryWorkHours();
}

// the splitters are no accessories: no time and no weight of their own
double CSilenziatore::GetAccessoryWorkHours()
{
    return 0.0;
}

double CSilenziatore::GetExtraWeightB()
{
    return 0.0;
}

void CSilenziatore::TakeSplitters()
{
    // Without a unit the previous geometry is kept, but the sheet-metal pieces are still computed.
    if (m_pUnit) {
        const SectionUnit& offer = *m_pUnit;
        splitters = ComputeSilencerSplitters(offer.GetWidthForSection(m_nPosition), offer.GetHeight(m_nPosition),
                                             offer.GetAirFlow(m_nPosition));
    }
    // Called for its effect on the pieces, its result being dropped; it must follow the geometry,
    // which GetFormulaVariable hands out.
    ComputeSheetMetalArea();
}

void CSilenziatore::AddHinges()
{
    // Must run before the base method, so that it works with the current splitters and pieces.
    TakeSplitters();
    CBaseSectGrid::AddHinges();
}

// Overridden so that the section counts as priced by lines of its own: its one line is empty, and
// its sheet-metal pieces carry the price.
void CSilenziatore::BuildPriceItems() {}

void CSilenziatore::SetAttenuation(double, double)
{
    const int variant = LengthVariant();
    if (variant == 0)
        return;
    // Both arguments of the caller are ignored: the key comes from the chosen length, as in
    // AttenuationRow, and nothing is added to the bands.
    CBaseSectGrid::SetAttenuation(m_nTypeCode * 10 + variant, 0.0);
}
