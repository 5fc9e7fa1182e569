#pragma once
// Settings-file class of QoSQLDll: writes a settings file from scratch as section and key
// lines, and reads single values back with the settings-file rules (section and key names
// match whole, without regard to case, inside their section).
#include "IniTextFile.h"

#include <QString>

class CIniFile
{
public:
    CIniFile();
    virtual void CloseIniFile();
    virtual ~CIniFile();
    CIniFile(const CIniFile &) = delete;
    CIniFile &operator=(const CIniFile &) = delete;

    // The folder is joined to the name as it stands, so it ends with a separator.
    void SetPath(QString folder);
    // Stores name + ".ini".
    void SetName(QString name);

    int OpenIniFileForRead();
    int OpenIniFileForWrite();

    // Writers: 1 after writing, 0 when the file is not open for writing.
    int WriteSection(QString section);
    int WriteItemInt(QString key, int value);
    int WriteItemBool(QString key, int value);
    int WriteItemDouble(QString key, double value);
    int WriteItemString(QString key, QString value);
    int WriteString(QString text);

    // Readers of the file open for reading: 1 when the key was found (out changed), else 0.
    int GetItemBool(QString section, QString key, int &out);
    int GetItemInt(QString section, QString key, int &out);
    int GetItemDouble(QString section, QString key, double &out);
    // Reads by path: 0 when the file is missing; else out = the value ("" when missing), the
    // file open for reading again, and 1.
    int GetItemString(QString section, QString key, QString &out);

    QString m_strPath;
    QString m_strName;

private:
    QString filePath() const;
    // The value of key in section of the file open for reading; false when not found.
    bool FindItem(const QString &section, const QString &key, QString &value) const;
    int WriteLine(const QString &line);

    IniTextFile m_file;
};
