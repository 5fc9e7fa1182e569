#pragma once

#include "SqlFragment.h"

#include <QList>
#include <QObject>
#include <QStringList>

#include <functional>

class BrowseListPane;
class ClientDataSet;
class MessageGridDelegate;
class QToolButton;

namespace qelvo::ado {
class Connection;
class Dialect;
} // namespace qelvo::ado

// The message centre of the data browser: today's messages of the user (unread ones in
// bold) with their jump to the file or sheet and their delete, the past messages' delete
// and the notice-kind filter.
class MessageCentre final : public QObject
{
    Q_OBJECT
public:
    struct Context
    {
        qelvo::ado::Connection *connection = nullptr;
        QString receiver;
        // "Plate" on the pattern side, "Template" on the template side.
        std::function<QString()> side = [] { return QStringLiteral("Plate"); };
        const QStringList *formTexts = nullptr;
        // Whether the function of the bar button may be used.
        std::function<bool(const QString &button)> functionEnabled = [](const QString &) { return true; };
        // Switches to the button's function at the row of the key.
        std::function<void(const QString &button, const QString &key)> openFunctionAtRecord =
            [](const QString &, const QString &) {};
        std::function<void(int tag)> showPastMessages = [](int) {};
        // The window's WM_MESSAGES_CHANGED.
        std::function<void()> messagesChanged = [] {};
        std::function<void(const QString &)> reportFailure = [](const QString &) {};
    };
    struct Controls
    {
        ClientDataSet &today;
        ClientDataSet &past;
        BrowseListPane *todayGrid;
        BrowseListPane *pastGrid;
        QList<QToolButton *> kinds; // Img_1 .. Img_4
    };

    static constexpr int UncheckedText = 12;
    static constexpr int PastThreeDaysTag = 1;

    MessageCentre(Context context, Controls controls, QObject *parent = nullptr);

    // The side's messages to the receiver made on the server's day, newest first.
    static SqlFragment todaysMessages(const qelvo::ado::Dialect &dialect, const QString &side,
                                      const QString &receiver);

    int kindTag() const { return m_kindTag; }
    MessageGridDelegate *todayDelegate() const { return m_delegate; }

    void cxTabSheet2Show();
    void Img_1Click(int tag);
    void cxGrid8DBTableView1CellClick(const QString &column);
    void cxGrid9DBTableView1CellClick(const QString &column);

private:
    bool askDelete() const;
    void markRead();

    Context m_context;
    Controls m_controls;
    MessageGridDelegate *m_delegate;
    int m_kindTag = 0;
};
