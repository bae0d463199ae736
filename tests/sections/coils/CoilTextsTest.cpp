/*
 * Checks the texts a coil section gives to its data sheet, description and price detail, first as
 * single values and then on whole printed sheets. CoilTextsBase starts the program on the sample
 * databases with one sized unit; CoilTexts replaces the language's texts by numbered ones, and
 * CoilSheets adds the shipped layouts to that. CoilDocuments works from the base with real texts
 * and coils rated by the engine. The path for a sheet is: set up the coil, LoadGridTemplate,
 * ApplyGridCellCodes, PrintDataGrid, then read the printed page back. Application object and
 * languages are global, so each fixture undoes its changes in TearDown.
 */
#include "app/CLanguage.h"
#include "app/CZEFApp.h"
#include "app/InterfaceText.h"
#include "platform/coillib/CoilEngine.h"
#include "platform/grid/GridLayoutFile.h"
#include "platform/grid/GridPrinter.h"
#include "platform/messages/MessageBox.h"
#include "platform/values/NumberHelpers.h"
#include "reports/CPrnGridView.h"
#include "reports/PdfProbe.h"
#include "sections/base/RecordingDataSheetRows.h"
#include "sections/base/SectionTypeCodes.h"
#include "sections/coils/CBatteriaCondSect.h"
#include "sections/coils/CBatteriaEvapSect.h"
#include "sections/coils/CBatteriaRecuperoSect.h"
#include "sections/coils/CBatteriaSect.h"
#include "sections/coils/CoilCheck.h"
#include "sections/coils/CoilListModel.h"
#include "sections/coils/CoilRatingCollector.h"
#include "sections/coils/CoilTestUnit.h"
#include "support/OfferBackedUnit.h"
#include "support/SectionRow.h"
#include "support/SourceTree.h"
#include "support/TestArtefacts.h"
#include "support/TestDatabases.h"
#include "support/TestTexts.h"
#include "support/TestWorkingFolder.h"

#include <gtest/gtest.h>

#include <QImage>

#include <functional>
#include <stdexcept>
#include <utility>

// The coil kinds' description lines, data-sheet codes, price-detail rows and sheets on the sample
// databases. The code and row cases run on texts of the test's own, which show their number and
// keep their placeholders, so that an expected string says where each of its parts comes from.

// failures show the texts, not their bytes
static void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace {

using namespace SectionType;

// The replacement texts, built once at start-up. A result such as "<47345 <103620> 30>" therefore
// shows that text 47345 was used, with text 103620 in its first place and the share in its second.
const QList<std::pair<int, QString>> kTexts = [] {
    QList<std::pair<int, QString>> texts;
    for (int number : {102140, 102145, 102150, 102155, 102160, 102165, 102170, 102175, 102180, 102185, 102190,
                       102195, 98140, 97130, 100510, 100190, 100520, 47340, 103620, 103625, 103630, 103640, 103650,
                       90890, 103151, 103152, 103153, 103154, 103155, 47010, 47020, 47030, 47298, 47221, 47222,
                       47223, 47224, 92310, 92320, 92330, 92060, 92190, 92050, 92070, 92200, 92140, 98000, 98005,
                       98010, 98014, 167480, 98290, 98300, 14551, 147893, 166780, 166790, 166830, 166840,
                       166850, 166860, 10210, 103150})
        texts.append({number, QStringLiteral("<%1>").arg(number)});
    // These texts have one place to fill, and the number in front tells them apart after (V1) has
    // been replaced.
    for (int number : {102400, 100910, 47165, 47166, 47167, 47168})
        texts.append({number, QStringLiteral("<%1 (V1)>").arg(number)});
    texts.append({100810, QStringLiteral("<100810 (V10)>")});
    texts.append({47345, QStringLiteral("<47345 (V1) (V2)>")});
    // The places stand in the order V10, V1, so the material comes before the count: "<100811
    // stainless too 2>".
    texts.append({100811, QStringLiteral("<100811 (V10) (V1)>")});
    // The materials are plain words, so they can be told from the text around them. 98150 and
    // 98181 differ on purpose in the expected strings: a drain pan and a separator do not take the
    // same stainless text.
    texts.append({98150, QStringLiteral("stainless")});
    texts.append({98160, QStringLiteral("galvanised")});
    texts.append({98170, QStringLiteral("aluminium")});
    texts.append({98180, QStringLiteral("polypropylene")});
    texts.append({98181, QStringLiteral("stainless too")});
    return texts;
}();

// The program on the sample databases, a unit of SAMPLE 03 of 1300 x 1000 mm for 8000 m³/h, with
// English as both languages.
class CoilTextsBase : public testing::Test
{
protected:
    // The steps build on each other: the databases come before the application start, and the unit
    // is sized once the program runs. Each ASSERT returns from this function only, so a derived
    // SetUp has to ask whether it may go on.
    void SetUp() override
    {
        ZEF_REQUIRE_DATABASES(folder);
        // If the start fails, the messages captured until then are printed as the reason.
        ASSERT_TRUE(theApp.InitInstance()) << qPrintable(capture.texts().join(u'\n'));
        SizeUnit(offer);
        offer.EditUnit().m_nIdModel = 3;
    }
    // The application instance ends first and the languages are closed after it. The members, the
    // offer among them, still exist at this point, as they are destroyed after TearDown.
    void TearDown() override
    {
        theApp.ExitInstance();
        // the next test finds the languages closed, whichever this one opened
        g_Language = CLanguage();
        g_PrintLanguage = CLanguage();
    }

    // Adds a coil at the unit's end and hands it out as a reference. The type must therefore
    // create a section of class Coil or one derived from it. The section stays with the offer, and
    // the reference is good until ClearSections.
    template <class Coil = CBatteriaSect>
    Coil& Add(int type)
    {
        Coil* coil = AddLoadedCoil<Coil>(offer, type);
        EXPECT_NE(coil, nullptr) << type;
        return *coil;
    }

    // Declared first and so destroyed last: messages raised while the offer or the folder goes
    // away are still captured.
    platform::MessageCapture capture;
    TestWorkingFolder folder;
    OfferBackedUnit offer;
};

// Works on the numbered texts of kTexts instead of the shipped ones, so an expected string does
// not change with a translation.
class CoilTexts : public CoilTextsBase
{
protected:
    void SetUp() override
    {
        CoilTextsBase::SetUp();
        // A fatal failure or a skip inside the base's SetUp returns from that function alone.
        // Without this check the texts would be replaced in a folder that may not have been set
        // up.
        if (HasFatalFailure() || IsSkipped())
            return;
        ASSERT_TRUE(ReplaceTexts(folder, QStringLiteral("English"), kTexts));
    }

    // Asks the coil for one value the way a sheet cell does, so code 4 is passed as "/v4". The
    // text starts as "stale": where a case expects an empty string, the coil must have cleared it,
    // and a code it leaves untouched shows up as a failure.
    static QString Code(CBatteriaSect& coil, int code)
    {
        QString text = QStringLiteral("stale");
        coil.GetTechnicalDescription(0, QStringLiteral("/v%1").arg(code), text);
        return text;
    }

    // One expectation: set changes a newly added coil, then code is asked and its text compared
    // with expected.
    template <class Coil>
    struct Case
    {
        const char* what;
        std::function<void(Coil&)> set;
        int code;
        // UTF-8, since Check converts it with fromUtf8 before comparing.
        const char* expected;
    };

    // Each case on a new coil of the kind, alone in the unit.
    template <class Coil>
    void Check(int type, std::initializer_list<Case<Coil>> cases)
    {
        for (const Case<Coil>& c : cases) {
            // A new coil per case, so fields set by one case do not reach the next. What a setter
            // writes into the unit is not reset here, which is why the drain pan cases each write
            // the unit's material themselves.
            offer.ClearSections();
            Coil& coil = Add<Coil>(type);
            // Runs after the coil has been created and numbered, so the case's values win over
            // those the coil starts with.
            c.set(coil);
            EXPECT_EQ(Code(coil, c.code), QString::fromUtf8(c.expected)) << c.what << " (code " << c.code << ")";
        }
    }
};

} // namespace

// --- Value codes -------------------------------------------------------------------------------------

