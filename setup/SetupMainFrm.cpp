#include "SetupMainFrm.h"

#include "DistributorFile.h"
#include "platform/AppPaths.h"
#include "platform/CodePage.h"
#include "platform/Shell.h"

#include <QCloseEvent>
#include <QDesktopServices>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>

namespace {

constexpr int BannerHeight = 75;
constexpr int ServicePanelHeight = 30;
constexpr int GroupPanelHeight = 140;
constexpr int CardPictureHeight = 200;

QPalette skyBlue(QWidget *widget)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Base, QColor(166, 202, 240));
    return palette;
}

QLabel *picture(QWidget *parent, const char *name)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setScaledContents(true);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

QPushButton *button(QWidget *parent, const char *name, const QString &text, QSize size)
{
    auto *pushButton = new QPushButton(text, parent);
    pushButton->setObjectName(QLatin1String(name));
    pushButton->setFixedSize(size);
    return pushButton;
}

QLineEdit *readOnlyEdit(QWidget *parent, const char *name)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setReadOnly(true);
    edit->setFrame(false);
    edit->setPalette(skyBlue(edit));
    return edit;
}

} // namespace

TMainFrm::TMainFrm(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("MainFrm"));
    setWindowTitle(QStringLiteral("请选择您要安装的服务"));
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint);
    m_warning = [](QWidget *parent, const QString &text) {
        QMessageBox::warning(parent, parent->windowTitle(), text);
    };
    m_confirm = [](QWidget *parent, const QString &question) {
        return QMessageBox::question(parent, parent->windowTitle(), question,
                                     QMessageBox::Yes | QMessageBox::Cancel) == QMessageBox::Yes;
    };
    m_openLink = [](const QUrl &link) { QDesktopServices::openUrl(link); };
    buildControls();
}

void TMainFrm::buildControls()
{
    Image1 = picture(this, "Image1");
    cxButton1 = button(this, "cxButton1", QStringLiteral("安装支持服务"), {303, 33});
    cxButton2 = button(this, "cxButton2", QStringLiteral("安装程序系统"), {303, 33});
    btnQQ = button(this, "btnQQ", QStringLiteral("点击Q我"), {70, 45});
    btnQQGroup = button(this, "btnQQGroup", QStringLiteral("关注Q群"), {70, 45});
    btnCard = button(this, "btnCard", QStringLiteral("看我名片"), {70, 45});
    btnExit = button(this, "btnExit", QStringLiteral("退出安装"), {70, 45});
    cxButton1->move((ClientWidth - 303) / 2, BannerHeight + 12);
    cxButton2->move((ClientWidth - 303) / 2, BannerHeight + 53);
    int x = (ClientWidth - 303) / 2 + 1;
    for (QPushButton *contact : {btnQQ, btnQQGroup, btnCard, btnExit}) {
        contact->move(x, BannerHeight + 96);
        x += 70 + (303 - 4 * 70) / 3;
    }

    cxGroupBox2 = new QGroupBox(this);
    cxGroupBox2->setObjectName(QStringLiteral("cxGroupBox2"));
    auto *service = new QHBoxLayout(cxGroupBox2);
    service->setContentsMargins(8, 2, 8, 2);
    cxLabel3 = new QLabel(QStringLiteral("在线咨询QQ："), cxGroupBox2);
    cxLabel3->setObjectName(QStringLiteral("cxLabel3"));
    cxTextEdit2 = readOnlyEdit(cxGroupBox2, "cxTextEdit2");
    service->addWidget(cxLabel3);
    service->addWidget(cxTextEdit2, 1);

    cxGroupBox1 = new QGroupBox(this);
    cxGroupBox1->setObjectName(QStringLiteral("cxGroupBox1"));
    auto *group = new QGridLayout(cxGroupBox1);
    group->setContentsMargins(8, 6, 8, 6);
    cxLabel1 = new QLabel(QStringLiteral("QQ群："), cxGroupBox1);
    cxLabel1->setObjectName(QStringLiteral("cxLabel1"));
    cxTextEdit1 = readOnlyEdit(cxGroupBox1, "cxTextEdit1");
    cxTextEdit1->setFrame(true);
    cxLabel2 = new QLabel(QStringLiteral("QQ群描述："), cxGroupBox1);
    cxLabel2->setObjectName(QStringLiteral("cxLabel2"));
    cxMemo1 = new QPlainTextEdit(cxGroupBox1);
    cxMemo1->setObjectName(QStringLiteral("cxMemo1"));
    cxMemo1->setReadOnly(true);
    cxMemo1->setFrameShape(QFrame::NoFrame);
    cxMemo1->setPalette(skyBlue(cxMemo1));
    group->addWidget(cxLabel1, 0, 0);
    group->addWidget(cxTextEdit1, 0, 1);
    group->addWidget(cxLabel2, 1, 0, Qt::AlignTop);
    group->addWidget(cxMemo1, 1, 1);

    Image2 = picture(this, "Image2");
    cxGroupBox2->hide();

    connect(cxButton1, &QPushButton::clicked, this, &TMainFrm::cxButton1Click);
    connect(cxButton2, &QPushButton::clicked, this, &TMainFrm::cxButton2Click);
    connect(btnQQ, &QPushButton::clicked, this, &TMainFrm::btnQQClick);
    connect(btnQQGroup, &QPushButton::clicked, this, &TMainFrm::btnQQGroupClick);
    connect(btnCard, &QPushButton::clicked, this, &TMainFrm::btnCardClick);
    connect(btnExit, &QPushButton::clicked, this, &QWidget::close);
}

