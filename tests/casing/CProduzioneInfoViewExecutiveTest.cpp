#include "app/CLanguage.h"
#include "app/CZEFApp.h"
#include "app/DocumentHint.h"
#include "controls/CEditHNum.h"
#include "casing/PanelMachining.h"
#include "casing/FaceOmegasModel.h"
#include "casing/ProductionListing.h"
#include "casing/SectionSizesModel.h"
#include "casing/widgets/CDlgLavorazioni.h"
#include "casing/widgets/CProduzioneInfoView.h"
#include "offer/COffer.h"
#include "offer/CZEFDoc.h"
#include "offer/UnitLetters.h"
#include "platform/db/CDBCmdBase.h"
#include "platform/grid/GridCore.h"
#include "platform/messages/MessageBox.h"
#include "production/CasingModel.h"
#include "sections/base/CBaseSect.h"
#include "platform/uikit/PropertyList.h"
#include "platform/uikit/StatusBar.h"
#include "ui/CMainFrame.h"
#include "ui/CMyDialogBar.h"
#include "ui/CWorkspaceBar.h"
#include "ui/CWorkspacePropsBar.h"

#include "support/CompletedSections.h"
#include "support/FixedOfferNumber.h"
#include "support/RefusedExecutiveRows.h"
#include "support/SampleTemplateUnit.h"
#include "support/ShownUnitFigures.h"
#include "support/TestDatabases.h"
#include "support/TestWorkingFolder.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>
#include <optional>

// The executive data of the smallest sample unit (filter, cooling coil, fan, plenum on SAMPLE 09:
// one module of 2000 mm, the fan 1400 mm long; on the long side "HS" vertical omegas at 150, 550
// and 1555 mm), stored as an offer and edited in the production data editor of the main window:
// saved and loaded with the editor's buttons, offered on entering production, asked about on
// leaving it.

using platform::MessageAnswer;

namespace {

constexpr int kSide = 1;       // "HS", on which production starts
constexpr int kFilterRow = 0;
constexpr int kFanRow = 2;     // the fan's row of the section grid, from 0
constexpr int kFanSection = 2;

class ExecutiveDataEditor : public testing::TestWithParam<DbEngine>
{
protected:
    ExecutiveDataEditor() : folder(GetParam()) {}
    void SetUp() override
    {
        ZEF_REQUIRE_DATABASES(folder);
        ASSERT_NO_FATAL_FAILURE(StartWithSampleTemplates(capture));
        document.OnNewDocument();
        frame = std::make_unique<CMainFrame>(document);
        ASSERT_NO_FATAL_FAILURE(OpenSampleTemplate(Offer(), *frame, "Supply unit: filter, cooling coil, fan (sample)"));
        ASSERT_EQ(CompleteSections(Offer()), QList<int>());
        // the unit stored as a new offer
        Offer().EditSession().m_bTemplateMode = false;
        Offer().EditSession().m_bNewOffer = true;
        Offer().EditSession().m_bNewUnit = true;
        FixedOfferNumber number(QStringLiteral("7"));
        ASSERT_TRUE(Offer().SaveOffer(number)) << qPrintable(capture.texts().join(u'\n'));
        ASSERT_NE(Offer().Units().m_nIdUnitRow, -1);
        view = qobject_cast<CProduzioneInfoView*>(frame->ProductionDataView());
        ASSERT_NE(view, nullptr);
        // shown on screen, as the production command shows the editor
        frame->resize(1400, 900);
        frame->show();
        Enter();
        ASSERT_TRUE(capture.messages().isEmpty()) << qPrintable(capture.texts().join(u'\n'));
    }
    void TearDown() override
    {
        frame.reset();
        theApp.ExitInstance();
    }

