#include <gtest/gtest.h>

#include "casing/OfferCasing.h"
#include "platform/settings/Profile.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <clocale>

namespace {

// A test program runs many tests in one process: each suite starts from the locale and current
// folder the program started with, whatever the suite before it left behind (a suite may set
// them up for its tests itself).
class ProcessStateReset : public testing::EmptyTestEventListener
{
public:
    void OnTestSuiteStart(const testing::TestSuite&) override
    {
        QLocale::setDefault(m_locale);
        std::setlocale(LC_NUMERIC, "C");
        QDir::setCurrent(m_folder);
    }

private:
    const QLocale m_locale;
    const QString m_folder = QDir::currentPath();
};

} // namespace

// Every test program runs with a QApplication on the offscreen platform, so widget tests
// need no display, and with the C numeric locale that the program itself sets at start. The
// program's profile and cache folder are folders of the test run, so no test writes the user's
// settings or cached pictures. The offers compute their casing as the program's do.
int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const QTemporaryDir cacheFolder;
    qputenv("XDG_CACHE_HOME", QFile::encodeName(cacheFolder.path()));
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    CasingService::SetDefault(&OfferCasing::Instance());
    const QTemporaryDir profileFolder;
    platform::useProfileFile(profileFolder.filePath(QStringLiteral("ZEF.ini")));
    testing::UnitTest::GetInstance()->listeners().Append(new ProcessStateReset);
    const int result = RUN_ALL_TESTS();
    platform::profile().sync(); // while its folder is still there
    return result;
}
