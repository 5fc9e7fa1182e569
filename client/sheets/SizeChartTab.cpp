/*
 * Runs the size chart of the sheet editor: one chart widget, moved between the size page and the
 * increment page, with a grid and a model for each washing side. LoadSizeChart fills both sides
 * and notes for each its stamp and its lines as opened; a save claims that stamp first and, when
 * another user saved in between, can merge against those opened lines. One side is edited at a
 * time, picked by the editor's EditingBeforeWashing, which chosenModel and chosenGrid follow. So
 * the side must be chosen before SetSizeChartEditState is called.
 */
#include "SizeChartTab.h"

#include "BandedHeaderView.h"
#include "BatchInsert.h"
#include "ClientDataSet.h"
#include "DataSetGrid.h"
#include "DatabaseErrorStop.h"
#include "EditingTableView.h"
#include "ImportDialogs.h"
#include "InchFraction.h"
#include "InputTextBox.h"
#include "KeyText.h"
#include "NeighbourWindows.h"
#include "PictureFromField.h"
#include "RecordStampSave.h"
#include "SheetHeaderBoxes.h"
#include "SilentStop.h"
#include "SizeChartCommands.h"
#include "SizeChartImport.h"
#include "SizeChartLines.h"
#include "SizeChartMerge.h"
#include "SizeChartModel.h"
#include "SizeChartStore.h"
#include "SizeGrading.h"
#include "TDataModule2.h"
#include "TSizeDataChooseFrm.h"
#include "TSizeFrm.h"
#include "TSizeTemplateFrm.h"
#include "TSysMgr.h"
#include "TypeTreeView.h"
#include "UserAccountStore.h"
#include "platform/Spreadsheet.h"
#include "platform/ado/Connection.h"
#include "platform/ado/Parameters.h"
#include "platform/ado/RecordVersions.h"
#include "platform/ado/ScopedTransaction.h"
#include "platform/ado/StoredProcedures.h"

#include <QAction>
#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

// The commands only an edited chart takes.
const QStringList EditCommands{u"ToolButton27"_s, u"ToolButton28"_s, u"ToolButton8"_s, u"ToolButton9"_s,
                               u"TBGetSize"_s};

constexpr int SizeChartKind = 0x4000;
// Band numbers follow the order in AddChartBands: six fixed bands take 0 to 5, the 50 size bands 6
// to 55 and the increments 56. A band added in front there shifts both constants.
constexpr int FirstSizeBand = 6;
constexpr int IncrementBand = 56;
// A width in pixels; that it equals IncrementBand means nothing.
constexpr int SizeColumnWidth = 56;

QString fixedBranch()
{
    return QString::fromLatin1(UserAccountStore::DefaultBranchCode);
}

// Positions count from 1: size 2 has its value in column 21, and callers reach its cB2, cA2 and
// tRecDate2 by adding 1, 2 and 3. A position above 50 gives -1.
int valueColumn(int position)
{
    return SizeChartModel::ColumnOf(QString::number(position));
}

// Position 1 is column 217, after the four columns of each of the 50 sizes.
int incrementColumn(int position)
{
    return SizeChartModel::ColumnOf(u"cAdd%1"_s.arg(position));
}

} // namespace

