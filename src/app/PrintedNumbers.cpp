#include "app/PrintedNumbers.h"

#include "app/InterfaceLanguage.h"

#include <QRegularExpression>

PrintLocaleScope::PrintLocaleScope(const QString& printLanguage)
{
    QLocale::setDefault(InterfaceLocale(printLanguage));
}

PrintLocaleScope::~PrintLocaleScope()
{
    QLocale::setDefault(m_previous);
}

namespace PrintedNumbers {

QString WithLocaleMarks(const QString& text, const QLocale& locale)
{
    const QString point = locale.decimalPoint();
    if (point == QLatin1String(".") || !text.contains(u'.'))
        return text;
    // not glued to a word, a code, another number or a mark before it; not followed by a letter
    // or by a further group of digits (a date, a figure already grouped)
    static const QRegularExpression decimal(QStringLiteral(R"((?<![\w.,/-])(-?\d+)\.(\d+)(?!\w|[.,]\d))"));
    QString result;
    qsizetype done = 0;
    for (QRegularExpressionMatchIterator it = decimal.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        result += QStringView(text).mid(done, match.capturedStart() - done);
        result += match.captured(1) + point + match.captured(2);
        done = match.capturedEnd();
    }
    result += QStringView(text).mid(done);
    return result;
}

} // namespace PrintedNumbers
