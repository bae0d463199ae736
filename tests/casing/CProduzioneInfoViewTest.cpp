#include "app/CHintObj.h"
#include "app/AppGlobals.h"
#include "app/CLanguage.h"
#include "app/InterfaceLanguage.h"
#include "casing/ModuleRecords.h"
#include "casing/ProductionHost.h"
#include "casing/widgets/CDlgLavorazioni.h"
#include "casing/FaceOmegasModel.h"
#include "casing/SectionSizesModel.h"
#include "casing/widgets/CProduzioneInfoView.h"
#include "casing/widgets/ProductionGrid.h"
#include "controls/CEditHNum.h"
#include "offer/COffer.h"
#include "offer/CZEFDoc.h"
#include "platform/messages/MessageBox.h"
#include "production/CasingModel.h"
#include "sections/base/CBaseSect.h"
#include "ui/CMainFrame.h"
#include "ui/CWorkspaceBar.h"

#include "drawings/SampleUnitDrawingFixture.h"
#include "support/TestArtefacts.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>

// The production data editor on the smallest sample unit in production (filter, cooling coil,
// fan, plenum on SAMPLE 09: one module 2000 mm long; on the long side "HS" vertical omegas at
// 150, 550 and 1555 mm, 980 mm long, between clear openings of 150, 350, 955 and 395 mm), shown
// in the main window's section pane as the production switch shows it.

namespace {

using Col = FaceOmegasModel::Column;
constexpr int kSide = 1;  // the face index of "HS", on which production starts

class RecordingHost : public ProductionHost
{
public:
    void RefreshProduction() override { ++refreshes; }
    void ForwardToDrawing(int layerSelector, int options) override { forwards.append({layerSelector, options}); }
    void ShowStatusText(const QString&) override {}

    int refreshes = 0;
    QList<std::pair<int, int>> forwards;
};

// The production drawing as the editor sees it: the hints it gets, with their values.
class RecordingView : public DocumentView
{
public:
    void OnUpdate(DocumentView*, int hint, const UpdateHint* object) override
    {
        const auto* value = dynamic_cast<const CHintObj*>(object);
        hints.append({hint, value ? value->m_nValue : 0});
    }
    bool Got(int hint) const
    {
        return std::any_of(hints.begin(), hints.end(), [hint](const auto& h) { return h.first == hint; });
    }

    QList<std::pair<int, int>> hints;
};

class ProductionEditor : public SampleUnitDrawingTest
{
protected:
    void SetUp() override
    {
        SampleUnitDrawingTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(OpenAndBuild("Supply unit: filter, cooling coil, fan (sample)"));
        view = qobject_cast<CProduzioneInfoView*>(frame->ProductionDataView());
        ASSERT_NE(view, nullptr);
        view->SetHost(&host);
        document.AddView(&drawing);
        frame->resize(1400, 900);
        frame->show();
        frame->OnShowSectionView(CWorkspaceBar::ProductionViews);
        ASSERT_TRUE(view->isVisible());
        ASSERT_TRUE(Offer().Session().m_bProductionMode);
        ASSERT_TRUE(capture.messages().isEmpty()) << qPrintable(capture.texts().join(u'\n'));
        drawing.hints.clear();
        host.refreshes = 0;
    }
    void TearDown() override
    {
        document.RemoveView(&drawing);
        SampleUnitDrawingTest::TearDown();
    }

    infoPareteSezione& Face(int face) const { return Offer().UnitCasing().m_arrModulePanels[0].faces[face]; }
    ProductionGrid& Omegas() const { return view->OmegaGrid(); }
    FaceOmegasModel& Model() const { return view->FaceOmegas(); }
    QString Cell(int row, int col) const { return Model().index(row, col).data().toString(); }

