/*
 * Checks the numbers a coil hands to the offer, by filling a coil's state, rating, options and
 * inputs directly and then asking for the derived value, so no coil calculation runs here. Most
 * tests take a coil from a small unit, because values such as the separator's drop or the drain
 * pan material also depend on the unit. The recovery coil tests work on a coil outside any offer.
 * Cases are kept in tables, with a fresh offer or coil for each pass of a loop.
 */
#include "offer/COffer.h"
#include "sections/base/SectionTypeCodes.h"
#include "sections/coils/CBatteriaRecuperoSect.h"
#include "sections/coils/CBatteriaSect.h"
#include "support/ScopedSectionConfig.h"
#include "support/SectionRow.h"

#include <gtest/gtest.h>

#include <optional>

// What a coil answers the offer for its formulas, pressure drop, weight and heat recovery.

namespace {

CBatteriaSect& CoilAt(COffer& offer, int position)
{
    // Positions count from 1 as in the unit, GetSection counts from 0. The cast to a reference
    // throws std::bad_cast when the section there is no coil, so a wrong position cannot pass
    // unnoticed.
    return dynamic_cast<CBatteriaSect&>(*offer.GetSection(position - 1));
}

// A coil of the kind, rated with 4 rows, alone in a unit.
CBatteriaSect& AddRatedCoil(COffer& offer, int type)
{
    auto& coil = dynamic_cast<CBatteriaSect&>(*offer.CreateSection(type, -1));
    offer.RenumberSections(false);
    // Both this flag and a row count above zero are needed: the weight test below gets 0 kg as
    // soon as either is missing.
    coil.m_state.loaded = true;
    coil.rating.rows = 4;
    return coil;
}

} // namespace

// --- Formula variables -----------------------------------------------------------------------------

TEST(CoilValues, TheCoilAnswersItsFormulaVariablesWhateverTheirCase)
{
    COffer offer;
    CBatteriaSect& coil = AddRatedCoil(offer, SectionType::CoolingWaterCoil);
    coil.rating.blockDepthWholeMm = 173;
    coil.rating.rows = 6;
    coil.options.separatorKind = 2;
    coil.options.suppliedLoose = 1;
    // The first four names read back what was set above: 173 mm, 6 rows, separator 2 and supplied
    // loose as 1. SECT and EST are not set here; 3 and -1 are the cooling coil's own answers.
    const struct
    {
        const char* name;
        double value;
    } cases[] = {{"QUOTAD", 173.0},   {"quotad", 173.0}, {"NRANGHI", 6.0},       {"nRanghi", 6.0},
                 {"TIPOSEP", 2.0},    {"SoloComponente", 1.0}, {"SECT", 3.0}, {"EST", -1.0}};
    for (const auto& c : cases)
        EXPECT_EQ(coil.GetFormulaVariable(QString::fromLatin1(c.name)), c.value) << c.name;
}

