/*
 * Shows the form of a fan section: its accessory grid, the duty and motor fields, and the grid of
 * fans a search found. The fan object holds the data, the widgets are copied to and from it by
 * UpdateData, and FanSelection does the searching, with a view state that both sides share. Setup
 * runs in two steps: the constructor builds and connects the widgets, then OnInitialUpdate creates
 * the selection and fills the form, and until then the handlers that need the selection do
 * nothing. A user's change is saved to the fan first, then the accessory rules, the search and the
 * candidate rows follow. Document hints enter through OnUpdate and end in the same search.
 */
#include "sections/fans/widgets/CVentilView.h"

#include "air/UnitFactors.h"
#include "app/AppGlobals.h"
#include "app/CVentHint.h"
#include "app/InterfaceText.h"
#include "app/widgets/NumberField.h"
#include "controls/CDAOCombo.h"
#include "controls/CEditH.h"
#include "controls/CEditHNum.h"
#include "controls/CLabel.h"
#include "offer/CZEFDoc.h"
#include "offer/OfferSession.h"
#include "offer/UnitRow.h"
#include "platform/grid/GridCellControl.h"
#include "platform/grid/GridCore.h"
#include "platform/grid/GridRange.h"
#include "platform/grid/GridStyle.h"
#include "platform/messages/MessageBox.h"
#include "platform/settings/Profile.h"
#include "platform/uikit/DialogUnits.h"
#include "platform/uikit/MainWindow.h"
#include "platform/values/ColorRef.h"
#include "platform/values/LocaleNumbers.h"
#include "platform/values/NumberHelpers.h"
#include "sections/base/SectionChangedNotifier.h"
#include "sections/base/SectionTypeCodes.h"
#include "sections/base/SectionUnit.h"
#include "sections/base/widgets/FormControls.h"
#include "sections/base/widgets/FormTexts.h"
#include "sections/fans/CVentMandata.h"
#include "sections/fans/FanAccessoryCodes.h"
#include "sections/fans/FanCountChoices.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QStyle>

#include <array>
#include <utility>

namespace {

using Column = FanCandidateRows::Column;
using namespace FanAccessory;

constexpr int kColumnCount = FanCandidateRows::kColumns;
// columns the user never sees: the search's own numbers and sizes
constexpr int kFirstHiddenColumn = 8;
// Both ends are included. OnInitialUpdate sets this range to width 0 after the stored widths have
// been read, so a stored width cannot bring one of these columns back.
constexpr int kLastHiddenColumn = 30;
constexpr int kInputPowerWidth = 80;
constexpr int kEfficiencyColumn = 7;
constexpr int kSpareColumn = 14;

// pole types of the pole-type list and their texts
constexpr int kFourPoles = 1;
// the pole types' texts, in the list's order
constexpr std::array<int, 4> kPoleTypeTexts = {14055, 14050, 14065, 14066};
// technology a new form starts with
constexpr int kEcTechnology = CVentMandata::kEcMotor;
// the makers' list of the form; the search takes the maker from the technology
constexpr int kComefriMaker = CVentMandata::kMakerComefri;
// a fan that runs slower than this takes the basic efficiency class
constexpr int kSlowFanRpm = 750;
// accessory kinds whose choice changes the fan
constexpr int kPlenumKind = 52;
constexpr int kOutletKind = 51;
constexpr int kAirPathKind = 57;

const quint32 kRed = colorRefFromRgb(255, 0, 0);

// texts of the form
constexpr int kSearchText = 26020;
constexpr int kGraphText = 13250;
constexpr int kInvertText = 166600;
constexpr int kStaticPressureText = 14000;
// Pairs of grid column and interface text number. Only the columns named here get a translated
// heading; the tick column has a fixed "X", set once in SetupCandidateGrid.
constexpr int kHeaderTexts[][2] = {{2, 14628}, {3, 14900}, {4, 14910}, {5, 14920}, {6, 14930},
                                   {kEfficiencyColumn, 14940}, {kSpareColumn, 14950}, {31, 14960}, {32, 14970}};

// One opener is shared by all the forms. As a local static it is built on first use, so it can be
// set before any form exists; until then it is empty and converts to false.
CVentilView::GraphOpener& Opener()
{
    static CVentilView::GraphOpener opener;
    return opener;
}

} // namespace

// Returns the opener that was set before, so a caller can put it back when its own is no longer
// valid.
CVentilView::GraphOpener CVentilView::SetGraphOpener(GraphOpener opener)
{
    return std::exchange(Opener(), std::move(opener));
}

// --- The candidate grid ------------------------------------------------------------------------------

CVentilView::CGXGridWndVent::CGXGridWndVent(CVentilView& view) : m_view(view)
{
    // a width the user drags stays the column's, also when the next search lists other fans
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int section, int, int width) {
        // Header sections count from 0, but the grid counts its heading column as 0, so section 4
        // is grid column 5. The comparison skips a width the grid already holds, so a resize the
        // grid itself caused is not written back to it.
        if (Grid().GetColWidth(section + 1) != width)
            Grid().SetColWidth(section + 1, section + 1, width);
    });
}

// The heading row and the other columns are ignored. The row's own cell gives the candidate's
// index, because a position in the grid need not be the position in the search result; both
// numbers are passed on to the selection.
void CVentilView::CGXGridWndVent::OnCheckBoxClicked(int row, int col)
{
    if (col != Column::Chosen || row < 1 || row > Grid().GetRowCount())
        return;
    const int candidateIndex = StringToInt(Grid().GetValueRowCol(row, Column::CandidateIndex));
    m_view.OnFanRowChosen(candidateIndex, row);
}

