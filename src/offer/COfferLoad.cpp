// Loading an offer: its header, its unit list and one unit with its extras and its sections.
#include "offer/COffer.h"

#include "air/UnitFactors.h"
#include "app/AppDatabases.h"
#include "app/AppGlobals.h"
#include "app/CZEFApp.h"
#include "app/InterfaceText.h"
#include "platform/values/NumberHelpers.h"
#include "platform/messages/ProgressIndicator.h"
#include "offer/OfferViews.h"
#include "platform/db/CDBCmdBase.h"
#include "platform/db/ErrorReporting.h"
#include "platform/messages/MessageBox.h"
#include "platform/messages/UiTexts.h"
#include "sections/base/AccessoryKindRow.h"
#include "sections/base/CBaseSect.h"
#include "sections/base/SectionTypeCodes.h"
#include "sections/other/CGiunzioneSect.h"
#include "sections/other/CIspezione.h"

#include <algorithm>

namespace {

// "%1 (section %2): %3 is no longer in the catalogue."
constexpr int kTextStoredChoiceMissing = 908100;
constexpr int kUnitNoLongerStoredText = 994312;

// The keys of the rows a section owns: the rows with Crea set that follow the section's own row,
// which carry its position; the row set stays on the section's row.
QList<qint32> ChildKeys(CRowset& rows)
{
    QList<qint32> keys;
    const int own = rows.position();
    for (bool more = rows.moveNext(); more && rows.toShort(QStringLiteral("Crea")) != 0; more = rows.moveNext())
        keys.append(rows.toLong(QStringLiteral("IDSezOfferta")));
    rows.moveTo(own);
    return keys;
}

// A section's accessory kinds with their defaults and what each default brings (price code,
// weight), which a section form's accessory grid takes from the catalogue when it opens: a unit
// opened without windows takes them here, before the stored choices. A plenum takes the kinds
// of the empty section, as its form does.
void LoadAccessoryDefaults(CBaseSect& section)
{
    QList<CBaseSect*> parts = section.GetAccessoryParts();
    parts.prepend(&section);
    for (CBaseSect* part : parts) {
        const QList<AccessoryKindRow> kinds =
            part->LoadAccessoryCatalogue(theApp.m_pRsAccessories, part->AccessoryCatalogueType());
        for (const AccessoryKindRow& kind : kinds)
            part->ApplyAccessoryValue(kind.kind, kind.defaultValue, false);
    }
}

// The section at a stored 1-based position when it is of the kind the row was stored for; a
// position outside the row, or of another kind of section, gives none.
template <typename Section>
Section* StoredExtraSection(const COffer& offer, int position)
{
    if (position < 1 || position > offer.GetSectionCount())
        return nullptr;
    return dynamic_cast<Section*>(offer.GetSection(position - 1));
}

// Whether the catalogue's server could not be reached at the last attempt: a catalogue query
// tries to reach it again first, and the one that fails has told the user.
bool CatalogueUnreachable()
{
    return appSessions().m_dbMacchine.connectionLost();
}

// The catalogue model a stored section at that index reads its data with: a section of the return
// part takes the unit's model when the return part has none.
qint32 StoredSectionModel(const UnitRow& unit, int index)
{
    return index < unit.m_nSplitIndex && unit.m_nIdReturnModel > 0 ? unit.m_nIdReturnModel : unit.m_nIdModel;
}

} // namespace

CDBCmdBase& COffer::GetSession() const
{
    AppSessions& sessions = appSessions();
    return m_session.m_bTemplateMode ? static_cast<CDBCmdBase&>(sessions.m_dbTemplate) : sessions.m_dbOfferte;
}

void COffer::DiscardUnit()
{
    ClearSections();
    // the ecodesign figures are those of the sections that go, the price lines those of the unit
    m_ecodesign = EcodesignFigures{};
    m_lines.m_arrExtraPrices.clear();
    m_lines.m_arrGlossaryLines.clear();
    // the transport modules are the next unit's, worked out again as for a unit opened afresh
    m_figures.m_nMaxModuleLength = -1;
    m_units.m_nIdUnitRow = -1;
    m_bUnitLoadPending = true;
    m_bUnsavedChanges = false;
    ++m_nUnitGeneration;
}