    // the omega positions X of a face of the module: vertical ones, or horizontal ones
    QList<double> OmegaXs(int face, bool horizontal = false) const
    {
        QList<double> xs;
        for (const infoOmega& omega : Face(face).omegas) {
            if ((omega.horizontal != 0) == horizontal)
                xs.append(omega.positionX);
        }
        return xs;
    }
    // the grid row of the omega of the shown face at that X and direction; -1 for none
    int RowAt(double x, bool horizontal = false) const
    {
        for (int row = 0; row < Model().rowCount(); ++row) {
            const bool ticked = Model().index(row, Col::Horizontal).data(Qt::CheckStateRole).toInt() == Qt::Checked;
            if (Cell(row, Col::X).toDouble() == x && ticked == horizontal)
                return row;
        }
        return -1;
    }
    // the panel of the shown face that starts at that place
    int PanelAt(double posx) const
    {
        const QList<svilPann>& panels = Face(kSide).panels;
        for (int p = 0; p < panels.size(); ++p) {
            if (panels[p].posx == posx)
                return p;
        }
        return -1;
    }
    void SelectPanel(int panel) const
    {
        Offer().UnitCasing().m_productionView.selectedModule = 0;
        Offer().UnitCasing().m_productionView.selectedPanel = panel;
    }
    // Types a value into a cell of the omega grid as the user does, and ends the edit with Enter.
    void TypeInto(int row, int col, const QString& text) const
    {
        const QModelIndex index = Model().index(row, col);
        Omegas().setCurrentIndex(index);
        Omegas().edit(index);
        auto* editor = Omegas().findChild<QLineEdit*>();
        ASSERT_NE(editor, nullptr);
        editor->selectAll();
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
        // the delegate commits the text and closes the editor once the key is handled
        QCoreApplication::processEvents();
    }
    void ClickCell(int row, int col, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const
    {
        const QRect cell = Omegas().visualRect(Model().index(row, col));
        QTest::mouseClick(Omegas().viewport(), Qt::LeftButton, modifiers, cell.center());
    }

    CProduzioneInfoView* view = nullptr;
    RecordingHost host;
    RecordingView drawing;
};

} // namespace

TEST(ProductionEditorRules, EntryTextSizeFollowsTheSectionCountAndTheUnitLength)
{
    struct Case
    {
        const char* what;
        int sections;
        double lengthMm;
        double size;
    };
    const Case cases[] = {
        {"6 sections, 7500 mm", 6, 7500.0, 80.0},
        {"4 sections, 3000 mm", 4, 3000.0, 50.0},
        {"5 sections, just 4000 mm", 5, 4000.0, 55.0},
        {"8 sections, just past 4000 mm", 8, 4000.5, 70.0},
        {"7 sections, just 7000 mm", 7, 7000.0, 65.0},
        {"8 sections, just past 7000 mm", 8, 7000.5, 85.0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CProduzioneInfoView::EntryDimensionTextSize(c.sections, c.lengthMm), c.size) << c.what;
}

TEST(ProductionEditorRules, TheOptionsHintHoldsTheOptionsAboveTheFace)
{
    EXPECT_EQ(CProduzioneInfoView::DrawingOptionsValue(true, false, false, 1), (1 << 16) | 1);
    EXPECT_EQ(CProduzioneInfoView::DrawingOptionsValue(true, true, false, 3), (1001 << 16) | 3);
    EXPECT_EQ(CProduzioneInfoView::DrawingOptionsValue(false, true, true, 5), (11000 << 16) | 5);
}

// Entering: the grids show the unit, the face "HS" and its rows, the text size of a unit of 4
// sections and 2000 mm; leaving puts the options and the sections' door flags back.
TEST_F(ProductionEditor, EnteringShowsTheUnitAndLeavingResetsIt)
{
    EXPECT_EQ(document.m_dDimensionTextHeight, 50.0);
    EXPECT_EQ(view->FaceCombo().currentText(), QStringLiteral("HS"));
    EXPECT_EQ(view->SectionSizes().rowCount(), 4);
    EXPECT_EQ(view->SectionSizes().index(2, SectionSizesModel::Length).data().toString(), QStringLiteral("1400"));
    QList<double> shown;
    for (int row = 0; row < Model().rowCount(); ++row)
        shown.append(Cell(row, Col::X).toDouble());
    EXPECT_EQ(shown, (QList<double>{150.0, 550.0, 1555.0}));
    EXPECT_TRUE(view->IsSaved());

    Offer().GetSection(1)->m_casing.door.flags = {0, 1};
    view->findChild<QCheckBox*>(QString::number(CProduzioneInfoView::IDC_SHOW_PLAN))->setChecked(true);
    frame->OnShowSectionView(CWorkspaceBar::DefaultView);
    EXPECT_FALSE(Offer().Session().m_bProductionMode);
    EXPECT_FALSE(Offer().Session().m_bProductionView);
    EXPECT_EQ(Offer().GetSection(1)->m_casing.door.flags.laidOut, 1);
    EXPECT_EQ(Offer().GetSection(1)->m_casing.door.flags.edited, 0);
    EXPECT_FALSE(view->findChild<QCheckBox*>(QString::number(CProduzioneInfoView::IDC_SHOW_PLAN))->isChecked());
    EXPECT_TRUE(Offer().UnitCasing().m_arrBackupModules.isEmpty());
}

// In each interface language the two grids show their headers whole (the Italian "Lunghezza
// (mm)" was cut) and the omega rows name their module in that language.
TEST_F(ProductionEditor, TheGridsShowTheirHeadersWholeAndNameTheModuleInTheLanguage)
{
    const auto headerFits = [](ProductionGrid& grid, int col) {
        const QAbstractItemModel& model = *grid.model();
        const QString text = model.headerData(col, Qt::Horizontal, Qt::DisplayRole).toString();
        const QFont font = model.headerData(col, Qt::Horizontal, Qt::FontRole).value<QFont>();
        // the text between its two 2-pixel blanks
        const int room = grid.horizontalHeader()->sectionSize(col) - 4;
        return QFontMetrics(font, grid.viewport()).horizontalAdvance(text) <= room
                   ? testing::AssertionSuccess()
                   : testing::AssertionFailure() << qPrintable(text) << " in " << room << " px";
    };
    using Section = SectionSizesModel::Column;
    const struct
    {
        const char* language;
        const char* firstModule;
    } cases[] = {{"English", "Module 1"}, {"Italiano", "Modulo 1"}, {"Finnish", "Moduuli 1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        ASSERT_TRUE(g_Language.Open(QString::fromLatin1(c.language)));
        view->OnInitialUpdate();
        view->FaceCombo().setCurrentIndex(kSide);
        view->OnStandardOmegas();
        for (const int col : {Section::Name, Section::Length, Section::Height})
            EXPECT_TRUE(headerFits(view->SectionGrid(), col));
        for (int col = Col::ModuleName; col <= Col::DivisionOnly; ++col)
            EXPECT_TRUE(headerFits(Omegas(), col));
        ASSERT_GE(Model().rowCount(), 1);
        EXPECT_EQ(Cell(0, Col::ModuleName), QString::fromUtf8(c.firstModule));
    }
    view->grab().save(TestArtefactPath(QStringLiteral("production-editor-grids-fi.png")));
}

// Every section's name shows whole in the section grid, with its sizes beside it in view, on every
// sample unit and in each interface language (the English "Mixing chamber with three dampers" was
// cut); the grid shows the name in the language the program switched to.
TEST_F(ProductionEditor, EverySampleSectionsNameShowsWholeInEveryLanguage)
{
    const QScopedValueRollback<QString> language(g_LanguageName);
    ProductionGrid& grid = view->SectionGrid();
    const SectionSizesModel& names = view->SectionSizes();
    // the text's room in its cell: the style's margin either side, inside the grid line
    const int margin = grid.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &grid) + 1;
    const auto shownWhole = [&](int row) {
        const QModelIndex cell = names.index(row, SectionSizesModel::Name);
        const QString text = cell.data().toString();
        const int width = QFontMetrics(grid.font(), grid.viewport()).horizontalAdvance(text);
        const int room = grid.visualRect(cell).width() - 2 * margin;
        return !text.isEmpty() && width <= room ? testing::AssertionSuccess()
                                               : testing::AssertionFailure() << qPrintable(text) << ", " << width << " px in " << room;
    };
    const auto useLanguage = [this](const QString& name) {
        const QLocale previous;
        g_LanguageName = name;
        g_Language.Open(name, -1);
        LoadQtTranslations(name);
        frame->FollowLanguageChange(previous);
        QApplication::processEvents();
    };
    for (const QString& reference : SampleTemplates::References()) {
        SCOPED_TRACE(qPrintable(reference));
        useLanguage(QStringLiteral("English"));
        frame->OnShowSectionView(CWorkspaceBar::DefaultView);
        ASSERT_NO_FATAL_FAILURE(OpenAndBuild(qPrintable(reference)));
        frame->OnShowSectionView(CWorkspaceBar::ProductionViews);
        QApplication::processEvents();
        for (const char* shown : {"English", "Italiano", "Finnish"}) {
            SCOPED_TRACE(shown);
            if (QLatin1StringView(shown) != g_LanguageName)
                useLanguage(QString::fromLatin1(shown));
            ASSERT_EQ(names.rowCount(), Offer().GetSectionCount());
            EXPECT_EQ(grid.horizontalScrollBar()->maximum(), 0) << "the sizes beside the names in view";
            for (int row = 0; row < names.rowCount(); ++row) {
                EXPECT_EQ(names.index(row, SectionSizesModel::Name).data().toString().toStdString(),
                          Offer().GetSection(row)->m_strName.toStdString());
                EXPECT_TRUE(shownWhole(row));
            }
        }
    }
    view->grab().save(TestArtefactPath(QStringLiteral("production-editor-section-names-fi.png")));
}

TEST_F(ProductionEditor, AnotherFaceOnlyChangesTheShownRowsAndTellsTheDrawing)
{
    const QList<double> before = OmegaXs(kSide);
    QComboBox& faces = view->FaceCombo();
    faces.setFocus();
    QTest::keyClick(&faces, Qt::Key_Down);  // "OP"
    ASSERT_EQ(faces.currentIndex(), 2);

    // the rows are the omegas of "OP", in the casing's order
    QList<FaceOmegasModel::Place> places;
    for (int m = 0; m < Offer().UnitCasing().m_arrModulePanels.size(); ++m) {
        for (int o = 0; o < Offer().UnitCasing().m_arrModulePanels[m].faces[2].omegas.size(); ++o)
            places.append({m, 2, o});
    }
    ASSERT_EQ(Model().rowCount(), places.size());
    for (int row = 0; row < Model().rowCount(); ++row) {
        EXPECT_EQ(Model().PlaceAt(row), places[row]) << row;
        EXPECT_EQ(Cell(row, Col::Face), QStringLiteral("OP")) << row;
    }
    EXPECT_EQ(drawing.hints, (QList<std::pair<int, int>>{{HintProductionView, 2}}));
    EXPECT_EQ(OmegaXs(kSide), before);
    EXPECT_EQ(host.refreshes, 0);
}

TEST_F(ProductionEditor, AClickInTheSectionGridChangesNothing)
{
    ProductionGrid& sections = view->SectionGrid();
    const QModelIndex coil = view->SectionSizes().index(1, SectionSizesModel::Length);
    const QString length = coil.data().toString();
    QTest::mouseClick(sections.viewport(), Qt::LeftButton, {}, sections.visualRect(coil).center());
    EXPECT_EQ(coil.data().toString(), length);
    EXPECT_FALSE(view->SectionSizes().IsModified());
    EXPECT_TRUE(drawing.hints.isEmpty());
    EXPECT_EQ(host.refreshes, 0);
    EXPECT_TRUE(view->IsSaved());
}

TEST_F(ProductionEditor, StandardOmegasRebuildTheOmegasAndEndTheUsersOwn)
{
    Face(kSide).omegas.clear();
    Offer().UnitCasing().m_bCustomOmega = true;
    view->findChild<QPushButton*>(QString::number(CProduzioneInfoView::IDC_STANDARD_OMEGAS))->click();
    EXPECT_EQ(OmegaXs(kSide), (QList<double>{150.0, 550.0, 1555.0}));
    EXPECT_FALSE(Offer().UnitCasing().m_bCustomOmega);
    EXPECT_GE(RowAt(550.0), 0);
    EXPECT_TRUE(drawing.Got(HintProductionCurrentView));
}

// The user's lengths go: the computed ones come back into the grid and the sections.
// A length typed into the section grid is the section's length once recomputed, whatever the
// section's kind computes outside production: the filter (200 mm by its cell option), the coil
// (400 mm) and the fan (1400 mm) each lengthened by 100 mm lengthen the 2000 mm module by as much.
TEST_F(ProductionEditor, ATypedLengthIsTheSectionsLengthWhateverItsKind)
{
    const struct
    {
        const char* what;
        int row;
        double computed;
    } cases[] = {{"filter", 1, 200.0}, {"coil", 2, 400.0}, {"fan", 3, 1400.0}};
    SectionSizesModel& sections = view->SectionSizes();
    double module = 2000.0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QModelIndex cell = sections.index(c.row - 1, SectionSizesModel::Length);
        ASSERT_EQ(cell.data().toString(), QString::number(c.computed));
        sections.setData(cell, QString::number(c.computed + 100.0), Qt::EditRole);
        view->OnRecompute();
        module += 100.0;
        EXPECT_EQ(Offer().GetSection(c.row - 1)->GetLength(), c.computed + 100.0);
        EXPECT_EQ(Offer().UnitCasing().m_arrModulePanels[0].length, module);
    }
}

TEST_F(ProductionEditor, StandardLengthsPutTheComputedLengthsBack)
{
    SectionSizesModel& sections = view->SectionSizes();
    const QModelIndex fan = sections.index(2, SectionSizesModel::Length);
    sections.setData(fan, QStringLiteral("1600"), Qt::EditRole);
    view->OnRecompute();
    ASSERT_EQ(Offer().GetSection(2)->GetLength(), 1600.0);
    ASSERT_EQ(Offer().UnitCasing().m_arrModulePanels[0].length, 2200.0);

    view->findChild<QPushButton*>(QString::number(CProduzioneInfoView::IDC_STANDARD_LENGTHS))->click();
    EXPECT_EQ(fan.data().toString(), QStringLiteral("1400"));
    EXPECT_EQ(Offer().GetSection(2)->GetLength(), 1400.0);
    EXPECT_EQ(Offer().UnitCasing().m_arrModulePanels[0].length, 2000.0);
    EXPECT_TRUE(Offer().Session().m_bProductionMode);
    EXPECT_TRUE(view->IsSaved());
}

TEST_F(ProductionEditor, DeletingTwoSelectedRowsRemovesTheirOmegasAndRecomputes)
{
    const int first = RowAt(150.0);
    const int second = RowAt(550.0);
    ASSERT_GE(first, 0);
    ASSERT_GE(second, 0);
    ClickCell(first, Col::X);
    ClickCell(second, Col::X, Qt::ControlModifier);
    view->findChild<QPushButton*>(QString::number(CProduzioneInfoView::IDC_DELETE_OMEGA))->click();

    const QList<double> left = OmegaXs(kSide);
    EXPECT_FALSE(left.contains(150.0));
    EXPECT_FALSE(left.contains(550.0));
    EXPECT_TRUE(left.contains(1555.0));
    EXPECT_EQ(RowAt(150.0), -1);
    EXPECT_TRUE(Offer().UnitCasing().m_bCustomOmega);
    EXPECT_FALSE(view->IsSaved());
    EXPECT_TRUE(drawing.Got(HintProductionCurrentView));
    EXPECT_GT(host.refreshes, 0);
    EXPECT_FALSE(Omegas().m_bClicked);
}

// A vertical omega added in the middle of the 955 mm opening (600 to 1555) of "HS".
TEST_F(ProductionEditor, AVerticalOmegaOnAPanelGoesToItsMiddle)
{
    const int panel = PanelAt(600.0);
    ASSERT_GE(panel, 0);
    const svilPann opening = Face(kSide).panels[panel];
    const int rows = Model().rowCount();
    SelectPanel(panel);
    document.UpdateAllViews(nullptr, HintAddVerticalOmega);

    const double middle = opening.posx + opening.lucex / 2;
    EXPECT_EQ(OmegaXs(kSide), (QList<double>{150.0, 550.0, middle, 1555.0}));
    const auto added = std::find_if(Face(kSide).omegas.begin(), Face(kSide).omegas.end(),
                                    [&](const infoOmega& o) { return o.positionX == middle; });
    EXPECT_EQ(added->positionY, opening.posy);
    EXPECT_EQ(added->length, opening.lucey);
    EXPECT_EQ(Model().rowCount(), rows + 1);
    EXPECT_GE(RowAt(middle), 0);
    EXPECT_TRUE(Offer().UnitCasing().m_bCustomOmega);
    EXPECT_FALSE(view->IsSaved());
}

TEST_F(ProductionEditor, ARemovedPanelLeavesItsPlaceEmptyAndThePanelTreeIsRebuilt)
{
    const int panel = PanelAt(600.0);
    ASSERT_GE(panel, 0);
    SelectPanel(panel);
    document.UpdateAllViews(nullptr, HintRemovePanel);
    EXPECT_EQ(Face(kSide).panels[panel].bEmpty, 1);
    EXPECT_EQ(host.refreshes, 1);
    EXPECT_FALSE(view->IsSaved());

    document.UpdateAllViews(nullptr, HintAddPanel);
    EXPECT_EQ(Face(kSide).panels[panel].bEmpty, 0);
    EXPECT_EQ(host.refreshes, 2);
}

// The panel machining on the drawing's selected panel of the long side: made a door with a
// cut-out in the dialog, OK, and the panel list made anew with it, the door marked as the user's,
// the panel tree and the drawing drawn again.
TEST_F(ProductionEditor, PanelMachiningMakesADoorAndRecomputesThePanelsAndRedrawsTheDrawing)
{
    const int place = PanelAt(600.0);
    ASSERT_GE(place, 0);
    SelectPanel(place);
    const svilPann& panel = Face(kSide).panels[place];
    CBaseSect* section = ModuleRecords::SectionAtPanel(&panel, &Offer().UnitCasing().m_arrModulePanels[0]);
    ASSERT_NE(section, nullptr);
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<CDlgLavorazioni*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->Button(CDlgLavorazioni::KindDoor).click();
        for (const int id : {CDlgLavorazioni::DimX, CDlgLavorazioni::DimY})
            dialog->Edit(id).setText(QStringLiteral("120"));
        dialog->Button(CDlgLavorazioni::AddButton).click();
        dialog->OkButton().click();
    });
    document.UpdateAllViews(nullptr, HintPanelMachining);

    EXPECT_EQ(panel.bDoor, 1);
    ASSERT_EQ(panel.machining.size(), 1);
    EXPECT_TRUE(std::any_of(Offer().UnitCasing().m_arrPanels.begin(), Offer().UnitCasing().m_arrPanels.end(),
                            [](const PannelliDim& entry) { return entry.door == 1 && entry.machining.size() == 1; }))
        << "the panel list holds the machined door";
    EXPECT_EQ(section->m_casing.door.flags.laidOut, 0);
    EXPECT_EQ(section->m_casing.door.flags.edited, 1);
    EXPECT_EQ(host.refreshes, 1);
    EXPECT_FALSE(view->IsSaved());
    EXPECT_TRUE(drawing.hints.contains(std::make_pair(int(HintProductionView), kSide)));
    EXPECT_TRUE(capture.messages().isEmpty()) << qPrintable(capture.texts().join(u'\n'));
}