// the rows keep the search's order: the chosen row is remembered by its number
bool CVentilView::CGXGridWndVent::OnLButtonDblClkRowCol(int, int)
{
    return true;
}

void CVentilView::CGXGridWndVent::OnClickedButtonRowCol(int row, int col)
{
    // Runs inside Qt's event handling, where an exception must not escape, so the work goes
    // through the same wrapper as the form's own handlers.
    platform::reportExceptions([&] { OnCheckBoxClicked(row, col); });
}

void CVentilView::CGXGridWndVent::GetStyleRowCol(int row, int col, GridStyle& style) const
{
    // Row 0 and column 0 are headings and keep the standard style. Below them only the tick column
    // can be operated; the rest is shown as read-only text.
    if (row < 1 || col < 1)
        return;
    if (col == Column::Chosen) {
        style.control = GridControlCheckBox;
    } else {
        style.control = GridControlStatic;
        style.readOnly = true;
    }
}

// --- The form ------------------------------------------------------------------------------------------

CVentilView::CVentilView(CZEFDoc* document, QWidget* parent)
    : QWidget(parent)
    , m_pDocument(document)
    , m_accessoryRows(m_grid.Rows())
    , m_candidates(*this)
    , m_poleType(new CDAOCombo)
    , m_maker(new CDAOCombo)
    , m_technology(new CDAOCombo)
    , m_fanCount(new CDAOCombo)
{
    // The controls must be laid out before they are connected, since ConnectControls looks them up
    // by id. The form joins the document last, when every widget that a hint could touch exists.
    LayOutDialog173();
    ConnectControls();
    if (m_pDocument)
        m_pDocument->AddView(this);
}

CVentilView::~CVentilView()
{
    // Saves the column widths while the candidate grid is still alive; the members are destroyed
    // only after this body has ended.
    OnDestroy();
    if (m_pDocument)
        m_pDocument->RemoveView(this);
}

// Positions in dialog units of the form's font.
void CVentilView::LayOutDialog173()
{
    setFont(QFont(QStringLiteral("Verdana"), 8));
    // Dialog units are derived from the font, so the font has to be set before this line. With
    // another font every position and size below would scale differently.
    const platform::DialogUnits units(font());
    setMinimumSize(units.toPixels(0, 0, 524, 330).size());
    const auto place = [&](QWidget& control, int id, QRect rect, bool visible = true) {
        PlaceControl(*this, units, control, id, rect, visible);
    };
    const auto label = [&](int id, QRect rect, bool visible = true) { place(*new QLabel, id, rect, visible); };
    const auto number = [&](int id, QRect rect, bool decimals) {
        auto* edit = new CEditHNum;
        edit->m_bAllowDecimal = decimals;
        edit->setAlignment(Qt::AlignRight);
        place(*edit, id, rect);
    };

    // the grid fits its height to its rows, up to the room left above the buttons
    place(m_grid, IDC_ACCESSORIES, {7, 7, 300, 175});
    m_grid.SetRoom(m_grid.size());
    place(m_title, IDC_TITLE, {315, 7, 202, 22});

    // the duty, in the order Tab walks it
    label(IDC_STATIC_CAPTION, {315, 33, 202, 8});
    label(IDC_FLOW_CAPTION, {315, 46, 118, 8});
    place(*new CEditH, IDC_FLOW, {437, 44, 50, 12});
    label(IDC_USEFUL_PRESSURE_CAPTION, {315, 60, 118, 8});
    number(IDC_USEFUL_PRESSURE, {437, 58, 50, 12}, true);
    label(IDC_EXTRA_PRESSURE_CAPTION, {315, 74, 118, 8});
    number(IDC_EXTRA_PRESSURE, {437, 72, 50, 12}, false);
    label(IDC_INTERNAL_DROP_CAPTION, {315, 88, 118, 8});
    label(IDC_INTERNAL_DROP, {437, 88, 50, 8});
    label(IDC_MARGIN_CAPTION, {315, 102, 118, 8});
    number(IDC_MARGIN, {437, 100, 50, 12}, false);
    // Temperature and altitude are hidden but must stay on the form: UpdateData looks up both
    // edits and uses them without testing for null.
    label(IDC_TEMPERATURE_CAPTION, {315, 116, 118, 8}, false);
    place(*new CEditH, IDC_TEMPERATURE, {437, 114, 50, 12}, false);
    label(IDC_ALTITUDE_CAPTION, {315, 116, 118, 8}, false);
    place(*new CEditH, IDC_ALTITUDE, {437, 114, 50, 12}, false);

    // the motor; the number of fans has a row of its own, wide enough for "Ventilatori gemellari"
    place(*m_technology, IDC_TECHNOLOGY, {315, 118, 110, 12});
    label(IDC_SUPPLY_TEXT, {430, 120, 87, 8});
    label(IDC_FAN_COUNT_CAPTION, {315, 134, 95, 8});
    place(*m_fanCount, IDC_FAN_COUNT, {414, 132, 103, 12});
    label(IDC_POLE_TYPE_CAPTION, {315, 148, 118, 8});
    place(*m_poleType, IDC_POLE_TYPE, {437, 146, 80, 12});
    m_poleType->setEnabled(false);
    label(IDC_MOTOR_TEXT, {315, 160, 202, 8});
    label(IDC_OPERATING_CAPTION, {315, 172, 118, 8});
    place(*new CLabel, IDC_OPERATING_FREQUENCY, {437, 172, 30, 8});
    label(IDC_OPERATING_UNIT, {470, 172, 14, 8});
    label(IDC_MAXIMUM_CAPTION, {315, 184, 118, 8});
    place(*new CLabel, IDC_MAXIMUM_FREQUENCY, {437, 184, 30, 8});
    label(IDC_MAXIMUM_UNIT, {470, 184, 14, 8});
    label(IDC_ARRAY_INPUT, {7, 198, 300, 8});

    place(*new QCheckBox, IDC_INVERT, {315, 197, 100, 10});
    place(*new QPushButton, IDC_SEARCH, {420, 195, 48, 14});
    place(*new QPushButton, IDC_GRAPH, {471, 195, 46, 14});
    place(*m_maker, IDC_MAKER, {315, 184, 90, 12}, false);
    // the octave-band sound values: kept on the form, never shown
    for (int id : {1011, 1014, 1019, 1020, 1021, 1022, 1023, 1024})
        place(*new CEditH, id, {0, 0, 10, 10}, false);

    place(m_candidates, IDC_CANDIDATES, {7, 213, 510, 110});
}

