/*
 * Builds and runs the login window, from its controls and picture to handing the user's data to
 * the data module. Labels serve as buttons, so clicks, hover and Enter pass through eventFilter,
 * which calls Login, reject or loadRememberedNames. Login tests for empty fields first, opens a
 * connection only when both are filled, and writes the module's login state just before accept.
 * Messages of the update client arrive at m_port instead and go to handleMessage, which may close
 * the window with reject.
 */
#include "TLoginFrm.h"

#include "ClientPictures.h"
#include "LoginCheck.h"
#include "LoginHistory.h"
#include "MessageBoxPresenter.h"
#include "TDataModule2.h"
#include "TSysMgr.h"
#include "UpdateStart.h"
#include "UserAccountStore.h"
#include "platform/CodePage.h"
#include "platform/MessagePort.h"
#include "platform/StoredPassword.h"
#include "platform/ado/Connection.h"
#include "setup/DistributorFile.h"

#include <QBitmap>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

namespace {

// The position of a text is its key: Login warns with 2 and 3, handleMessage joins 7 and 8, and
// LoginCheck::messageIndex yields positions too. Inserting or moving an entry shifts those
// numbers.
const QStringList BuiltInMessages = {
    QStringLiteral("设置↓"),
    QStringLiteral("设置↑"),
    QStringLiteral("用户名不能为空"),
    QStringLiteral("密码不能为空，若是初次登录，所输密码将作为后续登录验证凭证"),
    QStringLiteral("请选择数据库"),
    QStringLiteral("用户名不存在，登录失败"),
    QStringLiteral("密码错误，登录失败"),
    QStringLiteral("[发现新版本]"),
    QStringLiteral("为了不影响自动更新,系统将自动关闭此程序!"),
    QStringLiteral("连接不了网络服务器！请检测是否能上网！"),
    QStringLiteral("缺少升级程序，请与供应商联系！"),
};

constexpr const char *StandardDatabaseName = "标准数据库";

QLabel *namedLabel(QWidget *parent, const char *name, const QString &text, const QRect &geometry)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(geometry);
    return label;
}

} // namespace

// The order matters: the controls must exist before names and distributor text are put into them,
// and the object name must be set before SetLanguagestr receives it. The handler is in place
// before the port opens, so no message arrives without a receiver.
TLoginFrm::TLoginFrm(TDataModule2 &module, QWidget *parent)
    : QDialog(parent, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Window),
      Ary_Txt(BuiltInMessages), m_module(module), m_port(new MessagePort(this))
{
    setObjectName(QStringLiteral("TLoginFrm"));
    setWindowTitle(QStringLiteral("欢迎使用"));
    buildControls();
    shapeWindow();
    loadRememberedNames();
    loadDistributor();
    const FormLanguage language = module.formLanguage();
    language.CreateLoginFormEvent(this);
    language.SetLanguagestr(Ary_Txt, int(BuiltInMessages.size()), objectName());
    m_port->setHandler([this](const WindowMessage &message) { return handleMessage(message); });
    m_port->open();
}

TLoginFrm::~TLoginFrm() = default;

