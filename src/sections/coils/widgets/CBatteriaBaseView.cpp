/*
 * Lays out and runs the entry form of a heating or cooling water coil. The constructor creates the
 * controls, then connects the handlers to them by id; most later code looks a control up by id and
 * uses the cast pointer unchecked, so every id used must have been laid out with the matching
 * widget class. Once the section is set, OnInitialUpdate chooses the list model, fills the lists
 * and shows the stored coil. UpdateData carries values between controls and section in both
 * directions, and the change handlers edit the section and then refresh what depends on the edit.
 * Ratings are made outside the form; ShowResults prints what they left in the section.
 */
#include "sections/coils/widgets/CBatteriaBaseView.h"

#include "air/UnitFactors.h"
#include "app/InterfaceText.h"
#include "app/widgets/NumberField.h"
#include "controls/CDAOCombo.h"
#include "sections/coils/CoilFluidList.h"
#include "controls/CLabel.h"
#include "controls/CSelEdit.h"
#include "offer/CZEFDoc.h"
#include "offer/OfferUnitList.h"
#include "platform/messages/MessageBox.h"
#include "platform/uikit/DialogUnits.h"
#include "platform/values/ColorRef.h"
#include "platform/values/LocaleNumbers.h"
#include "platform/values/NumberHelpers.h"
#include "sections/base/SectionTypeCodes.h"
#include "sections/base/SectionUnit.h"
#include "sections/coils/CBatteriaSect.h"
#include "sections/coils/widgets/CBatteriaTabView.h"
#include "sections/coils/widgets/CoilFormFields.h"
#include "sections/coils/widgets/CoilFormTexts.h"

#include <QCheckBox>
#include <QPushButton>

#include <initializer_list>
#include <iterator>

namespace {

using namespace CoilFormText;

using V = CBatteriaBaseView;
using namespace CoilFormFields;
using Field = CBatteriaSect::Field;

const quint32 kDarkRed = colorRefFromRgb(128, 0, 0);
const quint32 kBlack = colorRefFromRgb(0, 0, 0);
// room under the results for five lines of a rating's remark, dialog units
constexpr int kTitleHeight = 44;

constexpr int kCoilLibrary = 1;     // MARCA and the maker list's item data
constexpr int kSecondMaker = 2;
// CoilFunction
constexpr qint32 kHeating = 1;
constexpr qint32 kCooling = 2;
// The internal volume is kept in m³ and shown in dm³: 0.0042 m³ appears as 4.2.
constexpr double kDm3PerM3 = 1000.0;

// captions and result captions that are not bound to an input
enum CaptionId {
    IDC_OUTLET_AIR_TEMP_CAPTION = 1202,
    IDC_FLUID_OUTLET_TEMP_CAPTION = 1203,
    IDC_FACE_VELOCITY_CAPTION = 1179,
    IDC_FLUID_VELOCITY_CAPTION = 1123,
    IDC_AIR_PRESSURE_DROP_CAPTION = 1180,
    IDC_FLUID_PRESSURE_DROP_CAPTION = 1182,
    IDC_AIR_FLOW_CAPTION = 1206,
    IDC_CAPACITY_CAPTION = 1208,
    IDC_INTERNAL_VOLUME_CAPTION = 1270,
    IDC_OUTLET_HUMIDITY_CAPTION = 1033,
    IDC_FLUID_FLOW_CAPTION = 1040,
    IDC_SURFACE_CAPTION = 1037,
    IDC_SENSIBLE_RATIO_CAPTION = 1239,
    IDC_INLET_AIR_TEMP_UNIT = 1235,
    IDC_FLUID_INLET_TEMP_UNIT = 1038,
    IDC_CIRCUIT_VALUE_UNIT = 1034,
    IDC_FLUID_PRESSURE_DROP_UNIT = 1039,
};

// Texts of the captions and list entries.
constexpr int kFluidText = 47040;
constexpr int kCoilText = 47075;
constexpr int kCalculateText = 47090;
constexpr int kSafetyText = 47299;
constexpr int kFluidInletTempText = 47254;
constexpr int kProvidedOnlyText = 47800;
constexpr int kInternalVolumeText = 98097;
constexpr int kOutletHumidityText = 47253;
constexpr int kFluidFlowText = 47255;
constexpr int kSensibleRatioText = 47259;

// The order must match kZoneInletTempC, because OnZoneChanged uses the list position as the index
// into that table, and the position is also what the section stores.
constexpr std::initializer_list<int> kZoneTexts = {15699, 15700, 15701, 15702};
constexpr std::initializer_list<int> kGlycolTexts = {47300, 47320, 47323};
constexpr std::initializer_list<int> kFluidSideTexts = {18050, 18060, 18070, 18080, 18090};
constexpr std::initializer_list<int> kCircuitKindTexts = {47270, 47280};
constexpr std::initializer_list<int> kThermostatTexts = {18030, 18040};

// list starts
constexpr int kFirstFramePosition = 3;   // galvanised steel
// Positions count from 0 while the duty codes count from 1, so position 1 is the entry with code
// 2.
constexpr int kFirstDutyPosition = 1;    // outlet air temperature
// An item data value, not a list position: OnSeparatorChanged compares it with the stored
// separator kind.
constexpr qint32 kNoSeparator = 0;

// OnInitialUpdate colours these as CLabel without testing the cast, so an id added here also needs
// its caption in the layout.
constexpr std::initializer_list<int> kResultCaptions = {
    IDC_OUTLET_AIR_TEMP_CAPTION,   IDC_FLUID_OUTLET_TEMP_CAPTION, IDC_FACE_VELOCITY_CAPTION,
    IDC_FLUID_VELOCITY_CAPTION,    IDC_AIR_PRESSURE_DROP_CAPTION, IDC_FLUID_PRESSURE_DROP_CAPTION,
    IDC_AIR_FLOW_CAPTION,          IDC_CAPACITY_CAPTION,          IDC_INTERNAL_VOLUME_CAPTION,
    IDC_OUTLET_HUMIDITY_CAPTION,   IDC_FLUID_FLOW_CAPTION,        IDC_SURFACE_CAPTION,
    IDC_SENSIBLE_RATIO_CAPTION};

} // namespace

