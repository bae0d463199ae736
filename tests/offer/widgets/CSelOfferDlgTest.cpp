/*
 * Drives the page that picks a stored offer and one of its units, on two database engines. The
 * page reads the user, the language and the template mode as it opens, so a test sets these first
 * and calls OpenPage after. It then acts through the search fields, mouse and key events or the
 * page's own handlers, and reads the result from the lists, the selected keys, the document's
 * offer and the counters of the recording frame. GetSelection or OnOK settles the keys of the
 * choice; LoadSelection puts that offer and unit into an offer object.
 */
#include "offer/widgets/CSelOfferDlg.h"

#include "OfferSelectionFixture.h"
#include "app/AppGlobals.h"
#include "controls/CEditH.h"
#include "offer/widgets/CGXOfferWnd.h"
#include "platform/grid/GridQueryCore.h"
#include "platform/messages/MessageBox.h"
#include "support/SampleLanguages.h"

#include <QApplication>
#include <QDate>
#include <QHeaderView>
#include <QPushButton>
#include <QTest>
#include <QDialog>
#include <QVBoxLayout>

namespace {

// Each test starts from four offers and four units: acme has two units, north and percent one
// each, and bruno's offer none. The tests compare whole key lists and totals, so another sample
// row here changes many expectations.
class CSelOfferDlgTest : public OfferSelectionTest
{
protected:
    void SetUp() override
    {
        OfferSelectionTest::SetUp();
        // A return in the base SetUp ends only the base function, so the same check is needed
        // again before rows are added.
        if (IsSkipped() || HasFatalFailure())
            return;
        // The names and numbers are picked for the searches: two customers differ from "acme" in
        // case, two hold a wildcard character of SQL, and one number is stored with spaces around
        // it.
        acme = AddUserOffer(QStringLiteral("anna"), QStringLiteral("Acme Oy"), QStringLiteral("17"));
        acmeUnits = {AddUnit(Offers(), acme, 1), AddUnit(Offers(), acme, 2)};
        north = AddUserOffer(QStringLiteral("anna"), QStringLiteral("ACME_North"), QStringLiteral("9"), 2023);
        northUnits = {AddUnit(Offers(), north, 1)};
        percent = AddUserOffer(QStringLiteral("anna"), QStringLiteral("100% Air"), QStringLiteral(" 5 "));
        percentUnit = AddUnit(Offers(), percent, 1);
        // The same customer under another user: if the page stopped filtering by user, this key
        // would turn up in the lists compared below.
        AddUserOffer(QStringLiteral("bruno"), QStringLiteral("Acme Oy"), QStringLiteral("99"));
    }

    // the page as the start sheet opens it
    std::unique_ptr<CSelOfferDlg> OpenPage()
    {
        // The page works on the fixture's document and frame, which outlive it because it is a
        // local of the test body.
        auto page = std::make_unique<CSelOfferDlg>(document, frame);
        page->resize(800, 500);
        // An ASSERT can't be used in a function that returns a value, so a failure here is
        // recorded and the test goes on.
        EXPECT_TRUE(page->OnInitDialog());
        return page;
    }

    // Reads the keys from the top row down, so a comparison checks the order as well as the
    // content. Data rows count from 1.
    static QList<qint32> Keys(const CGXOfferWnd& list)
    {
        QList<qint32> keys;
        for (int row = 1; row <= list.GetRowCount(); ++row)
            keys.append(list.GetRowKey(row));
        return keys;
    }

    // Column 2 is used because column 1 of the offers list is hidden. This moves the current cell
    // without a mouse event; a test about clicks calls OnLButtonUp after it.
    static void Choose(CGXOfferWnd& list, int row) { list.Grid().SetCurrentCell(row, 2); }

