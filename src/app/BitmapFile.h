#pragma once

#include <QByteArray>

class QImage;
class QString;

// Bitmaps written as ".bmp" files (the unit drawing's snapshot for the report).

// The bitmap as a packed device-independent bitmap: a 40-byte BITMAPINFOHEADER, a colour table
// (2, 256 or 65536 entries for 1, 8 and 16 bits per pixel, none for 24 and one spare entry for
// 32) and the rows bottom-up, each padded to 4 bytes. Empty for a null image.
QByteArray DDBToDIB(const QImage& bitmap);

// Writes the 14-byte BITMAPFILEHEADER and the packed bitmap to path, replacing the file. Reports
// "Invalid bitmap" or "Unable to open bmp <path>" to the user and writes nothing then; false
// on failure.
bool WriteBitmapFile(const QImage& bitmap, const QString& path);
