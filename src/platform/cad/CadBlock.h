#pragma once

#include "platform/cad/CadGraphicList.h"
#include "platform/cad/CadMatrix.h"

#include <QString>

class CadDrawing;

// A named block definition: graphics drawn wherever a block reference places it; the base point
// is the block's point that lands on the reference's insertion point.
class CadBlock
{
public:
    CadBlock(CadDrawing& drawing, QString name, const CadPoint& basePoint);

    QString Name() const { return m_name; }
    CadPoint BasePoint() const { return m_basePoint; }
    CadGraphicList& Graphics() { return m_graphics; }
    const CadGraphicList& Graphics() const { return m_graphics; }

private:
    QString m_name;
    CadPoint m_basePoint;
    CadGraphicList m_graphics;
};
