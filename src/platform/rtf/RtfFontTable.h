#pragma once

#include <QString>
#include <QStringList>

namespace platform::rtf {

// The font table of an RTF text: the font families in the order they were first asked for,
// font 0 the first of them.
class RtfFontTable
{
public:
    // the font number of the family, added when new
    int indexOf(const QString& family);
    int size() const { return int(m_families.size()); }
    // "{\fonttbl{\f0\fnil Arial;}...}"
    QString block() const;

private:
    QStringList m_families;
};

} // namespace platform::rtf
