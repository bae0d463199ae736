/*
 * Drives the price sheet of an offer as a user does, typing into its fields and grid and pressing
 * its buttons, on sample databases under SQLite and PostgreSQL in turn. The fixture opens the data
 * sources, the sessions and the language before it makes the document; a test then fills the offer
 * and opens the sheet on it. Opening already prices the unit, and later input changes the price
 * only through a calculation. The tests compare the two sides after each step: terms, lines and
 * figures held by the offer, and texts shown by the page. Messages are read from a capture that is
 * created before the click that raises them.
 */
#include "offer/widgets/CDlgPrezziSheet.h"

#include "app/AppDatabases.h"
#include "app/CLanguage.h"
#include "app/Currencies.h"
#include "offer/CZEFDoc.h"
#include "platform/values/NumberHelpers.h"
#include "controls/CDAOCombo.h"
#include "controls/CEditHNum.h"
#include "controls/CTrackLookButton.h"
#include "offer/COffer.h"
#include "offer/OfferFakes.h"
#include "offer/OfferNumberPrompt.h"
#include "offer/widgets/CDlgPrezzi.h"
#include "platform/grid/GridCore.h"
#include "platform/grid/GridRange.h"
#include "platform/grid/widgets/CGenGridWnd.h"
#include "platform/messages/MessageBox.h"
#include "platform/settings/Profile.h"
#include "support/GridCellTyping.h"
#include "support/ScopedAttenuationTable.h"
#include "support/TestDatabases.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace {

// Answers a save's request for an offer number with 38 and reports success, so SaveOffer can run
// in a test with no user to ask.
class FixedNumber : public OfferNumberPrompt
{
public:
    bool AskOfferNumber(QString& number) override
    {
        number = QStringLiteral("38");
        return true;
    }
};

// The parameter is the database engine, so each test body runs once per engine. The data sources,
// sessions and language are globals shared by the whole process; SetUp fills them and TearDown
// empties them again, so one test's language or connection does not reach the next.
class PriceSheetTest : public testing::TestWithParam<DbEngine>
{
protected:
    // The order counts: the sample databases exist before the profile points to them, the data
    // sources are opened before the sessions that use them, and the language comes after its
    // session. A failed ASSERT here ends SetUp, and googletest then skips the test body but still
    // runs TearDown.
    void SetUp() override
    {
        databases = std::make_unique<TestDatabases>(GetParam());
        ZEF_REQUIRE_DATABASES(*databases);
        ASSERT_TRUE(databases->prepareSampleDatabases());
        databases->writeProfile(platform::profile());
        ASSERT_TRUE(OpenDatabase(QStringLiteral("language"), g_DataSourceLanguage, databases->settings()));
        ASSERT_TRUE(OpenDatabase(QStringLiteral("offerte"), g_DataSourceOfferte, databases->settings()));
        ASSERT_TRUE(appSessions().m_dbOfferte.Open(g_DataSourceOfferte));
        ASSERT_TRUE(appSessions().m_dbLanguage.Open(g_DataSourceLanguage));
        // The captions, notes and messages the tests expect are the English ones. Tests that
        // switch the default QLocale change only the form of numbers, not this language.
        ASSERT_TRUE(g_Language.Open(QStringLiteral("English")));
        document.OnNewDocument();
    }
    void TearDown() override
    {
        // The language is emptied while its database is still open, then the connections are
        // closed.
        g_Language = CLanguage();
        CloseDatabases();
    }

    COffer& Offer() { return *document.GetOffer(); }

    // The test owns the sheet. The checks are EXPECT because a function that returns a value
    // cannot use ASSERT, so a failure here is recorded and the test goes on. After this call the
    // offer's figures hold a price, which several tests read as the starting price without
    // pressing Calculate.
    std::unique_ptr<CDlgPrezziSheet> Open()
    {
        auto sheet = std::make_unique<CDlgPrezziSheet>(QStringLiteral("Calcolo prezzi"), document);
        EXPECT_TRUE(sheet->OnInitDialog());
        sheet->show();
        // Clicks and the width checks need a window that is really shown and laid out, so the test
        // waits for it.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(sheet.get()));
        return sheet;
    }

    std::unique_ptr<TestDatabases> databases;
    ScopedAttenuationTable attenuation;  // the catalogue's is not loaded here
    // Declared last and so destroyed first: the document goes before the attenuation table and the
    // databases.
    CZEFDoc document;
};

