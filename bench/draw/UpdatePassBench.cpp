#include "BenchApplication.h"

#include "draw/shell/FrameCommands.h"

#include <QAction>
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

namespace {

// Command numbers of a frame: the tool, look and file ranges.
std::vector<int> frameCommandNumbers()
{
    std::vector<int> numbers;
    for (int command = 32770; command < 33230; ++command)
        numbers.push_back(command);
    for (int command = 33500; command <= 33508; ++command)
        numbers.push_back(command);
    for (int command = 57600; command < 57670; ++command)
        numbers.push_back(command);
    return numbers;
}

double seconds(std::chrono::steady_clock::duration elapsed)
{
    return std::chrono::duration<double>(elapsed).count();
}

// The pass (every third command has an update handler, the looks a range) against a loop that
// sets the same states on the same actions; "ratio" is the pass's time over the loop's.
void BM_UpdatePassAgainstDirectStates(benchmark::State &state)
{
    benchApplication();
    FrameCommands commands;
    std::vector<QAction *> direct;
    int current = 33132;
    int flip = 0;
    for (const int command : frameCommandNumbers()) {
        commands.action(command);
        auto *plain = new QAction(&commands);
        direct.push_back(plain);
        if (command >= 33500 && command <= 33508) {
            plain->setCheckable(true);
            continue;
        }
        if (command % 3 == 0) {
            plain->setCheckable(true);
            commands.update(command, [&current, &flip](int id, CommandState &s) {
                s.checked = id == current;
                s.enabled = (id + flip) % 2 == 0;
            });
        }
    }
    commands.updateRange(
        33500, 33508, [&current](int id, CommandState &s) { s.checked = id == current; }, true);
    const std::vector<int> &order = commands.commands();
    double passTime = 0;
    double directTime = 0;
    for (auto _ : state) {
        ++flip;
        current = order[size_t(flip) % order.size()];
        const auto start = std::chrono::steady_clock::now();
        commands.runUpdatePass();
        const auto middle = std::chrono::steady_clock::now();
        for (size_t i = 0; i < order.size(); ++i) {
            const int id = order[i];
            QAction *plain = direct[i];
            const bool updated = id % 3 == 0 || (id >= 33500 && id <= 33508);
            const bool enabled = !updated || (id >= 33500 && id <= 33508) || (id + flip) % 2 == 0;
            if (plain->isEnabled() != enabled)
                plain->setEnabled(enabled);
            if (plain->isCheckable() && plain->isChecked() != (id == current))
                plain->setChecked(id == current);
        }
        const auto end = std::chrono::steady_clock::now();
        passTime += seconds(middle - start);
        directTime += seconds(end - middle);
        state.SetIterationTime(seconds(middle - start));
    }
    state.counters["commands"] = double(order.size());
    state.counters["ratio"] = directTime > 0 ? passTime / directTime : 0;
    state.counters["target"] = 2.0;
}
BENCHMARK(BM_UpdatePassAgainstDirectStates)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
