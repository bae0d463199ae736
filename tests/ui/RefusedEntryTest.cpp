#include "ui/UnitFrameFixture.h"

#include "app/DocumentHint.h"
#include "platform/messages/MessageBox.h"
#include "sections/coils/CBatteriaSect.h"
#include "sections/coils/CMultizonaSect.h"
#include "sections/other/CFiltri.h"
#include "support/ScopedLocale.h"
#include "ui/SavingFrameFixture.h"
#include "ui/CWorkspaceBar.h"
#include "ui/CommandIds.h"
#include "offer/OfferInfoPrompt.h"
#include "platform/uikit/CommandRouter.h"
#include "platform/uikit/ToolBar.h"
#include "offer/widgets/CDlgTratSheet.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>

// A value a form refuses is told once, whatever the form, and the section keeps the value it had
// before the typing: not a figure met on the way to the refused one ("50" on the way to "505"),
// nor the refused text, which every later use of the form would tell again. The typing ends as
// the field is left, or as a command starts by its keys while the field keeps the focus: a save
// reads the value then, or refuses it and tells so.

namespace {


constexpr int kBagModelOption = 6;
constexpr int kTypedBagModel = 752;
constexpr int kCleanDrop = 1018;
constexpr int kFinalDrop = 1081;
constexpr int kSafety = 1042;
constexpr int kBagLength = 1026;

class RefusedEntryTest : public UnitFrameTest
{
protected:
    void SetUp() override
    {
        UnitFrameTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        CMainFrame::RegisterSectionViewClasses();
        Offer().EditUnit().m_nIdModel = 4;
        Build({SectionType::BagFilter, SectionType::HeatingWaterCoil, SectionType::MultiZone});
        LoadAll();
        filter = dynamic_cast<CFiltri*>(Offer().GetSection(0));
        coil = dynamic_cast<CBatteriaSect*>(Offer().GetSection(1));
        multizone = dynamic_cast<CMultizonaSect*>(Offer().GetSection(2));
        ASSERT_TRUE(filter && coil && multizone);
        filter->ApplyAccessoryValue(kBagModelOption, kTypedBagModel, false);
        frame->resize(1600, 1000);
        frame->show();
        frame->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
    }

    // The field of the section's form; of a tab view, of the tab shown.
    QLineEdit& Field(int section, int tab, int id)
    {
        frame->OnShowSectionView(section);
        QWidget* form = frame->GetSectionViews().at(section);
        if (auto* tabs = qobject_cast<QTabWidget*>(form); tabs && tab >= 0) {
            tabs->setCurrentIndex(tab);
            form = tabs->widget(tab);
        }
        QApplication::processEvents();
        auto* field = form->findChild<QLineEdit*>(QString::number(id));
        EXPECT_NE(field, nullptr) << id;
        return *field;
    }

    // The typing in the field ended: by Tab, or by the keys of a command that the field does not
    // take.
    static void EndTyping(QLineEdit& field, const QKeySequence& keys)
    {
        if (keys.isEmpty())
            QTest::keyClick(&field, Qt::Key_Tab);
        else
            QTest::keySequence(&field, keys);
    }

    CFiltri* filter = nullptr;
    CBatteriaSect* coil = nullptr;
    CMultizonaSect* multizone = nullptr;
    ScriptedSheet sheet;
    FixedNumber number;
};

} // namespace

