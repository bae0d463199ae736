#pragma once

#include "reports/PdfProbe.h"

#include <QImage>
#include <QStringList>

// What a reader of a printed PDF sees cut or crossed: a word whose last letter leaves no ink on
// the page (cut by its cell or by the page's edge; pdftotext still finds the whole word), and two
// words printed over each other. Each fault names the page and the word.
namespace PrintedPageFaults {

constexpr int kDpi = 300;
// a pixel at least this dark is ink (the small print's letters are thin and anti-aliased)
constexpr int kInk = 190;

inline bool HasInk(const QImage& page, const QRectF& points)
{
    const double scale = kDpi / 72.0;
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

// the part of the word's box that its last letter takes
inline QRectF LastLetter(const PdfProbe::Word& word)
{
    const double letter = word.box.width() / std::max<qsizetype>(1, word.text.size());
    return QRectF(word.box.right() - letter, word.box.top(), letter, word.box.height());
}

inline QStringList Of(const QString& pdf)
{
    QStringList faults;
    const qsizetype pages = PdfProbe::PageSizes(pdf).size();
    for (int page = 1; page <= pages; ++page) {
        const QList<PdfProbe::Word> words = PdfProbe::PageWords(pdf, page);
        const QImage image = PdfProbe::PageImage(pdf, page, kDpi);
        if (image.isNull()) {
            faults.append(QStringLiteral("page %1 not rendered").arg(page));
            continue;
        }
        for (qsizetype i = 0; i < words.size(); ++i) {
            const PdfProbe::Word& word = words[i];
            if (!HasInk(image, LastLetter(word)))
                faults.append(QStringLiteral("page %1: \"%2\" cut").arg(page).arg(word.text));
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
