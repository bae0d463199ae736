/*
 * Runs a section's data sheet through its life: a layout is loaded, coded cell texts such as "/v5"
 * or "/t" are replaced by the section's values, and the grid is appended to a report. CodedSection
 * supplies the values by code number and records what it was asked, while Fill, Column and GridRow
 * write and read small grids whose rows and columns count from 1. ApplyGridCellCodes works on the
 * grid it is given, or on the section's own m_gridDataSheet when given nullptr. It overwrites the
 * codes, so a second fill needs the codes written or the layout loaded again.
 */
#include "app/CZEFApp.h"
#include "charts/CGXFanGraphControl.h"
#include "platform/grid/GridLayoutFile.h"
#include "sections/base/CBaseSect.h"
#include "sections/base/RecordingDataSheetRows.h"
#include "support/SourceTree.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// A section whose code expansions the test sets, by the number after the code.
class CodedSection : public CBaseSect
{
public:
    void GetTechnicalDescription(int start, const QString& cellText, QString& text) override
    {
        ++technicalCalls;
        // A number missing from the hash gives a null QString, so tests leave a number out to get
        // an empty expansion.
        text = technical.value(CellCodeNumber(start, cellText));
    }
    void ExpandValueCode(int start, const QString& cellText, QString& text) override
    {
        text = values.value(CellCodeNumber(start, cellText));
    }
    void ExpandTextCode(int start, const QString& cellText, QString& text) override
    {
        text = texts.value(CellCodeNumber(start, cellText));
    }
    void GetPrintName(QString& name) override { name = QStringLiteral("Printed name"); }
    // a fan kind adds its curve and stores the chart into the cell
    void DrawViewSymbol(CGXFanGraphControl* chart) override
    {
        charts.append(chart);
        // The chart's state is recorded before this method changes it, so the lists show what the
        // previous fill left behind.
        curvesOnArrival.append(int(chart->Lines().size()));
        picturesOnArrival.append(chart->nomeImmagine);
        // With the default empty picture name the chart stays a curve chart.
        chart->nomeImmagine = picture;
        linea curve;
        curve.punti = {CDPoint(1000, 400), CDPoint(5000, 250)};
        chart->AddLine(curve);
        chart->StoreLinesInCell();
    }
    int GetExtraRows() override { return extraRows; }

    QHash<int, QString> technical;
    QHash<int, QString> values;
    QHash<int, QString> texts;
    int technicalCalls = 0;
    // Kept for counting and for comparing identity with the registered control; the tests do not
    // dereference these pointers.
    QList<CGXFanGraphControl*> charts;
    QList<int> curvesOnArrival;
    QStringList picturesOnArrival;
    QString picture;  // a chart that is a ready picture
    int extraRows = 0;
};

// a grid of the given column texts, row by row from row 1
void Fill(CCoreGrid& grid, const QList<QStringList>& rows)
{
    grid.SetRowCount(int(rows.size()));
    // Rows may differ in length; the widest one sets the column count.
    int cols = 0;
    for (const QStringList& row : rows)
        cols = std::max(cols, int(row.size()));
    grid.SetColCount(cols);
    for (int r = 0; r < rows.size(); ++r) {
        // Cells beyond the end of a short row are not written, so they keep whatever the grid
        // already held.
        for (int c = 0; c < rows[r].size(); ++c)
            grid.SetValueRange(GridRange(r + 1, c + 1), rows[r][c]);
    }
}

QStringList Column(const CCoreGrid& grid, int col)
{
    QStringList values;
    // Reads up to the grid's row count, so comparing the list also catches a wrong number of rows.
    for (int row = 1; row <= grid.GetRowCount(); ++row)
        values.append(grid.GetValueRowCol(row, col));
    return values;
}

QStringList GridRow(const CCoreGrid& grid, int row)
{
    QStringList values;
    for (int col = 1; col <= grid.GetColCount(); ++col)
        values.append(grid.GetValueRowCol(row, col));
    return values;
}

} // namespace

