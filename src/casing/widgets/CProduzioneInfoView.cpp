/*
 * Runs the production form of a unit: a grid of the sections' production sizes, a grid of the
 * omegas of one face, and the commands and drawing options beside them. EnterProduction builds the
 * casing from the computed sizes or from stored executive data, and LeaveProduction offers to save
 * and gives the unit its own figures back. In between, a change marks its grid model as modified;
 * ApplyEdits writes marked models to the offer, rebuilds the production and sends hints to the
 * document's views. m_bSaved, cleared by such changes, decides whether leaving asks to save.
 */
#include "casing/widgets/CProduzioneInfoView.h"

#include "app/CHintObj.h"
#include "app/DocumentHint.h"
#include "app/InterfaceText.h"
#include "casing/ExecutiveData.h"
#include "casing/FaceOmegasModel.h"
#include "casing/MachinedPanels.h"
#include "casing/ModuleDivision.h"
#include "casing/ModuleRecords.h"
#include "casing/OmegaMoves.h"
#include "casing/PanelComponentBuilder.h"
#include "casing/PanelLists.h"
#include "casing/PanelMachining.h"
#include "casing/ProductionBuild.h"
#include "casing/ProductionHost.h"
#include "casing/SectionSizesModel.h"
#include "casing/StructureFormulas.h"
#include "casing/widgets/CDlgLavorazioni.h"
#include "casing/widgets/ProductionGrid.h"
#include "controls/CEditHNum.h"
#include "offer/COffer.h"
#include "offer/CZEFDoc.h"
#include "offer/UnitLetters.h"
#include "platform/messages/MessageBox.h"
#include "platform/messages/UiTexts.h"
#include "platform/uikit/WaitCursor.h"
#include "platform/values/NumberHelpers.h"
#include "production/CasingModel.h"
#include "production/FaceLabels.h"
#include "sections/base/CBaseSect.h"
#include "sections/base/widgets/FormControls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <cmath>

namespace {

// Texts of the form.
constexpr int kSectionNameText = 43000;
constexpr int kProductionLengthText = 43010;
constexpr int kProductionHeightText = 43020;
constexpr int kRecomputeText = 43030;
constexpr int kModuleText = 43040;
constexpr int kFaceText = 43050;
constexpr int kHorizontalText = 43060;
constexpr int kDivisionOnlyText = 43070;
constexpr int kOmegaLengthText = 43080;
constexpr int kStandardOmegasText = 43090;
constexpr int kStandardLengthsText = 43100;
constexpr int kDeleteOmegaText = 43120;
constexpr int kShowPlanText = 43130;
constexpr int kShowTitleBlockText = 43140;
constexpr int kLayerDimensionsText = 43150;
constexpr int kLayerOmegaText = 43160;
constexpr int kLayerOmegaProfilesText = 43165;
constexpr int kLayerPanelDimensionsText = 43170;
constexpr int kTextSizeText = 43180;
constexpr int kApplyText = 43190;
constexpr int kSaveExecutiveText = 43200;
constexpr int kLoadExecutiveText = 43210;
constexpr int kMoveAdjacentText = 43220;
constexpr int kModuleNumberText = 43230;
constexpr int kCompartmentOnlyText = 996300;

// the section names' column at its narrowest, in pixels
constexpr int kLeastNameWidth = 150;

// Texts of the executive data.
constexpr int kTextSaveChanges = 13460;
constexpr int kTextSaveOfferFirst = 996601;
constexpr int kTextNothingSaved = 996602;
constexpr int kTextLoadOfferFirst = 996603;
constexpr int kTextLoadStored = 996604;
constexpr int kTextNotSaved = 996605;
constexpr int kTextSaved = 996606;

// The drawing's switchable layers, as the drawing numbers them.
constexpr int kOmegaLayer = 0;
constexpr int kPanelDimensionLayer = 1;
constexpr int kDimensionLayer = 2;
constexpr int kOmegaProfileLayer = 3;

// Drawing options of the options hint.
constexpr qint32 kPlanOption = 1;
// The options are decimal digits of one number and not bits, so that they can be added up: plan
// and compartment together give 10001.
constexpr qint32 kTitleBlockOption = 1000;
constexpr qint32 kCompartmentOption = 10000;

// The face the editor starts production on: the long side "HS".
constexpr int kEntryFace = 1;
// The top face "YP": a door moved beside an omega there changes what the options draw.
constexpr int kTopFace = 4;

// Panel index of the drawing's selection for the unit's first end face; any other negative
// index is the second end face.
constexpr qint32 kFirstEndFacePanel = -2;

// Entry dimension text size, mm.
constexpr double kBaseTextSizeMm = 60.0;
constexpr double kFewSectionsReductionMm = 10.0;   // below 5 sections
constexpr double kSomeSectionsReductionMm = 5.0;   // 5 to 7 sections
constexpr double kLongUnitAdditionMm = 10.0;       // above 4000 mm, up to 7000
constexpr double kVeryLongUnitAdditionMm = 25.0;   // above 7000 mm
constexpr double kLongUnitMm = 4000.0;
constexpr double kVeryLongUnitMm = 7000.0;

// The font of the grids' headings.
QFont HeadingFont()
{
    return QFont(QStringLiteral("Arial"), 8);
}

} // namespace

// The controls are made before they are connected, and the form joins the document last, so no
// update can reach it half built.
CProduzioneInfoView::CProduzioneInfoView(CZEFDoc& document, QWidget* parent)
    : QWidget(parent)
    , m_document(document)
{
    setObjectName(QStringLiteral("CProduzioneInfoView"));
    LayOutForm();
    Connect();
    m_document.AddView(this);
}

CProduzioneInfoView::~CProduzioneInfoView()
{
    // The document must not go on sending updates to a form that is gone.
    m_document.RemoveView(this);
}

// The offer is asked of the document on each call instead of being kept. The pointer is not
// checked, so the document must hold an offer whenever the form works.
COffer& CProduzioneInfoView::Offer() const
{
    return *m_document.GetOffer();
}

