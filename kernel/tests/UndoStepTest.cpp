// Undo steps held in memory and their files: every snapshot file holds exactly what a full
// write of the same state holds, undo and redo give back each state whether the step comes
// from memory or from its file, the search index and the ids follow, the memory stays within
// its budget, and a process killed while storing leaves only complete files.
#include "CZqLayer.h"
#include "SampleElements.h"
#include "TrackingCheck.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const QString kPrefix = QStringLiteral("undo");
const QString kSuffix = QStringLiteral(".qod");

QByteArray ReadAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

CZqCurve UndoStepWave(int n, double y)
{
    CZqCurve c(CZqCurve::StylePolyline, 0, 1.0, 0);
    for (int i = 0; i < n; ++i)
        c.Add(CZqPoint(i * 4.0, y + (i % 3), 0), 1);
    return c;
}

struct Step
{
    const char *name;
    std::function<void(CZqLayer &)> edit;
};

// One edit per stored step; together they touch every kind and every part of the file.
const std::vector<Step> &Steps()
{
    static const std::vector<Step> steps = {
        {"add every kind", [](CZqLayer &l) { AddSampleElements(l); }},
        {"move one curve", [](CZqLayer &l) { l.GetCurveApt()[1].TransferCoordinate(CZqPoint(5, 7, 0)); }},
        {"write vertices and mark",
         [](CZqLayer &l) {
             l.GetCurveApt()[0].m_ptArray[0].x = -50;
             l.GetCurveApt()[0].MarkChanged();
         }},
        {"colour and states",
         [](CZqLayer &l) {
             l.GetRectApt()[0].SetColor(0x123456);
             l.GetCurveApt()[0].SetAssiState(1);
         }},
        {"group, region and lists",
         [](CZqLayer &l) {
             CQoGroup group;
             group.AddObject(GetInfoBy3Val(l.GetCurveApt()[0].GetID(), ZQ_KIND_CURVE, 0));
             l.AddGroup(group);
             FillColorRegion region;
             region.colorName = QStringLiteral("green");
             l.AddRegion(region);
             l.GetAidLInfoApt().Add(GetInfoBy3Val(l.GetCurveApt()[1].GetID(), ZQ_KIND_CURVE, 0));
             l.GetCounters().notch = 17;
         }},
        {"delete two",
         [](CZqLayer &l) {
             l.DaoDelete(l.GetCurveApt()[0].GetID(), ZQ_KIND_CURVE);
             l.DaoDelete(l.GetTextApt()[0].GetID(), ZQ_KIND_TEXT);
         }},
        {"insert in the middle", [](CZqLayer &l) { l.GetCurveApt().InsertAt(1, UndoStepWave(9, 300)); }},
        {"repeat frame and records",
         [](CZqLayer &l) {
             l.AddDaoSiFangRc(ZQRECT{{0, 0, 0}, {100, 50, 0}});
             struSiFang record;
             record.info = GetInfoBy3Val(l.GetCurveApt()[0].GetID(), ZQ_KIND_CURVE, -1);
             l.AddDaoSiFang(record);
             struSiFang sides[4];
             l.AddDaoSFFrame(sides);
         }},
        {"remove at a position", [](CZqLayer &l) { l.RemoveCurveAt(1); }},
        {"many curves",
         [](CZqLayer &l) {
             for (int i = 0; i < 150; ++i)
                 l.AddCurve(UndoStepWave(4, 10.0 * i));
         }},
    };
    return steps;
}

struct History
{
    QTemporaryDir dir;
    CZqLayer layer;
    // The full file bytes of each stored state, by snapshot number.
    std::vector<QByteArray> states{QByteArray()};

