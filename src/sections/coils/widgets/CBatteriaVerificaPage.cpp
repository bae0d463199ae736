/*
 * Builds the check form in code and carries values between its controls and the coil's checkInputs
 * and checkResult. A calculation saves the controls into the coil, rates it through m_rate and
 * loads the controls again. The button, the activation of the tab and the document's hints all
 * lead to that sequence, the latter two normally after renewing the inlet air. The coil is fetched
 * through Coil() in each handler, because the tab view can take it away while the page still
 * exists.
 */
#include "sections/coils/widgets/CBatteriaVerificaPage.h"

#include "air/UnitFactors.h"
#include "app/InterfaceText.h"
#include "sections/base/widgets/FormTexts.h"
#include "controls/CEditHNum.h"
#include "controls/CLabel.h"
#include "controls/CSelEdit.h"
#include "offer/CZEFDoc.h"
#include "offer/OfferSession.h"
#include "offer/TreatmentDesign.h"
#include "platform/coillib/CoilLibrary.h"
#include "platform/messages/MessageBox.h"
#include "platform/uikit/DialogUnits.h"
#include "platform/values/ColorRef.h"
#include "platform/values/LocaleNumbers.h"
#include "platform/values/NumberHelpers.h"
#include "sections/base/SectionUnit.h"
#include "sections/base/widgets/FormControls.h"
#include "sections/coils/CBatteriaSect.h"
#include "sections/coils/CoilCheck.h"
#include "sections/coils/widgets/CBatteriaTabView.h"

#include <QCheckBox>
#include <QPushButton>

namespace {

using P = CBatteriaVerificaPage;

const quint32 kRed = colorRefFromRgb(255, 0, 0);
const quint32 kBlack = colorRefFromRgb(0, 0, 0);
const quint32 kYellow = colorRefFromRgb(255, 255, 0);
const quint32 kGrey = colorRefFromRgb(128, 128, 128);

constexpr int kCoilText = 16000;
constexpr int kInletAirText = 16010;
constexpr int kFluidInletText = 16030;
constexpr int kCapacityText = 16040;
constexpr int kFluidText = 16050;
constexpr int kPrintCheckText = 16060;
constexpr int kCalculateText = 47090;

} // namespace

CBatteriaVerificaPage::CBatteriaVerificaPage(CZEFDoc* document, QWidget* parent)
    : QWidget(parent), m_pDocument(document), m_rate(CoilLibrary::Rate)
{
    // The controls must exist before the connection below looks one up by id, and before the
    // document can send this page a hint.
    LayOutForm309();
    connect(qobject_cast<QAbstractButton*>(Control(IDC_CALCULATE)), &QAbstractButton::clicked, this,
            [this] { platform::reportExceptions([this] { OnCalculate(); }); });
    if (m_pDocument)
        m_pDocument->AddView(this);
}

CBatteriaVerificaPage::~CBatteriaVerificaPage()
{
    if (m_pDocument)
        m_pDocument->RemoveView(this);
}

