/*
 * Checks the mixing chamber class in its one-, two- and three-damper kinds, from construction
 * through to saving and reloading. Plain tests build a chamber directly or through a COffer; the
 * fixture tests place it in a unit, call LoadMachineData, set choices by accessory kind and
 * number, and then read sizes, lengths, flows or texts. The second and third dampers are
 * themselves CCamereMiscela objects owned by the chamber, so many checks concern which of the
 * objects answers a question. Order matters in these tests: a length is -1 before loading, and a
 * chamber not marked as loaded stores no flow. The storage tests save an offer, open it in a
 * second COffer and compare the two, once for each database engine.
 */
#include "sections/mixing/CCamereMiscela.h"

#include "app/CZEFApp.h"
#include "offer/COffer.h"
#include "offer/OfferTablesFixture.h"
#include "sections/mixing/SampleChamberTest.h"
#include "platform/messages/MessageBox.h"
#include "platform/settings/Profile.h"
#include "sections/base/AccessoryKindRow.h"
#include "sections/base/RefusedInputs.h"
#include "sections/base/SectionChangedNotifier.h"
#include "support/SampleLanguages.h"
#include "support/ScopedSectionConfig.h"
#include "support/TestDatabases.h"
#include "support/TestWorkingFolder.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <limits>

using namespace SectionType;

