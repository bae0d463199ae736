#include "ui/UnitFrameFixture.h"

#include "app/DocumentView.h"
#include "controls/WaitDialogIndicator.h"
#include "offer/COffer.h"
#include "platform/messages/MessageBox.h"
#include "platform/uikit/CommandRouter.h"
#include "support/PriceDetailTesting.h"
#include "ui/CommandIds.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QFile>
#include <QMenu>
#include <QMenuBar>

// The price detail command on a unit of the sample model, and the switch of recompute on change.

namespace {

class RecomputeCounter : public DocumentView
{
public:
    void OnUpdate(DocumentView*, int hint, const UpdateHint*) override
    {
        if (hint == HintUnitRecomputed)
            ++recomputes;
    }
    int recomputes = 0;
};

// The program's wait window, in which the user presses Esc when it is asked for the second time
// whether to go on: the work has then done one step.
class EscapingWaitWindow : public WaitIndicator
{
public:
    explicit EscapingWaitWindow(const QString& text, int& asked) : m_window(text), m_asked(asked) {}
    void SetProgress(int percent) override { m_window.SetProgress(percent); }
    void SetSecondLine(const QString& text) override { m_window.SetSecondLine(text); }
    bool Continue() override
    {
        if (++m_asked == 2) {
            for (QWidget* window : QApplication::topLevelWidgets()) {
                if (qobject_cast<QDialog*>(window) && window->isVisible())
                    QTest::keyClick(window, Qt::Key_Escape);
            }
        }
        return m_window.Continue();
    }

private:
    WaitDialogIndicator m_window;
    int& m_asked;
};

class PriceDetailCommandTest : public UnitFrameTest
{
protected:
    void SetUp() override
    {
        UnitFrameTest::SetUp();
        folders = std::make_unique<ScopedDumpFolders>();
        ASSERT_TRUE(folders->ready);
        document.AddView(&counter);
    }
    void TearDown() override
    {
        if (ReportPreviewWindow* preview = ShownPreview())
            preview->close();
        document.RemoveView(&counter);
        folders.reset();
        UnitFrameTest::TearDown();
    }

    // The unit of a panel filter, a silencer and a bag filter complete on model 4; the silencer
    // takes its option defaults (its length among them) as its form does, so that the casing
    // is built.
    void CompleteSilencerUnit()
    {
        Offer().EditUnit().m_nIdModel = 4;
        LoadAll();
        Offer().GetSection(1)->LoadAccessoryCatalogue(theApp.m_pRsAccessories);
        Offer().GetSection(1)->LoadMachineData(4);
    }

    QAction* Action(int command) const
    {
        frame->Commands().updateCommands();
        return frame->Commands().action(command);
    }

    RecomputeCounter counter;
    // after the application's start, which reads the report folder from the settings
    std::unique_ptr<ScopedDumpFolders> folders;
};

} // namespace

TEST_F(PriceDetailCommandTest, PlacesTheJunctionsAndPreviewsTheDetailOfACompleteUnit)
{
    platform::MessageCapture capture;
    Build({10, 20, 11});
    EXPECT_FALSE(Action(CommandId::PriceDetailPreview)->isEnabled()) << "its sections are not complete yet";

    CompleteSilencerUnit();
    ASSERT_TRUE(Action(CommandId::PriceDetailPreview)->isEnabled());
    EXPECT_EQ(frame->GetLastPreviewPrint().Previewed(), PreviewKind::None);

    EXPECT_TRUE(frame->Commands().execute(CommandId::PriceDetailPreview));
    EXPECT_EQ(Types(), (QList<int>{10, 25, 20, 25, 11})) << "the junctions around the silencer";
    ExpectViewsInStep();
    ReportPreviewWindow* preview = ShownPreview();
    ASSERT_NE(preview, nullptr);
    EXPECT_GE(preview->PageCount(), 2) << "the price, then the production list";
    EXPECT_EQ(frame->GetLastPreviewPrint().Previewed(), PreviewKind::PriceDetail);
    EXPECT_TRUE(QFile::exists(QStringLiteral("dmp/offerdmp.txt")));
    EXPECT_TRUE(capture.texts().isEmpty()) << qPrintable(capture.texts().join(u'\n'));
}

TEST_F(PriceDetailCommandTest, RecomputeOnChangeRecomputesOnceWhenSwitchedOn)
{
    QAction* toggle = Action(CommandId::RecomputeOnChange);
    ASSERT_NE(toggle, nullptr);
    QMenu* unitMenu = frame->menuBar()->actions().at(1)->menu();
    EXPECT_TRUE(unitMenu->actions().contains(toggle)) << "an item of the Unit menu";
    EXPECT_EQ(toggle->text(), u"&Recompute on every change");
    EXPECT_TRUE(toggle->isCheckable());
    EXPECT_TRUE(toggle->isChecked()) << "on at start";

    EXPECT_TRUE(frame->Commands().execute(CommandId::RecomputeOnChange));
    EXPECT_FALSE(frame->IsRecomputeOnChange());
    EXPECT_EQ(counter.recomputes, 0) << "switching off recomputes nothing";
    EXPECT_FALSE(Action(CommandId::RecomputeOnChange)->isChecked());

    EXPECT_TRUE(frame->Commands().execute(CommandId::RecomputeOnChange));
    EXPECT_TRUE(frame->IsRecomputeOnChange());
    EXPECT_EQ(counter.recomputes, 1) << "switching on recomputes at once";
    EXPECT_TRUE(Action(CommandId::RecomputeOnChange)->isChecked());
}

// Esc in the wait window stops the price detail between two sections: nothing is shown or said,
// and the unit keeps the price figures it had.
TEST_F(PriceDetailCommandTest, EscInItsWaitWindowCancelsThePriceDetail)
{
    platform::MessageCapture capture;
    Build({10, 20, 11});
    Offer().EditUnit().m_nIdModel = 4;
    LoadAll();
    ASSERT_TRUE(Action(CommandId::PriceDetailPreview)->isEnabled());
    int asked = 0;
    const WaitIndicator::Factory previous = WaitIndicator::SetFactory(
        [&asked](const QString& text) { return std::make_unique<EscapingWaitWindow>(text, asked); });
    EXPECT_TRUE(frame->Commands().execute(CommandId::PriceDetailPreview));
    WaitIndicator::SetFactory(previous);

    EXPECT_GE(asked, 2) << "asked between the sections";
    EXPECT_EQ(ShownPreview(), nullptr);
    EXPECT_EQ(frame->GetLastPreviewPrint().Previewed(), PreviewKind::None);
    EXPECT_TRUE(capture.texts().isEmpty()) << qPrintable(capture.texts().join(u'\n'));
}

// Cancelled after its first section, the pricing puts back the unit's price figures it had.
TEST_F(PriceDetailCommandTest, ACancelledPricingLeavesTheUnitsPriceAsItWas)
{
    Build({10, 20, 11});
    CompleteSilencerUnit();
    frame->ArrangeJunctions();
    const Currency price = Offer().CreateDetailDump();
    ASSERT_GT(price, Currency());
    const Currency list = Offer().Figures().m_curListPrice;
    const QList<int> withoutOwnPrice = Offer().SectionsWithoutOwnPrice();

    int asked = 0;
    EscapingWaitWindow wait(QStringLiteral("pricing"), asked);
    EXPECT_EQ(Offer().CreateDetailDump(false, nullptr, &wait), price);
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(Offer().Figures().m_curUnitPrice, price);
    EXPECT_EQ(Offer().Figures().m_curListPrice, list);
    EXPECT_EQ(Offer().SectionsWithoutOwnPrice(), withoutOwnPrice);
}
