/*
 * Checks what plate and rotary heat recovery sections have in common: their starting values,
 * built-in filters, three dampers, chart points, damper sizing, data-sheet lines and accessory
 * choices. Sections mostly come from an offer, because the dampers take the offer and their index
 * from it, and sizes, materials and chart data are read from its unit. The first tests work on
 * bare objects or offers; the later fixtures add a section configuration, sample languages or
 * started databases, whichever the subject needs. Sizing writes its result into the damper records
 * that the data-sheet lines print from, so the tests of the two parts share the same fields.
 */
#include "sections/recovery/CRecuperatoreSect.h"

#include "app/CZEFApp.h"
#include "offer/COffer.h"
#include "platform/messages/MessageBox.h"
#include "platform/settings/Profile.h"
#include "production/CasingModel.h"
#include "sections/base/AccessoryKindRow.h"
#include "sections/base/SectionChangedNotifier.h"
#include "sections/other/CFiltriACellaRec.h"
#include "sections/recovery/CRecupRotativoSect.h"
#include "sections/recovery/CRecupStaticoSect.h"
#include "support/SampleLanguages.h"
#include "support/ScopedSectionConfig.h"
#include "support/TestDatabases.h"
#include "support/TestWorkingFolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using namespace SectionType;

// A heat recovery section of an offer, made by the offer's factory as the palette makes it.
CRecuperatoreSect& AddRecovery(COffer& offer, int type)
{
    // Position -1 appends: behind a panel filter the new section gets index 1. The reference is to
    // the section handed out by the offer, so it must not be used after the offer is gone.
    auto* section = dynamic_cast<CRecuperatoreSect*>(offer.CreateSection(type, -1));
    EXPECT_NE(section, nullptr);
    return *section;
}

// --- A new section ----------------------------------------------------------------------------------

TEST(CRecuperatoreSect, ANewSectionStartsWithTheWinterDesignCase)
{
    // Factories and not finished objects, so that each section is built inside the loop under its
    // own trace. Built directly, without an offer, the sections show what their constructors set
    // on their own.
    const std::pair<const char*, std::function<std::unique_ptr<CRecuperatoreSect>()>> kinds[] = {
        {"plate", [] { return std::make_unique<CRecupStaticoSect>(); }},
        {"rotary", [] { return std::make_unique<CRecupRotativoSect>(); }},
    };
    for (const auto& [what, make] : kinds) {
        SCOPED_TRACE(what);
        const std::unique_ptr<CRecuperatoreSect> section = make();
        // The defaults are compared exactly, without a tolerance, because they are plain stored
        // numbers and no calculation lies between.
        EXPECT_EQ(section->m_design.minEfficiencyPct, 67.0);
        EXPECT_EQ(section->m_design.outdoorTempC, -26.0);
        EXPECT_EQ(section->m_design.outdoorRelHumidityPct, 80.0);
        EXPECT_EQ(section->m_design.exhaustTempC, 22.0);
        EXPECT_EQ(section->m_design.exhaustRelHumidityPct, 30.0);
        // Both flows stay 0 until a unit supplies them; the sizing test further down relies on 0
        // meaning that there is no flow to size for.
        EXPECT_EQ(section->m_design.outdoorFlowM3s, 0.0);
        EXPECT_EQ(section->m_design.exhaustFlowM3s, 0.0);
        EXPECT_EQ(section->m_design.zone, 0);
        EXPECT_EQ(section->GetThermalEfficiency(), 0.0) << "nothing chosen yet";
        EXPECT_EQ(section->GetMaxModuleLength(), 90000.0);
        EXPECT_TRUE(section->CanChangeTo(true));
        // The filters are held by pointers to a base class, so the cast checks the kind as well.
        // It is an ASSERT because the next lines read through the pointer.
        for (const auto* filter : {section->m_filter1.get(), section->m_filter2.get()}) {
            const auto* cells = dynamic_cast<const CFiltriACellaRec*>(filter);
            ASSERT_NE(cells, nullptr) << "a cell filter";
            EXPECT_FALSE(cells->m_casing.door.hasHandles);
            EXPECT_FALSE(cells->m_casing.door.hasHinges);
        }
        EXPECT_EQ(section->m_outdoorDamper.GetTypeCode(), 27);
        EXPECT_EQ(section->m_recircDamper.GetTypeCode(), 30);
        EXPECT_EQ(section->m_exhaustDamper.GetTypeCode(), 27);
    }
}

