/*
 * Runs the login dialog and accepts it after the password has matched the user's row in the chosen
 * account set's own catalog. The constructor builds the controls, loads languages and texts and
 * prefills the remembered login; showEvent then applies the remembered language and sets the
 * focus. The confirm click checks the entries in order, puts SelDB and DBName into the shared data
 * module and calls checkUser, which connects with that DBName. DBLst runs parallel to cxComboBox1,
 * so one index serves both and they must be filled together.
 */
#include "ReportLoginFrm.h"

#include "RememberedLogin.h"
#include "ReportDataModule2.h"
#include "ReportSysMgr.h"
#include "ReporterPictures.h"
#include "platform/StoredPassword.h"
#include "platform/ado/Catalogs.h"
#include "platform/ado/Recordset.h"
#include "windowkit/ScreenFit.h"

#include <QComboBox>
#include <QDir>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

using qelvo::ado::Catalogs;

TLoginFrm::TLoginFrm(TDataModule2 &data, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint),
      m_data(data), Ary_Txt(builtInMessages())
{
    setObjectName(QStringLiteral("LoginFrm"));
    setWindowTitle(QStringLiteral("欢迎使用报表管理中心"));
    m_banner = new QLabel(this);
    m_banner->setObjectName(QStringLiteral("Image1"));
    m_banner->setScaledContents(true);
    m_banner->setFixedHeight(90);
    cxComboBox1 = new QComboBox(this);
    cxComboBox1->setObjectName(QStringLiteral("cxComboBox1"));
    cxTextEdit1 = new QLineEdit(this);
    cxTextEdit1->setObjectName(QStringLiteral("cxTextEdit1"));
    cxTextEdit2 = new QLineEdit(this);
    cxTextEdit2->setObjectName(QStringLiteral("cxTextEdit2"));
    cxTextEdit2->setEchoMode(QLineEdit::Password);
    LanguageList = new QComboBox(this);
    LanguageList->setObjectName(QStringLiteral("LanguageList"));
    cxButton1 = new QPushButton(QStringLiteral("确定(&O)"), this);
    cxButton1->setObjectName(QStringLiteral("cxButton1"));
    cxButton1->setDefault(true);
    cxButton2 = new QPushButton(QStringLiteral("退 出(&C)"), this);
    cxButton2->setObjectName(QStringLiteral("cxButton2"));

    auto *fields = new QFormLayout;
    fields->setContentsMargins(24, 12, 24, 4);
    const auto label = [this](const char *name, const QString &text) {
        auto *caption = new QLabel(text, this);
        caption->setObjectName(QLatin1String(name));
        return caption;
    };
    fields->addRow(label("cxLabel1", QStringLiteral("套帐")), cxComboBox1);
    fields->addRow(label("cxLabel2", QStringLiteral("用户帐号")), cxTextEdit1);
    fields->addRow(label("cxLabel3", QStringLiteral("密码")), cxTextEdit2);
    fields->addRow(label("cxLabel4", QStringLiteral("语言类别")), LanguageList);
    auto *buttons = new QHBoxLayout;
    buttons->setContentsMargins(24, 4, 24, 12);
    buttons->addStretch();
    buttons->addWidget(cxButton1);
    buttons->addWidget(cxButton2);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_banner);
    layout->addLayout(fields);
    layout->addLayout(buttons);
    setFixedWidth(420);

    connect(cxButton1, &QPushButton::clicked, this, &TLoginFrm::cxButton1Click);
    connect(cxButton2, &QPushButton::clicked, this, &QDialog::reject);
    for (QWidget *box : {static_cast<QWidget *>(cxComboBox1), static_cast<QWidget *>(cxTextEdit1),
                         static_cast<QWidget *>(cxTextEdit2)})
        box->installEventFilter(this);
    connect(cxTextEdit1, &QLineEdit::returnPressed, cxTextEdit2, qOverload<>(&QWidget::setFocus));
    connect(cxTextEdit2, &QLineEdit::returnPressed, cxButton1, &QPushButton::click);

    m_data.formLanguage().CreateLoginFormEvent(this);
    const QString banner = ExtractReporterPicture(QStringLiteral("Login"), m_data.programFolder());
    if (!banner.isEmpty())
        m_banner->setPixmap(QPixmap(banner));
    // Filled before LanguageListChange is connected below: the first item put into an empty combo
    // box becomes current, which would otherwise switch the program's language while the dialog is
    // still being built.
    fillLanguages();
    loadOwnTexts();
    // With bWriteLanguage set the account sets stay unread and no user is prefilled, so a confirm
    // click cannot get past the account set check.
    if (!m_data.bWriteLanguage)
        readAccountSets();
    connect(LanguageList, &QComboBox::currentTextChanged, this, &TLoginFrm::LanguageListChange);
    ScreenFit::CentreOnScreen(*this, sizeHint());
}

// The position is the meaning: refuse(0) to refuse(4) pick these texts, and a translation replaces
// them by the same index. A new message goes at the end and raises MessageCount.
QStringList TLoginFrm::builtInMessages()
{
    return {QStringLiteral("用户名不能为空"), QStringLiteral("密码不能为空"), QStringLiteral("请选择数据库"),
            QStringLiteral("用户名不存在，登录失败"), QStringLiteral("密码错误，登录失败")};
}

