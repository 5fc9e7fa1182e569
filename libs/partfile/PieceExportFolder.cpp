#include "PieceExportFolder.h"

#include "CQoFileManage.h"

QString QoPieceExportFolder()
{
    CQoFileManage files;
    const QString folder = files.QoGetModuleFolder() + QStringLiteral("piece_tmp/");
    files.QoCreateFolder(folder);
    return folder;
}
