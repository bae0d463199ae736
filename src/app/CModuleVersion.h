#pragma once

#include <QDateTime>
#include <QString>

// The version and date of a program file. Programs here carry no version resource in their
// file: the running program's version is the one it was built with, the project version in
// four numbers; any other file has none.
class CModuleVersion
{
public:
    CModuleVersion() = default;
    virtual ~CModuleVersion() = default;

    // True when the file has a version. The file date is read for any file that exists (its
    // last write time, local time), the version numbers only with a true result; an earlier
    // read is forgotten first.
    bool ReadVersionInfo(const QString& fileName);

    // The four version numbers as two 32-bit words of two 16-bit parts each: major and minor in
    // the high word, patch and build in the low word.
    quint32 dwFileVersionMS = 0;
    quint32 dwFileVersionLS = 0;
    QDateTime m_dtFile;  // invalid when the file could not be read
};
