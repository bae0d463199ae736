/*
 * Builds filter sections in an offer and compares the texts they give with fixed strings: single
 * data-sheet codes, rows of the price detail, filled data sheets and a saved Word specification.
 * The base fixture starts the program and sets one air flow, and its Add() makes a filter with its
 * choices. Most tests then overwrite the arrangement, the typed data or the price lines directly,
 * so that the expected counts and sums follow from numbers in the test. FilterTexts swaps the
 * English texts for numbered ones, while the document and language tests run on the shipped texts.
 * The program object and both languages are globals shared by the tests, so each tear-down has to
 * put them back.
 */
#include "app/CLanguage.h"
#include "app/InterfaceText.h"
#include "app/CZEFApp.h"
#include "offer/COffer.h"
#include "platform/grid/GridLayoutFile.h"
#include "platform/grid/GridPrinter.h"
#include "platform/messages/MessageBox.h"
#include "platform/values/NumberHelpers.h"
#include "platform/word/WordDocument.h"
#include "sections/base/AccessoryKindRow.h"
#include "sections/other/CFiltri.h"
#include "support/PythonDocx.h"
#include "support/SourceTree.h"
#include "support/TestArtefacts.h"
#include "support/TestDatabases.h"
#include "support/TestTexts.h"
#include "support/TestWorkingFolder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>

#include <initializer_list>
#include <utility>

// The filter kinds' data-sheet codes, detail rows, data sheets and Word paragraphs on the sample
// databases. The code and row cases run on a text table of their own, whose texts show their
// number and keep their placeholders, so that the expected strings say where each part comes from.

