#include "app/AppDatabases.h"
#include "app/CBattRecHint.h"
#include "app/CLanguage.h"
#include "app/DocumentHint.h"
#include "app/InterfaceText.h"
#include "offer/CZEFDoc.h"
#include "app/CZEFApp.h"
#include "platform/coillib/CoilCodes.h"
#include "platform/coillib/CoilEngine.h"
#include "platform/coillib/CoilFluids.h"
#include "platform/coillib/CoilRecords.h"
#include "platform/db/DatabaseSchema.h"
#include "platform/messages/MessageBox.h"
#include "platform/settings/Profile.h"
#include "platform/values/LocaleNumbers.h"
#include "sections/base/SectionChangedNotifier.h"
#include "sections/base/SectionTypeCodes.h"
#include "sections/coils/CBatteriaRecuperoSect.h"
#include "sections/coils/CoilList.h"
#include "sections/coils/CoilTestUnit.h"
#include "sections/coils/widgets/CBatteriaRecuperoView.h"
#include "support/CutFormTexts.h"
#include "support/OfferBackedUnit.h"
#include "support/SampleEnglishTest.h"
#include "support/ScopedSectionConfig.h"
#include "support/SectionRow.h"
#include "support/SourceTree.h"
#include "support/TestDatabases.h"

#include <QTest>
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QPalette>
#include <QLineEdit>
#include <QMap>

#include <cmath>
#include <memory>
#include <vector>

// The run-around recovery coil form on real sections of a new offer on the sample catalogue.

namespace {

using V = CBatteriaRecuperoView;
using Recovery = CBatteriaRecuperoSect;

constexpr qint16 kP60 = 1;
constexpr qint16 kP3012 = 2;
constexpr qint16 kP40SecondMaker = 3;
constexpr qint16 kP30 = 13;
constexpr qint16 kP40 = 94;
// the sample unit model of the unit, and the one of B1 900 and H1 600 mm
constexpr qint32 kUnitModel = 9;
constexpr qint32 kModel05 = 5;

class RecoveryCoilViewTest : public SampleEnglishTest
{
protected:
    void SetUp() override
    {
        SampleEnglishTest::SetUp();
        // the machine list reads the catalogue the program opens
        ASSERT_TRUE(databases.ready() && DatabaseSchema::prepare(QStringLiteral("macchine"), databases.settings())
                    && OpenDatabase(QStringLiteral("macchine"), g_DataSourceMacchine, databases.settings()));
        document.OnNewDocument();
        offer = std::make_unique<OfferBackedUnit>(*document.GetOffer());
        SizeUnit(*offer);
        offer->EditUnit().m_nIdModel = kUnitModel;
        offer->EditTreatment().m_dWinterOutdoorTemp = -10.0;
        previousHandler = SetSectionChangedHandler([this] { ++sectionChanged; });
        SetInternalUse(0);
    }
    void TearDown() override
    {
        views.clear();
        SetSectionChangedHandler(previousHandler);
        SetInternalUse(0);
        CloseDatabases();
    }

    static void SetInternalUse(int level)
    {
        platform::profile().writeInt(QStringLiteral("Options"), QStringLiteral("Uso interno"), level);
    }

    // A unit of this many recovery coils, each 1200 x 900 mm for 8000 m³/h, each with its form.
    void Unit(int coils)
    {
        views.clear();
        offer->ClearSections();
        for (int i = 0; i < coils; ++i)
            BuildSectionRow(*offer, {{SectionType::RunAroundCoil}});
        for (int i = 0; i < coils; ++i) {
            Recovery& coil = Section(i);
            coil.inputs.airFlowM3h = 8000.0;
            coil.inputs.finnedLengthMm = 1200;
            coil.inputs.finnedHeightMm = 900;
            auto view = std::make_unique<V>(&document);
            view->m_pSect = &coil;
            view->m_nTypeCode = coil.GetTypeCode();
            view->SetRateFunction([this](const coillib::PairRatingInput&, coillib::PairRatingResult& out) {
                ++ratings;
                out[coillib::PairTailOut::PairEfficiency] = 0.7;
                out.designation = {QStringLiteral("RR OUT"), QStringLiteral("RR EXH")};
                return coillib::PairFlowChosen;
            });
            view->OnInitialUpdate();
            views.push_back(std::move(view));
        }
    }
    Recovery& Section(int index) { return dynamic_cast<Recovery&>(*offer->GetSection(index)); }
    V& View(int index) { return *views[std::size_t(index)]; }

