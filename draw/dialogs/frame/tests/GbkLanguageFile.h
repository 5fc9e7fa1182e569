#pragma once
// A language file written in GBK by python3, so the dialogs' reader is checked against an
// encoder of its own. It is made the current language file for the scope's lifetime.
#include "libs/sqldb/LanguageFile.h"

#include <QProcess>
#include <QTemporaryDir>

class GbkLanguageFile
{
public:
    // lines: the file's text with "\r\n" line ends.
    explicit GbkLanguageFile(const QString &lines)
    {
        const QString script =
            QStringLiteral("import sys\nopen(sys.argv[1], 'wb').write(sys.argv[2].encode('gbk'))\n");
        m_written = QProcess::execute(QStringLiteral("python3"),
                                      {QStringLiteral("-c"), script,
                                       m_folder.filePath(QStringLiteral("Lang.ini")), lines}) == 0;
        LanguageFile::instance().set(m_folder.path() + QLatin1Char('/'), QStringLiteral("Lang"));
    }
    ~GbkLanguageFile() { LanguageFile::instance().set(QString(), QString()); }
    GbkLanguageFile(const GbkLanguageFile &) = delete;
    GbkLanguageFile &operator=(const GbkLanguageFile &) = delete;

    bool written() const { return m_written; }

private:
    QTemporaryDir m_folder;
    bool m_written = false;
};