// The section is not yet set here, so the base class starts with the heating form; OnInitialUpdate
// replaces the list model once the section's type can be read.
CBatteriaBaseView::CBatteriaBaseView(CZEFDoc* document, QWidget* parent)
    : CoilFormView(document, CoilForm::HeatingWater, IDC_SELECTION_KIND, parent)
{
    LayOutDialog138();
    OnChosen(IDC_GEOMETRY, &V::OnGeometryChanged);
    // Pitch, tube and fin limit one another, so a change of any of the three runs the same rules.
    for (int id : {IDC_FIN_PITCH, IDC_TUBE, IDC_FIN})
        OnChosen(id, &V::ApplyFinRules);
    OnChosen(IDC_SELECTION_KIND, &V::OnSelectionKindChanged);
    OnChosen(IDC_CLIMATE_ZONE, &V::OnZoneChanged);
    OnChosen(IDC_TOLERANCE, &V::OnToleranceChanged);
    OnChosen(IDC_SEPARATOR, &V::OnSeparatorChanged);
    OnChosen(IDC_DUTY_KIND, &V::OnDutyKindChanged);
    OnChosen(IDC_FLUID_SIDE_KIND, &V::OnFluidSideKindChanged);
    OnChosen(IDC_MAKER, &V::OnMakerChanged);
    OnClicked(IDC_CALCULATE, &V::OnCalculate);
    OnClicked(IDC_DESIGN_AIR, &V::OnApplyDesignAir);
}

