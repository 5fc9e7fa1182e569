/*
 * Builds the notice in memory as fixed-size records: each starts zero-filled, then its fields are
 * written over the zeros at their offsets. A whole notice is 188 + 256 + 256 = 700 bytes whatever
 * the text lengths.
 */
#include "PeerNoticeRecords.h"

#include "platform/CodePage.h"

namespace {

// A length byte and at most maxBytes of text at offset; a cut never splits a character.
void PutShortString(QByteArray &record, int offset, const QString &text, int maxBytes,
                    const CodePage &codePage)
{
    // The limit counts encoded bytes, not characters: six characters of two bytes each make 12, so
    // a 10-byte field keeps five of them.
    QByteArray bytes = codePage.fromUnicode(text);
    if (bytes.size() > maxBytes) {
        QString cut = text;
        while (!cut.isEmpty() && codePage.fromUnicode(cut).size() > maxBytes)
            cut.chop(1);
        bytes = codePage.fromUnicode(cut);
    }
    // maxBytes must stay below 256 for the length to fit its byte. The replacement is as long as
    // what it replaces, so later offsets do not move.
    record[offset] = static_cast<char>(bytes.size());
    record.replace(offset + 1, bytes.size(), bytes);
}

} // namespace

QByteArray PeerNoticeRecords::header(const QString &kind, const QString &receiver, const CodePage &codePage)
{
    QByteArray record(HeaderSize, '\0');
    PutShortString(record, KindOffset, kind, KindBytes, codePage);
    PutShortString(record, ReceiverOffset, receiver, ReceiverBytes, codePage);
    return record;
}

QByteArray PeerNoticeRecords::body(const QString &text, bool first, const CodePage &codePage)
{
    QByteArray record(BodySize, '\0');
    PutShortString(record, 0, text, TextBytes, codePage);
    // The length is byte 0 and the text ends at byte 254 at the latest, just before the flag.
    record[FlagOffset] = first ? '\1' : '\0';
    return record;
}

QByteArray PeerNoticeRecords::notice(const QString &text, const QString &receiver, const QString &kind,
                                     const CodePage &codePage)
{
    return header(kind, receiver, codePage) + body(text, true, codePage) + body(text, false, codePage);
}
