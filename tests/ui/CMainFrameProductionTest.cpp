/*
 * Drives the main window in and out of production mode and checks what the user then finds: the
 * central view, the side panes, the tool bar, the enabled commands and the session flags. One
 * command, ProductionView, both enters and leaves, so tests send it in pairs and the order of
 * calls decides which way it goes. The fixture builds a unit and gives it a price, the window acts
 * on that offer, and a capture collects the messages raised on the way. Further tests cover the
 * production editor made on demand and a printed drawing that must leave the unit's own figures
 * alone.
 */
#include "ui/UnitFrameFixture.h"

#include "casing/ExecutiveData.h"
#include "casing/widgets/CProduzioneInfoView.h"
#include "offer/COffer.h"
#include "production/infoPannelliSezione.h"
#include "support/FixedOfferNumber.h"
#include "production/CasingModel.h"

#include "drawings/ScopedDrawingsFolder.h"
#include "drawings/widgets/CProduzioneDwgView.h"
#include "platform/cad/CadDrawing.h"
#include "platform/cad/CadLayer.h"
#include "platform/messages/MessageBox.h"
#include "platform/uikit/CommandRouter.h"
#include "platform/uikit/ToolBar.h"
#include "ui/CFolderListBar.h"
#include "ui/CMyDialogBar.h"
#include "ui/CFoldersTree.h"
#include "ui/CWorkspaceBar.h"
#include "ui/CWorkspaceBar1.h"
#include "sections/base/widgets/CEmptyView.h"
#include "ui/CZEFView.h"
#include "ui/CommandIds.h"

#include <QCheckBox>
#include <QComboBox>
#include <QTest>

#include <functional>

namespace {

// Section type codes given to Build; the last test reads kFilter back through GetTypeCode.
constexpr int kFilter = 9;
constexpr int kFan = 21;

// GoogleTest makes a new fixture object for each test, so a price, panel or flag changed in one
// test does not reach the next.
class ProductionMode : public UnitFrameTest
{
protected:
    void SetUp() override
    {
        UnitFrameTest::SetUp();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs without
        // the DWG folder.
        ASSERT_TRUE(TestWorkingFolder::copyDataFolder(QStringLiteral("DWG")));
    }

    bool Enabled(int command) { return frame->Commands().state(command).enabled; }
    // True does not mean that the mode changed: with the template out of reach the command still
    // returns true while the window stays out of production. Check IsProductionMode as well.
    bool Run(int command) { return frame->Commands().execute(command); }
    CProduzioneDwgView& DrawingView() const { return *frame->GetProductionDrawingView(); }
    // a complete unit with a price, which may go into production
    void BuildPricedUnit()
    {
        Build({kFilter, kFan});
        LoadAll();
        // The price is written straight into the figures, after the sections are loaded. A default
        // Currency() counts as no price and keeps the command disabled.
        Offer().EditFigures().m_curUnitPrice = Currency(9800, 0);
    }
    // Call it only once the tree is filled: topLevelItem(0) is null in an empty tree.
    int PanelsInTree() const { return frame->GetPanelTreePane()->GetTree()->topLevelItem(0)->childCount(); }
    // Needs an open drawing, so production must have been entered at least once before the call.
    bool ExecutiveDimensionsShown() const
    {
        return DrawingView().Drawing().m_pDrawing->Layer(QStringLiteral("QUOTEESECUTIVO"))->IsVisible();
    }

