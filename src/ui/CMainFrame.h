#pragma once

#include "casing/ProductionHost.h"
#include "offer/LastPreviewPrint.h"
#include "offer/OfferViews.h"
#include "reports/CPrnGridView.h"
#include "sections/base/SectionChangedNotifier.h"
#include "sections/base/SectionRowHost.h"
#include "ui/CFolderListBar.h"
#include "ui/CWorkspaceBar.h"
#include "ui/CWorkspaceBar1.h"
#include "ui/CWorkspacePropsBar.h"
#include "ui/UnitDrawingHost.h"

#include <QList>
#include <functional>
#include <memory>
#include <QMainWindow>
#include <QPointer>

class CBaseSect;
class CVentMandata;
class CDlgTratSheet;
class QLocale;
class CWaitDialog;
class CompleteOfferChoices;
class CompleteOfferPrompt;
class CMyDialogBar;
class CProduzioneDwgView;
class CZEFDoc;
class CZEFView;
class OfferInfoChoices;
class OfferInfoPrompt;
class OfferReportPrinting;
class OfferNumberPrompt;
class ProductionDrawingsForPrint;
class QComboBox;
class QMenu;
class QPainter;
class QRectF;

namespace platform {
class CommandRouter;
class DockPane;
class StatusBar;
class ToolBar;
}