    COffer& Offer() const { return *document.GetOffer(); }
    void Enter() const { frame->OnShowSectionView(CWorkspaceBar::ProductionViews); }
    void Leave() const { frame->OnShowSectionView(CWorkspaceBar::DefaultView); }
    void Click(int button) const { view->findChild<QPushButton*>(QString::number(button))->click(); }
    QString FanLengthCell() const
    {
        return view->SectionSizes().index(kFanRow, SectionSizesModel::Length).data().toString();
    }
    QList<double> SideOmegas() const
    {
        QList<double> xs;
        for (const infoOmega& omega : Offer().UnitCasing().m_arrModulePanels[0].faces[kSide].omegas)
            xs.append(omega.positionX);
        return xs;
    }
    QList<double> SideOmegaRows() const
    {
        const FaceOmegasModel& omegas = view->FaceOmegas();
        QList<double> xs;
        for (int row = 0; row < omegas.rowCount(); ++row)
            xs.append(omegas.index(row, FaceOmegasModel::X).data().toDouble());
        std::sort(xs.begin(), xs.end());
        return xs;
    }
    int StoredRows(const char* table) const
    {
        CRowset rows;
        EXPECT_TRUE(Offer().GetSession().query(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE IDOFFERRIGHE = ?")
                                                   .arg(QString::fromLatin1(table)),
                                               {Offer().Units().m_nIdUnitRow}, rows));
        return rows.toLong(1);
    }
    int StoredSections() const { return StoredRows("OFFERTE_ESECUTIVO"); }
    QString StatusText() const { return dynamic_cast<platform::StatusBar&>(*frame->statusBar()).paneText(0); }
    // the stored section lengths, ascending
    QList<double> StoredLengths() const
    {
        CRowset rows;
        EXPECT_TRUE(Offer().GetSession().query(
            QStringLiteral("SELECT LENGTH FROM OFFERTE_ESECUTIVO WHERE IDOFFERRIGHE = ? ORDER BY LENGTH"),
            {Offer().Units().m_nIdUnitRow}, rows));
        QList<double> lengths;
        for (bool row = rows.hasRow(); row; row = rows.moveNext())
            lengths.append(rows.toDouble(1));
        return lengths;
    }

    // The user's changes: the fan 1600 mm long, recomputed; a vertical omega in the middle of the
    // filter's opening beside the coil (200 to 550 mm) through the drawing's context menu.
    void EditFanAndAddOmega(const QString& fanLength = QStringLiteral("1600"))
    {
        view->SectionSizes().setData(view->SectionSizes().index(kFanRow, SectionSizesModel::Length), fanLength);
        Click(CProduzioneInfoView::IDC_RECOMPUTE);
        const QList<svilPann>& panels = Offer().UnitCasing().m_arrModulePanels[0].faces[kSide].panels;
        for (int p = 0; p < panels.size(); ++p) {
            if (panels[p].posx == 200.0) {
                Offer().UnitCasing().m_productionView.selectedModule = 0;
                Offer().UnitCasing().m_productionView.selectedPanel = p;
            }
        }
        document.UpdateAllViews(nullptr, HintAddVerticalOmega);
    }

    platform::MessageCapture capture;
    TestWorkingFolder folder;
    CZEFDoc document;
    std::unique_ptr<CMainFrame> frame;
    CProduzioneInfoView* view = nullptr;
};

INSTANTIATE_TEST_SUITE_P(Engines, ExecutiveDataEditor, testing::Values(DbEngine::SQLite, DbEngine::PostgreSQL),
                         [](const testing::TestParamInfo<DbEngine>& info) {
                             return TestDatabases::engineName(info.param).toStdString();
                         });

const QList<double> kStandardSide{150.0, 550.0, 1555.0};

} // namespace

