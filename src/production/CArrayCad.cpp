#include "production/CArrayCad.h"

qsizetype CArrayCad::AppendCurrent()
{
    append(current);
    return size() - 1;
}

qsizetype CArrayCad::AddDimensionObject(double x, double y1, double y2, double distance,
                                        qint16 view, qint16 sectionPos, double style,
                                        const QString& layer, qint32 groupId)
{
    current.x1 = x;
    current.x2 = x;
    current.y1 = y1;
    current.y2 = y2;
    current.penScale = distance;
    current.view = view;
    current.sectionPos = sectionPos;
    current.pen = style;
    current.layer = layer;
    current.groupId = groupId;
    current.kind = 6;
    return AppendCurrent();
}
