// Two modules of the casing joined into one: the module that comes second along the row has
// its drawing content and omegas moved past the first one's length.
#include "casing/ModuleMerger.h"

#include "casing/AlongRowMoves.h"
#include "production/CasingModel.h"

#include <algorithm>

namespace {

// Between two joined modules whose frames meet, mm.
constexpr double kJoinShift = 50.0;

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

void ModuleMerger::Merge(int source, int target, bool shift)
{
    const int count = int(m_casing.m_arrModulePanels.size());
    if (source < 0 || source >= count || target < 0 || target >= count || source == target)
        return;
    infoPannelliSezione& from = m_casing.m_arrModulePanels[source];
    infoPannelliSezione& into = m_casing.m_arrModulePanels[target];
    const bool sourceFirst = source < target;
    const double shiftMm = shift ? kJoinShift : 0.0;

    if (sourceFirst)
        AlongRowMoves::MoveDrawings(into.drawings, from.length - shiftMm, false);
    else
        AlongRowMoves::MoveDrawings(from.drawings, into.length + shiftMm, true);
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
        AlongRowMoves::MoveCadObjects(into.cadObjects, from.length - shiftMm);
    } else {
        AlongRowMoves::MoveCadObjects(from.cadObjects, into.length + shiftMm);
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

    m_casing.m_arrModulePanels.removeAt(source);
    --m_casing.m_nModuleCounter;
}
