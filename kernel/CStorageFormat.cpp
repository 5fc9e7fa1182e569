/*
 * Keeps a drawing in files: whole drawings on request, and numbered snapshots for undo and redo.
 * Each drawing file is a header with version, length and CRC in front of an archive body, and it
 * replaces an older file only once it is complete. A snapshot is first held as a step in
 * m_history, then written by a job posted to m_writer, while m_files, shared with the jobs, tracks
 * the files and the current number. The numbers run from m_nFirstIndex to m_nFileCount. Snapshot
 * files are read only after waiting for the writer, which GetSnapshotPath does.
 */
#include "CStorageFormat.h"

#include "CArchive.h"
#include "ZqChecksum.h"
#include "ZqChecksumDevice.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QtEndian>

#include <map>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

// The eight characters fill the array with no terminating zero, so its length must always be given
// by sizeof.
constexpr char kMagic[8] = {'Q', 'E', 'L', 'V', 'O', 'Q', 'O', 'D'};
// Magic, version, body length and CRC: 24 bytes, with the body from offset 24 on.
constexpr int kHeaderSize = 8 + 4 + 8 + 4;
const char *const kTimeFileName = "timeFile.qod";
const char *const kSignFileName = "file.ini";

// Makes a rename inside folder durable.
void SyncFolder(const QString &folder)
{
#ifdef Q_OS_UNIX
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    // A folder that cannot be opened is passed over, since the rename itself has already
    // succeeded.
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
#else
    Q_UNUSED(folder);
#endif
}

QDateTime CreationTime(const QFileInfo &info)
{
    // Invalid where the file system records no birth time; the last modification then stands in.
    const QDateTime birth = info.birthTime();
    return birth.isValid() ? birth : info.lastModified();
}

// The number that ends the file's base name, -1 without one.
int SnapshotNumber(const QFileInfo &info)
{
    // completeBaseName drops the last extension, so "ab12.qod" gives 12.
    return CStorageFormat::ParseFileNumber(info.completeBaseName(), QString());
}

} // namespace

CStorageFormat::~CStorageFormat() = default;

bool CStorageFormat::WriteDrawing(QIODevice *device)
{
    // The archive is closed inside the body, because WriteQod takes the sink's length and checksum
    // as soon as the body returns.
    return WriteQod(device, [this](QIODevice *sink) {
        CArchive ar(sink, CArchive::store);
        SerializeDrawing(ar, kQodVersion);
        return ar.Close() && ar.IsOk();
    });
}

// Needs a device that can seek. On failure a partial file stays in the device, so callers discard
// it: WriteFile cancels, ToQodBytes returns nothing.
bool CStorageFormat::WriteQod(QIODevice *device, const std::function<bool(QIODevice *)> &body)
{
    // The header is written again with the body's length and checksum once they are known.
    const qint64 start = device->pos();
    QByteArray header(kMagic, sizeof kMagic);
    header.append(QByteArray(kHeaderSize - int(sizeof kMagic), '\0'));
    if (device->write(header) != header.size())
        return false;
    ZqChecksumDevice sink(device);
    if (!body(&sink))
        return false;
    char word[16];
    // These 16 bytes follow the magic: version at 0, length at 4, CRC at 12. FromQodBytes reads
    // the same offsets.
    qToLittleEndian<quint32>(kQodVersion, word);
    qToLittleEndian<quint64>(quint64(sink.Written()), word + 4);
    qToLittleEndian<quint32>(sink.Checksum(), word + 12);
    const qint64 end = device->pos();
    // Returns to the end, so the device is left behind the body and not inside the header.
    return device->seek(start + qint64(sizeof kMagic)) && device->write(word, 16) == 16 && device->seek(end);
}

// Empty means failure; a written drawing has at least its 24 header bytes.
QByteArray CStorageFormat::ToQodBytes()
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    return WriteDrawing(&buffer) ? bytes : QByteArray();
}