void CProduzioneInfoView::LayOutForm()
{
    setFont(QFont(QStringLiteral("Verdana"), 8));
    // The control's number becomes its object name, by which findChild can reach it.
    const auto name = [](QWidget* control, int id) {
        control->setObjectName(QString::number(id));
        return control;
    };
    m_sections = new SectionSizesModel(this);
    m_omegas = new FaceOmegasModel(this);
    m_sectionGrid = new ProductionGrid(this);
    m_omegaGrid = new ProductionGrid(this);
    m_sectionGrid->setModel(m_sections);
    m_omegaGrid->setModel(m_omegas);
    m_faceCombo = new QComboBox(this);
    // The index in this combo is used as the face index throughout the form, so the labels have to
    // come in the order of a module's faces.
    for (const char* label : kFaceLabels)
        m_faceCombo->addItem(QString::fromLatin1(label));
    m_recompute = new QPushButton(this);
    m_standardOmegas = new QPushButton(this);
    m_standardLengths = new QPushButton(this);
    m_deleteOmega = new QPushButton(this);
    m_apply = new QPushButton(this);
    m_showPlan = new QCheckBox(this);
    m_showTitleBlock = new QCheckBox(this);
    m_layerDimensions = new QCheckBox(this);
    m_layerOmega = new QCheckBox(this);
    m_layerOmegaProfiles = new QCheckBox(this);
    m_layerPanelDimensions = new QCheckBox(this);
    m_moveAdjacent = new QCheckBox(this);
    m_compartmentOnly = new QCheckBox(this);
    m_textSizeCaption = new QLabel(this);
    m_textSize = new CEditHNum;
    m_textSize->setParent(this);
    m_textSize->m_bAllowDecimal = true;
    m_textSize->setMaximumWidth(60);

    name(m_sectionGrid, IDC_SECTION_GRID);
    name(m_omegaGrid, IDC_OMEGA_GRID);
    name(m_faceCombo, IDC_FACE);
    name(m_recompute, IDC_RECOMPUTE);
    name(m_standardOmegas, IDC_STANDARD_OMEGAS);
    name(m_standardLengths, IDC_STANDARD_LENGTHS);
    name(m_deleteOmega, IDC_DELETE_OMEGA);
    name(m_apply, IDC_APPLY);
    name(m_showPlan, IDC_SHOW_PLAN);
    name(m_showTitleBlock, IDC_SHOW_TITLE_BLOCK);
    name(m_layerDimensions, IDC_LAYER_DIMENSIONS);
    name(m_layerOmega, IDC_LAYER_OMEGA);
    name(m_layerOmegaProfiles, IDC_LAYER_OMEGA_PROFILES);
    name(m_layerPanelDimensions, IDC_LAYER_PANEL_DIMENSIONS);
    name(m_moveAdjacent, IDC_MOVE_ADJACENT);
    name(m_compartmentOnly, IDC_COMPARTMENT_ONLY);
    name(m_textSizeCaption, IDC_TEXT_SIZE_CAPTION);
    name(m_textSize, IDC_TEXT_SIZE);

    // the section grid, the omega grid under the face and its buttons, the options on the right
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(m_sectionGrid, 0, 0, 3, 1);

    auto* omegaBar = new QHBoxLayout;
    omegaBar->addWidget(m_faceCombo);
    omegaBar->addWidget(m_deleteOmega);
    omegaBar->addWidget(m_moveAdjacent);
    omegaBar->addStretch();
    layout->addLayout(omegaBar, 0, 1);
    layout->addWidget(m_omegaGrid, 1, 1, 2, 1);

    // the commands and the drawing options side by side, in four rows, so that the form fits the
    // pane's usual height
    auto* options = new QGridLayout;
    options->setVerticalSpacing(2);
    options->addWidget(m_recompute, 0, 0);
    options->addWidget(m_standardOmegas, 1, 0);
    options->addWidget(m_standardLengths, 2, 0);
    options->addWidget(m_showPlan, 0, 1);
    options->addWidget(m_showTitleBlock, 1, 1);
    options->addWidget(m_compartmentOnly, 2, 1);
    options->addWidget(m_layerOmegaProfiles, 0, 2);
    options->addWidget(m_layerPanelDimensions, 1, 2);
    options->addWidget(m_layerDimensions, 2, 2);
    options->addWidget(m_layerOmega, 3, 2);
    // The executive buttons share this grid in column 3. They must exist before Translate runs,
    // which sets their texts.
    CreateExecutiveButtons(*options, 3);
    auto* textSize = new QHBoxLayout;
    textSize->addWidget(m_textSizeCaption);
    textSize->addWidget(m_textSize);
    options->addLayout(textSize, 3, 0);
    options->addWidget(m_apply, 3, 1, Qt::AlignLeft);
    options->setRowStretch(4, 1);
    layout->addLayout(options, 0, 2, 3, 1);
    layout->setColumnStretch(0, 2);
    layout->setColumnStretch(1, 3);
}

void CProduzioneInfoView::Connect()
{
    // Runs a button's handler under reportExceptions, so that no exception leaves the slot. The
    // member pointer is copied into the lambda, which lives as long as the connection.
    const auto on = [this](QAbstractButton* button, auto handler) {
        connect(button, &QAbstractButton::clicked, this,
                [this, slot = handler] { platform::reportExceptions([this, slot] { (this->*slot)(); }); });
    };
    on(m_recompute, &CProduzioneInfoView::OnRecompute);
    on(m_standardOmegas, &CProduzioneInfoView::OnStandardOmegas);
    on(m_standardLengths, &CProduzioneInfoView::OnStandardLengths);
    on(m_deleteOmega, &CProduzioneInfoView::OnDeleteOmegas);
    on(m_showPlan, &CProduzioneInfoView::OnDrawingOptions);
    on(m_showTitleBlock, &CProduzioneInfoView::OnDrawingOptions);
    on(m_apply, &CProduzioneInfoView::OnApply);
    // activated comes from the user's choice and not from setCurrentIndex, so the code can set the
    // face without sending the drawing options.
    connect(m_faceCombo, &QComboBox::activated, this,
            [this] { platform::reportExceptions([this] { OnDrawingOptions(); }); });
    const std::pair<QCheckBox*, int> layers[] = {{m_layerDimensions, kDimensionLayer},
                                                 {m_layerOmega, kOmegaLayer},
                                                 {m_layerOmegaProfiles, kOmegaProfileLayer},
                                                 {m_layerPanelDimensions, kPanelDimensionLayer}};
    // The layer number is copied into the lambda, as the loop variable is gone by the time the box
    // is clicked.
    for (const auto& [box, selector] : layers) {
        connect(box, &QAbstractButton::clicked, this,
                [this, layer = selector] { platform::reportExceptions([this, layer] { OnLayerBox(layer); }); });
    }
    connect(m_omegas, &FaceOmegasModel::positionEdited, this,
            [this](int row) { platform::reportExceptions([&] { OnOmegaEdited(row); }); });
}

