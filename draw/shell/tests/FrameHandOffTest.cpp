// The frame's exchanges through files and programs: the window handle in the drive root's
// SoftConfig.ini, the sheet hand-off to the client, the picture export and the ERP client's
// arguments.
#include "FrameHandOff.h"
#include "CSketchloomApp.h"
#include "CSketchloomDoc.h"
#include "FervoLaunch.h"

#include "kernel/CZqCurve.h"
#include "platform/DrawingCommandLine.h"
#include "platform/DrawingSecretHandOver.h"
#include "platform/IniFile.h"
#include "platform/SystemSettings.h"

#include <QFile>
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace {

class FrameHandOffTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        qputenv("QELVO_DRIVE_ROOT", m_root.path().toUtf8());
        qputenv("QELVO_HOME", m_program.path().toUtf8());
        theApp.m_strProgramFolder = m_program.path() + QLatin1Char('/');
    }
    void TearDown() override
    {
        qunsetenv("QELVO_DRIVE_ROOT");
        qunsetenv("QELVO_HOME");
    }
    QString softConfig() const { return m_root.filePath(QStringLiteral("SoftConfig.ini")); }
    // A stand-in client that writes its arguments, one a line, beside itself.
    QString writeClient(const QString &name)
    {
        const QString path = m_program.filePath(name);
        QFile script(path);
        EXPECT_TRUE(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\nfor a in \"$@\"; do echo \"$a\"; done > \"$0.args\"\n");
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return path;
    }
    static QStringList waitForArguments(const QString &program)
    {
        QFile file(program + QStringLiteral(".args"));
        for (int i = 0; i < 100 && !file.exists(); ++i)
            QThread::msleep(50);
        QThread::msleep(50);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    QTemporaryDir m_root;
    QTemporaryDir m_program;
};

TEST_F(FrameHandOffTest, TheWindowHandleGoesIntoAnExistingSettingsFileOnly)
{
    EXPECT_FALSE(FrameHandOff::WriteWindowHandle(4711));
    EXPECT_FALSE(QFile::exists(softConfig()));
    QFile file(softConfig());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[AutoInfo]\r\nExePath=C:\\x\\Stylewise.exe\r\n");
    file.close();
    EXPECT_TRUE(FrameHandOff::WriteWindowHandle(4711));
    EXPECT_EQ(IniFile(softConfig()).readString(QStringLiteral("AutoInfo"), QStringLiteral("h_Penrod")),
              QStringLiteral("4711"));
}

TEST_F(FrameHandOffTest, TheSheetGoesOnlyToTheClientOfTheProgramFolder)
{
    const QString client = writeClient(QStringLiteral("Stylewise"));
    const QString other = writeClient(QStringLiteral("Other"));
    CSketchloomDoc document;
    document.m_nDocType = 2;
    document.m_strTempletMID = QStringLiteral("{SHEET}");
    IniFile settings(softConfig());
    // Another program named, no path, another type, no key: nothing starts.
    settings.writeString(QStringLiteral("AutoInfo"), QStringLiteral("ExePath"), other);
    EXPECT_FALSE(FrameHandOff::StartSheetClient(&document));
    settings.writeString(QStringLiteral("AutoInfo"), QStringLiteral("ExePath"), QString());
    EXPECT_FALSE(FrameHandOff::StartSheetClient(&document));
    settings.writeString(QStringLiteral("AutoInfo"), QStringLiteral("ExePath"), client);
    document.m_nDocType = 4;
    EXPECT_FALSE(FrameHandOff::StartSheetClient(&document));
    document.m_nDocType = 3;
    document.m_strTempletMID.clear();
    EXPECT_FALSE(FrameHandOff::StartSheetClient(&document));
    EXPECT_FALSE(QFile::exists(other + QStringLiteral(".args")));

    document.m_strTempletMID = QStringLiteral("{SHEET}");
    ASSERT_TRUE(FrameHandOff::StartSheetClient(&document));
    EXPECT_EQ(waitForArguments(client), (QStringList{QStringLiteral("{SHEET}"), QStringLiteral("Template")}));
}

TEST_F(FrameHandOffTest, ExportedPicturesTakeTheFormatOfTheirExtension)
{
    CZqLayer layer;
    CZqCurve curve;
    curve.Add(CZqPoint(0, 0, 0), 0);
    curve.Add(CZqPoint(80, 40, 0), 0);
    layer.AddCurve(curve);
    struct FrameHandOffCase
    {
        const char *name;
        const char *format;
    };
    for (const FrameHandOffCase &c : {FrameHandOffCase{"x.JPG", "jpeg"}, FrameHandOffCase{"x.bmp", "bmp"},
                                      FrameHandOffCase{"x.tif", "png"}, FrameHandOffCase{"x.Png", "png"}}) {
        const QString path = m_root.filePath(QLatin1String(c.name));
        ASSERT_TRUE(FrameHandOff::ExportPicture(layer, 0xFFFFFF, path)) << c.name;
        QImageReader reader(path);
        reader.setDecideFormatFromContent(true);
        EXPECT_EQ(reader.format(), QByteArray(c.format)) << c.name;
    }
}

