#include "platform/grid/GridLayoutFile.h"
#include "platform/grid/GridParam.h"
#include "sections/base/CPrnGridView.h"
#include "support/SourceTree.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

const QString kShippedLayouts = DataPath(QStringLiteral("/rpt/"));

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

// A page that fits between the margins of an A4 page, a landscape one for the drawing page.
TEST(ShippedReportLayouts, ReportPagesFitTheirPage)
{
    const QList<std::pair<const char*, int>> pages{
        {"FoglioStampa.ogl", 56}, {"FoglioStampa1.ogl", 56}, {"Sezione.ogl", 3}, {"Sezione-NOCASING.ogl", 3},
        {"repFoot.ogl", 56}, {"repFootT.ogl", 56}, {"glossario.ogl", 56}, {"DWG.ogl", 42},
        {"RiepPrezziHead.ogl", 48}, {"riepprezzi.ogl", 48}, {"RiepPrezziFoot.ogl", 48}, {"RiepPrezziFoot1.ogl", 10}};
    for (const auto& [name, rows] : pages) {
        const std::unique_ptr<GridParam> layout = GridLayoutFile::Read(kShippedLayouts + QString::fromLatin1(name));
        ASSERT_TRUE(layout) << name;
        EXPECT_LE(layout->RowCount(), rows) << name;
    }
}

} // namespace
