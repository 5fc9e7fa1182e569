/*
 * Feeds whole DXF files and single byte streams to the reader and checks the records, the facts
 * about the layout, the counts of passed-over entities and the error texts. Most tests go through
 * CQoDXFDocument::ReadFile, with files from the data folder or written to a scratch folder; the
 * last two drive DxfLineReader directly on a device. ReadFile returns 1 or 0, and after a 0 the
 * document still holds what was read before the stop. A document gathers the records of each file
 * read into it until Clear is called, so most cases start with a new one.
 */
#include "DxfLineReader.h"
#include "DxfTestFiles.h"
#include "QoFileIODll.h"

#include <QBuffer>
#include <QFile>
#include <functional>
#include <gtest/gtest.h>

namespace {

struct Vertex
{
    double x, y;
};

// The count is asserted first so that the loop stays inside both lists. An ASSERT leaves only this
// helper; the calling check carries on after it.
void ExpectVertices(const CQoDXFPolyline &polyline, const QList<Vertex> &expected, const char *name)
{
    ASSERT_EQ(polyline.GetVertexCount(), expected.size()) << name;
    for (int i = 0; i < expected.size(); ++i) {
        EXPECT_DOUBLE_EQ(polyline.GetVertex(i).x, expected[i].x) << name << " vertex " << i;
        EXPECT_DOUBLE_EQ(polyline.GetVertex(i).y, expected[i].y) << name << " vertex " << i;
    }
}

// Fails reading after a number of bytes, as a damaged disk would.
class FailingDevice : public QIODevice
{
public:
    // Opens itself, so a reader can use it at once.
    explicit FailingDevice(QByteArray bytes) : m_bytes(std::move(bytes)) { open(QIODevice::ReadOnly); }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        // Once all bytes are handed out the next call gives -1, which QIODevice takes as an error.
        // The text set here is what the reader has to pass on.
        if (m_pos >= m_bytes.size()) {
            setErrorString(QStringLiteral("sector not found"));
            return -1;
        }
        // Hands out at most what is asked for, so the bytes may take several calls.
        const qint64 n = qMin(maxSize, m_bytes.size() - m_pos);
        memcpy(data, m_bytes.constData() + m_pos, size_t(n));
        m_pos += n;
        return n;
    }
    // QIODevice declares this pure virtual, so the class needs it even though it is opened for
    // reading only.
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray m_bytes;
    // Number of bytes handed out so far; it never passes the size of m_bytes.
    qint64 m_pos = 0;
};

} // namespace