TEST_P(ExecutiveDataEditor, TheButtonsSaveTheEditsAndLoadThemBack)
{
    EditFanAndAddOmega();
    const QList<double> edited = SideOmegas();
    ASSERT_TRUE(edited.contains(375.0)) << "the omega in the middle of the 350 mm opening";
    ASSERT_EQ(Offer().UnitCasing().m_arrModulePanels[0].length, 2200.0);
    EXPECT_FALSE(view->IsSaved());

    Offer().EditUnit().m_strReference = QStringLiteral("AHU 3 Offices");
    Click(CProduzioneInfoView::IDC_SAVE_EXECUTIVE);
    EXPECT_TRUE(view->IsSaved());
    EXPECT_EQ(StoredSections(), 4);
    // the status bar says what was saved: the unit's letter and reference, which tell two units of
    // one reference apart
    EXPECT_EQ(StatusText(), QStringLiteral("Executive data of unit %1 (AHU 3 Offices) saved in offer %2.")
                                .arg(UnitLetters(Offer().Unit().m_nUnitPos), Offer().Header().m_strOfferNumber));
    EXPECT_GT(StoredRows("\"OFFERTE RIGHE - MODULI ESECUTIVO\""), edited.size());

    // back to the computed lengths and omegas
    Click(CProduzioneInfoView::IDC_STANDARD_LENGTHS);
    Click(CProduzioneInfoView::IDC_STANDARD_OMEGAS);
    ASSERT_EQ(FanLengthCell(), QStringLiteral("1400"));
    ASSERT_EQ(SideOmegas(), kStandardSide);

    Click(CProduzioneInfoView::IDC_LOAD_EXECUTIVE);
    EXPECT_EQ(FanLengthCell(), QStringLiteral("1600"));
    EXPECT_EQ(Offer().GetSection(kFanSection)->GetLength(), 1600.0);
    EXPECT_EQ(Offer().UnitCasing().m_arrModulePanels[0].length, 2200.0);
    EXPECT_EQ(SideOmegas(), edited);
    EXPECT_EQ(SideOmegaRows(), edited);
    EXPECT_TRUE(Offer().UnitCasing().m_bCustomOmega);
    EXPECT_TRUE(view->IsSaved());
    EXPECT_TRUE(capture.messages().isEmpty()) << qPrintable(capture.texts().join(u'\n'));
}

// The user makes a plain panel of the long side a door with a 200 mm hole and saves the executive
// data; leaving production and entering it again with Yes gives the door and the hole back, and
// the production list names the hole under the panel's row. A Recompute in between keeps them too.
TEST_P(ExecutiveDataEditor, AMachinedPanelComesBackWithTheSavedDataAndIsListed)
{
    const auto panelAt = [this](double posx) -> svilPann* {
        for (svilPann& panel : Offer().UnitCasing().m_arrModulePanels[0].faces[kSide].panels) {
            if (panel.posx == posx && !panel.bEmpty)
                return &panel;
        }
        return nullptr;
    };
    double posx = -1.0;
    for (const svilPann& panel : Offer().UnitCasing().m_arrModulePanels[0].faces[kSide].panels) {
        if (panel.bDoor == 0 && !panel.bEmpty && panel.lucex >= 300.0 && panel.lucey >= 300.0) {
            posx = panel.posx;
            break;
        }
    }
    ASSERT_GE(posx, 0.0) << "a plain panel of the side wide enough for the hole";
    {
        PanelMachining machining(Offer(), Offer().UnitCasing().m_arrModulePanels[0], *panelAt(posx), kSide);
        ASSERT_TRUE(machining.AddCutout({PanelMachining::Circular, 40.0, 60.0, 200.0, 200.0}));
        machining.Confirm(PanelMachining::Door, false);
        PanelMachining::ApplyConfirmed(Offer(), Offer().UnitCasing().m_arrModulePanels[0], *panelAt(posx));
    }
    Click(CProduzioneInfoView::IDC_RECOMPUTE);
    ASSERT_NE(panelAt(posx), nullptr);
    EXPECT_EQ(panelAt(posx)->bDoor, PanelMachining::Door) << "a rebuild of the casing keeps the door";
    EXPECT_EQ(panelAt(posx)->machining.size(), 1);

    Click(CProduzioneInfoView::IDC_SAVE_EXECUTIVE);
    EXPECT_EQ(StoredRows("OFFERTA_PANNELLI"), 1);
    EXPECT_EQ(StoredRows("OFFERTA_LAVORAZIONI_PANNELLI"), 1);
    Leave();
    capture.clear();
    capture.answerNext(MessageAnswer::Yes);
    Enter();
    ASSERT_EQ(capture.texts().size(), 1) << qPrintable(capture.texts().join(u'\n'));

    const svilPann* door = panelAt(posx);
    ASSERT_NE(door, nullptr);
    EXPECT_EQ(door->bDoor, PanelMachining::Door);
    ASSERT_EQ(door->machining.size(), 1);
    EXPECT_EQ(door->machining[0].tipo, PanelMachining::Circular);
    EXPECT_EQ(door->machining[0].x, 40.0);
    EXPECT_EQ(door->machining[0].y, 60.0);
    EXPECT_EQ(door->machining[0].sx, 200);
    EXPECT_EQ(door->machining[0].sy, 200);

    GridCore list;
    list.SetColCount(40);
    ProductionListing(Offer(), g_Language).Fill(list, 0);
    QStringList cutouts;
    for (int row = 1; row <= list.GetRowCount(); ++row) {
        for (int col = 1; col <= list.GetColCount(); ++col) {
            if (list.GetValueRowCol(row, col).contains(QStringLiteral("Cut-out")))
                cutouts.append(list.GetValueRowCol(row, col).trimmed());
        }
    }
    EXPECT_EQ(cutouts, QStringList{QStringLiteral("Cut-out Circular  200 x 200 mm (40-60)")});

    // leaving without saving forgets what the user did not save
    Leave();
    capture.clear();
    capture.answerNext(MessageAnswer::No);
    Enter();
    ASSERT_NE(panelAt(posx), nullptr);
    EXPECT_TRUE(panelAt(posx)->machining.isEmpty()) << "answering No starts from the computed casing";
}

