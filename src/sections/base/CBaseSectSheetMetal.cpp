// The section's sheet-metal pieces (loaded from the catalogue, developed, weighed and priced)
// and its work time.
#include "sections/base/CBaseSect.h"

#include "app/CZEFApp.h"
#include "app/CatalogueTables.h"
#include "offer/UnitRow.h"
#include "platform/db/CRowset.h"
#include "platform/values/NumberHelpers.h"
#include "production/CasingModel.h"
#include "sections/base/FormulaTables.h"
#include "sections/base/SectionUnit.h"

#include <array>
#include <stdexcept>
#include <utility>

namespace {

// a longer unpriced piece is made of two halves
constexpr double kLongestSheet = 2990.0;
// Each counted piece gets one computed cycle per code here. FillProductionGrid adds the
// accessories' minutes to cycle 7 as well, so both land in one row.
constexpr std::array<int, 4> kPieceWorkCycles{1, 2, 6, 7};
constexpr int kDoorHandleTime = 7;  // index in g_FixedTimes
constexpr int kHingeTime = 8;
// above this unit width the drain pan is made of two
constexpr double kWidestDrainPan = 2400.0;

// how many of the values first to last (1-based) are not 0
int NonZeroCount(const CQuotaLamiera& piece, int first, int last)
{
    int count = 0;
    for (int n = first; n <= last; ++n)
        count += piece.Value(n) != 0.0 ? 1 : 0;
    return count;
}

} // namespace

// Type -1 stands for the section's own type code. The list is replaced as a whole, so developed
// sizes, prices and weights must be computed again after a load.
void CBaseSect::LoadSheetMetalPieces(int type)
{
    if (type == -1)
        type = m_nTypeCode;
    m_price.sheetMetal.clear();
    // a text a row leaves empty keeps the one of the row before
    CQuotaLamiera piece = CQuotaLamiera::ForCatalogue();
    theApp.m_sheetMetal.VisitPieces(type, Offer().Unit().m_nIdModel, [&](const CRowset& row) {
        piece.ReadCatalogueRow(row);
        m_price.sheetMetal.append(piece);
    });
}

// Develops each piece and returns the square metres of those without a price code. Weight, sheet
// price and work time read the quantities and values set here, so this runs before them. A formula
// that fails ends the walk: later pieces keep their earlier figures and the stored area covers
// only the pieces before it.
double CBaseSect::ComputeSheetMetalArea()
{
    m_price.sheetMetalAreaM2 = 0.0;
    for (CQuotaLamiera& piece : m_price.sheetMetal) {
        const int material = TruncateToInt32(EvaluateFormula(piece.materialFormula));
        const double thickness =
            piece.thickness == -1.0 ? Offer().GetSheetThickness(material, 1) : piece.thickness;
        // Each fold takes off twice the thickness, so 1.5 mm sheet loses 3 mm per flange.
        const double allowance = 2.0 * thickness;
        piece.quantity = 0.0;
        piece.values.resize(piece.formulas.size());
        // Only an exact 0 drops the piece; a condition that cannot be evaluated gives -999 and
        // keeps it. The zero count makes the weight, the work time and the dump pass over it.
        if (!piece.condition.isEmpty() && EvaluateFormula(piece.condition) == 0.0) {
            piece.Value(15) = 0.0;
            continue;
        }
        for (int i = 0; i < piece.formulas.size(); ++i) {
            QString formula = piece.formulas.at(i);
            if (formula.isEmpty()) {
                piece.values[i] = 0.0;
                continue;
            }
            // The replacement works on a copy, so the piece's formula keeps its placeholder for
            // the next run, when the thickness may differ.
            if (!CQuotaLamiera::ReplaceFoldAllowance(formula, allowance))
                return ReportFormulaError(formula);
            piece.values[i] = EvaluateFormula(formula);
        }
        // each flange folded off the width or the length takes the fold allowance off it
        const int widthFlanges = NonZeroCount(piece, 3, 6);
        const int lengthFlanges = NonZeroCount(piece, 7, 10);
        // A piece with a price code is measured by its count, not its surface, and adds nothing to
        // the area.
        if (!piece.priceCode.isEmpty()) {
            piece.quantity = piece.Value(15);
            continue;
        }
        // A length of 3000 with count 1 becomes 1500 with count 2. This comes before the developed
        // size, so each half carries its own flanges. Repeated runs do not halve again, as the
        // values are evaluated afresh from the formulas.
        if (piece.Value(1) > kLongestSheet) {
            piece.Value(1) *= 0.5;
            piece.Value(15) *= 2.0;
        }
        // With a base of 1000, two flanges of 30 and 1 mm sheet, the developed width is 1000 + 60
        // - 2 * 2 = 1056.
        piece.value3 = piece.Value(3) + piece.Value(1) + piece.Value(4) + piece.Value(5) + piece.Value(6)
                       - widthFlanges * allowance;
        piece.value4 = piece.Value(7) + piece.Value(2) + piece.Value(8) + piece.Value(9) + piece.Value(10)
                       - lengthFlanges * allowance;
        // Square millimetres to square metres: 1056 x 500 with count 2 gives 1.056.
        piece.quantity = piece.value4 * piece.value3 * piece.Value(15) / 1'000'000.0;
        m_price.sheetMetalAreaM2 += piece.quantity;
    }
    return m_price.sheetMetalAreaM2;
}

