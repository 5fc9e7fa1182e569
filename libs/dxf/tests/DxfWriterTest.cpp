/*
 * Tests what the DXF writer puts on disk, in three ways: against reference files byte by byte, by
 * reading the files back with the library's own reader, and by opening them with ezdxf. These
 * tests share WriteSamples, which keeps each document in memory beside the path it was written to,
 * so the document serves as the expected result. Smaller tests cover the empty document, failed
 * writes and the printing of reals.
 */
#include "DxfDocuments.h"
#include "DxfSeenRecords.h"
#include "DxfTestFiles.h"
#include "QoFileIODll.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <gtest/gtest.h>

namespace {

// The path points into the scratch folder handed to WriteSamples, so it is of use only while that
// DxfScratch lives; its temporary folder is removed with it.
struct WrittenSample
{
    std::string file;
    CQoDXFDocument document;
    QString path;
};

// Every sample document, built and written into the scratch folder.
QList<WrittenSample> WriteSamples(DxfScratch &scratch)
{
    QList<WrittenSample> written;
    for (const DxfSampleDocument &sample : DxfSampleDocuments()) {
        WrittenSample w{sample.file, {}, scratch.Path(QString::fromLatin1(sample.file))};
        sample.build(w.document);
        // ASSERT_EQ cannot be used in a function that returns a value, so a failed write is
        // recorded here and the sample still joins the list.
        EXPECT_EQ(w.document.WriteFile(w.path), 1) << sample.file;
        written.append(w);
    }
    return written;
}

} // namespace

TEST(DxfWriter, WritesTheReferenceFilesByteForByte)
{
    DxfScratch scratch;
    for (const WrittenSample &w : WriteSamples(scratch)) {
        // FileBytes gives empty bytes for a file it cannot read, so a sample without its reference
        // file shows up as a difference.
        EXPECT_EQ(FileBytes(w.path),
                  FileBytes(DataFile(QStringLiteral("writer/") + QString::fromStdString(w.file))))
            << w.file;
    }
}

TEST(DxfWriter, EmptyDocumentEndsWithABareEof)
{
    DxfScratch scratch;
    CQoDXFDocument document;
    ASSERT_EQ(document.WriteFile(scratch.Path(QStringLiteral("empty.dxf"))), 1);
    const QList<QByteArray> lines = FileBytes(scratch.Path(QStringLiteral("empty.dxf"))).split('\n');
    // Splitting at LF gives one piece more than there are LFs: 24 pieces mean 23 line ends, and
    // the last piece, EOF, has neither CR nor LF after it. The piece before it keeps its CR and
    // has a space after the 0.
    ASSERT_EQ(lines.size(), 24);
    EXPECT_EQ(lines[22], QByteArray("0 \r"));
    EXPECT_EQ(lines[23], QByteArray("EOF"));
}

TEST(DxfWriter, FailureLeavesTheOldFileAsItWas)
{
    DxfScratch scratch;
    const QByteArray old("old content\r\n");
    const QString path = scratch.Write(QStringLiteral("keep.dxf"), old);
    CQoDXFDocument document;
    CQoDXFText text;
    // This character has no code in code page 936, so the text cannot be encoded and the write has
    // to fail.
    text.text = QStringLiteral("emoji \U0001F600 here");
    document.m_Entities.AddText(text);
    EXPECT_EQ(document.WriteFile(path), 0);
    EXPECT_TRUE(document.GetLastError().contains(QStringLiteral("936")))
        << document.GetLastError().toStdString();
    // The old bytes must survive, so the writer may not truncate the target before it knows that
    // the whole document can be encoded.
    EXPECT_EQ(FileBytes(path), old);

    CQoDXFDocument plain;
    // Here the text is no obstacle; the write fails because the folder does not exist.
    EXPECT_EQ(plain.WriteFile(scratch.Path(QStringLiteral("no/such/folder.dxf"))), 0);
    EXPECT_FALSE(plain.GetLastError().isEmpty());
}

// Values take six decimals and no exponent, and negative zero keeps its sign. The double nearest
// to 0.0000005 lies just below the half, so it prints as 0.000000, whereas 0.0000015 goes up to
// 0.000002.
TEST(DxfWriter, RealsAsTheCLibraryPrintsThem)
{
    const struct
    {
        double value;
        const char *text;
    } cases[] = {{12.5, "12.500000"},
                 {-0.0, "-0.000000"},
                 {1e-7, "0.000000"},
                 {-4, "-4.000000"},
                 {0.0000005, "0.000000"},
                 {0.0000015, "0.000002"},
                 {123456789.125, "123456789.125000"},
                 {1e20, "100000000000000000000.000000"}};
    DxfScratch scratch;
    for (const auto &c : cases) {
        CQoDXFDocument document;
        CQoDXFPoint point;
        point.x = c.value;
        document.m_Entities.AddPoint(point);
        ASSERT_EQ(document.WriteFile(scratch.Path(QStringLiteral("real.dxf"))), 1);
        const QByteArray bytes = FileBytes(scratch.Path(QStringLiteral("real.dxf")));
        // Matching from group code 10 through to code 20 pins the whole value, so extra digits or
        // spaces around it would fail.
        EXPECT_TRUE(bytes.contains(QByteArray("\r\n10\r\n") + c.text + "\r\n20\r\n")) << c.text;
    }
}

