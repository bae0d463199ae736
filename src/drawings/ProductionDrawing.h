#pragma once

#include "drawings/MissingBlockWarning.h"
#include "platform/cad/CadApplication.h"
#include "platform/cad/CadExtents.h"
#include "platform/cad/CadProperties.h"

#include <QHash>
#include <QList>
#include <QPointF>
#include <QString>
#include <QtGlobal>
#include <array>
#include <functional>
#include <memory>
#include <optional>

class CadBlock;
class CadDrawing;
class CadGraphic;
class CadGraphicList;
class CadLayer;
class CadMatrix;
class COffer;
class ReportValueTags;
enum class CadGraphicKind;
struct infoDwg;
struct infoOggettiCad;
struct infoPannelliSezione;
struct svilPann;

// The executive (production) drawing of the current unit: the drawing state and the operations
// that draw the unit's modules, section objects and dimensions into the active drawing. The
// production drawing view owns one and shows its drawing; the operations work on the loaded unit
// of the offer, without windows.
//
// Lengths are millimetres of the unit; one drawing unit is one millimetre. What the engine
// refuses (a layer the drawing lacks) ends the operation with a DrawingEngineError; the messages
// the operations show themselves go through platform::showMessage.
class ProductionDrawing
{
public:
    // documentTextHeight: the document's dimension text height, 0 until the first dimension of
    // a new document takes the drawing's
    ProductionDrawing(COffer& offer, double& documentTextHeight);
    ~ProductionDrawing();
    ProductionDrawing(const ProductionDrawing&) = delete;
    ProductionDrawing& operator=(const ProductionDrawing&) = delete;

    // --- Drawing state --------------------------------------------------------------------------
    // Makes the drawing the active one, opened for that unit row, and takes its layers "quote"
    // and "profili" (null where it has none). Null closes nothing: no drawing is active then.
    void TakeDrawing(CadDrawing* drawing, qint32 unitId);

    CadDrawing* m_pDrawing = nullptr;       // the active drawing; the engine owns it
    qint32 m_nTemplateUnitId = -1;          // unit row the template was last opened for
    CadLayer* m_pQuoteLayer = nullptr;      // "quote", taken with the drawing
    CadLayer* m_pProfileLayer = nullptr;    // "profili", taken with the drawing
    CadBlock* m_pTitleBlock = nullptr;      // the title block's definition "Cartiglio"
    // of the dimensions, set for each unit by the view; the document keeps the first one
    double m_dDimensionTextHeight = 40.0;
    qint32 m_nCurrentViewType = 1;          // the view type 0 to 5 a single-view drawing shows
    bool m_bAllViews = false;               // the six views were drawn, not one
    // y of a view drawn below the current one (the plan); 0 while the main view is drawn
    qint32 m_nViewYOffset = 0;
    // x where the modules of the lower and the upper row start, set before each view
    double m_dLowerLevelOffset = 0.0;
    double m_dUpperLevelOffset = 0.0;
    // working values of the dimension chains; the last is the outermost chain's position
    std::array<double, 6> m_dDimensionChains{};
    bool m_bSimplified = false;             // the sections leave part of their objects out
    // visibility of "QUOTEESECUTIVO" and "QUOTEPANNELLI" before the simplified mode hid them
    bool m_bSavedExecutiveDimensions = false;
    bool m_bSavedPanelDimensions = false;
    double m_dPlanGap = 1000.0;             // between the current view and the plan below it

    // --- Section objects --------------------------------------------------------------------------
    // The entity of a section's CAD object (infoOggettiCad gives the kinds), placed at the origin;
    // the geometric kinds also at the view y offset. The entity of a geometric kind is returned;
    // a dimension kind, a kind without entity and a missing layer ("Layer %s non trovato")
    // return none.
    CadGraphic* DrawCadObject(const infoOggettiCad& object, double xOrigin, double yOrigin);
    // Mirrors the selected graphics about the centre of the selection's extents: left to right,
    // or top to bottom when leftRight is false.
    void MirrorSelection(bool leftRight);
    // Unites the graphic's extent (at least 1 wide and high, in whole units) with the drawing
    // rectangle of the section at that 1-based position, between the section's two extent hooks.
    void StoreSectionExtent(const CadGraphic* graphic, int sectionPos);
    // "PenColor" of the graphic, with the type of the value given.
    static void SetGraphicPenColor(CadGraphic& graphic, const CadValue& colour);
    // A horizontal or vertical double line of that width with its pen colour, on the layer when
    // one is named (a layer the drawing lacks: "Layer %s non trovato", and the line stays on its
    // layer).
    CadGraphic* AddDoubleLine(double x1, double y1, double x2, double y2, double width, const QString& layerName);

