#pragma once

#include <QColor>
#include <QImage>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <ostream>
#include <vector>

class QTextDocument;

// What the RTF tests compare of a text document: its paragraphs' texts, its runs with their
// character formats and its paragraphs' formats, in plain values.
namespace rtftest {

struct TextRun
{
    QString text;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    double points = 0;  // the size it is shown in: its own, else the document's
    QString family;     // the same for the font family
    QColor foreground;  // invalid: no colour of its own
    QColor background;

    bool operator==(const TextRun&) const = default;
};

struct Paragraph
{
    Qt::Alignment alignment = Qt::AlignLeft;
    double left = 0;
    double right = 0;
    double firstLine = 0;
    double before = 0;
    double after = 0;

    bool operator==(const Paragraph&) const = default;
};

// a picture of the document: the size it is shown at and the image behind it
struct Picture
{
    QSizeF shown;
    QImage image;
};

// the text of each paragraph; line breaks inside one as U+2028
QStringList paragraphs(const QTextDocument& document);
// the runs of text (pictures left out), neighbours of one format joined
std::vector<TextRun> runs(const QTextDocument& document);
std::vector<Paragraph> paragraphFormats(const QTextDocument& document);
std::vector<Picture> pictures(const QTextDocument& document);

void PrintTo(const TextRun& run, std::ostream* os);
void PrintTo(const Paragraph& paragraph, std::ostream* os);

} // namespace rtftest
