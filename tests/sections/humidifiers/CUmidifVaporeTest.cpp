/*
 * Checks a humidifier section whose accessory choice turns it into one of five variants (209, 210,
 * 306, 558, 606), from its defaults through calculation, design, drawing and catalogue lookup to
 * the printed texts and data sheets. SteamUnit builds a sample offer holding one such section; a
 * test then sets fields on the section or its unit and calls the method it examines. Results that
 * a text, a drawing or the completeness check reads must be calculated or set by hand first. The
 * tests share the section configuration by type code, the application object and the
 * section-changed handler, so helpers and fixtures prepare these before use.
 */
#include "sections/humidifiers/CUmidifVapore.h"

#include "app/AppDatabases.h"
#include "app/CZEFApp.h"
#include "platform/values/NumberHelpers.h"
#include "platform/word/WordDocument.h"
#include "production/infoPannelliSezione.h"
#include "sections/base/SectionChangedNotifier.h"
#include "support/CadShapes.h"
#include "support/OfferBackedUnit.h"
#include "support/SampleCatalogue.h"
#include "support/SampleLanguages.h"
#include "support/ScopedSectionConfig.h"
#include "support/SourceTree.h"

#include <QFont>
#include <QFontMetrics>
#include <QMap>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <QString>
#include <memory>

namespace {

// Key under which SetAccessoryValue stores the variant number; writing another number under it
// turns an existing section into another variant, as some tests do halfway through.
constexpr int kVariantKind = CUmidificatore::kVariantKind;

// A unit of one steam humidifier, 1500 x 1200 mm with 50 mm panels and profiles.
struct SteamUnit
{
    // A variant of -1 leaves the accessory choice unset, which is how the tests reach the
    // behaviour of a section without a variant. The length goes into the configuration and not
    // into the section, and it is cut to whole millimetres.
    explicit SteamUnit(int variant, double length = 900.0)
    {
        config[17].LEN = int(length);
        offer.EditUnit().m_dWidth = 1500.0;
        offer.EditUnit().m_dHeight = 1200.0;
        offer.EditUnit().m_nInnerHeight = 1000;
        offer.EditUnit().m_nPanelThicknessCode = 1;
        offer.EditUnit().m_nProfileSeries = 2;
        offer.EditUnit().m_nAirFlow = 10000;
        // Type code 17 is the humidifier and also the index of its configuration entry above.
        // Position -1 appends the section, whereas 0 puts a section in front, as the drawing test
        // does with type 21.
        section = dynamic_cast<CUmidifVapore*>(offer.CreateSection(17, -1));
        offer.RenumberSections(false);
        if (variant != -1)
            section->SetAccessoryValue(kVariantKind, variant);
        // Set by hand because no form or catalogue lookup has run. IsComplete refuses a section
        // without this flag, whatever its variant or design.
        section->m_state.loaded = true;
        // calculated, as the form's Calculate leaves it
        section->duty.calculated = true;
    }

    // An inspection section after the humidifier: the module's closing profile stands in that one.
    void FollowedBySection()
    {
        // Appended, so the humidifier is no longer the last section. The renumbering that follows
        // brings the positions up to date with the new order.
        CBaseSect* next = offer.CreateSection(26, -1);
        offer.RenumberSections(false);
        next->m_state.loaded = true;
        next->GetLength();
    }

