/*
 * Lays a flat frame over a combo box that Qt has already drawn. The mouse and focus handlers paint
 * nothing themselves: they hand a state and two edge colours to DrawCombo, which stores them and
 * asks for an update. The next paintEvent lets QComboBox draw and then has PaintFrame put the
 * stored frame on top. The drop-button width is shared by all instances, while the colours are
 * kept per box; a change of the system colours reads both again.
 */
#include "controls/CFlatComboBox.h"

#include "platform/uikit/Draw3d.h"
#include "platform/values/ColorRef.h"

#include <QApplication>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

namespace {

int systemThumbWidth()
{
    return QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
}

void draw3dRect(QPainter& painter, const QRect& r, quint32 topLeft, quint32 bottomRight)
{
    platform::draw3dRect(painter, r, colorFromColorRef(topLeft), colorFromColorRef(bottomRight));
}

} // namespace

int CFlatComboBox::s_nThumbWidth = -1;

CFlatComboBox::CFlatComboBox(QWidget* parent)
    : QComboBox(parent)
{
    // The negative start value means not measured yet, so the first box built reads the metric and
    // later ones reuse it.
    if (s_nThumbWidth < 0)
        s_nThumbWidth = systemThumbWidth();
    UpdateColors();
    // Needs UpdateColors first: with both edges in the button face colour the box starts flat.
    m_crTopLeft = m_crButtonFace;
    m_crBottomRight = m_crButtonFace;
}

// This also overwrites a background chosen with SetBkColor, while m_bCustomBackground stays set. A
// subclass with its own colour has to set it again afterwards, as CSelEdit does.
void CFlatComboBox::UpdateColors()
{
    m_crHilight = systemColorRef(SystemColor::ButtonHighlight);
    m_crShadow = systemColorRef(SystemColor::ButtonShadow);
    m_crDkShadow = systemColorRef(SystemColor::DarkShadow3D);
    m_crButtonFace = systemColorRef(SystemColor::ButtonFace);
    m_crBackground = systemColorRef(SystemColor::Window);
}

void CFlatComboBox::SetBkColor(quint32 colorRef)
{
    m_crBackground = colorRef;
    m_bCustomBackground = true;
}

void CFlatComboBox::DrawCombo(int state, quint32 topLeft, quint32 bottomRight)
{
    m_nState = state;
    m_crTopLeft = topLeft;
    m_crBottomRight = bottomRight;
    // The paint is only queued, so several state changes in a row can end in one repaint.
    update();
}

void CFlatComboBox::PaintFrame(QPainter& painter) const
{
    QRect r = rect();
    draw3dRect(painter, r, m_crTopLeft, m_crBottomRight);
    r.adjust(1, 1, -1, -1);
    // The disabled look wins over the dark border.
    const quint32 inner = !isEnabled() ? m_crHilight : (m_bDarkBorder ? m_crDkShadow : m_crButtonFace);
    draw3dRect(painter, r, inner, inner);
    r.adjust(1, 1, -1, -1);

    if (m_bDarkBorder || m_bCustomBackground) {
        QRect text = r;
        // The second frame is one pixel wider and ends right before the drop button. In a box 100
        // wide with a thumb of 17, r covers x 2 to 97, the text frames end at 79 and 80, and the
        // button starts at 81.
        text.setWidth(r.width() - s_nThumbWidth - 1);
        draw3dRect(painter, text, m_crBackground, m_crBackground);
        text.setWidth(text.width() + 1);
        draw3dRect(painter, text, m_crBackground, m_crBackground);
    }

    QRect button = r;
    button.setLeft(r.x() + r.width() - s_nThumbWidth);
    draw3dRect(painter, button, m_crButtonFace, m_crButtonFace);
    button.adjust(1, 1, -1, -1);
    draw3dRect(painter, button, m_crButtonFace, m_crButtonFace);

    // A disabled box gets no state edge, whatever state was stored last.
    if (!isEnabled())
        return;
    switch (m_nState) {
    case Flat:
        // The button was shrunk by one pixel on each side above; this gives back the top and
        // bottom rows, so the state's edge spans the full height of the button area.
        button.adjust(0, -1, 0, 1);
        draw3dRect(painter, button, m_crHilight, m_crHilight);
        button.adjust(-1, 0, 0, 0);
        draw3dRect(painter, button, m_crHilight, m_crHilight);
        break;
    case Raised:
        button.adjust(0, -1, 0, 1);
        draw3dRect(painter, button, m_crHilight, m_crShadow);
        break;
    case Pressed:
        button.adjust(0, -1, 0, 1);
        // Pressed moves the edge one pixel right and down and swaps the two colours of Raised,
        // which makes the button look sunk.
        button.translate(1, 1);
        draw3dRect(painter, button, m_crShadow, m_crHilight);
        break;
    default:
        break;
    }
}

void CFlatComboBox::enterEvent(QEnterEvent* event)
{
    QComboBox::enterEvent(event);
    if (!m_bLBtnDown)
        DrawCombo(Raised, m_crShadow, m_crHilight);
}

void CFlatComboBox::leaveEvent(QEvent* event)
{
    QComboBox::leaveEvent(event);
    // While the left button is held the pressed frame stays, even with the pointer outside; the
    // release then picks the state from the pointer's position.
    if (!m_bLBtnDown)
        DrawCombo(Flat, m_crButtonFace, m_crButtonFace);
}

void CFlatComboBox::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        m_bLBtnDown = true;
        DrawCombo(Pressed, m_crShadow, m_crHilight);
    }
    QComboBox::mousePressEvent(event);
}

void CFlatComboBox::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        m_bLBtnDown = false;
        if (rect().contains(event->position().toPoint()))
            DrawCombo(Raised, m_crShadow, m_crHilight);
        else
            DrawCombo(Flat, m_crButtonFace, m_crButtonFace);
    }
    QComboBox::mouseReleaseEvent(event);
}

void CFlatComboBox::focusInEvent(QFocusEvent* event)
{
    QComboBox::focusInEvent(event);
    DrawCombo(Raised, systemColorRef(SystemColor::ButtonShadow),
              systemColorRef(SystemColor::ButtonHighlight));
}

void CFlatComboBox::focusOutEvent(QFocusEvent* event)
{
    QComboBox::focusOutEvent(event);
    const quint32 face = systemColorRef(SystemColor::ButtonFace);
    DrawCombo(Flat, face, face);
}

void CFlatComboBox::paintEvent(QPaintEvent* event)
{
    // The base class goes first, or its drawing would cover the frame.
    QComboBox::paintEvent(event);
    QPainter painter(this);
    PaintFrame(painter);
}

bool CFlatComboBox::event(QEvent* event)
{
    const bool handled = QComboBox::event(event);
    // The call is virtual, so a subclass can put its own colours back after the reload.
    if (m_systemColors.IsNews(*event))
        OnSysColorChange();
    return handled;
}

void CFlatComboBox::OnSysColorChange()
{
    s_nThumbWidth = systemThumbWidth();
    UpdateColors();
}
