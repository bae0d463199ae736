#pragma once

#include "production/lavPann.h"

#include <QList>
#include <QString>
#include <QtGlobal>

// The development of one panel of a module face; stored as a row of offerta_pannelli. A new one
// has every number 0 except the hinge side (-1), no code and no machining.
struct svilPann
{
    double x = 0.0;             // width: gross width less the offer's panel clearance
    double y = 0.0;             // height, likewise
    double area = 0.0;          // x * y / 1,000,000, m2
    double posx = 0.0;          // position of the panel on the face
    double posy = 0.0;
    double posz = 0.0;
    double lucex = 0.0;         // clear opening width and height
    double lucey = 0.0;
    quint8 bEmpty = 0;          // the place holds no panel
    quint8 bSoloLamiera = 0;    // sheet only
    // 0 plain panel, 1 door, 2 narrow door, a panel of the technical compartment's connection
    // side or a removable door
    qint16 bDoor = 0;
    qint16 kind = 0;            // first sort key of the panel list
    quint8 tagliox = 0;         // cut flags
    quint8 taglioy = 0;
    double spessore = 0.0;      // thickness code or thickness
    qint16 doorType = 0;
    qint16 nManiglie = 0;       // handles
    qint16 code1 = 0;
    qint16 code2 = 0;
    qint16 inc = -1;            // hinge side of a door: -1 none, 0 or 1
    qint16 matInterno = 0;      // material codes when the panel was generated
    qint16 matEsterno = 0;
    qint16 Isolamento = 0;
    double spessoreLamInterno = 0.0;  // inner and outer sheet thickness
    double spessoreLamEsterno = 0.0;
    QString codice;             // panel code
    QList<lavPann> machining;
    // the user machined the panel in the production data (its kind, hinge side or cut-outs): a
    // panel laid out again at its place takes them back
    quint8 machined = 0;
};
