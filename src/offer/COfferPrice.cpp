// The unit price: section prices, extra and glossary lines, transport, discounts and currency.
// Money stays in Currency throughout; doubles only carry the packing volume and the exchange
// rate, which are not money.
#include "offer/COffer.h"

#include "offer/PriceDetailDump.h"
#include "platform/values/NumberHelpers.h"
#include "platform/messages/ProgressIndicator.h"
#include "platform/messages/WaitIndicator.h"
#include "production/CasingModel.h"
#include "sections/base/CBaseSect.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <tuple>

namespace {

constexpr qint64 kCent = Currency::kScale / 100;

// A whole-number division as the currency type does it: cut toward zero.
Currency DividedBy(Currency amount, qint64 divisor)
{
    return Currency::fromTenThousandths(amount.tenThousandths() / divisor);
}

// The amount less a discount in percent (two decimals count), cut toward zero to cents.
Currency Discounted(Currency amount, double percent)
{
    const __int128 keptHundredths = 10000 - std::llround(percent * 100.0);
    const __int128 cents = __int128(amount.tenThousandths()) * keptHundredths / 10000 / kCent;
    return Currency::fromTenThousandths(qint64(cents * kCent));
}

// The amount plus 0.45 rounded to whole units, half away from zero: a fraction of 0.05 or more
// goes up to the next unit.
Currency RoundedUpFromFiveCents(Currency amount)
{
    const qint64 t = amount.tenThousandths() + 4500;
    const qint64 half = Currency::kScale / 2;
    const qint64 units = t >= 0 ? (t + half) / Currency::kScale : -((-t + half) / Currency::kScale);
    return Currency(units, 0);
}

// A price per m3 times a packing volume, cut toward zero to cents. The volume is a whole number
// of litres (module sizes in whole hundreds of mm), so the product is exact.
Currency TimesPackingVolume(Currency perCubicMetre, double cubicMetres)
{
    const __int128 litres = std::llround(cubicMetres * 1000.0);
    const __int128 cents = __int128(perCubicMetre.tenThousandths()) * litres / 1000 / kCent;
    return Currency::fromTenThousandths(qint64(cents * kCent));
}

// The next multiple of 100 strictly above v.
double NextHundredAbove(double v)
{
    return 100.0 * (std::trunc(v / 100.0) + 1.0);
}

} // namespace

double COffer::GetPackingVolume()
{
    const double profiles = 2.0 * GetProfileSize();
    const double baseAllowance = m_unit.m_nBaseType == 1 ? 0.0 : 150.0;
    double total = 0.0;
    for (infoPannelliSezione& module : UnitCasing().m_arrModulePanels) {
        qint16 protrusion = 0;
        for (const CBaseSect* section : std::as_const(module.sections)) {
            if (IsCoilSection(section, false))
                protrusion = std::max(protrusion, section->GetConnectionProtrusion());
        }
        module.packingVolume = NextHundredAbove(profiles + module.width + protrusion)
            * NextHundredAbove(profiles + module.length)
            * NextHundredAbove(module.height + 100.0 + baseAllowance) / 1.0e9;
        total += module.packingVolume;
    }
    return total;
}

double COffer::SecondShippingPartVolume() const
{
    if (m_lines.m_arrJunctions.isEmpty())
        return 0.0;
    int part = 0;
    double volume = 0.0;
    for (const infoPannelliSezione& module : UnitCasing().m_arrModulePanels) {
        // a companion module (slot above 0) travels with the module before it
        if (module.slot == 0)
            ++part;
        if (part == 2)
            volume += module.packingVolume;
    }
    return volume;
}

void COffer::PriceLoadedUnit()
{
    m_figures.m_curUnitPrice = Currency();
    // the check works out what the sections hold (a filter its cells), which the weight counts
    const bool complete = CheckSectionsComplete();
    ComputeUnitWeight(true);
    if (complete)
        CreateDetailDump();
    else
        // a fan not chosen, or in error, has no sound to add up: none of an earlier pricing stays
        m_figures.m_dSoundSpectrum.fill(0.0);
}

