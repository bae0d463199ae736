#include "ui/SavingFrameFixture.h"
#include "ui/HumidifierForms.h"

#include "app/AppGlobals.h"
#include "app/CLanguage.h"
#include "app/CatalogueTables.h"
#include "app/InterfaceLanguage.h"
#include "controls/CDAOCombo.h"
#include "casing/SectionSizesModel.h"
#include "casing/widgets/CProduzioneInfoView.h"
#include "offer/COffer.h"
#include "offer/ProductionDrawingsForPrint.h"
#include "offer/StartModelList.h"
#include "offer/widgets/CDlgPrezzi.h"
#include "offer/widgets/CDlgPrezziSheet.h"
#include "platform/messages/MessageBox.h"
#include "platform/print/OutputFiles.h"
#include "platform/print/PrinterDevice.h"
#include "platform/settings/Profile.h"
#include "platform/uikit/CommandRouter.h"
#include "platform/uikit/StatusBar.h"
#include "production/CasingModel.h"
#include "reports/CompleteOfferChoices.h"
#include "reports/CompleteOfferPrompt.h"
#include "reports/PdfProbe.h"
#include "reports/widgets/ReportPreviewWindow.h"
#include "support/FixedOfferNumber.h"
#include "support/PythonDocx.h"
#include "support/TestWorkingFolder.h"
#include "platform/uikit/PropertyList.h"
#include "ui/CMyDialogBar.h"
#include "ui/CWorkspaceBar.h"
#include "ui/CWorkspacePropsBar.h"
#include "ui/CZEFView.h"
#include "ui/CommandIds.h"
#include "support/SourceTree.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <functional>
#include <utility>

using platform::MessageCapture;
using Mode = OfferInfoChoices::Mode;

namespace {

// the palette's commands of a mixing chamber, a panel and bag filter, a pack humidifier and an
// absolute filter, each complete on a catalogue model
constexpr int kSampleSections[] = {31018, 31011, 31006, 31013};
const QString kUnitReference = QStringLiteral("AHU 1 Offices");

// Answers the print and preview sheet as a user would: the unit's reference and the customer's
// order typed, the outputs and the print language chosen, OK; or Cancel.
class PrintSheet : public OfferInfoPrompt
{
public:
    bool AskOfferInfo(OfferInfoChoices& choices) override
    {
        modes.append(choices.mode());
        if (!accept)
            return false;
        choices.unitReference = kUnitReference;
        choices.customerRef = QStringLiteral("Order 4711");
        choices.printLanguage = language;
        choices.SetPdf(pdf);
        choices.SetRtf(rtf);
        choices.SetWordDocument(word);
        choices.SetDoNotPrint(doNotPrint);
        choices.printCadSheet = cadSheet;
        choices.Apply();
        return true;
    }

    bool accept = true;
    QString language = QStringLiteral("English");
    bool pdf = false;
    bool rtf = false;
    bool word = false;
    bool doNotPrint = false;
    bool cadSheet = false;
    QList<Mode> modes;
};

// the production drawing side, as if its drawing engine had built the drawing
class PreparedDrawings : public ProductionDrawingsForPrint
{
public:
    bool Prepare(COffer&) override
    {
        ++calls;
        return true;
    }
    int calls = 0;
};

// The main window with a priced sample supply unit for 8000 m3/h on the smallest model that keeps
// 2.5 m/s across its face, as the size selection chooses it, saved as offer "2026-42" of the user
// "Sales"; the print sheet is answered by the test.
class PrintFrameTest : public SavingFrameTest
{
protected:
    void SetUp() override
    {
        SavingFrameTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        theApp.m_strReportPath = DataPath(QStringLiteral("/rpt/"));
        theApp.m_strBmpPath = DataPath(QStringLiteral("/bmp/"));
        m_savedUser = std::exchange(g_UserName, QStringLiteral("Sales"));
        for (const int command : kSampleSections)
            ASSERT_TRUE(frame->Commands().execute(command));
        const auto catalogue = StartModelList::ReadCatalogue(appSessions().m_dbMacchine);
        ASSERT_TRUE(catalogue);
        const QList<SizeSelectionModel> models = StartModelList::SelectModels(*catalogue, 8000, 2.5);
        ASSERT_FALSE(models.isEmpty());
        const SizeSelectionModel& model = models.first();
        Offer().SetAirFlow(8000, 99);
        Offer().SetPartModelData(true, model.code, model.faceVelocity, model.height, model.width, model.number,
                                 model.innerHeight, model.innerWidth);
        MessageCapture capture;
        frame->ApplySelectedModel(model.key);
        ASSERT_NO_FATAL_FAILURE(CalculateHumidifiersInTheirForms(*frame, Offer()));
        // the report's unit picture is the drawing as the window last drew it
        frame->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
        frame->GetMainView()->viewport()->repaint();
        ASSERT_TRUE(Offer().AreAllSectionsReady());
        Offer().CreateDetailDump();
        ASSERT_TRUE(Offer().HasPrice());
        ASSERT_FALSE(Offer().UnitCasing().m_arrModulePanels.isEmpty());
        ASSERT_TRUE(frame->Commands().execute(CommandId::SaveOffer));
        ASSERT_TRUE(capture.texts().isEmpty()) << qPrintable(capture.texts().join(u'\n'));
        ASSERT_EQ(Offer().Header().m_strOfferNumber, u"2026-42");
        frame->SetSavePrompts(&print, &number);
        view.hints.clear();
    }
    void TearDown() override
    {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (qobject_cast<ReportPreviewWindow*>(window))
                delete window;
        }
        g_UserName = m_savedUser;
        SavingFrameTest::TearDown();
    }

    COffer& Offer() const { return *document.GetOffer(); }
    bool Run(int command) { return frame->Commands().execute(command); }
    static QStringList Files(const char* folder)
    {
        return QDir(QString::fromLatin1(folder)).entryList(QDir::Files, QDir::Name);
    }
    static QString FilePath(const char* folder, const char* name)
    {
        return QDir(QString::fromLatin1(folder)).absoluteFilePath(QString::fromLatin1(name));
    }
    QString StatusPrompt() const { return frame->GetStatusBar()->paneText(0); }
    static QString ReplaceQuestion(const QString& path)
    {
        return QStringLiteral("The file %1 exists already. Replace it?").arg(QDir::toNativeSeparators(path));
    }
    static QString NothingPrinted(const QString& path)
    {
        return QStringLiteral("Nothing was printed: the file %1 is kept as it was.").arg(QDir::toNativeSeparators(path));
    }
    static QString DrawingPagesQuestion(const QString& path)
    {
        return QStringLiteral("The file %1 exists already. Replace it with the drawing pages of the report?")
            .arg(QDir::toNativeSeparators(path));
    }
    static QString DrawingPagesKept(const QString& path)
    {
        return QStringLiteral("The report was written without its drawing pages: the file %1 is kept as it was.")
            .arg(QDir::toNativeSeparators(path));
    }
    static QByteArray Contents(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    static QList<ReportPreviewWindow*> Previews()
    {
        QList<ReportPreviewWindow*> previews;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (auto* preview = qobject_cast<ReportPreviewWindow*>(window); preview && preview->isVisible())
                previews.append(preview);
        }
        return previews;
    }

    PrintSheet print;
    QString m_savedUser;
};

struct PrintLanguage
{
    const char* language;
    const char* coverTitle;
};

TEST_P(PrintFrameTest, PrintToPdfWritesOneFileInThePrintLanguageAndTheStatusBarNamesIt)
{
    for (const PrintLanguage& language :
         {PrintLanguage{"Italiano", "UNITÀ DI TRATTAMENTO ARIA"}, PrintLanguage{"English", "AIR HANDLING UNIT"}}) {
        QFile::remove(FilePath("PDF", "Sales2026-42A.PDF"));
        print.language = QString::fromLatin1(language.language);
        print.pdf = true;
        MessageCapture capture;
        ASSERT_TRUE(Run(CommandId::Print));
        EXPECT_TRUE(capture.texts().isEmpty()) << qPrintable(capture.texts().join(u'\n'));
        EXPECT_EQ(print.modes.last(), Mode::Print);
        EXPECT_EQ(g_PrintLanguage.Name(), print.language);
        ASSERT_EQ(Files("PDF"), QStringList{QStringLiteral("Sales2026-42A.PDF")});
        EXPECT_TRUE(Files("RTF").isEmpty());
        const QString pdf = FilePath("PDF", "Sales2026-42A.PDF");
        EXPECT_EQ(StatusPrompt(), QStringLiteral("Written: ") + pdf);
        EXPECT_EQ(Offer().Unit().m_strReference, kUnitReference);
        EXPECT_TRUE(view.hints.contains(HintReportAboutToBeBuilt));
        if (!PdfProbe::Available())
            continue;
        const QString cover = PdfProbe::PageText(pdf, 1);
        EXPECT_TRUE(cover.contains(QString::fromUtf8(language.coverTitle))) << qPrintable(cover);
        EXPECT_TRUE(cover.contains(kUnitReference)) << qPrintable(cover);
        EXPECT_GT(PdfProbe::PageSizes(pdf).size(), 2) << "covers, module sheet and data sheets";
    }
}

