/*
 * Saves run-around coils, whose inputs and rated results share a row of SEZIONE_BATTERIERECUPERO,
 * and loads them again to compare values, price and efficiency. SetPairRating fills a coil with
 * values derived from a seed, and ExpectPairRating compares the saved and the loaded coil through
 * the same list of members. One fixture works on the sample databases, where a pair can be sized
 * and priced; the other writes rows directly, with NULL or old values, and checks what the load
 * makes of them. A missing row and an unreadable table are covered too: the first leaves a default
 * coil, the second stops the unit's load.
 */
#include "sections/coils/CBatteriaRecuperoSect.h"

#include "offer/COffer.h"
#include "offer/OfferTablesFixture.h"
#include "platform/messages/MessageBox.h"
#include "sections/base/SectionTypeCodes.h"
#include "sections/coils/CoilSampleApp.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using Recovery = CBatteriaRecuperoSect;

// The coil belongs to the offer. Callers keep the first reference while they add a second coil, so
// CreateSection must not move the sections that already exist.
Recovery& AddRecoveryCoil(COffer& offer)
{
    auto* coil = dynamic_cast<Recovery*>(offer.CreateSection(SectionType::RunAroundCoil, -1));
    EXPECT_NE(coil, nullptr);
    return *coil;
}

// Where a real value lives in the section: a member of one of its state's parts.
using RealMember = double& (*)(Recovery&);
// Both member pointers are template arguments, so an instantiation is a plain function that fits
// RealMember and needs no captured state. For example, In<&Recovery::pair,
// &RecoveryPairRating::capacityKw>(coil) is coil.pair.capacityKw, as a reference that can be read
// or written.
template <auto Part, auto Member>
double& In(Recovery& coil)
{
    return (coil.*Part).*Member;
}

// The real members a pair's rating writes, each given a value of its own by the seed.
const std::vector<RealMember>& RatedRealMembers()
{
    // The position in this list feeds RatedValue and is the number printed as "member i" on a
    // failure. A new real result is covered once it is added here, since both the filling and the
    // comparison walk the list.
    static const std::vector<RealMember> members{
        &In<&Recovery::pair, &RecoveryPairRating::capacityKw>, &In<&Recovery::rating, &CoilRating::fluidVelocityMs>, &In<&Recovery::rating, &CoilRating::fluidDropKpa>,
        &In<&Recovery::rating, &CoilRating::fluidFlowLh>, &In<&Recovery::inputs, &CoilInputs::fluidInletTempC>,
        &In<&Recovery::inputs, &CoilInputs::fluidSideValue>, &In<&Recovery::rating, &CoilRating::fluidOutletTempC>, &In<&Recovery::rating, &CoilRating::outletAirTempC>,
        &In<&Recovery::rating, &CoilRating::outletRhPct>, &In<&Recovery::rating, &CoilRating::inletRhPct>, &In<&Recovery::rating, &CoilRating::airDropPa>, &In<&Recovery::rating, &CoilRating::libraryPrice>,
        &In<&Recovery::rating, &CoilRating::condensateKgh>, &In<&Recovery::rating, &CoilRating::surfaceM2>, &In<&Recovery::rating, &CoilRating::sensibleRatio>, &In<&Recovery::rating, &CoilRating::overallDimAMm>,
        &In<&Recovery::rating, &CoilRating::overallDimBMm>, &In<&Recovery::rating, &CoilRating::blockDepthMm>, &In<&Recovery::rating, &CoilRating::rowsDepthMm>,
        &In<&Recovery::rating, &CoilRating::connectionPosition>, &In<&Recovery::rating, &CoilRating::finThicknessMm>, &In<&Recovery::rating, &CoilRating::tubeWallMm>,
        &In<&Recovery::rating, &CoilRating::referenceTubeWallMm>, &In<&Recovery::rating, &CoilRating::blockWeightKg>, &In<&Recovery::rating, &CoilRating::internalVolumeM3>,
        &In<&Recovery::rating, &CoilRating::productionHeightMm>, &In<&Recovery::rating, &CoilRating::productionLengthMm>, &In<&Recovery::rating, &CoilRating::faceVelocityMs>,
        &In<&Recovery::rating, &CoilRating::coilBFaceVelocityMs>, &In<&Recovery::pair, &RecoveryPairRating::coilAEfficiencyFraction>, &In<&Recovery::pair, &RecoveryPairRating::coilBEfficiencyFraction>,
        &In<&Recovery::pair, &RecoveryPairRating::efficiencyFraction>, &In<&Recovery::pair, &RecoveryPairRating::partnerOutletAirTempC>, &In<&Recovery::pair, &RecoveryPairRating::coilBOutletAirTempC>,
        &In<&Recovery::pair, &RecoveryPairRating::coilBOutletRhPct>, &In<&Recovery::pair, &RecoveryPairRating::coilBAirDropPa>, &In<&Recovery::pair, &RecoveryPairRating::coilBFluidDropKpa>,
    };
    return members;
}

