#include "sections/humidifiers/widgets/CUmidifVaporeView.h"

#include "app/AppDatabases.h"
#include "app/CHintObj.h"
#include "app/InterfaceText.h"
#include "app/widgets/NumberField.h"
#include "controls/CDAOCombo.h"
#include "controls/CEditH.h"
#include "controls/CEditHNum.h"
#include "offer/CZEFDoc.h"
#include "offer/UnitRow.h"
#include "platform/messages/MessageBox.h"
#include "platform/values/LocaleNumbers.h"
#include "platform/uikit/DialogUnits.h"
#include "sections/base/SectionChangedNotifier.h"
#include "sections/base/SectionUnit.h"
#include "sections/base/widgets/FormControls.h"
#include "sections/humidifiers/CUmidifPacco.h"
#include "sections/humidifiers/CUmidifVapore.h"
#include "sections/base/widgets/FormTexts.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include <cmath>

namespace {
// the distributors' material that an electric heater just after the humidifier does not take
constexpr int kMaterialBeforeHeater = 217;
constexpr int kMaterialNextToHeater = 214;
// the pack's thickness, the one kind of row 1 that is not the steam variant
constexpr int kPackThicknessKind = CUmidifPacco::kThicknessKind;
// the rows whose change the section's neighbours must hear of
constexpr int kMaterialKind = CUmidifVapore::kMaterialKind;
constexpr int kSteamDistributorKind = 210;

constexpr int kNoError = 0;
// a variant just chosen, not yet calculated
constexpr int kNotCalculated = -1;

constexpr int kInletText = 80470;
constexpr int kOutletText = 80480;
constexpr int kCalculationFailedText = 30140;
constexpr int kNoInletAirText = 993342;
constexpr int kCalculateText = 10450;
constexpr int kSteamFlowText = 915800;
constexpr int kControlTypeText = 915801;
constexpr int kProducerText = 915802;
constexpr int kPrintTreatmentsText = 915803;
// "... cannot reach %1 % ...": the inlet's %2 % is as humid already, or the air would saturate
constexpr int kOutletNotAboveInletText = 993461;
constexpr int kOutletSaturatedText = 993462;
// "%1 is not a number."
constexpr int kNotANumberText = 975102;
// a producer's humidifier gives at most its output: an outlet that takes more steam (%1 %, %2
// kg/h needed, %3 kg/h given), a steam flow above it (%1 given, %2 the flow), the efficiency's
// steam above it (%1 given, %2 called for, %3 % the outlet reached)
constexpr int kOutletBeyondOutputText = 993570;
constexpr int kFlowBeyondOutputText = 993571;
constexpr int kEfficiencyBeyondOutputText = 993572;

constexpr int kAccessoryLevel = 2;

using V = CUmidifVaporeView;
constexpr std::initializer_list<int> kSteamFlowControls = {V::IDC_STEAM_FLOW_CAPTION, V::IDC_STEAM_FLOW,
                                                           V::IDC_STEAM_FLOW_UNIT};
constexpr std::initializer_list<int> kButtons = {V::IDC_STEAM_CALCULATE, V::IDC_RECALCULATE};
constexpr std::initializer_list<int> kProducerControls = {V::IDC_PRODUCER, V::IDC_CONTROL_TYPE,
                                                          V::IDC_PRODUCER_CAPTION, V::IDC_CONTROL_TYPE_CAPTION};
constexpr std::initializer_list<int> kDxControls = {V::IDC_DX_CAPTION, V::IDC_DX};
constexpr std::initializer_list<int> kStateControls = {
    V::IDC_TEMP_IN,       V::IDC_HUMIDITY_IN,      V::IDC_TEMP_OUT,       V::IDC_HUMIDITY_OUT,
    V::IDC_TEMP_IN_UNIT,  V::IDC_HUMIDITY_IN_UNIT, V::IDC_TEMP_OUT_UNIT,  V::IDC_HUMIDITY_OUT_UNIT,
    V::IDC_INLET_CAPTION, V::IDC_OUTLET_CAPTION};

} // namespace

