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
    static constexpr int kDisplayTimeMs = 750;

    ~CSplashWnd() override;

    // Start-up switches the splash on; off, showing does nothing.
    static void EnableSplashScreen(bool enable);
    // Shows the one splash window, painted at once, for the time given; nothing while one is up
    // or when switched off. A picture that cannot be loaded shows nothing. The program goes on
    // underneath: it paints and takes input while the picture is up.
    static void ShowSplashScreen(QWidget* parent = nullptr, int milliseconds = kDisplayTimeMs);
    // Destroys the splash window and repaints the main window at once.
    static void HideSplashScreen();
    // The splash window that is up; null none.
    static CSplashWnd* Instance() { return s_instance; }
    // Every event the program receives passes here first: a key press or a mouse-button press
    // (client or caption area) hides the splash window and answers true; the event is still
    // delivered. False for anything else and when no splash is up.
    static bool PreTranslateAppMessage(const QEvent* event);

protected:
    void paintEvent(QPaintEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit CSplashWnd(QWidget* parent);
    // Loads the picture and makes the window the picture's size, centred on the screen, shown
    // for the time given; false when the picture cannot be loaded.
    bool CreateSplashWindow(int milliseconds);

    static bool s_enabled;
    static CSplashWnd* s_instance;
    QPixmap m_picture;
};
