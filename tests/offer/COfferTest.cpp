/*
 * Checks the offer object itself: its start values, the full and partial resets, the commands that
 * start an offer or a unit, the ownership of sections, and the values read from the machine
 * catalogue and the language. The reset tests share one path: UseTheOffer moves the fields away
 * from their defaults, the call under test runs, and ExpectNewUnit compares the result. Part of
 * the state lives outside the offer, in the drawing globals, the profile, the catalogue session
 * and the interface language. Tests that depend on the catalogue or the language must therefore
 * prepare it before the offer reads it.
 */
#include "offer/COffer.h"
#include "offer/OfferFakes.h"
#include "production/CasingModel.h"

#include "app/AppDatabases.h"
#include "app/AppGlobals.h"
#include "app/CLanguage.h"
#include "platform/settings/Profile.h"
#include "sections/other/CGiunzioneSect.h"
#include "support/TestDatabases.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace {

// Values of a unit before the user sizes it, the same after a full and a partial reset.
void ExpectNewUnit(const COffer& offer)
{
    // For the keys and indexes here -1 means none, since 0 is a usable position, for instance as a
    // section index.
    EXPECT_EQ(offer.Header().m_nIdOffer, -1);
    EXPECT_EQ(offer.Units().m_nIdUnitRow, -1);
    EXPECT_EQ(offer.Unit().m_nIdModel, -1);
    EXPECT_EQ(offer.Unit().m_nIdReturnModel, -1);
    EXPECT_EQ(offer.GetSectionCount(), 0);
    EXPECT_EQ(offer.Unit().m_nSplitIndex, -1);
    EXPECT_EQ(offer.Unit().m_nSplitMarkPos, -1);
    EXPECT_EQ(offer.Unit().m_nUnitCount, 1);
    EXPECT_EQ(offer.Unit().m_nUnitPos, 1);
    EXPECT_EQ(offer.Unit().m_nIdCurrency, 11);
    EXPECT_EQ(offer.Unit().m_dExchangeRate, 1.0);
    EXPECT_EQ(offer.Unit().m_dMultiplier, 1.0);
    EXPECT_EQ(offer.Unit().m_dMaxFaceVelocity, 2.5);
    EXPECT_EQ(offer.Unit().m_nBaseType, 3);
    EXPECT_EQ(offer.Unit().m_nDrainPanMaterial, 2);
    EXPECT_EQ(offer.Unit().m_nInspectionSide, 1);
    EXPECT_EQ(offer.Unit().m_nConnectionSide, 1);
    EXPECT_EQ(offer.Unit().m_nReturnModelNumber, -12);
    EXPECT_EQ(offer.Unit().m_nModelNumber, 0);
    EXPECT_FALSE(offer.UnitCasing().m_productionView.simplifiedDrawing);
    EXPECT_EQ(offer.UnitCasing().m_productionView.jointAllowanceMm, 0.0);
    EXPECT_EQ(offer.UnitCasing().m_productionView.selectedModule, -1);
    EXPECT_EQ(offer.UnitCasing().m_productionView.selectedPanel, -1);
    EXPECT_EQ(offer.Figures().m_nMaxModuleLength, -1);
    EXPECT_TRUE(offer.Session().m_bNewUnit);
    EXPECT_TRUE(offer.Session().m_bUnitReady);
    EXPECT_TRUE(offer.Session().m_bAllComplete);
    EXPECT_TRUE(offer.Header().m_bPrintPrice);
    EXPECT_FALSE(offer.Session().m_bTemplateMode);
    EXPECT_FALSE(offer.Session().m_bLoading);
    EXPECT_FALSE(offer.Unit().m_bStacked);
    EXPECT_EQ(offer.Header().m_nHeaderAux1, 1);
    EXPECT_EQ(offer.Header().m_nHeaderAux2, -1);
    // working values: the new-offer values win over the casing reset
    EXPECT_EQ(offer.UnitCasing().m_nDrainPanSize1, 800);
    EXPECT_EQ(offer.UnitCasing().m_nDrainPanSize2, 2300);
    EXPECT_EQ(offer.UnitCasing().m_nDrainPanSize3, 1500);
    EXPECT_EQ(offer.UnitCasing().m_nDamperFrameDepth, 160);
    // The same limit is held as an integer and as a floating-point number. ResetCasingWorkValues
    // copies the first into the second, so a change to one has to reach the other.
    EXPECT_EQ(offer.UnitCasing().m_nModuleSizeLimit, 2600);
    EXPECT_EQ(offer.UnitCasing().m_dModuleSizeLimit, 2600.0);
    // ResetCasingWorkValues on its own leaves 1.5 here and -1.0 in the production factor. Finding
    // 5.0 and 1.0 shows that the new-offer values are written after it; swapping the two steps
    // would break these checks.
    EXPECT_EQ(offer.UnitCasing().m_dCasingPairA, 5.0);
    EXPECT_EQ(offer.UnitCasing().m_dCasingPairB, 5.0);
    EXPECT_EQ(offer.UnitCasing().m_dProductionFactor, 1.0);
    EXPECT_EQ(offer.UnitCasing().m_dCasingFactorA, 2.0);
    EXPECT_EQ(offer.UnitCasing().m_dCasingFactorB, 3.0);
    EXPECT_EQ(offer.UnitCasing().m_dBladePitch, 106.9);
    EXPECT_EQ(offer.Treatment().m_dAirPressure, 101325.0);
    EXPECT_EQ(offer.UnitCasing().m_dFrameRefLength, 200.0);
    EXPECT_EQ(offer.UnitCasing().m_nObjectCounter, -1);
    // air-treatment design values
    EXPECT_EQ(offer.Treatment().m_dWinterOutdoorTemp, -26.0);
    EXPECT_EQ(offer.Treatment().m_dWinterOutdoorRH, 80.0);
    EXPECT_EQ(offer.Treatment().m_dSummerOutdoorTemp, 32.0);
    EXPECT_EQ(offer.Treatment().m_dSummerRecircTemp, 26.0);
    EXPECT_EQ(offer.Treatment().m_dTreatWinterTemp, -5.0);
    EXPECT_EQ(offer.Treatment().m_bTreatmentCalc, 1);
    EXPECT_EQ(offer.Treatment().m_bSizePostHeater, 1);
    // Position counts in this list: the two 45 values are cells 15 and 16, and the 5 is cell 19.
    // All other cells start at zero.
    const std::array<double, 20> treatment{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 45, 45, 0, 0, 5};
    EXPECT_EQ(offer.Treatment().m_dTreatmentValues, treatment);
    // These are globals and not members, so a reset of one offer changes them for the whole
    // program. UseTheOffer sets the zoom to 50 to show that it comes back to 100.
    EXPECT_EQ(g_nZoomFactor, 100);
    EXPECT_EQ(g_dRatioYX, 1.0);
    EXPECT_TRUE(g_bPrintScaledPrn);
    EXPECT_FALSE(g_bDrawXScaledPrn);
}

