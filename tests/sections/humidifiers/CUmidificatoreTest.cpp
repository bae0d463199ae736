/*
 * Exercises the humidifier sections of an air handling unit at three depths: the members of a lone
 * section, a section inside a unit built in memory, and a section written to a database and read
 * back. In-memory tests get their section from AddHumidifier, set the members a form or a
 * catalogue would fill, and then look at the chart points, module breaks, CAD blocks or Word text
 * made from them. Storage tests save one COffer and load a second one, so the values they compare
 * have passed through the tables. A section gets a row there once it is both loaded and
 * calculated, which is why the helpers set the two flags by hand.
 */
#include "sections/humidifiers/CUmidifPacco.h"
#include "sections/humidifiers/CUmidifUgelli.h"
#include "sections/humidifiers/CUmidifVapore.h"

#include "offer/COffer.h"
#include "offer/OfferNumberPrompt.h"
#include "offer/OfferTablesFixture.h"
#include "air/CGas.h"
#include "platform/word/WordDocument.h"
#include "production/infoPannelliSezione.h"
#include "support/CadShapes.h"
#include "support/SampleLanguages.h"

#include <gtest/gtest.h>

#include <QString>
#include <memory>
#include <tuple>

namespace {

// Humidity ratio and enthalpy depend on the total pressure, so inlet and outlet are compared at
// this one value. Mixing pressures would shift the differences the tests measure.
constexpr double P = kHumidifierPressureBar;

// A unit of sections made by type code, without catalogue: no model, so nothing is loaded.
CUmidificatore& AddHumidifier(COffer& offer, int type = 17)
{
    // The cast gives null when the type code makes some other section. The check cannot be an
    // ASSERT, which returns without a value and does not compile in a function returning a
    // reference, so callers must pass a humidifier code. In these tests 17 is the steam humidifier
    // and 19 the spray nozzles.
    auto* humidifier = dynamic_cast<CUmidificatore*>(offer.CreateSection(type, -1));
    EXPECT_NE(humidifier, nullptr) << type;
    return *humidifier;
}

// SaveOffer takes a prompt for the offer number. This one answers with a fixed number and accepts,
// so a save runs through without a user.
class AcceptingPrompt : public OfferNumberPrompt
{
public:
    bool AskOfferNumber(QString& number) override
    {
        number = QStringLiteral("44");
        return true;
    }
};

TEST(CUmidificatore, ANewSectionOfEveryKindStartsWithTheSameDuty)
{
    // The sections stand alone, without a COffer, so the values checked below have to come from
    // their construction and not from a unit.
    const std::unique_ptr<CUmidificatore> kinds[] = {std::make_unique<CUmidifVapore>(),
                                                     std::make_unique<CUmidifPacco>(),
                                                     std::make_unique<CUmidifUgelli>()};
    for (const auto& section : kinds) {
        SCOPED_TRACE(section->GetTypeCode());
        EXPECT_EQ(section->duty.efficiencyPct, 70.0);
        EXPECT_EQ(section->duty.humidityIncreaseGPerKg, 5.0);
        EXPECT_EQ(section->duty.waterLossPct, 0.0);
        EXPECT_TRUE(section->duty.enabled);
        EXPECT_EQ(section->equipment.producerId, -1);
        EXPECT_EQ(section->equipment.electricalSupply, u"230V/1f/50Hz");
        EXPECT_EQ(section->GetMaxValuePercent(), 100.0);
        // nothing calculated: no result to give or price, whatever the catalogue loaded
        section->m_state.loaded = true;
        // The loaded flag alone does not make a section complete; a calculated duty is needed as
        // well.
        EXPECT_FALSE(section->duty.calculated);
        EXPECT_FALSE(section->IsComplete());
        // two lines that add nothing to the price until the kind fills them
        ASSERT_EQ(section->m_price.lines.size(), 2);
        for (const priceInfo& line : section->m_price.lines)
            EXPECT_EQ(line.price, Currency());
    }
}

// The calculation itself is tested on the duty; here the section's members reach it and come back.
TEST(CUmidificatore, TheCalculationWorksOnTheSectionsDuty)
{
    const CGas gas;
    CUmidifPacco section;
    section.duty.inletTempC = 25.0;
    section.duty.inletRelHumidityPct = 30.0;
    section.duty.efficiencyPct = 60.0;
    // The argument chooses where the added water comes from: false derives it from the efficiency,
    // true takes humidityIncreaseGPerKg. The start value of 5 g/kg therefore plays no part in this
    // first call.
    ASSERT_TRUE(section.ComputeHumidifier(false));
    // adiabatic: colder and wetter on the inlet's enthalpy
    EXPECT_LT(section.duty.outlet.tempC, 25.0);
    EXPECT_GT(section.duty.outlet.relHumidityPct, 30.0);
    // The tolerance is in J/kg. It leaves room for the bisection, which stops within 50 J/kg, and
    // for the outlet being rounded to two decimals.
    EXPECT_NEAR(gas.GetEnthalpyFromRH(section.duty.outlet.tempC, section.duty.outlet.relHumidityPct, P),
                gas.GetEnthalpyFromRH(25.0, 30.0, P), 100.0);

    section.duty.humidityIncreaseGPerKg = 3.0;
    section.duty.waterLossPct = 10.0;
    ASSERT_TRUE(section.ComputeHumidifier(true));
    // The loss is taken off the given quantity: 3.0 * (1 - 10 / 100) = 2.7 g/kg. The efficiency of
    // 60 % set above does not enter in this mode. The 0.02 covers the rounding of the outlet.
    EXPECT_NEAR(gas.GetHumidityRatio(section.duty.outlet.tempC, section.duty.outlet.relHumidityPct, P)
                    - gas.GetHumidityRatio(25.0, 30.0, P),
                2.7, 0.02);

    // more water than the air can take: the outlet stays
    const double tempout = section.duty.outlet.tempC;
    const double umrelout = section.duty.outlet.relHumidityPct;
    // With the 10 % loss still set this asks for 27 g/kg, while the inlet is about 4.3 g/kg away
    // from adiabatic saturation. The call has to fail before it writes to the outlet, so a caller
    // that ignores the result still holds the previous state.
    section.duty.humidityIncreaseGPerKg = 30.0;
    EXPECT_FALSE(section.ComputeHumidifier(true));
    EXPECT_EQ(section.duty.outlet.tempC, tempout);
    EXPECT_EQ(section.duty.outlet.relHumidityPct, umrelout);
}

TEST(CUmidificatore, TheTreatmentChartTakesTheInletAndTheOutletAsOneWinterLine)
{
    COffer offer;
    // This section stands in front of the humidifier and gives no point of its own, so the two
    // steps counted below are the humidifier's inlet and outlet.
    offer.CreateSection(21, -1);
    CUmidificatore& humidifier = AddHumidifier(offer, 18);
    humidifier.duty.inletTempC = 22.5;
    humidifier.duty.inletRelHumidityPct = 20.0;
    // The outlet is set by hand and nothing is calculated: the chart takes the duty as it stands.
    // The four values are exact in binary, so they can be compared for equality.
    humidifier.duty.outlet.tempC = 14.25;
    humidifier.duty.outlet.relHumidityPct = 68.5;
    offer.BuildTreatmentPoints();
    ASSERT_EQ(offer.Treatment().m_arrTreatmentSteps.size(), 2);
    const pnt& inlet = offer.Treatment().m_arrTreatmentSteps[0];
    const pnt& outlet = offer.Treatment().m_arrTreatmentSteps[1];
    EXPECT_EQ(std::tie(inlet.temp, inlet.ur, inlet.inverno, inlet.nuovoTratto), std::make_tuple(22.5, 20.0, true, false));
    EXPECT_EQ(std::tie(outlet.temp, outlet.ur, outlet.inverno, outlet.nuovoTratto),
              std::make_tuple(14.25, 68.5, true, false));

    // With true the inlet is kept; with false it goes back to 0 °C and 0 %, the state the duty
    // calculation treats as no inlet. The outlet is not cleared with it and keeps its old value
    // until the next calculation.
    humidifier.SetConnectionSide(true);
    EXPECT_EQ(humidifier.duty.inletTempC, 22.5);
    humidifier.SetConnectionSide(false);
    EXPECT_EQ(humidifier.duty.inletTempC, 0.0);
    EXPECT_EQ(humidifier.duty.inletRelHumidityPct, 0.0);
    EXPECT_EQ(humidifier.duty.outlet.tempC, 14.25);
}

TEST(CUmidificatore, AModuleEndsBeforeAHeatingSectionWhenItIsFullAndTooLong)
{
    struct Case
    {
        int nextType;  // 0: no next section
        int count;
        double moduleLength;
        bool ends;
    };
    // Three conditions must hold together: the next section is a heating one (2, 5 or 29 here),
    // the count is above seven, and the length is above the unit's maximum. Each false row breaks
    // one of them, so a condition that gets lost in a change shows up as a single failing case.
    const Case cases[] = {
        {2, 8, 2100, true},   {5, 8, 2100, true},   {29, 8, 2100, true},
        {2, 7, 2100, false},  // seven sections fit
        {2, 8, 2000, false},  // not longer than the maximum
        {1, 8, 2100, false},  // a cooling coil is no heating section
        {0, 8, 2100, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.nextType << " " << c.count << " " << c.moduleLength);
        COffer offer;
        offer.EditFigures().m_nMaxModuleLength = 2000;
        CUmidificatore& humidifier = AddHumidifier(offer, 19);
        if (c.nextType != 0)
            offer.CreateSection(c.nextType, -1);
        // The numbering runs after the last section is added and before the humidifier is asked,
        // because the answer depends on what follows it in the unit.
        offer.RenumberSections(false);
        EXPECT_EQ(humidifier.IsModuleBreakAfter(c.moduleLength, c.count), c.ends);
    }
}

TEST(CUmidificatore, TheLanceLimitFollowsTheUnitWidthOncePerModel)
{
    COffer offer;
    // The limit is the unit width less 50 mm with the fraction dropped: 1520.7 - 50 = 1470.7 gives
    // 1470, where rounding would give 1471. The later width of 2000 gives 1950.
    offer.EditUnit().m_dWidth = 1520.7;
    CUmidificatore& humidifier = AddHumidifier(offer);
    offer.RenumberSections(false);
    humidifier.LoadMachineData(3);
    EXPECT_EQ(humidifier.fit.longestLanceMm, 1470);
    EXPECT_TRUE(humidifier.m_state.loaded);
    EXPECT_EQ(humidifier.m_catalogue.idModelLoaded, 3);

    offer.EditUnit().m_dWidth = 2000.0;
    // The model id decides whether anything is done. Id 3 is already in idModelLoaded, so the
    // limit stays although the unit is wider now; id 4 differs and takes the new width. A change
    // of width alone does not refresh the limit.
    humidifier.LoadMachineData(3);
    EXPECT_EQ(humidifier.fit.longestLanceMm, 1470) << "the same model is loaded";
    humidifier.LoadMachineData(4);
    EXPECT_EQ(humidifier.fit.longestLanceMm, 1950);
}

// The base's production step without a kind's own objects.
class PlainHumidifier : public CUmidificatore
{
public:
    // The same type code as the section it replaces in the test below, so the unit keeps the same
    // kind at that place.
    PlainHumidifier() : CUmidificatore(18) {}
    void BuildPriceItems() override {}
};

// The humidifier's 100 mm block stands at the section's end: 50 mm in from it when a coil follows,
// 100 mm in otherwise; only on the module's first level.
TEST(CUmidificatore, TheComponentBlockStandsAtTheSectionsEnd)
{
    struct Case
    {
        int nextType;  // 0: no next section
        int slot;
        double x;      // -1: no block
    };
    // a 900 mm section, 850 mm inside the closing profile of its module, at 1000 mm in the
    // module: 850 + 1050 - 100 - (0 or 50)
    const Case cases[] = {{1, 0, 1800}, {29, 0, 1800}, {21, 0, 1800}, {0, 0, 1750}, {1, 1, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.nextType << " " << c.slot);
        COffer offer;
        // This section just holds place 0. CreateSection makes sections by type code and cannot
        // make the test's own class, so that one is built apart and put in its place.
        AddHumidifier(offer, 18);
        auto plain = std::make_unique<PlainHumidifier>();
        // The offer did not create this section, so its link to the unit is set by hand.
        plain->m_pUnit = &offer;
        // The reference is taken before the move. Moving the unique_ptr hands over the ownership
        // but leaves the object where it is, so the reference stays valid as long as the offer
        // keeps the section.
        CUmidificatore& humidifier = *plain;
        offer.ReplaceSectionAt(0, std::move(plain));
        if (c.nextType != 0)
            offer.CreateSection(c.nextType, -1);
        offer.RenumberSections(false);
        // No catalogue is read here, so the state and the length that a loaded model would bring
        // are set by hand. The 900 mm less 50 mm of profile give the 850 in the expected
        // positions.
        humidifier.m_state.loaded = true;
        humidifier.m_catalogue.lengthMm = 900;
        infoPannelliSezione module;
        module.length = 1000.0;
        module.slot = c.slot;
        humidifier.BuildProductionParts(module);
        const QList<CadShape> side = Shapes(module, 1);
        // On another level the section must add no CAD object at all, not just none in this view.
        // The loop then goes on, since there is no first shape to look at.
        if (c.x < 0) {
            EXPECT_TRUE(module.cadObjects.isEmpty());
            continue;
        }
        ASSERT_FALSE(side.isEmpty());
        EXPECT_EQ(side[0].kind, 2);
        EXPECT_EQ(side[0].v[0], c.x);
        EXPECT_EQ(side[0].v[1], 100.0);
    }
}

// Unlike the other grid sections, whose "/d0" is the position, 0 is a kind too, which no
// humidifier has.
TEST(CUmidificatore, DataSheetCodesNameAccessoryKinds)
{
    CUmidifVapore section;
    QString text;
    section.ExpandTextCode(0, QStringLiteral("/d0"), text);
    // A code that cannot be expanded leaves this marker in the text, so it shows up in the data
    // sheet.
    EXPECT_EQ(text, u"Err#3");
}

// --- Word specification ------------------------------------------------------------------------------

class HumidifierWordTest : public testing::Test
{
protected:
    // A fatal failure in SetUp keeps the test body from running, so a language set that is not
    // ready is reported with its own problem text and not as wrong words in the paragraph.
    void SetUp() override
    {
        ASSERT_TRUE(languages.ready()) << qPrintable(languages.problem());
    }