// many decimals, so that a value rounded on its way gives itself away
double RatedValue(int index, int seed)
{
    // Index 2 with seed 1 gives 0.123456789 + 3 + 100 = 103.123456789. The last index, 36, adds
    // 54, which is below the step of 100 between seeds, so this formula gives no value twice
    // across members and coils.
    return 0.123456789 + index * 1.5 + seed * 100.0;
}

// What a rating of the pair leaves in one of its sections.
void SetPairRating(Recovery& coil, int seed)
{
    // The loop comes first because some of its members are set again below to values that make
    // sense. The face velocity, at index 27, would otherwise be about 40.6 for seed 0.
    const auto& members = RatedRealMembers();
    for (std::size_t i = 0; i < members.size(); ++i)
        members[i](coil) = RatedValue(int(i), seed);
    coil.rating.faceVelocityMs = 2.25 + seed;  // within the face velocity limit
    // Efficiencies are fractions here. The pair's 0.655 is the same for both coils and is what the
    // ecodesign check later reports as 65.5 %.
    coil.pair.coilAEfficiencyFraction = 0.61 + seed * 0.01;
    coil.pair.coilBEfficiencyFraction = 0.63;
    coil.pair.efficiencyFraction = 0.655;
    coil.pair.rated = true;
    // The whole numbers move with the seed too: 6 rows for seed 0, 7 for seed 1, 9 for seed 3.
    // Mixed up coils of a pair therefore differ in these members as well.
    coil.rating.rows = qint16(6 + seed);
    coil.rating.capacity = 41 + seed;
    coil.rating.circuits = qint16(12 + seed);
    coil.rating.blockDepthWholeMm = qint16(180 + seed);
    coil.rating.sectionLengthMm = qint16(240 + seed);
    coil.rating.designation = QStringLiteral("RC-P40-%1-1").arg(seed);
    // Seed 0 leaves this name empty and the others fill it, so both an empty and a filled text go
    // through the database.
    coil.pair.coilBDesignation = seed == 0 ? QString() : QStringLiteral("RB-%1").arg(seed);
    // The inch mark, and the percent sign in the message below, must come back unchanged.
    coil.rating.connectionSize = QStringLiteral("1 1/2\"");
    coil.rating.secondConnectionSize = QStringLiteral("DN40");
    coil.pair.message = QStringLiteral("Efficiency below 68 % - freezing point above the fluid outlet");
}

// Compares doubles exactly, so the rated results must be stored without rounding, unlike the
// entered inlet air temperature, which comes back with two decimals. The parameters are not const
// because the accessors take a Recovery&.
void ExpectPairRating(Recovery& loaded, Recovery& saved)
{
    const auto& members = RatedRealMembers();
    for (std::size_t i = 0; i < members.size(); ++i)
        EXPECT_EQ(members[i](loaded), members[i](saved)) << "member " << i;
    EXPECT_TRUE(loaded.pair.rated);
    EXPECT_EQ(loaded.rating.rows, saved.rating.rows);
    EXPECT_EQ(loaded.rating.capacity, saved.rating.capacity);
    EXPECT_EQ(loaded.rating.circuits, saved.rating.circuits);
    EXPECT_EQ(loaded.rating.blockDepthWholeMm, saved.rating.blockDepthWholeMm);
    EXPECT_EQ(loaded.rating.sectionLengthMm, saved.rating.sectionLengthMm);
    EXPECT_EQ(loaded.rating.designation, saved.rating.designation);
    EXPECT_EQ(loaded.pair.coilBDesignation, saved.pair.coilBDesignation);
    EXPECT_EQ(loaded.rating.connectionSize, saved.rating.connectionSize);
    EXPECT_EQ(loaded.rating.secondConnectionSize, saved.rating.secondConnectionSize);
    EXPECT_EQ(loaded.pair.message, saved.pair.message);
}

// --- A rated pair on the sample databases ----------------------------------------------------------

class RecoveryCoilStorageAppTest : public CoilSampleAppTest
{
protected:
    // The check has to run first, as it fills the figure that is read on the next line. The result
    // is a percentage.
    static double EcodesignEfficiency(COffer& offer)
    {
        offer.CheckEcodesignTier1();
        return offer.Ecodesign().m_dRecoveryEfficiency;
    }
};

