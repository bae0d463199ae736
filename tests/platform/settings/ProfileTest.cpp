/*
 * Checks how Profile keeps named values, grouped in sections, in an INI file: how names are
 * matched, when defaults are given, which texts survive, and when the file is rewritten. Tests
 * write through one Profile and read through another on the same path, or look at the bytes of the
 * file, so that what counts is what reached the disk. The fixture supplies the path, in a
 * temporary folder.
 */
#include "platform/settings/Profile.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

using platform::Profile;

namespace {

class ProfileTest : public testing::Test
{
protected:
    // Declared before the path, which is built from it: members are initialised in this order.
    // Each test gets a fixture of its own, so it starts without a file and the folder is removed
    // after it.
    QTemporaryDir folder;
    QString file = folder.filePath(QStringLiteral("ZEF.ini"));
};

TEST_F(ProfileTest, NamesMatchWithoutRegardToCase)
{
    Profile profile(file);
    profile.writeText(QStringLiteral("OPTIONS"), QStringLiteral("RELEASE"), QStringLiteral("1"));
    profile.writeText(QStringLiteral("Options"), QStringLiteral("Language"), QStringLiteral("Italiano"));
    // The third write hits the value of the first, although both names are spelled differently and
    // the number replaces a text.
    profile.writeInt(QStringLiteral("options"), QStringLiteral("release"), 2);

    EXPECT_EQ(profile.readInt(QStringLiteral("Options"), QStringLiteral("Release"), 0), 2);
    EXPECT_EQ(profile.readText(QStringLiteral("OPTIONS"), QStringLiteral("LANGUAGE")), u"Italiano");
    // Brings the values to disk, before a second Profile and a plain QFile look at the same path.
    profile.sync();

    // one section, and each value under the spelling it was first written with
    Profile reread(file);
    EXPECT_EQ(reread.readInt(QStringLiteral("oPtIoNs"), QStringLiteral("RELEASE"), 0), 2);
    QFile ini(file);
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    const QByteArray text = ini.readAll();
    // The bytes are checked as well, because a lookup that ignores case would hide a second
    // section that differs only in spelling.
    EXPECT_EQ(text.count("[OPTIONS]"), 1) << text.constData();
    EXPECT_FALSE(text.contains("[Options]")) << text.constData();
    EXPECT_TRUE(text.contains("RELEASE=2")) << text.constData();
}

TEST_F(ProfileTest, MissingOrUnreadableValuesGiveTheDefault)
{
    Profile profile(file);
    EXPECT_EQ(profile.readInt(QStringLiteral("Options"), QStringLiteral("Valuta"), 99), 99);
    EXPECT_EQ(profile.readText(QStringLiteral("Path"), QStringLiteral("BmpPath"), QStringLiteral("x")), u"x");
    // Reading with a default must not store that default: the value is still missing after the
    // read above.
    EXPECT_FALSE(profile.contains(QStringLiteral("Path"), QStringLiteral("BmpPath")));

    profile.writeText(QStringLiteral("Options"), QStringLiteral("Valuta"), QStringLiteral("euro"));
    // "euro" is there but is not a number, so the caller's 7 comes back, not 0.
    EXPECT_EQ(profile.readInt(QStringLiteral("Options"), QStringLiteral("Valuta"), 7), 7);
    // an empty text is a value that exists
    profile.writeText(QStringLiteral("Options"), QStringLiteral("UserEMail"), QString());
    EXPECT_TRUE(profile.contains(QStringLiteral("options"), QStringLiteral("useremail")));
    // The null QString written above reads back as an empty text; the default "d" is for missing
    // values only.
    EXPECT_EQ(profile.readText(QStringLiteral("Options"), QStringLiteral("UserEMail"), QStringLiteral("d")), u"");
}

TEST_F(ProfileTest, TextsKeepCommasBlanksAndBackslashes)
{
    {
        // This Profile ends with the block, without a call of sync, and the next one must still
        // find the values.
        Profile profile(file);
        profile.writeText(QStringLiteral("Options"), QStringLiteral("Skip defval on reports"), QStringLiteral("a, b; c"));
        profile.writeText(QStringLiteral("Path"), QStringLiteral("Old"), QStringLiteral(".\\archivi\\"));
        profile.writeInt(QStringLiteral("Options"), QStringLiteral("Negative"), -5);
    }
    Profile profile(file);
    EXPECT_EQ(profile.readText(QStringLiteral("Options"), QStringLiteral("Skip defval on reports")), u"a, b; c");
    EXPECT_EQ(profile.readText(QStringLiteral("Path"), QStringLiteral("Old")), u".\\archivi\\");
    EXPECT_EQ(profile.readInt(QStringLiteral("Options"), QStringLiteral("Negative"), 0), -5);
}

// Start-up writes its version values on every run: written again unchanged, they leave the file as
// it was (its comments and layout too), and it is written once a value changes.
TEST_F(ProfileTest, TheSameValuesAgainLeaveTheFileAsItWas)
{
    // A comment, blank lines and the blanks around one "=" are details that a rewrite from the
    // bare values would be likely to change.
    const QByteArray handWritten = "; kept by hand\n[Settings]\nVersion=Rel. 5.00\n\n[OPTIONS]\nVERSION = 100\nRELEASE=1\n";
    {
        QFile ini(file);
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write(handWritten);
    }
    // Opens the file anew at each call to see its present bytes. If it cannot be opened, the empty
    // result fails the comparisons.
    const auto fileText = [this] {
        QFile ini(file);
        return ini.open(QIODevice::ReadOnly) ? ini.readAll() : QByteArray();
    };
    {
        Profile profile(file);
        profile.writeText(QStringLiteral("Settings"), QStringLiteral("Version"), QStringLiteral("Rel. 5.00"));
        // Equal means equal as stored: the number 100 against the text "100", with section and
        // name in another case than in the file.
        profile.writeInt(QStringLiteral("Options"), QStringLiteral("Version"), 100);
        profile.writeText(QStringLiteral("OPTIONS"), QStringLiteral("release"), QStringLiteral("1"));
        profile.sync();
    }
    EXPECT_EQ(fileText(), handWritten);

    Profile profile(file);
    profile.writeInt(QStringLiteral("OPTIONS"), QStringLiteral("RELEASE"), 2);
    profile.sync();
    EXPECT_TRUE(fileText().contains("RELEASE=2")) << fileText().constData();
    // The rewrite for one changed value must keep the values of the other section.
    EXPECT_EQ(Profile(file).readText(QStringLiteral("Settings"), QStringLiteral("Version")), u"Rel. 5.00");
}

} // namespace