    // Messages add up over the whole test, so one check at the end covers every round or case
    // before it.
    platform::MessageCapture capture;
};

TEST_F(ProductionMode, AUnitGoesIntoProductionOnceCompleteAndPriced)
{
    struct Case
    {
        const char* what;
        QList<int> sections;
        bool complete;
        bool priced;
        bool enabled;
    };
    // With no sections nothing can be incomplete, so the price alone decides: the empty unit is
    // enabled with 9800 and disabled without it.
    const Case cases[] = {
        {"complete and priced", {kFilter, kFan}, true, true, true},
        {"a section incomplete", {kFilter, kFan}, false, true, false},
        {"no price", {kFilter, kFan}, true, false, false},
        {"no sections, priced", {}, true, true, true},
        {"no sections, no price", {}, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Build(c.sections);
        if (c.complete)
            LoadAll();
        // Written in both branches, so the price of the case before cannot carry over into this
        // one.
        Offer().EditFigures().m_curUnitPrice = c.priced ? Currency(9800, 0) : Currency();
        EXPECT_EQ(Enabled(CommandId::ProductionView), c.enabled);
    }
}

TEST_F(ProductionMode, TheDrawingTakesTheUnitDrawingsPlaceUntilTheUserLeaves)
{
    BuildPricedUnit();
    // the production data view's place in the section pane
    QWidget dataView(frame->GetSectionFormPane()->ClientArea());
    // The window is to show this very widget in place of an editor of its own. The widget lives on
    // the stack under a parent owned by the window, so it must be destroyed before the window is;
    // Qt then takes it off its parent's list.
    frame->SetProductionDataView(&dataView);
    EXPECT_FALSE(Enabled(CommandId::ZoomIn));
    EXPECT_FALSE(Enabled(CommandId::RegenerateDrawing));

    // The second round starts from what the first left behind, which shows that leaving restores
    // everything a new entry needs.
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(Run(CommandId::ProductionView));
        ASSERT_TRUE(frame->IsProductionMode());
        EXPECT_EQ(frame->centralWidget(), &DrawingView());
        // isHidden() tells whether the widget itself was hidden, whereas isVisible() would also be
        // false whenever the window is not on screen.
        EXPECT_FALSE(DrawingView().isHidden());
        // QMainWindow deletes a central widget that is simply replaced, so the main view has to be
        // taken out and kept for this check and for the way back.
        EXPECT_TRUE(frame->GetMainView()->isHidden());
        EXPECT_NE(DrawingView().Drawing().m_pDrawing, nullptr) << "the drawing of the unit is open";
        EXPECT_EQ(frame->GetSectionFormPane()->GetShownView(), &dataView);
        EXPECT_FALSE(frame->GetMainToolBar()->isEnabled());
        EXPECT_FALSE(frame->GetPanelTreePane()->isHidden());
        EXPECT_TRUE(frame->GetPalettePane()->isHidden());
        EXPECT_TRUE(Enabled(CommandId::ZoomIn)) << "the drawing takes the commands first";
        EXPECT_TRUE(Enabled(CommandId::DrawingPrintPreview));
        EXPECT_TRUE(Enabled(CommandId::RegenerateDrawing)) << "the production data are shown";
        EXPECT_TRUE(Enabled(CommandId::RedrawFromEditor));

        // the production data view lets the unit out again whatever its price
        Offer().EditFigures().m_curUnitPrice = Currency();
        ASSERT_TRUE(Run(CommandId::ProductionView));
        // The second round needs the price again, because outside production a unit without one
        // has the command disabled.
        Offer().EditFigures().m_curUnitPrice = Currency(9800, 0);
        ASSERT_FALSE(frame->IsProductionMode());
        EXPECT_EQ(frame->centralWidget(), frame->GetMainView());
        EXPECT_FALSE(frame->GetMainView()->isHidden());
        EXPECT_TRUE(DrawingView().isHidden());
        EXPECT_EQ(DrawingView().parentWidget(), frame.get()) << "kept for the way back";
        EXPECT_EQ(frame->GetSectionFormPane()->GetShownView(),
                  static_cast<QWidget*>(frame->GetSectionFormPane()->GetEmptyView()));
        EXPECT_TRUE(frame->GetMainToolBar()->isEnabled());
        EXPECT_TRUE(frame->GetPanelTreePane()->isHidden());
        EXPECT_FALSE(frame->GetPalettePane()->isHidden());
        EXPECT_FALSE(Enabled(CommandId::ZoomIn));
        EXPECT_FALSE(Enabled(CommandId::RegenerateDrawing));
    }
    EXPECT_TRUE(capture.messages().isEmpty()) << qPrintable(capture.texts().join(u'\n'));
}

TEST_F(ProductionMode, ClosingTheWindowLeavesProductionSoTheNextRunKeepsThePalette)
{
    BuildPricedUnit();
    ASSERT_TRUE(Run(CommandId::ProductionView));
    // Queued beforehand, because close() asks its question and returns within the one call.
    capture.answerNext(platform::MessageAnswer::No);
    frame->close();
    EXPECT_FALSE(frame->IsProductionMode());
    EXPECT_FALSE(frame->GetPalettePane()->isHidden());
    EXPECT_TRUE(frame->GetPanelTreePane()->isHidden());
}

TEST_F(ProductionMode, WithoutItsTemplateTheUnitStaysOutOfProduction)
{
    BuildPricedUnit();
    // Redirects the drawings folder until the end of the test, so it must come before the command
    // that looks for the template.
    const ScopedDrawingsFolder nowhere(folder.filePath(QStringLiteral("no-drawings")));
    ASSERT_TRUE(Run(CommandId::ProductionView));
    EXPECT_FALSE(frame->IsProductionMode());
    EXPECT_EQ(frame->centralWidget(), frame->GetMainView());
    EXPECT_TRUE(frame->GetMainToolBar()->isEnabled());
    EXPECT_FALSE(frame->GetPalettePane()->isHidden());
    // Fatal on purpose, since first() below may not be called on an empty list.
    ASSERT_EQ(capture.messages().size(), 1);
    EXPECT_TRUE(capture.texts().first().contains(QStringLiteral("no-drawings"))) << "the template's path is named";
}

TEST_F(ProductionMode, TheEditorsRequestsReachThePanelTreeAndTheDrawingInProductionOnly)
{
    BuildPricedUnit();
    // In and out once, only to open the drawing: its layer can then be read while the window is
    // outside production.
    ASSERT_TRUE(Run(CommandId::ProductionView));
    ASSERT_TRUE(Run(CommandId::ProductionView));
    const bool shown = ExecutiveDimensionsShown();
    // Outside production the forwarded request must leave the layer as it was. The appended panel
    // stays in the casing and is the one the tree shows on the next entry.
    Offer().UnitCasing().m_arrPanels.append(PannelliDim());
    frame->RefreshProduction();
    frame->ForwardToDrawing(2, 0);
    EXPECT_EQ(ExecutiveDimensionsShown(), shown);

    ASSERT_TRUE(Run(CommandId::ProductionView));
    EXPECT_EQ(PanelsInTree(), 1);
    Offer().UnitCasing().m_arrPanels.append(PannelliDim());
    frame->RefreshProduction();
    // The second panel appears only through RefreshProduction, as the window was already in
    // production when it was appended: 1 on entry, 2 after the refresh.
    EXPECT_EQ(PanelsInTree(), 2);
    frame->ForwardToDrawing(2, 0);
    // Compared with the state read before this entry, so entering again must not change the
    // layer's visibility by itself.
    EXPECT_NE(ExecutiveDimensionsShown(), shown) << "the executive dimensions switched";
    EXPECT_TRUE(capture.messages().isEmpty()) << qPrintable(capture.texts().join(u'\n'));
}

} // namespace

