#include "TDownloadPatternFilesFrm.h"

#include "BrowseCardDelegate.h"
#include "ClientDataSet.h"
#include "DatabaseErrorStop.h"
#include "ExcludedFolderScope.h"
#include "FileLists.h"
#include "FileRoutines.h"
#include "GridColumns.h"
#include "KeyText.h"
#include "MessageFormat.h"
#include "NeighbourWindows.h"
#include "NewFileOfType.h"
#include "PictureFromField.h"
#include "PictureViewing.h"
#include "SampleState.h"
#include "SheetViewers.h"
#include "SilentStop.h"
#include "StoredFileWriter.h"
#include "TDataModule2.h"
#include "TSysMgr.h"
#include "platform/ClientSettingsFile.h"
#include "platform/IniFile.h"
#include "platform/PlainFileName.h"
#include "platform/Shell.h"
#include "platform/ado/Connection.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace {

enum DownloadPatternFilesFrmColumn
{
    SelectColumn,
    IconColumn,
    NameColumn,
    SheetColumn,
    StyleColumn,
    MakerColumn,
    TimeColumn,
    StylePictureColumn, // hidden: the thumbnails the card views show
    PreviewColumn
};
enum Role
{
    KeyRole = Qt::UserRole,
    SheetKeyRole,
    FileTypeRole,
    StyleKeyRole,
    ExtensionRole
};

constexpr int SeesOthersRights = 0x10 | 0x40;

// The fields the card views show and the columns that hold them.
const struct
{
    int column;
    const char *field;
} CardFields[] = {{SelectColumn, "IsSelect"},
                  {NameColumn, "cFileName"},
                  {StyleColumn, "cStyleNo"},
                  {StylePictureColumn, "StylePic"},
                  {PreviewColumn, "iMinPicture"}};

// Folder text with exactly one trailing separator; empty stays empty.
QString withOneSeparator(QString folder)
{
    folder = folder.trimmed();
    while (folder.endsWith(u'/') || folder.endsWith(u'\\'))
        folder.chop(1);
    return folder.isEmpty() ? QString() : folder + u'/';
}

class SearchBox final : public QLineEdit
{
public:
    using QLineEdit::QLineEdit;
    std::function<void(PatternDownloadQuery::SearchWay)> searched;

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
            QLineEdit::keyPressEvent(event);
            return;
        }
        using Way = PatternDownloadQuery::SearchWay;
        const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
        const Way way = modifiers & Qt::ShiftModifier     ? Way::Exact
                        : modifiers & Qt::ControlModifier ? Way::BeginsWith
                        : modifiers & Qt::AltModifier     ? Way::EndsWith
                                                          : Way::Contains;
        if (searched)
            searched(way);
    }
};

} // namespace

TDownloadPatternFilesFrm::TDownloadPatternFilesFrm(TDataModule2 &data, DownloadWindowContext context,
                                                   QWidget *parent)
    : QDialog(parent), m_data(data), m_context(context)
{
    setObjectName(u"TDownloadPatternFilesFrm"_s);
    setWindowTitle(u"打版文件下载"_s);
    InitMessages();
    buildControls();
    const FormLanguage language = m_data.formLanguage();
    language.CreateFormEvent(this);
    if (m_data.bWriteLanguage)
        return;
    const IniFile settings(ClientSettingsFile::path(m_data.options().programFolder));
    const QString section = QLatin1String(SettingsSection);
    m_autoClose->setChecked(settings.readInt(section, u"FileLoadAutoClose"_s, 0) != 0);
    m_previewBox->setChecked(settings.readInt(section, u"FileLoadLateralFrame"_s, 0) != 0);
    m_picturePanel->setVisible(m_previewBox->isChecked());
    if (m_context.workFolder)
        m_folder->setText(*m_context.workFolder);
    connectControls();
}

TDownloadPatternFilesFrm::~TDownloadPatternFilesFrm() = default;

void TDownloadPatternFilesFrm::InitMessages()
{
    Ary_Txt = QStringList{
        u"无可操作内容"_s,
        u"请确定上传文件的分类"_s,
        u"主表记录已存在该分类的附件,选择Yes将覆盖原附件,继续？"_s,
        u"工作目录不能与打印输出目录重复"_s,
        u"尚未设置工作目录,请先设置！"_s,
        u"所设目录无效,无法操作,请重新设置"_s,
        u"尚未选择要下载的文件,请先选择"_s,
        u"打版文件 %d 个， 正在下载第 %d 个， 文件名：%s ， 请等待... ..."_s,
        u"已选文件列表(%d)"_s,
        u"打版文件下载完成,下载%d个"_s,
        u"您尚未选择任何用户名！"_s,
        u"精确查询"_s,
        u"匹配前面"_s,
        u"匹配后面"_s,
        u"匹配前后"_s,
        u"[查询条件]：%s ; [查询方式]：%s ; [查询结果]：%d"_s,
        u"款式图"_s,
        u"没有相关联的款式信息！"_s,
        u"源记录已不存在，无法操作"_s,
        u"所选文件尚未绑定样板"_s,
        u"该操作只针对打版文件"_s,
        u"指定目录中不存在该文件，是否立即下载至指定目录？"_s,
        u"指定目录中不存在该文件！"_s,
        u"确定要删除该本地文件吗？"_s,
        u"记录删除成功"_s,
        u"目录中包含%d个文件，确定要清空目录？"_s,
        u"清空目录操作完成"_s,
        u"文件预览图【文件名】：%S"_s,
        u"文件款式图【文件名】：%S"_s,
    };
    m_data.formLanguage().SetLanguagestr(Ary_Txt, TextCount, objectName());
}

