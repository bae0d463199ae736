/*
 * Prints one prepared offer report as RTF and checks the written file in several independent ways.
 * The fixture builds the report in a grid before each test and leaves printing to the test, so a
 * test can still add pages or change options before calling Print. The result is then looked up
 * through LastWrittenFile and judged by its raw control words, by unrtf, by the project's own
 * reader, by a small tokenizer defined here and by LibreOffice. The tests that need outside
 * programs skip themselves when these are not installed.
 */
#include "reports/CPrnGridView.h"

#include "app/AppGlobals.h"
#include "charts/CGXFanGraphControl.h"
#include "offer/COffer.h"
#include "platform/grid/CCoreGrid.h"
#include "platform/messages/MessageBox.h"
#include "platform/print/OutputFiles.h"
#include "platform/rtf/RtfReader.h"
#include "platform/settings/Profile.h"
#include "reports/PdfProbe.h"
#include "reports/ReportTestPages.h"
#include "support/SampleEnglishTest.h"
#include "support/TestArtefacts.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace {

// The report of offer "125" written as RTF into an installation folder of its own: two units,
// the first with a covered range across columns and rows, frames, a bold and a coloured text,
// accented letters, a bitmap and a fan chart; a forced page break inside the second unit.
class ReportRtfTest : public SampleEnglishTest
{
protected:
    // The base fixture is set up first, then the installation path is pointed at the temporary
    // folder, so that the RTF folder the tests look in lies below it. The user name and the offer
    // number are fixed because both appear in the expected file name, User125A.RTF.
    void SetUp() override
    {
        SampleEnglishTest::SetUp();
        platform::profile().writeText(QStringLiteral("Path"), QStringLiteral("Installation"), install.path());
        m_savedUser = std::exchange(g_UserName, QStringLiteral("User"));
        o.EditHeader().m_strOfferNumber = QStringLiteral("125");
        o.EditUnit().m_nUnitPos = 1;
        report.SetOffer(&o);
        report.SetOutput(CPrnGridView::Output::Rtf);

        // The bitmap has to exist as a file, since the picture cell below holds its path and not
        // the image itself.
        QImage logo(30, 20, QImage::Format_RGB32);
        logo.fill(QColor(0, 120, 200));
        logo.save(install.filePath(QStringLiteral("logo.bmp")), "BMP");

        // The position in a row's list is the column, so the empty strings push "Müller" and
        // "8000" to column 6. The empty lists still make rows: row 3 is needed by the framed
        // range, rows 5 to 7 by the two pictures.
        auto first = MakePage({{"Unit data"}, {"Città", "", "", "", "", "Müller"}, {}, {"Air flow", "", "", "", "", "8000"}, {}, {}, {}});
        GridStyle bold;
        bold.font.bold = true;
        bold.textColor = QColor(200, 0, 0);
        first->SetStyleRange(GridRange(1, 1), bold);
        first->SetCoveredCellsRowCol(1, 1, 1, 20);
        GridStyle framed;
        framed.SetBorders(GridBorder{1, QColor(0, 0, 160)});
        framed.interior = QColor(230, 230, 230);
        first->SetStyleRange(GridRange(2, 6), framed);
        first->SetCoveredCellsRowCol(2, 6, 3, 15); // across columns and rows
        GridStyle picture;
        picture.control = CPrnGridView::kBitmapControlId;
        picture.value = install.filePath(QStringLiteral("logo.bmp"));
        first->SetStyleRange(GridRange(5, 1), picture);
        first->SetCoveredCellsRowCol(5, 1, 7, 10);
        linea curve;
        curve.punti = {CDPoint{1000.0, 600.0}, CDPoint{5000.0, 250.0}};
        curve.xMin = 1000.0;
        curve.xMax = 5000.0;
        // The chart shares rows 5 to 7 with the bitmap but starts at column 12, clear of the
        // bitmap's columns 1 to 10.
        GridStyle chart;
        chart.control = CGXFanGraphControl::kControlId;
        chart.value = CGXFanGraphControl::LinesToCellText({curve}, false);
        first->SetStyleRange(GridRange(5, 12), chart);
        first->SetCoveredCellsRowCol(5, 12, 7, 30);
        first->SetRowHeight(5, 7, 40); // room for the chart's axes
        report.AppendGrid(*first, false, 0, true);
        AddUnitLine(1);

        // The break comes before each page, so the first one parts the two units and the second
        // one falls inside unit 2. The unit's line is added only after the loop, which makes both
        // pages belong to it.
        for (const char* text : {"Second unit", "Second unit, next page"}) {
            report.AddPageBreak();
            auto page = MakePage({{text}});
            page->SetCoveredCellsRowCol(1, 1, 1, 20); // room for the text, as a page template gives it
            report.AppendGrid(*page, false, 0, true);
        }
        AddUnitLine(2);
    }
    // The user name and the profile entry outlive the fixture's own members, so they are put back
    // by hand here.
    void TearDown() override
    {
        g_UserName = m_savedUser;
        platform::profile().remove(QStringLiteral("Path"), QStringLiteral("Installation"));
    }
    // Records the report grid's row count so far as the end of the unit. Call it after the unit's
    // last page has been appended and before the next unit begins, or rows are counted to the
    // wrong unit.
    void AddUnitLine(int position)
    {
        cip1 line;
        line.m_nPosition = position;
        line.m_nReportRows = report.GetGrid().GetRowCount();
        o.EditLines().m_arrPriceLines.append(line);
    }
    QString RtfFolder() const { return install.filePath(QStringLiteral("RTF")); }

