#include "sections/coils/CMultizonaSect.h"

#include "air/UnitFactors.h"
#include "app/AppDatabases.h"
#include "app/AppGlobals.h"
#include "app/CZEFApp.h"
#include "app/CatalogueTables.h"
#include "app/InterfaceText.h"
#include "offer/OfferSession.h"
#include "offer/UnitRow.h"
#include "platform/db/CDBCmdBase.h"
#include "platform/db/CRowset.h"
#include "platform/grid/GridLayoutFile.h"
#include "platform/values/NumberHelpers.h"
#include "platform/word/WordDocument.h"
#include "production/infoPannelliSezione.h"
#include "sections/base/DamperMaterial.h"
#include "sections/base/DataSheetRows.h"
#include "sections/base/SectionChangedNotifier.h"
#include "sections/base/SectionTypeCodes.h"
#include "sections/base/SectionUnit.h"
#include "sections/base/StoredColumns.h"

#include <QDir>
#include <QScopeGuard>
#include <QStringList>
#include <algorithm>
#include <iterator>
#include <stdexcept>

namespace {

constexpr double kStoredLengthMm = 100.0;
constexpr double kSymbolLift = 38.0;

// The coils' report grids: the heating coil's fields, then the cooling coil's.
constexpr const char* kCoilLayouts[] = {"MultizonaC.ogl", "MultizonaF.ogl"};

// "/v" fields: from 1000 the heating coil's field n - 1000, from 2000 the cooling coil's.
constexpr int kHeatingCoilFields = 1000;
constexpr int kCoolingCoilFields = 2000;
constexpr int kDamperLineText = 101050;
// the unit's damper material 1 to 5: galvanised, aluminium, AISI 304, AISI 316, painted

// The top damper the section carries: the position code of a damper in the top, a standard
// damper, sized as a plain damper.
constexpr int kTopDamperPosition = 662;
constexpr int kStandardDamper = 1;
constexpr int kPlainDamper = 1;

// The multi-zone price factors: SCONTI columns 26 to 29 (g_Discounts, column n at n - 1).
constexpr std::size_t kFirstPriceFactor = 25;
constexpr std::size_t kLastPriceFactor = 28;

// the unit drawing's picture of the section without its heating coil
const QString kCoolingCoilOnlySymbol = QStringLiteral("F.emf");

// The face index of the casing computation's module record that the section stands in.
constexpr int kLowerFace = 0;

// The owned rows of the coils, in the order the section writes and reads them.
constexpr int kHeatingCoilRow = 0;
constexpr int kCoolingCoilRow = 1;

const StoredColumns<CMultizonaSect>& MultizoneColumns()
{
    static const StoredColumns<CMultizonaSect> columns("SEZIONE_MULTIZONA", "IDOfferRighe",
                                                       {{"npartenze", &CMultizonaSect::outlets}});
    return columns;
}

} // namespace

CMultizonaSect::CMultizonaSect()
{
    ApplyKind(SectionType::MultiZone);
    m_dLength = kStoredLengthMm;
    m_symbol.drawingOffset = kSymbolLift;
    UpdateSymbolName(true);
    m_symbol.closingDoor = false;
    // kinds of their own from the start: a unit read or written without its window keeps its coils
    m_heatingCoil.SetCoilType(SectionType::HeatingWaterCoil);
    m_coolingCoil.SetCoilType(SectionType::CoolingWaterCoil);
}

bool CMultizonaSect::IsSingleCoilArrangement() const
{
    return GetAccessoryValue(kArrangementKind) == kSingleCoilArrangement
           && GetAccessoryValue(kHeatingCoilKind) == kNoHeatingCoil;
}

bool CMultizonaSect::ShowsCoolingCoilOnly() const
{
    return GetAccessoryValue(kArrangementKind) == kSingleCoilArrangement
           || GetAccessoryValue(kHeatingCoilKind) == kNoHeatingCoil;
}

void CMultizonaSect::UpdateSymbolName(bool initialise)
{
    CBaseSect::UpdateSymbolName(initialise);
    if (initialise || !ShowsCoolingCoilOnly() || m_symbol.baseName.isEmpty())
        return;
    const QString name = m_symbol.baseName + kCoolingCoilOnlySymbol;
    if (m_symbol.picture.Load(g_DrawingsPath + name))
        m_symbol.fileName = name;
}