void CVentilView::ConnectControls()
{
    const auto onClick = [this](int id, void (CVentilView::*handler)()) {
        connect(qobject_cast<QAbstractButton*>(Control(id)), &QAbstractButton::clicked, this,
                [this, handler] { platform::reportExceptions([this, handler] { (this->*handler)(); }); });
    };
    onClick(IDC_SEARCH, &CVentilView::OnSelectClicked);
    onClick(IDC_GRAPH, &CVentilView::OnGraph);
    onClick(IDC_INVERT, &CVentilView::OnInvertFan);
    // only the user's choices: a list the program fills or selects runs no handler
    const auto onChoice = [this](CDAOCombo* combo, void (CVentilView::*handler)()) {
        // The handler is stored as a member pointer and called on this form. QComboBox emits
        // activated only for a choice made by the user, so SelectItemData and FillItems can be
        // called from the handlers without starting another search.
        connect(combo, &QComboBox::activated, this,
                [this, handler] { platform::reportExceptions([this, handler] { (this->*handler)(); }); });
    };
    onChoice(m_poleType, &CVentilView::OnMotorTypeChanged);
    onChoice(m_technology, &CVentilView::OnMotorTechnologyChanged);
    onChoice(m_fanCount, &CVentilView::OnFanCountChanged);
    connect(&m_grid, &CSectionGrid::gridValueChanged, this,
            [this](int row, int col) { platform::reportExceptions([&] { OnGridValueChanged(row, col); }); });
    // the search button is the form's default: Enter in one of its edits searches; a duty typed
    // and left without Enter is searched for too, so the fan kept is always the duty's
    for (int id : {IDC_USEFUL_PRESSURE, IDC_EXTRA_PRESSURE, IDC_MARGIN}) {
        auto* edit = qobject_cast<QLineEdit*>(Control(id));
        // On Enter, QLineEdit emits returnPressed and then editingFinished. The flag set here
        // makes the second handler skip its search once; the exchange there clears it, so the next
        // time the edit is left its text is compared again.
        connect(edit, &QLineEdit::returnPressed, this, [this] {
            platform::reportExceptions([this] {
                m_bSearchedOnEnter = true;
                SearchFans();
            });
        });
        connect(edit, &QLineEdit::editingFinished, this, [this] {
            platform::reportExceptions([this] {
                // a duty the form refused on Enter is not refused a second time
                if (!std::exchange(m_bSearchedOnEnter, false) && DutyTyped())
                    SearchFans();
            });
        });
    }
}

QWidget* CVentilView::Control(int id) const
{
    return FormControl(*this, id);
}

// Null when no section is set or the section is of another class, so callers test the result or
// rely on a caller that did.
CVentMandata* CVentilView::Fan() const
{
    return dynamic_cast<CVentMandata*>(m_pSect);
}

// False also when there is no section or it belongs to no unit; such a form is treated as a new
// one and gets the default choices.
bool CVentilView::OfferLoading() const
{
    const CBaseSect* fan = m_pSect;
    return fan && fan->m_pUnit && fan->m_pUnit->Session().m_bLoading;
}

int CVentilView::FanCount() const
{
    const CVentMandata* fan = Fan();
    return fan ? fan->m_nFanCount : 1;
}

void CVentilView::TellDocument(int hint)
{
    if (m_pDocument)
        m_pDocument->UpdateAllViews(this, hint);
}

