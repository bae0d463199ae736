/*
 * Draws curves on linear or logarithmic axes and converts them to and from a semicolon-separated
 * cell text. For a cell, Draw parses the text into the control's own curve list and axis flag,
 * which are mutable for that purpose, and hands over to DrawChart. DrawChart works out the ranges
 * and margins in a Plot, which must be complete before the two painting passes use its mapping.
 * The first pass paints the grid and scale labels, the second the curves, their value labels and
 * the axis titles. The writer and the reader of the text depend on the same field order.
 */
#include "charts/CGXFanGraphControl.h"

#include "app/CPicture.h"
#include "app/InterfaceText.h"
#include "charts/ChartPainting.h"
#include "platform/values/NumberHelpers.h"

#include <QFileInfo>
#include <QLocale>
#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace {

// Size of the fixed point buffer in DrawCurvesAndTitles; a curve's line ends at its 60th usable
// point.
constexpr int kMaxCurvePoints = 60;
constexpr int kLabelSpacing = 15;   // px between vertical labels, and between curve labels up
constexpr int kLabelSpacingX = 30;  // px between curve labels across
constexpr int kLeader = 25;
const QColor kGridGrey(192, 192, 192);
// the axes' titles
constexpr int kTextPressureAxis = 993520;
constexpr int kTextFlowAxis = 993521;

double wholeOf(double v)
{
    return RoundToDecimals(v, 0);
}

// in the decimal mark of the language the chart is shown or printed in
QString curveLabel(const linea& curve)
{
    // A curve of tipo 2 has its value rounded to a whole number before it is formatted.
    return FormatNumber(curve.tipo == 2 ? RoundToDecimals(curve.valore, 0) : curve.valore, 1)
        .replace(u'.', QLocale().decimalPoint());
}

// Counts come from text, so they are limited before they size a list: -3 becomes 0 and 20000
// becomes 10000.
int clampedCount(qint32 count)
{
    return std::clamp<qint32>(count, 0, CGXFanGraphControl::kMaxCellEntries);
}

} // namespace

// Axis ranges and the mapping of data values (their logarithms on logarithmic axes) to pixels.
struct CGXFanGraphControl::Plot
{
    // The edges of the drawing rectangle: a left, b top, c right and d bottom, with c and d one
    // past the last pixel.
    int a, b, c, d;
    bool log;
    double x0, x1, y0, y1;
    int W, H;
    // Axis units per pixel, hence the divisions in X and Y; on logarithmic axes the unit is the
    // natural logarithm.
    double kx, ky;
    int left;   // the frame's left edge
    int right;  // the frame's right edge
    int top;
    int bottom;

    double Value(double v) const { return log ? std::log(v) : v; }
    // Takes a value that has already been through Value. The lowest one, x0, lands 20 px inside
    // the frame and x1 on its right edge, because W leaves those 20 px out.
    int X(double u) const { return ToDeviceUnits((u - x0) / kx + left + 20); }
    // Pixels grow downwards, so the offset is taken from H: y0 falls on the bottom of the frame
    // and y1 on its top.
    int Y(double u) const { return ToDeviceUnits(H - (u - y0) / ky + top); }
    QPoint At(const CDPoint& p) const { return QPoint(X(Value(p.x)), Y(Value(p.y))); }
};

CGXFanGraphControl::CGXFanGraphControl()
    : margineDx(10)
{
}

CGXFanGraphControl::CGXFanGraphControl(GridCore* grid)
    : ChartCellControl(grid)
    , margineDx(100)
    , m_printed(true)
{
}

QString CGXFanGraphControl::AxisTitle(int textNumber, const char* fallback) const
{
    // A text that is blank after trimming counts as absent, and the fallback takes its place.
    const QString text = (m_printed ? PrintText(textNumber) : InterfaceText(textNumber)).trimmed();
    return text.isEmpty() ? QString::fromLatin1(fallback) : text;
}

bool CGXFanGraphControl::HasPicture() const
{
    return !nomeImmagine.isEmpty() && QFileInfo::exists(CPicture::FileFor(nomeImmagine));
}

void CGXFanGraphControl::AddLine(const linea& curve)
{
    if (!curve.punti.isEmpty())
        linee.append(curve);
}

void CGXFanGraphControl::RemoveAllLines()
{
    linee.clear();
}

