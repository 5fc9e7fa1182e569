#include "DistributorFile.h"
#include "DistributorTextUnscramble.h"
#include "platform/CodePage.h"

#include <QFile>
#include <QImage>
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

// The fixtures were made by data/make_distributor.py with its own scramble (texts) and
// struct (sizes); the pictures are PNG files.
TEST(DistributorFile, ReadsScrambledTextsAndPictures)
{
    DistributorFile file;
    ASSERT_TRUE(file.load(QStringLiteral(QELVO_TEST_DATA "/Distribute.dat"), CodePage("CP936")));
    EXPECT_TRUE(file.error().isEmpty());
    EXPECT_EQ(file.title(), QStringLiteral("经销商：青禾服装软件"));
    EXPECT_EQ(file.contact(), QStringLiteral("12345678"));
    EXPECT_EQ(file.group(), QStringLiteral("87654321"));
    EXPECT_EQ(file.groupDescription(), QStringLiteral("青禾用户交流群\r\n欢迎加入"));
    EXPECT_EQ(file.notice(), QStringLiteral("http://www.example.com/qinghe"));
    EXPECT_EQ(QImage::fromData(file.pictureA()).size(), QSize(300, 200));
    EXPECT_EQ(QImage::fromData(file.pictureB()).size(), QSize(344, 75));
}

TEST(DistributorFile, TrailingDigitsOfAnIncompleteGroupAreIgnored)
{
    DistributorFile file;
    ASSERT_TRUE(file.load(QStringLiteral(QELVO_TEST_DATA "/Distribute-4n3.dat"), CodePage("CP936")));
    EXPECT_EQ(file.contact(), QStringLiteral("12345"));
    EXPECT_EQ(file.group(), QStringLiteral("87654321"));
}

TEST(DistributorFile, ANonHexFieldEmptiesOnlyItself)
{
    using Field = DistributorFile::Field;
    DistributorFile file;
    ASSERT_TRUE(file.load(QStringLiteral(QELVO_TEST_DATA "/Distribute-nonhex.dat"), CodePage("CP936")));
    EXPECT_EQ(file.error(), QStringLiteral("'ZZ12' is not a valid integer value"));
    EXPECT_EQ(file.errorOf({Field::Group}), file.error());
    EXPECT_TRUE(file.errorOf({Field::Title, Field::Contact, Field::Notice}).isEmpty());
    EXPECT_TRUE(file.group().isEmpty());
    EXPECT_EQ(file.contact(), QStringLiteral("12345678"));
    EXPECT_EQ(file.groupDescription(), QStringLiteral("青禾用户交流群\r\n欢迎加入"));
    EXPECT_EQ(file.title(), QStringLiteral("经销商：青禾服装软件"));
    EXPECT_EQ(file.notice(), QStringLiteral("http://www.example.com/qinghe"));
    EXPECT_EQ(QImage::fromData(file.pictureA()).size(), QSize(300, 200));
    EXPECT_EQ(QImage::fromData(file.pictureB()).size(), QSize(344, 75));
}

TEST(DistributorTextUnscramble, BothDirections)
{
    const QString plain = QStringLiteral("青禾ABCDEF青禾XY");
    const QString scrambled = DistributorTextUnscramble(plain, 1).value();
    EXPECT_EQ(scrambled.size(), 4 * plain.size());
    EXPECT_EQ(scrambled, scrambled.toUpper());
    EXPECT_EQ(scrambled.mid(0, 8), scrambled.mid(32, 8)) << "the table repeats every eight characters";
    EXPECT_EQ(DistributorTextUnscramble(scrambled.toLower(), 0).value(), plain);
    EXPECT_EQ(DistributorTextUnscramble(QString(), 0).value(), QString());
    EXPECT_EQ(DistributorTextUnscramble(QString(), 1).value(), QString());
    QString error;
    EXPECT_FALSE(DistributorTextUnscramble(QStringLiteral("0x12"), 0, &error));
    EXPECT_FALSE(DistributorTextUnscramble(QStringLiteral("+123"), 0, &error));
}

TEST(DistributorFile, MalformedFilesGiveNothing)
{
    QTemporaryDir folder;
    const QByteArray good = fixture();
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
