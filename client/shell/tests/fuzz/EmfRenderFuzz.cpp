// Metafiles: any bytes drawn as a metafile. The picture is either none or one that fits the
// limit; nothing crashes or hangs.
#include "EmfRenderer.h"
#include "FuzzTarget.h"

#include <QFile>

#include <cstdio>
#include <cstdlib>

QList<QByteArray> FuzzSeeds()
{
    QList<QByteArray> seeds;
    for (const char *name : {"box.emf", "wide.emf"}) {
        QFile file(QStringLiteral(QELVO_TEST_DATA "/") + QLatin1String(name));
        if (file.open(QIODevice::ReadOnly))
            seeds.append(file.readAll());
    }
    return seeds;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QImage picture = RenderEmf(bytes, 200);
    if (!picture.isNull() && (picture.width() > 200 || picture.height() > 200)) {
        std::fprintf(stderr, "emf_fuzz: a picture of %d x %d\n", picture.width(), picture.height());
        std::abort();
    }
    return 0;
}
