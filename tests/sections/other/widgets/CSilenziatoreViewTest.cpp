/*
 * Drives the silencer's form against a real section of the sample unit. The fixture puts a logging
 * view on a document and swaps in a counting grid handler, so a choice made in the grid can be
 * followed three ways: into the section, back into the form's fields, and out to the unit. The
 * flow of air changes the same fields when a recompute hint arrives.
 */
#include "sections/other/widgets/CSilenziatoreView.h"

#include "app/DocumentView.h"
#include "controls/CEditH.h"
#include "offer/CZEFDoc.h"
#include "sections/base/SectionChangedNotifier.h"
#include "sections/other/SampleSilencerTest.h"
#include "support/GridChoice.h"
#include "support/ReviewImages.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>

#include <memory>

namespace {

using V = CSilenziatoreView;

// Counts the hints that reach the document's views.
struct HintLog : DocumentView
{
    void OnUpdate(DocumentView*, int hint, const UpdateHint*) override { hints.append(hint); }
    QList<int> hints;
};

class SilencerViewTest : public SampleSilencerTest
{
protected:
    void SetUp() override
    {
        SampleSilencerTest::SetUp();
        // The offer outlives this document, a member of the fixture, so TearDown has to take the
        // pointer out again before the document is destroyed.
        offer.EditSession().m_pDoc = &document;
        document.AddView(&log);
        // The handler is shared beyond this fixture and captures `this`. The one it replaces is
        // kept and put back in TearDown, or a later grid change would call into a destroyed test.
        previousHandler = SetGridValueChangedHandler([this] { ++unitRecomputes; });
    }
    void TearDown() override
    {
        SetGridValueChangedHandler(previousHandler);
        document.RemoveView(&log);
        offer.EditSession().m_pDoc = nullptr;
        SampleSilencerTest::TearDown();
    }

    std::unique_ptr<V> Open(CSilenziatore& silencer)
    {
        auto view = std::make_unique<V>(nullptr);
        // The section and its type code have to be in place before OnInitialUpdate, which fills
        // the form from them.
        view->m_pSect = &silencer;
        view->m_nTypeCode = silencer.GetTypeCode();
        view->OnInitialUpdate();
        // Qt reports children of an unshown window as not visible, so without this the checks for
        // hidden controls would pass whatever the form did.
        view->show();
        return view;
    }

    static QString Text(const V& view, int id) { return qobject_cast<QLineEdit*>(view.Control(id))->text(); }

    CZEFDoc document;
    HintLog log;
    int unitRecomputes = 0;
    SectionChangedHandler previousHandler;
};

} // namespace

TEST_F(SilencerViewTest, ShowsTheLengthAndPressureDropOfTheChosenSplitters)
{
    CSilenziatore& silencer = AddSilencer();
    auto view = Open(silencer);
    EXPECT_EQ(view->DialogId(), 242);
    EXPECT_EQ(view->Grid().Grid().GetRowCount(), 1) << "one row per accessory kind";
    EXPECT_EQ(Text(*view, V::IDC_LENGTH), QStringLiteral("1000"));
    // 0.8 × 10^1.95 Pa
    EXPECT_EQ(Text(*view, V::IDC_PRESSURE_DROP), QStringLiteral("71"));
    EXPECT_EQ(qobject_cast<QLabel*>(view->Control(V::IDC_PRESSURE_DROP_CAPTION))->text(), QStringLiteral("Pressure drop"));

    // the octave bands and the splitter values stay hidden; the view button too
    for (const int id : {int(V::IDC_BANDS), int(V::IDC_SPLITTER_LENGTH), int(V::IDC_PASSAGE_WIDTH),
                         int(V::IDC_SPLITTER_LENGTH_CAPTION), int(V::IDC_PASSAGE_WIDTH_CAPTION), int(V::IDC_VIEW)})
        EXPECT_FALSE(view->Control(id)->isVisible()) << id;
    EXPECT_FALSE(view->Control(V::IDC_VIEW)->isEnabled());
    EXPECT_EQ(Text(*view, V::IDC_PASSAGE_WIDTH), QStringLiteral("100"));
    auto* bands = qobject_cast<QFrame*>(view->Control(V::IDC_BANDS));
    ASSERT_NE(bands, nullptr);
    for (int band = 0; band < 8; ++band) {
        // The band edits are found by object name, which is their control number written as text.
        auto* edit = bands->findChild<CEditH*>(QString::number(V::IDC_FIRST_BAND + band));
        ASSERT_NE(edit, nullptr) << band;
        EXPECT_TRUE(edit->text().isEmpty()) << "no data of the form's own";
    }
    // the numbers are shown, not typed
    for (const int id : {int(V::IDC_LENGTH), int(V::IDC_PRESSURE_DROP)}) {
        auto* edit = qobject_cast<QLineEdit*>(view->Control(id));
        EXPECT_TRUE(edit->isReadOnly()) << id;
        EXPECT_EQ(edit->cursor().shape(), Qt::ArrowCursor) << id;
    }
    SaveImageForReview(view->grab().toImage(), QStringLiteral("silencer-form"));
}

TEST_F(SilencerViewTest, ANewLengthRefreshesTheFormAndReachesTheUnitsViews)
{
    CSilenziatore& silencer = AddSilencer();
    auto view = Open(silencer);
    // The section is 100 mm longer than the length named by the choice: 600 gives 700. The drops
    // are 0.6, 1.0 and 1.2 times 89.125 Pa, shown as whole numbers.
    const struct
    {
        int value;
        const char* length;
        const char* drop;
    } cases[] = {{CSilenziatore::kLength600, "700", "53"},
                 {CSilenziatore::kLength1200, "1300", "89"},
                 {CSilenziatore::kLength1500, "1600", "107"}};
    for (const auto& c : cases) {
        // Opening the form and the previous choice may have left counts behind, so both start from
        // zero before the next choice.
        log.hints.clear();
        unitRecomputes = 0;
        ASSERT_TRUE(ChooseInGrid(view->Grid(), CSilenziatore::kLengthKind, c.value));
        EXPECT_EQ(silencer.GetAccessoryValue(CSilenziatore::kLengthKind), c.value);
        EXPECT_EQ(Text(*view, V::IDC_LENGTH), QString::fromLatin1(c.length)) << c.value;
        EXPECT_EQ(Text(*view, V::IDC_PRESSURE_DROP), QString::fromLatin1(c.drop)) << c.value;
        EXPECT_EQ(Text(*view, V::IDC_SPLITTER_LENGTH), QString::fromLatin1(c.length)) << "the stored length";
        EXPECT_EQ(log.hints.count(HintFanReselection), 1) << c.value;
        EXPECT_EQ(unitRecomputes, 1) << "the unit's length follows";
    }
}

TEST_F(SilencerViewTest, TheRecomputeHintShowsTheSectionAgain)
{
    CSilenziatore& silencer = AddSilencer();
    auto view = Open(silencer);
    // The flow is changed directly on the unit, which tells the form nothing; the hint on the next
    // line makes it read the section again. 71.3 × 0.2588 = 18.45, shown as 18.
    offer.EditUnit().m_nAirFlow = 5400;  // half the air: a quarter of the drop, 2^-1.95 = 0.2588
    view->OnUpdate(nullptr, HintRecompute, nullptr);
    EXPECT_EQ(Text(*view, V::IDC_PRESSURE_DROP), QStringLiteral("18"));
}
