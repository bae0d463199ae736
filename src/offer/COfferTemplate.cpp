// Saving the loaded unit as a unit template.
#include "offer/COffer.h"

#include "offer/OfferNumberPrompt.h"
#include "offer/StoredOffers.h"

#include <QDate>

namespace {

// A template offer is not asked its number: it takes "TMP" and the number of the current year
// after the largest one among the templates (1 when there is none, or when it cannot be read).
class TemplateNumber : public OfferNumberPrompt
{
public:
    TemplateNumber(COffer& offer, CDBCmdBase& templates) : m_offer(offer), m_templates(templates) {}

    bool AskOfferNumber(QString& number) override
    {
        const std::optional<int> largest = LargestOfferNumber(m_templates, QDate::currentDate().year());
        m_offer.m_nProgr = qint16(largest ? *largest + 1 : 1);
        number = QStringLiteral("TMP%1").arg(m_offer.m_nProgr);
        return true;
    }

private:
    COffer& m_offer;
    CDBCmdBase& m_templates;
};

} // namespace

bool COffer::SaveUnitAsTemplate(ProgressIndicator* progress)
{
    m_bTemplateMode = true;
    TemplateNumber number(*this, GetSession());
    return SaveOffer(number, progress);
}
