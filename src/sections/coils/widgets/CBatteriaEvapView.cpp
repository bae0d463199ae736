/*
 * Builds and runs the form on which an evaporator coil's fluid side, accessories and results are
 * edited and shown. The constructor adds its rows to those of RefrigerantCoilView, then
 * OnInitialUpdate fills the lists and hands over to the base class. ExchangeOwnFields carries
 * values between controls and section, while a changed separator or drain pan is stored at once.
 * Rate passes the section to CoilCalculation, and ShowResults writes the figures kept in the
 * section to the labels.
 */
#include "sections/coils/widgets/CBatteriaEvapView.h"

#include "controls/CDAOCombo.h"
#include "platform/values/LocaleNumbers.h"
#include "platform/values/NumberHelpers.h"
#include "sections/coils/CBatteriaEvapSect.h"
#include "sections/coils/widgets/CoilFormFields.h"
#include "sections/coils/widgets/CoilFormTexts.h"

#include <QLabel>
#include <QLineEdit>

using namespace CoilFormFields;

namespace {

using V = CBatteriaEvapView;

constexpr int kEvaporatingTempText = 992502;
constexpr int kDrainPanText = 992507;

} // namespace

CBatteriaEvapView::CBatteriaEvapView(CZEFDoc* document, QWidget* parent)
    : RefrigerantCoilView(document, CoilForm::Evaporator,
                          {IDC_FRAME, IDC_FRAME_CAPTION, IDC_SAFETY, IDC_COMPONENT_ONLY, IDC_FINNED_LENGTH,
                           IDC_FINNED_HEIGHT, {IDC_FINNED_SIZE_CAPTION}},
                          parent)
{
    Caption(0, kEvaporatingTempText, {kFluidX, Row(1) + 2, 88, 8});
    NumberEdit(IDC_EVAPORATING_TEMP, {kFluidEditX, Row(1), 34, 12}, true);
    Caption(0, CoilFormText::kCelsiusText, {kFluidEditX + 36, Row(1) + 2, 10, 8});
    Caption(0, kDrainPanText, {kFluidX, Row(2) + 2, 50, 8});
    PlaceAt(*new CDAOCombo, IDC_DRAIN_PAN, {kFluidX + 52, Row(2), 94, 12});
    PlaceAt(*new CDAOCombo, IDC_SEPARATOR, {162, Row(5), 104, 12});
    // hidden: the condensing temperature and the separator's second choice
    Caption(0, CoilFormText::kCondensingTempText, {kResultX, Row(5), 60, 8}, false);
    NumberEdit(IDC_CONDENSING_TEMP, {kResultX, Row(5), 30, 12}, true, false);
    PlaceAt(*new CDAOCombo, IDC_SEPARATOR_AUX, {kResultX, Row(5), 80, 12}, false);

    ResultRow(1033, 47253, IDC_OUTLET_HUMIDITY, 0, 2);
    ResultRow(1239, 47259, IDC_SENSIBLE_RATIO, 2, 3);
    // Hidden, yet they must exist: ShowResults looks both labels up by id and writes to them
    // without a test.
    for (int id : {IDC_REFRIGERANT_PRESSURE_DROP, IDC_COILS})
        Label(id, QString(), {kResultX, Row(5), 30, 8}, false);

    InputChangeOnEdits({IDC_INLET_AIR_TEMP, IDC_DESIGN_VALUE, IDC_INLET_HUMIDITY, IDC_EVAPORATING_TEMP,
                        IDC_CONDENSING_TEMP});
    OnChosen(IDC_SEPARATOR, &V::OnAccessoryChanged);
    OnChosen(IDC_DRAIN_PAN, &V::OnAccessoryChanged);
}

CBatteriaEvapSect* CBatteriaEvapView::Evaporator() const
{
    // Null when no section is set or it is of another class. The exchange and the accessory
    // handler test for that; ShowResults and Rate use the pointer directly and need the section in
    // place.
    return dynamic_cast<CBatteriaEvapSect*>(m_pSect);
}

