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
    explicit FailingDevice(QByteArray bytes) : m_bytes(std::move(bytes)) { open(QIODevice::ReadOnly); }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        if (m_pos >= m_bytes.size()) {
            setErrorString(QStringLiteral("sector not found"));
            return -1;
        }
        const qint64 n = qMin(maxSize, m_bytes.size() - m_pos);
        memcpy(data, m_bytes.constData() + m_pos, size_t(n));
        m_pos += n;
        return n;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray m_bytes;
    qint64 m_pos = 0;
};

} // namespace

TEST(DxfReader, HandWrittenFilesGiveTheirRecords)
{
    const struct
    {
        const char *file;
        std::function<void(const CQoDXFDocument &)> check;
    } cases[] = {
        {"lwpolyline_pairs.dxf",
         [](const CQoDXFDocument &d) {
             ASSERT_EQ(d.m_Entities.GetPolylineCount(), 2);
             EXPECT_EQ(d.m_Entities.GetPolyline(0).GetLayer(), QStringLiteral("pairs"));
             ExpectVertices(d.m_Entities.GetPolyline(0), {{1, 2}, {3, 4}}, "pairs");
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
             ExpectVertices(block.GetPolyline(0), {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}},
                            "MTEXT, ATTDEF, MLINE, ENDBLK");
             EXPECT_EQ(block.GetTextCount(), 0);
             ASSERT_EQ(block.GetLineCount(), 1);
             EXPECT_EQ(block.GetLine(0).endY, 1.0);
         }},
        {"mtext_cleaning.dxf",
         [](const CQoDXFDocument &d) {
             const QStringList raw{"\\A1;Hello", "\\A1;\\H2.5;Hi",
                                   "\\fMyriadPro Regular|b0|i0|c0|p34;\\W1;Size", "\\U+201CS\\U+201D"};
             const QStringList cleaned{"Hello", "Hi", " Size", " \"S \""};
             ASSERT_EQ(d.m_Entities.GetTextCount(), 8);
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
             EXPECT_EQ(d.m_Entities.GetLineCount() + d.m_Entities.GetPolylineCount() +
                           d.m_Entities.GetPointCount(),
                       0);
         }},
        {"cut_in_block.dxf",
         [](const CQoDXFDocument &d) {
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
             EXPECT_EQ(d.GetYmax(), 0);
         }},
        {"chinese_cp936.dxf",
         [](const CQoDXFDocument &d) {
             ASSERT_EQ(d.m_Entities.GetTextCount(), 2);
             EXPECT_EQ(d.m_Entities.GetText(0).GetLayer(), QStringLiteral("图层一"));
             EXPECT_EQ(d.m_Entities.GetText(0).GetText(), QStringLiteral("前片 中文"));
             EXPECT_EQ(d.m_Entities.GetText(0).height, 3.0);
             EXPECT_EQ(d.m_Entities.GetText(1).GetText(), QStringLiteral("后片"));
             EXPECT_EQ(d.m_Entities.GetText(1).GetLayer(), QStringLiteral("图层一"));
             ASSERT_EQ(d.m_Entities.GetLineCount(), 1);
             EXPECT_EQ(d.m_Entities.GetLine(0).GetLayer(), QStringLiteral("裁片线"));
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file);
        CQoDXFDocument document;
        ASSERT_EQ(document.ReadFile(DataFile(QString::fromLatin1(c.file))), 1)
            << document.GetLastError().toStdString();
        c.check(document);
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
    EXPECT_EQ(block.GetLine(0).endX, 6.0);
    EXPECT_EQ(block.GetLine(0).endY, 7.0);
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
    EXPECT_EQ(document.m_Entities.GetPolylineCount(), 4);
    EXPECT_EQ(document.m_Blocks.GetBlockCount(), 2);
    document.Clear();
    EXPECT_EQ(document.m_Entities.GetPolylineCount(), 0);
    EXPECT_EQ(document.m_Blocks.GetBlockCount(), 0);
}

TEST(DxfReader, FailuresGiveZeroWithTheirReason)
{
    DxfScratch scratch;
    CQoDXFDocument document;
    EXPECT_EQ(document.ReadFile(scratch.Path(QStringLiteral("missing.dxf"))), 0);
    EXPECT_FALSE(document.GetLastError().isEmpty());

    // A line over 16 MiB stops reading; what came before it stays.
    QByteArray longLine =
        DxfLines({"0", "SECTION", "2", "ENTITIES", "0", "POINT", "20", "3", "0", "TEXT", "1"});
    longLine += QByteArray(20 * 1024 * 1024, 'x') + "\n0\nENDSEC\n";
    EXPECT_EQ(document.ReadFile(scratch.Write(QStringLiteral("long.dxf"), longLine)), 0);
    EXPECT_TRUE(document.GetLastError().contains(QStringLiteral("16 MiB")))
        << document.GetLastError().toStdString();
    EXPECT_EQ(document.m_Entities.GetPointCount(), 1);
    EXPECT_EQ(document.m_Entities.GetTextCount(), 1);
}

TEST(DxfReader, LinesSplitAtLineFeedsDroppingOneCarriageReturn)
{
    const struct
    {
        const char *name;
        QByteArray bytes;
        QList<QByteArray> lines;
    } cases[] = {
        {"CR LF and LF", "a\r\nb\nc", {"a", "b", "c"}},
        {"lone CR stays", "a\rb\r\n\r\r\n", {"a\rb", "\r"}},
        {"empty lines", "\n\n", {"", ""}},
        {"CR at the very end stays", "x\r", {"x\r"}},
        {"NUL bytes stay", QByteArray("a\0b\n", 4), {QByteArray("a\0b", 3)}},
    };
    for (const auto &c : cases) {
        QByteArray bytes = c.bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        DxfLineReader reader(&buffer);
        QList<QByteArray> lines;
        std::string_view line;
        while (reader.ReadLine(line))
            lines.append(QByteArray(line.data(), qsizetype(line.size())));
        EXPECT_EQ(lines, c.lines) << c.name;
        EXPECT_TRUE(reader.GetLastError().isEmpty()) << c.name;
    }
}

TEST(DxfReader, ReadErrorEndsReadingWithItsReason)
{
    FailingDevice device(QByteArray("0\nPOINT\n") + QByteArray(3 * 1024 * 1024, 'y'));
    DxfLineReader reader(&device);
    std::string_view line;
    int lines = 0;
    while (reader.ReadLine(line))
        ++lines;
    EXPECT_EQ(lines, 2);
    EXPECT_EQ(reader.GetLastError(), QStringLiteral("sector not found"));
}
