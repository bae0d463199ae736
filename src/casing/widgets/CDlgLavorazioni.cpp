/*
 * Builds the dialog that edits one panel's kind, its door hinge and its cut-outs, and passes what
 * the user does to the rules object holding the panel. Cut-outs travel from the edits or a grid
 * row to the rules as they are made, and FillGrid copies the panel's list back, so grid row n
 * stands for cut-out n - 1 and the two orders must stay alike. The kind and the hinge wait in
 * their buttons until OnOK hands them over. EditSelectedPanel is the way in from the production
 * form: it finds the panel, runs the dialog and applies the outcome after OK.
 */
#include "casing/widgets/CDlgLavorazioni.h"

#include "app/InputField.h"
#include "app/InterfaceText.h"
#include "app/widgets/NumberField.h"
#include "casing/ProductionHost.h"
#include "casing/widgets/CMyGridLavWnd.h"
#include "controls/CEditHNum.h"
#include "offer/COffer.h"
#include "platform/grid/GridCellControl.h"
#include "platform/grid/GridCore.h"
#include "platform/grid/GridRange.h"
#include "platform/grid/GridStyle.h"
#include "platform/messages/MessageBox.h"
#include "platform/values/NumberHelpers.h"
#include "production/CasingModel.h"
#include "production/infoPannelliSezione.h"
#include "production/svilPann.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <tuple>

namespace {

constexpr int kCaptionText = 600100;
constexpr int kPanelText = 600115;
constexpr int kCutoutFrameText = 996400;
constexpr int kShapeLabelText = 600000;
constexpr int kSizeLabelText = 600030;
constexpr int kPositionFrameText = 600040;
constexpr int kPosXLabelText = 600050;
constexpr int kPosYLabelText = 600060;
constexpr int kCancelText = 600070;
constexpr int kCutoutOutsideText = 993500;

// buttons and their captions
constexpr std::pair<int, int> kButtonTexts[] = {
    {CDlgLavorazioni::KindPanel, kPanelText},          {CDlgLavorazioni::KindDoor, 600120},
    {CDlgLavorazioni::KindRemovableDoor, 600125},      {CDlgLavorazioni::HingedRight, 600130},
    {CDlgLavorazioni::AddCutout, 600135},              {CDlgLavorazioni::ShapeCircular, 600010},
    {CDlgLavorazioni::ShapeRectangular, 600020},       {CDlgLavorazioni::AddButton, 600135},
    {CDlgLavorazioni::DeleteButton, 600110},
};

// The panel kind doubles as the button's id in the m_kinds group, so checkedId gives a PanelKind
// back and the panel's bDoor finds its button.
constexpr std::pair<int, PanelMachining::PanelKind> kKindRadios[] = {
    {CDlgLavorazioni::KindPanel, PanelMachining::PlainPanel},
    {CDlgLavorazioni::KindDoor, PanelMachining::Door},
    {CDlgLavorazioni::KindRemovableDoor, PanelMachining::RemovableDoor},
};

// This list drives the making, the tab order, the zeroing and the enabling of the edits. The
// layout looks the same ids up in m_edits, where an id left out here would give a null pointer.
constexpr int kCutoutEdits[] = {CDlgLavorazioni::DimX, CDlgLavorazioni::DimY, CDlgLavorazioni::PosX,
                                CDlgLavorazioni::PosY};

constexpr int kRowHeaderWidth = 20;
constexpr int kShapeColumnWidth = 60;
constexpr int kGridSignificantDigits = 13;
constexpr int kGridMinimumHeight = 140;

// The two values of the shape column's check box. OnEditEnded reads them back as numbers, so the
// ticked text must stay non-zero and the cleared one zero.
const QString kTicked = QStringLiteral("1");
const QString kCleared = QStringLiteral("0");

QString GridNumber(double value)
{
    return QString::number(value, 'g', kGridSignificantDigits);
}

} // namespace