void TMainFrm::FormCreate()
{
    setWindowHeight(StartHeight);
    Image2->hide();
    cxGroupBox1->hide();
    ReadDistributeFile();
}

void TMainFrm::ReadDistributeFile()
{
    const QString path = AppPaths::inProgramFolder(QLatin1String(DistributorFile::FileName));
    if (!QFileInfo::exists(path))
        return;
    DistributorFile file;
    file.load(path, CodePage::system());
    FQQ = file.contact();
    cxTextEdit2->setText(FQQ);
    setQQGroup(file.group());
    setQQGroupDesc(file.groupDescription());
    QPixmap card;
    if (card.loadFromData(file.pictureA()))
        Image2->setPixmap(card);
    QPixmap banner;
    if (banner.loadFromData(file.pictureB()))
        Image1->setPixmap(banner);
    // Only a text the launcher shows is worth a word; the others are the login window's.
    using Field = DistributorFile::Field;
    const QString error = file.errorOf({Field::Contact, Field::Group, Field::GroupDescription});
    if (!error.isEmpty())
        m_warning(this, error);
}

void TMainFrm::setQQGroup(const QString &group)
{
    FQQGroup = group;
    cxTextEdit1->setText(group);
}

void TMainFrm::setQQGroupDesc(const QString &description)
{
    FQQGroupDesc = description;
    cxMemo1->setPlainText(description);
}

QUrl TMainFrm::chatLink(const QString &number)
{
    static const QRegularExpression digits(QStringLiteral("^[0-9]{5,15}$"));
    if (!digits.match(number).hasMatch())
        return {};
    return QUrl(QStringLiteral("tencent://message/?uin=%1").arg(number));
}

void TMainFrm::startInstaller(const QString &relative)
{
    const QString program = AppPaths::inProgramFolder(relative);
    QString error;
    if (!Shell::startProgram(program, {}, Shell::ShowMode::Normal, &error))
        m_warning(this, error);
}

void TMainFrm::cxButton1Click()
{
    startInstaller(QStringLiteral("MSDE/setup"));
}

void TMainFrm::cxButton2Click()
{
    startInstaller(QStringLiteral("Brisk/setup"));
}

void TMainFrm::btnQQClick()
{
    setWindowHeight(ServiceHeight);
    Image2->hide();
    cxGroupBox1->hide();
    cxGroupBox2->show();
    const QUrl link = chatLink(FQQ);
    if (!link.isEmpty())
        m_openLink(link);
}

void TMainFrm::btnQQGroupClick()
{
    cxGroupBox1->show();
    cxGroupBox2->hide();
    Image2->hide();
    setWindowHeight(GroupHeight);
}

void TMainFrm::btnCardClick()
{
    cxGroupBox1->hide();
    cxGroupBox2->hide();
    Image2->show();
    setWindowHeight(CardHeight);
}

void TMainFrm::setWindowHeight(int height)
{
    m_windowHeight = height;
    fitToWindowHeight();
}

void TMainFrm::fitToWindowHeight()
{
    const int frame = isVisible() ? frameGeometry().height() - geometry().height() : 0;
    const int inside = m_windowHeight - frame;
    if (size() != QSize(ClientWidth, inside))
        setFixedSize(ClientWidth, inside);
}

void TMainFrm::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    fitToWindowHeight();
}

void TMainFrm::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    fitToWindowHeight();
}

void TMainFrm::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    Image1->setGeometry(0, 0, width(), BannerHeight);
    cxGroupBox2->setGeometry(0, height() - ServicePanelHeight, width(), ServicePanelHeight);
    cxGroupBox1->setGeometry(0, height() - GroupPanelHeight, width(), GroupPanelHeight);
    Image2->setGeometry(0, height() - CardPictureHeight, width(), CardPictureHeight);
}

void TMainFrm::closeEvent(QCloseEvent *event)
{
    if (m_confirm(this, QStringLiteral("\r\n确定要退出安装程序?")))
        event->accept();
    else
        event->ignore();
}