    // The placeholders of the humidifier's paragraph as the section fills them.
    QString Filled(CUmidificatore& section)
    {
        // The document holds just the four placeholders, each behind its own number. One string
        // then shows which text went where, and that a placeholder without a text is emptied and
        // does not stay in the paragraph.
        auto document = platform::word::WordDocument::createBlank();
        document.appendParagraph(QStringLiteral("164=[164];180=[180];181=[181];182=[182]"));
        EXPECT_TRUE(section.AddWordSpecification(&document));
        return document.plainText().trimmed();
    }

    // As a member of the fixture the set is built before SetUp asks for it and lives until the
    // test body has finished.
    SampleLanguages languages{QStringLiteral("Italiano"), QStringLiteral("English")};
};

TEST_F(HumidifierWordTest, TheUnitMaterialAndTheSteamFlowFillTheirPlaceholders)
{
    struct Case
    {
        int type;
        int variant;      // accessory 78; -1 none
        int material;     // the unit's sheet material
        const char* text;
    };
    // The general sentence in 180 and the steam flow in 181 and 182 exclude each other. Variants
    // 210 and 306 fill the flow pair and leave 180 empty; the other rows do the reverse. The
    // material in 164 is independent of both, and material 4 leaves it empty.
    const QString none = QStringLiteral("The humidification is stated in the section's data sheet.");
    const Case cases[] = {
        {18, -1, 1, "164=galvanised steel;180=%1;181=;182="},
        {19, -1, 2, "164=aluminium;180=%1;181=;182="},
        {18, -1, 3, "164=stainless steel;180=%1;181=;182="},
        {19, -1, 4, "164=;180=%1;181=;182="},
        {17, 209, 1, "164=galvanised steel;180=%1;181=;182="},
        {17, 210, 1, "164=galvanised steel;180=;181=Steam output of the resistance generator:;182=kg/h"},
        {17, 306, 1, "164=galvanised steel;180=;181=Producer's steam humidifier, model rated;182=kg/h"},
        {17, 558, 1, "164=galvanised steel;180=%1;181=;182="},
        {17, 606, 1, "164=galvanised steel;180=%1;181=;182="},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " " << c.variant << " " << c.material);
        COffer offer;
        // The sheet material is read from m_nScrews, whatever the name suggests: 1, 2 and 3 give
        // the three materials in the table.
        offer.EditUnit().m_nScrews = qint16(c.material);
        CUmidificatore& section = AddHumidifier(offer, c.type);
        // With -1 the accessory is not set at all, so these rows show the text of a section
        // without a chosen variant.
        if (c.variant != -1)
            section.SetAccessoryValue(CUmidificatore::kVariantKind, c.variant);
        QString expected = QString::fromUtf8(c.text);
        expected.replace(QStringLiteral("%1"), none);
        EXPECT_EQ(Filled(section), expected);
    }
}

