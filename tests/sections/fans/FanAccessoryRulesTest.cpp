/*
 * Checks the rules that lock, free and preset a fan's accessory rows, both when a fan is applied
 * and when one row changes, and the list of fan counts offered per technology. Two tables of cases
 * drive the rules against RecordingRows, which takes the place of the accessory grid and notes
 * what was done to it; another test runs them through AccessoryModelFanRows on an
 * AccessoryRowsModel. The rules act on what they read from the rows and from FanRuleInputs, so a
 * case sets up both first and then compares the rows enabled, the rows disabled and the values
 * written.
 */
#include "sections/base/AccessoryRowsModel.h"
#include "sections/fans/CVentMandata.h"
#include "sections/fans/FanAccessoryRules.h"
#include "sections/fans/FanCountChoices.h"
#include "support/AccessoryCatalogueRow.h"

#include <QList>
#include <QMap>
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

namespace {

// The fan's rows at the sample catalogue's defaults, all free. Each row remembers whether the
// last thing done to it was an enable or a disable, and every value written.
class RecordingRows : public FanAccessoryRows
{
public:
    // Rows start untouched, so this set-up leaves no trace in Touched(). A kind outside the list
    // has no row, and the methods below ignore it.
    RecordingRows()
    {
        const std::pair<int, int> defaults[] = {
            {51, 146},  {52, 148},  {54, 733},  {56, 9001}, {57, 160},  {119, 310}, {160, 414}, {231, 9002},
            {257, 684}, {258, 9003}, {259, 9004}, {282, 792}, {283, 794}, {284, 796}, {285, 798}, {286, 800},
            {287, 801}, {288, 803}, {289, 9006}, {290, 809}, {291, 9008}, {292, 9010}, {293, 9012},
            {294, 9014}, {295, 818}, {296, 9015}, {298, 9016}, {299, 829}, {300, 9017}, {309, 869}};
        for (const auto& [kind, value] : defaults)
            rows.insert(kind, {value});
    }

    // Enable and Disable both go through Mark, so the later of two calls for a row decides which
    // list it ends up in.
    void Enable(int kind) override { Mark(kind, false); }
    void Disable(int kind) override { Mark(kind, true); }
    void Set(int kind, int value) override
    {
        // QMap's operator[] would insert a missing kind, so the check keeps rows and written to
        // kinds that exist. A write does not mark the row as touched, and writing the value a row
        // already has still counts as written.
        if (rows.contains(kind)) {
            rows[kind].value = value;
            written[kind] = value;
        }
    }
    bool IsDisabled(int kind) const override { return rows.contains(kind) && rows[kind].disabled; }
    // -1 stands for a kind without a row, the same answer that AccessoryModelFanRows gives.
    int Value(int kind) const override { return rows.contains(kind) ? rows[kind].value : -1; }

    // Lists the kinds in ascending order, because QMap iterates by key. Expected lists have to be
    // written in that order too: the case that frees 160 and 119 expects {119, 160}.
    QList<int> Touched(bool disabled) const
    {
        QList<int> kinds;
        for (auto it = rows.cbegin(); it != rows.cend(); ++it) {
            if (it->touched && it->disabled == disabled)
                kinds.append(it.key());
        }
        return kinds;
    }