// Takes price and efficiency from the pair before the save, then works them out again on the
// loaded offer. A result missing from the row would show as an incomplete coil or another price,
// even if no member check covered it.
TEST_P(RecoveryCoilStorageAppTest, ARatedPairOpensAgainCompletePricedAndWithItsEfficiency)
{
    COffer offer;
    SizeSampleUnit(offer);
    Recovery& outdoor = AddRecoveryCoil(offer);
    Recovery& exhaust = AddRecoveryCoil(offer);
    offer.RenumberSections(false);
    // Comes before the assignments below, so that the values to be saved are the test's own and
    // not those of the machine data.
    outdoor.LoadMachineData(offer.Unit().m_nIdModel);
    exhaust.LoadMachineData(offer.Unit().m_nIdModel);
    ASSERT_TRUE(outdoor.m_state.loaded);

    // Role 0 is the outdoor coil and role 1 the exhaust coil. The seeds differ in the same way, so
    // sections that changed places would be noticed.
    outdoor.pairInputs.role = 0;
    exhaust.pairInputs.role = 1;
    SetPairRating(outdoor, 0);
    SetPairRating(exhaust, 1);
    // More decimals than the column keeps: -7.456 comes back as -7.46, and the loop flow below,
    // 2345.6, as 2346.
    outdoor.inputs.inletAirTempC = -7.456;
    outdoor.rating.loopFluidFlowLh = 2345.6;
    // A selection packs the material into the high 16 bits and the thickness in micrometres into
    // the low ones: (1 << 16) | 120 is 65656, and the tube's (3 << 16) | 400 is 197008.
    outdoor.options.chosenFin = (1 << 16) | 120;
    outdoor.options.chosenTube = (3 << 16) | 400;
    // Single and double quotes together, to show that the text reaches the database and returns as
    // typed. The exhaust coil's text has an apostrophe for the same reason.
    outdoor.pairInputs.coilAText = QStringLiteral("Coil's frame in AISI 304, \"special\"");
    // Longer than the 255 characters of the column. The save must still succeed and the load must
    // give the first 255.
    outdoor.coilB.text = QString(300, u'x');
    exhaust.pairInputs.coilAText = QStringLiteral("l'aria di ripresa");

    // Completeness is asserted before the save, so a failure of the same check on the loaded pair
    // points to the storage and not to the setup.
    ASSERT_TRUE(outdoor.IsComplete());
    ASSERT_TRUE(exhaust.IsComplete());
    const Currency outdoorPrice = PriceOf(outdoor);
    const Currency exhaustPrice = PriceOf(exhaust);
    ASSERT_GT(outdoorPrice, Currency());
    const double efficiency = EcodesignEfficiency(offer);
    ASSERT_DOUBLE_EQ(efficiency, 65.5) << "the pair's efficiency, %";
    // On a failed save the captured messages are printed, which usually tells more than the false
    // result.
    ASSERT_TRUE(offer.SaveOffer(prompt)) << qPrintable(capture.texts().join(u'\n'));

    COffer loaded;
    ASSERT_TRUE(loaded.LoadOffer(offer.Header().m_nIdOffer, offer.Units().m_nIdUnitRow));
    ASSERT_TRUE(loaded.LoadUnitSections());
    ASSERT_EQ(loaded.GetSectionCount(), 2);
    auto& outdoor2 = dynamic_cast<Recovery&>(*loaded.GetSection(0));
    auto& exhaust2 = dynamic_cast<Recovery&>(*loaded.GetSection(1));

    ExpectPairRating(outdoor2, outdoor);
    ExpectPairRating(exhaust2, exhaust);
    // The same key shows that the coil came from its own row and not from its partner's.
    EXPECT_EQ(outdoor2.m_nIdSezOfferta, outdoor.m_nIdSezOfferta);
    EXPECT_EQ(outdoor2.pairInputs.role, 0);
    EXPECT_EQ(exhaust2.pairInputs.role, 1);
    EXPECT_EQ(outdoor2.inputs.inletAirTempC, -7.46) << "an input keeps two decimals";
    EXPECT_EQ(outdoor2.rating.loopFluidFlowLh, 2346.0) << "the loop flow in whole litres";
    EXPECT_EQ(outdoor2.options.chosenFin, (1 << 16) | 120);
    EXPECT_EQ(outdoor2.options.chosenTube, (3 << 16) | 400);
    EXPECT_EQ(outdoor2.pairInputs.coilAText, outdoor.pairInputs.coilAText);
    EXPECT_EQ(outdoor2.coilB.text, QString(255, u'x')) << "cut to its column";
    EXPECT_EQ(exhaust2.pairInputs.coilAText, QStringLiteral("l'aria di ripresa"));

    EXPECT_TRUE(outdoor2.IsComplete());
    EXPECT_TRUE(exhaust2.IsComplete());
    EXPECT_EQ(PriceOf(outdoor2), outdoorPrice);
    EXPECT_EQ(PriceOf(exhaust2), exhaustPrice);
    // Calculated anew from the loaded pair, so the roles and the efficiency must have survived
    // together.
    EXPECT_DOUBLE_EQ(EcodesignEfficiency(loaded), efficiency);
}

// Both engines run the same expectations, so rounding and cutting to the column must not depend on
// the database.
INSTANTIATE_TEST_SUITE_P(Engines, RecoveryCoilStorageAppTest,
                         testing::Values(DbEngine::SQLite, DbEngine::PostgreSQL), EngineTestName);

