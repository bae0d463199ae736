/*
 * Keeps graphics in order, owns them and guards how they enter and leave. Add, AddBlockReference
 * and Append make their checks and then pass to Insert, which sets the graphic's owner; TakeOut
 * clears it again and hands the ownership to the caller. The drawing's own list also keeps the
 * selection in step, so that it holds no graphic that has left.
 */
#include "platform/cad/CadGraphicList.h"

#include "platform/cad/CadBlock.h"
#include "platform/cad/CadDrawing.h"
#include "platform/cad/CadGraphic.h"

CadGraphicList::CadGraphicList(CadDrawing& drawing, Holder holder, CadGraphic* parent)
    : m_drawing(drawing), m_holder(holder), m_parent(parent)
{
}

// Defined here because destroying the items needs the full CadGraphic, which the header only
// declares.
CadGraphicList::~CadGraphicList() = default;

CadGraphic* CadGraphicList::Item(int index) const
{
    return index >= 0 && index < Count() ? m_items[size_t(index)].get() : nullptr;
}

int CadGraphicList::IndexOf(const CadGraphic* graphic) const
{
    for (size_t i = 0; i < m_items.size(); ++i) {
        if (m_items[i].get() == graphic)
            return int(i);
    }
    return -1;
}

CadGraphic* CadGraphicList::Add(CadGraphicKind kind)
{
    if (m_holder == Holder::Block)
        return nullptr;
    return Insert(Count(), std::unique_ptr<CadGraphic>(new CadGraphic(m_drawing, kind)));
}

CadGraphic* CadGraphicList::Add()
{
    return Add(CadGraphicKind::Group);
}

CadGraphic* CadGraphicList::Append(std::unique_ptr<CadGraphic>&& graphic)
{
    // A refusal returns before the move, so the caller's pointer still owns the graphic.
    if (!graphic || m_holder == Holder::Block || &graphic->Drawing() != &m_drawing)
        return nullptr;
    // a graphic cannot go into its own children
    for (const CadGraphic* above = m_parent; above; above = above->Owner() ? above->Owner()->Parent() : nullptr) {
        // Otherwise the graphic would own the list that owns it, and nothing outside would hold
        // either.
        if (above == graphic.get())
            return nullptr;
    }
    return Insert(Count(), std::move(graphic));
}

CadGraphic* CadGraphicList::AddBlockReference(const QString& name, const CadPoint& at, double scaleX,
                                              double scaleY, double thirdFactor, double rotationRad)
{
    if (m_holder == Holder::Block)
        return nullptr;
    std::unique_ptr<CadGraphic> reference = NewReference(name, at, scaleX, scaleY, thirdFactor, rotationRad);
    return reference ? Insert(Count(), std::move(reference)) : nullptr;
}

// block to drawing: the base point to the origin, scaled, turned, then to the insertion point
std::unique_ptr<CadGraphic> CadGraphicList::NewReference(const QString& name, const CadPoint& at,
                                                         double scaleX, double scaleY,
                                                         double thirdFactor, double rotationRad) const
{
    const CadBlock* block = m_drawing.Block(name);
    if (!block)
        return nullptr;
    std::unique_ptr<CadGraphic> reference(new CadGraphic(m_drawing, CadGraphicKind::BlockReference));
    const CadPoint base = block->BasePoint();
    reference->m_blockName = name;
    // The rightmost factor acts first. With base (1, 0), scale 2, a quarter turn and insertion at
    // (10, 10), block point (3, 0) goes to (2, 0), (4, 0), (0, 4) and ends at (10, 14).
    reference->m_placement = CadMatrix::Translation(at.x, at.y, at.z) * CadMatrix::RotationZ(rotationRad)
                             * CadMatrix::Scaling(scaleX, scaleY, thirdFactor, {})
                             * CadMatrix::Translation(-base.x, -base.y, -base.z);
    return reference;
}

std::unique_ptr<CadGraphic> CadGraphicList::TakeOut(int index)
{
    if (index < 0 || index >= Count())
        return nullptr;
    std::unique_ptr<CadGraphic> graphic = std::move(m_items[size_t(index)]);
    m_items.erase(m_items.begin() + index);
    if (m_holder == Holder::Drawing)
        m_drawing.Selection().Remove(graphic.get());
    graphic->m_owner = nullptr;
    return graphic;
}

void CadGraphicList::RemoveAll()
{
    // Cleared while the graphics still exist. Emptying it whole is right, as Select() admits only
    // graphics of this list.
    if (m_holder == Holder::Drawing)
        m_drawing.Selection().Clear();
    m_items.clear();
}

CadExtents CadGraphicList::Extents() const
{
    CadExtents extents;
    for (const auto& graphic : m_items)
        extents.Add(graphic->Extents());
    return extents;
}

// Checks nothing: index must lie in 0 .. Count() and graphic must not be null. The returned
// pointer outlasts later inserts, since the vector moves only the owning pointers.
CadGraphic* CadGraphicList::Insert(int index, std::unique_ptr<CadGraphic> graphic)
{
    graphic->m_owner = this;
    return m_items.insert(m_items.begin() + index, std::move(graphic))->get();
}