    struct Row
    {
        int value = 0;
        bool disabled = false;
        // Set by Mark alone, which keeps a row that a case locked beforehand apart from one that
        // the rules locked.
        bool touched = false;
    };
    QMap<int, Row> rows;
    QMap<int, int> written;

private:
    void Mark(int kind, bool disabled)
    {
        // Carries the value over, since locking or freeing a row must not change what is chosen in
        // it.
        if (rows.contains(kind))
            rows[kind] = {rows[kind].value, disabled, true};
    }
};

FanRuleInputs Fan(int technology, int fans, bool mains230V = false, int diameterMm = 0, bool designationI = false,
                  bool loading = false)
{
    return {technology, fans, mains230V, diameterMm, designationI, loading};
}

using Values = QMap<int, int>;

struct ApplyCase
{
    const char* what;
    FanRuleInputs fan;
    bool initial;
    bool rememberedI;
    Values before;           // rows away from their defaults
    QList<int> enabled;      // the last thing done to the row
    QList<int> disabled;
    Values written;          // the last value written to a row
    // In the table this equals the fan's designationI, whatever rememberedI was.
    bool answer;
};

// GoogleTest finds PrintTo by argument-dependent lookup, so it has to stay in the namespace of
// ApplyCase. Without it a failing parameter would be printed as raw bytes.
void PrintTo(const ApplyCase& c, std::ostream* out)
{
    *out << c.what;
}

class FanApplyRulesTest : public testing::TestWithParam<ApplyCase>
{
};

// Worked through the rules by hand, step by step.
const ApplyCase kApplyCases[] = {
    {"EC, one fan, initial: 287 and 288 locked at their single-fan values, 295 set and locked",
     Fan(3, 1), true, false, {},
     {258, 283, 284, 291, 292, 293, 309},
     {285, 286, 287, 288, 289, 290, 295, 299},
     {{160, 414}, {282, 792}, {283, 794}, {284, 796}, {285, 798}, {287, 801}, {288, 803}, {290, 809}, {295, 818},
      {299, 829}},
     false},
    {"EC, four fans, initial: the fan-array values, 299 free",
     Fan(3, 4), true, false, {},
     {258, 283, 287, 288, 289, 291, 292, 293, 299, 309},
     {284, 285, 286, 290, 295},
     {{160, 414}, {282, 792}, {283, 794}, {284, 795}, {285, 797}, {287, 802}, {290, 808}, {295, 818}, {299, 830}},
     false},
    {"technology 4, two 230 V fans, initial: 284 keeps its value",
     Fan(4, 2, true), true, false, {},
     {258, 283, 287, 288, 289, 291, 292, 293, 299, 300, 309},
     {284, 285, 286, 290, 295},
     {{160, 414}, {282, 792}, {283, 794}, {285, 797}, {287, 802}, {290, 808}, {295, 818}, {299, 830}},
     false},
    {"EC, 230 V, 285 at 797: 288, 289 and 300 locked",
     Fan(3, 1, true, 400), false, false, {{285, 797}},
     {258, 283, 284, 291, 292, 293, 309},
     {285, 286, 287, 288, 289, 290, 295, 299, 300},
     {},
     false},
    {"EC, 230 V, 285 and 286 at their defaults: 288, 289 and 300 free",
     Fan(3, 1, true, 400), false, false, {},
     {258, 283, 284, 288, 289, 291, 292, 293, 300, 309},
     {285, 286, 287, 290, 295, 299},
     {},
     false},
    {"EC, impeller 280 mm, I, remembered clear: 299 free, 309 locked",
     Fan(3, 1, false, 280, true), false, false, {},
     {258, 283, 284, 291, 292, 293, 299},
     {285, 286, 287, 288, 289, 290, 295, 309},
     {},
     true},
    {"EC, impeller 281 mm, I, remembered clear: 299 and 309 take their large-fan values",
     Fan(3, 1, false, 281, true), false, false, {},
     {258, 283, 284, 291, 292, 293, 299},
     {285, 286, 287, 288, 289, 290, 295, 309},
     {{299, 829}, {309, 869}},
     true},
    {"EC, impeller 280 mm, not I, remembered set: 284 back to 795",
     Fan(3, 1, false, 280), false, true, {},
     {258, 283, 291, 292, 293, 299, 309},
     {284, 285, 286, 287, 288, 289, 290, 295},
     {{284, 795}},
     false},
    {"EC, impeller 281 mm, not I, remembered set: 299 back to 829",
     Fan(3, 1, false, 281), false, true, {},
     {258, 283, 284, 291, 292, 293, 309},
     {285, 286, 287, 288, 289, 290, 295, 299},
     {{299, 829}},
     false},
    {"technology 1, initial: the EC rows locked, IE3, the rest free",
     Fan(1, 1), true, false, {},
     {283, 284, 285, 286, 287, 288, 289, 290, 295, 299, 300, 309},
     {54, 258, 291, 292, 293},
     {{54, 733}, {160, 414}, {282, 792}, {283, 794}, {284, 796}, {285, 798}, {290, 809}, {295, 819}},
     false},
    {"COMEFRI, initial: as technology 1 without the efficiency class",
     Fan(5, 1), true, false, {},
     {283, 284, 285, 286, 287, 288, 289, 290, 295, 299, 300, 309},
     {54, 258, 291, 292, 293},
     {{160, 414}, {282, 792}, {283, 794}, {295, 819}},
     false},
    {"loading a stored EC unit with an I fan: 309 locked and I remembered, nothing reset",
     Fan(3, 1, false, 400, true, true), false, false, {},
     {258, 283, 284, 291, 292, 293, 299},
     {285, 286, 287, 288, 289, 290, 295, 309},
     {},
     true},
    {"loading a stored EC unit without I: the remembered I is dropped, nothing reset",
     Fan(3, 1, false, 400, false, true), false, true, {},
     {258, 283, 284, 291, 292, 293, 309},
     {285, 286, 287, 288, 289, 290, 295, 299},
     {},
     false},
};

} // namespace

