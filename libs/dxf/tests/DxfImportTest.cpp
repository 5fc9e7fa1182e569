/*
 * Imports DXF files into a layer and into a part and checks that both give the same curves, texts
 * and reports. IntoLayer and IntoPart bring the two targets into one form, Imported, and kExports
 * lets a test run its cases through both. Many expected points rest on one rule: the import turns
 * y into Ymax - y, where Ymax is a whole number taken from the file and is never below 0. The
 * remaining tests cover refused files, the converter on its own and colours, with data files or
 * Python scripts as the source.
 */
#include "CZqCurve.h"
#include "CZqLayer.h"
#include "CZqPartDatas.h"
#include "CZqText.h"
#include "DxfTestFiles.h"
#include "QoFileIODll.h"
#include "ZqPaint.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <functional>
#include <gtest/gtest.h>

namespace {

// What one export put into its target: the curves and texts in the order added.
struct Imported
{
    // The exports return 0 or 1, so -1 shows that none has run.
    int result = -1;
    QList<CZqCurve> curves;
    QList<CZqText> texts;
};

using Export = std::function<Imported(const QString &path, int mode, DxfImportReport *report)>;

// The layer ends with this function, so its curves and texts are copied into the result.
Imported IntoLayer(const QString &path, int mode, DxfImportReport *report = nullptr)
{
    CZqLayer layer;
    Imported imported;
    imported.result = GetBaseDatasFromDXF(path, &layer, mode, report);
    for (int i = 0; i < layer.GetCurveApt().GetSize(); ++i)
        imported.curves.append(layer.GetCurveApt()[i]);
    for (int i = 0; i < layer.GetTextApt().GetSize(); ++i)
        imported.texts.append(layer.GetTextApt()[i]);
    return imported;
}

Imported IntoPart(const QString &path, int mode, DxfImportReport *report = nullptr)
{
    CZqPartDatas part;
    Imported imported;
    imported.result = GetPartDatasFromDXF(path, &part, mode, report);
    // A part keeps curves and texts in one list of objects. The casts sort them into two lists,
    // each still in the order added, so that the results compare directly with those of a layer.
    for (CZqBase *object : part.GetDatasBlock().GetObjects()) {
        if (auto *curve = dynamic_cast<CZqCurve *>(object))
            imported.curves.append(*curve);
        else if (auto *text = dynamic_cast<CZqText *>(object))
            imported.texts.append(*text);
    }
    return imported;
}

// The two ways to import, with the name that appears in failure messages. Calls through Export
// have to give all three arguments, since a std::function does not carry the default for report.
const struct
{
    const char *name;
    Export run;
} kExports[] = {{"layer", IntoLayer}, {"part", IntoPart}};

struct Pt
{
    double x, y;
};

void ExpectPoints(const CZqCurve &curve, const QList<Pt> &points, const std::string &what)
{
    // The sizes are compared first because the loop uses one index for both lists. A failed ASSERT
    // leaves only this helper, and the caller goes on with its next check.
    ASSERT_EQ(curve.GetPtSize(), points.size()) << what;
    for (int i = 0; i < points.size(); ++i) {
        EXPECT_NEAR(curve.GetPoint(i).x, points[i].x, 1e-9) << what << " point " << i;
        EXPECT_NEAR(curve.GetPoint(i).y, points[i].y, 1e-9) << what << " point " << i;
        EXPECT_EQ(curve.GetPoint(i).z, 0.0) << what;
    }
}

// The box of a text's glyph outlines, as drawn.
QRectF GlyphBox(const CZqText &text)
{
    // Starts as a null rectangle, which QRectF ignores when uniting, so the origin does not get
    // into the box by itself.
    QRectF box;
    for (const CZqCurve &curve : text.GetTextAry())
        box |= curve.GetOutline().boundingRect();
    return box;
}

} // namespace

