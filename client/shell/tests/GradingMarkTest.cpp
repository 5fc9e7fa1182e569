#include "GradingMark.h"
#include "ForeignFileChange.h"
#include "RecordsTest.h"
#include "SilentStop.h"
#include "TSysMgr.h"

#include <QDateTime>
#include <QLabel>

namespace {

class GradingMarkTest : public RecordsTest
{
protected:
    void addFile(const QVariantMap &extra = {})
    {
        QVariantMap row = {{QStringLiteral("MID"), QStringLiteral("F1")},
                           {QStringLiteral("cFileName"), QStringLiteral("A.prj")},
                           {QStringLiteral("cFileExt"), QStringLiteral(".PRJ")},
                           {QStringLiteral("cFileType_"), QStringLiteral("Pattern")},
                           {QStringLiteral("cSort"), QStringLiteral("基本版")},
                           {QStringLiteral("cMaker"), QStringLiteral("u2")},
                           {QStringLiteral("cModifyMan"), QStringLiteral("u1")}};
        row.insert(extra);
        insertRow(QStringLiteral("TBX_File"), row);
    }
    bool mark()
    {
        bool marked = false;
        EXPECT_TRUE(RunUserOperation([&] { marked = MarkFileGraded(QStringLiteral("F1")); }));
        return marked;
    }
};

TEST_P(GradingMarkTest, MarksAPatternFileWithAHistoryCopy)
{
    addFile({{QStringLiteral("SerialNo"), 2}});
    ASSERT_TRUE(mark()) << boxTexts().join(u'\n').toStdString();
    EXPECT_TRUE(boxes.boxes.isEmpty());
    EXPECT_EQ(value(QStringLiteral("SELECT SerialNo FROM TBX_File")).toInt(), 3);
    EXPECT_EQ(value(QStringLiteral("SELECT cGradingMan FROM TBX_File")).toString(), QStringLiteral("u1"));
    EXPECT_EQ(value(QStringLiteral("SELECT cFileType_ FROM TBX_File")).toString(), QStringLiteral("Grading"));
    EXPECT_FALSE(value(QStringLiteral("SELECT tGradingDate FROM TBX_File")).isNull());
    EXPECT_EQ(
        count(QStringLiteral("TBX_File_Slave"), QStringLiteral("cBakupType = 'Grading' AND iFileVersion = 1 "
                                                               "AND SerialNo = 3 AND cGradingMan IS NULL")),
        1);
    EXPECT_TRUE(
        value(QStringLiteral("SELECT cBakMemo FROM TBX_File_Slave"))
            .toString()
            .startsWith(QStringLiteral("因[u1]对文件进行放码操作,系统自动产生更改管理记录\r\n时间：")));

    ASSERT_FALSE(mark());
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_TRUE(boxTexts().first().startsWith(QStringLiteral("所选文件已被[u1]于[")));
    EXPECT_TRUE(boxTexts().first().endsWith(QStringLiteral("]进行了放码标记")));
    EXPECT_EQ(value(QStringLiteral("SELECT SerialNo FROM TBX_File")).toInt(), 3);
}

TEST_P(GradingMarkTest, RefusalsWriteNothing)
{
    struct GradingMarkCase
    {
        const char *name;
        QVariantMap row;
        bool progressVersionControl;
        int catalogueText;
    };
    const GradingMarkCase cases[] = {
        {"layout file", {{QStringLiteral("cFileType_"), QStringLiteral("Layout")}}, false, 115},
        {"other extension", {{QStringLiteral("cFileExt"), QStringLiteral(".dxf")}}, false, 165},
        {"empty progress version", {{QStringLiteral("cSort"), QString()}}, true, 181},
    };
    for (const GradingMarkCase &c : cases) {
        SCOPED_TRACE(c.name);
        connection().execute(QStringLiteral("DELETE FROM TBX_File"));
        boxes.boxes.clear();
        addFile(c.row);
        setSystemFlag(QStringLiteral("b13"), c.progressVersionControl);
        EXPECT_FALSE(mark());
        ASSERT_EQ(boxes.boxes.size(), 1);
        EXPECT_EQ(boxes.boxes.first().first, MessageBoxPresenter::BoxKind::Warning);
        EXPECT_TRUE(boxTexts().first().startsWith(SysMgr().Text(c.catalogueText).section(u'%', 0, 0)));
        EXPECT_EQ(count(QStringLiteral("TBX_File_Slave")), 0);
        EXPECT_TRUE(value(QStringLiteral("SELECT cGradingMan FROM TBX_File")).isNull());
    }
    boxes.boxes.clear();
    bool marked = true;
    EXPECT_TRUE(RunUserOperation([&] { marked = MarkFileGraded(QStringLiteral("missing")); }));
    EXPECT_FALSE(marked);
    EXPECT_EQ(boxTexts(), QStringList{SysMgr().Text(43)});
}

TEST_P(GradingMarkTest, AFailedHistoryCopyKeepsTheFileUnmarked)
{
    addFile({{QStringLiteral("SerialNo"), 2}});
    failInsertsInto(QStringLiteral("TBX_File_Slave"));
    EXPECT_FALSE(RunUserOperation([] { MarkFileGraded(QStringLiteral("F1")); }));
    EXPECT_EQ(value(QStringLiteral("SELECT SerialNo FROM TBX_File")).toInt(), 2);
    EXPECT_TRUE(value(QStringLiteral("SELECT tGradingDate FROM TBX_File")).isNull());
    EXPECT_EQ(value(QStringLiteral("SELECT cFileType_ FROM TBX_File")).toString(), QStringLiteral("Pattern"));
}

TEST_P(GradingMarkTest, ForeignFileChangeAsksOnlyForOtherUsersFiles)
{
    addFile({{QStringLiteral("cMaker"), QStringLiteral("U1")}});
    QString memo = QStringLiteral("unchanged");
    EXPECT_TRUE(RunUserOperation(
        [&] { memo = ConfirmForeignFileChange(QStringLiteral("F1"), QStringLiteral("op")); }));
    EXPECT_TRUE(memo.isEmpty()) << "own file: no question, no memo";

    connection().execute(QStringLiteral("UPDATE TBX_File SET cMaker = 'u2'"));
    QString headline;
    AnswerNextDialog([&](QWidget *dialog) {
        headline = dialog->findChild<QLabel *>(QStringLiteral("cxLabel1"))->text();
        PressButton(dialog, QStringLiteral("cxButton1"));
    });
    ASSERT_TRUE(RunUserOperation(
        [&] { memo = ConfirmForeignFileChange(QStringLiteral("F1"), QStringLiteral("修改")); }));
    EXPECT_EQ(headline, QStringLiteral("修改"));
    const QStringList lines = memo.split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines.at(0), QStringLiteral("[操作]： 修改"));
    EXPECT_EQ(lines.at(1), QStringLiteral("[操作人]： u1"));
    EXPECT_TRUE(lines.at(2).startsWith(QStringLiteral("[时间]： ")));

    AnswerNextDialog([](QWidget *dialog) { PressButton(dialog, QStringLiteral("cxButton2")); });
    EXPECT_FALSE(
        RunUserOperation([] { ConfirmForeignFileChange(QStringLiteral("F1"), QStringLiteral("op")); }));

    EXPECT_TRUE(RunUserOperation(
        [&] { memo = ConfirmForeignFileChange(QStringLiteral("gone"), QStringLiteral("op")); }));
    EXPECT_TRUE(memo.isEmpty());
    EXPECT_EQ(boxTexts(), QStringList{SysMgr().Text(43)});
}

QELVO_BACKEND_TESTS(GradingMarkTest);

} // namespace