void TDownloadPatternFilesFrm::buildControls()
{
    auto *column = new QVBoxLayout(this);
    auto *folderRow = new QHBoxLayout;
    folderRow->addWidget(new QLabel(u"下载文件至："_s, this));
    m_folder = new QLineEdit(this);
    m_folder->setObjectName(u"cxTextEdit13"_s);
    folderRow->addWidget(m_folder, 1);
    auto *choose = new QToolButton(this);
    choose->setObjectName(u"cxTextEdit13Button"_s);
    choose->setText(u"…"_s);
    connect(choose, &QToolButton::clicked, this,
            [this] { RunUserOperation([this] { ChooseWorkFolder(); }); });
    folderRow->addWidget(choose);
    auto *open = new QPushButton(u"打开"_s, this);
    open->setObjectName(u"cxlbl2"_s);
    open->setFlat(true);
    connect(open, &QPushButton::clicked, this, [this] { RunUserOperation([this] { openFolder(); }); });
    folderRow->addWidget(open);
    auto *clear = new QPushButton(u"清空"_s, this);
    clear->setObjectName(u"cxlbl5"_s);
    clear->setFlat(true);
    connect(clear, &QPushButton::clicked, this, [this] { RunUserOperation([this] { clearFolder(); }); });
    folderRow->addWidget(clear);
    m_previewBox = new QCheckBox(u"显示预览图"_s, this);
    m_previewBox->setObjectName(u"cxCheckBox7"_s);
    folderRow->addWidget(m_previewBox);
    column->addLayout(folderRow);

    auto *splitter = new QSplitter(this);
    auto *left = new QWidget(splitter);
    auto *leftColumn = new QVBoxLayout(left);
    leftColumn->setContentsMargins(0, 0, 0, 0);
    m_dates = new QListWidget(left);
    m_dates->setObjectName(u"dxNavBar1"_s);
    m_dates->addItems({u"全部"_s, u"今天"_s, u"最近三天"_s, u"最近一周"_s});
    m_dates->setMaximumHeight(90);
    leftColumn->addWidget(m_dates);
    auto *searchRow = new QHBoxLayout;
    auto *searchBox = new SearchBox(left);
    searchBox->searched = [this](PatternDownloadQuery::SearchWay way) {
        RunUserOperation([this, way] { search(way); });
    };
    m_searchBox = searchBox;
    m_searchBox->setObjectName(u"cxButtonEdit4"_s);
    m_searchBox->setPlaceholderText(u"键入要查询的文件名"_s);
    searchRow->addWidget(m_searchBox, 1);
    m_searchFieldButton = new QToolButton(left);
    m_searchFieldButton->setObjectName(u"cxButtonEdit4Button"_s);
    m_searchFieldButton->setText(u"查询"_s);
    m_searchFieldButton->setPopupMode(QToolButton::MenuButtonPopup);
    auto *fields = new QMenu(m_searchFieldButton);
    const auto addField = [this, fields](const QString &caption, const QString &hint,
                                         PatternDownloadQuery::SearchField field) {
        QAction *action = fields->addAction(caption);
        action->setToolTip(hint);
        connect(action, &QAction::triggered, this, [this, hint, field] {
            m_searchField = field;
            m_searchBox->clear();
            m_searchBox->setPlaceholderText(hint);
        });
    };
    addField(u"按文件名查询"_s, u"键入要查询的文件名"_s, PatternDownloadQuery::SearchField::FileName);
    addField(u"按款号查询"_s, u"键入要查询的款号"_s, PatternDownloadQuery::SearchField::StyleNo);
    m_searchFieldButton->setMenu(fields);
    connect(m_searchFieldButton, &QToolButton::clicked, this,
            [this] { RunUserOperation([this] { search(PatternDownloadQuery::SearchWay::Contains); }); });
    searchRow->addWidget(m_searchFieldButton);
    leftColumn->addLayout(searchRow);
    m_owners = new QListWidget(left);
    m_owners->setObjectName(u"cxCheckListBox1"_s);
    leftColumn->addWidget(m_owners, 1);
    auto *ownerButtons = new QHBoxLayout;
    auto *everyone = new QPushButton(u"所有人"_s, left);
    everyone->setObjectName(u"cxButton1"_s);
    auto *several = new QPushButton(u"多选查询"_s, left);
    several->setObjectName(u"cxButton2"_s);
    ownerButtons->addWidget(everyone);
    ownerButtons->addWidget(several);
    leftColumn->addLayout(ownerButtons);
    connect(everyone, &QPushButton::clicked, this, [this] {
        for (int i = 0; i < m_owners->count(); ++i)
            m_owners->item(i)->setCheckState(Qt::Unchecked);
        RunUserOperation([this] { filterByOwners({}); });
    });
    connect(several, &QPushButton::clicked, this, [this] {
        QStringList checked;
        for (int i = 0; i < m_owners->count(); ++i)
            if (m_owners->item(i)->checkState() == Qt::Checked)
                checked << m_owners->item(i)->text();
        if (checked.isEmpty()) {
            SysMgr().WarningMSNPop(Ary_Txt.value(10));
            return;
        }
        RunUserOperation([this, checked] { filterByOwners(checked); });
    });
    connect(m_owners, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
        for (int i = 0; i < m_owners->count(); ++i)
            if (m_owners->item(i)->checkState() == Qt::Checked)
                return;
        RunUserOperation([this, item] { filterByOwners({item->text()}); });
    });

    auto *middle = new QWidget(splitter);
    auto *middleColumn = new QVBoxLayout(middle);
    middleColumn->setContentsMargins(0, 0, 0, 0);
    auto *resultRow = new QHBoxLayout;
    m_resultBar = new QLabel(middle);
    m_resultBar->setObjectName(u"cxLabel1"_s);
    m_endSearch = new QPushButton(u"返回"_s, middle);
    m_endSearch->setObjectName(u"cxButton42"_s);
    resultRow->addWidget(m_resultBar, 1);
    resultRow->addWidget(m_endSearch);
    middleColumn->addLayout(resultRow);
    m_resultBar->hide();
    m_endSearch->hide();
    m_viewBar = new QTabBar(middle);
    m_viewBar->setObjectName(u"cxGrid11Levels"_s);
    for (const QString &caption : {u"以列表显示"_s, u"以款式图卡片显示"_s, u"以预览图卡片显示"_s})
        m_viewBar->addTab(caption);
    middleColumn->addWidget(m_viewBar);
    m_views = new QStackedWidget(middle);
    m_list = new QTreeWidget(m_views);
    m_list->setObjectName(u"cxGrid11DBTableView1"_s);
    m_list->setRootIsDecorated(false);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setHeaderLabels({u"选择"_s, u"图标"_s, u"文件名"_s, u"样板号"_s, u"款号"_s, u"制单人"_s,
                             u"最后修改时间"_s, u"款式图"_s, u"预览图"_s});
    for (const auto &card : CardFields)
        m_list->headerItem()->setData(card.column, GridColumns::NameRole, QString::fromLatin1(card.field));
    m_list->setColumnHidden(StylePictureColumn, true);
    m_list->setColumnHidden(PreviewColumn, true);
    m_list->setContextMenuPolicy(Qt::CustomContextMenu);
    m_list->header()->resizeSection(SelectColumn, 48);
    m_list->header()->resizeSection(IconColumn, 56);
    m_list->header()->resizeSection(NameColumn, 180);
    m_list->header()->resizeSection(TimeColumn, 150);
    m_views->addWidget(m_list);
    m_styleCards = makeCardView(u"cxGrid11DBCardView1"_s, u"StylePic"_s, m_views);
    m_previewCards = makeCardView(u"cxGrid11DBCardView2"_s, u"iMinPicture"_s, m_views);
    middleColumn->addWidget(m_views, 1);

    m_picturePanel = new QWidget(splitter);
    auto *pictureColumn = new QVBoxLayout(m_picturePanel);
    pictureColumn->setContentsMargins(0, 0, 0, 0);
    auto *styleBox = new QGroupBox(u"款式图"_s, m_picturePanel);
    m_stylePicture = new QLabel(styleBox);
    m_stylePicture->setObjectName(u"ImageEnDBView6"_s);
    m_stylePicture->setAlignment(Qt::AlignCenter);
    (new QVBoxLayout(styleBox))->addWidget(m_stylePicture);
    auto *previewBox = new QGroupBox(u"预览图"_s, m_picturePanel);
    m_preview = new QLabel(previewBox);
    m_preview->setObjectName(u"Image1"_s);
    m_preview->setAlignment(Qt::AlignCenter);
    (new QVBoxLayout(previewBox))->addWidget(m_preview);
    pictureColumn->addWidget(styleBox, 1);
    pictureColumn->addWidget(previewBox, 1);
    splitter->setStretchFactor(1, 1);
    column->addWidget(splitter, 1);

    m_selectedPanel = new QGroupBox(this);
    m_selectedPanel->setObjectName(u"dxDockPanel1"_s);
    m_selected = new QListWidget(m_selectedPanel);
    m_selected->setObjectName(u"cxCheckListBox2"_s);
    m_selected->setMaximumHeight(80);
    (new QVBoxLayout(m_selectedPanel))->addWidget(m_selected);
    m_selectedPanel->hide();
    column->addWidget(m_selectedPanel);

    m_progressLabel = new QLabel(this);
    m_progressLabel->setObjectName(u"cxLabel2"_s);
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(u"cxProgressBar1"_s);
    m_progressLabel->hide();
    m_progress->hide();
    column->addWidget(m_progressLabel);
    column->addWidget(m_progress);

    auto *bottom = new QHBoxLayout;
    m_excludeMarked = new QCheckBox(u"排除已排料过的打版/放码文件"_s, this);
    m_excludeMarked->setObjectName(u"cxCheckBox2"_s);
    m_excludeMarked->setChecked(true);
    m_autoClose = new QCheckBox(u"下载完成后自动关闭当前窗口"_s, this);
    m_autoClose->setObjectName(u"cxCheckBox1"_s);
    m_confirmedOnly = new QCheckBox(u"只查询已经过样品确认的打版/放码文件"_s, this);
    m_confirmedOnly->setObjectName(u"cxCheckBox3"_s);
    m_confirmedOnly->setChecked(true);
    m_confirmedOnly->setEnabled(false);
    m_withGrading = new QCheckBox(u"显示放码文件"_s, this);
    m_withGrading->setObjectName(u"cxCheckBox4"_s);
    for (QCheckBox *box : {m_excludeMarked, m_autoClose, m_confirmedOnly, m_withGrading})
        bottom->addWidget(box);
    bottom->addStretch(1);
    m_download = new QPushButton(u"下载(&O)"_s, this);
    m_download->setObjectName(u"cxButton14"_s);
    auto *close = new QPushButton(u"关闭(&C)"_s, this);
    close->setObjectName(u"cxButton15"_s);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    bottom->addWidget(m_download);
    bottom->addWidget(close);
    column->addLayout(bottom);

    m_rowMenu = new QMenu(this);
    m_rowMenu->setObjectName(u"PopupMenu1"_s);
    resize(1000, 620);
}

