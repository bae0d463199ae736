#include "controls/CEditHNum.h"

#include "platform/values/LocaleNumbers.h"

#include <QValidator>

#include <cmath>

namespace {

// Both decimal marks count in every number field: a field that takes whole numbers refuses
// "2,5" when it is used, rather than reading it as 25.
bool IsNumberCharacter(QChar c)
{
    return (c >= u'0' && c <= u'9') || c == u'-' || c == u'e' || c == u'E' || c == u'.' || c == u',';
}

// Text made of the characters a number may hold. Whatever fits is acceptable, a text that does
// not read as a number too: it is kept and marked, and the edit's end-of-editing signal must not
// wait for more.
class NumberTextValidator : public QValidator
{
public:
    using QValidator::QValidator;

    State validate(QString& input, int&) const override
    {
        for (QChar c : input)
            if (!IsNumberCharacter(c))
                return Invalid;
        return Acceptable;
    }
};

} // namespace

CEditHNum::CEditHNum(QWidget* parent)
    : CEditH(parent)
{
    KeepNumberCharacters(*this);
    connect(this, &QLineEdit::textChanged, this, &CEditHNum::MarkBadText);
}

std::optional<double> CEditHNum::Value() const
{
    return ReadTypedNumber(text());
}

void CEditHNum::SetValue(double value)
{
    setText(TypedNumberText(value));
}

void CEditHNum::SetRange(double min, double max)
{
    m_range = std::pair{min, max};
    MarkBadText();
}

void CEditHNum::MarkBadText()
{
    const std::optional<double> value = Value();
    SetMarked(!value || (!m_bAllowDecimal && std::trunc(*value) != *value)
              || (m_range && (*value < m_range->first || *value > m_range->second)));
}

void CEditHNum::OnChar(QChar c, QKeyEvent* event)
{
    // No length limit here. The clipboard shortcuts type control characters and are swallowed,
    // like letters and blanks; an exponent's "e" is kept so that "1e12" is not read as 112.
    if (IsNumberCharacter(c) || c == QChar(0x08))
        DefaultKeyProcessing(event);
}

void CEditHNum::paintEvent(QPaintEvent* event)
{
    MarkBadText();
    CEditH::paintEvent(event);
}

void KeepNumberCharacters(QLineEdit& edit)
{
    edit.setValidator(new NumberTextValidator(&edit));
}
