// The texts of the steam and atomising humidifier: the description lines, the data-sheet values
// and the Word paragraph.
#include "sections/humidifiers/CUmidifVapore.h"

#include "app/InterfaceText.h"
#include "offer/OfferHeader.h"
#include "offer/UnitRow.h"
#include "platform/values/NumberHelpers.h"
#include "platform/word/WordDocument.h"
#include "sections/base/SectionUnit.h"

#include <QStringList>
#include <memory>
#include <numeric>

namespace {

// Texts of the distributors' material (accessory 80) and of the unit material 1, 2, 3.
int MaterialText(int value)
{
    // Only 214 to 217 have a text. Any other value gives 0, which the caller prints as an empty
    // string instead of looking up a text.
    switch (value) {
    case 214: return 98160;
    case 215: return 98170;
    case 216: return 98150;
    case 217: return 98180;
    default: return 0;
    }
}
// Indexed by the unit material less one, so the entries must stay in the order 1, 2, 3; material 2
// reads 98170.
constexpr int kUnitMaterialTexts[] = {98160, 98170, 98150};

constexpr int kSize1 = 165920;
constexpr int kStainless = 98150;
constexpr int kAluminium = 98170;

// A print text with "(V1)", "(V2)", ... replaced in order by the values.
QString Filled(int textNumber, const QStringList& values)
{
    // The markers count from 1 and the list from 0, so values[0] goes into "(V1)". An empty value
    // takes its marker out of the text, and the later values still meet their own numbers.
    QString text = PrintText(textNumber);
    for (int i = 0; i < values.size(); ++i)
        ReplaceFirst(QStringLiteral("(V%1)").arg(i + 1), text, values[i]);
    return text;
}

QString Fixed2(double x)
{
    // asprintf formats by the C locale, so the decimal separator is a point whatever the user's
    // language: 3.5 gives "3.50".
    return QString::asprintf("%.2f", x);
}

// An air state as the data sheet prints it.
QString PrintedAirState(double tempC, double relHumidityPct)
{
    return QString::asprintf("%.2f °C, %.2f %%", tempC, relHumidityPct);
}

// A text of a choice in steps of ten from a first one.
QString ChoiceText(int first, int choice)
{
    // Choice 0 is the first text itself; with first 166190 a choice of 1 reads text 166200. The
    // choice is not checked against a range here.
    return PrintText(first + 10 * choice);
}

// The control of the producer's humidifier: the data-sheet text, the Word text.
int ControlText(int controlType)
{
    switch (controlType) {
    case 0: return 101130;
    case 1: return 101140;
    case 2: return 101150;
    default: return 0;
    }
}
int WordControlText(int controlType)
{
    // These numbers do not rise with the control type as those of ControlText do (0 gives 103830,
    // 1 gives 103810), so they cannot be worked out as a step from the first.
    switch (controlType) {
    case 0: return 103830;
    case 1: return 103810;
    case 2: return 103820;
    default: return 0;
    }
}

} // namespace

// Appends one line for the variant and then one for the distributors' material. An unknown variant
// adds only the material line.
void CUmidifVapore::GetExtraDescription(QStringList& texts)
{
    switch (Variant()) {
    case kPlainSteam: texts.append(PrintText(102230)); break;
    case kResistanceSteam: texts.append(PrintText(101160)); break;
    case kNetworkSteam: texts.append(PrintText(102240)); break;
    case kCompressedAirAtomiser: texts.append(PrintText(102242)); break;
    case kHighPressureAtomiser: texts.append(PrintText(102241)); break;
    default: break;
    }
    const int material = MaterialText(GetAccessoryValue(kMaterialKind));
    texts.append(Filled(102400, {material != 0 ? PrintText(material) : QString()}));
}

QString CUmidifVapore::UnitMaterialLine()
{
    // Without a unit the material counts as 0 and the line is still printed, with its material
    // left empty. The range check on 1 to 3 also keeps the table index valid.
    const int material = m_pUnit ? m_pUnit->Unit().m_nScrews : 0;
    return Filled(100915, {material >= 1 && material <= 3 ? PrintText(kUnitMaterialTexts[material - 1]) : QString()});
}

