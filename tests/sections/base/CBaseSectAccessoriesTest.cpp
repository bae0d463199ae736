/*
 * Tests the section's own record of accessories, without a rows model. Loading a catalogue keeps
 * the rows of the section's type and fills its values, texts and default choices; choices are then
 * replaced, applied or restored from storage. Applying and restoring take the known value's data
 * into the choice before OnAccessoryChanged is called, and the base class passes that notice to a
 * global handler unless the offer is loading. A kind without a record answers -1, and a loaded
 * kind without a default answers -2.
 */
#include "app/CAccessoriADOAccessor.h"
#include "sections/base/AccessoryKindRow.h"
#include "sections/base/CBaseSectGrid.h"
#include "sections/base/SectionChangedNotifier.h"
#include "support/AccessoryCatalogueRow.h"
#include "support/OfferBackedUnit.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

// Records every accessory notice, with the choice the section held when told.
class RecordingSection : public CBaseSectGrid
{
public:
    explicit RecordingSection(int typeCode) : CBaseSectGrid(typeCode) {}

    // Records first and then calls the base class, so the normal handling of the notice still
    // takes place.
    void OnAccessoryChanged(int kind, int value) override
    {
        notices.append({kind, value});
        seenValues.append(GetAccessoryValue(kind));
        CBaseSectGrid::OnAccessoryChanged(kind, value);
    }

    QList<std::pair<int, int>> notices;
    QList<int> seenValues;
};

// Counts the notices that reach the main window.
class NoticeCounter
{
public:
    // Setting a handler returns the former one, which is kept so that the destructor can put it
    // back. The lambda captures this, so it must not stay installed after the counter is gone.
    NoticeCounter() : m_previous(SetSectionChangedHandler([this] { ++count; })) {}
    ~NoticeCounter() { SetSectionChangedHandler(std::move(m_previous)); }
    // Declared before m_previous, so it is already 0 when the handler is installed.
    int count = 0;

private:
    SectionChangedHandler m_previous;
};

// Three kinds of type 21 between rows of types 20 and 22: kind 298 (default 827, printed
// always), kind 52 without a default, and the check box kind 296 (820 ticked, 819 cleared).
QList<CAccessoriADOAccessor> FanCatalogue()
{
    QList<CAccessoriADOAccessor> rows;
    rows.append(AccessoryCatalogueRow(20, 83, 200, true));
    CAccessoriADOAccessor standard = AccessoryCatalogueRow(21, 298, 827, true);
    standard.printAlways = true;
    standard.priceCode = QStringLiteral("VSTD");
    // 2.9 tells truncation from rounding: the kind row must show 2, where rounding would give 3.
    standard.val1 = 2.9;
    standard.locked = 1;
    rows.append(standard);
    CAccessoriADOAccessor only = AccessoryCatalogueRow(21, 298, 828);
    only.priceCode = QStringLiteral("VONLY");
    only.time = 45.0;
    // Each of the four numbers differs, so a swapped column would show in the comparison.
    only.val1 = 1.5;
    only.val2 = 2.5;
    only.val3 = 3.5;
    only.val4 = 4.5;
    only.file = QStringLiteral("-only_1");
    only.enables = QStringLiteral("52;0");
    only.disables = QStringLiteral("296");
    rows.append(only);
    // Neither value of kind 52 is marked as default, which leads to the -2 the tests expect.
    rows.append(AccessoryCatalogueRow(21, 52, 149));
    rows.append(AccessoryCatalogueRow(21, 52, 150));
    CAccessoriADOAccessor cleared = AccessoryCatalogueRow(21, 296, 819, true);
    cleared.kindType = 1;
    cleared.check = 0;
    rows.append(cleared);
    CAccessoriADOAccessor ticked = AccessoryCatalogueRow(21, 296, 820);
    ticked.kindType = 1;
    ticked.check = 1;
    rows.append(ticked);
    rows.append(AccessoryCatalogueRow(22, 250, 662, true));
    return rows;
}

} // namespace

TEST(SectionAccessories, SectionWithoutChoicesAnswersMinusOne)
{
    CBaseSect section;
    for (int kind : {0, 1, 250, 298})
        EXPECT_EQ(section.GetAccessoryValue(kind), -1) << kind;
    // A missing kind must not pass for one at its default, although it has no differing value
    // either.
    EXPECT_FALSE(section.IsDefaultAccessoryValue(250));
}

