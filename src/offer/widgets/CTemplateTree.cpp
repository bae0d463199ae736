/*
 * Turns the stored template offers into a tree and turns its items back into nodes. FillTree reads
 * the database and creates each item through AddNode, which writes the four parts of a
 * TemplateTreeNode into item data. NodeOf reads the same four parts back, so a selection needs no
 * second database read, and the two must change together.
 */
#include "offer/widgets/CTemplateTree.h"

#include "app/AppDatabases.h"
#include "app/InterfaceText.h"
#include "offer/TemplateOffers.h"

#include <QHeaderView>

namespace {

// Starting at Qt::UserRole keeps these clear of the roles Qt uses for text and tooltip on the same
// column.
enum Role {
    KindRole = Qt::UserRole,
    OfferRole,
    UnitRole,
    SplitRole,
};

} // namespace

CTemplateTree::CTemplateTree(QWidget* parent)
    : QTreeWidget(parent)
{
    setHeaderHidden(true);
    // a long template name shows whole, the tree scrolling sideways to it
    header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    header()->setStretchLastSection(false);
    setRootIsDecorated(true);
    setDragDropMode(QAbstractItemView::NoDragDrop);
}

void CTemplateTree::FillTree()
{
    // Deletes every item, so item pointers held from before a refill are invalid afterwards.
    clear();
    AddNode(nullptr, InterfaceText(166590), {TemplateTreeNode::Kind::StandardUnits});
    QTreeWidgetItem* templates = AddNode(nullptr, InterfaceText(400080), {TemplateTreeNode::Kind::Templates});

    for (const TemplateOfferEntry& entry : ReadTemplateOffers(appSessions().m_dbTemplate)) {
        QTreeWidgetItem* offer = AddNode(templates, entry.offer.text, entry.offer.node);
        for (const TemplateEntry& unit : entry.templates)
            AddNode(offer, unit.text, unit.node);
    }
    expandAll();
    // The first root was added first, so a refill ends on the standard units whatever was selected
    // before.
    setCurrentItem(topLevelItem(0));
}

QTreeWidgetItem* CTemplateTree::AddNode(QTreeWidgetItem* parent, const QString& text, const TemplateTreeNode& node)
{
    // The parent given to the constructor places the item at the end and makes the tree its owner.
    auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(this);
    item->setText(0, text);
    // the whole name also where the pane is narrower than it
    item->setToolTip(0, text);
    item->setData(0, KindRole, int(node.kind));
    item->setData(0, OfferRole, node.idOffer);
    item->setData(0, UnitRole, node.idUnitRow);
    item->setData(0, SplitRole, node.splitIndex);
    return item;
}

TemplateTreeNode CTemplateTree::NodeOf(const QTreeWidgetItem& item)
{
    return {TemplateTreeNode::Kind(item.data(0, KindRole).toInt()), item.data(0, OfferRole).toInt(),
            item.data(0, UnitRole).toInt(), item.data(0, SplitRole).toInt()};
}

TemplateTreeNode CTemplateTree::SelectedNode() const
{
    const QTreeWidgetItem* item = currentItem();
    return item ? NodeOf(*item) : TemplateTreeNode{};
}