// Heading fonts and starting widths are set before Translate, which fits the columns to the
// headings.
void CProduzioneInfoView::OnInitialUpdate()
{
    SetUpSectionGrid();
    SetUpOmegaGrid();
    Translate();
    m_faceCombo->setCurrentIndex(0);
    ResetOptions();
}

// Runs at the start and again when the interface language changes, possibly in the middle of
// production, so it may touch texts and column widths but no typed values.
void CProduzioneInfoView::Translate()
{
    m_recompute->setText(InterfaceText(kRecomputeText));
    m_standardOmegas->setText(InterfaceText(kStandardOmegasText));
    m_standardLengths->setText(InterfaceText(kStandardLengthsText));
    m_deleteOmega->setText(InterfaceText(kDeleteOmegaText));
    m_apply->setText(InterfaceText(kApplyText));
    m_showPlan->setText(InterfaceText(kShowPlanText));
    m_showTitleBlock->setText(InterfaceText(kShowTitleBlockText));
    m_layerDimensions->setText(InterfaceText(kLayerDimensionsText));
    m_layerOmega->setText(InterfaceText(kLayerOmegaText));
    m_layerOmegaProfiles->setText(InterfaceText(kLayerOmegaProfilesText));
    m_layerPanelDimensions->setText(InterfaceText(kLayerPanelDimensionsText));
    m_textSizeCaption->setText(InterfaceText(kTextSizeText));
    m_moveAdjacent->setText(InterfaceText(kMoveAdjacentText));
    m_compartmentOnly->setText(InterfaceText(kCompartmentOnlyText));
    m_saveExecutive->setText(InterfaceText(kSaveExecutiveText));
    m_loadExecutive->setText(InterfaceText(kLoadExecutiveText));
    const std::pair<int, QString> sectionHeadings[] = {{SectionSizesModel::Name, InterfaceText(kSectionNameText)},
                                                       {SectionSizesModel::Length, InterfaceText(kProductionLengthText)},
                                                       {SectionSizesModel::Height, InterfaceText(kProductionHeightText)}};
    for (const auto& [column, heading] : sectionHeadings)
        m_sections->setHeaderData(column, Qt::Horizontal, heading);
    const std::pair<int, QString> omegaHeadings[] = {{FaceOmegasModel::ModuleName, InterfaceText(kModuleText)},
                                                     {FaceOmegasModel::Face, InterfaceText(kFaceText)},
                                                     {FaceOmegasModel::X, QStringLiteral("Pos X")},
                                                     {FaceOmegasModel::Y, QStringLiteral("Pos Y")},
                                                     {FaceOmegasModel::Length, InterfaceText(kOmegaLengthText)},
                                                     {FaceOmegasModel::Horizontal, InterfaceText(kHorizontalText)},
                                                     {FaceOmegasModel::DivisionOnly, InterfaceText(kDivisionOnlyText)}};
    for (const auto& [column, heading] : omegaHeadings)
        m_omegas->setHeaderData(column, Qt::Horizontal, heading);
    m_omegas->SetModuleText(InterfaceText(kModuleNumberText));
    // The sections are renamed in place; a Fill would take the sizes from the offer again.
    m_sections->Rename(Offer());
    m_sectionGrid->FitColumnsToHeadings();
    FitSectionNames();
    m_omegaGrid->FitColumnsToHeadings();
}

void CProduzioneInfoView::SetUpSectionGrid()
{
    for (int column = 0; column < SectionSizesModel::kColumnCount; ++column)
        m_sections->setHeaderData(column, Qt::Horizontal, HeadingFont(), Qt::FontRole);
    m_sectionGrid->setColumnWidth(SectionSizesModel::Name, kLeastNameWidth);
    m_sectionGrid->setColumnWidth(SectionSizesModel::Length, 70);
    m_sectionGrid->setColumnWidth(SectionSizesModel::Height, 70);
}

void CProduzioneInfoView::SetUpOmegaGrid()
{
    for (int column = 0; column < FaceOmegasModel::kColumnCount; ++column)
        m_omegas->setHeaderData(column, Qt::Horizontal, HeadingFont(), Qt::FontRole);
    m_omegaGrid->setColumnWidth(FaceOmegasModel::ModuleName, 70);
    m_omegaGrid->setColumnWidth(FaceOmegasModel::Face, 50);
    for (const int column : {FaceOmegasModel::X, FaceOmegasModel::Y, FaceOmegasModel::Length})
        m_omegaGrid->setColumnWidth(column, 70);
}

// The options and boxes as a unit outside production has them.
void CProduzioneInfoView::ResetOptions()
{
    // The members are reset with their boxes, because SendDrawingOptions reads the members.
    // setChecked sends no clicked signal, so the drawing is told nothing here.
    m_bShowPlan = false;
    m_bShowTitleBlock = false;
    m_bCompartmentOnly = false;
    m_showPlan->setChecked(false);
    m_showTitleBlock->setChecked(false);
    m_moveAdjacent->setChecked(false);
    m_compartmentOnly->setChecked(false);
    m_layerOmegaProfiles->setChecked(true);
    m_layerDimensions->setChecked(false);
    m_layerOmega->setChecked(false);
    m_layerPanelDimensions->setChecked(false);
    m_layerDimensions->hide();
    m_layerOmega->hide();
}

// Moves the text size one way: from the edit to the document with true, from the document to the
// edit with false.
bool CProduzioneInfoView::UpdateData(bool saveAndValidate)
{
    ExchangeNumber(*m_textSize, m_document.m_dDimensionTextHeight, saveAndValidate);
    return true;
}

void CProduzioneInfoView::OnPaneViewShown(int)
{
    platform::reportExceptions([this] { EnterProduction(); });
}

void CProduzioneInfoView::OnPaneViewHidden(int)
{
    platform::reportExceptions([this] { LeaveProduction(); });
}

