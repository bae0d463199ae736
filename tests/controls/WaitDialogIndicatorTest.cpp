/*
 * Follows one wait indicator from the installing of the dialog to its closing: the test drives it
 * through the WaitIndicator interface and checks the visible dialog's named child widgets. The
 * factory is state shared by the whole process, so the test starts without one and removes its own
 * at the end.
 */
#include "controls/WaitDialogIndicator.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

QDialog* WaitWindow()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* dialog = qobject_cast<QDialog*>(widget); dialog && dialog->isVisible())
            return dialog;
    }
    return nullptr;
}

TEST(WaitDialogIndicator, OnceInstalledTheModelsLongOperationsShowTheWaitDialog)
{
    EXPECT_EQ(WaitIndicator::Show(QStringLiteral("nothing installed")), nullptr);
    WaitDialogIndicator::Install();
    {
        // The inner scope owns the indicator; leaving it destroys the indicator, after which no
        // dialog may be visible.
        const std::unique_ptr<WaitIndicator> wait = WaitIndicator::Show(QStringLiteral("Writing"));
        ASSERT_NE(wait, nullptr);
        QDialog* window = WaitWindow();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->findChild<QLabel*>(QStringLiteral("firstLine"))->text(), u"Writing");
        wait->SetProgress(40);
        EXPECT_EQ(window->findChild<QProgressBar*>(QStringLiteral("firstBar"))->value(), 40);
        wait->SetSecondLine(QStringLiteral("Unit AHU-1"));
        EXPECT_EQ(window->findChild<QLabel*>(QStringLiteral("secondLine"))->text(), u"Unit AHU-1");
        EXPECT_EQ(window->findChild<QLabel*>(QStringLiteral("firstLine"))->text(), u"Writing") << "kept";
        EXPECT_TRUE(wait->Continue());

        auto* cancel = window->findChild<QPushButton*>(QStringLiteral("cancel"));
        // The click waits in the event queue, so it reaches the button while Continue() handles
        // events.
        QTimer::singleShot(0, cancel, [cancel] { QTest::mouseClick(cancel, Qt::LeftButton); });
        EXPECT_FALSE(wait->Continue());
        EXPECT_FALSE(wait->Continue()) << "a cancelled operation stays cancelled";
    }
    EXPECT_EQ(WaitWindow(), nullptr);
    WaitIndicator::SetFactory(nullptr);
}

} // namespace