QListView *TDownloadPatternFilesFrm::makeCardView(const QString &name, const QString &pictureField,
                                                  QWidget *parent)
{
    auto *cards = new QListView(parent);
    cards->setObjectName(name);
    cards->setViewMode(QListView::IconMode);
    cards->setResizeMode(QListView::Adjust);
    cards->setMovement(QListView::Static);
    cards->setUniformItemSizes(true);
    cards->setSpacing(4);
    cards->setModel(m_list->model());
    cards->setModelColumn(NameColumn);
    cards->setSelectionModel(m_list->selectionModel());
    cards->setEditTriggers(QAbstractItemView::NoEditTriggers);
    cards->setContextMenuPolicy(Qt::CustomContextMenu);
    const QList<CardColumnMask::Row> rows = {{u"cFileName"_s, CardColumnMask::Always, u"文件名"_s},
                                             {u"IsSelect"_s, CardColumnMask::Always, u"选择"_s},
                                             {u"cStyleNo"_s, CardColumnMask::Always, u"款号"_s}};
    cards->setItemDelegate(new BrowseCardDelegate(rows, pictureField, cards));
    m_views->addWidget(cards);
    return cards;
}

QListView *TDownloadPatternFilesFrm::cardView(View view) const
{
    return view == StyleCards ? m_styleCards : view == PreviewCards ? m_previewCards : nullptr;
}

