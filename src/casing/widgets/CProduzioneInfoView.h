#pragma once

#include "app/DocumentView.h"
#include "sections/base/widgets/CBaseView.h"

#include <QWidget>

class CEditHNum;
struct DroppedMachining;
class QGridLayout;
class COffer;
class CZEFDoc;
class FaceOmegasModel;
class ProductionGrid;
class ProductionHost;
class SectionSizesModel;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

// The production data editor: the form in the section pane, beside the production drawing, in
// which the user adjusts the production data of the loaded unit: the production length and height
// of every section, the omega profiles of every module face, which panels exist, and the options
// of the drawing (plan, title block, layers, text size, technical compartment only). It rebuilds
// the casing, tells the drawing what to show through the document's hints and the main window
// through ProductionHost.
//
// The pane showing it starts the unit's production; hiding it ends it.
class CProduzioneInfoView : public QWidget, public CBaseView, public DocumentView
{
    Q_OBJECT
public:
    static constexpr int kDialogId = 10001;
    enum ControlId {
        IDC_RECOMPUTE = 1,
        IDC_SECTION_GRID = 47957,
        IDC_OMEGA_GRID = 47958,
        IDC_STANDARD_OMEGAS = 47959,
        IDC_STANDARD_LENGTHS = 47960,
        IDC_FACE = 10105,
        IDC_DELETE_OMEGA = 10106,
        IDC_SHOW_PLAN = 10107,
        IDC_SHOW_TITLE_BLOCK = 10108,
        IDC_LAYER_DIMENSIONS = 10110,
        IDC_LAYER_OMEGA = 10111,
        IDC_LAYER_PANEL_DIMENSIONS = 10112,
        IDC_TEXT_SIZE = 10113,
        IDC_APPLY = 10114,
        IDC_LAYER_OMEGA_PROFILES = 10117,
        IDC_TEXT_SIZE_CAPTION = 10118,
        IDC_SAVE_EXECUTIVE = 10115,
        IDC_LOAD_EXECUTIVE = 10116,
        IDC_MOVE_ADJACENT = 10120,
        IDC_COMPARTMENT_ONLY = 53789,
    };
    CProduzioneInfoView(CZEFDoc& document, QWidget* parent = nullptr);
    ~CProduzioneInfoView() override;

    // Where the editor's recomputations and layer switches go; not owned, null for none.
    void SetHost(ProductionHost* host) { m_pHost = host; }

    void OnInitialUpdate() override;
    void OnUpdate(DocumentView* sender, int hint, const UpdateHint* object) override;
    // The pane shows the editor: the unit enters production. Hidden: it leaves production.
    void OnPaneViewShown(int code) override;
    void OnPaneViewHidden(int code) override;
    // The text size edit from the document (false) or the document from it (true).
    bool UpdateData(bool saveAndValidate) override;

    // The unit enters production: the editor starts from the computed lengths and omegas, or does
    // nothing when the unit is in production already.
    void EnterProduction();
    // The unit leaves production: the sections report their computed sizes again, the door edits
    // and the options go back to their defaults.
    void LeaveProduction();

    // The buttons and boxes of the form.
    void OnRecompute();
    void OnStandardOmegas();
    void OnStandardLengths();
    void OnDeleteOmegas();
    void OnDrawingOptions();
    void OnApply();
    void OnLayerBox(int layerSelector);
    // Ticks "show plan" and applies the options: the complete offer print's drawings.
    void ShowPlanAndApply();

    // The unit's executive data: the section grid's lengths and heights and the omegas of every
    // module face, stored under the unit's row, or read back into the grids and the casing.
    // Neither for a unit never stored, which the user is told; a load without stored data says so
    // and changes nothing; a save that fails is told and leaves the stored data as they were.
    void OnSaveExecutive();
    void OnLoadExecutive();

    // The user typed another position or length into a row of the omega grid: the omega of that
    // row moved or lengthened, with what follows it, and the casing recomputed.
    void OnOmegaEdited(int row);

