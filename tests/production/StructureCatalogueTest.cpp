/*
 * Checks how the structure catalogue loads its component templates, turns work-time curves into
 * minutes and gathers sheet weights into component rows. The first fixture builds both databases
 * and opens them as the application's sessions; the catalogue is not handed them, so a test
 * changes rows through those same sessions before it calls it. These tests run once for each
 * engine. Results land in the casing of an offer's unit, in a CycleTimes array or in the returned
 * minutes. The sheet tests work on plain lists through static functions and are not repeated for
 * each engine.
 */
#include "casing/ProductionBuild.h"
#include "production/StructureCatalogue.h"

#include "app/AppDatabases.h"
#include "platform/db/DatabaseSchema.h"
#include "platform/messages/MessageBox.h"
#include "production/CasingModel.h"
#include "support/OfferBackedUnit.h"
#include "support/SampleEnglishTest.h"
#include "support/TestDatabases.h"

#include <gtest/gtest.h>

#include <QSet>
#include <stdexcept>

using platform::MessageCapture;

namespace {

// The catalogue and price databases built by the program's scripts with their sample content,
// open as the application's sessions. Rows of the tests use keys from 9001 on.
class StructureCatalogueTest : public testing::TestWithParam<DbEngine>
{
protected:
    // A fatal assertion in here makes gtest skip the test body but still run TearDown. Both
    // schemas are prepared before either session is opened, so the tables exist by the time a test
    // reads or writes them.
    void SetUp() override
    {
        databases = std::make_unique<TestDatabases>(GetParam());
        ZEF_REQUIRE_DATABASES(*databases);
        for (const QString& name : {QStringLiteral("macchine"), QStringLiteral("prezzi")})
            ASSERT_TRUE(DatabaseSchema::prepare(name, databases->settings()));
        // The two sources start out default-made and pass through OpenDatabase before the sessions
        // open on them, so these four steps have to keep their order.
        ASSERT_TRUE(OpenDatabase(QStringLiteral("macchine"), catalogueSource, databases->settings()));
        ASSERT_TRUE(OpenDatabase(QStringLiteral("prezzi"), priceSource, databases->settings()));
        ASSERT_TRUE(Catalogue().Open(catalogueSource));
        ASSERT_TRUE(Prices().Open(priceSource));
    }
    // TearDown runs before the fixture's members are destroyed, so the databases object still
    // exists while the sessions are closed.
    void TearDown() override { CloseDatabases(); }

    // The session belongs to the application and not to the fixture, so rows written through it
    // are the ones the catalogue code finds.
    static CDBCmdBase& Catalogue() { return appSessions().m_dbMacchine; }
    static CDBCmdBase& Prices() { return appSessions().m_dbPrezzi; }

