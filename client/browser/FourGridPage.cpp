/*
 * Shows style sheets in two pages beside a style tree: cards for a type or series, and four panels
 * for a single style. TreeView_StyleChange is the centre: it reads the selected node's level and
 * calls showSheetsOf or showStyle. In the panels, m_style is the master set, and Qry_2AfterScroll
 * reopens the four dependent sets for its current sheet. The tree search, the query bar and a
 * double click on a card all end in TreeView_StyleChange. Work outside the page, such as jumps,
 * warnings and paging, goes through m_context.
 */
#include "FourGridPage.h"

#include "BrowseListPane.h"
#include "BrowsePager.h"
#include "BrowseVariables.h"
#include "ClientDataSet.h"
#include "ComponentDateEdit.h"
#include "CurrentRow.h"
#include "FieldPictureView.h"
#include "FilePictureCommands.h"
#include "PaneColumns.h"
#include "PictureViewing.h"
#include "SheetLayoutControl.h"
#include "SheetViewers.h"
#include "SilentStop.h"
#include "StyleTree.h"
#include "TSysMgr.h"
#include "platform/ado/Connection.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPixmap>
#include <QPushButton>
#include <QSplitter>
#include <QStackedWidget>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {
constexpr int SearchPromptText = 75;
constexpr int SheetNumberCaption = 35;
// The sheet editor's button column carries no caption; the cell shows the button's mark.
const QString SheetEditorButtonText = u"…"_s;
// A date box always holds some date, so 1 January 1900 stands for "no date"; dateOf turns it back
// into an invalid QDate.
const QDate EmptyDate(1900, 1, 1);

// Hands the widget back as a plain QWidget, so callers cast it to the type they have just created.
QWidget *named(QWidget *widget, const QString &name)
{
    widget->setObjectName(name);
    return widget;
}

QVBoxLayout *column(QWidget *owner)
{
    auto *layout = new QVBoxLayout(owner);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);
    return layout;
}

// A docked panel: its caption (the hint) over its content.
QWidget *panel(const QString &name, const QString &hint, QLabel **caption, QWidget *content)
{
    auto *box = named(new QWidget, name);
    QVBoxLayout *layout = column(box);
    auto *title = new QLabel(hint, box);
    title->setToolTip(hint);
    title->setStyleSheet(u"font-weight: bold; background: palette(midlight); padding: 2px"_s);
    layout->addWidget(title);
    layout->addWidget(content, 1);
    // The caption label is handed out only where it is rewritten later. Its tooltip keeps the
    // plain hint, from which the longer caption is built each time.
    if (caption)
        *caption = title;
    return box;
}

// Starts disabled; the click handler of the matching check box enables it.
QDateEdit *dateBox(QWidget *owner, const QString &name)
{
    auto *box = static_cast<QDateEdit *>(named(new ComponentDateEdit(EmptyDate, owner), name));
    box->setEnabled(false);
    return box;
}

QDate dateOf(const QDateEdit *box)
{
    return box->date() == EmptyDate ? QDate() : box->date();
}

// The number in each row is its position in the card mask: positions 0 to 3 here go with the mask
// 0xF set in buildCards. A new row needs its bit there too.
const QList<CardColumnMask::Row> &sheetCardRows()
{
    static const QList<CardColumnMask::Row> rows{{u"cTempleteNo"_s, 0, u"样板号"_s},
                                                 {u"cCompStyleNo"_s, 1, u"款号"_s},
                                                 {u"cStyleCName"_s, 2, u"款式名称"_s},
                                                 {u"cCustomerName"_s, 3, u"客户"_s}};
    return rows;
}

const QList<CardColumnMask::Row> &pictureCardRows()
{
    static const QList<CardColumnMask::Row> rows{{u"cPictureName"_s, 0, u"图片名称"_s}};
    return rows;
}

// Positions 0 and 1, shown by the mask 3 in buildPanels.
const QList<CardColumnMask::Row> &drawingCardRows()
{
    static const QList<CardColumnMask::Row> rows{{u"cFileName"_s, 0, u"文件名称"_s},
                                                 {u"cFileType"_s, 1, u"类型"_s}};
    return rows;
}
} // namespace

