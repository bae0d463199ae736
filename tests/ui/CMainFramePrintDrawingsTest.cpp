#include "app/AppGlobals.h"
#include "app/CZEFApp.h"
#include "casing/SectionSizesModel.h"
#include "casing/widgets/CProduzioneInfoView.h"
#include "drawings/ProductionDrawing.h"
#include "drawings/SampleUnitDrawingFixture.h"
#include "drawings/widgets/CProduzioneDwgView.h"
#include "platform/cad/CadDrawing.h"
#include "platform/uikit/CommandRouter.h"
#include "production/CasingModel.h"
#include "reports/CompleteOfferChoices.h"
#include "reports/CompleteOfferPrompt.h"
#include "support/FixedOfferNumber.h"
#include "support/SourceTree.h"
#include "ui/CWorkspaceBar.h"
#include "ui/CZEFView.h"
#include "ui/CommandIds.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>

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

// The complete offer's print dialog answered: to a PDF file, with the CAD sheet.
class CadSheetToPdf : public CompleteOfferPrompt
{
public:
    bool AskCompleteOffer(CompleteOfferChoices& choices) override
    {
        choices.pdf = choices.PdfEnabled();
        choices.cadSheet = true;
        choices.Apply();
        return true;
    }
};

} // namespace

// A print reads the unit as saved: the complete offer's print takes the executive data saved for
// the unit into its drawing without a question, and leaves nothing to save.
TEST_F(DrawingsForPrint, TheCompleteOfferPrintTakesTheSavedExecutiveDataAndAsksNothing)
{
    const QString reportPath = std::exchange(theApp.m_strReportPath, DataPath(QStringLiteral("/rpt/")));
    const bool pdfAvailable = std::exchange(g_bPdfAvailable, true);
    Offer().EditSession().m_bTemplateMode = false;
    Offer().EditSession().m_bNewOffer = true;
    Offer().EditSession().m_bNewUnit = true;
    Offer().CreateDetailDump();
    ASSERT_TRUE(Offer().HasPrice());
    FixedOfferNumber number(QStringLiteral("125"));
    ASSERT_TRUE(Offer().SaveOffer(number)) << qPrintable(capture.texts().join(u'\n'));
    CadSheetToPdf answers;
    frame->SetCompleteOfferPrompt(&answers);
    const QString drawingFile = ProductionDrawing::TemporaryDrawingPath(Offer().Units().m_nIdUnitRow);
    const auto printedDrawing = [&] {
        QFile::remove(drawingFile);
        capture.clear();
        EXPECT_TRUE(frame->Commands().execute(CommandId::PrintCompleteOffer));
        EXPECT_EQ(MessagesBesideMissingBlocks(), QStringList()) << "a print asks nothing";
        EXPECT_FALSE(Offer().HasUnsavedChanges()) << "a print changes nothing";
        ExpectUnitDrawingShown();
        QFile file(drawingFile);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(drawingFile);
        return file.readAll();
    };
    const QByteArray computed = printedDrawing();

    // the fan made 1600 mm long in the production data editor, and saved there
    frame->OnShowSectionView(CWorkspaceBar::ProductionViews);
    auto* editor = qobject_cast<CProduzioneInfoView*>(frame->ProductionDataView());
    ASSERT_NE(editor, nullptr);
    constexpr int kFanRow = 2;
    editor->SectionSizes().setData(editor->SectionSizes().index(kFanRow, SectionSizesModel::Length), QStringLiteral("1600"));
    editor->findChild<QPushButton*>(QString::number(CProduzioneInfoView::IDC_RECOMPUTE))->click();
    editor->findChild<QPushButton*>(QString::number(CProduzioneInfoView::IDC_SAVE_EXECUTIVE))->click();
    frame->OnShowSectionView(CWorkspaceBar::DefaultView);
    ASSERT_EQ(MessagesBesideMissingBlocks(), QStringList());
    ASSERT_FALSE(Offer().HasUnsavedChanges());

    const QByteArray executive = printedDrawing();
    EXPECT_FALSE(executive.isEmpty());
    EXPECT_NE(executive, computed) << "the drawing of the saved executive data";
    EXPECT_EQ(QDir(QStringLiteral("PDF")).entryList(QDir::Files).size(), 1);
    frame->SetCompleteOfferPrompt(nullptr);
    g_bPdfAvailable = pdfAvailable;
    theApp.m_strReportPath = reportPath;
}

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
