#pragma once

#include <QString>
#include <QtGlobal>

// One block insertion into the executive drawing, appended by a section to its module's
// drawing records. Field order and defaults are those the drawing reads. The block insertion
// and the casing computation know the fields by what the drawing does with them:
//   insertX, insertY      x and y offset
//   valueA, valueB        placed width and height (written by the insertion)
//   reserved1, reserved2  horizontal and vertical fraction
//   mode1, mode2          horizontal and vertical reference step: a positive step places the
//                         record relative to an earlier one
//   valueC, valueD        placed left and bottom (written by the insertion)
//   placement, drawCode   horizontal and vertical alignment
//   limitB                level value: -1.0, or -999.0
//   flag                  mirror flag
//   valueF, valueG        target width and height
//   reserved3             stack count
//   groupId               cluster
//   sectionPos            section id
struct infoDwg
{
    // Placed relative to an earlier record: it stays where it is when modules are joined.
    bool IsLocked() const { return reserved1 >= 0.0 && mode1 > 0; }

    QString blockName;          // block of the block drawing file, e.g. "Aletta"
    qint16 index1 = -1;
    qint16 index2 = -1;
    qint16 index3 = -1;
    double insertX = -1.0;
    double insertY = -1.0;
    double valueA = -1.0;
    double valueB = -1.0;
    qint16 index4 = -1;
    QString text1;
    QString text2;
    qint16 view = -1;           // the only view (0 to 5) the block is inserted into
    double reserved1 = 0.0;
    double reserved2 = 0.0;
    qint16 mode1 = 0;
    qint16 mode2 = 0;
    double valueC = 0.0;
    double valueD = 0.0;
    double valueE = 0.0;
    double rotation = 0.0;      // radians
    qint32 placement = 1;       // 1 along x, 0 along y (blades), 2 the recuperator coil block
    qint32 drawCode = 4;
    double limitA = -1.0;
    double limitB = -1.0;       // -999 or -1: first row only in a unit drawn in two rows
    quint8 flag = 0;
    qint32 sectionPos = -1;     // 1-based; from 1 on written as the attribute "IDSECTION"
    QString layer;              // empty: the layer "int"
    double valueF = -1.0;
    double valueG = -1.0;
    qint32 reserved3 = 0;
    qint32 groupId = -1;        // consecutive records of one number are grouped
};