QString CGXFanGraphControl::LinesToCellText(const QList<linea>& lines, bool logarithmic)
{
    // The layout is the curve count, then for each curve eight numbers, testo, the point count and
    // the x;y pairs, and at the end the axis flag. An empty list on linear axes gives "0;;0".
    // Numbers with decimals keep two of them.
    QString text = QString::asprintf("%d;", int(lines.size()));
    for (const linea& curve : lines) {
        text += QString::asprintf("%.2f;%.2f;%.2f;%d;%d;%d;%d;%d;", curve.valore, curve.xMin,
                                  curve.xMax, int(curve.colore), curve.tipo, curve.riservato ? 1 : 0,
                                  curve.mostraValore ? 1 : 0, curve.posValore);
        // testo is written as it stands, so it must hold no semicolon, or the reader would take
        // the fields after it from the wrong places.
        text += curve.testo + QStringLiteral(";");
        text += QString::asprintf("%d;", int(curve.punti.size()));
        for (const CDPoint& point : curve.punti)
            text += QString::asprintf("%.2f;%.2f;", point.x, point.y);
    }
    text += logarithmic ? QStringLiteral(";1") : QStringLiteral(";0");
    return text;
}

void CGXFanGraphControl::ReadLinesFromCellText(const QString& text, QList<linea>& lines,
                                               bool& logarithmic)
{
    int position = 0;
    // Both readers advance the shared position, so the order of the calls below is the format
    // itself and must match LinesToCellText.
    const auto number = [&] { return StringToDouble(GetNextSemicolonToken(text, position)); };
    const auto whole = [&] { return StringToLong(GetNextSemicolonToken(text, position)); };
    lines.clear();
    const int count = clampedCount(whole());
    lines.reserve(count);
    for (int i = 0; i < count; ++i) {
        linea curve;
        curve.valore = number();
        curve.xMin = number();
        curve.xMax = number();
        curve.colore = quint32(whole());
        curve.tipo = whole();
        curve.riservato = whole() != 0;
        curve.mostraValore = whole() != 0;
        curve.posValore = whole();
        curve.testo = GetNextSemicolonToken(text, position);
        curve.punti.resize(clampedCount(whole()));
        for (CDPoint& point : curve.punti) {
            point.x = number();
            point.y = number();
        }
        // The curve's fields have been consumed by now, so leaving it out does not disturb the
        // reading of the next one.
        if (!curve.punti.isEmpty())
            lines.append(std::move(curve));
    }
    // The last field ends with a semicolon and the flag is written with one in front, which leaves
    // an empty field to step over.
    GetNextSemicolonToken(text, position);
    logarithmic = whole() != 0;
}

QString CGXFanGraphControl::StoreLinesInCell() const
{
    const QString text = LinesToCellText(linee, logaritmico);
    StoreInCurrentCell(text);
    return text;
}

void CGXFanGraphControl::Draw(QPainter& painter, const QRectF& rect, int, int,
                              const GridStyle& style) const
{
    const QString text = style.Value();
    int position = 0;
    // Leaves before anything is parsed, so the curves of an earlier drawing stay in the control.
    if (text.isEmpty() || StringToLong(GetNextSemicolonToken(text, position)) <= 0)
        return;
    // Replaces the curves and the axis flag that the control held. After a drawing, Lines and
    // StoreLinesInCell therefore work with the curves of the cell drawn last.
    ReadLinesFromCellText(text, linee, logaritmico);
    painter.save();
    painter.setClipRect(rect, Qt::IntersectClip);
    DrawChart(painter, ScaleToGridPixels(painter, rect));
    painter.restore();
}