TEST_P(PriceSheetTest, ShowsTheUnitPriceReadably)
{
    // The second number of a Currency counts ten-thousandths, so 6700 is 0.67 and the section
    // costs 12,345.67.
    Place(Offer(), std::make_unique<PricedSection>(Currency(12345, 6700)));
    Offer().EditUnit().m_dDiscount = 10.0;
    auto sheet = Open();
    CDlgPrezzi& page = sheet->Page();

    EXPECT_EQ(sheet->windowTitle(), u"Price calculation");
    EXPECT_EQ(sheet->Tabs().tabText(0), u"Price");
    // 12,345.67 -> list 12,346; 10 %: 11,111.103 cut to 11,111.10, which goes up to 11,112
    EXPECT_EQ(page.Value(CDlgPrezzi::ListPrice).text(), FormatCurrency(Currency(12346, 0)));
    EXPECT_EQ(page.Value(CDlgPrezzi::UnitPrice).text(), FormatCurrency(Currency(11112, 0)));
    // The unit is still priced in euro here, so the price in its currency and the price in euro
    // are the same figure.
    EXPECT_EQ(page.Value(CDlgPrezzi::EuroPrice).text(), FormatCurrency(Currency(11112, 0)));
    EXPECT_EQ(page.Value(CDlgPrezzi::CurrencyName).text(), u"Euro");
    // The sample list as it was prepared; a test that inserts further currencies does so in its
    // own databases.
    EXPECT_EQ(page.CurrencyCombo().count(), 4);
    // the unpriced parts are named
    EXPECT_TRUE(page.Value(CDlgPrezzi::Notes).text().contains(u"casing"));

    // every shown field and caption gets the room its text asks for
    for (QWidget* w : page.findChildren<QWidget*>()) {
        auto* label = qobject_cast<QLabel*>(w);
        // A label that wraps can be narrower than its size hint and still show its text on more
        // lines, so only labels of one line are measured. isVisibleTo leaves out those the page
        // itself has hidden.
        if (!w->isVisibleTo(&page) || !label || label->wordWrap())
            continue;
        EXPECT_GE(label->width(), label->sizeHint().width()) << qPrintable(label->text());
    }
    // The fields above must not squeeze the grid of extra lines to less than five lines of text.
    EXPECT_GE(page.Grid().height(), page.Grid().fontMetrics().lineSpacing() * 5);
}

// Choosing a currency copies its listed rate to the unit at once, while the price waits for
// Calculate. In a foreign currency a hundredth of the price is rounded to one decimal, so the
// price moves in steps of ten, where a euro price goes up to the next whole unit.
TEST_P(PriceSheetTest, ACurrencyTakesItsRateAndRoundsToTens)
{
    Place(Offer(), std::make_unique<PricedSection>(Currency(10000, 0)));
    auto sheet = Open();
    CDlgPrezzi& page = sheet->Page();
    page.CurrencyCombo().SelectItemData(12);
    // The handler is called directly after the selection; the test of listed rates goes through
    // the keyboard instead.
    page.OnCurrencyChanged();
    EXPECT_EQ(Offer().Unit().m_dExchangeRate, 0.92);
    EXPECT_EQ(page.Edit(CDlgPrezzi::ExchangeRate).text(), u"0.92");
    // not recomputed until asked
    EXPECT_EQ(Offer().Figures().m_curUnitPrice, Currency(10000, 0));
    // The button takes the rate from the field and prices the unit with it.
    QTest::mouseClick(&page.CalculateButton(), Qt::LeftButton);
    // 10,000 / 0.92 / 100 = 108.695... -> 108.7 -> 10,870
    EXPECT_EQ(Offer().Figures().m_curUnitPrice, Currency(10870, 0));
    EXPECT_EQ(page.Value(CDlgPrezzi::CurrencyName).text(), u"US dollar (sample rate)");
    // the unit bar and the print name the unit's currency as the sheet does
    EXPECT_EQ(CurrencySymbol(Offer().Unit().m_nIdCurrency), u"US dollar (sample rate)");

    // a rate of 0 prices nothing and says why
    page.Edit(CDlgPrezzi::ExchangeRate).setText(QStringLiteral("0"));
    page.OnCalculatePrice();
    // A rate of 0 lies within the accepted range, so it is not refused like 20000 or -1. It is
    // taken, and the division it would need gives the invalid price, which the notes explain.
    EXPECT_EQ(Offer().Figures().m_curUnitPrice, COffer::kInvalidPrice);
    EXPECT_TRUE(page.Value(CDlgPrezzi::Notes).text().contains(u"exchange rate"));
}

