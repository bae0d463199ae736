/*
 * Holds a drawing's layers, blocks, graphics and properties, and owns its layers and blocks
 * through unique pointers. Lookups by index or name return null when nothing fits, and names are
 * compared with case. Layers and blocks are added at the end, so indexes already in use stay
 * valid. Saving goes through CadDrawingFile.
 */
#include "platform/cad/CadDrawing.h"

#include "platform/cad/CadBlock.h"
#include "platform/cad/CadDrawingFile.h"
#include "platform/cad/CadGraphic.h"
#include "platform/cad/CadLayer.h"

#include <QFileInfo>

namespace {

template <typename T>
T* itemAt(const std::vector<std::unique_ptr<T>>& items, int index)
{
    return index >= 0 && size_t(index) < items.size() ? items[size_t(index)].get() : nullptr;
}

template <typename T>
T* itemNamed(const std::vector<std::unique_ptr<T>>& items, const QString& name)
{
    for (const auto& item : items) {
        if (item->Name() == name)
            return item.get();
    }
    return nullptr;
}

} // namespace

CadDrawing::CadDrawing() : m_selection(*this), m_graphics(*this, CadGraphicList::Holder::Drawing)
{
    // Every new drawing starts with layer "0"; adding that name again just returns it.
    AddLayer(QStringLiteral("0"));
    m_properties.Add(QStringLiteral("TileMode"), qint16(1));
    m_properties.Add(QStringLiteral("AutoCADVersion"), QStringLiteral("AC1015"));
}

CadDrawing::~CadDrawing() = default;

bool CadDrawing::SaveAs(const QString& path, QString* error)
{
    const QFileInfo file(path);
    if (file.suffix().compare(QLatin1String("tcw"), Qt::CaseInsensitive) != 0) {
        if (error)
            *error = QStringLiteral("%1: drawings are written as .tcw files only").arg(path);
        return false;
    }
    if (!CadDrawingFile::Write(*this, path, error))
        return false;
    // Reached only after a successful write, so a failed save keeps the former name.
    m_fullName = file.absoluteFilePath();
    return true;
}

CadLayer* CadDrawing::LayerAt(int index) const
{
    return itemAt(m_layers, index);
}

CadLayer* CadDrawing::Layer(const QString& name) const
{
    return itemNamed(m_layers, name);
}

CadLayer* CadDrawing::AddLayer(const QString& name)
{
    // A name in use returns the existing layer, unlike AddBlock, which returns null.
    if (CadLayer* layer = Layer(name))
        return layer;
    m_layers.push_back(std::make_unique<CadLayer>(*this, name));
    return m_layers.back().get();
}

CadBlock* CadDrawing::BlockAt(int index) const
{
    return itemAt(m_blocks, index);
}

CadBlock* CadDrawing::Block(const QString& name) const
{
    return itemNamed(m_blocks, name);
}

CadBlock* CadDrawing::AddBlock(const QString& name, CadGraphic* content, const CadPoint& basePoint)
{
    // Checked before anything is moved, so a refusal leaves the content intact.
    if (Block(name) || (content && &content->Drawing() != this))
        return nullptr;
    auto block = std::make_unique<CadBlock>(*this, name, basePoint);
    if (content) {
        CadGraphicList& children = content->Children();
        // Moves the children rather than copying them: taking the first and inserting at the end
        // keeps their order and leaves content empty. Null content makes an empty block.
        while (children.Count() > 0)
            block->Graphics().Insert(block->Graphics().Count(), children.TakeOut(0));
    }
    return AppendBlock(std::move(block));
}

// Does not check the name; of two blocks with one name, Block() would find the first, so callers
// must check beforehand as AddBlock does.
CadBlock* CadDrawing::AppendBlock(std::unique_ptr<CadBlock> block)
{
    m_blocks.push_back(std::move(block));
    return m_blocks.back().get();
}
