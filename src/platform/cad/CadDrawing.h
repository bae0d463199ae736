#pragma once

#include "platform/cad/CadGraphicList.h"
#include "platform/cad/CadMatrix.h"
#include "platform/cad/CadProperties.h"
#include "platform/cad/CadSelection.h"

#include <QString>
#include <memory>
#include <vector>

class CadBlock;
class CadGraphic;
class CadLayer;

// One drawing: its properties, layers, block definitions, graphics and selection. A new drawing
// has the layer "0", on which graphics made without a layer lie, and the properties "TileMode"
// (16-bit, 1) and "AutoCADVersion" (text, "AC1015").
class CadDrawing
{
public:
    CadDrawing();
    ~CadDrawing();
    CadDrawing(const CadDrawing&) = delete;
    CadDrawing& operator=(const CadDrawing&) = delete;

    // the path the drawing was opened from or last saved to; empty for a new drawing
    QString FullName() const { return m_fullName; }
    // writes the drawing as a ".tcw" file (DRAWING-FORMAT.md) and takes path as its full name;
    // any other extension is refused. On failure the file and the full name stay as they were.
    bool SaveAs(const QString& path, QString* error = nullptr);

    // clears the selection and keeps the graphics
    void Reset() { m_selection.Clear(); }

    CadProperties& Properties() { return m_properties; }
    const CadProperties& Properties() const { return m_properties; }

    int LayerCount() const { return int(m_layers.size()); }
    CadLayer* LayerAt(int index) const;
    // null when there is no layer of that name (names compare exactly)
    CadLayer* Layer(const QString& name) const;
    // the layer of that name, made when there is none
    CadLayer* AddLayer(const QString& name);
    CadLayer* DefaultLayer() const { return m_layers.front().get(); }

    CadGraphicList& Graphics() { return m_graphics; }
    const CadGraphicList& Graphics() const { return m_graphics; }
    CadSelection& Selection() { return m_selection; }
    const CadSelection& Selection() const { return m_selection; }

    int BlockCount() const { return int(m_blocks.size()); }
    CadBlock* BlockAt(int index) const;
    // null when no block has that name
    CadBlock* Block(const QString& name) const;
    // A new block from the children of content (a graphic of this drawing; they move into the
    // block, content stays behind empty); null content makes an empty block. Null, and nothing
    // changed, when the name is already defined.
    CadBlock* AddBlock(const QString& name, CadGraphic* content, const CadPoint& basePoint);

private:
    friend class CadApplication;
    friend class CadDrawingFile;
    friend class CadGraphic;
    friend class CadSelection;
    CadBlock* AppendBlock(std::unique_ptr<CadBlock> block);

    QString m_fullName;
    CadProperties m_properties;
    std::vector<std::unique_ptr<CadLayer>> m_layers;
    std::vector<std::unique_ptr<CadBlock>> m_blocks;
    CadSelection m_selection;
    // last: its graphics go first, while layers and blocks still stand
    CadGraphicList m_graphics;
};
