#include "casing/MachinedPanels.h"

#include "app/InterfaceText.h"
#include "casing/PanelMachining.h"
#include "offer/COffer.h"
#include "platform/values/LocaleNumbers.h"
#include "production/CasingModel.h"
#include "production/FaceLabels.h"
#include "production/infoPannelliSezione.h"
#include "production/svilPann.h"
#include "sections/base/CBaseSect.h"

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

// the start of each section of the module along its faces, from the production lengths
QList<double> SectionStarts(const infoPannelliSezione& module)
{
    QList<double> starts;
    double start = 0.0;
    for (const CBaseSect* section : module.sections) {
        starts.append(start);
        start += section->m_casing.fixedLengthMm;
    }
    return starts;
}

// The section a panel at that place lies in: the last that starts at or before it (the first
// when none does), by the starts its faces were laid out with; none when they are not known.
qsizetype SectionIndexAt(const infoPannelliSezione& module, double posX)
{
    const QList<double>& starts = module.sectionStartsMm;
    if (starts.isEmpty() || starts.size() != module.sections.size())
        return -1;
    qsizetype index = 0;
    while (index + 1 < starts.size() && starts[index + 1] <= posX)
        ++index;
    return index;
}

// The panel a record names: by its section where it knows one, else by its stored place. The
// module that holds the section now may be another one; `moduleIndex` tells which.
svilPann* PanelOf(QList<infoPannelliSezione>& modules, const MachinedPanel& record, qsizetype& moduleIndex)
{
    const auto holds = [&modules, &record](qsizetype m) {
        return m >= 0 && m < modules.size() && record.face >= 0 && record.face < modules[m].faces.size()
               && (!record.section || modules[m].sections.contains(record.section));
    };
    // the module the panel was in, when it still holds the section, else the first that does
    moduleIndex = holds(record.module) ? record.module : -1;
    for (qsizetype m = 0; record.section && moduleIndex < 0 && m < modules.size(); ++m)
        moduleIndex = holds(m) ? m : -1;
    if (moduleIndex < 0)
        return nullptr;
    infoPannelliSezione& module = modules[moduleIndex];
    if (!record.section)
        return PanelAt(module.faces[record.face], record.posX, record.posY);
    const qsizetype index = module.sections.indexOf(record.section);
    return PanelAt(module.faces[record.face], SectionStarts(module)[index] + record.sectionOffsetMm, record.posY);
}

// what is told of dropped machining: a panel that is gone with its kind and cut-outs, or the
// cut-outs of a panel that no longer fit
constexpr int kTextPanel = 600115;
constexpr int kTextDoor = 600120;
constexpr int kTextRemovableDoor = 600125;
constexpr int kTextDroppedHeading = 994251;
constexpr int kTextGonePanel = 994252;
constexpr int kTextUnfitCutouts = 994253;

QString KindText(qint16 kind)
{
    switch (kind) {
    case PanelMachining::Door: return InterfaceText(kTextDoor);
    case PanelMachining::RemovableDoor: return InterfaceText(kTextRemovableDoor);
    default: return InterfaceText(kTextPanel);
    }
}

} // namespace

QList<MachinedPanel> MachinedPanels::Collect(const QList<infoPannelliSezione>& modules)
{
    QList<MachinedPanel> machined;
    for (qsizetype m = 0; m < modules.size(); ++m) {
        const QList<infoPareteSezione>& faces = modules[m].faces;
        for (qsizetype f = 0; f < faces.size(); ++f) {
            for (const svilPann& panel : faces[f].panels) {
                if (!panel.machined)
                    continue;
                MachinedPanel record{qint32(m), qint32(f), panel.posx, panel.posy, panel.bDoor, panel.inc, panel.machining};
                if (const qsizetype index = SectionIndexAt(modules[m], panel.posx); index >= 0) {
                    record.section = modules[m].sections[index];
                    record.sectionOffsetMm = panel.posx - modules[m].sectionStartsMm[index];
                }
                machined.append(record);
            }
        }
    }
    return machined;
}

DroppedMachining MachinedPanels::Restore(COffer& offer, const QList<MachinedPanel>& panels)
{
    DroppedMachining dropped;
    QList<infoPannelliSezione>& modules = offer.UnitCasing().m_arrModulePanels;
    for (const MachinedPanel& record : panels) {
        qsizetype moduleIndex = -1;
        svilPann* panel = PanelOf(modules, record, moduleIndex);
        if (!panel) {
            dropped.gonePanels.append(record);
            continue;
        }
        panel->machining.clear();
        MachinedPanel unfit = record;
        unfit.cutouts.clear();
        for (const lavPann& cutout : record.cutouts)
            (FitsIn(cutout, *panel) ? panel->machining : unfit.cutouts).append(cutout);
        if (!unfit.cutouts.isEmpty())
            dropped.unfitCutouts.append(unfit);
        PanelMachining(offer, modules[moduleIndex], *panel, record.face)
            .Restore(PanelMachining::PanelKind(record.kind), record.hingeSide);
    }
    return dropped;
}

void MachinedPanels::NoteSectionStarts(QList<infoPannelliSezione>& modules)
{
    for (infoPannelliSezione& module : modules)
        module.sectionStartsMm = SectionStarts(module);
}

QString MachinedPanels::DroppedText(const DroppedMachining& dropped)
{
    if (dropped.isEmpty())
        return QString();
    const auto place = [](const MachinedPanel& record, int text) {
        const QString face = record.face >= 0 && record.face < qsizetype(kFaceLabels.size())
                                 ? QString::fromLatin1(kFaceLabels[record.face])
                                 : QString::number(record.face + 1);
        return InterfaceText(text).arg(record.module + 1).arg(face, ShortNumberText(record.posX, 1));
    };
    QStringList lines{InterfaceText(kTextDroppedHeading)};
    for (const MachinedPanel& record : dropped.gonePanels)
        lines.append(place(record, kTextGonePanel).arg(KindText(record.kind)).arg(record.cutouts.size()));
    for (const MachinedPanel& record : dropped.unfitCutouts)
        lines.append(place(record, kTextUnfitCutouts).arg(record.cutouts.size()));
    return lines.join(u'\n');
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