// Makes, lays out and wires the controls; their texts and starting values come with OnInitDialog.
// The controls have Qt parents, which delete them, so the raw pointers in the hashes and members
// own nothing.
CDlgLavorazioni::CDlgLavorazioni(COffer& offer, infoPannelliSezione& module, svilPann& panel, int faceIndex,
                                 QWidget* parent)
    : platform::Dialog(parent)
    , m_rules(offer, module, panel, faceIndex)
    , m_kinds(new QButtonGroup(this))
    , m_grid(new CMyGridLavWnd(this))
    , m_panelFrame(new QGroupBox(this))
    , m_cutoutFrame(new QGroupBox(this))
    , m_positionFrame(new QGroupBox(this))
    , m_shapeLabel(new QLabel(this))
    , m_sizeLabel(new QLabel(this))
    , m_posXLabel(new QLabel(this))
    , m_posYLabel(new QLabel(this))
{
    // The buttons enter m_buttons before the layouts below look them up, since QHash::value
    // answers null for an id it does not hold.
    for (const auto& [id, kind] : kKindRadios) {
        auto* radio = new QRadioButton(this);
        m_buttons.insert(id, radio);
        m_kinds->addButton(radio, kind);
    }
    // The shape radios exclude each other through this group. It needs no member: ReadControls
    // asks ShapeCircular alone, and takes anything else as rectangular.
    auto* shapes = new QButtonGroup(this);
    for (const int id : {ShapeCircular, ShapeRectangular}) {
        auto* radio = new QRadioButton(this);
        m_buttons.insert(id, radio);
        shapes->addButton(radio);
    }
    m_buttons.insert(HingedRight, new QCheckBox(this));
    m_buttons.insert(AddCutout, new QCheckBox(this));
    m_buttons.insert(AddButton, new QPushButton(this));
    m_buttons.insert(DeleteButton, new QPushButton(this));
    for (const int id : kCutoutEdits) {
        auto* edit = new CEditHNum(this);
        edit->m_bAllowDecimal = true;
        // The width follows the edit's own font: room for a text as long as 0000000.0, plus 12
        // pixels.
        edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("0000000.0")) + 12);
        m_edits.insert(id, edit);
    }
    m_grid->setMinimumHeight(kGridMinimumHeight);

    // A layout set on a frame takes the widgets added to it as the frame's children, although they
    // were made as children of the dialog.
    auto* kinds = new QHBoxLayout(m_panelFrame);
    for (const auto& [id, kind] : kKindRadios)
        kinds->addWidget(m_buttons.value(id));
    kinds->addStretch();
    kinds->addWidget(m_buttons.value(HingedRight));

    auto* shape = new QHBoxLayout;
    shape->addWidget(m_shapeLabel);
    shape->addWidget(m_buttons.value(ShapeCircular));
    shape->addWidget(m_buttons.value(ShapeRectangular));
    shape->addStretch();
    auto* size = new QHBoxLayout;
    size->addWidget(m_sizeLabel);
    size->addWidget(new QLabel(QStringLiteral("X:"), this));
    size->addWidget(m_edits.value(DimX));
    size->addWidget(new QLabel(QStringLiteral("Y:"), this));
    size->addWidget(m_edits.value(DimY));
    size->addStretch();
    auto* position = new QHBoxLayout(m_positionFrame);
    position->addWidget(m_posXLabel);
    position->addWidget(m_edits.value(PosX));
    position->addWidget(m_posYLabel);
    position->addWidget(m_edits.value(PosY));
    position->addStretch();
    auto* rowButtons = new QHBoxLayout;
    rowButtons->addWidget(m_buttons.value(AddButton));
    rowButtons->addWidget(m_buttons.value(DeleteButton));
    rowButtons->addStretch();
    auto* cutouts = new QVBoxLayout(m_cutoutFrame);
    cutouts->addLayout(shape);
    cutouts->addLayout(size);
    cutouts->addWidget(m_positionFrame);
    cutouts->addLayout(rowButtons);
    cutouts->addWidget(m_grid);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_ok = buttons->button(QDialogButtonBox::Ok);
    m_cancel = buttons->button(QDialogButtonBox::Cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_panelFrame);
    layout->addWidget(m_buttons.value(AddCutout));
    layout->addWidget(m_cutoutFrame);
    layout->addWidget(buttons);

    // Tab walks the form from top to bottom, not in the order the controls were made
    QList<QWidget*> tabOrder;
    for (const auto& [id, kind] : kKindRadios)
        tabOrder << m_buttons.value(id);
    tabOrder << m_buttons.value(HingedRight) << m_buttons.value(ShapeCircular) << m_buttons.value(ShapeRectangular);
    for (const int id : kCutoutEdits)
        tabOrder << m_edits.value(id);
    tabOrder << m_buttons.value(AddButton) << m_buttons.value(DeleteButton) << m_grid << m_ok << m_cancel;
    // setTabOrder links two controls at a time, so the chain is built from neighbours: entry 0 to
    // 1, 1 to 2 and so on.
    for (qsizetype i = 1; i < tabOrder.size(); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);

    // Wraps a handler so that it runs under reportExceptions, because an exception must not travel
    // through Qt's event loop. The wrapper takes no arguments; Qt drops those of signals such as
    // idClicked.
    const auto handle = [this](void (CDlgLavorazioni::*handler)()) {
        return [this, handler] { platform::reportExceptions([&] { (this->*handler)(); }); };
    };
    // The button box does not close the dialog by itself: OnOK calls accept when the edits hold
    // numbers.
    connect(buttons, &QDialogButtonBox::accepted, this, handle(&CDlgLavorazioni::OnOK));
    connect(buttons, &QDialogButtonBox::rejected, this, &CDlgLavorazioni::reject);
    connect(m_buttons.value(AddButton), &QAbstractButton::clicked, this, handle(&CDlgLavorazioni::OnAdd));
    connect(m_buttons.value(DeleteButton), &QAbstractButton::clicked, this, handle(&CDlgLavorazioni::OnDelete));
    connect(m_buttons.value(AddCutout), &QAbstractButton::clicked, this, handle(&CDlgLavorazioni::OnAddCutout));
    // idClicked comes from clicks and not from setChecked, so OnInitDialog has to call EnableHinge
    // itself.
    connect(m_kinds, &QButtonGroup::idClicked, this, handle(&CDlgLavorazioni::OnPanelKind));
    // The column is dropped because OnEditEnded reads the whole row again, whichever cell was
    // edited.
    connect(m_grid, &CMyGridWnd::editEnded, this,
            [this](int row, int, int state) { platform::reportExceptions([&] { OnEditEnded(row, state); }); });
}

