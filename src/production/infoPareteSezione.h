#pragma once

#include "production/CSortingArray.h"
#include "production/svilPann.h"

#include <QList>
#include <QtGlobal>

// One face of a casing module: its omega profiles and its panel developments.
//
// Faces are numbered 1 to 6 in `number` (1 and 3 the end walls, 2 and 4 the long sides, 5 the
// top, 6 the bottom; above 6 an internal partition wall). The section rules index the same
// faces 0 to 5 in the module's face list: index = number - 1.
//
// A copy made by construction copies everything. Assigning a face copies its number, sizes,
// values and profiles and keeps the panel developments the target face already has: a module
// copied over another keeps the panels laid out on it. Moves move everything.
struct infoPareteSezione
{
    infoPareteSezione() = default;
    explicit infoPareteSezione(qint32 faceNumber) : number(faceNumber) {}
    infoPareteSezione(const infoPareteSezione&) = default;
    infoPareteSezione(infoPareteSezione&&) noexcept = default;
    infoPareteSezione& operator=(const infoPareteSezione& other);
    infoPareteSezione& operator=(infoPareteSezione&&) noexcept = default;

    // Appends a profile with these fields.
    void AddOmega(double positionX, double positionY, double length, bool horizontal,
                  qint32 panelCount, qint32 lowPanel, qint32 highPanel, bool divisionOnly,
                  bool excluded, quint8 flag, qint32 profileType, double value, qint16 reference);

    CSortingArray omegas;
    qint32 number = 0;
    double width = 0.0;         // outer width and height of the face
    double height = 0.0;
    qint32 value1 = 0;
    qint32 moduleNumber = 0;    // 1-based
    QList<svilPann> panels;
    // A partition wall's start along the module (the frame-profile rules' wall position) and
    // its level (their height value).
    double partitionStart = 0.0;
    double partitionLevel = 0.0;
    double partitionValue = 0.0;
};