TEST_F(FrameHandOffTest, AnEmfExportIsAnEnhancedMetafileThatPillowReads)
{
    CZqLayer layer;
    CZqCurve curve;
    curve.Add(CZqPoint(0, 0, 0), 0);
    curve.Add(CZqPoint(80, 40, 0), 0);
    layer.AddCurve(curve);
    QImage onPaper(30, 20, QImage::Format_RGB32);
    onPaper.fill(qRgb(200, 10, 40));
    for (const bool paper : {false, true}) {
        const QString path = m_root.filePath(paper ? QStringLiteral("paper.emf") : QStringLiteral("x.EMF"));
        ASSERT_TRUE(FrameHandOff::ExportPicture(layer, 0xFFFFFF, path, paper ? onPaper : QImage()));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        EXPECT_FALSE(bytes.startsWith("\x89PNG")) << "no PNG bytes under an .emf name";
        // Pillow knows enhanced metafiles by their header, independent of our writer.
        QProcess python;
        python.start(QStringLiteral(QELVO_PYTHON3),
                     {QStringLiteral("-c"),
                      QStringLiteral("import sys; from PIL import Image; im = Image.open(sys.argv[1]); "
                                     "print(im.format, *im.info['wmf_bbox'])"),
                      path});
        ASSERT_TRUE(python.waitForFinished(30000));
        const QString read = QString::fromLatin1(python.readAllStandardOutput()).trimmed();
        EXPECT_TRUE(read.startsWith(QStringLiteral("WMF 0 0 ")))
            << read.toStdString() << python.readAllStandardError().toStdString();
        if (paper) {
            EXPECT_EQ(read, QStringLiteral("WMF 0 0 29 19"));
            // The bitmap's first stored pixel is the bottom left one, blue green red.
            EXPECT_EQ(bytes.mid(88 + 80 + 40, 3), QByteArray("\x28\x0a\xc8", 3));
        }
    }
}

TEST_F(FrameHandOffTest, TheErpClientGetsTheFormsRecordAndARedeemablePasswordBlock)
{
    theApp.m_strUserCode = QStringLiteral("u1");
    theApp.m_strDBName = QStringLiteral("Sales");
    theApp.m_strDBServer = QStringLiteral("127.0.0.1");
    theApp.m_strDBUser = QStringLiteral("sa");
    CSketchloomDoc document;
    document.m_strStyleMID = QStringLiteral("STYLE");
    document.m_strThemeMID = QStringLiteral("THEME");
    struct FrameHandOffCase
    {
        int type;
        int form;
        const char *value;
    };
    const FrameHandOffCase cases[] = {{1, 0, "STYLE"}, {5, 1, "THEME"}, {1, 2, "12345"}, {1, 3, "STYLE"},
                                      {7, 0, "THEME"}, {6, 2, "12345"}, {2, 0, "12345"}, {8, 0, "12345"},
                                      {4, 0, ""},      {10, 1, ""}};
    for (const FrameHandOffCase &c : cases) {
        document.m_nDocType = c.type;
        EXPECT_EQ(FervoLaunch::RecordValue(document, c.form), QLatin1String(c.value))
            << c.type << " " << c.form;
    }
    DrawingSecretHandOver secrets;
    const QString block = secrets.deposit({QStringLiteral("db-secret"), QString()});
    const QStringList arguments =
        FervoLaunch::Arguments(99, QStringLiteral("TFashionManageFrm"), QStringLiteral("THEME"), block);
    ASSERT_EQ(arguments.size(), 11);
    EXPECT_EQ(arguments.mid(0, 9), (QStringList{"/HHH", "99", "/SKIP", "u1", "/FERVO", "Sales", "127.0.0.1",
                                                "TFashionManageFrm", "THEME"}));
    const QString keyText = SystemSettings().sharedKeyText();
    EXPECT_EQ(DrawingCommandLine::decipher(arguments.at(9), keyText).value_or(QString()),
              QStringLiteral("sa"));
    const QString named = DrawingCommandLine::decipher(arguments.at(10), keyText).value_or(QString());
    DrawingSecretHandOver::Secrets redeemed;
    ASSERT_TRUE(DrawingSecretHandOver::redeem(named, redeemed));
    EXPECT_EQ(redeemed.databasePassword, QStringLiteral("db-secret"));
    EXPECT_FALSE(arguments.join(QLatin1Char(' ')).contains(QStringLiteral("db-secret")));
    EXPECT_EQ(FervoLaunch::Arguments(99, QStringLiteral("F"), QString(), block).size(), 9);
}

} // namespace
