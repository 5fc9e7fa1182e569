/*
 * Runs a modal dialog over a stack of pages and shows the one its opener asks for. The constructor
 * builds all the pages at once; the opener then sets iShowPage and the other inputs, and the show
 * event hands over to FormShow, which raises the page, sizes the window and lets the page load
 * itself. The inputs must therefore be set between construction and exec(). Esc and closing the
 * window both end in reject(), which asks FormCloseQuery first.
 */
#include "TPublicFrm.h"

#include "AttachmentCategoryPage.h"
#include "BasicColourPage.h"
#include "BasicSizePage.h"
#include "BindSheetPage.h"
#include "DesignFilePage.h"
#include "FormLanguage.h"
#include "KeyPreview.h"
#include "NewDrawingSheetPage.h"
#include "NewSheetPage.h"
#include "PublicFrmTexts.h"
#include "RemarkPage.h"
#include "SheetPickPage.h"
#include "SpreadsheetBindingPage.h"
#include "TDataModule2.h"
#include "TSysMgr.h"
#include "TypeTreePage.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QScreen>
#include <QSplitter>
#include <QStackedWidget>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

TPublicFrm::TPublicFrm(SheetServices services, QWidget *parent)
    : QDialog(parent), m_services(std::move(services)), m_pages(new QStackedWidget(this))
{
    setObjectName(u"PublicFrm"_s);
    m_pages->setObjectName(u"cxPageControl1"_s);
    InitMessages();
    // One widget is added per page number, so a number is also a place in m_pageWidgets; numbers
    // without a page of their own get an empty widget. Page 5 is built before pages 7 and 27, so
    // its constructor cannot use their pointers yet.
    for (int page = 0; page < PageCount; ++page) {
        QWidget *widget = nullptr;
        if (page == AttachmentKindPage)
            widget = m_category = new AttachmentCategoryPage(*this, m_pages);
        else if (page == SpreadsheetBatchPage)
            widget = m_spreadsheets = new SpreadsheetBindingPage(*this, m_pages);
        else if (page == CategoryTreePage)
            widget = m_tree = new TypeTreePage(*this, m_pages);
        else if (page == SheetPickingPage)
            widget = m_sheets = new SheetPickPage(*this, m_pages);
        else if (page == RemarkEditPage)
            widget = m_remark = new RemarkPage(*this, m_pages);
        else if (page == BasicSizesPage)
            widget = m_sizes = new BasicSizePage(*this, m_pages);
        else if (page == BasicColoursPage)
            widget = m_colours = new BasicColourPage(*this, m_pages);
        else if (page == BindPage)
            widget = m_bind = new BindSheetPage(*this, m_pages);
        else if (page == CopyPage)
            widget = m_copyPages = new QStackedWidget(m_pages);
        else if (page == NewCraftPage)
            widget = m_newDrawing = new NewDrawingSheetPage(*this, m_pages);
        else if (page == ColourSizeUpkeepPage)
            widget = m_upkeep = new QWidget(m_pages);
        else
            widget = new QWidget(m_pages);
        m_pages->addWidget(widget);
        m_pageWidgets << widget;
    }
    m_copyPages->setObjectName(u"cxPageControl3"_s);
    m_newSheet = new NewSheetPage(*this, m_copyPages);
    m_designFile = new DesignFilePage(*this, m_copyPages);
    m_copyPages->addWidget(m_newSheet);
    m_copyPages->addWidget(m_designFile);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // Each page sets the dialog's size itself.
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    layout->addWidget(m_pages);
    m_services.data.formLanguage().CreateFormEvent(this);
    // Only a default: EditCategoryTree puts its own root here after construction.
    sRootName = m_services.sys.Text(26);
    resize(334, 390);
    new KeyPreview(this, [this](QKeyEvent *event) { return FormKeyPress(event->key()); });
}

TPublicFrm::~TPublicFrm() = default;

// Runs before the pages are built, so Ary_Txt is already filled when they are handed this dialog.
// Readers use value(), which gives an empty text for a missing place.
void TPublicFrm::InitMessages()
{
    Ary_Txt = PublicFrmTexts();
    m_services.data.formLanguage().SetLanguagestr(Ary_Txt, int(Ary_Txt.size()), u"TPublicFrm"_s);
}

// FormShow comes before the base class, so page and size are set first. It runs at every show
// event, which loads the page again.
void TPublicFrm::showEvent(QShowEvent *event)
{
    FormShow();
    QDialog::showEvent(event);
}

