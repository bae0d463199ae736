/*
 * Checks when the main window's save and price commands go through, and what they leave in the
 * databases, the views' hints and the unit bar. The tests run the commands through the frame's
 * router, then compare row counts with what the fixture's sheet and view recorded. An offer save
 * is refused until the unit has a computed price or an extra price line, so the tests supply one
 * or the other before they expect rows. The save sheet answers from a flag, while the price sheet
 * is a real modal dialog that a timer must answer.
 */
#include "ui/SavingFrameFixture.h"

#include "platform/values/NumberHelpers.h"
#include "offer/COffer.h"
#include "offer/OfferFakes.h"
#include "offer/widgets/CDlgPrezzi.h"
#include "offer/widgets/CDlgPrezziSheet.h"
#include "platform/messages/MessageBox.h"
#include "platform/uikit/CommandRouter.h"
#include "support/GridCellTyping.h"
#include "ui/CMyDialogBar.h"
#include "ui/CommandIds.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// a complete section of 2,500.00
class PricedSection : public TestSection
{
public:
    PricedSection() : TestSection(10) {}
    void ComputePrice(Currency& total) override { total = Currency(2500, 0); }
};

using MainWindowSaveTest = SavingFrameTest;

TEST_P(MainWindowSaveTest, SaveAsksTheSheetThenSavesOnceAndAgainInPlace)
{
    platform::CommandRouter& commands = frame->Commands();
    CDBCmdBase& offers = appSessions().m_dbOfferte;
    // No price is computed in this test: the extra line is what lets the unit be saved.
    document.GetOffer()->CreateSection(21, -1);
    document.GetOffer()->EditLines().m_arrExtraPrices.append({QStringLiteral("commissioning"), Currency(300, 0)});

    // The command still returns true when the sheet is cancelled, so only the row count and the
    // hints show that nothing was saved.
    sheet.accept = false;
    EXPECT_TRUE(commands.execute(CommandId::SaveOffer));
    EXPECT_EQ(Count(offers, "SELECT COUNT(*) FROM OFFERTE"), 0);
    EXPECT_TRUE(view.hints.isEmpty()) << "a cancelled sheet changes nothing";

    sheet.accept = true;
    platform::MessageCapture capture;
    EXPECT_TRUE(commands.execute(CommandId::SaveOffer));
    EXPECT_TRUE(commands.execute(CommandId::SaveOffer));
    EXPECT_TRUE(capture.messages().isEmpty()) << qPrintable(capture.texts().join(u'\n'));
    // Three askings, the cancelled one and two accepted, against only two hints 3 below: the views
    // write their controls after the sheet is accepted.
    EXPECT_EQ(sheet.modes, QList<OfferInfoChoices::Mode>(3, OfferInfoChoices::Mode::Save));
    EXPECT_EQ(sheet.offered.last(), OfferInfoChoices::SaveChoice::ChangeUnit);
    EXPECT_EQ(view.hints, (QList<int>{3, 3})) << "the views write their controls before each save";
    // Still one row after two saves, because the second updates the offer and its unit in place.
    EXPECT_EQ(Count(offers, "SELECT COUNT(*) FROM OFFERTE WHERE CLIENTE = 'Rossi Impianti' AND PROGRS = '42'"), 1);
    EXPECT_EQ(Count(offers, "SELECT COUNT(*) FROM OFFERTE_RIGHE"), 1);
    EXPECT_EQ(frame->GetUnitCombo()->count(), 1);
    EXPECT_EQ(frame->GetUnitCombo()->currentData().toInt(), document.GetOffer()->Units().m_nIdUnitRow);

    // a unit of the offers database is no template: its keys mean nothing among the templates
    EXPECT_FALSE(commands.execute(CommandId::SaveUnitAsTemplate));
    // Still three: the refusal comes before the sheet is asked.
    EXPECT_EQ(sheet.modes.size(), 3);

    // a template unit is saved in the templates database only
    document.GetOffer()->StartNewOffer(true);
    document.GetOffer()->CreateSection(21, -1);
    EXPECT_TRUE(commands.execute(CommandId::SaveUnitAsTemplate));
    EXPECT_EQ(sheet.modes.last(), OfferInfoChoices::Mode::SaveTemplate);
    EXPECT_EQ(Count(appSessions().m_dbTemplate, "SELECT COUNT(*) FROM OFFERTE_RIGHE"), 1);
    EXPECT_EQ(Count(offers, "SELECT COUNT(*) FROM OFFERTE_RIGHE"), 1);
}

