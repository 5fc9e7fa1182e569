/*
 * Saves, reloads and damages part containers and compares them down to the byte. A CQoPartFile is
 * named by OpenContainer, with 1 for a new container and 0 for one read from disk, and only then
 * can it be saved or deleted. The version and head texts of the file header live in statics of
 * CQoVersionManage that all containers share, so reading one file changes what the next save
 * writes. Damage is told apart by place: a broken header fails silently, while a broken part list
 * also shows a message.
 */
#include "CQoPartFile.h"
#include "PartTestHome.h"
#include "kernel/CZqCurve.h"
#include "kernel/CZqPartDatas.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Returns a heap part for AddPart, with one segment from (x, 0) to (x + 10, 5).
CZqPartDatas *MakePart(const QString &name, double x)
{
    auto *part = new CZqPartDatas;
    part->SetPartName(name);
    CZqCurve curve(CZqCurve::StylePolyline, 0, 1.0, 0);
    curve.Add(CZqPoint(x, 0, 0), 1);
    curve.Add(CZqPoint(x + 10, 5, 0), 1);
    part->AddData(curve.Clone());
    return part;
}

} // namespace

class PartFileTest : public PartTestHome
{
protected:
    // The header texts are static and some tests load files that change them. Without this reset
    // the bytes of a saved container would depend on which test ran before.
    void SetUp() override
    {
        PartTestHome::SetUp();
        CQoVersionManage::s_m_strQelvoVersionFile = CQoVersionManage::sc_m_strQelvoVersionCurrent;
        CQoVersionManage::s_strFileHead = CQoPartFile::sc_strExtName;
    }
    static QByteArray ReadAllData(const char *name)
    {
        return ReadAll(QStringLiteral(QELVO_TEST_DATA "/") + name);
    }
    // An empty tail gives part_dir/name.qoprt, a tail of 2 gives part_dir2/name.qoprt. Passing
    // both values to one arg call keeps a percent mark in the name from being taken for a
    // placeholder.
    QString ContainerPath(const QString &name, const QString &tail = {}) const
    {
        return Home(QStringLiteral("part_dir%1/%2.qoprt").arg(tail, name));
    }
};

TEST_F(PartFileTest, EmptyContainerIsTheHeaderAndAZeroCount)
{
    CQoPartFile file;
    ASSERT_EQ(file.OpenContainer(QStringLiteral("empty"), 1), 1);
    ASSERT_EQ(file.SaveContainer(), 1);
    const QByteArray bytes = ReadAll(ContainerPath(QStringLiteral("empty")));
    // Each text is a 3-byte mark, a length byte and two bytes per character: 4 + 14, 4 + 22 and 4
    // + 10 bytes for lengths 7, 11 and 5. The texts thus start at 0, 18 and 44, and the 4-byte
    // part count sits at 58, which makes 62.
    ASSERT_EQ(bytes.size(), 62);
    EXPECT_EQ(bytes, ReadAllData("empty.qoprt"));
    // The fields at the offsets of the header table.
    EXPECT_EQ(bytes.mid(0, 4), QByteArray::fromHex("fffeff07"));
    EXPECT_EQ(bytes.mid(18, 4), QByteArray::fromHex("fffeff0b"));
    EXPECT_EQ(bytes.mid(44, 4), QByteArray::fromHex("fffeff05"));
    EXPECT_EQ(bytes.mid(58), QByteArray(4, '\0'));
}

