/*
 * Lays out and runs what the refrigerant coil forms have in common, while a derived form adds its
 * fluid side. Construction places the controls and then ties handlers to their ids; the initial
 * update fills the lists and shows the stored coil. UpdateData carries values between the controls
 * and the section's coil in the direction its flag gives, and ends in ShowResults when it fills
 * the controls. A coil counts as rated while rating.rows is not 0: a changed duty input sets it
 * back to 0, and only an unrated coil is given the unit's design air.
 */
#include "sections/coils/widgets/RefrigerantCoilView.h"

#include "air/UnitFactors.h"
#include "app/InterfaceText.h"
#include "sections/base/widgets/FormTexts.h"
#include "controls/CDAOCombo.h"
#include "sections/coils/CoilFluidList.h"
#include "controls/CLabel.h"
#include "controls/CSelEdit.h"
#include "offer/OfferUnitList.h"
#include "platform/messages/MessageBox.h"
#include "platform/settings/Profile.h"
#include "platform/uikit/DialogUnits.h"
#include "platform/values/ColorRef.h"
#include "platform/values/LocaleNumbers.h"
#include "platform/values/NumberHelpers.h"
#include "sections/base/SectionChangedNotifier.h"
#include "sections/base/SectionUnit.h"
#include "sections/coils/CBatteriaSect.h"
#include "sections/coils/widgets/CoilFormFields.h"
#include "sections/coils/widgets/CoilFormTexts.h"

#include <QCheckBox>
#include <QLineEdit>

#include <algorithm>

using namespace CoilFormFields;
using Field = CBatteriaSect::Field;

namespace {

using namespace CoilFormText;

using V = RefrigerantCoilView;

// room for five lines of a rating's remark beside the lower results, dialog units
constexpr int kTitleHeight = 44;

const quint32 kDarkRed = colorRefFromRgb(128, 0, 0);
const quint32 kBlack = colorRefFromRgb(0, 0, 0);

// Passed to setCurrentIndex, which counts from 0, so the form starts on the second entry of the
// duty list.
constexpr int kFirstDutyPosition = 1;
// Item data of the steam entry. It shares one list with the refrigerants' codes, so no refrigerant
// may carry 9.
constexpr int kSteam = 9;

// captions of results and inputs without a control of their own
enum CaptionId {
    IDC_OUTLET_AIR_TEMP_CAPTION = 1202,
    IDC_FACE_VELOCITY_CAPTION = 1179,
    IDC_AIR_PRESSURE_DROP_CAPTION = 1180,
    IDC_FLUID_PRESSURE_DROP_CAPTION = 1182,
    IDC_AIR_FLOW_CAPTION = 1206,
    IDC_CAPACITY_CAPTION = 1208,
    IDC_FLUID_FLOW_CAPTION = 1040,
    IDC_SURFACE_CAPTION = 1037,
    IDC_INLET_AIR_TEMP_CAPTION = 1041,
    IDC_INLET_AIR_TEMP_UNIT = 1235,
    IDC_FLUID_PRESSURE_DROP_UNIT = 1039,
    IDC_SAFETY_CAPTION = 1245,
};

// Numbers of interface texts, handed to Caption beside a control id; the two kinds are both plain
// integers and must not be swapped.
constexpr int kFluidText = 47040;
constexpr int kCoilText = 47075;
constexpr int kCalculateText = 47090;
constexpr int kSafetyText = 47299;
constexpr int kRefrigerantFlowText = 992508;
constexpr int kSuperheatText = 992503;
constexpr int kSubcoolingText = 992504;

// Each caption placed through ResultRow stands here once, as OnInitialUpdate colours the captions
// from this list. A new result row needs its caption added, or it keeps the default colour.
constexpr std::initializer_list<int> kResultCaptions = {
    IDC_OUTLET_AIR_TEMP_CAPTION, IDC_FACE_VELOCITY_CAPTION, IDC_AIR_PRESSURE_DROP_CAPTION,
    IDC_FLUID_PRESSURE_DROP_CAPTION, IDC_AIR_FLOW_CAPTION, IDC_CAPACITY_CAPTION,
    IDC_FLUID_FLOW_CAPTION, IDC_SURFACE_CAPTION};

constexpr qint32 kR410A = 16;
constexpr qint32 kR134a = 4;

} // namespace

