/*
 * Creates folders and makes one of them the process's current directory.
 */
#include "app/WorkingFolder.h"

#include <QDir>
#include <QFileInfo>

namespace WorkingFolder {

QString defaultPath()
{
    return QDir::homePath() + QStringLiteral("/.local/share/zef");
}

bool enter(const QString& path)
{
    // mkpath also succeeds when the folder already exists.
    return QDir().mkpath(path) && QDir::setCurrent(path);
}

} // namespace WorkingFolder

void CreateFolderIfMissing(const QString& path)
{
    if (!QFileInfo::exists(path))
        QDir().mkdir(path);
}
