#include "app/widgets/NumberField.h"

#include "controls/CEditHNum.h"
#include "platform/messages/MessageBox.h"
#include "platform/values/LocaleNumbers.h"

#include <QLineEdit>
#include <QScopedValueRollback>

#include <cmath>
#include <memory>

namespace {

// A number edit that takes no fractions: "2,5" there is refused, never read as 25 or as 2.
bool TakesWholeNumbers(const QLineEdit& field)
{
    const auto* number = qobject_cast<const CEditHNum*>(&field);
    return number && !number->m_bAllowDecimal;
}

bool IsWhole(double value)
{
    return std::trunc(value) == value;
}

// What a field's model held when the user began typing into it (NoteValueBeforeTyping); a child
// of the field. The typing ends when the field is left, after the form's own handling of that,
// or when the program writes the field.
class ValueBeforeTyping : public QObject
{
public:
    ValueBeforeTyping(QLineEdit& field, double held, std::function<void(double)> putBack)
        : QObject(&field), m_held(held), m_putBack(std::move(putBack))
    {
        connect(&field, &QLineEdit::textChanged, this, [this, &field] {
            if (!field.isModified())
                m_stale = true;
        });
        connect(&field, &QLineEdit::editingFinished, this, [this] { m_stale = true; });
    }

    bool IsStale() const { return m_stale; }
    // The value typed was used: a new typing notes its own value, while the model may still
    // refuse the one used (PutBackValueBeforeTyping).
    void EndTyping() { m_ended = true; }
    bool IsEnded() const { return m_stale || m_ended; }
    double PutBack() const
    {
        m_putBack(m_held);
        return m_held;
    }

private:
    double m_held;
    std::function<void(double)> m_putBack;
    bool m_stale = false;
    bool m_ended = false;
};

ValueBeforeTyping* NotedValue(const QLineEdit& field)
{
    for (QObject* child : field.children())
        if (auto* noted = dynamic_cast<ValueBeforeTyping*>(child))
            return noted;
    return nullptr;
}

// The value noted for the typing going on in the field, taken off the field; null when none.
std::unique_ptr<ValueBeforeTyping> TakeValueBeforeTyping(QLineEdit& field)
{
    ValueBeforeTyping* noted = NotedValue(field);
    if (!noted)
        return nullptr;
    noted->setParent(nullptr);
    std::unique_ptr<ValueBeforeTyping> taken(noted);
    return taken->IsStale() ? nullptr : std::move(taken);
}

// A refusal's message box is up.
bool g_telling = false;

// The typed number, or nullopt once the field is refused: refusal() gives the message for a
// text that reads as no number (nullopt) or a number the field does not take, else nothing.
template <typename Refusal>
std::optional<double> UseNumber(QLineEdit& field, double lastValid, Refusal refusal,
                                const std::function<void()>& showHeld)
{
    const QString typed = field.text();
    const std::optional<double> value = ReadTypedNumber(typed);
    const QString message = refusal(value, typed.trimmed());
    if (g_telling)
        return message.isEmpty() ? value : std::nullopt;
    if (message.isEmpty()) {
        field.setModified(false);
        if (ValueBeforeTyping* noted = NotedValue(field))
            noted->EndTyping();
        return value;
    }
    const std::unique_ptr<ValueBeforeTyping> before = TakeValueBeforeTyping(field);
    ShowTypedNumber(field, before ? before->PutBack() : lastValid);
    if (showHeld)
        showHeld();
    const QScopedValueRollback telling(g_telling, true);
    platform::showMessage(message, QString(), platform::MessageButtons::Ok, platform::MessageIcon::Warning);
    field.setFocus();
    return std::nullopt;
}

} // namespace

void ShowTypedNumber(QLineEdit& field, double value)
{
    field.setText(TypedNumberText(value));
}

QString InputNumberText(double value, const InputField& input)
{
    if (input.decimals >= 0)
        return ShownNumberText(value, input.decimals);
    return input.shownDecimals >= 0 ? ShortNumberText(value, input.shownDecimals) : TypedNumberText(value);
}

std::optional<double> TypedFieldValue(const QLineEdit& field, std::optional<NumberRange> range)
{
    const std::optional<double> value = ReadTypedNumber(field.text());
    if (!value || (range && !range->Contains(*value)) || (TakesWholeNumbers(field) && !IsWhole(*value)))
        return std::nullopt;
    return value;
}

std::optional<double> TypedFieldValue(const QLineEdit& field, const InputField& input)
{
    const std::optional<double> value = TypedFieldValue(field, input.range);
    if (!value || !FitsPrecision(input, *value))
        return std::nullopt;
    return value;
}

void NoteValueBeforeTyping(QLineEdit& field, double held, std::function<void(double)> putBack)
{
    if (!field.isModified())
        return;
    if (ValueBeforeTyping* noted = NotedValue(field)) {
        if (!noted->IsEnded())
            return;
        delete noted;
    }
    new ValueBeforeTyping(field, held, std::move(putBack));
}

double PutBackValueBeforeTyping(QLineEdit& field, double current)
{
    const std::unique_ptr<ValueBeforeTyping> before = TakeValueBeforeTyping(field);
    return before ? before->PutBack() : current;
}

std::optional<double> UseNumberField(QLineEdit& field, double lastValid, InputField input,
                                     const std::function<void()>& showHeld)
{
    if (TakesWholeNumbers(field))
        input.decimals = 0;
    return UseNumber(field, lastValid, [&](std::optional<double> typed, const QString& text) {
        if (!typed)
            return InputUnreadableText(input, text);
        if (!input.range.Contains(*typed))
            return InputRefusalText(input, *typed);
        // a value finer than the field keeps would show otherwise than typed
        if (!FitsPrecision(input, *typed))
            return InputPrecisionText(input, *typed);
        return QString();
    }, showHeld);
}