TEST(DxfReader, HandWrittenFilesGiveTheirRecords)
{
    const struct
    {
        const char *file;
        // An ASSERT inside a check returns from that check alone, and the loop below goes on with
        // the next file.
        std::function<void(const CQoDXFDocument &)> check;
    } cases[] = {
        {"lwpolyline_pairs.dxf",
         [](const CQoDXFDocument &d) {
             ASSERT_EQ(d.m_Entities.GetPolylineCount(), 2);
             EXPECT_EQ(d.m_Entities.GetPolyline(0).GetLayer(), QStringLiteral("pairs"));
             ExpectVertices(d.m_Entities.GetPolyline(0), {{1, 2}, {3, 4}}, "pairs");
             // A y that comes before any x makes a vertex with x still at 0, hence (0, 5).
             ExpectVertices(d.m_Entities.GetPolyline(1), {{0, 5}, {7, 8}, {7, 9}}, "20 before 10");
             EXPECT_EQ(d.m_Entities.GetPolyline(1).GetVertex(0).GetLayer(), QStringLiteral("0"));
             EXPECT_EQ(d.GetYmax(), 9);
         }},
        {"polyline_own_point.dxf",
         [](const CQoDXFDocument &d) {
             ASSERT_EQ(d.m_Entities.GetPolylineCount(), 1);
             const CQoDXFPolyline p = d.m_Entities.GetPolyline(0);
             ExpectVertices(p, {{1, 1}, {2, 1}, {2, 3}}, "own point");
             EXPECT_EQ(p.flags, 1);
             EXPECT_EQ(p.GetLayer(), QStringLiteral("heavy"));
             EXPECT_EQ(p.GetVertex(0).GetLayer(), QStringLiteral("v"));
             // A vertex does not take over the layer of its polyline: this one is on "0" although
             // the polyline is on "heavy".
             EXPECT_EQ(p.GetVertex(1).GetLayer(), QStringLiteral("0"));
             EXPECT_EQ(p.GetYmax(), 3);
         }},
        {"spline_fit_points.dxf",
         [](const CQoDXFDocument &d) {
             ASSERT_EQ(d.m_Entities.GetPolylineCount(), 1);
             ExpectVertices(d.m_Entities.GetPolyline(0), {{0, 0}, {1, 2}, {3, 2}, {4, 0}}, "spline");
             EXPECT_EQ(d.m_Entities.GetPolyline(0).flags, 8);
         }},
        {"polyline_ended_by_line.dxf",
         [](const CQoDXFDocument &d) {
             ASSERT_EQ(d.m_Entities.GetPolylineCount(), 1);
             ExpectVertices(d.m_Entities.GetPolyline(0), {{1, 1}, {2, 2}}, "ended by LINE");
             // The LINE that ends the polyline must not be swallowed by it; it gives a full record
             // of its own.
             ASSERT_EQ(d.m_Entities.GetLineCount(), 1);
             const CQoDXFLine line = d.m_Entities.GetLine(0);
             EXPECT_EQ(line.GetLayer(), QStringLiteral("read"));
             EXPECT_EQ(line.startX, 5.0);
             EXPECT_EQ(line.endY, 8.0);
         }},
        {"polyline_names_inside.dxf",
         [](const CQoDXFDocument &d) {
             ASSERT_EQ(d.m_Blocks.GetBlockCount(), 1);
             const CQoDXFBlock block = d.GetBlock(0);
             ASSERT_EQ(block.GetPolylineCount(), 1);
             // The names in the message do not end an open polyline, so the five vertices stay in
             // one chain. The count of texts below shows that MTEXT and ATTDEF gave no record
             // there either.
             ExpectVertices(block.GetPolyline(0), {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}},
                            "MTEXT, ATTDEF, MLINE, ENDBLK");
             EXPECT_EQ(block.GetTextCount(), 0);
             ASSERT_EQ(block.GetLineCount(), 1);
             EXPECT_EQ(block.GetLine(0).endY, 1.0);
         }},
        {"mtext_cleaning.dxf",
         [](const CQoDXFDocument &d) {
             // A TEXT keeps its formatting codes; its escapes become their characters.
             const QStringList raw{"\\A1;Hello", "\\A1;\\H2.5;Hi",
                                   "\\fMyriadPro Regular|b0|i0|c0|p34;\\W1;Size", "“S”"};
             // Cleaning removes the formatting codes and turns each curly quote into a space and a
             // straight quote, so “S” becomes a space, "S, a space and a closing ". The font case
             // also keeps a space in front.
             const QStringList cleaned{"Hello", "Hi", " Size", " \"S \""};
             ASSERT_EQ(d.m_Entities.GetTextCount(), 8);
             // The first four records are MTEXT and the next four are TEXT, so i and i + 4 hold
             // the same value, cleaned and raw.
             for (int i = 0; i < 4; ++i) {
                 EXPECT_EQ(d.m_Entities.GetText(i).GetText(), cleaned[i]);
                 EXPECT_EQ(d.m_Entities.GetText(i).mtext, 1);
                 EXPECT_EQ(d.m_Entities.GetText(i + 4).GetText(), raw[i]);
                 EXPECT_EQ(d.m_Entities.GetText(i + 4).mtext, 0);
             }
         }},
        {"blank_code_lines.dxf",
         [](const CQoDXFDocument &d) {
             ASSERT_EQ(d.m_Entities.GetLineCount(), 1);
             EXPECT_EQ(d.m_Entities.GetLine(0).startY, 2.0);
             EXPECT_EQ(d.m_Entities.GetLine(0).endX, 0.0);
             ASSERT_EQ(d.m_Entities.GetPointCount(), 1);
             EXPECT_EQ(d.m_Entities.GetPoint(0).y, 4.0);
         }},
        {"circle_holding_text.dxf",
         [](const CQoDXFDocument &d) {
             ASSERT_EQ(d.m_Entities.GetTextCount(), 1);
             const CQoDXFText text = d.m_Entities.GetText(0);
             EXPECT_EQ(text.x, 4.0);
             EXPECT_EQ(text.y, 5.0);
             EXPECT_EQ(text.height, 2.5);
             EXPECT_EQ(text.GetLayer(), QStringLiteral("0"));
             // Counts are not negative, so a sum of 0 means that each of the three is 0.
             EXPECT_EQ(d.m_Entities.GetLineCount() + d.m_Entities.GetPolylineCount() +
                           d.m_Entities.GetPointCount(),
                       0);
         }},
        {"cut_in_block.dxf",
         [](const CQoDXFDocument &d) {
             // A block that is still open when the data ends is kept, and so is the open polyline
             // in it.
             ASSERT_EQ(d.m_Blocks.GetBlockCount(), 1);
             const CQoDXFBlock block = d.GetBlock(0);
             EXPECT_EQ(block.GetName(), QStringLiteral("PIECE"));
             EXPECT_EQ(block.GetLineCount(), 1);
             EXPECT_EQ(block.GetPointCount(), 1);
             ASSERT_EQ(block.GetPolylineCount(), 1);
             ExpectVertices(block.GetPolyline(0), {{1, 1}}, "cut polyline");
             EXPECT_EQ(d.GetYmax(), 7);
         }},
        {"entities_only.dxf",
         [](const CQoDXFDocument &d) {
             EXPECT_EQ(d.m_Blocks.GetBlockCount(), 0);
             ASSERT_EQ(d.m_Entities.GetLineCount(), 1);
             EXPECT_EQ(d.m_Entities.GetLine(0).startY, -3.0);
             // The only y shown here is negative, and the result stays at 0.
             EXPECT_EQ(d.GetYmax(), 0);
         }},
        {"chinese_cp936.dxf",
         [](const CQoDXFDocument &d) {
             ASSERT_EQ(d.m_Entities.GetTextCount(), 2);
             // Compared as Unicode text, so this passes only if the bytes of the file were decoded
             // with the right code page. That goes for layer names as well as for text values.
             EXPECT_EQ(d.m_Entities.GetText(0).GetLayer(), QStringLiteral("图层一"));
             EXPECT_EQ(d.m_Entities.GetText(0).GetText(), QStringLiteral("前片 中文"));
             EXPECT_EQ(d.m_Entities.GetText(0).height, 3.0);
             EXPECT_EQ(d.m_Entities.GetText(1).GetText(), QStringLiteral("后片"));
             EXPECT_EQ(d.m_Entities.GetText(1).GetLayer(), QStringLiteral("图层一"));
             ASSERT_EQ(d.m_Entities.GetLineCount(), 1);
             EXPECT_EQ(d.m_Entities.GetLine(0).GetLayer(), QStringLiteral("裁片线"));
         }},
        {"ezdxf_r2000_unicode.dxf",
         [](const CQoDXFDocument &d) {
             ASSERT_EQ(d.m_Entities.GetTextCount(), 2);
             EXPECT_EQ(d.m_Entities.GetText(0).GetText(), QStringLiteral("后片 BACK"));
             EXPECT_EQ(d.m_Entities.GetText(0).height, 5.0);
             EXPECT_EQ(d.m_Entities.GetText(1).GetText(), QStringLiteral("前片 FRONT"));
             EXPECT_EQ(d.m_Entities.GetText(1).height, 5.0);
             EXPECT_EQ(d.m_Entities.GetPolylineCount(), 2);
             EXPECT_EQ(d.m_Entities.GetLineCount(), 1);
             // Circles and arcs give no record; they appear only in this count.
             EXPECT_EQ(d.GetPassedOver().Text(), QStringLiteral("1 个圆、1 个圆弧"));
         }},
    };
    for (const auto &c : cases) {
        // Adds the file name to failures inside the check, whose own messages mostly lack it.
        SCOPED_TRACE(c.file);
        CQoDXFDocument document;
        // A file that cannot be read ends the whole test, so the files after it are not checked in
        // that run.
        ASSERT_EQ(document.ReadFile(DataFile(QString::fromLatin1(c.file))), 1)
            << document.GetLastError().toStdString();
        c.check(document);
    }
}

