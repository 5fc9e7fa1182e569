#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

// The headless platform cannot raise windows and says so for every toast shown; the rest of
// the log goes through.
QtMessageHandler platformHandler = nullptr;

void withoutRaiseWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message == QLatin1String("This plugin does not support raise()"))
        return;
    platformHandler(type, context, message);
}

} // namespace

// The application lives on this stack: it must be gone before Qt's own globals at exit.
int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    platformHandler = qInstallMessageHandler(withoutRaiseWarnings);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
