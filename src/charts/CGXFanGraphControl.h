#pragma once

#include "charts/ChartCellControl.h"
#include "charts/linea.h"

#include <QList>
#include <QRect>
#include <QString>

// The characteristic chart of a fan: static pressure up against air flow across, with curves at
// several speeds, families of power and sound curves with value labels, and single points such as
// the working point; linear or natural-logarithm axes.
//
// In a window (FanGraphWidget) it owns its curves, filled with AddLine, and shows the ready
// picture nomeImmagine instead when that is set. As a grid cell control (id kControlId) it draws
// the curves that the cell's value text carries; StoreLinesInCell writes that text.
class CGXFanGraphControl : public ChartCellControl
{
public:
    static constexpr int kControlId = 59148;
    // Most curves a cell text may ask for, and most points of one curve.
    static constexpr int kMaxCellEntries = 10000;

    // window use: right margin 10 px
    CGXFanGraphControl();
    // cell use: right margin 100 px, bound to the grid whose cells it draws
    explicit CGXFanGraphControl(GridCore* grid);

    // a chart picture to show instead of the drawing (window use)
    QString nomeImmagine;
    // True when the chart names a picture file that is there to be shown.
    bool HasPicture() const;
    // logarithmic axes; a cell's text sets it on every drawing
    mutable bool logaritmico = false;

    // Appends a copy of the curve; a curve without points is refused.
    void AddLine(const linea& curve);
    void RemoveAllLines();
    const QList<linea>& Lines() const { return linee; }

    // The cell text of the curves and the axes, also stored as the value of the grid's current
    // cell when that cell is drawn by this control.
    QString StoreLinesInCell() const;

    static QString LinesToCellText(const QList<linea>& lines, bool logarithmic);
    // Reads a cell text; missing numbers read as 0, negative counts as none, no list is sized
    // above kMaxCellEntries, and a curve that declares no points is left out.
    static void ReadLinesFromCellText(const QString& text, QList<linea>& lines, bool& logarithmic);

    // Draws the curves into rect (pixels); nothing when the rectangle is smaller than the margins.
    void DrawChart(QPainter& painter, const QRect& rect) const;

    void Draw(QPainter& painter, const QRectF& rect, int row, int col,
              const GridStyle& style) const override;

private:
    struct Plot;
    void DrawGridAndLabels(QPainter& painter, const Plot& plot) const;
    void DrawCurvesAndTitles(QPainter& painter, const Plot& plot) const;
    // an axis title in the language of the window, or of the print for a cell
    QString AxisTitle(int textNumber, const char* fallback) const;

    int margineSx = 50;
    int margineInf = 50;
    int margineSup = 30;
    int margineDx;
    int divisioniX = 6;
    int divisioniY = 6;
    bool m_printed = false; // a cell of a data sheet or report
    mutable QList<linea> linee;
};
