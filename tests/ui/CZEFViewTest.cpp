/*
 * Drives the unit drawing in the real main window with mouse events and commands and checks
 * selection, dragging, menus, repainting and the exported pictures. The view talks to the frame
 * through a host interface; a recorder put in between notes every request and passes it on, so a
 * test can compare the order of requests and also see their real effect. Painting lays out the
 * symbols that hit testing and the mouse helpers rely on, so a test builds a row, loads it and
 * paints before it points at a section. Symbol rectangles are in drawing coordinates, and the
 * scroll position is subtracted to reach the viewport.
 */
#include "ui/UnitFrameFixture.h"

#include "app/AppGlobals.h"
#include "app/CPicture.h"
#include "platform/messages/MessageBox.h"
#include "sections/base/SectionTypeCodes.h"
#include "sections/other/CIspezione.h"
#include "support/PaintCounter.h"
#include "support/SourceTree.h"
#include "support/TestArtefacts.h"
#include "ui/CZEFView.h"
#include "ui/UnitDrawingHost.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSvgRenderer>
#include <QTest>

namespace {

// What the view asked of the frame, by the frame's message number, with its two values.
struct Request
{
    int message;
    // Both values default to zero, so a request without arguments compares equal to one written
    // with its number alone.
    int first = 0;
    int second = 0;
    bool operator==(const Request&) const = default;
};

// GoogleTest finds this function through the namespace of Request and uses it when a comparison
// fails; the message number is printed in hex, as it is written in the tests.
void PrintTo(const Request& request, std::ostream* out)
{
    *out << std::hex << "0x" << request.message << std::dec << "(" << request.first << ", " << request.second << ")";
}

// Records every request and passes it on to the real frame.
class RecordingHost : public UnitDrawingHost
{
public:
    // Only a reference is kept, so the frame has to outlive the recorder.
    explicit RecordingHost(CMainFrame& frame) : m_frame(frame) {}

    void OnShowSectionView(int index) override
    {
        // Noted before it is passed on, so any request raised while the frame handles this one
        // would come after it in the list.
        requests.append(Request{0x403, index});
        m_frame.OnShowSectionView(index);
    }
    int OnDeleteSection(int index) override
    {
        requests.append(Request{0x404, index});
        // The frame's own result goes back to the view, which therefore acts on what really
        // happened.
        return m_frame.OnDeleteSection(index);
    }
    void OnSectionChanged() override
    {
        requests.append(Request{0x40C});
        m_frame.OnSectionChanged();
    }
    int OnMoveSection(int destination, int source) override
    {
        // The destination comes first: {0x40D, 3, 1} means that section 1 is moved to index 3.
        requests.append(Request{0x40D, destination, source});
        return m_frame.OnMoveSection(destination, source);
    }
    void OnRecomputeUnit() override
    {
        requests.append(Request{0x413});
        m_frame.OnRecomputeUnit();
    }
    void ArrangeJunctions() override
    {
        requests.append(Request{0x416});
        m_frame.ArrangeJunctions();
    }

    QList<Request> requests;

private:
    CMainFrame& m_frame;
};

// The main window shown with a unit of sample sections drawn from the shipped symbols; the view
// reports to a recorder in front of the frame.
class UnitViewTest : public UnitFrameTest
{
protected:
    void SetUp() override
    {
        UnitFrameTest::SetUp();
        // A failed or skipped base SetUp only returns to this function, so it has to be asked
        // before the frame is used.
        if (HasFatalFailure() || IsSkipped())
            return;
        // Set before the window is shown, since painting takes the section symbols from this
        // folder.
        g_DrawingsPath = DataPath(QStringLiteral("/DWG/"));
        host = std::make_unique<RecordingHost>(*frame);
        View().SetHost(host.get());
        frame->resize(1400, 700);
        frame->show();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        // The view holds a plain pointer to its host, so it is detached before the recorder and
        // the frame are destroyed. The frame can be null when the base SetUp did not get through.
        if (frame)
            View().SetHost(nullptr);
        UnitFrameTest::TearDown();
    }

