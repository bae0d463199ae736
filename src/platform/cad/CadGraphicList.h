#pragma once

#include "platform/cad/CadExtents.h"

#include <QString>
#include <memory>
#include <vector>

class CadDrawing;
class CadGraphic;
enum class CadGraphicKind;

// An ordered list of graphics that owns them: the drawing's graphics, a block's graphics or the
// children of a graphic. A block's list takes no new graphics once the block is defined, so that
// blocks only ever use blocks defined before them.
class CadGraphicList
{
public:
    enum class Holder { Drawing, Block, Graphic };

    CadGraphicList(CadDrawing& drawing, Holder holder, CadGraphic* parent = nullptr);
    ~CadGraphicList();
    CadGraphicList(const CadGraphicList&) = delete;
    CadGraphicList& operator=(const CadGraphicList&) = delete;

    int Count() const { return int(m_items.size()); }
    // null when the index lies outside the list
    CadGraphic* Item(int index) const;
    // -1 when the graphic is not in this list
    int IndexOf(const CadGraphic* graphic) const;

    // a new graphic of the kind (an empty group by default) at the end of the list, on layer "0"
    CadGraphic* Add(CadGraphicKind kind);
    CadGraphic* Add();
    // takes in a graphic of the same drawing that stands nowhere (taken out or copied); null, and
    // the graphic left with the caller, when it belongs to another drawing or the list is a block's
    CadGraphic* Append(std::unique_ptr<CadGraphic>&& graphic);
    // a reference to the drawing's block `name` placed at `at`: the block's base point lands on
    // it, scaled by (scaleX, scaleY, thirdFactor) and turned by rotationRad about z;
    // null when no block has that name
    CadGraphic* AddBlockReference(const QString& name, const CadPoint& at, double scaleX,
                                  double scaleY, double thirdFactor, double rotationRad);
    // the graphic at index leaves the list (and the selection); null when there is none
    std::unique_ptr<CadGraphic> TakeOut(int index);
    void RemoveAll();

    CadExtents Extents() const;

    Holder GetHolder() const { return m_holder; }
    CadGraphic* Parent() const { return m_parent; }

private:
    friend class CadDrawing;
    friend class CadDrawingFile;
    friend class CadGraphic;
    friend class CadSelection;
    // the unchecked insert that block definitions, copies and the file reader use
    CadGraphic* Insert(int index, std::unique_ptr<CadGraphic> graphic);
    std::unique_ptr<CadGraphic> NewReference(const QString& name, const CadPoint& at, double scaleX,
                                             double scaleY, double thirdFactor, double rotationRad) const;

    CadDrawing& m_drawing;
    Holder m_holder;
    CadGraphic* m_parent;
    std::vector<std::unique_ptr<CadGraphic>> m_items;
};
