#pragma once

#include <QColor>
#include <QList>
#include <QString>

namespace platform::rtf {

// The colour table of an RTF text. Colour 0 is the reader's own ("auto"); the colours asked for
// follow from 1 on, in the order they were first asked for.
class RtfColorTable
{
public:
    // the colour number of the colour (its alpha left out), added when new
    int indexOf(const QColor& color);
    // "{\colortbl;\red255\green0\blue0;...}"
    QString block() const;

private:
    QList<QRgb> m_colors;
};

} // namespace platform::rtf
