#pragma once

#include "platform/grid/GridCellControl.h"
#include "platform/grid/GridCore.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTableView>
#include <QTreeView>
#include <QWidget>

// The texts of a form's shown captions, buttons and lists (at any depth) that their room cuts, with
// the fonts they are drawn in. A caption's room ends where a shown control on its line begins; a
// wrapping caption must take no more lines than its height holds; a list's every entry shows whole
// in the list's own field, not only in its drop-down. A caption, button or list that lies over
// another shown control of its form is cut too ("text / other's text or id"). The cells of its
// shown lists, trees and tables, and their headings, must hold their texts whole ("text in its cell").
namespace cut_form_texts {

inline bool OnOneLine(const QRect& a, const QRect& b)
{
    return a.top() < b.bottom() && b.top() < a.bottom();
}

inline QString Named(const QWidget& control)
{
    if (const auto* label = qobject_cast<const QLabel*>(&control); label && !label->text().isEmpty())
        return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control); button && !button->text().isEmpty())
        return button->text();
    if (const auto* list = qobject_cast<const QComboBox*>(&control); list && !list->currentText().isEmpty())
        return list->currentText();
    return control.metaObject()->className() + (u' ' + control.objectName());
}

// the widest entry of the list that its field cuts, or nothing
inline QString CutEntry(const QComboBox& list)
{
    QStyleOptionComboBox option;
    option.initFrom(&list);
    option.editable = list.isEditable();
    // the style draws the entry a pixel inside the field on either side
    const int room
        = list.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &list).width() - 2;
    QString widest;
    for (int i = 0; i < list.count(); ++i) {
        const QString text = list.itemText(i);
        if (list.fontMetrics().horizontalAdvance(text) > room
            && list.fontMetrics().horizontalAdvance(text) > list.fontMetrics().horizontalAdvance(widest))
            widest = text;
    }
    return widest;
}

// the shown controls beside the control, of its parent
inline QList<const QWidget*> Siblings(const QWidget& control, const QWidget& form)
{
    QList<const QWidget*> siblings;
    for (const QObject* object : control.parentWidget()->children()) {
        const auto* other = qobject_cast<const QWidget*>(object);
        if (other && other != &control && !other->isWindow() && other->isVisibleTo(&form))
            siblings.append(other);
    }
    return siblings;
}

inline int LabelRoom(const QLabel& label, const QList<const QWidget*>& siblings)
{
    int right = label.geometry().right();
    for (const QWidget* other : siblings) {
        const QRect g = other->geometry();
        if (g.left() > label.x() && g.left() <= right && OnOneLine(g, label.geometry()))
            right = g.left() - 1;
    }
    return right - label.x() + 1 - (label.width() - label.contentsRect().width());
}

// a shown control of the same parent that the text's control lies over; a group box or frame
// that holds it whole is its background
inline const QWidget* Covered(const QWidget& control, const QList<const QWidget*>& siblings)
{
    for (const QWidget* other : siblings) {
        if (other->geometry().contains(control.geometry()) || control.geometry().contains(other->geometry()))
            continue;
        if (other->geometry().intersects(control.geometry()))
            return other;
    }
    return nullptr;
}

// the view's own options for drawing its items, which it does not give out
struct ItemViewOptions : QAbstractItemView
{
    static QStyleOptionViewItem Of(const QAbstractItemView& view)
    {
        QStyleOptionViewItem option;
        (view.*(&ItemViewOptions::initViewItemOption))(&option);
        return option;
    }
};

// the shown indexes of a view: the rows of a tree's open branches, a table's shown rows and columns
inline void ShownIndexes(const QAbstractItemView& view, const QModelIndex& parent, QList<QModelIndex>& shown)
{
    const QAbstractItemModel& model = *view.model();
    const auto* tree = qobject_cast<const QTreeView*>(&view);
    const auto* table = qobject_cast<const QTableView*>(&view);
    for (int row = 0; row < model.rowCount(parent); ++row) {
        if ((tree && tree->isRowHidden(row, parent)) || (table && table->isRowHidden(row)))
            continue;
        for (int col = 0; col < model.columnCount(parent); ++col) {
            if ((tree && tree->isColumnHidden(col)) || (table && table->isColumnHidden(col)))
                continue;
            // a cell under another's span is drawn by that one
            if (table && col > 0 && table->columnSpan(row, col) == 1 && table->visualRect(model.index(row, col, parent)).isEmpty())
                continue;
            shown.append(model.index(row, col, parent));
        }
        const QModelIndex first = model.index(row, 0, parent);
        if (tree && tree->isExpanded(first))
            ShownIndexes(view, first, shown);
    }
}

