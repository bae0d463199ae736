/*
 * Exercises the inspection and UV lamp sections against the sample databases: construction,
 * catalogue loading, the choice of symbol, data sheet texts, pricing and frame modules. The
 * fixture starts the application, and apart from the constructor check the tests build a small
 * unit through UnitWith, change fields of the unit or the section, then ask the section for its
 * result. The unit's settings live in the fixture's offer and carry over from one UnitWith call to
 * the next, while the sections themselves are replaced. Tables of cases therefore set the unit
 * fields they depend on for each row.
 */
#include "production/CasingModel.h"
#include "sections/other/CIspezione.h"
#include "sections/other/CLampada.h"

#include "app/AppGlobals.h"
#include "app/CZEFApp.h"
#include "offer/COffer.h"
#include "platform/grid/CCoreGrid.h"
#include "platform/messages/MessageBox.h"
#include "platform/settings/Profile.h"
#include "production/infoPannelliSezione.h"
#include "sections/base/AccessoryKindRow.h"
#include "support/SourceTree.h"
#include "support/TestDatabases.h"
#include "support/TestWorkingFolder.h"

#include <gtest/gtest.h>

using namespace SectionType;

namespace {

// The program started on the sample databases in English, with the shipped pictures; a unit
// 1000 mm wide with 40 mm profiles.
class AccessSectionTest : public testing::Test
{
protected:
    // The model id handed to LoadMachineData; the catalogue test also loads kModel + 1 to see the
    // remembered id change.
    static constexpr int kModel = 4;

    void SetUp() override
    {
        ZEF_REQUIRE_DATABASES(folder);
        // The language is written before InitInstance so that the program starts in English; the
        // data sheet tests compare whole English texts.
        platform::profile().writeText(QStringLiteral("Options"), QStringLiteral("Language"), QStringLiteral("English"));
        ASSERT_TRUE(theApp.InitInstance()) << qPrintable(capture.texts().join(u'\n'));
        // g_DrawingsPath is a global that outlives the fixture, so the earlier value is kept for
        // TearDown. The symbol tests need the path to point at the shipped pictures, because they
        // check that the picture was loaded and not just named.
        savedDrawingsPath = g_DrawingsPath;
        g_DrawingsPath = DataPath(QStringLiteral("/DWG/"));
        // Supply and return parts get the same size, so a section sees the same face in whichever
        // part a split or a top mounting puts it. The 1000 mm width also enters the drain pan area
        // of the pricing test.
        offer.EditUnit().m_dWidth = 1000.0;
        offer.EditUnit().m_dReturnWidth = 1000.0;
        offer.EditUnit().m_dHeight = 900.0;
        offer.EditUnit().m_dReturnHeight = 900.0;
        offer.EditUnit().m_nProfileSeries = 1;
    }
    void TearDown() override
    {
        g_DrawingsPath = savedDrawingsPath;
        theApp.ExitInstance();
    }

    // A unit of sections of these types in order, each knowing the model and, as its form gives
    // them, its accessory kinds at their defaults; the one at index.
    CBaseSect& UnitWith(const QList<int>& types, int index)
    {
        // This discards the sections of the previous call, so a reference returned earlier must
        // not be used after calling UnitWith again. The split index is reset with them, since it
        // refers to positions in the old list.
        offer.ClearSections();
        offer.EditUnit().m_nSplitIndex = -1;
        for (const int type : types) {
            CBaseSect* section = offer.CreateSection(type, -1);
            section->LoadAccessoryCatalogue(theApp.m_pRsAccessories);
            section->LoadMachineData(kModel);
        }
        // Numbering waits until the whole list exists. A caller that later changes a section's
        // place, as the picture test does with onTop, has to renumber again.
        offer.RenumberSections(false);
        // The index counts from 0 in the order of types and must lie within that list.
        return *offer.GetSection(index);
    }

    // Expands one "/v" field of the data sheet, for example "/v2" for field 2. The text starts as
    // "unchanged", so a field the section does not write at all differs from one it deliberately
    // leaves blank.
    static QString Field(CBaseSect& section, int field)
    {
        QString text = QStringLiteral("unchanged");
        section.GetTechnicalDescription(0, QStringLiteral("/v%1").arg(field), text);
        return text;
    }

    platform::MessageCapture capture;
    TestWorkingFolder folder;
    QString savedDrawingsPath;
    COffer offer;
};

} // namespace

