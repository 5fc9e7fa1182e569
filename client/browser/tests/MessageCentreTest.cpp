#include "MessageCentre.h"
#include "BrowseListPane.h"
#include "BrowserDemoTest.h"
#include "ClientDataSet.h"
#include "DetailFrmControls.h"
#include "GridColumns.h"
#include "MessageButtons.h"
#include "MessageGridDelegate.h"
#include "NeighbourWindows.h"
#include "PageCountWait.h"
#include "TDetailFrm.h"
#include "platform/ado/Connection.h"

#include <QComboBox>
#include <QDateTime>
#include <QListWidget>
#include <QStandardItemModel>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>
#include <QUuid>

#include <memory>

using namespace Qt::Literals::StringLiterals;
using namespace qelvo::db::DemoBrowserRows;

namespace {

const QString Transfer = QString::fromLatin1(MessageButtons::Transfer);
const QString Delete = QString::fromLatin1(MessageButtons::Delete);

class MessageCentreTest : public BrowserDemoTest
{
protected:
    void SetUp() override
    {
        BrowserDemoTest::SetUp();
        m_savedAsk = Neighbours().askYesCancel;
        Neighbours().askYesCancel = [this](const QString &text) {
            questions << text;
            return answer;
        };
    }
    void TearDown() override
    {
        window.reset();
        Neighbours().askYesCancel = m_savedAsk;
        BrowserDemoTest::TearDown();
    }
    TDetailFrm &open()
    {
        window = std::make_unique<TDetailFrm>(data(), DetailFrmContext{});
        window->SwitchFunction(u"_lbbtn_Blog"_s);
        return *window;
    }
    int buttonImage() const { return window->controls()._lbbtn_Blog->property("LargeImage").toInt(); }
    QString serverNow() { return value(u"SELECT "_s + connection().dialect().serverTime()).toString(); }
    QString addMessage(const QString &side, const QString &receiver, const QString &destKey, int hintType = 0)
    {
        const QString key = QUuid::createUuid().toString().toUpper();
        insertRow(u"MessageCenter"_s, {{u"MID"_s, key},
                                       {u"cDestFunc"_s, side},
                                       {u"cSrcFunc"_s, side},
                                       {u"cDestMID"_s, destKey},
                                       {u"cReceiver"_s, receiver},
                                       {u"cContent"_s, u"消息"_s},
                                       {u"tMakeDate"_s, serverNow()},
                                       {u"bViewed"_s, 0},
                                       {u"iHintType"_s, hintType}});
        return key;
    }
    bool viewed(const QString &key)
    {
        return value(u"SELECT bViewed FROM MessageCenter WHERE MID = ?"_s, {key}).toBool();
    }
    bool rowBold(int row)
    {
        const QTreeView *table = window->controls().cxGrid8->tableView();
        return window->messageCentre().todayDelegate()->isBold(table->model()->index(row, 0));
    }

