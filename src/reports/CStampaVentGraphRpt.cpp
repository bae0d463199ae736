/*
 * Fits the general report to a single fan: the constructor sets its one template, and the
 * overrides answer the chart and value tags from the fan while the report's cells are resolved.
 * Tags below the fan's range go on to the base class.
 */
#include "reports/CStampaVentGraphRpt.h"

#include "app/AppGlobals.h"
#include "charts/CGXFanGraphControl.h"
#include "offer/COffer.h"
#include "platform/values/NumberHelpers.h"
#include "reports/ReportFileName.h"
#include "sections/fans/CVentMandata.h"

namespace {

const QString kFanSheet = QStringLiteral("skventilatore.ogl");

} // namespace

CStampaVentGraphRpt::CStampaVentGraphRpt(CVentMandata& fan)
    : m_fan(fan)
{
    // AddCoverPages starts at index 1 and skips empty names, so the sheet belongs in the second
    // place; the first is the section template.
    m_strTemplates = {QString(), kFanSheet, QString(), QString()};
    m_strFooterTemplate.clear();
    SetOffer(dynamic_cast<COffer*>(fan.m_pUnit));
}

QString CStampaVentGraphRpt::GetOutputFileName()
{
    ReportFileName name;
    name.userName = g_UserName;
    // the unit's letters keep the sheets of the offer's units apart
    if (m_fan.m_pUnit) {
        name.offerNumber = m_fan.m_pUnit->Header().m_strOfferNumber;
        name.unitNumber = m_fan.m_pUnit->Unit().m_nUnitPos;
    }
    name.sheetKind = m_fan.IsReturnFan() ? QStringLiteral("dVENT2") : QStringLiteral("VENT1");
    return name.Build(QStringLiteral("PDF"));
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
        // For example "/v1012" reaches the fan as "/v12"; the position is 0 because the rebuilt
        // string starts with the tag.
        return;
    }
    // the fan reads its code where its own data sheet has it: right behind the tag
    m_fan.GetTechnicalDescription(0, QStringLiteral("/v%1").arg(tag - kFirstFanTag), text);
}
