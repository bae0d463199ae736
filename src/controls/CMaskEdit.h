#pragma once

#include "controls/CEditH.h"

// An edit typed over a mask: characters overwrite the text in place, the mask's literals are
// typed by the control itself, and a character the mask refuses beeps.
class CMaskEdit : public CEditH
{
    Q_OBJECT
public:
    using CEditH::CEditH;

    // mask: one character per position, '0' takes a digit, anything else is a literal;
    // blank: what an empty input position shows.
    void SetMask(const QString& mask, QChar blank = u'_');

protected:
    void OnChar(QChar c, QKeyEvent* event) override;
    virtual void Beep();
};
