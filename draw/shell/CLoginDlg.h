// The drawing program's own login (dialog 568): user code and password, remember and
// automatic login, and the advanced part with the database server, account set, database
// login, database password and language. Its choices are kept in SqlLog.ini.
#pragma once

#include "draw/dialogs/CBCGPBaseLanguageDlg.h"

class CSketchloomApp;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

class CLoginDlg : public CBCGPBaseLanguageDlg
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 568;
    static constexpr int AdvancedHeight = 205;
    static constexpr int FullHeight = 470;
    static constexpr const char *PasswordPlaceholder = "123456789";
    static constexpr const char *DefaultLanguage = "LanguageCN";

    explicit CLoginDlg(CSketchloomApp &app, QWidget *parent = nullptr);

    // Connects with the values and checks the user; true sets the application's session
    // values (user code lower-cased).
    bool TryLogin(const QString &server, const QString &database, const QString &login,
                  const QString &databasePassword, const QString &userCode, const QString &userPassword,
                  int automatic);

    void OnLoginClicked();
    void OnAccountSetDropDown();
    void FillLanguageList();
    bool advancedShown() const { return m_bAdvancedShown; }

protected:
    bool OnInitDialog() override;
    void paintEvent(QPaintEvent *event) override;

private:
    void setAdvancedShown(bool shown);
    void saveLoginChoices(const QString &password);

    CSketchloomApp &m_app;
    bool m_bAdvancedShown = true;
    QLineEdit *m_userCode;
    QLineEdit *m_password;
    QCheckBox *m_remember;
    QCheckBox *m_autoLogin;
    QPushButton *m_advancedButton;
    QPushButton *m_okButton;
    QPushButton *m_cancelButton;
    QGroupBox *m_advanced;
    QComboBox *m_server;
    QComboBox *m_accountSet;
    QLineEdit *m_databaseUser;
    QLineEdit *m_databasePassword;
    QComboBox *m_language;
};
