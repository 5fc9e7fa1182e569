#pragma once

// The benchmarks' one QCoreApplication, made on first use (process and
// socket code wants an event dispatcher).
void ensureBenchApplication();
