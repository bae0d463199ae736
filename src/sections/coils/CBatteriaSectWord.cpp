// The coil's paragraph of the unit's Word specification.
#include "sections/coils/CBatteriaSect.h"

#include "air/UnitFactors.h"
#include "app/InterfaceText.h"
#include "app/PrintedNumbers.h"
#include "app/TextMarks.h"
#include "offer/UnitRow.h"
#include "platform/values/LocaleNumbers.h"
#include "platform/values/NumberHelpers.h"
#include "platform/word/WordDocument.h"
#include "sections/base/SectionTypeCodes.h"
#include "sections/base/SectionUnit.h"
#include "sections/base/WordMarks.h"
#include "sections/coils/CodedTexts.h"

#include <array>
#include <memory>

namespace {

constexpr int kPreparedOnlyText = 103420;
// the fin pitches the paragraph names, mm; another pitch leaves its mark empty
constexpr std::array<double, 7> kNamedFinPitches{2.5, 2.0, 3.0, 4.0, 5.0, 6.0, 8.0};

// geometry (TipoBatt): P60, P3012 and P30 have a sentence of their own
constexpr std::array<CodedText, 3> kGeometryTexts{{{1, 103580}, {2, 103570}, {13, 103590}}};
// the unit's execution: 1 and 2 are hygienic
constexpr int kStandardExecutionText = 103600;
constexpr int kHygienicExecutionText = 103610;
// the glycol's sentence: "(V1)" its name, "(V2)" its percentage
constexpr int kGlycolSentenceText = 103770;
// the drain pan's material, the coil's or the unit's
constexpr std::array<CodedText, 3> kDrainPanTexts{{{1, 103660}, {2, 103670}, {3, 103680}}};
// droplet separator by kind (10 × (10368 + kind)); kinds 5 and 6 would land on the refrigerant
// texts, so they name no separator
constexpr std::array<CodedText, 4> kSeparatorTexts{{{1, 103690}, {2, 103700}, {3, 103710}, {4, 103720}}};
// the refrigerant by fluid code (TipoLiq)
constexpr std::array<CodedText, 4> kRefrigerantTexts{{{12, 103730}, {4, 103740}, {5, 103750}, {13, 103760}}};

// text marks
constexpr int kPreparedMark = 125;
constexpr int kTubeMark = 126;
constexpr int kFinMark = 127;
constexpr int kFinPitchMark = 128;
constexpr int kGeometryMark = 129;
constexpr int kExecutionMark = 130;
constexpr int kGlycolMark = 131;
constexpr int kDrainPanMark = 139;
constexpr int kSeparatorMark = 140;
constexpr int kRefrigerantMark = 147;
constexpr int kGlycolSentenceMark = 148;
// number marks
constexpr int kCapacityMark = 303;
constexpr int kRowsMark = 304;
constexpr int kFaceVelocityMark = 305;
constexpr int kAirFlowMark = 306;
constexpr int kInletAirMark = 307;
constexpr int kOutletAirMark = 308;
constexpr int kFluidInletMark = 309;
constexpr int kFluidSideValueMark = 310;
constexpr int kGlycolPercentMark = 311;
constexpr int kInletHumidityMark = 312;
constexpr int kOutletHumidityMark = 313;
constexpr int kFluidInletAgainMark = 314;

} // namespace

bool CBatteriaSect::AddWordSpecification(platform::word::WordDocument* document)
{
    std::unique_ptr<platform::word::WordDocument> opened;
    document = WordDocumentFor(document, opened);
    if (!document)
        return false;
    SectionUnit& offer = *m_pUnit;
    const WordMarks replace(offer, *document);

    replace(kPreparedMark, options.providedForOnly != 0 ? PrintText(kPreparedOnlyText) : QString());
    // the sizes in the data sheet's texts in the marks of the language written
    const QLocale printLocale;
    replace(kTubeMark, PrintedNumbers::WithLocaleMarks(TubeText(), printLocale));
    replace(kFinMark, PrintedNumbers::WithLocaleMarks(FinText(), printLocale));
    QString pitch;
    for (double named : kNamedFinPitches) {
        if (options.finPitchMm == named)
            pitch = ShownNumberText(named, 1, printLocale) + QStringLiteral(" mm");
    }
    replace(kFinPitchMark, pitch);
    replace(kGeometryMark, PrintTextOfCode(kGeometryTexts, options.geometry));
    const bool hygienic = offer.Unit().m_nExecution == 1 || offer.Unit().m_nExecution == 2;
    replace(kExecutionMark, PrintText(hygienic ? kHygienicExecutionText : kStandardExecutionText));
    // plain water names no glycol, whatever kind the form's list still shows
    const QString glycolName = GlycolName();
    replace(kGlycolMark, glycolName);
    replace(kGlycolSentenceMark,
            glycolName.isEmpty() ? QString()
                                 : PrintTextWith(kGlycolSentenceText,
                                                 {glycolName, PrintedNumbers::WithLocaleMarks(FormatNumber(inputs.glycolPct, 1), printLocale)}));
    replace(kDrainPanMark, PrintTextOfCode(kDrainPanTexts, DrainPanMaterial()));
    replace(kSeparatorMark, PrintTextOfCode(kSeparatorTexts, options.separatorKind));
    replace(kRefrigerantMark, PrintTextOfCode(kRefrigerantTexts, inputs.fluidCode));

    // a run-around coil answers its rated kW, not the whole kW it keeps
    const double capacityKw = m_nTypeCode == SectionType::RunAroundCoil ? GetDutyKw() : rating.capacity / kKcalhPerKw;
    // numbers with the decimals the coil's form shows
    replace(kCapacityMark, capacityKw, 2);
    replace(kRowsMark, QString::number(int(rating.rows)));
    replace(kFaceVelocityMark, rating.faceVelocityMs, 2);
    replace(kAirFlowMark, inputs.airFlowM3h, 0);
    replace(kInletAirMark, inputs.inletAirTempC, 1);
    replace(kOutletAirMark, rating.outletAirTempC, 1);
    replace(kFluidInletMark, inputs.fluidInletTempC, 1);
    replace(kFluidSideValueMark, inputs.fluidSideValue, 1);
    replace(kGlycolPercentMark, inputs.glycolPct, 1);
    replace(kInletHumidityMark, inputs.inletHumidity, 1);
    replace(kOutletHumidityMark, rating.outletRhPct, 1);
    replace(kFluidInletAgainMark, inputs.fluidInletTempC, 1);
    return CBaseSect::AddWordSpecification(document);
}
