/*
 * Gives every section of an air handling unit its default behaviour and keeps its accessory
 * choices from catalogue to offers database. Loading the catalogue fills the value and text maps
 * and one default choice per kind; the unit's stored rows are then laid over those defaults, and
 * saving writes back the choices that differ from them. Catalogue loading should therefore come
 * before the stored rows are read, or these find no price codes and times to take. Much of the
 * rest consists of neutral answers of virtual operations, which section kinds override where they
 * differ. The Word functions at the end fill a section's specification paragraph through its unit.
 */
#include "sections/base/CBaseSect.h"

#include "app/CAccessoriADOAccessor.h"
#include "app/CLanguage.h"
#include "app/infoCfgSezione.h"
#include "charts/CGXFanGraphControl.h"
#include "offer/OfferSession.h"
#include "platform/db/CCachedRecordset.h"
#include "platform/db/CDBCmdBase.h"
#include "platform/db/CRowset.h"
#include "platform/values/NumberHelpers.h"
#include "platform/word/WordDocument.h"
#include "sections/base/AccessoryKindRow.h"
#include "sections/base/SectionChangedNotifier.h"
#include "sections/base/SectionKinds.h"
#include "sections/base/SectionTypeCodes.h"
#include "sections/base/SectionUnit.h"

#include <stdexcept>
#include <string>

namespace {

// The chosen value's catalogue data that the choice carries for prices, times and texts.
void TakeValueData(CAccessorioInfo& choice, const CValAccessorioInfo& value)
{
    // The chosen id and the kind's default and print flag are left alone; callers set the id
    // themselves, since a value unknown to the section has no record to take it from.
    choice.priceCode = value.priceCode;
    choice.time = value.time;
    choice.number = value.number;
    choice.val1 = value.val1;
}

CValAccessorioInfo ValueRecordFromRow(const CAccessoriADOAccessor& row)
{
    CValAccessorioInfo value;
    value.valueId = row.valueId;
    value.kind = row.kind;
    value.enables = row.enables;
    value.disables = row.disables;
    value.priceCode = row.priceCode;
    value.type = row.kindType;
    // A NULL check becomes 0 here, so the record can't tell NULL from 0. LoadAccessoryCatalogue
    // tests the row's own field where that difference matters.
    value.check = qint16(row.check.value_or(0));
    value.time = row.time;
    value.val1 = row.val1;
    value.val2 = row.val2;
    value.val3 = row.val3;
    value.file = row.file;
    value.val4 = row.val4;
    return value;
}

} // namespace

CBaseSect::CBaseSect()
{
    // "/G" cells of the data sheet hand this chart to DrawViewSymbol, which fills its curves
    m_gridDataSheet.RegisterControl(CGXFanGraphControl::kControlId,
                                    std::make_shared<CGXFanGraphControl>(&m_gridDataSheet));
}

CBaseSect::~CBaseSect() = default;

int CBaseSect::SetCalcError(int textNumber)
{
    // The number is handed back so that a caller can record an error and return it in one
    // statement.
    m_nCalcError = textNumber;
    return m_nCalcError;
}

void CBaseSect::SetNameText(int textNumber)
{
    // Kept beside the text so that TranslateName can fetch the name again after a change of
    // language.
    m_nNameText = textNumber;
    g_Language.GetText(textNumber, m_strName);
}

void CBaseSect::TranslateName()
{
    // The number starts at -1; a section that never got a text number keeps the name it has.
    if (m_nNameText >= 0)
        SetNameText(m_nNameText);
    // Damper parts stand outside the unit's row, so a walk over the unit's sections doesn't reach
    // them; each part does the same for its own parts.
    for (CBaseSect* part : GetDamperParts())
        part->TranslateName();
}

void CBaseSect::ApplyKind(int typeCode)
{
    // Set before the lookup, so it holds even for a code without a kind. In that case name, layout
    // and symbol width stay as they were, also when they came from an earlier kind.
    m_nTypeCode = typeCode;
    if (const SectionKind* kind = SectionKinds::Find(typeCode)) {
        SetNameText(kind->nameText);
        m_strLayoutFile = QString::fromLatin1(kind->layoutFile);
        m_symbol.widthPct = kind->symbolWidth;
    }
}

bool CBaseSect::IsCoilOrType6() const
{
    return m_nTypeCode == SectionType::MixingChamber || IsCoilTypeCode(m_nTypeCode, false);
}

// --- Accessories -------------------------------------------------------------------------------

