#pragma once

#include <QString>
#include <QtGlobal>

// One line, rectangle or dimension of the executive drawing, appended by a section or the
// casing model to a module's CAD objects (CArrayCad).
//
// The drawing reads the five values pen, penScale, offset2, offset3 and y3 as q1 to q5, text1 as
// the second text (a leader's), text2 as the dimension text, groupId as the cluster, rowCode as
// the level value (0 or -999), sectionPos as the section id and passFlag as the selected-only
// flag. For the dimension kinds q1 is the side code and q2 the value that stands for the
// measured length when above 0 (CArrayCad::AddDimensionObject's style and distance).
//
// Kinds, their points moved to the module's origin:
//  1 line from (x1, y1) to (x2, y2); q1 = 2 dashes it at pen scale q2 (0.5 when not positive)
//  2 rectangle: left x1, width x2, from y1 to y2; q1 = 2 dashes it (scale q2, else 0.2)
//  3 circle: centre (x1, y1), (x2, y2) on it (the sections mark a connection or an outlet:
//    centre x1, edge x2, at y1 = y2)
//  4 dimension from (x1, y2) to (x2, y1): vertical when x1 = x2, else horizontal
//  5 vertical dimensions at x1: y2 to y1 of value q2, x2 (a y) to y1 of value q3, and, when y2
//    is not q5, y2 to q5 of value q4
//  6 vertical, 7 horizontal, 12 linear dimension from (x1, y2) to (x2, y1)
//  8 arc from (x1, y2) to (x2, y1) with the bulge q5
//  9 rectangle as kind 2, hatched: q1 9000 "HONEY", 9001 "HONEYCOMB", else "ANSI" and q1
// 10 double line of width q1 from (x1, y1) to (x2, y2), raised by half the width, on "int"
// 11 leader from the arrow at (x1, y2) to the second text at (x2, y1), arrow size q1, kind q2
// 13 two-point line from (x1, y1) to (x2, y2)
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