// --- Rows on the offer tables ------------------------------------------------------------------------

const QString kTable = QStringLiteral("SEZIONE_BATTERIERECUPERO");

// A unit of 1300 mm outside and 1200 x 900 mm inside, 8000 m³/h.
const QVariantMap kUnitSize{{QStringLiteral("Base"), 1300.0},
                            {QStringLiteral("Base1"), 1200},
                            {QStringLiteral("Alt1"), 900},
                            {QStringLiteral("Portata"), 8000}};

// StoreRow leaves the keys of its unit in offer and unit, and LoadedCoil opens whatever they name.
// A test that does not call StoreRow has to set both before it loads.
class RecoveryCoilStorageTest : public OfferTablesTest
{
protected:
    // A unit of one recovery coil, its row written by the test: the columns as given, NULL where
    // not given. Answers the section's key.
    qint32 StoreRow(const QVariantMap& columns)
    {
        // A new offer on every call, so the rows of earlier cases stay in the table without being
        // part of the unit under test.
        offer = AddOffer(Offers());
        unit = AddUnit(Offers(), offer, 1, kUnitSize);
        const qint32 section = AddSection(Offers(), unit, SectionType::RunAroundCoil, 0);
        QVariantMap values{{QStringLiteral("IDOffer"), unit}, {QStringLiteral("IDSezOfferta"), section}};
        // The given columns are merged over the two keys; a name present in both takes the given
        // value.
        values.insert(columns);
        InsertRow(Offers(), kTable, values);
        return section;
    }

    // Gives null when the unit does not hold exactly one section or when that section is of
    // another type, so callers must test the pointer. The coil belongs to the offer passed in.
    Recovery* LoadedCoil(COffer& loaded)
    {
        EXPECT_TRUE(loaded.LoadOffer(offer, unit));
        EXPECT_TRUE(loaded.LoadUnitSections());
        return loaded.GetSectionCount() == 1 ? dynamic_cast<Recovery*>(loaded.GetSection(0)) : nullptr;
    }

    int StoredRows(CDBCmdBase& session, qint32 unitKey)
    {
        return Count(session, QStringLiteral("SELECT COUNT(*) FROM SEZIONE_BATTERIERECUPERO WHERE IDOffer = ?"),
                     {unitKey});
    }

    // Keys of the unit in use, overwritten by the next StoreRow.
    qint32 offer = 0;
    qint32 unit = 0;
    AcceptingPrompt prompt;
};

// Same packing as a shift by 16 bits, as long as the thickness stays below 65536: Item(2, 110) is
// 131182.
constexpr qint32 Item(int material, int micrometres)
{
    return material * 65536 + micrometres;
}

