// The drawing file: a round trip of every element kind, regions with pictures, groups and
// link records; refused files leave the drawing as it was; committed files of older versions
// load.
#include "CZqLayer.h"
#include "SampleElements.h"
#include "ZqChecksum.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

namespace {

// The committed file of each .qod version this kernel has written (the same drawing); write the
// current version's with QELVO_UPDATE_FIXTURE=1 when the version number goes up.
const QString kFixtureV1 = QStringLiteral(QELVO_TEST_DATA "/drawing_v1.qod");
const QString kFixtureV2 = QStringLiteral(QELVO_TEST_DATA "/drawing_v2.qod");
const QString kFixtureV3 = QStringLiteral(QELVO_TEST_DATA "/drawing_v3.qod");
const QString kFixtureV4 = QStringLiteral(QELVO_TEST_DATA "/drawing_v4.qod");
const QString kFixtureV5 = QStringLiteral(QELVO_TEST_DATA "/drawing_v5.qod");
const QString kFixtureV6 = QStringLiteral(QELVO_TEST_DATA "/drawing_v6.qod");
const QString kFixtureV7 = QStringLiteral(QELVO_TEST_DATA "/drawing_v7.qod");
const QString kFixtureV8 = QStringLiteral(QELVO_TEST_DATA "/drawing_v8.qod");
// A file of version 7 whose layer values block is of its version 4: notches and child labels.
const QString kFixtureChildLabels = QStringLiteral(QELVO_TEST_DATA "/drawing_v7_child_labels.qod");

// Two sign points: one plain, one with its own z, mark, colour and size.
void FillSignPoints(CZqLayer &layer)
{
    // This point keeps the default type 2, colour 255 and size 2, which the byte layout test
    // expects to find written out in full.
    layer.GetSignPtApt().Add(CZqPoint(10.0, 20.5, 0.0));
    CZqPoint marked(-3.25, 7.0, 1.5);
    marked.drawType = 1;
    marked.color = 0x00FF00;
    marked.drawSize = 4.0;
    layer.GetSignPtApt().Add(marked);
}

// With present false the list must be empty, as it is after reading a file older than version 5.
void ExpectSignPoints(CZqLayer &layer, bool present)
{
    if (!present) {
        EXPECT_TRUE(layer.GetSignPtApt().isEmpty());
        return;
    }
    // A failed ASSERT returns from this helper only, which is enough to keep the indexing below
    // within the list; the calling test goes on.
    ASSERT_EQ(layer.GetSignPtApt().size(), 2);
    const CZqPoint &marked = layer.GetSignPtApt()[1];
    EXPECT_DOUBLE_EQ(layer.GetSignPtApt()[0].y, 20.5);
    EXPECT_DOUBLE_EQ(marked.x, -3.25);
    EXPECT_DOUBLE_EQ(marked.z, 1.5);
    EXPECT_EQ(marked.drawType, 1);
    EXPECT_EQ(marked.color, 0x00FF00u);
    EXPECT_DOUBLE_EQ(marked.drawSize, 4.0);
}

// A line label: its text, leader, two curves, extent and owner.
void FillLabels(CZqLayer &layer)
{
    ZQLABEL label;
    label.textId = 6;
    label.texts = {QStringLiteral("袖口"), QStringLiteral("前片"), QStringLiteral("M"), QString()};
    // secondId is left alone on purpose of the check in ExpectLabels, which wants its default of
    // -1 back from the file.
    label.curveId = 1;
    label.rect.Add(CZqPoint(1, 2, 0), 1);
    label.rect.Add(CZqPoint(30, 40, 0), 1);
    label.ownerId = 2;
    // The ids are out of numerical order, so the comparison also notices a list that came back
    // sorted.
    label.curveIds = {5, 1};
    label.classFlag = ZQLABEL::LineLabel;
    layer.AddLable(label);
}

void ExpectLabels(CZqLayer &layer, bool present)
{
    if (!present) {
        EXPECT_TRUE(layer.GetLabelApt().isEmpty());
        return;
    }
    ASSERT_EQ(layer.GetLabelApt().size(), 1);
    const ZQLABEL &label = layer.GetLabelApt()[0];
    EXPECT_EQ(label.textId, 6);
    EXPECT_EQ(label.texts[0], QStringLiteral("袖口"));
    EXPECT_EQ(label.texts[2], QStringLiteral("M"));
    EXPECT_EQ(label.curveId, 1);
    EXPECT_EQ(label.secondId, -1);
    EXPECT_DOUBLE_EQ(label.rect.GetEndPt().y, 40.0);
    EXPECT_EQ(label.ownerId, 2);
    EXPECT_EQ(label.curveIds, (QList<int>{5, 1}));
    EXPECT_EQ(label.classFlag, ZQLABEL::LineLabel);
}

// A repeat frame (0,0)-(100,50) with one repeat record and its four side records.
void FillRepeatFrames(CZqLayer &layer)
{
    layer.AddDaoSiFangRc(ZQRECT{{0, 0, 0}, {100, 50, 0}});
    struSiFang record;
    record.rect = ZQRECT{{0, 0, 0}, {100, 50, 0}};
    record.info = GetInfoBy3Val(1, ZQ_KIND_CURVE, -1);
    for (int k = 0; k < 4; ++k)
        record.infos[k] = GetInfoBy3Val(20 + k, ZQ_KIND_CURVE, -1);
    layer.AddDaoSiFang(record);
    struSiFang sides[4];
    for (int j = 0; j < 4; ++j) {
        sides[j].info = GetInfoBy3Val(30 + j, ZQ_KIND_CURVE, -1);
        // A side has no entry for itself, so slot k == j keeps the default id -1. The other ids
        // are all different: side 2, slot 3 holds 40 + 4 * 2 + 3 = 51, and a swapped side or slot
        // shows up as a wrong number.
        for (int k = 0; k < 4; ++k)
            if (k != j)
                sides[j].infos[k] = GetInfoBy3Val(40 + 4 * j + k, ZQ_KIND_CURVE, -1);
    }
    layer.AddDaoSFFrame(sides);
}

void ExpectRepeatFrames(CZqLayer &layer, bool present)
{
    if (!present) {
        EXPECT_TRUE(layer.GetDaoSiFangRcApt().isEmpty());
        EXPECT_TRUE(layer.GetDaoSiFangApt().isEmpty());
        EXPECT_TRUE(layer.GetDaoSFFrameApt().isEmpty());
        return;
    }
    ASSERT_EQ(layer.GetDaoSiFangRcApt().size(), 1);
    EXPECT_DOUBLE_EQ(layer.GetDaoSiFangRcApt()[0].pt2.x, 100.0);
    EXPECT_DOUBLE_EQ(layer.GetDaoSiFangRcApt()[0].pt2.y, 50.0);
    ASSERT_EQ(layer.GetDaoSiFangApt().size(), 1);
    const struSiFang &record = layer.GetDaoSiFangApt()[0];
    EXPECT_EQ(record.info.id, 1);
    EXPECT_EQ(record.info.sub, -1);
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(record.infos[k].id, 20 + k);
    EXPECT_DOUBLE_EQ(record.rect.pt2.y, 50.0);
    // One AddDaoSFFrame call stores its four sides as four separate records, in the order of the
    // array.
    ASSERT_EQ(layer.GetDaoSFFrameApt().size(), 4);
    for (int j = 0; j < 4; ++j) {
        const struSiFang &side = layer.GetDaoSFFrameApt()[j];
        EXPECT_EQ(side.info.id, 30 + j);
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(side.infos[k].id, k == j ? -1 : 40 + 4 * j + k) << j << k;
    }
}

// Builds the drawing that the round trip, the refusal tests and the committed files share. What is
// added here needs its check in ExpectDrawing, and a flag there if older versions of the file do
// not hold it.
void FillDrawing(CZqLayer &layer)
{
    // The sample elements come first, because the references below name elements by id, such as
    // curve 1 and rectangle 2.
    AddSampleElements(layer);
    CQoGroup group;
    // The mark 3 ties the group to the record added to GetStruCpApt below and to the sameCpMark
    // counter. ExpectDrawing looks the group up by this mark after loading.
    group.SetSameCpMark(3);
    group.SetName(QStringLiteral("前片"));
    group.AddObject(GetInfoBy3Val(1, ZQ_KIND_CURVE, ZQ_ROLE_FB_CURVE));
    group.GetSameCpInfo().GetJbInfo().Add(GetInfoBy3Val(1, ZQ_KIND_CURVE, 0));
    group.GetStruCaiPian().texts[0] = QStringLiteral("款号");
    layer.AddGroup(group);
    StruCaiPian cp;
    cp.nSameCpMark = 3;
    cp.texts[2] = QStringLiteral("面料");
    layer.GetStruCpApt().Add(cp);

    FillColorRegion region;
    CurveRecord rec;
    rec.curve = SampleCurve(CZqCurve::StylePolyline);
    rec.sourceId = 1;
    region.outlineRecords.append(rec);
    region.outlineInfo.append(GetInfoBy3Val(1, ZQ_KIND_CURVE, -1));
    region.fillColor = 0x00112233;
    region.fillKind = FillColorRegion::KindTexture;
    // The literal has 22 bytes, and the length 23 takes in its terminating zero. Together with the
    // byte 0x89 this makes the picture real binary data, which would come back changed if it were
    // stored as text or cut at a zero.
    region.picture = QByteArray("\x89PNG\r\n\x1a\n texture bytes", 23);
    region.stateWord = 1;
    layer.AddRegion(region);
    DaoElementRegion picture;
    picture.bounds.Add(CZqPoint(0, 0, 0), 1);
    picture.bounds.Add(CZqPoint(64, 32, 0), 1);
    // 300 bytes are more than a length of one byte could count.
    picture.picture = QByteArray(300, '\x7f');
    picture.angle = 0.5f;
    picture.texts[0] = QStringLiteral("图片");
    layer.AddDaoElement(picture);

    layer.GetAidLInfoApt().Add(GetInfoBy3Val(1, ZQ_KIND_CURVE, ZQ_ROLE_AID_LINE));
    layer.GetLInfoApt().Add(GetInfoBy3Val(2, ZQ_KIND_RECT, 0));
    StruFbJbWid link;
    link.linkNo = 4;
    link.jb = GetInfoBy3Val(1, ZQ_KIND_CURVE, 0);
    link.width.width = 1.5;
    layer.GetStFJWApt().Add(link);
    StruParaFb cham;
    cham.chamMark = 2;
    layer.GetStruParaFbApt().Add(cham);
    StruFBJiao corner;
    corner.pt = CZqPoint(1, 2, 0);
    layer.GetStruFBJiaoApt().Add(corner);
    StruMatInfo mat;
    mat.SetText(StruMatInfo::kMID, QStringLiteral("M-9"));
    layer.GetStMatInfo().Add(mat);
    layer.GetCounters().sameCpMark = 3;
    layer.GetCounters().notch = 8;
    layer.SetFileKey(QStringLiteral("{0a1b}"));
    layer.SetRecordKey(QStringLiteral("R-1"));
    layer.SetMarkLineColor(0x00ABCDEF);
    FillRepeatFrames(layer);
    FillLabels(layer);
    FillSignPoints(layer);
    FillColorRegion frameFill;
    frameFill.fillColor = 0x0000FF;
    frameFill.colorName = QStringLiteral("红");
    frameFill.stateWord = 1;
    layer.AddSiFangRegion(frameFill);
    // The head and the owner have different ids, 7 and 6, so exchanging the two on reading would
    // be noticed.
    layer.GetArrowApt().append(
        ZqArrowRecord{GetInfoBy3Val(7, ZQ_KIND_CURVE, 0), GetInfoBy3Val(6, ZQ_KIND_CURVE, 0)});
    FillColorRegion schemeFill;
    schemeFill.fillColor = 0x00FF00;
    schemeFill.colorName = QStringLiteral("绿");
    layer.AddTempRegion(schemeFill);
}

// Each flag says whether the file was new enough to hold that list; a list that is not expected
// must be empty rather than unchecked. The last step adds a curve, so the layer is no longer the
// drawing that was loaded: bytes to be compared must be taken before this call, and a second call
// on the same layer would fail.
void ExpectDrawing(CZqLayer &layer, bool withFrames = true, bool withLabels = true,
                   bool withSignPoints = true, bool withFrameFills = true, bool withArrows = true,
                   bool withTempRegions = true)
{
    ExpectRepeatFrames(layer, withFrames);
    ExpectLabels(layer, withLabels);
    ExpectSignPoints(layer, withSignPoints);
    ASSERT_EQ(layer.GetSiFangRegionApt().size(), withFrameFills ? 1 : 0);
    ASSERT_EQ(layer.GetArrowApt().size(), withArrows ? 1 : 0);
    if (withArrows) {
        EXPECT_EQ(layer.GetArrowApt()[0].head.id, 7);
        EXPECT_EQ(layer.GetArrowApt()[0].owner.id, 6);
    }
    if (withFrameFills) {
        EXPECT_EQ(layer.GetSiFangRegionApt()[0].colorName, QStringLiteral("红"));
    }
    ASSERT_EQ(layer.GetTempRegionApt().size(), withTempRegions ? 1 : 0);
    if (withTempRegions) {
        EXPECT_EQ(layer.GetTempRegionApt()[0].colorName, QStringLiteral("绿"));
        EXPECT_EQ(layer.GetTempRegionApt()[0].fillColor, 0x00FF00u);
    }
    EXPECT_EQ(layer.GetCurveApt().GetSize(), 1);
    EXPECT_EQ(layer.GetRectApt().GetSize(), 1);
    EXPECT_EQ(layer.GetCircleApt().GetSize(), 1);
    EXPECT_EQ(layer.GetArcCircleApt().GetSize(), 1);
    EXPECT_EQ(layer.GetEllipseApt().GetSize(), 1);
    EXPECT_EQ(layer.GetTextApt().GetSize(), 1);
    ASSERT_EQ(layer.GetPartApt().GetSize(), 1);
    EXPECT_EQ(layer.GetPartApt()[0].GetPartName(), QStringLiteral("纽扣"));
    EXPECT_DOUBLE_EQ(layer.GetCurveApt()[0].m_ptArray[1].z, 0.5);
    EXPECT_EQ(layer.GetTextApt()[0].GetText(), QStringLiteral("前片 Front"));
    ASSERT_EQ(layer.GetGroupApt().GetSize(), 1);
    // An address cannot be kept in a file, so loading has to point each group at the layer that
    // now holds it. In the round trip the source layer is still alive, and a pointer left on it
    // would be caught here.
    EXPECT_EQ(layer.GetGroupApt()[0].GetParentLayerPtr(), &layer);
    EXPECT_EQ(layer.GetGroupApt()[0].GetName(), QStringLiteral("前片"));
    // The lookup must return the stored group itself, not merely an equal one, hence the
    // comparison of addresses.
    EXPECT_EQ(layer.GetCpGrpByMarkVal(3), layer.GetGroupApt().GetPtr(0));
    ASSERT_EQ(layer.GetFillRegionApt().size(), 1);
    EXPECT_EQ(layer.GetFillRegionApt()[0].picture, QByteArray("\x89PNG\r\n\x1a\n texture bytes", 23));
    EXPECT_EQ(layer.GetFillRegionApt()[0].outlineRecords[0].sourceId, 1);
    ASSERT_EQ(layer.GetElementRegionApt().size(), 1);
    EXPECT_EQ(layer.GetElementRegionApt()[0].picture, QByteArray(300, '\x7f'));
    EXPECT_FLOAT_EQ(layer.GetElementRegionApt()[0].angle, 0.5f);
    EXPECT_EQ(layer.GetStruCpApt()[0].texts[2], QStringLiteral("面料"));
    EXPECT_EQ(layer.GetAidLInfoApt()[0].sub, ZQ_ROLE_AID_LINE);
    EXPECT_EQ(layer.GetLInfoApt()[0].id, 2);
    EXPECT_DOUBLE_EQ(layer.GetStFJWApt()[0].width.width, 1.5);
    EXPECT_EQ(layer.GetStruParaFbApt()[0].chamMark, 2);
    EXPECT_DOUBLE_EQ(layer.GetStruFBJiaoApt()[0].pt.y, 2.0);
    EXPECT_EQ(layer.GetStMatInfo()[0].GetText(StruMatInfo::kMID), QStringLiteral("M-9"));
    EXPECT_EQ(layer.GetCounters().notch, 8);
    EXPECT_EQ(layer.GetFileKey(), QStringLiteral("{0a1b}"));
    EXPECT_EQ(layer.GetRecordKey(), QStringLiteral("R-1"));
    EXPECT_EQ(layer.GetMarkLineColor(), 0x00ABCDEFu);
    // Ids go on after the highest one handed out before the save.
    EXPECT_EQ(layer.AddCurve(SampleCurve()), 9);
}

// A file that cannot be opened reads as an empty array, so callers that look at fixed offsets have
// to check the size first.
QByteArray QodFileReadAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

TEST(QodFile, RoundTripOfEveryKind)
{
    CZqLayer source;
    FillDrawing(source);
    const QByteArray bytes = source.ToQodBytes();
    CZqLayer copy;
    ASSERT_TRUE(copy.FromQodBytes(bytes)) << copy.GetLastError().toStdString();
    // Writing the copy again must give the same bytes, which finds values changed on the way in. A
    // value the writer leaves out would be missing from both arrays, so the members are checked
    // one by one as well.
    EXPECT_EQ(copy.ToQodBytes(), bytes);
    ExpectDrawing(copy);
}

TEST(QodFile, CommittedFilesOfOlderVersionsLoad)
{
    // Only the file of the current version can be written again, since saving uses the current
    // format. The files of older versions have to stay as they are.
    if (qEnvironmentVariableIsSet("QELVO_UPDATE_FIXTURE")) {
        CZqLayer source;
        FillDrawing(source);
        ASSERT_EQ(source.DaoDataSave(kFixtureV8), 1);
    }
    // Version 3 added the repeat frames, version 4 the label records, version 5 the sign
    // points, version 6 the frame fills, version 7 the arrow heads, version 8 the temporary
    // regions; older files read without them.
    for (const QString &path :
         {kFixtureV1, kFixtureV2, kFixtureV3, kFixtureV4, kFixtureV5, kFixtureV6, kFixtureV7, kFixtureV8}) {
        SCOPED_TRACE(path.toStdString());
        CZqLayer layer;
        layer.SetFileName(path);
        ASSERT_EQ(layer.DaoDataRead(), 1) << layer.GetLastError().toStdString();
        // Each flag includes the later versions, because a list once added stays in the format.
        // For the version 5 file v7 and v6 are false while v5 and v4 are true: frames, labels and
        // sign points are expected, but no frame fills, arrows or temporary regions. A new version
        // adds one more link to this chain.
        const bool v7 = path == kFixtureV7 || path == kFixtureV8;
        const bool v6 = path == kFixtureV6 || v7;
        const bool v5 = path == kFixtureV5 || v6;
        const bool v4 = path == kFixtureV4 || v5;
        ExpectDrawing(layer, path == kFixtureV3 || v4, v4, v5, v6, v7, path == kFixtureV8);
        // Their layer values come before the notch list and the child labels were kept: both
        // read empty.
        EXPECT_TRUE(layer.GetDaoKouApt().isEmpty());
        EXPECT_TRUE(layer.GetChildLabApt().isEmpty());
        // Written again, it is a file of the current version.
        const QByteArray again = layer.ToQodBytes();
        // The version is a little-endian 32-bit number at offset 8, right after the eight letters
        // that mark the file.
        EXPECT_EQ(qFromLittleEndian<quint32>(again.constData() + 8), CStorageFormat::kQodVersion);
    }
}

TEST(QodFile, SignPointsAndTheFrameFillsCloseTheBodyAsAnIndependentWriterLaysThemOut)
{
    CZqLayer layer;
    FillSignPoints(layer);
    // Each point takes 40 bytes without padding: three doubles, two 32-bit numbers and one more
    // double. With the count in front, two points make 4 + 2 * 40 = 84 bytes.
    const QByteArray bytes = layer.ToQodBytes();
    // python3: struct.pack('<i', 2) + pack('<dddiId', 10, 20.5, 0, 2, 255, 2)
    //          + pack('<dddiId', -3.25, 7, 1.5, 1, 0xFF00, 4)
    const QByteArray expected("\x02\x00\x00\x00"
                              "\x00\x00\x00\x00\x00\x00\x24\x40\x00\x00\x00\x00\x00\x80\x34\x40"
                              "\x00\x00\x00\x00\x00\x00\x00\x00\x02\x00\x00\x00\xff\x00\x00\x00"
                              "\x00\x00\x00\x00\x00\x00\x00\x40"
                              "\x00\x00\x00\x00\x00\x00\x0a\xc0\x00\x00\x00\x00\x00\x00\x1c\x40"
                              "\x00\x00\x00\x00\x00\x00\xf8\x3f\x01\x00\x00\x00\x00\xff\x00\x00"
                              "\x00\x00\x00\x00\x00\x00\x10\x40",
                              84);
    // The frame fills, the arrow heads and the temporary regions follow: none, a zero count each.
    EXPECT_EQ(bytes.chopped(12).right(84), expected);
    // Three empty lists of four bytes each. A list added at the end of the body shifts the sign
    // points further from the end, and both this length and the 84 bytes above have to follow.
    EXPECT_EQ(bytes.right(12), QByteArray(12, '\0'));
    // The number is written out here, so raising kQodVersion fails this line and calls for another
    // look at the layout.
    EXPECT_EQ(qFromLittleEndian<quint32>(bytes.constData() + 8), 8u);
    // Without points the list is one zero count.
    CZqLayer none;
    // Four zero counts of four bytes: the sign points and the three lists after them.
    EXPECT_EQ(none.ToQodBytes().right(16), QByteArray(16, '\0'));
    CZqLayer back;
    ASSERT_TRUE(back.FromQodBytes(bytes));
    ExpectSignPoints(back, true);
}

TEST(QodFile, RefusedFilesLeaveTheDrawingAsItWas)
{
    CZqLayer source;
    FillDrawing(source);
    const QByteArray good = source.ToQodBytes();
    // Returns a changed copy and leaves good intact, so the cases do not build on one another.
    auto patched = [&good](int at, char value) {
        QByteArray b = good;
        b[at] = value;
        return b;
    };
    struct QodFileCase
    {
        const char *name;
        QByteArray bytes;
        const char *error;
    };
    // The expected words show which check refused the file. The checksum covers only the body, so
    // the two patched versions still have a matching one and are refused for the number alone;
    // version zero gets the same message as a newer one. Flipping a bit with ^ 0x40 is certain to
    // change the byte, whatever its value was.
    const QodFileCase cases[] = {
        {"empty", QByteArray(), "not a drawing file"},
        {"another program's file", QByteArray("\x89PNG\r\n\x1a\n0000000000000000000000000000", 36),
         "not a drawing file"},
        {"newer version", patched(8, char(CStorageFormat::kQodVersion + 1)), "newer"},
        {"version zero", patched(8, '\0'), "newer"},
        {"flipped body byte", patched(good.size() / 2, char(good[good.size() / 2] ^ 0x40)), "damaged"},
        {"truncated", good.left(good.size() - 7), "damaged"},
        {"header only", good.left(24), "damaged"},
    };
    QTemporaryDir dir;
    for (const QodFileCase &c : cases) {
        SCOPED_TRACE(c.name);
        CZqLayer layer;
        layer.AddCurve(SampleCurve());
        // The address is remembered along with the count: a reader that emptied the list and put
        // an equal curve back would pass the count but leave callers with a dangling pointer.
        CZqCurve *kept = &layer.GetCurveApt()[0];
        EXPECT_FALSE(layer.FromQodBytes(c.bytes));
        EXPECT_TRUE(layer.GetLastError().contains(QString::fromLatin1(c.error)))
            << layer.GetLastError().toStdString();
        ASSERT_EQ(layer.GetCurveApt().GetSize(), 1);
        EXPECT_EQ(&layer.GetCurveApt()[0], kept);
        EXPECT_TRUE(layer.GetRectApt().GetSize() == 0);
        // Through a file as well, and the history stays where it was.
        const QString path = dir.filePath(QStringLiteral("bad.qod"));
        QFile f(path);
        // All cases use one file name. Opening for writing alone empties the file, so nothing of a
        // longer earlier case remains behind a shorter one.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.bytes);
        // Closing writes out what QFile still buffers; without it the read below could see a
        // shorter file than the case means.
        f.close();
        layer.SetFileName(path);
        EXPECT_EQ(layer.DaoDataRead(), 0);
        EXPECT_EQ(layer.GetCurFileIndex(), 0);
    }
}

TEST(QodFile, SaveReplacesTheFileWhole)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("d.qod"));
    CZqLayer layer;
    FillDrawing(layer);
    ASSERT_EQ(layer.DaoDataSave(path), 1);
    const QByteArray first = QodFileReadAll(path);
    layer.ArrayEmpty();
    EXPECT_EQ(layer.GetCurveApt().GetSize(), 0);
    EXPECT_TRUE(layer.GetFillRegionApt().isEmpty());
    // The emptied drawing is saved over the full one. Writing into the old file without cutting it
    // would keep the old length, which the size comparison below would notice.
    ASSERT_EQ(layer.DaoDataSave(path), 1);
    EXPECT_LT(QodFileReadAll(path).size(), first.size());
    // A write that cannot happen reports 0 and leaves the old file.
    EXPECT_EQ(layer.DaoDataSave(dir.filePath(QStringLiteral("missing/d.qod"))), 0);
    // The failed save must not have created the missing folder either.
    EXPECT_EQ(CStorageFormat::findfile(dir.filePath(QStringLiteral("missing"))), 0);
}

