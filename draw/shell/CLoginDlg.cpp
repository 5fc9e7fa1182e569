#include "CLoginDlg.h"

#include "CSketchloomApp.h"
#include "DrawStrings.h"
#include "DrawingProgramIcon.h"
#include "SqlLogSettings.h"
#include "UserPasswordCheck.h"

#include "draw/dialogs/ControlId.h"
#include "guikit/ProgramPictures.h"
#include "libs/sqldb/AfxMessageBox.h"
#include "libs/sqldb/AfxTexts.h"
#include "platform/StoredPassword.h"
#include "platform/ado/Catalogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDirIterator>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

namespace {

constexpr int DialogWidth = 500;

// A combo box that tells its dialog before it drops down.
class DropDownCombo : public QComboBox
{
public:
    using QComboBox::QComboBox;
    std::function<void()> aboutToDrop;

    void showPopup() override
    {
        if (aboutToDrop)
            aboutToDrop();
        QComboBox::showPopup();
    }
};

template <typename Widget> Widget *numbered(Widget *widget, int id, QRect geometry)
{
    SetControlId(widget, id);
    widget->setGeometry(geometry);
    return widget;
}

QLabel *label(QWidget *parent, const QString &text, QRect geometry)
{
    auto *caption = new QLabel(text, parent);
    caption->setGeometry(geometry);
    caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return caption;
}

} // namespace

