#include "offer/COffer.h"
#include "sections/other/CGiunzioneSect.h"

#include <gtest/gtest.h>

TEST(CGiunzioneSect, ItIsTwoFrameProfilesLongOnceItKnowsTheModel)
{
    COffer offer;
    CBaseSect* junction = offer.CreateSection(25, -1);
    ASSERT_NE(junction, nullptr);
    EXPECT_EQ(junction->GetLength(), -1.0);
    EXPECT_FALSE(junction->IsComplete());

    junction->LoadMachineData(7);
    EXPECT_TRUE(junction->IsComplete()) << "no table to read: the model is enough";
    EXPECT_EQ(junction->m_nIdModelLoaded, 7);
    // 40 mm profiles of the first series, 50 mm of the second, none of another
    const struct
    {
        qint16 series;
        double length;
    } cases[] = {{1, 80.0}, {2, 100.0}, {3, 0.0}};
    for (const auto& c : cases) {
        offer.m_nProfileSeries = c.series;
        EXPECT_EQ(junction->GetLength(), c.length) << c.series;
        EXPECT_EQ(junction->m_dLength, c.length) << "stored too";
    }

    // the production-data editor's fixed length holds while it works
    junction->m_dFixedLength = 120.0;
    offer.m_bProductionMode = true;
    EXPECT_EQ(junction->GetLength(), 120.0);
}

TEST(CGiunzioneSect, NoModuleEndsAfterAJunction)
{
    COffer offer;
    offer.CreateSection(25, -1);
    // before a plate recuperator any other section would end its module
    offer.CreateSection(22, -1);
    CBaseSect* junction = offer.GetSection(0);
    junction->LoadMachineData(1);
    EXPECT_FALSE(junction->IsModuleBreakAfter(99999.0, 5));
}
