#include "TAboutBox.h"

#include "ClientPictures.h"
#include "FormLanguage.h"
#include "ResourcePictures.h"

#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>
#include <QVBoxLayout>

namespace {

const QString BuiltInNotice =
    QStringLiteral("警告：本计算机程序受著作权法和国际条约保护。未经授权擅自复制或传播本程序或其中任何部分，"
                   "将受到严厉的民事和刑事制裁，并将在法律许可的最大限度内受到起诉。");

} // namespace

TAboutBox::TAboutBox(const QString &programFolder, const QString &versionText, const FormLanguage &language,
                     QWidget *parent)
    : QDialog(parent), Ary_Txt{BuiltInNotice}, m_versionText(versionText)
{
    setObjectName(QStringLiteral("TAboutBox"));
    setWindowTitle(QStringLiteral("关于"));
    setFixedSize(420, 300);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 8);
    Image0 = new QLabel(this);
    Image0->setObjectName(QStringLiteral("Image0"));
    Image0->setFixedHeight(51);
    Image0->setScaledContents(true);
    layout->addWidget(Image0);
    LTitle = new QLabel(QStringLiteral("KT development system"), this);
    LTitle->setObjectName(QStringLiteral("LTitle"));
    lab_Version = new QLabel(this);
    lab_Version->setObjectName(QStringLiteral("lab_Version"));
    cxMemo1 = new QPlainTextEdit(this);
    cxMemo1->setObjectName(QStringLiteral("cxMemo1"));
    cxMemo1->setReadOnly(true);
    for (QWidget *widget : {static_cast<QWidget *>(LTitle), static_cast<QWidget *>(lab_Version),
                            static_cast<QWidget *>(cxMemo1)}) {
        layout->addWidget(widget);
        widget->setContentsMargins(12, 0, 12, 0);
    }
    language.SetLanguagestr(Ary_Txt, 1, objectName());
    language.CreateFormEvent(this);
    if (!language.exportMode()) {
        const QString path = ExtractResourcePng(QLatin1String(ClientPictures::Login),
                                                QLatin1String(ClientPictures::ResourceType), programFolder);
        if (!path.isEmpty())
            Image0->setPixmap(QPixmap(path));
    }
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

QString TAboutBox::picturePath(const QString &programFolder)
{
    return QDir(programFolder).filePath(QStringLiteral("TempFolder/Pic/Login.png"));
}

void TAboutBox::showEvent(QShowEvent *event)
{
    lab_Version->setText(QStringLiteral("Version ") + m_versionText);
    cxMemo1->setPlainText(Ary_Txt.value(0));
    QDialog::showEvent(event);
}