// The order matters. The data sets get their connection before any pane is bound to them, the page
// stack exists before buildCards and buildPanels add their pages to it, and the signals are
// connected last because their handlers touch widgets from all the build steps.
FourGridPage::FourGridPage(FourGridContext context, QWidget *parent)
    : QWidget(parent), m_context(std::move(context)), m_productPic(std::make_unique<ClientDataSet>()),
      m_pictures(std::make_unique<ClientDataSet>()), m_style(std::make_unique<ClientDataSet>()),
      m_drawings(std::make_unique<ClientDataSet>()), m_patterns(std::make_unique<ClientDataSet>()),
      m_accompany(std::make_unique<ClientDataSet>())
{
    const QList<std::pair<ClientDataSet *, QString>> sets{{m_productPic.get(), u"Qry_ProductPic"_s},
                                                          {m_pictures.get(), u"Qry_1"_s},
                                                          {m_style.get(), u"Qry_2"_s},
                                                          {m_drawings.get(), u"Qry_3"_s},
                                                          {m_patterns.get(), u"Qry_4"_s},
                                                          {m_accompany.get(), u"Qry_Accompany"_s}};
    for (const auto &[set, name] : sets) {
        set->setObjectName(name);
        set->setConnection(m_context.connection);
    }
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *split = new QSplitter(this);
    layout->addWidget(split);
    auto *left = new QWidget(split);
    QVBoxLayout *leftLayout = column(left);
    cxButtonEdit1 = static_cast<QLineEdit *>(named(new QLineEdit(left), u"cxButtonEdit1"_s));
    QAction *find = cxButtonEdit1->addAction(QIcon::fromTheme(u"edit-find"_s), QLineEdit::TrailingPosition);
    find->setText(u"…"_s);
    connect(find, &QAction::triggered, this, &FourGridPage::cxButtonEdit1PropertiesButtonClick);
    cxButtonEdit1->installEventFilter(this);
    leftLayout->addWidget(cxButtonEdit1);
    LBtn_Template = static_cast<QToolButton *>(named(new QToolButton(left), u"LBtn_Template"_s));
    LBtn_Template->setText(u"新建图形文件"_s);
    LBtn_Template->setToolTip(LBtn_Template->text());
    LBtn_Template->setToolButtonStyle(Qt::ToolButtonTextOnly);
    LBtn_Template->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    leftLayout->addWidget(LBtn_Template);
    buildTree();
    leftLayout->addWidget(TreeView_Style, 1);
    cxPageControl3 = static_cast<QStackedWidget *>(named(new QStackedWidget(split), u"cxPageControl3"_s));
    buildCards();
    buildPanels();
    split->addWidget(left);
    split->addWidget(cxPageControl3);
    split->setStretchFactor(1, 1);
    split->setSizes({200, 1000});
    connectControls();
    showSearchPrompt();
}

FourGridPage::~FourGridPage()
{
    // Without this, the sheet set could still call Qry_2AfterScroll, and through it the other
    // sets, while the page is being taken down.
    disconnect(m_styleRowHandler);
}

void FourGridPage::buildTree()
{
    TreeView_Style = static_cast<QTreeWidget *>(named(new QTreeWidget, u"TreeView_Style"_s));
    TreeView_Style->setHeaderHidden(true);
}

void FourGridPage::buildCards()
{
    cxTabSheet9 = named(new QWidget, u"cxTabSheet9"_s);
    QVBoxLayout *layout = column(cxTabSheet9);
    queryBar = named(new QWidget(cxTabSheet9), u"cxGroupBox6_Query"_s);
    auto *bar = new QHBoxLayout(queryBar);
    bar->setContentsMargins(0, 0, 0, 0);
    cxCheckBox4 = static_cast<QCheckBox *>(named(new QCheckBox(u"客户"_s, queryBar), u"cxCheckBox4"_s));
    cxComboBox3 = static_cast<QComboBox *>(named(new QComboBox(queryBar), u"cxComboBox3"_s));
    cxComboBox3->setEditable(true);
    cxComboBox3->setMinimumWidth(140);
    // The query bar starts with its check boxes clear, so the fields depending on them start
    // disabled; the click handlers keep the two in step from then on.
    cxComboBox3->setEnabled(false);
    cxCheckBox5 = static_cast<QCheckBox *>(named(new QCheckBox(u"精确"_s, queryBar), u"cxCheckBox5"_s));
    cxCheckBox5->setEnabled(false);
    cxCheckBox6 = static_cast<QCheckBox *>(named(new QCheckBox(u"制单日期"_s, queryBar), u"cxCheckBox6"_s));
    cxDateEdit3 = dateBox(queryBar, u"cxDateEdit3"_s);
    cxCheckBox7 = static_cast<QCheckBox *>(named(new QCheckBox(u"到"_s, queryBar), u"cxCheckBox7"_s));
    cxCheckBox7->setEnabled(false);
    cxDateEdit4 = dateBox(queryBar, u"cxDateEdit4"_s);
    cxButton6 = static_cast<QPushButton *>(named(new QPushButton(u"确定(&O)"_s, queryBar), u"cxButton6"_s));
    for (QWidget *widget :
         std::initializer_list<QWidget *>{cxCheckBox4, cxComboBox3, cxCheckBox5, cxCheckBox6, cxDateEdit3,
                                          cxCheckBox7, cxDateEdit4, cxButton6})
        bar->addWidget(widget);
    bar->addStretch();
    // Hidden until showQueryBar(true); queryBarState reads the controls whether or not the bar is
    // visible.
    queryBar->hide();
    layout->addWidget(queryBar);
    cxGrid4 = new BrowseListPane(u"cxGrid4"_s, *m_productPic, BrowseTableModel::Calculated::None,
                                 sheetCardRows(), u"iMinPicture"_s, cxTabSheet9);
    cxGrid4->setCardMask(0xF);
    cxGrid4->setCardView(true);
    cxGrid4->setClickableCells(GridCells::List::FourGrid, u"cTempleteNo"_s);
    layout->addWidget(cxGrid4, 1);
    cxPageControl3->addWidget(cxTabSheet9);
}