    // --- The unit's rows ------------------------------------------------------------------------------
    // The x offsets of the lower and the upper row from the unit's modules and its sections
    // before the split.
    void ComputeLevelOffsets();
    // Where the technical compartment stands: the sections' length up to the first treatment
    // section (from the split on in a vertical unit), or, for a compartment placed by the split
    // section, the length up to and with it.
    double GetUnitDrawingLength() const;
    // a section of the unit is supplied as a component only
    bool IsComponentOnlyUnit() const;

    // --- Dimensions -----------------------------------------------------------------------------------
    // A dimension of the points (x1, y1) and (x2, y2), at the view y offset, in the dimension
    // style, on the layer (empty: "quote"), the text a prefix of its value and a value above 0
    // standing for the measured one. None when the points lie 50 apart, or 0 apart for the
    // horizontal and the vertical one. Side: horizontal 3 below the points, else above; vertical
    // 2 right of them, else left; the linear one takes its line 100 above the first point.
    CadGraphic* AddHorizontalDimension(double x1, double y1, double x2, double y2, int side, double value,
                                       const QString& layer, const QString& text);
    CadGraphic* AddVerticalDimension(double x1, double y1, double x2, double y2, int side, double value,
                                     const QString& layer, const QString& text);
    CadGraphic* AddLinearDimension(double x1, double y1, double x2, double y2, int side, double value,
                                   const QString& layer, const QString& text);
    // A text at (x2, y2) with an arrow of that size to (x1, y1). Arrow kind 1 is the block
    // arrow, 2 a text without box. A layer the drawing lacks shows "Problema con layer %s" and
    // leaves the leader where it was made.
    CadGraphic* AddLeaderDimension(double x1, double y1, double x2, double y2, const QString& text,
                                   double arrowSize, qint16 arrowKind, const QString& layer);
    // Writes the dimension style into a dimension; the first dimension of a new document fixes
    // the document's text height from the drawing's.
    void ApplyDimensionStyle(CadGraphic& dimension);

    // --- Face profiles and module dimension chains -------------------------------------------------
    // What a view shows of a module face it sees edge-on (face index 0 to 5, above 5 an extra
    // face): a tick for each division-only omega, on "OMEGA" (or "profili" when the drawing lacks
    // it), and the chain of panel dimensions between the omegas on "QUOTEPANNELLI", closed towards
    // the far end of the face. Transverse takes the face's horizontal omegas, and ticks only. x and
    // y place the module's left outer edge and base in a view of that view type whose band starts
    // at viewBase (a module above it stands on another); the rotation the caller passes changes
    // nothing. The technical compartment is the offer's last module itself, not a copy of it.
    void DrawFaceProfiles(int face, bool transverse, double x, const infoPannelliSezione& module, double rotation,
                          double y, int viewType, double viewBase);
    // The dimensions of one module in the view being drawn: its length (and, with
    // dimensionOption, the length above an end or side view), in the plan views the chain of
    // the panel joints across face 4 or 5 and the technical compartment's widths, and the
    // protrusions of the dampers beside a unit of one module. xEnd and xStart: the module's right
    // end and left outer edge; height: the frame's height; yBase: its bottom; face: the face index
    // the view shows. The two integers are not read. The technical compartment is the offer's last
    // module itself. Leaves the view's outermost dimension chain position below (or above) the
    // module's chain.
    void AddModuleDimensions(double xEnd, double height, double xStart, const infoPannelliSezione& module,
                             double yBase, int face, int, int, bool dimensionOption);