// Positions in dialog units of the form's font: the coil, the air side, the fluid side and the
// results side by side, low enough for the section pane.
void CBatteriaBaseView::LayOutDialog138()
{
    // The width is the results' left edge plus three columns, 500 + 3 * 124 = 872. The height is
    // the top of row 5, its 2 unit text offset and the remark: 66 + 2 + 44 = 112. Moving a column
    // or adding a row means changing these too.
    setMinimumSize(Units().toPixels(0, 0, 872, 1 + 13 * 5 + 2 + kTitleHeight).size());
    // six rows fit the section pane's default height
    const auto row = [](int r) { return 1 + 13 * r; };

    LayOutCoilLists(IDC_FRAME_CAPTION, *new CSelEdit, IDC_FRAME);

    // the air side
    const int airX = 162;
    // Captions on the air side are 68 wide, so fields start 2 units after them: 162 + 68 + 2 =
    // 232.
    const int airEditX = 232;
    Caption(IDC_AIR_HEADING, kAirText, {airX, row(0) + 2, 40, 8});
    CheckBox(IDC_COMPONENT_ONLY, kComponentOnlyText, {airX + 44, row(0), 136, 12});
    Caption(IDC_INLET_AIR_TEMP_CAPTION, kInletAirTempText, {airX, row(1) + 2, 68, 8});
    NumberEdit(IDC_INLET_AIR_TEMP, {airEditX, row(1), 34, 12}, true);
    Caption(IDC_INLET_AIR_TEMP_UNIT, kCelsiusText, {airEditX + 36, row(1) + 2, 10, 8});
    PlaceAt(*new CSelEdit, IDC_CLIMATE_ZONE, {airEditX + 48, row(1), 62, 12});
    PlaceAt(*new CSelEdit, IDC_HUMIDITY_KIND, {airX, row(2), 68, 12});
    NumberEdit(IDC_INLET_HUMIDITY, {airEditX, row(2), 34, 12}, true);
    PlaceAt(*new CDAOCombo, IDC_DUTY_KIND, {airX, row(3), 68, 12});
    NumberEdit(IDC_DESIGN_VALUE, {airEditX, row(3), 34, 12}, true);
    Caption(IDC_SAFETY_CAPTION, kSafetyText, {airX, row(4) + 2, 68, 8});
    NumberEdit(IDC_SAFETY, {airEditX, row(4), 34, 12}, false);
    Label(0, QStringLiteral("%"), {airEditX + 36, row(4) + 2, 10, 8});
    PlaceAt(*new CDAOCombo, IDC_SEPARATOR, {airX, row(5), 104, 12});

    // the fluid side
    const int fluidX = 346;
    // The same 2 unit gap after the 88 wide captions and lists: 346 + 88 + 2 = 436.
    const int fluidEditX = 436;
    Caption(IDC_FLUID_CAPTION, kFluidText, {fluidX, row(0) + 2, 40, 8});
    PlaceAt(*new CDAOCombo, IDC_FLUID, {fluidX + 42, row(0), 60, 12});
    PlaceAt(*new CSelEdit, IDC_GLYCOL, {fluidX, row(1), 88, 12});
    NumberEdit(IDC_GLYCOL_PERCENT, {fluidEditX, row(1), 34, 12}, false);
    Label(0, QStringLiteral("%"), {fluidEditX + 36, row(1) + 2, 10, 8});
    Caption(IDC_FLUID_INLET_TEMP_CAPTION, kFluidInletTempText, {fluidX, row(2) + 2, 88, 8});
    NumberEdit(IDC_FLUID_INLET_TEMP, {fluidEditX, row(2), 34, 12}, true);
    Caption(IDC_FLUID_INLET_TEMP_UNIT, kCelsiusText, {fluidEditX + 36, row(2) + 2, 10, 8});
    PlaceAt(*new CSelEdit, IDC_FLUID_SIDE_KIND, {fluidX, row(3), 88, 12});
    NumberEdit(IDC_FLUID_SIDE_VALUE, {fluidEditX, row(3), 34, 12}, true);
    PlaceAt(*new CSelEdit, IDC_CIRCUIT_KIND, {fluidX, row(4), 88, 12});
    NumberEdit(IDC_CIRCUIT_VALUE, {fluidEditX, row(4), 34, 12}, false);
    Caption(IDC_CIRCUIT_VALUE_UNIT, kKpaText, {fluidEditX + 36, row(4) + 2, 14, 8});
    CalculateButton(IDC_CALCULATE, kCalculateText, {fluidX, row(5), 62, 13});
    Label(IDC_ROWS, QString(), {fluidX + 66, row(5) + 2, 84, 8});

    // the results, the coil's designation above them and its calculation error below
    const int resultX = 500;
    Caption(IDC_COIL_HEADING, kCoilText, {resultX, row(0) + 2, 40, 8});
    Label(IDC_DESIGNATION, QString(), {resultX + 44, row(0) + 2, 320, 8});
    // One line for each result, with its place in a grid of three columns. The capacity, at column
    // 2 and row 1, gets x = 500 + 2 * 124 = 748 and y = 14, with its value field starting at 748 +
    // 76 = 824.
    const struct
    {
        int captionId;
        int captionText;
        int resultId;
        int column;
        int row;
    } results[] = {
        {IDC_OUTLET_AIR_TEMP_CAPTION, kOutletTempText, IDC_OUTLET_AIR_TEMP, 0, 1},
        {IDC_OUTLET_HUMIDITY_CAPTION, kOutletHumidityText, IDC_OUTLET_HUMIDITY, 0, 2},
        {IDC_FACE_VELOCITY_CAPTION, kVelocityText, IDC_FACE_VELOCITY, 0, 3},
        {IDC_AIR_FLOW_CAPTION, kAirFlowText, IDC_AIR_FLOW, 0, 4},
        {IDC_AIR_PRESSURE_DROP_CAPTION, kPressureDropText, IDC_AIR_PRESSURE_DROP, 0, 5},
        {IDC_FLUID_OUTLET_TEMP_CAPTION, kOutletTempText, IDC_FLUID_OUTLET_TEMP, 1, 1},
        {IDC_FLUID_FLOW_CAPTION, kFluidFlowText, IDC_FLUID_FLOW, 1, 2},
        {IDC_FLUID_VELOCITY_CAPTION, kVelocityText, IDC_FLUID_VELOCITY, 1, 3},
        {IDC_FLUID_PRESSURE_DROP_CAPTION, kPressureDropText, IDC_FLUID_PRESSURE_DROP, 1, 4},
        {IDC_CAPACITY_CAPTION, kCapacityText, IDC_CAPACITY, 2, 1},
        {IDC_SURFACE_CAPTION, kSurfaceText, IDC_SURFACE, 2, 2},
        {IDC_SENSIBLE_RATIO_CAPTION, kSensibleRatioText, IDC_SENSIBLE_RATIO, 2, 3},
        {IDC_INTERNAL_VOLUME_CAPTION, kInternalVolumeText, IDC_INTERNAL_VOLUME, 2, 4},
    };
    // A column holds a 76 wide caption and a 30 wide value, which leaves 18 units for a unit label
    // and the gap to the next column.
    const int columnWidth = 124;
    for (const auto& r : results) {
        const int x = resultX + r.column * columnWidth;
        Caption(r.captionId, r.captionText, {x, row(r.row) + 2, 76, 8});
        ResultField(r.resultId, {x + 76, row(r.row), 30, 11});
    }
    // Offset 108 is 2 units past the end of the value field (76 + 30), and the row must be that of
    // the air pressure drop in the table above.
    Label(0, QStringLiteral("Pa"), {resultX + 108, row(5) + 2, 12, 8});
    Caption(IDC_FLUID_PRESSURE_DROP_UNIT, kKpaText, {resultX + columnWidth + 108, row(4) + 2, 14, 8});
    // a rating's remark can be a long sentence: it wraps over the lines below the results
    m_title.setWordWrap(true);
    m_title.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Row 5 is used only in the first column, so the remark starts at the second and spans the
    // other two, ending at 872, the form's right edge. A sixth result in either of those columns
    // would run into it.
    PlaceAt(m_title, IDC_TITLE, {resultX + columnWidth, row(5) + 2, 2 * columnWidth, kTitleHeight});

    // kept hidden: the maker, the finned size, the selection kind, the thermostat, the
    // separator's second choice, "provided for only" and "?"
    PlaceAt(*new CDAOCombo, IDC_MAKER, {resultX, row(5), 40, 12}, false);
    Caption(IDC_MAKER_CAPTION, kMakerText, {resultX, row(5), 40, 8}, false);
    Caption(IDC_FINNED_SIZE_CAPTION, kFinnedSizeText, {resultX, row(5), 60, 8}, false);
    // Hidden fields still take part in the data exchange: UpdateData reads and writes the finned
    // size, thermostat, selection kind and the rest through unchecked pointers. Removing one here
    // means removing its lines in InitLists and UpdateData as well. They can share one place
    // because none of them is shown.
    NumberEdit(IDC_FINNED_LENGTH, {resultX, row(5), 30, 12}, false, false);
    NumberEdit(IDC_FINNED_HEIGHT, {resultX, row(5), 30, 12}, false, false);
    PlaceAt(*new CDAOCombo, IDC_SELECTION_KIND, {resultX, row(5), 80, 12}, false);
    PlaceAt(*new CSelEdit, IDC_THERMOSTAT, {resultX, row(5), 80, 12}, false);
    PlaceAt(*new CDAOCombo, IDC_SEPARATOR_AUX, {resultX, row(5), 80, 12}, false);
    CheckBox(IDC_PROVIDED_ONLY, kProvidedOnlyText, {resultX, row(5), 80, 12}, false);
    PlaceAt(*new QPushButton(QStringLiteral("?")), IDC_DESIGN_AIR, {airEditX + 36, row(2), 10, 12}, false);
}

