/*
 * Shows reports in the preview window and checks paging, zoom, the print action, closing and the
 * interface language. Each test builds a report over an offer, separates its pages with page
 * breaks and moves it into a window, which from then on owns it. Closing deletes the window, and
 * the report goes with it along with its temporary pictures, so two tests create the window with
 * new and follow it through a QPointer. The helpers find buttons by caption and the shown page by
 * the picture in its label.
 */
#include "reports/widgets/ReportPreviewWindow.h"

#include "app/InterfaceText.h"
#include "offer/COffer.h"
#include "platform/messages/UiTexts.h"
#include "platform/settings/Profile.h"
#include "reports/CPrnGridView.h"
#include "reports/ReportTestPages.h"
#include "support/SampleLanguages.h"
#include "support/TestArtefacts.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Takes the first button with exactly this caption, or null; the caption must be in the language
// the window was built with.
QPushButton* ButtonNamed(QWidget& window, const QString& text)
{
    for (QPushButton* button : window.findChildren<QPushButton*>()) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

// the page the window shows, as its picture
QSize ShownPageSize(QWidget& window)
{
    for (QLabel* label : window.findChildren<QLabel*>()) {
        // The first label holding a picture is taken for the page. Without one the result is an
        // invalid size of -1 by -1.
        if (!label->pixmap().isNull())
            return label->pixmap().size();
    }
    return QSize();
}

TEST(ReportPreviewWindow, ShowsEachPageInItsOrientationPrintsThroughItsActionAndCloseEndsTheReport)
{
    const SampleLanguages languages(QStringLiteral("English"), QStringLiteral("English"));
    ASSERT_TRUE(languages.ready()) << qPrintable(languages.problem());
    QTemporaryDir install;
    // Points the installation path at an empty temporary folder; the entry is removed at the end
    // because the profile outlives this test.
    platform::profile().writeText(QStringLiteral("Path"), QStringLiteral("INSTALLATION"), install.path());
    const ScopedReportFolders folders;
    COffer offer;
    offer.EditUnits().m_nIdUnitRow = 7;
    offer.EditHeader().m_bPrintCadSheet = true;
    offer.EditHeader().m_strOfferNumber = QStringLiteral("125");

    auto report = std::make_unique<CPrnGridView>();
    // The report gets the offer's address, so the offer must outlive the report and the window
    // that owns it.
    report->SetOffer(&offer);
    // a unit picture the report names, and so deletes with itself
    const std::unique_ptr<CCoreGrid> first = MakePage({{"first page"}, {"/w"}});
    report->FillSpecialCells(*first);
    report->AppendGrid(*first, false, 0, true);
    ASSERT_EQ(report->TempPictures().size(), 1);
    const QString picture = report->TempPictures().first();
    // The test creates the file itself, empty, so that its removal can be seen later. The
    // temporary QFile closes it at the end of the statement.
    QFile(picture).open(QIODevice::WriteOnly);
    ASSERT_TRUE(QFile::exists(picture));
    report->AddPageBreak();
    report->AppendGrid(*MakePage({{"second page"}}), false, 0, true);
    report->AddPageBreak();
    // Two grids and this drawing, parted by two breaks, make the three pages expected below.
    report->AddDrawingPage();

    int printed = 0;
    // Created with new because the window deletes itself on closing; a local object would be
    // destroyed twice.
    auto* window = new ReportPreviewWindow(std::move(report), [&printed] { ++printed; });
    QPointer<ReportPreviewWindow> alive(window);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    ASSERT_EQ(window->PageCount(), 3);

    const QSize portrait = ShownPageSize(*window);
    EXPECT_GT(portrait.height(), portrait.width()) << "page 1";
    ButtonNamed(*window, QStringLiteral("Next >"))->click();
    ButtonNamed(*window, QStringLiteral("Next >"))->click();
    // Pages count from 0, so two steps from the first give 2, the last of three.
    EXPECT_EQ(window->CurrentPage(), 2);
    const QSize landscape = ShownPageSize(*window);
    EXPECT_GT(landscape.width(), landscape.height()) << "the drawing page";
    EXPECT_FALSE(ButtonNamed(*window, QStringLiteral("Next >"))->isEnabled()) << "the last page";
    window->SetZoom(50);
    // One pixel of tolerance for rounding: an odd width such as 1123 halves to 561 here, while the
    // picture may be 562 wide.
    EXPECT_NEAR(ShownPageSize(*window).width(), landscape.width() / 2, 1) << "at half the size";

    window->resize(1000, 900);
    window->grab().save(TestArtefactPath(QStringLiteral("report-preview-landscape.png")));

    ButtonNamed(*window, QStringLiteral("Print"))->click();
    EXPECT_EQ(printed, 1);

    ButtonNamed(*window, QStringLiteral("Close"))->click();
    QTest::qWait(0);
    // Carries out a pending deleteLater now, as no event loop is running that would do it. From
    // here on only alive may be used, not window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(alive.isNull()) << "the window is gone";
    EXPECT_FALSE(QFile::exists(picture)) << "and the report with its temporary files";
    platform::profile().remove(QStringLiteral("Path"), QStringLiteral("INSTALLATION"));
}

TEST(ReportPreviewWindow, EscapeClosesIt)
{
    const ScopedReportFolders folders;
    COffer offer;
    auto report = std::make_unique<CPrnGridView>();
    report->SetOffer(&offer);
    report->AppendGrid(*MakePage({{"only page"}}), false, 0, true);
    // An empty print action will do, as nothing is printed here.
    auto* window = new ReportPreviewWindow(std::move(report), {});
    QPointer<ReportPreviewWindow> alive(window);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    window->activateWindow();
    // The key is sent only once the window is active, so that it is ready for keyboard input.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QTest::keyClick(window, Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(alive.isNull());
}

TEST(ReportPreviewWindow, SpeaksTheInterfaceLanguage)
{
    const SampleLanguages languages(QStringLiteral("Italiano"), QStringLiteral("Italiano"));
    ASSERT_TRUE(languages.ready()) << qPrintable(languages.problem());
    const ScopedReportFolders folders;
    COffer offer;
    offer.EditHeader().m_strOfferNumber = QStringLiteral("125");
    auto report = std::make_unique<CPrnGridView>();
    report->SetOffer(&offer);
    report->AppendGrid(*MakePage({{"prima pagina"}}), false, 0, true);
    report->AddPageBreak();
    report->AppendGrid(*MakePage({{"seconda pagina"}}), false, 0, true);

    // Installed before the window is built, so that its captions come from InterfaceText; the
    // earlier lookup is put back at the end.
    const platform::TextLookup previous = platform::setTextLookup([](int number) { return InterfaceText(number); });
    // A local window works here because the test never closes it: the end of the scope destroys
    // it.
    ReportPreviewWindow window(std::move(report), {});
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QStringList buttons;
    for (QPushButton* button : window.findChildren<QPushButton*>())
        buttons.append(button->text());
    // The captions for print, close, next and previous, in that order.
    for (const char* text : {"Stampa", "Chiudi", "Successiva >", "< Precedente"})
        EXPECT_TRUE(buttons.contains(QString::fromUtf8(text))) << text << " among " << qPrintable(buttons.join(u'|'));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Anteprima di stampa"));
    // Moves to the second page, so the saved picture shows that one.
    ButtonNamed(window, QStringLiteral("Successiva >"))->click();
    window.resize(1000, 900);
    window.grab().save(TestArtefactPath(QStringLiteral("report-preview-italian.png")));
    platform::setTextLookup(previous);
}

} // namespace
