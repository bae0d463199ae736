#pragma once

#include <QString>
#include <QtGlobal>

// One line, rectangle or dimension of the executive drawing, appended by a section or the
// casing model to a module's CAD objects (CArrayCad).
//
// Kinds written by the sections:
//  1 line from (x1, y1) to (x2, y2); pen 2 draws dashed with penScale (0.5 when not positive),
//    another positive pen is the pen width
//  2 rectangle: left x1, width x2, from y1 to y2
//  3 mark of a connection or an outlet: centre x1, edge x2, at y1 (= y2)
//  5 vertical dimension chain at x1 (x2 is the y of its second span; distances penScale,
//    offset2 and offset3)
//  6 vertical dimension between (x1, y2) and (x2, y1); pen is the dimension style, penScale the
//    distance from the measured points
//  7 horizontal dimension between (x1, y2) and (x2, y1)
struct infoOggettiCad
{
    qint16 view = -1;           // drawing view 0 to 5
    // Every producer sets the kind before it appends; 0 is no kind the drawing knows.
    qint32 kind = 0;
    double x1 = -1.0;
    double x2 = -1.0;
    double y1 = -1.0;
    double y2 = -1.0;
    double pen = 0.0;
    double penScale = -1.0;
    double offset2 = -1.0;
    double offset3 = -1.0;
    double y3 = 0.0;            // third y of a dimension chain; set by its producer
    QString layer = QStringLiteral("int");
    QString text1;              // second text of a dimension
    QString text2;              // dimension text
    qint32 groupId = -1;        // the offer's running object counter; one number groups objects
    qint32 rowCode = 0;         // -999 or 0: one row only in a unit drawn in two rows
    qint16 sectionPos = -1;     // 1-based; written on dimensions as "IDSECTION"
    quint8 passFlag = 0;        // drawn again in the second pass of a module

    // an object of the given view and kind over the given extent, every other field its default
    static infoOggettiCad Make(qint16 view, qint32 kind, double x1, double x2, double y1, double y2,
                               qint16 sectionPos = -1)
    {
        infoOggettiCad object;
        object.view = view;
        object.kind = kind;
        object.x1 = x1;
        object.x2 = x2;
        object.y1 = y1;
        object.y2 = y2;
        object.sectionPos = sectionPos;
        return object;
    }
};
