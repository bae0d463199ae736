#include "sections/fans/CVentMandata.h"

#include "charts/CGXFanGraphControl.h"
#include "charts/linea.h"
#include "platform/values/ColorRef.h"
#include "sections/base/SectionUnit.h"

#include <cmath>

namespace {

// the one series with sound lines of its own in the record library
constexpr const char* kOwnSoundSeries = "AFE";

} // namespace

void CVentMandata::DrawViewSymbol(CGXFanGraphControl* chart)
{
    DrawFanChart(chart, ComefriFanChart::Calls{}, &FanSelectLibrary::Call);
    // a data sheet's chart cell draws the curves stored in it
    if (chart)
        chart->StoreLinesInCell();
}

// Stored curve blocks of the NICOTRA fans are not kept: such a fan's chart is its operating point.
void CVentMandata::DrawFanChart(CGXFanGraphControl* chart, const ComefriFanChart::Calls& recordLibrary,
                                const FanSelectLibrary::Entry& selectLibrary)
{
    if (!chart)
        return;
    if (selection.maker == kMakerZiehlAbegg) {
        // whatever the library answers: the file that stands under the name is the chart
        GetFanSelectChart(selectLibrary);
        chart->nomeImmagine = FanSelectChartName();
        return;
    }
    if (selection.maker == kMakerComefri) {
        const int seriesFlag = chosenFan.series == kOwnSoundSeries ? 1 : 0;
        ComefriFanChart curves(recordLibrary, chosenFan.modelCode, seriesFlag, chosenFan.maxMotorKw);
        if (!curves.Draw(*chart))
            return;
    }
    // the whole unit part's flow, also for a fan array
    linea operatingPoint;
    operatingPoint.punti = {{double(Offer().GetAirFlow(m_nPosition)), std::trunc(chosenFan.requiredPressurePa)}};
    operatingPoint.valore = 0.0;
    operatingPoint.xMin = 0.0;
    operatingPoint.xMax = 0.0;
    operatingPoint.tipo = 3;
    operatingPoint.colore = colorRefFromRgb(255, 0, 0);
    operatingPoint.posValore = 1;
    operatingPoint.mostraValore = false;
    chart->AddLine(operatingPoint);
}