    // The dimension text size a unit enters production with: 60 mm, 5 less for 5 to 7 sections,
    // 10 less below 5; 10 more above 4000 mm of total length up to 7000, 25 more above 7000;
    // rounded to whole millimetres.
    static double EntryDimensionTextSize(int sectionCount, double totalLengthMm);
    // The value of the drawing options hint: the options above the face index.
    static qint32 DrawingOptionsValue(bool plan, bool titleBlock, bool compartmentOnly, int face);

    ProductionGrid& SectionGrid() const { return *m_sectionGrid; }
    ProductionGrid& OmegaGrid() const { return *m_omegaGrid; }
    SectionSizesModel& SectionSizes() const { return *m_sections; }
    FaceOmegasModel& FaceOmegas() const { return *m_omegas; }
    QComboBox& FaceCombo() const { return *m_faceCombo; }
    // false while there are changes not saved as executive data
    bool IsSaved() const { return m_bSaved; }

private:
    COffer& Offer() const;
    void LayOutForm();
    void Translate();
    // the two executive data buttons, one above the other in that column of the options
    void CreateExecutiveButtons(QGridLayout& options, int column);
    void SetUpSectionGrid();
    void SetUpOmegaGrid();
    void ResetOptions();
    void Connect();

    void FillSectionGrid();
    void FitSectionNames();
    void FillOmegaGrid();

    // Entering production on a stored unit with executive data: while the editor is shown the
    // user is asked whether to load them; a print building the drawing loads them without a
    // question. True once loaded.
    bool OfferStoredExecutive();
    // Leaving production with changes not saved: the user is asked whether to save them.
    void OfferToSaveExecutive();
    // Applies what the grids hold: the section grid (then the unit height, the options, the main
    // window told) and the omega grid (then the production data built again).
    void ApplyEdits(bool noRefill, bool rebuild);
    void ApplySectionGrid(bool noRefill, bool rebuild);
    void ApplyOmegaGrid();
    void ReadOmegaGrid();
    // The production data built anew (the casing divided again with recomputeCasing); the user is
    // told of machined panels that are not there any more.
    void BuildProduction(bool recomputeCasing);
    void TellDroppedMachining(const DroppedMachining& dropped);
    // Reads the options from their boxes, fills the omega grid again and sends the options hint.
    void ApplyDrawingOptions();
    void SendDrawingOptions(bool withCompartment);
    void SendHint(int hint, qint32 value = 0);
    void RefreshHost();

    void ApplyHint(int hint);
    // The context menu's edits of the drawing's selected panel.
    void AddOmegaOnPanel(bool horizontal, bool divisionOnly);
    void RemovePanel();
    void AddPanel();
    // The panel machining dialog on the drawing's selected panel; after OK the production data
    // follow the panel and the drawing is drawn again.
    void MachineSelectedPanel();
    void AfterPanelChange();

    CZEFDoc& m_document;
    ProductionHost* m_pHost = nullptr;

    SectionSizesModel* m_sections = nullptr;
    FaceOmegasModel* m_omegas = nullptr;
    ProductionGrid* m_sectionGrid = nullptr;
    ProductionGrid* m_omegaGrid = nullptr;
    QComboBox* m_faceCombo = nullptr;
    QPushButton* m_recompute = nullptr;
    QPushButton* m_standardOmegas = nullptr;
    QPushButton* m_standardLengths = nullptr;
    QPushButton* m_deleteOmega = nullptr;
    QPushButton* m_apply = nullptr;
    QPushButton* m_saveExecutive = nullptr;
    QPushButton* m_loadExecutive = nullptr;
    QCheckBox* m_showPlan = nullptr;
    QCheckBox* m_showTitleBlock = nullptr;
    QCheckBox* m_layerDimensions = nullptr;
    QCheckBox* m_layerOmega = nullptr;
    QCheckBox* m_layerOmegaProfiles = nullptr;
    QCheckBox* m_layerPanelDimensions = nullptr;
    QCheckBox* m_moveAdjacent = nullptr;
    QCheckBox* m_compartmentOnly = nullptr;
    QLabel* m_textSizeCaption = nullptr;
    CEditHNum* m_textSize = nullptr;

    bool m_bShowPlan = false;
    bool m_bShowTitleBlock = false;
    bool m_bCompartmentOnly = false;
    bool m_bSaved = true;
    // reading the omega grid back takes every face; only the shown one while an edit recomputes
    bool m_bAllFaces = true;
};
