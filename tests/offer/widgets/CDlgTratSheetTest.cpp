/*
 * Works the air treatment sheet through its winter, summer and chart pages and compares what they
 * show with the treatment data in the offer. Fields and buttons are reached by numeric ids, and
 * the same id can belong to different fields on the two season pages. Sections are added before
 * the sheet opens because they decide which rows are offered; an open sheet takes over a changed
 * unit through FollowUnit. A view attached to the document records the hints sent by a calculation
 * or a reset, so their order can be checked. Some tests stand apart from the fixture because they
 * need the language databases.
 */
#include "offer/widgets/CDlgTratSheet.h"

#include "../../offer/OfferFakes.h"
#include "app/AppGlobals.h"
#include "app/CHintObj.h"
#include "app/CLanguage.h"
#include "app/CVentHint.h"
#include "offer/CZEFDoc.h"
#include "app/DocumentHint.h"
#include "app/DocumentView.h"
#include "controls/CEditHNum.h"
#include "offer/COffer.h"
#include "offer/widgets/CDlgTratGraph.h"
#include "offer/widgets/CDlgTratPage1.h"
#include "offer/widgets/CDlgTratPage2.h"
#include "platform/messages/MessageBox.h"
#include "platform/values/LocaleNumbers.h"
#include "charts/widgets/MollierChartWidget.h"
#include "sections/recovery/CRecuperatoreSect.h"
#include "sections/base/SectionChangedNotifier.h"
#include "sections/base/SectionTypeCodes.h"
#include "sections/coils/CBatteriaSect.h"
#include "platform/settings/Profile.h"
#include "support/ImageColours.h"
#include "support/ReviewImages.h"
#include "support/SampleLanguages.h"
#include "support/TestDatabases.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

namespace {

// A view that notes the hints the document sends, with the fan hint's values and whether the
// fan views would select again at that moment.
class HintRecorder : public DocumentView
{
public:
    // Builds one entry per hint: its number, then "(before split,section flag)" for a fan hint or
    // ":value" for a section hint, and " quiet" while g_bAggiornaVentilatori is off. So "1092:2"
    // is hint 1092 with value 2. A hint without an object gives the bare number, since
    // dynamic_cast of a null pointer is null.
    void OnUpdate(DocumentView*, int hint, const UpdateHint* object) override
    {
        QString entry = QString::number(hint);
        if (const auto* vent = dynamic_cast<const CVentHint*>(object))
            entry += QStringLiteral("(%1,%2)").arg(int(vent->m_bBeforeSplit)).arg(int(vent->m_bSectionFlag));
        if (const auto* section = dynamic_cast<const CHintObj*>(object))
            entry += QStringLiteral(":%1").arg(section->m_nValue);
        if (!g_bAggiornaVentilatori)
            entry += QStringLiteral(" quiet");
        hints.append(entry);
    }
    // In the order received. Open empties it, so entries from making the document and showing the
    // sheet do not count.
    QStringList hints;
};

// Needs no database: the document, the recorder and the sheet are all it holds. The sheet is made
// by Open and not by SetUp, so that a test can first give the unit its sections.
class AirTreatmentSheet : public testing::Test
{
protected:
    // The model and the air flow are set before the reset, because the reset derives the
    // treatment's flows from the unit: with 5000 in the unit the outdoor flow starts at 5000.
    void SetUp() override
    {
        document.OnNewDocument();
        document.AddView(&recorder);
        offer().EditUnit().m_nIdModel = 5;
        offer().EditUnit().m_nAirFlow = 5000;
        offer().ResetAirDesignData();
    }
    // The sheet goes first, as it works on the document. The recorder is then detached, since it
    // is destroyed before the document, which would otherwise still hold a pointer to it.
    void TearDown() override
    {
        sheet.reset();
        document.RemoveView(&recorder);
    }

    COffer& offer() { return *document.GetOffer(); }

    // The unique_ptr owns the sheet, so Qt must not delete it on closing as well; that would
    // destroy it twice. Opening again replaces the sheet, and references to the fields of the
    // earlier one end there.
    CDlgTratSheet& Open()
    {
        sheet = std::make_unique<CDlgTratSheet>(document);
        sheet->setAttribute(Qt::WA_DeleteOnClose, false);
        sheet->OnInitDialog();
        sheet->show();
        recorder.hints.clear();
        return *sheet;
    }
    // Goes through the tab widget, so leaving one page and showing the next run as they do for a
    // user.
    void ShowPage(CDlgTratSheet::Page page) { sheet->Tabs().setCurrentIndex(page); }

    // The winter ids used most: 1021 and 1022 are the outdoor temperature and humidity, 1032 the
    // outdoor flow; 1024, 1025 and 1026 are the same three for the recirculated air.
    CEditHNum& Winter(int id) { return *sheet->Winter().Edit(id); }
    // On this page 1009 is the outdoor temperature, 1011 the outdoor flow and 1014 the
    // recirculated flow. On the winter page 1011 and 1014 are the heating coil's outlet and power.
    CEditHNum& Summer(int id) { return *sheet->Summer().Edit(id); }

    // Replaces the whole text with single key presses, so whatever the field does on a change
    // happens after each character, with the half-typed number in it.
    static void Type(QLineEdit& edit, const QString& text)
    {
        edit.setFocus();
        edit.selectAll();
        QTest::keyClicks(&edit, text);
    }

    CZEFDoc document;
    HintRecorder recorder;
    std::unique_ptr<CDlgTratSheet> sheet;
};

} // namespace

