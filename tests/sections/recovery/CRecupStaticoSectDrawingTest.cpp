/*
 * Runs a recovery plate section through its drawing code and checks what it leaves in m_symbol:
 * the file name, rectangle, offset and variant, along with the returned width and whether a
 * painter received any shapes. The fixture starts the application, builds a sample offer with one
 * plate in it and points the drawing globals at the shipped symbols. Tests then change
 * accessories, unit base type or drawing switches and call Draw or UpdateSymbolName before reading
 * the symbol back. The last test needs neither offer nor application: it loads each symbol file
 * directly and paints them onto one image.
 */
#include "sections/recovery/CRecupStaticoSect.h"

#include "app/AppGlobals.h"
#include "app/CEMF.h"
#include "app/CZEFApp.h"
#include "offer/COffer.h"
#include "platform/messages/MessageBox.h"
#include "sections/recovery/SampleRotaryUnit.h"
#include "support/RecordingPaintDevice.h"
#include "support/SourceTree.h"
#include "support/TestArtefacts.h"
#include "support/TestDatabases.h"
#include "support/TestWorkingFolder.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

namespace {

using namespace SectionType;

// Ends in a slash because file names are appended to it directly, here and in the sheet test.
const QString kSymbolFolder = DataPath(QStringLiteral("/DWG/"));

// A plate at the split of a two-part unit of SAMPLE 05 on the sample catalogue, drawing from the
// shipped symbols; the drawing switches are put back afterwards.
class PlateSymbol : public testing::Test
{
protected:
    void SetUp() override
    {
        ZEF_REQUIRE_DATABASES(folder);
        ASSERT_TRUE(theApp.InitInstance()) << qPrintable(capture.texts().join(u'\n'));
        // Set before the plate is created: the plate has its picture loaded as soon as it is
        // constructed, so a later change would come too late for it.
        g_DrawingsPath = kSymbolFolder;
        // With both switches off, a test starts from the plain rule, width as a percentage of
        // height, whatever the globals held before.
        g_bDrawScaled = false;
        g_bDrawPrintScaled = false;
        SetSampleRotaryUnit(offer, 10000, 9000);
        // The cast gives null if another kind of section comes back; the assertion then ends
        // SetUp, and the test body is not run.
        plate = dynamic_cast<CRecupStaticoSect*>(offer.CreateSection(PlateRecovery, -1));
        ASSERT_NE(plate, nullptr);
        offer.EditUnit().m_nSplitIndex = 0;
        offer.RenumberSections(false);
    }
    // GoogleTest calls this even when SetUp stopped at a failed assertion, so the globals are
    // restored in that case too. The fixture's members, the offer among them, are destroyed only
    // after ExitInstance.
    void TearDown() override
    {
        g_bDrawScaled = savedScaled;
        g_bDrawPrintScaled = savedFit;
        g_DrawingsPath = savedPath;
        theApp.ExitInstance();
    }

    // The symbol drawn in the row from 200 to 300 from x 100 on; answers the width.
    int Draw(int right = 0, bool draw = true)
    {
        // The painter is local so that painting has ended when the call returns; a device takes
        // one active painter at a time, and tests call Draw repeatedly on the same one.
        QPainter painter(&device);
        return plate->DrawSection(&painter, 100, 200, right, 300, draw);
    }

