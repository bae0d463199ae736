/*
 * Checks the loading of an SVG as an image at a given pixel ratio, with the drawn pixels kept in a
 * cache folder for later loads. The tests write small SVG files, load them once to fill the cache
 * and again to read it, and count the files in the cache folder to see what counts as a separate
 * picture. One test edits the cached bytes and others damage them, remove the source or block the
 * folder, which shows when the cache is used and when the picture is drawn afresh.
 */
#include "platform/uikit/KeptPicture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>

#include <gtest/gtest.h>

namespace {

// A picture 8 x 4 of one colour, the rest of the tests' folder its cache.
class KeptPictureTest : public testing::Test
{
protected:
    // Writes the SVG and returns its path. The file is closed when the function returns, so its
    // content is on disk before a test loads it. EXPECT is used because ASSERT cannot stand in a
    // function that returns a value.
    QString Svg(const char* name, const char* colour)
    {
        const QString path = folder.filePath(QString::fromLatin1(name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"8\" height=\"4\">"
                              "<rect width=\"8\" height=\"4\" fill=\"")
                   + colour + "\"/></svg>");
        return path;
    }
    // Nothing in the fixture makes this folder: the loader has to create both levels before it can
    // write there.
    QString Cache() const { return folder.filePath(QStringLiteral("cache/zef")); }
    // A folder that does not exist yet gives an empty list.
    QStringList CacheFiles() const { return QDir(Cache()).entryList(QDir::Files); }

    // A new folder for each test, removed with the fixture, so no cached picture passes from one
    // test to the next.
    QTemporaryDir folder;
};

TEST_F(KeptPictureTest, IsDrawnAtTheRatioAndKeptForTheNextStart)
{
    const QString red = Svg("red.svg", "#ff0000");
    for (const qreal ratio : {1.0, 2.0}) {
        SCOPED_TRACE(ratio);
        const QImage drawn = platform::KeptPicture::Load(red, ratio, Cache());
        ASSERT_FALSE(drawn.isNull());
        // At ratio 2 the 8 x 4 picture has 16 x 8 pixels.
        EXPECT_EQ(drawn.size(), QSize(8, 4) * ratio);
        EXPECT_EQ(drawn.devicePixelRatio(), ratio);
        EXPECT_EQ(drawn.pixel(3, 2), qRgb(255, 0, 0));
        const QImage again = platform::KeptPicture::Load(red, ratio, Cache());
        EXPECT_EQ(again.devicePixelRatio(), ratio);
        EXPECT_EQ(again, drawn);
    }
    // Two ratios were loaded twice each, so the second loads added no files.
    EXPECT_EQ(CacheFiles().size(), 2) << "one file for each pixel size";
}

// What the cache holds is shown, not drawn again: its last pixel changed in the file shows.
TEST_F(KeptPictureTest, TheNextStartReadsTheCache)
{
    const QString red = Svg("red.svg", "#ff0000");
    ASSERT_FALSE(platform::KeptPicture::Load(red, 1.0, Cache()).isNull());
    ASSERT_EQ(CacheFiles().size(), 1);
    QFile cached(QDir(Cache()).filePath(CacheFiles().first()));
    ASSERT_TRUE(cached.open(QIODevice::ReadWrite));
    const QRgb green = qRgb(0, 255, 0);
    // The pixels end the file, four bytes each, so the last four bytes are the pixel at (7, 3) of
    // the 8 x 4 picture.
    ASSERT_TRUE(cached.seek(cached.size() - qint64(sizeof green)));
    cached.write(reinterpret_cast<const char*>(&green), sizeof green);
    cached.close();
    const QImage read = platform::KeptPicture::Load(red, 1.0, Cache());
    EXPECT_EQ(read.pixel(7, 3), green);
    // The first pixel is still red, so only the edited pixel differs from what was drawn.
    EXPECT_EQ(read.pixel(0, 0), qRgb(255, 0, 0));
}

// A damaged or cut cache file, or one of another picture, is drawn again and written anew.
TEST_F(KeptPictureTest, ADamagedCacheOrAnotherPictureIsDrawnAgain)
{
    const QString red = Svg("red.svg", "#ff0000");
    const QString blue = Svg("blue.svg", "#0000ff");
    const QImage drawn = platform::KeptPicture::Load(red, 1.0, Cache());
    ASSERT_EQ(CacheFiles().size(), 1);
    const QString path = QDir(Cache()).filePath(CacheFiles().first());
    // Rewrites the cached file with changed bytes. A failed ASSERT in here leaves only the lambda,
    // not the test.
    const auto damage = [&](const std::function<void(QByteArray&)>& change) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QByteArray bytes = file.readAll();
        file.close();
        change(bytes);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    };
    // One byte short, a wrong first byte, only ten bytes left, and an empty file.
    const std::function<void(QByteArray&)> damages[] = {
        [](QByteArray& bytes) { bytes.chop(1); },
        [](QByteArray& bytes) { bytes[0] = 'X'; },
        [](QByteArray& bytes) { bytes.truncate(10); },
        [](QByteArray& bytes) { bytes.clear(); },
    };
    for (const auto& change : damages) {
        damage(change);
        EXPECT_EQ(platform::KeptPicture::Load(red, 1.0, Cache()), drawn);
        EXPECT_EQ(platform::KeptPicture::Load(red, 1.0, Cache()), drawn) << "written anew";
    }
    EXPECT_EQ(platform::KeptPicture::Load(blue, 1.0, Cache()).pixel(3, 2), qRgb(0, 0, 255));
    // One file for red and one for blue: the pictures drawn again went back under the name they
    // had.
    EXPECT_EQ(CacheFiles().size(), 2);
}