// Builds the whole chart in browsing state but loads no data; that waits until a page is shown.
// Several lambdas read members made further down, such as m_inch and m_templatePopup, which works
// because they run on user action, after the constructor has ended.
SizeChartTab::SizeChartTab(TSizeFrm &editor, QWidget *sizePage, QWidget *incrementPage)
    : QObject(sizePage), m_editor(editor), m_sizePage(sizePage), m_incrementPage(incrementPage),
      m_before(new SizeChartModel(this)), m_after(new SizeChartModel(this)),
      m_pictures(new ClientDataSet(this)), m_templates(new ClientDataSet(this)),
      m_templateTypes(new ClientDataSet(this))
{
    // True stands for before washing, the chooser's index 0; no value means the user cancelled,
    // which callers must tell apart from false.
    askChartSide = [this]() -> std::optional<bool> {
        TSizeDataChooseFrm chooser(&m_editor);
        if (chooser.exec() != QDialog::Accepted)
            return std::nullopt;
        return chooser.chosenIndex() == 0;
    };
    // Hands back the text as typed; ToolButton8Click turns it into a fraction when the chart is in
    // inches.
    askGradingStep = [this]() -> std::optional<QString> {
        QString step;
        if (!InputTextBox(u"计算档差"_s, u"请输入档差值："_s, step, InputFilter::Decimal, &m_editor))
            return std::nullopt;
        return step;
    };
    for (SizeChartModel *chart : {m_before, m_after}) {
        // Asked anew at each typed measurement, so the models follow the check box without being
        // told of a change.
        chart->inchMode = [this] { return inchMode(); };
        connect(chart, &SizeChartModel::refused, this,
                [this](const QString &message) { m_editor.services().sys.WarningMSNPop(message); });
    }
    qelvo::ado::Connection *main = &editor.services().data.ADOConnection1();
    m_pictures->setObjectName(u"Qry_SizePic"_s);
    m_pictures->setConnection(main);
    m_templates->setObjectName(u"Qry_SizeTemplate"_s);
    m_templates->setConnection(main);
    m_templateTypes->setObjectName(u"Qry_SizeTemplateType"_s);
    m_templateTypes->setConnection(main);

    // There is a single chart widget for both pages; show() moves it to the page in front, so
    // lines, cursor and edit state are shared by the two.
    m_chart = new QWidget(sizePage);
    m_chart->setObjectName(u"SizeChartGroup"_s);
    m_bar = new QToolBar(m_chart);
    m_bar->setObjectName(u"ToolBar_Size"_s);
    m_bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // The names are more than labels: command() finds the actions by them, and EditCommands lists
    // those that are enabled while editing. A renamed action needs both kept in step.
    const QList<std::tuple<QString, QString, void (SizeChartTab::*)()>> commands{
        {u"ToolButton24"_s, u"新增"_s, &SizeChartTab::ToolButton24Click},
        {u"ToolButton25"_s, u"编辑"_s, &SizeChartTab::ToolButton25Click},
        {u"ToolButton26"_s, u"删除"_s, &SizeChartTab::ToolButton26Click},
        {u"ToolButton27"_s, u"保存"_s, &SizeChartTab::ToolButton27Click},
        {u"ToolButton28"_s, u"取消"_s, &SizeChartTab::ToolButton28Click},
        {u"ToolButton8"_s, u"计算档差"_s, &SizeChartTab::ToolButton8Click},
        {u"ToolButton9"_s, u"向下复制"_s, &SizeChartTab::ToolButton9Click},
        {u"TBGetSize"_s, u"尺寸模板"_s, &SizeChartTab::TBGetSizeClick}};
    for (const auto &[name, caption, handler] : commands) {
        QAction *action = m_bar->addAction(caption);
        action->setObjectName(name);
        action->setToolTip(caption);
        // The handler is copied into the lambda because the commands list ends with the
        // constructor. RunUserOperation wraps the call so that a refusal or a database stop can
        // end the handler partway.
        connect(action, &QAction::triggered, this, [this, handler = handler] {
            RunUserOperation([this, handler = handler] { (this->*handler)(); });
        });
    }
    m_inch = new QCheckBox(u"英寸(&I)"_s, m_bar);
    m_inch->setObjectName(u"ckIsInch"_s);
    m_bar->addWidget(m_inch);
    // The chart starts browsing.
    for (const QString &name : EditCommands)
        command(name)->setEnabled(false);
    m_inch->setEnabled(false);
    // The box writes to the header just while that is being edited or inserted. LoadSizeChart also
    // sets the box, and with a browsing header this must not count as a change by the user.
    connect(m_inch, &QCheckBox::toggled, this, [this](bool on) {
        ClientDataSet &header = m_editor.Qry_Template();
        if (header.state() == ClientDataSet::State::Edit || header.state() == ClientDataSet::State::Insert)
            header.setFieldValue(u"IsInch"_s, on ? 1 : 0);
    });
    // Kept out of the commands table and of EditCommands, so its enabled state does not follow
    // editing; ToolButton30Click does its own refusing.
    QAction *import = m_bar->addAction(u"数据导入"_s);
    import->setObjectName(u"ToolButton30"_s);
    import->setToolTip(u"Excel数据导入"_s);
    connect(import, &QAction::triggered, this, [this] { RunUserOperation([this] { ToolButton30Click(); }); });
    chooseFile = [this] { return ChooseWorkbookFile(&m_editor, QString()); };

    // Makes the grid of one side and hands its header back through the reference, as ShowSizeBands
    // and LoadSizeChart need both headers later. The model is set before the widths, because a
    // header has no sections to resize without one.
    const auto grid = [this](const QString &name, SizeChartModel *model, BandedHeaderView *&header) {
        auto *view = new EditingTableView(m_chart);
        view->setObjectName(name);
        header = new BandedHeaderView(view);
        view->setHorizontalHeader(header);
        view->setModel(model);
        AddChartBands(header);
        // Narrow number columns, so that the sizes show beside the line's texts.
        header->setDefaultSectionSize(48);
        for (const auto &[field, width] :
             {std::pair{u"iSerialNo"_s, 36}, std::pair{u"cType"_s, 72}, std::pair{u"cDesc"_s, 96},
              std::pair{u"cPositionCN"_s, 72}, std::pair{u"cPositionEN"_s, 72}})
            header->resizeSection(SizeChartModel::ColumnOf(field), width);
        for (int i = 1; i <= SizeChartLines::MaxSizes; ++i)
            header->resizeSection(SizeChartModel::ColumnOf(u"tRecDate%1"_s.arg(i)), 80);
        view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + 8);
        // Typing is off until SetSizeChartEditState switches the triggers on for the chosen grid.
        view->setEditTriggers(QAbstractItemView::NoEditTriggers);
        view->setSelectionMode(QAbstractItemView::ExtendedSelection);
        view->verticalHeader()->hide();
        // A typed cell may change others in its line, so the edit is followed by ApplyIncrements
        // for the same model, whichever side it belongs to.
        connect(model, &SizeChartModel::lineEdited, this,
                [this, model](int line) { ApplyIncrements(*model, line); });
        // In an edited chart a double click on cType opens the template list under the cell. The
        // cell's rectangle is in viewport coordinates, hence the mapping from the viewport and not
        // from the view.
        connect(view, &QTableView::doubleClicked, this, [this, view, model](const QModelIndex &index) {
            if (model->editing() && SizeChartModel::Columns().value(index.column()) == u"cType"_s) {
                m_templatePopup->resize(520, 260);
                m_templatePopup->move(view->viewport()->mapToGlobal(view->visualRect(index).bottomLeft()));
                m_templatePopup->show();
            }
        });
        return view;
    };
    m_beforeGrid = grid(u"cxGrid1DBBandedTableView1"_s, m_before, m_beforeHeader);
    m_afterGrid = grid(u"cxGridDBBandedTableView1"_s, m_after, m_afterHeader);
    m_popSize = new QMenu(m_chart);
    m_popSize->setObjectName(u"Pop_Size"_s);
    // Menu items trigger the toolbar's actions instead of calling the handlers, so both ways run
    // through the same RunUserOperation wrapper.
    for (const auto &[name, caption, button] :
         {std::tuple{u"Size_Add"_s, u"新增(&N)"_s, u"ToolButton24"_s},
          std::tuple{u"Size_Edit"_s, u"编辑(&E)"_s, u"ToolButton25"_s},
          std::tuple{u"Size_Delelte"_s, u"删除(&D)"_s, u"ToolButton26"_s}}) {
        QAction *item = m_popSize->addAction(caption);
        item->setObjectName(name);
        QAction *target = command(button);
        connect(item, &QAction::triggered, target, &QAction::trigger);
    }
    m_beforeGrid->setContextMenuPolicy(Qt::CustomContextMenu);
    // The menu belongs to the before-washing grid and opens just while the toolbar can be seen.
    connect(m_beforeGrid, &QWidget::customContextMenuRequested, this, [this](const QPoint &at) {
        if (m_bar->isVisible())
            m_popSize->popup(m_beforeGrid->viewport()->mapToGlobal(at));
    });

    auto *before = new QGroupBox(u"洗水前"_s, m_chart);
    before->setObjectName(u"cxGroupBox_Before"_s);
    (new QVBoxLayout(before))->addWidget(m_beforeGrid);
    auto *after = new QGroupBox(u"洗水后"_s, m_chart);
    after->setObjectName(u"cxGroupBox_After"_s);
    (new QVBoxLayout(after))->addWidget(m_afterGrid);
    auto *sides = new QSplitter(Qt::Vertical, m_chart);
    sides->setObjectName(u"cxSplitter5"_s);
    // Keeps the user from dragging one washing side down to nothing; the remark's splitter below
    // stays collapsible, which show() makes use of.
    sides->setChildrenCollapsible(false);
    sides->addWidget(before);
    sides->addWidget(after);
    m_remark = new QPlainTextEdit(m_chart);
    m_remark->setObjectName(u"cxMemo1"_s);
    m_remark->setReadOnly(true);
    m_remark->setPlaceholderText(u"尺寸表备注"_s);
    auto *remarkSplit = new QSplitter(Qt::Vertical, m_chart);
    // show() looks the splitter up by this name.
    remarkSplit->setObjectName(u"cxSplitter_Remark"_s);
    remarkSplit->addWidget(sides);
    remarkSplit->addWidget(m_remark);
    m_picture = new QLabel(m_chart);
    m_picture->setObjectName(u"ImageEnDBView1"_s);
    m_picture->setAlignment(Qt::AlignCenter);
    m_picture->setFrameShape(QFrame::StyledPanel);
    m_picture->setMinimumWidth(160);
    // QLabel has no double-click signal, so eventFilter catches the event instead.
    m_picture->installEventFilter(this);
    auto *pictures = new QTabWidget(m_chart);
    pictures->setObjectName(u"cxPageControl2"_s);
    pictures->addTab(m_picture, u"jpg"_s);
    auto *split = new QSplitter(Qt::Horizontal, m_chart);
    split->addWidget(remarkSplit);
    split->addWidget(pictures);
    split->setStretchFactor(0, 1);
    split->setSizes({900, 180});
    auto *layout = new QVBoxLayout(m_chart);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_bar);
    layout->addWidget(split, 1);
    // Both pages get a layout now, since show() adds the chart to the layout of whichever page
    // comes up.
    for (QWidget *page : {sizePage, incrementPage}) {
        auto *pageLayout = new QVBoxLayout(page);
        pageLayout->setContentsMargins(2, 2, 2, 2);
    }
    sizePage->layout()->addWidget(m_chart);

    // With Qt::Popup the list closes on a click outside it, so leaving it without a choice needs
    // no button.
    m_templatePopup = new QFrame(m_chart, Qt::Popup);
    m_templatePopup->setObjectName(u"cxGroupBox_SizeTemplate"_s);
    m_templatePopup->setFrameShape(QFrame::StyledPanel);
    m_templateTree = new TypeTreeView(m_templatePopup);
    m_templateTree->setObjectName(u"dxDBTreeView3"_s);
    connect(m_templateTree, &QTreeWidget::currentItemChanged, this, [this] { dxDBTreeView3Click(); });
    m_templateGrid = new DataSetGrid(m_templates, u"cxGridDBTableView4"_s,
                                     {{u"cType"_s, u"尺寸分类"_s, 70},
                                      {u"cNumber"_s, u"量度编码"_s, 60},
                                      {u"cPositionCN"_s, u"位置(中)"_s, 80},
                                      {u"cTolerance"_s, u"公差(±)"_s, 50},
                                      {u"cDesc"_s, u"量度要求"_s, 100},
                                      {u"cKsize"_s, u"尺寸"_s, 50},
                                      {u"cUnit"_s, u"单位"_s, 40}},
                                     m_templatePopup);
    connect(m_templateGrid, &DataSetGrid::rowDoubleClicked, this,
            [this] { RunUserOperation([this] { cxGridDBTableView4CellDblClick(); }); });
    auto *popupLayout = new QVBoxLayout(m_templatePopup);
    popupLayout->setContentsMargins(2, 2, 2, 2);
    popupLayout->addWidget(new QLabel(u"尺寸分类(双击选择)"_s, m_templatePopup));
    auto *popupSplit = new QSplitter(Qt::Horizontal, m_templatePopup);
    popupSplit->addWidget(m_templateTree);
    popupSplit->addWidget(m_templateGrid);
    popupSplit->setSizes({140, 380});
    popupLayout->addWidget(popupSplit);
}

