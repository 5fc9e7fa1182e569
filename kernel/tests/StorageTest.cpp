// Drawing files and undo snapshots: traces of index, count and paths, redo dropped by a new
// edit, history cap, refused files, round trips and the committed files of older versions.
#include "CZqLayer.h"
#include "SampleElements.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The fixture's setup and the expected paths share these two parts, and the byte cap test lists
// the folder by the prefix, so files with other names stay out of its sum.
const QString kStoragePrefix = QStringLiteral("Inkframe Express");
const QString kStorageSuffix = QStringLiteral(".qod");

// The height marks the edit: a test that adds Line(99) can later find 99 in the first point's y
// and know which edit it reads.
CZqCurve Line(double y)
{
    CZqCurve c(CZqCurve::StylePolyline, 0, 1.0, 0);
    c.Add(CZqPoint(0, y, 0), 1);
    c.Add(CZqPoint(100, y, 0), 1);
    return c;
}

// The two lines the undo command traces, from what the layer exposes.
QStringList Trace(const CZqLayer &layer)
{
    // The separator is a literal backslash whatever the platform, so this text is for comparing
    // with Expected; checks on the files themselves go through GetSnapshotPath.
    return {QStringLiteral("%1, %2").arg(layer.GetCurFileIndex()).arg(layer.GetFileCount()),
            layer.GetTempFolder() + QStringLiteral("\\") + layer.GetTempPrefix() +
                QString::number(layer.GetCurFileIndex()) + layer.GetTempSuffix()};
}

QStringList Expected(const QString &folder, int index, int count)
{
    return {QStringLiteral("%1, %2").arg(index).arg(count),
            folder + QStringLiteral("\\") + kStoragePrefix + QString::number(index) + kStorageSuffix};
}

// A drawing opened the way the document opens one: the file written as snapshot 1, read,
// and the first snapshot stored.
struct OpenDrawing
{
    // Members are destroyed in reverse order, so the layer is gone before the temporary directory
    // is removed. Keep dir declared ahead of the layer.
    QTemporaryDir dir;
    QString folder;
    CZqLayer layer;

    OpenDrawing()
    {
        folder = CStorageFormat::GetWorkingFolder(dir.path(), QStringLiteral("T1"));
        CStorageFormat::createnewfolder(folder, QString());
        layer.SetTempFileInfo(folder, kStoragePrefix, kStorageSuffix);
        // A second layer writes the file, so the fixture's own layer gets its first curve by
        // reading, and the store that follows starts the history at index 1, count 1.
        CZqLayer source;
        source.AddCurve(Line(0));
        source.DaoDataSave(layer.GetSnapshotPath(1));
        layer.SetFileName(layer.GetSnapshotPath(1));
        EXPECT_EQ(layer.DaoDataRead(), 1);
        EXPECT_EQ(layer.DaoTempFileSave(1, 0, QString()), 1);
    }

    // One edit is one curve and one stored step: after n edits on a fresh fixture both the index
    // and the number of curves are n + 1.
    void Edit(double y)
    {
        layer.AddCurve(Line(y));
        EXPECT_EQ(layer.DaoSaveTempFile(), 1);
    }
};

// A file that cannot be opened gives an empty array, the same as an empty file.
QByteArray StorageReadAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