// failures show the texts, not their bytes
static void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace {

using Choices = std::initializer_list<std::pair<int, int>>;

// the test's own texts (print and interface language alike)
const std::pair<int, const char*> kTexts[] = {
    {100030, "<100030(V1)|(V2)>"},
    {100042, "<100042(V1)|(V2)>"},
    {100010, "<100010(V1)|(V2)>"},
    {100043, "<100043(V1)|(V2)>"},
    {100070, "<100070|(V2)>"},
    {100080, "<100080|(V2)>"},
    {100035, "and"},
    {992700, "<prepared>"},
    {16140, "<16140>"},
    {16380, "<16380>"},
    {16220, "<16220>"},
    {16290, "<16290>"},
    {13856, "<13856>"},
    {16150, "<16150>"},
    {16440, "<16440>"},
    {100085, "<100085>"},
    {100017, "<100017>"},
    {100018, "<100018>"},
    {80210, "<clean (V1)>"},
    {80220, "<dirty (V1)>"},
    {80530, "<80530>"},
    {100880, "<100880 (V1)>"},
    {98150, "stainless"},
    {98160, "galvanised"},
    {158965, "<158965>"},
    {90506, "<90506>"},
    {100100, "<100100>"},
    {102440, "<102440>"},
    {102450, "<102450>"},
    {100150, "<100150>"},
    {12031, "<12031>"},
    {12825, "<12825>"},
    {10310, "<bag filter>"},
    {167070, "<167070 (V1), (V2)>"},
    {994501, "row"},
    {994502, "rows"},
    {994503, "column"},
    {994504, "columns"},
    {70770, "cells"},
    {70430, "<70430>"},
    {70780, "<70780>"},
    {70790, "<70790>"},
    {167080, "<167080>"},
    {167090, "<167090>"},
    {11140, "<11140>"},
    {11197, "<11197>"},
    {166990, "<166990>"},
    {167040, "<167040>"},
    {167050, "<167050>"},
    {167060, "<167060>"},
    {11193, "<11193>"},
    {16519, "<16519>"},
};

// The program on the sample databases, a unit of SAMPLE 05 (1000 x 800 mm) with 10 800 m³/h,
// English as both languages.
class FilterTextsBase : public testing::Test
{
protected:
    // A failed assertion or a skip in here only returns from this function. A derived SetUp
    // therefore carries on after it and has to ask HasFatalFailure() and IsSkipped() itself before
    // it uses the program.
    void SetUp() override
    {
        ZEF_REQUIRE_DATABASES(folder);
        ASSERT_TRUE(theApp.InitInstance()) << qPrintable(capture.texts().join(u'\n'));
        offer.EditUnit().m_nIdModel = 5;
        offer.EditUnit().m_dWidth = 1000.0;
        offer.EditUnit().m_dHeight = 800.0;
        // 10 800 m³/h is 3 m³/s, the figure behind the velocities below: 3 m/s on a face of 1 m²,
        // 2 m/s on 1.5 m². Changing it moves the expected pressure drops and the velocity rows.
        offer.EditUnit().m_nAirFlow = 10800;
    }
    // GoogleTest runs this even when SetUp failed or skipped, so it also has to cope with a
    // program that did not start.
    void TearDown() override
    {
        theApp.ExitInstance();
        // the next test finds the languages closed, whichever this one opened
        g_Language = CLanguage();
        g_PrintLanguage = CLanguage();
    }

    // A new filter of the kind with the catalogue's options, the choices made as the form
    // makes them.
    CFiltri& Add(int type, Choices choices = {})
    {
        // The section goes into the fixture's one offer. Tests that loop over cases thus pile up
        // filters in the same unit, and no test deletes one; a case keeps to the reference it gets
        // back.
        auto* filter = dynamic_cast<CFiltri*>(offer.CreateSection(type, -1));
        EXPECT_NE(filter, nullptr) << type;
        filter->LoadAccessoryCatalogue(theApp.m_pRsAccessories);
        // The choices are applied in the order of the list, on top of the values the catalogue
        // brought. An option that is not listed keeps its catalogue value, and several expected
        // texts rely on that.
        for (const auto& [option, value] : choices)
            filter->ApplyAccessoryValue(option, value, true);
        return *filter;
    }

    // Declared first, so built before the folder and the offer and destroyed after them: the
    // messages of their construction and destruction still fall within its lifetime.
    platform::MessageCapture capture;
    TestWorkingFolder folder;
    COffer offer;
};

// Runs on the numbered texts of kTexts. A string such as "<100030 F7| 4 x ...>" then shows which
// text was used and what took the place of (V1) and (V2), whatever the wording of the shipped
// texts.
class FilterTexts : public FilterTextsBase
{
protected:
    void SetUp() override
    {
        FilterTextsBase::SetUp();
        // Without this the texts would be replaced in a folder that the base set-up did not
        // finish.
        if (HasFatalFailure() || IsSkipped())
            return;
        QList<std::pair<int, QString>> texts;
        for (const auto& [number, text] : kTexts)
            texts.append({number, QString::fromUtf8(text)});
        ASSERT_TRUE(ReplaceTexts(folder, QStringLiteral("English"), texts));
    }

    // Asks for one code the way a layout cell does: the cell text "/v1" goes in, and the answer
    // comes back through the last argument. The code stands at the very start of the cell, which
    // matters for code 15.
    static QString Code(CFiltri& filter, int code)
    {
        QString text;
        filter.GetTechnicalDescription(0, QStringLiteral("/v%1").arg(code), text);
        return text;
    }

    // What the composition text needs of a stage. The strings are UTF-8 literals and become
    // QString in Stages().
    struct StageData
    {
        int cells;
        const char* size;
        const char* description;
    };
    // Overwrites the stages from index 0 on, in the order of the list, and leaves the ones after
    // it as they were. Index 0 holds the main cells, 1 the second cells and 2 the extra row. To
    // leave out a stage before another one, pass it with 0 cells, as {0, "", ""}, or the later
    // entries move up and are read in the wrong role.
    static void Stages(CFiltri& filter, std::initializer_list<StageData> stages)
    {
        std::size_t i = 0;
        for (const StageData& s : stages) {
            filter.m_arrangement.stages[i].cellCount = s.cells;
            filter.m_arrangement.stages[i].sizeText = QString::fromUtf8(s.size);
            filter.m_arrangement.stages[i].description = QString::fromUtf8(s.description);
            ++i;
        }
    }
};

// Code 1 joins the parts as "count x size/description", with " + and " before the second cells.
// Two bag stages give " 4 x 592 x 592 x 525/F7 bag 525 + and 2 x 287 x 592 x 525/bag 525 too". The
// blanks are part of the contract: they differ by kind and by which stage comes first.
TEST_F(FilterTexts, TheCompositionListsTheStagesOfEachKind)
{
    struct Case
    {
        const char* what;
        int type;
        Choices choices;
        std::initializer_list<StageData> stages;
        const char* expected;
    };
    // Sizes are rewritten on the way. Value 667 of option 252 turns 635 into 525 in size and
    // description alike. For G2 mats the second cells grow by 3 mm, 287 to 290 and 592 to 595, in
    // the description too, so "592x287/1" prints as "595x2901" once its slash is gone; the main
    // cells keep 592. With 664 for option 251 a depth of 96 prints as 360. A filter that is
    // prepared only prints one text and ignores its stages.
    const Case cases[] = {
        {"short bags show 525 wherever the texts say 635", CFiltri::BagFilter, {{6, 16}, {252, 667}},
         {{4, "592 x 592 x 635", "F7 bag 635"}, {2, "287 x 592 x 635", "bag 635 too"}},
         "<100030 F7| 4 x 592 x 592 x 525/F7 bag 525 + and 2 x 287 x 592 x 525/bag 525 too>"},
        {"the same bags at another length keep 635", CFiltri::BagFilter, {{6, 16}, {252, 668}},
         {{4, "592 x 592 x 635", "F7 bag 635"}},
         "<100030 F7| 4 x 592 x 592 x 635/F7 bag 635>"},
        {"G2 mats lose every / and name the second cells by their framed size", CFiltri::CellFilter, {{1, 837}},
         {{2, "592 x 592 x 48", "G2 mat 592/592"}, {3, "287 x 592 x 48", "mat 592x287/1"}},
         "<100010 G2 | 2 x 592 x 592 x 48G2 mat 592592 + and 3 x 290 x 595 x 48mat 595x2901>"},
        {"a bag filter's second cells alone start with their count", CFiltri::BagFilter, {{6, 16}, {252, 668}},
         {{0, "", ""}, {4, "287 x 592 x 635", "second"}},
         "<100030 F7|4 x 287 x 592 x 635/second>"},
        {"a panel filter's second cells alone start with a blank", CFiltri::CellFilter, {{1, 2}, {251, 664}},
         {{0, "", ""}, {4, "287 x 592 x 96", "second"}},
         "<100042 G4 | 4 x 287 x 592 x 360/second>"},
        {"the extra row after empty second cells starts with a blank", CFiltri::CellBagFilter, {{11, 28}},
         {{2, "592 x 592 x 292", "main"}, {0, "", ""}, {1, "592 x 287 x 292", "row"}},
         "<100030 F7| 2 x 592 x 592 x 292/main 1 x 592 x 287 x 292/row>"},
        {"absolute cells in mm, without descriptions", CFiltri::AbsoluteFilter, {{13, 33}},
         {{2, "592 x 592 x 292", "not shown"}, {1, "287 x 592 x 292", "not shown"}},
         "<100080| 2 x 592 x 592 x 292 mm + and 1 x 287 x 592 x 292>"},
        {"an absolute filter prepared only", CFiltri::AbsoluteFilter, {{12, 30}},
         {{2, "592 x 592 x 292", "main"}}, "<prepared>"},
        {"a bag filter prepared only", CFiltri::BagFilter, {{2, 4}}, {{2, "592 x 592 x 635", "main"}}, "<prepared>"},
        {"activated carbon with its class", CFiltri::CarbonFilter, {{308, 867}},
         {{1, "592 x 592 x 450", "carbon"}}, "<100030 F7| 1 x 592 x 592 x 450/carbon>"},
    };
    for (const Case& c : cases) {
        // A new filter for each case, so that no choice or stage of the case before stays behind.
        CFiltri& filter = Add(c.type, c.choices);
        Stages(filter, c.stages);
        EXPECT_EQ(Code(filter, 1), QString::fromUtf8(c.expected)) << c.what;
    }
}

TEST_F(FilterTexts, TypedFilterDataReplaceDescriptionsClassAndLength)
{
    // 752 is the value of option 6 that makes the class a typed one; 753 of option 13 and 845 of
    // option 1 do the same for the absolute and the panel filter below. The length chosen with 668
    // gives way to the typed length.
    CFiltri& bag = Add(CFiltri::BagFilter, {{6, 752}, {252, 668}});
    bag.m_typed.description = QStringLiteral("M6 typed");
    bag.m_typed.pockets = QStringLiteral("P-TYPED");
    bag.m_typed.energyClass = QStringLiteral("E-CLASS");
    bag.m_typed.bagLengthMm = 400;
    bag.m_typed.cleanPressureDropPa = 80;
    bag.m_typed.finalPressureDropPa = 250;
    Stages(bag, {{2, "592 x 592 x 635", "catalogue"}, {1, "287 x 592 x 635", "catalogue"}});

    // In both parts the typed 400 takes the place of the 635 at the end of the size, and the typed
    // pockets that of the description "catalogue". The counts and the face sizes still come from
    // the stages.
    EXPECT_EQ(Code(bag, 1), QStringLiteral("<100030 M6 typed| 2 x 592 x 592 x 400/P-TYPED + and 1 x 287 x 592 x 400/P-TYPED>"));
    EXPECT_EQ(Code(bag, 2), QStringLiteral("<16140> M6 typed ")) << "no length text; the class after a blank";
    // the variant text of a typed class is empty: its two blanks
    EXPECT_EQ(Code(bag, 19), QStringLiteral("<90506> E-CLASS  "));
    EXPECT_EQ(Code(bag, 4), QStringLiteral("<clean 80>"));
    // 250 is the typed final drop. Twice the clean one, the rule for drops that are calculated,
    // would be 160.
    EXPECT_EQ(Code(bag, 5), QStringLiteral("<dirty 250>"));

    CFiltri& absolute = Add(CFiltri::AbsoluteFilter, {{13, 753}});
    absolute.m_typed.description = QStringLiteral(" H14 typed");
    absolute.m_typed.pockets = QStringLiteral("/P-ABS");
    // Differs from the 300 in the stage sizes, so that the expected 292 can only come from the
    // typed length.
    absolute.m_typed.bagLengthMm = 292;
    Stages(absolute, {{3, "592 x 592 x 300", "catalogue"}, {2, "287 x 592 x 300", "catalogue"}});
    // the typed text follows each part after a blank: glued, it would lengthen the depth
    EXPECT_EQ(Code(absolute, 1), QStringLiteral("<100080| 3 x 592 x 592 x 292 mm /P-ABS + and 2 x 287 x 592 x 292 /P-ABS>"));
    EXPECT_EQ(Code(absolute, 2), QStringLiteral("<100085> H14 typed"));
    // The same class without a blank of its own. Both spellings have to print exactly one blank
    // after the label: the code adds it when it is missing and does not double it when it is
    // there.
    absolute.m_typed.description = QStringLiteral("H14");
    EXPECT_EQ(Code(absolute, 2), QStringLiteral("<100085> H14"));

    // typed panel data print the drops and the class as typed although the cells' size names a
    // table of its own
    CFiltri& cell = Add(CFiltri::CellFilter, {{251, 663}, {1, 845}});
    cell.m_typed.description = QStringLiteral("F7");
    cell.m_typed.cleanPressureDropPa = 150;
    cell.m_typed.finalPressureDropPa = 505;
    // A condition of the case, not a result. If the chosen size did not name a table of its own,
    // the typed drops below would print without showing that they take precedence over it.
    ASSERT_NE(cell.m_catalogue.idPressureDropRule, -10);
    EXPECT_EQ(Code(cell, 2), QStringLiteral("<16140> F7"));
    EXPECT_EQ(Code(cell, 4), QStringLiteral("<clean 150>"));
    // Again unlike twice the clean drop, which would be 300.
    EXPECT_EQ(Code(cell, 5), QStringLiteral("<dirty 505>"));
}

// The kinds without a variant typed by hand print the energy class typed too (the others do, above),
// not the catalogue's "EUROVENT -", nor a dash after it.
TEST_F(FilterTexts, EveryTypedFilterPrintsItsTypedEnergyClass)
{
    const struct
    {
        const char* what;
        int type;
        Choices choices;
        const char* expected;
    } cases[] = {
        {"panel", CFiltri::CellFilter, {{251, 663}, {1, 845}}, "<90506> A+"},
        {"absolute", CFiltri::AbsoluteFilter, {{13, 753}}, "<90506> A+"},
    };
    for (const auto& c : cases) {
        CFiltri& filter = Add(c.type, c.choices);
        // Only the energy class is filled in; the other typed data stay as they are. The expected
        // text ends right after the class, unlike the typed bag filter's, which has two blanks
        // behind it.
        filter.m_typed.energyClass = QStringLiteral("A+");
        EXPECT_EQ(Code(filter, 19), QString::fromUtf8(c.expected)) << c.what;
    }
}

// Code 2 is the label, the class and the text of the length, the last two chosen by the options of
// the kind. Blanks are compared as well.
TEST_F(FilterTexts, ClassAndLengthByKindAndOption)
{
    struct Case
    {
        const char* what;
        int type;
        Choices choices;
        const char* expected;
    };
    // For a bag filter with 16 for option 6 and 667 for option 252 the parts are "<16140>", " F7 "
    // and "<16290>". F5 is the odd one, with no blank in front of it. The absolute filter has
    // another label and no length, and a carbon filter that is prepared only prints that text
    // instead of class and length.
    const Case cases[] = {
        {"bag class F5 with 668", CFiltri::BagFilter, {{6, 666}, {252, 668}}, "<16140>F5 <16220>"},
        {"bag class F9 with 843, the table's last corner", CFiltri::BagFilter, {{6, 15}, {252, 843}}, "<16140> F9 <16380>"},
        {"bag class F7 with short bags", CFiltri::BagFilter, {{6, 16}, {252, 667}}, "<16140> F7 <16290>"},
        {"a typed panel size, no blank before the length", CFiltri::CellFilter, {{1, 2}, {251, 751}},
         "<16140> G4 <13856>"},
        {"G2 mats", CFiltri::CellFilter, {{1, 837}}, "<16140> G2 <16150>"},
        {"carbon F7 with 450 mm cartridges", CFiltri::CarbonFilter, {{308, 867}, {307, 863}}, "<16140> F7 <16440>"},
        {"carbon prepared only", CFiltri::CarbonFilter, {{16, 42}}, "<prepared>"},
        {"absolute H10", CFiltri::AbsoluteFilter, {{13, 32}}, "<100085> EUROVENT H10"},
    };
    for (const Case& c : cases) {
        CFiltri& filter = Add(c.type, c.choices);
        EXPECT_EQ(Code(filter, 2), QString::fromUtf8(c.expected)) << c.what;
    }

    // the class table has no text for F5 with 667 bags, and a carbon class that is neither F7 nor
    // typed has neither class nor length: what remains is the label and the blank
    CFiltri& bag = Add(CFiltri::BagFilter);
    bag.SetAccessoryValue(6, 666);
    bag.SetAccessoryValue(252, 667);
    // The missing length text takes nothing else with it: the label, "F5" and the closing blank
    // stay. The carbon filter below loses its class as well.
    EXPECT_EQ(Code(bag, 2), QStringLiteral("<16140>F5 "));
    CFiltri& carbon = Add(CFiltri::CarbonFilter);
    carbon.SetAccessoryValue(308, 999);
    EXPECT_EQ(Code(carbon, 2), QStringLiteral("<16140> "));
}

// The clean drop of the F7 bags at 3 m/s over 1 m²: 40 x (0.350464 x 3)^1.5 = 43.12 Pa; the
// section's mean drop is half as much again, the dirty filter's twice the clean one.
TEST_F(FilterTexts, PressureDropsFrameAndPanelType)
{
    CFiltri& bag = Add(CFiltri::BagFilter, {{6, 16}, {252, 668}});
    // With 1 m² the face velocity is 3 m/s. The factor 0.350464 is 0.592 squared, the face in m²
    // of a cell of 592 x 592 mm, and the coefficient and exponent come from the two lines below.
    bag.m_arrangement.faceAreaM2 = 1.0;
    bag.m_arrangement.stages[0].dropCoefficient = 40.0;
    bag.m_arrangement.stages[0].dropExponent = 1.5;
    EXPECT_EQ(Code(bag, 4), QStringLiteral("<clean 43>"));
    // The drops print as whole numbers: 43.12 gives 43, and the doubled 86.24 gives 86.
    EXPECT_EQ(Code(bag, 5), QStringLiteral("<dirty 86>"));
    // Option 5 is not among the choices above. The result rests on the value a new bag filter
    // takes from the catalogue.
    EXPECT_EQ(Code(bag, 10), QStringLiteral("<100880 stainless>")) << "frame option 5 = 12";

    struct Case
    {
        const char* what;
        int type;
        Choices choices;
        int code;
        const char* expected;
    };
    // Code 10 reads a different option for each kind: 5 for the bag filter, 303, 18 and 14 for the
    // cell and bag, carbon and absolute filters. It prints either the frame text with a material
    // in (V1) or a text without one. A code that has nothing to say gives one blank, not an empty
    // string.
    const Case cases[] = {
        {"bag frame 13", CFiltri::BagFilter, {{5, 13}}, 10, "<167080>"},
        {"cell and bag frame 846", CFiltri::CellBagFilter, {{303, 846}}, 10, "<100880 stainless>"},
        {"carbon frame 47", CFiltri::CarbonFilter, {{18, 47}}, 10, "<100880 stainless>"},
        {"absolute frame 35", CFiltri::AbsoluteFilter, {{14, 35}}, 10, "<167080>"},
        {"panel frame", CFiltri::CellFilter, {}, 10, "<80530>"},
        {"catalogue panel cells", CFiltri::CellFilter, {{251, 664}}, 3, "<100017>"},
        {"typed panel size", CFiltri::CellFilter, {{251, 751}}, 3, "<100018>"},
        {"other kinds name themselves", CFiltri::BagFilter, {}, 3, "<bag filter>"},
        {"the roll filter leaves code 2 blank", CFiltri::RollFilter, {}, 2, " "},
        {"the codes nobody answers", CFiltri::BagFilter, {}, 7, " "},
    };
    for (const Case& c : cases) {
        CFiltri& filter = Add(c.type, c.choices);
        EXPECT_EQ(Code(filter, c.code), QString::fromUtf8(c.expected)) << c.what;
    }
    CFiltri& carbon = Add(CFiltri::CarbonFilter);
    // The neighbour of the 47 in the cases above. The text stays 100880 and only the material in
    // (V1) changes.
    carbon.SetAccessoryValue(18, 46);
    EXPECT_EQ(Code(carbon, 10), QStringLiteral("<100880 galvanised>"));
    CFiltri& absolute = Add(CFiltri::AbsoluteFilter);
    // For the absolute filter the two values differ in more than the material: 35 printed text
    // 167080 above, 34 prints text 100880 with its material.
    absolute.SetAccessoryValue(14, 34);
    EXPECT_EQ(Code(absolute, 10), QStringLiteral("<100880 galvanised>"));
}

// One code serves several kinds, but each kind answers it from an option of its own, so the values
// cannot be carried over from one kind to another.
TEST_F(FilterTexts, EquipmentCodesFollowEachKindsOwnOptions)
{
    struct Case
    {
        const char* what;
        int type;
        Choices choices;
        int code;
        const char* expected;
    };
    // Code 11 looks at option 106 for a bag filter and at 130 for a panel filter; code 12 at 132
    // for a bag filter and at 143 for a roll filter. Equipment that is not chosen gives one blank.
    // Code 14 needs no choice here. In code 19 the dash stands where a panel filter has no
    // variant, and the carbon filter's 863 puts text 16519 there.
    const Case cases[] = {
        {"bag porthole", CFiltri::BagFilter, {{106, 283}}, 11, "<100100>"},
        {"bag without porthole", CFiltri::BagFilter, {{106, 282}}, 11, " "},
        {"the panel's porthole value is its own", CFiltri::CellFilter, {{130, 339}}, 11, "<100100>"},
        {"bag without light", CFiltri::BagFilter, {{132, 343}}, 12, " "},
        {"bag light", CFiltri::BagFilter, {{132, 344}}, 12, "<102440>"},
        {"roll light", CFiltri::RollFilter, {{143, 373}}, 12, "<102440>"},
        {"absolute third option", CFiltri::AbsoluteFilter, {{139, 363}}, 13, "<100150>"},
        {"absolute third option not chosen", CFiltri::AbsoluteFilter, {{139, 362}}, 13, " "},
        {"carbon fourth option", CFiltri::CarbonFilter, {{189, 508}}, 18, "<12031>"},
        {"cell and bag fourth option not chosen", CFiltri::CellBagFilter, {{181, 490}}, 18, " "},
        {"pressure gauge", CFiltri::RollFilter, {}, 14, "<12825>"},
        {"energy class of a panel filter", CFiltri::CellFilter, {}, 19, "<158965> - "},
        {"energy class of an activated carbon filter with its variant", CFiltri::CarbonFilter, {{307, 863}}, 19,
         "<158965> <16519> "},
    };
    for (const Case& c : cases) {
        CFiltri& filter = Add(c.type, c.choices);
        EXPECT_EQ(Code(filter, c.code), QString::fromUtf8(c.expected)) << c.what;
    }

    // a light that is neither none nor the first variant
    CFiltri& bag = Add(CFiltri::BagFilter);
    // 343 gave a blank and 344 text 102440 in the cases above, so this is the third outcome of
    // code 12.
    bag.SetAccessoryValue(132, 345);
    EXPECT_EQ(Code(bag, 12), QStringLiteral("<102450>"));
}

// Code 15 names the kind's filter-set option when it stands at the start of its cell; the roll
// filter, which has none, reads the 15 of its own code as the option.
TEST_F(FilterTexts, TheFilterSetIsTheSetOptionsChosenText)
{
    CFiltri& bag = Add(CFiltri::BagFilter);
    bag.SetAccessoryValue(261, 758);
    // The answer is found in two steps: option 261 holds 758, and this map gives the text number
    // for 758, which is then looked up among the texts. Without the entry there would be no number
    // to look up.
    bag.m_accessories.texts.insert(758, 167090);
    QString text;
    bag.GetTechnicalDescription(0, QStringLiteral("/v15"), text);
    EXPECT_EQ(text, QStringLiteral("<167090>"));
    // The same code, but with characters before it. It is then not taken for the filter set, and
    // the expected answer is an error text.
    bag.GetTechnicalDescription(2, QStringLiteral("x /v15"), text);
    EXPECT_EQ(text, QStringLiteral("Err#3")) << "option 1 is read from the rewritten cell";

    CFiltri& roll = Add(CFiltri::RollFilter);
    roll.SetAccessoryValue(15, 758);
    // Another text number than the bag filter's for the same value 758, so that the two answers
    // cannot be confused.
    roll.m_accessories.texts.insert(758, 167080);
    roll.GetTechnicalDescription(0, QStringLiteral("/v15"), text);
    EXPECT_EQ(text, QStringLiteral("<167080>"));
}

// --- Detail rows ------------------------------------------------------------------------------------

// The label, the row's price, one cell's price and the per-cell word of each row: "€ 100.00  € 12.50 each".
QList<QStringList> Rows(const CCoreGrid& grid)
{
    QList<QStringList> rows;
    // Rows and columns of the grid count from 1, and the last row is GetRowCount() itself.
    for (int row = 1; row <= grid.GetRowCount(); ++row) {
        QStringList cells;
        for (const int col : {3, 18, 22, 28})
            cells.append(grid.GetValueRowCol(row, col));
        // Cuts empty cells at the end only, so that the expected rows can be written as short as
        // they print. A gap in the middle stays. A row with no text at all becomes an empty list
        // but still counts as a row.
        while (!cells.isEmpty() && cells.last().isEmpty())
            cells.removeLast();
        rows.append(cells);
    }
    return rows;
}

QString Euro(double amount)
{
    // Formats with the program's own function, so that the tests check the amounts and not the
    // separators.
    return QStringLiteral("€ ") + FormatCurrency(Currency::fromDouble(amount));
}

class FilterDetailRows : public FilterTexts
{
protected:
    // Two bank rows of three columns: four framed main cells (12.50 each) and two second cells
    // (8.00 each), on a face of 1.5 m², priced for two filter sets.
    void Cells(CFiltri& filter)
    {
        // Assigns the whole stage, which also drops what the catalogue had put there. The last two
        // numbers are the model and the frame, both 3, and print as "ID3" in the cell row and in
        // the frame row.
        filter.m_arrangement.stages[0] = Stage(4, "592 x 592 x 635", 3, 3);
        filter.m_arrangement.stages[0].rows = 2;
        filter.m_arrangement.stages[0].columns = 3;
        // Frame 0 means that no frame row follows these cells.
        filter.m_arrangement.stages[1] = Stage(2, "287 x 592 x 635", 4, 0);
        filter.m_arrangement.faceAreaM2 = 1.5;
        filter.m_price.lines.resize(9);
        filter.m_price.lines[0].price = Currency::fromDouble(12.5);
        filter.m_price.lines[1].price = Currency::fromDouble(8.0);
        filter.m_price.lines[2].price = Currency::fromDouble(5.0);
        filter.m_price.lines[3].price = Currency::fromDouble(3.0);
    }
    // Fills the five fields the detail rows depend on here and leaves the others, such as rows,
    // columns and description, at their defaults.
    static FilterStage Stage(int cells, const char* size, int model, int frame)
    {
        FilterStage stage;
        stage.cellCount = cells;
        stage.sizeText = QString::fromUtf8(size);
        stage.modelId = model;
        stage.frameId = frame;
        return stage;
    }
    QList<QStringList> Fill(CFiltri& filter)
    {
        // A new grid for each call, since the filter adds its rows to the grid it is given. The
        // layout brings no rows of its own: a roll filter, which adds nothing, has to yield an
        // empty list.
        CCoreGrid grid;
        grid.SetParam(GridLayoutFile::Read(DataPath(QStringLiteral("/rpt/emptydmp.ogl"))));
        filter.FillDetailGrid(grid);
        return Rows(grid);
    }
};

// 10 800 m³/h over 1.5 m²: 2.00 m/s.
TEST_F(FilterDetailRows, EachStageWithItsPricesFramesAndTheFaceVelocity)
{
    CFiltri& bag = Add(CFiltri::BagFilter, {{6, 16}, {252, 668}});
    bag.SetAccessoryValue(261, 698); // two sets
    Cells(bag);
    // Two sets double the counts of the arrangement: 4 cells become 8 at 12.50, that is 100.00,
    // and 2 become 4 at 8.00, that is 32.00. The columns x rows line and the velocity do not
    // depend on the sets. The frame row follows directly on the cells it belongs to.
    const QList<QStringList> expected = {
        {"<11140>"},
        {"<167070 2 rows, 3 columns>"},
        {"N° 8 cells 592 x 592 x 635 ID3", Euro(100.0), Euro(12.5), "<70430>"},
        {"<167080> <70790> - ID3"},
        {"N° 4 cells 287 x 592 x 635 ID4", Euro(32.0), Euro(8.0), "<70430>"},
        {"<167090> 2.00 m/s"},
    };
    EXPECT_EQ(Fill(bag), expected);
}

// The extra row's cells and its corner cells: one line each kind of cell, so that the corner
// cells the catalogue gave the row's own cell are counted on the row's line, not listed twice.
TEST_F(FilterDetailRows, TheExtraRowsCornerCellsOfTheRowsOwnKindShareItsLine)
{
    struct Case
    {
        const char* what;
        FilterStage corner;
        double cornerPrice;
        QList<QStringList> extraRows;
    };
    // One row cell and one corner cell, times two sets. If model and price agree, they make one
    // line of 4 cells at 5.00, that is 20.00. If either differs, two lines of 2 cells remain:
    // 10.00 and 6.00 for another model, 10.00 and 8.00 for the same model at 4.00.
    const QList<Case> cases = {
        {"the row's own cell in the corner", Stage(1, "592 x 287 x 635", 9, 0), 5.0,
         {{"N° 4 cells 592 x 287 x 635 ID9", Euro(20.0), Euro(5.0), "<70430>"}}},
        {"a corner cell of its own", Stage(1, "287 x 287 x 635", 10, 0), 3.0,
         {{"N° 2 cells 592 x 287 x 635 ID9", Euro(10.0), Euro(5.0), "<70430>"},
          {"N° 2 cells 287 x 287 x 635 ID10", Euro(6.0), Euro(3.0), "<70430>"}}},
        {"the row's cell at another price", Stage(1, "592 x 287 x 635", 9, 0), 4.0,
         {{"N° 2 cells 592 x 287 x 635 ID9", Euro(10.0), Euro(5.0), "<70430>"},
          {"N° 2 cells 592 x 287 x 635 ID9", Euro(8.0), Euro(4.0), "<70430>"}}},
    };
    for (const Case& c : cases) {
        CFiltri& bag = Add(CFiltri::BagFilter, {{6, 16}, {252, 668}});
        bag.SetAccessoryValue(261, 698); // two sets
        Cells(bag);
        bag.m_arrangement.stages[2] = Stage(1, "592 x 287 x 635", 9, 0);
        bag.m_arrangement.stages[3] = c.corner;
        // Replaces the 3.00 that Cells() has just set, so it has to come after that call.
        bag.m_price.lines[3].price = Currency::fromDouble(c.cornerPrice);
        QList<QStringList> expected = {
            {"<11140>"},
            {"<167070 2 rows, 3 columns>"},
            {"N° 8 cells 592 x 592 x 635 ID3", Euro(100.0), Euro(12.5), "<70430>"},
            {"<167080> <70790> - ID3"},
            {"N° 4 cells 287 x 592 x 635 ID4", Euro(32.0), Euro(8.0), "<70430>"},
        };
        expected.append(c.extraRows);
        // The velocity closes the list, after however many lines the extra row took.
        expected.append({"<167090> 2.00 m/s"});
        EXPECT_EQ(Fill(bag), expected) << c.what;
    }
}

TEST_F(FilterDetailRows, WhatTheKindAndItsStateLeaveOut)
{
    struct Case
    {
        const char* what;
        int type;
        Choices choices;
        QList<QStringList> rows;
    };
    // Value 756 of option 261 means no set at all: counts and row prices fall to 0, while the
    // price of one cell, the frame row and the velocity stay. The absolute filter has price lines
    // like the others, but its rows show neither price nor per-cell word.
    const QList<Case> cases = {
        {"a roll filter adds nothing", CFiltri::RollFilter, {}, {}},
        {"a bag filter prepared only keeps its stages but shows no cell", CFiltri::BagFilter, {{2, 4}}, {{"<167060>"}}},
        // the catalogue's default of one set: 4 and 2 cells, the bags 4 × 12.50 = 50.00 and 2 × 8.00 = 16.00
        {"an absolute filter is not priced", CFiltri::AbsoluteFilter, {{13, 32}},
         {{"<167040>"},
          {"<167070 2 rows, 3 columns>"},
          {"N° 4 cells 592 x 592 x 635 ID3"},
          {"<167080> <70790> - ID3"},
          {"N° 2 cells 287 x 592 x 635 ID4"},
          {"<167090> 2.00 m/s"}}},
        {"short bags show 525", CFiltri::BagFilter, {{6, 16}, {252, 667}},
         {{"<11140>"},
          {"<167070 2 rows, 3 columns>"},
          {"N° 4 cells 592 x 592 x 525 ID3", Euro(50.0), Euro(12.5), "<70430>"},
          {"<167080> <70790> - ID3"},
          {"N° 2 cells 287 x 592 x 525 ID4", Euro(16.0), Euro(8.0), "<70430>"},
          {"<167090> 2.00 m/s"}}},
        {"no set of bags counts no cell", CFiltri::BagFilter, {{6, 16}, {252, 667}, {261, 756}},
         {{"<11140>"},
          {"<167070 2 rows, 3 columns>"},
          {"N° 0 cells 592 x 592 x 525 ID3", Euro(0.0), Euro(12.5), "<70430>"},
          {"<167080> <70790> - ID3"},
          {"N° 0 cells 287 x 592 x 525 ID4", Euro(0.0), Euro(8.0), "<70430>"},
          {"<167090> 2.00 m/s"}}},
    };
    for (const Case& c : cases) {
        CFiltri& filter = Add(c.type, c.choices);
        Cells(filter);
        EXPECT_EQ(Fill(filter), c.rows) << c.what;
    }

    // Cells() is left out on purpose. Without cells the rows for the bank, the frame and the
    // velocity have to disappear too.
    CFiltri& empty = Add(CFiltri::CarbonFilter);
    EXPECT_EQ(Fill(empty), (QList<QStringList>{{"<11197>"}})) << "no cells: only the kind's row";
}

// A typed bag filter names its cells by their size with the typed length, without prices.
TEST_F(FilterDetailRows, TypedFilterDataShowTheTypedSize)
{
    CFiltri& bag = Add(CFiltri::BagFilter, {{6, 752}});
    // Takes the place of the last number of both sizes, 635. The count, the model and the prices
    // set by Cells() must not show.
    bag.m_typed.bagLengthMm = 300;
    Cells(bag);
    const QList<QStringList> expected = {
        {}, // no text for the typed class
        {"<167070 2 rows, 3 columns>"},
        {"592 x 592 x 300"},
        {"<167080> <70790> - ID3"},
        {"287 x 592 x 300"},
        {"<167090> 2.00 m/s"},
    };
    EXPECT_EQ(Fill(bag), expected);
}

// The prefilter bank of a cell and bag filter: a cell under each main and second cell, its class
// row first.
TEST_F(FilterDetailRows, ASecondBankAddsItsClassRow)
{
    CFiltri& filter = Add(CFiltri::CellBagFilter, {{11, 26}, {8, 434}});
    // The test depends on these choices giving a second bank. Only then do stages 2 and 3 stand
    // for the prefilter cells and not for the extra row and its corners.
    ASSERT_TRUE(filter.m_choices.secondBank);
    // The number of sets sits in option 304 for this kind, not in the bag filter's 261.
    filter.SetAccessoryValue(304, 849); // one set
    Cells(filter);
    filter.m_arrangement.stages[2] = Stage(4, "592 x 592 x 48", 12, 0);
    // The count is 0, and yet 2 cells are expected: the prefilter bank takes its numbers from the
    // main and second cells above it, here 4 and 2. At 5.00 and 3.00 that makes 20.00 and 6.00.
    filter.m_arrangement.stages[3] = Stage(0, "287 x 592 x 48", 13, 0);
    const QList<QStringList> expected = {
        {"<11193>"},
        {"<167070 2 rows, 3 columns>"},
        {"N° 4 cells 592 x 592 x 635 ID3", Euro(50.0), Euro(12.5), "<70430>"},
        {"<167080> <70790> - ID3"},
        {"N° 2 cells 287 x 592 x 635 ID4", Euro(16.0), Euro(8.0), "<70430>"},
        {"<70780>  G4 - EUROVENT 95%"},
        {"N° 4 cells 592 x 592 x 48 ID12", Euro(20.0), Euro(5.0), "<70430>"},
        {"N° 2 cells 287 x 592 x 48 ID13", Euro(6.0), Euro(3.0), "<70430>"},
        {"<167090> 2.00 m/s"},
    };
    EXPECT_EQ(Fill(filter), expected);
}

} // namespace