// What the print sheet took is printed and is a change of the unit, asked for on leaving it; a
// print that changed nothing leaves the unit as saved.
TEST_P(PrintFrameTest, WhatThePrintSheetTookIsAChangeToSave)
{
    print.pdf = true;
    ASSERT_FALSE(Offer().HasUnsavedChanges());
    ASSERT_NE(Offer().Unit().m_strReference, kUnitReference);
    ASSERT_TRUE(Run(CommandId::Print));
    EXPECT_EQ(Offer().Unit().m_strReference, kUnitReference);
    EXPECT_TRUE(Offer().HasUnsavedChanges()) << "the reference typed for the print";

    ASSERT_TRUE(Run(CommandId::SaveOffer));
    ASSERT_FALSE(Offer().HasUnsavedChanges());
    ASSERT_TRUE(Run(CommandId::Print));
    EXPECT_FALSE(Offer().HasUnsavedChanges()) << "printed as saved";
}

TEST_P(PrintFrameTest, PrintToRtfWritesOneFileAndWithoutEitherThePrintDialogIsAsked)
{
    print.rtf = true;
    ASSERT_TRUE(Run(CommandId::Print));
    EXPECT_EQ(Files("RTF"), QStringList{QStringLiteral("Sales2026-42A.RTF")});
    EXPECT_TRUE(Files("PDF").isEmpty());
    EXPECT_EQ(StatusPrompt(), QStringLiteral("Written: ") + FilePath("RTF", "Sales2026-42A.RTF"));

    // the print dialog's file, named as the dialog proposes it, without its folder
    print.rtf = false;
    const QString printedFile = QStringLiteral("printed.pdf");
    int asked = 0;
    const auto previous = platform::print::setPrinterPrompt([&](platform::print::PrinterDevice& device) {
        ++asked;
        device.pdfFile = printedFile;
        return true;
    });
    ASSERT_TRUE(Run(CommandId::Print));
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(QFile::exists(printedFile));
    EXPECT_EQ(StatusPrompt(), QStringLiteral("Written: ") + QDir::current().absoluteFilePath(printedFile));
    EXPECT_EQ(Files("RTF"), QStringList{QStringLiteral("Sales2026-42A.RTF")});
    EXPECT_TRUE(Files("PDF").isEmpty());

    // a cancelled print dialog writes nothing and says nothing
    frame->GetStatusBar()->setPaneText(0, QString());
    QFile::remove(printedFile);
    platform::print::setPrinterPrompt([&](platform::print::PrinterDevice&) {
        ++asked;
        return false;
    });
    ASSERT_TRUE(Run(CommandId::Print));
    platform::print::setPrinterPrompt(previous);
    EXPECT_EQ(asked, 2);
    EXPECT_FALSE(QFile::exists(printedFile));
    EXPECT_TRUE(StatusPrompt().isEmpty());
}

TEST_P(PrintFrameTest, CancelOnTheSheetPrintsNothingAndOnlyTheCadOptionsAreReset)
{
    Offer().EditHeader().m_bPrintCadSheet = true;
    Offer().EditHeader().m_bSaveCadFile = true;
    const QString reference = Offer().Unit().m_strReference;
    const QString language = g_PrintLanguage.Name();
    print.accept = false;
    print.pdf = true;
    for (const int command : {CommandId::Print, CommandId::PrintPreview})
        ASSERT_TRUE(Run(command));
    EXPECT_EQ(print.modes, (QList<Mode>{Mode::Print, Mode::Preview}));
    EXPECT_TRUE(Files("PDF").isEmpty());
    EXPECT_TRUE(Previews().isEmpty());
    EXPECT_TRUE(view.hints.isEmpty()) << "no report was built";
    EXPECT_FALSE(Offer().Header().m_bPrintCadSheet);
    EXPECT_FALSE(Offer().Header().m_bSaveCadFile);
    EXPECT_EQ(Offer().Unit().m_strReference, reference);
    EXPECT_EQ(g_PrintLanguage.Name(), language);
    EXPECT_EQ(frame->GetLastPreviewPrint().Previewed(), PreviewKind::None);
}

TEST_P(PrintFrameTest, ThePreviewShowsTheUnitsPagesAndItsPrintAsksTheSheetAgain)
{
    // before any preview the preview's print does nothing
    ASSERT_TRUE(Run(CommandId::FilePrint));
    EXPECT_TRUE(print.modes.isEmpty());

    ASSERT_TRUE(Run(CommandId::PrintPreview));
    EXPECT_EQ(print.modes, QList<Mode>{Mode::Preview});
    const QList<ReportPreviewWindow*> previews = Previews();
    ASSERT_EQ(previews.size(), 1);
    EXPECT_GT(previews[0]->PageCount(), 2);
    EXPECT_EQ(frame->GetLastPreviewPrint().Previewed(), PreviewKind::UnitReport);
    EXPECT_TRUE(Files("PDF").isEmpty()) << "a preview writes no file";

    QPushButton* printButton = nullptr;
    for (QPushButton* button : previews[0]->findChildren<QPushButton*>()) {
        if (button->text() == u"Print")
            printButton = button;
    }
    ASSERT_NE(printButton, nullptr);
    print.pdf = true;
    QTest::mouseClick(printButton, Qt::LeftButton);
    EXPECT_EQ(print.modes, (QList<Mode>{Mode::Preview, Mode::Print}));
    EXPECT_EQ(Files("PDF"), QStringList{QStringLiteral("Sales2026-42A.PDF")});
}

TEST_P(PrintFrameTest, TheCadSheetNeedsAProductionDrawingAndBesideAnRtfGoesIntoAPdfOfItsOwn)
{
    print.rtf = true;
    print.cadSheet = true;
    ASSERT_TRUE(Run(CommandId::Print));
    EXPECT_FALSE(Offer().Header().m_bPrintCadSheet) << "no drawing template to build the drawing on: the report goes without it";
    EXPECT_EQ(Files("RTF"), QStringList{QStringLiteral("Sales2026-42A.RTF")});
    EXPECT_TRUE(Files("PDF").isEmpty());

    PreparedDrawings drawings;
    frame->SetProductionDrawingsForPrint(&drawings);
    QFile::remove(FilePath("RTF", "Sales2026-42A.RTF"));
    MessageCapture capture;
    ASSERT_TRUE(Run(CommandId::Print));
    frame->SetProductionDrawingsForPrint(nullptr);
    EXPECT_TRUE(capture.texts().isEmpty()) << qPrintable(capture.texts().join(u'\n'));
    EXPECT_EQ(drawings.calls, 1);
    EXPECT_TRUE(Offer().Header().m_bPrintCadSheet);
    EXPECT_EQ(Files("RTF"), (QStringList{QStringLiteral("Sales2026-42A.PDF"), QStringLiteral("Sales2026-42A.RTF")}));
    EXPECT_EQ(StatusPrompt(), QStringLiteral("Written: ") + FilePath("RTF", "Sales2026-42A.RTF"));
    if (!PdfProbe::Available())
        return;
    const QList<QSizeF> pages = PdfProbe::PageSizes(FilePath("RTF", "Sales2026-42A.PDF"));
    ASSERT_EQ(pages.size(), 1) << "the drawing page alone";
    EXPECT_TRUE(PdfProbe::IsLandscape(pages[0]));
}

// Printed again, the report and the drawing pages beside it are each replaced only on Yes; a No
// says what of the print was written and what was kept. Nothing goes into the PDF folder.
TEST_P(PrintFrameTest, ASecondRtfWithTheCadSheetAsksBeforeReplacingTheDrawingPagesBesideIt)
{
    PreparedDrawings drawings;
    frame->SetProductionDrawingsForPrint(&drawings);
    print.rtf = true;
    print.cadSheet = true;
    ASSERT_TRUE(Run(CommandId::Print));
    const QString rtf = FilePath("RTF", "Sales2026-42A.RTF");
    const QString beside = FilePath("RTF", "Sales2026-42A.PDF");
    ASSERT_TRUE(QFile::exists(beside));
    EXPECT_TRUE(Files("PDF").isEmpty());
    struct Case
    {
        QList<platform::MessageAnswer> answers;
        QStringList told;
        bool rtfWritten;
        bool besideWritten;
    };
    using platform::MessageAnswer;
    const Case cases[] = {
        {{MessageAnswer::Yes, MessageAnswer::No}, {ReplaceQuestion(rtf), DrawingPagesQuestion(beside), DrawingPagesKept(beside)}, true, false},
        {{MessageAnswer::No}, {ReplaceQuestion(rtf), NothingPrinted(rtf)}, false, false},
        {{MessageAnswer::Yes, MessageAnswer::Yes}, {ReplaceQuestion(rtf), DrawingPagesQuestion(beside)}, true, true},
    };
    for (const Case& answered : cases) {
        SCOPED_TRACE(answered.told.last().toStdString());
        for (const QString& file : {rtf, beside})
            ASSERT_TRUE(QFile::resize(file, 10));
        frame->GetStatusBar()->setPaneText(0, QString());
        MessageCapture capture;
        for (const MessageAnswer answer : answered.answers)
            capture.answerNext(answer);
        ASSERT_TRUE(Run(CommandId::Print));
        EXPECT_EQ(capture.texts(), answered.told);
        EXPECT_EQ(QFileInfo(rtf).size() > 10, answered.rtfWritten);
        EXPECT_EQ(QFileInfo(beside).size() > 10, answered.besideWritten);
        EXPECT_EQ(StatusPrompt(), answered.rtfWritten ? QStringLiteral("Written: ") + rtf : QString());
        EXPECT_TRUE(Files("PDF").isEmpty());
    }

    // drawing pages that cannot be written leave what stands there and say so
    ASSERT_TRUE(QFile::remove(beside));
    ASSERT_TRUE(QDir().mkpath(beside));
    ASSERT_TRUE(QFile::resize(rtf, 10));
    MessageCapture capture;
    capture.answerNext(MessageAnswer::Yes);
    capture.answerNext(MessageAnswer::Yes);
    ASSERT_TRUE(Run(CommandId::Print));
    ASSERT_EQ(capture.texts().size(), 3) << qPrintable(capture.texts().join(u'\n'));
    EXPECT_EQ(capture.texts()[1], DrawingPagesQuestion(beside));
    EXPECT_TRUE(capture.texts()[2].startsWith(QStringLiteral("The report was written without its drawing pages, which could not be written: ")))
        << qPrintable(capture.texts()[2]);
    EXPECT_GT(QFileInfo(rtf).size(), 10);
    EXPECT_TRUE(QFileInfo(beside).isDir());
    frame->SetProductionDrawingsForPrint(nullptr);
}

