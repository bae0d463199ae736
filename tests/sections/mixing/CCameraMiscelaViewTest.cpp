/*
 * Drives the tabbed view of a mixing chamber through a document and reads back what its tabs show.
 * A test builds a unit, gives the view the chamber as its section and runs the initial update,
 * which makes one grid page per damper; later changes reach the view as hints sent through the
 * document. The page class is looked up by name in a shared registry, and two tests put their own
 * factory there. Views live on the test's stack, so one that was added to the document has to be
 * removed again before it goes out of scope.
 */
#include "SampleChamberTest.h"
#include "ToldChamber.h"

#include "app/CHintObj.h"
#include "offer/CZEFDoc.h"
#include "sections/base/widgets/SectionViewClasses.h"
#include "sections/mixing/widgets/CBaseGridRT.h"
#include "sections/mixing/widgets/CCameraMiscelaView.h"

#include <QLineEdit>
#include <stdexcept>

namespace {

// A page whose set-up notes the type its section reads as, then fails.
class FailingPage : public QWidget, public CBaseView
{
public:
    explicit FailingPage(QList<int>& typesSeen) : m_typesSeen(typesSeen) {}
    void OnInitialUpdate() override
    {
        // Noted before the throw because the type may be changed just for the length of this call;
        // read afterwards, it would be the chamber's own type again.
        m_typesSeen.append(m_pSect->GetTypeCode());
        throw std::out_of_range("no configuration for the page");
    }

private:
    // Refers to a list in the test, since the page is created inside the view; the list has to
    // outlive the page.
    QList<int>& m_typesSeen;
};

// The chamber's view on the sample catalogue; the pages follow the document's hints.
class ChamberViewTest : public SampleChamberTest
{
protected:
    void SetUp() override
    {
        SampleChamberTest::SetUp();
        // A fatal failure in the base set-up only returns from that function, so it has to be
        // asked for here before the document is used.
        if (HasFatalFailure())
            return;
        document.OnNewDocument();
        CBaseGridRT::RegisterViewClass();
    }
    void TearDown() override
    {
        // A test may have left a factory that captures its local variables by reference.
        // Registering the real grid again keeps later tests from calling it after those variables
        // are gone.
        CBaseGridRT::RegisterViewClass();
        SampleChamberTest::TearDown();
    }

    // The view of the chamber after its initial update, as the main frame makes it.
    void Open(CCameraMiscelaView& view, CCamereMiscela& chamber)
    {
        // The section has to be set before OnInitialUpdate, which takes the pages from it. AddView
        // is what lets the later UpdateAllViews calls reach this view.
        view.m_pSect = &chamber;
        view.m_nTypeCode = chamber.GetTypeCode();
        document.AddView(&view);
        view.OnInitialUpdate();
    }
    static CBaseGridRT* Page(const CCameraMiscelaView& view, int tab)
    {
        // Null when the tab holds something other than the grid page, for instance a FailingPage.
        return dynamic_cast<CBaseGridRT*>(view.GetTabView(tab));
    }
    static QStringList Labels(const CCameraMiscelaView& view)
    {
        QStringList labels;
        for (int tab = 0; tab < view.count(); ++tab)
            labels.append(view.tabText(tab));
        return labels;
    }
    // Row 0 does not count as a match, so a kind is present from row 1 on.
    static bool HasRow(CBaseGridRT* page, int kind) { return page->Grid().Rows().FindKindRow(kind) > 0; }

    CZEFDoc document;
};

} // namespace

// The position is 1-based, the split index 0-based: at set-up a chamber just before the split's
// section is in the supply part, a later relabel counts it out of it.
TEST_F(ChamberViewTest, AOneDamperChamberIsLabelledByItsPlaceAgainstTheSplit)
{
    // For position 2 the labels fit position >= split at set-up and position > split later: split
    // 2 gives the supply label first and then loses it, split 1 keeps it, split 3 never has it. A
    // split of -1 is a case of its own, as 2 > -1 would otherwise give the supply label.
    const struct
    {
        const char* what;
        int split;
        const char* atSetUp;
        const char* afterRecompute;
    } cases[] = {
        {"no split", -1, "Damper", "Damper"},
        {"before the split", 3, "Damper", "Damper"},
        {"position equal to the split index", 2, "Supply part damper", "Damper"},
        {"after the split", 1, "Supply part damper", "Supply part damper"},
    };
    for (const auto& c : cases) {
        CCamereMiscela& chamber = Unit({10, 6, 10, 10});
        // The table's expected labels hold for position 2 alone.
        ASSERT_EQ(chamber.GetPosition(), 2);
        offer.EditUnit().m_nSplitIndex = c.split;
        CCameraMiscelaView view(&document);
        Open(view, chamber);
        ASSERT_EQ(view.count(), 1) << c.what;
        EXPECT_EQ(view.tabText(0), QLatin1String(c.atSetUp)) << c.what;
        EXPECT_EQ(Page(view, 0)->m_pSect, &chamber) << c.what;
        document.UpdateAllViews(nullptr, HintWriteControls);
        EXPECT_EQ(view.tabText(0), QLatin1String(c.afterRecompute)) << c.what;
        document.RemoveView(&view);
    }
}