bool COffer::LoadOffer(int idOffer, int idUnitRow)
{
    const OneUnreachableServerMessage oneMessage;
    g_bPrintScaledPrn = true;
    g_bDrawXScaledPrn = false;
    g_dRatioYX = 1.0;
    g_nZoomFactor = 100;
    // a unit of another offer would be saved under this offer's header: refuse it before
    // anything is replaced
    if (idUnitRow != -1 && !UnitBelongsToOffer(idUnitRow, idOffer))
        return false;
    if (!LoadOfferHeader(idOffer))
        return false;
    m_figures.m_curUnitPrice = Currency();
    // the header read is this offer's, whatever becomes of its units
    m_header.m_nIdOffer = idOffer;
    if (!LoadUnitList(idOffer) || m_units.m_arrUnitRows.isEmpty())
        return false;
    return LoadUnit(idUnitRow == -1 ? m_units.m_arrUnitRows.first().IDOFFERRIGHE : idUnitRow);
}

bool COffer::UnitBelongsToOffer(int idUnitRow, int idOffer) const
{
    CRowset row;
    if (!GetSession().query(QStringLiteral("SELECT IDOFFER FROM OFFERTE_RIGHE WHERE IDOFFERRIGHE = ?"), {idUnitRow}, row))
        return false;
    if (row.hasRow() && row.toLong(1) == idOffer)
        return true;
    platform::showMessage(InterfaceText(908000), QString(), platform::MessageButtons::Ok,
                          platform::MessageIcon::Warning);
    return false;
}

bool COffer::LoadOfferHeader(int idOffer)
{
    CRowset row;
    // the unit on screen stays while the server cannot be reached
    if (!GetSession().query(QStringLiteral("SELECT * FROM OFFERTE WHERE IDOFFER = ?"), {idOffer}, row))
        return false;
    DiscardUnit();
    if (!row.hasRow()) {
        platform::showMessage(QStringLiteral("Error loading unit..."));
        return false;
    }
    ReadOfferHeader(row);
    return true;
}

void COffer::ReadOfferHeader(const CRowset& row)
{
    if (!m_session.m_bTemplateMode) {
        m_header.m_dtOffer = QDateTime(row.toDate(QStringLiteral("DataOfferta")), QTime(0, 0));
        m_header.m_strCustomer = row.text(QStringLiteral("CLIENTE"));
        m_header.m_strLocality = row.text(QStringLiteral("LOCALITA"));
        m_header.m_strCustomerRef = row.text(QStringLiteral("RIFERIMENTO"));
        m_header.m_strAttention = row.text(QStringLiteral("ATTENZIONE"));
        m_header.m_strCopyTo = row.text(QStringLiteral("COPIA"));
        m_header.m_nYear = row.toShort(QStringLiteral("ANNO"));
        m_header.m_strProgrs = row.text(QStringLiteral("ProgrS"));
        m_header.m_dOfferDiscount1 = row.toDouble(QStringLiteral("SCONTO1"));
        m_header.m_dOfferDiscount2 = row.toDouble(QStringLiteral("SCONTO2"));
        m_header.m_dOfferDiscount3 = row.toDouble(QStringLiteral("SCONTO3"));
        for (int i = 0; i < int(m_header.m_strHeaderLines.size()); ++i)
            m_header.m_strHeaderLines[size_t(i)] = row.text(QStringLiteral("RIGA%1").arg(i + 1));
        m_header.m_bHeaderFlag = row.toShort(QStringLiteral("FLAGTESTATA")) != 0;
        m_header.m_strOfferNumber = QStringLiteral("%1-%2").arg(m_header.m_nYear).arg(m_header.m_strProgrs);
    }
    // an offer that came in through the transfer file: who sent it, from where
    const bool imported = !row.isNull(QStringLiteral("CODICEIMPORT"));
    m_header.m_strHeaderCode = imported ? row.text(QStringLiteral("CODICEIMPORT")) : QString();
    m_header.m_nHeaderNumber1 = imported ? row.toShort(QStringLiteral("ANNOIMPORT")) : qint16(0);
    m_header.m_nHeaderNumber2 = imported ? row.toShort(QStringLiteral("PROGRIMPORT")) : qint16(0);
    m_header.m_strHeaderDescr = imported ? row.text(QStringLiteral("FILEIMPORT")) : QString();
}

