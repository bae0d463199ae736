#include "offer/COffer.h"
#include "offer/OfferFakes.h"
#include "production/CasingModel.h"

#include "platform/messages/ProgressIndicator.h"
#include "sections/base/SectionTypeCodes.h"
#include "sections/coils/CBatteriaElettricaSect.h"
#include "sections/coils/CBatteriaSect.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

// A section that answers the price the test gives it, with or without its own price lines.
class PricedSection : public TestSection
{
public:
    PricedSection(Currency price, bool ownLines) : TestSection(10), m_givenPrice(price), m_ownLines(ownLines) {}
    void ComputePrice(Currency& total) override
    {
        total = m_givenPrice;
        m_price.hasOwnLines = m_ownLines;
        ++priced;
    }
    int priced = 0;

private:
    Currency m_givenPrice;
    bool m_ownLines;
};

// A section that writes each call of the price computation into the test's log.
template <typename Base>
class RecordingSection : public Base
{
public:
    RecordingSection(int typeCode, QStringList& log, const char* name) : Base(typeCode), m_log(log), m_name(name) {}
    double ComputeSheetMetalArea() override { return Note("pieces"), 0.0; }
    void ComputePrice(Currency& total) override
    {
        Note("price");
        total = price;
    }
    double ComputeWorkHours() override { return Note("work"), 0.0; }
    double GetAccessoryWorkHours() override { return accessoryHours; }
    double GetExtraWeightB() override { return extraWeight; }
    void SetAttenuation(double, double) override { Note("sound"); }

    Currency price{100, 0};
    double accessoryHours = 0.0;
    double extraWeight = 0.0;

private:
    void Note(const char* call) { m_log.append(QString::fromLatin1(m_name) + u' ' + QLatin1String(call)); }
    QStringList& m_log;
    const char* m_name;
};

PricedSection& AddPriced(COffer& offer, Currency price, bool ownLines = true)
{
    return Place(offer, std::make_unique<PricedSection>(price, ownLines));
}

Currency Cents(qint64 cents)
{
    return Currency::fromTenThousandths(cents * 100);
}

class ProgressNames : public ProgressIndicator
{
public:
    bool SetRangeAndStep(int, int, int) override { return true; }
    void SetStep(int) override {}
    void StepIt() override {}
    void SetText(const QString& text) override { texts.append(text); }
    QStringList texts;
};

struct PriceCase
{
    const char* name;
    QList<qint64> sectionCents;
    QList<qint64> extraCents;
    struct Gloss { qint64 cents; qint16 discount; qint16 count; };
    QList<Gloss> glossary;
    qint64 transportCentsPerM3;
    double packingVolume;       // m3 of one module 900 x 400 x 2650 mm when above 0 (1.98)
    std::array<double, 3> discounts;
    qint32 currency;
    double rate;
    qint64 listUnits;           // hand results
    qint64 euroUnits;
    qint64 unitUnits;
};