// Builds the page for a single style: sheets and product pictures in the upper row, pattern files
// and process drawings in the lower. The sheet table, the detail layout and the large picture all
// work on m_style, so they follow the same current row without being told.
void FourGridPage::buildPanels()
{
    cxTabSheet1 = named(new QWidget, u"cxTabSheet1"_s);
    QVBoxLayout *layout = column(cxTabSheet1);

    PgCntrl_Templete = static_cast<QTabWidget *>(named(new QTabWidget, u"PgCntrl_Templete"_s));
    cxSplitter7 = static_cast<QSplitter *>(named(new QSplitter(Qt::Vertical), u"cxSplitter7"_s));
    cxSplitter7->setToolTip(u"查看更多板单信息"_s);
    cxGrid_Template = new BrowseListPane(u"cxGrid_Template"_s, *m_style, BrowseTableModel::Calculated::None,
                                         {}, QString(), cxSplitter7);
    PaneColumns::show(cxGrid_Template,
                      {{u"cTempleteNo"_s, u"样板号"_s},
                       {u"cCompStyleNo"_s, u"款号"_s},
                       {u"cStyleCName"_s, u"款式名称"_s},
                       {u"cCustomerName"_s, u"客户"_s},
                       {u"cTempleteMan"_s, u"打版师"_s},
                       {u"cMaker"_s, u"制单人"_s},
                       {u"tMakeDate"_s, u"制单日期"_s},
                       {u"cSynchState"_s, u"同步"_s}},
                      {u"MID"_s, u"TMID"_s, u"iPicture"_s});
    // connectControls recognises a clicked button by these column names, so the names here and the
    // comparisons there must change together.
    cxGrid_Template->tableModel()->addButtonColumn(u"Column1"_s, u"转至板单"_s);
    cxGrid_Template->tableModel()->addButtonColumn(u"Column2"_s, SheetEditorButtonText);
    cxGrid_Template->setClickableCells(GridCells::List::FourGrid, u"cTempleteNo"_s);
    cxGrid11 = new BrowseListPane(u"cxGrid11"_s, *m_accompany, BrowseTableModel::Calculated::None,
                                  pictureCardRows(), u"iMinPicture"_s, cxSplitter7);
    cxGrid11->setCardMask(1);
    cxGrid11->setCardView(true);
    cxSplitter7->addWidget(cxGrid_Template);
    cxSplitter7->addWidget(cxGrid11);
    PgCntrl_Templete->addTab(cxSplitter7, u"板单信息"_s);
    LayoutControl_Template = new SheetLayoutControl(*m_style);
    PgCntrl_Templete->addTab(LayoutControl_Template, u"详细信息"_s);
    materialsTab = named(new QWidget, u"TabSheet_FourGridMat"_s);
    PgCntrl_Templete->addTab(materialsTab, u"面料辅料"_s);

    ImageEnDBView3 = new FieldPictureView(u"ImageEnDBView3"_s, *m_style, u"iPicture"_s);
    ImageEnDBView3->setMinimumWidth(160);
    connect(ImageEnDBView3, &FieldPictureView::doubleClicked, this,
            [this] { RunUserOperation([this] { ImageEnDBView3DblClick(); }); });
    // The filter shows the Img1 button while the mouse is over the picture.
    ImageEnDBView3->installEventFilter(this);
    Img1 = static_cast<QToolButton *>(named(new QToolButton(ImageEnDBView3), u"Img1"_s));
    Img1->setIcon(style()->standardIcon(QStyle::SP_ArrowRight));
    Img1->setToolTip(u"转至板单信息"_s);
    Img1->setCursor(Qt::PointingHandCursor);
    Img1->setAutoRaise(true);
    Img1->setGeometry(7, 6, 24, 24);
    Img1->hide();
    cxButton9 = static_cast<QPushButton *>(named(new QPushButton(u"跳转"_s), u"cxButton9"_s));
    // The arrow on the picture and the button below it run the same jump.
    for (QAbstractButton *jump :
         {static_cast<QAbstractButton *>(Img1), static_cast<QAbstractButton *>(cxButton9)})
        connect(jump, &QAbstractButton::clicked, this, [this] { RunUserOperation(m_context.jumpToSheet); });
    auto *sheetPicture = new QWidget;
    auto *sheetPictureLayout = new QVBoxLayout(sheetPicture);
    sheetPictureLayout->setContentsMargins(0, 0, 0, 0);
    sheetPictureLayout->addWidget(ImageEnDBView3, 1);
    sheetPictureLayout->addWidget(cxButton9, 0, Qt::AlignRight);
    auto *sheetSide =
        static_cast<QSplitter *>(named(new QSplitter(Qt::Horizontal), u"cxSplitter_Template"_s));
    sheetSide->addWidget(PgCntrl_Templete);
    sheetSide->addWidget(sheetPicture);
    sheetSide->setStretchFactor(0, 1);

    PgCntrl_Style = static_cast<QTabWidget *>(named(new QTabWidget, u"PgCntrl_Style"_s));
    productPictures = new BrowseListPane(u"ImageEnDBView2"_s, *m_pictures, BrowseTableModel::Calculated::None,
                                         pictureCardRows(), u"iMinPicture"_s);
    productPictures->setCardMask(1);
    productPictures->setCardView(true);
    PgCntrl_Style->addTab(productPictures, u"成品图"_s);

    cxGrid_CAD = new BrowseListPane(u"cxGrid_CAD"_s, *m_patterns, BrowseTableModel::Calculated::FileColumns,
                                    {}, QString());
    PaneColumns::show(cxGrid_CAD,
                      {{u"cFileName"_s, u"文件名称"_s},
                       {u"cFileExt"_s, u"类型"_s},
                       {u"cMaker"_s, u"制单人"_s},
                       {u"tMakeDate"_s, u"制单日期"_s},
                       {u"cSynchState"_s, u"同步"_s}},
                      {u"MID"_s, u"LID"_s, u"iMinPicture"_s});
    cxGrid_CAD->tableModel()->addButtonColumn(u"Column1"_s, u"转至版型开发"_s);
    cxGrid_CAD->setClickableCells(GridCells::List::FourGrid, u"cFileName"_s);
    auto *patternFiles = static_cast<QSplitter *>(named(new QSplitter(Qt::Horizontal), u"cxSplitter_CAD"_s));
    patternFiles->addWidget(cxGrid_CAD);
    ImageEnDBView6 = static_cast<QLabel *>(named(new QLabel(patternFiles), u"ImageEnDBView6"_s));
    ImageEnDBView6->setAlignment(Qt::AlignCenter);
    ImageEnDBView6->setMinimumWidth(120);
    // QLabel has no signal for a double click, so eventFilter catches it for this thumbnail.
    ImageEnDBView6->installEventFilter(this);
    patternFiles->addWidget(ImageEnDBView6);
    patternFiles->setStretchFactor(0, 1);
    cxGrid_Design = new BrowseListPane(u"cxGrid_Design"_s, *m_drawings, BrowseTableModel::Calculated::None,
                                       drawingCardRows(), u"iMinPicture"_s);
    cxGrid_Design->setCardMask(3);
    cxGrid_Design->setCardView(true);

    panels = static_cast<QSplitter *>(named(new QSplitter(Qt::Vertical, cxTabSheet1), u"FourGridPanels"_s));
    auto *top = new QSplitter(Qt::Horizontal, panels);
    auto *bottom = new QSplitter(Qt::Horizontal, panels);
    top->addWidget(panel(u"dxDockPanel_Template"_s, u"板单信息"_s, &dxDockPanel_Template, sheetSide));
    top->addWidget(panel(u"dxDockPanel_Style"_s, u"成品图(实物图片)"_s, nullptr, PgCntrl_Style));
    bottom->addWidget(panel(u"dxDockPanel_CAD"_s, u"版型开发"_s, nullptr, patternFiles));
    bottom->addWidget(panel(u"dxDockPanel_Design"_s, u"工艺开发"_s, nullptr, cxGrid_Design));
    for (QSplitter *row : {top, bottom}) {
        row->setStretchFactor(0, 1);
        row->setSizes({700, 480});
    }
    layout->addWidget(panels);
    cxPageControl3->addWidget(cxTabSheet1);
}

