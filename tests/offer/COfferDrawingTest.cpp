/*
 * Checks how a unit's sections are laid out and painted, from the rectangles each section receives
 * to the recorded picture used in reports. Fake sections of given widths go into an offer, are
 * renumbered and drawn, and the tests read back their rectangles, the drawing values and single
 * pixels. Later tests record the drawing to a file, load it again and fit it into an area. These
 * steps use global zoom, ratio and scaling switches, which the tests put back. One test draws
 * sample units with the shipped symbols and saves them as images.
 */
#include "app/AppGlobals.h"
#include "app/CEMF.h"
#include "app/CPicture.h"
#include "offer/OfferFakes.h"
#include "sections/base/CBaseSectGrid.h"
#include "support/ImageColours.h"
#include "support/ReviewImages.h"
#include "support/ScopedSectionConfig.h"
#include "support/SourceTree.h"
#include "support/TestArtefacts.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

namespace {

// One section of a sample unit: its type and whether it stands on top of the unit.
struct Placed
{
    int typeCode;
    bool upper = false;
};

// Three colours that differ from each other and from the white background, so one pixel tells
// which status icon was painted there.
const QColor kComplete(0, 160, 0);
const QColor kIncomplete(200, 0, 0);
const QColor kFlagged(0, 0, 200);

QImage Filled(const QColor& colour)
{
    QImage image(12, 12, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// A unit of fake sections whose widths the test gives, with status icons of plain colours.
class UnitDrawingTest : public testing::Test
{
protected:
    void SetUp() override
    {
        offer.EditDrawing().m_bmpSectOk.Attach(Filled(kComplete));
        offer.EditDrawing().m_bmpSectKo.Attach(Filled(kIncomplete));
        offer.EditDrawing().m_bmpSectKoL.Attach(Filled(kFlagged));
        image.fill(Qt::white);
    }

    // Appends a section, so the indexes follow the order of the calls. The returned reference lets
    // a test change the section before the unit is drawn.
    TestSection& Section(int typeCode, int width, bool upper = false)
    {
        TestSection& section = Add(offer, typeCode, 500.0, upper);
        section.drawnLength = width;
        return section;
    }
    // The cast is unchecked and holds because the units of these tests are filled through
    // Section().
    TestSection& At(int index) { return static_cast<TestSection&>(*offer.GetSection(index)); }
    QColor Pixel(int x, int y) const { return image.pixelColor(x, y); }

    COffer offer;
    // Large enough for rows from y 20 to 120 with a band for icons above and below.
    QImage image{300, 160, QImage::Format_RGB32};
};

} // namespace

TEST_F(UnitDrawingTest, EmptyUnitDrawsNothingAndKeepsTheOfferValues)
{
    // Values no drawing here produces, so they show whether an empty unit writes to the offer.
    offer.EditDrawing().m_nDrawingWidth = 777;
    offer.EditDrawing().m_nDrawingHeight = 55;
    QPainter painter(&image);
    // The rectangle gives the left edge 10, the top 20 and the bottom 120. Its right corner of 0
    // sets no limit, as the width follows from the sections.
    EXPECT_EQ(offer.DrawUnit(&painter, QRect(QPoint(10, 20), QPoint(0, 120)), true), std::make_pair(0, 0));
    EXPECT_EQ(offer.Drawing().m_nDrawingWidth, 777);
    EXPECT_EQ(offer.Drawing().m_nDrawingHeight, 55);
}

TEST_F(UnitDrawingTest, OneRowIsTheSumOfTheWidthsWithEveryIconAbove)
{
    Section(16, 40);
    // Three states for three icons: complete, incomplete, and incomplete with status flag 1.
    Section(16, 50).complete = false;
    TestSection& flagged = Section(16, 60);
    flagged.complete = false;
    flagged.SetStatusFlag(1);
    offer.RenumberSections(false);

    QPainter painter(&image);
    // 160 is the row's right end, 10 + 40 + 50 + 60, and 10 its left. The stored height is 120 -
    // 20 = 100.
    EXPECT_EQ(offer.DrawUnit(&painter, QRect(QPoint(10, 20), QPoint(0, 120)), true), std::make_pair(160, 10));
    painter.end();
    EXPECT_EQ(offer.Drawing().m_nDrawingWidth, 160);
    EXPECT_EQ(offer.Drawing().m_nDrawingHeight, 100);
    // The second section starts where the first ends, at 10 + 40 = 50, and ends at 100.
    EXPECT_EQ(At(1).m_symbol.rect, QRect(QPoint(50, 20), QPoint(100, 120)));
    EXPECT_EQ(offer.Drawing().m_anDrawingEdges, (std::array<qint32, 4>{10, 0, 50, 100}));
    EXPECT_EQ(offer.Drawing().m_nTallestSection, 100);
    // icons from 4 to 17 px above the row's top, centred on each section
    EXPECT_EQ(Pixel(30, 10), kComplete);
    // With the row's top at 20 the icons cover about y 3 to 16, so y 10 hits them. The x values
    // are the middles of the sections: 30, 75 and 130.
    EXPECT_EQ(Pixel(75, 10), kIncomplete);
    EXPECT_EQ(Pixel(130, 10), kFlagged);
    EXPECT_EQ(Pixel(30, 130), QColor(Qt::white));
}

TEST_F(UnitDrawingTest, JunctionsAndHiddenSectionsHaveNoIcon)
{
    Section(16, 40);
    // Type 25 is a junction. The three sections are equally wide, with their middles at 30, 70 and
    // 110.
    Section(25, 40);
    // Being not selectable is what takes the icon away here; the section still occupies its width.
    Section(16, 40).m_symbol.selectable = false;
    offer.RenumberSections(false);
    QPainter painter(&image);
    offer.DrawUnit(&painter, QRect(QPoint(10, 20), QPoint(0, 120)), true);
    painter.end();
    EXPECT_EQ(Pixel(30, 10), kComplete);
    EXPECT_EQ(Pixel(70, 10), QColor(Qt::white));
    EXPECT_EQ(Pixel(110, 10), QColor(Qt::white));
}

TEST_F(UnitDrawingTest, TopMountedSectionsWithoutSplitStartAtTheRowsLeft)
{
    Section(16, 40);
    Section(16, 50);
    Section(16, 30, true);
    Section(16, 20, true);
    offer.RenumberSections(false);
    // Stacking is switched on after renumbering. Sections 2 and 3 are the ones on top, and no
    // section here splits the unit.
    offer.EditUnit().m_bStacked = true;

    QPainter painter(&image);
    offer.DrawUnit(&painter, QRect(QPoint(10, 20), QPoint(0, 120)), true);
    painter.end();
    // The top row starts at the left edge 10 again and not behind the bottom row's end at 100. Its
    // second section follows at 40.
    EXPECT_EQ(At(2).painted, (QList<QRect>{QRect(QPoint(10, 20), QPoint(40, 120))}));
    EXPECT_EQ(At(3).painted, (QList<QRect>{QRect(QPoint(40, 20), QPoint(60, 120))}));
    EXPECT_EQ(At(0).painted.size(), 1);
    // the bottom row's icons below the unit, the top-mounted sections' above them
    EXPECT_EQ(Pixel(30, 130), kComplete);
    EXPECT_EQ(Pixel(75, 130), kComplete);
    EXPECT_EQ(Pixel(25, 10), kComplete);
    // Above the unit this is empty: the top row ends at 60, and the section around x 75 belongs to
    // the bottom row, whose icon is below.
    EXPECT_EQ(Pixel(75, 10), QColor(Qt::white));
}

TEST_F(UnitDrawingTest, VerticalUnitOnTwoDecks)
{
    Section(16, 40);
    Section(16, 50);
    // Type 22 splits the unit: the two sections before it go to the upper deck, the two after it
    // to the lower.
    Section(22, 60);
    Section(16, 30);
    Section(16, 20);
    offer.RenumberSections(false);
    offer.EditUnit().m_bVertical = true;
    // The expected rectangles depend on the split, so a wrong index stops the test before they are
    // compared.
    ASSERT_EQ(offer.Unit().m_nSplitIndex, 2);

    QPainter painter(&image);
    // The returned width is not the right end of the drawing, 160, but a figure formed from both
    // sides of the split: 42 + 70 + 60 = 172.
    const auto [width, leftmost] = offer.DrawUnit(&painter, QRect(QPoint(10, 20), QPoint(0, 120)), true);
    painter.end();
    // the band starts 12 lower; the decks meet halfway, at 76
    EXPECT_EQ(At(0).m_symbol.rect, QRect(QPoint(120, 32), QPoint(160, 76))) << "section 0 rightmost above";
    // The upper deck runs from right to left, so section 1 is next to the split section, from 70
    // to 120, and section 0 beyond it.
    EXPECT_EQ(At(1).m_symbol.rect, QRect(QPoint(70, 32), QPoint(120, 76)));
    EXPECT_EQ(At(2).m_symbol.rect, QRect(QPoint(10, 32), QPoint(70, 120))) << "the split section across";
    // The lower deck runs from left to right from the split section's edge at 70. Both decks meet
    // at (32 + 120) / 2 = 76.
    EXPECT_EQ(At(3).m_symbol.rect, QRect(QPoint(70, 76), QPoint(100, 120)));
    EXPECT_EQ(At(4).m_symbol.rect, QRect(QPoint(100, 76), QPoint(120, 120)));
    EXPECT_TRUE(At(0).m_symbol.mirrored);
    EXPECT_FALSE(At(3).m_symbol.mirrored);
    EXPECT_FALSE(offer.Drawing().m_bRightToLeft);
    EXPECT_EQ(offer.Drawing().m_nSplitSectionWidth, 60);
    EXPECT_EQ(offer.Drawing().m_anDrawingEdges, (std::array<qint32, 4>{120, 70, 100, 100}));
    // max(18, 120 - 60 - 18) + max(18, 70) + 60
    EXPECT_EQ(width, 172);
    EXPECT_EQ(leftmost, 10);
    // The band starts at 32 and not 20, which leaves 120 - 32 = 88.
    EXPECT_EQ(offer.Drawing().m_nDrawingHeight, 88);
    EXPECT_EQ(Pixel(140, 25), kComplete) << "the upper deck's icons above it";
    EXPECT_EQ(Pixel(85, 130), kComplete) << "the lower deck's below it";
}

// A stacked unit on two decks: the upper deck's icons above the unit, where they do not stand on
// the lower deck's, and a symbol lifted above its row (a multi-zone section) within the lower deck.
TEST_F(UnitDrawingTest, AStackedUnitsDecksKeepTheirIconsAndSymbolsApart)
{
    Section(16, 40);
    Section(16, 50);
    Section(22, 60);
    // A lift of 38 px would carry the symbol far into the upper deck, since a deck is only 44 px
    // high, from 76 to 120.
    Section(15, 30).m_symbol.drawingOffset = 38;
    Section(16, 20);
    offer.RenumberSections(false);
    // With both switches on, the rules for two decks and for a stacked unit meet. Stacking alone
    // puts the bottom row's icons below the unit, where the lower deck's already stand.
    offer.EditUnit().m_bVertical = true;
    offer.EditUnit().m_bStacked = true;
    ASSERT_EQ(offer.Unit().m_nSplitIndex, 2);

    QPainter painter(&image);
    offer.DrawUnit(&painter, QRect(QPoint(10, 20), QPoint(0, 120)), true);
    painter.end();
    EXPECT_EQ(At(3).m_symbol.rect, QRect(QPoint(70, 76), QPoint(100, 120))) << "from the middle line down";
    EXPECT_EQ(Pixel(140, 25), kComplete) << "the upper deck's icons above it";
    EXPECT_EQ(Pixel(140, 130), QColor(Qt::white)) << "none of them below";
    EXPECT_EQ(Pixel(85, 130), kComplete) << "the lower deck's below it";
}

TEST_F(UnitDrawingTest, RecordedPictureIsDrawn12PixelsLower)
{
    Section(16, 40);
    offer.RenumberSections(false);
    // Without a painter the sections are placed but not painted, so the same unit can be measured
    // twice in a row.
    offer.DrawUnit(nullptr, QRect(QPoint(10, 20), QPoint(0, 120)), false);
    EXPECT_EQ(At(0).m_symbol.rect.top(), 20);
    // The last argument asks for the layout of a recorded picture: the top moves from 20 to 32
    // while the bottom stays, so the height falls to 88.
    offer.DrawUnit(nullptr, QRect(QPoint(10, 20), QPoint(0, 120)), false, true);
    EXPECT_EQ(At(0).m_symbol.rect.top(), 32);
    EXPECT_EQ(offer.Drawing().m_nDrawingHeight, 88);
    EXPECT_TRUE(At(0).painted.isEmpty()) << "no painter: measured only";
}

namespace {

// the unit picture values of the loaded unit, put back after each test
class UnitPictureTest : public UnitDrawingTest
{
protected:
    // Fitting a picture writes corrected values back into these globals, so without this a test
    // would change the starting point of the next.
    void TearDown() override
    {
        g_nZoomFactor = zoom;
        g_dRatioYX = ratio;
        g_bDrawScaled = scaled;
        g_bDrawPrintScaled = fitToWidth;
        g_bPrintScaledPrn = printScaled;
    }
    // The initialisers run when gtest creates the fixture for a test, before its body, so they
    // hold the values from before any change.
    qint32 zoom = g_nZoomFactor;
    double ratio = g_dRatioYX;
    bool scaled = g_bDrawScaled;
    bool fitToWidth = g_bDrawPrintScaled;
    bool printScaled = g_bPrintScaledPrn;
};

} // namespace

TEST_F(UnitPictureTest, FitZoomAndCentre)
{
    // The picture is fitted first, then zoomed and its height divided by the ratio: 400 x 100
    // becomes 200 x 50 at y 20 + (100 - 50) / 2 = 45, and with zoom 50 it becomes 100 x 25 at x
    // 60. The stored values are what the globals must hold afterwards.
    struct Case
    {
        const char* what;
        int zoom;
        double ratio;
        QRect placed;
        int storedZoom;
        double storedRatio;
    };
    // a 400 x 100 picture in a 200 x 100 area at (10, 20)
    const Case cases[] = {
        {"fitted to the width, centred in height", 100, 1.0, QRect(10, 45, 200, 50), 100, 1.0},
        {"zoomed to half, centred both ways", 50, 1.0, QRect(60, 57, 100, 25), 50, 1.0},
        {"height halved by Rappyx", 100, 2.0, QRect(10, 57, 200, 25), 100, 2.0},
        {"Zoomfactor 0", 0, 1.0, QRect(10, 45, 200, 50), 100, 1.0},
        {"Zoomfactor -5", -5, 1.0, QRect(10, 45, 200, 50), 100, 1.0},
        {"Zoomfactor 150", 150, 1.0, QRect(10, 45, 200, 50), 100, 1.0},
        {"Rappyx 0", 100, 0.0, QRect(10, 45, 200, 50), 100, 1.0},
        {"Rappyx negative", 100, -2.0, QRect(10, 45, 200, 50), 100, 1.0},
    };
    for (const Case& c : cases) {
        g_nZoomFactor = c.zoom;
        g_dRatioYX = c.ratio;
        EXPECT_EQ(COffer::FitUnitPicture(QSize(400, 100), QRect(10, 20, 200, 100)), c.placed) << c.what;
        // A zoom of 0, -5 or 150 is replaced by 100 in the global itself, and a ratio of 0 or
        // below by 1, so later pictures also start from usable values.
        EXPECT_EQ(g_nZoomFactor, c.storedZoom) << c.what;
        EXPECT_EQ(g_dRatioYX, c.storedRatio) << c.what;
    }
    // a tall picture keeps the area's top edge and is centred across
    g_nZoomFactor = 100;
    // Here the height is the limit: the scale of 0.5 gives 50 x 100, and x is 10 + (200 - 50) / 2
    // = 85. The ratio is 1, left so by the last case.
    EXPECT_EQ(COffer::FitUnitPicture(QSize(100, 200), QRect(10, 20, 200, 100)), QRect(85, 20, 50, 100));
}

TEST_F(UnitPictureTest, ReportPictureRecordedOnceAndReused)
{
    Section(16, 40);
    Section(16, 60);
    offer.RenumberSections(false);
    // A new folder, so the first call finds no picture and has to record one.
    QTemporaryDir folder;
    // The name ends in .emf, but the picture is recorded as an .svg file beside it.
    const QString picture = folder.filePath(QStringLiteral("unit1.emf"));
    // The three switches do not all have the same value, so putting them back to one common value
    // would be noticed.
    g_bDrawScaled = false;
    g_bDrawPrintScaled = true;
    g_bPrintScaledPrn = true;

    // The call uses up this request: the flag must be off again afterwards.
    offer.EditDrawing().m_bReportPrinting = true;
    QPainter painter(&image);
    // The pair is the width 40 + 60 = 100 and the left edge 0.
    EXPECT_EQ(offer.DrawUnitPictureInRect(painter, QRect(0, 0, 300, 160), picture), std::make_pair(100, 0));
    EXPECT_TRUE(QFileInfo::exists(folder.filePath(QStringLiteral("unit1.svg"))));
    EXPECT_FALSE(offer.Drawing().m_bReportPrinting);
    EXPECT_FALSE(g_bDrawScaled) << "the switches are put back";
    EXPECT_TRUE(g_bDrawPrintScaled);
    EXPECT_TRUE(g_bPrintScaledPrn);
    for (const TestSection* section : {&At(0), &At(1)})
        EXPECT_EQ(section->m_symbol.rect.top(), 27) << "recorded in the band from 15, 12 lower";

    // an existing picture is drawn as it is
    QFile file(folder.filePath(QStringLiteral("unit2.svg")));
    // A hand-made black picture stands in for an earlier recording, so what is drawn cannot be
    // mistaken for the unit.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"50\">"
               "<rect width=\"100\" height=\"50\" fill=\"black\"/></svg>");
    file.close();
    // Emptied as a marker: laying out the unit again would fill the rectangle.
    At(0).m_symbol.rect = QRect();
    offer.DrawUnitPictureInRect(painter, QRect(0, 0, 300, 160), folder.filePath(QStringLiteral("unit2.emf")));
    painter.end();
    EXPECT_EQ(At(0).m_symbol.rect, QRect()) << "not drawn again";
    // 100 x 50 fitted into 300 x 160 is 300 x 150, which covers the middle of the area.
    EXPECT_EQ(Pixel(150, 75), QColor(Qt::black));

    // A second painter on the same image, possible because the first one has ended.
    QPainter again(&image);
    // The folder does not exist, so nothing can be recorded and the answer is (0, 0). The scaling
    // switch must be put back on this path too.
    EXPECT_EQ(offer.DrawUnitPictureInRect(again, QRect(0, 0, 300, 160), folder.filePath(QStringLiteral("no/such/unit.emf"))),
              std::make_pair(0, 0));
    EXPECT_FALSE(g_bDrawScaled);
}

// Three sample units drawn with the shipped symbols and icons, for a person to look at.
TEST(SampleUnitPictures, OneRowTopMountedAndVertical)
{
    // Gives each type code from 1 to 32 a symbol file name with two digits, such as SEZ06 for 6,
    // for the length of this test.
    ScopedSectionConfig config;
    for (int code = 1; code <= 32; ++code)
        config[code].FILEGEN = QStringLiteral("SEZ%1").arg(code, 2, 10, QLatin1Char('0'));
    // Both globals are put back at the end. The checks in between let the test continue after a
    // failure, so that point is reached.
    const QString savedPath = g_DrawingsPath;
    const bool savedScaled = g_bDrawScaled;
    g_DrawingsPath = DataPath(QStringLiteral("/DWG/"));
    g_bDrawScaled = true;

    // The section order together with the two switches decides the layout: one row, a row with
    // sections on top, or two decks.
    struct Unit
    {
        const char* name;
        std::initializer_list<Placed> row;
        bool vertical;
        bool stacked;
    };
    const Unit units[] = {
        {"unit-one-row", {{6}, {9}, {11}, {3}, {4}, {17}, {21}, {20}}, false, false},
        {"unit-top-mounted", {{9}, {3}, {4}, {21}, {16, true}, {21, true}, {9, true}}, false, true},
        {"unit-vertical", {{20}, {21}, {9}, {23}, {9}, {4}, {21}}, true, false},
    };
    for (const Unit& unit : units) {
        COffer offer;
        offer.EditDrawing().m_bmpSectOk.LoadFile(DataPath(QStringLiteral("/bmp/sectok.bmp")));
        offer.EditDrawing().m_bmpSectKo.LoadFile(DataPath(QStringLiteral("/bmp/sectko.bmp")));
        for (const Placed& placed : unit.row) {
            auto section = std::make_unique<CBaseSectGrid>(placed.typeCode);
            section->m_pUnit = &offer;
            section->m_place.onTop = placed.upper;
            // Taken before the section is created, so it is the index of the new last place. A
            // section of type 24 is created there first and then exchanged for the prepared one.
            const int index = offer.GetSectionCount();
            offer.CreateSection(24, -1);
            offer.ReplaceSectionAt(index, std::move(section));
        }
        // Runs after the exchange, so the numbering is based on the real sections and not on the
        // type 24 ones.
        offer.RenumberSections(false);
        offer.EditUnit().m_bVertical = unit.vertical;
        offer.EditUnit().m_bStacked = unit.stacked;

        QImage image(1100, 300, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        const auto [width, leftmost] = offer.DrawUnit(&painter, QRect(QPoint(40, 110), QPoint(0, 250)), true);
        painter.end();
        EXPECT_GT(width, 100) << unit.name;
        EXPECT_GE(leftmost, 0) << unit.name;
        for (int i = 0; i < offer.GetSectionCount(); ++i)
            EXPECT_TRUE(image.rect().contains(offer.GetSection(i)->m_symbol.rect)) << unit.name << ", section " << i;
        // Counts the pixels that are not white. A thousand out of 330,000 is a low bar that shows
        // something was drawn; how it looks is for a person to judge.
        EXPECT_GT(image.width() * image.height() - CountPixelsOfColour(image, Qt::white), 1000) << unit.name;
        image.save(TestArtefactPath(QString::fromLatin1(unit.name) + QStringLiteral(".png")));
        SaveImageForReview(image, QString::fromLatin1(unit.name));
    }
    g_DrawingsPath = savedPath;
    g_bDrawScaled = savedScaled;
}

TEST_F(UnitPictureTest, TemplatePictureLoadsBackByItsEmfName)
{
    Section(16, 40);
    offer.RenumberSections(false);
    QTemporaryDir folder;
    // Takes just the file name that belongs to template 7 and puts it in the temporary folder, so
    // the program's own template pictures stay untouched.
    const QString path = QDir(folder.path()).filePath(QFileInfo(COffer::TemplatePicturePath(7)).fileName());
    EXPECT_TRUE(path.endsWith(QStringLiteral("Template7.emf")));
    // The recording goes to the file that belongs to the .emf name, and loading below starts from
    // the .emf name again. Both have to arrive at the same file.
    ASSERT_TRUE(offer.RecordUnitPicture(CPicture::FileFor(path), QRect(QPoint(0, 15), QPoint(0, 50))));
    CEMF picture;
    EXPECT_TRUE(picture.Load(path));
    EXPECT_GE(picture.GetWidth(), 40) << "the section and room for its doors";
}

// What a section paints above its symbol (a damper on a chamber) is part of the recorded picture,
// whole and off its edges, and shows whole in the report's cell, off the cell's edges.
TEST_F(UnitPictureTest, RecordedPictureHoldsWhatIsPaintedBeyondTheSymbols)
{
    Section(16, 40);
    // This section paints 12 px above its symbol, outside the rectangle the layout gives it.
    Section(16, 60).overhang = 12;
    offer.RenumberSections(false);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("unit3.emf"));
    ASSERT_TRUE(offer.RecordUnitPicture(CPicture::FileFor(path), QRect(QPoint(0, 15), QPoint(0, 50))));
    CEMF picture;
    ASSERT_TRUE(picture.Load(path));
    // Drawn at four times its size, so 12 px become 48. The check below allows 2 px for soft
    // edges.
    QImage recorded(picture.GetWidth(&image) * 4, picture.GetHeight(&image) * 4, QImage::Format_RGB32);
    recorded.fill(Qt::white);
    QPainter painter(&recorded);
    picture.Draw(painter, recorded.rect());
    painter.end();
    const QRect ink = InkBounds(recorded);
    EXPECT_GE(ink.height(), 12 * 4 - 2) << "what stands on the section, whole";
    // Ink on the outermost pixels would suggest a drawing cut off there, so one pixel all round
    // must stay white.
    EXPECT_TRUE(recorded.rect().adjusted(1, 1, -1, -1).contains(ink)) << "nothing at the picture's edges";

    // Full zoom and ratio 1, so the picture fills as much of the cell as it can and a cut edge
    // would show.
    g_nZoomFactor = 100;
    g_dRatioYX = 1.0;
    // Wiped clean, because the ink is now measured on this image and has to come from the cell
    // alone.
    image.fill(Qt::white);
    QPainter cell(&image);
    offer.DrawUnitPictureInRect(cell, QRect(20, 20, 260, 60), path);
    cell.end();
    EXPECT_TRUE(QRect(20, 20, 260, 60).adjusted(1, 1, -1, -1).contains(InkBounds(image))) << "whole in the cell";
}