void TLoginFrm::buildControls()
{
    cxLabel1 = namedLabel(this, "cxLabel1", QStringLiteral("用户名："), QRect(90, 132, 70, 24));
    cxLabel2 = namedLabel(this, "cxLabel2", QStringLiteral("密码："), QRect(90, 168, 70, 24));
    cxComboBox1 = new QComboBox(this);
    cxComboBox1->setObjectName(QStringLiteral("cxComboBox1"));
    cxComboBox1->setEditable(true);
    cxComboBox1->setGeometry(160, 132, 180, 24);
    cxTextEdit2 = new QLineEdit(this);
    cxTextEdit2->setObjectName(QStringLiteral("cxTextEdit2"));
    cxTextEdit2->setEchoMode(QLineEdit::Password);
    cxTextEdit2->setGeometry(160, 168, 180, 24);
    lblLogin = namedLabel(this, "lblLogin", QStringLiteral("登录"), QRect(190, 210, 50, 24));
    lblCancel = namedLabel(this, "lblCancel", QStringLiteral("取消"), QRect(260, 210, 50, 24));
    cxImage1 = namedLabel(this, "cxImage1", QString(), QRect(346, 132, 24, 24));
    cxImage1->setPixmap(style()->standardIcon(QStyle::SP_BrowserReload).pixmap(16, 16));
    cxImage1->setToolTip(QStringLiteral("刷新"));
    cxLabel3 = namedLabel(this, "cxLabel3", QString(), QRect(24, 246, 392, 22));
    i_QELVO = namedLabel(this, "i_QELVO", QString(), QRect(24, 70, 56, 56));
    i_QELVO->setScaledContents(true);
    // A QLabel has no clicked signal, so the event filter turns mouse events into actions. i_QELVO
    // keeps the arrow because it only drags the window.
    for (QLabel *label : {lblLogin, lblCancel, cxImage1, i_QELVO}) {
        label->setCursor(label == i_QELVO ? Qt::ArrowCursor : Qt::PointingHandCursor);
        label->installEventFilter(this);
    }
    cxTextEdit2->installEventFilter(this);
    setTabOrder(cxComboBox1, cxTextEdit2);
}

// The window takes the picture's exact size, because paintEvent draws the picture at the origin
// and the mask uses the same pixel coordinates. The mask comes from exact matches with pure black,
// so a pixel of (1, 1, 1) does not count as black.
void TLoginFrm::shapeWindow()
{
    const QImage image = ClientPictures::picture(ClientPictures::Login);
    m_background = QPixmap::fromImage(image);
    setFixedSize(image.size());
    setMask(QBitmap::fromImage(image.createMaskFromColor(qRgb(0, 0, 0), Qt::MaskInColor)));
}

QString TLoginFrm::historyPath() const
{
    return QDir(m_module.options().programFolder).filePath(QLatin1String(LoginHistory::FileName));
}

// clear empties the edit text, and adding items to an empty combo box selects the first one.
// Putting the typed text back undoes both: a refresh keeps a half-typed name, and at construction
// the field stays empty even when names are remembered.
void TLoginFrm::loadRememberedNames()
{
    const QString typed = cxComboBox1->currentText();
    cxComboBox1->clear();
    cxComboBox1->addItems(LoginHistory(historyPath()).names());
    cxComboBox1->setEditText(typed);
}

// If the file cannot be loaded, the label and the module's contact and notice keep their values.
// Picture data that Qt cannot decode leaves only the banner unset.
void TLoginFrm::loadDistributor()
{
    const QDir folder(m_module.options().programFolder);
    DistributorFile distributor;
    if (!distributor.load(folder.filePath(QLatin1String(DistributorFile::FileName)), CodePage::system()))
        return;
    cxLabel3->setText(distributor.title());
    m_module.DistributorContact = distributor.contact();
    m_module.DistributorNotice = distributor.notice();
    QPixmap banner;
    if (banner.loadFromData(distributor.pictureB()))
        i_QELVO->setPixmap(banner);
}

WindowHandle TLoginFrm::handle() const
{
    return m_port->handle();
}

bool TLoginFrm::StartUpdate()
{
    return UpdateStart::start(m_module.updateClientPath(), m_module.options().arguments, handle(),
                              m_module.options().programPath);
}

qint64 TLoginFrm::handleMessage(const WindowMessage &message)
{
    if (message.message == WM_UPDATE_AVAILABLE) {
        m_module.boxes().showBox(MessageBoxPresenter::BoxKind::Information,
                                 Ary_Txt.value(7) + QStringLiteral("\n\r") + Ary_Txt.value(8));
        reject();
    }
    return 0;
}

void TLoginFrm::warn(int message)
{
    SysMgr().WarningMSNPop(Ary_Txt.value(message));
}

