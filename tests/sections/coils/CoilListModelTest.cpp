/*
 * Checks which geometries, tubes, fins and fin pitches a CoilListModel offers for a coil form and
 * maker, and what its rules do to the selections. Most tests run the same path: fill the lists,
 * select a pitch, tube and fin, call one rule or transfer method, then compare the lists and the
 * section's fields. The order matters, because a fill reads the geometry and pitch selected at
 * that moment. CoilListFields links the lists to a section, either a single coil or one of the two
 * coils of a recovery pair. Expected entries are written as packed item data, so list contents can
 * be compared as plain numbers.
 */
#include "platform/values/NumberHelpers.h"
#include "sections/coils/CBatteriaRecuperoSect.h"
#include "sections/coils/CBatteriaEvapSect.h"
#include "sections/coils/CBatteriaSect.h"
#include "sections/coils/CoilListModel.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Item data of a tube or fin: material in the high half, thickness in µm in the low half.
constexpr qint32 D(int material, int micrometres)
{
    // D(1, 400) gives 65536 + 400 = 65936. The thickness must stay between 0 and 65535, as a
    // larger value would spill into the material bits and name another material.
    return (material << 16) | micrometres;
}

// Texts as a language might word them: the P40 and P3012 lists both name a copper tube of 0.40 mm.
QString FakeText(int number)
{
    // The wording carries test conditions. Two numbers share one text so that a tube can be found
    // again by its text on another geometry, and 147190 is in capitals so that a match has to
    // ignore case. "(V1)" is the mark that fin texts replace with the thickness, while tube texts
    // keep it.
    switch (number) {
    case 47220:
    case 47661:
        return QStringLiteral("Copper 0.40 mm");
    case 147190:
        return QStringLiteral("TEXT 47167");
    case 47165:
        return QStringLiteral("Aluminium (V1) mm");
    default:
        return QStringLiteral("text %1 (V1)").arg(number);
    }
}

// Keeps the order of the list, so comparing the result with a vector checks the position of each
// entry as well as its presence. Positions matter because the tube and fin kinds stored in a
// section are derived from them.
std::vector<qint32> Data(const CoilList& list)
{
    std::vector<qint32> data;
    for (const CoilListEntry& e : list.entries())
        data.push_back(e.itemData);
    return data;
}

QStringList Texts(const CoilList& list)
{
    QStringList texts;
    for (const CoilListEntry& e : list.entries())
        texts << e.text;
    return texts;
}

// The initializer list lets a table row give its pitches as plain literals in braces. An empty
// pair of braces in a row makes an empty QStringList directly, without this helper.
QStringList Pitches(std::initializer_list<const char*> pitches)
{
    QStringList texts;
    for (const char* p : pitches)
        texts << QString::fromLatin1(p);
    return texts;
}

// The lists of a form at a geometry (from the maker's geometry list where the first has none).
CoilListModel Filled(CoilForm form, int geometry, int maker)
{
    CoilListModel lists(form, FakeText);
    lists.InitGeometryList();
    if (lists.geometry.findData(geometry) < 0)
        lists.OnMakerChanged(maker);
    // The index is looked up again here because OnMakerChanged refills the list and selects a
    // geometry of its own. Without this line a condenser asked for geometry 1 would be filled on
    // 94.
    lists.geometry.select(lists.geometry.findData(geometry));
    // Comes last because the tubes, fins and pitches depend on the geometry selected above. Tests
    // that change the geometry or pitch later have to call it again to see the new lists.
    lists.FillCoilLists(maker);
    return lists;
}

// The order is not by material number: the single 1.5 mm entry of material 4 stands before
// materials 2 and 3. Later tests rely on it, for example D(1, 750) at index 4 and D(4, 1500) at
// index 6, which a water coil stores as tube kinds 5 and 7.
const std::vector<qint32> kTubesP40 = {D(0, 400), D(0, 750), D(0, 1000), D(1, 400), D(1, 750), D(1, 1000),
                                       D(4, 1500), D(2, 600), D(2, 1000), D(3, 600), D(3, 1000)};
const std::vector<qint32> kTubesP3012 = {D(0, 350), D(0, 400), D(0, 600), D(1, 350), D(1, 400), D(1, 600)};

// --- The lists a geometry and a maker give ----------------------------------------------------------

