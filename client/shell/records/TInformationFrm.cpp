#include "TInformationFrm.h"

#include "DatabaseErrorStop.h"
#include "FormLanguage.h"
#include "NeighbourWindows.h"
#include "TDataModule2.h"
#include "TSysMgr.h"
#include "platform/ado/Connection.h"
#include "platform/ado/Recordset.h"

#include <QApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyle>
#include <QVBoxLayout>

namespace {

constexpr int PageCount = 9;
constexpr int PanelWidth = 455;
constexpr int ButtonHeight = 25;

QStringList builtInMessages()
{
    QStringList texts(TInformationFrm::MessageCount);
    texts[5] = QStringLiteral("备份文件(&O)");
    texts[6] = QStringLiteral("确认版本(&O)");
    texts[7] = QStringLiteral("锁定审核(&O)");
    texts[8] = QStringLiteral("文件：%s");
    texts[9] = QStringLiteral("请填写备注信息...");
    texts[12] = QStringLiteral("基于板单新增(&O)");
    texts[13] = QStringLiteral("直接新增(&C)");
    texts[14] = QStringLiteral("请输入描述信息");
    texts[15] = QStringLiteral("请确定车板师傅");
    return texts;
}

void setTextColour(QWidget *widget, bool grey)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Text,
                     grey ? QColor(Qt::gray) : QApplication::palette().color(QPalette::WindowText));
    widget->setPalette(palette);
}

QStyle::StandardPixmap iconOf(quint8 kind)
{
    switch (kind) {
    case 0:
        return QStyle::SP_MessageBoxInformation;
    case 1:
        return QStyle::SP_MessageBoxWarning;
    case 2:
        return QStyle::SP_MessageBoxQuestion;
    default:
        return QStyle::SP_MessageBoxCritical;
    }
}

template <typename Widget> Widget *named(Widget *widget, const char *name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

} // namespace

TInformationFrm::TInformationFrm(const FormLanguage &language, QWidget *parent)
    : QDialog(parent), Ary_Txt(builtInMessages())
{
    setObjectName(QStringLiteral("TInformationFrm"));
    setWindowTitle(QStringLiteral("BRISK"));
    setWindowFlag(Qt::Tool);
    auto *layout = new QVBoxLayout(this);
    auto *headline = new QHBoxLayout;
    cxImage1 = named(new QLabel(this), "cxImage1");
    cxLabel1 = named(new QLabel(this), "cxLabel1");
    QFont bold = cxLabel1->font();
    bold.setBold(true);
    cxLabel1->setFont(bold);
    cxLabel1->setWordWrap(true);
    headline->addWidget(cxImage1);
    headline->addWidget(cxLabel1, 1);
    layout->addLayout(headline);
    cxPageControl1 = named(new QStackedWidget(this), "cxPageControl1");
    layout->addWidget(cxPageControl1, 1);
    cxGroupBox2 = named(new QWidget(this), "cxGroupBox2");
    cxGroupBox2->setFixedSize(PanelWidth, ButtonHeight + 10);
    cxButton1 = named(new QPushButton(QStringLiteral("确 定(&O)"), cxGroupBox2), "cxButton1");
    cxButton2 = named(new QPushButton(QStringLiteral("取 消(&C)"), cxGroupBox2), "cxButton2");
    cxButton1->setDefault(true);
    layout->addWidget(cxGroupBox2, 0, Qt::AlignHCenter);
    buildPages();
    connect(cxButton1, &QPushButton::clicked, this, &TInformationFrm::okClicked);
    connect(cxButton2, &QPushButton::clicked, this, &TInformationFrm::cancelClicked);

    language.SetLanguagestr(Ary_Txt, MessageCount, objectName());
    language.CreateFormEvent(this);
    setButtonsVisible(false);
    setPromptKind(DefaultPage);
    setIconKind(0);
}

