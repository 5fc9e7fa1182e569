/*
 * Checks named shared memory blocks: their bytes, their text slots, their lifetime and who can see
 * them. Helper processes write or read a block under a name made unique for the test, while the
 * test holds, opens or releases the same name. A block lives as long as someone holds it, so the
 * order of release() calls and helper exits decides what each later open() finds.
 */
#include "NamedMemory.h"
#include "HelperProcess.h"
#include "TestNames.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Byte i is (i * 7 + 3) mod 256, so it starts 3, 10, 17. As 7 is odd, the values repeat only after
// 256 bytes, and shifted or missing bytes show up.
QByteArray pattern(qsizetype size)
{
    QByteArray bytes(size, '\0');
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = char((i * 7 + 3) & 0xFF);
    return bytes;
}

} // namespace

TEST(NamedMemory, BlockWrittenByAnotherProcessIsReadByteForByteAndGoneAfterItExits)
{
    const QString name = uniqueName(QStringLiteral("QELVOPenrodToBrisk"));
    const QByteArray bytes = pattern(1020);
    HelperProcess writer;
    ASSERT_TRUE(writer.start({QStringLiteral("memory-write"), name, QStringLiteral("1020"), bytes.toHex()}));
    // The helper reports "ready" after it has filled the block, so opening earlier could find no
    // block or unfinished contents.
    ASSERT_EQ(writer.readLine(), "ready");

    NamedMemory reader;
    ASSERT_TRUE(reader.open(name)) << reader.errorString().toStdString();
    EXPECT_EQ(reader.size(), 1020);
    EXPECT_EQ(reader.toByteArray(), bytes);
    EXPECT_EQ(reader.data(), nullptr) << "opened read-only";
    // The reader has to let go first; as a remaining holder it would keep the block alive after
    // the writer exits.
    reader.release();

    ASSERT_TRUE(writer.finish());
    EXPECT_FALSE(reader.open(name));
    EXPECT_TRUE(reader.notFound());
    EXPECT_FALSE(reader.errorString().isEmpty());
}

TEST(NamedMemory, BlockOfAKilledOwnerIsGone)
{
    const QString name = uniqueName(QStringLiteral("S_DATA"));
    HelperProcess writer;
    // Only the first byte is set, to 0xFF. If the killed owner's block survived, the check for all
    // zeros below would fail.
    ASSERT_TRUE(
        writer.start({QStringLiteral("memory-write"), name, QStringLiteral("7172"), QStringLiteral("ff")}));
    ASSERT_EQ(writer.readLine(), "ready");
    writer.kill();

    NamedMemory block;
    EXPECT_FALSE(block.open(name));
    ASSERT_TRUE(block.create(name, 7172));
    EXPECT_FALSE(block.alreadyExisted());
    EXPECT_EQ(block.toByteArray(), QByteArray(7172, '\0'));
}

TEST(NamedMemory, TextSlotsKeepTheUtf16LayoutAcrossProcesses)
{
    const QString name = uniqueName(QStringLiteral("QELVOPenrodToBrisk"));
    NamedMemory block;
    ASSERT_TRUE(block.create(name, 1020));
    // Two slots of 255 UTF-16 units take 510 bytes each and fill the 1020 bytes. The return value
    // counts the units of text without the closing zero.
    EXPECT_EQ(block.writeText(0, QStringLiteral("K1"), 255), 2);
    EXPECT_EQ(block.writeText(510, QStringLiteral("Template"), 255), 8);

    QByteArray expected(1020, '\0');
    // The length is given because the text contains zero bytes. The literal is split before the 1,
    // since "\01" would be read as a single octal escape.
    expected.replace(0, 4,
                     QByteArray("K\0"
                                "1\0",
                                4));
    expected.replace(510, 16, QByteArray("T\0e\0m\0p\0l\0a\0t\0e\0", 16));
    EXPECT_EQ(block.toByteArray(), expected);
    EXPECT_EQ(HelperProcess::run({QStringLiteral("memory-read"), name}), expected.toHex());

    // 254 units and the closing zero fill a slot exactly. The zeros sit at bytes 508 and 1018, and
    // the second text must not touch the first slot.
    const QString full(254, QChar(0x4E2D));
    EXPECT_EQ(block.writeText(0, full, 255), 254);
    EXPECT_EQ(block.writeText(510, full, 255), 254);
    EXPECT_EQ(block.readText(0, 255), full);
    EXPECT_EQ(block.readText(510, 255), full);
    const QByteArray raw = block.toByteArray();
    EXPECT_EQ(raw.mid(508, 2), QByteArray(2, '\0'));
    EXPECT_EQ(raw.mid(1018, 2), QByteArray(2, '\0'));
    EXPECT_EQ(raw.mid(0, 2), QByteArray("\x2D\x4E", 2)) << "little-endian units";
}

