/*
 * Loads a zip archive into memory and writes it back through minizip. Reading goes entry by entry
 * through readCurrent, with one running total of inflated bytes, and a failure leaves no entries
 * behind. Writing builds a complete archive beside the target and renames it over the old file as
 * the last step. Lookups by name share indexOf, which ignores case.
 */
#include "ZipEntries.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cstdio>

#include <unzip.h>
#include <zip.h>

namespace {

const QString kDamaged = QStringLiteral("工作簿的压缩包已损坏");

// Reads the archive's current entry. `total` runs on over all entries, so many small ones also
// reach the overall limit.
bool readCurrent(unzFile zip, qint64 &total, QString &name, QByteArray &bytes, QString *error)
{
    unz_file_info64 info{};
    char rawName[1024];
    // A name that does not fit the buffer would arrive cut off, so it is refused.
    if (unzGetCurrentFileInfo64(zip, &info, rawName, sizeof rawName, nullptr, 0, nullptr, 0) != UNZ_OK ||
        info.size_filename >= sizeof rawName) {
        *error = kDamaged;
        return false;
    }
    // The length is passed along because a name read up to its first NUL would hide that character
    // from the check below.
    name = QString::fromUtf8(rawName, qsizetype(info.size_filename));
    // A name with a NUL cannot be written back (the archive's writer ends names there), so a
    // marked copy would lose the entry.
    if (name.contains(QChar(0))) {
        *error = QStringLiteral("工作簿的压缩包中有名称含 NUL 字符的条目，无法读取");
        return false;
    }
    // Refuses by the declared size before anything is inflated; the loop below counts the bytes
    // that really come out.
    if (info.uncompressed_size > quint64(ZipEntries::kEntryLimit)) {
        *error = QStringLiteral("工作簿的压缩条目“%1”解压后超过 %2 MB，未读取")
                     .arg(name)
                     .arg(ZipEntries::kEntryLimit >> 20);
        return false;
    }
    if (unzOpenCurrentFile(zip) != UNZ_OK) {
        *error = kDamaged;
        return false;
    }
    bytes.clear();
    char buffer[65536];
    int read = 0;
    bool ok = true;
    while (ok && (read = unzReadCurrentFile(zip, buffer, sizeof buffer)) > 0) {
        // Counted before the chunk is appended, so the buffer never grows past either limit.
        total += read;
        ok = bytes.size() + read <= ZipEntries::kEntryLimit && total <= ZipEntries::kTotalLimit;
        if (ok)
            bytes.append(buffer, read);
    }
    // Closing an entry that was read to its end compares its checksum. After a stop at a limit the
    // result does not matter, as that case is reported first.
    const bool crcOk = unzCloseCurrentFile(zip) == UNZ_OK;
    if (!ok) {
        *error = QStringLiteral("工作簿解压后超过 %1 MB，未读取").arg(ZipEntries::kTotalLimit >> 20);
        return false;
    }
    if (read < 0 || !crcOk) {
        *error = kDamaged;
        return false;
    }
    return true;
}

bool writeEntry(zipFile zip, const QString &name, const QByteArray &bytes)
{
    zip_fileinfo info{};
    const QByteArray rawName = name.toUtf8();
    // 1 << 11 is the zip flag for UTF-8 names, matching toUtf8 above. The last argument turns on
    // zip64 for data whose size does not fit in 32 bits.
    if (zipOpenNewFileInZip4_64(zip, rawName.constData(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                Z_DEFAULT_COMPRESSION, 0, -MAX_WBITS, DEF_MEM_LEVEL, Z_DEFAULT_STRATEGY,
                                nullptr, 0, 0, 1 << 11, bytes.size() > 0xffffffffLL) != ZIP_OK)
        return false;
    const bool written =
        bytes.isEmpty() || zipWriteInFileInZip(zip, bytes.constData(), unsigned(bytes.size())) == ZIP_OK;
    // The close comes first in the condition so that the entry is closed even after a failed
    // write.
    return zipCloseFileInZip(zip) == ZIP_OK && written;
}

} // namespace

bool ZipEntries::read(const QString &path, QString *error)
{
    m_entries.clear();
    unzFile zip = unzOpen64(QFile::encodeName(path).constData());
    if (!zip) {
        *error = QStringLiteral("“%1”不是本程序可以读取的工作簿").arg(QFileInfo(path).fileName());
        return false;
    }
    qint64 total = 0;
    bool ok = true;
    int status = unzGoToFirstFile(zip);
    for (; ok && status == UNZ_OK; status = unzGoToNextFile(zip)) {
        QString name;
        QByteArray bytes;
        // At the limit readCurrent is not called at all, and the branch below sets the error.
        // Folder entries, whose names end in "/", are not kept and do not count.
        ok = m_entries.size() < kCountLimit && readCurrent(zip, total, name, bytes, error);
        if (ok && !name.endsWith(QLatin1Char('/')))
            m_entries.append({name, bytes});
        else if (m_entries.size() >= kCountLimit)
            *error = QStringLiteral("工作簿的组成部分超过 %1 个，未读取").arg(kCountLimit);
    }
    unzClose(zip);
    // Only the end of the list is a proper finish; another status means the directory could not be
    // followed.
    if (ok && status != UNZ_END_OF_LIST_OF_FILE) {
        *error = kDamaged;
        ok = false;
    }
    if (!ok)
        m_entries.clear();
    return ok;
}

bool ZipEntries::write(const QString &path, QString *error) const
{
    // The temporary file lies in the target's folder because rename works only within one file
    // system.
    const QFileInfo target(path);
    QTemporaryFile temporary(target.absolutePath() + QStringLiteral("/.") + target.fileName() +
                             QStringLiteral(".XXXXXX"));
    if (!temporary.open()) {
        *error = QStringLiteral("无法在“%1”旁建立临时文件").arg(target.fileName());
        return false;
    }
    // Closed so that minizip can open it by name; the file itself stays until `temporary` is
    // destroyed.
    temporary.close();
    zipFile zip = zipOpen64(QFile::encodeName(temporary.fileName()).constData(), APPEND_STATUS_CREATE);
    bool ok = zip != nullptr;
    for (const auto &[name, bytes] : m_entries)
        ok = ok && writeEntry(zip, name, bytes);
    // Runs after a failed entry too, to release the handle. It also writes the central directory,
    // so its result counts.
    if (zip)
        ok = zipClose(zip, nullptr) == ZIP_OK && ok;
    // A temporary file is created for its owner alone, so the old file's permissions are carried
    // over.
    if (ok && target.exists())
        QFile::setPermissions(temporary.fileName(), QFile::permissions(path));
    // The old file goes only once the new one is complete; rename(2) replaces it in one step.
    ok = ok && ::rename(QFile::encodeName(temporary.fileName()).constData(),
                        QFile::encodeName(path).constData()) == 0;
    if (!ok) {
        *error = QStringLiteral("无法保存“%1”").arg(target.fileName());
        return false;
    }
    // After the rename no file bears the temporary name. On the failure paths above the destructor
    // still removes it.
    temporary.setAutoRemove(false);
    return true;
}

// Gives an empty array for a missing entry as well as for an empty one; contains() tells them
// apart.
QByteArray ZipEntries::value(const QString &name) const
{
    const qsizetype index = indexOf(name);
    return index < 0 ? QByteArray() : m_entries.at(index).second;
}

// A replaced entry keeps its place in the archive, and a new one goes to the end.
void ZipEntries::setValue(const QString &name, const QByteArray &bytes)
{
    const qsizetype index = indexOf(name);
    if (index < 0)
        m_entries.append({name, bytes});
    else
        m_entries[index].second = bytes;
}

QStringList ZipEntries::names() const
{
    QStringList result;
    for (const auto &entry : m_entries)
        result << entry.first;
    return result;
}

// With names that differ only in case, the first entry is found.
qsizetype ZipEntries::indexOf(const QString &name) const
{
    for (qsizetype i = 0; i < m_entries.size(); ++i)
        if (m_entries.at(i).first.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}