    static QComboBox& Combo(const V& view, int id) { return *qobject_cast<QComboBox*>(view.Control(id)); }
    static QString Text(const V& view, int id)
    {
        if (auto* edit = qobject_cast<QLineEdit*>(view.Control(id)))
            return edit->text();
        return qobject_cast<QLabel*>(view.Control(id))->text();
    }
    static QStringList Items(const V& view, int id)
    {
        QStringList items;
        for (int i = 0; i < Combo(view, id).count(); ++i)
            items << Combo(view, id).itemText(i);
        return items;
    }
    // The user picks the entry, as a click in the drop-down does.
    static void Choose(V& view, int id, int position)
    {
        QComboBox& combo = Combo(view, id);
        ASSERT_GE(position, 0);
        combo.setCurrentIndex(position);
        emit combo.activated(position);
    }
    static void ChooseData(V& view, int id, int data) { Choose(view, id, Combo(view, id).findData(data)); }
    static void ChooseText(V& view, int id, const QString& text) { Choose(view, id, Combo(view, id).findText(text)); }
    // The role, as the user picks it once the recompute enabled the list; then the unit's
    // recompute.
    void ChooseRole(V& view, int role)
    {
        view.OnUpdate(nullptr, HintRecompute, nullptr);
        ChooseData(view, V::IDC_ROLE, role);
        view.OnUpdate(nullptr, HintRecompute, nullptr);
    }

