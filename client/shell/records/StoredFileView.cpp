#include "StoredFileView.h"

#include "ActionLog.h"
#include "ClientDataSet.h"
#include "DatabaseErrorStop.h"
#include "SilentStop.h"
#include "TDataModule2.h"
#include "TSysMgr.h"
#include "platform/Shell.h"
#include "platform/ado/Connection.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace {

const QString Columns = QStringLiteral("SELECT MID, cFilePath, cFileName, iFile, cMaker, LID FROM ");

qelvo::ado::Recordset storedFile(int mode, const ClientDataSet &dataSet)
{
    qelvo::ado::Connection &connection = DataModule2().ADOConnection1();
    const QString mid = dataSet.field(QStringLiteral("MID")).toText();
    if (mode == 2)
        return SelectOrStop(connection, Columns + QStringLiteral("TBX_File WHERE MID = ?"),
                            QVariantList{mid});
    const QString kinds = mode == 0 ? QStringLiteral("COALESCE(cBakupType, '') = 'Version'")
                                    : QStringLiteral("cBakupType IN ('Modify', 'OutputPrint', 'Grading')");
    return SelectOrStop(connection,
                        Columns + QStringLiteral("TBX_File_Slave WHERE SerialNo = ? AND ") + kinds +
                            QStringLiteral(" AND MID = ?"),
                        QVariantList{dataSet.field(QStringLiteral("SerialNo")).value(), mid});
}

} // namespace

void OpenStoredFileForView(int mode, const ClientDataSet &dataSet)
{
    TSysMgr &sys = SysMgr();
    const qelvo::ado::Recordset row = storedFile(mode, dataSet);
    if (row.recordCount() == 0 || row.field(QStringLiteral("iFile")).isNull())
        sys.RefuseWith(sys.Text(33));
    const QString folder =
        QDir(DataModule2().options().programFolder).filePath(QStringLiteral("TempFolder/ViewFiles"));
    // The stored name becomes a file of that folder only, never a path elsewhere.
    const QString name = QFileInfo(row.field(QStringLiteral("cFileName")).toText()).fileName();
    QSaveFile file(QDir(folder).filePath(name));
    if (name.isEmpty() || !QDir().mkpath(folder) || !file.open(QIODevice::WriteOnly) ||
        file.write(row.field(QStringLiteral("iFile")).toBytes()) < 0 || !file.commit())
        sys.RefuseWith(sys.Text(11));
    Shell::openDocument(file.fileName());
    if (mode == 2)
        WriteActionLog(name, QStringLiteral("3"), QStringLiteral("查看电子文件"), false,
                       row.field(QStringLiteral("MID")).toText(),
                       row.field(QStringLiteral("cMaker")).toText());
}