// Lists the active account sets, then prefills the remembered login. COALESCE keeps rows whose
// iType is null, which a bare "<> 2" would drop. If the query fails, the list and the login fields
// stay empty.
void TLoginFrm::readAccountSets()
{
    qelvo::ado::Recordset sets(m_data.ADOCon_Data);
    // The main connection is open on the system catalog.
    if (!sets.open(QStringLiteral("SELECT cAccName, cDataName FROM SysAccount WHERE bActive = 1 AND "
                                  "COALESCE(iType, 0) <> 2"))) {
        m_data.sysMgr().ErrorPop(sets.errorText());
        return;
    }
    for (sets.moveFirst(); !sets.isEof(); sets.moveNext()) {
        cxComboBox1->addItem(sets.field(QStringLiteral("cAccName")).toText());
        DBLst << sets.field(QStringLiteral("cDataName")).toText();
    }
    const RememberedLogin remembered(m_data.settingsFilePath(), m_data.protectionFolder);
    m_data.SelDB = remembered.accountSet();
    // Searches from the end and ignores case, so of equal names the last wins: with "A", "B", "a"
    // and "A" remembered, index 2 is chosen. Without a match the first entry stays current.
    for (int i = cxComboBox1->count() - 1; i >= 0; --i) {
        if (cxComboBox1->itemText(i).compare(m_data.SelDB, Qt::CaseInsensitive) == 0) {
            cxComboBox1->setCurrentIndex(i);
            break;
        }
    }
    cxTextEdit1->setText(remembered.userCode());
    cxTextEdit2->setText(remembered.password());
}

// Each subfolder of language_Reporter is offered as a language under its folder name. A missing
// folder gives an empty list, to which showEvent still adds the remembered language.
void TLoginFrm::fillLanguages()
{
    const QDir root(QDir(m_data.programFolder()).filePath(QStringLiteral("language_Reporter")));
    LanguageList->addItems(root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name));
}

void TLoginFrm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    const QString language = RememberedLogin(m_data.settingsFilePath(), m_data.protectionFolder).language();
    // A combo box that is not editable can select existing items only, so a remembered language
    // without a folder is added first.
    if (LanguageList->findText(language) < 0)
        LanguageList->addItem(language);
    LanguageList->setCurrentText(language);
    // Called directly because the combo box signals nothing when this language was current
    // already, and the texts would then not be loaded for it.
    LanguageListChange(language);
    (cxTextEdit1->text().isEmpty() ? cxTextEdit1 : cxTextEdit2)->setFocus();
    raise();
    activateWindow();
}

void TLoginFrm::LanguageListChange(const QString &language)
{
    if (language.isEmpty())
        return;
    m_data.SetLanguageName(language);
    loadOwnTexts();
}

// Ary_Txt goes back to the built-in texts before the translation is applied, so no message of the
// language chosen before carries over.
void TLoginFrm::loadOwnTexts()
{
    const FormLanguage language = m_data.formLanguage();
    language.CreateLoginFormEvent(this);
    Ary_Txt = builtInMessages();
    language.SetLanguagestr(Ary_Txt, MessageCount, QStringLiteral("TLoginFrm"));
}

// Focus on one of the watched fields makes the confirm button the default again. The event itself
// is passed on, so the field still takes the focus.
bool TLoginFrm::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn)
        cxButton1->setDefault(true);
    return QDialog::eventFilter(watched, event);
}

void TLoginFrm::refuse(int message, QWidget *focus)
{
    m_data.sysMgr().WarningPop(Ary_Txt.value(message));
    focus->setFocus();
}

void TLoginFrm::cxButton1Click()
{
    if (cxTextEdit1->text().isEmpty())
        return refuse(0, cxTextEdit1);
    if (cxTextEdit2->text().isEmpty())
        return refuse(1, cxTextEdit2);
    if (cxComboBox1->currentText().isEmpty() || cxComboBox1->currentIndex() < 0)
        return refuse(2, cxComboBox1);
    // Set before checkUser, which reads DBName to find the catalog. Both keep the chosen values
    // when the check fails; the next click overwrites them.
    m_data.SelDB = cxComboBox1->currentText();
    m_data.DBName = DBLst.value(cxComboBox1->currentIndex());
    if (!checkUser())
        return;
    // Comes after the check, so a refused login leaves the remembered one as it was.
    RememberedLogin(m_data.settingsFilePath(), m_data.protectionFolder)
        .remember(cxTextEdit1->text(), cxComboBox1->currentText(), cxTextEdit2->text(),
                  LanguageList->currentText());
    accept();
}

// Looks the user up over a connection of its own that ends with this call. Each failure shows its
// message here, so the caller just stays open on false.
bool TLoginFrm::checkUser()
{
    if (!Catalogs::isValidName(m_data.DBName)) {
        m_data.sysMgr().ErrorPop(QStringLiteral("\"%1\" is no catalog name.").arg(m_data.DBName));
        return false;
    }
    // Works on a copy of the main connection's string with just the catalog exchanged; the main
    // connection stays on the system catalog.
    qelvo::ado::ConnectionString target = m_data.ADOCon_Data.connectionString();
    target.setCatalog(m_data.DBName);
    qelvo::ado::Connection accountSet;
    if (!accountSet.open(target)) {
        m_data.sysMgr().ErrorPop(accountSet.errorText());
        return false;
    }
    qelvo::ado::Recordset user(accountSet);
    if (!user.open(
            QStringLiteral("SELECT cUserCode, cPassWord, cUserName FROM SysUserDef WHERE cUserCode = ?"),
            QVariantList{cxTextEdit1->text()})) {
        m_data.sysMgr().ErrorPop(user.errorText());
        return false;
    }
    if (user.isEof()) {
        refuse(3, cxTextEdit1);
        return false;
    }
    // The user code comes from the row, not from the input: the two can differ in case where the
    // database compares without regard to it.
    if (!StoredPassword().check(user.field(QStringLiteral("cUserCode")).toText(), cxTextEdit2->text(),
                                user.field(QStringLiteral("cPassWord")).toText())) {
        refuse(4, cxTextEdit2);
        return false;
    }
    m_data.cUser = user.field(QStringLiteral("cUserName")).toText();
    return true;
}
