/*
 * Gives tests readable QString output in failure messages and short ways to find, read and write
 * data files.
 */
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <ostream>

inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

inline QString testDataPath(const QString &name)
{
    return QStringLiteral(QELVO_TEST_DATA "/") + name;
}

inline QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    /* An unreadable file and an empty one both give an empty array. */
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool writeFileBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}