// "/i" opens the compacted stretch in row 5 and "/e" closes it in row 9. "seven" moves up from row
// 7 to row 6, over the empty value 6, and loses its trailing blanks. Row 7 then holds one blank,
// row 8 is empty, and "nine" stays in the closing row. Row 10 lies past the end and is expanded in
// place.
TEST(SectionDataSheet, CompactedColumnClosesTheGapsBetweenItsStartAndItsEnd)
{
    CodedSection section;
    // Numbers 6 and 8 have no entry; their empty values are the gaps to close.
    section.technical = {{5, QStringLiteral("five")}, {7, QStringLiteral("seven  ")},
                         {9, QStringLiteral("nine")}, {10, QStringLiteral("ten")}};
    CCoreGrid grid;
    Fill(grid, {{QStringLiteral("a"), QStringLiteral("top")},
                {QStringLiteral("b")},
                {QStringLiteral("c")},
                {QStringLiteral("d")},
                {QStringLiteral("e"), QStringLiteral("/i/v5")},
                {QStringLiteral("f"), QStringLiteral("/v6")},
                {QStringLiteral("g"), QStringLiteral("/v7")},
                {QStringLiteral("h"), QStringLiteral("/v8")},
                {QStringLiteral("i"), QStringLiteral("/e/v9")},
                {QStringLiteral("j"), QStringLiteral("/v10")}});
    section.ApplyGridCellCodes(&grid);
    EXPECT_EQ(Column(grid, 2),
              (QStringList{QStringLiteral("top"), QString(), QString(), QString(),
                           QStringLiteral("five"), QStringLiteral("seven"), QStringLiteral(" "),
                           QString(), QStringLiteral("nine"), QStringLiteral("ten")}));
    EXPECT_EQ(Column(grid, 1).join(QString()), u"abcdefghij") << "other columns stay";
    EXPECT_FALSE(grid.IsUndoEnabled());
}

// "/n" marks a row for removal if its coded values are empty. Three blanks from "/v2" count as
// empty, while one blank from "/d11" counts as a value.
TEST(SectionDataSheet, RowsMarkedToGoWhenTheirCodedValuesAreEmpty)
{
    CodedSection section;
    section.technical = {{1, QString()}, {2, QStringLiteral("   ")}, {3, QStringLiteral("kept")}};
    section.texts = {{10, QStringLiteral("Label")}, {11, QStringLiteral(" ")}};
    CCoreGrid grid;
    Fill(grid, {{QStringLiteral("first")},
                {QStringLiteral("/v1/n"), QStringLiteral("/v2/n")}, // both empty: goes
                {QStringLiteral("/v1/n")},                          // goes too, the rows move up
                {QStringLiteral("/v3/n")},                          // a value: stays
                {QStringLiteral("/d10"), QStringLiteral("/v1/n")},  // "/d" without "/n": stays
                {QStringLiteral("/d11/n")},                         // "/d" counts a blank as a value
                {QStringLiteral("/n plain")},                       // marked, no coded value: goes
                {QStringLiteral("last")}});
    section.ApplyGridCellCodes(&grid);
    // Rows 2, 3 and 7 of the eight go. This must hold before the cells below are read by their new
    // row numbers.
    ASSERT_EQ(grid.GetRowCount(), 5);
    EXPECT_EQ(Column(grid, 1), (QStringList{QStringLiteral("first"), QStringLiteral("kept"),
                                            QStringLiteral("Label"), QStringLiteral(" "),
                                            QStringLiteral("last")}));
    // The row stays because of "Label", yet its empty "/v1/n" cell is still cleared of the code.
    EXPECT_EQ(grid.GetValueRowCol(3, 2), QString());
}

