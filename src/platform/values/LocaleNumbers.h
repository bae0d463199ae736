#pragma once

#include <QLocale>
#include <QString>

#include <optional>

// Numbers as the user types and reads them: in the form of the interface language (the default
// QLocale, which the program sets to it), Italian "1.234,56", English "1,234.56". Files, SQL and
// documents never use these: they write "." (QLocale::c()).

// The number a typed text means: the locale's form, group separators included, or the other
// decimal mark ("20.5" in Italian, "20,5" in English) where it cannot be a group mark; an
// exponent ("1e12") reads too. An empty text is 0; nullopt when the text does not read as a
// finite number.
std::optional<double> ReadTypedNumber(const QString& text, const QLocale& locale = QLocale());

// The value as an edit shows it for typing: up to 15 significant digits, the locale's decimal
// mark, no group separators, an ASCII minus.
QString TypedNumberText(double value, const QLocale& locale = QLocale());

// The value as forms, bars and lists show it: `decimals` decimals and the locale's separators.
QString ShownNumberText(double value, int decimals, const QLocale& locale = QLocale());

// The value with the fewest decimals that show it, up to `maxDecimals` (as FormatNumber), in the
// locale's decimal mark and without group separators: figures inside a sentence ("2,2kW").
QString ShortNumberText(double value, int maxDecimals, const QLocale& locale = QLocale());

// A number as `from` writes it ("-1,234.5" in English, typed or shown), written with the marks of
// `to` ("-1.234,5" in Italian): the same digits, so the value it stands for stays exactly as it
// was. A text for typing keeps an ASCII minus, as TypedNumberText writes; any other takes `to`'s
// minus, as ShownNumberText writes. nullopt when the text is not one number in `from`'s form.
std::optional<QString> NumberTextInLocale(const QString& text, const QLocale& from, const QLocale& to, bool forTyping);

// A list entry's text with each decimal figure ("2.5 mm", "Copper tubes 0.35 mm") in the locale's
// decimal mark; other text is kept.
QString LocalDecimalMarks(QString text, const QLocale& locale = QLocale());