TEST(DxfReader, UnicodeEscapesBecomeTheirCharacters)
{
    // A surrogate pair becomes one character: D83D and DE00 give 10000 + 3D * 400 + 200 = 1F600,
    // all in hex. Hex digits count in either case, so 00e9 and 00E9 are the same letter.
    const struct
    {
        const char *record;
        // For MTEXT the escapes are decoded before the cleaning: \U+201C first becomes a curly
        // quote and then a space and a straight quote. In the other order the curly quote would
        // remain, as it does for TEXT.
        const char *value;
        // What is no complete escape stays as written: half a surrogate pair, the code 0000, a
        // digit that is not hex, fewer than four digits or a small u. A doubled backslash does not
        // shield the escape: the first backslash stays and the rest is decoded.
        QString text;
    } cases[] = {
        {"TEXT", "\\U+540e\\U+7247 BACK", QStringLiteral("后片 BACK")},
        {"MTEXT", "\\A1;\\U+524D\\U+7247", QStringLiteral("前片")},
        {"ATTDEF", "\\U+00e9t\\U+00E9", QStringLiteral("été")},
        {"MTEXT", "\\U+201CS\\U+201d", QStringLiteral(" \"S \"")},
        {"TEXT", "\\U+201CS\\U+201D", QStringLiteral("“S”")},
        {"TEXT", "\\U+D83D\\U+DE00!", QStringLiteral("😀!")},
        {"TEXT", "\\U+D83D!", QStringLiteral("\\U+D83D!")},
        {"TEXT", "\\U+0000 \\U+12G4 \\U+12", QStringLiteral("\\U+0000 \\U+12G4 \\U+12")},
        {"TEXT", "\\u+540e \\\\U+540e", QStringLiteral("\\u+540e \\后")},
        {"TEXT", "前\\U+7247", QStringLiteral("前片")},
    };
    DxfScratch scratch;
    for (const auto &c : cases) {
        // Every case uses the same file name, so the file has to be read before the next round
        // writes it.
        const QString path = scratch.Write(QStringLiteral("escapes.dxf"),
                                           DxfEntities({"0", c.record, "1", QString::fromUtf8(c.value)}));
        CQoDXFDocument document;
        ASSERT_EQ(document.ReadFile(path), 1);
        ASSERT_EQ(document.m_Entities.GetTextCount(), 1) << c.value;
        EXPECT_EQ(document.m_Entities.GetText(0).GetText(), c.text) << c.value;
    }
}

