#pragma once

#include <QLocale>
#include <QString>

// The figures of a report in the marks of its print language. While a report is built, the print
// language's locale is the program's default (PrintLocaleScope), so that amounts and every figure
// formatted for the locale come out in its marks; the figures written the C way ("2.78", as
// printf writes them) take its decimal mark when the page joins the report (WithLocaleMarks).
class PrintLocaleScope
{
public:
    explicit PrintLocaleScope(const QString& printLanguage);
    ~PrintLocaleScope();
    PrintLocaleScope(const PrintLocaleScope&) = delete;
    PrintLocaleScope& operator=(const PrintLocaleScope&) = delete;

private:
    QLocale m_previous;
};

namespace PrintedNumbers {

// The text with each decimal number written the C way ("-12.5") in the locale's decimal mark. A
// number that is part of a word, a code ("MOT-0.25"), a date ("16.12.2026") or a figure already
// in the locale's marks ("30.515,00") stays as it is.
QString WithLocaleMarks(const QString& text, const QLocale& locale);

} // namespace PrintedNumbers
