#include "ui/SavingFrameFixture.h"

#include "offer/COffer.h"
#include "platform/grid/GridCore.h"
#include "platform/messages/MessageBox.h"
#include "platform/uikit/CommandRouter.h"
#include "sections/recovery/CRecuperatoreSect.h"
#include "sections/recovery/SampleRotaryUnit.h"
#include "sections/recovery/widgets/CRecupRotativoView.h"
#include "sections/recovery/widgets/CRecupSerrandeTab.h"
#include "sections/recovery/widgets/CRecupStaticoView.h"
#include "sections/recovery/widgets/CRecupTabView.h"
#include "sections/recovery/widgets/RecoveryFormView.h"
#include "support/GridChoice.h"
#include "ui/CommandIds.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// the palette's commands of the two recovery kinds
constexpr int kAddWheel = 31003;
constexpr int kAddPlate = 31004;
// damper options: the outer dampers' rain cowl and the recirculation damper's actuator
constexpr int kRainCowl = 91;
constexpr int kWithRainCowl = 242;
constexpr int kRecirculationActuator = 158;
constexpr int kWithActuator = 407;

class RecoveryFrameTest : public SavingFrameTest
{
protected:
    COffer& Offer() const { return *document.GetOffer(); }
    bool Run(int command) { return frame->Commands().execute(command); }

    // the unit's recovery section's view and its index; junctions may stand around it
    int RecoveryIndex() const
    {
        const QList<QWidget*>& views = frame->GetSectionViews();
        for (int i = 0; i < views.size(); ++i) {
            if (qobject_cast<CRecupTabView*>(views[i]))
                return i;
        }
        return -1;
    }
    CRecupTabView* View() const { return qobject_cast<CRecupTabView*>(frame->GetSectionViews().value(RecoveryIndex())); }
    static QString Shown(CRecupSerrandeTab& page, int gridNumber, int kind)
    {
        return ShownValue(page.Grid(gridNumber), kind);
    }
    static QLineEdit* Edit(RecoveryFormView& form, int id) { return qobject_cast<QLineEdit*>(form.Control(id)); }
    // the row of the result grid whose box is ticked, 0 for none
    static int TickedRow(RecoveryFormView& form)
    {
        GridCore& grid = form.Results().Grid();
        for (int row = 1; row <= grid.GetRowCount(); ++row) {
            if (grid.GetValueRowCol(row, CGXGridWndRec::kChosenColumn) == u"1")
                return row;
        }
        return 0;
    }
};

// What the user did to one unit's recovery section and sees again when the unit is opened.
struct RecoveryInputs
{
    int command;
    int model;
    int airFlowM3h;
    const char* outdoorTemp;
    const char* maxPressureDrop;
    int minEfficiencyId;
    const char* minEfficiency;
    int chosenIndex = -1;
};

