#pragma once

#include <QList>
#include <QtGlobal>

class COffer;

// The production drawing pages of the offer's units of these rows, in a PDF of their own copied
// into the RTF folder, since an RTF file holds no drawing; each page names its own unit and the
// loaded unit stays as it is. A copy that cannot be written is told.
void PrintDrawingPagesBesideRtf(COffer& offer, const QList<qint32>& unitRows);
