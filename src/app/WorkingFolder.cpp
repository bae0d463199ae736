#include "app/WorkingFolder.h"

#include <QDir>

namespace WorkingFolder {

QString defaultPath()
{
    return QDir::homePath() + QStringLiteral("/.local/share/zef");
}

bool enter(const QString& path)
{
    return QDir().mkpath(path) && QDir::setCurrent(path);
}

} // namespace WorkingFolder
