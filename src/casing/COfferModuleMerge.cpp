// Two modules of the casing joined into one: the module that comes second along the row has
// its drawing content and omegas moved past the first one's length.
#include "offer/COffer.h"

#include <algorithm>

namespace {

// Between two joined modules whose frames meet, mm.
constexpr double kJoinShift = 50.0;

// The end views (0 and 2) show a module across its width, where a join moves nothing.
bool MovesAlongRow(qint16 view)
{
    return view != 0 && view != 2;
}

void MoveDrawings(QList<infoDwg>& drawings, double byMm, bool placedOnly)
{
    for (infoDwg& drawing : drawings) {
        if (!MovesAlongRow(drawing.view) || drawing.IsLocked() || (placedOnly && drawing.insertX <= 0.0))
            continue;
        drawing.insertX += byMm;
    }
}

// A rectangle (2), a vertical dimension chain (5) and kind 9 keep a size, not an end, in x2.
void MoveCadObjects(CArrayCad& objects, double byMm)
{
    for (infoOggettiCad& object : objects) {
        if (!MovesAlongRow(object.view))
            continue;
        object.x1 += byMm;
        if (object.kind != 2 && object.kind != 5 && object.kind != 9)
            object.x2 += byMm;
    }
}

// The long sides, the top and the bottom run along the module; the end faces do not.
bool RunsAlongModule(qsizetype faceIndex)
{
    return faceIndex == 1 || faceIndex == 3 || faceIndex == 4 || faceIndex == 5;
}

void MoveOmegas(infoPareteSezione& face, double byMm)
{
    for (infoOmega& omega : face.omegas)
        omega.positionX += byMm;
}

} // namespace

void COffer::MergeModules(int source, int target, bool shift)
{
    const int count = int(m_arrModulePanels.size());
    if (source < 0 || source >= count || target < 0 || target >= count || source == target)
        return;
    infoPannelliSezione& from = m_arrModulePanels[source];
    infoPannelliSezione& into = m_arrModulePanels[target];
    const bool sourceFirst = source < target;
    const double shiftMm = shift ? kJoinShift : 0.0;

    if (sourceFirst)
        MoveDrawings(into.drawings, from.length - shiftMm, false);
    else
        MoveDrawings(from.drawings, into.length + shiftMm, true);
    into.drawings.append(from.drawings);

    const qsizetype faces = std::min(from.faces.size(), into.faces.size());
    for (qsizetype f = 0; f < faces; ++f) {
        CSortingArray& intoOmegas = into.faces[f].omegas;
        if (sourceFirst) {
            if (RunsAlongModule(f))
                MoveOmegas(into.faces[f], from.length);
            CSortingArray joined = from.faces[f].omegas;
            joined.append(intoOmegas);
            intoOmegas = joined;
        } else {
            if (RunsAlongModule(f))
                MoveOmegas(from.faces[f], into.length);
            intoOmegas.append(from.faces[f].omegas);
        }
    }
    // the joined module's end faces are those of the modules at its two ends
    if (sourceFirst)
        into.faceTakesPanels[0] = from.faceTakesPanels[0];
    else
        into.faceTakesPanels[2] = from.faceTakesPanels[2];

    if (sourceFirst) {
        MoveCadObjects(into.cadObjects, from.length - shiftMm);
    } else {
        MoveCadObjects(from.cadObjects, into.length + shiftMm);
        into.value3 = 0.0;
    }
    into.cadObjects.append(from.cadObjects);

    if (sourceFirst)
        into.sections = from.sections + into.sections;
    else
        into.sections.append(from.sections);

    into.length += from.length;
    into.weight += from.weight;
    into.structureWeight += from.structureWeight;
    into.firstSection = std::min(into.firstSection, from.firstSection);
    into.lastSection = std::max(into.lastSection, from.lastSection);
    if (sourceFirst)
        into.position = from.position;
    if (from.splitStart)
        into.splitStart = 1;

    m_arrModulePanels.removeAt(source);
    --m_nModuleCounter;
}
