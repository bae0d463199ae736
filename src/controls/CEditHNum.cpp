#include "controls/CEditHNum.h"

#include <QRegularExpression>
#include <QValidator>

namespace {

// A number as the forms read it: an optional leading minus, digits and, when fractions are
// allowed, one decimal point. Whatever fits is acceptable, a lone minus or an empty field too:
// the forms read those as 0, and the edit's end-of-editing signal must not wait for more.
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
        if (m_allowDecimal)
            input.replace(u',', u'.');
        static const QRegularExpression whole(QStringLiteral("^-?[0-9]*$"));
        static const QRegularExpression fraction(QStringLiteral("^-?[0-9]*\\.?[0-9]*$"));
        return (m_allowDecimal ? fraction : whole).match(input).hasMatch() ? Acceptable : Invalid;
    }

private:
    const bool& m_allowDecimal;
};

} // namespace

CEditHNum::CEditHNum(QWidget* parent)
    : CEditH(parent)
{
    setValidator(new NumberTextValidator(m_bAllowDecimal, this));
}

void CEditHNum::OnChar(QChar c, QKeyEvent* event)
{
    // No length limit here; the validator keeps a second point or minus sign out. The
    // clipboard shortcuts type control characters and are swallowed too.
    if ((c >= u'0' && c <= u'9') || c == QChar(0x08) || c == u'-' || (c == u'.' && m_bAllowDecimal))
        DefaultKeyProcessing(event);
    else if (c == u',')
        SendCharToSelf(u'.');
}
