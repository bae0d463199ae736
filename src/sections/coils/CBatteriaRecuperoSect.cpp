/*
 * Represents one coil of a run-around pair in its section while holding the inputs and results of
 * both. The role decides whether the coil heats or cools, which circuit it answers for and which
 * texts it prints. LoadMachineData takes air flow and sizes from the unit and voids the pair's
 * rating when they change; IsCompleteAsIs then refuses the coil until the pair is rated again.
 * Efficiency and duty come from the pair's rating where it has one, else from the single coils'
 * figures.
 */
#include "sections/coils/CBatteriaRecuperoSect.h"

#include "air/UnitFactors.h"
#include "app/AppGlobals.h"
#include "app/InterfaceText.h"
#include "offer/OfferSession.h"
#include "platform/values/NumberHelpers.h"
#include "platform/word/WordDocument.h"
#include "sections/base/SectionUnit.h"

#include <algorithm>
#include <memory>

namespace {

// the unit part the recovery coil's sizes are compared with
constexpr int kSupplyPart = 99;

// roles of a recovery coil (TipoRecupero)
constexpr qint32 kOutdoorAirRole = 0;
constexpr qint32 kExhaustAirRole = 1;

// data-sheet texts: the coil by its role, the first coil's and the pair's efficiency
constexpr int kOutdoorAirCoilText = 98290;
constexpr int kExhaustAirCoilText = 98300;
constexpr int kCoilEfficiencyText = 14551;
// the pair's efficiency on the sheet: the form's caption without its "(%)", the value printing its sign
constexpr int kPairEfficiencyText = 147893;
constexpr int kTitle = 98005;
// the coil's role in the Word paragraph
constexpr int kRoleMark = 156;
constexpr int kOutdoorAirWordText = 103790;
constexpr int kOtherRoleWordText = 103800;

// to a tenth: a whole percent would round 67.6 % up to the ecodesign minimum of 68 %
QString Percent(double fraction)
{
    // Takes a fraction, not a percentage: 0.676 prints as 67.6 %.
    return FormatNumber(fraction * 100.0, 1) + QStringLiteral(" %");
}

} // namespace

CBatteriaRecuperoSect::CBatteriaRecuperoSect()
{
    ApplyKind(SectionType::RunAroundCoil);
    rating.rows = 8;
    options.geometry = 94;
    options.finPitchMm = 2.5;
    options.tubeKind = 1;
    options.finKind = 4;
    inputs.inletAirTempC = -26.0;
    inputs.inletHumidity = 80.0;
    inputs.fluidLimit = 100.0;
    inputs.glycolPct = 30.0;
    inputs.safetyPct = 3.0;
    options.maker = 1;
    options.frameKind = 3;
    options.selectionKind = 0;
    options.toleranceClass = 1;
    // No size until LoadMachineData takes it from the unit; a coil with a side of 0 is not valid.
    inputs.finnedLengthMm = 0;
    inputs.finnedHeightMm = 0;
    inputs.function = 1;
    UpdateSymbolName(true);
    m_symbol.picture.Load(g_DrawingsPath + QStringLiteral("fredda.emf"));
}

void CBatteriaRecuperoSect::FollowRole()
{
    constexpr qint32 kOutdoorAirRole = 0;
    constexpr qint32 kHeating = 1;
    constexpr qint32 kCooling = 2;
    const bool outdoor = pairInputs.role == kOutdoorAirRole;
    // Reads the role, so it has to run again whenever the role changes. Role 0 heats on the winter
    // line; role 1, like any other value, cools off it.
    inputs.function = outdoor ? kHeating : kCooling;
    inputs.winterLine = outdoor;
}

void CBatteriaRecuperoSect::LoadMachineData(int idModel)
{
    const SectionUnit& offer = Offer();
    const int airFlow = offer.GetAirFlow(m_nPosition);
    // Stands before the early return below, so a new air flow voids the rating even when the model
    // stays the same. While an offer loads, the stored rating is kept.
    if (inputs.airFlowM3h != airFlow) {
        inputs.airFlowM3h = airFlow;
        if (!offer.Session().m_bLoading)
            pair.rated = false;
    }
    if (idModel == m_catalogue.idModelLoaded && m_state.loaded)
        return;
    // Has to come before the sizes are overwritten further down: it compares those held from
    // before this load.
    if ((inputs.finnedLengthMm != offer.GetWidth(kSupplyPart) || inputs.finnedHeightMm != offer.GetInnerHeight(kSupplyPart)) && !offer.Session().m_bLoading)
        pair.rated = false;
    LoadModelCatalogue(idModel);
    inputs.airFlowM3h = airFlow;
    // Fractions of a millimetre are cut off, not rounded: 1234.9 becomes 1234.
    inputs.finnedLengthMm = qint16(TruncateToInt32(GetRowDimension()));
    inputs.finnedHeightMm = qint16(TruncateToInt32(offer.GetInnerHeight(m_nPosition)));
    // Coil B starts with coil A's air flow and size; a load that gets this far replaces values
    // typed for it.
    coilB.airFlowM3h = inputs.airFlowM3h;
    coilB.finnedLengthMm = inputs.finnedLengthMm;
    coilB.finnedHeightMm = inputs.finnedHeightMm;
    // One side of 0 makes the product 0 and the coil not valid. The product needs an int: 1200 x
    // 900 = 1,080,000 is beyond a qint16.
    m_state.loaded = int(inputs.finnedLengthMm) * int(inputs.finnedHeightMm) > 0;
}

