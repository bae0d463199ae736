/*
 * Checks that a file name built from a front and a tail is shortened to the limit of 255 bytes by
 * cutting the front alone. The table compares exact results and measures them in encoded bytes,
 * and the second test writes a real folder and file with such names.
 */
#include "platform/values/FileNames.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

qsizetype Bytes(const QString& name)
{
    // QString counts UTF-16 units, while the limit applies to the encoded bytes, so the name is
    // measured after encoding.
    return QFile::encodeName(name).size();
}

TEST(FileNames, TheFrontIsCutAtWholeCharactersUntilTheNameFitsAndTheTailStays)
{
    const QString a300(300, u'a');
    const QString umlauts(200, QChar(0x00E4));                       // two bytes each
    const QString clefs = QStringLiteral("\U0001D11E").repeated(100);  // four bytes each
    struct Case
    {
        const char* what;
        QString front;
        QString tail;
        QString expected;
    };
    // With ".PDF", 251 bytes are left for the front: 125 two-byte characters take 250, and the odd
    // byte stays unused. Of the four-byte clefs 63 fit in 252 bytes, and each is two code units,
    // hence left(2 * 63).
    const Case cases[] = {
        {"a name that fits", QStringLiteral("Rossi-Off2026-42"), QStringLiteral(".dxf"), QStringLiteral("Rossi-Off2026-42.dxf")},
        {"exactly the limit", QString(251, u'a'), QStringLiteral(".dxf"), QString(251, u'a') + QStringLiteral(".dxf")},
        {"one byte over", QString(252, u'a'), QStringLiteral(".dxf"), QString(251, u'a') + QStringLiteral(".dxf")},
        {"a long front", a300, QStringLiteral("-1234.dxf"), QString(246, u'a') + QStringLiteral("-1234.dxf")},
        {"a folder, no tail", a300, QString(), QString(255, u'a')},
        {"two-byte characters", umlauts, QStringLiteral(".PDF"), QString(125, QChar(0x00E4)) + QStringLiteral(".PDF")},
        {"characters of two code units", clefs, QString(), clefs.left(2 * 63)},
    };
    for (const Case& c : cases) {
        const QString name = platform::FitFileName(c.front, c.tail);
        EXPECT_EQ(name, c.expected) << c.what;
        EXPECT_LE(Bytes(name), platform::kFileNameBytes) << c.what;
    }
}

// A name cut to fit is one the file system takes, as folder and as file.
TEST(FileNames, AFittedNameCanBeWritten)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString customer = QString(300, QChar(0x00E9));
    const QString folder = platform::FitFileName(customer + QStringLiteral("-Off2026-42"));
    ASSERT_TRUE(QDir(root.path()).mkpath(folder));
    // The tail takes 6 bytes, so 124 of the 300 two-byte letters remain.
    QFile file(QDir(root.filePath(folder)).filePath(platform::FitFileName(customer, QStringLiteral("-7.dxf"))));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << qPrintable(file.errorString());
    EXPECT_TRUE(file.fileName().endsWith(QStringLiteral("-7.dxf")));
}

} // namespace
