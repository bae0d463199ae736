#pragma once

#include "production/CArrayCad.h"

#include <QList>
#include <QString>
#include <QtGlobal>

// Appends the lines and rectangles of one producer to a module's CAD objects through the list's
// current object, which keeps what other producers left in the fields set here neither. Each
// object goes into every view set, one view after the other. Objects are drawn solid and outside
// the module's second pass unless the producer asks otherwise.
class CadObjectWriter
{
public:
    CadObjectWriter(CArrayCad& objects, qint16 sectionPos, QString layer)
        : m_objects(objects), m_sectionPos(sectionPos), m_layer(std::move(layer))
    {
    }

    void SetViews(QList<qint16> views, qint32 groupId)
    {
        m_views = std::move(views);
        m_groupId = groupId;
    }
    void SetSectionPos(qint16 sectionPos) { m_sectionPos = sectionPos; }
    // dashed: pen 2 at scale 0.2
    void SetDashed(bool dashed) { m_dashed = dashed; }
    // drawn again when the drawing redraws the module in its second pass
    void SetPassFlag(bool passFlag) { m_passFlag = passFlag; }

    // left x, width, lower and upper y
    void Rectangle(double left, double width, double bottom, double top)
    {
        Append(kRectangle, left, width, bottom, top);
    }
    void Line(double xA, double yA, double xB, double yB) { Append(kLine, xA, xB, yA, yB); }
    // an object of another kind, its fields as the kind reads them
    void Object(qint32 kind, double x1, double x2, double y1, double y2) { Append(kind, x1, x2, y1, y2); }

private:
    static constexpr qint32 kLine = 1;
    static constexpr qint32 kRectangle = 2;
    static constexpr double kDashedPen = 2.0;
    static constexpr double kDashedPenScale = 0.2;

    void Append(qint32 kind, double x1, double x2, double y1, double y2)
    {
        infoOggettiCad& object = m_objects.current;
        for (const qint16 view : m_views) {
            object.view = view;
            object.kind = kind;
            object.x1 = x1;
            object.x2 = x2;
            object.y1 = y1;
            object.y2 = y2;
            object.pen = m_dashed ? kDashedPen : 0.0;
            if (m_dashed)
                object.penScale = kDashedPenScale;
            object.passFlag = m_passFlag ? 1 : 0;
            object.layer = m_layer;
            object.sectionPos = m_sectionPos;
            object.groupId = m_groupId;
            m_objects.AppendCurrent();
        }
    }

    CArrayCad& m_objects;
    qint16 m_sectionPos;
    QString m_layer;
    QList<qint16> m_views;
    qint32 m_groupId = -1;
    bool m_dashed = false;
    bool m_passFlag = false;
};
