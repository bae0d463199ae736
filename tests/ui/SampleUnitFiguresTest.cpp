#include "ui/SavingFrameFixture.h"

#include "controls/CEditHNum.h"
#include "offer/SampleTemplates.h"
#include "offer/widgets/CDlgPrezzi.h"
#include "offer/widgets/CDlgPrezziSheet.h"
#include "platform/uikit/CommandRouter.h"
#include "sections/base/SectionTypeCodes.h"
#include "support/CompletedSections.h"
#include "support/SampleTemplateUnit.h"
#include "support/ShownUnitFigures.h"
#include "sections/fans/CVentMandata.h"
#include "sections/fans/widgets/CVentilView.h"
#include "ui/CommandIds.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <functional>

// Every sample unit template completed as a user completes it and priced through the price
// sheet: the unit bar and the property pane show one length, weight and set of transport modules
// for the unit from the moment the price places its junctions, while the sheet is open, after OK,
// after the save and in a program started anew; the print gives the same length and weight.
// Looking at the price of the saved unit, or printing it with its sheet as it was, is no edit.

namespace {

// What the window and the print show of the unit's size (its price is the sheet's to give), and
// the junctions its price placed.
struct UnitFiguresShown
{
    ShownUnitFigures size;
    int junctions = 0;

    friend bool operator==(const UnitFiguresShown&, const UnitFiguresShown&) = default;
};

void PrintTo(const UnitFiguresShown& f, std::ostream* os)
{
    *os << f.size << ", " << f.junctions << " junctions";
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
        const COffer& offer = *window.GetDocument().GetOffer();
        UnitFiguresShown shown{ShownUnitFigures::Of(window)};
        shown.size.price.clear();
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
        EXPECT_EQ(priced.size.BarLength(), priced.size.printedLength);
        EXPECT_EQ(priced.size.printedWeight + QStringLiteral("kg"), priced.size.weight);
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

// A useful pressure no fan family reaches, typed in the fan's form: the search finds nothing and
// says so, the unit loses its price, and the fan counts as long as its kind in the bar and on the
// printed unit page (not the two end profiles alone); the pressure typed back chooses a fan again.
TEST_P(SampleUnitFiguresTest, AFanNoSearchCanChooseCountsAsLongAsItsKind)
{
    for (const QString& reference : SampleTemplates::References()) {
        SCOPED_TRACE(qPrintable(reference));
        ASSERT_NO_FATAL_FAILURE(OpenSampleTemplate(Offer(), *frame, reference));
        ASSERT_EQ(CompleteSections(Offer()), QList<int>());
        Offer().ComputeUnitFigures();
        PriceWithSheet(*frame, kSheetOk);
        ASSERT_TRUE(Offer().HasPrice());
        const ShownUnitFigures priced = ShownUnitFigures::Of(*frame);
        ASSERT_EQ(priced.BarLength(), priced.printedLength);
        int fanIndex = 0;
        while (Offer().GetSection(fanIndex)->GetTypeCode() != SectionType::Fan)
            ++fanIndex;
        auto& fan = dynamic_cast<CVentMandata&>(*Offer().GetSection(fanIndex));
        const double withoutFan = Offer().Figures().m_dUnitLength - fan.GetLength();
        const QString pressure = QString::number(fan.staticautile, 'f', 0);

        frame->OnShowSectionView(fanIndex);
        auto& form = dynamic_cast<CVentilView&>(*frame->GetSectionViews().at(fanIndex));
        const auto typePressure = [&form](const QString& typed) {
            auto* useful = qobject_cast<QLineEdit*>(form.Control(CVentilView::IDC_USEFUL_PRESSURE));
            useful->selectAll();
            QTest::keyClicks(useful, typed);
            QTest::keyClick(useful, Qt::Key_Return);
        };
        capture.clear();
        typePressure(QStringLiteral("3000"));
        ASSERT_EQ(capture.texts().size(), 1) << "the search says why it chose nothing";
        ASSERT_FALSE(fan.IsComplete());
        EXPECT_FALSE(Offer().HasPrice());
        const ShownUnitFigures refused = ShownUnitFigures::Of(*frame);
        EXPECT_EQ(refused.BarLength(), refused.printedLength);
        EXPECT_EQ(refused.printedLength, QString::number(withoutFan + fan.GetKindLength(), 'f', 0));
        EXPECT_TRUE(refused.price.isEmpty()) << refused.price.toStdString();

        typePressure(pressure);
        ASSERT_TRUE(fan.IsComplete()) << qPrintable(capture.texts().join(u'\n'));
        ShownUnitFigures chosen = ShownUnitFigures::Of(*frame);
        EXPECT_TRUE(chosen.price.isEmpty()) << "priced again only by the price command";
        chosen.price = priced.price;
        EXPECT_EQ(chosen, priced);
        ASSERT_TRUE(frame->Commands().execute(CommandId::NewOffer));
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, SampleUnitFiguresTest, testing::Values(DbEngine::SQLite, DbEngine::PostgreSQL),
                         EngineName);

} // namespace
