/*
 * Saves a unit with a plenum and an empty section and loads it into a second offer, in template
 * and in offer mode and on both database engines. Both kinds are CPlenum objects, so the test
 * tells them apart by type code and IsEmptySection after the load. It also checks that each one
 * has its own accessory choices back.
 */
#include "offer/COffer.h"
#include "offer/OfferNumberPrompt.h"
#include "offer/OfferTablesFixture.h"
#include "sections/other/CPlenum.h"

#include <gtest/gtest.h>

namespace {

class AcceptingPrompt : public OfferNumberPrompt
{
public:
    // Accepts a fixed number so that the save needs no input.
    bool AskOfferNumber(QString& number) override
    {
        number = QStringLiteral("130");
        return true;
    }
};

using PlenumStorageTest = OfferTablesTest;

// Both kinds keep only their accessory choices; the factory makes the empty section again from
// its stored type code.
TEST_P(PlenumStorageTest, BothKindsComeBackWithTheirKindAndChoices)
{
    for (const bool templateMode : {true, false}) {
        SCOPED_TRACE(templateMode ? "template" : "offer");
        COffer offer;
        offer.EditSession().m_bTemplateMode = templateMode;
        CBaseSect* plenum = offer.CreateSection(SectionType::Plenum, -1);
        CBaseSect* empty = offer.CreateSection(SectionType::EmptySection, -1);
        ASSERT_TRUE(plenum && empty);
        offer.RenumberSections(false);
        // The two sections get different lengths, so choices that came back on the wrong section
        // would be noticed.
        plenum->SetAccessoryValue(CPlenum::kLengthKind, CPlenum::kLength700);
        empty->SetAccessoryValue(CPlenum::kLengthKind, CPlenum::kLength1005);
        empty->SetAccessoryValue(CPlenum::kSideLightKind, CPlenum::kSideLight);
        AcceptingPrompt prompt;
        ASSERT_TRUE(offer.SaveOffer(prompt));

        COffer loaded;
        loaded.EditSession().m_bTemplateMode = templateMode;
        ASSERT_TRUE(loaded.LoadOffer(offer.Header().m_nIdOffer, offer.Units().m_nIdUnitRow));
        ASSERT_TRUE(loaded.LoadUnitSections());
        ASSERT_EQ(loaded.GetSectionCount(), 2);
        // The cast succeeds for either kind and proves only the class; the type codes below prove
        // the kind.
        auto* loadedPlenum = dynamic_cast<CPlenum*>(loaded.GetSection(0));
        auto* loadedEmpty = dynamic_cast<CPlenum*>(loaded.GetSection(1));
        ASSERT_TRUE(loadedPlenum && loadedEmpty);
        EXPECT_EQ(loadedPlenum->GetTypeCode(), SectionType::Plenum);
        EXPECT_FALSE(loadedPlenum->IsEmptySection());
        EXPECT_EQ(loadedPlenum->GetAccessoryValue(CPlenum::kLengthKind), CPlenum::kLength700);
        EXPECT_EQ(loadedEmpty->GetTypeCode(), SectionType::EmptySection);
        EXPECT_TRUE(loadedEmpty->IsEmptySection());
        EXPECT_EQ(loadedEmpty->GetAccessoryValue(CPlenum::kLengthKind), CPlenum::kLength1005);
        EXPECT_EQ(loadedEmpty->GetAccessoryValue(CPlenum::kSideLightKind), CPlenum::kSideLight);
    }
}

// Each engine runs the whole test, with both modes inside it.
INSTANTIATE_TEST_SUITE_P(Engines, PlenumStorageTest, testing::Values(DbEngine::SQLite, DbEngine::PostgreSQL),
                         EngineTestName);

} // namespace