    // --- Blocks ---------------------------------------------------------------------------------------
    // The engine's open drawings; the block drawings an import opens stay open in it.
    CadApplication m_application;
    // The folder of the block drawings and the template (Path\DWGPATH, "./DWG/" when not set),
    // read anew each time; a file's path is the folder and its name joined as they stand.
    static QString DrawingsFolder();
    // The block drawing file and the layer of a block listed in FILEDWG (names compared as the
    // catalogue compares texts). Not listed: both emptied and false; no catalogue open: false with
    // both left as they were.
    static bool FindBlockFile(const QString& blockName, QString& file, QString& layer);
    // The block's definition in the active drawing, imported from the block drawing at path (opened
    // once and kept open) when the active drawing lacks it. Null when there is no such block or the
    // file cannot be read (told once a drawing pass, naming the file, with unreadable set).
    // The source block keeps its graphics; one on a layer the active drawing lacks is left out
    // ("Layer %s non esiste in esecutivo.dwg ?").
    CadBlock* ImportBlockDefinition(const QString& path, const QString& blockName, bool* unreadable = nullptr);
    // A reference to the listed block with its lower left corner on (x, y + view y offset), on the
    // block's FILEDWG layer when it has one; null when the block cannot be had, after a message,
    // or for a block FILEDWG lacks after the drawing's warning of missing blocks.
    CadGraphic* InsertBlockByName(const QString& name, double x, double y, double z, double scaleX, double scaleY,
                                  double thirdFactor, double rotation);
    // A reference to the record's block placed as the record says (infoDwg gives the fields) at x and
    // base y in the module, at index among its drawing records; the placed extents are written back
    // into the record for the records after it; null as for a block by name. std::out_of_range
    // when the record refers to one before the first.
    CadGraphic* InsertRecordBlock(infoDwg& record, double x, const infoPannelliSezione& module, int index,
                                  double baseY);
    // Selects the graphics inside the rectangle (borders included) but those of the structural
    // layers, of one section unless sectionId is -1; in mirror mode each is marked so that a later
    // selection in mirror mode passes it over.
    void SelectSectionGraphics(double x1, double y1, double x2, double y2, bool mirrorMode, qint16 sectionId);

    // --- Base and module frames ---------------------------------------------------------------------
    // The base under the whole unit in the view being drawn, on its base line y: from x0 to x1 + 2P
    // (P the profile size). A base on feet gets its feet, "PIED250" below the line or "PIED250F" in
    // two rows in the bottom view, in runs of at most 2000 mm that leave a rotary recuperator's
    // length free outside the end views; a base frame its profile on "int". Nothing for a unit
    // without base or with a section supplied as a component only.
    void DrawBase(double x0, double x1, double y);
    // One module in the view being drawn, its left outer edge at xStart and base at yBase, xEnd =
    // xStart + module length, of that frame height, showing the module face of index face (0 to 5):
    // its objects (DrawModuleObjects), unless the frame is skipped its corner blocks, frame outlines
    // and, unless skipObjectsAndDimensions, its dimensions; the omega profiles of the face, the
    // crosses of open end faces and the end signs of the top view. The objects on "QUOTEESECUTIVO"
    // and "OMEGA" are drawn by no view once the module's objects were drawn. The integer is not read.
    // std::out_of_range for a face the module lacks.
    void DrawModuleFrame(double xEnd, double height, double xStart, infoPannelliSezione& module, double yBase,
                         int face, bool skipFrame, bool skipObjectsAndDimensions, int, int dimensionOption);

    // --- A module's objects -----------------------------------------------------------------------------
    // What the sections prepared for one module, in the view being drawn: the blocks of its drawing
    // records and its CAD objects, each graphic marked with its section ("IDSECTION") and on its
    // record's layer, the graphics of each cluster made into a block "Gruppo<n>", then the
    // graphics of the sections drawn reversed mirrored in their place, and in a vertical unit the
    // whole module mirrored about its middle. The module is placed at xStart on yBase; depthBase
    // is the base the side views stand on. selectedOnly draws no record, and only the objects
    // marked for it. The technical compartment (the last module of a unit with one) shows its
    // objects in the plan only, beside the unit on its connection side.
    void DrawModuleObjects(infoPannelliSezione& module, double yBase, double xStart, double depthBase,
                           bool selectedOnly);
    // Moves every selected graphic by (dx, dy).
    void MoveSelection(double dx, double dy);

