#include "ScreenPlaces.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QTimer>

ScreenPlaces &ScreenPlaces::instance()
{
    static ScreenPlaces places(fileOf(qEnvironmentVariable("QELVO_SCREEN_PLACES"),
                                      QFileInfo(QCoreApplication::applicationFilePath()).fileName()));
    return places;
}

QString ScreenPlaces::fileOf(const QString &named, const QString &program)
{
    if (named.isEmpty())
        return QString();
    const QFileInfo file(named);
    const QString suffix = file.suffix().isEmpty() ? QString() : QLatin1Char('.') + file.suffix();
    return file.dir().filePath(file.completeBaseName() + QLatin1Char('.') + program + suffix);
}

ScreenPlaces::ScreenPlaces(QString path) : m_path(std::move(path))
{
    if (!enabled())
        return;
    m_timer = new QTimer(this);
    m_timer->setInterval(200);
    connect(m_timer, &QTimer::timeout, this, &ScreenPlaces::write);
    m_timer->start();
}

void ScreenPlaces::add(QObject *owner, std::function<Places()> source)
{
    if (!enabled())
        return;
    m_sources.append({owner, std::move(source)});
    connect(owner, &QObject::destroyed, this, [this, owner] {
        m_sources.removeIf([owner](const auto &entry) { return entry.first == owner; });
    });
}

QByteArray ScreenPlaces::json() const
{
    QJsonObject places;
    for (const auto &[owner, source] : m_sources)
        for (const auto &[name, rect] : source())
            if (!rect.isEmpty())
                places.insert(name, QJsonArray{rect.x(), rect.y(), rect.width(), rect.height()});
    return QJsonDocument(places).toJson(QJsonDocument::Compact);
}

void ScreenPlaces::write()
{
    QSaveFile file(m_path);
    if (file.open(QIODevice::WriteOnly) && file.write(json()) >= 0)
        file.commit();
}
