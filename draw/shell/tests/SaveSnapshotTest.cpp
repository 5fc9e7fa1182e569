// The save of a drawing record stores the drawing as it stands: an edit whose snapshot is still
// being written, and one left without its snapshot, are saved whole; a save that cannot get a
// current snapshot refuses with a message and changes nothing.
#include "DocumentFixture.h"

#include "libs/sqldb/MessageBoxRecorder.h"

#include <QDir>

namespace {

class SaveSnapshotTest : public DocumentFixture
{
};

TEST_P(SaveSnapshotTest, AnEditIsSavedWholeWhetherItsSnapshotIsBeingWrittenOrMissing)
{
    const struct
    {
        const char *name;
        int curves;
        bool snapshot;
    } cases[] = {{"snapshot still being written", 400, true}, {"no snapshot", 2, false}};
    AddRecord(QStringLiteral("M1"), QStringLiteral("coat.qod"), QStringLiteral("1"), KernelDrawing(3));
    CSketchloomDoc document;
    ASSERT_TRUE(Open(document, QStringLiteral("M1")));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        AddCurves(document.Layer(), c.curves);
        if (c.snapshot)
            document.Layer().DaoSaveTempFile();
        document.SetModifiedFlag(true);
        document.OnFileSave();
        EXPECT_EQ(Blob(QStringLiteral("M1")), document.Layer().ToQodBytes());
        EXPECT_TRUE(document.Layer().IsSnapshotCurrent());
    }
}

TEST_P(SaveSnapshotTest, ASaveWithoutACurrentSnapshotRefusesAndChangesNothing)
{
    const QByteArray stored = KernelDrawing(3);
    AddRecord(QStringLiteral("M1"), QStringLiteral("coat.qod"), QStringLiteral("1"), stored);
    CSketchloomDoc document;
    ASSERT_TRUE(Open(document, QStringLiteral("M1")));
    AddCurves(document.Layer(), 1);
    document.SetModifiedFlag(true);
    // The working folder is gone: no snapshot can be stored. The opening's first step is
    // written in the background: the folder goes after it is on disk, else the writer could
    // still be filling it while it is removed.
    const QString folder = document.Layer().GetTempFolder();
    document.Layer().WaitSnapshotWrites();
    ASSERT_TRUE(QDir(folder).removeRecursively());
    MessageBoxRecorder boxes;
    document.OnFileSave();
    EXPECT_EQ(Blob(QStringLiteral("M1")), stored);
    EXPECT_TRUE(document.IsModified());
    ASSERT_FALSE(boxes.boxes().isEmpty());
    EXPECT_TRUE(boxes.boxes().first().text.contains(QStringLiteral("工作文件夹无法建立")))
        << boxes.boxes().first().text.toStdString();
    EXPECT_NE(PopupText(), QStringLiteral("保存成功!"));
}

} // namespace

QELVO_BACKEND_TESTS(SaveSnapshotTest);
