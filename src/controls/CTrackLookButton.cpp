#include "controls/CTrackLookButton.h"

#include "platform/uikit/Draw3d.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>

namespace {

// Where a picture starts, in the picture and in the area, along one direction. A centred picture
// larger than its area is cut evenly on both sides; a smaller one is centred in the area.
struct Placement
{
    int source;
    int dest;
};

Placement place(int areaStart, int areaSize, int pictureSize, bool centred)
{
    if (!centred)
        return {0, areaStart};
    const int excess = (pictureSize - areaSize) / 2;
    if (excess > 0)
        return {excess, areaStart};
    return {0, areaStart - excess};
}

} // namespace

CTrackLookButton::CTrackLookButton(QWidget* parent)
    : QPushButton(parent)
{
    setMouseTracking(true);
}

bool CTrackLookButton::LoadBitmaps(const QString& normal, const QString& hot, const QString& disabled)
{
    m_normal = QPixmap();
    m_hotPicture = QPixmap();
    m_disabledPicture = QPixmap();
    if (!m_normal.load(normal))
        return false;
    if (!hot.isEmpty() && !m_hotPicture.load(hot))
        return false;
    if (!disabled.isEmpty() && !m_disabledPicture.load(disabled))
        return false;
    update();
    return true;
}

void CTrackLookButton::SetNoMargin(bool noMargin)
{
    m_noMargin = noMargin;
    update();
}

void CTrackLookButton::SetTextAlign(int align)
{
    m_textAlign = align;
    update();
}

QSize CTrackLookButton::sizeHint() const
{
    // an empty caption still keeps a line's height, so a bare button stays clickable
    const QSize caption = text().isEmpty()
                              ? QSize(0, fontMetrics().height())
                              : fontMetrics().size(Qt::TextSingleLine | Qt::TextShowMnemonic, text());
    const QSize picture = m_normal.size();
    const int gap = text().isEmpty() || picture.isEmpty() ? 0 : 5;
    if (m_noMargin)
        return picture.expandedTo(caption).grownBy(QMargins(1, 1, 1, 1));
    QSize content;
    if (m_textAlign == CaptionBelow || m_textAlign == CaptionAbove)
        content = QSize(std::max(picture.width(), caption.width()), picture.height() + gap + caption.height());
    else
        content = QSize(picture.width() + gap + caption.width(), std::max(picture.height(), caption.height()));
    return content.grownBy(QMargins(5, 2, 5, 2));
}

void CTrackLookButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QPalette& colors = palette();
    QRect item = rect();

    int textFlags = Qt::TextSingleLine | Qt::TextShowMnemonic;
    switch (m_textAlign) {
    case CaptionBelow:
        textFlags |= Qt::AlignBottom | Qt::AlignHCenter;
        break;
    case CaptionAbove:
        textFlags |= Qt::AlignTop | Qt::AlignHCenter;
        break;
    default:
        textFlags |= Qt::AlignVCenter | Qt::AlignLeft;
        break;
    }

    switch (m_frame) {
    case Frame::Flat:
        platform::draw3dRect(painter, item, colors.color(QPalette::Button), colors.color(QPalette::Button));
        break;
    case Frame::Sunken:
        platform::draw3dRect(painter, item, colors.color(QPalette::Dark), colors.color(QPalette::Light));
        break;
    case Frame::Raised:
        platform::draw3dRect(painter, item, colors.color(QPalette::Light), colors.color(QPalette::Dark));
        break;
    }
    if (!m_noMargin)
        item.adjust(5, 2, -5, -2);

    const bool disabled = !isEnabled();
    const QPixmap* picture = (m_focused || m_hot) && !m_hotPicture.isNull() ? &m_hotPicture : &m_normal;
    QPixmap derivedDisabled;
    if (disabled && m_disabledPicture.isNull() && !m_normal.isNull()) {
        // without a disabled picture of its own the button greys its normal one
        QStyleOption option;
        option.initFrom(this);
        derivedDisabled = style()->generatedIconPixmap(QIcon::Disabled, m_normal, &option);
        picture = &derivedDisabled;
    } else if (disabled) {
        picture = &m_disabledPicture;
    } else if (m_pressed)
        item.translate(1, 1);

    QRect textRect = item;
    if (!picture->isNull())
        drawPicture(painter, *picture, item, textRect);

    const QString caption = text();
    if (disabled) {
        painter.setPen(colors.color(QPalette::Light));
        painter.drawText(textRect.translated(1, 1), textFlags, caption);
        painter.setPen(colors.color(QPalette::Dark));
        painter.drawText(textRect, textFlags, caption);
    } else {
        painter.setPen(m_focused ? QColor(0, 0, 255) : colors.color(QPalette::WindowText));
        painter.drawText(textRect, textFlags, caption);
    }
}