int CBaseSect::GetAccessoryValue(int kind) const
{
    const auto it = m_accessories.choices.constFind(kind);
    return it == m_accessories.choices.constEnd() ? -1 : it->value;
}

bool CBaseSect::IsDefaultAccessoryValue(int kind) const
{
    // False without a choice. A fresh record is not a default either, because its value starts at
    // -1 and its default at -2.
    const auto it = m_accessories.choices.constFind(kind);
    return it != m_accessories.choices.constEnd() && it->value == it->defaultValue;
}

int CBaseSect::ReplaceAccessoryValue(int kind, int value)
{
    const auto it = m_accessories.choices.find(kind);
    if (it == m_accessories.choices.end())
        return -1;
    it->value = value;
    return 0;
}

void CBaseSect::SetAccessoryValue(int kind, int value)
{
    // A kind without a record yields a default-constructed one. Only the id changes: price code,
    // time and number stay those of the earlier value, and the section is not told.
    CAccessorioInfo choice = m_accessories.choices.value(kind);
    choice.value = value;
    m_accessories.choices.insert(kind, choice);
}

void CBaseSect::SetStoredAccessoryValue(int kind, int value)
{
    CAccessorioInfo choice = m_accessories.choices.value(kind);
    // For a value missing from the catalogue map the record keeps the data it had, whereas
    // ApplyAccessoryValue empties them.
    if (const auto it = m_accessories.values.constFind(value); it != m_accessories.values.constEnd())
        TakeValueData(choice, *it);
    choice.value = value;
    m_accessories.choices.insert(kind, choice);
    m_accessories.kindsRead.append(kind);
    OnAccessoryChanged(kind, value);
}

void CBaseSect::ApplyAccessoryValue(int kind, int value, bool notify)
{
    CAccessorioInfo choice = m_accessories.choices.value(kind);
    // An unknown id yields a default-constructed record, which clears the price code, so no price
    // of the previous value lingers.
    TakeValueData(choice, m_accessories.values.value(value));
    choice.value = value;
    m_accessories.choices.insert(kind, choice);
    if (notify)
        OnAccessoryChanged(kind, value);
}

// Walks the rows once, opening a kind whenever the kind number changes and storing its default
// choice when the next one opens or the rows end. Rows must arrive grouped: kinds 5, 5, 7, 5 would
// give three entries, and the last 5 would overwrite the choice of the first.
QList<AccessoryKindRow> CBaseSect::LoadAccessoryCatalogue(const QList<CAccessoriADOAccessor>& rows,
                                                          int catalogueType)
{
    const int type = catalogueType == -1 ? m_nTypeCode : catalogueType;
    QList<AccessoryKindRow> kinds;
    // Points into the list, which may move its elements when it grows; it is therefore used before
    // emplace_back and set again right after it.
    AccessoryKindRow* current = nullptr;
    bool currentPrintAlways = false;

    const auto storeChoice = [this](const AccessoryKindRow& kind, bool printAlways) {
        // Built anew rather than updated, so an earlier choice of the kind is dropped together
        // with its price code and time.
        CAccessorioInfo choice;
        choice.value = kind.defaultValue;
        choice.defaultValue = kind.defaultValue;
        choice.printAlways = printAlways;
        m_accessories.choices.insert(kind.kind, choice);
    };

    for (const CAccessoriADOAccessor& row : rows) {
        if (row.sectionType != type)
            continue;
        if (!current || current->kind != row.kind) {
            if (current)
                storeChoice(*current, currentPrintAlways);
            AccessoryKindRow& kind = kinds.emplace_back();
            kind.kind = row.kind;
            kind.kindType = row.kindType;
            kind.locked = row.locked;
            current = &kind;
            currentPrintAlways = false;
        }
        // Asked after the kind was opened: a kind whose values are all refused still gets its
        // entry and a choice, but no values, texts or records.
        const std::optional<int> text = ChoiceTextNumber(row.kind, row.valueId, row.textNumber);
        if (!text)
            continue;
        // Three cases: non-zero marks the value for a ticked box, 0 the one for a cleared box, and
        // NULL neither.
        if (row.check)
            (*row.check != 0 ? current->tickedValue : current->clearedValue) = row.valueId;
        current->values.append(row.valueId);
        m_accessories.texts.insert(row.valueId, *text);
        m_accessories.values.insert(row.valueId, ValueRecordFromRow(row));
        // With several default rows in one kind the last one wins, including its print flag.
        if (row.isDefault != 0) {
            current->defaultValue = row.valueId;
            current->defaultVal1 = TruncateToInt32(row.val1);
            currentPrintAlways = row.printAlways;
        }
    }
    // No further kind follows to trigger the store for the last one; without rows of the type
    // there is nothing to store.
    if (current)
        storeChoice(*current, currentPrintAlways);
    return kinds;
}

