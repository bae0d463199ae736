#include "support/SampleDatabaseCache.h"

#include "platform/db/CDataSource.h"
#include "platform/db/DatabaseSchema.h"
#include "platform/db/DbConnectionSettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

bool CopySampleDatabase(const QString& name, const QString& folder)
{
    static const QTemporaryDir made;
    if (!made.isValid())
        return false;
    const QString original = CDataSource::filePath(name, made.path());
    if (!QFileInfo::exists(original)) {
        DbConnectionSettings settings;
        settings.provider = QStringLiteral("SQLite");
        settings.folder = made.path();
        if (!DatabaseSchema::prepare(name, settings))
            return false;
    }
    const QString copy = CDataSource::filePath(name, folder);
    return QFileInfo::exists(copy) || (QDir().mkpath(folder) && QFile::copy(original, copy));
}
