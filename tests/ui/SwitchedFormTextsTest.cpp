#include "app/AppGlobals.h"
#include "app/CLanguage.h"
#include "app/InterfaceLanguage.h"
#include "offer/COffer.h"
#include "platform/grid/GridCore.h"
#include "platform/messages/MessageBox.h"
#include "platform/uikit/CommandRouter.h"
#include "platform/uikit/PropertyList.h"
#include "sections/base/SectionTypeCodes.h"
#include "sections/fans/CVentMandata.h"
#include "sections/fans/widgets/CVentilView.h"
#include "support/CompletedSections.h"
#include "support/SampleModelUnit.h"
#include "support/SampleTemplateUnit.h"
#include "ui/CMyDialogBar.h"
#include "ui/CWorkspaceBar.h"
#include "ui/CWorkspacePropsBar.h"
#include "ui/CommandIds.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>

#include <algorithm>

// A unit whose sections are calculated, its forms made in one interface language and the language
// switched while they stand: every text of every section form that holds a figure (a figure alone,
// or words and figures together, as the fan's motor line "M112M-6 IE3 (sample) 2.2kW", a coil's
// rows "NR 3 (4.6%)", a recovery's warning "below 73 %"), the form pane's caption, the unit bar and
// the property pane show what they show when made in the new language: the same digits in its
// marks, the words in it.

namespace {

// The texts of a form that hold a digit, each with the control that shows it: labels, buttons,
// edits, frames, list entries and the cells of grid columns that show, at any depth.
QStringList FigureTexts(const QWidget& form)
{
    QStringList texts;
    const auto add = [&texts](const QObject& control, const QString& text, const QString& cell = QString()) {
        if (std::any_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); }))
            texts.append(control.metaObject()->className() + (u' ' + control.objectName()) + cell + QStringLiteral(": ")
                         + text);
    };
    for (const QWidget* child : form.findChildren<QWidget*>()) {
        if (const auto* label = qobject_cast<const QLabel*>(child))
            add(*child, label->text());
        else if (const auto* button = qobject_cast<const QAbstractButton*>(child))
            add(*child, button->text());
        else if (const auto* edit = qobject_cast<const QLineEdit*>(child))
            add(*child, edit->text());
        else if (const auto* box = qobject_cast<const QGroupBox*>(child))
            add(*child, box->title());
        else if (const auto* list = qobject_cast<const QComboBox*>(child)) {
            for (int i = 0; i < list->count(); ++i)
                add(*child, list->itemText(i));
        } else if (const auto* view = qobject_cast<const QAbstractItemView*>(child)) {
            const auto* grid = qobject_cast<const GridCore*>(view->model());
            for (int row = 0; grid && row <= grid->GetRowCount(); ++row) {
                for (int col = 0; col <= grid->GetColCount(); ++col) {
                    // the search's working columns are no width: no user reads them
                    if (!grid->IsColHidden(col) && grid->GetColWidth(col) > 0)
                        add(*child, grid->GetDisplayText(row, col), QStringLiteral(" (%1, %2)").arg(row).arg(col));
                }
            }
        }
    }
    return texts;
}

// What one text list has that the other lacks, one line each.
QString Difference(const QStringList& shown, const QStringList& made)
{
    QStringList lines;
    for (const QString& text : shown) {
        if (!made.contains(text))
            lines.append(QStringLiteral("shows  ") + text);
    }
    for (const QString& text : made) {
        if (!shown.contains(text))
            lines.append(QStringLiteral("made   ") + text);
    }
    return lines.join(u'\n');
}

struct LanguageSwitch
{
    const char* from;
    const char* to;
};

// What a unit shows: each section's form, and the pane's caption of the form shown last, the unit
// bar and the property pane.
struct ShownUnit
{
    QList<QStringList> forms;
    QStringList frame;
};

// A unit of the table: a sample template, or sections the templates lack added from the palette.
struct TableUnit
{
    const char* what;
    QString reference;  // empty for the palette's unit
    QList<int> commands;
    bool twinFans = false;
};
constexpr int kTwinFans = 2;

class SwitchedFormTexts : public testing::TestWithParam<LanguageSwitch>
{
protected:
    void SetUp() override
    {
        ZEF_REQUIRE_DATABASES(folder);
        ASSERT_NO_FATAL_FAILURE(StartWithSampleTemplates(capture));
        document.OnNewDocument();
        frame = std::make_unique<CMainFrame>(document);
        frame->resize(1600, 1000);
        frame->show();
        started = true;
    }
    void TearDown() override
    {
        if (!started)
            return;
        UseLanguage(QStringLiteral("English"));
        frame.reset();
        theApp.ExitInstance();
    }

    // as the options dialog leaves the program
    static void UseLanguage(const QString& language)
    {
        g_LanguageName = language;
        g_Language.Open(language, -1);
        LoadQtTranslations(language);
    }
    void SwitchTo(const QString& language)
    {
        const QLocale previous;
        UseLanguage(language);
        frame->FollowLanguageChange(previous);
        QApplication::processEvents();
    }

    COffer& Offer() const { return *document.GetOffer(); }
    QWidget& Show(int index)
    {
        frame->OnShowSectionView(index);
        QApplication::processEvents();
        return *frame->GetSectionViews().at(index);
    }