QList<AccessoryKindRow> CBaseSect::LoadAccessoryCatalogue(CCachedRecordset& accessories,
                                                          int catalogueType)
{
    // Resolved here so that the cache filter and the row loader work on the same type.
    const int type = catalogueType == -1 ? m_nTypeCode : catalogueType;
    QList<CAccessoriADOAccessor> rows;
    // A negative answer leaves the rows empty: the result is an empty list and the existing
    // choices stay untouched.
    if (accessories.SetFilter(QStringLiteral("IDSEZIONE = %1").arg(type)) >= 0) {
        for (; !accessories.IsEOF(); accessories.MoveNext())
            rows.emplace_back().Bind(accessories.Fields());
    }
    return LoadAccessoryCatalogue(rows, type);
}

QString CBaseSect::UnitAccessoryRowsQuery()
{
    // The ascending section key comes first because MoveToSectionRows stops at the first key that
    // is not smaller, and LoadFromOffer reads one unbroken run per key.
    return QStringLiteral(
        "SELECT SEZIONE_ACCESSORI.IDAccessorio, SEZIONE_ACCESSORI.IDValAccessorio, "
        "OFFERTA_SEZIONI.IDSezOfferta FROM OFFERTA_SEZIONI INNER JOIN SEZIONE_ACCESSORI "
        "ON OFFERTA_SEZIONI.IDSezOfferta = SEZIONE_ACCESSORI.IDSezOfferta "
        "WHERE OFFERTA_SEZIONI.IDOfferRighe = ? "
        "ORDER BY OFFERTA_SEZIONI.IDSezOfferta, OFFERTA_SEZIONI.Posizione, "
        "SEZIONE_ACCESSORI.IDSEZACCESSORIO");
}

void CBaseSect::MoveToSectionRows(CRowset& accessoryRows, qint32 idSezOfferta)
{
    // Starts from the first row each time, so sections may be visited in any order. With keys 10,
    // 10, 12 a search for 11 stops on 12, and LoadFromOffer then reads nothing for 11.
    for (bool more = accessoryRows.moveFirst();
         more && accessoryRows.toLong(QStringLiteral("IDSezOfferta")) < idSezOfferta;
         more = accessoryRows.moveNext()) {
    }
}

bool CBaseSect::LoadFromOffer(CRowset& accessoryRows, int, int idSezOfferta)
{
    // Only the list of read kinds is reset; choices without a stored row keep the catalogue
    // default, which is how SaveToOffer's skipped defaults come back.
    m_accessories.kindsRead.clear();
    // The row test must come first, as no key can be read past the last row.
    while (accessoryRows.hasRow()
           && accessoryRows.toLong(QStringLiteral("IDSezOfferta")) == idSezOfferta) {
        SetStoredAccessoryValue(accessoryRows.toLong(QStringLiteral("IDAccessorio")),
                                accessoryRows.toLong(QStringLiteral("IDValAccessorio")));
        accessoryRows.moveNext();
    }
    return true;
}

bool CBaseSect::SaveToOffer(int idOfferRighe, int idSezOfferta, int, CDBCmdBase& session)
{
    for (auto it = m_accessories.choices.cbegin(); it != m_accessories.choices.cend(); ++it) {
        // Defaults are left out of the table, so a later load gives them whatever default the
        // catalogue then holds.
        if (it->value == it->defaultValue)
            continue;
        if (!session.ExecuteSQL(QStringLiteral("INSERT INTO sezione_accessori (IDOfferRighe,"
                                               "IDSezOfferta,IDAccessorio,IDValAccessorio) "
                                               "VALUES (?,?,?,?)"),
                                {idOfferRighe, idSezOfferta, it.key(), it->value}))
            return false;
    }
    // Reached only when every insert succeeded; after a failure the old key stays, and rows
    // already inserted are not taken back here.
    m_nIdSezOfferta = idSezOfferta;
    return true;
}

const infoCfgSezione& CBaseSect::SectionConfig() const
{
    // The lookup may give null; throwing here spares callers a test, but GetAccessoryCount can
    // then throw as well.
    const infoCfgSezione* config = FindSectionConfig(m_nTypeCode);
    if (!config)
        throw std::out_of_range("no configuration for section type " + std::to_string(m_nTypeCode));
    return *config;
}

