/*
 * Lets the user describe two coils joined by a fluid loop, has the pair rated and shows the
 * outcome. The section holds the data; UpdateData moves them both ways, for the coil lists through
 * a CoilList model that stands between the combo boxes and the section. Handlers follow one
 * pattern: store the controls, change the section or the lists, then show again, and swapping
 * these steps lets old control contents overwrite new values. The role decides which coil is in
 * the outdoor air, which defaults apply and what may be edited. Forms of a pair keep in step
 * through document hints handled in OnUpdate.
 */
#include "sections/coils/widgets/CBatteriaRecuperoView.h"

#include "app/AppDatabases.h"
#include "app/CBattRecHint.h"
#include "app/InterfaceText.h"
#include "controls/CDAOCombo.h"
#include "controls/CLabel.h"
#include "controls/CSelEdit.h"
#include "offer/CZEFDoc.h"
#include "offer/OfferSession.h"
#include "offer/OfferUnitList.h"
#include "offer/TreatmentDesign.h"
#include "offer/UnitRow.h"
#include "platform/coillib/CoilLibrary.h"
#include "platform/settings/Profile.h"
#include "platform/uikit/DialogUnits.h"
#include "platform/values/ColorRef.h"
#include "platform/values/LocaleNumbers.h"
#include "platform/values/NumberHelpers.h"
#include "sections/base/SectionChangedNotifier.h"
#include "sections/base/SectionUnit.h"
#include "sections/coils/CBatteriaRecuperoSect.h"
#include "sections/coils/widgets/CoilFormFields.h"

#include <QCheckBox>
#include <QFrame>
#include <QLineEdit>
#include <QSignalBlocker>

#include <initializer_list>

using namespace CoilFormFields;
using Field = CBatteriaSect::Field;

