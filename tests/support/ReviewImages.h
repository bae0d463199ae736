#pragma once

#include <QDir>
#include <QImage>
#include <QString>

// Pictures a test renders for a person to look at: saved into the folder that ZEF_REVIEW_PNG_DIR
// names, and nowhere when it is not set.
inline void SaveImageForReview(const QImage& image, const QString& name)
{
    const QString folder = qEnvironmentVariable("ZEF_REVIEW_PNG_DIR");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    image.save(QDir(folder).filePath(name + QStringLiteral(".png")));
}
