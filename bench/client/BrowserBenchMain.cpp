#include "RatioReporter.h"

#include <QApplication>

#include <benchmark/benchmark.h>

std::vector<std::pair<std::string, std::string>> RegisterBrowserPagingBenchmarks();
// The tables' connections close while the application lives.
void ReleaseBrowserPagingTables();

// The data browser's paging over a large file table, with the ratios of its pages against
// page 1 and of its filter run and locate against a bare count, all from the same run.
int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter(RegisterBrowserPagingBenchmarks());
    benchmark::RunSpecifiedBenchmarks(&reporter);
    ReleaseBrowserPagingTables();
    benchmark::Shutdown();
    return 0;
}
