/*
 * Rates a run-around pair of recovery coils through RecoveryPairCalculation::Calculate and checks
 * what the engine is sent, what the sections keep and what the form is told. A test builds a unit
 * of one or two sections, fills their inputs, has the fake form store its list choices, and passes
 * section, form and engine function to Calculate. The scripted engine gives its two coils
 * different capacities, temperatures and pressure drops, so a mix-up of the coils shows as a wrong
 * figure. The last tests use the real engine and check physical relations and efficiency bounds.
 * Offer, form, engine and message capture belong to the fixture, so a table test calls NextCase
 * before it builds the next unit.
 */
#include "app/InterfaceText.h"
#include "offer/COffer.h"
#include "offer/CZEFDoc.h"
#include "platform/coillib/CoilCodes.h"
#include "platform/coillib/CoilEngine.h"
#include "platform/messages/MessageBox.h"
#include "platform/values/NumberHelpers.h"
#include "sections/base/SectionChangedNotifier.h"
#include "sections/base/SectionTypeCodes.h"
#include "sections/coils/CBatteriaRecuperoSect.h"
#include "sections/coils/CoilListModel.h"
#include "sections/coils/CoilTestUnit.h"
#include "sections/coils/FanHintRecorder.h"
#include "sections/coils/RecoveryPairCalculation.h"
#include "support/SampleEnglishTest.h"
#include "support/ScopedSectionConfig.h"
#include "support/SectionRow.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

// The calculate command of the run-around pair, with the engine's answers scripted or the real
// engine, on a unit of real sections.

namespace {

using namespace coillib;
using Recovery = CBatteriaRecuperoSect;

// Geometry codes as they stand in options.geometry and coilB.geometry. P30 serves as the geometry
// that the calculation refuses, with text 1000001.
constexpr qint16 kP3012 = 2;
constexpr qint16 kP30 = 13;
constexpr qint16 kP40 = 94;

// Values of pairInputs.role. Describe treats a role other than kExhaustAir as outdoor air, so a
// section with kNoCalculation still gets complete inputs and is stopped by its role alone.
constexpr qint32 kOutdoorAir = 0;
constexpr qint32 kExhaustAir = 1;
constexpr qint32 kNoCalculation = 2;

// The form as the calculation sees it: its two coils' lists, and what it was told to do.
class FakePairForm : public RecoveryPairForm
{
public:
    FakePairForm() : own(CoilForm::RecoveryOwn, InterfaceText), second(CoilForm::RecoverySecond, InterfaceText) {}

    // Handed out by reference, so the calculation sees the selections a test has made:
    // own.geometry.select(-1) before the call is what brings up text 1100000.
    CoilListModel& OwnLists() override { return own; }
    CoilListModel& SecondLists() override { return second; }
    // The log keeps the calls in their order, so a test can check that the inputs are enabled
    // before the results are shown and that no change of geometry was reported in between.
    void EnableInputs() override { log.append(QStringLiteral("inputs")); }
    void EnableLoopControls(bool enabled) override { loopEnabled = enabled; }
    void OwnGeometryChanged() override { log.append(QStringLiteral("own geometry")); }
    void ShowSection() override { ++shown; }
    void ShowResults() override { log.append(QStringLiteral("results")); }
    void ShowSecondCoil(double circuits, double outletC, double outletPercent, double dropPa) override
    {
        // The order is circuits, outlet temperature, outlet humidity, pressure drop; tests compare
        // the whole vector with literals such as {12.0, 9.12, 41.01, 120.25}.
        secondCoil = {circuits, outletC, outletPercent, dropPa};
    }
    void ShowStatus(const QString& text) override { status = text; }
    void MarkEfficiency(bool below) override { efficiencyMarked = below; }
    void MarkMessageLine() override { messageLineMarked = true; }
    void Broadcast(DocumentHint hint) override { hints.append(hint); }

    // The lists of a coil as the form fills them, its choices selected and stored back.
    static void ShowCoil(CoilListModel& lists, CoilListFields fields, int maker)
    {
        // The list is filled before the lookup because findData searches the entries the list
        // holds.
        lists.FillRecoveryGeometryList(maker);
        lists.geometry.select(lists.geometry.findData(*fields.geometry));
        lists.FillRecoveryLists(maker, *fields.finPitchMm);
        lists.Show(fields);
        // The fields point into the section, so storing changes the section itself. A test that
        // alters a geometry or a fin pitch afterwards has to show the pair again, or the lists
        // keep the old choice.
        lists.Store(fields);
    }
    // Both coils are listed for the one maker in the section's options; coil B has no maker of its
    // own here.
    void ShowPair(Recovery& section)
    {
        ShowCoil(own, CoilListFields::Of(section), section.options.maker);
        ShowCoil(second, CoilListFields::OfSecond(section), section.options.maker);
    }

