#include "reports/CStampaVentGraphRpt.h"

#include "app/AppGlobals.h"
#include "charts/CGXFanGraphControl.h"
#include "offer/COffer.h"
#include "platform/values/NumberHelpers.h"
#include "sections/fans/CVentMandata.h"

namespace {

const QString kFanSheet = QStringLiteral("skventilatore.ogl");

QString ValidPart(QString part)
{
    COffer::MakeValidFileName(part);
    return part;
}

} // namespace

CStampaVentGraphRpt::CStampaVentGraphRpt(CVentMandata& fan)
    : m_fan(fan)
{
    m_strTemplates = {QString(), kFanSheet, QString(), QString()};
    m_strFooterTemplate.clear();
    SetOffer(dynamic_cast<COffer*>(fan.m_pUnit));
}

QString CStampaVentGraphRpt::GetOutputFileName()
{
    const QString offerNumber = m_fan.m_pUnit ? m_fan.m_pUnit->Header().m_strOfferNumber : QString();
    // each part a valid name, so that none leads out of the output folder
    const QString name = ValidPart(g_UserName) + ValidPart(offerNumber);
    return name + (m_fan.IsReturnFan() ? QStringLiteral("dVENT2.PDF") : QStringLiteral("VENT1.PDF"));
}

void CStampaVentGraphRpt::FillFanChart(CGXFanGraphControl& chart)
{
    m_fan.DrawViewSymbol(&chart);
}

void CStampaVentGraphRpt::ResolveValueTag(int position, const QString& cellText, QString& text)
{
    const int tag = StringToLong(cellText.mid(position + 2));
    if (tag < kFirstFanTag) {
        CPrnGridView::ResolveValueTag(position, cellText, text);
        return;
    }
    // the fan reads its code where its own data sheet has it: right behind the tag
    m_fan.GetTechnicalDescription(0, QStringLiteral("/v%1").arg(tag - kFirstFanTag), text);
}
