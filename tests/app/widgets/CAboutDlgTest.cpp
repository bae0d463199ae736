/*
 * Checks the line that CAboutDlg::ReleaseLine builds from the version setting, the version of a
 * program file and its modification time, and that the dialog shows that same line. The fixture
 * gives each test an empty profile and the C time locale, and puts the previous ones back
 * afterwards.
 */
#include "app/widgets/CAboutDlg.h"

#include "platform/settings/Profile.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryDir>
#include <clocale>
#include <string>

namespace {

// The About box reads its settings from a profile of its own, and prints dates as the C
// library does in the "C" locale.
class AboutBoxTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        platform::useProfileFile(folder.filePath(QStringLiteral("ZEF.ini")));
        std::setlocale(LC_TIME, "C");
    }
    void TearDown() override
    {
        std::setlocale(LC_TIME, previousTimeLocale.c_str());
        platform::useProfileFile(previousProfile);
    }

    // "%c" of the C locale: "Mon Mar  4 09:05:07 2024"
    static QString CDateTime(const QDateTime& local)
    {
        // The day is padded with a blank to two places, which the pattern of QLocale cannot do:
        // the 4th becomes " 4", so two blanks follow the month.
        return QLocale::c().toString(local, QStringLiteral("ddd MMM ")) + QStringLiteral("%1").arg(local.date().day(), 2)
            + QLocale::c().toString(local, QStringLiteral(" HH:mm:ss yyyy"));
    }

    static QString Program() { return QCoreApplication::applicationFilePath(); }

    QTemporaryDir folder;
    // Initialised while the fixture is constructed, before SetUp() switches the profile, so it
    // holds the one TearDown() must restore.
    QString previousProfile = platform::profile().fileName();
    // A null locale only asks for the current name. It is copied because a later setlocale may
    // overwrite the text behind the returned pointer.
    std::string previousTimeLocale = std::setlocale(LC_TIME, nullptr);
};

} // namespace

TEST_F(AboutBoxTest, TheReleaseLineOfTheRunningProgram)
{
    platform::profile().writeText(QStringLiteral("Settings"), QStringLiteral("Version"),
                                  QStringLiteral("Rel. 5.00 26-09-2022"));

    EXPECT_EQ(CAboutDlg::ReleaseLine(Program()),
              QStringLiteral("Rel. 5.00 26-09-2022 - Internal Release: " ZEF_VERSION " Date ")
                  + CDateTime(QFileInfo(Program()).lastModified()));

    const CAboutDlg about;
    EXPECT_EQ(about.windowTitle(), QStringLiteral("  "));
    EXPECT_EQ(about.releaseText(), CAboutDlg::ReleaseLine(Program()));
}

TEST_F(AboutBoxTest, WithoutTheVersionSettingTheLineBeginsWithTheRelease)
{
    // The profile file is new and holds no setting, so nothing stands before the separator, which
    // is still written.
    EXPECT_TRUE(CAboutDlg::ReleaseLine(Program()).startsWith(QStringLiteral(" - Internal Release: " ZEF_VERSION " Date ")));
}

TEST_F(AboutBoxTest, AFileWithoutAVersionShowsOnlyItsDate)
{
    const QString path = folder.filePath(QStringLiteral("zef"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a program");
    // The bytes must be in the file before its time is set, as writing them later would replace
    // that time with the present one.
    ASSERT_TRUE(file.flush());
    ASSERT_TRUE(file.setFileTime(QDateTime(QDate(2024, 3, 4), QTime(9, 5, 7)), QFileDevice::FileModificationTime));
    file.close();

    EXPECT_EQ(CAboutDlg::ReleaseLine(path), QStringLiteral("Not available Date Mon Mar  4 09:05:07 2024"));
}

TEST_F(AboutBoxTest, AMissingProgramFileIsNotAvailable)
{
    EXPECT_EQ(CAboutDlg::ReleaseLine(folder.filePath(QStringLiteral("missing"))), QStringLiteral("Not available"));
}
