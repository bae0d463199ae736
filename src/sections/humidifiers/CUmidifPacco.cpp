/*
 * Adapts the general humidifier calculation of CUmidificatore to an evaporative pack, taking most
 * answers from the accessory values chosen for the section. The thickness value gives the
 * efficiency, which is written into the shared duty record before the base class calculates with
 * it. The same accessory values drive the weight, the printed texts and the drawings. For
 * production, one method draws the pack and pump and another adds the pump's pipe profile and sets
 * the frame spacing that GetStoredDimension hands out.
 */
#include "sections/humidifiers/CUmidifPacco.h"

#include "air/HumidifierFormulas.h"
#include "app/InterfaceText.h"
#include "offer/UnitRow.h"
#include "platform/grid/CCoreGrid.h"
#include "platform/values/NumberHelpers.h"
#include "production/CadObjectWriter.h"
#include "production/CadViews.h"
#include "production/infoPannelliSezione.h"
#include "sections/base/SectionUnit.h"

using namespace cad;

namespace {

// the separator's own drop, after the pack's
constexpr int kSeparatorDropTable = 1001;
// below this face velocity (m/s) the separator for low velocities is chosen
constexpr double kLowFaceVelocity = 2.4;
constexpr double kPumpSideRoom = 240.0;       // mm beside the casing
constexpr double kFrameWidth = 560.0;         // between the pack's frame profiles, mm


// Print text of a separator material of the pack: galvanised, aluminium, stainless; none else.
QString MaterialText(int value)
{
    switch (value) {
    case 184: return PrintText(98160);
    case 185: return PrintText(98170);
    case 186: return PrintText(98150);
    default: return QString();
    }
}

// Gives the same three texts as MaterialText, but keyed by the unit's codes 1 to 3 instead of
// accessory values; other codes give an empty string.
QString UnitMaterialText(int material)
{
    switch (material) {
    case 1: return PrintText(98160);
    case 2: return PrintText(98170);
    case 3: return PrintText(98150);
    default: return QString();
    }
}

} // namespace

CUmidifPacco::CUmidifPacco()
    : CUmidificatore(SectionType::PackHumidifier)
{
}

double CUmidifPacco::GetPackEfficiency() const
{
    return PackEfficiency(GetAccessoryValue(kThicknessKind));
}

double CUmidifPacco::GetPackThickness() const
{
    return GetAccessoryValue(kThicknessKind) == kThickPack ? 200.0 : 100.0;
}

bool CUmidifPacco::ComputeHumidifier(bool givenQuantity)
{
    // Must come before the base call, so that the calculation starts from the pack now chosen and
    // not from an earlier one.
    duty.efficiencyPct = GetPackEfficiency();
    return CUmidificatore::ComputeHumidifier(givenQuantity);
}

void CUmidifPacco::LoadMachineData(int idModel)
{
    CUmidificatore::LoadMachineData(idModel);
    // Runs after the base load. The comparison is strict, so at exactly 2.4 m/s this step leaves
    // the size value alone.
    if (Offer().GetFaceVelocity(m_nPosition) < kLowFaceVelocity)
        ReplaceAccessoryValue(kSizeKind, kLowVelocitySize);
    duty.efficiencyPct = GetPackEfficiency();
}

void CUmidifPacco::OnAccessoryChanged(int kind, int value)
{
    // The new thickness value itself selects the drop table, and the table is switched before the
    // base class reacts to the change.
    if (kind == kThicknessKind)
        TakePressureDropTable(value);
    CUmidificatore::OnAccessoryChanged(kind, value);
}

double CUmidifPacco::GetPressureDrop()
{
    // An incomplete section answers -1 before a table is read, so callers must not add the result
    // to a sum unchecked.
    if (!IsComplete())
        return -1.0;
    duty.efficiencyPct = GetPackEfficiency();
    return CUmidificatore::GetPressureDrop() + GetTablePressureDrop(kSeparatorDropTable);
}

double CUmidifPacco::GetWeight()
{
    // Only material and size enter the weight; the pack thickness plays no part.
    return SeparatorSectionWeight(PackMaterialClass(GetAccessoryValue(kMaterialKind)),
                                  PackSizeClass(GetAccessoryValue(kSizeKind)));
}

double CUmidifPacco::GetFormulaVariable(const QString& name)
{
    if (name.compare(QLatin1String("LPACCO"), Qt::CaseInsensitive) == 0)
        return GetPackThickness();
    return CUmidificatore::GetFormulaVariable(name);
}

double CUmidifPacco::GetSideExtra1()
{
    return m_pUnit ? kPumpSideRoom : 0.0;
}

void CUmidifPacco::FillDetailGrid(CCoreGrid& grid)
{
    FillAccessoryGrid(grid);
    grid.Redraw();
}

double CUmidifPacco::GetStoredDimension(const infoPannelliSezione*)
{
    // ComputeFrameProfiles sets this to 560 mm, so it has to run first; the module argument is not
    // used.
    return fit.frameSpacingMm;
}

void CUmidifPacco::GetExtraDescription(QStringList& texts)
{
    const bool pump = GetAccessoryValue(kPumpKind) == kWithPump;
    texts.append(PrintText(pump ? 102280 : 102270)
                 + (GetAccessoryValue(kThicknessKind) == kThickPack ? QStringLiteral(" 200 mm")
                                                                     : QStringLiteral(" 100 mm")));
    const int material = GetAccessoryValue(kMaterialKind);
    // the polypropylene separator has a line of its own
    QString separator = PrintText(material == 187 ? 100210 : 102400);
    // MaterialText knows 184 to 186 only, so for 187 the replacement text is empty.
    ReplaceFirst(QStringLiteral("(V1)"), separator, MaterialText(material));
    texts.append(separator);
}