void CBatteriaEvapView::OnInitialUpdate()
{
    // The lists get their items before the base class goes on, so that a choice looked up by item
    // data finds its entry.
    FillCodes(List(IDC_DUTY_KIND), {{47240, 1}, {47250, 2}, {47260, 3}});
    FillRefrigerants(false, "R410A");
    FillCodes(List(IDC_SEPARATOR), {{18000, 0}, {20190, 4}});
    // Position 1 is the entry with code 4, the choice until an exchange shows the section's own.
    List(IDC_SEPARATOR).setCurrentIndex(1);
    FillCodes(List(IDC_SEPARATOR_AUX), {{165680, 1}, {165690, 2}});
    FillCodes(List(IDC_DRAIN_PAN), {{98160, 1}, {98170, 2}, {98150, 3}});
    RefrigerantCoilView::OnInitialUpdate();
}

bool CBatteriaEvapView::ExchangeOwnFields(bool save)
{
    CBatteriaEvapSect* coil = Evaporator();
    if (!coil)
        return true;
    // The lists come before the numbers, so on saving they are stored even when a field below is
    // refused.
    ExchangeItemData(List(IDC_SEPARATOR), coil->options.separatorKind, save);
    ExchangeItemData(List(IDC_SEPARATOR_AUX), coil->options.auxChoice, save);
    ExchangeItemData(List(IDC_DRAIN_PAN), coil->options.drainPanMaterial, save);
    const auto field = [this](int id) { return qobject_cast<QLineEdit*>(Control(id)); };
    // The chain stops at the first field that returns false: with the evaporating temperature
    // refused, the duty value is already exchanged, while the condensing temperature, superheat
    // and subcooling are left untouched.
    return ExchangeRangedField(*field(IDC_DESIGN_VALUE), coil->inputs.dutyValue, save, coil->DutyField())
           && ExchangeInput(*field(IDC_EVAPORATING_TEMP), *coil, CBatteriaSect::Field::FluidInletTemp, save)
           && ExchangeRangedField(*field(IDC_CONDENSING_TEMP), coil->refrigerant.condensingTempC, save, CBatteriaSect::CondensingTempField())
           && ExchangeRangedField(*field(IDC_SUPERHEAT), coil->refrigerant.superheatK, save, CBatteriaSect::SuperheatField())
           && ExchangeRangedField(*field(IDC_SUBCOOLING), coil->refrigerant.subcoolingK, save, CBatteriaSect::SubcoolingField());
}

void CBatteriaEvapView::OnMakerChanged()
{
    FillRefrigerants(false, "R410a");
    RefrigerantCoilView::OnMakerChanged();
}

void CBatteriaEvapView::OnFluidChanged()
{
    ApplyFinRules();
}

void CBatteriaEvapView::OnAccessoryChanged()
{
    CBatteriaEvapSect* coil = Evaporator();
    if (!coil)
        return;
    // Both choices skip the full exchange, so a half-typed number elsewhere on the form cannot
    // hold them back. They are stored before TellPriceChanged, which thus finds the new values.
    coil->options.separatorKind = List(IDC_SEPARATOR).GetCurItemData();
    coil->options.drainPanMaterial = List(IDC_DRAIN_PAN).GetCurItemData();
    TellPriceChanged();
}

void CBatteriaEvapView::ShowResults()
{
    RefrigerantCoilView::ShowResults();
    const CBatteriaEvapSect* coil = Evaporator();
    const auto show = [this](int id, const QString& text) { qobject_cast<QLabel*>(Control(id))->setText(text); };
    show(IDC_OUTLET_HUMIDITY, RatedNumberText(coil->rating.outletRhPct, 2));
    show(IDC_SENSIBLE_RATIO, RatedNumberText(coil->rating.sensibleRatio, 2));
    show(IDC_REFRIGERANT_PRESSURE_DROP, RatedNumberText(coil->refrigerantRating.refrigerantDropK, 2));
    show(IDC_COILS, QString::number(coil->rating.stackedCoils));
}

void CBatteriaEvapView::Rate()
{
    CoilCalculation::RateEvaporator(*Evaporator(), *this, m_rate, FinRulesMaker());
}