    CoilListModel own;
    CoilListModel second;
    QStringList log;
    int shown = 0;
    // Starts as true, so a false after the calculation proves that EnableLoopControls was called.
    bool loopEnabled = true;
    // Stays empty until ShowSecondCoil is called, which is how a test sees that a section with a
    // partner shows no second coil.
    std::vector<double> secondCoil;
    QString status;
    bool efficiencyMarked = false;
    // Set by MarkMessageLine and never reset by this form, so a table test needs the fresh form
    // that NextCase assigns.
    bool messageLineMarked = false;
    QList<DocumentHint> hints;
};

// What the scripted engine answers for each of its two coils (k = 1 the outdoor-air coil).
double Scripted(PairCoilOut::Offset field, int k)
{
    // The figures with three decimals make rounding visible: an outlet of 12.876 °C is kept as it
    // is for a section's own coil and becomes 12.88 as the second coil's figure.
    switch (field) {
    case PairCoilOut::CoilEfficiency: return k == 1 ? 0.61 : 0.63;
    case PairCoilOut::CoilCapacityKW: return k == 1 ? 45.75 : 45.7;
    case PairCoilOut::CoilRowsOut: return k == 1 ? 8 : 10;
    case PairCoilOut::CoilCircuitsOut: return k == 1 ? 12 : 16;
    case PairCoilOut::CoilFluidVelocity: return 1.0 + 0.1 * k;
    case PairCoilOut::CoilFluidPressureDropKPa: return k == 1 ? 20.456 : 21.444;
    case PairCoilOut::CoilFluidFlowLh: return 5000;
    // The loop is closed: each coil's fluid inlet is the other coil's outlet, 12.5 °C into the
    // first and out of the second, 3.0 °C the other way.
    case PairCoilOut::CoilFluidInletTemperature: return k == 1 ? 12.5 : 3.0;
    case PairCoilOut::CoilFluidOutletTemperature: return k == 1 ? 3.0 : 12.5;
    case PairCoilOut::CoilOutletAirTemperature: return k == 1 ? 9.123 : 12.876;
    case PairCoilOut::CoilOutletRelativeHumidity: return k == 1 ? 41.006 : 85.994;
    case PairCoilOut::CoilAirPressureDropPa: return k == 1 ? 120.254 : 130.756;
    case PairCoilOut::CoilPrice: return k == 1 ? 1500 : 1650;
    case PairCoilOut::CoilCondensateKgh: return k == 1 ? 0.0 : 2.5;
    case PairCoilOut::CoilSurface: return k == 1 ? 80 : 95;
    case PairCoilOut::CoilSensibleRatio: return k == 1 ? 1.0 : 0.9;
    case PairCoilOut::CoilOverallWidth: return k == 1 ? 1300 : 1310;
    case PairCoilOut::CoilOverallHeight: return k == 1 ? 1000 : 1010;
    // A field listed in kCoilFields without a case above is answered with 0 and raises no failure,
    // so a new field needs an entry in both places.
    default: return 0;
    }
}

double Scripted(PairGeometryOut::Offset field, int k)
{
    switch (field) {
    // The fractions show that whole millimetres are cut and not rounded: a depth of 300.7 is
    // stored as 300, and the section length of 450.9 below as 450.
    case PairGeometryOut::BlockCoilDepth: return k == 1 ? 300.7 : 380.2;
    case PairGeometryOut::BlockRowsDepth: return k == 1 ? 280 : 350;
    case PairGeometryOut::BlockConnectionPosition: return k == 1 ? 400 : 420;
    case PairGeometryOut::BlockSectionLength: return k == 1 ? 450.9 : 520;
    case PairGeometryOut::BlockFinThickness: return 0.12;
    case PairGeometryOut::BlockTubeWall: return k == 1 ? 0.4 : 0.6;
    case PairGeometryOut::BlockWeightKg: return k == 1 ? 150 : 180;
    case PairGeometryOut::BlockInternalVolumeM3: return k == 1 ? 0.05 : 0.06;
    default: return 0;
    }
}

// The scripted engine writes the coil fields named here and leaves the others of the result as it
// received them.
constexpr PairCoilOut::Offset kCoilFields[] = {
    PairCoilOut::CoilEfficiency,       PairCoilOut::CoilCapacityKW,            PairCoilOut::CoilRowsOut,
    PairCoilOut::CoilCircuitsOut,      PairCoilOut::CoilFluidVelocity,         PairCoilOut::CoilFluidPressureDropKPa,
    PairCoilOut::CoilFluidFlowLh,      PairCoilOut::CoilFluidInletTemperature, PairCoilOut::CoilFluidOutletTemperature,
    PairCoilOut::CoilOutletAirTemperature, PairCoilOut::CoilOutletRelativeHumidity, PairCoilOut::CoilAirPressureDropPa,
    PairCoilOut::CoilPrice,            PairCoilOut::CoilCondensateKgh,         PairCoilOut::CoilSurface,
    PairCoilOut::CoilSensibleRatio,    PairCoilOut::CoilOverallWidth,          PairCoilOut::CoilOverallHeight,
};
constexpr PairGeometryOut::Offset kBlockFields[] = {
    PairGeometryOut::BlockCoilDepth,    PairGeometryOut::BlockRowsDepth, PairGeometryOut::BlockConnectionPosition,
    PairGeometryOut::BlockSectionLength, PairGeometryOut::BlockFinThickness, PairGeometryOut::BlockTubeWall,
    PairGeometryOut::BlockWeightKg,     PairGeometryOut::BlockInternalVolumeM3,
};

// An engine whose code the test gives; it answers Scripted() and keeps every request.
class ScriptedPairEngine
{
public:
    // With this code the calculation accepts the results, so a test that sets no code of its own
    // expects a rated section.
    int code = PairFlowChosen;
    // Lies below the 0.68 under which the form marks the efficiency; a test that needs a pair
    // without that mark has to raise it.
    double pairEfficiency = 0.655;
    // The first coil's connection. The second coil's is answered as empty, so its size has to be
    // found in its designation.
    QString connection1 = QStringLiteral("1 1/2\"");
    double fluidOutlet1 = 3.0;  // °C, of the outdoor-air coil

    // The function refers to this object and does not copy it: code and figures are read at the
    // moment of the call, and the engine must outlive the function.
    PairRateFunction function()
    {
        return [this](const PairRatingInput& in, PairRatingResult& out) {
            // The request is copied, so it can be compared after Calculate has returned and the
            // sections have changed.
            calls.push_back(in);
            // Coils count from 1 in the records, and 1 is the outdoor-air coil whichever section
            // asked.
            for (int k = 1; k <= 2; ++k) {
                for (PairCoilOut::Offset field : kCoilFields)
                    out[PairRatingResult::coilField(k, field)] = Scripted(field, k);
                for (PairGeometryOut::Offset field : kBlockFields)
                    out[PairRatingResult::geometryField(k, field)] = Scripted(field, k);
            }
            // Has to follow the loop, which has just written the scripted 3.0 °C to the same
            // place; before it, a test's own fluid outlet would be lost.
            out[PairRatingResult::coilField(1, PairCoilOut::CoilFluidOutletTemperature)] = fluidOutlet1;
            out[PairTailOut::PairEfficiency] = pairEfficiency;
            out.designation = {QStringLiteral("RR P40 8R C1 1/2\""), QStringLiteral("RR P40 10R C2\"")};
            out.connection = {connection1, QString()};
            return code;
        };
    }

    std::vector<PairRatingInput> calls;
};

// A new offer on the sample databases with the interface in English, its unit 1300 x 1000 mm
// (1200 x 900 inside) for 8000 m³/h; counts the "section changed" notices.
class RecoveryPairTest : public SampleEnglishTest
{
protected:
    void SetUp() override
    {
        SampleEnglishTest::SetUp();
        document.OnNewDocument();
        offer = document.GetOffer();
        SizeUnit(*offer);
        document.AddView(&views);
        // The previous handler is kept because this one captures the fixture and counts into its
        // member.
        previousHandler = SetSectionChangedHandler([this] { ++sectionChanged; });
    }
    void TearDown() override
    {
        // Handler and view both refer to members of this fixture, so they are taken out before it
        // is destroyed; a later notice would otherwise reach an object that no longer exists.
        SetSectionChangedHandler(previousHandler);
        document.RemoveView(&views);
    }