CUmidifVaporeView::CUmidifVaporeView(CZEFDoc* document, QWidget* parent)
    : CBaseGrid(document, kDialogId, parent), m_controlType(new CDAOCombo), m_producer(new CDAOCombo)
{
    LayOutDialog143();
    const auto onClick = [this](int id, void (CUmidifVaporeView::*handler)()) {
        connect(qobject_cast<QAbstractButton*>(Control(id)), &QAbstractButton::clicked, this,
                [this, handler] { platform::reportExceptions([this, handler] { (this->*handler)(); }); });
    };
    onClick(IDC_STEAM_CALCULATE, &CUmidifVaporeView::OnCalculateHumidifier);
    onClick(IDC_RECALCULATE, &CUmidifVaporeView::OnRecalculate);
    // only the user's choices: filling or selecting by the program is no choice
    connect(m_controlType, &QComboBox::activated, this,
            [this] { platform::reportExceptions([this] { OnControlTypeChosen(); }); });
    connect(m_producer, &QComboBox::activated, this,
            [this] { platform::reportExceptions([this] { OnProducerChosen(); }); });
}

// Positions in dialog units of the form's font.
void CUmidifVaporeView::LayOutDialog143()
{
    setFont(QFont(QStringLiteral("Verdana"), 8));
    const platform::DialogUnits units(font());
    setMinimumSize(units.toPixels(0, 0, 426, 153).size());
    const auto place = [&](QWidget& control, int id, QRect rect, bool visible) {
        PlaceControl(*this, units, control, id, rect, visible);
    };
    const auto label = [&](int id, const QString& caption, QRect rect, bool visible) {
        place(*new QLabel(caption), id, rect, visible);
    };
    const auto edit = [&](int id, QRect rect, bool visible) {
        auto* control = new CEditHNum;
        control->m_bAllowDecimal = true;
        control->setAlignment(Qt::AlignCenter);
        place(*control, id, rect, visible);
        return control;
    };

    const FormHeader header{.grid = {7, 7, 228, 110},
                            .lengthCaption = {243, 9, 82, 8},
                            .length = {328, 7, 50, 12},
                            .viewButton = {383, 6, 36, 14},
                            .title = {243, 23, 176, 40}};
    header.Place(*this, units, Grid(), m_title);

    place(MakeTextControl<QLabel>(kInletText), IDC_INLET_CAPTION, {243, 66, 86, 8}, true);
    place(MakeTextControl<QLabel>(kOutletText), IDC_OUTLET_CAPTION, {333, 66, 86, 8}, true);
    edit(IDC_TEMP_IN, {243, 77, 40, 12}, true);
    label(IDC_TEMP_IN_UNIT, QStringLiteral("°C"), {286, 79, 14, 8}, true);
    edit(IDC_HUMIDITY_IN, {243, 92, 40, 12}, true);
    label(IDC_HUMIDITY_IN_UNIT, QStringLiteral("%"), {286, 94, 14, 8}, true);
    // the outlet is the calculation's result: shown, not typed; a steam variant takes the
    // outlet humidity it is to reach (ShowVariantControls)
    edit(IDC_TEMP_OUT, {333, 77, 40, 12}, true)->setReadOnly(true);
    label(IDC_TEMP_OUT_UNIT, QStringLiteral("°C"), {376, 79, 14, 8}, true);
    edit(IDC_HUMIDITY_OUT, {333, 92, 40, 12}, true)->setReadOnly(true);
    label(IDC_HUMIDITY_OUT_UNIT, QStringLiteral("%"), {376, 94, 14, 8}, true);
    place(MakeTextControl<QCheckBox>(kPrintTreatmentsText), IDC_PRINT_TREATMENTS, {243, 108, 120, 10}, false);

    place(MakeTextControl<QLabel>(kSteamFlowText), IDC_STEAM_FLOW_CAPTION, {7, 123, 60, 8}, false);
    edit(IDC_STEAM_FLOW, {70, 121, 40, 12}, false);
    label(IDC_STEAM_FLOW_UNIT, QStringLiteral("kg/h"), {113, 123, 20, 8}, false);
    label(IDC_DX_CAPTION, QStringLiteral("Dx"), {140, 123, 14, 8}, false);
    // the humidity the calculation added, g/kg: shown, not typed
    edit(IDC_DX, {156, 121, 40, 12}, false)->setReadOnly(true);
    place(MakeTextControl<QLabel>(kControlTypeText), IDC_CONTROL_TYPE_CAPTION, {7, 138, 28, 8}, false);
    place(*m_controlType, IDC_CONTROL_TYPE, {38, 136, 100, 12}, false);
    place(MakeTextControl<QLabel>(kProducerText), IDC_PRODUCER_CAPTION, {143, 138, 42, 8}, false);
    place(*m_producer, IDC_PRODUCER, {188, 136, 128, 12}, false);
    auto* selection = new QPushButton(QStringLiteral("Selezione"));
    selection->setEnabled(false);
    place(*selection, IDC_SELECTION, {321, 135, 44, 14}, false);
    place(*new QPushButton(QStringLiteral("?")), IDC_RECALCULATE, {350, 121, 16, 14}, false);
    place(MakeTextControl<QPushButton>(kCalculateText), IDC_STEAM_CALCULATE, {369, 135, 50, 14}, true);
}

