/*
 * Shows the details of the current list row in six tabs and loads each one only when it is needed.
 * A row change resets the Tag properties, closes the data sets and runs the active tab's show
 * handler; a later tab change runs the handler of the new tab. A handler returns at once while its
 * tab's Tag is not 0, and sets it to Loaded when it has finished. The owner's key comes from
 * whichever list the browser's function selects, so the lists must already stand on the new row
 * when rowChanged is called. Separately, the panel's own tag decides whether it is collapsed or
 * expanded inside a splitter.
 */
#include "DetailTabs.h"

#include "BandedHeaderView.h"
#include "ClientDataSet.h"
#include "ClientDataSetModel.h"
#include "FilePictureCommands.h"
#include "FileRecordQueries.h"
#include "PictureViewing.h"
#include "SheetMaterialPanel.h"
#include "SilentStop.h"
#include "SizeChart.h"
#include "TSysMgr.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPixmap>
#include <QSplitter>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

// These names are the pages' object names as well as the keys of the Tag lookup. Code picks them
// by position, so a new order here must be carried into every TabNames index.
const char *const TabNames[] = {"TabSheet_Spec",      "TabSheet_Mat",         "TabSheet_WorkUp",
                                "TabSheet_Accessory", "TabSheet_FileHistory", "TabSheet_BackUp"};

QLabel *thumbnailView(const char *name, const QString &hint, QWidget *parent)
{
    auto *view = new QLabel(parent);
    view->setObjectName(QString::fromLatin1(name));
    view->setToolTip(hint);
    view->setAlignment(Qt::AlignCenter);
    view->setFixedWidth(150);
    view->setFrameShape(QFrame::StyledPanel);
    view->setProperty("Tag", 0);
    return view;
}

} // namespace

