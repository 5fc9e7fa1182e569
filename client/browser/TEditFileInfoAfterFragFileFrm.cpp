/*
 * Keeps a batch of stored file rows in a cached dataset while the user gives them a sheet, style
 * number and category, then writes everything in one save. LoadRows has to run before the dialog
 * is shown, because the row count it finds decides which page showEvent sets up. Field edits go
 * through setFields into the dataset's current row, and the boxes are refreshed from that row. New
 * sheets wait in m_save, rows numbered from their file names are remembered in derivedKeys, and
 * both go to the database through writeAll. m_decided tells reject whether the cached edits have
 * already been settled.
 */
#include "TEditFileInfoAfterFragFileFrm.h"

#include "ClientDataSet.h"
#include "DataSetGrid.h"
#include "InformationPrompt.h"
#include "KeyText.h"
#include "MessageFormat.h"
#include "NeighbourWindows.h"
#include "SheetFileChecks.h"
#include "SilentStop.h"
#include "StyleCategoryTree.h"
#include "TDataModule2.h"
#include "TSysMgr.h"
#include "platform/ado/Parameters.h"
#include "platform/ado/Recordset.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QWidgetAction>

using namespace Qt::Literals::StringLiterals;

namespace {

// LoadTypeTree has each node's key stored under this role and chooseSeries reads it back, so both
// must use the same value.
constexpr int EditFileInfoAfterFragFileFrmKeyRole = Qt::UserRole + 1;

QLineEdit *readOnlyEdit(const QString &name, QWidget *parent)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setReadOnly(true);
    return edit;
}

QToolButton *toolButton(const QString &name, const QString &text, const QString &hint, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(text);
    button->setToolTip(hint);
    return button;
}

} // namespace