TEST_P(FanApplyRulesTest, LeavesTheRowsAsWorkedByHand)
{
    const ApplyCase& c = GetParam();
    RecordingRows rows;
    // Writes to the row itself and not through Set, so start values do not show up in written. The
    // kinds have to be among the defaults, or operator[] would add a row.
    for (auto it = c.before.cbegin(); it != c.before.cend(); ++it)
        rows.rows[it.key()].value = it.value();
    FanAccessoryRules rules(rows, c.fan);
    EXPECT_EQ(rules.ApplyAccessoryRules(c.initial, c.rememberedI), c.answer);
    EXPECT_EQ(rows.Touched(false), c.enabled);
    EXPECT_EQ(rows.Touched(true), c.disabled);
    EXPECT_EQ(rows.written, c.written);
}

INSTANTIATE_TEST_SUITE_P(Paths, FanApplyRulesTest, testing::ValuesIn(kApplyCases));

namespace {

// One changed row and its effect on the rows linked to it. The 230 V rule runs whichever row
// changes and reads 285 and 286: a change of 51 with 286 at 799 locks 288 and 289 for a single fan
// of technology 4, and with 285 and 286 at their defaults it frees them.
struct ChangeCase
{
    const char* what;
    FanRuleInputs fan;
    int kind;
    int value;
    Values before;           // other rows away from their defaults
    // Locked without being touched, so a row that simply stays locked is in neither expected list.
    // In the first case 284 is such a row, though its value moves to 795.
    QList<int> lockedBefore;
    QList<int> enabled;
    QList<int> disabled;
    Values written;
};

void PrintTo(const ChangeCase& c, std::ostream* out)
{
    *out << c.what;
}

class FanAccessoryChangeTest : public testing::TestWithParam<ChangeCase>
{
};

// Several cases show how inputs combine. With 283 at 794, one fan of 280 mm locks 284 and 299, one
// of 281 mm locks 299 alone, and an array of two locks 284 alone. With 299 at 830, 283 is locked
// either way, while 284 decides the other two: 796 locks 289 and frees 300, and 795 does the
// reverse.
const ChangeCase kChangeCases[] = {
    {"797 with 284 locked: 284 to 795, and 283 free for one EC fan", Fan(3, 1), 285, 797, {}, {284},
     {283}, {}, {{284, 795}}},
    {"799 with 284 free and a fan array: nothing", Fan(3, 2), 286, 799, {}, {}, {}, {}, {}},
    {"798 for one EC fan locks 283", Fan(3, 1), 285, 798, {}, {}, {}, {283}, {}},
    {"800 with technology 4 leaves 283", Fan(4, 1), 286, 800, {}, {}, {}, {}, {}},
    {"283 at 793 frees 284 and 299", Fan(1, 1), 283, 793, {}, {}, {284, 299}, {}, {}},
    {"283 at 794, one fan of 281 mm: only 299 locked", Fan(3, 1, false, 281), 283, 794, {}, {}, {}, {299}, {}},
    {"283 at 794, one fan of 280 mm: 284 and 299 locked", Fan(3, 1, false, 280), 283, 794, {}, {}, {},
     {284, 299}, {}},
    {"283 at 794, a fan array: only 284 locked", Fan(3, 2, false, 400), 283, 794, {}, {}, {}, {284}, {}},
    {"284 at 795 frees 283 and 289, locks 300", Fan(1, 1), 284, 795, {}, {}, {283, 289}, {300}, {}},
    {"284 at 796 with 299 at 830: 283 and 289 locked, 300 free", Fan(1, 1), 284, 796, {{299, 830}}, {},
     {300}, {283, 289}, {}},
    {"299 at 830 with 284 at 795: 283 and 300 locked, 289 free", Fan(1, 1), 299, 830, {{284, 795}}, {},
     {289}, {283, 300}, {}},
    {"one 230 V EC fan, 285 at 797: 288 and 289 locked", Fan(3, 1, true), 285, 797, {}, {}, {283},
     {288, 289}, {}},
    {"one 230 V fan of technology 4 with 286 at 799: 288 and 289 locked", Fan(4, 1, true), 51, 146,
     {{286, 799}}, {}, {}, {288, 289}, {}},
    {"one 230 V fan of technology 4, 285 and 286 at their defaults: 288 and 289 free", Fan(4, 1, true), 51,
     147, {}, {}, {288, 289}, {}, {}},
    {"two 230 V EC fans, 285 at 797: the 230 V rule leaves 288 and 289", Fan(3, 2, true), 285, 797, {}, {},
     {}, {}, {}},
    {"298 at 828 frees 160 and 119 with 119 at 310", Fan(3, 1), 298, 828, {{119, 311}}, {160, 119},
     {119, 160}, {}, {{119, 310}}},
    {"298 back to the complete fan locks 160 and 119", Fan(3, 1), 298, 9016, {}, {}, {}, {119, 160}, {}},
    {"828 in another row puts 119 at 310 and locks nothing", Fan(3, 1), 56, 828, {}, {}, {}, {}, {{119, 310}}},
};

} // namespace

