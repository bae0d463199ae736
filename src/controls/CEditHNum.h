#pragma once

#include "controls/CEditH.h"

#include <optional>
#include <utility>

// The edit for numbers: digits, the minus sign, an exponent and both decimal marks (the interface
// language's and the other one, which may be typed by habit); pasted or dropped text is held to
// the same characters. The text reads in the interface language's form (ReadTypedNumber). No
// typed character is dropped: a fraction in a field that takes whole numbers, a text that does not
// read as a number, or a number outside the field's range where it has one, stays as typed and
// the field is marked (a red frame) until it is right; the form says what is wrong when it uses
// the value.
class CEditHNum : public CEditH
{
    Q_OBJECT
public:
    explicit CEditHNum(QWidget* parent = nullptr);

    // the field takes fractions; forms set it for the fields that do
    bool m_bAllowDecimal = false;

    // the number of the text, nullopt when it does not read as one
    std::optional<double> Value() const;
    // shows the value in the interface language's form
    void SetValue(double value);
    // The values the field takes, both ends included; a number outside them is marked.
    void SetRange(double min, double max);

protected:
    void OnChar(QChar c, QKeyEvent* event) override;
    // forms set m_bAllowDecimal after the text at times: the mark follows it when shown
    void paintEvent(QPaintEvent* event) override;

private:
    void MarkBadText();

    std::optional<std::pair<double, double>> m_range;
};

// Holds an edit's typed and pasted text to the characters a number may hold (those of CEditHNum).
void KeepNumberCharacters(QLineEdit& edit);
