#pragma once

#include "controls/CEditH.h"

// The edit for numbers: digits, the minus sign and, where the form allows fractions, the
// decimal point; a typed comma becomes a point. Forms convert and validate the text themselves.
class CEditHNum : public CEditH
{
    Q_OBJECT
public:
    using CEditH::CEditH;

    bool m_bAllowDecimal = false;

protected:
    void OnChar(QChar c, QKeyEvent* event) override;
};