    QTemporaryDir install;
    QString m_savedUser;
    ScopedReportFolders folders;
    platform::MessageCapture messages;
    COffer o;
    // Declared after the offer and the folders, so it is destroyed before them: SetOffer was given
    // the address of o.
    CPrnGridView report;
};

// Latin-1 turns each byte into one character, so control words can be searched as they stand in
// the file. A file that cannot be opened gives an empty string, which the callers' checks then
// reject.
QString ReadAll(const QString& path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return QString::fromLatin1(file.readAll());
}

TEST_F(ReportRtfTest, AnOutsideReaderFindsTheTextsInOrderAndOnePageBreak)
{
    if (QStandardPaths::findExecutable(QStringLiteral("unrtf")).isEmpty())
        GTEST_SKIP() << "unrtf is not installed";
    ASSERT_TRUE(report.Print()) << qPrintable(messages.texts().join(u'\n'));
    const QString path = report.LastWrittenFile();
    EXPECT_EQ(path, RtfFolder() + QStringLiteral("/User125A.RTF"));
    const QString rtf = ReadAll(path);
    EXPECT_TRUE(rtf.contains(QLatin1StringView("\\pngblip"))) << "the bitmap and the chart as pictures";
    EXPECT_EQ(rtf.count(QLatin1StringView("\\pngblip")), 2);
    // The first word opens a vertically merged cell and the second continues it in the rows below,
    // as the range over rows 2 and 3 needs.
    EXPECT_TRUE(rtf.contains(QLatin1StringView("\\clvmgf")) && rtf.contains(QLatin1StringView("\\clvmrg")));
    EXPECT_TRUE(rtf.contains(QLatin1StringView("\\clbrdrt\\brdrs")));
    // The paper size is in twips, 1440 to the inch: 11906 by 16838 is A4 upright, 210 by 297 mm.
    EXPECT_TRUE(rtf.contains(QLatin1StringView("\\paperw11906\\paperh16838")));
    // The degree sign is written as its code, 176, followed by a question mark for readers that do
    // not know Unicode escapes.
    EXPECT_TRUE(rtf.contains(QStringLiteral("Off. N{\\u176?} 125/B"))) << "the second unit's header";

    QProcess unrtf;
    unrtf.start(QStringLiteral("unrtf"), {QStringLiteral("--html"), path});
    ASSERT_TRUE(unrtf.waitForFinished(60000));
    const QString html = QString::fromUtf8(unrtf.readAllStandardOutput());
    // Starting at the body keeps anything in the HTML head out of the text search and the count of
    // rules.
    const QString body = html.mid(html.indexOf(QLatin1StringView("<body")));
    QTextDocument shown; // the entities of the accented letters read back
    shown.setHtml(body);
    const QString text = shown.toPlainText();
    // Each search starts where the last match began, so a text standing before it is not accepted.
    // A missing text leaves the position alone, and the later ones are still looked for.
    qsizetype at = 0;
    for (const char* expected : {"Unit data", "Città", "Müller", "Air flow", "8000", "Second unit", "Second unit, next page"}) {
        const qsizetype found = text.indexOf(QString::fromUtf8(expected), at);
        EXPECT_GE(found, 0) << expected << " after the texts before it";
        if (found >= 0)
            at = found;
    }
    // SetUp asks for two breaks, but the one between the units is written as a section break, so
    // only the other counts here.
    EXPECT_EQ(body.count(QLatin1StringView("<hr>")), 1) << "one page break inside the second unit";
}

TEST_F(ReportRtfTest, OurReaderFindsEachCellsTextInAParagraphOfItsOwn)
{
    ASSERT_TRUE(report.Print());
    QTextDocument document;
    platform::rtf::RtfReader::Read(ReadAll(report.LastWrittenFile()), document);
    QStringList paragraphs;
    // The list is compared by whole paragraphs, so "Second unit" is not satisfied by "Second unit,
    // next page", and two cells run together into one paragraph would fail.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        paragraphs.append(block.text().trimmed());
    for (const char* text : {"Unit data", "Città", "Müller", "Air flow", "8000", "Second unit", "Second unit, next page"})
        EXPECT_TRUE(paragraphs.contains(QString::fromUtf8(text))) << text;
}

