/*
 * Builds the detail area under the two lists and adapts it to the function being shown.
 * createDetailTabs runs once the lists exist: it puts the list pages and the detail tabs into a
 * splitter and wires the picture commands to the popup menus. SetupFunctionView is then called on
 * a switch to files or sheets and decides which links, tabs and columns are visible. Menu commands
 * run inside RunUserOperation, and commands that change pictures refresh the list and return to
 * the row by its key.
 */
#include "TDetailFrm.h"

#include "BrowseListPane.h"
#include "ClientDataSet.h"
#include "ClientMessages.h"
#include "DetailFrmControls.h"
#include "DetailHistoryPages.h"
#include "DetailTabs.h"
#include "FilePathExtRows.h"
#include "FilePictureCommands.h"
#include "NamedMenus.h"
#include "SheetMaterialPanel.h"
#include "SilentStop.h"
#include "StylePicturePane.h"
#include "TDataModule2.h"
#include "TSysMgr.h"

#include <QAction>
#include <QLayout>
#include <QListWidget>
#include <QMenu>
#include <QSplitter>
#include <QTabWidget>

using namespace Qt::Literals::StringLiterals;

namespace {

// Adds a named menu entry whose hint is also its status tip. Without a hint the status tip is
// empty.
QAction *pictureItem(QMenu *menu, const QString &name, const QString &caption,
                     const QString &detailFrmDetailsHint = {})
{
    QAction *item = AddNamedItem(menu, name, caption, detailFrmDetailsHint);
    item->setStatusTip(detailFrmDetailsHint);
    return item;
}

} // namespace

// Needs m_files and m_sheets to be created already, because both are dereferenced here. Other
// setup code uses m_detailTabs, so this has to run before createFourGridAndMessages and
// SetupFunctionView.
void TDetailFrm::createDetailTabs()
{
    DetailFrmControls &c = *m_controls;
    // The function number is handed over as a callback, so the tabs read the current m_function at
    // the time they ask and not its value at construction.
    m_detailTabs =
        new DetailTabs(m_data.ADOConnection1(), Ary_Txt,
                       DetailTabs::Lists{*m_files, *m_sheets, [this] { return m_function; }}, c.cxTabSheet3);
    m_detailTabs->materials().userCode = [this] { return m_data.cUserCode; };
    // The dock host: the lists above, the detail panel below, parted by a splitter.
    QLayout *page = c.cxTabSheet3->layout();
    // Taking the widget out of the layout does not delete it; the splitter becomes its new parent
    // below, and the splitter then takes its place on the page.
    page->removeWidget(c.cxPageControl2);
    auto *host = new QSplitter(Qt::Vertical, c.cxTabSheet3);
    host->setObjectName(u"dsHost"_s);
    host->setChildrenCollapsible(false);
    host->addWidget(c.cxPageControl2);
    host->addWidget(m_detailTabs);
    // Gives the lists the extra height when the window grows, while the detail panel tends to keep
    // its size.
    host->setStretchFactor(0, 1);
    host->installEventFilter(m_detailTabs);
    page->addWidget(host);
    FillDetailTabPages(
        m_detailTabs->pages(), m_data, [this] { SendClientMessage(this, WM_BROWSER_REFRESH); },
        [this](const QString &key) { LocateFileRow(*m_files, key); });

    m_pictureCommands = std::make_unique<FilePictureCommands>(m_data, Ary_Txt);
    // The refresh is requested before the row is looked up, since the lookup by key is meant for
    // the refreshed list.
    m_pictureCommands->refreshAndReturn = [this](const QString &key) {
        SendClientMessage(this, WM_BROWSER_REFRESH);
        LocateFileRow(*m_files, key);
    };
    QMenu *preview = c.Popup_Main->addMenu(u"文件预览图"_s);
    preview->setObjectName(u"N_PreviewPic"_s);
    connect(pictureItem(preview, u"N_AddPreviewPic"_s, u"添加"_s, u"添加预览图"_s), &QAction::triggered, this,
            [this] {
                RunUserOperation(
                    [this] { m_pictureCommands->N_AddPreviewPicClick(*m_files, u"添加预览图"_s); });
            });
    connect(pictureItem(preview, u"N9"_s, u"查看"_s), &QAction::triggered, this, [this] {
        RunUserOperation([this] {
            // Without a current row there is no MID to read, so the command does nothing.
            if (m_files->recNo() >= 0)
                m_pictureCommands->N9Click(m_files->field(u"MID"_s).toText());
        });
    });
    connect(pictureItem(preview, u"N_MarkPreviewPic"_s, u"批注"_s, u"预览图批注"_s), &QAction::triggered,
            this, [this] {
                RunUserOperation(
                    [this] { m_pictureCommands->N_MarkPreviewPicClick(*m_files, u"预览图批注"_s); });
            });
    connect(pictureItem(preview, u"N3"_s, u"查看批注"_s), &QAction::triggered, this,
            [this] { RunUserOperation([this] { m_pictureCommands->N3Click(*m_files); }); });
    connect(pictureItem(c.Popup_Template, u"N12"_s, u"添加成品图"_s), &QAction::triggered, this, [this] {
        RunUserOperation([this] {
            // The key is read before the command and the refresh, while the current row is still
            // the one the user chose. It stays empty when there is no current row.
            const QString key = m_sheets->recNo() >= 0 ? m_sheets->field(u"MID"_s).toText() : QString();
            // A false result ends here, so the list is not refreshed when no picture was added.
            if (!m_pictureCommands->N_AddProductPicClick(*m_sheets))
                return;
            RefreshActiveFilter();
            LocateFileRow(*m_sheets, key);
        });
    });
}

