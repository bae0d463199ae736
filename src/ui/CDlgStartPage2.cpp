/*
 * Collects the data of a new unit and writes it into the offer in one go. Typed flows and velocity
 * pass through ReadControls into the members, FillModelGrid turns them into a list of suitable
 * models, and a checked row supplies the face size and panel options through TakeCurrentRow. The
 * grid's cells, out-of-sight ones included, are the store from which ApplyNewUnit takes the model.
 * A template picked in the tree adds its unit id and, when it has a second part, opens the second
 * flow. OnInitDialog must come first, since it fills the code lists and shapes the grid.
 */
#include "ui/CDlgStartPage2.h"

#include "app/InterfaceText.h"
#include "app/widgets/NumberField.h"
#include "platform/values/LocaleNumbers.h"
#include "platform/values/NumberHelpers.h"
#include "controls/CDAOCombo.h"
#include "controls/CEditHNum.h"
#include "controls/CLabel.h"
#include "controls/FormEnterKey.h"
#include "offer/COffer.h"
#include "offer/StartModelList.h"
#include "offer/UnitCodeLists.h"
#include "offer/widgets/CTemplateTree.h"
#include "platform/grid/GridCellControl.h"
#include "platform/grid/GridCore.h"
#include "platform/grid/GridRange.h"
#include "platform/grid/GridStyle.h"
#include "platform/messages/MessageBox.h"
#include "ui/CDisegnoCtl.h"
#include "controls/CGrid1.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

namespace {

// These ids are the keys of m_edits and m_lists. The last five must be among the ids
// StartSheetCodeLists supplies, because List() returns null for a key it does not hold and its
// callers use the pointer directly.
enum Control {
    AirFlow = 1009,
    MaxFaceVelocity = 1011,
    SecondAirFlow = 1026,
    CasingOption = 1014,
    PanelThickness = 1015,
    Insulation = 1016,
    InnerMaterial = 1020,
    OuterMaterial = 1018,
};

// Columns of the model list: 1 the check box, 2 the model code, 3 the face velocity, 4 the key,
// 5 and 6 the outer height and width, 7 the model number, 8 and 9 the inner face, 10 to 12
// catalogue values carried along.
enum Column {
    ColCheck = 1,
    ColCode = 2,
    ColVelocity = 3,
    ColKey = 4,
    ColHeight = 5,
    ColWidth = 6,
    ColNumber = 7,
    ColFaceHeight = 8,
    ColFaceWidth = 9,
    ColValue15 = 10,
    ColValue16 = 11,
    ColValue17 = 12,
};
constexpr int kModelColumns = 17;
// Item data that TakeCurrentRow selects in the panel thickness list for a model needing thick
// panels.
constexpr int kThickPanels = 2;

// Sets the text only when it differs, so that showing the page again leaves the caret alone.
void Show(QLineEdit& edit, const QString& text)
{
    if (edit.text() != text)
        edit.setText(text);
}

} // namespace

CDlgStartPage2::CDlgStartPage2(COffer& offer, CDBCmdBase& catalogue, bool fromOffer, QWidget* parent)
    : QWidget(parent)
    , m_offer(offer)
    , m_catalogue(catalogue)
    , m_bFromOffer(fromOffer)
    , m_gridModels(new CGrid1(this))
    , m_tree(new CTemplateTree(this))
    , m_preview(new CDisegnoCtl(this))
    , m_select(new QPushButton(this))
{
    CreateControls();
}

CDlgStartPage2::~CDlgStartPage2() = default;

