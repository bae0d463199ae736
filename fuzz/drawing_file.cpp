// Arbitrary text read as a drawing file (".tcw"). The reader may refuse it but never crash, hang
// or ask for unbounded memory; what it accepts must write back to a text that reads the same, and
// its graphics must measure and copy.
// Run: scripts/fuzz.sh drawing_file
#include "platform/cad/CadDrawing.h"
#include "platform/cad/CadDrawingFile.h"
#include "platform/cad/CadGraphic.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const std::unique_ptr<CadDrawing> drawing = CadDrawingFile::FromText(text);
    if (!drawing)
        return 0;

    const QString written = CadDrawingFile::ToText(*drawing);
    const std::unique_ptr<CadDrawing> again = CadDrawingFile::FromText(written);
    if (!again || CadDrawingFile::ToText(*again) != written)
        std::abort();

    CadDrawing target;
    drawing->Selection().SelectAll();
    drawing->Selection().Extents();
    for (int i = 0; i < drawing->Graphics().Count(); ++i)
        target.Graphics().Append(drawing->Graphics().Item(i)->CopyInto(target));
    drawing->Selection().MakeBlock(QStringLiteral("Gruppo1"));
    return 0;
}