// The section must be set before this call, otherwise nothing is set up. The selection is created
// first, because the accessory rules and UpdateData below both work on its state.
void CVentilView::OnInitialUpdate()
{
    CVentMandata* fan = Fan();
    if (!fan)
        return;
    FanSelectionHost& host = *this;
    m_selection = std::make_unique<FanSelection>(*fan, host);

    GridCore& candidates = m_candidates.Grid();
    // LockUpdate returns the earlier lock state, which is restored after the setup, so a lock that
    // a caller already held is not released here.
    const bool locked = candidates.LockUpdate(true);
    candidates.SetRowCount(0);
    candidates.SetColCount(kColumnCount);
    SetupCandidateGrid();
    candidates.LockUpdate(locked);
    candidates.Redraw();
    // after the user's widths: what the user never sees stays hidden
    candidates.SetColWidth(kFirstHiddenColumn, kLastHiddenColumn, 0);
    // Set on each opening, so input power starts at 80 whatever width was stored for it, and the
    // sort key stays hidden.
    candidates.SetColWidth(Column::InputPower, Column::InputPower, kInputPowerWidth);
    candidates.SetColWidth(Column::SortKey, Column::SortKey, 0);
    // a heading is never cut, in any language: a width kept from a narrower heading grows to it
    m_candidates.FitColumnsToTexts();

    m_grid.SetRowCount(fan->GetAccessoryCount());
    m_grid.SetSection(fan);
    // the value column shows whole beside the scroll bar
    const int scrollBar = m_grid.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &m_grid);
    // The columns get the room less both frame edges and a scroll bar, whether or not one is
    // showing. With a room of 600 pixels, a frame of 1 and a bar of 16 that leaves 600 - 2 - 16 =
    // 582.
    m_grid.SetupGrid(m_grid.Room().width() - 2 * m_grid.frameWidth() - scrollBar);

    auto* flow = qobject_cast<CEditH*>(Control(IDC_FLOW));
    flow->setReadOnly(true);
    flow->SetBkColor(systemColorRef(SystemColor::ButtonFace));
    flow->SetTextColor(kRed);
    m_title.SetFontBold(true);

    FillCombosAndLabels();
    // Default accessories are set only for a section that is not being loaded; during loading they
    // would replace the values stored with the offer. The rules run first and the fixed choices
    // after them, so these choices are what remains.
    if (!OfferLoading()) {
        ApplyAccessoryRules(true);
        m_grid.SetAccessoryValue(Option299, Value299First);
        m_grid.SetAccessoryValue(EcStarter, EcStarterFitted);
        m_grid.SetAccessoryValue(Option282, Value282Second);
        m_grid.SetAccessoryValue(Option160, Value160Second);
    }
    // Comes last because FillCombosAndLabels selected general defaults; this puts the fan's own
    // pole type, technology and number of fans in their place.
    UpdateData(false);
}

// Prepares the candidate grid's style and reads the stored column widths. The column count must be
// set already, and columns that are to stay hidden have to be hidden afterwards, as this gives
// each column a width.
void CVentilView::SetupCandidateGrid()
{
    m_candidates.Initialize();
    m_candidates.setFrameShape(QFrame::NoFrame);
    GridCore& grid = m_candidates.Grid();
    GridStyle standard;
    standard.font.face = QStringLiteral("Verdana");
    grid.ChangeStandardStyle(standard);
    // the other headings are texts of the interface language (TranslateCaptions)
    grid.SetValueRange(GridRange(0, Column::Chosen), QStringLiteral("X"));
    const platform::Profile& profile = platform::profile();
    const QString section = QString::fromLatin1(kWidthSection);
    // Column 0, the heading column, is included, so the last index is kColumnCount itself. The
    // keys "C0", "C1" and so on must match those written in OnDestroy; a missing key gives the
    // default width.
    for (int column = 0; column <= kColumnCount; ++column) {
        const int width = profile.readInt(section, QStringLiteral("C%1").arg(column), kDefaultColumnWidth);
        grid.SetColWidth(column, column, width);
    }
    grid.SetRowHeight(0, 0, 2 * grid.GetRowHeight(0));
}

void CVentilView::FillCombosAndLabels()
{
    // Each entry has a text number, a fixed text and the value it stands for; entries with a fixed
    // text carry 0 as number. The values are not positions: the fourth entry, at index 3, stands
    // for 6. Selections therefore go by item data, never by index.
    m_poleType->FillItems({{kPoleTypeTexts[0], "", 0}, {kPoleTypeTexts[1], "", kFourPoles}, {kPoleTypeTexts[2], "", 2},
                           {kPoleTypeTexts[3], "", 6}});
    m_poleType->SelectItemData(kFourPoles);
    m_maker->FillItems({{0, "COMEFRI", kComefriMaker}, {0, "ZIEHL-ABEGG", CVentMandata::kMakerZiehlAbegg}});
    m_maker->SelectItemData(kComefriMaker);
    m_technology->FillItems({{0, "ZIEHL-ABEGG basic", CVentMandata::kBasicMotor},
                             {0, "ZIEHL-ABEGG premium", CVentMandata::kPremiumMotor},
                             {0, "ZIEHL-ABEGG ECBLUE", CVentMandata::kEcMotor},
                             {0, "ZIEHL-ABEGG PMBLUE", CVentMandata::kPermanentMagnetMotor},
                             {0, "COMEFRI AC", CVentMandata::kComefriFan}});
    m_technology->SelectItemData(kEcTechnology);
    TranslateCaptions();
    // no motor before a fan is chosen
    SetControlText(IDC_MOTOR_TEXT, QString());
    SetControlText(IDC_OPERATING_UNIT, QStringLiteral("Hz"));
    SetControlText(IDC_MAXIMUM_UNIT, QStringLiteral("Hz"));
    SetControlText(IDC_ARRAY_INPUT, QString());
    FillFanCountCombo();
}

