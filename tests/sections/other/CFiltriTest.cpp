/*
 * Creates filter sections of type codes 9 to 14 inside a COffer and checks what they derive from
 * their public members and accessory choices. The in-memory tests set these inputs first, then
 * read formula variables, price lines, casing flags, texts, weights or placement. Their tables
 * build a new COffer for each case, so no choice carries over to the next. The storage tests save
 * an offer, load it by its ids into a second COffer and compare the typed filter data, on both
 * database engines.
 */
#include "sections/other/CFiltri.h"

#include "offer/COffer.h"
#include "offer/OfferNumberPrompt.h"
#include "offer/OfferTablesFixture.h"
#include "platform/db/CDBCmdBase.h"
#include "platform/messages/MessageBox.h"
#include "sections/base/CQuotaLamiera.h"

#include "support/SampleEnglishTest.h"

#include <gtest/gtest.h>

#include <QString>

namespace {

// A filter section of the kind, alone in its unit.
CFiltri& AddFilter(COffer& offer, int type)
{
    // The helper returns a reference, and GoogleTest's fatal assertions need a void function,
    // hence EXPECT_NE. The printed type tells which table case failed.
    auto* filter = dynamic_cast<CFiltri*>(offer.CreateSection(type, -1));
    EXPECT_NE(filter, nullptr) << type;
    return *filter;
}

// Every kind that counts sets reads them from an option number of its own, so the same question is
// asked with five options. NSET is 0 both for an explicit "no set" value and when nothing was
// chosen.
TEST(CFiltri, FilterSetsFromTheKindsSetOption)
{
    struct Case
    {
        const char* what;
        int type;
        int option; // -1 none chosen
        int value;
        double sets;
    };
    // The last row gives type 14 the cell filter's option 260 with value 755, which means one set
    // for type 10. The roll still answers 2, so its count does not come from that option.
    const Case cases[] = {
        {"cell, one set", 10, 260, 755, 1},
        {"cell, no set", 10, 260, 754, 0},
        {"cell, two sets", 10, 260, 689, 2},
        {"cell, nothing chosen", 10, -1, 0, 0},
        {"bag, one set", 11, 261, 757, 1},
        {"bag, no set", 11, 261, 756, 0},
        {"bag, two sets", 11, 261, 698, 2},
        {"carbon, one set", 9, 305, 856, 1},
        {"carbon, three sets", 9, 305, 858, 3},
        {"cell plus bag, no set", 12, 304, 848, 0},
        {"cell plus bag, two sets", 12, 304, 850, 2},
        {"absolute, one set", 13, 262, 759, 1},
        {"absolute, two sets", 13, 262, 707, 2},
        {"roll, whatever is chosen", 14, 260, 755, 2},
    };
    for (const Case& c : cases) {
        COffer offer;
        CFiltri& filter = AddFilter(offer, c.type);
        // With -1 the accessory is never written, which is a different state from writing a "no
        // set" value such as 754.
        if (c.option != -1)
            filter.SetAccessoryValue(c.option, c.value);
        EXPECT_EQ(filter.GetFormulaVariable(QStringLiteral("NSET")), c.sets) << c.what;
        EXPECT_EQ(filter.GetFormulaVariable(QStringLiteral("nset")), c.sets) << c.what << ", any case";
    }
}

TEST(CFiltri, FormulaVariablesOfTheBank)
{
    COffer offer;
    CFiltri& filter = AddFilter(offer, 11);
    filter.m_arrangement.bankWidthM = 1.184;
    filter.m_arrangement.bankHeightM = 0.879;
    filter.m_arrangement.stages[0].rows = 2;
    filter.m_arrangement.stages[0].depthMm = 635;
    filter.m_arrangement.stages[0].cellCount = 4;
    filter.m_arrangement.stages[1].cellCount = 2;
    // NCELLE adds up the cells of the stages, 4 + 2 + 0 + 1 = 7. Stage 2 is left at its start
    // value on purpose, so a gap must not end the sum. RFILTRI and SPESFILTRI expect the rows and
    // depth given to stage 0.
    filter.m_arrangement.stages[3].cellCount = 1;
    filter.m_typed.setPrice = 123.45;
    EXPECT_DOUBLE_EQ(filter.GetFormulaVariable(QStringLiteral("BASEFILTRI")), 1184.0);
    EXPECT_DOUBLE_EQ(filter.GetFormulaVariable(QStringLiteral("ALTFILTRI")), 879.0);
    EXPECT_EQ(filter.GetFormulaVariable(QStringLiteral("RFILTRI")), 2.0);
    EXPECT_EQ(filter.GetFormulaVariable(QStringLiteral("SPESFILTRI")), 635.0);
    EXPECT_EQ(filter.GetFormulaVariable(QStringLiteral("NCELLE")), 7.0);
    EXPECT_EQ(filter.GetFormulaVariable(QStringLiteral("PREZZOFVAR")), 123.45);
    // the section's own variables still answer
    EXPECT_EQ(filter.GetFormulaVariable(QStringLiteral("SECT")), 11.0);

    std::array<int, 2> face{};
    filter.GetFaceSize(face);
    EXPECT_EQ(face, (std::array<int, 2>{1184, 879}));
    // The argument selects the side, and the result is not the larger of the two: 1.0 gives the
    // height, 879, although the width is 1184, and 0.0 gives the width.
    EXPECT_DOUBLE_EQ(filter.GetMaxDimension(1.0), 879.0);
    EXPECT_DOUBLE_EQ(filter.GetMaxDimension(0.0), 1184.0);
}

// BuildPriceItems fills two parallel results, the lines in m_price and the codes in m_arrangement.
// Both have nine places for the bag filter, more than the four stages filled here, and the unused
// places hold quantity 0 and code "-1".
TEST(CFiltri, PriceLinesCountTheCellsOfEachStageTimesTheSets)
{
    COffer offer;
    CFiltri& bag = AddFilter(offer, 11);
    bag.SetAccessoryValue(261, 698); // two sets
    const int cells[] = {4, 2, 0, 3};
    const char* codes[] = {"FIL003", "FIL004", "FIL012", "  "};
    for (int i = 0; i < 4; ++i) {
        bag.m_arrangement.stages[std::size_t(i)].cellCount = cells[i];
        bag.m_arrangement.stages[std::size_t(i)].priceCode = QString::fromLatin1(codes[i]);
    }
    bag.BuildPriceItems();
    // Fatal, because the loop below indexes nine lines and would run past a shorter list.
    ASSERT_EQ(bag.m_price.lines.size(), 9);
    EXPECT_EQ(bag.m_arrangement.priceCodes,
              QStringList({"FIL003", "FIL004", "FIL012", "-1", "-1", "-1", "-1", "-1", "-1"}))
        << "a blank code leaves its line empty";
    // Cells times sets, with two sets chosen: 4 x 2 = 8, 2 x 2 = 4, 0 x 2 = 0 and 3 x 2 = 6. The
    // fourth line keeps its quantity of 6 although its blank code was turned into "-1".
    const double quantities[] = {8, 4, 0, 6, 0, 0, 0, 0, 0};
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(bag.m_price.lines[i].quantity, quantities[i]) << "line " << i;

    // typed filter data: nine empty lines
    bag.SetAccessoryValue(6, 752);
    // The stages still hold their counts and codes from above, so the empty lines come from the
    // choice of 752 alone. The second build must also replace the first one's lines: nine again,
    // not eighteen.
    bag.BuildPriceItems();
    ASSERT_EQ(bag.m_price.lines.size(), 9);
    for (const priceInfo& line : bag.m_price.lines) {
        EXPECT_EQ(line.price, Currency());
        EXPECT_TRUE(line.code.isEmpty());
    }
    EXPECT_EQ(bag.m_arrangement.priceCodes, QStringList(9, QStringLiteral("-1")));

    // absolute filters have no line at all
    CFiltri& absolute = AddFilter(offer, 13);
    // The absolute filter gets a stage with 4 cells and code FIL003, so that its empty list is due
    // to the kind and not to a lack of cells. Here the codes are empty as well, not nine times
    // "-1".
    absolute.m_arrangement.stages[0] = bag.m_arrangement.stages[0];
    absolute.BuildPriceItems();
    EXPECT_TRUE(absolute.m_price.lines.isEmpty());
    EXPECT_TRUE(absolute.m_arrangement.priceCodes.isEmpty());
}

// An accessory can be unset, set to its kind's "none" value, or set to something else, and only
// the last turns the flag on. The flags are read after BuildPriceItems, so it has to run again
// after each change of the choices.
TEST(CFiltri, SideAccessoryFlagsFollowTheKindsOwnOptions)
{
    struct Case
    {
        int type;
        int porthole, portholeNone;
        int light, lightNone;
    };
    const Case cases[] = {{9, 115, 300, 141, 367}, {10, 130, 338, 128, 333}, {11, 106, 282, 132, 343},
                          {12, 109, 288, 135, 351}, {13, 112, 294, 138, 359}, {14, 165, 440, 143, 372}};
    for (const Case& c : cases) {
        COffer offer;
        CFiltri& filter = AddFilter(offer, c.type);
        filter.BuildPriceItems();
        EXPECT_FALSE(filter.m_casing.side.porthole) << c.type << ": nothing chosen";
        EXPECT_FALSE(filter.m_casing.side.light) << c.type;

        // The value after "none" serves as a real choice. For type 9 that is 301 on option 115,
        // which gives a porthole, while 367 on option 141 leaves the light off.
        filter.SetAccessoryValue(c.porthole, c.portholeNone + 1);
        filter.SetAccessoryValue(c.light, c.lightNone);
        filter.BuildPriceItems();
        EXPECT_TRUE(filter.m_casing.side.porthole) << c.type;
        EXPECT_FALSE(filter.m_casing.side.light) << c.type << ": the none value";

        // The two choices are swapped on the same section, which also proves that a porthole flag
        // already set is cleared by the next build.
        filter.SetAccessoryValue(c.porthole, c.portholeNone);
        filter.SetAccessoryValue(c.light, c.lightNone + 1);
        filter.BuildPriceItems();
        EXPECT_FALSE(filter.m_casing.side.porthole) << c.type;
        EXPECT_TRUE(filter.m_casing.side.light) << c.type;
    }
}

// For typed data the last number of the stored size is replaced and the face size stays: "592 x
// 592 x 635" with a typed length of 600 reads "592 x 592 x 600". The catalogue bag has the same
// 600 typed in but keeps 635, since its choice is not the typed one.
TEST(CFiltri, StageSizeTextOfTypedFilterDataEndsInTheTypedLength)
{
    struct Case
    {
        const char* what;
        int type;
        int option;
        int value;
        const char* text;
    };
    const Case cases[] = {
        {"catalogue bag", 11, 6, 15, "592 x 592 x 635"},
        {"typed bag", 11, 6, 752, "592 x 592 x 600"},
        {"typed cell plus bag", 12, 11, 866, "592 x 592 x 600"},
        {"typed carbon", 9, 308, 868, "592 x 592 x 600"},
        {"typed absolute", 13, 13, 753, "592 x 592 x 600"},
        {"a typed cell ends in the cells' standard depth", 10, 1, 845, "592 x 592 x 48"},
    };
    for (const Case& c : cases) {
        COffer offer;
        CFiltri& filter = AddFilter(offer, c.type);
        filter.SetAccessoryValue(c.option, c.value);
        filter.m_typed.bagLengthMm = 600;
        filter.m_arrangement.stages[1].sizeText = QStringLiteral("592 x 592 x 635");
        QString text;
        filter.GetStageSizeText(text, 1);
        EXPECT_EQ(text, QString::fromLatin1(c.text)) << c.what;
    }
    // stages past the second read the third
    COffer offer;
    CFiltri& filter = AddFilter(offer, 11);
    filter.m_arrangement.stages[2].sizeText = QStringLiteral("287 x 592 x 48");
    QString text;
    filter.GetStageSizeText(text, 3);
    EXPECT_EQ(text, QStringLiteral("287 x 592 x 48"));
}

// A break needs a length above the limit, more than five sections, and a next section that is not
// a junction. The first case meets all of these and each other case drops one. A length of exactly
// 2000 against the limit of 2000 does not break.
TEST(CFiltri, AModuleOfMoreThanFiveSectionsEndsAfterALongFilter)
{
    struct Case
    {
        const char* what;
        int next; // 0 none
        double length;
        int count;
        bool breaks;
    };
    const Case cases[] = {
        {"six sections, too long", SectionType::Inspection, 2100.0, 6, true},
        {"five sections", SectionType::Inspection, 2100.0, 5, false},
        {"not too long", SectionType::Inspection, 2000.0, 6, false},
        {"a junction follows", SectionType::Junction, 2100.0, 6, false},
        {"the last section", 0, 2100.0, 6, false},
    };
    for (const Case& c : cases) {
        COffer offer;
        offer.EditFigures().m_nMaxModuleLength = 2000;
        CFiltri& filter = AddFilter(offer, 11);
        if (c.next)
            offer.CreateSection(c.next, -1);
        EXPECT_EQ(filter.IsModuleBreakAfter(c.length, c.count), c.breaks) << c.what;
    }
}

// inspectionNeighbour names the attached side, 2 for the section before and 3 for the one after;
// with 1 neither moves. The named neighbour follows only if it is an inspection section, so a
// plenum on side 2 stays down.
TEST(CFiltri, TheAttachedInspectionGoesUpWithTheFilter)
{
    struct Case
    {
        const char* what;
        int neighbourSide;
        int before;
        int after;
        bool beforeUp, afterUp;
    };
    const Case cases[] = {
        {"inspection before", 2, SectionType::Inspection, SectionType::Inspection, true, false},
        {"inspection after", 3, SectionType::Inspection, SectionType::Inspection, false, true},
        {"no inspection before", 2, SectionType::Plenum, SectionType::Inspection, false, false},
        {"no neighbour", 1, SectionType::Inspection, SectionType::Inspection, false, false},
    };
    for (const Case& c : cases) {
        COffer offer;
        // Sections are appended in the order of creation, so the filter must be created between
        // its two neighbours.
        CBaseSect* before = offer.CreateSection(c.before, -1);
        CFiltri& filter = AddFilter(offer, 11);
        CBaseSect* after = offer.CreateSection(c.after, -1);
        filter.m_symbol.inspectionNeighbour = c.neighbourSide;
        filter.SetOnTop(true);
        EXPECT_TRUE(filter.m_place.onTop) << c.what;
        EXPECT_EQ(before->m_place.onTop, c.beforeUp) << c.what;
        EXPECT_EQ(after->m_place.onTop, c.afterUp) << c.what;
    }
}

TEST(CFiltri, ServiceSpaceAndTheEmptyTextCode)
{
    COffer offer;
    offer.EditUnit().m_nIdModel = 1;
    CFiltri& filter = AddFilter(offer, 11);
    EXPECT_EQ(filter.GetSideExtra1(), 0.0);
    EXPECT_EQ(filter.GetSideExtra2(), 0.0);
    EXPECT_EQ(filter.GetHeightWithService(), offer.GetHeight(99));
    EXPECT_EQ(filter.GetWidthWithService(), offer.GetWidth(99));

    // The text starts out filled, so that a code that expands to nothing can be told from a call
    // that leaves its output untouched.
    QString text = QStringLiteral("kept");
    filter.ExpandTextCode(0, QStringLiteral("/d71"), text);
    EXPECT_TRUE(text.isEmpty());
}

TEST(CFiltri, WeightIsTheSheetMetalAndTheAddition)
{
    COffer offer;
    CFiltri& filter = AddFilter(offer, 11);
    filter.m_state.loaded = true;
    // 2 m2 of 1 mm steel: 15.6 kg
    CQuotaLamiera piece;
    // Sixteen values are made first so that Value(15) exists to be written. It holds 1 m2 for one
    // piece, and the quantity of 2 makes the 2 m2 behind the 15.6 kg; with the addition the filter
    // weighs 16.85 kg.
    piece.values.resize(16);
    piece.Value(15) = 1.0;
    piece.materialFormula = QStringLiteral("1");
    piece.thickness = 1.0;
    piece.quantity = 2.0;
    filter.m_price.sheetMetal.append(piece);
    filter.m_kind.weightAdditionKg = 1.25;
    EXPECT_DOUBLE_EQ(filter.GetWeight(), 15.6 + 1.25);
}

// The two compute calls do more than return 0: they also overwrite the stored figures, so the
// members are checked after the calls. The sheet metal piece and the work cycle stay in their
// lists with quantity and minutes at 0, while the list of computed cycles is emptied.
TEST(CFiltri, AFilterOnlyPreparedForHasNoPiecesAndNoWork)
{
    COffer offer;
    CFiltri& filter = AddFilter(offer, 11);
    filter.m_state.loaded = true;
    CQuotaLamiera piece;
    piece.quantity = 4.0;
    filter.m_price.sheetMetal.append(piece);
    filter.m_price.sheetMetalAreaM2 = 4.0;
    tempi cycle;
    cycle.minutes = 30.0;
    filter.m_price.workCycles.append(cycle);
    filter.m_price.computedWorkCycles.append(cycle);
    filter.m_price.workMinutes = 30.0;

    filter.m_choices.preparedOnly = true;
    EXPECT_EQ(filter.ComputeSheetMetalArea(), 0.0);
    EXPECT_EQ(filter.m_price.sheetMetal[0].quantity, 0.0);
    EXPECT_EQ(filter.m_price.sheetMetalAreaM2, 0.0);
    EXPECT_EQ(filter.ComputeWorkHours(), 0.0);
    EXPECT_EQ(filter.m_price.workCycles[0].minutes, 0.0);
    EXPECT_TRUE(filter.m_price.computedWorkCycles.isEmpty());
    EXPECT_EQ(filter.m_price.workMinutes, 0.0);
}

TEST(CFiltri, ANewFilterStartsEmpty)
{
    COffer offer;
    // the roll filter keeps the base's templates: no extra row, no corner
    const CFiltri& filter = AddFilter(offer, 14);
    EXPECT_EQ(filter.m_kind.rowTemplate, -1);
    EXPECT_EQ(filter.m_kind.cornerTemplate, -1);
    EXPECT_EQ(filter.m_kind.secondBankType, -1);
    EXPECT_EQ(filter.m_choices.frameText, 1);
    EXPECT_EQ(filter.m_kind.productionOffsetMm, -40.0);
    EXPECT_EQ(filter.m_arrangement.priceCodes, QStringList(9, QString()));
    EXPECT_EQ(filter.m_modelCells.presetCellCounts, (std::array<qint16, 6>{}));
    EXPECT_EQ(filter.m_arrangement.stages[2].sizeText, QString());
    EXPECT_FALSE(filter.m_arrangement.stages[2].present);

    // present and bagLengthMm are stored results that UpdateSummary derives from cellCount and
    // depthMm. After a change of the cells it must be called again: 3 cells make the stage
    // present, 0 cells make it absent.
    FilterStage stage;
    stage.cellCount = 3;
    stage.depthMm = 635;
    stage.UpdateSummary();
    EXPECT_TRUE(stage.present);
    EXPECT_EQ(stage.bagLengthMm, 635);
    stage.cellCount = 0;
    stage.UpdateSummary();
    EXPECT_FALSE(stage.present);
}

// --- Variant names --------------------------------------------------------------------------------

class FilterVariantTest : public SampleEnglishTest
{
};

// A name stands between one blank on each side, so a filter with nothing to name gives exactly two
// blanks and not an empty text. For the bag filter, option 252 may add the bag length after a
// comma, but not for every value: 842 with filter 14 adds nothing.
TEST_F(FilterVariantTest, TheVariantLineNamesTheFilterBetweenBlanks)
{
    struct Case
    {
        int type;
        // An initializer_list only refers to its values. They live as long as this local table, so
        // the cases must not be copied out of the function.
        std::initializer_list<std::pair<int, int>> values;
        const char* text;
    };
    const Case cases[] = {
        {11, {{6, 666}}, " M5 bag filter "},
        {11, {{6, 666}, {252, 843}}, " M5 bag filter, long bags "},
        {11, {{6, 14}, {252, 841}}, " M6 bag filter, 380 mm bags "},
        {11, {{6, 14}, {252, 842}}, " M6 bag filter "},
        {11, {{6, 15}, {252, 668}}, " F9 bag filter, short bags "},
        {11, {{6, 16}, {252, 667}}, " F7 bag filter, 635 mm bags "},
        {11, {{6, 16}, {252, 841}}, " F7 bag filter, 380 mm bags "},
        {11, {{6, 840}, {252, 843}}, " F8 bag filter, long bags "},
        {11, {{6, 752}}, "  "},
        {12, {{11, 26}}, " Cell and bag filter G4 + F6 "},
        {12, {{11, 29}}, " Cell and bag filter M5 + F9 "},
        {12, {{11, 865}}, " Cell and bag filter G4 + F8 "},
        {12, {{11, 866}}, "  "},
        {9, {{307, 864}}, " Activated carbon filter, 600 mm cartridges "},
        {9, {}, "  "},
        {10, {}, " Cell filter "},
        {10, {{1, 845}}, " Cell filter "},
        {13, {{13, 777}}, "  "},
        {14, {}, "  "},
    };
    for (const Case& c : cases) {
        COffer offer;
        CFiltri& filter = AddFilter(offer, c.type);
        // Collects the type and the choices for the failure message, for example "11 6=14
        // 252=841".
        QString what = QString::number(c.type);
        for (const auto& [kind, value] : c.values) {
            filter.SetAccessoryValue(kind, value);
            what += QStringLiteral(" %1=%2").arg(kind).arg(value);
        }
        EXPECT_EQ(filter.GetVariantText(), QString::fromUtf8(c.text)) << qPrintable(what);
    }
}

// --- Storage -------------------------------------------------------------------------------------------

class AcceptingPrompt : public OfferNumberPrompt
{
public:
    // Answers at once with a fixed number and reports it as accepted, so that SaveOffer can run
    // without a person at the screen.
    bool AskOfferNumber(QString& number) override
    {
        number = QStringLiteral("118");
        return true;
    }
};

// Gives the storage tests one filter with recognisable values, one way to load it back and a count
// of its rows by unit. The helpers return values, so they use EXPECT, and the tests themselves
// stop on a null filter.
class FilterStorageTest : public OfferTablesTest
{
protected:
    // A bag filter of typed data, loaded, with a value of its own in every stored member.
    static CFiltri& AddTypedFilter(COffer& offer)
    {
        CFiltri& filter = AddFilter(offer, 11);
        filter.m_state.loaded = true;
        filter.SetAccessoryValue(6, 752);
        filter.m_typed.cleanPressureDropPa = 120;
        filter.m_typed.finalPressureDropPa = 310;
        // Some values are chosen to strain the columns: a third decimal here, apostrophes in the
        // texts, which must survive the SQL, and an energy class of 3 x 22 = 66 characters.
        filter.m_typed.setPrice = 12.345;
        filter.m_typed.bagLengthMm = 600;
        filter.m_typed.description = QStringLiteral("F7 'ePM1 55%'");
        filter.m_typed.energyClass = QStringLiteral("A+ (Eurovent's class) ").repeated(3);
        filter.m_typed.pockets = QStringLiteral("8 pockets, can't be shortened");
        return filter;
    }