TEST_F(CoilTexts, TheWaterCoilsValueCodes)
{
    using C = Case<CBatteriaSect>;
    // Makes a setter for one tube material on otherwise equal coils: a wall of 400 µm prints as
    // 0.40 mm, a fin of 120 µm as 0.12 and the pitch as 2.50 mm. The material is captured by value
    // because the returned setter outlives this call.
    const auto tubes = [](int tubeMaterial) {
        return [tubeMaterial](CBatteriaSect& c) {
            c.options.geometry = 2;
            SetRatedTubeAndFin(c, tubeMaterial, 400, 1, 120);
            c.options.finPitchMm = 2.5;
        };
    };
    // Capacity is held in kcal/h: 43000 / 860 = 50 kW and 43086 / 860 = 50.1. Fluid flow is 7236 /
    // 3600 = 2.01 l/s. Face velocity is 8640 / 3600 = 2.4 m³/s over 1.0 x 0.8 m, so 3.00 m/s, and
    // blank when a side is zero. A connection size loses its last character, which leaves nothing
    // of a single one. Without a glycol share the fluid is water, whatever kind is set. A missing
    // separator or thermostat gives one space, not an empty text. The tube's diameter follows the
    // geometry: 12.45, 9.90 and 16.45 mm.
    Check<CBatteriaSect>(CoolingWaterCoil, {
        C{"geometry 3 is the second maker's P40", [](auto& c) { c.options.geometry = 3; }, 1, "P40"},
        C{"geometry 94", [](auto& c) { c.options.geometry = 94; }, 1, "P40"},
        C{"geometry 113", [](auto& c) { c.options.geometry = 113; }, 1, "P25"},
        C{"an unlisted geometry", [](auto& c) { c.options.geometry = 7; }, 1, "Sconosciuto"},
        C{"capacity in kW", [](auto& c) { c.rating.capacity = 43000; }, 4, "50"},
        C{"capacity with a decimal", [](auto& c) { c.rating.capacity = 43086; }, 4, "50.1"},
        C{"the air side's text", [](auto&) {}, 9, "<97130>"},
        C{"an inch size loses its mark", [](auto& c) { c.rating.connectionSize = QStringLiteral("2\""); }, 11, "2"},
        C{"a longer size", [](auto& c) { c.rating.connectionSize = QStringLiteral("1 1/4\""); }, 11, "1 1/4"},
        C{"one character is no size", [](auto& c) { c.rating.connectionSize = QStringLiteral("2"); }, 11, ""},
        C{"fluid temperatures in and out", [](auto& c) { c.inputs.fluidInletTempC = 7.0; c.rating.fluidOutletTempC = 12.456; }, 13, "7/12.46"},
        C{"fluid flow in l/s", [](auto& c) { c.rating.fluidFlowLh = 7236.0; }, 14, "2.01"},
        C{"no glycol", [](auto&) {}, 15, ""},
        C{"water alone", [](auto&) {}, 33, "<47340>"},
        C{"water alone, whatever glycol the list still shows", [](auto& c) { c.inputs.glycolKind = 1; }, 33, "<47340>"},
        C{"30 % of glycol kind 0", [](auto& c) { c.inputs.glycolPct = 30.0; c.inputs.glycolKind = 0; }, 33, "<47345 <103620> 30>"},
        C{"glycol kind 1", [](auto& c) { c.inputs.glycolPct = 20.0; c.inputs.glycolKind = 1; }, 33, "<47345 <103630> 20>"},
        C{"glycol kind 2", [](auto& c) { c.inputs.glycolPct = 20.0; c.inputs.glycolKind = 2; }, 33, "<47345 <103640> 20>"},
        C{"a share with a decimal keeps it", [](auto& c) { c.inputs.glycolPct = 32.5; c.inputs.glycolKind = 0; }, 33, "<47345 <103620> 32.5>"},
        C{"an unlisted glycol kind", [](auto& c) { c.inputs.glycolPct = 20.0; c.inputs.glycolKind = 9; }, 33, "<47345 <103625> 20>"},
        C{"a coil without size has no finned face", [](auto& c) { c.inputs.airFlowM3h = 8640.0; c.inputs.finnedLengthMm = 0; c.inputs.finnedHeightMm = 800; }, 25, ""},
        C{"face velocity on the finned face", [](auto& c) { c.inputs.airFlowM3h = 8640.0; c.inputs.finnedLengthMm = 1000; c.inputs.finnedHeightMm = 800; }, 25, "3.00"},
        C{"internal volume in dm³", [](auto& c) { c.rating.internalVolumeM3 = 0.0123; }, 28, "12.3"},
        C{"air flow in m³/s", [](auto& c) { c.inputs.airFlowM3h = 8000.0; }, 34, "2.22"},
        C{"no separator", [](auto&) {}, 100, " "},
        C{"one aluminium separator", [](auto& c) { c.options.separatorKind = 4; c.options.auxChoice = 1; }, 100, "<100810 aluminium>"},
        C{"two separators of kind 1", [](auto& c) { c.options.separatorKind = 1; c.options.auxChoice = 2; }, 100, "<100811 stainless too 2>"},
        C{"no thermostat", [](auto&) {}, 101, " "},
        C{"a thermostat", [](auto& c) { c.options.thermostat = 1; }, 101, "<90890>"},
        // a water coil's drain pan is of the unit's material, whatever the coil held
        C{"a galvanised drain pan", [this](auto& c) { offer.EditUnit().m_nDrainPanMaterial = 1; c.options.drainPanMaterial = 2; }, 102, "<100910 galvanised>"},
        C{"a drain pan of no known material", [this](auto&) { offer.EditUnit().m_nDrainPanMaterial = 5; }, 102, "<100910 >"},
        C{"copper tubes of material 0", tubes(0), 103, "<47020> / <47030>:   <103154> 12.45 x 0.40 mm / <47165 0.12>   <47010>: 2.50 mm"},
        C{"tinned copper tubes", tubes(1), 103, "<47020> / <47030>:   <103151> 12.45 x 0.40 mm / <47165 0.12>   <47010>: 2.50 mm"},
        C{"AISI 304 tubes", tubes(2), 103, "<47020> / <47030>:   <103152> 12.45 x 0.40 mm / <47165 0.12>   <47010>: 2.50 mm"},
        C{"AISI 316L tubes", tubes(3), 103, "<47020> / <47030>:   <103153> 12.45 x 0.40 mm / <47165 0.12>   <47010>: 2.50 mm"},
        C{"carbon steel tubes", tubes(4), 103, "<47020> / <47030>:   <103155> 12.45 x 0.40 mm / <47165 0.12>   <47010>: 2.50 mm"},
        C{"a tube of no known material", tubes(5), 103, "<47020> / <47030>:    12.45 x 0.40 mm / <47165 0.12>   <47010>: 2.50 mm"},
        C{"P25 tubes and tinned copper fins",
          [&tubes](auto& c) { tubes(0)(c); c.options.geometry = 113; c.options.chosenFin = CoilItem(4, 100); c.rating.finThicknessMm = 0.1; },
          103, "<47020> / <47030>:   <103154> 9.90 x 0.40 mm / <47168 0.10>   <47010>: 2.50 mm"},
        C{"P40 tubes", [&tubes](auto& c) { tubes(0)(c); c.options.geometry = 94; }, 103,
          "<47020> / <47030>:   <103154> 16.45 x 0.40 mm / <47165 0.12>   <47010>: 2.50 mm"},
        C{"the second maker names copper and the fin", [](auto& c) { c.options.maker = 2; c.options.finKind = 1; }, 103, "Cu / AlPr"},
        C{"the second maker's fins from 4 on repeat", [](auto& c) { c.options.maker = 2; c.options.finKind = 7; }, 103, "Cu / CuSn"},
        C{"frame kind 2", [](auto& c) { c.options.frameKind = 2; }, 104, "<47298>:   <47223>"},
        C{"an unlisted frame", [](auto& c) { c.options.frameKind = 9; }, 104, "<47298>:   "},
        C{"not prepared only", [](auto&) {}, 180, ""},
        C{"prepared only", [](auto& c) { c.options.providedForOnly = 1; }, 180, "<102165>"},
        C{"a unit without a loose section", [](auto&) {}, 218, ""},
        C{"a loose coil's dimensions", [](auto& c) { c.options.suppliedLoose = 1; c.rating.overallDimAMm = 1290.4; c.rating.overallDimBMm = 990.0; c.rating.productionLengthMm = 1200.0; c.rating.productionHeightMm = 900.0; c.rating.sectionLengthMm = 150; },
          218, "<92330> 1290x990x150 - <92320> 1200x900x150"},
        C{"the heating sheet's title", [](auto&) {}, 98000, "<98000>"},
        C{"a loose coil's title", [](auto& c) { c.options.suppliedLoose = 1; }, 98010, "<98010> - <167480>"},
        C{"an unlisted code", [](auto&) {}, 999, ""},
        C{"code 0", [](auto&) {}, 0, ""},
    });
}

