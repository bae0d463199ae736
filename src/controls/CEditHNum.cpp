#include "controls/CEditHNum.h"

#include "platform/values/LocaleNumbers.h"

#include <QValidator>

namespace {

bool IsNumberCharacter(QChar c, bool allowDecimal)
{
    return (c >= u'0' && c <= u'9') || c == u'-' || c == u'e' || c == u'E'
           || (allowDecimal && (c == u'.' || c == u','));
}

// Text made of the characters a number may hold. Whatever fits is acceptable, a text that does
// not read as a number too: it is kept and marked, and the edit's end-of-editing signal must not
// wait for more.
class NumberTextValidator : public QValidator
{
public:
    NumberTextValidator(const bool& allowDecimal, QObject* parent)
        : QValidator(parent)
        , m_allowDecimal(allowDecimal)
    {
    }

    State validate(QString& input, int&) const override
    {
        for (QChar c : input)
            if (!IsNumberCharacter(c, m_allowDecimal))
                return Invalid;
        return Acceptable;
    }

private:
    const bool& m_allowDecimal;
};

} // namespace

CEditHNum::CEditHNum(QWidget* parent)
    : CEditH(parent)
{
    setValidator(new NumberTextValidator(m_bAllowDecimal, this));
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
    SetMarked(!value || (m_range && (*value < m_range->first || *value > m_range->second)));
}

void CEditHNum::OnChar(QChar c, QKeyEvent* event)
{
    // No length limit here. The clipboard shortcuts type control characters and are swallowed,
    // like letters and blanks; an exponent's "e" is kept so that "1e12" is not read as 112.
    if (IsNumberCharacter(c, m_bAllowDecimal) || c == QChar(0x08))
        DefaultKeyProcessing(event);
}