// The two flows always share the unit's 5000 m³/h, and both seasons have the same shares. Typing
// 3000 outdoors leaves 2000 recirculated, in summer too; typing 500 recirculated in summer raises
// the winter outdoor flow to 4500.
TEST_F(AirTreatmentSheet, WinterOutdoorFlowBalancesBothSeasons)
{
    Add(offer(), 8);   // a mixing chamber: outdoor and recirculated air are the user's to share
    Add(offer(), 21);
    Open();
    Type(Winter(1032), QStringLiteral("3000"));
    EXPECT_EQ(Winter(1026).text(), u"2000");
    // Enabled by the flow: while no air is recirculated, its temperature has no use and the field
    // is closed.
    EXPECT_TRUE(Winter(1024).isEnabled()) << "recirculated air now comes in";

    ShowPage(CDlgTratSheet::SummerPage);
    EXPECT_EQ(Summer(1011).text(), u"3000");
    EXPECT_EQ(Summer(1014).text(), u"2000");
    EXPECT_EQ(offer().Treatment().m_dWinterRecircFlow, 2000.0);

    Type(Summer(1014), QStringLiteral("500"));
    ShowPage(CDlgTratSheet::WinterPage);
    EXPECT_EQ(Winter(1032).text(), u"4500");
    EXPECT_EQ(Winter(1026).text(), u"500");
}

// The other flow follows each key as long as the text reads as a number, and stands still while it
// does not.
TEST_F(AirTreatmentSheet, AFlowBeingTypedWaitsAndAnEmptiedOneShowsZero)
{
    Add(offer(), 8);
    Add(offer(), 21);
    Open();
    CEditHNum& outdoor = Winter(1032);
    Type(outdoor, QStringLiteral("2"));
    // 5000 less the 2 typed so far.
    EXPECT_EQ(Winter(1026).text(), u"4998");
    // "2." is not yet a number, so the offer keeps 2 and the balance is not worked again until the
    // 5 makes it 2.5.
    QTest::keyClicks(&outdoor, QStringLiteral("."));
    EXPECT_EQ(Winter(1026).text(), u"4998") << "\"2.\" waits for its digit";
    EXPECT_EQ(offer().Treatment().m_dWinterOutdoorFlow, 2.0);
    QTest::keyClicks(&outdoor, QStringLiteral("5"));
    EXPECT_EQ(Winter(1026).text(), u"4997.5");

    outdoor.selectAll();
    // An emptied field puts in a 0 and selects it. Without the selection the next key would give
    // "04" or "40" instead of "4".
    QTest::keyClick(&outdoor, Qt::Key_Backspace);
    EXPECT_EQ(outdoor.text(), u"0");
    EXPECT_EQ(outdoor.selectedText(), u"0") << "the next digit replaces it";
    EXPECT_EQ(Winter(1026).text(), u"5000");
    QTest::keyClicks(&outdoor, QStringLiteral("4"));
    EXPECT_EQ(outdoor.text(), u"4");
}

// With a split index set, the flows are no longer the user's to share: the fields close on both
// pages although the unit has a mixing chamber, which would open them otherwise.
TEST_F(AirTreatmentSheet, WithASplitTheFlowsAreTheParts)
{
    Add(offer(), 8);
    Add(offer(), 10);
    Add(offer(), 21);
    offer().EditUnit().m_nSplitIndex = 1;
    Open();
    EXPECT_FALSE(Winter(1032).isEnabled());
    EXPECT_FALSE(Winter(1026).isEnabled());
    ShowPage(CDlgTratSheet::SummerPage);
    EXPECT_FALSE(Summer(1011).isEnabled());
    EXPECT_FALSE(Summer(1014).isEnabled());
    EXPECT_EQ(offer().Treatment().m_dSummerRecircFlow, 0.0) << "no balance ran";
}

// A coil is given either by its outlet temperature or by its power. Typing one sets the other to 0
// in the offer and on the page, so that the two can never contradict each other.
TEST_F(AirTreatmentSheet, EachCoilPairClearsItsPartner)
{
    // a heating coil, a cooling coil and a post-heating coil after it
    AddCoilRow(offer(), "GHKHF");
    // A reference into the offer's treatment: it sees what the sheet writes, and what the test
    // writes through it is what the sheet reads.
    auto& cells = offer().EditTreatment().m_dTreatmentValues;
    // With 9 in each cell, a 0 found later can only come from the clearing under test.
    cells.fill(9.0);
    Open();
    // the summer page gives the post-heating outlet while the coil is not sized
    const struct
    {
        CDlgTratSheet::Page page;
        // The field typed into and the field expected to show 0. The pairs appear in both
        // directions, so each half is tested as the one that clears and as the one that is
        // cleared.
        int typed;
        int cleared;
        TreatmentDesign::TreatmentCell partner;
        // Winter and summer post-heating share the same two cells here. The summer page opens its
        // fields for them only while the box 1100 says that the coil is not sized.
        bool notSized;
    } pairs[] = {
        {CDlgTratSheet::WinterPage, 1011, 1014, TreatmentDesign::HeatingCoilPower, false},
        {CDlgTratSheet::WinterPage, 1014, 1011, TreatmentDesign::HeatingCoilTemp, false},
        {CDlgTratSheet::WinterPage, 1027, 1028, TreatmentDesign::PostHeatingPower, false},
        {CDlgTratSheet::WinterPage, 1028, 1027, TreatmentDesign::PostHeatingTemp, false},
        {CDlgTratSheet::SummerPage, 1018, 1019, TreatmentDesign::CoolingCoilPower, false},
        {CDlgTratSheet::SummerPage, 1019, 1018, TreatmentDesign::CoolingCoilTemp, false},
        {CDlgTratSheet::SummerPage, 1020, 1021, TreatmentDesign::PostHeatingPower, true},
        {CDlgTratSheet::SummerPage, 1021, 1020, TreatmentDesign::PostHeatingTemp, true},
    };
    for (const auto& pair : pairs) {
        SCOPED_TRACE(pair.typed);
        ShowPage(pair.page);
        // A click toggles the box, so it is made only when the box is not ticked; the second
        // summer pair would otherwise untick it.
        if (pair.notSized && !sheet->Summer().Check(1100)->isChecked())
            sheet->Summer().Check(1100)->click();
        // An earlier pair may have set this cell to 0 already, so it gets a value again before
        // ShowControls brings it to the page.
        cells[pair.partner] = 9.0;
        // The two pages are different classes, so one is cast to their common base to give the
        // conditional a single type.
        TreatmentPage& page = pair.page == CDlgTratSheet::WinterPage ? static_cast<TreatmentPage&>(sheet->Winter())
                                                                     : sheet->Summer();
        page.ShowControls();
        ASSERT_TRUE(page.Edit(pair.typed)->isEnabled());
        Type(*page.Edit(pair.typed), QStringLiteral("12"));
        EXPECT_EQ(cells[pair.partner], 0.0);
        EXPECT_EQ(page.Edit(pair.cleared)->text(), u"0");
        EXPECT_EQ(page.Edit(pair.typed)->text(), u"12");
    }
}

