#pragma once

#include "platform/values/Currency.h"

#include <QString>
#include <QStringList>

// Rounding, formatting, currency and text helpers shared by every subsystem. Their rules are
// exact: prices, stored values and printed figures depend on them. Parsing uses "." as the
// decimal point; currency texts from the user's locale have their first "," turned into ".".

double RoundToDecimals(double x, int decimals);
// x with the fewest decimals, from 1 up to maxDecimals, that show it as it reads at maxDecimals;
// whole numbers, and those that read whole at maxDecimals, get none
QString FormatNumber(double x, int maxDecimals);
// two decimals and thousand separators in the user's locale, no currency symbol
QString FormatCurrency(Currency amount);
double CurrencyToDouble(Currency amount);
// x cut toward zero to whole cents
Currency DoubleToCurrency(double x);
Currency ScaleCurrency(double factor, Currency amount);
// at 1936.27 lire to the euro, to whole cents
Currency ConvertEuroLire(bool toLire, Currency amount);

// The C runtime's conversions: leading blanks and a sign accepted, reading stops at the first
// character that does not belong to the number, 0 when the text does not begin with one.
double StringToDouble(const QString& text);
qint32 StringToInt(const QString& text);
qint32 StringToLong(const QString& text);

// the parts that hold more than blanks, trimmed, joined by the separator
QString JoinNonEmpty(const QStringList& parts, const QString& separator);
bool ReplaceFirst(const QString& pattern, QString& target, const QString& replacement);
// doubles every apostrophe in place, for use inside an SQL text literal
QString& EscapeSqlQuotes(QString& text);
QString GetNextSemicolonToken(const QString& text, int& position);
QString CharToString(QChar c);

// Plain substring scanners over the fan library's JSON replies: no quoting or nesting rules.
QString GetNextJsonObject(const QString& text, int& position);
QString GetJsonValue(const QString& text, const QString& key);
// a text as the inside of a JSON string of a request: quote and backslash escaped
QString JsonStringText(QString text);

// x cut toward zero to a 32-bit integer; values outside the range saturate
qint32 TruncateToInt32(double x);