// --- Storage -------------------------------------------------------------------------------------------

class HumidifierStorageTest : public OfferTablesTest
{
protected:
    // A stored unit of one complete steam humidifier with a value of its own in every stored member.
    static CUmidificatore& AddStoredHumidifier(COffer& offer)
    {
        // Loaded here and calculated further down make the section complete; without either flag
        // the save would leave no row. Several values have three decimals, such as 45.126 and
        // 5.456, so a column that rounds to two would be noticed.
        CUmidificatore& section = AddHumidifier(offer);
        section.m_state.loaded = true;
        section.equipment.producerId = 12;
        section.feed.steamFlowKgh = 45.126;
        section.equipment.producerListPlace = 3;
        section.equipment.controlType = 2;
        section.equipment.steamSetup = 1;
        section.duty.inletRelHumidityPct = 35.5;
        section.duty.inletTempC = 18.25;
        section.duty.humidityIncreaseGPerKg = 5.456;
        section.duty.waterLossPct = 7.5;
        section.atomiserChoice.nozzleCircuits = 3;
        section.atomiserChoice.nozzleSize = 1;
        section.atomiserChoice.pumpMaterial = 2;
        section.atomiserChoice.pumpDamping = 1;
        section.atomiserChoice.curveOverlapPct = 12.004;
        section.equipment.probeType = 1;
        section.equipment.kitType = 1;
        section.feed.waterFlowKgh = 123.456;
        // calculated and not stored
        section.duty.calculated = true;
        section.duty.outlet.tempC = 12.0;
        section.duty.outlet.relHumidityPct = 80.0;
        // This kind does not keep an efficiency set by hand. The value differs from the 70 %
        // expected after loading, so a stored 55 would be seen.
        section.duty.efficiencyPct = 55.0;
        return section;
    }