TEST(CRecuperatoreSect, TheBuiltInFilterTakesItsStoredHeightAndTheServiceSpace)
{
    COffer offer;
    // The unit's height is set to a value that must not show up: the filter answers with its own
    // stored height plus 100 mm, so 850 gives 950 and not 1600.
    offer.EditUnit().m_dHeight = offer.EditUnit().m_dReturnHeight = 1500.0;
    CRecuperatoreSect& section = AddRecovery(offer, PlateRecovery);
    auto& first = dynamic_cast<CFiltriACellaRec&>(*section.m_filter1);
    auto& second = dynamic_cast<CFiltriACellaRec&>(*section.m_filter2);
    // With nothing stored the sum is 0 + 100, so the service space alone is reported and no error
    // is raised.
    EXPECT_EQ(first.GetHeightWithService(), 100.0) << "no height set yet";
    first.m_fit.heightMm = 850.0;
    EXPECT_EQ(first.GetHeightWithService(), 950.0) << "not the unit's 1500 mm";
    second.m_fit.heightMm = 1220.0;
    EXPECT_EQ(second.GetHeightWithService(), 1320.0);
}

// --- The dampers in the unit ------------------------------------------------------------------------

TEST(CRecuperatoreSect, TheDampersTakeTheSectionsOfferAndItsIndex)
{
    COffer offer;
    // A section in front gives the recovery section index 1. At index 0 a damper that never
    // received its position could not be told from a correct one.
    offer.CreateSection(PanelFilter, -1);
    CRecuperatoreSect& section = AddRecovery(offer, RotaryRecovery);
    // The order is part of the contract: outdoor, recirculation, exhaust. The entries point to the
    // section's own members, so they stay usable below while the section moves within the offer.
    const QList<CBaseSect*> parts = section.GetDamperParts();
    ASSERT_EQ(parts.size(), 3);
    EXPECT_EQ(parts[0], &section.m_outdoorDamper);
    EXPECT_EQ(parts[1], &section.m_recircDamper);
    EXPECT_EQ(parts[2], &section.m_exhaustDamper);
    for (CBaseSect* damper : parts)
        EXPECT_EQ(damper->m_pUnit, &offer);

    offer.RenumberSections(false);
    for (CBaseSect* damper : parts)
        EXPECT_EQ(damper->GetPosition(), 1) << "the section's 0-based index";
    // The fan goes in at the front and moves the recovery section from index 1 to 2. The dampers
    // learn of it from the renumbering, so it has to be called again after the insertion.
    offer.CreateSection(Fan, 0);
    offer.RenumberSections(false);
    // The section counts its position from 1 and its dampers from 0, hence 3 here and 2 below for
    // the same place.
    EXPECT_EQ(section.GetPosition(), 3);
    for (CBaseSect* damper : parts)
        EXPECT_EQ(damper->GetPosition(), 2);
}

// Records the section-changed notices while it lives.
class ChangedNotices
{
public:
    // Setting a handler returns the one that was there, which is kept for the destructor. The new
    // handler captures this object's address, so it must not stay installed after the object is
    // gone.
    ChangedNotices() : m_saved(SetSectionChangedHandler([this] { ++count; })) {}
    ~ChangedNotices() { SetSectionChangedHandler(std::move(m_saved)); }
    // A copy would restore the saved handler a second time, and the installed one would still
    // count in the first object.
    ChangedNotices(const ChangedNotices&) = delete;
    ChangedNotices& operator=(const ChangedNotices&) = delete;

    // Has to stay above the saved handler: members are initialised in the order of their
    // declaration, so the count is 0 before the handler that raises it is installed.
    int count = 0;

private:
    SectionChangedHandler m_saved;
};

