/*
 * Runs the wait dialog as a long job would: create it, report texts and progress, and pump events
 * between steps. The dialog shares a flag with its caller; Cancel or Escape clears the flag,
 * closes the window and enables the main window again. Destroying the dialog also enables the main
 * window but leaves the flag set. Painting is limited to one per interval, which a recorder on the
 * bars and the text line checks.
 */
#include "controls/CWaitDialog.h"

#include "PaintRecorder.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QMainWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <QTimer>

namespace {

class CWaitDialogTest : public testing::Test
{
protected:
    // The dialog is given no parent, so it has to find this shown window by itself to disable it.
    void SetUp() override { m_main.show(); }

    // Finds a part by its object name and gives null when there is none. The dialog's window must
    // still exist, so this cannot be called after a cancel.
    template<typename T>
    static T* child(const CWaitDialog& dialog, const char* name)
    {
        return dialog.window()->findChild<T*>(QLatin1String(name));
    }

    QMainWindow m_main;
    // The dialog gets a pointer to this flag. As a fixture member it outlives the dialogs made in
    // the test bodies.
    bool m_continue = true;
};

TEST_F(CWaitDialogTest, ShowsDefaultsAndDisablesTheMainWindowWhileItLives)
{
    {
        CWaitDialog dialog(&m_continue);
        ASSERT_NE(dialog.window(), nullptr);
        EXPECT_TRUE(dialog.window()->isVisible());
        EXPECT_EQ(dialog.window()->windowTitle(), QStringLiteral("Working"));
        EXPECT_EQ(child<QLabel>(dialog, "firstLine")->text(),
                  QStringLiteral("Click Cancel to cancel the operation"));
        EXPECT_FALSE(m_main.isEnabled());
    }
    EXPECT_TRUE(m_main.isEnabled());
    EXPECT_TRUE(m_continue);
}

TEST_F(CWaitDialogTest, ALongTextWidensTheWindowAndEverythingStaysInsideIt)
{
    CWaitDialog dialog(&m_continue, QStringLiteral("Export"),
                       QStringLiteral("Esportazione dell'offerta 2024-17 con le sue dodici macchine nel file di trasferimento"));
    dialog.SetMessageText(QString(), QStringLiteral("OFFERTA_SEZIONI"));
    QWidget& window = *dialog.window();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    for (QWidget* part : window.findChildren<QWidget*>()) {
        if (!part->isVisible())
            continue;
        // A part may sit inside another one, so its corner is mapped to the window before the
        // comparison.
        const QRect inWindow(part->mapTo(&window, QPoint(0, 0)), part->size());
        EXPECT_TRUE(window.rect().contains(inWindow)) << qPrintable(part->objectName());
    }
    QLabel& first = *child<QLabel>(dialog, "firstLine");
    EXPECT_GE(first.width(), first.sizeHint().width()) << "the whole text is shown";
    EXPECT_GE(child<QPushButton>(dialog, "cancel")->height(), child<QPushButton>(dialog, "cancel")->sizeHint().height());
}

TEST_F(CWaitDialogTest, TextsAndProgress)
{
    CWaitDialog dialog(&m_continue, QStringLiteral("Export"), QStringLiteral("Offer 12"));
    EXPECT_EQ(dialog.window()->windowTitle(), QStringLiteral("Export"));
    // An empty text leaves its line as it was: the first line still reads "Offer 12" afterwards.
    dialog.SetMessageText(QString(), QStringLiteral("OFFERTE"));
    EXPECT_EQ(child<QLabel>(dialog, "firstLine")->text(), QStringLiteral("Offer 12"));
    EXPECT_EQ(child<QLabel>(dialog, "secondLine")->text(), QStringLiteral("OFFERTE"));

    dialog.SetProgress(30, 40);
    // The bars treat values outside 0 to 100 differently. The first ignores them, so -1 here and
    // 101 below leave it at 30; the second takes the nearest limit, so 250 becomes 100 and -5
    // becomes 0.
    dialog.SetProgress(-1, 250);
    EXPECT_EQ(child<QProgressBar>(dialog, "firstBar")->value(), 30);
    EXPECT_EQ(child<QProgressBar>(dialog, "secondBar")->value(), 100);
    dialog.SetProgress(101, -5);
    EXPECT_EQ(child<QProgressBar>(dialog, "firstBar")->value(), 30);
    EXPECT_EQ(child<QProgressBar>(dialog, "secondBar")->value(), 0);
}

TEST_F(CWaitDialogTest, CancelDuringTheWorkClearsTheFlagAndFreesTheMainWindow)
{
    CWaitDialog dialog(&m_continue);
    auto* cancel = child<QPushButton>(dialog, "cancel");
    // A zero timer fires only when events are handled, so the click lands inside the first Pump()
    // and the loop below ends after one step.
    QTimer::singleShot(0, cancel, [cancel] { QTest::mouseClick(cancel, Qt::LeftButton); });

    // the caller's work loop: a step, then the events
    int steps = 0;
    // The limit of 100 steps ends the loop even if the flag is never cleared.
    while (m_continue && steps < 100) {
        ++steps;
        ASSERT_TRUE(CWaitDialog::Pump());
    }
    EXPECT_FALSE(m_continue);
    EXPECT_EQ(steps, 1);
    // The dialog object lives on without a window, so later calls must cope with that.
    EXPECT_EQ(dialog.window(), nullptr);
    EXPECT_TRUE(m_main.isEnabled());

    // the closed window takes no more texts
    dialog.SetMessageText(QStringLiteral("late"), QStringLiteral("late"));
    dialog.SetProgress(50, 50);
}

TEST_F(CWaitDialogTest, EscapeCancelsToo)
{
    CWaitDialog dialog(&m_continue);
    // The key goes directly to the window, so the cancel takes effect without a Pump().
    QTest::keyClick(dialog.window(), Qt::Key_Escape);
    EXPECT_FALSE(m_continue);
    EXPECT_EQ(dialog.window(), nullptr);
    EXPECT_TRUE(m_main.isEnabled());
}

// The work runs without the event loop between the pumps: the window paints what a person can
// read, and the latest bars and texts always come to the screen.
TEST_F(CWaitDialogTest, PaintsNoMoreOftenThanItCanBeReadAndAlwaysTheLatestProgress)
{
    CWaitDialog dialog(&m_continue);
    // Lets the waiting first paints happen before the recorder starts, so they are not counted.
    ASSERT_TRUE(CWaitDialog::Pump());
    auto* first = child<QProgressBar>(dialog, "firstBar");
    auto* second = child<QProgressBar>(dialog, "secondBar");
    auto* line = child<QLabel>(dialog, "secondLine");
    const PaintRecorder painted({first, second, line});

    QElapsedTimer clock;
    clock.start();
    for (int step = 1; step <= 100; ++step)
        dialog.SetProgress(step, 100 - step);
    // One paint for each full interval that passed, plus the first: a loop shorter than one
    // interval may paint only once, though it reports 100 steps.
    const qint64 paints = clock.elapsed() / ProgressPaint::kIntervalMs + 1;
    EXPECT_LE(painted.shown(first).size(), paints);

    // after the interval the next step paints at once, the text given before it too
    QThread::msleep(ProgressPaint::kIntervalMs + 10);
    dialog.SetMessageText(QString(), QStringLiteral("Offer 12"));
    dialog.SetProgress(40, 60);
    ASSERT_FALSE(painted.shown(first).isEmpty());
    ASSERT_FALSE(painted.shown(line).isEmpty());
    EXPECT_EQ(painted.shown(first).last(), QStringLiteral("40"));
    EXPECT_EQ(painted.shown(second).last(), QStringLiteral("60"));
    EXPECT_EQ(painted.shown(line).last(), QStringLiteral("Offer 12"));

    // a step sooner than the interval is painted when the caller pumps
    dialog.SetProgress(45, 0);
    ASSERT_TRUE(CWaitDialog::Pump());
    EXPECT_EQ(painted.shown(first).last(), QStringLiteral("45"));
    EXPECT_EQ(painted.shown(second).last(), QStringLiteral("0"));
}

TEST_F(CWaitDialogTest, PumpHandlesTheWaitingEvents)
{
    bool handled = false;
    // Nothing else in this test runs the event loop, so the timer can only fire from within
    // Pump().
    QTimer::singleShot(0, &m_main, [&handled] { handled = true; });
    EXPECT_TRUE(CWaitDialog::Pump());
    EXPECT_TRUE(handled);
}

} // namespace