void TInformationFrm::buildPages()
{
    for (int page = 0; page < PageCount; ++page) {
        auto *widget = new QWidget(cxPageControl1);
        widget->setObjectName(QStringLiteral("cxTabSheet%1").arg(page + 1));
        new QVBoxLayout(widget);
        cxPageControl1->addWidget(widget);
    }
    auto pageLayout = [this](int page) { return cxPageControl1->widget(page)->layout(); };
    cxPageControl1->widget(DefaultPage)->setWindowTitle(QStringLiteral("默认页"));
    defaultMemo = named(new QPlainTextEdit, "defaultMemo");
    defaultMemo->setReadOnly(true);
    pageLayout(DefaultPage)->addWidget(defaultMemo);

    cxPageControl1->widget(FourGridPage)->setWindowTitle(QStringLiteral("四宫格新增文件"));
    fourGridLabel = named(new QLabel, "fourGridLabel");
    fourGridLabel->setWordWrap(true);
    pageLayout(FourGridPage)->addWidget(fourGridLabel);

    cxPageControl1->widget(QuickOperationPage)->setWindowTitle(QStringLiteral("快速操作文件"));
    quickFileLabel = named(new QLabel, "quickFileLabel");
    remarkMemo = named(new QPlainTextEdit, "remarkMemo");
    remarkMemo->installEventFilter(this);
    hotWordEdit = named(new QLineEdit, "hotWordEdit");
    hotWordEdit->setReadOnly(true);
    hotWordGrid = named(new QListWidget, "hotWordGrid");
    hotWordGrid->setToolTip(QStringLiteral("热词索引   (注：双击选择)"));
    connect(hotWordGrid, &QListWidget::itemDoubleClicked, this, &TInformationFrm::hotWordChosen);
    pageLayout(QuickOperationPage)->addWidget(quickFileLabel);
    pageLayout(QuickOperationPage)->addWidget(remarkMemo);
    pageLayout(QuickOperationPage)->addWidget(hotWordEdit);
    pageLayout(QuickOperationPage)->addWidget(hotWordGrid);

    cxPageControl1->widget(SampleConfirmPage)->setWindowTitle(QStringLiteral("样品确认"));
    secondTextLabel = named(new QLabel, "secondTextLabel");
    secondTextLabel->setWordWrap(true);
    secondTextLabel->hide();
    descriptionMemo = named(new QPlainTextEdit, "descriptionMemo");
    pictureLabel = named(new QLabel, "pictureLabel");
    pictureLabel->setAlignment(Qt::AlignCenter);
    pictureLabel->hide();
    makerPanel = named(new QWidget, "makerPanel");
    auto *makerRow = new QHBoxLayout(makerPanel);
    makerRow->addWidget(new QLabel(QStringLiteral("车板师傅："), makerPanel));
    makerEdit = named(new QLineEdit(makerPanel), "makerEdit");
    makerButton = named(new QPushButton(QStringLiteral("..."), makerPanel), "makerButton");
    makerRow->addWidget(makerEdit, 1);
    makerRow->addWidget(makerButton);
    makerPanel->hide();
    connect(makerButton, &QPushButton::clicked, this, &TInformationFrm::pickMaker);
    pageLayout(SampleConfirmPage)->addWidget(secondTextLabel);
    pageLayout(SampleConfirmPage)->addWidget(pictureLabel);
    pageLayout(SampleConfirmPage)->addWidget(descriptionMemo);
    pageLayout(SampleConfirmPage)->addWidget(makerPanel);
}

void TInformationFrm::setPromptKind(int page)
{
    m_promptKind = page;
    if (page >= 0 && page < PageCount)
        cxPageControl1->setCurrentIndex(page);
}

void TInformationFrm::setIconKind(quint8 kind)
{
    m_iconKind = kind;
    cxImage1->setPixmap(style()->standardIcon(iconOf(kind)).pixmap(32, 32));
    cxGroupBox2->setVisible(kind <= 2);
    placeButtons();
}

void TInformationFrm::placeButtons()
{
    cxButton1->resize(m_buttonWidth, ButtonHeight);
    cxButton2->resize(m_buttonWidth, ButtonHeight);
    if (m_iconKind == 2) {
        cxButton1->move(135, 5);
        cxButton2->move(245, 5);
        cxButton2->show();
    } else {
        cxButton1->move((PanelWidth - m_buttonWidth) / 2, 5);
        cxButton2->hide();
    }
}

QString TInformationFrm::Headline() const
{
    return cxLabel1->text();
}

void TInformationFrm::setHeadline(const QString &text)
{
    cxLabel1->setText(text);
    cxLabel1->setVisible(!text.isEmpty());
}

void TInformationFrm::setText(const QString &text)
{
    m_text = text;
    defaultMemo->setPlainText(text);
    fourGridLabel->setText(text);
    quickFileLabel->setText(
        QString(Ary_Txt.value(8)).replace(QStringLiteral("%s"), QFileInfo(text).fileName()));
    quickFileLabel->setToolTip(text);
    descriptionMemo->setPlainText(text);
}

void TInformationFrm::setSecondText(const QString &text)
{
    secondTextLabel->setText(text);
    secondTextLabel->setVisible(!text.isEmpty());
}

void TInformationFrm::setPicture(const QImage &picture)
{
    pictureLabel->setPixmap(
        picture.isNull() ? QPixmap() : QPixmap::fromImage(picture.scaled(200, 200, Qt::KeepAspectRatio)));
    pictureLabel->setVisible(!picture.isNull());
}

void TInformationFrm::setButtonsVisible(bool visible)
{
    cxGroupBox2->setVisible(visible);
}

bool TInformationFrm::ButtonsVisible() const
{
    return !cxGroupBox2->isHidden();
}

