/*
 * Checks the calculate command for water coils, condensers and evaporators: which inputs it
 * refuses, what it asks the rating engine, and what it stores, shows and announces afterwards. A
 * test puts a real section into an offer, mirrors it in a fake form's lists and calls the rating
 * with either a scripted engine, which records each request, or the real one. The outcome is then
 * read from the section's rating, the form's log, the captured messages, the change notices and
 * the view hints. The calculation reads the form's lists as well as the coil, so both must agree
 * before it runs. Table tests call NextCase before building a coil, because these recorders belong
 * to the fixture and would otherwise carry over from one case to the next.
 */
#include "app/CLanguage.h"
#include "app/InterfaceText.h"
#include "offer/COffer.h"
#include "offer/CZEFDoc.h"
#include "platform/coillib/CoilEngine.h"
#include "platform/messages/MessageBox.h"
#include "sections/base/SectionChangedNotifier.h"
#include "sections/base/SectionTypeCodes.h"
#include "sections/coils/CBatteriaCondSect.h"
#include "sections/coils/CBatteriaEvapSect.h"
#include "sections/coils/CBatteriaSect.h"
#include "sections/coils/CoilCalculation.h"
#include "sections/coils/CoilListModel.h"
#include "sections/coils/CoilTestUnit.h"
#include "sections/coils/FanHintRecorder.h"
#include "support/CoilFormLists.h"
#include "support/SampleEnglishTest.h"
#include "support/ScopedLocale.h"
#include "support/ScopedSectionConfig.h"
#include "support/SectionRow.h"

#include <gtest/gtest.h>

#include <QSet>

#include <functional>
#include <vector>

// The calculate command of the coil forms, with the engine's answers scripted or the real engine,
// on a unit of real sections.

namespace {

using namespace SectionType;
using coillib::CoilRatingInput;
using coillib::CoilRatingResult;
namespace CoilIn = coillib::CoilIn;
namespace CoilOut = coillib::CoilOut;

// Geometry codes.
constexpr qint16 kP3012 = 2;
constexpr qint16 kP40 = 94;
constexpr qint16 kP25 = 113;

// The form as the calculation sees it: its lists, and what it was told to do.
class FakeForm : public CoilCalculationForm
{
public:
    explicit FakeForm(CoilForm kind) : lists(kind, InterfaceText) {}

    CoilListModel& Lists() override { return lists; }
    void ClearDesignation() override { log.append(QStringLiteral("clear designation")); }
    // Showing the section is counted and the rows text is kept in its own field, so neither enters
    // the log. Exact comparisons of the log therefore don't depend on how often the section is
    // redrawn.
    void ShowSection() override { ++shown; }
    void ShowRows(const QString& text) override { rows = text; }
    void RefreshTitle() override { log.append(QStringLiteral("title")); }
    void RefreshCheckPage() override { log.append(QStringLiteral("check page")); }
    void SetWaitCursor(bool on) override { log.append(on ? QStringLiteral("wait") : QStringLiteral("ready")); }

    // Loads the lists from the coil. A test that changes the geometry afterwards calls this again,
    // because the lists would otherwise still offer the tubes and pitches of the old geometry.
    void ShowCoil(CBatteriaSect& coil) { ShowCoilInLists(lists, coil); }

    CoilListModel lists;
    // What the form was told, in order. Tests compare it whole where the sequence matters and
    // search it for a single entry where only that entry matters.
    QStringList log;
    int shown = 0;
    QString rows;
};

// One answer of the scripted engine.
struct Answer
{
    // The order of these fields matters, because several tables fill an answer by position: {1,
    // 4.0, 5.0, 0, 62.0} is a successful rating of 4 rows, a 5 kPa drop, no error and air leaving
    // at 62 °C, with margin and warning left at their defaults. A new field belongs at the end.
    int rated = 1;
    double rows = 4.0;
    double fluidDropKPa = 5.0;
    int error = 0;
    double outletC = 30.0;
    double marginPercent = 6.5;
    int warning = 0;
};

// An engine whose answers the test writes; it keeps every request.
class ScriptedEngine
{
public:
    // Without a script each request gets the same successful answer: 4 rows, no error and no
    // warning. Tests about the checks before the rating rely on this, since a coil that passes
    // them then gives exactly one request and no message.
    std::function<Answer(const CoilRatingInput&)> answer = [](const CoilRatingInput&) { return Answer{}; };

    // The returned function holds a pointer to this engine and looks up the script at each call,
    // so a script set later still takes effect. The engine has to outlive the function.
    CoilRateFunction function()
    {
        return [this](const CoilRatingInput& in, CoilRatingResult& out) {
            // The request is stored before the script runs, so inside a script calls.size() is
            // already the number of the current request, counted from 1. The scripts that answer
            // in turn depend on this.
            calls.push_back(in);
            const Answer a = answer(in);
            out[CoilOut::RowsOut] = a.rows;
            out[CoilOut::FluidPressureDropKPa] = a.fluidDropKPa;
            out[CoilOut::ErrorCode] = a.error;
            out[CoilOut::OutletAirTemperature] = a.outletC;
            out[CoilOut::MarginReached] = a.marginPercent;
            out[CoilOut::WarningCode] = a.warning;
            // Capacity and circuits are the same whatever the script says; a test that expects
            // 43000 is checking that the engine's figure reached the coil.
            out[CoilOut::CapacityKcalh] = 43000.0;
            out[CoilOut::CircuitsOut] = 16.0;
            out.designation = QStringLiteral("SCRIPTED");
            return a.rated;
        };
    }

    // The value each request carried at one input offset, in the order of the requests. Comparing
    // the whole vector checks the number of ratings together with their values.
    std::vector<double> sent(int offset) const
    {
        std::vector<double> values;
        for (const CoilRatingInput& in : calls)
            values.push_back(in[offset]);
        return values;
    }

    std::vector<CoilRatingInput> calls;
};

// Turns message numbers into the wording of the current interface language, so that expected
// messages can be compared with the captured texts, which hold words and not numbers.
QStringList Texts(std::initializer_list<int> numbers)
{
    QStringList texts;
    for (int number : numbers)
        texts.append(InterfaceText(number));
    return texts;
}

// A new offer on the sample databases with the interface in English, its unit 1300 x 1000 mm
// (1200 x 900 inside) for 8000 m³/h at 2.06 m/s; counts the "section changed" notices.
class CoilCalculationTest : public SampleEnglishTest
{
protected:
    void SetUp() override
    {
        SampleEnglishTest::SetUp();
        document.OnNewDocument();
        offer = document.GetOffer();
        SizeUnit(*offer);
        // The coil's rating takes its face velocity from the unit: the tests expect 2.06 m/s in
        // the rating, even for a coil that is not rated by the engine.
        offer->EditUnit().m_dFaceVelocity = 2.06;
        document.AddView(&views);
        // Installed last, so that notices raised while the offer is being set up are not counted.
        // The handler that was there before is kept for TearDown.
        previousHandler = SetSectionChangedHandler([this] { ++sectionChanged; });
    }
    void TearDown() override
    {
        // The installed handler points into this fixture, so it must be replaced before the
        // fixture goes. The view has to leave the document here too: members are destroyed in
        // reverse order, which ends the view before the document that refers to it.
        SetSectionChangedHandler(previousHandler);
        document.RemoveView(&views);
    }

    // The unit's sections; the coil at the position, sized by the unit.
    template <class Coil = CBatteriaSect>
    Coil& Unit(std::initializer_list<RowSection> row, int coilPosition)
    {
        // Builds the whole row first, because the place of the fan relative to the coil decides
        // whether the 60 °C air rules apply to it.
        BuildSectionRow(*offer, row);
        // Positions count from 1 while GetSection counts from 0, hence the subtraction; GetAirFlow
        // on the next line takes the position as it is. The cast to a reference throws if the
        // section is of another class, so a wrong position fails at once instead of testing the
        // wrong coil.
        auto& coil = dynamic_cast<Coil&>(*offer->GetSection(coilPosition - 1));
        coil.inputs.airFlowM3h = offer->GetAirFlow(coilPosition);
        coil.inputs.finnedLengthMm = 1200;
        coil.inputs.finnedHeightMm = 900;
        return coil;
    }