// Codes 200 to 217 print only once the check found the coil sufficient.
TEST_F(CoilTexts, TheCheckCodesWaitForASufficientCheck)
{
    using C = Case<CBatteriaSect>;
    // A coil whose check succeeded, with values that reveal the formats: the inlet humidity 80.4
    // prints as 80, the outlet humidity keeps its 12.5, and the outlet air 20.126 is rounded to
    // 20.13.
    const auto checked = [](CBatteriaSect& c) {
        // This flag opens codes 200 to 217. The cases without it expect empty texts, even where a
        // check input has been set.
        c.checkResult.met = true;
        c.checkInputs.inletAirTempC = -5.0;
        c.checkInputs.inletRhPct = 80.4;
        c.checkResult.capacityKcalh = 43000.0;
        c.checkResult.outletAirTempC = 20.126;
        c.checkResult.outletRhPct = 12.5;
        c.checkInputs.fluidInletTempC = 45.0;
        c.checkResult.fluidOutletTempC = 38.25;
        // Prints as 1234, undivided, unlike code 14 of the same coil, which gives the rated flow
        // in l/s.
        c.checkResult.fluidFlowLh = 1234.0;
    };
    // The first three cases leave the check unmet and must be blank for a title, a label and a
    // value alike. The capacity is again 43000 / 860 = 50 kW. Code 208 lies between the labels and
    // the values and stays empty even after a sufficient check.
    Check<CBatteriaSect>(CoolingWaterCoil, {
        C{"the title before the check", [](auto&) {}, 200, ""},
        C{"a label before the check", [](auto&) {}, 203, ""},
        C{"a value before the check", [](auto& c) { c.checkInputs.inletAirTempC = -5.0; }, 210, ""},
        C{"the winter check's title", checked, 200, "<92310>"},
        C{"a second post-heating coil", [&checked](auto& c) { checked(c); c.inputs.upstreamHeated = true; }, 200, "<92320>"},
        C{"labels", checked, 201, "<92060>"},
        C{"labels", checked, 206, "<92140>"},
        C{"inlet air", checked, 210, "-5"},
        C{"inlet humidity", checked, 211, "80"},
        C{"capacity in kW", checked, 212, "50"},
        C{"outlet air", checked, 213, "20.13"},
        C{"outlet humidity", checked, 214, "12.5"},
        C{"fluid inlet", checked, 215, "45"},
        C{"fluid outlet", checked, 216, "38.25"},
        C{"fluid flow", checked, 217, "1234"},
        C{"between the codes", checked, 208, ""},
    });

    // a post-heating coil prints the post-heating title while the offer sizes it
    offer.ClearSections();
    // Tested outside the table, because one coil is read twice with only the offer changed in
    // between.
    CBatteriaSect& coil = Add(HeatingWaterCoil);
    checked(coil);
    coil.inputs.postHeating = true;
    // The title needs both the coil's postHeating and this setting of the offer's treatment. It is
    // looked up when the code is asked, so clearing the setting turns the same coil's title back
    // to the winter check's.
    offer.EditTreatment().m_bSizePostHeater = 1;
    EXPECT_EQ(Code(coil, 200), QStringLiteral("<92320>"));
    offer.EditTreatment().m_bSizePostHeater = 0;
    EXPECT_EQ(Code(coil, 200), QStringLiteral("<92310>"));
}

TEST_F(CoilTexts, TheCondensersOwnCodes)
{
    using C = Case<CBatteriaCondSect>;
    // Codes the condenser answers itself come before those it shares with the water coil. Its code
    // 14 gives the flow as held, 123.456 as 123.46, without dividing by 3600, and its code 33
    // gives the condensing pressure, 17.26 as 17.3, where a water coil names its fluid. Codes 1
    // and 4 behave as in the water coil: 8600 / 860 = 10 kW.
    Check<CBatteriaCondSect>(CondenserCoil, {
        C{"the refrigerant flow is not divided", [](auto& c) { c.rating.fluidFlowLh = 123.456; }, 14, "123.46"},
        C{"condensing temperature", [](auto& c) { c.refrigerantRating.condensingTempC = 45.5; }, 27, "45.5"},
        C{"superheat", [](auto& c) { c.refrigerant.superheatK = 5.0; }, 29, "5"},
        C{"subcooling", [](auto& c) { c.refrigerant.subcoolingK = 3.25; }, 30, "3.25"},
        C{"the value of its Tlout column", [](auto& c) { c.refrigerant.condensingPressureBar = 17.26; }, 33, "17.3"},
        C{"designation", [](auto& c) { c.rating.designation = QStringLiteral("CD-1"); }, 35, "CD-1"},
        C{"both connections", [](auto& c) { c.rating.connectionSize = QStringLiteral("22 mm"); c.rating.secondConnectionSize = QStringLiteral("28 mm"); }, 37, "22 mm - 28 mm"},
        C{"its name", [](auto&) {}, 111, "<10210>"},
        C{"a loose condenser's name", [](auto& c) { c.options.suppliedLoose = 1; }, 111, "<10210> - <167480>"},
        C{"the water coil's codes", [](auto& c) { c.options.geometry = 94; }, 1, "P40"},
        C{"the water coil's capacity", [](auto& c) { c.rating.capacity = 8600; }, 4, "10"},
        C{"an unlisted code", [](auto&) {}, 999, ""},
    });
}

TEST_F(CoilTexts, TheEvaporatorsOwnCodes)
{
    using C = Case<CBatteriaEvapSect>;
    // The evaporator keeps two decimals on its flow, so 310.004 prints as 310.00, and gives just
    // the number of a connection such as "28 mm". In the case for code 28 both candidate fields
    // are set, 48 and 12, so the result shows which one is read. Code 33 stays empty even with a
    // glycol share, and loose supply is added to the title. Internal volume 0.004 m³ becomes 4.0
    // dm³.
    Check<CBatteriaEvapSect>(DirectExpansionCoil, {
        C{"the refrigerant flow", [](auto& c) { c.rating.fluidFlowLh = 310.004; }, 14, "310.00"},
        C{"the refrigerant connection as a number", [](auto& c) { c.rating.secondConnectionSize = QStringLiteral("28 mm"); }, 26, "28"},
        C{"evaporating temperature", [](auto& c) { c.inputs.fluidInletTempC = 4.5; }, 27, "4.5"},
        C{"the condensing temperature, not the fluid-side value", [](auto& c) { c.refrigerant.condensingTempC = 48.0; c.inputs.fluidSideValue = 12.0; }, 28, "48"},
        C{"superheat", [](auto& c) { c.refrigerant.superheatK = 6.0; }, 29, "6"},
        C{"subcooling", [](auto& c) { c.refrigerant.subcoolingK = 4.0; }, 30, "4"},
        C{"refrigerant pressure drop", [](auto& c) { c.refrigerantRating.refrigerantDropK = 1.234; }, 32, "1.23"},
        C{"no fluid text", [](auto& c) { c.inputs.glycolPct = 30.0; }, 33, ""},
        C{"the sensible ratio", [](auto& c) { c.rating.sensibleRatio = 0.756; }, 271, "0.76"},
        C{"internal volume", [](auto& c) { c.rating.internalVolumeM3 = 0.004; }, 281, "4.0"},
        C{"its title", [](auto&) {}, 98014, "<98014>"},
        C{"a loose evaporator's title", [](auto& c) { c.options.suppliedLoose = 1; }, 98014, "<98014> - <167480>"},
        C{"the water coil's codes", [](auto& c) { c.options.separatorKind = 4; }, 100, "<100810 aluminium>"},
        C{"an unlisted code", [](auto&) {}, 999, ""},
    });
}

TEST_F(CoilTexts, TheRecoveryCoilsOwnCodes)
{
    using C = Case<CBatteriaRecuperoSect>;
    // Makes a setter for the coil's place in the pair: 0 is the outdoor-air coil and 1 the
    // exhaust-air coil, while 2 is neither. It captures the fixture because it also writes to the
    // unit.
    const auto role = [this](qint32 r) {
        return [this, r](CBatteriaRecuperoSect& c) {
            c.pairInputs.role = r;
            // Set for each role, so the blank efficiency of the exhaust-air coil comes from its
            // role and not from a missing value.
            c.pair.coilAEfficiencyFraction = 0.5;
            // A known material in each case: the drain pan text is blank for roles 0 and 2 because
            // of the role alone.
            offer.EditUnit().m_nDrainPanMaterial = 1;
        };
    };
    // This coil holds its capacity in kW, so 25 prints as 25, and the pair's 37.8 is preferred to
    // the whole 37 once it is there. Efficiencies are fractions: 0.5 gives "50 %" and 0.676 gives
    // "67.6 %", not a rounded 68. Its glycol kinds are numbered differently from the water coil's:
    // kind 1 here takes the text that kind 0 has there, and kinds 2 and 3 take that of kind 1.
    // Code 132 reads the given fluid-side value, not the rated outlet.
    Check<CBatteriaRecuperoSect>(RunAroundCoil, {
        C{"outdoor-air coil", role(0), 1, "<98290>"},
        C{"exhaust-air coil", role(1), 1, "<98300>"},
        C{"the rows", [](auto& c) { c.rating.rows = 6; }, 2, "6"},
        C{"capacity held in kW", [](auto& c) { c.rating.capacity = 25; }, 4, "25"},
        C{"the rated capacity, not its whole kW", [](auto& c) { c.rating.capacity = 37; c.pair.capacityKw = 37.8; }, 4, "37.8"},
        C{"inlet air", [](auto& c) { c.inputs.inletAirTempC = -12.5; }, 5, "-12.5"},
        C{"fluid flow in l/s", [](auto& c) { c.rating.fluidFlowLh = 3600.0; }, 14, "1.00"},
        C{"inlet humidity as given", [](auto& c) { c.inputs.inletHumidity = 80.0; c.rating.inletRhPct = 60.0; }, 21, "80"},
        C{"the outdoor coil's efficiency", role(0), 36, "50 %"},
        C{"not for the exhaust coil", role(1), 36, ""},
        C{"its label", role(0), 37, "<14551>"},
        C{"no label for the exhaust coil", role(1), 37, ""},
        C{"no pair efficiency", role(0), 38, ""},
        C{"no pair efficiency", role(0), 39, ""},
        C{"the pair's label", [](auto& c) { c.pair.efficiencyFraction = 0.25; }, 38, "<147893>"},
        C{"the pair's efficiency", [](auto& c) { c.pair.efficiencyFraction = 0.25; }, 39, "25 %"},
        C{"an efficiency just below the minimum keeps its tenth", [](auto& c) { c.pair.efficiencyFraction = 0.676; }, 39,
          "67.6 %"},
        C{"the exhaust coil's drain pan", role(1), 102, "<100910 galvanised>"},
        C{"no drain pan in the outdoor air", role(0), 102, ""},
        C{"no drain pan without a role", role(2), 102, ""},
        C{"the given fluid-side value", [](auto& c) { c.inputs.fluidSideValue = 5.5; c.rating.fluidOutletTempC = 9.0; }, 132, "5.5"},
        C{"prepared only, as the water coil", [](auto& c) { c.options.providedForOnly = 1; }, 180, "<102165>"},
        C{"its title", [](auto&) {}, 98005, "<98005>"},
        C{"a recovery coil's kind 1 is propylene glycol mixed with water", [](auto& c) { c.inputs.glycolPct = 20.0; c.inputs.glycolKind = 1; }, 33, "<47345 <103620> 20>"},
        C{"its kind 2 ethylene glycol", [](auto& c) { c.inputs.glycolPct = 20.0; c.inputs.glycolKind = 2; }, 33, "<47345 <103630> 20>"},
        C{"and kind 3 ethylene glycol mixed with water", [](auto& c) { c.inputs.glycolPct = 20.0; c.inputs.glycolKind = 3; }, 33, "<47345 <103630> 20>"},
        C{"the water coil's codes", [](auto& c) { c.rating.faceVelocityMs = 2.35; }, 7, "2.35"},
        C{"an unlisted code", [](auto&) {}, 999, ""},
    });
}

