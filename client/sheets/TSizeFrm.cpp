/*
 * Runs the window of one sheet: a header bound to m_sheet above a set of tabs that load when they
 * are shown. The first show event leads to FormShow, which opens the sheet in SheetMID, applies
 * the tab settings and runs the active tab's handler from tabShowHandlers. Tool bar commands, key
 * shortcuts and tab changes go through RunUserOperation. An enabled save command is the sign of
 * unsaved work: the edit checks and the closing questions both read it. Closing goes through
 * closeEvent, which asks about each open edit in turn.
 */
#include "TSizeFrm.h"

#include "ClientDataSet.h"
#include "ColourSizeTab.h"
#include "DatabaseErrorStop.h"
#include "FormLanguage.h"
#include "FusingTab.h"
#include "KeyPreview.h"
#include "MaterialsTab.h"
#include "MessageFormat.h"
#include "PackingTab.h"
#include "ProductPictureMenu.h"
#include "SewingProcessTab.h"
#include "SewingProjectTab.h"
#include "SheetHeaderBoxes.h"
#include "SheetHeaderPickers.h"
#include "SheetPicturesTab.h"
#include "SilentStop.h"
#include "SizeChartTab.h"
#include "SizeFrmTexts.h"
#include "TDataModule2.h"
#include "TSysMgr.h"
#include "platform/ado/Connection.h"
#include "platform/ado/Parameters.h"

#include <QAction>
#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

// The header box has a fixed height and switches between these two when the header's "more" part
// is folded or unfolded.
constexpr int CollapsedHeaderHeight = 200;
constexpr int ExpandedHeaderHeight = 355;

// The audit stamp: a red seal reading "已审核".
QPixmap auditStamp()
{
    // The outer ring runs from 4 to 92 with a pen 4 wide, so its ink covers 2 to 94 and stays
    // inside the 96 pixels.
    QPixmap stamp(96, 96);
    stamp.fill(Qt::transparent);
    QPainter painter(&stamp);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor red(200, 30, 30);
    painter.setPen(QPen(red, 4));
    painter.drawEllipse(QRectF(4, 4, 88, 88));
    painter.setPen(QPen(red, 1.5));
    painter.drawEllipse(QRectF(11, 11, 74, 74));
    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(20);
    painter.setFont(font);
    painter.drawText(stamp.rect(), Qt::AlignCenter, u"已审核"_s);
    return stamp;
}

// The bar becomes the action's parent and the object name its key; command() finds it again by
// that name.
QAction *barCommand(QToolBar *bar, const QString &name, const QString &caption)
{
    QAction *action = bar->addAction(caption);
    action->setObjectName(name);
    return action;
}

} // namespace

// The widgets come first, then the texts and the connections, and the queries last. The header and
// the tabs are handed m_sheet or this window while they are built, so both data sets are created
// in the initialiser list, before any of them.
TSizeFrm::TSizeFrm(SheetServices services, QWidget *parent)
    : QDialog(parent), m_services(std::move(services)), m_sheet(new ClientDataSet(this)),
      m_stylePictures(new ClientDataSet(this))
{
    setObjectName(u"SizeFrm"_s);
    setWindowTitle(u"板单信息"_s);
    setToolTip(QString());
    setProperty("Hint", u"板单信息"_s);
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);
    m_sheet->setObjectName(u"Qry_Template"_s);
    m_stylePictures->setObjectName(u"Qry_TemplatePic"_s);
    m_stylePictures->setTag(1);
    buildHeader();
    buildTabs();
    m_pictureMenu = new ProductPictureMenu(*this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);
    layout->addWidget(m_headerBox);
    layout->addWidget(m_splitter);
    layout->addWidget(m_pages, 1);
    resize(1100, 720);

    InitMessages();
    const FormLanguage language = m_services.data.formLanguage();
    language.CreateFormEvent(this);
    m_sheet->setConnection(&m_services.data.ADOConnection1());
    m_stylePictures->setConnection(&m_services.data.ADOConnection2());
    // In this mode the window ends up with its widgets and texts only: no query is run, no key
    // handler is installed and the commands are not switched to browsing.
    if (m_services.data.bWriteLanguage)
        return;
    SizeChartWashColumns =
        ScalarOrStop(m_services.data.ADOConnection1(), u"SELECT c15 FROM QoSetSystem ORDER BY MID"_s)
            .toBool();
    // The condition matches no row, so the set is open with its fields known before any sheet is
    // loaded.
    DataSetOrStop(*m_sheet, m_sheet->open(u"SELECT * FROM JqTemplete WHERE 1 = 0"_s));
    new KeyPreview(this, [this](QKeyEvent *event) { return FormKeyDown(event->key(), event->modifiers()); });
    SetSheetEditMode(true);
}