void CDlgStartPage2::CreateControls()
{
    auto* left = new QGridLayout;
    const auto addLabel = [&](int id, int row) {
        auto* label = new CLabel(this);
        m_labels.insert(id, label);
        left->addWidget(label, row, 0);
        return label;
    };
    const auto addEdit = [&](int id, int row, const QString& unit) {
        auto* edit = new CEditHNum(this);
        m_edits.insert(id, edit);
        left->addWidget(edit, row, 1);
        left->addWidget(new QLabel(unit, this), row, 2);
        return edit;
    };
    const QString perHour = QStringLiteral("m³/h");
    addLabel(1007, 0)->setBuddy(addEdit(AirFlow, 0, perHour));
    addLabel(1008, 1)->setBuddy(addEdit(MaxFaceVelocity, 1, QStringLiteral("m/s")));
    addLabel(1027, 2)->setBuddy(addEdit(SecondAirFlow, 2, perHour));
    left->addWidget(m_select, 3, 1, 1, 2);
    m_gridModels->setMinimumSize(300, 130);
    left->addWidget(m_gridModels, 4, 0, 1, 3);
    left->setRowStretch(4, 1);
    left->setColumnStretch(1, 1);
    int row = 5;
    // The lists stay hidden but still carry the unit's options: OnInitDialog and TakeCurrentRow
    // select in them and ApplyNewUnit reads them. An entry with labelId 0 gets no label, so
    // OnInitDialog repeats the test before setting texts.
    for (const UnitCodeList& spec : StartSheetCodeLists()) {
        auto* list = new CDAOCombo(this);
        m_lists.insert(spec.id, list);
        left->addWidget(list, row, 1, 1, 2);
        list->hide();
        if (spec.labelId != 0)
            addLabel(spec.labelId, row)->hide();
        ++row;
    }

    auto* right = new QVBoxLayout;
    m_tree->setMinimumWidth(220);
    right->addWidget(m_tree, 1);
    m_preview->setMinimumHeight(120);
    right->addWidget(m_preview, 1);

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 3);
    layout->addLayout(right, 2);

    setTabOrder(Edit(AirFlow), Edit(MaxFaceVelocity));
    setTabOrder(Edit(MaxFaceVelocity), Edit(SecondAirFlow));
    setTabOrder(Edit(SecondAirFlow), m_select);
    setTabOrder(m_select, m_gridModels);
    setTabOrder(m_gridModels, m_tree);

    // The strict check runs first, so a refused value leaves the former list and choice standing.
    connect(m_select, &QPushButton::clicked, this,
            [this] { platform::reportExceptions([this] {
                if (TakeControls())
                    FillModelGrid();
            }); });
    // The signal also fires when ShowControls changes the text, so the handler must bear calls
    // that no typing caused.
    connect(Edit(AirFlow), &QLineEdit::textChanged, this,
            [this] { platform::reportExceptions([this] { OnAirFlowChange(); }); });
    connect(m_tree, &QTreeWidget::itemSelectionChanged, this,
            [this] { platform::reportExceptions([this] { OnTemplateChanged(); }); });
    connect(m_gridModels, &CGrid1::rowChecked, this,
            [this](int checked) { platform::reportExceptions([&] { OnModelChecked(checked); }); });

    // Enter moves to the next control instead of ending the sheet
    m_gridModels->SetAccelerators({AddFormEnterKey(*this, [this] { focusNextChild(); })});
}

// The lists are filled before anything is selected in them. The maximum velocity comes from the
// open unit in either mode, while flows, face size and options are taken over only for a page made
// with fromOffer.
void CDlgStartPage2::OnInitDialog()
{
    m_preview->SetOffer(&m_offer);
    m_dMaxFaceVelocity = m_offer.Unit().m_dMaxFaceVelocity;
    FillLists();
    if (m_bFromOffer) {
        m_nAirFlow = m_offer.GetAirFlow(99);
        m_nSecondAirFlow = m_offer.GetAirFlow(-1);
        m_nFaceHeight = m_offer.Unit().m_nInnerHeight;
        m_nFaceWidth = m_offer.Unit().m_nInnerWidth;
        List(InnerMaterial)->SelectItemData(m_offer.Unit().m_nInnerMaterial);
        List(OuterMaterial)->SelectItemData(m_offer.Unit().m_nOuterMaterial);
        List(CasingOption)->SelectItemData(m_offer.Unit().m_nProfileSeries);
        List(Insulation)->SelectItemData(m_offer.Unit().m_nInsulation);
        List(PanelThickness)->SelectItemData(m_offer.Unit().m_nPanelThicknessCode);
    }

    Edit(MaxFaceVelocity)->m_bAllowDecimal = true;
    Edit(SecondAirFlow)->m_bAllowDecimal = true;
    for (Control flow : {AirFlow, SecondAirFlow})
        Edit(flow)->SetRange(AirFlowOrNoneRange().min, AirFlowOrNoneRange().max);
    // OnTemplateChanged opens the field once a template with a second part is selected.
    Edit(SecondAirFlow)->setEnabled(false);
    m_labels.value(1007)->setText(InterfaceText(26000));
    m_labels.value(1008)->setText(InterfaceText(26010));
    m_labels.value(1027)->setText(InterfaceText(26270));
    m_select->setText(InterfaceText(26020));
    for (const UnitCodeList& spec : StartSheetCodeLists()) {
        if (spec.labelId != 0)
            m_labels.value(spec.labelId)->setText(InterfaceText(spec.labelText));
    }
    // the edits show their values before the tree's first selection reads them
    ShowControls();
    SetupModelGrid();
    m_tree->FillTree();
    ReadControls();
}

