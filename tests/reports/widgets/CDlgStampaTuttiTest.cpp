/*
 * Drives the dialog that asks what a complete offer prints, exports and discounts, over a sample
 * SQLite database and with simulated clicks. The fixture opens the language, switches both export
 * formats on, and builds the choices and then the dialog over one offer. Two paths into the offer
 * header are told apart: some boxes write to it the moment they are clicked, and Cancel leaves
 * that in place, while the discounts reach it only when OK finds them valid. The fixture keeps the
 * offer and the choices, so a test can read both after the dialog has closed.
 */
#include "reports/widgets/CDlgStampaTutti.h"

#include "app/AppDatabases.h"
#include "app/AppGlobals.h"
#include "app/CLanguage.h"
#include "controls/CEditHNum.h"
#include "offer/COffer.h"
#include "platform/messages/MessageBox.h"
#include "platform/settings/Profile.h"
#include "reports/CompleteOfferChoices.h"
#include "support/ClickBox.h"
#include "support/TestDatabases.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

using Mode = CompleteOfferChoices::Mode;
using Dlg = CDlgStampaTutti;

class CompleteOfferDialogTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ZEF_REQUIRE_DATABASES(databases);
        ASSERT_TRUE(databases.prepareSampleDatabases());
        databases.writeProfile(platform::profile());
        ASSERT_TRUE(OpenDatabase(QStringLiteral("language"), g_DataSourceLanguage, databases.settings()));
        // The tests compare captions and messages in English, so the language is fixed here, once
        // its database is open.
        ASSERT_TRUE(g_Language.Open(QStringLiteral("English")));
        // With both formats available, the mode alone decides whether the export boxes are
        // enabled.
        g_bPdfAvailable = true;
        g_bRtfAvailable = true;
        // Both start true because opening the dialog has to clear them; starting from false would
        // prove nothing.
        offer.EditHeader().m_bPrintCadSheet = true;
        offer.EditHeader().m_bSaveCadFile = true;
    }
    // googletest calls this even after a failed assertion in SetUp, so it can run with nothing
    // opened yet. The globals are put back for later tests in the same process.
    void TearDown() override
    {
        g_Language = CLanguage();
        g_bPdfAvailable = false;
        g_bRtfAvailable = false;
        CloseDatabases();
    }

    // the dialog of a mode over the offer, opened and shown at its own size
    std::unique_ptr<Dlg> Open(Mode mode)
    {
        // The assignment destroys the choices of an earlier call, and a dialog writes to its
        // choices on OK, so the earlier dialog must be gone before the next Open.
        choices = std::make_unique<CompleteOfferChoices>(offer, mode);
        auto dialog = std::make_unique<Dlg>(*choices);
        EXPECT_TRUE(dialog->OnInitDialog());
        dialog->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
        return dialog;
    }

    TestDatabases databases{DbEngine::SQLite};
    // The choices are built over this offer and declared after it, so they are destroyed before
    // it.
    COffer offer;
    std::unique_ptr<CompleteOfferChoices> choices;
};

TEST_F(CompleteOfferDialogTest, APreviewWritesNoFilesNorCadOutputAndOpeningClearsTheCadOptions)
{
    for (const Mode mode : {Mode::Print, Mode::Preview}) {
        // Set again for each mode, since the opening in the round before has cleared them.
        offer.EditHeader().m_bPrintCadSheet = true;
        offer.EditHeader().m_bSaveCadFile = true;
        const auto dialog = Open(mode);
        EXPECT_FALSE(offer.Header().m_bPrintCadSheet);
        EXPECT_FALSE(offer.Header().m_bSaveCadFile);
        const bool print = mode == Mode::Print;
        for (const int id : {Dlg::ExportPdf, Dlg::ExportRtf, Dlg::CadSheet, Dlg::DwgFile})
            EXPECT_EQ(dialog->Check(id).isEnabled(), print) << id << " in mode " << int(mode);
        // every caption has the room its text asks for
        for (QWidget* w : dialog->findChildren<QWidget*>()) {
            // Only visible labels and buttons count; check boxes are buttons too.
            if (!w->isVisible() || !(qobject_cast<QLabel*>(w) || qobject_cast<QAbstractButton*>(w)))
                continue;
            // The text is read as a property because QLabel and QAbstractButton share no base
            // class that offers it.
            EXPECT_GE(w->width(), w->sizeHint().width()) << qPrintable(w->property("text").toString());
            EXPECT_FALSE(w->property("text").toString().trimmed().isEmpty());
        }
        EXPECT_EQ(dialog->windowTitle(), u"Print complete offer");
        EXPECT_EQ(dialog->Check(Dlg::ExportRtf).text(), u"Export to RTF");
        EXPECT_EQ(dialog->CancelButton().text(), u"Cancel");
    }
    // without the PDF output prepared at start-up a print offers none
    g_bPdfAvailable = false;
    const auto dialog = Open(Mode::Print);
    EXPECT_FALSE(dialog->Check(Dlg::ExportPdf).isEnabled());
    // The two formats are switched separately: losing the PDF output leaves RTF enabled.
    EXPECT_TRUE(dialog->Check(Dlg::ExportRtf).isEnabled());
}

