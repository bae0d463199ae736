#pragma once

#include <QString>
#include <QStringView>

namespace platform::rtf {

// Text documents lay out in pixels of 1/96 inch; RTF measures in twips (1/1440 inch).
inline constexpr int kTwipsPerPixel = 15;

// Characters as RTF text: "\", "{" and "}" escaped, tabs, line breaks, the no-break space and the
// special hyphens as their control words, every other character outside ASCII as "\uN?" (the "?"
// the fallback that "\uc1" skips). Those go in a group of their own, "{\u246?\u223?}", because
// some readers skip a fallback together with the letters that follow it.
QString escapeText(QStringView text);

} // namespace platform::rtf
