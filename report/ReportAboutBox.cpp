#include "ReportAboutBox.h"

#include "ReportDataModule2.h"
#include "ReporterPictures.h"

#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TAboutBox::TAboutBox(TDataModule2 &data, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("About"));
    setFixedSize(324, 244);
    auto *banner = new QLabel(this);
    banner->setObjectName(QStringLiteral("Image1"));
    banner->setScaledContents(true);
    banner->setFixedHeight(60);
    const QString picture = ExtractReporterPicture(QStringLiteral("Login"), data.programFolder());
    if (!picture.isEmpty())
        banner->setPixmap(QPixmap(picture));
    auto *title = new QLabel(QStringLiteral("报表中心"), this);
    title->setObjectName(QStringLiteral("ProductName"));
    auto *version = new QLabel(QStringLiteral("Version 1.0.0.1"), this);
    version->setObjectName(QStringLiteral("Version"));
    auto *comments = new QLabel(QStringLiteral("Qelvo report centre"), this);
    comments->setObjectName(QStringLiteral("Comments"));
    auto *notice =
        new QPlainTextEdit(QStringLiteral("Prints and keeps the report templates of the suite."), this);
    notice->setObjectName(QStringLiteral("Memo1"));
    notice->setReadOnly(true);
    auto *link = new QLabel(QStringLiteral("https://qelvo.example"), this);
    link->setObjectName(QStringLiteral("HomePage"));
    auto *close = new QPushButton(QStringLiteral("关闭(&C)"), this);
    close->setObjectName(QStringLiteral("OKButton"));
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 8);
    layout->addWidget(banner);
    for (QWidget *widget : std::initializer_list<QWidget *>{title, version, comments, notice, link})
        layout->addWidget(widget);
    layout->addWidget(close, 0, Qt::AlignHCenter);
    data.formLanguage().CreateFormEvent(this);
}
