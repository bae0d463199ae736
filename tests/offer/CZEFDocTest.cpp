/*
 * Drives a CZEFDoc without any window: recording views and a recording report object note what the
 * document sends them, and the tests compare those notes with the expected values. Hints raised by
 * UpdateAllViews, AddSection, SendVentHint and BuildOfferReport arrive in the attached views'
 * OnUpdate. OnNewDocument has to come before anything that needs an offer, because a document just
 * constructed has none. A MessageCapture must exist before the call whose message box it is to
 * catch. The parameterised suite near the end runs the three command-update handlers over a table
 * of unit states.
 */
#include "offer/CZEFDoc.h"

#include "app/CVentHint.h"
#include "app/DocumentView.h"
#include "offer/OfferPrinting.h"
#include "offer/COffer.h"
#include "platform/commands/CommandState.h"
#include "platform/messages/MessageBox.h"
#include "sections/base/CBaseSect.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// One call of OnUpdate, reduced to plain values. The two flags are copied out of the fan hint
// because nothing here keeps the sender's object alive until the assertions run; after the call,
// vent serves only for a comparison with null.
struct ReceivedHint
{
    DocumentView* sender = nullptr;
    int hint = 0;
    const CVentHint* vent = nullptr;
    bool beforeSplit = false;
    bool sectionFlag = false;
};

// A view that records the hints it is given; a test may make it act while it answers.
class RecordingView : public DocumentView
{
public:
    void OnUpdate(DocumentView* sender, int hint, const UpdateHint* object) override
    {
        // The cast gives null both when no object came with the hint and when the object is of
        // another type, so a null vent means no fan hint and the flags keep their false defaults.
        ReceivedHint received{sender, hint, dynamic_cast<const CVentHint*>(object)};
        if (received.vent) {
            received.beforeSplit = received.vent->m_bBeforeSplit;
            received.sectionFlag = received.vent->m_bSectionFlag;
        }
        hints.append(received);
        // The hint is stored before the callback runs, so a callback may read hints.last(). An
        // empty std::function tests as false, which leaves a plain recording view.
        if (whenUpdated)
            whenUpdated();
    }

    // Keeps the order of arrival, so one comparison checks which hints came, how many and in what
    // sequence.
    QList<int> hintNumbers() const
    {
        QList<int> numbers;
        for (const ReceivedHint& received : hints)
            numbers.append(received.hint);
        return numbers;
    }

    QList<ReceivedHint> hints;
    std::function<void()> whenUpdated;
};

// The report code as the document sees it: it records what it is given and when.
class RecordingPrinting : public OfferPrinting
{
public:
    // The log is held by reference so that a view's callback can write to the same list; that is
    // what makes the order of hint and report visible. The list has to outlive this object.
    explicit RecordingPrinting(QStringList& log) : m_log(log) {}

    void BuildReport(COffer& offer, CPrnGridView* view, int mode, WaitIndicator* wait,
                     ProgressIndicator* progress) override
    {
        m_log.append(QStringLiteral("report"));
        reportOffer = &offer;
        reportView = view;
        reportMode = mode;
        reportWait = wait;
        reportProgress = progress;
    }
    int ShowPriceDetail(COffer& offer, int mode) override
    {
        m_log.append(QStringLiteral("detail"));
        detailOffer = &offer;
        detailMode = mode;
        return detailResult;
    }

    // Null and -1 differ from what the test passes in, so a call that never came cannot look like
    // a recorded one.
    COffer* reportOffer = nullptr;
    CPrnGridView* reportView = nullptr;
    int reportMode = -1;
    WaitIndicator* reportWait = nullptr;
    ProgressIndicator* reportProgress = nullptr;
    COffer* detailOffer = nullptr;
    int detailMode = -1;
    // Set by a test before the call, to follow the value back through PrintPriceDetail.
    int detailResult = 0;

private:
    QStringList& m_log;
};

} // namespace