// --- Description lines -------------------------------------------------------------------------------

TEST_F(CoilTexts, TheDescriptionLinesNameTheKindTheRowsAndTheSeparator)
{
    // The first line depends on the kind, on whether the coil is prepared only (102140 against
    // 102145 for a heating coil) and on the row count, where 1 and 0 both end in text 102160 and
    // larger counts in 98140. A second line follows for a separator, and just for cooling coils
    // and evaporators; kind 5 leaves its material blank but keeps the line.
    const struct
    {
        const char* what;
        int type;
        qint16 rows;
        qint32 separator;
        qint32 prepared;
        QStringList expected;
    } cases[] = {
        {"a heating coil has one line", HeatingWaterCoil, 4, 0, 0, {"<102140> 4 <98140>"}},
        {"one row, prepared only", HeatingWaterCoil, 1, 0, 1, {"<102145> 1 <102160>"}},
        {"a heating coil's separator goes unsaid", HeatingWaterCoil, 2, 4, 0, {"<102140> 2 <98140>"}},
        {"a cooling coil with separator kind 4", CoolingWaterCoil, 6, 4, 0, {"<102150> 6 <98140>", "<102400 aluminium>"}},
        {"a cooling coil without separator", CoolingWaterCoil, 6, 0, 1, {"<102155> 6 <98140>"}},
        {"an evaporator's polypropylene separator", DirectExpansionCoil, 3, 6, 0, {"<102180> 3 <98140>", "<102400 polypropylene>"}},
        {"a separator kind without material", DirectExpansionCoil, 3, 5, 1, {"<102185> 3 <98140>", "<102400 >"}},
        {"a condenser", CondenserCoil, 2, 4, 1, {"<102195> 2 <98140>"}},
        {"a recovery coil", RunAroundCoil, 8, 4, 0, {"<102170> 8 <98140>"}},
        {"no rows yet", CoolingWaterCoil, 0, 0, 0, {"<102150> 0 <102160>"}},
    };
    for (const auto& c : cases) {
        offer.ClearSections();
        CBatteriaSect& coil = Add(c.type);
        coil.rating.rows = c.rows;
        coil.options.separatorKind = c.separator;
        coil.options.providedForOnly = c.prepared;
        // The list is not empty beforehand, so the test sees that the coil appends to it and
        // leaves earlier lines alone.
        QStringList lines{QStringLiteral("before")};
        coil.GetExtraDescription(lines);
        EXPECT_EQ(lines, QStringList{QStringLiteral("before")} + c.expected) << c.what;
    }
}

// --- Detail rows -------------------------------------------------------------------------------------

namespace {

// The coil's rows of a price detail as "column:text" cells, the empty rows as empty lists.
QList<QStringList> DetailRows(CBatteriaSect& coil)
{
    // Fills a grid of its own per call, so two calls for the same coil do not see each other's
    // rows.
    CCoreGrid grid;
    grid.SetParam(GridLayoutFile::Read(DataPath(QStringLiteral("/rpt/emptydmp.ogl"))));
    // An earlier row stands in the grid, as when other sections were written before this one. The
    // coil must add its rows below it, and reading therefore starts at row 2.
    grid.InsertRows(1, 1);
    grid.SetValueRange(GridRange(1, 3), QStringLiteral("earlier row"));
    coil.FillDetailGrid(grid);
    QList<QStringList> rows;
    for (int row = 2; row <= grid.GetRowCount(); ++row) {
        QStringList cells;
        for (int col = 1; col <= grid.GetColCount(); ++col) {
            // Just cells with text are kept, each with its column in front, so "11:150" means 150
            // in column 11. A value in the wrong column fails as clearly as a wrong value.
            if (const QString value = grid.GetValueRowCol(row, col); !value.isEmpty())
                cells.append(QStringLiteral("%1:%2").arg(col).arg(value));
        }
        // Rows without text are kept as empty lists, so the number of rows is compared too.
        rows.append(cells);
    }
    return rows;
}

// Replaces the coil's price lines by the given ones. Their order matters, because the detail rows
// pick lines by index.
void SetPriceLines(CBatteriaSect& coil, std::initializer_list<double> euros)
{
    coil.m_price.lines.clear();
    for (double price : euros)
        coil.m_price.lines.append(priceInfo(DoubleToCurrency(price)));
}

// Formats an expected price with the program's own currency helpers, so the expectation does not
// fix decimal or grouping marks.
QString Price(double euros)
{
    return QStringLiteral("€ ") + FormatCurrency(DoubleToCurrency(euros));
}

} // namespace

TEST_F(CoilTexts, TheDetailRowsFollowThePriceLinesTheTubeAndTheFin)
{
    // The setter's changes and the complete list of rows they should lead to, empty rows included.
    struct Case
    {
        const char* what;
        std::function<void(CBatteriaSect&)> set;
        QList<QStringList> expected;
    };
    const QString coilPrice = QStringLiteral("37:") + Price(1200.0);
    // Builds the expected block: the given first row, the depth, the tube and the fin, filled up
    // with empty rows to six. A null tube or fin takes no row, so without a tube the fin stands in
    // the third row and three empty rows follow instead of two. The depth of 150 matches the
    // section length set in the loop below.
    const auto rows = [&](QStringList first, const char* tube, const char* fin) {
        QList<QStringList> expected{first, {"3:Depth mm", "11:150"}};
        if (tube)
            expected.append({QString::fromUtf8(tube)});
        if (fin)
            expected.append({QString::fromUtf8(fin)});
        while (expected.size() < 6)
            expected.append(QStringList());
        return expected;
    };
    const auto oneLine = [](CBatteriaSect& c) { SetPriceLines(c, {1200.0}); };
    const auto twoLines = [](CBatteriaSect& c) { SetPriceLines(c, {85.5, 1200.0}); };
    const QStringList plain{"3:<166780>", "11:CW-1", coilPrice};
    // Tube kind 1 depends on the geometry, 0.4 mm on geometry 1 and 0.35 mm on geometry 2, while
    // kinds 2 and 3 have one text each. A glycol share or a 2 inch connection brings in the
    // flanges; a connection in millimetres does not. A coil that is prepared only shows a text in
    // the price column.
    const Case cases[] = {
        {"copper 0.4 mm tubes on P60, aluminium fins", [&](auto& c) { oneLine(c); c.options.geometry = 1; c.options.tubeKind = 1; c.options.finKind = 0; },
         rows(plain, "3:Tube CU 0.4 mm ", "3:<166830>")},
        {"the first tubes of another geometry", [&](auto& c) { oneLine(c); c.options.geometry = 2; c.options.tubeKind = 1; c.options.finKind = 1; },
         rows(plain, "3:Tube CU 0.35 mm ", "3:<166840>")},
        {"tube kind 2", [&](auto& c) { oneLine(c); c.options.tubeKind = 2; c.options.finKind = 2; }, rows(plain, "3:Tube CU 0.75 mm ", "3:<166850>")},
        {"tube kind 3", [&](auto& c) { oneLine(c); c.options.tubeKind = 3; c.options.finKind = 3; }, rows(plain, "3:Tube Fe 0.4 mm ", "3:<166860>")},
        {"another tube kind: the fin moves up", [&](auto& c) { oneLine(c); c.options.tubeKind = 4; c.options.finKind = 0; }, rows(plain, nullptr, "3:<166830>")},
        {"another fin kind writes nothing", [&](auto& c) { oneLine(c); c.options.tubeKind = 3; c.options.finKind = 4; }, rows(plain, "3:Tube Fe 0.4 mm ", nullptr)},
        {"glycol: the flanges from line 0, the coil from line 1",
         [&](auto& c) { twoLines(c); c.inputs.glycolPct = 20.0; c.options.tubeKind = 3; c.options.finKind = 3; },
         rows({"3:<166780>", QStringLiteral("10:Flanges"), "11:CW-1", QStringLiteral("30:") + Price(85.5), coilPrice}, "3:Tube Fe 0.4 mm ", "3:<166860>")},
        {"a 2 inch connection has flanges",
         [&](auto& c) { twoLines(c); c.rating.connectionSize = QStringLiteral("2\""); c.options.tubeKind = 3; c.options.finKind = 3; },
         rows({"3:<166780>", QStringLiteral("10:Flanges"), "11:CW-1", QStringLiteral("30:") + Price(85.5), coilPrice}, "3:Tube Fe 0.4 mm ", "3:<166860>")},
        {"a connection in millimetres has none",
         [&](auto& c) { oneLine(c); c.rating.connectionSize = QStringLiteral("28 mm"); c.options.tubeKind = 3; c.options.finKind = 3; },
         rows(plain, "3:Tube Fe 0.4 mm ", "3:<166860>")},
        {"prepared only: no price",
         [&](auto& c) { oneLine(c); c.options.providedForOnly = 1; c.options.tubeKind = 3; c.options.finKind = 3; },
         rows({"3:<166780>", "11:CW-1", "37:<166790>"}, "3:Tube Fe 0.4 mm ", "3:<166860>")},
    };
    for (const Case& c : cases) {
        offer.ClearSections();
        CBatteriaSect& coil = Add(CoolingWaterCoil);
        // Values common to the cases, set before the case's own setter so that it could still
        // change them.
        coil.rating.designation = QStringLiteral("CW-1");
        coil.rating.sectionLengthMm = 150;
        c.set(coil);
        EXPECT_EQ(DetailRows(coil), c.expected) << c.what;
    }

    // the rows name a price line the coil has not built
    offer.ClearSections();
    CBatteriaSect& coil = Add(CoolingWaterCoil);
    coil.inputs.glycolPct = 20.0;
    SetPriceLines(coil, {85.5});
    EXPECT_THROW(DetailRows(coil), std::out_of_range);
}