// Rows of older programs and of this one, each read as the rules say.
TEST_P(RecoveryCoilStorageTest, StoredRowsLoadByTheReadRules)
{
    using Value = std::function<double(const Recovery&)>;
    // The readers turn members into doubles so that one table can hold numbers, codes and flags;
    // true compares as 1. For the glycol share, NULL and negative values become 20 but a stored 0
    // stays 0, so zero must not be treated as missing.
    const Value glycol = [](const Recovery& c) { return c.inputs.glycolPct; };
    const Value glycolKind = [](const Recovery& c) { return c.inputs.glycolKind; };
    // The value 2 is kept, while 5 and -1 both fall back to 1.
    const Value tolerance = [](const Recovery& c) { return c.options.toleranceClass; };
    // A width of 0 takes the unit's outer 1300, whereas a missing height takes the inner 900. The
    // two fallbacks come from different sides of the casing.
    const Value width = [](const Recovery& c) { return c.inputs.finnedLengthMm; };
    const Value height = [](const Recovery& c) { return c.inputs.finnedHeightMm; };
    const Value airFlow = [](const Recovery& c) { return c.inputs.airFlowM3h; };
    // A row without coil B data gives 12 rows. That also holds when a height and 6 rows are stored
    // but DPMAX is 0: the 6 is then ignored.
    const Value rowsB = [](const Recovery& c) { return c.coilB.rows; };
    // With no coil B stored, its air follows from the role of coil A. Role 0 gives coil B 20
    // degrees and 50 % humidity; roles 1 and 2 give -5 degrees and 80 %.
    const Value inletB = [](const Recovery& c) { return c.coilB.inletAirTempC; };
    const Value humidityB = [](const Recovery& c) { return c.coilB.inletRhPct; };
    const Value geometryB = [](const Recovery& c) { return c.coilB.geometry; };
    // Kept with the inputs of coil A, yet its column counts only together with coil B data: 45
    // alone reads as 100, and 45 in a full row stays 45.
    const Value dpMax = [](const Recovery& c) { return c.inputs.fluidLimit; };
    const Value circuitMode = [](const Recovery& c) { return c.inputs.fluidLimitKind; };
    // Two different defaults: 1300 when the row has no coil B, but the inner 1200 when coil B is
    // stored with a width of 0.
    const Value widthB = [](const Recovery& c) { return c.coilB.finnedLengthMm; };
    const Value heightB = [](const Recovery& c) { return c.coilB.finnedHeightMm; };
    const Value airFlowB = [](const Recovery& c) { return c.coilB.airFlowM3h; };
    // A stored 1 is read as 94. The coil B default is 1 all the same, so the two readers do not
    // share one rule.
    const Value geometry = [](const Recovery& c) { return c.options.geometry; };
    // Without a chosen fin the old codes are translated: 4 becomes 7, 5 becomes 9 and 6 becomes
    // 11. With a fin the 6 stays, so the fin has to be known before the tube kind is settled.
    const Value tubeKind = [](const Recovery& c) { return c.options.tubeKind; };
    const Value tubeKindB = [](const Recovery& c) { return c.coilB.tubeKind; };
    // For geometry 94 a fin of material 2 with 200 micrometres or more is replaced by 110, while
    // 190 stays. Material 1 and geometry 3 keep their 250.
    const Value fin = [](const Recovery& c) { return c.options.chosenFin; };
    // A tube needs a fin: with fin 0 or NULL the stored tube is dropped and reads -1. A fin whose
    // thickness is replaced keeps its tube.
    const Value tube = [](const Recovery& c) { return c.options.chosenTube; };
    // Follows the replacement rule of the first coil, 300 becoming 110, unless marca is 2, in
    // which case the stored fin stays.
    const Value finB = [](const Recovery& c) { return c.coilB.chosenFin; };
    const Value tubeB = [](const Recovery& c) { return c.coilB.chosenTube; };
    // A pitch of 1.6 is raised to 2.0. On geometry 2 a pitch of 6.5 is lowered to 6.0, while
    // geometry 94 keeps 6.5.
    const Value pitch = [](const Recovery& c) { return c.options.finPitchMm; };
    // Same limits as above, judged by coil B's own geometry, and with marca 2 the 6.5 is kept on
    // geometry 2 as well.
    const Value pitchB = [](const Recovery& c) { return c.coilB.finPitchMm; };
    // NULL means 1 here, but NULL means 0 for the two percentages that follow, so there is no
    // common default for missing columns.
    const Value thermostat = [](const Recovery& c) { return c.options.thermostat; };
    const Value safety = [](const Recovery& c) { return c.inputs.safetyPct; };
    const Value minimumEfficiency = [](const Recovery& c) { return c.pairInputs.minimumEfficiencyPct; };
    // A negative flag counts as set, and a stored 0 remains unset.
    const Value tray = [](const Recovery& c) { return c.pairInputs.withDrainTray; };
    // Here 0 means no choice and becomes -1, while a real choice such as 7 is kept.
    const Value unitChoice = [](const Recovery& c) { return c.pairInputs.chosenUnit; };
    const Value separator = [](const Recovery& c) { return c.options.separatorKind; };
    const Value loose = [](const Recovery& c) { return c.options.suppliedLoose; };
    // A row that holds just an old row count of 4 loads with that count, but not as rated and with
    // price 0. The presence of a row must not be taken for a rating.
    const Value rated = [](const Recovery& c) { return c.pair.rated; };
    const Value price = [](const Recovery& c) { return c.rating.libraryPrice; };
    const Value rows = [](const Recovery& c) { return c.rating.rows; };

    // a row written since coil B is stored
    const QVariantMap withCoilB{{"ALTEZZA1", 850.0}, {"DPMAX", 45.0}, {"TIPOCIRCUITI", 0}, {"RANGHI1", 6},
                                {"TGIN1", 22.5}, {"TIPOBATT1", 94}};
    // Copies the full coil B row and lays the given columns over it. with({{"ALTEZZA1", 0.0}})
    // therefore changes the height alone and keeps the 45 of DPMAX; with({}) is the row as it
    // stands.
    const auto with = [&](const QVariantMap& columns) {
        QVariantMap row = withCoilB;
        row.insert(columns);
        return row;
    };
    // Spells out a NULL column. Leaving the column out has the same effect, because StoreRow
    // writes just what it is given.
    const QVariant null;
    // One case is a label, the columns to write, the member to read and the expected value. Cases
    // come in pairs where a rule has an edge, one value that is replaced and a neighbour that is
    // kept, so extend both sides when a limit changes.
    const struct
    {
        const char* what;
        QVariantMap columns;
        Value member;
        double expected;
    } cases[] = {
        {"glycol NULL", {{"percglicole", null}}, glycol, 20},
        {"glycol negative", {{"percglicole", -1.0}}, glycol, 20},
        {"glycol 0 kept", {{"percglicole", 0.0}}, glycol, 0},
        {"glycol kind negative", {{"tipoglic", -1}}, glycolKind, 0},
        {"tolerance 5", {{"TOLLERANZA", 5}}, tolerance, 1},
        {"tolerance 2 kept", {{"TOLLERANZA", 2}}, tolerance, 2},
        {"tolerance negative", {{"TOLLERANZA", -1}}, tolerance, 1},
        {"width 0 is the unit's", {{"base", 0}}, width, 1300},
        {"width kept", {{"base", 1100}}, width, 1100},
        {"height NULL is the unit's inner height", {{"alt", null}}, height, 900},
        {"air flow 0 is the unit's", {{"port", 0.0}}, airFlow, 8000},
        {"air flow kept", {{"port", 7500.0}}, airFlow, 7500},
        {"no coil B: rows", {{"TipoRecupero", 2}}, rowsB, 12},
        {"no coil B, no role: inlet", {{"TipoRecupero", 2}}, inletB, -5.0},
        {"no coil B, exhaust coil A: inlet", {{"TipoRecupero", 1}}, inletB, -5.0},
        {"no coil B, exhaust coil A: humidity", {{"TipoRecupero", 1}}, humidityB, 80.0},
        {"no coil B, outdoor coil A: inlet", {{"TipoRecupero", 0}}, inletB, 20.0},
        {"no coil B, outdoor coil A: humidity", {{"TipoRecupero", 0}}, humidityB, 50.0},
        {"no coil B: geometry", {{"TIPOBATT1", 94}}, geometryB, 1},
        {"no coil B: pressure drop", {{"DPMAX", 45.0}}, dpMax, 100},
        {"no coil B: circuit mode", {}, circuitMode, 1},
        {"no coil B: width", {}, widthB, 1300},
        {"no coil B: height", {}, heightB, 900},
        {"no coil B: air flow", {}, airFlowB, 8000},
        {"coil B height without pressure drop", {{"ALTEZZA1", 850.0}, {"DPMAX", 0.0}, {"RANGHI1", 6}}, rowsB, 12},
        {"coil B rows", with({}), rowsB, 6},
        {"coil B inlet", with({}), inletB, 22.5},
        {"coil B pressure drop", with({}), dpMax, 45},
        {"coil B circuit mode", with({}), circuitMode, 0},
        {"coil B height", with({}), heightB, 850},
        {"coil B height 0", with({{"ALTEZZA1", 0.0}}), heightB, 900},
        {"coil B width 0 is the inner width", with({{"BASE1", 0.0}}), widthB, 1200},
        {"coil B air flow 0", with({{"PORTATA1", 0.0}}), airFlowB, 8000},
        {"coil B air flow kept", with({{"PORTATA1", 6500.0}}), airFlowB, 6500},
        {"P60 is built as P40", {{"TipoBatt", 1}}, geometry, 94},
        {"tube kind 6 without selections", {{"TipoTubo", 6}}, tubeKind, 11},
        {"tube kind 4 without selections", {{"TipoTubo", 4}}, tubeKind, 7},
        {"tube kind 5 with fin 0", {{"TipoTubo", 5}, {"SELALETTA", 0}, {"SELTUBO", Item(3, 350)}}, tubeKind, 9},
        {"tube kind 6 with a fin", {{"TipoTubo", 6}, {"SELALETTA", Item(1, 120)}}, tubeKind, 6},
        {"fin 0 clears the tube", {{"SELALETTA", 0}, {"SELTUBO", Item(3, 350)}}, tube, -1},
        {"fin NULL clears the tube", {{"SELTUBO", Item(3, 350)}}, tube, -1},
        {"no fin chosen stays so", {{"SELALETTA", -1}, {"SELTUBO", Item(3, 350)}}, fin, -1},
        {"tube 0 with a fin", {{"SELALETTA", Item(1, 120)}, {"SELTUBO", 0}}, tube, -1},
        {"pre-painted 0.25 mm on P40", {{"TipoBatt", 94}, {"SELALETTA", Item(2, 250)}}, fin, Item(2, 110)},
        {"pre-painted 0.2 mm on P40", {{"TipoBatt", 94}, {"SELALETTA", Item(2, 200)}}, fin, Item(2, 110)},
        {"pre-painted 0.19 mm kept", {{"TipoBatt", 94}, {"SELALETTA", Item(2, 190)}}, fin, Item(2, 190)},
        {"aluminium 0.25 mm kept", {{"TipoBatt", 94}, {"SELALETTA", Item(1, 250)}}, fin, Item(1, 250)},
        {"pre-painted of the second maker's P40", {{"TipoBatt", 3}, {"SELALETTA", Item(2, 250)}}, fin,
         Item(2, 250)},
        {"the fin's tube kept", {{"TipoBatt", 94}, {"SELALETTA", Item(2, 250)}, {"SELTUBO", Item(3, 350)}}, tube,
         Item(3, 350)},
        {"pitch 1.6", {{"PassoAlette", 1.6}}, pitch, 2.0},
        {"pitch 6.5 on P3012", {{"TipoBatt", 2}, {"PassoAlette", 6.5}}, pitch, 6.0},
        {"pitch 6.5 on P40 kept", {{"TipoBatt", 94}, {"PassoAlette", 6.5}}, pitch, 6.5},
        {"coil B pitch 1.6", with({{"PASSOALETTE1", 1.6}}), pitchB, 2.0},
        {"coil B pitch 6.5 on P3012", with({{"PASSOALETTE1", 6.5}, {"TIPOBATT1", 2}}), pitchB, 6.0},
        {"coil B pitch 6.5 on P3012 of the second maker", with({{"PASSOALETTE1", 6.5}, {"TIPOBATT1", 2}, {"marca", 2}}),
         pitchB, 6.5},
        {"coil B pre-painted 0.3 mm", with({{"SELALETTAREC", Item(2, 300)}}), finB, Item(2, 110)},
        {"coil B pre-painted of the second maker", with({{"SELALETTAREC", Item(2, 300)}, {"marca", 2}}), finB,
         Item(2, 300)},
        {"coil B tube 0", with({{"SELTUBOREC", 0}, {"SELALETTAREC", Item(1, 120)}}), tubeB, -1},
        {"coil B fin 0 clears its tube", with({{"SELTUBOREC", Item(3, 350)}, {"SELALETTAREC", 0}}), tubeB, -1},
        {"coil B tube kind 6 without selections", with({{"TIPOTUBO1", 6}}), tubeKindB, 11},
        {"coil B tube kind 6 with a fin", with({{"TIPOTUBO1", 6}, {"SELALETTAREC", Item(1, 120)}}), tubeKindB, 6},
        {"thermostat NULL", {}, thermostat, 1},
        {"thermostat 0 kept", {{"TERMOSTATO", 0}}, thermostat, 0},
        {"safety NULL", {}, safety, 0},
        {"minimum efficiency NULL", {}, minimumEfficiency, 0},
        {"drain tray negative", {{"CONVASCA", -1}}, tray, 1},
        {"drain tray 0 kept", {{"CONVASCA", 0}}, tray, 0},
        {"unit choice 0", {{"SELAHU", 0}}, unitChoice, -1},
        {"unit choice kept", {{"SELAHU", 7}}, unitChoice, 7},
        {"separator negative", {{"SEPARATORE", -2}}, separator, 0},
        {"loose supply 3 of older programs", {{"SOLOCOMPONENTE", 3}}, loose, 0},
        {"older row: not rated", {{"Ranghi", 4}}, rated, 0},
        {"older row: no price", {{"Ranghi", 4}}, price, 0},
        {"older row: rows kept", {{"Ranghi", 4}}, rows, 4},
    };
    // A coil that cannot be loaded ends the loop, since the assertion is fatal; a wrong value lets
    // the next cases run. The trace puts the label into either message.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const qint32 key = StoreRow(c.columns);
        COffer loaded;
        const Recovery* coil = LoadedCoil(loaded);
        ASSERT_NE(coil, nullptr);
        // Shows that the stored row was really read. A coil left at its defaults would have key 0,
        // and some expected values might match by chance.
        EXPECT_EQ(coil->m_nIdSezOfferta, key);
        EXPECT_DOUBLE_EQ(c.member(*coil), c.expected);
    }
}

