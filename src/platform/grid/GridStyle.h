#pragma once

#include <QColor>
#include <QString>
#include <array>
#include <optional>

class QFont;

// The look and behaviour of a grid cell. Every attribute is optional: a cell's own style is laid
// over the grid's standard style, and only the attributes it sets replace the standard ones.
// The value is part of the style, so copying a style copies the cell's text too.

enum class GridHAlign { Left, Center, Right };
enum class GridVAlign { Top, Center, Bottom };
enum class GridSide { Left, Top, Right, Bottom };
enum class GridStyleMode {
    Override, // the attributes set in the new style replace the cell's, the others stay
    Copy      // the new style replaces the cell's style as a whole
};

struct GridFont
{
    std::optional<QString> face;
    std::optional<double> size; // points
    std::optional<bool> bold;
    std::optional<bool> italic;
    std::optional<bool> underline;

    void Merge(const GridFont& over);
    // the font to draw with; unset attributes come from the application font
    QFont ToQFont() const;
    friend bool operator==(const GridFont&, const GridFont&) = default;
};

// One side of a cell's frame; width 0 draws no line.
struct GridBorder
{
    int width = 1; // pixels
    QColor color = Qt::black;
    friend bool operator==(const GridBorder&, const GridBorder&) = default;
};

struct GridStyle
{
    std::optional<QString> value;
    GridFont font;
    std::optional<QColor> textColor;
    std::optional<QColor> interior;
    std::optional<GridHAlign> horizontalAlignment;
    std::optional<GridVAlign> verticalAlignment;
    std::optional<bool> wrapText;
    std::array<std::optional<GridBorder>, 4> borders; // indexed by GridSide
    std::optional<bool> readOnly;
    std::optional<int> control; // cell control id (GridCellControl.h)
    // drop-down lists: one choice a line; tabbed lists split a line into columns at tabs
    std::optional<QString> choiceList;
    std::optional<int> choiceKeyColumn;  // tabbed list: the column that is stored as the value
    std::optional<int> choiceTextColumn; // tabbed list: the column shown
    // check boxes: the values of the ticked and the cleared box ("1" and "0" when unset)
    std::optional<QString> checkedValue;
    std::optional<QString> uncheckedValue;

    QString Value() const { return value.value_or(QString()); }
    std::optional<GridBorder>& Border(GridSide side) { return borders[size_t(side)]; }
    const std::optional<GridBorder>& Border(GridSide side) const { return borders[size_t(side)]; }
    void SetBorders(const GridBorder& border);

    // every attribute set in `over` replaces this style's
    void Merge(const GridStyle& over);
    bool IsEmpty() const { return *this == GridStyle(); }
    friend bool operator==(const GridStyle&, const GridStyle&) = default;
};
