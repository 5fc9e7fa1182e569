/*
 * Keeps one folder and name for the process and looks texts up in that file on demand.
 */
#include "LanguageFile.h"

#include "CIniFile.h"

LanguageFile &LanguageFile::instance()
{
    static LanguageFile file;
    return file;
}

void LanguageFile::set(const QString &folder, const QString &name)
{
    m_folder = folder;
    m_name = name;
}

QString LanguageFile::text(int id) const
{
    // A new reader for each call, so the next lookup follows a later set().
    CIniFile reader;
    reader.SetPath(m_folder);
    reader.SetName(m_name);
    QString value;
    if (reader.OpenIniFileForRead())
        reader.GetItemString(QStringLiteral("STRINGTABLE"), QString::number(id), value);
    return value;
}