TEST(DxfImport, FilesBecomeCurvesAndTextsThroughBothExports)
{
    const struct
    {
        const char *name;
        QStringList entities;
        int mode;
        // Checks one import; the string names the case and the target in failure messages.
        std::function<void(const Imported &, const std::string &)> check;
    } cases[] = {
        {"line from (0,0) to (10,5)",
         {"0", "LINE", "62", "3", "10", "0", "20", "0", "11", "10", "21", "5"},
         0,
         [](const Imported &r, const std::string &w) {
             ASSERT_EQ(r.curves.size(), 1) << w;
             // Ymax is 5, so y 0 becomes 5 and y 5 becomes 0.
             ExpectPoints(r.curves[0], {{0, 5}, {10, 0}}, w);
             EXPECT_EQ(r.curves[0].GetColor(), 0x00FF00u) << w << ": colour number 3 is green";
             EXPECT_EQ(r.curves[0].GetCurStyle(), CZqCurve::StyleSmooth) << w;
         }},
        {"largest y 100.9",
         {"0", "LINE", "10", "0", "20", "100.9", "11", "1", "21", "0"},
         0,
         [](const Imported &r, const std::string &w) {
             ASSERT_EQ(r.curves.size(), 1) << w;
             // Ymax is cut to the whole number 100: 100 - 100.9 = -0.9 and 100 - 0 = 100. With
             // 100.9 itself the first point would be at 0.
             ExpectPoints(r.curves[0], {{0, -0.9}, {1, 100}}, w);
         }},
        {"every y negative changes sign",
         {"0", "LINE", "10", "0", "20", "-2", "11", "1", "21", "-3"},
         0,
         [](const Imported &r, const std::string &w) {
             ASSERT_EQ(r.curves.size(), 1) << w;
             // Ymax starts at 0 and no y here raises it, so -2 becomes 2. With the true largest
             // value -2 the points would be at 0 and 1.
             ExpectPoints(r.curves[0], {{0, 2}, {1, 3}}, w);
         }},
        {"closed LWPOLYLINE gets its first vertex after the thinning",
         {"0",  "LWPOLYLINE", "70", "1", "10", "0",  "20", "0",  "10", "5", "20", "0",
          "10", "10",         "20", "0", "10", "10", "20", "10", "10", "0", "20", "10"},
         1,
         [](const Imported &r, const std::string &w) {
             ASSERT_EQ(r.curves.size(), 1) << w;
             // The vertex (5,0) lies on the straight line from (0,0) to (10,0) and is thinned out.
             // The first vertex is then added again at the end, so four corners give five points.
             // Ymax is 10.
             ExpectPoints(r.curves[0], {{0, 10}, {10, 10}, {10, 0}, {0, 0}, {0, 10}}, w);
             EXPECT_EQ(r.curves[0].GetCurStyle(), CZqCurve::StylePolyline) << w;
         }},
        {"open LWPOLYLINE appends nothing",
         {"0", "LWPOLYLINE", "70", "0", "10", "0", "20", "0", "10", "10", "20", "0", "10", "10", "20", "10"},
         0,
         [](const Imported &r, const std::string &w) {
             ASSERT_EQ(r.curves.size(), 1) << w;
             // Without the closed flag the three vertices stay three points.
             ExpectPoints(r.curves[0], {{0, 10}, {10, 10}, {10, 0}}, w);
             EXPECT_EQ(r.curves[0].GetCurStyle(), CZqCurve::StyleSmooth) << w;
         }},
        {"one-vertex POLYLINE adds nothing",
         {"0", "POLYLINE", "0", "VERTEX", "10", "1", "20", "1", "0", "SEQEND", "0", "POINT", "10", "1", "20",
          "1"},
         0,
         [](const Imported &r, const std::string &w) {
             // A file whose records make no object is still a successful import.
             EXPECT_EQ(r.result, 1) << w;
             EXPECT_TRUE(r.curves.isEmpty()) << w;
             EXPECT_TRUE(r.texts.isEmpty()) << w;
         }},
        {"mode 1 straightens polylines, never lines",
         {"0", "LINE", "11", "1", "21", "1", "0", "SPLINE", "10", "0", "20", "0", "10", "3", "20", "4"},
         1,
         [](const Imported &r, const std::string &w) {
             ASSERT_EQ(r.curves.size(), 2) << w;
             // The mode is the same for both curves, but only the spline follows it.
             EXPECT_EQ(r.curves[0].GetCurStyle(), CZqCurve::StyleSmooth) << w;
             EXPECT_EQ(r.curves[1].GetCurStyle(), CZqCurve::StylePolyline) << w;
         }},
        {"text at angle 30",
         {"0", "TEXT", "1", "前片", "10", "2", "20", "3", "40", "4", "50", "30", "0", "LINE", "21", "7"},
         0,
         [](const Imported &r, const std::string &w) {
             ASSERT_EQ(r.texts.size(), 1) << w;
             // The angle stays as in the file, although y changes its direction.
             EXPECT_EQ(r.texts[0].GetAngle(), 30.0) << w;
             EXPECT_EQ(r.texts[0].GetText(), QStringLiteral("前片")) << w;
             EXPECT_EQ(r.texts[0].GetStartPt().x, 2.0) << w;
             // The LINE in this file is there to raise Ymax to 7, which puts the text at 7 - 3 =
             // 4. By itself the text would give a Ymax of 3 and land on 0.
             EXPECT_EQ(r.texts[0].GetStartPt().y, 4.0) << w;
         }},
        {"the height is the height of the capitals",
         {"0", "TEXT", "1", "HEH", "10", "0", "20", "0", "40", "10"},
         0,
         [](const Imported &r, const std::string &w) {
             ASSERT_EQ(r.texts.size(), 1) << w;
             // H and E have flat tops and feet and nothing below the baseline, so the height of
             // their box is the height of the capitals.
             const QRectF glyphs = GlyphBox(r.texts[0]);
             EXPECT_NEAR(glyphs.height(), 10.0, 0.3) << w;
             // y grows downwards here, so bottom() is the largest y of the box and the letters
             // reach up to about -10.
             EXPECT_NEAR(glyphs.bottom(), 0.0, 0.3) << w << ": the capitals stand on the baseline";
         }},
        {"points that are no kernel points never arrive",
         {"0",    "LINE", "10",     "1e999", "11",   "1",  "0",     "LINE", "10",         "1e20", "0",
          "TEXT", "10",   "-1e300", "0",     "TEXT", "40", "1e999", "0",    "LWPOLYLINE", "10",   "0",
          "20",   "0",    "10",     "1e25",  "20",   "0",  "10",    "4",    "20",         "1"},
         0,
         [](const Imported &r, const std::string &w) {
             EXPECT_TRUE(r.texts.isEmpty()) << w;
             // Both lines, the text far out and the text with the huge height are dropped whole.
             // The polyline loses only its vertex at x 1e25 and goes on with (0,0) and (4,1),
             // which Ymax 1 turns into (0,1) and (4,0).
             ASSERT_EQ(r.curves.size(), 1) << w;
             ExpectPoints(r.curves[0], {{0, 1}, {4, 0}}, w);
         }},
        {"a huge y leaves no point beyond the kernel's range",
         {"0", "POINT", "20", "1e300", "0", "LINE", "10", "0", "20", "0", "11", "1", "21", "1"},
         0,
         [](const Imported &r, const std::string &w) {
             ASSERT_EQ(r.curves.size(), 1) << w;
             // The POINT makes no curve, but its y still counts for Ymax, which is held at
             // 2147483647. The line's y of 0 and 1 therefore become that number and one less.
             ExpectPoints(r.curves[0], {{0, 2147483647.0}, {1, 2147483646.0}}, w);
         }},
    };
    DxfScratch scratch;
    for (const auto &c : cases) {
        // The same file name is written anew for each case, and both exports then read that one
        // file.
        const QString path = scratch.Write(QStringLiteral("import.dxf"), DxfEntities(c.entities));
        for (const auto &e : kExports) {
            const std::string what = std::string(c.name) + " into a " + e.name;
            const Imported imported = e.run(path, c.mode, nullptr);
            EXPECT_EQ(imported.result, 1) << what;
            c.check(imported, what);
        }
    }
}