// The program's main window: the menu bar, the main toolbar with the unit list, the drawing
// toolbar, the unit data bar, the docking panes around the main view and the status bar. Its
// commands go through its command router, whose update handlers keep menus, buttons and keys in
// step with the document; the main view may claim a command first.
class CMainFrame : public QMainWindow,
                   public OfferViews,
                   public UnitDrawingHost,
                   public SectionRowHost,
                   public ProductionHost
{
    Q_OBJECT
public:
    // the toolbar resources
    enum Toolbar { MainToolbar = 128, DrawingToolbar = 323 };
    // The places of the main toolbar's buttons that the frame changes.
    enum MainToolbarButton { UnitComboButton = 13, SpareButton = 15, PriceDetailButton = 16 };
    // From this internal-use level on the price detail and the drawing toolbar are offered.
    static constexpr unsigned kInternalUseLevel = 10;
    // how long the start picture stays up unless a key or a click takes it down
    static constexpr int kSplashTimeMs = 4000;

    explicit CMainFrame(CZEFDoc& document, QWidget* parent = nullptr);
    ~CMainFrame() override;

    CZEFDoc& GetDocument() const { return m_document; }
    CZEFView* GetMainView() const { return m_pMainView; }
    platform::CommandRouter& Commands() const { return *m_commands; }
    platform::StatusBar* GetStatusBar() const { return m_statusBar; }
    platform::ToolBar* GetMainToolBar() const { return m_mainToolBar; }
    // null below the internal use level, where the drawing toolbar is never shown
    platform::ToolBar* GetDrawingToolBar() const { return m_drawingToolBar; }
    QComboBox* GetUnitCombo() const { return m_unitCombo; }
    CMyDialogBar* GetUnitBar() const { return m_unitBar; }
    CWorkspaceBar* GetSectionFormPane() const { return m_sectionFormPane; }
    CWorkspaceBar1* GetPalettePane() const { return m_palettePane; }
    // The production panel tree, made the first time it is asked for (production mode shows it)
    // in the place the last run's layout left it.
    CFolderListBar* GetPanelTreePane();
    CWorkspacePropsBar* GetPropertiesPane() const { return m_propertiesPane; }

    // Shows the window: the first time as the last run left it, or maximized when no run has
    // left it, whatever is asked; as asked afterwards.
    void ActivateFrame(Qt::WindowStates requested = Qt::WindowNoState);
    // The window's size and place and its bars and panes into the settings, for the next run.
    void SaveWindowLayout() const;

    // The menu titles, items and prompts and the toolbar tips in the interface language; a menu
    // text the table lacks keeps the one the menu has.
    void TranslateMenuBar();
    // The caption: the firm's name and the program's title in the interface language.
    void OnUpdateFrameTitle();
    // The status bar prompt of a command.
    static QString GetMessageString(int command);
    // The tip of a toolbar button in the interface language; false for a command without one.
    static bool GetToolbarButtonToolTipText(int command, QString& text);
    // The kit rebuilds a toolbar: the main toolbar gets its unit list back; others change nothing.
    void OnToolbarReset(int toolbar);

    // The unit data bar, the unit list and the unit property pane from the offer's current
    // unit; nothing while the offer loads a unit.
    void UpdateUnitBar();
    // The unit's length and weight in the unit bar and its modules in the property pane, as a
    // rebuilt casing changes them; the other figures stay.
    void ShowUnitLengthAndWeight();
    // The unit's price in the unit bar, none while it has none (a section changed since).
    void ShowUnitPrice();
    // The sections of the offer's current unit with their views, recomputed; the wait dialog, when
    // given, shows the offer and the progress. False when the unit could not be loaded (it is
    // then dropped) and for a unit without sections.
    bool LoadUnitSections(CWaitDialog* wait);
    // The user chose another unit of the list: after a question, and the one about unsaved
    // changes, it is loaded.
    void OnUnitComboSelChange(int entry);
    // A section changed: the unit drawing shows it; the unit's figures are computed again and the
    // unit bar and the property pane show them (in production the built casing's).
    void OnSectionChanged() override;

    // What the start sheet asks of the frame: a new offer in place of the open one; a stored
    // unit copied into the open offer through the transfer file (the new unit's key, -1 when the
    // copy failed, shown).
    void StartNewOffer();
    qint32 CopyUnitIntoOffer(qint32 idUnitRow);

    // The new-offer and new-unit commands, also as unit templates: after the question about
    // unsaved changes the section views go and the offer starts an empty unit; a new unit stays
    // in the offer, and the next save adds it there.
    void OnNewOffer();
    void OnNewUnit();
    void OnNewTemplateOffer();
    void OnNewTemplateUnit();
    // the drawing reset, the section views removed, a new offer or unit begun and shown
    void StartAfresh(bool newOffer, bool templateMode);
    // The start sheet's open-offer page on the unit templates; the chosen template's first unit
    // is loaded in template mode.
    void OnOpenTemplate();
    // After a question: the current unit deleted, then a new unit of the offer, or a new offer
    // when it was the last one (as templates in template mode).
    void OnDeleteUnit();
    // After a question: the whole offer deleted, then a new offer; when it cannot be deleted
    // whole nothing is, and it stays open.
    void OnDeleteOffer();
    // The size wizard; the chosen model is applied.
    void OnSizeSelection();
    // The unit rebuilt on a catalogue model, recomputed, its junctions and fans placed again.
    void ApplySelectedModel(int model);

    // File > Open: the start sheet's open-offer page, then the chosen offer and unit loaded with
    // the unit's sections.
    void OnOpenOffer();
    // The section palette's start button: the start sheet with all its pages; a new unit from a
    // template gets the template's sections, a chosen offer is opened at its first unit.
    void OnStartSheet();
    // The offer's first unit with its sections; false, shown, when the offer cannot be loaded.
    bool OnOpenOfferById(qint32 idOffer);
    // The current unit's sections read from the templates database; they then belong to the
    // offer being edited.
    void OnReopenOffer();

    // The options dialog; a changed interface language retranslates the windows.
    void OnOptions();
    // The interface language changed from the one of that locale: the menus, the bars, every form
    // and the open sheets in it, their figures in its marks.
    void FollowLanguageChange(const QLocale& previousLocale);
    void OnArchives();

    // The current offer to a transfer file in the export folder, named after the user and the
    // offer's number; a transfer file to a new offer.
    void OnOfferExport();
    void OnOfferImport();

    // The air treatment sheet beside the main window; one at a time: while it is open the
    // command brings it to the front.
    void OnAirTreatment();
    CDlgTratSheet* GetAirTreatmentSheet() const;

    // "Uso Interno" of the options, read as an unsigned number: a negative level counts as high.
    static unsigned InternalUseLevel();

    // --- Section form views ---------------------------------------------------------------------
    // The class of a section type code's form view; empty for a code without a view.
    static QString SectionViewClass(int typeCode);
    // the section form view classes that are built, by the names the section types ask for
    static void RegisterSectionViewClasses();
    // A form view for the section, given the section and its type code, at a place of the
    // section views (-1 the end). False, with the place left empty, when the view cannot be
    // made; std::out_of_range for a place outside the list.
    bool CreateSectionView(int typeCode, CBaseSect* section, int position);
    // The view of a section index in the section pane; 1002 the production data view; any
    // other index, and a section without a view, the pane's default view.
    void OnShowSectionView(int index) override;
    // Deletes the section at an index with its view, and a fan's companion after it; 0 when no
    // section stands there.
    int OnDeleteSection(int index) override;
    // What a section form adds or deletes: as the frame's own additions, at the index given.
    void InsertSectionAt(int type, int index) override;
    void RemoveSectionAt(int index) override;
    // Every section view goes; the pane shows its default view.
    void OnRemoveSectionViews();
    // the view of each section of the unit, in unit order; null where a view could not be made
    const QList<QWidget*>& GetSectionViews() const { return m_arrSectionViews; }
    // Where the production data view is shown; not owned.
    void SetProductionDataView(QWidget* view) { m_pProductionDataView = view; }
    // The production data view, made the first time it is asked for: most runs never enter
    // production, and the editor is costly to build.
    QWidget* ProductionDataView();
    // the view the frame made active last (the one the section pane switched to)
    QWidget* GetActiveView() const { return m_pActiveView; }

    // --- Adding and moving sections -------------------------------------------------------------
    // Position codes of OnAddSection: 0 appends, -2 puts the section first, 1 to 60000 at that
    // index; kAfterSelection + a code the same with the bookkeeping of the user's own junctions
    // and inspection sections (kAfterSelection alone is the palette's code).
    static constexpr int kAfterSelection = 65000;
    static constexpr int kFirstPlace = -2;
    // wParam of a section the frame adds itself: the type code in the low word
    static constexpr quint32 kOwnAddition = 0xFFFF0000;
    // A section of the type code in wParam's low word at the place of the position code, with
    // its view, placed after the offer's selected section by the rules of the unit (a fan
    // brings its companion along), then the unit recomputed when it follows changes. Answers 1;
    // std::out_of_range for a place outside the unit.
    int OnAddSection(quint32 wParam, int lParam);
    // Moves the section at source to destination together with its view, a fan with its
    // companion; then the automatic junctions are placed again. Answers 1; std::invalid_argument
    // for a source or destination outside the unit.
    int OnMoveSection(int destination, int source) override;
    // The section commands 31000 to 31040: the section of the command's type added as from the
    // palette, without the bookkeeping; a command without a type does nothing.
    void OnAddSectionCommand(int command);
    // A junction at a 0-based index, without the placement after the selected section, with the
    // unit's catalogue data; on top when asked or when the section it follows on its level is.
    // Null when none could be made.
    CBaseSect* InsertJunctionAt(int index, bool onTop);
    // The automatic junctions of a unit whose sections are all complete removed and placed
    // again: at the split, beside a former split candidate, around silencers and fans, and
    // wherever a module grows longer than a module may be. The user's own junctions stay. An
    // edit of the unit only when its row of sections ends otherwise than it was.
    void ArrangeJunctions() override;

    // --- Unit recompute -------------------------------------------------------------------------
    // The section views write their controls, the sections are renumbered and the model applied
    // again, the views recompute (with a model and recompute on change), then the unit's length,
    // height and bar; nothing while recompute is not allowed.
    void RecomputeUnit();
    void OnRecomputeUnit() override { RecomputeUnit(); }
    // A real-time grid view changed a value: the unit is recomputed when it follows changes.
    void OnGridValueChanged();
    bool IsRecomputeAllowed() const { return m_bRecomputeAllowed; }
    void SetRecomputeAllowed(bool allowed) { m_bRecomputeAllowed = allowed; }
    bool IsRecomputeOnChange() const { return m_bRecomputeOnChange; }
    void SetRecomputeOnChange(bool onChange) { m_bRecomputeOnChange = onChange; }
    // Recompute on change switched; the unit is recomputed when it goes on.
    void OnToggleRecompute();

    // OfferViews: what the offer tells the frame while it clears or loads a unit.
    void DestroySectionViews() override { OnRemoveSectionViews(); }
    bool AddSectionView(CBaseSect& section) override;
    void UnitRebuilt() override;

    // The save commands: the offer information sheet, then the offer saved, or the unit saved as
    // a new template, with the progress on the status bar. True once saved.
    bool OnSaveOffer();
    bool OnSaveUnitAsTemplate();
    // Before the open offer or unit is replaced, deleted or closed: when it holds unsaved
    // changes the user is asked whether to save them first. Yes saves through the offer
    // information sheet; false when the user cancels or the save does not happen, and the
    // command must then change nothing.
    bool AskToSaveChanges();
    // Who answers the sheet (for the save and print commands) and the offer number in place of
    // their dialogs; null the dialogs.
    void SetSavePrompts(OfferInfoPrompt* info, OfferNumberPrompt* number);
    // The price command: the grids write into the sections, then the unit price sheet; after
    // OK the unit bar shows the price.
    void OnPriceCalculation();
    // The price detail command: the automatic junctions placed and the grids written into the
    // sections, then the unit priced with its price detail, which print preview shows; the unit
    // bar shows the price.
    void OnPriceDetail();
    // the kind of report print preview showed last, which the preview's print command prints
    const LastPreviewPrint& GetLastPreviewPrint() const { return m_lastPreview; }

    // --- Printing -------------------------------------------------------------------------------
    // File > Print and Print preview: the offer information sheet in its print or preview mode,
    // then the current unit's report in the print language chosen there, printed (after the
    // unit's Word specification when the sheet asks for it) or previewed.
    void OnPrint();
    void OnPrintPreview();
    // The print of the preview window: what the last preview showed is printed, a unit's report
    // after its sheet again; nothing before the first preview.
    void OnFilePrint();
    // The report of the current unit, mode 0 printed on the output, 1 previewed (the output then
    // does not matter); the offer's summary rows start anew, and its production drawing is built
    // first when the offer's CAD options ask for it. An RTF file holds no drawing page: with the
    // print-CAD-sheet option its drawing page goes into a PDF of its own, copied into the RTF
    // folder. The status bar names the file written. The number is not read.
    void PrintUnitReport(int mode, int unused, CPrnGridView::Output output);
    // The production drawing of the current unit for its report, under the wait cursor; when none
    // can be built the offer's print-CAD-sheet option is cleared, so that the report prints
    // without it. The arguments are not read.
    void PrepareProductionDrawings(int unitIndex, int unused, CWaitDialog* wait);
    // Who builds the production drawing for a print in the window's place; not owned, null the
    // window's own production views.
    void SetProductionDrawingsForPrint(ProductionDrawingsForPrint* drawings) { m_pDrawingsForPrint = drawings; }
    // The internal panel list of the unit in production, previewed or printed (the last preview
    // kind then the panel list's); the production data view becomes the active view.
    void OnPanelList();
    // The unit's internal panel list, built on "emptydmp.ogl" and written into the dump folder as
    // its layout and its text copy, then previewed (mode 1) or printed (any other mode). 0, and
    // nothing shown or written, when the template cannot be read; else 1 once shown or printed.
    int DumpPanelList(int mode);
    // Unit > Print complete offer and its preview: the print dialog, then the report of every
    // stored unit with the price summary (`CompleteOfferPrint`) under the wait window, printed or
    // previewed. The last unit printed stays loaded.
    void PrintCompleteOffer(bool preview);
    // Who answers the complete offer's print dialog in its place; null the dialog.
    void SetCompleteOfferPrompt(CompleteOfferPrompt* prompt) { m_pCompleteOfferPrompt = prompt; }

    // --- Production mode --------------------------------------------------------------------------
    // The production drawing view, hidden in the window until production mode shows it.
    CProduzioneDwgView* GetProductionDrawingView() const { return m_pDrawingView; }
    // the production drawing stands in the unit drawing's place
    bool IsProductionMode() const { return m_bProductionMode; }
    // Enters production mode, when the drawing of the unit can be opened, or leaves it: the
    // production drawing and the unit drawing change places and take the commands first, the
    // section pane shows the production data or its default view, the main toolbar is disabled
    // while the panel tree stands in the palette's place.
    void OnToggleProductionView();
    // the section pane shows the production data view
    bool IsProductionDataViewActive() const;
    // In production mode: the panel tree shows the unit's modules and panels again.
    void RefreshProduction() override;
    // In production mode: the editor's layer switch reaches the production drawing.
    void ForwardToDrawing(int layerSelector, int options) override;
    // The prompt pane of the status bar says it.
    void ShowStatusText(const QString& text) override;
    // A report's drawing cell: the file read as the production drawing view's preview drawing and
    // printed into the cell as its active drawing would be; the view's own drawing stays. False,
    // nothing drawn, when the file cannot be read.
    bool DrawCadCell(QPainter& painter, const QRectF& cell, const QString& file);

protected:
    // Exit and the window's close button: unsaved changes are asked about first.
    void closeEvent(QCloseEvent* event) override;

private:
    // the arrangement itself (ArrangeJunctions)
    void PlaceJunctions();
    void CreateMenuBar();
    void CreateToolBars();
    // the drawing toolbar's commands, which have their pictures and tips with or without the toolbar
    static const QList<int>& DrawingToolbarCommands();
    void CreateStatusBar();
    void CreateUnitBar();
    void CreatePanes();
    // the production data editor, hidden in the section pane until it is shown
    void CreateProductionDataView();
    // the window and its bars and panes as the last run left them; false when no run left them
    // or what it left cannot be read
    bool RestoreWindowLayout();
    void SetCommandHandlers();
    void SetEditCommandHandlers();
    void SetSaveCommandHandlers();
    void SetStartSheetCommandHandlers();
    void SetOfferCommandHandlers();
    // the unit drawing repainted and the unit bar written again
    void ShowCurrentUnit();
    // the current unit's sections loaded under the wait dialog, the bar and the drawing shown again
    bool LoadOpenedUnit();
    // "Can't open selected offer", unless the server could not be reached (told already)
    void ReportOpenFailure();
    void SetPriceCommandHandlers();
    void SetPriceDetailCommandHandlers();
    void SetPanelListCommandHandlers();
    // The production views build the unit's drawing with the plan, unseen, and save it as the
    // offer's CAD options ask: into the offer's drawing folder, and as the report's temporary
    // drawing; then the unit drawing is shown again, out of production mode. False, nothing
    // saved, when the drawing cannot be opened.
    bool BuildProductionDrawingsForPrint();
    // The greyed price command's tip and the status bar name the first incomplete section.
    void ExplainGreyedPrice();
    bool SaveWithInfoSheet(bool asTemplate);
    // the offer information sheet, or who answers in its place; true once the user confirmed
    bool AskOfferInfo(OfferInfoChoices& choices);
    void SetPrintCommandHandlers();
    void SetProductionCommandHandlers();
    void PrintCurrentUnit(bool preview);
    bool AskCompleteOffer(CompleteOfferChoices& choices);
    void UpdateStatusPanes();
    void TranslateToolBars();
    // F6 and Shift+F6: the focus to the next or previous pane
    void CyclePaneFocus(int step);
    // a new section view of the type code's class, or its stand-in; null when none can be made
    QWidget* NewSectionView(int typeCode) const;
    // Takes the view at an index out of the section views and destroys it; std::out_of_range
    // outside the list.
    void RemoveSectionViewAt(int index);
    void SetActiveView(QWidget* view);
    void SetSectionCommandHandlers();
    // the section and its view from one index to another, the ones between shifted
    void MoveSectionWithView(int from, int to);

    CZEFDoc& m_document;
    platform::CommandRouter* m_commands;
    CZEFView* m_pMainView;
    CProduzioneDwgView* m_pDrawingView = nullptr;  // a child of the window
    bool m_bProductionMode = false;
    platform::StatusBar* m_statusBar = nullptr;
    QList<QMenu*> m_menus;
    int m_userNamePane = -1;
    platform::ToolBar* m_mainToolBar = nullptr;
    platform::ToolBar* m_drawingToolBar = nullptr;
    QComboBox* m_unitCombo = nullptr;
    CMyDialogBar* m_unitBar = nullptr;
    platform::DockPane* m_unitBarPane = nullptr;
    CWorkspaceBar* m_sectionFormPane = nullptr;
    CWorkspaceBar1* m_palettePane = nullptr;
    CFolderListBar* m_panelTreePane = nullptr;
    CWorkspacePropsBar* m_propertiesPane = nullptr;
    bool m_bActivated = false;
    bool m_bLayoutRestored = false;
    // The program-wide hooks as they were before this window took them, given back when it closes.
    struct PreviousHooks
    {
        SectionChangedHandler sectionChanged;
        SectionChangedHandler gridValueChanged;
        UnitRebuildHandler unitRebuild;
        SectionViewRefreshHandler sectionViewRefresh;
        DrawingBandHandler drawingBand;
        SectionRowHost* rowHost = nullptr;
        std::function<void(CVentMandata&)> fanGraphOpener;
        std::function<bool(QPainter&, const QRectF&, const QString&)> cadCellPainter;
    };
    PreviousHooks m_previous;
    // The windows holding the hooks, the last made last.
    static QList<CMainFrame*>& HookHolders();
    QPointer<CDlgTratSheet> m_pTratSheet;   // cleared when the sheet deletes itself
    QList<QWidget*> m_arrSectionViews;
    QPointer<QWidget> m_pProductionDataView;
    QPointer<QWidget> m_pActiveView;
    bool m_bRecomputeAllowed = true;
    bool m_bRecomputeOnChange = true;
    OfferInfoPrompt* m_pInfoPrompt = nullptr;     // not owned
    OfferNumberPrompt* m_pNumberPrompt = nullptr; // not owned
    ProductionDrawingsForPrint* m_pDrawingsForPrint = nullptr; // not owned
    CompleteOfferPrompt* m_pCompleteOfferPrompt = nullptr;     // not owned
    LastPreviewPrint m_lastPreview;
    CWaitDialog* m_pUnitLoadWait = nullptr;  // the wait dialog of the unit being loaded
    QString m_priceGreyedReason;             // what the status bar says of the greyed price command
    // the document's report printing while the window lives
    std::unique_ptr<OfferReportPrinting> m_pReportPrinting;
};
