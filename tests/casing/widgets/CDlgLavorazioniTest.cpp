/*
 * Drives the machining dialog of a casing panel with real key and mouse events, then compares the
 * panel, the grid and the captured messages. The main fixture lends its offer, module and panel to
 * the dialog, so a test fills the panel first, then calls Open() and works on through Add and
 * ClickCell. Cut-outs reach the panel at once, whereas the kind and the hinge wait for OK. A
 * second fixture starts the program itself and follows a confirmed door from EditSelectedPanel to
 * the panel list, the section and the host. The last test repeats the title and a refusal in
 * Italian.
 */
#include "casing/widgets/CDlgLavorazioni.h"

#include "app/CZEFApp.h"
#include "casing/ProductionHost.h"
#include "casing/widgets/CMyGridLavWnd.h"
#include "controls/CEditHNum.h"
#include "offer/COffer.h"
#include "platform/grid/GridCore.h"
#include "platform/grid/GridRange.h"
#include "platform/messages/MessageBox.h"
#include "production/CasingModel.h"
#include "production/infoPannelliSezione.h"
#include "production/svilPann.h"
#include "sections/base/SectionTypeCodes.h"
#include "support/ClickBox.h"
#include "support/ReviewImages.h"
#include "support/SampleEnglishTest.h"
#include "support/SampleLanguages.h"
#include "support/SectionRow.h"
#include "support/TestDatabases.h"
#include "support/TestWorkingFolder.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

using Dlg = CDlgLavorazioni;
using Grid = CMyGridLavWnd;

// Faces are indexed from 0 in module.faces, so face 2 has the index 1.
constexpr int kFace2 = 1;

// A panel of a long side with a clear opening of 550 x 1700 mm, in a module without sections.
class PanelMachiningDialogTest : public SampleEnglishTest
{
protected:
    PanelMachiningDialogTest()
    {
        panel.posx = 1200.0;
        panel.lucex = 550.0;
        panel.lucey = 1700.0;
    }

    // A test changes the panel before this call, because the dialog shows what it finds there
    // while opening. The checks are EXPECT and not ASSERT, since ASSERT leaves with a plain return
    // and cannot stand in a function that returns a value.
    std::unique_ptr<Dlg> Open()
    {
        auto dialog = std::make_unique<Dlg>(offer, module, panel, kFace2);
        EXPECT_TRUE(dialog->OnInitDialog());
        dialog->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
        return dialog;
    }

    // selectAll makes the first key replace the old text; without it the digits would be typed
    // into whatever the field still holds.
    static void Type(CEditHNum& edit, const QString& text)
    {
        edit.setFocus();
        edit.selectAll();
        QTest::keyClicks(&edit, text);
    }

    // the four edits typed and Add clicked
    static void Add(Dlg& dialog, const char* dimX, const char* dimY, const char* posX, const char* posY)
    {
        Type(dialog.Edit(Dlg::DimX), QString::fromLatin1(dimX));
        Type(dialog.Edit(Dlg::DimY), QString::fromLatin1(dimY));
        Type(dialog.Edit(Dlg::PosX), QString::fromLatin1(posX));
        Type(dialog.Edit(Dlg::PosY), QString::fromLatin1(posY));
        QTest::mouseClick(&dialog.Button(Dlg::AddButton), Qt::LeftButton);
    }

    // Gives the texts of one data row in the order shape, position X, position Y, size X, size Y.
    // Add takes the sizes first, so a rectangle added with 20.9, 30, 5, 6 reads back as 0, 5, 6,
    // 20, 30. Row 0 is the heading, data rows count from 1.
    static QStringList Row(const Dlg& dialog, int row)
    {
        QStringList cells;
        for (int col = Grid::ShapeColumn; col <= Grid::DimYColumn; ++col)
            cells << dialog.Grid().Grid().GetValueRowCol(row, col);
        return cells;
    }

