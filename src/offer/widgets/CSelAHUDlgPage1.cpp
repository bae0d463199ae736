/*
 * Sizes a unit: the user enters air flows and a face velocity, has the catalogue searched and
 * ticks one of the models found. The flows, the models and the ticked row live in m_selection,
 * while the face velocity and the check boxes go directly into the offer's unit; ReadControls and
 * ShowControls carry values between these and the widgets. A typing handler notes the old flows,
 * reads the controls, lets m_selection derive the other flows and shows them everywhere but in the
 * edit being typed into. Leaving a field checks its value, and ApplyToOffer checks again before it
 * writes the selection. OnInitDialog must fill the page before any of this.
 */
#include "offer/widgets/CSelAHUDlgPage1.h"

#include "app/InterfaceText.h"
#include "air/UnitFactors.h"
#include "app/widgets/NumberField.h"
#include "platform/values/LocaleNumbers.h"
#include "platform/values/NumberHelpers.h"
#include "controls/CDAOCombo.h"
#include "controls/CEditHNum.h"
#include "controls/CLabel.h"
#include "controls/FormEnterKey.h"
#include "offer/COffer.h"
#include "offer/UnitCodeLists.h"
#include "platform/grid/GridCellControl.h"
#include "platform/grid/GridCore.h"
#include "platform/grid/GridRange.h"
#include "platform/grid/GridStyle.h"
#include "platform/messages/MessageBox.h"
#include "controls/CGrid1.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

namespace {

// The number of entries in the cells list of FillModelGrid must match this, as column col takes
// entry col - 1.
constexpr int kModelColumns = 16;
// label, m3/h edit and unit, m3/s edit and unit
constexpr int kLayoutColumns = 5;

constexpr int kNoModelText = 975104;

// Keys of the flow edits in m_edits. The same fields also appear below as plain 1009, 1010, 1026
// and 1028, so a change of number has to be made in both forms.
constexpr int kSupplyFlowM3h = 1009;
constexpr int kSupplyFlowM3s = 1010;
constexpr int kReturnFlowM3h = 1026;
constexpr int kReturnFlowM3s = 1028;

// The flows the m3/s fields take: those of the m3/h fields as the m3/s fields show them, so that
// the m3/s the page writes for a flow is taken when the field is left.
NumberRange PerSecond(NumberRange perHour)
{
    // A limit of 1000 m³/h is 0.2777... m³/s and becomes 0.28. Unrounded, it would refuse the 0.28
    // that the page itself shows for that flow.
    return {RoundToDecimals(perHour.min / kSecondsPerHour, 2), RoundToDecimals(perHour.max / kSecondsPerHour, 2)};
}

// A flow field, named with its unit in a refusal.
InputField FlowField(int id)
{
    // All four accept 0 as "no flow"; the stricter supply range for a selection is passed by
    // OnSelectClicked. An id other than these three gets the supply field in m³/h.
    switch (id) {
    case kSupplyFlowM3s: return SupplyAirFlowM3sField(PerSecond(AirFlowOrNoneRange()));
    case kReturnFlowM3s: return ReturnAirFlowM3sField(PerSecond(AirFlowOrNoneRange()));
    case kReturnFlowM3h: return ReturnAirFlowField(AirFlowOrNoneRange());
    default: return SupplyAirFlowField(AirFlowOrNoneRange());
    }
}

} // namespace

// m_selection works on the same offer as the page, so both see each other's changes at once. The
// offer and the catalogue are kept by reference and must outlive the page.
CSelAHUDlgPage1::CSelAHUDlgPage1(COffer& offer, CDBCmdBase& catalogue, QWidget* parent)
    : QWidget(parent)
    , m_offer(offer)
    , m_catalogue(catalogue)
    , m_selection(offer)
    , m_gridModels(new CGrid1(this))
{
    CreateControls();
}

CSelAHUDlgPage1::~CSelAHUDlgPage1() = default;