void CUmidifVaporeView::FillLists()
{
    m_controlType->FillItems({{101130, "", 0}, {101140, "", 1}, {101150, "", 2}});
    KeepEntryTextNumbers(*m_controlType, {101130, 101140, 101150});
    m_producer->OpenSession(&g_DataSourceMacchine, 1, 3);
    if (m_producer->OpenQuery(QStringLiteral("SELECT * FROM PRODUTTORI ORDER BY IDPRODUTTORE")))
        m_producer->FillFromRowset();
}

void CUmidifVaporeView::OnInitialUpdate()
{
    if (Steam())
        FillLists();
    CBaseGrid::OnInitialUpdate();
}

CUmidificatore* CUmidifVaporeView::Humidifier() const
{
    return dynamic_cast<CUmidificatore*>(m_pSect);
}

CUmidifVapore* CUmidifVaporeView::Steam() const
{
    return dynamic_cast<CUmidifVapore*>(m_pSect);
}

bool CUmidifVaporeView::UpdateData(bool save)
{
    CUmidificatore* humidifier = Humidifier();
    if (!humidifier)
        return true;
    if (!save) {
        qobject_cast<CEditH*>(Control(IDC_LENGTH))
            ->setText(QString::number(std::trunc(humidifier->GetLength()), 'f', 0));
    }
    const auto number = [&](int id, double& value) { ExchangeNumber(*qobject_cast<CEditH*>(Control(id)), value, save); };
    // a value the section refuses leaves its last valid one; one message at a time
    using Field = CUmidificatore::Field;
    const auto input = [&](int id, Field field) {
        return ExchangeInput(*qobject_cast<QLineEdit*>(Control(id)), *humidifier, field, save);
    };
    HumidifierDuty& duty = humidifier->duty;
    // The inlet state is what the calculation starts from. The outlet is its result, shown and
    // never read back. The steam flow is stored and printed, as the flow of the texts too.
    const bool statesTaken = input(IDC_TEMP_IN, Field::InletTemperature) && input(IDC_HUMIDITY_IN, Field::InletHumidity)
                             && input(IDC_STEAM_FLOW, Field::SteamFlow);
    if (!save) {
        number(IDC_TEMP_OUT, duty.outlet.tempC);
        number(IDC_HUMIDITY_OUT, duty.outlet.relHumidityPct);
        number(IDC_DX, duty.outlet.addedGPerKg);
        m_shownOutletHumidity = qobject_cast<QLineEdit*>(Control(IDC_HUMIDITY_OUT))->text();
        m_shownSteamFlowKgh = humidifier->feed.steamFlowKgh;
    }
    auto* print = qobject_cast<QCheckBox*>(Control(IDC_PRINT_TREATMENTS));
    if (save)
        humidifier->printsTreatment = print->isChecked();
    else
        print->setChecked(humidifier->printsTreatment);
    if (CUmidifVapore* steam = Steam()) {
        if (save) {
            steam->printedSteamFlowKgh = steam->feed.steamFlowKgh;
        } else {
            m_controlType->SelectItemData(steam->equipment.controlType);
            m_producer->SelectItemData(steam->equipment.producerId);
        }
    }
    if (save)
        Grid().FormatAllRows();
    else
        Grid().LoadAccessoryValues();
    return statesTaken;
}