// A grid cell's text in its font and margins; a cell that wraps its text is left to its rows.
inline bool GridCellCut(const QAbstractItemView& view, const GridCore& grid, int row, int col, int room)
{
    const GridStyle style = grid.GetStyleRowCol(row, col);
    const QString text = grid.GetDisplayText(row, col);
    return !text.isEmpty() && !style.wrapText.value_or(false)
           && GridCellTextWidth(view.viewport(), style, text) > room;
}

// the texts of a shown list, tree or table that their cells or headings cut
inline QStringList CutItemTexts(const QAbstractItemView& view)
{
    QStringList cut;
    if (!view.model())
        return cut;
    const auto* grid = qobject_cast<const GridCore*>(view.model());
    QList<QModelIndex> shown;
    ShownIndexes(view, view.rootIndex(), shown);
    for (const QModelIndex& index : shown) {
        const QString text = index.data(Qt::DisplayRole).toString();
        const QRect cell = view.visualRect(index);
        if (text.isEmpty() || cell.isEmpty())
            continue;
        bool whole = true;
        if (grid) {
            whole = !GridCellCut(view, *grid, index.row() + 1, index.column() + 1, cell.width());
        } else {
            QStyleOptionViewItem option = ItemViewOptions::Of(view);
            option.rect = cell;
            whole = view.itemDelegateForIndex(index)->sizeHint(option, index).width() <= cell.width();
        }
        if (!whole)
            cut.append(text + QStringLiteral(" in its cell"));
    }
    QList<const QHeaderView*> headers;
    if (const auto* table = qobject_cast<const QTableView*>(&view))
        headers = {table->horizontalHeader(), table->verticalHeader()};
    else if (const auto* tree = qobject_cast<const QTreeView*>(&view))
        headers = {tree->header()};
    for (const QHeaderView* header : headers) {
        if (!header->isVisibleTo(&view))
            continue;
        for (int section = 0; section < header->count(); ++section) {
            // a column of no width is one the user never sees
            if (header->isSectionHidden(section) || header->sectionSize(section) == 0)
                continue;
            const QString text = header->model()->headerData(section, header->orientation(), Qt::DisplayRole).toString();
            if (text.isEmpty())
                continue;
            const bool horizontal = header->orientation() == Qt::Horizontal;
            const int room = horizontal ? header->sectionSize(section) : header->width();
            const bool whole = grid ? !GridCellCut(view, *grid, horizontal ? 0 : section + 1, horizontal ? section + 1 : 0, room)
                                    : header->fontMetrics().horizontalAdvance(text)
                                              + 2 * (header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header))
                                          <= room;
            if (!whole)
                cut.append(text + QStringLiteral(" in its heading"));
        }
    }
    return cut;
}

} // namespace cut_form_texts

inline QStringList CutFormTexts(const QWidget& form)
{
    using namespace cut_form_texts;
    QStringList cut;
    for (const QWidget* child : form.findChildren<QWidget*>()) {
        if (!child->isVisibleTo(&form))
            continue;
        bool showsText = false;
        if (const auto* label = qobject_cast<const QLabel*>(child)) {
            if (label->text().isEmpty())
                continue;
            showsText = true;
            if (label->wordWrap()) {
                // more lines than the height holds, or a word wider than the caption
                const int width = label->contentsRect().width() - 2 * label->margin();
                const QRect lines = label->fontMetrics().boundingRect(QRect(0, 0, width, QWIDGETSIZE_MAX),
                                                                      Qt::TextWordWrap | label->alignment(), label->text());
                if (label->heightForWidth(label->width()) > label->height() || lines.width() > width)
                    cut.append(label->text());
            } else if (label->fontMetrics().horizontalAdvance(label->text()) > LabelRoom(*label, Siblings(*label, form))) {
                cut.append(label->text());
            }
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(child)) {
            showsText = !button->text().isEmpty();
            if (showsText && button->sizeHint().width() > button->width())
                cut.append(button->text());
        } else if (const auto* list = qobject_cast<const QComboBox*>(child)) {
            if (list->parentWidget() && qobject_cast<const QAbstractItemView*>(list->parentWidget()->parentWidget()))
                continue; // a grid cell's open editor
            showsText = true;
            if (const QString entry = CutEntry(*list); !entry.isEmpty())
                cut.append(entry);
        } else if (const auto* view = qobject_cast<const QAbstractItemView*>(child)) {
            // a heading row is checked with its view
            if (!qobject_cast<const QHeaderView*>(view))
                cut += CutItemTexts(*view);
        }
        if (!showsText || qobject_cast<const QGroupBox*>(child))
            continue;
        if (const QWidget* other = Covered(*child, Siblings(*child, form)))
            cut.append(Named(*child) + QStringLiteral(" / ") + Named(*other));
    }
    return cut;
}
