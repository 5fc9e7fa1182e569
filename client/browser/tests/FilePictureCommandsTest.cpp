#include "FilePictureCommands.h"
#include "ClientDataSet.h"
#include "DetailFrmTexts.h"
#include "NeighbourWindows.h"
#include "RecordsTest.h"
#include "SilentStop.h"
#include "TSysMgr.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>

using namespace Qt::Literals::StringLiterals;

namespace {

TEST(PictureSizeRule, TheSizeInKilobytesRoundedUpMustNotExceedTheLimit)
{
    const struct
    {
        qint64 bytes;
        int limitKb;
        bool unlimited;
        bool allowed;
    } cases[] = {
        {3072, 3, false, true},  {3073, 3, false, false},   {3073, 3, true, true},      {1, 1, false, true},
        {1025, 1, false, false}, {5000000, 0, false, true}, {5000000, -1, false, true}, {0, 3, false, true},
    };
    for (const auto &c : cases)
        EXPECT_EQ(FilePictureCommands::PictureSizeAllowed(c.bytes, c.limitKb, c.unlimited), c.allowed)
            << c.bytes << " bytes, limit " << c.limitKb;
}

// The picture commands on a file of u1 in the test's database.
class FilePictureCommandsTest : public RecordsTest
{
protected:
    void SetUp() override
    {
        RecordsTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        formTexts = DetailFrmTexts::builtIn();
        files.setConnection(&connection());
        insertRow(u"TBX_File"_s, {{u"MID"_s, u"F1"_s},
                                  {u"cFileName"_s, u"a.prj"_s},
                                  {u"cMaker"_s, u"u1"_s},
                                  {u"cModifyMan"_s, u"u1"_s},
                                  {u"SerialNo"_s, 4},
                                  {u"cType"_s, u"Outer"_s}});
        Neighbours().choosePicture = [this](const QString &, const QString &) { return chosen; };
    }
    void openFiles()
    {
        ASSERT_TRUE(files.open(u"SELECT * FROM TBX_File WHERE MID = 'F1'"_s))
            << files.errorText().toStdString();
    }
    // A PNG file padded to exactly that many bytes.
    QString pictureOfSize(qint64 bytes)
    {
        QImage picture(300, 150, QImage::Format_RGB32);
        picture.fill(Qt::darkGreen);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "PNG");
        EXPECT_LT(png.size(), bytes);
        png.append(QByteArray(bytes - png.size(), '\0'));
        const QString path = QDir(programFolder()).filePath(u"preview%1.png"_s.arg(bytes));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(png);
        return path;
    }
    bool addPreview(FilePictureCommands &commands)
    {
        openFiles();
        return RunUserOperation([&] { commands.N_AddPreviewPicClick(files, u"添加预览图"_s); });
    }
    QString limitText(int limit) const
    {
        return formTexts.at(24) + formTexts.at(38) + u"\r\n上传图片大小限制："_s + QString::number(limit) +
               u" KB"_s;
    }

    QStringList formTexts;
    ClientDataSet files;
    QString chosen;
};

TEST_P(FilePictureCommandsTest, TheDefaultLimitTakesThreeKilobytesAndRefusesOneByteMore)
{
    FilePictureCommands commands(data(), formTexts);
    QStringList returned;
    commands.refreshAndReturn = [&returned](const QString &key) { returned << key; };

    chosen = pictureOfSize(3073);
    EXPECT_FALSE(addPreview(commands));
    EXPECT_EQ(boxTexts().last(), limitText(3));
    EXPECT_EQ(count(u"TBX_File_Slave"_s), 0);
    EXPECT_TRUE(value(u"SELECT iImage FROM TBX_File WHERE MID = 'F1'"_s).isNull());

    chosen = pictureOfSize(3072);
    EXPECT_TRUE(addPreview(commands));
    EXPECT_EQ(returned, QStringList{u"F1"_s});
    QFile file(chosen);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(value(u"SELECT iImage FROM TBX_File WHERE MID = 'F1'"_s).toByteArray(), file.readAll());
    QImage thumbnail;
    ASSERT_TRUE(thumbnail.loadFromData(
        value(u"SELECT iMinPicture FROM TBX_File WHERE MID = 'F1'"_s).toByteArray(), "JPEG"));
    EXPECT_EQ(thumbnail.size(), QSize(128, 64));
    EXPECT_EQ(value(u"SELECT SerialNo FROM TBX_File WHERE MID = 'F1'"_s).toInt(), 5);
    EXPECT_EQ(value(u"SELECT cModifyMan FROM TBX_File WHERE MID = 'F1'"_s).toString(), u"u1"_s);
    EXPECT_EQ(count(u"TBX_File_Slave"_s, u"MID = 'F1' AND SerialNo = 4"_s), 1) << "the row before the change";
    EXPECT_EQ(count(u"TBX_File_Slave"_s, u"cBakupType = 'Modify'"_s), 0) << "no memo for the user's own file";
    EXPECT_EQ(count(u"QoLogManager"_s, u"cFileMID = 'F1'"_s), 1);
}

TEST_P(FilePictureCommandsTest, TheSettingsLimitOrItsSwitchDecideOverALargerPicture)
{
    const struct
    {
        int limit;
        bool unlimited;
        bool taken;
        int shownLimit;
    } cases[] = {{3, true, true, 3},
                 {4, false, true, 4},
                 {2, false, false, 2},
                 {-1, false, true, -1},
                 {0, false, false, 3}};
    chosen = pictureOfSize(3073);
    for (const auto &c : cases) {
        connection().execute(u"DELETE FROM FilePathExt WHERE iType = 5"_s);
        insertRow(u"FilePathExt"_s, {{u"MID"_s, u"{UPLOAD}"_s},
                                     {u"iType"_s, 5},
                                     {u"cSize"_s, QString::number(c.limit)},
                                     {u"bCheck"_s, c.unlimited ? 1 : 0}});
        connection().execute(u"UPDATE TBX_File SET iImage = NULL, iMinPicture = NULL"_s);
        FilePictureCommands commands(data(), formTexts);
        EXPECT_EQ(addPreview(commands), c.taken) << c.limit << " " << c.unlimited;
        if (!c.taken) {
            EXPECT_EQ(boxTexts().last(), limitText(c.shownLimit)) << "0 stands for the default";
        }
    }
}