TEST(CRecuperatoreSect, ADampersChangeTellsTheMainWindowEvenWhileTheOfferLoads)
{
    COffer offer;
    CRecuperatoreSect& section = AddRecovery(offer, PlateRecovery);
    // Created after the section, so notices from adding it are not counted.
    ChangedNotices notices;
    offer.EditSession().m_bLoading = true;
    // This change goes to the section and not to a damper. It must stay silent while the offer
    // loads, and the next two changes, made in the same state, show that the dampers do not follow
    // that rule.
    section.ApplyAccessoryValue(220, 9999, true);
    EXPECT_EQ(notices.count, 0) << "the section itself waits for the load's end";
    section.m_recircDamper.ApplyAccessoryValue(121, 656, true);
    // Uses the other way of setting a value, the one for stored choices, so the count of 2 covers
    // both ways.
    section.m_exhaustDamper.SetStoredAccessoryValue(221, 588);
    EXPECT_EQ(notices.count, 2);
    offer.EditSession().m_bLoading = false;
    // With loading over, a damper's change adds exactly one more notice, from 2 to 3.
    section.m_outdoorDamper.ApplyAccessoryValue(221, 590, true);
    EXPECT_EQ(notices.count, 3);
}

// --- Air-treatment chart ------------------------------------------------------------------------------

TEST(CRecuperatoreSect, ItsChartPointsAreTheOutdoorStateAndTheRecirculatedAir)
{
    const struct
    {
        const char* what;
        qint32 recoveryChart;
        double recirculatedFlow;  // m3/h
        QList<pnt> expected;
    } cases[] = {
        {"the chart leaves the recovery out", 0, 1000.0, {}},
        {"no recirculated air: the outdoor state twice", 1, 0.0,
         {{-15.0, 85.0, true, false}, {-15.0, 85.0, true, false}}},
        {"recirculated air: its winter state last", 1, 1000.0,
         {{-15.0, 85.0, true, false}, {-15.0, 85.0, true, false}, {18.5, 40.0, true, false}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new offer for every case, so that treatment data and chart steps of one case cannot
        // count in the next.
        COffer offer;
        CRecuperatoreSect& section = AddRecovery(offer, RotaryRecovery);
        section.m_design.outdoorTempC = -15.0;
        section.m_design.outdoorRelHumidityPct = 85.0;
        offer.EditTreatment().m_bSizeRecovery = c.recoveryChart;
        offer.EditTreatment().m_dWinterRecircFlow = c.recirculatedFlow;
        offer.EditTreatment().m_dWinterRecircTemp = 18.5;
        offer.EditTreatment().m_dWinterRecircRH = 40.0;
        // Emptied right before the call, so that the number of points is that of this section
        // alone.
        offer.EditTreatment().m_arrSectionPoints.clear();
        section.AddConnectionPoints();
        // Fatal on purpose: the loop below uses one index for both lists and would run past the
        // end of a shorter one.
        ASSERT_EQ(offer.Treatment().m_arrSectionPoints.size(), c.expected.size());
        for (int i = 0; i < c.expected.size(); ++i) {
            const pnt& point = offer.Treatment().m_arrSectionPoints[i];
            EXPECT_EQ(point.temp, c.expected[i].temp) << i;
            EXPECT_EQ(point.ur, c.expected[i].ur) << i;
            // The two flags are the same for every point, winter and no new stretch, so they are
            // checked as constants and not against the table.
            EXPECT_TRUE(point.inverno) << i;
            EXPECT_FALSE(point.nuovoTratto) << i;
        }
        // Without the recovery in the chart the expected list is empty, and first() and last()
        // must not be called on an empty list.
        if (c.recoveryChart != 0) {
            // the chart's list takes the section's points
            offer.BuildTreatmentPoints();
            ASSERT_EQ(offer.Treatment().m_arrTreatmentSteps.size(), c.expected.size());
            EXPECT_EQ(offer.Treatment().m_arrTreatmentSteps.first().temp, -15.0);
            EXPECT_EQ(offer.Treatment().m_arrTreatmentSteps.last().ur, c.expected.last().ur);
        }
    }
}

// --- Damper sizes -------------------------------------------------------------------------------------

// A rotary section in a unit 940 mm wide and 760 mm high (40 mm profiles, 50 mm panels: 910 x 730
// mm net), its sections 500 mm long.
class RecoveryDamperSizesTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // Supply and return side get the same measures. The net size used below is 30 mm smaller
        // in both directions: 910 mm from 940 and 730 mm from 760.
        offer.EditUnit().m_dWidth = offer.EditUnit().m_dReturnWidth = 940.0;
        offer.EditUnit().m_dHeight = offer.EditUnit().m_dReturnHeight = 760.0;
        offer.EditUnit().m_nProfileSeries = 1;
        offer.EditUnit().m_nPanelThicknessCode = 1;
        // Bounds the layout choice in the offsets test: a damper narrower than its span gets
        // layout 1 there because the span of 840 mm is within these 2400 mm.
        offer.UnitCasing().m_dMaxPanelLength = 2400.0;
        section = &AddRecovery(offer, RotaryRecovery);
        // A section marked as loaded does not read its catalogue again. This fixture starts no
        // databases, so the mark is set by hand.
        section->m_state.loaded = true;
        section->m_design.outdoorFlowM3s = 1.62;
        section->m_design.exhaustFlowM3s = 1.38;
    }

    // Declared before the offer, so the configuration is in force when the offer is built and
    // until after it has been destroyed.
    ScopedSectionConfig config;
    COffer offer;
    CRecuperatoreSect* section = nullptr;
};