QString TDownloadPatternFilesFrm::cardFieldAt(View view, const QPoint &pos) const
{
    const QListView *cards = cardView(view);
    const QModelIndex index = cards ? cards->indexAt(pos) : QModelIndex();
    if (!index.isValid())
        return QString();
    const auto *delegate = static_cast<const BrowseCardDelegate *>(cards->itemDelegate());
    return delegate->rowAt(cards->visualRect(index), cards->fontMetrics(), pos);
}

void TDownloadPatternFilesFrm::showView(View view)
{
    m_viewBar->setCurrentIndex(int(view));
    m_views->setCurrentIndex(int(view));
    if (view == StyleCards)
        loadStylePictures();
}

void TDownloadPatternFilesFrm::cardClicked(View view, const QPoint &pos, bool doubleClick)
{
    const QModelIndex index = cardView(view)->indexAt(pos);
    QTreeWidgetItem *row = index.isValid() ? m_list->topLevelItem(index.row()) : nullptr;
    if (!row)
        return;
    m_list->setCurrentItem(row);
    const QString field = cardFieldAt(view, pos);
    const QString pictureField = view == StyleCards ? u"StylePic"_s : u"iMinPicture"_s;
    if (!doubleClick) {
        if (field == u"IsSelect"_s)
            ToggleSelection(row);
    } else if (field != pictureField) {
        ToggleSelection(row);
    } else if (view == StyleCards) {
        showStylePictures(row);
    } else {
        ShowPreviewPicture(rowText(row, KeyRole), true);
    }
}

QByteArray TDownloadPatternFilesFrm::stylePictureOf(const QString &styleKey) const
{
    if (styleKey.isEmpty())
        return QByteArray();
    const qelvo::ado::Recordset picture = SelectOrStop(
        m_data.ADOConnection2(),
        u"SELECT iMinPicture FROM JqPicture WHERE LID = ? AND COALESCE(cFileType, 'Plate') = 'Plate'"_s,
        QVariantList{styleKey});
    return picture.field(u"iMinPicture"_s).toBytes();
}

void TDownloadPatternFilesFrm::loadStylePictures()
{
    if (m_stylePicturesLoaded)
        return;
    m_stylePicturesLoaded = true;
    QHash<QString, QByteArray> pictures;
    for (int i = 0; i < m_list->topLevelItemCount(); ++i) {
        QTreeWidgetItem *row = m_list->topLevelItem(i);
        const QString styleKey = rowText(row, StyleKeyRole);
        if (!pictures.contains(styleKey))
            pictures.insert(styleKey, stylePictureOf(styleKey));
        row->setData(StylePictureColumn, Qt::EditRole, pictures.value(styleKey));
    }
}

void TDownloadPatternFilesFrm::showStylePictures(QTreeWidgetItem *row)
{
    const QString styleNo = row->text(StyleColumn);
    if (styleNo.isEmpty())
        SysMgr().RefuseWith(Ary_Txt.value(17));
    ClientDataSet pictures;
    pictures.setConnection(&m_data.ADOConnection2());
    if (!pictures.open(u"SELECT MID, iPicture FROM JqPicture WHERE LID = ?"_s,
                       QVariantList{rowText(row, StyleKeyRole)}))
        StopOnDatabaseError(m_data.ADOConnection2());
    if (pictures.recordCount() == 0)
        SysMgr().RefuseWith(Ary_Txt.value(0));
    ShowPictureFromField(&pictures, Ary_Txt.value(16) + u" - "_s + styleNo, nullptr, u"iPicture"_s, false);
}

