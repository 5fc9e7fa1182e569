/*
 * Hosts two borrowed pages of the general dialog in two tabs and hands back the ticked drawing
 * kinds along with a new or a stored sheet. Showing the page moves the frame's new-sheet and
 * sheet-picking pages into the tabs, reloads the pick list for the ticked kinds and fits the
 * dialog to the current tab. A click on either check box or a change of tab repeats the part that
 * depends on it. The static opener runs the dialog and, on acceptance, reads the borrowed pages,
 * with the frame's bPickExisting deciding which one counts.
 */
#include "NewDrawingSheetPage.h"

#include "ClientDataSet.h"
#include "NewDrawingSheetChoice.h"
#include "NewSheetPage.h"
#include "SheetDetails.h"
#include "SheetPickPage.h"
#include "SilentStop.h"
#include "TPublicFrm.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int NewTabWidth = 330;
constexpr int PickTabWidth = 650;
constexpr int PickTabHeight = 480;

QVBoxLayout *tabLayout(QWidget *tab)
{
    auto *layout = new QVBoxLayout(tab);
    layout->setContentsMargins(0, 0, 0, 0);
    return layout;
}

} // namespace

NewDrawingSheetPage::NewDrawingSheetPage(TPublicFrm &frame, QWidget *parent) : QWidget(parent), m_frame(frame)
{
    setObjectName(u"cxTabSheet6"_s);
    setWindowTitle(u"新增工艺开发"_s);
    m_workUp = new QCheckBox(u"缝制样式图"_s, this);
    m_workUp->setObjectName(u"cxCheckBox4"_s);
    m_spec = new QCheckBox(u"规格图"_s, this);
    m_spec->setObjectName(u"cxCheckBox3"_s);
    for (QCheckBox *box : {m_workUp, m_spec}) {
        box->setChecked(true);
        connect(box, &QCheckBox::clicked, this, [this] { RunUserOperation([this] { cxCheckBox3Click(); }); });
    }
    m_hint = new QLabel(this);
    m_hint->setObjectName(u"cxLabel8"_s);
    m_hint->setStyleSheet(u"color: #0000c0"_s);
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(u"cxPageControl6"_s);
    m_newTab = new QWidget(m_tabs);
    m_newTab->setObjectName(u"cxTabSheet_NewSheet"_s);
    tabLayout(m_newTab);
    m_pickTab = new QWidget(m_tabs);
    m_pickTab->setObjectName(u"cxTabSheet_PickSheet"_s);
    tabLayout(m_pickTab);
    m_tabs->addTab(m_newTab, u"新建板单"_s);
    m_tabs->addTab(m_pickTab, u"选择板单"_s);
    // Connected after both addTab calls: the first tab added becomes current and emits
    // currentChanged, which would run fitDialog in the middle of this constructor.
    connect(m_tabs, &QTabWidget::currentChanged, this, [this] { fitDialog(); });
    auto *kinds = new QHBoxLayout;
    kinds->addWidget(m_workUp);
    kinds->addWidget(m_spec);
    kinds->addStretch();
    kinds->addWidget(m_hint);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(kinds);
    layout->addWidget(m_tabs, 1);
}

bool NewDrawingSheetPage::kindTicked() const
{
    return m_spec->isChecked() || m_workUp->isChecked();
}

void NewDrawingSheetPage::cxTabSheet6Show()
{
    // The two pages' controls live here while this page shows.
    NewSheetPage &newSheet = m_frame.newSheetPage();
    // Adding the page to the layout reparents it, so the test keeps a repeated show from adding it
    // a second time.
    if (newSheet.parentWidget() != m_newTab)
        m_newTab->layout()->addWidget(&newSheet);
    SheetPickPage &sheets = m_frame.sheetPage();
    if (sheets.parentWidget() != m_pickTab)
        m_pickTab->layout()->addWidget(&sheets);
    newSheet.show();
    sheets.show();
    sheets.pictureSplitter()->setSizes({1, 0});
    // Comes before fitDialog because it shows or hides rows and may open the further fields, all
    // of which change the size hint measured there.
    newSheet.cxTabSheet31Show();
    cxCheckBox3Click();
    fitDialog();
}

void NewDrawingSheetPage::cxCheckBox3Click()
{
    m_frame.sheetPage().ListSheetsLacking(m_spec->isChecked(), m_workUp->isChecked());
    // Both kinds ticked give text 153, only the first box 154, only the second 155; with none
    // ticked -1 stands for an empty hint.
    const int hint =
        m_spec->isChecked() ? (m_workUp->isChecked() ? 153 : 155) : (m_workUp->isChecked() ? 154 : -1);
    m_hint->setText(hint < 0 ? QString() : m_frame.Ary_Txt.value(hint));
}

void NewDrawingSheetPage::fitDialog()
{
    const bool picking = m_tabs->currentWidget() == m_pickTab;
    m_hint->setVisible(picking);
    if (picking) {
        m_frame.resize(PickTabWidth, PickTabHeight);
        return;
    }
    // What the page needs around a tab's content: its own hint less that of the tab widget, plus
    // the tab bar. With hints of 400, 350 and 25 this is 75, so a new-sheet page of 300 asks for
    // 300 + 75 + 12 = 387.
    const int chrome =
        sizeHint().height() - m_tabs->sizeHint().height() + m_tabs->tabBar()->sizeHint().height();
    m_frame.resize(NewTabWidth, qMax(m_frame.newSheetPage().dialogHeight(),
                                     m_frame.newSheetPage().sizeHint().height() + chrome + 12));
}

bool NewDrawingSheetPage::ChooseNewDrawingSheet(TPublicFrm &dialog, const QString &caption,
                                                NewDrawingSheetChoice &choice)
{
    dialog.iShowPage = TPublicFrm::NewCraftPage;
    dialog.setWindowTitle(caption);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    NewDrawingSheetPage &page = dialog.newDrawingSheetPage();
    choice.spec = page.specBox()->isChecked();
    choice.workUp = page.workUpBox()->isChecked();
    choice.existingSheet = dialog.bPickExisting;
    if (choice.existingSheet) {
        const ClientDataSet &sheets = dialog.sheetPage().Qry_TempList();
        // Without a current row the key and the two numbers stay as the caller passed them, and
        // the result is still true.
        if (sheets.recNo() >= 0) {
            choice.sheetKey = sheets.field(u"MID"_s).toText();
            choice.sheetNo = sheets.field(u"cTempleteNo"_s).toText();
            choice.styleNo = sheets.field(u"cCompStyleNo"_s).toText();
        }
        return true;
    }
    SheetDetails details;
    NewSheetPage &newSheet = dialog.newSheetPage();
    newSheet.readInto(details);
    choice.sheetNo = details.sheetNo;
    choice.styleNo = details.styleNo;
    choice.followUpMan = details.followUpMan;
    choice.category = details.styleType;
    choice.series = details.styleSeries;
    choice.sizes = details.sizes;
    choice.standardSize = details.standardSize;
    choice.progressVersion = details.progressVersion;
    // The size file is not part of SheetDetails, so its path is fetched from the page itself.
    choice.sizeFile = newSheet.sizeFilePath();
    return true;
}