TEST(CZEFDoc, ANewDocumentOwnsANewOfferLinkedToIt)
{
    CZEFDoc document;
    EXPECT_EQ(document.GetOffer(), nullptr);
    // Any value but -1 will do here: the -1 expected at the end then proves that OnNewDocument
    // wrote the key, not that it was so from the start.
    document.m_nCopyUnitKey = 12;

    document.OnNewDocument();

    ASSERT_NE(document.GetOffer(), nullptr);
    // The link goes both ways: the document holds the offer and the offer's session points back to
    // the document.
    EXPECT_EQ(document.GetOffer()->Session().m_pDoc, &document);
    EXPECT_EQ(document.GetOffer()->Header().m_nIdOffer, -1);
    EXPECT_EQ(document.GetOffer()->GetSectionCount(), 0);
    EXPECT_EQ(document.m_nCopyUnitKey, -1);
}

TEST(CZEFDoc, AnAddedSectionIsReturnedAndEveryViewHearsOfIt)
{
    CZEFDoc document;
    document.OnNewDocument();
    RecordingView first;
    RecordingView second;
    document.AddView(&first);
    document.AddView(&second);
    platform::MessageCapture messages;

    CBaseSect* section = document.AddSection(24, -1);

    // A fatal check, since the lines after it dereference the section.
    ASSERT_NE(section, nullptr);
    EXPECT_EQ(section->GetTypeCode(), 24);
    EXPECT_EQ(document.GetOffer()->GetSection(0), section);
    for (const RecordingView* view : {&first, &second}) {
        ASSERT_EQ(view->hints.size(), 1);
        EXPECT_EQ(view->hints[0].hint, HintSectionAdded);
        // A null sender excludes no view, which is why both views get the hint.
        EXPECT_EQ(view->hints[0].sender, nullptr);
    }
    EXPECT_TRUE(messages.texts().isEmpty());
}

TEST(CZEFDoc, ASectionTheFactoryCannotMakeIsReportedAndChangesNothing)
{
    CZEFDoc document;
    document.OnNewDocument();
    // Added before the view is attached, so its own hint is not recorded. The count of 1 at the
    // end then shows that a refused code neither adds a section nor removes the one there.
    ASSERT_NE(document.AddSection(24, -1), nullptr);
    RecordingView view;
    document.AddView(&view);

    for (const int code : {27, 28, 30, 31, 0, 33}) {
        // A new capture for each code keeps the lists apart; comparing with a list of one entry
        // also fails if the message appears twice.
        platform::MessageCapture messages;
        EXPECT_EQ(document.AddSection(code, -1), nullptr) << code;
        EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("Impossibile aggiungere nuova sezione")}) << code;
    }
    EXPECT_EQ(document.GetOffer()->GetSectionCount(), 1);
    EXPECT_TRUE(view.hints.isEmpty());
}

// OnNewDocument is left out on purpose: the missing offer has to end in the same null result and
// the same message as a code that cannot be made.
TEST(CZEFDoc, WithoutAnOfferNoSectionIsAdded)
{
    CZEFDoc document;
    platform::MessageCapture messages;
    EXPECT_EQ(document.AddSection(24, -1), nullptr);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("Impossibile aggiungere nuova sezione")});
}

TEST(CZEFDoc, HintsGoToEveryViewButTheSender)
{
    CZEFDoc document;
    RecordingView sender;
    RecordingView other;
    document.AddView(&sender);
    document.AddView(&other);
    // Attached a second time, the view still gets hint 4 once, and the single RemoveView below is
    // enough to detach it.
    document.AddView(&other);

    document.UpdateAllViews(&sender, 4);

    EXPECT_TRUE(sender.hints.isEmpty());
    ASSERT_EQ(other.hints.size(), 1);
    EXPECT_EQ(other.hints[0].sender, &sender);
    EXPECT_EQ(other.hints[0].hint, 4);

    document.RemoveView(&other);
    document.UpdateAllViews(nullptr, 5);
    // The first update skipped this view as the sender; the second has a null sender and reaches
    // it, so it holds just 5. The other view keeps the 4 from before its removal.
    EXPECT_EQ(sender.hintNumbers(), QList<int>{5});
    EXPECT_EQ(other.hintNumbers(), QList<int>{4});
}