// Handlers that may refuse are run inside RunUserOperation, which ends the operation there and
// lets the page go on.
void FourGridPage::connectControls()
{
    connect(TreeView_Style, &QTreeWidget::currentItemChanged, this, [this] { TreeView_StyleChange(); });
    // clicked is used and not toggled, so a setChecked from code does not run these handlers;
    // whoever unticks a box in code must also reset the fields that hang on it.
    connect(cxCheckBox4, &QCheckBox::clicked, this, &FourGridPage::cxCheckBox4Click);
    connect(cxCheckBox6, &QCheckBox::clicked, this, &FourGridPage::cxCheckBox6Click);
    connect(cxCheckBox7, &QCheckBox::clicked, this, &FourGridPage::cxCheckBox7Click);
    connect(cxButton6, &QPushButton::clicked, this, &FourGridPage::cxButton6Click);
    connect(cxGrid4, &BrowseListPane::cellDoubleClicked, this, [this] { cxGrid4DBCardView1CellDblClick(); });
    connect(cxGrid_CAD, &BrowseListPane::cellDoubleClicked, this, [this] {
        if (m_patterns->recNo() >= 0)
            m_context.openFile(*m_patterns);
    });
    // Both grids share one handler. Column1 jumps to the sheet or to the file depending on the
    // grid, Column2 counts only in the sheet table, and a click on cSynchState shows the log of
    // the current row. Clicks on other columns do nothing here.
    for (BrowseListPane *grid : {cxGrid_Template, cxGrid_CAD})
        connect(grid, &BrowseListPane::cellClicked, this, [this, grid](const QString &name) {
            ClientDataSet &rows = grid->dataSet();
            if (name.compare(u"Column1"_s, Qt::CaseInsensitive) == 0)
                RunUserOperation(grid == cxGrid_Template ? m_context.jumpToSheet : m_context.jumpToFile);
            else if (grid == cxGrid_Template && name.compare(u"Column2"_s, Qt::CaseInsensitive) == 0)
                RunUserOperation(m_context.openSheetEditor);
            else if (name.compare(u"cSynchState"_s, Qt::CaseInsensitive) == 0 && rows.recNo() >= 0)
                ShowSyncStateLog(rows.field(u"MID"_s).toText());
        });
    // The thumbnail has to change with a move of the row and also with new contents, hence the two
    // signals.
    connect(m_patterns.get(), &ClientDataSet::currentChanged, this, &FourGridPage::showPatternThumbnail);
    connect(m_patterns.get(), &ClientDataSet::reset, this, &FourGridPage::showPatternThumbnail);
    connect(cxGrid_Design, &BrowseListPane::cellDoubleClicked, this, [this](const QString &name) {
        if (name.compare(u"iMinPicture"_s, Qt::CaseInsensitive) == 0 && m_drawings->recNo() >= 0)
            ShowPreviewPicture(m_drawings->field(u"MID"_s).toText(), true);
    });
    connect(cxGrid11, &BrowseListPane::cellDoubleClicked, this,
            [this] { RunUserOperation([this] { N_ViewAccompanyClick(); }); });
}

