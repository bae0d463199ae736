#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

// One place where a panel of the casing is used: the module number followed by the face code
// ("VP", "HS", "OP", "TS", "YP" or "AP"), and how many of the panel go there.
struct panelFace
{
    QString name;
    qint16 count = 0;
};

// One panel of the unit's casing, as the casing model numbers them, with its sizes (mm) and the
// places where it is used.
struct PannelliDim
{
    qint32 number = 0;
    double size1 = 0.0;
    double size2 = 0.0;
    double size3 = 0.0;         // the thickness, or its panel-thickness code when standard
    qint32 flag = 0;            // 0 marks a panel the casing model could not make standard
    qint16 kind = 0;            // 1, 2 or other: chooses the panel's picture
    QList<panelFace> faces;
};
