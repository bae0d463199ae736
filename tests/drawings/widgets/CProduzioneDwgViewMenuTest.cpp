#include "app/CLanguage.h"
#include "app/DocumentView.h"
#include "drawings/DrawingFixture.h"
#include "drawings/widgets/CProduzioneDwgView.h"
#include "offer/CZEFDoc.h"
#include "production/CasingModel.h"
#include "production/infoPannelliSezione.h"
#include "support/SampleLanguages.h"
#include "support/ScopedLocale.h"

#include <QAction>
#include <QMenu>
#include <QTest>

#include <memory>

namespace {

class RecordingView : public DocumentView
{
public:
    void OnUpdate(DocumentView* sender, int hint, const UpdateHint*) override
    {
        hints.append(hint);
        senders.append(sender);
    }
    QList<int> hints;
    QList<DocumentView*> senders;
};

// The sample texts in English, once for the suite.
class SampleTexts
{
protected:
    static void OpenTexts() { languages = new SampleLanguages(QStringLiteral("English"), QStringLiteral("English")); }
    static void CloseTexts()
    {
        delete languages;
        languages = nullptr;
    }
    static inline SampleLanguages* languages = nullptr;
};

// A production drawing view whose unit has one module of 1000 mm with a panel and an empty place
// on its side face, in a document whose other view stands for the production data editor. The
// user right-clicks points of the drawing where the view's camera shows them.
class DrawingMenu : public testing::Test, protected SampleTexts
{
protected:
    static void SetUpTestSuite() { OpenTexts(); }
    static void TearDownTestSuite() { CloseTexts(); }

    void SetUp() override
    {
        ASSERT_TRUE(languages->ready()) << qPrintable(languages->problem());
        document.OnNewDocument();
        infoPannelliSezione module;
        module.length = 1000;
        module.faceTakesPanels.fill(1);
        svilPann panel;
        panel.lucex = 500;
        panel.lucey = 1000;
        module.faces[1].panels.append(panel);
        panel.posx = 500;
        panel.lucex = 450.5;
        panel.bEmpty = 1;
        module.faces[1].panels.append(panel);
        Offer().UnitCasing().m_arrModulePanels.append(module);
        view = std::make_unique<CProduzioneDwgView>(document);
        document.AddView(&editor);
        view->resize(800, 600);
        view->show();
        view->Drawing().m_nCurrentViewType = 1;
    }
    void TearDown() override
    {
        CloseMenu();
        document.RemoveView(&editor);
    }

