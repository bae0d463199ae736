/*
 * Tests the control that shows a unit's drawing, by grabbing it as an image and looking at its
 * pixels. The fixture builds an offer of three sections in a temporary current folder, where the
 * control writes Disegno.svg. The tests cover a drawing that succeeds, one that cannot be written,
 * and a picture file that does not exist.
 */
#include "ui/CDisegnoCtl.h"

#include "app/AppGlobals.h"
#include "offer/OfferFakes.h"
#include "sections/base/CBaseSectGrid.h"
#include "support/ImageColours.h"
#include "support/ReviewImages.h"
#include "support/ScopedSectionConfig.h"
#include "support/SourceTree.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

// A unit of three sections with the shipped symbols, drawn in a folder of the test's own.
class UnitPictureControlTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        QDir::setCurrent(folder.path());
        // Gives each code its symbol name with two digits: code 4 becomes SEZ04, code 21 SEZ21.
        for (int code = 1; code <= 32; ++code)
            config[code].FILEGEN = QStringLiteral("SEZ%1").arg(code, 2, 10, QLatin1Char('0'));
        g_DrawingsPath = DataPath(QStringLiteral("/DWG/"));
        for (int code : {9, 4, 21}) {
            auto section = std::make_unique<CBaseSectGrid>(code);
            section->m_pUnit = &offer;
            // The count before the creation is the index of the section about to be appended. The
            // created one only makes the slot, which the section built above then takes over.
            const int index = offer.GetSectionCount();
            offer.CreateSection(24, -1);
            offer.ReplaceSectionAt(index, std::move(section));
        }
        offer.RenumberSections(false);
        // At this size the bottom right pixel is (399, 159), which the tests read as the frame's
        // dark edge.
        control.resize(400, 160);
        control.SetOffer(&offer);
    }
    void TearDown() override
    {
        // The current folder is left here, before the member `folder` is destroyed and removes it.
        QDir::setCurrent(savedFolder);
        g_DrawingsPath = savedPath;
    }

    // Both values are taken while the fixture is constructed, before SetUp() changes them.
    QString savedFolder = QDir::currentPath();
    QString savedPath = g_DrawingsPath;
    QTemporaryDir folder;
    ScopedSectionConfig config;
    COffer offer;
    CDisegnoCtl control;
};

} // namespace

TEST_F(UnitPictureControlTest, RendersTheUnitAndShowsItFramed)
{
    EXPECT_FALSE(control.HasPicture());
    control.RenderUnitDrawing();
    ASSERT_TRUE(control.HasPicture());
    EXPECT_TRUE(QFileInfo::exists(QStringLiteral("Disegno.svg")));
    const QImage shown = control.grab().toImage();
    SaveImageForReview(shown, QStringLiteral("unit-picture-control"));
    EXPECT_EQ(shown.pixelColor(0, 0), QColor(Qt::white)) << "the frame's light edge";
    EXPECT_EQ(shown.pixelColor(399, 159), QColor(128, 128, 128)) << "its dark edge";
    // Counts the pixels that are not white. A dark edge one pixel wide has about 400 + 160 of
    // them, so more than 2000 needs a drawing inside the frame.
    const int drawn = shown.width() * shown.height() - CountPixelsOfColour(shown, Qt::white);
    EXPECT_GT(drawn, 2000) << "the unit's symbols";
}

TEST_F(UnitPictureControlTest, PictureThatCannotBeWrittenKeepsTheOneShown)
{
    control.RenderUnitDrawing();
    ASSERT_TRUE(control.HasPicture());
    // A folder with the drawing's name takes the place of the file, so the next drawing cannot be
    // written there.
    ASSERT_TRUE(QFile::remove(QStringLiteral("Disegno.svg")));
    ASSERT_TRUE(QDir().mkdir(QStringLiteral("Disegno.svg")));
    // With the sections gone, a new drawing would be nearly empty. The pixel count at the end
    // therefore tells the kept picture from a new one.
    offer.ClearSections();
    control.RenderUnitDrawing();
    EXPECT_TRUE(control.HasPicture());
    const QImage shown = control.grab().toImage();
    EXPECT_GT(shown.width() * shown.height() - CountPixelsOfColour(shown, Qt::white), 2000);
}

// A template saved on a machine whose templates folder is not shared has no picture here.
TEST_F(UnitPictureControlTest, AMissingPictureShowsAPlainNoPictureFrameUntilCleared)
{
    EXPECT_NE(control.grab().toImage().pixelColor(399, 159), QColor(128, 128, 128)) << "nothing asked for: no frame";

    EXPECT_FALSE(control.ShowPicture(QStringLiteral("Template4711.emf")));
    EXPECT_TRUE(control.PictureMissing());
    const QImage missing = control.grab().toImage();
    SaveImageForReview(missing, QStringLiteral("unit-picture-missing"));
    EXPECT_EQ(missing.pixelColor(0, 0), QColor(Qt::white)) << "the frame's light edge";
    EXPECT_EQ(missing.pixelColor(399, 159), QColor(128, 128, 128)) << "its dark edge";
    // the words, grey, in the middle of the frame
    const QImage middle = missing.copy(QRect(100, 50, 200, 60));
    // The cut-out leaves out the control's edges, so the frame cannot supply the pixels counted
    // here.
    EXPECT_GT(middle.width() * middle.height() - CountPixelsOfColour(middle, Qt::white), 20);

    control.ClearPicture();
    EXPECT_FALSE(control.PictureMissing());
    EXPECT_NE(control.grab().toImage().pixelColor(399, 159), QColor(128, 128, 128)) << "no frame once nothing is chosen";
}