TSizeFrm::~TSizeFrm() = default;

void TSizeFrm::InitMessages()
{
    Ary_Txt = SizeFrmTexts();
    m_services.data.formLanguage().SetLanguagestr(Ary_Txt, int(Ary_Txt.size()), u"TSizeFrm"_s);
}

// Order matters here: the commands must exist before the import menu can be hung on its button,
// and the header boxes before the pickers that work on them.
void TSizeFrm::buildHeader()
{
    m_headerBox = new QFrame(this);
    m_headerBox->setObjectName(u"cxGroupBox4"_s);
    m_headerBox->setFrameShape(QFrame::StyledPanel);
    m_headerBox->setFixedHeight(CollapsedHeaderHeight);
    m_toolBar = new QToolBar(m_headerBox);
    m_toolBar->setObjectName(u"ToolBar1"_s);
    m_toolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    const QList<std::tuple<QString, QString, void (TSizeFrm::*)()>> commands{
        {u"tbAdd"_s, u"新增"_s, &TSizeFrm::tbAddClick},
        {u"tbEdit"_s, u"编辑"_s, &TSizeFrm::tbEditClick},
        {u"tbDel"_s, u"删除"_s, &TSizeFrm::tbDelClick},
        {u"tbSave"_s, u"保存"_s, &TSizeFrm::tbSaveClick},
        {u"tbCancel"_s, u"取消"_s, &TSizeFrm::tbCancelClick},
        {u"tbFind"_s, u"查询"_s, &TSizeFrm::tbFindClick}};
    for (const auto &[name, caption, handler] : commands) {
        QAction *action = barCommand(m_toolBar, name, caption);
        // The handler is copied into the lambda, because the loop variable is gone by the time the
        // command is triggered.
        connect(action, &QAction::triggered, this, [this, handler = handler] { runCommand(handler); });
    }
    // Deleting a sheet is Ctrl+D only.
    m_toolBar->removeAction(command(u"tbDel"_s));
    QAction *import = barCommand(m_toolBar, u"ToolButton1"_s, u"数据导入"_s);
    connect(import, &QAction::triggered, this, [this] { runCommand(&TSizeFrm::ToolButton1Click); });
    auto *importMenu = new QMenu(this);
    importMenu->setObjectName(u"PopupMenu_Import"_s);
    QAction *rules = importMenu->addAction(u"EXCEL导入规则设定"_s);
    rules->setObjectName(u"ExcelRuleSetting"_s);
    connect(rules, &QAction::triggered, this, [this] { runCommand(&TSizeFrm::ExcelRuleSettingClick); });
    // The button belongs to the tool bar, which made it for the action. With this popup mode a
    // click on the button itself still imports, and only its arrow opens the menu.
    if (auto *button = qobject_cast<QToolButton *>(m_toolBar->widgetForAction(import))) {
        button->setMenu(importMenu);
        button->setPopupMode(QToolButton::MenuButtonPopup);
    }

    m_header = new SheetHeaderBoxes(*m_sheet, m_headerBox);
    m_header->setLayoutFiles(m_services.data.options().programFolder, u"TSizeFrm"_s);
    m_pickers = new SheetHeaderPickers(*this, *m_header);
    connect(m_header, &SheetHeaderBoxes::moreToggled, this, [this](bool expanded) {
        m_headerBox->setFixedHeight(expanded ? ExpandedHeaderHeight : CollapsedHeaderHeight);
    });

    m_productPicture = new QLabel(m_headerBox);
    m_productPicture->setObjectName(u"ImageEnDBView3"_s);
    m_productPicture->setFixedSize(150, 150);
    m_productPicture->setAlignment(Qt::AlignCenter);
    m_productPicture->setFrameShape(QFrame::Box);
    m_stateGroup = new QWidget(m_headerBox);
    m_stateGroup->setObjectName(u"LayoutControl_TempleteState"_s);
    m_stamp = new QLabel(m_stateGroup);
    m_stamp->setObjectName(u"cxImage1"_s);
    auto *stateLayout = new QVBoxLayout(m_stateGroup);
    stateLayout->setContentsMargins(0, 0, 0, 0);
    stateLayout->addWidget(m_stamp);
    m_stateGroup->hide();

    auto *fields = new QVBoxLayout;
    fields->addWidget(m_toolBar);
    fields->addWidget(m_header, 1);
    auto *layout = new QHBoxLayout(m_headerBox);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->addLayout(fields, 1);
    layout->addWidget(m_stateGroup, 0, Qt::AlignTop);
    layout->addWidget(m_productPicture, 0, Qt::AlignTop);

    // The splitter below the header never moves.
    m_splitter = new QFrame(this);
    m_splitter->setObjectName(u"Splitter1"_s);
    m_splitter->setFrameShape(QFrame::HLine);
    m_splitter->setFrameShadow(QFrame::Sunken);
}