TEST_F(KeptPictureTest, NoPictureWithoutItsSvgAndAPictureWithoutACache)
{
    EXPECT_TRUE(platform::KeptPicture::Load(folder.filePath(QStringLiteral("none.svg")), 1.0, Cache()).isNull());
    QFile notSvg(folder.filePath(QStringLiteral("text.svg")));
    ASSERT_TRUE(notSvg.open(QIODevice::WriteOnly));
    notSvg.write("not a picture");
    notSvg.close();
    EXPECT_TRUE(platform::KeptPicture::Load(notSvg.fileName(), 1.0, Cache()).isNull());
    // a cache folder that cannot be made: a file stands in its way
    QFile blocker(folder.filePath(QStringLiteral("blocked")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // A path below a plain file can never become a folder, so nothing can be kept, yet the picture
    // must still be returned.
    const QImage drawn = platform::KeptPicture::Load(Svg("red.svg", "#ff0000"), 1.0, blocker.fileName() + QStringLiteral("/zef"));
    EXPECT_EQ(drawn.pixel(3, 2), qRgb(255, 0, 0));
}

// A palette button's picture keeps the SVG's transparency: kept, it is the picture Qt's own SVG
// reader draws, and it is kept apart from the same SVG drawn on white.
TEST_F(KeptPictureTest, OnATransparentBackgroundItIsThePictureQtsReaderDraws)
{
    const QString path = folder.filePath(QStringLiteral("half.svg"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"8\" height=\"4\" viewBox=\"0 0 8 4\">"
               "<circle cx=\"2\" cy=\"2\" r=\"1.7\" fill=\"#0000ff\" fill-opacity=\"0.5\"/></svg>");
    file.close();
    // Qt's reader needs its SVG image plugin; without it this image is null and there is nothing
    // to compare with.
    const QImage read(path);
    ASSERT_FALSE(read.isNull());
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass == 0 ? "drawn" : "read from the cache");
        const QImage kept = platform::KeptPicture::Load(path, 1.0, Cache(), Qt::transparent);
        // Brought to the reader's format first, because images of different formats are never
        // equal.
        EXPECT_EQ(kept.convertToFormat(read.format()), read);
        // The circle reaches only to x = 3.7, so this corner is background.
        EXPECT_EQ(qAlpha(kept.pixel(7, 3)), 0);
    }
    const QImage onWhite = platform::KeptPicture::Load(path, 1.0, Cache());
    EXPECT_EQ(onWhite.pixel(7, 3), qRgb(255, 255, 255));
    EXPECT_EQ(CacheFiles().size(), 2) << "one file for each background";
}

} // namespace