// Each damper is as wide as the 910 mm net width lets it (810 mm less 50 mm each side, to 800 in
// 50 mm steps) and as deep as its flow needs at the model's 4.65 m/s, in 50 mm steps, at least
// the standard 100 mm and at most the 150 mm that half the wheel's top leaves it (170 mm: half
// of its 380 mm casing less the 40 mm profile that closes the module); then centred in its spans.
TEST_F(RecoveryDamperSizesTest, AFullSizingGivesEachDamperTheSizeItsFlowNeeds)
{
    // Chooses the recirculation damper, value 655 of kind 121, so that it is sized along with the
    // other two.
    section->m_recircDamper.SetAccessoryValue(121, 655);
    const struct
    {
        const char* what;
        double outdoorM3s;
        double exhaustM3s;
        const char* outdoor;
        const char* exhaust;  // also the recirculation damper's, sized for the exhaust air
        // Half of what the depth leaves free in the span of 170 mm: (170 - 150) / 2 = 10, or (170
        // - 100) / 2 = 35 for a damper 100 mm deep.
        double outdoorOffsetB;
    } cases[] = {
        // 0.5 / 4.65 / 0.8 = 0.134 m: 150 mm deep; 0.3 / 4.65 / 0.8 = 0.081 m: the standard 100
        {"small flows", 0.5, 0.3, "800x150", "800x100", 10.0},
        // 1.62 / 4.65 / 0.8 = 0.435 m and 1.38 / 4.65 / 0.8 = 0.371 m: more than the top's 150 mm
        {"flows the top cannot pass at 4.65 m/s", 1.62, 1.38, "800x150", "800x150", 10.0},
        // 0.35 / 4.65 / 0.8 = 0.094 m: 100 mm; without a flow the standard damper stays
        {"no exhaust flow: the standard damper", 0.35, 0.0, "800x100", "200x100", 35.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        section->m_design.outdoorFlowM3s = c.outdoorM3s;
        section->m_design.exhaustFlowM3s = c.exhaustM3s;
        // Argument 0 asks for a full sizing. The same section runs through every case, so the last
        // one, without exhaust flow, must get back from 800x150 to the standard 200x100 and not
        // keep the earlier size.
        section->UpdateDamperSizes(0);
        const infoSerranda& outdoor = section->m_outdoorDamper.m_casing.dampers[0];
        EXPECT_EQ(outdoor.text, QString::fromLatin1(c.outdoor));
        EXPECT_EQ(outdoor.airFlow, c.outdoorM3s);
        EXPECT_EQ(outdoor.count, 1);
        EXPECT_EQ(outdoor.offsetsA, QList<double>{55.0}) << "(910 - 800) / 2";
        EXPECT_EQ(outdoor.offsetsB, QList<double>{c.outdoorOffsetB});
        // The recirculation damper is checked with the exhaust damper's values because it is sized
        // for the same air: with 1.38 m³/s both get 800x150.
        for (const CSerrandeSect* damper : {&section->m_exhaustDamper, &section->m_recircDamper}) {
            EXPECT_EQ(damper->m_casing.dampers[0].text, QString::fromLatin1(c.exhaust));
            EXPECT_EQ(damper->m_casing.dampers[0].airFlow, c.exhaustM3s);
            ASSERT_EQ(damper->m_casing.dampers[0].spansA.size(), 1);
            EXPECT_EQ(damper->m_casing.dampers[0].spansA[0], 910.0) << "across the net width";
        }
    }
}

TEST_F(RecoveryDamperSizesTest, AnOffsetsOnlySizingKeepsTheSizesAndPlacesTheDampersAgain)
{
    // Entered by hand with a count of 2 and a layout of 5, neither of which the placing would
    // give. Seeing both change to 1 shows that they are worked out again while the size and its
    // text stay.
    infoSerranda& outdoor = section->m_outdoorDamper.m_casing.dampers[0];
    outdoor.sizeA = 600.0;
    outdoor.sizeB = 200.0;
    outdoor.count = 2;
    outdoor.layoutCode = 5;
    // The spans differ from the 910 mm the unit would give. The expected offset of 120 follows
    // from the stored 840; a newly measured span would give (910 - 600) / 2 = 155.
    outdoor.spansA = {840.0};
    outdoor.spansB = {450.0};
    outdoor.text = QStringLiteral("600x200");
    infoSerranda& exhaust = section->m_exhaustDamper.m_casing.dampers[0];
    // As wide as its span, so nothing is left at the sides: the offset is 0 and the layout becomes
    // 7 instead of 1. In depth it is still centred, (450 - 300) / 2 = 75.
    exhaust.sizeA = 840.0;
    exhaust.sizeB = 300.0;
    exhaust.count = 1;
    exhaust.spansA = {840.0};
    exhaust.spansB = {450.0};

    // Argument 1 leaves the sizes alone and works out count, layout and offsets from the sizes and
    // spans already stored.
    section->UpdateDamperSizes(1);

    EXPECT_EQ(outdoor.count, 1);
    EXPECT_EQ(outdoor.sizeA, 600.0);
    EXPECT_EQ(outdoor.sizeB, 200.0);
    EXPECT_EQ(outdoor.text, QStringLiteral("600x200"));
    EXPECT_EQ(outdoor.layoutCode, 1) << "narrower than its span, which is within 2400 mm";
    EXPECT_EQ(outdoor.offsetsA, QList<double>{120.0}) << "(840 - 600) / 2";
    EXPECT_EQ(outdoor.offsetsB, QList<double>{125.0}) << "(450 - 200) / 2";
    EXPECT_EQ(exhaust.sizeA, 840.0);
    EXPECT_EQ(exhaust.layoutCode, 7) << "as wide as its span";
    EXPECT_EQ(exhaust.offsetsA, QList<double>{0.0});
    EXPECT_EQ(exhaust.offsetsB, QList<double>{75.0});
    // never sized: its single span of 0 places it at 0
    const infoSerranda& recirculation = section->m_recircDamper.m_casing.dampers[0];
    EXPECT_EQ(recirculation.count, 1);
    EXPECT_EQ(recirculation.sizeA, 0.0);
    EXPECT_EQ(recirculation.offsetsA, QList<double>{0.0});
}

// --- Data-sheet values ----------------------------------------------------------------------------------

class RecoveryTextsTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(languages.ready()) << qPrintable(languages.problem());
        // the wheel leaves these codes to the base; the plate's own 14 is its corrected efficiency
        section = &AddRecovery(offer, RotaryRecovery);
    }

    QString Code(int code, const QString& prefix = QString())
    {
        // Starts with a word no code prints, so a code that leaves the text alone is told from one
        // that writes a blank. The cases expecting a single space depend on this.
        QString text = QStringLiteral("unchanged");
        const QString cell = prefix + QStringLiteral("/v%1").arg(code);
        // The position passed is the length of the prefix, which is where the code starts in the
        // cell. Without a prefix that is 0.
        section->GetTechnicalDescription(prefix.size(), cell, text);
        return text;
    }

    SampleLanguages languages{QStringLiteral("Italiano"), QStringLiteral("English")};
    COffer offer;
    CRecuperatoreSect* section = nullptr;
};