// The detail block of a glycol coil with steel tubes speaks the print language: its flange line and
// its tube row too.
TEST_F(CoilTextsBase, TheDetailBlockSpeaksThePrintLanguage)
{
    // The trailing space of the tube texts is left out here, because the comparisons below trim
    // the cell.
    const struct
    {
        const char* language;
        const char* flanges;
        const char* steelTube;
        const char* copperTube;
    } cases[] = {
        {"English", "10:Flanges", "3:Tube Fe 0.4 mm", "3:Tube CU 0.75 mm"},
        {"Italiano", "10:Flange", "3:Tubo Fe 0.4 mm", "3:Tubo CU 0.75 mm"},
        {"Finnish", "10:Laipat", "3:Putki Fe 0.4 mm", "3:Putki CU 0.75 mm"},
    };
    for (const auto& c : cases) {
        // This test builds on CoilTextsBase, so it reads the shipped texts; with the numbered ones
        // a translation could not be seen.
        ASSERT_TRUE(g_PrintLanguage.Open(QString::fromUtf8(c.language)));
        offer.ClearSections();
        CBatteriaSect& coil = Add(CoolingWaterCoil);
        SetPriceLines(coil, {85.5, 1200.0});
        // Glycol brings the flange line into the first row, which in turn needs the two price
        // lines set above.
        coil.inputs.glycolPct = 20.0;
        coil.options.tubeKind = 3;
        const QList<QStringList> steel = DetailRows(coil);
        // The next lines index rows 0 and 2 directly, so a shorter block has to end the test here.
        ASSERT_GE(steel.size(), 3) << c.language;
        EXPECT_TRUE(steel[0].contains(QString::fromUtf8(c.flanges))) << c.language << ": " << qPrintable(steel[0].join(u'|'));
        EXPECT_EQ(steel[2].value(0).trimmed().toStdString(), c.steelTube) << c.language;
        coil.options.tubeKind = 2;
        // value() gives an empty text when a row or cell is absent, so a short block fails the
        // comparison instead of reading past the end.
        EXPECT_EQ(DetailRows(coil).value(2).value(0).trimmed().toStdString(), c.copperTube) << c.language;
    }
}

// The rows read the lines that pricing builds: a glycol coil's flange line and its own.
TEST_F(CoilTexts, TheDetailRowsOfAPricedCoil)
{
    CBatteriaSect& coil = Add(CoolingWaterCoil);
    coil.inputs.glycolPct = 30.0;
    coil.rating.connectionSize = QStringLiteral("1 1/4\"");
    coil.rating.libraryPrice = 1000.0;
    coil.rating.rows = 4;
    coil.BuildPriceItems();
    // Both lines are indexed below, so a different count ends the test.
    ASSERT_EQ(coil.m_price.lines.size(), 2);
    const QList<QStringList> rows = DetailRows(coil);
    ASSERT_FALSE(rows.isEmpty());
    EXPECT_TRUE(rows[0].contains(QStringLiteral("30:€ ") + FormatCurrency(coil.m_price.lines[0].price))) << qPrintable(rows[0].join(u'|'));
    EXPECT_TRUE(rows[0].contains(QStringLiteral("37:€ ") + FormatCurrency(coil.m_price.lines[1].price))) << qPrintable(rows[0].join(u'|'));
}

// --- The sheets ----------------------------------------------------------------------------------------

class CoilSheets : public CoilTexts
{
protected:
    // Adds the shipped layouts to the numbered texts. The old path is saved without asking how the
    // base's SetUp ended, because googletest runs TearDown after a failed or skipped SetUp as well
    // and the path is put back there.
    void SetUp() override
    {
        CoilTexts::SetUp();
        previousReportPath = theApp.m_strReportPath;
        theApp.m_strReportPath = DataPath(QStringLiteral("/rpt/"));
    }
    void TearDown() override
    {
        // Put back before the base's TearDown ends the application instance.
        theApp.m_strReportPath = previousReportPath;
        CoilTexts::TearDown();
    }
    QString previousReportPath;
};

TEST_F(CoilSheets, ACheckedCoolingCoilPrintsItsCheckSheetAfterItsSheet)
{
    CBatteriaSect& coil = Add(CoolingWaterCoil);
    // The check sheet needs both this and a met check, and both are set before the templates are
    // loaded.
    coil.checkInputs.active = 1;
    coil.checkResult.met = true;
    ASSERT_TRUE(coil.LoadGridTemplate());
    EXPECT_EQ(coil.GetGridTemplateName(), QStringLiteral("bRaffreddamento.ogl"));
    ASSERT_GT(coil.DataGrid.GetRowCount(), 0) << "the check sheet is loaded";
    // One call fills the data sheet and the check sheet; the next two lines look at the title cell
    // of each.
    coil.ApplyGridCellCodes(nullptr);
    EXPECT_EQ(coil.DataGrid.GetValueRowCol(1, 1), QStringLiteral("<92310>")) << "the check sheet's codes are filled";
    EXPECT_EQ(coil.m_gridDataSheet.GetValueRowCol(1, 1), QStringLiteral("<98010>"));

    // Records what the coil hands over instead of laying it out, so order, page break and insert
    // position can be compared directly.
    RecordingDataSheetRows report;
    coil.PrintDataGrid(&report);
    ASSERT_EQ(report.appends.size(), 2u);
    // Comparing addresses shows that the coil passes its own two grids, the data sheet first.
    EXPECT_EQ(report.appends[0].grid, &coil.m_gridDataSheet);
    EXPECT_EQ(report.appends[1].grid, &coil.DataGrid);
    EXPECT_FALSE(report.appends[1].breakBefore) << "the check flows on after the sheet";
    EXPECT_EQ(report.appends[1].insertAt, 0);
    EXPECT_TRUE(report.appends[1].flow);

    // a check that did not meet its value is not printed, nor is an inactive one
    for (const auto& [active, done] : {std::pair{1, false}, std::pair{0, true}}) {
        // Each pair lacks one of the two conditions: active but not met, then met but inactive.
        // The templates are loaded again so that nothing of the earlier check sheet is left to
        // print.
        coil.checkInputs.active = active;
        coil.checkResult.met = done;
        ASSERT_TRUE(coil.LoadGridTemplate());
        RecordingDataSheetRows sheetOnly;
        coil.PrintDataGrid(&sheetOnly);
        EXPECT_EQ(sheetOnly.appends.size(), 1u) << active << done;
    }
}

