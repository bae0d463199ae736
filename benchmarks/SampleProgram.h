#pragma once

#include "app/AppDatabases.h"
#include "app/CZEFApp.h"
#include "platform/fanlib/ComefriLibrary.h"
#include "platform/settings/Profile.h"
#include "support/SourceTree.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

// The program started on the sample databases of a temporary program folder, with its own
// profile there and the fan catalogue beside them; false when it cannot start.
inline bool StartOnSampleDatabases(const QTemporaryDir& folder)
{
    QDir::setCurrent(folder.path());
    platform::useProfileFile(folder.filePath(QStringLiteral("ZEF.ini")));
    const QString catalogue = QStringLiteral("database/") + QString::fromLatin1(ComefriLibrary::kCatalogueFile);
    return QDir().mkdir(QStringLiteral("database")) && QFile::copy(DataPath(QStringLiteral("/")) + catalogue, catalogue)
           && PrepareDatabases(platform::profile()) && theApp.InitInstance();
}
