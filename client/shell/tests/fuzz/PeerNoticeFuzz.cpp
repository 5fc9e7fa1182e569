// Peer notices: any text (the input as UTF-16, lone surrogates included) as notice text,
// receiver and kind. The records keep their sizes, and each field holds the bytes of the
// longest start of its text, cut between whole characters, that fits.
#include "FuzzTarget.h"
#include "PeerNoticeRecords.h"
#include "platform/CodePage.h"

#include <cstdio>
#include <cstdlib>

namespace {

const CodePage &Page()
{
    static const CodePage page("GB18030"); // four-byte characters as well
    return page;
}

void Require(bool condition, const char *what)
{
    if (!condition) {
        std::fprintf(stderr, "peer_notice_fuzz: %s\n", what);
        std::abort();
    }
}

// The field at offset holds a start of text, cut between whole characters, that fits and that
// the next character would overflow.
void RequireField(const QByteArray &record, int offset, int maxBytes, const QString &text)
{
    const int length = quint8(record.at(offset));
    Require(length <= maxBytes, "a field is longer than its room");
    const QByteArray field = record.mid(offset + 1, length);
    Require(record.mid(offset + 1 + length, maxBytes - length).count('\0') == maxBytes - length,
            "a field is not zero-filled");
    qsizetype at = 0;
    QByteArray start;
    while (at < text.size()) {
        const qsizetype next =
            text.at(at).isHighSurrogate() && at + 1 < text.size() && text.at(at + 1).isLowSurrogate()
                ? at + 2
                : at + 1;
        const QByteArray longer = Page().fromUnicode(text.left(next));
        if (longer.size() > maxBytes)
            break;
        start = longer;
        at = next;
    }
    Require(field == start, "a field is not the longest start of its text that fits");
}

} // namespace

QList<QByteArray> FuzzSeeds()
{
    QList<QByteArray> seeds;
    for (const QString &text :
         {QStringLiteral("文件已更新，请查看"), QString(130, QChar(0x5F20)),
          QStringLiteral("a") + QString::fromUtf16(u"\U0001F600") + QStringLiteral("b")}) {
        QByteArray seed(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
        seeds.append(seed);
    }
    return seeds;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text(reinterpret_cast<const QChar *>(data), qsizetype(size / 2));
    const QString receiver = text.left(40);
    const QString kind = text.right(12);
    const QByteArray notice = PeerNoticeRecords::notice(text, receiver, kind, Page());
    Require(notice.size() == PeerNoticeRecords::HeaderSize + 2 * PeerNoticeRecords::BodySize,
            "the notice is not three records");
    RequireField(notice, PeerNoticeRecords::KindOffset, PeerNoticeRecords::KindBytes, kind);
    RequireField(notice, PeerNoticeRecords::ReceiverOffset, PeerNoticeRecords::ReceiverBytes, receiver);
    RequireField(notice, PeerNoticeRecords::HeaderSize, PeerNoticeRecords::TextBytes, text);
    return 0;
}