    TestDatabases databases{DbEngine::SQLite};
    ScopedSectionConfig config;
    CZEFDoc document;
    std::unique_ptr<OfferBackedUnit> offer;  // the document's offer
    SectionChangedHandler previousHandler;
    int sectionChanged = 0;
    int ratings = 0;
    std::vector<std::unique_ptr<V>> views;
    platform::MessageCapture capture;
};

TEST_F(RecoveryCoilViewTest, InternalUseShowsTheMakerWhoseSecondMakerOffersItsGeometriesAndFourFins)
{
    for (int level : {9, 10}) {
        SCOPED_TRACE(level);
        SetInternalUse(level);
        Unit(1);
        EXPECT_EQ(View(0).Control(V::IDC_MAKER)->isHidden(), level < 10);
        EXPECT_EQ(View(0).Control(V::IDC_MAKER_CAPTION)->isHidden(), level < 10);
    }
    V& view = View(0);
    ChooseData(view, V::IDC_MAKER, 2);
    EXPECT_EQ(Section(0).options.maker, 2);
    EXPECT_EQ(Items(view, V::IDC_OWN_GEOMETRY), (QStringList{"P60", "P30", "P40"}));
    EXPECT_EQ(Combo(view, V::IDC_OWN_GEOMETRY).itemData(2).toInt(), kP40SecondMaker);
    for (int geometry : {kP30, kP40SecondMaker}) {
        SCOPED_TRACE(geometry);
        ChooseData(view, V::IDC_OWN_GEOMETRY, geometry);
        const QComboBox& fins = Combo(view, V::IDC_OWN_FIN);
        ASSERT_EQ(fins.count(), 4);
        // one of each material, thin
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(CoilItemMaterial(fins.itemData(i).toInt()), i + 1) << i;
    }
}

TEST_F(RecoveryCoilViewTest, TheRoleAndAPartnerDecideWhatCanBeEditedAndRated)
{
    const struct
    {
        const char* what;
        int coils;
        int role;
        bool calculate;
        bool secondRow;
        bool limits;
    } cases[] = {
        {"no calculation, alone", 1, V::NoCalculation, false, true, true},
        {"no calculation, with a partner", 2, V::NoCalculation, false, true, true},
        {"exhaust air with a partner", 2, V::ExhaustAir, true, false, false},
        {"outdoor air with a partner", 2, V::OutdoorAir, true, false, true},
        {"exhaust air alone", 1, V::ExhaustAir, true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Unit(c.coils);
        V& view = View(0);
        ChooseRole(view, c.role);
        EXPECT_EQ(Section(0).pairInputs.role, c.role);
        EXPECT_EQ(view.Control(V::IDC_CALCULATE)->isEnabled(), c.calculate);
        for (int id : {V::IDC_SECOND_ROWS, V::IDC_SECOND_GEOMETRY, V::IDC_SECOND_INLET_TEMP, V::IDC_SECOND_WIDTH,
                       V::IDC_MACHINE, V::IDC_SECOND_FIN, V::IDC_SECOND_FRAME})
            EXPECT_EQ(view.Control(id)->isEnabled(), c.secondRow) << id;
        EXPECT_EQ(view.Control(V::IDC_SAFETY)->isEnabled(), c.limits);
        EXPECT_EQ(view.Control(V::IDC_MIN_EFFICIENCY)->isEnabled(), c.limits);
        EXPECT_FALSE(view.Control(V::IDC_SAFETY)->isHidden());
    }
}

TEST_F(RecoveryCoilViewTest, TheRoleSetsBothCoilsAirAndDefaults)
{
    Unit(1);
    V& view = View(0);
    Recovery& coil = Section(0);
    const struct
    {
        int role;
        double ownInletC, ownInletRh, secondInletC, secondInletRh, ownPitch, secondPitch;
        qint32 function;
        const char* ownCaption;
    } cases[] = {
        {V::OutdoorAir, -10.0, 80.0, 22.0, 30.0, 2.0, 2.5, 1, "Outdoor air"},
        {V::ExhaustAir, 22.0, 30.0, -10.0, 80.0, 2.5, 2.0, 2, "Exhaust air"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.role);
        ChooseRole(view, c.role);
        EXPECT_DOUBLE_EQ(coil.inputs.inletAirTempC, c.ownInletC);
        EXPECT_DOUBLE_EQ(coil.inputs.inletHumidity, c.ownInletRh);
        EXPECT_DOUBLE_EQ(coil.coilB.inletAirTempC, c.secondInletC);
        EXPECT_DOUBLE_EQ(coil.coilB.inletRhPct, c.secondInletRh);
        EXPECT_DOUBLE_EQ(coil.options.finPitchMm, c.ownPitch);
        EXPECT_DOUBLE_EQ(coil.coilB.finPitchMm, c.secondPitch);
        EXPECT_EQ(coil.inputs.function, c.function);
        EXPECT_EQ(coil.options.geometry, kP40);
        EXPECT_EQ(coil.coilB.geometry, kP40);
        EXPECT_EQ(coil.rating.rows, 8);
        EXPECT_EQ(coil.coilB.rows, 8);
        EXPECT_DOUBLE_EQ(coil.coilB.airFlowM3h, 8000.0);
        EXPECT_EQ(coil.pairInputs.withDrainTray, c.role == V::ExhaustAir ? 1 : 0);
        EXPECT_EQ(Text(view, V::IDC_OWN_ROW_CAPTION), QString::fromLatin1(c.ownCaption));
        EXPECT_EQ(ReadTypedNumber(Text(view, V::IDC_OWN_INLET_TEMP)), c.ownInletC);
        // the own coil's fin list shows its fifth fin, the second coil its first or fifth
        EXPECT_EQ(coil.options.finKind, 4);
        EXPECT_EQ(Combo(view, V::IDC_SECOND_FIN).currentIndex(), c.role == V::OutdoorAir ? 4 : 0);
    }
}

TEST_F(RecoveryCoilViewTest, TheFinRulesOfAGeometryAndAPitch)
{
    Unit(1);
    V& view = View(0);
    ChooseRole(view, V::OutdoorAir);

    // P60 with a pre-painted fin above 4.0 mm: back to 4.0 mm and the first pre-painted fin
    ChooseData(view, V::IDC_OWN_GEOMETRY, kP60);
    ChooseText(view, V::IDC_OWN_PITCH, QStringLiteral("5.0 mm"));
    ASSERT_EQ(Combo(view, V::IDC_OWN_PITCH).currentText(), QStringLiteral("5.0 mm"));
    // P60's own fins: aluminium, pre-painted, copper and tinned copper, then aluminium 0.20 mm
    ASSERT_EQ(Combo(view, V::IDC_OWN_FIN).count(), 5);
    Choose(view, V::IDC_OWN_FIN, 1);
    EXPECT_EQ(Combo(view, V::IDC_OWN_PITCH).currentText(), QStringLiteral("4.0 mm"));
    EXPECT_EQ(Combo(view, V::IDC_OWN_FIN).currentData().toInt(), CoilItemData(2, 110));
    EXPECT_EQ(Section(0).options.chosenFin, CoilItemData(2, 110));

    // P40 at 8.0 mm: the fifth fin is 0.25 mm thick
    ChooseData(view, V::IDC_OWN_GEOMETRY, kP40);
    ChooseText(view, V::IDC_OWN_PITCH, QStringLiteral("8.0 mm"));
    const QComboBox& fins = Combo(view, V::IDC_OWN_FIN);
    EXPECT_EQ(fins.itemData(4).toInt(), CoilItemData(1, 250));
    EXPECT_TRUE(fins.itemText(4).contains(QStringLiteral("0.25"))) << qPrintable(fins.itemText(4));
    EXPECT_DOUBLE_EQ(Section(0).options.finPitchMm, 8.0);
}

TEST_F(RecoveryCoilViewTest, TheSecondCoilsUnitIsTheMachineOfItsSizeElseTheUnitsOwn)
{
    Unit(1);
    V& view = View(0);
    Recovery& coil = Section(0);
    // 1200 x 900 mm is no sample model's B1 and H1: the unit's own model, the own coil's size
    coil.coilB.finnedLengthMm = 1200.0;
    coil.coilB.finnedHeightMm = 900.0;
    ChooseRole(view, V::OutdoorAir);
    EXPECT_EQ(Combo(view, V::IDC_MACHINE).currentData().toInt(), kUnitModel);
    // kept by the section, so that the recompute's showing of the section keeps it
    EXPECT_EQ(coil.pairInputs.chosenUnit, Combo(view, V::IDC_MACHINE).findData(kUnitModel) + 1);
    EXPECT_DOUBLE_EQ(coil.coilB.finnedLengthMm, 1200.0);
    EXPECT_DOUBLE_EQ(coil.coilB.finnedHeightMm, 900.0);
    // the outer size of SAMPLE 09, 1320 x 1010 mm, with 50 mm panels
    EXPECT_DOUBLE_EQ(view.GetOtherUnitWidth(), 1370.0);
    EXPECT_DOUBLE_EQ(view.GetOtherUnitHeight(), 1060.0);

    // SAMPLE 05 (B1 900, H1 600, outside 1000 x 800 mm) for the second coil
    ChooseData(view, V::IDC_MACHINE, kModel05);
    EXPECT_DOUBLE_EQ(coil.coilB.finnedLengthMm, 900.0);
    EXPECT_DOUBLE_EQ(coil.coilB.finnedHeightMm, 600.0);
    EXPECT_DOUBLE_EQ(view.GetOtherUnitWidth(), 1050.0);
    EXPECT_DOUBLE_EQ(view.GetOtherUnitHeight(), 850.0);
    EXPECT_EQ(coil.pairInputs.chosenUnit, Combo(view, V::IDC_MACHINE).findData(kModel05) + 1);
    EXPECT_EQ(ReadTypedNumber(Text(view, V::IDC_SECOND_WIDTH)), 900.0);

    // found again by its size
    Combo(view, V::IDC_MACHINE).setCurrentIndex(0);
    EXPECT_TRUE(view.SelectOtherUnitModel());
    EXPECT_EQ(Combo(view, V::IDC_MACHINE).currentData().toInt(), kModel05);
}

TEST_F(RecoveryCoilViewTest, AGeometryGoesToThePartnersFormOnly)
{
    Unit(3);
    ChooseRole(View(0), V::OutdoorAir);
    ChooseRole(View(1), V::ExhaustAir);
    ChooseRole(View(2), V::ExhaustAir);
    ASSERT_EQ(Section(1).coilB.geometry, kP40);
    ASSERT_EQ(Section(2).coilB.geometry, kP40);

    // the first form's own coil is its partner's second coil
    ChooseData(View(0), V::IDC_OWN_GEOMETRY, kP3012);
    EXPECT_EQ(Section(0).options.geometry, kP3012);
    EXPECT_EQ(Combo(View(1), V::IDC_SECOND_GEOMETRY).currentData().toInt(), kP3012);
    EXPECT_EQ(Section(1).coilB.geometry, kP3012);
    // refilled: the six tubes of P3012
    EXPECT_EQ(Combo(View(1), V::IDC_SECOND_TUBE).count(), 6);
    // the form at another position keeps its geometry
    EXPECT_EQ(Section(2).coilB.geometry, kP40);
    EXPECT_EQ(Combo(View(2), V::IDC_SECOND_GEOMETRY).currentData().toInt(), kP40);

    // a hint to a form without a role is ignored
    ChooseRole(View(1), V::NoCalculation);
    const CBattRecHint hint(true, 2, kP60);
    View(1).OnUpdate(nullptr, HintPairGeometry, &hint);
    EXPECT_NE(Section(1).coilB.geometry, kP60);
}

TEST_F(RecoveryCoilViewTest, TheOutdoorFormRatesThePairAndTheExhaustFormShowsItsResults)
{
    Unit(2);
    ChooseRole(View(0), V::OutdoorAir);
    ChooseRole(View(1), V::ExhaustAir);
    // the exhaust side asks its partner, which rates the pair for both
    qobject_cast<QAbstractButton*>(View(1).Control(V::IDC_CALCULATE))->click();
    EXPECT_EQ(ratings, 1) << qPrintable(capture.texts().join(u'\n'));
    EXPECT_TRUE(Section(0).pair.rated);
    EXPECT_TRUE(Section(1).pair.rated);
    // 0.7 of the pair shows as 70.0 % in both forms, above the minimum: no message
    for (int i : {0, 1}) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Text(View(i), V::IDC_PAIR_EFFICIENCY), QStringLiteral("70.0"));
        EXPECT_TRUE(Text(View(i), V::IDC_MESSAGE).isEmpty());
    }
    EXPECT_TRUE(Text(View(1), V::IDC_OWN_DESIGNATION).startsWith(QStringLiteral("RR EXH")));
    EXPECT_EQ(Text(View(1), V::IDC_OWN_DESIGNATION_CAPTION), InterfaceText(147503));
}

