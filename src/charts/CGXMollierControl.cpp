/*
 * Draws a humidity chart, with temperature across and humidity ratio up, and joins treatment
 * points on it with lines. Draw reads the points from a cell's text, DrawChart uses the list that
 * listaPunti points to, and both go through DrawInto. That method sets rettangolo and vMax first,
 * because the coordinate mapping reads them, and then paints layer upon layer. Heights are counted
 * in steps of 1/500 g/kg: a humidity ratio is multiplied by 500 before it goes to Y, and vMax /
 * 500 is the top of the scale in g/kg. The sampled curves share one scratch buffer, so each is
 * painted before the next is sampled.
 */
#include "charts/CGXMollierControl.h"

#include "air/UnitFactors.h"
#include "platform/values/NumberHelpers.h"
#include "charts/ChartPainting.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

// Length of m_scratch; the sampling loops stop at it.
constexpr int kScratchPoints = 10000;
// the curves are sampled at sea-level pressure, in kPa as the chart always took it
constexpr float kSeaLevelKPa = 101.325f;

const QColor kGrey(128, 128, 128);
const QColor kNavy(0, 0, 128);
const QColor kEnthalpy(218, 171, 165);
const QColor kWinter(255, 0, 0);
const QColor kSummer(0, 0, 255);

// Not cosmetic, so the line width follows the painter's scale.
QPen solidPen(const QColor& colour, double width)
{
    QPen pen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    pen.setCosmetic(false);
    return pen;
}

} // namespace

CGXMollierControl::CGXMollierControl()
    : m_scratch(kScratchPoints)
{
}

CGXMollierControl::CGXMollierControl(GridCore* grid)
    : ChartCellControl(grid)
    , m_scratch(kScratchPoints)
{
}

QString CGXMollierControl::PointsToCellText(const QList<pnt>& points)
{
    QString text = QString::asprintf("%d;", int(points.size()));
    for (const pnt& point : points)
        text += QString::asprintf("%.2f;%.2f;%d;%d;", point.temp, point.ur, point.inverno ? 1 : 0,
                                  point.nuovoTratto ? 1 : 0);
    return text;
}

void CGXMollierControl::ReadPointsFromCellText(const QString& text, QList<pnt>& points)
{
    int position = 0;
    const qint32 count = StringToLong(GetNextSemicolonToken(text, position));
    // The count comes from text and is limited before it sizes the list. The loop then sets all
    // four fields of each point, so nothing remains from the cell drawn before.
    points.resize(std::clamp<qint32>(count, 0, kMaxCellPoints));
    for (pnt& point : points) {
        point.temp = StringToDouble(GetNextSemicolonToken(text, position));
        point.ur = StringToDouble(GetNextSemicolonToken(text, position));
        point.inverno = StringToLong(GetNextSemicolonToken(text, position)) != 0;
        point.nuovoTratto = StringToLong(GetNextSemicolonToken(text, position)) != 0;
    }
}

QString CGXMollierControl::StorePointsInCell()
{
    if (!listaPunti)
        return QString();
    const QString text = PointsToCellText(*listaPunti);
    StoreInCurrentCell(text);
    // The list is not owned, only let go. Until listaPunti is set again, a second call returns an
    // empty string and DrawChart draws the chart without points.
    listaPunti = nullptr;
    return text;
}

void CGXMollierControl::Draw(QPainter& painter, const QRectF& rect, int, int,
                             const GridStyle& style) const
{
    const QString text = style.Value();
    if (rect.width() <= 1 || rect.height() <= 1 || text.isEmpty())
        return;
    ReadPointsFromCellText(text, puntiCella);
    painter.save();
    painter.setClipRect(rect, Qt::IntersectClip);
    DrawInto(painter, ScaleToGridPixels(painter, rect), &puntiCella);
    painter.restore();
}

