#pragma once

#include "platform/coillib/CoilRecords.h"

#include <QString>

#include <functional>

class CBatteriaSect;
class CBatteriaCondSect;
class CBatteriaEvapSect;
class CoilListModel;

// What a coil calculation asks of the coil's form. The form has stored its controls into the
// section before the calculation starts; the calculation changes the section and the form's
// lists and tells the form what to show again.
class CoilCalculationForm
{
public:
    virtual ~CoilCalculationForm() = default;

    // The geometry, fin-pitch, tube and fin lists the form shows.
    virtual CoilListModel& Lists() = 0;
    // Empties the designation the form shows.
    virtual void ClearDesignation() = 0;
    // Writes the section's inputs, the lists and the section's results into the controls.
    virtual void ShowSection() = 0;
    // The rated rows and the capacity margin reached.
    virtual void ShowRows(const QString& text) = 0;
    // The form's title, after the section's calculation error changed.
    virtual void RefreshTitle() = 0;
    // Where the coil's tab view shows its check page beside the form, the page checks the coil
    // again.
    virtual void RefreshCheckPage() = 0;
    // The wait cursor while the coil is rated.
    virtual void SetWaitCursor(bool on) = 0;
    // The inputs or the rating were refused, and said why: a form that kept the coil as it was
    // before its command puts it back and shows it, so that a refused value changes nothing;
    // otherwise the coil stays unrated.
    virtual void PutBackRefusedCoil() {}
};

// One rating of the coil library: non-zero when the coil was rated. CoilLibrary::Rate in the
// program.
using CoilRateFunction = std::function<int(const coillib::CoilRatingInput&, coillib::CoilRatingResult&)>;

// The calculate command of the coil forms: checks the inputs (a message for the first one that
// does not hold), rates the coil and stores the result in the section, then tells the main
// window and the other views. A coil that could not be rated keeps 0 rows, unless the form puts
// back what it held before (CoilCalculationForm::PutBackRefusedCoil).
//
// With the standard range selected (TIPOSELEZIONE 1) the coil is rated on P3012, and a rating of
// 7, 9 or 11 rows is repeated with a larger capacity margin until the rows are even, at most
// kMostOddRowRetries times. A coil of the second maker (MARCA 2) is not rated: it keeps empty
// results with its face velocity and face area.
namespace CoilCalculation {

constexpr int kMostOddRowRetries = 10;

// A rated water coil's rows and the capacity margin they reach, "NR 8 (4.5%)"; empty before a rating.
QString RowsText(const CBatteriaSect& coil);

// A water coil (heating or cooling). Nothing while the offer is loading.
void RateWaterCoil(CBatteriaSect& coil, CoilCalculationForm& form, const CoilRateFunction& rate);
// makerData: item data of the form's maker list (-1 with nothing selected), which decides the
// fin rules of the standard range; fluidValue: the form's fluid value that no member keeps.
void RateCondenser(CBatteriaCondSect& coil, CoilCalculationForm& form, const CoilRateFunction& rate, int makerData,
                   double fluidValue);
void RateEvaporator(CBatteriaEvapSect& coil, CoilCalculationForm& form, const CoilRateFunction& rate, int makerData);

// The inlet relative humidity, %, of the coil's inlet air given as relative humidity, humidity
// ratio (g/kg) or wet bulb (°C) by TipoUmgin; another kind leaves UMGIN1 as it is.
void ComputeInletHumidity(CBatteriaSect& coil);

} // namespace CoilCalculation
