/*
 * Draws a fan's chart by turning flow and pressure pairs into SVG text elements, which are
 * collected in order and wrapped in one document at the end. The axis limits come from the fan's
 * curve at maximum speed, so that curve is evaluated before the plot exists. Speed curves are
 * sampled over the flow coefficient phi, while efficiency lines and the system curve are parabolas
 * through a known point. Later elements lie on top of earlier ones, so the order of the drawing
 * calls matters.
 */
#include "platform/fanlib/FanChartSvg.h"

#include "air/UnitFactors.h"
#include "platform/fanlib/FanModel.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <optional>

namespace fanlib {

namespace {

constexpr int kPoints = 40;
constexpr double kMarginLeft = 70;
constexpr double kMarginRight = 20;
constexpr double kMarginTop = 56;
constexpr double kMarginBottom = 50;
// Rising branch first, then the falling one; write() picks the branch from the index, so the order
// and the single middle entry matter.
constexpr std::array<double, 5> kEfficiencyShares{0.75, 0.85, 0.95, 0.85, 0.75};

// QString::number ignores the system locale, so coordinates get a decimal point and not a comma,
// which separates x from y in a point list.
QString number(double value)
{
    return QString::number(value, 'f', 1);
}

// a round step of about a fifth of the span
double axisStep(double span)
{
    // The step is the first of 1, 2, 5 or 10 times a power of ten that reaches a fifth of the
    // span: a span of 12000 gives raw 2400, power 1000 and a step of 5000. The span must be above
    // 0 for the logarithm.
    const double raw = span / 5.0;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (double factor : {1.0, 2.0, 5.0}) {
        if (factor * power >= raw)
            return factor * power;
    }
    // Reached when raw lies above 5 times the power, as with a span of 300: raw 60, power 10, step
    // 100.
    return 10.0 * power;
}

class Plot
{
public:
    Plot(int width, int height, double maxX, double maxY)
        : m_width(width), m_height(height), m_maxX(maxX), m_maxY(maxY)
    {
    }

    double x(double flow) const { return kMarginLeft + flow / m_maxX * (m_width - kMarginLeft - kMarginRight); }
    // SVG y grows downwards, so pressure is subtracted from the bottom edge. At a height of 700,
    // zero pressure lands on 650 and m_maxY on 56.
    double y(double pressure) const { return m_height - kMarginBottom - pressure / m_maxY * (m_height - kMarginTop - kMarginBottom); }

    void polyline(const std::vector<std::pair<double, double>>& points, const char* colour, double strokeWidth)
    {
        QStringList coordinates;
        for (const auto& [flow, pressure] : points) {
            // Points outside the axes are dropped, not clipped to the edge, so a line ends at its
            // last sample inside the plot.
            if (flow < 0 || flow > m_maxX || pressure < 0 || pressure > m_maxY)
                continue;
            coordinates.append(number(x(flow)) + u',' + number(y(pressure)));
        }
        if (coordinates.size() > 1)
            m_body.append(QStringLiteral("<polyline fill=\"none\" stroke=\"%1\" stroke-width=\"%2\" points=\"%3\"/>")
                              .arg(QLatin1String(colour), number(strokeWidth), coordinates.join(u' ')));
    }

    void text(double px, double py, const QString& content, const char* anchor = "start", int size = 12)
    {
        QString escaped = content;
        // The ampersand has to be replaced first; otherwise the one in a fresh "&lt;" would be
        // escaped again.
        escaped.replace(u'&', QStringLiteral("&amp;")).replace(u'<', QStringLiteral("&lt;")).replace(u'>', QStringLiteral("&gt;"));
        // The arg() call with several strings fills all places in one pass, so a "%1" inside a
        // title is kept as text.
        m_body.append(QStringLiteral("<text x=\"%1\" y=\"%2\" font-family=\"sans-serif\" font-size=\"%3\" text-anchor=\"%4\">%5</text>")
                          .arg(number(px), number(py), QString::number(size), QLatin1String(anchor), escaped));
    }

    void axes(const QString& flowTitle, const QString& pressureTitle)
    {
        const double left = x(0), bottom = y(0), right = x(m_maxX), top = y(m_maxY);
        m_body.append(QStringLiteral("<path fill=\"none\" stroke=\"black\" d=\"M%1,%2 L%1,%3 L%4,%3\"/>")
                          .arg(number(left), number(top), number(bottom), number(right)));
        const double stepX = axisStep(m_maxX);
        for (double flow = 0; flow <= m_maxX; flow += stepX)
            text(x(flow), bottom + 16, QString::number(flow, 'f', 0), "middle", 10);
        const double stepY = axisStep(m_maxY);
        for (double pressure = 0; pressure <= m_maxY; pressure += stepY)
            text(left - 6, y(pressure) + 4, QString::number(pressure, 'f', 0), "end", 10);
        text((left + right) / 2, m_height - 12, flowTitle, "middle");
        text(left, top - 10, pressureTitle, "start");
    }

    void point(double flow, double pressure)
    {
        m_body.append(QStringLiteral("<circle cx=\"%1\" cy=\"%2\" r=\"4\" fill=\"red\"/>").arg(number(x(flow)), number(y(pressure))));
    }