// Positions in dialog units: the check's inputs on the left, its results on the right, low enough
// for the section pane.
void CBatteriaVerificaPage::LayOutForm309()
{
    setFont(QFont(QStringLiteral("Verdana"), 8));
    const platform::DialogUnits units(font());
    const auto place = [&](QWidget& control, int id, QRect rect) { PlaceControl(*this, units, control, id, rect, true); };
    const auto label = [&](int id, const QString& text, QRect rect) {
        auto* control = new CLabel;
        control->setText(text);
        place(*control, id, rect);
    };
    const auto edit = [&](int id, QRect rect) {
        auto* control = new CEditHNum;
        control->m_bAllowDecimal = true;
        control->setAlignment(Qt::AlignRight);
        place(*control, id, rect);
    };
    const auto result = [&](int id, QRect rect) {
        auto* control = new CLabel;
        control->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        control->setFrameShape(QFrame::StyledPanel);
        place(*control, id, rect);
    };
    // Rows are 13 units apart, starting at 1: row(0) is 1 and row(4) is 53. Captions add 2 so that
    // their 8 units sit centred beside a field 12 units high.
    const auto row = [](int r) { return 1 + 13 * r; };

    // the check's inputs
    label(IDC_COIL_CAPTION, QString(), {4, row(0) + 2, 60, 8});
    label(IDC_DESIGNATION, QString(), {66, row(0), 186, 11});
    label(IDC_INLET_AIR_CAPTION, QString(), {4, row(1) + 2, 104, 8});
    edit(IDC_INLET_TEMP, {112, row(1), 34, 12});
    // The unit labels share id 0, as nothing on this page looks them up again.
    label(0, QStringLiteral("°C"), {148, row(1) + 2, 12, 8});
    edit(IDC_INLET_HUMIDITY, {162, row(1), 30, 12});
    label(0, QStringLiteral("%"), {194, row(1) + 2, 10, 8});
    place(*new CSelEdit, IDC_MODE, {4, row(2), 104, 12});
    edit(IDC_TARGET, {112, row(2), 34, 12});
    label(IDC_FLUID_INLET_CAPTION, QString(), {4, row(3) + 2, 104, 8});
    edit(IDC_FLUID_INLET_TEMP, {112, row(3), 34, 12});
    label(0, QStringLiteral("°C"), {148, row(3) + 2, 12, 8});
    place(*new QCheckBox, IDC_PRINT_CHECK, {4, row(4), 104, 12});
    place(*new QPushButton, IDC_CALCULATE, {112, row(4), 62, 13});

    // the results: capacity, outlet air, fluid flow and the fluid's two temperatures
    const int x = 262;
    label(IDC_CAPACITY_CAPTION, QString(), {x, row(1) + 2, 60, 8});
    result(IDC_CAPACITY_KCALH, {x + 62, row(1), 40, 11});
    label(0, QStringLiteral("kcal/h"), {x + 104, row(1) + 2, 26, 8});
    result(IDC_CAPACITY_KW, {x + 132, row(1), 34, 11});
    label(0, QStringLiteral("kW"), {x + 168, row(1) + 2, 12, 8});
    result(IDC_OUTLET_TEMP, {x + 62, row(2), 40, 11});
    label(0, QStringLiteral("°C"), {x + 104, row(2) + 2, 26, 8});
    result(IDC_OUTLET_HUMIDITY, {x + 132, row(2), 34, 11});
    label(0, QStringLiteral("%"), {x + 168, row(2) + 2, 12, 8});
    label(IDC_FLUID_CAPTION, QString(), {x, row(3) + 2, 60, 8});
    result(IDC_FLUID_FLOW, {x + 62, row(3), 40, 11});
    label(0, QStringLiteral("dm³/h"), {x + 104, row(3) + 2, 26, 8});
    result(IDC_FLUID_INLET_SHOWN, {x + 62, row(4), 40, 11});
    label(0, QStringLiteral("°C"), {x + 104, row(4) + 2, 26, 8});
    result(IDC_FLUID_OUTLET_TEMP, {x + 132, row(4), 34, 11});
    label(0, QStringLiteral("°C"), {x + 168, row(4) + 2, 12, 8});
}

QWidget* CBatteriaVerificaPage::Control(int id) const
{
    return FormControl(*this, id);
}

CBatteriaSect* CBatteriaVerificaPage::Coil() const
{
    return dynamic_cast<CBatteriaSect*>(m_pSect);
}