// The chosen value is already the row's when the rules run.
TEST_P(FanAccessoryChangeTest, ChangesTheLinkedRows)
{
    const ChangeCase& c = GetParam();
    RecordingRows rows;
    for (auto it = c.before.cbegin(); it != c.before.cend(); ++it)
        rows.rows[it.key()].value = it.value();
    for (int kind : c.lockedBefore)
        rows.rows[kind].disabled = true;
    rows.rows[c.kind].value = c.value;
    // The rules object lives for this one call, so what it knows about the other rows comes from
    // rows and not from earlier changes.
    FanAccessoryRules(rows, c.fan).AccessoryChanged(c.kind, c.value);
    EXPECT_EQ(rows.Touched(false), c.enabled);
    EXPECT_EQ(rows.Touched(true), c.disabled);
    EXPECT_EQ(rows.written, c.written);
}

INSTANTIATE_TEST_SUITE_P(Bullets, FanAccessoryChangeTest, testing::ValuesIn(kChangeCases));

// Over an accessory grid's rows: a value set and then disabled stays, and the kinds the
// catalogue does not list are left alone. Here 295 defaults to 819, so a reset would show.
TEST(AccessoryModelFanRows, ARowSetAndDisabledKeepsItsValue)
{
    CVentMandata fan;
    QList<CAccessoriADOAccessor> catalogue;
    // Two rows with two choices each, where the fourth argument marks the default. Four EC fans
    // call for 818 and 802, so both rows have to leave their defaults.
    catalogue << AccessoryCatalogueRow(21, 295, 819, true) << AccessoryCatalogueRow(21, 295, 818)
              << AccessoryCatalogueRow(21, 287, 801, true) << AccessoryCatalogueRow(21, 287, 802);
    AccessoryRowsModel model;
    // The model gets its section first and then the rows which that section built from the
    // catalogue. The values read back from fan below show that a write through the rows reaches
    // the section.
    model.SetSection(&fan);
    model.LoadAccessoryRows(fan.LoadAccessoryCatalogue(catalogue));
    AccessoryModelFanRows rows(model);

    FanAccessoryRules(rows, Fan(3, 4)).ApplyAccessoryRules(true, false);
    EXPECT_TRUE(rows.IsDisabled(295));
    EXPECT_EQ(rows.Value(295), 818);
    EXPECT_EQ(fan.GetAccessoryValue(295), 818);
    EXPECT_FALSE(rows.IsDisabled(287));
    EXPECT_EQ(fan.GetAccessoryValue(287), 802);
    EXPECT_EQ(rows.Value(283), -1) << "no row";
    EXPECT_FALSE(rows.IsDisabled(283));
    EXPECT_EQ(fan.GetAccessoryValue(283), -1) << "a kind without a row is not written";
}

