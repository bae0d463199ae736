#include "platform/grid/GridLayoutFile.h"
#include "platform/grid/GridParam.h"
#include "reports/CPrnGridView.h"
#include "support/SourceTree.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

const QString kShippedLayouts = DataPath(QStringLiteral("/rpt/"));

// the report's own pages, with the rows each may have
const QList<std::pair<const char*, int>> kReportPages{
    {"FoglioStampa.ogl", 56}, {"FoglioStampa1.ogl", 56}, {"Sezione.ogl", 3}, {"Sezione-NOCASING.ogl", 3},
    {"repFoot.ogl", 56}, {"repFootT.ogl", 56}, {"glossario.ogl", 56}, {"DWG.ogl", 42},
    {"RiepPrezziHead.ogl", 48}, {"riepprezzi.ogl", 48}, {"RiepPrezziFoot.ogl", 48}, {"RiepPrezziFoot1.ogl", 10}};

// The report copies the rows of its pages and of the section data sheets onto its own raster
// and counts their rows for its pages, so every layout it appends is drawn on that raster. The
// price detail's dump is a grid of its own.
TEST(ShippedReportLayouts, AreDrawnOnTheReportsRaster)
{
    const QStringList names = QDir(kShippedLayouts).entryList({QStringLiteral("*.ogl")}, QDir::Files);
    ASSERT_GE(names.size(), 20);
    for (const QString& name : names) {
        if (name == u"emptydmp.ogl")
            continue;
        SCOPED_TRACE(qPrintable(name));
        QString error;
        const std::unique_ptr<GridParam> layout = GridLayoutFile::Read(kShippedLayouts + name, &error);
        ASSERT_TRUE(layout) << qPrintable(error);
        EXPECT_LE(layout->ColCount(), CPrnGridView::kColumns);
        EXPECT_EQ(layout->defaultColWidth, 15);
        EXPECT_EQ(layout->defaultRowHeight, 17);
        for (int row = 1; row <= layout->RowCount(); ++row) {
            const int height = layout->rows[std::size_t(row)].height;
            EXPECT_TRUE(height == -1 || height == 17) << "row " << row << " is " << height << " px";
        }
        for (int col = 1; col <= layout->ColCount(); ++col) {
            const int width = layout->cols[std::size_t(col)].width;
            EXPECT_TRUE(width == -1 || width == 15) << "column " << col << " is " << width << " px";
        }
    }
}

// A data sheet's value that wraps takes more than one line: its cell spans rows enough for two
// lines at least and writes from its top, so the lines stay in their cell instead of spreading,
// centred, over the row above (the sheet's heading).
TEST(ShippedReportLayouts, AWrappedValueOfADataSheetHasRowsForItsLines)
{
    QStringList names = QDir(kShippedLayouts).entryList({QStringLiteral("*.ogl")}, QDir::Files);
    for (const auto& page : kReportPages)
        names.removeAll(QString::fromLatin1(page.first));
    ASSERT_GE(names.size(), 20);
    for (const QString& name : names) {
        SCOPED_TRACE(qPrintable(name));
        const std::unique_ptr<GridParam> layout = GridLayoutFile::Read(kShippedLayouts + name);
        ASSERT_TRUE(layout);
        for (int row = 1; row <= layout->RowCount(); ++row) {
            for (const auto& [col, cell] : layout->rows[std::size_t(row)].cells) {
                const GridStyle style = cell.Style();
                if (!style.wrapText.value_or(false))
                    continue;
                SCOPED_TRACE(testing::Message() << "cell " << row << " " << col);
                const std::optional<GridRange> cover = layout->coveredCells.Find(row, col);
                ASSERT_TRUE(cover.has_value());
                EXPECT_GE(cover->bottom - cover->top + 1, 2);
                EXPECT_EQ(style.verticalAlignment, GridVAlign::Top);
            }
        }
    }
}

// A page that fits between the margins of an A4 page, a landscape one for the drawing page.
TEST(ShippedReportLayouts, ReportPagesFitTheirPage)
{
    for (const auto& [name, rows] : kReportPages) {
        const std::unique_ptr<GridParam> layout = GridLayoutFile::Read(kShippedLayouts + QString::fromLatin1(name));
        ASSERT_TRUE(layout) << name;
        EXPECT_LE(layout->RowCount(), rows) << name;
    }
}

} // namespace
