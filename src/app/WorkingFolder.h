#pragma once

#include <QString>

// The program folder of the installation: every relative path the program uses (databases,
// archives, templates, reports, drawings, PDF, RTF, export) resolves against it.
namespace WorkingFolder {

// ~/.local/share/zef
QString defaultPath();
// Creates the folder when missing and makes it the current directory; false when neither works.
bool enter(const QString& path);

} // namespace WorkingFolder

// Creates the folder when nothing exists at the path (one level, as the fan charts' folder needs);
// an existing folder or file is left alone.
void CreateFolderIfMissing(const QString& path);
