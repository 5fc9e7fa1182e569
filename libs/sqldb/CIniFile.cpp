/*
 * Writes a settings file line by line and reads single values back, both through one file member.
 * Folder and name are joined at each use, so they are set before opening. Items carry no section
 * of their own, so WriteSection goes before the items that belong to it. The int, bool and double
 * readers need the file open for reading, while the string reader works by path.
 */
#include "CIniFile.h"

#include "AfxConvert.h"

#include "platform/CodePage.h"
#include "platform/IniDocument.h"
#include "platform/IniFile.h"

#include <QFileInfo>

namespace {

// Longest value the settings-file reader hands back (a 260-character buffer).
constexpr qsizetype maxValueLength = 259;

} // namespace

CIniFile::CIniFile() = default;

CIniFile::~CIniFile()
{
    m_file.close();
}

void CIniFile::CloseIniFile()
{
    m_file.close();
}

void CIniFile::SetPath(QString folder)
{
    m_strPath = folder;
}

void CIniFile::SetName(QString name)
{
    m_strName = name + QStringLiteral(".ini");
}

QString CIniFile::filePath() const
{
    return m_strPath + m_strName;
}

int CIniFile::OpenIniFileForRead()
{
    return m_file.openForRead(filePath()) ? 1 : 0;
}

int CIniFile::OpenIniFileForWrite()
{
    return m_file.openForWrite(filePath()) ? 1 : 0;
}

int CIniFile::WriteLine(const QString &line)
{
    return m_file.write(line + QLatin1Char('\n')) ? 1 : 0;
}

int CIniFile::WriteSection(QString section)
{
    return WriteLine(QLatin1Char('[') + section + QLatin1Char(']'));
}

int CIniFile::WriteItemInt(QString key, int value)
{
    return WriteLine(key + QLatin1Char('=') + QString::number(value));
}

int CIniFile::WriteItemBool(QString key, int value)
{
    return WriteLine(key + (value ? QStringLiteral("=1") : QStringLiteral("=0")));
}

int CIniFile::WriteItemDouble(QString key, double value)
{
    // The %f format gives six decimals before AfxCStrClearZero gets the text: 2.5 becomes 2.500000
    // and 0.0000001 becomes 0.000000.
    return WriteLine(key + QLatin1Char('=') + AfxCStrClearZero(QString::asprintf("%f", value)));
}

int CIniFile::WriteItemString(QString key, QString value)
{
    return WriteLine(key + QLatin1Char('=') + value);
}

// Adds no line end, unlike the other writers; the text has to bring its own.
int CIniFile::WriteString(QString text)
{
    return m_file.write(text) ? 1 : 0;
}

bool CIniFile::FindItem(const QString &section, const QString &key, QString &value) const
{
    if (!m_file.isReading())
        return false;
    // The content is parsed again for each lookup, so reading many values repeats that work.
    const IniDocument document = IniDocument::fromBytes(m_file.content(), CodePage::system());
    const std::optional<QString> found = document.value(section, key);
    if (!found)
        return false;
    value = *found;
    return true;
}

int CIniFile::GetItemBool(QString section, QString key, int &out)
{
    QString value;
    if (!FindItem(section, key, value))
        return 0;
    // Any other text, such as "true", leaves out as the caller set it, and the result is still 1.
    if (value == QLatin1String("1"))
        out = 1;
    else if (value == QLatin1String("0"))
        out = 0;
    return 1;
}

int CIniFile::GetItemInt(QString section, QString key, int &out)
{
    QString value;
    if (!FindItem(section, key, value))
        return 0;
    out = AfxAtoI(value);
    return 1;
}

int CIniFile::GetItemDouble(QString section, QString key, double &out)
{
    QString value;
    if (!FindItem(section, key, value))
        return 0;
    out = AfxAtoF(value);
    return 1;
}

int CIniFile::GetItemString(QString section, QString key, QString &out)
{
    // Ends any reading or writing in progress, even when the file then turns out to be missing.
    m_file.close();
    if (!QFileInfo::exists(filePath()))
        return 0;
    // A value of 300 characters comes back as its first 259.
    out = IniFile(filePath()).readString(section, key).left(maxValueLength);
    OpenIniFileForRead();
    return 1;
}