RefrigerantCoilView::RefrigerantCoilView(CZEFDoc* document, CoilForm form, const Ids& ids, QWidget* parent)
    : CoilFormView(document, form, IDC_SELECTION_KIND, parent), m_ids(ids)
{
    // The controls must exist before the handlers below are attached by id. LayOutCommon reads
    // m_ids, which the initialiser list has set by then.
    LayOutCommon();
    OnChosen(IDC_GEOMETRY, &V::OnGeometryChanged);
    for (int id : {IDC_FIN_PITCH, IDC_TUBE, IDC_FIN})
        OnChosen(id, &V::ApplyFinRules);
    OnChosen(IDC_SELECTION_KIND, &V::OnSelectionKindChanged);
    OnChosen(IDC_TOLERANCE, &V::OnToleranceChanged);
    OnChosen(IDC_MAKER, &V::OnMakerChanged);
    // The fluid handler is pure virtual here; the member pointer still reaches the derived form's
    // override when the list changes.
    OnChosen(IDC_FLUID, &V::OnFluidChanged);
    OnChosen(IDC_DUTY_KIND, &V::OnDutyKindChanged);
    OnChosen(IDC_HUMIDITY_KIND, &V::OnInputChanged);
    OnClicked(IDC_CALCULATE, &V::OnCalculate);
}

// The coil lists on the left, the air side beside them, the fluid side (the form's own) and the
// results on the right, six rows high for the section pane.
void RefrigerantCoilView::LayOutCommon()
{
    // Dialog units turned into pixels. The title block decides the height: Row(4) is 1 + 13 × 4 =
    // 53, and 53 + 44 + 1 = 98 exceeds 79, the lower edge of six rows.
    setMinimumSize(Units().toPixels(0, 0, 872, std::max(79, Row(4) + kTitleHeight + 1)).size());
    LayOutCoilLists(m_ids.frameCaption, *new CSelEdit, m_ids.frame);

    const int airX = 162;
    const int airEditX = 232;
    Caption(IDC_AIR_HEADING, kAirText, {airX, Row(0) + 2, 40, 8});
    CheckBox(m_ids.componentOnly, kComponentOnlyText, {airX + 44, Row(0), 136, 12});
    Caption(IDC_INLET_AIR_TEMP_CAPTION, kInletAirTempText, {airX, Row(1) + 2, 68, 8});
    NumberEdit(IDC_INLET_AIR_TEMP, {airEditX, Row(1), 34, 12}, true);
    Caption(IDC_INLET_AIR_TEMP_UNIT, kCelsiusText, {airEditX + 36, Row(1) + 2, 10, 8});
    PlaceAt(*new CSelEdit, IDC_HUMIDITY_KIND, {airX, Row(2), 68, 12});
    NumberEdit(IDC_INLET_HUMIDITY, {airEditX, Row(2), 34, 12}, true);
    PlaceAt(*new CDAOCombo, IDC_DUTY_KIND, {airX, Row(3), 68, 12});
    NumberEdit(IDC_DESIGN_VALUE, {airEditX, Row(3), 34, 12}, true);
    Caption(IDC_SAFETY_CAPTION, kSafetyText, {airX, Row(4) + 2, 68, 8});
    NumberEdit(m_ids.safety, {airEditX, Row(4), 34, 12}, false);
    Label(0, QStringLiteral("%"), {airEditX + 36, Row(4) + 2, 10, 8});

    Caption(IDC_FLUID_CAPTION, kFluidText, {kFluidX, Row(0) + 2, 40, 8});
    PlaceAt(*new CDAOCombo, IDC_FLUID, {kFluidX + 42, Row(0), 60, 12});
    CalculateButton(IDC_CALCULATE, kCalculateText, {kFluidX, Row(5), 62, 13});
    Label(IDC_ROWS, QString(), {kFluidX + 66, Row(5) + 2, 84, 8});

    // internal use: the maker and the finned size, length × height
    Caption(IDC_MAKER_CAPTION, kMakerText, {kFluidX, Row(3) + 2, 88, 8});
    PlaceAt(*new CDAOCombo, IDC_MAKER, {kFluidEditX, Row(3), 44, 12});
    // The first id belongs to the caption and the others to the "×" signs, so the form must pass
    // at least one: front() needs a non-empty list.
    const std::vector<int>& sizeCaptions = m_ids.finnedSizeCaptions;
    // the two sizes close up to the results so that the caption has room in every language
    constexpr int finnedLengthX = kResultX - 54;
    // With finnedLengthX = 500 - 54 = 446 the caption gets 446 - 346 - 1 = 99 units. The two edits
    // then span 446 to 468 and 476 to 498, just short of the results at 500.
    Caption(sizeCaptions.front(), kFinnedSizeText, {kFluidX, Row(4) + 2, finnedLengthX - kFluidX - 1, 8});
    NumberEdit(m_ids.finnedLength, {finnedLengthX, Row(4), 22, 12}, false);
    NumberEdit(m_ids.finnedHeight, {finnedLengthX + 30, Row(4), 22, 12}, false);
    for (std::size_t i = 1; i < sizeCaptions.size(); ++i)
        Label(sizeCaptions[i], QStringLiteral("×"), {finnedLengthX + 23, Row(4) + 2, 6, 8});

    // hidden: the selection kind, the superheat and the subcooling
    PlaceAt(*new CDAOCombo, IDC_SELECTION_KIND, {kResultX, Row(5), 80, 12}, false);
    // The hidden controls stand where the air pressure drop's caption is, at kResultX in row 5.
    // One that is to be shown needs a place of its own first.
    Caption(0, kSuperheatText, {kResultX, Row(5), 60, 8}, false);
    NumberEdit(IDC_SUPERHEAT, {kResultX, Row(5), 30, 12}, true, false);
    Caption(0, kSubcoolingText, {kResultX, Row(5), 60, 8}, false);
    NumberEdit(IDC_SUBCOOLING, {kResultX, Row(5), 30, 12}, true, false);

    Caption(IDC_COIL_HEADING, kCoilText, {kResultX, Row(0) + 2, 40, 8});
    Label(IDC_DESIGNATION, QString(), {kResultX + 44, Row(0) + 2, 320, 8});
    ResultRow(IDC_OUTLET_AIR_TEMP_CAPTION, kOutletTempText, IDC_OUTLET_AIR_TEMP, 0, 1);
    ResultRow(IDC_FACE_VELOCITY_CAPTION, kVelocityText, IDC_FACE_VELOCITY, 0, 3);
    ResultRow(IDC_AIR_FLOW_CAPTION, kAirFlowText, IDC_AIR_FLOW, 0, 4);
    ResultRow(IDC_AIR_PRESSURE_DROP_CAPTION, kPressureDropText, IDC_AIR_PRESSURE_DROP, 0, 5);
    Label(0, QStringLiteral("Pa"), {kResultX + 108, Row(5) + 2, 12, 8});
    ResultRow(IDC_FLUID_FLOW_CAPTION, kRefrigerantFlowText, IDC_FLUID_FLOW, 1, 1);
    ResultRow(IDC_FLUID_PRESSURE_DROP_CAPTION, kPressureDropText, IDC_FLUID_PRESSURE_DROP, 1, 2);
    Caption(IDC_FLUID_PRESSURE_DROP_UNIT, kKpaText, {kResultX + kResultColumnWidth + 108, Row(2) + 2, 14, 8});
    ResultRow(IDC_CAPACITY_CAPTION, kCapacityText, IDC_CAPACITY, 2, 1);
    ResultRow(IDC_SURFACE_CAPTION, kSurfaceText, IDC_SURFACE, 2, 2);
    // the rating's figures the form keeps without showing them
    for (int id : {IDC_FLUID_VELOCITY, IDC_CAPACITY_KCALH})
        Label(id, QString(), {kResultX, Row(5), 30, 8}, false);
    // a rating's warning can be a long sentence: it wraps over the free lower rows of both columns
    m_title.setWordWrap(true);
    // Aligned to the bottom, a short message stands at the lower edge of the block and a longer
    // one grows upwards from there.
    m_title.setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    // From 500 + 124 = 624 the block is 248 wide and so ends at 872, the form's minimum width. It
    // starts at row 4, which is why columns 1 and 2 hold results in rows 1 and 2 only.
    PlaceAt(m_title, IDC_TITLE, {kResultX + kResultColumnWidth, Row(4), 2 * kResultColumnWidth, kTitleHeight});
}

