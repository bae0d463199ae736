#pragma once

#include "support/SourceTree.h"

#include <QDir>
#include <QString>

// The path of a file that a test keeps for people to look at after a run (a window's or a
// drawing's picture, a printed PDF, the text read back from a print): in the build tree's
// "test-artefacts" folder, which is created on demand. A file of that name left by an earlier run
// stays until the test writes over it.
inline QString TestArtefactPath(const QString& fileName)
{
    const QString folder = TestArtefactsFolder();
    QDir().mkpath(folder);
    return QDir(folder).filePath(fileName);
}
