/*
 * Translates a simple mask into Qt's input mask and recognises a refused character by comparing
 * the field before and after the key.
 */
#include "controls/CMaskEdit.h"

#include <QApplication>

void CMaskEdit::SetMask(const QString& mask, QChar blank)
{
    QString inputMask;
    for (const QChar c : mask) {
        if (c == u'0') {
            inputMask += u'9'; // a digit, required
        } else {
            // The backslash keeps a literal from being read as a Qt mask character: "00:0" becomes
            // "99\:9".
            inputMask += u'\\';
            inputMask += c;
        }
    }
    setInputMask(inputMask + u';' + blank);
}

void CMaskEdit::Beep()
{
    QApplication::beep();
}

void CMaskEdit::OnChar(QChar c, QKeyEvent* event)
{
    const QString before = displayText();
    const int position = cursorPosition();
    CEditH::OnChar(c, event);
    // The caret is compared too, since typing a 5 over a 5 moves only the caret.
    if (!inputMask().isEmpty() && !isReadOnly() && c.isPrint() && displayText() == before
        && cursorPosition() == position)
        Beep();
}