// A printed steam flow above 0 wins. Otherwise the flow is worked back from the humidity the
// duty's outlet has gained.
double CUmidifVapore::TextSteamFlowKgh() const
{
    if (printedSteamFlowKgh > 0.0)
        return printedSteamFlowKgh;
    // the humidity ratio grows in proportion to the steam
    const double increasePerKgh = SteamHumidityIncrease(1.0);
    // If 1 kg/h raised the humidity by 0.25 g/kg and the outlet gained 2 g/kg, the flow would be 2
    // / 0.25 = 8 kg/h. Both tests come before the division: no rise per kg or no gain gives 0.
    return increasePerKgh > 0.0 && duty.outlet.addedGPerKg > 0.0 ? duty.outlet.addedGPerKg / increasePerKgh : 0.0;
}

// Each variant has its own print text, and the order of the values in the list decides which
// marker each one fills. Reordering a list without changing the stored text would put values in
// the wrong places.
QString CUmidifVapore::VariantDescription()
{
    const QString blankAluminium = QStringLiteral(" ") + PrintText(kAluminium);
    switch (Variant()) {
    case kPlainSteam:
        return Filled(101070, {Fixed2(TextSteamFlowKgh()), PrintText(kSize1)});
    case kResistanceSteam:
        return Filled(101110, {Fixed2(TextSteamFlowKgh()), blankAluminium, PrintText(kSize1)});
    case kNetworkSteam: {
        const int control = ControlText(equipment.controlType);
        // An unknown control type still passes an empty string for "(V3)"; leaving it out would
        // shift the aluminium, steam output and size texts to the wrong markers.
        return Filled(101120, {QString::number(producerUnit.model), PrintText(90375),
                               control != 0 ? PrintText(control) : QString(), blankAluminium,
                               Fixed2(producerUnit.steamOutputKgh), PrintText(kSize1)});
    }
    case kCompressedAirAtomiser:
        return Filled(101071, {PrintText(kSize1), PrintText(kStainless), blankAluminium});
    case kHighPressureAtomiser:
        return Filled(101072, {PrintText(kSize1), PrintText(kStainless), blankAluminium,
                               PrintText(equipment.probeType != 0 ? 166270 : 166260),
                               PrintText(equipment.kitType != 0 ? 166300 : 166290)});
    default:
        return UnitMaterialLine();
    }
}

Currency CUmidifVapore::Discounted(Currency amount) const
{
    // The discount is a percentage: 20 scales the amount by 0.8. Zero or a negative value leaves
    // the amount as it is.
    const double discount = Offer().Unit().m_dDiscount;
    return discount > 0.0 ? ScaleCurrency(1.0 - discount / 100.0, amount) : amount;
}

