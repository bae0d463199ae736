/*
 * Checks what follows when a fan from the search result is chosen: which figures come from the
 * candidate, which from the catalogue tables, and what the form shows. The first tests work on
 * FanCandidateRows alone; the others run FanSelection in an opened application on the sample
 * databases. There a test typically calls Start for a technology, List to put a candidate and its
 * grid row in the selection's state, and Choose, which passes the index stored in the row to
 * OnFanRowChosen. Results are read from the section, from the grid rows and from the host, which
 * records the texts, visibility and locks of the form.
 */
#include "sections/fans/FanSelection.h"

#include "app/AppDatabases.h"
#include "app/CLanguage.h"
#include "app/CZEFApp.h"
#include "offer/COffer.h"
#include "offer/OfferFakes.h"
#include "platform/messages/MessageBox.h"
#include "platform/values/NumberHelpers.h"
#include "sections/base/SectionChangedNotifier.h"
#include "sections/fans/CVentMandata.h"
#include "sections/fans/FanCandidateRows.h"

#include "sections/fans/RecordingFanHost.h"
#include "support/ScopedLocale.h"
#include "support/TestDatabases.h"
#include "support/TestWorkingFolder.h"

#include <QMap>
#include <gtest/gtest.h>

#include <memory>
#include <utility>