void RefrigerantCoilView::ResultRow(int captionId, int captionText, int resultId, int column, int row)
{
    // Column 1, row 2 gives x = 624 and y = 27: the caption takes 76 units and the field 700 to
    // 730. Unit labels placed at x + 108 therefore start 2 units after the field.
    const int x = kResultX + column * kResultColumnWidth;
    Caption(captionId, captionText, {x, Row(row) + 2, 76, 8});
    ResultField(resultId, {x + 76, Row(row), 30, 11});
}

void RefrigerantCoilView::FillRefrigerants(bool steam, const char* r410aText)
{
    // Clearing first lets a form call this again with another choice. The entries carry fluid
    // codes as item data, and the selection at the end goes by code, so the order of kRefrigerants
    // does not matter to it.
    CDAOCombo& fluid = List(IDC_FLUID);
    fluid.clear();
    if (steam) {
        fluid.addItem(InterfaceText(47290), kSteam);
        // Steam is the one entry taken from the interface texts; the refrigerants' names are fixed
        // strings without a text number.
        KeepEntryTextNumbers(fluid, {47290});
    }
    // The caller supplies the wording for code 16, so the forms can label that refrigerant
    // differently while the stored code stays the same.
    for (const Refrigerant& r : kRefrigerants)
        fluid.addItem(QString::fromLatin1(r.code == kR410A ? r410aText : r.name), r.code);
    fluid.SelectItemData(steam ? kSteam : kR134a);
}