TEditFileInfoAfterFragFileFrm::TEditFileInfoAfterFragFileFrm(QWidget *parent)
    : QDialog(parent), m_rows(new ClientDataSet(this)), m_pages(new QStackedWidget(this)),
      m_tree(new QTreeWidget(this))
{
    setObjectName(u"EditFileInfoAfterFragFileFrm"_s);
    setWindowTitle(u"拖动上传后编辑文件信息"_s);
    m_rows->setObjectName(u"ADOQuery1"_s);
    m_rows->setConnection(&DataModule2().ADOConnection1());
    // Defaults for the replaceable calls. The lambdas look up Neighbours() when they are called,
    // not here, so building the dialog does not touch the neighbour windows.
    chooseSheet = [this](const QString &caption) { return TBindFrm::ChooseTask(caption, this); };
    completeSheetDetails = [](SheetDetails &details) { return Neighbours().completeSheetDetails(details); };
    editCategoryTree = [](const QString &caption, const QString &root) {
        Neighbours().editCategoryTree(caption, root);
    };
    confirm = [](const QString &text, const QString &caption) {
        return ShowInformationPrompt(text, 2, caption, 0);
    };

    m_tree->setObjectName(u"dxDBTreeView4"_s);
    m_tree->setHeaderHidden(true);
    m_tree->setMinimumSize(220, 240);
    // One tree serves both pages: it sits inside a popup menu that openTree shows directly below
    // whichever button asked for it.
    auto *treeMenu = new QMenu(this);
    auto *treeHolder = new QWidgetAction(treeMenu);
    treeHolder->setDefaultWidget(m_tree);
    treeMenu->addAction(treeHolder);
    connect(m_tree, &QTreeWidget::itemDoubleClicked, this, [this, treeMenu](QTreeWidgetItem *node) {
        chooseSeries(node);
        // Only a node with a parent, a series, closes the menu. After a double click on a
        // top-level category it stays open, so the user can go on to a series.
        if (node && node->parent())
            treeMenu->close();
    });
    const auto openTree = [treeMenu](QWidget *below) {
        treeMenu->popup(below->mapToGlobal(QPoint(0, below->height())));
    };

    // The single page.
    auto *single = new QWidget(m_pages);
    single->setObjectName(u"cxTabSheet41"_s);
    single->setWindowTitle(u"单个文件"_s);
    m_fileName = readOnlyEdit(u"cxDBTextEdit1"_s, single);
    m_sheetNo = readOnlyEdit(u"cxDBButtonEdit3"_s, single);
    m_styleNo = readOnlyEdit(u"cxDBTextEdit2"_s, single);
    m_styleType = readOnlyEdit(u"cxDBTextEdit3"_s, single);
    m_styleSeries = readOnlyEdit(u"cxDBPopupEdit1"_s, single);
    m_required = new QLabel(u"＊"_s, single);
    m_required->setStyleSheet(u"color: red"_s);
    m_bindButton = toolButton(u"cxDBButtonEdit3Button0"_s, u"…"_s, u"关联已有板单任务"_s, single);
    m_newSheetButton = toolButton(u"cxDBButtonEdit3Button1"_s, u"+"_s, u"新增板单并关联"_s, single);
    QToolButton *singleSeries =
        toolButton(u"cxDBPopupEdit1Button"_s, u"▼"_s, u"注：双击第二层选择"_s, single);
    QToolButton *categories = toolButton(u"cxButton51"_s, u"C"_s, QString(), single);
    m_clearLink = new QLabel(u"<a href=\"clear\">清空</a>"_s, single);
    m_clearLink->setObjectName(u"Lbl_Clear"_s);
    m_clearLink->setToolTip(u"清空样板号、款号"_s);
    auto *form = new QGridLayout(single);
    const QStringList captions = {u"文件名称"_s, u"样板号"_s, u"款号"_s, u"分类"_s, u"系列"_s};
    // The caption's index is its grid row, so this order has to match the row numbers given to the
    // widgets below: 0 is the file name, 4 the series.
    for (int i = 0; i < captions.size(); ++i)
        form->addWidget(new QLabel(captions.at(i), single), i, 0);
    form->addWidget(m_fileName, 0, 1, 1, 3);
    form->addWidget(m_sheetNo, 1, 1);
    auto *sheetButtons = new QHBoxLayout;
    sheetButtons->addWidget(m_bindButton);
    sheetButtons->addWidget(m_newSheetButton);
    sheetButtons->addWidget(m_required);
    form->addLayout(sheetButtons, 1, 2, 1, 2);
    form->addWidget(m_styleNo, 2, 1, 1, 3);
    form->addWidget(m_styleType, 3, 1, 1, 3);
    form->addWidget(m_styleSeries, 4, 1);
    form->addWidget(singleSeries, 4, 2);
    form->addWidget(categories, 4, 3);
    form->addWidget(new QLabel(u"注：双击第二层选择"_s, single), 5, 1);
    form->addWidget(m_clearLink, 5, 3);
    // Handlers that can call RefuseWith are run through RunUserOperation; the ones connected
    // directly do not refuse. A new refusal in a directly connected handler needs this wrapper
    // too.
    connect(m_bindButton, &QToolButton::clicked, this,
            [this] { RunUserOperation([this] { BindExistingSheet(); }); });
    connect(m_newSheetButton, &QToolButton::clicked, this,
            [this] { RunUserOperation([this] { CreateSheetAndBind(); }); });
    connect(singleSeries, &QToolButton::clicked, this, [openTree, singleSeries] { openTree(singleSeries); });
    connect(categories, &QToolButton::clicked, this, &TEditFileInfoAfterFragFileFrm::cxButton51Click);
    connect(m_clearLink, &QLabel::linkActivated, this, &TEditFileInfoAfterFragFileFrm::Lbl_ClearClick);

    // The list page.
    auto *list = new QWidget(m_pages);
    list->setObjectName(u"cxTabSheet42"_s);
    list->setWindowTitle(u"多个文件"_s);
    m_grid = new DataSetGrid(m_rows, u"cxGrid6DBTableView1"_s,
                             {{u"cFileExt"_s, u"图标"_s, 40},
                              {u"cFileName"_s, u"文件名"_s, 150},
                              {u"cTempletNo"_s, u"样板号"_s, 100},
                              {u"cStyleNo"_s, u"款号"_s, 90},
                              {u"cStyleA"_s, u"分类"_s, 70},
                              {u"cStyleB"_s, u"系列"_s, 70},
                              {u"cMaker"_s, u"制单人"_s, 0},
                              {u"tMakeDate"_s, u"制单时间"_s, 0},
                              {u"cStyleTypeMID"_s, u"cStyleTypeMID"_s, 0}},
                             list);
    auto *listBar = new QHBoxLayout;
    QToolButton *listBind = toolButton(u"cTempletNoButton0"_s, u"关联已有板单任务"_s, QString(), list);
    QToolButton *listNew = toolButton(u"cTempletNoButton1"_s, u"新增板单并关联"_s, QString(), list);
    QToolButton *listClear = toolButton(u"cTempletNoButton2"_s, u"清空"_s, QString(), list);
    QToolButton *listSeries = toolButton(u"cStyleBButton"_s, u"系列 ▼"_s, u"注：双击第二层选择"_s, list);
    for (QToolButton *button : {listBind, listNew, listClear, listSeries})
        listBar->addWidget(button);
    listBar->addStretch();
    auto *listLayout = new QVBoxLayout(list);
    listLayout->addLayout(listBar);
    listLayout->addWidget(m_grid, 1);
    // The list's buttons share the handlers of the single page, and these change only the
    // dataset's current row.
    connect(listBind, &QToolButton::clicked, this,
            [this] { RunUserOperation([this] { BindExistingSheet(); }); });
    connect(listNew, &QToolButton::clicked, this,
            [this] { RunUserOperation([this] { CreateSheetAndBind(); }); });
    connect(listClear, &QToolButton::clicked, this, [this] { RunUserOperation([this] { ClearSheet(); }); });
    connect(listSeries, &QToolButton::clicked, this, [openTree, listSeries] { openTree(listSeries); });
    auto *gridMenu = new QMenu(m_grid);
    QAction *copyDown = gridMenu->addAction(u"向下复制"_s);
    copyDown->setObjectName(u"N1"_s);
    // The focused column is read when the entry is triggered, so N1Click judges the column that
    // has the focus at that moment.
    connect(copyDown, &QAction::triggered, this,
            [this] { RunUserOperation([this] { N1Click(m_grid->focusedField()); }); });
    m_grid->setContextMenuPolicy(Qt::CustomContextMenu);
    // For a scroll area the requested point is in viewport coordinates, so it is mapped from the
    // viewport; mapping from the grid itself would shift the menu by the header and frame.
    connect(m_grid, &QWidget::customContextMenuRequested, gridMenu,
            [this, gridMenu](const QPoint &at) { gridMenu->popup(m_grid->viewport()->mapToGlobal(at)); });

    m_pages->addWidget(single);
    m_pages->addWidget(list);
    auto *buttons = new QHBoxLayout;
    m_deriveButton = new QPushButton(u"自动生成样板号与打版文件同名的板单信息"_s, this);
    m_deriveButton->setObjectName(u"cxButton1"_s);
    auto *cancelButton = new QPushButton(u"取 消(&C)"_s, this);
    cancelButton->setObjectName(u"cxButton48"_s);
    cancelButton->setToolTip(u"取消编辑文件信息操作"_s);
    auto *saveButton = new QPushButton(u"保 存(&O)"_s, this);
    saveButton->setObjectName(u"cxButton49"_s);
    saveButton->setDefault(true);
    buttons->addWidget(m_deriveButton);
    buttons->addStretch();
    buttons->addWidget(cancelButton);
    buttons->addWidget(saveButton);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_pages, 1);
    layout->addLayout(buttons);
    connect(m_deriveButton, &QPushButton::clicked, this, &TEditFileInfoAfterFragFileFrm::cxButton1Click);
    connect(cancelButton, &QPushButton::clicked, this, &TEditFileInfoAfterFragFileFrm::cxButton48Click);
    connect(saveButton, &QPushButton::clicked, this,
            [this] { RunUserOperation([this] { cxButton49Click(); }); });
    // The boxes are plain line edits without a binding to the dataset. These two connections
    // refill them when the cursor moves or the row's values change.
    connect(m_rows, &ClientDataSet::currentChanged, this, [this] { showCurrentRow(); });
    connect(m_rows, &ClientDataSet::rowChanged, this, [this] { showCurrentRow(); });

    InitMessages();
    DataModule2().formLanguage().CreateFormEvent(this);
}

