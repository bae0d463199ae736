/*
 * Tests the heat wheel form and the plate exchanger form from the calculation to the section, the
 * offer and the shown text. A test opens a form with the fixture's Open, enables Calcola with
 * Recompute, clicks it and then compares the result grid and the message line with what the
 * section holds. Some tests run the real library and check order and consistency, others script
 * its answers to fix exact figures. Results are addressed by row in the grid but by index in the
 * selection, and ResultIndex leads from one to the other.
 */
#include "sections/recovery/widgets/CRecupRotativoView.h"
#include "sections/recovery/widgets/CRecupStaticoView.h"
#include "sections/recovery/widgets/RecoveryFormsFixture.h"

#include "app/CHintObj.h"
#include "app/CLanguage.h"
#include "app/CZEFApp.h"
#include "app/DocumentHint.h"
#include "app/InterfaceText.h"
#include "controls/CDAOCombo.h"
#include "platform/grid/GridCore.h"
#include "platform/grid/GridStyle.h"
#include "platform/messages/MessageBox.h"
#include "platform/settings/Profile.h"
#include "sections/base/SectionTypeCodes.h"
#include "sections/recovery/CRecupRotativoSect.h"
#include "sections/recovery/CRecupStaticoSect.h"
#include "sections/recovery/PlateSelection.h"
#include "sections/recovery/RecoveryEngine.h"
#include "sections/recovery/WheelSelection.h"
#include "support/GridChoice.h"
#include "support/TestArtefacts.h"

#include "support/CutGridCells.h"

#include "support/ScopedLocale.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <cmath>
#include <functional>
#include <memory>

