/*
 * Checks the three ways an infoSerranda record gets its values: from a size text, from the
 * defaults, and from another record. The defaults depend on the constructor: a text leads to
 * alignments 7 and 8 and empty lists, no text to 4 and 1 and lists of one zero.
 */
#include "app/infoSerranda.h"

#include <gtest/gtest.h>

namespace {

TEST(infoSerranda, ParsesSizeTexts)
{
    // the last number is sizeA, the one before it sizeB
    struct Case { const char* text; int count; double a; double b; const char* kept; };
    // With three numbers the first is the count and leaves the kept text; with two the count is 1
    // and the text stays whole. A fourth number stays in the text but is not used. In "2X600x400"
    // the split falls after "2X600", which reads as 2.
    const Case cases[] = {
        {"2x600x400", 2, 400, 600, "600x400"},
        {"2 x 600 x 400", 2, 400, 600, " 600 x 400"},
        {"600x400", 1, 400, 600, "600x400"},
        {"600X400", 1, 400, 600, "600X400"},
        {"2X600X400", 2, 400, 600, "600X400"},
        {"750", 1, 750, 0, "750"},
        {"2x600x400x9", 2, 400, 600, "600x400x9"},
        // the first lower case "x" is the first separator wherever it stands
        {"2X600x400", 1, 400, 2, "2X600x400"},
    };
    for (const Case& c : cases) {
        const infoSerranda record(QString::fromLatin1(c.text));
        EXPECT_EQ(record.count, c.count) << c.text;
        EXPECT_EQ(record.sizeA, c.a) << c.text;
        EXPECT_EQ(record.sizeB, c.b) << c.text;
        EXPECT_EQ(record.text, QLatin1String(c.kept)) << c.text;
        EXPECT_EQ(record.alignA, 7);
        EXPECT_EQ(record.alignB, 8);
        EXPECT_TRUE(record.offsetsA.isEmpty() && record.spansB.isEmpty());
        EXPECT_EQ(record.drawX, -1.0);
    }
}

TEST(infoSerranda, NewRecordDefaults)
{
    const infoSerranda record;
    EXPECT_EQ(record.count, 0);
    EXPECT_EQ(record.alignA, 4);
    EXPECT_EQ(record.alignB, 1);
    EXPECT_EQ(record.offsetsA, QList<double>{0.0});
    EXPECT_EQ(record.spansB, QList<double>{0.0});
    EXPECT_EQ(record.layoutCode, 1);
    EXPECT_EQ(record.rowsValue, 1);
    EXPECT_EQ(record.tailCode, 1);
    EXPECT_EQ(record.drawY2, -1.0);
}

TEST(infoSerranda, CopiesLeaveTextDrawnRectangleAndOpeningBehind)
{
    infoSerranda source(QStringLiteral("2x600x400"));
    source.offsetsA = {10, 20};
    source.airFlow = 3600;
    source.drawX = 5;
    source.drawY2 = 7;
    source.openingOnly = 1;
    source.stackCode = 1;

    const infoSerranda copy(source);
    EXPECT_TRUE(copy.text.isEmpty());
    EXPECT_EQ(copy.drawX, -1.0);
    EXPECT_EQ(copy.drawY2, -1.0);
    EXPECT_EQ(copy.openingOnly, 0);
    // The brackets keep the preprocessor from taking the comma in the list for one between macro
    // arguments.
    EXPECT_EQ(copy.offsetsA, (QList<double>{10, 20}));
    EXPECT_EQ(copy.airFlow, 3600);
    EXPECT_EQ(copy.count, 2);
    EXPECT_EQ(copy.stackCode, 1);

    // What a new copy sets to its defaults, an assignment leaves as the target had it: the text
    // and 42 survive, while sizes and lists come from the source.
    infoSerranda target(QStringLiteral("200x100"));
    target.drawX = 42;
    target = source;
    EXPECT_EQ(target.text, u"200x100");
    EXPECT_EQ(target.drawX, 42);
    EXPECT_EQ(target.openingOnly, 0);
    EXPECT_EQ(target.sizeA, 400);
    EXPECT_EQ(target.offsetsA, (QList<double>{10, 20}));
}

} // namespace
