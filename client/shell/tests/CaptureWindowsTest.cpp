#include "FormLanguage.h"
#include "NeighbourWindows.h"
#include "RecordsTest.h"
#include "TCaptureFrm.h"
#include "TDataModule2.h"
#include "TScreenCaptureFrm.h"
#include "TSysMgr.h"
#include "platform/ado/Connection.h"
#include "platform/ado/Recordset.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

using Outcome = TCaptureFrm::AreaChoice::Outcome;

namespace {

QImage redPicture(const QSize &size)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::red);
    return picture;
}

QByteArray fileStart(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.read(2) : QByteArray();
}

// A capture editor whose area choice, grab and save dialog are the test's.
class CaptureWindowsTest : public RecordsTest
{
protected:
    void SetUp() override
    {
        RecordsTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        editor = std::make_unique<TCaptureFrm>(FormLanguage());
        editor->wait = [](int) {};
        editor->chooseArea = [this] { return choice; };
        editor->grabArea = [this](const QRect &area) {
            grabbed << area;
            return refused ? ScreenGrab::Result{QImage(), QString::fromUtf8(ScreenGrab::RefusedText)}
                           : ScreenGrab::Result{redPicture(area.size()), QString()};
        };
        editor->chooseSaveFile = [this](const QString &title, const QString &) {
            saveTitles << title;
            return saveAs;
        };
    }
    void TearDown() override
    {
        editor.reset();
        QDir(QDir(SysMgr().programFolder()).filePath(QStringLiteral("TempFolder/ViewFiles")))
            .removeRecursively();
        QFile::remove(TCaptureFrm::cuttingCaptureFile(SysMgr().programFolder()));
        RecordsTest::TearDown();
    }
    void addFile(const QString &mid, const QString &maker, const QString &auditMan = QString())
    {
        insertRow(QStringLiteral("TBX_File"), {{QStringLiteral("MID"), mid},
                                               {QStringLiteral("cFileName"), mid + QStringLiteral(".prj")},
                                               {QStringLiteral("cFileExt"), QStringLiteral(".prj")},
                                               {QStringLiteral("cType"), QStringLiteral("Plate")},
                                               {QStringLiteral("cMaker"), maker},
                                               {QStringLiteral("cModifyMan"), maker},
                                               {QStringLiteral("cAuditMan"), auditMan},
                                               {QStringLiteral("SerialNo"), 4}});
    }
    void captureOnce()
    {
        choice = {Outcome::Chosen, QRect(10, 20, 100, 50)};
        editor->dxBarButton2Click();
        ASSERT_EQ(editor->picture().size(), QSize(100, 50));
    }

    std::unique_ptr<TCaptureFrm> editor;
    TCaptureFrm::AreaChoice choice;
    bool refused = false;
    QList<QRect> grabbed;
    QStringList saveTitles;
    QString saveAs;
    QTemporaryDir folder;
};

TEST_P(CaptureWindowsTest, CaptureShowsTheChosenAreaOrSaysWhyNot)
{
    captureOnce();
    EXPECT_EQ(grabbed, QList<QRect>{QRect(10, 20, 100, 50)});
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("截图 - 未命名"));
    EXPECT_EQ(editor->img1->toolTip(), QStringLiteral("高:50 像素 宽:100 像素"));
    EXPECT_TRUE(boxTexts().isEmpty());

    const struct
    {
        TCaptureFrm::AreaChoice choice;
        bool refused;
        QString box;
    } cases[] = {
        {{Outcome::Cancelled, QRect()}, false, QString()},
        {{Outcome::Chosen, QRect()}, false, QStringLiteral("选择错误，请正确拖动鼠标再试!")},
        {{Outcome::Refused, QRect()}, false, QString::fromUtf8(ScreenGrab::RefusedText)},
        {{Outcome::Chosen, QRect(0, 0, 5, 5)}, true, QString::fromUtf8(ScreenGrab::RefusedText)},
    };
    for (const auto &c : cases) {
        boxes.boxes.clear();
        choice = c.choice;
        refused = c.refused;
        editor->dxBarButton2Click();
        EXPECT_EQ(editor->picture().size(), QSize(100, 50)) << "the previous picture stays";
        EXPECT_EQ(boxTexts(), c.box.isEmpty() ? QStringList() : QStringList{c.box});
    }
}

