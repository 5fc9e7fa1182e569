// The report program's own login: account sets, the user check and the remembered password.
#include "ReportDatabase.h"
#include "ReportLoginFrm.h"
#include "cipher/AES.h"
#include "platform/AnsiAesText.h"
#include "platform/StoredPassword.h"
#include "platform/UserDataProtection.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

class ReporterLoginTest : public ReportDatabase
{
protected:
    void setUpDatabase() override
    {
        ReportDatabase::setUpDatabase();
        run(u"DELETE FROM jqerpsys.SysAccount"_s);
        const char *const sets[][4] = {{"Demo", "Sales", "1", nullptr},
                                       {"X", "Sales", "1", "2"},
                                       {"Y", "Sales", "0", "0"},
                                       {"Demo", "Sales", "1", "0"}};
        for (const auto &set : sets) {
            run(u"INSERT INTO jqerpsys.SysAccount (cAccName, cDataName, bActive, iType) VALUES (?, ?, ?, ?)"_s,
                {QString::fromLatin1(set[0]), QString::fromLatin1(set[1]),
                 QString::fromLatin1(set[2]).toInt(),
                 set[3] ? QVariant(QString::fromLatin1(set[3]).toInt()) : QVariant()});
        }
        run(u"UPDATE SysUserDef SET cUserName = 'Administrator' WHERE cUserCode = 'admin'"_s);
    }

    // The own login with a script run on the real window; whether a login was accepted.
    bool login(const std::function<void(TLoginFrm &)> &script, const QString &protection = {})
    {
        data = std::make_unique<TDataModule2>(program.path(), sysMgr, prompts);
        data->protectionFolder = protection.isEmpty() ? keys.path() : protection;
        data->DataModuleCreate();
        QString error;
        const bool ran = data->ExecuteByLoginManual(
            [&](TLoginFrm &window) {
                window.show();
                script(window);
                const int result = window.result();
                window.hide();
                return result;
            },
            &error);
        EXPECT_TRUE(ran) << error.toStdString();
        return !data->DBName.isEmpty();
    }

    static void type(TLoginFrm &window, const QString &code, const QString &password)
    {
        window.cxTextEdit1->setText(code);
        window.cxTextEdit2->setText(password);
    }

    IniFile settings() { return IniFile(program.filePath(u"softconfig.ini"_s)); }
};

TEST_P(ReporterLoginTest, TheButtonRefusesEachMissingOrWrongValue)
{
    struct Case
    {
        const char *name;
        QString code;
        QString password;
        bool noAccountSet;
        int message;
    };
    const QList<Case> cases{
        {"no code", QString(), u"x"_s, false, 0},
        {"no password", u"admin"_s, QString(), false, 1},
        {"no account set", u"admin"_s, u"x"_s, true, 2},
        {"unknown user", u"nobody"_s, u"x"_s, false, 3},
        {"wrong password", u"admin"_s, u"wrong"_s, false, 4},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        boxes.boxes.clear();
        const bool accepted = login([&](TLoginFrm &window) {
            type(window, c.code, c.password);
            if (c.noAccountSet)
                window.cxComboBox1->setCurrentIndex(-1);
            QTest::mouseClick(window.cxButton1, Qt::LeftButton);
            ASSERT_EQ(boxTexts(), QStringList{u"\n"_s + window.message(c.message)});
            EXPECT_TRUE(window.isVisible());
        });
        EXPECT_FALSE(accepted);
        EXPECT_TRUE(data->DBName.isEmpty());
    }
}

TEST_P(ReporterLoginTest, AnEmptyPasswordIsRefusedBeforeAnyStatement)
{
    run(u"UPDATE jqerpsys.SysAccount SET cDataName = 'Nowhere'"_s);
    login([&](TLoginFrm &window) {
        type(window, u"admin"_s, QString());
        QTest::mouseClick(window.cxButton1, Qt::LeftButton);
    });
    EXPECT_EQ(boxTexts(), QStringList{u"\n"_s + TLoginFrm::builtInMessages().at(1)});
}