TEST_F(ChamberViewTest, TheLabelOfAOneDamperChamberFollowsTheSplitAcrossIt)
{
    CCamereMiscela& chamber = Unit({10, 10, 6, 10});
    CCameraMiscelaView view(&document);
    Open(view, chamber);
    const struct
    {
        // The chamber is at position 3, so splits 1 and 2 give the supply label and 3 and 4 do
        // not. The first four moves alternate, so a label left over from the move before would be
        // noticed.
        int split;
        const char* label;
    } moves[] = {{1, "Supply part damper"}, {4, "Damper"}, {2, "Supply part damper"}, {3, "Damper"}, {-1, "Damper"}};
    for (const auto& move : moves) {
        offer.EditUnit().m_nSplitIndex = move.split;
        document.UpdateAllViews(nullptr, HintWriteControls);
        EXPECT_EQ(view.tabText(0), QLatin1String(move.label)) << move.split;
    }
    // Split 1 would give "Supply part damper" under HintWriteControls; the label still standing
    // from the last move shows that this hint does not relabel.
    offer.EditUnit().m_nSplitIndex = 1;
    document.UpdateAllViews(nullptr, HintSectionsLoaded);
    EXPECT_EQ(view.tabText(0), u"Damper") << "other hints leave the label";
    document.RemoveView(&view);
}

TEST_F(ChamberViewTest, AThreeDamperChamberShowsAPagePerDamperWithItsOwnRows)
{
    CCamereMiscela& chamber = Unit({10, 8, 10});
    CCamereMiscela* second = chamber.m_pDamper2.get();
    CCamereMiscela* third = chamber.m_pDamper3.get();
    ASSERT_TRUE(second && third);
    // Cleared so that the check of m_pUnit below can pass only if opening the view sets it again.
    second->m_pUnit = nullptr;
    third->m_pUnit = nullptr;
    CCameraMiscelaView view(&document);
    Open(view, chamber);

    EXPECT_EQ(Labels(view), (QStringList{"Exhaust air damper", "Recirculation damper", "Outdoor air damper"}));
    // In tab order: the chamber itself (type 8), its second damper (28) and its third (27).
    const QList<CCamereMiscela*> objects{&chamber, second, third};
    for (int tab = 0; tab < 3; ++tab) {
        ASSERT_NE(Page(view, tab), nullptr) << tab;
        EXPECT_EQ(Page(view, tab)->m_pSect, objects[tab]) << tab;
        EXPECT_EQ(objects[tab]->m_pUnit, &offer) << "each damper section has the chamber's offer";
        EXPECT_FALSE(view.tabIcon(tab).isNull()) << tab;
    }
    EXPECT_EQ(view.Chamber(), &chamber);
    // the sample catalogue: 243 only for type 8, 126 only for type 28, 157 only for type 27
    EXPECT_TRUE(HasRow(Page(view, 0), 243));
    EXPECT_FALSE(HasRow(Page(view, 0), 126));
    EXPECT_TRUE(HasRow(Page(view, 1), 126));
    EXPECT_FALSE(HasRow(Page(view, 1), 157));
    EXPECT_TRUE(HasRow(Page(view, 2), 157));
    EXPECT_FALSE(HasRow(Page(view, 2), 126));
    EXPECT_EQ(chamber.GetTypeCode(), 8);
    EXPECT_EQ(second->GetTypeCode(), 28);
    EXPECT_EQ(third->GetTypeCode(), 27);

    // shown again, every page shows its own object's air flow
    chamber.airFlowM3h = 6100;
    second->airFlowM3h = 1500;
    third->airFlowM3h = 3900;
    // False writes from the objects to the controls, as in MFC. The three flows differ, so a page
    // showing another object's value would be noticed.
    view.UpdateData(false);
    const char* flows[] = {"6100", "1500", "3900"};
    for (int tab = 0; tab < 3; ++tab)
        EXPECT_EQ(qobject_cast<QLineEdit*>(Page(view, tab)->Control(CBaseGridRT::IDC_AIR_FLOW))->text(), QLatin1String(flows[tab]));
    document.RemoveView(&view);
}

