#pragma once

#include <QString>
#include <QStringList>
#include <memory>

class CadDrawing;
class CadGraphic;

// The native drawing file (".tcw"): UTF-8 text described in DRAWING-FORMAT.md beside this file.
// A damaged file is refused whole, its line named.
class CadDrawingFile
{
public:
    static std::unique_ptr<CadDrawing> Read(const QString& path, QString* error = nullptr);
    // writes the whole file or, on failure, leaves an existing file as it was
    static bool Write(const CadDrawing& drawing, const QString& path, QString* error = nullptr);

    static std::unique_ptr<CadDrawing> FromText(const QString& text, QString* error = nullptr);
    static QString ToText(const CadDrawing& drawing);

private:
    class Reader;
    static void WriteGraphic(const CadGraphic& graphic, int depth, QStringList& lines);
};
