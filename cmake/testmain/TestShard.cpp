// Runs the tests of a GoogleTest executable once, in shards, and reports each test as a
// CTest entry of its own.
//
//   qelvo-test-shard run LOG SECONDS EXECUTABLE [ARGS...]
//     Runs the executable (its shard is chosen by GTEST_TOTAL_SHARDS and GTEST_SHARD_INDEX),
//     copies its output to the terminal and to LOG and appends how the run ended. A run that
//     takes longer than SECONDS is stopped. A failed, crashed or stopped test is reported by
//     that test's verdict; the shard itself fails when LOG cannot be written and when the
//     executable did not end with exit code 0 although no test of the log failed or was cut
//     off (a crash at exit, after its tests passed, is nobody's verdict).
//   qelvo-test-shard verdict LOG TEST
//     Prints the output of TEST from LOG and ends 0 when it passed, 77 when it was skipped
//     and 1 when it failed, crashed, was stopped or never started.
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

namespace {

constexpr const char *kShardEnd = "[ SHARD END ] ";
constexpr int kSkipped = 77;

double secondsSince(const timespec &start)
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return double(now.tv_sec - start.tv_sec) + double(now.tv_nsec - start.tv_nsec) / 1e9;
}

void writeAll(int fd, const char *data, size_t size)
{
    while (size > 0) {
        const ssize_t written = write(fd, data, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return;
        data += written;
        size -= size_t(written);
    }
}

// Copies the child's output until it closes its end or the time is up; true when it closed.
bool copyOutput(int from, std::ofstream &log, double limitSeconds)
{
    timespec start{};
    clock_gettime(CLOCK_MONOTONIC, &start);
    std::vector<char> buffer(1 << 16);
    for (;;) {
        const double left = limitSeconds - secondsSince(start);
        if (left <= 0)
            return false;
        pollfd waitFor{from, POLLIN, 0};
        const int ready = poll(&waitFor, 1, int(left * 1000) + 1);
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            continue;
        const ssize_t got = read(from, buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return true;
        writeAll(STDOUT_FILENO, buffer.data(), size_t(got));
        log.write(buffer.data(), got);
        log.flush();
    }
}

bool startsWith(const std::string &text, const std::string &prefix)
{
    return text.compare(0, prefix.size(), prefix) == 0;
}

// True when a test's verdict in the log already tells that the run went wrong: a test failed,
// or one started and never ended.
bool aTestAccountsForTheEnd(const char *logPath)
{
    std::ifstream log(logPath, std::ios::binary);
    std::string line;
    bool running = false;
    while (std::getline(log, line)) {
        if (startsWith(line, "[  FAILED  ] "))
            return true;
        if (startsWith(line, "[ RUN      ] "))
            running = true;
        else if (startsWith(line, "[       OK ] ") || startsWith(line, "[  SKIPPED ] "))
            running = false;
    }
    return running;
}

int runShard(const char *logPath, double limitSeconds, char **command)
{
    std::ofstream log(logPath, std::ios::binary | std::ios::trunc);
    if (!log) {
        std::cerr << "cannot write the shard log " << logPath << '\n';
        return 1;
    }
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        std::cerr << "pipe: " << std::strerror(errno) << '\n';
        return 1;
    }
    const pid_t child = fork();
    if (child == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(pipeEnds[1], STDOUT_FILENO);
        dup2(pipeEnds[1], STDERR_FILENO);
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        execv(command[0], command);
        std::fprintf(stderr, "cannot start %s: %s\n", command[0], std::strerror(errno));
        _exit(127);
    }
    close(pipeEnds[1]);
    const bool finished = child > 0 && copyOutput(pipeEnds[0], log, limitSeconds);
    close(pipeEnds[0]);

    std::ostringstream end;
    end << kShardEnd;
    bool endedCleanly = false;
    if (child < 0) {
        end << "could not start: " << std::strerror(errno);
    } else {
        if (!finished)
            kill(child, SIGKILL);
        int status = 0;
        while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
        if (!finished)
            end << "stopped after " << limitSeconds << " s";
        else if (WIFSIGNALED(status))
            end << "killed by signal " << WTERMSIG(status) << " (" << strsignal(WTERMSIG(status)) << ")";
        else
            end << "exit code " << WEXITSTATUS(status);
        endedCleanly = finished && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    log << '\n' << end.str() << '\n';
    std::cout << '\n' << end.str() << '\n';
    if (!log.good())
        return 1;
    log.close();
    if (!endedCleanly && !aTestAccountsForTheEnd(logPath)) {
        std::cout << "The executable did not end cleanly although none of its tests failed.\n";
        return 1;
    }
    return 0;
}

// The line that ends a test's block names it and then its time: "[       OK ] A.b (3 ms)".
bool endsTest(const std::string &line, const std::string &marker, const std::string &test)
{
    const std::string head = marker + test;
    return startsWith(line, head) && (line.size() == head.size() || line[head.size()] == ' ');
}

int printVerdict(const char *logPath, const std::string &test)
{
    std::ifstream log(logPath, std::ios::binary);
    if (!log) {
        std::cout << test << ": its shard wrote no log (" << logPath << ")\n";
        return 1;
    }
    const std::string run = "[ RUN      ] " + test;
    std::string line, seed, shardEnd, block;
    bool inTest = false;
    int verdict = -1;
    while (std::getline(log, line)) {
        if (startsWith(line, "Note: Randomizing tests' orders with a seed of "))
            seed = line;
        else if (startsWith(line, kShardEnd))
            shardEnd = line.substr(std::strlen(kShardEnd));
        if (verdict >= 0)
            continue;
        if (!inTest) {
            if (line == run) {
                inTest = true;
                block = line + '\n';
            }
            continue;
        }
        block += line + '\n';
        if (endsTest(line, "[       OK ] ", test))
            verdict = 0;
        else if (endsTest(line, "[  SKIPPED ] ", test))
            verdict = kSkipped;
        else if (endsTest(line, "[  FAILED  ] ", test))
            verdict = 1;
    }
    std::cout << block;
    if (verdict == 1 && !seed.empty())
        std::cout << "(shard log " << logPath << "; " << seed << ")\n";
    if (verdict >= 0)
        return verdict;
    if (inTest)
        std::cout << "\nThe shard ended while this test ran: " << shardEnd << "\n(shard log " << logPath
                  << ")\n";
    else
        std::cout << test << " did not run: its shard ended before it (" << shardEnd << "; shard log "
                  << logPath << ")\n";
    return 1;
}

} // namespace

int main(int argc, char **argv)
{
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "run" && argc > 4)
        return runShard(argv[2], std::atof(argv[3]), argv + 4);
    if (mode == "verdict" && argc == 4)
        return printVerdict(argv[2], argv[3]);
    std::cerr << "usage: qelvo-test-shard run LOG SECONDS EXECUTABLE [ARGS...]\n"
                 "       qelvo-test-shard verdict LOG TEST\n";
    return 2;
}