    // Keys as returned when the rows are added, so they are set anew for each test; -1 stands for
    // no row.
    qint32 acme = -1;
    qint32 north = -1;
    qint32 percent = -1;
    qint32 percentUnit = -1;
    QList<qint32> acmeUnits;
    QList<qint32> northUnits;
};

// The order is by descending text: '9' is above '1', and a leading space is below both digits.
// Both engines must give the same order.
TEST_P(CSelOfferDlgTest, ListsTheUsersOffersByNumberAndTheUnitsOfTheFirst)
{
    const auto page = OpenPage();

    // PROGRS is text: "9" sorts before "17", " 5 " last
    EXPECT_EQ(Keys(page->OfferList()), (QList<qint32>{north, acme, percent}));
    EXPECT_EQ(Keys(page->UnitList()), northUnits);
    // Opening alone chooses the first offer and its first unit; no click or OK has happened yet.
    EXPECT_EQ(page->m_nSelectedOffer, north);
    EXPECT_EQ(page->m_nSelectedUnit, northUnits.first());
    EXPECT_EQ(page->UnitList().QueryGrid().GetFieldValue(1, 3).toString(), QStringLiteral("AHU 1"));
    EXPECT_TRUE(page->OfferList().Grid().IsColHidden(1));
    EXPECT_EQ(frame.cancelled, 0);
}

// Setting the text is enough to run the search. As wildcards, "acme%" and "a_me" would each find
// acme and north, so their empty results show that the typed text is escaped.
TEST_P(CSelOfferDlgTest, CustomerSearchMatchesTheStartWithoutRegardToCaseAndTakesWildcardsLiterally)
{
    const auto page = OpenPage();
    const struct
    {
        const char* text;
        QList<qint32> offers;
    } cases[] = {
        {"acme", {north, acme}},
        {"ACME_", {north}},
        {"acme%", {}},       // "%" is a character, not any text
        {"a_me", {}},        // "_" is a character, not any character
        {"100%", {percent}},
        {"cme", {}},         // the start of the name only
        {"", {north, acme, percent}},
    };
    // All cases run on one page, so each search has to start from the full list: "100%" must find
    // percent although "a_me" before it left no rows.
    for (const auto& c : cases) {
        page->CustomerEdit().setText(QString::fromUtf8(c.text));
        EXPECT_EQ(Keys(page->OfferList()), c.offers) << c.text;
    }
}

TEST_P(CSelOfferDlgTest, NumberSearchNarrowsToTheYearAndReplacesTheCustomerSearch)
{
    const auto page = OpenPage();
    page->CustomerEdit().setText(QStringLiteral("100"));
    ASSERT_EQ(Keys(page->OfferList()), QList<qint32>{percent});

    page->YearEdit().setText(QStringLiteral("2024"));
    // The customer field still holds "100", which acme's name doesn't start with, so finding acme
    // shows that the number search drops the customer search.
    page->NumberEdit().setText(QStringLiteral("1"));
    EXPECT_EQ(Keys(page->OfferList()), QList<qint32>{acme});  // "17" of 2024; "9" is of 2023

    // An empty number lifts the year too: north of 2023 is back while the year field still says
    // 2024.
    page->NumberEdit().setText(QString());
    EXPECT_EQ(Keys(page->OfferList()), (QList<qint32>{north, acme, percent}));
}

// A number typed whole chooses that offer of the year, on the unit the list chose in it; a part
// of a number narrows the list and OK takes the offer and unit chosen there.
TEST_P(CSelOfferDlgTest, ATypedNumberChoosesThatOfferOfTheYearOnTheUnitChosen)
{
    const auto page = OpenPage();
    // Puts the list on north, so that the choice of percent below can only come from the number
    // typed.
    Choose(page->OfferList(), 1);

    page->YearEdit().setText(QStringLiteral("2024"));
    page->NumberEdit().setText(QStringLiteral("5"));  // stored as " 5 "
    page->OnOK();
    EXPECT_EQ(page->m_nSelectedOffer, percent);
    EXPECT_EQ(page->m_nSelectedUnit, percentUnit) << "the list follows the offer found";
    EXPECT_EQ(frame.finished, 1);

    // No offer has the whole number "1", so the selection falls back to the rows chosen in the
    // narrowed lists.
    page->NumberEdit().setText(QStringLiteral("1"));  // "17" of 2024
    ASSERT_EQ(Keys(page->OfferList()), QList<qint32>{acme});
    Choose(page->UnitList(), 2);
    EXPECT_TRUE(page->GetSelection());
    EXPECT_EQ(page->m_nSelectedOffer, acme);
    EXPECT_EQ(page->m_nSelectedUnit, acmeUnits[1]);
    // Now the number is whole and names acme itself; the second unit must still be taken, not
    // reset to the first.
    page->NumberEdit().setText(QStringLiteral("17"));
    Choose(page->UnitList(), 2);
    EXPECT_TRUE(page->GetSelection());
    EXPECT_EQ(page->m_nSelectedUnit, acmeUnits[1]);
    page->NumberEdit().setText(QStringLiteral("5"));
    // The last selection made is the one LoadSelection uses, so the offer loaded below is percent
    // and not acme.
    ASSERT_TRUE(page->GetSelection());

    COffer& offer = *document.GetOffer();
    ASSERT_TRUE(page->LoadSelection(offer));
    EXPECT_EQ(offer.Header().m_nIdOffer, percent);
    EXPECT_EQ(offer.Units().m_nIdUnitRow, percentUnit);

    page->NumberEdit().setText(QStringLiteral("9"));  // "9" is an offer of 2023
    EXPECT_FALSE(page->GetSelection());
    // With nothing selected OK must not end the sheet: the counter stays at 1, from the first OK
    // above.
    page->OnOK();
    EXPECT_EQ(frame.finished, 1);
}

TEST_P(CSelOfferDlgTest, ClickingAnotherOfferReloadsItsUnitsAndTheChoiceLoads)
{
    const auto page = OpenPage();
    Choose(page->OfferList(), 2);
    // The handler is called directly, as at the end of a click, and loads the units of the row
    // that is now current.
    page->OnLButtonUp();
    ASSERT_EQ(Keys(page->UnitList()), acmeUnits);

    Choose(page->UnitList(), 2);
    page->OnLButtonUp();  // the same offer: the units stay, the second one is chosen
    // Reloading the units here would put the choice back on the first row, and the user could
    // never pick another unit with the mouse.
    EXPECT_EQ(page->UnitList().GetSelectedRow(), 2);
    EXPECT_TRUE(page->GetSelection());
    EXPECT_EQ(page->m_nSelectedOffer, acme);
    EXPECT_EQ(page->m_nSelectedUnit, acmeUnits[1]);

    COffer& offer = *document.GetOffer();
    ASSERT_TRUE(page->LoadSelection(offer));
    EXPECT_EQ(offer.Header().m_nIdOffer, acme);
    EXPECT_EQ(offer.Units().m_nIdUnitRow, acmeUnits[1]);
}

TEST_P(CSelOfferDlgTest, TheUnitsFollowTheOfferChosenWithTheKeyboard)
{
    const auto page = OpenPage();
    // The page has to be on screen before the list can take the focus and the key.
    page->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(page.get()));
    CGXOfferWnd& offers = page->OfferList();
    offers.setFocus();
    // Opening leaves row 1 current, so one step down reaches acme in row 2. No mouse handler runs
    // in this test, so the units must follow the change of row itself.
    QTest::keyClick(&offers, Qt::Key_Down);
    ASSERT_EQ(offers.GetSelectedRow(), 2);
    EXPECT_EQ(Keys(page->UnitList()), acmeUnits);

