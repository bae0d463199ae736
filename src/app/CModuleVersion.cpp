/*
 * Reports a file's date and, only for the running program itself, the version numbers compiled
 * into it.
 */
#include "app/CModuleVersion.h"

#include <QCoreApplication>
#include <QFileInfo>

bool CModuleVersion::ReadVersionInfo(const QString& fileName)
{
    dwFileVersionMS = 0;
    dwFileVersionLS = 0;
    m_dtFile = QDateTime();

    const QFileInfo file(fileName);
    if (!file.exists())
        return false;
    m_dtFile = file.lastModified();

    // Canonical paths resolve symbolic links, so the program is recognised by whichever path it is
    // named.
    const QString program = QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath();
    if (program.isEmpty() || file.canonicalFilePath() != program)
        return false;
    // Version 3.2 would give 0x00030002.
    dwFileVersionMS = quint32(ZEF_VERSION_MAJOR) << 16 | quint32(ZEF_VERSION_MINOR);
    dwFileVersionLS = quint32(ZEF_VERSION_PATCH) << 16 | quint32(ZEF_VERSION_TWEAK);
    return true;
}
