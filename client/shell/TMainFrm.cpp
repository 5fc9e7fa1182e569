/*
 * Runs the small main window that other programs reach through a message port. Showing it
 * publishes the port's handle and the program path in SoftConfig.ini; a sender can then place a
 * request in named memory and post a message to that handle. The handler reads the block and
 * passes its two values on as the sheetRequested signal.
 */
#include "TMainFrm.h"

#include "FileRoutines.h"
#include "TAboutBox.h"
#include "TDataModule2.h"
#include "platform/AppPaths.h"
#include "platform/IniFile.h"
#include "platform/MessagePort.h"
#include "platform/NamedMemory.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

TMainFrm::TMainFrm(TDataModule2 &module, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint), m_module(module), m_port(new MessagePort(this)),
      m_user(new QLabel(this))
{
    setObjectName(QStringLiteral("TMainFrm"));
    m_user->setText(module.cUser);
    auto *about = new QToolButton(this);
    about->setText(QStringLiteral("关于KT"));
    auto *quit = new QToolButton(this);
    quit->setText(QStringLiteral("退出"));
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(m_user);
    layout->addStretch();
    layout->addWidget(about);
    layout->addWidget(quit);
    connect(about, &QToolButton::clicked, this, &TMainFrm::showAboutBox);
    connect(quit, &QToolButton::clicked, this, &QWidget::close);
    // Set before the port opens, so no message can arrive without a handler.
    m_port->setHandler([this](const WindowMessage &message) { return handleMessage(message); });
    m_port->open();
}

TMainFrm::~TMainFrm() = default;

WindowHandle TMainFrm::handle() const
{
    // This is the port's handle, not the widget's own; messages sent to the widget would not reach
    // handleMessage.
    return m_port->handle();
}

QString TMainFrm::driveSettingsPath()
{
    return AppPaths::inDriveRoot(QStringLiteral("SoftConfig.ini"));
}

void TMainFrm::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Rewritten at each showing, so the file names the running instance. The splash closes only
    // after that.
    IniFile settings(driveSettingsPath());
    settings.writeString(QStringLiteral("AutoInfo"), QStringLiteral("MainFrmHandle"),
                         QString::number(handle()));
    settings.writeString(QStringLiteral("AutoInfo"), QStringLiteral("ExePath"),
                         m_module.options().programPath);
    m_module.closeSplash();
}

qint64 TMainFrm::handleMessage(const WindowMessage &message)
{
    // The result 0 tells that nothing was taken, for a foreign message as well as for a block that
    // cannot be opened; 1 confirms the request.
    if (message.message != WM_SHEET_REQUEST)
        return 0;
    NamedMemory block;
    if (!block.open(QString::fromLatin1(HandOverBlock::Name)))
        return 0;
    // The request is read into a local value before the signal goes out, so receivers need no
    // access to the block.
    const HandOverBlock::Request request = HandOverBlock::read(block);
    emit sheetRequested(request.first, request.second);
    return 1;
}

void TMainFrm::showAboutBox()
{
    TAboutBox box(m_module.options().programFolder, GetFileVersionText(m_module.options().programPath),
                  m_module.formLanguage(), this);
    box.exec();
}
