#pragma once
// The text file under a CIniFile: read whole when opened for reading; written in the system's
// ANSI code page with "\r\n" line ends into a temporary file that replaces the file on close.
#include <QByteArray>
#include <QSaveFile>
#include <QString>

#include <memory>

class IniTextFile
{
public:
    bool openForRead(const QString &path);
    bool openForWrite(const QString &path);
    void close();
    bool isOpen() const { return m_reading || m_writer; }
    bool isReading() const { return m_reading; }

    // The bytes read when the file was opened for reading.
    const QByteArray &content() const { return m_content; }
    // Writes text in the file's code page, each "\n" as "\r\n"; false when not open for writing.
    bool write(const QString &text);

private:
    bool m_reading = false;
    QByteArray m_content;
    std::unique_ptr<QSaveFile> m_writer;
};
