#pragma once

#include <QString>
#include <functional>

// The texts of the platform's own windows and messages (grid find dialog, wait dialog, ...) in
// the interface language. The program gives the lookup of its text tables; where there is none,
// or it has no text of that number, the English text given is shown.
namespace platform {

using TextLookup = std::function<QString(int textNumber)>;

// Installs the lookup for the whole program and returns the previous one.
TextLookup setTextLookup(TextLookup lookup);

QString uiText(int textNumber, const QString& english);

} // namespace platform