// Gives an empty string when there are no form texts or the index lies outside the list.
QString FourGridPage::text(int index) const
{
    return m_context.formTexts ? m_context.formTexts->value(index) : QString();
}

// Closes the set first, so rows of an earlier selection do not stay behind a failed query. A
// failure is reported here, and the callers go on with their next set without looking at the
// result, so one broken query does not keep the other panels empty.
bool FourGridPage::open(ClientDataSet &dataSet, const SqlFragment &statement)
{
    dataSet.close();
    if (dataSet.open(statement.sql, statement.parameters))
        return true;
    m_context.reportFailure(dataSet.errorText());
    return false;
}

// Reads type, series and style number from columns 0 to 2. The tree is replaced only after the
// query has succeeded; on failure the old tree stays, with its selection.
void FourGridPage::LoadStyleTree()
{
    ClientDataSet rows;
    rows.setConnection(m_context.connection);
    if (!rows.open(FourGridQueries::styleTreeStatement())) {
        m_context.reportFailure(rows.errorText());
        return;
    }
    QList<StyleTree::Row> tree;
    for (int row = 0; row < rows.recordCount(); ++row)
        tree << StyleTree::Row{rows.value(row, 0).toString(), rows.value(row, 1).toString(),
                               rows.value(row, 2).toString()};
    StyleTree::Load(*TreeView_Style, tree);
}

// Moves the selection with the tree's signals blocked, so currentItemChanged does not start a
// query. Callers then call TreeView_StyleChange themselves, which gives one run, and gives it even
// when the item was already the current one.
void FourGridPage::selectWithoutChange(QTreeWidgetItem *item)
{
    const QSignalBlocker detached(TreeView_Style);
    TreeView_Style->setCurrentItem(item);
}

// depth is the level wanted: 0 type, 1 series, 2 style number. If no such node exists, the
// selection and the lists stay as they are.
void FourGridPage::SelectStyleNode(const QString &category, const QString &series, int depth,
                                   const QString &styleNo)
{
    QTreeWidgetItem *found = StyleTree::Find(*TreeView_Style, category, series, depth, styleNo);
    if (!found)
        return;
    if (found->parent())
        found->parent()->setExpanded(true);
    selectWithoutChange(found);
    TreeView_StyleChange();
}

// Loads the tree again and goes back to the node selected before. With firstWhenNone, the first
// top-level node is taken when nothing is selected afterwards, for example because the old node
// has gone.
void FourGridPage::RefreshStyleTree(bool firstWhenNone)
{
    // The path is kept as texts, because loading replaces the items themselves. A style "A100"
    // under series "S1" of type "Dress" gives three texts and depth 2; its series node gives two
    // texts, depth 1 and an empty style number.
    QStringList path;
    for (QTreeWidgetItem *up = TreeView_Style->currentItem(); up; up = up->parent())
        path.prepend(up->text(0));
    LoadStyleTree();
    if (!path.isEmpty())
        SelectStyleNode(path.value(0), path.value(1), int(path.size()) - 1, path.value(2));
    if (firstWhenNone && !TreeView_Style->currentItem() && TreeView_Style->topLevelItemCount() > 0) {
        selectWithoutChange(TreeView_Style->topLevelItem(0));
        TreeView_StyleChange();
    }
}

// Takes a snapshot of the bar; a date box that still holds EmptyDate comes out as an invalid date.
FourGridQueries::QueryBar FourGridPage::queryBarState() const
{
    FourGridQueries::QueryBar bar;
    bar.customer = cxCheckBox4->isChecked();
    bar.customerText = cxComboBox3->currentText();
    bar.exact = cxCheckBox5->isChecked();
    bar.makeDate = cxCheckBox6->isChecked();
    bar.from = dateOf(cxDateEdit3);
    bar.to = cxCheckBox7->isChecked();
    bar.until = dateOf(cxDateEdit4);
    return bar;
}

void FourGridPage::RerunStyleSelection()
{
    if (TreeView_Style->currentItem())
        TreeView_StyleChange();
}

