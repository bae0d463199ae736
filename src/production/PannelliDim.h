#pragma once

#include "platform/values/Currency.h"
#include "production/lavPann.h"

#include <QList>
#include <QString>
#include <QtGlobal>

// One place where a panel of the casing is used: the module number followed by the face code
// ("VP", "HS", "OP", "TS", "YP" or "AP"; the drawing panel list uses the letters A to F), and how
// many of the panel go there.
struct panelFace
{
    QString name;
    qint16 count = 0;
};

// One kind of panel of the unit's casing in a panel list: identical panels merged, with their
// quantity, the sizes (mm) and materials of the development they come from, and the places where
// they are used. A new one has empty texts, numbers and price 0, except its first 8-bit flag
// (`flag1`), which is 1. Copies copy every field, the face labels and the machining.
struct PannelliDim
{
    double clearWidth = 0.0;    // lucex of the development
    double clearHeight = 0.0;   // lucey
    double width = 0.0;         // x of the development; door panels reduced
    double height = 0.0;        // y
    double cutWidth = 0.0;      // clear sizes less the offer's clearances (drawing list); 0 in the
    double cutHeight = 0.0;     // offer's panel list
    double value1 = 0.0;
    qint32 quantity = 0;        // identical panels
    QString code;               // "%d-%d-%d-%d": external, internal material, thickness, insulation
    qint32 standardSize = 0;    // 1 when both clear sizes are standard sizes
    qint32 value2 = 0;
    QString text1;
    QString text2;
    qint16 door = 0;            // bDoor of the development
    qint16 doorType = 0;
    quint8 flag1 = 1;
    qint16 kind = 0;            // kind of the development: chooses the panel's picture
    Currency price;
    double thickness = 0.0;     // spessore of the development: thickness code or thickness
    double internalMaterial = 0.0;
    double externalMaterial = 0.0;
    double insulation = 0.0;
    double innerSheet = 0.0;    // inner and outer skin sheet thickness, mm
    double outerSheet = 0.0;
    quint8 flag2 = 0;
    double posz = 0.0;
    QString text3;
    qint16 handles = 0;         // nManiglie
    QList<panelFace> faces;
    QList<lavPann> machining;
};