TEST_F(ChamberViewTest, ATwoDamperChamberPageListsTheOneDamperRowsAndItsTypeComesBack)
{
    // The first page is set up while the chamber reads as type 6, hence row 38 and no row 36.
    // Afterwards the chamber has to be type 7 again; the second damper has type 27.
    CCamereMiscela& chamber = Unit({7, 10});
    CCameraMiscelaView view(&document);
    Open(view, chamber);
    EXPECT_EQ(Labels(view), (QStringList{"Outdoor air damper", "Return air damper"}));
    // the sample catalogue: 38 only for type 6, 36 for type 7 but not 6, 157 only for type 27
    EXPECT_TRUE(HasRow(Page(view, 0), 38));
    EXPECT_FALSE(HasRow(Page(view, 0), 36));
    EXPECT_TRUE(HasRow(Page(view, 1), 157));
    EXPECT_EQ(Page(view, 1)->m_pSect, chamber.m_pDamper2.get());
    EXPECT_EQ(chamber.GetTypeCode(), 7);
    EXPECT_EQ(chamber.m_pDamper2->GetTypeCode(), 27);
    document.RemoveView(&view);
}

TEST_F(ChamberViewTest, ATypeReadForASetUpThatThrowsComesBack)
{
    QList<int> typesSeen;
    // Takes the place of the real grid under its class name, so the view makes a FailingPage
    // without knowing it.
    SectionViewClasses::Register(QString::fromLatin1(CBaseGridRT::kClassName),
                                 [&typesSeen](CZEFDoc*) { return new FailingPage(typesSeen); });
    CCamereMiscela& chamber = Unit({7, 10});
    CCameraMiscelaView view(&document);
    view.m_pSect = &chamber;
    EXPECT_THROW(view.OnInitialUpdate(), std::out_of_range);
    // One entry, 6, means the first page was set up under the changed type and no second one was
    // tried. The 7 below shows that the type is put back even when an exception leaves the set-up.
    EXPECT_EQ(typesSeen, QList<int>{6});
    EXPECT_EQ(chamber.GetTypeCode(), 7);
    EXPECT_EQ(view.count(), 1) << "no page after the one that failed";
}

TEST_F(ChamberViewTest, APageThatCannotBeMadeEndsTheSetUpWithoutImages)
{
    int made = 0;
    SectionViewClasses::Register(QString::fromLatin1(CBaseGridRT::kClassName), [&made](CZEFDoc* doc) -> QWidget* {
        return ++made == 1 ? new CBaseGridRT(doc) : nullptr;
    });
    CCamereMiscela& chamber = Unit({10, 8, 10});
    CCameraMiscelaView view(&document);
    Open(view, chamber);
    EXPECT_EQ(capture.texts(), QStringList{"Unable to create tabview"});
    EXPECT_EQ(made, 2) << "no third page is tried";
    ASSERT_EQ(view.count(), 1);
    // The page that was made keeps its section but gets no icon, unlike the tabs of a complete
    // set-up.
    EXPECT_TRUE(view.tabIcon(0).isNull());
    EXPECT_EQ(Page(view, 0)->m_pSect, &chamber);
    document.RemoveView(&view);
}

// The unit is 30 mm narrower net than outside: two profiles of 40 mm out, one panel of 50 mm in.
TEST_F(ChamberViewTest, AWideUnitTakesTheDamperExecutionAgainOnARecompute)
{
    const struct
    {
        const char* what;
        // Outside width. 3380 - 30 = 3350 mm net is the first width that takes the execution
        // again; 3379 gives 3349 and does not.
        double width;
        int hint;
        int told;
    } cases[] = {
        {"3350 mm net", 3380.0, HintRecompute, 1},
        {"3349 mm net", 3379.0, HintRecompute, 0},
        {"wider", 4000.0, HintRecompute, 1},
        {"another hint", 4000.0, HintWriteGrids, 0},
    };
    for (const auto& c : cases) {
        offer.EditUnit().m_dWidth = offer.EditUnit().m_dReturnWidth = c.width;
        ToldChamber chamber(6, true);
        // This chamber is not built by Unit, so its offer and position are set by hand.
        chamber.m_pUnit = &offer;
        chamber.SetPosition(1);
        CCameraMiscelaView view(&document);
        Open(view, chamber);
        chamber.SetAccessoryValue(21, 52);
        // Emptied after the value is set, so that the list holds just what the hint brings about.
        chamber.told.clear();
        const CHintObj recompute(1);
        document.UpdateAllViews(nullptr, c.hint, &recompute);
        // A count and a value: told copies of the pair {21, 52}, so 0 gives an empty list.
        const QList<std::pair<int, int>> expected(c.told, {21, 52});
        EXPECT_EQ(chamber.told, expected) << c.what;
        document.RemoveView(&view);
    }
}