TEST_F(PartFileTest, ThreePartsReloadInOrderAndEmptyPartsAreDropped)
{
    {
        // The writing object lives in its own block and is gone before the second one reads the
        // file.
        CQoPartFile file;
        file.OpenContainer(QStringLiteral("buttons"), 1);
        ASSERT_EQ(file.AddPart(MakePart(QStringLiteral("一"), 0)), 1);
        ASSERT_EQ(file.AddPart(MakePart(QStringLiteral("二"), 20)), 1);
        // A part with a name but no elements is accepted into the list and left out on saving:
        // four parts go in, three come back.
        auto *empty = new CZqPartDatas;
        empty->SetPartName(QStringLiteral("empty"));
        ASSERT_EQ(file.AddPart(empty), 1);
        ASSERT_EQ(file.AddPart(MakePart(QStringLiteral("三"), 40)), 1);
        // MakePart sets no container name, so this one was given by AddPart.
        EXPECT_EQ(file.GetPartPtr(0)->GetContainerName(), QStringLiteral("buttons"));
        ASSERT_EQ(file.SaveContainer(), 1);
    }
    // Hidden files are listed too, so a leftover temporary file with a leading dot would be
    // counted.
    EXPECT_TRUE(QDir(Home(QStringLiteral("part_dir"))).entryList(QDir::Files | QDir::Hidden).size() == 1)
        << "no temporary file left behind";
    CQoPartFile file;
    ASSERT_EQ(file.IsExistContainer(QStringLiteral("buttons")), 1);
    ASSERT_EQ(file.OpenContainer(QStringLiteral("buttons"), 0), 1);
    EXPECT_EQ(file.GetContainerName(), QStringLiteral("buttons"));
    ASSERT_EQ(file.GetPartNum(), 3);
    const QString names[] = {QStringLiteral("一"), QStringLiteral("二"), QStringLiteral("三")};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(file.GetPartPtr(i)->GetPartName(), names[i]);
        EXPECT_EQ(file.GetPartPtr(i)->GetObjectNum(), 1);
    }
    // An index one past the end gives null.
    EXPECT_EQ(file.GetPartPtr(3), nullptr);
    EXPECT_TRUE(m_messages.isEmpty());
}

TEST_F(PartFileTest, ListMembers)
{
    CQoPartFile file;
    EXPECT_EQ(file.CheckPeiJianNameExsit(QString()), 1);
    EXPECT_EQ(file.OpenContainer(QStringLiteral("new"), 1), 1);
    EXPECT_FALSE(QFileInfo::exists(ContainerPath(QStringLiteral("new"))))
        << "a new container touches no disk";
    CZqPartDatas *part = MakePart(QStringLiteral("扣"), 0);
    EXPECT_EQ(file.AddPart(part), 1);
    // The same pointer is refused a second time, so the list holds a part once.
    EXPECT_EQ(file.AddPart(part), 0);
    EXPECT_EQ(file.GetPartNum(), 1);
    EXPECT_EQ(file.IsExistPart(part), 1);
    EXPECT_EQ(file.CheckPeiJianNameExsit(QStringLiteral("扣")), 1);
    // Names are compared exactly; a trailing space makes a different name.
    EXPECT_EQ(file.CheckPeiJianNameExsit(QStringLiteral("扣 ")), 0);
    file.SetFixCode(QStringLiteral("A1"), QStringLiteral("007"));
    // The change shows through the pointer that was added, so the list holds the part itself and
    // not a copy.
    EXPECT_EQ(part->m_strClassCode, QStringLiteral("A1"));
    EXPECT_EQ(part->m_strFixNumber, QStringLiteral("007"));
    CZqPartDatas stranger;
    // A part that is not in the list is turned down.
    EXPECT_EQ(file.RemovePart(&stranger), 0);
    // The literal 0 is an index here, not a null pointer. On an empty list the same call gives 0.
    EXPECT_EQ(file.RemovePart(0), 1);
    EXPECT_EQ(file.GetPartNum(), 0);
    EXPECT_EQ(file.RemovePart(0), 0);
}

TEST_F(PartFileTest, SaveAndDeleteNeedAName)
{
    CQoPartFile file;
    // No container has been opened, so there is no name to build a path from.
    EXPECT_EQ(file.SaveContainer(), 0);
    EXPECT_EQ(file.DeleteContainerFile(), 0);
    file.OpenContainer(QStringLiteral("gone"), 1);
    ASSERT_EQ(file.SaveContainer(), 1);
    EXPECT_EQ(file.DeleteContainerFile(), 1);
    EXPECT_EQ(file.IsExistContainer(QStringLiteral("gone")), 0);
}