SizeChartTab::~SizeChartTab() = default;

// The event is passed on after the picture is opened; the base class answers false, so the label
// still gets it.
bool SizeChartTab::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_picture && event->type() == QEvent::MouseButtonDblClick)
        RunUserOperation([this] { ImageEnDBView1DblClick(); });
    return QObject::eventFilter(watched, event);
}

// Answers null for an unknown name. Callers use the result unchecked, so they must pass a name the
// constructor gave to a toolbar action.
QAction *SizeChartTab::command(const QString &name) const
{
    return m_bar->findChild<QAction *>(name);
}

// Lays the bands over the column numbers of SizeChartModel::Columns: the fixed ones take 0 to 16,
// size 1 takes 17 to 20 and the last band gathers cAdd1 to cAdd50. The literal numbers here must
// move with that list.
void SizeChartTab::AddChartBands(BandedHeaderView *header)
{
    header->addBand(u"尺寸说明"_s, {0, 1, 2, 3, 4});
    header->addBand(u"部位"_s, {5, 6});
    header->addBand(u"基本说明"_s, {7});
    header->addBand(u"初板尺码"_s, {8, 9, 10}, false);
    header->addBand(u"复板尺码"_s, {11, 12, 13});
    header->addBand(u"公差/档差"_s, {14, 15, 16});
    for (int i = 1; i <= SizeChartLines::MaxSizes; ++i) {
        const int value = valueColumn(i);
        header->addBand(QString::number(i), {value, value + 1, value + 2, value + 3}, false);
    }
    QList<int> increments;
    for (int i = 1; i <= SizeChartLines::MaxSizes; ++i)
        increments << incrementColumn(i);
    header->addBand(u"增量表"_s, increments, false);
    // Hidden columns remain in the model: cSizeType, for one, is part of the key by which a merge
    // knows a line.
    for (const QString &hidden : {u"MID"_s, u"cSizeType"_s, u"cPositionEN"_s})
        header->setColumnShown(SizeChartModel::ColumnOf(hidden), false);
    // The columns of all 50 sizes start hidden; LoadSizeChart shows as many as the sheet has
    // sizes.
    for (int i = 1; i <= SizeChartLines::MaxSizes; ++i) {
        for (int extra = 0; extra <= 3; ++extra)
            header->setColumnShown(valueColumn(i) + extra, false);
        header->setColumnShown(incrementColumn(i), false);
    }
}

