#pragma once

#include "app/DocumentView.h"
#include "drawings/ProductionDrawing.h"
#include "platform/cad/CadCamera.h"
#include "platform/uikit/CommandRouter.h"

#include <QAbstractScrollArea>
#include <QSize>

class CZEFDoc;
class QPainter;
class QPrinter;

// The production drawing of the current unit in the main window's place of the unit drawing, in
// production mode: it owns the drawing state and operations (ProductionDrawing) and the camera the
// drawing is seen through, zooms and scrolls, prints and previews. The production data editor
// drives it through document hints and the main window's layer switches.
//
// Zooming is about the middle of the window; a zoom above 1 gives the bars room to move over the
// magnified picture, and moving them pans the camera. What the drawing refuses is shown with its
// text and ends the operation.
class CProduzioneDwgView : public QAbstractScrollArea, public DocumentView, public platform::CommandTarget
{
    Q_OBJECT
public:
    // the commands the view answers while it is the main window's view
    static constexpr int kRegenerateDrawing = 32842;
    static constexpr int kZoomOut = 32843;
    static constexpr int kZoomIn = 32858;
    static constexpr int kPrintPreview = 32844;
    static constexpr int kRedrawFromEditor = 32848;
    static constexpr int kSaveDrawingAs = 32875;
    // the print commands every view answers: with the print dialog, directly, and the preview
    static constexpr int kFilePrint = 57607;
    static constexpr int kFilePrintDirect = 57608;
    static constexpr int kFilePrintPreview = 57609;

    // the zoom commands' step, and where a zoom gives way to the whole drawing again
    static constexpr double kZoomStep = 0.75;
    static constexpr double kSmallestZoom = 0.17;
    static constexpr double kLargestZoom = 3.2;

    // Units with fewer sections or a shorter length than these take smaller dimension texts.
    static constexpr int kFewSections = 5;
    static constexpr int kSomeSections = 8;
    static constexpr double kLongUnitMm = 4000.0;
    static constexpr double kVeryLongUnitMm = 7000.0;

    explicit CProduzioneDwgView(CZEFDoc& document, QWidget* parent = nullptr);
    ~CProduzioneDwgView() override;

    // The view made hidden inside the frame, 300 pixels square, following the document.
    static CProduzioneDwgView* CreatePane(QWidget* frame, CZEFDoc& document);

    ProductionDrawing& Drawing() { return m_drawing; }
    const ProductionDrawing& Drawing() const { return m_drawing; }
    const CadCamera& Camera() const { return m_camera; }
    // the size the bars scroll over, in pixels
    QSize ScrollSize() const { return m_scrollSize; }

    // Zoom factor 1 and a scroll size of 100 x 500 pixels, once the window exists.
    void OnInitialUpdate();
    // The window is shown in production mode, or the casing changed: the drawing of the current unit
    // made ready (the template opened for it unless it is open already) with the dimension text
    // height of the unit. False when no drawing could be opened.
    bool OnRefreshViews();
    // The template drawing of the current unit made the active drawing, under the wait cursor;
    // false, after a message naming it, when it cannot be read.
    bool StartCadEngine();
    // The dimension text height of a unit: 60, 55 below kSomeSections sections, 50 below
    // kFewSections; 10 more above kLongUnitMm and 25 more again above kVeryLongUnitMm.
    static double DimensionTextHeight(int sectionCount, double unitLengthMm);

    // The six views of the unit, seen whole.
    void RegenerateDrawing();
    // The editor's layer switch (selector 0 to 3, drawing options), the current view drawn again.
    void ToggleLayers(int layerSelector, int options);
    // The editor sends its view choice back, which the drawing then shows.
    void OnRedrawFromEditor();

    // The zoom factor goes down by two steps from at most 1, or up by one step from at least 1;
    // beyond kSmallestZoom or kLargestZoom the whole drawing is seen again at factor 1 (zooming in
    // too far draws the current view again). Nothing without a drawing.
    void OnZoomOut();
    void OnZoomIn();
    double ZoomFactor() const { return m_dZoomFactor; }
    // the zoom factor as given; the camera follows at the next zoom
    void SetZoomFactor(double factor) { m_dZoomFactor = factor; }
    // The camera looks down on the plan again, the whole drawing fitted into the window, the bars
    // at rest; the zoom factor stays.
    void ResetCamera();

