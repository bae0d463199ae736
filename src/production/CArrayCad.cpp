/*
 * Appends drawing objects to a module's list by filling the shared current object and then copying
 * it to the end. Both dimension methods go through one helper and differ in the kind and in which
 * coordinate they pass twice.
 */
#include "production/CArrayCad.h"

namespace {

// A dimension of either direction, through the current object.
qsizetype AddDimension(CArrayCad& objects, qint32 kind, double x1, double x2, double y1, double y2,
                       double distance, qint16 view, qint16 sectionPos, double style,
                       const QString& layer, qint32 groupId)
{
    // Fields not set here, passFlag for one, enter the copy with the value an earlier producer
    // left.
    infoOggettiCad& current = objects.current;
    current.x1 = x1;
    current.x2 = x2;
    current.y1 = y1;
    current.y2 = y2;
    // A dimension carries its distance in penScale, and the value stays in current afterwards.
    current.penScale = distance;
    current.view = view;
    current.sectionPos = sectionPos;
    current.pen = style;
    current.layer = layer;
    current.groupId = groupId;
    current.kind = kind;
    return objects.AppendCurrent();
}

} // namespace

qsizetype CArrayCad::AppendCurrent()
{
    append(current);
    return size() - 1;
}

qsizetype CArrayCad::AddDimensionObject(double x, double y1, double y2, double distance,
                                        qint16 view, qint16 sectionPos, double style,
                                        const QString& layer, qint32 groupId)
{
    return AddDimension(*this, 6, x, x, y1, y2, distance, view, sectionPos, style, layer, groupId);
}

// sectionPos and view are both qint16, so swapping them in a call still compiles.
qsizetype CArrayCad::AddRecoveryObject(double y, double x1, double x2, double distance,
                                       qint16 sectionPos, qint16 view, double style,
                                       const QString& layer, qint32 groupId)
{
    return AddDimension(*this, 7, x1, x2, y, y, distance, view, sectionPos, style, layer, groupId);
}