namespace {

using Column = FanCandidateRows::Column;
using Cells = QMap<int, QString>;

// Accessory kinds and their values, as SetAccessoryValue and GetAccessoryValue take them: kind 54
// holds one of 154, 172 and 733 here, and kind 257 holds 684 when there is no inverter.
constexpr int kEfficiency = 54;
constexpr int kIE1 = 154;
constexpr int kIE2 = 172;
constexpr int kIE3 = 733;
constexpr int kInverter = 257;
constexpr int kWithoutInverter = 684;
// Control numbers from here on; the host files visibility and texts under them.
constexpr int kPoleTypeList = 1016;
constexpr int kFrequencyControls[] = {1189, 1190, 1261, 1262, 1277, 1278};
constexpr int kSupplyText = 1279;
constexpr int kArrayInputText = 1285;
// Technologies to pass to Start. The maker is a separate matter that goes with the row's sort key:
// in the cases below 101 comes out as maker 1, and both 3 and 103 as maker 3.
constexpr int kComefriAc = 5;
constexpr int kEcTechnology = 3;

// The interface language open while it lives.
struct InterfaceLanguage
{
    explicit InterfaceLanguage(const QString& name) : ok(g_Language.Open(name)) {}
    // Puts back a default CLanguage and not the one open before, so two of these must not be
    // nested.
    ~InterfaceLanguage() { g_Language = CLanguage(); }
    bool ok;
};

// --- The candidate rows on their own -------------------------------------------------------------

TEST(FanCandidateRows, HoldTheSearchTextsAndOneTick)
{
    FanCandidateRows rows;
    // Rows are numbered from 1, because row 0 is the header, and Append returns the number of the
    // new row.
    EXPECT_EQ(rows.Append(), 1);
    EXPECT_EQ(rows.Append(), 2);
    rows.SetText(2, Column::Name, QStringLiteral("NPL 500"));
    rows.SetText(2, Column::SortKey, QStringLiteral("1"));
    EXPECT_EQ(rows.Text(2, Column::Name), u"NPL 500");
    EXPECT_EQ(rows.Text(1, Column::Name), QString()) << "a cell the search did not write";

    rows.Tick(2);
    EXPECT_EQ(rows.Text(2, Column::Chosen), u"1");
    EXPECT_EQ(rows.Text(1, Column::Chosen), u"0");
    rows.Tick(1);
    EXPECT_TRUE(rows.IsTicked(1));
    EXPECT_FALSE(rows.IsTicked(2)) << "one row is ticked at a time";

    // outside the rows and columns: nothing to read, nothing written
    rows.SetText(3, Column::Name, QStringLiteral("lost"));
    rows.SetText(1, FanCandidateRows::kColumns + 1, QStringLiteral("lost"));
    // Writing to row 3 must not have added it.
    EXPECT_EQ(rows.Count(), 2);
    EXPECT_EQ(rows.Text(0, Column::Name), QString()) << "the header row";
    EXPECT_EQ(rows.Text(3, Column::Name), QString());
    EXPECT_EQ(rows.Text(1, 0), QString());
    EXPECT_FALSE(rows.IsTicked(3));

    rows.Clear();
    EXPECT_EQ(rows.Count(), 0);
}

TEST(FanCandidateRows, SortByMakerThenByInputPower)
{
    struct Listed
    {
        const char* name;
        // The sort key comes first and the input power decides between fans of equal key. Keys of
        // 100 and more therefore end up last however little power the fan draws: ECPL 400 at 1.5
        // kW comes after GR40C at 2.5 kW.
        double sortKey, inputKw;
    };
    // plug fans (3) after housed fans (1), EC variants (+100) after both; equal keys keep order
    const Listed listed[] = {
        {"ER40C", 103, 2.2}, {"NPL 500", 1, 3.1}, {"GR40C", 3, 2.5}, {"ECPL 400", 101, 1.5},
        {"NPL 450", 1, 2.4}, {"NPA 450", 1, 2.4}, {"GR35C", 3, 1.9},
        // as numbers: 9.2 kW before 10.5 kW, which a text sort would swap
        {"NPL 710", 1, 10.5}, {"NPL 630", 1, 9.2},
    };
    FanCandidateRows rows;
    for (const Listed& l : listed) {
        const int row = rows.Append();
        rows.SetText(row, Column::Name, QString::fromLatin1(l.name));
        rows.SetSortNumbers(row, l.sortKey, l.inputKw);
    }
    // Row 2 is NPL 500 at 3.1 kW. The two fans of 2.4 kW with the same key go before it, so it
    // ends up in row 3.
    rows.Tick(2);
    rows.Sort();
    const char* const expected[] = {"NPL 450", "NPA 450", "NPL 500", "NPL 630", "NPL 710", "GR35C", "GR40C", "ECPL 400", "ER40C"};
    for (int row = 1; row <= rows.Count(); ++row)
        EXPECT_EQ(rows.Text(row, Column::Name), QString::fromLatin1(expected[row - 1])) << row;
    EXPECT_TRUE(rows.IsTicked(3)) << "the tick moves with its row";
}

// --- The choice on the sample catalogue ----------------------------------------------------------

// A housed fan of the first library with a separate motor.
fanlib::FanCandidate HousedFan(const char* designation, int diameterMm)
{
    // Designation and display name share the given text, while model code and series stay at NPL.
    // The series and weight class that a test varies, as in NPA 500 CL2, thus reach the choice
    // through that text alone.
    fanlib::FanCandidate fan;
    fan.modelCode = "NPL500-S4";
    fan.designation = designation;
    fan.displayName = designation;
    fan.series = "NPL";
    fan.diameterMm = diameterMm;
    fan.speedRpm = 1400;
    fan.maxSpeedRpm = 1800;
    fan.absorbedPowerKw = 3.0;
    fan.maxMotorKw = 7.5f;
    fan.fanInputKw = 3.6;
    fan.dynamicPressurePa = 95.0;
    return fan;
}

// A housed fan of the first library with its EC motor, as the sample catalogue lists it.
fanlib::FanCandidate EcFan(const char* model = "NPL400EC-M90L101-2.2")
{
    fanlib::FanCandidate fan;
    fan.modelCode = model;
    fan.designation = "ECPL 400";
    fan.displayName = "ECPL 400";
    fan.series = "NPL";
    fan.diameterMm = 400;
    // 2600 of 2900 rpm, with 1.5 kW absorbed from a 2.2 kW motor, are the figures behind the 45
    // and 50 Hz expected in the frequency test.
    fan.speedRpm = 2600;
    fan.maxSpeedRpm = 2900;
    fan.absorbedPowerKw = 1.5;
    fan.maxMotorKw = 2.2f;
    fan.motorRatedSpeedRpm = 2900;
    fan.maxSpeedRpmReal = 2900;
    fan.motorEfficiencyPercent = 90.0;
    // Differs from the 3.85 A that the catalogue lists for the default model, so a test can tell
    // the fan's own current from the catalogue's.
    fan.motorCurrentA = 9.9;
    fan.kFactor = 257;
    fan.fanInputKw = 1.5;
    fan.dynamicPressurePa = 80.0;
    return fan;
}

// A plug fan of the second library; its display name is its article number.
fanlib::FanCandidate PlugFan(int size, const char* article = "S3-40315")
{
    // The size becomes the diameter that the size table is searched by. The article number serves
    // as model code and display name, and the designation is the same for every size.
    fanlib::FanCandidate fan;
    fan.modelCode = article;
    fan.designation = "ER31C-EB.D1";
    fan.displayName = article;
    fan.diameterMm = size;
    fan.speedRpm = 1800;
    fan.maxSpeedRpm = 2500;
    fan.absorbedPowerKw = 1.2;
    fan.maxMotorKw = 1.5f;
    fan.motorInputKw = 1.4;
    fan.motorRatedSpeedRpm = 2500;
    fan.motorEfficiencyPercent = 88.0;
    // Has a fraction above one half, so the 450 expected in column21 shows that it is cut off and
    // not rounded.
    fan.installationWidthMm = 450.7;
    fan.kFactor = 159;
    fan.voltage = 400;
    fan.phases = 3;
    fan.fanInputKw = 1.4;
    fan.dynamicPressurePa = 60.0;
    return fan;
}

// Opens the application on the test databases for each test and closes it afterwards. The section
// counts as loaded and starts with efficiency class kIE3, so a test that needs another class has
// to set it before choosing.
class FanChoiceTest : public testing::Test
{
protected:
    explicit FanChoiceTest(DbEngine engine = DbEngine::SQLite) : folder(engine) {}