// Tells whether the drawing still equals its snapshot in content, even if edits were counted
// since.
bool CStorageFormat::MatchesCurrentSnapshot()
{
    // After DaoDataRead the current number has no snapshot yet to compare with.
    if (m_nCurIndex < 1 || m_bFreshAfterRead)
        return false;
    if (const std::shared_ptr<const ZqUndoStep> step = m_history.Get(m_nCurIndex)) {
        // The drawing's step, made from the images its elements keep (only the edited ones are
        // written afresh), against the held one part for part: no whole drawing is written.
        const std::shared_ptr<const ZqUndoStep> now = MakeUndoStep(m_history.ImageCounter(), step.get());
        if (!now || !now->HoldsTheSamePartsAs(*step))
            return false;
    } else {
        // Without a held step the whole drawing is compared with the file, byte for byte.
        const QByteArray now = ToQodBytes();
        QFile file(GetSnapshotPath(m_nCurIndex));
        if (now.isEmpty() || !file.open(QIODevice::ReadOnly) || file.readAll() != now)
            return false;
    }
    // Drawing and snapshot agree at this edit count, so it becomes the snapshot's.
    m_nSnapshotEdits = EditCount();
    return true;
}

bool CStorageFormat::AcceptRestored(const QByteArray &before)
{
    // An empty array is ToQodBytes' failure value, so two failed writes must not pass as equal.
    if (before.isEmpty() || ToQodBytes() != before)
        return false;
    m_nSnapshotEdits = EditCount();
    return true;
}

bool CStorageFormat::FromQodBytes(const QByteArray &bytes)
{
    // The size check comes first, as the fields below are read up to offset 24 without further
    // checks.
    if (bytes.size() < kHeaderSize || !bytes.startsWith(QByteArray(kMagic, sizeof kMagic))) {
        m_strLastError = QStringLiteral("not a drawing file");
        return false;
    }
    const char *p = bytes.constData() + sizeof kMagic;
    const quint32 version = qFromLittleEndian<quint32>(p);
    const quint64 length = qFromLittleEndian<quint64>(p + 4);
    const quint32 crc = qFromLittleEndian<quint32>(p + 12);
    if (version == 0 || version > kQodVersion) {
        m_strLastError =
            QStringLiteral("drawing file version %1 is newer than this program reads").arg(version);
        return false;
    }
    // The length is compared before the CRC, which would otherwise run past the buffer. A file of
    // 100 bytes must state 76; a cut file and one with extra bytes both fail here.
    if (length != quint64(bytes.size() - kHeaderSize) ||
        ZqChecksum::Crc32(bytes.constData() + kHeaderSize, qint64(length)) != crc) {
        m_strLastError = QStringLiteral("the drawing file is damaged");
        return false;
    }
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    buffer.seek(kHeaderSize);
    CArchive ar(&buffer, CArchive::load);
    // A body with a matching checksum can still be refused by the reader.
    if (!LoadDrawing(ar, version)) {
        m_strLastError = QStringLiteral("the drawing file is damaged");
        return false;
    }
    m_strLastError.clear();
    m_nSnapshotEdits = EditCount();
    return true;
}

// Returns an empty text on success, otherwise the message. It uses no object state, so writer jobs
// can call it too.
QString CStorageFormat::WriteFile(const QString &path, const std::function<bool(QIODevice *)> &write)
{
    // Writes go to a temporary file; what stands at path stays as it was until commit.
    QSaveFile file(path);
    // Working files hold the user's drawing: readable by the user only.
    if (!file.open(QIODevice::WriteOnly) ||
        !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) || !write(&file)) {
        file.cancelWriting();
        return QStringLiteral("cannot write %1").arg(path);
    }
    if (!file.commit())
        return QStringLiteral("cannot write %1").arg(path);
    // Comes after commit, which makes the rename that has to reach the disk.
    SyncFolder(QFileInfo(path).absolutePath());
    return QString();
}

// WriteFile for callers on the object: the message goes to m_strLastError.
bool CStorageFormat::WriteFileReporting(const QString &path, const std::function<bool(QIODevice *)> &write)
{
    const QString failure = WriteFile(path, write);
    if (failure.isEmpty())
        return true;
    m_strLastError = failure;
    return false;
}

bool CStorageFormat::WaitSnapshotWrites()
{
    return m_writer.WaitIdle(&m_strLastError);
}

bool CStorageFormat::FinishSnapshot()
{
    // Saves only when the drawing differs from its last snapshot; an existing error text is kept
    // over the general one.
    if (!IsSnapshotCurrent() && !DaoSaveTempFile()) {
        if (m_strLastError.isEmpty())
            m_strLastError = QStringLiteral("the drawing's snapshot could not be stored");
        return false;
    }
    // A posted snapshot is not yet a written one, hence the wait before success is reported.
    return WaitSnapshotWrites() && IsSnapshotCurrent();
}

bool CStorageFormat::ReadFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        m_strLastError = QStringLiteral("cannot open %1").arg(path);
        return false;
    }
    return FromQodBytes(file.readAll());
}