int CBaseSect::GetAccessoryCount() const
{
    return SectionConfig().NUMACC;
}

std::optional<int> CBaseSect::ChoiceTextNumber(int, int, int catalogueText) const
{
    // The base accepts every catalogue value with its own text; an override returning nothing
    // makes LoadAccessoryCatalogue skip the row.
    return catalogueText;
}

void CBaseSect::OnAccessoryChanged(int, int)
{
    // Reading a unit sets many choices in a row, so the notice is held back while the session
    // loads. A section without a unit always notifies.
    if (m_pUnit && m_pUnit->Session().m_bLoading)
        return;
    NotifySectionChanged();
}

// --- Base rules of the section itself ----------------------------------------------------------

int CBaseSect::Run()
{
    // The local only satisfies the signature. The answer is 1 whatever the pricing gave.
    Currency price;
    ComputePrice(price);
    return 1;
}

void CBaseSect::SetOnTop(bool onTop)
{
    m_place.onTop = onTop;
}

bool CBaseSect::HasGroupIndex() const
{
    // Both -1 (no group) and -2 (a replaced split candidate) count as no group.
    return m_place.groupIndex != -1 && m_place.groupIndex != -2;
}

bool CBaseSect::OmitsJunctionAfterDoubleUnit() const
{
    return false;
}

double CBaseSect::GetSidePressureDrop(int)
{
    return -1.0;
}

void CBaseSect::FollowFanSideFlag(bool)
{
}

std::optional<CBaseSect::AirState> CBaseSect::GetLeavingAir(bool) const
{
    return std::nullopt;
}

void CBaseSect::SetPosition(int position)
{
    m_nPosition = position;
}

int CBaseSect::GetSpecialFlags() const
{
    return 0;
}

double CBaseSect::GetAuxValue(double) const
{
    return 0.0;
}

void CBaseSect::DrawViewSymbol(CGXFanGraphControl*)
{
}

int CBaseSect::MapSide(int side)
{
    return side;
}

int CBaseSect::GetDrawingVariant() const
{
    // Cut towards zero, so 2.9 gives variant 2.
    return TruncateToInt32(m_symbol.drawingVariant);
}

void CBaseSect::AddConnectionPoints()
{
}

void CBaseSect::SetConnectionSide(bool)
{
}

QString CBaseSect::RestoreStoredState()
{
    return {};
}

QString CBaseSect::RestoredChange() const
{
    return {};
}

QList<HeldInput> CBaseSect::HeldInputs() const
{
    return {};
}

QList<HeldInput> CBaseSect::HeldResults() const
{
    return {};
}

QList<HeldChoice> CBaseSect::HeldChoices() const
{
    return {};
}

bool CBaseSect::HasCatalogueData() const
{
    return m_state.loaded;
}

bool CBaseSect::IsComplete()
{
    return IsCompleteAsIs();
}

bool CBaseSect::IsCompleteAsIs() const
{
    // The calculated flag starts true, so for a kind that never clears it the loaded flag alone
    // decides.
    return m_state.loaded && m_state.calculated;
}

quint8 CBaseSect::GetStatusFlag() const
{
    return m_nStatusFlag;
}

void CBaseSect::SetStatusFlag(quint8 flag)
{
    m_nStatusFlag = flag;
}

void CBaseSect::GetTableCondition(QString& text, const QString&)
{
    text = QStringLiteral("-1");
}

bool CBaseSect::CanChangeTo(bool)
{
    return true;
}

bool CBaseSect::NeedsPartition(bool)
{
    return false;
}

bool CBaseSect::HasDamperDimensions()
{
    return false;
}

void CBaseSect::GetCadFileName(QString& name)
{
    // Type 12, for example, gives "12.tcw".
    name = QString::number(m_nTypeCode) + QStringLiteral(".tcw");
}

double CBaseSect::GetDefault100()
{
    return 100.0;
}

int CBaseSect::GetDefaultOne()
{
    return 1;
}

double CBaseSect::GetDefault30()
{
    return 30.0;
}

double CBaseSect::GetMaxDimension(double)
{
    return 9999.0;
}

double CBaseSect::GetDrainPanOffset(double)
{
    return 0.0;
}

// The base builds drain pans only in drain-pan modes 1 and 2, which no section uses.
void CBaseSect::BuildDrainPans(infoPannelliSezione&, double, CBaseSect*)
{
}

double CBaseSect::GetDrainPanLength()
{
    return 0.0;
}

