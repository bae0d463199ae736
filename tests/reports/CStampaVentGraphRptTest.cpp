/*
 * Checks a fan's data sheet from its tags to the written file. A test chooses a fan, changes the
 * fan or the offer if it needs to, and only then builds the sheet, since the grid is already
 * filled when it is read right after building. The grid is then searched for left-over tags, for
 * figures and for the one cell that draws the chart. Printing comes last: the output is set to
 * PDF, Print writes the file and LastWrittenFile gives its path. Messages shown on the way are
 * collected in capture, which also supplies the answers to questions.
 */
#include "reports/CStampaVentGraphRpt.h"

#include "app/CPicture.h"
#include "charts/CGXFanGraphControl.h"
#include "platform/grid/CCoreGrid.h"
#include "platform/print/OutputFiles.h"
#include "platform/settings/Profile.h"
#include "platform/values/NumberHelpers.h"
#include "reports/FanSheetTest.h"
#include "reports/PdfProbe.h"
#include "reports/ReportTestPages.h"
#include "support/ScopedLocale.h"
#include "support/TestArtefacts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLocale>
#include <QRegularExpression>
#include <optional>

namespace {

class FanSheet : public FanSheetTest
{
protected:
    // the sheet built from its layout
    std::unique_ptr<CStampaVentGraphRpt> Build()
    {
        auto sheet = std::make_unique<CStampaVentGraphRpt>(*fan);
        sheet->AddCoverPages(offer.Offer(), nullptr);
        // Not fatal, because the ASSERT macros need a function that returns void. A missing
        // template is reported and the sheet is still handed back.
        EXPECT_TRUE(sheet->MissingTemplates().isEmpty()) << qPrintable(sheet->MissingTemplates().join(u' '));
        return sheet;
    }

    // the style of the one cell of the sheet drawn by a chart or a picture
    static std::optional<GridStyle> ChartCell(const CPrnGridView& sheet)
    {
        // Rows and columns count from 1, and both bounds belong to the grid. The scan goes row by
        // row and the first match ends it. Without a match the result is empty, so callers assert
        // it before reading the style.
        const CCoreGrid& grid = sheet.GetGrid();
        for (int row = 1; row <= grid.GetRowCount(); ++row) {
            for (int col = 1; col <= grid.GetColCount(); ++col) {
                const GridStyle style = grid.GetStyleRowCol(row, col);
                if (style.control == CGXFanGraphControl::kControlId || style.control == CPrnGridView::kPictureControlId)
                    return style;
            }
        }
        return std::nullopt;
    }

