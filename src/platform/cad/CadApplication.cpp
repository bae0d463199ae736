/*
 * Keeps the list of open drawings and owns them, handing out plain pointers that hold until Close
 * or the end of the application object. Paths are made absolute before they are stored or
 * compared, so a relative and an absolute spelling of one path find the same drawing.
 */
#include "platform/cad/CadApplication.h"

#include "platform/cad/CadDrawing.h"
#include "platform/cad/CadDrawingFile.h"

#include <QFileInfo>

CadApplication::CadApplication() = default;

// Defined here, where CadDrawing is a complete type, because the unique_ptr elements need that to
// delete their drawings.
CadApplication::~CadApplication() = default;

CadDrawing* CadApplication::DrawingAt(int index) const
{
    return index >= 0 && index < DrawingCount() ? m_drawings[size_t(index)].get() : nullptr;
}

CadDrawing* CadApplication::Drawing(const QString& path) const
{
    const QString fullName = QFileInfo(path).absoluteFilePath();
    for (const auto& drawing : m_drawings) {
        if (drawing->FullName() == fullName)
            return drawing.get();
    }
    return nullptr;
}

CadDrawing* CadApplication::Open(const QString& path, QString* error)
{
    if (CadDrawing* open = Drawing(path))
        return open;
    std::unique_ptr<CadDrawing> drawing = CadDrawingFile::Read(path, error);
    if (!drawing)
        return nullptr;
    // Drawing() searches by this name, so it must be set for a second Open to find the drawing.
    drawing->m_fullName = QFileInfo(path).absoluteFilePath();
    m_drawings.push_back(std::move(drawing));
    return m_drawings.back().get();
}

void CadApplication::Close(CadDrawing* drawing)
{
    // A pointer that is not in the list, null included, removes nothing.
    std::erase_if(m_drawings, [drawing](const auto& open) { return open.get() == drawing; });
}
