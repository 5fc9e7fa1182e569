// Stands in for the office program and for qelvo-xls-cells in the tests of hostile .xls files:
// QELVO_STAND_IN_FAULT says how it fails, as a reader fails on such a file: "segv" (a bad
// read), "abort" (what a heap check does), "stack" (endless recursion), "hang", "hog" (memory
// without end), "flood" (output without end) or "junk" (a damaged reply).
#include <QByteArray>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

namespace {

int Deeper(int depth)
{
    volatile char room[4096];
    room[0] = char(depth);
    return depth >= 0 ? Deeper(depth + 1) + room[0] : 0;
}

} // namespace

int main(int argc, char **)
{
    if (argc < 2)
        return 2;
    const QByteArray word = qgetenv("QELVO_STAND_IN_FAULT");
    if (word == "segv")
        std::raise(SIGSEGV);
    if (word == "abort")
        std::abort();
    if (word == "stack")
        return Deeper(0);
    if (word == "hang")
        std::this_thread::sleep_for(std::chrono::hours(1));
    if (word == "hog") {
        std::vector<char *> blocks;
        for (;;) {
            char *block = static_cast<char *>(std::malloc(64 << 20));
            if (!block)
                std::abort();
            std::memset(block, 1, 64 << 20);
            blocks.push_back(block);
        }
    }
    if (word == "flood") {
        const std::vector<char> line(1 << 20, 'x');
        for (;;)
            std::fwrite(line.data(), 1, line.size(), stdout);
    }
    if (word == "junk") {
        std::fputs("QELVO-XLS-CELLS\x01junk", stdout);
        return 0;
    }
    return 1;
}
