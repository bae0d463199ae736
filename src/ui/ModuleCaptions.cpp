/*
 * Builds the two texts that name a casing module from interface texts fetched by id and
 * locale-formatted numbers. Each text has two overloads: the one taking the offer works out the
 * plain values and hands them to the other, so both routes give the same wording.
 */
#include "ui/ModuleCaptions.h"

#include "app/InterfaceText.h"
#include "offer/COffer.h"
#include "platform/values/LocaleNumbers.h"
#include "production/CasingModel.h"

namespace ModuleCaptions {

namespace {

constexpr int kModuleCaption = 31040;
constexpr int kLabelledLength = 31070;
constexpr int kLength = 31080;

} // namespace

QString Heading(const COffer& offer, int number)
{
    return Heading(number, IsTechnicalCompartment(offer, number));
}

QString Heading(int number, bool technicalCompartment)
{
    QString heading = QStringLiteral("%1 %2").arg(InterfaceText(kModuleCaption), QString::number(number));
    if (technicalCompartment)
        heading += QStringLiteral(" (VT)");
    return heading;
}

QString SizeText(const COffer& offer, const infoPannelliSezione& module)
{
    return SizeText(OuterLengthMm(offer, module), IsLabelled(module));
}

QString SizeText(double lengthMm, bool labelled)
{
    return QStringLiteral("%1 %2 mm").arg(InterfaceText(labelled ? kLabelledLength : kLength), ShortNumberText(lengthMm, 1));
}

double OuterLengthMm(const COffer& offer, const infoPannelliSezione& module)
{
    // The frame's profile stands at both ends: a module of 1000 with a profile of 50 gives 1100.
    return module.length + 2.0 * offer.GetProfileSize();
}

bool IsLabelled(const infoPannelliSezione& module)
{
    return module.labelFlags[0] != 0 || module.labelFlags[1] != 0;
}

bool IsTechnicalCompartment(const COffer& offer, int number)
{
    // Module numbers count from 1, so in a unit of three panels only number 3 can match.
    return number == offer.UnitCasing().m_arrModulePanels.size() && offer.Unit().m_nTechCompartment != 0;
}

} // namespace ModuleCaptions