TEST_F(ReportRtfTest, AskingForTheNameProposesTheRtfFileOfTheRtfFolder)
{
    platform::profile().writeText(QStringLiteral("Options"), QStringLiteral("ASKNAME"), QStringLiteral("1"));
    QStringList proposed;
    // Stands in for the save dialog: it notes the proposed path and answers with no name, as a
    // user who cancels. Print must then return false and leave no file.
    const auto previous = platform::print::setSaveFilePrompt([&](const QString& path) -> std::optional<QString> {
        proposed.append(path);
        return std::nullopt;
    });
    EXPECT_FALSE(report.Print());
    EXPECT_EQ(proposed, QStringList{RtfFolder() + QStringLiteral("/User125A.RTF")});
    EXPECT_FALSE(QFile::exists(RtfFolder() + QStringLiteral("/User125A.RTF")));
    // The prompt refers to the local list, so it must be replaced before the test ends. The checks
    // above are EXPECT and not ASSERT so that a failure still reaches this cleanup.
    platform::print::setSaveFilePrompt(previous);
    platform::profile().remove(QStringLiteral("Options"), QStringLiteral("ASKNAME"));
}

// The RTF's own structure as a reader meets it: each header with its whole text, each section and
// page break, and the texts of the body's paragraphs and cells, in order.
QStringList RtfEvents(const QString& rtf)
{
    // One pass over the characters gathers text until a control word or a closing header ends it.
    QStringList events;
    QString text;
    int depth = 0;
    int headerDepth = -1;  // the depth of the open header group, -1 outside one
    int skipDepth = -1;    // the depth of a font table, colour table or picture being skipped
    // Blank text yields no event, so empty cells leave no trace in the list.
    const auto flush = [&] {
        if (!text.simplified().isEmpty())
            events.append(text.simplified());
        text.clear();
    };
    for (qsizetype i = 0; i < rtf.size(); ++i) {
        const QChar c = rtf[i];
        if (c == u'{') {
            ++depth;
        } else if (c == u'}') {
            // The depth is compared before it is lowered, so only the brace closing the very group
            // that held the word matches. In {\rtf1{\header A{\b B}}} the header is noted at depth
            // 2; the brace after B closes depth 3 and is passed over, the next one emits "header:
            // AB".
            if (depth == headerDepth) {
                events.append(QStringLiteral("header: ") + text.simplified());
                text.clear();
                headerDepth = -1;
            } else if (depth == skipDepth) {
                skipDepth = -1;
            }
            --depth;
        } else if (c == u'\\') {
            // A control word is letters, then an optional number, then at most one space that
            // belongs to the word and not to the text. Taking all the letters keeps \pard and
            // \sectd apart from \par and \sect.
            qsizetype end = i + 1;
            while (end < rtf.size() && rtf[end].isLetter())
                ++end;
            const QString word = rtf.mid(i + 1, end - i - 1);
            const qsizetype numberStart = end;
            while (end < rtf.size() && (rtf[end].isDigit() || rtf[end] == u'-'))
                ++end;
            const int number = rtf.mid(numberStart, end - numberStart).toInt();
            if (end < rtf.size() && rtf[end] == u' ')
                ++end;
            if (word.isEmpty()) {  // an escaped character
                if (skipDepth < 0)
                    text += rtf[i + 1];
                // Steps over the escaped character, so that an escaped brace does not change the
                // depth.
                ++i;
                continue;
            }
            if (word == u"header" || word == u"headerf") {
                // Body text still pending is emitted first, or it would end up in the header's
                // text.
                flush();
                headerDepth = depth;
            } else if (word == u"fonttbl" || word == u"colortbl" || word == u"pict") {
                // Font names and picture data would otherwise be read as text; nested groups are
                // left out too, until this group closes.
                skipDepth = depth;
            } else if (word == u"u") {
                text += QChar(number);
                ++end;  // the stand-in character after it
            } else if ((word == u"sect" || word == u"page") && headerDepth < 0) {
                flush();
                events.append(word);
            } else if ((word == u"cell" || word == u"par" || word == u"row") && headerDepth < 0) {
                // These marks end a text only in the body. Inside a header they are passed over,
                // so the header stays one event.
                flush();
            } else if (word == u"tab") {
                text += u' ';
            }
            // The loop's own increment then lands on the first character after the control word.
            i = end - 1;
        } else if (c != u'\n' && c != u'\r' && skipDepth < 0) {
            text += c;
        }
    }
    // Emits text that no paragraph or cell mark has closed.
    flush();
    return events;
}