TEST(DxfReader, LayoutFactsTellWholeCutAndDamagedFiles)
{
    const struct
    {
        const char *file;
        // Counted from 1; 0 means that no line was bad.
        qint64 firstBadCodeLine;
        // Tells a whole file from a cut one: it is true only if the EOF record was reached.
        bool endOfFile;
        const char *passedOver;
    } cases[] = {
        {"ezdxf_r2000_unicode.dxf", 0, true, "1 个圆、1 个圆弧"},
        {"ezdxf_r2000_cut.dxf", 0, false, ""},
        {"ezdxf_r2000_damaged.dxf", 1877, true, "1 个圆、1 个圆弧"},
        {"png_renamed.dxf", 1, false, ""},
        {"circle_holding_text.dxf", 0, true, "1 个圆、1 个圆弧、1 个填充"},
        {"writer/line.dxf", 0, true, ""},
    };
    DxfScratch scratch;
    const QByteArray line = FileBytes(DataFile(QStringLiteral("writer/line.dxf")));
    scratch.Write(QStringLiteral("bom.dxf"), "\xEF\xBB\xBF" + line);
    scratch.Write(QStringLiteral("bom_later.dxf"), "0\nSECTION\n\xEF\xBB\xBF"
                                                   "2\nHEADER\n0\nENDSEC\n0\nEOF\n");
    scratch.Write(QStringLiteral("code_out_of_range.dxf"), "0\nSECTION\n1072\nx\n0\nEOF\n");
    // The value would be 10, a good code, but five digits are too many.
    scratch.Write(QStringLiteral("code_of_five_digits.dxf"), "0\nSECTION\n00010\nx\n0\nEOF\n");
    // Blanks and tabs around a code are allowed, and so is a small negative code such as -5.
    scratch.Write(QStringLiteral("padded_codes.dxf"), "  0\t\nSECTION\n -5 \nx\n0\nEOF\n");
    const struct
    {
        QString path;
        qint64 firstBadCodeLine;
    } written[] = {{scratch.Path(QStringLiteral("bom.dxf")), 0},
                   {scratch.Path(QStringLiteral("bom_later.dxf")), 3},
                   {scratch.Path(QStringLiteral("code_out_of_range.dxf")), 3},
                   {scratch.Path(QStringLiteral("code_of_five_digits.dxf")), 3},
                   {scratch.Path(QStringLiteral("padded_codes.dxf")), 0}};
    for (const auto &w : written) {
        CQoDXFDocument document;
        ASSERT_EQ(document.ReadFile(w.path), 1) << w.path.toStdString();
        EXPECT_EQ(document.GetReadFacts().firstBadCodeLine, w.firstBadCodeLine) << w.path.toStdString();
        // A bad code line does not stop the reading: EOF is still reached in all five files.
        EXPECT_TRUE(document.GetReadFacts().endOfFile) << w.path.toStdString();
    }
    for (const auto &c : cases) {
        CQoDXFDocument document;
        ASSERT_EQ(document.ReadFile(DataFile(QString::fromLatin1(c.file))), 1) << c.file;
        EXPECT_EQ(document.GetReadFacts().firstBadCodeLine, c.firstBadCodeLine) << c.file;
        EXPECT_EQ(document.GetReadFacts().endOfFile, c.endOfFile) << c.file;
        EXPECT_EQ(document.GetPassedOver().Text(), QString::fromUtf8(c.passedOver)) << c.file;
    }
}

