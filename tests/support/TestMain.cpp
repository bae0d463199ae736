#include <gtest/gtest.h>

#include "platform/settings/Profile.h"

#include <QApplication>
#include <QTemporaryDir>
#include <clocale>

// Every test program runs with a QApplication on the offscreen platform, so widget tests
// need no display, and with the C numeric locale that the program itself sets at start. The
// program's profile is a file of the test run, so no test writes the user's settings.
int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    const QTemporaryDir profileFolder;
    platform::useProfileFile(profileFolder.filePath(QStringLiteral("ZEF.ini")));
    const int result = RUN_ALL_TESTS();
    platform::profile().sync(); // while its folder is still there
    return result;
}
