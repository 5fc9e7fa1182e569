/*
 * Runs two pages of the sheet editor: the material lines, which can be edited, and a list of the
 * material demand. Lines are read for the sheet's key into m_lines, shown through a chain of
 * models under a banded header, and written back through m_stamp, mostly by way of storeLines. The
 * toolbar and menu handlers switch between browsing and editing with SetMaterialEditState, and
 * cached updates let the user type into several lines before one save. The grid's current row and
 * the data set's current record follow each other, with m_rowsChanging and m_scrollDetached
 * holding back reactions during reloads. A picture beside the grid follows the current line.
 */
#include "MaterialsTab.h"

#include "BandedHeaderView.h"
#include "ButtonCellDelegate.h"
#include "ChoiceDelegate.h"
#include "ClientDataSet.h"
#include "ClientDataSetModel.h"
#include "DataSetGrid.h"
#include "DatabaseErrorStop.h"
#include "EditableColumnsModel.h"
#include "EditingTableView.h"
#include "FilePathExtRows.h"
#include "FirstColumnTexts.h"
#include "KeyText.h"
#include "MaterialLineSizeCounts.h"
#include "MessageFormat.h"
#include "NeighbourWindows.h"
#include "SheetMaterials.h"
#include "SilentStop.h"
#include "TDataModule2.h"
#include "TMaterialFrm.h"
#include "TSizeFrm.h"
#include "TSysMgr.h"
#include "TickColumnModel.h"
#include "UserAccountStore.h"
#include "platform/ado/Connection.h"

#include <QAction>
#include <QEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMenu>
#include <QPixmap>
#include <QSplitter>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int MaterialsKind = 0x8000;
constexpr int DetailBand = MaterialsTab::FirstSizeBand + MaterialsTab::SizeBands;

// Describes one column of the line grid. The order of the tables below is the order of the
// selected fields and of the grid columns alike, so an entry moved in a table moves in both. For
// the basic band the editable mark isn't consulted, since setBasicBandEditable decides there.
struct LineColumn
{
    const char *field;
    const char *caption;
    bool editable;
};

const LineColumn BasicColumns[] = {{"cTypeName", "类型", true},
                                   {"cMaterialNo", "物料编码", true},
                                   {"cOldMatNo", "旧编码", true},
                                   {"cMaterialName", "物料名称", true},
                                   {"cMatEHName", "英文名称", true},
                                   {"cReplaceNo", "代用物料编码", true},
                                   {"cReplaceName", "代用物料名称", true},
                                   {"cColorNo", "色号", true},
                                   {"cColor", "颜色", true},
                                   {"cSpecs", "规格1", true},
                                   {"cSpecs2", "规格2", true},
                                   {"cSpecs3", "规格3", true},
                                   {"cVairy", "成份1", true},
                                   {"cVariety2", "成份2", true},
                                   {"cCustMaterialNo", "客供编号", true},
                                   {"cWidth", "宽幅", true},
                                   {"cWidthUnit", "宽幅单位", true},
                                   {"cUnit", "单位", true},
                                   {"cPosition", "部位", true},
                                   {"cComeFrom", "物料来源", true},
                                   {"sCustName", "供应商", true},
                                   {"bComplexMat", "合成物料", true},
                                   {"cCuttingType_TBX", "裁片分类", true}};
const LineColumn SplitColumns[] = {{"cMatchColor", "分色", true},
                                   {"cclothColorNo", "成品色号", true},
                                   {"cclothColor", "成品颜色", true},
                                   {"cclothColorEn", "clothColor", true},
                                   {"cMatchSize", "分码", true}};
// The two stock columns are marked false and so can't be typed into, even while the lines are
// edited.
const LineColumn DetailColumns[] = {{"dUnitNum", "净用量", true},
                                    {"fAllNum", "数量", true},
                                    {"fPrice", "单价", true},
                                    {"cMoneyUnit", "币种", true},
                                    {"dRate", "损耗率", true},
                                    {"dRealNum", "总用量", true},
                                    {"iStockNum", "现有库存量", false},
                                    {"dMoneyNum", "金额", true},
                                    {"cAuditMan", "审 核 人", true},
                                    {"tAudittime", "审核日期", true},
                                    {"tMatMakeSureDate", "客户批核日期", true},
                                    {"SpareNum", "可用库存", false},
                                    {"cDesc", "说明", true}};
// The detail columns that hold numbers.
const QStringList MaterialNumberColumns{u"dUnitNum"_s, u"fAllNum"_s,  u"fPrice"_s,
                                        u"dRate"_s,    u"dRealNum"_s, u"dMoneyNum"_s};
// Selected behind the visible columns and kept in a hidden band, so the handlers can read and set
// them through m_lines.
const char *const KeyColumns[] = {"MID", "LID", "MLID", "cBranchCode", "iSerialNo", "cMatState", "IsTestMat"};
const int SizeCaptionTexts[] = {154, 155, 156};
const int SizeColumnWidths[] = {40, 50, 40};

// The four fields of one size, in the order buildGrid relies on: position 3 gives cSpec3, dNum3,
// iSizeNum3 and iCutNum3.
QStringList sizeFields(int position)
{
    const QString n = QString::number(position);
    return {u"cSpec"_s + n, u"dNum"_s + n, u"iSizeNum"_s + n, u"iCutNum"_s + n};
}

// The pieces per size: every save of the lines writes them from the sheet's quantities.
QStringList pieceFields()
{
    QStringList fields;
    // Index 2 is the iSizeNum field, so the list runs iSizeNum1, iSizeNum2 and so on up to
    // SizeBands.
    for (int position = 1; position <= MaterialsTab::SizeBands; ++position)
        fields << sizeFields(position).at(2);
    return fields;
}

