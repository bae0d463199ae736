/*
 * Adds the condenser's own fields to the shared refrigerant coil form: condensing temperature and
 * pressure, a fluid flow and imposed circuits. Temperature and pressure are alternatives, with 0
 * meaning not given, so typing one clears the other in both section and form. Changing the fluid
 * drops the pressure and, where needed, resets the temperature to a default. ExchangeOwnFields
 * moves the values between form and section, and Rate hands the section to the calculation
 * together with the fluid flow, which only the form holds.
 */
#include "sections/coils/widgets/CBatteriaCondView.h"

#include "app/InterfaceText.h"
#include "platform/messages/MessageBox.h"
#include "platform/values/LocaleNumbers.h"
#include "sections/coils/CBatteriaCondSect.h"
#include "sections/coils/widgets/CoilFormFields.h"
#include "sections/coils/widgets/CoilFormTexts.h"

#include <QLabel>
#include <QLineEdit>

using namespace CoilFormFields;

namespace {

using V = CBatteriaCondView;

constexpr qint32 kSteam = CBatteriaCondSect::kSteamFluid;

constexpr int kCondensingPressureText = 992501;
constexpr int kFluidFlowText = 992505;
constexpr int kImposedCircuitsText = 992506;

} // namespace

// The list of ids tells the base class which numbers this form uses for the controls it shares
// with other refrigerant coil forms; the constructor body adds only the condenser's own.
CBatteriaCondView::CBatteriaCondView(CZEFDoc* document, QWidget* parent)
    : RefrigerantCoilView(document, CoilForm::Condenser,
                          {IDC_FRAME, IDC_FRAME_CAPTION, IDC_SAFETY, IDC_COMPONENT_ONLY, IDC_FINNED_LENGTH,
                           IDC_FINNED_HEIGHT, {IDC_FINNED_SIZE_CAPTION, IDC_FINNED_SIZE_TIMES}},
                          parent)
{
    Caption(0, CoilFormText::kCondensingTempText, {kFluidX, Row(1) + 2, 88, 8});
    NumberEdit(IDC_CONDENSING_TEMP, {kFluidEditX, Row(1), 34, 12}, true);
    Caption(0, CoilFormText::kCelsiusText, {kFluidEditX + 36, Row(1) + 2, 10, 8});
    Caption(0, kCondensingPressureText, {kFluidX, Row(2) + 2, 88, 8});
    NumberEdit(IDC_CONDENSING_PRESSURE, {kFluidEditX, Row(2), 34, 12}, true);
    // hidden: the fluid flow the rating may take and the circuits it may be given
    Caption(0, kFluidFlowText, {kResultX, Row(5), 60, 8}, false);
    // Hidden, yet required: ExchangeOwnFields uses this field and the imposed circuits through
    // unchecked pointers, and ShowResults writes to the label below.
    NumberEdit(IDC_FLUID_FLOW_VALUE, {kResultX, Row(5), 30, 12}, true, false);
    Caption(0, kImposedCircuitsText, {kResultX, Row(5), 60, 8}, false);
    NumberEdit(IDC_IMPOSED_CIRCUITS, {kResultX, Row(5), 30, 12}, false, false);
    Label(IDC_REFRIGERANT_PRESSURE_DROP, QString(), {kResultX, Row(5), 30, 8}, false);

    InputChangeOnEdits({IDC_INLET_AIR_TEMP, IDC_DESIGN_VALUE, IDC_INLET_HUMIDITY});
    // textEdited fires for the user's typing but not for setText, so clearing the other field in
    // the handler cannot trigger it in turn. The id is captured by value because the loop variable
    // is gone when the signal arrives, and the wrapper is there because exceptions must not escape
    // from a slot into Qt.
    for (int id : {IDC_CONDENSING_TEMP, IDC_CONDENSING_PRESSURE})
        connect(qobject_cast<QLineEdit*>(Control(id)), &QLineEdit::textEdited, this,
                [this, id] { platform::reportExceptions([this, id] { OnCondensingValueTyped(id); }); });
}

// Null when no section is set or when it is of another kind.
CBatteriaCondSect* CBatteriaCondView::Condenser() const
{
    return dynamic_cast<CBatteriaCondSect*>(m_pSect);
}

void CBatteriaCondView::OnInitialUpdate()
{
    // Both lists are filled before the base class does its part, which can then rely on their
    // entries.
    FillCodes(List(IDC_DUTY_KIND), {{47240, 1}, {47251, 2}, {47260, 3}});
    FillRefrigerants(true, "R410A");
    RefrigerantCoilView::OnInitialUpdate();
}