TEST_F(AccessSectionTest, NewSectionsStartAsTheirKindSays)
{
    // Both sections are built outside a unit and without catalogue data, so the values below come
    // from construction alone.
    CIspezione inspection;
    EXPECT_EQ(inspection.GetTypeCode(), Inspection);
    EXPECT_EQ(inspection.m_price.lines.size(), 1);
    EXPECT_TRUE(inspection.m_state.calculated);
    EXPECT_TRUE(inspection.m_symbol.draggable);
    EXPECT_FALSE(inspection.m_symbol.hasMenu);
    EXPECT_EQ(inspection.m_strLayoutFile, "Ispezione.ogl");

    CLampada lamp;
    EXPECT_EQ(lamp.GetTypeCode(), UvLamp);
    EXPECT_EQ(lamp.m_price.lines.size(), 1);
    EXPECT_TRUE(lamp.m_state.calculated);
    EXPECT_TRUE(lamp.m_symbol.draggable);
    EXPECT_TRUE(lamp.m_symbol.hasMenu);
    EXPECT_EQ(lamp.m_strLayoutFile, "lampada.ogl");
}

TEST_F(AccessSectionTest, CatalogueReadMarksTheSectionsLoaded)
{
    CBaseSect& inspection = UnitWith({Inspection, PanelFilter}, 0);
    EXPECT_TRUE(inspection.m_symbol.picture.IsLoaded()) << "the plain picture";
    EXPECT_TRUE(inspection.IsComplete());
    EXPECT_EQ(inspection.m_catalogue.idModelLoaded, kModel);
    // Loading again with another id must replace the remembered one: it names the model loaded
    // last, not the first.
    inspection.LoadMachineData(kModel + 1);
    EXPECT_EQ(inspection.m_catalogue.idModelLoaded, kModel + 1);

    // the lamp reads the model's length (the sample has none: the type's 300 mm) and its pieces
    CBaseSect& lamp = UnitWith({UvLamp, PanelFilter}, 0);
    EXPECT_TRUE(lamp.IsComplete());
    EXPECT_EQ(lamp.m_catalogue.idModelLoaded, kModel);
    // The following filter gets a different length, 500, so the 300 read next is clearly the
    // lamp's own.
    offer.GetSection(1)->m_dLength = 500.0;
    EXPECT_EQ(lamp.GetLength(), 300.0);
}