void CGXMollierControl::DrawChart(QPainter& painter, const QRect& rect) const
{
    painter.save();
    DrawInto(painter, rect, listaPunti);
    painter.restore();
}

void CGXMollierControl::DrawInto(QPainter& painter, const QRect& rect, const QList<pnt>* points) const
{
    rettangolo = rect;
    // Below 35 °C the scale ends at the humidity ratio of saturated air at tMax; otherwise it ends
    // at 14000, which is 28 g/kg.
    vMax = tMax < 35 ? 500 * HumidityRatio(tMax, 100) : 14000;
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBackgroundMode(Qt::OpaqueMode);
    painter.setBackground(Qt::white);
    painter.setBrush(Qt::NoBrush);
    painter.setFont(ChartFont(painter, 7));

    // Later layers cover earlier ones, and text paints a white box behind itself, so the treatment
    // points come last.
    DrawFrame(painter);
    DrawSaturationCurve(painter);
    DrawTemperatureGrid(painter);
    DrawRelativeHumidityCurves(painter);
    DrawAxisTexts(painter);
    DrawHumidityGrid(painter);
    DrawEnthalpyLines(painter);
    if (points && !points->isEmpty())
        DrawTreatmentPoints(painter, *points);
}

int CGXMollierControl::XTenths(double tenths) const
{
    // Takes tenths of a degree. On a scale from -20 to 40, 100 tenths give (100 + 200) / 600, the
    // middle of the width between the margins.
    const double width = rettangolo.width() - margineSx - margineDx;
    return ToDeviceUnits(rettangolo.left() + margineSx + (tenths - 10 * tMin) / (10 * (tMax - tMin)) * width);
}

int CGXMollierControl::Y(double v) const
{
    const double height = rettangolo.height() - 2 * margineV;
    const double bottom = rettangolo.top() + rettangolo.height();
    // The same margin stands above and below: 0 lies margineV above the bottom, and vMax lies
    // margineV below the top.
    return ToDeviceUnits(bottom - margineV - height * v / vMax);
}

// Gives g/kg at sea-level pressure from the share of the vapour pressure, 0 to 1. HumidityRatio
// takes percent and the pressure kHumidifierPressureBar, so the two are not interchangeable.
double CGXMollierControl::SaturationHumidityRatio(double t, double fraction) const
{
    const double pv = fraction * m_gas.GetSaturationPressure(t);
    return m_gas.GetMolarMassRatio() * pv / (kSeaLevelKPa - pv) * 1000;
}

double CGXMollierControl::HumidityRatio(double t, double rh) const
{
    return m_gas.GetHumidityRatio(t, rh, kHumidifierPressureBar);
}

void CGXMollierControl::DrawPolyBezier(QPainter& painter, int count) const
{
    // C division: fewer than 4 samples draw nothing
    const int used = 3 * ((count - 4) / 3) + 1;
    // The samples serve as control points, so the curve passes through every third one. With 12
    // samples used is 7, the start and two segments; the last three to five samples are left off,
    // and fewer than 7 draw nothing.
    if (used < 4)
        return;
    // Clearing a kept path lets its memory serve the next curve.
    m_path.clear();
    m_path.moveTo(m_scratch[0]);
    for (int i = 1; i + 2 < used; i += 3)
        m_path.cubicTo(m_scratch[i], m_scratch[i + 1], m_scratch[i + 2]);
    painter.drawPath(m_path);
}

void CGXMollierControl::DrawFrame(QPainter& painter) const
{
    // Only the bottom and the right side are drawn; the saturation curve bounds the chart on the
    // other side.
    painter.setPen(solidPen(Qt::black, 1));
    const QPoint corner(X(tMax), Y(0));
    painter.drawLine(QPoint(X(tMin), Y(0)), corner);
    painter.drawLine(corner, QPoint(X(tMax), Y(vMax)));
}