    // A coil on P40 with 8 rows at 2.5 mm, copper tubes and aluminium fins, in the role's air:
    // the outdoor air -5 °C / 80 %, the exhaust air 22 °C / 40 %; its second coil in the other.
    static void Describe(Recovery& coil, qint32 role)
    {
        const bool outdoor = role != kExhaustAir;
        coil.pairInputs.role = role;
        coil.inputs.airFlowM3h = 8000.0;
        coil.inputs.finnedLengthMm = 1200;
        coil.inputs.finnedHeightMm = 900;
        // The two inlets are 27 K apart, well over the 5 K at which a pair with a partner is
        // refused.
        coil.inputs.inletAirTempC = outdoor ? -5.0 : 22.0;
        coil.inputs.inletHumidity = outdoor ? 80.0 : 40.0;
        coil.coilB.inletAirTempC = outdoor ? 22.0 : -5.0;
        coil.coilB.inletRhPct = outdoor ? 40.0 : 80.0;
        coil.coilB.airFlowM3h = 8000.0;
        coil.coilB.finnedLengthMm = 1200.0;
        coil.coilB.finnedHeightMm = 900.0;
        coil.coilB.rows = 8;
        coil.coilB.geometry = kP40;
        coil.coilB.finPitchMm = 2.5;
        coil.coilB.tubeKind = 1;
        coil.coilB.finKind = 0;
        // The row count is an input and a result in one field: the engine's answer replaces it, so
        // a partner that goes in with 8 rows comes out with 10.
        coil.rating.rows = 8;
        coil.options.geometry = kP40;
        coil.options.finPitchMm = 2.5;
        coil.options.tubeKind = 1;
        coil.options.finKind = 0;
        // An even kind, so the 30 % travel in GlycolPercentEvenKinds and the odd kinds' share
        // stays 0.
        coil.inputs.glycolKind = 2;
        coil.inputs.glycolPct = 30.0;
        // Kind 0 makes fluidLimit the maximum pressure drop. With kind 1 the same 50 is sent as
        // the own coil's circuits, and the pressure drop as 0.
        coil.inputs.fluidLimitKind = 0;
        coil.inputs.fluidLimit = 50.0;
        coil.inputs.fluidInletTempC = 10.0;
    }

    // A unit of one recovery coil (no partner) in the role.
    Recovery& Single(qint32 role)
    {
        BuildSectionRow(*offer, {{SectionType::RunAroundCoil}});
        Recovery& coil = Section(0);
        Describe(coil, role);
        // Comes after Describe, because the lists are selected from the values it has just
        // written.
        form.ShowPair(coil);
        return coil;
    }
    // A unit of two recovery coils, the outdoor-air one first; the form shows the one at index.
    Recovery& Pair(int index)
    {
        // References to sections of an earlier unit must not be used once a new row is built or
        // NextCase has cleared the offer.
        BuildSectionRow(*offer, {{SectionType::RunAroundCoil}, {SectionType::RunAroundCoil}});
        Describe(Section(0), kOutdoorAir);
        Describe(Section(1), kExhaustAir);
        ShowBoth(index);
        return Section(index);
    }
    // The other section's choices as its own form stored them, then this form's section.
    void ShowBoth(int index)
    {
        // A passing form is enough here, since what counts is the choices it stores in the
        // section. The index 1 - index finds the other section in a unit of exactly two, for 0 or
        // 1.
        FakePairForm().ShowPair(Section(1 - index));
        form.ShowPair(Section(index));
    }
    // The cast to a reference throws if the section is of another type, so a wrongly built row
    // fails the test at once.
    Recovery& Section(int index) { return dynamic_cast<Recovery&>(*offer->GetSection(index)); }

    void Calculate(Recovery& coil) { RecoveryPairCalculation::Calculate(coil, form, engine.function()); }

    // A new unit for the next case of a table.
    void NextCase()
    {
        // Sections, engine, messages, form and both counters start afresh, while the offer and its
        // treatment data stay. A case that changes the air pressure therefore has to be undone
        // separately.
        offer->ClearSections();
        engine = {};
        capture.clear();
        form = FakePairForm();
        sectionChanged = 0;
        views.hints.clear();
    }

