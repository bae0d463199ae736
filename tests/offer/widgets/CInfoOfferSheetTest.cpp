/*
 * Drives the offer info dialog through real key and mouse events in its four modes and checks what
 * it shows, what it accepts and what it writes back to the offer. A shared fixture opens the
 * sample databases and the English texts, and its helper builds the mode's choices over one offer,
 * then the sheet over those choices. Data therefore runs from the offer into the fields and, on an
 * accepted OK, back into the offer and the choices, where the tests read it. Widgets are addressed
 * by numeric control ids, and expected captions by their text numbers in the language database.
 */
#include "offer/widgets/CInfoOfferSheet.h"

#include "app/AppDatabases.h"
#include "app/AppGlobals.h"
#include "app/CLanguage.h"
#include "controls/CDAOCombo.h"
#include "controls/CDateEdit.h"
#include "controls/CEditH.h"
#include "controls/CEditHNum.h"
#include "offer/COffer.h"
#include "offer/OfferInfoChoices.h"
#include "offer/widgets/CInfoOfferPage1.h"
#include "offer/widgets/CInfoOfferPage2.h"
#include "platform/messages/MessageBox.h"
#include "platform/settings/Profile.h"
#include "support/ClickBox.h"
#include "support/ScopedLocale.h"
#include "support/TestDatabases.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

namespace {

using Mode = OfferInfoChoices::Mode;

// GoogleTest builds a new fixture object for each test, so offer and choices start out fresh. The
// language, the PDF flag and the open databases are globals that outlive the object, which is why
// SetUp and TearDown handle them explicitly.
class InfoOfferSheetTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ZEF_REQUIRE_DATABASES(databases);
        ASSERT_TRUE(databases.prepareSampleDatabases());
        // The order matters: the sample databases are prepared first, the profile is written next,
        // and the language is opened once its database is open. Later expectations of "English" in
        // the language combo rest on the language chosen here.
        databases.writeProfile(platform::profile());
        ASSERT_TRUE(OpenDatabase(QStringLiteral("language"), g_DataSourceLanguage, databases.settings()));
        ASSERT_TRUE(g_Language.Open(QStringLiteral("English")));
    }
    void TearDown() override
    {
        // The language object is replaced while its database is still open, and the PDF flag that
        // some tests raise is lowered again so it can't leak into the next test.
        g_Language = CLanguage();
        g_bPdfAvailable = false;
        CloseDatabases();
    }

    // Looks the expected wording up by number in the loaded language, so the tests compare which
    // text is used and don't depend on its spelling.
    static QString Text(int number)
    {
        QString text;
        return g_Language.GetText(number, text);
    }

    // The sheet of a mode over the offer, opened and shown at its own size.
    std::unique_ptr<CInfoOfferSheet> Open(Mode mode)
    {
        // The choices are kept in the fixture so that a test can read them after OK. Each call
        // replaces them with new ones over the same offer, so edits accepted by one sheet are what
        // the next one starts from.
        choices = std::make_unique<OfferInfoChoices>(offer, mode);
        auto sheet = std::make_unique<CInfoOfferSheet>(Text(27000), *choices);
        // The fields are set up by this explicit call before the window is shown. Waiting for
        // exposure afterwards gives the geometry checks a window that is really on screen.
        EXPECT_TRUE(sheet->OnInitDialog());
        sheet->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(sheet.get()));
        return sheet;
    }

    // Every shown field, caption and button of a page lies inside the page and gets the room its
    // text asks for.
    static void ExpectNothingClipped(QWidget& page, const char* name)
    {
        // The search is recursive, so widgets nested in group boxes are checked as well as the
        // page's direct children.
        for (QWidget* w : page.findChildren<QWidget*>()) {
            // the parts of a date field are the field's own
            const bool part = qobject_cast<QAbstractSpinBox*>(w->parentWidget()) != nullptr;
            if (part || !w->isVisibleTo(&page)
                || !(qobject_cast<QLabel*>(w) || qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w)
                     || qobject_cast<QGroupBox*>(w) || qobject_cast<QAbstractSpinBox*>(w)))
                continue;
            // A nested widget's position is relative to its own parent, so it is mapped to page
            // coordinates before being compared with the page's rectangle.
            const QRect inPage(w->mapTo(&page, QPoint(0, 0)), w->size());
            EXPECT_TRUE(page.rect().contains(inPage)) << name << ": " << qPrintable(w->objectName())
                                                      << qPrintable(w->property("text").toString());
            // Width is asked of labels, buttons and spin boxes, whose size hint follows their
            // content. A line edit can scroll a longer text, so it has to satisfy just the height
            // check below.
            if (qobject_cast<QLabel*>(w) || qobject_cast<QAbstractButton*>(w) || qobject_cast<QAbstractSpinBox*>(w)) {
                EXPECT_GE(w->width(), w->sizeHint().width()) << name << ": " << qPrintable(w->property("text").toString());
            }
            EXPECT_GE(w->height(), w->minimumSizeHint().height()) << name << ": " << qPrintable(w->property("text").toString());
        }
    }


    TestDatabases databases{DbEngine::SQLite};
    COffer offer;
    std::unique_ptr<OfferInfoChoices> choices;
};

