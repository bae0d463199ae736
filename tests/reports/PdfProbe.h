#pragma once

#include <QImage>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QSizeF>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTextDocumentFragment>

// What outside readers (pdfinfo, pdftotext of poppler-utils) find in a PDF file.
namespace PdfProbe {

inline bool Available()
{
    return !QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty()
           && !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty();
}

inline QString Run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// each page's size in points, in page order
inline QList<QSizeF> PageSizes(const QString& pdf)
{
    const QString info = Run(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                                          QStringLiteral("9999"), pdf});
    QList<QSizeF> sizes;
    for (const QString& line : info.split(u'\n')) {
        // "Page    1 size: 595.276 x 841.89 pts (A4)"
        if (!line.startsWith(QLatin1StringView("Page")) || !line.contains(QLatin1StringView(" size: ")))
            continue;
        const QStringList words = line.section(QStringLiteral(" size: "), 1).split(u' ', Qt::SkipEmptyParts);
        if (words.size() >= 3)
            sizes.append(QSizeF(words[0].toDouble(), words[2].toDouble()));
    }
    return sizes;
}

inline bool IsLandscape(const QSizeF& size)
{
    return size.width() > size.height();
}

// the text of one page (from 1)
inline QString PageText(const QString& pdf, int page)
{
    return Run(QStringLiteral("pdftotext"), {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                             QString::number(page), QStringLiteral("-layout"), pdf, QStringLiteral("-")});
}

// A word of a page as pdftotext finds it: its text and its box in points from the page's top left.
struct Word
{
    QString text;
    QRectF box;
};

// the words of one page (from 1), in the order the page holds them
inline QList<Word> PageWords(const QString& pdf, int page)
{
    const QString html = Run(QStringLiteral("pdftotext"), {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                                           QString::number(page), QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    static const QRegularExpression word(QStringLiteral(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    QList<Word> words;
    for (QRegularExpressionMatchIterator it = word.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QPointF topLeft(m.captured(1).toDouble(), m.captured(2).toDouble());
        const QPointF bottomRight(m.captured(3).toDouble(), m.captured(4).toDouble());
        words.append({QTextDocumentFragment::fromHtml(m.captured(5)).toPlainText(), QRectF(topLeft, bottomRight)});
    }
    return words;
}

// One page (from 1) as pdftoppm renders it in grey at that resolution; a null image when it cannot.
inline QImage PageImage(const QString& pdf, int page, int dpi)
{
    QTemporaryDir folder;
    const QString stem = folder.filePath(QStringLiteral("page"));
    Run(QStringLiteral("pdftoppm"), {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"), QString::number(page),
                                     QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-gray"),
                                     QStringLiteral("-png"), QStringLiteral("-singlefile"), pdf, stem});
    return QImage(stem + QStringLiteral(".png")).convertToFormat(QImage::Format_Grayscale8);
}

} // namespace PdfProbe
