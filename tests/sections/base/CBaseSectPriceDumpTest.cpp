#include "app/CZEFApp.h"
#include "platform/values/NumberHelpers.h"
#include "platform/grid/GridLayoutFile.h"
#include "platform/grid/GridPrinter.h"

#include "support/FakeUnit.h"
#include "support/SampleLanguages.h"
#include "support/SourceTree.h"
#include "support/TestArtefacts.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>

// A section's blocks in a unit's price-detail dump, on the shipped "emptydmp.ogl" and with the
// sample texts: English on screen, Italian in print; the detail is a print, its words Italian.

namespace {

// A section whose figures the test sets.
class DumpSection : public FakeSection
{
public:
    DumpSection() : FakeSection(6, 1250.0) { m_state.loaded = true; }

    double GetHeight() override { return height; }
    double GetWeight() override { return weight; }
    double GetPressureDrop() override { return pressureDrop; }

    // a chosen accessory of its own kind: price code, work minutes and, when given, the value's text
    void Choose(int kind, const QString& code, double minutes = 0.0, int textNumber = 0)
    {
        CAccessorioInfo choice;
        choice.value = 1000 + kind;
        choice.priceCode = code;
        choice.time = minutes;
        m_accessories.choices.insert(kind, choice);
        if (textNumber > 0)
            m_accessories.texts.insert(choice.value, textNumber);
    }
    // a price line of the accessory list, its price in whole euros
    void AddLine(int euros, const QString& description)
    {
        priceInfo line;
        line.price = Currency(euros, 0);
        line.description = description;
        m_price.accessoryLines.append(line);
    }
    tempi& AddCycle(QList<tempi>& cycles, int number, double minutes)
    {
        tempi& cycle = cycles.emplace_back();
        cycle.cycleCode = number;
        cycle.minutes = minutes;
        return cycle;
    }

    double height = 1450.0;
    double weight = 123.456;
    double pressureDrop = 87.5;
};

// the dump grid as the unit's dump starts it
std::unique_ptr<GridParam> EmptyDump()
{
    return GridLayoutFile::Read(DataPath(QStringLiteral("/rpt/emptydmp.ogl")));
}

// the texts of the given columns in one row
QStringList Cells(const CCoreGrid& grid, int row, std::initializer_list<int> cols)
{
    QStringList cells;
    for (const int col : cols)
        cells.append(grid.GetValueRowCol(row, col));
    return cells;
}

QList<QStringList> Rows(const CCoreGrid& grid, std::initializer_list<int> cols)
{
    QList<QStringList> rows;
    for (int row = 1; row <= grid.GetRowCount(); ++row)
        rows.append(Cells(grid, row, cols));
    return rows;
}

QString Euros(int euros)
{
    return QStringLiteral("€ ") + FormatCurrency(Currency(euros, 0));
}

class SectionPriceDump : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(languages.ready()) << qPrintable(languages.problem());
        std::unique_ptr<GridParam> layout = EmptyDump();
        ASSERT_TRUE(layout);
        grid.SetParam(std::move(layout));
        section.m_pUnit = &unit;
        section.SetPosition(3);
        section.m_nNameText = 909502; // a sample text with its own Italian
    }

    bool Bold(int row, int col) const { return grid.GetStyleRowCol(row, col).font.bold.value_or(false); }

    SampleLanguages languages{QStringLiteral("English"), QStringLiteral("Italiano")};
    FakeUnit unit;
    DumpSection section;
    CCoreGrid grid;
};

} // namespace

// Seven rows at the end: position and printed name, then the five figures labelled in the print
// language, all bold; the seventh stays empty.
TEST_F(SectionPriceDump, GeneralDataFillsSixRowsAndLeavesTheSeventhEmpty)
{
    section.m_price.workMinutes = 135.0;
    section.m_place.onTop = true;
    section.FillGeneralDataGrid(grid);

    ASSERT_EQ(grid.GetRowCount(), 7);
    const QList<QStringList> expected = {
        {"3", "Giunzione tra due moduli di trasporto", "Sopra"},
        {"", "Lunghezza (mm)", "1250"},
        // the unit's width at position 99 (1099) plus the 100 mm panel, the section's height
        {"", "Larghezza x altezza (mm)", "1199.0 x 1450.0"},
        {"", "Peso (kg)", "123.46"},
        {"", "Tempo di lavorazione (h)", "2.25"},
        {"", "Perdita di carico (Pa)", "87.5"},
        {"", "", ""},
    };
    EXPECT_EQ(Rows(grid, {1, 3, 13}), expected);
    for (int row = 1; row <= 6; ++row) {
        EXPECT_TRUE(Bold(row, 3)) << row;
        EXPECT_TRUE(Bold(row, 13)) << row;
    }
    const GridStyle title = grid.GetStyleRowCol(1, 3);
    EXPECT_EQ(title.font.underline, true);
    EXPECT_EQ(title.font.size, 9.0);
    EXPECT_EQ(grid.GetStyleRowCol(1, 1).font.size, 9.0);
    EXPECT_FALSE(Bold(7, 3));

    // a second section's block follows, and a section below the top row prints no "Sopra"
    section.m_place.onTop = false;
    section.FillGeneralDataGrid(grid);
    EXPECT_EQ(grid.GetRowCount(), 14);
    EXPECT_EQ(Cells(grid, 8, {1, 13}), QStringList({"3", ""}));
}

