#include "StoredFileWriter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

QByteArray storedFileWriterContentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

TEST(StoredFileWriterTest, OnlyAProjectWithAPictureGetsTheMetafileBesideIt)
{
    struct StoredFileWriterCase
    {
        QString name;
        QByteArray picture;
        QStringList files;
    };
    const StoredFileWriterCase cases[] = {
        {u"coat.prj"_s, "emf", {u"coat.emf"_s, u"coat.prj"_s}},
        {u"coat.PRJ"_s, "emf", {u"coat.PRJ"_s, u"coat.emf"_s}},
        {u"coat.prj"_s, {}, {u"coat.prj"_s}},
        // A preview picture of another kind is no metafile.
        {u"coat.dxf"_s, "png", {u"coat.dxf"_s}},
        {u"coat.ptn"_s, "emf", {u"coat.ptn"_s}},
    };
    for (const StoredFileWriterCase &c : cases) {
        QTemporaryDir folder;
        const QString path = QDir(folder.path()).filePath(c.name);
        StoredFileWriter::writeWithPicture(path, "bytes", c.picture, QDateTime());
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files, QDir::Name), c.files) << c.name.toStdString();
        EXPECT_EQ(storedFileWriterContentOf(path), QByteArray("bytes"));
        if (c.files.size() == 2) {
            EXPECT_EQ(storedFileWriterContentOf(QDir(folder.path()).filePath(u"coat.emf"_s)), c.picture);
        }
    }
}

TEST(StoredFileWriterTest, TheMetafileReplacesTheLastExtensionOnly)
{
    EXPECT_EQ(StoredFileWriter::metafileOf(u"/w/a.b.PRJ"_s), u"/w/a.b.emf"_s);
    EXPECT_EQ(StoredFileWriter::metafileOf(u"/w/plain"_s), u"/w/plain.emf"_s);
}

} // namespace
