// Writes DXF lines: group codes and values in code page 936, each ending with CR LF. The first
// failure (a character outside code page 936, a write error) stops all further output.
#pragma once

#include "DxfTexts.h"

#include <QByteArray>
#include <QString>

class QIODevice;

class DxfWriter
{
public:
    explicit DxfWriter(QIODevice *device);

    void WriteCode(int code);
    void WriteValue(const QString &text);
    // "%f" of the C locale: fixed notation, six decimals.
    void WriteReal(double value);
    // "%d".
    void WriteInteger(int value);
    // ASCII bytes as they stand, without a line end.
    void WriteRaw(const char *ascii);

    // Writes what is buffered; false when anything failed.
    bool Finish();
    const QString &GetLastError() const { return m_strError; }

private:
    void WriteLine(const char *bytes, qsizetype size);
    void Flush();

    QIODevice *m_device;
    QByteArray m_buffer;
    DxfTexts m_texts;
    QString m_strError;
};