TEST_F(InfoOfferSheetTest, EveryModeShowsItsFieldsUnclippedAtTheSheetsOwnSize)
{
    g_bPdfAvailable = true;
    for (const Mode mode : {Mode::Save, Mode::Print, Mode::Preview, Mode::SaveTemplate}) {
        const auto sheet = Open(mode);
        for (int tab = 0; tab < sheet->Tabs().count(); ++tab) {
            // A tab page that isn't current is hidden and may not have its final layout. Each tab
            // is therefore made current and the pending events are processed before its geometry
            // is measured.
            sheet->Tabs().setCurrentIndex(tab);
            QApplication::processEvents();
            ExpectNothingClipped(*sheet->Tabs().widget(tab), qPrintable(QStringLiteral("mode %1 tab %2").arg(int(mode)).arg(tab)));
        }
        CInfoOfferPage1& page = sheet->Page1();
        const bool save = mode == Mode::Save || mode == Mode::SaveTemplate;
        // Visibility is asked relative to the page because the loop above leaves the last tab
        // current. In Save mode that hides the first page, and plain isVisible() would then be
        // false for its every widget.
        EXPECT_EQ(page.SaveModeBox().isVisibleTo(&page), save) << int(mode);
        EXPECT_EQ(page.LanguageCombo().isVisibleTo(&page), !save) << int(mode);
        EXPECT_EQ(page.Check(1168).isVisibleTo(&page), !save) << int(mode);
        // the documents with a print; the CAD output with a print too, so that a PDF holds the
        // drawing page a preview shows
        EXPECT_EQ(page.Check(1169).isVisibleTo(&page), mode == Mode::Print) << int(mode);
        EXPECT_EQ(page.Check(1173).isVisibleTo(&page), !save) << int(mode);
        EXPECT_EQ(page.Check(1174).isVisibleTo(&page), !save) << int(mode);
        // the Word specification with a print alone
        EXPECT_EQ(page.Check(1228).isVisibleTo(&page), mode == Mode::Print) << int(mode);
        EXPECT_EQ(page.Check(1229).isVisibleTo(&page), mode == Mode::Print) << int(mode);
        if (!save) {
            EXPECT_EQ(page.LanguageCombo().GetCurText(), u"English");
        }
    }
}

TEST_F(InfoOfferSheetTest, TheTemplateModeHasNoTermsNorCustomerDetailsAndItsOwnWords)
{
    const auto sheet = Open(Mode::SaveTemplate);
    EXPECT_EQ(sheet->Tabs().count(), 1);
    // Without a terms page the accessor gives null, so code that handles the template mode has to
    // test the pointer before using it.
    EXPECT_EQ(sheet->Page2(), nullptr);
    EXPECT_EQ(sheet->windowTitle(), Text(27001));
    EXPECT_EQ(sheet->Tabs().tabText(0), Text(27171));
    CInfoOfferPage1& page = sheet->Page1();
    for (const int id : {1011, 1012, 1016, 1032}) {
        EXPECT_FALSE(page.Edit(id).isVisibleTo(&page)) << id;
        EXPECT_FALSE(page.Caption(id).isVisibleTo(&page)) << id;
    }
    EXPECT_EQ(page.Caption(1010).text(), Text(27011));
    EXPECT_EQ(page.Caption(1014).text(), Text(27051));
    EXPECT_EQ(page.Radio(1156).text(), Text(27131));
    EXPECT_EQ(sheet->CancelButton().text(), Text(40000));

    // An ordinary save serves as the contrast: it has the second tab, and field 1010 carries
    // caption 27010 where the template has 27011.
    const auto offerSheet = Open(Mode::Save);
    EXPECT_EQ(offerSheet->Tabs().count(), 2);
    EXPECT_EQ(offerSheet->Tabs().tabText(1), Text(27180));
    EXPECT_EQ(offerSheet->Page1().Caption(1010).text(), Text(27010));
}