// Without a section the answer is false, so the form counts as a heating coil until the section is
// set.
bool CBatteriaBaseView::IsCoolingCoil() const
{
    return m_pSect && m_pSect->GetTypeCode() == SectionType::CoolingWaterCoil;
}

// The list model comes first because InitLists works through it, and the section must be set by
// now because its type decides the model, the remark's colour and whether the separator list is
// visible.
void CBatteriaBaseView::OnInitialUpdate()
{
    m_lists = CoilListModel(IsCoolingCoil() ? CoilForm::CoolingWater : CoilForm::HeatingWater, InterfaceText);
    // Returns a reference from an unchecked cast, so it may be used only for ids that the layout
    // created as CLabel.
    const auto styled = [this](int id) -> CLabel& { return *qobject_cast<CLabel*>(Control(id)); };
    for (int id : {int(IDC_AIR_HEADING), int(IDC_DESIGNATION), int(IDC_FLUID_CAPTION), int(IDC_COIL_HEADING)})
        styled(id).SetFontBold(true);
    for (int id : {IDC_AIR_HEADING, IDC_FLUID_CAPTION, IDC_COIL_HEADING})
        styled(id).SetTextColor(kBlack);
    for (int id : kResultCaptions)
        styled(id).SetTextColor(kDarkRed);
    m_title.SetFontBold(true).SetTextColor(IsCoolingCoil() ? kDarkRed : kBlack);
    InitLists();
}