    static void SavePage(CPrnGridView& sheet, const QString& stem)
    {
        // The page index starts at 0 here, while PdfProbe::PageText is asked for page 1. A null
        // image ends only this helper, not the test that called it.
        const QImage page = sheet.PageImage(0, 96);
        ASSERT_FALSE(page.isNull());
        EXPECT_TRUE(page.save(TestArtefactPath(stem + QStringLiteral(".png"))));
    }
};

TEST_F(FanSheet, TagsFromAThousandOnAreTheFansOwnCodesAndBelowTheOffers)
{
    Choose(CVentMandata::kComefriFan);
    // A fatal assertion inside Choose returns from Choose alone, so the test has to stop itself
    // before it uses the fan.
    ASSERT_FALSE(HasFatalFailure());
    CStampaVentGraphRpt sheet(*fan);
    // One column of four rows, read back as (1,1) to (4,1). 1005 less 1000 is the fan's code 5,
    // while a plain 5 is looked up in the offer. 1000 is the lowest of the fan's tags and gives
    // code 0.
    const std::unique_ptr<CCoreGrid> page = MakePage({{QStringLiteral("/v1005")},
                                                      {QStringLiteral("/v5")},
                                                      {QStringLiteral("Flow /v1001")},
                                                      {QStringLiteral("/v1000")}});
    // Fills the page it is given in place, so this test needs no layout and does not call Build.
    sheet.FillSpecialCells(*page);
    EXPECT_EQ(page->GetValueRowCol(1, 1), u"Motor") << "the fan's code 5, its motor heading";
    EXPECT_EQ(page->GetValueRowCol(2, 1), u"AHU north") << "the offer's tag 5, the unit reference";
    // The result replaces the whole cell: the label "Flow" is gone and only the number is left.
    EXPECT_EQ(page->GetValueRowCol(3, 1), u"4000") << "a tag behind a label reads its own number";
    EXPECT_EQ(page->GetValueRowCol(4, 1), u"Fan") << "the fan's code 0, its heading";
}

TEST_F(FanSheet, ASupplyFansSheetIsOnePageOfItsValuesAndCurvesInItsPdfFile)
{
    Choose(CVentMandata::kComefriFan);
    ASSERT_FALSE(HasFatalFailure());
    const std::unique_ptr<CStampaVentGraphRpt> sheet = Build();
    const CCoreGrid& grid = sheet->GetGrid();
    for (int row = 1; row <= grid.GetRowCount(); ++row) {
        for (int col = 1; col <= grid.GetColCount(); ++col) {
            // A tag that was not filled would still show its "/v" or "/d" in the cell's text.
            const QString cell = grid.GetValueRowCol(row, col);
            EXPECT_FALSE(cell.contains(u"/v") || cell.contains(u"/d") || cell.contains(u"Err"))
                << row << "," << col << ": " << qPrintable(cell);
        }
    }
    const std::optional<GridStyle> chart = ChartCell(*sheet);
    ASSERT_TRUE(chart);
    EXPECT_EQ(chart->control, CGXFanGraphControl::kControlId);
    // The chart cell's value is a number held as text. A value of 1 fails, so at least 2 is
    // required.
    EXPECT_GT(StringToLong(chart->Value()), 1) << "the curves and the duty";
    SavePage(*sheet, QStringLiteral("fan-sheet-comefri"));

    // The output has to be chosen before Print, and LastWrittenFile is read after it.
    sheet->SetOutput(CPrnGridView::Output::Pdf);
    ASSERT_TRUE(sheet->Print()) << qPrintable(capture.texts().join(u'\n'));
    const QString folder = platform::print::outputFolder(platform::profile(), platform::print::FileFormat::Pdf);
    EXPECT_EQ(sheet->LastWrittenFile(), folder + QStringLiteral("/User2026-125AVENT1.PDF"));
    // The name of the file is checked in any case; its page count and text only where the probe
    // can run.
    if (PdfProbe::Available()) {
        EXPECT_EQ(PdfProbe::PageSizes(sheet->LastWrittenFile()).size(), 1);
        const QString text = PdfProbe::PageText(sheet->LastWrittenFile(), 1);
        for (const char* expected : {"Fan data sheet", "AHU north", "2026-125", "Air flow", "4000", "Sound power level"})
            EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
    }
}

// Printed in Italian from an English window, the sheet's powers take the Italian decimal mark.
TEST_F(FanSheet, AnItalianSheetsFiguresAreInItalianMarks)
{
    const ScopedLocale english("en_US");
    Choose(CVentMandata::kComefriFan);
    ASSERT_FALSE(HasFatalFailure());
    // Opened before Build, because the figures already stand as text in the grid when Build
    // returns.
    ASSERT_TRUE(g_PrintLanguage.Open(QStringLiteral("Italiano")));
    const std::unique_ptr<CStampaVentGraphRpt> sheet = Build();
    const CCoreGrid& grid = sheet->GetGrid();
    // Counts the rows that were checked. Without it the test would pass if no row had "kW" in
    // column 41.
    int powers = 0;
    for (int row = 1; row <= grid.GetRowCount(); ++row) {
        if (grid.GetValueRowCol(row, 41) != u"kW")
            continue;
        const QString power = grid.GetValueRowCol(row, 35);
        // The whole cell must be digits, one comma and digits: "1,5" passes, "1.5" and "1.234,5"
        // do not.
        EXPECT_TRUE(power.contains(QRegularExpression(QStringLiteral("^\\d+,\\d+$")))) << row << ": " << qPrintable(power);
        ++powers;
    }
    EXPECT_EQ(powers, 2) << "the absorbed and the input power";
    EXPECT_EQ(QLocale().decimalPoint(), u".") << "the window keeps its own marks";
}

TEST_F(FanSheet, AReturnFansSheetIsWrittenUnderItsOwnName)
{
    Choose(CVentMandata::kComefriFan);
    ASSERT_FALSE(HasFatalFailure());
    // Set before Build, so that the sheet is made for a return fan from the start.
    fan->m_bReturnFan = true;
    const std::unique_ptr<CStampaVentGraphRpt> sheet = Build();
    sheet->SetOutput(CPrnGridView::Output::Pdf);
    ASSERT_TRUE(sheet->Print()) << qPrintable(capture.texts().join(u'\n'));
    const QString folder = platform::print::outputFolder(platform::profile(), platform::print::FileFormat::Pdf);
    // Compared with the supply fan's "AVENT1", the name has a "d" after the unit's letter and ends
    // in 2, so the two sheets of one unit do not overwrite each other.
    EXPECT_EQ(sheet->LastWrittenFile(), folder + QStringLiteral("/User2026-125AdVENT2.PDF"));
    EXPECT_TRUE(QFile::exists(sheet->LastWrittenFile()));
}

// Each unit's sheet has a name of its own: unit E's sheet leaves unit D's as it was. A sheet
// written before is replaced only when the user says so.
TEST_F(FanSheet, EachUnitsSheetHasItsOwnFileAndOneThatExistsIsReplacedOnlyOnYes)
{
    Choose(CVentMandata::kComefriFan);
    ASSERT_FALSE(HasFatalFailure());
    const QString folder = platform::print::outputFolder(platform::profile(), platform::print::FileFormat::Pdf);
    // Builds a new sheet for the position given, 4 giving the letter D and 5 the letter E in the
    // file's name. A print that is refused returns an empty string instead of the path.
    const auto print = [this](int unitPos) {
        offer.EditUnit().m_nUnitPos = unitPos;
        const std::unique_ptr<CStampaVentGraphRpt> sheet = Build();
        sheet->SetOutput(CPrnGridView::Output::Pdf);
        const bool printed = sheet->Print();
        return printed ? sheet->LastWrittenFile() : QString();
    };
    const QString d = folder + QStringLiteral("/User2026-125DVENT1.PDF");
    const QString e = folder + QStringLiteral("/User2026-125EVENT1.PDF");
    EXPECT_EQ(print(4), d);
    EXPECT_EQ(print(5), e);
    EXPECT_TRUE(capture.texts().isEmpty()) << qPrintable(capture.texts().join(u'\n'));
    ASSERT_TRUE(QFile::exists(d));

    // unit D's sheet again: No keeps the file as it is, Yes writes it anew
    QFile::resize(d, 10);
    // The answer is queued before the print that asks for it. The file was cut to 10 bytes just
    // before, so its size tells whether it was written again.
    capture.answerNext(platform::MessageAnswer::No);
    EXPECT_EQ(print(4), QString());
    const QString shown = QDir::toNativeSeparators(d);
    const QString question = QStringLiteral("The file %1 exists already. Replace it?").arg(shown);
    EXPECT_EQ(capture.texts(), (QStringList{question, QStringLiteral("Nothing was printed: the file %1 is kept as it was.").arg(shown)}));
    EXPECT_EQ(QFileInfo(d).size(), 10) << "not written";
    // Drops the question and the notice of the refused print, so that the next check sees the
    // texts of the second attempt alone.
    capture.clear();
    capture.answerNext(platform::MessageAnswer::Yes);
    EXPECT_EQ(print(4), d);
    EXPECT_EQ(capture.texts(), QStringList{question});
    EXPECT_GT(QFileInfo(d).size(), 10);
}

TEST_F(FanSheet, AFanOfTheSecondLibraryShowsItsChartPicture)
{
    Choose(CVentMandata::kEcMotor);
    ASSERT_FALSE(HasFatalFailure());
    const std::unique_ptr<CStampaVentGraphRpt> sheet = Build();
    const std::optional<GridStyle> chart = ChartCell(*sheet);
    ASSERT_TRUE(chart);
    EXPECT_EQ(chart->control, CPrnGridView::kPictureControlId);
    // For this fan the cell holds the name of a picture instead of a number, and CPicture::FileFor
    // turns that name into the file to look for.
    EXPECT_EQ(chart->Value(), fan->FanSelectChartName());
    EXPECT_TRUE(QFile::exists(CPicture::FileFor(chart->Value()))) << qPrintable(chart->Value());
    SavePage(*sheet, QStringLiteral("fan-sheet-ziehl-abegg"));
}

} // namespace