TEST(QodFile, HeaderAndChecksumAsAnIndependentReaderSeesThem)
{
    // Values computed with python3's struct and zlib.crc32 over the committed file.
    const QByteArray bytes = QodFileReadAll(kFixtureV1);
    // The header has 24 bytes: eight letters, the version in 4, the body's length in 8 and its
    // checksum in 4. The size is asserted first because the lines below read at fixed offsets.
    ASSERT_EQ(bytes.size(), 24 + 25362);
    EXPECT_EQ(bytes.left(8), QByteArray("QELVOQOD"));
    EXPECT_EQ(qFromLittleEndian<quint32>(bytes.constData() + 8), 1u);
    EXPECT_EQ(qFromLittleEndian<quint64>(bytes.constData() + 12), 25362u);
    EXPECT_EQ(qFromLittleEndian<quint32>(bytes.constData() + 20), 0x344e4779u);
    // The checksum is taken over the body alone, from offset 24.
    EXPECT_EQ(ZqChecksum::Crc32(bytes.mid(24)), 0x344e4779u);
    // This is the published check value of the common CRC-32 for these nine digits, so it holds
    // the algorithm fixed independently of any drawing.
    EXPECT_EQ(ZqChecksum::Crc32(QByteArray("123456789")), 0xcbf43926u);
    EXPECT_EQ(ZqChecksum::Crc32(QByteArray()), 0u);
}