TEST(DxfReader, PassedOverEntitiesAreCountedByTheirNames)
{
    // The order in the text is fixed by kind and not by the file: HATCH comes first in the lines
    // but fifth in the text, and the two CIRCLE records are added up to 2.
    const struct
    {
        const char *name;
        // Only the value of a 0 group is a name, so CIRCLE as a layer counts nothing. Names are
        // compared with regard to case: "circle" falls among the other entities.
        QStringList lines;
        const char *passedOver;
    } cases[] = {
        {"kinds in a fixed order, one word for the text records",
         {"0", "HATCH", "0", "CIRCLE", "0", "MLINE", "0", "CIRCLE", "0", "ELLIPSE", "0", "ARC", "0",
          "WIPEOUT"},
         "2 个圆、1 个圆弧、1 个椭圆、1 条多线、1 个填充、1 个遮罩"},
        {"a name of no known kind and one that is no name",
         {"0", "ACAD_PROXY_ENTITY", "0", "circle"},
         "1 个 ACAD_PROXY_ENTITY 实体、1 个其他实体"},
        {"inserts, attribute ends and viewports are no content",
         {"0", "INSERT", "2", "B", "0", "ATTRIB", "1", "v", "0", "SEQEND", "0", "VIEWPORT"},
         "1 个属性文字"},
        {"a value that reads like a name", {"0", "LINE", "8", "CIRCLE", "1", "ARC", "11", "1"}, ""},
    };
    DxfScratch scratch;
    for (const auto &c : cases) {
        CQoDXFDocument document;
        ASSERT_EQ(document.ReadFile(scratch.Write(QStringLiteral("passed.dxf"), DxfEntities(c.lines))), 1);
        EXPECT_EQ(document.GetPassedOver().Text(), QString::fromUtf8(c.passedOver)) << c.name;
    }
    // Inside a block too, and a second reading adds its own.
    const QString block = scratch.Write(QStringLiteral("block.dxf"),
                                        DxfLines({"0", "SECTION", "2", "BLOCKS", "0", "BLOCK", "2", "B", "0",
                                                  "ARC", "0", "ENDBLK", "0", "ENDSEC", "0", "EOF"}));
    CQoDXFDocument document;
    ASSERT_EQ(document.ReadFile(block), 1);
    ASSERT_EQ(document.ReadFile(block), 1);
    EXPECT_EQ(document.GetPassedOver().Text(), QStringLiteral("2 个圆弧"));
}