// Suggests a text size from how crowded and how long the unit is. 6 sections over 5000 mm give 60
// - 5 + 10 = 65, and 3 sections over 8000 mm give 60 - 10 + 25 = 75. The length limits themselves
// belong to the lower step: 4000 mm adds nothing, 7000 mm adds 10.
double CProduzioneInfoView::EntryDimensionTextSize(int sectionCount, double totalLengthMm)
{
    double size = kBaseTextSizeMm;
    if (sectionCount < 5)
        size -= kFewSectionsReductionMm;
    else if (sectionCount <= 7)
        size -= kSomeSectionsReductionMm;
    if (totalLengthMm > kVeryLongUnitMm)
        size += kVeryLongUnitAdditionMm;
    else if (totalLengthMm > kLongUnitMm)
        size += kLongUnitAdditionMm;
    return RoundToDecimals(size, 0);
}

// Packs the options into the upper 16 bits and the face into the lower 16. Plan and title block on
// face 1 give 1001 * 65536 + 1 = 65601537. All options together make 11001, which leaves the sign
// bit clear. The face must not be negative: the -1 of an empty combo would set every bit.
qint32 CProduzioneInfoView::DrawingOptionsValue(bool plan, bool titleBlock, bool compartmentOnly, int face)
{
    const qint32 options = (plan ? kPlanOption : 0) + (titleBlock ? kTitleBlockOption : 0)
                           + (compartmentOnly ? kCompartmentOption : 0);
    return qint32(quint32(options) << 16 | quint32(face));
}

// Starts production when the pane is shown. A unit whose stored executive data are taken goes
// through OfferStoredExecutive; otherwise the computed sizes are filled in, applied and built.
void CProduzioneInfoView::EnterProduction()
{
    COffer& offer = Offer();
    offer.EditSession().m_bProductionView = true;
    // A pane shown again while production is running must not start over, or the computed sizes
    // would take the place of the edited ones.
    if (offer.Session().m_bProductionMode)
        return;
    const bool compartment = offer.Unit().m_nTechCompartment != 0;
    // Without a technical compartment there is nothing to show alone, so a tick left from before
    // is taken out of box and member before the box is disabled.
    if (!compartment) {
        m_compartmentOnly->setChecked(false);
        m_bCompartmentOnly = false;
    }
    m_compartmentOnly->setEnabled(compartment);
    // The size goes to the document first, and UpdateData then shows it in the edit.
    m_document.m_dDimensionTextHeight =
        EntryDimensionTextSize(offer.GetSectionCount(), StructureFormulas(offer).Variable(QStringLiteral("LENGTHTOT")));
    UpdateData(false);
    // On true the stored data are handled and production mode is on already; the steps below would
    // replace the loaded sizes.
    if (OfferStoredExecutive())
        return;

    // the grid shows the computed sizes before the sections report their production ones
    FillSectionGrid();
    offer.EditSession().m_bProductionMode = true;
    m_faceCombo->setCurrentIndex(kEntryFace);
    // The user has changed nothing yet, but ApplyEdits skips a model that is not marked. The mark
    // makes it write the computed sizes to the sections and build the casing, while the omega
    // model stays unmarked so that its rows are not written over the new modules.
    m_sections->SetModified(true);
    m_omegas->SetModified(false);
    ApplyEdits(true, true);
    SendHint(HintProductionProfilesOnly);
    // Taken after the build, so that the backup holds the modules as this entry made them.
    ModuleRecords(offer).BackupDimensions();
    // ApplyEdits has just cleared the mark, though the user has done nothing that would need
    // saving.
    m_bSaved = true;
}

// Takes the unit out of production again. The steps undo what production left in the offer: fixed
// omegas, machined panels, door flags, the backup and the two session flags.
void CProduzioneInfoView::LeaveProduction()
{
    // The question comes first, while grids and modules still hold the edits that OnSaveExecutive
    // would write.
    OfferToSaveExecutive();
    COffer& offer = Offer();
    offer.EditSession().m_bProductionMode = false;
    // out of production the sections give their own lengths again: the unit's length follows
    // them, not the executive lengths the drawing was built with
    offer.ComputeUnitLength();
    offer.RebuildJunctionInspectionLists();
    offer.UnitCasing().m_bCustomOmega = false;
    ResetOptions();
    // This has to follow the offer to save, since the machining goes with it.
    MachinedPanels::Forget(offer.UnitCasing().m_arrModulePanels);
    for (int i = 0; i < offer.GetSectionCount(); ++i) {
        if (CBaseSect* section = offer.GetSection(i))
            section->m_casing.door.flags = SectionCasingRecord::DoorFlags{};
    }
    ModuleRecords(offer).ClearBackup();
    offer.EditSession().m_bProductionView = false;
    // the modules and the casing's weight are the sections' own again, and the bar and the pane
    // show them whether the executive data were saved or not
    offer.ComputeUnitFigures();
    RefreshHost();
}

// --- The grids ---------------------------------------------------------------------------------

void CProduzioneInfoView::FillSectionGrid()
{
    m_sections->Fill(Offer());
    FitSectionNames();
    // The cursor goes to the first edited row, without selecting it; a negative row means there is
    // none, and the cursor is taken away.
    const int first = m_sections->FirstEditedRow();
    if (first >= 0)
        m_sectionGrid->selectionModel()->setCurrentIndex(m_sections->index(first, SectionSizesModel::Name),
                                                         QItemSelectionModel::NoUpdate);
    else
        m_sectionGrid->selectionModel()->clearCurrentIndex();
}

void CProduzioneInfoView::FitSectionNames()
{
    // every name whole, and the sizes beside them in view
    m_sectionGrid->FitColumnToTexts(SectionSizesModel::Name, kLeastNameWidth);
    m_sectionGrid->WidenToColumns();
}

void CProduzioneInfoView::FillOmegaGrid()
{
    // The rows are taken from the offer's modules again, for the chosen face. Edits the model
    // still holds must have been written by ReadOmegaGrid before.
    m_omegas->Fill(Offer().UnitCasing().m_arrModulePanels, m_faceCombo->currentIndex());
}

// --- Applying the grids ------------------------------------------------------------------------

