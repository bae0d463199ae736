#pragma once

#include <QColor>
#include <QPushButton>

// A push button whose label and face colours the form sets (the calculate buttons of the coil
// and recovery forms: white on red). The other colours of its frame are the system's.
class CClrButton : public QPushButton
{
    Q_OBJECT
public:
    explicit CClrButton(QWidget* parent = nullptr);

    // Colours as COLORREF values (0x00BBGGRR). The face of the disabled button goes back to
    // the system's button face.
    void SetColors(quint32 textColor, quint32 faceColor);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_text;
    QColor m_face;
    QColor m_disabledFace;
    QColor m_light;
    QColor m_highlight;
    QColor m_shadow;
    QColor m_darkShadow;
};
