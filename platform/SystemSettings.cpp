#include "SystemSettings.h"

#include "AppPaths.h"
#include "CodePage.h"
#include "IniFile.h"

namespace {

const QString CipherSection = QStringLiteral("Cipher");

// The settings file itself is read with the default code page: the code page it names
// is not known before it is read.
QString readSetting(const QString &path, const QString &section, const QString &key, const QString &fallback)
{
    const QString value = IniFile(path, CodePage(CodePage::DefaultName)).readString(section, key);
    return value.isEmpty() ? fallback : value;
}

} // namespace

SystemSettings::SystemSettings(const QString &path) : m_path(path) {}

QString SystemSettings::defaultPath()
{
    return AppPaths::inConfigFolder(QLatin1String(FileName));
}

QString SystemSettings::ansiCodePage() const
{
    return readSetting(m_path, QStringLiteral("System"), QStringLiteral("AnsiCodePage"),
                       QLatin1String(CodePage::DefaultName));
}

QString SystemSettings::sharedKeyText() const
{
    return readSetting(m_path, CipherSection, QStringLiteral("SharedKeyText"), QStringLiteral("quibt"));
}

QString SystemSettings::passwordKeyText() const
{
    return readSetting(m_path, CipherSection, QStringLiteral("PasswordKeyText"), QStringLiteral("dorek4718"));
}

QString SystemSettings::emptyPasswordText() const
{
    return readSetting(m_path, QStringLiteral("Session"), QStringLiteral("EmptyPasswordText"),
                       QStringLiteral("pemvortaq"));
}

int SystemSettings::oleInPlaceBorderWidth() const
{
    bool ok = false;
    const int width =
        readSetting(m_path, QStringLiteral("Windows"), QStringLiteral("OleInPlaceBorderWidth"), {})
            .toInt(&ok);
    return ok && width > 0 ? width : 4;
}