// Changes everything that a reset puts back, and the header that only a full reset clears.
void UseTheOffer(COffer& offer)
{
    // Keys 40 and 41 differ so that a command keeping one and dropping the other can be told
    // apart.
    offer.EditHeader().m_nIdOffer = 40;
    offer.EditUnits().m_nIdUnitRow = 41;
    offer.EditUnit().m_nIdModel = 5;
    offer.EditUnit().m_nSplitIndex = 1;
    offer.EditUnit().m_nIdCurrency = 3;
    offer.EditUnit().m_nBaseType = 1;
    offer.EditSession().m_bTemplateMode = true;
    offer.EditSession().m_bNewUnit = false;
    offer.EditSession().m_bNewOffer = false;
    offer.EditHeader().m_nYear = 2024;
    offer.EditHeader().m_strCustomer = QStringLiteral("Customer");
    offer.EditHeader().m_strValidity = QStringLiteral("ten days");
    offer.EditUnit().m_strReference = QStringLiteral("AHU 1");
    offer.EditHeader().m_strHeaderLines[2] = QStringLiteral("line");
    // The default of both casing codes is 2, so a 1 that survives shows that the casing materials
    // were kept.
    offer.EditUnit().m_nProfileSeries = 1;
    offer.EditUnit().m_nPanelThicknessCode = 1;
    offer.EditUnits().m_arrUnitRows.append({41, QStringLiteral("AHU 1"), 1});
    offer.EditLines().m_arrPriceLines.append(cip1());
    offer.EditLines().m_arrExtraPrices.append({QStringLiteral("extra"), Currency(10, 0)});
    offer.UnitCasing().m_nDrainPanSize2 = 1;
    offer.UnitCasing().m_nObjectCounter = 12;
    // Every item gets the same mark, which lets the full reset test see which items are cleared
    // and which are left.
    offer.UnitCasing().m_arrCasingWeights.fill(7.0);
    offer.UnitCasing().m_productionView.simplifiedDrawing = true;
    offer.UnitCasing().m_productionView.jointAllowanceMm = 30.0;
    offer.UnitCasing().m_productionView.selectedModule = 2;
    offer.UnitCasing().m_productionView.selectedPanel = -3;
    g_nZoomFactor = 50;
    // Two sections give the reset something to destroy; afterwards the section count has to be 0
    // again.
    Add(offer, 21);
    Add(offer, 3);
}

} // namespace

