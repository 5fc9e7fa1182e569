// GoogleTest entry point for tests that need a QApplication (widgets, timers, sockets).
// Each test process gets a program folder and drive root of its own, so tests run in
// parallel never share the settings files written there.
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    std::unique_ptr<QTemporaryDir> driveRoot;
    if (qEnvironmentVariableIsEmpty("QELVO_HOME")) {
        driveRoot =
            std::make_unique<QTemporaryDir>(QDir::temp().filePath(QStringLiteral("qelvo-test-XXXXXX")));
        if (driveRoot->isValid() && QDir(driveRoot->path()).mkdir(QStringLiteral("bin")))
            qputenv("QELVO_HOME", QDir(driveRoot->path()).filePath(QStringLiteral("bin")).toLocal8Bit());
    }
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