TEST_F(CompleteOfferDialogTest, TheDiscountsAndSummaryOnlyGoWithTheSummaryAndCancelKeepsWhatTheHandlersWrote)
{
    offer.EditHeader().m_bPrintSummary = true;
    offer.EditHeader().m_bPrintSummaryOnly = true;
    offer.EditHeader().m_bHeaderFlag = false;
    offer.EditHeader().m_dOfferDiscount1 = 4.0;
    const auto dialog = Open(Mode::Print);
    QCheckBox& summary = dialog->Check(Dlg::PrintSummary);
    EXPECT_TRUE(summary.isChecked());
    EXPECT_TRUE(dialog->Check(Dlg::SummaryOnly).isChecked());
    EXPECT_TRUE(dialog->Discount(Dlg::OfferDiscount1).isEnabled());
    EXPECT_EQ(dialog->Discount(Dlg::OfferDiscount1).Value(), 4.0);

    // Unticking the summary reaches the offer without OK, and it also unticks and disables what
    // depends on the summary.
    ClickBox(summary);
    EXPECT_FALSE(offer.Header().m_bPrintSummaryOnly) << "cleared at once";
    EXPECT_FALSE(dialog->Check(Dlg::SummaryOnly).isEnabled());
    EXPECT_FALSE(dialog->Check(Dlg::SummaryOnly).isChecked());
    for (const int id : {Dlg::OfferDiscount1, Dlg::OfferDiscount2, Dlg::OfferDiscount3})
        EXPECT_FALSE(dialog->Discount(id).isEnabled()) << id;
    // Ticking the summary again enables the dependent controls but does not restore the earlier
    // tick: the header still says false after Cancel below.
    ClickBox(summary);
    EXPECT_TRUE(dialog->Check(Dlg::SummaryOnly).isEnabled());
    EXPECT_TRUE(dialog->Discount(Dlg::OfferDiscount3).isEnabled());

    ClickBox(dialog->Check(Dlg::ServiceTerminal));
    EXPECT_TRUE(offer.Header().m_bHeaderFlag) << "at once";
    ClickBox(dialog->CancelButton());
    EXPECT_TRUE(offer.Header().m_bHeaderFlag);
    EXPECT_FALSE(offer.Header().m_bPrintSummaryOnly);
    EXPECT_EQ(offer.Header().m_dOfferDiscount1, 4.0) << "Cancel writes nothing else";
}

