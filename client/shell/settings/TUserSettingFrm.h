#pragma once

#include "UserSettingCheck.h"

#include <QDialog>
#include <QStringList>

class FormLanguage;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace qelvo::ado {
class Connection;
}

// The user dialog of the settings centre: creates a user with its employee row, or changes
// the name, password and remark of one. Accepted after a successful save.
class TUserSettingFrm final : public QDialog
{
    Q_OBJECT

public:
    // loggedInUser: the account code written as the maker or modifier of the rows.
    TUserSettingFrm(qelvo::ado::Connection &connection, const QString &loggedInUser,
                    const FormLanguage &language, QWidget *parent = nullptr);

    // Puts an existing user in place: the code is fixed, the password fields stay empty
    // and keep the stored password unless something is typed into them.
    void editUser(const QString &code, const QString &name, const QString &remark);

    // The save button.
    void Save();

    QStringList Ary_Txt;
    QLineEdit *ed_UserCode;
    QLineEdit *ed_UserName;
    QLineEdit *ed_UserPassWord;
    QLineEdit *LabeledEdit1;
    QPlainTextEdit *cxMemo2;
    QPushButton *cxButton16;
    QPushButton *cxButton17;
    QLabel *codeMarker;

protected:
    void showEvent(QShowEvent *event) override;

private:
    bool refuse(const UserSettingCheck::Result &result);
    QWidget *fieldWidget(UserSettingCheck::Field field) const;

    qelvo::ado::Connection &m_connection;
    QString m_loggedInUser;
};
