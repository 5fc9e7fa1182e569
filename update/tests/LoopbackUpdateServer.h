#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QTcpServer>

class QTcpSocket;

// An update server on the loopback interface for tests and trials. It meets the server's
// duties: it reads the command packets and the client's list, answers "0" (or the answer
// set), sends its files as data and end packets and then the transfer end, and sends its
// list on "getUpdateList". The list names every file with its size text, byte size and
// "sha256:" checksum.
class LoopbackUpdateServer : public QObject
{
    Q_OBJECT

public:
    struct File
    {
        QByteArray name;      // bytes in the ANSI code page
        QByteArray subFolder; // ending in a backslash, or empty
        QByteArray content;
        QByteArray time; // time text
    };

    enum class Fault
    {
        None,
        Silent,        // never answers
        HangUpMidFile, // closes after the first data packet
        BadChecksum,   // the list's checksum of the first file is wrong
        ZeroFileSize,  // data packets carry upFileSize 0
        GrowsPastSize, // data packets claim one byte less than they carry
        PlainList,     // the list's columns 4 and 5 are free text, as the protocol lets them be
    };

    explicit LoopbackUpdateServer(QObject *parent = nullptr);

    bool listen(quint16 port = 0);
    quint16 port() const { return m_server.serverPort(); }

    void setFiles(const QList<File> &files) { m_files = files; }
    void setAnswer(const QByteArray &line) { m_answer = line; }
    void setFault(Fault fault) { m_fault = fault; }
    // Sent on "getUpdateList" after the list of the files; empty by default.
    void setListTail(const QByteArray &tail) { m_listTail = tail; }

    QByteArray listText() const;
    // What clients sent: command names in order, and the last list received.
    QList<QByteArray> commands() const { return m_commands; }
    QByteArray receivedList() const { return m_receivedList; }
    bool receivedListFlag() const { return m_receivedListFlag; }

signals:
    void clientConnected();

private:
    // Freed later, never while one of its packets is being served.
    struct Peer : QObject
    {
        QTcpSocket *socket = nullptr;
        QByteArray buffer;
        QByteArray pendingCommand; // waiting for the list's end packet
        QByteArray list;
    };

    void accept();
    void serve(Peer &peer);
    void answer(Peer &peer, const QByteArray &command);
    void sendFiles(QTcpSocket *socket);
    void sendList(QTcpSocket *socket);

    QTcpServer m_server;
    QList<File> m_files;
    QByteArray m_answer = "0";
    Fault m_fault = Fault::None;
    QByteArray m_listTail;
    QList<QByteArray> m_commands;
    QByteArray m_receivedList;
    bool m_receivedListFlag = false;
};