// The select list shared by each query on the lines. buildGrid counts columns in this same order,
// so the two must change together. With 23 basic and 5 split fields, the first size starts at
// column 28 and the second at 32.
QString lineColumns()
{
    QStringList columns;
    for (const LineColumn &column : BasicColumns)
        columns << QString::fromLatin1(column.field);
    for (const LineColumn &column : SplitColumns)
        columns << QString::fromLatin1(column.field);
    for (int position = 1; position <= MaterialsTab::SizeBands; ++position)
        columns << sizeFields(position);
    for (const LineColumn &column : DetailColumns)
        columns << QString::fromLatin1(column.field);
    for (const char *key : KeyColumns)
        columns << QString::fromLatin1(key);
    return columns.join(u", "_s);
}

} // namespace

MaterialsTab::MaterialsTab(TSizeFrm &editor, QWidget *linesPage, QWidget *demandPage)
    : QObject(linesPage), m_editor(editor), m_lines(new ClientDataSet(this)),
      m_pictures(new ClientDataSet(this)), m_demand(new ClientDataSet(this)),
      m_stamp(editor, u"JqNeedMaterial"_s, u"面料与辅料"_s, m_lines, pieceFields())
{
    TDataModule2 &data = editor.services().data;
    m_lines->setObjectName(u"Qry_Cloth"_s);
    m_lines->setConnection(&data.ADOConnection1());
    m_pictures->setObjectName(u"Qry_MatPic"_s);
    // Bound to the picture connection when the form's language binds its queries.
    m_pictures->setTag(1);
    m_pictures->setConnection(&data.ADOConnection2());
    m_demand->setObjectName(u"Qry_Demand"_s);
    m_demand->setConnection(&data.ADOConnection1());

    m_bar = new QToolBar(linesPage);
    m_bar->setObjectName(u"ToolBar4"_s);
    m_bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // Pairs each button with its handler. The object names matter beyond the look, because
    // command() finds the actions by them.
    const QList<std::tuple<QString, QString, void (MaterialsTab::*)()>> commands{
        {u"Material_Insert"_s, u"  新增  "_s, &MaterialsTab::Material_InsertClick},
        {u"Material_Edit"_s, u"  编辑  "_s, &MaterialsTab::Material_EditClick},
        {u"Material_Delete"_s, u"删除"_s, &MaterialsTab::Material_DeleteClick},
        {u"Material_Save"_s, u"保存"_s, &MaterialsTab::Material_SaveClick},
        {u"Material_Cancel"_s, u"取消"_s, &MaterialsTab::Material_CancelClick}};
    for (const auto &[name, caption, handler] : commands) {
        QAction *action = m_bar->addAction(caption);
        action->setObjectName(name);
        // The member pointer is copied into the lambda, since the list it comes from is gone when
        // the constructor ends. Handlers run inside RunUserOperation because they call functions
        // that can end an operation midway, such as RefuseWith or DataSetOrStop.
        connect(action, &QAction::triggered, this, [this, handler = handler] {
            RunUserOperation([this, handler = handler] { (this->*handler)(); });
        });
    }
    m_menu = new QMenu(linesPage);
    m_menu->setObjectName(u"TBDownPopupMenu"_s);
    const QList<std::tuple<QString, QString, void (MaterialsTab::*)()>> items{
        {u"N9"_s, u"替换物料"_s, &MaterialsTab::N9Click},
        {u"MenuItem1"_s, u"追加物料"_s, &MaterialsTab::MenuItem1Click},
        {u"MenuItem2"_s, u"编辑物料"_s, &MaterialsTab::MenuItem2Click}};
    for (const auto &[name, caption, handler] : items) {
        QAction *item = m_menu->addAction(caption);
        item->setObjectName(name);
        connect(item, &QAction::triggered, this, [this, handler = handler] {
            RunUserOperation([this, handler = handler] { (this->*handler)(); });
        });
    }
    auto *dropDown = new QToolButton(m_bar);
    dropDown->setObjectName(u"TB_MatEdit"_s);
    dropDown->setText(u"替换/追加/编辑物料"_s);
    dropDown->setMenu(m_menu);
    dropDown->setPopupMode(QToolButton::InstantPopup);
    m_bar->addWidget(dropDown);

    // Rows the data set adds, removes or reads again move the grid's current row on their own
    // (told before the grid's model hears of them).
    const auto changing = [this](bool on) { return [this, on] { m_rowsChanging = on; }; };
    // Qt calls slots in the order they were connected, so these connections have to be made before
    // buildGrid puts a model on the same data set.
    connect(m_lines, &ClientDataSet::aboutToReset, this, changing(true));
    connect(m_lines, &ClientDataSet::reset, this, changing(false));
    connect(m_lines, &ClientDataSet::aboutToInsertRow, this, changing(true));
    connect(m_lines, &ClientDataSet::rowInserted, this, changing(false));
    connect(m_lines, &ClientDataSet::aboutToRemoveRow, this, changing(true));
    connect(m_lines, &ClientDataSet::rowRemoved, this, changing(false));
    buildGrid(linesPage);
    buildDemand(demandPage);
    auto *layout = new QVBoxLayout(linesPage);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(m_bar);
    layout->addWidget(m_splitter, 1);
    // The grid row is brought along on each change of record. The picture query is left out while
    // m_scrollDetached is set, and the code that set it asks for the picture itself once it is
    // done.
    connect(m_lines, &ClientDataSet::currentChanged, this, [this](int row) {
        showCurrentLine(row);
        if (!m_scrollDetached)
            RunUserOperation([this] { Qry_ClothAfterScroll(); });
    });
    // The line the user moves to becomes current; while the lines are edited it takes the
    // typing too, the line left keeping what was typed into it until the save.
    connect(m_grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current) {
                // Only a move made by the user should go on from here. A row equal to recNo()
                // means the data set is there already, which also ends the loop between grid and
                // data set.
                if (m_rowsChanging || !current.isValid() || current.row() == m_lines->recNo())
                    return;
                const bool editing = m_lines->state() != ClientDataSet::State::Browse;
                // Without cached updates the data set has no place to keep the typing of a line
                // that is left, so the record stays where it is.
                if (editing && !m_lines->cachedUpdates())
                    return;
                if (m_lines->moveTo(current.row()) && editing)
                    m_lines->edit();
            });
    // Needs the toolbar, the menu and the grid, hence its place at the end. The tab starts in
    // browse state.
    SetMaterialEditState(true);
}

