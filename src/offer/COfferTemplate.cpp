// Saving the loaded unit as a unit template.
#include "offer/COffer.h"

#include "platform/db/CDBCmdBase.h"

#include <QDate>

bool COffer::SaveUnitAsTemplate(ProgressIndicator* progress)
{
    m_session.m_bTemplateMode = true;
    return Save(nullptr, progress);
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
