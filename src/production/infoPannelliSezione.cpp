#include "production/infoPannelliSezione.h"

#include <utility>

infoPannelliSezione::infoPannelliSezione()
{
    Reset();
}

infoPannelliSezione& infoPannelliSezione::operator=(const infoPannelliSezione& other)
{
    if (this == &other)
        return *this;
    const double ownReservedValue = reservedValue;
    QList<infoPareteSezione> ownFaces = std::move(faces);
    *this = infoPannelliSezione(other);
    reservedValue = ownReservedValue;
    faces = std::move(ownFaces);
    faces.resize(other.faces.size());
    for (qsizetype i = 0; i < faces.size(); ++i)
        faces[i] = other.faces[i];
    return *this;
}

void infoPannelliSezione::Reset()
{
    kind = 0;
    spareCodes.fill(0);
    firstSection = -1;
    lastSection = -1;
    length = 0.0;
    position = 0.0;
    faces.clear();
    for (qint32 number = 1; number <= 6; ++number)
        faces.append(infoPareteSezione(number));
    drainPanLengths.clear();
    moduleComponents.clear();
    baseFrames.clear();
    components = QList<infoCompStrut>(kComponentRows);
    values.clear();
    sections.clear();
    sectionStartsMm.clear();
    elements.clear();
    drawings.clear();
    cadObjects.clear();
}