void TDownloadPatternFilesFrm::connectControls()
{
    connect(m_download, &QPushButton::clicked, this,
            [this] { RunUserOperation([this] { cxButton14Click(); }); });
    connect(m_dates, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
        const auto dateItem = PatternDownloadQuery::DateItem(m_dates->row(item));
        RunUserOperation([this, dateItem] { selectDateItem(dateItem); });
    });
    connect(m_endSearch, &QPushButton::clicked, this, [this] { RunUserOperation([this] { endSearch(); }); });
    for (QCheckBox *box : {m_excludeMarked, m_withGrading})
        connect(box, &QCheckBox::clicked, this, [this] { RunUserOperation([this] { BuildBaseQuery(); }); });
    connect(m_previewBox, &QCheckBox::toggled, this, [this](bool on) {
        m_picturePanel->setVisible(on);
        ShowPreview();
    });
    connect(m_list, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem *row, int column) {
        if (column == SelectColumn)
            ToggleSelection(row);
    });
    connect(m_list, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem *row, int) { ToggleSelection(row); });
    connect(m_list, &QTreeWidget::currentItemChanged, this, [this] { ShowPreview(); });
    connect(m_viewBar, &QTabBar::currentChanged, this,
            [this](int view) { RunUserOperation([this, view] { showView(View(view)); }); });
    for (const View view : {StyleCards, PreviewCards}) {
        QListView *cards = cardView(view);
        cards->viewport()->installEventFilter(this);
        connect(cards, &QWidget::customContextMenuRequested, this,
                [this, cards](const QPoint &at) { m_rowMenu->popup(cards->viewport()->mapToGlobal(at)); });
    }
    connect(m_selected, &QListWidget::itemClicked, this, [this](QListWidgetItem *entry) {
        for (int i = 0; i < m_list->topLevelItemCount(); ++i)
            if (m_list->topLevelItem(i)->text(NameColumn).startsWith(entry->text())) {
                m_list->setCurrentItem(m_list->topLevelItem(i));
                return;
            }
    });
    connect(m_selected, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem *entry) {
        for (int i = 0; i < m_list->topLevelItemCount(); ++i) {
            QTreeWidgetItem *row = m_list->topLevelItem(i);
            if (row->text(NameColumn) == entry->text() && row->checkState(SelectColumn) == Qt::Checked) {
                m_list->setCurrentItem(row);
                ToggleSelection(row);
                return;
            }
        }
    });
    m_rowMenu->addAction(u"CAD文件异样"_s, this,
                         [this] { RunUserOperation([this] { changeSampleState(1); }); });
    m_rowMenu->addAction(u"重置样品状态"_s, this,
                         [this] { RunUserOperation([this] { changeSampleState(2); }); });
    m_rowMenu->addAction(u"预览本地文件"_s, this,
                         [this] { RunUserOperation([this] { previewLocalCopy(); }); });
    m_rowMenu->addAction(u"删除本地文件"_s, this,
                         [this] { RunUserOperation([this] { deleteLocalCopy(); }); });
    m_rowMenu->addAction(u"查看板单信息"_s, this,
                         [this] { RunUserOperation([this] { viewTemplateSheet(); }); });
    connect(m_list, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { m_rowMenu->popup(m_list->viewport()->mapToGlobal(at)); });
}