// The picture by the section's place, and the door code of the symbol by the unit's layout.
TEST_F(AccessSectionTest, PictureAndDoorCodeFollowThePlaceInTheUnit)
{
    // A marker that is neither 0 nor 11, the two codes the other rows expect. Finding it
    // afterwards proves that UpdateSymbolName left the variant alone, as it does for arrangement
    // 0.
    constexpr int kUnchanged = 12;
    const struct
    {
        const char* what;
        QList<int> types;
        int index;
        int profileSeries;      // the junction's length: 80 mm with 1, none with 3
        int arrangement;
        // Matters for a section past secondRowIndex: clear selects the "vert" picture with code 0,
        // set keeps the normal picture with code 11.
        quint8 secondRowFlag;
        // The comparison is strict: section 1 counts as past index 0 but not past index 1. With -1
        // there is no second row, although every section index is greater.
        qint16 secondRowIndex;
        bool vertical;
        // Used by the vertical rows: section 1 lies before a split at 2 and gets code 11, while
        // with a split at 1 it belongs to the other part and gets 0.
        int splitIndex;
        QList<int> onTop; // indexes of the top-mounted sections
        const char* picture;
        int doorCode;
    } cases[] = {
        {"first in the unit", {Inspection, PanelFilter}, 0, 1, 2, 0, -1, false, -1, {}, "IspezioneA.emf", 0},
        {"after an 80 mm junction", {PanelFilter, Junction, Inspection}, 2, 1, 2, 0, -1, false, -1, {},
         "Ispezione.emf", 0},
        {"after a junction of no length", {PanelFilter, Junction, Inspection}, 2, 3, 2, 0, -1, false, -1, {},
         "IspezioneA.emf", 0},
        {"after another inspection", {Inspection, Inspection}, 1, 1, 2, 0, -1, false, -1, {}, "Ispezione.emf", 0},
        {"on feet, arrangement 1", {Junction, Inspection}, 1, 1, 1, 0, -1, false, -1, {}, "Ispezione.emf", 11},
        {"on a base frame, arrangement 3", {Junction, Inspection}, 1, 1, 3, 0, -1, false, -1, {},
         "Ispezione.emf", 0},
        {"another arrangement keeps the code", {Junction, Inspection}, 1, 1, 0, 0, -1, false, -1, {},
         "Ispezione.emf", kUnchanged},
        {"past the second-row index, flag clear", {Junction, Inspection}, 1, 1, 2, 0, 0, false, -1, {},
         "Ispezionevert.emf", 0},
        {"at the second-row index, flag clear", {Junction, Inspection}, 1, 1, 2, 0, 1, false, -1, {},
         "Ispezione.emf", 0},
        {"past the second-row index, flag set", {Junction, Inspection}, 1, 1, 2, 1, 0, false, -1, {},
         "Ispezione.emf", 11},
        {"a vertical unit's upper part", {Junction, Inspection, PanelFilter}, 1, 1, 2, 0, -1, true, 2, {},
         "Ispezione.emf", 11},
        {"a vertical unit's lower part", {Junction, Inspection, PanelFilter}, 1, 1, 2, 0, -1, true, 1, {},
         "Ispezione.emf", 0},
        {"top-mounted", {Junction, Inspection}, 1, 1, 2, 0, -1, false, -1, {0, 1}, "Ispezione.emf", 11},
        {"before the first top-mounted section", {Junction, Inspection, PanelFilter, PanelFilter}, 1, 1, 2, 0, -1,
         false, -1, {3}, "Ispezione.emf", 11},
        {"the first top-mounted section", {Junction, Inspection, PanelFilter}, 1, 1, 2, 0, -1, false, -1, {1},
         "IspezioneA.emf", 11},
        {"a lamp", {PanelFilter, UvLamp}, 1, 1, 2, 0, -1, false, -1, {}, "lampada.emf", 0},
        {"a lamp past the second-row index", {PanelFilter, UvLamp}, 1, 1, 3, 0, 0, false, -1, {},
         "lampadavert.emf", 0},
        {"a lamp on top", {PanelFilter, UvLamp}, 1, 1, 3, 0, -1, false, -1, {0, 1}, "lampada.emf", 11},
    };
    for (const auto& c : cases) {
        offer.EditUnit().m_nProfileSeries = qint16(c.profileSeries);
        offer.EditUnit().m_nArrangement = c.arrangement;
        offer.UnitCasing().m_nSecondRowMarker = c.secondRowFlag;
        offer.UnitCasing().m_nSecondRowMarkerPos = c.secondRowIndex;
        offer.EditUnit().m_bVertical = c.vertical;
        // UnitWith sets the split index back to -1, so the row's own value can only be written
        // after this call.
        CBaseSect& section = UnitWith(c.types, c.index);
        for (const int index : c.onTop)
            offer.GetSection(index)->m_place.onTop = true;
        // The top mounting was changed after UnitWith had numbered the sections, so they are
        // numbered again before the symbol is chosen.
        offer.RenumberSections(false);
        offer.EditUnit().m_nSplitIndex = c.splitIndex;
        section.m_symbol.variant = kUnchanged;
        section.UpdateSymbolName(false);
        EXPECT_EQ(section.m_symbol.fileName, c.picture) << c.what;
        EXPECT_TRUE(section.m_symbol.picture.IsLoaded()) << c.what;
        EXPECT_EQ(section.m_symbol.variant, c.doorCode) << c.what;
    }
}

TEST_F(AccessSectionTest, TheDataSheetFieldsNameThePortholeAndTheLight)
{
    // An empty field is a single space, not an empty string.
    const QString blank = QStringLiteral(" ");
    const QString porthole = QStringLiteral("Porthole in the door");
    const QString light = QStringLiteral("Inside light, 230 V");
    // The inspection gives this text for any light value other than kNoLight and kLight, as the
    // rows with -1 and 999 show.
    const QString otherLight = QStringLiteral("Inside light with switch, 230 V");
    const struct
    {
        const char* what;
        int type;
        QList<std::pair<int, int>> choices; // kind, value
        QString field1;
        QString field2;
        QString field3;
    } cases[] = {
        {"inspection at its defaults", Inspection, {}, blank, blank, blank},
        {"inspection without its light kind", Inspection, {{CIspezione::kLightKind, -1}}, blank, otherLight, blank},
        {"inspection with a porthole", Inspection, {{CIspezione::kPortholeKind, CIspezione::kPorthole}}, porthole,
         blank, blank},
        {"inspection with a light", Inspection, {{CIspezione::kLightKind, CIspezione::kLight}}, blank, light, blank},
        {"inspection with another light", Inspection, {{CIspezione::kLightKind, 999}}, blank, otherLight, blank},
        {"lamp, kind 0 not set", UvLamp, {}, blank, otherLight, blank},
        {"lamp, kind 0 without a value", UvLamp, {{0, 0}}, porthole, blank, blank},
        {"lamp, kind 0 with a value", UvLamp, {{0, 7}}, blank, otherLight, blank},
    };
    for (const auto& c : cases) {
        // A fresh section for each row brings the accessory kinds back to their defaults, so the
        // choices of one row cannot reach the next.
        CBaseSect& section = UnitWith({c.type}, 0);
        for (const auto& [kind, value] : c.choices)
            section.SetAccessoryValue(kind, value);
        EXPECT_EQ(Field(section, 1), c.field1) << c.what;
        EXPECT_EQ(Field(section, 2), c.field2) << c.what;
        EXPECT_EQ(Field(section, 3), c.field3) << c.what;
    }
    // the sample's inspection offers the porthole and the light, with "none" as the defaults
    CBaseSect& inspection = UnitWith({Inspection}, 0);
    EXPECT_TRUE(inspection.IsDefaultAccessoryValue(CIspezione::kPortholeKind));
    EXPECT_TRUE(inspection.IsDefaultAccessoryValue(CIspezione::kLightKind));
    EXPECT_EQ(inspection.GetAccessoryValue(CIspezione::kLightKind), CIspezione::kNoLight);

    // "/d" numbers below 2000 name the section's accessory kinds
    QString text;
    // The failure appears as text in the result, which is why the lamp's data sheet test searches
    // its cells for "Err".
    inspection.ExpandTextCode(0, QStringLiteral("/d22"), text);
    EXPECT_EQ(text, QStringLiteral("Err#3"));

    // (a new unit replaces the inspection's, so it is read before)
    QStringList texts;
    // Both calls write to the same list, and two entries are expected: GetExtraDescription appends
    // and does not clear what is there.
    inspection.GetExtraDescription(texts);
    UnitWith({UvLamp}, 0).GetExtraDescription(texts);
    EXPECT_EQ(texts, QStringList(2, QStringLiteral("Section with a hinged access door")));
}