DetailTabs::DetailTabs(qelvo::ado::Connection &connection, const QStringList &formTexts, Lists lists,
                       QWidget *parent)
    : QWidget(parent), m_connection(connection), m_lists(std::move(lists)),
      m_spec(std::make_unique<ClientDataSet>()), m_workUp(std::make_unique<ClientDataSet>()),
      m_workUpGuide(std::make_unique<ClientDataSet>()), m_chart(std::make_unique<SizeChart>())
{
    setObjectName(u"DockPanel_Sub"_s);
    setWindowTitle(u"尺寸表"_s);
    m_spec->setObjectName(u"Qry_Spec"_s);
    m_workUp->setObjectName(u"Qry_WorkUp"_s);
    m_workUpGuide->setObjectName(u"Qry_WorkUpGuide"_s);
    // The sets are only bound to the connection here; they are opened by the show handlers.
    for (ClientDataSet *set : {m_spec.get(), m_workUp.get(), m_workUpGuide.get()})
        set->setConnection(&connection);

    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(u"cxPageControl4"_s);
    m_tabs->setTabPosition(QTabWidget::North);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_tabs);

    QWidget *spec = addTab(TabNames[0], u"尺寸表"_s);
    m_chartGrid = new QTableView(spec);
    m_chartGrid->setObjectName(u"cxGrid13"_s);
    m_chartHeader = new BandedHeaderView(m_chartGrid);
    m_chartHeader->setObjectName(u"cxGrid13DBBandedTableView1"_s);
    m_chartGrid->setHorizontalHeader(m_chartHeader);
    m_chartGrid->setModel(&m_chart->model());
    m_chartGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_chartGrid->setSelectionMode(QAbstractItemView::NoSelection);
    m_chartGrid->verticalHeader()->hide();
    m_chartGrid->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    m_chartHeader->setDefaultSectionSize(64);
    m_chart->setUpHeader(*m_chartHeader);
    m_chartNote = new QLabel(spec);
    m_chartNote->setObjectName(u"SizeChartNote"_s);
    m_chartNote->hide();
    m_specView = thumbnailView("ImageEnDBView5", u"规格图"_s, spec);
    auto *chartColumn = new QVBoxLayout;
    chartColumn->setContentsMargins(0, 0, 0, 0);
    chartColumn->addWidget(m_chartGrid, 1);
    chartColumn->addWidget(m_chartNote);
    auto *specLayout = new QHBoxLayout(spec);
    specLayout->setContentsMargins(0, 0, 0, 0);
    specLayout->addLayout(chartColumn, 1);
    specLayout->addWidget(m_specView);

    QWidget *materialTab = addTab(TabNames[1], u"板单面辅料"_s);
    auto *materialLayout = new QVBoxLayout(materialTab);
    materialLayout->setContentsMargins(0, 0, 0, 0);
    m_materials = new SheetMaterialPanel(connection, formTexts, materialTab);
    // Both callbacks read the lists at the time of the call, so the panel needs no notice when the
    // row moves. The second one looks at the four-grid sheet alone, whatever function is active.
    m_materials->sheetKey = [this] { return CurrentSheetKey(); };
    m_materials->refreshSheetKey = [this] {
        return m_fourGridSheet && m_fourGridSheet->recNo() >= 0 ? m_fourGridSheet->field(u"MID"_s).toText()
                                                                : QString();
    };
    materialLayout->addWidget(m_materials);

    QWidget *workUp = addTab(TabNames[2], u"缝制工艺"_s);
    m_guideCards = new QListView(workUp);
    m_guideCards->setObjectName(u"cxGrid20DBCardView1"_s);
    auto *guideModel = new ClientDataSetModel(m_workUpGuide.get(), m_guideCards);
    m_guideCards->setModel(guideModel);
    m_guideCards->setFlow(QListView::LeftToRight);
    m_guideCards->setWrapping(true);
    m_guideCards->setSpacing(4);
    m_guideCards->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The position of cContent is known only once the set is open, so the displayed column is
    // looked up again after each reset. The lower bound of 0 keeps the column valid when the field
    // is not found.
    connect(m_workUpGuide.get(), &ClientDataSet::reset, m_guideCards,
            [this] { m_guideCards->setModelColumn(std::max(0, m_workUpGuide->fieldIndex(u"cContent"_s))); });
    // The view's selection does not move the data set by itself. The double-click handler reads
    // the set's current record, so the clicked row must be made current first.
    connect(m_guideCards, &QListView::clicked, this,
            [this](const QModelIndex &index) { m_workUpGuide->moveTo(index.row()); });
    connect(m_guideCards, &QListView::doubleClicked, this, [this](const QModelIndex &index) {
        m_workUpGuide->moveTo(index.row());
        RunUserOperation([this] { cxGrid20DBCardView1CellDblClick(); });
    });
    m_workUpView = thumbnailView("ImageEnDBView4", u"缝制样式图"_s, workUp);
    auto *workUpLayout = new QHBoxLayout(workUp);
    workUpLayout->setContentsMargins(0, 0, 0, 0);
    workUpLayout->addWidget(m_guideCards, 1);
    workUpLayout->addWidget(m_workUpView);

    // These tabs get only an empty layout now. Their pages are created at the first show and put
    // into it, so the layout has to exist by then.
    for (const char *name : {TabNames[3], TabNames[4], TabNames[5]}) {
        static const QHash<QString, QString> captions{{u"TabSheet_Accessory"_s, u"附件管理"_s},
                                                      {u"TabSheet_FileHistory"_s, u"版本管理"_s},
                                                      {u"TabSheet_BackUp"_s, u"更改管理"_s}};
        QWidget *page = addTab(name, captions.value(QString::fromLatin1(name)));
        auto *pageLayout = new QVBoxLayout(page);
        pageLayout->setContentsMargins(0, 0, 0, 0);
    }

    for (QLabel *view : {m_specView, m_workUpView})
        view->installEventFilter(this);
    // Connected only after all tabs are added: adding the first tab changes the current index and
    // would otherwise run a show handler during construction.
    connect(m_tabs->tabBar(), &QTabBar::tabBarClicked, this, &DetailTabs::cxPageControl4Click);
    connect(m_tabs, &QTabWidget::currentChanged, this, [this] { showActiveTab(); });
    setPanelTag(100);
}