// Creates the empty pages first, then the tab objects that fill them, and connects the page change
// last. Adding the first page to a tab widget already changes its current page, so an earlier
// connection would run a load during construction.
void TSizeFrm::buildTabs()
{
    m_pages = new QTabWidget(this);
    m_pages->setObjectName(u"cxPageControl1"_s);
    // The places in this list must agree with the tab constants used below, such as Materials, and
    // with the columns b1 to b9 read in applyTabSettings. Moving an entry means changing all
    // three.
    const QList<std::pair<QString, QString>> tabs{{u"cxTabSheet8"_s, u"颜色尺码"_s},
                                                  {u"cxTabSheet1"_s, u"尺寸表"_s},
                                                  {u"cxTabSheet6"_s, u"增量表"_s},
                                                  {u"cxTabSheet2"_s, u"缝制工艺"_s},
                                                  {u"cxTabSheet3"_s, u"面料与辅料"_s},
                                                  {u"cxTabSheet4"_s, u"样板图片"_s},
                                                  {u"cxTabSheet9"_s, u"包装/装箱/大烫要求"_s},
                                                  {u"cxTabSheet10"_s, u"粘朴事项"_s},
                                                  {u"cxTabSheet7"_s, u"缝制工程"_s}};
    for (const auto &[name, caption] : tabs) {
        auto *page = new QWidget(m_pages);
        page->setObjectName(name);
        m_pages->addTab(page, caption);
    }
    m_materialPages = new QTabWidget(m_pages->widget(Materials));
    m_materialPages->setObjectName(u"cxPageControl3"_s);
    auto *materials = new QWidget(m_materialPages);
    materials->setObjectName(u"TabSheet14"_s);
    m_materialPages->addTab(materials, u"面料与辅料"_s);
    auto *demand = new QWidget(m_materialPages);
    demand->setObjectName(u"TabSheet15"_s);
    m_materialPages->addTab(demand, u"物料需求分析"_s);
    auto *materialLayout = new QVBoxLayout(m_pages->widget(Materials));
    materialLayout->setContentsMargins(0, 0, 0, 0);
    materialLayout->addWidget(m_materialPages);
    m_colourSizes = new ColourSizeTab(*this, m_pages->widget(ColoursAndSizes));
    tabShowHandlers.at(ColoursAndSizes) = [this] { m_colourSizes->cxTabSheet8Show(); };
    // One object serves two tabs, the size chart and the increments, each with its own show
    // handler.
    m_sizeChart = new SizeChartTab(*this, m_pages->widget(SizeChart), m_pages->widget(Increments));
    tabShowHandlers.at(SizeChart) = [this] { m_sizeChart->cxTabSheet1Show(); };
    tabShowHandlers.at(Increments) = [this] { m_sizeChart->cxTabSheet6Show(); };
    m_materials = new MaterialsTab(*this, materials, demand);
    m_sewing = new SewingProcessTab(*this, m_pages->widget(SewingProcess));
    tabShowHandlers.at(SewingProcess) = [this] { m_sewing->cxTabSheet2Show(); };
    m_picturesTab = new SheetPicturesTab(*this, m_pages->widget(Pictures));
    tabShowHandlers.at(Pictures) = [this] { m_picturesTab->cxTabSheet4Show(); };
    m_packing = new PackingTab(*this, m_pages->widget(Packing));
    tabShowHandlers.at(Packing) = [this] { m_packing->cxTabSheet9Show(); };
    m_fusing = new FusingTab(*this, m_pages->widget(Fusing));
    tabShowHandlers.at(Fusing) = [this] { m_fusing->cxTabSheet10Show(); };
    m_sewingProject = new SewingProjectTab(*this, m_pages->widget(SewingProject));
    tabShowHandlers.at(SewingProject) = [this] { m_sewingProject->cxTabSheet7Show(); };
    // The materials tab has inner pages, so its handler loads only the one in front.
    tabShowHandlers.at(Materials) = [this] {
        if (m_materialPages->currentIndex() == 0)
            m_materials->TabSheet14Show();
        else
            m_materials->TabSheet15Show();
    };
    // A change of the inner page loads at once only while the materials tab is in front; otherwise
    // the load waits until that tab is shown.
    connect(m_materialPages, &QTabWidget::currentChanged, this, [this] {
        if (m_pages->currentIndex() == Materials)
            RunUserOperation([this] { runActiveTabShow(); });
    });
    m_pages->tabBar()->installEventFilter(this);
    m_materialPages->tabBar()->installEventFilter(this);
    connect(m_pages, &QTabWidget::currentChanged, this,
            [this] { RunUserOperation([this] { runActiveTabShow(); }); });
}