    // A heating water coil after a fan: -5 °C / 80 % to 30 °C with water 70 -> 50 °C on P3012.
    CBatteriaSect& HeatingCoil(bool fanBefore = true)
    {
        // The coil's position follows from the order of the row: 2 behind the fan, 1 in front of
        // it. Tests of the limits for hot air ask for the second arrangement.
        CBatteriaSect& coil = fanBefore ? Unit({{Fan}, {HeatingWaterCoil}}, 2) : Unit({{HeatingWaterCoil}, {Fan}}, 1);
        coil.inputs.inletAirTempC = -5.0;
        coil.inputs.inletHumidity = 80.0;
        // The duty kind says how the duty value is read: with 2 it is the outlet air temperature,
        // here 30 °C, and with 3 it is the number of rows.
        coil.inputs.dutyKind = 2;
        coil.inputs.dutyValue = 30.0;
        coil.inputs.fluidInletTempC = 70.0;
        // Read as the temperature of the leaving water, which a heating coil needs below the
        // entering 70 °C. With a fluid side kind of 4 the same field is a flow and this comparison
        // does not apply.
        coil.inputs.fluidSideValue = 50.0;
        coil.options.tubeKind = 4;   // tinned copper 0.35 mm
        coil.options.finPitchMm = 2.0;
        // Comes after the options, so that the lists select the geometry, pitch and tube just
        // given to the coil.
        form.ShowCoil(coil);
        return coil;
    }

    // A cooling water coil before a fan: 27 °C / 50 % to 13 °C with water 7 -> 12 °C on P3012.
    CBatteriaSect& CoolingCoil()
    {
        CBatteriaSect& coil = Unit({{CoolingWaterCoil}, {Fan}}, 1);
        coil.inputs.inletAirTempC = 27.0;
        coil.inputs.inletHumidity = 50.0;
        coil.inputs.dutyKind = 2;
        coil.inputs.dutyValue = 13.0;
        coil.inputs.fluidInletTempC = 7.0;
        coil.inputs.fluidSideValue = 12.0;
        coil.options.finPitchMm = 2.5;
        form.ShowCoil(coil);
        return coil;
    }

    // A condenser on R410A condensing at 45 °C, 30 °C air, 3 rows, on P40 with copper tubes.
    CBatteriaCondSect& Condenser()
    {
        auto& coil = Unit<CBatteriaCondSect>({{CondenserCoil}, {Fan}}, 1);
        coil.inputs.inletAirTempC = 30.0;
        coil.inputs.inletHumidity = 40.0;
        coil.inputs.dutyKind = 3;
        coil.inputs.dutyValue = 3.0;
        coil.inputs.fluidCode = 16;
        // A condenser keeps its condensing temperature in the field that holds the entering water
        // temperature of a water coil. A rating writes the engine's condensing temperature back
        // into it, so a test that rates twice with the scripted engine has to set it again.
        coil.inputs.fluidInletTempC = 45.0;
        coil.options.tubeKind = 1;
        form.ShowCoil(coil);
        return coil;
    }

    // An evaporator on R410A evaporating at 5 °C, 27 °C / 50 % air to 14 °C, on P25.
    CBatteriaEvapSect& Evaporator()
    {
        auto& coil = Unit<CBatteriaEvapSect>({{DirectExpansionCoil}, {Fan}}, 1);
        coil.inputs.inletAirTempC = 27.0;
        coil.inputs.inletHumidity = 50.0;
        coil.inputs.dutyKind = 2;
        coil.inputs.dutyValue = 14.0;
        coil.inputs.fluidCode = 16;
        // For an evaporator this field is the evaporating temperature. It has to stay below both
        // the entering air and the target outlet, here 5 °C against 27 °C and 14 °C.
        coil.inputs.fluidInletTempC = 5.0;
        coil.options.tubeKind = 2;   // the evaporator's first tube
        form.ShowCoil(coil);
        return coil;
    }

    ScopedSectionConfig config;
    // A new unit for the next case of a table: no sections, no requests, messages or notices.
    void NextCase(CoilForm kind = CoilForm::HeatingWater)
    {
        offer->ClearSections();
        // Empties the list of requests and restores the default answer. Scripts written inside a
        // loop hold references to that case's data, so each case that needs a script sets its own
        // after this point.
        engine = {};
        capture.clear();
        // The new form has an empty log and fresh lists without the last case's selections. The
        // coil must therefore be built after NextCase, since its builder is what fills the lists
        // again. The kind has to suit the coil under test.
        form = FakeForm(kind);
        sectionChanged = 0;
        views.hints.clear();
    }

