// The production data build of the loaded unit: the drain-pan record of its material, the casing
// divided, the modules' faces and panels generated, the structure bill, the module weights, the
// panel components and the panel list.
#include "casing/ProductionBuild.h"

#include "casing/MachinedPanels.h"
#include "casing/ModuleDivision.h"
#include "casing/ModuleFaces.h"
#include "casing/ModuleRecords.h"
#include "casing/PanelComponentBuilder.h"
#include "casing/PanelDivision.h"
#include "casing/PanelLists.h"
#include "casing/SectionAtPosition.h"
#include "casing/StructureBill.h"
#include "offer/COffer.h"
#include "production/CasingModel.h"
#include "production/StructureCatalogue.h"

#include "sections/base/CBaseSect.h"

#include <stdexcept>
#include <string>

namespace {

constexpr int kSortedFaces = 6;

// A build without a casing recompute keeps the modules of the last one: what the structure bill
// and the panel components write into a module starts from nothing again, so that every build
// gives the same model.
void ClearModuleBills(infoPannelliSezione& module)
{
    module.elements.clear();
    module.components = QList<infoCompStrut>(infoPannelliSezione::kComponentRows);
}

} // namespace

DroppedMachining ProductionBuild::Build(bool recomputeCasing)
{
    CasingModel& casing = m_offer.UnitCasing();
    casing.m_componentTimes.clear();
    // the sections the offer holds itself
    const int sectionCount = m_offer.COffer::GetSectionCount();
    if (m_offer.Unit().m_nIdModel < 0 || sectionCount == 0)
        return {};
    // the templates are the same for every model; a model applied without the size selection or
    // a stored unit has not read them
    if (casing.m_arrStructureTemplates.isEmpty())
        StructureCatalogue(casing).LoadTemplates();
    // the drain pans are cut to the longest the unit's material comes in, and their work minutes
    // count in the sections' hours, whether or not a section has priced a drain pan yet
    for (int index = 0; index < sectionCount; ++index)
        if (m_offer.NeedsDrainPan(m_offer.GetSection(index))) {
            m_offer.LoadDrainPanRecord(m_offer.Unit().m_nDrainPanMaterial);
            break;
        }
    // in production the panels the user machined are laid out anew below and take their machining
    // back; outside it the casing is the computed one
    const QList<MachinedPanel> machined =
        m_offer.Session().m_bProductionMode ? MachinedPanels::Collect(casing.m_arrModulePanels) : QList<MachinedPanel>();
    if (recomputeCasing && !(m_offer.Row().m_nUnitKind == 1 ? ModuleDivision(m_offer).Compute() : PanelDivision(m_offer).Compute()))
        return {};

    const qsizetype moduleCount = casing.m_arrModulePanels.size();
    qsizetype first = 0;
    qsizetype last = moduleCount - 1;
    if (const int current = casing.m_productionView.currentModule; current != -1) {
        if (current < 1 || current > moduleCount)
            throw std::out_of_range("the current module " + std::to_string(current) + " is not in the casing");
        first = last = current - 1;
    }

    for (infoPannelliSezione& module : casing.m_arrModulePanels)
        ClearModuleBills(module);
    // the compartment's CAD objects are its door outlines, drawn anew below
    if (m_offer.Unit().m_nTechCompartment != 0 && moduleCount > 0)
        casing.m_arrModulePanels.last().cadObjects.clear();

    for (qsizetype m = first; m <= last; ++m) {
        const int number = int(m) + 1;
        for (int face = 1; face <= casing.m_arrModulePanels[m].faces.size(); ++face)
            ModuleFaces(m_offer).BuildModuleFacePanels(number, face, true);
        infoPannelliSezione& module = casing.m_arrModulePanels[m];
        for (int position = module.firstSection; position <= module.lastSection; ++position)
            if (CBaseSect* section = SectionAtPosition(m_offer, position))
                section->AddFrameParts(module);
    }
    ModuleRecords(m_offer).AddCompartmentDoorOutlines();
    PanelLists(m_offer).SubdivideLargePanels();
    const DroppedMachining dropped = MachinedPanels::Restore(m_offer, machined);
    MachinedPanels::NoteSectionStarts(casing.m_arrModulePanels);

    for (qsizetype m = first; m <= last; ++m) {
        QList<infoPareteSezione>& faces = casing.m_arrModulePanels[m].faces;
        if (faces.size() < kSortedFaces)
            throw std::out_of_range("module " + std::to_string(m + 1) + " has fewer than six faces");
        for (int f = 0; f < kSortedFaces; ++f)
            faces[f].omegas.Sort();
    }

    StructureBill(m_offer).Build();
    ModuleRecords(m_offer).ComputeWeights();
    PanelComponentBuilder(m_offer).Build();
    PanelLists(m_offer).FlagStandardPanels();
    casing.m_arrPanels.SortPanelList();
    return dropped;
}
