/*
 * Checks the window in which fresh uploads are bound to sheets, by working it with the mouse and
 * then counting rows in the file storage table. The fixture stores two sheets and six uploads and
 * opens the window on three of them. Bindings chosen in the grid stay in the window until OK is
 * confirmed, so the tests look at the table both before and after an answer. Questions are
 * answered from the fixture's list, which has to be filled before the button is pressed.
 */
#include "SheetsTest.h"
#include "TDataModule2.h"
#include "TUploadAccessoryFrm.h"
#include "UploadedAttachmentGrid.h"
#include "platform/ado/Connection.h"

#include <QCheckBox>
#include <QFrame>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// Three attachments u1 uploaded today ({U1} with a category), beside uploads of u1 from
// yesterday and of u2 from today; sheet A-2 has an attachment, A-1 none.
class UploadAccessoryTest : public SheetsTest
{
protected:
    void SetUp() override
    {
        // The base can skip or fail without leaving this function, so that is checked before
        // anything is inserted.
        SheetsTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        addSheet(u"{S1}"_s, u"A-1"_s, u"ST-1"_s);
        addSheet(u"{S2}"_s, u"A-2"_s, u"ST-2"_s);
        addUploads();
    }
    void addUploads()
    {
        // The table is emptied first, so a test can call this again to restore the uploads an
        // earlier case deleted.
        connection().execute(u"DELETE FROM jqerppictur.JqFileStorage"_s);
        // The dates are built from the server's clock, not this machine's. {U1} at 00:00:01 today
        // and {OLD} at 23:59:59 yesterday lie two seconds apart on either side of midnight, which
        // pins down where today begins.
        const QDateTime now = data().ADOConnection1().serverTime();
        upload(u"{HAS}"_s, u"u1"_s, now, u"{S2}"_s);
        upload(u"{U1}"_s, u"u1"_s, QDateTime(now.date(), QTime(0, 0, 1)), {}, u"尺码表"_s);
        upload(u"{U2}"_s, u"u1"_s, now);
        upload(u"{U3}"_s, u"u1"_s, now);
        upload(u"{OLD}"_s, u"u1"_s, QDateTime(now.date().addDays(-1), QTime(23, 59, 59)));
        upload(u"{OTHER}"_s, u"u2"_s, now);
    }
    void upload(const QString &key, const QString &user, const QDateTime &date, const QString &owner = {},
                const QString &category = {})
    {
        // An upload without an owner is stored with LID as NULL, not as an empty text, because the
        // tests count unbound uploads with IS NULL.
        insertRow(u"jqerppictur.JqFileStorage"_s, {{u"MID"_s, key},
                                                   {u"LID"_s, owner.isEmpty() ? QVariant() : QVariant(owner)},
                                                   {u"FileName"_s, key + u".doc"_s},
                                                   {u"FileType"_s, u".doc"_s},
                                                   {u"FileUser"_s, user},
                                                   {u"FileDate"_s, date},
                                                   {u"cType"_s, category}});
    }
    std::unique_ptr<TUploadAccessoryFrm> open()
    {
        auto window =
            std::make_unique<TUploadAccessoryFrm>(services(), QStringList{u"{U1}"_s, u"{U2}"_s, u"{U3}"_s});
        window->show();
        return window;
    }
    static QStringList sheetsListed(TUploadAccessoryFrm &window)
    {
        QStringList numbers;
        for (int row = 0; row < window.cxGrid2()->rowCount(); ++row)
            numbers << window.cxGrid2()->item(row, 0)->text();
        return numbers;
    }
    // Drops down the sheets in the row's "绑定板单" cell and double-clicks the sheet.
    static void bind(TUploadAccessoryFrm &window, int row, const QString &sheetNo)
    {
        UploadedAttachmentGrid *grid = window.cxGrid1();
        const QRect cell =
            grid->visualItemRect(grid->item(row, grid->columnOf(UploadedAttachmentGrid::SheetNo)));
        // One click on the cell has to drop the sheets down; the double click further on has to
        // choose one and close the panel again. A failed ASSERT leaves only this helper.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
        ASSERT_TRUE(window.sheetPanel()->isVisible());
        QTableWidget *sheets = window.cxGrid2();
        // Finds only sheets listed at the moment, so a sheet hidden by the check box cannot be
        // bound.
        const QList<QTableWidgetItem *> found = sheets->findItems(sheetNo, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        const QPoint at = sheets->visualItemRect(found.first()).center();
        QTest::mouseClick(sheets->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(sheets->viewport(), Qt::LeftButton, {}, at);
        EXPECT_FALSE(window.sheetPanel()->isVisible());
    }
    QString sheetNoShown(TUploadAccessoryFrm &window, int row)
    {
        UploadedAttachmentGrid *grid = window.cxGrid1();
        return grid->item(row, grid->columnOf(UploadedAttachmentGrid::SheetNo))->text();
    }
    int stored(const QString &condition) { return count(u"jqerppictur.JqFileStorage"_s, condition); }
};

TEST_P(UploadAccessoryTest, TwoOfThreeBoundTheThirdDeletedOnOk)
{
    auto window = open();
    EXPECT_FALSE(window->sheetPanel()->isVisible());
    EXPECT_EQ(sheetsListed(*window), (QStringList{u"A-1"_s, u"A-2"_s}));
    window->cxCheckBox1()->click();
    EXPECT_EQ(sheetsListed(*window), QStringList{u"A-1"_s}) << "A-2 has an attachment; uploads have no owner";
    // Rows 0, 1 and 2 are {U1}, {U2} and {U3}. With the box ticked only A-1 is listed, so it is
    // unticked before A-2 is bound.
    bind(*window, 0, u"A-1"_s);
    bind(*window, 2, u"A-1"_s);
    window->cxCheckBox1()->click();
    bind(*window, 1, u"A-2"_s);
    EXPECT_EQ(sheetNoShown(*window, 1), u"A-2"_s);
    QTest::mouseClick(window->cxGrid1()->clearButton(2), Qt::LeftButton);
    EXPECT_EQ(sheetNoShown(*window, 2), QString());

    answers = {false};
    PressButton(window.get(), u"cxButton1"_s);
    EXPECT_TRUE(window->isVisible());
    // The five are the three opened uploads, {OLD} and {OTHER}; only {HAS} has an owner. Answering
    // no has stored none of the bindings.
    EXPECT_EQ(stored(u"LID IS NULL"_s), 5) << "nothing stored";
    answers = {true};
    PressButton(window.get(), u"cxButton1"_s);
    EXPECT_EQ(window->result(), QDialog::Accepted);
    const QString question = u"\r\n"_s + window->Ary_Txt.value(0);
    EXPECT_EQ(questions, (QStringList{question, question}));
    EXPECT_EQ(window->boundCount(), 2);
    EXPECT_EQ(window->boundKeys(), (QStringList{u"{U1}"_s, u"{U2}"_s}));
    EXPECT_EQ(stored(u"MID = '{U1}' AND LID = '{S1}' AND cMemo IS NULL AND cType = '尺码表'"_s), 1);
    EXPECT_EQ(stored(u"MID = '{U2}' AND LID = '{S2}' AND cMemo IS NULL"_s), 1);
    // Its binding was cleared before OK, so the confirmed OK deletes it, while the uploads the
    // window was not opened on remain.
    EXPECT_EQ(stored(u"MID = '{U3}'"_s), 0);
    EXPECT_EQ(stored(u"MID IN ('{OLD}', '{OTHER}', '{HAS}')"_s), 3);
}

TEST_P(UploadAccessoryTest, OnlyCancelWithYesDeletesTodaysUnboundUploadsOfTheUser)
{
    const struct
    {
        const char *name;
        QList<bool> answers; // none: Esc
        bool deleted;
    } cases[] = {{"Cancel, Yes", {true}, true}, {"Cancel, No", {false}, false}, {"Esc", {}, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        questions.clear();
        // Stored afresh for each case, since the first one deletes the three uploads.
        addUploads();
        auto window = open();
        bind(*window, 0, u"A-1"_s);
        if (c.answers.isEmpty()) {
            QTest::keyClick(window->cxGrid1(), Qt::Key_Escape);
        } else {
            answers = c.answers;
            PressButton(window.get(), u"cxButton2"_s);
        }
        // Cancel asks once whatever the answer, and Esc asks nothing.
        EXPECT_EQ(questions.size(), c.answers.size());
        // Only the no keeps the window open; Esc closes it and leaves the uploads in place.
        EXPECT_EQ(window->isVisible(), c.answers == QList<bool>{false});
        EXPECT_EQ(stored(u"MID IN ('{U1}', '{U2}', '{U3}')"_s), c.deleted ? 0 : 3);
        // The one owned row is {HAS}, so the binding made in the grid was dropped in all three
        // cases.
        EXPECT_EQ(stored(u"LID IS NOT NULL"_s), 1) << "no binding stored";
        EXPECT_EQ(stored(u"MID IN ('{OLD}', '{OTHER}', '{HAS}')"_s), 3);
    }
}

QELVO_BACKEND_TESTS(UploadAccessoryTest);

} // namespace
