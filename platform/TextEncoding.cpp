#include "TextEncoding.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace {

QStringConverter::Encoding unicodeEncoding(TextEncoding::Kind kind)
{
    switch (kind) {
    case TextEncoding::Utf16Le:
        return QStringConverter::Utf16LE;
    case TextEncoding::Utf16Be:
        return QStringConverter::Utf16BE;
    default:
        return QStringConverter::Utf8;
    }
}

bool isValidUtf8(const QByteArray &bytes)
{
    QStringDecoder decoder(QStringConverter::Utf8);
    const QString text = decoder.decode(bytes);
    return !decoder.hasError();
}

bool hasNonAscii(const QByteArray &bytes)
{
    for (const char c : bytes) {
        if (uchar(c) >= 0x80)
            return true;
    }
    return false;
}

} // namespace

TextEncoding::Kind TextEncoding::detect(const QByteArray &bytes)
{
    for (const Kind kind : {Utf8Bom, Utf16Le, Utf16Be}) {
        if (bytes.startsWith(byteOrderMark(kind)))
            return kind;
    }
    return hasNonAscii(bytes) && isValidUtf8(bytes) ? Utf8 : Ansi;
}

QByteArray TextEncoding::byteOrderMark(Kind kind)
{
    switch (kind) {
    case Utf8Bom:
        return QByteArray("\xEF\xBB\xBF", 3);
    case Utf16Le:
        return QByteArray("\xFF\xFE", 2);
    case Utf16Be:
        return QByteArray("\xFE\xFF", 2);
    default:
        return {};
    }
}

qsizetype TextEncoding::unitSize(Kind kind)
{
    return kind == Utf16Le || kind == Utf16Be ? 2 : 1;
}

QString TextEncoding::decode(const QByteArray &bytes, Kind kind, const CodePage &codePage)
{
    if (kind == Ansi)
        return codePage.toUnicode(bytes);
    QStringDecoder decoder(unicodeEncoding(kind), QStringConverter::Flag::ConvertInitialBom);
    return decoder.decode(bytes);
}

QStringList TextEncoding::decode(const QList<QByteArray> &pieces, Kind kind, const CodePage &codePage)
{
    if (kind == Ansi)
        return codePage.toUnicode(pieces);
    QStringList texts;
    texts.reserve(pieces.size());
    for (const QByteArray &bytes : pieces)
        texts.append(decode(bytes, kind, codePage));
    return texts;
}

QByteArray TextEncoding::encode(const QString &text, Kind kind, const CodePage &codePage, bool *complete)
{
    if (kind == Ansi)
        return codePage.fromUnicode(text, complete);
    QStringEncoder encoder(unicodeEncoding(kind));
    const QByteArray bytes = encoder.encode(text);
    if (complete)
        *complete = !encoder.hasError();
    return bytes;
}