    COffer& Offer() { return *document.GetOffer(); }
    void CloseMenu()
    {
        if (QMenu* menu = Menu())
            menu->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QMenu* Menu() const { return view->findChild<QMenu*>(); }

    // What the menu of a right click on the drawing point shows: the heading and the commands'
    // texts, and whether each command is enabled. Nothing without a menu.
    struct Shown
    {
        QStringList texts;
        QList<bool> enabled;  // of the commands
    };
    Shown RightClick(double x, double y)
    {
        CloseMenu();
        const QPoint device = view->Camera().WorldToDevice(CadPoint{x, y, 0}).toPoint();
        QTest::mouseClick(view->viewport(), Qt::RightButton, {}, device);
        Shown shown;
        const QMenu* menu = Menu();
        if (!menu)
            return shown;
        for (QAction* action : menu->actions()) {
            if (action->isSeparator())
                continue;
            shown.texts.append(action->text());
            if (action->data().isValid())
                shown.enabled.append(action->isEnabled());
        }
        return shown;
    }

    CZEFDoc document;
    RecordingView editor;
    std::unique_ptr<CProduzioneDwgView> view;
};

const QStringList kEnglishCommands = {"Add vertical omega", "Add horizontal omega", "Add vertical cut",
                                      "Add horizontal cut", "Without panel",      "Add panel",
                                      "Panel machining…"};
const QList<bool> kOnAPanel = {true, true, true, true, true, false, true};
const QList<bool> kOnAnEmptyPlace = {false, false, false, false, false, true, false};

TEST_F(DrawingMenu, APanelOffersItsEditsAndAnEmptyPlaceAPanel)
{
    const ScopedLocale english("en_US");
    Shown shown = RightClick(300, 600);
    EXPECT_EQ(shown.texts, QStringList{"Panel 500 x 1000 mm at 0, 0"} + kEnglishCommands);
    EXPECT_EQ(shown.enabled, kOnAPanel);

    shown = RightClick(800, 600);
    EXPECT_EQ(shown.texts.value(0), "Empty place 450.5 x 1000 mm at 500, 0");
    EXPECT_EQ(shown.enabled, kOnAnEmptyPlace);

    // "Without panel" as the editor carries it out: the same place then offers a panel
    Offer().UnitCasing().m_arrModulePanels[0].faces[1].panels[0].bEmpty = 1;
    shown = RightClick(300, 600);
    EXPECT_EQ(shown.texts.value(0), "Empty place 500 x 1000 mm at 0, 0");
    EXPECT_EQ(shown.enabled, kOnAnEmptyPlace);
}

TEST_F(DrawingMenu, NothingUnderTheClickOpensNoMenuAndLeavesNothingSelected)
{
    RightClick(300, 600);
    const Shown shown = RightClick(3000, 600);
    EXPECT_TRUE(shown.texts.isEmpty());
    EXPECT_EQ(Menu(), nullptr);
    EXPECT_EQ(Offer().UnitCasing().m_productionView.selectedModule, -1);
    EXPECT_EQ(Offer().UnitCasing().m_productionView.selectedPanel, -1);
}

TEST_F(DrawingMenu, EachCommandSendsItsHintOnceToTheOtherViewsNotToTheDrawing)
{
    RightClick(300, 600);
    ASSERT_NE(Menu(), nullptr);
    for (QAction* action : Menu()->actions()) {
        if (!action->data().isValid())
            continue;
        action->setEnabled(true);
        action->trigger();
    }
    EXPECT_EQ(editor.hints, (QList<int>{1066, 1078, 1079, 1080, 1081, 1082, 1227}));
    // the document passes a hint to every view but its sender
    EXPECT_EQ(editor.senders, QList<DocumentView*>(7, view.get()));
}

TEST_F(DrawingMenu, ASelectionThatTheEditorTookAwayIsReported)
{
    RightClick(300, 600);
    // the editor's recomputation left fewer modules than the selection counts on
    Offer().UnitCasing().m_arrModulePanels.clear();
    platform::CommandState state;
    EXPECT_THROW(view->OnUpdatePanelEdit(state), std::out_of_range);
}

TEST_F(DrawingMenu, TheItalianMenu)
{
    const ScopedLocale italianNumbers("it_IT");
    ASSERT_TRUE(g_Language.Open(QStringLiteral("Italiano")));
    const Shown shown = RightClick(800, 600);
    g_Language.Open(QStringLiteral("English"));
    EXPECT_EQ(shown.texts,
              (QStringList{"Posto vuoto 450,5 x 1000 mm in 500, 0", "Aggiunge Omega verticale",
                           "Aggiunge Omega orizzontale", "Aggiunge taglio verticale", "Aggiunge taglio orizzontale",
                           "Senza Pannello", "Aggiunge Pannello", "Lavorazioni pannello…"}));
}

// An end face's heading gives the size of its module at 0, 0.
class EndFaceHeading : public DrawingFixture, protected SampleTexts
{
protected:
    static void SetUpTestSuite() { OpenTexts(); }
    static void TearDownTestSuite() { CloseTexts(); }
};

TEST_F(EndFaceHeading, GivesTheModulesWidthAndHeight)
{
    ASSERT_TRUE(languages->ready()) << qPrintable(languages->problem());
    infoPannelliSezione module;
    module.width = 1400;
    module.height = 1200;
    module.faceTakesPanels.fill(1);
    unit.UnitCasing().m_arrModulePanels.append(module);
    drawing.m_nCurrentViewType = 0;
    const std::optional<svilPann> hit = drawing.HitTestPanel(300, 600);
    EXPECT_FALSE(hit.has_value());
    EXPECT_EQ(drawing.SelectionCaption(hit), "Empty place 1400 x 1200 mm at 0, 0");
}

} // namespace