    // Declared before the offer, so the configuration exists when the offer is built and is
    // destroyed after it.
    ScopedSectionConfig config;
    OfferBackedUnit offer;
    // Plain pointer into the offer's unit; this struct does not delete it, and it must not be used
    // after the offer is gone.
    CUmidifVapore* section = nullptr;
};

// Counts section-changed notices while it is in scope. Setting a handler returns the one it
// replaces, which the destructor puts back, so nested counters must end in the reverse order of
// their creation.
class NoticeCounter
{
public:
    // The handler holds this object's address, so the counter has to stay where it was created.
    // The field count is declared before m_previous and is therefore already zero when the handler
    // is installed.
    NoticeCounter() : m_previous(SetSectionChangedHandler([this] { ++count; })) {}
    ~NoticeCounter() { SetSectionChangedHandler(m_previous); }
    int count = 0;

private:
    SectionChangedHandler m_previous;
};

// These defaults matter beyond this test: other tests rely on them without setting them, for
// example the four nozzle circuits, the pulsation damper and the installation kit in the technical
// codes.
TEST(CUmidifVapore, ANewSectionStartsWithTheAtomiserChoicesAndNoDesign)
{
    const CUmidifVapore section;
    EXPECT_EQ(section.GetTypeCode(), 17);
    EXPECT_EQ(section.atomiserChoice.nozzleCircuits, 4);
    EXPECT_EQ(section.atomiserChoice.nozzleSize, 1);
    EXPECT_EQ(section.atomiserChoice.pumpDamping, 1);
    EXPECT_EQ(section.equipment.kitType, 1);
    EXPECT_EQ(section.atomiserChoice.pumpMaterial, 0);
    EXPECT_EQ(section.equipment.probeType, 0);
    EXPECT_FALSE(section.design.valid);
    // A cell of -1 means that no design has filled it, so that a result of zero can be told from a
    // missing one.
    for (const double cell : section.design.highPressureResults)
        EXPECT_EQ(cell, -1.0);
    EXPECT_EQ(section.lances.materialCode, 2);
    EXPECT_EQ(section.lances.diameterCode, -1);
    EXPECT_EQ(section.lances.lengthMm, -1);
    EXPECT_EQ(section.producerUnit.model, -1);
    EXPECT_EQ(section.m_strLayoutFile, u"umidifvapore.ogl");
}

TEST(CUmidifVapore, TheVariantChoosesTheDataSheetLayout)
{
    // The three steam variants and a section without a variant share one layout, while the
    // compressed-air and high-pressure atomisers have their own.
    const struct { int variant; const char16_t* file; } cases[] = {
        {209, u"umidifvapore.ogl"}, {210, u"umidifvapore.ogl"}, {306, u"umidifvapore.ogl"},
        {558, u"umidifvaporeCOMP.ogl"}, {606, u"umidifvaporefog.ogl"}, {-1, u"umidifvapore.ogl"}};
    for (const auto& c : cases) {
        SteamUnit unit(c.variant);
        // The return value is not tested here: what counts is the file name the variant leads to,
        // and no report path is set for this test.
        unit.section->LoadGridTemplate();
        EXPECT_EQ(unit.section->m_strLayoutFile, QString::fromUtf16(c.file)) << c.variant;
    }
}

// The variants that need a design stay incomplete, their status flag set, until it is valid.
TEST(CUmidifVapore, CompletenessFollowsTheDesignOfTheVariant)
{
    // An electrode humidifier (209) and a section without a variant are complete with no design at
    // all; the same invalid design keeps the other four incomplete. The last four rows flip the
    // design flag alone, which shows that it decides.
    const struct { int variant; bool valid; bool complete; } cases[] = {
        {209, false, true}, {-1, false, true},
        {210, false, false}, {306, false, false}, {558, false, false}, {606, false, false},
        {210, true, true}, {306, true, true}, {558, true, true}, {606, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.variant << " " << c.valid);
        SteamUnit unit(c.variant);
        unit.section->design.valid = c.valid;
        EXPECT_EQ(unit.section->IsComplete(), c.complete);
        EXPECT_EQ(unit.section->GetStatusFlag(), c.complete ? 0 : 1);
        // An incomplete section answers -1 for its pressure drop, a value that no real drop can
        // have.
        if (!c.complete)
            EXPECT_EQ(unit.section->GetPressureDrop(), -1.0);
    }
    // Variant 209 needs no design, so the loaded flag is the one condition left that can make it
    // incomplete.
    SteamUnit unloaded(209);
    unloaded.section->m_state.loaded = false;
    EXPECT_FALSE(unloaded.section->IsComplete()) << "the loaded flag still counts";
}

// The two steam variants have no design: the efficiency calculation decides.
TEST(CUmidifVapore, AnEfficiencyCalculationCompletesTheSteamVariants)
{
    for (const int variant : {210, 306}) {
        SCOPED_TRACE(variant);
        SteamUnit unit(variant);
        CUmidifVapore& section = *unit.section;
        section.duty.inletTempC = 25.0;
        section.duty.inletRelHumidityPct = 30.0;
        // Nothing sets design.valid by hand here, so the section can become complete through the
        // calculation alone.
        ASSERT_TRUE(section.ComputeHumidifier(false));
        EXPECT_TRUE(section.IsComplete());

        // With the inlet at -12 °C the calculation fails. The earlier success must not survive it,
        // or the section would stay complete with figures for another inlet state.
        section.duty.inletTempC = -12.0;
        EXPECT_FALSE(section.ComputeHumidifier(false));
        EXPECT_FALSE(section.IsComplete()) << "a failed calculation takes it back";

        section.duty.inletTempC = 25.0;
        ASSERT_TRUE(section.ComputeHumidifier(false));
        // The calculation before this line succeeded, so the incomplete answer comes from the
        // loaded flag. Both conditions have to hold together.
        section.m_state.loaded = false;
        EXPECT_FALSE(section.IsComplete()) << "a producer or lance not found keeps it incomplete";
    }
    // an atomiser is designed for the humidification calculated: the design's own result decides
    SteamUnit atomiser(606);
    atomiser.section->duty.inletTempC = 25.0;
    atomiser.section->duty.inletRelHumidityPct = 30.0;
    // With no circuits the atomiser design has nothing to work with. ComputeHumidifier still
    // returns true, because its answer concerns the humidification; whether the atomiser could be
    // designed has to be read from the design or from IsComplete.
    atomiser.section->atomiserChoice.nozzleCircuits = 0;
    ASSERT_TRUE(atomiser.section->ComputeHumidifier(false));
    EXPECT_FALSE(atomiser.section->IsComplete()) << "a design without circuits fails";
    atomiser.section->atomiserChoice.nozzleCircuits = 4;
    ASSERT_TRUE(atomiser.section->ComputeHumidifier(false));
    EXPECT_TRUE(atomiser.section->design.valid);
    EXPECT_TRUE(atomiser.section->IsComplete());
}

// The steam variants give the air their steam's heat: 20 °C, 20 % leaves at about 20 °C (by hand
// for 3 g/kg: 20.45 °C), not 7.5 K colder as an evaporating humidifier leaves it. The atomisers
// evaporate water in the air and cool it.
TEST(CUmidifVapore, SteamVariantsKeepTheAirTemperatureAndAtomisersCoolIt)
{
    // The lower window follows from the heat of evaporation: 3 g/kg at about 2500 kJ/kg takes 7.5
    // kJ from a kilogram of dry air, which cools it by about 7.5 K, from 20 to 12.5 °C. That lies
    // inside 10 to 14 °C, and the windows of the two groups do not overlap.
    const struct { int variant; double lowestC; double highestC; } cases[] = {
        {209, 20.0, 21.0}, {210, 20.0, 21.0}, {306, 20.0, 21.0},
        {558, 10.0, 14.0}, {606, 10.0, 14.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.variant);
        SteamUnit unit(c.variant);
        CUmidifVapore& section = *unit.section;
        section.duty.inletTempC = 20.0;
        section.duty.inletRelHumidityPct = 20.0;
        section.duty.humidityIncreaseGPerKg = 3.0;
        // Both ways of calculating must agree on the temperature rule. The second pass runs on the
        // section as the first left it, so results of the first must not disturb it.
        for (const bool givenQuantity : {false, true}) {
            ASSERT_TRUE(section.ComputeHumidifier(givenQuantity));
            EXPECT_GE(section.duty.outlet.tempC, c.lowestC) << givenQuantity;
            EXPECT_LE(section.duty.outlet.tempC, c.highestC) << givenQuantity;
        }
    }
}

TEST(CUmidifVapore, SectionRulesOfTheKind)
{
    SteamUnit unit(606);
    CUmidifVapore& section = *unit.section;
    EXPECT_FALSE(section.NeedsPartition(true));
    EXPECT_FALSE(section.NeedsPartition(false));
    EXPECT_EQ(section.GetExtraRows(), 2);
    // The two frame figures come back shifted by fixed amounts: the spacing of 560 gives a stored
    // dimension of 560 - 50 = 510, and the first frame at 1305 gives an offset of 1305 + 100 =
    // 1405.
    section.fit.frameSpacingMm = 560.0;
    section.fit.firstFrameMm = 1305.0;
    infoPannelliSezione module;
    EXPECT_EQ(section.GetStoredDimension(&module), 510.0);
    EXPECT_EQ(section.GetComponentOffset(module), 1405.0);
    // The price lines are compared with a default Currency, that is, no amount. The check also
    // holds for an empty list, so it says nothing about how many lines there are.
    section.BuildPriceItems();
    EXPECT_TRUE(std::all_of(section.m_price.lines.begin(), section.m_price.lines.end(),
                            [](const priceInfo& line) { return line.price == Currency(); }));
}

// --- Frame profiles and production objects ------------------------------------------------------------

QList<double> VerticalProfilesAt(const infoPannelliSezione& module, int face)
{
    // Horizontal profiles are skipped. Positions keep the order in which they were added to the
    // face, and comparing two lists is sensitive to order, so the expected lists have to name the
    // first profile first.
    QList<double> found;
    for (const infoOmega& omega : module.faces[face].omegas)
        if (!omega.horizontal)
            found.append(omega.positionX);
    return found;
}

// The length of the section places the first profile and the width of the unit sets the distance
// to the second; the variant decides whether there are profiles at all.
TEST(CUmidifVapore, TheAtomisersStandBetweenTwoProfilesOfTheirOwn)
{
    struct Case
    {
        int variant;
        double length, width;
        double first, second;  // from the section's start; -1 none
    };
    // The first profile stands at 305 mm in the 1000 mm sections and at 610 mm from 1300 mm up.
    // The distance is 560 mm at widths of 1500 and 1800 and 610 mm at 1850 and 2000. So 558 with
    // 1300 x 1800 gives 610 and 610 + 560 = 1170, and 606 with 1000 x 1850 gives 305 and 305 + 610
    // = 915.
    const Case cases[] = {
        {606, 1400, 2000, 610, 1220},  // long section, wide unit
        {558, 1000, 1500, 305, 865},
        {558, 1300, 1800, 610, 1170},  // 1300 is long, 1800 not wide
        {606, 1000, 1850, 305, 915},
        {209, 1400, 2000, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.variant << " " << c.length << " " << c.width);
        SteamUnit unit(c.variant, c.length);
        unit.FollowedBySection();
        unit.offer.EditUnit().m_dWidth = c.width;
        CUmidifVapore& section = *unit.section;
        section.design.valid = true;
        infoPannelliSezione module;
        // Stands for 700 mm of module laid out before this section. Positions are measured from
        // the start of the module, so a first profile at 305 mm is expected at 1005 mm.
        module.length = 700.0;
        section.ComputeFrameProfiles(module);
        // Variant 209 gets no profiles of its own, and the frame spacing stays at zero, so later
        // steps find no frame to work from.
        if (c.first < 0) {
            EXPECT_TRUE(VerticalProfilesAt(module, 1).isEmpty());
            EXPECT_EQ(section.fit.frameSpacingMm, 0.0);
            continue;
        }
        // Face 1 carries both profiles and the opposite face 3 only the second one.
        // ComputeFrameProfiles also leaves the first position and the spacing in fit, where
        // GetStoredDimension and GetComponentOffset read them.
        EXPECT_EQ(VerticalProfilesAt(module, 1), (QList<double>{700 + c.first, 700 + c.second}));
        EXPECT_EQ(VerticalProfilesAt(module, 3), (QList<double>{700 + c.second}));
        EXPECT_EQ(section.fit.firstFrameMm, 700 + c.first);
        EXPECT_EQ(section.fit.frameSpacingMm, c.second - c.first);
        EXPECT_EQ(module.faces[1].omegas[0].length, unit.offer.GetNetHeight(1));
    }
    // the first profile goes to the inspection side
    SteamUnit far(606, 1000);
    // Inspection side 0 swaps the two faces: face 3 now has the pair and face 1 the single
    // profile. The module starts empty here, so the positions carry no offset.
    far.offer.EditUnit().m_nInspectionSide = 0;
    far.section->design.valid = true;
    infoPannelliSezione module;
    far.section->ComputeFrameProfiles(module);
    EXPECT_EQ(VerticalProfilesAt(module, 3), (QList<double>{305, 865}));
    EXPECT_EQ(VerticalProfilesAt(module, 1), (QList<double>{865}));
}

// The lances in the side elevation and their heads in the plan; 50 mm profiles, 1000 mm of inner
// height, the section 1000 mm into its module behind a fan (not a coil: 20 mm more).
TEST(CUmidifVapore, LancesAndTheProducersCabinetInTheExecutiveDrawing)
{
    SteamUnit unit(306);
    // Inserted in front of the humidifier, which moves to position 2 once the sections are
    // renumbered. The section in front matters because the 20 mm in x0 depend on it.
    unit.offer.CreateSection(21, 0);
    unit.offer.RenumberSections(false);
    CUmidifVapore& section = *unit.section;
    ASSERT_EQ(section.GetPosition(), 2);
    section.lances.producerCount = 2;
    section.lances.lengthMm = 1200;
    section.producerUnit.cabinetMm = {465.0, 760.0, 300.0};
    infoPannelliSezione module;
    module.length = 1000.0;
    section.BuildProductionParts(module);

    const double x0 = 1000 + 50 + 20;
    // The shapes are compared by index, so their order counts: a lance and its mark, the second
    // lance and its mark, then the cabinet at index 4.
    const QList<CadShape> side = Shapes(module, 1);
    ASSERT_GE(side.size(), 5);
    // lances 500 mm apart from 150 mm up, each with its outlet mark
    EXPECT_EQ(side[0].v, R(x0, 100, 150, 250).v);
    EXPECT_EQ(side[1].kind, 3);
    // The mark starts at the middle of the lance, 50 mm along its 100 mm and halfway between 150
    // and 250, and runs 20 mm upwards.
    EXPECT_EQ(side[1].v, (std::array<double, 4>{x0 + 50, 200, x0 + 50, 220}));
    EXPECT_EQ(side[2].v, R(x0, 100, 650, 750).v);
    // the cabinet beside the unit, from the profile up to its height
    EXPECT_EQ(side[4].v, R(x0 + 50 + 160, 465, 50, 810).v);
    // The two lances lie one above the other, so the plan shows a single head and pipe for them
    // and the cabinet follows at index 2.
    const QList<CadShape> plan = Shapes(module, 4);
    ASSERT_GE(plan.size(), 3);
    EXPECT_EQ(plan[0].v, R(x0, 100, -10, 0).v);
    // The pipe keeps the full lance length of 1200 mm but is shifted 70 mm outwards, so it runs
    // from 1200 - 70 = 1130 to -70. The cabinet's third dimension of 300 mm gives the span from
    // -330 to -30 in the next line.
    EXPECT_EQ(plan[1].v, R(x0 + 30, 40, 1130, -70).v);
    EXPECT_EQ(plan[2].v, R(x0 + 210, 465, -330, -30).v);
}

TEST(CUmidifVapore, APlainSteamHumidifierHasNoLancesAndTheOthersAtLeastOne)
{
    // No lance count is set here, so 210 and 558 show that one lance is drawn even then. Variant
    // 209 draws no outlet mark although it has a lance length.
    for (const int variant : {209, 210, 558}) {
        SCOPED_TRACE(variant);
        SteamUnit unit(variant);
        unit.section->lances.resistanceLengthMm = 700;
        unit.section->lances.lengthMm = 900;
        infoPannelliSezione module;
        unit.section->BuildProductionParts(module);
        // Objects of kind 3 are the outlet marks of the side elevation, one to a lance, so
        // counting them counts the lances drawn.
        int marks = 0;
        for (const infoOggettiCad& o : module.cadObjects)
            marks += o.kind == 3 ? 1 : 0;
        EXPECT_EQ(marks, variant == 209 ? 0 : 1);
        // first in the unit: no coil before it
        const double lance = variant == 210 ? 700 : 900;
        EXPECT_EQ(Shapes(module, 4)[1].v, R(50 + 20 + 30, 40, lance - 70, -70).v);
    }
    SteamUnit farSide(210);
    // With the inspection side at 0 the head moves to the opposite edge of the plan: it lies from
    // the height to 10 mm beyond it instead of from -10 to 0.
    farSide.offer.EditUnit().m_nInspectionSide = 0;
    farSide.section->lances.resistanceLengthMm = 700;
    infoPannelliSezione module;
    farSide.section->BuildProductionParts(module);
    const double height = farSide.section->GetHeight();
    EXPECT_EQ(Shapes(module, 4)[0].v, R(70, 100, height, height + 10).v);
    EXPECT_EQ(Shapes(module, 4)[1].v, R(100, 40, height - 770, height + 70).v);
}

// --- Catalogue ------------------------------------------------------------------------------------------

// The sample catalogue with its pressure drops in the application's cache.
class SteamCatalogueTest : public testing::Test
{
protected:
    // A failed assertion here skips the test body, so no test of this fixture runs on a catalogue
    // that did not open.
    void SetUp() override
    {
        ASSERT_TRUE(catalogue.ready());
        ASSERT_TRUE(theApp.m_pRsPressureDrops.Open(
            appSessions().m_dbMacchine, QStringLiteral("SELECT * FROM \"PERDITE DI CARICO\" ORDER BY IDSEZIONE")));
        // Bound after opening, so that the pressure drop lookup of the section finds its columns
        // through the application's accessors.
        theApp.m_pRsPressureDrops.Bind(theApp.m_accPressureDrops);
    }
    // Runs before the fixture's members are destroyed, so the record set is closed while the
    // sample catalogue behind it still exists.
    void TearDown() override { theApp.m_pRsPressureDrops.Close(); }