    // --- The views --------------------------------------------------------------------------------------
    // One view type (0 to 5) of the unit's modules, in the band at viewOffset: each module placed in
    // its row and framed with the face the view shows, with its objects and dimensions, the modules
    // of the second part laid out from mirrorStart leftwards, the profiles of the faces seen
    // edge-on, the plan's module lengths and the base. The technical compartment is drawn last in
    // the plan views, beside the unit. Moves the level offsets; the caller restores them.
    // std::out_of_range for a module of a plan view without sections.
    void DrawView(int viewType, double viewOffset, double mirrorStart);
    // The six views of the unit into the emptied drawing, one band above the other: the two end
    // views, the two sides, the plan and the view from below, each as it is drawn alone (its
    // objects, base and dimension chains), a view that would reach into the one below it raised
    // clear of it (and the views above with it); the title block around them when the last
    // drawing options asked for it. Nothing without a drawing.
    void RegenerateDrawing();
    // A view the last RegenerateDrawing drew: its view type, the y it was drawn from (its band's
    // offset and what raised it) and where its graphics stand.
    struct DrawnView
    {
        int viewType = 0;
        double base = 0.0;
        CadExtents extents;
    };
    // the views the last RegenerateDrawing drew, in drawing order (a view that drew nothing has
    // none); each stands clear above the one before it
    const QList<DrawnView>& SixViews() const { return m_sixViews; }
    // The unit's overall dimensions around the single view just drawn (the current view type): the
    // unit length below a side view, the part heights and the total height left and right of the
    // side and end views, the widths beside the plan, and a vertical unit's two part lengths. Sets
    // the outermost chain position of the side views and the plans, and leaves the lower level
    // offset at the right end of the view. Nothing for a unit with a component-only section. The
    // chains stand clear of what the view drew beside the unit from graphic viewFirst on.
    void AddViewDimensions(int viewFirst = 0);
    // The texts of the dimensions from index first on that do not fit between their extension
    // lines, or stand over another text or by another dimension's line, moved beside their
    // dimension where they stand clear: past the end of a chain, lifted above the chain's texts
    // with a leader, below the line or further along it; as they were where nothing is clear.
    // Dimensions on hidden layers take no part.
    void PlaceDimensionTexts(int first);
    // The names that the block drawings write on the blocks placed from index first on, taken out
    // of the blocks and written as texts of the drawing, each clear of every line and every other
    // text: where the block drawing put it, else elsewhere inside its block, else beside it.
    void PlaceBlockNames(int first);
    // Between two rows of dimensions: the offer's spacing, or more where the texts are higher, so
    // that a row's texts with their gap and half a text clear above them stay below the next
    // row's line.
    double DimensionRowSpacing() const;
    // The current view type alone, at the view y offset (the main view at 0 empties the drawing
    // first), with its overall dimensions unless only the technical compartment is drawn. Nothing
    // without a drawing.
    void DrawCurrentView();
    // Inverts the layer of the selector (3 "PROFILIOMEGA", 2 "QUOTEESECUTIVO", 1 "QUOTEPANNELLI",
    // else "OMEGA") and draws the current view again, with the plan below it and the title block
    // as the drawing options ask; the current view type stays.
    void ToggleLayers(int layerSelector, qint32 options);
    // Shows the layer of the selector (as ToggleLayers, but 2 is left alone), or hides a shown one
    // by toggling it.
    void SetLayerVisible(int layerSelector, bool show);
    // What the production data editor's hints ask of the drawing: value is the hint object's,
    // the view type in its low 16 bits and the drawing options in its high 16. Nothing without a
    // drawing.
    void ApplyHint(int hint, qint32 value);
    // Drawing options: the plan below the current view, the title block, both; any other value
    // (the editor adds 10000 when it draws the technical compartment alone) draws neither.
    static constexpr qint32 kOptionPlan = 1;
    static constexpr qint32 kOptionTitleBlock = 1000;
    static constexpr qint32 kOptionPlanAndTitleBlock = 1001;
    // the options of the editor's last hint or layer toggle; the six views take the title block's
    qint32 m_nDrawingOptions = 0;
    // What the window does once the drawing changed: fits its camera to the drawing, repaints.
    std::function<void(bool resetCamera, bool invalidate)> m_onRedrawn;
    qint16 m_nDrawingModule = -1;           // the module being drawn

