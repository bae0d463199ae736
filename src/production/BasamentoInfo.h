#pragma once

#include "production/profModulo.h"

#include <QList>
#include <QString>
#include <QtGlobal>

// A base-frame piece of the unit, with the modules where it occurs.
struct BasamentoInfo
{
    // 2 for a stored kind of 0
    qint16 Kind() const { return kind == 0 ? qint16(2) : kind; }

    QString text;
    qint16 kind = 0;
    double position = 0.0;
    double length = 0.0;        // mm
    QList<profModulo> modules;
};
