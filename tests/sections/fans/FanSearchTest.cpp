#include "sections/fans/FanSelection.h"

#include "app/AppDatabases.h"
#include "app/CZEFApp.h"
#include "app/InterfaceText.h"
#include "offer/COffer.h"
#include "platform/messages/MessageBox.h"
#include "platform/values/LocaleNumbers.h"
#include "platform/values/NumberHelpers.h"
#include "sections/base/AccessoryKindRow.h"
#include "sections/base/SectionChangedNotifier.h"
#include "sections/base/SectionTypeCodes.h"
#include "sections/fans/CVentMandata.h"
#include "sections/fans/FanCandidateRows.h"

#include "sections/fans/RecordingFanHost.h"
#include "sections/fans/SampleFanTest.h"
#include "support/ScopedLocale.h"
#include "support/TestDatabases.h"
#include "support/TestWorkingFolder.h"

#include <QLocale>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <tuple>

namespace {

using Column = FanCandidateRows::Column;

constexpr int kComefriAc = CVentMandata::kComefriFan;
constexpr int kIE3 = 733;

// --- The first library's filter ---------------------------------------------------------------------

TEST(FanSearchFilter, DropsWhatTheUnitOrTheSeriesCannotTake)
{
    // a kept candidate; each case changes what its rule looks at
    const auto kept = [] {
        fanlib::FanCandidate c;
        c.modelCode = "NPA 400";
        c.typeText = "S4";
        c.diameterMm = 400;
        c.absorbedPowerKw = 2.0;
        c.maxMotorKw = 2.0f;
        c.speedRpm = 2000;
        c.maxSpeedRpm = 2000;
        return c;
    };
    const struct
    {
        const char* what;
        const char* model;
        const char* type;
        int diameter;
        int lastKept;
        double absorbed;
        int speed;
        bool keeps;
    } cases[] = {
        {"the base candidate, at its power and speed limits", "NPA 400", "S4", 400, 0, 2.0, 2000, true},
        {"TE without S4", "PTE 315", "", 315, 0, 2.0, 2000, false},
        {"TE with S4", "PTE 315", "S4", 315, 0, 2.0, 2000, true},
        {"NPL without S4 from 315", "NPL 315", "", 315, 0, 2.0, 2000, false},
        {"NPL without S4 below 315", "NPL 280", "", 280, 0, 2.0, 2000, true},
        {"TE above 450", "PTE 500", "S4", 500, 0, 2.0, 2000, false},
        {"TE at 450", "PTE 450", "S4", 450, 0, 2.0, 2000, true},
        {"NPA below 315", "NPA 280", "S4", 280, 0, 2.0, 2000, false},
        {"NPA at 315", "NPA 315", "S4", 315, 0, 2.0, 2000, true},
        {"NPL CL2 at 710", "NPL 710 CL2", "S4", 710, 0, 2.0, 2000, false},
        {"NPL CL1 at 710", "NPL 710 CL1", "S4", 710, 0, 2.0, 2000, true},
        {"below 200", "NPL 199", "S4", 199, 0, 2.0, 2000, false},
        {"at 200", "NPL 200", "S4", 200, 0, 2.0, 2000, true},
        {"above the unit's largest impeller", "NPA 1001", "S4", 1001, 0, 2.0, 2000, false},
        {"at the unit's largest impeller", "NPA 1000", "S4", 1000, 0, 2.0, 2000, true},
        {"the diameter just listed", "NPA 400", "S4", 400, 400, 2.0, 2000, false},
        {"over the motor's power", "NPA 400", "S4", 400, 0, 2.01, 2000, false},
        {"over the maximum speed", "NPA 400", "S4", 400, 0, 2.0, 2001, false},
    };
    for (const auto& c : cases) {
        fanlib::FanCandidate candidate = kept();
        candidate.modelCode = c.model;
        candidate.typeText = c.type;
        candidate.diameterMm = c.diameter;
        candidate.absorbedPowerKw = c.absorbed;
        candidate.speedRpm = c.speed;
        EXPECT_EQ(FanSelection::KeepsComefriCandidate(candidate, c.lastKept, 1000), c.keeps) << c.what;
    }
}

TEST(FanSearchDimensions, EachLetterCodeFillsItsColumns)
{
    const struct
    {
        const char* code;
        const char* series;
        int diameter;
        const char* type;
        QList<int> columns;
    } cases[] = {
        {"P", "NPL", 500, "", {17, 21}},
        {"P", "PTE", 400, "", {17, 19, 21}},
        {"p", "PTE", 400, "", {25}},
        {"D", "NPL", 630, "", {19}},
        {"D", "NPL", 710, "", {}},
        {"D", "NFE", 710, "", {19}},
        {"B", "NPL", 630, "", {18, 26}},
        {"B", "NPL", 710, "", {26}},
        {"B", "PTE", 400, "", {18, 26}},
        {"B", "NFE", 400, "", {18, 26}},
        {"A", "NPL", 710, "", {19}},
        {"A", "NPL", 630, "", {}},
        {"H", "NPL", 710, "", {18}},
        {"a", "NPA", 500, "", {18}},
        {"b", "NPA", 500, "", {19}},
        {"e", "NPA", 500, "", {17}},
        {"f", "NPA", 500, "", {22}},
        {"k", "NPA", 500, "", {16}},
        {"L", "NPA", 500, "", {16}},
        {"o", "NPA", 500, "", {21}},
        {"n", "NPA", 500, "", {21, 29}},
        {"n", "NPA", 500, "T", {21}},
        {"n", "NPA", 500, "T2L", {21, 29}},
        {"n2", "NPA", 500, "T", {29}},
        {"n2", "NPA", 500, "", {}},
        {"q1", "NPA", 500, "", {27}},
        {"g", "NPA", 500, "", {28}},
        {"od", "NPA", 500, "", {20}},
        {"ød", "NPA", 500, "", {20}},
        {"M", "NPA", 500, "", {20}},
        {"X", "NPA", 500, "", {}},
    };
    for (const auto& c : cases) {
        QList<int> columns = FanSelection::DimensionColumns(QString::fromUtf8(c.code), QString::fromLatin1(c.series),
                                                            c.diameter, QString::fromLatin1(c.type));
        std::sort(columns.begin(), columns.end());
        EXPECT_EQ(columns, c.columns) << c.code << " " << c.series << " " << c.diameter << " " << c.type;
    }
}

// --- The search on the sample catalogue ----------------------------------------------------------

// A fan of the sample unit model with a free outlet: the section alone puts no drop against it.
class FanSearchTest : public SampleFanTest
{
protected:
    void SetUp() override
    {
        StartWithFan(8000, kComefriAc);
        if (fan)
            selection = std::make_unique<FanSelection>(*fan, *host);
    }

