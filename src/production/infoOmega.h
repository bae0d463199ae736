#pragma once

#include <QtGlobal>

// One omega profile of a module face, measured from the face's lower left corner; stored as a
// row of [OFFERTE RIGHE - MODULI ESECUTIVO].
//
// The frame-profile rules of the sections write panel count 0, both panel indexes -1, flag 0,
// profileType 0, the profile's end position into `value` and -1 into `reference`, which those
// rules call the profile type.
struct infoOmega
{
    double positionX = 0.0;     // POSXOMEGA
    double positionY = 0.0;     // POSYOMEGA
    double length = 0.0;        // LUNGHEZZA
    quint8 horizontal = 0;      // ORIZZONTALE
    qint32 panelCount = 0;      // panels the profile bounds
    qint32 lowPanel = -1;       // panel left of or below the profile
    qint32 highPanel = -1;      // panel right of or above it
    quint8 divisionOnly = 0;    // SOLODIVISIONE: divides panels, is no profile
    quint8 excluded = 0;        // ESCLUDI: takes no part, sorts last
    quint8 flag = 0;
    qint32 profileType = 0;     // TIPOPROFILO
    double value = 0.0;
    qint16 reference = -1;

    // The profile order of a face: excluded profiles after the others, then by position X.
    // Equal when both are excluded or not and position X, length and horizontal flag agree;
    // profiles at one position X that differ otherwise go horizontal last, then by length, so
    // that the order is total.
    static int Compare(const infoOmega& a, const infoOmega& b);
};