namespace {

// The second constructor argument asks for damper sections, but a one-damper chamber has none to
// build, so both pointers stay null even with true. Code that follows these pointers must
// therefore test them for every kind. A new chamber also starts unmodified.
TEST(CCamereMiscela, OneDamperChamberOwnsNoDamperSection)
{
    CCamereMiscela chamber(MixingChamber, true);
    EXPECT_EQ(chamber.m_pDamper2, nullptr);
    EXPECT_EQ(chamber.m_pDamper3, nullptr);
    EXPECT_EQ(chamber.m_casing.dampers[0].alignB, 1);
    EXPECT_FALSE(chamber.m_state.modified);
    EXPECT_FALSE(chamber.m_casing.door.hasHandles);
    EXPECT_FALSE(chamber.m_casing.door.hasHinges);
    EXPECT_FALSE(chamber.HasDamperDimensions());
}

// The second damper is a full CCamereMiscela with type code 27 and a pointer back to its chamber.
// Its own m_pDamper2 must be null: if a damper section built damper sections in turn, construction
// would not end. HasDamperDimensions is true for the damper section, while it is false for the
// one-damper chamber above.
TEST(CCamereMiscela, TwoDamperChamberOwnsItsSecondDamper)
{
    CCamereMiscela chamber(TwoDamperChamber, true);
    ASSERT_NE(chamber.m_pDamper2, nullptr);
    EXPECT_EQ(chamber.m_pDamper3, nullptr);
    CCamereMiscela& second = *chamber.m_pDamper2;
    EXPECT_EQ(second.GetTypeCode(), 27);
    EXPECT_EQ(second.m_nNameText, 10260);
    EXPECT_EQ(second.m_nDamperNumber, 2);
    EXPECT_EQ(second.m_pParentChamber, &chamber);
    EXPECT_EQ(second.m_pDamper2, nullptr) << "a damper section has no damper sections";
    EXPECT_TRUE(second.HasDamperDimensions());
}

// The two owned sections are not alike. The second has type code 28 and alignB 1; the third has
// code 27, number 3 and alignB 3, the same alignment as the chamber's own damper. Both take name
// text 10270, where the second damper of a two-damper chamber takes 10260.
TEST(CCamereMiscela, ThreeDamperChamberOwnsTwoDampersAlignedFromTheNearEnd)
{
    CCamereMiscela chamber(ThreeDamperChamber, true);
    EXPECT_EQ(chamber.m_casing.dampers[0].alignB, 3);
    ASSERT_NE(chamber.m_pDamper2, nullptr);
    ASSERT_NE(chamber.m_pDamper3, nullptr);
    EXPECT_EQ(chamber.m_pDamper2->GetTypeCode(), 28);
    EXPECT_EQ(chamber.m_pDamper2->m_nNameText, 10270);
    EXPECT_EQ(chamber.m_pDamper2->m_casing.dampers[0].alignB, 1);
    EXPECT_EQ(chamber.m_pDamper3->GetTypeCode(), 27);
    EXPECT_EQ(chamber.m_pDamper3->m_nNameText, 10270);
    EXPECT_EQ(chamber.m_pDamper3->m_nDamperNumber, 3);
    EXPECT_EQ(chamber.m_pDamper3->m_pParentChamber, &chamber);
    EXPECT_EQ(chamber.m_pDamper3->m_casing.dampers[0].alignB, 3);
    EXPECT_EQ(chamber.m_pDamper3->m_strLayoutFile, "27.ogl") << "damper sections keep the base name";
}

// With false as the second argument even the kind with the most dampers owns no damper sections,
// so the type alone does not guarantee that the pointers are set.
TEST(CCamereMiscela, DamperSectionsOnlyWhenAsked)
{
    CCamereMiscela chamber(ThreeDamperChamber, false);
    EXPECT_EQ(chamber.m_pDamper2, nullptr);
    EXPECT_EQ(chamber.m_pDamper3, nullptr);
}

// Sections made by CreateSection must have m_pUnit set on the owned dampers as well as on the
// chamber, because a damper section is not in the unit's own list. Creation does not number them,
// so the position is still 0 here.
TEST(CCamereMiscela, TheDamperSectionsReachTheUnitThroughTheirChamber)
{
    COffer offer;
    auto* chamber = dynamic_cast<CCamereMiscela*>(offer.CreateSection(ThreeDamperChamber, -1));
    ASSERT_NE(chamber, nullptr);
    EXPECT_EQ(chamber->m_pDamper2->m_pUnit, &offer);
    EXPECT_EQ(chamber->m_pDamper3->m_pUnit, &offer);
    EXPECT_EQ(chamber->m_pDamper3->GetPosition(), 0) << "positions are the renumbering's";
}

// --- Formula variables and pressure drop --------------------------------------------------------

// A chamber whose own damper (and its second damper section's) has the sizes given, "N x A x B".
void SetDamper(CCamereMiscela& section, const char* size)
{
    // Replaces the whole damper record, not just the sizes, so values the constructor put there,
    // such as alignB, are not kept.
    section.m_casing.dampers[0] = infoSerranda(QString::fromLatin1(size));
}

// HSERRn gives the first measure after the count and LSERRn the second, so "2 x 500 x 1100" yields
// 500 and 1100 and the count plays no part. Number 2 goes to the second damper section if there is
// one and otherwise falls back to the chamber. Number 3 stays with the chamber: the third section
// is given 200 x 600 here so that a lookup reaching it would return 200 instead of 500.
TEST(CCamereMiscela, DamperVariablesNameTheOwnDamperAndTheSecondDampersSection)
{
    CCamereMiscela one(MixingChamber, true);
    SetDamper(one, "1 x 400 x 900");
    CCamereMiscela three(ThreeDamperChamber, true);
    SetDamper(three, "2 x 500 x 1100");
    SetDamper(*three.m_pDamper2, "1 x 300 x 700");
    SetDamper(*three.m_pDamper3, "1 x 200 x 600");
    // The chamber is held by reference, so the rows read the objects prepared above and do not
    // copy them with their owned dampers.
    const struct
    {
        const char* what;
        CCamereMiscela& chamber;
        const char* name;
        double expected;
    } cases[] = {
        {"height of a one-damper chamber's damper", one, "HSERR1", 400},
        {"its width", one, "LSERR1", 900},
        {"without a second damper section the chamber's own height", one, "HSERR2", 400},
        {"and width", one, "LSERR2", 900},
        {"the third is the chamber's own", one, "HSERR3", 400},
        {"names in any case", one, "lserr3", 900},
        {"the second damper section's height", three, "HSERR2", 300},
        {"its width", three, "lSeRr2", 700},
        {"a three-damper chamber's third is still its own, not the third damper section's", three, "HSERR3", 500},
        {"its width", three, "LSERR3", 1100},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.chamber.GetFormulaVariable(QString::fromLatin1(c.name)), c.expected) << c.what;
}

// Only choice 716 of kind 263 makes SERR 1. Another second damper (480), none (717) and a kind
// never set each give 0, so a formula can multiply by SERR to count the standard damper.
TEST(CCamereMiscela, SerrIsOneWithTheStandardSecondDamperOnly)
{
    for (const auto& [value, expected] : {std::pair{716, 1.0}, {480, 0.0}, {717, 0.0}}) {
        CCamereMiscela chamber(ThreeDamperChamber, true);
        chamber.SetAccessoryValue(263, value);
        EXPECT_EQ(chamber.GetFormulaVariable(QStringLiteral("SERR")), expected) << value;
    }
    CCamereMiscela plain(ThreeDamperChamber, true);
    EXPECT_EQ(plain.GetFormulaVariable(QStringLiteral("SERR")), 0.0) << "263 not set";
}

// The drop is 1.1 times the square of the face velocity, and the expected figures are whole
// pascals: 4.4 is expected as 4 and 13.26 as 13. Face area is count x height x width of one
// catalogue record. Record 2 is used only for a three-damper chamber in a split unit; a two-damper
// chamber keeps to record 1 even though its second record is filled.
TEST(CCamereMiscela, PressureDropAtTheCatalogueDampersFaceVelocity)
{
    // 1 x 500 x 1000 mm: 0.5 m2; 3600 m3/h is 2 m/s, 1.1 x 4 = 4.4 Pa
    // 2 x 400 x 600 mm: 0.48 m2; 6000 m3/h is 3.472 m/s, 1.1 x 12.056 = 13.26 Pa
    const struct
    {
        const char* what;
        int type;
        const char* record1;
        const char* record2;
        bool split;
        int secondDamper;
        double flow;
        double expected;
    } cases[] = {
        {"record 1 of a one-damper chamber", MixingChamber, "1 x 500 x 1000", "", false, -1, 3600, 4},
        {"record 1 of a two-damper chamber", TwoDamperChamber, "1 x 500 x 1000", "2 x 400 x 600", false, -1, 3600, 4},
        {"the count adds face", MixingChamber, "2 x 400 x 600", "", false, -1, 6000, 13},
        {"a three-damper chamber without split takes record 1", ThreeDamperChamber, "1 x 500 x 1000",
         "2 x 400 x 600", false, 716, 3600, 4},
        {"with a split record 2", ThreeDamperChamber, "1 x 500 x 1000", "2 x 400 x 600", true, 716, 6000, 13},
        {"no second damper, no drop", ThreeDamperChamber, "1 x 500 x 1000", "1 x 500 x 1000", false, 717, 3600, 0},
        {"an empty size has no face", MixingChamber, "", "", false, -1, 3600, 0},
    };
    for (const auto& c : cases) {
        // A new offer for each row keeps the split index and the choices of one row from reaching
        // the next.
        COffer offer;
        auto* chamber = dynamic_cast<CCamereMiscela*>(offer.CreateSection(c.type, -1));
        ASSERT_NE(chamber, nullptr);
        // An index of 0 or more marks the unit as split and -1 as not split; only the three-damper
        // rows give a different result for it.
        offer.EditUnit().m_nSplitIndex = c.split ? 0 : -1;
        // The sizes go into the catalogue records, not into m_casing.dampers as SetDamper does,
        // because the pressure drop is worked out from the catalogue's damper.
        chamber->catalogue.dampers[0] = infoSerranda(QString::fromLatin1(c.record1));
        chamber->catalogue.dampers[1] = infoSerranda(QString::fromLatin1(c.record2));
        // In the table -1 means that kind 263 is left unset, which is not the same as 717, the
        // choice of no second damper that brings the drop to 0.
        if (c.secondDamper != -1)
            chamber->SetAccessoryValue(263, c.secondDamper);
        chamber->airFlowM3h = c.flow;
        EXPECT_EQ(chamber->GetPressureDrop(), c.expected) << c.what;
    }
}

// --- Notices ----------------------------------------------------------------------------------------

// Notes the section-changed and unit-rebuild notices while it lives.
class NoticeRecorder
{
public:
    // Each setter installs the new handler and returns the former one, which is kept for the
    // destructor. The handlers capture this, so the recorder must stay at one address for as long
    // as they are installed.
    NoticeRecorder()
        : m_changed(SetSectionChangedHandler([this] { notices.append(QStringLiteral("changed")); }))
        , m_rebuild(SetUnitRebuildHandler([this](int index) { notices.append(QStringLiteral("rebuild %1").arg(index)); }))
    {
    }
    // Puts the former handlers back. Without this, a later notice would call a lambda whose
    // recorder is gone.
    ~NoticeRecorder()
    {
        SetSectionChangedHandler(std::move(m_changed));
        SetUnitRebuildHandler(std::move(m_rebuild));
    }
    // A copy would hold the same former handlers and restore them a second time, while the
    // installed lambdas would still write to the first object.
    NoticeRecorder(const NoticeRecorder&) = delete;
    NoticeRecorder& operator=(const NoticeRecorder&) = delete;