TEST_F(InfoOfferSheetTest, EnterWalksTheFieldsAndNeverEndsTheSheet)
{
    const auto sheet = Open(Mode::Save);
    CInfoOfferPage1& page = sheet->Page1();
    page.Edit(1010).setFocus();
    // The walk follows this list and not the ids' numeric order: from 1010 it goes to 1016 and
    // then back to 1011. Each key goes to whichever widget has the focus, so one wrong step shows
    // up in the steps after it too.
    const QList<int> order{1016, 1011, 1012, 1014, 1272};
    for (const int next : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), &page.Edit(next)) << next;
    }
    // Return in a QDialog normally presses the default button, so a sheet still visible after five
    // of them shows that the fields consumed the key.
    EXPECT_TRUE(sheet->isVisible());

    // the terms: Enter moves on, and in the notes it starts a new line
    sheet->Tabs().setCurrentIndex(1);
    // Ids are unique within a page, not across the sheet: 1010 is the customer on the first page
    // and the validity on this one.
    CInfoOfferPage2& terms = *sheet->Page2();
    terms.Edit(1010).setFocus();
    QTest::keyClick(&terms.Edit(1010), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), &terms.Edit(1011));
    terms.Notes().setFocus();
    QTest::keyClicks(&terms.Notes(), QStringLiteral("one"));
    QTest::keyClick(&terms.Notes(), Qt::Key_Return);
    QTest::keyClicks(&terms.Notes(), QStringLiteral("two"));
    EXPECT_EQ(terms.Notes().toPlainText(), QStringLiteral("one\ntwo"));
    EXPECT_TRUE(sheet->isVisible());
}

// Tab walks the terms down to the notes and leaves the notes for the sheet's buttons: keys typed
// after Tab out of the notes never replace the validity.
TEST_F(InfoOfferSheetTest, TabLeavesTheNotesForTheButtonsNotForTheFirstTerm)
{
    const auto sheet = Open(Mode::Save);
    // QApplication::focusWidget() is null while no window of the application is active, and the
    // keys below are sent to whatever it returns.
    sheet->activateWindow();
    sheet->Tabs().setCurrentIndex(1);
    CInfoOfferPage2& terms = *sheet->Page2();
    // The starting text is kept for comparison at the end. A line edit reached by Tab has its text
    // selected, so if the focus wrapped round to this field, the typed "12" would replace it.
    const QString validity = terms.Edit(1010).text();
    terms.Edit(1010).setFocus();
    for (const int next : {1011, 1012, 1013, 1014}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), &terms.Edit(next)) << next;
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), &terms.Notes());
    // A plain text edit by default inserts a tab character here, so the focus leaving the notes
    // shows that this one gives Tab up for navigation.
    QTest::keyClick(&terms.Notes(), Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), &terms.Notes());
    EXPECT_FALSE(terms.isAncestorOf(QApplication::focusWidget())) << "out of the terms";
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("12"));
    EXPECT_EQ(terms.Edit(1010).text(), validity);
}