TEST_F(RecoveryTextsTest, TheCasingLineNamesTheUnitsConstruction)
{
    const struct
    {
        qint16 construction;
        const char* text;
    } cases[] = {
        {1, "Casing: galvanised steel"},
        {2, "Casing: aluminium"},
        {3, "Casing: stainless steel"},
        // standard or another construction: the unit's outer sheet (galvanised steel)
        {0, "Casing: galvanised steel"},
        {4, "Casing: galvanised steel"},
    };
    // Constructions 1 to 3 name their material directly; 0 and 4 fall back to the outer sheet.
    // That sheet is left at its starting value here, and the checks after the loop change it to
    // prove where the text comes from.
    for (const auto& c : cases) {
        offer.EditUnit().m_nConstruction = c.construction;
        EXPECT_EQ(Code(14), QString::fromUtf8(c.text)) << c.construction;
    }
    offer.EditUnit().m_nConstruction = 0;
    offer.EditUnit().m_nOuterMaterial = 7;
    EXPECT_EQ(Code(14), QStringLiteral("Casing: stainless steel AISI 316")) << "the outer sheet's material";
    // The outer sheet is still material 7, yet the line reads aluminium: a construction with a
    // material of its own goes before the sheet.
    offer.EditUnit().m_nConstruction = 2;
    // The prefix of 11 characters contains a code of its own, /d3, which must be passed over.
    // Reading starts at position 11, and the result holds the code's text without the prefix.
    EXPECT_EQ(Code(14, QStringLiteral("Casing /d3 ")), QStringLiteral("Casing: aluminium")) << "the code after its place";
}

