#include "THintFrm.h"

#include "FormLanguage.h"
#include "NeighbourWindows.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QVBoxLayout>

THintFrm::THintFrm(const FormLanguage &language, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("THintFrm"));
    setWindowTitle(QStringLiteral("提示"));
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(352, 120);
    auto *layout = new QVBoxLayout(this);
    lblHintInfo = new QLabel(QStringLiteral("提示信息"), this);
    lblHintInfo->setObjectName(QStringLiteral("lblHintInfo"));
    QFont bold = lblHintInfo->font();
    bold.setBold(true);
    lblHintInfo->setFont(bold);
    lblHintInfo->setAlignment(Qt::AlignCenter);
    lblHintInfo->setWordWrap(true);
    lblHintInfo->setFixedHeight(41);
    layout->addWidget(lblHintInfo);
    auto *links = new QHBoxLayout;
    cxImage1 = new QLabel(this);
    cxImage1->setObjectName(QStringLiteral("cxImage1"));
    cxImage1->setPixmap(style()->standardIcon(QStyle::SP_DialogHelpButton).pixmap(24, 24));
    cxImage1->setCursor(Qt::PointingHandCursor);
    cxLabel1 = new QLabel(QStringLiteral("设置文件类型及关联程序"), this);
    cxLabel1->setObjectName(QStringLiteral("cxLabel1"));
    cxLabel1->setStyleSheet(QStringLiteral("QLabel { color: blue; text-decoration: underline; }"
                                           "QLabel:hover { color: red; }"));
    cxLabel1->setCursor(Qt::PointingHandCursor);
    links->addWidget(cxImage1);
    links->addStretch();
    links->addWidget(cxLabel1);
    layout->addLayout(links);
    cxImage1->installEventFilter(this);
    cxLabel1->installEventFilter(this);
    language.CreateFormEvent(this);
}

void THintFrm::SetHintText(const QString &text)
{
    m_text = text;
    lblHintInfo->setText(text);
}

bool THintFrm::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease && (watched == cxImage1 || watched == cxLabel1)) {
        if (watched == cxImage1) {
            if (Neighbours().openSupportChat)
                Neighbours().openSupportChat();
        } else
            Neighbours().openSettingsCentre();
        reject();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
