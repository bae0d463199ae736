#pragma once

#include "air/UnitFactors.h"

#include <QString>

namespace fanlib {

class FanModel;

// The characteristic chart of one fan as an SVG text: static pressure over flow, the curve at the
// fan's maximum speed and at the duty's speed, the system curve through the duty, the duty point,
// iso-efficiency lines and the words "sample data". Written as plain text, so the same request
// gives the same bytes and no window system is needed.
class FanChartSvg
{
public:
    struct Chart
    {
        QString title;
        // the axes' titles, in the language of the request
        QString flowTitle = QStringLiteral("flow (m3/h)");
        QString pressureTitle = QStringLiteral("static pressure (Pa)");
        double maxSpeedRpm = 0.0;
        double flowM3h = 0.0;      // the duty; none when not above 0
        double pressurePa = 0.0;
        double density = kStandardAirDensityKgM3;
        int widthPx = 550;
        int heightPx = 700;
    };

    static QString write(const FanModel& model, const Chart& chart);
};

} // namespace fanlib
