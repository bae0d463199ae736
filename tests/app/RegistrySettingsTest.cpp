/*
 * Checks how a settings profile is filled in: each test writes some values, runs
 * CompleteStartupSettings and compares the result. The fixture gives every test an ini file of its
 * own in a temporary folder. Results are looked at from two sides, the values stored in the
 * profile and the StartupSettings struct that the call returns.
 */
#include "app/RegistrySettings.h"
#include "platform/settings/Profile.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

using platform::Profile;

namespace {

class RegistrySettingsTest : public testing::Test
{
protected:
    QTemporaryDir folder;
    // Declared after folder because its initializer asks folder for the path; members are built in
    // order of declaration.
    Profile profile{folder.filePath(QStringLiteral("ZEF.ini"))};

    // The odd fallback is a number no test expects, so an absent key fails the comparison instead
    // of passing for a default.
    int option(const char* name, int fallback = -12345)
    {
        return profile.readInt(QStringLiteral("Options"), QString::fromLatin1(name), fallback);
    }
    QString text(const char* section, const char* name)
    {
        // The marker tells an absent key from one stored with an empty text, which is what
        // UserEMail has to be.
        return profile.readText(QString::fromLatin1(section), QString::fromLatin1(name), QStringLiteral("<absent>"));
    }
};

TEST_F(RegistrySettingsTest, AFreshProfileIsCompletedWithTheDefaults)
{
    WriteVersionValues(profile, QStringLiteral("/opt/zef"));
    const StartupSettings s = CompleteStartupSettings(profile);

    EXPECT_EQ(option("PrintScaled"), 1);
    EXPECT_EQ(option("DrawScaled"), 1);
    EXPECT_EQ(option("Valuta"), 1);
    EXPECT_EQ(option("Skip defval on reports"), 0);
    EXPECT_EQ(text("Path", "SharedMDBPathNew"), u"./archivi/");
    EXPECT_EQ(text("Path", "ReportPath"), u"./rpt/");
    EXPECT_EQ(text("Path", "DisegniPath"), u"./DWG/");
    EXPECT_EQ(text("Path", "BmpPath"), u"./bmp/");
    EXPECT_EQ(text("Options", "UserName"), u"User");
    EXPECT_EQ(text("Options", "UserEMail"), u"");
    EXPECT_EQ(text("Options", "StampaLang"), u"English");
    EXPECT_EQ(text("Options", "Language"), u"English");
    // Completing the settings does not write a provider, so the key stays absent.
    EXPECT_FALSE(profile.contains(QStringLiteral("Options"), QStringLiteral("Provider")));

    EXPECT_EQ(text("Settings", "Version"), u"Rel. 5.00 26-09-2022");
    EXPECT_EQ(text("Settings", "ExeVer"), u"1.0.0.0");
    EXPECT_EQ(text("Settings", "DBVer"), u"1.0.0.0");
    EXPECT_EQ(text("Options", "RELEASE"), u"1");
    EXPECT_EQ(option("VERSION"), 100);
    EXPECT_EQ(text("Path", "Installation"), u"/opt/zef");

    EXPECT_EQ(s.sharedDatabasePath, u"./archivi/");
    EXPECT_EQ(s.reportPath, u"./rpt/");
    EXPECT_EQ(s.drawingsPath, u"./DWG/");
    EXPECT_EQ(s.bmpPath, u"./bmp/");
    EXPECT_EQ(s.userName, u"User");
    EXPECT_EQ(s.userEMail, u"");
    EXPECT_EQ(s.languageName, u"English");
    EXPECT_EQ(s.skipDefaultValues, 0);
}

TEST_F(RegistrySettingsTest, OnlyAbsentValuesAreCompleted)
{
    struct Case { const char* name; int stored; int expected; };
    const Case cases[] = {
        {"Valuta", 3, 3}, {"Valuta", 0, 1},                // 0 counts as absent
        {"PrintScaled", 0, 0}, {"PrintScaled", 99, 1},     // only 99 does
        {"Skip defval on reports", 1, 1},
    };
    // The cases share one profile, and each overwrites its key first: Valuta is stored as 3 and
    // stays 3, then is stored as 0 and comes back as 1.
    for (const Case& c : cases) {
        profile.writeInt(QStringLiteral("Options"), QString::fromLatin1(c.name), c.stored);
        const StartupSettings s = CompleteStartupSettings(profile);
        EXPECT_EQ(option(c.name), c.expected) << c.name << " stored as " << c.stored;
        if (QByteArray(c.name) == "Skip defval on reports") {
            EXPECT_EQ(s.skipDefaultValues, 1);
        }
    }
}

TEST_F(RegistrySettingsTest, StoredTextsAreKept)
{
    // Written in another case than the other tests use; the language below is still found, so
    // section and key names match whatever their case.
    profile.writeText(QStringLiteral("OPTIONS"), QStringLiteral("language"), QStringLiteral("Italiano"));
    profile.writeText(QStringLiteral("Options"), QStringLiteral("UserName"), QStringLiteral("Anna"));
    profile.writeText(QStringLiteral("Path"), QStringLiteral("ReportPath"), QStringLiteral("/srv/rpt/"));
    const StartupSettings s = CompleteStartupSettings(profile);
    EXPECT_EQ(s.languageName, u"Italiano");
    EXPECT_EQ(s.userName, u"Anna");
    EXPECT_EQ(s.reportPath, u"/srv/rpt/");
    // The language stored as Italiano does not carry over to StampaLang, which gets its own
    // default.
    EXPECT_EQ(text("Options", "StampaLang"), u"English");
}

} // namespace
