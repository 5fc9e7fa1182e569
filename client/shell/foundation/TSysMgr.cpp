/*
 * Keeps the run's shared settings, message texts and list of excluded folders, and routes messages
 * to the display. The constructor loads page sizes and folders from the settings file, and
 * SaveSettings() writes them back under the same keys. Texts are empty until SetLanguageArr() has
 * filled the catalogue. Temporary holds work on the same folder list as the permanent entries,
 * with a counter for each folder.
 */
#include "TSysMgr.h"

#include "BuiltInMessages.h"
#include "DriveList.h"
#include "QtTimerClock.h"
#include "SilentStop.h"
#include "platform/ClientSettingsFile.h"

#include <AppPaths.h>
#include <IniFile.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>

namespace {
const QString PagingQuery = QStringLiteral("PagingQuery");
const QString ExcludePathLst = QStringLiteral("ExcludePathLst");
const QString DesignKey = QStringLiteral("SelectNumForPagingQuery_Design");
const QString FilesKey = QStringLiteral("SelectNumForPagingQuery_Plate");
const QString SheetsKey = QStringLiteral("SelectNumForPagingQuery_Template");
const QString FourGridKey = QStringLiteral("SelectNumForPagingQuery_4Grid");
} // namespace

TSysMgr::TSysMgr(const QString &programFolder)
    : programFolder_(programFolder), display_(qtBoxes_, QtTimerClock::instance())
{
    TempDir = QDir::toNativeSeparators(QDir::tempPath());
    // The trailing separator lets a file name be appended directly.
    if (!TempDir.endsWith(QDir::separator()))
        TempDir += QDir::separator();

    FixedDrives = FixedDriveRoots();
    const IniFile settings(ClientSettingsFile::path(programFolder_));
    PageSizeDesign = settings.readInt(PagingQuery, DesignKey, 20);
    PageSizeFiles = settings.readInt(PagingQuery, FilesKey, 20);
    PageSizeSheets = settings.readInt(PagingQuery, SheetsKey, 20);
    PageSizeFourGrid = settings.readInt(PagingQuery, FourGridKey, 20);
    // Only the values matter; the keys are plain numbers that SaveSettings() assigns afresh from
    // 0.
    for (const IniFile::Entry &entry : settings.entries(ExcludePathLst))
        ExclusionList.append(entry.second);
}

TSysMgr::~TSysMgr()
{
    SaveSettings();
}

void TSysMgr::SaveSettings() const
{
    IniFile settings(ClientSettingsFile::path(programFolder_));
    settings.writeString(PagingQuery, DesignKey, QString::number(PageSizeDesign));
    settings.writeString(PagingQuery, FilesKey, QString::number(PageSizeFiles));
    settings.writeString(PagingQuery, SheetsKey, QString::number(PageSizeSheets));
    settings.writeString(PagingQuery, FourGridKey, QString::number(PageSizeFourGrid));
    // Without clearing the section a shortened list would keep old entries: going from three
    // folders to one would leave keys 1 and 2 to be loaded at the next start.
    settings.deleteSection(ExcludePathLst);
    for (int i = 0; i < ExclusionList.size(); ++i)
        settings.writeString(ExcludePathLst, QString::number(i), ExclusionList[i]);
}

QString TSysMgr::Text(int index) const
{
    return index >= 0 && index < Ary_Txt.size() ? Ary_Txt[index] : QString();
}

void TSysMgr::SetLanguageArr(const FormLanguage &language)
{
    Ary_Txt = BuiltInMessages::texts();
    language.SetLanguagestr(Ary_Txt, BuiltInMessages::Count, QStringLiteral("TSysMgr"));
    display_.setLanguage(language);
}

TMsnForm *TSysMgr::ShowMSNPop(int style, int position, const QString &message, int delaySeconds)
{
    // Translates the style into the display's own kind: 0 becomes 1, 1 becomes 2, 2 becomes 0 and
    // 3 stays 3. A style outside that range is passed on unchanged.
    static constexpr int kindOfStyle[] = {1, 2, 0, 3};
    const int kind = style >= 0 && style < 4 ? kindOfStyle[style] : style;
    // A position outside 0 to 4 keeps the one used last: -1 after a SuccessMSNPop() shows at
    // position 2 again. The delay, in contrast, is replaced on every call.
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

void TSysMgr::ReportDatabaseError(const QString &providerText)
{
    ErrorMSNPop(providerText.isEmpty() ? Text(10) : Text(10) + QStringLiteral("\n") + providerText);
}

void TSysMgr::AddExcludedPath(const QString &folder)
{
    if (!ExclusionList.contains(folder, Qt::CaseInsensitive))
        ExclusionList.append(folder);
}

void TSysMgr::RemoveExcludedPath(const QString &folder)
{
    // Removes every match, since the constructor takes entries from the file without looking for
    // duplicates.
    ExclusionList.removeIf(
        [&folder](const QString &entry) { return entry.compare(folder, Qt::CaseInsensitive) == 0; });
}

bool TSysMgr::IsExcludedPath(const QString &folder) const
{
    return ExclusionList.contains(folder, Qt::CaseInsensitive);
}

void TSysMgr::RemoveExcludedPathAfter(int seconds, const QString &folder)
{
    QElapsedTimer elapsed;
    elapsed.start();
    // Other event handlers run inside this wait and may change the list meanwhile. The 64-bit
    // product keeps large values from overflowing, and zero or negative seconds remove the folder
    // at once.
    while (elapsed.elapsed() < qint64(seconds) * 1000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    RemoveExcludedPath(folder);
}

void TSysMgr::HoldExcludedPath(const QString &folder)
{
    // The lower-case key makes holds on the same folder in different spelling share one counter.
    ExclusionHold &hold = holds_[folder.toLower()];
    if (hold.count++ == 0) {
        // Must be read before the folder is added, or it would always look as if it had been
        // listed already.
        hold.added = !IsExcludedPath(folder);
        AddExcludedPath(folder);
    }
}

void TSysMgr::ReleaseExcludedPath(const QString &folder)
{
    const auto hold = holds_.find(folder.toLower());
    // A release without a hold is ignored. After two holds the first release lowers the count to 1
    // and returns; the second reaches 0 and goes on.
    if (hold == holds_.end() || --hold->count > 0)
        return;
    if (hold->added)
        RemoveExcludedPath(folder);
    // Dropping the record makes the next hold look at the list again.
    holds_.erase(hold);
}

TSysMgr &SysMgr()
{
    static TSysMgr instance(AppPaths::programFolder());
    return instance;
}

GridLayouts::Messages TSysMgr::GridLayoutMessages()
{
    // Both texts are fetched now, so a later language change does not reach them. The callbacks
    // use this object, which has to outlive them.
    return {Text(45), Text(57), [this](const QString &text) { SuccessMSNPop(text); },
            [this](const QString &text) { ErrorMSNPop(text); }};
}
