#pragma once

#include "offer/TemplateTreeNode.h"

#include <QTreeWidget>

// The unit templates of the templates database, each under the template offer that holds it,
// from which the user starts a new unit. Every node carries what it stands for, keys whole.
class CTemplateTree : public QTreeWidget
{
    Q_OBJECT
public:
    explicit CTemplateTree(QWidget* parent = nullptr);

    // Rebuilds the whole tree from the templates database; without it the two roots stay alone.
    void FillTree();

    static TemplateTreeNode NodeOf(const QTreeWidgetItem& item);
    // the selected node; the first root when none is selected
    TemplateTreeNode SelectedNode() const;

private:
    QTreeWidgetItem* AddNode(QTreeWidgetItem* parent, const QString& text, const TemplateTreeNode& node);
};