    QString svg() const
    {
        return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                              "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%2\" viewBox=\"0 0 %1 %2\">\n"
                              "<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n%3\n</svg>\n")
            .arg(QString::number(m_width), QString::number(m_height), m_body.join(u'\n'));
    }

private:
    int m_width;
    int m_height;
    double m_maxX;
    double m_maxY;
    QStringList m_body;
};

std::vector<std::pair<double, double>> speedCurve(const FanModel& model, double tipSpeed, double density)
{
    const FanFamily& family = model.family();
    std::vector<std::pair<double, double>> points;
    // Both ends are included, giving kPoints + 1 samples from the stall end at phiMin to the free
    // end at phiMax.
    for (int i = 0; i <= kPoints; ++i) {
        const FanOperatingPoint p = model.pointAt(family.phiMin + i * (family.phiMax - family.phiMin) / kPoints, tipSpeed, density);
        points.emplace_back(p.flowM3s * kSecondsPerHour, p.staticPressurePa);
    }
    return points;
}

} // namespace

QString FanChartSvg::write(const FanModel& model, const Chart& chart)
{
    const FanFamily& family = model.family();
    const double maxTipSpeed = model.tipSpeedOf(chart.maxSpeedRpm);
    const FanOperatingPoint free = model.pointAt(family.phiMax, maxTipSpeed, chart.density);
    const FanOperatingPoint stall = model.pointAt(family.phiMin, maxTipSpeed, chart.density);
    double maxX = free.flowM3s * kSecondsPerHour * 1.1;
    // Pressure can drop again towards stall, so the higher of the stall and best-efficiency
    // pressures sets the scale, with 15 percent of headroom.
    double maxY = std::max(stall.staticPressurePa, model.pointAt(model.bestEfficiencyPhi(), maxTipSpeed, chart.density).staticPressurePa) * 1.15;
    Plot plot(chart.widthPx, chart.heightPx, maxX, maxY);
    plot.axes(chart.flowTitle, chart.pressureTitle);
    plot.polyline(speedCurve(model, maxTipSpeed, chart.density), "black", 2);
    plot.text(plot.x(free.flowM3s * kSecondsPerHour), plot.y(free.staticPressurePa) - 6,
              QString::number(std::lround(chart.maxSpeedRpm)) + QStringLiteral(" rpm"), "end", 10);

    // iso-efficiency lines: at fixed phi every point lies on p ~ Q^2
    for (std::size_t i = 0; i < kEfficiencyShares.size(); ++i) {
        const double level = kEfficiencyShares[i] * model.bestStaticEfficiency();
        // With five shares the flag is true for indexes 0 to 2 and false for 3 and 4, so 0.85 and
        // 0.75 each give one line per branch.
        const std::optional<double> phi = model.phiAtStaticEfficiency(level, i < kEfficiencyShares.size() / 2 + 1);
        if (!phi)
            continue;
        const FanOperatingPoint top = model.pointAt(*phi, maxTipSpeed, chart.density);
        std::vector<std::pair<double, double>> line;
        // Flow grows with speed and pressure with its square: a share of 0.5 means half the flow
        // and a quarter of the pressure.
        for (int k = 0; k <= kPoints; ++k) {
            const double share = double(k) / kPoints;
            line.emplace_back(top.flowM3s * kSecondsPerHour * share, top.staticPressurePa * share * share);
        }
        plot.polyline(line, "green", 1);
        plot.text(plot.x(top.flowM3s * kSecondsPerHour), plot.y(top.staticPressurePa) - 4,
                  QString::number(100.0 * level, 'f', 0) + u'%', "middle", 10);
    }

    // Both duty values must be above 0; the flow is a divisor in the system curve below.
    if (chart.flowM3h > 0.0 && chart.pressurePa > 0.0) {
        std::vector<std::pair<double, double>> system;
        for (int k = 0; k <= kPoints; ++k) {
            const double flow = maxX * k / kPoints;
            system.emplace_back(flow, chart.pressurePa * (flow / chart.flowM3h) * (flow / chart.flowM3h));
        }
        plot.polyline(system, "gray", 1);
        const auto duty = model.solveDuty(chart.flowM3h / kSecondsPerHour, chart.pressurePa, chart.density);
        // A duty without a solution, or one needing more than the maximum speed, keeps its system
        // curve but gets no speed curve, point or label.
        if (duty && duty->speedRpm <= chart.maxSpeedRpm) {
            plot.polyline(speedCurve(model, duty->tipSpeed, chart.density), "blue", 1.5);
            plot.point(chart.flowM3h, chart.pressurePa);
            plot.text(plot.x(chart.flowM3h) + 6, plot.y(chart.pressurePa) - 6,
                      QString::number(duty->speedRpm, 'f', 0) + QStringLiteral(" rpm"), "start", 10);
        }
    }
    // The baseline at 20 stays clear of the pressure title, which axes() puts at 46, both within
    // the top margin.
    plot.text(kMarginLeft, 20, chart.title + QStringLiteral(" - sample data"), "start", 14);
    return plot.svg();
}

} // namespace fanlib