    SampleCatalogue catalogue;
};

// Table 1001 of the sample catalogue: 17.2 Pa at 2.3 m/s, 23.0 Pa at 2.7 m/s.
TEST_F(SteamCatalogueTest, PressureDropAddsTheLancesToTheRuleOfTheType)
{
    SteamUnit unit(209);
    unit.config[17].IDPERDITE = -10;
    CUmidifVapore& section = *unit.section;
    // The lances' own share, kept apart from the value read from the table for the air speed; the
    // section returns the sum of the two.
    section.m_catalogue.storedPressureDropPa = 7;
    unit.offer.EditUnit().m_dFaceVelocity = 2.3;
    EXPECT_NEAR(section.GetPressureDrop(), 7.0 + 17.2, 1e-9);
    // Halfway between the table's 2.3 and 2.7 m/s, so linear interpolation gives (17.2 + 23.0) / 2
    // = 20.1 Pa, and 27.1 Pa with the lances.
    unit.offer.EditUnit().m_dFaceVelocity = 2.5;
    EXPECT_NEAR(section.GetPressureDrop(), 7.0 + (17.2 + 23.0) / 2, 1e-9);
    // The same section as a high-pressure atomiser has no valid design, so it answers -1 even
    // though its table entry and stored drop are still there.
    section.SetAccessoryValue(kVariantKind, 606);
    EXPECT_EQ(section.GetPressureDrop(), -1.0);
}

// The longest lance not above the limit is chosen. Finding a lance and reporting an error are
// separate results, and the cases check both.
TEST_F(SteamCatalogueTest, TheProducersHumidifierTakesItsLongestLanceThatFits)
{
    struct Case
    {
        int producer;
        int lanceLimit;      // fit.longestLanceMm
        qint16 producerFlag;
        int length;          // -1: no lance
        int error;
    };
    // In the first row the limit of 800 mm is below the shortest lance of that kind, yet the 850
    // mm lance is taken, the call succeeds and error 10520 is left as a notice. A limit of 1499
    // passes over the 1500 mm lance by 1 mm and falls back to 1000. Without a lance or a producer
    // the error is 30170 and the loaded flag is cleared.
    const Case cases[] = {
        {5, 800, 0, 850, 10520},   // the 54 mm AISI 316 lance is made from 850 mm
        {5, 2000, 1, 1500, 0},
        {4, 800, 1, 500, 0},       // 35 mm AISI 316: no such rule
        {1, 1499, 1, 1000, 0},
        {1, 349, 1, -1, 30170},    // shorter than every lance
        {99, 2000, 1, -1, 30170},  // no such producer
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.producer << " " << c.lanceLimit);
        SteamUnit unit(306);
        unit.offer.EditUnit().m_nProducerFlag = c.producerFlag;
        CUmidifVapore& section = *unit.section;
        section.equipment.producerId = c.producer;
        section.fit.longestLanceMm = c.lanceLimit;
        EXPECT_EQ(section.SelectProducerAndLance(), c.length > 0);
        EXPECT_EQ(section.GetCalcError(), c.error);
        EXPECT_EQ(section.m_state.loaded, c.length > 0);
        if (c.length > 0)
            EXPECT_EQ(section.lances.lengthMm, c.length);
    }
    // the producer's row reaches the section
    SteamUnit unit(306);
    CUmidifVapore& section = *unit.section;
    // Producer 5 again, now with ample room, to check that its catalogue row replaces the -1 that
    // a new section holds for lance diameter and model.
    section.equipment.producerId = 5;
    section.fit.longestLanceMm = 2000;
    ASSERT_TRUE(section.SelectProducerAndLance());
    EXPECT_EQ(section.lances.producerCount, 3);
    EXPECT_EQ(section.lances.diameterCode, 3);
    EXPECT_EQ(section.lances.materialCode, 2);
    EXPECT_EQ(section.producerUnit.model, 65);
    EXPECT_EQ(section.producerUnit.steamOutputKgh, 65.0);
    EXPECT_EQ(section.producerUnit.cabinetMm, (std::array<double, 3>{690, 890, 420}));
}