TEST(DxfReader, AVertexLimitStopsReadingWithItsReason)
{
    DxfScratch scratch;
    const QString path = scratch.Write(
        QStringLiteral("vertices.dxf"),
        DxfEntities({"0", "LINE", "11", "1", "0",        "LWPOLYLINE", "10",     "0",  "20", "0", "10",
                     "1", "20",   "1",  "0", "POLYLINE", "0",          "VERTEX", "20", "5",  "0", "SEQEND"}));
    // The file holds five vertices: two for the LINE, two in the LWPOLYLINE and one VERTEX. A
    // limit of 5 is just met. With 4 the VERTEX is one too many, and with 3 it is already the
    // second vertex of the LWPOLYLINE, which therefore keeps one.
    const struct
    {
        qint64 limit;
        int result;
        int lwVertices;
    } cases[] = {{5, 1, 2}, {4, 0, 2}, {3, 0, 1}};
    for (const auto &c : cases) {
        CQoDXFDocument document;
        // Has to be set before ReadFile, which does the counting.
        document.SetVertexLimit(c.limit);
        EXPECT_EQ(document.ReadFile(path), c.result) << c.limit;
        // The vertex that breaks the limit is counted but not stored: limit 4 gives 4 + 1 - 0 = 5,
        // limit 3 gives 4. If reading succeeds, the result 1 takes the extra one away: 5 + 1 - 1 =
        // 5.
        EXPECT_EQ(document.GetReadFacts().vertices, c.limit + 1 - c.result) << c.limit;
        // The polyline that was open when reading stopped is kept; without one the next line would
        // only see a default record.
        ASSERT_GE(document.m_Entities.GetPolylineCount(), 1) << c.limit;
        EXPECT_EQ(document.m_Entities.GetPolyline(0).GetVertexCount(), c.lwVertices) << c.limit;
        EXPECT_EQ(document.GetLastError().isEmpty(), c.result == 1) << c.limit;
        if (!c.result) {
            EXPECT_TRUE(document.GetLastError().contains(QStringLiteral("顶点超过 %1 个").arg(c.limit)))
                << document.GetLastError().toStdString();
        }
    }
}

TEST(DxfReader, AnInsertInsideABlockIsPassedOver)
{
    DxfScratch scratch;
    const QString path = scratch.Write(
        QStringLiteral("insert.dxf"),
        DxfLines({"0",  "SECTION",  "2",  "BLOCKS", "0", "BLOCK",  "2",  "B",      "0",  "INSERT",
                  "2",  "B",        "10", "1",      "0", "MLINE",  "11", "4",      "21", "5",
                  "11", "6",        "21", "7",      "0", "ENDBLK", "0",  "ENDSEC", "0",  "SECTION",
                  "2",  "ENTITIES", "0",  "INSERT", "8", "ins",    "2",  "B",      "10", "3",
                  "20", "4",        "0",  "ENDSEC", "0", "EOF"}));
    CQoDXFDocument document;
    ASSERT_EQ(document.ReadFile(path), 1);
    const CQoDXFBlock block = document.GetBlock(0);
    ASSERT_EQ(block.GetLineCount(), 1);
    // The MLINE gives one line, and its last 11 and 21 win: (4, 5) is replaced by (6, 7).
    EXPECT_EQ(block.GetLine(0).endX, 6.0);
    EXPECT_EQ(block.GetLine(0).endY, 7.0);
    // Only the INSERT of the ENTITIES section is kept here. Its layer and its y of 4 tell it from
    // the one in the block, which has neither.
    ASSERT_EQ(document.m_Entities.GetInsertCount(), 1);
    EXPECT_EQ(document.m_Entities.GetInsert(0).blockName, QStringLiteral("B"));
    EXPECT_EQ(document.m_Entities.GetInsert(0).GetLayer(), QStringLiteral("ins"));
    EXPECT_EQ(document.m_Entities.GetInsert(0).y, 4.0);
}

TEST(DxfReader, ReadingAFileTwiceDoublesEveryList)
{
    CQoDXFDocument document;
    for (int i = 0; i < 2; ++i) {
        ASSERT_EQ(document.ReadFile(DataFile(QStringLiteral("lwpolyline_pairs.dxf"))), 1);
        ASSERT_EQ(document.ReadFile(DataFile(QStringLiteral("cut_in_block.dxf"))), 1);
    }
    // Each round adds two polylines from the first file, 2 * 2 = 4, and one block from the second,
    // 2 * 1 = 2. The polyline of the second file lies in its block and is not counted here.
    EXPECT_EQ(document.m_Entities.GetPolylineCount(), 4);
    EXPECT_EQ(document.m_Blocks.GetBlockCount(), 2);
    // Without this call a further ReadFile would add to the old records.
    document.Clear();
    EXPECT_EQ(document.m_Entities.GetPolylineCount(), 0);
    EXPECT_EQ(document.m_Blocks.GetBlockCount(), 0);
}