TEST(CZEFDoc, AViewRemovedWhileAnotherAnswersGetsNoHint)
{
    CZEFDoc document;
    RecordingView first;
    RecordingView second;
    document.AddView(&first);
    document.AddView(&second);
    // The views are called in the order they were attached, so the second is removed while its
    // turn is still to come. The update therefore has to cope with a view list that changes during
    // the pass.
    first.whenUpdated = [&] { document.RemoveView(&second); };

    document.UpdateAllViews(nullptr, 3);

    EXPECT_EQ(first.hintNumbers(), QList<int>{3});
    EXPECT_TRUE(second.hints.isEmpty());
}

TEST(CZEFDoc, TheFanHintCarriesBothFlags)
{
    CZEFDoc document;
    RecordingView view;
    document.AddView(&view);

    // The two calls use opposite values, so flags that were swapped or tied together would fail
    // one half of the checks.
    document.SendVentHint(true, false);
    document.SendVentHint(false, true);

    ASSERT_EQ(view.hints.size(), 2);
    for (const ReceivedHint& received : view.hints) {
        EXPECT_EQ(received.hint, HintFanReselection);
        EXPECT_NE(received.vent, nullptr);
    }
    EXPECT_TRUE(view.hints[0].beforeSplit);
    EXPECT_FALSE(view.hints[0].sectionFlag);
    EXPECT_FALSE(view.hints[1].beforeSplit);
    EXPECT_TRUE(view.hints[1].sectionFlag);
}

TEST(CZEFDoc, TheReportAndThePriceDetailGoToTheReportCode)
{
    CZEFDoc document;
    document.OnNewDocument();
    QStringList log;
    RecordingView view;
    // Writes to the list that the report object also uses. It can read the last hint because
    // OnUpdate stores before it calls back.
    view.whenUpdated = [&] { log.append(QStringLiteral("hint %1").arg(view.hints.last().hint)); };
    document.AddView(&view);
    RecordingPrinting printing(log);
    document.SetOfferPrinting(&printing);
    // the document only passes the windows on; they are never reached through it
    char reportWindow = 0;
    char waitWindow = 0;
    char statusBar = 0;
    // Three separate chars give three addresses that are not null, so the comparisons below can
    // tell a pointer that was passed on from the null defaults of RecordingPrinting.
    auto* reportView = reinterpret_cast<CPrnGridView*>(&reportWindow);
    auto* wait = reinterpret_cast<WaitIndicator*>(&waitWindow);
    auto* progress = reinterpret_cast<ProgressIndicator*>(&statusBar);

    document.BuildOfferReport(reportView, 2, wait, progress);
    printing.detailResult = 7;
    EXPECT_EQ(document.PrintPriceDetail(1), 7);

    // The order matters: the views hear hint 9 before the report is built, so they can act on the
    // offer before the report code gets it.
    EXPECT_EQ(log, (QStringList{QStringLiteral("hint 9"), QStringLiteral("report"), QStringLiteral("detail")}));
    EXPECT_EQ(printing.reportOffer, document.GetOffer());
    EXPECT_EQ(printing.reportView, reportView);
    EXPECT_EQ(printing.reportMode, 2);
    EXPECT_EQ(printing.reportWait, wait);
    EXPECT_EQ(printing.reportProgress, progress);
    EXPECT_EQ(printing.detailOffer, document.GetOffer());
    EXPECT_EQ(printing.detailMode, 1);
}

// SetOfferPrinting is never called here. The hint still goes out, nothing is built, and the price
// detail answers 0.
TEST(CZEFDoc, WithoutReportCodeTheViewsStillHearOfTheReport)
{
    CZEFDoc document;
    document.OnNewDocument();
    RecordingView view;
    document.AddView(&view);

    document.BuildOfferReport(nullptr, 0, nullptr, nullptr);

    EXPECT_EQ(view.hintNumbers(), QList<int>{HintReportAboutToBeBuilt});
    EXPECT_EQ(document.PrintPriceDetail(0), 0);
}

