#pragma once

#include <QtGlobal>

class CBaseSect;
class COffer;
struct infoPannelliSezione;
struct svilPann;

// One panel of a module face as the user machines it: its cut-outs, which change at once, and
// its kind and hinge side, which change only when the user confirms, together with the door of
// the section that holds the panel. The offer, module and panel are borrowed.
class PanelMachining
{
public:
    enum PanelKind : qint16 { PlainPanel = 0, Door = 1, RemovableDoor = 2 };
    enum CutoutShape : qint32 { Circular = 1, Rectangular = 2 };
    // faces 2 and 4 (indices 1 and 3) are the long sides, the only ones that take a door
    static constexpr int kFace2Index = 1;
    static constexpr int kFace4Index = 3;

    // A cut-out as the user gives it, mm, its position from the corner of the panel's clear
    // opening.
    struct Cutout
    {
        qint32 shape = Circular;
        double posX = 0.0;
        double posY = 0.0;
        double dimX = 0.0;
        double dimY = 0.0;
    };

    // faceIndex: the panel's face in the module's face list (0 to 5 for the faces 1 to 6). The
    // section is the module's first whose production lengths, summed from the module's start,
    // pass the panel's place; the last when none does; none in a module without sections.
    PanelMachining(COffer& offer, infoPannelliSezione& module, svilPann& panel, int faceIndex);

    const svilPann& Panel() const { return m_panel; }
    CBaseSect* Section() const { return m_pSection; }

    // A size above 0, a position not below 0, and inside the clear opening.
    bool Fits(const Cutout& cutout) const;
    // Appends a cut-out that fits, its sizes cut to whole millimetres; false, with nothing
    // changed, for one that does not.
    bool AddCutout(const Cutout& cutout);
    // Removes the cut-out at the 0-based index, the later ones moving up; false outside the list.
    bool DeleteCutout(int index);
    // The cut-out at the index takes the values as they are (the user edited its row): no fit
    // test; sizes cut to whole millimetres. Nothing outside the list.
    void RewriteCutout(int index, const Cutout& cutout);

    // The user confirmed the panel's kind and, for a door, the hinge on the right (which turns
    // the side over). Only a panel of a long side changes: its kind and hinge side, and the
    // section's removable-door flag, door side, door size, door start and door face.
    void Confirm(PanelKind kind, bool hingedRight);

    // The kind and hinge side the user gave the panel before it was laid out again (a rebuild of
    // the casing, executive data loaded): a door of a long side gives the section its size, place
    // and side again. A plain panel leaves the section's door as the build made it.
    void Restore(PanelKind kind, qint16 hingeSide);

    // What the production data follow after a confirmed panel: the panel components and the
    // standard panel sizes again, the door of the section at the panel marked as edited in the
    // production data when the panel is a door, and the modules' drawing records anew. Throws
    // what the panel components throw.
    static void ApplyConfirmed(COffer& offer, infoPannelliSezione& module, const svilPann& panel);

    // The panel the production selection names on the face (0 to 5); none when its module, the
    // face or the panel is not in the unit's lists.
    static svilPann* SelectedPanel(COffer& offer, int faceIndex);

private:
    void ConfirmDoor(CBaseSect& section, PanelKind kind, bool hingedRight) const;

    COffer& m_offer;
    infoPannelliSezione& m_module;
    svilPann& m_panel;
    int m_nFaceIndex;
    CBaseSect* m_pSection = nullptr;
};
