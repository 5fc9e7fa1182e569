#pragma once
// The text of a schema file of the program's database.
#include <QFile>
#include <QString>

#include <gtest/gtest.h>

inline QString SchemaText(const char *name)
{
    QFile schema(QStringLiteral(QELVO_SCHEMA_DIR "/") + QString::fromLatin1(name));
    EXPECT_TRUE(schema.open(QIODevice::ReadOnly)) << name;
    return QString::fromUtf8(schema.readAll());
}
