#pragma once

#include "IniFile.h"

#include <QString>
#include <QStringList>

#include <optional>

// Keys and values of the system registry, kept in a settings file under the
// user's config folder. A key ("Software\Qelvo") is a section named after its
// root and path ("HKEY_CURRENT_USER\Software\Qelvo"); key names match without
// regard to case, as value names do. In the file the key's own marker is
// "@key", its default value "@", a value whose name starts with "@" gets a
// second "@"; string values are stored as "sz:<text>" in quotes, 32-bit
// numbers as dword:<8 hex digits>.
class Registry
{
public:
    enum class Root
    {
        CurrentUser,
        LocalMachine,
        ClassesRoot
    };

    // The registry of this user: <config folder>/Qelvo/registry.ini.
    explicit Registry(Root root = Root::CurrentUser);
    Registry(Root root, const QString &filePath);

    static QString defaultFilePath();

    bool keyExists(const QString &key) const;
    // Creates the key and every key above it.
    bool createKey(const QString &key);
    // True when the key is gone afterwards; false for a key that still has sub-keys.
    bool deleteKey(const QString &key);
    // Deletes the key with everything below it.
    bool deleteTree(const QString &key);
    QStringList subKeys(const QString &key) const;
    // Names of the values of the key; "" is the default value.
    QStringList valueNames(const QString &key) const;

    // The value, when the key has one of that name and type ("" names the default value).
    std::optional<QString> readString(const QString &key, const QString &name) const;
    std::optional<quint32> readDword(const QString &key, const QString &name) const;
    // Creates the key as needed.
    bool writeString(const QString &key, const QString &name, const QString &value);
    bool writeDword(const QString &key, const QString &name, quint32 value);
    bool deleteValue(const QString &key, const QString &name);

private:
    QString sectionOf(const QString &key) const;
    bool createSections(const QString &key, QStringList *created);
    bool writeRaw(const QString &key, const QString &name, const QString &stored);
    std::optional<QString> readRaw(const QString &key, const QString &name) const;
    QStringList sectionsAtOrBelow(const QString &section) const;
    bool ensureFolder() const;

    Root m_root;
    IniFile m_file;
};
