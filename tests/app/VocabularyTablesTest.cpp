/*
 * Checks the lookup of a pipe's outer diameter by its label and the position of some rows in the
 * vocabulary tables.
 */
#include "app/VocabularyTables.h"

#include <gtest/gtest.h>

namespace {

TEST(VocabularyTables, PipeSizeLookup)
{
    struct Case { const char* label; double diameter; };
    // Labels match exactly, in case and blanks: "DN50" gives 60.3, while "dn50" gives -1, the
    // answer for an unknown label.
    const Case cases[] = {
        {"1 1/2", 48.3}, {"DN50", 60.3}, {"128 mm", 128}, {"2x4", 114.3}, {"18 mm", 18},
        {"DN125", 141.3}, {"dn50", -1}, {"18 MM", -1}, {" 1", -1}, {"", -1},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(PipeOuterDiameter(QString::fromLatin1(c.label)), c.diameter) << c.label;
}

TEST(VocabularyTables, TablesHoldTheirRowsInOrder)
{
    EXPECT_EQ(QStringView(g_PipeSizes[10].label), u"128 mm");
    EXPECT_EQ(QStringView(g_PipeSizes[11].label), u"128 mm");
    EXPECT_EQ(QStringView(g_PipeSizes[38].label), u"DN125");
    EXPECT_EQ(QStringView(g_HumidifierModelCodes[5].model), u"TT280");
    EXPECT_EQ(QStringView(g_HumidifierModelCodes[5].second), u"68");
}

} // namespace
