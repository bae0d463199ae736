/*
 * Checks that a picture loaded from an SVG is drawn at the requested pixel ratio, kept in a cache
 * folder and read from there the next time. The tests write small SVGs into a temporary folder,
 * load them through StartPicture::Load and look at pixels and the number of cache files. As a
 * drawn and a cached picture look alike, some tests change the cache file by hand to tell which
 * one came back.
 */
#include "ui/StartPicture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>

#include <gtest/gtest.h>

namespace {

// A picture 8 x 4 of one colour, the rest of the tests' folder its cache.
class StartPictureTest : public testing::Test
{
protected:
    // The local QFile closes on return, which flushes it, so the path handed back can be loaded at
    // once.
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
    // Nothing in the fixture makes this folder: both levels are left to Load.
    QString Cache() const { return folder.filePath(QStringLiteral("cache/zef")); }
    QStringList CacheFiles() const { return QDir(Cache()).entryList(QDir::Files); }

    QTemporaryDir folder;
};

TEST_F(StartPictureTest, IsDrawnAtTheRatioAndKeptForTheNextStart)
{
    const QString red = Svg("red.svg", "#ff0000");
    for (const qreal ratio : {1.0, 2.0}) {
        SCOPED_TRACE(ratio);
        const QImage drawn = StartPicture::Load(red, ratio, Cache());
        ASSERT_FALSE(drawn.isNull());
        // Ratio 1 gives 8 x 4 pixels and ratio 2 gives 16 x 8; the pixel (3, 2) read below lies
        // inside both.
        EXPECT_EQ(drawn.size(), QSize(8, 4) * ratio);
        EXPECT_EQ(drawn.devicePixelRatio(), ratio);
        EXPECT_EQ(drawn.pixel(3, 2), qRgb(255, 0, 0));
        const QImage again = StartPicture::Load(red, ratio, Cache());
        EXPECT_EQ(again.devicePixelRatio(), ratio);
        EXPECT_EQ(again, drawn);
    }
    EXPECT_EQ(CacheFiles().size(), 2) << "one file for each pixel size";
}

// What the cache holds is shown, not drawn again: its last pixel changed in the file shows.
TEST_F(StartPictureTest, TheNextStartReadsTheCache)
{
    const QString red = Svg("red.svg", "#ff0000");
    ASSERT_FALSE(StartPicture::Load(red, 1.0, Cache()).isNull());
    ASSERT_EQ(CacheFiles().size(), 1);
    QFile cached(QDir(Cache()).filePath(CacheFiles().first()));
    ASSERT_TRUE(cached.open(QIODevice::ReadWrite));
    const QRgb green = qRgb(0, 255, 0);
    // A QRgb takes four bytes, so this overwrites the file's last four. The test relies on the
    // cache ending in raw 32-bit pixels, row by row, which makes them pixel (7, 3), the bottom
    // right one.
    ASSERT_TRUE(cached.seek(cached.size() - qint64(sizeof green)));
    cached.write(reinterpret_cast<const char*>(&green), sizeof green);
    cached.close();
    const QImage read = StartPicture::Load(red, 1.0, Cache());
    EXPECT_EQ(read.pixel(7, 3), green);
    // The untouched first pixel shows that only the end of the file was changed.
    EXPECT_EQ(read.pixel(0, 0), qRgb(255, 0, 0));
}

// A damaged or cut cache file, or one of another picture, is drawn again and written anew.
TEST_F(StartPictureTest, ADamagedCacheOrAnotherPictureIsDrawnAgain)
{
    const QString red = Svg("red.svg", "#ff0000");
    const QString blue = Svg("blue.svg", "#0000ff");
    const QImage drawn = StartPicture::Load(red, 1.0, Cache());
    ASSERT_EQ(CacheFiles().size(), 1);
    const QString path = QDir(Cache()).filePath(CacheFiles().first());
    // A failed ASSERT leaves only this lambda, not the test, and needs it to return void.
    const auto damage = [&](const std::function<void(QByteArray&)>& change) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QByteArray bytes = file.readAll();
        file.close();
        change(bytes);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    };
    // In turn: one byte short, a wrong first byte, only ten bytes left, and an empty file.
    const std::function<void(QByteArray&)> damages[] = {
        [](QByteArray& bytes) { bytes.chop(1); },
        [](QByteArray& bytes) { bytes[0] = 'X'; },
        [](QByteArray& bytes) { bytes.truncate(10); },
        [](QByteArray& bytes) { bytes.clear(); },
    };
    for (const auto& change : damages) {
        damage(change);
        // The first load meets the damaged file, the second the one written in its place, which is
        // also what the next round damages.
        EXPECT_EQ(StartPicture::Load(red, 1.0, Cache()), drawn);
        EXPECT_EQ(StartPicture::Load(red, 1.0, Cache()), drawn) << "written anew";
    }
    EXPECT_EQ(StartPicture::Load(blue, 1.0, Cache()).pixel(3, 2), qRgb(0, 0, 255));
    // Blue has the same pixel size as red, yet gets a file of its own.
    EXPECT_EQ(CacheFiles().size(), 2);
}

TEST_F(StartPictureTest, NoPictureWithoutItsSvgAndAPictureWithoutACache)
{
    EXPECT_TRUE(StartPicture::Load(folder.filePath(QStringLiteral("none.svg")), 1.0, Cache()).isNull());
    QFile notSvg(folder.filePath(QStringLiteral("text.svg")));
    ASSERT_TRUE(notSvg.open(QIODevice::WriteOnly));
    notSvg.write("not a picture");
    notSvg.close();
    EXPECT_TRUE(StartPicture::Load(notSvg.fileName(), 1.0, Cache()).isNull());
    // a cache folder that cannot be made: a file stands in its way
    QFile blocker(folder.filePath(QStringLiteral("blocked")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QImage drawn = StartPicture::Load(Svg("red.svg", "#ff0000"), 1.0, blocker.fileName() + QStringLiteral("/zef"));
    // A picture that cannot be stored is still returned.
    EXPECT_EQ(drawn.pixel(3, 2), qRgb(255, 0, 0));
}

} // namespace