// Runs the query for the selected node. The cards are closed first in every case, so anything
// needed from the current card must be read before this call. Without a selected node the method
// stops after that.
void FourGridPage::TreeView_StyleChange()
{
    m_context.showTitle();
    m_productPic->close();
    QTreeWidgetItem *item = TreeView_Style->currentItem();
    if (!item)
        return;
    // At level 0 the null pointer means "all series of this type"; at level 1 the address of the
    // name is passed, so even an empty series name remains a real condition.
    switch (StyleTree::level(item)) {
    case 0:
        showSheetsOf(FourGridQueries::styleCondition(item->text(0), nullptr));
        break;
    case 1: {
        const QString series = item->text(0);
        showSheetsOf(FourGridQueries::styleCondition(item->parent()->text(0), &series));
        break;
    }
    default:
        showStyle(item);
        break;
    }
}

// Fills the card page for a type or series, narrowed by the query bar, and always starts from page
// 1.
void FourGridPage::showSheetsOf(const SqlFragment &styleCondition)
{
    const FourGridQueries::QueryBar bar = queryBarState();
    SqlFragment condition;
    // The SQL parts are simply joined, so each must be able to follow the one before. Their
    // parameters are merged into one container, where a name used by two parts would keep just one
    // value.
    for (const SqlFragment &part :
         {FourGridQueries::CustomerCondition(bar), FourGridQueries::MakeDateCondition(bar), styleCondition}) {
        condition.sql += part.sql;
        condition.parameters.insert(part.parameters);
    }
    // Must be stored before the next two calls: neither is handed the condition, so both depend on
    // the shared variables being up to date.
    m_context.variables->FourGridFilterSql = condition;
    m_context.fillPageList();
    if (!m_context.pager->BuildPagedSelect(BrowseVariables::Kind::FourGrid, *m_productPic, 1))
        m_context.reportFailure(m_productPic->errorText());
    cxPageControl3->setCurrentWidget(cxTabSheet9);
    // Focus moves only when the cards can be seen, so a query run in the background does not pull
    // it away from another window part.
    if (isVisible() && cxGrid4->isVisible())
        cxGrid4->activeView()->setFocus();
}

// Opens the sheets of one style. The node must be at level 2, since its parent and grandparent are
// read without a check for the series and type names.
void FourGridPage::showStyle(QTreeWidgetItem *styleNode)
{
    dxDockPanel_Template->setText(dxDockPanel_Template->toolTip());
    cxPageControl3->setCurrentWidget(cxTabSheet1);
    const QString styleNo = styleNode->text(0);
    const QString series = styleNode->parent()->text(0);
    const QString category = styleNode->parent()->parent()->text(0);
    PgCntrl_Templete->setCurrentIndex(0);
    PgCntrl_Style->setCurrentIndex(0);
    // The row handler is detached while the set is refilled, since row changes during the opening
    // would reload the dependent sets. It is connected again afterwards and then run once by hand.
    disconnect(m_styleRowHandler);
    open(*m_style, FourGridQueries::styleSheets(category, series, styleNo));
    m_styleRowHandler =
        connect(m_style.get(), &ClientDataSet::currentChanged, this, [this] { Qry_2AfterScroll(); });
    Qry_2AfterScroll();
    // Two thirds go to the sheet table and one third to the accompanying pieces: a height of 600
    // gives 400 and 200. Without sheets the lower part gets 0. The minimum of 200 covers a
    // splitter that has no real height yet and then gives 133 and 66.
    const int height = qMax(cxSplitter7->height(), 200);
    cxSplitter7->setSizes(m_style->isEmpty() ? QList<int>{height, 0}
                                             : QList<int>{height * 2 / 3, height / 3});
}

// Brings the other panels in line with the current sheet. The four dependent sets are closed
// before the row is tested, so with no sheet they stay empty and sheetChanged receives an empty
// key.
void FourGridPage::Qry_2AfterScroll()
{
    dxDockPanel_Template->setText(dxDockPanel_Template->toolTip());
    for (ClientDataSet *set : {m_accompany.get(), m_pictures.get(), m_drawings.get(), m_patterns.get()})
        set->close();
    if (m_style->recNo() < 0) {
        m_context.sheetChanged(QString());
        return;
    }
    const QString key = m_style->field(u"MID"_s).toText();
    const QString styleNo = m_style->field(u"cCompStyleNo"_s).toText();
    // Starts again from the hint in the tooltip, so sheet and style numbers do not pile up as the
    // user moves through the rows.
    dxDockPanel_Template->setText(dxDockPanel_Template->toolTip() + u"  "_s + text(192) +
                                  m_style->field(u"cTempleteNo"_s).toText() + u"  "_s + text(163) + styleNo);
    m_context.sheetChanged(key);
    open(*m_accompany, FourGridQueries::accompanyingPieces(key));
    open(*m_pictures, FourGridQueries::sheetPictures(key));
    OpenStyleFiles(FourGridQueries::drawingsOfSheet(key), FourGridQueries::patternsOfSheet(key, styleNo));
}

// Takes both conditions from the caller, so the two file panels can be filled for something other
// than one sheet. The pattern list is put back to its table view each time, even if the user had
// switched to cards.
void FourGridPage::OpenStyleFiles(const SqlFragment &drawingCondition, const SqlFragment &patternCondition)
{
    open(*m_drawings, FourGridQueries::processDrawings(drawingCondition));
    cxGrid_CAD->setCardView(false);
    open(*m_patterns, FourGridQueries::patternFiles(patternCondition));
}