TEST_P(ReporterLoginTest, ACodeInOtherCaseLogsInAndTheMainConnectionMovesToTheAccountSet)
{
    settings().writeString(u"Tallyprint"_s, u"LogDB"_s, u"demo"_s);
    QStringList offered;
    int selected = -1;
    const bool accepted = login([&](TLoginFrm &window) {
        for (int i = 0; i < window.cxComboBox1->count(); ++i)
            offered << window.cxComboBox1->itemText(i);
        selected = window.cxComboBox1->currentIndex();
        type(window, u"ADMIN"_s, QLatin1String(AdminPassword));
        QTest::keyClick(window.cxTextEdit2, Qt::Key_Return);
    });
    EXPECT_TRUE(boxes.boxes.isEmpty()) << boxTexts().join(u'|').toStdString();
    EXPECT_EQ(offered, (QStringList{u"Demo"_s, u"Demo"_s}));
    EXPECT_EQ(selected, 1);
    ASSERT_TRUE(accepted);
    EXPECT_EQ(data->DBName, u"Sales"_s);
    EXPECT_EQ(data->cUser, u"Administrator"_s);
    EXPECT_EQ(data->ADOCon_Data.connectionString().catalog(), u"Sales"_s);
    EXPECT_EQ(data->ADOCon_Data.scalar(u"SELECT COUNT(*) FROM SysUserDef"_s).toInt(), 1);
}

TEST_P(ReporterLoginTest, ThePasswordIsRememberedOnlyUnderTheUsersProtection)
{
    const QString password = QLatin1String(AdminPassword);
    ASSERT_TRUE(login([&](TLoginFrm &window) {
        type(window, u"admin"_s, password);
        QTest::mouseClick(window.cxButton1, Qt::LeftButton);
    }));
    const QString stored = settings().readString(u"Tallyprint"_s, u"LogPaswrd"_s);
    EXPECT_TRUE(stored.startsWith(QLatin1String(UserDataProtection::Marker)));
    EXPECT_FALSE(stored.contains(password));
    EXPECT_EQ(settings().readString(u"Tallyprint"_s, u"LogName"_s), u"admin"_s);
    EXPECT_EQ(settings().readString(u"AutoInfo"_s, u"Language"_s), u"CH_CN"_s);

    QString prefilled;
    const auto peek = [&](TLoginFrm &window) { prefilled = window.cxTextEdit2->text(); };
    login(peek);
    EXPECT_EQ(prefilled, password);
    QTemporaryDir otherUser;
    login(peek, otherUser.path());
    EXPECT_TRUE(prefilled.isEmpty());
}

TEST_P(ReporterLoginTest, AnOlderPairPrefillsAndIsReplacedAtTheNextLogin)
{
    const QString password = QLatin1String(AdminPassword);
    const QString userKey = StoredPassword().userKey(u"admin"_s);
    settings().writeString(u"Tallyprint"_s, u"LogUsrCode"_s, userKey);
    settings().writeString(u"Tallyprint"_s, u"LogPaswrd"_s,
                           EncipherAnsiText(password, userKey, AesKeySize256));
    QString prefilled;
    ASSERT_TRUE(login([&](TLoginFrm &window) {
        prefilled = window.cxTextEdit2->text();
        window.cxTextEdit1->setText(u"admin"_s);
        QTest::mouseClick(window.cxButton1, Qt::LeftButton);
    }));
    EXPECT_EQ(prefilled, password);
    EXPECT_FALSE(settings().contains(u"Tallyprint"_s, u"LogUsrCode"_s));
    EXPECT_TRUE(settings()
                    .readString(u"Tallyprint"_s, u"LogPaswrd"_s)
                    .startsWith(QLatin1String(UserDataProtection::Marker)));
}

TEST_P(ReporterLoginTest, EscapeCancelsAndNobodyIsLoggedIn)
{
    EXPECT_FALSE(login([](TLoginFrm &window) { QTest::keyClick(&window, Qt::Key_Escape); }));
    EXPECT_TRUE(boxes.boxes.isEmpty());
}

// The window manager is told to draw the title and its close box alone: without a customised
// title it adds the minimise and maximise boxes of its own.
TEST_P(ReporterLoginTest, TheWindowOffersItsCloseBoxAlone)
{
    Qt::WindowFlags flags;
    login([&](TLoginFrm &window) {
        flags = window.windowFlags();
        window.reject();
    });
    EXPECT_TRUE(flags.testFlags(Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
}

TEST_P(ReporterLoginTest, ADatabaseServerWithoutAddressAsksForTheSetting)
{
    IniFile installation = settings();
    installation.deleteSection(QLatin1String(DatabaseSettings::Section));
    installation.writeString(QLatin1String(DatabaseSettings::Section), u"Provider"_s, u"PostgreSQL"_s);
    bool shown = false;
    EXPECT_FALSE(login([&](TLoginFrm &) { shown = true; }));
    EXPECT_FALSE(shown);
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_EQ(boxes.boxes.first().first, MessageBoxPresenter::BoxKind::Information);
    EXPECT_EQ(boxes.boxes.first().second, u"\n"_s + sysMgr.Text(10));
}

QELVO_BACKEND_TESTS(ReporterLoginTest);

} // namespace