// Panel and module are references into the offer that stay in use across exec and afterwards, so
// neither may be moved or replaced while the dialog is open.
bool CDlgLavorazioni::EditSelectedPanel(COffer& offer, int faceIndex, ProductionHost* host, QWidget* parent)
{
    svilPann* panel = PanelMachining::SelectedPanel(offer, faceIndex);
    if (!panel)
        return false;
    // The selected module may be out of range when nothing is picked, so the list is indexed after
    // SelectedPanel has answered a panel.
    infoPannelliSezione& module = offer.UnitCasing().m_arrModulePanels[offer.UnitCasing().m_productionView.selectedModule];
    CDlgLavorazioni dialog(offer, module, *panel, faceIndex, parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // The production data are brought up to date before the host refreshes, so that the panes draw
    // the new state.
    PanelMachining::ApplyConfirmed(offer, module, *panel);
    if (host)
        host->RefreshProduction();
    return true;
}

// The order matters: the kind is checked before EnableHinge and AddCutout before
// EnableCutoutControls, as both read the buttons, and the grid has its columns before FillGrid
// writes to them.
bool CDlgLavorazioni::OnInitDialog()
{
    const svilPann& panel = m_rules.Panel();
    // asprintf takes %s as UTF-8, hence qUtf8Printable. The sizes are rounded to whole
    // millimetres: 600.4 by 1200 reads 600x1200 mm.
    setWindowTitle(QString::asprintf("%s - %s %.0fx%.0f mm", qUtf8Printable(InterfaceText(kCaptionText)),
                                     qUtf8Printable(InterfaceText(kPanelText)), panel.lucex, panel.lucey));
    for (const auto& [id, text] : kButtonTexts)
        m_buttons.value(id)->setText(InterfaceText(text));
    m_panelFrame->setTitle(InterfaceText(kPanelText));
    m_cutoutFrame->setTitle(InterfaceText(kCutoutFrameText));
    m_positionFrame->setTitle(InterfaceText(kPositionFrameText));
    m_shapeLabel->setText(InterfaceText(kShapeLabelText));
    m_sizeLabel->setText(InterfaceText(kSizeLabelText));
    m_posXLabel->setText(InterfaceText(kPosXLabelText));
    m_posYLabel->setText(InterfaceText(kPosYLabelText));
    m_cancel->setText(InterfaceText(kCancelText));

    GridCore& grid = m_grid->Grid();
    m_grid->Initialize();
    grid.SetUndoEnabled(false);
    grid.SetRowCount(0);
    // Row 0 and column 0 are the headers and are not counted, so the number of the last column, 5,
    // is also the column count.
    grid.SetColCount(CMyGridLavWnd::DimYColumn);
    grid.SetColWidth(0, 0, kRowHeaderWidth);
    grid.SetColWidth(CMyGridLavWnd::ShapeColumn, CMyGridLavWnd::ShapeColumn, kShapeColumnWidth);
    // The shape column carries the text of the circular radio, because its box is ticked for a
    // circular cut-out.
    const std::pair<int, QString> headers[] = {
        {CMyGridLavWnd::ShapeColumn, InterfaceText(600010)}, {CMyGridLavWnd::PosXColumn, QStringLiteral("Pos X")},
        {CMyGridLavWnd::PosYColumn, QStringLiteral("Pos Y")}, {CMyGridLavWnd::DimXColumn, QStringLiteral("Dim X")},
        {CMyGridLavWnd::DimYColumn, QStringLiteral("Dim Y")},
    };
    for (const auto& [col, text] : headers)
        grid.SetValueRange(GridRange(0, col), text);

    // A bDoor that matches no radio finds no button. The kind then stays unchecked, checkedId
    // answers -1 and OnOK confirms nothing.
    if (QAbstractButton* kind = m_kinds->button(panel.bDoor))
        kind->setChecked(true);
    EnableHinge();
    m_buttons.value(ShapeCircular)->setChecked(true);
    m_buttons.value(AddCutout)->setChecked(true);
    // OnOK reads these edits too, so they start on a number even if the user never touches them.
    for (const int id : kCutoutEdits)
        m_edits.value(id)->SetValue(0.0);
    EnableCutoutControls();
    // The box is hidden while ticked, so the user cannot clear it: the cut-out controls stay
    // enabled, and OnAdd finds it checked.
    m_buttons.value(AddCutout)->hide();
    FillGrid();
    return true;
}

std::optional<PanelMachining::Cutout> CDlgLavorazioni::ReadControls()
{
    PanelMachining::Cutout cutout;
    cutout.shape = m_buttons.value(ShapeCircular)->isChecked() ? PanelMachining::Circular
                                                               : PanelMachining::Rectangular;
    // each named as the dialog shows it: the size's two edits by their axis
    const std::tuple<int, double*, QString> fields[] = {
        {DimX, &cutout.dimX, m_sizeLabel->text() + QStringLiteral(" X")},
        {DimY, &cutout.dimY, m_sizeLabel->text() + QStringLiteral(" Y")},
        {PosX, &cutout.posX, m_posXLabel->text()},
        {PosY, &cutout.posY, m_posYLabel->text()}};
    // The edits are read in the order of the list, and the first one refused ends the reading, so
    // the user gets one message at a time.
    for (const auto& [id, value, caption] : fields) {
        const std::optional<double> read = UseNumberField(*m_edits.value(id), 0.0, LabelledField(caption, {}));
        if (!read)
            return std::nullopt;
        *value = *read;
    }
    return cutout;
}

// Puts the cut-out of the edits on the panel and fills the grid from the panel again. A refusal by
// the rules leaves grid and edits as they were, ready to be corrected.
void CDlgLavorazioni::OnAdd()
{
    const std::optional<PanelMachining::Cutout> cutout = ReadControls();
    if (!cutout)
        return;
    if (m_buttons.value(AddCutout)->isChecked() && !m_rules.AddCutout(*cutout)) {
        // the clear opening as the caption gives it
        const svilPann& panel = m_rules.Panel();
        platform::showMessage(InterfaceText(kCutoutOutsideText)
                                  .arg(QString::number(panel.lucex, 'f', 0), QString::number(panel.lucey, 'f', 0)),
                              QString(), platform::MessageButtons::Ok, platform::MessageIcon::Warning);
        return;
    }
    FillGrid();
}

// Deletes the cut-out of the grid's current row; grid row 3 is cut-out 2 of the panel's list.
void CDlgLavorazioni::OnDelete()
{
    GridCore& grid = m_grid->Grid();
    int row = 0;
    int col = 0;
    // The rules delete first, and the row leaves the grid after they have done so; a refusal thus
    // keeps grid and panel in step. Row 0, the header, is turned away.
    if (!grid.GetCurrentCell(row, col) || row < 1 || !m_rules.DeleteCutout(row - 1))
        return;
    grid.RemoveRows(row, row);
    // The cursor goes to the last row left: with three rows and row 1 removed, it lands on row 2.
    if (grid.GetRowCount() > 0)
        grid.SetCurrentCell(grid.GetRowCount(), CMyGridLavWnd::ShapeColumn);
    else
        grid.ResetCurrentCell();
    FillGrid();
}

void CDlgLavorazioni::OnEditEnded(int row, int state)
{
    // Both must hold: the edit was not cancelled, and a cell changed since the last one handled.
    // An editor opened and closed without typing rewrites nothing.
    if (state != CMyGridWnd::EditEnded || !m_grid->m_bModified)
        return;
    m_grid->m_bModified = false;
    if (row < 1)
        return;
    const GridCore& grid = m_grid->Grid();
    PanelMachining::Cutout cutout;
    // The row is read whole, because RewriteCutout takes a complete cut-out and not a single
    // changed field.
    cutout.shape = StringToInt(grid.GetValueRowCol(row, CMyGridLavWnd::ShapeColumn)) != 0
                       ? PanelMachining::Circular
                       : PanelMachining::Rectangular;
    // letters are no position nor size: refused with the message of every number field, the
    // cut-out kept as it was
    for (const auto& [column, value] : {std::pair{CMyGridLavWnd::PosXColumn, &cutout.posX},
                                        std::pair{CMyGridLavWnd::PosYColumn, &cutout.posY},
                                        std::pair{CMyGridLavWnd::DimXColumn, &cutout.dimX},
                                        std::pair{CMyGridLavWnd::DimYColumn, &cutout.dimY}}) {
        const std::optional<double> typed = AcceptTypedNumber(grid.GetValueRowCol(row, column));
        if (!typed)
            return;
        *value = *typed;
    }
    m_rules.RewriteCutout(row - 1, cutout);
}

void CDlgLavorazioni::OnPanelKind()
{
    EnableHinge();
}

void CDlgLavorazioni::OnAddCutout()
{
    EnableCutoutControls();
}

// The cut-out read here is not used: the call checks the edits, and one without a number keeps the
// dialog open. A cut-out still standing in the edits is not added by OK.
void CDlgLavorazioni::OnOK()
{
    if (!ReadControls())
        return;
    // checkedId is -1 when no kind is checked; the panel then keeps its kind and hinge.
    const int kind = m_kinds->checkedId();
    if (kind >= 0)
        m_rules.Confirm(PanelMachining::PanelKind(kind), m_buttons.value(HingedRight)->isChecked());
    accept();
}

// Makes the grid a copy of the panel's cut-outs, whatever it held before, so it can follow any
// change of the list.
void CDlgLavorazioni::FillGrid()
{
    GridCore& grid = m_grid->Grid();
    const QList<lavPann>& cutouts = m_rules.Panel().machining;
    // The earlier lock state is kept and put back at the end, so a caller that already holds the
    // lock does not lose it.
    const bool locked = grid.LockUpdate(true);
    grid.SetRowCount(int(cutouts.size()));
    GridStyle checkBox;
    checkBox.control = GridControlCheckBox;
    checkBox.checkedValue = kTicked;
    checkBox.uncheckedValue = kCleared;
    // Grid rows count from 1, as row 0 is the header, and the list from 0.
    for (int row = 1; row <= cutouts.size(); ++row) {
        const lavPann& cutout = cutouts[row - 1];
        grid.SetStyleRange(GridRange(row, CMyGridLavWnd::ShapeColumn), checkBox);
        grid.SetValueRange(GridRange(row, CMyGridLavWnd::ShapeColumn),
                           cutout.tipo == PanelMachining::Circular ? kTicked : kCleared);
        grid.SetValueRange(GridRange(row, CMyGridLavWnd::PosXColumn), GridNumber(cutout.x));
        grid.SetValueRange(GridRange(row, CMyGridLavWnd::PosYColumn), GridNumber(cutout.y));
        grid.SetValueRange(GridRange(row, CMyGridLavWnd::DimXColumn), GridNumber(cutout.sx));
        grid.SetValueRange(GridRange(row, CMyGridLavWnd::DimYColumn), GridNumber(cutout.sy));
    }
    grid.LockUpdate(locked);
}

void CDlgLavorazioni::EnableCutoutControls()
{
    const bool on = m_buttons.value(AddCutout)->isChecked();
    for (const int id : {ShapeCircular, ShapeRectangular})
        m_buttons.value(id)->setEnabled(on);
    for (const int id : kCutoutEdits)
        m_edits.value(id)->setEnabled(on);
}

// The hinge side can be chosen for a door alone. Disabling the box does not clear it, so a tick
// survives a change of kind and back.
void CDlgLavorazioni::EnableHinge()
{
    m_buttons.value(HingedRight)->setEnabled(m_kinds->checkedId() == PanelMachining::Door);
}