void CUmidifVaporeView::ShowControls(std::initializer_list<int> ids, bool show)
{
    for (int id : ids)
        Control(id)->setVisible(show);
}

void CUmidifVaporeView::ResetPriceTotal()
{
    if (SectionUnit* offer = m_pSect->m_pUnit)
        offer->ResetPriceTotal();
}

void CUmidifVaporeView::TellViews()
{
    if (SectionUnit* offer = m_pSect->m_pUnit)
        offer->UpdateViews(m_pSect->GetPosition() < offer->GetSplitIndex(), m_pSect->m_place.onTop);
}

void CUmidifVaporeView::AfterChange()
{
    NotifySectionChanged();
    OnRefreshGrid(0, true);
    ResetPriceTotal();
}

void CUmidifVaporeView::OnCalculateHumidifier()
{
    CUmidificatore* humidifier = Humidifier();
    // a refused field has said why: nothing is calculated from the last valid states
    if (!humidifier || !UpdateData(true))
        return;
    // nothing to start from: say so rather than leave the section uncalculated without a word
    if (!humidifier->duty.HasInlet()) {
        platform::showMessage(InterfaceText(kNoInletAirText));
        return;
    }
    if (!AimAtTypedOutlet() || !SteamFlowWithinOutput())
        return;
    CUmidifVapore* steam = Steam();
    const double byEfficiencyKgh = steam && steam->feed.steamFlowKgh <= 0.0 ? steam->SteamByEfficiencyKgh() : 0.0;
    AfterChange();
    UpdateData(true);
    // calculated, the section is no longer marked as waiting for it
    if (humidifier->Calculate() && humidifier->GetCalcError() == kNotCalculated)
        humidifier->SetCalcError(kNoError);
    UpdateData(false);
    if (const double output = steam ? steam->SteamOutputKgh() : 0.0; output > 0.0 && byEfficiencyKgh > output) {
        platform::showMessage(InterfaceText(kEfficiencyBeyondOutputText)
                                  .arg(ShownNumberText(output, 0), ShownNumberText(byEfficiencyKgh, 0),
                                       ShownNumberText(steam->duty.outlet.relHumidityPct, 2)));
    }
    // the unit's figures follow the section as now calculated
    NotifySectionChanged();
    // the fans choose against the drop of the humidifier as now calculated
    TellViews();
}

bool CUmidifVaporeView::AimAtTypedOutlet()
{
    CUmidifVapore* steam = Steam();
    auto& edit = *qobject_cast<CEditHNum*>(Control(IDC_HUMIDITY_OUT));
    if (!steam || edit.isReadOnly() || edit.text() == m_shownOutletHumidity)
        return true;
    const std::optional<double> aim = edit.Value();
    if (!aim) {
        platform::showMessage(InterfaceText(kNotANumberText).arg(edit.text().trimmed()));
        edit.setText(m_shownOutletHumidity);
        return false;
    }
    double neededKgh = 0.0;
    const CUmidifVapore::OutletAim result = steam->AimAtOutletHumidity(*aim, &neededKgh);
    if (result == CUmidifVapore::OutletAim::Reached) {
        // the steam flow found is the one the calculation reads from the form
        UpdateData(false);
        return true;
    }
    QString text;
    switch (result) {
    case CUmidifVapore::OutletAim::NotAboveInlet:
        text = InterfaceText(kOutletNotAboveInletText)
                   .arg(ShownNumberText(*aim, 2), ShownNumberText(steam->duty.inletRelHumidityPct, 2));
        break;
    case CUmidifVapore::OutletAim::BeyondOutput:
        text = InterfaceText(kOutletBeyondOutputText)
                   .arg(ShownNumberText(*aim, 2), ShownNumberText(neededKgh, 0), ShownNumberText(steam->SteamOutputKgh(), 0));
        break;
    default:
        text = InterfaceText(kOutletSaturatedText).arg(ShownNumberText(*aim, 2));
        break;
    }
    platform::showMessage(text);
    edit.setText(m_shownOutletHumidity);
    return false;
}

