#include "SingleInstanceTakeOver.h"

#include "platform/IniFile.h"
#include "platform/NamedMutex.h"
#include "platform/ado/DatabaseSettings.h"

#include <QTimer>

SingleInstanceTakeOver::SingleInstanceTakeOver(NamedMutex &mutex, const QString &settingsPath, int retryMs,
                                               QObject *parent)
    : QObject(parent), m_mutex(mutex), m_settingsPath(settingsPath), m_retry(new QTimer(this))
{
    m_retry->setInterval(retryMs);
    connect(m_retry, &QTimer::timeout, this, &SingleInstanceTakeOver::tryTakeOver);
}

void SingleInstanceTakeOver::start()
{
    tryTakeOver();
    if (!tookOver())
        m_retry->start();
}

bool SingleInstanceTakeOver::tookOver() const
{
    return m_mutex.isOwned();
}

void SingleInstanceTakeOver::tryTakeOver()
{
    if (!m_mutex.isOwned() && m_mutex.create() != NamedMutex::Result::Created)
        return;
    m_retry->stop();
    IniFile settings(m_settingsPath);
    const QString section = QLatin1String(DatabaseSettings::Section);
    if (settings.readInt(section, QStringLiteral("ReLog"), 0) != 0)
        settings.writeString(section, QStringLiteral("ReLog"), QStringLiteral("0"));
    emit takenOver();
}