// --- Data sheets and Word paragraphs of the sample unit ------------------------------------------------

namespace {

// A filter kind and the short name that goes into the file names of its printed sheets and into
// the failure trace.
struct KindCase
{
    int type;
    const char* name; // of the artefacts
};
// The order counts: the fixture appends its filters in this order, and the data-sheet test pairs
// the two lists by index.
constexpr KindCase kKinds[] = {
    {CFiltri::CarbonFilter, "carbon"}, {CFiltri::CellFilter, "panel"},       {CFiltri::BagFilter, "bag"},
    {CFiltri::CellBagFilter, "cell-bag"}, {CFiltri::AbsoluteFilter, "absolute"}, {CFiltri::RollFilter, "roll"},
};

// the label and text columns of the filled sheet, which start at raster columns 1 and 13
QList<QStringList> Cells(const CCoreGrid& grid)
{
    QList<QStringList> rows;
    for (int row = 1; row <= grid.GetRowCount(); ++row) {
        QStringList cells;
        for (int col : {1, 13})
            cells.append(grid.GetValueRowCol(row, col));
        rows.append(cells);
    }
    return rows;
}

// The filters of a sample unit, each with its catalogue cells arranged, in the print language of
// the case.
class FilterDocuments : public FilterTextsBase, public testing::WithParamInterface<const char*>
{
protected:
    void SetUp() override
    {
        FilterTextsBase::SetUp();
        // Keeps the language, the report path and the sections from being touched when the base
        // set-up has stopped.
        if (HasFatalFailure() || IsSkipped())
            return;
        // Only the print language follows the parameter; the interface language stays as the base
        // set-up left it.
        ASSERT_TRUE(g_PrintLanguage.Open(QString::fromLatin1(GetParam())));
        // The path belongs to the global program object and would outlast this test, so it is kept
        // here and put back in TearDown().
        previousReportPath = theApp.m_strReportPath;
        theApp.m_strReportPath = DataPath(QStringLiteral("/rpt/"));
        for (const KindCase& kind : kKinds) {
            auto* section = dynamic_cast<CFiltri*>(offer.CreateSection(kind.type, -1));
            ASSERT_NE(section, nullptr);
            CFiltri& filter = *section;
            // Uses the model 5 that the base set-up gave the unit, so that has to be done before.
            filter.LoadMachineData(offer.Unit().m_nIdModel);
            filter.CanChangeTo(true);
            // the form's options, with the choices a new section starts with
            filter.LoadAccessoryCatalogue(theApp.m_pRsAccessories);
            filter.BuildPriceItems();
            // Plain pointers into the offer's sections. They are of use only as long as the offer
            // keeps them, and nothing here deletes them.
            filters.append(&filter);
        }
    }
    void TearDown() override
    {
        theApp.m_strReportPath = previousReportPath;
        FilterTextsBase::TearDown();
    }