TEST(Snapshots, TracesOfUndoAndRedo)
{
    OpenDrawing fx;
    EXPECT_TRUE(fx.folder.endsWith(QStringLiteral("File/TempFile/T1")));
    EXPECT_EQ(Trace(fx.layer), Expected(fx.folder, 1, 1));
    EXPECT_EQ(fx.layer.GetCanUndo(), 0);
    for (int i = 1; i <= 3; ++i)
        fx.Edit(10.0 * i);
    EXPECT_EQ(Trace(fx.layer), Expected(fx.folder, 4, 4));
    EXPECT_EQ(fx.layer.GetCanUndo(), 1);
    EXPECT_EQ(fx.layer.GetCanRedo(), 0);

    // Direction 1 is undo and 2 is redo; read is the expected return value, 0 when there is no
    // step that way.
    struct StorageStep
    {
        const char *name;
        int direction;
        int read;
        int index, count, curves;
    };
    // Starting at index 4, the count stays 4 throughout because moving in the history drops
    // nothing. Curves equal the index, since snapshot 1 holds one line and every edit added one.
    const StorageStep steps[] = {
        {"undo", 1, 1, 3, 4, 3}, {"undo", 1, 1, 2, 4, 2},
        {"redo", 2, 1, 3, 4, 3}, {"undo", 1, 1, 2, 4, 2},
        {"undo", 1, 1, 1, 4, 1}, {"undo at the start", 1, 0, 1, 4, 1},
        {"redo", 2, 1, 2, 4, 2}, {"redo", 2, 1, 3, 4, 3},
        {"redo", 2, 1, 4, 4, 4}, {"redo at the end", 2, 0, 4, 4, 4},
    };
    for (const StorageStep &s : steps) {
        SCOPED_TRACE(s.name);
        const int parity = fx.layer.GetParity();
        EXPECT_EQ(fx.layer.DaoTempFileRead(s.direction), s.read);
        EXPECT_EQ(Trace(fx.layer), Expected(fx.folder, s.index, s.count));
        EXPECT_EQ(fx.layer.GetCurveApt().GetSize(), s.curves);
        // A successful read raises the parity by one and a refused one leaves it, so the expected
        // return value doubles as the expected change.
        EXPECT_EQ(fx.layer.GetParity(), parity + s.read);
    }
}

TEST(Snapshots, NewEditAfterUndoDropsRedoFiles)
{
    OpenDrawing fx;
    for (int i = 1; i <= 3; ++i)
        fx.Edit(10.0 * i);
    // Two undos go from 4 to 2, so the next edit becomes snapshot 3, the count falls from 4 to 3
    // and file 4 must go.
    fx.layer.DaoTempFileRead(1);
    fx.layer.DaoTempFileRead(1);
    // Taken after the undos, this address must survive the edit: adding and storing a curve may
    // not move the curves already there.
    CZqCurve *before = &fx.layer.GetCurveApt()[0];
    fx.Edit(99);
    EXPECT_EQ(&fx.layer.GetCurveApt()[0], before);
    EXPECT_EQ(Trace(fx.layer), Expected(fx.folder, 3, 3));
    EXPECT_EQ(fx.layer.GetCanRedo(), 0);
    EXPECT_TRUE(QFile::exists(fx.layer.GetSnapshotPath(3)));
    EXPECT_FALSE(QFile::exists(fx.layer.GetSnapshotPath(4)));
    // Ids stay unique across undo: the counter comes back with the snapshot.
    const int nextId = fx.layer.GetElementCounter() + 1;
    EXPECT_EQ(fx.layer.AddCurve(Line(5)), nextId);
    // The current file holds the current state completely.
    CZqLayer reader;
    reader.SetFileName(fx.layer.GetSnapshotPath(3));
    ASSERT_EQ(reader.DaoDataRead(), 1);
    EXPECT_EQ(reader.GetCurveApt().GetSize(), 3);
    EXPECT_DOUBLE_EQ(reader.GetCurveApt()[2].m_ptArray[0].y, 99.0);
}

