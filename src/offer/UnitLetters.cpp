/*
 * Turns a unit's number into letters by arithmetic alone.
 */
#include "offer/UnitLetters.h"

QString UnitLetters(int unitNumber)
{
    if (unitNumber < 1)
        return QString();
    if (unitNumber <= 26)
        return QString(QChar(u'A' + unitNumber - 1));
    // For 55: 28 / 26 + 1 = 2 leading letters, then remainder 2 gives C, so "AAC".
    const int leadingAs = (unitNumber - 27) / 26 + 1;
    return QString(leadingAs, u'A') + QChar(u'A' + (unitNumber - 27) % 26);
}