int CStorageFormat::DaoDataRead()
{
    // Lets queued jobs finish, so none replaces or removes a file while it is read.
    m_writer.WaitIdle();
    if (!ReadFile(m_strFileName))
        return 0;
    // Reached only after a good read; a failed one leaves history and numbers as they were.
    m_history.Clear();
    m_nCurIndex = 1;
    m_nFileCount = 1;
    m_nFirstIndex = 1;
    // Number 1 is taken but has no snapshot of this drawing: the flag makes the next save write 1
    // instead of moving on to 2.
    m_bFreshAfterRead = true;
    ++m_nParity;
    return 1;
}

int CStorageFormat::DaoDataSave(const QString &path)
{
    return WriteFileReporting(path, [this](QIODevice *d) { return WriteDrawing(d); }) ? 1 : 0;
}

int CStorageFormat::DaoOnTimeStoreFile(const QString &path)
{
    QString target = path.isEmpty() ? m_strTempFolder : path;
    // A folder gets the fixed file name added, while a file path is used as given. An empty path
    // means the working folder.
    if (QFileInfo(target).isDir() || target.isEmpty())
        target = QDir(target).filePath(QString::fromLatin1(kTimeFileName));
    return DaoDataSave(target);
}

int CStorageFormat::InitFilesSign()
{
    if (m_strTempFolder.isEmpty())
        return 0;
    const QByteArray sign =
        QStringLiteral("[File]\nPrefix=%1\nSuffix=%2\n").arg(m_strTempPrefix, m_strTempSuffix).toUtf8();
    return WriteFileReporting(QDir(m_strTempFolder).filePath(QString::fromLatin1(kSignFileName)),
                              [&sign](QIODevice *d) { return d->write(sign) == sign.size(); })
               ? 1
               : 0;
}

int CStorageFormat::findfile(const QString &folder)
{
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? 1 : 0;
}

int CStorageFormat::del_file(const QString &folder)
{
    // An empty path would make QDir stand for the current folder and delete that.
    if (folder.isEmpty())
        return 0;
    QDir dir(folder);
    // A folder that does not exist counts as deleted.
    if (!dir.exists())
        return 1;
    return dir.removeRecursively() ? 1 : 0;
}

int CStorageFormat::createnewfolder(const QString &folder, const QString &drive)
{
    // filePath returns an absolute folder unchanged, so drive matters only for a relative one.
    const QString path = drive.isEmpty() ? folder : QDir(drive).filePath(folder);
    return !path.isEmpty() && QDir().mkpath(path) ? 1 : 0;
}

QString CStorageFormat::GetWorkingFolder(const QString &programFolder, const QString &title)
{
    return QDir(programFolder).filePath(QStringLiteral("File/TempFile/") + title);
}

// Reads the digits at the end of the name, once the suffix is off: "ab12.qod" with ".qod" gives
// 12. A name without the suffix gives -1.
int CStorageFormat::ParseFileNumber(const QString &fileName, const QString &suffix)
{
    QString base = QFileInfo(fileName).fileName();
    if (!suffix.isEmpty()) {
        if (!base.endsWith(suffix, Qt::CaseInsensitive))
            return -1;
        base.chop(suffix.size());
    }
    int start = base.size();
    while (start > 0 && base.at(start - 1).isDigit())
        --start;
    // No digits, or more than nine: 999999999 still fits an int, ten digits may not.
    if (start == base.size() || base.size() - start > 9)
        return -1;
    return base.mid(start).toInt();
}

QString CStorageFormat::NewestSnapshotFile(const QString &folder)
{
    QString newest;
    QDateTime newestTime;
    const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files);
    for (const QFileInfo &info : files) {
        // InitFilesSign puts this file in the same folder; it is no snapshot.
        if (info.fileName().compare(QString::fromLatin1(kSignFileName), Qt::CaseInsensitive) == 0)
            continue;
        const QDateTime t = CreationTime(info);
        // Snapshots written within one clock tick share their time: the higher number is newer.
        const bool later =
            t > newestTime || (t == newestTime && SnapshotNumber(info) > SnapshotNumber(QFileInfo(newest)));
        // The first file is taken whatever its time, so the result is empty only if no file but
        // the sign file exists.
        if (newest.isEmpty() || later) {
            newest = info.absoluteFilePath();
            newestTime = t;
        }
    }
    return newest;
}

void CStorageFormat::SetTempFileInfo(const QString &folder, const QString &prefix, const QString &suffix)
{
    m_strTempFolder = folder;
    m_strTempPrefix = prefix;
    m_strTempSuffix = suffix;
    ResetSnapshotFiles();
}

