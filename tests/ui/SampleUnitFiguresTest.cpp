#include "ui/SavingFrameFixture.h"

#include "controls/CEditHNum.h"
#include "offer/SampleTemplates.h"
#include "offer/widgets/CDlgPrezzi.h"
#include "offer/widgets/CDlgPrezziSheet.h"
#include "platform/uikit/CommandRouter.h"
#include "platform/uikit/PropertyList.h"
#include "reports/ReportValueTags.h"
#include "sections/base/SectionTypeCodes.h"
#include "support/CompletedSections.h"
#include "support/SampleTemplateUnit.h"
#include "ui/CMyDialogBar.h"
#include "ui/CWorkspacePropsBar.h"
#include "ui/CommandIds.h"

#include <QApplication>
#include <QTimer>

#include <functional>

// Every sample unit template completed as a user completes it and priced through the price
// sheet: the unit bar and the property pane show one length, weight and set of transport modules
// for the unit from the moment the price places its junctions, while the sheet is open, after OK,
// after the save and in a program started anew; the print gives the same length and weight.
// Looking at the price of the saved unit, or printing it with its sheet as it was, is no edit.

namespace {

// What the window and the print show of the unit's size.
struct UnitFiguresShown
{
    QString weight;
    QString dimensions;
    QStringList modules;
    QString printedLength;
    QString printedWeight;
    int junctions = 0;

    friend bool operator==(const UnitFiguresShown&, const UnitFiguresShown&) = default;
};

void PrintTo(const UnitFiguresShown& f, std::ostream* os)
{
    *os << qPrintable(QStringLiteral("%1 %2 [%3] printed L%4 %5 kg, %6 junctions")
                          .arg(f.weight, f.dimensions, f.modules.join(u','), f.printedLength, f.printedWeight)
                          .arg(f.junctions));
}

class SampleUnitFiguresTest : public SampleTemplatesWindowTest
{
protected:
    void SetUp() override
    {
        SampleTemplatesWindowTest::SetUp();
        if (frame)
            frame->SetSavePrompts(&sheet, &number);
    }

    COffer& Offer() const { return *document.GetOffer(); }

    static UnitFiguresShown Shown(CMainFrame& window)
    {
        COffer& offer = *window.GetDocument().GetOffer();
        UnitFiguresShown shown;
        shown.weight = window.GetUnitBar()->Text(CMyDialogBar::Weight);
        shown.dimensions = window.GetUnitBar()->Text(CMyDialogBar::Dimensions);
        platform::PropertyList& pane = *window.GetPropertiesPane()->GetPropertyList();
        for (int row = 0; CWorkspacePropsBar::ModuleGroup < pane.GetGroupCount()
                          && row < pane.GetPropertyCount(CWorkspacePropsBar::ModuleGroup);
             ++row)
            shown.modules.append(pane.GetPropertyValue(CWorkspacePropsBar::ModuleGroup, row));
        ReportValueTags print(offer);
        shown.printedLength = print.TagText(0, QStringLiteral("/v13")).trimmed();
        shown.printedWeight = print.TagText(0, QStringLiteral("/v16")).trimmed();
        for (int i = 0; i < offer.GetSectionCount(); ++i)
            shown.junctions += offer.GetSection(i)->GetTypeCode() == SectionType::Junction ? 1 : 0;
        return shown;
    }

    // The price command with the sheet answered by answer once it is open; what the window
    // showed then.
    UnitFiguresShown PriceWithSheet(CMainFrame& window, const std::function<void(CDlgPrezziSheet&)>& answer)
    {
        UnitFiguresShown whileOpen;
        QTimer::singleShot(0, [&] {
            auto* priceSheet = qobject_cast<CDlgPrezziSheet*>(QApplication::activeModalWidget());
            if (!priceSheet) {
                ADD_FAILURE() << "no price sheet";
                return;
            }
            whileOpen = Shown(window);
            answer(*priceSheet);
        });
        EXPECT_TRUE(window.Commands().execute(CommandId::PriceCalculation));
        return whileOpen;
    }

