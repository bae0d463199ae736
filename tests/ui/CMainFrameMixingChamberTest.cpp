/*
 * Drives the main window by command and checks the tab views it gives to mixing chamber sections,
 * with offers kept in SQLite and in PostgreSQL. A test adds sections, finds the chamber by its
 * type code, takes the section view at the same index and reaches a page by its tab number. Before
 * a save the unit gets its model, its calculated humidifiers and its price, in that order. Two of
 * the tests follow the pages' section pointers while the unit is emptied or replaced.
 */
#include "ui/SavingFrameFixture.h"
#include "ui/HumidifierForms.h"

#include "offer/COffer.h"
#include "platform/grid/GridCore.h"
#include "platform/uikit/CommandRouter.h"
#include "sections/base/CBaseSect.h"
#include "sections/mixing/CCamereMiscela.h"
#include "sections/mixing/widgets/CBaseGridRT.h"
#include "sections/mixing/widgets/CCameraMiscelaView.h"
#include "support/GridChoice.h"
#include "ui/CommandIds.h"

#include <QLineEdit>
#include <QPointer>
#include <QTest>

namespace {

// the palette's commands of the three chamber kinds and of a pack humidifier, complete on a model
constexpr int kAddOneDamperChamber = 31018;
constexpr int kAddTwoDamperChamber = 31019;
constexpr int kAddThreeDamperChamber = 31039;
constexpr int kAddPackHumidifier = 31006;
constexpr int kSampleModel = 4;

class MixingChamberFrameTest : public SavingFrameTest
{
protected:
    COffer& Offer() const { return *document.GetOffer(); }
    bool Run(int command) { return frame->Commands().execute(command); }

    // the index of the first section of the type in the unit, -1 without one
    int IndexOf(int type) const
    {
        for (int i = 0; i < Offer().GetSectionCount(); ++i) {
            if (Offer().GetSection(i)->GetTypeCode() == type)
                return i;
        }
        return -1;
    }
    CCameraMiscelaView* ViewAt(int index) const
    {
        // An index without a view, -1 included, makes value() give a null pointer, and
        // qobject_cast hands null through, so ViewAt(IndexOf(type)) can be checked once, on its
        // result.
        return qobject_cast<CCameraMiscelaView*>(frame->GetSectionViews().value(index));
    }
    static CBaseGridRT* Page(CCameraMiscelaView* view, int tab) { return dynamic_cast<CBaseGridRT*>(view->GetTabView(tab)); }
    static QString Shown(CBaseGridRT* page, int kind)
    {
        // Rows from 1 up count as found. A kind without a row gives an empty string, which cannot
        // match the number a test expects.
        const int row = page->Grid().Rows().FindKindRow(kind);
        return row > 0 ? page->Grid().Grid().GetValueRowCol(row, CSectionGrid::ValueColumn) : QString();
    }
    static QLineEdit* AirFlow(CBaseGridRT* page) { return qobject_cast<QLineEdit*>(page->Control(CBaseGridRT::IDC_AIR_FLOW)); }
};

TEST_P(MixingChamberFrameTest, EveryChamberKindHasItsTabViewAndAPageChoiceRecomputesTheUnit)
{
    for (const int command : {kAddOneDamperChamber, kAddTwoDamperChamber, kAddThreeDamperChamber})
        ASSERT_TRUE(Run(command)) << command;
    const struct
    {
        int type;
        int tabs;
    } kinds[] = {{6, 1}, {7, 2}, {8, 3}};
    for (const auto& kind : kinds) {
        const int index = IndexOf(kind.type);
        ASSERT_GE(index, 0) << kind.type;
        CCameraMiscelaView* view = ViewAt(index);
        ASSERT_NE(view, nullptr) << kind.type;
        EXPECT_EQ(view->m_pSect, Offer().GetSection(index)) << kind.type;
        EXPECT_EQ(view->count(), kind.tabs) << kind.type;
    }

    // a choice on the third damper's page reaches the main window, which recomputes the unit
    // when it follows changes
    CBaseGridRT* page = Page(ViewAt(IndexOf(8)), 2);
    ASSERT_NE(page, nullptr);
    // The value changes from row to row, so the later choices are real changes: 406 with the
    // switch off leaves the unit alone, and 405 with it on again recomputes.
    const struct
    {
        bool onChange;
        int value;
        bool recomputed;
    } choices[] = {{true, 405, true}, {false, 406, false}, {true, 405, true}};
    for (const auto& choice : choices) {
        frame->SetRecomputeOnChange(choice.onChange);
        // Cleared after the switch is set, so a recompute hint found below comes from the choice
        // and not from the switch. Here view is the fixture's member; the chamber view of that
        // name ended with the loop above.
        view.hints.clear();
        ASSERT_TRUE(ChooseInGrid(page->Grid(), 157, choice.value));
        EXPECT_EQ(view.hints.contains(HintUnitRecomputed), choice.recomputed) << choice.onChange;
    }
}

// Each page's choices and the damper sections' air flows typed on their pages are saved and shown
// again when the offer is opened from the database.
TEST_P(MixingChamberFrameTest, ThePagesChoicesAndAirFlowsComeBackWithTheOffer)
{
    ASSERT_TRUE(Run(kAddPackHumidifier));
    ASSERT_TRUE(Run(kAddThreeDamperChamber));
    frame->ApplySelectedModel(kSampleModel);
    // A failed ASSERT inside a helper only leaves the helper. The wrapper stops the test as well,
    // before the readiness check can fail for a less clear reason.
    ASSERT_NO_FATAL_FAILURE(CalculateHumidifiersInTheirForms(*frame, Offer()));
    ASSERT_TRUE(Offer().AreAllSectionsReady());
    const int index = IndexOf(8);
    CCameraMiscelaView* view = ViewAt(index);
    ASSERT_NE(view, nullptr);
    frame->show();
    frame->OnShowSectionView(index);

    // the chamber's actuator, the recirculation damper's blades, the outdoor damper's actuator
    const struct
    {
        int tab;
        int kind;
        int value;
        const char* airFlow;
    } typed[] = {{0, 125, 326, nullptr}, {1, 223, 908, "1750"}, {2, 157, 405, "2600"}};
    for (const auto& t : typed) {
        view->setCurrentIndex(t.tab);
        CBaseGridRT* page = Page(view, t.tab);
        ASSERT_TRUE(ChooseInGrid(page->Grid(), t.kind, t.value)) << t.tab;
        if (t.airFlow) {
            QLineEdit* edit = AirFlow(page);
            edit->setFocus();
            // Typed keys go in at the cursor, so the old figure is selected first and 1750
            // replaces it instead of joining its digits.
            edit->selectAll();
            QTest::keyClicks(edit, QString::fromLatin1(t.airFlow));
        }
    }
    auto* chamber = dynamic_cast<CCamereMiscela*>(Offer().GetSection(index));
    ASSERT_NE(chamber, nullptr);
    EXPECT_DOUBLE_EQ(chamber->m_pDamper2->airFlowM3h, 1750.0);
    // Nothing takes the focus from the last edit after its keys, so 2600 has to reach the section
    // while it is typed, without Enter or a change of page.
    EXPECT_DOUBLE_EQ(chamber->m_pDamper3->airFlowM3h, 2600.0);

    Offer().CreateDetailDump();
    ASSERT_TRUE(Offer().HasPrice());
    ASSERT_TRUE(Run(CommandId::SaveOffer));
    // The key is read now because the new unit empties the offer. The count of 0 below shows that
    // what is checked later came from the database.
    const qint32 offer = Offer().Header().m_nIdOffer;
    ASSERT_TRUE(Run(CommandId::NewUnit));
    ASSERT_EQ(Offer().GetSectionCount(), 0);
    ASSERT_TRUE(frame->OnOpenOfferById(offer));

    const int reopened = IndexOf(8);
    ASSERT_EQ(reopened, index);
    view = ViewAt(reopened);
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->count(), 3);
    for (const auto& t : typed) {
        CBaseGridRT* page = Page(view, t.tab);
        EXPECT_EQ(page->m_pSect->GetAccessoryValue(t.kind), t.value) << t.tab;
        EXPECT_EQ(Shown(page, t.kind), QString::number(t.value)) << t.tab;
        if (t.airFlow) {
            EXPECT_EQ(AirFlow(page)->text(), QLatin1String(t.airFlow)) << t.tab;
        }
    }
}