TEST(NamedMemory, WriteTextCutsLongTextsAndRefusesSlotsOutsideTheBlock)
{
    NamedMemory block;
    ASSERT_TRUE(block.create(uniqueName(QStringLiteral("slots")), 64));
    // One character outside the basic plane, stored as two UTF-16 units.
    const QString pair = QString::fromUcs4(U"\U0001F600");
    // A slot of 8 units holds 7 units of text and a zero. After "abcdef" only half of the pair
    // would fit, so 6 units are written; after "abcde" it fits whole. A 2-unit slot at byte 60
    // ends at 64 and fits, while one at 62 would end at 66 and is refused with -1.
    const struct
    {
        QString text;
        qsizetype offset;
        qsizetype slotUnits;
        qsizetype written;
        QString readBack;
    } cases[] = {
        {QStringLiteral("abc"), 0, 8, 3, QStringLiteral("abc")},
        {QStringLiteral("abcdefg"), 0, 8, 7, QStringLiteral("abcdefg")},
        {QStringLiteral("abcdefgh"), 0, 8, 7, QStringLiteral("abcdefg")},
        {QStringLiteral("abcdef") + pair, 0, 8, 6, QStringLiteral("abcdef")},
        {QStringLiteral("abcde") + pair, 0, 8, 7, QStringLiteral("abcde") + pair},
        {QString(), 16, 8, 0, QString()},
        {QStringLiteral("x"), 60, 2, 1, QStringLiteral("x")},
        {QStringLiteral("x"), 62, 2, -1, QString()},
        {QStringLiteral("x"), -2, 2, -1, QString()},
        {QStringLiteral("x"), 0, 0, -1, QString()},
    };
    for (const auto &c : cases) {
        // A non-zero filling, so that zeros found after the text must come from writeText().
        std::fill(block.data(), block.data() + block.size(), uchar(0xAA));
        EXPECT_EQ(block.writeText(c.offset, c.text, c.slotUnits), c.written) << c.text.toStdString();
        EXPECT_EQ(block.readText(c.offset, c.slotUnits), c.readBack) << c.text.toStdString();
        if (c.written >= 0) {
            // With 3 units written into a slot of 8, this takes the 10 bytes from offset 6.
            const QByteArray tail =
                block.toByteArray().mid(c.offset + 2 * c.written, 2 * (c.slotUnits - c.written));
            EXPECT_EQ(tail, QByteArray(tail.size(), '\0'))
                << "zeros after the text: " << c.text.toStdString();
        }
    }
}

TEST(NamedMemory, LastHolderRemovesTheBlock)
{
    const QString name = uniqueName(QStringLiteral("QELVOUSER"));
    NamedMemory owner;
    ASSERT_TRUE(owner.create(name, 7244));
    owner.data()[0] = 1;

    NamedMemory second;
    ASSERT_TRUE(second.create(name, 7244));
    EXPECT_TRUE(second.alreadyExisted());
    EXPECT_EQ(second.constData()[0], 1);
    // Asking for more than the existing 7244 bytes fails, and notFound() tells this case from a
    // missing block.
    NamedMemory tooLarge;
    EXPECT_FALSE(tooLarge.create(name, 8000));
    EXPECT_FALSE(tooLarge.notFound()) << "it exists, smaller";

    // The creator is not special: the block stays while second holds it, and goes when reader and
    // second have both let go.
    owner.release();
    NamedMemory reader;
    ASSERT_TRUE(reader.open(name, NamedMemory::Access::ReadWrite));
    EXPECT_EQ(reader.constData()[0], 1);
    reader.release();
    second.release();
    EXPECT_FALSE(reader.open(name));
    EXPECT_FALSE(reader.create(name, 0));
    EXPECT_FALSE(reader.create(QString(), 16));
}

TEST(NamedMemory, OnlyTheOwningUserMayOpenIt)
{
    const QString name = uniqueName(QStringLiteral("QELVO"));
    NamedMemory block;
    ASSERT_TRUE(block.create(name, 16));
    // Linux shows POSIX shared memory under /dev/shm. systemName() brings its own leading slash.
    const QByteArray path = "/dev/shm" + NamedMemory::systemName(name);
    struct stat st;
    ASSERT_EQ(::stat(path.constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(st.st_uid, ::geteuid());
}

TEST(NamedMemory, BlocksOfAnotherRuntimeFolderAreNotSeen)
{
    const QString name = uniqueName(QStringLiteral("QELVOSession"));
    NamedMemory block;
    ASSERT_TRUE(block.create(name, 16));

    QTemporaryDir otherSession;
    ASSERT_TRUE(otherSession.isValid());
    const QByteArray savedRuntime = qgetenv("XDG_RUNTIME_DIR");
    // The runtime folder takes part in finding a block, so another folder hides this one although
    // it is still held. The checks up to the restoring line are EXPECTs, which do not leave the
    // test early.
    qputenv("XDG_RUNTIME_DIR", otherSession.path().toLocal8Bit());
    NamedMemory other;
    EXPECT_FALSE(other.open(name));
    EXPECT_TRUE(other.notFound());
    qputenv("XDG_RUNTIME_DIR", savedRuntime);

    NamedMemory same;
    EXPECT_TRUE(same.open(name));
}