// Runs at setup and again when the language changes. It replaces texts only, so selections, typed
// values and candidate rows stay as they are.
void CVentilView::TranslateCaptions()
{
    const std::pair<int, int> captions[] = {
        {IDC_MARGIN_CAPTION, 14020},       {IDC_FLOW_CAPTION, 14590},         {IDC_POLE_TYPE_CAPTION, 14655},
        {IDC_USEFUL_PRESSURE_CAPTION, 14670}, {IDC_EXTRA_PRESSURE_CAPTION, 14690}, {IDC_TEMPERATURE_CAPTION, 14650},
        {IDC_ALTITUDE_CAPTION, 14660},     {IDC_INTERNAL_DROP_CAPTION, 14680}, {IDC_OPERATING_CAPTION, 80230},
        {IDC_MAXIMUM_CAPTION, 80240},      {IDC_FAN_COUNT_CAPTION, 135700},  {IDC_STATIC_CAPTION, kStaticPressureText}};
    for (const auto& [id, text] : captions)
        SetControlText(id, InterfaceText(text));
    // Buttons are set directly because SetControlText handles only labels and edits and would
    // silently skip them.
    qobject_cast<QAbstractButton*>(Control(IDC_SEARCH))->setText(InterfaceText(kSearchText));
    auto* graph = qobject_cast<QAbstractButton*>(Control(IDC_GRAPH));
    graph->setText(InterfaceText(kGraphText));
    // The button reflects whether an opener is set at this moment. One that is set later enables
    // it only when the captions are translated again.
    graph->setEnabled(bool(Opener()));
    qobject_cast<QAbstractButton*>(Control(IDC_INVERT))->setText(InterfaceText(kInvertText));
    // the pole types and the candidate grid's headings are texts too; the choices stay
    for (int i = 0; i < m_poleType->count() && i < int(kPoleTypeTexts.size()); ++i)
        m_poleType->setItemText(i, InterfaceText(kPoleTypeTexts[std::size_t(i)]));
    for (const auto& [column, text] : kHeaderTexts)
        m_candidates.Grid().SetValueRange(GridRange(0, column), InterfaceText(text));
    m_candidates.FitColumnsToTexts();
}

// Offers the numbers of fans that the fan's current technology allows, so the technology must be
// stored in the fan before this call. Outside loading the choice falls back to one fan, in the
// list and in the fan, since the old number may not exist for the new technology.
void CVentilView::FillFanCountCombo()
{
    CVentMandata* fan = Fan();
    if (!fan)
        return;
    QList<CDAOCombo::Item> items;
    QList<int> textNumbers;
    for (const FanCountChoice& choice : FanCountChoices(fan->selection.technology)) {
        items.append({choice.textNumber, "", choice.fans});
        textNumbers.append(choice.textNumber);
    }
    m_fanCount->FillItems(items);
    // The text numbers are collected in the same order as the entries, so number i belongs to
    // entry i.
    KeepEntryTextNumbers(*m_fanCount, textNumbers);
    // a unit being opened brings its stored number with the section's data
    if (OfferLoading())
        return;
    m_fanCount->SelectItemData(1);
    fan->m_nFanCount = 1;
}

// Copies the form into the fan when save is true and the fan into the form when it is false. The
// result is false when an input was not taken; the && chain then leaves the later inputs unread,
// while the tick and the lists are still copied. With no fan or selection nothing happens and the
// result is true.
bool CVentilView::UpdateData(bool save)
{
    CVentMandata* fan = Fan();
    if (!fan || !m_selection)
        return true;
    const auto number = [&](int id, double& value) {
        ExchangeNumber(*qobject_cast<QLineEdit*>(Control(id)), value, save);
    };
    const auto input = [&](int id, CVentMandata::Field field) {
        return ExchangeInput(*qobject_cast<QLineEdit*>(Control(id)), *fan, field, save);
    };
    // one message at a time
    const bool taken = input(IDC_USEFUL_PRESSURE, CVentMandata::Field::UsefulStaticPressure)
                       && input(IDC_EXTRA_PRESSURE, CVentMandata::Field::ExtraPressure)
                       && input(IDC_MARGIN, CVentMandata::Field::MotorMargin)
                       && input(IDC_TEMPERATURE, CVentMandata::Field::AirTemperature)
                       && input(IDC_ALTITUDE, CVentMandata::Field::Altitude);
    auto* invert = qobject_cast<QCheckBox*>(Control(IDC_INVERT));
    FanSelection::ViewState& state = m_selection->State();
    // While fanCountRefill is set, the list has just been refilled and does not yet show the
    // unit's stored number. Reading it then would overwrite that number, so the fan keeps its own.
    if (save) {
        fan->m_bReversed = invert->isChecked();
        fan->motor.poleType = m_poleType->GetCurItemData();
        fan->selection.technology = m_technology->GetCurItemData();
        if (!state.fanCountRefill)
            fan->m_nFanCount = qint16(m_fanCount->GetCurItemData());
    } else {
        // the flow is shown only, in m3/s
        double flowM3s = RoundToDecimals(fan->selection.airFlowM3h / kSecondsPerHour, 1);
        // For example, 10000 m3/h divided by 3600 is 2.777..., shown as 2.8. The rounded figure is
        // a local copy, so the fan's flow keeps its full precision.
        number(IDC_FLOW, flowM3s);
        SetControlText(IDC_OPERATING_FREQUENCY, ShownNumberText(fan->operatingFrequencyHz, 2));
        SetControlText(IDC_MAXIMUM_FREQUENCY, ShownNumberText(fan->maxFrequencyHz, 2));
        // the motors a search tries for its rows name no fan until one is chosen
        SetControlText(IDC_MOTOR_TEXT, fan->selection.selectedRow != -1 ? m_selection->MotorText() : QString());
        invert->setChecked(fan->m_bReversed);
        m_grid.LoadAccessoryValues();
        m_grid.ShowSectionName();
        m_poleType->SelectItemData(fan->motor.poleType);
        m_technology->SelectItemData(fan->selection.technology);
        m_fanCount->SelectItemData(fan->m_nFanCount);
    }
    // Refreshed in both directions and only after the lists have their final selection, so the
    // shared state matches what the form shows.
    state.poleType = m_poleType->GetCurItemData();
    state.technology = m_technology->GetCurItemData();
    state.fanCount = m_fanCount->GetCurItemData();
    return taken;
}