// Fills each list before any stored value is shown: a stored position or code can be selected only
// when its entry exists. The default positions given here are therefore starting values, which the
// stored coil then replaces.
void CBatteriaBaseView::InitLists()
{
    const auto list = [this](int id) { return qobject_cast<CDAOCombo*>(Control(id)); };
    const auto texts = [this](int id) { return qobject_cast<QComboBox*>(Control(id)); };
    // The item data ties an entry to its maker, not its place: code 2 is listed before code 1.
    list(IDC_MAKER)->FillItems({{0, "3S", kSecondMaker}, {0, "DBM", kCoilLibrary}});
    m_lists.InitGeometryList();
    FillCodes(*list(IDC_SELECTION_KIND), {{47710, 0}, {47720, 1}});
    FillTexts(*texts(IDC_CIRCUIT_KIND), kCircuitKindTexts, 0);
    // The codes must stay 1, 2, 3 in this order. UpdateData exchanges this list by position with a
    // base of 1, so position 2 stands for kind 3; an entry inserted in the middle would shift the
    // kinds already stored.
    FillCodes(*list(IDC_DUTY_KIND), {{47240, 1}, {47250, 2}, {47260, 3}});
    list(IDC_DUTY_KIND)->setCurrentIndex(kFirstDutyPosition);
    FillTexts(*texts(IDC_FRAME), kFrameTexts, kFirstFramePosition);
    FillTexts(*texts(IDC_GLYCOL), kGlycolTexts, 0);
    FillTexts(*texts(IDC_HUMIDITY_KIND), kHumidityKindTexts, 0);
    FillTexts(*texts(IDC_FLUID_SIDE_KIND), kFluidSideTexts, 0);
    FillCodes(*list(IDC_SEPARATOR), {{18000, kNoSeparator}, {20210, 1}});
    // Only a cooling coil shows the separator list. It is filled for a heating coil too, since
    // UpdateData exchanges it for both.
    Control(IDC_SEPARATOR)->setVisible(IsCoolingCoil());
    FillCodes(*list(IDC_SEPARATOR_AUX), {{165680, 1}, {165690, 2}});
    FillTexts(*texts(IDC_THERMOSTAT), kThermostatTexts, 0);
    FillCodes(*list(IDC_TOLERANCE), {{47817, 1}, {47818, 2}});
    FillCodes(*list(IDC_FLUID), {{47340, kWaterFluid}});
    FillTexts(*texts(IDC_CLIMATE_ZONE), kZoneTexts, 0);

    // Comes last, when the entries that the stored values refer to are all there.
    ShowStoredCoil();
}