// Follows the extra lines all the way: added and typed in the grid, taken by OK, saved, read by a
// second offer, and shown by a second sheet. Comparing the same two amounts at each stop shows
// where a line would be lost or rounded.
TEST_P(PriceSheetTest, ExtraLinesRoundTripThroughSaveAndReopen)
{
    auto sheet = Open();
    CDlgPrezzi& page = sheet->Page();
    CGenGridWnd& grid = page.Grid();
    CTrackLookButton* add = nullptr;
    // The button is found by its English caption, so this depends on the language opened in SetUp.
    // The ASSERT after the loop stops the test before a null button is clicked.
    for (CTrackLookButton* button : page.findChildren<CTrackLookButton*>()) {
        if (button->text() == u"Add line")
            add = button;
    }
    ASSERT_NE(add, nullptr);
    for (int i = 0; i < 3; ++i)
        QTest::mouseClick(add, Qt::LeftButton);
    ASSERT_EQ(grid.Grid().GetRowCount(), 3);
    // Row 0 is the header, so the first line is row 1. Column 1 holds the description and column 2
    // the amount.
    TypeIntoGridCell(grid, 1, 1, QStringLiteral("Commissioning"));
    TypeIntoGridCell(grid, 1, 2, QStringLiteral("1250.5"));
    TypeIntoGridCell(grid, 2, 1, QStringLiteral("Spare filters"));
    TypeIntoGridCell(grid, 2, 2, QStringLiteral("99.99"));
    TypeIntoGridCell(grid, 3, 1, QStringLiteral("to be removed"));
    // Deleting works on the row of the current cell, so the third line is made current first.
    grid.Grid().SetCurrentCell(3, 1);
    page.OnDeleteRow();
    // the header current removes nothing
    grid.Grid().SetCurrentCell(0, 1);
    page.OnDeleteRow();
    ASSERT_EQ(grid.Grid().GetRowCount(), 2);
    QTest::mouseClick(&sheet->OkButton(), Qt::LeftButton);
    EXPECT_EQ(sheet->result(), QDialog::Accepted);

    ASSERT_EQ(Offer().Lines().m_arrExtraPrices.size(), 2);
    // 1250.5 typed is 1250 and 5000 ten-thousandths. The removed third line has left two.
    EXPECT_EQ(Offer().Lines().m_arrExtraPrices[0].PREZZO, Currency(1250, 5000));
    FixedNumber number;
    // The save gives the offer its id in the header, and the loads below find the offer by that
    // id.
    ASSERT_TRUE(Offer().SaveOffer(number));

    // A separate offer object starts without lines, so whatever it shows after loading has come
    // from the database.
    COffer reopened;
    ASSERT_TRUE(reopened.LoadOffer(Offer().Header().m_nIdOffer, -1));
    ASSERT_EQ(reopened.Lines().m_arrExtraPrices.size(), 2);
    EXPECT_EQ(reopened.Lines().m_arrExtraPrices[0].DESCR, u"Commissioning");
    EXPECT_EQ(reopened.Lines().m_arrExtraPrices[0].PREZZO, Currency(1250, 5000));
    EXPECT_EQ(reopened.Lines().m_arrExtraPrices[1].DESCR, u"Spare filters");
    EXPECT_EQ(reopened.Lines().m_arrExtraPrices[1].PREZZO, Currency(99, 9900));

    // the sheet opened again shows them as stored; Cancel keeps a line edited meanwhile
    ASSERT_TRUE(Offer().LoadOffer(reopened.Header().m_nIdOffer, -1));
    auto again = Open();
    GridCore& cells = again->Page().Grid().Grid();
    ASSERT_EQ(cells.GetRowCount(), 2);
    EXPECT_EQ(cells.GetValueRowCol(2, 2), FormatCurrency(Currency(99, 9900)));
    TypeIntoGridCell(again->Page().Grid(), 2, 2, QStringLiteral("120"));
    QTest::mouseClick(&again->CancelButton(), Qt::LeftButton);
    EXPECT_EQ(Offer().Lines().m_arrExtraPrices[1].PREZZO, Currency(120, 0));
}

