#include "CQoDXFDocument.h"

#include "DxfMaxY.h"

#include <QFile>
#include <QSaveFile>

int CQoDXFDocument::ReadFile(const QString &path)
{
    m_strError.clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        m_strError = file.errorString();
        return 0;
    }
    DxfLineReader reader(&file);
    std::string_view line;
    while (reader.ReadLine(line) && line != "EOF") {
        if (line == "HEADER") {
            m_Header.Read(reader);
        } else if (line == "BLOCKS") {
            m_Blocks.Read(reader);
            DxfTakeMaxY(m_nYmax, m_Blocks.GetYmax());
        } else if (line == "ENTITIES") {
            m_Entities.Read(reader);
            DxfTakeMaxY(m_nYmax, m_Entities.GetYmax());
        }
    }
    if (reader.GetLastError().isEmpty())
        return 1;
    m_strError = reader.GetLastError();
    return 0;
}

int CQoDXFDocument::WriteFile(const QString &path)
{
    m_strError.clear();
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        m_strError = file.errorString();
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
        file.cancelWriting();
        return 0;
    }
    if (!file.commit()) {
        m_strError = file.errorString();
        return 0;
    }
    return 1;
}

void CQoDXFDocument::Clear()
{
    m_Entities.Clear();
    m_Blocks.Clear();
}
