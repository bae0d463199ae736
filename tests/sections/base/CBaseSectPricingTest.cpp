#include "app/CZEFApp.h"
#include "platform/values/NumberHelpers.h"
#include "platform/db/CCachedRecordset.h"
#include "platform/db/CDBSessions.h"
#include "platform/db/CDataSource.h"
#include "platform/db/DatabaseSchema.h"
#include "platform/messages/MessageBox.h"

#include "support/FakeUnit.h"
#include "support/TestDatabases.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>

// The price lines of a section against a price table of the test's own articles ("T-..."), kept
// in the application's price cache as the program keeps PREZZI. Amounts are worked by hand: a
// line counts price × quantity cut toward zero to cents.

namespace {

// A unit whose height the test sets; the door hardware must ask for the part from the split on.
class HeightUnit : public FakeUnit
{
public:
    double GetHeight(int position) const override { return position == 99 ? height : -1.0; }
    double height = 1200.0;
};

// A section whose own lines are (code, quantity) pairs, priced as a kind prices them; its price
// table adjustment multiplies by a factor.
class PricedSection : public FakeSection
{
public:
    PricedSection() : FakeSection(6) { m_state.loaded = true; }

    void BuildPriceItems() override
    {
        m_price.lines.clear();
        QStringList codes;
        for (const auto& [code, quantity] : ownLines) {
            codes.append(code);
            m_price.lines.append(priceInfo());
            m_price.lines.last().quantity = quantity;
        }
        LookupPriceCodes(codes, false);
        // LookupPriceCodes sets "-1" lines to quantity 0; the others keep the kind's quantity
    }
    void AdjustPrice(Currency& price) override { price = ScaleCurrency(adjustFactor, price); }
    double GetFormulaVariable(const QString& name) override
    {
        return variables.contains(name) ? variables.value(name) : FakeSection::GetFormulaVariable(name);
    }

    // a chosen accessory of its own kind with that price code
    void Choose(int kind, const QString& code, qint32 number = -1)
    {
        CValAccessorioInfo value;
        value.valueId = 1000 + kind;
        value.kind = kind;
        value.priceCode = code;
        value.number = number;
        m_accessories.values.insert(value.valueId, value);
        ApplyAccessoryValue(kind, value.valueId, false);
    }

    // a sheet-metal piece priced by its code; the reference holds until the next piece is added
    CQuotaLamiera& AddPiece(const QString& code, double quantity, int kind = 1, const QString& condition = {})
    {
        CQuotaLamiera& piece = m_price.sheetMetal.emplace_back();
        piece.kind = kind;
        piece.priceCode = code;
        piece.quantity = quantity;
        piece.condition = condition;
        return piece;
    }

    QList<std::pair<QString, double>> ownLines;
    double adjustFactor = 1.0;
    QHash<QString, double> variables;
};

// one field of every line
template <typename T>
QList<T> Column(const QList<priceInfo>& lines, T priceInfo::*field)
{
    QList<T> column;
    for (const priceInfo& line : lines)
        column.append(line.*field);
    return column;
}

QStringList Codes(const QList<priceInfo>& lines)
{
    return Column(lines, &priceInfo::code);
}

QList<double> Quantities(const QList<priceInfo>& lines)
{
    return Column(lines, &priceInfo::quantity);
}

class SectionPricing : public testing::Test
{
protected:
    void SetUp() override
    {
        databases = std::make_unique<TestDatabases>(DbEngine::SQLite);
        ZEF_REQUIRE_DATABASES(*databases);
        ASSERT_TRUE(DatabaseSchema::prepare(QStringLiteral("prezzi"), databases->settings()));
        ASSERT_TRUE(OpenDatabase(QStringLiteral("prezzi"), source, databases->settings()));
        ASSERT_TRUE(prices.Open(source));
        ASSERT_TRUE(prices.ExecuteSQL(QStringLiteral(
            "INSERT INTO PREZZI (CODINTERNO, PREZZO, VALOREA, VALOREB, VALOREC, DESCRIZIONE, IDDESCRDB) VALUES "
            "('T-10.01', 10.01, 0, 0, 0, 'Ten', 0), "
            "('T-5', 5, 0.5, 2, 3, 'Five', 4242), "
            "('T-NULL', 7, NULL, NULL, NULL, NULL, NULL)")));
        // the door hardware at prices of the test's own
        ASSERT_TRUE(prices.ExecuteSQL(QStringLiteral(
            "UPDATE PREZZI SET PREZZO = CASE CODINTERNO WHEN 'CERNIERA' THEN 4 WHEN 'MAN35' THEN 6 ELSE 8 END "
            "WHERE CODINTERNO IN ('CERNIERA', 'MAN35', 'MAN50')")));
        ASSERT_TRUE(theApp.m_pRsPrices.Open(prices, QStringLiteral("SELECT * FROM PREZZI ORDER BY CODINTERNO, 1")));
        ASSERT_TRUE(theApp.m_pRsPrices.SetIndex(QStringLiteral("CODINTERNO")));
        theApp.m_pRsPrices.Bind(theApp.m_accPrices);
        section = &unit.AddSection();
    }
    void TearDown() override { theApp.m_pRsPrices.Close(); }