// A 500 mm inspection in a 1000 mm wide unit: (500 x 1000 + 1000 x 2 x 30 + 500 x 2 x 30) mm2 =
// 0.59 m2 of drain pan. The sample's galvanised pan: 1.0 mm at 7.8 kg/dm3 and 2.10 a kg, so
// 4.602 kg for 9.6642, cut to 9.66; the aluminium pan: 1.2 mm at 2.7, 6.40 a kg: 1.9116 kg for
// 12.23424, cut to 12.23.
TEST_F(AccessSectionTest, TheInspectionIsPricedByItsDrainPan)
{
    const struct
    {
        const char* what;
        // Decides whether there is a pan: 1 and 2 have one, 0 has none.
        qint16 execution;
        qint16 material;
        double weightKg;
        // The second argument counts ten-thousandths, so Currency(9, 6600) is 9.66.
        Currency price;
    } cases[] = {
        {"hygienic, galvanised", 1, 1, 4.602, Currency(9, 6600)},
        {"for hospitals, aluminium", 2, 2, 1.9116, Currency(12, 2300)},
        {"standard: no drain pan", 0, 1, 0.0, Currency()},
    };
    for (const auto& c : cases) {
        offer.EditUnit().m_nExecution = c.execution;
        offer.EditUnit().m_nDrainPanMaterial = c.material;
        // The cast holds because section 0 is created as an Inspection; it is needed to reach
        // drainPanWeightKg.
        auto& inspection = static_cast<CIspezione&>(UnitWith({Inspection, PanelFilter}, 0));
        offer.GetSection(1)->m_dLength = 500.0;
        inspection.m_dExtraLength = 100.0;
        // The pan area rests on this length, so a wrong one stops the test here instead of showing
        // up as a wrong weight or price.
        ASSERT_EQ(inspection.GetLength(), 500.0) << c.what;
        // BuildPriceItems turns a quantity of 0 into 1 when there is a pan. Starting from 0 shows
        // that step, and shows that the standard execution leaves it at 0.
        inspection.m_price.lines[0].quantity = 0.0;
        inspection.BuildPriceItems();
        ASSERT_EQ(inspection.m_price.lines.size(), 1) << c.what;
        EXPECT_EQ(inspection.m_price.lines[0].price, c.price) << c.what;
        // The weight is compared unrounded; only the price is cut to two decimals.
        EXPECT_NEAR(inspection.drainPanWeightKg, c.weightKg, 1e-9) << c.what;
        EXPECT_EQ(inspection.m_price.lines[0].quantity, c.execution == 0 ? 0.0 : 1.0) << c.what;
    }
    // a quantity other than 0 is kept
    offer.EditUnit().m_nExecution = 1;
    auto& inspection = static_cast<CIspezione&>(UnitWith({Inspection, PanelFilter}, 0));
    inspection.m_price.lines[0].quantity = 2.0;
    inspection.BuildPriceItems();
    EXPECT_EQ(inspection.m_price.lines[0].quantity, 2.0);
    Currency total;
    inspection.ComputePrice(total);
    EXPECT_GT(total, Currency());
    EXPECT_TRUE(inspection.HasOwnPriceLines());
}