bool COffer::LoadUnitList(int idOffer)
{
    m_units.m_arrUnitRows.clear();
    CRowset rows;
    if (!GetSession().query(QStringLiteral("SELECT IDOFFERRIGHE, RIFERIMENTO, POSMACCHINA FROM OFFERTE_RIGHE "
                                           "WHERE IDOffer = ? ORDER BY POSMACCHINA, IDOFFERRIGHE"),
                            {idOffer}, rows))
        return false;
    for (bool more = rows.moveFirst(); more; more = rows.moveNext())
        m_units.m_arrUnitRows.append({rows.toLong(1), rows.text(2), rows.toLong(3)});
    return true;
}

QString COffer::UnitNoLongerStoredText()
{
    return platform::uiText(kUnitNoLongerStoredText, QStringLiteral("The unit is no longer stored: another user may have deleted it."));
}

qint32 COffer::StoredUnitKey(qint32 idUnitRow, qint32 place)
{
    CRowset row;
    if (!GetSession().query(QStringLiteral("SELECT IDOFFERRIGHE FROM OFFERTE_RIGHE WHERE IDOFFERRIGHE = ?"), {idUnitRow}, row))
        return -1;
    if (row.hasRow())
        return idUnitRow;
    if (!LoadUnitList(m_header.m_nIdOffer))
        return -1;
    const auto atPlace = std::find_if(m_units.m_arrUnitRows.cbegin(), m_units.m_arrUnitRows.cend(),
                                      [place](const RigheOffertaS& unit) { return unit.POSMACCHINA == place; });
    return atPlace != m_units.m_arrUnitRows.cend() ? atPlace->IDOFFERRIGHE : -1;
}

bool COffer::LoadUnit(int idUnitRow)
{
    DiscardUnit();
    CRowset row;
    if (!GetSession().query(QStringLiteral("SELECT * FROM OFFERTE_RIGHE WHERE IDOFFERRIGHE = ?"), {idUnitRow}, row))
        return false;
    m_unit.m_nSplitIndex = -1;
    bool loaded = false;
    if (!row.hasRow()) {
        platform::showMessage(UnitNoLongerStoredText(), QString(), platform::MessageButtons::Ok,
                              platform::MessageIcon::Warning);
    } else {
        ReadUnitRow(row);
        // a stored unit: saving it changes it where it stands
        m_session.m_bNewOffer = false;
        m_session.m_bNewUnit = false;
        loaded = m_session.m_bTemplateMode || LoadExtraPricesAndGlossary(GetSession(), idUnitRow);
        // the air treatment is not stored with a unit: the one of the unit before is not this
        // unit's, which starts from the defaults for its own air flow as a new unit does
        ResetAirDesignData();
    }
    LoadPackingTime();
    // without the catalogue the unit cannot be built; every further query would only say so again
    if (CatalogueUnreachable())
        return false;
    LoadMachinePanelLimits();
    if (loaded)
        m_units.m_nIdUnitRow = idUnitRow;
    return loaded;
}