// The horizontal omega across the 350 mm opening ends at the vertical omega at 550: moving that
// one 20 mm to the right lengthens the horizontal one by 20 mm.
TEST_F(ProductionEditor, AnOmegaMovedInTheGridTakesItsNeighboursAlong)
{
    const int panel = PanelAt(200.0);
    ASSERT_GE(panel, 0);
    SelectPanel(panel);
    document.UpdateAllViews(nullptr, HintAddHorizontalOmega);
    ASSERT_EQ(OmegaXs(kSide, true), QList<double>{200.0});
    const int row = RowAt(550.0);
    ASSERT_GE(row, 0);
    drawing.hints.clear();

    ASSERT_NO_FATAL_FAILURE(TypeInto(row, Col::X, QStringLiteral("570")));
    EXPECT_EQ(OmegaXs(kSide), (QList<double>{150.0, 570.0, 1555.0}));
    const auto horizontal = std::find_if(Face(kSide).omegas.begin(), Face(kSide).omegas.end(),
                                         [](const infoOmega& o) { return o.horizontal != 0; });
    EXPECT_EQ(horizontal->length, 370.0);
    EXPECT_TRUE(drawing.Got(HintProductionCurrentView));
    EXPECT_GE(RowAt(570.0), 0);
    EXPECT_TRUE(capture.messages().isEmpty()) << qPrintable(capture.texts().join(u'\n'));
}