    // --- Hit test and the context menu's selection ------------------------------------------------
    // The panel under a click at (x, y) of the current view, drawn alone: the offer's selected
    // module and panel (of the module's face of the current view type) are cleared, then set to
    // the first panel place whose clear opening holds the point (borders included) and a copy of
    // it is returned. Beside every panel of an end view, on its first module, the unit's end face
    // is selected instead and nothing returned.
    std::optional<svilPann> HitTestPanel(double x, double y);
    // the selected panel's value in the offer for the unit's first and second end face
    static constexpr qint32 kFirstEndFace = -2;
    static constexpr qint32 kSecondEndFace = -3;
    // The selected panel place of the current view's face; null for no panel or an end face.
    // std::out_of_range when the selection is outside the module, face or panel list.
    const svilPann* SelectedPanelPlace() const;
    // the selected place holds a panel: what the panel edits work on
    bool SelectionHoldsPanel() const;
    // an end face or an empty place is selected: a panel can be added there
    bool SelectionTakesPanel() const;
    // The line that heads the context menu: the hit panel's clear opening and position, or the
    // selected end face's module size; empty when nothing is selected.
    QString SelectionCaption(const std::optional<svilPann>& hit) const;

    // --- Template and title block ---------------------------------------------------------------------
    // "Esecutivo.dwg" of the drawings folder, kept as our own drawing file "Esecutivo.tcw"
    static QString TemplatePath();
    // Makes the template the active drawing of the loaded unit: an open template of that unit is
    // kept; otherwise the drawing open before is closed unsaved and the template opened, with
    // "TileMode" 1, its layers "quote" and "profili" and its title block. A template that cannot
    // be read shows its path with the reason and leaves no drawing: false.
    bool StartCadEngine();
    // Every graphic of the active drawing goes, in order, into one group that becomes the block
    // "Cartiglio", kept as the title block.
    void PrepareTitleBlock();
    // The title block around everything drawn, its texts filled: scaled so that the drawing fits
    // the room its frame leaves; nothing without a title block.
    void PlaceTitleBlock();
    // The tagged texts of an inserted block reference filled and its graphics, placed as the
    // reference places them, moved into target; the reference is gone afterwards.
    void FillTitleBlockTexts(CadGraphic& target, CadGraphic& reference);
    // Fills the tags of the container's texts ("/vAccessorio", the first "/v<n>", the first
    // "/d<n>") and moves every graphic of it into block: a group's children, or the graphics of
    // a reference's block as the reference places them.
    void ResolveBlockTexts(CadGraphic& container, CadGraphic& block, const QString& accessoryText);
    // what the title block's value tags read, one run a title block
    ReportValueTags& TitleBlockValues();

    // --- Drawing files --------------------------------------------------------------------------------
    // What a file name's extension asks for, compared without regard to case: our own format
    // ".tcw", ".dxf", or ".dwg", which cannot be written here.
    enum class FileFormat { Unknown, Native, Dxf, Dwg };
    static FileFormat FileFormatOf(const QString& path);
    // The name a save proposes, made a valid file name: after the six views
    // "Off<year>-<number>-<customer>-Pannelli.dxf", after a single view
    // "<customer>-Off<year><number>-<reference>-<view letter>.dxf" (letter 'A' + view type).
    QString DefaultFileName() const;
    // Writes the active drawing under the name the user gave: ".tcw" is appended to a name without
    // one of the three extensions; for a ".dwg" name the user is asked whether to save the same
    // name with ".dxf" instead (No saves nothing). False when nothing was written; a write that
    // fails shows its reason. Nothing without a drawing.
    bool SaveDrawingAs(QString answer);
    // kSaveToOfferFolder writes the drawing as DXF into the offer's drawing folder (made when
    // missing, the unit's file overwritten); any other request writes the unit's temporary
    // drawing for the report. False when nothing was written; a failed write shows its reason.
    bool SaveDrawingToFolder(qint32 request);
    static constexpr qint32 kSaveToOfferFolder = 999;
    // "DWG/<customer>-Off<year><number>/<customer>-Off<year><number>-<reference>-<unit row>.dxf",
    // relative to the working folder
    QString OfferDrawingPath() const;
    // "DWG/TEMP/dwg<unit row>.tcw", relative to the working folder
    static QString TemporaryDrawingPath(qint32 unitRow);
    // Reads a drawing file as the preview drawing, in place of the one before (an empty path: the
    // current unit's temporary drawing); the active drawing stays as it is. False, with the reason
    // and no preview drawing, when the file cannot be read.
    bool OpenDrawingFile(const QString& path, QString* error = nullptr);
    std::unique_ptr<CadDrawing> m_pPreviewDrawing;  // what the report's drawing cell shows

private:
    // the plan below the current view and the title block, as the options ask; fromLayerToggle
    // chooses the toggle's offset rules over the hints'
    void DrawPlanAndTitleBlock(qint32 options, bool fromLayerToggle, bool panelDimensionsShown);
    void Redrawn(bool resetCamera, bool invalidate) const;
    // the current view type at the view y offset, from the rows' level offsets, with its overall
    // dimensions unless only the technical compartment is drawn
    void DrawViewAlone();
    // in the plan, the sections' chains across it from index first on that stand inside the
    // module frames set beside the plan on their line's side, a chain that repeats one moved
    // before it left out
    void SetSectionChainsBesideThePlan(int first);
    // the box round what the graphics from index first on show between the two heights (above
    // the view y offset)
    CadExtents ExtentsAcross(int first, double low, double high) const;
    // the layer of that name; a DrawingEngineError naming it when the drawing lacks it
    CadLayer& RequiredLayer(const QString& name) const;
    // the feet of a run of the base from xStart to xEnd, its length given
    void DrawFeetRun(double xStart, double xEnd, double length, double y);
    void DrawBaseFrameProfile(double x0, double x1, double y);
    void DrawCornerBlocks(double xEnd, double height, double xStart, double yBase);
    void DrawFaceOmegas(const infoPannelliSezione& module, double xStart, double yBase, int face);
    void DrawEndMarks(const infoPannelliSezione& module, double xEnd, double height, double xStart, double yBase,
                      int face);