MaterialsTab::~MaterialsTab() = default;

// Sets up the grid in the order data set, ClientDataSetModel, EditableColumnsModel, view, and then
// describes the columns band by band. The column numbers collected here in m_basicColumns,
// editable and numbers are positions in the select list of lineColumns().
void MaterialsTab::buildGrid(QWidget *page)
{
    m_splitter = new QSplitter(Qt::Horizontal, page);
    m_splitter->setObjectName(u"Splitter_MatPic"_s);
    m_grid = new EditingTableView(m_splitter);
    m_grid->setObjectName(u"cxGrid10"_s);
    m_picture = new QLabel(m_splitter);
    m_picture->setObjectName(u"ImageEnDBView2"_s);
    m_picture->setAlignment(Qt::AlignCenter);
    m_picture->setFrameShape(QFrame::StyledPanel);
    // A QLabel has no double-click signal, so eventFilter picks the event up.
    m_picture->installEventFilter(this);
    m_splitter->setStretchFactor(0, 1);
    m_splitter->setSizes({700, 160});

    m_model = new ClientDataSetModel(m_lines, this);
    m_editable = new EditableColumnsModel(this);
    m_editable->setSourceModel(m_model);
    m_bands = new BandedHeaderView(m_grid);
    m_bands->setObjectName(u"cxGrid9DBBandedTableView1"_s);
    m_grid->setHorizontalHeader(m_bands);
    m_bands->setDefaultSectionSize(80);
    m_grid->verticalHeader()->setDefaultSectionSize(m_grid->fontMetrics().height() + 6);
    m_grid->setModel(m_editable);
    // The bands address the selection's columns in its order; captions are kept by field.
    const bool described = m_lines->open(u"SELECT %1 FROM JqNeedMaterial WHERE 1 = 0"_s.arg(lineColumns()));
    int column = 0;
    // Appends one band and moves the shared counter on, so the calls must come in select order.
    // Basic columns are only noted in m_basicColumns; whether they accept typing is settled each
    // time editing starts.
    const auto band = [&](const QString &caption, const auto &columns, bool basic) {
        QList<int> numbers;
        for (const LineColumn &line : columns) {
            if (described)
                m_model->setHeaderData(column, Qt::Horizontal, QString::fromUtf8(line.caption));
            if (basic)
                m_basicColumns.insert(column);
            else if (line.editable)
                m_editable->editable.insert(column);
            numbers << column++;
        }
        m_bands->addBand(caption, numbers);
    };
    band(u"物料基础信息"_s, BasicColumns, true);
    band(u"分色处理"_s, SplitColumns, false);
    TSysMgr &sys = m_editor.services().sys;
    for (int position = 1; position <= SizeBands; ++position) {
        QList<int> numbers;
        // Of the four parts, the first two accept typing, the second must be a number, and the
        // last gets no caption and is hidden. For the first size that means columns 28 and 29 are
        // open, 29 is numeric and 31 is hidden.
        for (int part = 0; part < 4; ++part) {
            if (part < 3 && described)
                m_model->setHeaderData(column, Qt::Horizontal, sys.Text(SizeCaptionTexts[part]));
            // The pieces follow the sheet's quantities; every save of the lines writes them.
            if (part < 2)
                m_editable->editable.insert(column);
            if (part == 1)
                m_editable->numbers.insert(column);
            numbers << column++;
        }
        m_bands->addBand(QString(), numbers, false);
        m_bands->setColumnShown(numbers.last(), false);
    }
    // Taken before the band moves the counter on, so that a detail's position can be added to it:
    // dRate, at position 4, is column details + 4.
    const int details = column;
    band(u"详细信息"_s, DetailColumns, false);
    for (int detail = 0; detail < int(std::size(DetailColumns)); ++detail)
        if (MaterialNumberColumns.contains(QLatin1String(DetailColumns[detail].field)))
            m_editable->numbers.insert(details + detail);
    connect(m_editable, &EditableColumnsModel::refused, this,
            [this](const QString &message) { m_editor.services().sys.WarningMSNPop(message); });
    // Key columns take part in the count but stay out of sight and are not made editable.
    QList<int> keys;
    for (int k = 0; k < int(std::size(KeyColumns)); ++k)
        keys << column++;
    m_bands->addBand(QString(), keys, false);
    // One delegate serves both unit columns, so LoadUnitLists fills the choices of both at once. A
    // view doesn't own its delegates, which is why this object is made the parent.
    m_units = new ChoiceDelegate(true, this);
    if (described) {
        m_grid->setItemDelegateForColumn(m_lines->fieldIndex(u"cUnit"_s), m_units);
        m_grid->setItemDelegateForColumn(m_lines->fieldIndex(u"cWidthUnit"_s), m_units);
    }
    if (described)
        m_grid->setItemDelegateForColumn(
            m_lines->fieldIndex(u"cMaterialName"_s),
            new ButtonCellDelegate(
                [this] { RunUserOperation([this] { cxGrid9DBBandedTableView1cMaterialNameButtonClick(); }); },
                this));
    // The query was only needed for its fields, and the delegates above are placed by field index
    // while it is open. Rows come with LoadSheetMaterials.
    m_lines->close();
}