void CGXFanGraphControl::DrawChart(QPainter& painter, const QRect& rect) const
{
    Plot plot{};
    plot.a = rect.left();
    plot.b = rect.top();
    plot.c = rect.left() + rect.width();
    plot.d = rect.top() + rect.height();
    plot.log = logaritmico;

    double xMaxAll = 0;
    double xMinAll = 1e9;
    double yMax = 0;
    for (const linea& curve : linee) {
        xMaxAll = std::max(xMaxAll, curve.xMax);
        // A curve whose xMin is zero or less does not take part, as the logarithmic axis needs a
        // positive start.
        if (curve.xMin > 0)
            xMinAll = std::min(xMinAll, curve.xMin);
        for (const CDPoint& point : curve.punti)
            yMax = std::max(yMax, point.y);
    }
    // The top of each range leaves some room above the data and lies on a whole hundred: a largest
    // flow of 12340 gives 125.4, then 125, so the axis ends at 12500. A largest y of 1230 gives
    // 1300.
    const double xTop = wholeOf((xMaxAll + 200) / 100) * 100;
    const double yTop = wholeOf((yMax + 100) / 100) * 100;
    if (plot.log) {
        plot.x0 = std::log(xMinAll);
        plot.x1 = std::log(xTop);
        // The logarithmic pressure axis starts at 100, whatever the curves hold.
        plot.y0 = std::log(100.0);
        plot.y1 = std::log(yTop);
    } else {
        // A smallest flow of 1530 gives 13.3, then 13, so the axis starts at 1300; a small flow
        // that would give a negative start begins at 0.
        plot.x0 = std::max(0.0, wholeOf((xMinAll - 200) / 100) * 100);
        plot.x1 = xTop;
        plot.y0 = 0;
        plot.y1 = yTop;
    }

    plot.W = plot.c - margineDx - margineSx - plot.a - 20;
    plot.H = plot.d - margineSup - margineInf - plot.b;
    // Must come before the divisions by W and H. With a right margin of 10 px the rectangle has to
    // be wider than 80 px, with 100 px wider than 170, and in both cases higher than 80.
    if (plot.W <= 0 || plot.H < 1)
        return;
    plot.kx = (plot.x1 - plot.x0) / plot.W;
    plot.ky = (plot.y1 - plot.y0) / plot.H;
    plot.left = plot.a + margineSx;
    plot.right = plot.c - margineDx;
    plot.top = plot.b + margineSup;
    plot.bottom = plot.d - margineInf;

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBackground(Qt::white);
    painter.setBackgroundMode(Qt::TransparentMode);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawPolygon(QPolygon({QPoint(plot.left, plot.top), QPoint(plot.left, plot.bottom),
                                  QPoint(plot.right, plot.bottom), QPoint(plot.right, plot.top)}));
    painter.setFont(ChartFont(painter, 8));
    DrawGridAndLabels(painter, plot);
    DrawCurvesAndTitles(painter, plot);
    painter.restore();
}

void CGXFanGraphControl::DrawGridAndLabels(QPainter& painter, const Plot& plot) const
{
    const QPen grey(kGridGrey, 1);
    const QPen black(Qt::black, 1);
    // The division counts set the spacing only; the loops below end at the frame. W is positive
    // here, so each step moves on and the loops finish.
    const double stepX = double(plot.W) / divisioniX;
    const double stepY = double(plot.bottom - plot.top) / divisioniY;
    if (!plot.log) {
        painter.setPen(grey);
        for (int i = 0;; ++i) {
            const int x = int(plot.left + 20 + i * stepX);
            if (x >= plot.right)
                break;
            painter.drawLine(x, plot.top, x, plot.bottom);
        }
        for (int i = 1;; ++i) {
            const int y = int(plot.top + i * stepY);
            if (y >= plot.bottom)
                break;
            painter.drawLine(plot.left - 6, y, plot.right, y);
        }
    }

    // across: thousands of m³/h
    const int labelsTop = plot.bottom + 5;
    if (!plot.log) {
        painter.setPen(black);
        for (int i = 0;; ++i) {
            const int x = int(plot.left + 20 + i * stepX);
            // The limit lies just past the right edge, so that the last division gets its label
            // although the grid loop draws no line there.
            if (x > plot.right + 1)
                break;
            // With an axis from 0 to 12000 and six divisions, i = 2 stands for 4000 and is
            // labelled 4.
            const double value = wholeOf(((plot.x1 - plot.x0) / divisioniX * i + plot.x0) / 1000);
            DrawTextAt(painter, x, labelsTop, QString::asprintf("%.0f", value), TextAnchorH::Centre,
                       TextAnchorV::Top);
        }
    } else if (plot.x1 / std::log(10.0) > 3) {
        // Dividing by log(10) turns the natural logarithm into a power of ten. For an axis that
        // ends at 12500 this gives about 4.1, so p takes 3 and 4: labels 1 to 9, then 10. The
        // inner break leaves only the current decade.
        for (int p = 3; p < plot.x1 / std::log(10.0); ++p) {
            for (int k = 1; k <= 9; ++k) {
                const double v = k * std::pow(10.0, p);
                if (std::log(v) > plot.x1)
                    break;
                if (std::log(v) < plot.x0)
                    continue;
                const int x = plot.X(std::log(v));
                painter.setPen(black);
                DrawTextAt(painter, x, labelsTop, QString::asprintf("%.0f", v / 1000),
                           TextAnchorH::Centre, TextAnchorV::Top);
                painter.setPen(grey);
                painter.drawLine(x, plot.top, x, plot.bottom);
            }
        }
    }

    // up: pascals; a label closer than 15 px to the last one is left out, its grid line is not
    const int labelsRight = plot.left - 10;
    // The height of the last label drawn; one that is left out does not move it, so the next label
    // is measured from a visible one.
    int last = 0;
    const auto label = [&](int y, double value) {
        if (std::abs(y - last) < kLabelSpacing)
            return;
        painter.setPen(black);
        DrawTextAt(painter, labelsRight, y, QString::asprintf("%.0f", value), TextAnchorH::Right,
                   TextAnchorV::Centre);
        last = y;
    };
    if (!plot.log) {
        for (int i = 1;; ++i) {
            const int y = int(plot.bottom - i * stepY);
            if (y <= plot.top)
                break;
            label(y, (plot.y1 - plot.y0) / divisioniY * i + plot.y0);
        }
    } else {
        // Two decades, 100 to 900 and 1000 to 9000, are the whole logarithmic pressure scale, cut
        // at the top of the range.
        for (int p = 2; p <= 3; ++p) {
            for (int k = 1; k <= 9; ++k) {
                const double v = k * std::pow(10.0, p);
                if (std::log(v) > plot.y1)
                    break;
                const int y = plot.Y(std::log(v));
                label(y, v);
                // The line for 100 would fall on the bottom of the frame, so it is not drawn in
                // grey over the black.
                if (y < plot.bottom) {
                    painter.setPen(grey);
                    painter.drawLine(plot.left - 6, y, plot.right, y);
                }
            }
        }
    }
}

