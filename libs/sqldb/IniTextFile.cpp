/*
 * Holds one file in one mode at a time: reading keeps a copy of the bytes and no open handle,
 * writing keeps a QSaveFile until close() commits it.
 */
#include "IniTextFile.h"

#include "platform/CodePage.h"
#include "platform/OwnerOnlyFile.h"

#include <QFile>

bool IniTextFile::openForRead(const QString &path)
{
    // Commits a pending write first, so that opening the same path reads the new content.
    close();
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return false;
    m_content = file.readAll();
    m_reading = true;
    return true;
}

bool IniTextFile::openForWrite(const QString &path)
{
    close();
    if (path.isEmpty())
        return false;
    auto writer = std::make_unique<QSaveFile>(path);
    // On failure the local writer is dropped without a commit, which leaves an existing file
    // untouched.
    if (!writer->open(QIODevice::WriteOnly) || !MakeOwnerOnly(*writer))
        return false;
    m_writer = std::move(writer);
    return true;
}

void IniTextFile::close()
{
    if (m_writer)
        m_writer->commit();
    m_writer.reset();
    m_reading = false;
    m_content.clear();
}

bool IniTextFile::write(const QString &text)
{
    if (!m_writer)
        return false;
    QString lines = text;
    // Expects bare "\n"; a text that already has "\r\n" would get "\r\r\n".
    lines.replace(QLatin1String("\n"), QLatin1String("\r\n"));
    const QByteArray bytes = CodePage::system().fromUnicode(lines);
    return m_writer->write(bytes) == bytes.size();
}