// Having no coil counts as success, so a caller does not take it for a refused input. When saving,
// lists and check boxes are stored before the number fields are tried; a false result therefore
// means that these, and the number fields ahead of the refused one, are already in the section.
bool CBatteriaBaseView::UpdateData(bool save)
{
    CBatteriaSect* coil = Coil();
    if (!coil)
        return true;
    ExchangeLists(save);
    const auto combo = [this](int id) { return qobject_cast<QComboBox*>(Control(id)); };
    const auto list = [this](int id) { return qobject_cast<CDAOCombo*>(Control(id)); };
    const auto field = [this](int id) { return qobject_cast<QLineEdit*>(Control(id)); };
    const auto check = [this](int id) { return qobject_cast<QCheckBox*>(Control(id)); };

    // Lists are exchanged in two ways. ExchangePosition ties the stored value to the order of the
    // entries, so their order must not change; ExchangeItemData stores the entry's own code, which
    // is independent of the order.
    ExchangePosition(*combo(IDC_FRAME), coil->options.frameKind, save);
    ExchangeItemData(*list(IDC_TOLERANCE), coil->options.toleranceClass, save);
    ExchangePosition(*combo(IDC_CLIMATE_ZONE), coil->inputs.climateZone, save);
    // The last argument makes the stored kind count from 1: the first entry is kind 1, not 0. The
    // duty kind below works alike.
    ExchangePosition(*combo(IDC_HUMIDITY_KIND), coil->inputs.inletHumidityKind, save, 1);
    ExchangePosition(*combo(IDC_DUTY_KIND), coil->inputs.dutyKind, save, 1);
    ExchangeItemData(*list(IDC_FLUID), coil->inputs.fluidCode, save);
    ExchangePosition(*combo(IDC_GLYCOL), coil->inputs.glycolKind, save);
    ExchangePosition(*combo(IDC_FLUID_SIDE_KIND), coil->inputs.fluidSideKind, save);
    ExchangePosition(*combo(IDC_CIRCUIT_KIND), coil->inputs.fluidLimitKind, save);
    ExchangeItemData(*list(IDC_SEPARATOR), coil->options.separatorKind, save);
    ExchangePosition(*combo(IDC_THERMOSTAT), coil->options.thermostat, save);
    ExchangeItemData(*list(IDC_SEPARATOR_AUX), coil->options.auxChoice, save);
    ExchangeItemData(*list(IDC_SELECTION_KIND), coil->options.selectionKind, save);
    ExchangeCheck(*check(IDC_PROVIDED_ONLY), coil->options.providedForOnly, save);
    ExchangeCheck(*check(IDC_COMPONENT_ONLY), coil->options.suppliedLoose, save);

    // the inlet air first, the state the rating starts from; one message at a time
    const bool taken = ExchangeInput(*field(IDC_INLET_AIR_TEMP), *coil, Field::InletAirTemp, save)
                       && ExchangeInput(*field(IDC_INLET_HUMIDITY), *coil, Field::InletHumidity, save)
                       && ExchangeRangedField(*field(IDC_DESIGN_VALUE), coil->inputs.dutyValue, save, coil->DutyField())
                       && ExchangeInput(*field(IDC_GLYCOL_PERCENT), *coil, Field::GlycolShare, save)
                       && ExchangeInput(*field(IDC_FLUID_INLET_TEMP), *coil, Field::FluidInletTemp, save)
                       && ExchangeRangedField(*field(IDC_FLUID_SIDE_VALUE), coil->inputs.fluidSideValue, save, coil->FluidSideField())
                       && ExchangeInput(*field(IDC_CIRCUIT_VALUE), *coil, Field::MaxFluidDrop, save)
                       && ExchangeInput(*field(IDC_SAFETY), *coil, Field::Safety, save)
                       && ExchangeInput(*field(IDC_FINNED_LENGTH), *coil, Field::FinnedLength, save)
                       && ExchangeInput(*field(IDC_FINNED_HEIGHT), *coil, Field::FinnedHeight, save);
    // Results are refreshed only when loading. Saving leaves the labels as they are, so they keep
    // the figures of the last rating while inputs are being edited.
    if (!save && coil->m_pUnit)
        ShowResults();
    return taken;
}

