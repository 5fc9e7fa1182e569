#include "DrawingPrograms.h"

#include "SilentStop.h"
#include "TDataModule2.h"
#include "THintFrm.h"
#include "TSysMgr.h"
#include "platform/ClientSettingsFile.h"
#include "platform/DrawingCommandLine.h"
#include "platform/DrawingSecretHandOver.h"
#include "platform/Shell.h"
#include "platform/SystemSettings.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

QString DrawingKinds::Prefix(const QString &kind)
{
    return SysMgr().Text(kind == QLatin1String(Spec) ? 70 : 71);
}

QString DrawingKinds::Other(const QString &kind)
{
    return QLatin1String(kind == QLatin1String(Spec) ? WorkUp : Spec);
}

QString GetProgramForExt(const QString &ext)
{
    const QString folder = DataModule2().options().programFolder;
    const bool drawing = ext.compare(QLatin1String(DrawingExt), Qt::CaseInsensitive) == 0;
    const QString program =
        drawing ? QDir(folder).filePath(QLatin1String(DrawingProgramName)) : ReadExePath(folder, ext);
    if (!program.isEmpty() && QFileInfo(program).isFile())
        return program;
    if (drawing)
        SysMgr().RefuseWith(SysMgr().Text(177));
    THintFrm hint(DataModule2().formLanguage(), QApplication::activeWindow());
    hint.SetHintText(
        QStringLiteral("未指定打开%1文件的程序,无法继续操作\r\n请马上在线QQ咨询 或  自行设置关联程序")
            .arg(ext));
    hint.exec();
    StopSilently();
}

void LaunchOnFileRow(const QString &program, const QString &fileKey, const QString &kind,
                     const QString &sheetKey, LaunchForm form)
{
    TDataModule2 &data = DataModule2();
    DrawingLaunch launch;
    launch.fileMid = fileKey;
    launch.databaseName = data.DBName;
    launch.databaseServer = data.DBIpAddress;
    launch.databaseUser = data.DBUser;
    launch.databasePassword = data.DBPassWord;
    launch.user = data.cUser;
    launch.userPassword = data.cUserPassword;
    launch.drawingKind = kind;
    launch.sheetMid = sheetKey;
    launch.shortForm = form == LaunchForm::BagDesign;
    launch.productWord = form == LaunchForm::Full;
    DrawingSecretHandOver &handOver = data.drawingHandOver();
    handOver.releaseRedeemed();
    const QStringList arguments =
        DrawingCommandLine::handOver(launch, handOver, SystemSettings().sharedKeyText());
    if (arguments.isEmpty())
        StopSilently();
    Shell::startProgram(program, arguments, Shell::ShowMode::Maximized);
}

void StartDrawingProgram(const QString &kind, const QString &fileKey, const QString &sheetKey)
{
    LaunchOnFileRow(GetProgramForExt(QLatin1String(DrawingExt)), fileKey, kind, sheetKey, LaunchForm::Full);
}
