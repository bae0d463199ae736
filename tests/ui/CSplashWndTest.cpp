/*
 * Checks the life of the splash window: it appears only when enabled, exists once, and goes at a
 * key press, a mouse button press or after a short time. The class keeps its state in statics, so
 * the fixture enables it before each test and hides and disables it afterwards. Input is sent to
 * an ordinary window that records it, which shows that the event ending the splash is still
 * delivered.
 */
#include "ui/CSplashWnd.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QTest>

namespace {

// A window of the program that records the events it is given.
class Receiver : public QWidget
{
public:
    QList<QEvent::Type> received;

protected:
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease
            || event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease
            || event->type() == QEvent::MouseMove)
            received.append(event->type());
        // Recording takes nothing away: the event goes on to the normal widget handling.
        return QWidget::event(event);
    }
};

class SplashTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // ShowSplashScreen creates nothing while the splash is disabled.
        CSplashWnd::EnableSplashScreen(true);
        window.resize(200, 100);
        window.show();
    }
    void TearDown() override
    {
        CSplashWnd::HideSplashScreen();
        CSplashWnd::EnableSplashScreen(false);
        QApplication::processEvents();
    }

    Receiver window;
};

} // namespace

TEST_F(SplashTest, OneSplashShowsOnlyWhenSwitchedOn)
{
    CSplashWnd::EnableSplashScreen(false);
    CSplashWnd::ShowSplashScreen();
    EXPECT_EQ(CSplashWnd::Instance(), nullptr);

    CSplashWnd::EnableSplashScreen(true);
    CSplashWnd::ShowSplashScreen();
    CSplashWnd* splash = CSplashWnd::Instance();
    ASSERT_NE(splash, nullptr);
    EXPECT_TRUE(splash->isVisible());
    EXPECT_EQ(splash->size(), QSize(600, 400));

    CSplashWnd::ShowSplashScreen();
    EXPECT_EQ(CSplashWnd::Instance(), splash);
    // The cast gives null for other widgets, so each visible splash adds 1 to the sum and
    // everything else 0.
    int splashes = 0;
    for (const QWidget* top : QApplication::topLevelWidgets())
        splashes += qobject_cast<const CSplashWnd*>(top) && top->isVisible();
    EXPECT_EQ(splashes, 1);
}

TEST_F(SplashTest, AKeyPressHidesTheSplashAndStillReachesTheWindow)
{
    CSplashWnd::ShowSplashScreen();
    // QPointer turns null when the object is destroyed, which tells a deleted window from one that
    // Instance() merely no longer returns.
    QPointer<CSplashWnd> splash = CSplashWnd::Instance();
    ASSERT_FALSE(splash.isNull());

    // releases and moves leave it up
    QKeyEvent keyRelease(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier);
    QApplication::sendEvent(&window, &keyRelease);
    QTest::mouseRelease(&window, Qt::LeftButton);
    QTest::mouseMove(&window, QPoint(20, 20));
    EXPECT_EQ(CSplashWnd::Instance(), splash);

    QKeyEvent keyPress(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
    QApplication::sendEvent(&window, &keyPress);
    EXPECT_EQ(CSplashWnd::Instance(), nullptr);
    EXPECT_EQ(window.received.count(QEvent::KeyPress), 1);
    EXPECT_EQ(window.received.count(QEvent::KeyRelease), 1);
    QApplication::processEvents();
    // processEvents() does not carry out deleteLater(), so pending deletions are delivered
    // explicitly.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(splash.isNull()) << "the window is gone";

    // once gone it takes nothing more
    EXPECT_FALSE(CSplashWnd::PreTranslateAppMessage(&keyPress));
}

TEST_F(SplashTest, AMouseButtonPressHidesIt)
{
    // The press of one round removes the splash, so every round shows it anew.
    for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        CSplashWnd::ShowSplashScreen();
        ASSERT_NE(CSplashWnd::Instance(), nullptr);
        QTest::mousePress(&window, button);
        EXPECT_EQ(CSplashWnd::Instance(), nullptr) << button;
        QTest::mouseRelease(&window, button);
    }
    EXPECT_EQ(window.received.count(QEvent::MouseButtonPress), 3);

    CSplashWnd::ShowSplashScreen();
    QMouseEvent captionPress(QEvent::NonClientAreaMouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton,
                             Qt::LeftButton, Qt::NoModifier);
    // The result is true while there is a splash to take down; with none up, the same call returns
    // false.
    EXPECT_TRUE(CSplashWnd::PreTranslateAppMessage(&captionPress));
    EXPECT_EQ(CSplashWnd::Instance(), nullptr);
}

TEST_F(SplashTest, ItGoesByItselfAfterAShortTime)
{
    CSplashWnd::ShowSplashScreen();
    ASSERT_NE(CSplashWnd::Instance(), nullptr);
    // qWaitFor keeps the event loop running so that timers can fire, and returns as soon as the
    // splash is gone, at the latest after 2000 ms.
    EXPECT_TRUE(QTest::qWaitFor([] { return CSplashWnd::Instance() == nullptr; }, 2000));
}