// Raises the page first, then sets the size where the page has a fixed one, and last calls the
// page's own show method. A page number without a branch just shows its widget at the size it has.
void TPublicFrm::FormShow()
{
    // By widget: page 5 takes the widgets of pages 7 and 27 out of the stack.
    m_pages->setCurrentWidget(m_pageWidgets.value(iShowPage));
    if (iShowPage == AttachmentKindPage) {
        m_category->cxTabSheet1Show();
    } else if (iShowPage == SpreadsheetBatchPage) {
        resize(830, 330);
        m_spreadsheets->cxTabSheet21Show();
    } else if (iShowPage == CategoryTreePage) {
        resize(bShowSelList ? 515 : 340, 400);
        m_tree->cxTabSheet2Show();
    } else if (iShowPage == SheetPickingPage) {
        resize(650, 400);
        m_sheets->cxTabSheet8Show();
    } else if (iShowPage == RemarkEditPage) {
        resize(350, 165);
        setWindowTitle(u"编辑备注"_s);
        m_remark->cxTabSheet6Show();
    } else if (iShowPage == BasicSizesPage) {
        resize(350, 435);
        m_sizes->cxTabSheet11Show();
    } else if (iShowPage == BasicColoursPage) {
        m_colours->cxTabSheet19Show();
        // Wide enough for the whole list, its tick column last (the pages fill the window).
        const QMargins around = layout()->contentsMargins();
        // The window only grows here: with margins of 0, a list 500 wide widens a window of 334 to
        // 500, while a list of 300 leaves it at 334.
        resize(std::max(width(), m_colours->listWidth() + around.left() + around.right()), height());
    } else if (iShowPage == BindPage) {
        resize(330, 130);
        m_bind->cxTabSheet22Show();
    } else if (iShowPage == NewCraftPage) {
        m_newDrawing->cxTabSheet6Show();
    } else if (iShowPage == CopyPage && m_copyPages->currentWidget() == m_newSheet) {
        // Page 27 shows whichever sub-page the opener made current; without a choice that is the
        // new sheet, the first one added.
        m_newSheet->cxTabSheet31Show();
    } else if (iShowPage == CopyPage) {
        resize(330, 125);
        m_designFile->cxTabSheet32Show();
    } else if (iShowPage == ColourSizeUpkeepPage) {
        showUpkeepPage();
    }
}

// Adding the panes to the splitter takes them out of the colour and size pages, so this is done
// once per dialog; the layout on m_upkeep marks it as done. The loading below is repeated at each
// show.
void TPublicFrm::showUpkeepPage()
{
    // The two lists move onto one page, without their buttons and the size tick by double click.
    if (!m_upkeep->layout()) {
        auto *splitter = new QSplitter(Qt::Horizontal, m_upkeep);
        splitter->setObjectName(u"cxSplitter_ColorSize"_s);
        splitter->addWidget(m_colours->listPane());
        splitter->addWidget(m_sizes->listPane());
        auto *layout = new QHBoxLayout(m_upkeep);
        layout->setContentsMargins(2, 2, 2, 2);
        layout->addWidget(splitter);
        m_colours->buttons()->hide();
        m_sizes->buttons()->hide();
        m_sizes->setTickByDoubleClick(false);
    }
    resize(860, 460);
    m_colours->cxTabSheet19Show();
    m_sizes->cxTabSheet11Show();
}

void TPublicFrm::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    FormResize();
}

// Keeps pages 5 and 27 centred whenever their size changes. On a screen 1920 wide starting at 0, a
// dialog of 330 gets its left edge at (1920 - 330) / 2 = 795.
void TPublicFrm::FormResize()
{
    if (iShowPage != NewCraftPage && iShowPage != CopyPage)
        return;
    const QScreen *screen = this->screen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    move(area.left() + (area.width() - width()) / 2, area.top() + (area.height() - height()) / 2);
}

// An edit in the size list counts only on the upkeep page, one in the colour list on both pages
// that show it. The answer is true when nothing is being edited.
bool TPublicFrm::FormCloseQuery()
{
    const bool colourPage = iShowPage == BasicColoursPage || iShowPage == ColourSizeUpkeepPage;
    const bool sizeEdited = iShowPage == ColourSizeUpkeepPage && m_sizes->editing();
    if ((colourPage && m_colours->editing()) || sizeEdited) {
        m_services.sys.WarningMSNPop(Ary_Txt.value(37));
        return false;
    }
    return true;
}

// Accepting the dialog does not pass through here, so a page that accepts is not asked.
void TPublicFrm::reject()
{
    if (FormCloseQuery())
        QDialog::reject();
}

// Returns true when the key was used. Enter confirms only on the sheet-picking page; elsewhere it
// is left to the normal handling.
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

// The dialog lives on the stack and exec() returns only after it closes, so the references in the
// services need to last just for this call.
void TPublicFrm::EditCategoryTree(const SheetServices &services, QWidget *parent, const QString &caption,
                                  const QString &rootName)
{
    TPublicFrm dialog(services, parent);
    dialog.iShowPage = CategoryTreePage;
    dialog.sRootName = rootName;
    dialog.setWindowTitle(caption);
    dialog.exec();
}

void TPublicFrm::KeepColoursAndSizes(const SheetServices &services, QWidget *parent, const QString &caption)
{
    TPublicFrm dialog(services, parent);
    dialog.iShowPage = ColourSizeUpkeepPage;
    dialog.setWindowTitle(caption);
    dialog.exec();
}