void CUmidifVapore::GetTechnicalDescription(int start, const QString& cellText, QString& text)
{
    const std::array<double, 150>& r = design.highPressureResults;
    const SectionUnit& offer = Offer();
    // The fallback for codes without a case and for cases whose condition fails, such as 110 on
    // another variant or 402 and 403 without price detail.
    text = QStringLiteral(" ");
    switch (CellCodeNumber(start, cellText)) {
    case 1: text = VariantDescription(); break;
    case 2: text = UnitMaterialLine(); break;
    case 21: text = Fixed2(design.headCount * design.headCapacityKgh); break;
    // The total capacity of both unit sizes: 3 units of 230 and 2 of 60 give 810.
    case 22: text = QString::number(design.units230Kgh * 230 + design.units60Kgh * 60); break;
    case 23: text = QString::number(design.headCount); break;
    case 24: text = Fixed2(design.headCapacityKgh); break;
    case 30: text = Fixed2(TextSteamFlowKgh()); break;
    case 31: text = PrintedAirState(duty.inletTempC, duty.inletRelHumidityPct); break;
    case 32: text = PrintedAirState(duty.outlet.tempC, duty.outlet.relHumidityPct); break;
    case 33: text = Fixed2(duty.outlet.addedGPerKg); break;
    case 100: text = FormatNumber(r[AtomiserDesign::kPumpCapacity], 2); break;
    // The efficiency is held as a fraction: 0.8537 becomes 85.37, is rounded to 85.4 and then
    // formatted with two decimals.
    case 101: text = FormatNumber(RoundToDecimals(r[AtomiserDesign::kSprayEfficiency] * 100.0, 1), 2); break;
    // a flow in kg/h, not a fraction: not turned into a percentage
    case 102: text = FormatNumber(RoundToDecimals(r[AtomiserDesign::kFlowAt75Bar], 1), 2); break;
    case 103: text = ChoiceText(166140, atomiserChoice.nozzleCircuits); break;
    // The results array holds doubles, so the nozzle count is printed without decimals.
    case 104: text = QString::asprintf("%.0f", r[AtomiserDesign::kNozzleCount]); break;
    case 105: text = ChoiceText(166190, atomiserChoice.nozzleSize); break;
    case 106: text = FormatNumber(r[AtomiserDesign::kPumpDescription], 1); break;
    case 107: text = ChoiceText(166210, atomiserChoice.pumpMaterial); break;
    case 108: text = equipment.electricalSupply; break;
    case 109: text = ChoiceText(166230, atomiserChoice.pumpDamping); break;
    case 110:
        if (Variant() == kHighPressureAtomiser)
            text = Filled(100890, {PrintText(equipment.probeType != 0 ? 103500 : 103490),
                                   PrintText(equipment.kitType != 0 ? 103530 : 103520)});
        break;
    case 401:
    case 404: text = QStringLiteral("(n° %1)").arg(offer.Unit().m_nUnitCount); break;
    case 402:
        if (offer.Header().m_bPriceDetail)
            text = PrintText(offer.Unit().m_dDiscount > 0.0 ? 90770 : 90780);
        break;
    case 403:
        if (offer.Header().m_bPriceDetail) {
            // The extra prices are added first and the discount is taken once from their sum: 100
            // and 50 at 10 % print as 135.
            const Currency sum = std::accumulate(extraPrices.begin(), extraPrices.end(), Currency(),
                                                 [](Currency total, Currency amount) { return total + amount; });
            text = QStringLiteral("€ %1").arg(FormatCurrency(Discounted(sum)));
        }
        break;
    case 405: text = Variant() == kHighPressureAtomiser ? atomiserModel : PrintText(98240); break;
    case 550: text = PrintText(equipment.probeType != 0 ? 103500 : 103490); break;
    case 560: text = PrintText(equipment.kitType != 0 ? 103530 : 103520); break;
    default: break;
    }
}

bool CUmidifVapore::AddWordSpecification(platform::word::WordDocument* document)
{
    // Declared outside the call and kept to the end of the method, because document may point to
    // what it owns.
    std::unique_ptr<platform::word::WordDocument> opened;
    document = WordDocumentFor(document, opened);
    if (!document)
        return false;
    const int variant = Variant();
    // Network steam prints the producer's model number and plain steam nothing; the other variants
    // print their steam flow.
    const QString model = variant == kNetworkSteam ? QString::number(producerUnit.model)
                          : variant == kPlainSteam ? QString()
                                                   : FormatNumber(TextSteamFlowKgh(), 2);
    m_pUnit->ReplaceWordPlaceholder(*document, 316, model);
    // Placeholder 183 is replaced for the other variants too, with an empty string, so that its
    // mark does not stay in the paragraph.
    const int control = variant == kNetworkSteam ? WordControlText(equipment.controlType) : 0;
    m_pUnit->ReplaceWordPlaceholder(*document, 183, control != 0 ? PrintText(control) : QString());
    // The base gets the document already resolved above, so it fills its own placeholders in the
    // same one.
    return CUmidificatore::AddWordSpecification(document);
}