// With two heating coils in a row the summer page edits cells of its own for post-heating, where
// the test above found it sharing those of the winter page.
TEST_F(AirTreatmentSheet, TwoHeatingCoilsInARowEditTheSummerPostHeating)
{
    AddCoilRow(offer(), "KHHF");
    // Both options start ticked, so the 0 found after the summer page is shown proves that the
    // page switched them off along with their boxes.
    offer().EditTreatment().m_nTreatOptionA = 1;
    offer().EditTreatment().m_nTreatOptionB = 1;
    Open();
    ShowPage(CDlgTratSheet::SummerPage);
    CDlgTratPage2& summer = sheet->Summer();
    EXPECT_TRUE(summer.EditsSummerPostHeating());
    EXPECT_FALSE(summer.Check(1100)->isEnabled());
    EXPECT_FALSE(summer.Check(1101)->isEnabled());
    EXPECT_EQ(offer().Treatment().m_nTreatOptionA, 0);
    EXPECT_EQ(offer().Treatment().m_nTreatOptionB, 0);

    offer().EditTreatment().m_dTreatmentValues[TreatmentDesign::SummerPostHeatingPower] = 4.0;
    // A winter temperature that typing in the summer page must not touch. The summer power of 4
    // set above is the one that must go to 0.
    offer().EditTreatment().m_dTreatmentValues[TreatmentDesign::PostHeatingTemp] = 35.0;
    // The values were written straight into the offer, so the page has to be told to show them
    // before anything is typed.
    summer.ShowControls();
    Type(Summer(1020), QStringLiteral("24"));
    EXPECT_EQ(offer().Treatment().m_dTreatmentValues[TreatmentDesign::SummerPostHeatingTemp], 24.0);
    EXPECT_EQ(offer().Treatment().m_dTreatmentValues[TreatmentDesign::SummerPostHeatingPower], 0.0);
    EXPECT_EQ(offer().Treatment().m_dTreatmentValues[TreatmentDesign::PostHeatingTemp], 35.0) << "the winter value stays";
}

// Both boxes stand for the one flag m_bSizeRecovery, read in opposite ways: ticked means "size it"
// in winter and "leave it out" in summer. Ticking the summer box must therefore clear the flag and
// untick the winter one.
TEST_F(AirTreatmentSheet, TheSummerRecoveryBoxSaysTheOppositeOfTheWinterOne)
{
    AddCoilRow(offer(), "GXHF");
    offer().EditUnit().m_nSplitIndex = 1;
    Open();
    EXPECT_TRUE(sheet->Winter().Check(1099)->isChecked());
    ShowPage(CDlgTratSheet::SummerPage);
    QCheckBox& leaveOut = *sheet->Summer().Check(1099);
    ASSERT_TRUE(leaveOut.isEnabled());
    EXPECT_FALSE(leaveOut.isChecked());
    // Clicked near the left edge, on the tick itself: a check box reacts on its mark and text, and
    // the middle of a wide box may be beyond both.
    QTest::mouseClick(&leaveOut, Qt::LeftButton, {}, QPoint(4, leaveOut.height() / 2));
    EXPECT_TRUE(leaveOut.isChecked());
    ShowPage(CDlgTratSheet::WinterPage);
    EXPECT_EQ(offer().Treatment().m_bSizeRecovery, 0);
    EXPECT_FALSE(sheet->Winter().Check(1099)->isChecked());
}

TEST_F(AirTreatmentSheet, TheCalculationsRefreshTheViewsAndSelectTheFansAgain)
{
    AddCoilRow(offer(), "GKF");
    // Old results planted on purpose: 27 and 18 are not what this unit gives, so finding 32 and
    // -26 afterwards shows that they were worked out anew.
    offer().EditTreatment().m_dTreatSummerTemp = 27.0;
    offer().EditTreatment().m_dTreatmentValues[TreatmentDesign::WinterOutletTemp] = 18.0;
    Open();
    // One calculation announces, in this order, the mixtures, each of the three sections by its
    // index from 0, the air leaving the unit, and two fan hints, the first with the before-split
    // flag set and the second without it.
    QTest::mouseClick(sheet->Winter().Button(1082), Qt::LeftButton);
    // between the mixtures and the air leaving the unit, each section's form in unit order takes
    // its inlet air from the treatment
    EXPECT_EQ(recorder.hints,
              (QStringList{"1064", "1092:0", "1092:1", "1092:2", "1061", "1044(1,0)", "1044(0,0)"}));
    EXPECT_EQ(offer().Treatment().m_dTreatSummerTemp, 32.0) << "the computed values start again";
    // no section treats the air yet: the outdoor air leaves the unit, not the 18 °C of before
    EXPECT_EQ(offer().Treatment().m_dTreatmentValues[TreatmentDesign::WinterOutletTemp], -26.0);
    EXPECT_EQ(Winter(1030).text(), u"-26.0");
    EXPECT_TRUE(g_bAggiornaVentilatori);

    ShowPage(CDlgTratSheet::SummerPage);
    // Removes the winter entries, so the list below is that of the summer calculation alone.
    recorder.hints.clear();
    QTest::mouseClick(sheet->Summer().Button(1082), Qt::LeftButton);
    // The section hints come before the mixtures here, and there is one more hint, 1063, sent
    // while the selection of fans is switched off. The entries after it carry no "quiet", so the
    // switch is back on before the fans are asked to select.
    EXPECT_EQ(recorder.hints, (QStringList{"1092:0", "1092:1", "1092:2", "1064", "1061", "1063 quiet", "1044(1,0)",
                                           "1044(0,0)"}));
    EXPECT_TRUE(g_bAggiornaVentilatori);
}

