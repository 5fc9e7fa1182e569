/*
 * Lets the user pick or type an attachment's category on one page of the shared dialog. The
 * constructor fills in the built-in kinds; ChooseAttachmentCategory replaces them with the
 * caller's list, runs the dialog modally and hands the choice back through text.
 */
#include "AttachmentCategoryPage.h"

#include "FieldsPageLayout.h"
#include "TPublicFrm.h"

#include <QComboBox>
#include <QFormLayout>
#include <QPushButton>

using namespace Qt::Literals::StringLiterals;

AttachmentCategoryPage::AttachmentCategoryPage(TPublicFrm &frame, QWidget *parent) : QWidget(parent)
{
    setObjectName(u"cxTabSheet1"_s);
    m_category = new QComboBox(this);
    m_category->setObjectName(u"cxComboBox2"_s);
    m_category->addItems({u"裁片信息表"_s, u"尺码表"_s, u"款式图"_s, u"预览图"_s, u"其他文件"_s});
    auto *fields = new QFormLayout;
    fields->addRow(u"分类："_s, m_category);
    m_ok = LayOutFieldsPage(*this, frame, fields, u"btn_OK"_s, u"btn_Cancel"_s, u"确  定"_s, u"取  消"_s);
    connect(m_ok, &QPushButton::clicked, &frame, &QDialog::accept);
}

void AttachmentCategoryPage::cxTabSheet1Show()
{
    m_category->setFocus();
}

bool AttachmentCategoryPage::ChooseAttachmentCategory(TPublicFrm &dialog, const QString &caption,
                                                      const QStringList &picks, QString &text)
{
    dialog.iShowPage = TPublicFrm::AttachmentKindPage;
    dialog.setWindowTitle(caption);
    AttachmentCategoryPage &page = dialog.categoryPage();
    // The page belongs to the dialog, so the new list and the editable state outlast this call.
    page.m_category->clear();
    page.m_category->addItems(picks);
    page.m_category->setEditable(true);
    page.m_category->setInsertPolicy(QComboBox::NoInsert);
    // Takes effect only on an editable box, and comes after addItems, which makes the first pick
    // current.
    page.m_category->setEditText(text);
    dialog.resize(200, 120);
    // Any other way out leaves the caller's text as it was.
    if (dialog.exec() != QDialog::Accepted)
        return false;
    text = page.m_category->currentText();
    return true;
}
