// Feeds mutated DXF files (the committed test files and, when python3-ezdxf is installed, the
// files make_corpus.py writes; cut short, with huge numbers, letters in
// code lines, NUL bytes, lone CRs and "1e999") to the reader and to both imports for a number
// of seconds (first argument, default 3). A crash, hang or sanitizer report fails, and so does a
// layer or part that gets a coordinate that is not finite.
#include "CZqCurve.h"
#include "CZqLayer.h"
#include "CZqPartDatas.h"
#include "CZqText.h"
#include "DxfTestFiles.h"
#include "QoFileIODll.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <cmath>
#include <cstdio>

namespace {

QList<QByteArray> Seeds(const QString &corpusFolder)
{
    QList<QByteArray> seeds;
    QStringList folders{QStringLiteral(QELVO_TEST_DATA), QStringLiteral(QELVO_TEST_DATA "/writer")};
    QByteArray output;
    if (RunPythonScript(QStringLiteral("make_corpus.py"), {corpusFolder}, output))
        folders.append(corpusFolder);
    for (const QString &folder : folders) {
        for (const QFileInfo &info : QDir(folder).entryInfoList({QStringLiteral("*.dxf")}, QDir::Files)) {
            QFile file(info.filePath());
            if (file.open(QIODevice::ReadOnly))
                seeds.append(file.readAll());
        }
    }
    return seeds;
}

QByteArray Mutate(const QByteArray &seed, QRandomGenerator &rng)
{
    static const QByteArray replacements[] = {
        "1e999", "-1e999", "1e300",  "-1e308", "1e20",   "99999999999", "1x",
        "x1",    "nan",    "inf",    "0x1p9",  "",       "  0",         "\r",
        "TEXT",  "LINE",   "VERTEX", "SEQEND", "ENDBLK", "BLOCK",       "ENTITIES"};
    QList<QByteArray> lines = seed.split('\n');
    const int edits = 1 + int(rng.bounded(6));
    for (int i = 0; i < edits && !lines.isEmpty(); ++i) {
        const int at = int(rng.bounded(lines.size()));
        switch (rng.bounded(6)) {
        case 0:
            lines[at] = replacements[rng.bounded(int(std::size(replacements)))];
            break;
        case 1:
            lines[at].insert(int(rng.bounded(lines[at].size() + 1)), char(rng.bounded(2) ? '\0' : '\r'));
            break;
        case 2:
            lines = lines.mid(0, at);
            break;
        case 3:
            lines.insert(at, lines[int(rng.bounded(lines.size()))]);
            break;
        case 4:
            if (!lines[at].isEmpty())
                lines[at][int(rng.bounded(lines[at].size()))] = char(rng.bounded(256));
            break;
        default:
            lines.removeAt(at);
            break;
        }
    }
    return lines.join(rng.bounded(2) ? "\n" : "\r\n");
}

bool Finite(const CZqPoint &p)
{
    return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}

bool CurvesFinite(const CZqCurve &curve)
{
    for (int i = 0; i < curve.GetPtSize(); ++i) {
        if (!Finite(curve.GetPoint(i)))
            return false;
    }
    return true;
}

bool LayerFinite(CZqLayer &layer)
{
    for (int i = 0; i < layer.GetCurveApt().GetSize(); ++i) {
        if (!CurvesFinite(layer.GetCurveApt()[i]))
            return false;
    }
    for (int i = 0; i < layer.GetTextApt().GetSize(); ++i) {
        const CZqText &text = layer.GetTextApt()[i];
        if (!Finite(text.GetStartPt()) || !std::isfinite(text.GetSize()) || !std::isfinite(text.GetAngle()))
            return false;
    }
    return true;
}

bool PartFinite(const CZqPartDatas &part)
{
    for (CZqBase *object : part.GetDatasBlock().GetObjects()) {
        if (auto *curve = dynamic_cast<CZqCurve *>(object); curve && !CurvesFinite(*curve))
            return false;
        if (auto *text = dynamic_cast<CZqText *>(object); text && !Finite(text->GetStartPt()))
            return false;
    }
    return true;
}

bool Write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const double seconds = argc > 1 ? QByteArray(argv[1]).toDouble() : 3.0;
    QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath(QStringLiteral("fuzz.dxf"));

    if (!Write(path, QByteArray("0\nSECTION\n2\nENTITIES\n") + QByteArray(20 * 1024 * 1024, '7') + "\n")) {
        std::fprintf(stderr, "dxf_fuzz: cannot write %s\n", qPrintable(path));
        return 1;
    }
    CQoDXFDocument longLine;
    if (longLine.ReadFile(path) != 0 || !longLine.GetLastError().contains(QStringLiteral("16 MiB"))) {
        std::fprintf(stderr, "dxf_fuzz: a 20 MiB line was not refused\n");
        return 1;
    }

    const QList<QByteArray> seeds = Seeds(QDir(folder.path()).filePath(QStringLiteral("corpus")));
    if (seeds.isEmpty()) {
        std::fprintf(stderr, "dxf_fuzz: no seed files in %s\n", QELVO_TEST_DATA);
        return 1;
    }
    QRandomGenerator rng(20261217);
    QElapsedTimer timer;
    timer.start();
    long runs = 0;
    while (timer.elapsed() < qint64(seconds * 1000.0)) {
        const QByteArray input = Mutate(seeds[int(rng.bounded(seeds.size()))], rng);
        if (!Write(path, input))
            return 1;
        CZqLayer layer;
        CZqPartDatas part;
        GetBaseDatasFromDXF(path, &layer, int(rng.bounded(2)));
        GetPartDatasFromDXF(path, &part, 0);
        if (!LayerFinite(layer) || !PartFinite(part)) {
            std::fprintf(stderr, "dxf_fuzz: a coordinate that is not finite reached the kernel from:\n%s\n",
                         input.toHex().constData());
            return 1;
        }
        ++runs;
    }
    std::printf("dxf_fuzz: %ld inputs read from %lld seed files\n", runs, qint64(seeds.size()));
    return 0;
}
