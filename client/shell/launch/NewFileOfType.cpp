#include "NewFileOfType.h"

#include "DatabaseErrorStop.h"
#include "DrawingPrograms.h"
#include "InputTextBox.h"
#include "KeyText.h"
#include "NeighbourWindows.h"
#include "NewDrawingSheet.h"
#include "SheetDrawings.h"
#include "SheetFileChecks.h"
#include "TDataModule2.h"
#include "TSysMgr.h"
#include "UserAccountStore.h"
#include "platform/ClientSettingsFile.h"
#include "platform/Shell.h"
#include "platform/ado/Connection.h"

#include <QApplication>

namespace {

bool isExt(const QString &ext, const char *wanted)
{
    return ext.compare(QLatin1String(wanted), Qt::CaseInsensitive) == 0;
}

void newSheetDrawings(const QString &program)
{
    const NewDrawingSheet chosen = ChooseSheetForNewDrawing();
    if (chosen.sheetKey.isEmpty())
        return;
    const QStringList kinds = chosen.kinds.split(u';', Qt::SkipEmptyParts);
    const SheetNumbers sheet{chosen.sheetKey, chosen.sheetNo, chosen.styleNo};
    QString lastKey;
    QString lastKind;
    for (const QString &kind : kinds) {
        if (!chosen.newSheet && !ConfirmReplaceSheetDrawing(kind, chosen.sheetKey))
            continue;
        lastKey = InsertSheetDrawing(kind, sheet);
        lastKind = kind;
    }
    if (!lastKey.isEmpty())
        LaunchOnFileRow(program, lastKey, lastKind, chosen.sheetKey, LaunchForm::Full);
}

void newBagDesignFile(const QString &program)
{
    TSysMgr &sys = SysMgr();
    QString name;
    if (!InputTextBox(sys.Text(17), sys.Text(18), name, InputFilter::FileName,
                      QApplication::activeWindow()) ||
        name.trimmed().isEmpty()) {
        sys.WarningMSNPop(sys.Text(19));
        return;
    }
    const PendingSheetContext context = Neighbours().pendingSheetContext();
    const QString styleNo = context.set ? context.styleNo : QString();
    const QString sheetNo = context.set ? context.sheetNo : QString();
    const QString sheetKey = context.set ? context.sheetKey : QString();
    const QString key = NewGuidText();
    TDataModule2 &data = DataModule2();
    qelvo::ado::Connection &connection = data.ADOConnection1();
    const QString now = connection.dialect().serverTime();
    ExecuteOrStop(
        connection,
        QStringLiteral("INSERT INTO TBX_File (MID, cFileName, cMaker, cModifyMan, tMakeDate, tModifyDate, "
                       "tLastAccessTime, cBranchCode, cFileExt, cType, cStyleNo, cTempletNo, LID) "
                       "VALUES (?, ?, ?, ?, %1, %1, %1, ?, '.qof', 'Totecraft', ?, ?, ?)")
            .arg(now),
        QVariantList{key, name.trimmed() + QStringLiteral(".qof"), data.cUserCode, data.cUserCode,
                     QString::fromLatin1(UserAccountStore::DefaultBranchCode), styleNo, sheetNo, sheetKey});
    LaunchOnFileRow(program, key, QString(), sheetKey, LaunchForm::BagDesign);
}

} // namespace

void CreateAndOpenFileOfType(const QString &ext)
{
    const QString program = GetProgramForExt(ext);
    if (isExt(ext, DrawingExt))
        newSheetDrawings(program);
    else if (isExt(ext, ".qof"))
        newBagDesignFile(program);
    else if (isExt(ext, ".pla"))
        Neighbours().downloadPatternFiles(SysMgr().Text(5));
    else
        Shell::startProgram(program, {});
}

void OpenMarkerProgram(const QString &title)
{
    TDataModule2 &data = DataModule2();
    qelvo::ado::Recordset types = SelectOrStop(
        data.ADOConnection1(),
        QStringLiteral(
            "SELECT MID, cName FROM FilePathExt WHERE iType = 0 AND cFileType = 'Layout' AND MID IN "
            "(SELECT LID FROM FilePathExt WHERE iType = 4 AND cLogUser = ?) ORDER BY cName"),
        QVariantList{data.cUser});
    if (types.recordCount() == 0)
        SysMgr().RefuseWith(
            QStringLiteral("Brisk设置中尚未启用或尚未设置排料文件类型，无法继续打开排料程序"));
    if (types.recordCount() == 1) {
        Shell::startProgram(GetProgramForExt(types.field(1).toText()), {});
        return;
    }
    QStringList lines;
    for (types.moveFirst(); !types.isEof(); types.moveNext()) {
        const QString ext = types.field(1).toText();
        lines << SysMgr().Text(67) + u'(' + ext + QStringLiteral(")=") +
                     ReadExePath(data.options().programFolder, ext);
    }
    Neighbours().chooseMarkerProgram(title, lines);
}