// The notes number sections from 1 while the list of sections without an own price counts from 0.
// Positions 1 and 2, which are deleted below, would therefore appear as "2." and "3.".
TEST_P(PriceSheetTest, SectionsDeletedSinceTheLastPricingAreNotNamed)
{
    // Place returns the section it has put into the offer, so its price can be told here that it
    // has no lines of its own.
    for (int i = 0; i < 3; ++i)
        Place(Offer(), std::make_unique<PricedSection>(Currency(1000, 0))).m_price.hasOwnLines = false;
    ASSERT_TRUE(Offer().CheckSectionsComplete());
    Offer().CreateDetailDump();
    // Makes sure the earlier pricing did list all three; otherwise the missing names at the end
    // would prove nothing.
    ASSERT_EQ(Offer().SectionsWithoutOwnPrice(), (QList<int>{0, 1, 2}));
    // Deleted from the back: taking position 1 first would move the last section down to 1 and
    // leave nothing at 2.
    Offer().DeleteSectionAt(2);
    Offer().DeleteSectionAt(1);
    // an incomplete unit is not priced again, so the list stays the earlier one
    static_cast<PricedSection*>(Offer().GetSection(0))->complete = false;
    auto sheet = Open();
    const QString notes = sheet->Page().Value(CDlgPrezzi::Notes).text();
    EXPECT_FALSE(notes.contains(u"2."));
    EXPECT_FALSE(notes.contains(u"3."));
}

// Each discount takes what the complete offer's discounts take, -100 to 100 %; a transport or an
// extra amount beyond what a price carries is refused. Each refusal names its field and range, the
// unit keeps its term, the field shows it again, and the price is not made of another figure.
TEST_P(PriceSheetTest, ATermBeyondItsRangeIsRefusedByNameAndPricesNothing)
{
    Place(Offer(), std::make_unique<PricedSection>(Currency(1000, 0)));
    auto sheet = Open();
    CDlgPrezzi& page = sheet->Page();
    // The price made on opening, 1,000 with no terms. Each refusal below must leave exactly this
    // figure.
    const Currency price = Offer().Figures().m_curUnitPrice;
    // Each row gives a field, a figure outside its range and the full message. The figures lie on
    // both sides: 150 above 100, -101 just below -100, and for transport one far above 1000000 and
    // one just below 0.
    const struct
    {
        CDlgPrezzi::Control id;
        const char* typed;
        const char* said;
    } refused[] = {
        {CDlgPrezzi::Discount1, "150", "Discounts (%) must lie between -100 and 100; 150 cannot be taken."},
        {CDlgPrezzi::Discount2, "150", "Discounts (%) must lie between -100 and 100; 150 cannot be taken."},
        {CDlgPrezzi::Discount3, "-101", "Discounts (%) must lie between -100 and 100; -101 cannot be taken."},
        {CDlgPrezzi::TransportPerM3, "99999999999",
         "Transport per m³ must lie between 0 and 1000000; 99999999999 cannot be taken."},
        {CDlgPrezzi::TransportPerM3, "-1", "Transport per m³ must lie between 0 and 1000000; -1 cannot be taken."},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.typed);
        CEditHNum& edit = page.Edit(c.id);
        // Selecting the old text makes the typed keys replace it; otherwise they would be added to
        // the 0 already there.
        edit.selectAll();
        QTest::keyClicks(&edit, QString::fromLatin1(c.typed));
        // A new capture in each round holds that round's messages alone, so comparing the whole
        // list also proves that one message came and no second one.
        platform::MessageCapture capture;
        QTest::mouseClick(&page.CalculateButton(), Qt::LeftButton);
        EXPECT_EQ(capture.texts(), QStringList{QString::fromUtf8(c.said)});
        EXPECT_EQ(edit.text(), u"0") << "the term held shows again";
        // The numbering differs between page and unit: the field Discount1 fills m_dDiscount and
        // Discount2 fills m_dDiscount1, as the accepted values at the end of this test show.
        EXPECT_EQ(Offer().Unit().m_dDiscount, 0.0);
        EXPECT_EQ(Offer().Unit().m_dDiscount1, 0.0);
        EXPECT_EQ(Offer().Unit().m_dDiscount2, 0.0);
        EXPECT_EQ(Offer().Unit().m_curTransport, Currency());
        EXPECT_EQ(Offer().Figures().m_curUnitPrice, price);
    }
    // an extra amount beyond what a price carries
    page.OnAddRow();
    TypeIntoGridCell(page.Grid(), 1, 1, QStringLiteral("Crane"));
    TypeIntoGridCell(page.Grid(), 1, 2, QStringLiteral("2000000000"));
    {
        // The block ends this capture before the one for the accepted values begins.
        platform::MessageCapture capture;
        QTest::mouseClick(&page.CalculateButton(), Qt::LeftButton);
        EXPECT_EQ(capture.texts(), QStringList{QStringLiteral(
                                       "Amount (€) must lie between -1000000000 and 1000000000; 2000000000 cannot be taken.")});
        // The line is held back as a whole: its description was fine, yet the offer gets no line
        // while the amount is out of range.
        EXPECT_TRUE(Offer().Lines().m_arrExtraPrices.isEmpty());
        EXPECT_EQ(Offer().Figures().m_curUnitPrice, price);
    }
    // the ends of the ranges are taken: a full surcharge, a full discount
    TypeIntoGridCell(page.Grid(), 1, 2, QStringLiteral("-500"));
    page.Edit(CDlgPrezzi::Discount1).setText(QStringLiteral("-100"));
    page.Edit(CDlgPrezzi::Discount2).setText(QStringLiteral("100"));
    platform::MessageCapture capture;
    QTest::mouseClick(&page.CalculateButton(), Qt::LeftButton);
    EXPECT_TRUE(capture.texts().isEmpty()) << qPrintable(capture.texts().join(u'\n'));
    EXPECT_EQ(Offer().Unit().m_dDiscount, -100.0);
    EXPECT_EQ(Offer().Unit().m_dDiscount1, 100.0);
    EXPECT_EQ(Offer().Figures().m_curUnitPrice, Currency()) << "500 doubled, then taken off whole";
}