    QList<CFiltri*> filters;
    QString previousReportPath;
};

} // namespace

// Every code of the shipped layouts is answered: no "/v" is left, no empty line stays between
// the equipment texts, and the printed page is kept for review.
TEST_P(FilterDocuments, EachKindFillsItsDataSheet)
{
    for (std::size_t i = 0; i < std::size(kKinds); ++i) {
        CFiltri& filter = *filters[qsizetype(i)];
        SCOPED_TRACE(kKinds[i].name);
        // The template brings the cells with their codes and the next call replaces the codes in
        // place, so the order cannot be turned round.
        ASSERT_TRUE(filter.LoadGridTemplate());
        filter.ApplyGridCellCodes(nullptr);
        const QList<QStringList> sheet = Cells(filter.m_gridDataSheet);
        QString name;
        filter.GetPrintName(name);
        // value() gives an empty default when the index is out of range, so a sheet without rows
        // fails this comparison and does not stop the program.
        EXPECT_EQ(sheet.value(0).value(0), name);
        for (const QStringList& row : sheet) {
            for (const QString& cell : row) {
                // Looks for what a missed step leaves behind: the codes "/v" and "/d", and "(V"
                // where a text was fetched but its placeholder was not filled.
                EXPECT_FALSE(cell.contains(u"/v") || cell.contains(u"/d") || cell.contains(u"(V"))
                    << qPrintable(cell);
                EXPECT_FALSE(cell.contains(u"Err")) << qPrintable(cell);
            }
        }
        // the rows under the gauge connection are the chosen equipment only: none is chosen
        const QStringList gauge = sheet.constLast();
        // The gauge being the last row shows that the rows for equipment below it were removed,
        // not just left blank. PrintText() gives the text in the language of the case.
        EXPECT_EQ(gauge.value(1), PrintText(12825));

        GridPrinter printer(filter.m_gridDataSheet);
        // Kind and language are both in the name; without the language the second parameter run
        // would overwrite the files of the first.
        const QString stem = QStringLiteral("filter-%1-data-sheet-%2").arg(QString::fromLatin1(kKinds[i].name),
                                                                           QString::fromLatin1(GetParam()));
        QString error;
        ASSERT_TRUE(printer.PrintToPdf(TestArtefactPath(stem + QStringLiteral(".pdf")), &error)) << qPrintable(error);
        const QImage page = printer.PageImage(0, 96);
        ASSERT_FALSE(page.isNull());
        EXPECT_TRUE(page.save(TestArtefactPath(stem + QStringLiteral(".png"))));
    }
}