void MaterialsTab::buildDemand(QWidget *page)
{
    // The field names are matched against the SELECT * of TabSheet15Show, so they follow the
    // table's own spelling, cVairy and cComeForm included.
    m_demandGrid = new DataSetGrid(m_demand, u"cxGrid10DBTableView1"_s,
                                   {{u"cTypeName"_s, u"分类"_s, 70},
                                    {u"cMaterialNo"_s, u"物料编码"_s, 90},
                                    {u"cOldMatNo"_s, u"旧编码"_s, 70},
                                    {u"cMaterialName"_s, u"物料名称"_s, 110},
                                    {u"cMatEHName"_s, u"英文名称"_s, 80},
                                    {u"cColorNo"_s, u"色号"_s, 60},
                                    {u"cColor"_s, u"颜色"_s, 60},
                                    {u"cSpecs"_s, u"规格1"_s, 60},
                                    {u"cSpecs2"_s, u"规格2"_s, 60},
                                    {u"cSpecs3"_s, u"规格3"_s, 60},
                                    {u"cVairy"_s, u"成份1"_s, 60},
                                    {u"cVariety2"_s, u"成份2"_s, 60},
                                    {u"cGauzeNum"_s, u"纱支"_s, 50},
                                    {u"cUnit"_s, u"单位"_s, 50},
                                    {u"cCustMaterialNo"_s, u"客户料号"_s, 70},
                                    {u"cWidth"_s, u"宽幅"_s, 50},
                                    {u"cPosition"_s, u"部位"_s, 60},
                                    {u"cComeForm"_s, u"来源"_s, 60},
                                    {u"sCustName"_s, u"供应商"_s, 80},
                                    {u"dUnitNum"_s, u"净用量"_s, 60},
                                    {u"dDiscount"_s, u"损耗"_s, 50},
                                    {u"dNum"_s, u"件数"_s, 50},
                                    {u"dSum"_s, u"总用量"_s, 60},
                                    {u"dtotalMat"_s, u"发料量"_s, 60},
                                    {u"dHadOutNum"_s, u"已领数量"_s, 60},
                                    {u"dNotOutNum"_s, u"未领数量"_s, 60},
                                    {u"dPrice"_s, u"单价"_s, 50},
                                    {u"dAmount"_s, u"金额"_s, 60},
                                    {u"cMoneyUnit"_s, u"币种"_s, 50},
                                    {u"cRemark"_s, u"说明"_s, 90}},
                                   page);
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(m_demandGrid);
}

// Searches the toolbar first and then the menu; addAction made each action a child of one of them.
// The name must be one given in the constructor, because callers use the result without testing
// it.
QAction *MaterialsTab::command(const QString &name) const
{
    if (QAction *action = m_bar->findChild<QAction *>(name))
        return action;
    return m_menu->findChild<QAction *>(name);
}

// The key that the lines, sizes and demand rows carry in LID. It is empty while the editor has no
// sheet key, and the two show handlers then close their data sets instead of querying.
QString MaterialsTab::sheetKey() const
{
    return m_editor.SheetMID;
}

// Decides between the two ways of working: true lets the user type a material straight into the
// line, false makes them pick one in a dialog. The flag is asked for anew on each call.
bool MaterialsTab::freeEntry() const
{
    const SheetServices &services = m_editor.services();
    return FilePathExtRows(services.data.ADOConnection1(), services.sys).ReadSystemFlag(u"b8"_s, true);
}

// True only if the field is known, the grid accepts editing at all and the model allows that cell.
// With no current record recNo() can be negative, so row 0 is asked about instead.
bool MaterialsTab::cellEditable(const QString &field) const
{
    const int column = m_lines->fieldIndex(field);
    return column >= 0 && m_grid->editTriggers() != QAbstractItemView::NoEditTriggers &&
           m_editable->flags(m_editable->index(std::max(0, m_lines->recNo()), column))
               .testFlag(Qt::ItemIsEditable);
}

// The enabled Save button is itself the mark of edit state; no second flag has to be kept in step
// with it.
bool MaterialsTab::editingLines() const
{
    return command(u"Material_Save"_s)->isEnabled();
}

// Changes only the columns noted by buildGrid for the basic band. Split, size and detail columns
// keep the setting they were built with.
void MaterialsTab::setBasicBandEditable(bool editable)
{
    for (int column : std::as_const(m_basicColumns)) {
        if (editable)
            m_editable->editable.insert(column);
        else
            m_editable->editable.remove(column);
    }
}

void MaterialsTab::LoadUnitLists()
{
    // COALESCE turns a null name into an empty one, so the condition drops both and the list holds
    // no blank choice.
    m_units->setChoices(FirstColumnTexts(SelectOrStop(
        m_editor.services().data.ADOConnection1(),
        u"SELECT cUnitName FROM JqBasicUnit WHERE COALESCE(cUnitName, '') <> '' ORDER BY cUnitNo, cUnitName"_s,
        {})));
}

QStringList MaterialsTab::unitChoices() const
{
    return m_units->choices();
}

// Prepares the lines page for the current sheet: unit choices, size bands, then the lines. All
// size bands are hidden first, or a sheet with fewer sizes would still show those of the sheet
// before it.
void MaterialsTab::TabSheet14Show()
{
    LoadUnitLists();
    for (int position = 1; position <= SizeBands; ++position)
        m_bands->setBandVisible(FirstSizeBand + position - 1, false);
    if (sheetKey().isEmpty()) {
        m_lines->close();
        m_pictures->close();
        // With the lines closed this finds no material and just clears the picture.
        Qry_ClothAfterScroll();
        return;
    }
    qelvo::ado::Recordset sizes = SelectOrStop(
        m_editor.services().data.ADOConnection1(),
        u"SELECT cSize FROM JqStyleSize WHERE LID = ? ORDER BY iSerialNo"_s, QVariantList{sheetKey()});
    int position = 0;
    // Sizes take the bands in the order of iSerialNo, so three sizes use FirstSizeBand to
    // FirstSizeBand + 2. Sizes beyond SizeBands get no band.
    for (sizes.moveFirst(); !sizes.isEof() && position < SizeBands; sizes.moveNext()) {
        const int band = FirstSizeBand + position++;
        m_bands->setBandCaption(band, sizes.field(u"cSize"_s).toText());
        m_bands->setBandVisible(band, true);
    }
    LoadSheetMaterials();
}

