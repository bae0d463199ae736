#include "ui/SavingFrameFixture.h"

#include "casing/SectionSizesModel.h"
#include "casing/widgets/CProduzioneInfoView.h"
#include "offer/SampleTemplates.h"
#include "offer/widgets/CDlgPrezzi.h"
#include "offer/widgets/CDlgPrezziSheet.h"
#include "offer/widgets/CSelAHUDlgPage1.h"
#include "offer/widgets/CSelAHUDlgSheet.h"
#include "controls/CEditHNum.h"
#include "controls/CGrid1.h"
#include "platform/uikit/CommandRouter.h"
#include "sections/base/SectionTypeCodes.h"
#include "sections/fans/CVentMandata.h"
#include "sections/fans/widgets/CVentilView.h"
#include "support/CompletedSections.h"
#include "support/SampleTemplateUnit.h"
#include "support/ShownUnitFigures.h"
#include "ui/CWorkspaceBar.h"
#include "ui/CommandIds.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <random>

// Every sample unit template, completed and priced, goes through a sequence of the main window's
// commands drawn with a fixed seed: calculate, the price sheet closed with OK or cancelled, the size
// selection, production entered and left with and without Recompute and with and without saving
// the executive data, a fan search that finds nothing and one that finds the fan again, save and
// reopen, print. After each command the unit bar, the property pane, the price sheet and the
// printed unit page give one set of figures: those a fresh computation of the unit gives, and
// after a save those the stored unit opens with.

namespace {

constexpr unsigned kSeed = 234;
constexpr int kCommandsPerTemplate = 9;

class UnitFiguresSequenceTest : public SampleTemplatesWindowTest
{
protected:
    void SetUp() override
    {
        SampleTemplatesWindowTest::SetUp();
        if (frame)
            frame->SetSavePrompts(&sheet, &number);
    }

    COffer& Offer() const { return *document.GetOffer(); }
    bool Run(int command) const { return frame->Commands().execute(command); }
    bool Enabled(int command) const
    {
        frame->Commands().updateCommands();
        return frame->Commands().state(command).enabled;
    }

    // The price command with its sheet closed by OK or Cancel; the unit price the sheet showed.
    QString PriceWithSheet(bool ok)
    {
        QString shown;
        QTimer::singleShot(0, [&shown, ok] {
            auto* priceSheet = qobject_cast<CDlgPrezziSheet*>(QApplication::activeModalWidget());
            if (!priceSheet) {
                ADD_FAILURE() << "no price sheet";
                return;
            }
            shown = priceSheet->Page().Value(CDlgPrezzi::UnitPrice).text();
            if (ok)
                priceSheet->OkButton().click();
            else
                priceSheet->CancelButton().click();
        });
        EXPECT_TRUE(Run(CommandId::PriceCalculation));
        return shown;
    }

    // Production and the save take a priced unit: a user prices an edited unit first.
    void PriceWhenNeeded()
    {
        if (!Offer().HasPrice() && Enabled(CommandId::PriceCalculation))
            PriceWithSheet(true);
    }

    int FanIndex() const
    {
        for (int i = 0; i < Offer().GetSectionCount(); ++i) {
            if (Offer().GetSection(i)->GetTypeCode() == SectionType::Fan)
                return i;
        }
        return -1;
    }

    // The useful pressure typed in the first fan's form and Enter, which searches.
    void TypeFanPressure(const QString& typed)
    {
        const int fan = FanIndex();
        ASSERT_GE(fan, 0);
        frame->OnShowSectionView(fan);
        auto& form = dynamic_cast<CVentilView&>(*frame->GetSectionViews().at(fan));
        auto* useful = qobject_cast<QLineEdit*>(form.Control(CVentilView::IDC_USEFUL_PRESSURE));
        useful->selectAll();
        QTest::keyClicks(useful, typed);
        QTest::keyClick(useful, Qt::Key_Return);
        frame->OnShowSectionView(CWorkspaceBar::DefaultView);
    }

