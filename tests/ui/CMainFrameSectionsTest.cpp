/*
 * Drives the main window's section insertion and section moves and compares the unit's resulting
 * order with tables of expected orders. A typical case builds a unit from type codes, sets a
 * selection or picks indexes, calls the frame, then reads the sections back and checks that the
 * views still match them. Two small document views listen in: one records hints and a global
 * switch, the other loads catalogue data into a new section while the add is still running. Many
 * expected orders turn on three codes: adding a 21 brings a 24 with it, 22 is the section the
 * split index points at, and 25 is a junction. The last test restarts the application per language
 * and runs adding, loading and junction placement in sequence.
 */
#include "ui/UnitFrameFixture.h"

#include "app/AppGlobals.h"
#include "app/DocumentView.h"
#include "platform/values/NumberHelpers.h"
#include "platform/messages/MessageBox.h"
#include "platform/uikit/CommandRouter.h"
#include "sections/base/CBaseSectGrid.h"
#include "sections/base/SectionTypeCodes.h"
#include "sections/other/CGiunzioneSect.h"
#include "support/TestArtefacts.h"
#include "ui/CMyDialogBar.h"

#include <QApplication>

#include <optional>
#include <stdexcept>

namespace {

// Combined by OR with the type code, so one argument carries both the flag and the type.
constexpr quint32 kOwnAddition = CMainFrame::kOwnAddition;

// The hints the document sends, and the fan-view switch while the unit recomputes.
class HintWatch : public DocumentView
{
public:
    void OnUpdate(DocumentView*, int hint, const UpdateHint*) override
    {
        hints.append(hint);
        // Both hints record the switch, so one recompute leaves two entries, which is why the
        // expected lists below hold pairs such as {true, true}.
        if (hint == HintRecompute || hint == HintUnitRecomputed)
            fanSwitchWhileRecomputing.append(g_bAggiornaVentilatori);
    }

    QList<int> hints;
    QList<bool> fanSwitchWhileRecomputing;
};

// A new section of the unit reads its model's catalogue data as soon as the document tells the
// views about it, and is complete from then on.
class CompletesNewSections : public DocumentView
{
public:
    // Registration lasts as long as the object, so a test chooses by scope which additions are
    // completed. The document must outlive it.
    explicit CompletesNewSections(CZEFDoc& document) : m_document(document) { m_document.AddView(this); }
    ~CompletesNewSections() override { m_document.RemoveView(this); }

    void OnUpdate(DocumentView*, int hint, const UpdateHint*) override
    {
        COffer& offer = *m_document.GetOffer();
        if (hint == HintSectionAdded)
            offer.GetSection(-1)->LoadMachineData(offer.Unit().m_nIdModel);
    }

private:
    CZEFDoc& m_document;
};

using SectionInsertionTest = UnitFrameTest;

} // namespace