TEST_F(PartFileTest, FolderTailsNameThePartFolders)
{
    const char *folders[] = {"part_dir", "part_dir1", "part_dir2", "part_dir3", "part_dir4", "part_dir5"};
    for (unsigned tail = 0; tail <= 5; ++tail) {
        CQoPartFile file(tail);
        // Tail 0 means no suffix, not the digit 0.
        EXPECT_EQ(file.GetMyFolderTail(), tail == 0 ? QString() : QString::number(tail));
        // Checked before anything is opened or saved: constructing the object already makes the
        // folder.
        EXPECT_TRUE(QFileInfo(Home(QLatin1String(folders[tail]))).isDir()) << folders[tail];
        file.OpenContainer(QStringLiteral("c"), 1);
        ASSERT_EQ(file.SaveContainer(), 1);
        EXPECT_TRUE(QFileInfo::exists(Home(QLatin1String(folders[tail]) + QStringLiteral("/c.qoprt"))));
    }
}

TEST_F(PartFileTest, UnreadableFilesLoadAsZeroWithoutMessage)
{
    CQoPartFile file;
    EXPECT_EQ(file.OpenContainer(QStringLiteral("missing"), 0), 0);
    // The first header text alone takes 18 bytes, so 10 bytes end in the middle of it.
    ASSERT_TRUE(WriteAll(ContainerPath(QStringLiteral("short")), ReadAllData("empty.qoprt").left(10)));
    EXPECT_EQ(file.OpenContainer(QStringLiteral("short"), 0), 0);
    EXPECT_EQ(file.GetContainerName(), QString());
    EXPECT_TRUE(m_messages.isEmpty());
    // The header texts are replaced by a successful read; the failed ones above left the values
    // from SetUp.
    EXPECT_EQ(CQoVersionManage::s_m_strQelvoVersionFile, QStringLiteral("1.0.0.1")) << "header statics kept";
    EXPECT_EQ(file.OpenDXFResource(Home(QStringLiteral("nothing.qoprt"))), 0);
}

TEST_F(PartFileTest, DamagedPartListIsReportedAndTheLoadFails)
{
    // The first 58 bytes are the three header texts; what each case appends starts at the part
    // count.
    const QByteArray header = ReadAllData("empty.qoprt").left(58);
    struct PartFileCase
    {
        const char *name;
        QByteArray bytes;
    };
    // The header is intact in each case. The count has two of its four bytes, or is 0x7FFFFFFF in
    // little-endian order, or is 1 with just four bytes of part data, or is 1 with sixteen bytes
    // that start no part.
    const PartFileCase cases[] = {
        {"count cut short", header + QByteArray("\x01\x00", 2)},
        {"count beyond the file", header + QByteArray::fromHex("ffffff7f")},
        {"part frame cut short", header + QByteArray::fromHex("01000000") + QByteArray("PART", 4)},
        {"part of another kind", header + QByteArray::fromHex("01000000") + QByteArray(16, 'x')},
    };
    for (const PartFileCase &c : cases) {
        // Cleared for each case, because the check below wants exactly one message.
        m_messages.clear();
        ASSERT_TRUE(WriteAll(ContainerPath(QStringLiteral("bad")), c.bytes));
        CQoPartFile file;
        // A part is already in the list, so the zero afterwards shows that a failed load drops
        // earlier parts as well.
        file.AddPart(MakePart(QStringLiteral("old"), 0));
        EXPECT_EQ(file.OpenContainer(QStringLiteral("bad"), 0), 0) << c.name;
        EXPECT_EQ(file.GetPartNum(), 0) << c.name;
        EXPECT_EQ(m_messages, QStringList{QStringLiteral("文件格式错误，程序将退出")}) << c.name;
    }
}

TEST_F(PartFileTest, NegativeCountReadsNoParts)
{
    // The bytes fe ff ff ff are -2 as a signed little-endian number. Such a count loads as an
    // empty container with result 1, unlike the too large positive count, which fails.
    ASSERT_TRUE(WriteAll(ContainerPath(QStringLiteral("neg")),
                         ReadAllData("empty.qoprt").left(58) + QByteArray::fromHex("feffffff")));
    CQoPartFile file;
    EXPECT_EQ(file.OpenContainer(QStringLiteral("neg"), 0), 1);
    EXPECT_EQ(file.GetPartNum(), 0);
    EXPECT_TRUE(m_messages.isEmpty());
}