TEST_F(RecoveryTextsTest, EachDamperCodeReadsItsOwnDamper)
{
    CSerrandeSect& outdoor = section->m_outdoorDamper;
    CSerrandeSect& recirculation = section->m_recircDamper;
    CSerrandeSect& exhaust = section->m_exhaustDamper;
    // Each damper gets a size and a flow the others do not have, so a line that reads the wrong
    // damper shows it in its text. The flow 2.4 also checks that two decimals are printed, as
    // 2.40.
    outdoor.m_casing.dampers[0].text = QStringLiteral("700x400");
    outdoor.m_casing.dampers[0].airFlow = 1.62;
    recirculation.m_casing.dampers[0].text = QStringLiteral("200x100");
    recirculation.m_casing.dampers[0].airFlow = 1.38;
    exhaust.m_casing.dampers[0].text = QStringLiteral("650x350");
    exhaust.m_casing.dampers[0].airFlow = 2.4;

    const struct
    {
        const char* what;
        // Makes the one change this case adds to the state left by the cases before it. Cases that
        // need no change carry an empty lambda, as the loop calls this without a test.
        std::function<void()> choose;
        int code;
        const char* text;
    } cases[] = {
        {"outdoor damper line", [&] { offer.EditUnit().m_nDamperMaterial = 2; }, 30,
         "Outdoor air damper of aluminium, size 700x400 mm, air flow 1.62 m³/s"},
        {"no outdoor damper", [&] { outdoor.SetAccessoryValue(221, 588); }, 30, " "},
        {"an opening still has its line", [&] { outdoor.SetAccessoryValue(221, 590); offer.EditUnit().m_nDamperMaterial = 5; },
         30, "Outdoor air damper of painted galvanised steel, size 700x400 mm, air flow 1.62 m³/s"},
        {"exhaust damper line", [&] { offer.EditUnit().m_nDamperMaterial = 4; }, 39,
         "Exhaust air damper of stainless steel AISI 316, size 650x350 mm, air flow 2.40 m³/s"},
        {"no exhaust damper", [&] { exhaust.SetAccessoryValue(221, 588); }, 39, " "},
        {"material outside 1 to 5", [&] { offer.EditUnit().m_nDamperMaterial = 6; }, 35,
         "Recirculation damper of , size 200x100 mm, air flow 1.38 m³/s"},
        {"recirculation damper line", [&] { recirculation.SetAccessoryValue(121, 655); offer.EditUnit().m_nDamperMaterial = 1; },
         35, "Recirculation damper of galvanised steel, size 200x100 mm, air flow 1.38 m³/s"},
        {"recirculation actuator", [&] { recirculation.SetAccessoryValue(158, 407); }, 37, "Damper actuator"},
        {"recirculation without actuator", [&] { recirculation.SetAccessoryValue(158, 408); }, 37,
         "Manual damper, no actuator"},
        {"recirculation actuator line: none", [] {}, 162, " "},
        {"recirculation actuator line", [&] { recirculation.SetAccessoryValue(158, 407); }, 162, "Damper actuator"},
        {"no recirculation damper", [&] { recirculation.SetAccessoryValue(121, 656); }, 35, " "},
        {"no recirculation damper, no actuator text", [] {}, 37, " "},
        {"outdoor actuator", [&] { outdoor.SetAccessoryValue(157, 405); }, 33, "Damper actuator"},
        {"outdoor actuator line", [] {}, 333, "Damper actuator"},
        {"exhaust without actuator", [&] { exhaust.SetAccessoryValue(157, 406); }, 42, "Manual damper, no actuator"},
        {"exhaust actuator line: none", [] {}, 413, " "},
        {"outdoor bird screen", [&] { outdoor.SetAccessoryValue(92, 244); }, 32, "Bird screen"},
        {"exhaust bird screen: none", [&] { exhaust.SetAccessoryValue(92, 245); }, 41, " "},
        {"outdoor rain cowl", [&] { outdoor.SetAccessoryValue(91, 242); }, 331, "Rain cowl"},
        {"exhaust rain cowl", [&] { exhaust.SetAccessoryValue(91, 242); }, 412, "Rain cowl"},
        {"outdoor joint: none", [&] { outdoor.SetAccessoryValue(224, 596); }, 332, " "},
        {"exhaust joint", [&] { exhaust.SetAccessoryValue(224, 595); }, 411, "Flexible joint"},
        {"code 16", [] {}, 16, " "},
        {"an unknown code", [] {}, 999, " "},
    };
    // The order of the cases matters, as nothing is reset between them: code 333 finds the
    // actuator chosen for code 33, and code 413 the manual damper chosen for code 42. The exhaust
    // side stays without a damper after code 39 went blank, yet its codes 41, 42, 411 and 412
    // still follow their own choices, while the recirculation damper's code 37 goes blank with its
    // damper.
    for (const auto& c : cases) {
        c.choose();
        // A failure here does not end the loop, so one wrong text does not hide the results of the
        // remaining codes.
        EXPECT_EQ(Code(c.code), QString::fromUtf8(c.text)) << c.what;
    }
}

