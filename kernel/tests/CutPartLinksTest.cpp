// The layer's notch list and the cut-piece link queries the copy and move tools rely on.
#include "CQoGroup.h"
#include "CZqCmdFuncSet.h"
#include "CZqCmdOpCp.h"
#include "CZqLayer.h"

#include <QFile>

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace {

QOELEMENTINFO CurveRef(int id)
{
    return GetInfoBy3Val(id, ZQ_KIND_CURVE, 0);
}

CZqCurve CutPieceLinksLine(double x1, double y1, double x2, double y2)
{
    CZqCurve curve(1, 0, 1.0, 0);
    curve.m_ptArray.append(CZqPoint(x1, y1, 0.0));
    curve.m_ptArray.append(CZqPoint(x2, y2, 0.0));
    return curve;
}

// A notch with a number and a mark, listed in the layer's notch list.
int AddNotch(CZqLayer &layer, int number, int mark)
{
    CZqCurve notch = CutPieceLinksLine(0, 0, 0, 3);
    notch.SetDaoKouState(1);
    notch.m_notch.number = number;
    notch.SetSameCpMark(mark);
    // The id is known only once the layer has added the curve, so the reference for the notch list
    // is made afterwards.
    const int id = layer.AddCurve(notch);
    layer.GetDaoKouApt().Add(GetInfoBy3Val(id, ZQ_KIND_CURVE, ZQ_ROLE_NOTCH));
    return id;
}

// Keeps the order of the list, so comparing the result checks order and repeats as well as
// membership.
QList<int> CutPieceLinksIds(const ZqList<QOELEMENTINFO> &list)
{
    QList<int> ids;
    for (const QOELEMENTINFO &info : list)
        ids << info.id;
    return ids;
}

} // namespace

TEST(NotchList, CurveNotchesFollowTheNumbersInOrder)
{
    CZqLayer layer;
    const int n1 = AddNotch(layer, 1, 4);
    const int n2 = AddNotch(layer, 2, 4);
    // Shares number 2 with the notch before it and differs only in its mark, so a lookup by number
    // alone must return both.
    const int n2b = AddNotch(layer, 2, 7);
    const int gone = AddNotch(layer, 3, 4);
    // The notch with number 3 is listed first and deleted afterwards, so asking for 3 must give
    // nothing.
    layer.DaoDelete(gone, ZQ_KIND_CURVE);
    // A notch listed twice is given once.
    layer.GetDaoKouApt().Add(CurveRef(n1));
    struct CutPieceLinksCase
    {
        const char *name;
        ZqList<int> numbers;
        // A mark of -1 accepts notches of any mark; another value keeps only those that carry it.
        int mark;
        // The order follows the numbers asked for, and notches that share a number follow the
        // order in which they were added. Asking for 2, 1 thus gives n2, n2b, n1.
        QList<int> expected;
    };
    const CutPieceLinksCase cases[] = {
        {"numbers in the curve's order", {2, 1}, -1, {n2, n2b, n1}},
        {"only the given mark", {2, 1}, 4, {n2, n1}},
        {"the other mark", {1, 2}, 7, {n2b}},
        {"a deleted notch is passed over", {3}, -1, {}},
        {"a number without a notch", {9}, -1, {}},
        {"a repeated number", {1, 1}, -1, {n1}},
    };
    for (const CutPieceLinksCase &c : cases) {
        ZqList<QOELEMENTINFO> out;
        // This entry is in none of the expected lists, so the call has to clear the output before
        // filling it.
        out.Add(CurveRef(999));
        layer.GetCurveDaoKou(out, c.numbers, c.mark);
        EXPECT_EQ(CutPieceLinksIds(out), c.expected) << c.name;
    }
}

TEST(NotchList, ByCurveReference)
{
    CZqLayer layer;
    const int n1 = AddNotch(layer, 1, -1);
    const int n2 = AddNotch(layer, 2, -1);
    CZqCurve host = CutPieceLinksLine(0, 0, 50, 0);
    // Listed against the order of creation, so the result shows that the host's own order decides.
    host.m_notch.notchIds = {2, 1};
    const int hostId = layer.AddCurve(host);
    ZqList<QOELEMENTINFO> out;
    layer.GetCurveDaoKou(out, CurveRef(hostId), -1);
    EXPECT_EQ(CutPieceLinksIds(out), (QList<int>{n2, n1}));
    // The id is right but the kind is not a curve, so nothing may be found. The list still holds
    // two entries from the call before, which must go.
    layer.GetCurveDaoKou(out, GetInfoBy3Val(hostId, ZQ_KIND_TEXT, 0), -1);
    EXPECT_TRUE(out.isEmpty());
    layer.GetCurveDaoKou(out, CurveRef(12345), -1);
    EXPECT_TRUE(out.isEmpty());
}

