#pragma once
// The process's choice of language file for the texts by number.
#include <QString>

class LanguageFile
{
public:
    static LanguageFile &instance();

    void set(const QString &folder, const QString &name);
    const QString &folder() const { return m_folder; }
    const QString &name() const { return m_name; }

    // The text of that number in section "STRINGTABLE"; "" when the file or the key is missing.
    QString text(int id) const;

private:
    LanguageFile() = default;

    QString m_folder;
    QString m_name;
};
