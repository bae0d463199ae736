/*
 * Checks how a section answers formula variables such as @LEN@ and how it evaluates whole
 * formulas. Most tests place fake sections in a fake unit, set unit or offer fields and compare
 * GetFormulaVariable with exact numbers. The later tests go through EvaluateFormula, which first
 * replaces the marks with text and then computes the result. The unit supplies position,
 * neighbours and geometry, so a test builds its row before it asks anything. Table lookups are
 * answered from entries the test inserts, and messages are captured so they can be compared.
 */
#include "platform/messages/MessageBox.h"

#include "support/FakeFormulaTables.h"
#include "support/FakeUnit.h"
#include "support/ScopedSectionConfig.h"
#include "support/SectionRow.h"

#include "sections/base/CBaseSectGrid.h"

#include <gtest/gtest.h>

namespace {

// A section with variables of its own, falling back to the base set as the kinds do.
class VariableSection : public FakeSection
{
public:
    VariableSection() : FakeSection(3) {}
    double GetFormulaVariable(const QString& name) override
    {
        if (name == QLatin1String("HALF"))
            return 2.5;
        if (name == QLatin1String("THIRD"))
            return 1.0 / 3.0;
        if (name == QLatin1String("TWELVE"))
            return 12.0;
        // Names not handled above must reach the base set, otherwise @LEN@ would not give 600 in
        // the formulas that use this class.
        return FakeSection::GetFormulaVariable(name);
    }
};

} // namespace

