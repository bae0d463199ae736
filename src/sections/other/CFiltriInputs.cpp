/*
 * Reads, checks and stores the four values typed for a filter section. SetInput passes a value
 * through AcceptInput with the caption, range and decimals from InputFieldOf, then through
 * KeepsDropOrder, and writes m_typed only when both agree. A false return therefore leaves the
 * stored value as it was. Input and HeldInputs give the stored values back to the form.
 */
#include "sections/other/CFiltri.h"

#include "app/InputField.h"
#include "app/InterfaceText.h"
#include "platform/messages/MessageBox.h"
#include "platform/values/LocaleNumbers.h"
#include "platform/values/NumberHelpers.h"

#include <QtMath>

namespace {

// Names of the fields, the form's captions.
constexpr int kPressureDropText = 90501;
constexpr int kFinalPressureDropText = 90502;
constexpr int kPriceText = 90503;
constexpr int kBagLengthText = 90505;
// the clean drop typed above the final one: (%1 clean, %2 final)
constexpr int kDropOrderText = 975470;

// A filter cannot take more than the fans give: none of the catalogues gives more than 5000 Pa.
constexpr NumberRange kPressureDropPa{0.0, 5000.0};
// No section of the casing is longer than 2000 mm.
constexpr NumberRange kBagLengthMm{0.0, 2000.0};
constexpr int kCents = 2;
// drops and bag lengths are kept in whole pascals and millimetres
constexpr int kWhole = 0;

} // namespace

double CFiltri::Input(Field field) const
{
    switch (field) {
    case Field::PressureDrop: return m_typed.cleanPressureDropPa;
    case Field::FinalPressureDrop: return m_typed.finalPressureDropPa;
    case Field::Price: return m_typed.setPrice;
    case Field::BagLength: return m_typed.bagLengthMm;
    }
    return 0.0;
}

InputField CFiltri::InputFieldOf(Field field) const
{
    switch (field) {
    case Field::PressureDrop: return {kPressureDropText, kPressureDropPa, kWhole};
    case Field::FinalPressureDrop: return {kFinalPressureDropText, kPressureDropPa, kWhole};
    case Field::Price: return {kPriceText, kPriceRange, kCents};
    case Field::BagLength: return {kBagLengthText, kBagLengthMm, kWhole};
    }
    return {};
}

// Compares the new drop with the other one already stored. Zero or less on either side counts as
// not given and passes, so the two drops can be typed in either order. With a final drop of 250 Pa
// stored, a clean drop of 300 is refused, while 250 passes because equal drops are allowed.
bool CFiltri::KeepsDropOrder(Field field, double value) const
{
    if (value <= 0.0)
        return true;
    if (field == Field::PressureDrop)
        return m_typed.finalPressureDropPa <= 0 || value <= m_typed.finalPressureDropPa;
    if (field == Field::FinalPressureDrop)
        return m_typed.cleanPressureDropPa <= 0 || value >= m_typed.cleanPressureDropPa;
    return true;
}

bool CFiltri::SetInput(Field field, double value)
{
    if (!AcceptInput(InputFieldOf(field), value))
        return false;
    if (!KeepsDropOrder(field, value)) {
        // The message shows the pair as it would have become: the refused value in its own place,
        // the stored one in the other.
        platform::showMessage(InterfaceText(kDropOrderText)
                                  .arg(TypedNumberText(field == Field::PressureDrop ? value : m_typed.cleanPressureDropPa),
                                       TypedNumberText(field == Field::FinalPressureDrop ? value : m_typed.finalPressureDropPa)),
                              QString(), platform::MessageButtons::Ok, platform::MessageIcon::Warning);
        return false;
    }
    switch (field) {
    // The field ranges end at 5000 Pa and 2000 mm, well inside qint16, so the narrowing loses
    // nothing within them.
    case Field::PressureDrop: m_typed.cleanPressureDropPa = qint16(qRound(value)); break;
    case Field::FinalPressureDrop: m_typed.finalPressureDropPa = qint16(qRound(value)); break;
    case Field::Price: m_typed.setPrice = RoundToDecimals(value, kCents); break;
    case Field::BagLength: m_typed.bagLengthMm = qint16(qRound(value)); break;
    }
    return true;
}

QList<HeldInput> CFiltri::HeldInputs() const
{
    return HeldInputsOf(*this, {Field::PressureDrop, Field::FinalPressureDrop, Field::Price, Field::BagLength});
}