// With length and checksum both matching, the header gives no reason to refuse, so it is the
// reading of the body that has to notice the damage.
TEST(QodFile, DamagedBodyWithAValidChecksumIsRefused)
{
    CZqLayer source;
    FillDrawing(source);
    // Filler bytes make extreme numbers wherever a 32-bit count is read: 0xFF repeated is -1 as a
    // signed value, and 0x7F repeated is 2139062143. Neither may be taken as a number of records
    // to read.
    const QByteArray good = source.ToQodBytes();
    // Bodies cut short or filled with noise, given a header that matches them.
    const QList<QByteArray> bodies{good.mid(24, 100), good.mid(24, good.size() / 2), QByteArray(4000, '\xff'),
                                   good.mid(24).replace(30, 200, QByteArray(200, '\x7f'))};
    for (const QByteArray &body : bodies) {
        // The eight letters and the version are kept from the good file; the length at offset 12
        // and the checksum at offset 20 are then rewritten to fit the new body.
        QByteArray bytes = good.left(24) + body;
        qToLittleEndian<quint64>(quint64(body.size()), bytes.data() + 12);
        qToLittleEndian<quint32>(ZqChecksum::Crc32(body), bytes.data() + 20);
        CZqLayer layer;
        layer.AddCurve(SampleCurve());
        EXPECT_FALSE(layer.FromQodBytes(bytes));
        EXPECT_TRUE(layer.GetLastError().contains(QStringLiteral("damaged")));
        EXPECT_EQ(layer.GetCurveApt().GetSize(), 1);
        // Elements read before the damage was met must not reach the layer, which still has just
        // its own curve.
        EXPECT_EQ(layer.GetPartApt().GetSize(), 0);
    }
}

