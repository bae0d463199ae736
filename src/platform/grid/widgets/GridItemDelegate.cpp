/*
 * Connects Qt's view and editing protocol to the grid core. Painting and editing both fetch the
 * composed cell style, and its control decides how the cell is drawn and which editor opens. The
 * view calls createEditor, fills the editor through setEditorData and brings the result back
 * through setModelData. Model indexes count from 0 and grid cells from 1, so index (4, 0) is grid
 * cell (5, 1).
 */
#include "platform/grid/widgets/GridItemDelegate.h"

#include "platform/grid/GridCellControl.h"
#include "platform/grid/GridCore.h"
#include "platform/grid/widgets/CGenGridWnd.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPainter>

namespace {

// Null when the cell's control is not a combo box; a style without a control counts as
// GridControlEdit.
const GridComboBoxControl* comboControl(const GridCore& grid, const GridStyle& style)
{
    return dynamic_cast<const GridComboBoxControl*>(
        &grid.GetControl(style.control.value_or(GridControlEdit)));
}

} // namespace

GridItemDelegate::GridItemDelegate(CGenGridWnd* window)
    : QStyledItemDelegate(window)
    , m_window(window)
{
}

void GridItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const
{
    const GridCore& grid = m_window->Grid();
    const int row = index.row() + 1;
    const int col = index.column() + 1;
    const GridStyle style = grid.GetStyleRowCol(row, col);
    painter->save();
    if (!style.interior)
        painter->fillRect(option.rect, option.palette.base());
    PaintGridCell(*painter, option.rect, row, col, style,
                  grid.GetControl(style.control.value_or(GridControlEdit)));
    if (option.state & QStyle::State_Selected) {
        QColor highlight = option.palette.highlight().color();
        // An alpha of 70 out of 255 tints the cell by about 27%, so its content shows through. The
        // borders are painted afterwards and stay untinted.
        highlight.setAlpha(70);
        painter->fillRect(option.rect, highlight);
    }
    PaintGridCellBorders(*painter, option.rect, style);
    if (option.state & QStyle::State_HasFocus) {
        painter->setPen(QPen(option.palette.highlight().color(), 2));
        painter->setBrush(Qt::NoBrush);
        // The pen is 2 wide and centred on the outline; moving the outline in by 1 keeps the whole
        // stroke inside the cell.
        painter->drawRect(QRectF(option.rect).adjusted(1, 1, -1, -1));
    }
    painter->restore();
}

QWidget* GridItemDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                        const QModelIndex& index) const
{
    const GridCore& grid = m_window->Grid();
    const GridStyle style = grid.GetStyleRowCol(index.row() + 1, index.column() + 1);
    QWidget* editor = nullptr;
    switch (grid.GetControl(style.control.value_or(GridControlEdit)).Editor()) {
    case GridEditor::Text:
        editor = new QLineEdit(parent);
        break;
    case GridEditor::List: {
        auto* combo = new QComboBox(parent);
        if (const GridComboBoxControl* control = comboControl(grid, style))
            combo->addItems(control->ChoiceTexts(style));
        // a choice reaches the grid at once, as the user makes it
        auto* self = const_cast<GridItemDelegate*>(this);
        // activated fires only for the user's choice, not for setCurrentIndex, so filling the
        // editor commits nothing. The const_cast is needed because createEditor is const and
        // commitData is a non-const signal.
        connect(combo, &QComboBox::activated, self, [self, combo] { emit self->commitData(combo); });
        editor = combo;
        break;
    }
    case GridEditor::CheckBox:
    case GridEditor::None:
        return nullptr;
    }
    editor->setFont(style.font.ToQFont());
    editor->installEventFilter(m_window);
    // A QPointer, so OpenEditor returns null again once the view has deleted the editor.
    m_editor = editor;
    return editor;
}

void GridItemDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    const GridCore& grid = m_window->Grid();
    const GridStyle style = grid.GetStyleRowCol(index.row() + 1, index.column() + 1);
    if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        if (const GridComboBoxControl* control = comboControl(grid, style))
            combo->setCurrentIndex(control->ChoiceIndex(style, style.Value()));
    } else if (auto* line = qobject_cast<QLineEdit*>(editor)) {
        line->setText(style.Value());
    }
}

void GridItemDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                    const QModelIndex& index) const
{
    const GridCore& grid = m_window->Grid();
    const GridStyle style = grid.GetStyleRowCol(index.row() + 1, index.column() + 1);
    QString value;
    if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        const GridComboBoxControl* control = comboControl(grid, style);
        // An index below 0 means no entry is selected; the cell then keeps its value.
        if (!control || combo->currentIndex() < 0)
            return;
        // The list shows texts but the cell stores the choice's value; the position in the list
        // links the two.
        value = control->ChoiceValue(style, combo->currentIndex());
    } else if (auto* line = qobject_cast<QLineEdit*>(editor)) {
        value = line->text();
    } else {
        return;
    }
    // Closing an editor without a change writes nothing to the model.
    if (value != style.Value())
        model->setData(index, value, Qt::EditRole);
}
