#include "app/CatalogueTables.h"
#include "app/Currencies.h"
#include "offer/COffer.h"
#include "offer/DumpGrid.h"
#include "offer/OfferFakes.h"
#include "offer/PriceDetailDump.h"
#include "offer/RecordingCasing.h"
#include "platform/grid/CCoreGrid.h"
#include "platform/grid/GridCellControl.h"
#include "platform/grid/GridLayoutFile.h"
#include "platform/settings/Profile.h"
#include "platform/values/NumberHelpers.h"

#include "support/PriceDetailTesting.h"
#include "support/SampleEnglishTest.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

// The price detail that the pricing of a unit dumps with the sample English texts, on the shipped
// "emptydmp.ogl": its files, its rows cell by cell, and its amounts against the price computation.

namespace {

constexpr int kLabel = 3;
constexpr int kValue = 18;
constexpr int kHeadingValue = 13;
constexpr int kSecondNumber = 20;
constexpr int kAmount = 22;

// A section of the price the test gives, whose three dump blocks are one row each: its name and
// the block's.
class DumpedSection : public TestSection
{
public:
    DumpedSection(const QString& name, Currency price) : TestSection(10), m_name(name), m_givenPrice(price) {}
    void ComputePrice(Currency& total) override
    {
        total = m_givenPrice;
        m_price.hasOwnLines = true;
    }
    void FillGeneralDataGrid(CCoreGrid& grid) override { Mark(grid, "general"); }
    void FillDetailGrid(CCoreGrid& grid) override { Mark(grid, "detail"); }
    void FillProductionGrid(CCoreGrid& grid) override { Mark(grid, "production"); }

private:
    void Mark(CCoreGrid& grid, const char* block)
    {
        const int row = grid.GetRowCount() + 1;
        grid.InsertRows(row, 1);
        grid.SetValueRange(GridRange(row, kLabel), m_name + u' ' + QLatin1String(block));
    }
    QString m_name;
    Currency m_givenPrice;
};

QString Euro(Currency amount)
{
    return QStringLiteral("€ ") + FormatCurrency(amount);
}

Currency Cents(qint64 cents)
{
    return Currency::fromTenThousandths(cents * 100);
}

// The values of a row's cells that hold one, by column.
QMap<int, QString> Cells(const GridCore& grid, int row)
{
    QMap<int, QString> cells;
    for (int col = 1; col <= grid.GetColCount(); ++col) {
        if (!grid.GetValueRowCol(row, col).isEmpty())
            cells.insert(col, grid.GetValueRowCol(row, col));
    }
    return cells;
}

// the first row whose label is the text; 0 when none
int RowLabelled(const GridCore& grid, const QString& label)
{
    for (int row = 1; row <= grid.GetRowCount(); ++row) {
        if (grid.GetValueRowCol(row, kLabel) == label)
            return row;
    }
    return 0;
}

// the labels of the section blocks' rows, in grid order
QStringList BlockRows(const GridCore& grid)
{
    QStringList rows;
    for (int row = 1; row <= grid.GetRowCount(); ++row) {
        const QString label = grid.GetValueRowCol(row, kLabel);
        if (label.endsWith(QLatin1String(" general")) || label.endsWith(QLatin1String(" detail"))
            || label.endsWith(QLatin1String(" production")))
            rows.append(label);
    }
    return rows;
}

class PriceDetail : public SampleEnglishTest
{
protected:
    void SetUp() override
    {
        SampleEnglishTest::SetUp();
        ASSERT_TRUE(folders.ready);
        m_sheetPrices = g_SheetMetalPrices;
        g_SheetMetalPrices = {Cents(250), Cents(310), Cents(720), Cents(900), Cents(1100)};
        offer.EditHeader().m_strCustomer = QStringLiteral("ACME Klima");
        offer.EditUnit().m_strReference = QStringLiteral("AHU roof 2");
        offer.EditUnit().m_nAirFlow = 9036;
    }
    void TearDown() override { g_SheetMetalPrices = m_sheetPrices; }

    DumpedSection& Add(const char* name, Currency price)
    {
        return Place(offer, std::make_unique<DumpedSection>(QString::fromLatin1(name), price));
    }
    // the unit priced with its dump, and the dump read back
    void Dump(Currency* price = nullptr)
    {
        const Currency result = offer.CreateDetailDump(true);
        if (price)
            *price = result;
        std::unique_ptr<GridParam> layout = GridLayoutFile::Read(QStringLiteral("dmp/offerdmp.ogl"));
        ASSERT_TRUE(layout) << "the dump's layout is written";
        dump.SetParam(std::move(layout));
    }

