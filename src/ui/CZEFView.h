#pragma once

#include "app/DocumentView.h"
#include "platform/uikit/CommandRouter.h"

#include <QAbstractScrollArea>
#include <QPoint>
#include <QString>

class CBaseSect;
class COffer;
class CZEFDoc;
class QPainter;
class UnitDrawingHost;

// The main view: the side view of the offer's current unit, one symbol per section. A click
// selects a section and shows its form view, a drag with the left button moves it onto another
// section, the right button opens the delete and move-on-top menu, hovering shows the section's
// summary. The view also writes the unit's snapshots (template picture, report bitmap).
class CZEFView : public QAbstractScrollArea, public DocumentView, public platform::CommandTarget
{
    Q_OBJECT
public:
    // Commands of the view's context menu.
    static constexpr int kDeleteSectionCommand = 32771;
    static constexpr int kMoveOnTopCommand = 32862;
    static constexpr int kMoveBottomCommand = 32863;
    // a tooltip shows this much of the section's summary
    static constexpr int kTooltipLength = 80;

    explicit CZEFView(CZEFDoc& document, QWidget* parent = nullptr);
    ~CZEFView() override;

    CZEFDoc& GetDocument() const { return m_document; }
    // Who shows, deletes and moves sections for the view; not owned, null none.
    void SetHost(UnitDrawingHost* host) { m_pHost = host; }

    // Where the unit is drawn and what the mouse is doing over it.
    struct DrawingState
    {
        int leftMargin = 30;
        int bandTop = 0;
        int bandHeight = 100;
        int dropTarget = -1;
        int lastDropTarget = -1;
        int dragSource = -1;
        bool dragging = false;
    };

    const DrawingState& GetDrawingState() const { return m_state; }
    // The band the unit is drawn in, then repainted; the next paint takes the band of the
    // settings again.
    void SetDrawingBand(int height, int top);
    // Back to the state of a new unit: the first band, no drag, no section under the cursor.
    void ResetDrawingState();

    // The unit into the painter, in drawing coordinates, with the selection and drop-target
    // frames; the scroll range follows the drawing's size.
    void OnDraw(QPainter& painter);
    // The index of the shown section under a point of the viewport; -1 none. The rectangles
    // are those of the last paint.
    int HitTest(const QPoint& point) const;
    // The summary of the section under a viewport point, cut to kTooltipLength; null none.
    QString TooltipTextAt(const QPoint& point) const;

    // The context menu's commands: delete the selected section, move it on top of the unit or
    // back to the bottom row.
    void OnDeleteSelectedSection();
    void OnMoveOnTop();
    void OnMoveBottom();
    // After a move of the selected section: its inspection section beside it goes, and a fan
    // takes its companion plenum to the same row.
    void FixCompanionSections(bool onTop);

    // The unit-template picture of the current unit, for the template list.
    bool WriteTemplatePicture();
    // "disegno<unit key>.bmp" in the working folder, for the printed report; false when no
    // bitmap could be made or written (the user is told).
    bool WriteDrawingBitmap();
    // The bitmap's size by the unit's layout; empty when the unit has not been drawn.
    QSize DrawingBitmapSize() const;

    // HintSectionAdded, HintSectionRedraw and HintRecompute repaint the view; the others are not the view's.
    void OnUpdate(DocumentView* sender, int hint, const UpdateHint* object) override;
    // The view claims the commands of its context menu.
    bool OnCmdMsg(int id, platform::CommandState* state) override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    COffer& Offer() const;
    CBaseSect* SelectedSection() const;
    QPoint ScrollPosition() const;
    // the band top and height of the settings for a vertical or a one-row unit
    void TakeBandFromSettings();
    void SetScrollSize(int drawingWidth, int leftmost);
    void DrawDragImage(QPainter& painter) const;
    void EndDrag();
    // the menu of the section under a viewport point, at the place the section's centre gives
    void ShowContextMenu(const QPoint& point);
    bool CanMoveOnTop() const;
    bool CanMoveBottom() const;
    // the frame's part after a move on top or to the bottom: junctions, recompute, repaint
    void FinishMove();

    CZEFDoc& m_document;
    UnitDrawingHost* m_pHost = nullptr;
    DrawingState m_state;
    CBaseSect* m_pHoveredSection = nullptr;
    QPoint m_dragImagePos;
};