// Covers reading and showing in one pass: what is typed with a comma must reach the offer as the
// right number and come back in Italian form.
TEST_P(PriceSheetTest, ItalianAmountsAndDiscountsAreReadWithTheDecimalComma)
{
    // A default-constructed QLocale is the default in force, kept here to be put back at the end
    // because setDefault acts on the whole process. The sheet is opened after the switch, so its
    // first texts are already Italian.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::Italian));
    Place(Offer(), std::make_unique<PricedSection>(Currency(1000, 0)));
    auto sheet = Open();
    CDlgPrezzi& page = sheet->Page();
    page.OnAddRow();
    TypeIntoGridCell(page.Grid(), 1, 1, QStringLiteral("Collaudo"));
    TypeIntoGridCell(page.Grid(), 1, 2, QStringLiteral("1234,56"));
    page.Edit(CDlgPrezzi::Discount1).selectAll();
    QTest::keyClicks(&page.Edit(CDlgPrezzi::Discount1), QStringLiteral("10,5"));
    QTest::mouseClick(&page.CalculateButton(), Qt::LeftButton);
    ASSERT_EQ(Offer().Lines().m_arrExtraPrices.size(), 1);
    EXPECT_EQ(Offer().Lines().m_arrExtraPrices[0].PREZZO, Currency(1234, 5600));
    // The grid shows the amount again in its own form: typed without a thousands mark, it comes
    // back with one.
    EXPECT_EQ(page.Grid().Grid().GetValueRowCol(1, 2), u"1.234,56");
    // The first discount takes a fraction; the second and third, tested below, do not.
    EXPECT_DOUBLE_EQ(Offer().Unit().m_dDiscount, 10.5);
    EXPECT_EQ(page.Edit(CDlgPrezzi::Discount1).text(), u"10,5");
    // 2,234.56 less 10.5 %: 1,999.9312 cut to 1,999.93, which goes up to 2,000
    EXPECT_EQ(Offer().Figures().m_curUnitPrice, Currency(2000, 0));
    // Figures the page works out follow the locale as well, not just those typed.
    EXPECT_EQ(page.Value(CDlgPrezzi::PackingVolume).text(), u"0,0");
    QLocale::setDefault(previous);
}