    ScriptedSheet sheet;
    FixedNumber number;
};

const auto kSheetOk = [](CDlgPrezziSheet& priceSheet) { priceSheet.OnOK(); };
const auto kSheetCancel = [](CDlgPrezziSheet& priceSheet) { priceSheet.reject(); };

TEST_P(SampleUnitFiguresTest, EverySampleUnitShowsOneSetOfFiguresFromPricingToReopening)
{
    int withJunctions = 0;
    for (const QString& reference : SampleTemplates::References()) {
        SCOPED_TRACE(qPrintable(reference));
        ASSERT_NO_FATAL_FAILURE(OpenSampleTemplate(Offer(), *frame, reference));
        ASSERT_EQ(CompleteSections(Offer()), QList<int>());
        // as the forms' calculations leave the unit
        Offer().ComputeUnitFigures();
        frame->UpdateUnitBar();
        Offer().EditSession().m_bTemplateMode = false;
        Offer().EditSession().m_bNewOffer = true;
        Offer().EditSession().m_bNewUnit = true;

        const UnitFiguresShown whileOpen = PriceWithSheet(*frame, kSheetOk);
        const UnitFiguresShown priced = Shown(*frame);
        ASSERT_TRUE(Offer().HasPrice());
        EXPECT_EQ(whileOpen, priced) << "the sheet open shows what its OK leaves";
        EXPECT_EQ(priced.printedLength + QStringLiteral("x"), priced.dimensions.mid(1, priced.printedLength.size() + 1));
        EXPECT_EQ(priced.printedWeight + QStringLiteral("kg"), priced.weight);
        withJunctions += priced.junctions > 0 ? 1 : 0;

        ASSERT_TRUE(frame->Commands().execute(CommandId::SaveOffer)) << qPrintable(capture.texts().join(u'\n'));
        EXPECT_EQ(Shown(*frame), priced) << "saved";
        const qint32 offerKey = Offer().Header().m_nIdOffer;

        CZEFDoc reopened;
        std::unique_ptr<CMainFrame> reopenedFrame;
        ASSERT_NO_FATAL_FAILURE(RestartProgram(frame, reopened, reopenedFrame, capture));
        ASSERT_TRUE(reopenedFrame->OnOpenOfferById(offerKey));
        EXPECT_EQ(Shown(*reopenedFrame), priced) << "opened in a program started anew";
        EXPECT_FALSE(reopened.GetOffer()->HasUnsavedChanges());

        // the next sample in a window of its own
        reopenedFrame.reset();
        document.OnNewDocument();
        frame = std::make_unique<CMainFrame>(document);
        frame->SetSavePrompts(&sheet, &number);
    }
    EXPECT_GT(withJunctions, 0) << "a sample unit whose price places junctions";
}

TEST_P(SampleUnitFiguresTest, LookingAtASavedUnitsPriceOrPrintIsNoEditAndAChangeIsOne)
{
    for (const QString& reference : SampleTemplates::References()) {
        SCOPED_TRACE(qPrintable(reference));
        ASSERT_NO_FATAL_FAILURE(OpenSampleTemplate(Offer(), *frame, reference));
        ASSERT_EQ(CompleteSections(Offer()), QList<int>());
        Offer().ComputeUnitFigures();
        Offer().EditSession().m_bTemplateMode = false;
        Offer().EditSession().m_bNewOffer = true;
        Offer().EditSession().m_bNewUnit = true;
        PriceWithSheet(*frame, kSheetOk);
        ASSERT_TRUE(frame->Commands().execute(CommandId::SaveOffer));
        ASSERT_TRUE(frame->OnOpenOfferById(Offer().Header().m_nIdOffer));
        const UnitFiguresShown opened = Shown(*frame);
        ASSERT_FALSE(Offer().HasUnsavedChanges());

        PriceWithSheet(*frame, kSheetCancel);
        EXPECT_FALSE(Offer().HasUnsavedChanges()) << "the price sheet cancelled";
        PriceWithSheet(*frame, kSheetOk);
        EXPECT_FALSE(Offer().HasUnsavedChanges()) << "the price sheet closed with OK, nothing changed";
        ASSERT_TRUE(frame->Commands().execute(CommandId::PrintPreview));
        EXPECT_FALSE(Offer().HasUnsavedChanges()) << "a print with its sheet as it was";
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window != frame.get() && window->isVisible())
                window->close();
        }
        EXPECT_EQ(Shown(*frame), opened);
        EXPECT_TRUE(Offer().HasPrice());
        platform::MessageCapture leaving;
        EXPECT_TRUE(frame->AskToSaveChanges());
        EXPECT_TRUE(leaving.texts().isEmpty()) << "leaving the unit asks nothing";

        // a discount typed in the sheet is a change
        PriceWithSheet(*frame, [](CDlgPrezziSheet& priceSheet) {
            priceSheet.Page().Edit(CDlgPrezzi::Discount1).setText(QStringLiteral("7"));
            priceSheet.OnOK();
        });
        EXPECT_TRUE(Offer().HasUnsavedChanges()) << "a discount typed";
        EXPECT_EQ(Offer().Unit().m_dDiscount, 7.0);
        ASSERT_TRUE(frame->Commands().execute(CommandId::SaveOffer));
        ASSERT_FALSE(Offer().HasUnsavedChanges());
        ASSERT_TRUE(frame->Commands().execute(CommandId::NewOffer));
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, SampleUnitFiguresTest, testing::Values(DbEngine::SQLite, DbEngine::PostgreSQL),
                         EngineName);

} // namespace