    // The offer must have been saved before, since its ids are the key for the load. The sections
    // are loaded in a second step after the offer, and the result is null if the index holds no
    // filter.
    static CFiltri* LoadedFilter(COffer& loaded, const COffer& saved, int index = 0)
    {
        EXPECT_TRUE(loaded.LoadOffer(saved.Header().m_nIdOffer, saved.Units().m_nIdUnitRow));
        EXPECT_TRUE(loaded.LoadUnitSections());
        return dynamic_cast<CFiltri*>(loaded.GetSection(index));
    }

    int StoredRows(CDBCmdBase& session, qint32 unit)
    {
        return Count(session, QStringLiteral("SELECT COUNT(*) FROM SEZIONE_FILTRI WHERE IDOfferRighe = ?"), {unit});
    }

    AcceptingPrompt prompt;
    platform::MessageCapture capture;
};

TEST_P(FilterStorageTest, TypedFilterDataReadBackInOfferAndTemplateMode)
{
    for (const bool templateMode : {true, false}) {
        SCOPED_TRACE(templateMode ? "template" : "offer");
        CDBCmdBase& own = templateMode ? appSessions().m_dbTemplate : Offers();
        CDBCmdBase& other = templateMode ? Offers() : appSessions().m_dbTemplate;
        const QString all = QStringLiteral("SELECT COUNT(*) FROM SEZIONE_FILTRI");
        // Counted before the save, so that a row written to the wrong database shows up as a
        // difference afterwards.
        const int otherRows = Count(other, all, {});
        COffer offer;
        offer.EditSession().m_bTemplateMode = templateMode;
        const CFiltri& saved = AddTypedFilter(offer);
        ASSERT_TRUE(offer.SaveOffer(prompt));
        EXPECT_EQ(StoredRows(own, offer.Units().m_nIdUnitRow), 1);
        EXPECT_EQ(Count(other, all, {}), otherRows);

        COffer loaded;
        // The second offer needs the same mode as the first, because the mode decides which
        // database is used.
        loaded.EditSession().m_bTemplateMode = templateMode;
        const CFiltri* filter = LoadedFilter(loaded, offer);
        ASSERT_NE(filter, nullptr);
        EXPECT_EQ(filter->m_nIdSezOfferta, saved.m_nIdSezOfferta);
        EXPECT_EQ(filter->GetAccessoryValue(6), 752);
        EXPECT_EQ(filter->m_typed.cleanPressureDropPa, 120);
        EXPECT_EQ(filter->m_typed.finalPressureDropPa, 310);
        EXPECT_EQ(filter->m_typed.setPrice, 12.35) << "stored with two decimals";
        EXPECT_EQ(filter->m_typed.bagLengthMm, 600);
        EXPECT_EQ(filter->m_typed.description, QStringLiteral("F7 'ePM1 55%'"));
        // Of the 66 characters saved, the first 50 come back; the save itself still succeeds.
        EXPECT_EQ(filter->m_typed.energyClass, saved.m_typed.energyClass.left(50)) << "the column's width";
        EXPECT_EQ(filter->m_typed.pockets, QStringLiteral("8 pockets, can't be shortened"));
    }
}

TEST_P(FilterStorageTest, AnIncompleteFilterKeepsItsTypedData)
{
    COffer offer;
    CFiltri& filter = AddTypedFilter(offer);
    // typed and not yet taken with "Calcola"
    filter.m_state.calculated = false;
    // Makes sure the filter really counts as incomplete; otherwise the rest would only repeat the
    // test of a complete one.
    ASSERT_FALSE(filter.IsComplete());
    ASSERT_TRUE(offer.SaveOffer(prompt));
    EXPECT_EQ(StoredRows(Offers(), offer.Units().m_nIdUnitRow), 1);

    COffer loaded;
    const CFiltri* reloaded = LoadedFilter(loaded, offer);
    ASSERT_NE(reloaded, nullptr);
    EXPECT_EQ(reloaded->m_typed.finalPressureDropPa, 310);
    EXPECT_EQ(reloaded->m_typed.pockets, QStringLiteral("8 pockets, can't be shortened"));
}

// The typed data and the accessory choices are stored apart, so losing the SEZIONE_FILTRI row
// costs only the typed data. The pressure drop saved as 120 reads 0, while choice 752 is still
// there and both sections open.
TEST_P(FilterStorageTest, AUnitWhoseFilterRowIsMissingStillOpens)
{
    COffer offer;
    offer.CreateSection(SectionType::Inspection, -1);
    AddTypedFilter(offer);
    ASSERT_TRUE(offer.SaveOffer(prompt));
    ASSERT_TRUE(Offers().ExecuteSQL(QStringLiteral("DELETE FROM SEZIONE_FILTRI WHERE IDOfferRighe = ?"),
                                    {offer.Units().m_nIdUnitRow}));

    COffer loaded;
    // Index 1, because the inspection section was created first and holds index 0.
    const CFiltri* filter = LoadedFilter(loaded, offer, 1);
    ASSERT_EQ(loaded.GetSectionCount(), 2);
    ASSERT_NE(filter, nullptr);
    EXPECT_EQ(filter->GetAccessoryValue(6), 752) << "the accessory rows are there";
    EXPECT_EQ(filter->m_typed.cleanPressureDropPa, 0) << "start values without a row";
    EXPECT_TRUE(filter->m_typed.pockets.isEmpty());
}

// Runs each TEST_P of the fixture once per engine; without this line none of them would run.
INSTANTIATE_TEST_SUITE_P(Engines, FilterStorageTest, testing::Values(DbEngine::SQLite, DbEngine::PostgreSQL),
                         EngineTestName);

} // namespace
