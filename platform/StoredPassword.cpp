#include "StoredPassword.h"

#include "AnsiAesText.h"
#include "cipher/AES.h"

namespace {

QString asciiLower(const QString &text)
{
    QString lower = text;
    for (QChar &c : lower) {
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            c = QChar(c.unicode() + ('a' - 'A'));
    }
    return lower;
}

} // namespace

StoredPassword::StoredPassword(const SystemSettings &settings, const CodePage &codePage)
    : m_salt(codePage.fromUnicode(settings.sharedKeyText())),
      m_passwordKey(codePage.fromUnicode(settings.passwordKeyText())), m_codePage(codePage)
{
}

QString StoredPassword::userKey(const QString &userCode) const
{
    return EncipherAesText(m_codePage.fromUnicode(asciiLower(userCode)) + m_salt, m_passwordKey,
                           AesKeySize256);
}

QString StoredPassword::storedText(const QString &userCode, const QString &password) const
{
    return EncipherAesText(m_codePage.fromUnicode(password), userKey(userCode).toLatin1(), AesKeySize256);
}

bool StoredPassword::check(const QString &userCode, const QString &password, const QString &storedText) const
{
    return this->storedText(userCode, password) == storedText;
}
