/*
 * Writes a small grid layout to a temporary file, loads it into the view, prepares it for print
 * and checks the print settings, the pages and what a failed load leaves behind.
 */
#include "reports/CCustGridView.h"

#include "platform/grid/CCoreGrid.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A grid that prints with headers and lines and has a forced page break before row 3.
const char* const kLayout = "ZEF grid layout 1\n"
                            "grid rows=4 cols=2 default-row-height=16\n"
                            "print row-headers=1 col-headers=1 vertical-lines=1 horizontal-lines=1 frame=0\n"
                            "col 2 width=300\n"
                            "break 3\n"
                            "cell 1 1 value=first\n"
                            "cell 4 1 value=last\n";

TEST(CCustGridView, PrintsTheLoadedGridAsItStandsWithoutHeadersOrLinesInAFrame)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("grid.ogl"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(kLayout);
    // The file is closed first so that its buffered text is on disk when LoadLayout reads it.
    file.close();

    CCustGridView view;
    ASSERT_TRUE(view.LoadLayout(path));
    // Overrides what the layout asked for: it switched headers and lines on and the frame off.
    view.InitializeForPrint();
    const GridPrintSettings& print = view.GetGrid().PrintSettings();
    EXPECT_FALSE(print.rowHeaders);
    EXPECT_FALSE(print.colHeaders);
    EXPECT_FALSE(print.verticalLines);
    EXPECT_FALSE(print.horizontalLines);
    EXPECT_TRUE(print.frame);
    EXPECT_EQ(view.GetGrid().GetColWidth(2), 300) << "its own widths";

    // Rows 1 and 2 make the first page, rows 3 and 4 the second.
    EXPECT_EQ(view.PageCount(), 2) << "the forced break starts the second page";
    const QImage first = view.PageImage(0, 48);
    EXPECT_GT(first.height(), first.width()) << "portrait";
    // Pages count from 0, so index 2 is past the end.
    EXPECT_TRUE(view.PageImage(2, 48).isNull());

    EXPECT_FALSE(view.LoadLayout(dir.filePath(QStringLiteral("missing.ogl"))));
    EXPECT_EQ(view.GetGrid().GetValueRowCol(4, 1), u"last") << "a file that does not load changes nothing";
}

} // namespace