double CBaseSect::GetStoredLength()
{
    return m_casing.drainPanLengthMm;
}

bool CBaseSect::HasAccessoryOption()
{
    return false;
}

double CBaseSect::GetDefault160(double)
{
    return 160.0;
}

int CBaseSect::GetDefaultTwo()
{
    return 2;
}

double CBaseSect::GetStoredDimension(const infoPannelliSezione*)
{
    return m_casing.storedDimensionMm;
}

double CBaseSect::AdjustDimension(double x, int)
{
    return x;
}

double CBaseSect::GetComponentDepth(CBaseSect*, int, const infoSerranda*)
{
    return 0.0;
}

bool CBaseSect::HasDamperActuator()
{
    return false;
}

int CBaseSect::GetNoIndex()
{
    return -1;
}

double CBaseSect::GetDefault15()
{
    return 15.0;
}

double CBaseSect::GetDefault150()
{
    return 150.0;
}

double CBaseSect::GetValueOrSecond(int, double x, int)
{
    return x;
}

CBaseSect* CBaseSect::AsMixingChamber()
{
    return m_nTypeCode == SectionType::ThreeDamperChamber ? this : nullptr;
}

QList<CBaseSect*> CBaseSect::GetDamperParts()
{
    return {};
}

int CBaseSect::AccessoryCatalogueType() const
{
    // Only the catalogue lookup is redirected; the section's own type code stays that of a plenum.
    return m_nTypeCode == SectionType::Plenum ? int(SectionType::EmptySection) : m_nTypeCode;
}

QList<CBaseSect*> CBaseSect::GetAccessoryParts()
{
    return {};
}

void CBaseSect::ClearStoredValue()
{
    m_casing.clearableValue = 0.0;
}

void CBaseSect::GetDamperRect(std::array<double, 2>& values, int)
{
    values = {0.0, 0.0};
}

void CBaseSect::GetEmptyText(QString& text, double)
{
    text.clear();
}

double CBaseSect::GetDefault1870()
{
    return 1870.0;
}

void CBaseSect::BuildProductionParts(infoPannelliSezione&)
{
    // In QRect terms these coordinates describe a rectangle of one by one at the origin, not a
    // null one.
    m_casing.drawingFrame.setCoords(0, 0, 0, 0);
}

void CBaseSect::BuildDampers(infoPannelliSezione&, double, double)
{
}

int CBaseSect::GetExtraRows()
{
    return 0;
}

double CBaseSect::GetExtraWeightB()
{
    return 0.0;
}

bool CBaseSect::IsSingleCircuit()
{
    return false;
}

double CBaseSect::GetCircuitValue(int)
{
    return 0.0;
}

// --- Operations whose base rules are built with the features that own them ------------------
// Until then each answers "nothing": the not-available value where the section conventions name
// one (-1.0 for a length, a height or a pressure drop), otherwise zero, false or an empty text.

double CBaseSect::GetDrainPanWidth()
{
    return 0.0;
}

bool CBaseSect::AddWordSpecification(platform::word::WordDocument* document)
{
    // 0 is the key of the unit's opening paragraph, not a section's
    if (!m_pUnit || m_nTypeCode <= 0)
        return false;
    // Owns a paragraph opened here until the function returns; document then merely points into
    // it, so this must outlive the fill and the copy.
    std::unique_ptr<platform::word::WordDocument> opened;
    if (document) {
        // The caller has already opened the paragraph, so only the rows that fill its marks need
        // to be narrowed to this type.
        m_pUnit->FilterWordSpecificationRows(m_nTypeCode);
    } else {
        opened = m_pUnit->OpenSectionWordDocument(m_nTypeCode);
        if (!opened)
            return false;
        document = opened.get();
    }
    // The marks are filled before the copy, since the copy is what the offer pastes.
    m_pUnit->FillWordSpecificationMarks(*document, this);
    m_pUnit->CopyWordParagraph(*document);
    return true;
}

platform::word::WordDocument* CBaseSect::WordDocumentFor(platform::word::WordDocument* document,
                                                         std::unique_ptr<platform::word::WordDocument>& opened)
{
    // Without a unit the answer is null even when a document was passed in.
    if (!m_pUnit)
        return nullptr;
    if (document)
        return document;
    // The caller's pointer keeps ownership and must live as long as the returned document is used;
    // it stays untouched when a document was given.
    opened = m_pUnit->OpenSectionWordDocument(m_nTypeCode);
    return opened.get();
}