// 3000 m³/h at -10 °C and 80 % mixed with 2000 m³/h at 20 °C and 50 %, worked by hand at
// 101.3 kPa: dry air 1.338 and 1.190 kg/m³, so 4014 and 2380 kg/h; humidity ratios 1.383 and
// 7.286 g/kg, enthalpies -6.63 and 38.61 kJ/kg; mixed 3.580 g/kg and 10.21 kJ/kg, which is
// 1.24 °C (h = 1.006 t + W (2501 + 1.86 t)) and 87 % (vapour 0.580 kPa of 0.664 at saturation).
// The volume-weighted mean, 2.0 °C, would be wrong: cold air is denser.
TEST_F(AirTreatmentSheet, CalculateMixesOutdoorAndRecirculatedAirWhereTheUnitMixes)
{
    // The named section type brings a mixture into the unit; the test after this one has the fan
    // alone and gets none.
    Add(offer(), SectionType::ThreeDamperChamber);
    Add(offer(), SectionType::Fan);
    Open();
    // isHidden tells whether the field itself was hidden. isVisible would also depend on the page
    // and window around it, which matters for fields on a tab not shown.
    EXPECT_FALSE(Winter(1018).isHidden());
    Type(Winter(1032), QStringLiteral("3000"));
    Type(Winter(1021), QStringLiteral("-10"));
    Type(Winter(1022), QStringLiteral("80"));
    Type(Winter(1024), QStringLiteral("20"));
    Type(Winter(1025), QStringLiteral("50"));
    QTest::mouseClick(sheet->Winter().Button(1082), Qt::LeftButton);

    // The tolerance of 0.1 is narrow enough to tell the mass-weighted 1.24 from the
    // volume-weighted 2.0.
    EXPECT_NEAR(offer().Treatment().m_dTreatWinterTemp, 1.24, 0.1);
    EXPECT_NEAR(offer().Treatment().m_dTreatWinterRH, 87.0, 1.5);
    // The mixture carries the unit's whole flow, the 3000 typed and the 2000 that balance it.
    EXPECT_EQ(offer().Treatment().m_dTreatmentValues[TreatmentDesign::WinterMixtureFlow], 5000.0);

    // summer: 3000 m³/h at 32 °C and 50 % with 2000 at 26 °C and 50 % is about 29.6 °C
    ShowPage(CDlgTratSheet::SummerPage);
    EXPECT_FALSE(Summer(1015).isHidden());
    // By flow, (3000 × 32 + 2000 × 26) / 5000 = 29.6. No summer button was pressed: the winter
    // calculation works out the mixtures of both seasons.
    EXPECT_NEAR(offer().Treatment().m_dTreatSummerTemp, 29.6, 0.2);
    EXPECT_EQ(offer().Treatment().m_dTreatSummerFlow, 5000.0);
}

TEST_F(AirTreatmentSheet, WithoutMixingNoMixtureIsShownAndTheCoilsTakeTheOutdoorAir)
{
    Add(offer(), SectionType::Fan);
    Open();
    EXPECT_TRUE(Winter(1018).isHidden());
    EXPECT_TRUE(Winter(1020).isHidden());
    Type(Winter(1021), QStringLiteral("-10"));
    QTest::mouseClick(sheet->Winter().Button(1082), Qt::LeftButton);
    // With nothing to mix, the air reaching the coils is the outdoor air as it stands: the -10
    // just typed and the 80 % left from the reset.
    EXPECT_EQ(offer().Treatment().m_dTreatWinterTemp, -10.0);
    EXPECT_EQ(offer().Treatment().m_dTreatWinterRH, 80.0);
    // The flow is filled in even so, with all 5000 m³/h coming from outdoors.
    EXPECT_EQ(offer().Treatment().m_dTreatmentValues[TreatmentDesign::WinterMixtureFlow], 5000.0);

    ShowPage(CDlgTratSheet::SummerPage);
    EXPECT_TRUE(Summer(1015).isHidden());
    EXPECT_TRUE(Summer(1017).isHidden());
    Type(Summer(1009), QStringLiteral("30"));
    // A fan alone leaves the summer page with nothing to calculate, yet pressing the button must
    // still pass the typed 30 °C on as the coil inlet.
    QTest::mouseClick(sheet->Summer().Button(1082), Qt::LeftButton);
    EXPECT_FALSE(sheet->Summer().CanCalculate());
    EXPECT_EQ(offer().Treatment().m_dTreatSummerTemp, 30.0) << "the summer coil inlet follows too";
}

// A coil form rating its coil when the calculated treatment reaches it: the winter inlet the chain
// brings, and the rows and capacity that inlet needs.
class CoilRatedOnTreatment : public DocumentView
{
public:
    // Keeps a reference to the coil, which has to outlive this view. The values are fixed in
    // advance, so the view writes the same result at each calculation.
    CoilRatedOnTreatment(CBatteriaSect& coil, double inletTempC, qint16 rows, qint32 capacityKcalh)
        : m_coil(coil), m_inletTempC(inletTempC), m_rows(rows), m_capacityKcalh(capacityKcalh)
    {
    }
    void OnUpdate(DocumentView*, int hint, const UpdateHint* object) override
    {
        const auto* place = dynamic_cast<const CHintObj*>(object);
        // The hint counts sections from 0 and GetPosition from 1: the first section, at position
        // 1, answers to the value 0. Hints for other sections, other hints and hints without a
        // section are passed over.
        if (hint != HintTakeTreatmentAir || !place || place->m_nValue != m_coil.GetPosition() - 1)
            return;
        // Written straight into the section, with no word to the sheet, which has to notice the
        // difference by itself.
        m_coil.inputs.inletAirTempC = m_inletTempC;
        m_coil.rating.rows = m_rows;
        m_coil.rating.capacity = m_capacityKcalh;
    }

private:
    CBatteriaSect& m_coil;
    double m_inletTempC;
    qint16 m_rows;
    qint32 m_capacityKcalh;
};

