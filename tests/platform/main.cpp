#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    // The test runner starts this binary without the test's environment, so the headless
    // platform is chosen here.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
