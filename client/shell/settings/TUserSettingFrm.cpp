#include "TUserSettingFrm.h"

#include "FormLanguage.h"
#include "KeyText.h"
#include "TSysMgr.h"
#include "UserAccountStore.h"
#include "platform/StoredPassword.h"

#include <QDate>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

const QStringList BuiltInMessages = {
    QStringLiteral("用户帐号不能为空，请输入！"),  QStringLiteral("用户帐号长度不能超出8位,请重新输入！"),
    QStringLiteral("已存在此用户帐号,请重新输入"), QStringLiteral("用户名不能为空,请输入！"),
    QStringLiteral("密码不能为空,请填入密码"),     QStringLiteral("请输入确定密码"),
    QStringLiteral("密码不一致,请重新输入"),
};

QLineEdit *namedEdit(QWidget *parent, const char *name, bool password)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    if (password)
        edit->setEchoMode(QLineEdit::Password);
    return edit;
}

QWidget *withMarker(QWidget *parent, QWidget *field, QLabel **marker = nullptr)
{
    auto *row = new QWidget(parent);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(field);
    auto *star = new QLabel(QStringLiteral("*"), row);
    star->setStyleSheet(QStringLiteral("color: red"));
    star->setToolTip(QStringLiteral("此为必填项目"));
    layout->addWidget(star);
    if (marker)
        *marker = star;
    return row;
}

} // namespace

TUserSettingFrm::TUserSettingFrm(qelvo::ado::Connection &connection, const QString &loggedInUser,
                                 const FormLanguage &language, QWidget *parent)
    : QDialog(parent), Ary_Txt(BuiltInMessages), m_connection(connection), m_loggedInUser(loggedInUser)
{
    setObjectName(QStringLiteral("TUserSettingFrm"));
    setWindowTitle(QStringLiteral("用户设置"));
    ed_UserCode = namedEdit(this, "ed_UserCode", false);
    ed_UserName = namedEdit(this, "ed_UserName", false);
    ed_UserPassWord = namedEdit(this, "ed_UserPassWord", true);
    LabeledEdit1 = namedEdit(this, "LabeledEdit1", true);
    cxMemo2 = new QPlainTextEdit(this);
    cxMemo2->setObjectName(QStringLiteral("cxMemo2"));
    cxButton16 = new QPushButton(QStringLiteral("保 存(&S) "), this);
    cxButton16->setObjectName(QStringLiteral("cxButton16"));
    cxButton16->setDefault(true);
    cxButton17 = new QPushButton(QStringLiteral("取 消(&C)"), this);
    cxButton17->setObjectName(QStringLiteral("cxButton17"));

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("用户帐号："), withMarker(this, ed_UserCode, &codeMarker));
    form->addRow(QStringLiteral("用户名："), withMarker(this, ed_UserName));
    form->addRow(QStringLiteral("登录密码："), withMarker(this, ed_UserPassWord));
    form->addRow(QStringLiteral("确认密码："), withMarker(this, LabeledEdit1));
    form->addRow(QStringLiteral("备注："), cxMemo2);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cxButton16);
    buttons->addWidget(cxButton17);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    setFixedSize(sizeHint().expandedTo(QSize(360, 300)));

    language.SetLanguagestr(Ary_Txt, int(BuiltInMessages.size()), objectName());
    language.CreateFormEvent(this);
    connect(cxButton16, &QPushButton::clicked, this, &TUserSettingFrm::Save);
    connect(cxButton17, &QPushButton::clicked, this, &QDialog::reject);
}

void TUserSettingFrm::editUser(const QString &code, const QString &name, const QString &remark)
{
    ed_UserCode->setText(code);
    ed_UserCode->setEnabled(false);
    ed_UserName->setText(name);
    cxMemo2->setPlainText(remark);
    codeMarker->hide();
}

void TUserSettingFrm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    (ed_UserCode->isEnabled() ? ed_UserCode : ed_UserPassWord)->setFocus();
}

QWidget *TUserSettingFrm::fieldWidget(UserSettingCheck::Field field) const
{
    switch (field) {
    case UserSettingCheck::Field::Code:
        return ed_UserCode;
    case UserSettingCheck::Field::Name:
        return ed_UserName;
    case UserSettingCheck::Field::Password:
        return ed_UserPassWord;
    case UserSettingCheck::Field::Confirmation:
        return LabeledEdit1;
    case UserSettingCheck::Field::None:
        break;
    }
    return nullptr;
}

bool TUserSettingFrm::refuse(const UserSettingCheck::Result &result)
{
    if (result.passed())
        return false;
    SysMgr().WarningMSNPop(Ary_Txt.value(result.message));
    QWidget *field = fieldWidget(result.focus);
    if (field == LabeledEdit1 && result.message == 6)
        LabeledEdit1->selectAll();
    if (field && field->isEnabled() && field->isVisible())
        field->setFocus();
    return true;
}

void TUserSettingFrm::Save()
{
    UserSettingCheck::Input input;
    input.code = ed_UserCode->text();
    input.name = ed_UserName->text();
    input.password = ed_UserPassWord->text();
    input.confirmation = LabeledEdit1->text();
    input.newUser = ed_UserCode->isEnabled();
    if (refuse(UserSettingCheck::checkCode(input)))
        return;
    UserAccountStore store(m_connection);
    if (UserSettingCheck::needsDuplicateCheck(input)) {
        const int existing = store.countWithCode(input.code);
        if (existing < 0) {
            SysMgr().ErrorMSNPop(store.errorText());
            return;
        }
        if (existing > 0 && refuse({UserSettingCheck::DuplicateMessage, UserSettingCheck::Field::Code}))
            return;
    }
    if (refuse(UserSettingCheck::checkRest(input)))
        return;
    UserAccountStore::Change change;
    change.userCode = input.code;
    change.userName = input.name;
    change.description = cxMemo2->toPlainText();
    if (!input.keepsPassword())
        change.storedPassword = StoredPassword().storedText(input.code, input.password);
    const QDate today = QDate::currentDate();
    const bool saved = input.newUser ? store.create(change, NewGuidText(), m_loggedInUser, today)
                                     : store.update(change, m_loggedInUser, today);
    if (!saved) {
        SysMgr().ErrorMSNPop(store.errorText());
        return;
    }
    accept();
}