void CDlgStartPage2::FillLists()
{
    for (const UnitCodeList& spec : StartSheetCodeLists())
        List(spec.id)->FillItems(spec.items);
}

void CDlgStartPage2::SetupModelGrid()
{
    GridCore& grid = m_gridModels->Grid();
    m_gridModels->Initialize();
    grid.SetColCount(kModelColumns);
    grid.SetRowCount(0);
    m_gridModels->setFrameShape(QFrame::NoFrame);
    // the columns after the velocity stay out of sight
    m_gridModels->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid.SetColWidth(ColCheck, ColCheck, 40);
    FitModelColumns();
    // Columns 8, 9, 14 and 17 are not in this list; they stay out of view because the check box,
    // code and velocity columns fill the width and the scroll bar is off.
    for (int col : {0, 4, 5, 6, 7, 10, 11, 12, 13, 15, 16})
        grid.HideCols(col, col);
    grid.SetReadOnly(true);
    grid.SetValueRange(GridRange(0, ColCheck), QStringLiteral("X"));
    grid.SetValueRange(GridRange(0, ColCode), InterfaceText(26180));
    grid.SetValueRange(GridRange(0, ColVelocity), InterfaceText(26170));
}

// Shares what the 40-wide check box column leaves: at a width of 300, 260 remain, the code gets
// 173 and the velocity the other 87. Taking the velocity as the remainder keeps the sum exact
// despite the integer division. The minimum width is used while the viewport is still narrower
// than that.
void CDlgStartPage2::FitModelColumns()
{
    const int width = std::max(m_gridModels->viewport()->width(), m_gridModels->minimumWidth()) - 40;
    GridCore& grid = m_gridModels->Grid();
    grid.SetColWidth(ColCode, ColCode, width * 2 / 3);
    grid.SetColWidth(ColVelocity, ColVelocity, width - width * 2 / 3);
}

void CDlgStartPage2::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    FitModelColumns();
}

void CDlgStartPage2::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    FitModelColumns();
}

void CDlgStartPage2::FillModelGrid()
{
    ReadControls();
    GridCore& grid = m_gridModels->Grid();
    // Without a flow no model can be chosen: the list is emptied, and row 0 makes ApplyNewUnit
    // refuse.
    if (m_nAirFlow <= 0) {
        grid.SetRowCount(0);
        m_nCurrentRow = 0;
        m_gridModels->SetCheckedRow(0);
        return;
    }
    // a catalogue that cannot be read has shown why and lists nothing
    const std::optional<QList<SizeSelectionModel>> catalogue = StartModelList::ReadCatalogue(m_catalogue);
    // A catalogue that could not be read takes the same path as one without matches: no rows, and
    // the current row falls to 0 below.
    const QList<SizeSelectionModel> models = catalogue
        ? StartModelList::SelectModels(*catalogue, m_nAirFlow, m_dMaxFaceVelocity)
        : QList<SizeSelectionModel>();

    // The former lock state is kept and put back after the loop, so a lock already held by a
    // caller survives.
    const bool locked = grid.LockUpdate(true);
    grid.SetRowCount(int(models.size()));
    GridStyle checkBox;
    checkBox.control = GridControlCheckBox;
    GridStyle staticText;
    staticText.control = GridControlStatic;
    for (int row = 1; row <= models.size(); ++row) {
        const SizeSelectionModel& model = models[row - 1];
        grid.SetStyleRange(GridRange(row, ColCheck), checkBox);
        grid.SetStyleRange(GridRange(row, ColCode, row, ColVelocity), staticText);
        // TakeCurrentRow and ApplyNewUnit read these texts back, so the format decides the
        // precision the offer gets: a height of 612.34 is stored as 612.3 and arrives as 612.3. A
        // changed format must still suit the function that reads the cell.
        const QList<std::pair<int, QString>> cells{
            {ColCode, model.code},
            {ColVelocity, ShownNumberText(model.faceVelocity, 2)},
            {ColKey, QString::number(model.key)},
            {ColHeight, QString::asprintf("%.1f", model.height)},
            {ColWidth, QString::asprintf("%.1f", model.width)},
            {ColNumber, QString::number(model.number)},
            {ColFaceHeight, QString::number(model.innerHeight)},
            {ColFaceWidth, QString::number(model.innerWidth)},
            {ColValue15, QString::number(model.value15)},
            {ColValue16, QString::number(model.value16)},
            {ColValue17, QString::asprintf("%.1f", model.value17)},
        };
        for (const auto& [col, text] : cells)
            grid.SetValueRange(GridRange(row, col), text);
    }
    grid.LockUpdate(locked);
    // the row chosen before stays chosen; past the end of a shorter list the last row is
    m_nCurrentRow = std::min(m_nCurrentRow, int(models.size()));
    m_gridModels->SetCheckedRow(m_nCurrentRow);
    TakeCurrentRow();
    ShowControls();
}