    // Declared before the two handlers and so constructed before them: the constructor's
    // initialisers install lambdas that append to this list, and it must exist by then.
    QStringList notices;

private:
    SectionChangedHandler m_changed;
    UnitRebuildHandler m_rebuild;
};

// A choice can send a redraw notice, a redraw followed by a rebuild, or nothing, depending on the
// chamber's kind and the accessory kind. Only the wall (250) of a one-damper chamber asks for a
// rebuild. The modified and redraw flags do not follow the notices: they are set even where no
// notice is sent, and stay clear only while the unit loads.
TEST(CCamereMiscela, ChoicesTellTheMainWindowWhatTheyMove)
{
    const struct
    {
        const char* what;
        int type;
        int kind;
        bool loading;
        QStringList expected;
    } cases[] = {
        {"the wall of a one-damper chamber redraws, then rebuilds from its 0-based index", MixingChamber, 250,
         false, {"changed", "rebuild 1"}},
        {"the damper position of a one-damper chamber redraws", MixingChamber, 41, false, {"changed"}},
        {"its damper execution says nothing", MixingChamber, 21, false, {}},
        {"the wall of a two-damper chamber redraws", TwoDamperChamber, 250, false, {"changed"}},
        {"and its damper position", TwoDamperChamber, 41, false, {"changed"}},
        {"its second damper option says nothing", TwoDamperChamber, 263, false, {}},
        {"a three-damper chamber's position says nothing", ThreeDamperChamber, 41, false, {}},
        {"nothing while the unit loads", MixingChamber, 250, true, {}},
    };
    for (const auto& c : cases) {
        // Installed before the sections are created, so the rows that expect an empty list also
        // show that creating sections sends no notice.
        NoticeRecorder recorder;
        COffer offer;
        // The filter takes index 0 and puts the chamber at index 1, which is why the rebuild
        // notice reads "rebuild 1".
        offer.CreateSection(PanelFilter, -1);
        CBaseSect* chamber = offer.CreateSection(c.type, -1);
        // Set after the sections exist, so that only the choice itself is made in the loading
        // state.
        offer.EditSession().m_bLoading = c.loading;
        chamber->ApplyAccessoryValue(c.kind, 661, true);
        EXPECT_EQ(recorder.notices, c.expected) << c.what;
        EXPECT_EQ(chamber->m_state.modified, !c.loading) << c.what;
        EXPECT_EQ(chamber->m_state.redraw, !c.loading) << c.what << ": the page redraws";
    }
}

// --- On the sample catalogue ---------------------------------------------------------------------

TEST_F(SampleChamberTest, TheModelGivesEachKindItsDamperSizes)
{
    const struct
    {
        const char* what;
        int type;
        QStringList records;  // the texts of the catalogue records 1 to 3
        QString sizeText1;
        QString sizeText2;
    } cases[] = {
        {"one damper from L3", MixingChamber, {"300 x 750", "", ""}, "1 x 300 x 750", ""},
        {"two from L4 and L5", TwoDamperChamber, {"250 x 750", "200 x 750", ""}, "1 x 250 x 750", "1 x 200 x 750"},
        {"three from L4, L4 and L2", ThreeDamperChamber, {"250 x 750", "250 x 750", "150 x 750"}, "1 x 250 x 750",
         "1 x 150 x 750"},
    };
    for (const auto& c : cases) {
        CCamereMiscela& chamber = Unit({c.type});
        chamber.LoadMachineData(kModel);
        // The capture collects message texts; an empty list means that the model was found and
        // loaded without a complaint.
        EXPECT_TRUE(capture.texts().isEmpty()) << c.what;
        EXPECT_TRUE(chamber.m_state.loaded) << c.what;
        EXPECT_EQ(chamber.m_catalogue.idModelLoaded, kModel) << c.what;
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(chamber.catalogue.dampers[size_t(i)].text, c.records[i]) << c.what << " record " << i + 1;
        EXPECT_EQ(chamber.damperLayout.firstSizeText, c.sizeText1) << c.what;
        EXPECT_EQ(chamber.damperLayout.secondSizeText, c.sizeText2) << c.what;
        // The owned dampers are loaded along with the chamber and carry the chamber's two size
        // texts, not texts of their own, because a page shows whichever section it was opened for.
        for (CBaseSect* part : chamber.GetDamperParts()) {
            auto& damper = static_cast<CCamereMiscela&>(*part);
            EXPECT_TRUE(damper.m_state.loaded) << c.what;
            EXPECT_EQ(damper.m_catalogue.idModelLoaded, kModel) << c.what;
            EXPECT_EQ(damper.damperLayout.firstSizeText, c.sizeText1) << c.what << ": the page reads its own section";
            EXPECT_EQ(damper.damperLayout.secondSizeText, c.sizeText2) << c.what;
        }
    }
}

// A failed load is only partly undone by keeping old values: the damper sizes of the former model
// stay, but the standard length drops to 0 and the loaded model becomes 77. After such a load
// idModelLoaded therefore does not tell where the sizes came from.
TEST_F(SampleChamberTest, AModelWithoutDamperSizesSaysSoAndKeepsTheSizesHeld)
{
    CCamereMiscela& chamber = Unit({TwoDamperChamber});
    chamber.LoadMachineData(kModel);
    chamber.LoadMachineData(77);
    // Stops here if the count is wrong, since first() on an empty list is not allowed.
    ASSERT_EQ(capture.texts().size(), 1);
    EXPECT_EQ(capture.texts().first(), "The catalogue table is missing.");
    EXPECT_EQ(chamber.catalogue.firstDamperSizeText, "1 x 250 x 750");
    EXPECT_EQ(chamber.catalogue.dampers[1].text, "200 x 750");
    EXPECT_EQ(chamber.catalogue.threeDamperStandardLengthMm, 0) << "the model has no lengths either";
    EXPECT_EQ(chamber.m_catalogue.idModelLoaded, 77);
}

// For one damper the wall choice decides: 661 (front) takes the type's LEN, while 62 (side) and
// 662 (top) take the model's length if POSLEN names a column. For three dampers kind 263 decides:
// 716 gives 1230 and other choices 980. A chamber that ends its module then loses one profile: 700
// - 40 = 660 with series 1, and 1230 - 50 = 1180 with series 2.
TEST_F(SampleChamberTest, LengthsByKindChoiceAndPlaceInTheModule)
{
    ScopedSectionConfig config;
    config[MixingChamber].LEN = 700;
    config[TwoDamperChamber].LEN = 900;
    // the one- and two-damper chambers take the model's fan column (1140 mm for model 4)
    const struct
    {
        const char* what;
        // The PanelFilter after the chamber keeps it from being the last section of the module, so
        // no profile is taken off; the last two rows leave it out on purpose.
        QList<int> unit;
        // With 0 there is no model column to read and the type's own length stands in, 700 for one
        // damper and 900 for two.
        int posLen;
        int kind;
        int value;
        int profileSeries;
        double expected;
    } cases[] = {
        {"a front damper: the type's length", {MixingChamber, PanelFilter}, 2, 250, 661, 1, 700},
        {"a side damper: the model's length", {MixingChamber, PanelFilter}, 2, 250, 62, 1, 1140},
        {"a top damper: the model's length", {MixingChamber, PanelFilter}, 2, 250, 662, 1, 1140},
        {"without the model's length the type's", {MixingChamber, PanelFilter}, 0, 250, 62, 1, 700},
        {"two dampers: the model's length", {TwoDamperChamber, PanelFilter}, 2, 250, 62, 1, 1140},
        {"two dampers without it", {TwoDamperChamber, PanelFilter}, 0, 250, 62, 1, 900},
        {"three dampers, standard second damper", {ThreeDamperChamber, PanelFilter}, 0, 263, 716, 1, 1230},
        {"three dampers, another second damper", {ThreeDamperChamber, PanelFilter}, 0, 263, 480, 1, 980},
        {"three dampers without the second", {ThreeDamperChamber, PanelFilter}, 0, 263, 717, 1, 980},
        {"the end of a module less a 40 mm profile", {MixingChamber}, 2, 250, 661, 1, 660},
        {"less a 50 mm profile", {ThreeDamperChamber}, 0, 263, 716, 2, 1180},
    };
    for (const auto& c : cases) {
        offer.EditUnit().m_nProfileSeries = qint16(c.profileSeries);
        // POSLEN is set before the load, because the model's length is read from the catalogue
        // while loading.
        config[MixingChamber].POSLEN = c.posLen;
        config[TwoDamperChamber].POSLEN = c.posLen;
        CCamereMiscela& chamber = Unit(c.unit);
        chamber.LoadMachineData(kModel);
        chamber.SetAccessoryValue(c.kind, c.value);
        // GetLength is called first because it also stores its result in m_dLength, which the next
        // line reads.
        EXPECT_EQ(chamber.GetLength(), c.expected) << c.what;
        EXPECT_EQ(chamber.m_dLength, c.expected) << c.what;
    }
}

// A length of -1 stands for a section that has no machine data yet, so callers must not add it up
// as a real length. In production mode the fixed length and height of the casing replace the
// calculated ones.
TEST_F(SampleChamberTest, LengthBeforeLoadingAndInProductionMode)
{
    CCamereMiscela& chamber = Unit({ThreeDamperChamber});
    EXPECT_EQ(chamber.GetLength(), -1.0);
    chamber.LoadMachineData(kModel);
    offer.EditSession().m_bProductionMode = true;
    chamber.m_casing.fixedLengthMm = 1555.0;
    chamber.m_casing.fixedHeightMm = 1666.0;
    EXPECT_EQ(chamber.GetLength(), 1555.0);
    EXPECT_EQ(chamber.GetHeight(), 1666.0);
}

// Three dampers take both levels of a horizontal unit, so the height is 2 x 810 = 1620 while a
// single part stays at 810. In a vertical unit the same chamber reports 0 for both, whereas the
// two-damper chamber keeps its 810.
TEST_F(SampleChamberTest, HeightsOfTheKinds)
{
    // the part's height and a 50 mm panel: 810 mm
    const struct
    {
        const char* what;
        int type;
        bool vertical;
        double height;
        double partHeight;
    } cases[] = {
        {"one damper: the part's height", MixingChamber, false, 810, 810},
        {"three dampers span both levels", ThreeDamperChamber, false, 1620, 810},
        {"three dampers in a vertical unit: 0", ThreeDamperChamber, true, 0, 0},
        {"two dampers in a vertical unit: the part's height", TwoDamperChamber, true, 810, 810},
    };
    for (const auto& c : cases) {
        offer.EditUnit().m_bVertical = c.vertical;
        CCamereMiscela& chamber = Unit({c.type});
        chamber.LoadMachineData(kModel);
        EXPECT_EQ(chamber.GetHeight(), c.height) << c.what;
        // GetHeight also writes m_dHeight, so this line depends on the call above it.
        EXPECT_EQ(chamber.m_dHeight, c.height) << c.what << ": kept as the section's height";
        EXPECT_EQ(chamber.GetPartHeight(), c.partHeight) << c.what;
    }
}

// A long one-damper chamber with a side damper (62 or 473) travels in two halves of 1500, and its
// transport length is still the full 3000. Three stacked dampers are split by height: S = 1200 +
// 1000 + 275 = 2475 lies above 2400, so each part is (1230 - 100) / 2 = 565, and here the
// transport length is one part. With 150 + 250 + 275 = 675 the first part keeps the whole 1230,
// and a vertical unit is not split at any of these heights.
TEST_F(SampleChamberTest, TransportParts)
{
    ScopedSectionConfig config;
    config[MixingChamber].LEN = 3000;
    config[TwoDamperChamber].LEN = 2600;
    // S: the third damper's height, the chamber's and the model's 275 mm damper panel
    const struct
    {
        const char* what;
        int type;
        int kind;
        int value;
        bool vertical;
        double ownHeight;
        double thirdHeight;
        double first;
        double second;
        double transport;
    } cases[] = {
        {"a side damper halves a long one-damper chamber", MixingChamber, 250, 62, false, 0, 0, 1500, 1500, 3000},
        {"also on the far side", MixingChamber, 250, 473, false, 0, 0, 1500, 1500, 3000},
        {"a front damper keeps it whole", MixingChamber, 250, 661, false, 0, 0, 3000, 3000, 3000},
        {"two dampers: whole", TwoDamperChamber, 250, 62, false, 0, 0, 2600, 2600, 2600},
        {"three dampers, short and low: whole, the second part as written", ThreeDamperChamber, 263, 716, false,
         250, 150, 1230, -100, 1230},
        {"three dampers stacked above 2400 mm: two parts less the joints", ThreeDamperChamber, 263, 716, false,
         1000, 1200, 565, 565, 565},
        {"three dampers of a vertical unit: whole", ThreeDamperChamber, 263, 716, true, 1000, 1200, 1230, 1230, 1230},
    };
    for (const auto& c : cases) {
        offer.EditUnit().m_bVertical = c.vertical;
        CCamereMiscela& chamber = Unit({c.type, PanelFilter});
        chamber.LoadMachineData(kModel);
        chamber.SetAccessoryValue(c.kind, c.value);
        // Written after the load so that the heights in the table, and not sizes from the model,
        // enter the sum S.
        chamber.m_casing.dampers[0].sizeB = c.ownHeight;
        if (chamber.m_pDamper3)
            chamber.m_pDamper3->m_casing.dampers[0].sizeB = c.thirdHeight;
        EXPECT_EQ(chamber.GetFirstPartLength(), c.first) << c.what;
        EXPECT_EQ(chamber.GetSecondPartLength(), c.second) << c.what;
        EXPECT_EQ(chamber.GetTransportLength(), c.transport) << c.what;
    }
}

// On a load a flow is replaced if it is 0, if the model changes, or if it equals the unit's sizing
// flow and that reference differs from the part's flow. Otherwise it counts as typed and stays:
// 7000 with a reference of 5000 survives a reload of the same model. For three dampers the chamber
// and its second damper then take the second part's 4000, and the third damper takes 6000.
TEST_F(SampleChamberTest, AirFlowsFollowTheUnitUntilTheUserTypesOne)
{
    // the supply part 6000 m3/h (the chamber's), the return part 4000 m3/h
    constexpr double kOwn = 6000;
    constexpr double kSecond = 4000;
    const struct
    {
        const char* what;
        int type;
        // A place whose damper section does not exist for the kind holds 0 in both arrays and is
        // neither set nor checked.
        std::array<double, 3> before;  // chamber, second damper, third damper
        bool sameModel;
        // Goes into m_dSizingAirFlow; 0 means that there is no reference, so equal flows are then
        // left alone.
        double reference;
        std::array<double, 3> after;
    } cases[] = {
        {"a new three-damper chamber: the third lets the second part in", ThreeDamperChamber, {0, 0, 0}, false, 0,
         {kSecond, kSecond, kOwn}},
        {"typed flows stay with the model", ThreeDamperChamber, {7000, 3000, 2500}, true, 5000, {7000, 3000, 2500}},
        {"another model replaces them", ThreeDamperChamber, {7000, 3000, 2500}, false, 5000,
         {kSecond, kSecond, kOwn}},
        {"flows at the reference follow the unit", ThreeDamperChamber, {5000, 5000, 5000}, true, 5000,
         {kSecond, kSecond, kOwn}},
        {"a reference equal to the part's flow is nothing to follow", ThreeDamperChamber, {6000, 6000, 6000}, true,
         6000, {6000, 6000, 6000}},
        {"without a reference every flow is the user's", ThreeDamperChamber, {5000, 5000, 5000}, true, 0,
         {5000, 5000, 5000}},
        {"an unset third damper takes the chamber to the second part's flow", ThreeDamperChamber, {7000, 3000, 0},
         true, 5000, {kSecond, 3000, kOwn}},
        {"a new two-damper chamber: both the part's", TwoDamperChamber, {0, 0, 0}, false, 0, {kOwn, kOwn, 0}},
        {"an unset second damper of a typed chamber", TwoDamperChamber, {7000, 0, 0}, true, 5000, {7000, kOwn, 0}},
        {"a new one-damper chamber", MixingChamber, {0, 0, 0}, false, 0, {kOwn, 0, 0}},
        {"a one-damper chamber at the reference", MixingChamber, {5000, 0, 0}, true, 5000, {kOwn, 0, 0}},
    };
    for (const auto& c : cases) {
        // Cleared so that the reference of the previous row cannot influence the first load of
        // this one.
        offer.EditUnit().m_dSizingAirFlow = 0;
        // a three-damper chamber splits the unit: its own place is the supply part's
        CCamereMiscela& chamber = Unit({c.type, PanelFilter});
        // This first load only makes kModel the model held. The flows are written over its
        // results, and the second load below is the one under test.
        chamber.LoadMachineData(kModel);
        offer.EditUnit().m_dSizingAirFlow = c.reference;
        chamber.airFlowM3h = c.before[0];
        if (chamber.m_pDamper2)
            chamber.m_pDamper2->airFlowM3h = c.before[1];
        if (chamber.m_pDamper3)
            chamber.m_pDamper3->airFlowM3h = c.before[2];
        // Any other number counts as a change of model, which is enough to replace typed flows.
        chamber.LoadMachineData(c.sameModel ? kModel : kModel + 1);
        EXPECT_EQ(chamber.airFlowM3h, c.after[0]) << c.what;
        if (chamber.m_pDamper2) {
            EXPECT_EQ(chamber.m_pDamper2->airFlowM3h, c.after[1]) << c.what;
        }
        if (chamber.m_pDamper3) {
            EXPECT_EQ(chamber.m_pDamper3->airFlowM3h, c.after[2]) << c.what;
        }
    }
}

// The chamber's flow field takes none up to a million m³/h; anything else is refused in words.
TEST_F(SampleChamberTest, TheAirFlowIsTakenWithinItsLimitsAndRefusedInWords)
{
    // The field holds the name, unit and range, so the range check and the refusal text below draw
    // on the same limits.
    const InputField field = CCamereMiscela::AirFlowField();
    const struct
    {
        const char* what;
        double flowM3h;
        const char* refusal;
    } cases[] = {
        {"below none", -500.0, "Air flow (m³/h) must lie between 0 and 1000000; -500 cannot be taken."},
        {"just below none", -0.5, "Air flow (m³/h) must lie between 0 and 1000000; -0.5 cannot be taken."},
        {"none", 0.0, ""},
        {"a unit's flow", 10000.0, ""},
        {"the largest", 1000000.0, ""},
        {"above the largest", 1000001.0, "Air flow (m³/h) must lie between 0 and 1000000; 1000001 cannot be taken."},
    };
    for (const auto& c : cases) {
        // The refusals contain characters such as the raised 3 of m³, so they are read as UTF-8;
        // fromLatin1 would turn each into two characters.
        const QString refusal = QString::fromUtf8(c.refusal);
        // An empty refusal in the table means that the flow is accepted. Both ends, 0 and 1000000,
        // belong to the range.
        EXPECT_EQ(field.range.Contains(c.flowM3h), refusal.isEmpty()) << c.what;
        if (!refusal.isEmpty()) {
            EXPECT_EQ(InputRefusalText(field, c.flowM3h), refusal) << c.what;
        }
    }
}

// In Italian the refusal agrees with a feminine field name ("Portata d'aria") as with any other.
TEST(ChamberRefusalTexts, TheItalianRefusalAgreesWithAFeminineFieldName)
{
    SampleLanguages languages{QStringLiteral("Italiano"), QStringLiteral("English")};
    // Ends the test with the helper's own message if the languages cannot be set up, so that this
    // is not reported as a wrong translation.
    ASSERT_TRUE(languages.ready()) << qPrintable(languages.problem());
    EXPECT_EQ(InputRefusalText(CCamereMiscela::AirFlowField(), -500.0),
              QStringLiteral("Portata d'aria (m³/h): il valore deve essere compreso tra 0 e 1000000; "
                             "-500 non può essere accettato."));
}

// A flow set on the model follows the one rule: a number that is not finite or lies outside the
// field's range is refused in words and the chamber keeps its flow; the ends are taken.
TEST_F(SampleChamberTest, TheModelTakesItsAirFlowByTheInputRule)
{
    using Field = CCamereMiscela::Field;
    // Infinity and NaN need rows of their own: NaN compares false with every limit, so a check
    // written only as "below the minimum or above the maximum" would let it through.
    constexpr double inf = std::numeric_limits<double>::infinity();
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    for (const int type : {TwoDamperChamber, ThreeDamperChamber}) {
        SCOPED_TRACE(type);
        CCamereMiscela& chamber = Unit({type});
        // The order counts: 5500 comes last and is the flow that the refusals below must leave in
        // place.
        for (const double taken : {0.0, 1000000.0, 5500.0}) {
            EXPECT_TRUE(chamber.SetInput(Field::AirFlow, taken)) << taken;
            EXPECT_EQ(chamber.airFlowM3h, taken);
        }
        ExpectRefused<CCamereMiscela>(
            chamber,
            {{Field::AirFlow, nan, "Air flow (m³/h) must lie between 0 and 1000000; a value that is no number cannot be taken."},
             {Field::AirFlow, inf, "Air flow (m³/h) must lie between 0 and 1000000; ∞ cannot be taken."},
             {Field::AirFlow, -inf, "Air flow (m³/h) must lie between 0 and 1000000; -∞ cannot be taken."},
             {Field::AirFlow, 1e300, "Air flow (m³/h) must lie between 0 and 1000000; 1 × 10³⁰⁰ cannot be taken."},
             {Field::AirFlow, -0.5, "Air flow (m³/h) must lie between 0 and 1000000; -0.5 cannot be taken."},
             {Field::AirFlow, 1000000.5, "Air flow (m³/h) must lie between 0 and 1000000; 1000000.5 cannot be taken."}},
            capture);
        // After six refusals the chamber still holds the last accepted flow, so a refused value is
        // neither stored nor clamped to the nearest limit.
        EXPECT_EQ(chamber.airFlowM3h, 5500.0);
    }
}

TEST_F(SampleChamberTest, WithoutSplitTheLevelGivesTheFlow)
{
    // without a split the last section is the reference: the lower level is the supply part,
    // the upper level the return part
    for (const auto& [onTop, expected] : {std::pair{false, 6000.0}, {true, 4000.0}}) {
        CCamereMiscela& chamber = Unit({TwoDamperChamber, PanelFilter});
        // The level is written directly, not through SetOnTop, because that call also changes the
        // flow; here the load alone has to derive it from the level.
        chamber.m_place.onTop = onTop;
        chamber.LoadMachineData(kModel);
        EXPECT_EQ(chamber.airFlowM3h, expected) << (onTop ? "upper" : "lower");
        EXPECT_EQ(chamber.m_pDamper2->airFlowM3h, expected) << (onTop ? "upper" : "lower");
        // Stands for a typed flow. SetOnTop replaces it: a chamber moved from the lower to the
        // upper level goes from 1234 to 4000, and the other way to 6000.
        chamber.airFlowM3h = 1234;
        chamber.SetOnTop(!onTop);
        EXPECT_TRUE(chamber.m_place.onTop == !onTop);
        EXPECT_EQ(chamber.airFlowM3h, onTop ? 6000.0 : 4000.0) << "the level's flow once moved";
    }
}

// For one damper the material is added to the first line, and only if kind 21 holds 51. The larger
// kinds give a second line even with 52: the material for two dampers, an empty line for three.
// Codes 1 and 4 read as galvanised steel, 2, 3 and 5 as aluminium, and 0 leaves the place after
// the dash empty.
TEST_F(SampleChamberTest, DescriptionLinesAndDamperMaterial)
{
    const struct
    {
        const char* what;
        int type;
        int execution;
        int material;
        QStringList expected;
    } cases[] = {
        {"one damper, plain", MixingChamber, 52, 1, {"Mixing chamber with one damper"}},
        {"one damper, material execution", MixingChamber, 51, 1,
         {"Mixing chamber with one damper - Dampers of galvanised steel"}},
        {"material 4 is steel too", MixingChamber, 51, 4, {"Mixing chamber with one damper - Dampers of galvanised steel"}},
        {"material 3 aluminium", MixingChamber, 51, 3, {"Mixing chamber with one damper - Dampers of aluminium"}},
        {"no material code", MixingChamber, 51, 0, {"Mixing chamber with one damper - "}},
        {"two dampers: the material on its own line", TwoDamperChamber, 52, 2,
         {"Mixing chamber with two dampers", "Dampers of aluminium"}},
        {"code 5 is aluminium", TwoDamperChamber, 52, 5, {"Mixing chamber with two dampers", "Dampers of aluminium"}},
        {"three dampers: an empty second line", ThreeDamperChamber, 52, 1, {"Mixing chamber with three dampers", ""}},
    };
    for (const auto& c : cases) {
        offer.EditUnit().m_nDamperMaterial = qint16(c.material);
        CCamereMiscela& chamber = Unit({c.type});
        chamber.SetAccessoryValue(21, c.execution);
        QStringList lines;
        chamber.GetExtraDescription(lines);
        EXPECT_EQ(lines, c.expected) << c.what;
    }
}

// A code of 1001 or more in this range stands for an accessory kind plus 1000: /d1250 gives kind
// 250 and prints the name of its chosen value, here 661. The much larger 102200 is looked up as an
// ordinary text.
TEST_F(SampleChamberTest, TextCodesFrom1001NameAccessoryKinds)
{
    CCamereMiscela& chamber = Unit({MixingChamber});
    // The names of the choices come from the accessory catalogue, so it is loaded before the codes
    // are expanded.
    chamber.LoadAccessoryCatalogue(theApp.m_pRsAccessories);
    chamber.ApplyAccessoryValue(250, 661, false);
    QString text;
    chamber.ExpandTextCode(0, QStringLiteral("/d1250"), text);
    EXPECT_EQ(text, "Damper at the front (sample)");
    text.clear();
    // The first argument is the offset of the code in the cell: "ab " has three characters, so the
    // code starts at 3. The characters around the code do not reach the result.
    chamber.ExpandTextCode(3, QStringLiteral("ab /d1250/n"), text);
    EXPECT_EQ(text, "Damper at the front (sample)") << "the code's place in the cell";
    // The string still holds the previous text, so the exact match also shows that the call
    // overwrites it and does not append.
    chamber.ExpandTextCode(0, QStringLiteral("/d102200"), text);
    EXPECT_EQ(text, "Mixing chamber with one damper") << "other numbers are texts";
}

// A damper in the top turns the drawing variant into 10; otherwise the variant held, 3 here, is
// returned. What counts as the top depends on the object: value 662 of kind 250 on a one- or
// two-damper chamber, value 93 of kind 41 on a three-damper chamber and on the damper sections.
TEST_F(SampleChamberTest, DrawingVariantOfTopDampers)
{
    const struct
    {
        const char* what;
        int type;
        int ownKind;
        int ownValue;
        int partValue;  // kind 41 of the second (type 7) or third (type 8) damper section
        int expected;
    } cases[] = {
        {"one damper in the top", MixingChamber, 250, 662, -1, 10},
        {"one damper in front", MixingChamber, 250, 661, -1, 3},
        {"two dampers, the chamber's in the top", TwoDamperChamber, 250, 662, 94, 10},
        {"two dampers, the second in the top", TwoDamperChamber, 250, 661, 93, 10},
        {"two dampers, neither", TwoDamperChamber, 250, 661, 94, 3},
        {"three dampers, the chamber's in the top", ThreeDamperChamber, 41, 93, 94, 10},
        {"three dampers, the third in the top", ThreeDamperChamber, 41, 229, 93, 10},
        {"three dampers, neither", ThreeDamperChamber, 41, 229, 94, 3},
    };
    for (const auto& c : cases) {
        CCamereMiscela& chamber = Unit({c.type});
        chamber.m_symbol.drawingVariant = 3;
        chamber.SetAccessoryValue(c.ownKind, c.ownValue);
        // Picks the one damper section that the kind's rule looks at. For a one-damper chamber
        // this is null, and the -1 in the table is not used.
        CCamereMiscela* part = c.type == ThreeDamperChamber ? chamber.m_pDamper3.get() : chamber.m_pDamper2.get();
        if (part)
            part->SetAccessoryValue(41, c.partValue);
        EXPECT_EQ(chamber.GetDrawingVariant(), c.expected) << c.what;
    }
}

// Two rules can end a module after the chamber. A three-damper chamber in a vertical unit breaks
// whatever the length, unless a junction follows. Otherwise the module must be too long and also
// hold enough sections: 7 for three dampers, 9 for one or two. The rows with 6 and 8 sections, and
// the short module of 9, each miss just one of these conditions.
TEST_F(SampleChamberTest, ModuleBreaksAfterAChamber)
{
    constexpr double kLong = 99999;
    const struct
    {
        const char* what;
        QList<int> unit;
        bool vertical;
        double moduleLength;
        int count;
        bool expected;
    } cases[] = {
        {"three dampers of a vertical unit before a section", {ThreeDamperChamber, PanelFilter}, true, 0, 1, true},
        {"not before a junction", {ThreeDamperChamber, Junction, PanelFilter}, true, 0, 1, false},
        {"three dampers, a long full module", {ThreeDamperChamber, PanelFilter}, false, kLong, 7, true},
        {"a long module of six", {ThreeDamperChamber, PanelFilter}, false, kLong, 6, false},
        {"one damper, a long module of nine", {MixingChamber, PanelFilter}, false, kLong, 9, true},
        {"of eight", {MixingChamber, PanelFilter}, false, kLong, 8, false},
        {"two dampers, a short module of nine", {TwoDamperChamber, PanelFilter}, false, 100, 9, false},
    };
    for (const auto& c : cases) {
        offer.EditUnit().m_bVertical = c.vertical;
        // The limit of 5000 lies between the two lengths used in the horizontal rows: 99999 is
        // over it and 100 is not.
        offer.EditFigures().m_nMaxModuleLength = 5000;
        CCamereMiscela& chamber = Unit(c.unit);
        // The section that follows is loaded too, not just the chamber, so the decision is made on
        // a complete unit.
        for (int i = 0; i < offer.GetSectionCount(); ++i)
            offer.GetSection(i)->LoadMachineData(kModel);
        EXPECT_EQ(chamber.IsModuleBreakAfter(c.moduleLength, c.count), c.expected) << c.what;
    }
}

// --- Storage -------------------------------------------------------------------------------------------

class ChamberStorageTest : public OfferTablesTest
{
protected:
    // A complete three-damper chamber: its flow, the damper sections' choices and flows.
    static CCamereMiscela& AddThreeDamperChamber(COffer& offer, double flow)
    {
        // A cast to a reference throws if the section is of another class, so no null check is
        // needed.
        auto& chamber = dynamic_cast<CCamereMiscela&>(*offer.CreateSection(ThreeDamperChamber, -1));
        // The chamber and both dampers are marked as loaded by hand, without a catalogue. Without
        // the flag a chamber counts as incomplete and its flow is not saved.
        chamber.m_state.loaded = true;
        chamber.airFlowM3h = flow;
        chamber.SetAccessoryValue(263, 480);
        chamber.m_pDamper2->m_state.loaded = true;
        chamber.m_pDamper2->airFlowM3h = 3100.0;
        // Both dampers get a value for kind 41, but different ones, and only the third gets kind
        // 39. Rows mixed up between them would therefore show after reloading.
        chamber.m_pDamper2->SetAccessoryValue(41, 94);
        chamber.m_pDamper3->m_state.loaded = true;
        chamber.m_pDamper3->airFlowM3h = 2900.0;
        chamber.m_pDamper3->SetAccessoryValue(41, 482);
        chamber.m_pDamper3->SetAccessoryValue(39, 89);
        return chamber;
    }