    // Declared before the document, so it is constructed first and destroyed after it.
    ScopedSectionConfig config;
    CZEFDoc document;
    // Borrowed from the document and not deleted here.
    COffer* offer = nullptr;
    FanHintRecorder views;
    SectionChangedHandler previousHandler;
    int sectionChanged = 0;
    ScriptedPairEngine engine;
    platform::MessageCapture capture;
    FakePairForm form;
};

// Reads one coil's field of a sent record; coil is 1 for the outdoor air and 2 for the exhaust
// air, not the index of a section.
double Sent(const PairRatingInput& in, int coil, PairIn::Offset field)
{
    return in[PairRatingInput::coilField(coil, field)];
}

TEST_F(RecoveryPairTest, TheRoleWithoutCalculationDoesNothing)
{
    Recovery& coil = Single(kNoCalculation);
    // Set beforehand so that the false below proves the calculation clears an earlier rating even
    // when it then does nothing.
    coil.pair.rated = true;
    Calculate(coil);
    EXPECT_TRUE(engine.calls.empty());
    EXPECT_FALSE(coil.pair.rated);
    EXPECT_TRUE(capture.texts().isEmpty());
    EXPECT_EQ(sectionChanged, 0);
}

// In a pair it is the outdoor-air section that calls the engine. The exhaust section sends
// HintPairCalculate and stops; the fake form just records the hint, so no partner answers it and
// the section stays unrated.
TEST_F(RecoveryPairTest, TheExhaustSectionWithAPartnerAsksThePartnerToRate)
{
    Recovery& exhaust = Pair(1);
    Calculate(exhaust);
    EXPECT_TRUE(engine.calls.empty());
    EXPECT_EQ(form.hints, QList<DocumentHint>{HintPairCalculate});
    EXPECT_FALSE(form.loopEnabled);
    EXPECT_FALSE(exhaust.pair.rated);
    EXPECT_TRUE(capture.texts().isEmpty());
}

// The engine takes the outdoor-air coil first whichever section rates: a section in the exhaust
// air without a partner sends the record its mirror in the outdoor air sends, and keeps the same
// figures for the same coils.
TEST_F(RecoveryPairTest, AnExhaustSectionWithoutPartnerMirrorsTheOutdoorSection)
{
    Recovery& outdoor = Single(kOutdoorAir);
    // The second coil is made different from the first in rows, circuits, frame, geometry and
    // pitch, since with two equal coils a wrong order in the record could pass unnoticed.
    outdoor.coilB.rows = 10;
    outdoor.coilB.givenCircuits = 14;
    outdoor.coilB.frameKind = 1;
    outdoor.coilB.geometry = kP3012;
    outdoor.coilB.finPitchMm = 2.0;
    form.ShowPair(outdoor);
    Calculate(outdoor);
    ASSERT_EQ(engine.calls.size(), 1u);
    // A copy, because NextCase replaces the engine together with its list of requests.
    const PairRatingInput sentByOutdoor = engine.calls[0];
    // The figures are copied out for the same reason: the reference to the outdoor section is of
    // no use once NextCase has cleared the sections.
    struct
    {
        qint16 rows, rowsB;
        double outletC, outletPercent, dropPa, fluidDropKPa, fluidInletC, pairEfficiency, outletB;
        QString designation, designationB;
    } const a{outdoor.rating.rows, outdoor.coilB.rows, outdoor.rating.outletAirTempC, outdoor.rating.outletRhPct, outdoor.rating.airDropPa, outdoor.rating.fluidDropKpa,
              outdoor.inputs.fluidInletTempC, outdoor.pair.efficiencyFraction, outdoor.pair.coilBOutletAirTempC, outdoor.rating.designation, outdoor.pair.coilBDesignation};
    EXPECT_EQ(outdoor.rating.overallDimAMm, 1300.0);
    const std::vector<double> secondOfA = form.secondCoil;

    NextCase();
    Recovery& exhaust = Single(kExhaustAir);
    // the mirror: its own coil is the outdoor section's second coil, and the other way round
    exhaust.rating.rows = 10;
    // Circuits given for a section's own coil stand in pairInputs, those for its second coil in
    // coilB.givenCircuits; the mirror has to move the 14 from one to the other.
    exhaust.pairInputs.coilAGivenCircuits = 14;
    exhaust.options.frameKind = 1;
    exhaust.options.geometry = kP3012;
    exhaust.options.finPitchMm = 2.0;
    exhaust.coilB.inletAirTempC = -5.0;
    exhaust.coilB.inletRhPct = 80.0;
    form.ShowPair(exhaust);
    Calculate(exhaust);
    ASSERT_EQ(engine.calls.size(), 1u);
    // The whole record is compared, so the exchange of the coils has to cover every field, not
    // just those checked one by one below.
    EXPECT_EQ(engine.calls[0].values, sentByOutdoor.values);
    EXPECT_EQ(Sent(sentByOutdoor, 1, PairIn::CoilAirTemperature), -5.0) << "the outdoor air is the first coil";
    EXPECT_EQ(Sent(sentByOutdoor, 2, PairIn::CoilCircuits), 14.0);

    EXPECT_TRUE(exhaust.pair.rated);
    EXPECT_EQ(exhaust.rating.rows, 10) << "the engine's second coil";
    EXPECT_EQ(exhaust.coilB.rows, a.rows);
    EXPECT_EQ(a.rowsB, exhaust.rating.rows);
    EXPECT_EQ(RoundToDecimals(exhaust.rating.outletAirTempC, 2), a.outletB) << "the second coil's to two decimals";
    EXPECT_EQ(RoundToDecimals(a.outletC, 2), exhaust.pair.coilBOutletAirTempC);
    EXPECT_EQ(RoundToDecimals(a.outletPercent, 2), exhaust.pair.coilBOutletRhPct);
    EXPECT_EQ(RoundToDecimals(a.dropPa, 2), exhaust.pair.coilBAirDropPa);
    EXPECT_EQ(RoundToDecimals(a.fluidDropKPa, 2), exhaust.pair.coilBFluidDropKpa);
    EXPECT_EQ(a.designation, exhaust.pair.coilBDesignation);
    EXPECT_EQ(a.designationB, exhaust.rating.designation);
    // The exhaust coil's fluid outlet is the outdoor coil's inlet. The script answers 12.5 °C for
    // both, and this has replaced the 10.0 °C that the outdoor section was given.
    EXPECT_EQ(a.fluidInletC, exhaust.inputs.fluidSideValue);
    EXPECT_EQ(exhaust.rating.overallDimAMm, 1310.0);
    EXPECT_EQ(exhaust.rating.blockWeightKg, 180.0);
    EXPECT_EQ(exhaust.pair.efficiencyFraction, a.pairEfficiency);
    // For the exhaust section the second coil is the engine's first: 12 circuits, then 9.123,
    // 41.006 and 120.254 rounded to two decimals.
    EXPECT_EQ(form.secondCoil, (std::vector<double>{12.0, 9.12, 41.01, 120.25}));
    EXPECT_EQ(secondOfA, (std::vector<double>{16.0, 12.88, 85.99, 130.76}));
}

TEST_F(RecoveryPairTest, TheOwnCoilTakesTheEnginesResults)
{
    Recovery& coil = Single(kOutdoorAir);
    coil.options.toleranceClass = 2;
    // Not a whole number of tube pitches: 915 mm holds 22 pitches of 40 mm, and the remainder is
    // dropped, which gives the 880 mm expected below.
    coil.inputs.finnedHeightMm = 915;
    Calculate(coil);
    ASSERT_TRUE(coil.pair.rated);
    // The engine's 45.75 kW is cut, not rounded, in the rating, while pair.capacityKw keeps the
    // full figure.
    EXPECT_EQ(coil.rating.capacity, 45) << "whole kW";
    EXPECT_EQ(coil.pair.capacityKw, 45.75);
    // The tolerance class 2 is appended to the engine's text, here and for the second coil.
    EXPECT_EQ(coil.rating.designation, QStringLiteral("RR P40 8R C1 1/2\"-2"));
    EXPECT_EQ(coil.pair.coilBDesignation, QStringLiteral("RR P40 10R C2\"-2"));
    EXPECT_EQ(coil.rating.connectionSize, QStringLiteral("1 1/2\""));
    EXPECT_EQ(coil.rating.secondConnectionSize, QStringLiteral("1 1/2\""));
    EXPECT_EQ(coil.inputs.fluidSideValue, 3.0);
    EXPECT_EQ(coil.rating.fluidOutletTempC, 3.0);
    EXPECT_EQ(coil.rating.inletRhPct, 80.0) << "the inlet humidity as rated";
    EXPECT_EQ(coil.rating.blockDepthWholeMm, 300);
    EXPECT_EQ(coil.rating.sectionLengthMm, 450);
    EXPECT_EQ(coil.rating.tubeWallMm, 0.4);
    EXPECT_EQ(coil.rating.referenceTubeWallMm, 0.4);
    EXPECT_EQ(coil.inputs.finnedHeightMm, 880) << "whole P40 tube pitches";
    EXPECT_EQ(coil.rating.productionHeightMm, 880.0);
    EXPECT_EQ(coil.rating.productionLengthMm, 1200.0);
    // The face is the trimmed one: 8000 m³/h is 2.222 m³/s, and through 1.2 x 0.88 m this gives
    // about 2.10 m/s. The 915 mm as entered would give less.
    EXPECT_NEAR(coil.rating.faceVelocityMs, 8000.0 / 3600.0 / (1.2 * 0.88), 1e-12);
    EXPECT_NEAR(coil.rating.coilBFaceVelocityMs, 8000.0 / 3600.0 / (1.2 * 0.88), 1e-12) << "coil B on P40 too";
    EXPECT_EQ(coil.pair.coilAEfficiencyFraction, 0.63) << "without a partner the second coil's";
    EXPECT_EQ(coil.pair.coilBEfficiencyFraction, 0.63);
    EXPECT_EQ(coil.pair.efficiencyFraction, 0.655);
    // The pair's efficiency is stored as a fraction and returned in percent.
    EXPECT_DOUBLE_EQ(coil.GetRecoveryEfficiency(), 65.5);
    EXPECT_EQ(form.log, (QStringList{QStringLiteral("inputs"), QStringLiteral("results")}));
    EXPECT_EQ(sectionChanged, 1);
    EXPECT_EQ(views.hints, (QList<std::pair<bool, bool>>{{false, false}}));
}

// With a partner the second coil is described by the partner's own inputs and its results go into
// the partner's own rating. The loop's glycol and safety are taken over from the section that
// rates.
TEST_F(RecoveryPairTest, ThePartnerTakesTheSecondCoilAndIsRatedToo)
{
    Recovery& outdoor = Pair(0);
    Recovery& exhaust = Section(1);
    exhaust.options.toleranceClass = 2;
    // Entered as the partner's own coil, and sent as the circuits of the engine's second coil.
    exhaust.pairInputs.coilAGivenCircuits = 18;
    outdoor.inputs.safetyPct = 5.0;
    outdoor.inputs.glycolPct = 25.0;
    Calculate(outdoor);
    ASSERT_EQ(engine.calls.size(), 1u);
    const PairRatingInput& sent = engine.calls[0];
    EXPECT_EQ(Sent(sent, 2, PairIn::CoilCircuits), 18.0) << "the partner's circuits";
    EXPECT_EQ(Sent(sent, 2, PairIn::CoilAirTemperature), 22.0) << "the partner's inlet";
    EXPECT_EQ(exhaust.inputs.glycolPct, 25.0) << "the loop is one";
    EXPECT_EQ(exhaust.inputs.safetyPct, 5.0);
    EXPECT_EQ(exhaust.coilB.inletAirTempC, -5.0) << "the partner's second coil is this one";

    EXPECT_TRUE(outdoor.pair.rated);
    EXPECT_TRUE(exhaust.pair.rated);
    EXPECT_EQ(form.hints, QList<DocumentHint>{HintPairRated});
    EXPECT_EQ(exhaust.rating.designation, QStringLiteral("RR P40 10R C2\"-2")) << "with its own tolerance";
    EXPECT_EQ(exhaust.rating.rows, 10);
    EXPECT_EQ(exhaust.coilB.rows, 8);
    EXPECT_EQ(exhaust.rating.overallDimAMm, 1310.0);
    EXPECT_EQ(exhaust.rating.overallDimBMm, 1010.0);
    EXPECT_EQ(exhaust.rating.libraryPrice, 1650.0);
    EXPECT_EQ(exhaust.pair.partnerOutletAirTempC, outdoor.rating.outletAirTempC);
    EXPECT_EQ(exhaust.pair.coilAEfficiencyFraction, 0.63);
    // Seen from the partner the coils change places, so its coil B has the 0.61 of the outdoor-air
    // coil.
    EXPECT_EQ(exhaust.pair.coilBEfficiencyFraction, 0.61);
    EXPECT_EQ(exhaust.pair.efficiencyFraction, 0.655);
    EXPECT_EQ(exhaust.rating.connectionSize, QStringLiteral("2\"")) << "from its designation";
    // The outdoor section's coil B results are blanked, with an empty text and -99.0 for the
    // figures, because the second coil's results are now held by the partner.
    EXPECT_TRUE(outdoor.pair.coilBDesignation.isEmpty());
    EXPECT_EQ(outdoor.pair.coilBOutletAirTempC, -99.0);
    EXPECT_EQ(outdoor.pair.coilBOutletRhPct, -99.0);
    EXPECT_EQ(outdoor.pair.coilBAirDropPa, -99.0);
    EXPECT_EQ(outdoor.pair.coilAEfficiencyFraction, 0.61);
    EXPECT_TRUE(form.secondCoil.empty());
}

// Each case spoils one input of a section that could otherwise be rated, and the calculation has
// to stop before the engine is called. The temperature cases lie half a degree beyond their limit.
TEST_F(RecoveryPairTest, InputsThatFailStopTheCalculation)
{
    const struct
    {
        const char* what;
        std::function<void(Recovery&, FakePairForm&)> change;
        int text;  // 0: refused without a message
    } cases[] = {
        {"no geometry chosen", [](Recovery&, FakePairForm& f) { f.own.geometry.select(-1); }, 1100000},
        {"P30", [](Recovery& c, FakePairForm&) { c.options.geometry = kP30; }, 1000001},
        {"no finned face", [](Recovery& c, FakePairForm&) { c.m_state.loaded = false; }, 0},
        {"no maximum pressure drop", [](Recovery& c, FakePairForm&) { c.inputs.fluidLimit = 0.0; }, 47560},
        {"no air flow", [](Recovery& c, FakePairForm&) { c.inputs.airFlowM3h = 0.0; }, 47620},
        {"fluid above 140 °C on P3012",
         [](Recovery& c, FakePairForm& f) {
             // The form is shown again so that its lists hold P3012 too. The 140.5 °C set
             // afterwards is too hot for this geometry but far below the 260 °C of P40.
             c.options.geometry = kP3012;
             f.ShowPair(c);
             c.inputs.fluidInletTempC = 140.5;
         },
         47490},
        {"fluid above 260 °C on P40", [](Recovery& c, FakePairForm&) { c.inputs.fluidInletTempC = 260.5; }, 47490},
        {"outdoor air below -40 °C", [](Recovery& c, FakePairForm&) { c.inputs.inletAirTempC = -40.5; }, 47490},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        NextCase();
        Recovery& coil = Single(kOutdoorAir);
        // Applied after Single, whose Describe would write over the change.
        c.change(coil, form);
        Calculate(coil);
        EXPECT_TRUE(engine.calls.empty());
        EXPECT_FALSE(coil.pair.rated);
        EXPECT_EQ(capture.texts(), c.text ? QStringList{InterfaceText(c.text)} : QStringList());
        // Refused inputs still send one notice, unlike a refusal by the engine's code, which sends
        // none.
        EXPECT_EQ(sectionChanged, 1);
    }
    // the second maker's coils are not held to the library's limits
    NextCase();
    Recovery& second = Single(kOutdoorAir);
    second.options.maker = 2;
    second.inputs.inletAirTempC = -40.5;
    Calculate(second);
    EXPECT_EQ(engine.calls.size(), 1u);
}

// At 110 °C the 0.35 mm tube chosen for P3012 gives way to one of 0.40 mm of material 0. The
// change is written back to the section's options, and the record carries the new wall.
TEST_F(RecoveryPairTest, HotFluidTakesAThickerTube)
{
    Recovery& coil = Single(kOutdoorAir);
    coil.options.geometry = kP3012;
    form.ShowPair(coil);
    ASSERT_EQ(CoilItemThicknessUm(coil.options.chosenTube), 350);
    // Set after the form has stored its choice, so the thicker tube below comes from the
    // calculation and not from the lists.
    coil.inputs.fluidInletTempC = 110.0;
    Calculate(coil);
    EXPECT_EQ(CoilItemMaterial(coil.options.chosenTube), 0);
    EXPECT_EQ(CoilItemThicknessUm(coil.options.chosenTube), 400);
    EXPECT_EQ(coil.options.tubeKind, 2);
    ASSERT_EQ(engine.calls.size(), 1u);
    EXPECT_EQ(Sent(engine.calls[0], 1, PairIn::CoilTubeWall), 0.4);
}

// These refusals go to the form's status line, without a message box. The limit itself is refused:
// with -5 °C outdoors a partner inlet of 0.0 °C is 5 K away and fails, while 0.01 °C passes.
TEST_F(RecoveryPairTest, APairOfOneSideOrOfCloseInletsIsRefusedInTheStatusLine)
{
    const struct
    {
        const char* what;
        std::function<void(Recovery& partner)> change;
    } cases[] = {
        {"inlets 5 K apart", [](Recovery& p) { p.inputs.inletAirTempC = 0.0; }},
        {"both in the outdoor air", [](Recovery& p) { p.pairInputs.role = kOutdoorAir; }},
        {"the partner without finned face", [](Recovery& p) { p.m_state.loaded = false; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        NextCase();
        Recovery& outdoor = Pair(0);
        c.change(Section(1));
        Calculate(outdoor);
        EXPECT_TRUE(engine.calls.empty());
        EXPECT_EQ(form.status, InterfaceText(166980));
        EXPECT_TRUE(capture.texts().isEmpty());
    }
    NextCase();
    Recovery& outdoor = Pair(0);
    Section(1).inputs.inletAirTempC = 0.01;
    Calculate(outdoor);
    EXPECT_EQ(engine.calls.size(), 1u) << "more than 5 K apart";
    EXPECT_TRUE(form.status.isEmpty());
}

// The code decides two things separately, a message and whether the results are kept: 2008 gives a
// message and still rates, 8001 refuses without a word.
TEST_F(RecoveryPairTest, TheEnginesCodesDecideMessagesAndResults)
{
    const struct
    {
        int code;
        int text;  // 0: none
        bool rated;
    } cases[] = {
        {-1, 47400, false},  {-2, 47400, false},  {150, 47415, false}, {2008, 47430, true},
        {0, 0, true},        {2101, 0, true},     {41100, 0, true},    {41110, 0, true},
        {41120, 0, true},    {1001, 47401, false}, {6001, 47460, false}, {8001, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        NextCase();
        Recovery& coil = Single(kOutdoorAir);
        // Cleared so that 0.70 afterwards shows stored results, and 0.0 shows that a refused
        // answer left the section's figure alone.
        coil.pair.efficiencyFraction = 0.0;
        engine.code = c.code;
        engine.pairEfficiency = 0.70;
        Calculate(coil);
        EXPECT_EQ(capture.texts(), c.text ? QStringList{InterfaceText(c.text)} : QStringList());
        EXPECT_EQ(coil.pair.rated, c.rated);
        EXPECT_EQ(coil.pair.efficiencyFraction, c.rated ? 0.70 : 0.0) << "results stored";
        EXPECT_EQ(sectionChanged, c.rated ? 1 : 0);
    }
}

TEST_F(RecoveryPairTest, TheRecordCarriesTheLoopAndTheCoils)
{
    const struct
    {
        const char* what;
        std::function<void(Recovery&)> change;
        // A plain int, since some cases add PairInCoil2Stride to a field's offset to reach the
        // same field of the second coil.
        int offset;
        double expected;
    } cases[] = {
        {"glycol 0 %: odd kinds' share", [](Recovery& c) { c.inputs.glycolPct = 0.0; }, PairIn::GlycolPercentOddKinds, 0},
        {"glycol 0 %: even kinds' share", [](Recovery& c) { c.inputs.glycolPct = 0.0; }, PairIn::GlycolPercentEvenKinds, 0},
        {"glycol 0 %: no family", [](Recovery& c) { c.inputs.glycolPct = 0.0; }, PairIn::GlycolFamily, 0},
        {"kind 1: its share", [](Recovery& c) { c.inputs.glycolKind = 1; }, PairIn::GlycolPercentOddKinds, 30},
        {"kind 1: not the other share", [](Recovery& c) { c.inputs.glycolKind = 1; }, PairIn::GlycolPercentEvenKinds, 0},
        {"kind 1: propylene", [](Recovery& c) { c.inputs.glycolKind = 1; }, PairIn::GlycolFamily, 1},
        {"kind 2: its share", [](Recovery&) {}, PairIn::GlycolPercentEvenKinds, 30},
        {"kind 2: ethylene", [](Recovery&) {}, PairIn::GlycolFamily, 2},
        {"kind 3: ethylene", [](Recovery& c) { c.inputs.glycolKind = 3; }, PairIn::GlycolFamily, 2},
        {"maximum pressure drop given", [](Recovery&) {}, PairIn::PairMaxFluidPressureDrop, 50},
        {"circuits given: no pressure drop", [](Recovery& c) { c.inputs.fluidLimitKind = 1; }, PairIn::PairMaxFluidPressureDrop, 0},
        {"circuits given: the own coil's", [](Recovery& c) { c.inputs.fluidLimitKind = 1; }, PairIn::CoilCircuits, 50},
        {"own circuits", [](Recovery& c) { c.pairInputs.coilAGivenCircuits = 24; }, PairIn::CoilCircuits, 24},
        {"air flow at the standard atmosphere", [](Recovery&) {}, PairIn::CoilAirFlow, 8000},
        {"air flow at a lower pressure",
         [](Recovery& c) { c.m_pUnit->EditTreatment().m_dAirPressure = 91192.5; }, PairIn::CoilAirFlow, 7200},
        {"loop flow", [](Recovery& c) { c.rating.loopFluidFlowLh = 4800.0; }, PairIn::LoopFlowLh, 4800},
        {"loop flow of the second coil", [](Recovery& c) { c.rating.loopFluidFlowLh = 4800.0; },
         PairIn::LoopFlowLh + PairInCoil2Stride, 4800},
        {"frame 0", [](Recovery& c) { c.options.frameKind = 0; }, PairIn::CoilFrame, 11},
        {"frame 1", [](Recovery& c) { c.options.frameKind = 1; }, PairIn::CoilFrame, 16},
        {"frame 2", [](Recovery& c) { c.options.frameKind = 2; }, PairIn::CoilFrame, 25},
        {"frame 3", [](Recovery& c) { c.options.frameKind = 3; }, PairIn::CoilFrame, 15},
        {"second frame", [](Recovery& c) { c.coilB.frameKind = 0; }, PairIn::CoilFrame + PairInCoil2Stride, 11},
        {"AISI 304 tube asks for frame 1",
         [](Recovery& c) {
             // The tube overrides the chosen frame: frame 3 alone would be sent as 15, but with
             // this tube the record carries the 16 of frame 1.
             c.options.frameKind = 3;
             c.options.tubeKind = 8;  // material 2, 0.60 mm
         },
         PairIn::CoilFrame, 16},
        {"AISI 316L tube asks for frame 2", [](Recovery& c) { c.options.tubeKind = 10; }, PairIn::CoilFrame, 25},
        {"AISI 316L tube keeps frame 1",
         [](Recovery& c) {
             // Frame 1 is good enough for this tube and is kept as 16, although the case before
             // ends at 25, the code of frame 2.
             c.options.frameKind = 1;
             c.options.tubeKind = 10;
         },
         PairIn::CoilFrame, 16},
        {"fin thickness as chosen", [](Recovery&) {}, PairIn::CoilFinThickness, 0.11},
        {"pre-painted fin at 5 mm pitch on P40 is rated at 0.25 mm",
         [](Recovery& c) {
             // On P40 the fin is rated at 0.25 mm from some pitch on, and that pitch depends on
             // the fin: pre-painted has 0.11 at 4 mm and 0.25 at 5 mm, aluminium has 0.11 at 7 mm
             // and 0.25 at 8 mm.
             c.options.finKind = 1;
             c.options.finPitchMm = 5.0;
         },
         PairIn::CoilFinThickness, 0.25},
        {"pre-painted fin at 4 mm pitch on P40", [](Recovery& c) { c.options.finKind = 1; c.options.finPitchMm = 4.0; },
         PairIn::CoilFinThickness, 0.11},
        {"aluminium fin at 8 mm pitch on P40", [](Recovery& c) { c.options.finPitchMm = 8.0; }, PairIn::CoilFinThickness,
         0.25},
        {"aluminium fin at 7 mm pitch on P40", [](Recovery& c) { c.options.finPitchMm = 7.0; }, PairIn::CoilFinThickness,
         0.11},
        {"tolerance", [](Recovery& c) { c.options.toleranceClass = 2; }, PairIn::PairUnused424, 2},
        {"safety", [](Recovery& c) { c.inputs.safetyPct = 4.5; }, PairIn::PairUnused432, 4.5},
        {"minimum efficiency", [](Recovery&) {}, PairIn::MinimumEfficiency, 68},
        {"the record's constant", [](Recovery&) {}, PairIn::PairUnused408, 2.1},
        {"sizes as stored", [](Recovery&) {}, PairIn::SizesFollowUnit, 0},
        {"second coil's width", [](Recovery& c) { c.coilB.finnedLengthMm = 1100.0; }, PairIn::CoilWidth + PairInCoil2Stride, 1100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        NextCase();
        // Set for each case because NextCase leaves it alone and one case lowers it. The air flow
        // is sent in proportion to the pressure: 91192.5 / 101325 is 0.9, so 8000 m³/h becomes
        // 7200.
        offer->EditTreatment().m_dAirPressure = 101325.0;
        Recovery& coil = Single(kOutdoorAir);
        c.change(coil);
        // Needed after the change, so that the lists agree with the altered pitch, fin or tube
        // when the calculation reads them.
        form.ShowPair(coil);
        Calculate(coil);
        ASSERT_EQ(engine.calls.size(), 1u);
        EXPECT_NEAR(engine.calls[0][c.offset], c.expected, 1e-9);
    }
}

TEST_F(RecoveryPairTest, AConnectionComesFromTheDesignationWhenTheEngineGivesNone)
{
    // The size is the text after the C up to and including the inch sign; the tolerance suffix is
    // left off.
    EXPECT_EQ(RecoveryPairCalculation::ConnectionFromDesignation(QStringLiteral("RR P40 8R C1 1/2\"-1")),
              QStringLiteral("1 1/2\""));
    // A dash before the C must not end the search, and the blank after the C is dropped.
    EXPECT_EQ(RecoveryPairCalculation::ConnectionFromDesignation(QStringLiteral("RR-C 1\"-1")), QStringLiteral("1\""));
    // With nothing after the C, or with no C at all as in the next line, the result is empty and
    // not a piece of the designation.
    EXPECT_EQ(RecoveryPairCalculation::ConnectionFromDesignation(QStringLiteral("RR P40-8RC")), QString());
    EXPECT_EQ(RecoveryPairCalculation::ConnectionFromDesignation(QStringLiteral("RR P40 8R-1")), QString());

    Recovery& coil = Single(kOutdoorAir);
    // Now both of the engine's connections are empty, and the first coil's size has to come from
    // its scripted designation.
    engine.connection1.clear();
    Calculate(coil);
    EXPECT_EQ(coil.rating.connectionSize, QStringLiteral("1 1/2\""));
    EXPECT_EQ(coil.rating.connectionPosition, 400.0) << "the engine's";
}

// Kinds 0 and 1 give one freezing point and kinds 2 and 3 another at the same share. Plain water
// is not quite the same for both groups: at 0 % kind 0 gives -0.02 °C and kind 2 gives 0.0.
TEST_F(RecoveryPairTest, TheLoopsFreezingPointFollowsItsGlycol)
{
    const struct
    {
        qint16 kind;
        double percent;
        double expectedC;
    } cases[] = {
        {0, 30.0, -13.13}, {1, 30.0, -13.13}, {2, 30.0, -14.63}, {3, 30.0, -14.63},
        {0, 20.0, -6.90},  {2, 20.0, -8.00},  {0, 0.0, -0.02},   {2, 0.0, 0.0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(RecoveryPairCalculation::LoopFreezingPointC(c.kind, c.percent), c.expectedC)
            << c.kind << " " << c.percent;
}

TEST_F(RecoveryPairTest, ALowEfficiencyAndAFreezingLoopAreTold)
{
    const QString low = InterfaceText(119956);
    const QString freezing = InterfaceText(47900);
    // ethylene glycol at 10 % freezes at -3.32 °C
    const struct
    {
        const char* what;
        double pairEfficiency;
        double glycolPercent;
        double fluidOutletC;
        QString message;
    } cases[] = {
        {"68 %", 0.68, 30.0, 3.0, QString()},
        {"67 %", 0.67, 30.0, 3.0, low},
        {"68 %, the loop at its freezing point", 0.68, 10.0, -3.32, QString()},
        {"68 %, the loop freezes", 0.68, 10.0, -3.33, freezing},
        {"67 %, the loop freezes", 0.67, 10.0, -5.0, low + QStringLiteral(" - ") + freezing},
        {"67 % with water at 0 °C", 0.67, 0.0, 0.0, low},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        NextCase();
        Recovery& coil = Single(kOutdoorAir);
        // An old text that has to go in every case, also where the new message is empty.
        coil.pair.message = QStringLiteral("before");
        coil.inputs.glycolPct = c.glycolPercent;
        engine.pairEfficiency = c.pairEfficiency;
        // The outdoor-air coil's outlet is the loop's cold end, 3.0 against 12.5 °C in the script,
        // and it is the temperature held against the freezing point.
        engine.fluidOutlet1 = c.fluidOutletC;
        Calculate(coil);
        EXPECT_EQ(coil.pair.message, c.message);
        EXPECT_EQ(form.efficiencyMarked, c.pairEfficiency < 0.68);
        // The freezing text stands last in a joined message, so its ending tells whether the
        // message line should be marked; an empty message does not end with it.
        EXPECT_EQ(form.messageLineMarked, c.message.endsWith(freezing));
    }
}

// --- With the real engine -------------------------------------------------------------------

class RecoveryPairEngineTest : public RecoveryPairTest
{
protected:
    // Takes the place of the scripted engine's function and returns the real engine's code
    // unchanged; it refers to realEngine, so it must not outlive the fixture.
    PairRateFunction Rate()
    {
        return [this](const PairRatingInput& in, PairRatingResult& out) { return realEngine.ratePair(in, out); };
    }
    // The pair of the sample unit with water in the loop, the outdoor section rating it; both
    // coils 1200 x 900 mm unless told.
    void RatePair(qint16 geometry, qint16 rows, double finPitchMm, double widthMm = 1200.0,
                  double heightMm = 900.0)
    {
        Recovery& outdoor = Pair(0);
        for (Recovery* coil : {&outdoor, &Section(1)}) {
            coil->options.geometry = geometry;
            coil->rating.rows = rows;
            coil->options.finPitchMm = finPitchMm;
            // A share of 0 % makes the loop plain water.
            coil->inputs.glycolPct = 0.0;
            // Describe's fluidLimitKind of 0 still holds, so this is a maximum pressure drop,
            // twice that of the scripted tests.
            coil->inputs.fluidLimit = 100.0;
            // Each section describes both coils, its own and the second, so the size is written to
            // both to keep the two sections in agreement.
            coil->inputs.finnedLengthMm = coil->coilB.finnedLengthMm = widthMm;
            coil->inputs.finnedHeightMm = coil->coilB.finnedHeightMm = heightMm;
        }
        // Pair has already shown both sections, but with Describe's P40 at 2.5 mm; showing them
        // again brings the lists to the geometry and pitch set here.
        ShowBoth(0);
        // Called directly, because the fixture's Calculate would pass the scripted engine.
        RecoveryPairCalculation::Calculate(outdoor, form, Rate());
    }
    coillib::CoilEngine realEngine;
};

TEST_F(RecoveryPairEngineTest, APairOfTwoSectionsRatesBothAndTheEcodesignCheckReadsIt)
{
    // the deepest pair the form offers: 14 rows of P3012 at 2.0 mm, 2.06 m/s through 1200 x 900 mm
    RatePair(kP3012, 14, 2.0);
    Recovery& outdoor = Section(0);
    Recovery& exhaust = Section(1);
    // Stops the test and prints the captured messages, which tell why the calculation refused the
    // pair.
    ASSERT_TRUE(outdoor.pair.rated) << qPrintable(capture.texts().join(u'\n'));
    EXPECT_TRUE(outdoor.IsComplete());
    EXPECT_TRUE(exhaust.IsComplete());
    EXPECT_GT(outdoor.pair.capacityKw, 10.0);
    // The two coils share one loop, so their capacities have to agree; one part in a thousand is
    // allowed for the engine's numerical result.
    EXPECT_NEAR(outdoor.pair.capacityKw / exhaust.pair.capacityKw, 1.0, 1e-3) << "what the loop takes it gives";
    EXPECT_GT(outdoor.rating.outletAirTempC, outdoor.inputs.inletAirTempC);
    EXPECT_LT(exhaust.rating.outletAirTempC, exhaust.inputs.inletAirTempC);
    EXPECT_GT(outdoor.GetRecoveryEfficiency(), 62.0);
    EXPECT_DOUBLE_EQ(exhaust.GetRecoveryEfficiency(), outdoor.GetRecoveryEfficiency());
    // Comes after the rating, since the check takes its recovery efficiency from the rated pair,
    // as percent and not as the stored fraction.
    offer->CheckEcodesignTier1();
    EXPECT_DOUBLE_EQ(offer->Ecodesign().m_dRecoveryEfficiency, outdoor.pair.efficiencyFraction * 100.0);
}

// The deepest pair falls just short of the 68 % at 2.06 m/s; the sample run-around unit slows the
// air to 8000 m³/h through 1500 x 1100 mm, 1.35 m/s, and its pair meets the minimum, so the
// ecodesign check finds an efficiency that gives the unit a fan-power limit.
TEST_F(RecoveryPairEngineTest, TheDeepestPairAtTheSampleUnitsFaceVelocityMeetsTheMinimum)
{
    RatePair(kP3012, 14, 2.0, 1500.0, 1100.0);
    Recovery& outdoor = Section(0);
    ASSERT_TRUE(outdoor.pair.rated) << qPrintable(capture.texts().join(u'\n'));
    // The rows, geometry and pitch are those of the test before; the larger face and its slower
    // air are what lift the pair to the minimum.
    EXPECT_GE(outdoor.GetRecoveryEfficiency(), 68.0);
    EXPECT_FALSE(form.efficiencyMarked);
    offer->CheckEcodesignTier1();
    EXPECT_GE(offer->Ecodesign().m_dRecoveryEfficiency, 68.0);
    EXPECT_GT(offer->Ecodesign().m_dSfpLimitTier1, 0.0);
}

// The real engine's counterpart to the scripted low-efficiency cases: 8 rows of P40 at 2.5 mm are
// rated all the same, and the shortfall is told by the mark and the section's message.
TEST_F(RecoveryPairEngineTest, AShallowPairFallsShortOfTheMinimum)
{
    RatePair(kP40, 8, 2.5);
    Recovery& outdoor = Section(0);
    ASSERT_TRUE(outdoor.pair.rated) << qPrintable(capture.texts().join(u'\n'));
    EXPECT_LT(outdoor.GetRecoveryEfficiency(), 68.0);
    EXPECT_TRUE(form.efficiencyMarked);
    // The comparison is exact, so it also shows that no freezing text was added for the loop of
    // plain water.
    EXPECT_EQ(outdoor.pair.message, InterfaceText(119956));
}

} // namespace