TEST_F(InfoOfferSheetTest, ALaterUnitKeepsTheOffersHeaderUnlessItStartsANewOffer)
{
    // These three values describe a unit at position 2 of an offer already stored. The sheet then
    // preselects 1157 and locks the header and the terms, while the unit reference 1014 stays
    // editable because it belongs to the unit.
    offer.EditSession().m_bNewOffer = false;
    offer.EditUnit().m_nUnitPos = 2;
    offer.EditUnits().m_nIdUnitRow = 40;
    const auto sheet = Open(Mode::Save);
    CInfoOfferPage1& page = sheet->Page1();
    EXPECT_TRUE(page.Radio(1157).isChecked());
    for (const int id : {1010, 1011, 1012, 1272, 1276})
        EXPECT_FALSE(page.Edit(id).isEnabled()) << id;
    EXPECT_TRUE(page.Edit(1014).isEnabled());
    EXPECT_FALSE(sheet->Page2()->Edit(1010).isEnabled());
    EXPECT_FALSE(sheet->Page2()->Notes().isEnabled());

    // Choosing 1156 starts a new offer, so the customer fields open up, yet the order text 1272
    // stays locked. Choosing 1158, which adds a unit to the existing offer, locks the customer
    // again.
    ClickBox(page.Radio(1156));
    ASSERT_TRUE(page.Radio(1156).isChecked());
    for (const int id : {1010, 1011, 1012})
        EXPECT_TRUE(page.Edit(id).isEnabled()) << id;
    EXPECT_FALSE(page.Edit(1272).isEnabled());
    ClickBox(page.Radio(1158));
    EXPECT_FALSE(page.Edit(1010).isEnabled());

    // a new offer can only be saved as one
    COffer fresh;
    // This sheet is initialised but not shown, which is enough here: checked and enabled states
    // don't depend on the window being visible.
    OfferInfoChoices freshChoices(fresh, Mode::Save);
    CInfoOfferSheet freshSheet(Text(27000), freshChoices);
    freshSheet.OnInitDialog();
    EXPECT_TRUE(freshSheet.Page1().Radio(1156).isChecked());
    EXPECT_FALSE(freshSheet.Page1().Radio(1157).isEnabled());
    EXPECT_FALSE(freshSheet.Page1().Radio(1158).isEnabled());
}

