/*
 * Looks a text up by its number through one installed function and falls back to the English text.
 */
#include "platform/messages/UiTexts.h"

#include <utility>

namespace platform {

namespace {

TextLookup& installedLookup()
{
    static TextLookup lookup;
    return lookup;
}

} // namespace

TextLookup setTextLookup(TextLookup lookup)
{
    return std::exchange(installedLookup(), std::move(lookup));
}

QString uiText(int textNumber, const QString& english)
{
    const TextLookup& lookup = installedLookup();
    if (!lookup)
        return english;
    const QString text = lookup(textNumber);
    // A text of nothing but blanks counts as missing; any other is returned untrimmed.
    return text.trimmed().isEmpty() ? english : text;
}

} // namespace platform