void CBatteriaVerificaPage::OnInitialUpdate()
{
    const auto text = [this](int id, int textNumber) { ShowTextNumber(*Control(id), textNumber); };
    text(IDC_COIL_CAPTION, kCoilText);
    text(IDC_INLET_AIR_CAPTION, kInletAirText);
    text(IDC_FLUID_INLET_CAPTION, kFluidInletText);
    text(IDC_CAPACITY_CAPTION, kCapacityText);
    text(IDC_FLUID_CAPTION, kFluidText);
    text(IDC_PRINT_CHECK, kPrintCheckText);
    text(IDC_CALCULATE, kCalculateText);
    qobject_cast<CLabel*>(Control(IDC_DESIGNATION))->SetFontBold(true).SetTextColor(kYellow).SetBkColor(kGrey);

    auto& mode = *qobject_cast<QComboBox*>(Control(IDC_MODE));
    // Clearing first keeps a repeated initial update from listing the modes twice.
    mode.clear();
    // The position in the list is what UpdateData stores as targetKind, so the order of kModeTexts
    // has to match the kinds CoilCheck uses.
    for (int item = 0; item < int(std::size(kModeTexts)); ++item)
        mode.addItem(InterfaceText(kModeTexts[item]), item);
    KeepEntryTextNumbers(mode, QList<int>(std::begin(kModeTexts), std::end(kModeTexts)));
    // This choice lasts only when there is no coil; otherwise the load below replaces it with the
    // coil's own targetKind.
    mode.setCurrentIndex(CoilCheck::OutletAirTemperature);
    UpdateData(false);
}

// Returns true without touching a control when there is no coil. Loading overwrites whatever is
// typed but not yet saved, so callers that need the typed values save first.
bool CBatteriaVerificaPage::UpdateData(bool save)
{
    CBatteriaSect* coil = Coil();
    if (!coil)
        return true;
    auto& mode = *qobject_cast<QComboBox*>(Control(IDC_MODE));
    if (!save)
        mode.setCurrentIndex(coil->checkInputs.targetKind);
    else if (mode.currentIndex() >= 0)
        coil->checkInputs.targetKind = qint16(mode.currentIndex());
    auto& print = *qobject_cast<QCheckBox*>(Control(IDC_PRINT_CHECK));
    if (save)
        coil->checkInputs.active = print.isChecked() ? 1 : 0;
    else
        print.setChecked(coil->checkInputs.active != 0);

    const auto field = [this, save](int id, double& value) {
        ExchangeNumber(*qobject_cast<QLineEdit*>(Control(id)), value, save);
    };
    field(IDC_INLET_TEMP, coil->checkInputs.inletAirTempC);
    field(IDC_INLET_HUMIDITY, coil->checkInputs.inletRhPct);
    // a post-heating coil asks for the outlet temperature the offer's check asks for
    SectionUnit* offer = coil->m_pUnit;
    const bool sharedTarget = offer && (coil->inputs.postHeating || coil->inputs.upstreamHeated);
    if (sharedTarget)
        coil->checkInputs.target = offer->Treatment().m_dTreatmentValues[TreatmentDesign::CheckAirOutletTemp];
    field(IDC_TARGET, coil->checkInputs.target);
    if (sharedTarget)
        offer->EditTreatment().m_dTreatmentValues[TreatmentDesign::CheckAirOutletTemp] = coil->checkInputs.target;
    field(IDC_FLUID_INLET_TEMP, coil->checkInputs.fluidInletTempC);
    // Also done after a save, because the fluid inlet shown among the results is an input that may
    // just have changed.
    ShowResults(*coil);
    return true;
}

void CBatteriaVerificaPage::ShowResults(const CBatteriaSect& coil)
{
    const auto show = [this](int id, double value, int decimals) {
        qobject_cast<QLabel*>(Control(id))->setText(ShownNumberText(value, decimals));
    };
    show(IDC_CAPACITY_KCALH, coil.checkResult.capacityKcalh, 0);
    // The coil holds the capacity in kcal/h only; the kW figure is derived here for display and
    // not stored.
    show(IDC_CAPACITY_KW, RoundToDecimals(coil.checkResult.capacityKcalh / kKcalhPerKw, 2), 2);
    show(IDC_OUTLET_TEMP, coil.checkResult.outletAirTempC, 1);
    show(IDC_OUTLET_HUMIDITY, coil.checkResult.outletRhPct, 1);
    show(IDC_FLUID_FLOW, coil.checkResult.fluidFlowLh, 0);
    show(IDC_FLUID_INLET_SHOWN, coil.checkInputs.fluidInletTempC, 2);
    show(IDC_FLUID_OUTLET_TEMP, coil.checkResult.fluidOutletTempC, 2);
    // The colour is set in both cases, so a red left by an earlier result goes back to black once
    // the coil suffices.
    qobject_cast<CLabel*>(Control(IDC_OUTLET_TEMP))->SetTextColor(CoilCheck::FallsShort(coil) ? kRed : kBlack);
}