void COffer::ReadUnitRow(const CRowset& row)
{
    const auto whole = [&row](const char* column) { return row.toLong(QString::fromLatin1(column)); };
    const auto small = [&row](const char* column) { return row.toShort(QString::fromLatin1(column)); };
    const auto real = [&row](const char* column) { return row.toDouble(QString::fromLatin1(column)); };
    const auto text = [&row](const char* column) { return row.text(QString::fromLatin1(column)); };
    const auto isNull = [&row](const char* column) { return row.isNull(QString::fromLatin1(column)); };

    m_unit.m_nIdModel = whole("IDMacchina");
    m_unit.m_nIdCurrency = whole("IDValuta");
    m_unit.m_dExchangeRate = real("cambio");
    m_unit.m_nAirFlow = whole("Portata");
    m_unit.m_nModelNumber = whole("NumeroMacchina");
    m_unit.m_strModelCode = text("sigla");
    m_unit.m_dWidth = real("Base");
    m_unit.m_dHeight = real("Altezza");
    m_unit.m_nInnerHeight = small("Alt1");
    m_unit.m_nInnerWidth = small("Base1");
    m_unit.m_dUnitHeight = real("AltezzaMacchina");
    m_unit.m_nIdReturnModel = whole("IDAhuRip");
    m_unit.m_nReturnAirFlow = whole("Portatarip");
    m_unit.m_nReturnModelNumber = whole("NumeroMacchinaRip");
    m_unit.m_strReturnModelCode = text("siglaRip");
    m_unit.m_dReturnWidth = real("Baserip");
    m_unit.m_dReturnHeight = real("AltezzaRip");
    m_unit.m_nReturnInnerHeight = qint16(TruncateToInt32(real("Alt1Rip")));
    m_unit.m_nReturnInnerWidth = qint16(TruncateToInt32(real("Base1Rip")));
    m_unit.m_bVertical = whole("Verticale") != 0;
    g_nZoomFactor = small("Zoomfactor");
    g_dRatioYX = real("Rappyx");
    g_bPrintScaledPrn = small("PrintScaledPrn") != 0;
    g_bDrawXScaledPrn = small("DrawXScaledPrn") != 0;
    m_unit.m_nInnerMaterial = small("MatInterno");
    m_unit.m_nOuterMaterial = small("MatEsterno");
    m_unit.m_nInsulation = small("Isolante");
    m_unit.m_nPanelThicknessCode = small("SpessorePannelli");
    m_unit.m_nConstruction = small("Costruzione");
    m_unit.m_nScrews = small("Viteria");
    m_unit.m_nInfill = small("Tamponamenti");
    m_unit.m_nProfileSeries = small("Serie");
    m_unit.m_dFaceVelocity = real("Velgas");
    m_unit.m_nTechCompartment = small("VanoTecnico");
    m_unit.m_dDiscount = real("Sconto");
    m_unit.m_nUnitCount = small("NMACCHINE");
    m_unit.m_nExecution = small("ESECUZIONE");
    m_unit.m_nBaseType = isNull("Basamento") ? 3 : small("Basamento");
    if (isNull("latoispezione")) {
        m_unit.m_nInspectionSide = 1;
        m_unit.m_nConnectionSide = 1;
    } else {
        m_unit.m_nInspectionSide = std::min<qint32>(small("latoispezione"), 1);
        m_unit.m_nConnectionSide = std::min<qint32>(small("latoattacchi"), 1);
    }
    m_unit.m_nAutoJunction = isNull("AUTOGIUNZIONE") || small("AUTOGIUNZIONE") != 0 ? 1 : 0;
    m_unit.m_nDrainPanMaterial = isNull("matBacinella") || small("matBacinella") < 1 ? kOlderRowsDrainPanMaterial : small("matBacinella");
    m_unit.m_nPacking = small("IMBALLAGGIO");
    m_unit.m_dDiscount1 = real("SCONTO1");
    m_unit.m_dDiscount2 = real("SCONTO2");
    m_unit.m_dMaxFaceVelocity = real("VELMAXAIR");
    m_unit.m_dPreviousPrice = real("PREZZOPREC");
    m_unit.m_nSplitMarkPos = isNull("POSSOVRAPPOSTA") ? qint16(-1) : qint16(whole("POSSOVRAPPOSTA"));
    m_unit.m_nMonoblock = whole("MONOBLOCCO");
    m_unit.m_curTransport = DoubleToCurrency(real("PRZTRASP"));
    m_unit.m_bSwapParts = TruncateToInt32(real("INVERTIMANDATA"));
    const qint16 damperMaterial = small("MATSERRANDE");
    m_unit.m_nDamperMaterial = damperMaterial >= 1 && damperMaterial <= 5 ? damperMaterial : qint16(1);

    // A unit template keeps the reference, the place and the terms of the offer it is opened in.
    // The commercial terms belong to the offer: the first unit holds them.
    if (!m_session.m_bTemplateMode) {
        m_unit.m_strReference = text("Riferimento");
        const qint32 place = whole("POSMACCHINA");
        m_unit.m_nUnitPos = std::max<qint32>(place, 1);
        if (place <= 1) {
            m_header.m_strValidity = text("VALIDITA");
            m_header.m_strDelivery = text("CONSEGNA");
            m_header.m_strPayment = text("PAGAMENTO");
            m_header.m_strWarranty = text("GARANZIA");
            m_header.m_strNotes = text("NOTE");
            m_header.m_strTransport = text("TRASPORTO");
        }
    }

    const double returnInnerArea = double(m_unit.m_nReturnInnerHeight) * m_unit.m_nReturnInnerWidth;
    if (returnInnerArea > 0.0)
        m_figures.m_dReturnFaceVelocity = m_unit.m_nReturnAirFlow / (returnInnerArea / 1000000.0) / kSecondsPerHour;
}

