// The running drawing program's side of a second start (WM_OPEN_FILE_ARG and
// WM_OPEN_LAUNCH_ARGS): the block "S_DATA" is copied and released at once; a launch by the
// client is taken only from the same user on the same catalog and server, and only then are
// its table, column, kind, sheet key and caller window stored; a file opens in a new drawing.
#pragma once

#include <QString>

#include <optional>

class CMainFrame;

namespace HandOverReceiver {

// The slots of the block that the receiver reads.
struct Request
{
    QString userCode;
    QString server;
    QString catalog;
    QString file;
    QString recordKey;
    QString table;
    QString column;
    QString kind;
    QString templateKey;
    QString callerWindow;
};

// The block's slots; none when there is no block or (reported when asked) it cannot be read.
std::optional<Request> ReadBlock(bool reportUnreadable);
// "." and the computer's own address stand for 127.0.0.1; blanks trimmed, upper case.
QString NormalisedServer(const QString &server, const QString &localAddress);
// The first IPv4 address of this computer's name; empty when the name does not resolve.
QString LocalAddress();
// Whether the launch comes from this session's user, catalog and server; a refusal is shown.
bool Accepts(const Request &request);
// Handles the message: 11122 (launch arguments) or 11121 (one file argument).
void Receive(CMainFrame &frame, quint32 message);

} // namespace HandOverReceiver
