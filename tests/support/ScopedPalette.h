#pragma once

#include <QApplication>
#include <QPalette>

// Runs a test under an application palette whose system colours all differ, so that a pixel
// tells which colour drew it. The previous palette comes back afterwards.
class ScopedPalette
{
public:
    ScopedPalette()
        : m_previous(QApplication::palette())
    {
        QPalette palette = m_previous;
        palette.setColor(QPalette::Base, QColor(250, 250, 240));
        palette.setColor(QPalette::Text, QColor(10, 20, 30));
        palette.setColor(QPalette::Button, QColor(200, 200, 200));
        palette.setColor(QPalette::Dark, QColor(120, 120, 120));
        palette.setColor(QPalette::Light, QColor(255, 255, 255));
        palette.setColor(QPalette::Shadow, QColor(40, 40, 40));
        QApplication::setPalette(palette);
        // the widgets hear of it through posted events
        QApplication::processEvents();
    }
    ~ScopedPalette()
    {
        QApplication::setPalette(m_previous);
        QApplication::processEvents();
    }
    ScopedPalette(const ScopedPalette&) = delete;
    ScopedPalette& operator=(const ScopedPalette&) = delete;

private:
    QPalette m_previous;
};
