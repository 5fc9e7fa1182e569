#pragma once
// Reading the fixed vectors of the tests' data folder.
#include <QByteArray>
#include <QFile>
#include <QString>

inline QString testData(const char *name)
{
    return QStringLiteral(QELVO_TEST_DATA "/") + QLatin1String(name);
}

inline QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline QByteArray testBytes(const char *name)
{
    return fileBytes(testData(name));
}

// The value of "name=value" in AesTexts.txt.
inline QString aesVector(const char *name)
{
    for (const QByteArray &line : testBytes("AesTexts.txt").split('\n')) {
        if (line.startsWith(QByteArray(name) + '='))
            return QString::fromLatin1(line.mid(int(qstrlen(name)) + 1));
    }
    return {};
}
