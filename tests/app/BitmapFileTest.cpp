/*
 * Checks the BMP output byte by byte: headers, colour table, padded bottom-up rows and the
 * messages on failure. The tests write into a temporary folder, read the raw file back to compare
 * fields at fixed offsets, and in two cases also reread it through QImage. The eight-bit test
 * looks at the packed bitmap from DDBToDIB instead, which has no 14-byte file header, so its
 * offsets are 14 lower than in a file.
 */
#include "app/BitmapFile.h"

#include "platform/messages/MessageBox.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtEndian>

namespace {

// BMP fields are little-endian on every host. The four bytes at offset must lie inside the array,
// so the tests assert its size before they read fields.
quint32 u32(const QByteArray& bytes, int offset)
{
    return qFromLittleEndian<quint32>(bytes.constData() + offset);
}

quint16 u16(const QByteArray& bytes, int offset)
{
    return qFromLittleEndian<quint16>(bytes.constData() + offset);
}

// A file that cannot be opened gives an empty array, which then fails the caller's size check.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class BitmapFileTest : public testing::Test
{
protected:
    QString path(const char* name) const { return m_folder.filePath(QString::fromLatin1(name)); }

    QTemporaryDir m_folder;
    // Collects the messages the writer reports, so a test can compare their texts.
    platform::MessageCapture m_messages;
};

TEST_F(BitmapFileTest, ThirtyTwoBitBitmapHasOneSpareColourEntry)
{
    QImage bitmap(100, 50, QImage::Format_RGB32);
    bitmap.fill(qRgb(10, 20, 30));
    bitmap.setPixel(0, 49, qRgb(1, 2, 3)); // the first pixel of the file: rows run bottom-up
    ASSERT_TRUE(WriteBitmapFile(bitmap, path("disegno1.bmp")));

    const QByteArray file = readAll(path("disegno1.bmp"));
    // File header, information header, one colour entry, then 100 × 50 pixels of 4 bytes.
    ASSERT_EQ(file.size(), 14 + 40 + 4 + 20000);
    EXPECT_EQ(file.left(2), QByteArray("BM"));
    EXPECT_EQ(u32(file, 2), quint32(file.size()));
    EXPECT_EQ(u16(file, 6), 0);
    EXPECT_EQ(u16(file, 8), 0);
    // The pixels start after the spare colour entry: 14 + 40 + 4.
    EXPECT_EQ(u32(file, 10), 58u);
    // the information header
    EXPECT_EQ(u32(file, 14), 40u);
    EXPECT_EQ(u32(file, 18), 100u);
    EXPECT_EQ(u32(file, 22), 50u);
    EXPECT_EQ(u16(file, 26), 1);
    EXPECT_EQ(u16(file, 28), 32);
    EXPECT_EQ(u32(file, 30), 0u);
    EXPECT_EQ(u32(file, 34), 20000u);
    // The last four header fields (two resolutions and two colour counts) and, at 54, the spare
    // colour entry are all zero.
    for (int offset = 38; offset < 58; offset += 4)
        EXPECT_EQ(u32(file, offset), 0u) << offset;
    // Pixels are stored blue, green, red and a zero byte, so (1, 2, 3) becomes 03 02 01 00.
    EXPECT_EQ(file.mid(58, 8), QByteArray("\x03\x02\x01\x00\x1e\x14\x0a\x00", 8));
    EXPECT_TRUE(m_messages.messages().isEmpty());

    const QImage reread(path("disegno1.bmp"));
    EXPECT_EQ(reread.pixel(0, 49), qRgb(1, 2, 3));
    EXPECT_EQ(reread.pixel(99, 0), qRgb(10, 20, 30));
}

TEST_F(BitmapFileTest, TwentyFourBitBitmapHasNoColourTableAndPaddedRows)
{
    QImage bitmap(3, 2, QImage::Format_RGB888);
    bitmap.fill(qRgb(200, 100, 50));
    bitmap.setPixel(0, 1, qRgb(1, 2, 3));
    ASSERT_TRUE(WriteBitmapFile(bitmap, path("small.bmp")));

    const QByteArray file = readAll(path("small.bmp"));
    // rows of 9 bytes padded to 12
    ASSERT_EQ(file.size(), 14 + 40 + 2 * 12);
    EXPECT_EQ(u32(file, 10), 54u);
    EXPECT_EQ(u16(file, 28), 24);
    EXPECT_EQ(u32(file, 34), 24u);
    // The bottom row comes first: three pixels in blue, green, red order, then three zero bytes of
    // padding.
    EXPECT_EQ(file.mid(54, 12), QByteArray("\x03\x02\x01\x32\x64\xc8\x32\x64\xc8\x00\x00\x00", 12));

    const QImage reread(path("small.bmp"));
    EXPECT_EQ(reread.pixel(0, 1), qRgb(1, 2, 3));
    EXPECT_EQ(reread.pixel(2, 0), qRgb(200, 100, 50));
}

TEST_F(BitmapFileTest, EightBitBitmapCarriesItsColourTable)
{
    QImage bitmap(2, 1, QImage::Format_Indexed8);
    bitmap.setColorTable({qRgb(255, 0, 0), qRgb(0, 0, 255)});
    bitmap.setPixel(0, 0, 1);
    bitmap.setPixel(1, 0, 0);
    const QByteArray packed = DDBToDIB(bitmap);

    // The table takes all 256 entries although the image sets two, and the row of 2 bytes is
    // padded to 4.
    ASSERT_EQ(packed.size(), 40 + 4 * 256 + 4);
    EXPECT_EQ(u16(packed, 14), 8);
    // An entry is stored blue, green, red, zero, so read as a little-endian number it is
    // 0x00RRGGBB.
    EXPECT_EQ(u32(packed, 40), 0x00FF0000u);
    EXPECT_EQ(u32(packed, 44), 0x000000FFu);
    EXPECT_EQ(packed.mid(40 + 1024, 2), QByteArray("\x01\x00", 2));
}

TEST_F(BitmapFileTest, FailuresAreReportedAndWriteNothing)
{
    EXPECT_FALSE(WriteBitmapFile(QImage(), path("none.bmp")));
    EXPECT_FALSE(QFile::exists(path("none.bmp")));

    QImage bitmap(4, 4, QImage::Format_RGB32);
    bitmap.fill(Qt::white);
    // The writer does not create the missing folder, so opening the file fails.
    const QString unreachable = path("missing-folder/disegno1.bmp");
    EXPECT_FALSE(WriteBitmapFile(bitmap, unreachable));

    EXPECT_EQ(m_messages.texts(),
              QStringList({QStringLiteral("Invalid bitmap"), QStringLiteral("Unable to open bmp ") + unreachable}));
}

TEST_F(BitmapFileTest, RewritingReplacesTheFile)
{
    QImage bitmap(8, 8, QImage::Format_RGB32);
    bitmap.fill(Qt::black);
    ASSERT_TRUE(WriteBitmapFile(bitmap, path("disegno1.bmp")));
    bitmap = QImage(2, 2, QImage::Format_RGB32);
    bitmap.fill(Qt::white);
    ASSERT_TRUE(WriteBitmapFile(bitmap, path("disegno1.bmp")));

    // The second picture needs only 2 × 2 × 4 = 16 pixel bytes; anything left of the larger first
    // file would show in the size.
    EXPECT_EQ(readAll(path("disegno1.bmp")).size(), 14 + 40 + 4 + 16);
}

} // namespace
