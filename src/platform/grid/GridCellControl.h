#pragma once

#include "platform/grid/GridStyle.h"

#include <QStringList>

class QPaintDevice;
class QPainter;
class QRectF;
class QSizeF;

// Cell controls decide how a cell shows its value, and how the grid window lets the user change
// it. A cell names its control by id in its style; a grid knows the built-in controls below and
// any control registered on it (GridCore::RegisterControl), such as picture, chart and drawing
// cells, which derive from GridStaticControl and draw themselves.
enum GridControlId : int {
    GridControlEdit = 1,          // text typed into the cell (the default)
    GridControlStatic = 2,        // shown, never edited
    GridControlCheckBox = 3,      // a box ticked and cleared by a click
    GridControlComboBox = 4,      // drop-down list; the value is the chosen line
    GridControlTabbedComboBox = 5 // drop-down list of lines split at tabs: the value is the
                                  // key column of the chosen line, the cell shows its text column
};

// How the grid window edits a cell.
enum class GridEditor { None, Text, List, CheckBox };

class GridCellControl
{
public:
    virtual ~GridCellControl() = default;
    virtual GridEditor Editor() const = 0;
    virtual QString DisplayText(const GridStyle& style) const { return style.Value(); }
    // Draws the cell's content into rect (device coordinates); the grid has filled the interior
    // and draws the frame afterwards.
    virtual void Draw(QPainter& painter, const QRectF& rect, int row, int col,
                      const GridStyle& style) const;
};

class GridStaticControl : public GridCellControl
{
public:
    GridEditor Editor() const override { return GridEditor::None; }
};

class GridEditControl : public GridCellControl
{
public:
    GridEditor Editor() const override { return GridEditor::Text; }
};

class GridCheckBoxControl : public GridCellControl
{
public:
    GridEditor Editor() const override { return GridEditor::CheckBox; }
    QString DisplayText(const GridStyle&) const override { return QString(); }
    void Draw(QPainter& painter, const QRectF& rect, int row, int col,
              const GridStyle& style) const override;

    static bool IsChecked(const GridStyle& style);
    static QString CheckedValue(const GridStyle& style);
    static QString UncheckedValue(const GridStyle& style);
};

class GridComboBoxControl : public GridCellControl
{
public:
    explicit GridComboBoxControl(bool tabbed) : m_tabbed(tabbed) {}
    GridEditor Editor() const override { return GridEditor::List; }
    QString DisplayText(const GridStyle& style) const override;

    // the texts the list shows, in order
    QStringList ChoiceTexts(const GridStyle& style) const;
    // the value stored for the choice at index, and the index of the choice a value stands for
    // (-1 when none)
    QString ChoiceValue(const GridStyle& style, int index) const;
    int ChoiceIndex(const GridStyle& style, const QString& value) const;

private:
    QString LineValue(const GridStyle& style, const QString& line) const;

    bool m_tabbed;
};

// Device pixels per pixel of the 96-dpi grid raster: 1 on the screen, 12.5 on a 1200-dpi PDF.
double GridDeviceScale(const QPaintDevice* device);
// The width in device pixels a cell needs to show the text whole in the style's font, with the
// margins a static cell's text keeps.
int GridCellTextWidth(const QPaintDevice* device, const GridStyle& style, const QString& text);
// The size in grid pixels a cell needs to print the text whole in the style's font (measured at a
// printer's resolution, where letters are not widened to whole screen pixels), with the margins
// a cell's text keeps: on one line, or wrapped at blanks within wrapWidth when that is above 0.
QSizeF GridPrintedTextSize(const GridStyle& style, const QString& text, double wrapWidth = 0.0);
// The width in grid pixels of the widest character of the font, at a printer's resolution.
double GridPrintedWidestCharacter(const GridFont& font);
// A width GridPrintedTextSize's one-line width never exceeds, taken without shaping the text: its
// characters and one more times the font's widest (GridPrintedWidestCharacter); infinite for a text with a
// character beyond Latin-1 or a control character (a tab's stop, a glyph from another font).
double GridPrintedTextWidthAtMost(const QString& text, double widestCharacter);

// Paints one cell's interior and the control's content.
void PaintGridCell(QPainter& painter, const QRectF& rect, int row, int col,
                   const GridStyle& style, const GridCellControl& control);
// Paints the frame of a cell; after the grid lines, so that the frame stays on top.
void PaintGridCellBorders(QPainter& painter, const QRectF& rect, const GridStyle& style);