TEST(SectionDataSheet, NameCodesPicturesAndCoveredCells)
{
    CodedSection section;
    section.technical = {{1, QStringLiteral("once")}};
    CCoreGrid grid;
    Fill(grid, {{QStringLiteral("/v1"), QStringLiteral("/v1"), QStringLiteral("/v1")},
                {QStringLiteral("Section: /t (sample)"), QStringLiteral("/bclasse.png"), QString()},
                {QStringLiteral("/v1"), QStringLiteral("/v1"), QStringLiteral("/v1")},
                {QStringLiteral("/v1"), QStringLiteral("/v1"), QStringLiteral("/v1")}});
    // The arguments are top, left, bottom, right: one block spans row 1, the other covers columns
    // 2 and 3 of rows 3 and 4.
    grid.SetCoveredCellsRowCol(1, 1, 1, 3);
    grid.SetCoveredCellsRowCol(3, 2, 4, 3);
    section.ApplyGridCellCodes(&grid);

    EXPECT_EQ(section.technicalCalls, 4) << "each covered block once, and column 1 of rows 3 and 4";
    EXPECT_EQ(GridRow(grid, 1), (QStringList{QStringLiteral("once"), QStringLiteral("/v1"), QStringLiteral("/v1")}));
    // Columns 2 and 3 belong to the block that starts at row 3, so they keep their code text here.
    EXPECT_EQ(GridRow(grid, 4), (QStringList{QStringLiteral("once"), QStringLiteral("/v1"), QStringLiteral("/v1")}));
    EXPECT_EQ(grid.GetValueRowCol(2, 1), u"Printed name") << "the name replaces the whole cell";
    // The text after "/b" becomes the cell's value and the cell switches to the bitmap control.
    const GridStyle picture = grid.GetStyleRowCol(2, 2);
    EXPECT_EQ(picture.control, DataSheetRows::kBitmapControlId);
    EXPECT_EQ(picture.Value(), u"classe.png");
}

TEST(SectionDataSheet, FanCurveCellsHandTheChartToTheSection)
{
    CodedSection section;
    CCoreGrid grid;
    Fill(grid, {{QStringLiteral("chart"), QStringLiteral("/G")}});
    // The cell gets the fan control's id even here, but DrawViewSymbol is not called.
    section.ApplyGridCellCodes(&grid);
    EXPECT_TRUE(section.charts.isEmpty()) << "a grid without a chart control has nothing to fill";
    EXPECT_EQ(grid.GetStyleRowCol(1, 2).control, CGXFanGraphControl::kControlId);

    // the section's own data sheet carries one
    Fill(section.m_gridDataSheet, {{QStringLiteral("chart"), QStringLiteral("/G")}});
    section.ApplyGridCellCodes(nullptr);
    ASSERT_EQ(section.charts.size(), 1);
    auto registered = section.m_gridDataSheet.GetRegisteredControl(CGXFanGraphControl::kControlId);
    EXPECT_EQ(section.charts.first(), registered.get());
    const QString stored = section.m_gridDataSheet.GetValueRowCol(1, 2);
    EXPECT_TRUE(stored.startsWith(u"1;")) << "the curve is stored into the cell: " << qPrintable(stored);

    // a second fill starts from an empty chart
    section.m_gridDataSheet.SetValueRange(GridRange(1, 2), QStringLiteral("/G"));
    section.ApplyGridCellCodes(nullptr);
    // The same control serves both fills; if it were not emptied in between, the second count
    // would be 1.
    EXPECT_EQ(section.curvesOnArrival, (QList<int>{0, 0}));
}