    void SetUp() override
    {
        ZEF_REQUIRE_DATABASES(folder);
        // The catalogue look-ups need the opened application, so a failed start ends the test
        // here, with the captured messages as the explanation.
        ASSERT_TRUE(theApp.InitInstance()) << qPrintable(capture.texts().join(u'\n'));
        // Drops whatever the start reported, so that messages counted later come from the test
        // itself.
        capture.clear();
        // The handler is shared by the whole program. One that does nothing replaces it for the
        // test, and TearDown puts the old one back before the application closes.
        previousHandler = SetSectionChangedHandler([] {});
        fan.m_state.loaded = true;
        fan.selection.motorMarginPercent = 0.0;
        fan.SetAccessoryValue(kEfficiency, kIE3);
    }
    void TearDown() override
    {
        SetSectionChangedHandler(previousHandler);
        theApp.ExitInstance();
    }

    // the form's logic on the section's technology
    FanSelection& Start(int technology)
    {
        // The technology is in place before FanSelection is built on the section. A new object
        // replaces the last one, but fan and host live through the whole test, so later cases of a
        // loop start from what earlier ones left there.
        fan.selection.technology = technology;
        selection = std::make_unique<FanSelection>(fan, host);
        return *selection;
    }

    // lists the candidate in a new row as the search writes it; returns the row
    int List(const fanlib::FanCandidate& candidate, int sortKey, const Cells& cells = {})
    {
        FanSelection::ViewState& state = selection->State();
        state.candidates.push_back(candidate);
        FanCandidateRows& rows = state.rows;
        const int row = rows.Append();
        // The candidate's position counts from 0 while rows count from 1. Sorting moves rows but
        // leaves the candidates where they are, so the index has to travel with the row.
        rows.SetText(row, Column::CandidateIndex, QString::number(state.candidates.size() - 1));
        // For a fan that is not priced from the price table, the cell keeps this text and the
        // section's price ends up at -1.
        rows.SetText(row, Column::Price, QStringLiteral("-1"));
        rows.SetText(row, Column::SortKey, QString::number(sortKey));
        // Written last, so a case can replace a cell set above.
        for (auto it = cells.begin(); it != cells.end(); ++it)
            rows.SetText(row, it.key(), it.value());
        return row;
    }

    // the row's candidate becomes the section's fan, as a tick in the grid does
    void Choose(int row)
    {
        // The index is read back from the cell as the grid does it, so this also covers the text
        // written by List. OnFanRowChosen needs the row as well, for the cells and the tick, and
        // answers 1 when the choice went through.
        const FanCandidateRows& rows = selection->State().rows;
        EXPECT_EQ(selection->OnFanRowChosen(StringToLong(rows.Text(row, Column::CandidateIndex)), row), 1);
    }

    const FanCandidateRows& Rows() const { return selection->State().rows; }

