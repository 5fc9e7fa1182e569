#include "Registry.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

const QString KeyMarker = QStringLiteral("@key");
const QString DefaultValue = QStringLiteral("@");
const QString StringPrefix = QStringLiteral("sz:");
const QString DwordPrefix = QStringLiteral("dword:");

QString rootName(Registry::Root root)
{
    switch (root) {
    case Registry::Root::CurrentUser:
        return QStringLiteral("HKEY_CURRENT_USER");
    case Registry::Root::LocalMachine:
        return QStringLiteral("HKEY_LOCAL_MACHINE");
    case Registry::Root::ClassesRoot:
        break;
    }
    return QStringLiteral("HKEY_CLASSES_ROOT");
}

// "\Software\\Qelvo\" -> "Software\Qelvo"
QString normalisedKey(const QString &key)
{
    return key.split(QLatin1Char('\\'), Qt::SkipEmptyParts).join(QLatin1Char('\\'));
}

QString storedName(const QString &name)
{
    if (name.isEmpty())
        return DefaultValue;
    return name.startsWith(QLatin1Char('@')) ? QLatin1Char('@') + name : name;
}

std::optional<QString> valueNameOf(const QString &stored)
{
    if (stored == KeyMarker)
        return std::nullopt;
    if (stored == DefaultValue)
        return QString();
    return stored.startsWith(QStringLiteral("@@")) ? stored.mid(1) : stored;
}

bool isBelow(const QString &section, const QString &parent)
{
    return section.size() > parent.size() + 1 && section.startsWith(parent, Qt::CaseInsensitive) &&
           section.at(parent.size()) == QLatin1Char('\\');
}

} // namespace

Registry::Registry(Root root) : Registry(root, defaultFilePath()) {}

Registry::Registry(Root root, const QString &filePath)
    : m_root(root), m_file(filePath, CodePage::system(), TextEncoding::Utf8)
{
}

QString Registry::defaultFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Qelvo/registry.ini");
}

QString Registry::sectionOf(const QString &key) const
{
    const QString path = normalisedKey(key);
    return path.isEmpty() ? rootName(m_root) : rootName(m_root) + QLatin1Char('\\') + path;
}

QStringList Registry::sectionsAtOrBelow(const QString &section) const
{
    QStringList found;
    for (const QString &name : m_file.sectionNames()) {
        if (name.compare(section, Qt::CaseInsensitive) == 0 || isBelow(name, section))
            found.append(name);
    }
    return found;
}

bool Registry::keyExists(const QString &key) const
{
    return !sectionsAtOrBelow(sectionOf(key)).isEmpty();
}

bool Registry::ensureFolder() const
{
    return QDir().mkpath(QFileInfo(m_file.path()).absolutePath());
}

bool Registry::createKey(const QString &key)
{
    QStringList created;
    return createSections(key, &created);
}

bool Registry::createSections(const QString &key, QStringList *created)
{
    if (!ensureFolder())
        return false;
    const QStringList parts = normalisedKey(key).split(QLatin1Char('\\'), Qt::SkipEmptyParts);
    for (qsizetype depth = 1; depth <= parts.size(); ++depth) {
        const QString section = sectionOf(parts.mid(0, depth).join(QLatin1Char('\\')));
        if (m_file.sectionNames().contains(section, Qt::CaseInsensitive))
            continue;
        if (!m_file.writeString(section, KeyMarker, QString()))
            return false;
        created->append(section);
    }
    return true;
}

bool Registry::deleteKey(const QString &key)
{
    const QString section = sectionOf(key);
    const QStringList sections = sectionsAtOrBelow(section);
    for (const QString &name : sections) {
        if (isBelow(name, section))
            return false;
    }
    return sections.isEmpty() || m_file.deleteSection(section);
}

bool Registry::deleteTree(const QString &key)
{
    for (const QString &name : sectionsAtOrBelow(sectionOf(key))) {
        if (!m_file.deleteSection(name))
            return false;
    }
    return true;
}

QStringList Registry::subKeys(const QString &key) const
{
    const QString section = sectionOf(key);
    QStringList names;
    for (const QString &name : sectionsAtOrBelow(section)) {
        if (!isBelow(name, section))
            continue;
        const QString child = name.mid(section.size() + 1).section(QLatin1Char('\\'), 0, 0);
        if (!names.contains(child, Qt::CaseInsensitive))
            names.append(child);
    }
    return names;
}

QStringList Registry::valueNames(const QString &key) const
{
    QStringList names;
    for (const QString &stored : m_file.keys(sectionOf(key))) {
        if (const std::optional<QString> name = valueNameOf(stored))
            names.append(*name);
    }
    return names;
}

std::optional<QString> Registry::readRaw(const QString &key, const QString &name) const
{
    const QString section = sectionOf(key);
    const QString stored = storedName(name);
    if (!m_file.contains(section, stored))
        return std::nullopt;
    return m_file.readString(section, stored);
}

std::optional<QString> Registry::readString(const QString &key, const QString &name) const
{
    const std::optional<QString> raw = readRaw(key, name);
    if (!raw || !raw->startsWith(StringPrefix))
        return std::nullopt;
    return raw->mid(StringPrefix.size());
}

std::optional<quint32> Registry::readDword(const QString &key, const QString &name) const
{
    const std::optional<QString> raw = readRaw(key, name);
    if (!raw || !raw->startsWith(DwordPrefix))
        return std::nullopt;
    const QString digits = raw->mid(DwordPrefix.size());
    bool ok = false;
    const quint32 value = digits.toUInt(&ok, 16);
    if (!ok || digits.size() > 8)
        return std::nullopt;
    return value;
}

bool Registry::writeRaw(const QString &key, const QString &name, const QString &stored)
{
    QStringList created;
    if (createSections(key, &created) && m_file.writeString(sectionOf(key), storedName(name), stored))
        return true;
    // A refused value leaves no new key behind.
    for (const QString &section : created)
        m_file.deleteSection(section);
    return false;
}

bool Registry::writeString(const QString &key, const QString &name, const QString &value)
{
    // In quotes, so blanks at either end of the text survive the file's trimming.
    return writeRaw(key, name, QLatin1Char('"') + StringPrefix + value + QLatin1Char('"'));
}

bool Registry::writeDword(const QString &key, const QString &name, quint32 value)
{
    return writeRaw(key, name, DwordPrefix + QStringLiteral("%1").arg(value, 8, 16, QLatin1Char('0')));
}

bool Registry::deleteValue(const QString &key, const QString &name)
{
    // The section, and so the key, stays when its last value goes.
    return m_file.deleteKey(sectionOf(key), storedName(name));
}