TEST(SectionAccessories, ReplacingKeepsTheRestOfTheChoiceAndAddsNoKind)
{
    CBaseSect section;
    // Replacing answers -1 for an unknown kind and must not create a record for it; contains()
    // asks without adding one.
    EXPECT_EQ(section.ReplaceAccessoryValue(250, 662), -1);
    EXPECT_FALSE(section.m_accessories.choices.contains(250));

    CAccessorioInfo choice;
    choice.value = 661;
    choice.defaultValue = 661;
    choice.priceCode = QStringLiteral("SERR661");
    choice.time = 12.0;
    section.m_accessories.choices.insert(250, choice);
    EXPECT_TRUE(section.IsDefaultAccessoryValue(250));

    // Only the value changes. The default stays 661, so the choice no longer counts as default,
    // while price code and time still belong to the former value.
    EXPECT_EQ(section.ReplaceAccessoryValue(250, 662), 0);
    EXPECT_EQ(section.GetAccessoryValue(250), 662);
    EXPECT_FALSE(section.IsDefaultAccessoryValue(250));
    EXPECT_EQ(section.m_accessories.choices[250].priceCode, "SERR661");
    EXPECT_EQ(section.m_accessories.choices[250].time, 12.0);
}

TEST(SectionAccessories, CatalogueRowsOfTheTypeFillTheMapsAndDefaultChoices)
{
    RecordingSection fan(21);
    const QList<AccessoryKindRow> kinds = fan.LoadAccessoryCatalogue(FanCatalogue());

    // The kinds come in the order of their first catalogue row, 298, 52, 296, and not sorted by
    // number.
    ASSERT_EQ(kinds.size(), 3);
    EXPECT_EQ(kinds[0].kind, 298);
    EXPECT_EQ(kinds[0].values, (QList<qint32>{827, 828}));
    EXPECT_EQ(kinds[0].defaultValue, 827);
    EXPECT_EQ(kinds[0].defaultVal1, 2) << "VAL1 of the default, truncated";
    EXPECT_EQ(kinds[0].locked, 1);
    EXPECT_EQ(kinds[1].kind, 52);
    EXPECT_EQ(kinds[1].defaultValue, -2);
    EXPECT_EQ(kinds[2].kind, 296);
    EXPECT_EQ(kinds[2].kindType, 1);
    EXPECT_EQ(kinds[2].tickedValue, 820);
    EXPECT_EQ(kinds[2].clearedValue, 819);
    EXPECT_EQ(kinds[0].tickedValue, -1) << "no CHECK column value";

    EXPECT_EQ(fan.GetAccessoryValue(298), 827);
    EXPECT_TRUE(fan.IsDefaultAccessoryValue(298));
    EXPECT_TRUE(fan.m_accessories.choices[298].printAlways);
    EXPECT_TRUE(fan.m_accessories.choices[298].priceCode.isEmpty())
        << "the default choice carries no value data until it is applied";
    EXPECT_EQ(fan.GetAccessoryValue(52), -2);
    // Value and default are both -2, so a kind that was never chosen counts as being at its
    // default.
    EXPECT_TRUE(fan.IsDefaultAccessoryValue(52));
    EXPECT_EQ(fan.GetAccessoryValue(250), -1) << "rows of other types are skipped";
    EXPECT_EQ(fan.GetAccessoryValue(83), -1);

    const CValAccessorioInfo& only = fan.m_accessories.values[828];
    EXPECT_EQ(only.kind, 298);
    EXPECT_EQ(only.priceCode, "VONLY");
    EXPECT_EQ(only.enables, "52;0");
    EXPECT_EQ(only.disables, "296");
    EXPECT_EQ(only.file, "-only_1");
    EXPECT_EQ((std::array<double, 4>{only.val1, only.val2, only.val3, only.val4}),
              (std::array<double, 4>{1.5, 2.5, 3.5, 4.5}));
    EXPECT_EQ(only.number, -1);
    EXPECT_EQ(fan.m_accessories.values[820].check, 1);
    EXPECT_EQ(fan.m_accessories.values[820].type, 1);
    // Two values for each of the three kinds; the rows of types 20 and 22 add none.
    EXPECT_EQ(fan.m_accessories.values.size(), 6);
    EXPECT_EQ(fan.m_accessories.texts.value(828), 500828);
    EXPECT_TRUE(fan.notices.isEmpty()) << "filling the catalogue tells nothing";
}

TEST(SectionAccessories, ReloadingTheCatalogueResetsChoicesToTheirDefaults)
{
    CBaseSectGrid fan(21);
    fan.LoadAccessoryCatalogue(FanCatalogue());
    // Takes the price code "VONLY" into the choice, so the reload has both a value and its data to
    // undo. The last argument asks for no notice.
    fan.ApplyAccessoryValue(298, 828, false);
    fan.LoadAccessoryCatalogue(FanCatalogue());
    EXPECT_EQ(fan.GetAccessoryValue(298), 827);
    EXPECT_TRUE(fan.m_accessories.choices[298].priceCode.isEmpty());
}