DetailTabs::~DetailTabs() = default;

QWidget *DetailTabs::addTab(const char *name, const QString &caption)
{
    auto *page = new QWidget(m_tabs);
    page->setObjectName(QString::fromLatin1(name));
    page->setProperty("Tag", 0);
    m_tabs->addTab(page, caption);
    return page;
}

QWidget *DetailTabs::tab(const QString &name) const
{
    return m_tabs->findChild<QWidget *>(name);
}

// A missing widget gives -1, which the handlers' test for 0 treats like a tab that has nothing to
// load.
int DetailTabs::tag(const QString &name) const
{
    const QWidget *widget = findChild<QWidget *>(name);
    return widget ? widget->property("Tag").toInt() : -1;
}

void DetailTabs::setTag(const QString &name, int tag)
{
    if (QWidget *widget = findChild<QWidget *>(name))
        widget->setProperty("Tag", tag);
}

// Asks isHidden rather than isVisible, so a note counts even while its tab or the whole window is
// not on screen.
QString DetailTabs::sizeChartNote() const
{
    return m_chartNote->isHidden() ? QString() : m_chartNote->text();
}

// With a strip hint of 40 and a frame of 1 the result is max(36, 40 + 2) = 42; a strip of 30 would
// leave it at 36.
int DetailTabs::collapsedHeight() const
{
    return std::max(CollapsedHeight, m_tabs->tabBar()->sizeHint().height() +
                                         2 * m_tabs->style()->pixelMetric(QStyle::PM_DefaultFrameWidth));
}

// A collapsed height of 42 gives max(185, 162) = 185; one of 70 gives 190, so the page keeps its
// minimum room under a high strip.
int DetailTabs::expandedHeight() const
{
    return std::max(ExpandedHeight, collapsedHeight() + MinimumPageHeight);
}

// Applies the collapsed (100) or expanded state. Outside a splitter the height is fixed in both
// states. Inside one, only the collapsed panel is fixed; expanding must lift the earlier fixed
// limits, or the splitter could not enlarge it.
void DetailTabs::setPanelTag(int tag)
{
    m_panelTag = tag;
    auto *host = qobject_cast<QSplitter *>(parentWidget());
    if (tag == 100 || !host)
        setFixedHeight(tag == 100 ? collapsedHeight() : expandedHeight());
    if (!host)
        return;
    if (tag != 100) {
        // Expanded in the dock host, the user may drag the panel higher or lower.
        setMinimumHeight(collapsedHeight());
        setMaximumHeight(QWIDGETSIZE_MAX);
    }
    const int height = tag == 100 ? collapsedHeight() : expandedHeight();
    QList<int> sizes = host->sizes();
    const int index = host->indexOf(this);
    int total = 0;
    for (const int size : sizes)
        total += size;
    // Before the host is laid out it has no sizes to share; its stretch gives the lists the rest.
    if (total <= height)
        return;
    // The other children share the remainder equally: with a total of 800, a height of 185 and
    // three children, the other two get 307 each. With the panel as the only child the division is
    // never reached.
    for (int i = 0; i < sizes.size(); ++i)
        sizes[i] = i == index ? height : (total - height) / int(sizes.size() - 1);
    host->setSizes(sizes);
}

// Relies on the tab bar reporting the press before it changes the current index. For another tab
// the tag is first forced to 100, so the toggle below always ends expanded; for the active tab it
// simply flips, 0 to 100 or back.
void DetailTabs::cxPageControl4Click(int index)
{
    if (index != m_tabs->currentIndex())
        m_panelTag = 100;
    setPanelTag(m_panelTag == 100 ? 0 : 100);
}

QString DetailTabs::fileField(const char *field) const
{
    return m_lists.files.field(QString::fromLatin1(field)).toText();
}