// Blocks are imported where their own coordinates put them: base points, insert points and the
// number of inserts have no effect. USED is inserted twice and UNUSED not at all, yet each arrives
// once, ahead of the entities.
TEST(DxfImport, BlocksComeFirstOnceEachAtTheirOwnPlace)
{
    DxfScratch scratch;
    const QString path = scratch.Write(
        QStringLiteral("blocks.dxf"),
        DxfLines({"0",  "SECTION",    "2",  "BLOCKS", "0",  "BLOCK",  "2",  "USED",    "10", "100",
                  "20", "100",        "0",  "TEXT",   "1",  "t",      "0",  "POINT",   "20", "1",
                  "0",  "LWPOLYLINE", "10", "0",      "20", "0",      "10", "1",       "20", "1",
                  "0",  "LINE",       "10", "2",      "20", "2",      "11", "3",       "21", "3",
                  "0",  "ENDBLK",     "0",  "BLOCK",  "2",  "UNUSED", "0",  "LINE",    "11", "5",
                  "21", "4",          "0",  "ENDBLK", "0",  "ENDSEC", "0",  "SECTION", "2",  "ENTITIES",
                  "0",  "INSERT",     "2",  "USED",   "10", "50",     "20", "50",      "0",  "INSERT",
                  "2",  "USED",       "10", "60",     "0",  "LINE",   "11", "1",       "0",  "ENDSEC",
                  "0",  "EOF"}));
    for (const auto &e : kExports) {
        const Imported imported = e.run(path, 0, nullptr);
        ASSERT_EQ(imported.curves.size(), 4) << e.name;
        // Ymax is 4, from the line in UNUSED; the base point at 100 and the insert at 50 do not
        // raise it. The line of USED from (2,2) to (3,3) becomes (2,2) to (3,1), and it comes
        // before the polyline although it follows it in the file.
        ExpectPoints(imported.curves[0], {{2, 2}, {3, 1}}, e.name);
        ExpectPoints(imported.curves[1], {{0, 4}, {1, 3}}, e.name);
        // This is UNUSED: its LINE gives no start, which counts as (0,0).
        ExpectPoints(imported.curves[2], {{0, 4}, {5, 0}}, e.name);
        ExpectPoints(imported.curves[3], {{0, 4}, {1, 4}}, e.name);
        // Two inserts of USED still make one text.
        ASSERT_EQ(imported.texts.size(), 1) << e.name;
    }
}

