#include "app/AppGlobals.h"
#include "app/CLanguage.h"
#include "app/InterfaceLanguage.h"
#include "offer/COffer.h"
#include "platform/grid/GridCore.h"
#include "platform/messages/MessageBox.h"
#include "support/CompletedSections.h"
#include "support/SampleTemplateUnit.h"
#include "support/SampleModelUnit.h"
#include "platform/uikit/CommandRouter.h"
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
#include <QTabBar>

namespace {

QStringList DigitTexts(const QWidget& form)
{
    QStringList texts;
    const auto add = [&texts](const QObject* control, const QString& text, const QString& where = QString()) {
        if (std::any_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); }))
            texts.append(control->metaObject()->className() + (u':' + control->objectName()) + where + u'=' + text);
    };
    for (const QWidget* child : form.findChildren<QWidget*>()) {
        if (const auto* label = qobject_cast<const QLabel*>(child))
            add(child, label->text());
        else if (const auto* button = qobject_cast<const QAbstractButton*>(child))
            add(child, button->text());
        else if (const auto* edit = qobject_cast<const QLineEdit*>(child))
            add(child, edit->text());
        else if (const auto* box = qobject_cast<const QGroupBox*>(child))
            add(child, box->title());
        else if (const auto* combo = qobject_cast<const QComboBox*>(child)) {
            for (int i = 0; i < combo->count(); ++i)
                add(child, combo->itemText(i));
        } else if (const auto* view = qobject_cast<const QAbstractItemView*>(child)) {
            const auto* grid = qobject_cast<const GridCore*>(view->model());
            if (!grid)
                continue;
            for (int row = 0; row <= grid->GetRowCount(); ++row)
                for (int col = 0; col <= grid->GetColCount(); ++col)
                    add(child, grid->GetDisplayText(row, col), QStringLiteral("@%1/%2").arg(row).arg(col));
        }
    }
    return texts;
}

class SwitchedFormTexts : public testing::Test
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
    static void UseLanguage(const QString& language)
    {
        g_LanguageName = language;
        g_Language.Open(language, -1);
        LoadQtTranslations(language);
    }
    void Switch(const QString& language)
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
    void Open(const QString& reference)
    {
        ASSERT_NO_FATAL_FAILURE(OpenSampleTemplate(Offer(), *frame, reference));
        ASSERT_EQ(CompleteSections(Offer()), QList<int>()) << qPrintable(capture.texts().join(u'\n'));
        frame->RecomputeUnit();
        for (int i = 0; i < Offer().GetSectionCount(); ++i)
            Show(i);
    }

    platform::MessageCapture capture;
    TestWorkingFolder folder;
    CZEFDoc document;
    std::unique_ptr<CMainFrame> frame;
    bool started = false;
};

TEST_F(SwitchedFormTexts, Explore)
{
    {
        const QString a = QStringLiteral("English");
        const QString b = QStringLiteral("Italiano");
        QHash<QString, QList<QStringList>> made;
        const QList<int> commands{31010, 31009, 31012, 31013, 31014, 31019, 31006, 31007, 31005, 31027, 31032, 31024, 31020, 31021, 31033, 31015};
        for (const QString& language : {b, a}) {
            UseLanguage(language);
            capture.answerNext(platform::MessageAnswer::No);
            ASSERT_TRUE(frame->Commands().execute(CommandId::NewOffer));
            ASSERT_NO_FATAL_FAILURE(MakeSampleModelUnit(Offer(), {}));
            for (const int command : commands)
                ASSERT_TRUE(frame->Commands().execute(command)) << command;
            frame->ApplySelectedModel(Offer().Unit().m_nIdModel);
            qDebug() << CompleteSections(Offer()) << capture.texts();
            frame->RecomputeUnit();
            for (int i = 0; i < Offer().GetSectionCount(); ++i) {
                made[language].append(DigitTexts(Show(i)));
                qDebug() << i << Offer().GetSection(i)->GetTypeCode() << made[language].last();
            }
        }
        for (int i = 0; i < Offer().GetSectionCount(); ++i) {
            QWidget& form = Show(i);
            for (const QString& language : {b, a}) {
                Switch(language);
                const QStringList switched = DigitTexts(form);
                const QStringList& expected = made[language][i];
                QStringList diff;
                for (const QString& t : switched)
                    if (!expected.contains(t))
                        diff.append(QStringLiteral("  has: ") + t);
                for (const QString& t : expected)
                    if (!switched.contains(t))
                        diff.append(QStringLiteral("  lacks: ") + t);
                EXPECT_TRUE(diff.isEmpty()) << "section " << i << " kind " << Offer().GetSection(i)->GetTypeCode()
                                            << " to " << qPrintable(language) << "\n"
                                            << qPrintable(diff.join(u'\n'));
            }
        }
    }

    const QString a = QStringLiteral("English");
    const QString b = QStringLiteral("Italiano");
    for (const QString& reference : SampleTemplates::References()) {
        SCOPED_TRACE(qPrintable(reference));
        QHash<QString, QList<QStringList>> made;
        for (const QString& language : {b, a}) {
            UseLanguage(language);
            ASSERT_NO_FATAL_FAILURE(Open(reference));
            for (int i = 0; i < Offer().GetSectionCount(); ++i)
                made[language].append(DigitTexts(Show(i)));
        }
        for (int i = 0; i < Offer().GetSectionCount(); ++i) {
            QWidget& form = Show(i);
            for (const QString& language : {b, a}) {
                Switch(language);
                const QStringList switched = DigitTexts(form);
                const QStringList& expected = made[language][i];
                QStringList diff;
                for (const QString& t : switched)
                    if (!expected.contains(t))
                        diff.append(QStringLiteral("  has: ") + t);
                for (const QString& t : expected)
                    if (!switched.contains(t))
                        diff.append(QStringLiteral("  lacks: ") + t);
                EXPECT_TRUE(diff.isEmpty()) << "section " << i << " kind " << Offer().GetSection(i)->GetTypeCode()
                                            << " to " << qPrintable(language) << "\n"
                                            << qPrintable(diff.join(u'\n'));
            }
        }
    }
}

} // namespace
