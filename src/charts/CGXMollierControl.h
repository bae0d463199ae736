#pragma once

#include "air/CGas.h"
#include "charts/pnt.h"
#include "charts/ChartCellControl.h"

#include <QList>
#include <QPainterPath>
#include <QPoint>
#include <QRect>
#include <vector>

// The psychrometric (h-x) chart of moist air at 1.013 bar: dry-bulb temperature across, humidity
// ratio up (scale on the right), with the saturation curve, curves of 10 % to 90 % relative
// humidity, lines of constant enthalpy every kcal/kg, and on top the states of an air treatment
// joined into runs, red for winter and blue for summer.
//
// It draws in two ways. In a window (MollierChartWidget) it draws the point list its owner
// attaches to listaPunti. As a grid cell control (id kControlId) it draws the points that the
// cell's value text carries; StorePointsInCell writes that text.
class CGXMollierControl : public ChartCellControl
{
public:
    static constexpr int kControlId = 59149;
    // Longest point list a cell text may ask for.
    static constexpr int kMaxCellPoints = 10000;

    // window use
    CGXMollierControl();
    // cell use: bound to the grid whose cells it draws
    explicit CGXMollierControl(GridCore* grid);

    // The attached treatment points of window use; not owned.
    const QList<pnt>* listaPunti = nullptr;

    // Draws the chart into rect (pixels) with the points of listaPunti.
    void DrawChart(QPainter& painter, const QRect& rect) const;

    // The cell text of listaPunti, also stored as the value of the grid's current cell when that
    // cell is drawn by this control; detaches the list. Empty without a list.
    QString StorePointsInCell();

    // "count;" then "temp;ur;inverno;nuovoTratto;" per point, "." as decimal point
    static QString PointsToCellText(const QList<pnt>& points);
    // Reads a cell text; missing numbers read as 0, a negative count as no points, and no more
    // than kMaxCellPoints points are kept.
    static void ReadPointsFromCellText(const QString& text, QList<pnt>& points);

    void Draw(QPainter& painter, const QRectF& rect, int row, int col,
              const GridStyle& style) const override;

private:
    // The chart always spans -20 °C to 50 °C.
    static constexpr double tMin = -20.0;
    static constexpr double tMax = 50.0;
    static constexpr double margineV = 20.0;
    static constexpr double margineSx = 20.0;
    static constexpr double margineDx = 50.0;

    void DrawInto(QPainter& painter, const QRect& rect, const QList<pnt>* points) const;
    void DrawFrame(QPainter& painter) const;
    void DrawSaturationCurve(QPainter& painter) const;
    void DrawTemperatureGrid(QPainter& painter) const;
    void DrawRelativeHumidityCurves(QPainter& painter) const;
    void DrawAxisTexts(QPainter& painter) const;
    void DrawHumidityGrid(QPainter& painter) const;
    void DrawEnthalpyLines(QPainter& painter) const;
    void DrawTreatmentPoints(QPainter& painter, const QList<pnt>& points) const;
    // the first 3 × ((count − 4) / 3) + 1 scratch points as cubic Bézier segments
    void DrawPolyBezier(QPainter& painter, int count) const;

    // device x of a temperature in tenths of a degree, of a temperature, and device y of a
    // humidity ratio in 1/500 g/kg
    int XTenths(double tenths) const;
    int X(double t) const { return XTenths(10 * t); }
    int Y(double v) const;
    // g/kg at saturation from the sea-level pressure the chart's curves are sampled at
    double SaturationHumidityRatio(double t, double fraction) const;
    double HumidityRatio(double t, double rh) const;

    CGas m_gas;
    // set before each drawing
    mutable QRect rettangolo;
    mutable double vMax = 0;
    mutable QList<pnt> puntiCella;
    // sampled curve points, held so that painting allocates nothing of its own
    mutable std::vector<QPoint> m_scratch;
    mutable QPainterPath m_path;
};