namespace {

void FillChildLabels(CZqLayer &layer)
{
    layer.GetDaoKouApt().Add(GetInfoBy3Val(4, ZQ_KIND_CURVE, ZQ_ROLE_NOTCH));
    struChildLab record;
    record.rect.SetStartPt(CZqPoint(-5.5, 2.0, 0.0));
    record.rect.SetEndPt(CZqPoint(120.25, 80.0, 0.0));
    record.labelIndexes = {0, 3};
    layer.AddChildLabs(record);
    // A record left at its defaults follows the filled one, to show that an empty index list is
    // kept as a record of its own and not skipped.
    layer.AddChildLabs(struChildLab());
}

void ExpectChildLabels(CZqLayer &layer)
{
    ASSERT_EQ(layer.GetChildLabApt().size(), 2);
    const struChildLab &first = layer.GetChildLabApt()[0];
    EXPECT_DOUBLE_EQ(first.rect.GetStartPt().x, -5.5);
    EXPECT_DOUBLE_EQ(first.rect.GetEndPt().x, 120.25);
    EXPECT_EQ(first.labelIndexes, (QList<qint32>{0, 3}));
    EXPECT_TRUE(layer.GetChildLabApt()[1].labelIndexes.isEmpty());
    ASSERT_EQ(layer.GetDaoKouApt().size(), 1);
    EXPECT_EQ(layer.GetDaoKouApt()[0].id, 4);
}

} // namespace