void RefrigerantCoilView::InputChangeOnEdits(std::initializer_list<int> ids)
{
    // textEdited fires for the user's typing but not for setText, so filling the edits from the
    // section does not clear a rating. Each id must name a QLineEdit. Exceptions are caught inside
    // the slot, since they must not pass through Qt's event handling.
    for (int id : ids)
        connect(qobject_cast<QLineEdit*>(Control(id)), &QLineEdit::textEdited, this,
                [this] { platform::reportExceptions([this] { OnInputChanged(); }); });
}

void RefrigerantCoilView::OnInitialUpdate()
{
    const auto styled = [this](int id) -> CLabel& { return *qobject_cast<CLabel*>(Control(id)); };
    for (int id : {int(IDC_AIR_HEADING), int(IDC_DESIGNATION), int(IDC_FLUID_CAPTION), int(IDC_COIL_HEADING)})
        styled(id).SetFontBold(true).SetTextColor(kBlack);
    for (int id : kResultCaptions)
        styled(id).SetTextColor(kDarkRed);
    m_title.SetFontBold(true);

    // The last number of each entry is the maker code that FinRulesMaker reads and UpdateData
    // stores; it runs against the order shown, 2 before 1.
    List(IDC_MAKER).FillItems({{0, "3S", 2}, {0, "DBM", 1}});
    m_lists.InitGeometryList();
    FillCodes(List(IDC_SELECTION_KIND), {{47710, 0}, {47720, 1}});
    FillTexts(Combo(m_ids.frame), kFrameTexts, 0);
    FillTexts(Combo(IDC_HUMIDITY_KIND), kHumidityKindTexts, 0);
    FillCodes(List(IDC_TOLERANCE), {{47817, 1}, {47818, 2}});
    List(IDC_DUTY_KIND).setCurrentIndex(kFirstDutyPosition);

    // A missing setting reads as 0, which is below level 10, so the maker and the finned size stay
    // hidden unless the profile asks for them.
    const bool internalUse = platform::profile().readInt(QStringLiteral("Options"), QStringLiteral("Uso interno"), 0)
                             >= kInternalUseLevel;
    for (int id : {int(IDC_MAKER), int(IDC_MAKER_CAPTION), m_ids.finnedLength, m_ids.finnedHeight})
        Control(id)->setVisible(internalUse);
    for (int id : m_ids.finnedSizeCaptions)
        Control(id)->setVisible(internalUse);

    // The lists are filled by now, so stored codes find their entries, and the design air goes in
    // before the coil is shown so that the edits already display it.
    TakeDesignAirOnce();
    ShowStoredCoil();
}

// A coil never given its inlet air starts from the unit's design air, as the treatment sheet
// gives it to the coil's place, not from 0 °C and 0 %.
void RefrigerantCoilView::TakeDesignAirOnce()
{
    // Both values must be exactly 0: an inlet of 0 °C at 80 % is kept as entered. No flag records
    // the transfer, so the test runs again each time the pane shows the form.
    CBatteriaSect* coil = Coil();
    if (coil && coil->m_pUnit && coil->rating.rows == 0 && coil->inputs.inletAirTempC == 0.0
        && coil->inputs.inletHumidity == 0.0)
        coil->TakeTreatmentAir();
}

void RefrigerantCoilView::OnPaneViewShown(int code)
{
    TakeDesignAirOnce();
    CoilFormView::OnPaneViewShown(code);
}

