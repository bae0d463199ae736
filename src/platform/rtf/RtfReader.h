#pragma once

#include <QString>
#include <QStringView>

class QTextCursor;
class QTextDocument;

namespace platform::rtf {

// Reads RTF text into a text document: paragraphs with their alignment, indents and spacing;
// runs with bold, italic, underline, strike-out, size, font family, text and background colour;
// line breaks, tabs, special characters, "\'xx" in the text's code page and "\uN"; PNG and JPEG
// pictures. Tables come as their cells' texts, one paragraph each; headers, footers, style
// sheets, document information, field instructions, other pictures and every destination marked
// "\*" that it does not know are left out, as are the control words it does not know.
// A paragraph mark at the very end of the text adds no empty paragraph.
//
// Damaged text never fails: an unbalanced "}" or the end of the text ends the reading, with what
// came before it kept; groups nested deeper than kMaxGroupDepth are left out whole.
// A text that does not begin with "{\rtf" (blanks before it allowed) is read as plain text.
class RtfReader
{
public:
    static constexpr int kMaxGroupDepth = 256;

    // whether the text is RTF rather than plain text
    static bool IsRtf(QStringView text);
    // Replaces the whole content of the document with the text.
    static void Read(const QString& text, QTextDocument& document);
    // Inserts the text at the cursor, which ends after it. Its first paragraph continues the
    // cursor's paragraph and takes the format the text gives it.
    static void Insert(const QString& text, QTextCursor& cursor);
};

} // namespace platform::rtf