// A plate and a heat wheel, each in a unit of its own in one offer: the typed design air, the
// chosen row and the dampers' choices come back when the offer is opened and each unit chosen.
TEST_P(RecoveryFrameTest, APlateAndAWheelInTwoUnitsComeBackWithTheirChoices)
{
    platform::MessageCapture capture;
    RecoveryInputs units[] = {
        {kAddPlate, 4, 3600, "-12", "400", CRecupStaticoView::IDC_MIN_EFFICIENCY, "60"},
        {kAddWheel, 5, 3000, "-14", "250", CRecupRotativoView::IDC_MIN_EFFICIENCY, "50"}};
    frame->show();
    for (RecoveryInputs& unit : units) {
        SCOPED_TRACE(unit.command);
        if (unit.command == kAddWheel) {
            ASSERT_TRUE(Run(CommandId::NewUnit));
        }
        ASSERT_TRUE(Run(unit.command));
        // the unit's sizes and flows, as the size selection leaves them
        SetSampleRotaryUnit(Offer(), unit.airFlowM3h, unit.airFlowM3h);
        frame->ApplySelectedModel(unit.model);
        CRecupTabView* view = View();
        ASSERT_NE(view, nullptr);
        frame->OnShowSectionView(RecoveryIndex());
        EXPECT_EQ(view->currentIndex(), int(CRecupTabView::DamperPage));

        // the dampers' choices
        CRecupSerrandeTab& page = *view->Dampers();
        ASSERT_TRUE(ChooseInGrid(page.Grid(CRecupSerrandeTab::ExhaustGrid), kRainCowl, kWithRainCowl));
        ASSERT_TRUE(ChooseInGrid(page.Grid(CRecupSerrandeTab::RecirculationGrid), kRecirculationActuator,
                                 kWithActuator));

        // the selection again with the user's design air and limits, and the second row ticked
        view->setCurrentIndex(CRecupTabView::SelectionPage);
        RecoveryFormView& form = *view->SelectionForm();
        Edit(form, RecoveryFormView::IDC_OUTDOOR_TEMP)->setText(QLatin1String(unit.outdoorTemp));
        Edit(form, RecoveryFormView::IDC_MAX_DROP)->setText(QLatin1String(unit.maxPressureDrop));
        Edit(form, unit.minEfficiencyId)->setText(QLatin1String(unit.minEfficiency));
        form.CalculateButton().click();
        ASSERT_GE(form.Results().Grid().GetRowCount(), 2) << qPrintable(capture.texts().join(u'|'));
        QApplication::processEvents();
        CGXGridWndRec& results = form.Results();
        QTest::mouseClick(results.viewport(), Qt::LeftButton, {},
                          results.visualRect(results.Grid().CellIndex(2, CGXGridWndRec::kChosenColumn)).center());
        ASSERT_EQ(TickedRow(form), 2);
        unit.chosenIndex = results.ResultIndex(2);

        Offer().CreateDetailDump();
        ASSERT_TRUE(Offer().HasPrice()) << "a unit with a heat recovery has its price";
        ASSERT_TRUE(Run(CommandId::SaveOffer));
    }
    const qint32 offer = Offer().Header().m_nIdOffer;
    ASSERT_TRUE(Run(CommandId::NewOffer));
    ASSERT_TRUE(frame->OnOpenOfferById(offer));
    ASSERT_EQ(Offer().Units().m_arrUnitRows.size(), 2);

    for (int entry = 0; entry < 2; ++entry) {
        const RecoveryInputs& unit = units[entry];
        SCOPED_TRACE(unit.command);
        if (entry == 1) {
            capture.answerNext(platform::MessageAnswer::Yes);
            frame->OnUnitComboSelChange(1);
        }
        CRecupTabView* view = View();
        ASSERT_NE(view, nullptr);
        CRecupSerrandeTab& page = *view->Dampers();
        EXPECT_EQ(Shown(page, CRecupSerrandeTab::ExhaustGrid, kRainCowl), QString::number(kWithRainCowl));
        EXPECT_EQ(Shown(page, CRecupSerrandeTab::OutdoorGrid, kRainCowl), u"243") << "the default";
        EXPECT_EQ(Shown(page, CRecupSerrandeTab::RecirculationGrid, kRecirculationActuator),
                  QString::number(kWithActuator));
        RecoveryFormView& form = *view->SelectionForm();
        EXPECT_EQ(Edit(form, RecoveryFormView::IDC_OUTDOOR_TEMP)->text(), QLatin1String(unit.outdoorTemp));
        EXPECT_EQ(Edit(form, RecoveryFormView::IDC_MAX_DROP)->text(), QLatin1String(unit.maxPressureDrop));
        EXPECT_EQ(Edit(form, unit.minEfficiencyId)->text(), QLatin1String(unit.minEfficiency));
        const int ticked = TickedRow(form);
        ASSERT_GT(ticked, 0);
        EXPECT_EQ(form.Results().ResultIndex(ticked), unit.chosenIndex);
        Offer().CreateDetailDump();
        EXPECT_TRUE(Offer().HasPrice());
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, RecoveryFrameTest, testing::Values(DbEngine::SQLite, DbEngine::PostgreSQL),
                         EngineName);

} // namespace
