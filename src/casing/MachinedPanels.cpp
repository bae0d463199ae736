#include "casing/MachinedPanels.h"

#include "casing/PanelMachining.h"
#include "offer/COffer.h"
#include "production/CasingModel.h"
#include "production/infoPannelliSezione.h"
#include "production/svilPann.h"

#include <cmath>

namespace {

// a panel laid out again from the same lengths and omegas lands on the same place; stored places
// keep two decimals
constexpr double kSamePlaceMm = 0.5;

svilPann* PanelAt(infoPareteSezione& face, double posX, double posY)
{
    for (svilPann& panel : face.panels) {
        if (!panel.bEmpty && std::abs(panel.posx - posX) < kSamePlaceMm && std::abs(panel.posy - posY) < kSamePlaceMm)
            return &panel;
    }
    return nullptr;
}

bool FitsIn(const lavPann& cutout, const svilPann& panel)
{
    return cutout.x + cutout.sx <= panel.lucex && cutout.y + cutout.sy <= panel.lucey;
}

} // namespace

QList<MachinedPanel> MachinedPanels::Collect(const QList<infoPannelliSezione>& modules)
{
    QList<MachinedPanel> machined;
    for (qsizetype m = 0; m < modules.size(); ++m) {
        const QList<infoPareteSezione>& faces = modules[m].faces;
        for (qsizetype f = 0; f < faces.size(); ++f) {
            for (const svilPann& panel : faces[f].panels) {
                if (panel.machined)
                    machined.append({qint32(m), qint32(f), panel.posx, panel.posy, panel.bDoor, panel.inc,
                                     panel.machining});
            }
        }
    }
    return machined;
}

int MachinedPanels::Restore(COffer& offer, const QList<MachinedPanel>& panels)
{
    int found = 0;
    QList<infoPannelliSezione>& modules = offer.UnitCasing().m_arrModulePanels;
    for (const MachinedPanel& record : panels) {
        if (record.module < 0 || record.module >= modules.size())
            continue;
        infoPannelliSezione& module = modules[record.module];
        if (record.face < 0 || record.face >= module.faces.size())
            continue;
        svilPann* panel = PanelAt(module.faces[record.face], record.posX, record.posY);
        if (!panel)
            continue;
        panel->machining.clear();
        for (const lavPann& cutout : record.cutouts) {
            if (FitsIn(cutout, *panel))
                panel->machining.append(cutout);
        }
        PanelMachining(offer, module, *panel, record.face)
            .Restore(PanelMachining::PanelKind(record.kind), record.hingeSide);
        ++found;
    }
    return found;
}

void MachinedPanels::Forget(QList<infoPannelliSezione>& modules)
{
    for (infoPannelliSezione& module : modules) {
        for (infoPareteSezione& face : module.faces) {
            for (svilPann& panel : face.panels)
                panel.machined = 0;
        }
    }
}