    page->OnOK();
    EXPECT_EQ(page->m_nSelectedOffer, acme);
    EXPECT_EQ(page->m_nSelectedUnit, acmeUnits.first());
    COffer& offer = *document.GetOffer();
    ASSERT_TRUE(page->LoadSelection(offer));
    EXPECT_EQ(offer.Units().m_nIdUnitRow, acmeUnits.first());

    // a search that leaves another offer current brings its units too
    page->CustomerEdit().setText(QStringLiteral("100"));
    EXPECT_EQ(Keys(page->UnitList()).size(), 1);
    EXPECT_EQ(page->m_nSelectedOffer, percent);
    // A search without a result must also empty the units, or the units of percent would stay
    // beside an empty offers list.
    page->CustomerEdit().setText(QStringLiteral("nobody"));
    EXPECT_TRUE(Keys(page->UnitList()).isEmpty());
}

// Units stand in their places with their letters, whatever their keys: a unit saved again takes a
// new key, and two units may share a reference.
TEST_P(CSelOfferDlgTest, UnitsStandInTheirPlacesWithTheirLetters)
{
    const qint32 hall = AddUserOffer(QStringLiteral("anna"), QStringLiteral("Hall"), QStringLiteral("1"), 2022);
    const QVariantMap supply{{QStringLiteral("Riferimento"), QStringLiteral("Supply")}};
    // The unit of place 2 is stored before that of place 1, and both have the same reference, so
    // neither the order of storing nor the reference can give the expected order.
    const qint32 second = AddUnit(Offers(), hall, 2, supply);
    const qint32 first = AddUnit(Offers(), hall, 1, supply);
    const qint32 third = AddUnit(Offers(), hall, 3, {{QStringLiteral("Riferimento"), QStringLiteral("Exhaust")}});
    const auto page = OpenPage();
    page->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(page.get()));
    page->CustomerEdit().setText(QStringLiteral("Hall"));

    CGXOfferWnd& units = page->UnitList();
    ASSERT_EQ(Keys(units), (QList<qint32>{first, second, third}));
    const QStringList letters{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};
    // The letter follows from the place: 1 is A, 2 is B, 3 is C.
    for (int row = 1; row <= 3; ++row)
        EXPECT_EQ(units.Grid().GetValueRowCol(row, 2), letters[row - 1]) << row;
    // The view counts columns from 0 and the grid from 1, so this is the column read as 2 above.
    EXPECT_FALSE(units.isColumnHidden(1)) << "the letters are shown";
    EXPECT_EQ(page->m_nSelectedUnit, first);
}