bool CUmidifVaporeView::SteamFlowWithinOutput()
{
    CUmidifVapore* steam = Steam();
    const double output = steam ? steam->SteamOutputKgh() : 0.0;
    if (output <= 0.0 || steam->feed.steamFlowKgh <= output)
        return true;
    platform::showMessage(InterfaceText(kFlowBeyondOutputText)
                              .arg(ShownNumberText(output, 0), ShownNumberText(steam->feed.steamFlowKgh, 2)));
    // nothing calculated: the form and the texts keep the flow they gave
    steam->feed.steamFlowKgh = m_shownSteamFlowKgh;
    steam->printedSteamFlowKgh = m_shownSteamFlowKgh;
    UpdateData(false);
    return false;
}

void CUmidifVaporeView::CalculateAgain()
{
    if (Humidifier()->duty.calculated)
        OnCalculateHumidifier();
}

void CUmidifVaporeView::OnRecalculate()
{
    CUmidificatore* humidifier = Humidifier();
    if (!humidifier || !UpdateData(true))
        return;
    humidifier->Calculate();
    UpdateData(false);
}

void CUmidifVaporeView::RecalculateOutlet()
{
    CUmidificatore* humidifier = Humidifier();
    if (!humidifier || !UpdateData(true))
        return;
    humidifier->ComputeHumidifier(false);
    UpdateData(false);
}

void CUmidifVaporeView::OnControlTypeChosen()
{
    CUmidifVapore* steam = Steam();
    if (!steam)
        return;
    UpdateData(true);
    steam->equipment.controlType = m_controlType->GetCurItemData();
    ResetPriceTotal();
    NotifySectionChanged();
}

void CUmidifVaporeView::OnProducerChosen()
{
    CUmidifVapore* steam = Steam();
    if (!steam)
        return;
    steam->producerUnit.listPlace = m_producer->currentIndex();
    UpdateData(true);
    steam->equipment.producerId = m_producer->GetCurItemData();
    steam->SelectProducerAndLance();
    // the section cannot reach its view: its calculation error shows here
    OnRefreshGrid(0, true);
    ResetPriceTotal();
    NotifySectionChanged();
}