TEST(DxfImport, PartBasePointIsItsMiddleEvenWhenEmpty)
{
    DxfScratch scratch;
    const QString empty = scratch.Write(QStringLiteral("empty.dxf"), DxfEntities({}));
    CZqPartDatas part;
    // A value that the import has to replace, so that an untouched base point would be noticed.
    part.SetBasePoint(CZqPoint(5, 5, 0));
    ASSERT_EQ(GetPartDatasFromDXF(empty, &part, 0), 1);
    EXPECT_EQ(part.GetDatasBlock().GetObjectNum(), 0);
    // Even without objects the base point is set anew from the part's middle, not left at 5.
    EXPECT_EQ(part.GetBasePoint().x, part.DaoGetMiddlePoint().x);
    EXPECT_NE(part.GetBasePoint().x, 5.0);

    const QString line =
        scratch.Write(QStringLiteral("line.dxf"), DxfEntities({"0", "LINE", "11", "4", "21", "2"}));
    ASSERT_EQ(GetPartDatasFromDXF(line, &part, 0), 1);
    // The line from (0,0) to (4,2) becomes (0,2) to (4,0), and the middle of both is (2,1).
    EXPECT_DOUBLE_EQ(part.GetBasePoint().x, 2.0);
    EXPECT_DOUBLE_EQ(part.GetBasePoint().y, 1.0);
}