TEST(NotchList, KeptByFilesAndUndoSteps)
{
    QTemporaryDir dir;
    CZqLayer layer;
    // The undo steps are written as files, so the folder, name and extension are set before the
    // first save.
    layer.SetTempFileInfo(dir.path(), QStringLiteral("n"), QStringLiteral(".qod"));
    const int n1 = AddNotch(layer, 1, -1);
    // Step 1 holds one notch. The save after the next AddNotch becomes step 2 with both, which the
    // reads further down rely on.
    ASSERT_EQ(layer.DaoTempFileSave(1, 0, QString()), 1);
    AddNotch(layer, 2, -1);
    ASSERT_EQ(layer.DaoSaveTempFile(), 1);

    CZqLayer read;
    ASSERT_TRUE(read.FromQodBytes(layer.ToQodBytes())) << read.GetLastError().toStdString();
    EXPECT_EQ(read.GetDaoKouApt().GetSize(), 2);
    // The role in sub has to survive the file too, not just the id and kind.
    EXPECT_EQ(read.GetDaoKouApt()[1].sub, ZQ_ROLE_NOTCH);

    // Reading a step replaces the layer's present content: the list shrinks to the one notch of
    // step 1, and step 2 then brings both back.
    ASSERT_EQ(layer.DaoTempFileRead(1), 1);
    EXPECT_EQ(CutPieceLinksIds(layer.GetDaoKouApt()), QList<int>{n1});
    ASSERT_EQ(layer.DaoTempFileRead(2), 1);
    EXPECT_EQ(layer.GetDaoKouApt().GetSize(), 2);

    layer.ArrayEmpty();
    EXPECT_TRUE(layer.GetDaoKouApt().isEmpty());
}

TEST(TopstitchList, KeptByFilesAndUndoStepsAndReadEmptyFromOlderDrawings)
{
    QTemporaryDir dir;
    CZqLayer layer;
    layer.SetTempFileInfo(dir.path(), QStringLiteral("t"), QStringLiteral(".qod"));
    // No curve with this id exists in the layer. The list is expected to be stored as it stands,
    // without being matched against the curves.
    layer.GetTopstitchApt().Add(GetInfoBy3Val(7, ZQ_KIND_CURVE, -1));
    ASSERT_EQ(layer.DaoTempFileSave(1, 0, QString()), 1);
    layer.GetTopstitchApt().Add(GetInfoBy3Val(9, ZQ_KIND_CURVE, -1));
    // The serial counter travels with the drawing beside the list, so it is set to a value that
    // can be recognised after reading.
    layer.GetCounters().topstitchSerial = 2;
    ASSERT_EQ(layer.DaoSaveTempFile(), 1);

    CZqLayer read;
    ASSERT_TRUE(read.FromQodBytes(layer.ToQodBytes())) << read.GetLastError().toStdString();
    EXPECT_EQ(CutPieceLinksIds(read.GetTopstitchApt()), (QList<int>{7, 9}));
    EXPECT_EQ(read.GetTopstitchApt()[1].sub, -1);
    EXPECT_EQ(read.GetCounters().topstitchSerial, 2);
    ASSERT_EQ(layer.DaoTempFileRead(1), 1);
    EXPECT_EQ(CutPieceLinksIds(layer.GetTopstitchApt()), QList<int>{7});
    ASSERT_EQ(layer.DaoTempFileRead(2), 1);
    EXPECT_EQ(layer.GetTopstitchApt().GetSize(), 2);
    layer.ArrayEmpty();
    EXPECT_TRUE(layer.GetTopstitchApt().isEmpty());

    // A drawing written before the list was kept.
    QFile older(QStringLiteral(QELVO_TEST_DATA "/drawing_v7.qod"));
    ASSERT_TRUE(older.open(QIODevice::ReadOnly));
    CZqLayer old;
    ASSERT_TRUE(old.FromQodBytes(older.readAll())) << old.GetLastError().toStdString();
    // A file that carries no such list must still load, and the list is then empty rather than an
    // error.
    EXPECT_TRUE(old.GetTopstitchApt().isEmpty());
}