    CZEFView& View() const { return *frame->GetMainView(); }
    QWidget* Viewport() const { return View().viewport(); }
    // a paint, which lays the sections out
    QImage Paint() const { return Viewport()->grab().toImage(); }
    QPoint Scroll() const
    {
        return QPoint(View().horizontalScrollBar()->value(), View().verticalScrollBar()->value());
    }
    // a point of the section's symbol, in viewport coordinates, that no earlier symbol covers
    QPoint Centre(int index) const
    {
        // Despite the name this is a point near the right edge: for a symbol from x = 100 to 200
        // it is x = 198. Where symbols overlap the earlier one is hit, so the right end is the
        // part that belongs to this section.
        const QRect symbol = Offer().GetSection(index)->m_symbol.rect;
        return QPoint(symbol.right() - 2, symbol.center().y()) - Scroll();
    }
    // below the band: no section there
    QPoint Empty() const { return QPoint(5, 5); }

    void Press(const QPoint& point, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mousePress(Viewport(), button, {}, point);
    }
    void MoveTo(const QPoint& point, Qt::MouseButtons buttons = Qt::LeftButton)
    {
        // A move has no button of its own, hence NoButton; the buttons being held go in
        // separately, by default the left one as in a drag.
        QMouseEvent move(QEvent::MouseMove, point, Viewport()->mapToGlobal(point), Qt::NoButton, buttons, {});
        QApplication::sendEvent(Viewport(), &move);
    }
    void Release(const QPoint& point, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseRelease(Viewport(), button, {}, point);
    }
    void Click(const QPoint& point)
    {
        Press(point);
        Release(point);
    }
    // A single move event leads straight to the target, so everything a drag needs has to happen
    // on that one move.
    void Drag(const QPoint& from, const QPoint& to)
    {
        Press(from);
        MoveTo(to);
        Release(to);
    }
    QList<Request>& Requests() { return host->requests; }

    // Passing a state object only asks whether the command is enabled; passing nullptr, as Run
    // does, carries it out. Both expect the view to know the command.
    platform::CommandState State(int command) const
    {
        platform::CommandState state;
        EXPECT_TRUE(View().OnCmdMsg(command, &state));
        return state;
    }
    void Run(int command) { EXPECT_TRUE(View().OnCmdMsg(command, nullptr)); }

    std::unique_ptr<RecordingHost> host;
};

} // namespace