// Searches the children of the tool bar, not its visible buttons. So tbDel is still found after
// removeAction, which takes it off the bar but leaves the bar as its parent. An unknown name gives
// null, which the callers do not expect.
QAction *TSizeFrm::command(const QString &name) const
{
    return m_toolBar->findChild<QAction *>(name);
}

// Common way in for the commands, so that each handler runs inside RunUserOperation however it was
// triggered.
void TSizeFrm::runCommand(void (TSizeFrm::*handler)())
{
    RunUserOperation([this, handler] { (this->*handler)(); });
}

bool TSizeFrm::editingHeader() const
{
    return m_sheet->state() == ClientDataSet::State::Edit || m_sheet->state() == ClientDataSet::State::Insert;
}

// Copies the current row, column by column, in the order of the fields, so that two copies can be
// compared as whole lists.
QList<QVariant> TSizeFrm::headerValues() const
{
    QList<QVariant> values;
    for (int column = 0; column < m_sheet->fieldNames().size(); ++column)
        values << m_sheet->value(m_sheet->recNo(), column);
    return values;
}

// Compares the row with m_headerBegun, so a field changed and then set back to its old value does
// not count. Keys in appendedPictureKeys count as a change even when the fields are equal.
bool TSizeFrm::headerChanged() const
{
    return editingHeader() && (headerValues() != m_headerBegun || !appendedPictureKeys.isEmpty());
}

// The flag is set before the work starts, so FormShow runs once per window and a later show event,
// such as after minimising, does not reload the sheet.
void TSizeFrm::showEvent(QShowEvent *event)
{
    if (!m_shown) {
        m_shown = true;
        RunUserOperation([this] { FormShow(); });
    }
    QDialog::showEvent(event);
}

// The loaded flags are cleared before anything can load. The tab handler is run again after
// applyTabSettings, because the front page may have changed while its signals were blocked.
// Starting the edit comes last, when the sheet is open.
void TSizeFrm::FormShow()
{
    SizeChartLoaded = false;
    ColourSizeLoaded = false;
    if (!SheetMID.isEmpty())
        openSheet(SheetMID);
    m_header->ApplyAtShow();
    applyTabSettings();
    runActiveTabShow();
    // Opened by the browser's edit command: the header starts in edit state.
    if (EditMode == u"dsEdit"_s)
        tbEditClick();
}

void TSizeFrm::openSheet(const QString &key)
{
    openSheetRow(key);
    Qry_TemplateAfterOpen();
}

