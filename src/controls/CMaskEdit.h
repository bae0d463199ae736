#pragma once

#include "controls/CEditH.h"

// An edit typed over a mask: characters overwrite the text in place, literals of the prompt are
// typed by the control itself, and backspace puts back the character that the restore text
// holds at that place. In date mode the leading digits of day and month are limited.
class CMaskEdit : public CEditH
{
    Q_OBJECT
public:
    using CEditH::CEditH;

protected:
    void OnChar(QChar c, QKeyEvent* event) override;
    void OnKeyDown(QKeyEvent* event) override;
    // Passes the character through the control's own key handling, unchecked.
    void SendChar(QChar c);
    virtual void Beep();

    bool m_bUseMask = false;
    bool m_bIsDate = false;
    // The text as the control believes it; the date limits read it.
    QString m_strShadow;
    // one character per position: '0' takes a digit
    QString m_strMask;
    // one character per position: '_' is an input position, anything else a literal
    QString m_strPrompt;
    // characters accepted at any position
    QString m_strValid;
    bool m_bKeyInProgress = false;
    // what backspace puts back
    QString m_strRestore;

private:
    bool CheckChar(QChar c);
    bool DigitFitsDate(int position, QChar digit) const;
    void Backspace();
    void StartFromPrompt();
};