// Rows from 256 on are edited like any other: the omega of the row moves, with its neighbours.
// Excluded omegas (no panels, sorted after the others by X) fill the face: a horizontal one at
// 990 mm and vertical ones from 1000 mm every 0.5 mm; the horizontal one is made to end at the
// vertical omega of row 300, which then moves 0.25 mm.
TEST_F(ProductionEditor, AnEditFarDownTheGridMovesItsOwnOmega)
{
    CSortingArray& omegas = Face(kSide).omegas;
    const int rowsBefore = Model().rowCount();
    Face(kSide).AddOmega(990.0, 100.0, 10.0, true, 0, -1, -1, false, true, 0, 0, 0.0, -1);
    for (int i = 0; rowsBefore + omegas.size() - 3 < 320; ++i)
        Face(kSide).AddOmega(1000.0 + 0.5 * i, 0.0, 980.0, false, 0, -1, -1, false, true, 0, 0, 0.0, -1);
    view->OnRecompute();
    ASSERT_EQ(Model().rowCount(), 320);
    ASSERT_EQ(Model().PlaceAt(299), (FaceOmegasModel::Place{0, kSide, 299}));
    const double x300 = Cell(299, Col::X).toDouble();
    ASSERT_GT(x300, 1000.0);
    omegas[3].length = x300 - 990.0;
    view->OnRecompute();

    ASSERT_NO_FATAL_FAILURE(TypeInto(299, Col::X, QString::number(x300 + 0.25, 'f', 2)));
    const auto horizontal = std::find_if(omegas.begin(), omegas.end(), [](const infoOmega& o) { return o.horizontal != 0; });
    ASSERT_NE(horizontal, omegas.end());
    EXPECT_EQ(horizontal->length, x300 + 0.25 - 990.0);
    EXPECT_TRUE(OmegaXs(kSide).contains(x300 + 0.25));
    EXPECT_FALSE(OmegaXs(kSide).contains(x300));
}

