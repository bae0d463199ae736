#pragma once

#include "production/infoOggettiCad.h"

#include <QList>
#include <QString>

// The CAD objects of a module with the object its producers fill before each append. What a
// producer leaves in the current object stays there for the next one, which sets only the
// fields it needs.
class CArrayCad : public QList<infoOggettiCad>
{
public:
    // Appends a copy of the current object; the index of the copy.
    qsizetype AppendCurrent();

    // A vertical dimension at x from y1 to y2 (kind 6, x1 = x2 = x) at the distance from the
    // measured points, drawn in a style; appended through the current object.
    qsizetype AddDimensionObject(double x, double y1, double y2, double distance, qint16 view,
                                 qint16 sectionPos, double style, const QString& layer,
                                 qint32 groupId);
    // The same along x: a horizontal dimension at y from x1 to x2 (kind 7, y1 = y2 = y); the
    // section position comes before the view here.
    qsizetype AddRecoveryObject(double y, double x1, double x2, double distance, qint16 sectionPos,
                                qint16 view, double style, const QString& layer, qint32 groupId);

    infoOggettiCad current;
};