// The window's own production data editor: production starts on the long side, the editor's face
// and layer box reach the drawing through the window, leaving ends the executive data.
TEST_F(ProductionMode, TheEditorDrivesTheDrawingThroughTheWindow)
{
    BuildPricedUnit();
    ASSERT_TRUE(Run(CommandId::ProductionView));
    auto* editor = dynamic_cast<CProduzioneInfoView*>(frame->GetSectionFormPane()->GetShownView());
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(Offer().Session().m_bProductionMode);
    EXPECT_TRUE(Offer().Session().m_bProductionView);
    EXPECT_EQ(editor->FaceCombo().currentText(), QStringLiteral("HS"));

    editor->FaceCombo().setFocus();
    // A key press makes the combo box emit its user signals, such as activated, which
    // setCurrentIndex does not. One step down from HS gives view type 2.
    QTest::keyClick(&editor->FaceCombo(), Qt::Key_Down);
    EXPECT_EQ(DrawingView().Drawing().m_nCurrentViewType, 2);
    // Fetched after the face change and read again after the click, so the click has to act on
    // this same layer object and not replace the drawing.
    const CadLayer* panelDimensions = DrawingView().Drawing().m_pDrawing->Layer(QStringLiteral("QUOTEPANNELLI"));
    const bool shown = panelDimensions->IsVisible();
    // The check box is found by its object name, which is its control id written as a number.
    editor->findChild<QCheckBox*>(QString::number(CProduzioneInfoView::IDC_LAYER_PANEL_DIMENSIONS))->click();
    EXPECT_NE(panelDimensions->IsVisible(), shown);

    ASSERT_TRUE(Run(CommandId::ProductionView));
    EXPECT_FALSE(Offer().Session().m_bProductionMode);
    EXPECT_FALSE(Offer().Session().m_bProductionView);
    EXPECT_TRUE(capture.messages().isEmpty()) << qPrintable(capture.texts().join(u'\n'));
}