// A click is remembered for the delete command; an edit ended with Escape changes nothing and
// tells the editor of no edit.
TEST_F(ProductionEditor, TheGridTellsItsHolderOfEditsAndClicks)
{
    QList<int> edited;
    QObject::connect(&Model(), &FaceOmegasModel::positionEdited, [&](int row) { edited << row; });
    const int row = RowAt(1555.0);
    ASSERT_GE(row, 0);
    const double y = Model().OmegaAt(row).positionY;
    ClickCell(row, Col::Y);
    EXPECT_TRUE(Omegas().m_bClicked);

    Omegas().edit(Model().index(row, Col::Y));
    auto* editor = Omegas().findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, QStringLiteral("7"));
    QTest::keyClick(editor, Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_TRUE(edited.isEmpty());
    EXPECT_FALSE(Model().IsModified());
    EXPECT_EQ(Model().OmegaAt(row).positionY, y);
}

TEST_F(ProductionEditor, TheLayerBoxesSwitchTheDrawingsLayersWithTheOptions)
{
    auto box = [&](int id) { return view->findChild<QCheckBox*>(QString::number(id)); };
    EXPECT_TRUE(box(CProduzioneInfoView::IDC_LAYER_OMEGA_PROFILES)->isChecked());
    EXPECT_FALSE(box(CProduzioneInfoView::IDC_LAYER_OMEGA)->isVisible());
    EXPECT_FALSE(box(CProduzioneInfoView::IDC_LAYER_DIMENSIONS)->isVisible());
    box(CProduzioneInfoView::IDC_SHOW_TITLE_BLOCK)->click();
    ASSERT_EQ(drawing.hints, (QList<std::pair<int, int>>{{HintProductionView, (1000 << 16) | kSide}}));
    box(CProduzioneInfoView::IDC_LAYER_PANEL_DIMENSIONS)->click();
    box(CProduzioneInfoView::IDC_LAYER_OMEGA_PROFILES)->click();
    EXPECT_EQ(host.forwards, (QList<std::pair<int, int>>{{1, 1000}, {3, 1000}}));
}