    static void ClickCell(Grid& grid, int row, int col)
    {
        // visualRect answers in viewport coordinates, so the click has to go to the viewport and
        // not to the grid widget around it.
        const QRect cell = grid.visualRect(grid.Grid().CellIndex(row, col));
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cell.center());
    }

    platform::MessageCapture capture;
    COffer offer;
    infoPannelliSezione module;
    svilPann panel;
};

TEST_F(PanelMachiningDialogTest, OpensOnThePanelWithItsKindAndTheHingeOnlyForADoor)
{
    panel.bDoor = 1;
    // The first number of a record is the shape, which the grid shows as a tick: 1 is circular and
    // reads 1, 2 is rectangular and reads 0. The last four are position X and Y, then size X and
    // Y.
    panel.machining = {{1, 1, 450.0, 0.0, 100, 100}, {2, 1, 10.5, 20.0, 30, 40}};
    const auto dialog = Open();
    EXPECT_EQ(dialog->windowTitle(), u"Machining - Panel 550x1700 mm");
    EXPECT_TRUE(dialog->Button(Dlg::KindDoor).isChecked());
    EXPECT_TRUE(dialog->Button(Dlg::HingedRight).isEnabled());
    EXPECT_FALSE(dialog->Button(Dlg::HingedRight).isChecked());
    EXPECT_TRUE(dialog->Button(Dlg::ShapeCircular).isChecked());
    EXPECT_FALSE(dialog->Button(Dlg::AddCutout).isVisible());
    EXPECT_TRUE(dialog->Button(Dlg::AddCutout).isChecked()) << "the cut-out controls stay on";
    EXPECT_TRUE(dialog->Edit(Dlg::DimX).isEnabled());
    EXPECT_EQ(dialog->Button(Dlg::AddButton).text(), u"Add");
    EXPECT_EQ(dialog->CancelButton().text(), u"Cancel");

    const GridCore& grid = dialog->Grid().Grid();
    EXPECT_EQ(grid.GetValueRowCol(0, Grid::ShapeColumn), u"Circular");
    EXPECT_EQ(grid.GetValueRowCol(0, Grid::DimYColumn), u"Dim Y");
    ASSERT_EQ(grid.GetRowCount(), 2);
    EXPECT_EQ(Row(*dialog, 1), QStringList({"1", "450", "0", "100", "100"}));
    EXPECT_EQ(Row(*dialog, 2), QStringList({"0", "10.5", "20", "30", "40"}));
    SaveImageForReview(dialog->grab().toImage(), QStringLiteral("panel-machining-dialog"));

    ClickBox(dialog->Button(Dlg::KindPanel));
    EXPECT_FALSE(dialog->Button(Dlg::HingedRight).isEnabled());
    ClickBox(dialog->Button(Dlg::KindRemovableDoor));
    EXPECT_FALSE(dialog->Button(Dlg::HingedRight).isEnabled());
    ClickBox(dialog->Button(Dlg::KindDoor));
    EXPECT_TRUE(dialog->Button(Dlg::HingedRight).isEnabled());
}

