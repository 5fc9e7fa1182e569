#pragma once

#include "UpdateConnection.h"

#include <QDateTime>
#include <QString>

#include <optional>

class CodePage;
class UpdateInstall;
class UpdateProgress;
struct TUpdatePacket;

// The three exchanges with the update server: "getIsUpdate", "getUpdateFile" (then the
// files) and "getUpdateList". Downloaded files are staged and installed only when the
// new list vouches for each (UpdateInstall); the program folder and the list file stay as
// they were when any step fails.
class UpdateExchange
{
public:
    struct Settings
    {
        QString host;
        quint16 port = 1010;
        int timeoutMs = 5000;
        int transfersIntervalMs = 10;
        // Every file must have its byte size and sha256 checksum in the server's list.
        bool requireChecksums = false;
    };

    enum class Outcome
    {
        Installed,
        NoUpdate,
        Failed,
        // The server's update list passed the size or entry cap: nothing was installed.
        ListRefused
    };
    // What the server's update list may hold at most.
    static constexpr qint64 MaxListBytes = qint64(16) << 20;
    static constexpr int MaxListEntries = 100000;
    // The stream of changed files before the list: at most this many bytes and files in all.
    static constexpr qint64 MaxStreamBytes = qint64(2) << 30;
    static constexpr int MaxStreamFiles = 20000;

    UpdateExchange(const QString &programFolder, const QString &ownFileName, const CodePage &codePage,
                   UpdateProgress &progress);

    void setSettings(const Settings &settings);
    QString listPath() const;
    bool isBusy() const { return m_busy; }

    // True when the server says an update is needed; nullopt with *error when the
    // exchange fails.
    std::optional<bool> checkForUpdate(QString *error);
    Outcome downloadUpdate(QString *error);

private:
    std::optional<bool> request(const QByteArray &command, bool reportStart, QString *error);
    bool sendList(QString *error);
    std::optional<TUpdatePacket> receivePacket(QString *error);
    bool receiveFiles(UpdateInstall &install, const QDateTime &start, QString *error);
    // Writes the server's list to path; false (with *listRefused set when the list passed a
    // cap) when the exchange fails.
    bool fetchUpdateList(const QString &path, bool *listRefused, QString *error);
    QString elapsedSince(const QDateTime &start, const QString &unit) const;

    QString m_programFolder;
    QString m_ownFileName;
    const CodePage &m_codePage;
    UpdateProgress &m_progress;
    Settings m_settings;
    UpdateConnection m_connection;
    bool m_busy = false;
};