TEST_F(CoilSheets, EachKindTakesItsSheet)
{
    // The layout file per kind. The name alone would not show that the file exists, so the loop
    // also requires it to load.
    const std::pair<int, const char*> sheets[] = {
        {HeatingWaterCoil, "bRiscaldamento.ogl"},
        {CoolingWaterCoil, "bRaffreddamento.ogl"},
        {CondenserCoil, "BattRiscCondensaz.ogl"},
        {DirectExpansionCoil, "BatteriaRaffreddamentoEspDiretta.ogl"},
        {RunAroundCoil, "BRecupero.ogl"},
    };
    for (const auto& [type, sheet] : sheets) {
        offer.ClearSections();
        CBatteriaSect& coil = Add(type);
        // a refrigerant coil has no check sheet, whatever its check members say
        coil.checkInputs.active = 1;
        // With active set for each kind, the evaporator is the one for which both conditions hold,
        // and it must still print a single sheet. The others print one because their check is not
        // met.
        coil.checkResult.met = type == DirectExpansionCoil;
        EXPECT_TRUE(coil.LoadGridTemplate()) << sheet;
        EXPECT_EQ(coil.GetGridTemplateName(), QLatin1String(sheet));
        RecordingDataSheetRows report;
        coil.PrintDataGrid(&report);
        EXPECT_EQ(report.appends.size(), 1u) << sheet;
    }
}

// A heating section directly followed by a second post-heating coil: neither prints a check.
TEST_F(CoilSheets, PostHeatingCoilsPrintNoCheck)
{
    // The cooling coil makes the first heating coil a post-heating one, and the next heating coil
    // follows it directly.
    BuildSectionRow(offer, {{CoolingWaterCoil}, {HeatingWaterCoil}, {HeatingWaterCoil}});
    offer.RenumberSections(false);
    auto& post = dynamic_cast<CBatteriaSect&>(*offer.GetSection(1));
    auto& second = dynamic_cast<CBatteriaSect&>(*offer.GetSection(2));
    auto& cooling = dynamic_cast<CBatteriaSect&>(*offer.GetSection(0));
    for (CBatteriaSect* coil : {&cooling, &post, &second}) {
        // Works out from the sections before the coil whether it is a post-heating coil and
        // whether another heats the air ahead of it. This has to come before the templates are
        // loaded, as the decision about the check rests on it.
        coil->CheckUpstreamSections();
        // Switched on for all three just before loading, so a 0 found afterwards shows that
        // LoadGridTemplate took the check away.
        coil->checkInputs.active = 1;
        coil->checkResult.met = true;
        ASSERT_TRUE(coil->LoadGridTemplate());
    }
    EXPECT_TRUE(second.inputs.upstreamHeated);
    EXPECT_EQ(second.checkInputs.active, 0) << "a second post-heating coil";
    EXPECT_EQ(post.checkInputs.active, 0) << "the post-heating coil that one follows";
    // The cooling coil goes through the same steps and keeps its check, so the two zeros are not
    // the result of the loop itself.
    EXPECT_EQ(cooling.checkInputs.active, 1);

    // a post-heating coil without a second one keeps its check
    offer.ClearSections();
    // The same row with a fan in place of the second heating coil.
    BuildSectionRow(offer, {{CoolingWaterCoil}, {HeatingWaterCoil}, {Fan}});
    offer.RenumberSections(false);
    auto& alone = dynamic_cast<CBatteriaSect&>(*offer.GetSection(1));
    alone.CheckUpstreamSections();
    // Makes sure the coil really counts as a post-heating one; otherwise a kept check would prove
    // nothing about that case.
    ASSERT_TRUE(alone.inputs.postHeating);
    alone.checkInputs.active = 1;
    ASSERT_TRUE(alone.LoadGridTemplate());
    EXPECT_EQ(alone.checkInputs.active, 1);
}

// --- The shipped sheets, filled from rated coils ------------------------------------------------------

namespace {

// The coils of a rated sample unit, their sheets in the print languages of the samples.
class CoilDocuments : public CoilTextsBase
{
protected:
    // Keeps the shipped texts. The interface language is opened here because the forms' lists take
    // their texts from it; the print language is opened by each test.
    void SetUp() override
    {
        CoilTextsBase::SetUp();
        if (HasFatalFailure() || IsSkipped())
            return;
        previousReportPath = theApp.m_strReportPath;
        theApp.m_strReportPath = DataPath(QStringLiteral("/rpt/"));
        ASSERT_TRUE(g_Language.Open(QStringLiteral("English")));
    }
    void TearDown() override
    {
        theApp.m_strReportPath = previousReportPath;
        CoilTextsBase::TearDown();
    }

    // The form's lists for the coil, its tube and fin selections stored.
    static void ChooseLists(CBatteriaSect& coil, CoilForm form)
    {
        // Goes through the form's own lists as a user would: the geometry is selected, the maker's
        // lists are filled, Show takes over the coil's selections and Store writes the list
        // entries back. Storing before showing would replace the coil's selections by whatever the
        // new lists start with.
        CoilListModel lists(form, InterfaceText);
        lists.InitGeometryList();
        lists.geometry.select(lists.geometry.findData(coil.options.geometry));
        lists.FillCoilLists(coil.options.maker);
        lists.Show(CoilListFields::Of(coil));
        lists.Store(CoilListFields::Of(coil));
    }
    // Gives a coil the air flow at its own position and a finned face of 1200 x 900 mm, the unit's
    // inner size. The offer must have been renumbered before, since the position is asked here.
    static void Size(OfferBackedUnit& offer, CBatteriaSect& coil)
    {
        coil.inputs.airFlowM3h = offer.GetAirFlow(coil.GetPosition());
        coil.inputs.finnedLengthMm = 1200;
        coil.inputs.finnedHeightMm = 900;
    }