// A formula that cannot be evaluated has been shown; the pieces evaluated before it count.
double CBaseSect::EvaluatePgFormula()
{
    // Called for the quantities it sets; its area is not used, because the sum below also takes in
    // the counts of priced pieces.
    ComputeSheetMetalArea();
    m_casing.productionValue = 0.0;
    for (const CQuotaLamiera& piece : std::as_const(m_price.sheetMetal))
        m_casing.productionValue += piece.quantity;
    return m_casing.productionValue;
}

double CBaseSect::GetSheetMetalWeight()
{
    if (!m_state.loaded)
        return 0.0;
    double total = 0.0;
    for (CQuotaLamiera& piece : m_price.sheetMetal) {
        if (piece.values.isEmpty() || piece.Value(15) == 0.0)
            continue;
        if (piece.priceCode.isEmpty()) {
            const int material = TruncateToInt32(EvaluateFormula(piece.materialFormula));
            const double thickness =
                piece.thickness == -1.0 ? Offer().GetSheetThickness(material, 1) : piece.thickness;
            if (material != 0)
                piece.weight = SheetMassKg(piece.quantity, material, thickness);
        } else if (piece.kind != CQuotaLamiera::kNeverPriced) {
            // a priced piece weighs as its article, before the section is priced as after
            piece.weight = PricedPieceWeight(piece);
        }
        total += piece.weight;
    }
    return total;
}

double CBaseSect::GetSheetMass(double area, int material, double thickness)
{
    return m_state.loaded ? SheetMassKg(area, material, thickness) : 0.0;
}

// Prices only pieces without a price code; AddHinges sets the price of the others from the price
// table. Neither argument is read.
Currency CBaseSect::ComputeSheetMetalPrice(int, double)
{
    if (!m_pUnit)
        return Currency(-1, -1);
    m_price.sheetMetalCost = Currency();
    for (CQuotaLamiera& piece : m_price.sheetMetal) {
        if (!piece.priceCode.isEmpty() || piece.quantity == 0.0)
            continue;
        const int material = TruncateToInt32(EvaluateFormula(piece.materialFormula));
        piece.price = m_pUnit->GetSheetMetalCost(material, piece.quantity, piece.thickness);
        m_price.sheetMetalCost += piece.price;
    }
    return m_price.sheetMetalCost;
}

// Returns hours, while m_price.workMinutes keeps the same total in minutes. An incomplete section
// returns 0 and leaves the stored minutes as they were.
double CBaseSect::ComputeWorkHours()
{
    if (!IsComplete())
        return 0.0;
    m_price.workMinutes = 0.0;
    for (tempi& cycle : m_price.workCycles) {
        cycle.minutes = 0.0;
        if (!cycle.condition.isEmpty() && EvaluateFormula(cycle.condition) == 0.0)
            continue;
        cycle.minutes = EvaluateFormula(cycle.timeFormula);
        m_price.workMinutes += cycle.minutes;
    }

    // the pieces' cycles carry the texts of the kind's last cycle; a kind without cycles gives
    // them empty texts
    m_price.computedWorkCycles.clear();
    const tempi last = m_price.workCycles.isEmpty() ? tempi() : m_price.workCycles.last();
    FormulaTables* tables = CurrentFormulaTables();
    for (const CQuotaLamiera& piece : m_price.sheetMetal) {
        if (piece.values.isEmpty() || piece.Value(15) <= 0.0)
            continue;
        for (const int code : kPieceWorkCycles) {
            // The time is looked up by the length after halving, matching the doubled count.
            // Without tables the cycles are still added, with 0 minutes, and the dump leaves them
            // out.
            const double perPiece =
                tables ? tables->ComponentTime(piece.catalogueDescription, piece.Value(1), code) : 0.0;
            tempi cycle = last;
            cycle.cycleCode = code;
            cycle.minutes = piece.Value(15) * perPiece;
            m_price.computedWorkCycles.append(cycle);
            m_price.workMinutes += cycle.minutes;
        }
    }

    // These minutes enter the total but get no computed cycle; FillProductionGrid adds them to its
    // accessory cycle itself.
    for (const CAccessorioInfo& choice : std::as_const(m_accessories.choices))
        m_price.workMinutes += choice.time;
    return m_price.workMinutes / 60.0;
}

// Sums minutes and turns them into hours at the end, storing nothing in the section. With no
// accessory, handle or hinge it returns 0 before the drain pan is considered.
double CBaseSect::GetAccessoryWorkHours()
{
    if (!IsComplete() || (m_accessories.choices.isEmpty() && !m_casing.door.hasHandles && !m_casing.door.hasHinges))
        return 0.0;
    double total = 0.0;
    for (const CAccessorioInfo& choice : std::as_const(m_accessories.choices)) {
        if (choice.time > 0.0)
            total += choice.time;
    }
    // The fixed time counts once, whatever the number of handles; the hinges below do the same.
    if (m_casing.door.hasHandles)
        total += g_FixedTimes[kDoorHandleTime];
    if (m_casing.door.hasHinges)
        total += g_FixedTimes[kHingeTime];
    const SectionUnit& offer = Offer();
    if (offer.Unit().m_nExecution == 1 || offer.Unit().m_nExecution == 2) {
        if (offer.UnitCasing().m_arrStructureTimes.size() <= CasingModel::kDrainPanTimeIndex)
            throw std::out_of_range("the offer has no drain-pan time");
        const double drainPan = offer.UnitCasing().m_arrStructureTimes.at(CasingModel::kDrainPanTimeIndex).time;
        // A width of exactly 2400 still counts one pan; 2401 counts the time twice.
        total += offer.GetWidth(m_nPosition) > kWidestDrainPan ? 2.0 * drainPan : drainPan;
    }
    // 100 minutes come out as 1.67 hours.
    return RoundToDecimals(total / 60.0, 2);
}
