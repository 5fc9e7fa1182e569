#include "TCliConfig.h"

#include "UpdateTarget.h"
#include "cipher/AES.h"
#include "platform/AnsiAesText.h"
#include "platform/IniFile.h"

#include <QDir>
#include <QFileInfo>

namespace {

constexpr const char *Section = "cliConfig";

int portOrDefault(int port)
{
    return port >= 1 && port <= 65535 ? port : TCliConfig().ccServerPort;
}

} // namespace

CliConfigFile::CliConfigFile(const QString &path, const QString &defaultHost, const CodePage &codePage)
    : m_path(path), m_defaultHost(defaultHost), m_codePage(codePage)
{
    QDir().mkpath(QFileInfo(path).path());
}

QString CliConfigFile::hostFromStored(const QString &stored) const
{
    if (stored.size() <= 30)
        return m_defaultHost;
    const QString host =
        DecipherAnsiText(stored, m_defaultHost, AesKeySize128, m_codePage).value_or(QString());
    return host.isEmpty() ? m_defaultHost : host;
}

TCliConfig CliConfigFile::read() const
{
    const IniFile ini(m_path, m_codePage);
    const QString section = QLatin1String(Section);
    TCliConfig config;
    config.ccServerHostName = hostFromStored(ini.readString(section, QStringLiteral("serverHostName")));
    config.ccServerPort =
        portOrDefault(ini.readInt(section, QStringLiteral("serverPort"), config.ccServerPort));
    config.ccConnectTimeout = ini.readInt(section, QStringLiteral("connectTimeout"), config.ccConnectTimeout);
    config.ccRecvBufferSize = ini.readInt(section, QStringLiteral("revcBufferSize"), config.ccRecvBufferSize);
    config.ccSendBufferSize = ini.readInt(section, QStringLiteral("sendBufferSize"), config.ccSendBufferSize);
    config.ccTransfersInterval =
        ini.readInt(section, QStringLiteral("transfersInterval"), config.ccTransfersInterval);
    config.ccRequireChecksums = ini.readInt(section, QStringLiteral("requireChecksums"), 0) == 1;
    return config;
}

QString CliConfigFile::readWriteLanguage()
{
    IniFile ini(m_path, m_codePage);
    const QString fallback = QStringLiteral("CH_CN");
    QString language =
        ini.readString(QStringLiteral("Language"), QStringLiteral("DefaultLanguage"), fallback);
    if (!IsPlainFileName(language))
        language = fallback;
    ini.writeString(QStringLiteral("Language"), QStringLiteral("DefaultLanguage"), language);
    return language;
}

bool CliConfigFile::apply(const QString &host, const QString &portText, TCliConfig &config, QString *error)
{
    if (host.isEmpty() || portText.isEmpty())
        return true;
    bool number = false;
    const int port = portText.trimmed().toInt(&number);
    if (!number || port < 1 || port > 65535) {
        if (error)
            *error = QStringLiteral("'%1' is not a valid port number (1 to 65535)").arg(portText);
        return false;
    }
    IniFile ini(m_path, m_codePage);
    const QString stored = EncipherAnsiText(host, m_defaultHost, AesKeySize128, m_codePage);
    if (!ini.writeString(QLatin1String(Section), QStringLiteral("serverHostName"), stored) ||
        !ini.writeString(QLatin1String(Section), QStringLiteral("ServerPort"), QString::number(port))) {
        if (error)
            *error = QStringLiteral("无法写入设置文件 %1").arg(m_path);
        return false;
    }
    config.ccServerHostName = host;
    config.ccServerPort = port;
    return true;
}
