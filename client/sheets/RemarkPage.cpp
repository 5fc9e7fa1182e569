/*
 * Builds the remark page of the general dialog and runs it as a modal question. EditRemark selects
 * the page, fills the memo and the pick list and executes the dialog. A double click in the list
 * copies a text into the memo, and OK checks the memo before it accepts the frame. The result is
 * read from the memo alone, and the caller's text changes only after an accepted dialog.
 */
#include "RemarkPage.h"

#include "SilentStop.h"
#include "TPublicFrm.h"
#include "TSysMgr.h"

#include <QAction>
#include <QFrame>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

RemarkPage::RemarkPage(TPublicFrm &frame, QWidget *parent) : QWidget(parent), m_frame(frame)
{
    setObjectName(u"cxTabSheet6"_s);
    m_pick = new QLineEdit(this);
    m_pick->setObjectName(u"cxPopupEdit2"_s);
    m_pick->setReadOnly(true);
    m_pick->setPlaceholderText(u"热词索引"_s);
    // Qt::Popup makes the frame a window of its own that closes on a click outside it, so it is
    // placed in screen coordinates.
    m_popup = new QFrame(this, Qt::Popup);
    m_popup->setObjectName(u"PopupPanel_Words"_s);
    m_popup->setFrameShape(QFrame::StyledPanel);
    m_words = new QTreeWidget(m_popup);
    m_words->setObjectName(u"cxGrid1TableView1"_s);
    m_words->setRootIsDecorated(false);
    m_words->setHeaderLabels({u"热词索引   (注：双击选择)"_s});
    auto *popupLayout = new QVBoxLayout(m_popup);
    popupLayout->setContentsMargins(1, 1, 1, 1);
    popupLayout->addWidget(m_words);
    QAction *open =
        m_pick->addAction(style()->standardIcon(QStyle::SP_ArrowDown), QLineEdit::TrailingPosition);
    connect(open, &QAction::triggered, this, [this] {
        // The list is at least 240 wide: a box of 180 opens a list of 240, a box of 300 one of
        // 300.
        m_popup->resize(qMax(m_pick->width(), 240), 160);
        m_popup->move(m_pick->mapToGlobal(QPoint(0, m_pick->height())));
        m_popup->show();
    });
    connect(m_words, &QTreeWidget::itemDoubleClicked, this, [this] { cxGrid1TableView1CellDblClick(); });
    m_memo = new QPlainTextEdit(this);
    m_memo->setObjectName(u"cxMemo1"_s);
    m_ok = new QPushButton(u"确 定(&O)"_s, this);
    m_ok->setObjectName(u"cxButton4"_s);
    m_ok->setAutoDefault(false);
    auto *cancel = new QPushButton(u"取 消(&C)"_s, this);
    cancel->setObjectName(u"cxButton3"_s);
    cancel->setAutoDefault(false);
    // OK passes through RunUserOperation because cxButton4Click can stop midway with a refusal;
    // Cancel has nothing to check and rejects the frame directly.
    connect(m_ok, &QPushButton::clicked, this, [this] { RunUserOperation([this] { cxButton4Click(); }); });
    connect(cancel, &QPushButton::clicked, &frame, &QDialog::reject);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(cancel);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(m_pick);
    layout->addWidget(m_memo, 1);
    layout->addLayout(buttons);
}

void RemarkPage::setRecentTexts(const QStringList &texts)
{
    m_words->clear();
    for (const QString &text : texts)
        m_words->addTopLevelItem(new QTreeWidgetItem(QStringList{text}));
}

void RemarkPage::cxTabSheet6Show()
{
    m_memo->setFocus();
}

void RemarkPage::cxGrid1TableView1CellDblClick()
{
    const QTreeWidgetItem *item = m_words->currentItem();
    if (!item)
        return;
    m_pick->setText(item->text(0));
    m_memo->setPlainText(item->text(0));
    for (QWidget *box : {static_cast<QWidget *>(m_pick), static_cast<QWidget *>(m_memo)}) {
        QPalette palette = box->palette();
        palette.setColor(QPalette::Text, palette.color(QPalette::WindowText));
        box->setPalette(palette);
    }
    m_popup->hide();
    m_memo->setFocus();
}

void RemarkPage::cxButton4Click()
{
    // Spaces are a remark too; only a truly empty memo is refused.
    if (m_memo->toPlainText().isEmpty()) {
        m_memo->setFocus();
        // The check relies on RefuseWith not returning, since accept below stands outside any
        // branch.
        m_frame.services().sys.RefuseWith(m_frame.Ary_Txt.value(17));
    }
    m_frame.accept();
}

bool RemarkPage::EditRemark(TPublicFrm &dialog, QString &text, const QStringList &recentTexts)
{
    // The page has to be chosen and filled before exec, which returns only once the user has
    // closed the dialog.
    dialog.iShowPage = TPublicFrm::RemarkEditPage;
    RemarkPage &page = dialog.remarkPage();
    page.cxMemo1()->setPlainText(text);
    page.setRecentTexts(recentTexts);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    text = page.cxMemo1()->toPlainText();
    return true;
}
