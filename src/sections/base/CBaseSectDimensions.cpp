// What a section measures and what it takes out of the air: length, height, inner face, casing
// area, weight, pressure drop and sound attenuation.
#include "sections/base/CBaseSect.h"

#include "app/AppDatabases.h"
#include "app/CZEFApp.h"
#include "app/CatalogueTables.h"
#include "app/infoCfgSezione.h"
#include "offer/OfferSession.h"
#include "platform/db/CRowset.h"
#include "platform/db/SchemaDescription.h"
#include "platform/values/NumberHelpers.h"
#include "sections/base/SectionUnit.h"

namespace {
constexpr int kOwnPressureDrop = -10;

// the face velocities, m/s, of the six pressure-drop columns
constexpr std::array<double, 6> kDropVelocities{1.5, 1.9, 2.3, 2.7, 3.1, 3.5};

bool InProductionMode(const SectionUnit* offer)
{
    return offer && offer->Session().m_bProductionMode;
}

} // namespace

// --- Lengths and heights -------------------------------------------------------------------------

void CBaseSect::LoadMachineData(int idModel)
{
    m_catalogue.lengthMm = 0;
    // A section made outside the offer's factory may have no type code yet: a type without
    // configuration has no length of the model.
    const infoCfgSezione* config = FindSectionConfig(m_nTypeCode);
    const int column = config ? config->POSLEN : 0;
    // the first column is the model key: 0 and 1 both mean "no length of the model"
    if (column <= 1)
        return;
    const TableDescription* lengths =
        SchemaDescription::program().table(QStringLiteral("macchine"), QStringLiteral("LUNGHEZZE"));
    if (!lengths || column > lengths->columns.size())
        return;
    CRowset row;
    if (!appSessions().m_dbMacchine.query(QStringLiteral("SELECT * FROM LUNGHEZZE WHERE IDMacchina = ?"),
                                          {idModel}, row)
        || !row.hasRow())
        return;
    m_catalogue.lengthMm = row.toLong(lengths->columns[column - 1].name);
}

bool CBaseSect::ReportsProductionLength() const
{
    return InProductionMode(m_pUnit);
}

double CBaseSect::GetLength()
{
    if (!m_state.loaded)
        return -1.0;
    if (ReportsProductionLength())
        return m_casing.fixedLengthMm;
    m_dLength = GetKindLength();
    return m_dLength;
}

double CBaseSect::GetKindLength()
{
    // a kind without a configuration gives no length before its catalogue does
    const infoCfgSezione* config = m_catalogue.lengthMm > 0 ? nullptr : FindSectionConfig(m_nTypeCode);
    if (m_catalogue.lengthMm <= 0 && !config)
        return -1.0;
    const double configured = config ? config->LEN : m_catalogue.lengthMm;
    double length = configured + m_dExtraLength;
    // the module's closing frame profile stands inside the last section
    if (IsLastInModule())
        length -= Offer().GetProfileSize();
    if (m_nTypeCode == SectionType::PlateRecovery)
        length += m_dPlateExtraLength;
    return length;
}

double CBaseSect::GetCountedLength()
{
    const double length = GetLength();
    return length < 0.0 ? GetKindLength() : length;
}

double CBaseSect::GetShownLength()
{
    return GetLength();
}

double CBaseSect::GetHeight()
{
    if (InProductionMode(m_pUnit) && m_casing.fixedHeightMm != 0.0)
        return m_casing.fixedHeightMm;
    if (!m_state.loaded)
        return 0.0;
    return Offer().GetHeight(m_nPosition) + Offer().PanelThicknessFromCode(-1);
}

double CBaseSect::GetTransportLength()
{
    return GetLength();
}

// where a symbol or a dimension marks the middle of the section, clear of the frame profile
double CBaseSect::GetHalfLength()
{
    const double length = GetLength();
    return length > 110.0 ? length / 2.0 - 50.0 : length / 2.0;
}

double CBaseSect::GetFirstPartLength()
{
    return 0.0;
}

double CBaseSect::GetSecondPartLength()
{
    return 0.0;
}

double CBaseSect::GetPartHeight()
{
    return -1.0;
}