    // F2: the supply flow typed, Select, the list's first model ticked and OK.
    void SizeWithTheSheet(int flowM3h)
    {
        QTimer::singleShot(0, [flowM3h] {
            auto* sizing = qobject_cast<CSelAHUDlgSheet*>(QApplication::activeModalWidget());
            if (!sizing) {
                ADD_FAILURE() << "no size selection";
                return;
            }
            CSelAHUDlgPage1& page = sizing->Page1();
            QLineEdit& flow = *page.Edit(1009);
            flow.selectAll();
            QTest::keyClicks(&flow, QString::number(flowM3h));
            QTest::mouseClick(&page.SelectButton(), Qt::LeftButton);
            CGrid1& models = page.ModelGrid();
            if (models.Grid().GetRowCount() == 0) {
                sizing->reject();
                return;
            }
            QTest::mouseClick(models.viewport(), Qt::LeftButton, {}, models.visualRect(models.model()->index(0, 0)).center());
            sizing->OkButton()->click();
        });
        ASSERT_TRUE(Run(CommandId::SizeSelection));
    }

    // Production entered with the window's command and left with it: the first section typed
    // 50 mm longer in the editor, Recompute when asked, the executive data saved with the button
    // or the question on leaving answered; saved data offered on entering are loaded or not.
    void InAndOutOfProduction(bool recompute, bool saveButton, platform::MessageAnswer leaving, platform::MessageAnswer load)
    {
        PriceWhenNeeded();
        if (!Enabled(CommandId::ProductionView))
            return;
        platform::MessageCapture asked;
        asked.answerNext(load);
        ASSERT_TRUE(Run(CommandId::ProductionView));
        ASSERT_TRUE(Offer().Session().m_bProductionMode);
        auto& editor = dynamic_cast<CProduzioneInfoView&>(*frame->ProductionDataView());
        const QModelIndex first = editor.SectionSizes().index(0, SectionSizesModel::Length);
        editor.SectionSizes().setData(first, QString::number(first.data().toDouble() + 50));
        if (recompute)
            editor.findChild<QPushButton*>(QString::number(CProduzioneInfoView::IDC_RECOMPUTE))->click();
        if (saveButton)
            editor.findChild<QPushButton*>(QString::number(CProduzioneInfoView::IDC_SAVE_EXECUTIVE))->click();
        platform::MessageCapture leavingAsked;
        leavingAsked.answerNext(leaving);
        ASSERT_TRUE(Run(CommandId::ProductionView));
        ASSERT_FALSE(Offer().Session().m_bProductionMode);
    }

    void SaveAndReopen()
    {
        PriceWhenNeeded();
        if (!Enabled(CommandId::SaveOffer))
            return;
        const ShownUnitFigures before = ShownUnitFigures::Of(*frame);
        ASSERT_TRUE(Run(CommandId::SaveOffer)) << qPrintable(capture.texts().join(u'\n'));
        EXPECT_EQ(ShownUnitFigures::Of(*frame), before) << "saved";
        ASSERT_TRUE(frame->OnOpenOfferById(Offer().Header().m_nIdOffer));
        EXPECT_EQ(ShownUnitFigures::Of(*frame), before) << "the stored unit opened";
    }

    void Print()
    {
        if (!Enabled(CommandId::PrintPreview))
            return;
        ASSERT_TRUE(Run(CommandId::PrintPreview));
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window != frame.get() && window->isVisible())
                window->close();
        }
    }

    // What every command leaves: the bar's length and weight are the printed page's, the price
    // sheet shows the bar's price, and a fresh computation of the unit's figures shows nothing
    // else.
    void ExpectOneSetOfFigures()
    {
        const ShownUnitFigures shown = ShownUnitFigures::Of(*frame);
        EXPECT_EQ(shown.BarLength(), shown.printedLength) << shown;
        if (!shown.weight.isEmpty()) {
            EXPECT_EQ(QString(shown.weight).remove(u','), QString(shown.printedWeight).remove(u',') + QStringLiteral("kg"))
                << shown;
        }
        Offer().ComputeUnitFigures();
        frame->UpdateUnitBar();
        EXPECT_EQ(ShownUnitFigures::Of(*frame), shown) << "a fresh computation of the unit";
        if (!shown.price.isEmpty() && Enabled(CommandId::PriceCalculation)) {
            const QString sheetPrice = PriceWithSheet(false);
            EXPECT_TRUE(shown.price.startsWith(sheetPrice + u' ')) << qPrintable(sheetPrice) << " " << shown;
            EXPECT_EQ(ShownUnitFigures::Of(*frame), shown) << "the price sheet cancelled";
        }
    }

    ScriptedSheet sheet;
    FixedNumber number;
};