TEST(TopstitchList, ADrawingPutBackByHandCountsAsUnchangedOnlyWhenItIsByteForByte)
{
    QTemporaryDir dir;
    CZqLayer layer;
    layer.SetTempFileInfo(dir.path(), QStringLiteral("r"), QStringLiteral(".qod"));
    const int id = layer.AddCurve(CutPieceLinksLine(0, 0, 10, 0));
    ASSERT_EQ(layer.DaoSaveTempFile(), 1);
    // Taken right after the snapshot, so these bytes describe the same state as the saved step.
    const QByteArray before = layer.ToQodBytes();
    CZqCurve *curve = layer.GetCurveByInfo(id, ZQ_KIND_CURVE, -1);
    curve->m_ptArray[1].x = 20;
    // The vertex is written directly through the pointer, so the change is announced separately
    // with MarkChanged.
    curve->MarkChanged();
    // The end is at 20 and not at 10, so the bytes differ. The refusal must also leave the
    // snapshot marked as out of date.
    EXPECT_FALSE(layer.AcceptRestored(before));
    EXPECT_FALSE(layer.IsSnapshotCurrent());
    curve->m_ptArray[1].x = 10;
    curve->MarkChanged();
    // Putting the value back is not enough: the edit still counts as a change until AcceptRestored
    // has compared the bytes.
    EXPECT_FALSE(layer.IsSnapshotCurrent());
    EXPECT_TRUE(layer.AcceptRestored(before));
    EXPECT_TRUE(layer.IsSnapshotCurrent());
    // An empty array matches no drawing, so it is refused even while the snapshot is current.
    EXPECT_FALSE(layer.AcceptRestored(QByteArray()));
}

TEST(TopstitchLink, DelJMLInfoDetachesTheLineFromItsSource)
{
    CZqLayer layer;
    CZqCurve line = CutPieceLinksLine(0, 0, 10, 0);
    line.SetJMXState(1);
    line.m_measure.jmx = 1;
    line.m_topstitch.serial = 5;
    line.m_topstitch.source = CurveRef(3);
    line.m_topstitch.distance = 2.5;
    line.m_topstitch.hasTopstitch = 1;
    line.m_topstitch.serialList = {5, 6};
    const int id = layer.AddCurve(line);
    // Read after the curve is added, so a higher count later can only come from DelJMLInfo.
    const quint64 before = layer.GetChangeCount();
    layer.DelJMLInfo(CurveRef(id));
    const CZqCurve &after = layer.GetCurveApt()[0];
    EXPECT_EQ(after.m_topstitch.serial, -1);
    EXPECT_EQ(after.m_topstitch.source.id, -1);
    EXPECT_EQ(after.m_topstitch.hasTopstitch, 0);
    EXPECT_TRUE(after.m_topstitch.serialList.isEmpty());
    // Only the link data in m_topstitch is reset. The line keeps its jmx state and measure, so it
    // goes on being the same type of line without a source.
    EXPECT_EQ(after.GetJMXState(), 1);
    EXPECT_EQ(after.m_measure.jmx, 1);
    EXPECT_GT(layer.GetChangeCount(), before);
    // An id that no curve has must be passed over without harm; reaching the end of the test is
    // the check.
    layer.DelJMLInfo(CurveRef(id + 100));
}

TEST(CutPieceQueries, MaiWeiOfAJbCurve)
{
    CZqLayer layer;
    CZqCurve jb = CutPieceLinksLine(0, 0, 10, 0);
    jb.SetMwJbMark(3);
    const int jbId = layer.AddCurve(jb);
    CZqCurve plain = CutPieceLinksLine(0, 5, 10, 5);
    // This curve has the same mark and comes earlier in the layer than the right answer, but lacks
    // the line mode. A search by mark alone would stop here.
    plain.SetMwJbMark(3);
    layer.AddCurve(plain);
    CZqCurve maiWei = CutPieceLinksLine(0, 9, 10, 9);
    maiWei.SetLineMode(ZQ_LM_MAIWEI, 1);
    maiWei.SetMwJbMark(3);
    const int mwId = layer.AddCurve(maiWei);
    CZqCurve unlinked = CutPieceLinksLine(0, 20, 10, 20);
    const int unlinkedId = layer.AddCurve(unlinked);
    CZqCmdOpCp op;
    op.Init(&layer);
    EXPECT_EQ(op.GetMWeiByJbInfo(CurveRef(jbId)).id, mwId);
    EXPECT_EQ(op.GetMWeiByJbInfo(CurveRef(jbId)).kind, ZQ_KIND_CURVE);
    // A curve that was given no mark must not be paired with others; a reference with id -1 stands
    // for no result.
    EXPECT_EQ(op.GetMWeiByJbInfo(CurveRef(unlinkedId)).id, -1);
    EXPECT_EQ(op.GetMWeiByJbInfo(CurveRef(777)).id, -1);
    layer.DaoDelete(mwId, ZQ_KIND_CURVE);
    // The mark on the jb curve is still 3, but its partner has been deleted and must no longer be
    // returned.
    EXPECT_EQ(op.GetMWeiByJbInfo(CurveRef(jbId)).id, -1);
}