// The calculation says which sections it changed, and how, in the interface language; a second
// calculation that changes nothing says nothing.
TEST(AirTreatmentSheetChanges, TheCalculationSaysWhatItChangedInTheSections)
{
    TestDatabases databases{DbEngine::SQLite};
    ZEF_REQUIRE_DATABASES(databases);
    ASSERT_TRUE(databases.prepareSampleDatabases());
    databases.writeProfile(platform::profile());
    // Each case pairs a language with a locale, because the words come from the one and the form
    // of the numbers from the other: 10.5 in English is 10,5 in Italian.
    const struct
    {
        const char* language;
        const char* locale;
        const char* told;
    } cases[] = {
        {"English", "en_US",
         "The air treatment changed these sections:\nSection 1 (Heating coil): inlet air 10.5 → -26.0 °C, rows 3 → 7, "
         "capacity 87.8 → 241.0 kW\nSection 2 (Cooling coil): inlet air 27.0 → 32.0 °C"},
        {"Italiano", "it_IT",
         "Il trattamento aria ha modificato queste sezioni:\nSezione 1 (Heating coil): aria in ingresso 10,5 → -26,0 °C, "
         "ranghi 3 → 7, potenza 87,8 → 241,0 kW\nSezione 2 (Cooling coil): aria in ingresso 27,0 → 32,0 °C"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        ASSERT_TRUE(g_Language.Open(QString::fromLatin1(c.language)));
        const QLocale previous;
        QLocale::setDefault(QLocale(QString::fromLatin1(c.locale)));
        CZEFDoc document;
        document.OnNewDocument();
        COffer& offer = *document.GetOffer();
        offer.EditUnit().m_nIdModel = 5;
        offer.EditUnit().m_nAirFlow = 5000;
        offer.ResetAirDesignData();
        auto& coil = Place(offer, std::make_unique<TestCoil>(SectionType::HeatingWaterCoil, 1));
        // The name is stored with the section, so it stays "Heating coil" in the Italian message
        // too, while the words around it change.
        coil.m_strName = QStringLiteral("Heating coil");
        coil.inputs.inletAirTempC = 10.5;
        coil.rating.rows = 3;
        // In kcal/h, while the message speaks of kW: 75508 / 860 = 87.8. The new capacity below is
        // written as 241 × 860 so that it shows as 241.0.
        coil.rating.capacity = 75508;
        // a cooling coil not rated: only its inlet changes
        auto& cooling = Place(offer, std::make_unique<TestCoil>(SectionType::CoolingWaterCoil, 2));
        cooling.m_strName = QStringLiteral("Cooling coil");
        cooling.inputs.inletAirTempC = 27.0;
        CoilRatedOnTreatment form(coil, -26.0, 7, 241 * 860);
        // The 0 rows and 0 capacity leave the cooling coil unrated, so its line in the message has
        // an inlet and nothing else.
        CoilRatedOnTreatment coolingForm(cooling, 32.0, 0, 0);
        document.AddView(&form);
        document.AddView(&coolingForm);
        CDlgTratSheet sheet(document);
        // The sheet is a local variable here, so Qt must not delete it on closing.
        sheet.setAttribute(Qt::WA_DeleteOnClose, false);
        sheet.OnInitDialog();
        sheet.show();
        platform::MessageCapture capture;
        QTest::mouseClick(sheet.Winter().Button(1082), Qt::LeftButton);
        EXPECT_EQ(capture.texts(), QStringList{QString::fromUtf8(c.told)});
        // Emptied so that the next check sees the second calculation alone. The forms write the
        // same values again, so nothing differs and nothing may be said.
        capture.clear();
        QTest::mouseClick(sheet.Winter().Button(1082), Qt::LeftButton);
        EXPECT_TRUE(capture.texts().isEmpty()) << qPrintable(capture.texts().join(u'|'));
        // The forms are locals declared after the document and so destroyed before it; they are
        // detached while they still exist.
        document.RemoveView(&form);
        document.RemoveView(&coolingForm);
        QLocale::setDefault(previous);
    }
    g_Language = CLanguage();
}

// The heating coil in this row serves winter only. The summer button can still be pressed, but the
// page finds nothing to calculate and sends no hint to the views.
TEST_F(AirTreatmentSheet, NothingToCalculateInSummerWithoutCoolingPostHeatingOrRecovery)
{
    AddCoilRow(offer(), "GHF");
    Open();
    ShowPage(CDlgTratSheet::SummerPage);
    recorder.hints.clear();
    ASSERT_TRUE(sheet->Summer().Button(1082)->isEnabled());
    QTest::mouseClick(sheet->Summer().Button(1082), Qt::LeftButton);
    EXPECT_FALSE(sheet->Summer().CanCalculate());
    EXPECT_TRUE(recorder.hints.isEmpty()) << recorder.hints.join(u' ').toStdString();

    // -1 stands for a unit without a model. The button is then closed when the sheet opens, unlike
    // above, where it is open but has no effect.
    offer().EditUnit().m_nIdModel = -1;
    // Open builds the new sheet before it lets the old one go, so the old one is released first
    // and the two never work on the document together.
    sheet = nullptr;
    Open();
    EXPECT_FALSE(sheet->Winter().Button(1082)->isEnabled()) << "no model, no calculation";
}

// The reset has to reach three places: the field shows the default again, the views get one hint,
// and the section-changed handler is called once.
TEST_F(AirTreatmentSheet, ResetShowsTheDefaultsAndTellsTheMainWindow)
{
    int changes = 0;
    // The handler is global and this one refers to a local counter, so the previous handler is
    // kept and put back before the counter goes.
    const SectionChangedHandler previous = SetSectionChangedHandler([&changes] { ++changes; });
    Open();
    Type(Winter(1021), QStringLiteral("-15"));
    // Button 1081 resets and 1082 calculates.
    QTest::mouseClick(sheet->Winter().Button(1081), Qt::LeftButton);
    EXPECT_EQ(Winter(1021).text(), u"-26");
    EXPECT_EQ(recorder.hints, QStringList{"1061"});
    EXPECT_EQ(changes, 1);
    // Changing the page is the moment at which a stale -15 could be written back over the reset;
    // the check after it rules that out.
    ShowPage(CDlgTratSheet::SummerPage);
    EXPECT_EQ(offer().Treatment().m_dWinterOutdoorTemp, -26.0) << "leaving the page kept the reset";
    SetSectionChangedHandler(previous);
}

TEST_F(AirTreatmentSheet, WhatIsTypedIsKeptWhenTheSheetCloses)
{
    Open();
    Type(Winter(1021), QStringLiteral("-15"));
    Type(Winter(1022), QStringLiteral("90"));
    // No Calculate is pressed here, so the values must reach the offer without it. The sheet
    // object outlives the closing because Open has switched off its deletion.
    sheet->close();
    EXPECT_EQ(offer().Treatment().m_dWinterOutdoorTemp, -15.0);
    EXPECT_EQ(offer().Treatment().m_dWinterOutdoorRH, 90.0);
}

// Enter walks through the fields that can be edited, in the order 1021, 1022, 1032, 1026 and back
// to 1021.
TEST_F(AirTreatmentSheet, EnterMovesOnAndSkipsTheResults)
{
    Add(offer(), 8);
    Add(offer(), 21);
    Open();
    // QApplication::focusWidget answers only for the active window, so the sheet is made active
    // first.
    QApplication::setActiveWindow(sheet.get());
    Type(Winter(1021), QStringLiteral("-10"));
    // no recirculated air yet: its temperature and humidity wait
    const QList<int> order{1022, 1032, 1026};
    for (int next : order) {
        // The key goes to whichever widget has the focus, so each step starts where the one before
        // really ended and not where it was expected to end.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), &Winter(next)) << next;
    }
    // past the results, the disabled coil rows, the boxes and the buttons, round to the first
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), &Winter(1021));
    EXPECT_EQ(Winter(1021).text(), u"-10") << "no button was pressed on the way";
    // In a dialog Enter normally presses the default button, which could close the sheet; here it
    // must only move the focus.
    EXPECT_TRUE(sheet->isVisible());
}