    static CUmidificatore& LoadedHumidifier(COffer& loaded, const COffer& saved)
    {
        // The offer and its unit row are read first, then the sections of that unit. The section
        // returned belongs to the loaded offer, which the caller has to keep alive while using it.
        EXPECT_TRUE(loaded.LoadOffer(saved.Header().m_nIdOffer, saved.Units().m_nIdUnitRow));
        EXPECT_TRUE(loaded.LoadUnitSections());
        auto* section = dynamic_cast<CUmidificatore*>(loaded.GetSection(0));
        EXPECT_NE(section, nullptr);
        return *section;
    }

    int StoredRows(CDBCmdBase& session, qint32 unit)
    {
        // The IDOffer column is matched with the id of the unit row, not with the id of the offer.
        // Passing the offer's own id would count the wrong rows.
        return Count(session, QStringLiteral("SELECT COUNT(*) FROM SEZIONE_UMIDVAPORE WHERE IDOffer = ?"), {unit});
    }

    AcceptingPrompt prompt;
};

// Every stored member reads back as it was, every digit; the outlet is not stored but worked out
// again from the stored duty as the unit opens.
TEST_P(HumidifierStorageTest, EveryStoredMemberReadsBackAsItWas)
{
    for (const bool templateMode : {true, false}) {
        SCOPED_TRACE(templateMode ? "template" : "offer");
        CDBCmdBase& own = templateMode ? appSessions().m_dbTemplate : Offers();
        CDBCmdBase& other = templateMode ? Offers() : appSessions().m_dbTemplate;
        const QString all = QStringLiteral("SELECT COUNT(*) FROM SEZIONE_UMIDVAPORE");
        // Counted before the save and compared after it, so the other database need not be empty
        // for the test to show that nothing was written there.
        const int otherRows = Count(other, all, {});
        COffer offer;
        offer.EditSession().m_bTemplateMode = templateMode;
        AddStoredHumidifier(offer);
        ASSERT_TRUE(offer.SaveOffer(prompt));
        EXPECT_EQ(StoredRows(own, offer.Units().m_nIdUnitRow), 1);
        EXPECT_EQ(Count(other, all, {}), otherRows);

        COffer loaded;
        // The mode chooses the database, so it has to be set on the second offer too, before
        // anything is loaded.
        loaded.EditSession().m_bTemplateMode = templateMode;
        CUmidificatore& section = LoadedHumidifier(loaded, offer);
        EXPECT_EQ(section.m_nIdSezOfferta, offer.GetSection(0)->m_nIdSezOfferta);
        EXPECT_EQ(section.equipment.producerId, 12);
        EXPECT_EQ(section.feed.steamFlowKgh, 45.126);
        EXPECT_EQ(section.equipment.producerListPlace, 3);
        EXPECT_EQ(section.equipment.controlType, 2);
        EXPECT_EQ(section.equipment.steamSetup, 1);
        EXPECT_EQ(section.duty.inletRelHumidityPct, 35.5);
        EXPECT_EQ(section.duty.inletTempC, 18.25);
        EXPECT_EQ(section.duty.humidityIncreaseGPerKg, 5.456);
        EXPECT_EQ(section.duty.waterLossPct, 7.5);
        EXPECT_EQ(section.atomiserChoice.nozzleCircuits, 3);
        EXPECT_EQ(section.atomiserChoice.nozzleSize, 1);
        EXPECT_EQ(section.atomiserChoice.pumpMaterial, 2);
        EXPECT_EQ(section.atomiserChoice.pumpDamping, 1);
        EXPECT_EQ(section.atomiserChoice.curveOverlapPct, 12.004);
        EXPECT_EQ(section.equipment.probeType, 1);
        EXPECT_EQ(section.equipment.kitType, 1);
        EXPECT_EQ(section.feed.waterFlowKgh, 123.456);
        EXPECT_TRUE(section.duty.calculated) << "stored complete, it opens calculated";
        // the efficiency follows the kind, the outlet is worked out of the stored duty with it:
        // not the one set by hand, and calculating again gives it once more
        EXPECT_EQ(section.duty.efficiencyPct, 70.0);
        // A copy, since the calculation below writes into the section's own duty.
        const HumidifierDuty opened = section.duty;
        EXPECT_NE(opened.outlet.tempC, 12.0);
        // Calculating by efficiency must repeat what opening the unit did. With the stored loss
        // the effective efficiency is 70 * (1 - 7.5 / 100) = 64.75 %. A different mode or process
        // on loading would give another outlet here.
        ASSERT_TRUE(section.ComputeHumidifier(false));
        EXPECT_EQ(section.duty.outlet.tempC, opened.outlet.tempC);
        EXPECT_EQ(section.duty.outlet.relHumidityPct, opened.outlet.relHumidityPct);
    }
}

