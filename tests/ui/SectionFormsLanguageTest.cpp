#include "ui/UnitFrameFixture.h"

#include "app/AppGlobals.h"
#include "app/CLanguage.h"
#include "app/InterfaceLanguage.h"
#include "app/InterfaceText.h"
#include "app/widgets/CAboutDlg.h"
#include "controls/CWaitDialog.h"
#include "offer/SampleTemplates.h"
#include "offer/widgets/CDlgNumeroOfferta.h"
#include "offer/widgets/CTemplateTree.h"
#include "platform/grid/GridCore.h"
#include "platform/uikit/PropertyList.h"
#include "reports/widgets/CDlgVentGraph.h"
#include "support/CutFormTexts.h"
#include "support/TestWorkingFolder.h"
#include "ui/CDlgStart.h"
#include "ui/CDlgStartPage2.h"
#include "ui/CWorkspacePropsBar.h"
#include "ui/CMyDialogBar.h"
#include "ui/CWorkspaceBar.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLocale>
#include <QSet>
#include <QTabWidget>
#include <QTabBar>

#include <algorithm>
#include <functional>

// Every section form, switched to another interface language while it stands, shows the texts a
// form made in that language shows, and cuts none of its captions, buttons and list entries on
// any of its pages, nor lays one over another control. The program's other dialogs and the unit
// bar cut none of theirs in any language either.

namespace {

// The words a form shows or may show: captions, buttons, list entries, tabs and grid cells with
// their choice lists. What the user types into edits is no text of the form, and a bare figure
// no word.
QSet<QString> FormTexts(const QWidget& form)
{
    QSet<QString> texts;
    const auto add = [&texts](const QString& text) {
        if (std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); }))
            texts.insert(text);
    };
    for (const QWidget* child : form.findChildren<QWidget*>()) {
        if (const auto* label = qobject_cast<const QLabel*>(child))
            add(label->text());
        else if (const auto* button = qobject_cast<const QAbstractButton*>(child))
            add(button->text());
        else if (const auto* box = qobject_cast<const QGroupBox*>(child))
            add(box->title());
        else if (const auto* tabs = qobject_cast<const QTabBar*>(child)) {
            for (int i = 0; i < tabs->count(); ++i)
                add(tabs->tabText(i));
        } else if (const auto* combo = qobject_cast<const QComboBox*>(child)) {
            if (combo->parentWidget() && qobject_cast<const QAbstractItemView*>(combo->parentWidget()->parentWidget()))
                continue; // a grid cell's open editor
            for (int i = 0; i < combo->count(); ++i)
                add(combo->itemText(i));
        } else if (const auto* view = qobject_cast<const QAbstractItemView*>(child)) {
            const auto* grid = qobject_cast<const GridCore*>(view->model());
            if (!grid)
                continue;
            for (int row = 0; row <= grid->GetRowCount(); ++row) {
                for (int col = 0; col <= grid->GetColCount(); ++col) {
                    add(grid->GetDisplayText(row, col));
                    add(grid->GetStyleRowCol(row, col).choiceList.value_or(QString()));
                }
            }
        }
    }
    return texts;
}

class SectionFormsLanguageTest : public UnitFrameTest
{
protected:
    void SetUp() override
    {
        UnitFrameTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        CMainFrame::RegisterSectionViewClasses();
        // Captions are drawn in the application's font, lists in the form's, and the places in the
        // form's dialog units: a desktop's font, wider than the dialog units' one, must cut nothing.
        platformFont = QApplication::font();
        QFont wider = platformFont;
        wider.setPointSizeF(platformFont.pointSizeF() * 1.25);
        QApplication::setFont(wider);
        frame->resize(1600, 1000);
        frame->show();
        for (int code = 1; code <= SectionType::UvLamp; ++code) {
            if (COffer::CanRecreateSection(code))
                codes.append(code);
        }
    }
    void TearDown() override
    {
        UseLanguage(QStringLiteral("English"));
        QApplication::setFont(platformFont);
        UnitFrameTest::TearDown();
    }

    // as the options dialog leaves the program
    static void UseLanguage(const QString& language)
    {
        g_LanguageName = language;
        g_Language.Open(language, -1);
        LoadQtTranslations(language);
    }