std::optional<int> CMultizonaSect::ChoiceTextNumber(int kind, int valueId, int catalogueText) const
{
    if (kind == kArrangementKind) {
        if (valueId == kBothCoilsArrangement)
            return kBothCoilsText;
        return valueId == kSingleCoilArrangement ? std::optional<int>(catalogueText) : std::nullopt;
    }
    if (kind == kHeatingCoilKind) {
        if (valueId == kWithHeatingCoil)
            return kWithHeatingCoilText;
        return valueId == kNoHeatingCoil ? std::optional<int>(catalogueText) : std::nullopt;
    }
    return catalogueText;
}

void CMultizonaSect::AttachCoils()
{
    m_heatingCoil.m_pUnit = m_pUnit;
    m_coolingCoil.m_pUnit = m_pUnit;
    m_holder.m_pUnit = m_pUnit;
}

QString CMultizonaSect::NameOf(const CBatteriaSect& coil) const
{
    return m_strName + QStringLiteral(": ") + coil.m_strName;
}

void CMultizonaSect::TranslateName()
{
    CBaseSect::TranslateName();
    m_heatingCoil.TranslateName();
    m_coolingCoil.TranslateName();
}

CMultizonaSect* CMultizonaSect::HolderOf(const SectionUnit& offer, const CBaseSect& coil)
{
    for (int i = 0; i < offer.GetSectionCount(); ++i) {
        auto* multizone = dynamic_cast<CMultizonaSect*>(offer.GetSection(i));
        if (multizone && (&multizone->m_heatingCoil == &coil || &multizone->m_coolingCoil == &coil))
            return multizone;
    }
    return nullptr;
}

CMultizonaSect::CoilsAtPlace::CoilsAtPlace(CMultizonaSect& section) : m_section(section)
{
    section.AttachCoils();
    section.m_heatingCoil.SetPosition(section.m_nPosition);
    section.m_coolingCoil.SetPosition(section.m_nPosition);
}

CMultizonaSect::CoilsAtPlace::~CoilsAtPlace()
{
    m_section.m_heatingCoil.SetPosition(1);
    m_section.m_coolingCoil.SetPosition(1);
}

void CMultizonaSect::AddConnectionPoints()
{
    const CoilsAtPlace atPlace(*this);
    m_heatingCoil.AddConnectionPoints();
    m_coolingCoil.AddConnectionPoints();
}

void CMultizonaSect::OnAccessoryChanged(int, int)
{
    m_state.redraw = true;
    if (!m_pUnit)
        return;
    m_pUnit->ResetPriceTotal();
    if (!m_pUnit->Session().m_bLoading)
        NotifySectionChanged();
}

double CMultizonaSect::GetWeight()
{
    if (!IsComplete())
        return 0.0;
    return GetSheetMetalWeight() + m_heatingCoil.rating.blockWeightKg + m_coolingCoil.rating.blockWeightKg;
}

void CMultizonaSect::LoadMachineData(int idModel)
{
    if (idModel == m_catalogue.idModelLoaded && m_state.loaded)
        return;
    m_catalogue.idModelLoaded = idModel;
    AttachCoils();
    for (CBatteriaSect* coil : {&m_heatingCoil, &m_coolingCoil}) {
        coil->SetPosition(m_nPosition);
        coil->LoadMachineData(idModel);
        coil->SetPosition(1);
    }

    CRowset row;
    const bool read = appSessions().m_dbMacchine.query(QStringLiteral("SELECT * FROM MULTIZONA WHERE IDMacchina = ?"),
                                                       {idModel}, row);
    if (read && row.hasRow()) {
        // read by position: columns 2 to 8 after the model key
        for (std::size_t i = 0; i < m_holder.catalogue.size(); ++i)
            m_holder.catalogue[i] = row.toShort(int(i) + 2);
        m_holder.catalogueMark = 0;
        m_state.loaded = true;
    } else {
        std::fill(m_holder.catalogue.begin(), m_holder.catalogue.end() - 1, qint16(0));
        m_state.loaded = false;
    }
    CBaseSect::LoadMachineData(idModel);
    LoadSheetMetalPieces(-1);
}