TEST(Snapshots, BlockedCappedFreshHistoryAndNoChange)
{
    OpenDrawing fx;
    fx.layer.SetHistoryCap(3);
    for (int i = 1; i <= 5; ++i)
        fx.Edit(i);
    // The cap limits the steps kept, not the numbering: with a cap of 3, index 6 leaves files 4, 5
    // and 6, hence two undos and a refusal at 4.
    EXPECT_EQ(Trace(fx.layer), Expected(fx.folder, 6, 6));
    EXPECT_FALSE(QFile::exists(fx.layer.GetSnapshotPath(3)));
    EXPECT_TRUE(QFile::exists(fx.layer.GetSnapshotPath(4)));
    EXPECT_EQ(fx.layer.DaoTempFileRead(1), 1);
    EXPECT_EQ(fx.layer.DaoTempFileRead(1), 1);
    EXPECT_EQ(fx.layer.GetCanUndo(), 0);
    EXPECT_EQ(fx.layer.DaoTempFileRead(1), 0);

    // Steps 5 and 6 are still ahead, so the refusal comes from the blocked state and not from the
    // end of the history.
    fx.layer.SetReDoState(CStorageFormat::kReDoBlocked);
    EXPECT_EQ(fx.layer.DaoTempFileRead(2), 0);
    EXPECT_EQ(fx.layer.GetCurFileIndex(), 4);
    fx.layer.SetReDoState(0);

    EXPECT_EQ(fx.layer.DaoTempFileSave(0, 0, QString()), 0);
    EXPECT_EQ(fx.layer.GetCurFileIndex(), 4);
    // Mode 2 starts a fresh history on the current file 1, which it does not rewrite.
    CZqLayer other;
    // File 1 gets contents unlike the layer's own drawing, so a rewrite by mode 2 would show in
    // the bytes.
    other.AddCurve(Line(42));
    ASSERT_EQ(other.DaoDataSave(fx.layer.GetSnapshotPath(1)), 1);
    const QByteArray first = StorageReadAll(fx.layer.GetSnapshotPath(1));
    EXPECT_EQ(fx.layer.DaoTempFileSave(1, 2, QString()), 1);
    EXPECT_EQ(Trace(fx.layer), Expected(fx.folder, 1, 1));
    EXPECT_EQ(StorageReadAll(fx.layer.GetSnapshotPath(1)), first);
    // The static forms act on the layer given.
    EXPECT_EQ(CStorageFormat::DaoSaveTempFile(&fx.layer), 1);
    EXPECT_EQ(CStorageFormat::DaoTempFileSave(nullptr, 1, 0, QString()), 0);
    EXPECT_EQ(fx.layer.GetCurFileIndex(), 2);
}

TEST(Snapshots, FilesStayWithinTheByteCapAndHeldStepsStayUndoable)
{
    OpenDrawing fx;
    // A drawing of about 2.8 MB.
    for (int c = 0; c < 70; ++c) {
        CZqCurve curve(CZqCurve::StylePolyline, 0, 1.0, 0);
        for (int p = 0; p < 1000; ++p)
            curve.Add(CZqPoint(p, c * 10 + (p % 7), 0), 1);
        fx.layer.AddCurve(curve);
    }
    ASSERT_EQ(fx.layer.DaoSaveTempFile(), 1);
    const qint64 drawing = fx.layer.ToQodBytes().size();
    ASSERT_GT(drawing, 2500000);
    // Room for five and a third drawings, far fewer than the 300 edits below. For a drawing of
    // 2,800,000 bytes the cap is 44,800,000 / 3 = 14,933,333.
    const qint64 cap = 16 * drawing / 3;
    fx.layer.SetSnapshotBytesCap(cap);
    QList<QByteArray> before;
    for (int i = 0; i < 300; ++i) {
        // Hashed before the edit, so before[i] is the state that undoing edit i must restore. A
        // hash is 32 bytes, where 300 full copies would take some 840 MB.
        before.append(QCryptographicHash::hash(fx.layer.ToQodBytes(), QCryptographicHash::Sha256));
        fx.Edit(2000 + i);
    }
    // Writes run on after an edit returns; without this wait the folder listing could miss files
    // or see partial sizes.
    ASSERT_TRUE(fx.layer.WaitSnapshotWrites());
    qint64 onDisk = 0;
    for (const QFileInfo &file :
         QDir(fx.folder).entryInfoList({kStoragePrefix + QStringLiteral("*")}, QDir::Files)) {
        onDisk += file.size();
        // In Qt's permission flags 0x0070 is the group and 0x0007 is everyone else, so the mask
        // demands files that the owner alone can access.
        EXPECT_EQ(file.permissions() & 0x0077, QFileDevice::Permissions()) << file.fileName().toStdString();
    }
    EXPECT_LE(onDisk, cap);
    EXPECT_EQ(onDisk, fx.layer.GetSnapshotBytes());
    // Undo to the count: each step gives the drawing as it was before its edit, and the current
    // file on disk is that drawing too.
    int undone = 0;
    while (fx.layer.GetCanUndo()) {
        ASSERT_EQ(fx.layer.DaoTempFileRead(1), 1) << undone;
        ++undone;
        const QByteArray now = fx.layer.ToQodBytes();
        // The first undo compares with before[299], the second with before[298]. The history cap
        // must stay at 301 or below, or undo 301 would ask for before[-1].
        ASSERT_EQ(QCryptographicHash::hash(now, QCryptographicHash::Sha256), before[before.size() - undone])
            << undone;
        if (undone % 50 == 0) {
            EXPECT_EQ(StorageReadAll(fx.layer.GetCurrentFilePath()), now) << undone;
        }
    }
    // The cap counts the current state too, which leaves one undo fewer than the cap.
    EXPECT_EQ(undone, CStorageFormat::kDefaultHistoryCap - 1);
    ASSERT_TRUE(fx.layer.WaitSnapshotWrites());
    EXPECT_LE(fx.layer.GetSnapshotBytes(), cap);
}

