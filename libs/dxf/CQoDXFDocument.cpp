/*
 * Moves a whole DXF file between disk and the three section objects. ReadFile lets ReadSections
 * hand one shared reader to each section as its name turns up, then keeps the layout facts, the
 * passed-over records and any error. WriteFile sends the sections through one writer and replaces
 * the target only at the end.
 */
#include "CQoDXFDocument.h"

#include "DxfMaxY.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

// Why a file does not open for reading, in the user's words.
QString OpenFailure(const QString &path, const QFile &file)
{
    // The missing file and the folder are tested first, as they have clearer messages than the
    // system's error text.
    const QFileInfo info(path);
    if (!info.exists())
        return QStringLiteral("文件不存在");
    if (info.isDir())
        return QStringLiteral("这是一个文件夹，不是文件");
    return QStringLiteral("无法打开文件（%1）").arg(file.errorString());
}

} // namespace

int CQoDXFDocument::ReadFile(const QString &path)
{
    m_strError.clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        m_strError = OpenFailure(path, file);
        return 0;
    }
    DxfLineReader reader(&file);
    reader.SetVertexLimit(m_vertexLimit);
    // The facts and the tally are stored before the error is looked at, so they are there after a
    // failed reading too.
    m_facts = ReadSections(reader);
    m_passedOver.Add(reader.PassedOver());
    if (reader.GetLastError().isEmpty())
        return 1;
    m_strError = reader.GetLastError();
    return 0;
}

CQoDXFDocument::ReadFacts CQoDXFDocument::ReadSections(DxfLineReader &reader)
{
    ReadFacts facts;
    std::string_view line;
    while (reader.ReadLine(line)) {
        // Only this line sets endOfFile; running out of lines leaves it false, which is how a
        // cut-off file is told from a whole one.
        if (line == "EOF") {
            facts.endOfFile = true;
            break;
        }
        if (line == "HEADER") {
            m_Header.Read(reader);
        } else if (line == "BLOCKS") {
            m_Blocks.Read(reader);
            // The maximum runs over both sections: 30 from the blocks and 50 from the entities
            // give 50.
            DxfTakeMaxY(m_nYmax, m_Blocks.GetYmax());
        } else if (line == "ENTITIES") {
            m_Entities.Read(reader);
            DxfTakeMaxY(m_nYmax, m_Entities.GetYmax());
        }
    }
    facts.lines = reader.GetLineNumber();
    facts.firstBadCodeLine = reader.GetFirstBadCodeLine();
    facts.vertices = reader.GetVertexCount();
    return facts;
}

int CQoDXFDocument::WriteFile(const QString &path)
{
    m_strError.clear();
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        m_strError = QStringLiteral("无法创建文件（%1）").arg(file.errorString());
        return 0;
    }
    DxfWriter writer(&file);
    m_Header.Write(writer);
    m_Blocks.Write(writer);
    m_Entities.Write(writer);
    writer.WriteValue(QStringLiteral("0 "));
    writer.WriteRaw("EOF");
    if (!writer.Finish()) {
        m_strError = writer.GetLastError();
        // Discards what was written so far, so the existing file keeps its content.
        file.cancelWriting();
        return 0;
    }
    if (!file.commit()) {
        m_strError = QStringLiteral("无法写入文件（%1）").arg(file.errorString());
        return 0;
    }
    return 1;
}

void CQoDXFDocument::Clear()
{
    m_Entities.Clear();
    m_Blocks.Clear();
}
