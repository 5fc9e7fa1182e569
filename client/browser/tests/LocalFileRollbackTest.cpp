#include "LocalFileRollback.h"
#include "ManualTimerClock.h"
#include "RecordsTest.h"
#include "TDeleteFileFrm.h"
#include "THooliganFrm.h"
#include "TOverrideFilesFrm.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

using namespace Qt::Literals::StringLiterals;

namespace {

const QByteArray LocalFileRollbackStored = QByteArray("stored version");
const QByteArray StoredPicture = QByteArray("stored picture");
const QByteArray Changed = QByteArray("refused change");

QByteArray localFileRollbackContentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void put(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

class LocalFileRollbackTest : public RecordsTest
{
protected:
    void SetUp() override
    {
        RecordsTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        root = QDir(disk.path()).filePath(u"watched"_s);
        folder = root + u"/styles/"_s;
        QDir().mkpath(folder);
    }
    void addStored(const QString &mid)
    {
        insertRow(u"TBX_File"_s,
                  {{u"MID"_s, mid}, {u"iFile"_s, LocalFileRollbackStored}, {u"iImage"_s, StoredPicture}});
    }
    void addChange(const QString &mid, const QString &fileMid, const QString &name, const QString &path,
                   const QString &user = u"u1"_s, const QString &computer = u"WS-1"_s)
    {
        insertRow(u"OverrideFiles"_s, {{u"MID"_s, mid},
                                       {u"cFileMID"_s, fileMid},
                                       {u"cFileName"_s, name},
                                       {u"cFilePath"_s, path},
                                       {u"cMaker"_s, user},
                                       {u"cIP"_s, u"10.0.0.5"_s},
                                       {u"cComputerName"_s, computer},
                                       {u"tMakeDate"_s, QDateTime::currentDateTime()}});
    }
    bool handled(const QString &mid)
    {
        return value(u"SELECT COALESCE(bHandled, 0) FROM OverrideFiles WHERE MID = ?"_s, {mid}).toInt() == 1;
    }

    QTemporaryDir disk;
    QString root;
    QString folder;
    ManualTimerClock clock;
};

TEST_P(LocalFileRollbackTest, ThePassRestoresUsableRowsAndLeavesTheOthersPending)
{
    addStored(u"{P}"_s);
    addStored(u"{D}"_s);
    addStored(u"{X}"_s);
    put(folder + u"coat.PRJ"_s, Changed);
    put(folder + u"coat.emf"_s, Changed);
    put(folder + u"skirt.dxf"_s, Changed);
    QDir().mkpath(folder + u"busy.dxf"_s); // cannot be written over
    struct LocalFileRollbackCase
    {
        const char *mid;
        const char *fileMid;
        QString name;
        QString path;
        bool handled;
    };
    const LocalFileRollbackCase cases[] = {
        {"{R1}", "{P}", u"coat.PRJ"_s, folder, true},
        {"{R2}", "{D}", u"skirt.dxf"_s, folder, true},
        {"{R3}", "{X}", u"busy.dxf"_s, folder, false},
        {"{R4}", "{GONE}", u"gone.dxf"_s, folder, false},
        {"{R5}", "{X}", u"../out.dxf"_s, folder, false},
        {"{R6}", "{X}", u"out.dxf"_s, folder + u"../../"_s, false},
        {"{R7}", "{X}", u"out.dxf"_s, QDir(disk.path()).filePath(u"elsewhere/"_s), false},
        {"{R8}", "{X}", u"out.dxf"_s, u"styles/"_s, false},
    };
    for (const LocalFileRollbackCase &c : cases)
        addChange(QLatin1String(c.mid), QLatin1String(c.fileMid), c.name, c.path);
    addChange(u"{THEIRS}"_s, u"{D}"_s, u"skirt.dxf"_s, folder, u"u2"_s);
    addChange(u"{OTHERPC}"_s, u"{D}"_s, u"skirt.dxf"_s, folder, u"u1"_s, u"WS-2"_s);

    LocalFileRollback rollback(data().ADOConnection1(), {root});
    TOverrideFilesFrm form(rollback, clock);
    EXPECT_EQ(form.LoadPending(u"u1"_s, u"10.0.0.5"_s, u"WS-1"_s), 8);
    form.show();
    QTest::keyClick(&form, Qt::Key_Escape);
    QTest::keyClick(&form, Qt::Key_F4, Qt::AltModifier);
    form.close();
    EXPECT_TRUE(form.isVisible());
    clock.advance(TOverrideFilesFrm::StartMilliseconds - 1);
    EXPECT_EQ(localFileRollbackContentOf(folder + u"coat.PRJ"_s), Changed);
    clock.advance(1);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.result(), QDialog::Accepted);

    EXPECT_EQ(localFileRollbackContentOf(folder + u"coat.PRJ"_s), LocalFileRollbackStored);
    EXPECT_EQ(localFileRollbackContentOf(folder + u"coat.emf"_s), StoredPicture);
    EXPECT_EQ(localFileRollbackContentOf(folder + u"skirt.dxf"_s), LocalFileRollbackStored);
    for (const LocalFileRollbackCase &c : cases)
        EXPECT_EQ(handled(QLatin1String(c.mid)), c.handled) << c.mid;
    EXPECT_FALSE(handled(u"{THEIRS}"_s));
    EXPECT_FALSE(handled(u"{OTHERPC}"_s));
    EXPECT_FALSE(QFileInfo::exists(QDir(disk.path()).filePath(u"out.dxf"_s)));
    EXPECT_FALSE(QFileInfo::exists(root + u"/out.dxf"_s));
    // The unwritable file is reported once.
    ASSERT_EQ(boxTexts().size(), 1);
    EXPECT_TRUE(boxTexts().constFirst().contains(u"busy.dxf"_s));

    // The next start offers only what stayed pending.
    TOverrideFilesFrm next(rollback, clock);
    EXPECT_EQ(next.LoadPending(u"u1"_s, u"10.0.0.5"_s, u"WS-1"_s), 6);
}

TEST_P(LocalFileRollbackTest, TheCleanUpDeletesTheListedLocalCopiesOnConfirmOnly)
{
    const QString outside = QDir(disk.path()).filePath(u"outside/"_s);
    QDir().mkpath(outside);
    for (const QString &path :
         {folder + u"Coat.PRJ"_s, folder + u"Coat.emf"_s, folder + u"Skirt.dxf"_s, outside + u"kept.dxf"_s})
        put(path, Changed);
    const auto row = [](const QString &mid, const QString &name, const QString &path) {
        return QVariantMap{{u"MID"_s, mid},        {u"cFileName"_s, name},     {u"cFilePath"_s, path},
                           {u"cMaker"_s, u"u1"_s}, {u"cFileExt"_s, u".prj"_s}, {u"cType"_s, u"Outer"_s}};
    };
    insertRow(u"TBX_File"_s, row(u"{A}"_s, u"Coat.PRJ"_s, folder));
    insertRow(u"TBX_File"_s, row(u"{B}"_s, u"Skirt.dxf"_s, folder));
    insertRow(u"TBX_File"_s, row(u"{C}"_s, u"kept.dxf"_s, outside));
    insertRow(u"TBX_File"_s, row(u"{E}"_s, u"missing.dxf"_s, folder));
    TDeleteFileFrm form({root});
    ASSERT_EQ(form.fill(u"SELECT * FROM TBX_File WHERE cMaker = ? ORDER BY MID"_s, {u"u1"_s}), 4);
    form.show();
    EXPECT_EQ(form.width(), TDeleteFileFrm::NarrowWidth);
    EXPECT_EQ(form.widthButton()->text(), u"->"_s);
    form.widthButton()->click();
    EXPECT_EQ(form.width(), TDeleteFileFrm::WideWidth);
    EXPECT_EQ(form.widthButton()->text(), u"<-"_s);
    QTest::keyClick(&form, Qt::Key_Escape);
    form.close();
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(QFileInfo::exists(folder + u"Skirt.dxf"_s));
    form.confirm();
    EXPECT_FALSE(form.isVisible());
    EXPECT_FALSE(QFileInfo::exists(folder + u"Coat.PRJ"_s));
    // The picture's path keeps the name's case: only the extension is replaced.
    EXPECT_FALSE(QFileInfo::exists(folder + u"Coat.emf"_s));
    EXPECT_FALSE(QFileInfo::exists(folder + u"Skirt.dxf"_s));
    EXPECT_TRUE(QFileInfo::exists(outside + u"kept.dxf"_s));
}

TEST_P(LocalFileRollbackTest, TheCurtainIgnoresTheKeyboardAndClosesForItsOwner)
{
    THooliganFrm curtain;
    curtain.cover();
    EXPECT_TRUE(curtain.isVisible());
    EXPECT_TRUE(curtain.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(curtain.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_NEAR(curtain.windowOpacity(), 180 / 255.0, 0.01);
    QTest::keyClick(&curtain, Qt::Key_Escape);
    QTest::keyClick(&curtain, Qt::Key_F4, Qt::AltModifier);
    curtain.close();
    EXPECT_TRUE(curtain.isVisible());
    curtain.release();
    EXPECT_FALSE(curtain.isVisible());
}

QELVO_BACKEND_TESTS(LocalFileRollbackTest);

} // namespace
