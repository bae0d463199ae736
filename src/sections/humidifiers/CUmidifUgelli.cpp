/*
 * Turns the accessory choices of a spray-nozzle humidifier (pump, separator material, size, nozzle
 * type) and the offer's air flow into limits, pressure drop, weight, texts, price lines and frame
 * profiles. The choices are read again at each call, so little is kept between calls.
 * ComputeFrameProfiles fills fit, from which GetStoredDimension and GetComponentOffset take their
 * figures, so it has to run before them. BuildPriceItems picks a rack for the air mass and leaves
 * its count, quantity and column 7 value in chosenRack.
 */
#include "sections/humidifiers/CUmidifUgelli.h"

#include "air/HumidifierFormulas.h"
#include "app/CZEFApp.h"
#include "app/InterfaceText.h"
#include "platform/db/CRowset.h"
#include "platform/values/NumberHelpers.h"
#include "production/infoPannelliSezione.h"
#include "sections/base/SectionUnit.h"

#include <cmath>

namespace {

constexpr int kNozzleHighPressure = 546;
// the blade separators' drop does not depend on their size
constexpr int kBladeSeparatorDropTable = 1006;
constexpr int kSeparatorDropTables = 1000;      // + the size class for the plate separators

// Columns of a "RAMPE UGELLI" row by position.
constexpr int kRackNumberColumn = 3;
constexpr int kRackQuantityColumn = 4;
constexpr int kCollectorNumberColumn = 5;
constexpr int kRackValue7Column = 7;

// Expects the class that NozzleMaterialClass returns, not the raw accessory value of
// kMaterialKind.
bool IsBladeSeparator(int materialClass)
{
    return materialClass == 1 || materialClass == 5 || materialClass == 6;
}

// Values 538 and 539 have a text only in the technical description; in the short one they give an
// empty string, as unlisted values do in both.
QString MaterialText(int value, bool technical)
{
    switch (value) {
    case 197: return PrintText(98160);
    case 198: return PrintText(98170);
    case 199: return PrintText(98150);
    case 200: return PrintText(technical ? 165970 : 98180);
    case 538: return technical ? PrintText(165990) : QString();
    case 539: return technical ? PrintText(165980) : QString();
    default: return QString();
    }
}

QString NozzleTypeText(int value)
{
    switch (value) {
    case 545: return PrintText(99030);
    case 546: return PrintText(99040);
    case 614: return PrintText(99035);
    default: return QString();
    }
}

QString SeparatorSizeText(int value)
{
    switch (value) {
    case 540: return PrintText(165920);
    case 541: return PrintText(165930);
    case 542: return PrintText(165940);
    case 544: return PrintText(165960);
    default: return QString();
    }
}

} // namespace

CUmidifUgelli::CUmidifUgelli()
    : CUmidificatore(SectionType::NozzleHumidifier)
{
}

bool CUmidifUgelli::KeepsTypedEfficiency() const
{
    return true;
}

double CUmidifUgelli::GetMaxValuePercent()
{
    return GetAccessoryValue(kPumpKind) == kWithPump ? 300.0 : 100.0;
}

void CUmidifUgelli::OnAccessoryChanged(int kind, int value)
{
    // The value of the nozzle type itself is handed on as the pressure-drop table, before the base
    // class handles the change. Other kinds go straight to the base class.
    if (kind == kNozzleTypeKind)
        TakePressureDropTable(value);
    CUmidificatore::OnAccessoryChanged(kind, value);
}

double CUmidifUgelli::GetPressureDrop()
{
    // -1 marks an incomplete section; testing it first means no table number is formed from
    // choices still missing.
    if (!IsComplete())
        return -1.0;
    const int materialClass = NozzleMaterialClass(GetAccessoryValue(kMaterialKind));
    // A material of class 1, 5 or 6 reads table 1006 whatever the size. Any other class adds the
    // size class to 1000, so size class 2 reads table 1002.
    const int separatorTable = IsBladeSeparator(materialClass)
                                   ? kBladeSeparatorDropTable
                                   : kSeparatorDropTables + NozzleSizeClass(GetAccessoryValue(kSizeKind));
    return CUmidificatore::GetPressureDrop() + GetTablePressureDrop(separatorTable)
           + GetTablePressureDrop(kSprayChamberDropTable);
}

double CUmidifUgelli::GetWeight()
{
    // Only material and size enter the weight; pump and nozzle type do not change it.
    return SeparatorSectionWeight(NozzleMaterialClass(GetAccessoryValue(kMaterialKind)),
                                  NozzleSizeClass(GetAccessoryValue(kSizeKind)));
}

double CUmidifUgelli::GetStoredDimension(const infoPannelliSezione*)
{
    // Both nozzle kinds have their profiles 630 mm apart (865 - 235 and 1170 - 540), so this gives
    // 580 once ComputeFrameProfiles has run.
    return fit.frameSpacingMm - 50.0;
}

double CUmidifUgelli::GetComponentOffset(const infoPannelliSezione&)
{
    // Comes to module.length + 335 for ordinary racks and module.length + 640 for the
    // high-pressure ones, with the length of the module last passed to ComputeFrameProfiles.
    return fit.firstFrameMm + 100.0;
}

void CUmidifUgelli::GetExtraDescription(QStringList& texts)
{
    texts.append(PrintText(GetAccessoryValue(kPumpKind) == kWithPump ? 102260 : 102250));
    QString separator = PrintText(102400);
    ReplaceFirst(QStringLiteral("(V1)"), separator, MaterialText(GetAccessoryValue(kMaterialKind), false));
    texts.append(separator);
}