    // The drawing on the printer, on landscape pages: chosen in the print dialog when askPrinter,
    // else the program's printer. A print that fails ends silently; false then, and when there is
    // no drawing or the user cancels.
    bool PrintDrawing(bool askPrinter);
    // The drawing on the printer as it is set up: the six views one to a page, each drawn alone
    // with the title block (ProductionViewSheets), or a single view zoomed to its extents on one.
    bool PrintOn(QPrinter& printer) const;
    // The drawing into a rectangle of a painter (a report's drawing cell); nothing without a drawing.
    void PrintOnDC(QPainter& painter, const QRectF& rect) const;
    // The print preview of the drawing in a window of its own; its print button prints with the
    // print dialog.
    void OnPrintPreview();

    // --- The right click: the panel place under the cursor and its context menu -------------------
    // The point of the window seen through the camera in the drawing's coordinates, the panel place
    // or end face there selected in the offer, and the menu on it at that point; no menu when
    // nothing lies there. What escapes is shown to the user.
    void OnContextMenu(const QPoint& point);
    // The menu's commands: each asks the document's other views (the production data editor) for
    // that edit of the offer's selection.
    void OnAddVerticalOmega();
    void OnAddHorizontalOmega();
    void OnAddVerticalCut();
    void OnAddHorizontalCut();
    void OnRemovePanel();
    void OnAddPanel();
    void OnPanelMachining();
    // The omega and cut commands, removing a panel and its machining work on a place that holds a
    // panel; adding one on an end face or an empty place. A selection outside the unit's lists
    // throws std::out_of_range.
    void OnUpdatePanelEdit(platform::CommandState& state) const;
    void OnUpdateRemovePanel(platform::CommandState& state) const;
    void OnUpdateAddPanel(platform::CommandState& state) const;
    void OnUpdatePanelMachining(platform::CommandState& state) const;

    // The drawing saved under the name the user chooses in the save dialog, which offers DXF, our
    // drawing format and DWG (saved as DXF when the user agrees) and proposes a name after what
    // was drawn. A cancelled dialog saves nothing; nothing without a drawing.
    void SaveDrawingAs();
    // While the main window prepares a printed offer: ProductionDrawing::kSaveToOfferFolder writes
    // the drawing into the offer's drawing folder, any other request the report's temporary
    // drawing. False when nothing was written.
    bool SaveDrawingToFolder(qint32 request);
    // Reads a drawing file (empty: the current unit's temporary drawing) as the preview drawing,
    // and the drawing is seen whole again; the active drawing stays. False when it cannot be read.
    bool OpenDrawingFile(const QString& path);

    // The production data editor's hints: only the omega profiles shown, a view drawn, the current
    // view drawn again, the simplified drawing switched; each with the whole drawing seen again.
    void OnUpdate(DocumentView* sender, int hint, const UpdateHint* object) override;
    bool OnCmdMsg(int id, platform::CommandState* state) override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // the context menu's commands, as OnCmdMsg answers them; false for any other command
    bool OnMenuCommand(int id, platform::CommandState* state);
    // what the drawing does once it drew again
    void OnRedrawn(bool resetCamera, bool invalidate);
    // the camera takes the window's size; at zoom factor 1 it shows the whole drawing again
    void FitCameraToWindow();
    void ZoomToExtents();
    // the bars scroll over that many pixels, each at rest in the middle; the camera does not move
    void SetScrollSizes(const QSize& total);
    void CentreScrollBars();
    // the magnified picture's size at the zoom factor, and the camera at that zoom
    void ApplyZoom();

    CZEFDoc& m_document;
    ProductionDrawing m_drawing;
    CadCamera m_camera;
    double m_dZoomFactor = 1.0;
    QSize m_scrollSize;
    // the bars are being set by the view itself: the camera stays
    bool m_bSettingScroll = false;
};