// The customer names are read again each time the box is ticked, and the first one is preselected.
// If the query fails, the failure is reported and the list stays empty but editable. Unticking
// also clears the "exact" box, which has no meaning without a customer.
void FourGridPage::cxCheckBox4Click()
{
    const bool on = cxCheckBox4->isChecked();
    cxComboBox3->setEnabled(on);
    cxCheckBox5->setEnabled(on);
    if (!on) {
        cxCheckBox5->setChecked(false);
        return;
    }
    cxComboBox3->clear();
    ClientDataSet names;
    names.setConnection(m_context.connection);
    if (!names.open(FourGridQueries::customerListStatement(m_context.connection->dialect()))) {
        m_context.reportFailure(names.errorText());
        return;
    }
    for (int row = 0; row < names.recordCount(); ++row)
        cxComboBox3->addItem(names.value(row, 0).toString());
    if (cxComboBox3->count() > 0)
        cxComboBox3->setCurrentIndex(0);
}

// Ticking sets the start date to today and makes the end date available.
void FourGridPage::cxCheckBox6Click()
{
    const bool on = cxCheckBox6->isChecked();
    cxDateEdit3->setEnabled(on);
    cxCheckBox7->setEnabled(on);
    if (on) {
        cxDateEdit3->setDate(QDate::currentDate());
        cxDateEdit3->setFocus();
        return;
    }
    cxDateEdit3->setDate(EmptyDate);
    // This does not emit clicked, so cxCheckBox7Click will not run; the end date is disabled and
    // emptied by the next two lines.
    cxCheckBox7->setChecked(false);
    cxDateEdit4->setEnabled(false);
    cxDateEdit4->setDate(EmptyDate);
}

// The end date is today when switched on and EmptyDate when off, so an old end date cannot come
// back later.
void FourGridPage::cxCheckBox7Click()
{
    const bool on = cxCheckBox7->isChecked();
    cxDateEdit4->setEnabled(on);
    cxDateEdit4->setDate(on ? QDate::currentDate() : EmptyDate);
    if (on)
        cxDateEdit4->setFocus();
}

// Checks the dates before running the selected node's query again. With an end date, both dates
// must be set and the end may not lie before the start: 5 March to 4 March is refused, 5 March to
// 5 March passes. Without an end date only the start is required. A refusal puts the focus into
// the box concerned and runs no query.
void FourGridPage::cxButton6Click()
{
    if (cxCheckBox6->isChecked()) {
        const QDate from = dateOf(cxDateEdit3);
        const QDate until = dateOf(cxDateEdit4);
        const auto refuse = [this](int form, QDateEdit *box) {
            m_context.warn(text(form));
            box->setFocus();
        };
        if (cxCheckBox7->isChecked()) {
            if (!from.isValid())
                return refuse(5, cxDateEdit3);
            if (!until.isValid())
                return refuse(6, cxDateEdit4);
            if (until < from)
                return refuse(7, cxDateEdit4);
        } else if (!from.isValid()) {
            return refuse(8, cxDateEdit3);
        }
    }
    if (TreeView_Style->currentItem())
        TreeView_StyleChange();
}

// Searches the tree for a style number containing the typed text. The node is selected without its
// signal, and the query then runs once.
void FourGridPage::cxButtonEdit1PropertiesButtonClick()
{
    if (TreeView_Style->topLevelItemCount() == 0) {
        m_context.warn(text(19));
        return;
    }
    // Copied before the focus moves, because eventFilter empties the box as soon as it loses the
    // focus.
    const QString wanted = cxButtonEdit1->text().trimmed();
    if (wanted.isEmpty()) {
        m_context.warn(text(72));
        cxButtonEdit1->setFocus();
        return;
    }
    QTreeWidgetItem *found = StyleTree::FindStyleContaining(*TreeView_Style, wanted);
    if (found) {
        found->parent()->setExpanded(true);
        selectWithoutChange(found);
        if (isVisible())
            TreeView_Style->setFocus();
    }
    // Runs even when nothing was found, so the present selection is loaded again before the
    // warning appears.
    TreeView_StyleChange();
    if (!found)
        m_context.warn(text(140));
}

// Goes from a sheet card to its style and then to the same sheet in the style's table. From a type
// node it goes down through the card's series, from a series node straight to the style number; if
// no style node results, the cards stay.
void FourGridPage::cxGrid4DBCardView1CellDblClick()
{
    if (m_productPic->recNo() < 0)
        return;
    // The key and, below, the style number are copied now, because TreeView_StyleChange closes the
    // card set.
    const QString key = m_productPic->field(u"MID"_s).toText();
    if (!TreeView_Style->currentItem() && TreeView_Style->topLevelItemCount() > 0)
        selectWithoutChange(TreeView_Style->topLevelItem(0));
    QTreeWidgetItem *node = TreeView_Style->currentItem();
    if (!node)
        return;
    const QString styleNo = m_productPic->field(u"cCompStyleNo"_s).toText();
    QTreeWidgetItem *style = nullptr;
    if (StyleTree::level(node) == 0)
        style = StyleTree::childNamed(
            StyleTree::childNamed(node, m_productPic->field(u"cStyleSeries"_s).toText()), styleNo);
    else if (StyleTree::level(node) == 1)
        style = StyleTree::childNamed(node, styleNo);
    if (!style)
        return;
    style->parent()->setExpanded(true);
    selectWithoutChange(style);
    TreeView_StyleChange();
    // Has to follow TreeView_StyleChange, which fills m_style with all sheets of the style; the
    // key then picks out the one that was double-clicked.
    m_context.locateRow(*m_style, key);
    TreeView_Style->setFocus();
}

