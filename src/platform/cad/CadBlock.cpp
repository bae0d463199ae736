/*
 * Builds a block whose graphic list is marked as held by a block.
 */
#include "platform/cad/CadBlock.h"

CadBlock::CadBlock(CadDrawing& drawing, QString name, const CadPoint& basePoint)
    : m_name(std::move(name)), m_basePoint(basePoint), m_graphics(drawing, CadGraphicList::Holder::Block)
{
}
