/*
 * Opens the focused file of a list after checking its row in the database. OpenSelectedFile sends
 * drawing files to their own program and hands other files to editLocally, which writes the stored
 * bytes into a local folder and lets the desktop open them. That folder is excluded from the disk
 * watchers before the first write and released by a timer after the open, or at once when writing
 * fails. m_releases owns these timers, one for each pending release.
 */
#include "FileRowOpener.h"

#include "ClientDataSet.h"
#include "DatabaseErrorStop.h"
#include "DrawingPrograms.h"
#include "InformationPrompt.h"
#include "MessageFormat.h"
#include "NeighbourWindows.h"
#include "SilentStop.h"
#include "TDataModule2.h"
#include "TSysMgr.h"
#include "TimerClock.h"
#include "platform/PlainFileName.h"
#include "platform/Shell.h"
#include "platform/ado/Connection.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

using namespace Qt::Literals::StringLiterals;

namespace {

// The stored bytes, iFile and iImage, are left out here; writeFiles reads them once the checks
// have passed.
const QString RowColumns =
    u"SELECT MID, LID, cTempletNo, cStyleNo, cStyleCode, cFilePath, cFileType, cFileExt, "
    u"cSort, cFileName, cAuditMan, cMaker, tLastAccessTime, tIssuanceTime, cModifyMan, "
    u"tModifyDate, cStyleA, cStyleB, cComputerName, cIP FROM TBX_File WHERE MID = ?"_s;

const QString NotEditableText = u"文件出错，无法编辑！"_s;

// QSaveFile replaces the target only in commit(), so a failed or short write leaves an earlier
// file at that path as it was.
bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

} // namespace

FileRowOpener::FileRowOpener(TDataModule2 &data, const QStringList &formTexts, TimerClock &clock,
                             LocalEditTarget::Computer computer)
    : m_data(data), m_texts(formTexts), m_clock(clock), m_computer(std::move(computer))
{
}

FileRowOpener::~FileRowOpener()
{
    // Stops the pending timers, so that no release handler runs once the opener is going away.
    for (const std::unique_ptr<ClockTimer> &timer : m_releases)
        timer->stop();
}

QString FileRowOpener::formText(int index) const
{
    return m_texts.value(index);
}

void FileRowOpener::OpenSelectedFile(const ClientDataSet &list, int selectedCount)
{
    TSysMgr &sys = SysMgr();
    if (list.isEmpty() || list.recNo() < 0)
        sys.RefuseWith(formText(218));
    if (selectedCount >= 2)
        sys.RefuseWith(formText(63));
    // Reads the row again by key, so that the checks below judge the database's present state and
    // not the list's older copy.
    const qelvo::ado::Recordset row =
        SelectOrStop(m_data.ADOConnection1(), RowColumns, QVariantList{list.field(u"MID"_s).toText()});
    if (row.recordCount() == 0)
        sys.RefuseWith(formText(77));
    const auto text = [&row](const char *name) { return row.field(QLatin1String(name)).toText(); };
    if (!text("cAuditMan").isEmpty())
        sys.RefuseWith(formText(85));
    const QString maker = text("cMaker");
    if (maker.compare(m_data.cUserCode, Qt::CaseInsensitive) != 0)
        sys.RefuseWith(FormatMessage(formText(66), {QString()}));
    const QString modifier = text("cModifyMan");
    // A change by somebody else is only announced; the file is opened all the same.
    if (!modifier.isEmpty() && modifier.compare(maker, Qt::CaseInsensitive) != 0)
        ShowInformationPrompt(u"修改人："_s + modifier + u"\r\n"_s + u"修改时间："_s + text("tModifyDate"), 0,
                              u"所选文件已被他人修改"_s, 0);
    const QString ext = text("cFileExt").toLower();
    if (ext == QLatin1String(DrawingExt) || ext == u".qof"_s || ext == u".plt"_s) {
        const QString program = GetProgramForExt(ext);
        LaunchOnFileRow(program, text("MID"), text("cFileType"), text("LID"),
                        ext == QLatin1String(DrawingExt) ? LaunchForm::Full : LaunchForm::WithoutProductWord);
        return;
    }
    editLocally(row);
}

void FileRowOpener::editLocally(const qelvo::ado::Recordset &row)
{
    TSysMgr &sys = SysMgr();
    const auto text = [&row](const char *name) { return row.field(QLatin1String(name)).toText(); };
    const QString name = text("cFileName");
    // The stored name is appended to the folder below, so a name with path separators would lead
    // to another place.
    if (!IsPlainFileName(name))
        sys.RefuseWith(NotEditableText);
    const QString folder =
        LocalEditTarget::folderFor({text("cFilePath"), text("cIP"), text("cComputerName")}, m_computer);
    if (!QDir().mkpath(folder))
        sys.RefuseWith(NotEditableText);
    const QString target = folder + name;
    // Must come before the write, or the watchers could take the program's own write for a save by
    // the user.
    sys.AddExcludedPath(folder);
    const bool written = RunUserOperation([&] { writeFiles(text("MID"), target); });
    // releaseLater is not reached on this path, so the exclusion is taken back here before the
    // operation stops.
    if (!written) {
        sys.RemoveExcludedPath(folder);
        StopSilently();
    }
    fileOpened(text("MID"), text("LID"));
    Shell::openDocument(target);
    releaseLater(folder);
}

void FileRowOpener::writeFiles(const QString &key, const QString &target)
{
    TSysMgr &sys = SysMgr();
    const qelvo::ado::Recordset stored = SelectOrStop(
        m_data.ADOConnection1(), u"SELECT iFile, iImage, LID, bPrinted, cMaker FROM TBX_File WHERE MID = ?"_s,
        QVariantList{key});
    if (stored.recordCount() == 0 || stored.field(u"iFile"_s).isNull())
        sys.RefuseWith(sys.Text(33));
    // A picture from an earlier open is removed first; a row without iImage would otherwise keep
    // the old one beside the new file.
    const QString picture = LocalEditTarget::metafileBeside(target);
    if (!picture.isEmpty() && QFile::exists(picture))
        QFile::remove(picture);
    Neighbours().keepPendingDelete(target);
    if (!writeBytes(target, stored.field(u"iFile"_s).toBytes()))
        sys.RefuseWith(NotEditableText);
    if (picture.isEmpty())
        return;
    Neighbours().keepPendingDelete(picture);
    if (!stored.field(u"iImage"_s).isNull() && !writeBytes(picture, stored.field(u"iImage"_s).toBytes()))
        sys.RefuseWith(NotEditableText);
}

void FileRowOpener::releaseLater(const QString &folder)
{
    // Finished timers are dropped at the next open and not in their own handler, which would
    // destroy the timer while it is running.
    std::erase_if(m_releases, [](const std::unique_ptr<ClockTimer> &timer) { return !timer->isActive(); });
    std::unique_ptr<ClockTimer> timer = m_clock.newTimer();
    ClockTimer *release = timer.get();
    release->setInterval(ExclusionMilliseconds);
    // The raw pointer stays valid because m_releases holds the timer through a unique_ptr, whose
    // target does not move when the vector grows. stop() also marks the timer for removal by the
    // next erase_if.
    release->setHandler([release, folder] {
        release->stop();
        SysMgr().RemoveExcludedPath(folder);
    });
    release->start();
    m_releases.push_back(std::move(timer));
}