// Each result worked by hand from the rules: sums to the cent, +0.45 and rounding to whole
// units, each discount cut to cents, a foreign currency to the nearest ten units.
const PriceCase kCases[] = {
    // the worked example
    {"TenPercent", {1000000}, {}, {}, 0, 0.0, {10, 0, 0}, 11, 1.0, 10000, 9000, 9000},
    {"TenPercentRateTwo", {1000000}, {}, {}, 0, 0.0, {10, 0, 0}, 12, 2.0, 10000, 9000, 4500},
    // 1234.56 + 765.40 + extras 100.00 - 20.50 = 2079.46; list 2079.91 -> 2080
    // cascaded 10, 5, 2.5: 2079.46 x 0.9 = 1871.514 -> 1871.51; x 0.95 = 1777.9345 -> 1777.93;
    // x 0.975 = 1733.48175 -> 1733.48; +0.45 = 1733.93 -> 1734
    {"ThreeDiscounts", {123456, 76540}, {10000, -2050}, {}, 0, 0.0, {10, 5, 2.5}, 11, 1.0, 2080, 1734, 1734},
    // glossary: (200.00 - 2.00 x 15) x 3 = 510.00 and (99.99 - 0.9999 x 7) x 2: 99.99 / 100 cut
    // to 0.9999, x 7 = 6.9993, 99.99 - 6.9993 = 92.9907, x 2 = 185.9814; sections 1000.00
    // total 1695.9814; +0.45 = 1696.4314 -> 1696
    {"GlossaryLines", {100000}, {}, {{20000, 15, 3}, {9999, 7, 2}}, 0, 0.0, {0, 0, 0}, 11, 1.0, 1696, 1696, 1696},
    // R(100 + 900) x R(100 + 400) x R(2650 + 100 + 150) = 1.1 x 0.6 x 3.0 = 1.98 m3;
    // transport 35.50 x 1.98 = 70.29; 5000.00 + 70.29 = 5070.29, whose 0.29 goes up: 5071
    {"Transport", {500000}, {}, {}, 3550, 1.98, {0, 0, 0}, 11, 1.0, 5071, 5071, 5071},
    // 0.04 stays, 0.05 goes up: 100.04 -> 100, 100.05 -> 101
    {"FourCentsStay", {10004}, {}, {}, 0, 0.0, {0, 0, 0}, 11, 1.0, 100, 100, 100},
    {"FiveCentsGoUp", {10005}, {}, {}, 0, 0.0, {0, 0, 0}, 11, 1.0, 101, 101, 101},
    // the whole total is rounded, not its parts: sections of 5223.30 list at 5224 (5223.75), and
    // with an extra line of 95.50 at 5319 (5318.80 + 0.45 = 5319.25), not at 5224 + 95.50
    {"RoundedSectionsThenAnExtra", {522330}, {}, {}, 0, 0.0, {0, 0, 0}, 11, 1.0, 5224, 5224, 5224},
    {"SectionsAndAnExtraRoundedTogether", {522330}, {9550}, {}, 0, 0.0, {0, 0, 0}, 11, 1.0, 5319, 5319, 5319},
    // a discount above 100 counts 0
    {"DiscountAboveHundred", {100000}, {}, {}, 0, 0.0, {150, 0, 0}, 11, 1.0, 1000, 1000, 1000},
    // above 100 million: 123,456,789.99 + 0.01 = 123,456,790.00; 3 %: 119,753,086.30 -> 119,753,087
    {"HundredMillions", {12345678999}, {1}, {}, 0, 0.0, {3, 0, 0}, 11, 1.0, 123456790, 119753087, 119753087},
    // 119,753,086.30 / 1.1 / 100 = 1,088,664.4209 -> 1,088,664.4 x 100 = 108,866,440
    {"HundredMillionsForeign", {12345678999}, {1}, {}, 0, 0.0, {3, 0, 0}, 13, 1.1, 123456790, 119753087, 108866440},
    // 1234.00 / 0.3 / 100 = 41.1333 -> 41.1 -> 4110; a tenth that a double cannot hold exactly
    {"ForeignTenths", {123400}, {}, {}, 0, 0.0, {0, 0, 0}, 14, 0.3, 1234, 1234, 4110},
};

class COfferPrice : public testing::TestWithParam<PriceCase>
{
};

