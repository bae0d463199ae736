#include "ui/UnitFrameFixture.h"

#include "app/AppGlobals.h"
#include "offer/widgets/CDlgPrezziSheet.h"
#include "platform/messages/MessageBox.h"
#include "platform/uikit/CommandRouter.h"
#include "production/CasingModel.h"
#include "sections/base/CBaseSectGrid.h"
#include "sections/base/SectionTypeCodes.h"
#include "sections/other/CGiunzioneSect.h"
#include "ui/CMyDialogBar.h"
#include "ui/CommandIds.h"

#include <QApplication>
#include <QTimer>

namespace {

// A section of a fixed length that never ends a module, and notes each module check that asks.
class UnbreakableSection : public CBaseSectGrid
{
public:
    UnbreakableSection(int typeCode, double length) : CBaseSectGrid(typeCode), m_length(length) { m_state.loaded = true; }
    double GetLength() override { return m_length; }
    bool IsModuleBreakAfter(double, int pass) override
    {
        passes.append(pass);
        return false;
    }

    QList<int> passes;

private:
    double m_length;
};

class JunctionTest : public UnitFrameTest
{
protected:
    // the unit of these type codes, every section complete, on the sample model 4
    void BuildComplete(const QList<int>& codes)
    {
        Build(codes);
        Offer().EditUnit().m_nIdModel = 4;
        LoadAll();
    }
    // the user's own junction at an index, as the palette leaves it
    void AddUsersJunction(int index)
    {
        frame->OnAddSection(CMainFrame::kOwnAddition | SectionType::Junction, CMainFrame::kAfterSelection + index);
        Offer().GetSection(index)->LoadMachineData(4);
    }
    // where the automatic junctions stand, and that every junction is complete and has its view
    QList<int> AutomaticJunctions()
    {
        Offer().RebuildJunctionInspectionLists();
        QList<int> indexes;
        for (const cip& junction : std::as_const(Offer().Lines().m_arrJunctions)) {
            EXPECT_TRUE(Offer().GetSection(junction.index)->IsComplete()) << junction.index;
            if (junction.standard)
                indexes.append(junction.index);
        }
        ExpectViewsInStep();
        return indexes;
    }
};

} // namespace