TEST_F(InfoOfferSheetTest, OkWritesTheOfferCancelLeavesItAndOnlyOneDocumentIsChosen)
{
    offer.EditHeader().m_strCustomer = QStringLiteral("Rossi");
    offer.EditSession().m_bNewOffer = false;
    offer.EditUnits().m_nIdUnitRow = 5;
    {
        // Both pages are edited before Cancel, and the offer must still hold "Rossi", so typing
        // alone doesn't reach the offer.
        const auto sheet = Open(Mode::Save);
        sheet->Page1().Edit(1010).setText(QStringLiteral("Bianchi"));
        sheet->Page2()->Edit(1014).setText(QStringLiteral("cash"));
        QTest::mouseClick(&sheet->CancelButton(), Qt::LeftButton);
        EXPECT_EQ(sheet->result(), QDialog::Rejected);
        EXPECT_EQ(offer.Header().m_strCustomer, u"Rossi");
    }
    {
        const auto sheet = Open(Mode::Save);
        CInfoOfferPage1& page = sheet->Page1();
        EXPECT_EQ(page.DateEdit().GetDate(), QDate::currentDate());
        page.Edit(1010).setText(QStringLiteral("Bianchi"));
        page.Edit(1032).setText(QStringLiteral("0"));
        // Collects the message texts so that the test can compare them; the capture stays in place
        // for the second OK as well.
        platform::MessageCapture capture;
        QTest::mouseClick(&sheet->OkButton(), Qt::LeftButton);
        EXPECT_EQ(capture.texts(), QStringList{Text(912502)});
        EXPECT_TRUE(sheet->isVisible());
        EXPECT_EQ(QApplication::focusWidget(), &page.Edit(1032));
        // The customer field already reads "Bianchi" here, but the quantity 0 was refused. The
        // offer's old name shows that nothing of the header is written before the quantity has
        // passed.
        EXPECT_EQ(offer.Header().m_strCustomer, u"Rossi");

        // The same sheet is corrected and confirmed again, so a refused OK must leave it usable.
        // With 1158 chosen, the result is a new unit and not a new offer.
        page.Edit(1032).setText(QStringLiteral("4"));
        ClickBox(page.Radio(1158));
        sheet->Page2()->Edit(1014).setText(QStringLiteral("cash"));
        QTest::mouseClick(&sheet->OkButton(), Qt::LeftButton);
        EXPECT_EQ(sheet->result(), QDialog::Accepted);
        EXPECT_EQ(offer.Header().m_strCustomer, u"Bianchi");
        EXPECT_EQ(offer.Unit().m_nUnitCount, 4);
        EXPECT_EQ(offer.Header().m_strPayment, u"cash");
        EXPECT_FALSE(offer.Session().m_bNewOffer);
        EXPECT_TRUE(offer.Session().m_bNewUnit);
        EXPECT_EQ(offer.Header().m_dtOffer.date(), QDate::currentDate());
    }

    g_bPdfAvailable = true;
    const auto sheet = Open(Mode::Print);
    CInfoOfferPage1& page = sheet->Page1();
    // The two checks behave as an exclusive pair: ticking 1171 clears 1169, and ticking 1169 again
    // clears 1171. The last click decides, which is why Pdf() is true and Rtf() false after OK.
    ClickBox(page.Check(1169));
    ClickBox(page.Check(1171));
    EXPECT_FALSE(page.Check(1169).isChecked());
    EXPECT_TRUE(page.Check(1171).isChecked());
    ClickBox(page.Check(1169));
    EXPECT_FALSE(page.Check(1171).isChecked());
    // not printing goes with the Word specification only
    EXPECT_FALSE(page.Check(1229).isEnabled());
    ClickBox(page.Check(1228));
    ASSERT_TRUE(page.Check(1229).isEnabled());
    ClickBox(page.Check(1229));
    // Clearing 1228 must also clear 1229 and not merely disable it, or a hidden "do not print"
    // would survive without a Word document to go with it.
    ClickBox(page.Check(1228));
    EXPECT_FALSE(page.Check(1229).isEnabled());
    EXPECT_FALSE(page.Check(1229).isChecked());
    // Both are ticked again so that OK has them to carry over into WordDocument() and
    // DoNotPrint().
    ClickBox(page.Check(1228));
    ClickBox(page.Check(1229));
    QTest::mouseClick(&sheet->OkButton(), Qt::LeftButton);
    EXPECT_TRUE(choices->Pdf());
    EXPECT_FALSE(choices->Rtf());
    EXPECT_TRUE(choices->WordDocument());
    EXPECT_TRUE(choices->DoNotPrint());
    EXPECT_EQ(choices->printLanguage, u"English");
}

} // namespace

// The quantity field shows a bad value with its red frame as soon as it is typed: no unit, more
// units than it stores, or text that is no number.
// A text field takes as much as the offer stores of it, so that what the sheet shows is what is
// stored: 300 characters typed into the customer's name stop at 80, a longer name pasted is cut
// there in the field, before the user's eyes.
TEST_F(InfoOfferSheetTest, EachTextFieldTakesWhatTheOfferStoresOfIt)
{
    const auto sheet = Open(Mode::Save);
    CInfoOfferPage1& page = sheet->Page1();
    struct Field
    {
        const char* what;
        CEditH& edit;
        int length;
    };
    // The lengths differ by field: 80 for names, references and terms, 50 for the first order text
    // and 255 for the later ones. Changing what the offer stores means changing the field's limit
    // and this table together.
    const Field fields[] = {
        {"customer", page.Edit(1010), 80},         {"location", page.Edit(1016), 80},
        {"customer reference", page.Edit(1011), 80}, {"attention", page.Edit(1012), 80},
        {"unit reference", page.Edit(1014), 80},   {"first order text", page.Edit(1272), 50},
        {"second order text", page.Edit(1273), 255}, {"last order text", page.Edit(1276), 255},
        {"validity", sheet->Page2()->Edit(1010), 80}, {"payment", sheet->Page2()->Edit(1014), 80},
    };
    for (const Field& field : fields) {
        EXPECT_EQ(field.edit.maxLength(), field.length) << field.what;
        // QLineEdit cuts a text set by code at its maximum length, so 300 characters leave 80, 50
        // or 255 depending on the field.
        field.edit.setText(QString(300, u'p'));
        EXPECT_EQ(field.edit.text().size(), field.length) << field.what << ": a text put in is cut where it shows";
    }
    CEditH& customer = page.Edit(1010);
    // The loop left this field full, and a full line edit takes no more keys, so it is emptied
    // before typing is tried.
    customer.clear();
    customer.setFocus();
    QTest::keyClicks(&customer, QString(300, u'k'));
    EXPECT_EQ(customer.text(), QString(80, u'k')) << "typing stops at the field's length";
    QTest::mouseClick(&sheet->OkButton(), Qt::LeftButton);
    ASSERT_EQ(sheet->result(), QDialog::Accepted);
    EXPECT_EQ(offer.Header().m_strCustomer, QString(80, u'k'));
}