void CProduzioneInfoView::ApplyEdits(bool noRefill, bool rebuild)
{
    // The sections come first, because their pass divides and builds the modules in which the
    // omegas stand. With rebuild and both models marked, ApplySectionGrid applies the omegas as
    // well and clears their mark, which leaves the second block to omega changes alone. With
    // neither marked, nothing happens.
    COffer& offer = Offer();
    if (m_sections->IsModified()) {
        m_bSaved = false;
        ApplySectionGrid(noRefill, rebuild);
        m_sections->SetModified(false);
        // The height follows from the sections' sizes, so it is computed after they are written.
        offer.ComputeUnitHeight();
        // the technical compartment keeps the length the user gave it through a later rebuild
        if (!offer.UnitCasing().m_arrBackupModules.isEmpty() && offer.Unit().m_nTechCompartment != 0 && !offer.UnitCasing().m_arrModulePanels.isEmpty())
            offer.UnitCasing().m_arrBackupModules.last().length = offer.UnitCasing().m_arrModulePanels.last().length;
        ApplyDrawingOptions();
        RefreshHost();
    }
    if (m_omegas->IsModified()) {
        m_bSaved = false;
        // Marks the omegas as set by hand, a mark that OnStandardOmegas and OnStandardLengths take
        // back.
        offer.UnitCasing().m_bCustomOmega = true;
        ApplyOmegaGrid();
    }
}

void CProduzioneInfoView::ApplySectionGrid(bool noRefill, bool rebuild)
{
    // Writes the grid's sizes to the sections and, with rebuild, builds modules and casing from
    // them. noRefill leaves the omega grid alone, unless pending omega edits are applied.
    COffer& offer = Offer();
    const QList<SectionProductionSize> sizes = m_sections->Sizes();
    // Grid rows and sections are paired by index, and the shorter of the two ends the loop: 5 rows
    // against 4 sections write 4 sizes.
    const int count = std::min(offer.GetSectionCount(), int(sizes.size()));
    for (int i = 0; i < count; ++i) {
        CBaseSect* section = offer.GetSection(i);
        section->m_casing.fixedLengthMm = sizes[i].length;
        section->m_casing.fixedHeightMm = sizes[i].height;
    }
    // The length is added up after all sections have their fixed sizes, and before the modules are
    // divided.
    offer.ComputeUnitLength();
    offer.RebuildJunctionInspectionLists();
    if (rebuild) {
        // Units of kind 0 or below skip the division and are built on the modules they have.
        if (offer.Row().m_nUnitKind > 0)
            ModuleDivision(offer).Compute();
        BuildProduction(true);
    }
    // Pending omega edits go before a refill, which would replace them: they are written to the
    // modules just built, and the production is built once more.
    if (m_omegas->IsModified() && rebuild)
        ApplyOmegaGrid();
    else if (!noRefill)
        FillOmegaGrid();
}

void CProduzioneInfoView::BuildProduction(bool recomputeCasing)
{
    // The form's rebuilds run through here, so that machining a build had to drop is told to the
    // user at once.
    TellDroppedMachining(ProductionBuild(Offer()).Build(recomputeCasing));
}

void CProduzioneInfoView::TellDroppedMachining(const DroppedMachining& dropped)
{
    if (!dropped.isEmpty())
        platform::showMessage(MachinedPanels::DroppedText(dropped), QString(), platform::MessageButtons::Ok,
                              platform::MessageIcon::Warning);
}

void CProduzioneInfoView::ApplyOmegaGrid()
{
    // The order is fixed: the grid goes to the modules, the build works from the modules, and then
    // the drawing and the host show the result. The mark is cleared after the build, so a build
    // that throws leaves the edits pending.
    ReadOmegaGrid();
    BuildProduction(false);
    m_omegas->SetModified(false);
    SendHint(HintProductionCurrentView);
    RefreshHost();
}

void CProduzioneInfoView::ReadOmegaGrid()
{
    // m_bAllFaces is lowered by OnOmegaEdited around its recompute and is on for the other writes.
    m_omegas->WriteTo(Offer().UnitCasing().m_arrModulePanels, m_bAllFaces);
}

// --- Options and hints -------------------------------------------------------------------------

void CProduzioneInfoView::ApplyDrawingOptions()
{
    // The members hold the boxes as last applied, and the hint is made from them, so a tick has no
    // effect on the drawing before it is taken over here. The compartment option also goes to the
    // offer, beside the selection of the production view.
    m_bShowPlan = m_showPlan->isChecked();
    m_bShowTitleBlock = m_showTitleBlock->isChecked();
    m_bCompartmentOnly = m_compartmentOnly->isChecked();
    Offer().UnitCasing().m_productionView.compartmentOnly = m_bCompartmentOnly;
    FillOmegaGrid();
    SendDrawingOptions(true);
}

// With withCompartment false the compartment option is left out even while its box is ticked.
// Requests from the drawing and the panel commands send it that way.
void CProduzioneInfoView::SendDrawingOptions(bool withCompartment)
{
    SendHint(HintProductionView, DrawingOptionsValue(m_bShowPlan, m_bShowTitleBlock,
                                                     withCompartment && m_bCompartmentOnly,
                                                     m_faceCombo->currentIndex()));
}

void CProduzioneInfoView::SendHint(int hint, qint32 value)
{
    // The hint object lives for this call, so a view has to take the value from it at once and
    // must not keep the pointer.
    const CHintObj object(value);
    m_document.UpdateAllViews(this, hint, &object);
}

void CProduzioneInfoView::RefreshHost()
{
    if (m_pHost)
        m_pHost->RefreshProduction();
}

// --- Commands ----------------------------------------------------------------------------------

void CProduzioneInfoView::OnRecompute()
{
    // ApplyEdits does nothing for grids without changes, so the options and the refresh follow in
    // any case and the button always redraws.
    ApplyEdits(false, true);
    ApplyDrawingOptions();
    RefreshHost();
}

void CProduzioneInfoView::OnStandardOmegas()
{
    // Gives up the omegas set by hand: the mark is taken off before the casing is recomputed, and
    // the grid is then filled from the modules that come out.
    COffer& offer = Offer();
    offer.UnitCasing().m_bCustomOmega = false;
    BuildProduction(true);
    offer.ComputeUnitLength();
    offer.RebuildJunctionInspectionLists();
    FillOmegaGrid();
    // If the model is still marked after the refill, the section sizes are applied as well, and
    // the refilled omegas go back to the modules through ApplyOmegaGrid.
    if (m_omegas->IsModified())
        ApplySectionGrid(false, true);
    m_omegas->SetModified(false);
    SendHint(HintProductionCurrentView);
}