    // The document must stay declared before the views: TearDown detaches them, and the order of
    // declaration decides which of the two is destroyed first.
    CZEFDoc document;
    COffer* offer = nullptr;
    FanHintRecorder views;
    SectionChangedHandler previousHandler;
    int sectionChanged = 0;
    ScriptedEngine engine;
    // Collects the texts of the messages shown. Tests compare the complete list, so one message
    // too many fails as surely as a missing one.
    platform::MessageCapture capture;
    FakeForm form{CoilForm::HeatingWater};
};

// --- The water coil's rating ------------------------------------------------------------------

TEST_F(CoilCalculationTest, ARatedWaterCoilIsStoredShownAndAnnounced)
{
    // The plain successful path, against which the other water coil tests are variations: one
    // request, results stored, form updated, one notice and one hint to the views.
    CBatteriaSect& coil = HeatingCoil();
    coil.options.toleranceClass = 2;

    CoilCalculation::RateWaterCoil(coil, form, engine.function());

    EXPECT_TRUE(capture.texts().isEmpty()) << qPrintable(capture.texts().join(u'\n'));
    ASSERT_EQ(engine.calls.size(), 1u);
    // With an outlet temperature as the duty, the circuits go to the engine as 0 and the maximum
    // drop is passed on to it. With rows given it is the other way round: the calculation sends
    // circuits and keeps the maximum to itself.
    EXPECT_EQ(engine.calls[0][CoilIn::Circuits], 0.0);
    EXPECT_EQ(engine.calls[0][CoilIn::MaxFluidPressureDrop], 10.0);
    EXPECT_EQ(coil.rating.rows, 4);
    // The water coil's name is the engine's designation followed by a hyphen and the tolerance
    // class, so SCRIPTED with class 2 becomes SCRIPTED-2.
    EXPECT_EQ(coil.rating.designation, QStringLiteral("SCRIPTED-2"));
    EXPECT_EQ(coil.rating.capacity, 43000);
    EXPECT_DOUBLE_EQ(coil.rating.faceVelocityMs, 2.06);
    EXPECT_EQ(form.rows, QStringLiteral("NR 4 (6.5%)"));
    // The exact sequence matters: the wait cursor is taken away before the check page is
    // refreshed, and the title is left alone because the coil had no remark before and has none
    // now.
    EXPECT_EQ(form.log, (QStringList{"wait", "ready", "check page"}));
    EXPECT_GT(form.shown, 0);
    EXPECT_TRUE(coil.IsComplete());
    EXPECT_EQ(sectionChanged, 1);
    ASSERT_EQ(views.hints.size(), 1);
    EXPECT_EQ(views.hints[0], std::make_pair(false, false));
}

// The rows and the margin the coil reached are shown with the user's decimal separator: an Italian
// form read "NR 4 (6.5%)" beside its "2,25" and "9.948".
TEST_F(CoilCalculationTest, TheRowsAndTheirMarginAreShownInTheUsersNumbers)
{
    const ScopedLocale italian("it_IT");
    CBatteriaSect& coil = HeatingCoil();

    CoilCalculation::RateWaterCoil(coil, form, engine.function());

    EXPECT_EQ(form.rows, QStringLiteral("NR 4 (6,5%)"));
}

// The rating is given old rows and an old warning first, to show that both are cleared even though
// nothing is rated. While loading, the coil is reset without a request, a message, a notice or a
// hint to the views.
TEST_F(CoilCalculationTest, NothingHappensWhileTheOfferIsLoading)
{
    CBatteriaSect& coil = HeatingCoil();
    coil.rating.rows = 4;
    coil.rating.warningTextNumber = 1140650;
    offer->EditSession().m_bLoading = true;

    CoilCalculation::RateWaterCoil(coil, form, engine.function());

    EXPECT_TRUE(capture.texts().isEmpty());
    EXPECT_TRUE(engine.calls.empty());
    EXPECT_EQ(coil.rating.rows, 0);
    EXPECT_EQ(coil.rating.warningTextNumber, 0);
    EXPECT_EQ(sectionChanged, 0);
    EXPECT_TRUE(views.hints.isEmpty());
}

// Given rows and a maximum fluid pressure drop: the first count feeds every circuit from 2 tubes
// (4 from 8 rows on) over the height's tube pitch; it is halved while the drop stays below the
// maximum, then doubled back once for the last rating.
TEST_F(CoilCalculationTest, WithRowsGivenTheCircuitsAreHalvedWhileTheFluidDropStaysBelowTheMaximum)
{
    const struct
    {
        const char* what;
        qint16 geometry;
        qint16 heightMm;
        double rows;
        // The scripted reply depends on the circuits asked for, which lets a case place the
        // pressure limit or an error at a chosen count, such as 12 kPa at 15 circuits or fewer.
        std::function<Answer(double circuits)> answer;
        // The counts expected in order, the last one being the final rating. For 1200 mm on P40
        // with 4 rows, 1200 / 40 gives 30 tubes a row, 120 in all, and 2 tubes a circuit make 60.
        // Halving runs to 1.875, where it stops because the count is no longer above 2, and one
        // doubling gives 3.75. The doubling also happens when the very first rating ends the
        // halving, hence 60 and then 120.
        std::vector<double> circuits;
    } cases[] = {
        {"P40, 1200 mm, 4 rows: 1200 x 4 / 40 / 2; halved down to below 2", kP40, 1200, 4.0,
         [](double) { return Answer{}; }, {60.0, 30.0, 15.0, 7.5, 3.75, 1.875, 3.75}},
        {"the drop above the maximum at 15 circuits", kP40, 1200, 4.0,
         [](double c) { Answer a; a.fluidDropKPa = c <= 15.0 ? 12.0 : 5.0; return a; }, {60.0, 30.0, 15.0, 30.0}},
        {"8 rows: 4 tubes a circuit", kP40, 1200, 8.0,
         [](double) { Answer a; a.fluidDropKPa = 12.0; return a; }, {60.0, 120.0}},
        {"P3012, 1210 mm: 1210 x 4 / 30 / 2 truncated", kP3012, 1210, 4.0,
         [](double) { Answer a; a.fluidDropKPa = 12.0; return a; }, {80.0, 160.0}},
        {"P3012, 480 mm: a count of 2 is not halved", kP3012, 480, 4.0,
         [](double) { return Answer{}; }, {32.0, 16.0, 8.0, 4.0, 2.0, 4.0}},
        {"a drop equal to the maximum ends the halving", kP40, 1200, 4.0,
         [](double) { Answer a; a.fluidDropKPa = 10.0; return a; }, {60.0, 120.0}},
        {"an error ends the halving", kP40, 1200, 4.0,
         [](double c) { Answer a; if (c == 30.0) { a.rated = 0; a.error = 2008; } return a; }, {60.0, 30.0, 60.0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        NextCase();
        CBatteriaSect& coil = CoolingCoil();
        coil.options.geometry = c.geometry;
        // The geometry changed after the builder had filled the lists, so they are filled again.
        // The height is not one of the list choices and can be set afterwards.
        form.ShowCoil(coil);
        coil.inputs.finnedHeightMm = c.heightMm;
        coil.inputs.dutyKind = 3;
        coil.inputs.dutyValue = c.rows;
        coil.inputs.fluidLimit = 10.0;
        engine.answer = [&](const CoilRatingInput& in) { return c.answer(in[CoilIn::Circuits]); };

        CoilCalculation::RateWaterCoil(coil, form, engine.function());

        EXPECT_EQ(engine.sent(CoilIn::Circuits), c.circuits);
        // The engine is sent a maximum drop of 0 in each of these ratings. The 10 kPa limit is
        // applied by the calculation itself, which compares it with the drop in the answer to
        // decide whether to halve again.
        EXPECT_EQ(engine.sent(CoilIn::MaxFluidPressureDrop), std::vector<double>(c.circuits.size(), 0.0));
        EXPECT_EQ(coil.rating.rows, 4);
    }
}

// With a limit kind of 1 the limit field is the number of circuits and not a pressure. The 12 is
// sent as it stands, and there is no halving or doubling even though the rows are given.
TEST_F(CoilCalculationTest, WithTheCircuitsGivenTheCoilIsRatedOnce)
{
    CBatteriaSect& coil = CoolingCoil();
    coil.inputs.dutyKind = 3;
    coil.inputs.dutyValue = 4.0;
    coil.inputs.fluidLimitKind = 1;
    coil.inputs.fluidLimit = 12.0;

    CoilCalculation::RateWaterCoil(coil, form, engine.function());

    EXPECT_EQ(engine.sent(CoilIn::Circuits), std::vector<double>{12.0});
}

// The standard range pushes 7, 9 and 11 rows to the next even count with 5 % more capacity each
// time, ten times at most.
TEST_F(CoilCalculationTest, InTheStandardRangeAnOddRowCountIsRatedAgainWithALargerMargin)
{
    const struct
    {
        const char* what;
        // A selection kind of 1 means the standard range. The last case sends 9 rows through with
        // kind 0 to show that the rule does not apply elsewhere.
        qint32 selection;
        std::vector<double> rows;  // answers in turn, the last one repeated
        // The extra margin expected in each request. Ten raises follow the first rating, so a coil
        // stuck at 9 rows gives eleven requests, from 0 to 50 in steps of 5, and keeps its 9 rows
        // in the end.
        std::vector<double> margins;
        qint16 stored;
    } cases[] = {
        {"9 then 10 rows", 1, {9.0, 10.0}, {0.0, 5.0}, 10},
        {"7 then 8 rows", 1, {7.0, 8.0}, {0.0, 5.0}, 8},
        {"11, 11, then 12 rows", 1, {11.0, 11.0, 12.0}, {0.0, 5.0, 10.0}, 12},
        {"9 rows for ever: ten raises", 1, {9.0}, {0.0, 5.0, 10.0, 15.0, 20.0, 25.0, 30.0, 35.0, 40.0, 45.0, 50.0}, 9},
        {"5 rows are kept", 1, {5.0}, {0.0}, 5},
        {"13 rows are kept", 1, {13.0}, {0.0}, 13},
        {"9 rows outside the standard range", 0, {9.0}, {0.0}, 9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        NextCase();
        CBatteriaSect& coil = CoolingCoil();
        coil.options.selectionKind = c.selection;
        engine.answer = [&](const CoilRatingInput&) {
            Answer a;
            // Picks the answer for the current request and repeats the last one when the list runs
            // out. With rows 11, 11, 12 the third request has calls.size() 3 and takes index 2,
            // which is 12; with the single entry 9, index 0 is used each time.
            a.rows = c.rows[std::min(engine.calls.size(), c.rows.size()) - 1];
            return a;
        };

        CoilCalculation::RateWaterCoil(coil, form, engine.function());

        EXPECT_EQ(engine.sent(CoilIn::ExtraMargin), c.margins);
        EXPECT_EQ(coil.rating.rows, c.stored);
        EXPECT_EQ(form.rows, QStringLiteral("NR %1 (6.5%)").arg(c.stored));
    }
}

// The standard range rates P3012 with the pitch the refilled list keeps: the one chosen, or its
// second pitch when the list held the 1.6 mm of a maker change.
TEST_F(CoilCalculationTest, TheStandardRangeRatesP3012WithThePitchTheRefilledListKeeps)
{
    const struct
    {
        const char* what;
        // Chooses what the pitch list holds when the rating starts: the 3.0 mm set on the coil, or
        // the value left by a change of maker, which the coil's own field does not show.
        bool makerChanged;
        double pitchSent;
    } cases[] = {
        {"3.0 mm chosen on P40", false, 3.0},
        {"1.6 mm after a maker change", true, 2.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        NextCase();
        CBatteriaSect& coil = CoolingCoil();
        coil.options.geometry = kP40;
        coil.options.finPitchMm = 3.0;
        coil.options.tubeKind = 2;
        form.ShowCoil(coil);
        if (c.makerChanged)
            form.lists.OnMakerChanged(coil.options.maker);
        // Set after the lists were filled for P40, so the change to P3012 happens inside the
        // rating. That is the refill whose effect on pitch and tube is being tested.
        coil.options.selectionKind = 1;

        CoilCalculation::RateWaterCoil(coil, form, engine.function());

        ASSERT_EQ(engine.calls.size(), 1u);
        EXPECT_EQ(engine.calls[0][CoilIn::Geometry], kP3012);
        EXPECT_EQ(engine.calls[0][CoilIn::FinPitch], c.pitchSent);
        // the first tube of P3012, copper 0.35 mm
        EXPECT_EQ(engine.calls[0][CoilIn::TubeMaterial], 0.0);
        // List items pair a material with a wall thickness in micrometres, while the engine takes
        // millimetres: item 0 with 350 is sent as material 0 and 0.35.
        EXPECT_DOUBLE_EQ(engine.calls[0][CoilIn::TubeWall], 0.35);
        // The change is written back to the coil too, so that its stored options describe the coil
        // that was rated and not the P40 that was asked for.
        EXPECT_EQ(coil.options.geometry, kP3012);
        EXPECT_EQ(coil.options.chosenTube, CoilItem(0, 350));
    }
}

TEST_F(CoilCalculationTest, TheEnginesFailuresStopTheWaterCoilOrLeaveUsableResults)
{
    const struct
    {
        const char* what;
        int error;
        QStringList messages;
        // Rows of 0 mean that the rating was abandoned. A failed return alone does not decide
        // this: codes 2008, 2101 and 0 keep the 4 rows of the answer, while 150 and 3005 discard
        // them.
        qint16 rows;
    } cases[] = {
        {"not initialised, shown in its class", 150, Texts({47415}), 0},
        {"duty not reached: shown, the results kept", 2008, Texts({47430}), 4},
        {"usable results, silently", 2101, {}, 4},
        {"no code: the results kept", 0, {}, 4},
        {"target impossible", 3005, Texts({47440}), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        NextCase();
        CBatteriaSect& coil = HeatingCoil();
        engine.answer = [&](const CoilRatingInput&) {
            Answer a;
            a.rated = 0;
            a.error = c.error;
            return a;
        };

        CoilCalculation::RateWaterCoil(coil, form, engine.function());

        EXPECT_EQ(capture.texts(), c.messages);
        EXPECT_EQ(coil.rating.rows, c.rows);
        // A rating that goes on ends like a successful one, with a notice and a hint to the views.
        // One that stops sends neither, unlike a coil refused by the checks beforehand, which does
        // send the notice.
        const bool goesOn = c.rows != 0;
        EXPECT_EQ(sectionChanged, goesOn ? 1 : 0);
        EXPECT_EQ(views.hints.size(), goesOn ? 1 : 0);
    }
}

// These rules look at the engine's answer and not at the inputs. Outlet air of 60 °C or more with
// no fan before the coil discards the result, more than 12 rows only brings a message, and a
// warning code becomes the coil's remark without a message box.
TEST_F(CoilCalculationTest, AfterTheRatingTooManyRowsHotOutletAirAndTheEnginesRemarkAreShown)
{
    const struct
    {
        const char* what;
        bool fanBefore;
        Answer answer;
        QStringList messages;
        qint16 rows;
        int calcError;
    } cases[] = {
        {"62 °C outlet with no fan before", false, {1, 4.0, 5.0, 0, 62.0}, Texts({30120}), 0, 0},
        {"60 °C outlet with no fan before", false, {1, 4.0, 5.0, 0, 60.0}, Texts({30120}), 0, 0},
        {"59.9 °C outlet with no fan before", false, {1, 4.0, 5.0, 0, 59.9}, {}, 4, 0},
        {"62 °C outlet after a fan", true, {1, 4.0, 5.0, 0, 62.0}, {}, 4, 0},
        {"13 rows are kept", true, {1, 13.0}, Texts({30200}), 13, 0},
        {"12 rows", true, {1, 12.0}, {}, 12, 0},
        {"a remark of the engine", true, {1, 4.0, 5.0, 0, 30.0, 6.5, 131}, {}, 4, 1140650},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        NextCase();
        CBatteriaSect& coil = HeatingCoil(c.fanBefore);
        // The target stays below 60 °C, so the check on the inputs lets the coil through and it is
        // the outlet temperature in the answer that leads to the message.
        coil.inputs.dutyValue = 40.0;
        engine.answer = [&](const CoilRatingInput&) { return c.answer; };

        CoilCalculation::RateWaterCoil(coil, form, engine.function());

        EXPECT_EQ(capture.texts(), c.messages);
        EXPECT_EQ(coil.rating.rows, c.rows);
        EXPECT_EQ(coil.GetCalcError(), c.calcError);
        // The title is expected to be refreshed exactly in the case that leaves a remark on the
        // coil, since no coil here had one before the rating.
        EXPECT_EQ(form.log.contains(QStringLiteral("title")), c.calcError != 0);
    }
}

// A remark belongs to the rating that made it: rated again without one (a maximum fluid drop
// raised from 15 to 25 kPa over a drop of 20.6 kPa), the coil no longer says its drop stays above
// the maximum. A remark that is no rating's (the droplet separator's) is left to its own control.
TEST_F(CoilCalculationTest, ARemarkOfAnEarlierRatingGoesWhenTheCoilIsRatedWithoutOne)
{
    // The engine's warning code and the remark's text number are different values: code 151 in an
    // answer puts text 1140670 on the coil.
    constexpr int kDropAboveMaximum = 151;
    const int dropAboveMaximumText = 1140670;
    const struct
    {
        const char* what;
        // The remark placed on the coil before the rating. The separator's 102750 shows that a
        // rating without a warning removes only remarks that a rating can make.
        int errorBefore;
        int warning;
        int errorAfter;
    } cases[] = {
        {"the drop above the maximum, then within it", dropAboveMaximumText, 0, 0},
        {"above the maximum twice", dropAboveMaximumText, kDropAboveMaximum, dropAboveMaximumText},
        {"the separator's remark stays", 102750, 0, 102750},
        {"no remark before or after", 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        NextCase(CoilForm::CoolingWater);
        CBatteriaSect& coil = CoolingCoil();
        coil.SetCalcError(c.errorBefore);
        // By position: rated, 6 rows, a 20.6 kPa drop, no error, 13 °C outlet, a 5 % margin and
        // the case's warning. Only the warning varies, so the remark has to follow the engine's
        // code and not a comparison of the drop made elsewhere.
        engine.answer = [&](const CoilRatingInput&) { return Answer{1, 6.0, 20.6, 0, 13.0, 5.0, c.warning}; };

        CoilCalculation::RateWaterCoil(coil, form, engine.function());

        EXPECT_EQ(coil.GetCalcError(), c.errorAfter);
        EXPECT_EQ(coil.rating.rows, 6);
        // The title is refreshed when the remark changes, and also when the engine repeats the
        // same warning. The separator's case does neither, so its title is left alone.
        EXPECT_EQ(form.log.contains(QStringLiteral("title")), c.errorBefore != c.errorAfter || c.warning != 0);
    }
}

// For maker 2 the engine is not asked at all. The old capacity, outlet temperature and designation
// are set first to show that they are cleared, while the values that follow from the unit are
// still filled in and the section is still announced.
TEST_F(CoilCalculationTest, ACoilOfTheSecondMakerIsNotRatedAndKeepsItsFaceVelocityAndArea)
{
    CBatteriaSect& coil = HeatingCoil();
    coil.options.maker = 2;
    coil.rating.capacity = 50000;
    coil.rating.designation = QStringLiteral("OLD-1");
    coil.rating.outletAirTempC = 31.0;

    CoilCalculation::RateWaterCoil(coil, form, engine.function());

    EXPECT_TRUE(engine.calls.empty());
    EXPECT_TRUE(capture.texts().isEmpty());
    EXPECT_EQ(coil.rating.capacity, 0);
    EXPECT_EQ(coil.rating.outletAirTempC, 0.0);
    EXPECT_TRUE(coil.rating.designation.isEmpty());
    EXPECT_TRUE(form.log.contains(QStringLiteral("clear designation")));
    EXPECT_DOUBLE_EQ(coil.rating.faceVelocityMs, 2.06);
    // 900 mm inside x 1300 mm wide: 1.17 m²
    EXPECT_DOUBLE_EQ(coil.rating.surfaceM2, 1.2);
    EXPECT_EQ(coil.rating.rows, 0);
    EXPECT_EQ(sectionChanged, 1);
}

// --- The checks before the rating -----------------------------------------------------------

using CoilChange = std::function<void(CBatteriaSect&, FakeForm&)>;

// One change to a coil that would pass, and the message it must lead to. The change receives the
// form as well, because some rules read the list selection and not the coil.
struct CheckCase
{
    const char* what;
    CoilChange change;
    int text;  // 0: the coil is rated
};

// Each case breaks one rule of a coil that passes.
TEST_F(CoilCalculationTest, AWaterCoilThatFailsACheckIsNotRatedAndLosesItsDesignation)
{
    // Some cases move a second value so that no other rule is broken. A duty kind of 1 takes the
    // outlet temperature out of play when the inlet is compared with the water, and water at 55 °C
    // gets a return of 40 °C. The limit for water above 180 °C needs the steel tube of P40,
    // because thinner tubes have their own limits below it. Both edges of the glycol rule are
    // covered: 50 % passes and 51 % does not.
    const struct
    {
        bool cooling;
        CheckCase check;
    } cases[] = {
        {false, {"passes", [](CBatteriaSect&, FakeForm&) {}, 0}},
        {false, {"no finned face", [](CBatteriaSect& c, FakeForm&) { c.m_state.loaded = false; }, 47480}},
        {false, {"no geometry", [](CBatteriaSect&, FakeForm& f) { f.lists.geometry.select(-1); }, 1100000}},
        {false, {"P30", [](CBatteriaSect& c, FakeForm&) { c.options.geometry = 13; }, 1000001}},
        {false, {"no pressure drop", [](CBatteriaSect& c, FakeForm&) { c.inputs.fluidLimit = 0.0; }, 47560}},
        {false, {"51 % glycol", [](CBatteriaSect& c, FakeForm&) { c.inputs.glycolPct = 51.0; }, 47580}},
        {false, {"50 % glycol", [](CBatteriaSect& c, FakeForm&) { c.inputs.glycolPct = 50.0; }, 0}},
        {false, {"no air flow", [](CBatteriaSect& c, FakeForm&) { c.inputs.airFlowM3h = 0.0; }, 47620}},
        {false, {"outlet not above the inlet", [](CBatteriaSect& c, FakeForm&) { c.inputs.dutyValue = -5.0; }, 47470}},
        {false, {"inlet above the water", [](CBatteriaSect& c, FakeForm&) { c.inputs.dutyKind = 1; c.inputs.inletAirTempC = 71.0; }, 47470}},
        {false, {"outlet not below the water", [](CBatteriaSect& c, FakeForm&) { c.inputs.dutyValue = 55.0; c.inputs.fluidInletTempC = 55.0; c.inputs.fluidSideValue = 40.0; }, 47470}},
        {false, {"water leaving warmer than it enters", [](CBatteriaSect& c, FakeForm&) { c.inputs.fluidSideValue = 70.0; }, 47490}},
        {false, {"... when its flow is given", [](CBatteriaSect& c, FakeForm&) { c.inputs.fluidSideValue = 3000.0; c.inputs.fluidSideKind = 4; }, 0}},
        {false, {"first tube at 99 °C", [](CBatteriaSect& c, FakeForm& f) { f.lists.tube.select(0); f.lists.Store(CoilListFields::Of(c)); c.inputs.fluidInletTempC = 99.0; }, 30180}},
        {false, {"second tube at 140 °C", [](CBatteriaSect& c, FakeForm& f) { f.lists.tube.select(1); f.lists.Store(CoilListFields::Of(c)); c.inputs.fluidInletTempC = 140.0; }, 30190}},
        {false, {"water above 180 °C", [](CBatteriaSect& c, FakeForm& f) { c.options.geometry = kP40; f.ShowCoil(c); f.lists.tube.select(6); f.lists.Store(CoilListFields::Of(c)); c.inputs.fluidInletTempC = 181.0; c.inputs.fluidSideValue = 150.0; }, 47490}},
        {true, {"passes", [](CBatteriaSect&, FakeForm&) {}, 0}},
        {true, {"outlet not below the inlet", [](CBatteriaSect& c, FakeForm&) { c.inputs.dutyValue = 27.0; }, 47470}},
        {true, {"water warmer than the air", [](CBatteriaSect& c, FakeForm&) { c.inputs.dutyKind = 1; c.inputs.fluidInletTempC = 28.0; c.inputs.fluidSideValue = 33.0; }, 47470}},
        {true, {"60 °C air with no fan before", [](CBatteriaSect& c, FakeForm&) { c.inputs.inletAirTempC = 60.0; c.inputs.dutyValue = 30.0; }, 30130}},
        {true, {"outlet not above the water", [](CBatteriaSect& c, FakeForm&) { c.inputs.dutyValue = 7.0; }, 47470}},
        {true, {"water leaving colder than it enters", [](CBatteriaSect& c, FakeForm&) { c.inputs.fluidSideValue = 7.0; }, 47490}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.cooling ? "cooling: " : "heating: ") + c.check.what);
        NextCase();
        // Neither coil has a fan in front of it, so the 60 °C rule is in force and the passing
        // cases show that ordinary temperatures don't trip it.
        CBatteriaSect& coil = c.cooling ? CoolingCoil() : HeatingCoil(false);
        // Old rows are set so that a refusal can be seen to reset them to 0.
        coil.rating.rows = 4;
        // Set before the change, so that the case without a pressure drop can put it back to 0.
        coil.inputs.fluidLimit = 10.0;
        c.check.change(coil, form);

        CoilCalculation::RateWaterCoil(coil, form, engine.function());

        if (c.check.text == 0) {
            EXPECT_TRUE(capture.texts().isEmpty()) << qPrintable(capture.texts().join(u'\n'));
            EXPECT_EQ(engine.calls.size(), 1u);
            continue;
        }
        EXPECT_EQ(capture.texts(), Texts({c.check.text}));
        EXPECT_TRUE(engine.calls.empty());
        EXPECT_EQ(coil.rating.rows, 0);
        // The whole log: a refused coil loses its designation, but the wait cursor and the check
        // page are not touched because the calculation ends before the engine is reached.
        EXPECT_EQ(form.log, QStringList{"clear designation"});
        EXPECT_EQ(sectionChanged, 1);
    }
}

TEST_F(CoilCalculationTest, AHeatingCoilWithAnOutletOf60WithNoFanBeforeIsRefused)
{
    // The limit includes 60 °C itself and applies to the target outlet as it does to the rated
    // one, with the same message. With the fan in front, the same target is rated without remark.
    CBatteriaSect& coil = HeatingCoil(false);
    coil.inputs.dutyValue = 60.0;
    CoilCalculation::RateWaterCoil(coil, form, engine.function());
    EXPECT_EQ(capture.texts(), Texts({30120}));

    NextCase();
    CBatteriaSect& afterFan = HeatingCoil(true);
    afterFan.inputs.dutyValue = 60.0;
    CoilCalculation::RateWaterCoil(afterFan, form, engine.function());
    EXPECT_TRUE(capture.texts().isEmpty());
    EXPECT_EQ(engine.calls.size(), 1u);
}

TEST_F(CoilCalculationTest, WaterAbove180DegreesClearsTheStatusFlag)
{
    CBatteriaSect& coil = HeatingCoil();
    coil.options.geometry = kP40;
    form.ShowCoil(coil);
    // The tube at index 6 of the P40 list is the steel one, the tube on which water is allowed up
    // to 180 °C. With a weaker tube the coil would meet a different rule first. Store copies the
    // selection into the coil so that list and coil agree.
    form.lists.tube.select(6);
    form.lists.Store(CoilListFields::Of(coil));
    coil.inputs.fluidInletTempC = 185.0;
    coil.inputs.fluidSideValue = 150.0;
    // Raised beforehand to show that this refusal lowers the flag, in addition to giving its
    // message.
    coil.SetStatusFlag(1);

    CoilCalculation::RateWaterCoil(coil, form, engine.function());

    EXPECT_EQ(capture.texts(), Texts({47490}));
    EXPECT_EQ(coil.GetStatusFlag(), 0);
}

// Hot water takes a stronger tube of the list; the coil is rated with it.
TEST_F(CoilCalculationTest, HotWaterTakesAStrongerTubeByGeometry)
{
    const struct
    {
        const char* what;
        qint16 geometry;
        // Counted from 0, whereas the tube kind expected at the end of the row counts from 1. A
        // tube that is kept therefore has a kind one higher than its place, such as 2 and 3, and
        // the steel tube at place 6 is kind 7.
        int tube;  // place in the form's list
        double waterC;
        // The item after any exchange. Tinned 0.4 mm on P40 shows the steps: kept at 120 °C,
        // replaced by 0.75 mm at 130 °C and by steel at 161 °C. Copper of 1.0 mm is kept at 160 °C
        // and exchanged at 170 °C, and the tubes of materials 2 and 3 stay even at 175 °C.
        qint32 rated;  // the tube rated, 0: refused
        qint16 tubeKind;
    } cases[] = {
        {"P40 copper 1.0 mm at 170 °C: steel", kP40, 2, 170.0, CoilItem(4, 1500), 7},
        {"P40 copper 1.0 mm at 160 °C: kept", kP40, 2, 160.0, CoilItem(0, 1000), 3},
        {"P40 tinned 0.4 mm at 161 °C: steel", kP40, 3, 161.0, CoilItem(4, 1500), 7},
        {"P40 material 3 at 175 °C: kept", kP40, 9, 175.0, CoilItem(3, 600), 10},
        {"P40 material 2 at 175 °C: kept", kP40, 7, 175.0, CoilItem(2, 600), 8},
        {"P40 tinned 0.4 mm at 130 °C: 0.75 mm", kP40, 3, 130.0, CoilItem(1, 750), 5},
        {"P40 tinned 0.4 mm at 120 °C: kept", kP40, 3, 120.0, CoilItem(1, 400), 4},
        {"P40 tinned 0.75 mm at 150 °C: 1.0 mm", kP40, 4, 150.0, CoilItem(1, 1000), 6},
        {"P40 tinned 1.0 mm at 150 °C: kept", kP40, 5, 150.0, CoilItem(1, 1000), 6},
        {"P3012 tinned 0.35 mm at 110 °C: 0.4 mm", kP3012, 3, 110.0, CoilItem(1, 400), 5},
        {"P3012 tinned 0.35 mm at 100 °C: kept", kP3012, 3, 100.0, CoilItem(1, 350), 4},
        {"P3012 tinned 0.4 mm at 130 °C: 0.6 mm", kP3012, 4, 130.0, CoilItem(1, 600), 6},
        {"P3012 tinned 0.6 mm at 130 °C: kept", kP3012, 5, 130.0, CoilItem(1, 600), 6},
        {"P3012 copper 0.6 mm at 141 °C: refused", kP3012, 2, 141.0, 0, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        NextCase();
        CBatteriaSect& coil = HeatingCoil();
        coil.options.geometry = c.geometry;
        // The list must hold the tubes of the case's geometry before a place in it is selected,
        // since the same place is a different tube on P40 and P3012.
        form.ShowCoil(coil);
        form.lists.tube.select(c.tube);
        form.lists.Store(CoilListFields::Of(coil));
        coil.inputs.fluidInletTempC = c.waterC;
        // Keeps the leaving water 20 K below the entering water in each case, so the rule on water
        // temperatures is satisfied and the tube alone decides.
        coil.inputs.fluidSideValue = c.waterC - 20.0;

        CoilCalculation::RateWaterCoil(coil, form, engine.function());

        // Checked before the refused case leaves the loop: a refusal must not have exchanged the
        // tube, so copper 0.6 mm at place 2 is still kind 3.
        EXPECT_EQ(coil.options.tubeKind, c.tubeKind);
        if (c.rated == 0) {
            EXPECT_EQ(capture.texts(), Texts({47490}));
            EXPECT_TRUE(engine.calls.empty());
            continue;
        }
        EXPECT_TRUE(capture.texts().isEmpty()) << qPrintable(capture.texts().join(u'\n'));
        EXPECT_EQ(coil.options.chosenTube, c.rated);
        ASSERT_EQ(engine.calls.size(), 1u);
        EXPECT_EQ(engine.calls[0][CoilIn::TubeMaterial], CoilItemMaterial(c.rated));
        EXPECT_DOUBLE_EQ(engine.calls[0][CoilIn::TubeWall], CoilItemThicknessUm(c.rated) / 1000.0);
    }
}

// --- Condensers and evaporators -------------------------------------------------------------

TEST_F(CoilCalculationTest, ACondenserThatFailsACheckIsNotRatedAndKeepsItsDesignation)
{
    using Change = std::function<void(CBatteriaCondSect&, FakeForm&)>;
    // A given condensing pressure lifts the comparison of outlet and inlet air, so an outlet of 30
    // °C with 30 °C air passes at 27 bar. Without a pressure, a condensing temperature of 0 counts
    // as not given. The limits on pressure, temperature and cold air are tested with fluid 9,
    // steam; R410A with air at -41 °C is rated.
    const struct
    {
        const char* what;
        Change change;
        int text;
    } cases[] = {
        {"passes", [](CBatteriaCondSect&, FakeForm&) {}, 0},
        {"no finned face", [](CBatteriaCondSect& c, FakeForm&) { c.m_state.loaded = false; }, 47480},
        {"no geometry", [](CBatteriaCondSect&, FakeForm& f) { f.lists.geometry.select(-1); }, 1100000},
        {"P30", [](CBatteriaCondSect& c, FakeForm&) { c.options.geometry = 13; }, 1000001},
        {"outlet not above the inlet", [](CBatteriaCondSect& c, FakeForm&) { c.inputs.dutyKind = 2; c.inputs.dutyValue = 30.0; }, 47470},
        {"... with a condensing pressure", [](CBatteriaCondSect& c, FakeForm&) { c.inputs.dutyKind = 2; c.inputs.dutyValue = 30.0; c.refrigerant.condensingPressureBar = 27.0; }, 0},
        {"no condensing temperature or pressure", [](CBatteriaCondSect& c, FakeForm&) { c.inputs.fluidInletTempC = 0.0; }, 47510},
        {"outlet above the condensing temperature", [](CBatteriaCondSect& c, FakeForm&) { c.inputs.dutyKind = 2; c.inputs.dutyValue = 46.0; }, 47515},
        {"no air flow", [](CBatteriaCondSect& c, FakeForm&) { c.inputs.airFlowM3h = 0.0; }, 47620},
        {"steam above 85.88 bar", [](CBatteriaCondSect& c, FakeForm&) { c.inputs.fluidCode = 9; c.refrigerant.condensingPressureBar = 86.0; }, 47490},
        {"steam above 300 °C", [](CBatteriaCondSect& c, FakeForm&) { c.inputs.fluidCode = 9; c.inputs.fluidInletTempC = 301.0; }, 47490},
        {"steam with air below -40 °C", [](CBatteriaCondSect& c, FakeForm&) { c.inputs.fluidCode = 9; c.inputs.fluidInletTempC = 150.0; c.inputs.inletAirTempC = -41.0; }, 47490},
        {"a refrigerant with air below -40 °C", [](CBatteriaCondSect& c, FakeForm&) { c.inputs.inletAirTempC = -41.0; }, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        NextCase(CoilForm::Condenser);
        CBatteriaCondSect& coil = Condenser();
        c.change(coil, form);

        CoilCalculation::RateCondenser(coil, form, engine.function(), 1, 0.0);

        if (c.text == 0) {
            EXPECT_TRUE(capture.texts().isEmpty()) << qPrintable(capture.texts().join(u'\n'));
            EXPECT_EQ(engine.calls.size(), 1u);
            continue;
        }
        EXPECT_EQ(capture.texts(), Texts({c.text}));
        EXPECT_TRUE(engine.calls.empty());
        EXPECT_EQ(coil.rating.rows, 0);
        // Here the condenser differs from the water coil: it loses its rows and is announced, but
        // the form is not told to clear the designation.
        EXPECT_FALSE(form.log.contains(QStringLiteral("clear designation")));
        EXPECT_EQ(sectionChanged, 1);
    }
}

// A steam coil cannot throttle its steam: rated to an outlet air temperature its smallest coil
// may heat far past it. The title says so when the air leaves more than 2 K above the target,
// and a rating back near the target takes the word away.
TEST_F(CoilCalculationTest, ACondenserThatHeatsPastItsTargetSaysSo)
{
    const struct
    {
        const char* what;
        qint16 fluid;
        double outletC;
        bool said;
    } cases[] = {
        {"steam 16 K over", 9, 51.0, true},
        {"steam 2.5 K over", 9, 37.5, true},
        {"steam 2 K over", 9, 37.0, false},
        {"steam on the target", 9, 35.0, false},
        {"R410A 16 K over", 16, 51.0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        NextCase(CoilForm::Condenser);
        CBatteriaCondSect& coil = Condenser();
        coil.inputs.fluidCode = c.fluid;
        // Both temperatures lie above the 35 °C target, as the check on the inputs demands, so the
        // coil reaches the engine and the scripted outlet decides the result.
        coil.inputs.fluidInletTempC = c.fluid == 9 ? 120.0 : 45.0;
        coil.inputs.dutyKind = 2;
        coil.inputs.dutyValue = 35.0;
        engine.answer = [&c](const CoilRatingInput&) {
            Answer a;
            a.outletC = c.outletC;
            return a;
        };
        CoilCalculation::RateCondenser(coil, form, engine.function(), 1, 0.0);
        EXPECT_EQ(coil.rating.outletAirTempC, c.outletC);
        // The word is a remark kept on the coil, number 908606, and not a message box. The limit
        // is strict: 37.5 °C against 35 °C is 2.5 K and gets it, while 37.0 °C is exactly 2 K and
        // does not.
        EXPECT_EQ(coil.GetCalcError(), c.said ? 908606 : 0);
        if (c.said)
            EXPECT_TRUE(form.log.contains(QStringLiteral("title")));

        // rated again near the target, the word goes; the scripted rating gave no condensing
        // temperature back
        coil.inputs.fluidInletTempC = c.fluid == 9 ? 120.0 : 45.0;
        engine.answer = [](const CoilRatingInput&) {
            Answer a;
            a.outletC = 35.5;
            return a;
        };
        CoilCalculation::RateCondenser(coil, form, engine.function(), 1, 0.0);
        EXPECT_EQ(coil.rating.outletAirTempC, 35.5);
        EXPECT_EQ(coil.GetCalcError(), 0);
        EXPECT_TRUE(capture.texts().isEmpty()) << qPrintable(capture.texts().join(u'\n'));
    }
}

TEST_F(CoilCalculationTest, ACondenserTakesSteelTubesWhenHotAndMaterial2ForSteamInFreezingAir)
{
    using Change = std::function<void(CBatteriaCondSect&)>;
    // The exchanges happen silently before the request. Above 46.92 bar, or with steam at 261 °C,
    // the coil gets steel of 1.5 mm, while exactly 46.92 bar keeps the copper. Air at -21 °C leads
    // to material 2 only with steam; R410A in the same air keeps its 0.4 mm copper.
    const struct
    {
        const char* what;
        Change change;
        qint32 rated;
    } cases[] = {
        {"R410A at 45 °C", [](CBatteriaCondSect&) {}, CoilItem(0, 400)},
        {"47 bar", [](CBatteriaCondSect& c) { c.refrigerant.condensingPressureBar = 47.0; }, CoilItem(4, 1500)},
        {"46.92 bar", [](CBatteriaCondSect& c) { c.refrigerant.condensingPressureBar = 46.92; }, CoilItem(0, 400)},
        {"steam at 261 °C", [](CBatteriaCondSect& c) { c.inputs.fluidCode = 9; c.inputs.fluidInletTempC = 261.0; }, CoilItem(4, 1500)},
        {"steam with air at -21 °C", [](CBatteriaCondSect& c) { c.inputs.fluidCode = 9; c.inputs.fluidInletTempC = 150.0; c.inputs.inletAirTempC = -21.0; }, CoilItem(2, 600)},
        {"R410A with air at -21 °C", [](CBatteriaCondSect& c) { c.inputs.inletAirTempC = -21.0; }, CoilItem(0, 400)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        NextCase(CoilForm::Condenser);
        CBatteriaCondSect& coil = Condenser();
        c.change(coil);

        CoilCalculation::RateCondenser(coil, form, engine.function(), 1, 0.0);

        EXPECT_TRUE(capture.texts().isEmpty()) << qPrintable(capture.texts().join(u'\n'));
        EXPECT_EQ(coil.options.chosenTube, c.rated);
        ASSERT_EQ(engine.calls.size(), 1u);
        // The engine has to receive the exchanged tube. Checking the coil alone would miss a
        // request that was filled in before the exchange.
        EXPECT_EQ(engine.calls[0][CoilIn::TubeMaterial], CoilItemMaterial(c.rated));
    }
}

TEST_F(CoilCalculationTest, AnEvaporatorThatFailsACheckIsNotRated)
{
    using Change = std::function<void(CBatteriaEvapSect&, FakeForm&)>;
    // The case with two faults fixes the order of the checks: a missing geometry is reported
    // before a missing finned face, and only one message appears. Cases that move the evaporating
    // temperature use 4 rows as the duty, so that the outlet target of 14 °C doesn't cause the
    // refusal. An evaporating temperature equal to the condensing one is refused as well.
    const struct
    {
        const char* what;
        Change change;
        int text;
    } cases[] = {
        {"passes", [](CBatteriaEvapSect&, FakeForm&) {}, 0},
        {"no geometry", [](CBatteriaEvapSect&, FakeForm& f) { f.lists.geometry.select(-1); }, 1100000},
        {"no geometry and no finned face", [](CBatteriaEvapSect& c, FakeForm& f) { f.lists.geometry.select(-1); c.m_state.loaded = false; }, 1100000},
        {"P30", [](CBatteriaEvapSect& c, FakeForm&) { c.options.geometry = 13; }, 1000001},
        {"no finned face", [](CBatteriaEvapSect& c, FakeForm&) { c.m_state.loaded = false; }, 47480},
        {"outlet not below the inlet", [](CBatteriaEvapSect& c, FakeForm&) { c.inputs.dutyValue = 27.0; }, 47470},
        {"evaporating above the air", [](CBatteriaEvapSect& c, FakeForm&) { c.inputs.dutyKind = 3; c.inputs.dutyValue = 4.0; c.inputs.fluidInletTempC = 28.0; }, 47470},
        {"outlet not above the evaporating", [](CBatteriaEvapSect& c, FakeForm&) { c.inputs.dutyValue = 5.0; }, 47470},
        {"evaporating at the condensing temperature", [](CBatteriaEvapSect& c, FakeForm&) { c.refrigerant.condensingTempC = 5.0; }, 47490},
        {"no air flow", [](CBatteriaEvapSect& c, FakeForm&) { c.inputs.airFlowM3h = 0.0; }, 47620},
        {"air below -40 °C", [](CBatteriaEvapSect& c, FakeForm&) { c.inputs.dutyKind = 3; c.inputs.dutyValue = 4.0; c.inputs.fluidInletTempC = -45.0; c.inputs.inletAirTempC = -41.0; }, 47490},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        NextCase(CoilForm::Evaporator);
        CBatteriaEvapSect& coil = Evaporator();
        c.change(coil, form);

        CoilCalculation::RateEvaporator(coil, form, engine.function(), 1);

        if (c.text == 0) {
            EXPECT_TRUE(capture.texts().isEmpty()) << qPrintable(capture.texts().join(u'\n'));
            EXPECT_EQ(engine.calls.size(), 1u);
            continue;
        }
        EXPECT_EQ(capture.texts(), Texts({c.text}));
        EXPECT_TRUE(engine.calls.empty());
        EXPECT_EQ(sectionChanged, 1);
    }
}

// Hot inlet air marks the evaporator, which stays incomplete until a rating of cooler air.
TEST_F(CoilCalculationTest, AnEvaporatorTakingAirOf60DegreesIsMarkedUntilItsAirIsCooler)
{
    // The fixture starts with a heating form, so the evaporator's form has to be in place before
    // the builder fills its lists.
    form = FakeForm(CoilForm::Evaporator);
    CBatteriaEvapSect& coil = Evaporator();
    coil.inputs.inletAirTempC = 60.0;

    CoilCalculation::RateEvaporator(coil, form, engine.function(), 1);
    EXPECT_EQ(capture.texts(), Texts({30130}));
    EXPECT_EQ(coil.GetStatusFlag(), 1);

    // One degree under the limit. The flag is not touched between the two calls, so it is the
    // second rating that must lower it.
    coil.inputs.inletAirTempC = 59.0;
    CoilCalculation::RateEvaporator(coil, form, engine.function(), 1);
    EXPECT_EQ(coil.GetStatusFlag(), 0);
    EXPECT_TRUE(coil.IsComplete());
}

// An answer with no code is a failure for both of these coils, whereas the water coil keeps its
// results. The condenser reports it with a general message and sends the change notice; the
// evaporator stays silent and sends none, even when a code brings a message.
TEST_F(CoilCalculationTest, TheCondenserShowsEveryFailureAndTheEvaporatorOnlyOnesWithACode)
{
    const struct
    {
        const char* what;
        bool condenser;
        int error;
        QStringList messages;
        int notices;
    } cases[] = {
        {"condenser, no code", true, 0, Texts({47410}), 1},
        {"condenser, target impossible", true, 3005, Texts({47440}), 1},
        {"evaporator, no code", false, 0, {}, 0},
        {"evaporator, target impossible", false, 3005, Texts({47440}), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        NextCase(c.condenser ? CoilForm::Condenser : CoilForm::Evaporator);
        engine.answer = [&](const CoilRatingInput&) {
            Answer a;
            a.rated = 0;
            a.error = c.error;
            return a;
        };
        // The two sections have different classes and rating calls, so the result is read through
        // their common base to share the checks below.
        CBatteriaSect* coil = nullptr;
        if (c.condenser) {
            CBatteriaCondSect& condenser = Condenser();
            coil = &condenser;
            CoilCalculation::RateCondenser(condenser, form, engine.function(), 1, 0.0);
        } else {
            CBatteriaEvapSect& evaporator = Evaporator();
            coil = &evaporator;
            CoilCalculation::RateEvaporator(evaporator, form, engine.function(), 1);
        }

        EXPECT_EQ(capture.texts(), c.messages);
        EXPECT_EQ(coil->rating.rows, 0);
        EXPECT_EQ(sectionChanged, c.notices);
        EXPECT_TRUE(views.hints.isEmpty());
    }
}

// The advice depends on geometry and rows together: 9 rows bring it on P3012, but 8 rows there or
// 9 rows on P25 do not. It is only advice, so the rows are stored in each case.
TEST_F(CoilCalculationTest, AnEvaporatorOfNineRowsOnP3012IsAdvisedAgainst)
{
    const struct
    {
        const char* what;
        qint16 geometry;
        double rows;
        QStringList messages;
    } cases[] = {
        {"9 rows on P3012", kP3012, 9.0, Texts({30200})},
        {"8 rows on P3012", kP3012, 8.0, {}},
        {"9 rows on P25", kP25, 9.0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        NextCase(CoilForm::Evaporator);
        CBatteriaEvapSect& coil = Evaporator();
        coil.options.geometry = c.geometry;
        form.ShowCoil(coil);
        engine.answer = [&](const CoilRatingInput&) {
            Answer a;
            a.rows = c.rows;
            return a;
        };

        CoilCalculation::RateEvaporator(coil, form, engine.function(), 1);

        EXPECT_EQ(capture.texts(), c.messages);
        EXPECT_EQ(coil.rating.rows, qint16(c.rows));
    }
}

TEST_F(CoilCalculationTest, ACondenserIsNamedAsAVapourCoilAndTakesTheRatedCondensingState)
{
    form = FakeForm(CoilForm::Condenser);
    CBatteriaCondSect& coil = Condenser();
    engine.answer = [](const CoilRatingInput&) { return Answer{}; };
    const CoilRateFunction scripted = engine.function();
    // Wraps the scripted engine so that the request is still recorded, then replaces values the
    // script cannot set: the designation and the condensing state. The wrapper refers to the local
    // function above it, which must live as long as the call.
    const CoilRateFunction rate = [&](const CoilRatingInput& in, CoilRatingResult& out) {
        const int rated = scripted(in, out);
        out.designation = QStringLiteral("AC 3R-1200x900");
        out[CoilOut::CondensingTemperatureOut] = 45.126;
        out[CoilOut::CondensingPressureOut] = 27.344;
        return rated;
    };

    CoilCalculation::RateCondenser(coil, form, rate, 1, 0.25);

    ASSERT_EQ(engine.calls.size(), 1u);
    // The last argument of the call is the fluid flow, and it reaches the engine unchanged.
    EXPECT_EQ(engine.calls[0][CoilIn::FluidFlowLs], 0.25);
    // The leading AC of the engine's name becomes VAP and the rest is kept. No tolerance class is
    // added, unlike the name of a water coil.
    EXPECT_EQ(coil.rating.designation, QStringLiteral("VAP 3R-1200x900"));
    // The condensing temperature and pressure go back into the coil's inputs rounded to two
    // decimals: 45.126 becomes 45.13 and 27.344 becomes 27.34.
    EXPECT_DOUBLE_EQ(coil.inputs.fluidInletTempC, 45.13);
    EXPECT_DOUBLE_EQ(coil.refrigerant.condensingPressureBar, 27.34);
    EXPECT_EQ(sectionChanged, 1);
    EXPECT_EQ(views.hints.size(), 1);
}

// --- The inlet humidity ---------------------------------------------------------------------

// 27 °C air of 50 % at 101.3 kPa: 11.199 g/kg, wet bulb 19.539 °C.
TEST(CoilInletHumidity, EachKindOfHumidityGivesTheRelativeHumidityOfTheSameAir)
{
    const struct
    {
        const char* what;
        // Says how the humidity value is read: 1 for relative humidity in percent, 2 for grams of
        // water per kilogram of air, 3 for the wet bulb temperature in °C.
        qint16 kind;
        double value;
    } cases[] = {
        {"relative humidity", 1, 50.0},
        {"humidity ratio", 2, 11.1988},
        {"wet bulb", 3, 19.5386},
    };
    for (const auto& c : cases) {
        CBatteriaSect coil;
        coil.inputs.inletAirTempC = 27.0;
        coil.inputs.inletHumidityKind = c.kind;
        coil.inputs.inletHumidity = c.value;
        // Needs no unit, form or engine: it works from the coil's inputs alone and leaves the
        // relative humidity in the rating.
        CoilCalculation::ComputeInletHumidity(coil);
        EXPECT_NEAR(coil.rating.inletRhPct, 50.0, 0.001) << c.what;
    }
}

// --- With the real engine -------------------------------------------------------------------

class CoilCalculationEngineTest : public CoilCalculationTest
{
protected:
    CoilRateFunction Rate()
    {
        // Goes straight to the real engine, so these requests are not recorded in the scripted
        // engine's list. The function points into the fixture and must not outlive it.
        return [this](const CoilRatingInput& in, CoilRatingResult& out) { return realEngine.rate(in, out); };
    }
    coillib::CoilEngine realEngine;
};

TEST_F(CoilCalculationEngineTest, TheFourKindsRateStoreAndAreComplete)
{
    // With the real engine the tests ask for bounds and not exact figures, because the coil chosen
    // has a whole number of rows and may do better than its target: cooling to 13 °C or lower,
    // heating to 30 °C or higher. Condensate above 0 shows that the cooling coil also dries the
    // air.
    CBatteriaSect& cooling = CoolingCoil();
    CoilCalculation::RateWaterCoil(cooling, form, Rate());
    EXPECT_TRUE(cooling.IsComplete()) << cooling.rating.rows;
    EXPECT_LE(cooling.rating.outletAirTempC, 13.0);
    EXPECT_GT(cooling.rating.condensateKgh, 0.0);
    EXPECT_TRUE(cooling.rating.designation.endsWith(QStringLiteral("-1")));

    NextCase();
    CBatteriaSect& heating = HeatingCoil();
    heating.inputs.glycolKind = 0;
    heating.inputs.glycolPct = 30.0;
    CoilCalculation::RateWaterCoil(heating, form, Rate());
    EXPECT_TRUE(heating.IsComplete()) << heating.rating.rows;
    EXPECT_GE(heating.rating.outletAirTempC, 30.0);

    NextCase(CoilForm::Condenser);
    CBatteriaCondSect& steam = Condenser();
    steam.inputs.fluidCode = 9;
    steam.inputs.fluidInletTempC = 120.0;
    // Steam changes what the lists offer, so the rule is applied after the fluid is set and the
    // resulting choice is stored in the coil before it is rated.
    form.lists.ApplySteamRule(true);
    form.lists.Store(CoilListFields::Of(steam));
    CoilCalculation::RateCondenser(steam, form, Rate(), 1, 0.0);
    EXPECT_TRUE(steam.IsComplete()) << steam.rating.rows;
    // The condenser is rated for a given 3 rows, so the rows must come back unchanged and the
    // outlet only has to be warmer than the 30 °C air.
    EXPECT_EQ(steam.rating.rows, 3);
    EXPECT_GT(steam.rating.outletAirTempC, 30.0);

    NextCase(CoilForm::Evaporator);
    CBatteriaEvapSect& evaporator = Evaporator();
    CoilCalculation::RateEvaporator(evaporator, form, Rate(), 1);
    EXPECT_TRUE(evaporator.IsComplete()) << evaporator.rating.rows;
    EXPECT_LE(evaporator.rating.outletAirTempC, 14.0);

    EXPECT_TRUE(capture.texts().isEmpty()) << qPrintable(capture.texts().join(u'\n'));
}

TEST_F(CoilCalculationEngineTest, TheSameAirGivenInAnyKindOfHumidityGivesTheSameCoil)
{
    // The same air at 27 °C in the three notations. The first entry, a plain relative humidity, is
    // the reference for the other two.
    const struct
    {
        qint16 kind;
        double value;
    } kinds[] = {{1, 50.0}, {2, 11.1988}, {3, 19.5386}};
    std::vector<qint32> capacities;
    std::vector<qint16> rows;
    for (const auto& k : kinds) {
        NextCase();
        CBatteriaSect& coil = CoolingCoil();
        coil.inputs.inletHumidityKind = k.kind;
        coil.inputs.inletHumidity = k.value;
        CoilCalculation::RateWaterCoil(coil, form, Rate());
        ASSERT_TRUE(coil.IsComplete()) << k.kind;
        EXPECT_NEAR(coil.rating.inletRhPct, 50.0, 0.5) << k.kind;
        capacities.push_back(coil.rating.capacity);
        rows.push_back(coil.rating.rows);
    }
    EXPECT_EQ(rows[1], rows[0]);
    EXPECT_EQ(rows[2], rows[0]);
    // The converted humidities are rounded, so the capacities may differ by half a percent of the
    // reference. The rows, being whole numbers, must be equal.
    EXPECT_NEAR(capacities[1], capacities[0], capacities[0] * 0.005);
    EXPECT_NEAR(capacities[2], capacities[0], capacities[0] * 0.005);
}

// The messages are there in the three sample languages, translated, and each says its own thing.
TEST_F(CoilCalculationTest, EveryMessageOfTheCalculationIsThereInTheThreeLanguages)
{
    // The texts of the refusals and remarks tested above. A number added to the checks belongs
    // here as well, so that a missing translation is noticed.
    const std::vector<int> numbers{1000001, 1100000, 30120, 30130, 30180, 30190, 30200, 47470,
                                   47480,   47490,   47510, 47515, 47560, 47580, 47620};
    for (const QString& name : {QStringLiteral("English"), QStringLiteral("Italiano"), QStringLiteral("Finnish")}) {
        CLanguage language;
        ASSERT_TRUE(language.Open(name));
        QSet<QString> distinct;
        for (int number : numbers) {
            QString text;
            language.GetText(number, text);
            EXPECT_FALSE(text.trimmed().isEmpty()) << qPrintable(name) << ' ' << number;
            distinct.insert(text);
            // The fixture's interface is in English, so InterfaceText gives the English wording. A
            // text equal to it in Italian or Finnish means that it was left untranslated.
            if (name != QStringLiteral("English")) {
                EXPECT_NE(text, InterfaceText(number)) << qPrintable(name) << ' ' << number;
            }
        }
        // The set drops repeated texts, so a size equal to the count of numbers means that no two
        // messages share their wording in that language.
        EXPECT_EQ(distinct.size(), qsizetype(numbers.size())) << qPrintable(name);
    }
}

} // namespace