// Nothing sizes the wheel's dampers before its data sheet prints: their lines size them, and name
// the standard damper and the flow of each air stream.
TEST_F(RecoveryTextsTest, ADamperLineSizesADamperNotSizedYet)
{
    section->m_design.outdoorFlowM3s = 1.25;
    section->m_design.exhaustFlowM3s = 1.1;
    offer.EditUnit().m_nDamperMaterial = 1;
    // Unlike the other two, the recirculation damper is chosen explicitly, since its line is blank
    // without one. It prints 1.10 m³/s, the exhaust air's flow and not the outdoor air's 1.25.
    section->m_recircDamper.SetAccessoryValue(121, 655);
    EXPECT_EQ(Code(30), "Outdoor air damper of galvanised steel, size 200x100 mm, air flow 1.25 m³/s");
    EXPECT_EQ(Code(39), "Exhaust air damper of galvanised steel, size 200x100 mm, air flow 1.10 m³/s");
    EXPECT_EQ(Code(35), "Recirculation damper of galvanised steel, size 200x100 mm, air flow 1.10 m³/s");
}

// --- Accessory options ------------------------------------------------------------------------------------

// The program started on the sample databases.
class SampleRecoveryTest : public testing::Test
{
protected:
    // Used for both loads of the last test: it is the unloaded mark, and not a different model,
    // that must make the catalogue be read again.
    static constexpr int kModel = 4;
    void SetUp() override
    {
        ZEF_REQUIRE_DATABASES(folder);
        // Written before the program starts, so the option is already in the profile when
        // InitInstance runs.
        platform::profile().writeText(QStringLiteral("Options"), QStringLiteral("Language"), QStringLiteral("English"));
        ASSERT_TRUE(theApp.InitInstance()) << qPrintable(capture.texts().join(u'\n'));
    }
    void TearDown() override { theApp.ExitInstance(); }