bool COffer::LoadExtraPricesAndGlossary(CDBCmdBase& session, int idUnitRow)
{
    // both kinds of line in one statement: kind 1 the extra prices, kind 2 the glossary lines
    constexpr int kExtraPrice = 1;
    m_lines.m_arrExtraPrices.clear();
    CRowset rows;
    if (!session.query(QStringLiteral("SELECT 1 AS KIND, DESCR, PREZZO, NULL AS GLOSSARIO, NULL AS SCONTO, NULL AS NUMERO, "
                                      "ORDINE AS LINEORDER FROM EXTRA_PREZZI WHERE IDOFFERTA = ? "
                                      "UNION ALL SELECT 2, DESCR, PREZZO, GLOSSARIO, SCONTO, NUMERO, IDGLOSSARIO "
                                      "FROM \"OFFERTE GLOSSARIO\" WHERE IDSEZOFFERTA = ? ORDER BY 1, 7"),
                       {idUnitRow, idUnitRow}, rows))
        return false;
    m_lines.m_arrGlossaryLines.clear();
    for (bool more = rows.moveFirst(); more; more = rows.moveNext()) {
        if (rows.toShort(1) == kExtraPrice)
            m_lines.m_arrExtraPrices.append({rows.text(2), rows.toCurrency(3)});
        else
            m_lines.m_arrGlossaryLines.append({rows.text(2), rows.toCurrency(3), rows.toShort(5), rows.toShort(6), rows.text(4)});
    }
    return true;
}

QString COffer::BuildSectionsQuery()
{
    return QStringLiteral("SELECT IDSezOfferta, IDOfferRighe, IDSezione, Posizione, Crea, MTOP, DOUBLEUNIT "
                          "FROM OFFERTA_SEZIONI WHERE IDOfferRighe = ? ORDER BY Posizione, IDSezOfferta");
}

bool COffer::ReadStoredSections(ProgressIndicator* progress)
{
    CDBCmdBase& session = GetSession();
    CRowset rows;
    if (!session.query(BuildSectionsQuery(), {m_units.m_nIdUnitRow}, rows)) {
        // a server that cannot be reached has said so
        if (!session.connectionLost())
            platform::showMessage(QStringLiteral("Can't open selected offer"));
        return false;
    }
    CRowset accessoryRows;
    if (!session.query(CBaseSect::UnitAccessoryRowsQuery(), {m_units.m_nIdUnitRow}, accessoryRows))
        return false;
    if (progress)
        progress->SetRangeAndStep(0, rows.rowCount(), 1);

    m_unit.m_bStacked = false;
    for (bool more = rows.moveFirst(); more; more = rows.moveNext()) {
        if (rows.toShort(QStringLiteral("Crea")) != 0)
            continue;
        CBaseSect* section = CreateSection(rows.toLong(QStringLiteral("IDSezione")), -1);
        if (!section)
            continue;
        if (m_pViews && !m_pViews->AddSectionView(*section))
            return false;
        if (!m_pViews)
            LoadAccessoryDefaults(*section);
        section->m_place.onTop = rows.toLong(QStringLiteral("MTOP")) != 0;
        section->m_place.doubleUnit = rows.toShort(QStringLiteral("DOUBLEUNIT")) != 0;
        if (section->m_place.doubleUnit)
            m_unit.m_nSplitMarkPos = qint16(section->GetPosition() + 1);
        if (progress)
            progress->SetText(section->m_strName);
        const qint32 model = StoredSectionModel(m_unit, GetSectionCount() - 1);
        if (model > 0)
            section->LoadMachineData(model);
        // the catalogue's server went away: it has said so once, and the unit is not whole
        if (CatalogueUnreachable())
            return false;
        const qint32 idSezOfferta = rows.toLong(QStringLiteral("IDSezOfferta"));
        section->m_arrChildKeys = ChildKeys(rows);
        CBaseSect::MoveToSectionRows(accessoryRows, idSezOfferta);
        if (!section->LoadFromOffer(accessoryRows, m_header.m_nIdOffer, idSezOfferta))
            return false;
        if (section->m_place.onTop)
            m_unit.m_bStacked = true;
        if (progress)
            progress->StepIt();
    }
    // A fan read before the section that splits the unit took the supply part, its flow and its
    // name: it takes its own part now that the split is known.
    for (int i = 0; i < std::min(m_unit.m_nSplitIndex, GetSectionCount()); ++i) {
        CBaseSect& section = *At(i);
        const qint32 model = StoredSectionModel(m_unit, i);
        if (section.GetTypeCode() == SectionType::Fan && model > 0)
            section.LoadMachineData(model);
    }
    return true;
}

