/*
 * Holds pointers to graphics that the drawing owns, without duplicates and in the order they were
 * picked. Extents and MakeBlock work on that list. MakeBlock also changes the drawing itself, so
 * pointers stay good while their graphics move from the drawing's list into the block's.
 */
#include "platform/cad/CadSelection.h"

#include "platform/cad/CadBlock.h"
#include "platform/cad/CadDrawing.h"
#include "platform/cad/CadGraphic.h"

#include <vector>

CadGraphic* CadSelection::Item(int index) const
{
    return index >= 0 && index < Count() ? const_cast<CadGraphic*>(m_graphics[index]) : nullptr;
}

CadExtents CadSelection::Extents() const
{
    CadExtents extents;
    for (const CadGraphic* graphic : m_graphics)
        extents.Add(graphic->Extents());
    return extents;
}

void CadSelection::SelectAll()
{
    m_graphics.clear();
    const CadGraphicList& graphics = m_drawing.Graphics();
    for (int i = 0; i < graphics.Count(); ++i)
        m_graphics.append(graphics.Item(i));
}

CadGraphic* CadSelection::MakeBlock(const QString& name)
{
    if (m_graphics.isEmpty())
        return nullptr;
    QString blockName = name;
    for (int n = 2; m_drawing.Block(blockName); ++n)
        blockName = QStringLiteral("%1_%2").arg(name).arg(n);
    // Read before anything is taken out: graphics leaving the drawing also leave the selection,
    // which would then have no extents.
    const CadPoint base = Extents().Min();

    CadGraphicList& graphics = m_drawing.Graphics();
    std::vector<std::unique_ptr<CadGraphic>> taken;
    int first = 0;
    // Backwards, so that a removal does not shift the indexes still to come. With 1 and 3
    // selected, taken holds 3, 1 and first ends as 1; the reversed loop below restores drawing
    // order.
    for (int i = graphics.Count() - 1; i >= 0; --i) {
        if (Contains(graphics.Item(i))) {
            taken.push_back(graphics.TakeOut(i));
            first = i;
        }
    }
    auto block = std::make_unique<CadBlock>(m_drawing, blockName, base);
    for (auto it = taken.rbegin(); it != taken.rend(); ++it)
        block->Graphics().Insert(block->Graphics().Count(), std::move(*it));
    m_drawing.AppendBlock(std::move(block));
    m_graphics.clear();
    return graphics.Insert(first, graphics.NewReference(blockName, base, 1, 1, 1, 0));
}

void CadSelection::Add(CadGraphic* graphic)
{
    if (!m_graphics.contains(graphic))
        m_graphics.append(graphic);
}

void CadSelection::Remove(const CadGraphic* graphic)
{
    m_graphics.removeAll(graphic);
}