    // A unit of a cooling coil (checked at winter air), a heating coil, an evaporator, a condenser
    // and a recovery coil, rated by the coil engine; the recovery coil with a pair's results.
    QList<CBatteriaSect*> RatedUnit()
    {
        // Starts from an empty unit, so coils returned by an earlier call must no longer be used.
        // The returned pointers refer to sections of the offer, not to copies.
        offer.ClearSections();
        BuildSectionRow(offer, {{CoolingWaterCoil}, {HeatingWaterCoil}, {DirectExpansionCoil}, {CondenserCoil},
                                {RunAroundCoil}, {Fan}});
        offer.RenumberSections(false);
        const coillib::CoilEngine engine;
        // Passes the engine to CoilCheck::Calculate as a function. It captures the engine by
        // reference, which holds because the check is calculated within this call.
        const auto rate = [&engine](const coillib::CoilRatingInput& in, coillib::CoilRatingResult& out) {
            return engine.rate(in, out);
        };
        QList<CBatteriaSect*> coils;
        // The first five sections are the coils; the fan is left out. Their order is what the
        // tests rely on: 0 cooling, 1 heating, 2 evaporator, 3 condenser, 4 recovery.
        for (int i = 0; i < 5; ++i)
            coils.append(dynamic_cast<CBatteriaSect*>(offer.GetSection(i)));
        for (CBatteriaSect* coil : coils)
            Size(offer, *coil);

        // Cooled water coil in summer air of 27 °C and 50 %, with water from 7 to 12 °C. The
        // thermostat and the separator are there so their sheet rows have something to print.
        CBatteriaSect& cooling = *coils[0];
        cooling.inputs.inletAirTempC = 27.0;
        cooling.inputs.inletHumidity = 50.0;
        cooling.inputs.dutyKind = 2;
        cooling.inputs.dutyValue = 13.0;
        cooling.inputs.fluidInletTempC = 7.0;
        cooling.inputs.fluidSideValue = 12.0;
        cooling.options.finPitchMm = 2.5;
        cooling.options.separatorKind = 4;
        cooling.options.thermostat = 1;
        // The tube and fin must be stored before the coil is collected for rating, as the
        // collector works from the coil's own fields.
        ChooseLists(cooling, CoilForm::CoolingWater);
        // Shared by the four ratings below, so each result has to be stored in its coil before the
        // next one is rated.
        coillib::CoilRatingResult result;
        EXPECT_TRUE(engine.rate(CoilRatingCollector::CollectWaterCoil(cooling, cooling.HasNoFanBefore()).input, result));
        CoilRatingCollector::StoreWaterCoil(cooling, result);
        // The same coil asked again in winter: air of -5 °C and 80 %, water at 45 °C, and outlet
        // air of 15 °C as the target. The check comes after the coil's own rating has been stored.
        cooling.checkInputs.inletAirTempC = -5.0;
        cooling.checkInputs.inletRhPct = 80.0;
        cooling.checkInputs.fluidInletTempC = 45.0;
        cooling.checkInputs.targetKind = CoilCheck::OutletAirTemperature;
        cooling.checkInputs.target = 15.0;
        cooling.checkInputs.active = 1;
        CoilCheck::Calculate(cooling, rate);
        // Without a met check the cooling coil would print no check sheet, and the tests that read
        // that sheet would have nothing to look at.
        EXPECT_TRUE(cooling.checkResult.met);

        // Heating in air of -5 °C with a fluid from 70 to 50 °C. The glycol share of 30 gives the
        // sheet a mixture to name.
        CBatteriaSect& heating = *coils[1];
        heating.inputs.inletAirTempC = -5.0;
        heating.inputs.inletHumidity = 80.0;
        heating.inputs.dutyKind = 2;
        heating.inputs.dutyValue = 30.0;
        heating.inputs.fluidInletTempC = 70.0;
        heating.inputs.fluidSideValue = 50.0;
        heating.inputs.glycolPct = 30.0;
        heating.options.finPitchMm = 2.0;
        ChooseLists(heating, CoilForm::HeatingWater);
        EXPECT_TRUE(engine.rate(CoilRatingCollector::CollectWaterCoil(heating, heating.HasNoFanBefore()).input, result));
        CoilRatingCollector::StoreWaterCoil(heating, result);

        // The cast to a reference throws if the section is not an evaporator. The evaporator's own
        // fields are needed, because it has its own collect and store functions.
        auto& evaporator = dynamic_cast<CBatteriaEvapSect&>(*coils[2]);
        evaporator.inputs.inletAirTempC = 27.0;
        evaporator.inputs.inletHumidity = 50.0;
        evaporator.inputs.dutyKind = 2;
        evaporator.inputs.dutyValue = 14.0;
        evaporator.inputs.fluidCode = 16;
        evaporator.inputs.fluidInletTempC = 5.0;
        evaporator.options.tubeKind = 2;
        ChooseLists(evaporator, CoilForm::Evaporator);
        EXPECT_TRUE(engine.rate(CoilRatingCollector::CollectEvaporator(evaporator).input, result));
        CoilRatingCollector::StoreEvaporator(evaporator, result);

        // Rated like the evaporator with the same fluid code, again through functions of its own
        // kind.
        auto& condenser = dynamic_cast<CBatteriaCondSect&>(*coils[3]);
        condenser.inputs.inletAirTempC = 30.0;
        condenser.inputs.inletHumidity = 40.0;
        condenser.inputs.dutyKind = 3;
        condenser.inputs.dutyValue = 3.0;
        condenser.inputs.fluidCode = 16;
        condenser.inputs.fluidInletTempC = 45.0;
        condenser.options.tubeKind = 1;
        ChooseLists(condenser, CoilForm::Condenser);
        EXPECT_TRUE(engine.rate(CoilRatingCollector::CollectCondenser(condenser, 0.0).input, result));
        CoilRatingCollector::StoreCondenser(condenser, result);

        // what a pair rating leaves in the outdoor-air coil
        auto& recovery = dynamic_cast<CBatteriaRecuperoSect&>(*coils[4]);
        // The recovery coil is not rated here: a pair's results are written by hand. Role 0 makes
        // it the outdoor-air coil, the one whose sheet shows an efficiency of its own.
        recovery.pairInputs.role = 0;
        recovery.rating.designation = QStringLiteral("RC 94-8R-1200x900");
        recovery.rating.rows = 8;
        recovery.inputs.inletAirTempC = -10.0;
        recovery.inputs.inletHumidity = 80.0;
        recovery.rating.outletAirTempC = 6.4;
        recovery.rating.outletRhPct = 21.0;
        recovery.rating.faceVelocityMs = 2.06;
        recovery.rating.airDropPa = 118.0;
        // The whole kW and the pair's exact value differ, 44 against 44.2, as a pair rating leaves
        // them; code 4 prints the latter.
        recovery.rating.capacity = 44;
        recovery.pair.capacityKw = 44.2;
        recovery.pair.coilAEfficiencyFraction = 0.55;
        recovery.pair.efficiencyFraction = 0.52;
        recovery.inputs.glycolPct = 30.0;
        recovery.inputs.glycolKind = 1;
        recovery.rating.fluidFlowLh = 6480.0;
        recovery.inputs.fluidInletTempC = 12.3;
        recovery.inputs.fluidSideValue = 2.1;
        recovery.rating.fluidDropKpa = 24.5;
        recovery.rating.surfaceM2 = 96.0;
        // Gives both the chosen and the rated side of tube and fin: 400 µm becomes a wall of 0.40
        // mm and 120 µm a fin of 0.12 mm.
        SetRatedTubeAndFin(recovery, 0, 400, 1, 120);
        return coils;
    }

    // The cells of a filled sheet that still hold a code or a placeholder.
    static QStringList Leftovers(const CCoreGrid& sheet)
    {
        // Covers the whole grid, so a cell that no test names is caught as well. A leftover is a
        // cell still holding "/v" or "/d", an unfilled place such as "(V1)", or "Err".
        QStringList left;
        for (int row = 1; row <= sheet.GetRowCount(); ++row) {
            for (int col = 1; col <= sheet.GetColCount(); ++col) {
                const QString cell = sheet.GetValueRowCol(row, col);
                if (cell.contains(u"/v") || cell.contains(u"/d") || cell.contains(u"(V") || cell.contains(u"Err"))
                    left.append(cell);
            }
        }
        return left;
    }

    // The first page of the coil's sheets printed as a report prints them, read back line by line.
    QStringList PrintedLines(CBatteriaSect& coil)
    {
        // Goes the whole way through the report and a PDF, so the lines are those a reader sees
        // and not the cells of the grid. Tests that call this first ask whether PdfProbe is
        // available.
        CPrnGridView report;
        report.SetOffer(&offer.Offer());
        coil.PrintDataGrid(&report);
        // one file per test: the tests of this suite may run at once in other shards
        const QString pdf = TestArtefactPath(
            QStringLiteral("coil-sheet-%1.pdf").arg(QString::fromLatin1(testing::UnitTest::GetInstance()->current_test_info()->name())));
        QString error;
        EXPECT_TRUE(GridPrinter(report.GetGrid()).PrintToPdf(pdf, &error)) << qPrintable(error);
        QStringList lines;
        // simplified() turns runs of blanks into one, so a label and its value read as "Fluid
        // Water" however far apart their columns are.
        for (const QString& line : PdfProbe::PageText(pdf, 1).split(u'\n'))
            lines.append(line.simplified());
        return lines;
    }

    QString previousReportPath;
};

} // namespace

// Each coil's sheet from its shipped layout, printed into a report as the offer's report prints
// it (the cooling coil's check flowing on after its sheet), in English and Italian, kept as a PDF
// and a picture for review.
TEST_F(CoilDocuments, EachKindFillsAndPrintsItsDataSheet)
{
    // In the order in which RatedUnit returns the coils; the names go into the artefact files.
    const char* names[] = {"cooling", "heating", "evaporator", "condenser", "recovery"};
    for (const char* language : {"English", "Italiano"}) {
        // Opened before the unit is rated and the sheets are filled, because the codes take their
        // texts from the print language.
        ASSERT_TRUE(g_PrintLanguage.Open(QString::fromLatin1(language)));
        // Built anew for each language, so no sheet filled in the first one is printed in the
        // second.
        const QList<CBatteriaSect*> coils = RatedUnit();
        for (qsizetype i = 0; i < coils.size(); ++i) {
            CBatteriaSect& coil = *coils[i];
            SCOPED_TRACE(testing::Message() << language << " " << names[i]);
            ASSERT_TRUE(coil.LoadGridTemplate());
            coil.ApplyGridCellCodes(nullptr);
            EXPECT_EQ(Leftovers(coil.m_gridDataSheet), QStringList());
            EXPECT_EQ(Leftovers(coil.DataGrid), QStringList());
            EXPECT_FALSE(coil.m_gridDataSheet.GetValueRowCol(1, 1).trimmed().isEmpty()) << "the title";
            // The row of the designation differs by layout, so column 18 is searched. Should the
            // coil have no designation, the result stays empty even if a blank cell matches, and
            // the check below fails.
            QString designation;
            for (int row = 1; row <= coil.m_gridDataSheet.GetRowCount(); ++row) {
                if (coil.m_gridDataSheet.GetValueRowCol(row, 18) == coil.rating.designation)
                    designation = coil.rating.designation;
            }
            EXPECT_FALSE(designation.isEmpty()) << "the designation's row";

            CPrnGridView report;
            report.SetOffer(&offer.Offer());
            // Rows are counted from here, so whatever the report's grid holds at the start does
            // not enter the sum.
            const int before = report.GetGrid().GetRowCount();
            coil.PrintDataGrid(&report);
            // Just the cooling coil, at index 0, has a met check whose sheet is added to its own.
            const int checkRows = i == 0 ? coil.DataGrid.GetRowCount() : 0;
            EXPECT_EQ(report.GetGrid().GetRowCount() - before, coil.m_gridDataSheet.GetRowCount() + checkRows)
                << "the sheet and the check sheet";

            GridPrinter printer(report.GetGrid());
            const QString stem = QStringLiteral("coil-%1-data-sheet-%2").arg(QLatin1String(names[i]), QLatin1String(language));
            QString error;
            ASSERT_TRUE(printer.PrintToPdf(TestArtefactPath(stem + QStringLiteral(".pdf")), &error)) << qPrintable(error);
            // The picture is drawn from the same printer object as the PDF, so both show the same
            // report.
            const QImage page = printer.PageImage(0, 96);
            ASSERT_FALSE(page.isNull());
            EXPECT_TRUE(page.save(TestArtefactPath(stem + QStringLiteral(".png"))));
        }
    }
}