void CBatteriaVerificaPage::OnUpdate(DocumentView*, int hint, const UpdateHint*)
{
    // Refresh uses the coil without testing it, so this guard must stay ahead of the switch. It
    // also silences a page that RemoveCheckTab has detached.
    if (!Coil())
        return;
    switch (hint) {
    case HintRecompute:
    case HintCheckPageRefresh:
        Refresh();
        break;
    case HintWriteControls:
    case HintReportAboutToBeBuilt:
        // The values still in the controls go into the coil before others read it, for instance
        // for a report.
        UpdateData(true);
        break;
    case HintSectionsLoaded:
        UpdateData(false);
        break;
    default:
        break;
    }
}

void CBatteriaVerificaPage::Refresh()
{
    QWidget* parent = parentWidget();
    // Qt's tab widget keeps its pages in an inner stacked widget, so the tab view is the page's
    // grandparent, not its parent.
    auto* tabView = qobject_cast<CBatteriaTabView*>(parent ? parent->parentWidget() : nullptr);
    CBatteriaSect* coil = Coil();
    // Read before the pages are refreshed, because that call can clear m_pSect; the local coil
    // pointer stays in use below for the same section.
    const bool loading = coil->m_pUnit && coil->m_pUnit->Session().m_bLoading;
    if (loading && tabView)
        tabView->RefreshPages();
    // the refresh may have taken this page out of the view
    if (!tabView || !Coil() || tabView->count() <= 1)
        return;
    if (!loading) {
        // A loop flow of zero or less counts as not set and takes the rated flow rounded to a
        // whole number, so 1234.6 becomes 1235. A positive value is kept.
        if (coil->rating.loopFluidFlowLh <= 0.0) {
            coil->rating.loopFluidFlowLh = std::round(coil->rating.fluidFlowLh);
            UpdateData(false);
        }
        // Has to come before OnCalculate, which would otherwise rate the coil with the previous
        // inlet air. While the offer loads, this step is left out and the stored inlet values
        // stand.
        RefreshInletAir();
    }
    OnCalculate();
}

void CBatteriaVerificaPage::RefreshInletAir()
{
    CBatteriaSect* coil = Coil();
    // An incomplete coil leaves the designation and the inlet fields as they were.
    if (!coil || !coil->IsComplete())
        return;
    qobject_cast<QLabel*>(Control(IDC_DESIGNATION))->setText(coil->GetDesignation());
    CoilCheck::RefreshInletAir(*coil, m_rate);
    // The new inlet values must reach the controls here: OnCalculate begins by saving the controls
    // and would otherwise write the old ones back over them.
    UpdateData(false);
}

void CBatteriaVerificaPage::OnCalculate()
{
    CBatteriaSect* coil = Coil();
    if (!coil || !coil->IsComplete())
        return;
    // Saving first lets the check use what is typed now; the load after it shows the results and
    // any input the check changed.
    UpdateData(true);
    CoilCheck::Calculate(*coil, m_rate);
    UpdateData(false);
}

void CBatteriaVerificaPage::OnTabPageLeaving()
{
    UpdateData(true);
}

void CBatteriaVerificaPage::OnTabPageActivated()
{
    // Renewing the inlet replaces the controls' contents with the coil's, so the calculation below
    // starts from the coil's values and not from older text.
    RefreshInletAir();
    CBatteriaSect* coil = Coil();
    const bool complete = coil && coil->IsComplete();
    // The button follows the coil's completeness only when the tab is activated; OnCalculate tests
    // it again for itself.
    Control(IDC_CALCULATE)->setEnabled(complete);
    if (complete)
        OnCalculate();
}

void CBatteriaVerificaPage::OnPaneViewShown(int)
{
    // Only reloads the controls from the coil; no rating runs here.
    UpdateData(false);
}