// Moves the grid to the data set's record and keeps the column the user is in. A negative row
// gives an invalid index and changes nothing.
void MaterialsTab::showCurrentLine(int row)
{
    const QModelIndex index = m_editable->index(row, std::max(0, m_grid->currentIndex().column()));
    if (!index.isValid() || index.row() == m_grid->currentIndex().row())
        return;
    // Blocking the selection model keeps currentRowChanged from sending the move back to the data
    // set. The view doesn't hear of the change either, so it has to be repainted by hand.
    const QSignalBlocker quiet(m_grid->selectionModel());
    m_grid->setCurrentIndex(index);
    m_grid->viewport()->update();
}

void MaterialsTab::sizeSizeColumns()
{
    for (int band = FirstSizeBand; band < FirstSizeBand + SizeBands; ++band) {
        // Asks the header for the band's column numbers. The fourth column is hidden and gets no
        // width.
        const QList<int> columns = m_bands->bandColumns(band);
        for (int part = 0; part < 3; ++part)
            m_bands->resizeSection(columns.at(part), SizeColumnWidths[part]);
    }
}

// Reads the sheet's lines afresh. The stamp is read before the query and told of the rows after
// it, so both belong to the same load, and a later write through m_stamp rests on them.
void MaterialsTab::LoadSheetMaterials()
{
    m_stamp.read();
    m_scrollDetached = true;
    const bool opened =
        m_lines->open(u"SELECT %1 FROM JqNeedMaterial WHERE LID = ? ORDER BY iSerialNo"_s.arg(lineColumns()),
                      QVariantList{sheetKey()});
    // Reset before the result is checked, because DataSetOrStop may leave the method, and a flag
    // still set would keep the picture from following the lines.
    m_scrollDetached = false;
    DataSetOrStop(*m_lines, opened);
    m_stamp.rowsRead();
    sizeSizeColumns();
    Qry_ClothAfterScroll();
}

// The common way to write lines: the caller's own write comes first, then the size counts of the
// whole sheet, both inside one m_stamp.write. The counts must come second because they are worked
// out for the lines as just written. False means the write didn't go through, and the caller has
// to deal with what is still typed.
bool MaterialsTab::storeLines(const SheetTabStamp::RowChanges &changes, const std::function<void()> &write,
                              const std::function<void()> &afterReload)
{
    return m_stamp.write(
        changes,
        [this, &write] {
            write();
            WriteMaterialLineSizeCounts(m_editor.services().data.ADOConnection1(), sheetKey());
        },
        afterReload);
}

void MaterialsTab::reloadKeepingLine()
{
    // The key is taken before the reload replaces the rows. After a material was exchanged this is
    // already the line's new MID, so the same line is found again. If there was no current line,
    // or it is gone, the position left by the reload stays.
    const QString line =
        m_lines->isActive() && m_lines->recNo() >= 0 ? m_lines->field(u"MID"_s).toText() : QString();
    LoadSheetMaterials();
    if (!line.isEmpty() && m_lines->locate({u"MID"_s}, {line}))
        Qry_ClothAfterScroll();
}

// Gives the data set its fields, so that a line can be appended even if the page was never loaded.
// Lines that are already open are left as they are.
void MaterialsTab::openEmptyLines()
{
    if (m_lines->isActive())
        return;
    m_scrollDetached = true;
    const bool opened = m_lines->open(u"SELECT %1 FROM JqNeedMaterial WHERE 1 = 0"_s.arg(lineColumns()));
    m_scrollDetached = false;
    DataSetOrStop(*m_lines, opened);
}

void MaterialsTab::TabSheet15Show()
{
    if (sheetKey().isEmpty()) {
        m_demand->close();
        return;
    }
    DataSetOrStop(
        *m_demand,
        m_demand->open(u"SELECT * FROM JqMaterialDemand WHERE LID = ? ORDER BY cTypeName DESC, cMaterialNo"_s,
                       QVariantList{sheetKey()}));
}

