#pragma once

#include <QString>

class CadDrawing;

// Writes a drawing as a DXF file of version R2000 ("AC1015") through dxflib (see README.md for
// what each kind of graphic becomes). Numbers are written with "." whatever the locale; texts in
// the code page ANSI_1252, what lies outside it as "\U+XXXX", as R2000 files carry them.
class CadDxfWriter
{
public:
    // the application id under which the entities carry the drawing's own properties
    // ("IDSECTION", "Info", "Mirror") as extended data
    static const char* const kApplicationId;

    // False, with the reason, when the file cannot be written; a file already at path is then
    // left as it was.
    static bool Write(const CadDrawing& drawing, const QString& path, QString* error = nullptr);

private:
    class Writer;
};