TEST(CBaseSectFormulas, UnitValuesComeFromTheOffer)
{
    FakeUnit unit;
    unit.Add(3);
    FakeSection& section = unit.Add(21, 1234.0);
    // With a section on each side, the one under test has position 2 of 3, so SECPOS and NCOMP
    // cannot be mistaken for each other.
    unit.Add(10);
    unit.EditHeader().m_nIdOffer = 77;
    unit.EditUnits().m_nIdUnitRow = 501;
    unit.EditUnit().m_nIdModel = 12;
    unit.EditUnit().m_nProfileSeries = 2;
    unit.EditUnit().m_nExecution = 3;
    unit.EditUnit().m_nScrews = 4;
    unit.EditUnit().m_nBaseType = 3;
    unit.EditUnit().m_nInnerMaterial = 5;
    unit.EditUnit().m_nOuterMaterial = 6;
    // ACC variables carry the choice's index: ACC250 reads entry 250. ACCX has no number and gives
    // the same 9 as ACC0, while ACC251 finds no entry and gives -1.
    section.m_accessories.choices[250].value = 661;
    section.m_accessories.choices[0].value = 9;

    const struct { const char* name; double value; } cases[] = {
        {"IDOFFER", 77}, {"idoffer", 77}, {"IDRIGA", 501}, {"IDMAC", 12}, {"SECT", 21},
        {"PROF", 50}, {"OMEGA", 50}, {"ALETTAOMEGA", 0}, {"LEN", 1234},
        // the geometry is asked for the section's own position (the fake answers 1000s + it)
        {"BASE", 1002}, {"ALT", 2002}, {"BASE1", 3002}, {"ALT1", 4002},
        {"BASEOMEGA", 5002}, {"ALTOMEGA", 6002},
        {"TIPOESEC", 3}, {"HYGIENE", 3}, {"MATCARP", 4}, {"SECPOS", 2}, {"NCOMP", 3},
        {"ISVERT", 0}, {"BAS", 2}, {"ONTOP", 0}, {"NPANNELLI", 20},
        {"ACC250", 661}, {"acc250", 661}, {"ACC0", 9}, {"ACCX", 9}, {"ACC251", -1},
        {"MATPAN", 5}, {"MATPANEST", 6}, {"NOCASING", 0},
        {"UNKNOWN", -1}, {"", -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(section.GetFormulaVariable(QString::fromUtf8(c.name)), c.value) << c.name;

    unit.EditUnit().m_bVertical = true;
    unit.componentOnly = true;
    section.SetOnTop(true);
    EXPECT_EQ(section.GetFormulaVariable(QStringLiteral("ISVERT")), 1.0);
    EXPECT_EQ(section.GetFormulaVariable(QStringLiteral("NOCASING")), 1.0);
    EXPECT_EQ(section.GetFormulaVariable(QStringLiteral("ONTOP")), 1.0);
}

TEST(CBaseSectFormulas, ProfileSizeFollowsTheSeries)
{
    FakeUnit unit;
    FakeSection& section = unit.Add(3);
    // Only series 1 and 2 have a size, 40 and 50 mm; the values just outside that range give 0
    // rather than -1.
    const struct { qint16 series; double size; } cases[] = {{1, 40}, {2, 50}, {0, 0}, {3, 0}};
    for (const auto& c : cases) {
        unit.EditUnit().m_nProfileSeries = c.series;
        EXPECT_EQ(section.GetFormulaVariable(QStringLiteral("PROF")), c.size) << c.series;
    }
}

TEST(CBaseSectFormulas, WithoutOfferTheUnitIsEmpty)
{
    // This section never joins a unit. Its own length still answers, so the formula gives 600 /
    // 1000 = 0.6, while unit values fall back to -1 or 0.
    FakeSection section(16, 600.0);
    section.SetPosition(1);
    EXPECT_EQ(section.GetFormulaVariable(QStringLiteral("IDOFFER")), -1.0);
    EXPECT_EQ(section.GetFormulaVariable(QStringLiteral("NCOMP")), 0.0);
    EXPECT_EQ(section.GetFormulaVariable(QStringLiteral("BASE")), 0.0);
    EXPECT_EQ(section.GetFormulaVariable(QStringLiteral("LEN")), 600.0);
    EXPECT_EQ(section.EvaluateFormula(QStringLiteral("=@LEN@/1000")), 0.6);
}

TEST(CBaseSectFormulas, BaseFrameLengthAddsFiftyMillimetresAtEachModuleEnd)
{
    FakeUnit unit;
    // One module end makes 1234 + 50 = 1284 mm, which is expected in metres with two decimals as
    // 1.28; without an end, 1234 mm gives 1.23.
    FakeSection& first = unit.Add(3, 1234.0);
    FakeSection& middle = unit.Add(16, 1234.0);
    FakeSection& last = unit.Add(21, 1234.0);
    unit.Add(10, 1234.0);
    // first opens, the fan before the last section closes, the middle does neither
    EXPECT_EQ(first.GetFormulaVariable(QStringLiteral("LBASAMENTO")), 1.28);
    EXPECT_EQ(middle.GetFormulaVariable(QStringLiteral("LBASAMENTO")), 1.23);
    EXPECT_EQ(last.GetFormulaVariable(QStringLiteral("LBASAMENTO")), 1.28);
    EXPECT_EQ(last.GetFormulaVariable(QStringLiteral("ISULTIMAINMODULO")), 1.0);
    EXPECT_EQ(middle.GetFormulaVariable(QStringLiteral("ISULTIMAINMODULO")), 0.0);

    // A section alone is both first and last, so it gets the addition twice: 1234 + 100 = 1334 mm,
    // or 1.33 m.
    FakeUnit single;
    FakeSection& alone = single.Add(24, 1234.0);
    EXPECT_EQ(alone.GetFormulaVariable(QStringLiteral("LBASAMENTO")), 1.33);
}

// The base length of a module's only section: 1050 mm less the 50 mm closing profile.
TEST(CBaseSectFormulas, BaseFrameOfASectionAloneInItsModule)
{
    ScopedSectionConfig config;
    config[10].LEN = 1050;
    OfferBackedUnit offer;
    BuildSectionRow<CBaseSectGrid>(offer, {{10}});
    CBaseSect& section = *offer.GetSection(0);
    ASSERT_EQ(section.GetLength(), 1000.0);
    // Both ends add 50 mm to the net length, not to the configured 1050 mm: 1000 + 100 = 1100 mm.
    EXPECT_EQ(section.GetFormulaVariable(QStringLiteral("LBASAMENTO")), 1.10);
}

TEST(CBaseSectFormulas, VariablesAreWrittenWithAtMostFourDecimals)
{
    FakeUnit unit;
    VariableSection section;
    // The section is a local of a derived class, so it is tied to the unit by hand instead of
    // through Add.
    section.m_pUnit = &unit;
    section.SetPosition(1);
    section.m_dLength = 600.0;
    const struct { const char* formula; double value; } cases[] = {
        {"@HALF@*10", 25},
        {"@THIRD@*3", 0.9999},          // written as 0.3333
        {"@TWELVE@/5", 2.4},
        {"@HALF@+@HALF@", 5},           // the same variable twice
        {"=@LEN@/1000", 0.6},           // the leading "=" is dropped
        {"@NOSUCH@", -1},
        {"@NOSUCH@*@NOSUCH@", 1},       // -1 * -1
        {"IF(@LEN@>500;@HALF@;0)", 2.5},
        {"?ANY?*2", -2},                // the base condition text is "-1"
    };
    // The replaced text is computed in floating point, so results such as 2.4 are compared with a
    // small tolerance.
    for (const auto& c : cases)
        EXPECT_NEAR(section.EvaluateFormula(QString::fromUtf8(c.formula)), c.value, 1e-12) << c.formula;
    EXPECT_EQ(section.m_parser.GetOwner(), &section);
}

TEST(CBaseSectFormulas, UnmatchedMarkShowsTheFormulaAndGivesMinus999)
{
    FakeUnit unit;
    FakeSection& section = unit.Add(3, 700.0);
    // Complete pairs are replaced before the lone mark is noticed, so the message shows the
    // formula half done: with a length of 700, "@LEN@+@LEN" has become "700+@LEN".
    const struct { const char* formula; const char* shown; } cases[] = {
        {"@LEN@+@LEN", "700+@LEN"},
        {"@LEN", "@LEN"},
        {"@LEN@*?COND", "700*?COND"},
    };
    for (const auto& c : cases) {
        // A fresh capture for each case lets the comparison prove that exactly one message was
        // shown.
        platform::MessageCapture capture;
        EXPECT_EQ(section.EvaluateFormula(QString::fromUtf8(c.formula)), -999.0) << c.formula;
        EXPECT_EQ(capture.texts(),
                  QStringList(QStringLiteral("Error evaluating variable in formula ") + QString::fromUtf8(c.shown)));
    }
}

TEST(CBaseSectFormulas, ConditionsAreSectionTextsAndNotSearchedAgain)
{
    FakeFormulaTables tables;
    FakeUnit unit;
    FakeSection& fan = unit.Add(21);
    // The inserted text itself contains a "?". If it were searched again, that mark would have no
    // partner and the result would be -999 with a message, instead of 4.
    fan.conditions.insert(QStringLiteral("CONDGIUNTO"), QStringLiteral("CODICEAT = 'AT?12'"));
    fan.conditions.insert(QStringLiteral("SIZE"), QStringLiteral("DIAMETRO = 500"));
    tables.catalogue.insert(QStringLiteral("GIUNTI|CODICEAT = 'AT?12'"), 4.0);
    tables.catalogue.insert(QStringLiteral("GIUNTI|DIAMETRO = 500"), 6.0);
    platform::MessageCapture capture;
    EXPECT_EQ(fan.EvaluateFormula(QStringLiteral("DBTABLE(GIUNTI;?CONDGIUNTO?;2)")), 4.0);
    // The same condition is replaced at both places, so the sum is 6 + 6 = 12.
    EXPECT_EQ(fan.EvaluateFormula(QStringLiteral("DBTABLE(GIUNTI;?SIZE?;2)+DBTABLE(GIUNTI;?SIZE?;2)")), 12.0);
    EXPECT_TRUE(capture.messages().isEmpty());
}

TEST(CBaseSectFormulas, NeighbourFunctionsWorkForTheEvaluatingSection)
{
    FakeUnit unit;
    // Seen from section 1 the type 4 is the neighbour, and 1 * SECPOS gives 1. Seen from section 2
    // the type 24 is the neighbour, and the sum is again 1, so the functions must follow the
    // section that evaluates.
    FakeSection& section = unit.Add(24);
    unit.Add(4);
    EXPECT_EQ(section.EvaluateFormula(QStringLiteral("ISBATTERIA(1)*@SECPOS@")), 1.0);
    EXPECT_EQ(unit.At(2).EvaluateFormula(QStringLiteral("ISBATTERIA(1)+ISPLENUM(2)")), 1.0);
}