// The second and third discounts and the transport price take whole numbers: a fraction typed
// with either mark is refused in words that name the field, the field shows the term held, and the
// price is not made of another figure.
TEST_P(PriceSheetTest, AFractionInAWholeNumberTermIsRefusedAndPricesNothing)
{
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::Italian));
    Place(Offer(), std::make_unique<PricedSection>(Currency(1000, 0)));
    auto sheet = Open();
    CDlgPrezzi& page = sheet->Page();
    const Currency price = Offer().Figures().m_curUnitPrice;
    // Both discounts share one caption, so their refusals read the same; the transport price has
    // its own.
    for (const CDlgPrezzi::Control id : {CDlgPrezzi::Discount2, CDlgPrezzi::Discount3, CDlgPrezzi::TransportPerM3}) {
        for (const char* typed : {"12,5", "12.5"}) {
            SCOPED_TRACE(testing::Message() << id << " " << typed);
            CEditHNum& edit = page.Edit(id);
            edit.selectAll();
            QTest::keyClicks(&edit, QString::fromLatin1(typed));
            // If the field silently dropped the mark, 12,5 would turn into 125, a readable whole
            // number with quite another meaning.
            EXPECT_EQ(edit.text(), QString::fromLatin1(typed)) << "no mark dropped";
            // The field marks the fraction while it is being typed, before any button is pressed.
            EXPECT_TRUE(edit.IsMarked());
            platform::MessageCapture capture;
            QTest::mouseClick(&page.CalculateButton(), Qt::LeftButton);
            const QString name = id == CDlgPrezzi::TransportPerM3 ? QStringLiteral("Transport per m³")
                                                                   : QStringLiteral("Discounts (%)");
            // the figure in the interface language's form, whichever mark was typed
            EXPECT_EQ(capture.texts(), QStringList{QStringLiteral("%1 takes whole numbers; 12,5 cannot be taken.").arg(name)});
            EXPECT_EQ(edit.text(), u"0") << "the term held shows again";
            EXPECT_EQ(Offer().Unit().m_dDiscount1, 0.0);
            EXPECT_EQ(Offer().Unit().m_dDiscount2, 0.0);
            EXPECT_EQ(Offer().Figures().m_curUnitPrice, price);
            // Leaves a whole number in the field, so the next round starts from input the field
            // accepts.
            edit.selectAll();
            QTest::keyClicks(&edit, QStringLiteral("0"));
        }
    }
    QLocale::setDefault(previous);
}

// The exchange rate takes what an import of the unit takes: a rate beyond every currency is
// refused naming the field and its range, the unit keeps its rate and the field shows it again.
TEST_P(PriceSheetTest, AnExchangeRateBeyondEveryCurrencyIsRefusedAndPricesNothing)
{
    Place(Offer(), std::make_unique<PricedSection>(Currency(10000, 0)));
    auto sheet = Open();
    CDlgPrezzi& page = sheet->Page();
    // Gives the unit a rate of 0.92 and a price made with it, so that the refusals below have a
    // held value to go back to that is neither 0 nor 1.
    page.CurrencyCombo().SelectItemData(12);
    page.OnCurrencyChanged();
    QTest::mouseClick(&page.CalculateButton(), Qt::LeftButton);
    const Currency price = Offer().Figures().m_curUnitPrice;
    // One figure above the range, one below it, and one that is huge but still a finite double, so
    // it reads as a number and has to be stopped by the range.
    for (const char* typed : {"20000", "-1", "1e300"}) {
        SCOPED_TRACE(typed);
        CEditHNum& edit = page.Edit(CDlgPrezzi::ExchangeRate);
        edit.setText(QString::fromLatin1(typed));
        platform::MessageCapture capture;
        QTest::mouseClick(&page.CalculateButton(), Qt::LeftButton);
        // An ASSERT, because first() below needs a list that is not empty.
        ASSERT_EQ(capture.texts().size(), 1);
        // Only the start is compared, as the sentence ends with the refused figure in its
        // displayed form. That form of 1e300 is checked in the test of listed rates.
        EXPECT_TRUE(capture.texts().first().startsWith(u"Exchange rate (€ per unit) must lie between 0 and 10000; "))
            << capture.texts().first().toStdString();
        EXPECT_EQ(Offer().Unit().m_dExchangeRate, 0.92);
        EXPECT_EQ(edit.text(), u"0.92");
        EXPECT_EQ(Offer().Figures().m_curUnitPrice, price);
    }
    // the end of the range is taken
    page.Edit(CDlgPrezzi::ExchangeRate).setText(QStringLiteral("10000"));
    platform::MessageCapture capture;
    QTest::mouseClick(&page.CalculateButton(), Qt::LeftButton);
    EXPECT_TRUE(capture.texts().isEmpty()) << qPrintable(capture.texts().join(u'\n'));
    // The upper end belongs to the range: 10000 is taken and 20000 is not.
    EXPECT_EQ(Offer().Unit().m_dExchangeRate, 10000.0);
}