// An id that is not on the form, or a control that is neither label nor edit, is ignored.
void CVentilView::SetControlText(int control, const QString& text)
{
    QWidget* widget = Control(control);
    if (auto* label = qobject_cast<QLabel*>(widget))
        label->setText(text);
    else if (auto* edit = qobject_cast<QLineEdit*>(widget))
        edit->setText(text);
}

void CVentilView::ShowControl(int control, bool shown)
{
    if (QWidget* widget = Control(control))
        widget->setVisible(shown);
}

void CVentilView::EnableMainWindow(bool enabled)
{
    if (QMainWindow* window = platform::mainWindow())
        window->setEnabled(enabled);
}

// Called in pairs around a search. Between the two calls the grid is locked and the search button
// is off, so no second search can be started with it. At the end the rows are filled before the
// lock is released, so the user sees one redraw instead of a row-by-row build-up.
void CVentilView::SetSearchBusy(bool busy)
{
    Control(IDC_SEARCH)->setEnabled(!busy);
    if (busy) {
        m_waitCursor.emplace();
        m_candidates.Grid().LockUpdate(true);
        return;
    }
    ShowCandidateRows();
    m_candidates.Grid().LockUpdate(false);
    m_candidates.Grid().Redraw();
    m_waitCursor.reset();
}

// Rewrites the whole grid from the selection's rows; it must be called after anything that changes
// a tick or a figure in them. Rows count from 1 in both, with row 0 as the heading. The row count
// is set first, so an empty result clears the grid.
void CVentilView::ShowCandidateRows()
{
    if (!m_selection)
        return;
    const FanCandidateRows& rows = m_selection->State().rows;
    GridCore& grid = m_candidates.Grid();
    grid.SetRowCount(rows.Count());
    for (int row = 1; row <= rows.Count(); ++row) {
        grid.SetValueRange(GridRange(row, Column::Chosen), rows.IsTicked(row) ? QStringLiteral("1") : QStringLiteral("0"));
        for (int column = Column::Chosen + 1; column <= kColumnCount; ++column)
            grid.SetValueRange(GridRange(row, column), rows.Text(row, column));
    }
    // a fan's name is never cut in its cell
    m_candidates.FitColumnsToTexts();
}

// The rules object is built anew each time, so it sees the fan as it is now; save the form before
// calling. What has to survive between calls is rememberedI, handed in and stored back. The fan
// and the selection must exist, as neither is tested here.
void CVentilView::ApplyAccessoryRules(bool initial)
{
    CVentMandata* fan = Fan();
    FanSelection::ViewState& state = m_selection->State();
    FanAccessoryRules rules(m_accessoryRows, FanRuleInputs::Of(*fan, OfferLoading()));
    state.rememberedI = rules.ApplyAccessoryRules(initial, state.rememberedI);
}

// --- Handlers --------------------------------------------------------------------------------------------

bool CVentilView::DutyTyped() const
{
    // True when one of the three duty edits shows something other than the fan's value. Texts are
    // compared, with the fan's value formatted as an input, so a number typed in another notation
    // also counts as typed. A value that was refused still differs, which OnUpdate relies on.
    const CVentMandata* fan = Fan();
    if (!fan)
        return false;
    const std::pair<int, CVentMandata::Field> duty[] = {{IDC_USEFUL_PRESSURE, CVentMandata::Field::UsefulStaticPressure},
                                                        {IDC_EXTRA_PRESSURE, CVentMandata::Field::ExtraPressure},
                                                        {IDC_MARGIN, CVentMandata::Field::MotorMargin}};
    for (const auto& [id, field] : duty) {
        const auto* edit = qobject_cast<const QLineEdit*>(Control(id));
        if (edit && edit->text() != InputNumberText(fan->Input(field), fan->InputFieldOf(field)))
            return true;
    }
    return false;
}

void CVentilView::SearchFans()
{
    if (m_selection)
        m_selection->SearchFans();
}

void CVentilView::OnSelectClicked()
{
    SearchFans();
    // the user asked: a search that a section without its drop stopped says why
    if (m_selection) {
        if (const QString reason = m_selection->UnknownDropReason(); !reason.isEmpty())
            platform::showMessage(reason);
    }
}

// Searches again from the fan's values, not from the form's. The caller makes sure that there is a
// fan.
void CVentilView::ReSearch(bool enableSearchButton)
{
    CVentMandata* fan = Fan();
    // The search reads the form first, so the fan's values must be shown before it starts;
    // otherwise an older text in an edit would be taken as the duty.
    UpdateData(false);
    fan->UpdateAirSide();
    if (enableSearchButton)
        Control(IDC_SEARCH)->setEnabled(true);
    SearchFans();
}