void CSelAHUDlgPage1::CreateControls()
{
    auto* layout = new QGridLayout(this);
    const auto addLabel = [&](int id, int textNumber, int row, int col) {
        auto* label = new CLabel(this);
        // Text number 0 stands for a label without a caption, as for 1175 below.
        if (textNumber != 0)
            label->setText(InterfaceText(textNumber));
        m_labels.insert(id, label);
        layout->addWidget(label, row, col);
        return label;
    };
    const auto addEdit = [&](int id, int row, int col) {
        auto* edit = new CEditHNum(this);
        m_edits.insert(id, edit);
        layout->addWidget(edit, row, col);
        return edit;
    };

    const auto addUnit = [&](const QString& unit, int row, int col) {
        layout->addWidget(new QLabel(unit, this), row, col);
    };
    const QString perHour = QStringLiteral("m³/h");
    const QString perSecond = QStringLiteral("m³/s");
    addLabel(1007, 26000, 0, 0);
    addEdit(1009, 0, 1);
    addUnit(perHour, 0, 2);
    addEdit(1010, 0, 3);
    addUnit(perSecond, 0, 4);
    addLabel(1027, 26270, 1, 0);
    addEdit(1026, 1, 1);
    addUnit(perHour, 1, 2);
    addEdit(1028, 1, 3);
    addUnit(perSecond, 1, 4);
    addLabel(1008, 26010, 2, 0);
    addEdit(1011, 2, 1);
    addUnit(QStringLiteral("m/s"), 2, 2);
    m_select = new QPushButton(InterfaceText(26020), this);
    layout->addWidget(m_select, 2, 3, 1, 2);
    connect(m_select, &QPushButton::clicked, this,
            [this] { platform::reportExceptions([this] { OnSelectClicked(); }); });
    m_gridModels->setMinimumSize(440, 140);
    layout->addWidget(m_gridModels, 3, 0, 1, kLayoutColumns);
    // the model list takes the height the page has to spare, the edits the width
    layout->setRowStretch(3, 1);
    layout->setColumnStretch(1, 1);
    layout->setColumnStretch(3, 1);

    // The rows above are taken by the flows, the velocity and the model list (0 to 3). Hidden code
    // lists also use up a row.
    int row = 4;
    // An entry in SizeSelectionCodeLists is enough to get a label, a list, its items and its place
    // in the Tab order. Its value reaches the selection once Options reads it by its number.
    for (const UnitCodeList& spec : SizeSelectionCodeLists()) {
        CLabel* label = addLabel(spec.labelId, spec.labelText, row, 0);
        auto* list = new CDAOCombo(this);
        m_lists.insert(spec.id, list);
        layout->addWidget(list, row, 1, 1, kLayoutColumns - 1);
        label->setHidden(spec.hidden);
        list->setHidden(spec.hidden);
        ++row;
    }
    const auto addCheck = [&](int id, int textNumber, bool hidden) {
        auto* check = new QCheckBox(InterfaceText(textNumber), this);
        check->setHidden(hidden);
        m_checks.insert(id, check);
        layout->addWidget(check, row++, 0, 1, kLayoutColumns);
    };
    addCheck(1269, 167140, false);
    addLabel(1048, 167180, row++, 0);
    // A hidden box still takes part: ShowControls sets it from the unit and ReadControls writes it
    // back, so the unit keeps its value.
    addCheck(1253, 90260, true);
    addCheck(1099, 26450, true);
    addLabel(1175, 0, row++, 0)->hide(); // no caption

    // textEdited comes from the user's typing and not from setText. ShowControls can therefore
    // rewrite the other flow fields without starting their handlers, which would otherwise call
    // each other in a circle.
    connect(Edit(1009), &QLineEdit::textEdited, this,
            [this](const QString& text) { platform::reportExceptions([&] { OnSupplyFlowChange(text); }); });
    // The supply flow in m³/h has a handler of its own because leaving it also runs
    // SupplyFlowLeft; the other three are just checked.
    connect(Edit(1009), &QLineEdit::editingFinished, this,
            [this] { platform::reportExceptions([this] { OnSupplyFlowKillFocus(); }); });
    for (int id : {kSupplyFlowM3s, kReturnFlowM3h, kReturnFlowM3s}) {
        connect(Edit(id), &QLineEdit::editingFinished, this,
                [this, id] { platform::reportExceptions([&] { OnFlowLeft(id); }); });
    }
    // a face velocity that does not read is told as the field is left, as a flow is
    connect(Edit(1011), &QLineEdit::editingFinished, this, [this] {
        platform::reportExceptions(
            [this] { UseNumberField(*Edit(1011), m_offer.Unit().m_dMaxFaceVelocity, MaxFaceVelocityField()); });
    });
    connect(Edit(1010), &QLineEdit::textEdited, this,
            [this](const QString& text) { platform::reportExceptions([&] { OnSupplyFlowM3sChange(text); }); });
    connect(Edit(1026), &QLineEdit::textEdited, this,
            [this] { platform::reportExceptions([this] { OnReturnFlowChange(); }); });
    connect(Edit(1028), &QLineEdit::textEdited, this,
            [this](const QString& text) { platform::reportExceptions([&] { OnReturnFlowM3sChange(text); }); });
    // activated is sent for a choice by the user, not for one made in code. Code that selects an
    // item here must call OnPanelThicknessChange itself, as OnModelChecked does.
    connect(List(1015), &QComboBox::activated, this,
            [this] { platform::reportExceptions([this] { OnPanelThicknessChange(); }); });
    connect(m_gridModels, &CGrid1::rowChecked, this,
            [this](int checked) { platform::reportExceptions([&] { OnModelChecked(checked); }); });

    // Enter moves to the next control instead of ending the sheet
    m_gridModels->SetAccelerators({AddFormEnterKey(*this, [this] { OnNextControl(); })});
    SetKeyboardOrder();
}