QString DetailTabs::sheetField(const char *field) const
{
    return m_lists.sheets.field(QString::fromLatin1(field)).toText();
}

// Returns an empty key when the selected list has no current row. Function 1 takes LID because a
// file row refers to its sheet there, while its MID is the file's own key.
QString DetailTabs::CurrentSheetKey() const
{
    switch (m_lists.function()) {
    case 1:
        return m_lists.files.isActive() && m_lists.files.recNo() >= 0 ? fileField("LID") : QString();
    case 2:
        return m_lists.sheets.recNo() >= 0 ? sheetField("MID") : QString();
    case 3:
        return m_fourGridSheet && m_fourGridSheet->recNo() >= 0 ? m_fourGridSheet->field(u"MID"_s).toText()
                                                                : QString();
    default:
        return {};
    }
}

// The spec view carries a Tag of its own that guards SizeChartLoad. If it were not reset together
// with the tabs, the chart would stay empty for the next row.
void DetailTabs::InitializeTabTag()
{
    for (const char *name : TabNames)
        setTag(QString::fromLatin1(name), 0);
    m_specView->setProperty("Tag", 0);
}

// The tags are reset first, since a handler called at the end would return at once on a tab still
// marked as loaded. The sets are closed before the thumbnails are drawn, so that both labels
// become blank instead of keeping the previous row's drawings.
void DetailTabs::rowChanged(bool hasRow)
{
    InitializeTabTag();
    m_materials->OpenSheetMaterials(QString());
    m_spec->close();
    m_chart->clear(*m_chartHeader);
    m_chartNote->hide();
    m_workUp->close();
    m_workUpGuide->close();
    showThumbnail(m_specView, *m_spec);
    showThumbnail(m_workUpView, *m_workUp);
    // Without a row nothing is loaded, and a current tab that is hidden does not load either.
    if (hasRow && m_tabs->isTabVisible(m_tabs->currentIndex()))
        showActiveTab();
}

// Adding the panel to the sheet's layout also changes its parent, so it leaves its former place. A
// null sheet or the present parent changes nothing.
void DetailTabs::MoveMaterialPanel(QWidget *sheet)
{
    if (!sheet || m_materials->parentWidget() == sheet)
        return;
    if (!sheet->layout()) {
        auto *layout = new QVBoxLayout(sheet);
        layout->setContentsMargins(0, 0, 0, 0);
    }
    sheet->layout()->addWidget(m_materials);
    m_materials->show();
}

// Chooses the handler by object name, not by index, so the visible order of the tabs does not
// matter. The handlers decide themselves whether there is anything to load.
void DetailTabs::showActiveTab()
{
    RunUserOperation([this] {
        const QString name = m_tabs->currentWidget() ? m_tabs->currentWidget()->objectName() : QString();
        if (name == QLatin1String(TabNames[0]))
            TabSheet_SpecShow();
        else if (name == QLatin1String(TabNames[1]))
            TabSheet_MatShow();
        else if (name == QLatin1String(TabNames[2]))
            TabSheet_WorkUpShow();
        else if (name == QLatin1String(TabNames[3]))
            TabSheet_AccessoryShow();
        else if (name == QLatin1String(TabNames[4]))
            TabSheet_FileHistoryShow();
        else if (name == QLatin1String(TabNames[5]))
            TabSheet_BackUpShow();
    });
}

