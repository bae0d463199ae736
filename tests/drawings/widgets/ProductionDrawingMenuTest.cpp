/*
 * Checks the context menu of the production drawing against a module whose side face holds one
 * panel and one empty place. A simulated click opens the menu, and the tests compare its heading,
 * its command texts and which commands are enabled. Triggering a command must pass a numbered hint
 * through the document to its other views, so two recording views show who is notified. The
 * language table is shared by the whole suite, so a test that switches language has to switch
 * back.
 */
#include "app/CLanguage.h"
#include "app/DocumentView.h"
#include "drawings/DrawingFixture.h"
#include "drawings/widgets/ProductionDrawingMenu.h"
#include "offer/CZEFDoc.h"
#include "production/infoPannelliSezione.h"
#include "support/SampleLanguages.h"
#include "support/ScopedLocale.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

namespace {

// Keeps the hint numbers in the order they arrive and ignores the sender and the hint object, so a
// test can compare order and repetition in one list.
class RecordingView : public DocumentView
{
public:
    void OnUpdate(DocumentView*, int hint, const UpdateHint*) override { hints.append(hint); }
    QList<int> hints;
};

// One module of 1000 mm with a panel and an empty place on its side face, in a document whose
// other view stands for the production data editor; the sample texts in English.
class DrawingMenu : public DrawingFixture
{
protected:
    static void SetUpTestSuite()
    {
        languages = new SampleLanguages(QStringLiteral("English"), QStringLiteral("English"));
    }
    static void TearDownTestSuite()
    {
        delete languages;
        languages = nullptr;
    }

    // Builds the side face the clicks aim at: the panel covers x 0 to 500 and the empty place 500
    // to 950.5, both 1000 mm high from y 0.
    DrawingMenu()
    {
        infoPannelliSezione module;
        module.length = 1000;
        module.height = 1200;
        module.width = 1400;
        module.faceTakesPanels.fill(1);
        svilPann panel;
        panel.lucex = 500;
        panel.lucey = 1000;
        module.faces[1].panels.append(panel);
        // The same record is changed and appended again, so the empty place keeps the first
        // panel's height of 1000.
        panel.posx = 500;
        panel.lucex = 450.5;
        panel.bEmpty = 1;
        module.faces[1].panels.append(panel);
        unit.m_arrModulePanels.append(module);
        // Both views belong to the document, but the menu is given drawingView as its own view. A
        // hint that reaches editor and not drawingView shows that the sender is left out.
        document.AddView(&drawingView);
        document.AddView(&editor);
        parent.resize(400, 300);
    }
    // The check stands here because a fatal gtest assertion returns from its function, which a
    // constructor does not allow.
    void SetUp() override { ASSERT_TRUE(languages->ready()) << qPrintable(languages->problem()); }

    // the menu of a click at (x, y) of that view; what it shows as text and enabled state
    struct Shown
    {
        QStringList texts;
        QList<bool> enabled;  // of the commands
    };
    // Sets the view type first, because the popup looks up the click in the current view. The menu
    // pointer stays in the fixture for the test to use; a click that opens nothing gives null and
    // an empty result.
    Shown Open(int viewType, double x, double y)
    {
        drawing.m_nCurrentViewType = viewType;
        menu = contextMenu.Popup(&parent, QPointF(x, y), QPoint(10, 10));
        Shown shown;
        if (!menu)
            return shown;
        for (QAction* action : menu->actions()) {
            if (action->isSeparator())
                continue;
            shown.texts.append(action->text());
            // The heading carries no data, so it adds a text but no state: with seven commands
            // there are eight texts and seven states.
            if (action->data().isValid())
                shown.enabled.append(action->isEnabled());
        }
        return shown;
    }
    void TearDown() override
    {
        if (menu)
            menu->close();
    }

