#include "SourceDeletion.h"

#include "FileWriters.h"
#include "MessageBoxPresenter.h"
#include "TDataModule2.h"
#include "TSysMgr.h"

#include <QFile>
#include <QFileInfo>

bool DeleteUnlessOpen(const QString &path)
{
    if (IsFileOpenForWriting(path))
        return false;
    return QFile::remove(path) || !QFileInfo::exists(path);
}

void SourceDeletion::DeleteSourcesAfterUpload(const QStringList &files)
{
    if (!m_enabled)
        return;
    DataModule2().boxes().showBox(MessageBoxPresenter::BoxKind::Information,
                                  QStringLiteral("\n") + SysMgr().Text(31) + QStringLiteral("\n") +
                                      SysMgr().Text(34));
    for (const QString &file : files) {
        if (QFileInfo::exists(file) && !DeleteUnlessOpen(file))
            addPendingDelete(file);
    }
    RetryPendingDeletes();
}

void SourceDeletion::DeleteSourceAfterUpload(const QString &path)
{
    DeleteSourcesAfterUpload({path});
}

void SourceDeletion::RetryPendingDeletes()
{
    for (qsizetype i = m_pending.size() - 1; i >= 0; --i) {
        const QString &path = m_pending[i];
        if (!QFileInfo::exists(path) || DeleteUnlessOpen(path))
            m_pending.removeAt(i);
    }
}

void SourceDeletion::addPendingDelete(const QString &path)
{
    if (!m_pending.contains(path))
        m_pending.append(path);
}
