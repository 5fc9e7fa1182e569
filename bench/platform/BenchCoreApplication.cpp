/*
 * Builds one static QCoreApplication, with static arguments because Qt keeps referring to them.
 */
#include "BenchCoreApplication.h"

#include <QCoreApplication>

void ensureBenchApplication()
{
    static int argc = 1;
    static char name[] = "platform_bench";
    static char *argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
}
