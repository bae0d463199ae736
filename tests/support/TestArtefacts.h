#pragma once

#include "support/SourceTree.h"

#include <QDir>
#include <QString>

// Files that tests keep for people to look at after a run (pictures of what the production
// geometry draws): the build tree's "test-artefacts" folder, created on demand.
inline QString TestArtefactPath(const QString& fileName)
{
    const QString folder = TestArtefactsFolder();
    QDir().mkpath(folder);
    return QDir(folder).filePath(fileName);
}