QString TInformationFrm::remark() const
{
    QString text = remarkMemo->toPlainText();
    if (text.endsWith(u'\n'))
        text.chop(1);
    return text;
}

QString TInformationFrm::description() const
{
    return descriptionMemo->toPlainText();
}

QString TInformationFrm::sampleMaker() const
{
    return makerEdit->text();
}

QStringList TInformationFrm::hotWords() const
{
    QStringList words;
    for (int row = 0; row < hotWordGrid->count(); ++row)
        words << hotWordGrid->item(row)->text();
    return words;
}

void TInformationFrm::showEvent(QShowEvent *event)
{
    setPromptKind(m_promptKind);
    switch (m_promptKind) {
    case FourGridPage:
        showFourGridPage();
        break;
    case QuickOperationPage:
        showQuickOperationPage();
        break;
    case SampleConfirmPage:
        showSampleConfirmPage();
        break;
    default:
        break;
    }
    QDialog::showEvent(event);
}

void TInformationFrm::showFourGridPage()
{
    cxButton1->setText(Ary_Txt.value(12));
    cxButton2->setText(Ary_Txt.value(13));
    m_buttonWidth = 105;
    placeButtons();
}

void TInformationFrm::showQuickOperationPage()
{
    const int captions[] = {5, 6, 7};
    if (QuickOperationMode >= 0 && QuickOperationMode <= 2)
        cxButton1->setText(Ary_Txt.value(captions[QuickOperationMode]));
    const bool backup = QuickOperationMode == 0;
    remarkMemo->setVisible(backup);
    hotWordEdit->setVisible(backup);
    hotWordGrid->setVisible(backup);
    if (backup)
        loadHotWords();
    hotWordEdit->setText(QStringLiteral("热词索引"));
    setTextColour(hotWordEdit, true);
    setPlaceholder();
    m_buttonWidth = 90;
    placeButtons();
}

void TInformationFrm::loadHotWords()
{
    hotWordGrid->clear();
    qelvo::ado::Connection &connection = DataModule2().ADOConnection1();
    const QString select = connection.dialect().limited(
        QStringLiteral("SELECT cBakMemo, MAX(tModifyDate) AS tModifyDate FROM TBX_File_Slave "
                       "WHERE cType <> '' AND cType <> 'Draw' AND cBakMemo <> '' GROUP BY cBakMemo"),
        10);
    qelvo::ado::Recordset rows = SelectOrStop(connection, select);
    for (rows.moveFirst(); !rows.isEof(); rows.moveNext())
        hotWordGrid->addItem(rows.field(0).toText());
}

void TInformationFrm::setPlaceholder()
{
    remarkMemo->setPlainText(placeholder() + u'\n');
    setTextColour(remarkMemo, true);
}

void TInformationFrm::showSampleConfirmPage()
{
    makerPanel->setVisible(SampleMakerRequired == 1);
    makerEdit->setText(DataModule2().cUserCode);
    if (descriptionMemo->isEnabled())
        descriptionMemo->setFocus();
}

bool TInformationFrm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == remarkMemo) {
        if (event->type() == QEvent::FocusIn && remarkMemo->toPlainText() == placeholder() + u'\n') {
            remarkMemo->clear();
            setTextColour(remarkMemo, false);
        } else if (event->type() == QEvent::FocusOut && remarkMemo->toPlainText().isEmpty()) {
            setPlaceholder();
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TInformationFrm::hotWordChosen(QListWidgetItem *item)
{
    hotWordEdit->setText(item->text());
    setTextColour(hotWordEdit, false);
    remarkMemo->setPlainText(item->text());
    setTextColour(remarkMemo, false);
}

void TInformationFrm::pickMaker()
{
    const QString user = Neighbours().pickUser(this, QString(), QString());
    if (!user.isEmpty())
        makerEdit->setText(user);
}

void TInformationFrm::okClicked()
{
    if (m_promptKind == FourGridPage) {
        BasedOnSheet = true;
    } else if (m_promptKind == SampleConfirmPage && SampleMakerRequired == 1) {
        if (makerEdit->text().isEmpty()) {
            SysMgr().WarningMSNPop(Ary_Txt.value(15));
            makerEdit->setFocus();
            return;
        }
        if (descriptionMemo->toPlainText().isEmpty()) {
            SysMgr().WarningMSNPop(Ary_Txt.value(14));
            if (descriptionMemo->isEnabled() && descriptionMemo->isVisible())
                descriptionMemo->setFocus();
            return;
        }
    }
    accept();
}

void TInformationFrm::cancelClicked()
{
    CancelPressed = true;
    reject();
}

void TInformationFrm::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        CancelPressed = false;
        reject();
        return;
    }
    QDialog::keyPressEvent(event);
}