    History()
    {
        layer.SetTempFileInfo(dir.path(), kPrefix, kSuffix);
        layer.AddCurve(UndoStepWave(5, 0));
        Store();
        for (const Step &s : Steps()) {
            s.edit(layer);
            Store();
        }
    }
    void Store()
    {
        EXPECT_EQ(layer.DaoSaveTempFile(), 1);
        states.push_back(layer.ToQodBytes());
        EXPECT_EQ(layer.GetCurFileIndex(), int(states.size()) - 1);
    }
    // Undo to the first step and redo to the last, checking each state on the way.
    void WalkBackAndForth()
    {
        const int last = layer.GetCurFileIndex();
        for (int n = last - 1; n >= 1; --n) {
            SCOPED_TRACE(n);
            ASSERT_EQ(layer.DaoTempFileRead(1), 1);
            EXPECT_EQ(layer.ToQodBytes(), states[size_t(n)]);
            ExpectTrackingInStep(layer);
        }
        EXPECT_EQ(layer.DaoTempFileRead(1), 0);
        for (int n = 2; n <= last; ++n) {
            SCOPED_TRACE(n);
            ASSERT_EQ(layer.DaoTempFileRead(2), 1);
            EXPECT_EQ(layer.ToQodBytes(), states[size_t(n)]);
            ExpectTrackingInStep(layer);
        }
        EXPECT_EQ(layer.DaoTempFileRead(2), 0);
    }
};

TEST(UndoSteps, FilesHoldWhatAFullWriteHolds)
{
    History h;
    ASSERT_TRUE(h.layer.WaitSnapshotWrites());
    for (size_t n = 1; n < h.states.size(); ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(ReadAll(QDir(h.dir.path()).filePath(kPrefix + QString::number(n) + kSuffix)), h.states[n]);
    }
}

TEST(UndoSteps, UndoAndRedoFromMemory)
{
    History h;
    EXPECT_EQ(h.layer.GetHeldUndoSteps(), int(h.states.size()) - 1);
    h.WalkBackAndForth();
    // An edit after undo drops the redo steps and their files.
    ASSERT_EQ(h.layer.DaoTempFileRead(1), 1);
    ASSERT_EQ(h.layer.DaoTempFileRead(1), 1);
    const int cur = h.layer.GetCurFileIndex();
    h.layer.AddCurve(UndoStepWave(3, 999));
    ASSERT_EQ(h.layer.DaoSaveTempFile(), 1);
    EXPECT_EQ(h.layer.GetCanRedo(), 0);
    EXPECT_FALSE(QFile::exists(h.layer.GetSnapshotPath(cur + 2)));
    EXPECT_EQ(ReadAll(h.layer.GetSnapshotPath(cur + 1)), h.layer.ToQodBytes());
}

TEST(UndoSteps, UndoAndRedoFromFilesWhenNotHeld)
{
    History h;
    // No memory to spare: only the newest step stays held, the others come from their files.
    h.layer.SetUndoMemoryBudget(0);
    h.layer.AddCurve(UndoStepWave(3, 5));
    h.Store();
    EXPECT_EQ(h.layer.GetHeldUndoSteps(), 1);
    h.WalkBackAndForth();
}

TEST(UndoSteps, UndoAfterRestartReadsTheFiles)
{
    History h;
    ASSERT_TRUE(h.layer.WaitSnapshotWrites());
    const int last = h.layer.GetCurFileIndex();
    CZqLayer reopened;
    reopened.SetTempFileInfo(h.dir.path(), kPrefix, kSuffix);
    reopened.SetFileName(h.layer.GetSnapshotPath(last));
    ASSERT_EQ(reopened.DaoDataRead(), 1);
    reopened.SetCurFileIndex(last);
    ASSERT_EQ(reopened.DaoTempFileRead(1), 1);
    EXPECT_EQ(reopened.ToQodBytes(), h.states[size_t(last - 1)]);
    ExpectTrackingInStep(reopened);
}

TEST(UndoSteps, UnchangedElementsSurviveAnUndo)
{
    History h;
    ZqArray<CZqCurve> &curves = h.layer.GetCurveApt();
    const CZqCurve *first = curves.GetPtr(0);
    const CZqCurve *lastCurve = curves.GetPtr(curves.GetSize() - 1);
    curves[3].TransferCoordinate(CZqPoint(1, 1, 0));
    ASSERT_EQ(h.layer.DaoSaveTempFile(), 1);
    ASSERT_EQ(h.layer.DaoTempFileRead(1), 1);
    // Only the moved curve was made again; the others are the same objects.
    EXPECT_EQ(curves.GetPtr(0), first);
    EXPECT_EQ(curves.GetPtr(curves.GetSize() - 1), lastCurve);
    EXPECT_EQ(h.layer.ToQodBytes(), h.states.back());
    // An edit that was never stored is undone too.
    curves[5].m_ptArray[0].y += 40;
    curves[5].MarkChanged();
    ASSERT_EQ(h.layer.DaoTempFileRead(1), 1);
    EXPECT_EQ(h.layer.ToQodBytes(), h.states[h.states.size() - 2]);
}

