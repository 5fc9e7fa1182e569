#include "RememberedLogin.h"

#include "cipher/AES.h"
#include "platform/AnsiAesText.h"
#include "platform/IniFile.h"
#include "platform/UserDataProtection.h"

namespace {

const QString LogName = QStringLiteral("LogName");
const QString LogDB = QStringLiteral("LogDB");
const QString LogPaswrd = QStringLiteral("LogPaswrd");
const QString LogUsrCode = QStringLiteral("LogUsrCode");
const QString AutoInfo = QStringLiteral("AutoInfo");
const QString Language = QStringLiteral("Language");

} // namespace

RememberedLogin::RememberedLogin(const QString &settingsFile, const QString &protectionFolder)
    : m_settingsFile(settingsFile), m_protectionFolder(protectionFolder)
{
}

QString RememberedLogin::userCode() const
{
    return IniFile(m_settingsFile).readString(QLatin1String(Section), LogName);
}

QString RememberedLogin::accountSet() const
{
    return IniFile(m_settingsFile).readString(QLatin1String(Section), LogDB);
}

QString RememberedLogin::language() const
{
    return IniFile(m_settingsFile).readString(AutoInfo, Language, QStringLiteral("CH_CN"));
}

QString RememberedLogin::password() const
{
    const IniFile settings(m_settingsFile);
    const QString stored = settings.readString(QLatin1String(Section), LogPaswrd);
    if (stored.isEmpty())
        return {};
    const QString olderKey = settings.readString(QLatin1String(Section), LogUsrCode);
    if (!olderKey.isEmpty())
        return DecipherAnsiText(stored, olderKey, AesKeySize256).value_or(QString()).trimmed();
    return UserDataProtection(m_protectionFolder).unprotect(stored).value_or(QString());
}

void RememberedLogin::remember(const QString &userCode, const QString &accountSet, const QString &password,
                               const QString &language) const
{
    IniFile settings(m_settingsFile);
    settings.writeString(QLatin1String(Section), LogName, userCode);
    settings.writeString(QLatin1String(Section), LogDB, accountSet);
    const QString protectedPassword = UserDataProtection(m_protectionFolder).protect(password);
    if (protectedPassword.isEmpty())
        settings.deleteKey(QLatin1String(Section), LogPaswrd);
    else
        settings.writeString(QLatin1String(Section), LogPaswrd, protectedPassword);
    settings.deleteKey(QLatin1String(Section), LogUsrCode);
    settings.writeString(AutoInfo, Language, language);
}