// The unit's specification with the six filter paragraphs: every placeholder is filled, and an
// outside reader opens it.
TEST_P(FilterDocuments, TheWordSpecificationFillsEveryFilterParagraph)
{
    offer.EditHeader().m_strOfferNumber = QStringLiteral("2026-121");
    offer.EditUnit().m_strReference = QStringLiteral("AHU Filters");
    ASSERT_TRUE(offer.CreateWordDocument(0));
    ASSERT_TRUE(offer.ExportWordSpecification()) << qPrintable(capture.texts().join(u'\n'));
    // The checks below open the file from disk, so it has to be saved first.
    offer.SaveWordDocument();
    const QString path = QDir(offer.Documents().m_strWordFolder).filePath(offer.Documents().m_strWordFileName);
    const std::optional<platform::word::WordDocument> document = platform::word::WordDocument::open(path);
    ASSERT_TRUE(document.has_value());
    const QString text = document->plainText();
    // Matches a number in square brackets, such as [12], the form an unfilled placeholder has in
    // the text.
    EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral("\\[\\d+\\]")))) << qPrintable(text);
    EXPECT_FALSE(text.contains(QStringLiteral(", ,"))) << "a placeholder filled with nothing";

    // The script prints one line per paragraph, style name and text parted by a bar. That lets the
    // headings be counted by style, whatever the language of their text.
    const OutsideRead read = ReadWithPythonDocx(path, QStringLiteral("for p in document.paragraphs:\n"
                                                                     "    print(p.style.name + '|' + p.text)\n"));
    // Skips only the outside reading. The checks above have already run, and GoogleTest still
    // reports the test as failed if one of them did.
    if (!read.available)
        GTEST_SKIP() << "python3-docx is not installed";
    ASSERT_TRUE(read.ok) << qPrintable(read.output);
    // One casing, six filters and one tests section make 8. Adding a kind to kKinds changes this
    // number.
    EXPECT_EQ(read.output.count(QStringLiteral("Heading 2|")), 8) << "the casing, the six filters and the tests: "
                                                                    << qPrintable(read.output);
}