TEST(CoilListModel, ListsFollowTheGeometryTheMakerAndTheForm)
{
    // The fin candidates run through materials 1 to 4 thin, then 1 to 4 thick. The sixth is
    // material 2 at 0.20 mm, and P3012 drops it, so eight candidates give seven entries. P40 of
    // the first maker keeps that place at 0.25 mm and adds two more aluminium fins, which makes
    // ten. The rows of the second maker differ by form and geometry: P40 stops after the four thin
    // fins, P3012 has the same seven as the first maker but fewer pitches.
    const struct
    {
        const char* what;
        CoilForm form;
        // Item data of the geometry, not an index: 1 is P60, 2 is P3012, 94 is P40 and 113 is P25,
        // as the row names tell.
        int geometry;
        int maker;
        std::vector<qint32> tubes;
        std::vector<qint32> fins;
        QStringList pitches;
    } cases[] = {
        {"P25 of the coil library", CoilForm::HeatingWater, 113, 1, {D(0, 300), D(0, 500)},
         {D(1, 100), D(2, 100), D(3, 100), D(4, 100), D(1, 200)}, Pitches({"2.0 mm", "2.5 mm", "3.0 mm", "4.0 mm", "5.0 mm"})},
        {"P40 of the second maker", CoilForm::HeatingWater, 94, 2, {D(0, 400)},
         {D(1, 110), D(2, 110), D(3, 100), D(4, 100)}, Pitches({"2.0 mm", "2.5 mm", "3.0 mm", "4.0 mm"})},
        {"P3012: eight candidates less the sixth", CoilForm::CoolingWater, 2, 1, kTubesP3012,
         {D(1, 110), D(2, 110), D(3, 100), D(4, 100), D(1, 200), D(3, 200), D(4, 200)},
         Pitches({"2.0 mm", "2.5 mm", "3.0 mm", "4.0 mm", "5.0 mm", "6.0 mm"})},
        {"P3012 of the second maker keeps eight candidates", CoilForm::CoolingWater, 2, 2, kTubesP3012,
         {D(1, 110), D(2, 110), D(3, 100), D(4, 100), D(1, 200), D(3, 200), D(4, 200)},
         Pitches({"2.0 mm", "2.5 mm", "3.0 mm", "4.0 mm"})},
        {"P40 of the coil library: every fin, the sixth at 0.25 mm", CoilForm::HeatingWater, 94, 1, kTubesP40,
         {D(1, 110), D(2, 110), D(3, 100), D(4, 100), D(1, 200), D(2, 250), D(3, 200), D(4, 200), D(1, 250), D(1, 400)},
         Pitches({"2.0 mm", "2.5 mm", "3.0 mm", "4.0 mm", "5.0 mm", "6.0 mm", "7.0 mm", "8.0 mm", "10.0 mm", "12.0 mm"})},
        {"condenser on P60", CoilForm::Condenser, 1, 1, {D(0, 300), D(0, 500)},
         {D(1, 110), D(2, 110), D(3, 100), D(4, 100), D(1, 200)},
         Pitches({"2.0 mm", "2.5 mm", "3.0 mm", "4.0 mm", "5.0 mm", "6.0 mm", "7.0 mm", "8.0 mm", "10.0 mm"})},
        {"evaporator on P40: copper and tinned copper only", CoilForm::Evaporator, 94, 1,
         {D(0, 400), D(0, 750), D(0, 1000), D(1, 400), D(1, 750), D(1, 1000)},
         {D(1, 110), D(2, 110), D(3, 100), D(4, 100), D(1, 200), D(2, 250), D(3, 200), D(4, 200), D(1, 250), D(1, 400)},
         Pitches({"2.0 mm", "2.5 mm", "3.0 mm", "4.0 mm", "5.0 mm", "6.0 mm", "7.0 mm", "8.0 mm", "10.0 mm", "12.0 mm"})},
        {"evaporator on P40 of the second maker: no tube", CoilForm::Evaporator, 94, 2, {},
         {D(1, 110), D(2, 110), D(3, 100), D(4, 100)}, Pitches({"2.0 mm", "2.5 mm", "3.0 mm", "4.0 mm"})},
        {"evaporator on P3012: no 0.35 mm tube", CoilForm::Evaporator, 2, 1, {D(0, 400), D(0, 600), D(1, 400), D(1, 600)},
         {D(1, 110), D(2, 110), D(3, 100), D(4, 100), D(1, 200), D(3, 200), D(4, 200)},
         Pitches({"2.0 mm", "2.5 mm", "3.0 mm", "4.0 mm", "5.0 mm", "6.0 mm"})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const CoilListModel lists = Filled(c.form, c.geometry, c.maker);
        EXPECT_EQ(Data(lists.tube), c.tubes);
        EXPECT_EQ(Data(lists.fin), c.fins);
        EXPECT_EQ(Texts(lists.finPitch), c.pitches);
    }
}

// The fifth fin on P40 is 0.25 mm once a pitch above the seventh place (8.0 mm on) was chosen.
TEST(CoilListModel, ALargePitchOnP40ThickensTheFifthFin)
{
    for (const auto& [pitch, fifth] : {std::pair{"7.0 mm", D(1, 200)}, std::pair{"8.0 mm", D(1, 250)}}) {
        SCOPED_TRACE(pitch);
        CoilListModel lists = Filled(CoilForm::HeatingWater, 94, 1);
        // The pitch is selected by its text, so the test does not depend on the place of the
        // entry. On this list 7.0 mm has index 6 and 8.0 mm index 7, which are the two sides of
        // the limit.
        lists.finPitch.select(lists.finPitch.findText(QString::fromLatin1(pitch)));
        // Selecting a pitch does not rebuild the fins by itself. The second fill reads the pitch
        // chosen above, builds the fifth fin from it and then has to find the same pitch again in
        // the new list.
        lists.FillCoilLists(1);
        EXPECT_EQ(lists.fin.at(4).itemData, fifth);
        EXPECT_EQ(lists.finPitch.selectedText(), QString::fromLatin1(pitch));
    }
}

// The thickness takes the place of "(V1)" in mm with two decimals: 110 µm becomes "0.11" and 400
// µm becomes "0.40" with its final zero. What stands around the mark is kept, so "Aluminium (V1)
// mm" keeps its unit and a text without a unit gets none.
TEST(CoilListModel, FinTextsCarryTheirThickness)
{
    const CoilListModel lists = Filled(CoilForm::HeatingWater, 94, 1);
    EXPECT_EQ(lists.fin.at(0).text, QStringLiteral("Aluminium 0.11 mm"));
    EXPECT_EQ(lists.fin.at(9).text, QStringLiteral("Aluminium 0.40 mm"));
    EXPECT_EQ(lists.fin.at(5).text, QStringLiteral("text 47166 0.25"));
    EXPECT_EQ(lists.tube.at(1).text, QStringLiteral("text 47225 (V1)")) << "tube texts are taken as they are";
}

// --- Selections ------------------------------------------------------------------------------------

TEST(CoilListModel, AFirstFillSelectsTheFormsFirstPitch)
{
    // The pitch is an index into the filled list. The heating water coil starts at the first
    // entry, and the other three forms at the second, which on P3012 and P40 is 2.5 mm. The
    // geometry is item data and is already selected by InitGeometryList, before the fill.
    const struct
    {
        const char* what;
        CoilForm form;
        int geometry;
        int pitch;
    } cases[] = {
        {"heating water coil", CoilForm::HeatingWater, 2, 0},
        {"cooling water coil", CoilForm::CoolingWater, 2, 1},
        {"condenser", CoilForm::Condenser, 94, 1},
        {"evaporator", CoilForm::Evaporator, 113, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CoilListModel lists(c.form, FakeText);
        lists.InitGeometryList();
        EXPECT_EQ(lists.geometry.selectedData(), c.geometry);
        lists.FillCoilLists(1);
        EXPECT_EQ(lists.finPitch.selection(), c.pitch);
        EXPECT_EQ(lists.tube.selection(), 0);
        EXPECT_EQ(lists.fin.selection(), 0);
    }
}

TEST(CoilListModel, AGeometryChangeKeepsTheEntriesThatAreStillThere)
{
    // The kept entries change their places, so a model that kept bare indexes would fail here.
    // D(0, 400) is at index 0 on P40 but at index 1 on P3012, where index 0 is the 0.35 mm tube.
    // D(3, 200) moves from index 6 to index 5.
    CoilListModel lists = Filled(CoilForm::CoolingWater, 94, 1);
    lists.finPitch.select(lists.finPitch.findText(QStringLiteral("3.0 mm")));
    lists.tube.select(lists.tube.findData(D(0, 400)));
    lists.fin.select(lists.fin.findData(D(3, 200)));
    lists.geometry.select(lists.geometry.findData(2));
    lists.FillCoilLists(1);
    EXPECT_EQ(lists.finPitch.selectedText(), QStringLiteral("3.0 mm"));
    EXPECT_EQ(lists.tube.selectedData(), D(0, 400)) << "the P3012 copper tube of the same text";
    EXPECT_EQ(lists.fin.selectedData(), D(3, 200));

    // what P3012 lacks falls back: the pitch to its second place, fin and tube to the first
    CoilListModel gone = Filled(CoilForm::CoolingWater, 94, 1);
    // These three selections have no counterpart on P3012: its pitches end at 6.0 mm, its tubes
    // are of materials 0 and 1 only, and it has no 0.40 mm fin.
    gone.finPitch.select(gone.finPitch.findText(QStringLiteral("8.0 mm")));
    gone.tube.select(gone.tube.findData(D(4, 1500)));
    gone.fin.select(gone.fin.findData(D(1, 400)));
    gone.geometry.select(gone.geometry.findData(2));
    gone.FillCoilLists(1);
    // The fallback is the same entry that a first fill selects for a cooling water coil, index 1,
    // not the entry nearest to the lost 8.0 mm.
    EXPECT_EQ(gone.finPitch.selectedText(), QStringLiteral("2.5 mm"));
    EXPECT_EQ(gone.tube.selection(), 0);
    EXPECT_EQ(gone.fin.selection(), 0);
}

// OnMakerChanged works without InitGeometryList before it: it fills the geometries and selects one
// by the form. For the water coils it also fills a general pitch list that starts at 1.6 mm, a
// pitch the lists from FillCoilLists do not have. A caller that wants the pitches of the geometry
// must therefore fill the coil lists afterwards, as Filled does.
TEST(CoilListModel, TheMakerChangeRefillsTheGeometriesOfEachForm)
{
    const struct
    {
        const char* what;
        CoilForm form;
        int maker;
        std::vector<qint32> geometries;
        int selected;
        QStringList pitches;
    } cases[] = {
        {"cooling water coil of the coil library", CoilForm::CoolingWater, 1, {2, 94, 113}, 2,
         Pitches({"1.6 mm", "2.0 mm", "2.5 mm", "3.0 mm", "4.0 mm", "5.0 mm", "6.0 mm", "8.0 mm"})},
        {"heating water coil", CoilForm::HeatingWater, 1, {2, 94, 113}, 2,
         Pitches({"1.6 mm", "2.0 mm", "2.5 mm", "3.0 mm", "4.0 mm"})},
        {"cooling water coil of the second maker", CoilForm::CoolingWater, 2, {2, 94, 113}, 2,
         Pitches({"1.6 mm", "2.0 mm", "2.5 mm", "3.0 mm", "4.0 mm"})},
        {"condenser", CoilForm::Condenser, 1, {1, 13, 94, 113}, 94, {}},
        {"evaporator", CoilForm::Evaporator, 1, {2, 94, 113}, 113, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CoilListModel lists(c.form, FakeText);
        lists.OnMakerChanged(c.maker);
        EXPECT_EQ(Data(lists.geometry), c.geometries);
        EXPECT_EQ(lists.geometry.selectedData(), c.selected);
        // For the condenser and the evaporator the expected list is empty: a maker change gives
        // these forms no pitches until the coil lists are filled.
        EXPECT_EQ(Texts(lists.finPitch), c.pitches);
        // An empty list has no first entry, so the selection is checked only for the forms that
        // got pitches. The start is index 0 here even for the cooling water coil, whose first fill
        // of the coil lists selects index 1.
        if (!c.pitches.isEmpty()) {
            EXPECT_EQ(lists.finPitch.selection(), 0);
        }
    }
}

// --- Fin rules of the water coil, condenser and evaporator forms -----------------------------------

TEST(CoilListModel, FinRulesKeepTheFinWithinTheLibrarysRules)
{
    // Two rules meet in these rows. A wide pitch or a hard tube asks for a thicker fin of the same
    // material: D(1, 110) at 6.0 mm becomes D(1, 200), and D(3, 100) on carbon steel becomes D(3,
    // 200). On P60 and P3012, pre-painted and copper fins also pull a pitch above 4.0 mm back to
    // 4.0 mm. Where the material has no thick fin, the fifth entry is taken, so D(2, 100) on P25
    // ends as D(1, 200). A fin of 0.40 mm goes the other way, down to 0.25 mm, once the pitch is
    // above 5.0 mm.
    const struct
    {
        const char* what;
        CoilForm form;
        int geometry;
        int makerData;
        const char* pitch;
        qint32 tube;
        qint32 fin;
        // Goes into the section's fluidCode. Of these rows, only those with code 16 on an
        // evaporator whose maker is not 0 change the tube, and they keep its material: D(1, 400)
        // becomes D(1, 750) on P40.
        int refrigerant;
        qint32 finAfter;
        const char* pitchAfter;
        qint32 tubeAfter;
    } cases[] = {
        {"6.0 mm pitch thickens a thin aluminium fin", CoilForm::CoolingWater, 94, 1, "6.0 mm", D(0, 400), D(1, 110), 1,
         D(1, 200), "6.0 mm", D(0, 400)},
        {"4.0 mm pitch leaves it", CoilForm::CoolingWater, 94, 1, "4.0 mm", D(0, 400), D(1, 110), 1, D(1, 110), "4.0 mm", D(0, 400)},
        {"carbon steel tubes thicken the fin", CoilForm::HeatingWater, 94, 1, "2.0 mm", D(4, 1500), D(3, 100), 1, D(3, 200),
         "2.0 mm", D(4, 1500)},
        {"AISI 304 tubes of 1.0 mm thicken the fin", CoilForm::HeatingWater, 94, 1, "2.0 mm", D(2, 1000), D(1, 110), 1,
         D(1, 200), "2.0 mm", D(2, 1000)},
        {"AISI 304 tubes of 0.6 mm do not", CoilForm::HeatingWater, 94, 1, "2.0 mm", D(2, 600), D(1, 110), 1, D(1, 110), "2.0 mm",
         D(2, 600)},
        {"a 0.40 mm fin above 5.0 mm becomes 0.25 mm", CoilForm::HeatingWater, 94, 1, "6.0 mm", D(0, 400), D(1, 400), 1,
         D(1, 250), "6.0 mm", D(0, 400)},
        {"a 0.40 mm fin at 5.0 mm stays", CoilForm::HeatingWater, 94, 1, "5.0 mm", D(0, 400), D(1, 400), 1, D(1, 400), "5.0 mm",
         D(0, 400)},
        {"P25 without a thick fin of the material takes the fifth", CoilForm::HeatingWater, 113, 1, "5.0 mm", D(0, 300),
         D(2, 100), 1, D(1, 200), "5.0 mm", D(0, 300)},
        {"P60 with pre-painted fins falls back to 4.0 mm", CoilForm::Condenser, 1, 1, "5.0 mm", D(0, 300), D(2, 110), 1,
         D(2, 110), "4.0 mm", D(0, 300)},
        {"P60 with copper fins takes the first copper fin", CoilForm::Condenser, 1, 1, "6.0 mm", D(0, 300), D(3, 100), 1,
         D(3, 100), "4.0 mm", D(0, 300)},
        {"P3012 exempt pre-painted fin is left, the pitch falls back", CoilForm::CoolingWater, 2, 1, "5.0 mm", D(0, 400),
         D(2, 110), 1, D(2, 110), "4.0 mm", D(0, 400)},
        {"P3012 copper fin above 4.0 mm: the pitch falls back, the fin thickens", CoilForm::CoolingWater, 2, 1, "5.0 mm",
         D(0, 400), D(3, 100), 1, D(3, 200), "4.0 mm", D(0, 400)},
        {"water coil of the second maker: no rules", CoilForm::CoolingWater, 94, 2, "4.0 mm", D(0, 400), D(1, 110), 1, D(1, 110),
         "4.0 mm", D(0, 400)},
        {"condenser with no maker chosen: no rules", CoilForm::Condenser, 94, -1, "6.0 mm", D(0, 400), D(1, 110), 1, D(1, 110),
         "6.0 mm", D(0, 400)},
        {"evaporator with no maker chosen: the rules", CoilForm::Evaporator, 94, -1, "6.0 mm", D(1, 750), D(1, 110), 4,
         D(1, 200), "6.0 mm", D(1, 750)},
        {"evaporator of maker 0: no rules", CoilForm::Evaporator, 94, 0, "6.0 mm", D(1, 400), D(1, 110), 16, D(1, 110), "6.0 mm",
         D(1, 400)},
        {"R410A on P3012 takes 0.6 mm tubes", CoilForm::Evaporator, 2, 1, "2.0 mm", D(0, 400), D(1, 110), 16, D(1, 110),
         "2.0 mm", D(0, 600)},
        {"R410A on P40 takes 0.75 mm tubes of the same material", CoilForm::Evaporator, 94, 1, "2.0 mm", D(1, 400), D(1, 110),
         16, D(1, 110), "2.0 mm", D(1, 750)},
        {"another refrigerant keeps the tube", CoilForm::Evaporator, 94, 1, "2.0 mm", D(1, 400), D(1, 110), 4, D(1, 110),
         "2.0 mm", D(1, 400)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The lists are filled for maker 1 in every row, and the maker of the row goes only to
        // ApplyFinRules. A row without rules thus still offers the thick fins, and an unchanged
        // fin shows that the rules did not run rather than that nothing thicker was there.
        CoilListModel lists = Filled(c.form, c.geometry, 1);
        lists.finPitch.select(lists.finPitch.findText(QString::fromLatin1(c.pitch)));
        lists.tube.select(lists.tube.findData(c.tube));
        lists.fin.select(lists.fin.findData(c.fin));
        // A pitch, tube or fin missing from the list would leave the row testing a different
        // start. These checks stop the whole test then, so the rows after the failing one do not
        // run.
        ASSERT_EQ(lists.finPitch.selectedText(), QString::fromLatin1(c.pitch));
        ASSERT_EQ(lists.tube.selectedData(), c.tube);
        ASSERT_EQ(lists.fin.selectedData(), c.fin);
        CBatteriaSect coil;
        coil.inputs.fluidCode = qint16(c.refrigerant);
        // A mark that is no item data and also differs from -1, the value stored when nothing is
        // selected. If it is still there after the call, the rules have not written to the
        // section.
        coil.options.chosenFin = -7;
        lists.ApplyFinRules(coil, c.makerData);
        EXPECT_EQ(lists.fin.selectedData(), c.finAfter);
        EXPECT_EQ(lists.finPitch.selectedText(), QString::fromLatin1(c.pitchAfter));
        EXPECT_EQ(lists.tube.selectedData(), c.tubeAfter);
        // The forms treat the maker differently. For the evaporator, 0 alone switches the rules
        // off, so -1 for no maker still runs them. The water coils and the condenser run them for
        // maker 1 only.
        const bool applied = c.form == CoilForm::Evaporator ? c.makerData != 0 : c.makerData == 1;
        if (applied) {
            // The section gets the selection as it is after the rules, so no separate Store call
            // is needed for the fin and tube once ApplyFinRules has run.
            EXPECT_EQ(coil.options.chosenFin, c.finAfter);
            EXPECT_EQ(coil.options.chosenTube, c.tubeAfter);
            EXPECT_EQ(coil.options.geometry, c.geometry);
            // The tube kind is the list index plus 2 for the evaporator and plus 1 for the other
            // forms. D(1, 750) on the evaporator's P40 list is at index 4 and is stored as 6.
            EXPECT_EQ(coil.options.tubeKind, lists.tube.selection() + (c.form == CoilForm::Evaporator ? 2 : 1));
        } else {
            EXPECT_EQ(coil.options.chosenFin, -7) << "the section is left alone";
        }
    }
}

TEST(CoilListModel, SteamTakesSteelTubesAndThickAluminiumFinsAndLocksTheFins)
{
    // Copper and tinned copper tubes give way to the 1.5 mm carbon steel tube, and a fin that is
    // not aluminium or is too thin becomes D(1, 200). Stainless steel tubes and the 0.25 mm
    // aluminium fin already fit and stay, so the rule corrects a selection but does not reset it.
    const struct
    {
        const char* what;
        qint32 tube;
        qint32 fin;
        qint32 tubeAfter;
        qint32 finAfter;
    } cases[] = {
        {"copper and pre-painted", D(0, 400), D(2, 110), D(4, 1500), D(1, 200)},
        {"tinned copper and thin aluminium", D(1, 750), D(1, 110), D(4, 1500), D(1, 200)},
        {"stainless steel and thick aluminium stay", D(3, 600), D(1, 250), D(3, 600), D(1, 250)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CoilListModel lists = Filled(CoilForm::Condenser, 94, 1);
        lists.tube.select(lists.tube.findData(c.tube));
        lists.fin.select(lists.fin.findData(c.fin));
        lists.ApplySteamRule(true);
        EXPECT_EQ(lists.tube.selectedData(), c.tubeAfter);
        EXPECT_EQ(lists.fin.selectedData(), c.finAfter);
        EXPECT_FALSE(lists.fin.enabled);
        // Going back to a refrigerant only unlocks the fin list. The tube and fin that were
        // selected before steam are not brought back.
        lists.ApplySteamRule(false);
        EXPECT_TRUE(lists.fin.enabled);
        EXPECT_EQ(lists.tube.selectedData(), c.tubeAfter) << "a refrigerant changes no selection";
    }
}

// --- Run-around recovery coils ------------------------------------------------------------------------

CoilListModel Recovery(CoilForm form, int maker, int geometry, const char* pitch)
{
    CoilListModel lists(form, FakeText);
    // The second argument is the index of the fin to select in the short list of four first fins.
    // The full fin list comes later with FillRecoveryLists.
    lists.InitRecoveryLists(maker, 0);
    lists.geometry.select(lists.geometry.findData(geometry));
    // The pitch is passed as a number because the fins depend on it, for example the fifth fin on
    // P40. StringToDouble reads "8.0 mm" as 8.0. The matching entry can only be selected on the
    // next line, after the fill has built the pitch list.
    lists.FillRecoveryLists(maker, StringToDouble(QString::fromLatin1(pitch)));
    lists.finPitch.select(lists.finPitch.findText(QString::fromLatin1(pitch)));
    // Puts the tube and the fin on known entries whatever the fill selected. Tests that need other
    // entries select them afterwards.
    lists.tube.select(0);
    lists.fin.select(0);
    return lists;
}

TEST(CoilListModel, RecoveryGeometriesFollowTheMaker)
{
    CoilListModel lists(CoilForm::RecoveryOwn, FakeText);
    lists.InitRecoveryLists(2, 4);
    // The parentheses around the vector are needed: the preprocessor does not treat braces as
    // grouping, so the commas inside would split the macro's arguments. Under maker 2 the list has
    // 13 and 3 where maker 1 has 2 and 94, and 3 is that maker's P40.
    EXPECT_EQ(Data(lists.geometry), (std::vector<qint32>{1, 13, 3}));
    EXPECT_EQ(lists.geometry.selectedData(), 1);
    EXPECT_EQ(Data(lists.fin), (std::vector<qint32>{D(1, 120), D(2, 120), D(3, 120), D(4, 120)}));
    EXPECT_EQ(lists.fin.selection(), -1) << "index 4 is beyond the four first fins";
    lists.FillRecoveryGeometryList(1);
    EXPECT_EQ(Data(lists.geometry), (std::vector<qint32>{1, 2, 94}));
    EXPECT_EQ(lists.geometry.selectedData(), 1);
}

TEST(CoilListModel, RecoveryListsFollowTheCoilTheGeometryAndThePitch)
{
    // The fins after these four depend on form, maker, geometry and pitch. At 8.0 mm the own P40
    // coil has D(1, 250) twice, once as the thickened fifth fin and once as a candidate of its
    // own, so item data does not name a single entry there. The second coil at the same pitch
    // lacks the last two aluminium fins and has seven entries instead of nine.
    const std::vector<qint32> firstFour = {D(1, 110), D(2, 110), D(3, 100), D(4, 100)};
    const struct
    {
        const char* what;
        CoilForm form;
        int maker;
        int geometry;
        const char* pitch;
        std::vector<qint32> fins;
        int tubes;
        int pitches;
    } cases[] = {
        {"own P30 of the second maker", CoilForm::RecoveryOwn, 2, 13, "2.0 mm", firstFour, 11, 6},
        {"own P40 of the second maker", CoilForm::RecoveryOwn, 2, 3, "2.0 mm", firstFour, 11, 6},
        {"second P40 of the second maker lists the sixth fin", CoilForm::RecoverySecond, 2, 3, "2.0 mm",
         {D(1, 110), D(2, 110), D(3, 100), D(4, 100), D(1, 200), D(2, 200), D(3, 200), D(4, 200)}, 11, 6},
        {"own P40 at 8.0 mm", CoilForm::RecoveryOwn, 1, 94, "8.0 mm",
         {D(1, 110), D(2, 110), D(3, 100), D(4, 100), D(1, 250), D(3, 200), D(4, 200), D(1, 250), D(1, 400)}, 11, 10},
        {"own P40 at 7.0 mm", CoilForm::RecoveryOwn, 1, 94, "7.0 mm",
         {D(1, 110), D(2, 110), D(3, 100), D(4, 100), D(1, 200), D(3, 200), D(4, 200), D(1, 250), D(1, 400)}, 11, 10},
        {"second P40 at 8.0 mm", CoilForm::RecoverySecond, 1, 94, "8.0 mm",
         {D(1, 110), D(2, 110), D(3, 100), D(4, 100), D(1, 250), D(3, 200), D(4, 200)}, 11, 10},
        {"own P60", CoilForm::RecoveryOwn, 1, 1, "2.0 mm", {D(1, 110), D(2, 110), D(3, 100), D(4, 100), D(1, 200)}, 11, 9},
        {"second P60", CoilForm::RecoverySecond, 1, 1, "2.0 mm", {D(1, 110), D(2, 110), D(3, 100), D(4, 100), D(1, 200)}, 11, 9},
        {"own P3012", CoilForm::RecoveryOwn, 1, 2, "2.0 mm",
         {D(1, 110), D(2, 110), D(3, 100), D(4, 100), D(1, 200), D(3, 200), D(4, 200)}, 6, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const CoilListModel lists = Recovery(c.form, c.maker, c.geometry, c.pitch);
        EXPECT_EQ(Data(lists.fin), c.fins);
        EXPECT_EQ(lists.tube.count(), c.tubes);
        EXPECT_EQ(lists.finPitch.count(), c.pitches);
    }
    // The table compares only the number of tubes, and these two lines check the entries behind
    // the counts of 6 and 11. On the recovery forms P60 offers the full P40 tube list, unlike the
    // condenser's P60 with its two tubes. Data returns a copy, so the temporary model may end with
    // the statement.
    EXPECT_EQ(Data(Recovery(CoilForm::RecoveryOwn, 1, 2, "2.0 mm").tube), kTubesP3012);
    EXPECT_EQ(Data(Recovery(CoilForm::RecoveryOwn, 1, 1, "2.0 mm").tube), kTubesP40);
}

TEST(CoilListModel, RecoveryRefreshKeepsTextsByTheirStartWithoutRegardToCase)
{
    CoilListModel lists(CoilForm::RecoveryOwn, FakeText);
    lists.InitRecoveryLists(1, 2);  // "TEXT 47167" selected
    lists.geometry.select(lists.geometry.findData(94));
    // With -1 there is no default fin and the old text decides. "TEXT 47167" has no thickness yet,
    // so it is matched as the start of "text 47167 0.10", and capitals do not count.
    lists.RefreshRecoveryLists(1, -1);
    EXPECT_EQ(lists.fin.selection(), 2);
    EXPECT_EQ(lists.fin.selectedText(), QStringLiteral("text 47167 0.10"));
    EXPECT_EQ(lists.finPitch.selection(), 0) << "nothing kept: the first pitch";
    EXPECT_EQ(lists.tube.selection(), 0);

    lists.finPitch.select(lists.finPitch.findText(QStringLiteral("8.0 mm")));
    lists.tube.select(lists.tube.findData(D(3, 600)));
    // A default index from 0 up wins over the old text: the third fin was selected and is still in
    // the list, yet index 4 is taken. The pitch and the tube have no such default and are kept.
    // The fins are built for 8.0 mm, so index 4 is D(1, 250), not D(1, 200).
    lists.RefreshRecoveryLists(1, 4);
    EXPECT_EQ(lists.finPitch.selectedText(), QStringLiteral("8.0 mm"));
    EXPECT_EQ(lists.tube.selectedData(), D(3, 600));
    EXPECT_EQ(lists.fin.selectedData(), D(1, 250)) << "the default fin index, at 8.0 mm";

    lists.geometry.select(lists.geometry.findData(1));
    // P60 has five fins, indexes 0 to 4, so 5 is just beyond the end. The index is not cut back to
    // the last fin, and the old fin text is not used instead.
    lists.RefreshRecoveryLists(1, 5);
    EXPECT_EQ(lists.fin.count(), 5);
    EXPECT_EQ(lists.fin.selection(), -1) << "a default index beyond the list selects nothing";
    EXPECT_EQ(lists.finPitch.selectedText(), QStringLiteral("8.0 mm"));
}

TEST(CoilListModel, RecoveryFinRulesOfBothCoils)
{
    // These rules differ from those of the single coils. A stainless tube of 0.6 mm thickens the
    // fin here, while on a heating water coil it does not. On P40, pre-painted fins at 5.0 mm
    // become D(1, 200), because this list has no thick pre-painted fin. On P60 and P3012 the
    // pre-painted fin stays and the pitch drops to 4.0 mm instead. Maker 2 on geometry 13 has only
    // four thin fins, so there is nothing thicker to take and D(3, 100) stays.
    const struct
    {
        const char* what;
        CoilForm form;
        int maker;
        int geometry;
        const char* pitch;
        qint32 tube;
        qint32 fin;
        qint32 finAfter;
        const char* pitchAfter;
    } cases[] = {
        {"P60 pre-painted at 5.0 mm: 4.0 mm and the first pre-painted fin", CoilForm::RecoveryOwn, 1, 1, "5.0 mm", D(0, 400),
         D(2, 110), D(2, 110), "4.0 mm"},
        {"the same on the second coil", CoilForm::RecoverySecond, 1, 1, "5.0 mm", D(0, 400), D(2, 110), D(2, 110), "4.0 mm"},
        {"P40 thin aluminium at 6.0 mm", CoilForm::RecoveryOwn, 1, 94, "6.0 mm", D(0, 400), D(1, 110), D(1, 200), "6.0 mm"},
        {"P40 pre-painted at 5.0 mm: the first thick fin of any material", CoilForm::RecoveryOwn, 1, 94, "5.0 mm", D(0, 400),
         D(2, 110), D(1, 200), "5.0 mm"},
        {"stainless tubes thicken the fin", CoilForm::RecoveryOwn, 1, 94, "2.0 mm", D(2, 600), D(4, 100), D(4, 200), "2.0 mm"},
        {"copper tubes at 4.0 mm do not", CoilForm::RecoveryOwn, 1, 94, "4.0 mm", D(1, 1000), D(4, 100), D(4, 100), "4.0 mm"},
        {"four thin fins keep the material", CoilForm::RecoveryOwn, 2, 13, "5.0 mm", D(0, 400), D(3, 100), D(3, 100), "5.0 mm"},
        {"P3012 copper fin at 5.0 mm: thick copper, then 4.0 mm", CoilForm::RecoveryOwn, 1, 2, "5.0 mm", D(0, 400), D(3, 100),
         D(3, 200), "4.0 mm"},
        {"P3012 exempt pre-painted fin: 4.0 mm and the first pre-painted", CoilForm::RecoveryOwn, 1, 2, "5.0 mm", D(0, 400),
         D(2, 110), D(2, 110), "4.0 mm"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CoilListModel lists = Recovery(c.form, c.maker, c.geometry, c.pitch);
        lists.tube.select(lists.tube.findData(c.tube));
        lists.fin.select(lists.fin.findData(c.fin));
        ASSERT_EQ(lists.fin.selectedData(), c.fin);
        ASSERT_EQ(lists.tube.selectedData(), c.tube);
        CBatteriaRecuperoSect pair;
        // The fields point into the pair, which therefore has to live as long as they are used. Of
        // gives the pair's own coil and OfSecond gives coilB, and the same rule call serves both.
        const CoilListFields fields = c.form == CoilForm::RecoveryOwn ? CoilListFields::Of(pair) : CoilListFields::OfSecond(pair);
        lists.ApplyRecoveryFinRules(fields);
        EXPECT_EQ(lists.fin.selectedData(), c.finAfter);
        EXPECT_EQ(lists.finPitch.selectedText(), QString::fromLatin1(c.pitchAfter));
        EXPECT_EQ(*fields.finItem, c.finAfter);
        EXPECT_EQ(*fields.geometry, c.geometry);
        EXPECT_EQ(*fields.tubeItem, c.tube);
        // After a fallback the list and the section differ. In the P60 rows the list shows 4.0 mm
        // while the section still holds 5.0 mm, so a later Store is what would bring the shown
        // pitch into the section.
        EXPECT_DOUBLE_EQ(*fields.finPitchMm, StringToDouble(QString::fromLatin1(c.pitch))) << "the pitch read at the start";
    }
}

// --- Storing and showing ------------------------------------------------------------------------------

TEST(CoilListModel, TheSectionStoresTheSelectionsAndShowsThemAgain)
{
    CoilListModel lists = Filled(CoilForm::Evaporator, 94, 1);
    lists.finPitch.select(lists.finPitch.findText(QStringLiteral("2.5 mm")));
    // Index 3 on the evaporator's P40 list is D(1, 400). The tube kind is stored as 3 + 2 = 5,
    // while the fin kind is the plain index, so 8 stays 8.
    lists.tube.select(3);
    lists.fin.select(8);
    CBatteriaSect coil;
    lists.Store(CoilListFields::Of(coil));
    EXPECT_EQ(coil.options.geometry, 94);
    EXPECT_DOUBLE_EQ(coil.options.finPitchMm, 2.5);
    EXPECT_EQ(coil.options.tubeKind, 5) << "the evaporator counts tubes from 2";
    EXPECT_EQ(coil.options.chosenTube, D(1, 400));
    EXPECT_EQ(coil.options.finKind, 8);
    EXPECT_EQ(coil.options.chosenFin, D(1, 250));

    // A fresh model with the same lists, so the selections checked below come from the section and
    // not from the model that stored them. Show takes the form's offset off again: kind 5 selects
    // index 3.
    CoilListModel shown = Filled(CoilForm::Evaporator, 94, 1);
    shown.Show(CoilListFields::Of(coil));
    EXPECT_EQ(shown.finPitch.selectedText(), QStringLiteral("2.5 mm"));
    EXPECT_EQ(shown.tube.selection(), 3);
    EXPECT_EQ(shown.fin.selection(), 8);

    // No tube is a case of its own when storing. Adding the evaporator's offset to index -1 would
    // give 1, but the stored kind has to be 0. The fin kind has no offset and simply stays -1, as
    // do both item data values.
    shown.tube.select(-1);
    shown.fin.select(-1);
    shown.Store(CoilListFields::Of(coil));
    EXPECT_EQ(coil.options.tubeKind, 0) << "no tube";
    EXPECT_EQ(coil.options.chosenTube, -1);
    EXPECT_EQ(coil.options.finKind, -1);
    EXPECT_EQ(coil.options.chosenFin, -1);
}

// A new evaporator's form shows a tube: the rating has one to start from.
TEST(CoilListModel, ANewEvaporatorShowsItsFirstTube)
{
    CBatteriaEvapSect coil;
    // Geometry and maker are the defaults a new evaporator section starts with, so the test also
    // guards those defaults. A pair such as geometry 94 with maker 2 gives this form no tube at
    // all.
    CoilListModel lists = Filled(CoilForm::Evaporator, coil.options.geometry, coil.options.maker);
    ASSERT_FALSE(lists.tube.entries().empty());
    lists.Show(CoilListFields::Of(coil));
    EXPECT_EQ(lists.tube.selection(), 0);
    EXPECT_EQ(lists.tube.selectedData(), D(0, 300));
}

TEST(CoilListModel, ALoadedCoilFindsItsStoredTubeAndFin)
{
    const CoilListModel lists = Filled(CoilForm::HeatingWater, 94, 1);
    CBatteriaSect coil;
    coil.options.chosenTube = D(1, 750);
    coil.options.chosenFin = D(1, 250);
    // Works from the section to the list: the stored item data is looked up, and the kinds are set
    // from the place where it is found. D(1, 750) at index 4 gives kind 5, and D(1, 250) at index
    // 8 gives kind 8. The model is const, so its selections do not change.
    lists.TakeStoredItems(CoilListFields::Of(coil));
    EXPECT_EQ(coil.options.tubeKind, 5);
    EXPECT_EQ(coil.options.finKind, 8);

    // This maker's P40 list has one tube and four thin fins, so neither stored item is found. The
    // tube kind becomes -1 here, unlike the 0 that Store writes when no tube is selected.
    const CoilListModel secondMaker = Filled(CoilForm::HeatingWater, 94, 2);
    secondMaker.TakeStoredItems(CoilListFields::Of(coil));
    EXPECT_EQ(coil.options.tubeKind, -1) << "the list lacks the tube";
    EXPECT_EQ(coil.options.finKind, -1);

    CBatteriaRecuperoSect pair;
    // -1 marks a coil without stored item data. In this one case the direction turns round, and
    // the section takes over the data of the entries selected in the lists.
    pair.coilB.chosenTube = -1;
    pair.coilB.chosenFin = -1;
    CoilListModel second = Recovery(CoilForm::RecoverySecond, 1, 94, "2.0 mm");
    second.tube.select(2);
    second.fin.select(4);
    second.TakeStoredItems(CoilListFields::OfSecond(pair));
    EXPECT_EQ(pair.coilB.chosenTube, D(0, 1000)) << "a coil stored without item data takes the selected ones";
    EXPECT_EQ(pair.coilB.chosenFin, D(1, 200));
    EXPECT_EQ(pair.coilB.tubeKind, 3);
    EXPECT_EQ(pair.coilB.finKind, 4);
}

// --- The thickness the library rated -----------------------------------------------------------------

TEST(CoilListModel, SyncSelectsTheRatedThickness)
{
    // A wall of the selected material is preferred: D(1, 400) rated at 1.0 mm becomes D(1, 1000),
    // although D(0, 1000) comes earlier in the list. If the material lacks the wall, the first
    // entry that has it is taken. The tolerance of 0.005 mm only lets a selection stay: 0.404 mm
    // keeps the 0.40 mm tube, but 0.753 mm does not select the 0.75 mm tube.
    const struct
    {
        const char* what;
        CoilForm form;
        int maker;
        qint32 tube;
        double ratedWall;
        qint32 tubeAfter;
        int tubeKindAfter;
    } cases[] = {
        {"another material has the wall", CoilForm::HeatingWater, 1, D(0, 400), 1.5, D(4, 1500), 7},
        {"the material has it too", CoilForm::HeatingWater, 1, D(1, 400), 1.0, D(1, 1000), 6},
        {"the first material that has it", CoilForm::HeatingWater, 1, D(1, 400), 0.6, D(2, 600), 8},
        {"within 0.005 mm it stays", CoilForm::HeatingWater, 1, D(0, 400), 0.404, D(0, 400), 1},
        {"no entry of the wall: it stays", CoilForm::HeatingWater, 1, D(0, 400), 0.5, D(0, 400), 1},
        {"entries only near the wall: it stays", CoilForm::HeatingWater, 1, D(0, 400), 0.753, D(0, 400), 1},
        {"the second maker: it stays", CoilForm::HeatingWater, 2, D(0, 400), 1.5, D(0, 400), 1},
        {"evaporator tube kinds count from 2", CoilForm::Evaporator, 1, D(0, 400), 1.0, D(0, 1000), 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Filled for maker 1 in each row, so the list does hold the 1.5 mm tube in the row of the
        // second maker. That row stays because of the maker passed to SyncThicknessCombos.
        CoilListModel lists = Filled(c.form, 94, 1);
        lists.tube.select(lists.tube.findData(c.tube));
        CBatteriaSect coil;
        // Puts the starting selection into the section first, so the rows where the tube stays
        // compare with real stored values and not with the defaults of a new section.
        lists.Store(CoilListFields::Of(coil));
        SyncThicknessCombos(lists, CoilListFields::Of(coil), c.maker, c.ratedWall, 0.0);
        EXPECT_EQ(lists.tube.selectedData(), c.tubeAfter);
        EXPECT_EQ(coil.options.chosenTube, c.tubeAfter);
        EXPECT_EQ(coil.options.tubeKind, c.tubeKindAfter);
    }

    // a rated fin of 0.10 mm takes the 0.12 mm fin of the same material
    CoilListModel lists(CoilForm::RecoveryOwn, FakeText);
    // The list is built by hand to offer two exact matches for 0.10 mm, D(3, 100) and D(1, 100).
    // Both come before the 0.12 mm fin that is expected, so a plain search for the thickness would
    // stop at the wrong entry.
    for (const auto& [material, um] : {std::pair{1, 200}, std::pair{3, 100}, std::pair{1, 100}, std::pair{1, 120}}) {
        CoilListEntry e;
        e.material = material;
        // The divisor must be a floating-point number. Whole-number division would turn each of
        // these thicknesses into 0.
        e.thicknessMm = um / 1000.0;
        e.itemData = D(material, um);
        lists.fin.add(e);
    }
    lists.fin.select(0);
    CBatteriaRecuperoSect pair;
    // The return value is the index of the fin now selected, 3 for D(1, 120), and the same number
    // is stored as fin kind. The fields are those of the second coil, so the result shows in
    // coilB.
    EXPECT_EQ(SyncThicknessCombos(lists, CoilListFields::OfSecond(pair), 1, 0.0, 0.10), 3);
    EXPECT_EQ(lists.fin.selectedData(), D(1, 120));
    EXPECT_EQ(pair.coilB.finKind, 3);
    EXPECT_EQ(pair.coilB.chosenFin, D(1, 120));
}

} // namespace