// A drawing read afresh (its elements carry no stored form) stores its next step against the
// step it stands at: undo then makes only the edited curve again, gives back the state, and
// the near search finds the restored curve where it was, not where the edit put it.
TEST(UndoSteps, StepAfterAFreshReadSharesTheCurrentStep)
{
    History h;
    const QByteArray before = h.layer.ToQodBytes();
    ASSERT_TRUE(h.layer.FromQodBytes(before));
    ZqArray<CZqCurve> &curves = h.layer.GetCurveApt();
    const int moved = curves.GetSize() - 1;
    const CZqCurve *first = curves.GetPtr(0);
    const CZqCurve *middle = curves.GetPtr(moved / 2);
    const CZqPoint vertex = curves[moved].m_ptArray[1];
    const qint64 heldBefore = h.layer.GetUndoMemoryBytes();
    curves[moved].TransferCoordinate(CZqPoint(0, 500, 0));
    ASSERT_EQ(h.layer.DaoSaveTempFile(), 1);
    // Only the moved curve's stored form is new.
    EXPECT_LT(h.layer.GetUndoMemoryBytes() - heldBefore, before.size() / 4);
    ASSERT_EQ(h.layer.DaoTempFileRead(1), 1);
    EXPECT_EQ(h.layer.ToQodBytes(), before);
    EXPECT_EQ(curves.GetPtr(0), first);
    EXPECT_EQ(curves.GetPtr(moved / 2), middle);
    ExpectTrackingInStep(h.layer);
    const struct
    {
        const char *name;
        CZqPoint click;
        bool found;
    } picks[] = {{"at the restored vertex", CZqPoint(vertex.x + 0.3, vertex.y - 0.2, 0), true},
                 {"where the edit had put it", CZqPoint(vertex.x, vertex.y + 500, 0), false}};
    for (const auto &pick : picks) {
        CZqPoint pt = pick.click, near;
        EXPECT_EQ(h.layer.OnIsNearPt(pt, 1.0, near, 0.0, QString()) != 0, pick.found) << pick.name;
        if (pick.found) {
            EXPECT_EQ(h.layer.GetNearPtCurInfo().id, curves[moved].GetID()) << pick.name;
        }
    }
}