    // The test's unit with one priced section on it.
    struct Unit : HeightUnit
    {
        PricedSection& AddSection()
        {
            m_own = std::make_unique<PricedSection>();
            m_own->m_pUnit = this;
            m_own->SetPosition(1);
            return *m_own;
        }
        std::unique_ptr<PricedSection> m_own;
    };

    Currency Price()
    {
        Currency total;
        section->ComputePrice(total);
        EXPECT_EQ(total, section->m_price.total) << "the section keeps its total";
        return total;
    }

    platform::MessageCapture capture;
    std::unique_ptr<TestDatabases> databases;
    CDataSource source;
    CDBPrezzi prices;
    Unit unit;
    PricedSection* section = nullptr;
};

} // namespace

// --- Looking codes up ------------------------------------------------------------------------------

// Each code fills the line at its index; "-1" empties the line, "AUTO" takes the section's own
// price, an unknown code the invalid price; a known one its price (through AdjustPrice), values,
// description and text number.
TEST_F(SectionPricing, EachCodeFillsItsLineFromThePriceTable)
{
    const struct {
        const char* code;
        Currency price;
        double quantity;
        QString description;
        std::array<double, 3> values;
        qint16 textFlag;
        qint32 descriptionText;
    } cases[] = {
        {"-1", Currency(), 0.0, "old", {9, 9, 9}, -1, -1},
        {"AUTO", Currency(123, 4500), 4.0, "old", {9, 9, 9}, 7, 11},  // 123.456 cut to cents
        {"T-MISSING", Currency(-1, -1), 4.0, "", {9, 9, 9}, 7, 11},
        {"T-5", Currency(5, 0), 4.0, "Five", {0.5, 2, 3}, 7, 4242},
        {"t-5", Currency(5, 0), 4.0, "Five", {0.5, 2, 3}, 7, 4242},  // codes are sought case-blind
        {"T-NULL", Currency(7, 0), 4.0, "", {0, 0, 0}, -1, -1},
        {"T-10.01", Currency(10, 100), 4.0, "Ten", {0, 0, 0}, -1, -1},  // text number 0: none
    };
    section->m_price.autoPrice = 123.456;
    for (const auto& c : cases) {
        priceInfo line;
        line.price = Currency(3, 0);
        line.quantity = 4.0;
        line.description = QStringLiteral("old");
        line.values = {9, 9, 9};
        line.textFlag = 7;
        line.descriptionText = 11;
        section->m_price.accessoryLines = {line};
        section->LookupPriceCodes({QString::fromUtf8(c.code)}, true);
        const priceInfo& filled = section->m_price.accessoryLines.at(0);
        EXPECT_EQ(filled.price, c.price) << c.code;
        EXPECT_EQ(filled.quantity, c.quantity) << c.code;
        EXPECT_EQ(filled.description, c.description) << c.code;
        EXPECT_EQ(filled.values, c.values) << c.code;
        EXPECT_EQ(filled.textFlag, c.textFlag) << c.code;
        EXPECT_EQ(filled.descriptionText, c.descriptionText) << c.code;
        EXPECT_EQ(filled.code, QString::fromUtf8(c.code));
    }
    EXPECT_EQ(Currency(-1, -1), Currency::fromDouble(-1.0001));

    section->adjustFactor = 1.5;
    section->m_price.accessoryLines = {priceInfo()};
    section->LookupPriceCodes({QStringLiteral("T-10.01")}, true);
    EXPECT_EQ(section->m_price.accessoryLines[0].price, Currency(15, 100)) << "10.01 × 1.5 = 15.015";
}

