#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QtGlobal>
#include <array>

class CRowset;

// Minutes by work cycle 1 to 20 (index = cycle - 1).
using CycleTimes = std::array<double, 20>;

// One row of "TEMPI COMPONENTI": the work time of a component in one work cycle as a curve
// through three points, sizes in the component's own unit and times in minutes.
struct ComponentTimeRow
{
    // The row on the current row of a query that selects IDCC, VMIN, TMIN, VMED, TMED, VMAX and
    // TMAX in this order.
    static ComponentTimeRow FromQuery(const CRowset& row);

    // The time at a size: the three points joined by straight lines, held at the ends.
    double TimeAt(double size) const;

    qint32 cycle = 0;           // IDCC
    double vMin = 0.0;
    double tMin = 0.0;
    double vMed = 0.0;
    double tMed = 0.0;
    double vMax = 0.0;
    double tMax = 0.0;
};

// The time rows of the component codes read during one production data build, by code: the
// catalogue does not change while the program runs, and the build asks for the same codes hundreds
// of times. Rows read from one database session are not used with another.
struct ComponentTimeCache
{
    void clear()
    {
        session.clear();
        rows.clear();
    }

    QString session;
    QHash<QString, QList<ComponentTimeRow>> rows;
};