// The loaded flag decides whether a row is written; a rating is not needed for it. Two coils are
// saved and one row is expected.
TEST_P(RecoveryCoilStorageTest, AValidCoilIsWrittenRatedOrNotAndAnInvalidOneNot)
{
    COffer saved;
    Recovery& valid = AddRecoveryCoil(saved);
    Recovery& invalid = AddRecoveryCoil(saved);
    valid.m_state.loaded = true;
    valid.inputs.inletAirTempC = -12.5;
    invalid.m_state.loaded = false;
    ASSERT_TRUE(saved.SaveOffer(prompt));
    EXPECT_EQ(StoredRows(Offers(), saved.Units().m_nIdUnitRow), 1);

    offer = saved.Header().m_nIdOffer;
    unit = saved.Units().m_nIdUnitRow;
    COffer loaded;
    ASSERT_TRUE(loaded.LoadOffer(offer, unit));
    ASSERT_TRUE(loaded.LoadUnitSections());
    ASSERT_EQ(loaded.GetSectionCount(), 2);
    // Both sections return in their order, the one without a row included, so the missing row must
    // not shift the other coil's data.
    const auto& valid2 = dynamic_cast<const Recovery&>(*loaded.GetSection(0));
    EXPECT_EQ(valid2.inputs.inletAirTempC, -12.5);
    EXPECT_FALSE(valid2.pair.rated);
    EXPECT_EQ(dynamic_cast<const Recovery&>(*loaded.GetSection(1)).m_nIdSezOfferta, 0) << "no row";
}

