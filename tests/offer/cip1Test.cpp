/*
 * Checks the starting values of an offer line and that copies of a line are independent. The
 * second test changes a copy taken from a list and then looks at the original in that list.
 */
#include "offer/cip1.h"

#include <gtest/gtest.h>

TEST(cip1, ANewLineHasNoUnitAndAValidZeroPrice)
{
    const cip1 line;
    // -1 marks an index or row that is not set, since 0 could be a real one.
    EXPECT_EQ(line.m_nSplitIndex, -1);
    EXPECT_EQ(line.m_nIdUnitRow, -1);
    EXPECT_EQ(line.m_nIdCurrency, 11);
    EXPECT_EQ(line.m_curPrice, Currency());
    EXPECT_TRUE(line.m_strReference.isEmpty());
    EXPECT_TRUE(line.m_strCode.isEmpty());
    EXPECT_TRUE(line.m_arrJunctions.isEmpty());
    EXPECT_TRUE(line.m_arrGlossaryLines.isEmpty());
}

TEST(cip1, ACopyOwnsItsListsAndTexts)
{
    cip1 line;
    line.m_strReference = QStringLiteral("AHU 1");
    line.m_arrGlossaryLines.append({QStringLiteral("damper motor"), Currency(12, 5000), 10, 2, QStringLiteral("G-12")});
    line.m_arrJunctions.append(cip{});
    QList<cip1> lines{line};

    cip1 copy = lines.first();
    // Qt lists share their data until one of them is written to, so this write must give the copy
    // its own data and leave the line in the list as it was.
    copy.m_arrGlossaryLines[0].DESCR = QStringLiteral("changed");
    copy.m_arrGlossaryLines.append(przgloss());
    copy.m_arrJunctions.clear();
    copy.m_strReference = QStringLiteral("AHU 2");
    lines.append(copy);

    EXPECT_EQ(lines[0].m_arrGlossaryLines.size(), 1);
    EXPECT_EQ(lines[0].m_arrGlossaryLines[0].DESCR, u"damper motor");
    EXPECT_EQ(lines[0].m_arrJunctions.size(), 1);
    EXPECT_EQ(lines[0].m_strReference, u"AHU 1");
    EXPECT_EQ(lines[1].m_arrGlossaryLines[0].DESCR, u"changed");
}