// Heads of the sample catalogue: 3.5 kg/h for units up to 1200 mm, none above 2100 mm.
TEST_F(SteamCatalogueTest, TheCompressedAirDesignTakesTheHeadsOfTheUnitsHeight)
{
    struct Case
    {
        double unitHeight;
        double waterFlowKgh;
        AtomisingHeadsResult result;
        int heads;
        bool flag;
        int error;
    };
    // The head count is rounded up: 40 / 3.5 = 11.4 needs 12 heads, while 35 / 3.5 = 10 exactly
    // adds none. Both failures leave zero heads and set the status flag, but a missing head also
    // leaves error 30170, whereas too large a flow is told by the result value alone.
    const Case cases[] = {
        {1100, 40.0, AtomisingHeadsResult::Designed, 12, false, 0},   // 40 / 3.5 = 11.4
        {1200, 35.0, AtomisingHeadsResult::Designed, 10, false, 0},
        {2500, 40.0, AtomisingHeadsResult::NoHeadForHeight, 0, true, 30170},
        {1100, 501.0, AtomisingHeadsResult::FlowAboveLimit, 0, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.unitHeight << " " << c.waterFlowKgh);
        // Created before the unit, so a notice sent while the unit is being built would count too.
        // One notice is expected in total, for a failed design as well as for a successful one.
        NoticeCounter notices;
        SteamUnit unit(558);
        unit.offer.EditUnit().m_dUnitHeight = c.unitHeight;
        CUmidifVapore& section = *unit.section;
        section.feed.waterFlowKgh = c.waterFlowKgh;
        EXPECT_EQ(section.SelectAtomisingHeads(), c.result);
        EXPECT_EQ(section.design.headCount, c.heads);
        EXPECT_EQ(section.GetStatusFlag() != 0, c.flag);
        EXPECT_EQ(section.GetCalcError(), c.error);
        EXPECT_EQ(notices.count, 1);
        EXPECT_EQ(section.IsComplete(), c.result == AtomisingHeadsResult::Designed);
    }
    // a later design clears the error of a missing head
    SteamUnit unit(558);
    unit.offer.EditUnit().m_dUnitHeight = 2500;
    unit.section->feed.waterFlowKgh = 40.0;
    unit.section->SelectAtomisingHeads();
    // The same section is designed again at a height the catalogue covers. The error must go, and
    // the capacity of 3.0 kg/h shows that lower units have a head of their own, smaller than the
    // 3.5 kg/h one.
    unit.offer.EditUnit().m_dUnitHeight = 900;
    EXPECT_EQ(unit.section->SelectAtomisingHeads(), AtomisingHeadsResult::Designed);
    EXPECT_EQ(unit.section->GetCalcError(), 0);
    EXPECT_EQ(unit.section->design.headCapacityKgh, 3.0);
}