void CProduzioneInfoView::OnStandardLengths()
{
    // Puts the sections back on their computed sizes and the omegas back on standard, then goes
    // through the same steps as an entry into production.
    COffer& offer = Offer();
    offer.UnitCasing().m_bCustomOmega = false;
    for (int i = 0; i < offer.GetSectionCount(); ++i)
        offer.GetSection(i)->ClearStoredValue();
    // the grid takes the computed sizes, which the sections report outside production
    offer.EditSession().m_bProductionMode = false;
    FillSectionGrid();
    // Production mode is back on before ApplyEdits, so the build runs in the mode in which the
    // form works.
    offer.EditSession().m_bProductionMode = true;
    m_sections->SetModified(true);
    ApplyEdits(true, true);
    ModuleRecords(offer).BackupDimensions();
    // ApplyEdits cleared the mark; as after entry, leaving asks nothing until the next change.
    m_bSaved = true;
}

void CProduzioneInfoView::OnDeleteOmegas()
{
    // A deletion needs a click in the omega grid since the last one. The flag is lowered at the
    // end, so a second press does not delete the omegas that have moved up into the selected rows.
    if (!m_omegaGrid->m_bClicked)
        return;
    const QList<int> rows = m_omegaGrid->SelectedRows();
    if (rows.isEmpty())
        return;
    m_omegas->RemoveShownRows(rows);
    ApplyEdits(false, true);
    // the omegas left stand at other places of their faces now
    FillOmegaGrid();
    m_omegaGrid->m_bClicked = false;
}

void CProduzioneInfoView::OnDrawingOptions()
{
    ApplyDrawingOptions();
}

void CProduzioneInfoView::OnApply()
{
    // The typed size must be in the document before the options hint makes the views draw with it.
    UpdateData(true);
    ApplyDrawingOptions();
}

void CProduzioneInfoView::ShowPlanAndApply()
{
    // setChecked sends no clicked signal, so the options have to be applied by hand.
    m_showPlan->setChecked(true);
    ApplyDrawingOptions();
}

void CProduzioneInfoView::OnLayerBox(int layerSelector)
{
    // Takes the boxes over as ApplyDrawingOptions does, but without refilling the omega grid or
    // sending a hint: the layer goes to the drawing through the host alone.
    m_bShowPlan = m_showPlan->isChecked();
    m_bShowTitleBlock = m_showTitleBlock->isChecked();
    m_bCompartmentOnly = m_compartmentOnly->isChecked();
    // Joining with | equals adding here, since 1000 is even: plan and title block give 1001. The
    // compartment option is not passed on.
    if (m_pHost)
        m_pHost->ForwardToDrawing(layerSelector, (m_bShowPlan ? kPlanOption : 0) | (m_bShowTitleBlock ? kTitleBlockOption : 0));
}

void CProduzioneInfoView::OnOmegaEdited(int row)
{
    // Turns a typed position or length into moves of the omega in the modules. At this point the
    // offer still holds the earlier values and the model the typed ones; their difference is the
    // move.
    if (row < 0 || row >= m_omegas->rowCount())
        return;
    const auto [m, f, o] = m_omegas->PlaceAt(row);
    // The place named by the row is checked level by level, as the modules may have been rebuilt
    // with fewer faces or omegas than the row remembers.
    const QList<infoPannelliSezione>& modules = Offer().UnitCasing().m_arrModulePanels;
    if (m < 0 || m >= modules.size() || f < 0 || f >= modules[m].faces.size() || o < 0
        || o >= modules[m].faces[f].omegas.size())
        return;
    // Copied, because the moves below change the modules. With 1200 stored and 1250 typed as X, dX
    // is 50.
    const infoOmega omega = modules[m].faces[f].omegas[o];
    const infoOmega typed = m_omegas->OmegaAt(row);
    double dX = typed.positionX - omega.positionX;
    double dY = typed.positionY - omega.positionY;

    // Omegas moved along with this one are read back into their grid rows. The recompute writes
    // the grid over the modules, and rows left as they were would undo those moves.
    OmegaMoves moves(Offer(), m_moveAdjacent->isChecked(), m_faceCombo->currentIndex(),
                     [this](int module, int face, int index) {
                         m_omegas->Reread(Offer().UnitCasing().m_arrModulePanels, {module, face, index});
                     });
    // With the position unchanged the edit can be one of the length, carried in dX for a
    // horizontal omega and in dY for a vertical one: 900 typed over 800 gives 100. The last
    // argument of MoveOmega tells the two cases apart. If the length is the same too, nothing is
    // rebuilt.
    if (dX == 0.0 && dY == 0.0) {
        (omega.horizontal ? dX : dY) = typed.length - omega.length;
        if (dX == 0.0 && dY == 0.0)
            return;
        moves.MoveOmega(o, m, f, dX, dY, true);
    } else {
        // The neighbours are moved while the modules still hold this omega at its former place.
        if (m_moveAdjacent->isChecked())
            moves.MoveAdjacentOmegas(o, m, f, dX, dY);
        moves.MoveOmega(o, m, f, dX, dY, false);
    }
    // AdjustDoorsForOmega stands on the left because it has work to do besides its answer; behind
    // DoorChanged, || could skip it.
    const bool doorChanged = (dX != 0.0 && moves.AdjustDoorsForOmega(o, m, f, dX, dY)) || moves.DoorChanged();

    // Lowered for this recompute alone, which writes the grid through ReadOmegaGrid, and raised
    // again for later writes such as a save.
    m_bAllFaces = false;
    OnRecompute();
    m_bAllFaces = true;
    if (doorChanged) {
        // The parts are rebuilt after the recompute, from the doors where they ended up. The
        // options went out before that, so on the top face they are sent again.
        ModuleRecords(Offer()).RebuildParts();
        if (m_faceCombo->currentIndex() == kTopFace)
            ApplyDrawingOptions();
    }
}

// --- The drawing's context menu ----------------------------------------------------------------

void CProduzioneInfoView::OnUpdate(DocumentView*, int hint, const UpdateHint*)
{
    platform::reportExceptions([this, hint] { ApplyHint(hint); });
}