// A closed set, a missing row and bytes that do not decode all leave the pixmap null, which clears
// the label. A picture is fitted into 140 by 140 with its proportions kept, so 400 by 200 becomes
// 140 by 70 and fits the 150 wide label.
void DetailTabs::showThumbnail(QLabel *view, ClientDataSet &dataSet)
{
    QPixmap picture;
    if (dataSet.isActive() && dataSet.recNo() >= 0)
        picture.loadFromData(dataSet.field(u"iMinPicture"_s).toBytes());
    if (picture.isNull())
        view->clear();
    else
        view->setPixmap(picture.scaled(QSize(140, 140), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

// Without a usable row it returns with the Tag still 0, so a later show tries again. A function
// other than 1 and 2 has nothing to open here and is marked as loaded straight away.
void DetailTabs::TabSheet_SpecShow()
{
    if (tag(u"TabSheet_Spec"_s) != 0)
        return;
    QString key;
    switch (m_lists.function()) {
    case 1:
        if (!m_lists.files.isActive() || m_lists.files.recNo() < 0 || fileField("LID").isEmpty())
            return;
        key = fileField("LID");
        break;
    case 2:
        if (m_lists.sheets.recNo() < 0)
            return;
        key = sheetField("MID");
        break;
    default:
        setTag(u"TabSheet_Spec"_s, Loaded);
        return;
    }
    // The drawings are stored under the sheet's key in their LID column, which is why both
    // functions bind the sheet key here.
    OpenFilePictures(*m_spec, u"cType = 'Draw' AND cFileType = 'Spec' AND LID = ?"_s, {key});
    showThumbnail(m_specView, *m_spec);
    SizeChartLoad();
    setTag(u"TabSheet_Spec"_s, Loaded);
}

// Called by the tab's show handler and by a click on the spec drawing. Its own Tag makes further
// clicks for the same row do nothing.
void DetailTabs::SizeChartLoad()
{
    if (m_specView->property("Tag").toInt() != 0)
        return;
    // Set before loading, so a failed load is reported once and is not repeated until the row
    // changes.
    m_specView->setProperty("Tag", ChartLoaded);
    m_chart->clear(*m_chartHeader);
    m_chartNote->hide();
    QString key;
    const int function = m_lists.function();
    if (function == 1 && m_lists.files.recNo() >= 0)
        key = fileField("LID");
    else if (function == 2 && m_lists.sheets.recNo() >= 0)
        key = sheetField("MID");
    else {
        m_spec->close();
        showThumbnail(m_specView, *m_spec);
        return;
    }
    if (!m_chart->load(m_connection, key, *m_chartHeader))
        SysMgr().ReportDatabaseError(m_chart->errorText());
    m_chartNote->setText(m_chart->note());
    m_chartNote->setVisible(!m_chart->note().isEmpty());
}

// The key is recorded even when the tab is already loaded. If the panel reports that it did not
// open, the Tag stays 0 and the next show tries again.
void DetailTabs::TabSheet_MatShow()
{
    m_materialSheetKey = CurrentSheetKey();
    if (tag(u"TabSheet_Mat"_s) != 0)
        return;
    if (!m_materials->OpenSheetMaterials(m_materialSheetKey))
        return;
    setTag(u"TabSheet_Mat"_s, Loaded);
}

void DetailTabs::TabSheet_WorkUpShow()
{
    if (tag(u"TabSheet_WorkUp"_s) != 0)
        return;
    const int function = m_lists.function();
    // Function 1 searches by the file's LID and function 2 by the sheet's MID, both naming the
    // sheet. Any other function opens nothing and is just marked as loaded.
    if (function == 1 || function == 2) {
        ClientDataSet &list = function == 1 ? m_lists.files : m_lists.sheets;
        if (!list.isActive() || list.recNo() < 0)
            return;
        const QString key = function == 1 ? fileField("LID") : sheetField("MID");
        m_workUpGuide->close();
        OpenFileWorkUpGuide(*m_workUp, *m_workUpGuide,
                            u"cType = 'Draw' AND cFileType = 'WorkUp' AND LID = ?"_s, {key});
        showThumbnail(m_workUpView, *m_workUp);
    }
    setTag(u"TabSheet_WorkUp"_s, Loaded);
}

// Attachments belong to the row itself, so MID is used in both functions and the kind tells files
// from sheets: a file row with MID "A1" opens as "cfPlate", "A1". Without a row the key is empty,
// and in any other function so is the kind.
void DetailTabs::TabSheet_AccessoryShow()
{
    if (tag(u"TabSheet_Accessory"_s) != 0)
        return;
    QWidget *tabPage = tab(u"TabSheet_Accessory"_s);
    // The page is kept for later rows, so the slots must be filled before this tab first shows;
    // afterwards a new open callback would receive a page made by the old create.
    if (!m_attachmentsPage) {
        m_attachmentsPage = m_pages.attachments.create(tabPage);
        if (m_attachmentsPage)
            tabPage->layout()->addWidget(m_attachmentsPage);
    }
    if (m_attachmentsPage) {
        m_attachmentsPage->show();
        QString kind;
        QString key;
        if (m_lists.function() == 1) {
            kind = u"cfPlate"_s;
            if (m_lists.files.recNo() >= 0)
                key = fileField("MID");
        } else if (m_lists.function() == 2) {
            kind = u"cfTemplate"_s;
            if (m_lists.sheets.recNo() >= 0)
                key = sheetField("MID");
        }
        m_pages.attachments.open(m_attachmentsPage, kind, key);
    }
    setTag(u"TabSheet_Accessory"_s, Loaded);
}

// Common path of the two history tabs. The page is passed by reference, so that the widget made at
// the first show is kept in the caller's member and reused. The owner is the current row of the
// file list, with no kind.
void DetailTabs::showHistoryPage(const char *tabName, DetailTabPages::Slot &slot, QPointer<QWidget> &page)
{
    const QString name = QString::fromLatin1(tabName);
    if (tag(name) != 0)
        return;
    QWidget *tabPage = tab(name);
    if (!page) {
        page = slot.create(tabPage);
        if (page)
            tabPage->layout()->addWidget(page);
    }
    if (page) {
        page->show();
        slot.open(page, QString(), m_lists.files.recNo() >= 0 ? fileField("MID") : QString());
    }
    setTag(name, Loaded);
}

void DetailTabs::TabSheet_FileHistoryShow()
{
    showHistoryPage(TabNames[4], m_pages.versions, m_versionsPage);
}

void DetailTabs::TabSheet_BackUpShow()
{
    showHistoryPage(TabNames[5], m_pages.backups, m_backupsPage);
}

// Any view other than the work-up one uses the spec set; the tool tip is passed along as the
// descriptive text.
void DetailTabs::ImageEnDBView5DblClick(QLabel *view)
{
    FilePictureCommands::ShowLargePicture(view == m_workUpView ? m_workUp.get() : m_spec.get(),
                                          view->toolTip(), u"iImage"_s);
}

void DetailTabs::cxGrid20DBCardView1CellDblClick()
{
    if (!m_workUpGuide->isActive() || m_workUpGuide->recNo() < 0)
        return;
    ShowBlobPicture(m_workUpGuide->field(u"MID"_s).toText(), m_workUpGuide->field(u"cContent"_s).toText(),
                    u"WorkUpGuide"_s, u"iImage"_s);
}

// A filter runs before the host handles its own resize, so the new sizes are queued until the
// splitter has laid out its children. This is done only while collapsed, so a height the user has
// dragged is kept.
bool DetailTabs::eventFilter(QObject *watched, QEvent *event)
{
    // The dock host laid out anew (shown, resized): the panel keeps its height, the lists the rest.
    if (watched == parentWidget() && event->type() == QEvent::Resize && m_panelTag == 100)
        QMetaObject::invokeMethod(
            this, [this] { setPanelTag(m_panelTag); }, Qt::QueuedConnection);
    auto *view = qobject_cast<QLabel *>(watched);
    if (view && (view == m_specView || view == m_workUpView)) {
        // Returning true ends the handling of these events, so the label itself does not see them.
        if (event->type() == QEvent::MouseButtonDblClick) {
            RunUserOperation([this, view] { ImageEnDBView5DblClick(view); });
            return true;
        }
        if (event->type() == QEvent::MouseButtonRelease && view == m_specView) {
            RunUserOperation([this] { SizeChartLoad(); });
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