void CTrackLookButton::drawPicture(QPainter& painter, const QPixmap& picture, QRect& item,
                                   QRect& textRect) const
{
    QRect area = item;
    bool centreX = false;
    bool centreY = false;
    const QSize captionSize = fontMetrics().size(Qt::TextSingleLine | Qt::TextShowMnemonic, text());
    if (m_noMargin) {
        area.adjust(1, 1, -1, -1);
        centreX = centreY = true;
    } else {
        switch (m_textAlign) {
        case PictureThenCaption:
            textRect.translate(picture.width() + 5, 0);
            centreY = true;
            break;
        case CaptionBelow:
            centreX = true;
            break;
        case CaptionAbove:
            area.translate(0, captionSize.height() + 5);
            centreX = true;
            break;
        default:
            area.translate(captionSize.width() + 5, 0);
            centreY = true;
            break;
        }
    }
    const Placement x = place(area.left(), area.width(), picture.width(), centreX);
    const Placement y = place(area.top(), area.height(), picture.height(), centreY);
    painter.drawPixmap(QPoint(x.dest, y.dest), picture, QRect(x.source, y.source, area.width(), area.height()));
}

void CTrackLookButton::enter(bool notify)
{
    m_tracking = true;
    m_pressed = QApplication::mouseButtons().testFlag(Qt::LeftButton);
    m_hot = true;
    m_frame = m_pressed ? Frame::Sunken : Frame::Raised;
    repaint();
    if (notify)
        emit buttonEnter(this);
}

void CTrackLookButton::leave()
{
    m_frame = Frame::Flat;
    m_pressed = false;
    m_hot = false;
    repaint();
    emit buttonLeave(this);
    m_tracking = false;
}

void CTrackLookButton::enterEvent(QEnterEvent* event)
{
    QPushButton::enterEvent(event);
    if (!m_tracking)
        enter(true);
}

void CTrackLookButton::leaveEvent(QEvent* event)
{
    QPushButton::leaveEvent(event);
    if (m_tracking)
        leave();
}

void CTrackLookButton::mouseMoveEvent(QMouseEvent* event)
{
    QPushButton::mouseMoveEvent(event);
    const bool inside = rect().contains(event->position().toPoint());
    if (!m_tracking) {
        if (inside)
            enter(true);
    } else if (m_frame != Frame::Flat) {
        if (!inside)
            leave();
    } else {
        // Still over the button after a double click or a lost focus flattened it: the hover
        // look comes back, but the parent heard of this entry already.
        enter(false);
    }
}

void CTrackLookButton::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QPushButton::mousePressEvent(event);
        return;
    }
    m_pressed = true;
    m_hot = false;
    if (hasFocus()) {
        m_frame = Frame::Sunken;
        repaint();
    } else {
        setFocus(Qt::MouseFocusReason);
    }
}

void CTrackLookButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QPushButton::mouseReleaseEvent(event);
        return;
    }
    // A press that left the button ended there.
    if (!rect().contains(event->position().toPoint()))
        return;
    m_pressed = false;
    m_hot = true;
    if (hasFocus()) {
        m_frame = Frame::Raised;
        repaint();
    } else {
        setFocus(Qt::MouseFocusReason);
    }
    emit clicked(false);
}

void CTrackLookButton::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QPushButton::mouseDoubleClickEvent(event);
        return;
    }
    m_pressed = true;
    if (hasFocus()) {
        m_frame = Frame::Sunken;
        repaint();
        m_frame = Frame::Flat;
    } else {
        setFocus(Qt::MouseFocusReason);
    }
}

void CTrackLookButton::focusInEvent(QFocusEvent* event)
{
    m_focused = true;
    m_hot = true;
    m_frame = m_pressed ? Frame::Sunken : Frame::Raised;
    QPushButton::focusInEvent(event);
    repaint();
}

void CTrackLookButton::focusOutEvent(QFocusEvent* event)
{
    m_frame = Frame::Flat;
    m_focused = false;
    m_hot = false;
    QPushButton::focusOutEvent(event);
    repaint();
}