// The rules read the technology, the number of fans and the chosen fan from the section.
TEST(FanRuleInputs, ComeFromTheSectionAndItsChosenFan)
{
    CVentMandata fan;
    fan.selection.technology = CVentMandata::kEcMotor;
    fan.m_nFanCount = 6;
    fan.impellerDiameter = 355;
    fan.chosenFan.voltage = 230.0;
    fan.chosenFan.designation = "ZN35i-4E";
    FanRuleInputs inputs = FanRuleInputs::Of(fan, true);
    EXPECT_EQ(inputs.technology, 3);
    EXPECT_EQ(inputs.fanCount, 6);
    EXPECT_EQ(inputs.impellerDiameterMm, 355);
    EXPECT_TRUE(inputs.mains230V);
    EXPECT_TRUE(inputs.designationI) << "the fifth character in either case";
    EXPECT_TRUE(inputs.offerLoading);

    fan.chosenFan.voltage = 400.0;
    fan.chosenFan.designation = "ZN35-4E";
    inputs = FanRuleInputs::Of(fan, false);
    EXPECT_FALSE(inputs.mains230V);
    EXPECT_FALSE(inputs.designationI);

    fan.chosenFan.designation = "ZN35I-4E";
    fan.selection.technology = CVentMandata::kPermanentMagnetMotor;
    EXPECT_FALSE(FanRuleInputs::Of(fan, false).designationI) << "only the EC technology";
    fan.chosenFan.designation = "ZN35";
    fan.selection.technology = CVentMandata::kEcMotor;
    EXPECT_FALSE(FanRuleInputs::Of(fan, false).designationI) << "a designation of four characters";
}

TEST(FanCountChoices, TheEcTechnologyOffersTheFanWallSizes)
{
    QList<int> fans;
    QList<int> texts;
    for (const FanCountChoice& choice : FanCountChoices(CVentMandata::kEcMotor)) {
        fans.append(choice.fans);
        texts.append(choice.textNumber);
    }
    EXPECT_EQ(fans, (QList<int>{1, 2, 3, 4, 5, 6, 8, 9, 10, 12, 15, 16, 18, 20, 24}));
    // Both lists keep the order in which the choices are offered, so count and text pair up by
    // position: 135710 belongs to one fan and 135774 to 24.
    EXPECT_EQ(texts, (QList<int>{135710, 135720, 135721, 135730, 135731, 135740, 135750, 135725, 135755, 135760,
                                 135771, 135770, 135772, 135773, 135774}));
    // The other technologies, permanent-magnet motors included, offer one or two fans and no wall.
    for (int technology : {1, 2, 4, 5})
        EXPECT_EQ(FanCountChoices(technology), (QList<FanCountChoice>{{12430, 1}, {12440, 2}})) << technology;
}