    const FanCandidateRows& Rows() const { return selection->State().rows; }

    std::unique_ptr<FanSelection> selection;
};

TEST_F(FanSearchTest, ListsTheSeriesInOrderAndSortsTheRowsByInputPower)
{
    fan->staticautile = 400.0;
    selection->SearchFans();
    ASSERT_GT(Rows().Count(), 2) << qPrintable(capture.texts().join(u'\n'));
    EXPECT_TRUE(capture.texts().isEmpty()) << qPrintable(capture.texts().join(u'\n'));
    EXPECT_EQ(fan->m_dTotalPressure, 400.0) << "no drop of the unit against it";

    // the candidates as the series gave them: "PTE", then "NPL", then "NPA"
    const auto rank = [](const std::string& model) {
        return model.find("PTE") != std::string::npos ? 0 : model.find("NPL") != std::string::npos ? 1 : 2;
    };
    const auto& candidates = selection->State().candidates;
    for (std::size_t i = 1; i < candidates.size(); ++i)
        EXPECT_LE(rank(candidates[i - 1].modelCode), rank(candidates[i].modelCode)) << candidates[i].modelCode;

    // the rows by sort key, then by input power as numbers
    for (int row = 2; row <= Rows().Count(); ++row) {
        const double key = StringToDouble(Rows().Text(row, Column::SortKey));
        const double previousKey = StringToDouble(Rows().Text(row - 1, Column::SortKey));
        EXPECT_LE(previousKey, key);
        if (key == previousKey) {
            EXPECT_LE(QLocale().toDouble(Rows().Text(row - 1, Column::InputPower)),
                      QLocale().toDouble(Rows().Text(row, Column::InputPower)))
                << "row " << row;
        }
        EXPECT_EQ(Rows().Text(row, Column::Price), u"-1");
        EXPECT_EQ(Rows().Text(row, Column::Listed), u"1");
    }
    // a new fan takes the first row
    EXPECT_EQ(fan->selection.selectedRow, 1);
    EXPECT_TRUE(Rows().IsTicked(1));
    const int index = StringToInt(Rows().Text(1, Column::CandidateIndex));
    EXPECT_EQ(fan->chosenFan.modelCode, candidates.at(std::size_t(index)).modelCode);
    EXPECT_TRUE(fan->IsComplete()) << fan->GetCalcError();
    EXPECT_TRUE(host->mainWindowEnabled);
    EXPECT_FALSE(host->searchBusy);
    EXPECT_FALSE(FanSelection::IsSearchRunning());
}

// In Italian every figure of a row shows the decimal comma: the kW and dB(A) columns wrote a
// point beside the efficiency's and input power's comma.
TEST_F(FanSearchTest, EveryDecimalFigureOfARowSpeaksTheInterfaceLanguage)
{
    const ScopedLocale italian("it_IT");
    fan->staticautile = 400.0;
    selection->SearchFans();
    ASSERT_GT(Rows().Count(), 0);
    for (const int column : {int(Column::AbsorbedPower), int(Column::SoundPower), int(Column::StaticEfficiency),
                             int(Column::InputPower)}) {
        const QString text = Rows().Text(1, column);
        EXPECT_TRUE(text.contains(u',') && !text.contains(u'.')) << "column " << column << ": " << qPrintable(text);
    }
}

// A duty no fan of the families can give is refused in words before any search: no pressure to
// give, a pressure above the 3000 Pa the families reach, more than 200 000 m³/h through one fan.
// The fan keeps no choice, and the unit's price and its fan's figures no longer hold.
TEST_F(FanSearchTest, ADutyOutsideTheFamiliesIsRefusedInWordsAndClearsTheFigures)
{
    const struct
    {
        const char* what;
        double staticPa;
        double flowM3h;
        QString message;
    } cases[] = {
        {"no pressure", 0.0, 8000, InterfaceText(FanSelection::kNoPressureText).arg(ShownNumberText(0, 0))},
        {"a pressure below none", -100.0, 8000, InterfaceText(FanSelection::kNoPressureText).arg(ShownNumberText(-100, 0))},
        {"above the families' pressures", 5000.0, 8000,
         InterfaceText(FanSelection::kPressureAboveRangeText).arg(ShownNumberText(5000, 0), ShownNumberText(3000, 0))},
        {"above the families' flows", 400.0, 250000,
         InterfaceText(FanSelection::kFlowAboveRangeText).arg(ShownNumberText(250000, 0), ShownNumberText(200000, 0))},
    };
    const auto searchAt400Pa = [this] {
        fan->staticautile = 400.0;
        fan->extrapress = 0;
        fan->selection.airFlowM3h = 8000;
        fan->selection.selectedRow = -1;
        selection->SearchFans();
        return std::tuple(fan->chosenFan.modelCode, fan->motor.designation, fan->m_dFanInputPower, fan->fanPrice);
    };
    const auto fresh = searchAt400Pa();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // a fan chosen and priced before
        EXPECT_EQ(searchAt400Pa(), fresh) << "the same duty, the same fan and motor";
        ASSERT_TRUE(fan->IsComplete());
        ASSERT_FALSE(fan->motor.designation.isEmpty());
        Currency pricedBefore;
        fan->ComputePrice(pricedBefore);
        ASSERT_GT(pricedBefore, Currency());
        offer.EditFigures().m_curUnitPrice = Currency(13347, 0);
        capture.clear();

        fan->staticautile = c.staticPa;
        fan->extrapress = 0;
        fan->selection.airFlowM3h = c.flowM3h;
        selection->SearchFans();
        EXPECT_EQ(capture.texts(), QStringList{c.message});
        EXPECT_FALSE(c.message.trimmed().isEmpty());
        EXPECT_EQ(Rows().Count(), 0);
        EXPECT_TRUE(selection->State().candidates.empty());
        EXPECT_EQ(fan->selection.selectedRow, -1);
        EXPECT_FALSE(fan->IsComplete());
        EXPECT_EQ(fan->electricInputKw, 0.0);
        EXPECT_EQ(fan->GetWeight(), 0.0);
        EXPECT_TRUE(host->texts.value(FanSelection::kMotorTextControl).isEmpty())
            << qPrintable(host->texts.value(FanSelection::kMotorTextControl));
        EXPECT_EQ(fan->fanPrice, COffer::kInvalidPrice);
        // nothing of the earlier fan is quoted or printed
        EXPECT_TRUE(fan->chosenFan.modelCode.empty());
        EXPECT_EQ(fan->chosenFan.absorbedPowerKw, 0.0);
        EXPECT_TRUE(fan->motor.designation.isEmpty());
        EXPECT_EQ(fan->motor.rowNumber, infoMotore::kNoMotor);
        EXPECT_EQ(fan->m_dFanInputPower, 0.0);
        EXPECT_EQ(fan->GetTotalAbsorbedPower(), 0.0);
        Currency pricedAfter;
        fan->ComputePrice(pricedAfter);
        EXPECT_EQ(pricedAfter, Currency()) << "not priced with the earlier fan";
        EXPECT_EQ(offer.Figures().m_curUnitPrice, Currency()) << "the unit's price no longer holds";
        EXPECT_TRUE(host->mainWindowEnabled);
        EXPECT_FALSE(host->searchBusy);
        EXPECT_FALSE(FanSelection::IsSearchRunning());
    }
}