TEST(DxfWriter, WrittenFilesReadBackTheSame)
{
    DxfScratch scratch;
    for (const WrittenSample &sample : WriteSamples(scratch)) {
        SCOPED_TRACE(sample.file);
        const CQoDXFDocument &written = sample.document;
        CQoDXFDocument read;
        ASSERT_EQ(read.ReadFile(sample.path), 1);
        ASSERT_EQ(read.m_Blocks.GetBlockCount(), written.m_Blocks.GetBlockCount());
        for (int b = 0; b < written.m_Blocks.GetBlockCount(); ++b) {
            const CQoDXFBlock w = written.GetBlock(b), r = read.GetBlock(b);
            EXPECT_EQ(r.GetName(), w.GetName());
            EXPECT_EQ(r.GetLayer(), w.GetLayer());
            // Unlike the coordinates in ExpectSeen, this is an exact comparison, so a sample's
            // base point must come through the printed decimals unchanged.
            EXPECT_EQ(r.baseX, w.baseX);
            EXPECT_EQ(r.flags, w.flags);
            // A block is itself a record list, so its contents go through the same check as the
            // entities.
            ExpectSeen(RecordsJson(w), r, "block");
        }
        ExpectSeen(RecordsJson(written.m_Entities), read.m_Entities, "entities");
        for (int i = 0; i < read.m_Entities.GetLineCount(); ++i)
            EXPECT_EQ(read.m_Entities.GetLine(i).color, 0);
        ASSERT_EQ(read.m_Entities.GetInsertCount(), written.m_Entities.GetInsertCount());
        for (int i = 0; i < read.m_Entities.GetInsertCount(); ++i) {
            // Layer and x are held against fixed values rather than the written insert; only the
            // block name is compared with it.
            EXPECT_EQ(read.m_Entities.GetInsert(i).GetLayer(), QStringLiteral("1"));
            EXPECT_EQ(read.m_Entities.GetInsert(i).x, 0.0);
            EXPECT_EQ(read.m_Entities.GetInsert(i).blockName, written.m_Entities.GetInsert(i).blockName);
        }
    }
}

TEST(DxfWriter, EzdxfOpensWrittenFilesAndSeesWhatWasWritten)
{
    DxfScratch scratch;
    const QList<WrittenSample> samples = WriteSamples(scratch);
    QStringList paths;
    for (const WrittenSample &sample : samples)
        paths.append(sample.path);
    QByteArray output;
    bool missing = false;
    if (!RunPythonScript(QStringLiteral("dump_dxf.py"), paths, output, &missing)) {
        // Only a missing module or a Python that does not start skips the test; any other script
        // failure fails it with the script's output.
        if (missing)
            GTEST_SKIP() << kEzdxfMissing;
        FAIL() << output.toStdString();
    }
    const QJsonObject dumps = QJsonDocument::fromJson(output).object();
    for (const WrittenSample &sample : samples) {
        SCOPED_TRACE(sample.file);
        const CQoDXFDocument &written = sample.document;
        // The script's output is looked up by the same path strings that were passed to it as
        // arguments.
        const QJsonObject dump = dumps[sample.path].toObject();
        // Without this check a file absent from the output would pass the next one, since a
        // missing error list reads as empty.
        ASSERT_FALSE(dump.isEmpty());
        EXPECT_TRUE(dump[u"errors"].toArray().isEmpty()) << QJsonDocument(dump).toJson().toStdString();
        ExpectSeen(dump[u"modelspace"].toObject(), written.m_Entities, "model space");
        const QJsonArray inserts = dump[u"modelspace"][u"inserts"].toArray();
        ASSERT_EQ(inserts.size(), written.m_Entities.GetInsertCount());
        for (int i = 0; i < inserts.size(); ++i)
            EXPECT_EQ(inserts[i][u"name"].toString(), written.m_Entities.GetInsert(i).blockName);
        // The equal count rules out extra blocks in the dump, which the lookup by name below would
        // not notice.
        EXPECT_EQ(dump[u"blocks"].toObject().size(), written.m_Blocks.GetBlockCount());
        for (int b = 0; b < written.m_Blocks.GetBlockCount(); ++b) {
            const CQoDXFBlock block = written.GetBlock(b);
            ExpectSeen(dump[u"blocks"][block.GetName()].toObject(), block,
                       "block " + block.GetName().toStdString());
        }
    }
}
