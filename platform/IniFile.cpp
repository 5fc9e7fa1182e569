#include "IniFile.h"

#include "OwnerOnlyFile.h"

#include <QFile>
#include <QSaveFile>

#include <sys/stat.h>

namespace {

bool hasLineBreak(const QString &text)
{
    return text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'));
}

bool isWritableSection(const QString &section)
{
    return !section.trimmed().isEmpty() && !hasLineBreak(section) && !section.contains(QLatin1Char(']'));
}

bool isWritableKey(const QString &key)
{
    const QString trimmed = key.trimmed();
    return !trimmed.isEmpty() && !hasLineBreak(key) && !key.contains(QLatin1Char('=')) &&
           !trimmed.startsWith(QLatin1Char('[')) && !trimmed.startsWith(QLatin1Char(';'));
}

int digitValue(QChar c, int base)
{
    const char16_t u = c.toLower().unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (base == 16 && u >= 'a' && u <= 'f')
        return 10 + (u - 'a');
    return -1;
}

int leadingInteger(const QString &text)
{
    QString digits = text.trimmed();
    bool negative = false;
    if (digits.startsWith(QLatin1Char('-')) || digits.startsWith(QLatin1Char('+'))) {
        negative = digits.front() == QLatin1Char('-');
        digits.remove(0, 1);
    }
    int base = 10;
    if (digits.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
        base = 16;
        digits.remove(0, 2);
    }
    quint32 value = 0;
    for (const QChar c : digits) {
        const int digit = digitValue(c, base);
        if (digit < 0)
            break;
        value = value * quint32(base) + quint32(digit);
    }
    return int(negative ? 0u - value : value);
}

} // namespace

IniFile::IniFile(const QString &path, const CodePage &codePage, TextEncoding::Kind newFileEncoding)
    : m_path(path), m_codePage(codePage), m_newFileEncoding(newFileEncoding)
{
}

IniFile::Stamp IniFile::currentStamp() const
{
    struct stat info;
    if (::stat(QFile::encodeName(m_path).constData(), &info) != 0)
        return {};
    return {true, qint64(info.st_dev), qint64(info.st_ino), qint64(info.st_size),
            qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec};
}

const IniDocument &IniFile::document() const
{
    const Stamp stamp = currentStamp();
    if (m_document && stamp == m_stamp)
        return *m_document;
    m_stamp = stamp;
    QFile file(m_path);
    if (!stamp.exists) {
        m_state = State::Missing;
        m_document.emplace(m_newFileEncoding, m_codePage);
    } else if (!file.open(QIODevice::ReadOnly)) {
        m_state = State::Unreadable;
        m_document.emplace(m_newFileEncoding, m_codePage);
    } else {
        m_state = State::Loaded;
        m_document.emplace(IniDocument::fromBytes(file.readAll(), m_codePage));
    }
    return *m_document;
}

bool IniFile::exists() const
{
    return currentStamp().exists;
}

TextEncoding::Kind IniFile::encoding() const
{
    return document().encoding();
}

QString IniFile::readString(const QString &section, const QString &key, const QString &defaultValue) const
{
    return document().value(section, key).value_or(defaultValue);
}

int IniFile::readInt(const QString &section, const QString &key, int defaultValue) const
{
    const std::optional<QString> value = document().value(section, key);
    if (!value || value->isEmpty())
        return defaultValue;
    return leadingInteger(*value);
}

bool IniFile::contains(const QString &section, const QString &key) const
{
    return document().value(section, key).has_value();
}

QStringList IniFile::sectionNames() const
{
    return document().sectionNames();
}

QStringList IniFile::keys(const QString &section) const
{
    return document().keys(section);
}

QList<IniFile::Entry> IniFile::entries(const QString &section) const
{
    return document().entries(section);
}

template <typename Edit> bool IniFile::change(Edit edit)
{
    IniDocument changed = document();
    if (m_state == State::Unreadable)
        return false;
    bool modified = false;
    if (!edit(changed, modified))
        return false;
    return !modified || save(changed);
}

bool IniFile::writeString(const QString &section, const QString &key, const QString &value)
{
    if (!isWritableSection(section) || !isWritableKey(key) || hasLineBreak(value))
        return false;
    return change([&](IniDocument &changed, bool &modified) {
        const QByteArray before = changed.toBytes();
        if (!changed.setValue(section, key, value))
            return false;
        modified = m_state == State::Missing || changed.toBytes() != before;
        return true;
    });
}

bool IniFile::deleteKey(const QString &section, const QString &key)
{
    return change([&](IniDocument &changed, bool &modified) {
        modified = changed.removeKey(section, key);
        return true;
    });
}

bool IniFile::deleteSection(const QString &section)
{
    return change([&](IniDocument &changed, bool &modified) {
        modified = changed.removeSection(section);
        return true;
    });
}

bool IniFile::save(const IniDocument &changed)
{
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly) || !MakeOwnerOnly(file))
        return false;
    const QByteArray bytes = changed.toBytes();
    if (file.write(bytes) != bytes.size() || !file.commit())
        return false;
    m_document.emplace(changed);
    m_stamp = currentStamp();
    m_state = State::Loaded;
    return true;
}