TEST_F(FanSearchTest, TheRowChosenAgainFollowsTheUnitsLoading)
{
    const struct
    {
        const char* what;
        bool loading, unitReady;
        int stored;
        int chosen;      // -1: none
        int storedAfter;
    } cases[] = {
        {"a unit loading before its sections", true, false, 3, 1, 1},
        {"a loaded unit takes its stored row", true, true, 3, 3, 3},
        {"a loaded unit stored without a choice", true, true, -1, -1, -1},
        {"a stored row past the list", false, true, 999, 1, 1},
        {"a new fan", false, true, -1, 1, 1},
    };
    fan->staticautile = 400.0;
    for (const auto& c : cases) {
        offer.EditSession().m_bLoading = c.loading;
        offer.EditSession().m_bUnitReady = c.unitReady;
        fan->selection.selectedRow = c.stored;
        selection->SearchFans();
        ASSERT_GT(Rows().Count(), 3) << c.what;
        int ticked = -1;
        for (int row = 1; row <= Rows().Count(); ++row) {
            if (Rows().IsTicked(row))
                ticked = row;
        }
        EXPECT_EQ(ticked, c.chosen) << c.what;
        EXPECT_EQ(fan->selection.selectedRow, c.storedAfter) << c.what;
    }
}

// A unit without a second part has one model: a fan with sections after it is searched on it too
// (the last section of the row is no split).
TEST_F(FanSearchTest, AFanBeforeTheEndOfAUnitWithoutSplitIsSearched)
{
    fan->staticautile = 400.0;
    for (const int type : {int(SectionType::EmptySection), int(SectionType::Inspection)}) {
        CBaseSect* section = offer.CreateSection(type, -1);
        ASSERT_NE(section, nullptr);
        section->LoadMachineData(offer.Unit().m_nIdModel);
    }
    offer.RenumberSections(false);
    ASSERT_EQ(offer.Unit().m_nSplitIndex, -1);
    ASSERT_EQ(offer.Unit().m_nIdReturnModel, -1);
    selection->SearchFans();
    EXPECT_GT(Rows().Count(), 0);
    EXPECT_EQ(fan->selection.selectedRow, 1);
    EXPECT_TRUE(fan->m_state.loaded);
}

