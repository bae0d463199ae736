#pragma once

#include "platform/commands/CommandState.h"

#include <QPoint>
#include <QPointF>

class CZEFDoc;
class DocumentView;
class ProductionDrawing;
class QMenu;
class QWidget;

// The production drawing's context menu: a right click selects the panel place (or the unit's end
// face) under the cursor in the offer, and the menu's commands ask the production data editor to
// edit it: an omega or a cut added at the panel, the panel removed or put back, its machining. The
// drawing only selects and asks; the editor edits when it receives the hint, recomputes and has
// the drawing redrawn.
class ProductionDrawingMenu
{
public:
    enum Command : int {
        AddVerticalOmega = 32869,
        AddHorizontalOmega = 32872,
        AddVerticalCut = 32871,
        AddHorizontalCut = 32873,
        RemovePanel = 32876,
        AddPanel = 32877,
        PanelMachining = 32881,
    };

    // view: the drawing's window, the sender of the hints (so it does not receive them itself)
    ProductionDrawingMenu(ProductionDrawing& drawing, CZEFDoc& document, DocumentView& view);

    // Selects what lies under drawingPoint (drawing coordinates of the current view) and opens the
    // menu for it at globalPoint; no menu when nothing is selected. The menu deletes itself when it
    // closes. A selection outside the unit's lists throws std::out_of_range.
    QMenu* Popup(QWidget* parent, const QPointF& drawingPoint, const QPoint& globalPoint);

    // The command's hint to the document's other views.
    void Run(int command) const;
    // The omega and cut commands and "remove panel": on a place that holds a panel.
    void OnUpdatePanelEdit(platform::CommandState& state) const;
    // "Add panel": on an end face or an empty place.
    void OnUpdateAddPanel(platform::CommandState& state) const;
    // The machining: on a place that holds a panel.
    void OnUpdatePanelMachining(platform::CommandState& state) const;

private:
    platform::CommandState State(int command) const;

    ProductionDrawing& m_drawing;
    CZEFDoc& m_document;
    DocumentView& m_view;
};
