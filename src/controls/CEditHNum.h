#pragma once

#include "controls/CEditH.h"

// The edit for numbers: digits, the minus sign and, where the form allows fractions, the
// decimal point; a typed comma becomes a point. Pasted or dropped text is held to the same
// rules (a pasted comma becomes a point too). Forms convert and validate the value themselves.
class CEditHNum : public CEditH
{
    Q_OBJECT
public:
    explicit CEditHNum(QWidget* parent = nullptr);

    bool m_bAllowDecimal = false;

protected:
    void OnChar(QChar c, QKeyEvent* event) override;
};
