#include "IniDocument.h"

#include <QSet>

namespace {

bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

QString trimBlanks(const QString &text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && isBlank(text.at(start)))
        ++start;
    while (end > start && isBlank(text.at(end - 1)))
        --end;
    return text.mid(start, end - start);
}

QString withoutQuotes(const QString &value)
{
    if (value.size() >= 2 && value.front() == value.back() &&
        (value.front() == QLatin1Char('"') || value.front() == QLatin1Char('\'')))
        return value.mid(1, value.size() - 2);
    return value;
}

bool sameName(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Appends name unless a name equal to it without regard to case is in names already.
void appendOnce(QStringList &names, QSet<QString> &folded, const QString &name)
{
    if (!folded.contains(name.toCaseFolded())) {
        folded.insert(name.toCaseFolded());
        names.append(name);
    }
}

bool isLineEnd(const QByteArray &bytes, qsizetype at, TextEncoding::Kind encoding)
{
    switch (encoding) {
    case TextEncoding::Utf16Le:
        return bytes.at(at) == '\n' && bytes.at(at + 1) == '\0';
    case TextEncoding::Utf16Be:
        return bytes.at(at) == '\0' && bytes.at(at + 1) == '\n';
    default:
        return bytes.at(at) == '\n';
    }
}

QList<QByteArray> splitLines(const QByteArray &bytes, TextEncoding::Kind encoding)
{
    QList<QByteArray> lines;
    const qsizetype unit = TextEncoding::unitSize(encoding);
    qsizetype start = 0;
    for (qsizetype at = 0; at + unit <= bytes.size(); at += unit) {
        if (isLineEnd(bytes, at, encoding)) {
            lines.append(bytes.mid(start, at + unit - start));
            start = at + unit;
        }
    }
    if (start < bytes.size())
        lines.append(bytes.mid(start));
    return lines;
}

} // namespace

IniDocument::IniDocument(TextEncoding::Kind encoding, const CodePage &codePage)
    : m_encoding(encoding), m_codePage(codePage)
{
}

IniDocument IniDocument::fromBytes(const QByteArray &bytes, const CodePage &codePage)
{
    const TextEncoding::Kind encoding = TextEncoding::detect(bytes);
    IniDocument document(encoding, codePage);
    QByteArray body = bytes.mid(TextEncoding::byteOrderMark(encoding).size());
    document.m_strayTail = body.right(body.size() % TextEncoding::unitSize(encoding));
    body.chop(document.m_strayTail.size());
    const QList<QByteArray> lines = splitLines(body, encoding);
    const QStringList texts = TextEncoding::decode(lines, encoding, codePage);
    document.m_lines.reserve(lines.size());
    for (qsizetype at = 0; at < lines.size(); ++at)
        document.m_lines.append(document.parse(lines.at(at), texts.at(at)));
    return document;
}

QByteArray IniDocument::toBytes() const
{
    QByteArray bytes = TextEncoding::byteOrderMark(m_encoding);
    for (const Line &line : m_lines)
        bytes.append(line.raw);
    bytes.append(m_strayTail);
    return bytes;
}

IniDocument::Line IniDocument::parse(const QByteArray &raw, QString text) const
{
    Line line;
    line.raw = raw;
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('\r')))
        text.chop(1);
    const QString trimmed = trimBlanks(text);
    line.blank = trimmed.isEmpty();
    if (trimmed.startsWith(QLatin1Char(';')))
        return line;
    if (trimmed.startsWith(QLatin1Char('['))) {
        const qsizetype close = trimmed.indexOf(QLatin1Char(']'));
        if (close > 0) {
            line.kind = LineKind::Section;
            line.name = trimBlanks(trimmed.mid(1, close - 1));
        }
        return line;
    }
    const qsizetype equals = trimmed.indexOf(QLatin1Char('='));
    if (equals <= 0)
        return line;
    line.name = trimBlanks(trimmed.left(equals));
    if (!line.name.isEmpty()) {
        line.kind = LineKind::Key;
        line.value = withoutQuotes(trimBlanks(trimmed.mid(equals + 1)));
    }
    return line;
}

std::optional<IniDocument::Line> IniDocument::makeLine(const QString &text) const
{
    bool complete = true;
    const QByteArray raw = TextEncoding::encode(text + lineEnd(), m_encoding, m_codePage, &complete);
    if (!complete)
        return std::nullopt;
    return parse(raw, text);
}