CLoginDlg::CLoginDlg(CSketchloomApp &app, QWidget *parent)
    : CBCGPBaseLanguageDlg(TemplateId, parent), m_app(app)
{
    setWindowTitle(QStringLiteral("用户登陆"));
    label(this, QStringLiteral("用户账号:"), QRect(40, 88, 110, 24));
    m_userCode = numbered(new QLineEdit(this), 1190, QRect(160, 88, 230, 24));
    label(this, QStringLiteral("用户密码:"), QRect(40, 122, 110, 24));
    m_password = numbered(new QLineEdit(this), 1191, QRect(160, 122, 230, 24));
    m_password->setEchoMode(QLineEdit::Password);
    m_remember = numbered(new QCheckBox(QStringLiteral("记住密码"), this), 1285, QRect(160, 156, 100, 24));
    m_autoLogin = numbered(new QCheckBox(QStringLiteral("自动登陆"), this), 1284, QRect(280, 156, 100, 24));
    m_advancedButton = numbered(new QPushButton(QStringLiteral("设置"), this), 1292, QRect(60, 196, 100, 30));
    m_okButton = numbered(new QPushButton(QStringLiteral("确定"), this), 1188, QRect(290, 196, 100, 30));
    m_okButton->setDefault(true);
    m_cancelButton = numbered(new QPushButton(this), 2, QRect(0, 0, 0, 0));
    m_cancelButton->hide();

    m_advanced = new QGroupBox(QStringLiteral("高级选项"), this);
    m_advanced->setGeometry(20, 245, 460, 200);
    const auto row = [](int index) { return 28 + index * 33; };
    label(m_advanced, QStringLiteral("服务器:"), QRect(10, row(0), 120, 24));
    m_server = numbered(new QComboBox(m_advanced), 1192, QRect(140, row(0), 280, 24));
    m_server->setEditable(true);
    label(m_advanced, QStringLiteral("套  帐:"), QRect(10, row(1), 120, 24));
    auto *accountSet = new DropDownCombo(m_advanced);
    accountSet->aboutToDrop = [this] { OnAccountSetDropDown(); };
    m_accountSet = numbered<QComboBox>(accountSet, 1189, QRect(140, row(1), 280, 24));
    m_accountSet->setEditable(true);
    label(m_advanced, QStringLiteral("数据库登陆名:"), QRect(10, row(2), 120, 24));
    m_databaseUser = numbered(new QLineEdit(m_advanced), 1002, QRect(140, row(2), 280, 24));
    label(m_advanced, QStringLiteral("数据库密码:"), QRect(10, row(3), 120, 24));
    m_databasePassword = numbered(new QLineEdit(m_advanced), 1003, QRect(140, row(3), 280, 24));
    m_databasePassword->setEchoMode(QLineEdit::Password);
    label(m_advanced, QStringLiteral("语言类别:"), QRect(10, row(4), 120, 24));
    m_language = numbered(new QComboBox(m_advanced), 1193, QRect(140, row(4), 280, 24));
    m_language->setEditable(true);
    setFixedSize(DialogWidth, FullHeight);

    connect(m_advancedButton, &QPushButton::clicked, this, [this] { setAdvancedShown(!m_bAdvancedShown); });
    connect(m_remember, &QCheckBox::clicked, this, [this](bool checked) {
        if (!checked) {
            m_autoLogin->setChecked(false);
            m_password->clear();
            m_app.m_settings.RecordPass = 0;
        }
    });
    connect(m_autoLogin, &QCheckBox::clicked, this, [this](bool checked) {
        if (checked)
            m_remember->setChecked(true);
    });
    // A typed password counts from now on.
    connect(m_password, &QLineEdit::textEdited, this, [this] {
        m_app.m_settings.AutoLogin = 0;
        m_app.m_settings.RecordPass = 0;
    });
    connect(m_okButton, &QPushButton::clicked, this, &CLoginDlg::OnLoginClicked);
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

bool CLoginDlg::OnInitDialog()
{
    CBCGPBaseLanguageDlg::OnInitDialog();
    setWindowIcon(DrawingProgramIcon());
    m_userCode->setText(m_app.m_strUserCode);
    m_server->setEditText(m_app.m_strDBServer);
    m_accountSet->setEditText(m_app.m_strDBName);
    m_databaseUser->setText(m_app.m_strDBUser);
    m_databasePassword->setText(m_app.m_strDBPassword);
    m_autoLogin->setChecked(m_app.m_settings.AutoLogin == 1);
    m_remember->setChecked(m_app.m_settings.RecordPass == 1);
    // The remembered password itself is never shown.
    if (m_remember->isChecked())
        m_password->setText(QLatin1String(PasswordPlaceholder));
    const QString server = m_server->currentText();
    m_server->addItems(m_app.m_setServers.names());
    m_server->setEditText(server);
    if (m_app.m_strUserCode.isEmpty()) {
        m_userCode->setFocus();
    } else {
        m_password->setFocus();
        m_password->end(false);
    }
    m_advancedButton->setText(AfxStrToUniCodeStr(IDS_ADVANCED_SHOWN));
    if (!m_app.m_strDBServer.isEmpty() && !m_app.m_strDBName.isEmpty() && !m_app.m_strDBUser.isEmpty() &&
        !m_app.m_strDBPassword.isEmpty())
        setAdvancedShown(false);
    FillLanguageList();
    return true;
}

void CLoginDlg::setAdvancedShown(bool shown)
{
    m_bAdvancedShown = shown;
    m_advanced->setVisible(shown);
    m_advancedButton->setText(AfxStrToUniCodeStr(shown ? IDS_ADVANCED_SHOWN : IDS_ADVANCED_HIDDEN));
    setFixedSize(DialogWidth, shown ? FullHeight : FullHeight - AdvancedHeight);
}

void CLoginDlg::FillLanguageList()
{
    QStringList names;
    QDirIterator files(m_app.m_strLanguageFolder, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext())
        names << QFileInfo(files.next()).completeBaseName();
    names.sort();
    names.removeDuplicates();
    m_app.m_setLanguageNames = names;
    m_language->clear();
    m_language->addItems(names);
    if (m_app.m_strLanguageName.isEmpty()) {
        m_language->addItem(QLatin1String(DefaultLanguage));
        m_app.m_strLanguageName = QLatin1String(DefaultLanguage);
    }
    m_language->setEditText(m_app.m_strLanguageName);
}

void CLoginDlg::OnAccountSetDropDown()
{
    m_accountSet->clear();
    const QString server = m_server->currentText();
    const QString login = m_databaseUser->text();
    // The embedded database has no database login.
    const bool loginNeeded = m_app.m_installation.provider() != qelvo::ado::Provider::SQLite;
    if (server.isEmpty() || (login.isEmpty() && loginNeeded))
        return;
    if (!m_app.Connect(server, QLatin1String(qelvo::ado::Catalogs::system), login, m_databasePassword->text(),
                       QLatin1String(CSketchloomApp::SqlOleDb))) {
        AfxSourcerMessageBox(IDS_CONNECTION_SETTING_WRONG, MB_OK, 0);
        return;
    }
    CSQLDataSetBase &data = m_app.m_dataSet;
    if (!data.DBIsHaveRecord(QStringLiteral("SELECT COUNT(*) AS num FROM SysAccount"))) {
        AfxSourcerMessageBox(IDS_NO_ACCOUNT_SET, MB_OK, 0);
        return;
    }
    data.ExecSql(QStringLiteral("SELECT DISTINCT cDataName FROM SysAccount ORDER BY cDataName"));
    for (data.MoveFirst(); !data.IsEof(); data.MoveNext())
        m_accountSet->addItem(data.GetFieldValue(QStringLiteral("cDataName")));
}

bool CLoginDlg::TryLogin(const QString &server, const QString &database, const QString &login,
                         const QString &databasePassword, const QString &userCode,
                         const QString &userPassword, int automatic)
{
    if (!m_app.Connect(server, database, login, databasePassword, QLatin1String(CSketchloomApp::SqlOleDb))) {
        AfxSourcerMessageBox(IDS_DATABASE_LOGIN_FAILED, MB_OK, 0);
        if (automatic == 0 && !m_bAdvancedShown)
            setAdvancedShown(true);
        return false;
    }
    const QString code = userCode.toLower();
    if (m_app.m_dataSet.IsTBXUser(code) == 0) {
        AfxSourcerMessageBox(IDS_NOT_TBX_USER, MB_OK, 0);
        return false;
    }
    // The client stores the password as typed; older stores hold its lower-case form.
    const std::optional<QString> password = MatchingPassword(m_app.m_dataSet, code, userPassword);
    if (!password) {
        AfxSourcerMessageBox(IDS_LOGIN_REFUSED_LOAD, MB_OK, 0);
        return false;
    }
    m_app.m_strDBServer = server;
    m_app.m_strDBName = database;
    m_app.m_strDBPassword = databasePassword;
    m_app.m_strDBUser = login;
    m_app.m_strUserCode = code;
    m_app.m_strUserPassword = *password;
    return true;
}

void CLoginDlg::OnLoginClicked()
{
    const QString password = m_app.m_settings.RecordPass == 1 ? m_app.m_strUserPassword : m_password->text();
    const QString typedCode = m_userCode->text();
    if (!TryLogin(m_server->currentText(), m_accountSet->currentText(), m_databaseUser->text(),
                  m_databasePassword->text(), typedCode, password, 0)) {
        m_app.m_settings.AutoLogin = 0;
        m_app.m_settings.RecordPass = 0;
        m_password->clear();
        return;
    }
    m_app.m_strLanguageName = m_language->currentText();
    saveLoginChoices(m_app.m_strUserPassword);
    AfxSetLanguageInfo(m_app.m_strLanguageFolder, m_app.m_strLanguageName);
    m_app.m_strLoginUser = typedCode;
    done(IDOK);
}

void CLoginDlg::saveLoginChoices(const QString &password)
{
    m_app.m_settings.AutoLogin = m_autoLogin->isChecked() ? 1 : 0;
    m_app.m_settings.RecordPass = m_remember->isChecked() ? 1 : 0;
    const SqlLogSettings file(m_app.m_strConfigFolder);
    LoginValues values;
    values.server = m_app.m_strDBServer;
    values.database = m_app.m_strDBName;
    values.databaseUser = m_app.m_strDBUser;
    values.databasePassword = m_app.m_strDBPassword;
    file.WriteConnectionSettings(values);
    const StoredPassword passwords;
    const QString userKey = passwords.userKey(m_app.m_strUserCode);
    file.WriteLoginCode(userKey);
    // The password is kept only while the user asks for it.
    const bool keep = m_remember->isChecked() && userKey.size() > 32;
    file.WriteLoginPass(userKey, keep ? password : QString());
    file.WriteLanguageChoice(m_app.m_strLanguageName);
    m_app.SaveSettings();
}

void CLoginDlg::paintEvent(QPaintEvent *event)
{
    CBCGPBaseLanguageDlg::paintEvent(event);
    QPainter painter(this);
    painter.drawImage(QRect(0, 0, DialogWidth, 70),
                      ProgramPictures::picture(CSketchloomApp::LoginBannerPicture, QSize(DialogWidth, 70)));
}