TEST_F(PartFileTest, TheLastHeaderReadIsWrittenBack)
{
    QByteArray other = ReadAllData("empty.qoprt");
    // Byte 4 is the low byte of the first character, right after the mark and length. The third
    // text starts at 44, so its first character is at 48.
    other[4] = '9'; // "9.0.0.1"
    other[44 + 4] = 'Q';
    ASSERT_TRUE(WriteAll(Home(QStringLiteral("other.qoprt")), other));
    CQoPartFile file;
    ASSERT_EQ(file.OpenDXFResource(Home(QStringLiteral("other.qoprt"))), 1);
    EXPECT_EQ(CQoVersionManage::s_m_strQelvoVersionFile, QStringLiteral("9.0.0.1"));
    // A second object does the saving, which shows that the header travels through the shared
    // statics and not through the object that read it.
    CQoPartFile copy;
    copy.OpenContainer(QStringLiteral("copy"), 1);
    ASSERT_EQ(copy.SaveContainer(), 1);
    EXPECT_EQ(ReadAll(ContainerPath(QStringLiteral("copy"))), other);
}

TEST_F(PartFileTest, AnsiTextsInTheHeaderAreRead)
{
    // The same header with byte texts (no wide mark).
    QByteArray ansi;
    // A byte text is its length in one byte followed by that many characters, so the three take 8,
    // 12 and 6 bytes. The version differs from the one SetUp sets, so the last check proves that
    // it came from the file.
    for (const char *text : {"1.0.0.2", "20.12.07.09", "qoprt"})
        ansi += char(qstrlen(text)) + QByteArray(text);
    ansi += QByteArray(4, '\0');
    ASSERT_TRUE(WriteAll(ContainerPath(QStringLiteral("ansi")), ansi));
    CQoPartFile file;
    EXPECT_EQ(file.OpenContainer(QStringLiteral("ansi"), 0), 1);
    EXPECT_EQ(CQoVersionManage::s_m_strQelvoVersionFile, QStringLiteral("1.0.0.2"));
}

TEST_F(PartFileTest, NamesThatLeaveTheFolderAreRefused)
{
    // A file beside the folder that a name with a path must not reach.
    const QString outside = Home(QStringLiteral("x.qoprt"));
    {
        CQoPartFile file;
        ASSERT_EQ(file.OpenContainer(QStringLiteral("x"), 1), 1);
        ASSERT_EQ(file.SaveContainer(), 1);
        // A valid container is placed where "../x" would lead from part_dir. A refusal then cannot
        // be due to a missing or unreadable file.
        ASSERT_TRUE(QFile::copy(ContainerPath(QStringLiteral("x")), outside));
    }
    for (const char *name : {"../x", "..\\x", "a/b", "..", ""}) {
        const QString typed = QString::fromLatin1(name);
        CQoPartFile file;
        EXPECT_FALSE(CQoPartFile::IsContainerName(typed)) << name;
        EXPECT_EQ(file.OpenContainer(typed, 0), 0) << name;
        // Creating is refused as well as loading, and the name stays empty, so the save and delete
        // below have nothing to act on.
        EXPECT_EQ(file.OpenContainer(typed, 1), 0) << name;
        EXPECT_TRUE(file.GetContainerName().isEmpty()) << name;
        EXPECT_EQ(file.SaveContainer(), 0) << name;
        EXPECT_EQ(file.IsExistContainer(typed), 0) << name;
        EXPECT_EQ(file.DeleteContainerFile(), 0) << name;
    }
    EXPECT_TRUE(QFileInfo::exists(outside));
    // Spaces, dots inside a name and non-Latin letters remain allowed.
    EXPECT_TRUE(CQoPartFile::IsContainerName(QStringLiteral("扣具 A.1")));
}