bool CBatteriaCondView::ExchangeOwnFields(bool save)
{
    CBatteriaCondSect* coil = Condenser();
    if (!coil)
        return true;
    const auto field = [this](int id) { return qobject_cast<QLineEdit*>(Control(id)); };
    // The chain stops at the first field refused, leaving later ones unsaved. The fluid flow goes
    // into a member of the form rather than the section, so it is not kept with the coil.
    return ExchangeRangedField(*field(IDC_DESIGN_VALUE), coil->inputs.dutyValue, save, coil->DutyField())
           && ExchangeInput(*field(IDC_CONDENSING_TEMP), *coil, CBatteriaSect::Field::FluidInletTemp, save)
           && ExchangeRangedField(*field(IDC_CONDENSING_PRESSURE), coil->refrigerant.condensingPressureBar, save,
                                  CBatteriaSect::CondensingPressureField())
           && ExchangeRangedField(*field(IDC_SUPERHEAT), coil->refrigerant.superheatK, save, CBatteriaSect::SuperheatField())
           && ExchangeRangedField(*field(IDC_SUBCOOLING), coil->refrigerant.subcoolingK, save, CBatteriaSect::SubcoolingField())
           && ExchangeField(*field(IDC_FLUID_FLOW_VALUE), m_fluidFlowValue, save, {kFluidFlowText, kAnyNumberRange})
           && ExchangeRangedField(*field(IDC_IMPOSED_CIRCUITS), coil->refrigerant.imposedCircuits, save,
                                  CBatteriaSect::ImposedCircuitsField());
}

// Keeps at most one of the two condensing values in force. If the section holds 24 bar and the
// user types a temperature, the pressure becomes 0 in section and field. The typed value itself is
// stored only by the next save.
void CBatteriaCondView::OnCondensingValueTyped(int typedId)
{
    CBatteriaCondSect* coil = Condenser();
    if (!coil)
        return;
    // The conditional in the next statement yields the section's member itself, not a copy, so the
    // assignment clears whichever value was not typed.
    const bool temperatureTyped = typedId == IDC_CONDENSING_TEMP;
    (temperatureTyped ? coil->refrigerant.condensingPressureBar : coil->inputs.fluidInletTempC) = 0.0;
    auto* other = qobject_cast<QLineEdit*>(Control(temperatureTyped ? IDC_CONDENSING_PRESSURE : IDC_CONDENSING_TEMP));
    other->setText(TypedNumberText(0.0));
}

void CBatteriaCondView::OnFluidChanged()
{
    CBatteriaCondSect* coil = Condenser();
    if (!coil)
        return;
    // Must be read before the save below, which overwrites the stored fluid with the new choice.
    const bool wasSteam = coil->inputs.fluidCode == kSteam;
    // The save also stores whatever pressure is still in the field, so the pressure can be cleared
    // only after it.
    if (!UpdateData(true))
        return;
    // a pressure belongs to the fluid it was typed for; the condensing temperature stays among
    // refrigerants, and a coil left with neither, or switched between steam and a refrigerant
    // (whose temperatures no longer meet), condenses at its fluid's usual temperature
    coil->refrigerant.condensingPressureBar = 0.0;
    const bool steam = coil->inputs.fluidCode == kSteam;
    // Between two refrigerants a temperature of 45 °C is kept. It is replaced when it is 0, as
    // after typing a pressure, or when steam is involved on just one side of the change.
    if (coil->inputs.fluidInletTempC == 0.0 || steam != wasSteam)
        coil->inputs.fluidInletTempC = CBatteriaCondSect::DefaultCondensingTempC(coil->inputs.fluidCode);
    coil->SetNameText(steam ? kSteamNameText : kRefrigerantNameText);
    // The rule can alter the lists, so it runs before their state is stored in the section, and
    // the section is shown only after that.
    m_lists.ApplySteamRule(steam);
    m_lists.Store(CoilListFields::Of(*coil));
    ShowSectionValues();
    ApplyFinRules();
    OnInputChanged();
}

// Needs a condenser to be set: the pointer is used unchecked.
void CBatteriaCondView::ShowResults()
{
    RefrigerantCoilView::ShowResults();
    const CBatteriaCondSect* coil = Condenser();
    qobject_cast<QLabel*>(Control(IDC_REFRIGERANT_PRESSURE_DROP))->setText(RatedNumberText(coil->refrigerantRating.refrigerantDropK, 2));
}

// The imposed circuits travel inside the section, while the fluid flow has to be passed
// separately.
void CBatteriaCondView::Rate()
{
    CoilCalculation::RateCondenser(*Condenser(), *this, m_rate, FinRulesMaker(), m_fluidFlowValue);
}
