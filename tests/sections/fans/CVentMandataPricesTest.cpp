/*
 * Checks what a fan section contributes to a price and to the formulas of the accessory tables.
 * The price tests start the application on a sample database, set up a fan through Fan, let
 * BuildPriceItems fill its lines and compare price and quantity in order; two of them go on to
 * ComputePrice for the section's total. The formula tests need no database and read
 * GetFormulaVariable and GetTableCondition from a fan whose fields are set by hand. Both groups
 * change the global discount row, which their fixtures put back after each test.
 */
#include "sections/fans/CVentMandata.h"

#include "app/CZEFApp.h"
#include "app/CatalogueTables.h"
#include "offer/COffer.h"
#include "offer/OfferFakes.h"
#include "platform/db/CRowset.h"
#include "platform/messages/MessageBox.h"
#include "platform/values/NumberHelpers.h"
#include "sections/base/AccessoryKindRow.h"
#include "sections/base/FormulaCondition.h"

#include "support/SamplePrice.h"
#include "support/ScopedSectionConfig.h"
#include "support/TestDatabases.h"
#include "support/TestWorkingFolder.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Keeps the discount row as it was.
class ScopedDiscounts
{
public:
    // Copies the whole row at construction and writes it back at destruction, so a test may change
    // any entry without a clean-up of its own.
    ScopedDiscounts() : m_saved(g_Discounts) {}
    ~ScopedDiscounts() { g_Discounts = m_saved; }
    // Not copyable, because a second holder would write the row back at a moment of its own,
    // possibly over values still in use.
    ScopedDiscounts(const ScopedDiscounts&) = delete;
    ScopedDiscounts& operator=(const ScopedDiscounts&) = delete;

private:
    std::array<double, 33> m_saved;
};

// A unit of plain 500 mm sections holding a fan at a position: 50 mm profiles, 100 mm panels,
// 1200 x 1500 mm, sample model 3, the fan's catalogue length 1240 mm.
CVentMandata& PlaceFan(COffer& offer, int count, int fanPosition)
{
    // Clearing first lets a test call this once per case on the same offer. It also ends the life
    // of the previous fan, so references from an earlier call must not be used afterwards. The
    // position must lie between 1 and count, or no fan exists to return.
    offer.ClearSections();
    CVentMandata* fan = nullptr;
    for (int p = 1; p <= count; ++p) {
        if (p == fanPosition)
            fan = &Place(offer, std::make_unique<CVentMandata>());
        else
            Place(offer, std::make_unique<TestSection>(16)).m_dLength = 500.0;
    }
    offer.RenumberSections(false);
    offer.EditUnit().m_nProfileSeries = 2;
    offer.EditUnit().m_nPanelThicknessCode = 2;
    offer.EditUnit().m_dHeight = 1200.0;
    offer.EditUnit().m_dWidth = 1500.0;
    offer.EditUnit().m_dReturnWidth = 1500.0;
    offer.EditUnit().m_nIdModel = 3;
    // The catalogue data counts as loaded, but nothing is calculated or chosen. Tests that go
    // through ComputePrice set the remaining state themselves.
    fan->m_state.loaded = true;
    fan->m_catalogue.lengthMm = 1240;
    return *fan;
}

