/*
 * Drives the login window with simulated keys and clicks against a user table holding one user,
 * "admin". An accepted login fills the state in the data module and adds the name to history.dat,
 * whereas a refusal or cancellation leaves DBName empty. Message boxes are collected in boxes
 * instead of being shown, so a test can compare their kind and text. The window reads its language
 * file, the name history and the distributor data while it is constructed, which is why tests
 * prepare those files first.
 */
#include "LoginHistory.h"
#include "TLoginFrm.h"
#include "UserTablesTest.h"
#include "platform/IniFile.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {

class LoginWindowTest : public UserTablesTest
{
protected:
    void SetUp() override
    {
        UserTablesTest::SetUp();
        // The base SetUp may have skipped or failed, and then there is no database to add the user
        // to.
        if (IsSkipped() || HasFatalFailure())
            return;
        // The last two numbers are the rights that a login has to bring back as UserRights and
        // UserRights2.
        addUser(QStringLiteral("admin"), QStringLiteral("s3cret"), 65534, 6);
    }

    // Types the name and password and clicks the login label; the boxes shown meanwhile.
    void login(TLoginFrm &window, const QString &name, const QString &password)
    {
        // Emptied for each attempt, so the boxes found afterwards belong to this one alone.
        boxes.boxes.clear();
        // keyClicks adds to the text already present, so both fields are cleared before typing.
        // This lets one window serve several attempts.
        window.cxComboBox1->setEditText(QString());
        window.cxTextEdit2->clear();
        QTest::keyClicks(window.cxComboBox1->lineEdit(), name);
        QTest::keyClicks(window.cxTextEdit2, password);
        QTest::mouseClick(window.lblLogin, Qt::LeftButton);
    }

    // The file the window itself uses, so a test can prepare it beforehand or read it afterwards.
    QString historyPath() const { return QDir(programFolder()).filePath(QStringLiteral("history.dat")); }
};

TEST_P(LoginWindowTest, RightPasswordFillsTheLoginState)
{
    TLoginFrm window(module());
    window.show();
    // Spaces around the password do not prevent the login, yet cUserPassword keeps the text
    // exactly as typed.
    login(window, QStringLiteral("admin"), QStringLiteral("  s3cret "));
    EXPECT_TRUE(boxes.boxes.isEmpty());
    EXPECT_EQ(window.result(), QDialog::Accepted);
    TDataModule2 &state = module();
    EXPECT_EQ(state.DBName, QStringLiteral("Brisk"));
    EXPECT_EQ(state.SelDB, QStringLiteral("标准数据库"));
    EXPECT_EQ(state.cUser, QStringLiteral("admin"));
    EXPECT_EQ(state.cUserCode, QStringLiteral("admin"));
    EXPECT_EQ(state.cUserPassword, QStringLiteral("  s3cret "));
    EXPECT_EQ(state.UserRights, 65534u);
    EXPECT_EQ(state.UserRights2, 6u);
    EXPECT_EQ(state.LoginMode, 1);
    EXPECT_EQ(LoginHistory(historyPath()).names(), QStringList{QStringLiteral("admin")});
}

TEST_P(LoginWindowTest, RefusalsKeepTheWindowOpen)
{
    struct LoginWindowCase
    {
        const char *name;
        const char *password;
        int message;
    };
    // message is an index into Ary_Txt. A password of spaces counts as empty and gives 3, an
    // unknown user gives 5, and a wrong password gives 6; "S3CRET" shows that the case of the
    // password matters.
    const LoginWindowCase cases[] = {
        {"", "s3cret", 2},       {"admin", "", 3},       {"admin", "   ", 3},
        {"nobody", "s3cret", 5}, {"admin", "S3CRET", 6}, {"admin", "s3cre", 6},
    };
    // The same window takes all six attempts, so a refusal must leave it open and usable.
    TLoginFrm window(module());
    window.show();
    for (const LoginWindowCase &c : cases) {
        login(window, QString::fromUtf8(c.name), QString::fromUtf8(c.password));
        ASSERT_EQ(boxes.boxes.size(), 1) << c.name << "/" << c.password;
        EXPECT_EQ(boxes.boxes.first().first, MessageBoxPresenter::BoxKind::Warning);
        // The box text starts with a line break that is not part of the Ary_Txt entry.
        EXPECT_EQ(boxes.boxes.first().second, QStringLiteral("\n") + window.Ary_Txt.at(c.message));
        EXPECT_TRUE(window.isVisible());
    }
    // Six refusals in a row have neither changed the login state nor created the history file.
    EXPECT_TRUE(module().DBName.isEmpty());
    EXPECT_FALSE(QFile::exists(historyPath()));
}