    static inline SampleLanguages* languages = nullptr;
    CZEFDoc document;
    RecordingView drawingView;
    RecordingView editor;
    QWidget parent;
    // Declared after the document and the view it is given, so it is destroyed before them.
    ProductionDrawingMenu contextMenu{drawing, document, drawingView};
    QMenu* menu = nullptr;
};

// The order is that of the menu, and the lists of states and of hints in the tests follow it
// position by position.
const QStringList kEnglishCommands = {"Add vertical omega", "Add horizontal omega", "Add vertical cut",
                                      "Add horizontal cut", "Without panel",      "Add panel",
                                      "Panel machining…"};

TEST_F(DrawingMenu, APanelOffersItsEditsAndAnEmptyPlaceOrAnEndFaceAPanel)
{
    // The heading's numbers follow the locale, so the decimal point in "450.5" needs a fixed one.
    const ScopedLocale english("en_US");
    // the heading; the four edits, remove, add, machining
    Shown shown = Open(1, 300, 600);
    EXPECT_EQ(shown.texts, QStringList{"Panel 500 x 1000 mm at 0, 0"} + kEnglishCommands);
    EXPECT_EQ(shown.enabled, (QList<bool>{true, true, true, true, true, false, true}));
    menu->close();

    // x 800 lies between 500 and 950.5, inside the empty place.
    shown = Open(1, 800, 600);
    EXPECT_EQ(shown.texts.first(), "Empty place 450.5 x 1000 mm at 500, 0");
    EXPECT_EQ(shown.enabled, (QList<bool>{false, false, false, false, false, true, false}));
    menu->close();

    // "Without panel" as the editor carries it out: the same place then offers a panel
    unit.m_arrModulePanels[0].faces[1].panels[0].bEmpty = 1;
    shown = Open(1, 300, 600);
    EXPECT_EQ(shown.texts.first(), "Empty place 500 x 1000 mm at 0, 0");
    EXPECT_EQ(shown.enabled, (QList<bool>{false, false, false, false, false, true, false}));
    menu->close();

    // View type 0 shows the end face, which has no panel records. The place offered is the whole
    // face, 1400 wide and 1200 high, taken from the module.
    shown = Open(0, 300, 600);
    EXPECT_EQ(shown.texts.first(), "Empty place 1400 x 1200 mm at 0, 0") << "the end face's module";
    EXPECT_EQ(shown.enabled, (QList<bool>{false, false, false, false, false, true, false}));
}

TEST_F(DrawingMenu, NothingUnderTheClickOpensNoMenu)
{
    // This first click hits the panel, so the -1 values below have to come from the second click
    // clearing the selection.
    Open(1, 300, 600);
    const Shown shown = Open(1, 3000, 600);
    EXPECT_EQ(menu, nullptr);
    EXPECT_EQ(unit.m_productionView.selectedModule, -1);
    EXPECT_EQ(unit.m_productionView.selectedPanel, -1);
}

TEST_F(DrawingMenu, EachCommandSendsItsHintOnceToTheOtherViews)
{
    Open(1, 300, 600);
    ASSERT_NE(menu, nullptr);
    for (QAction* action : menu->actions()) {
        if (!action->data().isValid())
            continue;
        // Qt ignores trigger() on a disabled action. On a panel "Add panel" is disabled, so
        // without this its hint, the sixth in the list, would be missing.
        action->setEnabled(true);
        action->trigger();
    }
    EXPECT_EQ(editor.hints, (QList<int>{1066, 1078, 1079, 1080, 1081, 1082, 1227}));
    EXPECT_TRUE(drawingView.hints.isEmpty()) << "the drawing sends them";
}

TEST_F(DrawingMenu, TheItalianMenu)
{
    // The locale gives the decimal comma of "450,5" and the language table gives the words; they
    // are set separately.
    const ScopedLocale italianNumbers("it_IT");
    ASSERT_TRUE(g_Language.Open(QStringLiteral("Italiano")));
    const Shown shown = Open(1, 800, 600);
    // The texts are already copied into shown. Switching back before the comparisons leaves the
    // shared table in English for the tests that follow.
    g_Language.Open(QStringLiteral("English"));
    EXPECT_EQ(shown.texts,
              (QStringList{"Posto vuoto 450,5 x 1000 mm in 500, 0", "Aggiunge Omega verticale",
                           "Aggiunge Omega orizzontale", "Aggiunge taglio verticale", "Aggiunge taglio orizzontale",
                           "Senza Pannello", "Aggiunge Pannello", "Lavorazioni pannello…"}));
    menu->adjustSize();
    EXPECT_TRUE(menu->grab().save(TestArtefactPath(QStringLiteral("production-drawing-menu-it.png"))));
}

} // namespace