// With no row chosen this reads row 0, the header, whose text is no model's value.
QString CDlgStartPage2::Cell(int col) const
{
    return m_gridModels->Grid().GetValueRowCol(m_nCurrentRow, col);
}

// Copies the checked model's inner face into the members that ApplyNewUnit passes on. A model
// needing thick panels sets both lists to code 2; another model leaves the lists as they stand.
void CDlgStartPage2::TakeCurrentRow()
{
    if (m_nCurrentRow == 0)
        return;
    m_nFaceHeight = qint16(StringToLong(Cell(ColFaceHeight)));
    m_nFaceWidth = qint16(StringToLong(Cell(ColFaceWidth)));
    if (!StartModelList::NeedsThickPanels(StringToLong(Cell(ColKey))))
        return;
    List(PanelThickness)->SelectItemData(kThickPanels);
    // the casing option follows the panels, code for code
    List(CasingOption)->SelectItemData(List(PanelThickness)->GetCurItemData());
}

// Has no way to refuse a field, unlike TakeControls. Handlers call it before ShowControls, which
// would otherwise write older member values over what was just typed.
void CDlgStartPage2::ReadControls()
{
    TakeTypedValue(*Edit(AirFlow), m_nAirFlow, AirFlowOrNoneRange());
    TakeTypedValue(*Edit(MaxFaceVelocity), m_dMaxFaceVelocity, MaxFaceVelocityField().range);
    TakeTypedValue(*Edit(SecondAirFlow), m_nSecondAirFlow, AirFlowOrNoneRange());
}

// The first refused field ends the chain, so the later ones are not checked in that call. The
// second flow is checked only while its field is enabled, that is, while a template has a second
// part.
bool CDlgStartPage2::TakeControls()
{
    if (!UseNumberField(*Edit(AirFlow), m_nAirFlow, SupplyAirFlowField(AirFlowOrNoneRange()))
        || !UseNumberField(*Edit(MaxFaceVelocity), m_dMaxFaceVelocity, MaxFaceVelocityField())
        || (Edit(SecondAirFlow)->isEnabled()
            && !UseNumberField(*Edit(SecondAirFlow), m_nSecondAirFlow, ReturnAirFlowField(AirFlowOrNoneRange()))))
        return false;
    ReadControls();
    return true;
}

void CDlgStartPage2::ShowControls()
{
    Show(*Edit(AirFlow), QString::number(m_nAirFlow));
    Show(*Edit(MaxFaceVelocity), TypedNumberText(m_dMaxFaceVelocity));
    Show(*Edit(SecondAirFlow), QString::number(m_nSecondAirFlow));
}

void CDlgStartPage2::OnModelChecked(int row)
{
    ReadControls();
    m_nCurrentRow = row;
    TakeCurrentRow();
    ShowControls();
    // The list is built again from the current flow and velocity, and FillModelGrid checks the
    // same position once more.
    if (StartModelList::NeedsThickPanels(StringToLong(Cell(ColKey))))
        FillModelGrid();
}

void CDlgStartPage2::OnTemplateChanged()
{
    // Cleared before the node is known, so that a selection which is no template leaves no second
    // part behind.
    m_nTemplateSplit = -1;
    ReadControls();
    const TemplateTreeNode node = m_tree->SelectedNode();
    if (node.kind != TemplateTreeNode::Kind::Template) {
        m_preview->ClearPicture();
        m_nTemplateUnit = -1;
        m_nTemplateOffer = -1;
        Edit(SecondAirFlow)->setEnabled(false);
        return;
    }
    m_nTemplateOffer = node.idOffer;
    m_nTemplateUnit = node.idUnitRow;
    // A negative index becomes -1. TemplateHasSecondPart asks for more than 0, so a split at 3 has
    // a second part while 0 and -1 have none.
    m_nTemplateSplit = std::max(node.splitIndex, -1);
    m_preview->ShowPicture(COffer::TemplatePicturePath(m_nTemplateUnit));
    // A second flow of 0 starts as a copy of the first, so 5000 there gives 5000 here; one already
    // entered is kept.
    if (TemplateHasSecondPart() && m_nSecondAirFlow == 0)
        m_nSecondAirFlow = m_nAirFlow;
    Edit(SecondAirFlow)->setEnabled(TemplateHasSecondPart());
    ShowControls();
}