bool CMultizonaSect::LoadGridTemplate()
{
    if (!CBaseSect::LoadGridTemplate())
        return false;
    for (std::size_t i = 0; i < std::size(kCoilLayouts); ++i) {
        std::unique_ptr<GridParam> layout = GridLayoutFile::Read(theApp.m_strReportPath + QLatin1String(kCoilLayouts[i]));
        // a missing layout prints an empty grid, never the sheet of an earlier section
        if (!layout)
            layout = std::make_unique<GridParam>();
        layout->undoEnabled = false;
        m_reportGrids[i].SetParam(std::move(layout));
    }
    return true;
}

void CMultizonaSect::ApplyGridCellCodes(CCoreGrid* grid)
{
    CBaseSect::ApplyGridCellCodes(grid);
    CBaseSect::ApplyGridCellCodes(&m_reportGrids[0]);
    CBaseSect::ApplyGridCellCodes(&m_reportGrids[1]);
    for (CCoreGrid* sheet : {grid ? grid : &m_gridDataSheet, &m_reportGrids[0], &m_reportGrids[1]}) {
        m_heatingCoil.KeepDesignationAsBuilt(*sheet);
        m_coolingCoil.KeepDesignationAsBuilt(*sheet);
    }
}

void CMultizonaSect::PrintDataGrid(DataSheetRows* report)
{
    if (!report)
        return;
    for (const CCoreGrid* grid : {&m_gridDataSheet, &m_reportGrids[0], &m_reportGrids[1]})
        report->AppendGrid(*grid, false, 0, true);
}

void CMultizonaSect::GetExtraDescription(QStringList& texts)
{
    if (IsComplete() && GetLength() > 50.0)
        texts.append(PrintText(kDescriptionText));
}

void CMultizonaSect::GetTechnicalDescription(int start, const QString& cellText, QString& text)
{
    const int field = CellCodeNumber(start, cellText);
    if (field >= kCoolingCoilFields) {
        m_coolingCoil.GetTechnicalDescription(0, QStringLiteral("XX%1").arg(field - kCoolingCoilFields), text);
    } else if (field >= kHeatingCoilFields) {
        m_heatingCoil.GetTechnicalDescription(0, QStringLiteral("XX%1").arg(field - kHeatingCoilFields), text);
    } else if (field == 1) {
        text = PrintText(kDescriptionText);
    } else if (field == 2) {
        const int material = m_pUnit ? m_pUnit->Unit().m_nDamperMaterial : 0;
        text = PrintText(kDamperLineText);
        ReplaceFirst(QStringLiteral("(V1)"), text, DamperMaterialText(material));
        ReplaceFirst(QStringLiteral("(V2)"), text, QString());
        ReplaceFirst(QStringLiteral("(V3)"), text, QString());
        // the line gives the flow in m³/s, as the mixing chambers' lines do
        const double flowM3h = m_pUnit ? m_pUnit->GetAirFlow(m_nPosition) : 0.0;
        ReplaceFirst(QStringLiteral("(V4)"), text, QString::asprintf("%.2f", RoundToDecimals(flowM3h / kSecondsPerHour, 2)));
    }
}

void CMultizonaSect::FillDetailGrid(CCoreGrid&)
{
}

double CMultizonaSect::GetHeight()
{
    if (!m_state.loaded)
        return 0.0;
    m_dHeight = m_holder.catalogue[CSer::kHeightColumn];
    return m_dHeight;
}

bool CMultizonaSect::IsComplete()
{
    if (m_nCalcError != 0)
        return false;
    if (IsSingleCoilArrangement())
        m_nStatusFlag = m_state.loaded && m_coolingCoil.GetStatusFlag() != 0 ? 1 : 0;
    else
        m_nStatusFlag = m_state.loaded && m_state.calculated
                                && (m_heatingCoil.GetStatusFlag() != 0 || m_coolingCoil.GetStatusFlag() != 0)
                            ? 1
                            : 0;
    return IsCompleteAsIs();
}