void CGXMollierControl::DrawSaturationCurve(QPainter& painter) const
{
    painter.setPen(solidPen(Qt::black, 2));
    const double step = double(0.01f);
    int count = 0;
    // Samples run up to 10 degrees past tMax, because DrawPolyBezier leaves off the last few. On a
    // scale from -20 to 40 that is about 7000 samples, within the buffer.
    for (double t = tMin; t <= tMax + 10 && count < kScratchPoints; t += step) {
        const double xs = SaturationHumidityRatio(t, 1.0);
        double tenths = std::floor(10 * t);
        double v = std::floor(500 * xs);
        // On a short scale the samples past the end are held at the corner of the frame, so the
        // extra ones do not run out of the chart.
        if (tMax < 35) {
            tenths = std::min(tenths, 10 * tMax);
            v = std::min(v, vMax);
        }
        m_scratch[count++] = QPoint(XTenths(tenths), Y(v));
        if (xs > vMax / 500)
            break;
    }
    DrawPolyBezier(painter, count);
}

void CGXMollierControl::DrawTemperatureGrid(QPainter& painter) const
{
    // On a scale from -20 to 40 and 600 px wide the test below gives 205 / 600 * 600 / 10 = 20.5,
    // so the grid advances by half degrees; under 10 it advances by five degrees.
    const double width = rettangolo.width() - margineSx - margineDx;
    // the half-degree test measures from 5 − 10 tMin tenths, as the chart always did
    const double step = (5 - 10 * tMin) / (10 * (tMax - tMin)) * width / 10 >= 10 ? 0.5 : 5.0;
    const QPen black = solidPen(Qt::black, 1);
    const QPen grey = solidPen(kGrey, 1);
    int lastX = 0;
    for (double t = tMin; t <= tMax; t += step) {
        const double xs = SaturationHumidityRatio(t, 1.0);
        const int x = XTenths(std::floor(10 * t));
        // Keeps lines at least 10 px apart. A half degree draws nothing itself, but when it passes
        // this test it counts as the last position.
        if (std::abs(x - lastX) < 10)
            continue;
        lastX = x;
        double v = 500 * xs;
        if (tMax > 35)
            v = std::min(v, vMax);
        const QPoint top(X(t), Y(v));
        // Steps of 0.5 and 5 add up without rounding error, so these exact comparisons hold when
        // tMin is a multiple of 0.5.
        if (std::fmod(t, 5.0) == 0) {
            painter.setPen(black);
            painter.drawLine(top, QPoint(X(t), Y(-2)));
        } else if (t == std::floor(t)) {
            painter.setPen(grey);
            painter.drawLine(top, QPoint(X(t), Y(0)));
        }
    }
}

void CGXMollierControl::DrawRelativeHumidityCurves(QPainter& painter) const
{
    const double step = double(0.05f);
    for (int tenth = 1; tenth <= 9; ++tenth) {
        const double phi = tenth / 10.0;
        painter.setPen(solidPen(kNavy, 1));
        int count = 0;
        // Where the curve leaves through the top edge, or the right edge if it does not; the label
        // falls back on it.
        int exitX = X(tMax);
        for (double t = tMin; t <= tMax + 0.5 && count < kScratchPoints; t += step) {
            const double x = SaturationHumidityRatio(t, phi);
            const double v = tMax < 35 ? std::min(500 * x, vMax) : 500 * x;
            const QPoint point(X(std::min(t, tMax)), Y(v));
            if (x > vMax / 500) {
                exitX = point.x();
                break;
            }
            m_scratch[count++] = point;
        }
        DrawPolyBezier(painter, count);

        // Labels go to the curves of 10 to 50 % and of 80 %.
        if (tenth > 5 && tenth != 8)
            continue;
        painter.setPen(Qt::black);
        const QString label = QString::asprintf("%.0f%%", 100 * phi);
        // Each label stands further left as the humidity grows: with tMax at 40, the 30 % label is
        // placed at 36 °C. If the curve is above the chart there, the label goes to the top edge
        // near exitX.
        const double tl = tMax - 1 - 10 * phi;
        const double g = HumidityRatio(tl, 100 * phi);
        if (g <= vMax / 500)
            DrawTextAt(painter, X(tl), Y(500 * g), label, TextAnchorH::Left, TextAnchorV::Bottom);
        else
            DrawTextAt(painter, exitX - 10, int(rettangolo.top() + margineV), label,
                       TextAnchorH::Left, TextAnchorV::Bottom);
    }
}

