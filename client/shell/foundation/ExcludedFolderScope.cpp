#include "ExcludedFolderScope.h"

#include "TSysMgr.h"

#include <QCoreApplication>
#include <QTimer>

ExcludedFolderScope::ExcludedFolderScope(const QString &folder) : m_folder(folder)
{
    SysMgr().HoldExcludedPath(m_folder);
}

ExcludedFolderScope::~ExcludedFolderScope()
{
    if (!QCoreApplication::instance()) {
        SysMgr().ReleaseExcludedPath(m_folder);
        return;
    }
    QTimer::singleShot(SettleMarginMs, QCoreApplication::instance(),
                       [folder = m_folder] { SysMgr().ReleaseExcludedPath(folder); });
}
