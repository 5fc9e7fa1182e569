#include "LoginHistory.h"

#include "platform/OwnerOnlyFile.h"

#include <QFile>
#include <QSaveFile>

LoginHistory::LoginHistory(const QString &path) : m_path(path) {}

QList<QByteArray> LoginHistory::lines() const
{
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<QByteArray> result;
    while (!file.atEnd())
        result.append(file.readLine().trimmed());
    return result;
}

QStringList LoginHistory::names() const
{
    QStringList result;
    for (const QByteArray &line : lines()) {
        const QString name = decodeLine(QString::fromLatin1(line));
        if (!name.isEmpty() && !result.contains(name, Qt::CaseInsensitive))
            result.append(name);
    }
    return result;
}

bool LoginHistory::remember(const QString &name) const
{
    const QByteArray line = encodeLine(name).toLatin1();
    QList<QByteArray> kept = lines();
    if (kept.contains(line))
        return true;
    kept.removeAll(QByteArray());
    kept.append(line);
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text) || !MakeOwnerOnly(file))
        return false;
    for (const QByteArray &each : kept)
        file.write(each + '\n');
    return file.commit();
}

QString LoginHistory::encodeLine(const QString &name)
{
    return QString::fromLatin1(Marker) + QString::fromLatin1(name.toUtf8().toBase64());
}

QString LoginHistory::decodeLine(const QString &line)
{
    if (!line.startsWith(QLatin1String(Marker)))
        return {};
    const auto decoded = QByteArray::fromBase64Encoding(line.mid(qstrlen(Marker)).toLatin1(),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return {};
    return QString::fromUtf8(*decoded);
}
