#include "platform/values/LocaleNumbers.h"

#include "platform/values/NumberHelpers.h"

#include <cmath>

namespace {

// The locale's and the typographic minus become the ASCII one, which every locale reads.
QString PlainMinus(QString text, const QLocale& locale)
{
    text.replace(locale.negativeSign(), QStringLiteral("-"));
    text.replace(QChar(0x2212), u'-');
    return text;
}

std::optional<double> FiniteNumber(const QLocale& locale, const QString& text)
{
    bool ok = false;
    const double value = locale.toDouble(text, &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// The minus a text starts with, in any of the forms the locales write.
bool StartsWithMinus(const QString& text, const QLocale& locale)
{
    return text.startsWith(u'-') || text.startsWith(QChar(0x2212)) || text.startsWith(locale.negativeSign());
}

} // namespace

std::optional<double> ReadTypedNumber(const QString& text, const QLocale& locale)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return 0.0;
    QLocale reader = locale;
    reader.setNumberOptions(QLocale::DefaultNumberOptions);
    // the locale's own form comes first: there "1.234" is 1234 in Italian and 1.234 in English
    const QString plain = PlainMinus(trimmed, locale);
    if (const std::optional<double> value = FiniteNumber(reader, plain))
        return value;
    // The other mark, once, with none of the locale's own decimal mark: Qt has just refused it
    // as a group mark (groups have three digits), so it is the decimal mark typed by habit.
    const QString point = reader.decimalPoint();
    const QString other = point == QLatin1String(",") ? QStringLiteral(".") : QStringLiteral(",");
    if (plain.count(other) != 1 || plain.contains(point))
        return std::nullopt;
    QString swapped = plain;
    swapped.replace(other, point);
    reader.setNumberOptions(QLocale::RejectGroupSeparator);
    return FiniteNumber(reader, swapped);
}

QString TypedNumberText(double value, const QLocale& locale)
{
    QLocale writer = locale;
    writer.setNumberOptions(QLocale::OmitGroupSeparator);
    return PlainMinus(writer.toString(value, 'g', 15), locale);
}

QString ShownNumberText(double value, int decimals, const QLocale& locale)
{
    QLocale writer = locale;
    writer.setNumberOptions(QLocale::DefaultNumberOptions);
    return writer.toString(value, 'f', decimals);
}

QString ShortNumberText(double value, int maxDecimals, const QLocale& locale)
{
    QString text = FormatNumber(value, maxDecimals);
    text.replace(u'.', locale.decimalPoint());
    return text;
}

std::optional<QString> NumberTextInLocale(const QString& text, const QLocale& from, const QLocale& to, bool forTyping)
{
    const QString trimmed = text.trimmed();
    const bool negative = StartsWithMinus(trimmed, from);
    const QChar group = from.groupSeparator().front();
    const QChar point = from.decimalPoint().front();
    QString written;
    if (negative)
        written = trimmed.front() == u'-' && forTyping ? QStringLiteral("-") : to.negativeSign();
    // whole digits in groups of three after a group mark, then at most one decimal mark
    int run = 0;
    bool grouped = false;
    bool decimal = false;
    for (qsizetype i = negative ? 1 : 0; i < trimmed.size(); ++i) {
        const QChar c = trimmed[i];
        const bool groupComplete = run > 0 && (grouped ? run == 3 : run <= 3);
        if (c >= u'0' && c <= u'9') {
            ++run;
            if (grouped && !decimal && run > 3)
                return std::nullopt;
            written += c;
        } else if (c == group && !decimal && groupComplete) {
            grouped = true;
            run = 0;
            written += to.groupSeparator();
        } else if (c == point && !decimal && run > 0 && (!grouped || run == 3)) {
            decimal = true;
            run = 0;
            written += to.decimalPoint();
        } else {
            return std::nullopt;
        }
    }
    if (run == 0 || (grouped && !decimal && run != 3))
        return std::nullopt;
    return written;
}

QString LocalDecimalMarks(QString text, const QLocale& locale)
{
    const QString mark = locale.decimalPoint();
    for (qsizetype i = 1; i + 1 < text.size(); ++i) {
        if (text[i] == u'.' && text[i - 1].isDigit() && text[i + 1].isDigit())
            text.replace(i, 1, mark);
    }
    return text;
}