TEST_F(RefusedEntryTest, ARefusedValueIsToldOnceAndTheSectionKeepsTheValueItHad)
{
    const struct
    {
        const char* what;
        const char* locale;
        int section;
        int tab;  // of a tab view's form; -1 for a form of its own
        int id;
        const char* keys;
        std::function<void()> before;  // the value held before the typing
        std::function<double()> held;
        double expected;
    } cases[] = {
        {"a clean drop above the final one", "it_IT", 0, -1, kCleanDrop, "505",
         [this] {
             filter->m_typed.cleanPressureDropPa = 150;
             filter->m_typed.finalPressureDropPa = 450;
         },
         [this] { return double(filter->m_typed.cleanPressureDropPa); }, 150},
        {"a fraction in whole pascals", "it_IT", 0, -1, kCleanDrop, "50,5",
         [this] {
             filter->m_typed.cleanPressureDropPa = 150;
             filter->m_typed.finalPressureDropPa = 450;
         },
         [this] { return double(filter->m_typed.cleanPressureDropPa); }, 150},
        {"a final drop beyond every fan", "en_US", 0, -1, kFinalDrop, "6000",
         [this] {
             filter->m_typed.cleanPressureDropPa = 150;
             filter->m_typed.finalPressureDropPa = 450;
         },
         [this] { return double(filter->m_typed.finalPressureDropPa); }, 450},
        {"a fraction in a whole margin", "it_IT", 1, -1, kSafety, "2,5",
         [this] { coil->SetInput(CBatteriaSect::Field::Safety, 3.0); },
         [this] { return coil->Input(CBatteriaSect::Field::Safety); }, 3},
        {"bags longer than any section", "en_US", 0, -1, kBagLength, "2500",
         [this] { filter->m_typed.bagLengthMm = 635; },
         [this] { return double(filter->m_typed.bagLengthMm); }, 635},
        {"a fraction in the multi-zone heating coil's margin", "it_IT", 2, 1, kSafety, "2,5",
         [this] { multizone->HeatingCoil().SetInput(CBatteriaSect::Field::Safety, 3.0); },
         [this] { return multizone->HeatingCoil().Input(CBatteriaSect::Field::Safety); }, 3},
        {"a fraction in the multi-zone cooling coil's margin", "it_IT", 2, 2, kSafety, "2,5",
         [this] { multizone->CoolingCoil().SetInput(CBatteriaSect::Field::Safety, 4.0); },
         [this] { return multizone->CoolingCoil().Input(CBatteriaSect::Field::Safety); }, 4},
    };
    frame->SetSavePrompts(&sheet, &number);
    Offer().EditFigures().m_curUnitPrice = Currency(9800, 0);
    frame->Commands().updateCommands();
    const struct
    {
        const char* how;
        QKeySequence keys;
        bool floating;  // the form pane a window of its own
    } endings[] = {{"left by Tab", {}, false},
                   {"saved by its keys", QKeySequence::Save, false},
                   {"saved by its keys from the floating form pane", QKeySequence::Save, true}};
    for (const auto& ending : endings) {
        SCOPED_TRACE(ending.how);
        frame->GetSectionFormPane()->setFloating(ending.floating);
        for (const auto& c : cases) {
            SCOPED_TRACE(c.what);
            const ScopedLocale locale(c.locale);
            c.before();
            document.UpdateAllViews(nullptr, HintSectionsLoaded);
            QLineEdit& field = Field(c.section, c.tab, c.id);
            const QString shown = field.text();
            platform::MessageCapture capture;
            field.setFocus();
            field.selectAll();
            QTest::keyClicks(&field, QString::fromLatin1(c.keys));
            EndTyping(field, ending.keys);
            // a save, and a switch to another section, read every form
            document.UpdateAllViews(nullptr, HintWriteControls);
            document.UpdateAllViews(nullptr, HintWriteControls);
            EXPECT_EQ(capture.texts().size(), 1) << qPrintable(capture.texts().join(u'\n'));
            EXPECT_EQ(c.held(), c.expected);
            EXPECT_EQ(field.text(), shown) << "the field shows the value held again";
            if (!ending.keys.isEmpty())
                EXPECT_TRUE(field.hasFocus()) << "the field keeps the focus";
        }
    }
}

namespace {

// Cancels the save and print sheet, noting what the section held as the command asked.
class NotingSheet : public OfferInfoPrompt
{
public:
    bool AskOfferInfo(OfferInfoChoices&) override
    {
        look();
        return false;
    }
    std::function<void()> look;
};

// The command's item clicked in its menu of the menu bar, as a user does; false when no menu of
// the bar holds it.
bool ClickMenuItem(QMenuBar& bar, QAction& command)
{
    for (QAction* popup : bar.actions()) {
        QMenu* menu = popup->menu();
        if (!menu || !menu->actions().contains(&command))
            continue;
        QTest::mouseClick(&bar, Qt::LeftButton, {}, bar.actionGeometry(popup).center());
        if (!menu->isVisible())
            return false;
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(&command).center());
        return true;
    }
    return false;
}

} // namespace