bool CMultizonaSect::IsCompleteAsIs() const
{
    if (m_nCalcError != 0)
        return false;
    if (IsSingleCoilArrangement())
        return m_state.loaded && outlets <= kMostSingleCoilOutlets && m_coolingCoil.IsCompleteAsIs() && m_state.calculated;
    return m_state.loaded && m_state.calculated && m_heatingCoil.IsCompleteAsIs() && m_coolingCoil.IsCompleteAsIs();
}

bool CMultizonaSect::LoadFromOffer(CRowset& accessoryRows, int idOffer, int idSezOfferta)
{
    if (!CBaseSect::LoadFromOffer(accessoryRows, idOffer, idSezOfferta))
        return false;
    AttachCoils();
    // the row of the database the unit was saved into: an offer's or a template's
    const StoredColumns<CMultizonaSect>& columns = MultizoneColumns();
    CRowset row;
    if (columns.ReadRow(Offer().GetSession(), idSezOfferta, row, QStringLiteral("IDMULTIZONA"))
        && row.hasRow())
        columns.Read(row, *this, StoredNull::ReadsZero);
    // the owned rows, not the keys after the section's: those may be another unit's
    CBatteriaSect* const coils[] = {&m_heatingCoil, &m_coolingCoil};
    for (int i : {kHeatingCoilRow, kCoolingCoilRow}) {
        if (i >= m_arrChildKeys.size())
            break;
        CBaseSect::MoveToSectionRows(accessoryRows, m_arrChildKeys[i]);
        // a coil that cannot read its rows keeps what it had
        coils[i]->LoadFromOffer(accessoryRows, idOffer, m_arrChildKeys[i]);
    }
    return true;
}

bool CMultizonaSect::SaveToOffer(int idOfferRighe, int idSezOfferta, int index, CDBCmdBase& session)
{
    if (!CBaseSect::SaveToOffer(idOfferRighe, idSezOfferta, index, session))
        return false;
    if (!MultizoneColumns().Insert(session, *this, idOfferRighe, idSezOfferta))
        return false;
    AttachCoils();
    const std::pair<CBatteriaSect*, int> coils[] = {{&m_heatingCoil, SectionType::HeatingWaterCoil},
                                                    {&m_coolingCoil, SectionType::CoolingWaterCoil}};
    for (const auto& [coil, typeCode] : coils) {
        // an owned row: the unit's load makes no section of it and hands its key to the section
        const qint32 key = session.InsertAndGetNewId(
            QStringLiteral("INSERT INTO OFFERTA_SEZIONI (IDOfferRighe, IDSezione, Posizione, Crea, MTOP) "
                           "VALUES (?, ?, ?, ?, ?)"),
            QStringLiteral("OFFERTA_SEZIONI"), QStringLiteral("IDSezOfferta"),
            {idOfferRighe, typeCode, index, 1, m_place.onTop ? 1 : 0});
        if (key == -1 || !coil->SaveToOffer(idOfferRighe, key, index, session))
            return false;
    }
    return true;
}

QList<HeldInput> CMultizonaSect::HeldInputs() const
{
    return m_heatingCoil.HeldInputs() + m_coolingCoil.HeldInputs();
}

QList<HeldChoice> CMultizonaSect::HeldChoices() const
{
    return m_heatingCoil.HeldChoices() + m_coolingCoil.HeldChoices();
}

QList<HeldInput> CMultizonaSect::HeldResults() const
{
    return m_heatingCoil.HeldResults() + m_coolingCoil.HeldResults();
}

double CMultizonaSect::GetPressureDrop()
{
    if (!IsComplete())
        return -1.0;
    // an incomplete coil answers -1, which is no drop
    double dropPa = 0.0;
    for (CBatteriaSect* coil : {&m_coolingCoil, &m_heatingCoil})
        dropPa += std::max(0.0, coil->GetPressureDrop());
    return dropPa;
}

double CMultizonaSect::GetPartHeight()
{
    const SectionUnit& offer = Offer();
    return offer.GetHeight(99) + offer.PanelThicknessFromCode(-1);
}