// Priced pieces, then one row per cycle with time (cycles summed by number, the accessories'
// time in cycle 7), the bold total, the eight bands, and the empty row that closes the block.
TEST_F(SectionPriceDump, ProductionBlockListsPiecesCyclesTotalAndBands)
{
    const auto addPiece = [this](const QString& code, double count, bool included) -> CQuotaLamiera& {
        CQuotaLamiera& piece = section.m_price.sheetMetal.emplace_back(CQuotaLamiera::ForCatalogue());
        piece.priceCode = code;
        piece.included = included;
        piece.Value(15) = count;
        return piece;
    };
    CQuotaLamiera& priced = addPiece(QStringLiteral("T-5"), 2.0, true);
    priced.description = QStringLiteral("Drip tray");
    priced.price = Currency(10, 0);
    priced.weight = 3.25;
    addPiece(QStringLiteral("T-6"), 0.0, true);  // no count: no row
    addPiece(QStringLiteral("T-7"), 1.0, false); // not priced: no row
    CQuotaLamiera& sheet = addPiece(QString(), 4.0, false);
    sheet.description = QStringLiteral("Cover");
    sheet.value3 = 512.4;
    sheet.value4 = 800.0;
    sheet.quantity = 1.64;
    sheet.materialFormula = QStringLiteral("2");
    sheet.thickness = 1.5;
    sheet.weight = 6.64;

    section.AddCycle(section.m_price.workCycles, 1, 12.0);
    section.AddCycle(section.m_price.workCycles, 3, 5.0);
    section.AddCycle(section.m_price.computedWorkCycles, 3, 2.5);
    section.AddCycle(section.m_price.computedWorkCycles, 2, 0.0); // a total of 0: no row
    section.Choose(1, QStringLiteral("T-5"), 4.0);
    section.Choose(2, QStringLiteral("T-6"), 1.5);
    section.m_price.total = Currency(321, 0);
    section.m_bands = {1.0, 2.5, 3.5, 4.0, 5.0, 6.0, 7.0, 0.0};

    grid.InsertRows(1, 1);
    grid.SetValueRange(GridRange(1, 3), QStringLiteral("before"));
    section.FillProductionGrid(grid);

    const QList<QStringList> expected = {
        {"before", ""},
        {"Drip tray", QStringLiteral("€ %1 - Q.tà 2.00 Cod. prezzo:T-5 3.25 kg").arg(FormatCurrency(Currency(10, 0)))},
        {"Cover 512.4x800 mm", "N°4.00 - mq 1.64 Mat:2 Spess. 1.50 mm 6.64 kg"},
        {"Ciclo 1: taglio", "CC:1 - 12.00 min"},
        {"Ciclo 3: punzonatura", "CC:3 - 7.50 min"},
        {"Ciclo 7: finitura e accessori", "CC:7 - 5.50 min"},
        {"Prezzo totale sezione", Euros(321)},
        {"Attenuazione per banda d'ottava (dB)", "1.0  2.5  3.5  4.0  5.0  6.0  7.0  0.0  "},
        {"", ""},
    };
    EXPECT_EQ(Rows(grid, {3, 18}), expected);
    for (int row = 2; row <= 8; ++row)
        EXPECT_EQ(Bold(row, 18), row == 7) << "only the total is bold, row " << row;
}

// Without choices no cycle 7; a cycle without number has no row of its own.
TEST_F(SectionPriceDump, ProductionBlockOfABareSection)
{
    section.AddCycle(section.m_price.workCycles, 0, 9.0);
    section.FillProductionGrid(grid);
    EXPECT_EQ(Rows(grid, {3, 18}),
              QList<QStringList>({{"Prezzo totale sezione", Euros(0)},
                                  {"Attenuazione per banda d'ottava (dB)", "0.0  0.0  0.0  0.0  0.0  0.0  0.0  0.0  "},
                                  {"", ""}}));
}