TEST_P(CSelOfferDlgTest, CustomerAndReferenceShareTheShownListsWidth)
{
    const auto page = OpenPage();
    page->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(page.get()));
    CGXOfferWnd& offers = page->OfferList();
    // The first size is the one the page opened with; the second shows that the widths are worked
    // out again when the page grows.
    for (const QSize size : {QSize(800, 500), QSize(1100, 600)}) {
        page->resize(size);
        // Lets the pending resize and layout events run, since the widths are read right after.
        QApplication::processEvents();
        const int customer = offers.columnWidth(3);
        EXPECT_GT(customer, 100) << size.width();
        // An odd number of pixels can't be halved evenly, hence the tolerance of 1.
        EXPECT_NEAR(offers.columnWidth(4), customer, 1);
        // The last column has to end at the edge of the viewport, leaving neither a gap nor a part
        // to scroll to.
        EXPECT_NEAR(offers.columnViewportPosition(5) + offers.columnWidth(5), offers.viewport()->width(), 2);
    }
}

TEST_P(CSelOfferDlgTest, FlowsAndDatesAreShownByWhatTheyMeanInTheInterfaceLanguage)
{
    // North is changed because it is the first offer, so its unit and date stand in row 1 as soon
    // as a page opens.
    ASSERT_TRUE(Offers().ExecuteSQL(QStringLiteral("UPDATE OFFERTE_RIGHE SET PORTATA = 5000 WHERE IDOFFER = ?"), {north}));
    ASSERT_TRUE(Offers().ExecuteSQL(QStringLiteral("UPDATE OFFERTE SET DATAOFFERTA = ? WHERE IDOFFER = ?"), {QDate(2023, 3, 7), north}));
    const struct
    {
        const char* language;
        const char* flow;
        const char* date;
    } cases[] = {{"English", "1.39", "07/03/2023"}, {"Italiano", "1,39", "07/03/23"}};
    // Each language gets a new page, opened after the global is set. The flow is 5000 / 3600 =
    // 1.388..., shown as 1.39 with the decimal sign of the language.
    for (const auto& c : cases) {
        g_LanguageName = QString::fromLatin1(c.language);
        const auto page = OpenPage();
        EXPECT_EQ(page->UnitList().Grid().GetValueRowCol(1, 5), QString::fromLatin1(c.flow)) << c.language;
        EXPECT_EQ(page->OfferList().Grid().GetValueRowCol(1, 6), QString::fromLatin1(c.date)) << c.language;
        // Only the shown text is rounded; the query keeps the full value, so code that calculates
        // with it loses nothing.
        EXPECT_DOUBLE_EQ(page->UnitList().QueryGrid().GetFieldValue(1, 5).toDouble(), 5000 / 3600.0) << "the value read stays";
    }
    // The language is a global that the fixture doesn't reset, so it would carry over into later
    // tests.
    g_LanguageName.clear();
}

