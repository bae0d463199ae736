#pragma once

#include "production/lavPann.h"

#include <QList>
#include <QtGlobal>

class COffer;
struct infoPannelliSezione;

// A panel the user machined in the production data, by its place in the casing: module (0-based
// in the offer's module list), face (0-based in the module's face list) and position on the face,
// mm; with the kind (0 plain panel, 1 door, 2 removable door), hinge side and cut-outs it had.
struct MachinedPanel
{
    qint32 module = 0;
    qint32 face = 0;
    double posX = 0.0;
    double posY = 0.0;
    qint16 kind = 0;
    qint16 hingeSide = -1;
    QList<lavPann> cutouts;

    friend bool operator==(const MachinedPanel&, const MachinedPanel&) = default;
};

// The panels the user machined, taken from the casing before its panels are laid out again and
// given back to the panels laid out at the same places: a casing rebuilt in production, or
// executive data loaded, keeps the doors and cut-outs the user made.
class MachinedPanels
{
public:
    // The machined panels of every face of every module, module by module, face by face, in list
    // order.
    static QList<MachinedPanel> Collect(const QList<infoPannelliSezione>& modules);

    // Each record's panel (a panel laid out at its place, within half a millimetre) takes back the
    // kind and hinge side (see PanelMachining::Restore) and the cut-outs that still fit in its
    // clear opening. A record whose place holds no panel any more is dropped. Answers how many
    // found their panel.
    static int Restore(COffer& offer, const QList<MachinedPanel>& panels);

    // Outside production the panels are the computed ones again: none counts as machined.
    static void Forget(QList<infoPannelliSezione>& modules);
};