TEST_F(PanelMachiningDialogTest, AddRefusesWhatDoesNotFitWithThePanelsSizeAndTextThatIsNoNumber)
{
    const auto dialog = Open();
    // Ends exactly on the edge, 450 + 100 = 550, and is accepted, so the limit itself still
    // belongs to the opening.
    Add(*dialog, "100", "100", "450", "0");
    ASSERT_EQ(panel.machining.size(), 1);
    EXPECT_EQ(Row(*dialog, 1), QStringList({"1", "450", "0", "100", "100"}));
    EXPECT_TRUE(capture.messages().isEmpty()) << qPrintable(capture.texts().join(u'\n'));

    const QString refusal = QStringLiteral("The cut-out does not fit the panel: its size must be above 0, its position "
                                           "not below 0, and it must lie within the panel's clear opening of 550 x "
                                           "1700 mm.");
    struct Case
    {
        const char* dimX;
        const char* dimY;
        const char* posX;
        const char* posY;
    };
    // Each case breaks one rule: 451 + 100 = 551 passes the right edge by 1, 2000 is wider than
    // 550, 1701 higher than 1700, 0 is no size and -1 no position. The cut-out accepted above
    // stays the only one, in the panel as in the grid.
    for (const Case c : {Case{"100", "100", "451", "0"}, Case{"2000", "100", "0", "0"}, Case{"100", "1701", "0", "0"},
                         Case{"0", "100", "0", "0"}, Case{"100", "100", "-1", "0"}}) {
        capture.clear();
        Add(*dialog, c.dimX, c.dimY, c.posX, c.posY);
        EXPECT_EQ(panel.machining.size(), 1) << c.dimX << " " << c.dimY << " at " << c.posX << " " << c.posY;
        EXPECT_EQ(capture.texts(), QStringList{refusal}) << c.dimX << " " << c.dimY << " at " << c.posX;
        EXPECT_EQ(dialog->Grid().Grid().GetRowCount(), 1);
    }
    capture.clear();

    // The edit takes the dashes as typed; Add then finds that they are no number, names the field
    // in its message and puts the focus on it.
    Add(*dialog, "100", "--", "0", "0");
    EXPECT_EQ(panel.machining.size(), 1);
    EXPECT_EQ(capture.texts(), QStringList{QStringLiteral("Cut-out size Y: \"--\" is not a number.")});
    EXPECT_TRUE(dialog->Edit(Dlg::DimY).hasFocus());

    ClickBox(dialog->Button(Dlg::ShapeRectangular));
    // Sizes are cut to whole millimetres, not rounded: 20.9 is stored as 20.
    Add(*dialog, "20.9", "30", "5", "6");
    ASSERT_EQ(dialog->Grid().Grid().GetRowCount(), 2);
    EXPECT_EQ(Row(*dialog, 2), QStringList({"0", "5", "6", "20", "30"}));
}

TEST_F(PanelMachiningDialogTest, TabWalksTheCutOutFieldsToAddAndOnToTheGrid)
{
    const auto dialog = Open();
    // QApplication::focusWidget() is null as long as no window of the program is active, so the
    // keys below need the wait.
    dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    dialog->Edit(Dlg::DimX).setFocus();
    const QWidget* expected[] = {&dialog->Edit(Dlg::DimY), &dialog->Edit(Dlg::PosX), &dialog->Edit(Dlg::PosY),
                                 &dialog->Button(Dlg::AddButton), &dialog->Button(Dlg::DeleteButton),
                                 &dialog->Grid()};
    for (const QWidget* next : expected) {
        // The key goes to the widget that has the focus now, so each step starts where the one
        // before ended, and one wrong stop can fail those after it too.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), next) << next->metaObject()->className();
    }
}

TEST_F(PanelMachiningDialogTest, DeleteTakesTheCurrentRowAndTheLastLeavesNoCurrentCell)
{
    panel.machining = {{1, 1, 0.0, 0.0, 100, 100}, {2, 1, 200.0, 0.0, 50, 50}};
    const auto dialog = Open();
    GridCore& grid = dialog->Grid().Grid();
    grid.ResetCurrentCell();
    QTest::mouseClick(&dialog->Button(Dlg::DeleteButton), Qt::LeftButton);
    EXPECT_EQ(panel.machining.size(), 2) << "no current cell, nothing deleted";

    grid.SetCurrentCell(1, Grid::PosYColumn);
    QTest::mouseClick(&dialog->Button(Dlg::DeleteButton), Qt::LeftButton);
    ASSERT_EQ(panel.machining.size(), 1);
    // The second cut-out moved up: grid row 1 stands for machining[0], row n for machining[n - 1].
    EXPECT_EQ(panel.machining[0].x, 200.0);
    EXPECT_EQ(Row(*dialog, 1), QStringList({"0", "200", "0", "50", "50"}));
    int row = 0;
    int col = 0;
    ASSERT_TRUE(grid.GetCurrentCell(row, col));
    // Deleting leaves the current cell on the shape of the row that moved up, so the next click
    // deletes again without a new choice.
    EXPECT_EQ(std::make_pair(row, col), std::make_pair(1, int(Grid::ShapeColumn)));

    QTest::mouseClick(&dialog->Button(Dlg::DeleteButton), Qt::LeftButton);
    EXPECT_TRUE(panel.machining.isEmpty());
    EXPECT_EQ(grid.GetRowCount(), 0);
    EXPECT_FALSE(grid.GetCurrentCell(row, col));
}

