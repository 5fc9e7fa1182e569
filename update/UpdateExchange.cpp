#include "UpdateExchange.h"

#include "TUpdatePacket.h"
#include "TimeText.h"
#include "TransferSpeed.h"
#include "UpdateInstall.h"
#include "UpdateList.h"
#include "UpdateProgress.h"
#include "UpdateTarget.h"
#include "platform/CodePage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QThread>

#include <algorithm>

namespace {

bool failWith(QString *error, const QString &message)
{
    if (error)
        *error = message;
    return false;
}

qint64 tickNow()
{
    return QDateTime::currentMSecsSinceEpoch();
}

int percent(qint64 part, qint64 whole)
{
    return int(std::clamp<qint64>(part * 100 / whole, 0, 100));
}

void pauseWithEvents(int milliseconds)
{
    if (milliseconds > 0)
        QThread::msleep(milliseconds);
    QCoreApplication::processEvents();
}

} // namespace

UpdateExchange::UpdateExchange(const QString &programFolder, const QString &ownFileName,
                               const CodePage &codePage, UpdateProgress &progress)
    : m_programFolder(programFolder), m_ownFileName(ownFileName), m_codePage(codePage), m_progress(progress)
{
}

void UpdateExchange::setSettings(const Settings &settings)
{
    m_settings = settings;
    m_connection.setTimeout(settings.timeoutMs);
}

QString UpdateExchange::listPath() const
{
    return UpdateInstall(m_programFolder, m_ownFileName).listPath();
}

std::optional<bool> UpdateExchange::checkForUpdate(QString *error)
{
    if (m_busy) {
        failWith(error, QStringLiteral("更新正在进行中"));
        return std::nullopt;
    }
    m_busy = true;
    const std::optional<bool> answer = request("getIsUpdate", false, error);
    m_busy = false;
    return answer;
}

std::optional<bool> UpdateExchange::request(const QByteArray &command, bool reportStart, QString *error)
{
    if (!m_connection.connectTo(m_settings.host, m_settings.port, error))
        return std::nullopt;
    if (!QDir().mkpath(QFileInfo(listPath()).path())) {
        failWith(error, QStringLiteral("无法建立文件夹"));
        return std::nullopt;
    }
    const bool listExists = QFileInfo::exists(listPath());
    if (reportStart) {
        m_progress.logLine(0);
        m_progress.balloon(1);
    }
    if (!m_connection.send(TUpdatePacket::command(command, listExists).encode(), error))
        return std::nullopt;
    if (listExists && !sendList(error))
        return std::nullopt;
    const std::optional<QByteArray> line = m_connection.readLine(error);
    if (!line)
        return std::nullopt;
    return *line == "0";
}

bool UpdateExchange::sendList(QString *error)
{
    if (!TrimUpdateList(listPath(), m_programFolder, m_codePage))
        return failWith(error, QStringLiteral("无法写入更新列表"));
    QFile list(listPath());
    if (!list.open(QIODevice::ReadOnly))
        return failWith(error, QStringLiteral("无法读取更新列表"));
    const QByteArray bytes = list.readAll();
    for (qsizetype at = 0; at < bytes.size(); at += TUpdatePacket::DataCapacity) {
        const QByteArray piece = bytes.mid(at, TUpdatePacket::DataCapacity);
        if (!m_connection.send(TUpdatePacket::listData(piece, qint32(bytes.size())).encode(), error))
            return false;
    }
    return m_connection.send(TUpdatePacket::fileFinished().encode(), error);
}

std::optional<TUpdatePacket> UpdateExchange::receivePacket(QString *error)
{
    const std::optional<QByteArray> bytes = m_connection.read(TUpdatePacket::Size, error);
    if (!bytes)
        return std::nullopt;
    return TUpdatePacket::decode(*bytes, error);
}

UpdateExchange::Outcome UpdateExchange::downloadUpdate(QString *error)
{
    if (m_busy) {
        failWith(error, QStringLiteral("更新正在进行中"));
        return Outcome::Failed;
    }
    m_busy = true;
    const QDateTime start = QDateTime::currentDateTime();
    m_progress.startTime(TimeText(start));
    const std::optional<bool> update = request("getUpdateFile", true, error);
    Outcome outcome = Outcome::Failed;
    if (update && !*update) {
        m_progress.logLine(2);
        outcome = Outcome::NoUpdate;
    } else if (update) {
        m_progress.logLine(3);
        m_progress.balloon(4);
        UpdateInstall install(m_programFolder, m_ownFileName);
        bool listRefused = false;
        const bool installed = install.begin(error) && receiveFiles(install, start, error) &&
                               fetchUpdateList(install.stagedListPath(), &listRefused, error) &&
                               install.verify(ReadUpdateList(install.stagedListPath(), m_codePage),
                                              m_settings.requireChecksums, error) &&
                               install.install(error);
        if (installed) {
            m_progress.totalProgress(100);
            m_progress.elapsedTime(elapsedSince(start, QStringLiteral(" 秒")));
            m_progress.logLine(8);
            m_progress.balloon(9);
            outcome = Outcome::Installed;
        } else {
            install.discard();
            if (listRefused)
                outcome = Outcome::ListRefused;
        }
    }
    m_busy = false;
    return outcome;
}

