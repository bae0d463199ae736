#pragma once

#include <QPointer>
#include <QStyledItemDelegate>

class CGenGridWnd;

// Draws a grid window's cells with their grid styles and controls (as they print), and edits
// them with the editor their control asks for: a line edit or a drop-down list. A choice in a
// list reaches the grid at once. Check boxes have no editor: the window toggles them.
class GridItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit GridItemDelegate(CGenGridWnd* window);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;

    // the editor open now, if any
    QWidget* OpenEditor() const { return m_editor; }

private:
    CGenGridWnd* m_window;
    mutable QPointer<QWidget> m_editor;
};