// A missing row is not an error: the load succeeds without a message and the coil keeps its
// constructor values.
TEST_P(RecoveryCoilStorageTest, AMissingRowLeavesTheCoilAsTheUnitMadeItAndTheUnitOpens)
{
    offer = AddOffer(Offers());
    unit = AddUnit(Offers(), offer, 1, kUnitSize);
    AddSection(Offers(), unit, SectionType::RunAroundCoil, 0);
    platform::MessageCapture messages;
    COffer loaded;
    const Recovery* coil = LoadedCoil(loaded);
    ASSERT_NE(coil, nullptr);
    // The comparison is with a new object and not with numbers, so changed defaults do not break
    // the test. It also separates these defaults from the read rules, which would give 20 for a
    // NULL glycol share.
    const Recovery fresh;
    EXPECT_EQ(coil->m_nIdSezOfferta, 0);
    EXPECT_EQ(coil->rating.rows, fresh.rating.rows);
    EXPECT_EQ(coil->inputs.glycolPct, fresh.inputs.glycolPct) << "not the value of a NULL column";
    EXPECT_EQ(coil->pairInputs.minimumEfficiencyPct, fresh.pairInputs.minimumEfficiencyPct);
    EXPECT_EQ(coil->options.thermostat, fresh.options.thermostat);
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_P(RecoveryCoilStorageTest, ATableThatCannotBeReadStopsTheUnitsLoadAndKeepsItsRow)
{
    // The two values serve as a fingerprint for finding this row again at the end. -9.5 is exact
    // in binary, so the equality test in the query is reliable.
    StoreRow({{QStringLiteral("Ranghi"), 5}, {QStringLiteral("tgin"), -9.5}});
    const QString mine = QStringLiteral("SELECT COUNT(*) FROM SEZIONE_BATTERIERECUPERO WHERE tgin = ? AND Ranghi = ?");
    ASSERT_EQ(Count(Offers(), mine, {-9.5, 5}), 1);
    // Renaming makes the read fail and leaves the data untouched, so the row can be checked
    // afterwards.
    ASSERT_TRUE(Offers().ExecuteSQL(QStringLiteral("ALTER TABLE SEZIONE_BATTERIERECUPERO RENAME TO RECUPERO_AWAY")));

    platform::MessageCapture messages;
    COffer loaded;
    // The offer itself still opens; the failure belongs to the sections, which is why the next
    // call is the one expected to return false.
    ASSERT_TRUE(loaded.LoadOffer(offer, unit));
    EXPECT_FALSE(loaded.LoadUnitSections());
    EXPECT_EQ(loaded.GetSectionCount(), 0);
    EXPECT_FALSE(loaded.CanSaveUnit()) << "nothing half loaded to be saved over the row";
    EXPECT_FALSE(messages.messages().isEmpty());

    // The query uses the table's usual name, so it has to be restored before the row is counted.
    ASSERT_TRUE(Offers().ExecuteSQL(QStringLiteral("ALTER TABLE RECUPERO_AWAY RENAME TO SEZIONE_BATTERIERECUPERO")));
    EXPECT_EQ(Count(Offers(), mine, {-9.5, 5}), 1);
}

// The transfer file carries the coil's row whole, the pair's results too; the templates database
// stands for the receiving installation.
TEST_P(RecoveryCoilStorageTest, TheTransferFileCopiesAUnitWithARecoveryCoil)
{
    COffer saved;
    Recovery& coil = AddRecoveryCoil(saved);
    coil.m_state.loaded = true;
    coil.pairInputs.role = 0;
    coil.coilB.inletAirTempC = 21.5;
    // Seed 3 fills the second coil's name with "RB-3", which seed 0 would leave empty, so that
    // text is part of the copy too.
    SetPairRating(coil, 3);
    coil.pairInputs.coilAText = QStringLiteral("it's ours");
    ASSERT_TRUE(saved.SaveOffer(prompt));

    COffer copy;
    // Makes a failed assertion inside the helper end this test, before the copy is examined.
    ASSERT_NO_FATAL_FAILURE(LoadTransferredCopy(saved.Header().m_nIdOffer, copy));
    ASSERT_EQ(copy.GetSectionCount(), 1);
    auto& coil2 = dynamic_cast<Recovery&>(*copy.GetSection(0));
    // Exact comparison again: the transfer file must not round the results on their way to the
    // second database.
    ExpectPairRating(coil2, coil);
    EXPECT_EQ(coil2.coilB.inletAirTempC, 21.5);
    EXPECT_EQ(coil2.pairInputs.coilAText, QStringLiteral("it's ours"));
}

// Stands after the last TEST_P of the fixture, and a test added to the class is run on both
// engines without further registration.
INSTANTIATE_TEST_SUITE_P(Engines, RecoveryCoilStorageTest, testing::Values(DbEngine::SQLite, DbEngine::PostgreSQL),
                         EngineTestName);

} // namespace
