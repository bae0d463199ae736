#pragma once

#include <QString>

// Numbers as SQL, files and documents write them: "." as decimal point whatever the user's
// locale. Texts shown to the user go through QLocale instead.
namespace cnumbers {

// x with exactly `decimals` decimals, like printf's "%.Nf" in the C locale
QString formatFixed(double x, int decimals);
// the shortest text that reads back as the same double
QString formatExact(double x);
// a whole C-locale number text ("  -12.5e3 " with blanks around it); ok is false otherwise
double parseDouble(QStringView text, bool* ok = nullptr);

} // namespace cnumbers