// The selector chooses the list; codes and lines are paired as far as both reach.
TEST_F(SectionPricing, CodesFillOnlyTheLinesTheyReach)
{
    priceInfo kept;
    kept.price = Currency(42, 0);
    section->m_price.lines.append({kept, kept, kept});
    section->m_price.accessoryLines = {kept};
    section->LookupPriceCodes({QStringLiteral("T-5"), QStringLiteral("T-10.01")}, false);
    EXPECT_EQ(section->m_price.lines[0].price, Currency(5, 0));
    EXPECT_EQ(section->m_price.lines[1].price, Currency(10, 100));
    EXPECT_EQ(section->m_price.lines[2].price, Currency(42, 0)) << "a line beyond the codes keeps its price";
    EXPECT_EQ(section->m_price.accessoryLines[0].price, Currency(42, 0)) << "the other list is not touched";

    section->m_price.lines.resize(1);
    section->LookupPriceCodes({QStringLiteral("T-10.01"), QStringLiteral("T-MISSING")}, false);
    EXPECT_EQ(section->m_price.lines.size(), 1) << "codes beyond the lines add none";
    EXPECT_EQ(section->m_price.lines[0].price, Currency(10, 100));
}

// --- The section's total --------------------------------------------------------------------------

TEST_F(SectionPricing, TheTotalAddsEveryLineAtItsPriceTimesItsQuantity)
{
    using Lines = QList<std::pair<QString, double>>;
    Lines tenLines;
    for (int i = 0; i < 10; ++i)
        tenLines.append({QStringLiteral("T-5"), 1.0});
    Lines oneMissing = tenLines;
    oneMissing[6].first = QStringLiteral("T-MISSING");

    const struct { const char* name; Lines lines; Currency total; } cases[] = {
        {"quantity 1 adds the price", {{"T-10.01", 1.0}}, Currency(10, 100)},
        {"2.5 × 10.01 = 25.025, cut to cents", {{"T-10.01", 2.5}}, Currency(25, 200)},
        {"0.3333 × 10.01 = 3.336333", {{"T-10.01", 0.3333}}, Currency(3, 3300)},
        {"\"-1\" adds nothing", {{"T-10.01", 1.0}, {"-1", 3.0}}, Currency(10, 100)},
        {"\"AUTO\" is the section's own price", {{"AUTO", 2.0}}, Currency(199, 9800)},
        {"ten lines", tenLines, Currency(50, 0)},
        {"one missing among ten", oneMissing, Currency(-1, -1)},
        {"a missing first line", {{"T-MISSING", 1.0}, {"T-5", 1.0}}, Currency(-1, -1)},
        {"no lines", {}, Currency()},
    };
    section->m_price.autoPrice = 99.99;
    for (const auto& c : cases) {
        section->ownLines = c.lines;
        EXPECT_EQ(Price(), c.total) << c.name;
    }
}

// The accessory lines count after the own lines, and a missing article there too leaves the
// section unpriced.
TEST_F(SectionPricing, TheAccessoryLinesCountAfterTheOwnLines)
{
    section->ownLines = {{"T-10.01", 1.0}};
    section->Choose(1, QStringLiteral("T-5"));
    EXPECT_EQ(Price(), Currency(15, 100));
    section->Choose(2, QStringLiteral("T-MISSING"));
    EXPECT_EQ(Price(), Currency(-1, -1));
    EXPECT_EQ(Codes(section->m_price.accessoryLines), (QStringList{"T-5", "T-MISSING"}));
}

// An incomplete section costs nothing and builds no lines: the lines of the last pricing stay.
TEST_F(SectionPricing, AnIncompleteSectionCostsNothing)
{
    section->ownLines = {{"T-10.01", 1.0}};
    section->Choose(1, QStringLiteral("T-MISSING"));
    for (const auto& [loaded, calculated] : {std::pair{false, true}, std::pair{true, false}}) {
        section->m_state.loaded = loaded;
        section->m_state.calculated = calculated;
        section->m_price.total = Currency(77, 0);
        section->m_price.accessoryLines = {priceInfo()};
        EXPECT_EQ(Price(), Currency());
        EXPECT_TRUE(section->m_price.lines.isEmpty());
        EXPECT_EQ(section->m_price.accessoryLines.size(), 1);
    }
}

// --- Door hardware -----------------------------------------------------------------------------------

// Handles and hinges by the height of the unit's part from the split on; the handle's code by the
// panel thickness, another code keeping the one before.
TEST_F(SectionPricing, DoorHardwareFollowsTheUnitHeightAndPanelThickness)
{
    const struct { double height; int handles, hinges; } heights[] = {
        {900, 1, 2}, {1000, 1, 2}, {1000.5, 2, 2}, {1200, 2, 2}, {1600, 2, 2}, {1600.5, 3, 3}, {1800, 3, 3},
    };
    const struct { qint16 panelCode; const char* handleCode; } panels[] = {
        {1, "MAN35"}, {2, "MAN50"}, {3, "BEFORE"}, {0, "BEFORE"},
    };
    for (const auto& h : heights) {
        for (const auto& p : panels) {
            unit.height = h.height;
            unit.EditUnit().m_nPanelThicknessCode = p.panelCode;
            section->m_casing.door.handleCode = QStringLiteral("BEFORE");
            section->SelectDoorHardware();
            EXPECT_EQ(section->m_casing.door.handleCount, h.handles) << h.height;
            EXPECT_EQ(section->m_casing.door.hingeCount, h.hinges) << h.height;
            EXPECT_EQ(section->m_casing.door.handleCode, QString::fromUtf8(p.handleCode)) << p.panelCode;
        }
    }
}