// The parameter serves as the language to open, as a part of the file names and, through this
// lambda, as the end of the test name. GoogleTest allows only letters, digits and underscores
// there, so a language with a blank in its name would need another lambda.
INSTANTIATE_TEST_SUITE_P(PrintLanguages, FilterDocuments, testing::Values("English", "Italiano"),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

// The price detail's frame row and the data sheet's frame line describe one frame: in every print
// language, the row names no material the sheet's line does not name.
TEST_F(FilterTextsBase, TheDetailsFrameRowNamesNoOtherMaterialThanTheDataSheet)
{
    // Parts of words are enough, since the search is by substring and ignores case: "ruostumat" is
    // found in "ruostumaton" as well as in its inflected form "ruostumattomasta".
    const struct
    {
        const char* language;
        const char* stainless;
        const char* galvanised;
    } languages[] = {
        {"English", "stainless", "galvanised"},
        {"Italiano", "inox", "zincato"},
        {"Finnish", "ruostumat", "sinkit"},
    };
    const struct
    {
        const char* what;
        int type;
        Choices choices;
    } filters[] = {
        {"panel filter", CFiltri::CellFilter, {}},
        {"panel filter, frame with clamps", CFiltri::CellFilter, {{5, 13}}},
        {"bag filter", CFiltri::BagFilter, {{5, 12}}},
        {"bag filter, frame with clamps", CFiltri::BagFilter, {{5, 13}}},
        {"cell and bag filter", CFiltri::CellBagFilter, {{303, 846}}},
        {"absolute filter", CFiltri::AbsoluteFilter, {{14, 35}}},
        {"carbon filter", CFiltri::CarbonFilter, {{18, 47}}},
    };
    for (const auto& language : languages) {
        // The language has to be open before the filters below are made and asked for their texts.
        ASSERT_TRUE(g_PrintLanguage.Open(QString::fromUtf8(language.language)));
        for (const auto& f : filters) {
            CFiltri& filter = Add(f.type, f.choices);
            filter.m_arrangement.stages[0].cellCount = 1;
            filter.m_arrangement.stages[0].sizeText = QStringLiteral("592 x 592 x 48");
            // The number by which the frame row is recognised below: it makes the row end in " -
            // ID3". The two have to be changed together.
            filter.m_arrangement.stages[0].frameId = 3;
            // The same size as in the detail-row tests, but with prices left at their default,
            // since only the frame's text counts here.
            filter.m_price.lines.resize(9);
            QString sheet;
            filter.GetTechnicalDescription(0, QStringLiteral("/v10"), sheet);
            CCoreGrid grid;
            grid.SetParam(GridLayoutFile::Read(DataPath(QStringLiteral("/rpt/emptydmp.ogl"))));
            filter.FillDetailGrid(grid);
            QString frameRow;
            for (const QStringList& row : Rows(grid)) {
                // The dash is part of the search, so that a cell row, which has its ID straight
                // after the size, is not taken for the frame row.
                if (!row.isEmpty() && row.front().endsWith(QLatin1String(" - ID3")))
                    frameRow = row.front();
            }
            const std::string where = std::string(language.language) + ", " + f.what + ": \"" + frameRow.toStdString()
                                      + "\" beside \"" + sheet.toStdString() + "\"";
            // Without a frame row the loop below would find no material and pass without having
            // compared anything.
            ASSERT_FALSE(frameRow.isEmpty()) << where;
            EXPECT_EQ(sheet, sheet.trimmed()) << where << ": a frame of no material names none";
            for (const char* material : {language.stainless, language.galvanised}) {
                // Checks one direction only: a material in the detail row must be on the sheet,
                // but the sheet may name one that the row leaves out.
                if (frameRow.contains(QString::fromUtf8(material), Qt::CaseInsensitive)) {
                    EXPECT_TRUE(sheet.contains(QString::fromUtf8(material), Qt::CaseInsensitive)) << where;
                }
            }
        }
    }
}

// A catalogue cell described as its article of the price table prints the article's text in the
// print language; a cell the catalogue describes otherwise keeps the catalogue's text.
TEST_F(FilterTextsBase, CatalogueCellsAreDescribedInThePrintLanguage)
{
    // The first three cases give the same catalogue text in three languages. The last keeps the
    // price code and changes the description, which shows that the code alone is not enough to
    // have the text replaced.
    const struct
    {
        const char* language;
        const char* description;
        const char* printed;
    } cases[] = {
        {"Italiano", "G4 cell 592x592x48 (sample)", "Cella G4 592x592x48 (esempio)"},
        {"Finnish", "G4 cell 592x592x48 (sample)", "G4-kenno 592x592x48 (esimerkki)"},
        {"English", "G4 cell 592x592x48 (sample)", "G4 cell 592x592x48 (sample)"},
        {"Italiano", "G4 cell of our own", "G4 cell of our own"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(g_PrintLanguage.Open(QString::fromUtf8(c.language)));
        CFiltri& filter = Add(CFiltri::CellFilter);
        FilterStage& stage = filter.m_arrangement.stages[0];
        stage.cellCount = 2;
        stage.sizeText = QStringLiteral("592 x 592 x 48");
        // Links the cell to its article in the price table. The article's text is printed only if
        // the description below matches that article as well.
        stage.priceCode = QStringLiteral("FIL001");
        stage.description = QString::fromUtf8(c.description);
        QString text;
        filter.GetTechnicalDescription(0, QStringLiteral("/v1"), text);
        // The slash in front ties the match to the place of the description, directly after the
        // size, as in "592 x 592 x 48/Cella G4 ...".
        EXPECT_TRUE(text.contains(u'/' + QString::fromUtf8(c.printed)))
            << c.language << ": " << qPrintable(text);
    }
}