void CProduzioneInfoView::ApplyHint(int hint)
{
    // Carries out what the drawing asks for. Hints without a case here belong to other views and
    // are ignored.
    switch (hint) {
    case HintLanguageChanged:
        Translate();
        break;
    case HintAddVerticalOmega:
        AddOmegaOnPanel(false, false);
        break;
    case HintAddHorizontalOmega:
        AddOmegaOnPanel(true, false);
        break;
    case HintAddVerticalCut:
        AddOmegaOnPanel(false, true);
        break;
    case HintAddHorizontalCut:
        AddOmegaOnPanel(true, true);
        break;
    case HintRemovePanel:
        RemovePanel();
        break;
    case HintAddPanel:
        AddPanel();
        break;
    case HintPanelMachining:
        MachineSelectedPanel();
        break;
    case HintProductionViewRequest:
        SendDrawingOptions(false);
        break;
    case HintReapplyOmegas:
        // Applied even when the grid holds no change, unlike the way through ApplyEdits.
        ApplyOmegaGrid();
        break;
    default:
        break;
    }
}

void CProduzioneInfoView::AddOmegaOnPanel(bool horizontal, bool divisionOnly)
{
    // Puts a new omega through the middle of the selected panel, across its whole clear opening.
    // On a panel at 100, 200 with an opening of 600 by 1000, a vertical one stands at X 400, Y 200
    // with length 1000, and a horizontal one at X 100, Y 700 with length 600.
    const int f = m_faceCombo->currentIndex();
    const svilPann* selected = PanelMachining::SelectedPanel(Offer(), f);
    if (!selected)
        return;
    // The panel belongs to the offer, and the rebuild in ApplyEdits may replace it, so its values
    // are copied into the omega first.
    const svilPann& panel = *selected;
    const qint32 m = Offer().UnitCasing().m_productionView.selectedModule;
    infoOmega omega;
    omega.horizontal = horizontal ? 1 : 0;
    omega.divisionOnly = divisionOnly ? 1 : 0;
    if (horizontal) {
        omega.positionX = panel.posx;
        omega.positionY = panel.posy + panel.lucey / 2;
        omega.length = panel.lucex;
    } else {
        omega.positionX = panel.posx + panel.lucex / 2;
        omega.positionY = panel.posy;
        omega.length = panel.lucey;
    }
    // The omega goes to the grid model and not to the module; the mark makes ApplyEdits write it
    // over and build with it.
    m_omegas->Append(m, f, omega);
    m_omegas->SetModified(true);
    ApplyEdits(false, true);
    FillOmegaGrid();
    // Set here as well, because ApplyEdits does not reach its own line for this when the section
    // grid was modified too.
    Offer().UnitCasing().m_bCustomOmega = true;
    m_bSaved = false;
}

void CProduzioneInfoView::RemovePanel()
{
    COffer& offer = Offer();
    svilPann* panel = PanelMachining::SelectedPanel(offer, m_faceCombo->currentIndex());
    if (!panel)
        return;
    // The panel is marked empty and stays in the list, so the indices of the others hold and
    // AddPanel can bring it back by clearing the mark.
    panel->bEmpty = 1;
    // A door has parts of its own, so they are rebuilt and the drawing is told.
    if (panel->bDoor > 0) {
        ModuleRecords(offer).RebuildParts();
        SendDrawingOptions(false);
    }
    AfterPanelChange();
}

void CProduzioneInfoView::AddPanel()
{
    COffer& offer = Offer();
    // Brings back a panel picked in the drawing. The selection is read directly, because a
    // negative panel index names an end face, for which there may be no panel yet.
    const qint32 m = offer.UnitCasing().m_productionView.selectedModule;
    const qint32 p = offer.UnitCasing().m_productionView.selectedPanel;
    const int f = m_faceCombo->currentIndex();
    if (m < 0 || m >= offer.UnitCasing().m_arrModulePanels.size())
        return;
    infoPannelliSezione& module = offer.UnitCasing().m_arrModulePanels[m];
    if (p < 0) {
        // Index -2 switches on face 0, and any other negative index face 2. The build then makes
        // the panels, whereas a removed panel just loses its empty mark.
        module.faceTakesPanels[p == kFirstEndFacePanel ? 0 : 2] = 1;
        BuildProduction(false);
    } else {
        if (f < 0 || f >= module.faces.size() || p >= module.faces[f].panels.size())
            return;
        module.faces[f].panels[p].bEmpty = 0;
    }
    AfterPanelChange();
}

void CProduzioneInfoView::MachineSelectedPanel()
{
    // After Cancel, or without a panel, the saved mark stays as it is. After OK the host has been
    // refreshed already, so just the drawing options follow.
    if (!CDlgLavorazioni::EditSelectedPanel(Offer(), m_faceCombo->currentIndex(), m_pHost, this))
        return;
    m_bSaved = false;
    SendDrawingOptions(false);
}

void CProduzioneInfoView::AfterPanelChange()
{
    COffer& offer = Offer();
    // Weights, components and standard flags are worked out again before the host refreshes, so
    // the panes show figures that match the changed panel.
    ModuleRecords(offer).ComputeWeights();
    PanelComponentBuilder(offer).Build();
    PanelLists(offer).FlagStandardPanels();
    RefreshHost();
    m_bSaved = false;
}

// --- Executive data ----------------------------------------------------------------------------

void CProduzioneInfoView::CreateExecutiveButtons(QGridLayout& options, int column)
{
    m_saveExecutive = new QPushButton(this);
    m_loadExecutive = new QPushButton(this);
    m_saveExecutive->setObjectName(QString::number(IDC_SAVE_EXECUTIVE));
    m_loadExecutive->setObjectName(QString::number(IDC_LOAD_EXECUTIVE));
    options.addWidget(m_saveExecutive, 0, column);
    options.addWidget(m_loadExecutive, 1, column);
    // These two are connected where they are made; Connect does not list them.
    for (auto [button, handler] : {std::pair{m_saveExecutive, &CProduzioneInfoView::OnSaveExecutive},
                                   std::pair{m_loadExecutive, &CProduzioneInfoView::OnLoadExecutive}}) {
        connect(button, &QAbstractButton::clicked, this,
                [this, slot = handler] { platform::reportExceptions([this, slot] { (this->*slot)(); }); });
    }
}

