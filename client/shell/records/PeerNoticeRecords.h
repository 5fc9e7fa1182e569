#pragma once

#include <QByteArray>
#include <QString>

class CodePage;

// The three records of a peer notice, byte for byte: a 188-byte header naming the kind
// and the receiver, then a 256-byte body sent twice (flag 1, then flag 0). Texts are
// short strings (a length byte, then the ANSI bytes, cut to the field), zero-filled.
class PeerNoticeRecords
{
public:
    static constexpr int HeaderSize = 188;
    static constexpr int BodySize = 256;
    static constexpr int KindOffset = 36;
    static constexpr int KindBytes = 10;
    static constexpr int ReceiverOffset = 117;
    static constexpr int ReceiverBytes = 30;
    static constexpr int TextBytes = 254;
    static constexpr int FlagOffset = 255;

    static QByteArray header(const QString &kind, const QString &receiver, const CodePage &codePage);
    static QByteArray body(const QString &text, bool first, const CodePage &codePage);
    // Header, first body, second body.
    static QByteArray notice(const QString &text, const QString &receiver, const QString &kind,
                             const CodePage &codePage);
};