// Within the families' range a duty may still be beyond every size and speed of the sample
// catalogue: the search lists nothing and says so.
TEST_F(FanSearchTest, NoSeriesReachesTheDutyAndNothingIsChosen)
{
    fan->staticautile = 2990.0;
    fan->selection.airFlowM3h = 150000;
    fan->selection.selectedRow = 2;
    offer.EditFigures().m_curUnitPrice = Currency(13347, 0);
    selection->SearchFans();
    EXPECT_EQ(Rows().Count(), 0);
    EXPECT_EQ(fan->selection.selectedRow, -1);
    EXPECT_EQ(capture.texts(), QStringList{InterfaceText(FanSelection::kNoFanReachesText)
                                               .arg(ShownNumberText(2990, 0), ShownNumberText(150000, 0))});
    EXPECT_EQ(offer.Figures().m_curUnitPrice, Currency());
}

// A section on the fan's air path that has no drop yet (a coil not rated) leaves no pressure to
// search at: the search stops quietly (it runs whenever the unit changes) and can say which
// section to calculate, where the form's Select used to do nothing at all.
TEST_F(FanSearchTest, ASectionWithoutItsDropYetIsNamedAndNothingIsSearched)
{
    CBaseSect* coil = offer.CreateSection(SectionType::HeatingWaterCoil, -1);
    ASSERT_NE(coil, nullptr);
    coil->LoadMachineData(offer.Unit().m_nIdModel);
    offer.RenumberSections(false);
    ASSERT_LT(coil->GetPressureDrop(), 0.0);
    int place = 0;
    while (offer.GetSection(place) != coil)
        ++place;
    selection->SearchFans();
    EXPECT_EQ(Rows().Count(), 0);
    EXPECT_FALSE(fan->m_state.loaded);
    EXPECT_TRUE(capture.texts().isEmpty());
    EXPECT_EQ(selection->UnknownDropReason(), InterfaceText(FanSelection::kDropUnknownText).arg(place + 1).arg(coil->m_strName));
    // the fan read its model's data; what it lacks is its calculation, not catalogue data
    ASSERT_EQ(place, 1);
    const COffer::IncompleteSection first = offer.Offer().FirstIncompleteSection();
    EXPECT_EQ(first.index, 0);
    EXPECT_EQ(first.lack, COffer::SectionLack::Calculation);
    offer.DeleteSectionAt(place);
    offer.RenumberSections(false);
    selection->SearchFans();
    EXPECT_GT(Rows().Count(), 0);
    EXPECT_TRUE(selection->UnknownDropReason().isEmpty());
}