// The production data editor is costly to build and most runs never show it: the window makes it
// the first time production mode, the section pane's production place or a printed drawing sheet
// asks for it, and it works then as if it had been there from the start.
TEST_F(ProductionMode, TheEditorIsMadeTheFirstTimeItIsNeeded)
{
    const auto leaveProduction = [](CMainFrame& window) { window.Commands().execute(CommandId::ProductionView); };
    const auto showDefault = [](CMainFrame& window) { window.OnShowSectionView(CWorkspaceBar::DefaultView); };
    struct Case
    {
        const char* what;
        std::function<void(CMainFrame&)> need;
        std::function<void(CMainFrame&)> leave; // null: the need leaves production itself
        bool drawing;                           // the production drawing is opened
    };
    const Case cases[] = {
        {"production mode", [](CMainFrame& window) { window.Commands().execute(CommandId::ProductionView); },
         leaveProduction, true},
        {"the section pane's production place",
         [](CMainFrame& window) { window.OnShowSectionView(CWorkspaceBar::ProductionViews); }, showDefault, false},
        {"a printed drawing sheet",
         [this](CMainFrame& window) {
             // Set before the call, and also read as its result: the flag still being true
             // afterwards stands for a drawing that was built. Nothing in the loop clears it, and
             // this is the last case.
             Offer().EditHeader().m_bPrintCadSheet = true;
             window.PrepareProductionDrawings(0, 0, nullptr);
         },
         nullptr, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs a window that has not made its editor yet. The new window is constructed
        // before the assignment destroys the old one, so both share the document for a moment.
        frame = std::make_unique<CMainFrame>(document);
        BuildPricedUnit();
        EXPECT_EQ(frame->findChild<CProduzioneInfoView*>(), nullptr) << "not made with the window";
        c.need(*frame);
        auto* editor = frame->findChild<CProduzioneInfoView*>();
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(frame->findChildren<CProduzioneInfoView*>().size(), 1);
        EXPECT_EQ(editor->parentWidget(), frame->GetSectionFormPane()->ClientArea());
        EXPECT_EQ(editor->FaceCombo().currentText(), QStringLiteral("HS")) << "filled as when made at start";
        EXPECT_EQ(DrawingView().Drawing().m_pDrawing != nullptr, c.drawing);
        // The leave step doubles as the expected value: the first two cases have one and must be
        // in production mode now, while printing has none and must already be out of it.
        EXPECT_EQ(Offer().Session().m_bProductionMode, c.leave != nullptr);
        if (c.leave)
            c.leave(*frame);
        else
            EXPECT_TRUE(Offer().Header().m_bPrintCadSheet) << "the drawing for the sheet was built";
        // asked again, the window keeps the editor it made
        frame->OnShowSectionView(CWorkspaceBar::ProductionViews);
        // The same pointer proves that the editor was reused and not built again.
        EXPECT_EQ(frame->findChild<CProduzioneInfoView*>(), editor);
        EXPECT_EQ(frame->GetSectionFormPane()->GetShownView(), editor);
        frame->OnShowSectionView(CWorkspaceBar::DefaultView);
    }
    EXPECT_TRUE(capture.messages().isEmpty()) << qPrintable(capture.texts().join(u'\n'));
}

namespace {

// Executive data saved before the filter was typed 5 mm longer: the printed drawing is built from
// them, and the unit's length stays the one its sections now give, for the bar and the report
// printed beside the drawing.
TEST_F(ProductionMode, APrintedDrawingLeavesTheUnitWithItsOwnLength)
{
    // a model: the bar shows the unit's sizes
    Offer().EditUnit().m_nIdModel = 3;
    BuildPricedUnit();
    Offer().ComputeUnitLength();
    const double length = Offer().Figures().m_dUnitLength;
    // Guards the later comparison, which would prove nothing if both lengths were zero.
    ASSERT_GT(length, 0.0);
    Offer().ComputeUnitFigures();
    const double weight = Offer().Figures().m_dUnitWeight;
    const auto moduleLengths = [this] {
        QList<double> lengths;
        for (const infoPannelliSezione& module : Offer().UnitCasing().m_arrModulePanels)
            lengths.append(module.length);
        return lengths;
    };
    const QList<double> modules = moduleLengths();
    ASSERT_FALSE(modules.isEmpty());
    frame->ShowUnitLengthAndWeight();
    // "L<length>x..."
    const auto barLength = [this] { return frame->GetUnitBar()->Text(CMyDialogBar::Dimensions).section(u'x', 0, 0); };
    // Keeps the text before the first x: a bar reading "L1200x800" would give "L1200".
    const QString bar = barLength();
    ASSERT_TRUE(bar.startsWith(u'L')) << qPrintable(bar);
    FixedOfferNumber number(QStringLiteral("77"));
    // Comes before the executive data, which are stored under the unit's row id read further down.
    ASSERT_TRUE(Offer().SaveOffer(number)) << qPrintable(capture.texts().join(u'\n'));
    CBaseSect& filter = *Offer().GetSection(0);
    // The loop below shortens index 0, so the filter has to be the first section.
    ASSERT_EQ(filter.GetTypeCode(), kFilter);
    const double filterLength = filter.GetLength();
    QList<SectionProductionSize> sizes;
    for (int i = 0; i < Offer().GetSectionCount(); ++i) {
        CBaseSect& section = *Offer().GetSection(i);
        // One entry per section, in section order. Only the filter differs: at 600 mm it would be
        // saved as 595, and the others keep their present length.
        sizes.append({section.GetLength() - (i == 0 ? 5.0 : 0.0), section.GetHeight()});
    }
    const QList<infoPannelliSezione> noOmegas;
    ASSERT_TRUE(ExecutiveData::Save(Offer().GetSession(), Offer().Units().m_nIdUnitRow, sizes, noOmegas));

    Offer().EditHeader().m_bPrintCadSheet = true;
    frame->PrepareProductionDrawings(0, 0, nullptr);
    // The executive length arrives in the casing's fixed length while GetLength() keeps the typed
    // one. The exact comparison works because both sides come from the same subtraction.
    EXPECT_EQ(filter.m_casing.fixedLengthMm, filterLength - 5.0) << "the drawing took the executive length";
    EXPECT_EQ(filter.GetLength(), filterLength);
    EXPECT_TRUE(Offer().Header().m_bPrintCadSheet) << "the drawing for the sheet was built";
    EXPECT_FALSE(Offer().Session().m_bProductionMode);
    EXPECT_EQ(Offer().Figures().m_dUnitLength, length) << "what the report beside the drawing prints";
    EXPECT_EQ(moduleLengths(), modules) << "the pane's modules";
    EXPECT_EQ(Offer().Figures().m_dUnitWeight, weight);
    // The bar is written anew from the current figures, so text left from before the printing
    // cannot satisfy the check.
    frame->ShowUnitLengthAndWeight();
    EXPECT_EQ(barLength(), bar);
}

} // namespace
