/*
 * Moves blobs between the iFile column of TBX_File and files, memory streams and variants. Four
 * rows, a to d, hold a short, a long, an empty and a null blob, and the tests count on those sizes
 * and that order. Outcomes are told apart by the bytes that arrive, by the number of recorded
 * message boxes and by whether the recordset is still open.
 */
#include "SqlDbFixture.h"

#include <QDir>
#include <QFile>

namespace {

// Builds a repeatable pattern in which byte i is i * 7 + 3 cut to eight bits: 3, 10, 17 and so on.
// It repeats only after 256 bytes, because 7 and 256 share no factor, so a copy shifted by fewer
// bytes does not compare equal.
QByteArray bytesOf(int size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        bytes[i] = char(i * 7 + 3);
    return bytes;
}

class BlobFiles : public SqlDbFixture
{
protected:
    void fill() override
    {
        // A null that still carries the byte array type: row d binds a null blob, while row c
        // binds one of length zero.
        const QVariant null(QMetaType::fromType<QByteArray>());
        const struct
        {
            const char *mid;
            QVariant name;
            QVariant blob;
        } rows[] = {{"a", QStringLiteral("A"), bytesOf(10)},
                    {"b", QStringLiteral("B"), bytesOf(3000)},
                    {"c", QStringLiteral("../C"), QByteArray("", 0)},
                    {"d", QVariant(QMetaType::fromType<QString>()), null}};
        for (const auto &row : rows)
            run(QStringLiteral("INSERT INTO TBX_File (MID, cFileName, iFile) VALUES (?, ?, ?)"),
                {QString::fromUtf8(row.mid), row.name, row.blob});
    }
    QString path(const QString &name) const { return folder.filePath(name); }
    // Gives the word missing for a file that cannot be opened, so an absent file and an empty one
    // compare differently. The checks for empty output depend on this.
    QByteArray fileBytes(const QString &name) const
    {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("missing");
    }
    void writeFile(const QString &name, const QByteArray &bytes)
    {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QByteArray storedBlob(const char *mid)
    {
        return scalar(QStringLiteral("SELECT iFile FROM TBX_File WHERE MID = ?"), {QString::fromUtf8(mid)})
            .toByteArray();
    }
    const QString one = QStringLiteral("SELECT * FROM TBX_File WHERE MID = ?");
};

TEST_P(BlobFiles, FileIntoBlobAndBackOut)
{
    // The three sizes go into the same row one after the other, so the empty file has to replace
    // 70000 stored bytes and the single byte has to replace an empty blob.
    const struct
    {
        const char *name;
        int size;
    } cases[] = {{"big", 70000}, {"empty", 0}, {"small", 1}};
    for (const auto &c : cases) {
        const QString name = QString::fromUtf8(c.name);
        writeFile(name, bytesOf(c.size));
        db.UpDateDBStreamFile(path(name), one, QStringLiteral("iFile"), QVariantList{QStringLiteral("a")});
        EXPECT_FALSE(db.IsOpen()) << c.name;
        EXPECT_EQ(storedBlob("a"), bytesOf(c.size)) << c.name;
        // These 35 bytes would still show behind the empty and the one-byte blob if the output
        // file were not cut before writing.
        writeFile(QStringLiteral("out"), "old content, longer than some blobs");
        db.ReadDBStreamFile(folder.path() + QLatin1Char('/'), QStringLiteral("out"), one,
                            QStringLiteral("iFile"), QVariantList{QStringLiteral("a")});
        EXPECT_EQ(fileBytes(QStringLiteral("out")), bytesOf(c.size)) << c.name;
    }
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

// A missing source file leaves the blob alone and shows nothing. A missing row shows one message
// and leaves the recordset open, whereas the successful path closes it.
TEST_P(BlobFiles, MissingFileOrMissingRow)
{
    db.UpDateDBStreamFile(path(QStringLiteral("none")), one, QStringLiteral("iFile"),
                          QVariantList{QStringLiteral("a")});
    EXPECT_FALSE(db.IsOpen());
    EXPECT_EQ(storedBlob("a"), bytesOf(10));
    EXPECT_TRUE(boxes.boxes().isEmpty());

    writeFile(QStringLiteral("f"), "x");
    db.UpDateDBStreamFile(path(QStringLiteral("f")), one, QStringLiteral("iFile"),
                          QVariantList{QStringLiteral("none")});
    EXPECT_EQ(boxes.boxes().size(), 1);
    EXPECT_TRUE(db.IsOpen());

    db.ReadDBStreamFile(path(QStringLiteral("nofolder/")), QStringLiteral("out"), one,
                        QStringLiteral("iFile"), QVariantList{QStringLiteral("a")});
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("nofolder"))));
    // The count still includes the box from the missing row, so an unchanged 1 means that the
    // missing folder was passed over silently.
    EXPECT_EQ(boxes.boxes().size(), 1);
}

