// What the coil form lists offer against what the coil engine rates and what the sample languages
// word, over every form, maker and geometry.
#include "platform/coillib/CoilFixtures.h"

#include "app/InterfaceText.h"
#include "platform/coillib/CoilAir.h"
#include "platform/coillib/CoilCatalogue.h"
#include "platform/coillib/CoilCodes.h"
#include "platform/coillib/CoilRequest.h"
#include "platform/values/NumberHelpers.h"
#include "sections/coils/CoilListModel.h"
#include "support/SampleLanguages.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Every state of the lists a form can reach: each geometry of the maker's lists, each maker, and on
// P40 the fifth fin thin and thick.
void ForEveryListState(const CoilListModel::TextLookup& texts, const std::function<void(const CoilListModel&, int maker)>& visit)
{
    for (CoilForm form : {CoilForm::HeatingWater, CoilForm::CoolingWater, CoilForm::Condenser, CoilForm::Evaporator}) {
        for (int maker : {1, 2}) {
            CoilListModel lists(form, texts);
            lists.OnMakerChanged(maker);
            for (int g = 0; g < lists.geometry.count(); ++g) {
                lists.geometry.select(g);
                lists.FillCoilLists(maker);
                visit(lists, maker);
                lists.finPitch.select(lists.finPitch.count() - 1);
                lists.FillCoilLists(maker);
                visit(lists, maker);
            }
        }
    }
    for (CoilForm form : {CoilForm::RecoveryOwn, CoilForm::RecoverySecond}) {
        for (int maker : {1, 2}) {
            CoilListModel lists(form, texts);
            lists.InitRecoveryLists(maker, 0);
            visit(lists, maker);
            for (int g = 0; g < lists.geometry.count(); ++g) {
                lists.geometry.select(g);
                for (double pitch : {2.0, 12.0}) {
                    lists.FillRecoveryLists(maker, pitch);
                    visit(lists, maker);
                }
            }
        }
    }
}

QString NumberText(int number)
{
    return QStringLiteral("%1 (V1)").arg(number);
}

// Each tube and fin at each pitch the lists offer passes the engine's checks of its request: a
// material the engine knows, a wall and a fin thickness within its limits for the geometry.
TEST(CoilListCatalogue, EveryTubeAndFinOfferedIsOneTheEngineRates)
{
    const coillib::CoilCatalogue catalogue = coillib::CoilCatalogue::builtIn();
    const coillib::CoilAir air;
    int checked = 0;
    ForEveryListState(NumberText, [&](const CoilListModel& lists, int maker) {
        const int geometry = lists.geometry.selectedData();
        // P30 is refused whole, before the rating looks at tubes and fins
        if (geometry == 13)
            return;
        std::vector<double> pitches;
        for (const CoilListEntry& p : lists.finPitch.entries())
            pitches.push_back(StringToDouble(p.text));
        if (pitches.empty())
            pitches.push_back(2.0);
        for (const CoilListEntry& tube : lists.tube.entries()) {
            for (const CoilListEntry& fin : lists.fin.entries()) {
                for (double pitch : pitches) {
                    coillib::CoilRatingInput in = coiltest::HeatingCoil();
                    in[coillib::CoilIn::Geometry] = geometry;
                    in[coillib::CoilIn::FinPitch] = pitch;
                    in[coillib::CoilIn::TubeMaterial] = tube.material;
                    in[coillib::CoilIn::TubeWall] = tube.thicknessMm;
                    in[coillib::CoilIn::FinMaterial] = fin.material;
                    in[coillib::CoilIn::FinThickness] = fin.thicknessMm;
                    coillib::CoilRequest request;
                    EXPECT_EQ(coillib::ReadCoilRequest(catalogue, air, in, request), coillib::NoError)
                        << "form " << int(lists.form()) << " maker " << maker << " geometry " << geometry << " pitch " << pitch
                        << " tube " << tube.textNumber << " fin " << fin.textNumber << " " << fin.thicknessMm;
                    ++checked;
                }
            }
        }
    });
    EXPECT_GT(checked, 1000);
}

// The sample languages word every tube and fin entry, with the fin's thickness in its text.
TEST(CoilListCatalogue, EveryEntryHasItsTextInTheSampleLanguages)
{
    QHash<int, QString> english;
    for (const char* language : {"English", "Italiano", "Finnish"}) {
        SCOPED_TRACE(language);
        SampleLanguages languages(QString::fromLatin1(language), QString::fromLatin1(language));
        ASSERT_TRUE(languages.ready()) << languages.problem().toStdString();
        ForEveryListState(InterfaceText, [&](const CoilListModel& lists, int) {
            for (const CoilList* list : {&lists.tube, &lists.fin}) {
                for (const CoilListEntry& e : list->entries()) {
                    EXPECT_FALSE(e.text.trimmed().isEmpty()) << e.textNumber;
                    EXPECT_FALSE(e.text.contains(QStringLiteral("(V1)"))) << e.textNumber;
                    EXPECT_TRUE(e.text.contains(QString::number(e.thicknessMm, 'f', 2))) << e.text.toStdString();
                    if (QString::fromLatin1(language) == QStringLiteral("English"))
                        english.insert(e.textNumber, e.text);
                    else
                        EXPECT_NE(e.text, english.value(e.textNumber)) << e.textNumber << " is still the English";
                }
            }
        });
    }
}

} // namespace