TEST_F(JunctionTest, TheJunctionsAroundSplitSilencersFansAndAFormerSplitCandidate)
{
    const struct
    {
        const char* what;
        QList<int> unit;
        int model;
        QList<int> expected;
    } cases[] = {
        {"a plate recovery at the split: after it and after the last bottom section before it",
         {10, 11, 22, 12, 13}, 4, {10, 11, 25, 22, 25, 12, 13}},
        {"a rotary recovery at the split", {10, 23, 12}, 4, {10, 25, 23, 25, 12}},
        {"a mixing chamber at the split, and the former candidate after it",
         {10, 8, 11, 8, 12}, 4, {10, 25, 8, 25, 11, 8, 25, 12}},
        {"a silencer", {10, 20, 11}, 4, {10, 25, 20, 25, 11}},
        {"a silencer first: one before it too", {20, 11}, 4, {25, 20, 25, 11}},
        {"fans of models up to 17 stand in the modules", {10, 21, 24, 11}, 17, {10, 21, 24, 11}},
        // a plenum without length stays in its fan's module
        {"a fan of model 18: around the fan and its plenum", {10, 21, 24, 11}, 18, {10, 25, 21, 24, 25, 11}},
        {"a fan at the unit's end: only before it", {10, 11, 21, 24}, 18, {10, 11, 25, 21, 24}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        BuildComplete(c.unit);
        Offer().EditUnit().m_nIdModel = c.model;
        frame->ArrangeJunctions();
        EXPECT_EQ(Types(), c.expected);
        const QList<int> placed = AutomaticJunctions();
        EXPECT_EQ(placed.size(), c.expected.count(SectionType::Junction));
    }
}

TEST_F(JunctionTest, AFormerSplitCandidateBeforeTheSplitGetsItsJunctionBeforeIt)
{
    // the chamber added first stands before the split it gave up to a recuperator
    BuildComplete({10, 8, 11, 22, 12});
    Offer().GetSection(1)->m_place.groupIndex = -2;
    Offer().RenumberSections(false);
    ASSERT_EQ(Offer().Unit().m_nSplitIndex, 3);
    frame->ArrangeJunctions();
    EXPECT_EQ(Types(), (QList<int>{10, 25, 8, 11, 25, 22, 25, 12}));
}

// The wall of a one-damper chamber moves the unit's modules: the frame places the junctions.
TEST_F(JunctionTest, AChambersWallChoiceRebuildsTheUnitsJunctions)
{
    BuildComplete({10, 6, 20, 11});
    Offer().GetSection(1)->ApplyAccessoryValue(250, 661, true);
    EXPECT_EQ(Types(), (QList<int>{10, 6, 25, 20, 25, 11}));
    EXPECT_EQ(AutomaticJunctions(), (QList<int>{2, 4}));
}

TEST_F(JunctionTest, TheUsersJunctionsStayAndBlockTheirSide)
{
    BuildComplete({10, 11, 20, 12});
    AddUsersJunction(2);
    CBaseSect* users = Offer().GetSection(2);
    frame->ArrangeJunctions();
    EXPECT_EQ(Types(), (QList<int>{10, 11, 25, 20, 25, 12}));
    EXPECT_EQ(Offer().GetSection(2), users);
    EXPECT_EQ(AutomaticJunctions(), QList<int>{4});

    // once more: the automatic junctions go and come back, the user's stays where it is
    frame->ArrangeJunctions();
    EXPECT_EQ(Types(), (QList<int>{10, 11, 25, 20, 25, 12}));
    EXPECT_EQ(Offer().GetSection(2), users);
    EXPECT_EQ(AutomaticJunctions(), QList<int>{4});
}

TEST_F(JunctionTest, ArrangingTwiceLeavesTheSameJunctions)
{
    BuildComplete({10, 8, 11, 20, 12, 21, 24, 8, 13});
    Offer().EditUnit().m_nIdModel = 18;
    Offer().EditUnit().m_nMonoblock = 1;
    frame->ArrangeJunctions();
    const QList<int> once = Types();
    const QList<int> onceAt = AutomaticJunctions();
    // the split, the former candidate, the silencer and the fan have theirs
    EXPECT_GE(onceAt.size(), 7);
    frame->ArrangeJunctions();
    EXPECT_EQ(Types(), once);
    EXPECT_EQ(AutomaticJunctions(), onceAt);
}

// The unit drawing frames the selected section by its index: while the junctions come and go
// around it, the selection stays on that section (it went to the section that took its index,
// the filter before the fan once the price placed the junctions); a selected junction that the
// arrangement takes away leaves nothing selected.
TEST_F(JunctionTest, TheSelectionStaysOnItsSectionWhileTheJunctionsArePlaced)
{
    BuildComplete({10, 20, 11});
    CBaseSect* last = Offer().GetSection(2);
    Offer().EditRow().m_nSelectedIndex = 2;
    frame->ArrangeJunctions();
    ASSERT_EQ(Types(), (QList<int>{10, 25, 20, 25, 11}));
    EXPECT_EQ(Offer().Row().m_nSelectedIndex, 4);
    EXPECT_EQ(Offer().GetSection(Offer().Row().m_nSelectedIndex), last);

    // arranged again, the junctions go and come back: the section keeps its place
    frame->ArrangeJunctions();
    EXPECT_EQ(Offer().Row().m_nSelectedIndex, 4);

    Offer().EditRow().m_nSelectedIndex = 1;
    frame->ArrangeJunctions();
    EXPECT_EQ(Offer().Row().m_nSelectedIndex, -1) << "the junction selected was placed afresh";

    Offer().EditRow().m_nSelectedIndex = -1;
    frame->ArrangeJunctions();
    EXPECT_EQ(Offer().Row().m_nSelectedIndex, -1);
}

TEST_F(JunctionTest, ModulesLongerThanAModuleMayBeEndWhereASectionSaysSo)
{
    // 200 + 700 + 800 + 600 mm before a fan of 1400 and its plenum of 600: too long for a
    // module of 2060 mm; the module ends before the fan, as the section before it says, and the
    // four filters, still too long, after the first filter once the passes count more than five
    const struct
    {
        qint16 unitType;
        qint32 moduleCheckOff;
        QList<int> expected;
    } cases[] = {
        {1, 0, {10, 25, 11, 12, 13, 25, 21, 24}},
        {0, 0, {10, 11, 12, 13, 21, 24}},  // unit type 0: no module check
        {1, 1, {10, 11, 12, 13, 21, 24}},  // "disable junctions"
    };
    for (const auto& c : cases) {
        BuildComplete({10, 11, 12, 13, 21, 24});
        Offer().EditUnit().m_nMonoblock = c.unitType;
        Offer().EditUnit().m_nAutoJunction = c.moduleCheckOff;
        frame->GetUnitBar()->SetText(CMyDialogBar::Dimensions, QString());
        frame->ArrangeJunctions();
        EXPECT_EQ(Types(), c.expected) << c.unitType << c.moduleCheckOff;
        EXPECT_EQ(Offer().Figures().m_nMaxModuleLength, Offer().UnitCasing().m_nMaxModuleLengthNarrow);
        const bool checked = c.unitType != 0 && c.moduleCheckOff == 0;
        EXPECT_EQ(frame->GetUnitBar()->Text(CMyDialogBar::Dimensions).isEmpty(), !checked) << "the unit bar after a check";
    }

    // a unit wider than 2275 mm with its panels takes the wide units' module length
    BuildComplete({10, 11, 12, 13, 21, 24});
    Offer().EditUnit().m_nMonoblock = 1;
    Offer().EditUnit().m_dWidth = 2200.0;
    Offer().UnitCasing().m_nMaxModuleLengthWide = 5000;
    frame->ArrangeJunctions();
    EXPECT_EQ(Offer().Figures().m_nMaxModuleLength, 5000);
    EXPECT_EQ(Types(), (QList<int>{10, 11, 12, 13, 21, 24})) << "one module is enough";
}

TEST_F(JunctionTest, ALongUnitWithoutBreakCandidatesStopsAfterTenPasses)
{
    Build({10, 11, 12});
    for (int i = 0; i < 3; ++i) {
        auto section = std::make_unique<UnbreakableSection>(10 + i, 1500.0);
        section->m_pUnit = &Offer();
        dynamic_cast<CBaseView*>(frame->GetSectionViews()[i])->m_pSect = section.get();
        Offer().ReplaceSectionAt(i, std::move(section));
    }
    Offer().EditUnit().m_nIdModel = 4;
    Offer().EditUnit().m_nMonoblock = 1;
    frame->ArrangeJunctions();
    EXPECT_EQ(Types(), (QList<int>{10, 11, 12}));
    const QList<int> tenPasses{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(dynamic_cast<UnbreakableSection*>(Offer().GetSection(i))->passes, tenPasses) << i;
}

TEST_F(JunctionTest, AnIncompleteSectionStopsTheArrangementAndRestoresBothSwitches)
{
    // model 0: the split junctions get no catalogue data, stay incomplete and stop the check
    BuildComplete({10, 11, 22, 12, 13});
    Offer().EditUnit().m_nIdModel = 0;
    Offer().EditUnit().m_nMonoblock = 1;
    frame->SetRecomputeOnChange(true);
    g_bAggiornaVentilatori = true;
    frame->GetUnitBar()->SetText(CMyDialogBar::Dimensions, QStringLiteral("before"));
    frame->ArrangeJunctions();
    EXPECT_EQ(Types(), (QList<int>{10, 11, 25, 22, 25, 12, 13})) << "the junctions placed so far stay";
    EXPECT_TRUE(frame->IsRecomputeOnChange());
    EXPECT_TRUE(g_bAggiornaVentilatori);
    EXPECT_EQ(frame->GetUnitBar()->Text(CMyDialogBar::Dimensions), QStringLiteral("before")) << "no unit bar";

    // a unit with an incomplete section is left as it is
    frame->ArrangeJunctions();
    EXPECT_EQ(Types(), (QList<int>{10, 11, 25, 22, 25, 12, 13}));
    BuildComplete({10, 11, 22, 12});
    Offer().GetSection(3)->m_state.loaded = false;
    frame->SetRecomputeOnChange(false);
    g_bAggiornaVentilatori = false;
    frame->ArrangeJunctions();
    EXPECT_EQ(Types(), (QList<int>{10, 11, 22, 12}));
    EXPECT_FALSE(frame->IsRecomputeOnChange());
    EXPECT_FALSE(g_bAggiornaVentilatori);
    g_bAggiornaVentilatori = true;
}

TEST_F(JunctionTest, ThePriceCommandPlacesTheJunctionsBeforeTheSheetOpens)
{
    platform::MessageCapture capture;
    QList<int> whileOpen;
    BuildComplete({10, 20, 11});
    QTimer::singleShot(0, [&] {
        auto* sheet = qobject_cast<CDlgPrezziSheet*>(QApplication::activeModalWidget());
        ASSERT_NE(sheet, nullptr);
        whileOpen = Types();
        sheet->reject();
    });
    EXPECT_TRUE(frame->Commands().execute(CommandId::PriceCalculation));
    EXPECT_EQ(whileOpen, (QList<int>{10, 25, 20, 25, 11}));
    ExpectViewsInStep();
}

TEST_F(JunctionTest, AJunctionInsertedAtAnIndexKnowsItsModelAndItsRow)
{
    BuildComplete({10, 11, 12});
    Offer().EditRow().m_nSelectedIndex = 0;
    CBaseSect* first = frame->InsertJunctionAt(0, false);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Offer().GetSection(0), first) << "index 0 is the first place, not the end";
    EXPECT_TRUE(first->IsComplete());
    EXPECT_EQ(first->m_catalogue.idModelLoaded, 4);
    EXPECT_FALSE(first->m_place.onTop);
    EXPECT_EQ(Offer().Row().m_nSelectedIndex, 0) << "no placement after the selection, and the selection back";
    EXPECT_TRUE(frame->IsRecomputeOnChange());

    // after a section on top it stands on top; asked on top at the end of the row, too
    Offer().GetSection(2)->m_place.onTop = true;
    Offer().GetSection(3)->m_place.onTop = true;
    Offer().RenumberSections(false);
    CBaseSect* upper = frame->InsertJunctionAt(3, false);
    EXPECT_EQ(Offer().GetSection(3), upper);
    EXPECT_TRUE(upper->m_place.onTop);
    CBaseSect* last = frame->InsertJunctionAt(Offer().GetSectionCount(), true);
    EXPECT_EQ(Offer().GetSection(-1), last);
    EXPECT_TRUE(last->m_place.onTop);
    Offer().RenumberSections(false);
    ExpectViewsInStep();
}
