/*
 * Shows captions and values in two columns, as top-level group items with property rows under
 * them. Callers address groups and rows by index; getters answer an index that matches nothing
 * with an empty string, zero or false, and setters ignore it. Changes to the texts, rows, size or
 * font lead to FitColumns(), which sets both column widths. While m_fillings is above zero that
 * work is held back, and the last Filling to end does it once.
 */
#include "platform/uikit/PropertyList.h"

#include <QHeaderView>
#include <QTextDocument>
#include <QResizeEvent>

#include <algorithm>

namespace platform {

namespace {

constexpr int kCaptionColumn = 0;
constexpr int kValueColumn = 1;
// The editable mark is kept in the value cell under this role, so it stays with its row when
// others are removed.
constexpr int kEditableRole = Qt::UserRole;

} // namespace

PropertyList::PropertyList(QWidget* parent)
    : QTreeWidget(parent)
{
    setColumnCount(2);
    setHeaderLabels({QStringLiteral("Property"), QStringLiteral("Value")});
    setHeaderHidden(true);
    header()->setSectionResizeMode(kCaptionColumn, QHeaderView::Interactive);
    // FitColumns() gives the last column its width; a stretching last section would override it.
    header()->setStretchLastSection(false);
    setRootIsDecorated(true);
    setAlternatingRowColors(false);
    setEditTriggers(NoEditTriggers);
    setSelectionMode(SingleSelection);
    // The view then measures one row for all of them, so the rows must have the same height.
    setUniformRowHeights(true);
    // every change of a text or of the rows shown fits the columns to them
    connect(model(), &QAbstractItemModel::dataChanged, this, &PropertyList::FitColumnsToChange);
    connect(model(), &QAbstractItemModel::rowsInserted, this, &PropertyList::FitColumns);
    connect(model(), &QAbstractItemModel::rowsRemoved, this, &PropertyList::FitColumns);
    connect(this, &QTreeView::expanded, this, &PropertyList::FitColumns);
    connect(this, &QTreeView::collapsed, this, &PropertyList::FitColumns);
}

int PropertyList::AddGroup(const QString& caption)
{
    auto* group = new QTreeWidgetItem(this, {caption});
    // Spanning works only on an item already in a tree, hence the tree as the item's parent above.
    group->setFirstColumnSpanned(true);
    QFont bold = font();
    bold.setBold(true);
    group->setFont(kCaptionColumn, bold);
    group->setBackground(kCaptionColumn, palette().button());
    // Without the selectable flag a group heading cannot be selected; the rows under it can.
    group->setFlags(Qt::ItemIsEnabled);
    group->setExpanded(true);
    return indexOfTopLevelItem(group);
}

void PropertyList::AddProperty(int group, const QString& caption, const QString& value, bool editable)
{
    QTreeWidgetItem* parent = topLevelItem(group);
    if (!parent)
        return;
    auto* row = new QTreeWidgetItem(parent, {caption, value});
    row->setData(kValueColumn, kEditableRole, editable);
    // a tip reads markup: a value the user typed is shown as typed
    row->setToolTip(kCaptionColumn, Qt::convertFromPlainText(caption));
    row->setToolTip(kValueColumn, Qt::convertFromPlainText(value));
}

QString PropertyList::GetGroupCaption(int group) const
{
    const QTreeWidgetItem* item = topLevelItem(group);
    return item ? item->text(kCaptionColumn) : QString();
}

void PropertyList::SetGroupCaption(int group, const QString& caption)
{
    if (QTreeWidgetItem* item = topLevelItem(group))
        item->setText(kCaptionColumn, caption);
}

bool PropertyList::IsGroupExpanded(int group) const
{
    const QTreeWidgetItem* item = topLevelItem(group);
    return item && item->isExpanded();
}

void PropertyList::SetGroupExpanded(int group, bool expanded)
{
    if (QTreeWidgetItem* item = topLevelItem(group))
        item->setExpanded(expanded);
}

void PropertyList::RemoveGroupsFrom(int group)
{
    // Going from the end keeps the lower indices valid: with 5 groups, RemoveGroupsFrom(2) deletes
    // 4, 3 and 2. A negative argument removes nothing.
    while (topLevelItemCount() > group && group >= 0)
        delete takeTopLevelItem(topLevelItemCount() - 1);
}

int PropertyList::GetPropertyCount(int group) const
{
    const QTreeWidgetItem* item = topLevelItem(group);
    return item ? item->childCount() : 0;
}

QString PropertyList::GetPropertyCaption(int group, int row) const
{
    const QTreeWidgetItem* item = topLevelItem(group);
    const QTreeWidgetItem* child = item ? item->child(row) : nullptr;
    return child ? child->text(kCaptionColumn) : QString();
}

void PropertyList::SetPropertyCaption(int group, int row, const QString& caption)
{
    QTreeWidgetItem* item = topLevelItem(group);
    if (QTreeWidgetItem* child = item ? item->child(row) : nullptr) {
        child->setText(kCaptionColumn, caption);
        child->setToolTip(kCaptionColumn, caption);
    }
}

QString PropertyList::GetPropertyValue(int group, int row) const
{
    const QTreeWidgetItem* item = topLevelItem(group);
    const QTreeWidgetItem* child = item ? item->child(row) : nullptr;
    return child ? child->text(kValueColumn) : QString();
}

void PropertyList::SetPropertyValue(int group, int row, const QString& value)
{
    QTreeWidgetItem* item = topLevelItem(group);
    if (QTreeWidgetItem* child = item ? item->child(row) : nullptr) {
        child->setText(kValueColumn, value);
        child->setToolTip(kValueColumn, value);
    }
}

bool PropertyList::IsPropertyEditable(int group, int row) const
{
    const QTreeWidgetItem* item = topLevelItem(group);
    const QTreeWidgetItem* child = item ? item->child(row) : nullptr;
    return child && child->data(kValueColumn, kEditableRole).toBool();
}

void PropertyList::resizeEvent(QResizeEvent* event)
{
    QTreeWidget::resizeEvent(event);
    // The value column fills what the names leave of the viewport, so a new width needs a new fit.
    FitColumns();
}

void PropertyList::changeEvent(QEvent* event)
{
    QTreeWidget::changeEvent(event);
    // Both can change how wide the texts are drawn.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        FitColumns();
}

PropertyList::Filling::~Filling()
{
    // Fillings may nest: with two alive, ending the first leaves the count at 1 and fits nothing.
    // The list must outlive them.
    if (--m_list.m_fillings == 0)
        m_list.FitColumns();
}

// a tip or the editable mark take no room
void PropertyList::FitColumnsToChange(const QModelIndex&, const QModelIndex&, const QList<int>& roles)
{
    // An empty role list means that anything may have changed, so it counts as a text change.
    if (roles.isEmpty() || roles.contains(Qt::DisplayRole) || roles.contains(Qt::FontRole))
        FitColumns();
}

void PropertyList::FitColumns()
{
    if (m_fillings > 0)
        return;
    // every name whole; the values take the rest of the width, and at least their own: past it
    // the list scrolls sideways. The rows just changed are laid out first, so that they count.
    executeDelayedItemsLayout();
    const int names = sizeHintForColumn(kCaptionColumn);
    setColumnWidth(kCaptionColumn, names);
    // With a viewport 300 wide and names taking 120, values needing 90 get 180; values needing 250
    // get 250, and the 370 in all scroll.
    setColumnWidth(kValueColumn, std::max(sizeHintForColumn(kValueColumn), viewport()->width() - names));
}

} // namespace platform