TEditFileInfoAfterFragFileFrm::~TEditFileInfoAfterFragFileFrm() = default;

void TEditFileInfoAfterFragFileFrm::InitMessages()
{
    // Entries are read by their Message value, so position matters. The fourth entry fills index
    // 3, which has no enumerator, and keeps OnlyPatternsBind at 4; removing it would shift every
    // later text by one.
    Ary_Txt = {
        u"因系统限定打版文件需关联板单，[取消]操作将删除已上传到数据库但未关联板单的打版文件,是否继续操作?"_s,
        u"当前文件为打版文件类型，请关联板单信息"_s,
        u"%s 为打版文件类型，请关联板单信息"_s,
        QString(),
        u"系统限制只有打版文件可绑定板单,无法继续操作"_s,
        u"选择要关联的板单"_s,
        u"新增板单信息失败"_s,
        u"请选择系列,当前所选为分类"_s,
        u"系统限制只能对分类、系列进行该操作"_s,
        u"无可操作的记录"_s,
        u"系统限制打版文件与板单为一一对应关系"_s};
    DataModule2().formLanguage().SetLanguagestr(Ary_Txt, MessageCount, u"TEditFileInfoAfterFragFileFrm"_s);
}

bool TEditFileInfoAfterFragFileFrm::LoadRows(const QStringList &keys)
{
    QVariantList values;
    for (const QString &key : keys)
        values << key;
    // From here on a post only reaches the cache. That is what lets reject and the cancel button
    // drop the edits with cancelUpdates.
    m_rows->setCachedUpdates(true);
    // The adjacent literals join into one string before arg() runs. Only the number of keys shapes
    // the SQL text, with one placeholder each; the keys themselves are bound as parameters.
    const bool opened = m_rows->open(
        u"SELECT MID, cFileName, cFileType, cFileType_, cFileExt, cMaker, tMakeDate, cSort, cTempletNo, "
        u"cStyleNo, "
        "cStyleCName, LID, cStyleCode, cStyleA, cStyleB, cStyleTypeMID, cSynchState FROM TBX_File "
        "WHERE MID IN (%1) ORDER BY tMakeDate, cFileName"_s.arg(qelvo::ado::Placeholders(keys.size())),
        qelvo::ado::Parameters(values));
    if (!opened) {
        SysMgr().ReportDatabaseError(m_rows->errorText());
        return false;
    }
    // The page follows the rows found, not the keys asked for: three keys with one remaining row
    // give the single page, and so does an empty result.
    page = m_rows->recordCount() > 1 ? Page::List : Page::Single;
    m_rows->first();
    showCurrentRow();
    return true;
}

