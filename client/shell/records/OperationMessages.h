#pragma once

#include <QString>

#include <functional>

class PeerNotifier;
class TDataModule2;

// Messages of the message centre about operations on pattern files ("Plate") and template
// sheets ("Template"): the MessageCenter row, today's unread count of the logged-in user,
// and the peer notice that tells a logged-in receiver at once.
class OperationMessages
{
public:
    OperationMessages(TDataModule2 &data, PeerNotifier &notifier, const QString &programFolder);

    // The data browser's refresh of its message indicator (WM_MESSAGES_CHANGED); unset
    // while there is no data browser window.
    std::function<void()> messagesChanged;
    // Where a database failure and a peer that cannot be reached are told; the service
    // object's boxes by default.
    std::function<void(const QString &providerText)> reportDatabaseError;
    std::function<void(const QString &text)> reportNoticeFailure;

    // Stores the message about the object and tells the receiver. False when nothing was
    // stored: the object does not exist, the area is unknown or the database failed.
    bool PostOperationMessage(const QString &objectMID, const QString &area, const QString &messageType,
                              const QString &receiver, const QString &operation);
    // Today's unviewed messages of the logged-in user in the login's work area; -1 when
    // the database failed.
    int CountTodayMessages();
    // The hint kind stored with a message of the type: MessageNoticeType in the settings
    // file, -1 when the type has no key.
    int GetNoticeHintType(const QString &messageType) const;

private:
    TDataModule2 &m_data;
    PeerNotifier &m_notifier;
    QString m_programFolder;
};