TEST(QodFile, ChildLabelsAreKeptByFilesUndoStepsAndTheCommittedFile)
{
    if (qEnvironmentVariableIsSet("QELVO_UPDATE_FIXTURE")) {
        CZqLayer source;
        FillDrawing(source);
        FillChildLabels(source);
        ASSERT_EQ(source.DaoDataSave(kFixtureChildLabels), 1);
    }
    CZqLayer committed;
    committed.SetFileName(kFixtureChildLabels);
    ASSERT_EQ(committed.DaoDataRead(), 1) << committed.GetLastError().toStdString();
    // A file of version 7: no temporary regions yet.
    ExpectDrawing(committed, true, true, true, true, true, false);
    ExpectChildLabels(committed);

    QTemporaryDir dir;
    CZqLayer layer;
    layer.SetTempFileInfo(dir.path(), QStringLiteral("c"), QStringLiteral(".qod"));
    // Step 1 is saved while the layer is still empty and step 2 after the labels are added. This
    // order lets the reads below move between a state without labels and one with them.
    ASSERT_EQ(layer.DaoTempFileSave(1, 0, QString()), 1);
    FillChildLabels(layer);
    ASSERT_EQ(layer.DaoSaveTempFile(), 1);
    CZqLayer copy;
    ASSERT_TRUE(copy.FromQodBytes(layer.ToQodBytes())) << copy.GetLastError().toStdString();
    ExpectChildLabels(copy);
    // Going back to step 1 must remove the labels now in the layer, so reading a step replaces the
    // lists instead of adding to them.
    ASSERT_EQ(layer.DaoTempFileRead(1), 1);
    EXPECT_TRUE(layer.GetChildLabApt().isEmpty());
    ASSERT_EQ(layer.DaoTempFileRead(2), 1);
    ExpectChildLabels(layer);
    layer.ArrayEmpty();
    EXPECT_TRUE(layer.GetChildLabApt().isEmpty());
}