TEST_P(HumidifierStorageTest, AnIncompleteSectionLeavesNoRowAndItsUnitStillOpens)
{
    COffer offer;
    CUmidificatore& section = AddStoredHumidifier(offer);
    ASSERT_TRUE(offer.SaveOffer(prompt));
    const qint32 first = offer.Units().m_nIdUnitRow;
    ASSERT_EQ(StoredRows(Offers(), first), 1);

    // The section was stored complete a moment ago. Saving it incomplete must also remove the row
    // it had, or the old values would come back on the next load.
    section.m_state.loaded = false;
    offer.EditSession().m_bNewUnit = false;
    ASSERT_TRUE(offer.SaveOffer(prompt));
    // Both ids are checked, so the test holds whether the second save keeps the unit's row id or
    // gives it a new one.
    EXPECT_EQ(StoredRows(Offers(), first), 0);
    EXPECT_EQ(StoredRows(Offers(), offer.Units().m_nIdUnitRow), 0);

    COffer loaded;
    // The unit still lists its humidifier although the humidifier's own table has no row for it,
    // so loading has to create the section and leave its start values.
    const CUmidificatore& reloaded = LoadedHumidifier(loaded, offer);
    EXPECT_EQ(reloaded.duty.humidityIncreaseGPerKg, 5.0) << "start values without a row";
    EXPECT_EQ(reloaded.equipment.producerId, -1);
    EXPECT_FALSE(reloaded.duty.calculated) << "nothing calculated opens as calculated";
}