    // a component whose one work cycle follows the curve 100 mm 10 min, 200 mm 20 min, 400 mm 30 min
    static void AddCurve(qint32 key, const QString& code, qint32 cycle)
    {
        // A fatal failure returns only from AddCurve and not from the test that called it: the
        // test marks itself failed but runs on without the row. The key has to be unused, and
        // several rows may share a code, each with its own cycle.
        ASSERT_TRUE(Catalogue().ExecuteSQL(
            QStringLiteral("INSERT INTO \"TEMPI COMPONENTI\" (IDTEMPO, CODICE, IDCC, VMIN, TMIN, VMED, TMED, VMAX, TMAX) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            {key, code, cycle, 100.0, 10.0, 200.0, 20.0, 400.0, 30.0}));
    }

    // Declared before the two sources and therefore destroyed after them.
    std::unique_ptr<TestDatabases> databases;
    CDataSource catalogueSource;
    CDataSource priceSource;
};

// The engine name becomes the suffix of each test's name, so a failure tells which engine it came
// from.
INSTANTIATE_TEST_SUITE_P(Engines, StructureCatalogueTest,
                         testing::Values(DbEngine::SQLite, DbEngine::PostgreSQL),
                         [](const testing::TestParamInfo<DbEngine>& info) {
                             return TestDatabases::engineName(info.param).toStdString();
                         });

} // namespace

// The sample's template rows (data/sql/prezzi), one per slot.
TEST_P(StructureCatalogueTest, TemplatesOfEverySlotComeWithTheUnitsCatalogueValues)
{
    OfferBackedUnit offer;
    // The templates are not loaded when the unit is made. They arrive with LoadMachinePanelLimits,
    // which is called after the model is set.
    EXPECT_TRUE(offer.UnitCasing().m_arrStructureTemplates.isEmpty());
    offer.EditUnit().m_nIdModel = 1;
    offer.LoadMachinePanelLimits();
    ASSERT_EQ(offer.UnitCasing().m_arrStructureTemplates.size(), 14);

    // The rows stand in slot order, as the loop uses the slot number as the index into this table.
    // The second argument of Currency counts ten-thousandths: Currency(3, 4000) is 3.40.
    const struct
    {
        const char* code;
        const char* componentCode;
        const char* reference;
        double unitWeight;
        Currency price;
    } rows[] = {
        {"PROFTELAIO", "PROFILO", "STR-00", 1.6, Currency(3, 4000)},
        {"PROFOMEGA", "OMEGA", "STR-01", 1.1, Currency(3, 6000)},
        {"ANGOLARE", "ANGOLO", "STR-02", 0.35, Currency(2, 4000)},
        {"GIUNTOOMEGA", "GIUNTO", "STR-03", 0.2, Currency(1, 2000)},
        {"PANNELLO", "PANNELLO", "STR-04", 18.0, Currency(38, 0)},
        {"CERNIERA", "CERNIERA", "STR-05", 0.3, Currency(4, 5000)},
        {"MANIGLIA", "MANIGLIA", "STR-06", 0.25, Currency(6, 0)},
        {"CHIUSURA", "CHIUSURA", "STR-07", 0.2, Currency(5, 2000)},
        {"GUARNIZIONE", "GUARN", "STR-08", 0.05, Currency(0, 9000)},
        {"LAMBASE", "LAMIERABASE", "STR-09", 11.7, Currency(2, 1000)},
        {"BACINELLA", "BACINELLA", "STR-10", 7.8, Currency(2, 1000)},
        {"IMBALLO", "IMBALLOMQ", "STR-11", 0.8, Currency(4, 2000)},
        {"VITEPANNELLI", "VITE", "STR-12", 0.01, Currency(0, 1200)},
        {"GUARNOMEGA", "GUARN", "STR-13", 0.05, Currency(0, 9000)},
    };
    // Collects the codeValue of each slot. A value shared by two slots would be held once and
    // leave fewer than 14 entries, which the check after the loop would show.
    QSet<qint32> keys;
    for (int slot = 0; slot < 14; ++slot) {
        const infoCompStrut& component = offer.UnitCasing().m_arrStructureTemplates[slot];
        EXPECT_EQ(component.codeText, QString::fromUtf8(rows[slot].code)) << slot;
        EXPECT_EQ(component.componentCode, QString::fromUtf8(rows[slot].componentCode)) << slot;
        EXPECT_EQ(component.reference, QString::fromUtf8(rows[slot].reference)) << slot;
        EXPECT_DOUBLE_EQ(component.unitWeight, rows[slot].unitWeight) << slot;
        EXPECT_EQ(component.unitPrice, rows[slot].price) << slot;
        // A freshly loaded template has its total equal to its unit price, and the price per
        // kilogram in its times is the same amount.
        EXPECT_EQ(component.totalPrice, rows[slot].price) << slot;
        EXPECT_EQ(component.times.pricePerKilogram, rows[slot].price) << slot;
        EXPECT_GT(component.codeValue, 0) << slot;
        keys.insert(component.codeValue);
    }
    EXPECT_EQ(keys.size(), 14);
    // the base sheet's size of its work time, and the drain pan's time record
    EXPECT_EQ(offer.UnitCasing().m_arrStructureTemplates[9].times.maxLength, 3000);
    EXPECT_EQ(offer.UnitCasing().m_arrStructureTemplates[10].times.secondLength, 1500);
    EXPECT_DOUBLE_EQ(offer.UnitCasing().m_arrStructureTemplates[10].times.thickness, 1.0);
}

TEST_P(StructureCatalogueTest, TemplatesTakeTheFirstRowOfASlotAndLeaveEmptySlotsEmpty)
{
    // The template rows are those with IDTIPOOMEGA -1, and TIPOCOMP is their slot. This leaves
    // slot 2 as the only one the sample still fills.
    ASSERT_TRUE(Prices().ExecuteSQL(
        QStringLiteral("DELETE FROM \"COMPONENTI STRUTTURA\" WHERE IDTIPOOMEGA = ? AND TIPOCOMP <> ?"), {-1, 2}));
    // a second row of slot 2 and a row beyond the slots
    ASSERT_TRUE(Prices().ExecuteSQL(
        QStringLiteral("INSERT INTO \"COMPONENTI STRUTTURA\" (IDCOMPONENTE, IDTIPOOMEGA, Codice, TIPOCOMP, PREZZOKG) "
                       "VALUES (?, ?, ?, ?, ?), (?, ?, ?, ?, ?)"),
        {9001, -1, QStringLiteral("LATER"), 2, 1.0, 9002, -1, QStringLiteral("BEYOND"), 14, 1.0}));
    // The offer's model is not set here. LoadTemplates is called directly, so only the price rows
    // prepared above decide the outcome.
    OfferBackedUnit offer;
    MessageCapture capture;
    StructureCatalogue(offer.UnitCasing()).LoadTemplates();
    EXPECT_TRUE(capture.messages().isEmpty());
    // The list has its 14 entries however few rows are found. The row with TIPOCOMP 14 would be a
    // fifteenth, as slots run from 0 to 13, and it must neither lengthen the list nor raise a
    // message.
    ASSERT_EQ(offer.UnitCasing().m_arrStructureTemplates.size(), 14);
    for (int slot = 0; slot < 14; ++slot) {
        const infoCompStrut& component = offer.UnitCasing().m_arrStructureTemplates[slot];
        // The sample's row wins over the one inserted as 9001, whose code is LATER.
        if (slot == 2) {
            EXPECT_EQ(component.codeText, QStringLiteral("ANGOLARE"));
            continue;
        }
        EXPECT_TRUE(component.codeText.isEmpty()) << slot;
        EXPECT_TRUE(component.componentCode.isEmpty()) << slot;
        EXPECT_EQ(component.unitPrice, Currency()) << slot;
        EXPECT_EQ(component.codeValue, 0) << slot;
    }

    // a catalogue without templates: every slot empty, nothing said
    ASSERT_TRUE(Prices().ExecuteSQL(QStringLiteral("DELETE FROM \"COMPONENTI STRUTTURA\" WHERE IDTIPOOMEGA = ?"), {-1}));
    // Loads into the same casing a second time. The size stays 14, so the old entries are replaced
    // and not added to, and slot 2 loses the ANGOLARE it held.
    StructureCatalogue(offer.UnitCasing()).LoadTemplates();
    EXPECT_TRUE(capture.messages().isEmpty());
    ASSERT_EQ(offer.UnitCasing().m_arrStructureTemplates.size(), 14);
    for (const infoCompStrut& component : std::as_const(offer.UnitCasing().m_arrStructureTemplates))
        EXPECT_TRUE(component.codeText.isEmpty());
}

// The curve 100/10, 200/20, 400/30 at sizes below, on and between its points.
TEST_P(StructureCatalogueTest, ComponentTimesFollowTheCurveOfEachRow)
{
    AddCurve(9001, QStringLiteral("CURVE"), 3);
    OfferBackedUnit offer;
    const struct
    {
        double size;
        double minutes;
    } cases[] = {{50, 10}, {100, 10}, {150, 15}, {200, 20}, {300, 25}, {400, 30}, {500, 30}};
    // Between two points the time is interpolated in a straight line: 150 mm gives 10 + 50/100 x
    // 10 = 15 minutes, 300 mm gives 20 + 100/200 x 10 = 25. Outside the curve the nearest end
    // holds, so 50 mm takes 10 minutes and 500 mm takes 30.
    for (const auto& c : cases) {
        CycleTimes times{};
        EXPECT_DOUBLE_EQ(StructureCatalogue(offer.UnitCasing()).AddComponentTime(c.size, &times, 2.0, QStringLiteral("CURVE"), false), 2.0 * c.minutes)
            << c.size;
        // Cycle 3 is counted from one, so it lands in index 2. The factor 2.0 applies to the array
        // as well as to the returned minutes.
        EXPECT_DOUBLE_EQ(times[2], 2.0 * c.minutes) << c.size;
        // Without an array only the minutes are returned, and asking to clear is then harmless.
        EXPECT_DOUBLE_EQ(StructureCatalogue(offer.UnitCasing()).AddComponentTime(c.size, nullptr, 1.0, QStringLiteral("CURVE"), true), c.minutes)
            << c.size;
    }
    // An unknown code is no error and takes no time.
    EXPECT_DOUBLE_EQ(StructureCatalogue(offer.UnitCasing()).AddComponentTime(150.0, nullptr, 1.0, QStringLiteral("NOSUCH"), true), 0.0);
}

TEST_P(StructureCatalogueTest, CyclesOutsideOneToTwentyCountOnlyInTheTotal)
{
    // Cycles 1 and 20 are the ends of the range that has a place in the array, and 0 and 21 lie
    // just outside it.
    AddCurve(9001, QStringLiteral("CYCLES"), 0);
    AddCurve(9002, QStringLiteral("CYCLES"), 20);
    AddCurve(9003, QStringLiteral("CYCLES"), 21);
    AddCurve(9004, QStringLiteral("CYCLES"), 1);
    OfferBackedUnit offer;
    CycleTimes times{};
    // A value no row touches, since none has cycle 5. It shows whether a call cleared the array
    // first.
    times[4] = 7.0;
    // 15 minutes at 150 mm from each of the four rows
    EXPECT_DOUBLE_EQ(StructureCatalogue(offer.UnitCasing()).AddComponentTime(150.0, &times, 1.0, QStringLiteral("CYCLES"), false), 60.0);
    // All four rows count in the returned 4 x 15 = 60, but just two of them reach the array, at
    // index 0 for cycle 1 and index 19 for cycle 20.
    CycleTimes expected{};
    expected[0] = 15.0;
    expected[4] = 7.0;
    expected[19] = 15.0;
    EXPECT_EQ(times, expected);

    // added again, and then cleared first
    StructureCatalogue(offer.UnitCasing()).AddComponentTime(150.0, &times, 1.0, QStringLiteral("CYCLES"), false);
    // The last argument was false, so the second call added its 15 minutes to the 15 already
    // there.
    EXPECT_DOUBLE_EQ(times[0], 30.0);
    EXPECT_DOUBLE_EQ(StructureCatalogue(offer.UnitCasing()).AddComponentTime(150.0, &times, 1.0, QStringLiteral("CYCLES"), true), 60.0);
    // With true the array is emptied before the rows are added: index 0 goes back to 15 instead of
    // reaching 45, and the 7 at index 4 is gone.
    expected[4] = 0.0;
    EXPECT_EQ(times, expected);
    // a code without rows clears as well
    EXPECT_DOUBLE_EQ(StructureCatalogue(offer.UnitCasing()).AddComponentTime(150.0, &times, 1.0, QStringLiteral("NOSUCH"), true), 0.0);
    EXPECT_EQ(times, CycleTimes{});
}

// The rows of a code are read once in a build: rows taken out of the catalogue after the first
// call still count until the next build starts.
TEST_P(StructureCatalogueTest, ABuildReadsTheRowsOfACodeOnce)
{
    AddCurve(9001, QStringLiteral("ONCE"), 1);
    OfferBackedUnit offer;
    // Starts the build whose kept rows the following calls use. Each call makes a new
    // StructureCatalogue, so the rows outlive the object that read them.
    ProductionBuild(offer.Offer()).Build(false);
    EXPECT_DOUBLE_EQ(StructureCatalogue(offer.UnitCasing()).AddComponentTime(150.0, nullptr, 1.0, QStringLiteral("ONCE"), false), 15.0);
    // Asks for a code that has no rows yet, so that the empty answer is remembered too.
    EXPECT_DOUBLE_EQ(StructureCatalogue(offer.UnitCasing()).AddComponentTime(100.0, nullptr, 1.0, QStringLiteral("LATER"), false), 0.0);
    ASSERT_TRUE(Catalogue().ExecuteSQL(QStringLiteral("DELETE FROM \"TEMPI COMPONENTI\" WHERE CODICE = ?"),
                                       {QStringLiteral("ONCE")}));
    AddCurve(9002, QStringLiteral("LATER"), 1);
    // The size differs from the first call's 150 mm, so the 30 minutes must come from the kept
    // rows of the curve and not from a kept result.
    EXPECT_DOUBLE_EQ(StructureCatalogue(offer.UnitCasing()).AddComponentTime(400.0, nullptr, 1.0, QStringLiteral("ONCE"), false), 30.0);
    // The row added meanwhile stays unseen, because the code was already found empty in this
    // build.
    EXPECT_DOUBLE_EQ(StructureCatalogue(offer.UnitCasing()).AddComponentTime(100.0, nullptr, 1.0, QStringLiteral("LATER"), false), 0.0);

    // The next build reads both codes afresh: ONCE has lost its row, and LATER now gives the 10
    // minutes of its first point.
    ProductionBuild(offer.Offer()).Build(false);
    EXPECT_DOUBLE_EQ(StructureCatalogue(offer.UnitCasing()).AddComponentTime(400.0, nullptr, 1.0, QStringLiteral("ONCE"), false), 0.0);
    EXPECT_DOUBLE_EQ(StructureCatalogue(offer.UnitCasing()).AddComponentTime(100.0, nullptr, 1.0, QStringLiteral("LATER"), false), 10.0);
}

// Every code the structure bill and the panel components look up has its times in the sample.
TEST_P(StructureCatalogueTest, TheSampleHasTimesForEveryStructureCode)
{
    OfferBackedUnit offer;
    StructureCatalogue(offer.UnitCasing()).LoadTemplates();
    QStringList codes = {"P140.40", "P150.50", "A40.40", "A50.50", "G50.50", "GUARN", "GENPANN", "GENPORTA",
                         "IMBALLOMQ", "LAMZN", "LAMALL", "LAMINOX", "LAMPREP"};
    // Needs the templates loaded above. An empty slot would add an empty code to the list.
    for (const infoCompStrut& component : std::as_const(offer.UnitCasing().m_arrStructureTemplates))
        codes.append(component.componentCode);
    for (const QString& code : std::as_const(codes))
        EXPECT_GT(StructureCatalogue(offer.UnitCasing()).AddComponentTime(1000.0, nullptr, 1.0, code, false), 0.0) << qPrintable(code);
}

namespace {

// Fills only the fields the sheet functions are tested with and leaves the others as infoEl makes
// them. Leaving out the text gives an empty text1.
infoEl Sheet(qint32 material, double thickness, double kilograms, Currency price, const char* text = "")
{
    infoEl row;
    row.material = material;
    row.thickness = thickness;
    row.kilograms = kilograms;
    row.price = price;
    row.text1 = QString::fromUtf8(text);
    return row;
}

// The expected descriptions begin with the English "Sheet metal", hence the English base fixture.
class SheetWeightTest : public SampleEnglishTest
{
};

} // namespace

TEST_F(SheetWeightTest, RowsOfEqualMaterialAndThicknessMergeTheirKilograms)
{
    QList<infoEl> rows;
    StructureCatalogue::AddModuleSheetWeight(Sheet(1, 1.5, 10.0, Currency(2, 0), "first"), rows);
    StructureCatalogue::AddModuleSheetWeight(Sheet(1, 0.8, 4.0, Currency(2, 0)), rows);
    StructureCatalogue::AddModuleSheetWeight(Sheet(2, 1.5, 3.0, Currency(6, 0)), rows);
    // Matches the first row in both material and thickness, so its 2.5 kg join the 10 there. Its
    // own price and text are dropped. The two calls before this one each match in one of the two
    // only and therefore make new rows.
    StructureCatalogue::AddModuleSheetWeight(Sheet(1, 1.5, 2.5, Currency(9, 0), "second"), rows);
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0].material, 1);
    EXPECT_EQ(rows[0].thickness, 1.5);
    EXPECT_DOUBLE_EQ(rows[0].kilograms, 12.5);
    EXPECT_EQ(rows[0].price, Currency(2, 0));   // the first row's
    EXPECT_EQ(rows[0].text1, QStringLiteral("first"));
    EXPECT_DOUBLE_EQ(rows[1].kilograms, 4.0);
    EXPECT_EQ(rows[2].material, 2);
}

// Descriptions "<Sheet metal> <material>  <tenths>/10" (the tenths two wide), in kilograms: the first
// sheet row replaces component row 14, the others follow the last row.
TEST_F(SheetWeightTest, SheetRowsBecomeComponentRowsFromRowFourteenOn)
{
    // Rows 0 to 19 exist beforehand. Five sheet rows then give one replacement at 14 and four new
    // rows, 20 to 23, so 24 in all.
    QList<infoCompStrut> components(20);
    components[14].description = QStringLiteral("old");
    components[14].unitWeight = 3.0;
    components[19].description = QStringLiteral("last");
    const QList<infoEl> rows = {
        Sheet(1, 1.5, 12.346, Currency(2, 1000), "ZN15"),
        Sheet(1, 0.8, 4.0, Currency(2, 1000)),
        Sheet(6, 2.3, 1.0, Currency(3, 0)),   // no text of its own: the previous row's
        Sheet(2, 2.0, 0.0, Currency(6, 4000)),
        Sheet(8, 3.0, -1.0, Currency(1, 0)),
    };
    StructureCatalogue::AddSheetWeightComponents(components, rows);
    ASSERT_EQ(components.size(), 24);
    EXPECT_EQ(components[19].description, QStringLiteral("last"));

    const struct
    {
        qsizetype row;
        const char* description;
        double quantity;
        Currency unitPrice;
        Currency total;
    } expected[] = {
        // 12.35 kg x 2.10 = 25.935
        {14, "Sheet metal ZN  15/10", 12.35, Currency(2, 1000), Currency(25, 9350)},
        {20, "Sheet metal ZN   8/10", 4.0, Currency(2, 1000), Currency(8, 4000)},
        {21, "Sheet metal ZN  23/10", 1.0, Currency(3, 0), Currency(3, 0)},
        {22, "Sheet metal AL  20/10", 0.0, Currency(), Currency()},
        {23, "Sheet metal FOR  30/10", -1.0, Currency(), Currency()},
    };
    // The quantity is rounded to two decimals before it is priced, 12.346 becoming 12.35. The
    // thickness is written in tenths, so 0.8 gives " 8/10" with a leading blank. Rows of zero or
    // negative kilograms keep their quantity but get neither unit price nor total.
    for (const auto& e : expected) {
        const infoCompStrut& component = components[e.row];
        EXPECT_EQ(component.description, QString::fromUtf8(e.description)) << e.row;
        EXPECT_EQ(component.unit, QStringLiteral("KG")) << e.row;
        EXPECT_DOUBLE_EQ(component.quantity, e.quantity) << e.row;
        EXPECT_DOUBLE_EQ(component.shownQuantity, e.quantity) << e.row;
        EXPECT_EQ(component.unitPrice, e.unitPrice) << e.row;
        EXPECT_EQ(component.totalPrice, e.total) << e.row;
        EXPECT_EQ(component.code, 0) << e.row;
        EXPECT_TRUE(component.componentCode.isEmpty()) << e.row;
        EXPECT_TRUE(component.reference.isEmpty()) << e.row;
    }
    EXPECT_EQ(components[14].codeText, QStringLiteral("ZN15"));
    EXPECT_EQ(components[14].unitWeight, 0.0);   // a row of its own, not the old one changed
}

TEST_F(SheetWeightTest, SheetRowsNeedComponentRowFourteen)
{
    // Fourteen rows end at index 13, one short of the row the first sheet has to replace.
    QList<infoCompStrut> components(14);
    EXPECT_THROW(StructureCatalogue::AddSheetWeightComponents(components, {Sheet(1, 1.5, 1.0, Currency(2, 0))}),
                 std::out_of_range);
    // without sheet rows nothing is written
    StructureCatalogue::AddSheetWeightComponents(components, {});
    EXPECT_EQ(components.size(), 14);
}

TEST_F(SheetWeightTest, TheFirstRowWithoutAMaterialTextHasNone)
{
    QList<infoCompStrut> components(20);
    StructureCatalogue::AddSheetWeightComponents(components, {Sheet(6, 1.0, 1.0, Currency(1, 0))});
    // Material 6 takes its text from the row before it, and here there is none. The empty text
    // leaves the blank before it and the two after it standing together, three in a row.
    EXPECT_EQ(components[14].description, QStringLiteral("Sheet metal   10/10"));
}
