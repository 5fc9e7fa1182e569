#include "MessageFrame.h"

#include <gtest/gtest.h>

TEST(MessageFrame, RequestsKeepEveryField)
{
    const WindowMessage messages[] = {
        {WM_SHEET_REQUEST, 0, 0, {}},
        {WM_TRACE_TEXT, -1, std::numeric_limits<qint64>::max(),
         QStringLiteral("UPDATE TBX_File SET cFileName = ?")},
        {0xFFFFFFFFu, std::numeric_limits<qint64>::min(), 1, QString::fromUcs4(U"\U0001F600 文字")},
    };
    for (const MessageFrame::Kind kind : {MessageFrame::Kind::Send, MessageFrame::Kind::Post}) {
        for (const WindowMessage &message : messages) {
            const QByteArray frame = MessageFrame::encodeRequest(kind, message) + "next";
            MessageFrame::Kind decodedKind;
            WindowMessage decoded;
            qsizetype size = 0;
            ASSERT_EQ(MessageFrame::decodeRequest(frame, &decodedKind, &decoded, &size),
                      MessageFrame::Decoded::Complete);
            EXPECT_EQ(decodedKind, kind);
            EXPECT_EQ(decoded.message, message.message);
            EXPECT_EQ(decoded.wParam, message.wParam);
            EXPECT_EQ(decoded.lParam, message.lParam);
            EXPECT_EQ(decoded.text, message.text);
            EXPECT_EQ(size, frame.size() - 4);
        }
    }
}

TEST(MessageFrame, LayoutIsLittleEndian)
{
    const QByteArray frame =
        MessageFrame::encodeRequest(MessageFrame::Kind::Post, {WM_SHEET_SHOWN, 2, 3, QStringLiteral("A")});
    EXPECT_EQ(frame.toHex(), "514f574d"
                             "02000000"
                             "c6040000"
                             "0200000000000000"
                             "0300000000000000"
                             "01000000"
                             "4100");
    EXPECT_EQ(MessageFrame::encodeReply(-1).toHex(), "514f5752"
                                                     "00000000"
                                                     "ffffffffffffffff");
}

TEST(MessageFrame, ShortOrBrokenInputIsNeverTakenForAMessage)
{
    const QByteArray good = MessageFrame::encodeRequest(MessageFrame::Kind::Send,
                                                        {WM_OPEN_LAUNCH_ARGS, 0, 0, QStringLiteral("xy")});
    QByteArray badKind = good;
    badKind[4] = 3;
    QByteArray hugeText = good;
    hugeText.replace(28, 4, QByteArray("\x01\x00\x80\x00", 4));
    const struct
    {
        QByteArray input;
        MessageFrame::Decoded expected;
    } cases[] = {
        {QByteArray(), MessageFrame::Decoded::Incomplete},
        {good.left(3), MessageFrame::Decoded::Incomplete},
        {good.left(MessageFrame::HeaderSize), MessageFrame::Decoded::Incomplete},
        {good.left(good.size() - 1), MessageFrame::Decoded::Incomplete},
        {QByteArray("HTTP/1.1 200 OK"), MessageFrame::Decoded::Malformed},
        {badKind, MessageFrame::Decoded::Malformed},
        {hugeText, MessageFrame::Decoded::Malformed},
        {good, MessageFrame::Decoded::Complete},
    };
    for (const auto &c : cases) {
        MessageFrame::Kind kind;
        WindowMessage message;
        qsizetype size = 0;
        EXPECT_EQ(MessageFrame::decodeRequest(c.input, &kind, &message, &size), c.expected)
            << c.input.toHex().data();
    }
    qint64 result = 0;
    EXPECT_EQ(MessageFrame::decodeReply(MessageFrame::encodeReply(5).left(15), &result),
              MessageFrame::Decoded::Incomplete);
    EXPECT_EQ(MessageFrame::decodeReply(good, &result), MessageFrame::Decoded::Malformed);
}