// A figure typed into the pair's form that a field cannot take is refused, when Calculate uses it,
// naming the field: a fraction where it takes whole numbers, a value outside its range. The pair
// is not rated on it. A coil without a partner takes the second coil's figures in its own form.
TEST_F(RecoveryCoilViewTest, ARefusedFigureNamesItsField)
{
    const struct
    {
        int field;
        const char* keys;
        const char* refusal;
    } cases[] = {
        {V::IDC_OWN_CIRCUITS, "4.5", "Number of circuits takes whole numbers; 4.5 cannot be taken."},
        {V::IDC_SECOND_CIRCUITS, "4,5", "Second coil: number of circuits takes whole numbers; 4.5 cannot be taken."},
        {V::IDC_SECOND_WIDTH, "1200.5", "Second coil: finned length (mm) takes whole numbers; 1200.5 cannot be taken."},
        {V::IDC_SECOND_HEIGHT, "900.5", "Second coil: finned height (mm) takes whole numbers; 900.5 cannot be taken."},
        {V::IDC_OWN_AIR_FLOW, "8000.5", "Air flow (m³/h) takes whole numbers; 8000.5 cannot be taken."},
        {V::IDC_SECOND_AIR_FLOW, "-5", "Second coil: air flow (m³/h) must lie between 0 and 1000000; -5 cannot be taken."},
        {V::IDC_SECOND_INLET_TEMP, "95",
         "Second coil: inlet air temperature (°C) must lie between -50 and 80; 95 cannot be taken."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        Unit(1);
        ChooseRole(View(0), V::OutdoorAir);
        auto& edit = *qobject_cast<QLineEdit*>(View(0).Control(c.field));
        edit.setFocus();
        edit.selectAll();
        QTest::keyClick(&edit, Qt::Key_Delete);
        QTest::keyClicks(&edit, QString::fromLatin1(c.keys));
        capture.clear();
        ratings = 0;
        qobject_cast<QAbstractButton*>(View(0).Control(V::IDC_CALCULATE))->click();
        EXPECT_EQ(capture.texts().join(u'|').toStdString(), c.refusal);
        EXPECT_EQ(ratings, 0);
    }
}

// A rated pair shown again in new forms, as after a reopened offer, shows its stored results; a
// pair below the minimum efficiency shows it in white on dark red, readable.
TEST_F(RecoveryCoilViewTest, ARatedPairShowsItsResultsInNewFormsAndAMissedMinimumReadably)
{
    Unit(2);
    ChooseRole(View(0), V::OutdoorAir);
    ChooseRole(View(1), V::ExhaustAir);
    Section(0).pairInputs.minimumEfficiencyPct = 68.0;
    views[0]->SetRateFunction([this](const coillib::PairRatingInput&, coillib::PairRatingResult& out) {
        ++ratings;
        out[coillib::PairTailOut::PairEfficiency] = 0.6;
        out.designation = {QStringLiteral("RR OUT"), QStringLiteral("RR EXH")};
        return coillib::PairFlowChosen;
    });
    qobject_cast<QAbstractButton*>(View(0).Control(V::IDC_CALCULATE))->click();
    ASSERT_EQ(ratings, 1) << qPrintable(capture.texts().join(u'\n'));
    ASSERT_TRUE(Section(0).pair.rated);
    QStringList shown;
    for (int id : {V::IDC_PAIR_EFFICIENCY, V::IDC_OWN_DESIGNATION, V::IDC_CAPACITY, V::IDC_OWN_OUTLET_TEMP})
        shown << Text(View(0), id);
    ASSERT_EQ(shown.first(), QStringLiteral("60.0"));

    for (int i : {0, 1}) {
        SCOPED_TRACE(i);
        auto view = std::make_unique<V>(&document);
        view->m_pSect = &Section(i);
        view->m_nTypeCode = Section(i).GetTypeCode();
        view->OnInitialUpdate();
        view->OnUpdate(nullptr, HintSectionsLoaded, nullptr);
        EXPECT_EQ(Text(*view, V::IDC_PAIR_EFFICIENCY), QStringLiteral("60.0"));
        // made current, its form made while the unit loaded with the second row open: that row is
        // the partner's coil, closed as the role has it
        for (int id : {V::IDC_SECOND_ROWS, V::IDC_SECOND_GEOMETRY, V::IDC_SECOND_INLET_TEMP})
            view->Control(id)->setEnabled(true);
        view->OnUpdate(nullptr, HintRecompute, nullptr);
        for (int id : {V::IDC_SECOND_ROWS, V::IDC_SECOND_GEOMETRY, V::IDC_SECOND_INLET_TEMP})
            EXPECT_FALSE(view->Control(id)->isEnabled()) << id;
        if (i == 0) {
            QStringList again;
            for (int id : {V::IDC_PAIR_EFFICIENCY, V::IDC_OWN_DESIGNATION, V::IDC_CAPACITY, V::IDC_OWN_OUTLET_TEMP})
                again << Text(*view, id);
            EXPECT_EQ(again, shown);
        }
        auto& efficiency = *qobject_cast<QLabel*>(view->Control(V::IDC_PAIR_EFFICIENCY));
        efficiency.resize(60, 20);
        EXPECT_EQ(efficiency.palette().color(QPalette::WindowText), QColor(255, 255, 255));
        EXPECT_EQ(efficiency.grab().toImage().pixelColor(1, 1), QColor(128, 0, 0));
    }
}

// The loop's captions of the pair's form show whole in each language and follow a change of the
// interface language; the maker's too, shown for internal use.
TEST_F(RecoveryCoilViewTest, TheLoopsCaptionsShowWholeAndFollowTheLanguage)
{
    SetInternalUse(V::kInternalUseLevel);
    Unit(2);
    V& view = View(0);
    view.show();
    for (const char* language : {"Italiano", "Finnish", "English"}) {
        SCOPED_TRACE(language);
        ASSERT_TRUE(g_Language.Open(QString::fromLatin1(language)));
        view.OnUpdate(nullptr, HintLanguageChanged, nullptr);
        QApplication::processEvents();
        EXPECT_EQ(Text(view, 10350), InterfaceText(147040)) << "the loop fluid caption";
        EXPECT_EQ(CutFormTexts(view).join(u'|'), QString());
        // the pair's figure is the dry one at balanced flows, the coils' are at the design air: the
        // pair's read above both coils' under one word
        EXPECT_TRUE(InterfaceText(147892).contains(QLatin1String("EN 308"))) << qPrintable(InterfaceText(147892));
        EXPECT_NE(InterfaceText(147075), InterfaceText(147892));
    }
}

// A pair rated below the minimum says so in the language of the form that shows it, whichever it
// was rated in; both forms of the pair say it. A role's air stream names the rows of the inputs
// and of the results alike.
TEST_F(RecoveryCoilViewTest, APairBelowTheMinimumSaysSoInTheFormsLanguage)
{
    Unit(2);
    ChooseRole(View(0), V::OutdoorAir);
    ChooseRole(View(1), V::ExhaustAir);
    for (int i : {0, 1}) {
        EXPECT_EQ(Text(View(i), V::IDC_OWN_DESIGNATION_CAPTION), InterfaceText(i == 0 ? 147502 : 147503)) << i;
        EXPECT_EQ(Text(View(i), V::IDC_SECOND_DESIGNATION_CAPTION), InterfaceText(i == 0 ? 147503 : 147502)) << i;
    }
    views[0]->SetRateFunction([this](const coillib::PairRatingInput&, coillib::PairRatingResult& out) {
        ++ratings;
        out[coillib::PairTailOut::PairEfficiency] = 0.6;
        out.designation = {QStringLiteral("RR OUT"), QStringLiteral("RR EXH")};
        return coillib::PairFlowChosen;
    });
    qobject_cast<QAbstractButton*>(View(0).Control(V::IDC_CALCULATE))->click();
    ASSERT_EQ(ratings, 1) << qPrintable(capture.texts().join(u'\n'));
    EXPECT_EQ(Text(View(0), V::IDC_MESSAGE), InterfaceText(119956));

    ASSERT_TRUE(g_Language.Open(QStringLiteral("Italiano")));
    const QString italian = InterfaceText(119956);
    // the open form follows the change of language
    View(0).OnUpdate(nullptr, HintLanguageChanged, nullptr);
    EXPECT_EQ(Text(View(0), V::IDC_MESSAGE), italian);
    for (int i : {0, 1}) {
        SCOPED_TRACE(i);
        auto view = std::make_unique<V>(&document);
        view->m_pSect = &Section(i);
        view->m_nTypeCode = Section(i).GetTypeCode();
        view->OnInitialUpdate();
        view->OnUpdate(nullptr, HintSectionsLoaded, nullptr);
        EXPECT_EQ(Text(*view, V::IDC_MESSAGE), italian);
    }
    ASSERT_TRUE(g_Language.Open(QStringLiteral("English")));
    EXPECT_NE(italian, InterfaceText(119956));
}

// A wet pair rated by the engine: the exhaust air condenses on its coil. Whatever the exhaust air
// gives, sensible and latent, the loop carries and the outdoor air takes: one figure on both forms
// and both data sheets. The exhaust form leaves the outdoor coil's air figures to the outdoor
// form, its second row shows the rated coil, and a refusal it said before is gone.
TEST_F(RecoveryCoilViewTest, AWetPairShowsOneBalanceOnBothFormsAndBothDataSheets)
{
    Unit(2);
    ChooseRole(View(0), V::OutdoorAir);
    ChooseRole(View(1), V::ExhaustAir);
    const coillib::CoilEngine engine;
    for (int i : {0, 1})
        View(i).SetRateFunction([&engine](const coillib::PairRatingInput& in, coillib::PairRatingResult& out) {
            return engine.ratePair(in, out);
        });
    // the exhaust side alone cannot pair yet: both coils in the exhaust air
    Section(0).pairInputs.role = V::ExhaustAir;
    qobject_cast<QAbstractButton*>(View(1).Control(V::IDC_CALCULATE))->click();
    ASSERT_FALSE(Text(View(1), V::IDC_STATUS).isEmpty());
    Section(0).pairInputs.role = V::OutdoorAir;
    // a humid exhaust air, 22 °C and 60 %, typed into its form
    qobject_cast<QLineEdit*>(View(1).Control(V::IDC_OWN_INLET_HUMIDITY))->setText(QStringLiteral("60"));
    ASSERT_TRUE(View(1).UpdateData(true));

    qobject_cast<QAbstractButton*>(View(0).Control(V::IDC_CALCULATE))->click();
    Recovery& outdoor = Section(0);
    Recovery& exhaust = Section(1);
    ASSERT_TRUE(outdoor.pair.rated && exhaust.pair.rated) << qPrintable(capture.texts().join(u'\n'));
    ASSERT_GT(exhaust.rating.condensateKgh, 0.0) << "a wet exhaust coil";
    ASSERT_LT(exhaust.rating.sensibleRatio, 0.95);

    // the loop's heat from its flow (l/h at the engine's 15 °C) and its two temperatures
    const coillib::CoilLiquid liquid(engine.catalogue(),
                                     outdoor.inputs.glycolKind <= 1 ? coillib::GlycolFamily::Propylene : coillib::GlycolFamily::Ethylene,
                                     outdoor.inputs.glycolPct);
    const double warmC = outdoor.inputs.fluidInletTempC;
    const double coldC = outdoor.inputs.fluidSideValue;
    const double loopKw = outdoor.rating.fluidFlowLh / 3.6e6 * liquid.at(15.0).density * liquid.at(0.5 * (warmC + coldC)).cp
                          * (warmC - coldC) / 1000.0;
    ASSERT_GT(loopKw, 10.0);
    const auto sameHeat = [loopKw](double kw) { return std::abs(kw / loopKw - 1.0) <= 0.005; };

    EXPECT_TRUE(Text(View(1), V::IDC_STATUS).isEmpty()) << qPrintable(Text(View(1), V::IDC_STATUS));
    for (int i : {0, 1}) {
        SCOPED_TRACE(i);
        const double shownKw = ReadTypedNumber(Text(View(i), V::IDC_CAPACITY)).value_or(0.0);
        EXPECT_TRUE(sameHeat(shownKw)) << shownKw << " kW against the loop's " << loopKw;
        EXPECT_TRUE(sameHeat(Section(i).GetDutyKw()));
    }
    for (int id : {V::IDC_SECOND_OUTLET_TEMP, V::IDC_SECOND_OUTLET_HUMIDITY, V::IDC_SECOND_AIR_PRESSURE_DROP,
                   V::IDC_SECOND_CIRCUITS_OUT})
        EXPECT_EQ(Text(View(1), id), QString()) << id;
    EXPECT_EQ(exhaust.coilB.finnedHeightMm, outdoor.inputs.finnedHeightMm);
    EXPECT_EQ(ReadTypedNumber(Text(View(1), V::IDC_SECOND_HEIGHT)), double(outdoor.inputs.finnedHeightMm));

    // the data sheets: each coil's capacity, and the air's state in and out
    const QString previousReportPath = theApp.m_strReportPath;
    theApp.m_strReportPath = DataPath(QStringLiteral("/rpt/"));
    for (Recovery* coil : {&outdoor, &exhaust}) {
        SCOPED_TRACE(coil == &outdoor ? "outdoor" : "exhaust");
        ASSERT_TRUE(coil->LoadGridTemplate());
        coil->ApplyGridCellCodes(nullptr);
        QMap<QString, QStringList> rows;
        const CCoreGrid& sheet = coil->m_gridDataSheet;
        for (int row = 1; row <= sheet.GetRowCount(); ++row)
            rows.insert(sheet.GetValueRowCol(row, 1), {sheet.GetValueRowCol(row, 18), sheet.GetValueRowCol(row, 31)});
        const QStringList capacity = rows.value(QStringLiteral("Capacity (kW)"));
        ASSERT_FALSE(capacity.isEmpty()) << qPrintable(QStringList(rows.keys()).join(u'|'));
        EXPECT_TRUE(sameHeat(capacity[0].toDouble())) << qPrintable(capacity[0]) << " against the loop's " << loopKw;
        const QStringList humidity = rows.value(QStringLiteral("Relative humidity (%)"));
        ASSERT_EQ(humidity.size(), 2);
        EXPECT_EQ(humidity[0], QString::asprintf("%.0f", coil->inputs.inletHumidity));
        EXPECT_EQ(humidity[1], QString::asprintf("%.0f", coil->rating.outletRhPct));
    }
    theApp.m_strReportPath = previousReportPath;
}

// An air stream chosen on a form with a partner: the second row is the partner's coil, its
// lists too stay closed after the role's list refills.
TEST_F(RecoveryCoilViewTest, TheExhaustFormKeepsThePartnersListsClosed)
{
    Unit(2);
    V& view = View(1);
    view.OnUpdate(nullptr, HintRecompute, nullptr);
    ChooseData(view, V::IDC_ROLE, V::ExhaustAir);
    for (int id : {V::IDC_SECOND_GEOMETRY, V::IDC_SECOND_PITCH, V::IDC_SECOND_TUBE, V::IDC_SECOND_FIN, V::IDC_SECOND_ROWS})
        EXPECT_FALSE(view.Control(id)->isEnabled()) << id;
    for (int id : {V::IDC_OWN_GEOMETRY, V::IDC_OWN_PITCH, V::IDC_OWN_TUBE, V::IDC_OWN_FIN})
        EXPECT_TRUE(view.Control(id)->isEnabled()) << id;
    ChooseData(view, V::IDC_ROLE, V::NoCalculation);
    EXPECT_TRUE(view.Control(V::IDC_SECOND_GEOMETRY)->isEnabled());
}

// A refused pair's reason reads whole beside the geometry lists, in every language.
TEST_F(RecoveryCoilViewTest, ARefusedPairsReasonShowsWhole)
{
    Unit(2);
    ChooseRole(View(0), V::ExhaustAir);
    ChooseRole(View(1), V::ExhaustAir);
    V& view = View(1);
    view.show();
    for (const char* language : {"Italiano", "Finnish", "English"}) {
        SCOPED_TRACE(language);
        ASSERT_TRUE(g_Language.Open(QString::fromLatin1(language)));
        qobject_cast<QAbstractButton*>(view.Control(V::IDC_CALCULATE))->click();
        QApplication::processEvents();
        ASSERT_EQ(Text(view, V::IDC_STATUS), InterfaceText(166980));
        EXPECT_FALSE(CutFormTexts(view).contains(InterfaceText(166980)));
    }
}

TEST_F(RecoveryCoilViewTest, EveryCaptionAndListEntryHasItsText)
{
    SetInternalUse(10);
    Unit(1);
    V& view = View(0);
    for (QLabel* label : view.findChildren<QLabel*>()) {
        const int id = label->objectName().toInt();
        const bool value = label->frameShape() != QFrame::NoFrame || id == V::IDC_MESSAGE || id == V::IDC_STATUS
                           || id == V::IDC_OWN_DESIGNATION || id == V::IDC_SECOND_DESIGNATION || id == V::IDC_PRICE;
        if (!value) {
            EXPECT_FALSE(label->text().trimmed().isEmpty()) << "label " << id;
        }
    }
    for (QComboBox* combo : view.findChildren<QComboBox*>()) {
        for (int i = 0; i < combo->count(); ++i)
            EXPECT_FALSE(combo->itemText(i).trimmed().isEmpty()) << "list " << combo->objectName().toInt() << " " << i;
    }
    EXPECT_GT(Combo(view, V::IDC_MACHINE).count(), 10);
}

} // namespace