TEST(DxfReader, FailuresGiveZeroWithTheirReason)
{
    DxfScratch scratch;
    // One document serves all the failures, so each message must replace the one before.
    CQoDXFDocument document;
    EXPECT_EQ(document.ReadFile(scratch.Path(QStringLiteral("missing.dxf"))), 0);
    EXPECT_EQ(document.GetLastError(), QStringLiteral("文件不存在"));
    // This path leads to the scratch folder itself, which gets a different message from a missing
    // file.
    EXPECT_EQ(document.ReadFile(scratch.Path(QString())), 0);
    EXPECT_EQ(document.GetLastError(), QStringLiteral("这是一个文件夹，不是文件"));

    // A line over 16 MiB stops reading; what came before it stays.
    QByteArray longLine =
        DxfLines({"0", "SECTION", "2", "ENTITIES", "0", "POINT", "20", "3", "0", "TEXT", "1"});
    longLine += QByteArray(20 * 1024 * 1024, 'x') + "\n0\nENDSEC\n";
    EXPECT_EQ(document.ReadFile(scratch.Write(QStringLiteral("long.dxf"), longLine)), 0);
    EXPECT_TRUE(document.GetLastError().contains(QStringLiteral("第 12 行超过 16 MiB")))
        << document.GetLastError().toStdString();
    EXPECT_EQ(document.m_Entities.GetPointCount(), 1);
    // The TEXT was begun before the long line, so it is kept although its value never arrived.
    EXPECT_EQ(document.m_Entities.GetTextCount(), 1);
}

TEST(DxfReader, LinesSplitAtLineFeedsDroppingOneCarriageReturn)
{
    const struct
    {
        const char *name;
        QByteArray bytes;
        // Only a CR directly before a LF is dropped, and only one: CR CR LF leaves one CR. A last
        // line without a LF is still given, while a LF at the very end adds no empty line.
        QList<QByteArray> lines;
    } cases[] = {
        {"CR LF and LF", "a\r\nb\nc", {"a", "b", "c"}},
        {"lone CR stays", "a\rb\r\n\r\r\n", {"a\rb", "\r"}},
        {"empty lines", "\n\n", {"", ""}},
        {"CR at the very end stays", "x\r", {"x\r"}},
        {"NUL bytes stay", QByteArray("a\0b\n", 4), {QByteArray("a\0b", 3)}},
    };
    for (const auto &c : cases) {
        // QBuffer needs an array it may change, and the case is const. It works on this array
        // without a copy, so the array has to outlive it.
        QByteArray bytes = c.bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        DxfLineReader reader(&buffer);
        QList<QByteArray> lines;
        std::string_view line;
        // The bytes are copied into the list because a view owns nothing and the next call sets it
        // anew.
        while (reader.ReadLine(line))
            lines.append(QByteArray(line.data(), qsizetype(line.size())));
        EXPECT_EQ(lines, c.lines) << c.name;
        // ReadLine gives false at the end of the data as well as after an error; only the error
        // text tells the two apart.
        EXPECT_TRUE(reader.GetLastError().isEmpty()) << c.name;
    }
}

TEST(DxfReader, ReadErrorEndsReadingWithItsReason)
{
    // Two whole lines are followed by 3 MiB without a line feed, so the device fails in the middle
    // of the third line. That line is still below the 16 MiB limit, so the read error is what ends
    // the reading.
    FailingDevice device(QByteArray("0\nPOINT\n") + QByteArray(3 * 1024 * 1024, 'y'));
    DxfLineReader reader(&device);
    std::string_view line;
    int lines = 0;
    while (reader.ReadLine(line))
        ++lines;
    // The unfinished third line is not given, unlike a last line that simply lacks its line feed.
    EXPECT_EQ(lines, 2);
    EXPECT_EQ(reader.GetLastError(), QStringLiteral("读取文件时出错（sector not found）"));
}