// The unit's PDF report is never replaced by the drawing pages of an RTF print; with one folder
// for both outputs the drawing pages take its name, which the question says.
TEST_P(PrintFrameTest, TheDrawingPagesOfAnRtfLeaveThePdfReportAsItIs)
{
    print.pdf = true;
    ASSERT_TRUE(Run(CommandId::Print));
    const QString pdf = FilePath("PDF", "Sales2026-42A.PDF");
    const QByteArray report = Contents(pdf);
    ASSERT_FALSE(report.isEmpty());

    PreparedDrawings drawings;
    frame->SetProductionDrawingsForPrint(&drawings);
    print.pdf = false;
    print.rtf = true;
    print.cadSheet = true;
    MessageCapture capture;
    ASSERT_TRUE(Run(CommandId::Print));
    EXPECT_TRUE(capture.texts().isEmpty()) << qPrintable(capture.texts().join(u'\n'));
    EXPECT_EQ(Contents(pdf), report);
    EXPECT_EQ(Files("RTF"), (QStringList{QStringLiteral("Sales2026-42A.PDF"), QStringLiteral("Sales2026-42A.RTF")}));

    platform::profile().writeText(QStringLiteral("Path"), QStringLiteral("RTFPATH"), QDir(QStringLiteral("PDF")).absolutePath());
    capture.answerNext(platform::MessageAnswer::No);
    ASSERT_TRUE(Run(CommandId::Print));
    EXPECT_EQ(capture.texts(), (QStringList{DrawingPagesQuestion(pdf), DrawingPagesKept(pdf)}));
    EXPECT_EQ(Contents(pdf), report);
    EXPECT_EQ(Files("PDF"), (QStringList{QStringLiteral("Sales2026-42A.PDF"), QStringLiteral("Sales2026-42A.RTF")}));

    capture.clear();
    const QString rtf = FilePath("PDF", "Sales2026-42A.RTF");
    capture.answerNext(platform::MessageAnswer::Yes);
    capture.answerNext(platform::MessageAnswer::Yes);
    ASSERT_TRUE(Run(CommandId::Print));
    EXPECT_EQ(capture.texts(), (QStringList{ReplaceQuestion(rtf), DrawingPagesQuestion(pdf)}));
    EXPECT_NE(Contents(pdf), report);
    platform::profile().writeText(QStringLiteral("Path"), QStringLiteral("RTFPATH"), QStringLiteral("./RTF/"));
    frame->SetProductionDrawingsForPrint(nullptr);
    if (!PdfProbe::Available())
        return;
    const QList<QSizeF> pages = PdfProbe::PageSizes(pdf);
    ASSERT_EQ(pages.size(), 1) << "the drawing page alone";
    EXPECT_TRUE(PdfProbe::IsLandscape(pages[0]));
}

TEST_P(PrintFrameTest, TheWordChoiceWritesTheSpecificationAndDoNotPrintStopsThere)
{
    print.pdf = true;
    print.word = true;
    print.doNotPrint = true;
    MessageCapture capture;
    ASSERT_TRUE(Run(CommandId::Print));
    EXPECT_TRUE(Files("PDF").isEmpty()) << "the specification alone";
    EXPECT_TRUE(view.hints.isEmpty()) << "no report was built";
    const QString docx = QDir(QStringLiteral("WordDoc")).absoluteFilePath(QStringLiteral("2026-42A AHU 1 Offices.docx"));
    ASSERT_TRUE(QFile::exists(docx)) << qPrintable(capture.texts().join(u'\n'));
    ASSERT_EQ(capture.messages().size(), 1) << qPrintable(capture.texts().join(u'\n'));
    EXPECT_TRUE(capture.messages()[0].text.contains(QStringLiteral("2026-42A AHU 1 Offices.docx")));

    print.doNotPrint = false;
    QFile::remove(docx);
    ASSERT_TRUE(Run(CommandId::Print));
    EXPECT_TRUE(QFile::exists(docx));
    EXPECT_EQ(Files("PDF"), QStringList{QStringLiteral("Sales2026-42A.PDF")});

    const OutsideRead read = ReadWithPythonDocx(docx, QStringLiteral("for p in document.paragraphs:\n"
                                                                     "    print(p.text)\n"));
    if (!read.available)
        GTEST_SKIP() << "python3-docx is not installed";
    ASSERT_TRUE(read.ok) << qPrintable(read.output);
    EXPECT_TRUE(read.output.contains(QStringLiteral("Air handling unit ") + kUnitReference)) << qPrintable(read.output);
    EXPECT_TRUE(read.output.contains(QStringLiteral("Customer reference: Order 4711"))) << qPrintable(read.output);
}

INSTANTIATE_TEST_SUITE_P(Engines, PrintFrameTest, testing::Values(DbEngine::SQLite, DbEngine::PostgreSQL), EngineName);

// Answers the complete offer's print dialog as a user would: the outputs, the summary options, the
// service terminal and the offer discounts chosen, OK; or Cancel.
class CompleteOfferDialog : public CompleteOfferPrompt
{
public:
    bool AskCompleteOffer(CompleteOfferChoices& choices) override
    {
        modes.append(choices.mode());
        if (!accept)
            return false;
        choices.pdf = pdf && choices.PdfEnabled();
        choices.rtf = rtf && choices.RtfEnabled();
        choices.SetPrintSummary(summary);
        choices.summaryOnly = summaryOnly;
        choices.SetServiceTerminal(serviceTerminal);
        choices.cadSheet = cadSheet;
        choices.discounts = discounts;
        choices.SetWordDocument(word);
        choices.SetDoNotPrint(wordOnly);
        choices.Apply();
        return true;
    }

    bool accept = true;
    bool pdf = true;
    bool rtf = false;
    bool summary = true;
    bool summaryOnly = false;
    bool serviceTerminal = false;
    bool cadSheet = false;
    bool word = false;
    bool wordOnly = false;
    std::array<double, 3> discounts{10.0, 0.0, 3.0};
    QList<CompleteOfferChoices::Mode> modes;
};

// Closes the wait window, as the user's Cancel does, when the first unit's drawing is prepared.
class CancelWhilePreparing : public ProductionDrawingsForPrint
{
public:
    bool Prepare(COffer&) override
    {
        ++calls;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (auto* dialog = qobject_cast<QDialog*>(window); dialog && dialog->isVisible())
                dialog->reject();
        }
        return true;
    }
    int calls = 0;
};

struct UnitDiscounts
{
    double first;
    double second;
    double third;
};
constexpr UnitDiscounts kOwnDiscounts[] = {{5.0, 1.0, 0.0}, {7.0, 0.0, 2.0}, {9.0, 2.0, 0.0}};

// The sample unit saved three times in offer "2026-42", as units A, B and C with their own
// references and discounts; unit C is loaded.
class CompleteOfferFrameTest : public PrintFrameTest
{
protected:
    void SetUp() override
    {
        PrintFrameTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        frame->SetSavePrompts(&sheet, &number);
        sheet.choice = OfferInfoChoices::SaveChoice::ChangeUnit;
        for (int unit = 0; unit < 3; ++unit) {
            Offer().EditUnit().m_strReference = QStringLiteral("AHU %1").arg(unit + 1);
            Offer().EditUnit().m_dDiscount = kOwnDiscounts[unit].first;
            Offer().EditUnit().m_dDiscount1 = kOwnDiscounts[unit].second;
            Offer().EditUnit().m_dDiscount2 = kOwnDiscounts[unit].third;
            Offer().CreateDetailDump();
            ASSERT_TRUE(Run(CommandId::SaveOffer));
            sheet.choice = OfferInfoChoices::SaveChoice::NewUnit;
        }
        ASSERT_EQ(Offer().Units().m_arrUnitRows.size(), 3);
        ownPriceOfC = Offer().Figures().m_curUnitPrice;
        frame->SetCompleteOfferPrompt(&dialog);
        g_bPdfAvailable = true;
        g_bRtfAvailable = true;
        view.hints.clear();
    }
    void TearDown() override
    {
        g_bPdfAvailable = false;
        g_bRtfAvailable = false;
        PrintFrameTest::TearDown();
    }

