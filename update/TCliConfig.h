#pragma once

#include <QString>

class CodePage;

// The update client's settings, read from Config/cliConfig.ini (section cliConfig).
struct TCliConfig
{
    QString ccServerHostName;
    int ccServerPort = 1010;
    int ccConnectTimeout = 5000; // bounds the connect and every read
    int ccRecvBufferSize = 32768;
    int ccSendBufferSize = 32768;
    int ccTransfersInterval = 10;
    // requireChecksums=1: an update is installed only when the server's list gives every file's
    // byte size and sha256 checksum.
    bool ccRequireChecksums = false;
};

// The settings file. The server address is stored as AES text (128-bit key) under the
// built-in default address as key text; a stored value of at most 30 characters, or one
// that does not decipher, gives the built-in address.
class CliConfigFile
{
public:
    CliConfigFile(const QString &path, const QString &defaultHost, const CodePage &codePage);

    TCliConfig read() const;
    // DefaultLanguage of section Language (default "CH_CN", also for a value that is no
    // plain folder name), written back.
    QString readWriteLanguage();
    // Stores the address and the port when both are given; a port that is not a number
    // from 1 to 65535 is refused with *error before anything is written.
    bool apply(const QString &host, const QString &portText, TCliConfig &config, QString *error);

private:
    QString hostFromStored(const QString &stored) const;

    QString m_path;
    QString m_defaultHost;
    const CodePage &m_codePage;
};