// The form's host starts a second search while the first one runs, as a hint would.
class NestingHost : public RecordingFanHost
{
public:
    using RecordingFanHost::RecordingFanHost;
    void SetSearchBusy(bool busy) override
    {
        RecordingFanHost::SetSearchBusy(busy);
        if (busy && nested) {
            const int before = readBacks;
            nested->SearchFans();
            nestedRan = readBacks != before;
        }
    }
    FanSelection* nested = nullptr;
    bool nestedRan = false;
};

TEST_F(FanSearchTest, ASearchStartedDuringASearchIsIgnored)
{
    NestingHost nesting(*fan);
    FanSelection outer(*fan, nesting);
    nesting.nested = &outer;
    fan->staticautile = 400.0;
    outer.SearchFans();
    EXPECT_FALSE(nesting.nestedRan);
    EXPECT_GT(outer.State().rows.Count(), 0);
    EXPECT_FALSE(FanSelection::IsSearchRunning());
}

// A slow fan's motor estimate may fall back to a lower efficiency class; the class the user chose
// stays for the other fans and for the chosen one.
TEST_F(FanSearchTest, TheMotorEstimatesLeaveTheUsersEfficiencyClass)
{
    // a loaded unit stored without a choice: nothing is chosen after the list
    offer.EditSession().m_bLoading = true;
    offer.EditSession().m_bUnitReady = true;
    int fellBack = 0;
    for (const int flow : {6000, 10000, 14000}) {
        for (const double pressure : {80.0, 150.0, 300.0}) {
            offer.EditUnit().m_nAirFlow = flow;
            fan->selection.airFlowM3h = flow;
            fan->staticautile = pressure;
            fan->selection.selectedRow = -1;
            host->efficiencyWrites.clear();
            selection->SearchFans();
            if (Rows().Count() == 0)
                continue;
            if (!host->efficiencyWrites.isEmpty())
                ++fellBack;
            EXPECT_EQ(fan->GetAccessoryValue(CVentMandata::kEfficiencyKind), kIE3) << flow << " " << pressure;
        }
    }
    EXPECT_GT(fellBack, 0) << "no estimate fell back: the case is not met";
}

} // namespace

