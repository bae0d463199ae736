#include "controls/CProgressBar.h"

#include "platform/uikit/StatusBar.h"

#include "PaintRecorder.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QProgressBar>
#include <QThread>

namespace {

class CProgressBarTest : public testing::Test
{
protected:
    void SetUp() override
    {
        m_window.setStatusBar(m_statusBar);
        m_window.show();
        setPromptPaneWidth(500);
    }

    // Widens the window until the prompt pane is the given width.
    void setPromptPaneWidth(int width)
    {
        for (int attempt = 0; attempt < 3 && m_statusBar->paneRect(0).width() != width; ++attempt) {
            m_window.resize(m_window.width() + width - m_statusBar->paneRect(0).width(), 300);
            QApplication::processEvents();
        }
        ASSERT_EQ(m_statusBar->paneRect(0).width(), width);
    }

    QMainWindow m_window;
    platform::StatusBar* m_statusBar = new platform::StatusBar;
};

TEST_F(CProgressBarTest, BarTakesItsShareOfThePromptPane)
{
    const QRect pane = m_statusBar->paneRect(0);
    CProgressBar bar(m_statusBar, QString(), 40, 100, 0);

    ASSERT_NE(bar.control(), nullptr);
    const int inset = pane.height() / 10;
    EXPECT_EQ(bar.control()->geometry(),
              QRect(pane.left(), pane.top() + inset, 200, pane.height() - 2 * inset));
}

TEST_F(CProgressBarTest, PromptComesBeforeTheBar)
{
    const QRect pane = m_statusBar->paneRect(0);
    CProgressBar bar(m_statusBar, QString(), 40, 100, 0);
    bar.SetText(QStringLiteral("Saving"));

    EXPECT_EQ(m_statusBar->paneText(0), QStringLiteral("Saving"));
    const QRect placed = bar.control()->geometry();
    EXPECT_GT(placed.left(), pane.left());
    // 40 % of the room after the prompt: the 60 % cut off is rounded down
    const int room = pane.left() + pane.width() - placed.left();
    EXPECT_EQ(placed.width(), room - room * 60 / 100);

    bar.SetText(QString(500, QLatin1Char('W')));
    EXPECT_EQ(bar.control()->width(), 0);
}

TEST_F(CProgressBarTest, BarFollowsItsPane)
{
    CProgressBar bar(m_statusBar, QString(), 50, 100, 0);
    setPromptPaneWidth(300);
    EXPECT_EQ(bar.control()->width(), 150);
}

TEST_F(CProgressBarTest, PaneTextsComeBackWhenTheBarGoes)
{
    const int indicator = m_statusBar->addPane(120);
    m_statusBar->setPaneText(0, QStringLiteral("Ready"));
    m_statusBar->setPaneText(indicator, QStringLiteral("NUM"));
    {
        CProgressBar prompt(m_statusBar, QStringLiteral("Saving"), 40, 100, 0);
        CProgressBar other(m_statusBar, QStringLiteral("Reading"), 40, 100, indicator);
        EXPECT_EQ(m_statusBar->paneText(indicator), QStringLiteral("Reading"));
    }
    // the prompt pane has no idle prompt to come back to
    EXPECT_EQ(m_statusBar->paneText(0), QString());
    EXPECT_EQ(m_statusBar->paneText(indicator), QStringLiteral("NUM"));
    EXPECT_TRUE(m_statusBar->findChildren<QProgressBar*>().isEmpty());
}

TEST_F(CProgressBarTest, StepsWithinTheRangeAndStartsAgainPastIt)
{
    CProgressBar bar(m_statusBar, QString(), 40, 100, 0);
    ASSERT_TRUE(bar.SetRangeAndStep(0, 3, 1));
    bar.StepIt();
    bar.StepIt();
    EXPECT_EQ(bar.control()->value(), 2);
    bar.StepIt();
    EXPECT_EQ(bar.control()->value(), 3);
    bar.StepIt();
    EXPECT_EQ(bar.control()->value(), 0);

    bar.SetStep(2);
    bar.StepIt();
    EXPECT_EQ(bar.control()->value(), 2);

    bar.Clear();
    EXPECT_TRUE(bar.control()->isHidden());
    bar.StepIt();
    EXPECT_FALSE(bar.control()->isHidden());
}

// The work runs without the event loop: the bar paints what a person can read, and the latest
// prompt and step always come to the screen.
TEST_F(CProgressBarTest, PaintsNoMoreOftenThanItCanBeReadAndAlwaysTheLatestState)
{
    CProgressBar bar(m_statusBar, QString(), 40, 100, 0);
    ASSERT_TRUE(bar.SetRangeAndStep(0, 200, 1));
    QApplication::processEvents();
    QLabel* pane = m_statusBar->paneWidget(0);
    const PaintRecorder painted({pane, bar.control()});

    QElapsedTimer clock;
    clock.start();
    for (int section = 1; section <= 100; ++section) {
        bar.SetText(QStringLiteral("Section %1").arg(section));
        bar.StepIt();
    }
    // a paint at most every interval, and one at the start of it
    const qint64 paints = clock.elapsed() / ProgressPaint::kIntervalMs + 1;
    EXPECT_LE(painted.shown(pane).size(), paints);
    EXPECT_LE(painted.shown(bar.control()).size(), paints);

    // the next state after the interval paints at once, still without the event loop
    QThread::msleep(ProgressPaint::kIntervalMs + 10);
    bar.SetText(QStringLiteral("Fan"));
    ASSERT_FALSE(painted.shown(pane).isEmpty());
    EXPECT_EQ(painted.shown(pane).last(), QStringLiteral("Fan"));
    QThread::msleep(ProgressPaint::kIntervalMs + 10);
    bar.StepIt();
    ASSERT_FALSE(painted.shown(bar.control()).isEmpty());
    EXPECT_EQ(painted.shown(bar.control()).last(), QStringLiteral("101"));

    // a state given sooner than the interval is painted when the event loop gets its turn
    bar.SetText(QStringLiteral("Coil"));
    bar.StepIt();
    QApplication::processEvents();
    EXPECT_EQ(painted.shown(pane).last(), QStringLiteral("Coil"));
    EXPECT_EQ(painted.shown(bar.control()).last(), QStringLiteral("102"));

    // and the pane's own text is back on the screen as soon as the bar goes
    bar.SetText(QStringLiteral("Damper"));
    bar.Clear();
    EXPECT_EQ(painted.shown(pane).last(), QString());
}

TEST_F(CProgressBarTest, FindsTheMainWindowsStatusBar)
{
    EXPECT_EQ(CProgressBar::GetStatusBar(), m_statusBar);
}

TEST(CProgressBarWithoutStatusBar, DoesNothing)
{
    CProgressBar bar(nullptr);
    EXPECT_EQ(bar.control(), nullptr);
    EXPECT_FALSE(bar.SetRangeAndStep(0, 10, 1));
    bar.StepIt();
    bar.SetText(QStringLiteral("Saving"));
    bar.Clear();

    platform::StatusBar statusBar;
    CProgressBar missingPane(&statusBar, QString(), 40, 100, 3);
    EXPECT_EQ(missingPane.control(), nullptr);
}

} // namespace