void CVentilView::OnGraph()
{
    CVentMandata* fan = Fan();
    if (fan && fan->IsComplete() && Opener())
        Opener()(*fan);
}

// The tick is saved to the fan before anything is computed from it. The air side is updated before
// the internal drop, the form is then refreshed to show the results, and the other views are told
// last. No new search is started.
void CVentilView::OnInvertFan()
{
    CVentMandata* fan = Fan();
    if (!fan)
        return;
    UpdateData(true);
    NotifySectionChanged();
    fan->UpdateAirSide();
    fan->ComputeInternalPressureDrop();
    UpdateData(false);
    TellDocument(HintFanInverted);
}

void CVentilView::OnMotorTypeChanged()
{
    if (!m_selection)
        return;
    // The chosen pole type must be in the fan before the selection reacts to it. The input power
    // is taken after that step, and the rows are shown last so that they carry the new figures.
    UpdateData(true);
    m_selection->OnMotorTypeChanged();
    m_selection->TakeInputPower();
    ShowCandidateRows();
}

// The order matters: the new technology is saved first, because the list of fan numbers, the
// accessory rules and the allowed fans all depend on it. The search comes last and uses all of
// them.
void CVentilView::OnMotorTechnologyChanged()
{
    CVentMandata* fan = Fan();
    if (!fan || !m_selection)
        return;
    UpdateData(true);
    // another library: the class its first choice finds is the one asked for
    fan->selection.askedEfficiency = 0;
    // Class IE1 is kept only for the Comefri technology; with any other one it is raised to IE2
    // before the rules and the search read it.
    if (fan->selection.technology != CVentMandata::kComefriFan && fan->GetAccessoryValue(EfficiencyClass) == EfficiencyIE1)
        m_grid.SetAccessoryValue(EfficiencyClass, CVentMandata::kEfficiencyIE2);
    FillFanCountCombo();
    ApplyAccessoryRules(true);
    fan->LoadAllowedFans();
    SearchFans();
}

void CVentilView::OnFanCountChanged()
{
    if (!m_selection)
        return;
    UpdateData(true);
    ApplyAccessoryRules(true);
    SearchFans();
}

// All rows are shown again, not just the clicked one, because ticking one fan can clear the tick
// of another.
void CVentilView::OnFanRowChosen(int candidateIndex, int row)
{
    if (!m_selection)
        return;
    m_selection->OnFanRowChosen(candidateIndex, row);
    ShowCandidateRows();
    m_candidates.Grid().Redraw();
}

void CVentilView::OnGridValueChanged(int row, int)
{
    OnAccessoryRowChanged(row);
}

// Handles a changed accessory according to its kind. The unit's price total is reset for each
// kind, even one that has no case below. After the switch the general accessory rules run for the
// changed row and the section is reported as changed.
void CVentilView::OnAccessoryRowChanged(int row)
{
    CVentMandata* fan = Fan();
    if (!fan || !m_selection)
        return;
    const int value = m_grid.RowValue(row);
    const int kind = m_grid.RowKind(row);
    if (fan->m_pUnit)
        fan->m_pUnit->ResetPriceTotal();
    switch (kind) {
    case kPlenumKind:
        SearchFans();
        TellDocument(HintPlenumRules);
        NotifySectionChanged();
        break;
    case kOutletKind:
        SearchFans();
        break;
    case EfficiencyClass:
        if (fan->selection.maker == CVentMandata::kMakerZiehlAbegg) {
            if (value == EfficiencyIE1) {
                m_grid.SetAccessoryValue(EfficiencyClass, CVentMandata::kEfficiencyIE2);
                UpdateData(true);
                fan->LoadAllowedFans();
                SearchFans();
            }
        } else {
            // the user's class: what a faster fan chosen later goes back to
            fan->selection.askedEfficiency = value;
            // A speed of exactly 750 rpm is not slow. At 700 rpm a choice of IE3 becomes IE1 for a
            // Comefri fan and IE2 for the others, while IE1 stays. At 1450 rpm IE1 becomes IE2,
            // and IE2 or IE3 stays as chosen.
            const bool slow = fan->chosenFan.speedRpm < kSlowFanRpm;
            if ((value == CVentMandata::kEfficiencyIE2 || value == EfficiencyIE3) && slow) {
                m_grid.SetAccessoryValue(EfficiencyClass, fan->selection.technology == CVentMandata::kComefriFan
                                                              ? EfficiencyIE1
                                                              : CVentMandata::kEfficiencyIE2);
            }
            if (value == EfficiencyIE1 && !slow)
                m_grid.SetAccessoryValue(EfficiencyClass, CVentMandata::kEfficiencyIE2);
        }
        // Reached for both makers, after the class has been corrected, so the motor is selected
        // for the class that now stands in the grid. The input power follows from the motor and is
        // therefore taken second.
        m_selection->SelectMotor();
        m_selection->TakeInputPower();
        ShowCandidateRows();
        break;
    case kAirPathKind:
        // The air path changes the air side that the search works with, so it is updated first.
        fan->UpdateAirSide();
        SearchFans();
        break;
    default:
        break;
    }
    // Built after the switch on purpose: the inputs are taken from the fan as the search or motor
    // selection above has left it.
    FanAccessoryRules rules(m_accessoryRows, FanRuleInputs::Of(*fan, OfferLoading()));
    rules.AccessoryChanged(kind, value);
    NotifySectionChanged();
    if (fan->m_state.redraw)
        TellDocument(HintSectionRedraw);
}

