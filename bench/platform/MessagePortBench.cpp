/*
 * Times messages answered by a helper process. The helper's first output line carries its window
 * handle, the loop sends to that handle and stores one time per send, and the median of these
 * decides whether the run passes. Without a helper path at build time the benchmark is skipped.
 */
#include "BenchCoreApplication.h"
#include "MessagePort.h"

#include <QElapsedTimer>
#include <QProcess>

#include <algorithm>
#include <benchmark/benchmark.h>
#include <vector>

namespace {

constexpr quint32 EchoMessage = 40001; // the helper answers wParam * 1000 + lParam
constexpr quint32 QuitMessage = 40005;
constexpr double MedianTargetMs = 1.0;

void BM_SendMessageRoundTrip(benchmark::State &state)
{
#ifndef PLATFORM_TEST_HELPER
    state.SkipWithError("the test helper program is not built");
    return;
#else
    ensureBenchApplication();
    QProcess helper;
    helper.start(QStringLiteral(PLATFORM_TEST_HELPER), {QStringLiteral("port")});
    if (!helper.waitForStarted(5000) || !helper.waitForReadyRead(5000)) {
        state.SkipWithError("the helper did not start");
        return;
    }
    // The number starts after the line's first seven characters.
    const WindowHandle handle = helper.readLine().trimmed().mid(7).toInt();
    std::vector<qint64> nanoseconds;
    QElapsedTimer clock;
    for (auto _ : state) {
        clock.start();
        const MessagePort::SendResult result = MessagePort::SendMessage(handle, EchoMessage, 2, 3, 5000);
        nanoseconds.push_back(clock.nsecsElapsed());
        // The values sent make 2 * 1000 + 3 = 2003, which shows that both arguments and the answer
        // came through.
        if (!result.delivered() || result.result != 2003) {
            state.SkipWithError("a round trip failed");
            // Leaves the loop instead of returning, so the helper is still told to quit.
            break;
        }
    }
    MessagePort::PostMessage(handle, QuitMessage);
    helper.waitForFinished(5000);
    if (nanoseconds.empty())
        return;
    // Puts only the middle element in its sorted place; of four samples it is the one at index 2,
    // the upper middle.
    std::nth_element(nanoseconds.begin(), nanoseconds.begin() + nanoseconds.size() / 2, nanoseconds.end());
    const double medianMs = nanoseconds[nanoseconds.size() / 2] / 1e6;
    state.counters["median_ms"] = medianMs;
    // A failed run prints no counters: the error names the median.
    if (medianMs >= MedianTargetMs)
        state.SkipWithError(QStringLiteral("median round trip %1 ms is not below %2 ms")
                                .arg(medianMs, 0, 'f', 3)
                                .arg(MedianTargetMs)
                                .toStdString()
                                .c_str());
#endif
}
BENCHMARK(BM_SendMessageRoundTrip)->Unit(benchmark::kMicrosecond)->UseRealTime();

} // namespace