TEST_F(AirTreatmentSheet, ThePagesLayOutTheirRowsSideBySide)
{
    AddCoilRow(offer(), "GHKHF");
    Open();
    // Laid out at the size the sheet asks for itself, so the checks hold for the size it opens
    // with and not for a window made larger by hand.
    sheet->resize(sheet->sizeHint());
    QApplication::processEvents();
    for (CDlgTratSheet::Page page : {CDlgTratSheet::WinterPage, CDlgTratSheet::SummerPage}) {
        ShowPage(page);
        QApplication::processEvents();
        TreatmentPage& form = page == CDlgTratSheet::WinterPage ? static_cast<TreatmentPage&>(sheet->Winter())
                                                                : sheet->Summer();
        const QList<CEditHNum*> edits = form.findChildren<CEditHNum*>();
        for (const CEditHNum* edit : edits) {
            // Hidden rows are left out, as their geometry says nothing about the layout.
            if (!edit->isVisible())
                continue;
            EXPECT_TRUE(form.rect().contains(edit->geometry())) << edit->text().toStdString();
            // Room for the widest figure expected: a sign, four digits and one decimal.
            EXPECT_GE(edit->width(), edit->fontMetrics().horizontalAdvance(QStringLiteral("-0000.0")));
            for (const CEditHNum* other : edits) {
                if (other != edit && other->isVisible()) {
                    EXPECT_FALSE(edit->geometry().intersects(other->geometry()));
                }
            }
        }
    }
    // Together with the checks above this sets both limits: the rows may neither overlap nor gain
    // their room by making the sheet larger than this.
    EXPECT_LE(sheet->width(), 1024);
    EXPECT_LE(sheet->height(), 740);
}

TEST_F(AirTreatmentSheet, TheChartShowsTheUnitsStatesRebuiltOnEveryShowing)
{
    // Each point is a temperature and a humidity, and the first flag is true for winter and false
    // for summer. Two sections with an inlet and an outlet each make the four steps counted below.
    AddWithPoints(offer(), 4, {{-26.0, 80.0, true, false}, {22.0, 10.0, true, false}});
    AddWithPoints(offer(), 3, {{32.0, 50.0, false, false}, {14.0, 95.0, false, false}});
    Open();
    ShowPage(CDlgTratSheet::ChartPage);
    const CGXMollierControl& chart = sheet->Graph().Chart().Chart();
    // The chart points to the offer's own list and holds no copy, so the addresses are compared.
    // Whatever is collected into that list is what the chart draws.
    ASSERT_EQ(chart.listaPunti, &offer().Treatment().m_arrTreatmentSteps);
    EXPECT_EQ(offer().Treatment().m_arrTreatmentSteps.size(), 4);

    // Emptied while the chart is still on show; leaving the page and coming back must fill it
    // again with the same four steps and not add to old ones.
    offer().EditTreatment().m_arrTreatmentSteps.clear();
    ShowPage(CDlgTratSheet::WinterPage);
    ShowPage(CDlgTratSheet::ChartPage);
    EXPECT_EQ(offer().Treatment().m_arrTreatmentSteps.size(), 4) << "collected again";

    // A fixed size keeps the pixel counts below comparable.
    sheet->resize(640, 520);
    QApplication::processEvents();
    // Converted to a format without transparency, so the pixels can be compared with pure red and
    // pure blue.
    const QImage picture = sheet->Graph().Chart().grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_GT(CountPixelsOfColour(picture, QColor(255, 0, 0)), 100) << "the winter treatment";
    EXPECT_GT(CountPixelsOfColour(picture, QColor(0, 0, 255)), 100) << "the summer treatment";
}