// With no current row, or with bytes that are not a readable image, the pixmap stays null and the
// label is cleared. Otherwise it is fitted into 120 by 120 with its proportions kept: 240 by 120
// becomes 120 by 60.
void FourGridPage::showPatternThumbnail()
{
    QPixmap picture;
    if (HasCurrentRow(*m_patterns))
        picture.loadFromData(m_patterns->field(u"iMinPicture"_s).toBytes());
    ImageEnDBView6->setPixmap(
        picture.isNull() ? QPixmap()
                         : picture.scaled(QSize(120, 120), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

// Refuses when no piece is current, so it must be called inside RunUserOperation, as the double
// click on cxGrid11 and the menu item both do.
void FourGridPage::N_ViewAccompanyClick()
{
    if (!HasCurrentRow(*m_accompany))
        SysMgr().RefuseWith(text(NoRowText));
    ShowBlobPicture(m_accompany->field(u"TMID"_s).toText(), m_accompany->field(u"cPicName"_s).toText(),
                    u"JqErpPictur.dbo.JqPicture"_s, u"iPicture"_s);
}

// Reloads this one set and leaves the sheet row and the other panels alone. Without a current
// sheet the list simply stays closed.
void FourGridPage::RefreshAccompanyingPieces()
{
    m_accompany->close();
    if (HasCurrentRow(*m_style))
        open(*m_accompany, FourGridQueries::accompanyingPieces(m_style->field(u"MID"_s).toText()));
}

void FourGridPage::ImageEnDBView3DblClick()
{
    const QString sheetNo = CurrentText(*m_style, u"cTempleteNo"_s);
    FilePictureCommands::ShowLargePicture(m_style.get(), SysMgr().Text(SheetNumberCaption) + sheetNo);
}

void FourGridPage::ImageEnDBView6DblClick()
{
    if (HasCurrentRow(*m_patterns))
        ShowPreviewPicture(m_patterns->field(u"MID"_s).toText(), true);
}

// Clears the product pictures and the search box and folds away the accompanying pieces by giving
// them height 0; showStyle divides the space anew.
void FourGridPage::cxTabSheet8Show()
{
    m_pictures->close();
    showSearchPrompt();
    cxSplitter7->setSizes({qMax(cxSplitter7->height(), 200), 0});
}

// On the style page the selection is queried again, so changes made elsewhere appear. The cards
// are left as they are and only get the focus.
void FourGridPage::Revisit()
{
    if (cxPageControl3->currentWidget() == cxTabSheet1)
        TreeView_StyleChange();
    else if (isVisible())
        cxGrid4->activeView()->setFocus();
}

// Puts the bar above the query bar and hands it over to the sheet page. The cast relies on
// buildCards giving that page a vertical layout.
void FourGridPage::holdPagingBar(QWidget *bar)
{
    static_cast<QVBoxLayout *>(cxTabSheet9->layout())->insertWidget(0, bar);
}

void FourGridPage::showQueryBar(bool shown)
{
    queryBar->setVisible(shown);
}

// The prompt is a placeholder and not text in the box, so a search cannot pick it up as the wanted
// style.
void FourGridPage::showSearchPrompt()
{
    cxButtonEdit1->clear();
    cxButtonEdit1->setPlaceholderText(SysMgr().Text(SearchPromptText));
}

// Handles what the watched widgets have no signals for. Hover and focus events are passed on after
// use, while the double click on the thumbnail and the Enter keys are consumed.
bool FourGridPage::eventFilter(QObject *watched, QEvent *event)
{
    // Img1 is a child of the picture, so moving the mouse onto the button does not count as
    // leaving the picture and the button stays clickable.
    if (watched == ImageEnDBView3 && (event->type() == QEvent::Enter || event->type() == QEvent::Leave))
        Img1->setVisible(event->type() == QEvent::Enter);
    if (watched == ImageEnDBView6 && event->type() == QEvent::MouseButtonDblClick) {
        ImageEnDBView6DblClick();
        return true;
    }
    // Losing the focus drops the typed text. Return and the keypad's Enter both start the search,
    // and returning true keeps the key from having a second effect elsewhere.
    if (watched == cxButtonEdit1) {
        if (event->type() == QEvent::FocusOut)
            showSearchPrompt();
        else if (event->type() == QEvent::KeyPress &&
                 (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Return ||
                  static_cast<QKeyEvent *>(event)->key() == Qt::Key_Enter)) {
            cxButtonEdit1PropertiesButtonClick();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