TEST(DxfImport, UnreadableFilesLeaveTheTargetUnchanged)
{
    DxfScratch scratch;
    CZqLayer layer;
    // One curve already in the layer and the base point (5,5) serve as marks: a refused import
    // must neither clear nor add to its target.
    layer.AddCurve(CZqCurve());
    CZqPartDatas part;
    part.SetBasePoint(CZqPoint(5, 5, 0));
    const QString missing = scratch.Path(QStringLiteral("missing.dxf"));
    EXPECT_EQ(GetBaseDatasFromDXF(missing, &layer, 0), 0);
    EXPECT_EQ(layer.GetCurveApt().GetSize(), 1);
    EXPECT_EQ(GetPartDatasFromDXF(missing, &part, 0), 0);
    EXPECT_EQ(part.GetBasePoint().x, 5.0);
    EXPECT_EQ(part.GetDatasBlock().GetObjectNum(), 0);
    // The file itself can be read; the null target alone makes both exports return 0.
    EXPECT_EQ(GetBaseDatasFromDXF(DataFile(QStringLiteral("entities_only.dxf")), nullptr, 0), 0);
    EXPECT_EQ(GetPartDatasFromDXF(DataFile(QStringLiteral("entities_only.dxf")), nullptr, 0), 0);

    QByteArray longLine = DxfEntities({"0", "LINE", "11", "1"});
    // A first line of 17 MiB of spaces in front of an otherwise good file is enough for the import
    // to refuse it.
    longLine.insert(0, QByteArray(17 * 1024 * 1024, ' ') + "\n");
    EXPECT_EQ(GetBaseDatasFromDXF(scratch.Write(QStringLiteral("long.dxf"), longLine), &layer, 0), 0);
    EXPECT_EQ(layer.GetCurveApt().GetSize(), 1);
}

TEST(DxfImport, FilesThatAreNoWholeDxfAreRefusedWithTheirReason)
{
    DxfScratch scratch;
    QByteArray vertices = "0\nSECTION\n2\nENTITIES\n0\nLWPOLYLINE\n";
    // The loop includes kMaxVertices itself, so the file has exactly one vertex more than the
    // limit. Each round adds the codes 10 and 20 of one vertex.
    for (qint64 i = 0; i <= CQoDXFImport::kMaxVertices; ++i)
        vertices += "10\n1\n20\n2\n";
    vertices += "0\nENDSEC\n0\nEOF\n";
    const struct
    {
        const char *name;
        QString path;
        // Compared as a whole, down to the line number 1877 for the damaged file. Changing that
        // data file or the wording of a message means changing this table too.
        QString reason;
    } cases[] = {
        {"missing", scratch.Path(QStringLiteral("missing.dxf")), QStringLiteral("文件不存在")},
        {"empty", scratch.Write(QStringLiteral("empty.dxf"), QByteArray()), QStringLiteral("文件是空的")},
        {"a PNG picture", DataFile(QStringLiteral("png_renamed.dxf")),
         QStringLiteral("不是文本格式的 DXF 文件")},
        {"cut in half", DataFile(QStringLiteral("ezdxf_r2000_cut.dxf")),
         QStringLiteral("文件不完整：没有结尾的 EOF，可能只复制或下载了一部分")},
        {"a code line overwritten", DataFile(QStringLiteral("ezdxf_r2000_damaged.dxf")),
         QStringLiteral("文件已损坏：第 1877 行应当是组码")},
        {"cut inside a block", DataFile(QStringLiteral("cut_in_block.dxf")),
         QStringLiteral("文件不完整：没有结尾的 EOF，可能只复制或下载了一部分")},
        {"one vertex over the limit", scratch.Write(QStringLiteral("vertices.dxf"), vertices),
         QStringLiteral("文件的顶点超过 1,000,000 个，超出一次导入的上限")},
    };
    for (const auto &c : cases) {
        CZqLayer layer;
        // As above, the curve and the base point set below are marks that have to survive the
        // refusal.
        layer.AddCurve(CZqCurve());
        DxfImportReport report;
        EXPECT_EQ(GetBaseDatasFromDXF(c.path, &layer, 0, &report), 0) << c.name;
        EXPECT_EQ(report.error, c.reason) << c.name;
        EXPECT_EQ(layer.GetCurveApt().GetSize(), 1) << c.name;
        EXPECT_EQ(layer.GetTextApt().GetSize(), 0) << c.name;
        CZqPartDatas part;
        part.SetBasePoint(CZqPoint(5, 5, 0));
        // Cleared so that the reason left by the layer import cannot pass for that of the part
        // import.
        report = DxfImportReport();
        EXPECT_EQ(GetPartDatasFromDXF(c.path, &part, 0, &report), 0) << c.name;
        EXPECT_EQ(report.error, c.reason) << c.name;
        EXPECT_EQ(part.GetBasePoint().x, 5.0) << c.name;
        EXPECT_EQ(part.GetDatasBlock().GetObjectNum(), 0) << c.name;
    }
}