void TEditFileInfoAfterFragFileFrm::LoadTypeTree()
{
    QString error;
    // A failed load is reported but does not stop the dialog from opening; the other fields can
    // still be edited.
    if (!LoadStyleCategoryTree(*m_tree, DataModule2().ADOConnection1(), SysMgr().Text(29),
                               EditFileInfoAfterFragFileFrmKeyRole, error))
        SysMgr().ReportDatabaseError(error);
    m_tree->expandAll();
}

void TEditFileInfoAfterFragFileFrm::showEvent(QShowEvent *event)
{
    // This runs on every show, including the show() after a picker has closed. The tree is
    // therefore reloaded, and the size and the state of the controls are set again each time.
    LoadTypeTree();
    if (page == Page::Single) {
        m_pages->setCurrentIndex(0);
        resize(260 + 140, 200 + 60);
        setWindowFlag(Qt::WindowMaximizeButtonHint, false);
        m_deriveButton->setVisible(false);
        cxTabSheet41Show();
    } else {
        m_pages->setCurrentIndex(1);
        resize(615 + 80, 260 + 60);
        setWindowFlag(Qt::WindowMaximizeButtonHint, true);
        m_deriveButton->setVisible(true);
    }
    QDialog::showEvent(event);
}

void TEditFileInfoAfterFragFileFrm::reject()
{
    // Closing by Escape or the close box arrives here with m_decided still false, so the cached
    // edits are dropped. After a confirmed cancel they are gone already.
    if (!m_decided)
        m_rows->cancelUpdates();
    QDialog::reject();
}