void CStorageFormat::ResetSnapshotFiles()
{
    // A new object, not a cleared one: jobs already queued hold the old one and report their files
    // there, not among the new snapshots.
    m_files = std::make_shared<ZqSnapshotFiles>();
    m_files->SetCap(m_nSnapshotBytesCap);
    m_files->SetCurrent(m_nCurIndex);
}

void CStorageFormat::SetSnapshotBytesCap(qint64 bytes)
{
    // Kept here as well, because ResetSnapshotFiles hands it to each new object.
    m_nSnapshotBytesCap = bytes;
    m_files->SetCap(bytes);
}

quint8 CStorageFormat::GetCanUndo() const
{
    const int previous = m_nCurIndex - 1;
    // The previous state must be in range and still obtainable, from memory or from a file the cap
    // has not removed. With first and current both 3 there is nothing to undo.
    return m_nCurIndex > m_nFirstIndex && (m_history.Get(previous) || !m_files->Trimmed(previous)) ? 1 : 0;
}

// Gives the name without waiting, for posting jobs; GetSnapshotPath is for those who touch the
// file.
QString CStorageFormat::SnapshotName(int n) const
{
    return QDir(m_strTempFolder).filePath(m_strTempPrefix + QString::number(n) + m_strTempSuffix);
}

QString CStorageFormat::GetSnapshotPath(int n) const
{
    m_writer.WaitIdle();
    return SnapshotName(n);
}

void CStorageFormat::SetCurFileIndex(int n)
{
    // The held steps belong to the old numbering; without them undo reads the files 1 to n.
    m_history.Clear();
    m_nCurIndex = n < 1 ? 1 : n;
    m_nFileCount = m_nCurIndex;
    m_nFirstIndex = 1;
    m_bFreshAfterRead = false;
    ResetSnapshotFiles();
}

// True means the step is held and its write is queued, not that the file exists;
// WaitSnapshotWrites tells that.
bool CStorageFormat::WriteSnapshot(int n)
{
    if (m_strTempFolder.isEmpty() || !QFileInfo(m_strTempFolder).isDir()) {
        m_strLastError = QStringLiteral("no working folder");
        return false;
    }
    // When saving to the next number, m_nCurIndex must still name the old state here, as its step
    // is what the new one is built against.
    const std::shared_ptr<const ZqUndoStep> current = m_history.Get(m_nCurIndex);
    std::shared_ptr<const ZqUndoStep> step = MakeUndoStep(m_history.ImageCounter(), current.get());
    if (!step) {
        m_strLastError = QStringLiteral("the drawing cannot be stored");
        return false;
    }
    m_history.Put(n, step);
    m_nSnapshotEdits = EditCount();
    m_files->SetCurrent(n);
    PostSnapshotWrite(n, std::move(step));
    return true;
}

void CStorageFormat::PostSnapshotWrite(int n, std::shared_ptr<const ZqUndoStep> step, bool rewrite)
{
    // A new file each time (a fresh temporary renamed over the name), so its creation time tells
    // the newest snapshot, and the old file stays whole until the new one replaces it. A rewrite
    // that the undo or redo after it left behind before it started is not made.
    auto job = [path = SnapshotName(n), step = std::move(step), files = m_files, n, rewrite] {
        // For example, an undo to 4 queues a rewrite of 4, and a redo to 5 comes before it starts:
        // 4 is no longer current. The empty text reports no failure.
        if (rewrite && !files->IsCurrent(n))
            return QString();
        // The job works on its own path and step and never on this object, so later edits do not
        // alter what it writes.
        const QString failure = WriteFile(path, [&step](QIODevice *d) {
            return WriteQod(d, [&step](QIODevice *sink) { return step->WriteBody(sink); });
        });
        if (failure.isEmpty())
            files->Written(n, path);
        return failure;
    };
    if (rewrite)
        m_writer.PostRewrite(std::move(job));
    else
        m_writer.Post(std::move(job));
}

// With 7 snapshots and n 5, files 6 and 7 go. With n above the count nothing is removed, and the
// count rises to n.
void CStorageFormat::DropSnapshotsAbove(int n)
{
    std::map<int, QString> doomed;
    for (int i = n + 1; i <= m_nFileCount; ++i)
        doomed.emplace(i, SnapshotName(i));
    // Removal is a job too, because a write of the same file may still be queued.
    if (!doomed.empty())
        m_writer.Post([doomed, files = m_files] {
            for (const auto &[index, path] : doomed) {
                QFile::remove(path);
                files->Removed(index);
            }
            return QString();
        });
    m_history.DropAbove(n);
    m_nFileCount = n;
}