TEST(DxfImport, TheReportNamesWhatMadeNothing)
{
    const struct
    {
        const char *name;
        QStringList entities;
        int curves;
        int texts;
        // The expected summary as UTF-8, empty when every record made something. Kinds come in a
        // fixed order, not that of the file: in the third case the points stand first in the file
        // but last in the text. POLYLINE and LWPOLYLINE are counted together, and so are TEXT and
        // MTEXT.
        const char *leftOut;
    } cases[] = {
        {"every record arrives", {"0", "LINE", "11", "1", "0", "TEXT", "1", "t"}, 1, 1, ""},
        {"circles, arcs and a spline of fit points only",
         {"0",  "CIRCLE", "40", "1", "0",  "ARC", "0",  "CIRCLE", "0", "CIRCLE", "0",  "SPLINE",
          "11", "1",      "21", "1", "11", "2",   "21", "2",      "0", "LINE",   "11", "1"},
         1,
         0,
         "3 个圆、1 个圆弧、1 条样条曲线"},
        {"points, a one-vertex POLYLINE, an LWPOLYLINE of one usable vertex",
         {"0", "POINT",      "0",  "POINT", "0",  "POLYLINE", "0",  "VERTEX", "0",  "SEQEND",
          "0", "LWPOLYLINE", "10", "1e999", "20", "0",        "10", "1",      "20", "1"},
         0,
         0,
         "2 条多段线、2 个点"},
        {"a line and texts without usable points",
         {"0", "LINE", "10", "1e999", "0", "TEXT", "40", "1e999", "0", "MTEXT", "10", "1e20"},
         0,
         0,
         "1 条直线、2 个文字"},
    };
    DxfScratch scratch;
    for (const auto &c : cases) {
        const QString path = scratch.Write(QStringLiteral("left.dxf"), DxfEntities(c.entities));
        for (const auto &e : kExports) {
            const std::string what = std::string(c.name) + " into a " + e.name;
            DxfImportReport report;
            // An old error has to be gone after a successful import, so the report starts with
            // one.
            report.error = QStringLiteral("stale");
            const Imported imported = e.run(path, 0, &report);
            // Leaving records out is no failure: the result is 1 even where neither a curve nor a
            // text arrives.
            EXPECT_EQ(imported.result, 1) << what;
            EXPECT_TRUE(report.error.isEmpty()) << what;
            EXPECT_EQ(report.curves, c.curves) << what;
            EXPECT_EQ(report.texts, c.texts) << what;
            // The report's number has to match what really is in the target.
            EXPECT_EQ(imported.curves.size(), c.curves) << what;
            EXPECT_EQ(report.leftOut, QString::fromUtf8(c.leftOut)) << what;
        }
    }
}

// A drawing as ezdxf saves it in its default code page: the texts read in Chinese with the
// height of the file, the outline and line arrive, and the report names the circle, the arc
// and the spline of fit points that made nothing.
TEST(DxfImport, AnEzdxfDrawingArrivesWithItsTextsAndTellsWhatWasLeftOut)
{
    for (const auto &e : kExports) {
        DxfImportReport report;
        const Imported imported = e.run(DataFile(QStringLiteral("ezdxf_r2000_unicode.dxf")), 0, &report);
        ASSERT_EQ(imported.result, 1) << e.name;
        // The summary has to be the same for a layer and a part, since both read the same drawing.
        EXPECT_EQ(report.leftOut, QStringLiteral("1 个圆、1 个圆弧、1 条样条曲线")) << e.name;
        EXPECT_EQ(imported.curves.size(), 2) << e.name;
        // The size is checked first because the lines below read two texts by index.
        ASSERT_EQ(imported.texts.size(), 2) << e.name;
        EXPECT_EQ(imported.texts[0].GetText(), QStringLiteral("后片 BACK")) << e.name;
        EXPECT_EQ(imported.texts[1].GetText(), QStringLiteral("前片 FRONT")) << e.name;
        // Capitals of 5 units, Chinese characters a little taller.
        for (const CZqText &text : imported.texts) {
            // The box covers the whole string, so the taller Chinese characters set the upper
            // bound and the lower one allows slightly less than 5 for the drawn capitals.
            EXPECT_GE(GlyphBox(text).height(), 4.9) << e.name;
            EXPECT_LE(GlyphBox(text).height(), 7.5) << e.name;
        }
    }
}