TEST_P(MixingChamberFrameTest, RemovedChamberPagesLetGoOfTheirSectionsBeforeTheyAreDeleted)
{
    ASSERT_TRUE(Run(kAddPackHumidifier));
    ASSERT_TRUE(Run(kAddTwoDamperChamber));
    frame->ApplySelectedModel(kSampleModel);
    // QPointer turns null when the page is deleted, so the checks below can tell a page still
    // waiting for its deletion from one that is gone.
    const QPointer<CBaseGridRT> damperPage = Page(ViewAt(IndexOf(7)), 1);
    ASSERT_NE(damperPage->m_pSect, nullptr);

    // the views go before the sections (a new unit, an opened offer); the pages wait for their
    // deferred deletion meanwhile and must not reach the sections going next
    frame->OnRemoveSectionViews();
    ASSERT_FALSE(damperPage.isNull());
    EXPECT_EQ(damperPage->m_pSect, nullptr);
    while (Offer().GetSectionCount() > 0)
        Offer().DeleteSectionAt(0);
    document.UpdateAllViews(nullptr, HintSectionsLoaded);
    EXPECT_EQ(damperPage->m_pSect, nullptr);
}

TEST_P(MixingChamberFrameTest, AnOfferOpenedOverAUnitWithAChamberGivesItsPagesTheNewSections)
{
    ASSERT_TRUE(Run(kAddPackHumidifier));
    ASSERT_TRUE(Run(kAddTwoDamperChamber));
    frame->ApplySelectedModel(kSampleModel);
    ASSERT_NO_FATAL_FAILURE(CalculateHumidifiersInTheirForms(*frame, Offer()));
    ASSERT_TRUE(Offer().AreAllSectionsReady());
    Offer().CreateDetailDump();
    ASSERT_TRUE(Run(CommandId::SaveOffer));
    const qint32 offer = Offer().Header().m_nIdOffer;

    // The first opening replaces the unit built here, the second a unit that was itself loaded.
    ASSERT_TRUE(frame->OnOpenOfferById(offer));
    ASSERT_TRUE(frame->OnOpenOfferById(offer));

    CCameraMiscelaView* view = ViewAt(IndexOf(7));
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->count(), 2);
    for (int tab = 0; tab < view->count(); ++tab) {
        const CBaseSect* section = Page(view, tab)->m_pSect;
        ASSERT_NE(section, nullptr) << tab;
        // Read through the page's own pointer: the section it holds has to name the document's
        // present offer as its unit.
        EXPECT_EQ(section->m_pUnit, &Offer()) << tab;
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, MixingChamberFrameTest, testing::Values(DbEngine::SQLite, DbEngine::PostgreSQL),
                         EngineName);

} // namespace
