#include "LocalFileWindows.h"

#include "FilePathExtRows.h"
#include "NeighbourWindows.h"
#include "QtTimerClock.h"
#include "TDataModule2.h"
#include "TDeleteFileFrm.h"
#include "THooliganFrm.h"
#include "TOverrideFilesFrm.h"
#include "TSysMgr.h"
#include "WatchSettings.h"

#include <QScopeGuard>

namespace {

QStringList watchedRoots()
{
    TDataModule2 &data = DataModule2();
    FilePathExtRows rows(data.ADOConnection1(), SysMgr());
    return LoadWatchSettings(rows, data.options().programFolder, data.cUser).watchedRoots;
}

} // namespace

void InstallLocalFileWindows()
{
    NeighbourWindows &neighbours = Neighbours();
    neighbours.offerRefusedChangesRollback = [](QWidget *owner, const QString &address,
                                                const QString &computer) {
        TDataModule2 &data = DataModule2();
        LocalFileRollback rollback(data.ADOConnection1(), watchedRoots());
        TOverrideFilesFrm form(rollback, QtTimerClock::instance(), owner);
        if (form.LoadPending(data.cUserCode, address, computer) == 0)
            return;
        THooliganFrm curtain(owner);
        curtain.cover();
        const auto lift = qScopeGuard([&curtain] { curtain.release(); });
        form.exec();
    };
    neighbours.offerLocalFileDeletion = [](const QString &statement, const QVariantList &values) {
        TDeleteFileFrm form(watchedRoots(), nullptr);
        if (form.fill(statement, values) > 0)
            form.exec();
    };
}
