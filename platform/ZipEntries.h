#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// The entries of a zip archive held in memory, in their order: read whole with caps on what
// they inflate to, changed by name and written back through a temporary file renamed into place.
class ZipEntries
{
public:
    static constexpr qint64 kEntryLimit = qint64(64) << 20;
    static constexpr qint64 kTotalLimit = qint64(256) << 20;
    static constexpr int kCountLimit = 10000;

    bool read(const QString &path, QString *error);
    bool write(const QString &path, QString *error) const;

    bool contains(const QString &name) const { return indexOf(name) >= 0; }
    QByteArray value(const QString &name) const;
    void setValue(const QString &name, const QByteArray &bytes);
    QStringList names() const;

private:
    qsizetype indexOf(const QString &name) const;

    QList<std::pair<QString, QByteArray>> m_entries;
};
