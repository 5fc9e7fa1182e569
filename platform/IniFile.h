#pragma once

#include "CodePage.h"
#include "IniDocument.h"
#include "TextEncoding.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

// A settings file with the Windows profile-file semantics (see IniDocument). Reads follow
// changes made by other programs; writes keep the file's encoding, create the file and the
// section as needed, and go through a temporary file that is renamed into place. The
// folder of the file is not created. Names or values that would break the file's lines
// (line breaks, '=' in a key, ']' in a section name) are refused.
class IniFile
{
public:
    using Entry = IniDocument::Entry;

    explicit IniFile(const QString &path, const CodePage &codePage = CodePage::system(),
                     TextEncoding::Kind newFileEncoding = TextEncoding::Ansi);

    QString path() const { return m_path; }
    bool exists() const;
    // Encoding of the file as read; for a missing file the one a new file gets.
    TextEncoding::Kind encoding() const;

    QString readString(const QString &section, const QString &key, const QString &defaultValue = {}) const;
    // Leading digits with an optional sign, decimal or "0x" hexadecimal; a value that is
    // missing or empty gives the default, one without digits gives 0.
    int readInt(const QString &section, const QString &key, int defaultValue) const;
    bool contains(const QString &section, const QString &key) const;
    QStringList sectionNames() const;
    QStringList keys(const QString &section) const;
    QList<Entry> entries(const QString &section) const;

    bool writeString(const QString &section, const QString &key, const QString &value);
    // True when the key or section is absent afterwards. Every line of the key in the
    // section goes; a section goes with its duplicates of the same name.
    bool deleteKey(const QString &section, const QString &key);
    bool deleteSection(const QString &section);

private:
    struct Stamp
    {
        bool exists = false;
        qint64 device = 0;
        qint64 inode = 0;
        qint64 size = 0;
        qint64 modified = 0;
        bool operator==(const Stamp &) const = default;
    };

    enum class State
    {
        Missing,
        Loaded,
        Unreadable
    };

    Stamp currentStamp() const;
    const IniDocument &document() const;
    bool save(const IniDocument &changed);
    template <typename Edit> bool change(Edit edit);

    QString m_path;
    CodePage m_codePage;
    TextEncoding::Kind m_newFileEncoding;
    mutable std::optional<IniDocument> m_document;
    mutable Stamp m_stamp;
    mutable State m_state = State::Missing;
};