TEST(Snapshots, AStepNeitherHeldNorOnDiskIsNoUndo)
{
    OpenDrawing fx;
    // With both limits at 1 no earlier step fits in memory or on disk, yet the current file is
    // kept although it exceeds the cap. Undo is then refused even at index 5.
    fx.layer.SetUndoMemoryBudget(1);
    fx.layer.SetSnapshotBytesCap(1);
    for (int i = 1; i <= 4; ++i)
        fx.Edit(i);
    ASSERT_TRUE(fx.layer.WaitSnapshotWrites());
    EXPECT_TRUE(QFile::exists(fx.layer.GetCurrentFilePath()));
    EXPECT_FALSE(QFile::exists(fx.layer.GetSnapshotPath(4)));
    EXPECT_EQ(fx.layer.GetCanUndo(), 0);
    EXPECT_EQ(fx.layer.DaoTempFileRead(1), 0);
    EXPECT_EQ(fx.layer.GetCurFileIndex(), 5);
}

TEST(Snapshots, NoWorkingFolderFailsCleanly)
{
    // SetTempFileInfo is not called here, so the layer has no folder to store in; both calls must
    // return 0 and leave an error text.
    CZqLayer layer;
    layer.AddCurve(Line(1));
    EXPECT_EQ(layer.DaoSaveTempFile(), 0);
    EXPECT_EQ(layer.DaoTempFileRead(1), 0);
    EXPECT_FALSE(layer.GetLastError().isEmpty());
}

TEST(Snapshots, NewestFileAndNumbers)
{
    OpenDrawing fx;
    fx.Edit(1);
    fx.Edit(2);
    fx.layer.InitFilesSign();
    EXPECT_TRUE(QFile::exists(QDir(fx.folder).filePath(QStringLiteral("file.ini"))));
    // A scan of the folder waits for the files still being written.
    ASSERT_TRUE(fx.layer.WaitSnapshotWrites());
    const QString newest = CStorageFormat::NewestSnapshotFile(fx.folder);
    EXPECT_EQ(CStorageFormat::ParseFileNumber(newest, kStorageSuffix), 3);
    struct StorageCase
    {
        const char *name;
        int number;
    };
    // The number is the run of digits just before the suffix, whatever the prefix. Zero is valid
    // and the suffix matches in either case; no digits, another suffix or a value too large for an
    // int gives -1.
    const StorageCase cases[] = {
        {"Inkframe Express12.qod", 12}, {"qelvo7.qod", 7}, {"Inkframe Express.qod", -1},
        {"timeFile.qod", -1},           {"a3.ini", -1},    {"x0.QOD", 0},
        {"x99999999999.qod", -1}};
    for (const StorageCase &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CStorageFormat::ParseFileNumber(QString::fromUtf8(c.name), kStorageSuffix), c.number);
    }
    EXPECT_EQ(CStorageFormat::findfile(fx.folder), 1);
    // The timed copy has no number in its name, so it parses as -1 and cannot pass for a snapshot.
    EXPECT_EQ(fx.layer.DaoOnTimeStoreFile(QString()), 1);
    EXPECT_TRUE(QFile::exists(QDir(fx.folder).filePath(QStringLiteral("timeFile.qod"))));
    EXPECT_EQ(CStorageFormat::del_file(fx.folder), 1);
    EXPECT_EQ(CStorageFormat::findfile(fx.folder), 0);
}