double CMultizonaSect::GetFormulaVariable(const QString& name)
{
    // the pieces are counted before the price lines are built: they read the coil as it is now,
    // not as the last pricing left it
    if (name.compare(QLatin1String("TIPOSEP"), Qt::CaseInsensitive) == 0) {
        m_holder.separatorType = m_coolingCoil.options.separatorKind;
        return m_holder.separatorType;
    }
    return CBaseSect::GetFormulaVariable(name);
}

void CMultizonaSect::ComputeFrameProfiles(infoPannelliSezione& module)
{
    if (!IsComplete())
        return;
    // the zone dampers above the coils stand in the section's own module, which is as high as the
    // section: no companion module of its own
    if (module.slot != kLowerFace) {
        module.inUse = 0;
        return;
    }
    module.inUse = 1;
    module.secondProductionFlag = 0;
    module.topValue = GetPartHeight();
}

void CMultizonaSect::BuildProductionParts(infoPannelliSezione& module)
{
    CBaseSect::BuildProductionParts(module);
    if (module.slot != kLowerFace || !IsComplete())
        return;
    QList<CBatteriaSect*> coils;
    if (!ShowsCoolingCoilOnly())
        coils << &m_heatingCoil;
    coils << &m_coolingCoil;
    // each coil draws itself from the module's running length, as a section of its own there
    const double start = module.length;
    const double share = GetLength() / double(coils.size());
    const auto restore = qScopeGuard([&] {
        module.length = start;
        for (CBatteriaSect* coil : coils)
            coil->SetPosition(1);
    });
    for (qsizetype i = 0; i < coils.size(); ++i) {
        CBatteriaSect& coil = *coils[i];
        coil.SetPosition(m_nPosition);
        module.length = start + share * (double(i) + 0.5) - coil.GetLength() / 2.0;
        coil.BuildProductionParts(module);
    }
}

void CMultizonaSect::AddHinges()
{
    // the pieces' quantities are what their price lines take: evaluated first, not one pricing late
    ComputeSheetMetalArea();
    CBaseSect::AddHinges();
}

void CMultizonaSect::BuildPriceItems()
{
    m_holder.separatorType = m_coolingCoil.options.separatorKind;
    ComputeSheetMetalArea();

    infoSerranda& damper = m_holder.m_casing.dampers[0];
    damper.count = 1;
    damper.stackCode = 1;
    const double airFlow = Offer().GetAirFlow(m_nPosition);
    ComputeDamperSizes(m_holder, kTopDamperPosition, kStandardDamper, kPlainDamper, airFlow, false);
    ComputeDamperSizes(m_holder, kTopDamperPosition, kStandardDamper, kPlainDamper, airFlow, true);

    double factor = 1.0;
    for (std::size_t column = kFirstPriceFactor; column <= kLastPriceFactor; ++column)
        factor *= g_Discounts[column];
    m_price.lines.clear();
    for (CBatteriaSect* coil : {&m_heatingCoil, &m_coolingCoil})
        m_price.lines.append(priceInfo(DoubleToCurrency(coil->rating.libraryPrice * factor)));

    for (CBatteriaSect* coil : {&m_heatingCoil, &m_coolingCoil}) {
        Currency coilTotal;
        coil->ComputePrice(coilTotal);
    }
}

// a paragraph document that names a part it does not hold
constexpr int kPartMissingText = 909000;

bool CMultizonaSect::AddWordSpecification(platform::word::WordDocument* document)
{
    std::unique_ptr<platform::word::WordDocument> opened;
    document = WordDocumentFor(document, opened);
    if (!document)
        return false;
    m_pUnit->FillWordSpecificationMarks(*document, this);
    AttachCoils();
    for (CBatteriaSect* coil : {ShowsCoolingCoilOnly() ? nullptr : &m_heatingCoil, &m_coolingCoil}) {
        if (!coil)
            continue;
        const std::unique_ptr<platform::word::WordDocument> paragraph = m_pUnit->OpenSectionWordDocument(coil->GetTypeCode());
        QString missing;
        if (paragraph && coil->AddWordSpecification(paragraph.get()) && !document->append(*paragraph, &missing))
            throw std::runtime_error(InterfaceText(kPartMissingText).arg(QDir::toNativeSeparators(paragraph->path()), missing).toStdString());
    }
    m_pUnit->CopyWordParagraph(*document);
    return true;
}