TEST(COffer, ANewOfferHasNoUnitAndTheNewUnitValues)
{
    // No reset is called here: the constructor alone must leave the offer in the same state as
    // SetDefaults(true).
    COffer offer;
    ExpectNewUnit(offer);
    EXPECT_TRUE(offer.Session().m_bNewOffer);
    EXPECT_EQ(offer.Header().m_nYear, -1);
    EXPECT_EQ(offer.Unit().m_nProfileSeries, 2);
    EXPECT_EQ(offer.Unit().m_nPanelThicknessCode, 2);
    EXPECT_EQ(offer.Unit().m_nScrews, 1);
    EXPECT_EQ(offer.Unit().m_nInnerMaterial, 1);
    EXPECT_EQ(offer.Unit().m_nInsulation, 2);
    EXPECT_EQ(offer.UnitCasing().m_arrCasingWeights.size(), 11);
    EXPECT_EQ(offer.Limits().m_dDamperVelocity, 4.65);
    EXPECT_EQ(offer.Limits().m_dDamperPanel3, 275.0);
    // The fallback passed is -1, so a result of 0 can only come from an entry that is really
    // stored in the profile.
    EXPECT_EQ(platform::profile().readInt(QStringLiteral("Options"), QStringLiteral("ECPL"), -1), 0);
}

TEST(COffer, AFullResetClearsTheHeaderAndTheUnitList)
{
    COffer offer;
    UseTheOffer(offer);
    // The full reset also returns the offer to the new state and empties the header, the unit list
    // and the price lines, which the partial reset leaves alone.
    offer.SetDefaults(true);
    ExpectNewUnit(offer);
    EXPECT_TRUE(offer.Session().m_bNewOffer);
    EXPECT_EQ(offer.Header().m_nYear, -1);
    EXPECT_TRUE(offer.Header().m_strCustomer.isEmpty());
    EXPECT_TRUE(offer.Header().m_strHeaderLines[2].isEmpty());
    EXPECT_TRUE(offer.Units().m_arrUnitRows.isEmpty());
    EXPECT_TRUE(offer.Lines().m_arrPriceLines.isEmpty());
    EXPECT_TRUE(offer.Lines().m_arrExtraPrices.isEmpty());
    EXPECT_EQ(offer.Unit().m_nProfileSeries, 2);
    EXPECT_EQ(offer.Unit().m_nPanelThicknessCode, 2);
    // the last casing weight item keeps its value
    EXPECT_EQ(offer.UnitCasing().m_arrCasingWeights.first(), 0.0);
    // Of the eleven items filled with 7.0, the first becomes 0.0 while the one at index 10 stays
    // 7.0. Clearing the whole list would fail this check.
    EXPECT_EQ(offer.UnitCasing().m_arrCasingWeights.last(), 7.0);
}

TEST(COffer, APartialResetKeepsTheHeaderButNotTheKeys)
{
    COffer offer;
    UseTheOffer(offer);
    // A partial reset drops both database keys, although the year, customer, unit list and price
    // lines stay. StartNewUnit differs here: it ends with offer key 40 still in place, so it has
    // to do more than this reset.
    offer.SetDefaults(false);
    ExpectNewUnit(offer);
    EXPECT_FALSE(offer.Session().m_bNewOffer);
    EXPECT_EQ(offer.Header().m_nYear, 2024);
    EXPECT_EQ(offer.Header().m_strCustomer, u"Customer");
    EXPECT_EQ(offer.Units().m_arrUnitRows.size(), 1);
    EXPECT_EQ(offer.Lines().m_arrPriceLines.size(), 1);
}