TEST_P(BlobFiles, EveryRowToANamedFile)
{
    const QString all = QStringLiteral("SELECT cFileName, iFile FROM TBX_File ORDER BY MID");
    db.DaoReadDXFResFiles(folder.path() + QLatin1Char('/'), QStringLiteral(".x"), all,
                          QStringLiteral("cFileName"), QStringLiteral("iFile"));
    EXPECT_EQ(fileBytes(QStringLiteral("A.x")), bytesOf(10));
    EXPECT_EQ(fileBytes(QStringLiteral("B.x")), bytesOf(3000));
    EXPECT_EQ(fileBytes(QStringLiteral("C.x")), QByteArray()); // the folder part of the row's name is dropped
    // Row d has neither a name nor a blob. The suffix alone becomes the file name, and the file
    // must exist without bytes, since an absent one would read as missing.
    EXPECT_EQ(fileBytes(QStringLiteral(".x")), QByteArray());
    EXPECT_FALSE(QFileInfo::exists(folder.path() + QStringLiteral("/../C.x")));
    EXPECT_TRUE(boxes.boxes().isEmpty());

    // Removing the contents also removes the folder itself, so it has to be made again before the
    // next export can write into it.
    QDir(folder.path()).removeRecursively();
    QDir().mkpath(folder.path());
    db.ZokuReadDBStreamFiles(folder.path() + QLatin1Char('/'), QStringLiteral(".qoprt"), all,
                             QStringLiteral("cFileName"), QStringLiteral("iFile"));
    EXPECT_EQ(fileBytes(QStringLiteral("A.qoprt")), bytesOf(10));
}

// Files are named by the row's place in the result, counted from 0, so rows a, b and c become
// 0.emf, 1.emf and 2.emf. The folder is given without a closing slash here, unlike in the exports
// to named files. A folder that does not exist is not created, and no message appears.
TEST_P(BlobFiles, EveryRowToANumberedFile)
{
    db.DaoReadDBStreamFiles(
        folder.path(), QStringLiteral("SELECT iFile FROM TBX_File WHERE MID IN ('a', 'b', 'c') ORDER BY MID"),
        QStringLiteral("iFile"));
    EXPECT_EQ(fileBytes(QStringLiteral("0.emf")), bytesOf(10));
    EXPECT_EQ(fileBytes(QStringLiteral("1.emf")), bytesOf(3000));
    EXPECT_EQ(fileBytes(QStringLiteral("2.emf")), QByteArray());
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("3.emf"))));
    db.DaoReadDBStreamFiles(path(QStringLiteral("none")), QStringLiteral("SELECT iFile FROM TBX_File"),
                            QStringLiteral("iFile"));
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("none"))));
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

