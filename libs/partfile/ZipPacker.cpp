#include "ZipPacker.h"

#include "platform/CodePage.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>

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

// A name that stays inside the target folder: relative, no "..", no drive.
bool isSafeEntryName(const QString &name)
{
    if (name.isEmpty() || name.startsWith(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) ||
        name.contains(QLatin1Char(':')))
        return false;
    const QStringList parts = name.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    return !parts.contains(QStringLiteral(".."));
}

bool extractCurrent(unzFile zip, const QString &folder)
{
    unz_file_info64 info{};
    char name[4096];
    if (unzGetCurrentFileInfo64(zip, &info, name, sizeof name, nullptr, 0, nullptr, 0) != UNZ_OK)
        return false;
    const QString entry =
        (info.flag & (1 << 11)) ? QString::fromUtf8(name) : CodePage::system().toUnicode(QByteArray(name));
    if (!isSafeEntryName(entry))
        return false;
    const QString target = folder + QLatin1Char('/') + entry;
    if (entry.endsWith(QLatin1Char('/')))
        return QDir().mkpath(target);
    if (!QDir().mkpath(QFileInfo(target).path()) || unzOpenCurrentFile(zip) != UNZ_OK)
        return false;
    QSaveFile out(target);
    bool ok = out.open(QIODevice::WriteOnly);
    char buffer[65536];
    int read = 0;
    while (ok && (read = unzReadCurrentFile(zip, buffer, sizeof buffer)) > 0)
        ok = out.write(buffer, read) == read;
    const bool crcOk = unzCloseCurrentFile(zip) == UNZ_OK;
    if (!ok || read < 0 || !crcOk) {
        out.cancelWriting();
        return false;
    }
    return out.commit();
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

bool Extract(const QString &zipPath, const QString &folder)
{
    if (!QDir().mkpath(folder))
        return false;
    unzFile zip = unzOpen64(QFile::encodeName(zipPath).constData());
    if (!zip)
        return false;
    bool ok = true;
    for (int status = unzGoToFirstFile(zip); ok && status == UNZ_OK; status = unzGoToNextFile(zip))
        ok = extractCurrent(zip, folder);
    unzClose(zip);
    return ok;
}

} // namespace ZipPacker
