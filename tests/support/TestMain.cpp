#include <gtest/gtest.h>

#include <QApplication>
#include <clocale>

// Every test program runs with a QApplication on the offscreen platform, so widget tests
// need no display, and with the C numeric locale that the program itself sets at start.
int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    return RUN_ALL_TESTS();
}
