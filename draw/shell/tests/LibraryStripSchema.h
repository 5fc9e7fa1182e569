#pragma once

#include <QFile>
#include <QString>

#include <gtest/gtest.h>

// The DDL of the tables the frame's library strips read when the frame starts.
inline QString LibraryStripSchema()
{
    QString ddl;
    for (const char *schema : {"main-005-design-resources.sql", "main-033-style-and-size-templates.sql"}) {
        QFile file(QStringLiteral(QELVO_SCHEMA_DIR "/") + QLatin1String(schema));
        if (!file.open(QIODevice::ReadOnly))
            ADD_FAILURE() << "no schema file " << schema;
        ddl += QString::fromUtf8(file.readAll()) + QLatin1Char('\n');
    }
    return ddl;
}