TEST_P(UnitFiguresSequenceTest, EveryCommandLeavesOneSetOfFiguresOnEverySampleTemplate)
{
    using platform::MessageAnswer;
    ASSERT_TRUE(TestWorkingFolder::copyDataFolder(QStringLiteral("DWG")));
    QString pressure;
    int flowM3h = 0;
    const struct
    {
        const char* what;
        std::function<void()> run;
    } commands[] = {
        {"calculate", [&] { frame->RecomputeUnit(); }},
        {"price, OK", [&] { if (Enabled(CommandId::PriceCalculation)) PriceWithSheet(true); }},
        {"price, Cancel", [&] { if (Enabled(CommandId::PriceCalculation)) PriceWithSheet(false); }},
        // the sections on the new model calculated in their forms (the fan at the duty the unit
        // was priced with), then the unit; the return flow follows the typed supply flow
        {"size selection",
         [&] {
             SizeWithTheSheet(flowM3h);
             TypeFanPressure(pressure);
             EXPECT_EQ(CompleteSections(Offer()), QList<int>());
             frame->RecomputeUnit();
         }},
        {"production, Recompute, saved with the button",
         [&] { InAndOutOfProduction(true, true, MessageAnswer::No, MessageAnswer::Yes); }},
        {"production, Recompute, Yes to saving", [&] { InAndOutOfProduction(true, false, MessageAnswer::Yes, MessageAnswer::No); }},
        {"production, Recompute, No to saving", [&] { InAndOutOfProduction(true, false, MessageAnswer::No, MessageAnswer::Yes); }},
        {"production, typed, No to saving", [&] { InAndOutOfProduction(false, false, MessageAnswer::No, MessageAnswer::No); }},
        {"a fan search without a result", [&] { TypeFanPressure(QStringLiteral("3000")); }},
        {"the fan searched again", [&] { TypeFanPressure(pressure); }},
        {"save and reopen", [&] { SaveAndReopen(); }},
        {"print", [&] { Print(); }},
    };
    std::mt19937 draw(kSeed);
    std::uniform_int_distribution<int> pick(0, int(std::size(commands)) - 1);
    for (const QString& reference : SampleTemplates::References()) {
        SCOPED_TRACE(qPrintable(reference));
        ASSERT_NO_FATAL_FAILURE(OpenSampleTemplate(Offer(), *frame, reference));
        ASSERT_EQ(CompleteSections(Offer()), QList<int>());
        Offer().EditSession().m_bTemplateMode = false;
        Offer().EditSession().m_bNewOffer = true;
        Offer().EditSession().m_bNewUnit = true;
        frame->RecomputeUnit();
        PriceWithSheet(true);
        ASSERT_TRUE(Run(CommandId::SaveOffer)) << qPrintable(capture.texts().join(u'\n'));
        pressure = QString::number(dynamic_cast<CVentMandata&>(*Offer().GetSection(FanIndex())).staticautile, 'f', 0);
        flowM3h = Offer().GetAirFlow(99);
        for (int step = 0; step < kCommandsPerTemplate; ++step) {
            const auto& command = commands[pick(draw)];
            SCOPED_TRACE(command.what);
            ASSERT_NO_FATAL_FAILURE(command.run());
            ASSERT_NO_FATAL_FAILURE(ExpectOneSetOfFigures());
        }
        platform::MessageCapture leaving;
        leaving.answerNext(MessageAnswer::No);
        ASSERT_TRUE(Run(CommandId::NewOffer));
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, UnitFiguresSequenceTest, testing::Values(DbEngine::SQLite, DbEngine::PostgreSQL),
                         EngineName);

} // namespace