// The reference design of a 1500 x 1200 mm unit with 50 mm panels, 10000 m3/h, a 1500 mm
// section, one circuit of 4 kg/h nozzles, humidified by 3 g/kg from 25 °C, 30 % to 17.55 °C,
// 71.2 % (worked independently in the design's own tests).
TEST(CUmidifVapore, TheHighPressureDesignTakesTheSectionAndTheUnitPart)
{
    SteamUnit unit(606, 1500);
    unit.FollowedBySection();
    CUmidifVapore& section = *unit.section;
    ASSERT_EQ(section.GetLength(), 1500.0);
    // The inlet and outlet air are given directly instead of being calculated, so the design is
    // tested on its own and its expected figures do not depend on ComputeHumidifier.
    section.duty.inletTempC = 25;
    section.duty.inletRelHumidityPct = 30;
    section.duty.outlet.tempC = 17.55;
    section.duty.outlet.relHumidityPct = 71.2;
    section.duty.humidityIncreaseGPerKg = 3;
    section.atomiserChoice.nozzleCircuits = 1;
    section.DesignHighPressureAtomiser();
    ASSERT_TRUE(section.design.valid);
    // The calculated figures are compared with a small tolerance. The nozzle count and the pump
    // capacity are whole numbers and must match exactly; the pump of 60 covers the flow of 45.5.
    EXPECT_NEAR(section.design.highPressureResults[AtomiserDesign::kSprayEfficiency], 0.8525, 1e-9);
    EXPECT_NEAR(section.design.highPressureResults[AtomiserDesign::kFlowAt75Bar], 45.54432691659538, 1e-9);
    EXPECT_EQ(section.design.highPressureResults[AtomiserDesign::kNozzleCount], 11);
    EXPECT_EQ(section.design.highPressureResults[AtomiserDesign::kPumpCapacity], 60);
    EXPECT_EQ(section.atomiserChoice.curveOverlapPct, 24.0) << "the overlap of the last pass is kept";
    EXPECT_TRUE(section.IsComplete());

    // The length is read from the configuration at design time, so changing it there is enough.
    // The valid design of the first run has to be withdrawn, or the section would remain complete
    // with an atomiser that does not fit.
    unit.config[17].LEN = 600;
    section.DesignHighPressureAtomiser();
    EXPECT_FALSE(section.design.valid) << "a section shorter than 700 mm";
    EXPECT_FALSE(section.IsComplete());
}

