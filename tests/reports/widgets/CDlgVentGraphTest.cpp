/*
 * Runs the fan graph dialog over a chosen fan and checks its layout and what its three buttons do.
 * A test first chooses the fan through the base fixture, then calls Open, which builds,
 * initialises and shows the dialog; the buttons are found by their interface text. The language
 * picked in the dialog becomes the global print language when the sheet is exported. Export and
 * print write PDF files and leave the dialog open, whereas preview accepts the dialog and
 * continues in a separate top-level window.
 */
#include "reports/widgets/CDlgVentGraph.h"

#include "app/InterfaceText.h"
#include "charts/widgets/FanGraphWidget.h"
#include "controls/CDAOCombo.h"
#include "platform/print/OutputFiles.h"
#include "platform/print/PrinterDevice.h"
#include "platform/settings/Profile.h"
#include "reports/FanSheetTest.h"
#include "reports/widgets/ReportPreviewWindow.h"
#include "support/TestArtefacts.h"

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QTest>

namespace {

class FanGraphDialog : public FanSheetTest
{
protected:
    // the dialog over the chosen fan, opened and shown at its own size
    void Open()
    {
        // The fan is dereferenced here, so Choose must have succeeded before.
        dialog = std::make_unique<CDlgVentGraph>(*fan, offer.Offer());
        ASSERT_TRUE(dialog->OnInitDialog());
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    }
    // Finds a button by its caption in the current interface language and gives null when none
    // matches.
    QPushButton* Button(int textNumber) const
    {
        for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
            if (button->text() == InterfaceText(textNumber))
                return button;
        }
        return nullptr;
    }
    static QString PdfFolder()
    {
        return platform::print::outputFolder(platform::profile(), platform::print::FileFormat::Pdf);
    }

    std::unique_ptr<CDlgVentGraph> dialog;
};

// Interface text numbers of the captions; Button compares the translated text, so they must stay
// the numbers the dialog uses.
constexpr int kExportText = 27280;
constexpr int kPreviewText = 12550;
constexpr int kPrintText = 12540;

TEST_F(FanGraphDialog, ShowsTheFansChartTheSettingsLanguageAndItsButtonsSideBySide)
{
    Choose(CVentMandata::kComefriFan);
    // A fatal assertion inside a helper ends only the helper, so the test has to ask and stop by
    // itself.
    ASSERT_FALSE(HasFatalFailure());
    // Written before Open because the dialog takes its first language from this setting.
    platform::profile().writeText(QStringLiteral("Options"), QStringLiteral("StampaLang"), QStringLiteral("Italiano"));
    Open();
    ASSERT_FALSE(HasFatalFailure());

    EXPECT_EQ(dialog->windowTitle(), InterfaceText(13250));
    EXPECT_EQ(dialog->Languages().GetCurText(), u"Italiano");
    EXPECT_GT(dialog->Languages().count(), 2);
    EXPECT_GT(dialog->Chart().Chart().Lines().size(), 1) << "the fan's curves and its duty";

    // Positions are mapped to the dialog's coordinates, so widgets with different parents can be
    // compared.
    const QRect chart(dialog->Chart().mapTo(dialog.get(), QPoint()), dialog->Chart().size());
    EXPECT_GE(chart.width(), 400);
    EXPECT_GE(chart.height(), 250);
    QList<QWidget*> controls{&dialog->Languages()};
    for (const int text : {kExportText, kPreviewText, kPrintText}) {
        QPushButton* button = Button(text);
        ASSERT_NE(button, nullptr) << text;
        controls.append(button);
    }
    // A null rectangle intersects nothing, so the first control passes; each later one is compared
    // with the one just before it.
    QRect previous;
    for (QWidget* control : controls) {
        const QRect at(control->mapTo(dialog.get(), QPoint()), control->size());
        EXPECT_TRUE(control->isVisible());
        EXPECT_TRUE(dialog->rect().contains(at));
        EXPECT_GE(at.width(), control->sizeHint().width()) << qPrintable(control->property("text").toString());
        // QRect's bottom is the last row inside: a chart from 0 with a height of 250 ends at 249,
        // so a control at 250 passes.
        EXPECT_GT(at.top(), chart.bottom()) << "below the chart";
        EXPECT_FALSE(at.intersects(previous)) << "one beside the other";
        previous = at;
    }
    EXPECT_TRUE(dialog->grab().save(TestArtefactPath(QStringLiteral("fan-graph-dialog.png"))));
}

TEST_F(FanGraphDialog, ExportAndPrintLeaveItOpenPreviewClosesItAndTheChosenLanguageStays)
{
    Choose(CVentMandata::kComefriFan);
    ASSERT_FALSE(HasFatalFailure());
    Open();
    ASSERT_FALSE(HasFatalFailure());
    dialog->Languages().SelectTextOrSet(QStringLiteral("Italiano"));

    QTest::mouseClick(Button(kExportText), Qt::LeftButton);
    EXPECT_TRUE(QFile::exists(PdfFolder() + QStringLiteral("/User2026-125AVENT1.PDF")));
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(g_PrintLanguage.Name(), u"Italiano") << "the language of the sheet stays the print language";

    QTemporaryDir printed;
    const QString printedFile = printed.filePath(QStringLiteral("printed.pdf"));
    // The prompt stands in for the user: it names a PDF file as the target and returns true to go
    // on printing.
    const auto previousPrompt = platform::print::setPrinterPrompt([&](platform::print::PrinterDevice& device) {
        device.pdfFile = printedFile;
        return true;
    });
    QTest::mouseClick(Button(kPrintText), Qt::LeftButton);
    // Restored right after the click, because the lambda refers to a local string and must not
    // outlive this test.
    platform::print::setPrinterPrompt(previousPrompt);
    EXPECT_TRUE(QFile::exists(printedFile)) << "printed through the print dialog";
    EXPECT_TRUE(dialog->isVisible());

    QTest::mouseClick(Button(kPreviewText), Qt::LeftButton);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    ReportPreviewWindow* preview = nullptr;
    // The preview is not reachable through the closed dialog, so it is looked up among the
    // application's top-level windows.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* shown = qobject_cast<ReportPreviewWindow*>(window); shown && shown->isVisible())
            preview = shown;
    }
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->PageCount(), 1);
    preview->close();
    // None of the three actions may have shown a message.
    EXPECT_TRUE(capture.texts().isEmpty()) << qPrintable(capture.texts().join(u'\n'));
}

} // namespace
