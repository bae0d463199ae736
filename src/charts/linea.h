#pragma once

#include "charts/CDPoint.h"
#include "platform/values/ColorRef.h"

#include <QList>
#include <QString>

// One curve of a fan chart. Kinds as the chart draws them: 0 speed curves (2 px, "[RPM]"), 2
// values shown rounded to whole numbers, 3 power ("[kW]"), 4 sound ("[dB]"), anything else
// plain 1-px curves. A curve of one point is drawn as a dot.
struct linea
{
    QList<CDPoint> punti;
    double valore = 0.0;                      // shown in the curve's label
    double xMin = 0.0;                        // air flow the curve covers, m³/h
    double xMax = 0.0;
    quint32 colore = colorRefFromRgb(0, 0, 128);
    int tipo = 1;
    bool riservato = true;                    // carried along, not drawn
    bool mostraValore = true;
    int posValore = 0;                        // label at the first point, 1 the last, else the middle
    QString testo;                            // carried along, not drawn
};