void CGXMollierControl::DrawAxisTexts(QPainter& painter) const
{
    painter.setPen(Qt::black);
    const int bottom = rettangolo.top() + rettangolo.height();
    QRect lastNumber;
    // e counts tenths of a degree, so a step of 50 is five degrees.
    for (int e = int(std::floor(10 * tMin)); e <= 10 * tMax; e += 50)
        lastNumber = DrawTextAt(painter, X(e / 10), bottom - 17, QString::number(e / 10), TextAnchorH::Centre,
                                TextAnchorV::Top);
    // the axis titles stand past the scales' ends: after the last number and whole inside the chart
    const int chartRight = rettangolo.left() + rettangolo.width() - 1;
    const QString temperatureTitle = QStringLiteral("TBS (°C)");
    const int temperatureTitleWidth = painter.fontMetrics().horizontalAdvance(temperatureTitle);
    const int temperatureTitleLeft = std::max(X(tMax + 4) - temperatureTitleWidth / 2, lastNumber.right() + 3);
    // When space is short the right edge of the chart decides, even if the title then comes closer
    // to the last number.
    DrawTextAt(painter, std::min(temperatureTitleLeft, chartRight - temperatureTitleWidth), bottom - 17,
               temperatureTitle, TextAnchorH::Left, TextAnchorV::Top);

    int last = 0;
    for (int v = 0; v <= vMax; v += 1000) {
        // The text hangs from a point 200 units, or 0.4 g/kg, above its value, which brings it
        // roughly level with the line.
        const int y = Y(v + 200);
        if (std::abs(y - last) < 20)
            continue;
        DrawTextAt(painter, X(tMax + 0.5), y, QString::number(v / 500), TextAnchorH::Left,
                   TextAnchorV::Top);
        last = y;
    }
    const QString title = QStringLiteral("X (g/kg)");
    const QSize titleSize = painter.fontMetrics().size(0, title);
    const QRect titleRect(QPoint(std::min(X(tMax + 1.5), chartRight - titleSize.width()), Y(vMax / 2 + 750)), titleSize);
    painter.drawText(titleRect, Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, title);
}

void CGXMollierControl::DrawHumidityGrid(QPainter& painter) const
{
    if (vMax / 500 < 1)
        return;
    const QPen black = solidPen(Qt::black, 1);
    const QPen grey = solidPen(kGrey, 1);
    for (double o = 1; o <= vMax / 500; o += 0.5) {
        const int y = Y(500 * o);
        // Even whole values get a full line; odd and half values get a short tick across the right
        // edge.
        if (o == std::floor(o) && std::fmod(o, 2.0) == 0) {
            const double dewPoint = m_gas.GetDewPointFromHumidity(o, kHumidifierPressureBar);
            const double td = std::trunc(dewPoint * 10) / 10;
            painter.setPen(black);
            // Air with this humidity is saturated at its dew point, so the line starts at the
            // saturation curve, or at the left edge if that point lies off the scale.
            painter.drawLine(QPoint(X(std::max(tMin, td)), y), QPoint(X(tMax + 0.3), y));
        } else {
            painter.setPen(grey);
            painter.drawLine(QPoint(X(tMax) - 2, y), QPoint(X(tMax) + 2, y));
        }
    }
}