TEST_F(AccessSectionTest, TheLampKeepsNoPriceLinesOfItsOwn)
{
    // With this same execution the inspection gets a priced drain pan, so the empty list below
    // shows that the lamp does not.
    offer.EditUnit().m_nExecution = 1;
    CBaseSect& lamp = UnitWith({UvLamp, PanelFilter}, 0);
    // A new lamp starts with one price line, and this call removes it.
    lamp.BuildPriceItems();
    EXPECT_TRUE(lamp.m_price.lines.isEmpty());
    Currency total(1, 0);
    lamp.ComputePrice(total);
    // The answer stays true with an empty list, so it must not be derived from the number of
    // lines.
    EXPECT_TRUE(lamp.HasOwnPriceLines()) << "priced by its pieces and accessories";
    EXPECT_GE(total, Currency());
}

TEST_F(AccessSectionTest, OnlyTheFirstFaceOfAModuleIsUsed)
{
    for (const int type : {Inspection, UvLamp}) {
        CBaseSect& section = UnitWith({type, PanelFilter}, 0);
        EXPECT_FALSE(section.NeedsPartition(true)) << type;
        EXPECT_FALSE(section.NeedsPartition(false)) << type;
        infoPannelliSezione module;
        module.slot = 2;
        module.inUse = 1;
        // For a complete section the call clears the mark of this module in slot 2.
        section.ComputeFrameProfiles(module);
        EXPECT_EQ(module.inUse, 0) << type;

        // an incomplete section leaves the module alone
        section.m_state.loaded = false;
        // The call above cleared the mark, so it is set again; otherwise the check could not tell
        // "left alone" from "cleared".
        module.inUse = 1;
        section.ComputeFrameProfiles(module);
        EXPECT_EQ(module.inUse, 1) << type;
    }
}

// The lamp's data sheet names its lamps and its door safety switch as chosen, the defaults too.
TEST_F(AccessSectionTest, TheLampsDataSheetShowsBothOfItsChoices)
{
    // Ids of the lamp's two accessory kinds in the sample catalogue; the values chosen for them,
    // such as 9020, are separate ids.
    constexpr int kLamps = 310;
    constexpr int kSafetySwitch = 311;
    const QString previousPath = theApp.m_strReportPath;
    theApp.m_strReportPath = DataPath(QStringLiteral("/rpt/"));
    const struct
    {
        const char* what;
        int lamps;          // the value id of the kind's choice; 0 keeps the default
        int safetySwitch;
        QStringList shown;
    } cases[] = {
        {"as it comes", 0, 0, {QStringLiteral("One UV-C lamp (sample)"), QStringLiteral("No door safety switch (sample)")}},
        {"both options taken", 9020, 9022,
         {QStringLiteral("Two UV-C lamps (sample)"), QStringLiteral("Door safety switch, lamp off (sample)")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CBaseSect& lamp = UnitWith({UvLamp}, 0);
        // 0 means that SetAccessoryValue is not called at all, which leaves the default the
        // catalogue gave.
        if (c.lamps != 0)
            lamp.SetAccessoryValue(kLamps, c.lamps);
        if (c.safetySwitch != 0)
            lamp.SetAccessoryValue(kSafetySwitch, c.safetySwitch);
        // The template has to be loaded first: it supplies the cells whose codes
        // ApplyGridCellCodes then replaces with texts.
        ASSERT_TRUE(lamp.LoadGridTemplate());
        lamp.ApplyGridCellCodes(nullptr);
        QStringList cells;
        // Grid rows and columns are read from 1 up to and including the count.
        for (int row = 1; row <= lamp.m_gridDataSheet.GetRowCount(); ++row) {
            for (int col = 1; col <= lamp.m_gridDataSheet.GetColCount(); ++col)
                cells.append(lamp.m_gridDataSheet.GetValueRowCol(row, col));
        }
        // Exactly one match is required, so a text that is missing and one that is shown twice
        // both fail.
        for (const QString& text : c.shown)
            EXPECT_EQ(cells.count(text), 1) << qPrintable(text) << "\n" << qPrintable(cells.join(u'|'));
        // A leftover "/d" is a code that was not expanded, and "Err" is one whose expansion
        // failed.
        for (const QString& cell : cells)
            EXPECT_FALSE(cell.contains(u"/d") || cell.contains(u"Err")) << qPrintable(cell);
    }
    theApp.m_strReportPath = previousPath;
}