// The fan's second panel on the long side (from 1605 mm, past the omega that divides the fan's
// 1400 mm) made a door with a 200 mm hole 150 mm in, in the panel machining dialog; then the
// filter 60 mm longer and Recompute structure: the panel, 60 mm further along with its section,
// is still the door with its hole, and the fan's door stands there. The fan shortened, the door
// stays but its hole no longer fits, which the message tells; shortened to 900 mm, which no omega
// divides, the panel is gone, and the message names it with what it had.
TEST_P(ExecutiveDataEditor, RecomputeKeepsAMachinedPanelThatStillExistsAndNamesOneThatIsGone)
{
    const auto panelAt = [this](double posx) -> svilPann* {
        QList<svilPann>& panels = Offer().UnitCasing().m_arrModulePanels[0].faces[kSide].panels;
        for (svilPann& panel : panels) {
            if (panel.posx == posx && !panel.bEmpty)
                return &panel;
        }
        return nullptr;
    };
    // the casing laid out again is a new list of modules
    const auto machinedPanels = [this] {
        const QList<svilPann>& panels = Offer().UnitCasing().m_arrModulePanels[0].faces[kSide].panels;
        return std::count_if(panels.begin(), panels.end(), [](const svilPann& panel) { return panel.machined != 0; });
    };
    const svilPann* second = panelAt(1605.0);
    ASSERT_NE(second, nullptr);
    Offer().UnitCasing().m_productionView.selectedModule = 0;
    Offer().UnitCasing().m_productionView.selectedPanel =
        qint32(second - Offer().UnitCasing().m_arrModulePanels[0].faces[kSide].panels.constData());
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<CDlgLavorazioni*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->Button(CDlgLavorazioni::KindDoor).click();
        const QList<std::pair<int, const char*>> typed{
            {CDlgLavorazioni::DimX, "200"}, {CDlgLavorazioni::DimY, "200"}, {CDlgLavorazioni::PosX, "150"}, {CDlgLavorazioni::PosY, "60"}};
        for (const auto& [id, text] : typed) {
            dialog->Edit(id).selectAll();
            QTest::keyClicks(&dialog->Edit(id), QString::fromLatin1(text));
        }
        dialog->Button(CDlgLavorazioni::AddButton).click();
        dialog->OkButton().click();
    });
    document.UpdateAllViews(nullptr, HintPanelMachining);
    ASSERT_EQ(panelAt(1605.0)->bDoor, PanelMachining::Door);
    ASSERT_EQ(panelAt(1605.0)->machining.size(), 1);

    view->SectionSizes().setData(view->SectionSizes().index(kFilterRow, SectionSizesModel::Length), QStringLiteral("260"));
    Click(CProduzioneInfoView::IDC_RECOMPUTE);
    EXPECT_TRUE(capture.messages().isEmpty()) << qPrintable(capture.texts().join(u'\n'));
    const svilPann* moved = panelAt(1665.0);
    ASSERT_NE(moved, nullptr);
    EXPECT_EQ(moved->bDoor, PanelMachining::Door);
    ASSERT_EQ(moved->machining.size(), 1);
    EXPECT_EQ(moved->machining[0].sx, 200);
    EXPECT_EQ(moved->machining[0].x, 150.0);
    EXPECT_EQ(Offer().GetSection(kFanSection)->m_casing.door.widthMm, moved->lucex);
    EXPECT_EQ(Offer().GetSection(kFanSection)->m_casing.door.startMm, 1665 + int(Offer().GetProfileSize()));
    EXPECT_EQ(machinedPanels(), 1) << "no other panel took the door";

    // the fan 100 mm shorter: the door stays, narrower than its hole reaches (350 mm), which is told
    view->SectionSizes().setData(view->SectionSizes().index(kFanRow, SectionSizesModel::Length), QStringLiteral("1300"));
    Click(CProduzioneInfoView::IDC_RECOMPUTE);
    ASSERT_NE(panelAt(1665.0), nullptr);
    EXPECT_EQ(panelAt(1665.0)->bDoor, PanelMachining::Door);
    EXPECT_LT(panelAt(1665.0)->lucex, 350.0);
    EXPECT_TRUE(panelAt(1665.0)->machining.isEmpty());
    EXPECT_EQ(capture.texts(), QStringList{QStringLiteral("The casing laid out again drops this machining of its panels:\n"
                                                          "Module 1, face HS, panel at 1665 mm: 1 cut-outs no longer "
                                                          "fit its opening")});

    // 900 mm, which no omega divides: the door's panel is gone
    capture.clear();
    view->SectionSizes().setData(view->SectionSizes().index(kFanRow, SectionSizesModel::Length), QStringLiteral("900"));
    Click(CProduzioneInfoView::IDC_RECOMPUTE);
    EXPECT_EQ(panelAt(1665.0), nullptr);
    EXPECT_EQ(machinedPanels(), 0);
    EXPECT_EQ(capture.texts(), QStringList{QStringLiteral("The casing laid out again drops this machining of its panels:\n"
                                                          "Module 1, face HS, panel at 1665 mm, which is gone: Door, 0 "
                                                          "cut-outs")});
}