Currency COffer::CreateDetailDump(bool dump, ProgressIndicator* progress, WaitIndicator* wait)
{
    ComputeUnitHeight();
    // a stale flag must not price sections that are not complete: they would count 0
    if (!m_session.m_bAllComplete || !AreAllSectionsReady())
        return kInvalidPrice;
    // what the sections' loop changes of the unit, put back when the user cancels it
    const auto kept = std::make_tuple(m_figures.m_curUnitPrice, m_figures.m_curListPrice, m_arrSectionsWithoutOwnPrice, m_figures.m_dWeightTotals);
    m_figures.m_curUnitPrice = Currency();
    m_figures.m_curListPrice = Currency();
    m_arrSectionsWithoutOwnPrice.clear();
    if (m_arrSections.empty()) {
        m_figures.m_curEuroPrice = m_figures.m_curCostTotal = Currency();
        // a unit whose fans were removed keeps no spectrum of them
        ComputeUnitSoundSpectrum();
        return Currency();
    }

    std::unique_ptr<PriceDetailDump> detail;
    if (dump) {
        RenumberSections(false);
        detail = std::make_unique<PriceDetailDump>(*this);
        if (!detail->IsStarted())
            detail.reset();
    }

    m_figures.m_dWeightTotals.fill(0.0);
    Currency sections;
    for (int i = 0; i < GetSectionCount(); ++i) {
        CBaseSect& section = *At(i);
        QString name;
        if (progress || wait)
            section.GetPrintNameText(name);
        if (progress)
            progress->SetText(name);
        if (wait) {
            wait->SetProgress(100 * i / GetSectionCount());
            wait->SetSecondLine(name);
            if (!wait->Continue()) {
                std::tie(m_figures.m_curUnitPrice, m_figures.m_curListPrice, m_arrSectionsWithoutOwnPrice, m_figures.m_dWeightTotals) = kept;
                return m_figures.m_curUnitPrice;
            }
        }
        // the pieces are developed before the price reads them, the work is timed after
        section.ComputeSheetMetalArea();
        Currency price;
        section.ComputePrice(price);
        section.ComputeWorkHours();
        m_figures.m_dWeightTotals[0] += section.GetAccessoryWorkHours();
        m_figures.m_dWeightTotals[1] += section.GetExtraWeightB();
        if (price < Currency()) {
            m_figures.m_curUnitPrice = m_figures.m_curListPrice = m_figures.m_curEuroPrice = m_figures.m_curCostTotal = kInvalidPrice;
            // the dump shows the section that could not be priced, and nothing after it
            if (detail) {
                detail->AddSection(section);
                detail->Write();
            }
            return kInvalidPrice;
        }
        if (!section.HasOwnPriceLines())
            m_arrSectionsWithoutOwnPrice.append(i);
        sections += price;
    }

    // the casing weight items are recomputed with the casing; the last one is kept
    for (qsizetype i = 0; i + 1 < UnitCasing().m_arrCasingWeights.size(); ++i)
        UnitCasing().m_arrCasingWeights[i] = 0.0;
    ComputeUnitWeight(true);
    // a unit is priced with its casing, or not at all
    if (!m_session.m_bProductionMode && SectionWithoutRoom() >= 0) {
        m_figures.m_curUnitPrice = m_figures.m_curListPrice = m_figures.m_curEuroPrice = m_figures.m_curCostTotal = kInvalidPrice;
        return kInvalidPrice;
    }
    // the fans' blocks print their sound and the unit's spectra: worked out before, so that the
    // first detail of a unit shows them as a later one does
    ComputeUnitSoundSpectrum();
    if (detail) {
        for (int i = 0; i < GetSectionCount(); ++i)
            detail->AddSection(*At(i));
    }
    m_figures.m_dPackingVolume = GetPackingVolume();
    m_figures.m_dOfferTransportFactor = SecondShippingPartVolume();

    // the technical compartment has no price of its own yet: the sheet says so
    Currency extras;
    for (const przextra& line : std::as_const(m_lines.m_arrExtraPrices))
        extras += line.PREZZO;

    Currency glossary;
    for (const przgloss& line : std::as_const(m_lines.m_arrGlossaryLines))
        glossary += (line.PREZZO - DividedBy(line.PREZZO, 100) * line.SCONTO) * line.NUMERO;

    m_figures.m_curTransportCost = TimesPackingVolume(m_unit.m_curTransport, m_figures.m_dPackingVolume);
    Currency total = sections + extras + m_figures.m_curTransportCost + glossary;
    m_figures.m_curListPrice = RoundedUpFromFiveCents(total);

    for (double* discount : {&m_unit.m_dDiscount, &m_unit.m_dDiscount1, &m_unit.m_dDiscount2}) {
        if (*discount > 100.0)
            *discount = 0.0;
        total = Discounted(total, *discount);
    }
    m_figures.m_curEuroPrice = RoundedUpFromFiveCents(total);

    if (m_unit.m_nIdCurrency == kBaseCurrency) {
        m_figures.m_curUnitPrice = m_figures.m_curEuroPrice;
    } else if (!(m_unit.m_dExchangeRate > 0.0)) {
        m_figures.m_curUnitPrice = kInvalidPrice;
    } else {
        // to the nearest ten units of the unit's currency
        const double hundreds = CurrencyToDouble(total) / m_unit.m_dExchangeRate / 100.0;
        const qint64 tenths = std::llround(RoundToDecimals(hundreds, 1) * 10.0);
        m_figures.m_curUnitPrice = Currency(tenths * 10, 0);
    }
    m_figures.m_curCostTotal = m_figures.m_curUnitPrice;
    if (detail) {
        detail->AddPriceBlock({sections, extras, m_figures.m_curTransportCost, glossary, total, m_figures.m_curUnitPrice});
        detail->AddProductionList();
        detail->Write();
    }
    return m_figures.m_curUnitPrice;
}
