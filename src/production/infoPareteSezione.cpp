/*
 * Copies a face without its panel developments and appends omega profiles to a face's list.
 * Assignment names each copied field by hand, while copy construction takes them all by default.
 */
#include "production/infoPareteSezione.h"

// A field added to the struct is not assigned until it is listed here. The panels are left out on
// purpose, so the target keeps its own.
infoPareteSezione& infoPareteSezione::operator=(const infoPareteSezione& other)
{
    omegas = other.omegas;
    number = other.number;
    width = other.width;
    height = other.height;
    value1 = other.value1;
    moduleNumber = other.moduleNumber;
    partitionStart = other.partitionStart;
    partitionLevel = other.partitionLevel;
    partitionValue = other.partitionValue;
    return *this;
}

void infoPareteSezione::AddOmega(double positionX, double positionY, double length,
                                 bool horizontal, qint32 panelCount, qint32 lowPanel,
                                 qint32 highPanel, bool divisionOnly, bool excluded, quint8 flag,
                                 qint32 profileType, double value, qint16 reference)
{
    infoOmega omega;
    omega.positionX = positionX;
    omega.positionY = positionY;
    omega.length = length;
    // The yes/no arguments are stored in the profile as the numbers 1 and 0.
    omega.horizontal = horizontal ? 1 : 0;
    omega.panelCount = panelCount;
    omega.lowPanel = lowPanel;
    omega.highPanel = highPanel;
    omega.divisionOnly = divisionOnly ? 1 : 0;
    omega.excluded = excluded ? 1 : 0;
    omega.flag = flag;
    omega.profileType = profileType;
    omega.value = value;
    omega.reference = reference;
    omegas.append(omega);
}