// The sample price database with the application's price cache and discount row.
class FanPriceTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ZEF_REQUIRE_DATABASES(folder);
        // A failure here skips the test body and prints the messages caught so far. TearDown still
        // runs, so ExitInstance has to cope with a start that did not succeed.
        ASSERT_TRUE(theApp.InitInstance()) << qPrintable(capture.texts().join(u'\n'));
    }
    void TearDown() override { theApp.ExitInstance(); }

    // a price column (1-based) of a fan price table's row of that diameter
    static Currency FanRow(const char* table, int diameter, int column)
    {
        // Reads the expected price straight from the table, so the tests name a column and not an
        // amount. The table name is put into the text because SQL cannot bind identifiers; the
        // diameter is bound. The checks are EXPECT because a function that returns a value cannot
        // use ASSERT.
        CRowset row;
        EXPECT_TRUE(theApp.m_dbPrezzi.query(QStringLiteral("SELECT * FROM \"%1\" WHERE DIAMETRO = ?").arg(QLatin1String(table)),
                                            {diameter}, row));
        EXPECT_TRUE(row.moveFirst()) << table << " " << diameter;
        return row.toCurrency(column);
    }

    CVentMandata& Fan(int maker, const char* model, const char* designation, qint16 diameter)
    {
        // Calling this again replaces the fan of the case before. The defaults give the motor and
        // the inverter a sample price each and the selection a fan price of 810, so a test can
        // tell which source a line was priced from.
        CVentMandata& fan = PlaceFan(offer, 3, 2);
        fan.selection.maker = maker;
        fan.chosenFan.modelCode = model;
        fan.chosenFan.designation = designation;
        fan.impellerDiameter = diameter;
        fan.motor.priceCode = QStringLiteral("MOTIE1-2P-3");
        fan.motor.inverterPriceCode = QStringLiteral("INV-3");
        fan.fanPrice = Currency(810, 0);
        return fan;
    }

    // Constructed before SetUp and destroyed after TearDown, so the row returns to its state from
    // before the application was started.
    ScopedDiscounts discounts;
    platform::MessageCapture capture;
    TestWorkingFolder folder;
    ScopedSectionConfig config;
    COffer offer;
};

struct Line
{
    Currency price;
    double quantity;
};

// Drops everything but price and quantity; tests that care about a description look at the line
// itself.
QList<Line> PriceLines(const CVentMandata& fan)
{
    QList<Line> lines;
    for (const priceInfo& line : fan.m_price.lines)
        lines.append({line.price, line.quantity});
    return lines;
}

void ExpectLines(const CVentMandata& fan, const QList<Line>& expected)
{
    const QList<Line> lines = PriceLines(fan);
    // Stops on a different length, because the loop below indexes both lists together. ASSERT
    // leaves just this helper, and the calling test carries on.
    ASSERT_EQ(lines.size(), expected.size());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "line " << i);
        EXPECT_EQ(lines[i].price, expected[i].price);
        EXPECT_EQ(lines[i].quantity, expected[i].quantity);
    }
}

} // namespace