// CONDB: 1 for a coil under 200 mm, counted with a coil right before it (not an electric heater),
// whose face in whole square metres is below 1.5, so below 2 000 000 mm².
TEST(CoilValues, CondBMarksASmallCoilWithTheCoilBeforeIt)
{
    constexpr int kFilter = SectionType::AbsoluteFilter;
    // The face is cut to whole square metres before it is compared: 1999 x 1000 mm is 1.999 m²,
    // counts as 1 and stays below 1.5, while 2000 x 1000 mm counts as 2. For the length, 150 mm
    // after a 100 mm coil makes 250 mm and gives 0, but after an electric heater the 150 mm stand
    // alone and give 1.
    const struct
    {
        const char* what;
        // Empty when the coil under test opens the unit.
        std::optional<int> before;
        int beforeLength;
        int length;
        qint16 base, height;
        double condB;
    } cases[] = {
        {"a lone 150 mm coil of 1.8 m2", kFilter, 500, 150, 1500, 1200, 1.0},
        {"150 mm after a 100 mm coil", SectionType::CoolingWaterCoil, 100, 150, 1500, 1200, 0.0},
        {"150 mm after a 100 mm electric heater", SectionType::ElectricHeater, 100, 150, 1500, 1200, 1.0},
        {"the first section of the unit", std::nullopt, 0, 150, 1500, 1200, 1.0},
        {"199 mm", kFilter, 500, 199, 1500, 1200, 1.0},
        {"200 mm", kFilter, 500, 200, 1500, 1200, 0.0},
        {"1 999 000 mm2 count as 1 m2", kFilter, 500, 150, 1999, 1000, 1.0},
        {"2 000 000 mm2", kFilter, 500, 150, 2000, 1000, 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ScopedSectionConfig config;
        config[SectionType::HeatingWaterCoil].LEN = c.length;
        COffer offer;
        offer.EditUnit().m_nProfileSeries = 1;
        // the coil is never the last of its module; the unit ends with a coil that the first
        // section must not take for the one before it
        if (c.before) {
            // Lengths are configured by section type, so the section before must be of another
            // type than the coil under test, or this line would overwrite the coil's own length.
            config[*c.before].LEN = c.beforeLength;
            BuildSectionRow(offer, {{*c.before}, {SectionType::HeatingWaterCoil}, {kFilter}});
        } else {
            BuildSectionRow(offer, {{SectionType::HeatingWaterCoil}, {kFilter}, {SectionType::CoolingWaterCoil}});
        }
        CBatteriaSect& coil = CoilAt(offer, c.before ? 2 : 1);
        coil.inputs.finnedLengthMm = c.base;
        coil.inputs.finnedHeightMm = c.height;
        EXPECT_EQ(coil.GetFormulaVariable(QStringLiteral("CONDB")), c.condB);
    }
}

// --- Pressure drop -------------------------------------------------------------------------------

// A cooling coil's droplet separator drops 4.41 · v^1.759 Pa, v at most 3 m/s (worked apart:
// 4.41 · 3^1.759 = 30.4575 Pa, 4.41 · 2^1.759 = 14.9262 Pa); the other coils round their drop.
TEST(CoilValues, ThePressureDropAddsACoolingCoilsSeparator)
{
    // At 4 m/s the separator's velocity is held at 3, so both faster cases give 12 + 30.4575 =
    // 42.4575 Pa; at 2 m/s it is 12 + 14.9262 = 26.9262 Pa. Without a separator the cooling coil
    // keeps 37.6 unrounded, whereas a heating coil ignores its separator and turns 37.4 into 37.
    const struct
    {
        const char* what;
        int type;
        qint32 separator;
        double faceVelocity;
        double dpAir;
        double drop;
    } cases[] = {
        {"cooling, separator, 4 m/s", SectionType::CoolingWaterCoil, 2, 4.0, 12.0, 42.457544},
        {"cooling, separator, 3 m/s", SectionType::CoolingWaterCoil, 2, 3.0, 12.0, 42.457544},
        {"cooling, separator, 2 m/s", SectionType::CoolingWaterCoil, 2, 2.0, 12.0, 26.926238},
        {"cooling, no separator", SectionType::CoolingWaterCoil, 0, 4.0, 37.6, 37.6},
        {"evaporator, separator, 2 m/s", SectionType::DirectExpansionCoil, 4, 2.0, 12.0, 26.926238},
        {"heating 37.6 Pa", SectionType::HeatingWaterCoil, 0, 4.0, 37.6, 38.0},
        {"heating 37.4 Pa, a separator", SectionType::HeatingWaterCoil, 2, 4.0, 37.4, 37.0},
        {"condenser 37.6 Pa", SectionType::CondenserCoil, 0, 2.0, 37.6, 38.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        COffer offer;
        offer.EditUnit().m_dFaceVelocity = c.faceVelocity;
        CBatteriaSect& coil = AddRatedCoil(offer, c.type);
        coil.options.separatorKind = c.separator;
        coil.rating.airDropPa = c.dpAir;
        EXPECT_NEAR(coil.GetPressureDrop(), c.drop, 1e-6);
        // Only the row count changes, so -1 comes from the missing rating and not from the drop,
        // which is still set.
        coil.rating.rows = 0;
        EXPECT_EQ(coil.GetPressureDrop(), -1.0) << "incomplete";
    }
}

// --- Weight --------------------------------------------------------------------------------------

TEST(CoilValues, ARatedValidCoilWeighsItsBlockAndTakesTheUnitsDrainPanMaterial)
{
    COffer offer;
    offer.EditUnit().m_nDrainPanMaterial = 4;
    CBatteriaSect& coil = AddRatedCoil(offer, SectionType::CoolingWaterCoil);
    coil.rating.blockWeightKg = 85.5;
    // Set apart from the unit's 4 on purpose: GetWeight is the only call between here and the
    // check, so asking for the weight also writes the unit's material into the coil's options.
    coil.options.drainPanMaterial = 1;
    EXPECT_EQ(coil.GetWeight(), 85.5) << "no sheet-metal pieces loaded";
    EXPECT_EQ(coil.options.drainPanMaterial, 4);

    coil.rating.rows = 0;
    EXPECT_EQ(coil.GetWeight(), 0.0) << "not rated";
    // The rows come back before the flag is cleared, so each condition is shown to bring the
    // weight to 0 by itself.
    coil.rating.rows = 4;
    coil.m_state.loaded = false;
    EXPECT_EQ(coil.GetWeight(), 0.0) << "not valid";
}

// --- The run-around recovery coil ----------------------------------------------------------------

TEST(CoilValues, TheRecoveryCoilsRoleMakesItACircuitOfTheUnitsPair)
{
    // The role is also the index of the circuit the coil fills: role 0 answers its 95 Pa for
    // circuit 0, role 1 for circuit 1, and the other circuit gets -1. Role 2 belongs to neither.
    // EST is the role plus one, so it runs from 1 to 3 here, where the plain coil above answers
    // -1.
    const struct
    {
        const char* what;
        qint32 role;
        bool singleCircuit;
        double circuit0, circuit1;
    } cases[] = {
        {"in the outdoor air", 0, true, 95.0, -1.0},
        {"in the exhaust air", 1, true, -1.0, 95.0},
        {"without calculation", 2, false, -1.0, -1.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CBatteriaRecuperoSect coil;
        coil.pairInputs.role = c.role;
        coil.rating.airDropPa = 95.0;
        coil.rating.rows = 6;
        EXPECT_EQ(coil.IsSingleCircuit(), c.singleCircuit);
        EXPECT_EQ(coil.GetCircuitValue(0), c.circuit0);
        EXPECT_EQ(coil.GetCircuitValue(1), c.circuit1);
        EXPECT_EQ(coil.GetFormulaVariable(QStringLiteral("EST")), c.role + 1);
        EXPECT_EQ(coil.GetFormulaVariable(QStringLiteral("brec")), c.role);
        EXPECT_EQ(coil.GetFormulaVariable(QStringLiteral("NRANGHI")), 6.0) << "a coil's variables too";
    }
}

TEST(CoilValues, TheRecoveryEfficiencyIsThePairsElseTheBetterCoils)
{
    // A pair efficiency of 0 counts as not rated, and then the larger of the two coils' fractions
    // is taken. Fractions become percent on the way out: 0.66 is answered as 66.
    const struct
    {
        const char* what;
        double pair, first, second;
        double percent;
    } cases[] = {
        {"the pair rated", 0.72, 0.61, 0.66, 72.0},
        {"no pair, the second coil better", 0.0, 0.61, 0.66, 66.0},
        {"no pair, the first coil better", 0.0, 0.70, 0.50, 70.0},
        {"nothing rated", 0.0, 0.0, 0.0, 0.0},
    };
    for (const auto& c : cases) {
        CBatteriaRecuperoSect coil;
        coil.pair.efficiencyFraction = c.pair;
        coil.pair.coilAEfficiencyFraction = c.first;
        coil.pair.coilBEfficiencyFraction = c.second;
        EXPECT_DOUBLE_EQ(coil.GetRecoveryEfficiency(), c.percent) << c.what;
    }
    // A plain water coil answers the same two questions with neutral values, so they can be asked
    // of it without knowing whether it is a recovery coil.
    CBatteriaSect water;
    EXPECT_EQ(water.GetRecoveryEfficiency(), 0.0);
    EXPECT_FALSE(water.IsSingleCircuit());
}
