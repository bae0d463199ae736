#pragma once

#include "platform/uikit/DockPane.h"

#include <QPointer>

class CEmptyView;
class QScrollArea;

// The section pane at the bottom of the main window: it shows one view at a time, a section's
// form view or the production data view, and its empty view when there is nothing to show. It
// owns the empty view only; the views it shows belong to the main window. A view larger than the
// pane scrolls, so that its buttons can be reached without dragging the pane's edge.
class CWorkspaceBar : public platform::DockPane
{
    Q_OBJECT
public:
    // codes of SwitchPaneView besides a section index
    enum SwitchCode { DefaultView = 1000, ProductionViews = 1002 };
    static constexpr const char* kEmptyCaption = "KIRPOLANDA OY";

    explicit CWorkspaceBar(QWidget* parent = nullptr);

    // Where the views the pane shows live; their parent.
    QWidget* ClientArea() const { return m_pClient; }
    CEmptyView* GetEmptyView() const { return m_pEmptyView; }
    QWidget* GetShownView() const { return m_pShownView; }

    // Shows view (null: the empty view) in place of the shown one; code tells the views why (a
    // section index, DefaultView, ProductionViews). With DefaultView while the empty view is
    // shown only the active view is set again.
    void SwitchPaneView(QWidget* view, int code);
    // The caption: the firm's name for the empty view, else written by the shown view.
    void RefreshCaption();

signals:
    // the view just switched to is the one the main window makes active
    void viewActivated(QWidget* view);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void PlaceShownView();

    QScrollArea* m_pScroller;
    QWidget* m_pClient;
    CEmptyView* m_pEmptyView;
    QPointer<QWidget> m_pShownView;
};
