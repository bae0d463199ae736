#include "ui/ModuleCaptions.h"

#include "app/InterfaceText.h"
#include "platform/values/NumberHelpers.h"
#include "offer/COffer.h"
#include "production/CasingModel.h"

namespace ModuleCaptions {

namespace {

constexpr int kModuleCaption = 31040;
constexpr int kLabelledLength = 31070;
constexpr int kLength = 31080;

} // namespace

QString Heading(const COffer& offer, int number)
{
    QString heading = QStringLiteral("%1 %2").arg(InterfaceText(kModuleCaption), QString::number(number));
    if (number == offer.UnitCasing().m_arrModulePanels.size() && offer.Unit().m_nTechCompartment != 0)
        heading += QStringLiteral(" (VT)");
    return heading;
}

QString SizeText(const COffer& offer, const infoPannelliSezione& module)
{
    const bool labelled = module.labelFlags[0] != 0 || module.labelFlags[1] != 0;
    const double length = module.length + 2.0 * offer.GetProfileSize();
    return QStringLiteral("%1 %2 mm").arg(InterfaceText(labelled ? kLabelledLength : kLength), FormatNumber(length, 1));
}

} // namespace ModuleCaptions