// --- Accessory lines -----------------------------------------------------------------------------------

TEST_F(SectionPricing, NothingChosenGivesNoAccessoryLines)
{
    section->m_price.accessoryLines = {priceInfo()};
    section->AddHinges();
    EXPECT_TRUE(section->m_price.accessoryLines.isEmpty());
    EXPECT_EQ(section->m_casing.door.hingeCount, 0) << "no door, no hardware chosen";
}

// The hinge line alone, and the handle line before it: each takes its count.
TEST_F(SectionPricing, DoorFlagsGiveHandleAndHingeLinesWithTheirCounts)
{
    const struct { bool handles, hinges; double height; QStringList codes; QList<double> quantities; Currency total; } cases[] = {
        {false, true, 1200, {"CERNIERA"}, {2}, Currency(8, 0)},
        {false, true, 1800, {"CERNIERA"}, {3}, Currency(12, 0)},
        {true, true, 1200, {"MAN50", "CERNIERA"}, {2, 2}, Currency(24, 0)},
        {true, true, 900, {"MAN50", "CERNIERA"}, {1, 2}, Currency(16, 0)},
        {true, false, 1800, {"MAN50"}, {3}, Currency(24, 0)},
    };
    for (const auto& c : cases) {
        unit.height = c.height;
        section->m_casing.door.hasHandles = c.handles;
        section->m_casing.door.hasHinges = c.hinges;
        EXPECT_EQ(Price(), c.total) << c.height;
        EXPECT_EQ(Codes(section->m_price.accessoryLines), c.codes) << c.height;
        EXPECT_EQ(Quantities(section->m_price.accessoryLines), c.quantities) << c.height;
    }
}

// Plain codes first in the order of the kinds, then the pieces, the handles and the hinges; a code
// with "=" after its first character gets no line, a formula code a line of its own at the end.
TEST_F(SectionPricing, AccessoryLinesComeInKindOrderBeforeTheDoorLines)
{
    section->variables.insert(QStringLiteral("AREA"), 2.5);
    section->m_strDescription = QStringLiteral("Mixing chamber");
    section->Choose(30, QStringLiteral("T-10.01"));
    section->Choose(10, QStringLiteral("T-5"));
    section->Choose(15, QStringLiteral("T-5=2"));
    section->Choose(20, QStringLiteral("=@AREA@*4"));
    section->Choose(25, QStringLiteral("=12.344"), 3);
    section->Choose(5, QString());
    section->Choose(35, QStringLiteral("-1"));
    section->AddPiece(QStringLiteral("T-10.01"), 2.0);
    section->m_casing.door.hasHandles = section->m_casing.door.hasHinges = true;
    unit.height = 1200;

    // 5 + 10.01 + 0 + 2 × 10.01 + 2 × 8 + 2 × 4 + 10 + 3 × 12.34
    EXPECT_EQ(Price(), Currency(106, 500));
    EXPECT_EQ(Codes(section->m_price.accessoryLines),
              (QStringList{"T-5", "T-10.01", "-1", "T-10.01", "MAN50", "CERNIERA", "", ""}));
    EXPECT_EQ(Quantities(section->m_price.accessoryLines), (QList<double>{1, 1, 0, 2, 2, 2, 1, 3}));
    const priceInfo& formula = section->m_price.accessoryLines[6];
    EXPECT_EQ(formula.price, Currency(10, 0));
    EXPECT_EQ(formula.description, u"Mixing chamber");
    EXPECT_EQ(formula.textFlag, -1);
    EXPECT_EQ(section->m_price.accessoryLines[7].price, Currency(12, 3400)) << "cut to cents";
}

