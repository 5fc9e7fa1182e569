// The DXF reader and both imports. An input is written to a file and imported into a layer and
// into a part; a coordinate that is not finite reaching either ends the program. The seeds
// are the committed test files, the files make_corpus.py writes with ezdxf (when the module is
// installed) and variants of them in the shapes damaged files take: cut short, huge numbers,
// "1e999", letters in code lines, NUL bytes and lone CRs.
#include "CZqCurve.h"
#include "CZqLayer.h"
#include "CZqPartDatas.h"
#include "CZqText.h"
#include "DxfTestFiles.h"
#include "FuzzTarget.h"
#include "QoFileIODll.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

const QTemporaryDir &Folder()
{
    static QTemporaryDir folder;
    return folder;
}

bool Finite(const CZqPoint &p)
{
    return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}

bool CurveFinite(const CZqCurve &curve)
{
    for (int i = 0; i < curve.GetPtSize(); ++i) {
        if (!Finite(curve.GetPoint(i)))
            return false;
    }
    return true;
}

bool TextFinite(const CZqText &text)
{
    return Finite(text.GetStartPt()) && std::isfinite(text.GetSize()) && std::isfinite(text.GetAngle());
}

bool LayerFinite(CZqLayer &layer)
{
    for (int i = 0; i < layer.GetCurveApt().GetSize(); ++i) {
        if (!CurveFinite(layer.GetCurveApt()[i]))
            return false;
    }
    for (int i = 0; i < layer.GetTextApt().GetSize(); ++i) {
        if (!TextFinite(layer.GetTextApt()[i]))
            return false;
    }
    return true;
}

bool PartFinite(const CZqPartDatas &part)
{
    for (CZqBase *object : part.GetDatasBlock().GetObjects()) {
        if (auto *curve = dynamic_cast<CZqCurve *>(object); curve && !CurveFinite(*curve))
            return false;
        if (auto *text = dynamic_cast<CZqText *>(object); text && !TextFinite(*text))
            return false;
    }
    return true;
}

void ReadFolder(const QString &folder, QList<QByteArray> &files)
{
    for (const QFileInfo &info : QDir(folder).entryInfoList({QStringLiteral("*.dxf")}, QDir::Files)) {
        QFile file(info.filePath());
        if (file.open(QIODevice::ReadOnly))
            files.append(file.readAll());
    }
}

// The file with every line that holds a number replaced by one of the given values.
QByteArray ReplaceNumbers(const QByteArray &file, const QByteArray &value, int every)
{
    QList<QByteArray> lines = file.split('\n');
    int numbers = 0;
    for (QByteArray &line : lines) {
        bool ok = false;
        line.trimmed().toDouble(&ok);
        if (ok && ++numbers % every == 0)
            line = value;
    }
    return lines.join('\n');
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path = QDir(Folder().path()).filePath(QStringLiteral("input.dxf"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(reinterpret_cast<const char *>(data), qint64(size)) != qint64(size))
        return 0;
    file.close();
    CZqLayer layer;
    CZqPartDatas part;
    GetBaseDatasFromDXF(path, &layer, size % 2 ? 1 : 0);
    GetPartDatasFromDXF(path, &part, 0);
    if (!LayerFinite(layer) || !PartFinite(part)) {
        std::fprintf(stderr, "dxf_fuzz: a coordinate that is not finite reached the kernel\n");
        std::abort();
    }
    return 0;
}

QList<QByteArray> FuzzSeeds()
{
    QList<QByteArray> files;
    ReadFolder(QStringLiteral(QELVO_TEST_DATA), files);
    ReadFolder(QStringLiteral(QELVO_TEST_DATA "/writer"), files);
    const QString corpus = QDir(Folder().path()).filePath(QStringLiteral("corpus"));
    QByteArray output;
    if (RunPythonScript(QStringLiteral("make_corpus.py"), {corpus}, output))
        ReadFolder(corpus, files);
    QList<QByteArray> seeds = files;
    for (const QByteArray &file : files) {
        seeds.append(file.left(file.size() / 2));
        seeds.append(ReplaceNumbers(file, "1e999", 3));
        seeds.append(ReplaceNumbers(file, "-1e300", 4));
        seeds.append(ReplaceNumbers(file, "1e20", 5));
        seeds.append(ReplaceNumbers(file, "1x", 7));
        seeds.append(QByteArray(file).replace("\n1\n", QByteArray("\n1\0\n", 4)));
        seeds.append(QByteArray(file).replace('\n', '\r'));
    }
    return seeds;
}
