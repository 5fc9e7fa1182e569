#include "TPublicFrm.h"

#include "FormLanguage.h"
#include "KeyPreview.h"
#include "PublicFrmTexts.h"
#include "SheetPickPage.h"
#include "TDataModule2.h"
#include "TSysMgr.h"
#include "TypeTreePage.h"

#include <QKeyEvent>
#include <QStackedWidget>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

TPublicFrm::TPublicFrm(SheetServices services, QWidget *parent)
    : QDialog(parent), m_services(std::move(services)), m_pages(new QStackedWidget(this))
{
    setObjectName(u"PublicFrm"_s);
    m_pages->setObjectName(u"cxPageControl1"_s);
    InitMessages();
    for (int page = 0; page < PageCount; ++page) {
        QWidget *widget = nullptr;
        if (page == CategoryTreePage)
            widget = m_tree = new TypeTreePage(*this, m_pages);
        else if (page == SheetPickingPage)
            widget = m_sheets = new SheetPickPage(*this, m_pages);
        else
            widget = new QWidget(m_pages);
        m_pages->addWidget(widget);
    }
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // Each page sets the dialog's size itself.
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    layout->addWidget(m_pages);
    m_services.data.formLanguage().CreateFormEvent(this);
    sRootName = m_services.sys.Text(26);
    resize(334, 390);
    new KeyPreview(this, [this](QKeyEvent *event) { return FormKeyPress(event->key()); });
}

TPublicFrm::~TPublicFrm() = default;

void TPublicFrm::InitMessages()
{
    Ary_Txt = PublicFrmTexts();
    m_services.data.formLanguage().SetLanguagestr(Ary_Txt, int(Ary_Txt.size()), u"TPublicFrm"_s);
}

void TPublicFrm::showEvent(QShowEvent *event)
{
    FormShow();
    QDialog::showEvent(event);
}

void TPublicFrm::FormShow()
{
    m_pages->setCurrentIndex(iShowPage);
    if (iShowPage == CategoryTreePage) {
        resize(bShowSelList ? 515 : 340, 400);
        m_tree->cxTabSheet2Show();
    } else if (iShowPage == SheetPickingPage) {
        resize(650, 400);
        m_sheets->cxTabSheet8Show();
    }
}

bool TPublicFrm::FormKeyPress(int key)
{
    if (key == Qt::Key_Escape) {
        reject();
        return true;
    }
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && iShowPage == SheetPickingPage) {
        m_sheets->confirm();
        return true;
    }
    return false;
}

void TPublicFrm::EditCategoryTree(const SheetServices &services, QWidget *parent, const QString &caption,
                                  const QString &rootName)
{
    TPublicFrm dialog(services, parent);
    dialog.iShowPage = CategoryTreePage;
    dialog.sRootName = rootName;
    dialog.setWindowTitle(caption);
    dialog.exec();
}
