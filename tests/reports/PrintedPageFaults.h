#pragma once

#include "reports/PdfProbe.h"

#include <QImage>
#include <QStringList>

// What a reader of a printed PDF sees cut or crossed: a word whose last letter leaves no ink on
// the page (cut by its cell or by the page's edge; pdftotext still finds the whole word), a word
// with a line drawn through it where none should be, and two words printed over each other. Each
// fault names the page and the word.
namespace PrintedPageFaults {

constexpr int kDpi = 300;
// enough for type of 5 points and more (a grid's print, a drawing's sheet), at a quarter of the work
constexpr int kTypeDpi = 150;
// a pixel at least this dark is ink (the small print's letters are thin and anti-aliased)
constexpr int kInk = 190;
// the box of 8-point type is about 9 points high; below 7 the type is smaller than 6.3 points
constexpr double kReadablePoints = 7.0;

inline bool HasInk(const QImage& page, const QRectF& points, int dpi = kDpi)
{
    const double scale = dpi / 72.0;
    const QRect pixels = QRectF(points.topLeft() * scale, points.bottomRight() * scale).toAlignedRect() & page.rect();
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        const uchar* line = page.constScanLine(y);
        for (int x = pixels.left(); x <= pixels.right(); ++x) {
            if (line[x] < kInk)
                return true;
        }
    }
    return false;
}

// A line drawn through the word from the top of its box to the bottom (a cell's edge, a drawing's
// line): a letter's stroke stands between the box's ascent and descent and never fills it.
inline bool CrossedByLine(const QImage& page, const QRectF& points, int dpi)
{
    const double scale = dpi / 72.0;
    const QRect pixels = QRectF(points.topLeft() * scale, points.bottomRight() * scale).toAlignedRect() & page.rect();
    for (int x = pixels.left() + 1; x < pixels.right(); ++x) {
        int ink = 0;
        for (int y = pixels.top(); y <= pixels.bottom(); ++y)
            ink += page.constScanLine(y)[x] < kInk ? 1 : 0;
        if (ink == pixels.height())
            return true;
    }
    return false;
}

// the part of the word's box that its last letter takes
inline QRectF LastLetter(const PdfProbe::Word& word)
{
    const double letter = word.box.width() / std::max<qsizetype>(1, word.text.size());
    return QRectF(word.box.right() - letter, word.box.top(), letter, word.box.height());
}

// With readablePoints, a word whose box (the type's ascent and descent) is lower than that many
// points is a fault as well: type shrunk below what a reader reads on the paper. In lineFree (in
// points from the page's top left), a word with a line through it is one (a text run over its
// cell's edge); a drawing's figures elsewhere have their dimension lines in their boxes. The pages
// are looked at in that resolution: a drawing's smallest figures need kDpi.
inline QStringList Of(const QString& pdf, double readablePoints = 0.0, const QRectF& lineFree = QRectF(), int dpi = kDpi)
{
    QStringList faults;
    const qsizetype pages = PdfProbe::PageSizes(pdf).size();
    for (int page = 1; page <= pages; ++page) {
        const QList<PdfProbe::Word> words = PdfProbe::PageWords(pdf, page);
        const QImage image = PdfProbe::PageImage(pdf, page, dpi);
        if (image.isNull()) {
            faults.append(QStringLiteral("page %1 not rendered").arg(page));
            continue;
        }
        for (qsizetype i = 0; i < words.size(); ++i) {
            const PdfProbe::Word& word = words[i];
            if (word.box.height() < readablePoints)
                faults.append(QStringLiteral("page %1: \"%2\" %3 pt high").arg(page).arg(word.text).arg(word.box.height(), 0, 'f', 1));
            if (!HasInk(image, LastLetter(word), dpi))
                faults.append(QStringLiteral("page %1: \"%2\" cut").arg(page).arg(word.text));
            if (lineFree.contains(word.box.center()) && CrossedByLine(image, word.box, dpi))
                faults.append(QStringLiteral("page %1: \"%2\" crossed by a line").arg(page).arg(word.text));
            // a tenth of a point is where two neighbours' boxes may touch
            const QRectF inner = word.box.adjusted(0.1, 0.1, -0.1, -0.1);
            for (qsizetype j = i + 1; j < words.size(); ++j) {
                if (inner.intersects(words[j].box.adjusted(0.1, 0.1, -0.1, -0.1)))
                    faults.append(QStringLiteral("page %1: \"%2\" over \"%3\"").arg(page).arg(word.text, words[j].text));
            }
        }
    }
    return faults;
}

} // namespace PrintedPageFaults