namespace {

using V = CBatteriaRecuperoView;

const quint32 kDarkRed = colorRefFromRgb(128, 0, 0);
const quint32 kRed = colorRefFromRgb(255, 0, 0);
const quint32 kGrey = colorRefFromRgb(193, 193, 193);
const quint32 kLightGrey = colorRefFromRgb(240, 240, 240);
const quint32 kBlack = colorRefFromRgb(0, 0, 0);
const quint32 kWhite = colorRefFromRgb(255, 255, 255);

// Item data of the maker list, stored in options.maker. Maker() answers kCoilLibrary while no
// section is set.
constexpr int kSecondMaker = 2;
constexpr int kCoilLibrary = 1;
// Go into inputs.function on HintRecompute: the coil in the outdoor air heats, the one in the
// exhaust air cools.
constexpr qint32 kHeating = 1;
constexpr qint32 kCooling = 2;
// Relative humidity given to whichever coil is in the outdoor air whenever the role is applied;
// the exhaust coil takes m_dExhaustInletHumidity.
constexpr double kOutdoorInletHumidity = 80.0;   // %
constexpr qint32 kFirstToleranceClass = 1;
// the machine list's columns in its query, from 1
constexpr int kB1Column = 3;
// These numbers follow the order of the SELECT below: IDMACCHINA is 1, SIGLA 2, B1 3, H1 4, and
// the height HMacchina (5) stands before the width BMacchina (6). A column inserted in the query
// moves those after it.
constexpr int kH1Column = 4;
constexpr int kHMacchinaColumn = 5;
constexpr int kBMacchinaColumn = 6;
// The sort order matters beyond display: pairInputs.chosenUnit keeps a position in this list and
// not a machine's id, so another order would make a stored section show another machine.
constexpr const char* kMachinesQuery = "SELECT IDMACCHINA, SIGLA, B1, H1, HMacchina, BMacchina FROM MACCHINE "
                                       "ORDER BY NUMEROMACCHINA";

// captions without a control of their own
enum CaptionId {
    IDC_ROLE_CAPTION = 11930,
    IDC_TOLERANCE_CAPTION = 11940,
    IDC_ROWS_CAPTION = 10410,
    IDC_CIRCUITS_CAPTION = 10420,
    IDC_MACHINE_CAPTION = 10510,
    IDC_FINNED_SIZE_CAPTION = 10310,
    IDC_FACE_VELOCITY_CAPTION = 10620,
    IDC_FLUID_CAPTION = 10350,
    IDC_LOOP_RESULTS_CAPTION = 10360,
    IDC_EFFICIENCY_CAPTION = 10370,
    IDC_LOOP_FLOW_CAPTION = 10330,
    IDC_FLUID_FLOW_CAPTION = 12360,
    IDC_SENSIBLE_RATIO_CAPTION = 10380,
    IDC_FLUID_INLET_TEMP_CAPTION = 10390,
    IDC_FLUID_OUTLET_TEMP_CAPTION = 12020,
    IDC_FLUID_VELOCITY_CAPTION = 11230,
    IDC_FLUID_PRESSURE_DROP_CAPTION = 11800,
    IDC_INLET_AIR_CAPTION = 12050,
    IDC_SURFACE_CAPTION = 12051,
    IDC_AIR_FLOW_CAPTION = 12060,
    IDC_CAPACITY_CAPTION = 12080,
    IDC_MIN_EFFICIENCY_CAPTION = 12082,
    IDC_PAIR_EFFICIENCY_CAPTION = 12052,
    IDC_AIR_PRESSURE_DROP_CAPTION = 1251,
};

constexpr int kOutdoorAirText = 147880;
constexpr int kExhaustAirText = 147890;
constexpr int kOutdoorCoilText = 147502;
constexpr int kExhaustCoilText = 147503;
// the names of the fields that no input of the pair names, for their refusals: the form's own
// captions where they name one field, the second coil's figures as an import names them
constexpr int kAirFlowCaption = 147780;
constexpr int kLoopFlowCaption = 147255;
constexpr int kMinEfficiencyCaption = 147891;
constexpr int kCircuitsText = 975119;
constexpr int kSecondCircuitsText = 975639;
constexpr int kSecondInletAirTempText = 975627;
constexpr int kSecondInletHumidityText = 975628;
constexpr int kSecondAirFlowText = 975629;
constexpr int kSecondFinnedLengthText = 975630;
constexpr int kSecondFinnedHeightText = 975631;

// Each number serves as text and as item data. The default below is a position, not a row count: 4
// is at 0, 5 at 1, 6 at 2, so an entry put in front of 6 would shift it.
constexpr std::initializer_list<int> kRowTexts = {4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
constexpr int kFirstRowsPosition = 2;   // "6"

// what the second row holds of the second coil
constexpr std::initializer_list<int> kSecondRowInputs = {
    V::IDC_SECOND_ROWS,      V::IDC_SECOND_CIRCUITS,   V::IDC_SECOND_WIDTH,          V::IDC_SECOND_HEIGHT,
    V::IDC_MACHINE,          V::IDC_SECOND_INLET_TEMP, V::IDC_SECOND_INLET_HUMIDITY, V::IDC_SECOND_AIR_FLOW,
    V::IDC_SECOND_GEOMETRY,  V::IDC_SECOND_PITCH,      V::IDC_SECOND_TUBE,           V::IDC_SECOND_FIN,
    V::IDC_SECOND_FRAME};
// EnableInputs always enables these. The own coil's geometry lists are not among them; their state
// is kept in the enabled flag of the CoilList models.
constexpr std::initializer_list<int> kOwnRowInputs = {V::IDC_OWN_ROWS,       V::IDC_OWN_CIRCUITS,
                                                      V::IDC_OWN_WIDTH,      V::IDC_OWN_HEIGHT,
                                                      V::IDC_OWN_INLET_TEMP, V::IDC_OWN_INLET_HUMIDITY,
                                                      V::IDC_OWN_AIR_FLOW};
// Shown and hidden as one block by ShowGeometryInputs, captions and separating line included, so
// that no heading is left over empty space.
constexpr std::initializer_list<int> kGeometryInputs = {
    V::IDC_OWN_GEOMETRY,   V::IDC_OWN_PITCH,        V::IDC_OWN_TUBE,        V::IDC_OWN_FIN,
    V::IDC_OWN_FRAME,      V::IDC_SECOND_GEOMETRY,  V::IDC_SECOND_PITCH,    V::IDC_SECOND_TUBE,
    V::IDC_SECOND_FIN,     V::IDC_SECOND_FRAME,     V::IDC_OWN_ROW_CAPTION, V::IDC_SECOND_ROW_CAPTION,
    V::IDC_GEOMETRY_CAPTION, V::IDC_PITCH_CAPTION,  V::IDC_TUBE_CAPTION,    V::IDC_FIN_CAPTION,
    V::IDC_FRAME_CAPTION,  V::IDC_GEOMETRY_LINE};

// A user setting read from the profile, with 0 as the fallback. OnInitialUpdate shows the maker
// list from kInternalUseLevel upwards.
int InternalUseLevel()
{
    return platform::profile().readInt(QStringLiteral("Options"), QStringLiteral("Uso interno"), 0);
}

} // namespace

// The combo boxes of both coils are made in the initialiser list because the layout places them
// through Combos(own). The rating function is held in m_rate and handed to the calculation, so
// this is the place that decides which one rates the pair.
CBatteriaRecuperoView::CBatteriaRecuperoView(CZEFDoc* document, QWidget* parent)
    : CoilFormWidget(document, parent)
    , m_own(CoilForm::RecoveryOwn, InterfaceText)
    , m_second(CoilForm::RecoverySecond, InterfaceText)
    , m_ownCombos{new CDAOCombo, new CDAOCombo, new CDAOCombo, new CDAOCombo}
    , m_secondCombos{new CDAOCombo, new CDAOCombo, new CDAOCombo, new CDAOCombo}
    , m_rate(CoilLibrary::RatePair)
{
    // The layout has to run before the connections, which look the controls up by id.
    LayOutDialog13110();
    OnClicked(IDC_CALCULATE, &V::OnCalculate);
    OnClicked(IDC_PREPARATION_ONLY, &V::OnPreparationOnlyClicked);
    OnClicked(IDC_DRAIN_TRAY, &V::OnDrainTrayClicked);
    OnClicked(IDC_THERMOSTAT, &V::OnThermostatClicked);
    OnChosen(IDC_ROLE, &V::OnRecoveryRoleChanged);
    OnChosen(IDC_OWN_GEOMETRY, &V::OnOwnGeometryChanged);
    OnChosen(IDC_SECOND_GEOMETRY, &V::OnOtherGeometryChanged);
    OnChosen(IDC_OWN_PITCH, &V::OnOwnPitchChanged);
    OnChosen(IDC_SECOND_PITCH, &V::OnOtherPitchChanged);
    // Both tube lists share one handler, and the flag tells it which coil changed: true for the
    // own coil, false for the second.
    OnChosenId(IDC_OWN_TUBE, [this](int) { OnTubeChanged(true); });
    OnChosenId(IDC_SECOND_TUBE, [this](int) { OnTubeChanged(false); });
    OnChosen(IDC_OWN_FIN, &V::OnOwnFinChanged);
    OnChosen(IDC_SECOND_FIN, &V::OnOtherFinChanged);
    OnChosen(IDC_OWN_ROWS, &V::OnOwnRowsChanged);
    OnChosen(IDC_SELECTION_MODE, &V::OnSelectionModeChanged);
    OnChosen(IDC_MAKER, &V::OnMakerChanged);
    OnChosen(IDC_MACHINE, &V::OnOtherUnitModelChanged);
    OnChosen(IDC_TOLERANCE, &V::OnToleranceChanged);
    // editingFinished comes on Enter as well as on loss of focus, so the text is stored in both
    // cases and not at each keystroke.
    for (int id : {IDC_OWN_TEXT, IDC_SECOND_TEXT})
        connect(qobject_cast<QLineEdit*>(Control(id)), &QLineEdit::editingFinished, this, [this] { OnTextKillFocus(); });
}

// Two coil rows in two blocks (the geometry, then sizes and air), the loop, the options, then the
// results of each coil and of the loop, in dialog units of the Verdana font.
void CBatteriaRecuperoView::LayOutDialog13110()
{
    // The sizes below are dialog units, converted to pixels here and by the placing helpers, so
    // the form grows with its font.
    setMinimumSize(Units().toPixels(0, 0, 593, 207).size());
    // A list placed with visible false is still a full control: UpdateData exchanges the hidden
    // separator and selection mode like the visible ones, so removing one means removing its
    // exchange too.
    const auto list = [this](int id, QRect rect, bool visible = true) {
        auto* combo = new CDAOCombo;
        PlaceAt(*combo, id, rect, visible);
        return combo;
    };
    const auto text = [this](int id, QRect rect, bool visible = true) {
        auto* edit = new QLineEdit;
        PlaceAt(*edit, id, rect, visible);
    };
    const auto bold = [this](int id, int textNumber, QRect rect) {
        Caption(id, textNumber, rect);
        qobject_cast<CLabel*>(Control(id))->SetFontBold(true);
    };

    // the role, the tolerance, the second coil's unit, the maker and the calculate button
    // each caption has the room of its longest language
    Caption(IDC_ROLE_CAPTION, 147690, {4, 3, 40, 8});
    list(IDC_ROLE, {46, 1, 78, 12});
    Caption(IDC_TOLERANCE_CAPTION, 147700, {128, 3, 40, 8});
    list(IDC_TOLERANCE, {170, 1, 44, 12});
    Caption(IDC_MACHINE_CAPTION, 167130, {218, 3, 118, 8});
    list(IDC_MACHINE, {338, 1, 58, 12});
    Caption(IDC_MAKER_CAPTION, 165820, {400, 3, 40, 8});
    list(IDC_MAKER, {442, 1, 34, 12});
    CalculateButton(IDC_CALCULATE, 147090, {480, 0, 56, 13});
    // a refused pair's reason, wrapped in the room right of the geometry lists
    Label(IDC_STATUS, QString(), {540, 1, 300, 36});
    auto& status = *qobject_cast<QLabel*>(Control(IDC_STATUS));
    status.setWordWrap(true);
    status.setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // the geometry of both coils
    const int block1 = 16;
    Caption(IDC_GEOMETRY_CAPTION, 147000, {60, block1, 40, 8});
    Caption(IDC_PITCH_CAPTION, 147010, {102, block1, 46, 8});
    Caption(IDC_TUBE_CAPTION, 147020, {150, block1, 100, 8});
    Caption(IDC_FIN_CAPTION, 147030, {252, block1, 120, 8});
    Caption(IDC_FRAME_CAPTION, 147021, {374, block1, 100, 8});
    for (bool own : {true, false}) {
        // The own coil's row lies 10 units below the block's heading and the second's 23: with
        // block1 at 16 that is y 26 and 39. The two blocks below use the same offsets.
        const int y = block1 + (own ? 10 : 23);
        // Both rows start with the outdoor text as a placeholder; ApplyRoleCaptions gives them
        // their real names once the role is known.
        Caption(own ? IDC_OWN_ROW_CAPTION : IDC_SECOND_ROW_CAPTION, kOutdoorAirText, {4, y + 2, 54, 8});
        const CoilListCombos& combos = Combos(own);
        PlaceAt(*combos.geometry, own ? IDC_OWN_GEOMETRY : IDC_SECOND_GEOMETRY, {60, y, 40, 12});
        PlaceAt(*combos.finPitch, own ? IDC_OWN_PITCH : IDC_SECOND_PITCH, {102, y, 46, 12});
        PlaceAt(*combos.tube, own ? IDC_OWN_TUBE : IDC_SECOND_TUBE, {150, y, 100, 12});
        PlaceAt(*combos.fin, own ? IDC_OWN_FIN : IDC_SECOND_FIN, {252, y, 120, 12});
        PlaceAt(*new CSelEdit, own ? IDC_OWN_FRAME : IDC_SECOND_FRAME, {374, y, 100, 12});
    }
    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    PlaceAt(*line, IDC_GEOMETRY_LINE, {4, block1 + 37, 586, 2});

    // rows, circuits, finned size, inlet air and air flow of both coils
    const int block2 = 56;
    Caption(IDC_ROWS_CAPTION, 147022, {60, block2, 30, 8});
    Caption(IDC_CIRCUITS_CAPTION, 147023, {92, block2, 36, 8});
    Caption(IDC_FINNED_SIZE_CAPTION, 147080, {130, block2, 88, 8});
    Caption(IDC_INLET_AIR_CAPTION, 147770, {220, block2, 70, 8});
    Caption(IDC_AIR_FLOW_CAPTION, kAirFlowCaption, {292, block2, 68, 8});
    for (bool own : {true, false}) {
        const int y = block2 + (own ? 10 : 23);
        Caption(own ? IDC_OWN_SIZE_ROW_CAPTION : IDC_SECOND_SIZE_ROW_CAPTION, kOutdoorAirText, {4, y + 2, 54, 8});
        list(own ? IDC_OWN_ROWS : IDC_SECOND_ROWS, {60, y, 30, 12});
        NumberEdit(own ? IDC_OWN_CIRCUITS : IDC_SECOND_CIRCUITS, {92, y, 26, 12}, false);
        NumberEdit(own ? IDC_OWN_WIDTH : IDC_SECOND_WIDTH, {130, y, 32, 12}, false);
        NumberEdit(own ? IDC_OWN_HEIGHT : IDC_SECOND_HEIGHT, {164, y, 32, 12}, false);
        NumberEdit(own ? IDC_OWN_INLET_TEMP : IDC_SECOND_INLET_TEMP, {220, y, 32, 12}, true);
        NumberEdit(own ? IDC_OWN_INLET_HUMIDITY : IDC_SECOND_INLET_HUMIDITY, {254, y, 32, 12}, true);
        NumberEdit(own ? IDC_OWN_AIR_FLOW : IDC_SECOND_AIR_FLOW, {292, y, 40, 12}, false);
        // the special application texts, kept hidden
        Caption(own ? IDC_OWN_TEXT_CAPTION : IDC_SECOND_TEXT_CAPTION, kOutdoorAirText, {364, y + 2, 50, 8}, false);
        text(own ? IDC_OWN_TEXT : IDC_SECOND_TEXT, {416, y, 100, 12}, false);
    }

    // the loop and the options
    const int loop = 92;
    // the bold caption has the room of its longest language
    bold(IDC_FLUID_CAPTION, 147040, {4, loop + 2, 63, 8});
    list(IDC_FLUID, {68, loop, 48, 12});
    PlaceAt(*new CSelEdit, IDC_GLYCOL, {118, loop, 110, 12});
    NumberEdit(IDC_GLYCOL_PERCENT, {230, loop, 22, 12}, true);
    Label(0, QStringLiteral("%"), {254, loop + 2, 8, 8});
    Caption(IDC_LOOP_FLOW_CAPTION, kLoopFlowCaption, {264, loop + 2, 62, 8});
    NumberEdit(IDC_LOOP_FLOW, {328, loop, 36, 12}, true);
    list(IDC_CIRCUIT_MODE, {368, loop, 84, 12});
    NumberEdit(IDC_MAX_PRESSURE_DROP, {454, loop, 26, 12}, true);

    const int options = 106;
    Caption(IDC_MIN_EFFICIENCY_CAPTION, kMinEfficiencyCaption, {4, options + 2, 96, 8});
    NumberEdit(IDC_MIN_EFFICIENCY, {102, options, 26, 12}, true);
    CheckBox(IDC_COMPONENT_ONLY, 47820, {134, options, 100, 12});
    // The preparation, drain tray and thermostat boxes are created hidden, but their values still
    // pass through UpdateData and so keep what the section holds.
    CheckBox(IDC_PREPARATION_ONLY, 147800, {238, options, 80, 12}, false);
    CheckBox(IDC_DRAIN_TRAY, 12951, {322, options, 70, 12}, false);
    CheckBox(IDC_THERMOSTAT, 18040, {396, options, 60, 12}, false);
    list(IDC_SELECTION_MODE, {238, options, 80, 12}, false);
    list(IDC_SEPARATOR, {322, options, 60, 12}, false);
    Label(IDC_PRICE, QString(), {540, options + 2, 50, 8}, false);

    // the loop's inlet temperature and the safety margin beside the results' headings
    const int results = 122;
    Caption(IDC_FLUID_INLET_TEMP_CAPTION, 147257, {4, results, 96, 8});
    // Read-only: UpdateData writes the section's inlet temperature here when showing and never
    // reads it back, so it needs no range check.
    auto* fluidInlet = new QLineEdit;
    fluidInlet->setReadOnly(true);
    fluidInlet->setAlignment(Qt::AlignRight);
    PlaceAt(*fluidInlet, IDC_FLUID_INLET_TEMP, {102, results - 2, 32, 12});
    Caption(IDC_SAFETY_CAPTION, 147521, {138, results, 90, 8}, false);
    // Created hidden together with its caption; ShowSafetyMargin makes both visible when
    // EnableInputs runs.
    NumberEdit(IDC_SAFETY, {230, results - 2, 26, 12}, true, false);

    // each coil's results
    Caption(0, 147740, {262, results, 62, 8});
    Caption(IDC_AIR_PRESSURE_DROP_CAPTION, 147751, {328, results, 48, 8});
    Caption(IDC_FACE_VELOCITY_CAPTION, 147750, {378, results, 50, 8});
    Caption(0, 147023, {432, results, 36, 8});
    for (bool own : {true, false}) {
        const int y = results + (own ? 10 : 23);
        Caption(own ? IDC_OWN_DESIGNATION_CAPTION : IDC_SECOND_DESIGNATION_CAPTION,
                own ? kOutdoorCoilText : kExhaustCoilText, {4, y + 2, 74, 8});
        Label(own ? IDC_OWN_DESIGNATION : IDC_SECOND_DESIGNATION, QString(), {80, y + 2, 178, 8});
        ResultField(own ? IDC_OWN_OUTLET_TEMP : IDC_SECOND_OUTLET_TEMP, {262, y, 30, 11});
        ResultField(own ? IDC_OWN_OUTLET_HUMIDITY : IDC_SECOND_OUTLET_HUMIDITY, {294, y, 30, 11});
        ResultField(own ? IDC_OWN_AIR_PRESSURE_DROP : IDC_SECOND_AIR_PRESSURE_DROP, {328, y, 30, 11});
        ResultField(own ? IDC_OWN_FACE_VELOCITY : IDC_SECOND_FACE_VELOCITY, {378, y, 30, 11});
    }
    // The circuits result exists for the second coil alone, so it sits outside the loop, on that
    // coil's row at results + 23.
    ResultField(IDC_SECOND_CIRCUITS_OUT, {432, results + 23, 24, 11});

    // the loop's and the pair's results, the message line
    // the loop's captions take two lines where a language needs them
    const int loopResults = 168;
    bold(IDC_LOOP_RESULTS_CAPTION, 147040, {4, loopResults + 7, 54, 21});
    qobject_cast<CLabel*>(Control(IDC_LOOP_RESULTS_CAPTION))->setWordWrap(true);
    const struct
    {
        int captionId;
        int textNumber;
        int resultId;
    } loopColumns[] = {
        {IDC_FLUID_OUTLET_TEMP_CAPTION, 147740, IDC_FLUID_OUTLET_TEMP},
        {IDC_FLUID_VELOCITY_CAPTION, 147750, IDC_FLUID_VELOCITY},
        {IDC_FLUID_PRESSURE_DROP_CAPTION, 147760, IDC_FLUID_PRESSURE_DROP},
        {IDC_FLUID_FLOW_CAPTION, 147255, IDC_FLUID_FLOW},
        {IDC_SURFACE_CAPTION, 147771, IDC_SURFACE},
        {IDC_CAPACITY_CAPTION, 147790, IDC_CAPACITY},
        {IDC_EFFICIENCY_CAPTION, 147075, IDC_EFFICIENCY},
        {IDC_SENSIBLE_RATIO_CAPTION, 147256, IDC_SENSIBLE_RATIO},
        {IDC_PAIR_EFFICIENCY_CAPTION, 147892, IDC_PAIR_EFFICIENCY},
    };
    int x = 60;
    // Each column is 58 units wide with a gap of 1. Nine columns starting at 60 put the last one
    // at 60 + 8 * 59 = 532, ending at 590, level with the separating line and the message line. A
    // tenth would run past that edge.
    for (const auto& c : loopColumns) {
        Caption(c.captionId, c.textNumber, {x, loopResults - 12, 58, 21});
        auto& caption = *qobject_cast<CLabel*>(Control(c.captionId));
        // Long captions wrap and are aligned to the bottom, so that one-line and two-line headings
        // both end just above their figures.
        caption.setWordWrap(true);
        caption.setAlignment(Qt::AlignLeft | Qt::AlignBottom);
        ResultField(c.resultId, {x, loopResults + 10, 40, 11});
        x += 59;
    }
    PlaceAt(m_title, IDC_MESSAGE, {4, loopResults + 28, 586, 9});
}

CBatteriaRecuperoSect* CBatteriaRecuperoView::Pair() const
{
    // Null when no section is set or it is of another class. Handlers test this first and do
    // nothing, which lets them run on a form without a section.
    return dynamic_cast<CBatteriaRecuperoSect*>(m_pSect);
}

CBatteriaRecuperoSect* CBatteriaRecuperoView::Partner() const
{
    const CBatteriaRecuperoSect* pair = Pair();
    // Looked up anew at each call and not kept, so the answer follows sections being added or
    // removed. Null means that this section describes both coils by itself, which EnableInputs
    // takes as leave to edit the second one.
    return pair ? RecoveryPairCalculation::FindPartner(*pair) : nullptr;
}

CoilListFields CBatteriaRecuperoView::Fields(bool own) const
{
    // Dereferences the section without a test: callers must have checked Pair() first. The result
    // picks which of the section's two sets of coil values a list model works on, the own coil's
    // or the second's.
    CBatteriaRecuperoSect& pair = *Pair();
    return own ? CoilListFields::Of(pair) : CoilListFields::OfSecond(pair);
}

int CBatteriaRecuperoView::Maker() const
{
    const CBatteriaRecuperoSect* pair = Pair();
    return pair ? pair->options.maker : kCoilLibrary;
}

void CBatteriaRecuperoView::OnInitialUpdate()
{
    // InitControls fills the lists and applies the role, which sets defaults in the section. The
    // save that follows brings the section in line with what the controls then show.
    InitControls();
    const bool internalUse = InternalUseLevel() >= kInternalUseLevel;
    Control(IDC_MAKER)->setVisible(internalUse);
    Control(IDC_MAKER_CAPTION)->setVisible(internalUse);
    UpdateData(true);
    // The role stays locked until HintRecompute arrives and releases it. Without a section the
    // list keeps NoCalculation, and the calculate button is disabled as well.
    Control(IDC_ROLE)->setEnabled(false);
    Control(IDC_CALCULATE)->setEnabled(List(IDC_ROLE).GetCurItemData() != NoCalculation);
}

void CBatteriaRecuperoView::InitControls()
{
    // The lists must have their items before UpdateData(false) further down, since a choice is
    // selected by its item data or position and an empty list has nothing to select.
    const int maker = Maker();
    List(IDC_MAKER).FillItems({{0, "3S", kSecondMaker}, {0, "DBM", kCoilLibrary}});
    m_own.InitRecoveryLists(maker, m_nDefaultOwnFinIndex);
    m_second.InitRecoveryLists(maker, 0);
    m_ownCombos.Show(m_own);
    m_secondCombos.Show(m_second);
    for (int id : {IDC_OWN_ROWS, IDC_SECOND_ROWS}) {
        CDAOCombo& rows = List(id);
        rows.clear();
        for (int r : kRowTexts)
            rows.addItem(QString::number(r), r);
        rows.setCurrentIndex(kFirstRowsPosition);
    }
    FillCodes(List(IDC_ROLE), {{147670, OutdoorAir}, {147680, ExhaustAir}, {147685, NoCalculation}});
    // A starting value for a form without a section. With one, UpdateData(false) replaces it by
    // the stored role before OnRecoveryRoleChanged reads the list.
    List(IDC_ROLE).SelectItemData(NoCalculation);
    FillCodes(List(IDC_SELECTION_MODE), {{147710, 0}, {147720, 1}});
    FillTexts(Combo(IDC_OWN_FRAME), {147221, 147222, 147223, 147224}, 0);
    FillTexts(Combo(IDC_SECOND_FRAME), {147221, 147222, 147223, 147224}, 0);
    FillCodes(List(IDC_FLUID), {{147340, 1}});
    FillTexts(Combo(IDC_GLYCOL), {47300, 47310, 47320, 47330}, 0);
    FillCodes(List(IDC_CIRCUIT_MODE), {{147270, 0}});
    FillCodes(List(IDC_TOLERANCE), {{47817, 1}, {47818, 2}});
    CDAOCombo& machines = List(IDC_MACHINE);
    machines.OpenSession(&g_DataSourceMacchine, 1, 2);
    // When the query fails the list is not filled from it. With nothing selected, chosenUnit
    // becomes -1 and UpdateOtherUnitSize falls back on the size of this unit.
    if (machines.OpenQuery(QString::fromLatin1(kMachinesQuery)))
        machines.FillFromRowset();
    List(IDC_SEPARATOR).FillItems({{0, "NOSEP", 0}});

    Control(IDC_THERMOSTAT)->hide();
    for (int id : {IDC_OWN_WIDTH, IDC_OWN_HEIGHT, IDC_OWN_AIR_FLOW})
        Control(id)->show();
    const CBatteriaRecuperoSect* pair = Pair();
    // The argument asks for hiding, so a form without a section shows its geometry inputs.
    ShowGeometryInputs(pair && pair->options.selectionKind != 0);
    m_title.SetTextColor(kDarkRed).SetFontBold(true);
    UpdateData(false);
    // Comes last: it reads the role from the list just shown and sets the defaults of both coils,
    // which needs the models and combo boxes filled above.
    OnRecoveryRoleChanged();
}

bool CBatteriaRecuperoView::UpdateData(bool save)
{
    // Without a section there is nothing to exchange, and true lets callers go on. With save true
    // the controls go into the section, with false the other way. False means that a number was
    // refused.
    CBatteriaRecuperoSect* pair = Pair();
    if (!pair)
        return true;
    for (bool own : {true, false}) {
        // The direction sets the order. Saving goes from combo boxes to model to section, showing
        // from section to model to combo boxes; reversed, the model would pass on its old choice.
        if (save) {
            Combos(own).Take(Lists(own));
            Lists(own).Store(Fields(own));
        } else {
            Lists(own).Show(Fields(own));
            Combos(own).Show(Lists(own));
        }
    }
    const auto field = [this](int id) { return qobject_cast<QLineEdit*>(Control(id)); };
    const auto box = [this](int id) { return qobject_cast<QCheckBox*>(Control(id)); };
    // Rows are stored as a number and not as a position. When saving with nothing selected, the
    // section keeps the rows it has.
    const auto rows = [&](int id, qint16& value) {
        if (!save)
            List(id).SelectNumber(value);
        else if (List(id).currentIndex() >= 0)
            value = qint16(List(id).GetCurItemData());
    };
    ExchangeItemData(List(IDC_ROLE), pair->pairInputs.role, save);
    ExchangeItemData(List(IDC_TOLERANCE), pair->options.toleranceClass, save);
    ExchangeItemData(List(IDC_SELECTION_MODE), pair->options.selectionKind, save);
    ExchangeItemData(List(IDC_MAKER), pair->options.maker, save);
    ExchangeItemData(List(IDC_SEPARATOR), pair->options.separatorKind, save);
    ExchangePosition(Combo(IDC_OWN_FRAME), pair->options.frameKind, save);
    ExchangePosition(Combo(IDC_SECOND_FRAME), pair->coilB.frameKind, save);
    rows(IDC_OWN_ROWS, pair->rating.rows);
    rows(IDC_SECOND_ROWS, pair->coilB.rows);
    ExchangeItemData(List(IDC_FLUID), pair->inputs.fluidCode, save);
    ExchangePosition(Combo(IDC_GLYCOL), pair->inputs.glycolKind, save);
    // Goes one way: saving takes the list's position, and showing leaves the list as it is.
    if (save && Combo(IDC_CIRCUIT_MODE).currentIndex() >= 0)
        pair->inputs.fluidLimitKind = qint16(Combo(IDC_CIRCUIT_MODE).currentIndex());
    CDAOCombo& machine = List(IDC_MACHINE);
    // chosenUnit counts from 1, with -1 for no machine: the first entry is stored as 1 and shown
    // again at position 1 - 1 = 0. A stored 0 or -1 clears the selection.
    if (!save)
        machine.setCurrentIndex(pair->pairInputs.chosenUnit > 0 ? pair->pairInputs.chosenUnit - 1 : -1);
    else
        pair->pairInputs.chosenUnit = machine.currentIndex() < 0 ? -1 : machine.currentIndex() + 1;
    ExchangeCheck(*box(IDC_COMPONENT_ONLY), pair->options.suppliedLoose, save);
    ExchangeCheck(*box(IDC_PREPARATION_ONLY), pair->options.providedForOnly, save);
    ExchangeCheck(*box(IDC_DRAIN_TRAY), pair->pairInputs.withDrainTray, save);
    ExchangeCheck(*box(IDC_THERMOSTAT), pair->options.thermostat, save);
    if (save) {
        // The own coil's text is exchanged only once the section is loaded, in both directions.
        // Until then an empty field cannot wipe out a stored text.
        if (pair->m_state.loaded)
            pair->pairInputs.coilAText = field(IDC_OWN_TEXT)->text();
        pair->coilB.text = field(IDC_SECOND_TEXT)->text();
        // a rated pair's message is its outcome's, shown in the form's language, not read back
        if (!pair->pair.rated)
            pair->pair.message = m_title.text();
    } else {
        if (pair->m_state.loaded)
            field(IDC_OWN_TEXT)->setText(pair->pairInputs.coilAText);
        field(IDC_SECOND_TEXT)->setText(pair->coilB.text);
        // a rated pair says its outcome in the language of the form, whichever it was rated in
        m_title.setText(pair->pair.rated ? RecoveryPairCalculation::OutcomeMessage(*pair) : pair->pair.message);
        field(IDC_FLUID_INLET_TEMP)->setText(ShownNumberText(RoundToDecimals(pair->inputs.fluidInletTempC, 2), 2));
        qobject_cast<QLabel*>(Control(IDC_PRICE))
            ->setText(QString::asprintf("%s %.0f", "€", pair->rating.libraryPrice));
        // Showing a rated pair also refills the result labels, so callers of UpdateData(false)
        // need not do it themselves.
        if (pair->pair.rated)
            ShowStoredResults();
    }

    // the own coil's size and air flow are the unit's while the section is valid
    bool taken = ExchangeField(*field(IDC_OWN_CIRCUITS), pair->pairInputs.coilAGivenCircuits, save, {kCircuitsText, kAnyNumberRange})
                 && ExchangeField(*field(IDC_SECOND_CIRCUITS), pair->coilB.givenCircuits, save, {kSecondCircuitsText, kAnyNumberRange});
    // Skipped entirely while the section is not loaded; HintRecompute writes width and height into
    // the fields itself for that reason. After refused circuits the test on taken keeps these
    // three from being exchanged.
    if (pair->m_state.loaded)
        taken = taken && ExchangeInput(*field(IDC_OWN_WIDTH), *pair, Field::FinnedLength, save)
                && ExchangeInput(*field(IDC_OWN_HEIGHT), *pair, Field::FinnedHeight, save)
                && ExchangeField(*field(IDC_OWN_AIR_FLOW), pair->inputs.airFlowM3h, save, {kAirFlowCaption, AirFlowOrNoneRange()});
    // The first refused field ends the chain. With the second width refused, the lists, texts,
    // boxes and own sizes are already stored while the temperatures and those after them keep
    // their former values. False therefore means partly stored, not untouched.
    return taken && ExchangeField(*field(IDC_SECOND_WIDTH), pair->coilB.finnedLengthMm, save, {kSecondFinnedLengthText, kAnyNumberRange})
           && ExchangeField(*field(IDC_SECOND_HEIGHT), pair->coilB.finnedHeightMm, save, {kSecondFinnedHeightText, kAnyNumberRange})
           && ExchangeInput(*field(IDC_OWN_INLET_TEMP), *pair, Field::InletAirTemp, save)
           && ExchangeInput(*field(IDC_OWN_INLET_HUMIDITY), *pair, Field::InletHumidity, save)
           && ExchangeField(*field(IDC_SECOND_INLET_TEMP), pair->coilB.inletAirTempC, save, {kSecondInletAirTempText, AirTemperatureRange()})
           && ExchangeField(*field(IDC_SECOND_INLET_HUMIDITY), pair->coilB.inletRhPct, save, {kSecondInletHumidityText, RelativeHumidityRange()})
           && ExchangeField(*field(IDC_SECOND_AIR_FLOW), pair->coilB.airFlowM3h, save, {kSecondAirFlowText, AirFlowOrNoneRange()})
           && ExchangeInput(*field(IDC_GLYCOL_PERCENT), *pair, Field::GlycolShare, save)
           && ExchangeField(*field(IDC_LOOP_FLOW), pair->rating.loopFluidFlowLh, save, {kLoopFlowCaption, kAnyNumberRange})
           && ExchangeInput(*field(IDC_MAX_PRESSURE_DROP), *pair, Field::MaxFluidDrop, save)
           && ExchangeInput(*field(IDC_SAFETY), *pair, Field::Safety, save)
           && ExchangeField(*field(IDC_MIN_EFFICIENCY), pair->pairInputs.minimumEfficiencyPct, save, {kMinEfficiencyCaption, kAnyNumberRange});
}

void CBatteriaRecuperoView::ApplyRoleCaptions()
{
    const CBatteriaRecuperoSect* pair = Pair();
    // Without a section the captions read as for outdoor air. Any other role, NoCalculation
    // included, names the own coil as the one in the exhaust air and the second as the one in the
    // outdoor air.
    const bool outdoor = !pair || pair->pairInputs.role == OutdoorAir;
    for (int id : {IDC_OWN_ROW_CAPTION, IDC_OWN_SIZE_ROW_CAPTION, IDC_OWN_TEXT_CAPTION})
        qobject_cast<QLabel*>(Control(id))->setText(InterfaceText(outdoor ? kOutdoorAirText : kExhaustAirText));
    for (int id : {IDC_SECOND_ROW_CAPTION, IDC_SECOND_SIZE_ROW_CAPTION, IDC_SECOND_TEXT_CAPTION})
        qobject_cast<QLabel*>(Control(id))->setText(InterfaceText(outdoor ? kExhaustAirText : kOutdoorAirText));
    // the results' rows name the same air streams as the input rows above them
    qobject_cast<QLabel*>(Control(IDC_OWN_DESIGNATION_CAPTION))->setText(InterfaceText(outdoor ? kOutdoorCoilText : kExhaustCoilText));
    qobject_cast<QLabel*>(Control(IDC_SECOND_DESIGNATION_CAPTION))->setText(InterfaceText(outdoor ? kExhaustCoilText : kOutdoorCoilText));
}

void CBatteriaRecuperoView::OnRecoveryRoleChanged()
{
    CBatteriaRecuperoSect* pair = Pair();
    if (!pair)
        return;
    // Stored before EnableInputs, which decides from the section's role and not from the list.
    pair->pairInputs.role = List(IDC_ROLE).GetCurItemData();
    // what the new role lets the user edit
    EnableInputs();
    pair->inputs.fluidLimit = CBatteriaRecuperoSect::kDefaultMaxFluidDropKpa;
    const int role = pair->pairInputs.role;
    Control(IDC_CALCULATE)->setEnabled(role != NoCalculation);
    // The outdoor coil's inlet is the winter design temperature of the unit, or 0 when the section
    // belongs to none.
    const double outdoorWinterC = pair->m_pUnit ? pair->m_pUnit->Treatment().m_dWinterOutdoorTemp : 0.0;
    const bool exhaust = role != OutdoorAir;
    // The two coils take opposite defaults. In the role ExhaustAir the own coil gets the exhaust
    // pitch, temperature and humidity, while the second gets the outdoor pitch, the winter
    // temperature and 80 %. For OutdoorAir it is the reverse.
    pair->options.finPitchMm = exhaust ? m_dExhaustFinPitch : m_dOutdoorFinPitch;
    pair->coilB.finPitchMm = exhaust ? m_dOutdoorFinPitch : m_dExhaustFinPitch;
    // The assignments after this call have the last word on inlet air, geometry, fin and rows.
    // Moving it below them could undo the defaults.
    pair->FollowRole();
    pair->inputs.inletAirTempC = exhaust ? m_dExhaustInletTemp : outdoorWinterC;
    pair->inputs.inletHumidity = exhaust ? m_dExhaustInletHumidity : kOutdoorInletHumidity;
    pair->options.geometry = m_nDefaultOwnGeometry;
    pair->options.finKind = m_nDefaultOwnFinIndex;
    pair->coilB.inletAirTempC = exhaust ? outdoorWinterC : m_dExhaustInletTemp;
    pair->coilB.inletRhPct = exhaust ? kOutdoorInletHumidity : m_dExhaustInletHumidity;
    // The second coil starts from the same air flow as the own one; the user can change it where
    // the second row is editable.
    pair->coilB.airFlowM3h = pair->inputs.airFlowM3h;
    pair->options.separatorKind = 0;
    // only a coil in the exhaust air takes the condensate
    Control(IDC_SEPARATOR)->setEnabled(role == ExhaustAir);
    pair->pairInputs.withDrainTray = role == ExhaustAir ? 1 : 0;

    // False covers two cases: the second coil has no size yet, or no machine has exactly that
    // size. The second coil then takes the own coil's finned size.
    if (!SelectOtherUnitModel()) {
        pair->coilB.finnedLengthMm = pair->inputs.finnedLengthMm;
        pair->coilB.finnedHeightMm = pair->inputs.finnedHeightMm;
    }
    // Reads the machine selected by the call above, so it has to come after it.
    UpdateOtherUnitSize();
    pair->coilB.geometry = m_nDefaultOtherGeometry;
    // Must be set before OnOtherGeometryChanged below, whose refresh of the second coil's lists
    // starts from this index.
    m_nDefaultOtherFinIndex = exhaust ? 0 : 4;
    pair->rating.rows = m_nDefaultRows;
    pair->coilB.rows = m_nDefaultRows;
    ApplyRoleCaptions();
    Control(IDC_THERMOSTAT)->hide();
    pair->options.thermostat = 0;
    // The new defaults have to reach the controls before the two geometry handlers run. Both read
    // the controls back into the section, and controls still showing the former role would
    // overwrite what was just set.
    UpdateData(false);
    OnOwnGeometryChanged();
    OnOtherGeometryChanged();
}

void CBatteriaRecuperoView::RefreshCoilLists(bool own)
{
    // The model first takes what the user has selected, because the refill works from the model.
    // Showing it last puts the new items and selection into the combo boxes. The section itself is
    // not written here.
    Combos(own).Take(Lists(own));
    Lists(own).RefreshRecoveryLists(Maker(), own ? m_nDefaultOwnFinIndex : m_nDefaultOtherFinIndex);
    Combos(own).Show(Lists(own));
}

void CBatteriaRecuperoView::OnGeometryChanged(bool own)
{
    CBatteriaRecuperoSect* pair = Pair();
    if (!pair)
        return;
    // The lists are refilled for the new geometry first; the fin rules then work on what the
    // refill left selected.
    RefreshCoilLists(own);
    ApplyFinRules(own);
    if (CBatteriaRecuperoSect* partner = Partner(); partner && m_pDocument) {
        // Tells the partner's form by position, with the flag as seen from this form: own true
        // means the partner must change its second coil. The receiver uses RefreshCoilLists and
        // not this method, which would broadcast in its turn.
        const CBattRecHint hint(own, qint16(partner->GetPosition()), qint16(Lists(own).geometry.selectedData()));
        m_pDocument->UpdateAllViews(this, HintPairGeometry, &hint);
    }
}

void CBatteriaRecuperoView::OnPitchChanged(bool own)
{
    if (!Pair())
        return;
    // The same steps as for a geometry, without a hint: a pitch chosen here is not sent to the
    // partner's form.
    RefreshCoilLists(own);
    ApplyFinRules(own);
}

void CBatteriaRecuperoView::ApplyFinRules(bool own)
{
    if (!Pair())
        return;
    // The rules work on the section's fields, so the controls are stored first. A refused number
    // does not matter here, as the lists are stored before the numbers. The rules may change the
    // choice, hence the model is shown again afterwards.
    UpdateData(true);
    Lists(own).ApplyRecoveryFinRules(Fields(own));
    Combos(own).Show(Lists(own));
}

void CBatteriaRecuperoView::OnOwnRowsChanged()
{
    CBatteriaRecuperoSect* pair = Pair();
    if (!pair || List(IDC_OWN_ROWS).currentIndex() < 0)
        return;
    // The row count is stored alone and a single field is rewritten, so that other values still
    // being typed are neither read nor replaced.
    pair->rating.rows = qint16(List(IDC_OWN_ROWS).GetCurItemData());
    // A new row count brings back the default limit of the fluid pressure drop, replacing one the
    // user has typed.
    pair->inputs.fluidLimit = CBatteriaRecuperoSect::kDefaultMaxFluidDropKpa;
    qobject_cast<QLineEdit*>(Control(IDC_MAX_PRESSURE_DROP))->setText(TypedNumberText(pair->inputs.fluidLimit));
}

void CBatteriaRecuperoView::OnSelectionModeChanged()
{
    CBatteriaRecuperoSect* pair = Pair();
    if (!pair)
        return;
    EnableInputs();
    pair->options.selectionKind = List(IDC_SELECTION_MODE).GetCurItemData();
    // Kind 0 works with the geometry inputs in view; another kind hides them. Their values stay in
    // the section.
    ShowGeometryInputs(pair->options.selectionKind != 0);
}

void CBatteriaRecuperoView::OnMakerChanged()
{
    CBatteriaRecuperoSect* pair = Pair();
    // Saving puts the new maker into the section, where the refill below reads it. With a refused
    // number neither refill nor calculation takes place.
    if (!pair || !UpdateData(true))
        return;
    m_own.FillRecoveryGeometryList(pair->options.maker);
    // The combo boxes must show the refilled model before OnCalculate, which saves again and would
    // otherwise take the old entry back into the model.
    m_ownCombos.Show(m_own);
    OnCalculate();
}

void CBatteriaRecuperoView::OnToleranceChanged()
{
    CDAOCombo& tolerance = List(IDC_TOLERANCE);
    // The calculation gets a tolerance class in any case: with nothing selected, class 1 is chosen
    // first.
    if (tolerance.currentIndex() < 0)
        tolerance.SelectItemData(kFirstToleranceClass);
    OnCalculate();
}

void CBatteriaRecuperoView::OnThermostatClicked()
{
    if (CBatteriaRecuperoSect* pair = Pair())
        pair->options.thermostat = qobject_cast<QCheckBox*>(Control(IDC_THERMOSTAT))->isChecked() ? 1 : 0;
}

void CBatteriaRecuperoView::OnDrainTrayClicked()
{
    // Stores this one flag without a full exchange, so a number still being typed is not read or
    // refused.
    if (CBatteriaRecuperoSect* pair = Pair())
        pair->pairInputs.withDrainTray = qobject_cast<QCheckBox*>(Control(IDC_DRAIN_TRAY))->isChecked() ? 1 : 0;
}

void CBatteriaRecuperoView::OnPreparationOnlyClicked()
{
    CBatteriaRecuperoSect* pair = Pair();
    if (!pair || !pair->m_pUnit)
        return;
    SectionUnit& offer = *pair->m_pUnit;
    // The unit's total no longer holds once this choice changes, so it is dropped before the
    // notification and the view update make others look at the unit.
    offer.ResetPriceTotal();
    UpdateData(true);
    NotifySectionChanged();
    // The first argument depends on the value the unit gives for this section's position: 1 when
    // it is not zero, otherwise 0. It is asked for after the save, with the new choice in the
    // section.
    offer.UpdateViews(offer.GetPartValue(7, pair->GetPosition()) != 0.0 ? 1 : 0, 0);
}

void CBatteriaRecuperoView::OnTextKillFocus()
{
    UpdateData(true);
}

void CBatteriaRecuperoView::OnOtherUnitModelChanged()
{
    CBatteriaRecuperoSect* pair = Pair();
    if (!pair)
        return;
    // Saves first and overwrites afterwards. The save stores the chosen machine together with the
    // old sizes from the fields; saving after the two assignments would put those old sizes back
    // over the machine's.
    UpdateData(true);
    CDAOCombo& machine = List(IDC_MACHINE);
    pair->coilB.finnedLengthMm = double(machine.GetSelectedValue(kB1Column).toInt());
    pair->coilB.finnedHeightMm = double(machine.GetSelectedValue(kH1Column).toInt());
    UpdateOtherUnitSize();
    UpdateData(false);
}

void CBatteriaRecuperoView::UpdateOtherUnitSize()
{
    CBatteriaRecuperoSect* pair = Pair();
    // Both sizes are cleared first, so that a section without a unit leaves 0 and not the size of
    // an earlier machine.
    m_dOtherUnitWidth = 0.0;
    m_dOtherUnitHeight = 0.0;
    if (!pair || !pair->m_pUnit)
        return;
    const SectionUnit& offer = *pair->m_pUnit;
    CDAOCombo& machine = List(IDC_MACHINE);
    if (machine.currentIndex() >= 0) {
        const int panel = offer.PanelThicknessFromCode(-1);
        // The machine's width and height grow by this unit's panel thickness: a BMacchina of 1000
        // with a panel of 50 gives 1050.
        m_dOtherUnitWidth = machine.GetSelectedValue(kBMacchinaColumn).toDouble() + panel;
        m_dOtherUnitHeight = machine.GetSelectedValue(kHMacchinaColumn).toDouble() + panel;
    }
    // One size that is zero or negative replaces both by those of this unit, so a width from the
    // machine is never combined with a height from the unit.
    if (m_dOtherUnitWidth <= 0.0 || m_dOtherUnitHeight <= 0.0) {
        m_dOtherUnitWidth = offer.GetWidthPlusPanel(pair->GetPosition());
        m_dOtherUnitHeight = offer.GetHeightPlusPanel(pair->GetPosition());
    }
}

bool CBatteriaRecuperoView::SelectOtherUnitModel()
{
    CBatteriaRecuperoSect* pair = Pair();
    if (!pair)
        return false;
    CDAOCombo& machine = List(IDC_MACHINE);
    // the section keeps the machine selected, so that showing the section again keeps it too
    const auto selected = [&](bool found) {
        pair->pairInputs.chosenUnit = machine.currentIndex() < 0 ? -1 : machine.currentIndex() + 1;
        return found;
    };
    const auto ownModel = [&] {
        // Selects this unit's own model as a fallback and still answers false, which tells the
        // caller that no machine was found by size.
        machine.SelectItemData(pair->m_pUnit ? pair->m_pUnit->Unit().m_nIdModel : -1);
        return selected(false);
    };
    // A finned length of 0 means that the second coil has no size yet, so the search is skipped.
    if (pair->coilB.finnedLengthMm == 0.0)
        return ownModel();
    // the coil sizes of the other unit are its B1 and H1 exactly: no unit follows free sizes
    const QSignalBlocker quiet(machine);
    for (int i = 0; i < machine.count(); ++i) {
        machine.setCurrentIndex(i);
        const double b1 = machine.GetSelectedValue(kB1Column).toDouble();
        const double h1 = machine.GetSelectedValue(kH1Column).toDouble();
        // Both sizes must agree: for a second coil of 1200 by 600, a machine with B1 1200 and H1
        // 610 is passed over. With several equal machines the first in the list is taken.
        if (b1 == pair->coilB.finnedLengthMm && h1 == pair->coilB.finnedHeightMm)
            return selected(true);
    }
    // The loop has left the last machine selected, so the fallback also replaces that chance
    // selection.
    return ownModel();
}

void CBatteriaRecuperoView::EnableInputs()
{
    const CBatteriaRecuperoSect* pair = Pair();
    if (!pair)
        return;
    for (int id : kOwnRowInputs)
        Control(id)->setEnabled(true);
    const bool partner = Partner() != nullptr;
    // A partner section holds the second coil itself, so its row is locked here. It is open when
    // there is no partner or the role is NoCalculation.
    const bool secondEditable = !partner || pair->pairInputs.role == NoCalculation;
    for (int id : kSecondRowInputs)
        Control(id)->setEnabled(secondEditable);
    // a refill of a coil's lists shows them as their model has them
    for (bool own : {true, false}) {
        for (CoilList* list : {&Lists(own).geometry, &Lists(own).finPitch, &Lists(own).tube, &Lists(own).fin})
            list->enabled = own || secondEditable;
    }
    // Safety margin and minimum efficiency are locked for an exhaust coil with a partner. Of two
    // partner forms the one in the role OutdoorAir thus keeps them open, and a section without a
    // partner has them open in either role.
    const bool limitsFromPartner = partner && pair->pairInputs.role == ExhaustAir;
    Control(IDC_SAFETY)->setEnabled(!limitsFromPartner);
    Control(IDC_MIN_EFFICIENCY)->setEnabled(!limitsFromPartner);
    ShowSafetyMargin();
}

void CBatteriaRecuperoView::ShowSafetyMargin()
{
    Control(IDC_SAFETY_CAPTION)->show();
    Control(IDC_SAFETY)->show();
}

void CBatteriaRecuperoView::ShowGeometryInputs(bool hide)
{
    // The parameter is true to hide, so it is inverted for setVisible.
    for (int id : kGeometryInputs)
        Control(id)->setVisible(!hide);
}

void CBatteriaRecuperoView::EnableLoopControls(bool enabled)
{
    // Not symmetrical: false locks five controls, but true releases just the two for the glycol.
    // Circuit mode, maximum pressure drop and loop flow stay as they were.
    Control(IDC_GLYCOL)->setEnabled(enabled);
    Control(IDC_GLYCOL_PERCENT)->setEnabled(enabled);
    if (enabled)
        return;
    for (int id : {IDC_CIRCUIT_MODE, IDC_MAX_PRESSURE_DROP, IDC_LOOP_FLOW})
        Control(id)->setEnabled(false);
}

void CBatteriaRecuperoView::ShowResults()
{
    const CBatteriaRecuperoSect* pair = Pair();
    if (!pair)
        return;
    const auto show = [this](int id, const QString& text) { qobject_cast<QLabel*>(Control(id))->setText(text); };
    const auto number = [&](int id, double value, int decimals) { show(id, ShownNumberText(value, decimals)); };
    const bool exhaust = pair->pairInputs.role == ExhaustAir;
    // Reads the section and writes labels, with no calculation of its own, so it can run again at
    // any time. Of the second coil it shows designation and face velocity; the other figures come
    // through ShowSecondCoil.
    show(IDC_OWN_DESIGNATION, pair->GetDesignation());
    show(IDC_SECOND_DESIGNATION, pair->pair.coilBDesignation);
    ApplyRoleCaptions();
    number(IDC_FLUID_VELOCITY, pair->rating.fluidVelocityMs, 2);
    number(IDC_FLUID_PRESSURE_DROP, pair->rating.fluidDropKpa, 1);
    number(IDC_FLUID_FLOW, pair->rating.fluidFlowLh, 0);
    number(IDC_OWN_FACE_VELOCITY, pair->rating.faceVelocityMs, 2);
    number(IDC_SECOND_FACE_VELOCITY, pair->rating.coilBFaceVelocityMs, 2);
    number(IDC_OWN_AIR_PRESSURE_DROP, pair->rating.airDropPa, 1);
    number(IDC_CAPACITY, pair->pair.capacityKw, 2);
    // Rounded to two decimals before one is shown: 21.447 is handed on as 21.45, so the last digit
    // can differ from that of a single rounding.
    number(IDC_OWN_OUTLET_TEMP, RoundToDecimals(pair->rating.outletAirTempC, 2), 1);
    number(IDC_OWN_OUTLET_HUMIDITY, RoundToDecimals(pair->rating.outletRhPct, 2), 1);
    number(IDC_SENSIBLE_RATIO, RoundToDecimals(pair->rating.sensibleRatio, 2), 1);
    number(IDC_SURFACE, pair->rating.surfaceM2, 1);
    number(IDC_FLUID_OUTLET_TEMP, RoundToDecimals(pair->inputs.fluidSideValue, 2), 2);
    // Shows the efficiency of the coil in the outdoor air: in the role ExhaustAir that is the
    // second coil, otherwise the own one. The section holds fractions, so 0.523 appears as 52.3.
    number(IDC_EFFICIENCY, RoundToDecimals((exhaust ? pair->pair.coilBEfficiencyFraction : pair->pair.coilAEfficiencyFraction) * 100.0, 1), 1);
    number(IDC_PAIR_EFFICIENCY, RoundToDecimals(pair->pair.efficiencyFraction * 100.0, 1), 1);
}

void CBatteriaRecuperoView::ShowSecondCoil(double circuits, double outletTemperatureC, double outletHumidityPercent,
                                           double airPressureDropPa)
{
    const auto number = [this](int id, double value, int decimals) {
        qobject_cast<QLabel*>(Control(id))->setText(ShownNumberText(value, decimals));
    };
    // The values come as arguments and not from the section, so the caller decides which figures
    // stand for the second coil.
    number(IDC_SECOND_CIRCUITS_OUT, circuits, 0);
    number(IDC_SECOND_OUTLET_TEMP, outletTemperatureC, 1);
    number(IDC_SECOND_OUTLET_HUMIDITY, outletHumidityPercent, 1);
    number(IDC_SECOND_AIR_PRESSURE_DROP, airPressureDropPa, 1);
}

void CBatteriaRecuperoView::ShowStoredResults()
{
    CBatteriaRecuperoSect& pair = *Pair();
    // The section is used without a test: this runs from UpdateData, which has already checked it.
    ShowResults();
    // the second coil as rated, unless the partner section shows it
    if (pair.pair.coilBOutletAirTempC != CBatteriaRecuperoSect::kHeldByPartner) {
        ShowSecondCoil(pair.pair.coilBCircuits, pair.pair.coilBOutletAirTempC, pair.pair.coilBOutletRhPct,
                       pair.pair.coilBAirDropPa);
    } else {
        // The marker in the outlet temperature means that the partner holds these figures. The
        // labels are cleared so that the marker is not shown as a temperature and no earlier
        // results remain.
        for (int id : {IDC_SECOND_CIRCUITS_OUT, IDC_SECOND_OUTLET_TEMP, IDC_SECOND_OUTLET_HUMIDITY, IDC_SECOND_AIR_PRESSURE_DROP})
            qobject_cast<QLabel*>(Control(id))->clear();
    }
    // Compared with the fixed minimum of the calculation, not with the minimum the user typed in
    // the form.
    MarkEfficiency(pair.GetRecoveryEfficiency() < RecoveryPairCalculation::kMinimumEfficiencyPercent);
}

void CBatteriaRecuperoView::ShowStatus(const QString& text)
{
    auto& status = *qobject_cast<QLabel*>(Control(IDC_STATUS));
    status.setText(text);
    // read whole where the pane is narrower than the text
    status.setToolTip(text);
}

void CBatteriaRecuperoView::MarkEfficiency(bool belowMinimum)
{
    auto& efficiency = *qobject_cast<CLabel*>(Control(IDC_PAIR_EFFICIENCY));
    // Both branches set weight, background and text colour, so a pair that reaches the minimum
    // after a recalculation loses the white on dark red of the one before.
    efficiency.SetFontBold(belowMinimum).SetBkColor(belowMinimum ? kDarkRed : kGrey).SetTextColor(belowMinimum ? kWhite : kBlack);
    // a new background shows only when the label paints again
    efficiency.update();
}

void CBatteriaRecuperoView::MarkMessageLine()
{
    // Changes the line from the dark red set in InitControls to bright red on a light background.
    m_title.SetTextColor(kRed).SetFontBold(true).SetBkColor(kLightGrey);
    m_title.update();
}

void CBatteriaRecuperoView::Broadcast(DocumentHint hint)
{
    // The form names itself as the sender. Without a document nobody is told.
    if (m_pDocument)
        m_pDocument->UpdateAllViews(this, hint);
}

void CBatteriaRecuperoView::OnCalculate()
{
    CBatteriaRecuperoSect* pair = Pair();
    // a refused field has said why: nothing is rated from the last valid values
    if (!pair || !UpdateData(true))
        return;
    // The calculation gets the section, the form itself and the rating function. The controls were
    // stored just before, so it can work from the section.
    RecoveryPairCalculation::Calculate(*pair, *this, m_rate);
}

void CBatteriaRecuperoView::OnPaneViewShown(int)
{
    // Changes made to the section while the pane was not shown appear now.
    UpdateData(false);
}

void CBatteriaRecuperoView::OnUpdate(DocumentView*, int hint, const UpdateHint* object)
{
    CBatteriaRecuperoSect* pair = Pair();
    if (!pair)
        return;
    switch (hint) {
    case HintRecompute: {
        // Releases the role list that OnInitialUpdate locked, whether or not the pair is rated.
        Control(IDC_ROLE)->setEnabled(true);
        const bool rated = pair->pairInputs.role != NoCalculation;
        Control(IDC_CALCULATE)->setEnabled(rated);
        if (rated) {
            // OutdoorAir gives 1 for heating, ExhaustAir 2 for cooling; with NoCalculation the
            // function keeps its value.
            pair->inputs.function = pair->pairInputs.role == OutdoorAir ? kHeating : kCooling;
            ApplyRoleCaptions();
        }
        if (pair->pair.rated) {
            // a reopened pair: what its role and partner let the user edit
            EnableInputs();
            // A rated pair stops here: the steps below would replace the second coil's air flow
            // and sizes with those of the unit, and the results would no longer belong to them.
            break;
        }
        pair->coilB.airFlowM3h = pair->inputs.airFlowM3h;
        // Written directly, because UpdateData passes over width and height until the section is
        // loaded.
        qobject_cast<QLineEdit*>(Control(IDC_OWN_WIDTH))->setText(QString::number(pair->inputs.finnedLengthMm));
        qobject_cast<QLineEdit*>(Control(IDC_OWN_HEIGHT))->setText(QString::number(pair->inputs.finnedHeightMm));
        if (Partner()) {
            // With a partner the second coil takes the own coil's size. This comes before the
            // search for the machine, which goes by the second coil's size, and the unit size
            // after it reads the machine found.
            pair->coilB.finnedLengthMm = pair->inputs.finnedLengthMm;
            pair->coilB.finnedHeightMm = pair->inputs.finnedHeightMm;
        }
        SelectOtherUnitModel();
        UpdateOtherUnitSize();
        ApplyRoleCaptions();
        UpdateData(false);
        // the maximum fluid drop stays the user's: it takes its default with the role and the rows
        EnableInputs();
        pair->options.selectionKind = List(IDC_SELECTION_MODE).GetCurItemData();
        ShowGeometryInputs(pair->options.selectionKind != 0);
        NotifySectionChanged();
        break;
    }
    case HintLanguageChanged:
        // The general translation goes first: the row captions were made with fixed text numbers,
        // so the names that depend on the role have to be set after it.
        TranslateCaptions();
        ApplyRoleCaptions();
        if (pair->pair.rated)
            m_title.setText(RecoveryPairCalculation::OutcomeMessage(*pair));
        for (bool own : {true, false})
            Combos(own).Translate(Lists(own));
        break;
    case HintSectionsLoaded:
        // Shown first, because the refresh below begins by taking the combo boxes into the models
        // and would otherwise start from what they held before loading.
        UpdateData(false);
        for (bool own : {true, false}) {
            RefreshCoilLists(own);
            // The refresh works with default fin indexes, so the models then take the stored
            // choices from the section again, and the second UpdateData shows them.
            Lists(own).TakeStoredItems(Fields(own));
        }
        Control(IDC_THERMOSTAT)->hide();
        UpdateData(false);
        break;
    case HintPairRated:
        // Followed only by a form in the role ExhaustAir; HintPairCalculate below is its
        // counterpart and makes the OutdoorAir form calculate.
        if (pair->pairInputs.role != ExhaustAir)
            break;
        // a refusal this form said before is over
        ShowStatus(QString());
        ShowResults();
        UpdateData(false);
        NotifySectionChanged();
        if (pair->m_pUnit)
            pair->m_pUnit->UpdateViews(1, pair->m_place.onTop);
        break;
    case HintPairCalculate:
        if (pair->pairInputs.role == OutdoorAir)
            OnCalculate();
        break;
    case HintPairGeometry: {
        // A unit being opened makes each form before its section holds its stored coil: the
        // partner's form made then must not write this form's empty lists into the stored coil.
        if (pair->m_pUnit && pair->m_pUnit->Session().m_bLoading)
            break;
        const auto* geometry = dynamic_cast<const CBattRecHint*>(object);
        // The hint goes to the views of the document, so the position picks the form it is meant
        // for. An object of another type gives a null pointer and is passed over as well.
        if (!geometry || geometry->m_nTargetPosition != pair->GetPosition() || pair->pairInputs.role == NoCalculation)
            break;
        // the sender's own coil is this form's second coil
        const bool own = !geometry->m_bOwnGeometry;
        CDAOCombo& list = List(own ? IDC_OWN_GEOMETRY : IDC_SECOND_GEOMETRY);
        list.SelectItemData(geometry->m_nGeometryCode);
        // The new geometry is stored with the other controls before the coil's lists are refilled
        // for it. No hint is sent from here.
        UpdateData(true);
        RefreshCoilLists(own);
        break;
    }
    case HintWriteControls:
    case HintWriteGrids:
        // The controls go into the section whatever was typed; a refused number keeps its stored
        // value and does not stop the sender.
        UpdateData(true);
        break;
    default:
        break;
    }
}