    platform::MessageCapture capture;
    TestWorkingFolder folder;
    // The order of these members matters: host is built from fan, and selection, which works on
    // both, is destroyed before either of them.
    CVentMandata fan;
    RecordingFanHost host{fan};
    std::unique_ptr<FanSelection> selection;
    SectionChangedHandler previousHandler;
};

TEST_F(FanChoiceTest, APlugFanTakesItsOutletFromTheSizeTable)
{
    struct Case
    {
        const char* what;
        int size;
        int sortKey;
        int outletLength, outletHeight;
        double column5;
    };
    // the size table: 315 -> outlet 370, column 5 197; 630 -> 700, 378; 300 is not listed
    const Case cases[] = {
        {"an EC plug fan of a listed size", 315, 103, 370, 370, 197},
        {"an AC plug fan of a listed size", 630, 3, 700, 700, 378},
        {"a size the table lacks keeps the row's outlet", 300, 3, 500, 510, 0},
    };
    // The section is reused, so a case also shows what a choice resets: size 300 must bring column
    // 5 back to 0 after the 378 of size 630.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Start(kEcTechnology);
        const int row = List(PlugFan(c.size), c.sortKey,
                             {{Column::OutletLength, QStringLiteral("500")},
                              {Column::OutletHeight, QStringLiteral("510")},
                              {Column::Dimension21, QStringLiteral("999")},
                              {Column::Weight, QStringLiteral("23.5")}});
        Choose(row);
        EXPECT_EQ(fan.selection.maker, 3);
        EXPECT_EQ(fan.impellerDiameter, c.size);
        EXPECT_EQ(fan.articleText, u"ER31C-EB.D1");
        EXPECT_TRUE(fan.ziehlAbeggEcFan);
        EXPECT_FALSE(fan.comefriEcFan);
        // For a listed size the table's outlet replaces the 500 and 510 written in the row; size
        // 300 has no entry, so there the row's figures stay.
        EXPECT_EQ(fan.dimensions.outletLength, c.outletLength);
        EXPECT_EQ(fan.dimensions.outletHeight, c.outletHeight);
        EXPECT_EQ(fan.chosenFan.dimensionColumn5, c.column5);
        EXPECT_EQ(fan.dimensions.column21, 450) << "the installation width, not the row's";
        EXPECT_EQ(fan.fanWeightKg, 23.5);
        EXPECT_EQ(fan.kFactor, 159.0) << "the fan's own";
        EXPECT_EQ(fan.electricInputKw, 1.4);
        EXPECT_EQ(fan.m_dFanInputPower, 1.4);
        // The candidate's voltage and phases, 400 and 3, followed by 50.
        EXPECT_EQ(host.texts.value(kSupplyText), u"400/3/50");
        EXPECT_TRUE(Rows().IsTicked(row));
        EXPECT_EQ(fan.selection.selectedRow, row);
    }
}