// The fan lengthened by 200 mm in the section grid and Recompute structure: the property pane's
// module and the unit bar's length follow the casing (both kept the lengths from before).
TEST_P(ExecutiveDataEditor, ARecomputedStructureShowsItsModuleAndLengthInThePanes)
{
    frame->UpdateUnitBar();
    const platform::PropertyList& properties = *frame->GetPropertiesPane()->GetPropertyList();
    // the module with its two frame profiles, the unit as long
    const auto moduleShown = [&] { return properties.GetPropertyValue(CWorkspacePropsBar::ModuleGroup, 0); };
    const auto unitShown = [&] { return frame->GetUnitBar()->Text(CMyDialogBar::Dimensions); };
    const double outer = Offer().UnitCasing().m_arrModulePanels[0].length + 2 * Offer().GetProfileSize();
    ASSERT_EQ(moduleShown(), QStringLiteral("Length %1 mm").arg(outer));
    ASSERT_TRUE(unitShown().startsWith(QStringLiteral("L%1x").arg(outer))) << qPrintable(unitShown());

    EditFanAndAddOmega(QStringLiteral("1600"));
    ASSERT_EQ(Offer().UnitCasing().m_arrModulePanels[0].length + 2 * Offer().GetProfileSize(), outer + 200);
    EXPECT_EQ(moduleShown(), QStringLiteral("Length %1 mm").arg(outer + 200));
    EXPECT_TRUE(unitShown().startsWith(QStringLiteral("L%1x").arg(outer + 200))) << qPrintable(unitShown());
    EXPECT_TRUE(capture.messages().isEmpty()) << qPrintable(capture.texts().join(u'\n'));
}