// A row stored while a humidifier counted as complete uncalculated holds no inlet (0 °C, 0 %):
// it opens with nothing worked out from it, to be calculated.
TEST_P(HumidifierStorageTest, ARowWithoutAnInletOpensNotCalculated)
{
    COffer offer;
    AddStoredHumidifier(offer);
    ASSERT_TRUE(offer.SaveOffer(prompt));
    // The inlet is zeroed directly in the table, which leaves the rest of the row as a complete
    // section wrote it. Opening must not take the zero pair as a real inlet, for which the
    // calculation would succeed with an outlet of 0 °C and 0 %.
    ASSERT_TRUE(Offers().ExecuteSQL(
        QStringLiteral("UPDATE SEZIONE_UMIDVAPORE SET tempin = 0, umrel = 0 WHERE IDOffer = ?"), {offer.Units().m_nIdUnitRow}));

    COffer loaded;
    CUmidificatore& reloaded = LoadedHumidifier(loaded, offer);
    EXPECT_FALSE(reloaded.duty.calculated);
    EXPECT_FALSE(reloaded.IsComplete());
    EXPECT_EQ(reloaded.duty.humidityIncreaseGPerKg, 5.456) << "the rest of the row is read";
}

TEST_P(HumidifierStorageTest, ANewUnitLeavesTheOtherUnitsRow)
{
    COffer offer;
    CUmidificatore& section = AddStoredHumidifier(offer);
    ASSERT_TRUE(offer.SaveOffer(prompt));
    const qint32 first = offer.Units().m_nIdUnitRow;

    // The flag makes the next save write the unit under a new row id in the same offer, beside the
    // first one.
    offer.EditSession().m_bNewUnit = true;
    // The changed value tells the two rows apart: if the second save had written over the first,
    // loading the first unit would give 2.0 and not 5.456.
    section.duty.humidityIncreaseGPerKg = 2.0;
    ASSERT_TRUE(offer.SaveOffer(prompt));
    ASSERT_NE(offer.Units().m_nIdUnitRow, first);
    EXPECT_EQ(StoredRows(Offers(), first), 1);
    EXPECT_EQ(StoredRows(Offers(), offer.Units().m_nIdUnitRow), 1);

    COffer loaded;
    ASSERT_TRUE(loaded.LoadOffer(offer.Header().m_nIdOffer, first));
    ASSERT_TRUE(loaded.LoadUnitSections());
    // A cast to a reference throws when the type does not match, so there is no null to check for.
    EXPECT_EQ(dynamic_cast<CUmidificatore&>(*loaded.GetSection(0)).duty.humidityIncreaseGPerKg, 5.456);
}

