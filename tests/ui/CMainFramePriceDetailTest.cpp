#include "ui/UnitFrameFixture.h"

#include "app/DocumentView.h"
#include "platform/messages/MessageBox.h"
#include "platform/uikit/CommandRouter.h"
#include "support/PriceDetailTesting.h"
#include "ui/CommandIds.h"

#include <QAction>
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

    Offer().m_nIdModel = 4;
    LoadAll();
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