TEST_F(CompleteOfferDialogTest, OkWritesTheChoicesAndADiscountThatIsNoNumberOrAboveTheWholeKeepsTheDialogOpen)
{
    const auto dialog = Open(Mode::Print);
    // the document alone only with the document
    QCheckBox& word = dialog->Check(Dlg::WordDocument);
    QCheckBox& wordOnly = dialog->Check(Dlg::WordDocumentOnly);
    EXPECT_FALSE(wordOnly.isEnabled());
    // Four clicks show the dependence and two more set the end state: both boxes end ticked, which
    // the last checks read back as WordDocument() and DoNotPrint().
    ClickBox(word);
    ClickBox(wordOnly);
    ClickBox(word);
    EXPECT_FALSE(wordOnly.isEnabled());
    EXPECT_FALSE(wordOnly.isChecked());
    ClickBox(word);
    ClickBox(wordOnly);
    // letters cannot be typed
    QTest::keyClicks(&dialog->Discount(Dlg::OfferDiscount2), QStringLiteral("x"));
    EXPECT_FALSE(dialog->Discount(Dlg::OfferDiscount2).text().contains(u'x'));
    // A fresh offer has the summary off, so one click turns it on.
    ClickBox(dialog->Check(Dlg::PrintSummary));
    ClickBox(dialog->Check(Dlg::CadSheet));
    ClickBox(dialog->Check(Dlg::ExportPdf));
    dialog->Discount(Dlg::OfferDiscount1).setText(QStringLiteral("12.5"));
    dialog->Discount(Dlg::OfferDiscount2).setText(QStringLiteral("1-"));
    {
        // Each click on OK gets a capture of its own, so the messages of one attempt are not mixed
        // with those of another.
        platform::MessageCapture capture;
        ClickBox(dialog->OkButton());
        EXPECT_EQ(capture.texts(), QStringList{QStringLiteral("Enter a number.")});
    }
    EXPECT_TRUE(dialog->isVisible());
    // Field one held a valid 12.5, yet nothing was written: one bad discount holds back the good
    // one as well.
    EXPECT_EQ(offer.Header().m_dOfferDiscount1, 0.0);
    // a discount above the whole price, which the price would count as none, is refused by name
    dialog->Discount(Dlg::OfferDiscount2).setText(QStringLiteral("150"));
    {
        platform::MessageCapture capture;
        ClickBox(dialog->OkButton());
        // Fatal, because first() must not be called on an empty list.
        ASSERT_EQ(capture.texts().size(), 1);
        EXPECT_TRUE(capture.texts().first().contains(QStringLiteral("Offer discounts"))) << qPrintable(capture.texts().first());
        EXPECT_TRUE(capture.texts().first().contains(QStringLiteral("100"))) << qPrintable(capture.texts().first());
    }
    EXPECT_TRUE(dialog->isVisible());
    // The refused field falls back to the offer's value, which is still 0 because neither attempt
    // wrote anything.
    EXPECT_EQ(dialog->Discount(Dlg::OfferDiscount2).text(), u"0") << "the discount held before";
    EXPECT_EQ(offer.Header().m_dOfferDiscount2, 0.0);
    dialog->Discount(Dlg::OfferDiscount2).setText(QStringLiteral("100"));
    ClickBox(dialog->OkButton());
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(offer.Header().m_dOfferDiscount2, 100.0) << "the whole price is the last it takes";
    // The same dialog is shown a second time to send an empty field through OK: it counts as zero,
    // so the 100 just stored becomes 0.0 below.
    dialog->show();
    dialog->Discount(Dlg::OfferDiscount2).clear();
    ClickBox(dialog->OkButton());
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(choices->pdf);
    EXPECT_FALSE(choices->rtf);
    EXPECT_TRUE(offer.Header().m_bPrintSummary);
    EXPECT_TRUE(offer.Header().m_bPrintCadSheet);
    // SetUp had set this to true; opening cleared it and the DWG box was never clicked, while the
    // CAD sheet came back through its own click.
    EXPECT_FALSE(offer.Header().m_bSaveCadFile);
    EXPECT_EQ(offer.Header().m_dOfferDiscount1, 12.5);
    EXPECT_EQ(offer.Header().m_dOfferDiscount2, 0.0);
    EXPECT_TRUE(choices->WordDocument());
    EXPECT_TRUE(choices->DoNotPrint());
}

// An offer discount is taken as the price sheet takes a unit's own: a negative one is a
// surcharge; beyond a surcharge of the whole price or a discount of more than the whole, the
// discount is refused by name and the one held before stays.
TEST_F(CompleteOfferDialogTest, ANegativeOfferDiscountIsASurchargeUpToTheWholePrice)
{
    // Both limits are inclusive: -100 and 100 are taken, -100.5 and 100.5 are not. A refused value
    // leaves the 0.0 set before the dialog opens.
    const struct
    {
        const char* typed;
        bool taken;
        double held;
    } cases[] = {
        {"-5", true, -5.0},   {"-2.5", true, -2.5}, {"-100", true, -100.0},
        {"-100.5", false, 0.0}, {"-150", false, 0.0}, {"100.5", false, 0.0},
    };
    for (const auto& c : cases) {
        // A value taken in the round before stays in the offer: without the reset, "-100.5" would
        // find -100 held instead of 0.
        offer.EditHeader().m_dOfferDiscount1 = 0.0;
        // The discount fields are enabled only while the summary is on.
        offer.EditHeader().m_bPrintSummary = true;
        const auto dialog = Open(Mode::Print);
        ASSERT_TRUE(dialog->Discount(Dlg::OfferDiscount1).isEnabled());
        dialog->Discount(Dlg::OfferDiscount1).setText(QString::fromLatin1(c.typed));
        platform::MessageCapture capture;
        ClickBox(dialog->OkButton());
        EXPECT_EQ(dialog->isVisible(), !c.taken) << c.typed;
        EXPECT_EQ(capture.texts().size(), c.taken ? 0 : 1) << c.typed;
        if (!c.taken) {
            // value(0) gives an empty string when there is no message, so a missing one fails the
            // check instead of reading past the list.
            EXPECT_TRUE(capture.texts().value(0).contains(QStringLiteral("Offer discounts"))) << c.typed;
            // The lower limit is named even when the upper one was passed, as with "100.5".
            EXPECT_TRUE(capture.texts().value(0).contains(QStringLiteral("-100"))) << qPrintable(capture.texts().value(0));
        }
        EXPECT_EQ(offer.Header().m_dOfferDiscount1, c.held) << c.typed;
    }
}

} // namespace
