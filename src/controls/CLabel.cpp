/*
 * Keeps the label's colours and font in members and passes them on to QLabel: the text colour
 * through the palette, the font through setFont. The background alone is painted here, under the
 * text.
 */
#include "controls/CLabel.h"

#include "platform/values/ColorRef.h"

#include <QApplication>
#include <QPainter>

CLabel::CLabel(QWidget* parent)
    : QLabel(parent)
    , m_crText(systemColorRef(SystemColor::WindowText))
    , m_logFont(QApplication::font())
{
    ApplyTextColor();
    setFont(m_logFont);
}

CLabel& CLabel::SetTextColor(quint32 colorRef)
{
    m_crText = colorRef;
    ApplyTextColor();
    repaint();
    return *this;
}

CLabel& CLabel::SetBkColor(quint32 colorRef)
{
    m_crBackground = colorRef;
    return *this;
}

CLabel& CLabel::SetFontBold(bool bold)
{
    // Each font setter changes one attribute of the kept font, so earlier choices of size, face or
    // slant survive.
    m_logFont.setWeight(bold ? QFont::Bold : QFont::Normal);
    ApplyFont();
    return *this;
}

CLabel& CLabel::SetFontItalic(bool italic)
{
    m_logFont.setItalic(italic);
    ApplyFont();
    return *this;
}

CLabel& CLabel::SetFontName(const QString& faceName)
{
    m_logFont.setFamily(faceName);
    ApplyFont();
    return *this;
}

CLabel& CLabel::SetFontSize(int size)
{
    m_logFont.setPixelSize(size);
    ApplyFont();
    return *this;
}

void CLabel::ApplyTextColor()
{
    QPalette colors = palette();
    colors.setColor(QPalette::WindowText, colorFromColorRef(m_crText));
    setPalette(colors);
}

void CLabel::ApplyFont()
{
    setFont(m_logFont);
    repaint();
}

void CLabel::paintEvent(QPaintEvent* event)
{
    // The fill comes before QLabel's drawing, or it would hide the text. The inner block ends this
    // painter before QLabel opens its own on the same widget.
    if (m_crBackground) {
        QPainter painter(this);
        painter.fillRect(rect(), colorFromColorRef(*m_crBackground));
    }
    QLabel::paintEvent(event);
}
