#pragma once

#include <QString>

class QTextDocument;

namespace platform::rtf {

// Writes a text document, or a range of it, as RTF text: a font table of the families used, a
// colour table, paragraphs with their alignment, indents and spacing, runs with bold, italic,
// underline, strike-out, size, family, text and background colour, line breaks, tabs and
// pictures (as PNG). Each paragraph ends with "\par"; RtfReader reads the text back equal.
class RtfWriter
{
public:
    static QString Write(const QTextDocument& document);
    // the characters from position from up to position to (both clipped to the document)
    static QString Write(const QTextDocument& document, int from, int to);
};

} // namespace platform::rtf