// The spray nozzles' efficiency is typed on their form and reopens as typed; the other kinds take
// theirs from their equipment, and a row stored before the nozzles kept theirs opens at the start
// value.
TEST_P(HumidifierStorageTest, TheSprayNozzlesKeepTheirTypedEfficiency)
{
    COffer offer;
    CUmidificatore& nozzles = AddHumidifier(offer, 19);
    // Both flags are set because an incomplete section would not be stored, and the inlet is given
    // because a row with a zero inlet opens as not calculated.
    nozzles.m_state.loaded = true;
    nozzles.duty.calculated = true;
    nozzles.duty.inletTempC = 25.0;
    nozzles.duty.inletRelHumidityPct = 30.0;
    nozzles.duty.efficiencyPct = 85.456;
    ASSERT_TRUE(offer.SaveOffer(prompt));
    ASSERT_EQ(StoredRows(Offers(), offer.Units().m_nIdUnitRow), 1);
    {
        // The inner block ends this loaded offer before the row is changed, so the second load
        // starts from a fresh one.
        COffer loaded;
        EXPECT_EQ(LoadedHumidifier(loaded, offer).duty.efficiencyPct, 85.456);
    }
    // A missing efficiency must not be read as 0, which would add no water and leave the outlet at
    // the inlet state; the section keeps its start value of 70 %.
    ASSERT_TRUE(Offers().ExecuteSQL(QStringLiteral("UPDATE SEZIONE_UMIDVAPORE SET rendimento = NULL WHERE IDOffer = ?"),
                                    {offer.Units().m_nIdUnitRow}));
    COffer loaded;
    EXPECT_EQ(LoadedHumidifier(loaded, offer).duty.efficiencyPct, 70.0);
}

// Runs the storage tests once on each of the two engines. Another engine is added to this list,
// and the tests themselves stay as they are.
INSTANTIATE_TEST_SUITE_P(Engines, HumidifierStorageTest, testing::Values(DbEngine::SQLite, DbEngine::PostgreSQL),
                         EngineTestName);

} // namespace
