#pragma once

#include "controls/SystemColorChange.h"

#include <QComboBox>

// A drop-down list with a flat frame that comes alive under the mouse: flat at rest, raised
// while the pointer is over it or it has the focus, pressed while the left button is held on it.
// Colours are COLORREF values.
class CFlatComboBox : public QComboBox
{
    Q_OBJECT
public:
    // frame states of DrawCombo
    enum { Flat = 1, Raised = 2, Pressed = 4 };

    explicit CFlatComboBox(QWidget* parent = nullptr);

    // reads the frame colours from the system colours
    void UpdateColors();
    // frames the text part in this colour; no repaint
    void SetBkColor(quint32 colorRef);
    // Draws the frame of a state, the outer edge in the two colours (top and left, bottom and right).
    void DrawCombo(int state, quint32 topLeft, quint32 bottomRight);

    // dark inner frame, text part framed (the database-bound lists)
    bool m_bDarkBorder = false;

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;
    // the system colours changed
    virtual void OnSysColorChange();

private:
    SystemColorChange m_systemColors;
    void PaintFrame(QPainter& painter) const;

    bool m_bLBtnDown = false;
    quint32 m_crHilight = 0;
    quint32 m_crShadow = 0;
    quint32 m_crDkShadow = 0;
    quint32 m_crButtonFace = 0;
    quint32 m_crBackground = 0;
    bool m_bCustomBackground = false;
    // the frame last asked for, drawn over the box at every repaint
    int m_nState = Flat;
    quint32 m_crTopLeft = 0;
    quint32 m_crBottomRight = 0;

    // width of the drop-button area, a system metric
    static int s_nThumbWidth;
};
