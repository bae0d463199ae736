#pragma once

#include <QProcess>
#include <QSizeF>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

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

} // namespace PdfProbe