    std::array<double, 3> StoredOfferDiscounts()
    {
        CRowset rows;
        EXPECT_TRUE(Offer().GetSession().query(
            QStringLiteral("SELECT SCONTO1, SCONTO2, SCONTO3 FROM OFFERTE WHERE IDOFFER = ?"), {Offer().Header().m_nIdOffer}, rows));
        return {rows.toDouble(1), rows.toDouble(2), rows.toDouble(3)};
    }
    void ExpectLoadedUnitsOwnDiscounts(int unit)
    {
        EXPECT_EQ(Offer().Units().m_nIdUnitRow, Offer().Units().m_arrUnitRows[unit].IDOFFERRIGHE);
        EXPECT_EQ(Offer().Unit().m_dDiscount, kOwnDiscounts[unit].first);
        EXPECT_EQ(Offer().Unit().m_dDiscount1, kOwnDiscounts[unit].second);
        EXPECT_EQ(Offer().Unit().m_dDiscount2, kOwnDiscounts[unit].third);
    }

    // the unit print of the loaded unit, with the print sheet
    bool PrintUnit()
    {
        frame->SetSavePrompts(&print, &number);
        const bool ran = Run(CommandId::Print);
        frame->SetSavePrompts(&sheet, &number);
        return ran;
    }
    // the unit at the index loaded from the unit list, a change of the one loaded saved first
    void LoadUnit(int index, MessageCapture& capture)
    {
        QComboBox& units = *frame->GetUnitCombo();
        if (units.itemData(index).toInt() == Offer().Units().m_nIdUnitRow)
            return;
        capture.answerNext(platform::MessageAnswer::Yes);
        units.setCurrentIndex(index);
        emit units.activated(index);
    }

    // The unit at the index given a currency on the price sheet as the user chooses it, and a
    // quantity, and saved.
    void GiveCurrency(int index, qint32 currency, int quantity, MessageCapture& capture)
    {
        LoadUnit(index, capture);
        ASSERT_EQ(Offer().Units().m_nIdUnitRow, Offer().Units().m_arrUnitRows[index].IDOFFERRIGHE);
        bool chosen = false;
        QTimer::singleShot(0, [currency, &chosen] {
            auto* priceSheet = qobject_cast<CDlgPrezziSheet*>(QApplication::activeModalWidget());
            ASSERT_TRUE(priceSheet);
            priceSheet->Page().CurrencyCombo().SelectItemData(currency);
            priceSheet->Page().OnCurrencyChanged();
            priceSheet->OkButton().click();
            chosen = true;
        });
        ASSERT_TRUE(Run(CommandId::PriceCalculation));
        ASSERT_TRUE(chosen);
        ASSERT_EQ(Offer().Unit().m_nIdCurrency, currency);
        Offer().EditUnit().m_nUnitCount = qint16(quantity);
        sheet.choice = OfferInfoChoices::SaveChoice::ChangeUnit;
        ASSERT_TRUE(Run(CommandId::SaveOffer)) << qPrintable(capture.texts().join(u'\n'));
    }

    CompleteOfferDialog dialog;
    Currency ownPriceOfC;
};

// A unit deleted hands its letter on to the next unit, whose print then names the deleted unit's
// file, and so the name of its Word specification. A print's file that exists is replaced only on
// Yes; No keeps it and says that nothing was printed.
TEST_P(CompleteOfferFrameTest, AFileThatExistsIsReplacedOnlyOnYesAlsoWhenADeletedUnitsLetterMovedOn)
{
    sheet.choice = OfferInfoChoices::SaveChoice::ChangeUnit;
    print.pdf = true;
    const auto printUnit = [this] { return PrintUnit(); };
    QComboBox& units = *frame->GetUnitCombo();
    MessageCapture capture;
    const auto load = [&](int index) { LoadUnit(index, capture); };
    for (const int index : {2, 1, 0}) {
        load(index);
        ASSERT_TRUE(printUnit());
        ASSERT_TRUE(Run(CommandId::SaveOffer));
    }
    const qint32 unitC = Offer().Units().m_arrUnitRows[2].IDOFFERRIGHE;
    ASSERT_EQ(Files("PDF"), (QStringList{QStringLiteral("Sales2026-42A.PDF"), QStringLiteral("Sales2026-42B.PDF"),
                                         QStringLiteral("Sales2026-42C.PDF")}));

    load(1);
    capture.answerNext(platform::MessageAnswer::Yes);
    ASSERT_TRUE(Run(CommandId::DeleteUnit));
    ASSERT_EQ(units.count(), 2);
    load(1);
    ASSERT_EQ(Offer().Units().m_nIdUnitRow, unitC);
    ASSERT_EQ(Offer().Unit().m_nUnitPos, 2) << "unit C is now unit B";

    const QString b = FilePath("PDF", "Sales2026-42B.PDF");
    const QString shown = QDir::toNativeSeparators(b);
    const QStringList askedAndKept{QStringLiteral("The file %1 exists already. Replace it?").arg(shown),
                                   QStringLiteral("Nothing was printed: the file %1 is kept as it was.").arg(shown)};
    QFile::resize(b, 10);
    capture.clear();
    frame->GetStatusBar()->setPaneText(0, QString());
    capture.answerNext(platform::MessageAnswer::No);
    ASSERT_TRUE(printUnit());
    EXPECT_EQ(capture.texts(), askedAndKept);
    EXPECT_EQ(QFileInfo(b).size(), 10) << "not written";
    EXPECT_TRUE(StatusPrompt().isEmpty());

    capture.clear();
    capture.answerNext(platform::MessageAnswer::Yes);
    ASSERT_TRUE(printUnit());
    EXPECT_EQ(capture.texts(), QStringList{askedAndKept[0]});
    EXPECT_GT(QFileInfo(b).size(), 10);
    EXPECT_EQ(StatusPrompt(), QStringLiteral("Written: ") + b);

    // the Word specification of the unit, named with the letter the deleted unit's had
    print.word = true;
    print.doNotPrint = true;
    const QString docx = QDir(QStringLiteral("WordDoc")).absoluteFilePath(QStringLiteral("2026-42B AHU 1 Offices.docx"));
    ASSERT_TRUE(printUnit());
    ASSERT_TRUE(QFile::exists(docx));
    QFile::resize(docx, 10);
    capture.clear();
    capture.answerNext(platform::MessageAnswer::No);
    ASSERT_TRUE(printUnit());
    const QString shownDocx = QDir::toNativeSeparators(docx);
    EXPECT_EQ(capture.texts(), (QStringList{QStringLiteral("The file %1 exists already. Replace it?").arg(shownDocx),
                                            QStringLiteral("Nothing was printed: the file %1 is kept as it was.").arg(shownDocx)}));
    EXPECT_EQ(QFileInfo(docx).size(), 10) << "not written";

    // the complete offer's file
    print.word = false;
    print.doNotPrint = false;
    ASSERT_TRUE(Run(CommandId::PrintCompleteOffer));
    const QString offerPdf = FilePath("PDF", "Sales2026-42.PDF");
    ASSERT_TRUE(QFile::exists(offerPdf));
    QFile::resize(offerPdf, 10);
    capture.clear();
    capture.answerNext(platform::MessageAnswer::No);
    ASSERT_TRUE(Run(CommandId::PrintCompleteOffer));
    EXPECT_TRUE(capture.texts().contains(
        QStringLiteral("The file %1 exists already. Replace it?").arg(QDir::toNativeSeparators(offerPdf))))
        << qPrintable(capture.texts().join(u'\n'));
    EXPECT_EQ(QFileInfo(offerPdf).size(), 10) << "not written";

    // without the PDF export, the file the printer dialog names is asked about the same way
    dialog.pdf = false;
    const QString chosen = QDir::current().absoluteFilePath(QStringLiteral("print.pdf"));
    const auto previous = platform::print::setPrinterPrompt([&](platform::print::PrinterDevice& device) {
        device.pdfFile = chosen;
        return true;
    });
    QFile existing(chosen);
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly) && existing.write("0123456789") == 10);
    existing.close();
    const QString shownChosen = QDir::toNativeSeparators(chosen);
    for (const platform::MessageAnswer answer : {platform::MessageAnswer::No, platform::MessageAnswer::Yes}) {
        capture.clear();
        capture.answerNext(answer);
        ASSERT_TRUE(Run(CommandId::PrintCompleteOffer));
        QStringList said{QStringLiteral("The file %1 exists already. Replace it?").arg(shownChosen)};
        if (answer == platform::MessageAnswer::No)
            said.append(QStringLiteral("Nothing was printed: the file %1 is kept as it was.").arg(shownChosen));
        EXPECT_EQ(capture.texts(), said);
        EXPECT_EQ(QFileInfo(chosen).size() == 10, answer == platform::MessageAnswer::No);
    }
    platform::print::setPrinterPrompt(previous);
}