void CBatteriaBaseView::ShowResults()
{
    const CBatteriaSect* coil = Coil();
    if (!coil)
        return;
    const auto show = [this](int id, const QString& text) { qobject_cast<QLabel*>(Control(id))->setText(text); };
    // Two ways to print a figure: number for values that are shown even when the coil has not been
    // rated, rated for those that mean something only after a rating. A new result has to pick the
    // right one.
    const auto number = [&](int id, double value, int decimals) { show(id, ShownNumberText(value, decimals)); };
    // the air's figures are the coil's in any case; the rest only a rating gives
    const auto rated = [&](int id, double value, int decimals) { show(id, RatedNumberText(value, decimals)); };
    show(IDC_DESIGNATION, coil->rating.designation);
    show(IDC_ROWS, CoilCalculation::RowsText(*coil));
    // Rounded to two decimals before being shown with one, so 12.446 reaches the display step as
    // 12.45. Dropping the first rounding can change the last digit shown.
    rated(IDC_OUTLET_AIR_TEMP, RoundToDecimals(coil->rating.outletAirTempC, 2), 1);
    rated(IDC_OUTLET_HUMIDITY, RoundToDecimals(coil->rating.outletRhPct, 2), 1);
    number(IDC_FACE_VELOCITY, coil->rating.faceVelocityMs, 2);
    // The section keeps m³/h and the form shows m³/s: 5400 m³/h appear as 1.50.
    number(IDC_AIR_FLOW, coil->inputs.airFlowM3h / kSecondsPerHour, 2);
    rated(IDC_AIR_PRESSURE_DROP, coil->rating.airDropPa, 1);
    rated(IDC_FLUID_OUTLET_TEMP, RoundToDecimals(coil->rating.fluidOutletTempC, 2), 2);
    rated(IDC_FLUID_FLOW, coil->rating.fluidFlowLh, 0);
    rated(IDC_FLUID_VELOCITY, coil->rating.fluidVelocityMs, 2);
    rated(IDC_FLUID_PRESSURE_DROP, coil->rating.fluidDropKpa, 1);
    // Converts kcal/h to kW, so 8600 kcal/h come out near 10 kW. The cast makes this a division of
    // doubles, whatever type the capacity is stored in.
    rated(IDC_CAPACITY, RoundToDecimals(double(coil->rating.capacity) / kKcalhPerKw, 2), 2);
    number(IDC_SURFACE, coil->rating.surfaceM2, 1);
    rated(IDC_SENSIBLE_RATIO, RoundToDecimals(coil->rating.sensibleRatio, 2), 1);
    rated(IDC_INTERNAL_VOLUME, RoundToDecimals(coil->rating.internalVolumeM3 * kDm3PerM3, 1), 1);
}

// Needs a coil, as the pointer is used unchecked. The form passes itself along so that the
// calculation can call back into it, for instance to refresh the check page.
void CBatteriaBaseView::Rate()
{
    CoilCalculation::RateWaterCoil(*Coil(), *this, m_rate);
}

// Takes the maker stored in the section, not the one selected in the hidden list, and needs a coil
// to be set.
int CBatteriaBaseView::FinRulesMaker() const
{
    return Coil()->options.maker;
}

void CBatteriaBaseView::OnRecompute()
{
    Control(IDC_CALCULATE)->setEnabled(true);
    ShowSectionValues();
}