TEST_F(FanChoiceTest, AnEcFanTakesWeightAndCurrentByItsModelCode)
{
    struct Case
    {
        const char* what;
        const char* model;
        // The model code is the key for both. NPL410EC-M90L101-2.2 has no catalogue row, so the
        // weight must drop to 0 and not keep the 32.6 kg of the case before, while the current
        // falls back to the candidate's 9.9 A.
        double weightKg, currentA;
    };
    // INFOECP: NPL400EC-M90L101-2.2 weighs 32.6 kg and draws 3.85 A
    const Case cases[] = {
        {"a listed EC fan", "NPL400EC-M90L101-2.2", 32.6, 3.85},
        {"no catalogue row: no weight, the fan's own current", "NPL410EC-M90L101-2.2", 0.0, 9.9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Start(kComefriAc);
        Choose(List(EcFan(c.model), 101));
        EXPECT_EQ(fan.selection.maker, 1);
        EXPECT_TRUE(fan.comefriEcFan);
        EXPECT_FALSE(fan.ziehlAbeggEcFan);
        EXPECT_DOUBLE_EQ(fan.fanWeightKg, c.weightKg);
        EXPECT_DOUBLE_EQ(fan.chosenFan.motorCurrentA, c.currentA);
        EXPECT_EQ(fan.kFactor, 257.0) << "the fan's own";
        EXPECT_TRUE(fan.articleText.isEmpty()) << "only plug fans keep their designation";
        EXPECT_TRUE(host.texts.value(kSupplyText).isEmpty());
    }
}

TEST_F(FanChoiceTest, HousedFansWeighByClassAndTakeTheirSeriesKFactor)
{
    // the sample's K factors are equal in every series; make them tell the columns apart
    ASSERT_TRUE(appSessions().m_dbMacchine.ExecuteSQL(
        QStringLiteral("UPDATE KFACTOR SET KNPL = 401, KNPA = 402, KTE = 403 WHERE DIAMETRO = 500"), {}));
    struct Case
    {
        const char* what;
        // Class and series are both found in this text. CL2 wins even with a CL1 behind it, giving
        // 42.2 kg. A marker without a known class, or one at the very start, gives no weight at
        // all, not the standard 32.5 kg. TE overrules an NPL before it, so the K factor is 403 and
        // not 401.
        const char* designation;
        int diameterMm;
        double weightKg, kFactor;
    };
    // "PESI VENTILATORI" at 500 mm: 32.5 kg standard, 37.4 kg CL1, 42.2 kg CL2
    const Case cases[] = {
        {"standard", "NPL 500", 500, 32.5, 401},
        {"CL1", "NPL 500 CL1", 500, 37.4, 401},
        {"CL2", "NPA 500 CL2", 500, 42.2, 402},
        {"the last class marker counts", "NPL 500 CL2 CL1", 500, 42.2, 401},
        {"CL but no class", "NPA 500 CLX", 500, 0.0, 402},
        {"CL1 at the start", "CL1 NPA 500", 500, 0.0, 402},
        {"the series PTE", "PTE 500", 500, 32.5, 403},
        {"TE after NPL counts", "NPL TE 500", 500, 32.5, 403},
        {"no catalogue rows for the size", "NPL 510", 510, 0.0, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Start(kComefriAc);
        // No case expects 99, so a result of 0.0 proves that a look-up without a match clears the
        // old figure.
        fan.fanWeightKg = 99.0;
        fan.kFactor = 99.0;
        Choose(List(HousedFan(c.designation, c.diameterMm), 1));
        EXPECT_FALSE(fan.comefriEcFan);
        EXPECT_DOUBLE_EQ(fan.fanWeightKg, c.weightKg);
        EXPECT_DOUBLE_EQ(fan.kFactor, c.kFactor);
    }
}

TEST_F(FanChoiceTest, EmptySizeCellsFallBackToTheImpeller)
{
    struct Case
    {
        const char* what;
        Cells cells;
        // The fallbacks are not symmetric. A missing length takes the height, so a height of 300
        // gives 300 by 300, but a missing height beside a length of 420 ends up as 0. With both
        // missing, the impeller's 500 serves for the two of them. LALTO takes 500 whenever its own
        // cell is empty, whatever the outlet is.
        CVentMandata::Dimensions expected;
    };
    // fields: outlet length, outlet height, LALTO, fan height, C1, C2, 20, 21, 25, 26, 29
    const Case cases[] = {
        {"no sizes at all", {}, {500, 500, 500, 0, 0, 0, 0.0, 0, 0, 0, 0}},
        {"an outlet height only", {{Column::OutletHeight, QStringLiteral("300")}},
         {300, 300, 500, 0, 0, 0, 0.0, 0, 0, 0, 0}},
        {"an outlet length only", {{Column::OutletLength, QStringLiteral("420")}},
         {420, 0, 500, 0, 0, 0, 0.0, 0, 0, 0, 0}},
        {"every size",
         {{Column::OutletLength, QStringLiteral("425")}, {Column::OutletHeight, QStringLiteral("600")},
          {Column::Lalto, QStringLiteral("740")}, {Column::FanHeight, QStringLiteral("925")},
          {Column::Dimension20, QStringLiteral("123.6")}, {Column::Dimension21, QStringLiteral("650")},
          {Column::C1, QStringLiteral("150")}, {Column::Dimension25, QStringLiteral("60")},
          {Column::Dimension26, QStringLiteral("45.9")}, {Column::C2, QStringLiteral("61.7")},
          {Column::Dimension29, QStringLiteral("33")}},
         {425, 600, 740, 925, 150, 61, 123.6, 650, 60, 45, 33}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Start(kComefriAc);
        Choose(List(HousedFan("NPL 500", 500), 1, c.cells));
        const CVentMandata::Dimensions& d = fan.dimensions;
        const CVentMandata::Dimensions& e = c.expected;
        EXPECT_EQ(d.outletLength, e.outletLength);
        EXPECT_EQ(d.outletHeight, e.outletHeight);
        EXPECT_EQ(d.lalto, e.lalto);
        EXPECT_EQ(d.fanHeight, e.fanHeight);
        EXPECT_EQ(d.c1, e.c1);
        EXPECT_EQ(d.c2, e.c2);
        // Column 20 keeps its fraction, 123.6, while the other sizes are cut to whole numbers:
        // 61.7 becomes 61 and 45.9 becomes 45.
        EXPECT_DOUBLE_EQ(d.column20, e.column20);
        EXPECT_EQ(d.column21, e.column21);
        EXPECT_EQ(d.column25, e.column25);
        EXPECT_EQ(d.column26, e.column26);
        EXPECT_EQ(d.column29, e.column29);
    }
}

// The catalogue look-ups answer alike on both database engines.
class FanChoiceEngines : public FanChoiceTest, public testing::WithParamInterface<DbEngine>
{
protected:
    // GoogleTest sets the parameter before it builds the fixture, so GetParam is valid here. The
    // engine has to be known this early because folder is constructed with it.
    FanChoiceEngines() : FanChoiceTest(GetParam()) {}
};

// Chooses an EC fan and then a housed fan in the same section, so both sets of look-ups run on
// each engine and the second weight, 37.4 kg, has to replace the first, 32.6 kg.
TEST_P(FanChoiceEngines, TheCatalogueGivesWeightCurrentKFactorAndPrice)
{
    Start(kComefriAc);
    // INFOECP: 32.6 kg, 3.85 A; PREZZI: 1230.00
    Choose(List(EcFan(), 101));
    EXPECT_DOUBLE_EQ(fan.fanWeightKg, 32.6);
    EXPECT_DOUBLE_EQ(fan.chosenFan.motorCurrentA, 3.85);
    EXPECT_EQ(fan.fanPrice, Currency(1230, 0));
    // "PESI VENTILATORI" at 500 mm: 37.4 kg in class CL1; KFACTOR: 401
    Choose(List(HousedFan("NPL 500 CL1", 500), 1));
    EXPECT_DOUBLE_EQ(fan.fanWeightKg, 37.4);
    EXPECT_DOUBLE_EQ(fan.kFactor, 401.0);
}

INSTANTIATE_TEST_SUITE_P(Engines, FanChoiceEngines, testing::Values(DbEngine::SQLite, DbEngine::PostgreSQL),
                         [](const testing::TestParamInfo<DbEngine>& info) {
                             // GoogleTest accepts letters, digits and underscores in a parameter's
                             // name, so the engine name has to keep to those.
                             return TestDatabases::engineName(info.param).toStdString();
                         });

TEST_F(FanChoiceTest, TheEfficiencyClassFollowsTheFanSpeed)
{
    struct Case
    {
        const char* what;
        int technology;
        int speedRpm;
        // 750 rpm divides the cases. From there up, the class is raised to at least kIE2. At 749
        // rpm technology 5 goes down to kIE1 even from kIE3, while technology 1 still raises kIE1
        // to kIE2.
        int before, after;
    };
    // an EC fan of the first library: its motor choice leaves the class alone
    const Case cases[] = {
        {"750 rpm counts as fast", kComefriAc, 750, kIE1, kIE2},
        {"fast, a better class kept", kComefriAc, 2600, kIE3, kIE3},
        {"slow first-library fans take the basic class", kComefriAc, 749, kIE3, kIE1},
        {"slow, other technologies leave the basic class", 1, 749, kIE1, kIE2},
        {"slow, other technologies keep a better class", 1, 749, kIE3, kIE3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Start(c.technology);
        // the class in force is the one asked for
        fan.SetAccessoryValue(kEfficiency, c.before);
        fan.selection.askedEfficiency = 0;
        fanlib::FanCandidate candidate = EcFan();
        candidate.speedRpm = c.speedRpm;
        Choose(List(candidate, 101));
        EXPECT_EQ(fan.GetAccessoryValue(kEfficiency), c.after);
    }
}

TEST_F(FanChoiceTest, FansWithTheirOwnMotorArePricedFromThePriceTable)
{
    struct Case
    {
        const char* what;
        fanlib::FanCandidate candidate;
        int sortKey;
        Currency price;
        // What the grid shows after the choice: the formatted price, NA when the price table has
        // no row for the fan, or the text from List when the table is not asked.
        QString cell;
    };
    // PREZZI: NPL400EC-M90L101-2.2 at 1230.00, S3-40400 at 1430.00
    const Case cases[] = {
        {"an EC fan by its model code", EcFan(), 101, Currency(1230, 0), FormatCurrency(Currency(1230, 0))},
        {"a plug fan by its trimmed display name", PlugFan(400, "  S3-40400 "), 103, Currency(1430, 0),
         FormatCurrency(Currency(1430, 0))},
        {"an EC fan without a price", EcFan("NPL410EC-M90L101-2.2"), 101, Currency(-1, -1), QStringLiteral("NA")},
        {"a plug fan without a price", PlugFan(400, "S3-49999"), 103, Currency(-1, -1), QStringLiteral("NA")},
        {"a housed fan is priced by its size elsewhere", HousedFan("NPL 500", 500), 1, Currency(-1, 0),
         QStringLiteral("-1")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Start(kComefriAc);
        const int row = List(c.candidate, c.sortKey);
        Choose(row);
        EXPECT_EQ(fan.fanPrice, c.price);
        EXPECT_EQ(Rows().Text(row, Column::Price), c.cell);
    }
    // The second argument counts ten-thousandths, so -1 and -1 make -1.0001. That keeps a fan
    // missing from the price table apart from the plain -1 of a housed fan.
    EXPECT_EQ(Currency(-1, -1).toDouble(), -1.0001);
}

TEST_F(FanChoiceTest, AFanArrayShowsTheInputOfAllItsFans)
{
    // the figures in the interface language's form, as the form's other numbers
    const struct
    {
        const char* language;
        const char* locale;
        const char* text;
    } languages[] = {
        {"English", "en_US", "Total electric input 3x2.50=7.50 kW"},
        {"Italiano", "it_IT", "Potenza elettrica assorbita totale 3x2,50=7,50 kW"},
    };
    for (const auto& [language, localeName, text] : languages) {
        SCOPED_TRACE(language);
        // The language supplies the wording and the locale the decimal sign, so both have to be
        // switched: 2.50 in English reads 2,50 in Italian.
        InterfaceLanguage open(QString::fromLatin1(language));
        ScopedLocale locale(localeName);
        ASSERT_TRUE(open.ok);
        Start(kComefriAc);
        // an EC fan of the first library draws what it absorbs
        fanlib::FanCandidate candidate = EcFan();
        candidate.absorbedPowerKw = 2.5;
        candidate.fanInputKw = 2.5;
        fan.m_nFanCount = 3;
        const int row = List(candidate, 101);
        Choose(row);
        EXPECT_EQ(host.texts.value(kArrayInputText), QString::fromUtf8(text));

        // Choosing the same row as a single fan must overwrite the text for three fans with an
        // empty one; leaving the text alone would keep the old total on the form.
        fan.m_nFanCount = 1;
        Choose(row);
        EXPECT_TRUE(host.texts.contains(kArrayInputText));
        EXPECT_EQ(host.texts.value(kArrayInputText), QString()) << "one fan";
    }
}

TEST_F(FanChoiceTest, TheMotorAndItsFrequenciesFollowTheChoice)
{
    Start(kComefriAc);
    Choose(List(EcFan(), 101));
    EXPECT_EQ(fan.motor.designation, u"M90");
    EXPECT_EQ(fan.motor.rowNumber, infoMotore::kIntegratedMotor);
    // 2600 / 2900 x 50 = 44.8 -> 45 Hz; 45 x (2.2 x 0.95 / 1.5)^(1/3) = 45 x 1.1169 = 50.3 -> 50 Hz
    EXPECT_EQ(fan.operatingFrequencyHz, 45.0);
    EXPECT_EQ(fan.maxFrequencyHz, 50.0);
    // value() gives false for a control that was never set, so the choice has to show each of
    // these outright.
    for (int control : kFrequencyControls)
        EXPECT_TRUE(host.visible.value(control)) << control;
    // an EC fan has no pole type and no inverter to choose
    EXPECT_FALSE(host.visible.value(kPoleTypeList, true));
    EXPECT_EQ(fan.GetAccessoryValue(kInverter), kWithoutInverter);
    EXPECT_FALSE(host.IsDisabled(kInverter));
    EXPECT_GE(host.transfers, 1);
}

TEST_F(FanChoiceTest, HousedFansLockTheEcRowsAndEcTechnologiesHideTheFrequencies)
{
    struct Case
    {
        const char* what;
        int technology;
        fanlib::FanCandidate candidate;
        int sortKey;
        // The two agree in this table but are separate: the EC fan in the test above, under
        // technology 5, shows its frequencies while the pole types stay hidden.
        bool frequencies, poleTypes;
    };
    const Case cases[] = {
        {"a housed fan", kComefriAc, HousedFan("NPL 500", 500), 1, true, true},
        {"an EC plug fan", 3, PlugFan(400), 103, false, false},
        {"a permanent-magnet plug fan", 4, PlugFan(400), 3, false, false},
        {"an AC plug fan", 2, PlugFan(400), 3, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The host outlives a case, so its records are emptied; otherwise an earlier case could
        // supply the expected state.
        host.visible.clear();
        host.disabled.clear();
        Start(c.technology);
        Choose(List(c.candidate, c.sortKey));
        // The fallback is the opposite of what is expected, so a control that the choice never set
        // fails the case whether it should be shown or hidden.
        for (int control : kFrequencyControls)
            EXPECT_EQ(host.visible.value(control, !c.frequencies), c.frequencies) << control;
        EXPECT_EQ(host.visible.value(kPoleTypeList, !c.poleTypes), c.poleTypes);
        // The inverter row is checked just for the fans with pole types; for the other two cases
        // the test says nothing about this lock.
        if (c.poleTypes) {
            EXPECT_TRUE(host.IsDisabled(kInverter));
        }
    }
}

TEST_F(FanChoiceTest, AnIndexOutsideTheCandidatesIsReportedAndChangesNothing)
{
    Start(kComefriAc);
    const int row = List(EcFan(), 101);
    // One candidate is listed, so 0 is the valid index, 1 is the first one past the end and -1
    // lies before the start.
    for (int index : {1, -1}) {
        SCOPED_TRACE(index);
        capture.clear();
        // The exception from a bad index becomes a message here, which the capture counts. It has
        // to be thrown before the choice writes anything, as the checks on the model code, the
        // selected row and the tick show.
        platform::reportExceptions([&] { selection->OnFanRowChosen(index, row); });
        EXPECT_EQ(capture.messages().size(), 1);
        EXPECT_TRUE(fan.chosenFan.modelCode.empty());
        EXPECT_EQ(fan.selection.selectedRow, -1);
        EXPECT_FALSE(Rows().IsTicked(row));
    }
}

TEST_F(FanChoiceTest, TheChosenFansDynamicPressureWeighsTheSpecificFanPower)
{
    COffer offer;
    offer.EditUnit().m_nAirFlow = 5000;
    offer.EditUnit().m_nReturnAirFlow = 4500;
    // The section has to sit in an offer, whose air flow enters the specific fan power and whose
    // unit price the choice resets, so the fixture's own fan is not used here.
    CVentMandata& placed = Place(offer, std::make_unique<CVentMandata>());
    placed.m_state.loaded = true;
    // No calculation runs in this test, so the calculated state and the total pressure of 600 Pa
    // are put in by hand; the formula below divides by that pressure.
    placed.m_state.calculated = true;
    placed.m_dTotalPressure = 600.0;
    placed.selection.technology = kComefriAc;
    RecordingFanHost placedHost(placed);
    FanSelection chooser(placed, placedHost);
    chooser.State().candidates.push_back(EcFan());
    FanCandidateRows& rows = chooser.State().rows;
    // The index cell stays empty because OnFanRowChosen gets index 0 directly. The sort key is
    // written because it marks the row as an EC fan of maker 1.
    const int row = rows.Append();
    rows.SetText(row, Column::SortKey, QStringLiteral("101"));
    // Starts away from zero so that the reset by the choice can be seen.
    offer.EditFigures().m_curUnitPrice = Currency(100, 0);

    chooser.OnFanRowChosen(0, row);
    ASSERT_TRUE(placed.IsComplete());
    EXPECT_EQ(placed.m_dDynamicPressure, 80.0);
    EXPECT_EQ(offer.Figures().m_curUnitPrice, Currency()) << "a new fan prices the unit again";
    // x = (600 - 80 / 2) / 600 = 0.93333; k = 1.9518 e^(-0.707 x) = 1.008925;
    // 1.5 kW x 0.93333 x 1.008925 / (5000 / 3600 m3/s) = 1.016996 kW/(m3/s)
    EXPECT_NEAR(offer.ComputeSpecificFanPower(1), 1.016996, 1e-6);
}

} // namespace