// The lines in the order the accessory lines are built: plain codes, pieces, handles, hinges,
// formulas. Each row shows its own line's price and description.
TEST_F(SectionPriceDump, AccessoryRowsFollowTheLinesOrder)
{
    struct Case
    {
        const char* name;
        QList<std::pair<QString, int>> choices; // price code, text number (0 none), by kind
        int pieces;                             // priced pieces
        bool handles;
        bool hinges;
        QStringList lines;                      // descriptions, in list order
        QList<QStringList> rows;                // column 3, column 40
    };
    const Case cases[] = {
        {"door hardware before two formulas",
         {{"T-1", 909500}, {"=1+1", 909501}, {"=2+2", 70720}},
         1, true, true,
         {"plain", "piece", "handle", "hinge", "formula 1", "formula 2"},
         {{"Posizione nell'unità", "plain"},
          {"Costruzione", "formula 1"},
          {"Dimensioni", "formula 2"},
          {"Cerniere porta: 3 pz", "hinge"},
          {"Maniglie porta: 2 pz", "handle"}}},
        {"a code with '=' inside takes no line",
         {{"T-1", 909500}, {"A=B", 909501}, {"T-3", 70720}, {"=5", 90097}},
         0, false, true,
         {"first", "third", "hinge", "formula"},
         {{"Posizione nell'unità", "first"},
          {"Dimensioni", "third"},
          {"Peso", "formula"},
          {"Cerniere porta: 3 pz", "hinge"}}},
        {"'-1' and a value without text use up their lines",
         {{"-1", 909500}, {"T-2", 0}, {"T-3", 70720}},
         0, true, false,
         {"none", "untitled", "third", "handle"},
         {{"Dimensioni", "third"}, {"Maniglie porta: 2 pz", "handle"}}},
    };
    for (const Case& c : cases) {
        DumpSection dumped;
        dumped.m_pUnit = &unit;
        for (int kind = 0; kind < c.choices.size(); ++kind)
            dumped.Choose(kind + 1, c.choices[kind].first, 0.0, c.choices[kind].second);
        for (int i = 0; i < c.pieces; ++i) {
            CQuotaLamiera& piece = dumped.m_price.sheetMetal.emplace_back();
            piece.included = true;
        }
        dumped.m_price.sheetMetal.emplace_back().kind = 2; // never priced: no line
        dumped.m_casing.door.hasHandles = c.handles;
        dumped.m_casing.door.hasHinges = c.hinges;
        dumped.m_casing.door.handleCount = 2;
        dumped.m_casing.door.hingeCount = 3;
        for (int i = 0; i < c.lines.size(); ++i)
            dumped.AddLine(10 * (i + 1), c.lines[i]);

        CCoreGrid dump;
        dump.SetParam(EmptyDump());
        dumped.FillAccessoryGrid(dump);
        EXPECT_EQ(Rows(dump, {3, 40}), c.rows) << c.name;
        for (int row = 1; row <= dump.GetRowCount(); ++row) {
            const int line = int(c.lines.indexOf(dump.GetValueRowCol(row, 40)));
            EXPECT_EQ(dump.GetValueRowCol(row, 18), Euros(10 * (line + 1))) << c.name << ", row " << row;
            EXPECT_FALSE(dump.GetStyleRowCol(row, 3).font.bold.value_or(false)) << c.name;
        }
    }
}

TEST_F(SectionPriceDump, AccessoryRowsNeedLinesAndChoices)
{
    section.AddLine(10, QStringLiteral("orphan"));
    section.FillAccessoryGrid(grid);
    EXPECT_EQ(grid.GetRowCount(), 0) << "no choice";

    section.Choose(1, QStringLiteral("=1"), 0.0, 909500);
    section.Choose(2, QStringLiteral("=2"), 0.0, 909501);
    EXPECT_THROW(section.FillAccessoryGrid(grid), std::out_of_range) << "a formula without its line";
}

// The dump of a sample unit of four sections, printed through the grid layer.
TEST_F(SectionPriceDump, SampleUnitDumpPrintsToPdf)
{
    OfferBackedUnit sample;
    for (const int type : {10, 25, 8, 21})
        sample.CreateSection(type, -1);
    CCoreGrid dump;
    dump.SetParam(EmptyDump());
    for (int index = 0; index < 4; ++index) {
        CBaseSect* dumped = sample.GetSection(index);
        ASSERT_TRUE(dumped) << index;
        dumped->FillGeneralDataGrid(dump);
        dumped->FillDetailGrid(dump);
        dumped->FillProductionGrid(dump);
    }
    // seven general rows, the total, the bands and the closing row for each; the filter's own row
    // and the three-damper chamber's three dampers, each under its heading; the fan's motor,
    // opening and fan rows and its six sound rows with the empty row after them
    EXPECT_EQ(dump.GetRowCount(), 4 * 10 + 1 + 6 + 3 + 7);
    EXPECT_EQ(Cells(dump, 38, {1}), QStringList({"4"}));

    const QString pdf = TestArtefactPath(QStringLiteral("price-detail-dump.pdf"));
    QString error;
    const GridPrinter printer(dump);
    ASSERT_TRUE(printer.PrintToPdf(pdf, &error)) << qPrintable(error);
    EXPECT_TRUE(printer.PageImage(0, 96).save(TestArtefactPath(QStringLiteral("price-detail-dump.png"))));
    QFile written(pdf);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_TRUE(written.readAll().startsWith("%PDF"));
}