// Reads the flag at each call, so whatever sets EditingBeforeWashing redirects the handlers that
// go through here. Changing it in the middle of an edit would send the save to the other side.
SizeChartModel *SizeChartTab::chosenModel() const
{
    return m_editor.EditingBeforeWashing ? m_before : m_after;
}

EditingTableView *SizeChartTab::chosenGrid() const
{
    return m_editor.EditingBeforeWashing ? m_beforeGrid : m_afterGrid;
}

// Answers -1 with no current cell, which callers must check before they index lines.
int SizeChartTab::currentLine() const
{
    const int row = chosenGrid()->currentIndex().row();
    return row >= 0 && row < chosenModel()->lines.size() ? row : -1;
}

bool SizeChartTab::inchMode() const
{
    return m_inch->isChecked();
}

// There is no separate flag: the save button's enabled state is the edit state, and
// SetSizeChartEditState switches it.
bool SizeChartTab::editing() const
{
    return command(u"ToolButton27"_s)->isEnabled();
}

void SizeChartTab::cxTabSheet1Show()
{
    m_picture->setToolTip(m_editor.Ary_Txt.value(24));
    show(m_sizePage, true);
}

void SizeChartTab::cxTabSheet6Show()
{
    show(m_incrementPage, false);
}

// Order matters here. The mode is set before loading, as LoadSizeChart reads it for a sheet
// without an ID, and the bands are shown after loading, as their number comes from the sizes read.
// The chart is loaded when SizeChartLoaded is false, so changing pages neither reads it again nor
// drops what is being edited.
void SizeChartTab::show(QWidget *page, bool sizeMode)
{
    // Qt hides a widget when its parent changes, so the chart has to be shown again after the
    // move.
    if (m_chart->parentWidget() != page) {
        page->layout()->addWidget(m_chart);
        m_chart->show();
    }
    m_incrementMode = !sizeMode;
    for (SizeChartModel *model : {m_before, m_after})
        model->setIncrementMode(!sizeMode);
    if (!m_editor.SizeChartLoaded)
        LoadSizeChart();
    // Set after the load, so a load that was stopped by a database error is tried again the next
    // time a page is shown.
    m_editor.SizeChartLoaded = true;
    ShowSizeBands(sizeMode);
    // A size of 0 collapses the remark whenever a page is shown; the user can drag it open.
    if (auto *remarkSplit = m_chart->findChild<QSplitter *>(u"cxSplitter_Remark"_s))
        remarkSplit->setSizes({1, 0});
    LoadSizeTemplates();
}

// With 5 sizes the size page shows bands 6 to 10 and hides 56, and the increment page does the
// reverse. Without sizes neither kind is shown. Call it again after m_sizes changes, since it
// reads just their count.
void SizeChartTab::ShowSizeBands(bool sizeMode)
{
    const int used = int(m_sizes.size());
    for (BandedHeaderView *header : {m_beforeHeader, m_afterHeader}) {
        for (int i = 1; i <= SizeChartLines::MaxSizes; ++i)
            header->setBandVisible(FirstSizeBand + i - 1, sizeMode && i <= used);
        header->setBandVisible(IncrementBand, !sizeMode && used > 0);
    }
}