// Sets which tabs are visible and which is in front. Without a settings row the tabs stay as they
// are and StartTab is only brought into range, so -1 becomes 0.
void TSizeFrm::applyTabSettings()
{
    // The page is shown (and loaded) once the settings are applied, not on the way.
    const QSignalBlocker quiet(m_pages);
    const QSignalBlocker quietMaterials(m_materialPages);
    qelvo::ado::Recordset settings =
        SelectOrStop(m_services.data.ADOConnection1(),
                     u"SELECT b1, b2, b3, b4, b5, b6, b7, b8, b9 FROM FilePathExt WHERE iType = 10"_s, {});
    if (settings.recordCount() == 0) {
        m_pages->setCurrentIndex(qBound(0, StartTab, TabCount - 1));
        return;
    }
    // Tab 0 is governed by b1, tab 1 by b2, and so on. For the materials tab the setting hides
    // only its first inner page, so the demand page beside it can still be reached.
    for (int tab = 0; tab < TabCount; ++tab) {
        const bool shown = settings.field(u"b"_s + QString::number(tab + 1)).value().toBool();
        if (tab == Materials)
            m_materialPages->setTabVisible(0, shown);
        else
            m_pages->setTabVisible(tab, shown);
    }
    // StartTab wins if it is visible, otherwise the first visible tab is taken. With StartTab 3
    // switched off by b4, b1 off and b2 on, the loop stops at tab 1.
    int start = -1;
    if (StartTab >= 0 && StartTab < TabCount && m_pages->isTabVisible(StartTab))
        start = StartTab;
    for (int tab = 0; start < 0 && tab < TabCount; ++tab)
        if (m_pages->isTabVisible(tab))
            start = tab;
    if (start >= 0)
        m_pages->setCurrentIndex(start);
}

void TSizeFrm::runActiveTabShow()
{
    // With every tab hidden there is no active page and nothing to load.
    const int tab = m_pages->currentIndex();
    if (tab < 0 || !m_pages->isTabVisible(tab))
        return;
    // A tab without a handler holds an empty function, which must not be called.
    if (const std::function<void()> &handler = tabShowHandlers.at(tab))
        handler();
}

QString TSizeFrm::boxText(const QString &field) const
{
    return m_header->box(field)->text();
}

// Brings the rest of the window in line with the row now in m_sheet. SheetMID is set first,
// because the code that runs after it works with that key; without a row it becomes empty. The
// stamp shows when the row has an auditor.
void TSizeFrm::Qry_TemplateAfterOpen()
{
    SheetMID = m_sheet->recNo() >= 0 ? m_sheet->field(u"MID"_s).toText() : QString();
    runActiveTabShow();
    loadStylePictures(boxText(u"cCompStyleNo"_s));
    const bool audited = m_sheet->recNo() >= 0 && !m_sheet->field(u"cAuditMan"_s).toText().isEmpty();
    if (audited)
        m_stamp->setPixmap(auditStamp());
    else
        m_stamp->clear();
    m_stateGroup->setVisible(audited);
}

// The pictures are closed before showProductPicture, which then finds no active set and leaves the
// label empty.
void TSizeFrm::Qry_TemplateAfterClose()
{
    m_stateGroup->hide();
    m_stamp->clear();
    m_stylePictures->close();
    showProductPicture();
}

// Works in two steps, because the styles are read over the first connection and the pictures over
// the second. A style number can belong to several style rows, and their keys together select the
// pictures.
void TSizeFrm::loadStylePictures(const QString &styleNo)
{
    QStringList styles;
    if (!styleNo.isEmpty()) {
        qelvo::ado::Recordset rows =
            SelectOrStop(m_services.data.ADOConnection1(),
                         u"SELECT MID FROM JqBasicStyle WHERE cCompStyleNo = ? AND COALESCE(MID, '') <> ''"_s,
                         QVariantList{styleNo});
        for (rows.moveFirst(); !rows.isEof(); rows.moveNext())
            styles << rows.field(0).toText();
    }
    QVariantList keys(styles.cbegin(), styles.cend());
    // Without a style key the condition is false for every row, which opens an empty set and
    // avoids an IN list with nothing in it. Otherwise there is one placeholder per key.
    const QString where =
        styles.isEmpty() ? u"1 = 0"_s : u"LID IN (%1)"_s.arg(qelvo::ado::Placeholders(keys.size()));
    DataSetOrStop(*m_stylePictures, m_stylePictures->open(u"SELECT * FROM JqPicture WHERE "_s + where, keys));
    showProductPicture();
}