// The fluid line of a printed sheet reads as a sentence in the print language: water, or water with
// its glycol and the glycol's share by volume; a run-around loop names the glycol it is rated with.
TEST_F(CoilDocuments, TheFluidLineReadsAsASentenceOnThePrintedSheet)
{
    // Asked before anything is printed, since reading the page back depends on those tools.
    if (!PdfProbe::Available())
        GTEST_SKIP() << "poppler-utils are not installed";
    // The glycol kind is read by coil: 1 is ethylene glycol in a water coil but propylene glycol
    // in a run-around coil. The first case sets a kind with a share of 0 and must still say plain
    // water.
    const struct
    {
        const char* what;
        int type;
        qint16 glycolKind;
        double glycolPct;
        const char* english;
        const char* italian;
    } cases[] = {
        {"plain water", HeatingWaterCoil, 1, 0.0, "Fluid Water", "Fluido Acqua"},
        {"propylene glycol", HeatingWaterCoil, 0, 30.0, "Fluid Water + propylene glycol 30 % by volume",
         "Fluido Acqua + glicole propilenico 30 % in volume"},
        {"ethylene glycol", CoolingWaterCoil, 1, 25.0, "Fluid Water + ethylene glycol 25 % by volume",
         "Fluido Acqua + glicole etilenico 25 % in volume"},
        {"a run-around loop of propylene glycol mixed with water", RunAroundCoil, 1, 35.0,
         "Fluid Water + propylene glycol 35 % by volume", "Fluido Acqua + glicole propilenico 35 % in volume"},
        {"a run-around loop of ethylene glycol", RunAroundCoil, 2, 40.0, "Fluid Water + ethylene glycol 40 % by volume",
         "Fluido Acqua + glicole etilenico 40 % in volume"},
    };
    for (const char* language : {"English", "Italiano"}) {
        ASSERT_TRUE(g_PrintLanguage.Open(QString::fromLatin1(language)));
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << language << " " << c.what);
            offer.ClearSections();
            // The coil is not rated: the fluid line depends just on the kind of coil, the glycol
            // and its share.
            CBatteriaSect& coil = Add(c.type);
            coil.inputs.glycolKind = c.glycolKind;
            coil.inputs.glycolPct = c.glycolPct;
            ASSERT_TRUE(coil.LoadGridTemplate());
            coil.ApplyGridCellCodes(nullptr);
            const QStringList lines = PrintedLines(coil);
            const QString expected = QString::fromUtf8(QLatin1String(language) == QLatin1String("English") ? c.english : c.italian);
            // Compares a whole line of the page, so extra text before or after the sentence fails
            // too.
            EXPECT_TRUE(lines.contains(expected)) << qPrintable(lines.join(u'\n'));
        }
    }
}

// The water coils' and the run-around coil's sheets give their fluid side alike: the inlet and the
// outlet temperature in one format, however near the computed outlet lies to the given one, the
// fluid flow in l/h as the forms and the check sheet below a cooling coil's give it, and the
// fluid's pressure drop with one decimal, each under a label naming its unit (the sheet alone:
// the report puts the figures in the print language's marks).
TEST_F(CoilDocuments, TheCoilSheetsGiveTheFluidSideInOneFormatAndUnit)
{
    if (!PdfProbe::Available())
        GTEST_SKIP() << "poppler-utils are not installed";
    // An outlet of 12 + 1e-9 must print as 12 and one of 40 - 1e-9 as 40, not as a long row of
    // decimals.
    const struct
    {
        const char* what;
        int coil;                  // in the rated unit
        double fluidInletC;
        double fluidOutletC;       // as the rating leaves it, or the pair's given value
        const char* temperatures;  // as printed
    } cases[] = {
        {"the cooling coil, its outlet a hair above 12", 0, 7.0, 12.0 + 1e-9, "7 12"},
        {"the heating coil, its outlet a hair below 40", 1, 60.0, 40.0 - 1e-9, "60 40"},
        {"the run-around coil", 4, 12.3, 4.0 - 1e-9, "12.3 4"},
    };
    for (const char* language : {"English", "Italiano"}) {
        ASSERT_TRUE(g_PrintLanguage.Open(QString::fromLatin1(language)));
        // The flow's label has to name l/h, because the figure expected below is in that unit.
        EXPECT_TRUE(PrintText(993121).contains(QStringLiteral("(l/h)"))) << qPrintable(PrintText(993121));
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << language << ", " << c.what);
            // Rated anew for each case, and changed afterwards, so the engine's results do not
            // replace the values set here. The list is a temporary, but the coil belongs to the
            // offer and stays.
            CBatteriaSect& coil = *RatedUnit().at(c.coil);
            coil.inputs.fluidInletTempC = c.fluidInletC;
            coil.rating.fluidOutletTempC = c.fluidOutletC;
            // The outlet is written to both fields because the sheets differ in their source: the
            // water coils print the rated outlet, the run-around coil the given fluid-side value.
            coil.inputs.fluidSideValue = c.fluidOutletC;
            // In l/h; divided by 3600 it would print as 1.29, so the unit in use can be told from
            // the figure.
            coil.rating.fluidFlowLh = 4644.0;
            coil.rating.fluidDropKpa = 8.64;
            ASSERT_TRUE(coil.LoadGridTemplate());
            coil.ApplyGridCellCodes(nullptr);
            const QStringList lines = PrintedLines(coil);
            const QString text = lines.join(u'\n');
            EXPECT_TRUE(lines.contains(PrintText(993108) + u' ' + QLatin1String(c.temperatures))) << qPrintable(text);
            EXPECT_TRUE(lines.contains(PrintText(993121) + QStringLiteral(" 4644"))) << qPrintable(text);
            // Looks through the whole page: a second flow row in the other unit would fail here
            // even though the right one is present.
            EXPECT_FALSE(text.contains(QStringLiteral("(l/s)"))) << qPrintable(text);
            EXPECT_TRUE(lines.contains(PrintText(993111) + QStringLiteral(" 8.6"))) << qPrintable(text);
        }
    }
}

// The check sheet gives the air's temperature and humidity in and out under the data sheet's own
// labels and its columns' heads, each label whole in its column.
TEST_F(CoilDocuments, TheCheckSheetsAirReadsUnderItsInletAndOutletHeads)
{
    if (!PdfProbe::Available())
        GTEST_SKIP() << "poppler-utils are not installed";
    for (const char* language : {"English", "Italiano"}) {
        SCOPED_TRACE(language);
        ASSERT_TRUE(g_PrintLanguage.Open(QString::fromLatin1(language)));
        // The cooling coil is the one with a check sheet, and RatedUnit has already made sure its
        // check is met.
        CBatteriaSect& cooling = *RatedUnit().at(0);
        ASSERT_TRUE(cooling.LoadGridTemplate());
        cooling.ApplyGridCellCodes(nullptr);
        const QStringList lines = PrintedLines(cooling);
        // The check sheet repeats labels of the data sheet above it, so the search starts at its
        // title; without that, the data sheet's lines could be taken for the check's.
        const qsizetype check = lines.indexOf(PrintText(92310));
        ASSERT_GE(check, 0) << qPrintable(lines.join(u'\n'));
        const QStringList sheet = lines.mid(check);
        const QString heads = PrintText(993100) + u' ' + PrintText(993101);
        const QString temperatures = QStringList{PrintText(993104), FormatNumber(cooling.checkInputs.inletAirTempC, 2),
                                                 FormatNumber(cooling.checkResult.outletAirTempC, 2)}.join(u' ');
        // The inlet humidity is expected without decimals and the outlet humidity with up to two,
        // the formats of codes 211 and 214.
        const QString humidities = QStringList{PrintText(100510), QString::asprintf("%.0f", cooling.checkInputs.inletRhPct),
                                               FormatNumber(cooling.checkResult.outletRhPct, 2)}.join(u' ');
        // The three lines right below the title, in this order. They are joined so that a failure
        // shows them together.
        EXPECT_EQ(sheet.mid(1, 3).join(u'\n'), QStringList({heads, temperatures, humidities}).join(u'\n'));
    }
}

// The pack humidifier's tank and a coil's drain pan share one text.
TEST_F(CoilDocuments, TheDrainPanTextReadsForBothOfItsUses)
{
    for (const char* language : {"English", "Italiano", "Finnish"}) {
        ASSERT_TRUE(g_PrintLanguage.Open(QString::fromLatin1(language)));
        const QString text = PrintText(100910);
        // The material goes into this place. If it were missing from a translation, the
        // replacement below would change nothing and the comparison could not show a material.
        EXPECT_TRUE(text.contains(QStringLiteral("(V1)"))) << language;
        offer.ClearSections();
        CBatteriaSect& coil = Add(CoolingWaterCoil);
        // Material 3 takes text 98150, which is looked up in the same language for the expected
        // string.
        offer.EditUnit().m_nDrainPanMaterial = 3;
        QString drainPan;
        coil.GetTechnicalDescription(0, QStringLiteral("/v102"), drainPan);
        EXPECT_EQ(drainPan, QString(text).replace(QStringLiteral("(V1)"), PrintText(98150))) << language;
    }
}