TEST(COffer, NewUnitAndNewOfferCommands)
{
    // One row per command and mode. The last three fields are the expected outcome, and headerKept
    // stands for everything that belongs to the offer and not to the unit.
    struct Case
    {
        const char* name;
        // Both commands take just the template flag, so a pointer to member lets one loop body run
        // either of them.
        void (COffer::*command)(bool);
        bool templateMode;
        int idOffer;
        bool newOffer;
        bool headerKept;
    };
    // The template flag does not influence what is kept: rows with the same command expect the
    // same key, new-offer state and header. Starting an offer drops key 40, while starting a unit
    // keeps it, so that the next unit joins the same offer.
    const Case cases[] = {
        {"new offer", &COffer::StartNewOffer, false, -1, true, false},
        {"new template offer", &COffer::StartNewOffer, true, -1, true, false},
        {"new unit", &COffer::StartNewUnit, false, 40, false, true},
        {"new template unit", &COffer::StartNewUnit, true, 40, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        COffer offer;
        UseTheOffer(offer);
        (offer.*c.command)(c.templateMode);
        EXPECT_EQ(offer.Header().m_nIdOffer, c.idOffer);
        EXPECT_EQ(offer.Units().m_nIdUnitRow, -1);
        EXPECT_EQ(offer.Session().m_bNewOffer, c.newOffer);
        EXPECT_TRUE(offer.Session().m_bNewUnit);
        // UseTheOffer leaves template mode on, so the rows with false prove that the command
        // writes the flag both ways and does not merely set it.
        EXPECT_EQ(offer.Session().m_bTemplateMode, c.templateMode);
        EXPECT_EQ(offer.GetSectionCount(), 0);
        EXPECT_EQ(offer.Header().m_strCustomer == u"Customer", c.headerKept);
        EXPECT_EQ(offer.Header().m_strValidity == u"ten days", c.headerKept) << "commercial terms";
        // A new unit keeps the row of the unit before it in the list; only the current unit's key,
        // checked above, is dropped.
        EXPECT_EQ(offer.Units().m_arrUnitRows.size(), c.headerKept ? 1 : 0);
        EXPECT_EQ(offer.Lines().m_arrPriceLines.size(), c.headerKept ? 1 : 0);
        EXPECT_EQ(offer.Header().m_nYear, c.headerKept ? 2024 : -1);
        // 1 is the value from UseTheOffer and 2 the default. A following unit thus inherits the
        // casing of the unit before it, while a new offer starts from the default.
        EXPECT_EQ(offer.Unit().m_nProfileSeries, c.headerKept ? 1 : 2) << "casing materials";
        EXPECT_TRUE(offer.Lines().m_arrExtraPrices.isEmpty()) << "extra prices belong to the unit";
        EXPECT_TRUE(offer.Unit().m_strReference.isEmpty()) << "the reference names the unit before";
    }
}

TEST(COffer, AirDesignDataTakeTheSupplyAirFlow)
{
    COffer offer;
    // The offer was built with no air flow, so the outdoor flows are still 0 at this point. They
    // take over 5400 only when ResetAirDesignData runs, not when the air flow is assigned.
    offer.EditUnit().m_nAirFlow = 5400;
    offer.EditTreatment().m_dTreatSummerTemp = 1.0;
    // A mark of 9.0 in all twenty cells shows how far each reset reaches.
    offer.EditTreatment().m_dTreatmentValues.fill(9.0);
    offer.EditTreatment().m_arrTreatmentSteps.append(pnt());
    // The narrower reset: it clears the treatment steps, restores the mixtures and zeroes cells 0
    // to 4, but leaves the outdoor flows and the later cells alone.
    offer.ResetSummerDesignData();
    EXPECT_TRUE(offer.Treatment().m_arrTreatmentSteps.isEmpty());
    EXPECT_EQ(offer.Treatment().m_dTreatSummerTemp, 32.0);
    EXPECT_EQ(offer.Treatment().m_dTreatmentValues[4], 0.0);
    EXPECT_EQ(offer.Treatment().m_dTreatmentValues[5], 9.0) << "only the first five";
    EXPECT_EQ(offer.Treatment().m_dWinterOutdoorFlow, 0.0) << "the outdoor flows are not reset";

    // The wider reset clears the cells beyond the fifth as well, restores their defaults such as
    // 45 in cell 15, and gives the unit's whole air flow to the outdoor side, with nothing
    // recirculated.
    offer.ResetAirDesignData();
    EXPECT_EQ(offer.Treatment().m_dWinterOutdoorFlow, 5400.0);
    EXPECT_EQ(offer.Treatment().m_dSummerOutdoorFlow, 5400.0);
    EXPECT_EQ(offer.Treatment().m_dWinterRecircFlow, 0.0);
    EXPECT_EQ(offer.Treatment().m_dTreatmentValues[5], 0.0);
    EXPECT_EQ(offer.Treatment().m_dTreatmentValues[15], 45.0);
}

TEST(COffer, CasingResetCopiesTheModuleLimitItFinds)
{
    COffer offer;
    // Different from the usual 2600, so the check can tell a copy of the present limit from a
    // fixed default.
    offer.UnitCasing().m_nModuleSizeLimit = 3100;
    offer.UnitCasing().m_dProductionFactor = 9.0;
    offer.UnitCasing().m_arrSectionPanels.append(infoPannelliSezione());
    offer.EditUnit().m_bStacked = true;
    // The integer limit is input to this reset and is not changed by it: 3100 goes in, stays, and
    // is copied to the floating-point limit. Whoever wants another limit must set the integer
    // before the call.
    offer.ResetCasingWorkValues();
    EXPECT_EQ(offer.UnitCasing().m_dModuleSizeLimit, 3100.0);
    EXPECT_EQ(offer.UnitCasing().m_nModuleSizeLimit, 3100);
    EXPECT_EQ(offer.UnitCasing().m_dProductionFactor, -1.0);
    EXPECT_EQ(offer.UnitCasing().m_dCasingPairA, 1.5);
    EXPECT_TRUE(offer.UnitCasing().m_arrSectionPanels.isEmpty());
    // The stacked flag belongs to the unit data and not to the casing, yet the casing reset clears
    // it too.
    EXPECT_FALSE(offer.Unit().m_bStacked);
}

// Slashes and backslashes turn into dashes, while the colon, asterisk, question mark, apostrophe,
// angle brackets and bar are removed. Each character is handled by itself: "//::" gives two
// dashes, not one, and the colons leave nothing. The string is changed in place, and an empty name
// stays empty.
TEST(COffer, MakeValidFileName)
{
    const struct
    {
        const char16_t* name;
        const char16_t* valid;
    } cases[] = {
        {u"A/B\\C:D*E?F'G>H<I|J", u"A-B-CDEFGHIJ"},
        {u"Offer 12-2024", u"Offer 12-2024"},
        {u"", u""},
        {u"//::", u"--"},
    };
    for (const auto& c : cases) {
        QString name = QString::fromUtf16(c.name);
        COffer::MakeValidFileName(name);
        EXPECT_EQ(name, QString::fromUtf16(c.valid));
    }
}

TEST(COffer, TheSectionsAreDestroyedOnceWithTheOffer)
{
    // Declared outside the inner block because the sections still write to it while the offer is
    // being destroyed.
    int destroyed = 0;
    {
        COffer offer;
        for (int code : {10, 21, 25}) {
            Add(offer, code).destroyed = &destroyed;
        }
        // The other lists are filled as well, so the offer is destroyed with content in them and
        // not only with sections.
        offer.EditLines().m_arrExtraPrices.append({QStringLiteral("extra"), Currency(1, 0)});
        offer.EditLines().m_arrGlossaryLines.append(przgloss());
    }
    // Three sections were added. A smaller count would mean a leaked section, a larger one a
    // section destroyed twice.
    EXPECT_EQ(destroyed, 3);
}

TEST(COffer, ClearingTheSectionsForgetsTheExtraJunctions)
{
    COffer offer;
    // The cast is not checked at run time; it relies on section code 25 creating a CGiunzioneSect.
    auto* junction = static_cast<CGiunzioneSect*>(offer.CreateSection(25, -1));
    // The list holds a plain pointer to a section that the offer owns. It does not keep the
    // section alive, so it has to be emptied whenever the sections are destroyed.
    offer.EditLines().m_arrExtraJunctions.append(junction);
    offer.UnitCasing().m_arrModulePanels.append(infoPannelliSezione());
    offer.ClearSections();
    EXPECT_EQ(offer.GetSectionCount(), 0);
    EXPECT_TRUE(offer.Lines().m_arrExtraJunctions.isEmpty()) << "no pointer to a destroyed section stays";
    EXPECT_TRUE(offer.UnitCasing().m_arrModulePanels.isEmpty());
}

// The casing production lists start empty and go with the sections; the catalogue's templates
// and the second component list of 14 rows stay.
TEST(COffer, ClearingTheSectionsEmptiesTheCasingProductionLists)
{
    COffer offer;
    EXPECT_TRUE(offer.UnitCasing().m_arrDrawingPanels.isEmpty());
    EXPECT_TRUE(offer.UnitCasing().m_arrStructureProfiles.isEmpty());
    EXPECT_TRUE(offer.UnitCasing().m_arrStructureTemplates.isEmpty());
    // These 14 rows exist from construction on, so code that rebuilds the production lists may
    // count on them even after the sections are cleared.
    EXPECT_EQ(offer.UnitCasing().m_arrSecondComponents.size(), 14);
    EXPECT_FALSE(offer.UnitCasing().m_bUseBackupModules);

    // One entry goes into each production list, so that a list forgotten by ClearSections shows up
    // by name in the failed check.
    offer.UnitCasing().m_arrPanels.append(PannelliDim());
    offer.UnitCasing().m_arrDrawingPanels.append(PannelliDim());
    offer.UnitCasing().m_arrComponentTotals.append(ProfiliDim());
    offer.UnitCasing().m_arrModulePanelTotals.append(ProfiliDim());
    offer.UnitCasing().m_arrStructureProfiles.append(ProfiliDim());
    offer.UnitCasing().m_arrBaseFrameInfo.append(infoBasamento());
    offer.UnitCasing().m_arrBaseFramePieces.append(BasamentoInfo());
    offer.UnitCasing().m_arrBackupModules.append(infoPannelliSezione());
    // The flag is set along with a filled backup list, and both have to go: left on, it would
    // select a list that is now empty.
    offer.UnitCasing().m_bUseBackupModules = true;
    offer.UnitCasing().m_arrStructureTemplates.append(infoCompStrut());
    offer.ClearSections();
    EXPECT_TRUE(offer.UnitCasing().m_arrPanels.isEmpty());
    EXPECT_TRUE(offer.UnitCasing().m_arrDrawingPanels.isEmpty());
    EXPECT_TRUE(offer.UnitCasing().m_arrComponentTotals.isEmpty());
    EXPECT_TRUE(offer.UnitCasing().m_arrModulePanelTotals.isEmpty());
    EXPECT_TRUE(offer.UnitCasing().m_arrStructureProfiles.isEmpty());
    EXPECT_TRUE(offer.UnitCasing().m_arrBaseFrameInfo.isEmpty());
    EXPECT_TRUE(offer.UnitCasing().m_arrBaseFramePieces.isEmpty());
    EXPECT_TRUE(offer.UnitCasing().m_arrBackupModules.isEmpty());
    EXPECT_FALSE(offer.UnitCasing().m_bUseBackupModules);
    EXPECT_EQ(offer.UnitCasing().m_arrStructureTemplates.size(), 1);
    EXPECT_EQ(offer.UnitCasing().m_arrSecondComponents.size(), 14);
}

TEST(COffer, ResetPriceTotalAndHasPrice)
{
    COffer offer;
    EXPECT_FALSE(offer.HasPrice());
    // Zero whole units and one fractional unit: the smallest fraction already counts as a price,
    // so HasPrice must not round or look at the whole part alone.
    offer.EditFigures().m_curUnitPrice = Currency(0, 1);
    EXPECT_TRUE(offer.HasPrice());
    offer.ResetPriceTotal();
    EXPECT_FALSE(offer.HasPrice());
}

// --- Catalogue values of the model ------------------------------------------------------------

namespace {

// Builds a small machine catalogue for each engine and opens it in the application-wide session,
// which is where the offer's load functions look. It holds model 3 with every value filled in and
// model 4 with most of them null; tests use 99 for a model without a row.
class COfferCatalogue : public testing::TestWithParam<DbEngine>
{
protected:
    void SetUp() override
    {
        ZEF_REQUIRE_DATABASES(databases);
        ASSERT_TRUE(databases.createDatabase(QStringLiteral("macchine")));
        ASSERT_TRUE(OpenDatabase(QStringLiteral("macchine"), source, databases.settings()));
        CDBMacchine& catalogue = appSessions().m_dbMacchine;
        ASSERT_TRUE(catalogue.Open(source));
        ASSERT_TRUE(catalogue.ExecuteSQL(QStringLiteral(
            "CREATE TABLE MACCHINE (IDMACCHINA INTEGER, PANNELLO1 DOUBLE PRECISION, PANNELLO2 "
            "DOUBLE PRECISION, VENTMAX INTEGER, VENTMIN INTEGER, VELSERR DOUBLE PRECISION, "
            "PANNELLO3SERR DOUBLE PRECISION, DIMTAGLIOSERR DOUBLE PRECISION, VENTMAXAT INTEGER, "
            "VENTMINAT INTEGER, VENTMAXZH INTEGER, TEMPOIMBALLO DOUBLE PRECISION)")));
        // All values of this row differ, down to the neighbouring fan limits 360, 361 and 362, so
        // a limit read from the wrong column cannot pass unnoticed.
        ASSERT_TRUE(catalogue.ExecuteSQL(
            QStringLiteral("INSERT INTO MACCHINE VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            {3, 1200.0, 1500.0, 360, 160, 3.5, 250.0, 12.5, 361, 161, 362, 45.5}));
        // a model whose limits are not filled in
        const QVariant null(QMetaType(QMetaType::Double));
        // The nulls carry a type, one for the floating-point columns and one for the integer
        // columns, and the row for model 4 uses each in the matching place.
        const QVariant nullInt(QMetaType(QMetaType::Int));
        ASSERT_TRUE(catalogue.ExecuteSQL(
            QStringLiteral("INSERT INTO MACCHINE VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            {4, 900.0, null, nullInt, 150, null, null, null, nullInt, nullInt, nullInt, null}));
    }
    // The catalogue session is shared by the whole program, so it must not stay open on a database
    // that goes away with this test.
    void TearDown() override { CloseDatabases(); }

    // Members are destroyed in reverse order, so the data source goes before the databases it is
    // connected to; keep this order.
    TestDatabases databases{GetParam()};
    CDataSource source;
};

// Compares every limit that LoadMachinePanelLimits reads. The packing time is left out, as
// LoadPackingTime reads it separately.
void ExpectLimits(const COffer& offer, double panel1, double panel2, int fanMax, int fanMin,
                  double damperVelocity, double panel3, double cut, int fanMaxAT, int fanMinAT,
                  int fanMaxZH)
{
    EXPECT_EQ(offer.Limits().m_dPanel1, panel1);
    EXPECT_EQ(offer.Limits().m_dPanel2, panel2);
    EXPECT_EQ(offer.Limits().m_nFanMax, fanMax);
    EXPECT_EQ(offer.Limits().m_nFanMin, fanMin);
    EXPECT_EQ(offer.Limits().m_dDamperVelocity, damperVelocity);
    EXPECT_EQ(offer.Limits().m_dDamperPanel3, panel3);
    EXPECT_EQ(offer.Limits().m_dDamperCut, cut);
    EXPECT_EQ(offer.Limits().m_nFanMaxAT, fanMaxAT);
    EXPECT_EQ(offer.Limits().m_nFanMinAT, fanMinAT);
    EXPECT_EQ(offer.Limits().m_nFanMaxZH, fanMaxZH);
}

} // namespace

TEST_P(COfferCatalogue, PanelLimitsOfTheModel)
{
    COffer offer;
    offer.EditUnit().m_nIdModel = 3;
    offer.LoadMachinePanelLimits();
    ExpectLimits(offer, 1200.0, 1500.0, 360, 160, 3.5, 250.0, 12.5, 361, 161, 362);

    // Model 4 fills in only the first panel limit, 900, and the smallest fan, 150. The null
    // columns leave the limits as they were, so the rest are still those of model 3. The result
    // therefore depends on which model was loaded before.
    offer.EditUnit().m_nIdModel = 4;
    offer.LoadMachinePanelLimits();
    ExpectLimits(offer, 900.0, 1500.0, 360, 150, 3.5, 250.0, 12.5, 361, 161, 362);

    // Without a row nothing is written, and the mixed limits of models 3 and 4 stay.
    offer.EditUnit().m_nIdModel = 99;
    offer.LoadMachinePanelLimits();
    ExpectLimits(offer, 900.0, 1500.0, 360, 150, 3.5, 250.0, 12.5, 361, 161, 362);
}

TEST_P(COfferCatalogue, ReadLimitsMarkTheUnitsCodeTexts)
{
    COffer offer;
    // The model without a row has to be tried first. After a successful load the texts hold "/",
    // and an empty text could no longer show that nothing was read.
    offer.EditUnit().m_nIdModel = 99;
    offer.LoadMachinePanelLimits();
    EXPECT_TRUE(offer.UnitCasing().m_strFrameProfileCode.isEmpty()) << "no row, nothing read";

    offer.EditUnit().m_nIdModel = 3;
    offer.LoadMachinePanelLimits();
    EXPECT_EQ(offer.UnitCasing().m_strFrameProfileCode, "/");
    EXPECT_EQ(offer.UnitCasing().m_strOmegaCode, "/");
    EXPECT_EQ(offer.UnitCasing().m_strCornerCode, "/");

    // The marks do not outlast a full reset, so the limits must be loaded again before the texts
    // can be expected to hold "/".
    offer.SetDefaults(true);
    EXPECT_TRUE(offer.UnitCasing().m_strOmegaCode.isEmpty());
}

TEST_P(COfferCatalogue, PackingTimeOfTheModel)
{
    COffer offer;
    offer.EditUnit().m_nIdModel = 3;
    offer.LoadPackingTime();
    EXPECT_EQ(offer.Limits().m_dPackingTime, 45.5);
    // A null time, a model without a row and no model at all each give 0. Unlike the panel limits,
    // the packing time of the model before is not kept: 45.5 is gone after the first pass.
    for (int model : {4, 99, -1}) {
        offer.EditUnit().m_nIdModel = model;
        offer.LoadPackingTime();
        EXPECT_EQ(offer.Limits().m_dPackingTime, 0.0) << model;
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, COfferCatalogue, testing::Values(DbEngine::SQLite, DbEngine::PostgreSQL),
                         [](const testing::TestParamInfo<DbEngine>& info) {
                             // Names each run after its engine, so that a failure shows which
                             // database it came from.
                             return TestDatabases::engineName(info.param).toStdString();
                         });

TEST(COfferTexts, TheTermsOfANewOfferComeFromTheInterfaceLanguage)
{
    TestDatabases databases{DbEngine::SQLite};
    ASSERT_TRUE(databases.ready());
    ASSERT_TRUE(databases.prepareSampleDatabases());
    // The folder is stored with a trailing slash. Path, provider and language must all be in place
    // before the offer below is constructed, because the terms are taken at construction.
    platform::profile().writeText(QStringLiteral("Path"), QStringLiteral("SharedMDBPathNew"),
                                  databases.settings().folder + QLatin1Char('/'));
    platform::profile().writeText(QStringLiteral("Options"), QStringLiteral("Provider"), QStringLiteral("SQLite"));
    ASSERT_TRUE(g_Language.Open(QStringLiteral("English")));

    // the terms alone: the report prints each beside its own label
    COffer offer;
    EXPECT_EQ(offer.Header().m_strValidity, u"30 days");
    EXPECT_EQ(offer.Header().m_strWarranty, u"12 months from delivery");
    EXPECT_EQ(offer.Header().m_strTransport, u"ex works");
    EXPECT_EQ(offer.Header().m_strDelivery, u"6 weeks from order");
    EXPECT_EQ(offer.Header().m_strPayment, u"60 days from invoice");

    offer.EditHeader().m_strValidity = QStringLiteral("agreed");
    // The default validity is "30 days", so "agreed" surviving shows that the terms are not read
    // again for a second unit.
    offer.StartNewUnit(false);
    EXPECT_EQ(offer.Header().m_strValidity, u"agreed") << "a new unit keeps the offer's terms";
    // The language is a global, so it is replaced by an unopened one while the databases it was
    // opened from still exist; otherwise later offers would start with English terms.
    g_Language = CLanguage();
}