namespace {

using namespace SectionType;

// --- The heat wheel form ------------------------------------------------------------------------

TEST_F(RecoveryFormsTest, TheWheelFormListsTheWheelsByPriceAndTicksTheChosenOne)
{
    CRecupRotativoSect& wheel = AddWheel();
    auto view = Open<CRecupRotativoView>(wheel);
    EXPECT_FALSE(view->CalculateButton().isEnabled()) << "until the unit is recomputed";
    Recompute(*view);
    ASSERT_TRUE(view->CalculateButton().isEnabled());
    view->CalculateButton().click();

    const CGXGridWndRec& results = view->Results();
    const int rows = results.Grid().GetRowCount();
    // The click further down needs a third row.
    ASSERT_GE(rows, 3);
    EXPECT_EQ(rows, view->Selection()->Rows().size());
    for (int row = 2; row <= rows; ++row)
        EXPECT_LE(Cell(results, row - 1, 9).toInt(), Cell(results, row, 9).toInt()) << "by price";
    EXPECT_EQ(TickedRow(results), 1) << "the cheapest";
    // Rows are sorted by price while chosenIndex counts in the selection's own order, so the row
    // number cannot be compared with it directly.
    EXPECT_EQ(results.ResultIndex(1), wheel.m_wheel.chosenIndex);
    EXPECT_EQ(Cell(results, 1, 2), wheel.m_wheel.chosen.modelName);
    // Column 9 is among the hidden ones: the price is still read from it, here and after the
    // click.
    for (const int hidden : {6, 9, 12})
        EXPECT_TRUE(results.Grid().IsColHidden(hidden)) << hidden;

    // the user ticks the third row: its wheel and its price become the section's
    view->show();
    QApplication::processEvents();
    // The cell has its place only once the form is shown and laid out. visualRect answers in
    // viewport coordinates, which is why the click is sent to the viewport.
    const QRect box = view->Results().visualRect(view->Results().Grid().CellIndex(3, 1));
    QTest::mouseClick(view->Results().viewport(), Qt::LeftButton, {}, box.center());
    EXPECT_EQ(TickedRow(results), 3);
    EXPECT_EQ(wheel.m_wheel.chosenIndex, results.ResultIndex(3));
    EXPECT_EQ(wheel.m_wheel.chosen.wheelPrice, Cell(results, 3, 9).toInt());
    // The price lines are made from the chosen wheel, so the clicked row's price must arrive there
    // as the single line.
    wheel.BuildPriceItems();
    ASSERT_EQ(wheel.m_price.lines.size(), 1);
    EXPECT_DOUBLE_EQ(wheel.m_price.lines[0].price.toDouble(), wheel.m_wheel.chosen.wheelPrice);
}

// A wheel chosen again as its unit opens is the one its form then shows, with the list that found
// it: the form calculates nothing again, where its library might now answer otherwise.
TEST_F(RecoveryFormsTest, TheWheelFormOfAnOpenedUnitShowsTheWheelItOpenedWith)
{
    CRecupRotativoSect& wheel = AddWheel();
    QList<sRecup> wheels;
    int stored = -1;
    {
        // The rows are copied out because the selection ends with this block. PriceOrder gives
        // indexes into those rows, so entry 1 is the index of the second cheapest wheel, not its
        // place in the list.
        WheelSelection selection(wheel);
        ASSERT_TRUE(selection.Calculate());
        ASSERT_GE(selection.Rows().size(), 2);
        wheels = selection.Rows();
        // the user took the second cheapest
        stored = selection.PriceOrder().at(1);
    }
    // the library the form calculates with now refuses every wheel
    ScriptedEngine refusing;
    // Status 1 refuses a request, so a list calculated by the form itself would hold no wheel, and
    // the row count checked at the end would show it.
    refusing.result = [](const RecSelInput&, RecRecord& out) { out[RecOut::Status] = 1.0; };
    RecoveryEngine::ReplaceProgram(&refusing);
    // read back from an offer: the form is made before the section holds its stored choice
    auto view = Open<CRecupRotativoView>(wheel);
    // The form was made with the refusing engine installed; RestoreStoredState below works with
    // the real library again.
    RecoveryEngine::ReplaceProgram(nullptr);
    wheel.m_wheel.chosen = {};
    // Only the name and the index are given back. The price checked after RestoreStoredState must
    // therefore come from choosing the wheel again.
    wheel.m_wheel.chosen.modelName = wheels.at(stored).modelName;
    wheel.m_wheel.chosenIndex = stored;
    // The loading flag stays set through RestoreStoredState and the form's recompute and is
    // cleared only then.
    offer.EditSession().m_bLoading = true;
    offer.EditSession().m_bUnitReady = true;
    ASSERT_TRUE(wheel.RestoreStoredState().isEmpty());
    ASSERT_EQ(wheel.m_wheel.chosen.wheelPrice, wheels.at(stored).wheelPrice);

    Recompute(*view);
    offer.EditSession().m_bLoading = false;

    EXPECT_TRUE(wheel.m_state.loaded);
    EXPECT_EQ(wheel.m_wheel.chosenIndex, stored);
    EXPECT_EQ(wheel.m_wheel.chosen.modelName, wheels.at(stored).modelName);
    EXPECT_EQ(wheel.m_wheel.chosen.wheelPrice, wheels.at(stored).wheelPrice);
    EXPECT_DOUBLE_EQ(wheel.m_wheel.chosen.supplyTempC, wheels.at(stored).supplyTempC);
    const CGXGridWndRec& results = view->Results();
    ASSERT_EQ(results.Grid().GetRowCount(), wheels.size());
    const int ticked = TickedRow(results);
    ASSERT_GT(ticked, 0);
    EXPECT_EQ(results.ResultIndex(ticked), stored);
    EXPECT_EQ(Cell(results, ticked, 2), wheels.at(stored).modelName);
    EXPECT_TRUE(capture.messages().isEmpty()) << qPrintable(capture.texts().join(u'\n'));
}

TEST_F(RecoveryFormsTest, AZoneOfTheWheelFormSetsItsTemperatureAndSelects)
{
    CRecupRotativoSect& wheel = AddWheel();
    ScriptedEngine engine;
    engine.result = [](const RecSelInput& in, RecRecord& out) {
        out[RecOut::SizeEcho] = in[RecIn::WheelDiameter];
        // Lets the grid tell which temperature was sent: -38 + 30 gives the -8 looked for in
        // column 10.
        out[RecOut::SupplyOutletTemperature] = in[RecIn::SupplyTemperature] + 30.0;
    };
    RecoveryEngine::ReplaceProgram(&engine);
    auto view = Open<CRecupRotativoView>(wheel);
    auto* zone = qobject_cast<CDAOCombo*>(view->Control(RecoveryFormView::IDC_ZONE));
    ASSERT_NE(zone, nullptr);
    EXPECT_EQ(zone->count(), 4);
    zone->setCurrentIndex(3);
    // setCurrentIndex alone does not emit activated, which Qt keeps for a choice by the user, so
    // the test emits it.
    emit zone->activated(3);
    EXPECT_EQ(wheel.m_design.outdoorTempC, -38.0);
    EXPECT_EQ(wheel.m_design.zone, 3);
    EXPECT_EQ(qobject_cast<QLineEdit*>(view->Control(RecoveryFormView::IDC_OUTDOOR_TEMP))->text(), u"-38");
    ASSERT_GE(view->Results().Grid().GetRowCount(), 1);
    EXPECT_EQ(Cell(view->Results(), 1, 10), u"-8") << "selected at -38 °C";
}

TEST_F(RecoveryFormsTest, TheEfficiencyColumnAndTheWarningLineFollowTheEcodesignMinimum)
{
    // 73 % itself meets the minimum, 72.9 % does not. The bonus falls by 30 for each point below
    // it: 180 - 0.1 x 30 = 177 and 180 - 3 x 30 = 90.
    const struct
    {
        double efficiencyPct;
        QColor colour;
        bool warned;
        const char* bonus;
    } cases[] = {{72.9, QColor(128, 0, 0), true, "177"}, {73.0, QColor(0, 0, 128), false, "180"},
                 {70.0, QColor(128, 0, 0), true, "90"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.efficiencyPct);
        offer.ClearSections();
        CRecupRotativoSect& wheel = AddWheel();
        ScriptedEngine engine;
        engine.result = [&c](const RecSelInput& in, RecRecord& out) {
            out[RecOut::SizeEcho] = in[RecIn::WheelDiameter];
            out[RecOut::ThermalEfficiency] = c.efficiencyPct;
        };
        RecoveryEngine::ReplaceProgram(&engine);
        auto view = Open<CRecupRotativoView>(wheel);
        Recompute(*view);
        view->CalculateButton().click();
        const CGXGridWndRec& results = view->Results();
        ASSERT_GE(results.Grid().GetRowCount(), 1);
        EXPECT_EQ(Cell(results, 1, 13).toDouble(), c.efficiencyPct);
        EXPECT_EQ(results.Grid().GetStyleRowCol(1, 13).textColor, c.colour);
        EXPECT_EQ(Cell(results, 1, 14), QLatin1String(c.bonus));
        EXPECT_EQ(view->MessageLine().text(), c.warned ? InterfaceText(95621) : QString());
    }
}

// The wheel's results are numbers of the interface language: an Italian grid writes a decimal
// comma, and the efficiency colour reads that number back as it stands.
TEST_F(RecoveryFormsTest, TheWheelsResultsAreWrittenInTheInterfaceLanguage)
{
    // 12.34 is shown with one decimal, 12,3 or 12.3. If the colour did not understand the decimal
    // comma, 73,5 could not pass as at least 73, so the first case would lose its blue.
    const struct
    {
        const char* locale;
        double efficiencyPct;
        const char* shown;
        const char* supplyShown;
        QColor colour;
    } cases[] = {{"it_IT", 73.5, "73,5", "12,3", QColor(0, 0, 128)},
                 {"it_IT", 72.9, "72,9", "12,3", QColor(128, 0, 0)},
                 {"en_GB", 73.5, "73.5", "12.3", QColor(0, 0, 128)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.locale << " " << c.efficiencyPct);
        const QLocale previous;
        // The default locale belongs to the whole process, so the previous one is kept and set
        // again at the end of the pass.
        QLocale::setDefault(QLocale(QString::fromLatin1(c.locale)));
        offer.ClearSections();
        CRecupRotativoSect& wheel = AddWheel();
        ScriptedEngine engine;
        engine.result = [&c](const RecSelInput& in, RecRecord& out) {
            out[RecOut::SizeEcho] = in[RecIn::WheelDiameter];
            out[RecOut::ThermalEfficiency] = c.efficiencyPct;
            out[RecOut::SupplyOutletTemperature] = 12.34;
        };
        RecoveryEngine::ReplaceProgram(&engine);
        auto view = Open<CRecupRotativoView>(wheel);
        Recompute(*view);
        view->CalculateButton().click();
        const CGXGridWndRec& results = view->Results();
        ASSERT_GE(results.Grid().GetRowCount(), 1);
        EXPECT_EQ(Cell(results, 1, 13), QLatin1String(c.shown));
        EXPECT_EQ(Cell(results, 1, 10), QLatin1String(c.supplyShown));
        EXPECT_EQ(results.Grid().GetStyleRowCol(1, 13).textColor, c.colour);
        QLocale::setDefault(previous);
    }
}

// Why the wheel's form rated nothing stays on its line in the language the user switches to,
// with the figures the form asked for.
TEST_F(RecoveryFormsTest, TheWheelsRefusalFollowsAChangedLanguage)
{
    CRecupRotativoSect& wheel = AddWheel();
    // 85 and 120 are the figures the refusal must quote, in both languages.
    wheel.m_design.minEfficiencyPct = 85.0;
    wheel.m_design.maxPressureDropPa = 120.0;
    ScriptedEngine engine;
    // every diameter refused
    engine.result = [](const RecSelInput&, RecRecord& out) { out[RecOut::Status] = 1.0; };
    RecoveryEngine::ReplaceProgram(&engine);
    auto view = Open<CRecupRotativoView>(wheel);
    Recompute(*view);
    view->CalculateButton().click();
    // toStdString gives UTF-8, so the accented letters of the Italian text further down can be
    // compared with a plain literal.
    ASSERT_EQ(view->MessageLine().text().toStdString(),
              "No wheel of this model gives at least 85 % dry efficiency with at most 120 Pa on each side: "
              "lower the efficiency or allow more pressure drop.");
    // the inputs change after the refusal: the line still says what was asked
    wheel.m_design.minEfficiencyPct = 60.0;

    ASSERT_TRUE(g_Language.Open(QStringLiteral("Italiano")));
    // The hint makes the form write its line anew: 85 % again, though the section holds 60 % by
    // now.
    view->OnUpdate(nullptr, HintLanguageChanged, nullptr);

    EXPECT_EQ(view->MessageLine().text().toStdString(),
              "Nessun rotore di questo modello dà almeno il 85 % di efficienza secca con al massimo 120 Pa "
              "per lato: ridurre l'efficienza o ammettere più perdita di carico.");
    // g_Language is global, so English is set again for the tests that follow.
    ASSERT_TRUE(g_Language.Open(QStringLiteral("English")));
}

// A plate exchanger without air on one of its sides cannot be rated: Calcola says why, as the
// wheel's form does.
TEST_F(RecoveryFormsTest, ThePlatesCalcolaSaysWhyAZeroFlowRatesNothing)
{
    const struct
    {
        const char* what;
        double outdoorM3s;
        double exhaustM3s;
    } cases[] = {{"no outdoor air", 0.0, 1.0}, {"no exhaust air", 1.0, 0.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        offer.ClearSections();
        CRecupStaticoSect& plate = AddPlate();
        auto view = Open<CRecupStaticoView>(plate);
        // Done while both flows are still 1.0, so that Calcola is enabled before the air is taken
        // away.
        Recompute(*view);
        plate.m_design.outdoorFlowM3s = c.outdoorM3s;
        plate.m_design.exhaustFlowM3s = c.exhaustM3s;
        // Calcola reads the fields, so the changed flows have to be loaded into them first;
        // otherwise the old 1.0 would be used.
        view->UpdateData(false);
        capture.clear();
        view->CalculateButton().click();
        EXPECT_EQ(capture.texts(), QStringList{InterfaceText(908603)});
        EXPECT_EQ(view->MessageLine().text(), InterfaceText(908603));
        EXPECT_EQ(view->Results().Grid().GetRowCount(), 0);
    }
}

// The plate's form refuses what its drop and efficiency fields cannot take, in words, as the
// wheel's does: Calcola rates nothing with the value held before ("65,5" % never 655 %).
TEST_F(RecoveryFormsTest, ThePlatesCalcolaRefusesAFractionOfAPercentAndADropOutOfRange)
{
    const struct
    {
        const char* locale;
        int field;
        const char* typed;
        const char* refusal;
    } cases[] = {
        {"it_IT", CRecupStaticoView::IDC_MIN_EFFICIENCY, "65,5",
         "Minimum efficiency (%) takes whole numbers; 65,5 cannot be taken."},
        {"en_US", CRecupStaticoView::IDC_MIN_EFFICIENCY, "65.5",
         "Minimum efficiency (%) takes whole numbers; 65.5 cannot be taken."},
        {"en_US", RecoveryFormView::IDC_MAX_DROP, "abc", "Maximum pressure drop (Pa): \"abc\" is not a number."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.locale << " " << c.typed);
        const ScopedLocale locale(c.locale);
        offer.ClearSections();
        CRecupStaticoSect& plate = AddPlate();
        // Held values that differ from everything typed, so the checks at the end show whether a
        // refused entry got through.
        plate.m_design.minEfficiencyPct = 50.0;
        plate.m_design.maxPressureDropPa = 200.0;
        auto view = Open<CRecupStaticoView>(plate);
        Recompute(*view);
        auto& edit = *qobject_cast<QLineEdit*>(view->Control(c.field));
        edit.selectAll();
        // Keys are sent one by one as a user types them, which puts the text through the field's
        // input checks; setText would go past a validator. With all text selected the first key
        // replaces the old value.
        QTest::keyClicks(&edit, QString::fromLatin1(c.typed));
        capture.clear();
        view->CalculateButton().click();
        EXPECT_EQ(capture.texts(), QStringList{QString::fromUtf8(c.refusal)});
        EXPECT_EQ(view->Results().Grid().GetRowCount(), 0) << "nothing rated";
        EXPECT_EQ(plate.m_design.minEfficiencyPct, 50.0);
        EXPECT_EQ(plate.m_design.maxPressureDropPa, 200.0);
    }
}

TEST_F(RecoveryFormsTest, TheWheelsCompanionsComeAfterItAndGoAgain)
{
    CRecupRotativoSect& wheel = AddWheel();
    auto view = Open<CRecupRotativoView>(wheel);
    // another section is selected in the unit drawing
    offer.EditRow().m_nSelectedIndex = 0;
    // 718 asks for an empty section and a mixing chamber behind the wheel, and 719 takes them away
    // again.
    ASSERT_TRUE(ChooseInGrid(view->Grid(), CRecupRotativoSect::kMotorOption, 718));
    EXPECT_EQ(Types(), (QList<int>{Inspection, RotaryRecovery, EmptySection, MixingChamber, Inspection}));
    // Each of the two insertions saw no selection (-1); afterwards the user's selection, 0, is
    // back.
    EXPECT_EQ(host.selectionWhileAdding, (QList<int>{-1, -1})) << "placed after the wheel, not the selection";
    EXPECT_EQ(offer.Row().m_nSelectedIndex, 0);
    EXPECT_FALSE(offer.GetSection(2)->m_symbol.selectable) << "fixed as the wheel's companions";
    EXPECT_FALSE(offer.GetSection(3)->m_symbol.selectable);

    ASSERT_TRUE(ChooseInGrid(view->Grid(), CRecupRotativoSect::kMotorOption, 719));
    EXPECT_EQ(Types(), (QList<int>{Inspection, RotaryRecovery, Inspection}));

    // with a junction between the wheel and its companions
    ASSERT_TRUE(ChooseInGrid(view->Grid(), CRecupRotativoSect::kMotorOption, 718));
    // Index 2 lies between the wheel at 1 and its companions, which move to 3 and 4. Removing must
    // look past the junction and leave it in place.
    offer.CreateSection(Junction, 2);
    offer.RenumberSections(false);
    ASSERT_TRUE(ChooseInGrid(view->Grid(), CRecupRotativoSect::kMotorOption, 719));
    EXPECT_EQ(Types(), (QList<int>{Inspection, RotaryRecovery, Junction, Inspection}));
}

TEST_F(RecoveryFormsTest, ColumnWidthsSurviveClosingTheForm)
{
    CRecupRotativoSect& wheel = AddWheel();
    auto view = Open<CRecupRotativoView>(wheel);
    GridCore& grid = view->Results().Grid();
    // the narrow defaults, widened where their heading needs more
    EXPECT_GE(grid.GetColWidth(10), 40);
    EXPECT_GE(grid.GetColWidth(5), 50);
    EXPECT_EQ(grid.GetColWidth(8), 0);
    grid.SetColWidth(3, 3, 123);
    grid.SetColWidth(10, 10, 77);
    // Closing writes the widths to the profile. The form must go before the next one opens: in an
    // assignment alone, Open would run first and read the profile before the old form had written
    // it.
    view.reset();
    view = Open<CRecupRotativoView>(wheel);
    EXPECT_EQ(view->Results().Grid().GetColWidth(3), 123);
    EXPECT_EQ(view->Results().Grid().GetColWidth(10), 77) << "wider than 50: kept";
    // Column 3 is stored under C3.
    EXPECT_EQ(platform::profile().readInt(QStringLiteral("RecuperatoreRot"), QStringLiteral("C3"), 0), 123);
}

// --- The plate exchanger form -------------------------------------------------------------------

TEST_F(RecoveryFormsTest, EqualTemperaturesShowTheirMessageAndAnEmptyGrid)
{
    CRecupStaticoSect& plate = AddPlate();
    auto view = Open<CRecupStaticoView>(plate);
    Recompute(*view);
    view->CalculateButton().click();
    // A filled grid first, so that the empty one after the refusal is an effect of the second
    // click.
    ASSERT_GE(view->Results().Grid().GetRowCount(), 1);

    // Set in the field only; the click has to read it from there before it calculates.
    qobject_cast<QLineEdit*>(view->Control(RecoveryFormView::IDC_OUTDOOR_TEMP))->setText(QStringLiteral("22"));
    capture.clear();
    view->CalculateButton().click();
    EXPECT_EQ(capture.texts(), QStringList{InterfaceText(30070)});
    EXPECT_EQ(view->Results().Grid().GetRowCount(), 0);
    // The choice of the first calculation must go too; -1 stands for none.
    EXPECT_EQ(plate.m_plate.chosenIndex, -1);
}

TEST_F(RecoveryFormsTest, ThePlateFormTicksTheBestPlate)
{
    CRecupStaticoSect& plate = AddPlate();
    auto view = Open<CRecupStaticoView>(plate);
    Recompute(*view);
    view->CalculateButton().click();
    const CGXGridWndRec& results = view->Results();
    const int rows = results.Grid().GetRowCount();
    ASSERT_GE(rows, 2);
    for (int row = 2; row <= rows; ++row)
        EXPECT_GE(Cell(results, row - 1, 14).toDouble(), Cell(results, row, 14).toDouble()) << "best first";
    EXPECT_EQ(TickedRow(results), 1);
    EXPECT_EQ(results.ResultIndex(1), plate.m_plate.chosenIndex);
    // Ticking the best row also makes it the section's choice, so grid and section must agree.
    EXPECT_EQ(Cell(results, 1, 6).toInt(), plate.m_plate.chosen.unitCount);
    for (const int hidden : {9, 13, 16})
        EXPECT_TRUE(results.Grid().IsColHidden(hidden)) << hidden;
}

TEST_F(RecoveryFormsTest, ThePlateFormLeavesOutPacksWithoutLengthAndShowsBothWarnings)
{
    CRecupStaticoSect& plate = AddPlate();
    ScriptedEngine engine;
    // 70 % lies below the 73 % at which the wheel form stops warning, and code 1102 is for the
    // other warning; one answer thus raises both at once.
    engine.result = [](const RecSelInput& in, RecRecord& out) {
        // the first pack has no length
        out[RecOut::Length] = in[RecIn::PlateSide] == -810.0 ? 0.0 : 1000.0;
        out[RecOut::Size] = 600.0;
        out[RecOut::ThermalEfficiency] = 70.0;
        out[RecOut::MessageCode] = 1102.0;
    };
    RecoveryEngine::ReplaceProgram(&engine);
    auto view = Open<CRecupStaticoView>(plate);
    Recompute(*view);
    view->CalculateButton().click();
    // The pack at side -810 is dropped, and three stay. The others keep their indexes: index 0
    // belongs to the dropped one and must not appear.
    EXPECT_EQ(view->Results().Grid().GetRowCount(), 3);
    for (int row = 1; row <= 3; ++row)
        EXPECT_NE(view->Results().ResultIndex(row), 0);
    EXPECT_EQ(view->MessageLine().text(), InterfaceText(95620) + u'\n' + InterfaceText(95621));
}

TEST_F(RecoveryFormsTest, AReloadedPlateIsChosenAgainWithItsUnitCount)
{
    CRecupStaticoSect& plate = AddPlate();
    // a section read back from an offer: its index and the stored part of its pack
    plate.m_plate.chosenIndex = 2;
    plate.m_plate.chosen = {};
    plate.m_plate.chosen.heightMm = 610;
    auto view = Open<CRecupStaticoView>(plate);
    // The hint comes before the recompute and makes the next calculation keep index 2 instead of
    // taking the best plate.
    view->OnUpdate(nullptr, HintSectionsLoaded, nullptr);
    Recompute(*view);
    EXPECT_EQ(plate.m_plate.chosenIndex, 2);
    EXPECT_GE(plate.m_plate.chosen.unitCount, 1);
    EXPECT_FALSE(plate.m_plate.chosen.modelName.isEmpty());
    const int ticked = TickedRow(view->Results());
    ASSERT_GT(ticked, 0);
    EXPECT_EQ(view->Results().ResultIndex(ticked), 2);
    // The wish to keep the stored choice is used up by one calculation; a later one is free to
    // pick.
    EXPECT_FALSE(view->Selection()->KeepChoice());
}

TEST_F(RecoveryFormsTest, FaceAndBypassControlTakesTheSecondBypassInTheGrid)
{
    CRecupStaticoSect& plate = AddPlate();
    auto view = Open<CRecupStaticoView>(plate);
    ASSERT_TRUE(ChooseInGrid(view->Grid(), 255, 678));
    const int bypassRow = view->Grid().Rows().FindKindRow(CRecupStaticoSect::kBypassOption);
    ASSERT_GT(bypassRow, 0);
    // The choice 678 changes a second option, and both the grid row and the section's value must
    // follow.
    EXPECT_EQ(view->Grid().Grid().GetValueRowCol(bypassRow, CSectionGrid::ValueColumn), u"726");
    EXPECT_EQ(plate.GetAccessoryValue(CRecupStaticoSect::kBypassOption), 726);
}

TEST_F(RecoveryFormsTest, ThePlatesCompanionsComeAfterIt)
{
    CRecupStaticoSect& plate = AddPlate();
    auto view = Open<CRecupStaticoView>(plate);
    ASSERT_TRUE(ChooseInGrid(view->Grid(), CRecupStaticoSect::kOptionalPartOption, 720));
    // The plate is the last section, so its companions come at the end; 721 removes them and
    // leaves the plate alone.
    EXPECT_EQ(Types(), (QList<int>{PlateRecovery, EmptySection, MixingChamber}));
    ASSERT_TRUE(ChooseInGrid(view->Grid(), CRecupStaticoSect::kOptionalPartOption, 721));
    EXPECT_EQ(Types(), QList<int>{PlateRecovery});
}

// --- Both forms in the interface languages -------------------------------------------------------

// Both forms calculated on the sample units, laid out and shown; the pictures are kept among the
// test artefacts for review.
TEST_F(RecoveryFormsTest, BothFormsSpeakTheInterfaceLanguage)
{
    const struct
    {
        const char* language;
        const char* air;
    } languages[] = {{"English", "Air"}, {"Italiano", "Aria"}};
    for (const auto& l : languages) {
        SCOPED_TRACE(l.language);
        // The language is taken from the profile at start, so the program is closed, the option
        // written and the program started again.
        theApp.ExitInstance();
        platform::profile().writeText(QStringLiteral("Options"), QStringLiteral("Language"), QLatin1String(l.language));
        ASSERT_TRUE(theApp.InitInstance());
        const auto look = [&](RecoveryFormView& view, const QString& picture) {
            Recompute(view);
            view.CalculateButton().click();
            view.show();
            QApplication::processEvents();
            EXPECT_EQ(qobject_cast<QLabel*>(view.Control(RecoveryFormView::IDC_AIR_CAPTION))->text(),
                      QString::fromUtf8(l.air));
            EXPECT_GE(view.Results().Grid().GetRowCount(), 1);
            // each heading of the results, wrapped as the grid draws it, fits its column and row
            const GridCore& grid = view.Results().Grid();
            const QHeaderView& header = *view.Results().horizontalHeader();
            for (int column = 1; column <= grid.GetColCount(); ++column) {
                const QString heading = grid.GetValueRowCol(0, column);
                // Columns without width or heading draw nothing that could be cut.
                if (grid.GetColWidth(column) == 0 || grid.IsColHidden(column) || heading.isEmpty())
                    continue;
                // The font is tied to the header's viewport, so the text is measured at the
                // resolution it is drawn with.
                const QFontMetrics metrics(QFont(grid.GetStyleRowCol(0, column).font.ToQFont(), header.viewport()));
                // The header counts sections from 0 and the grid counts columns from 1. Four
                // pixels of the width are kept free.
                const QRect room(0, 0, header.sectionSize(column - 1) - 4, grid.GetRowHeight(0));
                // With word wrap the rectangle grows past the room when the heading needs more,
                // and that is what the two checks measure.
                const QRect needed = metrics.boundingRect(room, Qt::TextWordWrap, heading);
                EXPECT_LE(needed.width(), room.width()) << qPrintable(heading);
                EXPECT_LE(needed.height(), room.height()) << qPrintable(heading);
            }
            // and every result's model name and figures in their cells
            const QStringList cut = CutGridCells(view.Results());
            EXPECT_TRUE(cut.isEmpty()) << qPrintable(cut.join(u'\n'));
            // Only direct children are taken, because geometry() is relative to the parent and can
            // be compared with the form's own rectangle.
            for (QWidget* control : view.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                if (!control->isHidden()) {
                    EXPECT_TRUE(view.rect().contains(control->geometry())) << control->objectName().toStdString();
                }
            }
            view.grab().save(TestArtefactPath(picture.arg(QLatin1String(l.language))));
        };
        offer.ClearSections();
        // The form returned by Open lives until the end of the full statement, so the reference
        // passed to look stays valid throughout the call.
        look(*Open<CRecupRotativoView>(AddWheel()), QStringLiteral("heat-wheel-form-%1.png"));
        offer.ClearSections();
        look(*Open<CRecupStaticoView>(AddPlate()), QStringLiteral("plate-form-%1.png"));
    }
    // Leaves no language option behind in the profile for the tests that follow.
    platform::profile().remove(QStringLiteral("Options"), QStringLiteral("Language"));
}

} // namespace