    // These three are initialised when the fixture is constructed, which is before SetUp
    // overwrites the globals they copy.
    const bool savedScaled = g_bDrawScaled;
    const bool savedFit = g_bDrawPrintScaled;
    const QString savedPath = g_DrawingsPath;
    platform::MessageCapture capture;
    TestWorkingFolder folder;
    COffer offer;
    CRecupStaticoSect* plate = nullptr;
    RecordingPaintDevice device{800, 600};
};

TEST_F(PlateSymbol, TheSymbolFollowsTheLevelArrangementBypassAndBase)
{
    const struct
    {
        const char* what;
        int levels, arrangement, bypass;  // options 86, 266, 89; -1 none
        int baseType;
        bool onTop;
        const char* name;
        // 300 is the row's own bottom; on a base frame the symbol reaches 4 lower, to 304, unless
        // the plate sits on the upper level.
        int bottom;
    } cases[] = {
        {"one level, standard", 230, 722, 236, 1, false, "stat1.emf", 300},
        {"one level, upper right", 230, 723, 236, 1, false, "stat1supdx.emf", 300},
        {"one level, lower left", 230, 724, 236, 1, false, "stat1infsx.emf", 300},
        {"one level, outside", 230, 725, 236, 1, false, "stat1est.emf", 300},
        {"one level, no arrangement", 230, -1, 236, 1, false, ".emf", 300},
        {"both levels, external bypass", 231, 722, 237, 1, false, "stat2ByPassEst.emf", 300},
        {"both levels, bypass with damper", 231, 722, 236, 1, false, "stat2.emf", 300},
        {"on the base frame, 4 lower", 230, 722, 236, 3, false, "stat1P.emf", 304},
        {"on the upper level over a base frame", 230, 722, 236, 3, true, "stat1.emf", 300},
        {"both levels on the base frame", 231, 722, 237, 3, false, "stat2ByPassEstP.emf", 304},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Without clearing, the case with no arrangement would still see 725 from the case before
        // it. With none chosen the base name is empty and only the extension remains, yet the
        // rectangle is still computed.
        plate->m_accessories.choices.clear();
        plate->SetAccessoryValue(86, c.levels);
        if (c.arrangement != -1)
            plate->SetAccessoryValue(266, c.arrangement);
        plate->SetAccessoryValue(89, c.bypass);
        offer.EditUnit().m_nBaseType = c.baseType;
        plate->m_place.onTop = c.onTop;
        // Drawing composes the name afresh from the accessories and the base type, so no separate
        // UpdateSymbolName call is needed here.
        Draw();
        EXPECT_EQ(plate->m_symbol.fileName, QString::fromLatin1(c.name));
        EXPECT_EQ(plate->m_symbol.rect.bottom(), c.bottom);
        EXPECT_EQ(plate->m_symbol.rect.top(), 100) << "raised 100 above the row";
        EXPECT_EQ(plate->m_symbol.drawingOffset, 100.0);
    }
}

TEST_F(PlateSymbol, WidthsUnderTheDrawingSwitchesAndRightToLeft)
{
    plate->SetAccessoryValue(86, 230);
    plate->SetAccessoryValue(266, 722);
    // Base type 1 keeps the bottom at 300, making the symbol 200 high, the figure the expected
    // widths are derived from.
    offer.EditUnit().m_nBaseType = 1;
    const struct
    {
        const char* what;
        bool fit, scaled, rightToLeft;
        int right, symbolWidth;
        // Height 200 at 130 % gives 260, so x runs from 100 to 360; at 50 % it gives 100, ending
        // at 200. In the picture's proportions the width is 200 * 260 / 200 = 260, and the 50 % is
        // ignored. Right to left, the same 260 is laid out from 100 back to -160.
        QRect rect;  // from the row's top 200, raised by 100, to its bottom 300
    } cases[] = {
        {"130 % of the height", false, false, false, 0, 130, QRect(QPoint(100, 100), QPoint(360, 300))},
        {"by the width factor", false, false, false, 0, 50, QRect(QPoint(100, 100), QPoint(200, 300))},
        {"fitted to a right edge", true, false, false, 450, 130, QRect(QPoint(100, 100), QPoint(450, 300))},
        {"no right edge to fit", true, false, false, 0, 130, QRect(QPoint(100, 100), QPoint(360, 300))},
        // the picture is 260 by 200
        {"in the picture's proportions", false, true, false, 0, 50, QRect(QPoint(100, 100), QPoint(360, 300))},
        {"right to left: left of left", false, false, true, 0, 130, QRect(QPoint(-160, 100), QPoint(100, 300))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        g_bDrawPrintScaled = c.fit;
        g_bDrawScaled = c.scaled;
        offer.EditDrawing().m_bRightToLeft = c.rightToLeft;
        plate->m_symbol.widthPct = c.symbolWidth;
        // QRect built from two corner points counts both, so 100 to 360 has a width() of 261 while
        // the drawing code answers the distance, 260.
        EXPECT_EQ(Draw(c.right), c.rect.width() - 1);
        EXPECT_EQ(plate->m_symbol.rect, c.rect);
    }
}

TEST_F(PlateSymbol, DrawnWhereAskedAndNotWhileTheOfferLoads)
{
    plate->SetAccessoryValue(86, 230);
    plate->SetAccessoryValue(266, 722);
    offer.EditUnit().m_nBaseType = 1;

    // measured only: the rectangle is kept, nothing is painted
    EXPECT_EQ(plate->DrawSection(nullptr, 100, 200, 0, 300, false), 260);
    EXPECT_EQ(plate->m_symbol.rect, QRect(QPoint(100, 100), QPoint(360, 300)));
    // A valid painter is passed this time, so the empty recording shows that the draw flag alone
    // suppresses painting.
    Draw(0, false);
    EXPECT_TRUE(device.Shapes().empty());

    Draw();
    EXPECT_FALSE(device.Shapes().empty()) << "the picture drawn";
    EXPECT_EQ(plate->m_symbol.variant, 11) << "no base frame: the feet cut off";
    // With either of these base types the symbol stays whole, variant 0.
    for (const int baseType : {2, 3}) {
        offer.EditUnit().m_nBaseType = baseType;
        Draw();
        EXPECT_EQ(plate->m_symbol.variant, 0) << baseType;
    }

    const QRect drawn = plate->m_symbol.rect;
    offer.EditSession().m_bLoading = true;
    // A fresh device is needed because the first one already holds shapes from the earlier draws.
    RecordingPaintDevice quiet(800, 600);
    QPainter painter(&quiet);
    // The left edge is 400 instead of 100, so a recomputed rectangle would differ from the stored
    // one; while loading, the call answers 0 and leaves the rectangle alone.
    EXPECT_EQ(plate->DrawSection(&painter, 400, 200, 0, 300, true), 0);
    painter.end();
    EXPECT_TRUE(quiet.Shapes().empty());
    EXPECT_EQ(plate->m_symbol.rect, drawn);
}

TEST_F(PlateSymbol, TheSymbolNameShowsTheRecirculationDamperAndFallsBackToTheKindsOwn)
{
    EXPECT_EQ(plate->m_symbol.fileName, QStringLiteral("stat1.emf")) << "the catalogue's name at construction";
    EXPECT_TRUE(plate->m_symbol.picture.IsLoaded());

    plate->m_recircDamper.SetAccessoryValue(121, 655);
    // Setting the damper's accessory is followed by an explicit update, since nothing is drawn in
    // this test. Value 655 adds the R to the name, and 656 takes it away again.
    plate->UpdateSymbolName(false);
    EXPECT_EQ(plate->m_symbol.fileName, QStringLiteral("stat1R.emf"));
    EXPECT_TRUE(plate->m_symbol.picture.IsLoaded());

    plate->m_recircDamper.SetAccessoryValue(121, 656);
    plate->UpdateSymbolName(false);
    EXPECT_EQ(plate->m_symbol.fileName, QStringLiteral("stat1.emf"));

    // a composed name without a picture: the plate's own picture and name
    plate->m_recircDamper.SetAccessoryValue(121, 655);
    // With the damper still at 655, the fallback name is the plain one without R, so the damper is
    // not shown in it.
    plate->m_symbol.baseName = QStringLiteral("nosuchsymbol");
    plate->UpdateSymbolName(false);
    EXPECT_EQ(plate->m_symbol.fileName, QStringLiteral("stat1.emf"));
    EXPECT_TRUE(plate->m_symbol.picture.IsLoaded());
}

// Every name the plate composes has its picture; the plate's and the wheel's symbols on one
// sheet for a person to look at.
TEST(PlateSymbolSheet, EveryComposedNameLoads)
{
    QStringList names;
    for (const char* base : {"stat1", "stat1supdx", "stat1infsx", "stat1est", "stat2", "stat2ByPassEst"}) {
        names << QString::fromLatin1(base) << QString::fromLatin1(base) + QLatin1Char('P');
        // Only the one-level symbols have an R picture. Six bases with their P forms make 12
        // names, these add 4 and the wheel 2, 18 in all.
        if (QString::fromLatin1(base).startsWith(QLatin1String("stat1")))
            names << QString::fromLatin1(base) + QLatin1Char('R');
    }
    names << QStringLiteral("rot1") << QStringLiteral("rot1P");

    constexpr int kColumns = 4;
    constexpr int kCellWidth = 280;
    constexpr int kCellHeight = 230;
    // The row count is rounded up: 18 names in 4 columns give (18 + 3) / 4 = 5 rows, a sheet of
    // 1120 by 1150.
    QImage sheet(kColumns * kCellWidth, int((names.size() + kColumns - 1) / kColumns) * kCellHeight,
                 QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    for (int i = 0; i < names.size(); ++i) {
        CEMF symbol;
        // Stops at the first name that fails to load, and the sheet is then not saved.
        ASSERT_TRUE(symbol.Load(kSymbolFolder + names[i] + QStringLiteral(".emf"))) << qPrintable(names[i]);
        const QPoint at((i % kColumns) * kCellWidth + 10, (i / kColumns) * kCellHeight + 6);
        const int height = 200;
        // The aspect ratio is height over width, so dividing the fixed height by it gives the
        // width: a 260 by 200 picture is drawn 260 wide and fits the 280 cell after its margin of
        // 10.
        symbol.Draw(painter, QRect(at, QSize(int(height / symbol.GetAspectRatio()), height)));
        painter.drawText(at + QPoint(0, height + 16), names[i]);
    }
    // Painting has to end before the image is saved.
    painter.end();
    ASSERT_TRUE(sheet.save(TestArtefactPath(QStringLiteral("recovery-symbols.png"))));
}

} // namespace
