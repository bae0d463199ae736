#include "ui/SavingFrameFixture.h"
#include "ui/HumidifierForms.h"

#include "offer/COffer.h"
#include "platform/messages/MessageBox.h"
#include "platform/uikit/CommandRouter.h"
#include "sections/base/CBaseSect.h"
#include "sections/base/widgets/CBaseView.h"
#include "support/PriceDetailTesting.h"
#include "ui/CommandIds.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

using platform::MessageAnswer;
using platform::MessageButtons;
using platform::MessageCapture;

namespace {

const QString kSaveChanges = QStringLiteral("The offer has changes that are not saved. Save changes?");

class UnsavedChangesTest : public SavingFrameTest
{
protected:
    COffer& Offer() const { return *document.GetOffer(); }
    bool Run(int command) { return frame->Commands().execute(command); }
    int Count(const char* sql) { return SavingFrameTest::Count(appSessions().m_dbOfferte, sql); }

    // A stored offer of one unit (a filter and a fan with its plenum, priced), then one more
    // filter added and not saved.
    void StoredUnitChangedSinceSave()
    {
        for (const int command : {31010, 31015})
            ASSERT_TRUE(Run(command)) << command;
        Offer().EditFigures().m_curUnitPrice = Currency(9800, 0);
        ASSERT_TRUE(Run(CommandId::SaveOffer));
        ASSERT_FALSE(Offer().HasUnsavedChanges()) << "a save leaves nothing unsaved";
        ASSERT_TRUE(Run(31010));
        ASSERT_TRUE(Offer().HasUnsavedChanges()) << "a section added is an edit";
        Offer().EditFigures().m_curUnitPrice = Currency(9900, 0);
    }
};

TEST_P(UnsavedChangesTest, EveryCommandThatWouldLoseChangesAsksAndCancelChangesNothing)
{
    StoredUnitChangedSinceSave();
    frame->show();
    struct Case
    {
        const char* what;
        int command;
    };
    const Case cases[] = {
        {"new offer", CommandId::NewOffer},         {"new unit", CommandId::NewUnit},
        {"open offer", CommandId::OpenOffer},       {"start sheet", CommandId::StartSheet},
        {"open template", CommandId::OpenTemplate}, {"delete unit", CommandId::DeleteUnit},
        {"delete offer", CommandId::DeleteOffer},   {"exit", CommandId::Exit},
    };
    for (const Case& c : cases) {
        MessageCapture capture;
        capture.answerNext(MessageAnswer::Cancel);
        EXPECT_TRUE(Run(c.command)) << c.what;
        ASSERT_EQ(capture.messages().size(), 1) << c.what << ": " << qPrintable(capture.texts().join(u'|'));
        EXPECT_EQ(capture.messages()[0].text, kSaveChanges) << c.what;
        EXPECT_EQ(capture.messages()[0].buttons, MessageButtons::YesNoCancel) << c.what;
        EXPECT_EQ(Offer().GetSectionCount(), 4) << c.what;
        EXPECT_EQ(frame->GetSectionViews().size(), 4) << c.what;
        EXPECT_EQ(Count("SELECT COUNT(*) FROM OFFERTE_RIGHE"), 1) << c.what;
        EXPECT_EQ(Count("SELECT COUNT(*) FROM OFFERTA_SEZIONI"), 3) << c.what << ": nothing saved";
        EXPECT_TRUE(Offer().HasUnsavedChanges()) << c.what;
        EXPECT_TRUE(frame->isVisible()) << c.what;
        EXPECT_TRUE(sheet.modes.size() == 1) << c.what << ": the sheet was not shown again";
    }
}

TEST_P(UnsavedChangesTest, NoDropsTheChangesAndYesSavesThemFirst)
{
    StoredUnitChangedSinceSave();
    const qint32 offer = Offer().Header().m_nIdOffer;
    MessageCapture capture;

    // Yes, and the sheet is cancelled: nothing happens
    sheet.accept = false;
    capture.answerNext(MessageAnswer::Yes);
    EXPECT_TRUE(Run(CommandId::NewUnit));
    EXPECT_EQ(Offer().GetSectionCount(), 4);
    EXPECT_TRUE(Offer().HasUnsavedChanges());

    // Yes, and the sheet is accepted: the unit is saved, then the new unit starts
    sheet.accept = true;
    capture.answerNext(MessageAnswer::Yes);
    EXPECT_TRUE(Run(CommandId::NewUnit));
    EXPECT_EQ(Count("SELECT COUNT(*) FROM OFFERTA_SEZIONI"), 4) << "the added filter was saved";
    EXPECT_EQ(Offer().Header().m_nIdOffer, offer);
    EXPECT_EQ(Offer().GetSectionCount(), 0);
    EXPECT_FALSE(Offer().HasUnsavedChanges());

    // nothing changed since: no question
    capture.clear();
    EXPECT_TRUE(Run(CommandId::NewUnit));
    EXPECT_TRUE(capture.messages().isEmpty()) << qPrintable(capture.texts().join(u'|'));

    // No: the changes go without a save
    ASSERT_TRUE(Run(31010));
    capture.answerNext(MessageAnswer::No);
    EXPECT_TRUE(Run(CommandId::NewOffer));
    EXPECT_EQ(capture.texts(), QStringList{kSaveChanges});
    EXPECT_EQ(Offer().Header().m_nIdOffer, -1);
    EXPECT_EQ(Offer().GetSectionCount(), 0);
    EXPECT_FALSE(Offer().HasUnsavedChanges());
    EXPECT_EQ(Count("SELECT COUNT(*) FROM OFFERTE_RIGHE"), 1);
}

TEST_P(UnsavedChangesTest, YesForAUnitThatCannotBeSavedYetSaysWhyAndChangesNothing)
{
    ASSERT_TRUE(Run(31010));
    ASSERT_TRUE(Offer().HasUnsavedChanges());
    MessageCapture capture;
    capture.answerNext(MessageAnswer::Yes);
    EXPECT_TRUE(Run(CommandId::NewOffer));
    EXPECT_EQ(capture.texts(), (QStringList{kSaveChanges, QStringLiteral("The unit has no price yet and cannot be "
                                                                         "saved: calculate its price first.")}));
    EXPECT_EQ(Offer().GetSectionCount(), 1);
    EXPECT_TRUE(sheet.modes.isEmpty());
}

TEST_P(UnsavedChangesTest, ClosingTheWindowAsksAndNoCloses)
{
    ASSERT_TRUE(Run(31010));
    frame->show();
    MessageCapture capture;
    capture.answerNext(MessageAnswer::Cancel);
    EXPECT_FALSE(frame->close());
    EXPECT_TRUE(frame->isVisible());
    capture.answerNext(MessageAnswer::No);
    EXPECT_TRUE(frame->close());
    EXPECT_FALSE(frame->isVisible());
    EXPECT_EQ(capture.texts(), (QStringList{kSaveChanges, kSaveChanges}));
}

TEST_P(UnsavedChangesTest, EditsMarkTheOfferAndALoadClearsTheMark)
{
    // a steam humidifier: its form takes typed values
    ASSERT_TRUE(Run(31007));
    frame->show();
    frame->OnShowSectionView(0);
    Offer().EditFigures().m_curUnitPrice = Currency(9800, 0);
    ASSERT_TRUE(Run(CommandId::SaveOffer));
    const qint32 offer = Offer().Header().m_nIdOffer;
    ASSERT_FALSE(Offer().HasUnsavedChanges());

    // a value typed into the form
    QWidget* view = frame->GetSectionViews().value(0);
    ASSERT_NE(view, nullptr);
    QLineEdit* typed = nullptr;
    for (QLineEdit* edit : view->findChildren<QLineEdit*>()) {
        if (!typed && edit->isEnabled() && !edit->isReadOnly())
            typed = edit;
    }
    ASSERT_NE(typed, nullptr);
    typed->setText(QStringLiteral("1"));
    EXPECT_FALSE(Offer().HasUnsavedChanges()) << "what the program writes into a control is no edit";
    typed->setFocus();
    QTest::keyClick(typed, Qt::Key_2);
    EXPECT_TRUE(Offer().HasUnsavedChanges());

    // opened again: the stored unit, nothing unsaved
    ASSERT_TRUE(frame->OnOpenOfferById(offer));
    EXPECT_FALSE(Offer().HasUnsavedChanges()) << "the load and the recompute after it are no edits";

    // a model chosen
    frame->ApplySelectedModel(4);
    EXPECT_TRUE(Offer().HasUnsavedChanges());
}

// Looking through a stored unit is no edit: every form fills itself as it is shown (a selection
// run again, its fields written) and the offer stays as it was saved.
TEST_P(UnsavedChangesTest, ShowingEachFormOfAReopenedUnitIsNoEdit)
{
    // steam humidifier, heat wheel, fan, heating and cooling coils, electric heater, mixing chamber
    for (const int command : {31007, 31003, 31015, 31031, 31025, 31024, 31018})
        ASSERT_TRUE(Run(command)) << command;
    frame->show();
    Offer().EditFigures().m_curUnitPrice = Currency(9800, 0);
    ASSERT_TRUE(Run(CommandId::SaveOffer));
    const qint32 offer = Offer().Header().m_nIdOffer;
    ASSERT_TRUE(frame->OnOpenOfferById(offer));
    ASSERT_FALSE(Offer().HasUnsavedChanges());
    const int sections = Offer().GetSectionCount();
    ASSERT_GE(sections, 7);
    for (int i = 0; i < sections; ++i) {
        frame->OnShowSectionView(i);
        EXPECT_FALSE(Offer().HasUnsavedChanges()) << "the form of section " << i << ", type "
                                                  << Offer().GetSection(i)->GetTypeCode();
    }
    // an edit made before still counts
    ASSERT_TRUE(Run(31010));
    frame->OnShowSectionView(0);
    EXPECT_TRUE(Offer().HasUnsavedChanges());
}

// Every kind of the palette in one stored unit: showing each form of the reopened unit, and
// showing it a second time, leaves nothing to save.
TEST_P(UnsavedChangesTest, ShowingTheFormOfEveryPaletteKindIsNoEdit)
{
    for (const int command : {31003, 31004, 31005, 31006, 31007, 31018, 31019, 31039, 31009, 31010, 31011, 31012,
                              31013, 31014, 31032, 31031, 31024, 31025, 31027, 31033, 31015, 31020, 31021, 31023})
        ASSERT_TRUE(Run(command)) << command;
    frame->show();
    Offer().EditFigures().m_curUnitPrice = Currency(9800, 0);
    ASSERT_TRUE(Run(CommandId::SaveOffer));
    ASSERT_TRUE(frame->OnOpenOfferById(Offer().Header().m_nIdOffer));
    ASSERT_FALSE(Offer().HasUnsavedChanges());
    const int sections = Offer().GetSectionCount();
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 0; i < sections; ++i) {
            frame->OnShowSectionView(i);
            QApplication::processEvents();
            EXPECT_FALSE(Offer().HasUnsavedChanges()) << "pass " << pass << ", the form of section " << i
                                                      << ", type " << Offer().GetSection(i)->GetTypeCode();
        }
    }
}

