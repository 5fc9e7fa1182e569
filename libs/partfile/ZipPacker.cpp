#include "ZipPacker.h"

#include "platform/CodePage.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>

#include <climits>

#include <unzip.h>
#include <zip.h>

namespace {

bool addEntry(zipFile zip, const QString &file, const QString &entryName)
{
    QFile source(file);
    if (!source.open(QIODevice::ReadOnly))
        return false;
    zip_fileinfo info{};
    const QByteArray name = entryName.toUtf8();
    // Bit 11 of the general flags: the entry name is UTF-8.
    if (zipOpenNewFileInZip4_64(zip, name.constData(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                Z_DEFAULT_COMPRESSION, 0, -MAX_WBITS, DEF_MEM_LEVEL, Z_DEFAULT_STRATEGY,
                                nullptr, 0, 0, 1 << 11, 1) != ZIP_OK)
        return false;
    bool ok = true;
    while (ok && !source.atEnd()) {
        const QByteArray chunk = source.read(1 << 20);
        ok = !chunk.isEmpty() &&
             zipWriteInFileInZip(zip, chunk.constData(), static_cast<unsigned>(chunk.size())) == ZIP_OK;
    }
    return zipCloseFileInZip(zip) == ZIP_OK && ok;
}

bool packInto(zipFile zip, const QString &source)
{
    const QFileInfo info(source);
    if (info.isFile())
        return addEntry(zip, source, info.fileName());
    if (!info.isDir())
        return false;
    const QDir root(source);
    QDirIterator it(source, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        if (!addEntry(zip, file, root.relativeFilePath(file)))
            return false;
    }
    return true;
}

// A name that stays inside the target folder: relative, no "..", no drive, no zero character.
bool isSafeEntryName(const QString &name)
{
    if (name.isEmpty() || name.startsWith(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) ||
        name.contains(QLatin1Char(':')) || name.contains(QChar(0)))
        return false;
    const QStringList parts = name.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    return !parts.contains(QStringLiteral(".."));
}

// The current entry's name as minizip reports its length; empty (with error) when it is refused.
QString entryName(unzFile zip, unz_file_info64 &info, QString *error)
{
    if (unzGetCurrentFileInfo64(zip, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK) {
        *error = QStringLiteral("the zip archive is damaged");
        return {};
    }
    if (info.size_filename >= PATH_MAX) {
        *error = QStringLiteral("a zip entry name of %1 bytes is longer than the system allows")
                     .arg(info.size_filename);
        return {};
    }
    QByteArray name(qsizetype(info.size_filename), Qt::Uninitialized);
    if (unzGetCurrentFileInfo64(zip, &info, name.data(), uLong(name.size()), nullptr, 0, nullptr, 0) !=
        UNZ_OK) {
        *error = QStringLiteral("the zip archive is damaged");
        return {};
    }
    const QString entry =
        (info.flag & (1 << 11)) ? QString::fromUtf8(name) : CodePage::system().toUnicode(name);
    if (!isSafeEntryName(entry)) {
        *error = QStringLiteral("the zip entry \"%1\" would land outside the folder").arg(entry);
        return {};
    }
    return entry;
}

bool extractCurrent(unzFile zip, const QString &folder, QString *error)
{
    unz_file_info64 info{};
    const QString entry = entryName(zip, info, error);
    if (entry.isEmpty())
        return false;
    const QString target = folder + QLatin1Char('/') + entry;
    const bool folderEntry = entry.endsWith(QLatin1Char('/'));
    if (folderEntry && QDir().mkpath(target))
        return true;
    if (folderEntry || !QDir().mkpath(QFileInfo(target).path()) || unzOpenCurrentFile(zip) != UNZ_OK) {
        *error = QStringLiteral("the zip entry \"%1\" cannot be unpacked").arg(entry);
        return false;
    }
    QSaveFile out(target);
    bool ok = out.open(QIODevice::WriteOnly);
    char buffer[65536];
    int read = 0;
    while (ok && (read = unzReadCurrentFile(zip, buffer, sizeof buffer)) > 0)
        ok = out.write(buffer, read) == read;
    const bool crcOk = unzCloseCurrentFile(zip) == UNZ_OK;
    if (!ok || read < 0 || !crcOk || !out.commit()) {
        out.cancelWriting();
        *error = QStringLiteral("the zip entry \"%1\" cannot be unpacked").arg(entry);
        return false;
    }
    return true;
}

} // namespace

namespace ZipPacker {

bool Compress(const QString &source, const QString &zipPath)
{
    const QFileInfo target(zipPath);
    QTemporaryFile temporary(target.absolutePath() + QStringLiteral("/.zipXXXXXX"));
    if (!QFileInfo::exists(source) || !temporary.open())
        return false;
    temporary.close();
    const QByteArray tempName = QFile::encodeName(temporary.fileName());
    zipFile zip = zipOpen64(tempName.constData(), APPEND_STATUS_CREATE);
    if (!zip)
        return false;
    const bool packed = packInto(zip, source);
    const bool closed = zipClose(zip, nullptr) == ZIP_OK;
    if (!packed || !closed)
        return false;
    if (target.exists() && !QFile::remove(zipPath))
        return false;
    if (!QFile::rename(temporary.fileName(), zipPath))
        return false;
    temporary.setAutoRemove(false);
    return true;
}

bool Extract(const QString &zipPath, const QString &folder, QString *error)
{
    QString refusal;
    QString &why = error ? *error : refusal;
    if (!QDir().mkpath(folder)) {
        why = QStringLiteral("the folder \"%1\" cannot be made").arg(folder);
        return false;
    }
    unzFile zip = unzOpen64(QFile::encodeName(zipPath).constData());
    if (!zip) {
        why = QStringLiteral("\"%1\" is not a zip archive").arg(zipPath);
        return false;
    }
    bool ok = true;
    int status = unzGoToFirstFile(zip);
    for (; ok && status == UNZ_OK; status = unzGoToNextFile(zip))
        ok = extractCurrent(zip, folder, &why);
    unzClose(zip);
    if (ok && status != UNZ_END_OF_LIST_OF_FILE) {
        why = QStringLiteral("the zip archive is damaged");
        return false;
    }
    return ok;
}

} // namespace ZipPacker