void TLoginFrm::Login()
{
    const QString name = cxComboBox1->currentText();
    const QString password = cxTextEdit2->text();
    LoginCheck::Result result;
    // Accepted means here only that both fields are filled; check then replaces the whole result
    // with the outcome for the account.
    result.outcome = LoginCheck::filled(name, password);
    if (result.outcome == LoginCheck::Outcome::Accepted) {
        qelvo::ado::Connection connection;
        if (!connection.open(m_module.loginConnectionString())) {
            SysMgr().WarningMSNPop(connection.errorText());
            return;
        }
        UserAccountStore store(connection);
        result = LoginCheck::check(name, password, store, StoredPassword());
    }
    switch (result.outcome) {
    case LoginCheck::Outcome::NameEmpty:
        warn(2);
        cxComboBox1->setFocus();
        return;
    case LoginCheck::Outcome::PasswordEmpty:
        warn(3);
        if (cxTextEdit2->isEnabled() && cxTextEdit2->isVisible())
            cxTextEdit2->setFocus();
        return;
    case LoginCheck::Outcome::UnknownUser:
    case LoginCheck::Outcome::WrongPassword:
        warn(LoginCheck::messageIndex(result.outcome));
        return;
    case LoginCheck::Outcome::DatabaseFailed:
        SysMgr().WarningMSNPop(result.errorText);
        return;
    case LoginCheck::Outcome::Accepted:
        break;
    }
    // Reached only with an accepted account: the other outcomes have returned with the dialog
    // still open and the module's login state unchanged.
    m_module.cUser = name;
    m_module.cUserCode = result.account.userCode;
    m_module.cUserPassword = password;
    m_module.UserRights = result.account.rights;
    m_module.UserRights2 = result.account.areas;
    m_module.LoginMode = 1;
    LoginHistory(historyPath()).remember(name);
    m_module.SelDB = QString::fromUtf8(StandardDatabaseName);
    m_module.DBName = QLatin1String(DatabaseSettings::MainCatalog);
    accept();
}

// Once hovered, the label's own palette holds the red, so the normal colour is read from the
// dialog. The this-> is needed because the local variable hides the method of the same name.
void TLoginFrm::setHovered(QLabel *label, bool hovered)
{
    QFont font = label->font();
    font.setBold(hovered);
    font.setUnderline(hovered);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText,
                     hovered ? QColor(Qt::red) : this->palette().color(QPalette::WindowText));
    label->setPalette(palette);
}

bool TLoginFrm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == cxTextEdit2 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            Login();
            return true;
        }
    }
    if (watched == lblLogin || watched == lblCancel) {
        auto *label = static_cast<QLabel *>(watched);
        if (event->type() == QEvent::Enter)
            setHovered(label, true);
        else if (event->type() == QEvent::Leave)
            setHovered(label, false);
    }
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        if (watched == lblLogin) {
            Login();
            return true;
        }
        if (watched == lblCancel) {
            reject();
            return true;
        }
        if (watched == cxImage1) {
            loadRememberedNames();
            return true;
        }
    }
    // Passing the picture's presses and moves to the window's own handlers makes it a drag handle.
    // They use global positions, so it does not matter that the event's local position belongs to
    // the label.
    if (watched == i_QELVO && event->type() == QEvent::MouseButtonPress) {
        mousePressEvent(static_cast<QMouseEvent *>(event));
        return true;
    }
    if (watched == i_QELVO && event->type() == QEvent::MouseMove) {
        mouseMoveEvent(static_cast<QMouseEvent *>(event));
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TLoginFrm::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_background);
}

// Keeps the distance from the window's corner to the pointer. With the frame at (400, 200) and a
// press at (500, 300) the offset is (100, 100); a move to (520, 310) then puts the window at (420,
// 210).
void TLoginFrm::mousePressEvent(QMouseEvent *event)
{
    m_dragging = event->button() == Qt::LeftButton;
    m_dragOffset = event->globalPosition().toPoint() - frameGeometry().topLeft();
}

void TLoginFrm::mouseMoveEvent(QMouseEvent *event)
{
    // A move event names no single button, so the held buttons are tested. There is no release
    // handler: m_dragging stays true after the release, and this test is what ends the drag.
    if (m_dragging && (event->buttons() & Qt::LeftButton))
        move(event->globalPosition().toPoint() - m_dragOffset);
}
