#pragma once

#include <QString>
#include <memory>
#include <vector>

class CadDrawing;

// The drawing engine: the drawings it has open, each by the full path it was opened from.
class CadApplication
{
public:
    CadApplication();
    ~CadApplication();

    // The engine's version text. Version 16 writes every dimension variable and draws a double
    // line as one graphic of its own.
    static QString Version() { return QStringLiteral("16"); }

    int DrawingCount() const { return int(m_drawings.size()); }
    CadDrawing* DrawingAt(int index) const;
    // the open drawing whose full name is path (compared as absolute paths); null when none
    CadDrawing* Drawing(const QString& path) const;
    // Opens a ".tcw" drawing; a drawing already open from that path is returned as it is.
    // Null, with the reason in error, when the file cannot be read or is damaged.
    CadDrawing* Open(const QString& path, QString* error = nullptr);
    // closes the drawing without saving it; the pointer is gone afterwards
    void Close(CadDrawing* drawing);

private:
    std::vector<std::unique_ptr<CadDrawing>> m_drawings;
};