    AcceptingOfferNumber prompt;
};

// Saves the chamber both as an offer and as a template. Its two damper sections are stored as
// additional section rows marked as created, and reloading must attach them to the chamber and not
// turn them into sections of the unit.
TEST_P(ChamberStorageTest, AThreeDamperChamberKeepsItsFlowAndItsDamperSections)
{
    for (const bool templateMode : {false, true}) {
        SCOPED_TRACE(templateMode ? "template" : "offer");
        CDBCmdBase& own = SavedIn(templateMode);
        COffer offer;
        // Puts a filter in front, so the chamber's 0-based place is 1, the number expected in the
        // owned rows below.
        StartAfterFilter(offer, templateMode);
        // The flow has a fraction on purpose: it is stored as a whole number, so 12345.6 comes
        // back as 12346.
        CCamereMiscela& chamber = AddThreeDamperChamber(offer, 12345.6);
        chamber.m_place.onTop = true;
        ASSERT_TRUE(offer.SaveOffer(prompt));

        // the owned rows: type 6, the chamber's 0-based place and level, created
        CRowset rows;
        // A fatal failure inside a helper only leaves the helper; this macro ends the test as
        // well, so the rows are not read after a failed query.
        ASSERT_NO_FATAL_FAILURE(QueryOwnedRows(offer, rows));
        ASSERT_EQ(rows.rowCount(), 2);
        // Both dampers are stored as type 6, not under the codes 27 and 28 they have in memory.
        // Their keys are higher than the chamber's because the chamber is written first.
        for (bool more = rows.moveFirst(); more; more = rows.moveNext()) {
            EXPECT_EQ(rows.toLong(1), 6);
            EXPECT_EQ(rows.toLong(2), 1);
            EXPECT_EQ(rows.toLong(3), 1);
            EXPECT_EQ(rows.toLong(4), 1);
            EXPECT_GT(rows.toLong(5), chamber.m_nIdSezOfferta);
        }
        // Three flow rows are expected: one for the chamber and one for each of its two dampers.
        EXPECT_EQ(Count(own, QStringLiteral("SELECT COUNT(*) FROM SEZIONE_CAMEREMISCELA WHERE IDOfferRighe = ?"),
                        {offer.Units().m_nIdUnitRow}),
                  3);

        COffer loaded;
        auto* back = Reloaded<CCamereMiscela>(offer, loaded, 1);
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(loaded.GetSectionCount(), 2) << "the owned rows make no sections";
        EXPECT_EQ(back->airFlowM3h, 12346.0);
        EXPECT_EQ(back->GetAccessoryValue(263), 480);
        EXPECT_TRUE(back->m_place.onTop);
        EXPECT_EQ(back->m_pDamper2->airFlowM3h, 3100.0);
        EXPECT_EQ(back->m_pDamper2->GetAccessoryValue(41), 94);
        EXPECT_EQ(back->m_pDamper3->airFlowM3h, 2900.0);
        EXPECT_EQ(back->m_pDamper3->GetAccessoryValue(41), 482);
        EXPECT_EQ(back->m_pDamper3->GetAccessoryValue(39), 89);
        EXPECT_EQ(back->m_pDamper2->GetAccessoryValue(39), -1) << "each damper section its own rows";
    }
}

// The chamber is never marked as loaded, so neither its flow nor its damper row is saved, only its
// choices. The fan is then the next section row after it. On reloading, the second damper must
// stay unset (-1) and not pick up the fan's 229 for kind 41 or 820 for kind 296.
TEST_P(ChamberStorageTest, AnIncompleteChamberBeforeAFanTakesNoneOfTheFansChoices)
{
    COffer offer;
    auto& chamber = dynamic_cast<CCamereMiscela&>(*offer.CreateSection(TwoDamperChamber, -1));
    chamber.SetAccessoryValue(250, 473);
    chamber.airFlowM3h = 5000.0;
    CBaseSect* fan = offer.CreateSection(Fan, -1);
    fan->m_state.loaded = true;
    fan->SetAccessoryValue(41, 229);
    fan->SetAccessoryValue(296, 820);
    ASSERT_TRUE(offer.SaveOffer(prompt));
    EXPECT_EQ(Count(Offers(), QStringLiteral("SELECT COUNT(*) FROM SEZIONE_CAMEREMISCELA WHERE IDOfferRighe = ?"),
                    {offer.Units().m_nIdUnitRow}),
              0);
    // Two rows are the chamber and the fan; a row for the second damper would make it three.
    EXPECT_EQ(Count(Offers(), QStringLiteral("SELECT COUNT(*) FROM OFFERTA_SEZIONI WHERE IDOfferRighe = ?"),
                    {offer.Units().m_nIdUnitRow}),
              2);

    COffer loaded;
    auto* back = Reloaded<CCamereMiscela>(offer, loaded, 0);
    ASSERT_NE(back, nullptr) << "the unit opens";
    EXPECT_EQ(back->GetAccessoryValue(250), 473);
    EXPECT_EQ(back->airFlowM3h, 0.0) << "no stored flow";
    EXPECT_EQ(back->m_pDamper2->GetAccessoryValue(41), -1);
    EXPECT_EQ(back->m_pDamper2->GetAccessoryValue(296), -1);
    EXPECT_EQ(loaded.GetSection(1)->GetAccessoryValue(296), 820) << "the fan keeps its own";
}

// The first chamber owns two damper rows and the second one, and each damper has its own value for
// kind 41. After reloading, 94 and 482 must be found under the first chamber and 474 under the
// second.
TEST_P(ChamberStorageTest, TwoChambersEachFindTheirOwnDamperRows)
{
    COffer offer;
    CCamereMiscela& first = AddThreeDamperChamber(offer, 4000.0);
    auto& second = dynamic_cast<CCamereMiscela&>(*offer.CreateSection(TwoDamperChamber, -1));
    second.m_state.loaded = true;
    second.airFlowM3h = 7000.0;
    second.m_pDamper2->m_state.loaded = true;
    second.m_pDamper2->airFlowM3h = 6500.0;
    second.m_pDamper2->SetAccessoryValue(41, 474);
    // Gives the two chambers their places before the save, since the place is written into the
    // rows of their dampers too.
    offer.RenumberSections(false);
    ASSERT_TRUE(offer.SaveOffer(prompt));
    // A saved section has received its database key, so 0 would mean that nothing was written for
    // it.
    ASSERT_NE(first.m_nIdSezOfferta, 0);

    COffer loaded;
    auto* a = Reloaded<CCamereMiscela>(offer, loaded, 0);
    auto* b = dynamic_cast<CCamereMiscela*>(loaded.GetSection(1));
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(a->airFlowM3h, 4000.0);
    EXPECT_EQ(a->m_pDamper2->GetAccessoryValue(41), 94);
    EXPECT_EQ(a->m_pDamper3->GetAccessoryValue(41), 482);
    EXPECT_EQ(b->airFlowM3h, 7000.0);
    EXPECT_EQ(b->m_pDamper2->airFlowM3h, 6500.0);
    EXPECT_EQ(b->m_pDamper2->GetAccessoryValue(41), 474);
}

// Rows written in another order (a shared database hands out keys to several users at once): the
// chamber's damper row is the owned row after it, not the row of the next key.
TEST_P(ChamberStorageTest, DamperRowsAreFoundNotComputed)
{
    const qint32 idOffer = AddOffer(Offers());
    const qint32 unit = AddUnit(Offers(), idOffer, 1);
    const qint32 chamberKey = AddSection(Offers(), unit, TwoDamperChamber, 0);
    const qint32 filterKey = AddSection(Offers(), unit, PanelFilter, 1);
    // Written last and with the created mark, so its key comes after the filter's, while its place
    // is the chamber's 0.
    const qint32 damperKey = AddSection(Offers(), unit, MixingChamber, 0, 1);
    // The test means something only if the filter holds the key directly after the chamber's. A
    // loader that simply added 1 would then take the filter for the damper and read 229 and a flow
    // of 1 where 474 and 7500 belong.
    ASSERT_EQ(filterKey, chamberKey + 1);
    AddAccessory(Offers(), unit, filterKey, 41, 229);
    AddAccessory(Offers(), unit, damperKey, 41, 474);
    // The filter gets a flow row as well, with the telling value 1, so that a wrong key returns a
    // wrong number and not merely an empty result.
    for (const auto& [key, flow] : {std::pair{chamberKey, 8000}, {filterKey, 1}, {damperKey, 7500}})
        InsertRow(Offers(), QStringLiteral("SEZIONE_CAMEREMISCELA"),
                  {{QStringLiteral("IDOfferRighe"), unit}, {QStringLiteral("IDSezOfferta"), key},
                   {QStringLiteral("Portata"), flow}});

    COffer loaded;
    auto* chamber = OpenedSection<CCamereMiscela>(loaded, idOffer, unit, 0);
    ASSERT_NE(chamber, nullptr);
    ASSERT_EQ(loaded.GetSectionCount(), 2);
    // The list holds only the damper's key: the filter, though next in key order, is not taken as
    // a child of the chamber.
    EXPECT_EQ(chamber->m_arrChildKeys, QList<qint32>{damperKey});
    EXPECT_EQ(chamber->airFlowM3h, 8000.0);
    EXPECT_EQ(chamber->m_pDamper2->airFlowM3h, 7500.0);
    EXPECT_EQ(chamber->m_pDamper2->GetAccessoryValue(41), 474);
    EXPECT_EQ(loaded.GetSection(1)->GetAccessoryValue(41), 229);
}

// Runs each storage test on SQLite and on PostgreSQL, so rules such as rounding the flow and
// finding the owned rows must hold on both engines.
INSTANTIATE_TEST_SUITE_P(Engines, ChamberStorageTest, testing::Values(DbEngine::SQLite, DbEngine::PostgreSQL),
                         EngineTestName);

} // namespace