// Below the chart, what each section does to each season's air: its inlet and its outlet.
TEST_F(AirTreatmentSheet, TheChartPageListsEachSectionsInletAndOutletPerSeason)
{
    AddWithPoints(offer(), 4, {{-26.0, 80.0, true, false}, {22.0, 10.0, true, false}});
    AddWithPoints(offer(), 3, {{32.0, 50.0, false, false}, {14.26, 95.0, false, false}});
    Open();
    ShowPage(CDlgTratSheet::ChartPage);
    const QTableWidget& table = sheet->Graph().Treatments();
    ASSERT_EQ(table.rowCount(), 2);
    const auto cell = [&table](int row, int column) { return table.item(row, column)->text(); };
    // The first column begins with the section's number, counted from 1, while table rows count
    // from 0.
    EXPECT_TRUE(cell(0, 0).startsWith(u'1'));
    // Columns 2 and 3 are the temperature and humidity at the inlet, 4 and 5 those at the outlet,
    // each with one decimal.
    EXPECT_EQ(QStringList({cell(0, 2), cell(0, 3), cell(0, 4), cell(0, 5)}),
              QStringList({QStringLiteral("-26.0"), QStringLiteral("80.0"), QStringLiteral("22.0"), QStringLiteral("10.0")}));
    EXPECT_TRUE(cell(1, 0).startsWith(u'2'));
    EXPECT_EQ(cell(1, 2), QStringLiteral("32.0"));
    // 14.26 was given, so this tells rounding from cutting, which would show 14.2.
    EXPECT_EQ(cell(1, 4), QStringLiteral("14.3")) << "to a tenth";
}

// A heat recovery's outdoor air, with the recirculated air the unit takes back, as a winter line.
TEST_F(AirTreatmentSheet, AHeatRecoveryDrawsItsOutdoorAirToTheRecirculatedAir)
{
    auto* recovery = dynamic_cast<CRecuperatoreSect*>(offer().CreateSection(SectionType::RotaryRecovery, -1));
    // The factory returns a general section; the test needs the recovery's design values and stops
    // if another type came back.
    ASSERT_NE(recovery, nullptr);
    recovery->m_design.outdoorTempC = -8.0;
    recovery->m_design.outdoorRelHumidityPct = 90.0;
    // The line calls for the recovery to be sized and for some recirculated air, so both are set,
    // with the air's temperature and humidity.
    offer().EditTreatment().m_bSizeRecovery = 1;
    offer().EditTreatment().m_dWinterRecircFlow = 1000.0;
    offer().EditTreatment().m_dWinterRecircTemp = 20.0;
    offer().EditTreatment().m_dWinterRecircRH = 40.0;
    Open();
    ShowPage(CDlgTratSheet::ChartPage);
    // The line begins at the design's outdoor air of -8 °C and ends at the recirculated air of 20
    // °C.
    ASSERT_EQ(offer().Treatment().m_arrTreatmentSteps.size(), 3);
    EXPECT_EQ(offer().Treatment().m_arrTreatmentSteps.first().temp, -8.0);
    EXPECT_EQ(offer().Treatment().m_arrTreatmentSteps.last().temp, 20.0);

    sheet->resize(640, 520);
    QApplication::processEvents();
    const QImage picture = sheet->Graph().Chart().grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_GT(CountPixelsOfColour(picture, QColor(255, 0, 0)), 100) << "the winter line";
    SaveImageForReview(picture, QStringLiteral("air-treatment-heat-recovery"));
}

// The three pages with their texts, as a person reviews them (ZEF_REVIEW_PNG_DIR).
TEST(AirTreatmentSheetPictures, EveryPageInEnglishAndItalian)
{
    TestDatabases databases{DbEngine::SQLite};
    ZEF_REQUIRE_DATABASES(databases);
    ASSERT_TRUE(databases.prepareSampleDatabases());
    databases.writeProfile(platform::profile());
    for (const QString& language : {QStringLiteral("English"), QStringLiteral("Italiano")}) {
        ASSERT_TRUE(g_Language.Open(language));
        CZEFDoc document;
        document.OnNewDocument();
        COffer& offer = *document.GetOffer();
        offer.EditUnit().m_nIdModel = 5;
        offer.EditUnit().m_nAirFlow = 5000;
        offer.ResetAirDesignData();
        Add(offer, 8);
        AddWithPoints(offer, 4, {{-8.0, 70.0, true, false}, {24.0, 8.0, true, false}});
        AddWithPoints(offer, 3, {{30.0, 50.0, false, false}, {13.0, 95.0, false, false}});
        Add(offer, 21);
        offer.EditTreatment().m_dWinterOutdoorFlow = 3000.0;
        // The outdoor flow was written straight into the offer and not typed, so the balance is
        // called by hand; it leaves 2000 of the 5000 m³/h as recirculated air.
        offer.BalanceTreatmentFlows(COffer::TreatmentFlow::WinterOutdoor);
        offer.EditTreatment().m_bSizeRecovery = 0;
        CDlgTratSheet sheet(document);
        sheet.setAttribute(Qt::WA_DeleteOnClose, false);
        sheet.OnInitDialog();
        sheet.show();
        EXPECT_NE(sheet.Tabs().tabText(0).trimmed(), QString());
        for (int page : {0, 1, 2}) {
            sheet.Tabs().setCurrentIndex(page);
            // The layout and painting of the new page are still waiting as events; they are
            // handled before the picture is taken.
            QApplication::processEvents();
            SaveImageForReview(sheet.grab().toImage(),
                               QStringLiteral("air-treatment-%1-page%2").arg(language).arg(page + 1));
        }
        g_Language = CLanguage();
    }
}