    ScopedDumpFolders folders;
    COffer offer;
    CCoreGrid dump;

private:
    std::array<Currency, 5> m_sheetPrices;
};

TEST_F(PriceDetail, FilesAreNamedAfterTheOfferAndWrittenOnlyWithTheDumpFlag)
{
    Add("A", Currency(100, 0));
    const Currency price = offer.CreateDetailDump();
    EXPECT_TRUE(QDir(QStringLiteral("dmp")).isEmpty()) << "pricing alone writes nothing";

    EXPECT_EQ(offer.CreateDetailDump(true), price) << "the dump prices the unit as pricing alone does";
    EXPECT_TRUE(QFile::exists(QStringLiteral("dmp/offerdmp.ogl")));
    EXPECT_TRUE(QFile::exists(QStringLiteral("dmp/offerdmp.txt")));

    offer.EditHeader().m_nIdOffer = 125;
    offer.CreateDetailDump(true);
    EXPECT_TRUE(QFile::exists(QStringLiteral("dmp/125.ogl")));
    EXPECT_TRUE(QFile::exists(QStringLiteral("dmp/125.txt")));
}

TEST_F(PriceDetail, HeaderAndUnitRows)
{
    platform::profile().writeText(QStringLiteral("Options"), QStringLiteral("DITTA"), QStringLiteral("Nordic Air Oy"));
    Add("A", Currency(100, 0));
    Dump();

    const std::map<int, GridStyle>& header = dump.PrintSettings().header;
    ASSERT_EQ(header.size(), 2u);
    EXPECT_EQ(header.at(1).Value(), u"Nordic Air Oy");
    EXPECT_EQ(header.at(1).font.bold, true);
    EXPECT_EQ(header.at(2).Value(), u"PRICE DETAIL");

    EXPECT_EQ(Cells(dump, 1), (QMap<int, QString>{{kLabel, QStringLiteral("Unit ") + offer.BuildUnitCode(99)},
                                                  {kValue, QStringLiteral("Customer: ACME Klima")}}));
    // 9036 m3/h
    EXPECT_EQ(Cells(dump, 2), (QMap<int, QString>{{kLabel, QStringLiteral("Air flow 2.51 m³/s")},
                                                  {kValue, QStringLiteral("Reference: AHU roof 2")}}));
    EXPECT_EQ(dump.GetStyleRowCol(2, kLabel).font.bold, true);
    EXPECT_EQ(dump.GetStyleRowCol(2, kValue).font.bold, true);
    EXPECT_NE(dump.GetStyleRowCol(1, kLabel).font.bold, true);
    EXPECT_TRUE(Cells(dump, 3).isEmpty());
    EXPECT_TRUE(Cells(dump, 4).isEmpty());
    EXPECT_EQ(Cells(dump, 5).value(kLabel), u"Screws: galvanised steel");
}

// The screws row names the material of the unit's screws code and the price of a kilogram of
// that sheet; a code outside the sheet materials has no price.
TEST_F(PriceDetail, ScrewsRowByScrewsCode)
{
    Add("A", Currency(100, 0));
    struct Case
    {
        qint16 code;
        const char* label;
        qint64 cents; // -1: no price
    };
    const QString perKg = QStringLiteral("Sheet metal €/kg");
    for (const Case& c : {Case{1, "Screws: galvanised steel", 250}, Case{2, "Screws: plated steel", 310},
                          Case{3, "Screws: stainless steel", 720}, Case{4, "Screws: other material", 900},
                          Case{0, "Screws: other material", -1}, Case{6, "Screws: other material", -1}}) {
        offer.EditUnit().m_nScrews = c.code;
        Dump();
        const QString price = c.cents < 0 ? perKg : perKg + u' ' + FormatCurrency(Cents(c.cents));
        EXPECT_EQ(Cells(dump, 5), (QMap<int, QString>{{kLabel, QString::fromUtf8(c.label)}, {kValue, price}})) << c.code;
    }
}

// An imported offer's note takes three rows at the fifth row's place, which moves down.
TEST_F(PriceDetail, ImportNoteOfAnImportedOfferOnly)
{
    Add("A", Currency(100, 0));
    offer.EditHeader().m_strHeaderCode = QStringLiteral("AG-7");
    offer.EditHeader().m_nHeaderNumber1 = 2026;
    offer.EditHeader().m_nHeaderNumber2 = 318;
    offer.EditHeader().m_strHeaderDescr = QStringLiteral("offer-318.zef");
    Dump();
    EXPECT_EQ(Cells(dump, 5), (QMap<int, QString>{{kLabel, QStringLiteral("Imported offer")},
                                                  {kValue, QStringLiteral("2026")},
                                                  {kSecondNumber, QStringLiteral("318")},
                                                  {kAmount, QStringLiteral("AG-7")}}));
    EXPECT_EQ(dump.GetStyleRowCol(5, kLabel).font.size, 9.0);
    EXPECT_EQ(Cells(dump, 6), (QMap<int, QString>{{kValue, QStringLiteral("offer-318.zef")}}));
    EXPECT_TRUE(Cells(dump, 7).isEmpty());
    EXPECT_EQ(Cells(dump, 8).value(kLabel), u"Screws: galvanised steel");

    offer.EditHeader().m_strHeaderCode.clear();
    Dump();
    EXPECT_EQ(Cells(dump, 5).value(kLabel), u"Screws: galvanised steel") << "no note for an offer of our own";
    EXPECT_EQ(RowLabelled(dump, QStringLiteral("Imported offer")), 0);
}

// The blocks of every section in unit order after the unit's rows, then the price block with the
// price computation's amounts (the transport and the glossary lines among them, so that the total
// the discounts apply to is the sum of the rows above it), a new page after it, then the
// production list.
TEST_F(PriceDetail, SectionBlocksThenPriceBlockWithTheComputedAmounts)
{
    Add("A", Cents(100000));
    Add("B", Cents(23456));
    Add("C", Currency());
    offer.EditLines().m_arrExtraPrices = {{QStringLiteral("Transport crate"), Cents(15000)},
                              {QStringLiteral("Commissioning"), Cents(30000)}};
    // 100.00 less 10 %, twice
    offer.EditLines().m_arrGlossaryLines = {przgloss{QStringLiteral("Spare filters"), Cents(10000), 10, 2, QString()}};
    offer.EditUnit().m_curTransport = Currency(20, 0);
    offer.EditUnit().m_dDiscount = 10.0;
    offer.EditUnit().m_dDiscount1 = 5.0;
    offer.EditUnit().m_dDiscount2 = 0.0;
    Currency price;
    Dump(&price);

    EXPECT_EQ(BlockRows(dump), (QStringList{"A general", "A detail", "A production", "B general", "B detail",
                                            "B production", "C general", "C detail", "C production"}));
    EXPECT_EQ(RowLabelled(dump, QStringLiteral("A general")), 6) << "after the five rows of the unit";

    // S = 1234.56, X = 450.00, G = 180.00 and the transport, each discount cut to cents, + 0.45
    const Currency transport = offer.Figures().m_curTransportCost;
    EXPECT_EQ(transport, Cents(qRound64(offer.Figures().m_dPackingVolume * 2000.0))) << "20.00 a cubic metre";
    const Currency total = Cents(168456 + 18000) + transport;
    qint64 cents = total.tenThousandths() / 100 * 90 / 100;
    cents = cents * 95 / 100;
    ASSERT_EQ(price, Currency((cents + 45 + 50) / 100, 0));
    const QString transportLabel = QStringLiteral("Transport, %1 m³ at € 20.00 a m³").arg(FormatNumber(offer.Figures().m_dPackingVolume, 3));
    const int h = RowLabelled(dump, QStringLiteral("PRICE OF THE UNIT"));
    ASSERT_GT(h, RowLabelled(dump, QStringLiteral("C production")));
    EXPECT_EQ(Cells(dump, h).keys(), QList<int>{kLabel}) << "an empty value in the heading's column";
    EXPECT_EQ(dump.GetValueRowCol(h, kHeadingValue), QString());
    EXPECT_EQ(dump.GetStyleRowCol(h, kLabel).font.bold, true);
    // the list price rounded from the total, the price from the total after the discounts: each
    // rounding a line of its own, where it is not nothing
    const Currency listPrice((total.tenThousandths() / 100 + 45 + 50) / 100, 0);
    ASSERT_EQ(offer.Figures().m_curListPrice, listPrice) << "as the price sheet shows it";
    const auto rounding = [](Currency from, Currency to) {
        return from == to ? QList<QMap<int, QString>>{}
                          : QList<QMap<int, QString>>{{{kLabel, QStringLiteral("Rounding to whole units")}, {kValue, Euro(to - from)}}};
    };
    QList<QMap<int, QString>> expected{
        {},
        {{kLabel, QStringLiteral("Sum of the section prices")}, {kValue, Euro(Cents(123456))}},
        {},
        {{kLabel, QStringLiteral("Total of the sections")}, {kValue, Euro(Cents(123456))}},
        {{kLabel, QStringLiteral("Extra price lines")}},
        {{kLabel, QStringLiteral("Transport crate")}, {kAmount, Euro(Cents(15000))}},
        {{kLabel, QStringLiteral("Commissioning")}, {kAmount, Euro(Cents(30000))}},
        {{kLabel, QStringLiteral("Total of the extra lines")}, {kValue, Euro(Cents(45000))}},
        {{kLabel, transportLabel}, {kValue, Euro(transport)}},
        {{kLabel, QStringLiteral("Glossary price lines")}, {kValue, Euro(Cents(18000))}},
        {{kLabel, QStringLiteral("Total before discounts")}, {kValue, Euro(total)}},
    };
    expected += rounding(total, listPrice);
    expected.append({{kLabel, QStringLiteral("List price")}, {kValue, Euro(listPrice)}});
    expected.append({{kLabel, QStringLiteral("Discounts %")}, {kValue, QStringLiteral("10.0 + 5.0 + 0.0")}});
    expected.append({{kLabel, QStringLiteral("Total after discounts")}, {kValue, Euro(Cents(cents))}});
    expected += rounding(Cents(cents), price);
    expected.append({{kLabel, QStringLiteral("Unit price")}, {kValue, Euro(price)}});
    const int unitPriceRow = h + int(expected.size());
    expected += QList<QMap<int, QString>>{{}, {}};
    for (int i = 0; i < expected.size(); ++i)
        EXPECT_EQ(Cells(dump, h + 1 + i), expected[i]) << "row " << h + 1 + i;
    // bold: the section sum's value alone, the sections' total and the two sums of the block
    EXPECT_NE(dump.GetStyleRowCol(h + 2, kLabel).font.bold, true);
    EXPECT_EQ(dump.GetStyleRowCol(h + 2, kValue).font.bold, true);
    for (const int row : {h + 4, h + 8, h + 11})
        EXPECT_EQ(dump.GetStyleRowCol(row, kLabel).font.bold, true) << row;
    EXPECT_NE(dump.GetStyleRowCol(unitPriceRow, kLabel).font.bold, true);

    // the page ends with the row after the unit price
    EXPECT_TRUE(dump.GetRowBreaks().contains(unitPriceRow + 2));
    // 43 rows and one for each extra line, then the production list
    const int list = RowLabelled(dump, QStringLiteral("PRODUCTION LIST"));
    EXPECT_GT(list, h + 44);

    QFile text(QStringLiteral("dmp/offerdmp.txt"));
    ASSERT_TRUE(text.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(text.readAll()).contains(QStringLiteral("Unit price\t")));
}

TEST_F(PriceDetail, AUnitPricedInAnotherCurrencyNamesIt)
{
    Add("A", Cents(100000));
    offer.EditUnit().m_nIdCurrency = 12;
    offer.EditUnit().m_dExchangeRate = 2.0;
    Currency price;
    Dump(&price);
    // 1000.00 / 2 / 100 = 5.0 -> 500
    ASSERT_EQ(price, Currency(500, 0));
    // the euros it is converted from, as the price sheet shows them, then the price as the list
    // names its currency
    EXPECT_EQ(dump.GetValueRowCol(RowLabelled(dump, QStringLiteral("Net price in euro")), kValue), Euro(Cents(100000)));
    EXPECT_EQ(dump.GetValueRowCol(RowLabelled(dump, QStringLiteral("Unit price")), kValue),
              FormatCurrency(price) + u' ' + CurrencySymbol(12));
}

// Pricing stops at a section that cannot be priced: the dump holds its blocks alone.
TEST_F(PriceDetail, ASectionWithoutPriceEndsTheDumpWithItsBlocks)
{
    Add("A", Currency(100, 0));
    Add("B", COffer::kInvalidPrice);
    Add("C", Currency(100, 0));
    Currency price;
    Dump(&price);
    EXPECT_EQ(price, COffer::kInvalidPrice);
    EXPECT_EQ(BlockRows(dump), (QStringList{"B general", "B detail", "B production"}));
    EXPECT_EQ(dump.GetRowCount(), 8) << "the unit's five rows and the three blocks, nothing more";
    EXPECT_TRUE(dump.GetRowBreaks().isEmpty());
}

TEST_F(PriceDetail, NothingIsWrittenWithoutTheTemplateOrForAnIncompleteUnit)
{
    DumpedSection& section = Add("A", Currency(100, 0));
    section.complete = false;
    EXPECT_EQ(offer.CreateDetailDump(true), COffer::kInvalidPrice);
    EXPECT_TRUE(QDir(QStringLiteral("dmp")).isEmpty());

    section.complete = true;
    theApp.m_strReportPath = QStringLiteral("no-such-folder/");
    EXPECT_EQ(offer.CreateDetailDump(true), Currency(100, 0)) << "priced all the same";
    EXPECT_TRUE(QDir(QStringLiteral("dmp")).isEmpty());
}

TEST_F(PriceDetail, TheWrittenLayoutReloadsAsTheGridWasBuilt)
{
    DumpedSection& section = Add("A", Cents(12345));
    offer.EditLines().m_arrExtraPrices = {{QStringLiteral("Crate"), Cents(5000)}};
    PriceDetailDump detail(offer);
    ASSERT_TRUE(detail.IsStarted());
    detail.AddSection(section);
    detail.AddPriceBlock({Cents(12345), Cents(5000), Currency(174, 0)});
    detail.AddProductionList();
    ASSERT_TRUE(detail.Write());
    const std::unique_ptr<GridParam> written = GridLayoutFile::Read(QStringLiteral("dmp/offerdmp.ogl"));
    ASSERT_TRUE(written);
    EXPECT_TRUE(*written == detail.Grid().GetParam());
}

// A text wider than its cell runs over the empty cells on its right, as far as it needs and no
// further; where a text or the grid's last column stops it, it wraps in a taller row.
TEST(DumpGridTexts, ATextTooWideForItsCellSpreadsOverFreeCellsOrWraps)
{
    CCoreGrid grid;
    grid.SetRowCount(4);
    grid.SetColCount(6);
    grid.SetColWidth(1, 6, 40);
    const QString model = QStringLiteral("NPA630-S4 long model");
    const QString description = QStringLiteral("Fan inlet diaphragm for measuring the air flow");
    grid.SetValueRange(GridRange(1, 1), model);
    grid.SetValueRange(GridRange(2, 1), model);
    grid.SetValueRange(GridRange(2, 3), QStringLiteral("x"));
    grid.SetValueRange(GridRange(3, 5), description);
    grid.SetValueRange(GridRange(4, 1), QStringLiteral("fits"));
    GridStyle right;
    right.horizontalAlignment = GridHAlign::Right;
    grid.SetStyleRange(GridRange(4, 4), right);
    grid.SetValueRange(GridRange(4, 4), model);
    const int rowHeight = grid.GetRowHeight(1);

    DumpGrid::FitTexts(grid);

    const double needed = GridPrintedTextSize(grid.GetStyleRowCol(1, 1), model).width();
    const std::optional<GridRange> spread = grid.GetCoveredCellsRowCol(1, 1);
    ASSERT_TRUE(spread);
    EXPECT_GE((spread->right - spread->left + 1) * 40, needed);
    EXPECT_LT((spread->right - spread->left) * 40, needed) << "no further than it needs";
    EXPECT_EQ(grid.GetRowHeight(1), rowHeight);

    EXPECT_EQ(grid.GetCoveredCellsRowCol(2, 1), GridRange(2, 1, 2, 2)) << "up to the next text";
    EXPECT_EQ(grid.GetStyleRowCol(2, 1).wrapText, true);
    EXPECT_GT(grid.GetRowHeight(2), rowHeight) << "its lines one below the other";

    EXPECT_EQ(grid.GetCoveredCellsRowCol(3, 5), GridRange(3, 5, 3, 6)) << "up to the last column";
    EXPECT_GT(grid.GetRowHeight(3), rowHeight);

    EXPECT_FALSE(grid.GetCoveredCellsRowCol(4, 1)) << "a text that fits stays in its cell";
    EXPECT_FALSE(grid.GetCoveredCellsRowCol(4, 4)) << "a right-aligned text keeps its place";
    EXPECT_NE(grid.GetStyleRowCol(4, 4).wrapText, true);
}

TEST_F(PriceDetail, TheProductionListComesFromTheOffersCasing)
{
    RecordingCasing casing;
    offer.SetCasingService(&casing);
    PriceDetailDump detail(offer);
    ASSERT_TRUE(detail.IsStarted());
    detail.AddProductionList();
    EXPECT_EQ(casing.calls, QStringList{"list"});
}

} // namespace