// --- Texts --------------------------------------------------------------------------------------------

class SteamTextsTest : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(languages.ready()) << qPrintable(languages.problem()); }

    // Asks for one text by its number, in the form a grid cell holds it: code 110 becomes "/v110".
    // The section writes its answer into the string passed in. A single blank means that there is
    // nothing to print for that code.
    static QString Code(CUmidifVapore& section, int code)
    {
        QString text;
        const QString cell = QStringLiteral("/v%1").arg(code);
        section.GetTechnicalDescription(0, cell, text);
        return text;
    }

    SampleLanguages languages{QStringLiteral("Italiano"), QStringLiteral("English")};
};

TEST_F(SteamTextsTest, TheVariantsDescribeThemselvesInTheirFirstCode)
{
    struct Case
    {
        int variant;
        const char* text;
    };
    // The same field values are set for every row, so the differences come from the variant. The
    // electrode and resistance variants print the steam flow of 45.5 with two decimals, while the
    // producer's humidifier prints the producer's output of 65.25 instead.
    const Case cases[] = {
        {209, "Electrode steam generator of 45.50 kg/h, distribution lances size 1"},
        {210, "Resistance steam generator of 45.50 kg/h, steam pipes of aluminium, distributor size 1"},
        {306, "Producer's humidifier model 65, cabinet for indoor installation, proportional control with "
              "high-limit probe, pipes of aluminium, steam output 65.25 kg/h, distributor size 1"},
        {558, "Compressed-air atomising heads, size 1, nozzles of stainless steel, manifolds of aluminium"},
        {606, "High-pressure nozzle racks, size 1, nozzles of stainless steel, racks of aluminium, duct humidity "
              "probe, without installation kit"},
        {-1, "Casing: aluminium"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.variant);
        SteamUnit unit(c.variant);
        // Decides the casing material in the texts: 2 reads as aluminium here, and 3 as stainless
        // steel in the test of the technical codes.
        unit.offer.EditUnit().m_nScrews = 2;
        CUmidifVapore& section = *unit.section;
        section.printedSteamFlowKgh = 45.5;
        section.producerUnit.model = 65;
        section.equipment.controlType = 2;
        section.producerUnit.steamOutputKgh = 65.25;
        section.equipment.probeType = 1;
        section.equipment.kitType = 0;
        EXPECT_EQ(Code(section, 1), QString::fromUtf8(c.text));
    }
}

// Without a steam flow given on the form the texts give the steam the air takes up: 10 000 m³/h
// at 20 °C, 20 % (by hand about 1.20 kg of dry air a cubic metre) raised by 3 g/kg take
// 10 000 x 1.20 x 3 / 1000 = 36 kg/h.
TEST_F(SteamTextsTest, AnElectrodeHumidifierPrintsTheSteamItGivesTheAir)
{
    // The field printedSteamFlowKgh is left alone on purpose; a value in it would be printed
    // instead of the calculated steam.
    SteamUnit unit(209);
    CUmidifVapore& section = *unit.section;
    section.duty.inletTempC = 20.0;
    section.duty.inletRelHumidityPct = 20.0;
    section.duty.humidityIncreaseGPerKg = 3.0;
    ASSERT_TRUE(section.ComputeHumidifier(true));
    // The pattern is anchored at both ends, so it checks the whole sentence and the two decimals
    // as well as picking out the number. The tolerance of 1 kg/h allows for the rounded air
    // density of the hand calculation.
    const QRegularExpressionMatch flow =
        QRegularExpression(QStringLiteral("^Electrode steam generator of (\\d+\\.\\d\\d) kg/h, distribution lances size 1$")).match(Code(section, 1));
    ASSERT_TRUE(flow.hasMatch()) << qPrintable(Code(section, 1));
    EXPECT_NEAR(flow.captured(1).toDouble(), 36.0, 1.0);
}