TEST(CutPieceQueries, CornerAndChamferRecordsOfAGroup)
{
    CZqLayer layer;
    CQoGroup group;
    group.AddObject(GetInfoBy3Val(10, ZQ_KIND_CURVE, ZQ_ROLE_FB_CURVE));
    group.AddObject(GetInfoBy3Val(11, ZQ_KIND_CURVE, ZQ_ROLE_CHAMFER));
    group.AddObject(GetInfoBy3Val(12, ZQ_KIND_CURVE, ZQ_ROLE_GRAIN_LINE));
    layer.AddGroup(group);
    // Builds a record from two ids only, leaving the other fields at their defaults.
    auto corner = [](int fb1, int fb2) {
        StruFBJiao record;
        record.fb1 = CurveRef(fb1);
        record.fb2 = CurveRef(fb2);
        return record;
    };
    // Another piece's corner, ours by its second FB, ours by its first, a grain line's.
    layer.GetStruFBJiaoApt() << corner(20, 21) << corner(20, 10) << corner(10, 21) << corner(12, 12);
    auto chamfer = [](int fb, int cham) {
        StruParaFb record;
        record.fb = CurveRef(fb);
        record.chamfer = CurveRef(cham);
        return record;
    };
    // Record 0 belongs to the group by its FB curve 10 and record 2 by its chamfer 11. Record 3
    // names curve 12, which is in the group but only as a grain line, so it does not count.
    layer.GetStruParaFbApt() << chamfer(10, 30) << chamfer(20, 21) << chamfer(20, 11) << chamfer(12, 12);
    CZqCmdOpCp op;
    op.Init(&layer);
    CQoGroup *ours = &layer.GetGroupApt()[0];
    // The results are positions in the layer's record lists and not ids, so they hold only until
    // records are inserted or removed.
    EXPECT_EQ(op.GetStFBJIndexByGrp(ours), (QList<int>{1, 2}));
    EXPECT_EQ(op.GetStParaFbByGrp(ours), (QList<int>{0, 2}));
    // A null group and a group without members both give an empty list, so callers need no check
    // of their own.
    EXPECT_TRUE(op.GetStFBJIndexByGrp(nullptr).isEmpty());
    CQoGroup empty;
    EXPECT_TRUE(op.GetStParaFbByGrp(&empty).isEmpty());
}

TEST(CutPieceQueries, ChamferRecordOfAnFbCurve)
{
    ZqList<StruParaFb> records;
    StruParaFb first;
    first.chamMark = 4;
    first.fb = CurveRef(10);
    // Has the same FB curve as the first record, so the lookup must settle for the earlier one in
    // the list, with mark 4.
    StruParaFb second = first;
    second.chamMark = 5;
    StruParaFb text = first;
    text.chamMark = 6;
    // Shares its id with the curve asked for below but is a text, so id and kind must both match.
    text.fb = GetInfoBy3Val(11, ZQ_KIND_TEXT, 0);
    records << text << first << second;
    EXPECT_EQ(CZqCmdFuncSet::GetStruPFByInfoCham(CurveRef(10), records).chamMark, 4);
    // A miss is reported through a record with default values: mark -1 and a point at 1e20.
    // Callers have to test for these, since no separate flag is returned.
    const StruParaFb none = CZqCmdFuncSet::GetStruPFByInfoCham(CurveRef(11), records);
    EXPECT_EQ(none.chamMark, -1);
    EXPECT_EQ(none.pt.x, 1e20);
}