// Three units: each opens a section of its own, on a new page, with its own header; the forced
// break inside the second unit is a page break of that section.
TEST_F(ReportRtfTest, EachUnitOpensASectionWithItsOwnHeaderAndTheForcedBreakIsAPage)
{
    report.AddPageBreak();
    auto third = MakePage({{"Third unit"}});
    third->SetCoveredCellsRowCol(1, 1, 1, 20);
    report.AppendGrid(*third, false, 0, true);
    AddUnitLine(3);
    ASSERT_TRUE(report.Print()) << qPrintable(messages.texts().join(u'\n'));
    // the first page's header without a number, then one header per unit with its number
    const QStringList expected{
        QStringLiteral("header: KIRPOLANDA OY"), QStringLiteral("header: KIRPOLANDA OY Off. N° 125/A"),
        QStringLiteral("Unit data"), QStringLiteral("Città"), QStringLiteral("Müller"), QStringLiteral("Air flow"),
        QStringLiteral("8000"),
        QStringLiteral("sect"), QStringLiteral("header: KIRPOLANDA OY Off. N° 125/B"), QStringLiteral("Second unit"),
        QStringLiteral("page"), QStringLiteral("Second unit, next page"),
        QStringLiteral("sect"), QStringLiteral("header: KIRPOLANDA OY Off. N° 125/C"), QStringLiteral("Third unit"),
    };
    // Joined into one string, the whole sequence is compared at once: an extra, missing or
    // misplaced event fails, and the message shows both sequences in full.
    EXPECT_EQ(RtfEvents(ReadAll(report.LastWrittenFile())).join(u" | "), expected.join(u" | "));
}

// With LibreOffice at hand the RTF is laid out by a word processor: its pages and texts.
TEST_F(ReportRtfTest, AWordProcessorLaysItOutOnPages)
{
    const QString office = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (office.isEmpty() || !PdfProbe::Available())
        GTEST_SKIP() << "LibreOffice (libreoffice-writer-nogui) or poppler-utils are not installed";
    ASSERT_TRUE(report.Print());
    QTemporaryDir out;
    QProcess convert;
    // a profile of its own, so that a LibreOffice already running does not take the job
    convert.start(office, {QStringLiteral("-env:UserInstallation=file://") + out.filePath(QStringLiteral("profile")),
                           QStringLiteral("--headless"), QStringLiteral("--convert-to"), QStringLiteral("pdf"),
                           QStringLiteral("--outdir"), out.path(), report.LastWrittenFile()});
    ASSERT_TRUE(convert.waitForFinished(180000));
    // The converter keeps the base name of its input and changes only the extension.
    const QString pdf = out.filePath(QStringLiteral("User125A.pdf"));
    for (const auto& [from, to] : {std::pair{report.LastWrittenFile(), QStringLiteral("report.rtf")},
                                   std::pair{pdf, QStringLiteral("report-rtf.pdf")}}) {
        // QFile::copy does not overwrite, so a copy from an earlier run has to go first.
        QFile::remove(TestArtefactPath(to));
        QFile::copy(from, TestArtefactPath(to));
    }
    // one page for the first unit, and the second unit's section on two pages of its own
    const QList<QSizeF> pages = PdfProbe::PageSizes(pdf);
    // The checks below ask for pages by number, so a wrong count ends the test here.
    ASSERT_EQ(pages.size(), 3);
    for (const QSizeF& page : pages)
        EXPECT_FALSE(PdfProbe::IsLandscape(page));
    const QString first = PdfProbe::PageText(pdf, 1);
    EXPECT_TRUE(first.contains(QStringLiteral("Unit data")));
    EXPECT_TRUE(first.contains(QStringLiteral("KIRPOLANDA OY"))) << "the firm's lines in the page header";
    // The numbered header, 125/A, is for the later pages of the first section, and the first unit
    // fills only one page.
    EXPECT_FALSE(first.contains(QStringLiteral("Off. N°"))) << "the first page without the number";
    EXPECT_FALSE(first.contains(QStringLiteral("Second unit")));
    for (const auto& [page, text] : {std::pair{2, "Second unit"}, std::pair{3, "Second unit, next page"}}) {
        const QString shown = PdfProbe::PageText(pdf, page);
        EXPECT_TRUE(shown.contains(QStringLiteral("Off. N° 125/B"))) << "the second unit's header on page " << page;
        EXPECT_TRUE(shown.contains(QString::fromLatin1(text))) << page;
        EXPECT_TRUE(shown.contains(QStringLiteral("KIRPOLANDA OY"))) << page;
    }
    // Page 2 would also contain "Second unit" if both texts stood on it; this shows that the
    // forced break really parted them.
    EXPECT_FALSE(PdfProbe::PageText(pdf, 2).contains(QStringLiteral("next page")));
}

} // namespace
