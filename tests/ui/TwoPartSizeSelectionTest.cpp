#include "ui/SavingFrameFixture.h"

#include "controls/CEditHNum.h"
#include "controls/CGrid1.h"
#include "offer/SampleTemplates.h"
#include "offer/widgets/CSelAHUDlgPage1.h"
#include "offer/widgets/CSelAHUDlgSheet.h"
#include "platform/grid/GridCore.h"
#include "platform/uikit/CommandRouter.h"
#include "platform/values/LocaleNumbers.h"
#include "sections/recovery/CRecuperatoreSect.h"
#include "support/CompletedSections.h"
#include "support/SampleTemplateUnit.h"
#include "ui/CommandIds.h"

#include <QApplication>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>

// A unit of two parts re-sized with F2 from the sheet's first page alone: the return flow the
// sheet shows follows the typed supply flow until the user types one of its own, the unit takes
// both, its heat recovery is designed for them, and every section can then be completed at the
// recovery form's own limits when the model keeps the face velocity within the sheet's maximum.

namespace {

// the model list's columns: the face velocity and the model code
constexpr int kVelocityColumn = 3;
constexpr int kCodeColumn = 2;

class TwoPartSizeSelectionTest : public SampleTemplatesWindowTest
{
protected:
    COffer& Offer() const { return *document.GetOffer(); }

    CRecuperatoreSect& Recovery() const
    {
        for (int i = 0; i < Offer().GetSectionCount(); ++i) {
            if (auto* recovery = dynamic_cast<CRecuperatoreSect*>(Offer().GetSection(i)))
                return *recovery;
        }
        throw std::logic_error("the unit has no heat recovery");
    }

    // F2 answered once open: the supply flow typed, the return flow the sheet then shows noted and
    // a return flow typed over it when one is given, Select, the first listed model within the
    // maximum face velocity ticked, OK.
    QString SizeWithTheSheet(int supplyM3h, std::optional<int> returnM3h, QString& returnShown, QString& openedWith)
    {
        QString ticked;
        QTimer::singleShot(0, [&] {
            auto* sheet = qobject_cast<CSelAHUDlgSheet*>(QApplication::activeModalWidget());
            ASSERT_NE(sheet, nullptr);
            const auto closed = qScopeGuard([sheet] {
                if (sheet->isVisible())
                    sheet->reject();
            });
            CSelAHUDlgPage1& page = sheet->Page1();
            openedWith = page.Edit(1026)->text();
            ASSERT_TRUE(page.Edit(1026)->isEnabled());
            QLineEdit& supply = *page.Edit(1009);
            supply.selectAll();
            QTest::keyClicks(&supply, QString::number(supplyM3h));
            returnShown = page.Edit(1026)->text();
            if (returnM3h) {
                QLineEdit& ret = *page.Edit(1026);
                ret.selectAll();
                QTest::keyClicks(&ret, QString::number(*returnM3h));
            }
            QTest::mouseClick(&page.SelectButton(), Qt::LeftButton);
            CGrid1& models = page.ModelGrid();
            const double maxVelocity = ReadTypedNumber(page.Edit(1011)->text()).value_or(0.0);
            int row = 0;
            for (int r = 1; row == 0 && r <= models.Grid().GetRowCount(); ++r)
                row = ReadTypedNumber(models.Grid().GetValueRowCol(r, kVelocityColumn)).value_or(99.0) <= maxVelocity ? r : 0;
            ASSERT_GT(row, 0) << "no model within " << maxVelocity << " m/s at " << supplyM3h << " m3/h";
            ticked = models.Grid().GetValueRowCol(row, kCodeColumn);
            QTest::mouseClick(models.viewport(), Qt::LeftButton, {},
                              models.visualRect(models.model()->index(row - 1, 0)).center());
            sheet->OkButton()->click();
            EXPECT_EQ(sheet->result(), QDialog::Accepted) << qPrintable(capture.texts().join(u'\n'));
        });
        EXPECT_TRUE(frame->Commands().execute(CommandId::SizeSelection));
        return ticked;
    }
};

TEST_P(TwoPartSizeSelectionTest, AReSizedUnitOfTwoPartsCarriesItsReturnFlowAndCanBeCompleted)
{
    const QStringList references = SampleTemplates::References();
    // the wheel and the plate units, by their place in the samples
    const struct
    {
        const char* what;
        QString reference;
        int supplyM3h;
        std::optional<int> returnM3h;
    } cases[] = {
        {"wheel, the return flow following the supply flow", references.at(2), 12000, std::nullopt},
        {"wheel, a return flow of its own", references.at(2), 12000, 10500},
        {"plate, the return flow following the supply flow", references.at(3), 5000, std::nullopt},
        {"plate, a return flow of its own", references.at(3), 5000, 4500},
    };
    for (const auto& unit : cases) {
        SCOPED_TRACE(unit.what);
        ASSERT_NO_FATAL_FAILURE(OpenSampleTemplate(Offer(), *frame, unit.reference));
        ASSERT_EQ(CompleteSections(Offer()), QList<int>());
        ASSERT_NE(Offer().Unit().m_nSplitIndex, -1);
        const int returnBefore = Offer().GetAirFlow(-1);
        const double efficiencyAsked = Recovery().m_design.minEfficiencyPct;

        QString returnShown;
        QString openedWith;
        const QString model = SizeWithTheSheet(unit.supplyM3h, unit.returnM3h, returnShown, openedWith);
        EXPECT_EQ(openedWith, QString::number(returnBefore)) << "the sheet opens on the unit's return flow";
        EXPECT_EQ(returnShown, QString::number(unit.supplyM3h)) << "typing the supply flow balances the unit";

        const int returnM3h = unit.returnM3h.value_or(unit.supplyM3h);
        EXPECT_EQ(Offer().Unit().m_strModelCode, model);
        EXPECT_EQ(Offer().GetAirFlow(99), unit.supplyM3h);
        EXPECT_EQ(Offer().GetAirFlow(-1), returnM3h);
        EXPECT_DOUBLE_EQ(Recovery().m_design.outdoorFlowM3s * 3600.0, unit.supplyM3h);
        EXPECT_DOUBLE_EQ(Recovery().m_design.exhaustFlowM3s * 3600.0, returnM3h);
        EXPECT_EQ(CompleteSections(Offer()), QList<int>());
        EXPECT_EQ(Recovery().m_design.minEfficiencyPct, efficiencyAsked) << "completed at the form's own limits";

        platform::MessageCapture leaving;
        leaving.answerNext(platform::MessageAnswer::No);
        ASSERT_TRUE(frame->Commands().execute(CommandId::NewOffer));
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, TwoPartSizeSelectionTest, testing::Values(DbEngine::SQLite, DbEngine::PostgreSQL),
                         EngineName);

} // namespace