// Tab goes from the flows to Select, then to the model list (the arrows move in it, Space ticks
// a model, Tab leaves it) and on down the options, so that a unit is sized by keys alone.
void CSelAHUDlgPage1::SetKeyboardOrder()
{
    // Otherwise Tab would step from cell to cell and the keyboard could not leave the list with
    // it.
    m_gridModels->setTabKeyNavigation(false);
    QList<QWidget*> order{Edit(1009), Edit(1010), Edit(1026), Edit(1028), Edit(1011), m_select, m_gridModels};
    for (const UnitCodeList& spec : SizeSelectionCodeLists())
        order.append(List(spec.id));
    for (int id : {1269, 1253, 1099})
        order.append(Check(id));
    // Each call places a widget after the one before it, so the chain has to be built from first
    // to last.
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

// ShowControls comes before the first ReadControls (reached through OnPanelThicknessChange), as
// ReadControls would otherwise write the state of unfilled boxes into the unit. In the same way
// the lists get their items before a code is selected in them.
void CSelAHUDlgPage1::OnInitDialog()
{
    m_selection.Open();
    Edit(1026)->setEnabled(true);
    Edit(1028)->setEnabled(true);

    ShowControls();
    // The m³/s and m/s fields; the two m³/h fields are not given decimals here.
    for (int id : {1010, 1011, 1028})
        Edit(id)->m_bAllowDecimal = true;
    // The same ranges that OnFlowLeft checks, taken from one function so that field and check
    // agree.
    for (int id : {kSupplyFlowM3h, kSupplyFlowM3s, kReturnFlowM3h, kReturnFlowM3s})
        Edit(id)->SetRange(FlowField(id).range.min, FlowField(id).range.max);
    m_labels.value(1175)->SetFontBold(true).SetTextColor(0x800000);

    FillLists();
    for (const auto& [id, code] : UnitRowCodes(m_offer.Unit()))
        List(id)->SelectItemData(code);
    // Kept aside because the calls below work on the unit and may change its base type; it is put
    // back in both the unit and list 1210 once they are done.
    const qint32 baseType = m_offer.Unit().m_nBaseType;

    InitModelGrid();
    m_selection.ShowUnitModel(m_catalogue);
    FillModelGrid();

    // Runs a full selection through OnSelect, so the page opens with the models for the unit's
    // current values.
    OnPanelThicknessChange();
    m_offer.EditUnit().m_nBaseType = baseType;
    List(1210)->SelectItemData(baseType);
    ReadControls();
}

void CSelAHUDlgPage1::FillLists()
{
    for (const UnitCodeList& spec : SizeSelectionCodeLists())
        List(spec.id)->FillItems(spec.items);
}

void CSelAHUDlgPage1::InitModelGrid()
{
    GridCore& grid = m_gridModels->Grid();
    m_gridModels->Initialize();
    grid.SetColCount(kModelColumns);
    grid.SetRowCount(0);
    // The page may not be laid out yet, so the minimum width serves as the lower bound. At 440
    // pixels the check column takes 40 and the four wide columns 100 each, which fills the list
    // exactly.
    const int width = std::max(m_gridModels->viewport()->width(), m_gridModels->minimumWidth());
    const int wide = int((width - 40) * 0.25);
    grid.SetColWidth(1, 1, 40);
    for (int col : {2, 3, 5, 6})
        grid.SetColWidth(col, col, wide);
    grid.SetColWidth(4, 4, 0);
    grid.SetColWidth(7, kModelColumns, 0);
    // Hidden columns still receive their values in FillModelGrid.
    for (int col : {0, 4, 7, 10, 11, 12, 13, 15, 16})
        grid.HideCols(col, col);
    grid.SetReadOnly(true);
    const QStringList headers{QStringLiteral("X"), InterfaceText(26180), QStringLiteral("v(m/s)"),
                              QString(), QStringLiteral("H(mm)"), QStringLiteral("W(mm)")};
    // Row 0 is the header row. The six texts belong to columns 1 to 6, the empty one to the hidden
    // key column 4.
    for (int col = 1; col <= headers.size(); ++col)
        grid.SetValueRange(GridRange(0, col), headers[col - 1]);
    m_gridModels->setFrameShape(QFrame::NoFrame);
}

// The list's rows as the page writes them: column 1 the check box, 2 the model code, 3 the face
// velocity, 4 the key, 5 and 6 the outer height and width, 7 the model number, 8 and 9 the inner
// face, 10 to 12, 15 and 16 the catalogue values carried along.
void CSelAHUDlgPage1::FillModelGrid()
{
    GridCore& grid = m_gridModels->Grid();
    // Holds back repainting while the rows are written. The previous state is kept and restored at
    // the end, so a caller's own lock stays in force.
    const bool locked = grid.LockUpdate(true);
    const QList<SizeSelectionModel>& models = m_selection.Models();
    grid.SetRowCount(int(models.size()));
    GridStyle checkBox;
    checkBox.control = GridControlCheckBox;
    GridStyle staticText;
    staticText.control = GridControlStatic;
    // Grid rows count from 1 and models from 0, so row 1 shows models[0]; an empty result leaves
    // no rows.
    for (int row = 1; row <= models.size(); ++row) {
        const SizeSelectionModel& model = models[row - 1];
        grid.SetStyleRange(GridRange(row, 1), checkBox);
        grid.SetStyleRange(GridRange(row, 2, row, 3), staticText);
        const QStringList cells{
            QString(),
            model.code,
            ShownNumberText(model.faceVelocity, 2),
            QString::number(model.key),
            QString::asprintf("%.0f", model.height),
            QString::asprintf("%.0f", model.width),
            QString::number(model.number),
            QString::number(model.innerHeight),
            QString::number(model.innerWidth),
            QString::number(model.value15),
            QString::number(model.value16),
            QString::asprintf("%.1f", model.value17),
            QString(),
            QString(),
            QString::asprintf("%.1f", model.value18),
            QString::asprintf("%.1f", model.value19),
        };
        // Starts at column 2 because column 1 is the check box, whose tick is set by SetCheckedRow
        // below once the rows exist.
        for (int col = 2; col <= kModelColumns; ++col)
            grid.SetValueRange(GridRange(row, col), cells[col - 1]);
    }
    grid.LockUpdate(locked);
    m_gridModels->SetCheckedRow(m_selection.CheckedRow());
}

// The flows go into m_selection, but the face velocity and the three boxes change the offer's unit
// at once, without waiting for ApplyToOffer. Handlers call this before they compute, so that the
// selection works with what is on screen.
void CSelAHUDlgPage1::ReadControls()
{
    TakeTypedValue(*Edit(1009), m_selection.m_nSupplyFlow, AirFlowOrNoneRange());
    TakeTypedValue(*Edit(1010), m_selection.m_dSupplyFlow, FlowField(kSupplyFlowM3s).range);
    TakeTypedValue(*Edit(1026), m_selection.m_nReturnFlow, AirFlowOrNoneRange());
    TakeTypedValue(*Edit(1028), m_selection.m_dReturnFlow, FlowField(kReturnFlowM3s).range);
    TakeTypedValue(*Edit(1011), m_offer.EditUnit().m_dMaxFaceVelocity, MaxFaceVelocityField().range);
    m_offer.EditUnit().m_bSwapParts = Check(1269)->isChecked();
    m_offer.EditUnit().m_bThermalBreak = Check(1253)->isChecked();
    m_offer.EditUnit().m_nAutoJunction = Check(1099)->isChecked();
}

// The edit the user is typing into keeps its text.
void CSelAHUDlgPage1::ShowControls(const QWidget* typedInto)
{
    // setText would move the cursor to the end and could reformat a half-typed number. Called
    // without an edit, ShowControls rewrites them all.
    const auto show = [typedInto](CEditHNum* edit, const QString& text) {
        if (edit != typedInto)
            edit->setText(text);
    };
    show(Edit(1009), QString::number(m_selection.m_nSupplyFlow));
    show(Edit(1010), TypedNumberText(m_selection.m_dSupplyFlow));
    show(Edit(1026), QString::number(m_selection.m_nReturnFlow));
    show(Edit(1028), TypedNumberText(m_selection.m_dReturnFlow));
    show(Edit(1011), TypedNumberText(m_offer.Unit().m_dMaxFaceVelocity));
    Check(1269)->setChecked(m_offer.Unit().m_bSwapParts != 0);
    Check(1253)->setChecked(m_offer.Unit().m_bThermalBreak != 0);
    Check(1099)->setChecked(m_offer.Unit().m_nAutoJunction != 0);
}

// Collects the current code of each list for ApplyToOffer, whether the list is visible or hidden.
// Each number used here must be an id in SizeSelectionCodeLists, or no such list exists.
SizeSelectionOptions CSelAHUDlgPage1::Options() const
{
    SizeSelectionOptions options;
    options.profileSeries = List(1014)->GetCurItemData();
    options.panelThicknessCode = List(1015)->GetCurItemData();
    options.insulation = List(1016)->GetCurItemData();
    options.innerMaterial = List(1020)->GetCurItemData();
    options.outerMaterial = List(1018)->GetCurItemData();
    options.construction = List(1022)->GetCurItemData();
    options.techCompartment = List(1024)->GetCurItemData();
    options.screws = List(1038)->GetCurItemData();
    options.execution = List(1220)->GetCurItemData();
    options.baseType = List(1210)->GetCurItemData();
    options.inspectionSide = List(1211)->GetCurItemData();
    options.connectionSide = List(1212)->GetCurItemData();
    options.drainPanMaterial = List(1215)->GetCurItemData();
    options.damperMaterial = List(1217)->GetCurItemData();
    options.monoblock = List(1043)->GetCurItemData();
    return options;
}

// The supply flow must be above 0 for a selection, while 0 means "no flow yet" as the user types;
// the return flow of a one-part unit may be 0.
bool CSelAHUDlgPage1::TakeFlows(NumberRange supplyRange)
{
    // a refused supply flow goes back to the unit's, the last one selected, and the flows
    // derived from it follow before the refusal is told
    const auto showSupplyHeld = [this] {
        // The order matters: the supply flow is read first, the flows that depend on it are
        // derived, and then the other fields show them. The false says that the field holds a
        // number and has not been emptied.
        ReadControls();
        m_selection.SupplyFlowChanged(false);
        ShowControls(Edit(1009));
    };
    // Selecting passes a range without 0 and applying passes one with it, so an empty flow stops a
    // search but not the leaving of the page.
    if (!UseNumberField(*Edit(1009), m_offer.GetAirFlow(99), SupplyAirFlowField(supplyRange), showSupplyHeld))
        return false;
    // The || stops at the first refusal, so the user gets one message at a time.
    if (!UseNumberField(*Edit(1026), m_selection.m_nReturnFlow, ReturnAirFlowField(AirFlowOrNoneRange()),
                        [this] { ShowControls(Edit(1026)); })
        || !UseNumberField(*Edit(1011), m_offer.Unit().m_dMaxFaceVelocity, MaxFaceVelocityField()))
        return false;
    ReadControls();
    return true;
}

// ApplyToOffer of m_selection returns a count, and the message is shown that many times: for 2,
// two messages and then one cancelSheet. False thus means either a refused field or a sheet that
// is being cancelled.
bool CSelAHUDlgPage1::ApplyToOffer()
{
    if (!TakeFlows(AirFlowOrNoneRange()))
        return false;
    const int plateExchangers = m_selection.ApplyToOffer(Options());
    for (int i = 0; i < plateExchangers; ++i)
        platform::showMessage(InterfaceText(30240));
    if (plateExchangers > 0) {
        emit cancelSheet();
        return false;
    }
    return true;
}

// The model is tested after ApplyToOffer, when the unit holds what the page has set. A negative id
// means the unit has no model, and the page is refused.
bool CSelAHUDlgPage1::OnKillActive()
{
    if (!ApplyToOffer())
        return false;
    if (m_offer.Unit().m_nIdModel < 0) {
        platform::showMessage(InterfaceText(1200050));
        return false;
    }
    return true;
}

bool CSelAHUDlgPage1::OnApply()
{
    ReadControls();
    // Both sides are stored before the test for a ticked model, so they reach the unit even when
    // that test returns false.
    m_offer.EditUnit().m_nInspectionSide = List(1211)->GetCurItemData();
    m_offer.EditUnit().m_nConnectionSide = List(1212)->GetCurItemData();
    // Rows count from 1, so 0 means that no model is ticked.
    if (m_gridModels->GetCheckedRow() == 0) {
        platform::showMessage(InterfaceText(21450));
        return false;
    }
    return ApplyToOffer();
}

// Does no range check and shows no message, as opening the page and changing the panel thickness
// also come through here. The controls are read before the search and shown after it, since the
// search may change what they display.
void CSelAHUDlgPage1::OnSelect()
{
    ReadControls();
    m_selection.Select(m_catalogue);
    FillModelGrid();
    ShowControls();
}

// The user's own click adds what OnSelect leaves out: the fields are checked first, and an empty
// result is reported with the flow and the face velocity that were searched.
void CSelAHUDlgPage1::OnSelectClicked()
{
    if (!TakeFlows(AirFlowRange()))
        return;
    OnSelect();
    if (m_selection.Models().isEmpty()) {
        platform::showMessage(InterfaceText(kNoModelText)
                                  .arg(ShownNumberText(m_selection.m_nSupplyFlow, 0),
                                       TypedNumberText(m_offer.Unit().m_dMaxFaceVelocity)),
                              QString(), platform::MessageButtons::Ok, platform::MessageIcon::Information);
    }
}

void CSelAHUDlgPage1::OnSupplyFlowChange(const QString& text)
{
    // Must precede ReadControls, which overwrites the flows that are to be noted.
    NoteFlowsBeforeTyping(kSupplyFlowM3h);
    ReadControls();
    // Tells an emptied field apart from a typed number.
    m_selection.SupplyFlowChanged(text.isEmpty());
    ShowControls(Edit(1009));
}

void CSelAHUDlgPage1::OnSupplyFlowKillFocus()
{
    // A refused flow ends here, so SupplyFlowLeft works with an accepted value. Afterwards all the
    // fields are rewritten, the one just left included.
    if (!OnFlowLeft(kSupplyFlowM3h))
        return;
    m_selection.SupplyFlowLeft();
    ShowControls();
}

// Typing in one flow field changes the others and the summer outdoor flow too, so all five values
// are put back together. The lambda holds copies made at this moment, which later keystrokes do
// not alter.
void CSelAHUDlgPage1::NoteFlowsBeforeTyping(int id)
{
    const auto putBack = [this, supply = m_selection.m_nSupplyFlow, supplyM3s = m_selection.m_dSupplyFlow,
                          ret = m_selection.m_nReturnFlow, retM3s = m_selection.m_dReturnFlow,
                          outdoor = m_offer.Treatment().m_dSummerOutdoorFlow](double) {
        m_selection.m_nSupplyFlow = supply;
        m_selection.m_dSupplyFlow = supplyM3s;
        m_selection.m_nReturnFlow = ret;
        m_selection.m_dReturnFlow = retM3s;
        m_offer.EditTreatment().m_dSummerOutdoorFlow = outdoor;
    };
    NoteValueBeforeTyping(*Edit(id), FlowTaken(id), putBack);
}

// Covers the same four ids as FlowField, but any other id falls to the return flow in m³/s here
// and to the supply flow in m³/h there.
double CSelAHUDlgPage1::FlowTaken(int id) const
{
    return id == kSupplyFlowM3h   ? m_selection.m_nSupplyFlow
           : id == kSupplyFlowM3s ? m_selection.m_dSupplyFlow
           : id == kReturnFlowM3h ? m_selection.m_nReturnFlow
                                  : m_selection.m_dReturnFlow;
}

// Returns true when the value was accepted. On a refusal the other fields are shown again, so that
// they agree with the flow that was put back.
bool CSelAHUDlgPage1::OnFlowLeft(int id)
{
    return UseNumberField(*Edit(id), FlowTaken(id), FlowField(id), [this, id] { ShowControls(Edit(id)); })
        .has_value();
}

void CSelAHUDlgPage1::OnSupplyFlowM3sChange(const QString& text)
{
    NoteFlowsBeforeTyping(kSupplyFlowM3s);
    ReadControls();
    // On false the other fields keep what they show.
    if (!m_selection.SupplyFlowM3sChanged(text))
        return;
    ShowControls(Edit(1010));
    if (text.isEmpty())
        Edit(1010)->selectAll();
}

void CSelAHUDlgPage1::OnReturnFlowChange()
{
    NoteFlowsBeforeTyping(kReturnFlowM3h);
    ReadControls();
    m_selection.ReturnFlowChanged();
    ShowControls(Edit(1026));
}

void CSelAHUDlgPage1::OnReturnFlowM3sChange(const QString& text)
{
    NoteFlowsBeforeTyping(kReturnFlowM3s);
    ReadControls();
    m_selection.ReturnFlowM3sChanged(text);
    ShowControls(Edit(1028));
}

void CSelAHUDlgPage1::OnPanelThicknessChange()
{
    // Read again after ApplyPanelThickness, so list 1014 follows the profile series that the call
    // leaves in this variable. The models are then searched anew for the new thickness.
    int profileSeries = List(1014)->GetCurItemData();
    m_selection.ApplyPanelThickness(List(1015)->GetCurItemData(), profileSeries);
    List(1014)->SelectItemData(profileSeries);
    OnSelect();
}

void CSelAHUDlgPage1::OnModelChecked(int row)
{
    ReadControls();
    // When CheckRow returns true the panel thickness moves to code 2. Selecting it in code sends
    // no activated signal, so the handler is called directly; it searches again and refills the
    // model list.
    if (m_selection.CheckRow(row)) {
        List(1015)->SelectItemData(2);
        OnPanelThicknessChange();
    }
    ShowControls();
}

void CSelAHUDlgPage1::OnNextControl()
{
    focusNextChild();
}

// The text is selected so that the next key replaces the old flow.
void CSelAHUDlgPage1::FocusSupplyFlow()
{
    Edit(1009)->setFocus();
    Edit(1009)->selectAll();
}
