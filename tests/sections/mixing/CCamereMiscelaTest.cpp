#include "sections/mixing/CCamereMiscela.h"

#include <gtest/gtest.h>

TEST(CCamereMiscela, OneDamperChamberOwnsNoDamperSection)
{
    CCamereMiscela chamber(6, true);
    EXPECT_EQ(chamber.m_pDamper2, nullptr);
    EXPECT_EQ(chamber.m_pDamper3, nullptr);
    EXPECT_EQ(chamber.m_dampers[0].alignB, 1);
}

TEST(CCamereMiscela, TwoDamperChamberOwnsItsSecondDamper)
{
    CCamereMiscela chamber(7, true);
    ASSERT_NE(chamber.m_pDamper2, nullptr);
    EXPECT_EQ(chamber.m_pDamper3, nullptr);
    const CCamereMiscela& second = *chamber.m_pDamper2;
    EXPECT_EQ(second.GetTypeCode(), 27);
    EXPECT_EQ(second.m_nNameText, 10260);
    EXPECT_EQ(second.m_nDamperNumber, 2);
    EXPECT_EQ(second.m_pParentChamber, &chamber);
    EXPECT_EQ(second.m_pDamper2, nullptr) << "a damper section has no damper sections";
}

TEST(CCamereMiscela, ThreeDamperChamberOwnsTwoDampersAlignedFromTheNearEnd)
{
    CCamereMiscela chamber(8, true);
    EXPECT_EQ(chamber.m_dampers[0].alignB, 3);
    ASSERT_NE(chamber.m_pDamper2, nullptr);
    ASSERT_NE(chamber.m_pDamper3, nullptr);
    EXPECT_EQ(chamber.m_pDamper2->GetTypeCode(), 28);
    EXPECT_EQ(chamber.m_pDamper2->m_nNameText, 10270);
    EXPECT_EQ(chamber.m_pDamper2->m_dampers[0].alignB, 1);
    EXPECT_EQ(chamber.m_pDamper3->GetTypeCode(), 27);
    EXPECT_EQ(chamber.m_pDamper3->m_nNameText, 10270);
    EXPECT_EQ(chamber.m_pDamper3->m_nDamperNumber, 3);
    EXPECT_EQ(chamber.m_pDamper3->m_pParentChamber, &chamber);
    EXPECT_EQ(chamber.m_pDamper3->m_dampers[0].alignB, 3);
    EXPECT_EQ(chamber.m_pDamper3->m_strLayoutFile, "27.ogl") << "damper sections keep the base name";
}

TEST(CCamereMiscela, DamperSectionsOnlyWhenAsked)
{
    CCamereMiscela chamber(8, false);
    EXPECT_EQ(chamber.m_pDamper2, nullptr);
    EXPECT_EQ(chamber.m_pDamper3, nullptr);
}
