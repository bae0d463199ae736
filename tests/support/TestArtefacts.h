#pragma once

#include <QDir>
#include <QString>

// Files that tests keep for a person to look at after the run (printed pages, pictures of them):
// the folder test-artefacts of the build tree, made when first needed.
inline QString TestArtefactPath(const QString& name)
{
    const QDir folder(QStringLiteral(ZEF_TEST_ARTEFACT_DIR));
    folder.mkpath(QStringLiteral("."));
    return folder.filePath(name);
}
