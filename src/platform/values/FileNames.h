#pragma once

#include <QString>

namespace platform {

// The longest name a file system takes for one file or folder of a path, in bytes of the name
// as it is written to the disk.
constexpr int kFileNameBytes = 255;

// The name of a file or folder made of a front that may be cut and a tail that stays whole (an
// extension, a number that tells files apart): the front is cut at its end, at whole
// characters, until the name fits; a name that fits comes back unchanged.
QString FitFileName(const QString& front, const QString& tail = QString());

} // namespace platform