// A currency whose rate in the currency list lies outside the range a typed rate meets is refused
// when the user chooses it, naming the currency and the range: the unit keeps its currency and
// rate, and the list shows its currency again. A rate at the end of the range is taken.
TEST_P(PriceSheetTest, ACurrencyWhoseListedRateIsOutsideTheRangeIsRefused)
{
    ASSERT_TRUE(appSessions().m_dbLanguage.Open(g_DataSourceLanguage));
    // The rows are inserted before the sheet opens, so the list it fills contains them. Two rates
    // are plainly out of range, 10000.5 is just above its end, and 10000 is the end itself.
    ASSERT_TRUE(appSessions().m_dbLanguage.ExecuteSQL(
        QStringLiteral("INSERT INTO VALUTE (IDVALUTA, DESCR, CAMBIO) VALUES (?, ?, ?), (?, ?, ?), (?, ?, ?), (?, ?, ?)"),
        {21, QStringLiteral("Far beyond"), 1e300, 22, QStringLiteral("Below nothing"), -1.0, 23,
         QStringLiteral("Just beyond"), 10000.5, 24, QStringLiteral("At the end"), 10000.0}));
    Place(Offer(), std::make_unique<PricedSection>(Currency(10000, 0)));
    auto sheet = Open();
    CDlgPrezzi& page = sheet->Page();
    CDAOCombo& currencies = page.CurrencyCombo();
    currencies.SelectItemData(12);
    page.OnCurrencyChanged();
    ASSERT_EQ(Offer().Unit().m_dExchangeRate, 0.92);

    // chosen in the list as a user chooses, with the arrow key from the currency before it
    const auto choose = [&currencies](qint32 key) {
        const int index = currencies.findData(key);
        // findData gives -1 for a key that is not in the list, and index 0 has no entry before it
        // to start from; both stop here. The ASSERT leaves the lambda only, so the checks after
        // the call still run.
        ASSERT_GT(index, 0) << key;
        currencies.setCurrentIndex(index - 1);
        currencies.setFocus();
        QTest::keyClick(&currencies, Qt::Key_Down);
    };
    // The rate column holds the text the message shows: 1e300 is written as a power of ten, and
    // -1.0 without decimals.
    const struct
    {
        qint32 key;
        const char* name;
        const char* rate;
    } refused[] = {{21, "Far beyond", "1 × 10³⁰⁰"}, {22, "Below nothing", "-1"}, {23, "Just beyond", "10000.5"}};
    for (const auto& c : refused) {
        SCOPED_TRACE(c.name);
        // Created before the choice, because the refusal comes with the key press itself and not
        // with Calculate.
        platform::MessageCapture capture;
        choose(c.key);
        // The messages are joined into one text, so a second message would make the comparison
        // fail too.
        EXPECT_EQ(capture.texts().join(u'\n').toStdString(),
                  QStringLiteral("The currency list gives %1 an exchange rate that cannot be used. Exchange rate (€ per "
                                 "unit) must lie between 0 and 10000; %2 cannot be taken. The unit keeps its currency "
                                 "and exchange rate.")
                      .arg(QLatin1String(c.name), QString::fromUtf8(c.rate))
                      .toStdString());
        EXPECT_EQ(Offer().Unit().m_nIdCurrency, 12);
        EXPECT_EQ(Offer().Unit().m_dExchangeRate, 0.92);
        EXPECT_EQ(currencies.GetCurItemData(), 12);
        EXPECT_EQ(page.Edit(CDlgPrezzi::ExchangeRate).text(), u"0.92");
    }
    platform::MessageCapture capture;
    // Half a unit less than the rate refused just before, and exactly the end of the range, so it
    // is taken with its currency.
    choose(24);
    EXPECT_TRUE(capture.texts().isEmpty()) << qPrintable(capture.texts().join(u'\n'));
    EXPECT_EQ(Offer().Unit().m_nIdCurrency, 24);
    EXPECT_EQ(Offer().Unit().m_dExchangeRate, 10000.0);
}