// A piece's line takes its quantity; the piece takes the line's description, the price of its
// quantity cut to cents and, when the article gives one, its weight a piece.
TEST_F(SectionPricing, PricedPiecesTakeTheirLinesPriceDescriptionAndWeight)
{
    section->Choose(1, QStringLiteral("T-5"));
    section->Choose(2, QStringLiteral("=1"));
    section->AddPiece(QStringLiteral("T-10.01"), 2.5).weight = 9.0;
    section->AddPiece(QString(), 4.0, 2).price = Currency(1, 0);
    section->AddPiece(QStringLiteral("T-5"), 3.0);
    section->conditions.insert(QStringLiteral("LUGCODE"), QStringLiteral("T-5"));
    section->AddPiece(QStringLiteral("=LUGCODE"), 1.0);
    const CQuotaLamiera& flange = section->m_price.sheetMetal[0];
    const CQuotaLamiera& unpriced = section->m_price.sheetMetal[1];
    const CQuotaLamiera& lug = section->m_price.sheetMetal[2];
    const CQuotaLamiera& byCondition = section->m_price.sheetMetal[3];

    // 5 + 2.5 × 10.01 + 3 × 5 + 5 + 1
    EXPECT_EQ(Price(), Currency(51, 200));
    EXPECT_EQ(Codes(section->m_price.accessoryLines), (QStringList{"T-5", "T-10.01", "T-5", "T-5", ""}));
    EXPECT_EQ(Quantities(section->m_price.accessoryLines), (QList<double>{1, 2.5, 3, 1, 1}));

    EXPECT_EQ(flange.price, Currency(25, 200));
    EXPECT_EQ(flange.description, u"Ten");
    EXPECT_EQ(flange.weight, 0.0) << "the article gives no weight";
    EXPECT_TRUE(flange.included);
    EXPECT_EQ(lug.price, Currency(15, 0));
    EXPECT_EQ(lug.weight, 1.5) << "3 × 0.5 kg";
    EXPECT_EQ(byCondition.description, u"Five");
    EXPECT_EQ(unpriced.price, Currency(1, 0)) << "a piece of kind 2 is never priced";
    EXPECT_FALSE(unpriced.included);
}

// A piece whose condition is 0 gets no line and keeps what the last pricing gave it; a condition
// that cannot be evaluated counts the piece in.
TEST_F(SectionPricing, APieceLeftOutByItsConditionKeepsItsLastPrice)
{
    section->variables.insert(QStringLiteral("WITHLUG"), 0.0);
    section->AddPiece(QStringLiteral("T-5"), 2.0, 1, QStringLiteral("@WITHLUG@"));
    section->AddPiece(QStringLiteral("T-10.01"), 1.0, 1, QStringLiteral("@WITHLUG"));
    CQuotaLamiera& lug = section->m_price.sheetMetal[0];
    const CQuotaLamiera& broken = section->m_price.sheetMetal[1];
    lug.price = Currency(33, 0);
    lug.weight = 4.0;
    lug.description = QStringLiteral("before");

    EXPECT_EQ(Price(), Currency(10, 100));
    EXPECT_FALSE(lug.included);
    EXPECT_EQ(lug.price, Currency(33, 0));
    EXPECT_EQ(lug.weight, 4.0);
    EXPECT_EQ(lug.description, u"before");
    EXPECT_TRUE(broken.included);
    EXPECT_EQ(capture.texts().size(), 1) << "the broken condition is shown";

    section->variables.insert(QStringLiteral("WITHLUG"), 1.0);
    EXPECT_EQ(Price(), Currency(20, 100));
    EXPECT_EQ(lug.price, Currency(10, 0));
    EXPECT_EQ(Codes(section->m_price.accessoryLines), (QStringList{"T-5", "T-10.01"}));
}

// Formula lines come after the hinge line; the handle and hinge counts still reach their own lines.
// A formula that cannot be evaluated prices its line at -999, which leaves the section unpriced.
TEST_F(SectionPricing, FormulaLinesFollowTheDoorLines)
{
    section->Choose(1, QStringLiteral("=2*3.5"));
    section->Choose(2, QStringLiteral("=10"), 2);
    section->m_casing.door.hasHandles = section->m_casing.door.hasHinges = true;
    unit.height = 1800;
    unit.EditUnit().m_nPanelThicknessCode = 1;

    // 3 × 6 + 3 × 4 + 7 + 2 × 10
    EXPECT_EQ(Price(), Currency(57, 0));
    EXPECT_EQ(Codes(section->m_price.accessoryLines), (QStringList{"MAN35", "CERNIERA", "", ""}));
    EXPECT_EQ(Quantities(section->m_price.accessoryLines), (QList<double>{3, 3, 1, 2}));

    section->Choose(3, QStringLiteral("=@BROKEN"));
    EXPECT_EQ(Price(), Currency(-1, -1));
    EXPECT_EQ(section->m_price.accessoryLines.last().price, Currency(-999, 0));
    EXPECT_FALSE(capture.texts().isEmpty());
}
