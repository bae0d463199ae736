#pragma once

#include <QtGlobal>

// One junction or inspection section of the loaded unit, held in memory only.
struct cip
{
    qint32 index = 0;           // 0-based index of the section in the row
    bool standard = true;       // false for the extra junctions and inspections
    qint32 left = 0;            // drawing rectangle; zero for inspections
    qint32 top = 0;
    qint32 right = 0;
    qint32 bottom = 0;
    qint32 moduleLength = 0;    // transport module that ends at the junction
    qint32 length = 0;          // the junction's own length, truncated
    bool split = false;         // the junction's split flag
};