// Text that is no number is treated differently from a number out of range: it stays in the cell
// to be corrected, and the offer keeps the amount it had.
TEST_P(PriceSheetTest, AnAmountThatDoesNotReadIsKeptAndSaidAndPricesNothing)
{
    Place(Offer(), std::make_unique<PricedSection>(Currency(1000, 0)));
    // Put into the offer before the sheet opens, so the grid starts with this line in row 1 and 50
    // is the amount that must survive.
    Offer().EditLines().m_arrExtraPrices.append({QStringLiteral("Transport"), Currency(50, 0)});
    auto sheet = Open();
    CDlgPrezzi& page = sheet->Page();
    TypeIntoGridCell(page.Grid(), 1, 2, QStringLiteral("12..5"));
    // One capture serves the whole test, so its count runs on: one message from Calculate, a
    // second from OK.
    platform::MessageCapture capture;
    QTest::mouseClick(&page.CalculateButton(), Qt::LeftButton);
    EXPECT_EQ(capture.messages().size(), 1);
    EXPECT_TRUE(capture.texts().first().contains(u"12..5")) << capture.texts().first().toStdString();
    EXPECT_EQ(page.Grid().Grid().GetValueRowCol(1, 2), u"12..5") << "the typed text stays";
    EXPECT_EQ(Offer().Lines().m_arrExtraPrices[0].PREZZO, Currency(50, 0)) << "not 0";
    QTest::mouseClick(&sheet->OkButton(), Qt::LeftButton);
    EXPECT_EQ(capture.messages().size(), 2);
    EXPECT_TRUE(sheet->isVisible()) << "OK waits for a readable amount";
}

// A price below zero is stopped at three places in turn: by Calculate, by OK and by SaveOffer.
// Each raises one message, and the shared capture counts them up to three.
TEST_P(PriceSheetTest, AUnitPriceBelowZeroIsRefusedAndNotSaved)
{
    Place(Offer(), std::make_unique<PricedSection>(Currency(1000, 0)));
    auto sheet = Open();
    CDlgPrezzi& page = sheet->Page();
    page.OnAddRow();
    TypeIntoGridCell(page.Grid(), 1, 1, QStringLiteral("Rebate"));
    // 1,000 less 4,765 is -3,765, the figure the message has to name.
    TypeIntoGridCell(page.Grid(), 1, 2, QStringLiteral("-4765"));
    platform::MessageCapture capture;
    QTest::mouseClick(&page.CalculateButton(), Qt::LeftButton);
    ASSERT_EQ(capture.messages().size(), 1);
    EXPECT_TRUE(capture.texts().first().contains(FormatCurrency(Currency(-3765, 0))))
        << capture.texts().first().toStdString();
    QTest::mouseClick(&sheet->OkButton(), Qt::LeftButton);
    EXPECT_EQ(capture.messages().size(), 2);
    EXPECT_TRUE(sheet->isVisible()) << "OK refuses the price";
    // Cancel closes the sheet but leaves the rebate in the offer, so the save below meets the same
    // price.
    QTest::mouseClick(&sheet->CancelButton(), Qt::LeftButton);

    FixedNumber number;
    EXPECT_FALSE(Offer().SaveOffer(number));
    EXPECT_EQ(capture.messages().size(), 3);
    EXPECT_EQ(Offer().Header().m_nIdOffer, -1) << "nothing stored";

    // a price of exactly 0 is no refusal
    Offer().EditLines().m_arrExtraPrices[0].PREZZO = Currency(-1000, 0);
    // The changed line counts only once the unit is priced again, so this comes before the
    // question.
    Offer().CreateDetailDump();
    EXPECT_FALSE(Offer().IsPricedBelowZero());
}

// The function names the two runs after their engine instead of numbering them 0 and 1. googletest
// accepts only letters, digits and underscores in such names.
INSTANTIATE_TEST_SUITE_P(Engines, PriceSheetTest, testing::Values(DbEngine::SQLite, DbEngine::PostgreSQL),
                         [](const testing::TestParamInfo<DbEngine>& info) {
                             return info.param == DbEngine::PostgreSQL ? std::string("PostgreSQL") : std::string("SQLite");
                         });

} // namespace
