#include "HandOverBlock.h"
#include "SecondStart.h"
#include "platform/NamedMemory.h"

#include <QtEndian>
#include <gtest/gtest.h>

namespace {

// Reads a slot's UTF-16 units straight from the block's bytes.
QString unitsAt(const QByteArray &bytes, int unit, int count)
{
    QString text;
    for (int i = 0; i < count; ++i)
        text.append(QChar(qFromLittleEndian<quint16>(bytes.constData() + 2 * (unit + i))));
    return text;
}

quint16 unitAt(const QByteArray &bytes, int unit)
{
    return qFromLittleEndian<quint16>(bytes.constData() + 2 * unit);
}

} // namespace

TEST(HandOverBlock, FullSlotsKeepTheirLayout)
{
    NamedMemory block;
    ASSERT_TRUE(block.create(QStringLiteral("HandOverBlockTest-full"), HandOverBlock::Size));
    const QString first(254, QChar(u'板'));
    const QString second(254, QLatin1Char('T'));
    ASSERT_TRUE(HandOverBlock::write(block, {first, second}));

    const QByteArray bytes = block.toByteArray();
    ASSERT_EQ(bytes.size(), 1020);
    EXPECT_EQ(unitsAt(bytes, 0, 254), first);
    EXPECT_EQ(unitAt(bytes, 254), 0);
    EXPECT_EQ(unitsAt(bytes, 255, 254), second);
    EXPECT_EQ(unitAt(bytes, 509), 0);

    const HandOverBlock::Request back = HandOverBlock::read(block);
    EXPECT_EQ(back.first, first);
    EXPECT_EQ(back.second, second);
}

TEST(HandOverBlock, ShortArgumentsStartEachSlot)
{
    NamedMemory block;
    ASSERT_TRUE(block.create(QStringLiteral("HandOverBlockTest-short"), HandOverBlock::Size));
    ASSERT_TRUE(HandOverBlock::write(block, {QStringLiteral("{A1B2}"), QStringLiteral("Template")}));
    const QByteArray bytes = block.toByteArray();
    EXPECT_EQ(unitsAt(bytes, 0, 6), QStringLiteral("{A1B2}"));
    EXPECT_EQ(unitAt(bytes, 6), 0);
    EXPECT_EQ(unitsAt(bytes, 255, 8), QStringLiteral("Template"));
    EXPECT_EQ(unitAt(bytes, 263), 0);
}

TEST(HandOverBlock, TooLongArgumentIsNotWrittenCut)
{
    NamedMemory block;
    ASSERT_TRUE(block.create(QStringLiteral("HandOverBlockTest-long"), HandOverBlock::Size));
    const HandOverBlock::Request tooLong{QString(255, QLatin1Char('x')), QStringLiteral("Material")};
    EXPECT_FALSE(HandOverBlock::fits(tooLong));
    EXPECT_FALSE(HandOverBlock::write(block, tooLong));
    EXPECT_EQ(HandOverBlock::read(block).first, QString());
}

TEST(SecondStart, DecidesByReLogAndArgumentCount)
{
    struct HandOverBlockCase
    {
        bool reLog;
        QStringList arguments;
        SecondStart::Action expected;
    };
    const HandOverBlockCase cases[] = {
        {false, {}, SecondStart::Action::WarnAlreadyRunning},
        {false, {QStringLiteral("\\None")}, SecondStart::Action::WarnAlreadyRunning},
        {false, {QStringLiteral("a"), QStringLiteral("b")}, SecondStart::Action::HandOver},
        {false,
         {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")},
         SecondStart::Action::WarnAlreadyRunning},
        {true, {}, SecondStart::Action::RunFullInstance},
        {true, {QStringLiteral("a"), QStringLiteral("b")}, SecondStart::Action::RunFullInstance},
    };
    for (const HandOverBlockCase &c : cases)
        EXPECT_EQ(SecondStart::decide(c.reLog, c.arguments), c.expected)
            << c.arguments.join(u' ').toStdString();
}

TEST(SecondStart, HandOverWithoutTargetSendsNothing)
{
    EXPECT_FALSE(SecondStart::handOver({QStringLiteral("key"), QStringLiteral("Template")}, 0));
    EXPECT_FALSE(SecondStart::handOver({QString(300, QLatin1Char('k')), QStringLiteral("Template")}, 12345));
}
