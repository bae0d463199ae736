#pragma once

#include <QPixmap>
#include <QWidget>

class QEvent;

// The picture shown in the middle of the screen while the main window is being built. It goes
// by itself after a short time, or at the first key or mouse-button press the program receives;
// that press still goes on to the window it was meant for.
class CSplashWnd : public QWidget
{
    Q_OBJECT
public:
    ~CSplashWnd() override;

    // Start-up switches the splash on; off, showing does nothing.
    static void EnableSplashScreen(bool enable);
    // Shows the one splash window, painted at once; nothing while one is up or when switched
    // off. A picture that cannot be loaded shows nothing.
    static void ShowSplashScreen(QWidget* parent = nullptr);
    // Destroys the splash window and repaints the main window at once.
    static void HideSplashScreen();
    // The splash window that is up; null none.
    static CSplashWnd* Instance() { return s_instance; }
    // Every event the program receives passes here first: a key press or a mouse-button press
    // (client or caption area) hides the splash window and answers true; the event is still
    // delivered. False for anything else and when no splash is up.
    static bool PreTranslateAppMessage(const QEvent* event);

    // Keeps the splash on the screen for the time given without handling any input or timer,
    // as the main window's first building step does; nothing when no splash is up.
    static void HoldOnScreen(int milliseconds);

protected:
    void paintEvent(QPaintEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit CSplashWnd(QWidget* parent);
    // Loads the picture and makes the window the picture's size, centred on the screen; false
    // when the picture cannot be loaded.
    bool CreateSplashWindow();

    static bool s_enabled;
    static CSplashWnd* s_instance;
    QPixmap m_picture;
};
