/*
 * Turns an image into a packed bitmap in memory and writes it to disk behind a file header.
 * DDBToDIB picks a bit depth, converts the image to a matching format and fills one zeroed buffer
 * with header, colour table and rows. WriteBitmapFile then reads the depth back from that buffer
 * to work out where the rows start. Both take the table size from colorTableEntries; if they
 * disagreed, the offset in the file would miss the pixels.
 */
#include "app/BitmapFile.h"

#include "platform/messages/MessageBox.h"

#include <QImage>
#include <QSaveFile>
#include <QtEndian>

#include <cstring>

namespace {

constexpr int kInfoHeaderSize = 40;
constexpr int kFileHeaderSize = 14;

// Bits per pixel of the packed form: the image's depth, with the depths a bitmap file has
// no layout for widened to 32.
int packedBitsPerPixel(const QImage& image)
{
    switch (image.depth()) {
    case 1:
    case 8:
    case 16:
    case 24:
        return image.depth();
    default:
        return 32;
    }
}

int colorTableEntries(int bitsPerPixel)
{
    switch (bitsPerPixel) {
    case 1:
        return 2;
    case 8:
        return 256;
    case 16:
        return 65536;
    case 24:
        return 0;
    default:
        return 1; // one spare entry
    }
}

void putU16(char* at, quint16 value)
{
    qToLittleEndian(value, at);
}

void putU32(char* at, quint32 value)
{
    // Written byte by byte in little-endian order, so the target needs no alignment; the file size
    // goes to offset 2 of its header.
    qToLittleEndian(value, at);
}

// One row of the image in the packed layout; row points at stride bytes, already zeroed.
void packRow(const QImage& image, int y, int bitsPerPixel, char* row)
{
    const int width = image.width();
    if (bitsPerPixel == 1 || bitsPerPixel == 8) {
        // Rounded up to whole bytes: 10 pixels at 1 bit give (10 + 7) / 8 = 2. The rest of the
        // stride keeps its zeros.
        const int bytes = (width * bitsPerPixel + 7) / 8;
        std::memcpy(row, image.constScanLine(y), size_t(bytes));
        return;
    }
    // Reading QRgb values is valid because DDBToDIB converts all depths but 1 and 8 to
    // Format_RGB32.
    const auto* pixels = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < width; ++x) {
        const QRgb pixel = pixels[x];
        switch (bitsPerPixel) {
        case 16: // 5 bits each of red, green and blue
            // Each channel loses its low 3 bits: pure red, 255, becomes 31 and lands as 0x7C00.
            putU16(row + 2 * x, quint16(((qRed(pixel) >> 3) << 10) | ((qGreen(pixel) >> 3) << 5)
                                        | (qBlue(pixel) >> 3)));
            break;
        case 24:
            row[3 * x] = char(qBlue(pixel));
            row[3 * x + 1] = char(qGreen(pixel));
            row[3 * x + 2] = char(qRed(pixel));
            break;
        default:
            // Format_RGB32 keeps 0xFF in the top byte; the mask clears it, since the file's fourth
            // byte is unused.
            putU32(row + 4 * x, pixel & 0x00FFFFFFu);
            break;
        }
    }
}

} // namespace

QByteArray DDBToDIB(const QImage& bitmap)
{
    if (bitmap.isNull())
        return QByteArray();
    const int bitsPerPixel = packedBitsPerPixel(bitmap);
    // The conversion also settles the layout: Format_Mono puts the leftmost pixel in the highest
    // bit, and Format_Indexed8 gives a greyscale image a colour table.
    const QImage image = bitsPerPixel == 1 ? bitmap.convertToFormat(QImage::Format_Mono)
                       : bitsPerPixel == 8 ? bitmap.convertToFormat(QImage::Format_Indexed8)
                                           : bitmap.convertToFormat(QImage::Format_RGB32);
    const int entries = colorTableEntries(bitsPerPixel);
    // Row length in bytes, rounded up to a multiple of 4: 5 pixels at 24 bits are 120 bits, which
    // become 128, so 16 bytes.
    const int stride = ((image.width() * bitsPerPixel + 31) & ~31) / 8;
    const qsizetype imageSize = qsizetype(stride) * image.height();
    const qsizetype tableSize = qsizetype(4) * entries;

    // The zero fill supplies the row padding, the unused table entries and the header fields from
    // offset 24 on, none of which are written below.
    QByteArray packed(kInfoHeaderSize + tableSize + imageSize, '\0');
    char* header = packed.data();
    putU32(header, kInfoHeaderSize);
    putU32(header + 4, quint32(image.width()));
    putU32(header + 8, quint32(image.height()));
    putU16(header + 12, 1);
    putU16(header + 14, quint16(bitsPerPixel));
    putU32(header + 16, 0); // uncompressed rows
    putU32(header + 20, quint32(imageSize));

    const QList<QRgb> colors = image.colorTable();
    char* table = header + kInfoHeaderSize;
    for (int i = 0; i < colors.size() && i < entries; ++i)
        putU32(table + 4 * i, colors[i] & 0x00FFFFFFu);

    char* rows = table + tableSize;
    // Row 0 of the image is its top and goes last: in a 3-row image it lands in slot 2.
    for (int y = 0; y < image.height(); ++y)
        packRow(image, y, bitsPerPixel, rows + qsizetype(stride) * (image.height() - 1 - y));
    return packed;
}

bool WriteBitmapFile(const QImage& bitmap, const QString& path)
{
    const QByteArray packed = DDBToDIB(bitmap);
    if (packed.isEmpty()) {
        platform::showMessage(QStringLiteral("Invalid bitmap"));
        return false;
    }
    const int entries = colorTableEntries(qFromLittleEndian<quint16>(packed.constData() + 14));
    char fileHeader[kFileHeaderSize];
    putU16(fileHeader, 0x4D42); // "BM"
    putU32(fileHeader + 2, quint32(packed.size() + kFileHeaderSize));
    putU16(fileHeader + 6, 0);
    putU16(fileHeader + 8, 0);
    // Offset of the first pixel row: with 8 bits per pixel, 14 + 40 + 4 × 256 = 1078.
    putU32(fileHeader + 10, quint32(kFileHeaderSize + kInfoHeaderSize + 4 * entries));

    // Written beside the target and renamed over it, so a failed write leaves the old file.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(fileHeader, kFileHeaderSize) != kFileHeaderSize
        || file.write(packed) != packed.size() || !file.commit()) {
        platform::showMessage(QStringLiteral("Unable to open bmp %1").arg(path));
        return false;
    }
    return true;
}
