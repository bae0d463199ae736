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
constexpr int kPairEfficiencyText = 147892;
constexpr int kTitle = 98005;
// the coil's role in the Word paragraph
constexpr int kRoleMark = 156;
constexpr int kOutdoorAirWordText = 103790;
constexpr int kOtherRoleWordText = 103800;

// to a tenth: a whole percent would round 67.6 % up to the ecodesign minimum of 68 %
QString Percent(double fraction)
{
    return FormatNumber(fraction * 100.0, 1) + QStringLiteral(" %");
}

} // namespace

CBatteriaRecuperoSect::CBatteriaRecuperoSect()
{
    ApplyKind(SectionType::RunAroundCoil);
    Ranghi = 8;
    TipoBatt = 94;
    PassoAlette = 2.5;
    TipoTubo = 1;
    TipoAletta = 4;
    Tgin = -26.0;
    Umgin = 80.0;
    CIRCUITIDPMAX = 100.0;
    PercGlicole = 30.0;
    Safety = 3.0;
    MARCA = 1;
    TELAIO = 3;
    TIPOSELEZIONE = 0;
    TOLLERANZA = 1;
    BASE = 0;
    ALT = 0;
    CoilFunction = 1;
    UpdateSymbolName(true);
    m_symbol.picture.Load(g_DrawingsPath + QStringLiteral("fredda.emf"));
}

void CBatteriaRecuperoSect::FollowRole()
{
    constexpr qint32 kOutdoorAirRole = 0;
    constexpr qint32 kHeating = 1;
    constexpr qint32 kCooling = 2;
    const bool outdoor = TipoRecupero == kOutdoorAirRole;
    CoilFunction = outdoor ? kHeating : kCooling;
    WinterProcess = outdoor;
}

void CBatteriaRecuperoSect::LoadMachineData(int idModel)
{
    const SectionUnit& offer = Offer();
    const int airFlow = offer.GetAirFlow(m_nPosition);
    if (port != airFlow) {
        port = airFlow;
        if (!offer.Session().m_bLoading)
            RecoveryRated = false;
    }
    if (idModel == m_catalogue.idModelLoaded && m_state.loaded)
        return;
    if ((BASE != offer.GetWidth(kSupplyPart) || ALT != offer.GetInnerHeight(kSupplyPart)) && !offer.Session().m_bLoading)
        RecoveryRated = false;
    LoadModelCatalogue(idModel);
    port = airFlow;
    BASE = qint16(TruncateToInt32(GetRowDimension()));
    ALT = qint16(TruncateToInt32(offer.GetInnerHeight(m_nPosition)));
    PORTATA1 = port;
    BASE1 = BASE;
    ALTEZZA1 = ALT;
    m_state.loaded = int(BASE) * int(ALT) > 0;
}

bool CBatteriaRecuperoSect::IsComplete()
{
    return m_state.loaded && RecoveryRated && TipoRecupero != 2 && (VelocityLimit >= Velgas || CheckVelocity)
           && LibraryPrice > 0.0;
}

double CBatteriaRecuperoSect::GetFormulaVariable(const QString& name)
{
    if (name.compare(QLatin1String("EST"), Qt::CaseInsensitive) == 0)
        return TipoRecupero + 1;
    if (name.compare(QLatin1String("BREC"), Qt::CaseInsensitive) == 0)
        return TipoRecupero;
    return CBatteriaSect::GetFormulaVariable(name);
}

bool CBatteriaRecuperoSect::IsSingleCircuit()
{
    return TipoRecupero == kOutdoorAirRole || TipoRecupero == kExhaustAirRole;
}

double CBatteriaRecuperoSect::GetCircuitValue(int circuit)
{
    return IsSingleCircuit() && TipoRecupero == circuit ? DpAir : -1.0;
}

double CBatteriaRecuperoSect::GetRecoveryEfficiency()
{
    const double efficiency = PairEfficiency > 0.0 ? PairEfficiency : std::max(EfficiencyB, EfficiencyA);
    return efficiency * 100.0;
}

void CBatteriaRecuperoSect::GetTechnicalDescription(int start, const QString& cellText, QString& text)
{
    const bool outdoorAir = TipoRecupero == kOutdoorAirRole;
    text.clear();
    switch (CellCodeNumber(start, cellText)) {
    case 1:
        text = PrintText(outdoorAir ? kOutdoorAirCoilText : kExhaustAirCoilText);
        break;
    case 2:
        text = QString::number(Ranghi);
        break;
    case 4:
        // a recovery coil holds its capacity in kW
        text = FormatNumber(Potenza, 1);
        break;
    case 5:
        text = FormatNumber(Tgin, 1);
        break;
    case 14:
        text = QString::asprintf("%.2f", RoundToDecimals(PortataLiq / kSecondsPerHour, 2));
        break;
    case 21:
        text = QString::asprintf("%.0f", Umgin);
        break;
    case 36:
        if (outdoorAir)
            text = Percent(EfficiencyA);
        break;
    case 37:
        if (outdoorAir)
            text = PrintText(kCoilEfficiencyText);
        break;
    case 38:
        if (PairEfficiency > 0.0)
            text = PrintText(kPairEfficiencyText);
        break;
    case 39:
        if (PairEfficiency > 0.0)
            text = Percent(PairEfficiency);
        break;
    case 102:
        if (TipoRecupero == kExhaustAirRole)
            text = DrainPanText();
        break;
    case 132:
        text = FormatNumber(Tlout, 2);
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
    m_pUnit->ReplaceWordPlaceholder(*document, kRoleMark,
                                     PrintText(TipoRecupero == kOutdoorAirRole ? kOutdoorAirWordText : kOtherRoleWordText));
    return CBatteriaSect::AddWordSpecification(document);
}

QList<HeldInput> CBatteriaRecuperoSect::HeldInputs() const
{
    return HeldInputsOf(*this, {Field::FinnedLength, Field::FinnedHeight, Field::InletAirTemp, Field::InletHumidity,
                                Field::GlycolShare, Field::MaxFluidDrop, Field::Safety});
}
