// Saving the loaded unit as a unit template.
#include "offer/COffer.h"

#include "platform/db/CDBCmdBase.h"
#include "platform/db/CRowset.h"

#include <QDate>

#include <utility>

bool COffer::SaveUnitAsTemplate(ProgressIndicator* progress)
{
    m_session.m_bTemplateMode = true;
    return Save(nullptr, progress);
}

bool COffer::OpenTemplate(int idTemplateOffer, int idTemplateUnit)
{
    // opening one template after another keeps the offer the first one was opened from
    if (!m_session.m_bTemplateMode)
        m_session.m_nTemplateHostOffer = m_session.m_bNewOffer ? -1 : m_header.m_nIdOffer;
    m_session.m_bTemplateMode = true;
    if (LoadOffer(idTemplateOffer, idTemplateUnit))
        return true;
    m_session.m_bTemplateMode = false;
    // a load that failed after it let the unit go may have read the template offer's key
    if (m_units.m_nIdUnitRow == -1)
        TakeUnitFromTemplate();
    m_session.m_nTemplateHostOffer = -1;
    return false;
}

void COffer::TakeUnitFromTemplate()
{
    const qint32 host = std::exchange(m_session.m_nTemplateHostOffer, -1);
    m_units.m_nIdUnitRow = -1;
    m_units.m_arrUnitRows.clear();
    m_session.m_bNewUnit = true;
    // the header and the units of the stored offer as they are stored, not as the template's
    // load left them
    CRowset header;
    if (host != -1 && GetSession().query(QStringLiteral("SELECT * FROM OFFERTE WHERE IDOFFER = ?"), {host}, header)
        && header.hasRow() && LoadUnitList(host)) {
        ReadOfferHeader(header);
        m_header.m_nIdOffer = host;
        m_session.m_bNewOffer = false;
        return;
    }
    // no stored offer (or it is gone): the unit starts a new one
    m_units.m_arrUnitRows.clear();
    m_header.m_nIdOffer = -1;
    m_session.m_bNewOffer = true;
}

// A template offer is not asked its number: it takes "TMP" and the number of the current year
// after the largest one among the templates (1 when there is none). The year's lock keeps two
// users saving templates at once from taking one number.
bool COffer::TakeTemplateNumber(CDBCmdBase& session)
{
    const int year = QDate::currentDate().year();
    CRowset largest;
    if (!session.lockUntilTransactionEnds(QStringLiteral("template numbers"), year)
        || !session.query(QStringLiteral("SELECT MAX(PROGR) FROM OFFERTE WHERE ANNO = ?"), {year}, largest))
        return false;
    m_header.m_nYear = qint16(year);
    m_header.m_nProgr = qint16(largest.isNull(1) ? 1 : largest.toShort(1) + 1);
    m_header.m_strProgrs = QStringLiteral("TMP%1").arg(m_header.m_nProgr);
    m_header.m_strOfferNumber = QStringLiteral("%1-%2").arg(m_header.m_nYear).arg(m_header.m_strProgrs);
    return true;
}