TEST_F(PanelMachiningDialogTest, AnEditedRowRewritesItsCutOutAndCancelKeepsTheCutOutsButNotTheKind)
{
    const auto dialog = Open();
    Add(*dialog, "100", "100", "0", "0");
    Grid& grid = dialog->Grid();

    // a typed cell is taken when its edit ends, without the fit test
    grid.setFocus();
    grid.setCurrentIndex(grid.Grid().CellIndex(1, Grid::PosXColumn));
    // The first key both opens the cell's editor and becomes its first character, so 999 typed
    // after it makes 9999. That position lies far outside the opening of 550 and would fail the
    // test that Add makes.
    QTest::keyClick(&grid, Qt::Key_9);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, QStringLiteral("999"));
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();  // the delegate commits on the event loop
    ASSERT_EQ(panel.machining.size(), 1);
    EXPECT_EQ(panel.machining[0].x, 9999.0);
    EXPECT_EQ(panel.machining[0].tipo, 1);

    // letters typed into a cell are no position: refused with a message, the cut-out as it was
    capture.clear();
    grid.setCurrentIndex(grid.Grid().CellIndex(1, Grid::PosXColumn));
    QTest::keyClick(&grid, Qt::Key_A);
    auto* letters = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(letters, nullptr);
    QTest::keyClicks(letters, QStringLiteral("bc"));
    QTest::keyClick(letters, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(capture.texts(), QStringList{QStringLiteral("\"abc\" is not a number.")});
    EXPECT_EQ(panel.machining[0].x, 9999.0) << "not 0";
    grid.Grid().SetValueRange(GridRange(1, Grid::PosXColumn), QStringLiteral("9999"));

    // the shape box is taken at once, and a double click on it reads the row again
    ClickCell(grid, 1, Grid::ShapeColumn);
    EXPECT_EQ(panel.machining[0].tipo, 2);
    // Changing the cell text this way tells the dialog nothing, so sx keeps 100 until something
    // makes the dialog read the row; 75.8 then becomes 75.
    grid.Grid().SetValueRange(GridRange(1, Grid::DimXColumn), QStringLiteral("75.8"));
    const auto doubleClick = [&](int col) {
        QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, grid.visualRect(grid.Grid().CellIndex(1, col)).center());
    };
    doubleClick(Grid::PosYColumn);
    EXPECT_EQ(panel.machining[0].sx, 100) << "only the shape cell reads its row on a double click";
    doubleClick(Grid::ShapeColumn);
    EXPECT_EQ(panel.machining[0].sx, 75);

    // the rows stay in the panel's order
    Add(*dialog, "10", "10", "1", "1");
    QHeaderView& header = *grid.horizontalHeader();
    // Header sections count from 0 where grid columns count from 1, hence the - 1, and 5 px lead
    // inside the section. A sort by this column in rising order would bring the new cut-out at 1
    // above the one at 9999.
    QTest::mouseDClick(header.viewport(), Qt::LeftButton, {},
                       QPoint(header.sectionViewportPosition(Grid::PosXColumn - 1) + 5, header.height() / 2));
    EXPECT_EQ(grid.Grid().GetValueRowCol(1, Grid::PosXColumn), u"9999");

    ClickBox(dialog->Button(Dlg::KindDoor));
    QTest::mouseClick(&dialog->CancelButton(), Qt::LeftButton);
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_EQ(panel.machining.size(), 2) << "cut-outs are the panel's at once";
    EXPECT_EQ(panel.bDoor, 0);
}

