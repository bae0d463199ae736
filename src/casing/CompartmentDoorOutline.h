#pragma once

class COffer;
struct infoPannelliSezione;

// Draws the plan outline of a door leaf of the given width hinged at position x: eight lines in
// the plan view, one new object group, the part code as their section. side 1 opens the leaf
// toward the unit's base line; closed draws it shut; inset narrows the leaf's inner edge.
void AddCadFrameObjects(COffer& offer, infoPannelliSezione& module, double x, double width, int partCode,
                        int side, bool hingeFlag, bool clearanceFlag, bool closed, double inset);