TEST_F(UnitViewTest, EmptyUnitDrawsNothingScrollsNotAndHitsNothing)
{
    Build({});
    const QImage image = Paint();
    EXPECT_EQ(View().horizontalScrollBar()->maximum(), 0);
    EXPECT_EQ(View().verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(image.convertToFormat(QImage::Format_RGB32).pixelColor(image.width() / 2, 180), QColor(Qt::white));
    EXPECT_EQ(View().HitTest(QPoint(150, 180)), -1);
}

TEST_F(UnitViewTest, PaintLaysOutTheRowInTheBandOfTheSettings)
{
    // the plenum is drawn where its fan blows into a section, not at the unit's end
    Build({9, 10, 21, 24, 10});
    LoadAll();
    Paint();
    EXPECT_EQ(View().GetDrawingState().bandTop, 130);
    EXPECT_EQ(View().GetDrawingState().bandHeight, 100);
    EXPECT_EQ(View().GetDrawingState().leftMargin, 100);
    // neighbours share their edge column; there the earlier section is hit
    for (int i = 0; i < 4; ++i) {
        // One pixel inside the right edge avoids the shared column, which would count for the
        // earlier section in any case.
        const QRect symbol = Offer().GetSection(i)->m_symbol.rect;
        EXPECT_EQ(View().HitTest(QPoint(symbol.right() - 1, symbol.center().y()) - Scroll()), i) << i;
    }
    const QRect first = Offer().GetSection(0)->m_symbol.rect;
    // One pixel above the symbol there is nothing to hit.
    EXPECT_EQ(View().HitTest(first.topLeft() - QPoint(0, 1) - Scroll()), -1);

    // a vertical unit takes the taller band of "Alt1"
    platform::profile().writeInt(QStringLiteral("Options"), QStringLiteral("Alt1"), 150);
    Offer().EditUnit().m_bVertical = true;
    Paint();
    EXPECT_EQ(View().GetDrawingState().bandTop, 40);
    EXPECT_EQ(View().GetDrawingState().bandHeight, 150);

    // nothing is drawn while the report prints the unit's picture
    Offer().EditUnit().m_bVertical = false;
    Offer().EditDrawing().m_bReportPrinting = true;
    const QImage blank = Paint().convertToFormat(QImage::Format_RGB32);
    // Switched off again before the pixels are checked, since a failing ASSERT leaves the test at
    // once.
    Offer().EditDrawing().m_bReportPrinting = false;
    // Samples every seventh pixel along a line through the band.
    for (int x = 0; x < blank.width(); x += 7)
        ASSERT_EQ(blank.pixelColor(x, 180), QColor(Qt::white)) << x;
}

TEST_F(UnitViewTest, EverySectionKeepsToItsOwnBandAndCanBeClicked)
{
    // the first section has a door on either side; a narrow junction follows it
    Build({SectionType::ActivatedCarbonFilter, SectionType::Junction, SectionType::PanelFilter, SectionType::Fan,
           SectionType::Plenum, SectionType::PanelFilter});
    LoadAll();
    Paint();
    const int count = Offer().GetSectionCount();
    for (int i = 0; i + 1 < count; ++i) {
        // Normalized, so that left and right are in order whichever way the rectangle was stored.
        const QRect own = Offer().GetSection(i)->m_symbol.rect.normalized();
        const QRect next = Offer().GetSection(i + 1)->m_symbol.rect.normalized();
        // Equality is allowed because neighbours share their edge column.
        EXPECT_LE(own.right(), next.left()) << "section " << i << " reaches under the next one";
    }
    for (int i = 0; i < count; ++i) {
        // This is the true middle of the symbol, unlike the point near the edge that Centre gives,
        // so a symbol reaching half under its neighbour would be noticed.
        const QPoint centre = Offer().GetSection(i)->m_symbol.rect.normalized().center() - Scroll();
        EXPECT_EQ(View().HitTest(centre), i) << i;
        Click(centre);
        EXPECT_EQ(Offer().Row().m_nSelectedIndex, i) << i;
    }
    Paint().save(TestArtefactPath(QStringLiteral("unit-drawing-own-bands.png")));
}

TEST_F(UnitViewTest, ClickSelectsAndShowsTheSectionClickOnEmptySpaceDeselects)
{
    Build({9, 10, 20});
    LoadAll();
    Paint();
    // Cleared so that finding it set after the click shows that selecting the section had it
    // calculated.
    Offer().GetSection(1)->m_state.calculated = false;
    Click(Centre(1));
    EXPECT_EQ(Offer().Row().m_nSelectedIndex, 1);
    EXPECT_TRUE(Offer().GetSection(1)->m_state.calculated);
    EXPECT_EQ(Requests(), (QList<Request>{{0x403, 1}}));
    // the selected section is framed in red
    const QImage image = Paint().convertToFormat(QImage::Format_RGB32);
    const QRect frame = Offer().GetSection(1)->m_symbol.rect.translated(-Scroll());
    // The red frame runs along the symbol's own left edge. The image is converted first so that
    // the pixel compares as a plain opaque colour.
    EXPECT_EQ(image.pixelColor(frame.left(), frame.center().y()), QColor(255, 0, 0));

    Requests().clear();
    Click(Empty());
    EXPECT_EQ(Offer().Row().m_nSelectedIndex, -1);
    // Deselecting reports a change but does not ask for another section view.
    EXPECT_EQ(Requests(), (QList<Request>{{0x40C}}));
}

TEST_F(UnitViewTest, DragOntoAnotherSectionMovesItOntoItselfOrNowhereNot)
{
    Build({9, 10, 11, 16});
    LoadAll();
    Paint();
    // The pointer is kept to recognise the section after the move, when its index is a different
    // one.
    CBaseSect* coil = Offer().GetSection(1);

    // during the drag the target is framed in blue
    Press(Centre(1));
    MoveTo(Centre(3));
    EXPECT_TRUE(View().GetDrawingState().dragging);
    EXPECT_EQ(View().GetDrawingState().dropTarget, 3);
    const QImage during = Paint().convertToFormat(QImage::Format_RGB32);
    const QRect target = Offer().GetSection(3)->m_symbol.rect.translated(-Scroll());
    // The blue frame of the drop target lies one pixel outside the symbol, whereas the red one of
    // a selection lies on its edge.
    EXPECT_EQ(during.pixelColor(target.left() - 1, target.center().y()), QColor(0, 0, 255));
    Release(Centre(3));
    EXPECT_FALSE(View().GetDrawingState().dragging);
    // The move comes first, then the recompute, and the section is shown last, at its new index 3.
    EXPECT_EQ(Requests(), (QList<Request>{{0x40D, 3, 1}, {0x413}, {0x403, 3}}));
    EXPECT_EQ(Offer().GetSection(3), coil);
    EXPECT_EQ(Offer().Row().m_nSelectedIndex, 3);

    // onto itself: a click
    Paint();
    Requests().clear();
    Drag(Centre(3), Centre(3));
    EXPECT_EQ(Requests(), (QList<Request>{{0x403, 3}}));

    // onto empty space: the default view, no selection
    Requests().clear();
    Drag(Centre(3), Empty());
    // Index -1 asks for the default view. There is no move and no recompute, so the row keeps its
    // order.
    EXPECT_EQ(Requests(), (QList<Request>{{0x403, -1}, {0x40C}}));
    EXPECT_EQ(Offer().Row().m_nSelectedIndex, -1);
    EXPECT_EQ(Offer().GetSection(3), coil);
    EXPECT_FALSE(View().GetDrawingState().dragging);
}

TEST_F(UnitViewTest, HiddenSectionIsNotHitNonDraggableIsSelectedButNotDragged)
{
    Build({9, 10, 11});
    LoadAll();
    Paint();
    // the left end of the first symbol, which no other symbol covers
    const QRect first = Offer().GetSection(0)->m_symbol.rect;
    const QPoint hidden = QPoint(first.left() + 2, first.center().y()) - Scroll();
    // Hit testing passes over a symbol that is not selectable, so its place counts as empty.
    Offer().GetSection(0)->m_symbol.selectable = false;
    EXPECT_EQ(View().HitTest(hidden), -1);
    Drag(hidden, Centre(2));
    // Selection happens on release: the press met nothing, and the section under the released
    // button is selected as by a click.
    EXPECT_EQ(Offer().Row().m_nSelectedIndex, 2);
    EXPECT_EQ(Requests(), (QList<Request>{{0x403, 2}})) << "no drag started on the hidden section";

    Requests().clear();
    Offer().GetSection(1)->m_symbol.draggable = false;
    Press(Centre(1));
    EXPECT_FALSE(View().GetDrawingState().dragging);
    MoveTo(Centre(2));
    Release(Centre(2));
    // Without a drag there is no move request; the section under the release is selected and
    // shown, and the pressed one keeps its place.
    EXPECT_EQ(Requests(), (QList<Request>{{0x403, 2}}));
    EXPECT_EQ(Offer().GetSection(1)->GetTypeCode(), 10);
}

TEST_F(UnitViewTest, MoveOnTopRules)
{
    Build({9, 8, 10, 22, 21, 24});
    LoadAll();
    Paint();
    struct Case
    {
        int index;
        bool vertical;
        bool onTop;
        bool enabled;
    };
    // In the row {9, 8, 10, 22, 21, 24} the command is refused with nothing selected, for the 8 at
    // index 1 and for the 22 at index 3. The 10 at index 2 is refused in a vertical unit, and
    // again when it is already on top. The 9 at index 0 is the one case allowed.
    for (const Case& c : {Case{-1, false, false, false}, Case{0, false, false, true}, Case{1, false, false, false},
                          Case{3, false, false, false}, Case{2, true, false, false}, Case{2, false, true, false}}) {
        Offer().EditRow().m_nSelectedIndex = c.index;
        Offer().EditUnit().m_bVertical = c.vertical;
        if (c.index >= 0)
            Offer().GetSection(c.index)->m_place.onTop = c.onTop;
        EXPECT_EQ(State(CZEFView::kMoveOnTopCommand).enabled, c.enabled) << c.index << c.vertical << c.onTop;
        // The way back is open exactly when the selected section is on top.
        EXPECT_EQ(State(CZEFView::kMoveBottomCommand).enabled, c.onTop) << c.index;
        // The cases share one row, so the flag is taken back before the next one.
        if (c.index >= 0)
            Offer().GetSection(c.index)->m_place.onTop = false;
    }
    Offer().EditUnit().m_bVertical = false;
    // a rotary recuperator never goes on top
    Build({23});
    Offer().EditRow().m_nSelectedIndex = 0;
    EXPECT_FALSE(State(CZEFView::kMoveOnTopCommand).enabled);
}

TEST_F(UnitViewTest, FanGoesOnTopWithItsCompanionAlsoAcrossAJunctionAndComesBack)
{
    for (const bool junction : {false, true}) {
        SCOPED_TRACE(junction);
        Build(junction ? QList<int>{9, 21, 25, 24} : QList<int>{9, 21, 24});
        LoadAll();
        Requests().clear();
        Offer().EditRow().m_nSelectedIndex = 1;
        Run(CZEFView::kMoveOnTopCommand);
        CBaseSect* fan = Offer().GetSection(1);
        // The companion is the last section in both rows, at index 2 without a junction and at
        // index 3 with one.
        CBaseSect* companion = Offer().GetSection(Offer().GetSectionCount() - 1);
        EXPECT_TRUE(fan->m_place.onTop);
        EXPECT_EQ(companion->GetTypeCode(), SectionType::Plenum);
        EXPECT_TRUE(companion->m_place.onTop);
        EXPECT_TRUE(Offer().Unit().m_bStacked);
        EXPECT_EQ(Offer().Row().m_nSelectedIndex, -1);
        // The junctions are arranged before the recompute, and the change is reported last.
        EXPECT_EQ(Requests(), (QList<Request>{{0x416}, {0x413}, {0x40C}}));

        // The move cleared the selection and the junctions were arranged again, so the fan's index
        // is worked out afresh; positions count from 1, indexes from 0.
        Offer().EditRow().m_nSelectedIndex = fan->GetPosition() - 1;
        Run(CZEFView::kMoveBottomCommand);
        EXPECT_FALSE(fan->m_place.onTop);
        EXPECT_FALSE(companion->m_place.onTop);
        // The unit stops being stacked once neither the fan nor its companion is on top.
        EXPECT_FALSE(Offer().Unit().m_bStacked);
    }
}

TEST_F(UnitViewTest, MovingASectionDeletesTheInspectionSectionBesideIt)
{
    struct Case
    {
        QList<int> codes;
        int moved;
        // A position counted from 1: in {9, 26, 10, 11} the 26 has index 1 and position 2, in {9,
        // 10, 26, 11} it has index 2 and position 3.
        int neighbour;
        QList<int> after;
    };
    for (const Case& c : {Case{{9, 26, 10, 11}, 2, 2, {9, 10, 11}}, Case{{9, 10, 26, 11}, 1, 3, {9, 10, 11}}}) {
        Build(c.codes);
        LoadAll();
        // the user's own inspection section, which may be deleted
        Offer().EditLines().m_arrExtraInspections.append(dynamic_cast<CIspezione*>(Offer().GetSection(Types().indexOf(SectionType::Inspection))));
        // Runs after the list of the user's inspection sections has been extended, so that the
        // rebuilt lists include the new entry.
        Offer().RebuildJunctionInspectionLists();
        CBaseSect* moved = Offer().GetSection(c.moved);
        moved->m_symbol.inspectionNeighbour = c.neighbour;
        Offer().EditRow().m_nSelectedIndex = c.moved;
        Run(CZEFView::kMoveOnTopCommand);
        EXPECT_EQ(Types(), c.after) << c.neighbour;
        // Checked through the pointer, because deleting an earlier section shifts the index: in
        // the first case from 2 to 1.
        EXPECT_TRUE(moved->m_place.onTop);
    }
    // an inspection section placed by the program stays
    Build({9, 26, 10});
    LoadAll();
    // The same neighbour as in the first case, but the section is not in the user's list, so the
    // move goes ahead and the 26 stays.
    Offer().GetSection(2)->m_symbol.inspectionNeighbour = 2;
    Offer().EditRow().m_nSelectedIndex = 2;
    Run(CZEFView::kMoveOnTopCommand);
    EXPECT_EQ(Types(), (QList<int>{9, 26, 10}));
    EXPECT_TRUE(Offer().GetSection(2)->m_place.onTop);
}

TEST_F(UnitViewTest, DeletingARecuperatorTakesTheTwoSectionsAfterItFirst)
{
    struct Case
    {
        QList<int> codes;
        // The key of the accessory choice; the value below it decides whether the two following
        // sections go as well.
        int kind;
        int value;
        // The index repeats because the row closes up: in {9, 22, 16, 20, 10} deleting index 2
        // takes the 16, and the 20 then stands at 2. The recuperator goes last, so its own index 1
        // stays valid. In the second case the start moves from 2 to 4, which takes the 20 and the
        // 10 and leaves 9, 25, 16, 12.
        QList<Request> deletes;
        QList<int> after;
    };
    // with a junction right after it the index moves on by two
    const Case cases[] = {
        {{9, 22, 16, 20, 10}, 264, 718, {{0x404, 2}, {0x404, 2}, {0x404, 1}}, {9, 10}},
        {{9, 22, 25, 16, 20, 10, 12}, 265, 720, {{0x404, 4}, {0x404, 4}, {0x404, 1}}, {9, 25, 16, 12}},
        {{9, 22, 16, 20, 10}, 264, 0, {{0x404, 1}}, {9, 16, 20, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        // incomplete sections: the junctions stay where the test puts them
        Build(c.codes);
        CBaseSect* recuperator = Offer().GetSection(1);
        recuperator->m_accessories.choices[c.kind].value = c.value;
        // Set on a section that is not deleted, so that the clearing can be seen afterwards.
        Offer().GetSection(0)->m_place.onTop = true;
        Offer().EditRow().m_nSelectedIndex = 1;
        Requests().clear();
        Run(CZEFView::kDeleteSectionCommand);
        QList<Request> deletes;
        for (const Request& request : Requests()) {
            if (request.message == 0x404)
                deletes.append(request);
        }
        EXPECT_EQ(deletes, c.deletes);
        // Skipping as many entries as there were deletions also checks the order: all deletions
        // come first, then exactly these three requests.
        EXPECT_EQ(Requests().mid(deletes.size()), (QList<Request>{{0x416}, {0x413}, {0x40C}}));
        EXPECT_EQ(Types(), c.after);
        EXPECT_FALSE(Offer().GetSection(0)->m_place.onTop) << "every on-top flag cleared";
        EXPECT_EQ(Offer().Row().m_nSelectedIndex, -1);
    }
}

TEST_F(UnitViewTest, DeleteKeepsTheFansWhenTheSectionTookNoPressure)
{
    Build({9, 26, 10});
    LoadAll();
    // the recompute sees the switch cleared for a section without pressure drop
    bool refreshDuringRecompute = true;
    struct Spy : RecordingHost
    {
        using RecordingHost::RecordingHost;
        bool* seen = nullptr;
        // Notes the global switch at the moment of the request and neither records nor forwards
        // it, so no real recompute can change what is being observed.
        void OnRecomputeUnit() override { *seen = g_bAggiornaVentilatori; }
    } spy(*frame);
    spy.seen = &refreshDuringRecompute;
    View().SetHost(&spy);
    g_bAggiornaVentilatori = true;
    Offer().EditRow().m_nSelectedIndex = 1;
    Run(CZEFView::kDeleteSectionCommand);
    EXPECT_FALSE(refreshDuringRecompute);
    // The switch is lowered only for the duration of the delete and is back at its old value
    // afterwards.
    EXPECT_TRUE(g_bAggiornaVentilatori);
    EXPECT_EQ(Types(), (QList<int>{9, 10}));
    // nothing selected: nothing deleted
    Run(CZEFView::kDeleteSectionCommand);
    EXPECT_EQ(Types(), (QList<int>{9, 10}));
}

TEST_F(UnitViewTest, ContextMenuSelectsAndOffersTheCommandsOfTheSection)
{
    Build({9, 10, 11});
    LoadAll();
    Paint();
    // The right button both selects the section and opens the menu, without waiting for a choice,
    // so the test can go on to inspect it.
    Press(Centre(1), Qt::RightButton);
    Release(Centre(1), Qt::RightButton);
    EXPECT_EQ(Offer().Row().m_nSelectedIndex, 1);
    auto* menu = View().findChild<QMenu*>();
    ASSERT_NE(menu, nullptr);
    const QList<QAction*> actions = menu->actions();
    ASSERT_EQ(actions.size(), 4);
    EXPECT_EQ(actions[0]->text(), QStringLiteral("&Delete section"));
    EXPECT_TRUE(actions[1]->isSeparator());
    EXPECT_EQ(actions[2]->text(), QStringLiteral("Move on top"));
    EXPECT_TRUE(actions[2]->isEnabled());
    EXPECT_EQ(actions[3]->text(), QStringLiteral("Move to bottom"));
    EXPECT_FALSE(actions[3]->isEnabled());
    // at the section's centre, 30 left and 30 % of the band up
    const QPoint expected = Viewport()->mapToGlobal(Offer().GetSection(1)->m_symbol.rect.center() - Scroll() - QPoint(30, 30));
    // The place depends on the symbol and not on the point clicked: with a band of 100 the 30 %
    // upwards are 30 pixels.
    EXPECT_EQ(menu->pos(), expected);
    actions[0]->trigger();
    EXPECT_EQ(Types(), (QList<int>{9, 11}));
    menu->close();

    // a section that may not be deleted has no menu, but is selected
    QApplication::processEvents();
    Paint();
    Offer().GetSection(0)->m_symbol.hasMenu = false;
    Press(Centre(0), Qt::RightButton);
    Release(Centre(0), Qt::RightButton);
    EXPECT_EQ(Offer().Row().m_nSelectedIndex, 0);
    EXPECT_EQ(View().findChild<QMenu*>(), nullptr);
}

TEST_F(UnitViewTest, TooltipIsTheSectionSummaryCutAt80)
{
    Build({9, 10});
    LoadAll();
    Paint();
    Offer().GetSection(1)->m_strName = QString(120, QLatin1Char('x'));
    // The summary begins with the section's name, so a name of 120 characters fills all 80 that
    // are kept.
    const QString text = View().TooltipTextAt(Centre(1));
    EXPECT_EQ(text.size(), 80);
    EXPECT_EQ(text, QString(80, QLatin1Char('x')));
    // Away from the sections the text is a null string, which is more than merely empty.
    EXPECT_TRUE(View().TooltipTextAt(Empty()).isNull());
}

TEST_F(UnitViewTest, OnlyTheDrawingHintsRepaintAndTheResetClearsTheDrag)
{
    Build({9, 10});
    LoadAll();
    Paint();
    Press(Centre(0));
    MoveTo(Centre(1));
    // Values unlike the usual ones, so the reset has to be seen undoing them: the height is 100
    // again, and the top is 0 until a paint sets it.
    View().SetDrawingBand(85, 90);
    View().ResetDrawingState();
    EXPECT_FALSE(View().GetDrawingState().dragging);
    EXPECT_EQ(View().GetDrawingState().dropTarget, -1);
    EXPECT_EQ(View().GetDrawingState().bandHeight, 100);
    EXPECT_EQ(View().GetDrawingState().bandTop, 0);

    PaintCounter counter;
    // Repaints still waiting are carried out before the counter is attached, so that they are not
    // charged to the first hint.
    QApplication::processEvents();
    Viewport()->installEventFilter(&counter);
    for (const int hint : {1, 2, 4, 3, 5, 7, 12}) {
        counter.paints = 0;
        document.UpdateAllViews(nullptr, hint);
        // A repaint is only queued by the hint; it reaches the counter when events are processed.
        QApplication::processEvents();
        EXPECT_EQ(counter.paints > 0, hint == 1 || hint == 2 || hint == 4) << hint;
    }
    // the frame repaints the drawing through the view itself
    counter.paints = 0;
    View().update();
    QApplication::processEvents();
    EXPECT_GT(counter.paints, 0);
}

TEST_F(UnitViewTest, BitmapSizeFollowsTheLayoutAndTheFans)
{
    Build({9, 21, 24, 10});
    LoadAll();
    Paint();
    CBaseSect* fan = Offer().GetSection(1);
    // 160 and 0 are the choices that add no height; a case that differs in either is one with a
    // taller fan.
    fan->m_accessories.choices[57].value = 160;
    fan->m_accessories.choices[56].value = 0;
    // The 100 entered as height is the band in the sums below: 100 + 20 = 120 for one row, 2 × 100
    // + 20 = 220 with a section on top.
    Offer().EditDrawing().m_nDrawingWidth = 700;
    Offer().EditDrawing().m_nDrawingHeight = 100;
    struct Case
    {
        bool vertical;
        int split;
        bool onTop;
        int outlet;
        int base;
        int height;
    };
    const Case cases[] = {
        {false, -1, false, 160, 0, 120},  // one row: the band + 20
        {false, -1, true, 160, 0, 220},   // a section on top: twice the band + 20
        {false, 2, false, 160, 0, 200},   // with a split: the band + 100
        {true, 2, false, 160, 0, 203},    // vertical: the band + 103
        {false, -1, false, 160, 157, 130},// a fan with the tall base: 10 more
        {false, -1, false, 161, 0, 130},  // or another outlet
        {false, 2, true, 160, 157, 230},  // with a split a top-mounted fan counts, 30 more
        {false, 2, false, 160, 157, 200}, // a bottom fan with a split does not
    };
    for (const Case& c : cases) {
        // Every case writes all five inputs, so none is left over from the case before.
        Offer().EditUnit().m_bVertical = c.vertical;
        Offer().EditUnit().m_nSplitIndex = c.split;
        fan->m_place.onTop = c.onTop;
        fan->m_accessories.choices[57].value = c.outlet;
        fan->m_accessories.choices[56].value = c.base;
        const QSize size = View().DrawingBitmapSize();
        EXPECT_EQ(size.height(), c.height) << c.vertical << c.split << c.onTop << c.outlet << c.base;
        // A vertical unit takes the width of the viewport, a horizontal one the stored drawing
        // width.
        EXPECT_EQ(size.width(), c.vertical ? Viewport()->width() : 700);
    }
}

TEST_F(UnitViewTest, BitmapIsWrittenOrTheUserIsTold)
{
    Build({9, 10, 20});
    LoadAll();
    Paint();
    // The row id becomes part of the file name, here disegno41.bmp in the current directory.
    Offer().EditUnits().m_nIdUnitRow = 41;
    const QSize size = View().DrawingBitmapSize();
    ASSERT_TRUE(View().WriteDrawingBitmap());
    const QImage bitmap(QStringLiteral("disegno41.bmp"));
    ASSERT_FALSE(bitmap.isNull());
    EXPECT_EQ(bitmap.size(), size);
    // the sections are drawn on white
    int drawn = 0;
    for (int x = 0; x < bitmap.width(); ++x)
        drawn += bitmap.pixelColor(x, bitmap.height() - 50) != QColor(Qt::white);
    EXPECT_GT(drawn, 50);

    // nothing drawn yet: no bitmap, the old file gone
    Offer().EditDrawing().m_nDrawingWidth = 0;
    platform::MessageCapture messages;
    EXPECT_FALSE(View().WriteDrawingBitmap());
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("Unable to create bitmap")});
    EXPECT_FALSE(QFile::exists(QStringLiteral("disegno41.bmp")));
}

TEST_F(UnitViewTest, TemplatePictureReplacesTheOldOneAndLoadsBack)
{
    Build({9, 10, 21, 24});
    LoadAll();
    Offer().EditUnits().m_nIdUnitRow = 57;
    const QString file = CPicture::FileFor(COffer::TemplatePicturePath(57));
    {
        // The inner block closes the file before the view writes to the same path.
        QFile old(file);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        // This content is no valid picture, so a valid one found afterwards must have been written
        // by the view.
        old.write("not a picture");
    }
    ASSERT_TRUE(View().WriteTemplatePicture());
    QSvgRenderer picture(file);
    ASSERT_TRUE(picture.isValid());
    // Four sections side by side give a picture wider than it is high.
    EXPECT_GT(picture.defaultSize().width(), picture.defaultSize().height());
    CPicture loaded;
    ASSERT_TRUE(loaded.Load(COffer::TemplatePicturePath(57)));
    EXPECT_FALSE(loaded.IsEmpty());
}

// Painting shows the sections as they stand: a heater waiting for its calculation, a plate
// recovery without a chosen pack and a roll filter on a model too small for a roll keep their
// status and their errors, and the unit gains no edit to save.
TEST_F(UnitViewTest, PaintingLeavesTheSectionsAsTheyStand)
{
    using namespace SectionType;
    Build({RollFilter, ElectricHeater, PlateRecovery, Fan});
    LoadAll();
    // Casting to a reference throws if the section has another type, so no null check is needed.
    auto& plate = dynamic_cast<CRecupStaticoSect&>(*Offer().GetSection(2));
    plate.m_plate.chosenIndex = -1;
    int gridRefreshes = 0;
    plate.SetGridRefreshRequest([&gridRefreshes](bool) { ++gridRefreshes; });
    Offer().EditUnit().m_nIdModel = 1;
    struct Status
    {
        quint8 flag;
        int calcError;
        bool operator==(const Status&) const = default;
    };
    // Copies the values rather than the sections, so the list taken before the paint stays as it
    // was.
    const auto statuses = [this] {
        QList<Status> list;
        for (const CBaseSect* section : Sections())
            list.append({section->GetStatusFlag(), section->GetCalcError()});
        return list;
    };
    const QList<Status> before = statuses();
    // The edits above may already count as unsaved, so the state is compared with this one and not
    // with false.
    const bool unsaved = Offer().HasUnsavedChanges();

    // Painted twice, so that a change made only once the layout exists would also be caught.
    Paint();
    Paint();

    EXPECT_TRUE(statuses() == before);
    EXPECT_EQ(gridRefreshes, 0) << "the plate's form is not asked to refresh";
    EXPECT_EQ(Offer().HasUnsavedChanges(), unsaved);
    // The first three sections are the unfinished ones. This query reads their status without
    // updating it, unlike IsComplete, which is called next.
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(Offer().GetSection(i)->IsCompleteAsIs()) << i;
    // asked by a command, not by a paint, the sections bring their status up to date
    for (CBaseSect* section : Sections())
        section->IsComplete();
    // Shows that the comparison above is able to notice a change: the statuses do differ once the
    // sections bring them up to date.
    EXPECT_FALSE(statuses() == before);
}