// The fan lengthened by 200 mm and Recompute structure: the unit bar's weight is what pricing the
// unit now weighs, the longer casing heavier (it kept the weight from before).
TEST_P(ExecutiveDataEditor, ARecomputedStructureShowsItsWeightInTheUnitBar)
{
    const auto weighed = [&] {
        return QString::number(Offer().ComputeUnitWeight(true), 'f', 0) + QStringLiteral("kg");
    };
    const auto weightShown = [&] { return frame->GetUnitBar()->Text(CMyDialogBar::Weight); };
    const QString before = weighed();
    frame->UpdateUnitBar();
    ASSERT_EQ(weightShown(), before);

    view->SectionSizes().setData(view->SectionSizes().index(kFanRow, SectionSizesModel::Length), QStringLiteral("1600"));
    Click(CProduzioneInfoView::IDC_RECOMPUTE);
    const QString shown = weightShown();
    EXPECT_EQ(shown, weighed());
    EXPECT_GT(shown.chopped(2).toInt(), before.chopped(2).toInt());
    EXPECT_TRUE(capture.messages().isEmpty()) << qPrintable(capture.texts().join(u'\n'));
}

TEST_P(ExecutiveDataEditor, AUnitNeverStoredOrWithoutSavedDataIsToldAndNothingChanges)
{
    Click(CProduzioneInfoView::IDC_LOAD_EXECUTIVE);
    EXPECT_EQ(capture.texts(), QStringList{QStringLiteral("No information saved.\nOperation cancelled")});
    EXPECT_EQ(FanLengthCell(), QStringLiteral("1400"));
    EXPECT_EQ(SideOmegas(), kStandardSide);

    EditFanAndAddOmega();
    const qint32 stored = std::exchange(Offer().EditUnits().m_nIdUnitRow, -1);
    capture.clear();
    Click(CProduzioneInfoView::IDC_SAVE_EXECUTIVE);
    EXPECT_EQ(capture.texts(), (QStringList{QStringLiteral("Save the offer before saving the executive data."),
                                            QStringLiteral("No information saved.\nOperation cancelled")}));
    EXPECT_TRUE(StatusText().isEmpty()) << qPrintable(StatusText());
    EXPECT_FALSE(view->IsSaved());
    capture.clear();
    Click(CProduzioneInfoView::IDC_LOAD_EXECUTIVE);
    EXPECT_EQ(capture.texts(), QStringList{QStringLiteral(
                                   "Save the offer before loading the executive data.\n\nNo information loaded.\nOperation cancelled")});
    EXPECT_EQ(FanLengthCell(), QStringLiteral("1600"));
    Offer().EditUnits().m_nIdUnitRow = stored;
    EXPECT_EQ(StoredSections(), 0);
}

// Leaving with changes asks to save them; entering again offers them: Yes loads them, No starts
// from the computed values and keeps the stored rows.
TEST_P(ExecutiveDataEditor, LeavingAsksToSaveAndEnteringOffersTheSavedData)
{
    EditFanAndAddOmega();
    const QList<double> edited = SideOmegas();
    capture.answerNext(MessageAnswer::Yes);
    Leave();
    EXPECT_EQ(capture.texts(), QStringList{QStringLiteral("Save the changes to the executive data?")});
    EXPECT_EQ(capture.messages().first().buttons, platform::MessageButtons::YesNo);
    EXPECT_EQ(StoredSections(), 4);
    EXPECT_FALSE(Offer().Session().m_bProductionMode);
    EXPECT_EQ(Offer().GetSection(kFanSection)->GetLength(), 1400.0) << "outside production the computed length";

    capture.clear();
    capture.answerNext(MessageAnswer::Yes);
    Enter();
    ASSERT_EQ(capture.texts(), QStringList{QStringLiteral("There are executive changes saved for this unit.\nLoad the changes?")});
    EXPECT_EQ(capture.messages().first().icon, platform::MessageIcon::Information);
    EXPECT_EQ(FanLengthCell(), QStringLiteral("1600"));
    EXPECT_EQ(Offer().GetSection(kFanSection)->GetLength(), 1600.0);
    EXPECT_EQ(SideOmegas(), edited);
    EXPECT_EQ(view->FaceCombo().currentText(), QStringLiteral("HS"));
    EXPECT_TRUE(view->IsSaved());

    Leave();
    capture.clear();
    capture.answerNext(MessageAnswer::No);
    Enter();
    EXPECT_EQ(capture.texts().size(), 1) << "only the offer of the saved data";
    EXPECT_EQ(FanLengthCell(), QStringLiteral("1400"));
    EXPECT_EQ(SideOmegas(), kStandardSide);
    EXPECT_EQ(StoredSections(), 4) << "the saved rows stay until the next save";
}