// A command started from its menu item or its toolbar button finishes the focused field first, as
// its keys do: a refused value is told once, and the command goes ahead with the value held
// before the typing.
TEST_F(RefusedEntryTest, ACommandFromTheMenuOrTheToolbarGoesAheadWithTheValueHeld)
{
    frame->OnRemoveSectionViews();
    Build({SectionType::BagFilter});
    LoadAll();
    filter = dynamic_cast<CFiltri*>(Offer().GetSection(0));
    ASSERT_NE(filter, nullptr);
    filter->ApplyAccessoryValue(kBagModelOption, kTypedBagModel, false);
    Offer().EditFigures().m_curUnitPrice = Currency(9800, 0);
    ASSERT_TRUE(Offer().AreAllSectionsReady());
    NotingSheet prompt;
    frame->SetSavePrompts(&prompt, &number);
    QList<int> seen;  // the clean drop held each time a command acted on the unit
    const auto look = [&] { seen.append(filter->m_typed.cleanPressureDropPa); };
    prompt.look = look;
    // each window a command opens is looked at and closed
    QTimer closer;
    closer.setInterval(10);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            look();
            dialog->reject();
        }
    });
    closer.start();

    const struct
    {
        const char* what;
        int command;
        bool onToolbar;
    } commands[] = {
        {"save", CommandId::SaveOffer, true},
        {"print", CommandId::Print, true},
        {"price", CommandId::PriceCalculation, true},
        {"air treatment", CommandId::AirTreatment, false},
        {"size selection", CommandId::SizeSelection, true},
    };
    for (const auto& c : commands) {
        QAction* action = frame->Commands().action(c.command);
        ASSERT_NE(action, nullptr) << c.what;
        for (const bool byToolbar : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.what << (byToolbar ? " from the toolbar" : " from the menu"));
            auto* button = qobject_cast<QToolButton*>(frame->GetMainToolBar()->widgetForAction(action));
            if (byToolbar && !c.onToolbar) {
                EXPECT_EQ(button, nullptr);
                continue;
            }
            filter->m_typed.cleanPressureDropPa = 150;
            filter->m_typed.finalPressureDropPa = 450;
            document.UpdateAllViews(nullptr, HintSectionsLoaded);
            QLineEdit& field = Field(0, -1, kCleanDrop);
            const QString shown = field.text();
            frame->Commands().updateCommands();
            ASSERT_TRUE(action->isEnabled());
            platform::MessageCapture capture;
            seen.clear();
            // the user types in the window, which the menu or the window closed before gives back
            QApplication::setActiveWindow(frame.get());
            ASSERT_EQ(QApplication::activeWindow(), frame.get());
            field.setFocus();
            field.selectAll();
            QTest::keyClicks(&field, QStringLiteral("505"));
            ASSERT_TRUE(field.hasFocus());
            if (byToolbar) {
                ASSERT_NE(button, nullptr);
                QTest::mouseClick(button, Qt::LeftButton);
            } else {
                ASSERT_TRUE(ClickMenuItem(*frame->menuBar(), *action));
            }
            if (c.command == CommandId::AirTreatment) {
                ASSERT_NE(frame->GetAirTreatmentSheet(), nullptr) << "the modeless sheet opened";
                look();
                frame->GetAirTreatmentSheet()->close();
                QApplication::processEvents();
            }
            EXPECT_EQ(capture.texts().filter(QStringLiteral("505")).size(), 1) << qPrintable(capture.texts().join(u'\n'));
            EXPECT_FALSE(seen.isEmpty()) << "the command went ahead";
            EXPECT_EQ(seen.count(150), seen.size()) << "with the value held, not the 50 met on the way";
            EXPECT_EQ(filter->m_typed.cleanPressureDropPa, 150);
            EXPECT_EQ(field.text(), shown);
            EXPECT_TRUE(filter->IsComplete()) << "the refusal leaves the filter rated as it was";
        }
    }
}