// Switches everything that depends on browsing or editing, including the editor's own toolbar and
// its permission to change tabs, so the user can't leave with lines half typed. Material_Insert
// isn't handled here; the handlers that start or end editing set it themselves.
void MaterialsTab::SetMaterialEditState(bool browse)
{
    command(u"Material_Edit"_s)->setEnabled(browse);
    command(u"Material_Delete"_s)->setEnabled(browse);
    command(u"Material_Save"_s)->setEnabled(!browse);
    command(u"Material_Cancel"_s)->setEnabled(!browse);
    m_grid->setSelectionBehavior(browse ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
    m_grid->setEditTriggers(browse ? QAbstractItemView::NoEditTriggers : QAbstractItemView::AllEditTriggers);
    m_editor.AllowTabChange = browse;
    m_editor.ToolBar1()->setEnabled(browse);
}

// Appends a line with its keys and leaves it in insert state; the caller still has to supply the
// material and save.
void MaterialsTab::Qry_ClothNewRecord()
{
    // Counted before append() adds the new row: with three lines present the new one gets
    // iSerialNo 4.
    const int lines = m_lines->recordCount();
    m_lines->append();
    m_lines->setFieldValue(u"MID"_s, NewGuidText());
    m_lines->setFieldValue(u"LID"_s, sheetKey());
    m_lines->setFieldValue(u"cBranchCode"_s, QString::fromLatin1(UserAccountStore::DefaultBranchCode));
    m_lines->setFieldValue(u"iSerialNo"_s, lines + 1);
    m_lines->setFieldValue(u"cMatchColor"_s, 0);
}

// Lets the user replace the line being edited by materials picked from the list. The line is first
// set aside and cancelled. If something was picked, it is dropped in the same write that adds the
// new lines; if not, it is put back as it was typed.
void MaterialsTab::cxGrid9DBBandedTableView1cMaterialNameButtonClick()
{
    if (!editingLines() || !m_lines->isActive() || m_lines->recNo() < 0)
        return;
    // The line is replaced by the picked materials only when some are added; until then
    // it is set aside with what was typed into it.
    const bool typedLine = m_lines->state() == ClientDataSet::State::Insert;
    const QString lineKey = m_lines->field(u"MID"_s).toText();
    QVariantMap typed;
    for (const QString &field : m_lines->fieldNames())
        typed.insert(field, m_lines->field(field).value());
    m_scrollDetached = true;
    // Taken back before the pending rows are collected, so that the replaced line isn't saved
    // along with the others.
    m_lines->cancel();
    int added = 0;
    int present = 0;
    // The picked lines and the line they replace go in one write over the tab's stamp.
    PickMaterials(
        sheetKey(), *m_lines, added, present, [this, typedLine, &lineKey](const std::function<void()> &add) {
            // The stamp has to know of each row the write touches: the other typed lines, and for
            // a stored line its removal, given as its key with no new content.
            SheetTabStamp::RowChanges changes = m_stamp.pendingRows();
            if (!typedLine)
                changes << SheetTabStamp::RowChange{lineKey, std::nullopt};
            return storeLines(changes, [this, typedLine, &lineKey, &add] {
                // What was typed into the other lines goes in with the picked ones.
                if (m_lines->cachedUpdates())
                    DataSetOrStop(*m_lines, m_lines->applyUpdates());
                add();
                if (!typedLine)
                    ExecuteOrStop(m_editor.services().data.ADOConnection1(),
                                  u"DELETE FROM JqNeedMaterial WHERE MID = ?"_s, QVariantList{lineKey});
            });
        });
    m_scrollDetached = false;
    if (added == 0) {
        // A new line is appended again and a stored one is found and reopened. Copying back all
        // fields restores the MID too, so the line keeps its key.
        if (typedLine)
            m_lines->append();
        else if (!m_lines->locate({u"MID"_s}, {lineKey}) || !m_lines->edit())
            return;
        for (auto value = typed.cbegin(); value != typed.cend(); ++value)
            m_lines->setFieldValue(value.key(), value.value());
        return;
    }
    // The other typed lines were applied in that write, so caching can end. Editing is resumed on
    // the freshly read lines.
    m_lines->setCachedUpdates(false);
    SetMaterialEditState(true);
    LoadSheetMaterials();
    startEditingWhenAllowed();
}

void MaterialsTab::startEditingWhenAllowed()
{
    // Enabled only in browse state, so an edit under way isn't started a second time.
    if (command(u"Material_Edit"_s)->isEnabled())
        Material_EditClick();
}

// With free entry, appends an empty line and starts editing. Otherwise the picked materials are
// written at once and the lines are read again before editing starts. In the second case nothing
// changes if no material was added.
void MaterialsTab::Material_InsertClick()
{
    m_editor.CheckSubTableEditable(MaterialsKind);
    openEmptyLines();
    const bool typed = freeEntry();
    setBasicBandEditable(typed);
    if (typed) {
        QString unit;
        QString widthUnit;
        // The units of the last line are carried over to the new one. They must be read before the
        // append, after which the new line would be the last. Without lines both stay empty and
        // aren't set.
        if (m_lines->recordCount() > 0) {
            const int last = m_lines->recordCount() - 1;
            unit = m_lines->value(last, m_lines->fieldIndex(u"cUnit"_s)).toString();
            widthUnit = m_lines->value(last, m_lines->fieldIndex(u"cWidthUnit"_s)).toString();
        }
        m_lines->setCachedUpdates(true);
        Qry_ClothNewRecord();
        // A typed line comes from no row of JqMaterial, so it gets a key of its own here.
        m_lines->setFieldValue(u"MLID"_s, NewGuidText());
        if (!unit.isEmpty())
            m_lines->setFieldValue(u"cUnit"_s, unit);
        if (!widthUnit.isEmpty())
            m_lines->setFieldValue(u"cWidthUnit"_s, widthUnit);
        command(u"Material_Insert"_s)->setEnabled(false);
        SetMaterialEditState(false);
        return;
    }
    int added = 0;
    int present = 0;
    PickMaterials(sheetKey(), *m_lines, added, present,
                  [this](const std::function<void()> &add) { return storeLines({}, add); });
    if (added == 0)
        return;
    LoadSheetMaterials();
    startEditingWhenAllowed();
}

// The handlers go on to use the current line right after this call, so they count on RefuseWith
// not returning. The same holds for refuseWhileEditing.
void MaterialsTab::refuseWithoutLines()
{
    if (!m_lines->isActive() || m_lines->recordCount() == 0)
        m_editor.services().sys.RefuseWith(m_editor.Ary_Txt.value(34));
}

void MaterialsTab::refuseWhileEditing()
{
    if (editingLines())
        m_editor.services().sys.RefuseWith(m_editor.Ary_Txt.value(74));
}

void MaterialsTab::Material_EditClick()
{
    refuseWithoutLines();
    m_editor.CheckSubTableEditable(MaterialsKind);
    // Caching must be on before editing begins: the row handler in the constructor lets the user
    // change lines during an edit only when it is.
    m_lines->setCachedUpdates(true);
    m_lines->edit();
    command(u"Material_Insert"_s)->setEnabled(false);
    SetMaterialEditState(false);
    // Without free entry the basic columns are locked, and just the split, size and detail columns
    // can be typed into.
    setBasicBandEditable(freeEntry());
}

// Removes the current line after a question to the user. A sheet with unsaved changes of its own,
// seen by its enabled save button, refuses first. This goes to m_stamp.write directly, so the size
// counts of the remaining lines aren't written again.
void MaterialsTab::Material_DeleteClick()
{
    refuseWithoutLines();
    const SheetServices &services = m_editor.services();
    if (m_editor.command(u"tbSave"_s)->isEnabled())
        services.sys.RefuseWith(m_editor.Ary_Txt.value(1));
    m_editor.CheckSubTableEditable(MaterialsKind);
    if (!services.askYesNo(&m_editor, u"\r\n"_s + services.sys.DeletedConfirm()))
        return;
    if (!m_stamp.write({m_stamp.deletedRow()}, [this] { DataSetOrStop(*m_lines, m_lines->deleteRecord()); }))
        return;
    Qry_ClothAfterScroll();
    services.sys.SuccessMSNPop(m_editor.Ary_Txt.value(29));
}

void MaterialsTab::Material_SaveClick()
{
    // Text still in an open cell editor isn't in the data set yet and would be missing from the
    // save.
    m_grid->commitOpenEditor();
    // Every line typed into since the edit began is written, with the pieces, in one go.
    const auto write = [this] {
        if (m_lines->cachedUpdates())
            DataSetOrStop(*m_lines, m_lines->applyUpdates());
        else
            PostOrStop(*m_lines);
    };
    // If nothing was written, the method ends here without a success message. keepTypedLines is
    // handed over to settle the buttons once the stamp has reloaded.
    if (!storeLines(m_stamp.pendingRows(), write, [this] { keepTypedLines(); }))
        return;
    m_lines->setCachedUpdates(false);
    command(u"Material_Insert"_s)->setEnabled(true);
    SetMaterialEditState(true);
    reloadKeepingLine();
    const SheetServices &services = m_editor.services();
    services.sys.SuccessMSNPop(m_editor.Ary_Txt.value(53));
    qelvo::ado::Connection &connection = services.data.ADOConnection1();
    // Runs after the lines are stored and reported as saved, so an error here is shown but doesn't
    // take the lines back.
    if (!connection.callProcedure(u"Sp_MaterialDemand"_s, QVariantList{sheetKey()}))
        StopOnDatabaseError(connection);
}

// Sets the tab's state after a save that ended in a reload. If nothing typed is left, it falls
// back to browsing by way of the cancel handler; otherwise the edit state is set again so that the
// user can go on with the remaining lines.
void MaterialsTab::keepTypedLines()
{
    if (m_lines->state() == ClientDataSet::State::Browse && !m_lines->hasPendingUpdates()) {
        Material_CancelClick();
        return;
    }
    command(u"Material_Insert"_s)->setEnabled(false);
    SetMaterialEditState(false);
    setBasicBandEditable(freeEntry());
}

void MaterialsTab::Material_CancelClick()
{
    const ClientDataSet::State state = m_lines->state();
    // With caching on, the typing in all lines is dropped, not just in the current one. Without it
    // there can be only the one open record to cancel.
    if (m_lines->cachedUpdates())
        m_lines->cancelUpdates();
    else if (state == ClientDataSet::State::Edit || state == ClientDataSet::State::Insert)
        m_lines->cancel();
    // Switched off after the cancel, since the test above depends on it.
    m_lines->setCachedUpdates(false);
    command(u"Material_Insert"_s)->setEnabled(true);
    SetMaterialEditState(true);
    // The cancel may have removed the current line or changed its material, so the picture is
    // fetched again.
    Qry_ClothAfterScroll();
}

// Sets the dialog up the same way for the three menu commands and runs it. True means that it was
// accepted and has a current material, so callers may read the fields of Qry_Mat without further
// tests.
bool MaterialsTab::runMaterialDialog(TMaterialFrm &dialog)
{
    dialog.setWindowTitle(m_editor.services().sys.Text(157));
    dialog.cxGroupBox3()->show();
    dialog.treeDoubleClickConfirms = false;
    // An optional callback that gets the dialog fully set up, just before exec() blocks.
    if (materialDialogShown)
        materialDialogShown(dialog);
    return dialog.exec() == QDialog::Accepted && dialog.Qry_Mat().isActive() && dialog.Qry_Mat().recNo() >= 0;
}

// Fills the current line from the stored material, read afresh by its key. The line must already
// be open for editing or inserting. If the material no longer exists, the operation ends without a
// message.
void MaterialsTab::copyMaterial(const QString &materialKey)
{
    qelvo::ado::Recordset material =
        SelectOrStop(m_editor.services().data.ADOConnection1(), u"SELECT * FROM JqMaterial WHERE MID = ?"_s,
                     QVariantList{materialKey});
    if (material.recordCount() == 0)
        StopSilently();
    CopyMaterialIntoLine(material, *m_lines);
}

// Adds one line at the end. With free entry it is left open for typing; otherwise one material is
// picked, written at once and the lines are read again.
void MaterialsTab::MenuItem1Click()
{
    refuseWhileEditing();
    m_editor.CheckSheetUnlocked();
    openEmptyLines();
    if (freeEntry()) {
        m_lines->setCachedUpdates(true);
        Qry_ClothNewRecord();
        m_lines->setFieldValue(u"MLID"_s, NewGuidText());
        setBasicBandEditable(true);
        command(u"Material_Insert"_s)->setEnabled(false);
        SetMaterialEditState(false);
        return;
    }
    TMaterialFrm dialog(m_editor.services(), &m_editor);
    dialog.iOpenAction = 1;
    if (!runMaterialDialog(dialog))
        return;
    const QString material = dialog.Qry_Mat().field(u"MID"_s).toText();
    Qry_ClothNewRecord();
    copyMaterial(material);
    // pendingRows() must see the new line, so it is called after the fields are set and before the
    // post. If the write fails, cancel() takes the appended line away again.
    if (!storeLines(m_stamp.pendingRows(), [this] { PostOrStop(*m_lines); })) {
        m_lines->cancel();
        return;
    }
    reloadKeepingLine();
    startEditingWhenAllowed();
}

// Puts another material into the current line while the line keeps its place. A material that
// FindMaterialInList already finds among the lines is refused before anything is changed.
void MaterialsTab::N9Click()
{
    refuseWhileEditing();
    refuseWithoutLines();
    m_editor.CheckSubTableEditable(MaterialsKind);
    TMaterialFrm dialog(m_editor.services(), &m_editor);
    if (!runMaterialDialog(dialog))
        return;
    const QString material = dialog.Qry_Mat().field(u"MID"_s).toText();
    const QString newNumber = dialog.Qry_Mat().field(u"cMaterialNo"_s).toText();
    const SheetServices &services = m_editor.services();
    if (FindMaterialInList(material, *m_lines))
        services.sys.RefuseWith(m_editor.Ary_Txt.value(68));
    // Read before copyMaterial overwrites it, as the closing message names both the old and the
    // new number.
    const QString oldNumber = m_lines->field(u"cMaterialNo"_s).toText();
    // The line keeps its row: the update finds it by the key it was read with.
    m_lines->edit();
    m_lines->setFieldValue(u"MID"_s, NewGuidText());
    m_lines->setFieldValue(u"LID"_s, sheetKey());
    m_lines->setFieldValue(u"cBranchCode"_s, QString::fromLatin1(UserAccountStore::DefaultBranchCode));
    copyMaterial(material);
    if (!storeLines(m_stamp.pendingRows(), [this] { PostOrStop(*m_lines); })) {
        m_lines->cancel();
        return;
    }
    services.sys.SuccessMSNPop(FormatMessage(m_editor.Ary_Txt.value(69), {oldNumber, newNumber}));
    reloadKeepingLine();
    startEditingWhenAllowed();
}

// Opens the material behind the current line in the dialog and then copies its stored values into
// the line again. Unlike a replacement, the line keeps its MID.
void MaterialsTab::MenuItem2Click()
{
    refuseWhileEditing();
    refuseWithoutLines();
    m_editor.CheckSheetUnlocked();
    const QString line = m_lines->field(u"MID"_s).toText();
    TMaterialFrm dialog(m_editor.services(), &m_editor);
    dialog.setMultiSelect(false);
    dialog.ListOnlyMaterial(m_lines->field(u"MLID"_s).toText());
    if (!runMaterialDialog(dialog))
        return;
    const QString material = dialog.Qry_Mat().field(u"MID"_s).toText();
    // The lines are read again after the dialog closes, so the copy goes onto their present state.
    // This moves the current record, hence the search by the key noted before; if the line has
    // gone meanwhile, the operation ends.
    LoadSheetMaterials();
    if (!m_lines->locate({u"MID"_s}, {line}))
        StopSilently();
    m_lines->edit();
    copyMaterial(material);
    if (!storeLines(m_stamp.pendingRows(), [this] { PostOrStop(*m_lines); })) {
        m_lines->cancel();
        return;
    }
    reloadKeepingLine();
}

// Shows the picture of the current line's material. The label is cleared first, so a line without
// material, without picture or with undecodable bytes shows nothing.
void MaterialsTab::Qry_ClothAfterScroll()
{
    m_picture->clear();
    const QString material =
        m_lines->isActive() && m_lines->recNo() >= 0 ? m_lines->field(u"MLID"_s).toText() : QString();
    if (material.isEmpty()) {
        m_pictures->close();
        return;
    }
    DataSetOrStop(*m_pictures, m_pictures->open(u"SELECT MID, iPicture FROM JqPicture WHERE LID = ?"_s,
                                                QVariantList{material}));
    // The picture is fitted to the label, but within 160 and 32 pixels each way: a label of 500 x
    // 120 gives a frame of 160 x 120, and one squeezed to 0 x 400 gives 32 x 160. The proportions
    // are kept inside that frame.
    QPixmap picture;
    if (m_pictures->recNo() >= 0 &&
        picture.loadFromData(m_pictures->field(u"iPicture"_s).value().toByteArray()))
        m_picture->setPixmap(
            picture.scaled(m_picture->size().boundedTo(QSize(160, 160)).expandedTo(QSize(32, 32)),
                           Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void MaterialsTab::ImageEnDBView2DblClick()
{
    if (sheetKey().isEmpty() || !m_pictures->isActive() || m_pictures->recNo() < 0)
        return;
    // Passes on the stored bytes rather than the pixmap in the label, which has been scaled.
    const QByteArray picture = m_pictures->field(u"iPicture"_s).value().toByteArray();
    if (picture.isEmpty())
        return;
    m_editor.services().neighbours.showPictures({picture}, m_lines->field(u"cMaterialName"_s).toText(),
                                                false);
}

bool MaterialsTab::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_picture && event->type() == QEvent::MouseButtonDblClick) {
        // Wrapped like the toolbar commands, as the double click is a user operation too.
        // Returning true ends the event here; other events go on to the base class.
        RunUserOperation([this] { ImageEnDBView2DblClick(); });
        return true;
    }
    return QObject::eventFilter(watched, event);
}
