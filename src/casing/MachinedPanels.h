#pragma once

#include "production/lavPann.h"

#include <QList>
#include <QString>
#include <QtGlobal>

class CBaseSect;
class COffer;
struct infoPannelliSezione;

// A panel the user machined in the production data, by its place in the casing: module (0-based
// in the offer's module list), face (0-based in the module's face list) and position on the face,
// mm; with the kind (0 plain panel, 1 door, 2 removable door), hinge side and cut-outs it had.
// Taken from a casing, it also knows the section that holds it and how far from that section's
// start it lies, so that it is found again when the sections before it change length.
struct MachinedPanel
{
    qint32 module = 0;
    qint32 face = 0;
    double posX = 0.0;
    double posY = 0.0;
    qint16 kind = 0;
    qint16 hingeSide = -1;
    QList<lavPann> cutouts;
    CBaseSect* section = nullptr;
    double sectionOffsetMm = 0.0;

    friend bool operator==(const MachinedPanel&, const MachinedPanel&) = default;
};

// What a casing laid out again could not give back: the machined panels whose panel is not there
// any more, and, of the panels that are, the cut-outs that no longer fit their clear opening (each
// record holding only those).
struct DroppedMachining
{
    QList<MachinedPanel> gonePanels;
    QList<MachinedPanel> unfitCutouts;

    bool isEmpty() const { return gonePanels.isEmpty() && unfitCutouts.isEmpty(); }
};

// The panels the user machined, taken from the casing before its panels are laid out again and
// given back to the panels laid out at the same places: a casing rebuilt in production, or
// executive data loaded, keeps the doors and cut-outs the user made.
class MachinedPanels
{
public:
    // The machined panels of every face of every module, module by module, face by face, in list
    // order, each with the section it lay in when the module's faces were laid out (see
    // NoteSectionStarts).
    static QList<MachinedPanel> Collect(const QList<infoPannelliSezione>& modules);

    // Each record's panel takes back the kind and hinge side (see PanelMachining::Restore) and the
    // cut-outs that still fit in its clear opening. Its panel is the one laid out (within half a
    // millimetre) as far from the start of its section as before, on the same face of the module
    // that now holds the section; for a record without a section (stored executive data), the
    // one at its place. Answers what is dropped: the records whose panel is not there any more,
    // and the cut-outs that no longer fit.
    static DroppedMachining Restore(COffer& offer, const QList<MachinedPanel>& panels);

    // Where each module's sections start along its faces, from their production lengths, as its
    // faces have just been laid out: Collect finds a panel's section by them.
    static void NoteSectionStarts(QList<infoPannelliSezione>& modules);

    // What the user is told of dropped machining, in the interface language: a line saying so,
    // then one line per panel that is gone, with its module, face, place, kind and cut-outs, and
    // one per panel whose cut-outs no longer fit, with their count. Empty for nothing dropped.
    static QString DroppedText(const DroppedMachining& dropped);

    // Outside production the panels are the computed ones again: none counts as machined.
    static void Forget(QList<infoPannelliSezione>& modules);
};