// Clears the label first, so that no earlier picture remains when there is no row or the bytes
// cannot be read as an image. A picture of 600 x 300 is shown as 150 x 75.
void TSizeFrm::showProductPicture()
{
    m_productPicture->clear();
    if (!m_stylePictures->isActive() || m_stylePictures->recNo() < 0)
        return;
    QPixmap picture;
    if (picture.loadFromData(m_stylePictures->field(u"iPicture"_s).value().toByteArray()))
        m_productPicture->setPixmap(
            picture.scaled(m_productPicture->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

// Tests the row loaded in this window. The order decides which reason comes first: no sheet, then
// a header still being edited, then an audited sheet.
void TSizeFrm::CheckSheetUnlocked()
{
    TSysMgr &sys = m_services.sys;
    if (SheetMID.isEmpty() || m_sheet->recNo() < 0)
        sys.RefuseWith(Ary_Txt.value(4));
    if (command(u"tbSave"_s)->isEnabled())
        sys.RefuseWith(Ary_Txt.value(1));
    if (!m_sheet->field(u"cAuditMan"_s).toText().isEmpty())
        sys.RefuseWith(Ary_Txt.value(44));
}

// Reads auditor and maker from the database again, not from the loaded row, so an audit made since
// the sheet was opened is noticed. Apart from the tests for a sheet, a header edit and an audit,
// it lets only the sheet's maker through, comparing user codes without regard to case.
void TSizeFrm::CheckSubTableEditable(int kind)
{
    TSysMgr &sys = m_services.sys;
    if (SheetMID.isEmpty())
        sys.RefuseWith(Ary_Txt.value(4));
    if (command(u"tbSave"_s)->isEnabled())
        sys.RefuseWith(Ary_Txt.value(1));
    qelvo::ado::Recordset sheet =
        SelectOrStop(m_services.data.ADOConnection1(),
                     u"SELECT cAuditMan, cMaker FROM JqTemplete WHERE MID = ?"_s, QVariantList{SheetMID});
    if (sheet.recordCount() == 0)
        sys.RefuseWith(Ary_Txt.value(4));
    if (!sheet.field(u"cAuditMan"_s).toText().isEmpty())
        sys.RefuseWith(Ary_Txt.value(44));
    if (sheet.field(u"cMaker"_s).toText().compare(m_services.data.cUserCode, Qt::CaseInsensitive) == 0)
        return;
    // The kind only chooses the tab name put into message 75; the checks above are the same for
    // each kind.
    const QString tab = kind == 0x8000 ? u"面料与辅料"_s : u"尺寸表"_s;
    sys.RefuseWith(FormatMessage(Ary_Txt.value(75), {tab}));
}

// The two groups are switched against each other. The state of tbSave set here is what
// CheckSheetUnlocked, CheckSubTableEditable and FormCloseQuery take as a header edit in progress.
void TSizeFrm::SetSheetEditMode(bool browse)
{
    for (const QString &name : {u"tbAdd"_s, u"tbEdit"_s, u"tbFind"_s})
        command(name)->setEnabled(browse);
    for (const QString &name : {u"tbSave"_s, u"tbCancel"_s})
        command(name)->setEnabled(!browse);
}

void TSizeFrm::ShowWithoutHeader(const QString &captionSuffix)
{
    m_headerBox->hide();
    m_splitter->hide();
    resize(955, 430);
    // The title is built from the Hint property, not from the present title, so a second call
    // replaces the suffix and does not add another.
    setWindowTitle(property("Hint").toString() + u" ("_s + captionSuffix + u")"_s);
    // Changing the flags hides a window that is already visible, so this belongs before the window
    // is shown.
    setWindowFlags((windowFlags() & ~Qt::WindowMinimizeButtonHint) | Qt::WindowSystemMenuHint |
                   Qt::WindowMaximizeButtonHint);
}

// Returns true when the key was used. Only Shift, Ctrl and Alt are looked at, so the keypad flag
// does not spoil the comparison with plain Ctrl.
bool TSizeFrm::FormKeyDown(int key, Qt::KeyboardModifiers modifiers)
{
    const Qt::KeyboardModifiers held =
        modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    // A disabled command is not run, but its key still counts as used and goes no further.
    const auto trigger = [this](const QString &name) {
        QAction *action = command(name);
        if (action->isEnabled())
            action->trigger();
        return true;
    };
    if (held == Qt::ControlModifier) {
        switch (key) {
        case Qt::Key_N:
            return trigger(u"tbAdd"_s);
        case Qt::Key_E:
            return trigger(u"tbEdit"_s);
        case Qt::Key_D:
            return trigger(u"tbDel"_s);
        case Qt::Key_S:
            return trigger(u"tbSave"_s);
        case Qt::Key_I:
            return trigger(u"ToolButton1"_s);
        default:
            break;
        }
    }
    // Ctrl+F3 is taken without doing anything; F3 with any other modifier or none starts the
    // search.
    if (key == Qt::Key_F3)
        return held == Qt::ControlModifier || trigger(u"tbFind"_s);
    // During a header edit Esc cancels the edit and leaves the window open. Otherwise it closes
    // the window, and closeEvent asks about edits in the tabs.
    if (key == Qt::Key_Escape) {
        if (!editingHeader())
            close();
        // What was typed into the header goes only when the user says so.
        else if (!headerChanged() ||
                 m_services.askYesCancel(this, u"\r\n板单信息尚未保存,确定放弃所做的修改吗?"_s))
            command(u"tbCancel"_s)->trigger();
        return true;
    }
    return false;
}

// Swallows clicks, keys and wheel turns on both tab bars while AllowTabChange is false. Page
// changes made by code do not pass through here and still work.
bool TSizeFrm::eventFilter(QObject *watched, QEvent *event)
{
    // The page control asks before it changes the page.
    const bool changing = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::KeyPress ||
                          event->type() == QEvent::Wheel;
    if ((watched == m_pages->tabBar() || watched == m_materialPages->tabBar()) && changing && !AllowTabChange)
        return true;
    return QDialog::eventFilter(watched, event);
}

// Goes through the header and the tabs in a fixed order and settles each open edit by save or
// cancel. If a later save fails, the edits already settled stay settled and the window remains
// open.
bool TSizeFrm::FormCloseQuery()
{
    struct Pending
    {
        QAction *save;
        QAction *cancel;
        int message;
    };
    // Each entry pairs a save command with its cancel command and the place of its question in
    // Ary_Txt. An enabled save command means that this list has an open edit.
    const Pending pending[] = {
        {command(u"tbSave"_s), command(u"tbCancel"_s), 19},
        {m_sizeChart->command(u"ToolButton27"_s), m_sizeChart->command(u"ToolButton28"_s), 20},
        {m_colourSizes->command(u"tbSizeColor_Save"_s), m_colourSizes->command(u"tbSizeColor_Cancel"_s), 23},
        {m_materials->command(u"Material_Save"_s), m_materials->command(u"Material_Cancel"_s), 21},
        {m_sewing->command(u"tb_Save_WorkUpGuide"_s), m_sewing->command(u"tb_Cancel_WorkUpGuide"_s), 22},
        {m_picturesTab->command(u"ToolButton6"_s), m_picturesTab->command(u"ToolButton7"_s), 23}};
    // The rows of the packing, fusing and sewing-project tabs are asked for by their tab.
    QList<std::pair<SheetRowsTab *, int>> rowTabs{
        {m_packing, Packing}, {m_fusing, Fusing}, {m_sewingProject, SewingProject}};
    QList<std::pair<Pending, QString>> asked;
    for (const Pending &list : pending)
        asked.append({list, Ary_Txt.value(list.message)});
    // The question is built here from the tab's caption, so the -1 is never used as a place in
    // Ary_Txt.
    for (const auto &[tab, page] : rowTabs)
        asked.append({Pending{tab->command(3), tab->command(4), -1},
                      u"【"_s + m_pages->tabText(page) + u"】信息尚未保存,是否保存?"_s});
    for (const auto &[list, text] : asked) {
        if (!list.save->isEnabled())
            continue;
        // A header edit without a change ends without a question.
        if (list.save == command(u"tbSave"_s) && !headerChanged()) {
            list.cancel->trigger();
            continue;
        }
        const QString question = u"\r\n"_s + text + u"\r\n"_s + Ary_Txt.value(0);
        if (m_services.askYesNo(this, question)) {
            // The trigger returns only after the save has run, so the state of the command tells
            // right away whether the edit has ended.
            list.save->trigger();
            // A refused save keeps the window open.
            if (list.save->isEnabled())
                return false;
        } else {
            list.cancel->trigger();
        }
    }
    return true;
}

// QDialog::closeEvent calls reject() itself. Once the close is accepted, the call must reach the
// base class; without the flag it would lead back to close(). Any other reject becomes a close, so
// that the questions are asked.
void TSizeFrm::reject()
{
    if (m_closeAccepted)
        QDialog::reject();
    else
        close();
}

void TSizeFrm::closeEvent(QCloseEvent *event)
{
    if (!FormCloseQuery()) {
        event->ignore();
        return;
    }
    // Set only around the base call and cleared afterwards, so a window that is shown again asks
    // again when it closes.
    m_closeAccepted = true;
    QDialog::closeEvent(event);
    m_closeAccepted = false;
}
