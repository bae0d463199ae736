#include "app/CLanguage.h"
#include "app/CZEFApp.h"
#include "controls/CAutoRichEditCtrl.h"
#include "offer/COffer.h"
#include "offer/OfferNumberPrompt.h"
#include "offer/OfferViews.h"
#include "platform/messages/MessageBox.h"
#include "platform/rtf/RtfReader.h"
#include "sections/base/AccessoryKindRow.h"
#include "sections/other/CFiltri.h"

#include "support/SamplePrice.h"
#include "support/TestDatabases.h"
#include "support/TestWorkingFolder.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <iterator>
#include <utility>

// The six filter kinds on the sample catalogue: what their options make of the cell selection,
// the pressure drop, the length, the sound and the texts. Expected values are worked from the
// sample option rows (data/sql/macchine/0055-filter-kinds.sql) by hand.

namespace {

using Choices = std::initializer_list<std::pair<int, int>>;

// What the options derive; compared as a whole.
struct Derived
{
    int efficiency, dimc, subrange, table;
    bool prepared;
    int frameText;
    bool secondBank;
    int secondBankEfficiency;

    bool operator==(const Derived&) const = default;
};

Derived DerivedOf(const CFiltri& f)
{
    return {f.m_choices.efficiency,   f.m_choices.depthMm, f.m_choices.subrange,
            f.m_catalogue.idPressureDropRule,    f.m_choices.preparedOnly,  f.m_choices.frameText,
            f.m_choices.secondBank,   f.m_choices.secondBankEfficiency};
}

std::ostream& operator<<(std::ostream& out, const Derived& d)
{
    return out << "efficiency " << d.efficiency << ", DimC " << d.dimc << ", subrange " << d.subrange << ", table "
               << d.table << ", prepared " << d.prepared << ", frame text " << d.frameText << ", second bank "
               << d.secondBank << " " << d.secondBankEfficiency;
}

// The form's set-up: the section's options and values from the catalogue, as the accessory grid
// loads them before the section reads its stored choices.
class CatalogueForms : public OfferViews
{
public:
    void DestroySectionViews() override {}
    bool AddSectionView(CBaseSect& section) override
    {
        section.LoadAccessoryCatalogue(theApp.m_pRsAccessories);
        return true;
    }
    void UnitRebuilt() override {}
};

class AcceptingPrompt : public OfferNumberPrompt
{
public:
    bool AskOfferNumber(QString& number) override
    {
        number = QStringLiteral("120");
        return true;
    }
};

class FilterKinds : public testing::TestWithParam<DbEngine>
{
protected:
    FilterKinds() : folder(GetParam()) {}
    void SetUp() override
    {
        ZEF_REQUIRE_DATABASES(folder);
        ASSERT_TRUE(theApp.InitInstance()) << qPrintable(capture.texts().join(u'\n'));
    }
    void TearDown() override { theApp.ExitInstance(); }

    // A new filter of the kind with its form's catalogue, its choices made in the form's order.
    CFiltri& Add(COffer& unit, int type, Choices choices = {})
    {
        auto* filter = dynamic_cast<CFiltri*>(unit.CreateSection(type, -1));
        EXPECT_NE(filter, nullptr) << type;
        forms.AddSectionView(*filter);
        for (const auto& [option, value] : choices)
            filter->ApplyAccessoryValue(option, value, true);
        return *filter;
    }
    CFiltri& Add(int type, Choices choices = {}) { return Add(offer, type, choices); }

