#include "casing/PanelMachining.h"

#include "casing/ModuleFaces.h"
#include "casing/ModuleRecords.h"
#include "casing/PanelComponentBuilder.h"
#include "casing/PanelLists.h"
#include "offer/COffer.h"
#include "platform/values/NumberHelpers.h"
#include "production/CasingModel.h"
#include "production/infoPannelliSezione.h"
#include "production/svilPann.h"
#include "sections/base/CBaseSect.h"

namespace {

// every cut-out is machined as a through hole
constexpr qint32 kThroughHole = 1;
constexpr qint32 kNoSide = -1;

// The hinge on the right turns a door over: side 0 becomes 1, any other side 0.
qint32 TurnedSide(qint32 side)
{
    return side == 0 ? 1 : 0;
}

lavPann Machining(const PanelMachining::Cutout& cutout)
{
    lavPann machining;
    machining.tipo = cutout.shape;
    machining.tipoForo = kThroughHole;
    machining.x = cutout.posX;
    machining.y = cutout.posY;
    machining.sx = TruncateToInt32(cutout.dimX);
    machining.sy = TruncateToInt32(cutout.dimY);
    return machining;
}

} // namespace

PanelMachining::PanelMachining(COffer& offer, infoPannelliSezione& module, svilPann& panel, int faceIndex)
    : m_offer(offer)
    , m_module(module)
    , m_panel(panel)
    , m_nFaceIndex(faceIndex)
{
    double end = 0.0;
    for (CBaseSect* section : module.sections) {
        m_pSection = section;
        end += section->m_casing.fixedLengthMm;
        if (end > panel.posx)
            break;
    }
}

bool PanelMachining::Fits(const Cutout& cutout) const
{
    return cutout.dimX > 0.0 && cutout.dimY > 0.0 && cutout.posX >= 0.0 && cutout.posY >= 0.0
           && cutout.posX + cutout.dimX <= m_panel.lucex && cutout.posY + cutout.dimY <= m_panel.lucey;
}

bool PanelMachining::AddCutout(const Cutout& cutout)
{
    if (!Fits(cutout))
        return false;
    m_panel.machining.append(Machining(cutout));
    m_panel.machined = 1;
    return true;
}

bool PanelMachining::DeleteCutout(int index)
{
    if (index < 0 || index >= m_panel.machining.size())
        return false;
    m_panel.machining.removeAt(index);
    m_panel.machined = 1;
    return true;
}

void PanelMachining::RewriteCutout(int index, const Cutout& cutout)
{
    if (index < 0 || index >= m_panel.machining.size())
        return;
    m_panel.machining[index] = Machining(cutout);
    m_panel.machined = 1;
}

void PanelMachining::Confirm(PanelKind kind, bool hingedRight)
{
    if (m_nFaceIndex != kFace2Index && m_nFaceIndex != kFace4Index)
        return;
    m_panel.bDoor = kind;
    m_panel.machined = 1;
    if (kind != Door)
        m_panel.inc = kNoSide;
    else if (hingedRight)
        m_panel.inc = qint16(TurnedSide(m_panel.inc));
    if (m_pSection)
        ConfirmDoor(*m_pSection, kind, hingedRight);
}

void PanelMachining::Restore(PanelKind kind, qint16 hingeSide)
{
    m_panel.machined = 1;
    if (m_nFaceIndex != kFace2Index && m_nFaceIndex != kFace4Index)
        return;
    m_panel.bDoor = kind;
    m_panel.inc = hingeSide;
    if (kind == PlainPanel || !m_pSection)
        return;
    m_pSection->m_casing.door.side = hingeSide;
    ConfirmDoor(*m_pSection, kind, false);
}

void PanelMachining::ConfirmDoor(CBaseSect& section, PanelKind kind, bool hingedRight) const
{
    section.m_casing.door.removable = kind == RemovableDoor;
    if (kind != Door)
        section.m_casing.door.side = kNoSide;
    if (kind == PlainPanel) {
        section.m_casing.door.widthMm = 0.0;
        section.m_casing.door.heightMm = 0.0;
        section.m_casing.door.startMm = 0;
        return;
    }
    if (kind == Door && hingedRight)
        section.m_casing.door.side = TurnedSide(section.m_casing.door.side);
    section.m_casing.door.widthMm = m_panel.lucex;
    section.m_casing.door.heightMm = m_panel.lucey;
    section.m_casing.door.startMm = TruncateToInt32(m_panel.posx + ModuleFaces(m_offer).ModuleProfileSize(m_module));
    section.m_casing.door.onFace2 = m_nFaceIndex == kFace2Index ? 1 : 0;
    m_panel.inc = qint16(section.m_casing.door.side);
}

void PanelMachining::ApplyConfirmed(COffer& offer, infoPannelliSezione& module, const svilPann& panel)
{
    PanelComponentBuilder(offer).Build();
    PanelLists(offer).FlagStandardPanels();
    if (panel.bDoor > PlainPanel) {
        if (CBaseSect* section = ModuleRecords::SectionAtPanel(&panel, &module))
            section->m_casing.door.flags = {0, 1};
    }
    ModuleRecords(offer).RebuildParts();
}

svilPann* PanelMachining::SelectedPanel(COffer& offer, int faceIndex)
{
    const qint32 moduleIndex = offer.UnitCasing().m_productionView.selectedModule;
    const qint32 panelIndex = offer.UnitCasing().m_productionView.selectedPanel;
    if (moduleIndex < 0 || moduleIndex >= offer.UnitCasing().m_arrModulePanels.size())
        return nullptr;
    QList<infoPareteSezione>& faces = offer.UnitCasing().m_arrModulePanels[moduleIndex].faces;
    if (faceIndex < 0 || faceIndex >= faces.size())
        return nullptr;
    QList<svilPann>& panels = faces[faceIndex].panels;
    if (panelIndex < 0 || panelIndex >= panels.size())
        return nullptr;
    return &panels[panelIndex];
}