TEST_F(PanelMachiningDialogTest, OkConfirmsTheKindAndTheHingeOfALongSidePanel)
{
    const auto dialog = Open();
    // The kind comes first, because the hinge box is disabled for anything but a door and a click
    // on it would do nothing.
    ClickBox(dialog->Button(Dlg::KindDoor));
    ClickBox(dialog->Button(Dlg::HingedRight));
    QTest::mouseClick(&dialog->OkButton(), Qt::LeftButton);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(panel.bDoor, 1);
    EXPECT_EQ(panel.inc, 0) << "no side yet: the hinge on the right gives side 0";
}

TEST_F(PanelMachiningDialogTest, ASelectionThatNamesNoPanelOpensNothing)
{
    module.faces[kFace2].panels = {panel};
    offer.UnitCasing().m_arrModulePanels = {module};
    struct Case
    {
        qint32 module;
        qint32 panel;
        int face;
    };
    // Only module 0, panel 0 on kFace2 names a panel; each case spoils one of the three, with an
    // index below 0, one just past the end, or another face.
    for (const Case c : {Case{-1, 0, kFace2}, Case{1, 0, kFace2}, Case{0, -2, kFace2}, Case{0, 1, kFace2},
                         Case{0, 0, 6}}) {
        offer.UnitCasing().m_productionView.selectedModule = c.module;
        offer.UnitCasing().m_productionView.selectedPanel = c.panel;
        bool shown = false;
        // The timer fires in the first event loop that runs. If a dialog did open, its modal loop
        // would run the timer, which notes and closes it, and the test fails instead of hanging.
        QTimer::singleShot(0, [&shown] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                shown = true;
                modal->close();
            }
        });
        EXPECT_FALSE(Dlg::EditSelectedPanel(offer, c.face, nullptr, nullptr));
        // Without a dialog the timer is still waiting; it has to fire here, while shown, which it
        // holds by reference, is alive.
        QApplication::processEvents();
        EXPECT_FALSE(shown) << c.module << " " << c.panel << " " << c.face;
    }
}

class CountingHost : public ProductionHost
{
public:
    void RefreshProduction() override { ++refreshes; }
    void ForwardToDrawing(int, int) override {}
    void ShowStatusText(const QString&) override {}

    int refreshes = 0;
};

// The program started on the sample databases, with one module of one plenum whose face 2 holds
// one panel of 600 x 1700 mm.
class ConfirmedPanelTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ZEF_REQUIRE_DATABASES(folder);
        ASSERT_TRUE(theApp.InitInstance()) << qPrintable(capture.texts().join(u'\n'));
        offer.EditUnit().m_nIdModel = 1;
        offer.LoadMachinePanelLimits();
        offer.EditUnit().m_nPanelThicknessCode = 1;
        BuildSectionRow(offer, {{SectionType::Plenum}});
        infoPannelliSezione module;
        // Holds a pointer to the offer's own section, so the flags the test reads through
        // GetSection(0) are those the confirmation changed.
        module.sections = {offer.GetSection(0)};
        module.drawings = {infoDwg()};
        svilPann panel;
        panel.x = 598.5;
        panel.y = 1698.5;
        panel.lucex = 600.0;
        panel.lucey = 1700.0;
        panel.spessore = 1;
        // The lists take copies, so the panel has to be complete before it enters the module, and
        // the module before it enters the offer.
        module.faces[kFace2].panels = {panel};
        offer.UnitCasing().m_arrModulePanels = {module};
        offer.UnitCasing().m_productionView.selectedModule = 0;
        offer.UnitCasing().m_productionView.selectedPanel = 0;
    }
    void TearDown() override { theApp.ExitInstance(); }

    platform::MessageCapture capture;
    TestWorkingFolder folder;
    COffer offer;
    CountingHost host;
};