TEST_F(SectionInsertionTest, APaletteSectionGoesAfterTheSelectedOne)
{
    // Here selected is an index into unit, with -1 for none, while added and the lists are type
    // codes. In the first row index 1 is the 11, so 21 and 24 land at indexes 2 and 3. In the
    // second row index 1 is a fan whose 24 stands at index 2, so the 11 goes to index 3 and the
    // pair stays together.
    const struct
    {
        const char* what;
        QList<int> unit;
        int selected;
        int added;
        QList<int> expected;
    } cases[] = {
        {"a fan lands with its companion right after the selection", {10, 11, 12, 13}, 1, 21, {10, 11, 21, 24, 12, 13}},
        {"a fan selected: the new section goes after its short companion", {10, 21, 24, 12, 13}, 1, 11, {10, 21, 24, 11, 12, 13}},
        {"no selection: appended", {10, 11, 12}, -1, 13, {10, 11, 12, 13}},
        {"the last section selected: at the end", {10, 11, 12}, 2, 13, {10, 11, 12, 13}},
        {"the one before the last selected: after it", {10, 11, 12}, 1, 13, {10, 11, 13, 12}},
        {"a fan after the last section: at the end with its companion", {10, 11, 12}, 2, 21, {10, 11, 12, 21, 24}},
        {"a fan with nothing selected", {10, 11}, -1, 21, {10, 11, 21, 24}},
        {"the user's inspection section", {10, 11, 12, 13}, 0, 26, {10, 26, 11, 12, 13}},
        {"the user's junction", {10, 11, 12, 13}, 1, 25, {10, 11, 25, 12, 13}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Build(c.unit);
        Offer().EditRow().m_nSelectedIndex = c.selected;
        EXPECT_EQ(frame->OnAddSection(kOwnAddition | quint32(c.added), CMainFrame::kAfterSelection), 1);
        EXPECT_EQ(Types(), c.expected);
        ExpectViewsInStep();
        // An insertion behind the selection shifts only later sections, so the unchanged index
        // still names the same section; with no selection it stays -1.
        EXPECT_EQ(Offer().Row().m_nSelectedIndex, c.selected) << "the selection stays";
    }
    // the user's own junctions and inspection sections are kept apart from the automatic ones
    ASSERT_EQ(Offer().Lines().m_arrExtraJunctions.size(), 1);
    // Reads the unit left by the last row, where the junction stands at index 2, so the junction
    // row has to stay last in the table. The cast gives both sides one pointer type: the check is
    // for the same object, not just the same type code.
    EXPECT_EQ(static_cast<CBaseSect*>(Offer().Lines().m_arrExtraJunctions.first()), Offer().GetSection(2));
    ASSERT_EQ(Offer().Lines().m_arrJunctions.size(), 1);
    EXPECT_FALSE(Offer().Lines().m_arrJunctions.first().standard);
    EXPECT_TRUE(Offer().GetSection(2)->m_symbol.draggable) << "the user may move it";
}

TEST_F(SectionInsertionTest, TheUsersJunctionOutlastsTheJunctionsPlacedAfterItsMove)
{
    // every section complete, the new junction too: its placement after the selection places the
    // automatic junctions anew, which takes away every junction that is not the user's
    Build({10, 11, 22, 12, 13});
    // This completes the five sections already there; the one still to come is completed by the
    // view below.
    LoadAll();
    Offer().EditUnit().m_nIdModel = 4;
    Offer().EditRow().m_nSelectedIndex = 0;
    // Has to be alive during OnAddSection, since the new junction is completed from the hint sent
    // there.
    const CompletesNewSections complete(document);
    frame->OnAddSection(kOwnAddition | SectionType::Junction, CMainFrame::kAfterSelection);
    // The user's junction is the 25 at index 1, right behind the selected 10. The other two, at
    // indexes 3 and 5, are the automatic ones on both sides of the 22.
    EXPECT_EQ(Types(), (QList<int>{10, 25, 11, 25, 22, 25, 12, 13}));
    ASSERT_EQ(Offer().Lines().m_arrExtraJunctions.size(), 1);
    EXPECT_EQ(static_cast<CBaseSect*>(Offer().Lines().m_arrExtraJunctions.first()), Offer().GetSection(1));
    ExpectViewsInStep();
}

TEST_F(SectionInsertionTest, TheTopRowAndThePositionCodes)
{
    // a section added after a section on top stands on top too
    Build({10, 11, 12});
    Offer().GetSection(0)->m_place.onTop = true;
    Offer().EditRow().m_nSelectedIndex = 0;
    frame->OnAddSection(kOwnAddition | 13, CMainFrame::kAfterSelection);
    EXPECT_EQ(Types(), (QList<int>{10, 13, 11, 12}));
    EXPECT_TRUE(Offer().GetSection(1)->m_place.onTop);

    // Code 0 appends and does not mean index 0; the front is reached with -2. Adding 65000 to a
    // code changes nothing in the result: 65001 acts like 1 and 64998 like -2.
    const struct
    {
        int code;
        QList<int> expected;
    } codes[] = {
        {0, {10, 11, 12, 13}},      // appended
        {-2, {13, 10, 11, 12}},     // first
        {1, {10, 13, 11, 12}},      // at that index
        {3, {10, 11, 12, 13}},      // the index past the last: appended
        {65000 + 1, {10, 13, 11, 12}},
        {65000 - 2, {13, 10, 11, 12}},
    };
    for (const auto& c : codes) {
        // Rebuilt for each code, because the row before left a fourth section behind and the
        // indexes would mean other places.
        Build({10, 11, 12});
        frame->OnAddSection(kOwnAddition | 13, c.code);
        EXPECT_EQ(Types(), c.expected) << c.code;
        ExpectViewsInStep();
    }
    // The unit holds four sections by now. An index equal to the count still appends, as code 3
    // did with three sections, but 9 lies beyond that and throws.
    EXPECT_THROW(frame->OnAddSection(kOwnAddition | 13, 9), std::out_of_range);
}

TEST_F(SectionInsertionTest, AFailedSectionAddsNothing)
{
    Build({10, 11});
    // Must exist before the call so that the message text ends up here, where it can be compared.
    platform::MessageCapture capture;
    // The return value is 1 here just as for a successful addition, so it can't tell failure from
    // success; the message and the unchanged types do.
    EXPECT_EQ(frame->OnAddSection(kOwnAddition | 27, CMainFrame::kAfterSelection), 1);
    EXPECT_EQ(capture.texts(), QStringList{QStringLiteral("Impossibile aggiungere nuova sezione")});
    EXPECT_EQ(Types(), (QList<int>{10, 11}));
    ExpectViewsInStep();
}

TEST_F(SectionInsertionTest, TheUnitIsRecomputedWithoutReselectingFansForASectionWithoutPressureDrop)
{
    HintWatch watch;
    document.AddView(&watch);
    Offer().EditUnit().m_nIdModel = 4;
    // Built once for all rows, so the unit grows by a junction per row. What is reset per row is
    // the watch's lists and the switch.
    Build({10, 11});
    // The first two rows add the same type and differ only in completeness. An incomplete section
    // leaves the switch on during the recompute, a complete junction turns it off for that time.
    // With onChange false no recompute hint arrives, so the list stays empty.
    const struct
    {
        const char* what;
        bool onChange;
        bool complete;       // the new section is complete when it is added
        QList<bool> fanSwitch;
    } cases[] = {
        {"an incomplete section", true, false, {true, true}},
        {"a complete junction: no pressure drop", true, true, {false, false}},
        {"the unit does not follow changes", false, true, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        frame->SetRecomputeOnChange(c.onChange);
        // Set afresh for each row, so that a switch left off by one addition can't colour the next
        // row, and the check for its return has a known start value.
        g_bAggiornaVentilatori = true;
        watch.hints.clear();
        watch.fanSwitchWhileRecomputing.clear();
        {
            // The optional lets a row go without the view, and the block detaches it right after
            // the addition, before the next row runs.
            std::optional<CompletesNewSections> complete;
            if (c.complete)
                complete.emplace(document);
            frame->OnAddSection(kOwnAddition | SectionType::Junction, CMainFrame::kAfterSelection);
        }
        EXPECT_EQ(watch.fanSwitchWhileRecomputing, c.fanSwitch);
        EXPECT_EQ(watch.hints.contains(HintUnitRecomputed), c.onChange);
        EXPECT_TRUE(g_bAggiornaVentilatori) << "the switch comes back";
    }
    // The watch is a local while the document belongs to the fixture, so it has to be detached
    // before the body ends.
    document.RemoveView(&watch);
}

TEST_F(SectionInsertionTest, TheSectionCommandsAddTheirTypes)
{
    // Commands with an empty list are still accepted by execute, but add no section. 31015 is the
    // one that yields two, the fan and its companion.
    const struct
    {
        int command;
        QList<int> added;
    } commands[] = {
        {31003, {23}}, {31004, {22}}, {31018, {6}}, {31039, {8}}, {31012, {11}}, {31032, {1}},
        {31033, {29}}, {31015, {21, 24}}, {31020, {20}}, {31021, {16}}, {31023, {15}},
        {31000, {}}, {31040, {}}, {31016, {}},  // commands of the range without a type
    };
    for (const auto& c : commands) {
        Build({10});
        // through the window's commands, as a menu would run them
        EXPECT_TRUE(frame->Commands().execute(c.command)) << c.command;
        EXPECT_EQ(Types(), QList<int>{10} + c.added) << c.command;
        ExpectViewsInStep();
    }
    Build({10});
    // Called on the handler directly, so its own limits are tested: 31000 and 31040 above are
    // still in the range, these two lie one step outside it.
    frame->OnAddSectionCommand(30999);
    frame->OnAddSectionCommand(31041);
    EXPECT_EQ(Types(), QList<int>{10}) << "outside the range";
}

namespace {

// A section that refuses to be selected in the unit drawing.
class UnselectableSection : public CBaseSectGrid
{
public:
    explicit UnselectableSection(int typeCode) : CBaseSectGrid(typeCode) {}
    // This answer is what makes the section refuse selection; the rest of its behaviour is that of
    // CBaseSectGrid.
    bool HasAccessoryOption() override { return true; }
};

using SectionMoveTest = UnitFrameTest;

} // namespace

TEST_F(SectionMoveTest, SectionsMoveWithTheirViewsAndFansWithTheirCompanions)
{
    // A plain move ends at the destination index, but a fan and its companion are not split by a
    // drop: 0 to 1 in {10, 21, 24, 11} lands at index 2, behind the 24. A moved fan takes its 24
    // along and leaves a junction between them behind: 1 to 4 in {10, 21, 25, 24, 11} gives 10,
    // 25, 11, 21, 24.
    const struct
    {
        const char* what;
        QList<int> unit;
        int source;
        int destination;
        QList<int> expected;  // the unit's sections in their new order, by their index before
    } cases[] = {
        {"forwards", {10, 11, 12, 13}, 0, 2, {1, 2, 0, 3}},
        {"backwards", {10, 11, 12, 13}, 3, 1, {0, 3, 1, 2}},
        {"dropped on a companion: after it", {10, 21, 24, 11, 12}, 4, 2, {0, 1, 2, 4, 3}},
        {"dropped on the last section, a companion: last", {10, 21, 24}, 0, 2, {1, 2, 0}},
        {"a companion dropped on a fan: a plain move", {21, 24, 10, 11}, 1, 0, {1, 0, 2, 3}},
        {"dropped on a fan forwards: after its companion", {10, 21, 24, 11}, 0, 1, {1, 2, 0, 3}},
        {"a fan forwards carries its companion", {10, 21, 24, 11, 12}, 1, 4, {0, 3, 4, 1, 2}},
        {"a fan backwards carries its companion", {10, 11, 21, 24}, 2, 0, {2, 3, 0, 1}},
        {"a fan forwards across its junction", {10, 21, 25, 24, 11}, 1, 4, {0, 2, 4, 1, 3}},
        {"a fan backwards across its junction", {10, 11, 21, 25, 24}, 2, 0, {2, 4, 0, 1, 3}},
        {"a fan dropped on a fan: after that fan's companion", {21, 24, 21, 24, 10}, 0, 2, {2, 3, 0, 1, 4}},
        {"onto itself", {10, 21, 25, 24}, 1, 1, {0, 1, 2, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Build(c.unit);
        // Pointers are compared instead of type codes, because a unit with two fans looks the same
        // by type after they swap. It also shows that a move keeps the section objects.
        const QList<CBaseSect*> before = Sections();
        // The destination is the first argument and the source the second, the reverse of the
        // table's columns.
        EXPECT_EQ(frame->OnMoveSection(c.destination, c.source), 1);
        QList<CBaseSect*> expected;
        for (const int index : c.expected)
            expected.append(before[index]);
        EXPECT_EQ(Sections(), expected);
        ExpectViewsInStep();
    }
}

TEST_F(SectionMoveTest, TheSplitIndexStaysOnItsSection)
{
    // The 22 starts at index 2. Taking a section from before it and putting it at or behind its
    // place pulls it to 1; the opposite direction pushes it to 3.
    const struct
    {
        int source;
        int destination;
        int split;
    } cases[] = {
        {0, 4, 1},  // from before the split to after it: one back
        {4, 0, 3},  // from after to before: one on
        {2, 4, 4},  // the split section itself
        {0, 2, 1},  // dropped on the split section from before it
        {4, 2, 3},  // and from after it
        {3, 4, 2},  // both after it: unchanged
    };
    for (const auto& c : cases) {
        Build({10, 11, 22, 12, 13});
        // All rows count from this start value, so a different one would make the expected numbers
        // meaningless.
        ASSERT_EQ(Offer().Unit().m_nSplitIndex, 2);
        frame->OnMoveSection(c.destination, c.source);
        EXPECT_EQ(Offer().Unit().m_nSplitIndex, c.split) << c.source << "->" << c.destination;
        // There is one 22 in the unit, so its type code is enough to identify the section the
        // index points at.
        EXPECT_EQ(Offer().GetSection(Offer().Unit().m_nSplitIndex)->GetTypeCode(), 22);
    }
}

TEST_F(SectionMoveTest, ATargetThatRefusesSelectionSendsTheSectionBehindTheSplit)
{
    // The section from index 0 doesn't go to the destination but to the place after the split.
    // With the 22 at index 2 that is index 3, giving 11, 22, 12, 10, 13; a junction at index 3
    // moves it on to 4. Without a 22 there is no such place and the order stays.
    const struct
    {
        QList<int> unit;
        int destination;
        QList<int> expected;
    } cases[] = {
        {{10, 11, 22, 12, 13}, 4, {11, 22, 12, 10, 13}},
        {{10, 11, 22, 25, 12, 13}, 5, {11, 22, 25, 12, 10, 13}},  // past the junction there
        {{10, 11, 12, 13}, 3, {10, 11, 12, 13}},                   // no split: nothing moves
    };
    for (const auto& c : cases) {
        Build(c.unit);
        // the target refuses selection
        const int target = c.destination;
        auto refusing = std::make_unique<UnselectableSection>(c.unit[target]);
        refusing->m_pUnit = &Offer();
        // Taken before the move below empties the unique_ptr, because the view needs the address
        // afterwards.
        CBaseSect* stub = refusing.get();
        // The unit hands the old section back, and it is kept until the end of this pass.
        const std::unique_ptr<CBaseSect> replaced = Offer().ReplaceSectionAt(target, std::move(refusing));
        // The view still refers to the section just replaced, so it is pointed at the new one;
        // otherwise views and sections would disagree before the move even starts.
        dynamic_cast<CBaseView*>(frame->GetSectionViews()[target])->m_pSect = stub;

        frame->OnMoveSection(target, 0);
        EXPECT_EQ(Types(), c.expected) << c.destination;
        ExpectViewsInStep();
    }
}

TEST_F(SectionMoveTest, AMoveOutsideTheUnitIsRefusedAndTheProductionViewsFollowAMove)
{
    Build({10, 11, 12});
    // Both indexes must lie in 0 to 2 here. Unlike an insertion, a move does not accept the count
    // itself, 3, as a position. The types are compared afterwards to show that a refused move
    // changed nothing.
    EXPECT_THROW(frame->OnMoveSection(0, 3), std::invalid_argument);
    EXPECT_THROW(frame->OnMoveSection(0, -1), std::invalid_argument);
    EXPECT_THROW(frame->OnMoveSection(3, 0), std::invalid_argument);
    EXPECT_THROW(frame->OnMoveSection(-1, 0), std::invalid_argument);
    EXPECT_EQ(Types(), (QList<int>{10, 11, 12}));
    EXPECT_EQ(Offer().Unit().m_nSplitIndex, -1);

    HintWatch watch;
    document.AddView(&watch);
    for (const bool production : {false, true}) {
        Offer().EditSession().m_bProductionMode = production;
        watch.hints.clear();
        frame->OnMoveSection(2, 0);
        // The whole list is compared, so production mode must send exactly these two hints in this
        // order, and the normal mode none at all.
        EXPECT_EQ(watch.hints, production ? (QList<int>{20, 21}) : QList<int>{}) << production;
    }
    Offer().EditSession().m_bProductionMode = false;
    document.RemoveView(&watch);
}

TEST_F(SectionInsertionTest, TheRunningWindowAfterSectionsWereAddedAndJunctionsPlaced)
{
    for (const char* language : {"English", "Italiano"}) {
        // The old window goes before the application is shut down, and the language is written
        // before InitInstance, so the new start and the new window come up with it.
        frame.reset();
        theApp.ExitInstance();
        platform::profile().writeText(QStringLiteral("Options"), QStringLiteral("Language"), QString::fromLatin1(language));
        ASSERT_TRUE(theApp.InitInstance());
        frame = std::make_unique<CMainFrame>(document);
        frame->resize(1100, 700);
        frame->show();
        Offer().ClearSections();
        Offer().EditUnit().m_nIdModel = 4;
        Offer().EditUnit().m_nMonoblock = 1;
        // a filter, a plate recovery, a filter and a fan with its plenum, as their commands add them
        for (const int command : {31010, 31004, 31012, 31015})
            ASSERT_TRUE(frame->Commands().execute(command)) << command;
        ASSERT_EQ(Types(), (QList<int>{10, 22, 11, 21, 24}));
        // Junctions are placed only after the sections have their data, since the lengths play a
        // part in where they go.
        LoadAll();
        frame->ArrangeJunctions();
        // around the split; the plenum at the unit's end has no length, so the fan's module
        // stays short enough to hold the filter before it
        EXPECT_EQ(Types(), (QList<int>{10, 25, 22, 25, 11, 21, 24}));
        frame->OnShowSectionView(0);
        const QString dimensions = frame->GetUnitBar()->Text(CMyDialogBar::Dimensions);
        // Only the start of the text is checked, up to the x after the length. FormatNumber is
        // used for the expected text too, so the number's notation need not be spelled out for
        // either language.
        EXPECT_TRUE(dimensions.startsWith(QStringLiteral("L%1x").arg(FormatNumber(Offer().Figures().m_dUnitLength, 1))))
            << dimensions.toStdString();
        // Without this a length of zero on both sides would pass the comparison above.
        EXPECT_GT(Offer().Figures().m_dUnitLength, 0.0);
        // for people to look at: the window with the unit bar and the first section's form
        QApplication::processEvents();
        // The language is part of the file name, so the second pass does not overwrite the first
        // picture.
        EXPECT_TRUE(frame->grab().save(TestArtefactPath(QStringLiteral("sections-added-%1.png").arg(QLatin1String(language)))));
    }
}