bool CBatteriaRecuperoSect::IsCompleteAsIs() const
{
    // Role 2 is refused even with a rating. A face velocity equal to the limit passes; at a limit
    // of 2.5 m/s, 2.7 m/s passes only when the check is waived. A price of 0 also leaves the coil
    // incomplete.
    return m_state.loaded && pair.rated && pairInputs.role != 2 && (velocityCheck.limitMs >= rating.faceVelocityMs || velocityCheck.waived)
           && rating.libraryPrice > 0.0;
}

double CBatteriaRecuperoSect::GetFormulaVariable(const QString& name)
{
    // Names match in either case. The outdoor air coil gives EST 1 and BREC 0, the exhaust air
    // coil EST 2 and BREC 1.
    if (name.compare(QLatin1String("EST"), Qt::CaseInsensitive) == 0)
        return pairInputs.role + 1;
    if (name.compare(QLatin1String("BREC"), Qt::CaseInsensitive) == 0)
        return pairInputs.role;
    return CBatteriaSect::GetFormulaVariable(name);
}

bool CBatteriaRecuperoSect::IsSingleCircuit()
{
    return pairInputs.role == kOutdoorAirRole || pairInputs.role == kExhaustAirRole;
}

double CBatteriaRecuperoSect::GetCircuitValue(int circuit)
{
    // A coil with role 1 and a drop of 80 Pa gives 80 for circuit 1 and -1 for circuit 0, so the
    // two coils of a pair do not answer for the same circuit.
    return IsSingleCircuit() && pairInputs.role == circuit ? rating.airDropPa : -1.0;
}

double CBatteriaRecuperoSect::GetRecoveryEfficiency()
{
    // Without a pair figure, coils at 0.45 and 0.52 give 52; with one, the coils' own figures are
    // not looked at.
    const double efficiency = pair.efficiencyFraction > 0.0 ? pair.efficiencyFraction : std::max(pair.coilBEfficiencyFraction, pair.coilAEfficiencyFraction);
    return efficiency * 100.0;
}

double CBatteriaRecuperoSect::GetDutyKw() const
{
    // Falls back on the whole kW when the pair has no capacity of its own.
    return pair.capacityKw > 0.0 ? pair.capacityKw : double(rating.capacity);
}

void CBatteriaRecuperoSect::GetTechnicalDescription(int start, const QString& cellText, QString& text)
{
    const bool outdoorAir = pairInputs.role == kOutdoorAirRole;
    text.clear();
    switch (CellCodeNumber(start, cellText)) {
    case 1:
        text = PrintText(outdoorAir ? kOutdoorAirCoilText : kExhaustAirCoilText);
        break;
    case 2:
        text = QString::number(rating.rows);
        break;
    case 4:
        // the rated figure: the whole kW it keeps beside it would print 37.0 for 37.8
        text = FormatNumber(GetDutyKw(), 1);
        break;
    case 5:
        text = FormatNumber(inputs.inletAirTempC, 1);
        break;
    case 14:
        // From litres per hour to litres per second: 5400 l/h prints 1.50.
        text = QString::asprintf("%.2f", RoundToDecimals(rating.fluidFlowLh / kSecondsPerHour, 2));
        break;
    case 21:
        text = QString::asprintf("%.0f", inputs.inletHumidity);
        break;
    // Value (36) and label (37) follow the same role test, so the exhaust air coil's sheet leaves
    // both cells empty.
    case 36:
        if (outdoorAir)
            text = Percent(pair.coilAEfficiencyFraction);
        break;
    case 37:
        if (outdoorAir)
            text = PrintText(kCoilEfficiencyText);
        break;
    // Label (38) and value (39) share one test: before the pair is rated neither is printed, so no
    // label stands without its figure.
    case 38:
        if (pair.efficiencyFraction > 0.0)
            text = PrintText(kPairEfficiencyText);
        break;
    case 39:
        if (pair.efficiencyFraction > 0.0)
            text = Percent(pair.efficiencyFraction);
        break;
    // The exhaust air coil is the one that cools its air and can make condensate, so the pan is
    // printed for it alone.
    case 102:
        if (pairInputs.role == kExhaustAirRole)
            text = DrainPanText();
        break;
    case 132:
        text = FormatNumber(inputs.fluidSideValue, 2);
        break;
    case kTitle:
        text = SheetTitle(kTitle);
        break;
    default:
        CBatteriaSect::GetTechnicalDescription(start, cellText, text);
        break;
    }
}

bool CBatteriaRecuperoSect::AddWordSpecification(platform::word::WordDocument* document)
{
    std::unique_ptr<platform::word::WordDocument> opened;
    document = WordDocumentFor(document, opened);
    if (!document)
        return false;
    // The role's mark is filled before the base class fills those of every coil. Any role but
    // outdoor air gets the second text.
    m_pUnit->ReplaceWordPlaceholder(*document, kRoleMark,
                                     PrintText(pairInputs.role == kOutdoorAirRole ? kOutdoorAirWordText : kOtherRoleWordText));
    return CBatteriaSect::AddWordSpecification(document);
}
