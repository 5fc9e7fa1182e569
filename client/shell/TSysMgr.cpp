#include "TSysMgr.h"

#include "BuiltInMessages.h"
#include "QtTimerClock.h"
#include "SilentStop.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>

TSysMgr::TSysMgr(const QString &programFolder)
    : programFolder_(programFolder), display_(qtBoxes_, QtTimerClock::instance())
{
    TempDir = QDir::toNativeSeparators(QDir::tempPath());
    if (!TempDir.endsWith(QDir::separator()))
        TempDir += QDir::separator();
}

TSysMgr::~TSysMgr() = default;

QString TSysMgr::Text(int index) const
{
    return index >= 0 && index < Ary_Txt.size() ? Ary_Txt[index] : QString();
}

void TSysMgr::SetLanguageArr()
{
    Ary_Txt = BuiltInMessages::texts();
}

TMsnForm *TSysMgr::ShowMSNPop(int style, int position, const QString &message, int delaySeconds)
{
    static constexpr int kindOfStyle[] = {1, 2, 0, 3};
    const int kind = style >= 0 && style < 4 ? kindOfStyle[style] : style;
    if (position >= 0 && position <= 4)
        toast_.position = position;
    toast_.seconds = delaySeconds;
    return display_.display(message, kind, toast_);
}

TMsnForm *TSysMgr::SuccessMSNPop(const QString &message)
{
    return ShowMSNPop(0, 2, message, 1);
}

void TSysMgr::WarningMSNPop(const QString &message)
{
    ShowMSNPop(1, 2, message, 3);
}

void TSysMgr::ErrorMSNPop(const QString &message)
{
    ShowMSNPop(2, 2, message, 3);
}

void TSysMgr::RefuseWith(const QString &message)
{
    WarningMSNPop(message);
    StopSilently();
}

QString TSysMgr::DeletedConfirm() const
{
    return Text(2);
}

void TSysMgr::AddExcludedPath(const QString &folder)
{
    if (!ExclusionList.contains(folder))
        ExclusionList.append(folder);
}

void TSysMgr::RemoveExcludedPath(const QString &folder)
{
    ExclusionList.removeAll(folder);
}

bool TSysMgr::IsExcludedPath(const QString &folder) const
{
    return ExclusionList.contains(folder);
}

void TSysMgr::RemoveExcludedPathAfter(int seconds, const QString &folder)
{
    QElapsedTimer elapsed;
    elapsed.start();
    while (elapsed.elapsed() < qint64(seconds) * 1000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    RemoveExcludedPath(folder);
}

TSysMgr &SysMgr()
{
    static TSysMgr instance(QCoreApplication::applicationDirPath());
    return instance;
}
