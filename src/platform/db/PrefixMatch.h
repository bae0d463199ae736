#pragma once

#include <QString>

// A search that the user types into a list: the rows whose column starts with the text, without
// regard to case. The text is a bound value, and its own "%" and "_" match only themselves.
namespace prefixmatch {

// The condition on a column, with one "?" for Pattern(text); the same on every engine.
QString Condition(const QString& column);
// The bound value for Condition: the text with its wildcards escaped, then "%".
QString Pattern(const QString& text);

} // namespace prefixmatch