TEST_P(CSelOfferDlgTest, ADoubleClickOnADataRowFinishesTheSheetButNotOnTheHeader)
{
    const auto page = OpenPage();
    page->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(page.get()));
    CGXOfferWnd& offers = page->OfferList();

    // The point lies 5 pixels inside a visible header section, so the event hits the header and
    // not the empty space beside it.
    QTest::mouseDClick(offers.horizontalHeader()->viewport(), Qt::LeftButton, {},
                       QPoint(offers.horizontalHeader()->sectionViewportPosition(2) + 5, 5));
    EXPECT_EQ(frame.finished, 0);
    EXPECT_EQ(Keys(offers), (QList<qint32>{north, acme, percent}));  // not sorted either

    // the first click of a double click chooses the row
    const QPoint cell = offers.visualRect(offers.Grid().CellIndex(2, 3)).center();
    QTest::mouseClick(offers.viewport(), Qt::LeftButton, {}, cell);
    QTest::mouseDClick(offers.viewport(), Qt::LeftButton, {}, cell);
    EXPECT_EQ(frame.finished, 1);
    EXPECT_EQ(page->m_nSelectedOffer, acme);
}

// Enter in a search field searches and moves to the offers found, in a sheet whose default
// button would open the offer chosen: it never ends the sheet.
TEST_P(CSelOfferDlgTest, EnterInASearchFieldSearchesAndOpensNothing)
{
    QDialog sheet;
    auto* open = new QPushButton(QStringLiteral("Open"), &sheet);
    // A QDialog clicks its default button when Enter reaches it, so the counter shows whether a
    // search field let the key through.
    open->setDefault(true);
    int opened = 0;
    QObject::connect(open, &QPushButton::clicked, [&opened] { ++opened; });
    auto page = OpenPage();
    // The sheet and the unique_ptr now both own the page. The page is declared after the sheet, so
    // even an early return destroys it first, and Qt then takes it off the sheet's children.
    page->setParent(&sheet);
    auto* layout = new QVBoxLayout(&sheet);
    layout->addWidget(page.get());
    layout->addWidget(open);
    sheet.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&sheet));
    // focusWidget reports a widget only while the application has an active window.
    sheet.activateWindow();
    page->YearEdit().setText(QStringLiteral("2024"));
    // The year stays 2024 in both passes. The customer search still finds north of 2023, so the
    // year bears on the number search alone.
    for (CEditH* search : {&page->CustomerEdit(), &page->NumberEdit()}) {
        search->setFocus();
        // With the old text selected, the typed keys replace it.
        search->selectAll();
        QTest::keyClicks(search, search == &page->CustomerEdit() ? QStringLiteral("ACME_") : QStringLiteral("17"));
        QTest::keyClick(search, Qt::Key_Return);
        EXPECT_EQ(opened, 0);
        EXPECT_EQ(frame.finished, 0);
        EXPECT_EQ(QApplication::focusWidget(), &page->OfferList()) << "on the offers found";
        EXPECT_EQ(Keys(page->OfferList()), QList<qint32>{search == &page->CustomerEdit() ? north : acme});
        // Ends this search, so that the next pass starts from the full list.
        search->clear();
    }
    // Leaves the unique_ptr as the only owner again before both go out of scope.
    page->setParent(nullptr);
}