// The second flow follows each change of the first while the template has a second part, so a
// differing value has to be typed afterwards. An empty field, as when clearing it to type anew,
// leaves the second flow alone. m_nAirFlow itself is left to ReadControls.
void CDlgStartPage2::OnAirFlowChange()
{
    if (!TemplateHasSecondPart() || Edit(AirFlow)->text().isEmpty())
        return;
    TakeTypedValue(*Edit(AirFlow), m_nSecondAirFlow, AirFlowOrNoneRange());
    Show(*Edit(SecondAirFlow), QString::number(m_nSecondAirFlow));
}

// Works in three stages: incomplete input is refused before the offer is touched, a chosen
// template is loaded, and the page's values are then written over it.
bool CDlgStartPage2::ApplyNewUnit(bool withOffer)
{
    if (!TakeControls())
        return false;
    if (m_nCurrentRow == 0) {
        platform::showMessage(InterfaceText(21450));
        return false;
    }
    COffer& offer = m_offer;
    // a unit for the open, stored offer joins it: the frame takes the offer back once the unit is there
    const qint32 hostOffer = !withOffer && !offer.Session().m_bNewOffer ? offer.Header().m_nIdOffer : -1;
    qint32 unitRow = -1;
    bool vertical = false;
    m_bTemplateUsed = false;
    if (m_nTemplateUnit != -1) {
        // Template mode covers only the load and is switched off before the result is tested, so a
        // failed load does not leave the offer in it.
        offer.EditSession().m_bTemplateMode = true;
        const bool loaded = withOffer ? offer.LoadOffer(m_nTemplateOffer, m_nTemplateUnit)
                                      : offer.LoadUnit(m_nTemplateUnit);
        offer.EditSession().m_bTemplateMode = false;
        // the load has said why it failed
        if (!loaded)
            return false;
        // Kept aside because the defaults and the clearing come after the load; both values are
        // written back there. Without a template they are -1 and false.
        unitRow = offer.Units().m_nIdUnitRow;
        vertical = offer.Unit().m_bVertical;
        m_bTemplateUsed = true;
    }

    offer.SetDefaults(false);
    offer.EditSession().m_nTemplateHostOffer = hostOffer;
    UnitRow& unit = offer.EditUnit();
    offer.EditUnits().m_arrUnitRows.clear();
    offer.EditLines().m_arrPriceLines.clear();
    offer.EditSession().m_bNewOffer = true;
    offer.EditHeader().m_strCopyTo.clear();
    offer.EditUnits().m_nIdUnitRow = unitRow;
    unit.m_bVertical = vertical;
    unit.m_dMaxFaceVelocity = m_dMaxFaceVelocity;

    offer.SetAirFlow(m_nAirFlow, 99);
    unit.m_nProfileSeries = qint16(List(CasingOption)->GetCurItemData());
    unit.m_nPanelThicknessCode = qint16(List(PanelThickness)->GetCurItemData());
    unit.m_nInsulation = qint16(List(Insulation)->GetCurItemData());
    unit.m_nInnerMaterial = qint16(List(InnerMaterial)->GetCurItemData());
    unit.m_nOuterMaterial = qint16(List(OuterMaterial)->GetCurItemData());
    offer.ResetPriceTotal();

    m_nSelectedModel = StringToLong(Cell(ColKey));
    unit.m_nIdModel = m_nSelectedModel;
    const QString code = Cell(ColCode);
    const double height = StringToDouble(Cell(ColHeight));
    const double width = StringToDouble(Cell(ColWidth));
    const int number = StringToLong(Cell(ColNumber));
    // True addresses the first part, false the second part further down. A velocity text that
    // cannot be read counts as 0.0.
    offer.SetPartModelData(true, code, ReadTypedNumber(Cell(ColVelocity)).value_or(0.0), height, width, number,
                           m_nFaceHeight, m_nFaceWidth);
    // Clears the second flow, which is set again below, under the same index, only for a template
    // with a second part.
    offer.SetAirFlow(0, -2);
    unit.m_dModelValue17 = StringToDouble(Cell(ColValue17));

    // the second air flow belongs to a template with a second part
    if (m_nSecondAirFlow != 0 && TemplateHasSecondPart()) {
        // The second part takes the same model, but its velocity is computed from its own flow,
        // since the list's velocity was found for the first flow.
        const double velocity = CSizeSelection::FaceVelocity(m_nSecondAirFlow, offer.GetInnerHeight(99),
                                                             offer.GetRowBaseWidth(99));
        offer.SetPartModelData(false, code, velocity, height, width, number, m_nFaceHeight, m_nFaceWidth);
        offer.SetAirFlow(m_nSecondAirFlow, -2);
    }
    return true;
}