// The price detail places the junctions a complete unit needs before it shows the price: of a
// stored unit that has them it places the same again, and viewing the detail changes nothing.
TEST_P(UnsavedChangesTest, ThePriceDetailOfAStoredUnitWithJunctionsIsNoEdit)
{
    const ScopedDumpFolders folders;
    ASSERT_TRUE(folders.ready);
    // a pack humidifier and a silencer: junctions go around the silencer
    for (const int command : {31006, 31020})
        ASSERT_TRUE(Run(command)) << command;
    frame->ApplySelectedModel(4);
    ASSERT_NO_FATAL_FAILURE(CalculateHumidifiersInTheirForms(*frame, Offer()));
    ASSERT_TRUE(Offer().AreAllSectionsReady());
    ASSERT_TRUE(Run(CommandId::PriceDetailPreview));
    const auto types = [this] {
        QList<int> row;
        for (int i = 0; i < Offer().GetSectionCount(); ++i)
            row.append(Offer().GetSection(i)->GetTypeCode());
        return row;
    };
    ASSERT_EQ(types(), (QList<int>{18, 25, 20, 25}));
    EXPECT_TRUE(Offer().HasUnsavedChanges()) << "the junctions placed in a new unit are an edit";
    ASSERT_TRUE(Offer().HasPrice()) << "the detail priced the unit";
    ASSERT_TRUE(Run(CommandId::SaveOffer));
    ASSERT_FALSE(Offer().HasUnsavedChanges());
    if (ReportPreviewWindow* preview = ShownPreview())
        preview->close();

    ASSERT_TRUE(frame->OnOpenOfferById(Offer().Header().m_nIdOffer));
    ASSERT_FALSE(Offer().HasUnsavedChanges());
    ASSERT_TRUE(Run(CommandId::PriceDetailPreview));
    EXPECT_NE(ShownPreview(), nullptr);
    EXPECT_EQ(types(), (QList<int>{18, 25, 20, 25}));
    EXPECT_FALSE(Offer().HasUnsavedChanges()) << "viewing the price changes nothing";
    MessageCapture capture;
    EXPECT_TRUE(frame->AskToSaveChanges());
    EXPECT_TRUE(capture.texts().isEmpty()) << "leaving asks nothing";
    if (ReportPreviewWindow* preview = ShownPreview())
        preview->close();
}

INSTANTIATE_TEST_SUITE_P(Engines, UnsavedChangesTest, testing::Values(DbEngine::SQLite, DbEngine::PostgreSQL),
                         EngineName);

} // namespace
