#include "WatchTest.h"

#include "SilentStop.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QSignalSpy>

namespace {

class FileRegistrationTest : public WatchTest
{
protected:
    void SetUp() override
    {
        WatchTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        addType(QStringLiteral("{T-PRJ}"), QStringLiteral(".prj"), QStringLiteral("Pattern"));
        addType(QStringLiteral("{T-MRK}"), QStringLiteral(".mrk"), QStringLiteral("Layout"));
    }
    void addType(const QString &mid, const QString &name, const QString &type)
    {
        insertRow(QStringLiteral("FilePathExt"), {{QStringLiteral("MID"), mid},
                                                  {QStringLiteral("iType"), 0},
                                                  {QStringLiteral("cName"), name},
                                                  {QStringLiteral("cFileType"), type}});
    }
    void addSheet(const QString &mid, const QString &number)
    {
        insertRow(QStringLiteral("JqTemplete"),
                  {{QStringLiteral("MID"), mid},
                   {QStringLiteral("cTempleteNo"), number},
                   {QStringLiteral("cCompStyleNo"), QStringLiteral("ST-") + number}});
    }
    void writeFile(const QString &name, const QByteArray &bytes)
    {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QVariant column(const QString &name, const QString &condition = QStringLiteral("1 = 1"))
    {
        return value(QStringLiteral("SELECT %1 FROM TBX_File WHERE %2").arg(name, condition));
    }
};

TEST_P(FileRegistrationTest, ANewPatternFileBecomesARecordOfItsSheet)
{
    addSheet(QStringLiteral("{S1}"), QStringLiteral("T-100"));
    QImage picture(300, 300, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(path(QStringLiteral("plan.emf")), "PNG"));
    writeFile(QStringLiteral("plan.prj"), "pattern bytes");
    dialogAnswer = true;
    dialogValues.sheetNo = QStringLiteral("T-100");
    dialogValues.unit = QStringLiteral("CM");
    registration->setCurrentWorkItem({QStringLiteral("T-100"), {}, {}, {}});
    QSignalSpy tasks(registration.get(), &FileRegistration::tasksChanged);
    QSignalSpy sheets(registration.get(), &FileRegistration::sheetRegistered);
    registration->SyncShowTemplateInfo = false;
    NewFileValues shown;
    registration->setNewFileDialog([&](NewFileValues &values) {
        shown = values;
        values.unit = QStringLiteral("CM");
        return true;
    });
    registration->UploadFileAfterWatch(path(QStringLiteral("plan.prj")));

    EXPECT_EQ(shown.name, QStringLiteral("plan"));
    EXPECT_EQ(shown.sheetNo, QStringLiteral("T-100"));
    EXPECT_EQ(shown.metafile, path(QStringLiteral("plan.emf")));
    ASSERT_EQ(count(QStringLiteral("TBX_File")), 1);
    EXPECT_EQ(column(QStringLiteral("LID")).toString(), QStringLiteral("{S1}"));
    EXPECT_EQ(column(QStringLiteral("cStyleNo")).toString(), QStringLiteral("ST-T-100"));
    EXPECT_TRUE(column(QStringLiteral("cStyleCode")).isNull());
    EXPECT_EQ(column(QStringLiteral("SerialNo")).toInt(), 1);
    EXPECT_EQ(column(QStringLiteral("cConfirmState")).toString(), QStringLiteral("0"));
    EXPECT_EQ(column(QStringLiteral("cFilePath")).toString(), disk.path() + QStringLiteral("/"));
    EXPECT_EQ(column(QStringLiteral("cMaker")).toString(), QStringLiteral("u1"));
    EXPECT_EQ(column(QStringLiteral("cUnit")).toString(), QStringLiteral("CM"));
    EXPECT_EQ(column(QStringLiteral("iFile")).toByteArray(), QByteArray("pattern bytes"));
    EXPECT_FALSE(column(QStringLiteral("iImage")).toByteArray().isEmpty());
    EXPECT_FALSE(column(QStringLiteral("iMinPicture")).toByteArray().isEmpty());
    EXPECT_EQ(value(QStringLiteral("SELECT cSynchState FROM JqTemplete")).toString(), QStringLiteral("Y"));
    EXPECT_EQ(value(QStringLiteral("SELECT cTempleteMan FROM JqTemplete")).toString(), QStringLiteral("u1"));
    EXPECT_EQ(count(QStringLiteral("OperationLogFile"), QStringLiteral("cOperateType = 'SyncState'")), 1);
    EXPECT_EQ(tasks.count(), 1);
    ASSERT_EQ(sheets.count(), 1);
    EXPECT_EQ(sheets.first(), (QVariantList{QStringLiteral("{S1}"), false}));

    // Registered, the file is stored on its next change.
    writeFile(QStringLiteral("plan.prj"), "changed");
    store->SaveModifiedFile(path(QStringLiteral("plan.prj")));
    EXPECT_EQ(column(QStringLiteral("SerialNo")).toInt(), 2);
}

TEST_P(FileRegistrationTest, AMarkerFileIsBoundToItsPatternsAndGetsTheSheetsFabrics)
{
    addSheet(QStringLiteral("{S2}"), QStringLiteral("T-200"));
    for (int i = 1; i <= 3; ++i)
        insertRow(QStringLiteral("JqNeedMaterial"),
                  {{QStringLiteral("MID"), QStringLiteral("{N%1}").arg(i)},
                   {QStringLiteral("LID"), QStringLiteral("{S2}")},
                   {QStringLiteral("MLID"), QStringLiteral("{M%1}").arg(i)},
                   {QStringLiteral("cMaterialNo"), QStringLiteral("F%1").arg(i)}});
    const QString load = disk.filePath(QStringLiteral("load"));
    QDir().mkpath(load);
    for (const QString &name :
         {QStringLiteral("p1.prj"), QStringLiteral("p1.emf"), QStringLiteral("p2.prj")}) {
        QFile file(load + u'/' + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    addRecord(QStringLiteral("p1.prj"));
    addRecord(QStringLiteral("p2.prj"));
    registration->DelPrjAfterSavePla = true;
    registration->FileLoadDir = load;
    writeFile(QStringLiteral("lay.mrk"), "marker");
    dialogAnswer = true;
    dialogValues.sheetNo = QStringLiteral("T-200");
    dialogValues.patternListShown = true;
    dialogValues.tickedPatternFiles = {QStringLiteral("{REC-p1.prj}"), QStringLiteral("{REC-p2.prj}")};
    registration->UploadFileAfterWatch(path(QStringLiteral("lay.mrk")));

    const QString marker = column(QStringLiteral("MID"), QStringLiteral("cFileExt = '.mrk'")).toString();
    EXPECT_EQ(count(QStringLiteral("TBX_MarkFileList"), QStringLiteral("LID = ?"), {marker}), 2);
    EXPECT_EQ(count(QStringLiteral("TBX_CuttingTable"), QStringLiteral("LID = ?"), {marker}), 3);
    EXPECT_FALSE(QFile::exists(load + QStringLiteral("/p1.prj")));
    EXPECT_FALSE(QFile::exists(load + QStringLiteral("/p1.emf")));
    EXPECT_FALSE(QFile::exists(load + QStringLiteral("/p2.prj")));
}

TEST_P(FileRegistrationTest, AFailingMarkerRegistrationKeepsItsPatternFiles)
{
    addSheet(QStringLiteral("{S3}"), QStringLiteral("T-300"));
    insertRow(QStringLiteral("JqNeedMaterial"), {{QStringLiteral("MID"), QStringLiteral("{N1}")},
                                                 {QStringLiteral("LID"), QStringLiteral("{S3}")},
                                                 {QStringLiteral("MLID"), QStringLiteral("{M1}")}});
    const QString load = disk.filePath(QStringLiteral("load"));
    QDir().mkpath(load);
    for (const QString &name : {QStringLiteral("p1.prj"), QStringLiteral("p1.emf")}) {
        QFile file(load + u'/' + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    addRecord(QStringLiteral("p1.prj"));
    registration->DelPrjAfterSavePla = true;
    registration->FileLoadDir = load;
    writeFile(QStringLiteral("lay.mrk"), "marker");
    dialogAnswer = true;
    dialogValues.sheetNo = QStringLiteral("T-300");
    dialogValues.patternListShown = true;
    dialogValues.tickedPatternFiles = {QStringLiteral("{REC-p1.prj}")};
    // The fabrics come after the bound patterns: their failure undoes the whole registration.
    failInsertsInto(QStringLiteral("TBX_CuttingTable"));
    EXPECT_FALSE(
        RunUserOperation([&] { registration->UploadFileAfterWatch(path(QStringLiteral("lay.mrk"))); }));

    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_EQ(boxes.boxes.first().first, MessageBoxPresenter::BoxKind::Error);
    EXPECT_EQ(count(QStringLiteral("TBX_File"), QStringLiteral("cFileExt = '.mrk'")), 0);
    EXPECT_EQ(count(QStringLiteral("TBX_MarkFileList")), 0);
    EXPECT_TRUE(QFile::exists(load + QStringLiteral("/p1.prj")));
    EXPECT_TRUE(QFile::exists(load + QStringLiteral("/p1.emf")));
    EXPECT_TRUE(deletion.PendingDeletes().isEmpty());
}

TEST_P(FileRegistrationTest, ACancelledDialogWritesNothing)
{
    writeFile(QStringLiteral("new.prj"), "x");
    QSignalSpy tasks(registration.get(), &FileRegistration::tasksChanged);
    registration->UploadFileAfterWatch(path(QStringLiteral("new.prj")));
    EXPECT_EQ(count(QStringLiteral("TBX_File")), 0);
    EXPECT_EQ(tasks.count(), 1);
}

TEST_P(FileRegistrationTest, UploadsWithoutDialogOverwriteTheUsersNewestRecordOrRegister)
{
    writeFile(QStringLiteral("up.prj"), "uploaded");
    EXPECT_TRUE(registration->RegisterFileRecord(path(QStringLiteral("missing.prj")), true).isEmpty());

    // Another user's record: a new record for this user.
    addRecord(QStringLiteral("up.prj"), {{QStringLiteral("cMaker"), QStringLiteral("u2")},
                                         {QStringLiteral("cType"), QStringLiteral("Outer")}});
    bool registered = false;
    const QString mine = registration->UploadChangedFile(path(QStringLiteral("up.prj")), false, &registered);
    ASSERT_FALSE(mine.isEmpty());
    EXPECT_TRUE(registered);
    EXPECT_NE(mine, QStringLiteral("{REC-up.prj}"));
    EXPECT_EQ(column(QStringLiteral("cUnit"), QStringLiteral("MID = '%1'").arg(mine)).toString(),
              QStringLiteral("INCH"));
    EXPECT_EQ(column(QStringLiteral("SerialNo"), QStringLiteral("MID = '{REC-up.prj}'")).toInt(), 1);

    // The user's own record is overwritten and counted up.
    EXPECT_EQ(registration->UploadChangedFile(path(QStringLiteral("up.prj")), false, &registered), mine);
    EXPECT_FALSE(registered);
    EXPECT_EQ(column(QStringLiteral("SerialNo"), QStringLiteral("MID = '%1'").arg(mine)).toInt(), 2);
    EXPECT_EQ(count(QStringLiteral("QoLogManager"), QStringLiteral("cFileMID = ?"), {mine}), 1);

    // Audit-locked: nothing written.
    connection().execute(QStringLiteral("UPDATE TBX_File SET cAuditMan = 'boss' WHERE MID = ?"),
                         QVariantList{mine});
    EXPECT_TRUE(registration->UploadChangedFile(path(QStringLiteral("up.prj")), false).isEmpty());
    EXPECT_EQ(column(QStringLiteral("SerialNo"), QStringLiteral("MID = '%1'").arg(mine)).toInt(), 2);
}

TEST_P(FileRegistrationTest, AutoDeleteKeepsAFileThatIsStillOpenPending)
{
    writeFile(QStringLiteral("gone.prj"), "x");
    writeFile(QStringLiteral("open.prj"), "y");
    deletion.setEnabled(true);
    EXPECT_FALSE(registration->RegisterFileRecord(path(QStringLiteral("gone.prj")), false).isEmpty());
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("gone.prj"))));
    QFile holder(path(QStringLiteral("open.prj")));
    ASSERT_TRUE(holder.open(QIODevice::Append));
    EXPECT_FALSE(registration->RegisterFileRecord(path(QStringLiteral("open.prj")), false).isEmpty());
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("open.prj"))));
    EXPECT_EQ(deletion.PendingDeletes(), QStringList{path(QStringLiteral("open.prj"))});
    holder.close();
    deletion.RetryPendingDeletes();
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("open.prj"))));
    EXPECT_TRUE(deletion.PendingDeletes().isEmpty());
}

QELVO_BACKEND_TESTS(FileRegistrationTest);

} // namespace