void TEditFileInfoAfterFragFileFrm::cxTabSheet41Show()
{
    // The type of the row decides what the single page offers: a pattern file gets the required
    // mark and the two sheet buttons, any other file gets the clear link instead.
    const bool pattern = isPatternRow();
    m_required->setVisible(pattern);
    m_sheetNo->setEnabled(pattern);
    m_bindButton->setEnabled(pattern);
    m_newSheetButton->setEnabled(pattern);
    m_clearLink->setVisible(!pattern);
    m_fileName->setFocus();
}

QString TEditFileInfoAfterFragFileFrm::text(const QString &field) const
{
    // Without a current row the result is empty, so callers such as isPatternRow can ask without
    // checking the cursor first; isPatternRow then answers false.
    return m_rows->recNo() >= 0 ? m_rows->field(field).toText() : QString();
}

bool TEditFileInfoAfterFragFileFrm::isPatternRow() const
{
    // The type is taken from cFileType_, not cFileType, and case is ignored, so "PATTERN" counts
    // as well.
    return text(u"cFileType_"_s).compare(u"Pattern", Qt::CaseInsensitive) == 0;
}

void TEditFileInfoAfterFragFileFrm::showCurrentRow()
{
    m_fileName->setText(text(u"cFileName"_s));
    m_sheetNo->setText(text(u"cTempletNo"_s));
    m_styleNo->setText(text(u"cStyleNo"_s));
    m_styleType->setText(text(u"cStyleA"_s));
    m_styleSeries->setText(text(u"cStyleB"_s));
}

void TEditFileInfoAfterFragFileFrm::setFields(const QList<std::pair<QString, QVariant>> &values)
{
    // A dataset that is already editing is left in that state; only a browsing one is switched.
    // The post below closes the edit, so each call is one complete change of the current row.
    if (m_rows->state() == ClientDataSet::State::Browse)
        m_rows->edit();
    for (const auto &[field, value] : values)
        m_rows->setFieldValue(field, value);
    m_rows->post();
    showCurrentRow();
}

void TEditFileInfoAfterFragFileFrm::leaveDerived()
{
    // Once the user has bound or cleared a sheet by hand, the row must lose its derived mark.
    // Otherwise saveList could create a sheet from the file name for a row whose LID is empty.
    derivedKeys.removeAll(text(u"MID"_s));
}

void TEditFileInfoAfterFragFileFrm::takeSheetTypes(const QString &styleType, const QString &styleSeries)
{
    // The sheet's values are taken only when both fields are empty. A row with a category but no
    // series keeps what it has, so a user's choice is not overwritten or mixed with the sheet's.
    if (text(u"cStyleA"_s).isEmpty() && text(u"cStyleB"_s).isEmpty())
        setFields({{u"cStyleA"_s, styleType}, {u"cStyleB"_s, styleSeries}});
}

