// The lines of a DXF file, read in large blocks: each line without its line end (LF, or CR LF).
// It also watches the group-pair layout (every odd line a group code), counts the entities the
// scans pass over and the vertices read against an optional budget.
#pragma once

#include "DxfRecordTally.h"
#include "DxfTexts.h"

#include <QByteArray>
#include <QString>
#include <limits>
#include <string_view>

class QIODevice;

class DxfLineReader
{
public:
    static constexpr qsizetype kMaxLineLength = 16 * 1024 * 1024;

    explicit DxfLineReader(QIODevice *device);

    // The next line, valid until the next call. At the end of the file, and after a read error,
    // an over-long line or a spent vertex budget, the line is empty and the result false.
    bool ReadLine(std::string_view &line);
    bool AtEnd() const { return m_bEnd; }
    // Why reading stopped early; empty at a plain end of the file.
    const QString &GetLastError() const { return m_strError; }

    qint64 GetLineNumber() const { return m_lineNumber; }
    // The first odd line (1, 3, …) that is not a group code; 0 while every one was.
    qint64 GetFirstBadCodeLine() const { return m_firstBadCodeLine; }
    // The last line read is the value of a group 0: the name of a record or a marker.
    bool IsRecordName() const { return m_lineNumber % 2 == 0 && m_nLastCode == 0; }

    // Reading stops with a reason once more vertices than this were counted.
    void SetVertexLimit(qint64 limit) { m_vertexLimit = limit; }
    // Counts vertices; false (and reading ends) past the limit.
    bool CountVertices(qint64 count = 1);
    qint64 GetVertexCount() const { return m_vertices; }

    DxfTexts &Texts() { return m_texts; }
    // The records that the scans passed over, by entity name.
    DxfRecordTally &PassedOver() { return m_passedOver; }

private:
    bool ReadMore();
    void Fail(const QString &reason);
    void CheckCodeLine(std::string_view line);

    QIODevice *m_device;
    QByteArray m_buffer;
    qsizetype m_begin = 0;
    qsizetype m_scanned = 0;
    qsizetype m_size = 0;
    qint64 m_lineNumber = 0;
    int m_nLastCode = 0;
    qint64 m_firstBadCodeLine = 0;
    qint64 m_vertexLimit = std::numeric_limits<qint64>::max();
    qint64 m_vertices = 0;
    bool m_bDeviceEnd = false;
    bool m_bEnd = false;
    QString m_strError;
    DxfTexts m_texts;
    DxfRecordTally m_passedOver;
};