// A commit compares the drawing with its current snapshot: edits put back byte for byte match
// it (and make it current again), every other edit does not, whichever part of the file it
// touched.
TEST(UndoSteps, OnlyEditsPutBackMatchTheCurrentSnapshot)
{
    const struct
    {
        const char *name;
        std::function<void(CZqLayer &)> edit;
        bool matches;
    } cases[] = {
        {"a curve moved and moved back",
         [](CZqLayer &l) {
             l.GetCurveApt()[1].TransferCoordinate(CZqPoint(5, 7, 0));
             l.GetCurveApt()[1].TransferCoordinate(CZqPoint(-5, -7, 0));
         },
         true},
        {"a colour changed and changed back",
         [](CZqLayer &l) {
             const COLORREF was = l.GetRectApt()[0].GetColor();
             l.GetRectApt()[0].SetColor(0x123456);
             l.GetRectApt()[0].SetColor(was);
         },
         true},
        {"a curve added and removed: the next id moved on",
         [](CZqLayer &l) {
             l.AddCurve(UndoStepWave(4, 80));
             l.RemoveCurveAt(l.GetCurveApt().GetSize() - 1);
         },
         false},
        {"a curve moved", [](CZqLayer &l) { l.GetCurveApt()[1].TransferCoordinate(CZqPoint(5, 7, 0)); },
         false},
        {"a vertex written and marked",
         [](CZqLayer &l) {
             l.GetCurveApt()[0].m_ptArray[0].x = -50;
             l.GetCurveApt()[0].MarkChanged();
         },
         false},
        {"a curve added", [](CZqLayer &l) { l.AddCurve(UndoStepWave(4, 80)); }, false},
        {"two curves swapped",
         [](CZqLayer &l) {
             const CZqCurve first = l.GetCurveApt()[0];
             l.RemoveCurveAt(0);
             l.GetCurveApt().InsertAt(1, first);
         },
         false},
        {"a layer value", [](CZqLayer &l) { l.GetCounters().notch = 17; }, false},
        {"a fill region added", [](CZqLayer &l) { l.AddRegion(FillColorRegion()); }, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        CZqLayer layer;
        layer.SetTempFileInfo(dir.path(), kPrefix, kSuffix);
        layer.AddCurve(UndoStepWave(5, 0));
        AddSampleElements(layer);
        ASSERT_EQ(layer.DaoSaveTempFile(), 1);
        const QByteArray stored = layer.ToQodBytes();
        c.edit(layer);
        EXPECT_EQ(layer.MatchesCurrentSnapshot(), c.matches);
        if (c.matches) {
            EXPECT_TRUE(layer.IsSnapshotCurrent());
        }
        EXPECT_EQ(layer.ToQodBytes() == stored, c.matches);
        if (!c.matches) {
            ASSERT_EQ(layer.DaoSaveTempFile(), 1);
            EXPECT_TRUE(layer.MatchesCurrentSnapshot());
        }
    }
}

TEST(UndoSteps, MemoryStaysWithinTheBudget)
{
    QTemporaryDir dir;
    CZqLayer layer;
    layer.SetTempFileInfo(dir.path(), kPrefix, kSuffix);
    for (int i = 0; i < 40; ++i)
        layer.AddCurve(UndoStepWave(50, 10.0 * i));
    const qint64 size = layer.ToQodBytes().size();
    layer.SetUndoMemoryBudget(3 * size);
    for (int i = 0; i < 60; ++i) {
        layer.GetCurveApt()[i % 40].TransferCoordinate(CZqPoint(0, 1, 0));
        ASSERT_EQ(layer.DaoSaveTempFile(), 1);
        EXPECT_LE(layer.GetUndoMemoryBytes(), 3 * size);
    }
    EXPECT_GT(layer.GetHeldUndoSteps(), 20);
    // Replacing every curve at each step makes each step as big as the drawing.
    for (int i = 0; i < 10; ++i) {
        for (int k = 0; k < 40; ++k)
            layer.GetCurveApt()[k].TransferCoordinate(CZqPoint(1, 0, 0));
        ASSERT_EQ(layer.DaoSaveTempFile(), 1);
    }
    // Steps still being written are held by the writer until their files are done.
    ASSERT_TRUE(layer.WaitSnapshotWrites());
    EXPECT_LE(layer.GetUndoMemoryBytes(), 3 * size + size);
    EXPECT_LT(layer.GetHeldUndoSteps(), 5);
}

TEST(UndoSteps, KilledWhileStoringLeavesCompleteFiles)
{
    QTemporaryDir dir;
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The child stores steps of a growing drawing until it is killed.
        CZqLayer layer;
        layer.SetTempFileInfo(dir.path(), kPrefix, kSuffix);
        layer.SetHistoryCap(100000);
        for (int i = 0;; ++i) {
            layer.AddCurve(UndoStepWave(400, i));
            layer.DaoSaveTempFile();
        }
    }
    // Wait until some files exist, then kill the child in the middle of the series.
    for (int tries = 0; tries < 400 && QDir(dir.path()).entryList(QDir::Files).size() < 6; ++tries)
        usleep(10000);
    usleep(30000);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    int complete = 0;
    for (const QString &name : QDir(dir.path()).entryList(QDir::Files)) {
        if (CStorageFormat::ParseFileNumber(name, kSuffix) < 0)
            continue;
        SCOPED_TRACE(name.toStdString());
        CZqLayer reader;
        EXPECT_TRUE(reader.FromQodBytes(ReadAll(QDir(dir.path()).filePath(name))));
        ++complete;
    }
    EXPECT_GT(complete, 3);
}

} // namespace