void CUmidifPacco::GetTechnicalDescription(int start, const QString& cellText, QString& text)
{
    // A single space stays the result for cell codes other than 1 to 3.
    text = QStringLiteral(" ");
    switch (CellCodeNumber(start, cellText)) {
    case 1:
        text = PrintText(100170);
        ReplaceFirst(QStringLiteral("(V1)"), text, QString::number(GetPackThickness(), 'f', 0));
        // Read from duty, whereas the thickness above comes straight from the accessory. After a
        // thickness change, a method that refreshes duty must run before both figures agree.
        ReplaceFirst(QStringLiteral("(V2)"), text, QString::asprintf("%.0f", duty.efficiencyPct));
        break;
    case 2:
        text = PrintText(100205);
        ReplaceFirst(QStringLiteral("(V1)"), text, PrintText(98181));
        ReplaceFirst(QStringLiteral("(V2)"), text, PrintText(165920));
        break;
    case 3:
        text = PrintText(100910);
        // m_nScrews is used here as the unit's material code.
        ReplaceFirst(QStringLiteral("(V1)"), text, UnitMaterialText(Offer().Unit().m_nScrews));
        break;
    default:
        break;
    }
}

void CUmidifPacco::BuildPriceItems()
{
}

void CUmidifPacco::BuildProductionParts(infoPannelliSezione& module)
{
    // Later slots of the section return here, so the pack and pump are drawn for slot 0 and the
    // draw flags stay untouched.
    if (!m_pUnit || module.slot > 0)
        return;
    SectionUnit& offer = *m_pUnit;
    const int p = m_nPosition;
    m_bDrawFrame = GetAccessoryValue(kFrameOptionKind) != 651;
    m_bDrawTank = GetAccessoryValue(kTankOptionKind) != 654;

    // the pack stands 50 mm into the section, clear of the profiles and of a neighbour's flange
    double x = module.length + 50.0;
    // With a module length of 0, the pack starts at 70 mm in position 1. Further on, a 40 mm
    // profile gives 90 mm, or 110 mm when the previous section is not a treatment section.
    if (p == 1) {
        x += 20.0;
    } else {
        if (GetNeighbourKind(1) != 0)
            x += offer.GetFrameProfileSize();
        if (!SectionUnit::IsTreatmentSection(offer.GetPrevSection(p, 1)))
            x += 20.0;
    }
    const double extent = GetPackThickness();

    CadObjectWriter objects(module.cadObjects, qint16(p), QStringLiteral("int"));
    const double innerHeight = offer.GetInnerHeight(p);
    // Centres the inner height in the net height, then shifts it by 50 mm: net 1000 and inner 900
    // give 100. The plan view below does the same with the widths.
    const double bottom = (offer.GetNetHeight(p) - innerHeight) / 2.0 + 50.0;
    objects.SetViews({kSideElevation}, offer.NextObjectGroup());
    objects.Rectangle(x, extent, bottom, bottom + innerHeight);
    const double innerWidth = offer.GetPartValue(6, p);
    const double near = (offer.GetNetWidth(p) - innerWidth) / 2.0 + 50.0;
    objects.SetViews({kPlan}, offer.NextObjectGroup());
    objects.Rectangle(x, extent, near, near + innerWidth);

    if (GetAccessoryValue(kPumpKind) == kWithPump) {
        const double pumpX = extent + x + 180.0;
        infoDwg side;
        side.blockName = QStringLiteral("POMPA_PE_L");
        side.view = kSideElevation;
        side.insertX = pumpX;
        side.insertY = 50.0;
        side.index1 = 2;
        side.sectionPos = p;
        module.drawings.append(side);
        infoDwg plan;
        plan.blockName = QStringLiteral("POMPA_PE_P");
        plan.view = kPlan;
        plan.insertX = pumpX;
        // Measured across the width: 350 mm for inspection side 1, otherwise 250 mm short of the
        // far side, so 1750 in a net width of 2000.
        plan.insertY = offer.Unit().m_nInspectionSide == 1 ? 350.0 : offer.GetNetWidth(p) - 250.0;
        plan.index2 = 2;
        plan.sectionPos = p;
        module.drawings.append(plan);
    }

    CUmidificatore::BuildProductionParts(module);
    AddPanelDivisions(module, 0, 0);
}

void CUmidifPacco::ComputeFrameProfiles(infoPannelliSezione& module)
{
    CUmidificatore::ComputeFrameProfiles(module);
    // Assigned after the base call so that the base cannot overwrite it, and before the early
    // return so that every slot gets it.
    fit.frameSpacingMm = kFrameWidth;
    if (module.slot > 0 || GetAccessoryValue(kPumpKind) != kWithPump)
        return;
    const SectionUnit& offer = Offer();
    const int p = m_nPosition;
    // the pump's pipe runs past the pack, clear of a coil before it
    const double clearance = SectionUnit::IsCoilSection(offer.GetPrevSection(p, 1), 0) ? 30.0 : 60.0;
    // With a 40 mm profile, module length 0 and a 200 mm pack, the pipe sits at 300 mm, or at 270
    // mm after a coil.
    const double x = offer.GetFrameProfileSize() + (module.length + GetPackThickness()) + clearance;
    const double length = SectionUnit::IsCoilSection(offer.GetNextSection(p, 1), 0) ? 500.0 : 600.0;
    AddProfile(module, SideWallFace(-1), x, 170.0, length, true);
}
