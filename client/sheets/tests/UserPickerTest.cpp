/*
 * Runs the user picker against a small set of stored users and checks which of them it lists for a
 * function and what name a pick returns. The fixture fills SysUserDef and JqEmployee before a test
 * starts, and listed() opens a picker directly to read its rows, while the pick test goes through
 * the modal PickUser with a prepared answer. A separate plain test checks the alpha of the loading
 * splash and needs no database.
 */
#include "ClientDataSet.h"
#include "SheetsTest.h"
#include "TSysUserFrm.h"
#include "TWaitLoadingFrm.h"

#include <QCheckBox>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

class UserPickerTest : public SheetsTest
{
protected:
    void SetUp() override
    {
        SheetsTest::SetUp();
        // A return or skip inside the base SetUp does not end this override, so its outcome is
        // tested before the connection is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        // The numbers act as bit sets: 6 is 4 + 2, so u3 shares bit 4 with u4 (Template) and alone
        // has bit 2 (Plate), while u2 alone has bit 1 (Design). NULL and 0 match no function.
        const QList<std::pair<QString, QVariant>> users{
            {u"u1"_s, QVariant()}, {u"u2"_s, 1}, {u"u3"_s, 6}, {u"u4"_s, 4}, {u"u5"_s, 0}};
        connection().execute(u"DELETE FROM SysUserDef"_s);
        for (const auto &[code, functions] : users) {
            insertRow(u"SysUserDef"_s,
                      {{u"cUserCode"_s, code},
                       {u"cUserName"_s, u"Name "_s + code},
                       {u"cEmpCode"_s, code == u"u5"_s ? QVariant() : u"{E-"_s + code + u"}"_s},
                       {u"iHelpUserTabRight"_s, functions}});
            // u5 gets neither an employee code nor an employee row, which proves that a user
            // without a department is still listed, as "u5/".
            if (code != u"u5"_s)
                insertRow(u"JqEmployee"_s,
                          {{u"MID"_s, u"{E-"_s + code + u"}"_s}, {u"cPrimDept"_s, u"D-"_s + code}});
        }
    }
    // The users the picker lists for the function, with their departments.
    QStringList listed(const QString &function, QString *checkText = nullptr)
    {
        TSysUserFrm picker(services());
        picker.sFunction = function;
        picker.show();
        QStringList rows;
        ClientDataSet &users = picker.Qry_User();
        for (int row = 0; row < users.recordCount(); ++row)
            rows << users.value(row, users.fieldIndex(u"cUserCode"_s)).toString() + u"/"_s +
                        users.value(row, users.fieldIndex(u"cPrimDept"_s)).toString();
        // The check box shows only when a function is given and stays disabled, so the user cannot
        // lift the restriction. Its caption is handed back only if it is ticked.
        if (checkText) {
            EXPECT_EQ(picker.cxCheckBox1()->isVisibleTo(&picker), !function.isEmpty());
            EXPECT_FALSE(picker.cxCheckBox1()->isEnabled());
            *checkText = picker.cxCheckBox1()->isChecked() ? picker.cxCheckBox1()->text() : QString();
        }
        return rows;
    }
};

TEST_P(UserPickerTest, UsersAreListedByWorkFunction)
{
    QString check;
    EXPECT_EQ(listed(QString(), &check),
              (QStringList{u"u1/D-u1"_s, u"u2/D-u2"_s, u"u3/D-u3"_s, u"u4/D-u4"_s, u"u5/"_s}));
    EXPECT_EQ(listed(u"Template"_s, &check), (QStringList{u"u3/D-u3"_s, u"u4/D-u4"_s}));
    EXPECT_EQ(check, u"只显示具有【板单信息】功能的用户"_s);
    EXPECT_EQ(listed(u"Design"_s), QStringList{u"u2/D-u2"_s});
    EXPECT_EQ(listed(u"Plate"_s), QStringList{u"u3/D-u3"_s});
}

TEST_P(UserPickerTest, ThePickGivesTheChosenUsersNameOrNothing)
{
    // The answer must be registered before PickUser, whose modal loop would otherwise wait for
    // input. The Template list is u3, u4, so last() lands on u4.
    AnswerNextDialog(
        [](QWidget *dialog) {
            auto *picker = static_cast<TSysUserFrm *>(dialog);
            picker->Qry_User().last();
            PressButton(dialog, u"cxButton1"_s);
        },
        "TSysUserFrm");
    EXPECT_EQ(TSysUserFrm::PickUser(services(), nullptr, u"Template"_s, u"板单后续跟进人(制单人)选择"_s),
              u"Name u4"_s);
    AnswerNextDialog([](QWidget *dialog) { PressButton(dialog, u"cxButton2"_s); }, "TSysUserFrm");
    EXPECT_EQ(TSysUserFrm::PickUser(services(), nullptr, QString(), QString()), QString());
    // With the rights of all users at 0 the Design list is empty, and confirming it must give an
    // empty name.
    connection().execute(u"UPDATE SysUserDef SET iHelpUserTabRight = 0"_s);
    AnswerNextDialog([](QWidget *dialog) { PressButton(dialog, u"cxButton1"_s); }, "TSysUserFrm");
    EXPECT_EQ(TSysUserFrm::PickUser(services(), nullptr, u"Design"_s, QString()), QString()) << "no row";
}

QELVO_BACKEND_TESTS(UserPickerTest);

TEST(WaitLoadingSplashTest, ThePicturesTransparentPixelsStaySeeThrough)
{
    TWaitLoadingFrm splash;
    const QImage &picture = splash.picture();
    ASSERT_EQ(picture.size(), QSize(244, 46));
    EXPECT_EQ(qAlpha(picture.pixel(0, 0)), 0) << "a corner is a hole";
    EXPECT_GT(qAlpha(picture.pixel(122, 23)), 200);
    EXPECT_TRUE(splash.testAttribute(Qt::WA_TranslucentBackground));
    EXPECT_TRUE(splash.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(splash.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    splash.showNow();
    // Grabbing the shown widget tests the painting too, not just the source picture.
    const QImage shown = splash.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(qAlpha(shown.pixel(0, 0)), 0);
}

} // namespace
