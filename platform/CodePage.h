#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// Conversion between QString and the bytes of an ANSI code page, through iconv.
// The suite's own code page is a setting (default CP936, GBK).
class CodePage
{
public:
    static constexpr const char *DefaultName = "CP936";

    // An unknown name falls back to the default code page.
    explicit CodePage(const QByteArray &name = DefaultName);

    // The code page configured for the suite, read once per process.
    static const CodePage &system();

    QByteArray name() const { return m_name; }

    // Bytes that are not valid in the code page become U+FFFD.
    QString toUnicode(const QByteArray &bytes) const;
    // Each piece converted on its own, all through one converter.
    QStringList toUnicode(const QList<QByteArray> &pieces) const;

    // Characters the code page lacks become '?'; complete tells whether any did.
    QByteArray fromUnicode(const QString &text, bool *complete = nullptr) const;
    // The bytes of the longest start of text that fits in maxBytes, cut between whole
    // characters (a surrogate pair is one character).
    QByteArray fromUnicodeWithin(const QString &text, qsizetype maxBytes) const;

    static bool isKnown(const QByteArray &name);

private:
    QByteArray m_name;
};
