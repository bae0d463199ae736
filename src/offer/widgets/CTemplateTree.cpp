#include "offer/widgets/CTemplateTree.h"

#include "app/AppDatabases.h"
#include "app/InterfaceText.h"
#include "platform/db/CRowset.h"

namespace {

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
    setRootIsDecorated(true);
    setDragDropMode(QAbstractItemView::NoDragDrop);
}

void CTemplateTree::FillTree()
{
    clear();
    AddNode(nullptr, InterfaceText(166590), {TemplateTreeNode::Kind::StandardUnits});
    QTreeWidgetItem* templates = AddNode(nullptr, InterfaceText(400080), {TemplateTreeNode::Kind::Templates});

    CDBCmdBase& session = appSessions().m_dbTemplate;
    CRowset offers;
    if (session.query(QStringLiteral("SELECT IDOFFER, CLIENTE FROM OFFERTE ORDER BY CLIENTE, IDOFFER"), {}, offers)) {
        for (bool more = offers.moveFirst(); more; more = offers.moveNext()) {
            const qint32 idOffer = offers.toLong(1);
            QTreeWidgetItem* offer =
                AddNode(templates, offers.text(2), {TemplateTreeNode::Kind::TemplateOffer, idOffer});
            CRowset units;
            if (!session.query(QStringLiteral("SELECT IDOFFERRIGHE, RIFERIMENTO, POSRIPRESA FROM OFFERTE_RIGHE "
                                              "WHERE IDOFFER = ? ORDER BY RIFERIMENTO, IDOFFERRIGHE"),
                               {idOffer}, units))
                continue;
            for (bool unit = units.moveFirst(); unit; unit = units.moveNext()) {
                // a template stored without a split has none
                const qint32 split = units.isNull(3) ? -1 : units.toLong(3);
                AddNode(offer, units.text(2), {TemplateTreeNode::Kind::Template, idOffer, units.toLong(1), split});
            }
        }
    }
    expandAll();
    setCurrentItem(topLevelItem(0));
}

QTreeWidgetItem* CTemplateTree::AddNode(QTreeWidgetItem* parent, const QString& text, const TemplateTreeNode& node)
{
    auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(this);
    item->setText(0, text);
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
