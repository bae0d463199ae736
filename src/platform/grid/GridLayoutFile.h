#pragma once

#include <QString>
#include <memory>

struct GridParam;

// Grid layout files: the plain-text form of a grid's parameter object (cells, styles, sizes,
// covered cells, page breaks, print settings), described in LAYOUT-FORMAT.md beside this file.
// Section data sheets, report pages and the price detail are authored or stored in it.
class GridLayoutFile
{
public:
    // null when the file cannot be read or is not a valid layout; error says why
    static std::unique_ptr<GridParam> Read(const QString& path, QString* error = nullptr);
    // writes the whole file or, on failure, leaves an existing file as it was
    static bool Write(const GridParam& param, const QString& path, QString* error = nullptr);

    static std::unique_ptr<GridParam> FromText(const QString& text, QString* error = nullptr);
    static QString ToText(const GridParam& param);
};