TEST_P(MainWindowSaveTest, SaveWaitsForThePriceCommandOrAnExtraLine)
{
    platform::CommandRouter& commands = frame->Commands();
    COffer& offer = *document.GetOffer();
    Place(offer, std::make_unique<PricedSection>());
    EXPECT_FALSE(commands.execute(CommandId::SaveOffer)) << "no price yet";
    EXPECT_TRUE(sheet.modes.isEmpty());

    // the price command, then OK on the price sheet
    view.hints.clear();
    // Queued before the command, because the price sheet is modal and execute does not return
    // until it closes. The timer fires inside the sheet's own event loop.
    QTimer::singleShot(0, [] {
        auto* priceSheet = qobject_cast<CDlgPrezziSheet*>(QApplication::activeModalWidget());
        ASSERT_NE(priceSheet, nullptr);
        priceSheet->OkButton().click();
    });
    EXPECT_TRUE(commands.execute(CommandId::PriceCalculation));
    EXPECT_EQ(offer.Figures().m_curUnitPrice, Currency(2500, 0));
    EXPECT_EQ(frame->GetUnitBar()->Text(CMyDialogBar::Price), FormatCurrency(Currency(2500, 0)) + QStringLiteral(" €"));
    EXPECT_TRUE(view.hints.contains(1045)) << "the grids write into the sections first";
    // Asserted, not just expected: indexOf gives -1 for a missing hint, and -1 would pass the
    // order check below.
    ASSERT_TRUE(view.hints.contains(3)) << "and the forms what is typed in them, as a save does";
    EXPECT_LT(view.hints.indexOf(3), view.hints.indexOf(1045)) << "a typed duty may choose another fan first";
    EXPECT_TRUE(commands.execute(CommandId::SaveOffer));
    EXPECT_EQ(Count(appSessions().m_dbOfferte, "SELECT COUNT(*) FROM OFFERTE_RIGHE"), 1);

    // a unit without a price is saved for its extra price lines
    offer.ResetPriceTotal();
    EXPECT_FALSE(commands.execute(CommandId::SaveOffer));
    offer.EditLines().m_arrExtraPrices.append({QStringLiteral("freight"), Currency(80, 0)});
    // The action's state is read directly below, so it is refreshed after the line is added.
    commands.updateCommands();
    EXPECT_TRUE(commands.action(CommandId::SaveOffer)->isEnabled());
    // never while the production data view computes
    offer.EditSession().m_bProductionMode = true;
    // The extra line is still there, so production mode alone refuses this save.
    EXPECT_FALSE(commands.execute(CommandId::SaveOffer));
}

// The price sheet keeps the extra lines edited in it when it is cancelled: the unit is then
// changed (leaving it asks to save them) and the bar shows the price with them.
TEST_P(MainWindowSaveTest, ACancelledPriceSheetKeepsItsNewLineAsAChangeToSave)
{
    platform::CommandRouter& commands = frame->Commands();
    COffer& offer = *document.GetOffer();
    Place(offer, std::make_unique<PricedSection>());
    const auto answerSheet = [](const QString& description, const QString& amount) {
        // Description and amount are captured by copy, since the timer runs after this lambda has
        // returned and its references may be gone.
        QTimer::singleShot(0, [description, amount] {
            auto* priceSheet = qobject_cast<CDlgPrezziSheet*>(QApplication::activeModalWidget());
            ASSERT_NE(priceSheet, nullptr);
            priceSheet->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(priceSheet));
            // An empty description means the sheet is only looked at and cancelled.
            if (!description.isEmpty()) {
                priceSheet->Page().OnAddRow();
                TypeIntoGridCell(priceSheet->Page().Grid(), 1, 1, description);
                TypeIntoGridCell(priceSheet->Page().Grid(), 1, 2, amount);
            }
            priceSheet->CancelButton().click();
        });
    };
    const auto openAndCancel = [&](const QString& description, const QString& amount) {
        answerSheet(description, amount);
        return commands.execute(CommandId::PriceCalculation);
    };
    // Even a cancelled sheet leaves the computed price behind, and the save below needs it.
    ASSERT_TRUE(openAndCancel(QString(), QString()));
    ASSERT_TRUE(commands.execute(CommandId::SaveOffer));
    ASSERT_FALSE(offer.HasUnsavedChanges());

    // looked at and cancelled, the saved unit stays as saved
    EXPECT_TRUE(openAndCancel(QString(), QString()));
    EXPECT_FALSE(offer.HasUnsavedChanges());

    EXPECT_TRUE(openAndCancel(QStringLiteral("Crane"), QStringLiteral("120.50")));
    ASSERT_EQ(offer.Lines().m_arrExtraPrices.size(), 1);
    EXPECT_TRUE(offer.HasUnsavedChanges()) << "leaving the unit asks to save the line";
    // 2,500.00 + 120.50 = 2,620.50, which the bar shows rounded to 2,621.
    EXPECT_EQ(frame->GetUnitBar()->Text(CMyDialogBar::Price), FormatCurrency(Currency(2621, 0)) + QStringLiteral(" €"));
}

// Each test runs once per database engine, so the counts must hold on both.
INSTANTIATE_TEST_SUITE_P(Engines, MainWindowSaveTest, testing::Values(DbEngine::SQLite, DbEngine::PostgreSQL),
                         EngineName);

} // namespace