TEST_F(ConfirmedPanelTest, ADoorConfirmedOnTheSelectedPanelReachesThePanelListTheSectionAndTheHost)
{
    // EditSelectedPanel returns only after its dialog closes, so the clicks are queued beforehand
    // and run inside the modal loop.
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<Dlg*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        ClickBox(dialog->Button(Dlg::KindDoor));
        QTest::mouseClick(&dialog->OkButton(), Qt::LeftButton);
    });
    ASSERT_TRUE(Dlg::EditSelectedPanel(offer, kFace2, &host, nullptr));
    EXPECT_EQ(host.refreshes, 1);
    ASSERT_EQ(offer.UnitCasing().m_arrPanels.size(), 1) << "the panel list made anew";
    EXPECT_EQ(offer.UnitCasing().m_arrPanels[0].door, 1);
    const CBaseSect& section = *offer.GetSection(0);
    EXPECT_EQ(section.m_casing.door.flags.laidOut, 0);
    EXPECT_EQ(section.m_casing.door.flags.edited, 1);
    EXPECT_TRUE(offer.UnitCasing().m_arrModulePanels[0].drawings.isEmpty()) << "the drawing records built anew";
    EXPECT_TRUE(capture.messages().isEmpty()) << qPrintable(capture.texts().join(u'\n'));

    // Cancel leaves the production data alone
    offer.UnitCasing().m_arrModulePanels[0].drawings = {infoDwg()};
    // The record just put back is the witness: it survives and the count of refreshes stays at 1,
    // because closing a QDialog this way counts as a rejection.
    QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
    EXPECT_FALSE(Dlg::EditSelectedPanel(offer, kFace2, &host, nullptr));
    EXPECT_EQ(host.refreshes, 1);
    EXPECT_EQ(offer.UnitCasing().m_arrModulePanels[0].drawings.size(), 1);
}

// The Italian texts reach the dialog.
TEST(PanelMachiningDialogItalian, ShowsItsTextsInItalian)
{
    SampleLanguages italian(QStringLiteral("Italiano"), QStringLiteral("Italiano"));
    ASSERT_TRUE(italian.ready()) << qPrintable(italian.problem());
    COffer offer;
    infoPannelliSezione module;
    svilPann panel;
    // Chosen to show the rounding in title and message: 600.4 gives 600 and 1699.6 gives 1700, to
    // the nearest, unlike the sizes of a cut-out, which are cut.
    panel.lucex = 600.4;
    panel.lucey = 1699.6;
    Dlg dialog(offer, module, panel, kFace2);
    ASSERT_TRUE(dialog.OnInitDialog());
    EXPECT_EQ(dialog.windowTitle(), u"Lavorazioni - Pannello 600x1700 mm");
    EXPECT_EQ(dialog.Button(Dlg::KindRemovableDoor).text(), u"Portina asportabile");
    EXPECT_EQ(dialog.Button(Dlg::HingedRight).text(), u"Incernieratura a destra");
    EXPECT_EQ(dialog.CancelButton().text(), u"Annulla");
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));

    // a cut-out wider than the panel is refused with the panel's size in Italian
    platform::MessageCapture capture;
    dialog.Edit(Dlg::DimX).SetValue(2000.0);
    dialog.Edit(Dlg::DimY).SetValue(100.0);
    QTest::mouseClick(&dialog.Button(Dlg::AddButton), Qt::LeftButton);
    EXPECT_TRUE(panel.machining.isEmpty());
    EXPECT_EQ(capture.texts(),
              QStringList{QStringLiteral("Lo squarcio non sta nel pannello: le sue dimensioni devono essere maggiori "
                                         "di 0, la sua posizione non negativa, e deve stare entro la luce del "
                                         "pannello di 600 x 1700 mm.")});
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    SaveImageForReview(dialog.grab().toImage(), QStringLiteral("panel-machining-dialog-italian"));
}

} // namespace