namespace {

// Empty adds no section. The other two add one loaded section and differ only in whether it has
// been calculated.
enum class UnitState { Empty, Complete, Incomplete };

// One row of the table: a name, the unit's state in four inputs, and the two expected answers. The
// name becomes part of the test's name, so it has to be unique and may hold only letters and
// digits.
struct EnablerCase
{
    const char* name;
    UnitState unit;
    bool productionMode;
    bool priced;
    bool glossaryLines;
    bool priceCalculation;  // expected states
    bool print;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// EnablerCase; without it a failure prints the raw bytes of the struct.
void PrintTo(const EnablerCase& c, std::ostream* os) { *os << c.name; }

class CZEFDocEnablers : public testing::TestWithParam<EnablerCase>
{
};

// Gives the handler a fresh CommandState and returns what it left there, so one handler's answer
// cannot carry over to the next.
bool Enabled(const CZEFDoc& document, void (CZEFDoc::*handler)(platform::CommandState&) const)
{
    platform::CommandState state;
    (document.*handler)(state);
    return state.enabled;
}

} // namespace

TEST_P(CZEFDocEnablers, PriceAndPrintCommands)
{
    const EnablerCase& c = GetParam();
    CZEFDoc document;
    document.OnNewDocument();
    COffer& offer = *document.GetOffer();
    if (c.unit != UnitState::Empty) {
        CBaseSect* section = document.AddSection(24, -1);
        ASSERT_NE(section, nullptr);
        section->m_state.loaded = true;
        section->m_state.calculated = c.unit == UnitState::Complete;
    }
    offer.EditSession().m_bProductionMode = c.productionMode;
    // Without this the price stays as the new offer has it, which the table counts as unpriced.
    if (c.priced)
        offer.EditFigures().m_curUnitPrice = Currency(1200, 0);
    if (c.glossaryLines) {
        przgloss line;
        line.DESCR = QStringLiteral("Commissioning");
        line.PREZZO = Currency(300, 0);
        offer.EditLines().m_arrGlossaryLines.append(line);
    }

    EXPECT_EQ(Enabled(document, &CZEFDoc::OnUpdatePriceCalculation), c.priceCalculation);
    // Print and print preview share one expected value, because both follow the same condition.
    EXPECT_EQ(Enabled(document, &CZEFDoc::OnUpdatePrint), c.print);
    EXPECT_EQ(Enabled(document, &CZEFDoc::OnUpdatePrintPreview), c.print);
}

// The rows add up to two rules. Price calculation needs a complete unit outside production mode;
// an existing price or glossary lines make no difference. Printing a unit with sections needs a
// price and no production mode, and an incomplete but priced unit still prints. Printing a unit
// without sections depends on its glossary lines alone: they print even in production mode, while
// the same lines do not help an unpriced unit that has sections.
INSTANTIATE_TEST_SUITE_P(
    States, CZEFDocEnablers,
    testing::Values(
        EnablerCase{"CompleteUnitWithoutPrice", UnitState::Complete, false, false, false, true, false},
        EnablerCase{"IncompleteUnit", UnitState::Incomplete, false, false, false, false, false},
        EnablerCase{"PricedUnit", UnitState::Complete, false, true, false, true, true},
        EnablerCase{"PricedUnitInProductionMode", UnitState::Complete, true, true, false, false, false},
        // a unit without sections has nothing to price
        EnablerCase{"EmptyUnitWithGlossaryLines", UnitState::Empty, false, false, true, false, true},
        EnablerCase{"EmptyUnitWithGlossaryLinesInProductionMode", UnitState::Empty, true, false, true, false, true},
        EnablerCase{"EmptyUnitWithoutGlossaryLines", UnitState::Empty, false, false, false, false, false},
        EnablerCase{"UnpricedUnitWithGlossaryLines", UnitState::Complete, false, false, true, true, false},
        EnablerCase{"PricedIncompleteUnit", UnitState::Incomplete, false, true, false, false, true}),
    [](const testing::TestParamInfo<EnablerCase>& info) { return std::string(info.param.name); });

TEST(CZEFDoc, WithoutAnOfferTheCommandsAreDisabled)
{
    // A const document can be used because the handlers are const members. It has no offer, so
    // each handler has to check for one before it looks at the price or the sections.
    const CZEFDoc document;
    EXPECT_FALSE(Enabled(document, &CZEFDoc::OnUpdatePriceCalculation));
    EXPECT_FALSE(Enabled(document, &CZEFDoc::OnUpdatePrint));
    EXPECT_FALSE(Enabled(document, &CZEFDoc::OnUpdatePrintPreview));
}
