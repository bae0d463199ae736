#include "platform/values/FileNames.h"

#include <QFile>

namespace platform {

QString FitFileName(const QString& front, const QString& tail)
{
    const auto bytes = [](const QString& text) { return QFile::encodeName(text).size(); };
    const qsizetype room = kFileNameBytes - bytes(tail);
    QString kept = front;
    while (!kept.isEmpty() && bytes(kept) > room) {
        // a character beyond the basic plane is two code units: both go
        const bool pair = kept.size() >= 2 && kept.back().isLowSurrogate() && kept.at(kept.size() - 2).isHighSurrogate();
        kept.chop(pair ? 2 : 1);
    }
    return kept + tail;
}

} // namespace platform