void CUmidifUgelli::GetTechnicalDescription(int start, const QString& cellText, QString& text)
{
    // A single blank is the answer for every cell code but 1.
    text = QStringLiteral(" ");
    if (CellCodeNumber(start, cellText) != 1)
        return;
    const bool pump = GetAccessoryValue(kPumpKind) == kWithPump;
    const int nozzleType = GetAccessoryValue(kNozzleTypeKind);
    // Without a pump the nozzle type does not matter for the supply text. With one, type 546 takes
    // text 100973 and the other types 100972.
    const int supply = !pump ? 100971 : nozzleType == kNozzleHighPressure ? 100973 : 100972;
    text = PrintText(100970);
    ReplaceFirst(QStringLiteral("(V1)"), text, NozzleTypeText(nozzleType));
    ReplaceFirst(QStringLiteral("(V2)"), text, PrintText(supply));
    // Asked for as technical text, so that 538 and 539 are named here too.
    ReplaceFirst(QStringLiteral("(V3)"), text, MaterialText(GetAccessoryValue(kMaterialKind), true));
    ReplaceFirst(QStringLiteral("(V4)"), text, SeparatorSizeText(GetAccessoryValue(kSizeKind)));
}

void CUmidifUgelli::BuildPriceItems()
{
    const SectionUnit& offer = Offer();
    const int nozzleType = GetAccessoryValue(kNozzleTypeKind);
    const double airMass = NozzleAirMass(offer.GetAirFlow(99), nozzleType);
    // Set before the rack is looked up, because the count depends on the air mass alone; it is
    // renewed even when no rack is found.
    chosenRack.nozzleCount = qint16(NozzleCount(airMass));
    m_price.lines.clear();

    CRowset rack;
    // Ascending order makes the first row the smallest rack that is large enough. The limit must
    // be strictly greater than the rounded air mass: 5000.4 is asked as 5000, and a rack with
    // PORTATAMAX 5000 is passed over for the next one.
    const bool found = theApp.m_dbMacchine.query(
                           QStringLiteral("SELECT * FROM \"RAMPE UGELLI\" WHERE PORTATAMAX > ? AND TIPO = ? "
                                          "ORDER BY PORTATAMAX"),
                           {std::round(airMass), NozzleRackType(nozzleType)}, rack)
                       && rack.moveFirst();
    if (!found) {
        // With no matching rack the price consists of one line with the invalid price, so the
        // section does not look as if it cost nothing.
        priceInfo missing;
        missing.price = SectionUnit::kInvalidPrice;
        m_price.lines.append(missing);
        return;
    }
    chosenRack.quantity = rack.toShort(kRackQuantityColumn);
    chosenRack.column7Value = rack.toLong(kRackValue7Column);

    // The order of the codes fixes the order of the price lines: nozzles 0, racks 1, collector 2
    // and, when chosen, pump 3. The quantities below are written by these indexes, so a new code
    // belongs at the end.
    QStringList codes{QStringLiteral("UGELLOPNY1850"),
                      QStringLiteral("RAMPAUGELLI%1").arg(rack.toLong(kRackNumberColumn)),
                      QStringLiteral("COLLUGELLI%1").arg(rack.toLong(kCollectorNumberColumn))};
    if (GetAccessoryValue(kPumpKind) == kWithPump)
        codes.append(QStringLiteral("POMPAUGELLI%1").arg(NozzlePumpSize(airMass)));
    // One line per code has to exist before the quantities are written by index.
    m_price.lines.resize(codes.size());
    LookupPriceCodes(codes, false);
    m_price.lines[0].quantity = chosenRack.nozzleCount;
    m_price.lines[1].quantity = chosenRack.quantity;

    // the droplet separator and its frame are priced with the offer's separator price, none so far
    m_price.lines.append(priceInfo());
    // The two blank lines hold the places of separator and frame, which keeps sheet metal last:
    // six lines in all without a pump, seven with one.
    m_price.lines.append(priceInfo());

    priceInfo sheetMetal;
    sheetMetal.price = ComputeSheetMetalPrice();
    m_price.lines.append(sheetMetal);
}

void CUmidifUgelli::BuildProductionParts(infoPannelliSezione& module)
{
    // Panel divisions are added once for the section, not again for modules with a slot above 0.
    if (module.slot > 0)
        return;
    AddPanelDivisions(module, 0, 0);
}

void CUmidifUgelli::ComputeFrameProfiles(infoPannelliSezione& module)
{
    // The base class goes first, so that the values assigned to fit below are the ones that stand.
    CUmidificatore::ComputeFrameProfiles(module);
    // the racks stand between two frame profiles, further apart for the high-pressure racks
    const bool highPressure = GetAccessoryValue(kNozzleTypeKind) == kNozzleHighPressure;
    // The high-pressure pair stands 305 mm further along the section than the other, with the same
    // 630 mm between its profiles.
    const double first = highPressure ? 540.0 : 235.0;
    const double second = highPressure ? 1170.0 : 865.0;
    fit.firstFrameMm = module.length + first;
    fit.frameSpacingMm = second - first;
    // fit is already filled here, so the dimension and the offset are renewed for later slots too;
    // only the profiles themselves are limited to the first slot and need a unit for the net
    // height.
    if (module.slot > 0 || !m_pUnit)
        return;
    const double netHeight = Offer().GetNetHeight(m_nPosition);
    const int wall = SideWallFace(-1);
    AddProfile(module, wall, module.length + first, 0.0, netHeight, false);
    AddProfile(module, wall, module.length + second, 0.0, netHeight, false);
}