void CGXMollierControl::DrawEnthalpyLines(QPainter& painter) const
{
    QPen even = solidPen(kEnthalpy, 1);
    // Width 0 with a cosmetic pen is a hairline of one device pixel at any scale, which keeps odd
    // lines thinner than even ones in print.
    QPen odd = solidPen(kEnthalpy, 0);
    odd.setCosmetic(true);
    const auto rhAt = [this](int h, double t) {
        return m_gas.GetRHFromEnthalpy(kJoulePerKcal * h, t, kHumidifierPressureBar);
    };
    const auto xAt = [&](int h, double t) { return HumidityRatio(t, rhAt(h, t)); };

    for (int h = int(tMin) - 20; h <= tMax; ++h) {
        // start on the saturation curve
        double t0 = tMax;
        // At constant enthalpy the relative humidity falls as the temperature rises, so the first
        // step at or below 100 % is the crossing with the saturation curve, found to 0.1 degree.
        // The search begins 4 degrees left of the scale.
        for (double t = tMin - 4; t <= tMax; t += 0.1) {
            if (rhAt(h, t) <= 100) {
                t0 = t;
                break;
            }
        }
        double x0 = HumidityRatio(t0, 100);
        // ... or on the top edge; a line that meets the top edge only right of the chart does
        // not cross it
        if (500 * x0 > vMax) {
            double t = t0;
            while (t <= tMax && 500 * xAt(h, t) > vMax)
                t += 0.1;
            if (t > tMax)
                continue;
            t0 = t;
            x0 = vMax / 500;
        }
        // ... or on the left edge
        if (t0 < tMin) {
            t0 = tMin;
            x0 = xAt(h, tMin);
        }
        if (x0 <= 0)
            continue;

        const QPoint start(X(t0), Y(500 * x0));
        // Only even lines that begin on the saturation curve are labelled; those cut by the left
        // or top edge are not.
        if (t0 > tMin && 500 * x0 < vMax && h % 2 == 0) {
            painter.setPen(Qt::black);
            DrawTextAt(painter, X(t0 - 0.3), start.y(), QString::asprintf("%.0f", double(h)),
                       TextAnchorH::Right, TextAnchorV::Bottom);
        }
        double t = t0;
        double x = x0;
        // Looks for the end of the line: the right edge, or the point where the humidity would
        // fall below zero. The line is then drawn straight between its two ends.
        for (; t <= tMax; t += 0.1) {
            x = xAt(h, t);
            if (x < 0)
                break;
        }
        painter.setPen(h % 2 == 0 ? even : odd);
        painter.drawLine(start, QPoint(X(std::min(t, tMax)), Y(500 * std::max(x, 0.0))));
    }
}

void CGXMollierControl::DrawTreatmentPoints(QPainter& painter, const QList<pnt>& points) const
{
    const QPen winter = solidPen(kWinter, 2);
    const QPen summer = solidPen(kSummer, 2);
    // a state outside the scales (outdoor air below -20 °C) draws its line up to the plot's edge
    painter.save();
    painter.setClipRect(QRect(QPoint(X(tMin), Y(vMax)), QPoint(X(tMax), Y(0))), Qt::IntersectClip);
    const auto at = [this](const pnt& point) {
        return QPoint(X(point.temp), Y(500 * HumidityRatio(point.temp, point.ur)));
    };
    // The caller has checked that the list is not empty. A single point draws nothing, as only
    // lines between points are painted.
    QPoint current = at(points.front());
    bool runIsWinter = points.front().inverno;
    for (qsizetype i = 1; i < points.size(); ++i) {
        const pnt& point = points[i];
        const QPoint next = at(point);
        painter.setPen(point.inverno ? winter : summer);
        // A point's own flags decide about the line that leads to it. Two winter points followed
        // by two summer points give two separate lines, and nuovoTratto breaks a line within one
        // season in the same way.
        if (point.inverno != runIsWinter || point.nuovoTratto)
            runIsWinter = point.inverno;
        else
            painter.drawLine(current, next);
        current = next;
    }
    painter.restore();
}