TEST_P(COfferPrice, ByHand)
{
    const PriceCase& c = GetParam();
    COffer offer;
    for (const qint64 cents : c.sectionCents)
        AddPriced(offer, Cents(cents));
    for (const qint64 cents : c.extraCents)
        offer.EditLines().m_arrExtraPrices.append({QStringLiteral("extra"), Cents(cents)});
    for (const PriceCase::Gloss& g : c.glossary)
        offer.EditLines().m_arrGlossaryLines.append({QStringLiteral("line"), Cents(g.cents), g.discount, g.count, QString()});
    offer.EditUnit().m_curTransport = Cents(c.transportCentsPerM3);
    if (c.packingVolume > 0.0) {
        infoPannelliSezione module;
        module.width = 900.0;
        module.length = 400.0;
        module.height = 2650.0;
        offer.UnitCasing().m_arrModulePanels.append(module);
    }
    offer.EditUnit().m_dDiscount = c.discounts[0];
    offer.EditUnit().m_dDiscount1 = c.discounts[1];
    offer.EditUnit().m_dDiscount2 = c.discounts[2];
    offer.EditUnit().m_nIdCurrency = c.currency;
    offer.EditUnit().m_dExchangeRate = c.rate;

    const Currency price = offer.CreateDetailDump();

    EXPECT_EQ(offer.Figures().m_curListPrice, Currency(c.listUnits, 0));
    EXPECT_EQ(offer.GetEuroPrice(), Currency(c.euroUnits, 0));
    EXPECT_EQ(offer.Figures().m_curUnitPrice, Currency(c.unitUnits, 0));
    EXPECT_EQ(price, offer.Figures().m_curUnitPrice);
    EXPECT_EQ(offer.GetUnitCostTotal(), offer.Figures().m_curUnitPrice);
    EXPECT_NEAR(offer.Figures().m_dPackingVolume, c.packingVolume, 1e-9);
    EXPECT_TRUE(offer.HasPrice());
    if (c.discounts[0] > 100.0) {
        EXPECT_EQ(offer.Unit().m_dDiscount, 0.0);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, COfferPrice, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<PriceCase>& info) { return info.param.name; });

TEST(COfferPriceRules, TransportCostIsCutToCents)
{
    COffer offer;
    AddPriced(offer, Currency());
    infoPannelliSezione module;
    // R(2 x 50 + 1000) = 1200, R(100 + 1450) = 1600, R(1000 + 100 + 150) = 1300: 2.496 m3
    module.width = 1000.0;
    module.length = 1450.0;
    module.height = 1000.0;
    offer.UnitCasing().m_arrModulePanels.append(module);
    offer.EditUnit().m_curTransport = Cents(3333);
    offer.CreateDetailDump();
    EXPECT_DOUBLE_EQ(offer.Figures().m_dPackingVolume, 2.496);
    EXPECT_DOUBLE_EQ(offer.UnitCasing().m_arrModulePanels[0].packingVolume, 2.496);
    // 33.33 x 2.496 = 83.19168
    EXPECT_EQ(offer.Figures().m_curTransportCost, Cents(8319));
    EXPECT_EQ(offer.Figures().m_curListPrice, Currency(84, 0));
}

TEST(COfferPriceRules, PackingVolumeOfEveryModule)
{
    COffer offer;
    offer.EditUnit().m_nProfileSeries = 1;   // 40 mm profiles
    offer.EditUnit().m_nBaseType = 1;        // no base frame
    infoPannelliSezione a;
    a.width = 1120.0;             // 80 + 1120 = 1200 exactly: the next hundred above is 1300
    a.length = 500.0;             // 580 -> 600
    a.height = 1000.0;            // 1100 -> 1200
    infoPannelliSezione b = a;
    b.length = 1020.0;            // 1100 -> 1200
    offer.UnitCasing().m_arrModulePanels = {a, b};
    EXPECT_NEAR(offer.GetPackingVolume(), 1.3 * 0.6 * 1.2 + 1.3 * 1.2 * 1.2, 1e-12);
    EXPECT_NEAR(offer.UnitCasing().m_arrModulePanels[1].packingVolume, 1.872, 1e-12);
}

// The transport of a split unit prices its second shipping part: the second module with the
// companions beside it; a unit without junctions ships whole and has none.
TEST(COfferPriceRules, SecondShippingPartVolume)
{
    COffer offer;
    const auto module = [](double volumeM3, qint16 slot) {
        infoPannelliSezione m;
        m.packingVolume = volumeM3;
        m.slot = slot;
        return m;
    };
    offer.UnitCasing().m_arrModulePanels = {module(1.0, 0), module(0.5, 1), module(2.0, 0), module(0.25, 1), module(3.0, 0)};
    EXPECT_EQ(offer.SecondShippingPartVolume(), 0.0) << "shipped whole";
    offer.EditLines().m_arrJunctions.append(cip());
    EXPECT_DOUBLE_EQ(offer.SecondShippingPartVolume(), 2.25);
    offer.UnitCasing().m_arrModulePanels = {module(1.0, 0), module(0.5, 1)};
    EXPECT_EQ(offer.SecondShippingPartVolume(), 0.0) << "no second module";
}

