#include "CAboutDlg.h"

#include "CSketchloomApp.h"
#include "DrawStrings.h"

#include "draw/dialogs/ControlId.h"
#include "libs/sqldb/AfxRegistryKeys.h"
#include "libs/sqldb/AfxTexts.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

CAboutDlg::CAboutDlg(QWidget *parent) : CBCGPBaseLanguageDlg(TemplateId, parent)
{
    auto *layout = new QVBoxLayout(this);
    auto *title = new QLabel(QString::fromUtf8(CSketchloomApp::ProductTitle), this);
    QFont large = title->font();
    large.setPointSizeF(large.pointSizeF() * 1.5);
    large.setBold(true);
    title->setFont(large);
    layout->addWidget(title);
    auto *version = new QLabel(this);
    SetControlId(version, VersionText);
    layout->addWidget(version);
    auto *ownership = new QLabel(this);
    SetControlId(ownership, OwnershipText);
    layout->addWidget(ownership);
    auto *link = new QLabel(this);
    link->setOpenExternalLinks(true);
    SetControlId(link, WebLink);
    layout->addWidget(link);
    auto *buttons = new QDialogButtonBox(this);
    QPushButton *close = buttons->addButton(QDialogButtonBox::Ok);
    SetControlId(close, 1);
    connect(close, &QPushButton::clicked, this, [this] { EndDialog(1); });
    layout->addWidget(buttons);
}

bool CAboutDlg::OnInitDialog()
{
    CBCGPBaseLanguageDlg::OnInitDialog();
    setWindowTitle(AfxStrToUniCodeStr(IDS_ABOUT) + QString::fromUtf8(CSketchloomApp::ProductTitle));
    static_cast<QLabel *>(FindControl(this, VersionText))->setText(GetAppVersion());
    static_cast<QLabel *>(FindControl(this, OwnershipText))->setText(AfxStrToUniCodeStr(IDS_OWNERSHIP));
    const QString address = QString::fromUtf8(WebAddress);
    static_cast<QLabel *>(FindControl(this, WebLink))
        ->setText(QStringLiteral("<a href=\"%1\">%1</a>").arg(address.toHtmlEscaped()));
    return true;
}