    std::unique_ptr<TDetailFrm> window;
    QStringList questions;
    bool answer = true;

private:
    std::function<bool(const QString &)> m_savedAsk;
};

TEST_P(MessageCentreTest, TodaysMessagesOnlyAndThePastThreeDaysBeside)
{
    TDetailFrm &frm = open();
    const auto u1Plate = [](const MessageGroup &g) {
        return QLatin1String(g.receiver) == "u1"_L1 && QLatin1String(g.side) == "Plate"_L1;
    };
    EXPECT_EQ(frm.Qry_Msg().recordCount(),
              demoMessages([&](const MessageGroup &g) { return u1Plate(g) && g.madeDay == 0; }));
    EXPECT_EQ(frm.Qry_MsgHistory().recordCount(), demoMessages([&](const MessageGroup &g) {
                  return u1Plate(g) && g.madeDay < 0 && g.madeDay >= -3;
              }));
    EXPECT_EQ(frm.controls().dxNavBar2->currentRow(), 1);
    EXPECT_EQ(frm.controls().messageKinds.at(0)->property("ImageIndex").toInt(), 4);
    EXPECT_EQ(buttonImage(), 18);
}

TEST_P(MessageCentreTest, AClickUnboldsItsRowAndTheLastUnreadResetsTheButton)
{
    TDetailFrm &frm = open();
    ClientDataSet &today = frm.Qry_Msg();
    QList<int> unread;
    for (int row = 0; row < today.recordCount(); ++row) {
        const bool read = today.value(row, today.fieldIndex(u"bViewed"_s)).toBool();
        EXPECT_EQ(rowBold(row), !read) << row;
        if (!read)
            unread << row;
    }
    ASSERT_GT(unread.size(), 1);
    for (qsizetype i = 0; i < unread.size(); ++i) {
        ASSERT_TRUE(today.moveTo(unread.at(i)));
        const QString key = today.field(u"MID"_s).toText();
        frm.messageCentre().cxGrid8DBTableView1CellClick(u"cContent"_s);
        EXPECT_TRUE(viewed(key));
        EXPECT_FALSE(rowBold(unread.at(i)));
        EXPECT_EQ(buttonImage(), i + 1 < unread.size() ? 18 : 0) << i;
    }
}

TEST_P(MessageCentreTest, JumpWithoutTheRightWarnsAndLeavesTheMessageUnread)
{
    const struct
    {
        const char *user;
        int mode;
        const char *side;
        const char *button;
        QString warning;
    } cases[] = {
        {"u2", 2, "Template", "_lbbtn_Template", u"您不具有操作板单信息的权限, 无法继续操作"_s},
        {"u1", 1, "Plate", "_lbbtn_CAD", u"您不具有操作版型开发的权限, 无法继续操作"_s},
    };
    for (const auto &c : cases) {
        loginAs(QString::fromLatin1(c.user), c.mode);
        const QString message = addMessage(QString::fromLatin1(c.side), QString::fromLatin1(c.user), u"X"_s);
        TDetailFrm &frm = open();
        frm.controls().bar->findChild<QToolButton *>(QString::fromLatin1(c.button))->setEnabled(false);
        ASSERT_TRUE(frm.Qry_Msg().locate({u"MID"_s}, {message}));
        const qsizetype boxes = boxTexts().size();
        frm.messageCentre().cxGrid8DBTableView1CellClick(Transfer);
        EXPECT_EQ(boxTexts().mid(boxes), QStringList{c.warning}) << c.user;
        EXPECT_FALSE(viewed(message)) << c.user;
        EXPECT_EQ(frm.currentFunction(), 0);
    }
}

TEST_P(MessageCentreTest, JumpOpensTheFileListAtTheRowOnItsPageAndMarksTheMessageRead)
{
    const QString file = value(u"SELECT MID FROM TBX_File WHERE cMaker = 'u1' AND cFileExt = '.prj' "
                               "AND cType <> 'Draw' ORDER BY MID DESC"_s)
                             .toString();
    ASSERT_FALSE(file.isEmpty());
    const QString message = addMessage(u"Plate"_s, u"u1"_s, file);
    TDetailFrm &frm = open();
    ASSERT_TRUE(frm.Qry_Msg().locate({u"MID"_s}, {message}));
    frm.messageCentre().cxGrid8DBTableView1CellClick(Transfer);
    EXPECT_EQ(frm.currentFunction(), 1);
    EXPECT_EQ(frm.lastLink(), 0);
    // The row on a later page is found once the list is counted.
    ASSERT_TRUE(WaitForPageCounts(frm));
    EXPECT_EQ(frm.ADOQuery3().field(u"MID"_s).toText(), file);
    EXPECT_GT(frm.controls().cxComboBox4->currentIndex(), 0) << "the last key stands on a later page";
    EXPECT_TRUE(viewed(message));
}

TEST_P(MessageCentreTest, DeleteAsksAndCancelKeepsTheRow)
{
    TDetailFrm &frm = open();
    ClientDataSet &today = frm.Qry_Msg();
    ASSERT_TRUE(today.locate({u"bViewed"_s}, {false}));
    const QString key = today.field(u"MID"_s).toText();
    const int rows = today.recordCount();
    answer = false;
    frm.messageCentre().cxGrid8DBTableView1CellClick(Delete);
    EXPECT_EQ(questions.value(0), u"\r\n您确定要执行删除操作吗？"_s);
    EXPECT_EQ(count(u"MessageCenter"_s, u"MID = ?"_s, {key}), 1);
    EXPECT_EQ(today.recordCount(), rows);
    EXPECT_FALSE(viewed(key)) << "a delete never marks the message read";
    answer = true;
    frm.messageCentre().cxGrid8DBTableView1CellClick(Delete);
    EXPECT_EQ(count(u"MessageCenter"_s, u"MID = ?"_s, {key}), 0);
    EXPECT_EQ(today.recordCount(), rows - 1);

    ClientDataSet &past = frm.Qry_MsgHistory();
    ASSERT_TRUE(past.first());
    const QString old = past.field(u"MID"_s).toText();
    const int image = buttonImage();
    frm.messageCentre().cxGrid9DBTableView1CellClick(u"cContent"_s);
    EXPECT_EQ(count(u"MessageCenter"_s, u"MID = ?"_s, {old}), 1) << "only the delete column deletes";
    frm.messageCentre().cxGrid9DBTableView1CellClick(Delete);
    EXPECT_EQ(count(u"MessageCenter"_s, u"MID = ?"_s, {old}), 0);
    EXPECT_EQ(buttonImage(), image);
}

TEST_P(MessageCentreTest, NoticeKindsFilterTodaysList)
{
    const QString silent = addMessage(u"Plate"_s, u"u1"_s, u"X"_s, 3);
    TDetailFrm &frm = open();
    const int all = frm.Qry_Msg().recordCount();
    MessageCentre &centre = frm.messageCentre();
    centre.Img_1Click(3);
    ASSERT_EQ(frm.Qry_Msg().recordCount(), 1);
    EXPECT_EQ(frm.Qry_Msg().field(u"MID"_s).toText(), silent);
    EXPECT_EQ(frm.controls().messageKinds.at(3)->property("ImageIndex").toInt(), 7);
    EXPECT_EQ(frm.controls().messageKinds.at(0)->property("ImageIndex").toInt(), 0);
    centre.Img_1Click(1);
    EXPECT_EQ(frm.Qry_Msg().recordCount(), 0);
    centre.Img_1Click(0);
    EXPECT_EQ(frm.Qry_Msg().recordCount(), all);
}

QELVO_BACKEND_TESTS(MessageCentreTest);

} // namespace