    platform::MessageCapture capture;
    TestWorkingFolder folder;
    CatalogueForms forms;
    COffer offer;
};

// Defaults of the sample catalogue by kind, as a new section starts: efficiency, DimC,
// subrange, table (-1: the type's), prepared, frame text, second bank and its efficiency.
constexpr Derived kNewBag{2, 0, 0, 112, false, 1, false, 7};
constexpr Derived kNewCellBag{2, 0, 0, -1, false, 1, false, 0};

TEST_P(FilterKinds, OptionSequencesGiveTheSelectionAndItsState)
{
    struct Case
    {
        const char* what;
        int type;
        Choices choices;
        Derived expected;
    };
    const Case cases[] = {
        // bag: class F7 (16: code 2, table 112) with the middle bags (668: step 1, 360 mm) takes the
        // 525 mm bags and table 113 whichever comes last; typed data keep the typed drops' table
        {"bag F7 then middle bags", 11, {{6, 16}, {252, 668}}, {2, 525, 0, 113, false, 1, false, 7}},
        {"bag middle bags then F7", 11, {{252, 668}, {6, 16}}, {2, 525, 0, 113, false, 1, false, 7}},
        {"bag F8 with the middle bags", 11, {{6, 840}, {252, 668}}, {4, 525, 0, 151, false, 1, false, 7}},
        {"bag F8 with the standard bags", 11, {{6, 840}, {252, 843}}, {4, 0, 0, 150, false, 1, false, 7}},
        {"bag F9 with the middle bags", 11, {{6, 15}, {252, 668}}, {8, 360, 0, 131, false, 1, false, 7}},
        {"bag length three times", 11, {{252, 667}, {252, 667}, {252, 667}}, {2, 635, 1, 114, false, 1, false, 7}},
        {"bag typed by hand", 11, {{252, 667}, {6, 752}}, {2, 0, 0, -10, false, 1, false, 7}},
        {"bag frame only", 11, {{6, 666}, {2, 4}}, {15, 0, 0, 140, true, 1, false, 7}},
        {"bag back to bags: class and frame text again", 11, {{6, 666}, {5, 13}, {2, 4}, {2, 3}},
         {15, 0, 0, 140, false, 2, false, 7}},
        // cell plus bag
        {"cell plus bag frame only", 12, {{8, 434}, {7, 17}}, {2, 0, 0, -1, true, 1, true, -1}},
        {"cell plus bag filters again: class, then prefilter", 12, {{11, 26}, {8, 434}, {7, 17}, {7, 18}},
         {3, 0, 0, 181, false, 1, true, 5}},
        {"cell plus bag without prefilter", 12, {{8, 434}, {8, 20}}, {2, 0, 0, -1, false, 1, false, 0}},
        {"cell plus bag typed by hand", 12, {{11, 866}, {303, 847}}, {2, 0, 0, -10, false, 2, false, 0}},
        // absolute: a frame only stays so through a class change
        {"absolute frame only, then H10", 13, {{12, 30}, {13, 32}}, {12, 0, 0, -1, true, 1, false, 0}},
        {"absolute filter again", 13, {{13, 32}, {12, 30}, {14, 36}, {12, 31}}, {12, 0, 0, -1, false, 2, false, 0}},
        // cell: a typed size keeps the subrange the selection had
        {"cell sized, then typed size, then G4", 10, {{251, 663}, {251, 751}, {1, 2}}, {5, 0, 1, 10, false, 1, false, 0}},
        {"cell 96 mm G4", 10, {{1, 2}, {251, 664}}, {5, 96, 0, 10, false, 1, false, 0}},
        {"cell G2 leaves the size", 10, {{251, 664}, {1, 837}}, {9, 0, 0, 10, false, 1, false, 0}},
        {"cell typed by hand", 10, {{251, 663}, {1, 845}, {5, 13}}, {5, 0, 0, 10, false, 2, false, 0}},
        // activated carbon
        {"carbon 600 mm three times", 9, {{307, 864}, {307, 864}, {307, 864}}, {2, 600, 2, 171, false, 1, false, 0}},
        {"carbon class after the length", 9, {{307, 864}, {308, 867}}, {2, 600, 2, 171, false, 1, false, 0}},
        {"carbon typed by hand", 9, {{307, 864}, {308, 868}}, {2, 0, 0, -10, false, 1, false, 0}},
        {"carbon frame only and back", 9, {{16, 42}, {18, 48}, {16, 43}}, {2, 0, 0, -1, false, 2, false, 0}},
        // roll: no option prepares it only
        {"roll", 14, {{143, 373}}, {6, 0, 0, -1, false, 1, false, 0}},
    };
    for (const Case& c : cases) {
        const CFiltri& filter = Add(c.type, c.choices);
        EXPECT_EQ(DerivedOf(filter), c.expected) << c.what;
    }
    EXPECT_EQ(DerivedOf(Add(11)), kNewBag);
    EXPECT_EQ(DerivedOf(Add(12)), kNewCellBag);
}

// A new section starts as its default choices make it, and a unit saved and opened again has the
// state its choices made.
TEST_P(FilterKinds, ChoicesReplayedOnOpeningGiveTheSameState)
{
    for (int type = 9; type <= 14; ++type) {
        COffer fresh;
        CFiltri& filter = Add(fresh, type);
        const Derived atStart = DerivedOf(filter);
        for (auto it = filter.m_accessories.choices.cbegin(); it != filter.m_accessories.choices.cend(); ++it)
            filter.OnAccessoryChanged(it.key(), it->value);
        Derived replayed = DerivedOf(filter);
        // a kind that starts on its type's table has no table of its own to rebuild
        if (atStart.table == -1)
            replayed.table = -1;
        EXPECT_EQ(replayed, atStart) << "type " << type << ": the defaults replayed";
    }

    const Choices choices[] = {
        {{252, 667}, {6, 666}, {5, 13}},            // bag
        {{6, 16}, {252, 842}},                       // bag of short bags
        {{11, 29}, {8, 434}, {303, 847}},            // cell plus bag
        {{13, 32}, {12, 30}, {14, 36}},              // absolute, a frame only
        {{251, 664}, {5, 13}},                       // cell
        {{307, 864}, {16, 42}, {18, 48}},            // carbon, a frame only
    };
    const int types[] = {11, 11, 12, 13, 10, 9};
    offer.EditUnit().m_nIdModel = 8;
    QList<Derived> saved;
    for (std::size_t i = 0; i < std::size(types); ++i)
        saved.append(DerivedOf(Add(types[i], choices[i])));
    AcceptingPrompt prompt;
    ASSERT_TRUE(offer.SaveOffer(prompt));

    COffer loaded;
    loaded.SetViews(&forms);
    ASSERT_TRUE(loaded.LoadOffer(offer.Header().m_nIdOffer, offer.Units().m_nIdUnitRow));
    ASSERT_TRUE(loaded.LoadUnitSections());
    ASSERT_EQ(loaded.GetSectionCount(), int(std::size(types)));
    for (int i = 0; i < loaded.GetSectionCount(); ++i) {
        const auto* filter = dynamic_cast<const CFiltri*>(loaded.GetSection(i));
        ASSERT_NE(filter, nullptr) << i;
        EXPECT_EQ(DerivedOf(*filter), saved[i]) << "section " << i;
    }
}

// The mean drop: clean drop a x (k x face velocity)^n, k 0.35 (bags 0.350464), times 1.5; the
// typed drops' mean for filter data typed by hand; nothing for a frame only.
TEST_P(FilterKinds, PressureDropOverTheFiltersLife)
{
    offer.EditUnit().m_nAirFlow = 7200; // over 1 m2: 2 m/s
    struct Case
    {
        const char* what;
        int type;
        Choices choices;
        int lawStage;
        double drop;
    };
    const Case cases[] = {
        {"cell: 100 x (0.35 x 2)^1 = 70 clean", 10, {}, 0, 105.0},
        {"cell, the second cells' law", 10, {}, 1, 105.0},
        {"bag: 100 x (0.350464 x 2)^1", 11, {}, 0, 100.0 * 0.700928 * 1.5},
        {"cell plus bag", 12, {}, 0, 105.0},
        {"carbon", 9, {}, 0, 105.0},
        {"bag frame only", 11, {{2, 4}}, 0, 0.0},
        {"carbon frame only", 9, {{16, 42}}, 0, 0.0},
        {"cell typed: (120 + 280) / 2", 10, {{1, 845}}, 0, 200.0},
        {"bag typed", 11, {{6, 752}}, 0, 200.0},
        {"cell plus bag typed", 12, {{11, 866}}, 0, 200.0},
        {"carbon typed", 9, {{308, 868}}, 0, 200.0},
        {"absolute typed, table -10", 13, {{13, 753}}, 0, 200.0},
        {"absolute frame only", 13, {{13, 753}, {12, 30}}, 0, 0.0},
    };
    for (const Case& c : cases) {
        COffer unit;
        unit.EditUnit().m_nAirFlow = 7200;
        CFiltri& filter = Add(unit, c.type, c.choices);
        filter.m_arrangement.faceAreaM2 = 1.0;
        filter.m_arrangement.stages[std::size_t(c.lawStage)].dropCoefficient = 100.0;
        filter.m_arrangement.stages[std::size_t(c.lawStage)].dropExponent = 1.0;
        filter.m_typed.cleanPressureDropPa = 120;
        filter.m_typed.finalPressureDropPa = 280;
        EXPECT_NEAR(filter.GetPressureDrop(), c.drop, 1e-9) << c.what;
    }

    CFiltri& noFace = Add(10);
    noFace.m_arrangement.stages[0].dropCoefficient = 100.0;
    noFace.m_arrangement.stages[0].dropExponent = 1.0;
    EXPECT_EQ(noFace.GetPressureDrop(), 0.0) << "no face area, no drop";

    // H13 reads its table (190: 100.6 Pa at 1.5 m/s in the sample), the mean half as much again
    offer.EditUnit().m_dFaceVelocity = 1.5;
    CFiltri& absolute = Add(13, {{13, 33}});
    EXPECT_NEAR(absolute.GetPressureDrop(), 100.6 * 1.5, 1e-9);
    EXPECT_EQ(absolute.m_catalogue.idPressureDropRule, 190);
}

// The section length: the size option's length, the section of a typed bag length, less the
// closing profile at the end of a module.
TEST_P(FilterKinds, SectionLengthFromTheSizeOrTheTypedBags)
{
    struct Case
    {
        const char* what;
        int type;
        Choices choices;
        int typedLength;
        double length;
    };
    const Case cases[] = {
        {"bag, 635 mm bags", 11, {{252, 667}}, 0, 800},
        {"bag, standard bags", 11, {}, 0, 700},
        {"cell 96 mm", 10, {{251, 664}}, 0, 250},
        {"carbon 600 mm", 9, {{307, 864}}, 0, 750},
        {"cell plus bag", 12, {{11, 26}}, 0, 700},
        {"typed bags 200 mm", 11, {{6, 752}}, 200, 305},
        {"typed bags 249 mm", 11, {{6, 752}}, 249, 305},
        {"typed bags 250 mm", 11, {{6, 752}}, 250, 395},
        {"typed bags 300 mm", 11, {{6, 752}}, 300, 395},
        {"typed bags 360 mm", 11, {{6, 752}}, 360, 395},
        {"typed bags 400 mm", 11, {{6, 752}}, 400, 705},
        {"typed cells 400 mm", 10, {{1, 845}}, 400, 705},
        {"typed cell plus bag 200 mm", 12, {{11, 866}}, 200, 305},
        {"typed carbon 300 mm", 9, {{308, 868}}, 300, 395},
    };
    for (const Case& c : cases) {
        COffer unit;
        unit.EditUnit().m_nProfileSeries = 1;
        CFiltri& filter = Add(unit, c.type, c.choices);
        filter.m_typed.bagLengthMm = qint16(c.typedLength);
        unit.CreateSection(SectionType::Inspection, -1)->m_dLength = 400; // the module goes on
        EXPECT_EQ(filter.GetLength(), c.length) << c.what;
        EXPECT_EQ(filter.m_dLength, c.length) << c.what << ", kept";
    }
    COffer unit;
    unit.EditUnit().m_nProfileSeries = 1;
    ASSERT_EQ(unit.GetProfileSize(), 40);
    CFiltri& last = Add(unit, 11, {{6, 752}});
    last.m_typed.bagLengthMm = 200;
    EXPECT_EQ(last.GetLength(), 305 - 40) << "the module's closing profile stands in the last section";
}

TEST_P(FilterKinds, ARollFilterNeedsAUnitOfTheSixthSize)
{
    for (const int model : {5, 6}) {
        COffer unit;
        unit.EditUnit().m_nIdModel = model;
        CFiltri& roll = Add(unit, 14);
        roll.m_state.loaded = true;
        EXPECT_EQ(roll.IsComplete(), model >= 6) << model;
        EXPECT_EQ(roll.GetCalcError(), model >= 6 ? 0 : 30060) << model;
    }

    offer.EditUnit().m_nIdModel = 6;
    CFiltri& roll = Add(14);
    roll.BuildPriceItems();
    ASSERT_EQ(roll.m_price.lines.size(), 9);
    EXPECT_EQ(roll.m_arrangement.priceCodes.at(0), QStringLiteral("ROT6"));
    EXPECT_EQ(roll.m_price.lines[0].quantity, 2.0) << "one roll times the two filter sets";
    EXPECT_EQ(roll.m_price.lines[1].quantity, 0.0);
    EXPECT_EQ(roll.GetPriceTotal(), SamplePrice(QStringLiteral("ROT6")) * 2);
}

// The attenuation row of the kind's chosen value, its 1000 Hz band as in the sample rows; any
// other value leaves the bands.
TEST_P(FilterKinds, SoundAttenuationOfTheChosenClassOrSize)
{
    struct Case
    {
        int type;
        int option, value;
        double band1000; // dB; 9.9 left alone
    };
    const Case cases[] = {
        {9, 308, 867, 2.6}, {9, 308, 868, 2.0},
        {10, 251, 663, 0.7}, {10, 251, 664, 1.1}, {10, 251, 665, 1.3}, {10, 251, 751, 0.4}, {10, 251, 750, 9.9},
        {11, 6, 666, 2.2}, {11, 6, 14, 2.4}, {11, 6, 15, 3.1}, {11, 6, 16, 2.6}, {11, 6, 840, 2.9}, {11, 6, 752, 2.0},
        {12, 11, 26, 2.4}, {12, 11, 29, 3.1}, {12, 11, 28, 2.6}, {12, 11, 865, 2.9}, {12, 11, 866, 2.0},
        {13, 13, 32, 3.3}, {13, 13, 33, 4.0}, {13, 13, 753, 3.5},
    };
    for (const Case& c : cases) {
        CFiltri& filter = Add(c.type, {{c.option, c.value}});
        filter.m_bands.fill(9.9);
        filter.SetAttenuation(0.0, 1.0);
        EXPECT_DOUBLE_EQ(filter.m_bands[4], c.band1000) << c.type << " " << c.value;
    }
}

TEST_P(FilterKinds, ClassTextsAndTheCellsSizeText)
{
    struct Case
    {
        int type;
        Choices choices;
        bool secondBank;
        const char* text;
    };
    const Case cases[] = {
        {10, {{1, 2}}, false, " G4 "}, {10, {{1, 2}}, true, ""}, {10, {{1, 837}}, false, " G2 "},
        {10, {{1, 845}}, false, " ePM10 60%"},
        {12, {{11, 26}}, false, " F6"}, {12, {{11, 865}}, false, " F8"}, {12, {{11, 866}}, false, " ePM10 60%"},
        {12, {{8, 434}}, true, " G4 - EUROVENT 95%"}, {12, {{8, 20}}, true, ""},
        {11, {{6, 666}}, false, "F5"}, {11, {{6, 16}}, false, " F7"}, {11, {{6, 15}}, false, " F9"},
        {11, {{6, 752}}, false, " ePM10 60%"}, {11, {{6, 16}}, true, ""},
        {9, {{308, 867}}, false, " F7"}, {9, {{308, 868}}, false, " ePM10 60%"},
        {13, {{13, 33}}, false, ""}, {14, {}, false, ""},
    };
    for (const Case& c : cases) {
        CFiltri& filter = Add(c.type, c.choices);
        filter.m_typed.description = QStringLiteral("ePM10 60%");
        QString text = QStringLiteral("left over");
        filter.GetClassText(text, c.secondBank);
        EXPECT_EQ(text, QString::fromLatin1(c.text)) << "case " << (&c - cases);
    }

    struct SizeCase
    {
        Choices choices;
        int stage;
        const char* text;
    };
    const SizeCase sizes[] = {
        {{{1, 2}, {251, 663}}, 0, "592 x 592 x 130"},
        {{{1, 2}, {251, 664}}, 1, "287 x 592 x 360"},
        {{{1, 2}, {251, 751}}, 2, "592 x 287 x 50"},
        {{{1, 2}, {251, 665}}, 3, "592 x 287 x 525"},
        {{{1, 2}, {251, 750}}, 0, "592 x 592 x "},
        {{{1, 845}}, 0, "592 x 592 x 48"},
    };
    for (const SizeCase& c : sizes) {
        CFiltri& cell = Add(10, c.choices);
        cell.m_arrangement.stages[0].sizeText = QStringLiteral("592 x 592 x 96");
        cell.m_arrangement.stages[1].sizeText = QStringLiteral("287 x 592 x 96");
        cell.m_arrangement.stages[2].sizeText = QStringLiteral("592 x 287 x 96");
        cell.m_arrangement.stages[3].sizeText = QStringLiteral("9 x 9 x 9");
        QString text;
        cell.GetStageSizeText(text, c.stage);
        EXPECT_EQ(text, QString::fromLatin1(c.text)) << "stage " << c.stage;
    }
}

TEST_P(FilterKinds, ExtraDescriptionsInThePrintLanguage)
{
    struct Case
    {
        int type;
        Choices choices;
        const char* text;
    };
    const Case cases[] = {
        {10, {{1, 2}}, "Flat cell filter, class G4"},
        {10, {{1, 837}}, "Flat cell filter G2"},
        {10, {{1, 845}}, "Flat cell filter"},
        {12, {{11, 28}, {8, 434}}, "Bag filter with cells, class F7, with prefilter G4 - 95%"},
        {12, {{11, 26}}, "Bag filter with cells, class F6"},
        {12, {{7, 17}}, "Frame prepared for a cell and bag filter (filters not supplied)"},
        {11, {{6, 16}}, "Bag filter, class F7 - 95%"},
        {11, {{2, 4}}, "Frame prepared for a bag filter (bags not supplied)"},
        {13, {{13, 33}}, "Absolute filter, efficiency H13=99.95%"},
        {13, {{12, 30}}, "Frame prepared for an absolute filter (filter not supplied)"},
        {9, {}, "Activated carbon filter with cartridges"},
        {14, {}, "Roll filter with automatic media advance"},
    };
    for (const Case& c : cases) {
        QStringList texts{QStringLiteral("before")};
        Add(c.type, c.choices).GetExtraDescription(texts);
        EXPECT_EQ(texts, QStringList({QStringLiteral("before"), QString::fromUtf8(c.text)})) << c.type;
    }
}

TEST_P(FilterKinds, TheCarbonFilterStartsItsDescriptionFromItsKindsText)
{
    CFiltri& carbon = Add(9);
    QString text;
    g_PrintLanguage.GetText(100060, text);
    ASSERT_FALSE(text.trimmed().isEmpty());
    CAutoRichEditCtrl box;
    carbon.ShowDescriptionText(0, box);
    EXPECT_EQ(box.toPlainText(), text);
    // kept as the box's rich text, which shows the same text again
    EXPECT_TRUE(platform::rtf::RtfReader::IsRtf(carbon.m_strDescription)) << qPrintable(carbon.m_strDescription);
    box.clear();
    carbon.ShowDescriptionText(0, box);
    EXPECT_EQ(box.toPlainText(), text);

    // a description of its own stays
    carbon.m_strDescription = QStringLiteral("{\\rtf1 {\\b Own} words}");
    carbon.ShowDescriptionText(0, box);
    EXPECT_EQ(box.toPlainText(), u"Own words");

    // the other kinds show none
    box.setPlainText(QStringLiteral("as it was"));
    Add(11).ShowDescriptionText(0, box);
    EXPECT_EQ(box.toPlainText(), u"as it was");
}

// The ecodesign figures' reference bag filters on a sample unit: a supply filter of F7 (its
// efficiency code 2) and a return filter of F5 (15), each on the unit's own cells.
TEST_P(FilterKinds, TheReferenceFiltersOfTheEcodesignFiguresHaveADrop)
{
    offer.EditUnit().m_nIdModel = 8;
    offer.EditUnit().m_dHeight = 750; // the model's inner face
    offer.EditUnit().m_dWidth = 1120;
    offer.EditUnit().m_nAirFlow = 9000;
    offer.EditUnit().m_nReturnAirFlow = 9000;
    Add(11).m_place.returnSide = false;
    Add(11).m_place.returnSide = true;
    EXPECT_GT(offer.GetSupplyInternalPressureDrop(), 0.0);
    EXPECT_GT(offer.GetReturnInternalPressureDrop(), 0.0);
}

INSTANTIATE_TEST_SUITE_P(Engines, FilterKinds, testing::Values(DbEngine::SQLite, DbEngine::PostgreSQL),
                         [](const testing::TestParamInfo<DbEngine>& info) {
                             return TestDatabases::engineName(info.param).toStdString();
                         });

} // namespace