TEST_P(CSelOfferDlgTest, AListEmptyWhenOpenedIgnoresSearches)
{
    // A user without offers gives an empty list; TearDown clears the name again.
    g_UserName = QStringLiteral("nobody");
    const auto page = OpenPage();
    EXPECT_EQ(page->OfferList().GetRowCount(), 0);
    EXPECT_EQ(page->m_nSelectedOffer, -1);
    page->CustomerEdit().setText(QStringLiteral("a"));
    EXPECT_EQ(page->OfferList().GetRowCount(), 0);
    EXPECT_FALSE(page->GetSelection());
}

TEST_P(CSelOfferDlgTest, AnsweringNoToDeleteChangesNothing)
{
    COffer& open = *document.GetOffer();
    // With -1 as the unit the offer opens on its first one, as the checks below show. The open
    // offer and the one chosen in the list differ on purpose: the delete concerns the one in the
    // list.
    ASSERT_TRUE(open.LoadOffer(acme, -1));
    const auto page = OpenPage();  // north is chosen
    platform::MessageCapture capture;
    // The answer has to be set before the call that asks, as the question comes up inside
    // OnDeleteProject.
    capture.answerNext(platform::MessageAnswer::No);

    page->OnDeleteProject();

    ASSERT_EQ(capture.messages().size(), 1);
    EXPECT_EQ(capture.messages()[0].buttons, platform::MessageButtons::YesNo);
    EXPECT_EQ(Count(Offers(), QStringLiteral("SELECT COUNT(*) FROM OFFERTE_RIGHE WHERE IDOffer = ?"), {north}), 1);
    EXPECT_EQ(Keys(page->OfferList()), (QList<qint32>{north, acme, percent}));
    EXPECT_EQ(open.Header().m_nIdOffer, acme);
    EXPECT_EQ(open.Units().m_nIdUnitRow, acmeUnits[0]);
    EXPECT_EQ(open.Units().m_arrUnitRows.size(), 2);
    EXPECT_EQ(frame.newOffers, 0);
}

// The question before a delete names the offer chosen, in each language: its number and year, its
// customer and its reference; a template offer by its name.
TEST_P(CSelOfferDlgTest, TheDeleteQuestionNamesTheOfferChosen)
{
    ASSERT_TRUE(Offers().ExecuteSQL(QStringLiteral("UPDATE OFFERTE SET RIFERIMENTO = ? WHERE IDOFFER = ?"),
                                    {QStringLiteral("Hospital wing"), acme}));
    AddOffer(appSessions().m_dbTemplate, {{QStringLiteral("CLIENTE"), QStringLiteral("Hall")}});
    const struct
    {
        const char* language;
        const char* offer;
        const char* templateOffer;
    } cases[] = {
        {"English", "Delete the whole offer 17/2024 (Acme Oy, Hospital wing)?", "Delete the whole template \"Hall\"?"},
        {"Italiano", "Cancellare l'intera offerta 17/2024 (Acme Oy, Hospital wing)?", "Cancellare l'intero modello \"Hall\"?"},
        {"Finnish", "Poistetaanko koko tarjous 17/2024 (Acme Oy, Hospital wing)?", "Poistetaanko koko malli \"Hall\"?"},
    };
    for (const auto& c : cases) {
        // Lives for one pass only, so each language is set up anew before its page opens.
        const SampleLanguages languages(QString::fromLatin1(c.language), QString::fromLatin1(c.language));
        ASSERT_TRUE(languages.ready()) << qPrintable(languages.problem());
        for (const bool templateMode : {false, true}) {
            // The page takes its mode from the document, so this has to come before OpenPage.
            document.GetOffer()->StartNewOffer(templateMode);
            const auto page = OpenPage();
            // Row 2 is acme. The single template is already chosen when the page opens.
            if (!templateMode)
                Choose(page->OfferList(), 2);
            platform::MessageCapture capture;
            // Answering No keeps the offer and the template in place for the languages that
            // follow.
            capture.answerNext(platform::MessageAnswer::No);
            page->OnDeleteProject();
            EXPECT_EQ(capture.texts(), QStringList(QString::fromUtf8(templateMode ? c.templateOffer : c.offer)))
                << c.language;
        }
    }
}