void CUmidifVaporeView::OnUpdate(DocumentView* sender, int hint, const UpdateHint* object)
{
    CBaseGrid::OnUpdate(sender, hint, object);
    CUmidificatore* humidifier = Humidifier();
    if (!humidifier)
        return;
    CUmidifVapore* steam = Steam();
    const int variant = steam ? steam->Variant() : -1;
    switch (hint) {
    case HintWriteControls:
        // the typed states too, not only the grid rows: a save before "Calcola" keeps them
        UpdateData(true);
        [[fallthrough]];
    case HintRecompute:
        if (variant == CUmidificatore::kNetworkSteam && steam->m_pUnit)
            steam->SetCalcError(steam->m_pUnit->Unit().m_nProducerFlag == 0 ? CUmidifVapore::kProducerNotSuppliedError : kNoError);
        OnRefreshGrid(0, true);
        break;
    case HintSectionsLoaded:
        if (humidifier->GetTypeCode() == SectionType::PackHumidifier) {
            humidifier->ComputeHumidifier(false);
            UpdateData(false);
        }
        if (CUmidifVapore::IsSteamVariant(variant)) {
            CalculateAgain();
        } else if (variant == CUmidifVapore::kHighPressureAtomiser || variant == CUmidifVapore::kCompressedAirAtomiser) {
            // as "Calculate" left it, which designs the atomiser; the design's own result tells
            // whether the section is valid
            if (!humidifier->ComputeHumidifier(false)) {
                platform::showMessage(InterfaceText(kCalculationFailedText));
                break;
            }
            NotifySectionChanged();
            UpdateData(false);
        } else {
            UpdateData(false);
        }
        break;
    case HintTakeTreatmentAir:
        // the calculated treatment reaches the humidifier: it starts from the air brought to it
        if (const auto* place = dynamic_cast<const CHintObj*>(object);
            place && place->m_nValue == humidifier->GetPosition() - 1 && humidifier->TakeUpstreamAir()) {
            UpdateData(false);
            OnCalculateHumidifier();
        }
        break;
    case HintSectionAdded: {
        const SectionUnit* offer = humidifier->m_pUnit;
        const CBaseSect* next = offer ? offer->GetNextSection(humidifier->GetPosition(), 1) : nullptr;
        if (next && next->GetTypeCode() == SectionType::ElectricHeater
            && humidifier->GetAccessoryValue(kMaterialKind) == kMaterialBeforeHeater)
            Grid().SetAccessoryValue(kMaterialKind, kMaterialNextToHeater);
        break;
    }
    default:
        break;
    }
}

// Showing the form changes nothing in the section: only the controls of its variant show.
void CUmidifVaporeView::OnPaneViewShown(int)
{
    const CUmidificatore* humidifier = Humidifier();
    if (!humidifier || humidifier->GetTypeCode() != SectionType::SteamHumidifier)
        return;
    const SectionUnit* offer = humidifier->m_pUnit;
    ShowVariantControls(Grid().RowValue(1), offer && offer->GetAirFlow(humidifier->GetPosition()) != 0);
}

void CUmidifVaporeView::ShowVariantControls(int variant, bool airFlows)
{
    const bool network = airFlows && variant == CUmidificatore::kNetworkSteam;
    // an electrode or a resistance generator: its steam flow gives the humidity it adds
    const bool generator = airFlows && (variant == CUmidificatore::kResistanceSteam || variant == CUmidifVapore::kPlainSteam);
    const bool atomiser = variant == CUmidifVapore::kCompressedAirAtomiser || variant == CUmidifVapore::kHighPressureAtomiser;
    if (!network && !generator && !atomiser)
        return;
    ShowControls(kSteamFlowControls, !atomiser);
    ShowControls(kButtons, true);
    ShowControls(kStateControls, true);
    ShowControls(kProducerControls, network);
    ShowControls(kDxControls, generator);
    // the steam variants are given the outlet humidity to reach; an atomiser's is its result
    qobject_cast<QLineEdit*>(Control(IDC_HUMIDITY_OUT))->setReadOnly(atomiser);
}

void CUmidifVaporeView::OnGridValueChanged(int row, int parameter)
{
    CUmidificatore* humidifier = Humidifier();
    if (!humidifier)
        return;
    const int value = Grid().RowValue(row);
    const int kind = Grid().RowKind(row);
    ResetPriceTotal();
    if (kind == kMaterialKind || kind == kSteamDistributorKind) {
        TellViews();
        CBaseGrid::OnGridValueChanged(row, parameter);
        return;
    }
    if (row != 1) {
        CBaseGrid::OnGridValueChanged(row, parameter);
        return;
    }
    if (kind == kPackThicknessKind) {
        TellViews();
        AfterChange();
        RecalculateOutlet();
        return;
    }

    // the grid has told the section, which set the variant up: shown here as it now stands
    const SectionUnit* offer = humidifier->m_pUnit;
    ShowVariantControls(value, offer && offer->GetAirFlow(humidifier->GetPosition()) != 0);
    UpdateData(false);
    UpdateTitleLabel(0, false);
    AfterChange();
}