TEST(CutPieceQueries, AddedCopyTakesTheStatesOfItsSource)
{
    CZqLayer layer;
    CZqCurve source = CutPieceLinksLine(0, 0, 10, 0);
    source.SetJMXState(1);
    source.SetSymCPState(1);
    source.SetLineMode(ZQ_LM_INNER_LINE | ZQ_LM_TOPSTITCH, 1);
    const int id = layer.AddCurve(CutPieceLinksLine(0, 0, 10, 0));
    CZqCurve *added = &layer.GetCurveApt()[0];
    // Set on the target but not on the source, so copying must also clear states and not just add
    // them.
    added->SetSelState(1);
    CZqCmdFuncSet::SetCurCopyState(added, source);
    // Walks through the whole range of states up to StateCount, so a state added to the
    // enumeration is compared here without a change to the test.
    for (int s = 0; s < CZqBase::StateCount; ++s)
        EXPECT_EQ(added->GetState(CZqBase::State(s)), source.GetState(CZqBase::State(s))) << "state " << s;
    EXPECT_EQ(added->GetLineMode(), ZQ_LM_INNER_LINE | ZQ_LM_TOPSTITCH);
    // States and line mode are taken over, but the identity is not: references to the added curve
    // must stay valid.
    EXPECT_EQ(added->GetID(), id);
    // A null target must be accepted and ignored.
    CZqCmdFuncSet::SetCurCopyState(nullptr, source);
}

TEST(SeamWalkRecord, KeptByFilesAndUndoStepsAndReadEmptyFromOlderDrawings)
{
    QTemporaryDir dir;
    CZqLayer layer;
    layer.SetTempFileInfo(dir.path(), QStringLiteral("z"), QStringLiteral(".qod"));
    CZipSewInfo record;
    record.SetZSFlag(1);
    record.SetFixMark(3);
    record.SetMovMark(4);
    // The single fixed mark and the list of fixed marks are set by separate calls, and both have
    // to survive the file.
    record.AddFixMark(3);
    record.AddMovMark(4);
    // Added twice on purpose: the list keeps repeats, and {4, 4} is expected after reading.
    record.AddMovMark(4);
    record.SetPtMov(CZqPoint(-300, 0, 0));
    record.SetOriCpAng(90.0);
    record.SetTrackLen(12.5);
    layer.SetZipSewInfo(record);
    layer.GetZsMarkPtApt().append(CZqPoint(5, 6, 0));
    ASSERT_EQ(layer.DaoTempFileSave(1, 0, QString()), 1);

    CZqLayer read;
    ASSERT_TRUE(read.FromQodBytes(layer.ToQodBytes())) << read.GetLastError().toStdString();
    const CZipSewInfo got = read.GetZipSewInfo();
    EXPECT_EQ(got.GetZSFlag(), 1);
    EXPECT_EQ(got.GetFixMark(), 3);
    EXPECT_EQ(got.GetMovMark(), 4);
    EXPECT_EQ(got.GetAllFixMark(), QList<int>{3});
    EXPECT_EQ(got.GetAllMovMark(), (QList<int>{4, 4}));
    EXPECT_DOUBLE_EQ(got.GetPtMov().x, -300.0);
    EXPECT_DOUBLE_EQ(got.GetOriCpAng(), 90.0);
    EXPECT_DOUBLE_EQ(got.GetTrackLen(), 12.5);
    ASSERT_EQ(read.GetZsMarkPtApt().size(), 1);
    EXPECT_DOUBLE_EQ(read.GetZsMarkPtApt().first().y, 6.0);

    // The record and the points are wiped and saved as step 2, so the values found after reading
    // step 1 can only come from that step.
    layer.SetZipSewInfo(CZipSewInfo());
    layer.GetZsMarkPtApt().clear();
    ASSERT_EQ(layer.DaoSaveTempFile(), 1);
    ASSERT_EQ(layer.DaoTempFileRead(1), 1);
    EXPECT_EQ(layer.GetZipSewInfo().GetZSFlag(), 1);
    EXPECT_EQ(layer.GetZsMarkPtApt().size(), 1);
    layer.ArrayEmpty();
    // Emptying the layer resets this record along with the lists, bringing the flag back to 0.
    EXPECT_EQ(layer.GetZipSewInfo().GetZSFlag(), 0);

    QFile older(QStringLiteral(QELVO_TEST_DATA "/drawing_v7.qod"));
    ASSERT_TRUE(older.open(QIODevice::ReadOnly));
    CZqLayer old;
    ASSERT_TRUE(old.FromQodBytes(older.readAll())) << old.GetLastError().toStdString();
    EXPECT_EQ(old.GetZipSewInfo().GetZSFlag(), 0);
    // For a drawing without the record, -1 means that no mark is set, as 0 could be read as a real
    // one.
    EXPECT_EQ(old.GetZipSewInfo().GetFixMark(), -1);
    EXPECT_TRUE(old.GetZsMarkPtApt().isEmpty());
}
