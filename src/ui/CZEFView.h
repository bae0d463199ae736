#pragma once

#include "app/DocumentView.h"
#include "platform/uikit/CommandRouter.h"

#include <QWidget>

class CZEFDoc;

// The main view in the main window's client area; it shows the document's unit and follows the
// document's update hints.
class CZEFView : public QWidget, public DocumentView, public platform::CommandTarget
{
    Q_OBJECT
public:
    explicit CZEFView(CZEFDoc& document, QWidget* parent = nullptr);
    ~CZEFView() override;

    CZEFDoc& GetDocument() const { return m_document; }

    // Where the unit is drawn and what the mouse is doing over it.
    struct DrawingState
    {
        int leftMargin = 30;
        int bandTop = 0;
        int bandHeight = 100;
        int dropTarget = -1;
        int lastDropTarget = -1;
        bool dragging = false;
    };

    const DrawingState& GetDrawingState() const { return m_state; }
    // The band the unit is drawn in, then repainted.
    void SetDrawingBand(int height, int top);
    // Back to the state of a new unit: the first band, no drag.
    void ResetDrawingState() { m_state = DrawingState(); }

    // Every hint repaints the view.
    void OnUpdate(DocumentView* sender, int hint, const UpdateHint* object) override;
    // The view sees the main window's commands first; it claims none of them yet.
    bool OnCmdMsg(int id, platform::CommandState* state) override;

private:
    CZEFDoc& m_document;
    DrawingState m_state;
};
