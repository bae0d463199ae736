#pragma once

#include <functional>

class COffer;
struct infoPannelliSezione;

// What follows an omega profile that the user moves or lengthens in the production data: the
// omegas of its face that end at it or start from it, the doors of the sections beside a moved
// vertical omega and, with "Sposta omega adiacenti", the omegas that meet it on the other faces
// of its module, face after face. The moves change the offer's module records and the sections'
// door fields in place; the editor then writes its omega table back and recomputes the
// casing.
//
// An omega is named by its module index, its face index in the module's face list (0 to 5 for
// the faces 1 to 6) and its index in the face's omega list. The omega named still holds its
// position before the move: the caller applies the edited omega's new values itself. Every
// comparison of coordinates is an exact equality of the stored doubles, as the values entered
// and derived are whole millimetres. An index outside the model throws std::out_of_range.
// One object serves one edit of the editor's omega table.
class OmegaMoves
{
public:
    // The editor's table reads one omega (module, face and omega index) again from the model.
    using RowChanged = std::function<void(int module, int face, int omega)>;

    // shownFace: the face index whose omega rows the editor shows; only they are rewritten.
    OmegaMoves(COffer& offer, bool moveAdjacent, int shownFace, RowChanged rowChanged);

    // Moves the neighbours of an omega moved by (dX, dY) on its face: the omegas of the other
    // direction that end at it stretch, those that start one profile width past it (at it for
    // a division-only omega) follow and shrink. A length edit (dX the longer length of a
    // horizontal omega, dY of a vertical one) moves the omega standing at its end instead, with
    // its neighbours and, when the option is on, the omegas meeting it on the other faces.
    void MoveOmega(int omega, int module, int face, double dX, double dY, bool lengthEdit);

    // The doors beside a vertical omega moved by dX: the door right of it loses dX of its
    // length and starts dX further, the one left of it gains dX; their sections' door flags
    // say the production data edited them. True when a door changed.
    bool AdjustDoorsForOmega(int omega, int module, int face, double dX, double dY);

    // The omegas of the module's other faces that meet the omega, and those that meet them in
    // turn, moved with it; each face takes part once. The walk goes back one step when it
    // finds nothing, to try another face from there.
    void MoveAdjacentOmegas(int omega, int module, int face, double dX, double dY);

    // A door was changed by one of the moves, directly or while the adjacent omegas followed.
    bool DoorChanged() const { return m_bDoorChanged; }

private:
    struct Walk;
    struct Match;

    infoPannelliSezione& Module(int module) const;
    void FollowMovedOmega(infoPannelliSezione& record, int module, int face, int moved, int edited,
                          double dX, double dY);
    void MoveFoundOmega(int module, const Match& found, Walk& walk, double firstDX, double firstDY);
    void Changed(int module, int face, int omega) const;

    COffer& m_offer;
    bool m_bMoveAdjacent;
    int m_nShownFace;
    RowChanged m_rowChanged;
    bool m_bDoorChanged = false;
};