void TEditFileInfoAfterFragFileFrm::BindExistingSheet()
{
    if (m_rows->recNo() < 0)
        return;
    // The steps below have no else branch: they rely on RefuseWith not returning. The same holds
    // for the other refusals in this class.
    if (!isPatternRow())
        SysMgr().RefuseWith(Ary_Txt.value(OnlyPatternsBind));
    CountTemplatesWithoutFiles();
    hide();
    const std::optional<BoundSheet> sheet = chooseSheet(Ary_Txt.value(ChooseSheetTitle));
    // The dialog is shown again before the result is looked at, so it also comes back when the
    // user picked nothing.
    show();
    if (!sheet)
        return;
    // LID holds the key of the sheet and is the actual link; the sheet and style numbers are
    // copies for display and for the checks at saving.
    setFields({{u"LID"_s, sheet->mid}, {u"cTempletNo"_s, sheet->sheetNo}, {u"cStyleNo"_s, sheet->styleNo}});
    takeSheetTypes(sheet->styleType, sheet->styleSeries);
    leaveDerived();
}

void TEditFileInfoAfterFragFileFrm::CreateSheetAndBind()
{
    if (m_rows->recNo() < 0)
        return;
    // Only the list needs this check. On the single page cxTabSheet41Show has already disabled the
    // button for files that are not patterns.
    if (page == Page::List && !isPatternRow())
        SysMgr().RefuseWith(Ary_Txt.value(OnlyPatternsBind));
    SheetDetails details;
    const QString fileName = text(u"cFileName"_s);
    if (!fileName.trimmed().isEmpty()) {
        // The file name without its last extension is offered as the sheet number: "K20.v2.dxf"
        // gives "K20.v2". A name whose only dot comes first, such as ".dxf", is kept whole because
        // dot is 0.
        const int dot = fileName.lastIndexOf(u'.');
        details.sheetNo = (dot > 0 ? fileName.left(dot) : fileName).trimmed();
    }
    hide();
    const bool chosen = completeSheetDetails(details);
    show();
    if (!chosen)
        return;
    // The key is made here, before the sheet exists in the database, so that the queued sheet and
    // the row's LID agree. Queued details are written by the save, not now.
    const QString key = NewGuidText();
    m_save.queueSheet(key, details);
    setFields({{u"LID"_s, key}, {u"cTempletNo"_s, details.sheetNo}, {u"cStyleNo"_s, details.styleNo}});
    takeSheetTypes(details.styleType, details.styleSeries);
    leaveDerived();
}

void TEditFileInfoAfterFragFileFrm::ClearSheet()
{
    if (m_rows->recNo() < 0)
        return;
    if (!isPatternRow())
        SysMgr().RefuseWith(Ary_Txt.value(OnlyPatternsBind));
    // Invalid variants empty the three fields together; leaving one of them set would show a
    // number without a link, or a link without a number.
    setFields({{u"LID"_s, QVariant()}, {u"cTempletNo"_s, QVariant()}, {u"cStyleNo"_s, QVariant()}});
    leaveDerived();
}

void TEditFileInfoAfterFragFileFrm::Lbl_ClearClick()
{
    if (m_rows->recNo() < 0)
        return;
    QList<std::pair<QString, QVariant>> cleared = {
        {u"LID"_s, QVariant()}, {u"cTempletNo"_s, QVariant()}, {u"cStyleNo"_s, QVariant()}};
    // For a pattern file the progress version in cSort is cleared along with the sheet; other
    // files keep theirs.
    if (isPatternRow())
        cleared.append({u"cSort"_s, QVariant()});
    setFields(cleared);
    leaveDerived();
}