TEST_P(CSelOfferDlgTest, DeletingAnotherOfferLeavesTheOpenOfferAsItIs)
{
    COffer& open = *document.GetOffer();
    ASSERT_TRUE(open.LoadOffer(acme, -1));
    const auto page = OpenPage();  // north is chosen
    platform::MessageCapture capture;
    capture.answerNext(platform::MessageAnswer::Yes);

    page->OnDeleteProject();

    // Both tables are checked, since units left behind would belong to no offer.
    EXPECT_EQ(Count(Offers(), QStringLiteral("SELECT COUNT(*) FROM OFFERTE WHERE IDOFFER = ?"), {north}), 0);
    EXPECT_EQ(Count(Offers(), QStringLiteral("SELECT COUNT(*) FROM OFFERTE_RIGHE WHERE IDOffer = ?"), {north}), 0);
    // The row after the deleted one moves up and becomes the choice, and its units are loaded with
    // it.
    EXPECT_EQ(Keys(page->OfferList()), (QList<qint32>{acme, percent}));
    EXPECT_EQ(Keys(page->UnitList()), acmeUnits);
    EXPECT_EQ(open.Header().m_nIdOffer, acme);
    EXPECT_EQ(open.Units().m_nIdUnitRow, acmeUnits[0]);
    EXPECT_EQ(open.Units().m_arrUnitRows.size(), 2);
    EXPECT_EQ(frame.newOffers, 0);
}

TEST_P(CSelOfferDlgTest, DeletingTheOpenOfferStartsANewOne)
{
    COffer& open = *document.GetOffer();
    ASSERT_TRUE(open.LoadOffer(north, -1));
    const auto page = OpenPage();
    platform::MessageCapture capture;
    capture.answerNext(platform::MessageAnswer::Yes);

    page->OnDeleteProject();

    EXPECT_EQ(Count(Offers(), QStringLiteral("SELECT COUNT(*) FROM OFFERTE WHERE IDOFFER = ?"), {north}), 0);
    EXPECT_EQ(frame.newOffers, 1);
    EXPECT_EQ(open.Header().m_nIdOffer, -1);
    // Four units less the one of north leaves the two of acme and the one of percent.
    EXPECT_EQ(Count(Offers(), QStringLiteral("SELECT COUNT(*) FROM OFFERTE_RIGHE"), {}), 3);
}

