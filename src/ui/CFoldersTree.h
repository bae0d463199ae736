#pragma once

#include <QTreeWidget>

class COffer;
struct PannelliDim;

// The tree of the panel tree pane: the casing panels of the current unit with the places where
// each is used, then the casing modules with the panels mounted on each face. It keeps nothing
// between two rebuilds; choosing an item changes nothing.
class CFoldersTree : public QTreeWidget
{
    Q_OBJECT
public:
    // the data of the two root items
    static constexpr int kRootData = 1111;
    // what an item carries: the root mark, a panel's index or a module's panel count
    static constexpr int kItemDataRole = Qt::UserRole;

    explicit CFoldersTree(QWidget* parent = nullptr);

    // All items rebuilt from the offer; null leaves the tree empty.
    void FillPanelTree(const COffer* offer);

    // "N°<quantity> <clear width> x <clear height>[ x <thickness>] mm [*]": the thickness when it
    // is not the unit's panel-thickness code, the asterisk for a panel of no standard size.
    static QString PanelCaption(const PannelliDim& panel, int panelThicknessCode);
};
