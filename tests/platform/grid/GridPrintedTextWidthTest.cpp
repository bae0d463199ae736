#include "platform/grid/GridCellControl.h"
#include "platform/grid/GridCore.h"

#include "support/SourceTree.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

GridFont Font(const QString& family, double points, bool bold, bool italic)
{
    GridFont font;
    font.face = family;
    font.size = points;
    font.bold = bold;
    font.italic = italic;
    return font;
}

// The bound a report's fit skips a cell by is never below the printed width: were it, a text that
// overflows its cell would print cut. Wide letters, accents, figures and blanks in plain, bold and
// italic faces of several sizes, and the characters the bound does not vouch for.
TEST(GridPrintedTextWidth, TheBoundIsNeverBelowThePrintedWidth)
{
    const QStringList texts{QStringLiteral("WWWWMMMM"), QStringLiteral("m³/h Ääkkönen àèìòù ÆØÅ"),
                            QStringLiteral("1 234 567,89 €"), QStringLiteral("   "), QStringLiteral("W"),
                            QStringLiteral("Ilmankäsittelykone — 空调"), QStringLiteral("a\tb"),
                            QStringLiteral("Two\nlines of text")};
    for (const QString& family : {QStringLiteral("Arial"), QStringLiteral("Times New Roman"), QStringLiteral("Courier New")}) {
        for (const double points : {6.0, 8.0, 10.0, 16.0}) {
            for (const bool bold : {false, true}) {
                for (const bool italic : {false, true}) {
                    GridStyle style;
                    style.font = Font(family, points, bold, italic);
                    const double widest = GridPrintedWidestCharacter(style.font);
                    for (const QString& text : texts)
                        EXPECT_GE(GridPrintedTextWidthAtMost(text, widest), GridPrintedTextSize(style, text).width())
                            << qPrintable(family) << ' ' << points << ' ' << bold << italic << ' ' << qPrintable(text);
                }
            }
        }
    }
}

// Every text of the shipped report layouts and the test layouts, in its cell's font: the bound
// holds over them all, so fitting a page skips no cell a measure would have widened.
TEST(GridPrintedTextWidth, TheBoundHoldsForEveryTextOfTheReportLayouts)
{
    int texts = 0;
    for (const QString& folder : {CheckoutPath(QStringLiteral("/data/rpt/")), CheckoutPath(QStringLiteral("/tests/reports/layouts/"))}) {
        const QDir dir(folder);
        for (const QString& name : dir.entryList({QStringLiteral("*.ogl")}, QDir::Files)) {
            GridCore grid;
            QString error;
            ASSERT_TRUE(grid.LoadLayout(dir.filePath(name), &error)) << qPrintable(error);
            for (int row = 1; row <= grid.GetRowCount(); ++row) {
                for (int col = 1; col <= grid.GetColCount(); ++col) {
                    const GridStyle style = grid.GetStyleRowCol(row, col);
                    const QString text = style.Value();
                    if (text.trimmed().isEmpty())
                        continue;
                    ++texts;
                    EXPECT_GE(GridPrintedTextWidthAtMost(text, GridPrintedWidestCharacter(style.font)),
                              GridPrintedTextSize(style, text).width())
                        << qPrintable(name) << ' ' << row << ',' << col << ' ' << qPrintable(text);
                }
            }
        }
    }
    EXPECT_GT(texts, 1000);
}

} // namespace
