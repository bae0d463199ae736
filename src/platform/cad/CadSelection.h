#pragma once

#include "platform/cad/CadExtents.h"

#include <QList>
#include <QString>

class CadDrawing;
class CadGraphic;

// The selected graphics of a drawing, in the order they were selected. Only graphics that stand
// in the drawing's own graphics can be selected; one that leaves them leaves the selection.
class CadSelection
{
public:
    explicit CadSelection(CadDrawing& drawing) : m_drawing(drawing) {}

    int Count() const { return int(m_graphics.size()); }
    // null outside 0 .. count - 1
    CadGraphic* Item(int index) const;
    bool Contains(const CadGraphic* graphic) const { return m_graphics.contains(graphic); }
    CadExtents Extents() const;

    void SelectAll();
    void Clear() { m_graphics.clear(); }

    // The selected graphics move, in drawing order, into a new block whose base point is the
    // selection's minimum corner, and one reference to it, placed there, takes the place of the
    // first of them; the reference is returned and the selection cleared. A name already defined
    // gets "_2", "_3" ... so that earlier references keep their look. Null for an empty selection.
    CadGraphic* MakeBlock(const QString& name);

private:
    friend class CadGraphic;
    friend class CadGraphicList;
    void Add(CadGraphic* graphic);
    void Remove(const CadGraphic* graphic);

    CadDrawing& m_drawing;
    QList<const CadGraphic*> m_graphics;
};