TEST_F(SteamTextsTest, EveryTechnicalCode)
{
    SteamUnit unit(606);
    CUmidifVapore& section = *unit.section;
    unit.offer.EditUnit().m_nScrews = 3;
    unit.offer.EditUnit().m_nUnitCount = 2;
    // The results are written straight into the design, with more decimals than the texts show, so
    // that the rounding of each code can be seen.
    section.design.highPressureResults[AtomiserDesign::kSprayEfficiency] = 0.8534;
    section.design.highPressureResults[AtomiserDesign::kFlowAt75Bar] = 45.5443;
    section.design.highPressureResults[AtomiserDesign::kNozzleCount] = 11;
    section.design.highPressureResults[AtomiserDesign::kPumpCapacity] = 60;
    section.design.highPressureResults[AtomiserDesign::kPumpDescription] = 0.4;
    section.design.headCount = 12;
    section.design.headCapacityKgh = 3.5;
    section.design.units230Kgh = 2;
    section.design.units60Kgh = 1;
    section.atomiserChoice.nozzleCircuits = 3;
    section.atomiserChoice.pumpMaterial = 1;
    section.atomiserModel = QStringLiteral("HP-60 (sample)");
    // Some codes combine fields: 21 is 12 heads x 3.5 = 42.00 kg/h, 22 is 2 x 230 + 1 x 60 = 520
    // kg/h, and 101 turns the efficiency of 0.8534 into 85.3 per cent. Code 110 joins the texts of
    // 550 and 560. Unknown numbers such as 999 give a blank, not an error.
    const struct { int code; const char* text; } cases[] = {
        {2, "Casing: stainless steel"},
        {21, "42.00"}, {22, "520"}, {23, "12"}, {24, "3.50"},
        {100, "60"}, {101, "85.3"}, {102, "45.5"}, {103, "3 nozzle circuits"}, {104, "11"},
        {105, "nozzles of 4.0 kg/h"}, {106, "0.4"}, {107, "stainless steel pump head"},
        {108, "230V/1f/50Hz"}, {109, "with pulsation damper"},
        {110, "Control by Room humidity probe, With installation kit"},
        {401, "(n° 2)"}, {404, "(n° 2)"},
        {402, " "}, {403, " "},  // without the price-detail flag
        {405, "HP-60 (sample)"}, {550, "Room humidity probe"}, {560, "With installation kit"},
        {3, " "}, {999, " "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Code(section, c.code), QString::fromUtf8(c.text)) << c.code;

    // The high-pressure values and the model name are still set, so the blank and the standard
    // model come from the variant and not from missing data.
    section.SetAccessoryValue(kVariantKind, 558);
    EXPECT_EQ(Code(section, 110), u" ") << "only the high-pressure atomiser";
    EXPECT_EQ(Code(section, 405), u"Standard model");
}

TEST_F(SteamTextsTest, PriceCodesNeedThePriceDetailFlag)
{
    SteamUnit unit(209);
    CUmidifVapore& section = *unit.section;
    // Without this flag codes 402 and 403 answer a blank, as the test of the technical codes
    // shows.
    unit.offer.EditHeader().m_bPriceDetail = true;
    EXPECT_EQ(Code(section, 402), u"Price");
    EXPECT_EQ(Code(section, 403), u"€ 0.00") << "no extra amounts: the formatted zero";
    unit.offer.EditUnit().m_dDiscount = 10.0;
    // The second argument of Currency counts ten-thousandths, so 50 and 5000 make 50.50. The sum
    // is 150.50, and less 10 per cent it is 135.45. The discount also changes the label from price
    // to list price.
    section.extraPrices = {Currency(100, 0), Currency(50, 5000)};
    EXPECT_EQ(Code(section, 402), u"List price");
    EXPECT_EQ(Code(section, 403), u"€ 135.45") << "150.50 less 10 %";
}

TEST_F(SteamTextsTest, ExtraDescriptionNamesTheVariantAndTheDistributors)
{
    // The material numbers 214 to 217 stand for the four materials named in the rows. With -1 none
    // is chosen, and the label is still printed with nothing after it.
    const struct { int variant; int material; const char* first; const char* second; } cases[] = {
        {209, 214, "Electrode steam humidifier with distribution lances", "Material: galvanised steel"},
        {210, 215, "Steam humidifier with its own resistance steam generator", "Material: aluminium"},
        {306, 216, "Producer's steam humidifier with distribution lances", "Material: stainless steel"},
        {558, 217, "Compressed-air atomising humidifier", "Material: polypropylene"},
        {606, -1, "High-pressure water atomising humidifier", "Material: "},
    };
    for (const auto& c : cases) {
        SteamUnit unit(c.variant);
        if (c.material != -1)
            unit.section->SetAccessoryValue(CUmidifVapore::kMaterialKind, c.material);
        QStringList texts;
        unit.section->GetExtraDescription(texts);
        EXPECT_EQ(texts, (QStringList{QString::fromUtf8(c.first), QString::fromUtf8(c.second)})) << c.variant;
    }
    // Without a variant the list has one entry instead of two, so a caller cannot count on the
    // material being the second line.
    SteamUnit none(-1);
    QStringList texts;
    none.section->GetExtraDescription(texts);
    EXPECT_EQ(texts, QStringList{QStringLiteral("Material: ")}) << "no variant line";
}

TEST_F(SteamTextsTest, TheWordParagraphNamesTheProducersModelAndControl)
{
    // Placeholder 316 holds the model for the producer's humidifier, the steam flow for 210 and
    // 606 and nothing for 209. The control text appears for 306 alone, although a control type is
    // set in the other rows too.
    const struct { int variant; int control; const char* text; } cases[] = {
        {306, 0, "316=65;183=on/off control;181=Producer's steam humidifier, model rated"},
        {306, 1, "316=65;183=proportional control;181=Producer's steam humidifier, model rated"},
        {306, 2, "316=65;183=proportional control with high-limit probe;181=Producer's steam humidifier, model rated"},
        {209, 1, "316=;183=;181="},
        {210, 1, "316=45.5;183=;181=Steam output of the resistance generator:"},
        {606, 1, "316=45.5;183=;181="},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.variant << " " << c.control);
        SteamUnit unit(c.variant);
        CUmidifVapore& section = *unit.section;
        section.producerUnit.model = 65;
        section.equipment.controlType = c.control;
        section.printedSteamFlowKgh = 45.5;
        auto document = platform::word::WordDocument::createBlank();
        // A one-line document with the three placeholders in brackets. A placeholder without a
        // value must be replaced by nothing; left standing, its brackets would show up in the
        // finished offer.
        document.appendParagraph(QStringLiteral("316=[316];183=[183];181=[181]"));
        ASSERT_TRUE(section.AddWordSpecification(&document));
        EXPECT_EQ(document.plainText().trimmed(), QString::fromUtf8(c.text));
    }
}

