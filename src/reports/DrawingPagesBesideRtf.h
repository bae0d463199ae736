#pragma once

#include <QList>
#include <QtGlobal>

class COffer;

// The production drawing pages of the offer's units of these rows, in a PDF of their own copied
// into the RTF folder, since an RTF file holds no drawing; each page names its own unit and the
// loaded unit stays as it is. Called once the report is written: a file of the drawing pages that
// exists is replaced only when the user says so, and what was written and what was kept is told,
// as is a copy that cannot be written.
void PrintDrawingPagesBesideRtf(COffer& offer, const QList<qint32>& unitRows);