TEST_P(FilePictureCommandsTest, LockedOrForeignFilesAndAnEmptyListAreRefusedBeforeThePictureIsChosen)
{
    const struct
    {
        const char *change;
        QString refusal;
    } cases[] = {
        {"UPDATE TBX_File SET cAuditMan = 'u2'", u"所选记录已锁定审核"_s},
        {"UPDATE TBX_File SET cAuditMan = NULL, cMaker = 'U2'", u"您不能操作他人所属的记录"_s},
        {"DELETE FROM TBX_File", u"无可操作记录"_s},
    };
    int chooserShown = 0;
    Neighbours().choosePicture = [&chooserShown](const QString &, const QString &) {
        ++chooserShown;
        return QString();
    };
    FilePictureCommands commands(data(), formTexts);
    for (const auto &c : cases) {
        connection().execute(QString::fromUtf8(c.change));
        EXPECT_FALSE(addPreview(commands)) << c.change;
        EXPECT_EQ(boxTexts().last(), c.refusal) << c.change;
    }
    EXPECT_EQ(chooserShown, 0);
    EXPECT_EQ(count(u"TBX_File_Slave"_s), 0);
}

TEST_P(FilePictureCommandsTest, AFailingHistoryCopyLeavesTheFileAsItWas)
{
    chosen = pictureOfSize(2000);
    failInsertsInto(u"TBX_File_Slave"_s);
    FilePictureCommands commands(data(), formTexts);
    EXPECT_FALSE(addPreview(commands));
    allowInsertsInto(u"TBX_File_Slave"_s);
    EXPECT_TRUE(value(u"SELECT iImage FROM TBX_File WHERE MID = 'F1'"_s).isNull());
    EXPECT_EQ(value(u"SELECT SerialNo FROM TBX_File WHERE MID = 'F1'"_s).toInt(), 4);
    EXPECT_EQ(count(u"QoLogManager"_s), 0);
}

TEST_P(FilePictureCommandsTest, AnAnnotationKeepsAPngPreviewAndIsMadeOnce)
{
    QImage picture(64, 32, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    connection().execute(u"UPDATE TBX_File SET iImage = ? WHERE MID = 'F1'"_s, QVariantList{png});
    FilePictureCommands commands(data(), formTexts);
    QStringList shown;
    commands.annotate = [&shown](ClientDataSet &annotation, const QString &title) {
        shown << title + u' ' + annotation.field(u"cPictureName"_s).toText();
    };
    openFiles();
    for (int time = 0; time < 2; ++time)
        EXPECT_TRUE(RunUserOperation([&] { commands.N_MarkPreviewPicClick(files, u"预览图批注"_s); }));
    EXPECT_EQ(shown, (QStringList(2, u"预览图批注 a.prj(预览图批注)"_s)));
    EXPECT_EQ(count(u"jqerppictur.JqPicture"_s, u"LID = 'F1'"_s), 1);
    EXPECT_EQ(value(u"SELECT iPicture FROM jqerppictur.JqPicture WHERE LID = 'F1'"_s).toByteArray(), png);
    EXPECT_EQ(value(u"SELECT iImage FROM TBX_File WHERE MID = 'F1'"_s).toByteArray(), png);

    connection().execute(u"UPDATE TBX_File SET iImage = NULL WHERE MID = 'F1'"_s);
    openFiles();
    EXPECT_FALSE(RunUserOperation([&] { commands.N_MarkPreviewPicClick(files, u"预览图批注"_s); }));
    EXPECT_EQ(boxTexts().last(), u"所选文件尚未添加预览图,无法继续操作"_s);
}

TEST_P(FilePictureCommandsTest, AnAnnotationOfAMetafileIsAJpegWithinTwoHundredPixels)
{
    // The shell's metafile fixture (made by its data/make_emf.py): 1000 x 500 device units.
    QFile fixture(QStringLiteral(QELVO_TEST_DATA "/../../../shell/tests/data/wide.emf"));
    ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
    const QByteArray metafile = fixture.readAll();
    connection().execute(u"UPDATE TBX_File SET iImage = ? WHERE MID = 'F1'"_s, QVariantList{metafile});
    FilePictureCommands commands(data(), formTexts);
    commands.annotate = [](ClientDataSet &, const QString &) {};
    openFiles();
    EXPECT_TRUE(RunUserOperation([&] { commands.N_MarkPreviewPicClick(files, u"预览图批注"_s); }));
    const QByteArray stored =
        value(u"SELECT iPicture FROM jqerppictur.JqPicture WHERE LID = 'F1'"_s).toByteArray();
    QImage picture;
    ASSERT_TRUE(picture.loadFromData(stored, "JPEG"));
    EXPECT_EQ(picture.size(), QSize(200, 100));
    EXPECT_EQ(value(u"SELECT iImage FROM TBX_File WHERE MID = 'F1'"_s).toByteArray(), metafile)
        << "the preview itself stays";
    EXPECT_FALSE(QFile::exists(QDir(SysMgr().TempDir).filePath(u"tmp.emf"_s)));
}

QELVO_BACKEND_TESTS(FilePictureCommandsTest);

} // namespace