// The shipped layout of the compressed-air atomiser filled from a design: labels, the accessory
// choice and the design's values, the price row gone without the price detail.
TEST_F(SteamTextsTest, TheCompressedAirDataSheetShowsItsDesign)
{
    const QString previousPath = theApp.m_strReportPath;
    // The layout file is looked up under the application's report path, so this points at the
    // shipped layouts before the template is loaded.
    theApp.m_strReportPath = DataPath(QStringLiteral("/rpt/"));
    SteamUnit unit(558);
    CUmidifVapore& section = *unit.section;
    section.design.headCount = 12;
    section.design.headCapacityKgh = 3.5;
    section.design.units60Kgh = 1;
    ASSERT_TRUE(section.LoadGridTemplate());
    theApp.m_strReportPath = previousPath;
    // Comes after loading because it replaces the codes that the layout has placed in the cells by
    // the section's texts and values.
    section.ApplyGridCellCodes(nullptr);
    const CCoreGrid& grid = section.m_gridDataSheet;
    QStringList rows;
    // the label and the value column, which starts at raster column 14
    for (int row = 2; row <= int(grid.GetRowCount()); ++row)
        rows.append(grid.GetValueRowCol(row, 1) + QStringLiteral(" = ") + grid.GetValueRowCol(row, 14));
    EXPECT_TRUE(rows.contains(QStringLiteral("Water atomised, kg/h = 42.00"))) << qPrintable(rows.join(u'\n'));
    EXPECT_TRUE(rows.contains(QStringLiteral("Atomising units, kg/h = 60")));
    EXPECT_TRUE(rows.contains(QStringLiteral("Atomising heads = 12")));
    EXPECT_TRUE(rows.contains(QStringLiteral("Capacity of one head, kg/h = 3.50")));
}

// The shipped layout of the steam humidifiers filled after their form's Calculate: the steam
// flow the description states, the inlet and outlet air and the humidity added each on a row of
// its own, and the whole description on rows enough for it, wrapped.
TEST_F(SteamTextsTest, TheSteamDataSheetShowsItsFiguresAndTheWholeDescription)
{
    const QString previousPath = theApp.m_strReportPath;
    theApp.m_strReportPath = DataPath(QStringLiteral("/rpt/"));
    for (const int variant : {209, 210, 306}) {
        SCOPED_TRACE(variant);
        SteamUnit unit(variant);
        CUmidifVapore& section = *unit.section;
        section.producerUnit.model = 65;
        section.producerUnit.steamOutputKgh = 45.5;
        section.duty.inletTempC = 20.0;
        section.duty.inletRelHumidityPct = 30.0;
        // The whole calculation of the section runs here instead of single fields being filled in,
        // so the sheet is checked against the values left in duty.
        ASSERT_TRUE(section.Calculate());
        ASSERT_TRUE(section.LoadGridTemplate());
        section.ApplyGridCellCodes(nullptr);
        const CCoreGrid& grid = section.m_gridDataSheet;
        // Keyed by the label, so of two rows with the same label the later one would win. The row
        // of the description is remembered apart, because its cell is measured further down.
        QMap<QString, QString> rows;
        int descriptionRow = -1;
        for (int row = 2; row <= int(grid.GetRowCount()); ++row) {
            rows.insert(grid.GetValueRowCol(row, 1), grid.GetValueRowCol(row, 14));
            if (grid.GetValueRowCol(row, 1) == u"Humidifier")
                descriptionRow = row;
        }
        const QString flow = rows.value(QStringLiteral("Steam flow, kg/h"));
        ASSERT_FALSE(flow.trimmed().isEmpty()) << qPrintable(QStringList(rows.keys()).join(u'\n'));
        EXPECT_GT(flow.toDouble(), 0.0);
        // The two generators state their calculated flow in the description, so both places have
        // to show the same number. The producer's humidifier states the producer's output there,
        // which need not equal the flow.
        if (variant != 306)
            EXPECT_TRUE(rows.value(QStringLiteral("Humidifier")).contains(flow + QStringLiteral(" kg/h")));
        EXPECT_EQ(rows.value(QStringLiteral("Inlet air")), QStringLiteral("20.00 °C, 30.00 %"));
        EXPECT_EQ(rows.value(QStringLiteral("Outlet air")),
                  QString::asprintf("%.2f °C, %.2f %%", section.duty.outlet.tempC, section.duty.outlet.relHumidityPct));
        EXPECT_GT(section.duty.outlet.relHumidityPct, 30.0);
        EXPECT_EQ(rows.value(QStringLiteral("Humidity added, g/kg")),
                  QString::asprintf("%.2f", section.duty.outlet.addedGPerKg));

        ASSERT_GT(descriptionRow, 0);
        // The description occupies a block of merged cells, and its range gives the space that is
        // really available. Without such a block there would be nothing to measure, so the test
        // stops there.
        const std::optional<GridRange> cell = grid.GetCoveredCellsRowCol(descriptionRow, 14);
        ASSERT_TRUE(cell.has_value());
        EXPECT_TRUE(grid.GetStyleRowCol(descriptionRow, 14).wrapText.value_or(false));
        // the report's raster: columns of 15 px, rows of 17 px, Arial 9
        const QString description = grid.GetValueRowCol(descriptionRow, 14);
        // Measures the height the wrapped text needs at the width of the block. The range includes
        // both ends, hence the + 1: ten columns make 150 px. The height of 10000 is just large
        // enough not to limit the result.
        const QRect needed = QFontMetrics(QFont(QStringLiteral("Arial"), 9))
                                 .boundingRect(QRect(0, 0, (cell->right - cell->left + 1) * 15, 10000),
                                               Qt::TextWordWrap, description);
        // The needed height must fit into the rows of the block, for example three rows give 51
        // px; a longer text would be cut off in the printed sheet.
        EXPECT_LE(needed.height(), (cell->bottom - cell->top + 1) * 17) << qPrintable(description);
    }
    theApp.m_strReportPath = previousPath;
}

} // namespace