// Replaces the chart in memory by the stored one, dropping unsaved lines. The sizes come first,
// because the shown columns, the captions and the building of lines depend on them. It does not
// touch the edit state or, for a stored sheet, the bands; callers see to those.
void SizeChartTab::LoadSizeChart()
{
    // Held until the function returns, early returns included, so the waiting state lasts as long
    // as the load.
    const std::shared_ptr<void> waiting = m_editor.services().neighbours.waitLoading();
    qelvo::ado::Connection &connection = m_editor.services().data.ADOConnection1();
    const QString sheet = m_editor.SheetMID;
    m_sizes.clear();
    m_sizesPastChart.clear();
    // Both sides are emptied before anything is read, so a sheet without an ID, or a load that
    // stops midway, does not leave the previous sheet's lines on show.
    for (SizeChartModel *model : {m_before, m_after}) {
        model->lines.clear();
        model->setSizes({});
        model->refresh();
    }
    m_remark->clear();
    m_picture->clear();
    if (sheet.isEmpty()) {
        // Closed so that a double click on the picture does not bring up the drawing of the sheet
        // shown before.
        m_pictures->close();
        ShowSizeBands(!m_incrementMode);
        return;
    }
    DataSetOrStop(
        *m_pictures,
        m_pictures->open(
            u"SELECT MID, iImage FROM TBX_File WHERE LID = ? AND cFileType = 'Spec' AND cType = 'Draw'"_s,
            QVariantList{sheet}));
    if (m_pictures->recNo() >= 0) {
        QPixmap drawing;
        // Bytes that cannot be read as a picture leave the label empty; the rest of the chart
        // loads as usual.
        if (drawing.loadFromData(m_pictures->field(u"iImage"_s).value().toByteArray()))
            m_picture->setPixmap(
                drawing.scaled(QSize(160, 200), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }
    // Sizes past the 50th are remembered apart, for SaveSide to leave their rows alone.
    m_sizes = SizeChartStore::SheetSizes(connection, sheet, &m_sizesPastChart);
    m_editor.warnPastSizes(int(m_sizes.size()), int(m_sizesPastChart.size()), u"尺寸"_s);
    for (BandedHeaderView *header : {m_beforeHeader, m_afterHeader}) {
        for (int i = 1; i <= SizeChartLines::MaxSizes; ++i) {
            // With 3 sizes, i from 1 to 3 is shown and 4 to 50 is hidden again, which matters when
            // the sheet before had more.
            const bool used = i <= m_sizes.size();
            header->setColumnShown(valueColumn(i), used);
            header->setColumnShown(incrementColumn(i), used);
            // System flag c15: each size also shows its values before and after washing
            // and its measuring date.
            for (int extra = 1; extra <= 3; ++extra)
                header->setColumnShown(valueColumn(i) + extra, used && m_editor.SizeChartWashColumns);
            if (used) {
                header->resizeSection(valueColumn(i), SizeColumnWidth);
                header->resizeSection(valueColumn(i) + 1, SizeColumnWidth);
                header->resizeSection(valueColumn(i) + 2, SizeColumnWidth);
                header->resizeSection(valueColumn(i) + 3, 2 * SizeColumnWidth);
                header->resizeSection(incrementColumn(i), SizeColumnWidth);
            }
        }
    }
    for (SizeChartModel *model : {m_before, m_after})
        model->setSizes(m_sizes);
    m_remark->setPlainText(
        ScalarOrStop(connection, u"SELECT cSizeExplain FROM JqTemplete WHERE MID = ?"_s, QVariantList{sheet})
            .toString());
    // Without a header record the box is cleared, and the chart then takes decimal numbers.
    m_inch->setChecked(m_editor.Qry_Template().recNo() >= 0 &&
                       m_editor.Qry_Template().field(u"IsInch"_s).value().toBool());
    // The stamps before the rows, so that a save in between counts as one since the opening.
    for (const bool afterWashing : {false, true})
        m_stamps[afterWashing] =
            qelvo::ado::RecordVersions::Read(connection, StampKind, SideStampKey(sheet, afterWashing));
    loadSide(*m_before, false);
    loadSide(*m_after, true);
    // Must come before the cursor is placed: setting the base position resets the models, and a
    // reset clears the current cell.
    HighlightBaseSize();
    for (EditingTableView *view : {m_beforeGrid, m_afterGrid})
        if (view->model()->rowCount() > 0)
            view->setCurrentIndex(view->model()->index(0, 2));
}

void SizeChartTab::loadSide(SizeChartModel &model, bool afterWashing)
{
    model.lines = SizeChartStore::LoadSide(m_editor.services().data.ADOConnection1(), m_editor.SheetMID,
                                           m_sizes, afterWashing);
    // This copy is the common base for a merge. It is taken before the early return, so that an
    // empty side has an empty base and not that of the sheet before.
    m_opened[afterWashing] = model.lines;
    if (model.lines.isEmpty())
        return;
    model.refresh();
    setToleranceCaption(model);
}

// An empty caption means the sheet has no style number; the caption shown so far is then left as
// it is.
void SizeChartTab::setToleranceCaption(SizeChartModel &model)
{
    const QString caption =
        SizeChartStore::ToleranceCaption(m_editor.services().data.ADOConnection1(), m_editor.SheetMID);
    if (!caption.isEmpty())
        model.setToleranceCaption(caption);
}

// The text in the editor's box wins over the header record, so a base size typed but not yet saved
// already counts. The answer is used as a position from 1, with 0 for none, as setBasePosition
// takes it.
int SizeChartTab::BaseSizeIndex() const
{
    const QString base = m_editor.LayoutControl_Helper()->box(u"cStandardSize"_s)->text();
    return SizeGrading::BaseSizeIndex(m_sizes,
                                      base.isEmpty() && m_editor.Qry_Template().recNo() >= 0
                                          ? m_editor.Qry_Template().field(u"cStandardSize"_s).toText()
                                          : base);
}

// Resets both models, so the grids lose their selection and current cell.
void SizeChartTab::HighlightBaseSize()
{
    const int base = m_sizes.isEmpty() ? 0 : BaseSizeIndex();
    for (SizeChartModel *model : {m_before, m_after})
        model->setBasePosition(base);
}

// On cancel EditingBeforeWashing keeps its value; callers must stop then, before anything is
// changed.
bool SizeChartTab::ChooseChartSide()
{
    const std::optional<bool> before = askChartSide();
    if (!before)
        return false;
    m_editor.EditingBeforeWashing = *before;
    return true;
}

// Takes true for browsing and false for editing. ToolButton24 is not switched, so more lines can
// be added during an edit. While editing, the other grid is disabled, and the editor's tabs and
// toolbar are locked, so that the side and the sheet cannot change under an unsaved chart.
void SizeChartTab::SetSizeChartEditState(bool browse)
{
    command(u"ToolButton25"_s)->setEnabled(browse);
    command(u"ToolButton26"_s)->setEnabled(browse);
    for (const QString &name : EditCommands)
        command(name)->setEnabled(!browse);
    m_inch->setEnabled(!browse);
    m_beforeGrid->setEnabled(m_editor.EditingBeforeWashing);
    m_afterGrid->setEnabled(!m_editor.EditingBeforeWashing);
    for (SizeChartModel *model : {m_before, m_after})
        model->setEditing(!browse && model == chosenModel());
    // Set for the chosen grid alone, so the side must be the same when the edit ends as when it
    // began, or the triggers would stay on in the other grid.
    chosenGrid()->setEditTriggers(browse
                                      ? QAbstractItemView::NoEditTriggers
                                      : QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                            QAbstractItemView::AnyKeyPressed);
    m_editor.AllowTabChange = browse;
    m_editor.ToolBar1()->setEnabled(browse);
}

// A header already in edit or insert state is left alone, so its pending changes are kept. Once in
// edit state it is written by writeSide together with the chart, which is how the inch setting
// gets saved.
void SizeChartTab::editHeader()
{
    ClientDataSet &header = m_editor.Qry_Template();
    if (header.state() == ClientDataSet::State::Browse)
        DataSetOrStop(header, header.edit());
}

// Starts an edit, or adds another line to the one running. What follows the size check counts on
// RefuseWith ending the handler, as a line without sizes has no cells for measurements.
void SizeChartTab::ToolButton24Click()
{
    m_editor.CheckSubTableEditable(SizeChartKind);
    if (m_sizes.isEmpty())
        m_editor.services().sys.RefuseWith(m_editor.Ary_Txt.value(58));
    // The edit button is enabled while browsing, so the side is asked for once, at the start;
    // later lines go to the same side.
    if (command(u"ToolButton25"_s)->isEnabled() && !ChooseChartSide())
        return;
    SetSizeChartEditState(false);
    SizeChartModel *model = chosenModel();
    // The number is worked out before the append: with 4 lines in the chart the new one gets 5.
    model->lines.append({{u"MID"_s, NewGuidText()}, {u"iSerialNo"_s, int(model->lines.size()) + 1}});
    model->refresh();
    // Placed after the refresh, whose reset would clear it.
    chosenGrid()->setCurrentIndex(model->index(int(model->lines.size()) - 1, 2));
    editHeader();
}

// Whether there is a line to edit depends on the side, so the check for an empty chart has to
// follow the question.
void SizeChartTab::ToolButton25Click()
{
    m_editor.CheckSubTableEditable(SizeChartKind);
    if (!ChooseChartSide())
        return;
    if (chosenModel()->lines.isEmpty())
        m_editor.services().sys.RefuseWith(m_editor.Ary_Txt.value(34));
    SetSizeChartEditState(false);
    editHeader();
}

// Deletes chosen lines and saves the side at once, without entering the edit state. It is refused
// while the editor's own save button is enabled, that is, with the sheet itself being edited.
void SizeChartTab::ToolButton26Click()
{
    const SheetServices &services = m_editor.services();
    if (m_editor.SheetMID.isEmpty())
        services.sys.RefuseWith(m_editor.Ary_Txt.value(34));
    if (m_editor.command(u"tbSave"_s)->isEnabled())
        services.sys.RefuseWith(m_editor.Ary_Txt.value(1));
    m_editor.CheckSubTableEditable(SizeChartKind);
    if (!ChooseChartSide())
        return;
    SizeChartModel *model = chosenModel();
    if (model->lines.isEmpty() || model->editing())
        return;
    if (!services.askYesNo(&m_editor, u"\r\n"_s + services.sys.DeletedConfirm()))
        return;
    // Selected cells are reduced to distinct rows: five cells in rows 2 and 4 give those two rows.
    QList<int> rows;
    for (const QModelIndex &index : chosenGrid()->selectionModel()->selectedIndexes())
        if (!rows.contains(index.row()))
            rows << index.row();
    // With fewer than two rows selected the current line goes instead, or the first line when
    // there is no current cell; the side is known not to be empty here.
    if (rows.size() < 2)
        rows = {qMax(0, currentLine())};
    // Removed from the bottom up, since a removal shifts the rows below it: with rows 1 and 3,
    // taking 1 first would turn 3 into 2 and the wrong line would go.
    std::sort(rows.begin(), rows.end(), std::greater<int>());
    for (int row : rows)
        model->lines.removeAt(row);
    // Closes the gaps in the numbers before they are stored.
    SizeChartLines::Renumber(model->lines);
    model->refresh();
    saveSide();
}

void SizeChartTab::ToolButton27Click()
{
    saveSide();
}

// Shared by the save button and the deletion of lines. A result other than Written leaves the
// method without changing the edit state or reporting success.
void SizeChartTab::saveSide()
{
    // A cell still being typed in is not in lines yet; without this its value would be missing
    // from the save.
    chosenGrid()->commitOpenEditor();
    // A chart merged with another user's save is saved again from that user's stamp.
    StampClaim claim = StampClaim::Merged;
    // Starting from Merged makes the first pass run. After a merge writeSide begins anew, with a
    // new transaction and the other user's stamp; should a further save slip in between, the next
    // claim finds it and can merge again.
    while (claim == StampClaim::Merged)
        claim = writeSide();
    if (claim != StampClaim::Written)
        return;
    SetSizeChartEditState(true);
    m_editor.services().sys.SuccessMSNPop(m_editor.Ary_Txt.value(53));
}

// One attempt to store the chosen side and, when it is being edited, the header. The stamps are
// claimed before the rows are written, and the claims work inside the same transaction as the
// writes; a refused claim returns without commit, so neither chart nor header is stored.
StampClaim SizeChartTab::writeSide()
{
    qelvo::ado::Connection &connection = m_editor.services().data.ADOConnection1();
    const bool afterWashing = !m_editor.EditingBeforeWashing;
    const QString sheet = m_editor.SheetMID;
    SizeChartModel *model = chosenModel();
    ClientDataSet &header = m_editor.Qry_Template();
    ScopedTransaction transaction(connection, ScopedTransaction::Write, StopOnDatabaseError);
    // A working copy: m_stamps takes it over after the commit, so a failed write leaves the stamp
    // that belongs to the rows as loaded.
    qelvo::ado::RecordStamp stamp = m_stamps[afterWashing];
    if (const StampClaim claim = claimSide(connection, afterWashing, stamp); claim != StampClaim::Written)
        return claim;
    const bool headerEdited =
        header.state() == ClientDataSet::State::Edit || header.state() == ClientDataSet::State::Insert;
    qelvo::ado::RecordStamp headerStamp = m_editor.headerStamp();
    // The header has its own stamp, because it can be saved apart from the chart. If it is not
    // being edited, it is neither claimed nor posted.
    if (headerEdited) {
        const StampClaim claim =
            m_editor.claimStamp(connection, QString::fromLatin1(TSizeFrm::HeaderStampKind), sheet,
                                headerStamp, m_editor.Ary_Txt.value(31));
        // The sheet has been read again, so there is no edit left to go on with.
        if (claim == StampClaim::Reloaded)
            SetSizeChartEditState(true);
        if (claim != StampClaim::Written)
            return claim;
    }
    // Rows of sizes past the 50 the chart shows are kept.
    SizeChartStore::SaveSide(connection, sheet, model->lines, m_sizes, afterWashing, m_sizesPastChart, true);
    // Posted before the commit, so that chart and header are stored together or not at all.
    if (headerEdited)
        PostOrStop(header);
    transaction.commit();
    // From here on the saved lines are the base for the next merge, and the new stamps tell this
    // save from one by another user.
    m_stamps[afterWashing] = stamp;
    m_opened[afterWashing] = model->lines;
    if (headerEdited)
        m_editor.headerStamp() = headerStamp;
    return StampClaim::Written;
}

// Claims the stamp of one side through ClaimStampOrAsk, which gets the callbacks for asking,
// reloading and merging. The stamp argument is the caller's working copy. With mergeable false no
// merge callback is passed, as for the import, which makes a single attempt and has no loop to
// save again after a merge.
StampClaim SizeChartTab::claimSide(qelvo::ado::Connection &connection, bool afterWashing,
                                   qelvo::ado::RecordStamp &stamp, bool mergeable)
{
    const SheetServices &services = m_editor.services();
    const auto ask = [this, &services](const QString &question) {
        return services.askYesNo(&m_editor, question);
    };
    const auto merge = [&](const qelvo::ado::RecordStamp &savedBy) {
        SizeChartModel &model = afterWashing ? *m_after : *m_before;
        // Read on the connection that holds the caller's transaction; it gives the third side of
        // the merge next to the opened lines and those in the grid.
        const QList<QVariantMap> theirs =
            SizeChartStore::LoadSide(connection, m_editor.SheetMID, m_sizes, afterWashing);
        const std::optional<QList<QVariantMap>> merged =
            SizeChartMerge::Merge(m_opened[afterWashing], model.lines, theirs);
        // The user is asked only when the two sets of changes can be joined. Up to here nothing
        // has been altered, so a no leaves the chart as it was.
        if (!merged || !ask(MergeQuestion(savedBy)))
            return false;
        model.lines = *merged;
        model.refresh();
        // The other user's lines become the base and their stamp the known one, as if this chart
        // had been opened after that save. Both must move together: with the old stamp the next
        // claim would clash again, and with the old base their changes would be taken for this
        // user's.
        m_opened[afterWashing] = theirs;
        // writeSide takes its copy from m_stamps on the next pass, so setting the argument alone
        // would not be enough.
        m_stamps[afterWashing] = savedBy;
        stamp = savedBy;
        // The other chart save posted the header as well; this one writes only the header
        // fields it changed.
        if (m_editor.Qry_Template().state() == ClientDataSet::State::Edit)
            m_editor.headerStamp() = qelvo::ado::RecordVersions::Read(
                connection, QString::fromLatin1(TSizeFrm::HeaderStampKind), m_editor.SheetMID);
        return true;
    };
    return ClaimStampOrAsk(
        connection, StampKind, SideStampKey(m_editor.SheetMID, afterWashing), stamp, services.data.cUserCode,
        u"尺寸表"_s, ask, [this] { reloadChart(); },
        mergeable ? std::function<bool(const qelvo::ado::RecordStamp &)>(merge) : nullptr);
}

QString SizeChartTab::MergeQuestion(const qelvo::ado::RecordStamp &savedBy)
{
    return qelvo::ado::RecordVersions::SavedByOtherText(u"尺寸表"_s, savedBy) +
           u"本次保存未写入。\r\n对方与您修改的不是同一行：是否合并双方的修改后保存？"
           u"\r\n(选择\"否\"可重新载入或继续编辑)"_s;
}

// Ends the edit in favour of what is stored; unsaved lines are lost.
void SizeChartTab::reloadChart()
{
    // The other user's chart save may have posted the header too: both come back as stored.
    m_editor.reloadSheet();
    // Loads here just when reloadSheet has left the chart unloaded, which avoids reading it twice.
    if (!m_editor.SizeChartLoaded)
        LoadSizeChart();
    SetSizeChartEditState(true);
}

// Each washing side has a key of its own, so two users can save the chart lines of different sides
// without a clash.
QString SizeChartTab::SideStampKey(const QString &sheet, bool afterWashing)
{
    return qelvo::ado::RecordVersions::SizeChartSideKey(sheet, afterWashing);
}

// Drops the edit by reading the chart again, which also brings fresh stamps and a fresh merge
// base. A header being inserted is not cancelled, since it has no stored record to go back to.
void SizeChartTab::ToolButton28Click()
{
    ClientDataSet &header = m_editor.Qry_Template();
    // Done before the load, because LoadSizeChart sets the inch box from the header and would
    // otherwise show the value being dropped.
    if (header.state() == ClientDataSet::State::Edit)
        header.cancel();
    LoadSizeChart();
    ShowSizeBands(!m_incrementMode);
    SetSizeChartEditState(true);
}

// Runs each time a page is shown, so templates changed elsewhere turn up without reopening the
// editor.
void SizeChartTab::LoadSizeTemplates()
{
    DataSetOrStop(
        *m_templates,
        m_templates->open(u"SELECT * FROM JqSizeTemplete WHERE cBranchCode = ? ORDER BY cType, iSerialNo"_s,
                          QVariantList{fixedBranch()}));
    const qelvo::ado::StoredProcedures::Selection selection =
        qelvo::ado::StoredProcedures::searchType({fixedBranch(), m_editor.Ary_Txt.value(56)});
    DataSetOrStop(*m_templateTypes, m_templateTypes->open(selection.sql, selection.values));
    // Filling the tree can change its current item, and each change would run dxDBTreeView3Click
    // and set a filter nobody chose.
    const QSignalBlocker quiet(m_templateTree);
    m_templateTree->fill(*m_templateTypes);
}

// Runs on a change of the current item, by keyboard as well as by mouse. There may be no item, for
// instance after the tree is emptied.
void SizeChartTab::dxDBTreeView3Click()
{
    const QTreeWidgetItem *item = m_templateTree->currentItem();
    if (!item || !m_templates->isActive())
        return;
    const QString category = item->text(0);
    // The filter outlives this call, so it holds its own copy of the category. The match is exact:
    // the tree's text must equal cType.
    m_templates->setFilter(
        [category](const qelvo::ado::Recordset &row) { return row.field(u"cType"_s).toText() == category; });
}

// The values come through a function from field name to value, so the same code serves a data set
// row and a ticked line of the template window. The caller refreshes the model, once after the
// last line.
void SizeChartTab::appendTemplateLine(const std::function<QVariant(const QString &)> &value)
{
    SizeChartCommands::AppendTemplateLine(chosenModel()->lines, value, NewGuidText());
}

// With a current line the template is taken into that line; without one a new line is appended.
void SizeChartTab::cxGridDBTableView4CellDblClick()
{
    if (m_templates->recNo() < 0)
        return;
    SizeChartModel *model = chosenModel();
    const int line = currentLine();
    const auto value = [this](const QString &field) { return m_templates->field(field).value(); };
    if (line < 0) {
        appendTemplateLine(value);
    } else {
        SizeChartCommands::TakeTemplate(model->lines[line], value);
    }
    model->refresh();
    m_templatePopup->hide();
    chosenGrid()->setFocus();
}

void SizeChartTab::TBGetSizeClick()
{
    TSizeTemplateFrm templates(m_editor.services(), true, &m_editor);
    templates.setWindowTitle(command(u"TBGetSize"_s)->toolTip());
    if (templates.exec() != QDialog::Accepted)
        return;
    // The lambda may refer to picked because it is called before the loop moves on.
    for (const QVariantMap &picked : templates.tickedLines())
        appendTemplateLine([&picked](const QString &field) { return picked.value(field); });
    chosenModel()->refresh();
}

void SizeChartTab::ImageEnDBView1DblClick()
{
    if (m_editor.SheetMID.isEmpty() || m_pictures->recNo() < 0 ||
        m_pictures->field(u"iImage"_s).value().isNull())
        return;
    // The stored bytes are shown, not the label's picture, which LoadSizeChart has scaled down to
    // fit 160 by 200.
    ShowPictureBytes(m_pictures->field(u"iImage"_s).value().toByteArray(), m_editor.Ary_Txt.value(24));
}

// Put together at each call, as the base size box, the page and the inch box can change between
// two edits.
ChartGrading SizeChartTab::grading() const
{
    return {int(m_sizes.size()), BaseSizeIndex(), m_incrementMode, inchMode()};
}

// Writes to the line directly and not through setData, so lineEdited is not emitted again and the
// call does not loop. One line is repainted instead of a reset, which keeps the cursor where the
// user is typing.
void SizeChartTab::ApplyIncrements(SizeChartModel &model, int line)
{
    if (line < 0 || line >= model.lines.size())
        return;
    SizeChartCommands::FollowIncrements(model.lines[line], grading());
    model.refreshLine(line);
}

// The line is not checked here; it must be a valid row of the chosen side.
void SizeChartTab::ApplyGradingStep(int line, const QString &step)
{
    SizeChartModel *model = chosenModel();
    SizeChartCommands::GradeLine(model->lines[line], step, grading());
    model->refreshLine(line);
}

void SizeChartTab::ToolButton8Click()
{
    SizeChartModel *model = chosenModel();
    if (model->lines.isEmpty())
        return;
    // Commits the open cell before the question, so that the grading works on the value the user
    // sees.
    chosenGrid()->commitOpenEditor();
    const std::optional<QString> typed = askGradingStep();
    if (!typed)
        return;
    // Converted once, before the loop, so the chosen lines get the same step text.
    const QString step = DecimalTextToFraction(*typed, inchMode());
    for (int row : SizeChartCommands::ChosenLines(*chosenGrid(), model->lines))
        ApplyGradingStep(row, step);
}

// Copies the focused cell's value down through the lines below by SizeChartCommands::CopyDown,
// after a question that has its own wording for the cGrading column.
void SizeChartTab::ToolButton9Click()
{
    EditingTableView *view = chosenGrid();
    SizeChartModel *model = chosenModel();
    const int line = currentLine();
    if (line < 0)
        return;
    view->commitOpenEditor();
    const int column = view->currentIndex().column();
    const QString field = SizeChartModel::Columns().value(column);
    const bool grading = field == u"cGrading"_s;
    const SheetServices &services = m_editor.services();
    if (!services.askYesCancel(&m_editor, u"\r\n"_s + m_editor.Ary_Txt.value(grading ? 77 : 76)))
        return;
    // The focused column's place among the shown ones: "序号", "尺寸分类", "中文" and "单位" are
    // never copied.
    const QHeaderView *header = view->horizontalHeader();
    // Counts shown columns to the left of the focused one. With the usual layout cDesc has 2
    // before it and is let through, cPositionCN has 3 and cUnit 4 and both stop, and cFb has 5 and
    // goes on. The rule works by place, not by field: showing or hiding one of the front columns
    // changes what it stops.
    int shownBefore = 0;
    for (int visual = 0; visual < header->visualIndex(column); ++visual)
        if (!header->isSectionHidden(header->logicalIndex(visual)))
            ++shownBefore;
    if (shownBefore != 2 && shownBefore <= 4)
        return;
    // The local flag hides the method of the same name, hence this->.
    SizeChartCommands::CopyDown(model->lines, line, field, this->grading());
    model->refresh();
    // The reset has cleared the cursor; it goes back to the cell that was copied from.
    view->setCurrentIndex(model->index(line, column));
}

// Appends the lines of a workbook to the before-washing side and stores that side straight away.
// It works on m_before whatever side was chosen last, and so does not use saveSide, which follows
// EditingBeforeWashing and may write the header too.
void SizeChartTab::ToolButton30Click()
{
    TSysMgr &sys = m_editor.services().sys;
    if (m_editor.command(u"tbSave"_s)->isEnabled())
        sys.RefuseWith(m_editor.Ary_Txt.value(1));
    // An enabled chart save button means unsaved lines, which this save would otherwise store
    // along with the imported ones.
    if (command(u"ToolButton27"_s)->isEnabled())
        sys.RefuseWith(m_editor.Ary_Txt.value(38));
    if (!m_editor.Qry_Template().isActive())
        sys.RefuseWith(m_editor.Ary_Txt.value(39));
    if (m_editor.SheetMID.isEmpty())
        sys.RefuseWith(m_editor.Ary_Txt.value(4));
    m_editor.CheckSubTableEditable(SizeChartKind);
    const QString path = chooseFile ? chooseFile() : QString();
    if (path.isEmpty())
        return;
    Spreadsheet book;
    if (!book.open(path) || !book.activate(1)) {
        sys.ErrorMSNPop(book.errorText());
        return;
    }
    const int last = m_before->lines.isEmpty() ? 0 : m_before->lines.last().value(u"iSerialNo"_s).toInt();
    const SizeChartReading reading = ReadChartLines(book, m_sizes, last, inchMode());
    // Checked before a line is added, so a refused workbook leaves the chart unchanged.
    if (!reading.refusal.isEmpty())
        sys.RefuseWith(reading.refusal);
    // The increment mode is fixed at false here, so the import gives the same result on either
    // page.
    const ChartGrading sizes{int(m_sizes.size()), BaseSizeIndex(), false, inchMode()};
    for (QVariantMap line : reading.lines) {
        SizeChartCommands::FollowIncrements(line, sizes);
        m_before->lines << line;
    }
    m_before->refresh();
    // The before-washing side is stored at once, in one transaction: a failure keeps its rows.
    qelvo::ado::Connection &connection = m_editor.services().data.ADOConnection1();
    ScopedTransaction transaction(connection, ScopedTransaction::Write, StopOnDatabaseError);
    qelvo::ado::RecordStamp stamp = m_stamps[false];
    // No merge is offered: a claim that is not Written ends the import before the rows are
    // replaced.
    if (claimSide(connection, false, stamp, false) != StampClaim::Written)
        return;
    SizeChartStore::SaveSide(connection, m_editor.SheetMID, m_before->lines, m_sizes, false, m_sizesPastChart,
                             true);
    transaction.commit();
    // Taken over after the commit, as in writeSide, so the next save or merge starts from the
    // imported state.
    m_stamps[false] = stamp;
    m_opened[false] = m_before->lines;
}