TEST_P(CaptureWindowsTest, ShowingTheEditorCapturesOnce)
{
    choice = {Outcome::Chosen, QRect(0, 0, 30, 20)};
    editor->show();
    EXPECT_TRUE(QTest::qWaitFor([this] { return editor->captured(); }, 2000));
    EXPECT_EQ(editor->picture().size(), QSize(30, 20));
    editor->hide();
    editor->show();
    QTest::qWait(20);
    EXPECT_EQ(grabbed.size(), 1);
}

TEST_P(CaptureWindowsTest, SavedPicturesAreJpegFiles)
{
    editor->dxBarButton4Click();
    EXPECT_TRUE(saveTitles.isEmpty()) << "nothing to save before a capture";
    captureOnce();
    saveAs = folder.filePath(QStringLiteral("shot"));
    editor->dxBarButton4Click();
    EXPECT_EQ(saveTitles, QStringList{QStringLiteral("保存截图为")});
    EXPECT_EQ(fileStart(saveAs + QStringLiteral(".jpeg")), QByteArray("\xFF\xD8"));
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("截图 - [%1.jpeg]").arg(saveAs));

    saveAs = folder.filePath(QStringLiteral("small.jpg"));
    editor->dxBarButton5Click();
    EXPECT_EQ(fileStart(saveAs), QByteArray("\xFF\xD8"));
    EXPECT_EQ(QImage(saveAs).size(), QSize(100, 50));

    saveAs = folder.filePath(QStringLiteral("missing/folder/x.jpg"));
    editor->dxBarButton4Click();
    EXPECT_EQ(boxTexts(), QStringList{QStringLiteral("文件[%1]保存失败").arg(saveAs)});
    EXPECT_EQ(TCaptureFrm::savedName(QStringLiteral("/a/b.c/shot")), QStringLiteral("/a/b.c/shot.jpeg"));
}

TEST_P(CaptureWindowsTest, CuttingTableCaptureLeavesThePictureFile)
{
    editor->CuttingCaptureMode = true;
    captureOnce();
    const QString path = TCaptureFrm::cuttingCaptureFile(SysMgr().programFolder());
    EXPECT_EQ(editor->CuttingCapturePath, path);
    EXPECT_EQ(QImage(path).size(), QSize(100, 50));
    EXPECT_EQ(editor->result(), QDialog::Accepted);
}

