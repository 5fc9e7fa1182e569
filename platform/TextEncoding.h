#pragma once

#include "CodePage.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// Encodings of the text files the settings functions read: UTF-16 with a byte-order mark,
// UTF-8 with or without one, and the ANSI code page.
class TextEncoding
{
public:
    enum Kind
    {
        Ansi,
        Utf8,
        Utf8Bom,
        Utf16Le,
        Utf16Be
    };

    // A file without a byte-order mark is UTF-8 when it has non-ASCII bytes and all of
    // them form valid UTF-8; otherwise it is ANSI.
    static Kind detect(const QByteArray &bytes);

    static QByteArray byteOrderMark(Kind kind);
    static qsizetype unitSize(Kind kind);

    // Text without the byte-order mark.
    static QString decode(const QByteArray &bytes, Kind kind, const CodePage &codePage);
    // Each piece decoded on its own (the code page's converter opened once).
    static QStringList decode(const QList<QByteArray> &pieces, Kind kind, const CodePage &codePage);
    // complete is false when a character could not be written in the encoding.
    static QByteArray encode(const QString &text, Kind kind, const CodePage &codePage, bool *complete);
};