bool RefrigerantCoilView::UpdateData(bool save)
{
    CBatteriaSect* coil = Coil();
    if (!coil)
        return true;
    // The lists and the check box are exchanged whatever the edits hold; a refused number further
    // down does not undo them.
    ExchangeLists(save);
    const auto field = [this](int id) { return qobject_cast<QLineEdit*>(Control(id)); };
    ExchangePosition(Combo(m_ids.frame), coil->options.frameKind, save);
    ExchangeItemData(List(IDC_TOLERANCE), coil->options.toleranceClass, save);
    ExchangeItemData(List(IDC_MAKER), coil->options.maker, save);
    ExchangePosition(Combo(IDC_HUMIDITY_KIND), coil->inputs.inletHumidityKind, save, 1);
    ExchangePosition(List(IDC_DUTY_KIND), coil->inputs.dutyKind, save, 1);
    ExchangeItemData(List(IDC_FLUID), coil->inputs.fluidCode, save);
    ExchangeItemData(List(IDC_SELECTION_KIND), coil->options.selectionKind, save);
    ExchangeCheck(*qobject_cast<QCheckBox*>(Control(m_ids.componentOnly)), coil->options.suppliedLoose, save);

    // the inlet air first, the state the rating starts from; one message at a time
    const bool taken = ExchangeInput(*field(IDC_INLET_AIR_TEMP), *coil, Field::InletAirTemp, save)
                       && ExchangeInput(*field(IDC_INLET_HUMIDITY), *coil, Field::InletHumidity, save)
                       && ExchangeOwnFields(save)
                       && ExchangeInput(*field(m_ids.safety), *coil, Field::Safety, save)
                       && ExchangeInput(*field(m_ids.finnedLength), *coil, Field::FinnedLength, save)
                       && ExchangeInput(*field(m_ids.finnedHeight), *coil, Field::FinnedHeight, save);
    // Results go one way, from the section to the form, and only for a coil that belongs to a
    // unit.
    if (!save && coil->m_pUnit)
        ShowResults();
    return taken;
}

void RefrigerantCoilView::ShowResults()
{
    // The caller must have a coil. The hidden fluid velocity and kcal/h labels are written as
    // well, so the layout has to keep creating them.
    const CBatteriaSect* coil = Coil();
    const auto show = [this](int id, const QString& text) { qobject_cast<QLabel*>(Control(id))->setText(text); };
    const auto number = [&](int id, double value, int decimals) { show(id, ShownNumberText(value, decimals)); };
    // the air's figures are the coil's in any case; the rest only a rating gives
    const auto rated = [&](int id, double value, int decimals) { show(id, RatedNumberText(value, decimals)); };
    show(IDC_DESIGNATION, coil->rating.designation);
    // Rounded twice: 7.246 first becomes 7.25 and is then shown with one decimal, so the last
    // digit can differ from rounding once.
    rated(IDC_OUTLET_AIR_TEMP, RoundToDecimals(coil->rating.outletAirTempC, 2), 1);
    number(IDC_FACE_VELOCITY, coil->rating.faceVelocityMs, 2);
    // The section keeps m³/h and the form shows m³/s: 9000 appears as 2.5.
    number(IDC_AIR_FLOW, coil->inputs.airFlowM3h / kSecondsPerHour, 2);
    rated(IDC_AIR_PRESSURE_DROP, coil->rating.airDropPa, 1);
    rated(IDC_FLUID_FLOW, coil->rating.fluidFlowLh, 0);
    rated(IDC_FLUID_VELOCITY, coil->rating.fluidVelocityMs, 2);
    rated(IDC_FLUID_PRESSURE_DROP, coil->rating.fluidDropKpa, 1);
    // The rating's capacity is in kcal/h; the division gives the kW shown here, while the hidden
    // label below keeps the whole kcal/h, empty for an unrated coil.
    rated(IDC_CAPACITY, RoundToDecimals(double(coil->rating.capacity) / kKcalhPerKw, 2), 2);
    show(IDC_CAPACITY_KCALH, coil->rating.rows > 0 ? QString::number(coil->rating.capacity) : QString());
    number(IDC_SURFACE, coil->rating.surfaceM2, 1);
}

void RefrigerantCoilView::OnRecompute()
{
    Control(IDC_CALCULATE)->setEnabled(true);
    ShowGeometryControls();
    // A warning of the last rating keeps its error and its title text; without one both are reset
    // before the notification, so listeners find the error already cleared.
    if (Coil()->rating.warningTextNumber == 0) {
        Coil()->SetCalcError(0);
        UpdateTitleLabel(0, true);
    }
    NotifySectionChanged();
}

int RefrigerantCoilView::FinRulesMaker() const
{
    // Read from the list rather than from the coil, so a maker just picked counts even before
    // UpdateData has stored it.
    return List(IDC_MAKER).GetCurItemData();
}

void RefrigerantCoilView::OnTabPageActivated()
{
    ShowSectionValues();
}

void RefrigerantCoilView::OnInputChanged()
{
    CBatteriaSect* coil = Coil();
    // After the first change rows is 0, so further keystrokes return here and the price notice
    // goes out once per rating.
    if (!coil || coil->rating.rows == 0)
        return;
    // Called while rating.rows still holds the rated count, which the next line wipes. The price
    // notice comes last, when the coil already counts as unrated.
    KeepRatedCoil();
    coil->rating.rows = 0;
    TellPriceChanged();
}