TEST_P(CaptureWindowsTest, UploadMakesThePicturePreviewOfTheChosenRecord)
{
    addFile(QStringLiteral("F1"), QStringLiteral("u1"));
    addFile(QStringLiteral("F2"), QStringLiteral("u1"), QStringLiteral("boss"));
    insertRow(QStringLiteral("FilePathExt"), {{QStringLiteral("iType"), 0},
                                              {QStringLiteral("cName"), QStringLiteral(".prj")},
                                              {QStringLiteral("cFileType"), QStringLiteral("Plate")}});
    captureOnce();
    QStringList offered;
    editor->LastEditedFileMID = QStringLiteral("F1");
    editor->pickFileRecord = [&](const QString &caption, const QString &statement, const QVariantList &values,
                                 const QString &current) {
        EXPECT_EQ(caption, QStringLiteral("上传电子文件预览图 (注：双击选择)"));
        EXPECT_EQ(current, QStringLiteral("F1"));
        qelvo::ado::Recordset rows(connection());
        EXPECT_TRUE(rows.open(statement, values));
        for (bool more = rows.moveFirst(); more && rows.hasCurrentRow(); more = rows.moveNext())
            offered << rows.field(0).toText();
        return QStringLiteral("F1");
    };
    data().UserRights = 0;
    editor->dxBarButton7Click();
    EXPECT_EQ(offered, QStringList{QStringLiteral("F1")}) << "audit-locked records are never offered";
    EXPECT_EQ(value(QStringLiteral("SELECT SerialNo FROM TBX_File WHERE MID = 'F1'")).toInt(), 5);
    EXPECT_EQ(value(QStringLiteral("SELECT cModifyMan FROM TBX_File WHERE MID = 'F1'")).toString(),
              QStringLiteral("u1"));
    EXPECT_EQ(
        QImage::fromData(value(QStringLiteral("SELECT iImage FROM TBX_File WHERE MID = 'F1'")).toByteArray())
            .size(),
        QSize(100, 50));
    EXPECT_FALSE(value(QStringLiteral("SELECT iMinPicture FROM TBX_File WHERE MID = 'F1'")).isNull());
    EXPECT_EQ(count(QStringLiteral("TBX_File_Slave"), QStringLiteral("MID = 'F1'")), 1);
    EXPECT_EQ(count(QStringLiteral("QoLogManager"),
                    QStringLiteral("cFileMID = 'F1' AND cMoveDescribe LIKE ?"),
                    {QStringLiteral("%上传文件预览图")}),
              1);
    EXPECT_TRUE(QFile::exists(
        QDir(SysMgr().programFolder()).filePath(QStringLiteral("TempFolder/ViewFiles/F1.jpg"))));

    // A second upload asks before the preview is replaced; Cancel writes nothing.
    Neighbours().askYesCancel = [](const QString &) { return false; };
    editor->dxBarButton7Click();
    EXPECT_EQ(value(QStringLiteral("SELECT SerialNo FROM TBX_File WHERE MID = 'F1'")).toInt(), 5);
    EXPECT_EQ(count(QStringLiteral("TBX_File_Slave")), 1);
}

TEST_P(CaptureWindowsTest, UploadWithoutOfferedRecordsWarns)
{
    addFile(QStringLiteral("F3"), QStringLiteral("u2"));
    captureOnce();
    bool picked = false;
    editor->pickFileRecord = [&](const QString &, const QString &, const QVariantList &, const QString &) {
        picked = true;
        return QString();
    };
    data().UserRights = 0x20;
    editor->dxBarButton7Click();
    EXPECT_EQ(boxTexts(), QStringList{QStringLiteral("无可绑定的电子文件")}) << "no enabled file type";
    EXPECT_FALSE(picked);
}

TEST(ScreenCaptureFrmTest, ClickAndSecondClickChooseTheArea)
{
    const struct
    {
        QPoint first;
        QPoint second;
        QRect selection;
    } cases[] = {
        {{10, 20}, {110, 70}, QRect(10, 20, 100, 50)},
        {{110, 70}, {10, 20}, QRect()},
    };
    for (const auto &c : cases) {
        TScreenCaptureFrm window(redPicture(QSize(200, 100)), QRect(0, 0, 200, 100));
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        QTest::mousePress(&window, Qt::LeftButton, {}, c.first);
        QTest::mouseRelease(&window, Qt::LeftButton, {}, c.first);
        EXPECT_TRUE(window.isVisible()) << "the first click sets a corner only";
        QTest::mouseMove(&window, c.second);
        QTest::mousePress(&window, Qt::LeftButton, {}, c.second);
        QTest::mouseRelease(&window, Qt::LeftButton, {}, c.second);
        EXPECT_EQ(window.result(), QDialog::Accepted);
        EXPECT_EQ(window.selection(), c.selection);
    }
    TScreenCaptureFrm window(redPicture(QSize(200, 100)), QRect(0, 0, 200, 100));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_EQ(window.result(), QDialog::Rejected);
}

QELVO_BACKEND_TESTS(CaptureWindowsTest);

} // namespace