    // The unit opened or built in the window and calculated (its fan made a pair of twin fans
    // when asked); every form shown once as a user picks it.
    void MakeUnit(const TableUnit& unit)
    {
        if (!unit.reference.isEmpty()) {
            ASSERT_NO_FATAL_FAILURE(OpenSampleTemplate(Offer(), *frame, unit.reference));
        } else {
            capture.answerNext(platform::MessageAnswer::No);
            ASSERT_TRUE(frame->Commands().execute(CommandId::NewOffer));
            ASSERT_NO_FATAL_FAILURE(MakeSampleModelUnit(Offer(), {}));
            for (const int command : unit.commands)
                ASSERT_TRUE(frame->Commands().execute(command)) << command;
            frame->ApplySelectedModel(Offer().Unit().m_nIdModel);
        }
        ASSERT_EQ(CompleteSections(Offer()), QList<int>()) << qPrintable(capture.texts().join(u'\n'));
        frame->RecomputeUnit();
        for (int i = 0; i < Offer().GetSectionCount(); ++i)
            Show(i);
        if (unit.twinFans)
            ASSERT_NO_FATAL_FAILURE(ChooseTwinFans());
    }
    void ChooseTwinFans()
    {
        int index = 0;
        while (index < Offer().GetSectionCount() && Offer().GetSection(index)->GetTypeCode() != SectionType::Fan)
            ++index;
        ASSERT_LT(index, Offer().GetSectionCount());
        auto& form = dynamic_cast<CVentilView&>(Show(index));
        auto* count = qobject_cast<QComboBox*>(form.Control(CVentilView::IDC_FAN_COUNT));
        const int item = count->findData(kTwinFans);
        ASSERT_GE(item, 0);
        count->setCurrentIndex(item);
        emit count->activated(item);
        ASSERT_EQ(dynamic_cast<CVentMandata&>(*Offer().GetSection(index)).m_nFanCount, kTwinFans);
        ASSERT_TRUE(Offer().GetSection(index)->IsComplete());
    }

    ShownUnit Shown() const
    {
        ShownUnit shown;
        for (QWidget* form : frame->GetSectionViews())
            shown.forms.append(FigureTexts(*form));
        shown.frame.append(QStringLiteral("pane: ") + frame->GetSectionFormPane()->windowTitle());
        shown.frame += FigureTexts(*frame->GetUnitBar());
        const platform::PropertyList& list = *frame->GetPropertiesPane()->GetPropertyList();
        for (int group = 0; group < list.GetGroupCount(); ++group) {
            for (int row = 0; row < list.GetPropertyCount(group); ++row)
                shown.frame.append(list.GetPropertyCaption(group, row) + QStringLiteral(": ")
                                   + list.GetPropertyValue(group, row));
        }
        return shown;
    }

    platform::MessageCapture capture;
    TestWorkingFolder folder;
    CZEFDoc document;
    std::unique_ptr<CMainFrame> frame;
    bool started = false;
};

TEST_P(SwitchedFormTexts, EveryFormShowsWhatAFormMadeInTheNewLanguageShows)
{
    const QString from = QString::fromLatin1(GetParam().from);
    const QString to = QString::fromLatin1(GetParam().to);
    QList<TableUnit> units;
    for (const QString& reference : SampleTemplates::References())
        units.append({"a sample template", reference, {}});
    // an empty section, the carbon, panel-and-bag, absolute and roll filters, a two-damper chamber
    units.append({"filters and dampers", QString(), {31021, 31009, 31012, 31013, 31014, 31019}});
    // the three humidifiers, a silencer, an electric heater and twin fans
    units.append({"humidifiers and twin fans", QString(), {31006, 31007, 31005, 31020, 31024, 31015}, true});
    for (const TableUnit& unit : std::as_const(units)) {
        SCOPED_TRACE(testing::Message() << unit.what << " " << qPrintable(unit.reference));
        UseLanguage(to);
        ASSERT_NO_FATAL_FAILURE(MakeUnit(unit));
        const ShownUnit made = Shown();
        UseLanguage(from);
        ASSERT_NO_FATAL_FAILURE(MakeUnit(unit));
        const ShownUnit before = Shown();

        SwitchTo(to);

        const ShownUnit switched = Shown();
        ASSERT_NE(before.forms, made.forms) << "no figure to switch";
        ASSERT_EQ(switched.forms.size(), made.forms.size());
        for (qsizetype i = 0; i < made.forms.size(); ++i) {
            EXPECT_EQ(Difference(switched.forms[i], made.forms[i]).toStdString(), "")
                << "section " << i + 1 << ", type " << Offer().GetSection(int(i))->GetTypeCode();
        }
        EXPECT_EQ(Difference(switched.frame, made.frame).toStdString(), "");
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, SwitchedFormTexts,
                         testing::Values(LanguageSwitch{"English", "Italiano"}, LanguageSwitch{"Italiano", "English"},
                                         LanguageSwitch{"English", "Finnish"}),
                         [](const testing::TestParamInfo<LanguageSwitch>& info) {
                             return std::string(info.param.from) + "To" + info.param.to;
                         });

} // namespace