void CProduzioneInfoView::OnSaveExecutive()
{
    COffer& offer = Offer();
    // a word left by an earlier save says nothing of this one
    if (m_pHost)
        m_pHost->ShowStatusText(QString());
    // The executive data are stored under the unit's row, which a unit not yet saved does not
    // have.
    if (offer.Units().m_nIdUnitRow == ExecutiveData::kUnstoredUnit) {
        platform::showMessage(
            platform::uiText(kTextSaveOfferFirst, QStringLiteral("Save the offer before saving the executive data.")));
        platform::showMessage(platform::uiText(kTextNothingSaved, QStringLiteral("No information saved.\nOperation cancelled")));
        return;
    }
    const platform::WaitCursor wait;
    // Text in a cell editor still open is not in the model yet, and would be missing from what is
    // saved.
    m_sectionGrid->CommitOpenEditor();
    m_omegaGrid->CommitOpenEditor();
    // Save takes the sizes from the section model but the omegas from the modules, so the omega
    // grid is written to them first.
    ReadOmegaGrid();
    if (!ExecutiveData::Save(offer.GetSession(), offer.Units().m_nIdUnitRow, m_sections->Sizes(), offer.UnitCasing().m_arrModulePanels)) {
        platform::showMessage(platform::uiText(kTextNotSaved, QStringLiteral("The executive data could not be saved; "
                                                                             "the data saved before stay as they were.")),
                              QString(), platform::MessageButtons::Ok, platform::MessageIcon::Error);
        return;
    }
    // Reached after a successful save; the returns above leave the mark alone, and leaving
    // production asks again.
    m_bSaved = true;
    if (m_pHost) {
        // the unit's letter tells apart two units of one reference
        const QString reference = offer.Unit().m_strReference.trimmed();
        const QString letter = UnitLetters(offer.Unit().m_nUnitPos);
        // Letter B with reference R1 reads B (R1), and without a reference just B. Both texts go
        // in with one arg call, so a %2 inside the user's reference is not replaced in turn.
        m_pHost->ShowStatusText(platform::uiText(kTextSaved, QStringLiteral("Executive data of unit %1 saved in offer %2."))
                                    .arg(reference.isEmpty() ? letter : QStringLiteral("%1 (%2)").arg(letter, reference),
                                         offer.Header().m_strOfferNumber));
    }
}

void CProduzioneInfoView::OnLoadExecutive()
{
    COffer& offer = Offer();
    const platform::WaitCursor wait;
    // Open editors are closed first, so that a late commit cannot overwrite the loaded values.
    m_sectionGrid->CommitOpenEditor();
    m_omegaGrid->CommitOpenEditor();
    if (offer.Units().m_nIdUnitRow == ExecutiveData::kUnstoredUnit) {
        platform::showMessage(platform::uiText(
            kTextLoadOfferFirst,
            QStringLiteral("Save the offer before loading the executive data.\n\nNo information loaded.\nOperation cancelled")));
        return;
    }
    // Load works on a copy of the sizes, so a load that fails leaves the section model as it is.
    QList<SectionProductionSize> sizes = m_sections->Sizes();
    if (!ExecutiveData::Load(offer.GetSession(), offer.Units().m_nIdUnitRow, sizes, offer.UnitCasing().m_arrModulePanels)) {
        platform::showMessage(platform::uiText(kTextNothingSaved, QStringLiteral("No information saved.\nOperation cancelled")));
        return;
    }
    m_sections->SetSizes(sizes);
    // the omega grid takes the loaded omegas, then the casing is built on the loaded lengths and
    // keeps those omegas; the panels machined before give way to the loaded ones, which name
    // panels of that casing
    MachinedPanels::Forget(offer.UnitCasing().m_arrModulePanels);
    m_sections->SetModified(true);
    m_omegas->SetModified(true);
    // This first pass builds nothing: it writes the loaded lengths to the sections and fills the
    // omega grid while the modules still hold the loaded omegas. The second one divides and builds
    // the modules anew.
    ApplySectionGrid(false, false);
    ApplyEdits(false, true);
    const QList<MachinedPanel> stored = ExecutiveData::LoadMachinedPanels(offer.GetSession(), offer.Units().m_nIdUnitRow);
    const DroppedMachining dropped = MachinedPanels::Restore(offer, stored);
    TellDroppedMachining(dropped);
    // One more build is needed when at least one stored panel found its place: 3 stored and 2 gone
    // build, 3 stored and 3 gone do not, nor does an empty list.
    if (dropped.gonePanels.size() < stored.size()) {
        BuildProduction(false);
        SendHint(HintProductionCurrentView);
        RefreshHost();
    }
    offer.UnitCasing().m_bCustomOmega = true;
    // ApplyEdits cleared the mark on the way, but the form now shows what was loaded.
    m_bSaved = true;
}

bool CProduzioneInfoView::OfferStoredExecutive()
{
    COffer& offer = Offer();
    // a print builds the drawing without showing the editor: it reads the unit as saved, executive
    // data and all, and asks nothing
    const bool printing = !m_loadExecutive->isVisible() && (offer.Header().m_bPrintCadSheet || offer.Header().m_bSaveCadFile);
    // The stored data are looked up last, after the tests that need no session.
    if (offer.Units().m_nIdUnitRow == ExecutiveData::kUnstoredUnit || !(m_loadExecutive->isVisible() || printing)
        || !ExecutiveData::HasSavedData(offer.GetSession(), offer.Units().m_nIdUnitRow))
        return false;
    if (!printing
        && platform::showMessage(
               platform::uiText(kTextLoadStored,
                                QStringLiteral("There are executive changes saved for this unit.\nLoad the changes?")),
               QString(), platform::MessageButtons::YesNo, platform::MessageIcon::Information)
               != platform::MessageAnswer::Yes)
        return false;
    // Does the entry steps in place of EnterProduction, which stops on true. The section grid is
    // filled before the load, because OnLoadExecutive starts from the sizes it holds.
    offer.EditSession().m_bProductionMode = true;
    m_faceCombo->setCurrentIndex(kEntryFace);
    FillSectionGrid();
    ModuleRecords(offer).BackupDimensions();
    OnLoadExecutive();
    SendHint(HintProductionProfilesOnly);
    return true;
}

// Asks when there are unsaved changes. The answer does not hold up LeaveProduction, which goes on
// after a No or after a save that failed.
void CProduzioneInfoView::OfferToSaveExecutive()
{
    if (m_bSaved)
        return;
    // A language without this text gets the Italian question, so the box is never shown empty.
    QString question = InterfaceText(kTextSaveChanges);
    if (question.trimmed().isEmpty())
        question = QStringLiteral("Salvare le modifiche apportate all'esecutivo?");
    if (platform::showMessage(question, QString(), platform::MessageButtons::YesNo) == platform::MessageAnswer::Yes)
        OnSaveExecutive();
}