    // the unit of every kind, each form shown once as a user would pick it
    void BuildAndShowEveryForm()
    {
        Offer().EditUnit().m_nIdModel = 4;
        Build(codes);
        LoadAll();
        frame->RecomputeUnit();
        for (int i = 0; i < codes.size(); ++i)
            Show(i);
    }
    QWidget& Show(int index)
    {
        frame->OnShowSectionView(index);
        QApplication::processEvents();
        return *frame->GetSectionViews().at(index);
    }

    // The texts cut on the shown form, each of its pages shown in turn; a form that grows stays
    // whole in the pane, which scrolls to it.
    QStringList CutTextsOnEveryPage(QWidget& form) const
    {
        QStringList cut;
        const auto check = [&] {
            cut += CutFormTexts(form);
            if (form.geometry().right() >= frame->GetSectionFormPane()->ClientArea()->width())
                cut.append(QStringLiteral("the form past the pane"));
        };
        // the fitted form asks the pane for room in an event of its own
        QApplication::processEvents();
        check();
        for (QTabWidget* tabs : form.findChildren<QTabWidget*>()) {
            const int current = tabs->currentIndex();
            for (int page = 0; page < tabs->count(); ++page) {
                tabs->setCurrentIndex(page);
                QApplication::processEvents();
                QApplication::processEvents();
                check();
            }
            tabs->setCurrentIndex(current);
            QApplication::processEvents();
        }
        return cut;
    }

    QList<int> codes;
    QFont platformFont;
};

// The form stays shown while the language changes under it, as the options dialog leaves it.
TEST_F(SectionFormsLanguageTest, AFormSwitchedToALanguageShowsWhatAFormMadeInItShows)
{
    const QStringList languages{QStringLiteral("Italiano"), QStringLiteral("Finnish"), QStringLiteral("English")};
    QHash<QString, QList<QSet<QString>>> made;
    for (const QString& language : languages) {
        UseLanguage(language);
        BuildAndShowEveryForm();
        for (int i = 0; i < codes.size(); ++i)
            made[language].append(FormTexts(Show(i)));
    }
    BuildAndShowEveryForm();
    for (int i = 0; i < codes.size(); ++i) {
        QWidget& form = Show(i);
        for (const QString& language : languages) {
            SCOPED_TRACE(testing::Message() << "kind " << codes[i] << " in " << qPrintable(language));
            const QLocale previous;
            UseLanguage(language);
            frame->FollowLanguageChange(previous);
            QApplication::processEvents();
            const QStringList cut = CutTextsOnEveryPage(form);
            EXPECT_TRUE(cut.isEmpty()) << qPrintable(cut.join(u'|'));
            const QSet<QString> switched = FormTexts(form);
            const QStringList stale = (switched - made[language][i]).values();
            const QStringList missing = (made[language][i] - switched).values();
            EXPECT_TRUE(stale.isEmpty() && missing.isEmpty())
                << "keeps: " << qPrintable(stale.join(u'|')) << "\n lacks: " << qPrintable(missing.join(u'|'));
        }
    }
}