bool UpdateExchange::receiveFiles(UpdateInstall &install, const QDateTime &start, QString *error)
{
    TransferSpeed speed(tickNow());
    QFile file;
    QString relative;
    qint64 received = 0;
    int files = 0;
    for (;;) {
        const std::optional<TUpdatePacket> packet = receivePacket(error);
        if (!packet)
            return false;
        if (packet->upAllFinished)
            break;
        if (packet->upFileFinished) {
            if (file.isOpen()) {
                file.close();
                install.setFileTime(relative, TimeFromText(m_codePage.toUnicode(packet->upFileTime)));
            }
            const QString path =
                relative.isEmpty() ? QString() : m_programFolder + QLatin1Char('/') + relative;
            relative.clear();
            m_progress.currentProgress(100);
            m_progress.logLine(6, path);
            m_progress.balloon(7, path);
        } else {
            if (packet->upFileSize <= 0 || packet->upTotalSize <= 0)
                return failWith(error, QStringLiteral("更新服务器发来的文件大小为 %1，整个传输大小为 %2")
                                           .arg(packet->upFileSize)
                                           .arg(packet->upTotalSize));
            if (!file.isOpen()) {
                if (++files > MaxStreamFiles)
                    return failWith(
                        error,
                        QStringLiteral("The update server sent more than %1 files").arg(MaxStreamFiles));
                const auto target =
                    UpdateRelativePath(m_codePage.toUnicode(packet->upFileName),
                                       m_codePage.toUnicode(packet->upSubFolder), m_ownFileName, error);
                if (!target)
                    return false;
                if (!ResolvesInside(m_programFolder, m_programFolder + QLatin1Char('/') + *target))
                    return failWith(error, QStringLiteral("%1 lies outside the program folder").arg(*target));
                const QString staged = install.stage(*target, error);
                if (staged.isEmpty())
                    return false;
                file.setFileName(staged);
                if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
                    return failWith(error, QStringLiteral("%1 cannot be created").arg(*target));
                relative = *target;
                m_progress.currentProgress(0);
                m_progress.totalProgress(0);
            }
            if (const std::optional<QString> rate = speed.packetArrived(tickNow())) {
                m_progress.transferRate(*rate);
                m_progress.elapsedTime(elapsedSince(start, m_progress.message(5)));
            }
            received += packet->upData.size();
            if (received > MaxStreamBytes)
                return failWith(
                    error,
                    QStringLiteral("The update server sent more than %1 MB").arg(MaxStreamBytes >> 20));
            if (file.size() + packet->upData.size() > packet->upFileSize)
                return failWith(
                    error, QStringLiteral("%1 超过了它的大小 %2 字节").arg(relative).arg(packet->upFileSize));
            if (file.write(packet->upData) != packet->upData.size())
                return failWith(error, QStringLiteral("无法写入 %1").arg(relative));
            m_progress.currentProgress(percent(file.size(), packet->upFileSize));
            m_progress.totalProgress(percent(received, packet->upTotalSize));
        }
        pauseWithEvents(m_settings.transfersIntervalMs);
    }
    return true;
}

bool UpdateExchange::fetchUpdateList(const QString &path, bool *listRefused, QString *error)
{
    if (!m_connection.isConnected() && !m_connection.connectTo(m_settings.host, m_settings.port, error))
        return false;
    if (!m_connection.send(TUpdatePacket::command("getUpdateList", false).encode(), error))
        return false;
    QFile list(path);
    if (!list.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return failWith(error, QStringLiteral("无法写入更新列表"));
    qint64 bytes = 0;
    qint64 entries = 0;
    for (;;) {
        const std::optional<TUpdatePacket> packet = receivePacket(error);
        if (!packet)
            return false;
        if (packet->upFileFinished)
            return true;
        bytes += packet->upData.size();
        entries += packet->upData.count('\n');
        if (bytes > MaxListBytes || entries > MaxListEntries) {
            *listRefused = true;
            return failWith(
                error, QStringLiteral("更新列表超过 %1 字节或 %2 行").arg(MaxListBytes).arg(MaxListEntries));
        }
        if (list.write(packet->upData) != packet->upData.size())
            return failWith(error, QStringLiteral("无法写入更新列表"));
    }
}

QString UpdateExchange::elapsedSince(const QDateTime &start, const QString &unit) const
{
    return QString::number(start.secsTo(QDateTime::currentDateTime())) + unit;
}
