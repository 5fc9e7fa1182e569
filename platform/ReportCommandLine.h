#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class DrawingSecretHandOver;

// The command line of the report program "reporter": the AES texts of the database server,
// the main catalog and the database user, the AES text of the name of a secret hand-over block
// that holds the database password (never the password itself), then the report kind, the
// print condition and, for a start by the drawing program, the caller. The AES texts use the
// shared key text and the ANSI code page, as the drawing program's command line does.
struct ReportCommandLine
{
    static constexpr const char *ProgramName = "reporter";
    static constexpr int ClientCount = 6;
    // The index of the report kind; the print condition follows it.
    static constexpr int KindPart = 4;

    QString server;
    QString catalog;
    QString user;
    QString password;
    QString kind;
    QString condition;
    QString caller;

    // The arguments; the password goes into a new block of the hand-over (empty part when it
    // cannot be deposited).
    QStringList handOver(DrawingSecretHandOver &secrets, const QString &keyText) const;
    // The arguments with the given block name in part 4.
    QStringList arguments(const QString &passwordBlock, const QString &keyText) const;
    // The report program's side: the values of the arguments, the password redeemed from its
    // block; nothing when a part is missing or a connection value does not decipher.
    static std::optional<ReportCommandLine> read(const QStringList &arguments, const QString &keyText);
};