// Each made in the language, in a font wider than its dialog units' where it draws in the
// application's font: no text cut, no control past the window's edge.
TEST_F(SectionFormsLanguageTest, TheDialogsAndTheUnitBarCutNoTextInAnyLanguage)
{
    Offer().EditUnit().m_nIdModel = 4;
    Offer().EditUnit().m_nAirFlow = 3600;
    Build({SectionType::PanelFilter, SectionType::Fan});
    LoadAll();
    frame->RecomputeUnit();
    // a fan of 1.8 kW behind a filter: the bar shows its specific fan power, weighted
    auto& fan = dynamic_cast<CVentMandata&>(*Offer().GetSection(1));
    fan.m_dTotalPressure = 600.0;
    fan.m_dDynamicPressure = 100.0;
    fan.m_dFanInputPower = 1.8;

    const auto cutOn = [](QWidget& window) {
        window.show();
        QApplication::processEvents();
        QApplication::processEvents();
        QStringList cut = CutFormTexts(window);
        for (const QWidget* control : window.findChildren<QWidget*>()) {
            if (control->isVisibleTo(&window) && !control->isWindow()
                && !window.rect().contains(QRect(control->mapTo(&window, QPoint()), control->size())))
                cut.append(control->metaObject()->className() + QStringLiteral(" past the window's edge"));
        }
        return cut;
    };
    const QList<std::pair<const char*, std::function<QStringList()>>> dialogs{
        {"offer number",
         [&] {
             CDlgNumeroOfferta dialog;
             dialog.OnInitDialog();
             return cutOn(dialog);
         }},
        {"about",
         [&] {
             CAboutDlg dialog;
             return cutOn(dialog);
         }},
        {"wait",
         [&] {
             bool proceed = true;
             CWaitDialog wait(&proceed);
             wait.SetMessageText(QString(), InterfaceText(12700));
             return cutOn(*wait.window());
         }},
        {"fan graph",
         [&] {
             CDlgVentGraph dialog(fan, Offer());
             dialog.OnInitDialog();
             return cutOn(dialog);
         }},
        {"unit bar",
         [&] {
             frame->UpdateUnitBar();
             EXPECT_FALSE(frame->GetUnitBar()->Text(CMyDialogBar::SpecificFanPower).isEmpty());
             return cutOn(*frame->GetUnitBar());
         }},
    };
    for (const QString& language : {QStringLiteral("English"), QStringLiteral("Italiano"), QStringLiteral("Finnish")}) {
        UseLanguage(language);
        for (const auto& [name, cutTexts] : dialogs) {
            SCOPED_TRACE(testing::Message() << name << " in " << qPrintable(language));
            const QStringList cut = cutTexts();
            EXPECT_TRUE(cut.isEmpty()) << qPrintable(cut.join(u'|'));
        }
    }
}

// The lists, trees and tables beside the forms, each made in the language and in the wider font:
// the property pane of a unit, the start sheet's template tree and the production editor.
TEST_F(SectionFormsLanguageTest, ThePanesTreesAndTablesCutNoTextInAnyLanguage)
{
    ASSERT_TRUE(TestWorkingFolder::copyDataFolder(QStringLiteral("DWG")));
    ASSERT_TRUE(SampleTemplates::Add());
    for (const QString& language : {QStringLiteral("English"), QStringLiteral("Italiano"), QStringLiteral("Finnish")}) {
        UseLanguage(language);
        SCOPED_TRACE(qPrintable(language));
        // a unit without sections has all its sections ready: the pane shows its modules and
        // ecodesign figures
        Build({});
        frame->UpdateUnitBar();
        ASSERT_GT(frame->GetPropertiesPane()->findChild<platform::PropertyList*>()->GetGroupCount(), 1);
        const QStringList unitCut = CutFormTexts(*frame->GetPropertiesPane());
        EXPECT_TRUE(unitCut.isEmpty()) << "property pane: " << qPrintable(unitCut.join(u'|'));

        Offer().EditUnit().m_nIdModel = 4;
        Build({SectionType::PanelFilter, SectionType::RotaryRecovery, SectionType::Fan});
        LoadAll();
        frame->RecomputeUnit();
        frame->UpdateUnitBar();
        for (int i = 0; i < Offer().GetSectionCount(); ++i) {
            Show(i);
            const QStringList cut = CutFormTexts(*frame->GetPropertiesPane());
            EXPECT_TRUE(cut.isEmpty()) << "property pane of section " << i << ": " << qPrintable(cut.join(u'|'));
        }
        // the start sheet's pages: new offer, new unit with the template tree, open offer
        CDlgStart sheet(QStringLiteral("Start"), document, appSessions().m_dbMacchine, nullptr, CDlgStart::AllPages);
        ASSERT_TRUE(sheet.OnInitDialog());
        sheet.show();
        for (int page = 0; page < 3; ++page) {
            sheet.SetActivePage(page);
            QApplication::processEvents();
            const QStringList cut = CutFormTexts(sheet);
            EXPECT_TRUE(cut.isEmpty()) << "start sheet page " << page << ": " << qPrintable(cut.join(u'|'));
        }
        ASSERT_GT(sheet.NewUnitPage()->TemplateTree().topLevelItemCount(), 1);

        frame->OnToggleProductionView();
        ASSERT_TRUE(frame->IsProductionMode());
        QApplication::processEvents();
        const QStringList cut = CutFormTexts(*frame->ProductionDataView());
        EXPECT_TRUE(cut.isEmpty()) << "production editor: " << qPrintable(cut.join(u'|'));
        frame->OnToggleProductionView();
    }
}

} // namespace