    // --- A module's objects ---
    // the graphics of each section cluster met while a module's objects are drawn
    using SectionClusters = QList<QList<CadGraphic*>>;
    void DrawCompartmentObjects(const infoPannelliSezione& module);
    // one pass over the module's records and objects: those of a section, or the others
    void DrawModulePass(infoPannelliSezione& module, double yBase, double xStart, bool selectedOnly,
                        bool sectionPass, SectionClusters& clusters);
    void MakeClusterBlocks(const SectionClusters& clusters);
    void MirrorReversedSections(infoPannelliSezione& module, double depthBase);
    void MirrorWholeModule(const infoPannelliSezione& module, double xStart, double coilDepth);
    // the selection mirrored about the vertical line through x, then cleared
    void MirrorSelectionAbout(double x);

    // --- The blocks' names ---
    // a block's name as its block drawing writes it, in the block's coordinates
    struct BlockName
    {
        QString text;
        QPointF anchor;
        double height = 0;
        QString font;
        QString layer;
    };
    struct ShownName;
    // the block's names, taken out of its definition and kept for the other views drawn with it
    QList<BlockName> TakeBlockNames(CadBlock& block);
    // the names of the blocks that the graphic places, mapped by placed; they belong to no section,
    // so that a section's mirroring in a later view leaves them where they stand
    void CollectBlockNames(const CadGraphic& graphic, const CadMatrix& placed, QList<ShownName>& names);

    // the active drawing; a DrawingEngineError without one
    CadDrawing& Drawing() const;
    // "TileMode" := 1 in the type the drawing keeps it
    static void SetTileMode(CadDrawing& drawing);
    // the dimensions of a dimension kind of section object, each marked with the section
    void DrawDimensionObject(const infoOggettiCad& object, double xOrigin, double yOrigin);
    QString DefaultDimensionLayer() const;
    // the steps the horizontal, vertical and linear dimensions share, up to their vertices; none
    // for a distance of 50, or 0 but for a linear one
    CadGraphic* NewDimension(CadGraphicKind kind, double distance, const QString& layer, const QString& text);
    void ApplyValue(CadGraphic& dimension, double value) const;
    // writes the active drawing in that format, showing the reason of a failure
    bool WriteDrawing(const QString& path, FileFormat format) const;

    COffer& m_offer;
    double& m_documentTextHeight;
    std::unique_ptr<ReportValueTags> m_titleBlockValues;
    // gathered by the drawing commands (a redraw, a view, a layer toggle, a hint), told at their end
    MissingBlockWarning m_missingBlocks;
    QList<DrawnView> m_sixViews;
    QHash<QString, QList<BlockName>> m_blockNames;
};