TEST_P(CSelOfferDlgTest, ACopiedUnitTakesTheNextPlaceOfTheOpenOffer)
{
    COffer& open = *document.GetOffer();
    ASSERT_TRUE(open.LoadOffer(acme, -1));
    const auto page = OpenPage();
    // isVisibleTo tells whether the button would show with its page; the page itself is never
    // shown here, so isVisible would be false.
    ASSERT_TRUE(page->CopyButton().isVisibleTo(page.get()));

    // The copy goes from the unit chosen in the list into the open offer, here from north into
    // acme.
    page->OnCopyUnit();  // the unit of north

    ASSERT_EQ(frame.copiedUnits, northUnits);
    EXPECT_EQ(document.m_nCopyUnitKey, -1);
    ASSERT_EQ(open.Units().m_arrUnitRows.size(), 3);
    const RigheOffertaS copy = open.Units().m_arrUnitRows.last();
    EXPECT_NE(copy.IDOFFERRIGHE, northUnits[0]);
    EXPECT_EQ(copy.RIFERIMENTO, QStringLiteral("AHU 1"));  // the unit of north, through the transfer file
    // Acme has places 1 and 2, so the copy takes 3, although its source stands at place 1 in
    // north. The stored row must agree with the one in memory.
    EXPECT_EQ(copy.POSMACCHINA, 3);
    EXPECT_EQ(Count(Offers(), QStringLiteral("SELECT POSMACCHINA FROM OFFERTE_RIGHE WHERE IDOFFERRIGHE = ?"),
                    {copy.IDOFFERRIGHE}), 3);
    EXPECT_EQ(frame.unitBars, 1);
    // The sheet closes by cancelling, because the open offer stays open and no other one is to be
    // loaded.
    EXPECT_EQ(frame.cancelled, 1);
}

TEST_P(CSelOfferDlgTest, CopyWantsAUnitAndAStoredOffer)
{
    g_UserName = QStringLiteral("nobody");
    auto page = OpenPage();
    EXPECT_FALSE(page->CopyButton().isVisibleTo(page.get()));  // the open offer was never stored

    // Only the key in memory is set; that is enough for the offer to count as stored.
    document.GetOffer()->EditHeader().m_nIdOffer = acme;
    // The button is settled when a page opens, so the change needs a new page.
    page = OpenPage();
    ASSERT_TRUE(page->CopyButton().isVisibleTo(page.get()));
    platform::MessageCapture capture;
    page->OnCopyUnit();
    // This user has no offers and so no unit to choose: the page gives one message and the frame
    // is never asked to copy.
    EXPECT_EQ(capture.texts().size(), 1) << "choose a unit first";
    EXPECT_TRUE(frame.copiedUnits.isEmpty());
}

TEST_P(CSelOfferDlgTest, TemplateModeListsTheTemplateOffersWithoutSearch)
{
    CDBCmdBase& templates = appSessions().m_dbTemplate;
    const qint32 hall = AddOffer(templates, {{QStringLiteral("CLIENTE"), QStringLiteral("Hall")}});
    const qint32 office = AddOffer(templates, {{QStringLiteral("CLIENTE"), QStringLiteral("Office")}});
    const qint32 officeUnit = AddUnit(templates, office, 1);
    // The mode decides which database the page lists, so the offers of anna don't appear below.
    document.GetOffer()->StartNewOffer(true);

    const auto page = OpenPage();

    EXPECT_EQ(page->OfferList().Grid().GetColCount(), 3);
    // Office was added last and comes first, so its unit is the one listed and loaded.
    EXPECT_EQ(Keys(page->OfferList()), (QList<qint32>{office, hall}));
    EXPECT_EQ(Keys(page->UnitList()), QList<qint32>{officeUnit});
    EXPECT_FALSE(page->NumberEdit().isVisibleTo(page.get()));
    EXPECT_FALSE(page->CustomerEdit().isVisibleTo(page.get()));

    COffer& offer = *document.GetOffer();
    // Opening has already made the choice, so it can be loaded without GetSelection or OK.
    ASSERT_TRUE(page->LoadSelection(offer));
    EXPECT_EQ(offer.Header().m_nIdOffer, office);
    EXPECT_EQ(offer.Units().m_nIdUnitRow, officeUnit);
}

// Runs each test once per engine, which holds the sorting, case and wildcard rules to the same
// result on both.
INSTANTIATE_TEST_SUITE_P(Engines, CSelOfferDlgTest, testing::Values(DbEngine::SQLite, DbEngine::PostgreSQL),
                         EngineTestName);

} // namespace