double CBaseSect::GetSideExtra1()
{
    return m_pUnit ? 100.0 : 0.0;
}

double CBaseSect::GetSideExtra2()
{
    return 100.0;
}

double CBaseSect::GetRowDimension()
{
    return 0.0;
}

double CBaseSect::GetOptionalValueA()
{
    return InProductionMode(m_pUnit) ? m_casing.editedValueA : 0.0;
}

double CBaseSect::GetOptionalValueB()
{
    return InProductionMode(m_pUnit) ? m_casing.editedValueB : 0.0;
}

// --- Inner face and casing -----------------------------------------------------------------------

double CBaseSect::GetInnerHeight()
{
    return Offer().GetInnerHeight(m_nPosition);
}

double CBaseSect::GetInnerWidth()
{
    return Offer().GetRowBaseWidth(m_nPosition);
}

double CBaseSect::GetHeightMargin()
{
    return (Offer().GetHeightForSection(m_nPosition) - GetInnerHeight()) * 0.5;
}

double CBaseSect::GetWidthMargin()
{
    return (Offer().GetWidthForSection(m_nPosition) - GetInnerWidth()) * 0.5;
}

void CBaseSect::GetFaceSize(std::array<int, 2>& size)
{
    size[0] = TruncateToInt32(Offer().GetRowBaseWidth(m_nPosition));
    size[1] = TruncateToInt32(Offer().GetInnerHeight(m_nPosition));
}

double CBaseSect::GetCasingArea()
{
    const SectionUnit& offer = Offer();
    return (offer.GetWidth(m_nPosition) + offer.GetHeight(m_nPosition)) * TruncateToInt32(GetLength())
           / 1'000'000.0;
}

double CBaseSect::GetOmegaWidth()
{
    return m_state.loaded ? Offer().GetNetWidth(99) : 0.0;
}

double CBaseSect::GetWeight()
{
    return GetCasingWeight();
}

double CBaseSect::GetCasingWeight()
{
    return GetSheetMetalWeight();
}

// --- Pressure drop ----------------------------------------------------------------------------------

double CBaseSect::GetPressureDrop()
{
    if (!IsComplete())
        return -1.0;
    // read once: the section keeps the rule it was made with
    if (m_catalogue.idPressureDropRule == -1)
        m_catalogue.idPressureDropRule = SectionConfig().IDPERDITE;
    if (m_catalogue.idPressureDropRule == kOwnPressureDrop)
        return m_catalogue.storedPressureDropPa;
    if (m_catalogue.idPressureDropRule == 0)
        return 0.0;
    return GetTablePressureDrop(m_catalogue.idPressureDropRule);
}

// Linear between the table's velocities, proportional below the first, the last value above
// the last: a drop read off the table is never extrapolated.
double CBaseSect::GetTablePressureDrop(int tableId)
{
    CCachedRecordset& drops = theApp.m_pRsPressureDrops;
    drops.MoveFirst();
    drops.Find(QStringLiteral("IDSEZIONE = %1").arg(tableId));
    if (drops.IsEOF())
        return 0.0;
    const std::array<double, 6>& p = theApp.m_accPressureDrops.P;
    const double v = Offer().GetFaceVelocity(m_nPosition);
    if (v < kDropVelocities.front())
        return v / kDropVelocities.front() * p.front();
    for (std::size_t i = 0; i + 1 < kDropVelocities.size(); ++i) {
        if (v < kDropVelocities[i + 1])
            return (v - kDropVelocities[i]) / 0.4 * (p[i + 1] - p[i]) + p[i];
    }
    return p.back();
}

// --- Sound --------------------------------------------------------------------------------------

void CBaseSect::SetAttenuation(double key, double add)
{
    for (const std::array<double, 10>& row : g_SectionAttenuation) {
        if (row[0] != key)
            continue;
        for (std::size_t band = 0; band < m_bands.size(); ++band)
            m_bands[band] = add == 0.0 ? row[band + 2] : m_bands[band] + row[band + 2];
        return;
    }
}

void CBaseSect::ApplyAttenuation(std::array<double, 8>& spectrum)
{
    for (std::size_t band = 0; band < spectrum.size(); ++band)
        spectrum[band] -= m_bands[band];
}