TEST_P(CompleteOfferFrameTest, PrintsEveryUnitAfterThePriceSummaryIntoOnePdfAndStoresTheOfferDiscounts)
{
    // unit C is the one loaded: the print starts from the offer's first
    for (const int command : {CommandId::PrintCompleteOffer, CommandId::PreviewCompleteOffer}) {
        EXPECT_TRUE(frame->Commands().state(command).enabled);
        Offer().EditSession().m_bTemplateMode = true;
        EXPECT_FALSE(frame->Commands().state(command).enabled);
        Offer().EditSession().m_bTemplateMode = false;
    }
    dialog.serviceTerminal = true;
    MessageCapture capture;
    ASSERT_TRUE(Run(CommandId::PrintCompleteOffer));
    EXPECT_EQ(dialog.modes, QList{CompleteOfferChoices::Mode::Print});
    ASSERT_EQ(Files("PDF"), QStringList{QStringLiteral("Sales2026-42.PDF")}) << qPrintable(capture.texts().join(u'\n'));
    const QString pdf = FilePath("PDF", "Sales2026-42.PDF");
    EXPECT_EQ(StatusPrompt(), QStringLiteral("Written: ") + pdf);
    // the last unit printed stays loaded, with its own discounts; the offer's are stored
    ExpectLoadedUnitsOwnDiscounts(2);
    EXPECT_EQ(Offer().Figures().m_curUnitPrice, ownPriceOfC) << "priced again with its own discounts";
    EXPECT_EQ(StoredOfferDiscounts(), (std::array<double, 3>{10.0, 0.0, 3.0}));
    EXPECT_FALSE(Offer().Header().m_bPrintSummaryOnly);
    // the summary holds the three units and the service terminal's line
    ASSERT_EQ(Offer().Lines().m_arrPriceLines.size(), 4);
    EXPECT_TRUE(Offer().m_reportValues.offerTotals.AnyAboveZero());
    if (!PdfProbe::Available())
        return;
    const int pages = int(PdfProbe::PageSizes(pdf).size());
    const QString summary = PdfProbe::PageText(pdf, 1);
    for (const char* unit : {"A. AHU 1", "B. AHU 2", "C. AHU 3"})
        EXPECT_TRUE(summary.contains(QString::fromLatin1(unit))) << unit << qPrintable(summary);
    QStringList headers;
    for (int page = 2; page <= pages; ++page) {
        const QString text = PdfProbe::PageText(pdf, page);
        for (const QString& unit : {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}) {
            if (text.contains(QStringLiteral("2026-42/") + unit) && !headers.contains(unit))
                headers.append(unit);
        }
    }
    EXPECT_EQ(headers, (QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}));
    const QString last = PdfProbe::PageText(pdf, pages);
    EXPECT_TRUE(last.contains(QStringLiteral("2026-42"))) << qPrintable(last);
    EXPECT_FALSE(last.contains(QStringLiteral("2026-42/"))) << qPrintable(last);
}

// The sample currencies by their keys in the currency list.
constexpr qint32 kEuro = 11;
constexpr qint32 kDollar = 12;
constexpr qint32 kSwissFranc = 14;

// A figure of a print: the currency's symbol and its amount.
struct PrintedAmount
{
    QString symbol;
    double amount = 0.0;
    friend bool operator==(const PrintedAmount&, const PrintedAmount&) = default;
};

// The printed amounts by what they are: the summary's rows and each total's label, a line
// without a label of its own holding further amounts of the label above.
class PrintedTotals
{
public:
    PrintedTotals(const QString& text, const QLocale& locale, const QStringList& labels)
    {
        static const QRegularExpression unitRow(QStringLiteral("^\\s*[A-Z]\\.(\\s|$)"));
        bool unitFiguresNext = false;
        static const QRegularExpression amount(
            QStringLiteral("(€|Swiss franc \\(sample rate\\)|US dollar \\(sample rate\\))\\s+(-?[0-9][0-9.,\\x{00A0}\\x{202F} ]*[0-9])"));
        QString current;
        for (const QString& line : text.split(u'\n')) {
            QList<PrintedAmount> amounts;
            for (QRegularExpressionMatchIterator it = amount.globalMatch(line); it.hasNext();) {
                const QRegularExpressionMatch m = it.next();
                QString figure = m.captured(2);
                figure.remove(locale.groupSeparator()).remove(QChar(0x00A0)).remove(QChar(0x202F)).remove(u' ');
                figure.replace(locale.decimalPoint(), QStringLiteral("."));
                amounts.append({m.captured(1), figure.toDouble()});
            }
            const QString shown = line.trimmed();
            if (line.contains(kServiceTerminalCode)) {
                serviceTerminal = amounts;
                current.clear();
                continue;
            }
            // a unit's letter and reference on a line of their own, the price of one unit and the
            // row's amount on the next
            if (unitRow.match(line).hasMatch()) {
                unitFiguresNext = true;
                current.clear();
                continue;
            }
            if (std::exchange(unitFiguresNext, false)) {
                if (amounts.size() == 2)
                    rows.append(amounts[1]);
                continue;
            }
            const auto label = std::find_if(labels.cbegin(), labels.cend(),
                                            [&shown](const QString& l) { return shown.startsWith(l); });
            if (label != labels.cend())
                current = *label;
            else if (amounts.isEmpty() || !shown.startsWith(amounts[0].symbol))
                current.clear();
            if (!current.isEmpty())
                byLabel[current].append(amounts);
        }
    }

    // the rows' amounts summed for each currency, in the order they came
    QList<PrintedAmount> RowSums() const
    {
        QList<PrintedAmount> sums;
        for (const PrintedAmount& row : rows) {
            auto known = std::find_if(sums.begin(), sums.end(), [&row](const PrintedAmount& s) { return s.symbol == row.symbol; });
            if (known == sums.end())
                sums.append(row);
            else
                known->amount += row.amount;
        }
        return sums;
    }

    // the service terminal's row: its price and its amount
    QList<PrintedAmount> serviceTerminal;
    QList<PrintedAmount> rows;
    QHash<QString, QList<PrintedAmount>> byLabel;

private:
    static inline const QString kServiceTerminalCode = QStringLiteral("A-G-247NW");
};

// Units A in euro, B three times in Swiss francs and C in US dollars, each given its currency on
// the price sheet and saved, with the service terminal: every total of the complete offer's
// print, in every print language, is given for each currency apart with its own symbol, its VAT
// and its total with VAT of its own; nothing adds francs to dollars or euros. The terminal keeps
// the price list's euro, and joins the euro total, while the Swiss-franc unit is on screen.
TEST_P(CompleteOfferFrameTest, AnOfferInThreeCurrenciesPrintsEveryTotalOnceForEachCurrency)
{
    if (!PdfProbe::Available())
        GTEST_SKIP() << "poppler-utils are not installed";
    MessageCapture capture;
    ASSERT_NO_FATAL_FAILURE(GiveCurrency(0, kEuro, 1, capture));
    ASSERT_NO_FATAL_FAILURE(GiveCurrency(2, kDollar, 1, capture));
    ASSERT_NO_FATAL_FAILURE(GiveCurrency(1, kSwissFranc, 3, capture));
    dialog.serviceTerminal = true;
    // the sample price list's terminal, in euro
    const PrintedAmount terminal{QStringLiteral("€"), 95.0};

    for (const char* language : {"English", "Italiano", "Finnish"}) {
        SCOPED_TRACE(language);
        ASSERT_TRUE(g_PrintLanguage.Open(QString::fromLatin1(language)));
        QFile::remove(FilePath("PDF", "Sales2026-42.PDF"));
        ASSERT_TRUE(Run(CommandId::PrintCompleteOffer));
        const QString pdf = FilePath("PDF", "Sales2026-42.PDF");
        ASSERT_TRUE(QFile::exists(pdf)) << qPrintable(capture.texts().join(u'\n'));
        const QString text = PdfProbe::Run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        const auto label = [](int number) {
            QString text;
            return g_PrintLanguage.GetText(number, text).trimmed();
        };
        const QString units = label(994169), vat = label(994171), withVat = label(994172);
        const QString offerTotal = label(994170), footerTotal = label(994173);
        const PrintedTotals printed(text, InterfaceLocale(QString::fromLatin1(language)), {units, vat, withVat, offerTotal});

        QList<PrintedAmount> sums = printed.RowSums();
        ASSERT_EQ(printed.rows.size(), 3);
        EXPECT_EQ(printed.serviceTerminal, (QList<PrintedAmount>{terminal, terminal}));
        ASSERT_EQ(sums.first().symbol, terminal.symbol);
        sums.first().amount += terminal.amount;
        QStringList symbols;
        for (const PrintedAmount& sum : sums)
            symbols.append(sum.symbol);
        EXPECT_EQ(symbols, (QStringList{QStringLiteral("€"), QStringLiteral("Swiss franc (sample rate)"),
                                        QStringLiteral("US dollar (sample rate)")}));
        EXPECT_EQ(printed.byLabel.value(units), sums);
        // the summary's offer total, and the last unit's footer (its label is another text of
        // the same wording)
        ASSERT_EQ(offerTotal, footerTotal);
        EXPECT_EQ(printed.byLabel.value(offerTotal), sums + sums);
        QList<PrintedAmount> taxes;
        QList<PrintedAmount> totalsWithTax;
        for (const PrintedAmount& sum : sums) {
            const double tax = std::floor(sum.amount * VatFactor() * 100.0 + 1e-6) / 100.0;
            taxes.append({sum.symbol, tax});
            totalsWithTax.append({sum.symbol, sum.amount + tax});
        }
        EXPECT_EQ(printed.byLabel.value(vat), taxes);
        EXPECT_EQ(printed.byLabel.value(withVat), totalsWithTax);
        EXPECT_TRUE(text.contains(label(993400))) << "the wording of totals by currency";
    }
}

