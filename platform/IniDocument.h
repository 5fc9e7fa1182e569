#pragma once

#include "CodePage.h"
#include "TextEncoding.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

// The lines of one settings file, read with the Windows profile rules: section and key
// names match without regard to case, the first match wins, names and values are trimmed
// of blanks, a value in matching quotes loses them, lines starting with ';' are comments.
// Names given to the functions are trimmed the same way. Edits keep every other line byte
// for byte.
class IniDocument
{
public:
    using Entry = std::pair<QString, QString>;

    IniDocument(TextEncoding::Kind encoding, const CodePage &codePage);
    static IniDocument fromBytes(const QByteArray &bytes, const CodePage &codePage);

    QByteArray toBytes() const;
    TextEncoding::Kind encoding() const { return m_encoding; }

    std::optional<QString> value(const QString &section, const QString &key) const;
    // Names in file order, each once (first spelling).
    QStringList sectionNames() const;
    QStringList keys(const QString &section) const;
    // Every key line of the section in file order, duplicates included.
    QList<Entry> entries(const QString &section) const;

    // False, changing nothing, when the text cannot be written in the file's encoding.
    bool setValue(const QString &section, const QString &key, const QString &value);
    // True when a line went away. A key goes with its duplicates in the (first) section,
    // a section with its duplicates in the file.
    bool removeKey(const QString &section, const QString &key);
    bool removeSection(const QString &section);

private:
    enum class LineKind
    {
        Other,
        Section,
        Key
    };

    struct Line
    {
        QByteArray raw; // with its line end, in the file's encoding
        LineKind kind = LineKind::Other;
        QString name;
        QString value;
        bool blank = true;
    };

    struct Range
    {
        qsizetype header = -1;
        qsizetype end = -1; // next section line or end of file
        bool found() const { return header >= 0; }
    };

    Line parse(const QByteArray &raw, QString text) const;
    std::optional<Line> makeLine(const QString &text) const;
    Range findSection(const QString &section) const;
    qsizetype findKey(const Range &range, const QString &key) const;
    QString lineEnd() const;
    void ensureLastLineEnded();

    TextEncoding::Kind m_encoding;
    CodePage m_codePage;
    QList<Line> m_lines;
    // A byte after the last whole UTF-16 unit of a damaged file: kept, after every line.
    QByteArray m_strayTail;
};
