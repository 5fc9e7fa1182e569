// The lines of a DXF file, read in large blocks: each line without its line end (LF, or CR LF).
#pragma once

#include "DxfTexts.h"

#include <QByteArray>
#include <QString>
#include <string_view>

class QIODevice;

class DxfLineReader
{
public:
    static constexpr qsizetype kMaxLineLength = 16 * 1024 * 1024;

    explicit DxfLineReader(QIODevice *device);

    // The next line, valid until the next call. At the end of the file, and after a read error
    // or an over-long line, the line is empty and the result false.
    bool ReadLine(std::string_view &line);
    bool AtEnd() const { return m_bEnd; }
    // Why reading stopped early; empty at a plain end of the file.
    const QString &GetLastError() const { return m_strError; }

    DxfTexts &Texts() { return m_texts; }

private:
    bool ReadMore();
    void Fail(const QString &reason);

    QIODevice *m_device;
    QByteArray m_buffer;
    qsizetype m_begin = 0;
    qsizetype m_scanned = 0;
    qsizetype m_size = 0;
    qint64 m_lineNumber = 0;
    bool m_bDeviceEnd = false;
    bool m_bEnd = false;
    QString m_strError;
    DxfTexts m_texts;
};