void TEditFileInfoAfterFragFileFrm::chooseSeries(QTreeWidgetItem *node)
{
    if (!node || m_rows->recNo() < 0)
        return;
    // A category alone is not a valid choice. This handler runs outside RunUserOperation, so it
    // warns and returns instead of refusing.
    if (!node->parent()) {
        SysMgr().WarningMSNPop(Ary_Txt.value(ChooseSeries));
        return;
    }
    // The three fields describe one choice: the node gives the series, its parent the category,
    // and the key identifies the node. They have to change together.
    setFields({{u"cStyleB"_s, node->text(0)},
               {u"cStyleA"_s, node->parent()->text(0)},
               {u"cStyleTypeMID"_s, node->data(0, EditFileInfoAfterFragFileFrmKeyRole).toString()}});
    focusNextChild();
}

void TEditFileInfoAfterFragFileFrm::cxButton51Click()
{
    hide();
    editCategoryTree(SysMgr().Text(29), SysMgr().Text(29));
    // The category page may have changed the tree, so it is read again before the dialog returns.
    LoadTypeTree();
    show();
}

void TEditFileInfoAfterFragFileFrm::N1Click(const QString &focusedField)
{
    if (m_rows->isEmpty())
        SysMgr().RefuseWith(Ary_Txt.value(NoRows));
    // Either column starts the same copy: category, series and key travel together whichever of
    // the two has the focus.
    if (focusedField != u"cStyleA"_s && focusedField != u"cStyleB"_s)
        SysMgr().RefuseWith(Ary_Txt.value(OnlyTypeColumns));
    const int from = m_rows->recNo();
    // The source values are taken before the loop, because field() reads the current row and the
    // cursor moves on with each step.
    const QVariant styleA = m_rows->field(u"cStyleA"_s).value();
    const QVariant styleB = m_rows->field(u"cStyleB"_s).value();
    const QVariant typeKey = m_rows->field(u"cStyleTypeMID"_s).value();
    // Copying runs from the current row to the last one. With five rows and the cursor on index 2,
    // rows 3 and 4 receive the values of row 2, and rows 0 and 1 stay as they are.
    for (int row = from; row < m_rows->recordCount(); ++row) {
        m_rows->moveTo(row);
        setFields({{u"cStyleA"_s, styleA}, {u"cStyleB"_s, styleB}, {u"cStyleTypeMID"_s, typeKey}});
    }
    m_rows->moveTo(from);
}

void TEditFileInfoAfterFragFileFrm::cxButton1Click()
{
    const int from = m_rows->recNo();
    for (int row = 0; row < m_rows->recordCount(); ++row) {
        m_rows->moveTo(row);
        // Rows that already have a sheet number keep it, so pressing the button twice or after
        // binding some rows by hand changes only the gaps.
        if (!isPatternRow() || !text(u"cTempletNo"_s).isEmpty())
            continue;
        QString name = text(u"cFileName"_s);
        const QString extension = text(u"cFileExt"_s);
        if (!extension.isEmpty())
            name.remove(extension);
        // LID stays untouched here: the number is only a proposal until saveList makes a key for
        // it. With the name "K20.dxf" and the extension ".dxf" both numbers become "K20".
        setFields({{u"cTempletNo"_s, name}, {u"cStyleNo"_s, name}});
        // The row is remembered by MID, not by position, and at most once, so leaveDerived can
        // find it later.
        if (!derivedKeys.contains(text(u"MID"_s)))
            derivedKeys << text(u"MID"_s);
    }
    m_rows->moveTo(from);
}

bool TEditFileInfoAfterFragFileFrm::writeAll(const QList<UploadedFileSave::DerivedSheet> &derived,
                                             const QStringList &started)
{
    // The rows, the queued sheets and the derived sheets are handed over in one call. On failure
    // the error is shown and false keeps the dialog open with its edits.
    if (m_save.write(DataModule2().ADOConnection1(), *m_rows, derived, started, DataModule2().cUserCode))
        return true;
    SysMgr().ReportDatabaseError(m_save.errorText());
    return false;
}

