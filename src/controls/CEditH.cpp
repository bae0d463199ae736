#include "controls/CEditH.h"

#include "platform/values/ColorRef.h"

#include <QKeyEvent>
#include <QPainter>
#include <utility>

namespace {

// The character a key types, as an edit control receives it; a null character for keys that
// type nothing (arrows, Delete) and for the keys a form handles (Enter, Escape, Tab).
QChar typedCharacter(const QKeyEvent& event)
{
    switch (event.key()) {
    case Qt::Key_Backspace:
        return QChar(0x08);
    case Qt::Key_Delete:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return {};
    default:
        break;
    }
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    if ((modifiers & Qt::ControlModifier) && !(modifiers & Qt::AltModifier)
        && event.key() >= Qt::Key_A && event.key() <= Qt::Key_Z)
        return QChar(event.key() - Qt::Key_A + 1);
    const QString text = event.text();
    if (text.isEmpty() || text.at(0) == QChar(0x7F))
        return {};
    return text.at(0);
}

} // namespace

CEditH::CEditH(QWidget* parent)
    : QLineEdit(parent)
{
    setAutoFillBackground(true);
    LoadSystemColors();
    ApplyColors();
}

void CEditH::SetBkColor(quint32 colorRef)
{
    m_bCustomColors = true;
    m_crBackground = colorRef;
    ApplyColors();
}

void CEditH::SetTextColor(quint32 colorRef)
{
    m_crText = colorRef;
    ApplyColors();
}

void CEditH::KeepArrowCursor()
{
    // the pointer keeps the shape of the window beneath
    unsetCursor();
}

void CEditH::LoadSystemColors()
{
    m_crBorder = systemColorRef(SystemColor::DarkShadow3D);
    m_crDisabledBorder = systemColorRef(SystemColor::ButtonHighlight);
    m_crBackground = systemColorRef(SystemColor::ButtonHighlight);
    m_crText = systemColorRef(SystemColor::WindowText);
}

void CEditH::ApplyColors()
{
    QPalette colors = palette();
    colors.setColor(QPalette::Base, colorFromColorRef(m_crBackground));
    colors.setColor(QPalette::Active, QPalette::Text, colorFromColorRef(m_crText));
    colors.setColor(QPalette::Inactive, QPalette::Text, colorFromColorRef(m_crText));
    setPalette(colors);
}

void CEditH::keyPressEvent(QKeyEvent* event)
{
    const QChar c = typedCharacter(*event);
    if (c.isNull())
        OnKeyDown(event);
    else
        OnChar(c, event);
}

void CEditH::OnChar(QChar c, QKeyEvent* event)
{
    // Checked before the character goes in, so typing reaches one past the limit. Pasted text
    // is not limited.
    if (text().size() <= m_nMaxLength)
        DefaultKeyProcessing(event);
}

void CEditH::OnKeyDown(QKeyEvent* event)
{
    DefaultKeyProcessing(event);
}

void CEditH::DefaultKeyProcessing(QKeyEvent* event)
{
    QLineEdit::keyPressEvent(event);
}

void CEditH::SendCharToSelf(QChar c)
{
    const int key = c.toUpper().unicode();
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
    keyPressEvent(&event);
}

void CEditH::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    selectAll();
    m_bSelectAllOnRelease = event->reason() == Qt::MouseFocusReason;
}

void CEditH::mouseReleaseEvent(QMouseEvent* event)
{
    QLineEdit::mouseReleaseEvent(event);
    // a drag that chose part of the text keeps its choice
    if (std::exchange(m_bSelectAllOnRelease, false) && !hasSelectedText())
        selectAll();
}

void CEditH::SetMarked(bool marked)
{
    if (marked == m_bMarked)
        return;
    m_bMarked = marked;
    update();
}

void CEditH::paintEvent(QPaintEvent* event)
{
    QLineEdit::paintEvent(event);
    QPainter painter(this);
    if (hasFrame()) {
        // a flat single line in place of the style's sunken frame
        const QRect outer = rect().adjusted(0, 0, -1, -1);
        painter.setPen(colorFromColorRef(isEnabled() ? m_crBorder : m_crDisabledBorder));
        painter.drawRect(outer);
        painter.setPen(colorFromColorRef(m_crBackground));
        painter.drawRect(outer.adjusted(1, 1, -1, -1));
    }
    if (m_bMarked) {
        painter.setPen(QPen(QColor(220, 0, 0), 2));
        painter.drawRect(rect().adjusted(1, 1, -1, -1));
    }
}

bool CEditH::event(QEvent* event)
{
    const bool handled = QLineEdit::event(event);
    if (m_systemColors.IsNews(*event) && !m_bCustomColors) {
        LoadSystemColors();
        ApplyColors();
    }
    return handled;
}