TEST(SectionAccessories, TypeWithoutCatalogueRowsHasNoKinds)
{
    CBaseSectGrid lamp(32);
    EXPECT_TRUE(lamp.LoadAccessoryCatalogue(FanCatalogue()).isEmpty());
    EXPECT_TRUE(lamp.m_accessories.choices.isEmpty());
}

TEST(SectionAccessories, ApplyingAChoiceTakesTheValueDataBeforeTellingTheSection)
{
    RecordingSection fan(21);
    fan.LoadAccessoryCatalogue(FanCatalogue());

    // Value, price code, time and numbers come from the catalogue value 828, while the default 827
    // and the print flag stay with the kind.
    fan.ApplyAccessoryValue(298, 828, true);
    const CAccessorioInfo& choice = fan.m_accessories.choices[298];
    EXPECT_EQ(choice.value, 828);
    EXPECT_EQ(choice.defaultValue, 827);
    EXPECT_TRUE(choice.printAlways);
    EXPECT_EQ(choice.priceCode, "VONLY");
    EXPECT_EQ(choice.time, 45.0);
    EXPECT_EQ(choice.val1, 1.5);
    EXPECT_EQ(fan.notices, (QList<std::pair<int, int>>{{298, 828}}));
    EXPECT_EQ(fan.seenValues, QList<int>{828});

    // 999 is not in the catalogue. It is stored all the same, but the data of 828 is cleared so
    // that no price or time of another value remains.
    fan.ApplyAccessoryValue(298, 999, false);
    EXPECT_EQ(fan.GetAccessoryValue(298), 999);
    EXPECT_TRUE(fan.m_accessories.choices[298].priceCode.isEmpty()) << "unknown value: no data";
    EXPECT_EQ(fan.m_accessories.choices[298].time, 0.0);
    EXPECT_EQ(fan.notices.size(), 1) << "no notice asked for";
}

TEST(SectionAccessories, StoredChoicesAreToldInTheirStoredOrder)
{
    RecordingSection fan(21);
    fan.LoadAccessoryCatalogue(FanCatalogue());
    // Marks the record, to show below whether restoring an unknown value leaves its data alone.
    fan.m_accessories.choices[52].priceCode = QStringLiteral("KEPT");

    // The calls follow neither the catalogue order nor the kind numbers, so the notices and
    // kindsRead can only match if the order of the calls is kept.
    fan.SetStoredAccessoryValue(296, 820);
    // 4711 is unknown to the section. Restoring stores it and keeps the old data, whereas
    // ApplyAccessoryValue clears the data in that case.
    fan.SetStoredAccessoryValue(52, 4711);
    fan.SetStoredAccessoryValue(298, 828);
    // Kind 7 is not in the catalogue, so restoring it has to create the record; even a value of -1
    // is told.
    fan.SetStoredAccessoryValue(7, -1);

    EXPECT_EQ(fan.notices,
              (QList<std::pair<int, int>>{{296, 820}, {52, 4711}, {298, 828}, {7, -1}}));
    EXPECT_EQ(fan.seenValues, (QList<int>{820, 4711, 828, -1}));
    EXPECT_EQ(fan.m_accessories.kindsRead, (QList<qint32>{296, 52, 298, 7}));
    EXPECT_EQ(fan.m_accessories.choices[298].priceCode, "VONLY");
    EXPECT_EQ(fan.m_accessories.choices[52].priceCode, "KEPT")
        << "a value the section does not know keeps the record's data";
    EXPECT_EQ(fan.m_accessories.choices[7].defaultValue, -2) << "a new kind starts from a fresh record";
}

TEST(SectionAccessories, NoticeReachesTheMainWindowUnlessTheOfferIsLoading)
{
    NoticeCounter counter;
    CBaseSectGrid section(21);
    section.OnAccessoryChanged(298, 828);
    EXPECT_EQ(counter.count, 1) << "a section without an offer still tells";

    OfferBackedUnit offer;
    section.m_pUnit = &offer;
    // While this flag is set, restoring stored choices must not reach the main window, so the
    // count stays at 1.
    offer.EditSession().m_bLoading = true;
    section.SetStoredAccessoryValue(298, 828);
    EXPECT_EQ(counter.count, 1);
    offer.EditSession().m_bLoading = false;
    // With the flag cleared, an applied choice that asks for a notice is counted again, giving 2.
    section.ApplyAccessoryValue(298, 827, true);
    EXPECT_EQ(counter.count, 2);
}
