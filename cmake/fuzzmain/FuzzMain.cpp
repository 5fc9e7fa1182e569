// Runs a fuzz target.
//   target [seconds]            seeds, then mutated seeds for that long (default 3)
//   target FILE...              each file once (a reproducer)
//   target --write-seeds FOLDER the seeds as files
// In a fuzzer build the arguments go to libFuzzer instead: a leading number of seconds becomes
// -max_total_time, and without a corpus folder or input files the seeds are written to a
// temporary corpus folder.
#include "FuzzTarget.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <cstdio>
#include <vector>

// The system's font configuration keeps its caches to the end of the process; the leak
// check of a sanitizer build is not to report them.
extern "C" const char *__lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}

#ifdef QELVO_LIBFUZZER
extern "C" int LLVMFuzzerRunDriver(int *argc, char ***argv,
                                   int (*callback)(const uint8_t *data, size_t size));
#endif

namespace {

int RunOne(const QByteArray &input)
{
    return LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t *>(input.constData()), size_t(input.size()));
}

bool WriteSeeds(const QString &folder)
{
    if (!QDir().mkpath(folder))
        return false;
    const QList<QByteArray> seeds = FuzzSeeds();
    for (qsizetype i = 0; i < seeds.size(); ++i) {
        QFile file(QDir(folder).filePath(QStringLiteral("seed-%1").arg(i)));
        if (!file.open(QIODevice::WriteOnly) || file.write(seeds.at(i)) != seeds.at(i).size())
            return false;
    }
    return true;
}

bool IsNumber(const char *text)
{
    bool ok = false;
    QByteArray(text).toDouble(&ok);
    return ok;
}

#ifndef QELVO_LIBFUZZER
QByteArray Mutate(const QList<QByteArray> &seeds, QRandomGenerator &rng)
{
    QByteArray b = seeds.at(qsizetype(rng.bounded(quint32(seeds.size()))));
    const int edits = 1 + int(rng.bounded(8));
    for (int i = 0; i < edits; ++i) {
        const int pos = b.isEmpty() ? 0 : int(rng.bounded(quint32(b.size())));
        switch (rng.bounded(6)) {
        case 0:
            if (!b.isEmpty())
                b[pos] = char(rng.bounded(256));
            break;
        case 1:
            if (!b.isEmpty())
                b[pos] = char(0xFF);
            break;
        case 2:
            b.truncate(pos);
            break;
        case 3: {
            const QByteArray &other = seeds.at(qsizetype(rng.bounded(quint32(seeds.size()))));
            const int from = other.isEmpty() ? 0 : int(rng.bounded(quint32(other.size())));
            b.insert(pos, other.mid(from, int(rng.bounded(64))));
            break;
        }
        case 4:
            b.remove(pos, int(rng.bounded(16)));
            break;
        default:
            b.insert(pos, char(rng.bounded(256)));
            break;
        }
    }
    return b;
}

int RunPlain(int argc, char **argv)
{
    if (argc > 1 && !IsNumber(argv[1])) {
        for (int i = 1; i < argc; ++i) {
            QFile file(QFile::decodeName(argv[i]));
            if (!file.open(QIODevice::ReadOnly)) {
                std::fprintf(stderr, "cannot read %s\n", argv[i]);
                return 1;
            }
            RunOne(file.readAll());
        }
        return 0;
    }
    const double seconds = argc > 1 ? QByteArray(argv[1]).toDouble() : 3.0;
    const QList<QByteArray> seeds = FuzzSeeds();
    for (const QByteArray &seed : seeds)
        RunOne(seed);
    QRandomGenerator rng(20201207);
    QElapsedTimer timer;
    timer.start();
    long runs = 0;
    while (timer.elapsed() < qint64(seconds * 1000.0)) {
        RunOne(Mutate(seeds, rng));
        ++runs;
    }
    std::printf("%s: %ld mutated inputs read\n", qPrintable(QFileInfo(QFile::decodeName(argv[0])).fileName()),
                runs);
    return 0;
}

#else
int RunLibFuzzer(int argc, char **argv)
{
    std::vector<QByteArray> owned;
    bool hasInputs = false;
    for (int i = 1; i < argc; ++i) {
        if (i == 1 && IsNumber(argv[i])) {
            owned.push_back("-max_total_time=" + QByteArray(argv[i]));
            continue;
        }
        owned.push_back(argv[i]);
        hasInputs = hasInputs || argv[i][0] != '-';
    }
    QTemporaryDir corpus;
    if (!hasInputs) {
        if (!corpus.isValid() || !WriteSeeds(corpus.path()))
            return 1;
        owned.push_back(QFile::encodeName(corpus.path()));
    }
    std::vector<char *> arguments{argv[0]};
    for (QByteArray &argument : owned)
        arguments.push_back(argument.data());
    arguments.push_back(nullptr);
    int count = int(arguments.size()) - 1;
    char **list = arguments.data();
    return LLVMFuzzerRunDriver(&count, &list, LLVMFuzzerTestOneInput);
}
#endif

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc == 3 && QByteArray(argv[1]) == "--write-seeds")
        return WriteSeeds(QFile::decodeName(argv[2])) ? 0 : 1;
#ifdef QELVO_LIBFUZZER
    return RunLibFuzzer(argc, argv);
#else
    return RunPlain(argc, argv);
#endif
}