// A COMEFRI fan's line by the series and class in its model code, after the motor's line.
TEST_F(FanPriceTest, ComefriFanLinesByTheModelCode)
{
    // The column depends on the letters at the start of the model code, then on the class or the
    // diameter. NPL uses column 4 with CL2 and column 3 otherwise, NPA uses column 5 below 710 mm
    // and column 6 from 710 on, and PTE uses column 2.
    const struct
    {
        const char* what;
        const char* model;
        qint16 diameter;
        bool ec;
        int column;
    } cases[] = {
        {"NPL class 2: column 4", "NPL450-CL2-S4", 450, false, 4},
        {"NPL without a class: column 3", "NPL450-S4", 450, false, 3},
        {"NPL class 1: column 3", "NPL450-CL1-S4", 450, false, 3},
        {"NPA below 710 mm: column 5", "NPA500-S4", 500, false, 5},
        {"NPA of 710 mm: column 6", "NPA710-S4", 710, false, 6},
        {"PTE: column 2", "PTE450-S4", 450, false, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CVentMandata& fan = Fan(CVentMandata::kMakerComefri, c.model, "NPL 450", c.diameter);
        fan.comefriEcFan = c.ec;
        fan.BuildPriceItems();
        ExpectLines(fan, {{SamplePrice(QStringLiteral("MOTIE1-2P-3")), 1.0},
                          {FanRow("PREZZI VENTILATORI", c.diameter, c.column), 1.0}});
        EXPECT_EQ(fan.m_price.lines.last().description, u"NPL 450");
    }

    SCOPED_TRACE("an EC fan: its diameter's line and the selection's price");
    CVentMandata& fan = Fan(CVentMandata::kMakerComefri, "NPL450EC-M100L101-3.0", "ECPL 450", 450);
    fan.comefriEcFan = true;
    // The code -1 stands for a motor without a price of its own. Its line stays in the list with
    // no price and quantity 0, so the fan's lines keep their places after it.
    fan.motor.priceCode = QStringLiteral("-1");
    fan.BuildPriceItems();
    // The model code names no CL2, so the diameter's line comes from column 3; the 810 of the
    // selection follows as a line of its own.
    ExpectLines(fan, {{Currency(), 0.0}, {FanRow("PREZZI VENTILATORI", 450, 3), 1.0}, {Currency(810, 0), 1.0}});
    EXPECT_EQ(fan.m_price.lines.last().description, u"ECPL 450");
}

// Four fans with the inverter: motor, inverter and fan for four; the selection's price less the
// fan discount (10 %: 810 -> 729) described by the second designation.
TEST_F(FanPriceTest, AFanArrayWithItsInverterIsPricedForEveryFan)
{
    g_Discounts[20] = 0.1;
    CVentMandata& fan = Fan(CVentMandata::kMakerZiehlAbegg, "S3-30450", "GR45C-PM.P1", 450);
    fan.m_nFanCount = 4;
    // Option 683 of kind 257 brings in the inverter's line, and 684 below takes it out again.
    fan.SetAccessoryValue(257, 683);
    fan.BuildPriceItems();
    ExpectLines(fan, {{SamplePrice(QStringLiteral("MOTIE1-2P-3")), 4.0},
                      {SamplePrice(QStringLiteral("INV-3")), 4.0},
                      {Currency(729, 0), 4.0}});
    EXPECT_EQ(fan.m_price.lines.last().description, u"GR45C-PM.P1");

    SCOPED_TRACE("without the inverter: the motor and the fan");
    fan.SetAccessoryValue(257, 684);
    // Builds the list anew: two lines are expected, not two more after the three from the first
    // call.
    fan.BuildPriceItems();
    ExpectLines(fan, {{SamplePrice(QStringLiteral("MOTIE1-2P-3")), 4.0}, {Currency(729, 0), 4.0}});
}

// A diameter without a price row: the one line without a price, and the section with it.
TEST_F(FanPriceTest, AFanWithoutItsPriceRowHasNoPrice)
{
    CVentMandata& fan = Fan(CVentMandata::kMakerComefri, "NPL999-S4", "NPL 999", 999);
    fan.BuildPriceItems();
    // The missing row discards the motor's line as well. A single line of -1 remains, so the gap
    // cannot be mistaken for a cheaper fan.
    ExpectLines(fan, {{Currency(-1, -1), 1.0}});

    // With the loaded flag from PlaceFan, these three values let the section's price run. The -1
    // has to come through as the total and not be added up with other amounts.
    fan.m_state.calculated = true;
    fan.selection.selectedRow = 1;
    fan.motor.rowNumber = 3;
    Currency total;
    fan.ComputePrice(total);
    EXPECT_EQ(total, Currency(-1, -1));
    EXPECT_TRUE(fan.HasOwnPriceLines());
}

// A component-only fan (298 at 828): every line times column 33 (1.5 here) and no line of
// quantity 0; a line from the price table was already adjusted once on its way in.
TEST_F(FanPriceTest, AComponentOnlyFanScalesEveryLine)
{
    g_Discounts[32] = 1.5;
    CVentMandata& fan = Fan(CVentMandata::kMakerComefri, "NPL450-S4", "NPL 450", 450);
    fan.SetAccessoryValue(298, 828);
    fan.SetAccessoryValue(257, 683);
    // Gives the inverter no price. Elsewhere a code of -1 leaves quantity 0, but for a
    // component-only fan the line is expected with quantity 1.
    fan.motor.inverterPriceCode = QStringLiteral("-1");
    fan.BuildPriceItems();
    // Scaled twice, once on the way in from the price table and once with the finished lines: a
    // price of 100 would become 150 and then 225. The fan's line comes from the fan table and is
    // scaled once.
    const Currency motor = ScaleCurrency(1.5, ScaleCurrency(1.5, SamplePrice(QStringLiteral("MOTIE1-2P-3"))));
    ExpectLines(fan, {{motor, 1.0}, {Currency(), 1.0}, {ScaleCurrency(1.5, FanRow("PREZZI VENTILATORI", 450, 3)), 1.0}});

    Currency price(100, 0);
    fan.AdjustPrice(price);
    EXPECT_EQ(price, Currency(150, 0));
    // Any further scaling would turn 150 into 225, so the unchanged amount shows that option 827
    // leaves prices alone.
    fan.SetAccessoryValue(298, 827);
    fan.AdjustPrice(price);
    EXPECT_EQ(price, Currency(150, 0)) << "only the component-only fan";
}

// The maker -999 of old offers reads its own table: its rows decide whether the fan has a price.
TEST_F(FanPriceTest, TheOldMakerReadsItsOwnPriceTable)
{
    CVentMandata& fan = Fan(-999, "NPL450-S4", "NPL 450", 450);
    fan.BuildPriceItems();
    // The line carries the selection's 810, although the maker's own table holds 540 for this
    // diameter. The row is needed for the fan to have a price but does not supply the amount.
    ExpectLines(fan, {{SamplePrice(QStringLiteral("MOTIE1-2P-3")), 1.0}, {Currency(810, 0), 1.0}});
    EXPECT_EQ(FanRow("PREZZI VENTILATORI NICOTRA", 450, 3), Currency(540, 0));

    fan.impellerDiameter = 355;
    fan.BuildPriceItems();
    SCOPED_TRACE("355 mm is only in the other table");
    ExpectLines(fan, {{Currency(-1, -1), 1.0}});
}

// The price rows by designation: the 710 mm type "T" fans under 711 mm, the "AT" articles by code.
TEST_F(FanPriceTest, PriceRowsByTheDesignation)
{
    // A diameter of 0 has no price row, so a fan priced with it must have been found by its
    // designation. The last case is the reverse: 450 can be priced for this maker, yet an unknown
    // AT article does not fall back on it.
    const struct
    {
        const char* what;
        const char* designation;
        const char* typeText;
        qint16 diameter;
        bool priced;
    } cases[] = {
        {"TLZ710 of type T: the 711 row", "TLZ710", "T", 0, true},
        {"THLZ710 of type T", "THLZ710", "T", 0, true},
        {"TLZ710 of another type: its diameter", "TLZ710", "S", 0, false},
        {"an AT article", "AT 15-15 ", "", 0, true},
        {"an AT article with a quote", "AT 18-18 O'R", "", 0, true},
        {"an unknown AT article", "AT 99-99", "", 450, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CVentMandata& fan = Fan(CVentMandata::kMakerZiehlAbegg, "X", c.designation, c.diameter);
        fan.chosenFan.typeText = c.typeText;
        fan.BuildPriceItems();
        // Two lines are the motor and the fan; one is the line that stands for a missing price.
        EXPECT_EQ(fan.m_price.lines.size(), c.priced ? 2 : 1);
    }
}

// A complete sample fan through the section's price: its own lines and its accessory lines.
TEST_F(FanPriceTest, ASampleFanIsPricedEndToEnd)
{
    CVentMandata& fan = Fan(CVentMandata::kMakerComefri, "NPL450-CL2-S4", "NPL 450 CL2", 450);
    // The accessory catalogue and the sheet metal pieces are loaded before the area is computed
    // and the option applied, and the completeness flags come last. ComputePrice then finds a fan
    // with its accessories in place.
    fan.LoadAccessoryCatalogue(theApp.m_pRsAccessories);
    fan.LoadSheetMetalPieces();
    fan.ComputeSheetMetalArea();
    fan.ApplyAccessoryValue(56, 157, false);
    fan.m_state.calculated = true;
    fan.selection.selectedRow = 1;
    fan.motor.rowNumber = 3;
    ASSERT_TRUE(fan.IsComplete());
    Currency total;
    fan.ComputePrice(total);

    // Adds up the GOLFARE pieces the section itself lists, each at its quantity. The expected
    // total has no other sheet metal in it, so a price on another piece would show as a
    // difference.
    Currency sheetMetal;
    for (const CQuotaLamiera& piece : std::as_const(fan.m_price.sheetMetal)) {
        if (piece.priceCode == u"GOLFARE")
            sheetMetal += ScaleCurrency(piece.quantity, SamplePrice(QStringLiteral("GOLFARE")));
    }
    const Currency expected = SamplePrice(QStringLiteral("MOTIE1-2P-3")) + FanRow("PREZZI VENTILATORI", 450, 4)
                              + SamplePrice(QStringLiteral("GIUNTOVENT")) + sheetMetal;
    EXPECT_EQ(total, expected);
    EXPECT_TRUE(fan.HasOwnPriceLines());
}

// --- Formula variables and the table condition ----------------------------------------------------

class FanFormulaTest : public testing::Test
{
protected:
    ScopedDiscounts discounts;
    ScopedSectionConfig config;
    COffer offer;
};

// Reads each variable from the field it depends on. The names are found in either case, as serrinv
// shows. SERR is 1 because size 12 lies in its range, and SCONTO1 is what the discount leaves, 1 -
// 0.25 = 0.75.
TEST_F(FanFormulaTest, FormulaVariablesOfTheFan)
{
    CVentMandata& fan = PlaceFan(offer, 3, 2);
    offer.EditUnit().m_nModelNumber = 12;
    fan.impellerDiameter = 450;
    fan.chosenFan.speedRpm = 1450;
    // Filled in the order of the struct's fields: LBOCCA gives back 400, ABOCCA 350 and LALTO 670,
    // and 830 is the fan height. A field inserted among them would shift these values.
    fan.dimensions = {400, 350, 670, 830, 120, 80, 0.0, 0, 0, 0, 0};
    // The third value, 30, counts twice in ALTBAS, while the first, 50, and the 50 mm profile
    // count once: 60 + 50 + 50 + 830 = 990.
    fan.baseFrame = {50.0, 0.0, 30.0, 0.0, 0.0};
    fan.motor.currentA = 6.4;
    fan.motor.ratedPowerKw = 3.0;
    fan.m_nFanCount = 2;
    fan.selection.maker = 3;
    fan.selection.technology = 4;
    fan.sideFlag = true;
    g_Discounts[3] = 0.25;
    const struct
    {
        const char* name;
        double value;
    } cases[] = {
        {"SERR", 1.0}, {"serrinv", 1.0}, {"SERR2", 0.0}, {"SERR2INV", 0.0},
        {"DIAM", 450.0}, {"NGIRI", 1450.0}, {"ABOCCA", 350.0}, {"LBOCCA", 400.0}, {"LALTO", 670.0},
        // 2 x 30 + 50 + 50 + the fan height
        {"ALTBAS", 60.0 + 50.0 + 50.0 + 830.0},
        {"SCONTO1", 0.75}, {"INVERTI", 1.0}, {"MOTCURRENT", 6.4}, {"COSTRFAN", 3.0}, {"NUMFAN", 2.0},
        {"MOTOR", 3.0}, {"ECZIEHL", 1.0}, {"LENFAN_CALC", 0.0},
        // the base's
        {"PROF", 50.0}, {"SECT", 21.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(fan.GetFormulaVariable(QLatin1String(c.name)), c.value);
    }
}

// Uses one fan at position 3 of 4 throughout, so each block starts from what the block before it
// left behind. The order of the blocks matters when one is added or moved.
TEST_F(FanFormulaTest, VariablesByTheOptionsAndTheUnit)
{
    CVentMandata& fan = PlaceFan(offer, 4, 3);
    fan.dimensions.lalto = 670;
    fan.dimensions.fanHeight = 830;
    // With an empty base frame, ALTBAS is just the height plus one 50 mm profile.
    fan.baseFrame = {0.0, 0.0, 0.0, 0.0, 0.0};
    // Holds the fan by reference, so each call sees the fields as they are at that moment.
    const auto value = [&fan](const char* name) { return fan.GetFormulaVariable(QLatin1String(name)); };

    // SERR covers sizes 7 to 21 and SERR2 starts at 22; size 6 sets neither. Outlet 160 switches
    // both off even for a size in range. With the split at 4 the fan at position 3 takes the
    // return size, and with the split at 3 the supply size.
    const struct
    {
        const char* what;
        int returnSize;
        int supplySize;
        int split;
        int outlet;
        double serr;
        double serr2;
    } sizes[] = {
        {"size 7", 0, 7, -1, 159, 1.0, 0.0},
        {"size 21", 0, 21, -1, 159, 1.0, 0.0},
        {"size 22", 0, 22, -1, 159, 0.0, 1.0},
        {"size 6", 0, 6, -1, 159, 0.0, 0.0},
        {"the outlet on the fan", 0, 12, -1, 160, 0.0, 0.0},
        {"before the split: the return part's size", 22, 12, 4, 159, 0.0, 1.0},
        {"at the split: the supply part's size", 22, 12, 3, 159, 1.0, 0.0},
    };
    for (const auto& c : sizes) {
        SCOPED_TRACE(c.what);
        offer.EditUnit().m_nReturnModelNumber = c.returnSize;
        offer.EditUnit().m_nModelNumber = c.supplySize;
        offer.EditUnit().m_nSplitIndex = c.split;
        fan.SetAccessoryValue(CVentMandata::kOutletKind, c.outlet);
        EXPECT_EQ(value("SERR"), c.serr);
        EXPECT_EQ(value("SERRINV"), c.serr);
        EXPECT_EQ(value("SERR2"), c.serr2);
        EXPECT_EQ(value("SERR2INV"), c.serr2);
    }
    // The last case left a split at the fan's own position; the blocks below work on a unit
    // without one.
    offer.EditUnit().m_nSplitIndex = -1;

    // Discharges 149 and -2 stack LALTO, 670 + 50 = 720, while 148 and -3 stack the fan height,
    // 830 + 50 = 880.
    const struct
    {
        const char* what;
        int discharge;
        double altbas;
    } bases[] = {
        {"149: LALTO", 149, 670.0 + 50.0}, {"-2: LALTO", -2, 720.0}, {"148: the fan height", 148, 880.0},
        {"-3: the fan height", -3, 880.0},
    };
    for (const auto& c : bases) {
        SCOPED_TRACE(c.what);
        fan.SetAccessoryValue(CVentMandata::kDischargeKind, c.discharge);
        EXPECT_EQ(value("ALTBAS"), c.altbas);
    }

    fan.chosenFan.designation = "TLZ710";
    fan.chosenFan.typeText = "T";
    fan.impellerDiameter = 710;
    // The same exception as in the price rows: TLZ710 and THLZ710 of type T count as 711, so they
    // stay apart from other fans of 710 mm.
    EXPECT_EQ(value("DIAM"), 711.0);
    fan.chosenFan.typeText = "S";
    EXPECT_EQ(value("DIAM"), 710.0);
    fan.chosenFan.designation = "THLZ710";
    fan.chosenFan.typeText = "T";
    EXPECT_EQ(value("DIAM"), 711.0);

    g_Discounts[3] = 0.0;
    EXPECT_EQ(value("SCONTO1"), 1.0);

    // A door width below 1000 is given as it is, and from 1000 on it is halved.
    fan.m_casing.door.widthMm = 999.0;
    EXPECT_EQ(value("LPORTA"), 999.0);
    fan.m_casing.door.widthMm = 1000.0;
    EXPECT_EQ(value("LPORTA"), 500.0);

    // the fan before the last section closes its module: 1240 - 50 mm long; 2000.5 - 50 - 1190
    fan.m_casing.storedModuleLengthMm = 2000.5;
    // The exact result is 760.5; the half millimetre is cut off.
    EXPECT_EQ(value("LENFAN_CALC"), 760.0);
    fan.sideFlag = false;
    EXPECT_EQ(value("INVERTI"), 0.0);
    fan.selection.technology = CVentMandata::kBasicMotor;
    EXPECT_EQ(value("ECZIEHL"), 0.0);
}

// CONDOMEGA1 to 5 by the section before the fan and the width of its part.
TEST_F(FanFormulaTest, OmegaConditionsByThePreviousSection)
{
    // Conditions 1 and 2 tell an ordinary or absent previous section from a junction, type 25.
    // Above 1800 mm, and not at 1800 itself, condition 3 joins in, or condition 4 after a
    // junction. A type 6 section without length turns condition 1 off and condition 5 on; with a
    // length it counts as ordinary.
    const struct
    {
        const char* what;
        int fanPosition;
        int previousType;
        double previousLength;
        double width;
        std::array<double, 5> values;
    } cases[] = {
        {"no previous section, 1500 mm", 1, 0, 0.0, 1500.0, {1, 0, 0, 0, 0}},
        {"no previous section, above 1800 mm", 1, 0, 0.0, 1801.0, {1, 0, 1, 0, 0}},
        {"after a plain section of 1800 mm", 2, 16, 500.0, 1800.0, {1, 0, 0, 0, 0}},
        {"after a junction", 2, 25, 500.0, 1500.0, {0, 1, 0, 0, 0}},
        {"after a junction, wide", 2, 25, 500.0, 2000.0, {0, 1, 0, 1, 0}},
        {"after a one-damper chamber without length", 2, 6, 0.0, 2000.0, {0, 0, 1, 0, 1}},
        {"after a one-damper chamber with a length", 2, 6, 300.0, 1500.0, {1, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        offer.ClearSections();
        // For position 1 nothing is placed before the fan, which makes the case without a previous
        // section.
        if (c.fanPosition > 1) {
            TestSection& previous = Place(offer, std::make_unique<TestSection>(c.previousType));
            previous.length = c.previousLength;
        }
        CVentMandata& fan = Place(offer, std::make_unique<CVentMandata>());
        offer.RenumberSections(false);
        offer.EditUnit().m_dWidth = c.width;
        for (int i = 0; i < 5; ++i) {
            SCOPED_TRACE(i + 1);
            // The names count from 1 and the array from 0; the lower case again shows that case
            // does not matter.
            EXPECT_EQ(fan.GetFormulaVariable(QStringLiteral("condomega%1").arg(i + 1)), c.values[std::size_t(i)]);
        }
    }
}

// CONDGIUNTO: the fan's row by article code or diameter, a quote kept as a character through the
// formula language's condition; any other name is the base's.
TEST_F(FanFormulaTest, JointConditionByArticleOrDiameter)
{
    CVentMandata& fan = PlaceFan(offer, 3, 2);
    fan.impellerDiameter = 450;
    QString text;
    fan.chosenFan.designation = "NPL 450";
    fan.GetTableCondition(text, QStringLiteral("condgiunto"));
    EXPECT_EQ(text, u"DIAMETRO = 450");

    fan.chosenFan.designation = "AT 18-18 O'R ";
    fan.GetTableCondition(text, QStringLiteral("CONDGIUNTO"));
    // The space at the end is gone and the quote is doubled, as a text literal in the condition
    // requires.
    EXPECT_EQ(text, u"CODICEAT = 'AT 18-18 O''R'");
    // Knows one column and answers nothing for other names, so the translation succeeds on
    // CODICEAT alone.
    const auto columns = [](const QString& name) -> std::optional<ConditionColumn> {
        if (name.compare(u"CODICEAT", Qt::CaseInsensitive) == 0)
            return ConditionColumn{QStringLiteral("CODICEAT"), ConditionColumn::Kind::Text};
        return std::nullopt;
    };
    const std::optional<SqlCondition> sql = TranslateCondition(text, columns);
    ASSERT_TRUE(sql.has_value());
    // After translation the article is a bound value with its single quote back, so the doubling
    // does not reach the lookup.
    EXPECT_EQ(sql->values, (QVariantList{QStringLiteral("AT 18-18 O'R")}));

    fan.GetTableCondition(text, QStringLiteral("CONDOTHER"));
    // The answer replaces the article condition still in the text from the call before.
    EXPECT_EQ(text, u"-1");
}