// The winter outdoor air typed with the keys in each language, then Calculate.
TEST_F(AirTreatmentSheet, OutdoorAirIsReadInTheInterfaceLanguageAndRefusedOutsideTheModel)
{
    // One round of typing and calculating: the locale that is in force, the field, the keys, and
    // what must come of them.
    struct Case
    {
        const char* what;
        const char* locale;
        int id;
        const char* keys;
        // A value not taken without a refusal text is the unreadable one: one message is expected,
        // but its words are not compared.
        bool taken;
        // a value refused names its field by the row and the unit the page shows it with
        const char* refusal = nullptr;
    };
    // The figures refused lie just outside as well as far outside: -50,5 against a lowest of -50,
    // 3230 against 80. "85.5" typed in Italian must be read as 85 and a half, although the point
    // there also separates thousands.
    const Case cases[] = {
        {"Italian decimal comma", "it_IT", 1021, "-10,5", true},
        {"English decimal point", "en_US", 1021, "-10.5", true},
        {"a point typed in Italian", "it_IT", 1022, "85.5", true},
        {"far above what the model holds", "en_US", 1021, "3230", false,
         "Outdoor air (°C) must lie between -50 and 80; 3230 cannot be taken."},
        {"just below the model's lowest", "it_IT", 1021, "-50,5", false,
         "Outdoor air (°C) must lie between -50 and 80; -50,5 cannot be taken."},
        {"above saturation", "en_US", 1022, "150", false, "Outdoor air (%) must lie between 0 and 100; 150 cannot be taken."},
        {"a flow below zero", "en_US", 1032, "-5", false,
         "Outdoor air (m³/h) must lie between 0 and 1000000; -5 cannot be taken."},
        {"text that does not read", "it_IT", 1022, "8,,5", false},
    };
    // English words in every round, while the locale below changes only how the numbers are read
    // and written.
    const SampleLanguages english(QStringLiteral("English"), QStringLiteral("English"));
    ASSERT_TRUE(english.ready()) << qPrintable(english.problem());
    Add(offer(), 8);   // a mixing chamber: the outdoor flow is the user's to type
    Add(offer(), 21);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QLocale previous;
        QLocale::setDefault(QLocale(QString::fromLatin1(c.locale)));
        // Each round starts from the defaults, so a value taken in one round is not mistaken for
        // the old value in the next.
        offer().ResetAirDesignData();
        Open();
        CEditHNum& field = Winter(c.id);
        // The text held before typing, which a refused number must bring back.
        const QString before = field.text();
        Type(field, QString::fromLatin1(c.keys));
        // Created after the typing, so it holds the messages raised from Calculate on.
        platform::MessageCapture capture;
        sheet->Winter().Button(1082)->click();
        EXPECT_EQ(capture.messages().size(), c.taken ? 0 : 1) << capture.texts().join(u'|').toStdString();
        if (c.refusal)
            EXPECT_EQ(capture.texts().join(u'|').toStdString(), c.refusal);
        // Picks the stored value behind the field typed into; 1032 is the only other id in the
        // table.
        const double value = c.id == 1021 ? offer().Treatment().m_dWinterOutdoorTemp
                             : c.id == 1022 ? offer().Treatment().m_dWinterOutdoorRH
                                            : offer().Treatment().m_dWinterOutdoorFlow;
        if (c.taken) {
            // Read here with the same locale the field used, so "-10,5" and "-10.5" both stand for
            // minus ten and a half.
            EXPECT_DOUBLE_EQ(value, ReadTypedNumber(QString::fromLatin1(c.keys)).value());
            EXPECT_EQ(field.text(), TypedNumberText(value)) << "shown in the language's form";
        } else if (field.IsMarked()) {
            // The field is still marked after Calculate only when its text could not be read.
            // There is then no number to refuse, and the text stays as typed.
            EXPECT_EQ(field.text(), QString::fromLatin1(c.keys)) << "unreadable text stays to be mended";
        } else {
            // A number that reads but lies out of range is replaced by the last valid one, and the
            // offer still holds that same value.
            EXPECT_EQ(field.text(), before) << "the last valid value comes back";
            EXPECT_EQ(ReadTypedNumber(before), value);
        }
        // The sheet goes before the locale is put back, so it does not see the number format
        // change under the texts it shows.
        sheet.reset();
        QLocale::setDefault(previous);
    }
}

// Another unit loaded while the sheet stays open, on any page: the sheet shows that unit's air.
// The rows a unit calls for follow a unit loaded while the sheet stays open: one with a heating
// coil and a humidifier offers their outlet and humidification, one without them does not.
TEST_F(AirTreatmentSheet, AnOpenSheetOffersTheRowsOfTheUnitLoadedMeanwhile)
{
    // A fan alone: neither a heating outlet nor a humidification is called for, so both rows start
    // closed.
    AddCoilRow(offer(), "F");
    Open();
    ASSERT_FALSE(Winter(1011).isEnabled());
    ASSERT_FALSE(Winter(1029).isEnabled());

    // as a unit load leaves the offer
    offer().ClearSections();
    AddCoilRow(offer(), "HSF");
    // Called after the sections have changed, as it decides from the sections now in the unit
    // which rows to open.
    sheet->FollowUnit();
    EXPECT_TRUE(Winter(1011).isEnabled()) << "the heating coil's outlet";
    EXPECT_TRUE(Winter(1014).isEnabled());
    EXPECT_TRUE(Winter(1029).isEnabled()) << "the humidification";

    // The way back matters too: rows opened for one unit must close for the next and not stay
    // open.
    offer().ClearSections();
    AddCoilRow(offer(), "F");
    sheet->FollowUnit();
    EXPECT_FALSE(Winter(1011).isEnabled());
    EXPECT_FALSE(Winter(1029).isEnabled());
}

// Runs once with the winter page in front and once with the summer page, since the unit can change
// while either is shown. The flow goes from 5000 to 7200, and the page in front must show the new
// one.
TEST_F(AirTreatmentSheet, AnOpenSheetFollowsTheUnitLoadedMeanwhile)
{
    for (const auto page : {CDlgTratSheet::WinterPage, CDlgTratSheet::SummerPage}) {
        SCOPED_TRACE(page);
        // The first round leaves 7200 behind, so the flow is set back before the sheet is opened
        // again.
        offer().EditUnit().m_nAirFlow = 5000;
        offer().ResetAirDesignData();
        Open();
        ShowPage(page);
        // The winter field is read even when the summer page is in front; it holds its text while
        // hidden.
        ASSERT_EQ(Winter(1032).text(), u"5000");
        // as a unit load leaves the offer
        offer().EditUnit().m_nAirFlow = 7200;
        offer().ResetAirDesignData();
        sheet->FollowUnit();
        // The outdoor flow has a different id on each page, so the field is picked to match the
        // page in front.
        EXPECT_EQ((page == CDlgTratSheet::WinterPage ? Winter(1032) : Summer(1011)).text(), u"7200");
        sheet.reset();
    }
}