TEST(SectionDataSheet, AChartThatIsAPictureMakesThePictureCell)
{
    QTemporaryDir pictures;
    QFile file(pictures.filePath(QStringLiteral("1-7.svg")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The file stays empty: its existence is enough to make the cell a picture cell.
    file.close();
    CodedSection section;
    // an ".emf" name stands for the SVG file of the same name
    section.picture = pictures.filePath(QStringLiteral("1-7.emf"));
    Fill(section.m_gridDataSheet, {{QStringLiteral("chart"), QStringLiteral("/G")}});
    section.ApplyGridCellCodes(nullptr);
    GridStyle cell = section.m_gridDataSheet.GetStyleRowCol(1, 2);
    EXPECT_EQ(cell.control, DataSheetRows::kPictureControlId);
    // The cell keeps the ".emf" name although the file found is the SVG.
    EXPECT_EQ(cell.Value(), section.picture);

    // the chart of the next fill names no picture of the last one; a picture that is not there
    // leaves the chart
    section.picture = pictures.filePath(QStringLiteral("gone.emf"));
    Fill(section.m_gridDataSheet, {{QStringLiteral("chart"), QStringLiteral("/G")}});
    section.ApplyGridCellCodes(nullptr);
    // A second entry of "1-7.emf" would mean that the chart had kept the last fill's picture name.
    EXPECT_EQ(section.picturesOnArrival, (QStringList{QString(), QString()}));
    cell = section.m_gridDataSheet.GetStyleRowCol(1, 2);
    EXPECT_EQ(cell.control, CGXFanGraphControl::kControlId);
    EXPECT_TRUE(cell.Value().startsWith(u"1;"));
}

TEST(SectionDataSheet, LoadingStartsFromThePristineLayoutEveryTime)
{
    QTemporaryDir folder;
    // The report path is global and shared with other tests, so the old value is put back at the
    // end.
    const QString previousPath = theApp.m_strReportPath;
    theApp.m_strReportPath = folder.path() + QLatin1Char('/');
    QFile layout(folder.filePath(QStringLiteral("coded.ogl")));
    ASSERT_TRUE(layout.open(QIODevice::WriteOnly));
    // Applying the codes changes both the size and the text of this layout: row 1 has no value and
    // goes, row 2 becomes the printed name.
    layout.write("ZEF grid layout 1\ngrid rows=2 cols=1\ncell 1 1 value=\"/v1/n\"\ncell 2 1 value=\"/t\"\n");
    layout.close();
    QFile damaged(folder.filePath(QStringLiteral("damaged.ogl")));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("ZEF grid layout 1\ngrid rows=2 cols=1\ncell 1 1 colour=red\n");
    damaged.close();

    CodedSection section;
    // No name, a name without a file, and a file with an unreadable cell line must each make
    // loading fail.
    for (const char* name : {"", "missing.ogl", "damaged.ogl"}) {
        section.m_strLayoutFile = QString::fromLatin1(name);
        EXPECT_FALSE(section.LoadGridTemplate()) << name;
    }
    section.m_strLayoutFile = QStringLiteral("coded.ogl");
    EXPECT_EQ(section.GetGridTemplateName(), u"coded.ogl");
    ASSERT_TRUE(section.LoadGridTemplate());
    // Taken before the codes are applied, as the reference for the second load.
    const GridParam pristine = section.m_gridDataSheet.GetParam();
    EXPECT_FALSE(section.m_gridDataSheet.IsUndoEnabled());
    section.ApplyGridCellCodes(nullptr);
    EXPECT_EQ(Column(section.m_gridDataSheet, 1), QStringList{QStringLiteral("Printed name")});

    // The grid now has one row instead of two; loading again must bring back the row and both
    // codes.
    ASSERT_TRUE(section.LoadGridTemplate());
    EXPECT_EQ(section.m_gridDataSheet.GetParam(), pristine);
    theApp.m_strReportPath = previousPath;
}

TEST(SectionDataSheet, PrintingCountsTheExtraRowsBeforeAppendingWithPageBreaks)
{
    RecordingDataSheetRows report;
    // The recorder notes the page rows at the moment of the append. 40 + 2 extra rows gives 42,
    // whereas appending first would record 40.
    report.pageRows = 40;

    CodedSection section;
    section.extraRows = 2;
    section.PrintDataGrid(&report);
    // A null report adds nothing, so the count below stays at 1.
    section.PrintDataGrid(nullptr);
    ASSERT_EQ(report.appends.size(), 1u);
    const auto& append = report.appends.front();
    EXPECT_EQ(append.grid, &section.m_gridDataSheet);
    EXPECT_TRUE(append.breakBefore);
    EXPECT_EQ(append.insertAt, 0) << "at the end of the report";
    EXPECT_TRUE(append.flow);
    EXPECT_EQ(append.pageRowsThen, 42);
}

TEST(SectionDataSheet, ShippedLayoutsAreReadable)
{
    const QDir folder(DataPath(QStringLiteral("/rpt")));
    const QStringList names = folder.entryList({QStringLiteral("*.ogl")}, QDir::Files);
    // Without a known name, an empty or wrong folder would pass, because the loop would have
    // nothing to read.
    EXPECT_TRUE(names.contains(QStringLiteral("Giunzione.ogl")));
    for (const QString& name : names) {
        QString error;
        EXPECT_TRUE(GridLayoutFile::Read(folder.filePath(name), &error)) << qPrintable(name + QStringLiteral(": ") + error);
    }
    // the price detail starts empty on the columns its rows write into (1, 3, 13, 18 and 40)
    const std::unique_ptr<GridParam> dump = GridLayoutFile::Read(folder.filePath(QStringLiteral("emptydmp.ogl")));
    // Read returns a null pointer on failure, so this must hold before the counts are read.
    ASSERT_TRUE(dump);
    EXPECT_EQ(dump->RowCount(), 0);
    EXPECT_EQ(dump->ColCount(), 40);
}
