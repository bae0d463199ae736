#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

class COffer;

// The production drawing pages of the offer's units of these rows, in a PDF of their own beside
// the RTF report just written, under its name, since an RTF file holds no drawing; each page names
// its own unit and the loaded unit stays as it is. A file of that name that exists is replaced
// only when the user says so and once the new one is complete; what was kept is told, as is a
// file that cannot be written.
void PrintDrawingPagesBesideRtf(COffer& offer, const QList<qint32>& unitRows, const QString& rtfFile);
