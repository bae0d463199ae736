#include "ui/CSplashWnd.h"

#include "platform/uikit/MainWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QMainWindow>
#include <QPainter>
#include <QScreen>
#include <QSvgRenderer>
#include <QThread>
#include <QWindow>

namespace {

const char* const kPicture = ":/images/splash.svg";
constexpr int kTimeoutMs = 750;
// how long the window system may take to put the splash on the screen before it is held there
constexpr int kExposeWaitMs = 500;

} // namespace

bool CSplashWnd::s_enabled = false;
CSplashWnd* CSplashWnd::s_instance = nullptr;

CSplashWnd::CSplashWnd(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setAttribute(Qt::WA_DeleteOnClose);
}

CSplashWnd::~CSplashWnd()
{
    if (s_instance == this)
        s_instance = nullptr;
}

void CSplashWnd::EnableSplashScreen(bool enable)
{
    s_enabled = enable;
}

void CSplashWnd::ShowSplashScreen(QWidget* parent)
{
    if (!s_enabled || s_instance)
        return;
    s_instance = new CSplashWnd(parent);
    if (!s_instance->CreateSplashWindow()) {
        delete s_instance;
        return;
    }
    s_instance->repaint();
}

bool CSplashWnd::CreateSplashWindow()
{
    QSvgRenderer renderer(QString::fromLatin1(kPicture));
    if (!renderer.isValid())
        return false;
    const qreal ratio = devicePixelRatioF();
    m_picture = QPixmap(renderer.defaultSize() * ratio);
    m_picture.fill(Qt::white);
    QPainter painter(&m_picture);
    renderer.render(&painter);
    painter.end();
    m_picture.setDevicePixelRatio(ratio);

    setFixedSize(renderer.defaultSize());
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    qApp->installEventFilter(this);
    show();
    startTimer(kTimeoutMs);
    return true;
}

void CSplashWnd::HideSplashScreen()
{
    if (!s_instance)
        return;
    CSplashWnd* splash = s_instance;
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

void CSplashWnd::HoldOnScreen(int milliseconds)
{
    if (!s_instance)
        return;
    // the window system shows the picture first; input and timers wait
    QElapsedTimer exposing;
    exposing.start();
    while (s_instance && !s_instance->windowHandle()->isExposed() && exposing.elapsed() < kExposeWaitMs)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::X11ExcludeTimers, 10);
    if (!s_instance)
        return;
    s_instance->repaint();
    QThread::msleep(static_cast<unsigned long>(milliseconds));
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
