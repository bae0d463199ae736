#pragma once

#include "sections/fans/infoMotore.h"

#include <QHash>
#include <QList>
#include <QString>

// The separate motors of the catalogue (MOTORI with their slide rails from SLITTE), read by
// position as the table description orders the columns.
class CMotoriAccessor
{
public:
    // The motors of a maker with their slide rails, in maker, poles, power and key order; the
    // discount column holds the maker. Read once and kept until Clear: the catalogue does not
    // change during a search. Empty when the catalogue cannot be read.
    const QList<infoMotore>& MakerMotors(int maker);
    void Clear() { m_makers.clear(); }

    // What the motor row beside an integrated AC motor gives: the first motor of the maker and
    // poles of at least the power (bound to 2 decimals), the smallest first.
    struct InverterData
    {
        QString inverterPriceCode = QStringLiteral("-1");
        QString column22 = QStringLiteral("-1");
        double column18 = 0.0;
    };
    static InverterData MotorAtLeast(int maker, const QString& poles, double powerKw);
    // Whether the catalogue holds a motor of that designation; true when it cannot be read, as
    // nothing then says the motor is gone.
    static bool Lists(const QString& designation);

private:
    QHash<int, QList<infoMotore>> m_makers;
};
