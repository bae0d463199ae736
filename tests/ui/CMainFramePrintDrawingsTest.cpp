#include "drawings/ProductionDrawing.h"
#include "drawings/SampleUnitDrawingFixture.h"
#include "drawings/widgets/CProduzioneDwgView.h"
#include "platform/cad/CadDrawing.h"
#include "production/CasingModel.h"
#include "ui/CZEFView.h"

#include <QFile>
#include <QFileInfo>

// The production drawing of a sample unit built for its printed report, out of production mode and
// in it, as the offer's two CAD options ask: saved as DXF into the offer's drawing folder, or as the
// report's temporary drawing.

namespace {

// A sample unit of offer 125 of 2024 for "Client", reference "AHU 1", shown on its unit drawing.
class DrawingsForPrint : public SampleUnitDrawingTest
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(SampleUnitDrawingTest::SetUp());
        if (IsSkipped())
            return;
        ASSERT_NO_FATAL_FAILURE(OpenClientUnit("AHU 1"));
    }

    // What the user is told besides the filter cells' blocks, for which the sample block drawings
    // have no side or plan view.
    QStringList MessagesBesideMissingBlocks() const
    {
        QStringList texts = capture.texts();
        texts.removeIf([](const QString& text) { return text.startsWith(QLatin1String("Blocco SMP-G4-")); });
        return texts;
    }
    ProductionDrawing& Drawing() const { return frame->GetProductionDrawingView()->Drawing(); }
    // the window shows the unit drawing, and nothing of production is left on
    void ExpectUnitDrawingShown() const
    {
        EXPECT_EQ(frame->centralWidget(), frame->GetMainView());
        EXPECT_FALSE(frame->IsProductionMode());
        EXPECT_FALSE(Offer().Session().m_bProductionMode);
        EXPECT_FALSE(Offer().Session().m_bProductionView);
        EXPECT_FALSE(Offer().Session().m_bBuildingDrawing);
        EXPECT_FALSE(Offer().UnitCasing().m_productionView.simplifiedDrawing);
        EXPECT_FALSE(Drawing().m_bSimplified);
    }
};

} // namespace

TEST_F(DrawingsForPrint, TheDrawingWithItsPlanGoesIntoTheOffersDrawingFolder)
{
    Offer().EditHeader().m_bSaveCadFile = true;
    frame->PrepareProductionDrawings(0, 0, nullptr);

    const QString dxf = Drawing().OfferDrawingPath();
    EXPECT_TRUE(QFileInfo(dxf).size() > 0) << qPrintable(dxf);
    EXPECT_FALSE(QFile::exists(ProductionDrawing::TemporaryDrawingPath(Offer().Units().m_nIdUnitRow)));
    // the long side with the plan below it
    EXPECT_EQ(Drawing().m_nCurrentViewType, 4);
    ASSERT_NE(Drawing().m_pDrawing, nullptr);
    EXPECT_GT(Drawing().m_pDrawing->Graphics().Count(), 0);
    ExpectUnitDrawingShown();
    EXPECT_TRUE(Offer().Header().m_bSaveCadFile);
    EXPECT_EQ(MessagesBesideMissingBlocks(), QStringList());
}

TEST_F(DrawingsForPrint, TheCadSheetIsTheReportsTemporaryDrawingAlsoFromProductionMode)
{
    frame->OnToggleProductionView();
    ASSERT_TRUE(frame->IsProductionMode());
    Offer().EditHeader().m_bPrintCadSheet = true;
    frame->PrepareProductionDrawings(0, 0, nullptr);

    EXPECT_TRUE(QFile::exists(ProductionDrawing::TemporaryDrawingPath(Offer().Units().m_nIdUnitRow)));
    EXPECT_FALSE(QFile::exists(Drawing().OfferDrawingPath()));
    EXPECT_TRUE(Offer().Header().m_bPrintCadSheet);
    ExpectUnitDrawingShown();
    EXPECT_EQ(MessagesBesideMissingBlocks(), QStringList());
}

TEST_F(DrawingsForPrint, WithoutTheDrawingTemplateTheReportGoesWithoutItsSheet)
{
    ASSERT_TRUE(QFile::remove(ProductionDrawing::TemplatePath()));
    Offer().EditHeader().m_bPrintCadSheet = true;
    frame->PrepareProductionDrawings(0, 0, nullptr);

    EXPECT_FALSE(Offer().Header().m_bPrintCadSheet);
    EXPECT_FALSE(QFile::exists(ProductionDrawing::TemporaryDrawingPath(Offer().Units().m_nIdUnitRow)));
    ExpectUnitDrawingShown();
    EXPECT_EQ(capture.messages().size(), 1) << "the template that cannot be read is named";
}