// --- Document hints ----------------------------------------------------------------------------------

bool CVentilView::ConcernsThisFan(const UpdateHint* object) const
{
    const auto* hint = dynamic_cast<const CVentHint*>(object);
    const CVentMandata* fan = Fan();
    const SectionUnit* offer = fan->m_pUnit;
    // the unit's own split, not the end of its lower row that stands for it in an unsplit unit
    const int split = offer->Unit().m_nSplitIndex;
    const CBaseSect* atSplit = split == -1 ? nullptr : offer->GetSection(split);
    if (!hint || !atSplit)
        return true;
    const bool returnFan = fan->m_bReturnFan;
    // With a plate recovery at the split the fan is concerned when an even number of the three
    // flags is set. Before split 1, section flag 0 and return fan 1 gives 1 ^ 0 ^ 1 = 0, so yes;
    // the same hint for a supply fan gives 1, so no.
    if (atSplit->GetTypeCode() == SectionType::PlateRecovery)
        return !(hint->m_bBeforeSplit ^ hint->m_bSectionFlag ^ returnFan);
    return hint->m_bSectionFlag == returnFan;
}

void CVentilView::OnUpdate(DocumentView*, int hint, const UpdateHint* object)
{
    CVentMandata* fan = Fan();
    if (!fan || !m_selection || !fan->m_pUnit)
        return;
    const SectionUnit& offer = *fan->m_pUnit;
    FanSelection::ViewState& state = m_selection->State();
    switch (hint) {
    case HintWriteControls: {
        // a save or a recompute keeps the fan of the duty it keeps; the search reads the form
        // first, so a value it refused has been told and is not read a second time
        const bool searched = DutyTyped() && g_bAggiornaVentilatori;
        if (searched)
            SearchFans();
        // After a search, a duty that still differs from the fan was refused, and saving the form
        // would report it again. If no search ran, the form is saved here in any case.
        if (!searched || !DutyTyped())
            UpdateData(true);
        m_grid.FormatAllRows();
        break;
    }
    case HintLanguageChanged:
        TranslateCaptions();
        m_selection->ShowChoiceTexts();
        break;
    case HintSectionsLoaded:
        // Set before the refill and kept until the unit has been loaded or recomputed, so that a
        // save in between leaves the fan's stored number alone.
        state.fanCountRefill = true;
        FillFanCountCombo();
        break;
    case HintRecompute:
        // Searches again only when fan updating is switched on and the offer is not in production
        // mode. Loading alone does not prevent it: only a unit that is still loading and not ready
        // yet is passed over.
        if (g_bAggiornaVentilatori && !offer.Session().m_bProductionMode && !(offer.Session().m_bLoading && !offer.Session().m_bUnitReady)) {
            ReSearch(true);
            state.fanCountRefill = false;
        }
        state.rememberedI = false;
        break;
    case HintUnitLoaded:
        if (!offer.Session().m_bUnitReady || !g_bAggiornaVentilatori)
            break;
        // the rain hood stored with the fan stays: its reset goes with choosing the supply
        if (fan->GetAccessoryValue(Supply) == ComponentOnly) {
            m_accessoryRows.Enable(Option160);
            m_accessoryRows.Enable(RainHood);
        } else {
            m_accessoryRows.Disable(Option160);
            m_accessoryRows.Disable(RainHood);
        }
        // Several EC or permanent magnet fans work as an array, so both options are set to their
        // array values and opened for the user. A single fan, or another technology, leaves them
        // as stored.
        if (FanCount() != 1
            && (fan->selection.technology == CVentMandata::kEcMotor
                || fan->selection.technology == CVentMandata::kPermanentMagnetMotor)) {
            m_accessoryRows.Set(Option287, Value287Array);
            m_accessoryRows.Enable(Option287);
            m_accessoryRows.Set(Option299, Value299Second);
            m_accessoryRows.Enable(Option299);
        }
        // the fan the unit opened with, among the candidates that found it
        if (!m_selection->ShowRestoredList())
            ReSearch(true);
        // From here on the list shows a valid number again, and UpdateData may write the user's
        // choice back to the fan.
        state.fanCountRefill = false;
        break;
    case HintFanReselection:
        // The search button is left in its present state, unlike after loading or a recompute,
        // where it is enabled.
        if (ConcernsThisFan(object) && offer.Session().m_bUnitReady && !offer.Session().m_bLoading)
            ReSearch(false);
        break;
    default:
        break;
    }
}

void CVentilView::OnDestroy()
{
    // A grid without columns was never set up by OnInitialUpdate. Saving then would replace the
    // user's stored widths with meaningless ones.
    const GridCore& grid = m_candidates.Grid();
    if (grid.GetColCount() == 0)
        return;
    platform::Profile& profile = platform::profile();
    // Hidden columns are stored too, with width 0; this does no harm, since their widths are set
    // again at each opening. The range includes column 0, as in the loop that reads them.
    for (int column = 0; column <= grid.GetColCount(); ++column)
        profile.writeInt(QString::fromLatin1(kWidthSection), QStringLiteral("C%1").arg(column), grid.GetColWidth(column));
}