void CGXFanGraphControl::DrawCurvesAndTitles(QPainter& painter, const Plot& plot) const
{
    // From here on text is painted on a white box, which keeps it readable over grid lines and
    // curves.
    painter.setBackgroundMode(Qt::OpaqueMode);
    painter.setPen(QPen(Qt::black, 1));
    const int textHeight = painter.fontMetrics().height();

    // where the labels that the axis titles hang from were drawn (reference x, top)
    std::optional<QPoint> speedLabel;
    std::optional<QPoint> powerLabel;
    std::optional<QPoint> soundLabel;
    std::optional<QPoint> lastLabel;
    // what the labels and titles drawn so far take: a text of another kind moves off them, a line
    // at a time up or down, and stays out where no such place is free
    // (with a pixel around each, as the whole-pixel metrics round the letters' box down)
    QList<QRect> taken;
    const int lineStep = textHeight + 2;
    const auto freeShift = [&taken, lineStep](const QRect& box) -> std::optional<int> {
        // The order prefers the original place, then the nearest ones, up before down. With a text
        // height of 12 the shifts tried are 0, -14, 14, -28 and 28.
        for (const int lines : {0, -1, 1, -2, 2}) {
            const QRect moved = box.translated(0, lines * lineStep).adjusted(-1, -1, 1, 1);
            if (std::none_of(taken.cbegin(), taken.cend(), [&moved](const QRect& other) { return other.intersects(moved); }))
                return lines * lineStep;
        }
        return std::nullopt;
    };
    const auto take = [&taken](const QRect& drawn) { taken.append(drawn.adjusted(-1, -1, 1, 1)); };
    // Works for titles what the curve loop does for labels: finds a free place, draws there and
    // records the box, or draws nothing. The frame test looks at the horizontal position alone, so
    // it also moves titles that stand above or below the frame.
    const auto drawTitle = [&](int x, int y, const QString& text, TextAnchorH h) {
        // a title that would sit on a side of the frame moves inside it
        const QRect box = TextRectAt(painter, x, y, text, h, TextAnchorV::Top);
        for (const int side : {plot.left, plot.right}) {
            if (box.left() - 1 <= side && box.right() + 1 >= side)
                x += side == plot.left ? side + 3 - box.left() : side - 3 - box.right();
        }
        const std::optional<int> shift = freeShift(TextRectAt(painter, x, y, text, h, TextAnchorV::Top));
        if (shift)
            take(DrawTextAt(painter, x, y + *shift, text, h, TextAnchorV::Top));
    };
    std::array<QPoint, kMaxCurvePoints> kept;
    for (qsizetype i = 0; i < linee.size(); ++i) {
        const linea& curve = linee[i];
        // Labels are thinned among neighbours of the same tipo, so curves of one kind have to
        // stand together in the list.
        if (i > 0 && linee[i - 1].tipo != curve.tipo)
            lastLabel.reset();
        const QColor colour = colorFromColorRef(curve.colore);
        if (curve.punti.size() >= 2) {
            int count = 0;
            for (const CDPoint& point : curve.punti) {
                // A logarithm needs a positive number; such points are dropped on linear axes too,
                // and the line joins their neighbours.
                if (point.x <= 0 || point.y <= 0)
                    continue;
                // A value under the start of the axis is drawn along the bottom edge: 50 on a
                // logarithmic axis appears at 100.
                const double y = std::max(plot.Value(point.y), plot.y0);
                kept[size_t(count++)] = QPoint(plot.X(plot.Value(point.x)), plot.Y(y));
                if (count == kMaxCurvePoints)
                    break;
            }
            painter.setPen(QPen(colour, curve.tipo == 0 ? 2 : 1, Qt::SolidLine, Qt::SquareCap,
                                Qt::MiterJoin));
            painter.drawPolyline(kept.data(), count);
        } else if (curve.punti.size() == 1) {
            painter.setBrush(colour);
            painter.drawEllipse(plot.At(curve.punti.front()), 5, 5);
            painter.setBrush(Qt::NoBrush);
        }
        if (!curve.mostraValore || curve.punti.isEmpty())
            continue;

        const QPoint first = plot.At(curve.punti.front());
        const QPoint lastPoint = plot.At(curve.punti.back());
        // The default label is centred between the ends of the curve, at the height of the middle
        // point of the list. A posValore of 0 puts it left of the first point, 1 right of the
        // last.
        const QPoint middle = plot.At(curve.punti[curve.punti.size() / 2]);
        TextAnchorH h = TextAnchorH::Centre;
        QPoint at((first.x() + lastPoint.x()) / 2, middle.y() - textHeight / 2);
        bool leader = false;
        if (curve.posValore == 0) {
            h = TextAnchorH::Right;
            at = QPoint(first.x() - 5, first.y() - textHeight / 2 - 4);
        } else if (curve.posValore == 1) {
            h = TextAnchorH::Left;
            leader = curve.tipo == 0;
            at = QPoint(lastPoint.x() + (leader ? kLeader : 0), lastPoint.y() - textHeight / 2);
        }
        // A label that would rise above the frame goes to the middle of the top margin, where it
        // competes with the pressure title for room.
        if (at.y() < plot.top)
            at.setY(plot.b + margineSup / 2 - textHeight / 2);
        // Both distances must be small for a label to be dropped: 10 px down and 40 px across
        // keeps it. The comparison uses the last label's final place, after its shift.
        if (lastLabel && std::abs(at.y() - lastLabel->y()) < kLabelSpacing
            && std::abs(at.x() - lastLabel->x()) < kLabelSpacingX)
            continue;
        const QString text = curveLabel(curve);
        // The place is looked for before the leader is drawn, so a label that finds none leaves no
        // leader behind.
        const std::optional<int> shift = freeShift(TextRectAt(painter, at.x(), at.y(), text, h, TextAnchorV::Top));
        if (!shift)
            continue;
        if (leader)
            painter.drawLine(lastPoint, QPoint(lastPoint.x() + kLeader, lastPoint.y()));
        painter.setPen(Qt::black);
        at.ry() += *shift;
        take(DrawTextAt(painter, at.x(), at.y(), text, h, TextAnchorV::Top));
        lastLabel = at;
        // The speed and power titles hang from the first label of their kind, the sound title from
        // the last. Without such a label the title is not drawn.
        if (leader && !speedLabel)
            speedLabel = at;
        if (curve.tipo == 3 && !powerLabel)
            powerLabel = at;
        if (curve.tipo == 4)
            soundLabel = at;
    }

    painter.setPen(Qt::black);
    // Titles come after all value labels, so where room is short the labels win and a title moves
    // or stays out.
    drawTitle(plot.a + 5, plot.b + margineSup / 2 - textHeight / 2, AxisTitle(kTextPressureAxis, "P. Sta. [Pa]"), TextAnchorH::Left);
    if (speedLabel)
        drawTitle(speedLabel->x() - kLeader, speedLabel->y() + 10, QStringLiteral("[RPM]"), TextAnchorH::Left);
    if (powerLabel)
        drawTitle(powerLabel->x() - 10, powerLabel->y() + textHeight / 2 + 5, QStringLiteral("[kW]"), TextAnchorH::Right);
    drawTitle(plot.right, plot.d - 25, AxisTitle(kTextFlowAxis, "Qx1000 [m3/h]"), TextAnchorH::Right);
    if (soundLabel)
        drawTitle(soundLabel->x(), soundLabel->y() + 10, QStringLiteral("[dB]"), TextAnchorH::Left);
}
