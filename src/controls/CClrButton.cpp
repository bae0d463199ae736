/*
 * Paints a push button from colours held in members, leaving only the focus rectangle to the
 * style. The constructor fills these colours from the palette, SetColors replaces those of label
 * and face, and paintEvent picks among them by the enabled, pressed and focused states. It paints
 * from back to front: face, frame, caption, focus rectangle.
 */
#include "controls/CClrButton.h"

#include "platform/uikit/Draw3d.h"
#include "platform/values/ColorRef.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace {

constexpr int kMaxCaptionLength = 512;

} // namespace

CClrButton::CClrButton(QWidget* parent)
    : QPushButton(parent)
{
    // These colours are copied once; a later palette change does not reach them, except that
    // SetColors reads the disabled face afresh.
    const QPalette& colors = palette();
    m_text = colors.color(QPalette::ButtonText);
    m_face = colors.color(QPalette::Button);
    m_disabledFace = colors.color(QPalette::Button);
    m_light = colors.color(QPalette::Midlight);
    m_highlight = colors.color(QPalette::Light);
    m_shadow = colors.color(QPalette::Dark);
    m_darkShadow = colors.color(QPalette::Shadow);
}

void CClrButton::SetColors(quint32 textColor, quint32 faceColor)
{
    m_text = colorFromColorRef(textColor);
    m_face = colorFromColorRef(faceColor);
    m_disabledFace = palette().color(QPalette::Button);
    update();
}

void CClrButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect item = rect();
    const bool enabled = isEnabled();
    const bool pushed = isDown();
    painter.fillRect(item, enabled ? m_face : m_disabledFace);

    // A pressed button gets two nested rings, each in a single colour, so it looks flat; the black
    // ring is left out.
    if (pushed) {
        platform::draw3dRect(painter, item, m_darkShadow, m_darkShadow);
        platform::draw3dRect(painter, item.adjusted(1, 1, -1, -1), m_shadow, m_shadow);
    } else {
        QRect frame = item;
        if (hasFocus() || isDefault()) {
            platform::draw3dRect(painter, frame, Qt::black, Qt::black);
            // The black ring takes the outermost pixel, so the raised frame starts one pixel
            // further in.
            frame.adjust(1, 1, -1, -1);
        }
        platform::draw3dRect(painter, frame, m_highlight, m_darkShadow);
        platform::draw3dRect(painter, frame.adjusted(1, 1, -1, -1), m_light, m_shadow);
    }

    const QString caption = text().left(kMaxCaptionLength);
    constexpr int flags = Qt::AlignCenter | Qt::TextSingleLine | Qt::TextShowMnemonic;
    if (!enabled) {
        // embossed: a white copy with the grey text one pixel up and left of it
        painter.setPen(Qt::white);
        painter.drawText(item, flags, caption);
        painter.setPen(QColor(128, 128, 128));
        painter.drawText(item.translated(-1, -1), flags, caption);
    } else {
        // the label moves down and right by one pixel while the button is pressed
        painter.setPen(m_text);
        // The resting label sits one pixel up and left of centre, the pressed one exactly at
        // centre.
        painter.drawText(pushed ? item : item.translated(-1, -1), flags, caption);
    }

    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        // Four pixels clear the widest frame, which is three: the black ring and the two raised
        // ones.
        option.rect = item.adjusted(4, 4, -4, -4);
        option.backgroundColor = enabled ? m_face : m_disabledFace;
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}