// Another user, on the same offers database, saves unit B again (it gets a new key at its place)
// and deletes unit C: choosing B in the unit list loads their B, choosing C says in the window's
// language that it is gone, keeps the unit loaded and lists the units as stored now; the complete
// offer prints every unit after unit A too is saved again.
TEST_P(CompleteOfferFrameTest, TheUnitListFollowsAnotherUsersSaveAndDelete)
{
    MessageCapture capture;
    LoadUnit(0, capture);
    const qint32 unitA = Offer().Units().m_nIdUnitRow;
    ASSERT_EQ(unitA, Offer().Units().m_arrUnitRows[0].IDOFFERRIGHE);
    const qint32 offerKey = Offer().Header().m_nIdOffer;
    const auto saveAgain = [offerKey](qint32 unit, const QString& reference) {
        COffer theirs;
        ASSERT_TRUE(theirs.LoadOffer(offerKey, unit));
        ASSERT_TRUE(theirs.LoadUnitSections());
        theirs.EditUnit().m_strReference = reference;
        FixedOfferNumber unused(QStringLiteral("42"));
        ASSERT_TRUE(theirs.SaveOffer(unused));
    };
    const qint32 unitB = Offer().Units().m_arrUnitRows[1].IDOFFERRIGHE;
    const qint32 unitC = Offer().Units().m_arrUnitRows[2].IDOFFERRIGHE;
    ASSERT_NO_FATAL_FAILURE(saveAgain(unitB, QStringLiteral("AHU 2 theirs")));

    capture.clear();
    LoadUnit(1, capture);
    EXPECT_EQ(capture.texts().size(), 1) << "the question alone: " << qPrintable(capture.texts().join(u'\n'));
    EXPECT_NE(Offer().Units().m_nIdUnitRow, unitB);
    EXPECT_EQ(Offer().Unit().m_strReference, QStringLiteral("AHU 2 theirs"));
    EXPECT_EQ(Offer().Unit().m_nUnitPos, 2);
    EXPECT_GT(Offer().GetSectionCount(), 0);
    QComboBox& units = *frame->GetUnitCombo();
    EXPECT_EQ(units.currentData().toInt(), Offer().Units().m_nIdUnitRow);
    const qint32 theirB = Offer().Units().m_nIdUnitRow;

    // C deleted by the other user after the list was read
    ASSERT_EQ(units.count(), 3);
    {
        COffer theirs;
        ASSERT_TRUE(theirs.LoadOffer(offerKey, unitC));
        ASSERT_TRUE(theirs.DeleteUnit());
    }
    capture.clear();
    LoadUnit(2, capture);
    ASSERT_EQ(capture.texts().size(), 2);
    EXPECT_EQ(capture.texts()[1], QStringLiteral("The unit is no longer stored: another user may have deleted it."));
    EXPECT_EQ(Offer().Units().m_nIdUnitRow, theirB) << "B stays loaded";
    EXPECT_GT(Offer().GetSectionCount(), 0);
    EXPECT_EQ(units.count(), 2);
    EXPECT_EQ(units.currentData().toInt(), theirB);

    // A saved again meanwhile: the complete offer finds it at its place
    ASSERT_NO_FATAL_FAILURE(saveAgain(unitA, QStringLiteral("AHU 1 theirs")));
    capture.clear();
    ASSERT_TRUE(Run(CommandId::PrintCompleteOffer));
    ASSERT_EQ(Files("PDF"), QStringList{QStringLiteral("Sales2026-42.PDF")}) << qPrintable(capture.texts().join(u'\n'));
    EXPECT_EQ(Offer().Units().m_nIdUnitRow, theirB) << "the print goes back to the user's unit";
}

// The unit bar's price names the currency of the unit loaded, after every command that loads
// another: a choice in the unit list, the complete offer's print, the offer opened again.
TEST_P(CompleteOfferFrameTest, TheUnitBarNamesTheLoadedUnitsCurrencyAfterEveryCommandThatLoadsAUnit)
{
    MessageCapture capture;
    ASSERT_NO_FATAL_FAILURE(GiveCurrency(1, kSwissFranc, 1, capture));
    ASSERT_NO_FATAL_FAILURE(GiveCurrency(2, kDollar, 1, capture));
    ASSERT_NO_FATAL_FAILURE(GiveCurrency(0, kEuro, 1, capture));
    const auto barCurrency = [this] {
        const QString price = frame->GetUnitBar()->Text(CMyDialogBar::Price);
        EXPECT_TRUE(Offer().HasPrice());
        return price.section(u' ', 1, -1);
    };
    const QString francs = QStringLiteral("Swiss franc (sample rate)");
    const QString dollars = QStringLiteral("US dollar (sample rate)");
    EXPECT_EQ(barCurrency(), u"€");
    const struct
    {
        const char* what;
        std::function<void()> load;
        QString currency;
    } steps[] = {
        {"B chosen in the unit list", [&] { LoadUnit(1, capture); }, francs},
        {"C after B", [&] { LoadUnit(2, capture); }, dollars},
        {"A after C", [&] { LoadUnit(0, capture); }, QStringLiteral("€")},
        {"B again", [&] { LoadUnit(1, capture); }, francs},
        {"the complete offer printed from B", [&] { ASSERT_TRUE(Run(CommandId::PrintCompleteOffer)); }, francs},
        {"the offer opened again, at A", [&] { ASSERT_TRUE(frame->OnOpenOfferById(Offer().Header().m_nIdOffer)); },
         QStringLiteral("€")},
        {"C after the opening", [&] { LoadUnit(2, capture); }, dollars},
    };
    for (const auto& step : steps) {
        step.load();
        EXPECT_EQ(barCurrency(), step.currency) << step.what;
    }
}

TEST_P(CompleteOfferFrameTest, TheSummaryAloneHasAFileOfItsOwnAndCancelPrintsNothing)
{
    dialog.summaryOnly = true;
    ASSERT_TRUE(Run(CommandId::PrintCompleteOffer));
    EXPECT_EQ(Files("PDF"), QStringList{QStringLiteral("Sales2026-42PRZ.PDF")});

    const auto before = StoredOfferDiscounts();
    dialog.accept = false;
    dialog.discounts = {20.0, 20.0, 20.0};
    view.hints.clear();
    ASSERT_TRUE(Run(CommandId::PreviewCompleteOffer));
    EXPECT_TRUE(view.hints.isEmpty()) << "no report was built";
    EXPECT_TRUE(Previews().isEmpty());
    EXPECT_EQ(StoredOfferDiscounts(), before);
}

// The complete offer printed from unit A while the last unit, C, has a silencer more: the window
// goes back to A and shows A's own modules, ecodesign figures and size, as a pane that never
// showed C shows them, not those of the last unit printed.
TEST_P(CompleteOfferFrameTest, ThePrintGoesBackToTheUsersUnitWithItsOwnFigures)
{
    constexpr int kAddSilencer = 31020;
    MessageCapture capture;
    ASSERT_TRUE(Run(kAddSilencer));
    ASSERT_GE(Offer().CreateDetailDump(), Currency());
    sheet.choice = OfferInfoChoices::SaveChoice::ChangeUnit;
    ASSERT_TRUE(Run(CommandId::SaveOffer));
    const auto paneRows = [](const platform::PropertyList& list) {
        QStringList rows;
        for (int group = 0; group < list.GetGroupCount(); ++group)
            for (int row = 0; row < list.GetPropertyCount(group); ++row)
                rows.append(list.GetPropertyCaption(group, row) + QStringLiteral(": ") + list.GetPropertyValue(group, row));
        return rows;
    };
    const QStringList lastUnitsRows = paneRows(*frame->GetPropertiesPane()->GetPropertyList());
    QComboBox& units = *frame->GetUnitCombo();
    capture.answerNext(platform::MessageAnswer::Yes);
    units.setCurrentIndex(0);
    emit units.activated(0);
    ASSERT_EQ(Offer().Units().m_nIdUnitRow, Offer().Units().m_arrUnitRows[0].IDOFFERRIGHE);
    const QStringList rowsOfA = paneRows(*frame->GetPropertiesPane()->GetPropertyList());
    ASSERT_NE(rowsOfA, lastUnitsRows);
    const QString sizeOfA = frame->GetUnitBar()->Text(CMyDialogBar::Dimensions);

    ASSERT_TRUE(Run(CommandId::PrintCompleteOffer));

    ExpectLoadedUnitsOwnDiscounts(0);
    EXPECT_EQ(paneRows(*frame->GetPropertiesPane()->GetPropertyList()).join(u'|').toStdString(), rowsOfA.join(u'|').toStdString());
    CWorkspacePropsBar fresh(document);
    fresh.FillUnitProperties();
    EXPECT_EQ(paneRows(*fresh.GetPropertyList()).join(u'|').toStdString(), rowsOfA.join(u'|').toStdString());
    EXPECT_EQ(frame->GetUnitBar()->Text(CMyDialogBar::Dimensions), sizeOfA);
}