// Choosing a zone replaces the inlet air temperature with the zone's design value and rates the
// coil again. A refused number field stops it before the temperature is touched.
void CBatteriaBaseView::OnZoneChanged()
{
    CBatteriaSect* coil = Coil();
    // Saves first for two reasons: entries typed but not yet stored would be lost when the section
    // is shown again below, and a later save would put the old text of the temperature field over
    // the zone's value.
    if (!coil || !UpdateData(true))
        return;
    const int zone = qobject_cast<QComboBox*>(Control(IDC_CLIMATE_ZONE))->currentIndex();
    // The position is -1 when nothing is selected, and the table has no entry for a position past
    // its end.
    if (zone < 0 || zone >= int(std::size(kZoneInletTempC)))
        return;
    // Position 1, for example, gives -29 °C.
    coil->inputs.inletAirTempC = kZoneInletTempC[zone];
    coil->inputs.climateZone = qint16(zone);
    // Puts the new temperature into its field before the calculation starts, so form and section
    // agree.
    ShowSectionValues();
    OnCalculate();
}

void CBatteriaBaseView::OnFluidSideKindChanged()
{
    CBatteriaSect* coil = Coil();
    const auto kind = qint16(qobject_cast<QComboBox*>(Control(IDC_FLUID_SIDE_KIND))->currentIndex());
    // Choosing the current kind again returns here, which keeps the value the user typed instead
    // of replacing it with the rated one.
    if (!coil || kind < 0 || kind == coil->inputs.fluidSideKind)
        return;
    // The old value has another meaning under the new kind, so it is replaced along with the kind
    // and never carried over.
    coil->inputs.fluidSideValue = coil->RatedFluidSideValue(kind);
    coil->inputs.fluidSideKind = kind;
    // Runs after the kind is stored, because FluidSideField takes no argument and describes the
    // field for the section's current kind. Only this one field is rewritten; other unsaved
    // entries stay as typed.
    ExchangeRangedField(*qobject_cast<QLineEdit*>(Control(IDC_FLUID_SIDE_VALUE)), coil->inputs.fluidSideValue, false,
                        coil->FluidSideField());
}

// Stores the choice, resets the unit's price total and decides anew whether the coil needs a
// separator. No rating is made: the check uses the face velocity of the coil's current results.
void CBatteriaBaseView::OnSeparatorChanged()
{
    CBatteriaSect* coil = Coil();
    if (!coil)
        return;
    coil->options.separatorKind = qobject_cast<CDAOCombo*>(Control(IDC_SEPARATOR))->GetCurItemData();
    // Null for a section outside an offer. There is then no price to reset and no next section, so
    // no humidifier can stand in for the separator.
    SectionUnit* offer = coil->m_pUnit;
    if (offer)
        offer->ResetPriceTotal();
    TellChanged();
    // a cooling coil's droplets are carried off by a fast air stream unless a separator or the
    // humidifier after it takes them
    const CBaseSect* next = offer ? offer->GetNextSection(coil->GetPosition(), 1) : nullptr;
    const bool humidifierNext = next && IsHumidifierTypeCode(next->GetTypeCode());
    // All four conditions must hold. A cooling coil at 2.6 m/s with no separator and no humidifier
    // behind it gets the error; at exactly 2.5 m/s it does not.
    const bool separatorNeeded = IsCoolingCoil() && coil->options.separatorKind == kNoSeparator
                                 && coil->rating.faceVelocityMs > kMostVelocityWithoutSeparator && !humidifierNext;
    // Passing 0 removes an earlier error, so choosing a separator clears the message at once. The
    // title is updated afterwards because it displays this state.
    coil->SetCalcError(separatorNeeded ? kSeparatorNeededText : 0);
    UpdateTitleLabel(0, false);
}

// The form is the first page of a coil tab view (its grand-parent) that shows a check page.
void CBatteriaBaseView::RefreshCheckPage()
{
    // The direct parent is the container in which the tab view keeps its pages, hence two steps
    // up. Either parent may be missing when the form is used on its own, and then nothing is
    // refreshed.
    QWidget* parent = parentWidget();
    const auto* tabView = qobject_cast<const CBatteriaTabView*>(parent ? parent->parentWidget() : nullptr);
    // A count of one means that the form is the only page. The refresh goes out as a document
    // hint, so the form needs no pointer to the check page.
    if (tabView && tabView->count() > 1 && m_pDocument)
        m_pDocument->UpdateAllViews(nullptr, HintCheckPageRefresh);
}
