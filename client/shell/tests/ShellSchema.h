#pragma once

#include <BackendTest.h>

#include <QFile>

// The tables of the shared schema that the client's lookups read.
inline QString ShellSchemaText()
{
    QString text;
    for (const char *name :
         {"main-002-client-shell.sql", "main-003-data-browser.sql", "main-004-template-sheets.sql"}) {
        QFile file(QStringLiteral(QELVO_SCHEMA_DIR "/") + QLatin1String(name));
        if (file.open(QIODevice::ReadOnly))
            text += QString::fromUtf8(file.readAll()) + QLatin1Char('\n');
    }
    return text;
}