TEST_F(InfoOfferSheetTest, TheQuantityFieldMarksABadValueWhileItIsTyped)
{
    const auto sheet = Open(Mode::Save);
    // Edit() hands out the general field type, while IsMarked() is reached through the numeric
    // one. The assertion below ends the test if the field is of another kind, before the pointer
    // is used.
    auto* quantity = qobject_cast<CEditHNum*>(&sheet->Page1().Edit(1032));
    ASSERT_NE(quantity, nullptr);
    // The valid range is 1 to 32767, tried on both sides of each end. The order counts too: "4"
    // comes after two bad values, so it also shows that a mark goes away once the text is good.
    const struct
    {
        const char* text;
        bool marked;
    } cases[] = {{"0", true}, {"1", false}, {"32767", false}, {"32768", true}, {"-2", true}, {"4", false}, {"1e", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        quantity->setText(QString::fromLatin1(c.text));
        EXPECT_EQ(quantity->IsMarked(), c.marked);
    }
}

// The quantity reads as the interface language writes numbers: a thousand units typed with the
// language's group separator are a thousand; a fraction, or a mark that is no group separator
// there, is refused with the message and leaves the unit's count as it was.
TEST_F(InfoOfferSheetTest, TheQuantityReadsTheLanguagesGroupSeparator)
{
    // Zero can stand for a refusal because it isn't a valid quantity itself. In Italian "1.000"
    // groups to 1000, "33.000" reads as 33000 and exceeds 32767, "1,5" is a fraction, and the
    // point in "2.5" separates no group of three.
    const struct
    {
        const char* locale;
        const char* typed;
        int quantity; // 0: refused
    } cases[] = {
        {"it_IT", "1.000", 1000}, {"it_IT", "32.767", 32767}, {"it_IT", "33.000", 0}, {"it_IT", "1,5", 0},
        {"it_IT", "2.5", 0},      {"it_IT", "12", 12},        {"en_US", "1,000", 1000}, {"en_US", "1.5", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.locale) + " " + c.typed);
        // Set before the sheet is opened, and declared ahead of it so that the locale outlives the
        // sheet within each round.
        const ScopedLocale locale(c.locale);
        // An accepted round leaves its quantity in the shared offer, so the count is put back to 3
        // to give a refused round a known value to keep.
        offer.EditUnit().m_nUnitCount = 3;
        const auto sheet = Open(Mode::Save);
        CEditH& quantity = sheet->Page1().Edit(1032);
        quantity.setFocus();
        // The field already shows the unit's count; selecting it lets the typed text replace it
        // instead of being added to it.
        quantity.selectAll();
        QTest::keyClicks(&quantity, QString::fromUtf8(c.typed));
        platform::MessageCapture capture;
        QTest::mouseClick(&sheet->OkButton(), Qt::LeftButton);
        if (c.quantity == 0) {
            EXPECT_EQ(capture.texts(), QStringList{Text(912502)});
            EXPECT_TRUE(sheet->isVisible());
            EXPECT_EQ(offer.Unit().m_nUnitCount, 3);
        } else {
            // An accepted quantity must raise no message at all; if one does appear, its text is
            // printed with the failure.
            EXPECT_TRUE(capture.texts().isEmpty()) << qPrintable(capture.texts().join(u'|'));
            EXPECT_EQ(sheet->result(), QDialog::Accepted);
            EXPECT_EQ(offer.Unit().m_nUnitCount, c.quantity);
        }
    }
}
