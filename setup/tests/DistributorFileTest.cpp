#include "DistributorFile.h"
#include "platform/CodePage.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

namespace {

QByteArray fixture()
{
    QFile file(QStringLiteral(QELVO_TEST_DATA "/Distribute.dat"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString written(const QTemporaryDir &folder, const QByteArray &bytes)
{
    const QString path = folder.filePath(QStringLiteral("Distribute.dat"));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
    return path;
}

} // namespace

// The fixture was made with python3 (texts in GBK, sizes packed with struct '<q').
TEST(DistributorFile, ReadsTextsAndPictures)
{
    DistributorFile file;
    ASSERT_TRUE(file.load(QStringLiteral(QELVO_TEST_DATA "/Distribute.dat"), CodePage("CP936")));
    EXPECT_EQ(file.title(), QStringLiteral("经销商：青禾服装软件"));
    EXPECT_EQ(file.contact(), QStringLiteral("电话 021-5550100"));
    EXPECT_EQ(file.notice(), QStringLiteral("QQ 10001"));
    EXPECT_EQ(file.pictureA(), QByteArray("\xff\xd8"
                                          "AAAA\xff\xd9"));
    EXPECT_EQ(file.pictureB(), QByteArray("\xff\xd8"
                                          "BBBBBB\xff\xd9"));
}

TEST(DistributorFile, MalformedFilesGiveNothing)
{
    QTemporaryDir folder;
    const QByteArray good = fixture();
    ASSERT_EQ(good.size(), 2728 + 8 + 10);
    QByteArray hugeSize = good;
    qToLittleEndian<qint64>(Q_INT64_C(1) << 40, hugeSize.data() + 2720);
    QByteArray negativeSize = good;
    qToLittleEndian<qint64>(-5, negativeSize.data() + 2712);
    const QByteArray cases[] = {QByteArray(), good.left(2727), good.left(good.size() - 1), hugeSize,
                                negativeSize};
    for (const QByteArray &bytes : cases) {
        DistributorFile file;
        EXPECT_FALSE(file.load(written(folder, bytes), CodePage("CP936"))) << bytes.size();
        EXPECT_TRUE(file.title().isEmpty());
        EXPECT_TRUE(file.pictureB().isEmpty());
    }
    DistributorFile missing;
    EXPECT_FALSE(missing.load(folder.filePath(QStringLiteral("none.dat")), CodePage("CP936")));
}
