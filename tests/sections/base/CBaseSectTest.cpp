/*
 * Checks the plain state rules of a section and what a grid section derives from its type code.
 * The CBaseSect tests set public fields directly and read the answer back, first without an owner
 * where m_pUnit matters, then with an OfferBackedUnit. The fixture fills the type configuration
 * before a test constructs a section, because the symbol names are already expected right after
 * construction.
 */
#include "app/infoCfgSezione.h"
#include "sections/base/CBaseSectGrid.h"
#include "support/OfferBackedUnit.h"
#include "support/ScopedSectionConfig.h"

#include <gtest/gtest.h>

namespace {

// Types 1 to 32 with accessory counts and symbols of their own.
class SectionConfigTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // Each row holds values built from its own code, so type 21 must answer 121 accessories
        // and "sym21", and a lookup one row off would give 120 and "sym20".
        for (int code = 1; code <= 32; ++code) {
            m_config[code].NUMACC = code + 100;
            m_config[code].FILEGEN = QStringLiteral("sym%1").arg(code);
        }
    }

private:
    ScopedSectionConfig m_config;
};

} // namespace

TEST(CBaseSect, GroupIndexMeansNoneOnlyForMinusOneAndMinusTwo)
{
    CBaseSect section;
    // The -3 row shows that the rule is not "any negative value": only -1 and -2 stand for no
    // group.
    const struct { qint16 index; bool has; } cases[] = {{-1, false}, {-2, false}, {0, true},
                                                         {3, true}, {-3, true}};
    for (const auto& c : cases) {
        section.m_place.groupIndex = c.index;
        EXPECT_EQ(section.HasGroupIndex(), c.has) << c.index;
    }
}

TEST(CBaseSect, CompleteNeedsBothTheLoadedAndTheCalculatedFlag)
{
    CBaseSect section;
    EXPECT_FALSE(section.IsComplete()) << "a new section has no catalogue data";
    section.m_state.loaded = true;
    EXPECT_TRUE(section.IsComplete());
    // Setting loaded alone was enough above, so a new section starts with calculated set; it has
    // to be cleared here to show that the second flag counts.
    section.m_state.calculated = false;
    EXPECT_FALSE(section.IsComplete());
}

TEST(CBaseSect, SideExtraOneNeedsAnOwner)
{
    CBaseSect section;
    // Without an owner the first extra is 0 while the second is already 100; only the first
    // depends on m_pUnit.
    EXPECT_EQ(section.GetSideExtra1(), 0.0);
    EXPECT_EQ(section.GetSideExtra2(), 100.0);
    OfferBackedUnit offer;
    section.m_pUnit = &offer;
    EXPECT_EQ(section.GetSideExtra1(), 100.0);
}

TEST(CBaseSect, ProductionValuesCountOnlyInProductionMode)
{
    CBaseSect section;
    section.m_casing.editedValueA = 12.5;
    section.m_casing.editedValueB = 7.0;
    EXPECT_EQ(section.GetOptionalValueA(), 0.0) << "no owner";
    OfferBackedUnit offer;
    section.m_pUnit = &offer;
    // An owner alone is not enough: the edited 12.5 stays hidden until the edit session is in
    // production mode.
    EXPECT_EQ(section.GetOptionalValueA(), 0.0);
    offer.EditSession().m_bProductionMode = true;
    EXPECT_EQ(section.GetOptionalValueA(), 12.5);
    EXPECT_EQ(section.GetOptionalValueB(), 7.0);
}

TEST(CBaseSect, AttenuationLowersEveryBand)
{
    CBaseSect section;
    // The values differ per band, so an attenuation applied to the wrong band shows: the last one
    // must give 80 - 8.5 = 71.5.
    section.m_bands = {1, 2, 3, 4, 5, 6, 7, 8.5};
    std::array<double, 8> spectrum = {80, 80, 80, 80, 80, 80, 80, 80};
    section.ApplyAttenuation(spectrum);
    EXPECT_EQ(spectrum, (std::array<double, 8>{79, 78, 77, 76, 75, 74, 73, 71.5}));
}

TEST(CBaseSect, CalculationErrorIsStoredAndAnswered)
{
    CBaseSect section;
    // The setter answers the code it was given, so a caller can store an error and return it in
    // one statement.
    EXPECT_EQ(section.SetCalcError(104060), 104060);
    EXPECT_EQ(section.GetCalcError(), 104060);
}

TEST_F(SectionConfigTest, GridSectionTakesLayoutAndSymbolFromItsTypeCode)
{
    CBaseSectGrid fan(21);
    EXPECT_EQ(fan.GetTypeCode(), 21);
    EXPECT_EQ(fan.m_strLayoutFile, "21.ogl");
    EXPECT_EQ(fan.m_symbol.baseName, "sym21");
    EXPECT_EQ(fan.m_symbol.fileName, "sym21");
    QString cad;
    fan.GetCadFileName(cad);
    EXPECT_EQ(cad, "21.tcw");
}

TEST_F(SectionConfigTest, SymbolBaseNameKeepsTwentyFiveCharacters)
{
    // The global table is indexed from 0, so entry 4 belongs to type 5. It must be changed before
    // the section is constructed, since the name is cut to 25 characters by then.
    g_SectionConfig[4].FILEGEN = QString(30, u'a');
    CBaseSectGrid section(5);
    EXPECT_EQ(section.m_symbol.baseName, QString(25, u'a'));
}

TEST_F(SectionConfigTest, TypeWithoutConfigurationHasNoSymbol)
{
    CBaseSectGrid section(40);
    EXPECT_TRUE(section.m_symbol.baseName.isEmpty());
    CBaseSectGrid none(0);
    EXPECT_TRUE(none.m_symbol.baseName.isEmpty());
}

TEST_F(SectionConfigTest, OnlyTypeEightIsAMixingChamber)
{
    for (int code = 0; code <= 33; ++code) {
        CBaseSectGrid section(code);
        EXPECT_EQ(section.AsMixingChamber(), code == 8 ? &section : nullptr) << code;
    }
}

TEST_F(SectionConfigTest, AccessoryCountComesFromTheTypeConfiguration)
{
    EXPECT_EQ(CBaseSectGrid(21).GetAccessoryCount(), 121);
    EXPECT_EQ(CBaseSectGrid(1).GetAccessoryCount(), 101);
    // Construction accepts a code outside 1 to 32 and leaves the symbol empty, but asking for the
    // accessory count throws.
    EXPECT_THROW(CBaseSectGrid(33).GetAccessoryCount(), std::out_of_range);
    EXPECT_THROW(CBaseSectGrid(0).GetAccessoryCount(), std::out_of_range);
}

TEST(CBaseSect, CoilOrTypeSixByTypeCode)
{
    // The range runs one past the configured types at both ends, so 0 and 33 must answer false as
    // well.
    for (int code = 0; code <= 33; ++code) {
        const bool expected = code == 6 || (code >= 1 && code <= 4) || code == 29;
        EXPECT_EQ(CBaseSectGrid(code).IsCoilOrType6(), expected) << code;
    }
}
