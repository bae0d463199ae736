/*
 * Shows a single frameless picture window and takes it down on a timer tick or on the first key or
 * mouse press. EnableSplashScreen has to come before ShowSplashScreen, which creates the instance,
 * installs it as an event filter on the application and starts the timer. Both ways out end in
 * HideSplashScreen, and closing the window also deletes it.
 */
#include "ui/CSplashWnd.h"

#include "platform/uikit/KeptPicture.h"
#include "platform/uikit/MainWindow.h"

#include <QApplication>
#include <QMouseEvent>
#include <QMainWindow>
#include <QPainter>
#include <QScreen>
#include <QStandardPaths>

namespace {

const char* const kPicture = ":/images/splash.svg";

} // namespace

bool CSplashWnd::s_enabled = false;
CSplashWnd* CSplashWnd::s_instance = nullptr;

CSplashWnd::CSplashWnd(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setAttribute(Qt::WA_DeleteOnClose);
}

CSplashWnd::~CSplashWnd()
{
    // The instance may already be null or a newer window when this one is destroyed, so only its
    // own entry is cleared.
    if (s_instance == this)
        s_instance = nullptr;
}

void CSplashWnd::EnableSplashScreen(bool enable)
{
    s_enabled = enable;
}

void CSplashWnd::ShowSplashScreen(QWidget* parent, int milliseconds)
{
    if (!s_enabled || s_instance)
        return;
    s_instance = new CSplashWnd(parent);
    if (!s_instance->CreateSplashWindow(milliseconds)) {
        // The destructor resets s_instance, so a later call can try again.
        delete s_instance;
        return;
    }
    // Paints now, without waiting for the event loop.
    s_instance->repaint();
}

bool CSplashWnd::CreateSplashWindow(int milliseconds)
{
    const qreal ratio = devicePixelRatioF();
    const QImage picture = platform::KeptPicture::Load(QString::fromLatin1(kPicture), ratio,
                                                       QStandardPaths::writableLocation(QStandardPaths::CacheLocation));
    if (picture.isNull())
        return false;
    m_picture = QPixmap::fromImage(picture);
    // A picture 600 pixels wide with a device pixel ratio of 2 gives a window 300 wide.
    setFixedSize(m_picture.deviceIndependentSize().toSize());
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    qApp->installEventFilter(this);
    show();
    startTimer(milliseconds);
    return true;
}

void CSplashWnd::HideSplashScreen()
{
    if (!s_instance)
        return;
    CSplashWnd* splash = s_instance;
    // Cleared before closing, so that a call arriving meanwhile returns at once.
    s_instance = nullptr;
    qApp->removeEventFilter(splash);
    splash->close();
    if (QMainWindow* main = platform::mainWindow(); main && main->isVisible())
        main->repaint();
}

bool CSplashWnd::PreTranslateAppMessage(const QEvent* event)
{
    if (!s_instance)
        return false;
    switch (event->type()) {
    case QEvent::KeyPress:
        break;
    case QEvent::MouseButtonPress:
    case QEvent::NonClientAreaMouseButtonPress: {
        const Qt::MouseButton button = static_cast<const QMouseEvent*>(event)->button();
        // Other buttons, such as back and forward, leave the splash up.
        if (button != Qt::LeftButton && button != Qt::RightButton && button != Qt::MiddleButton)
            return false;
        break;
    }
    default:
        return false;
    }
    HideSplashScreen();
    return true;
}

void CSplashWnd::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_picture);
}

void CSplashWnd::timerEvent(QTimerEvent*)
{
    HideSplashScreen();
}

bool CSplashWnd::eventFilter(QObject*, QEvent* event)
{
    PreTranslateAppMessage(event);
    return false;
}
