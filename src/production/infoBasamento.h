#pragma once

#include <QtGlobal>

// Base-frame pieces of a casing module. It travels with its module and is read by the module
// weights and the production list.
struct infoBasamento
{
    qint32 pieces = 0;
    double value1 = 0.0;
    double pieceLength = 0.0;   // mm
    quint8 reinforcement = 0;   // base-frame reinforcements rather than base-frame profiles
    qint32 value2 = 0;
    double value3 = 0.0;
    double baseFrameLength = 0.0;  // mm: summed into the offer's base-frame total
    double value4 = 0.0;
};
