#include "CutPartExportFolder.h"

#include "CQoFileManage.h"

QString QoCutPartExportFolder()
{
    CQoFileManage files;
    const QString folder = files.QoGetModuleFolder() + QStringLiteral("piece_tmp/");
    files.QoCreateFolder(folder);
    return folder;
}