bool COffer::LoadUnitSections(ProgressIndicator* progress)
{
    const OneUnreachableServerMessage oneMessage;
    if (m_units.m_nIdUnitRow == -1)
        return false;
    // the stored rows are the whole unit: what an earlier load built goes, so nothing is loaded twice
    ClearSections();
    m_unit.m_nSplitIndex = -1;
    m_session.m_bLoading = true;
    m_session.m_bUnitReady = false;
    const bool whole = ReadStoredSections(progress);
    if (whole) {
        RebuildJunctionInspectionLists();
        // the recompute that follows the rebuild acts on a whole unit
        m_session.m_bUnitReady = true;
        // the casing's panel limits, which a recompute of the unit's model sets, before the
        // sections restore what depends on them
        TakePanelLimits();
        RestoreLoadedSections();
        if (m_pViews)
            m_pViews->UnitRebuilt();
    }
    m_session.m_bUnitReady = true;
    m_session.m_bLoading = false;
    if (!whole || !LoadExtraJunctionsAndInspections(GetSession(), m_units.m_nIdUnitRow)) {
        DiscardUnit();
        return false;
    }
    m_bUnitLoadPending = false;
    // the unit's own figures, not those of the unit held before
    ComputeUnitLength();
    PriceLoadedUnit();
    m_bUnsavedChanges = false;
    return true;
}

bool COffer::LoadStoredSections(int idOffer, int idUnitRow)
{
    const OneUnreachableServerMessage oneMessage;
    // the unit stays pending (LoadUnit): nothing of it is whole enough to be saved
    if (!LoadOfferHeader(idOffer) || !LoadUnit(idUnitRow))
        return false;
    m_session.m_bLoading = true;
    m_session.m_bUnitReady = false;
    m_session.m_bReadingAsStored = true;
    const bool read = ReadStoredSections(nullptr);
    m_session.m_bReadingAsStored = false;
    m_session.m_bLoading = false;
    return read;
}

void COffer::RestoreLoadedSections()
{
    // the fans come last: they are chosen against the drops of the sections on their air path
    QStringList missing;
    for (const bool fans : {false, true}) {
        for (int i = 0; i < GetSectionCount(); ++i) {
            CBaseSect& section = *At(i);
            if ((section.GetTypeCode() == SectionType::Fan) != fans)
                continue;
            const QString item = section.RestoreStoredState();
            if (!item.isEmpty())
                missing.append(InterfaceText(kTextStoredChoiceMissing).arg(section.m_strName).arg(i + 1).arg(item));
            if (const QString change = section.RestoredChange(); !change.isEmpty())
                missing.append(change);
        }
    }
    if (!missing.isEmpty())
        platform::showMessage(missing.join(u'\n'), QString(), platform::MessageButtons::Ok,
                              platform::MessageIcon::Warning);
}

bool COffer::LoadExtraJunctionsAndInspections(CDBCmdBase& session, int idUnitRow)
{
    // both in one statement, each in the order it was stored: kind 1 the junctions, 2 the inspections
    constexpr int kJunction = 1;
    CRowset rows;
    if (!session.query(QStringLiteral("SELECT 1 AS KIND, POSIZIONE, IDGIUNZIONE AS IDROW FROM EXTRA_GIUNZIONI "
                                      "WHERE IDOFFERRIGHE = ? UNION ALL SELECT 2, POSIZIONE, IDISPEZIONE "
                                      "FROM EXTRA_ISPEZIONI WHERE IDOFFERRIGHE = ? ORDER BY 1, 3"),
                       {idUnitRow, idUnitRow}, rows))
        return false;
    m_lines.m_arrExtraJunctions.clear();
    m_lines.m_arrExtraInspections.clear();
    for (bool more = rows.moveFirst(); more; more = rows.moveNext()) {
        const int position = rows.toShort(2);
        if (rows.toShort(1) == kJunction) {
            if (auto* junction = StoredExtraSection<CGiunzioneSect>(*this, position))
                m_lines.m_arrExtraJunctions.append(junction);
        } else if (auto* inspection = StoredExtraSection<CIspezione>(*this, position)) {
            m_lines.m_arrExtraInspections.append(inspection);
        }
    }
    RebuildJunctionInspectionLists();
    return true;
}
