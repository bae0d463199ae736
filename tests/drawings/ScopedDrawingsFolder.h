#pragma once

#include "platform/settings/Profile.h"

#include <QString>

// Points the drawings folder (Path\DWGPATH) at a folder of the test while it lives.
class ScopedDrawingsFolder
{
public:
    explicit ScopedDrawingsFolder(const QString& folder)
    {
        platform::profile().writeText(QStringLiteral("Path"), QStringLiteral("DWGPATH"), folder + u'/');
    }
    ~ScopedDrawingsFolder() { platform::profile().remove(QStringLiteral("Path"), QStringLiteral("DWGPATH")); }
    ScopedDrawingsFolder(const ScopedDrawingsFolder&) = delete;
    ScopedDrawingsFolder& operator=(const ScopedDrawingsFolder&) = delete;
};
