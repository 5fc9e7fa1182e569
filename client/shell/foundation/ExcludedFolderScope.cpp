#include "ExcludedFolderScope.h"

#include "TSysMgr.h"

ExcludedFolderScope::ExcludedFolderScope(const QString &folder) : m_folder(folder)
{
    SysMgr().AddExcludedPath(m_folder);
}

ExcludedFolderScope::~ExcludedFolderScope()
{
    SysMgr().RemoveExcludedPath(m_folder);
}