TEST_P(LoginWindowTest, UserCodeInOtherCaseLogsInAsTheStoredUser)
{
    TLoginFrm window(module());
    window.show();
    // The user is found regardless of case. cUser keeps the typed spelling, while cUserCode takes
    // the one stored in the table.
    login(window, QStringLiteral("ADMIN"), QStringLiteral("s3cret"));
    EXPECT_TRUE(boxes.boxes.isEmpty());
    EXPECT_EQ(window.result(), QDialog::Accepted);
    EXPECT_EQ(module().cUser, QStringLiteral("ADMIN"));
    EXPECT_EQ(module().cUserCode, QStringLiteral("admin"));
}

TEST_P(LoginWindowTest, RememberedNamesAreOfferedOnce)
{
    const LoginHistory history(historyPath());
    history.remember(QStringLiteral("admin"));
    // Gets its own line in the file, but the combo box folds it into "admin": three lines, two
    // entries.
    history.remember(QStringLiteral("Admin"));
    history.remember(QStringLiteral("lisi"));
    TLoginFrm window(module());
    ASSERT_EQ(window.cxComboBox1->count(), 2);
    EXPECT_EQ(window.cxComboBox1->itemText(0), QStringLiteral("admin"));
    EXPECT_EQ(window.cxComboBox1->itemText(1), QStringLiteral("lisi"));
    window.show();
    login(window, QStringLiteral("admin"), QStringLiteral("s3cret"));
    EXPECT_EQ(window.result(), QDialog::Accepted);
    QFile file(historyPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Logging in under a name already in the file appends nothing, so the three lines from the
    // start remain.
    EXPECT_EQ(file.readAll().count('\n'), 3);
}

TEST_P(LoginWindowTest, CancelLabelAndEscapeRefuseTheLogin)
{
    {
        TLoginFrm window(module());
        window.show();
        QTest::mouseClick(window.lblCancel, Qt::LeftButton);
        EXPECT_EQ(window.result(), QDialog::Rejected);
        EXPECT_FALSE(window.isVisible());
    }
    {
        TLoginFrm window(module());
        window.show();
        // Escape goes to the window itself and ends with the same result as the cancel label.
        QTest::keyClick(&window, Qt::Key_Escape);
        EXPECT_EQ(window.result(), QDialog::Rejected);
    }
    EXPECT_TRUE(module().DBName.isEmpty());
}

TEST_P(LoginWindowTest, EnterInThePasswordFieldLogsIn)
{
    TLoginFrm window(module());
    window.show();
    QTest::keyClicks(window.cxComboBox1->lineEdit(), QStringLiteral("admin"));
    QTest::keyClicks(window.cxTextEdit2, QStringLiteral("s3cret"));
    // Return in the password field does the work of a click on lblLogin.
    QTest::keyClick(window.cxTextEdit2, Qt::Key_Return);
    EXPECT_EQ(window.result(), QDialog::Accepted);
}

TEST_P(LoginWindowTest, UpdateAnnouncementClosesTheWindow)
{
    TLoginFrm window(module());
    window.show();
    // These two messages are answered with 0 and otherwise ignored, even when one is repeated: no
    // box appears and the window stays open.
    EXPECT_EQ(window.handleMessage({WM_UPDATE_NONE, 0, 0, {}}), 0);
    EXPECT_EQ(window.handleMessage({WM_UPDATE_NONE, 0, 0, {}}), 0);
    EXPECT_EQ(window.handleMessage({WM_UPDATE_UNREACHABLE, 0, 0, {}}), 0);
    EXPECT_TRUE(boxes.boxes.isEmpty());
    EXPECT_TRUE(window.isVisible());

    // An available update shows one information box and then closes the window as if the login had
    // been cancelled.
    window.handleMessage({WM_UPDATE_AVAILABLE, 0, 0, {}});
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_EQ(boxes.boxes.first().first, MessageBoxPresenter::BoxKind::Information);
    EXPECT_EQ(boxes.boxes.first().second,
              QStringLiteral("[发现新版本]\n\r为了不影响自动更新,系统将自动关闭此程序!"));
    EXPECT_EQ(window.result(), QDialog::Rejected);
    EXPECT_FALSE(window.isVisible());
}

TEST_P(LoginWindowTest, WindowIsShapedAndAddressable)
{
    TLoginFrm window(module());
    EXPECT_GT(window.handle(), 0);
    EXPECT_FALSE(window.mask().isEmpty());
    // The mask cuts off the corner pixel but covers the centre, so the window is not a plain
    // rectangle.
    EXPECT_FALSE(window.mask().contains(QPoint(0, 0)));
    EXPECT_TRUE(window.mask().contains(QPoint(window.width() / 2, window.height() / 2)));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("欢迎使用"));
}

