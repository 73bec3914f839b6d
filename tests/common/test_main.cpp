// Entry of every test executable: a Qt application object (a widget one for
// the window tests) and Qt's test paths, so tests never touch the settings
// and folders of the person who runs them.

#include <QStandardPaths>
#include <gtest/gtest.h>

#ifdef BRISVEL_TEST_GUI
#include <QApplication>
using TestApplication = QApplication;
#else
#include <QCoreApplication>
using TestApplication = QCoreApplication;
#endif

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    QStandardPaths::setTestModeEnabled(true);
#ifdef BRISVEL_TEST_GUI
    // CTest lists the tests without the test environment: widget tests
    // still need no display.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
    TestApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