void CStorageFormat::TrimHistory()
{
    // With a cap of 3 and snapshots 1 to 4, number 1 goes and 2 becomes the first.
    while (m_nFileCount - m_nFirstIndex + 1 > m_nHistoryCap) {
        m_writer.Post([path = SnapshotName(m_nFirstIndex), files = m_files, n = m_nFirstIndex] {
            QFile::remove(path);
            files->Removed(n);
            return QString();
        });
        m_history.Drop(m_nFirstIndex);
        ++m_nFirstIndex;
    }
}

int CStorageFormat::DaoSaveTempFile()
{
    return DaoTempFileSave(1, 0, QString());
}

int CStorageFormat::DaoSaveTempFile(CStorageFormat *storage)
{
    return storage ? storage->DaoSaveTempFile() : 0;
}

// Mode 2 goes back to snapshot 1; any other mode stores a new state. Returns 0 when nothing
// changed or the snapshot could not be made.
int CStorageFormat::DaoTempFileSave(int changed, int mode, const QString &text)
{
    Q_UNUSED(text);
    if (!changed)
        return 0;
    if (mode == 2) {
        m_nCurIndex = 1;
        m_nFirstIndex = 1;
        DropSnapshotsAbove(1);
        m_nFileCount = 1;
        m_bFreshAfterRead = false;
        ++m_nParity;
        m_files->SetCurrent(1);
        // GetSnapshotPath waits for the writer, so a queued write of 1 is on disk before its
        // existence is tested.
        if (QFileInfo::exists(GetSnapshotPath(1))) {
            // The file may not be the step held as 1: the file holds.
            m_history.Clear();
            m_nSnapshotEdits = EditCount();
            return 1;
        }
        return WriteSnapshot(1) ? 1 : 0;
    }
    // The state has no snapshot yet, so it is stored under the current number and not the next.
    if (m_bFreshAfterRead || m_nCurIndex < 1) {
        const int n = m_nCurIndex < 1 ? 1 : m_nCurIndex;
        if (!WriteSnapshot(n))
            return 0;
        DropSnapshotsAbove(n);
        m_nCurIndex = n;
        m_bFreshAfterRead = false;
        ++m_nParity;
        return 1;
    }
    const int next = m_nCurIndex + 1;
    // On failure the numbers have not moved, so undo and redo stay as they were.
    if (!WriteSnapshot(next))
        return 0;
    // Saving after an undo ends the redo branch: at 5 of 7, the new state replaces 6 and 7 is
    // dropped.
    DropSnapshotsAbove(next);
    m_nCurIndex = next;
    m_nFileCount = next;
    // Needs the new m_nFileCount, from which it counts the snapshots.
    TrimHistory();
    ++m_nParity;
    return 1;
}

int CStorageFormat::DaoTempFileSave(CStorageFormat *storage, int changed, int mode, const QString &text)
{
    return storage ? storage->DaoTempFileSave(changed, mode, text) : 0;
}

// Direction 1 is undo and 2 is redo; anything else, or a step that is not available, returns 0.
int CStorageFormat::DaoTempFileRead(int direction)
{
    m_readCurveLines.reset();
    if (m_nReDoState != 0)
        return 0;
    int target;
    if (direction == 1 && GetCanUndo())
        target = m_nCurIndex - 1;
    else if (direction == 2 && GetCanRedo())
        target = m_nCurIndex + 1;
    else
        return 0;
    // The target's file is kept from now on; a held step whose file the cap took is written
    // again, so the current state is always complete on disk.
    m_files->SetCurrent(target);
    const std::shared_ptr<const ZqUndoStep> held = m_history.Get(target);
    // Memory comes first; the file is read when no step is held or it cannot be restored.
    if (held && RestoreUndoStep(*held, &m_readCurveLines)) {
        if (m_files->Trimmed(target))
            PostSnapshotWrite(target, held, true);
    } else if (!ReadFile(GetSnapshotPath(target))) {
        // Gives the mark back to the state whose number stays current.
        m_files->SetCurrent(m_nCurIndex);
        return 0;
    }
    m_nSnapshotEdits = EditCount();
    m_nCurIndex = target;
    // The state has its own snapshot, so the next save takes a new number.
    m_bFreshAfterRead = false;
    ++m_nParity;
    return 1;
}