TEST(DxfImport, ConverterOwnsWhatItMade)
{
    // Uses the converter directly, without a layer or part: ReadFile fills its list of objects,
    // and RemoveAll empties it.
    CQoDXFImport import;
    EXPECT_EQ(import.ReadFile(DataFile(QStringLiteral("polyline_own_point.dxf"))), 1);
    EXPECT_EQ(import.GetYmax(), 3);
    // Stops here if the list is empty, since front() needs an element.
    ASSERT_EQ(import.GetObjects().size(), 1u);
    EXPECT_EQ(import.GetObjects().front()->ClassName(), QStringLiteral("CZqCurve"));
    import.RemoveAll();
    EXPECT_TRUE(import.GetObjects().empty());
}

// Colour numbers as ezdxf writes and reads them: each imported curve looks like ezdxf's colour
// of its number (closer than two colours that can be told apart), the foreground numbers are
// white, and every one shows on a black and on a white canvas.
TEST(DxfImport, ColourNumbersBecomeTheirColours)
{
    DxfScratch scratch;
    QByteArray output;
    bool missing = false;
    // The script writes both files used below: colours.dxf to import and colours.json with the
    // colour that ezdxf gives each number.
    if (!RunPythonScript(QStringLiteral("make_colours.py"), {scratch.Path(QString())}, output, &missing)) {
        if (missing)
            GTEST_SKIP() << kEzdxfMissing;
        FAIL() << output.toStdString();
    }
    QFile json(scratch.Path(QStringLiteral("colours.json")));
    ASSERT_TRUE(json.open(QIODevice::ReadOnly));
    const QJsonObject reference = QJsonDocument::fromJson(json.readAll()).object();
    const Imported imported = IntoLayer(scratch.Path(QStringLiteral("colours.dxf")), 0);
    ASSERT_EQ(imported.result, 1);
    // One line for each number from 0 to 256.
    ASSERT_EQ(imported.curves.size(), 257);
    for (const CZqCurve &curve : imported.curves) {
        // Line n runs at y = n in the file; the import turns y into Ymax - y.
        const int number = 256 - qRound(curve.GetPoint(0).y);
        const COLORREF colour = curve.GetColor();
        const std::string what = "colour number " + std::to_string(number);
        // These numbers are compared with plain white and not looked up in the JSON, since they
        // stand for the foreground.
        if (number == 0 || number == 7 || number == 256) {
            EXPECT_EQ(colour, 0xFFFFFFu) << what;
        } else {
            const QJsonArray rgb = reference[QString::number(number)].toArray();
            ASSERT_EQ(rgb.size(), 3) << what;
            // A COLORREF has red in its lowest byte, then green, then blue: [255, 0, 0] becomes
            // 0x0000FF.
            const COLORREF expected =
                COLORREF(rgb[0].toInt()) | (COLORREF(rgb[1].toInt()) << 8) | (COLORREF(rgb[2].toInt()) << 16);
            // The colours need not be equal; a distance below kMinColourDistance means that they
            // cannot be told apart.
            EXPECT_LT(ZqPaint::ColourDistance(colour, expected), ZqPaint::kMinColourDistance)
                << what << std::hex << ": read 0x" << colour << ", ezdxf 0x" << expected;
        }
        // VisibleColour has to move a colour away from a canvas that is too close to it. White on
        // the white canvas has the distance 0 until it is changed, and so has black on black.
        for (const COLORREF canvas : {COLORREF(0), COLORREF(0xFFFFFF)})
            EXPECT_GE(ZqPaint::ColourDistance(ZqPaint::VisibleColour(colour, canvas), canvas),
                      ZqPaint::kMinColourDistance)
                << what << " on canvas " << canvas;
    }
}