TEST_P(LoginWindowTest, MessagesComeFromTheLanguageFile)
{
    // The folder and file have to be in place before the window is constructed, as its title is
    // already "Welcome" right afterwards.
    module().LanguageFolder = QDir(programFolder()).filePath(QStringLiteral("language_Helper/CH_CN/"));
    QDir().mkpath(module().LanguageFolder);
    QFile file(QDir(module().LanguageFolder).filePath(QStringLiteral("TLoginFrm.ini")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Ary_Txt2 replaces entry 2, the message for an empty name.
    file.write("[Confirmation]\r\nAry_Txt2=Name please\r\n[FormCaption]\r\nTLoginFrm=Welcome\r\n");
    file.close();
    TLoginFrm window(module());
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Welcome"));
    window.show();
    login(window, QString(), QStringLiteral("x"));
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_EQ(boxes.boxes.first().second, QStringLiteral("\nName please"));
}

TEST_P(LoginWindowTest, RememberedNamesNeverReachTheLanguageFile)
{
    ASSERT_TRUE(LoginHistory(historyPath()).remember(QStringLiteral("zoe")));
    module().LanguageFolder = QDir(programFolder()).filePath(QStringLiteral("language_Helper/CH_CN/"));
    QDir().mkpath(module().LanguageFolder);
    const QString path = module().formLanguage().filePath(QStringLiteral("TLoginFrm"));
    // The export pass comes first and finds no file, so lblLogin can only be there because the
    // window wrote it. The second pass repeats the checks in normal mode with that file present.
    for (const bool exportMode : {true, false}) {
        module().bWriteLanguage = exportMode;
        TLoginFrm window(module());
        ASSERT_EQ(window.cxComboBox1->count(), 1);
        EXPECT_EQ(window.cxComboBox1->itemText(0), QStringLiteral("zoe"));
        IniFile file(path);
        EXPECT_EQ(file.readString(QStringLiteral("ConTrol"), QStringLiteral("lblLogin")),
                  QStringLiteral("登录"));
        EXPECT_FALSE(file.contains(QStringLiteral("ConTrol"), QStringLiteral("cxComboBox1Items0")));
        // A file that names the list's items changes nothing either.
        file.writeString(QStringLiteral("ConTrol"), QStringLiteral("cxComboBox1Items0"),
                         QStringLiteral("mallory"));
        // The planted key "mallory" is in the file by now, yet the list still comes from the
        // history.
        TLoginFrm again(module());
        EXPECT_EQ(again.cxComboBox1->itemText(0), QStringLiteral("zoe"));
        // The planted key has to go again, or the contains() check of the next pass would fail.
        file.deleteKey(QStringLiteral("ConTrol"), QStringLiteral("cxComboBox1Items0"));
    }
}

// The fixture is made by setup/tests/data/make_distributor.py with its own scramble and a
// PNG banner.
TEST_P(LoginWindowTest, DistributorTextAndPicture)
{
    const QString target = QDir(programFolder()).filePath(QStringLiteral("Distribute.dat"));
    // QFile::copy does not overwrite, so an existing target would make the copy fail.
    QFile::remove(target);
    ASSERT_TRUE(QFile::copy(QStringLiteral(QELVO_TEST_DATA "/Distribute.dat"), target));

    TLoginFrm window(module());
    EXPECT_EQ(window.cxLabel3->text(), QStringLiteral("经销商：青禾服装软件"));
    EXPECT_FALSE(window.i_QELVO->pixmap().isNull());
    EXPECT_TRUE(QDir(programFolder()).entryList({QStringLiteral("tmp*.jpg")}).isEmpty())
        << "pictures load from memory";
}

QELVO_BACKEND_TESTS(LoginWindowTest);

} // namespace