bool TDownloadPatternFilesFrm::eventFilter(QObject *watched, QEvent *event)
{
    const bool doubleClick = event->type() == QEvent::MouseButtonDblClick;
    if (!doubleClick && event->type() != QEvent::MouseButtonRelease)
        return QDialog::eventFilter(watched, event);
    const auto *mouse = static_cast<QMouseEvent *>(event);
    // The release that ends a double click is no click of its own.
    if (std::exchange(m_releaseEndsDoubleClick, doubleClick) && !doubleClick)
        return QDialog::eventFilter(watched, event);
    for (const View view : {StyleCards, PreviewCards}) {
        if (watched == cardView(view)->viewport() && mouse->button() == Qt::LeftButton) {
            const QPoint at = mouse->position().toPoint();
            RunUserOperation([this, view, at, doubleClick] { cardClicked(view, at, doubleClick); });
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TDownloadPatternFilesFrm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (m_shownBefore || m_data.bWriteLanguage)
        return;
    m_shownBefore = true;
    RunUserOperation([this] { BuildBaseQuery(); });
}

void TDownloadPatternFilesFrm::closeEvent(QCloseEvent *event)
{
    writeSettings();
    QDialog::closeEvent(event);
}

void TDownloadPatternFilesFrm::writeSettings() const
{
    if (m_data.bWriteLanguage)
        return;
    IniFile settings(ClientSettingsFile::path(m_data.options().programFolder));
    const QString section = QLatin1String(SettingsSection);
    settings.writeString(section, u"FileLoadAutoClose"_s, m_autoClose->isChecked() ? u"1"_s : u"0"_s);
    settings.writeString(section, u"FileLoadLateralFrame"_s, m_previewBox->isChecked() ? u"1"_s : u"0"_s);
}

void TDownloadPatternFilesFrm::BuildBaseQuery()
{
    PatternDownloadQuery::Options options;
    options.withGrading = m_withGrading->isChecked();
    options.confirmedOnly = m_confirmedOnly->isChecked();
    options.excludeMarked = m_excludeMarked->isChecked();
    options.seesOthers = (m_data.UserRights & SeesOthersRights) != 0;
    options.userCode = m_data.cUserCode;
    m_query.setBase(options);
    fillOwners();
    if (!m_dates->currentItem())
        m_dates->setCurrentRow(int(PatternDownloadQuery::DateItem::LastWeek));
    selectDateItem(PatternDownloadQuery::DateItem(m_dates->currentRow()));
}

void TDownloadPatternFilesFrm::fillOwners()
{
    m_owners->clear();
    const SqlFragment owners = m_query.ownersStatement();
    qelvo::ado::Recordset rows = SelectOrStop(m_data.ADOConnection1(), owners.sql, owners.parameters);
    for (rows.moveFirst(); !rows.isEof(); rows.moveNext()) {
        auto *item = new QListWidgetItem(rows.field(0).toText(), m_owners);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
}

void TDownloadPatternFilesFrm::selectDateItem(PatternDownloadQuery::DateItem item)
{
    m_dates->setCurrentRow(int(item));
    m_query.setDate(item, QDate::currentDate());
    ReloadList();
}

void TDownloadPatternFilesFrm::filterByOwners(const QStringList &owners)
{
    m_query.setOwners(owners);
    ReloadList();
}

void TDownloadPatternFilesFrm::ReloadList()
{
    const QSignalBlocker blocker(m_list);
    m_list->clear();
    const SqlFragment statement = m_query.statement();
    qelvo::ado::Recordset rows = SelectOrStop(m_data.ADOConnection1(), statement.sql, statement.parameters);
    for (rows.moveFirst(); !rows.isEof(); rows.moveNext()) {
        auto *row = new QTreeWidgetItem(m_list);
        const auto text = [&rows](const char *name) { return rows.field(QLatin1String(name)).toText(); };
        row->setCheckState(SelectColumn, Qt::Unchecked);
        // A click in the column (its box included) ticks through ToggleSelection alone.
        row->setFlags(row->flags() & ~Qt::ItemIsUserCheckable);
        row->setData(SelectColumn, KeyRole, text("MID"));
        row->setData(SelectColumn, SheetKeyRole, text("LID"));
        row->setData(SelectColumn, FileTypeRole, text("cFileType_"));
        row->setData(SelectColumn, StyleKeyRole, text("PicLID"));
        row->setData(SelectColumn, ExtensionRole, text("cFileExt"));
        row->setText(IconColumn, text("cFileExt"));
        row->setText(NameColumn, text("cFileName"));
        row->setText(SheetColumn, text("cTempletNo"));
        row->setText(StyleColumn, text("cStyleNo"));
        row->setText(MakerColumn, text("cMaker"));
        row->setText(TimeColumn,
                     rows.field(u"tLastAccessTime"_s).toDateTime().toString(u"yyyy-MM-dd hh:mm:ss"_s));
        row->setData(PreviewColumn, Qt::EditRole, rows.field(u"iMinPicture"_s).toBytes());
    }
    m_stylePicturesLoaded = false;
    if (m_views->currentIndex() == StyleCards)
        loadStylePictures();
    m_download->setEnabled(m_list->topLevelItemCount() > 0);
    if (m_list->topLevelItemCount() > 0)
        m_list->setCurrentItem(m_list->topLevelItem(0));
    m_selected->clear();
    refreshSelectedList();
    ShowPreview();
}

QTreeWidgetItem *TDownloadPatternFilesFrm::currentRow() const
{
    return m_list->currentItem();
}

QString TDownloadPatternFilesFrm::rowText(const QTreeWidgetItem *row, int role) const
{
    return row ? row->data(SelectColumn, role).toString() : QString();
}

void TDownloadPatternFilesFrm::ToggleSelection(QTreeWidgetItem *row)
{
    if (!row)
        return;
    const QSignalBlocker blocker(m_list);
    const bool marked = row->checkState(SelectColumn) != Qt::Checked;
    row->setCheckState(SelectColumn, marked ? Qt::Checked : Qt::Unchecked);
    const QString name = row->text(NameColumn);
    if (marked) {
        auto *entry = new QListWidgetItem(name, m_selected);
        entry->setFlags(entry->flags() | Qt::ItemIsUserCheckable);
        entry->setCheckState(Qt::Checked);
    } else {
        const QList<QListWidgetItem *> found = m_selected->findItems(name, Qt::MatchExactly);
        if (!found.isEmpty())
            delete found.first();
    }
    refreshSelectedList();
    ShowPreview();
}

void TDownloadPatternFilesFrm::refreshSelectedList()
{
    m_selectedPanel->setTitle(FormatMessage(Ary_Txt.value(8), {m_selected->count()}));
    m_selectedPanel->setVisible(m_selected->count() > 0);
}

void TDownloadPatternFilesFrm::search(PatternDownloadQuery::SearchWay way)
{
    const QString text = m_searchBox->text().trimmed();
    m_query.setSearch(m_searchField, way, text);
    ReloadList();
    static const int wayTexts[] = {11, 12, 13, 14};
    m_resultBar->setText(FormatMessage(
        Ary_Txt.value(15), {text, Ary_Txt.value(wayTexts[int(way)]), m_list->topLevelItemCount()}));
    m_resultBar->show();
    m_endSearch->show();
}

void TDownloadPatternFilesFrm::endSearch()
{
    m_query.clearSearch();
    m_resultBar->hide();
    m_endSearch->hide();
    ReloadList();
}

void TDownloadPatternFilesFrm::ChooseWorkFolder()
{
    hide();
    QString folder = m_folder->text();
    const bool chosen = Neighbours().browseForFolder(Ary_Txt.value(1), Ary_Txt.value(2), folder);
    show();
    if (!chosen)
        return;
    const IniFile settings(ClientSettingsFile::path(m_data.options().programFolder));
    const QString output = settings.readString(u"Output"_s, u"OutputPath"_s);
    if (!output.trimmed().isEmpty() &&
        withOneSeparator(folder).compare(withOneSeparator(output), Qt::CaseInsensitive) == 0)
        SysMgr().RefuseWith(Ary_Txt.value(3));
    m_folder->setText(withOneSeparator(folder));
    if (m_context.workFolder)
        *m_context.workFolder = m_folder->text();
}

bool TDownloadPatternFilesFrm::folderExists(bool focusOnMissing)
{
    const QString folder = withOneSeparator(m_folder->text());
    if (!folder.isEmpty() && QFileInfo(folder).isDir())
        return true;
    SysMgr().WarningMSNPop(Ary_Txt.value(5));
    if (focusOnMissing)
        m_folder->setFocus();
    return false;
}

void TDownloadPatternFilesFrm::cxButton14Click()
{
    TSysMgr &sys = SysMgr();
    if (m_list->topLevelItemCount() == 0)
        sys.RefuseWith(Ary_Txt.value(0));
    if (m_folder->text().trimmed().isEmpty()) {
        sys.WarningMSNPop(Ary_Txt.value(4));
        ChooseWorkFolder();
    }
    QString folder = withOneSeparator(m_folder->text());
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
        sys.WarningMSNPop(Ary_Txt.value(5));
        ChooseWorkFolder();
        folder = withOneSeparator(m_folder->text());
        if (folder.isEmpty() || !QFileInfo(folder).isDir())
            sys.RefuseWith(Ary_Txt.value(5));
    }
    QStringList keys;
    for (int i = 0; i < m_list->topLevelItemCount(); ++i)
        if (m_list->topLevelItem(i)->checkState(SelectColumn) == Qt::Checked)
            keys << rowText(m_list->topLevelItem(i), KeyRole);
    if (keys.isEmpty())
        sys.RefuseWith(Ary_Txt.value(6));

    m_progress->setRange(0, m_list->topLevelItemCount());
    m_progress->setValue(0);
    m_progress->show();
    m_progressLabel->show();
    const int listed = m_list->topLevelItemCount();
    const auto hideProgress = qScopeGuard([this] {
        m_progress->hide();
        m_progressLabel->hide();
    });
    PatternFileDownload download(m_data.ADOConnection1(), folder, m_context.lists);
    const PatternFileDownload::Result result = download.download(keys, [&](int number, const QString &name) {
        m_progress->setValue(number);
        m_progressLabel->setText(FormatMessage(Ary_Txt.value(7), {listed, number, name}));
    });
    for (int i = 0; i < m_list->topLevelItemCount(); ++i)
        m_list->topLevelItem(i)->setCheckState(SelectColumn, Qt::Unchecked);
    m_selected->clear();
    refreshSelectedList();
    ShowPreview();
    if (!result.refusedNames.isEmpty())
        sys.WarningMSNPop(u"以下文件的名称无效，未下载：\r\n"_s + result.refusedNames.join(u"\r\n"_s));
    if (!result.renamed.isEmpty())
        sys.WarningMSNPop(u"以下文件与本次下载的其他文件同名，已另名保存：\r\n"_s +
                          result.renamed.join(u"\r\n"_s));
    if (result.counted > 0)
        sys.SuccessMSNPop(FormatMessage(Ary_Txt.value(9), {result.counted}));
    if (m_autoClose->isChecked()) {
        writeSettings();
        accept();
    }
    OpenMarkerProgram(QString());
}

void TDownloadPatternFilesFrm::openFolder()
{
    TSysMgr &sys = SysMgr();
    if (m_folder->text().trimmed().isEmpty()) {
        sys.WarningMSNPop(Ary_Txt.value(4));
        ChooseWorkFolder();
    } else if (!QFileInfo(withOneSeparator(m_folder->text())).isDir()) {
        sys.WarningMSNPop(Ary_Txt.value(5));
        ChooseWorkFolder();
    }
    const QString folder = withOneSeparator(m_folder->text());
    if (QFileInfo(folder).isDir())
        Shell::openDocument(folder);
}

void TDownloadPatternFilesFrm::clearFolder()
{
    if (!folderExists(true))
        return;
    const QString folder = withOneSeparator(m_folder->text());
    QStringList folders{folder};
    ListSubFolders(folder, folders);
    int files = 0;
    for (const QString &each : std::as_const(folders))
        for (const QString &entry : ListFilesByExt(each, u".*"_s))
            if (QFileInfo(entry).isFile())
                ++files;
    if (files < 1)
        SysMgr().RefuseWith(Ary_Txt.value(0));
    if (!Neighbours().askYesCancel(u"\r\n"_s + FormatMessage(Ary_Txt.value(25), {files})))
        return;
    DeleteFolderFiles(folder);
    QDir().mkpath(folder);
    SysMgr().SuccessMSNPop(Ary_Txt.value(26));
}

void TDownloadPatternFilesFrm::previewLocalCopy()
{
    QTreeWidgetItem *row = currentRow();
    if (!row || !folderExists(true))
        return;
    const QString folder = withOneSeparator(m_folder->text());
    const QString name = row->text(NameColumn);
    if (!IsPlainFileName(name))
        SysMgr().RefuseWith(Ary_Txt.value(22));
    const QString local = folder + name;
    if (!QFileInfo::exists(local)) {
        if (!Neighbours().askYesCancel(u"\r\n"_s + Ary_Txt.value(21)))
            return;
        const qelvo::ado::Recordset stored = SelectOrStop(
            m_data.ADOConnection1(),
            u"SELECT iFile, iImage, cFileName, cFileExt, tLastAccessTime FROM TBX_File WHERE MID = ?"_s,
            QVariantList{rowText(row, KeyRole)});
        const QByteArray bytes = stored.field(u"iFile"_s).toBytes();
        if (bytes.isEmpty())
            SysMgr().RefuseWith(SysMgr().Text(33));
        const ExcludedFolderScope excluded(folder);
        const QDateTime time = stored.field(u"tLastAccessTime"_s).toDateTime();
        StoredFileWriter::writeWithPicture(local, bytes, stored.field(u"iImage"_s).toBytes(), time);
    }
    const QString viewFolder = m_data.options().programFolder + u"/TempFolder/ViewFiles/"_s;
    QDir().mkpath(viewFolder);
    const QString copy = viewFolder + name;
    QFile::remove(copy);
    QFile::copy(local, copy);
    const QString picture = StoredFileWriter::metafileOf(local);
    if (picture != local && QFileInfo::exists(picture)) {
        QFile::remove(StoredFileWriter::metafileOf(copy));
        QFile::copy(picture, StoredFileWriter::metafileOf(copy));
    }
    Shell::openDocument(copy);
}

void TDownloadPatternFilesFrm::deleteLocalCopy()
{
    QTreeWidgetItem *row = currentRow();
    if (!row || !folderExists(true))
        return;
    const QString name = row->text(NameColumn);
    const QString local = withOneSeparator(m_folder->text()) + name;
    if (!IsPlainFileName(name) || !QFileInfo::exists(local))
        SysMgr().RefuseWith(Ary_Txt.value(22));
    if (!Neighbours().askYesCancel(u"\r\n"_s + Ary_Txt.value(23)))
        return;
    QFile::remove(local);
    if (StoredFileWriter::isPatternProject(name))
        QFile::remove(StoredFileWriter::metafileOf(local));
    SysMgr().SuccessMSNPop(Ary_Txt.value(24));
}

void TDownloadPatternFilesFrm::changeSampleState(int mode)
{
    QTreeWidgetItem *row = currentRow();
    if (!row)
        SysMgr().RefuseWith(Ary_Txt.value(0));
    if (rowText(row, FileTypeRole).compare(u"Pattern"_s, Qt::CaseInsensitive) != 0)
        SysMgr().RefuseWith(Ary_Txt.value(20));
    const QString key = rowText(row, KeyRole);
    QString state;
    QString remark;
    ConfirmSampleState(key, QImage(), mode, state, remark, false);
    if (state == u"2"_s) {
        qelvo::ado::Connection &connection = m_data.ADOConnection1();
        ExecuteOrStop(connection,
                      u"INSERT INTO OperationLogFile (MID, LID, cDesc, cMaker, tMakeDate, cOperateType) "
                      u"VALUES (?, ?, ?, ?, %1, 'CADException')"_s.arg(connection.dialect().serverTime()),
                      QVariantList{NewGuidText(), key, remark, m_data.cUserCode});
    }
    ReloadList();
    SysMgr().SuccessMSNPop(SysMgr().Text(45));
}

void TDownloadPatternFilesFrm::viewTemplateSheet()
{
    QTreeWidgetItem *row = currentRow();
    if (!row)
        SysMgr().RefuseWith(Ary_Txt.value(0));
    const qelvo::ado::Recordset file =
        SelectOrStop(m_data.ADOConnection1(), u"SELECT MID, LID FROM TBX_File WHERE MID = ?"_s,
                     QVariantList{rowText(row, KeyRole)});
    const QString problem = file.recordCount() == 0                   ? Ary_Txt.value(18)
                            : file.field(u"LID"_s).toText().isEmpty() ? Ary_Txt.value(19)
                                                                      : QString();
    if (!problem.isEmpty()) {
        SysMgr().WarningMSNPop(problem);
        selectDateItem(PatternDownloadQuery::DateItem::All);
        return;
    }
    ShowTemplateSheet(file.field(u"LID"_s).toText(), row->text(SheetColumn), row->text(StyleColumn), 0);
}

void TDownloadPatternFilesFrm::ShowPreview()
{
    m_preview->clear();
    m_stylePicture->clear();
    QTreeWidgetItem *row = currentRow();
    if (!m_previewBox->isChecked() || !row)
        return;
    const qelvo::ado::Recordset file =
        SelectOrStop(m_data.ADOConnection1(), u"SELECT iMinPicture FROM TBX_File WHERE MID = ?"_s,
                     QVariantList{rowText(row, KeyRole)});
    QPixmap thumbnail;
    if (thumbnail.loadFromData(file.field(u"iMinPicture"_s).toBytes()))
        m_preview->setPixmap(
            thumbnail.scaled(m_preview->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    QPixmap style;
    if (style.loadFromData(stylePictureOf(rowText(row, StyleKeyRole))))
        m_stylePicture->setPixmap(
            style.scaled(m_stylePicture->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}