// R(v) is the next hundred strictly above v: R(2p + W + e) x R(2p + L) x R(H + 100 + b) / 10^9 m3,
// b 0 without a base frame (kind 1), else 150; e the largest connection protrusion of the
// module's coils.
TEST(COfferPriceRules, PackingVolumeOfAModuleWithItsCoilConnections)
{
    const struct
    {
        const char* what;
        double width;
        int baseKind;
        qint16 coilProtrusion;
        qint16 heaterProtrusion;
        double cubicMetres;
    } cases[] = {
        // 1200 x 2200 x 1800
        {"base frame", 1000.0, 2, 0, 0, 4.752},
        // 1200 x 2200 x 1700
        {"no base frame", 1000.0, 1, 0, 0, 4.488},
        // R(1200) = 1300: 1300 x 2200 x 1800
        {"a coil's connections widen the module", 1000.0, 2, 100, 0, 5.148},
        // R(200) = 300: 300 x 2200 x 1800
        {"a width on a hundred is raised a step", 100.0, 2, 0, 0, 1.188},
        // R(250) = 300
        {"a width between hundreds is raised to the next", 150.0, 2, 0, 0, 1.188},
        {"an electric heater is no coil", 1000.0, 2, 0, 300, 4.752},
        // the largest of two: R(1100 + 250) = 1400: 1400 x 2200 x 1800
        {"the largest protrusion counts", 1000.0, 2, 250, 0, 5.544},
    };
    for (const auto& c : cases) {
        COffer offer;
        offer.EditUnit().m_nProfileSeries = 2;   // 50 mm profiles
        offer.EditUnit().m_nBaseType = c.baseKind;
        CBatteriaSect coil;
        coil.SetCoilType(SectionType::CoolingWaterCoil);
        coil.rating.connectionProtrusionMm = c.coilProtrusion;
        CBatteriaSect smallCoil;
        smallCoil.SetCoilType(SectionType::HeatingWaterCoil);
        smallCoil.rating.connectionProtrusionMm = c.coilProtrusion / 2;
        CBatteriaElettricaSect heater;
        heater.rating.connectionProtrusionMm = c.heaterProtrusion;
        infoPannelliSezione module;
        module.width = c.width;
        module.length = 2000.0;
        module.height = 1500.0;
        module.sections = {&smallCoil, &heater, &coil};
        offer.UnitCasing().m_arrModulePanels = {module};
        EXPECT_NEAR(offer.GetPackingVolume(), c.cubicMetres, 1e-12) << c.what;
        EXPECT_NEAR(offer.UnitCasing().m_arrModulePanels[0].packingVolume, c.cubicMetres, 1e-12) << c.what;
    }
}

TEST(COfferPriceRules, AnUnpricedSectionMakesTheUnitPriceInvalid)
{
    COffer offer;
    PricedSection& first = AddPriced(offer, Cents(100000));
    AddPriced(offer, Currency(-1, -1));
    PricedSection& last = AddPriced(offer, Cents(100000));
    EXPECT_EQ(offer.CreateDetailDump(), COffer::kInvalidPrice);
    EXPECT_EQ(offer.Figures().m_curListPrice, COffer::kInvalidPrice);
    EXPECT_EQ(offer.GetEuroPrice(), COffer::kInvalidPrice);
    EXPECT_FALSE(offer.HasPrice());
    EXPECT_EQ(first.priced, 1);
    EXPECT_EQ(last.priced, 0);
}

TEST(COfferPriceRules, AnIncompleteUnitIsNotPriced)
{
    COffer offer;
    offer.EditFigures().m_curUnitPrice = Currency(500, 0);
    PricedSection& section = AddPriced(offer, Cents(100000));
    section.complete = false;
    EXPECT_EQ(offer.CreateDetailDump(), COffer::kInvalidPrice);
    EXPECT_EQ(section.priced, 0);
    EXPECT_EQ(offer.Figures().m_curUnitPrice, Currency(500, 0));  // nothing else changes

    // a complete-flag left from an earlier check does not count a section that became incomplete
    section.complete = true;
    offer.EditSession().m_bAllComplete = false;
    EXPECT_EQ(offer.CreateDetailDump(), COffer::kInvalidPrice);
}