namespace {

// What the section quotes of the fan a search chose.
struct QuotedFan
{
    std::string model;
    QString motor;
    int efficiency = 0;
    double inputKw = 0.0;
    bool operator==(const QuotedFan&) const = default;
};

void PrintTo(const QuotedFan& q, std::ostream* out)
{
    *out << q.model << " motor '" << q.motor.toStdString() << "' class " << q.efficiency << " " << q.inputKw << " kW";
}

class FanQuoteTest : public FanSearchTest
{
protected:
    // a new choice at that useful pressure: the first row's fan
    QuotedFan SearchAt(double usefulPa)
    {
        fan->staticautile = usefulPa;
        fan->selection.selectedRow = -1;
        selection->SearchFans();
        if (Rows().Count() == 0)
            return {};
        return {fan->chosenFan.modelCode, fan->motor.designation, fan->GetAccessoryValue(CVentMandata::kEfficiencyKind),
                fan->electricInputKw};
    }
};

} // namespace

// The input quoted for the chosen fan is the one its motor draws, as the ticked row lists it: a
// slow fan takes the basic class, and its input is worked out with the motor of that class, not
// kept from an estimate with a better one.
TEST_F(FanQuoteTest, TheQuotedInputIsTheChosenMotorsAsTheRowListsIt)
{
    int lowered = 0;
    for (const int flow : {6000, 8000, 10000}) {
        for (const double pressure : {40.0, 80.0, 150.0, 300.0, 600.0}) {
            SCOPED_TRACE(testing::Message() << flow << " m3/h, " << pressure << " Pa");
            offer.EditUnit().m_nAirFlow = flow;
            fan->selection.airFlowM3h = flow;
            const QuotedFan quoted = SearchAt(pressure);
            if (quoted.model.empty())
                continue;
            const infoMotore& motor = fan->motor;
            // a fan no motor fits quotes what it absorbs; its reason is the motor selection's
            if (motor.rowNumber <= 0)
                continue;
            // the shaft power over the motor's efficiency, to the quoted two decimals
            EXPECT_NEAR(quoted.inputKw, fan->chosenFan.absorbedPowerKw / (motor.efficiencyPercent / 100.0), 0.005 + 1e-9);
            EXPECT_EQ(fan->m_dFanInputPower, quoted.inputKw);
            const int row = fan->selection.selectedRow;
            ASSERT_TRUE(Rows().IsTicked(row));
            EXPECT_EQ(QLocale().toDouble(Rows().Text(row, Column::InputPower)), quoted.inputKw);
            if (quoted.efficiency != kIE3)
                ++lowered;
            // the first row is the one of the least input among the fans of its kind
            for (int other = 1; other <= Rows().Count(); ++other) {
                if (Rows().Text(other, Column::SortKey) == Rows().Text(row, Column::SortKey))
                    EXPECT_LE(quoted.inputKw, QLocale().toDouble(Rows().Text(other, Column::InputPower))) << other;
            }
        }
    }
    EXPECT_GT(lowered, 0) << "no choice took a lower class: the case is not met";
}

// The same duty gives the same fan with the same motor: a slow fan chosen in between lowers the
// class for itself only.
TEST_F(FanQuoteTest, TheSameDutyGivesTheSameMotorWhateverCameBetween)
{
    constexpr double kFastPa = 300.0;
    const QuotedFan fast = SearchAt(kFastPa);
    ASSERT_FALSE(fast.model.empty());
    ASSERT_EQ(fast.efficiency, kIE3);
    bool slowMet = false;
    for (const double slowPa : {10.0, 20.0, 40.0, 80.0}) {
        SCOPED_TRACE(testing::Message() << slowPa << " Pa between");
        const QuotedFan slow = SearchAt(slowPa);
        if (slow.model.empty() || slow.efficiency == kIE3)
            continue;
        slowMet = true;
        EXPECT_EQ(SearchAt(kFastPa), fast);
        EXPECT_EQ(SearchAt(slowPa), slow);
    }
    EXPECT_TRUE(slowMet) << "no duty between took a lower class: the case is not met";
}