// Expects 1 for files or 2 for sheets; everything that depends on the list follows from the flag
// "files". The detail tabs and the style picture pane must exist before the call.
void TDetailFrm::SetupFunctionView(int function)
{
    DetailFrmControls &c = *m_controls;
    m_detailTabs->InitializeTabTag();
    // The material panel is shared with the four-grid page, and SwitchFunction moves it there. It
    // has to be fetched back each time a list is shown.
    m_detailTabs->MoveMaterialPanel(m_detailTabs->tab(u"TabSheet_Mat"_s));
    m_stylePictures->show();
    const bool files = function == 1;
    for (const QString &name : FileFunctionLinks())
        if (QListWidgetItem *link = linkItem(name))
            link->setHidden(!files);
    QTabWidget *queryTypes = c.PgCtrl_QryType;
    const int kindPage = queryTypes->indexOf(queryTypes->findChild<QWidget *>(u"TabSheet_Kind"_s));
    // Tested before the page is made visible again. With the page hidden, an index of 2 falls back
    // to 0, while 0 and 1 are kept.
    if (!queryTypes->isTabVisible(kindPage) && queryTypes->currentIndex() > 1)
        queryTypes->setCurrentIndex(0);
    queryTypes->setTabVisible(kindPage, true);
    // The extension list narrows the file list only.
    c.cxCheckListBox2->setVisible(files);

    // One system flag governs the synchronisation state columns of both lists and, for files, the
    // file history tab as well.
    const bool lights = FilePathExtRows(m_data.ADOConnection1(), SysMgr()).ReadSystemFlag(u"b13"_s, true);
    QTabWidget &tabs = m_detailTabs->cxPageControl4();
    tabs.setTabVisible(tabs.indexOf(m_detailTabs->tab(u"TabSheet_FileHistory"_s)), files && lights);
    tabs.setTabVisible(tabs.indexOf(m_detailTabs->tab(u"TabSheet_BackUp"_s)), files);
    if (files) {
        c.cxGrid1->showFields({u"cSort"_s, u"cSynchState"_s}, lights);
        // The grading columns follow the visibility of their link. The loop above has just
        // unhidden it for files, so the order matters; if the link is missing, the columns are
        // hidden.
        const QListWidgetItem *grading = linkItem(u"dxNavBar1Item10"_s);
        c.cxGrid1->showFields(
            {u"Column1"_s, u"Row1"_s, u"GradingFile_"_s, u"cGradingMan"_s, u"tGradingDate"_s},
            grading && !grading->isHidden());
        ShowTaskCount();
    } else {
        c.cxGrid3->showFields({u"cSynchState"_s}, lights);
        applyStylePictureChoice();
    }
}

// Names the links that make sense for files only. They are compared with the LinkNameRole data in
// linkItem, so they must match it exactly. The list is built on the first call and returned by
// reference.
const QStringList &TDetailFrm::FileFunctionLinks()
{
    static const QStringList names{u"dxNavBar1Item7"_s, u"dxNavBar1Item8"_s, u"dxNavBar1Item9"_s,
                                   u"dxNavBar1Item10"_s};
    return names;
}