void TEditFileInfoAfterFragFileFrm::cxButton49Click()
{
    if (page == Page::Single) {
        m_fileName->setFocus();
        // A single pattern file without a sheet number is not saved; the focus goes to the empty
        // box and the dialog stays open.
        if (isPatternRow() && text(u"cTempletNo"_s).isEmpty()) {
            SysMgr().WarningMSNPop(Ary_Txt.value(PatternNeedsSheet));
            m_sheetNo->setFocus();
            return;
        }
        if (writeAll({}, {})) {
            m_decided = true;
            accept();
        }
        return;
    }
    if (saveList()) {
        m_decided = true;
        accept();
    }
}

bool TEditFileInfoAfterFragFileFrm::saveList()
{
    if (m_rows->isEmpty())
        return writeAll({}, {});
    // Every pattern row is checked before any row is changed, so a refusal leaves the rows
    // as the user left them.
    QStringList numbers;
    for (int row = 0; row < m_rows->recordCount(); ++row) {
        // The cursor is not put back after a refusal, so it stays on the row that caused it.
        m_rows->moveTo(row);
        if (!isPatternRow())
            continue;
        const QString number = text(u"cTempletNo"_s);
        if (number.isEmpty())
            SysMgr().RefuseWith(FormatMessage(Ary_Txt.value(NamedPatternNeedsSheet), {text(u"cFileName"_s)}));
        // Numbers are compared in lower case, so "K20" and "k20" count as the same sheet and the
        // second file is refused.
        if (numbers.contains(number.toLower()))
            SysMgr().RefuseWith(Ary_Txt.value(OneFilePerSheet));
        numbers << number.toLower();
    }
    QStringList started;
    QList<UploadedFileSave::DerivedSheet> derived;
    for (int row = 0; row < m_rows->recordCount(); ++row) {
        m_rows->moveTo(row);
        if (!isPatternRow())
            continue;
        // A row with a LID already points to a sheet, chosen or queued, and only its key is passed
        // on. A derived row without one still needs its sheet created.
        if (!text(u"LID"_s).isEmpty()) {
            started << text(u"LID"_s);
        } else if (derivedKeys.contains(text(u"MID"_s))) {
            // The new key goes into both the sheet record and the row's LID before writing, so the
            // two are linked when they are saved.
            const QString key = NewGuidText();
            derived << UploadedFileSave::DerivedSheet{key,
                                                      text(u"cTempletNo"_s),
                                                      text(u"cStyleNo"_s),
                                                      text(u"cStyleCName"_s),
                                                      text(u"cSort"_s),
                                                      text(u"cStyleA"_s),
                                                      text(u"cStyleB"_s),
                                                      text(u"cFileName"_s)};
            setFields({{u"LID"_s, key}});
        }
    }
    if (writeAll(derived, started))
        return true;
    // The derived keys were not written: the rows lose them again.
    for (int row = 0; row < m_rows->recordCount(); ++row) {
        m_rows->moveTo(row);
        // Only rows whose LID is one of the keys made above are reset; sheets chosen by the user
        // stay bound. derivedKeys is unchanged, so the next attempt makes new keys for the same
        // rows.
        for (const UploadedFileSave::DerivedSheet &sheet : std::as_const(derived))
            if (text(u"LID"_s) == sheet.key)
                setFields({{u"LID"_s, QVariant()}});
    }
    return false;
}

void TEditFileInfoAfterFragFileFrm::cxButton48Click()
{
    if (!confirm(Ary_Txt.value(CancelQuestion), u"取消编辑文件信息操作"_s))
        return;
    m_rows->cancelUpdates();
    // Set before reject() so that it does not cancel the cached edits a second time.
    m_decided = true;
    reject();
}