QString IniDocument::lineEnd() const
{
    const QByteArray crlf = TextEncoding::encode(QStringLiteral("\r\n"), m_encoding, m_codePage, nullptr);
    const QByteArray lf = TextEncoding::encode(QStringLiteral("\n"), m_encoding, m_codePage, nullptr);
    for (const Line &line : m_lines) {
        if (line.raw.endsWith(crlf))
            return QStringLiteral("\r\n");
        if (line.raw.endsWith(lf))
            return QStringLiteral("\n");
    }
    return QStringLiteral("\r\n");
}

void IniDocument::ensureLastLineEnded()
{
    const QByteArray lf = TextEncoding::encode(QStringLiteral("\n"), m_encoding, m_codePage, nullptr);
    if (!m_lines.isEmpty() && !m_lines.last().raw.endsWith(lf))
        m_lines.last().raw.append(TextEncoding::encode(lineEnd(), m_encoding, m_codePage, nullptr));
}

IniDocument::Range IniDocument::findSection(const QString &givenSection) const
{
    const QString section = trimBlanks(givenSection);
    Range range;
    for (qsizetype at = 0; at < m_lines.size(); ++at) {
        if (m_lines.at(at).kind != LineKind::Section)
            continue;
        if (range.found()) {
            range.end = at;
            return range;
        }
        if (sameName(m_lines.at(at).name, section))
            range.header = at;
    }
    if (range.found())
        range.end = m_lines.size();
    return range;
}

qsizetype IniDocument::findKey(const Range &range, const QString &givenKey) const
{
    const QString key = trimBlanks(givenKey);
    for (qsizetype at = range.header + 1; at < range.end; ++at) {
        const Line &line = m_lines.at(at);
        if (line.kind == LineKind::Key && sameName(line.name, key))
            return at;
    }
    return -1;
}

std::optional<QString> IniDocument::value(const QString &section, const QString &key) const
{
    const Range range = findSection(section);
    if (!range.found())
        return std::nullopt;
    const qsizetype at = findKey(range, key);
    if (at < 0)
        return std::nullopt;
    return m_lines.at(at).value;
}

QStringList IniDocument::sectionNames() const
{
    QStringList names;
    QSet<QString> folded;
    for (const Line &line : m_lines) {
        if (line.kind == LineKind::Section)
            appendOnce(names, folded, line.name);
    }
    return names;
}

QStringList IniDocument::keys(const QString &section) const
{
    QStringList names;
    QSet<QString> folded;
    for (const Entry &entry : entries(section))
        appendOnce(names, folded, entry.first);
    return names;
}

QList<IniDocument::Entry> IniDocument::entries(const QString &section) const
{
    QList<Entry> result;
    const Range range = findSection(section);
    for (qsizetype at = range.header + 1; range.found() && at < range.end; ++at) {
        const Line &line = m_lines.at(at);
        if (line.kind == LineKind::Key)
            result.append({line.name, line.value});
    }
    return result;
}

bool IniDocument::setValue(const QString &givenSection, const QString &givenKey, const QString &value)
{
    const QString section = trimBlanks(givenSection);
    const QString key = trimBlanks(givenKey);
    const QString equals = QStringLiteral("=");
    const Range range = findSection(section);
    if (!range.found()) {
        const auto header = makeLine(QLatin1Char('[') + section + QLatin1Char(']'));
        const auto line = makeLine(key + equals + value);
        if (!header || !line)
            return false;
        ensureLastLineEnded();
        m_lines.append(*header);
        m_lines.append(*line);
        return true;
    }
    const qsizetype existing = findKey(range, key);
    if (existing >= 0) {
        if (m_lines.at(existing).value == value)
            return true;
        const auto line = makeLine(m_lines.at(existing).name + equals + value);
        if (!line)
            return false;
        m_lines[existing] = *line;
        return true;
    }
    const auto line = makeLine(key + equals + value);
    if (!line)
        return false;
    qsizetype at = range.end;
    while (at > range.header + 1 && m_lines.at(at - 1).blank)
        --at;
    if (at == m_lines.size())
        ensureLastLineEnded();
    m_lines.insert(at, *line);
    return true;
}

bool IniDocument::removeKey(const QString &section, const QString &givenKey)
{
    const QString key = trimBlanks(givenKey);
    const Range range = findSection(section);
    if (!range.found())
        return false;
    bool removed = false;
    for (qsizetype at = range.end - 1; at > range.header; --at) {
        const Line &line = m_lines.at(at);
        if (line.kind == LineKind::Key && sameName(line.name, key)) {
            m_lines.removeAt(at);
            removed = true;
        }
    }
    return removed;
}

bool IniDocument::removeSection(const QString &section)
{
    bool removed = false;
    for (Range range = findSection(section); range.found(); range = findSection(section)) {
        m_lines.remove(range.header, range.end - range.header);
        removed = true;
    }
    return removed;
}