TEST(COfferPriceRules, EachSectionIsDevelopedPricedAndTimedThenTheUnitSoundIsComputed)
{
    COffer offer;
    QStringList log;
    auto& filter = Place(offer, std::make_unique<RecordingSection<TestSection>>(SectionType::PanelFilter, log, "filter"));
    filter.accessoryHours = 1.5;
    filter.extraWeight = 2.0;
    auto& fan = Place(offer, std::make_unique<RecordingSection<TestFan>>(SectionType::Fan, log, "fan"));
    fan.accessoryHours = 0.25;
    fan.extraWeight = 4.0;
    offer.EditFigures().m_dWeightTotals = {9.0, 9.0};  // an earlier pricing's

    EXPECT_EQ(offer.CreateDetailDump(), Currency(200, 0));
    EXPECT_EQ(log, (QStringList{"filter pieces", "filter price", "filter work", "fan pieces", "fan price", "fan work",
                                "fan sound", "fan sound"}));
    EXPECT_EQ(offer.Figures().m_dWeightTotals, (std::array<double, 2>{1.75, 6.0}));
    EXPECT_EQ(offer.GetUnitCostTotal(), Currency(200, 0));

    // a section that cannot be priced ends it: the sections after it and the sound wait
    log.clear();
    filter.price = COffer::kInvalidPrice;
    EXPECT_EQ(offer.CreateDetailDump(), COffer::kInvalidPrice);
    EXPECT_EQ(log, (QStringList{"filter pieces", "filter price", "filter work"}));
    EXPECT_EQ(offer.GetUnitCostTotal(), COffer::kInvalidPrice);

    // an incomplete unit is left as it is
    log.clear();
    filter.price = Currency(100, 0);
    fan.complete = false;
    EXPECT_EQ(offer.CreateDetailDump(), COffer::kInvalidPrice);
    EXPECT_TRUE(log.isEmpty());
}

TEST(COfferPriceRules, NoSectionsPriceZeroWhateverTheExtras)
{
    COffer offer;
    offer.EditLines().m_arrExtraPrices.append({QStringLiteral("extra"), Currency(100, 0)});
    offer.EditFigures().m_dSoundSpectrum[COffer::Casing * COffer::kSoundBlockSize] = 80.0;  // of fans since removed
    EXPECT_EQ(offer.CreateDetailDump(), Currency());
    EXPECT_EQ(offer.Figures().m_dSoundSpectrum, decltype(offer.Figures().m_dSoundSpectrum){});
    EXPECT_EQ(offer.Figures().m_curListPrice, Currency());
    EXPECT_FALSE(offer.HasPrice());
}

TEST(COfferPriceRules, AForeignCurrencyWithoutARateHasNoPrice)
{
    for (const double rate : {0.0, -2.0}) {
        COffer offer;
        AddPriced(offer, Cents(100000));
        offer.EditUnit().m_nIdCurrency = 12;
        offer.EditUnit().m_dExchangeRate = rate;
        EXPECT_EQ(offer.CreateDetailDump(), COffer::kInvalidPrice) << rate;
        EXPECT_EQ(offer.GetEuroPrice(), Currency(1000, 0)) << rate;
    }
}

TEST(COfferPriceRules, SectionsWithoutOwnPriceLinesAreNamed)
{
    COffer offer;
    AddPriced(offer, Cents(1000));
    AddPriced(offer, Cents(2000), false);
    AddPriced(offer, Cents(3000), false);
    ProgressNames progress;
    offer.CreateDetailDump(false, &progress);
    EXPECT_EQ(offer.SectionsWithoutOwnPrice(), (QList<int>{1, 2}));
    // their accessory prices still count: 60.00
    EXPECT_EQ(offer.Figures().m_curListPrice, Currency(60, 0));
    EXPECT_EQ(progress.texts.size(), 3);
}

} // namespace