TEST_P(CompleteOfferFrameTest, ACancelOrAUnitThatDoesNotLoadEndsWithoutPrintingAndTheUnitKeepsItsDiscounts)
{
    const auto before = StoredOfferDiscounts();
    CancelWhilePreparing cancel;
    frame->SetProductionDrawingsForPrint(&cancel);
    dialog.cadSheet = true;
    ASSERT_TRUE(Run(CommandId::PrintCompleteOffer));
    EXPECT_EQ(cancel.calls, 1);
    EXPECT_TRUE(Files("PDF").isEmpty());
    EXPECT_EQ(StoredOfferDiscounts(), before);
    // the unit the print began from, C, with its own discounts
    ExpectLoadedUnitsOwnDiscounts(2);
    frame->SetProductionDrawingsForPrint(nullptr);

    // unit B is gone from the database behind the offer's back
    ASSERT_TRUE(Offer().GetSession().ExecuteSQL(QStringLiteral("DELETE FROM OFFERTE_RIGHE WHERE IDOFFERRIGHE = ?"),
                                                {Offer().Units().m_arrUnitRows[1].IDOFFERRIGHE}));
    dialog.cadSheet = false;
    MessageCapture capture;
    ASSERT_TRUE(Run(CommandId::PrintCompleteOffer));
    EXPECT_TRUE(Files("PDF").isEmpty());
    EXPECT_EQ(StoredOfferDiscounts(), before);
    EXPECT_TRUE(capture.texts().contains(COffer::UnitNoLongerStoredText())) << qPrintable(capture.texts().join(u'\n'));
    // the list as stored now, C after A, with C loaded and its own discounts
    ASSERT_EQ(Offer().Units().m_arrUnitRows.size(), 2);
    EXPECT_EQ(Offer().Units().m_nIdUnitRow, Offer().Units().m_arrUnitRows[1].IDOFFERRIGHE);
    EXPECT_EQ(Offer().Unit().m_dDiscount, kOwnDiscounts[2].first);
    EXPECT_EQ(Offer().Unit().m_dDiscount1, kOwnDiscounts[2].second);
    EXPECT_EQ(Offer().Unit().m_dDiscount2, kOwnDiscounts[2].third);
}

// The print loads every unit in turn: a loaded unit edited since its save is saved first when the
// user says so, as before any other command that loads another unit; Cancel prints nothing and
// keeps the edit, No prints the units as stored.
TEST_P(CompleteOfferFrameTest, AnEditNotSavedIsAskedForFirst)
{
    const QString question = QStringLiteral("The offer has changes that are not saved. Save changes?");
    const auto storedDiscountOfC = [this] {
        CRowset rows;
        EXPECT_TRUE(Offer().GetSession().query(
            QStringLiteral("SELECT Sconto FROM OFFERTE_RIGHE WHERE IDOFFER = ? AND POSMACCHINA = 3"),
            {Offer().Header().m_nIdOffer}, rows));
        return rows.toDouble(1);
    };
    const auto giveDiscount = [this](double percent) {
        Offer().EditUnit().m_dDiscount = percent;
        Offer().CreateDetailDump();
        Offer().MarkChanged();
    };
    // no offer discount stands in for the units' own
    dialog.discounts = {0.0, 0.0, 0.0};
    sheet.choice = OfferInfoChoices::SaveChoice::ChangeUnit;
    giveDiscount(20.0);
    const Currency discounted = Offer().Figures().m_curUnitPrice;
    ASSERT_NE(discounted, ownPriceOfC);

    MessageCapture capture;
    capture.answerNext(platform::MessageAnswer::Cancel);
    ASSERT_TRUE(Run(CommandId::PrintCompleteOffer));
    EXPECT_EQ(capture.texts(), QStringList{question});
    EXPECT_TRUE(dialog.modes.isEmpty()) << "nothing printed";
    EXPECT_TRUE(Files("PDF").isEmpty());
    EXPECT_EQ(Offer().Unit().m_dDiscount, 20.0);
    EXPECT_TRUE(Offer().HasUnsavedChanges());

    capture.clear();
    capture.answerNext(platform::MessageAnswer::Yes);
    ASSERT_TRUE(Run(CommandId::PrintCompleteOffer));
    EXPECT_EQ(capture.texts(), QStringList{question});
    EXPECT_EQ(storedDiscountOfC(), 20.0) << "saved before the print";
    ASSERT_EQ(Files("PDF"), QStringList{QStringLiteral("Sales2026-42.PDF")});
    ASSERT_EQ(Offer().Units().m_arrUnitRows.size(), 3);
    EXPECT_EQ(Offer().Units().m_nIdUnitRow, Offer().Units().m_arrUnitRows[2].IDOFFERRIGHE);
    EXPECT_EQ(Offer().Unit().m_dDiscount, 20.0);
    EXPECT_EQ(Offer().Figures().m_curUnitPrice, discounted);
    EXPECT_FALSE(Offer().HasUnsavedChanges());

    // nothing to save: no question
    capture.clear();
    QFile::remove(FilePath("PDF", "Sales2026-42.PDF"));
    ASSERT_TRUE(Run(CommandId::PrintCompleteOffer));
    EXPECT_TRUE(capture.texts().isEmpty()) << qPrintable(capture.texts().join(u'\n'));
    const CurrencyTotals storedTotal = Offer().m_reportValues.offerTotals;

    // unit A opened and changed; No: the print is of the units as stored, A's change included
    ASSERT_TRUE(frame->OnOpenOfferById(Offer().Header().m_nIdOffer));
    ASSERT_EQ(Offer().Units().m_nIdUnitRow, Offer().Units().m_arrUnitRows[0].IDOFFERRIGHE);
    giveDiscount(30.0);
    capture.clear();
    QFile::remove(FilePath("PDF", "Sales2026-42.PDF"));
    capture.answerNext(platform::MessageAnswer::No);
    ASSERT_TRUE(Run(CommandId::PrintCompleteOffer));
    EXPECT_EQ(capture.texts(), QStringList{question});
    EXPECT_EQ(dialog.modes.size(), 3);
    EXPECT_EQ(Offer().m_reportValues.offerTotals, storedTotal) << "A as stored, not with its 30 %";
    // the window goes back to A, the unit the print began from, as stored
    EXPECT_EQ(Offer().Units().m_nIdUnitRow, Offer().Units().m_arrUnitRows[0].IDOFFERRIGHE);
    EXPECT_EQ(Offer().Unit().m_dDiscount, kOwnDiscounts[0].first);
    EXPECT_EQ(storedDiscountOfC(), 20.0);
}

TEST_P(CompleteOfferFrameTest, ThePreviewShowsEveryUnitAndItsPrintPrintsTheCompleteOfferAgain)
{
    dialog.summary = false;
    ASSERT_TRUE(Run(CommandId::PreviewCompleteOffer));
    EXPECT_EQ(dialog.modes, QList{CompleteOfferChoices::Mode::Preview});
    const QList<ReportPreviewWindow*> previews = Previews();
    ASSERT_EQ(previews.size(), 1);
    EXPECT_EQ(frame->GetLastPreviewPrint().Previewed(), PreviewKind::CompleteOffer);
    EXPECT_TRUE(Files("PDF").isEmpty());
    ExpectLoadedUnitsOwnDiscounts(2);

    ASSERT_TRUE(Run(CommandId::FilePrint));
    EXPECT_EQ(dialog.modes.last(), CompleteOfferChoices::Mode::Print);
    EXPECT_EQ(Files("PDF"), QStringList{QStringLiteral("Sales2026-42.PDF")});
}

TEST_P(CompleteOfferFrameTest, RtfWithTheCadSheetPutsAPdfOfTheDrawingPagesBesideIt)
{
    dialog.pdf = true;
    ASSERT_TRUE(Run(CommandId::PrintCompleteOffer));
    const QString pdf = FilePath("PDF", "Sales2026-42.PDF");
    const QByteArray report = Contents(pdf);
    ASSERT_FALSE(report.isEmpty());

    // the offer's PDF report is left as it is, and nothing is asked about it
    PreparedDrawings drawings;
    frame->SetProductionDrawingsForPrint(&drawings);
    dialog.pdf = false;
    dialog.rtf = true;
    dialog.cadSheet = true;
    MessageCapture capture;
    ASSERT_TRUE(Run(CommandId::PrintCompleteOffer));
    EXPECT_TRUE(capture.texts().isEmpty()) << qPrintable(capture.texts().join(u'\n'));
    EXPECT_EQ(drawings.calls, 3);
    EXPECT_EQ(Files("RTF"), (QStringList{QStringLiteral("Sales2026-42.PDF"), QStringLiteral("Sales2026-42.RTF")}));
    EXPECT_EQ(Contents(pdf), report);

    // a report the user keeps gets no drawing pages printed beside it
    const QString rtf = FilePath("RTF", "Sales2026-42.RTF");
    const QString beside = FilePath("RTF", "Sales2026-42.PDF");
    for (const QString& file : {rtf, beside})
        ASSERT_TRUE(QFile::resize(file, 10));
    capture.answerNext(platform::MessageAnswer::No);
    ASSERT_TRUE(Run(CommandId::PrintCompleteOffer));
    EXPECT_EQ(capture.texts(), (QStringList{ReplaceQuestion(rtf), NothingPrinted(rtf)}));
    for (const QString& file : {rtf, beside})
        EXPECT_EQ(QFileInfo(file).size(), 10) << qPrintable(file);

    // the drawing pages kept on their own
    capture.clear();
    for (const auto answer : {platform::MessageAnswer::Yes, platform::MessageAnswer::No})
        capture.answerNext(answer);
    ASSERT_TRUE(Run(CommandId::PrintCompleteOffer));
    EXPECT_EQ(capture.texts(), (QStringList{ReplaceQuestion(rtf), DrawingPagesQuestion(beside), DrawingPagesKept(beside)}));
    EXPECT_GT(QFileInfo(rtf).size(), 10);
    EXPECT_EQ(QFileInfo(beside).size(), 10);
    EXPECT_EQ(Contents(pdf), report);
    frame->SetProductionDrawingsForPrint(nullptr);
}

