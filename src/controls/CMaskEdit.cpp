#include "controls/CMaskEdit.h"

#include <QApplication>
#include <QKeyEvent>

namespace {

constexpr QChar kBackspace(0x08);
constexpr QChar kInputPosition(u'_');

bool isDecimalDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

} // namespace

void CMaskEdit::Beep()
{
    QApplication::beep();
}

void CMaskEdit::SendChar(QChar c)
{
    m_bKeyInProgress = true;
    SendCharToSelf(c);
    m_bKeyInProgress = false;
}

void CMaskEdit::StartFromPrompt()
{
    // An empty field (a date set to none) has nothing to type over: it starts from the prompt.
    setText(m_strPrompt);
    m_strShadow = m_strPrompt;
    m_strRestore = m_strPrompt;
    setCursorPosition(0);
}

bool CMaskEdit::CheckChar(QChar c)
{
    if (!m_bUseMask || !c.isPrint())
        return true;
    if (hasSelectedText())
        setCursorPosition(selectionStart());
    int position = cursorPosition();
    if (position >= m_strMask.size()) {
        Beep();
        return false;
    }
    if (position < m_strPrompt.size() && m_strPrompt.at(position) != kInputPosition) {
        SendChar(m_strPrompt.at(position));
        position = cursorPosition();
    }
    if (m_strValid.contains(c))
        return true;
    if (position < m_strMask.size() && m_strMask.at(position) == u'0') {
        if (!isDecimalDigit(c)) {
            Beep();
            return false;
        }
        return !m_bIsDate || DigitFitsDate(position, c);
    }
    return true;
}

bool CMaskEdit::DigitFitsDate(int position, QChar digit) const
{
    const auto shadowAt = [this](int i) { return i < m_strShadow.size() ? m_strShadow.at(i) : QChar(); };
    switch (position) {
    case 0: // tens of the day
        return digit <= u'3';
    case 1: // units of the day
        return shadowAt(0) != u'3' || digit <= u'1';
    case 3: // tens of the month
        return digit <= u'1';
    case 4: // units of the month
        return shadowAt(3) != u'1' || digit <= u'2';
    default:
        return true;
    }
}

void CMaskEdit::OnChar(QChar c, QKeyEvent* event)
{
    // Typing over the mask would change a read-only text.
    if (isReadOnly()) {
        CEditH::OnChar(c, event);
        return;
    }
    if (m_bUseMask && !m_bKeyInProgress && c.isPrint() && text().isEmpty() && !m_strPrompt.isEmpty())
        StartFromPrompt();
    if (!m_bKeyInProgress && !CheckChar(c))
        return;
    if (m_bUseMask) {
        if (c == kBackspace) {
            Backspace();
            return;
        }
        if (c.isPrint()) {
            // overwrite: the character after the caret gives way
            const int position = cursorPosition();
            if (position < text().size())
                del();
            if (position < m_strShadow.size())
                m_strShadow[position] = c;
        }
    }
    CEditH::OnChar(c, event);
    if (!m_bKeyInProgress && m_bUseMask) {
        // after the last digit of a group the separator follows by itself
        const int position = cursorPosition();
        if (position < m_strPrompt.size() && m_strPrompt.at(position) != kInputPosition)
            SendChar(m_strPrompt.at(position));
    }
}

void CMaskEdit::Backspace()
{
    const int position = cursorPosition();
    if (hasSelectedText() || position < 1 || position > m_strShadow.size()) {
        Beep();
        return;
    }
    setCursorPosition(position - 1);
    if (position - 1 < m_strRestore.size()) {
        SendChar(m_strRestore.at(position - 1));
        setCursorPosition(cursorPosition() - 1);
    }
}

void CMaskEdit::OnKeyDown(QKeyEvent* event)
{
    if (m_bUseMask && (event->key() == Qt::Key_Insert || event->key() == Qt::Key_Delete))
        return;
    CEditH::OnKeyDown(event);
}