TEST_P(BlobFiles, MemoryStreams)
{
    std::unique_ptr<MemoryStream> stream;
    db.ReadDBIStreamFile(stream, one, QStringLiteral("iFile"), QVariantList{QStringLiteral("b")});
    ASSERT_TRUE(stream);
    // The stream is handed over rewound. Standing at the end of its data, it would give nothing to
    // readAll.
    EXPECT_EQ(stream->pos(), 0);
    EXPECT_EQ(stream->readAll(), bytesOf(3000));

    ASSERT_EQ(db.Open(QString(), one, QVariantList{QStringLiteral("a")}), 1);
    db.ReadDBIStreamFile(stream, QString(), QStringLiteral("iFile")); // the row the recordset stands on
    EXPECT_EQ(stream->readAll(), bytesOf(10));

    // Neither a null blob nor a missing row touches the caller's stream: the same object stays in
    // the pointer. A caller who reuses a stream therefore cannot take a non-null pointer as proof
    // that the blob was read.
    MemoryStream *kept = stream.get();
    db.ReadDBIStreamFile(stream, one, QStringLiteral("iFile"), QVariantList{QStringLiteral("d")}); // null
    db.ReadDBIStreamFile(stream, one, QStringLiteral("iFile"), QVariantList{QStringLiteral("none")});
    EXPECT_EQ(stream.get(), kept);

    ASSERT_EQ(db.Open(QString(), one, QVariantList{QStringLiteral("b")}), 1);
    db.DaoReadSteamFromDatabase(QStringLiteral("iFile"), stream);
    EXPECT_EQ(stream->readAll(), bytesOf(3000));
    EXPECT_TRUE(boxes.boxes().isEmpty());
    // An unknown column shows a message, unlike the null blob and the missing row above.
    db.DaoReadSteamFromDatabase(QStringLiteral("none"), stream);
    EXPECT_EQ(boxes.boxes().size(), 1);
}

TEST_P(BlobFiles, StreamListIsRefilled)
{
    // Each call refills the list instead of adding to it, so it goes from two streams to one and
    // then to none.
    std::vector<std::unique_ptr<MemoryStream>> list;
    const QString all = QStringLiteral("SELECT iFile FROM TBX_File ORDER BY MID");
    db.DaoReadDBIStreamVector(list, all, QStringLiteral("iFile"));
    ASSERT_EQ(list.size(), 2u); // the empty and the null blob give no stream
    EXPECT_EQ(list[0]->readAll(), bytesOf(10));
    EXPECT_EQ(list[1]->readAll(), bytesOf(3000));
    db.DaoReadDBIStreamVector(list, QStringLiteral("SELECT iFile FROM TBX_File WHERE MID = 'b'"),
                              QStringLiteral("iFile"));
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0]->size(), 3000);
    db.DaoReadDBIStreamVector(list, QStringLiteral("SELECT iFile FROM TBX_File WHERE MID = 'none'"),
                              QStringLiteral("iFile"));
    EXPECT_TRUE(list.empty());
}

TEST_P(BlobFiles, StreamOfTheFirstRowReplacesTheCallersStream)
{
    std::unique_ptr<QBuffer> stream = std::make_unique<QBuffer>();
    QBuffer *old = stream.get();
    db.ReadDBStreamFileToBuffer(stream, nullptr, one, QStringLiteral("iFile"),
                                QVariantList{QStringLiteral("a")});
    ASSERT_TRUE(stream);
    EXPECT_NE(stream.get(), old);
    EXPECT_EQ(stream->data(), bytesOf(10));
    // The buffer is left at its end, at 10 after 10 bytes. A reader has to seek back first or take
    // the bytes through data(), as the line above does.
    EXPECT_EQ(stream->pos(), 10);
}

TEST_P(BlobFiles, FileBlobVariant)
{
    writeFile(QStringLiteral("v"), bytesOf(5));
    EXPECT_EQ(db.GetFileBLOB(path(QStringLiteral("v"))).toByteArray(), bytesOf(5));
    // A file that does not exist gives an invalid variant, so the caller can notice the failure
    // without a message box.
    EXPECT_FALSE(db.GetFileBLOB(path(QStringLiteral("none"))).isValid());
}

QELVO_BACKEND_TESTS(BlobFiles);

} // namespace