TEST(MessageGridDelegateTest, BoldFollowsTheReadColumnWhenTheColumnsChange)
{
    QStandardItemModel model(0, 2);
    model.setHeaderData(0, Qt::Horizontal, u"cContent"_s, GridColumns::NameRole);
    model.setHeaderData(1, Qt::Horizontal, u"bViewed"_s, GridColumns::NameRole);
    model.appendRow({new QStandardItem(u"hello"_s), new QStandardItem(u"否"_s)});
    model.appendRow({new QStandardItem(u"seen"_s), new QStandardItem(u"是"_s)});
    MessageGridDelegate delegate(true, u"否"_s);
    EXPECT_TRUE(delegate.isBold(model.index(0, 0)));
    EXPECT_FALSE(delegate.isBold(model.index(1, 0)));

    model.insertColumn(0, {new QStandardItem(u"是"_s), new QStandardItem(u"否"_s)});
    model.setHeaderData(0, Qt::Horizontal, u"cTitle"_s, GridColumns::NameRole);
    EXPECT_TRUE(delegate.isBold(model.index(0, 0))) << "the read column moved to 2";
    EXPECT_FALSE(delegate.isBold(model.index(1, 0)));

    QStandardItemModel other(1, 1);
    other.setHeaderData(0, Qt::Horizontal, u"cContent"_s, GridColumns::NameRole);
    EXPECT_FALSE(delegate.isBold(other.index(0, 0))) << "a model without the read column";
}