    platform::MessageCapture capture;
    TestWorkingFolder folder;
    // Members are destroyed after TearDown, so this offer outlives the program's ExitInstance
    // call.
    COffer offer;
};

// The wheel's data sheet has a labelled line for its rotor type and its speed control: the default
// choices print too, not an empty line.
TEST_F(SampleRecoveryTest, TheWheelNamesItsRotorAndSpeedControlAlsoWhenTheyAreTheDefaults)
{
    CRecuperatoreSect& wheel = AddRecovery(offer, RotaryRecovery);
    // Loads the accessory choices alone; the wheel's machine data is not needed for these texts.
    // The recordset belongs to the program object and exists because SetUp has started it.
    wheel.LoadAccessoryCatalogue(theApp.m_pRsAccessories);
    // Precondition of the test: were another value chosen, the texts below would print anyway and
    // prove nothing about defaults.
    ASSERT_TRUE(wheel.IsDefaultAccessoryValue(254));
    ASSERT_TRUE(wheel.IsDefaultAccessoryValue(169));
    QString text;
    // The code's number is the accessory kind with a 1 in front: 254 in /d1254 and 169 in /d1169.
    wheel.ExpandTextCode(0, QStringLiteral("/d1254"), text);
    EXPECT_EQ(text, "Aluminium rotor (sample)");
    wheel.ExpandTextCode(0, QStringLiteral("/d1169"), text);
    EXPECT_EQ(text, "Without speed regulator (sample)");
}

// Both kinds read their catalogue once per model, and again when it is marked unloaded.
TEST_F(SampleRecoveryTest, LoadingTheModelAgainKeepsTheDampersChoicesTheCatalogueLists)
{
    CRecuperatoreSect& section = AddRecovery(offer, PlateRecovery);
    section.LoadMachineData(kModel);
    // the sample catalogue's defaults, and type 27's kinds shared with the mixing chamber
    EXPECT_EQ(section.m_outdoorDamper.GetAccessoryValue(221), 589);
    EXPECT_EQ(section.m_outdoorDamper.GetAccessoryValue(157), 406);
    EXPECT_EQ(section.m_outdoorDamper.GetAccessoryValue(41), 93);
    EXPECT_EQ(section.m_exhaustDamper.GetAccessoryValue(9999), 5454);
    EXPECT_EQ(section.m_recircDamper.GetAccessoryValue(121), 655);
    EXPECT_EQ(section.m_recircDamper.GetAccessoryValue(158), 408);
    // The answer -1 means that the damper has no such kind. The recirculation damper is of type
    // 30, and kind 221 belongs to the type 27 dampers on the outdoor and exhaust sides.
    EXPECT_EQ(section.m_recircDamper.GetAccessoryValue(221), -1) << "type 30 has its own kinds";

    // Three of these four values are in the catalogue and differ from what the first load chose;
    // 4711 is not in it. This way one reload shows both what is kept and what is replaced.
    section.m_outdoorDamper.ApplyAccessoryValue(221, 588, false);
    section.m_outdoorDamper.ApplyAccessoryValue(91, 242, false);
    section.m_exhaustDamper.ApplyAccessoryValue(92, 4711, false);
    section.m_recircDamper.ApplyAccessoryValue(121, 656, false);
    // Without this the second call would find the model already loaded and leave the choices
    // alone, and the checks below would pass without the catalogue being read.
    section.m_state.loaded = false;
    section.LoadMachineData(kModel);
    EXPECT_EQ(section.m_outdoorDamper.GetAccessoryValue(221), 588);
    EXPECT_EQ(section.m_outdoorDamper.GetAccessoryValue(91), 242);
    // The value 4711 is replaced by 245 while the listed choices around it survive, so a choice is
    // checked against the catalogue kind by kind.
    EXPECT_EQ(section.m_exhaustDamper.GetAccessoryValue(92), 245) << "a value the catalogue does not list";
    EXPECT_EQ(section.m_recircDamper.GetAccessoryValue(121), 656);
    // The reload must also keep the knowledge that 588 is not the default, which is 589; a kept
    // value marked as default would be wrong.
    EXPECT_FALSE(section.m_outdoorDamper.IsDefaultAccessoryValue(221));
}

} // namespace