// Units of one reference each have a Word specification of their own. A specification the user
// keeps leaves the rest of the print to go on, as the message says, for a unit and for the offer
// (whose status bar names the report also when the print began from another unit); with the
// specification alone nothing was printed.
TEST_P(CompleteOfferFrameTest, EachUnitHasAWordSpecificationOfItsOwnAndOneKeptLetsThePrintGoOn)
{
    sheet.choice = OfferInfoChoices::SaveChoice::ChangeUnit;
    print.pdf = true;
    print.word = true;
    const QDir wordDoc(QStringLiteral("WordDoc"));
    MessageCapture capture;
    for (const int index : {0, 1}) {
        LoadUnit(index, capture);
        ASSERT_TRUE(PrintUnit());
    }
    ASSERT_TRUE(Run(CommandId::SaveOffer));
    EXPECT_EQ(wordDoc.entryList(QDir::Files, QDir::Name),
              (QStringList{QStringLiteral("2026-42A AHU 1 Offices.docx"), QStringLiteral("2026-42B AHU 1 Offices.docx")}));
    for (const QString& text : capture.texts())
        EXPECT_FALSE(text.startsWith(u"The file ")) << qPrintable(text);

    const QString keptGoesOn = QStringLiteral("The Word document %1 is kept as it was; the rest of the print goes on.");
    const auto keepWordPrintReport = [&](const QString& docx, const QString& pdf, int command) {
        ASSERT_TRUE(QFile::resize(docx, 10));
        ASSERT_TRUE(QFile::resize(pdf, 10));
        capture.clear();
        capture.answerNext(platform::MessageAnswer::No);
        ASSERT_TRUE(command == CommandId::Print ? PrintUnit() : Run(command));
        EXPECT_EQ(capture.texts(), (QStringList{ReplaceQuestion(docx), keptGoesOn.arg(QDir::toNativeSeparators(docx)),
                                                ReplaceQuestion(pdf)}));
        EXPECT_EQ(QFileInfo(docx).size(), 10) << "kept";
        EXPECT_GT(QFileInfo(pdf).size(), 10) << "printed";
        EXPECT_EQ(StatusPrompt(), QStringLiteral("Written: ") + pdf);
    };
    const QString docx = wordDoc.absoluteFilePath(QStringLiteral("2026-42B AHU 1 Offices.docx"));
    keepWordPrintReport(docx, FilePath("PDF", "Sales2026-42B.PDF"), CommandId::Print);
    capture.clear();
    ASSERT_TRUE(PrintUnit());
    EXPECT_GT(QFileInfo(docx).size(), 10) << "replaced on Yes";
    ASSERT_TRUE(Run(CommandId::SaveOffer));

    // the complete offer's specification
    dialog.word = true;
    ASSERT_TRUE(Run(CommandId::PrintCompleteOffer));
    const QString offerDocx = wordDoc.absoluteFilePath(QStringLiteral("2026-42.docx"));
    keepWordPrintReport(offerDocx, FilePath("PDF", "Sales2026-42.PDF"), CommandId::PrintCompleteOffer);

    dialog.wordOnly = true;
    capture.clear();
    capture.answerNext(platform::MessageAnswer::No);
    ASSERT_TRUE(Run(CommandId::PrintCompleteOffer));
    EXPECT_EQ(capture.texts(), (QStringList{ReplaceQuestion(offerDocx), NothingPrinted(offerDocx)}));
    EXPECT_EQ(QFileInfo(offerDocx).size(), 10);
}

TEST_P(CompleteOfferFrameTest, TheWordChoiceWritesOneSpecificationOfEveryUnitAndTheDocumentAloneStopsThere)
{
    dialog.word = true;
    dialog.wordOnly = true;
    MessageCapture capture;
    ASSERT_TRUE(Run(CommandId::PrintCompleteOffer));
    EXPECT_TRUE(Files("PDF").isEmpty()) << "the specification alone";
    const QString docx = QDir(QStringLiteral("WordDoc")).absoluteFilePath(QStringLiteral("2026-42.docx"));
    ASSERT_TRUE(QFile::exists(docx)) << qPrintable(capture.texts().join(u'\n'));
    ASSERT_EQ(capture.messages().size(), 1) << qPrintable(capture.texts().join(u'\n'));
    EXPECT_TRUE(capture.messages()[0].text.contains(QStringLiteral("2026-42.docx")));
    // the offer discounts are stored as after any print, and the unit keeps its own
    EXPECT_EQ(StoredOfferDiscounts(), (std::array<double, 3>{10.0, 0.0, 3.0}));
    ExpectLoadedUnitsOwnDiscounts(2);

    const OutsideRead read = ReadWithPythonDocx(docx, QStringLiteral("for p in document.paragraphs:\n"
                                                                     "    print(p.text)\n"));
    if (read.available) {
        ASSERT_TRUE(read.ok) << qPrintable(read.output);
        qsizetype from = 0;
        for (const QString& unit : {QStringLiteral("AHU 1"), QStringLiteral("AHU 2"), QStringLiteral("AHU 3")}) {
            from = read.output.indexOf(QStringLiteral("Air handling unit ") + unit, from);
            EXPECT_GE(from, 0) << qPrintable(unit) << " in order\n" << qPrintable(read.output);
        }
    }

    dialog.wordOnly = false;
    QFile::remove(docx);
    ASSERT_TRUE(Run(CommandId::PrintCompleteOffer));
    EXPECT_TRUE(QFile::exists(docx));
    EXPECT_EQ(Files("PDF"), QStringList{QStringLiteral("Sales2026-42.PDF")});
}

// A print reads the units as saved: the complete offer's print with the CAD sheet builds the drawing
// of a unit that has executive data saved without a question, and leaves nothing to save.
TEST_P(CompleteOfferFrameTest, TheCadSheetOfAUnitWithSavedExecutiveDataAsksNothingAndChangesNothing)
{
    ASSERT_TRUE(TestWorkingFolder::copyDataFolder(QStringLiteral("DWG")));
    // unit C's first section made 100 mm longer in the production data editor, and saved there
    frame->OnShowSectionView(CWorkspaceBar::ProductionViews);
    auto* editor = qobject_cast<CProduzioneInfoView*>(frame->ProductionDataView());
    ASSERT_NE(editor, nullptr);
    SectionSizesModel& sizes = editor->SectionSizes();
    ASSERT_TRUE(sizes.setData(sizes.index(0, SectionSizesModel::Length),
                              QString::number(sizes.Sizes().first().length + 100.0)));
    editor->findChild<QPushButton*>(QString::number(CProduzioneInfoView::IDC_RECOMPUTE))->click();
    editor->findChild<QPushButton*>(QString::number(CProduzioneInfoView::IDC_SAVE_EXECUTIVE))->click();
    frame->OnShowSectionView(CWorkspaceBar::DefaultView);
    ASSERT_FALSE(Offer().HasUnsavedChanges());

    dialog.cadSheet = true;
    MessageCapture capture;
    ASSERT_TRUE(Run(CommandId::PrintCompleteOffer));
    QStringList asked = capture.texts();
    // the sample block drawings have no side or plan view of the filter cells
    asked.removeIf([](const QString& text) { return text.startsWith(QLatin1String("Blocco ")); });
    EXPECT_EQ(asked, QStringList()) << "a print asks nothing";
    EXPECT_TRUE(Offer().Header().m_bPrintCadSheet) << "the drawing was built";
    EXPECT_EQ(Files("PDF"), QStringList{QStringLiteral("Sales2026-42.PDF")});
    EXPECT_FALSE(Offer().HasUnsavedChanges()) << "a print changes nothing";
    const qsizetype told = capture.texts().size();
    EXPECT_TRUE(frame->AskToSaveChanges());
    EXPECT_EQ(capture.texts().size(), told) << "leaving asks nothing";
}

INSTANTIATE_TEST_SUITE_P(Engines, CompleteOfferFrameTest, testing::Values(DbEngine::SQLite, DbEngine::PostgreSQL),
                         EngineName);

} // namespace