TEST_P(ExecutiveDataEditor, LeavingWithoutSavingDiscardsTheChanges)
{
    EditFanAndAddOmega();
    capture.answerNext(MessageAnswer::No);
    Leave();
    EXPECT_EQ(capture.texts().size(), 1);
    EXPECT_EQ(StoredSections(), 0);

    capture.clear();
    Enter();
    EXPECT_TRUE(capture.messages().isEmpty()) << "nothing saved, nothing offered";
    EXPECT_EQ(FanLengthCell(), QStringLiteral("1400"));
    EXPECT_EQ(SideOmegas(), kStandardSide);
}

TEST_P(ExecutiveDataEditor, ASaveTheDatabaseRefusesIsToldAndKeepsTheRowsSavedBefore)
{
    EditFanAndAddOmega();
    Click(CProduzioneInfoView::IDC_SAVE_EXECUTIVE);
    ASSERT_EQ(StoredSections(), 4);
    EditFanAndAddOmega(QStringLiteral("1700"));
    ASSERT_NO_FATAL_FAILURE(RefuseExecutiveSectionLength(Offer().GetSession(), GetParam(), 1700.0));
    ASSERT_FALSE(view->IsSaved());

    Click(CProduzioneInfoView::IDC_SAVE_EXECUTIVE);
    ASSERT_FALSE(capture.texts().isEmpty());
    EXPECT_EQ(capture.texts().last(),
              QStringLiteral("The executive data could not be saved; the data saved before stay as they were."));
    EXPECT_EQ(capture.messages().last().icon, platform::MessageIcon::Error);
    EXPECT_TRUE(StatusText().isEmpty()) << "the first save's word goes: " << qPrintable(StatusText());
    EXPECT_FALSE(view->IsSaved());
    EXPECT_EQ(StoredSections(), 4);
    EXPECT_EQ(StoredLengths(), (QList<double>{0.0, 200.0, 400.0, 1600.0}));
}

// The filter typed 60 mm longer in the section grid: every way out of production (the changes
// saved with the button, Yes or No to saving them on leaving, with or without Recompute) leaves
// the bar, the property pane and the printed unit page with the figures the sections give again,
// those they showed before production.
TEST_P(ExecutiveDataEditor, EveryWayOutOfProductionShowsTheSectionsOwnFigures)
{
    constexpr int kFilterRow = 0;
    const struct
    {
        const char* what;
        bool recompute;
        bool saveButton;
        std::optional<MessageAnswer> leaving;  // the answer to saving the changes, when asked
    } cases[] = {
        {"recomputed and saved with the button", true, true, std::nullopt},
        {"recomputed, Yes to saving on leaving", true, false, MessageAnswer::Yes},
        {"recomputed, No to saving on leaving", true, false, MessageAnswer::No},
        {"typed only, No to saving on leaving", false, false, MessageAnswer::No},
    };
    Leave();
    const ShownUnitFigures own = ShownUnitFigures::Of(*frame);
    ASSERT_FALSE(own.BarLength().isEmpty()) << own.dimensions.toStdString();
    ASSERT_EQ(own.modules.size(), 1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        capture.clear();
        const double filterLength = Offer().GetSection(0)->GetLength();
        // the changes a case before saved are offered on entering, and not loaded
        if (StoredSections() > 0)
            capture.answerNext(MessageAnswer::No);
        Enter();
        view->SectionSizes().setData(view->SectionSizes().index(kFilterRow, SectionSizesModel::Length),
                                     QString::number(filterLength + 60));
        if (c.recompute) {
            Click(CProduzioneInfoView::IDC_RECOMPUTE);
            const ShownUnitFigures recomputed = ShownUnitFigures::Of(*frame);
            ASSERT_NE(recomputed.dimensions, own.dimensions) << "the longer casing shown in production";
            ASSERT_NE(recomputed.modules, own.modules);
        }
        if (c.saveButton)
            Click(CProduzioneInfoView::IDC_SAVE_EXECUTIVE);
        if (c.leaving)
            capture.answerNext(*c.leaving);
        Leave();
        EXPECT_EQ(Offer().GetSection(0)->GetLength(), filterLength);
        EXPECT_EQ(ShownUnitFigures::Of(*frame), own);
    }
}
