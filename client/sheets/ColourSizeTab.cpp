/*
 * Runs the tab on which a sheet's colours and sizes are edited. buildGrid loads the stored rows
 * into m_lines, ColourSizeModel shows them, and the toolbar and menu handlers change them in
 * memory until save writes everything in one transaction. ColourSizeLoaded keeps cxTabSheet8Show
 * from replacing the lines, so cancelling and a failed delete clear it before loading again.
 * m_stamp is read at loading and claimed at saving, which ties a save to the state that was
 * loaded. SetColourSizeEditState switches the buttons, the grid and the surrounding editor
 * together.
 */
#include "ColourSizeTab.h"

#include "BasicColourPage.h"
#include "BasicSizePage.h"
#include "BatchInsert.h"
#include "ClientDataSet.h"
#include "ColourSizeModel.h"
#include "DataSetGrid.h"
#include "DatabaseErrorStop.h"
#include "EditingTableView.h"
#include "MaterialLineSizeCounts.h"
#include "NeighbourWindows.h"
#include "SheetHeaderBoxes.h"
#include "SilentStop.h"
#include "TDataModule2.h"
#include "TPublicFrm.h"
#include "TSizeFrm.h"
#include "TSysMgr.h"
#include "TickColumnModel.h"
#include "platform/ado/Catalogs.h"
#include "platform/ado/Connection.h"
#include "platform/ado/Parameters.h"
#include "platform/ado/RecordVersions.h"
#include "platform/ado/ScopedTransaction.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int SizeChartKind = 0x4000;
QString text(const qelvo::ado::Recordset &rows, const char *field)
{
    return rows.field(QString::fromLatin1(field)).toText();
}

} // namespace

ColourSizeTab::ColourSizeTab(TSizeFrm &editor, QWidget *page)
    : QObject(page), m_editor(editor), m_colours(new ClientDataSet(this))
{
    m_colours->setObjectName(u"Qry_BasicColor"_s);
    m_colours->setConnection(&editor.services().data.ADOConnection1());
    m_bar = new QToolBar(page);
    m_bar->setObjectName(u"ToolBar_SizeColor"_s);
    m_bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    const QList<std::tuple<QString, QString, void (ColourSizeTab::*)()>> commands{
        {u"tbSizeColor_Add"_s, u"新增"_s, &ColourSizeTab::tbSizeColor_AddClick},
        {u"tbSizeColor_Edit"_s, u"编辑"_s, &ColourSizeTab::tbSizeColor_EditClick},
        {u"tbSizeColor_Delete"_s, u"删除"_s, &ColourSizeTab::tbSizeColor_DeleteClick},
        {u"tbSizeColor_Save"_s, u"保存"_s, &ColourSizeTab::tbSizeColor_SaveClick},
        {u"tbSizeColor_Cancel"_s, u"取消"_s, &ColourSizeTab::tbSizeColor_CancelClick}};
    // The handler is copied into the lambda, since the list it comes from is gone once the
    // constructor ends.
    for (const auto &[name, caption, handler] : commands) {
        QAction *action = m_bar->addAction(caption);
        action->setObjectName(name);
        connect(action, &QAction::triggered, this, [this, handler = handler] {
            // The handlers refuse or stop in the middle of their work; RunUserOperation is the
            // frame in which such a stop ends.
            RunUserOperation([this, handler = handler] { (this->*handler)(); });
        });
    }
    const auto menuButton = [this](const QString &name, const QString &caption, QMenu *menu) {
        auto *button = new QToolButton(m_bar);
        button->setObjectName(name);
        button->setText(caption);
        button->setMenu(menu);
        button->setPopupMode(QToolButton::InstantPopup);
        m_bar->addWidget(button);
    };
    m_sizeMenu = new QMenu(page);
    m_sizeMenu->setObjectName(u"Pop_GetSize"_s);
    m_colourMenu = new QMenu(page);
    m_colourMenu->setObjectName(u"Pop_SetColor"_s);
    // The two flags are reset and sizes: the second chooses between MenuAddClick and N_AddClick,
    // the first is passed on to it.
    const QList<std::tuple<QMenu *, QString, QString, bool, bool>> items{
        {m_sizeMenu, u"MenuAdd"_s, u"添加尺码"_s, false, true},
        {m_sizeMenu, u"MenuReset"_s, u"重置尺码"_s, true, true},
        {m_colourMenu, u"N_Add"_s, u"添加颜色"_s, false, false},
        {m_colourMenu, u"N_Reset"_s, u"重置颜色"_s, true, false}};
    for (const auto &[menu, name, caption, reset, sizes] : items) {
        QAction *item = menu->addAction(caption);
        item->setObjectName(name);
        connect(item, &QAction::triggered, this, [this, reset = reset, sizes = sizes] {
            RunUserOperation(
                [this, reset = reset, sizes = sizes] { sizes ? MenuAddClick(reset) : N_AddClick(reset); });
        });
    }
    menuButton(u"tbSizeColor_SetSize"_s, u"设置尺码"_s, m_sizeMenu);
    menuButton(u"tbSizeColor_SetColor"_s, u"设置颜色"_s, m_colourMenu);

    m_model = new ColourSizeModel(m_lines, this);
    connect(m_model, &ColourSizeModel::refused, this,
            [this](const QString &message) { m_editor.services().sys.WarningMSNPop(message); });
    m_grid = new EditingTableView(page);
    m_grid->setObjectName(u"cxGrid5"_s);
    m_grid->setToolTip(u"颜色尺码"_s);
    m_grid->setModel(m_model);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setColumnHidden(ColourSizeModel::SerialNo, true);
    m_grid->setColumnHidden(ColourSizeModel::ColourEn, true);
    m_grid->setColumnWidth(ColourSizeModel::Colour, 110);
    m_grid->setColumnWidth(ColourSizeModel::ColourNo, 80);
    m_grid->setColumnWidth(ColourSizeModel::Swatch, 80);
    m_grid->verticalHeader()->hide();
    // The colour name cell is not editable in the model, so a double click there opens no editor
    // and is free to open the popup.
    connect(m_grid, &QTableView::doubleClicked, this, [this](const QModelIndex &index) {
        if (index.column() == ColourSizeModel::Colour && m_model->editing())
            showColourPopup();
    });

    m_popup = new QFrame(page, Qt::Popup);
    m_popup->setObjectName(u"cxGroupBox_BasicColor"_s);
    m_popup->setFrameShape(QFrame::StyledPanel);
    m_popupGrid = new DataSetGrid(m_colours, u"cxGridDBTableView_BasicColor"_s,
                                  {{u"iSerialNo"_s, u"序号"_s, 45},
                                   {u"cColorNo"_s, u"色号"_s, 70},
                                   {u"cColor"_s, u"名称(中)"_s, 90},
                                   {u"cColorEN"_s, u"名称(英)"_s, 0},
                                   {u"iColType"_s, u"色谱"_s, 50}},
                                  m_popup);
    m_popupGrid->setCellColour([this](int row, const QString &field) {
        // An invalid QColor means no colour of its own; only the iColType cells are painted with
        // the colour they stand for.
        if (field.compare(u"iColType"_s, Qt::CaseInsensitive) != 0 || row < 0)
            return QColor();
        return BasicColourPage::ColourOf(m_colours->value(row, m_colours->fieldIndex(u"iColType"_s)));
    });
    connect(m_popupGrid, &DataSetGrid::rowDoubleClicked, this, &ColourSizeTab::colourPicked);
    auto *popupLayout = new QVBoxLayout(m_popup);
    popupLayout->setContentsMargins(2, 2, 2, 2);
    auto *popupCaption = new QLabel(u"基本颜色 (双击选择)"_s, m_popup);
    popupLayout->addWidget(popupCaption);
    popupLayout->addWidget(m_popupGrid);
    m_popup->installEventFilter(this);

    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(m_bar);
    layout->addWidget(m_grid, 1);
    // These two calls need the toolbar's actions, the model and the grid, so they come after all
    // of them. With no sizes yet, the first hides all 50 size columns.
    showSizeColumns();
    SetColourSizeEditState(true);
}

ColourSizeTab::~ColourSizeTab() = default;

// Finds an action by the object name given in the constructor, so a name changed there must be
// changed in the callers too.
QAction *ColourSizeTab::command(const QString &name) const
{
    return m_bar->findChild<QAction *>(name);
}

// Falls back to the last line when the grid has no current row: with three lines that is 2, and
// with no lines it is -1, which callers must test for.
int ColourSizeTab::currentLine() const
{
    const int row = m_grid->currentIndex().row();
    return row >= 0 && row < m_lines.lines.size() ? row : int(m_lines.lines.size()) - 1;
}

void ColourSizeTab::showSizeColumns()
{
    // The reset drops the current cell, so a caller that wants one selected sets it after this
    // method.
    m_model->refresh();
    for (int column = 1; column <= ColourSizeLines::MaxSizes; ++column) {
        // With three sizes, sections 5 to 7 are shown and 8 to 54 are hidden; the total in section
        // 55 is not touched.
        const int section = ColourSizeModel::FirstSize + column - 1;
        m_grid->setColumnHidden(section, column > m_lines.shownSizes());
        m_grid->setColumnWidth(section, 30);
    }
}

// Switches between browsing (true) and editing (false). The add button and the two menus are left
// alone, so lines, colours and sizes can also be added during an edit. Whether the save button is
// enabled serves N_AddClick and MenuAddClick as the sign that an edit is under way.
void ColourSizeTab::SetColourSizeEditState(bool browse)
{
    command(u"tbSizeColor_Edit"_s)->setEnabled(browse);
    command(u"tbSizeColor_Delete"_s)->setEnabled(browse);
    command(u"tbSizeColor_Save"_s)->setEnabled(!browse);
    command(u"tbSizeColor_Cancel"_s)->setEnabled(!browse);
    // During an edit the tab cannot be left and the editor's main toolbar is off, so the unsaved
    // lines stay in front of the user.
    m_editor.AllowTabChange = browse;
    m_editor.ToolBar1()->setEnabled(browse);
    // The model's flag and the grid's triggers change together: the flag decides which cells may
    // be edited, the triggers how an editor is opened.
    m_model->setEditing(!browse);
    m_grid->setEditTriggers(browse ? QAbstractItemView::NoEditTriggers
                                   : QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                         QAbstractItemView::AnyKeyPressed);
}

void ColourSizeTab::cxTabSheet8Show()
{
    // Lines already loaded may hold changes, so they are not read again until someone clears the
    // flag.
    if (m_editor.ColourSizeLoaded)
        return;
    m_lines = ColourSizeLines();
    m_pastSizes.clear();
    // A sheet without an ID has nothing stored to read; the grid is shown empty and the flag stays
    // false.
    if (m_editor.SheetMID.isEmpty()) {
        showSizeColumns();
        return;
    }
    buildGrid();
}

void ColourSizeTab::buildGrid()
{
    // Held in a named variable so that it lives until the method returns; an unnamed result would
    // be released at once.
    const std::shared_ptr<void> waiting = m_editor.services().neighbours.waitLoading();
    qelvo::ado::Connection &connection = m_editor.services().data.ADOConnection1();
    const QString sheet = m_editor.SheetMID;
    // The stamp before the rows, so that a save in between counts as one since the opening.
    m_stamp = qelvo::ado::RecordVersions::Read(connection, StampKind, sheet);
    if (m_editor.Qry_Template().recNo() >= 0) {
        qelvo::ado::Recordset sizes =
            SelectOrStop(connection, u"SELECT cSize FROM JqStyleSize WHERE LID = ? ORDER BY iSerialNo"_s,
                         QVariantList{sheet});
        // The first 50 sizes become columns and the rest go to m_pastSizes: 53 stored sizes give
        // 50 columns and 3 past ones, which writeSave puts back.
        for (sizes.moveFirst(); !sizes.isEof(); sizes.moveNext())
            (m_lines.shownSizes() < ColourSizeLines::MaxSizes ? m_lines.sizes : m_pastSizes)
                << text(sizes, "cSize");
        m_editor.warnPastSizes(m_lines.shownSizes(), int(m_pastSizes.size()), u"数量"_s);
    }
    // JqSize has a row per colour and size, and DISTINCT without the size folds these into one row
    // per line. The cup type is among the columns, so one colour with two cup types gives two
    // lines.
    qelvo::ado::Recordset colours = SelectOrStop(
        connection,
        u"SELECT DISTINCT cStyleNo, cStyleName, cStyleEn, cStyleMID, iSerialNo, cColorNo, cColor, cColorEn, "
        "iColType, cCupType FROM JqSize WHERE LID = ? ORDER BY iSerialNo, cColorNo, cColor"_s,
        QVariantList{sheet});
    if (colours.recordCount() > 0) {
        qelvo::ado::Recordset quantities = SelectOrStop(
            connection,
            u"SELECT DISTINCT iSerialNo, cColorNo, cColor, cCupType, cSize, fNum FROM JqSize WHERE LID = ?"_s,
            QVariantList{sheet});
        for (colours.moveFirst(); !colours.isEof(); colours.moveNext()) {
            ColourSizeLine &line = m_lines.appendLine();
            // Replaces the number that appendLine gave with the stored one, which the matching
            // below compares.
            line.serialNo = colours.field(u"iSerialNo"_s).value().toInt();
            line.colorNo = text(colours, "cColorNo");
            line.color = text(colours, "cColor");
            line.colorEn = text(colours, "cColorEn");
            line.colType = colours.field(u"iColType"_s).value();
            line.cup = text(colours, "cCupType");
            // All quantity rows are gone through again for each line. A row belongs to the line
            // only if serial number, colour number, colour name and cup type all agree.
            for (quantities.moveFirst(); !quantities.isEof(); quantities.moveNext()) {
                if (quantities.field(u"iSerialNo"_s).value().toInt() != line.serialNo ||
                    text(quantities, "cColorNo") != line.colorNo ||
                    text(quantities, "cColor") != line.color || text(quantities, "cCupType") != line.cup)
                    continue;
                const QString size = text(quantities, "cSize");
                // indexOf returns -1 for a size without a column, which makes column 0. With S, M,
                // L shown, M has index 1, so column 2 and quantities[1].
                const int column = int(m_lines.sizes.indexOf(size)) + 1;
                // Shown quantities are rounded to whole numbers, 12.5 to 13; those of past sizes
                // keep their stored value, as they are only written back.
                if (column > 0)
                    line.quantities[column - 1] = qRound(quantities.field(u"fNum"_s).value().toDouble());
                else if (m_pastSizes.contains(size))
                    line.pastQuantities.append({size, quantities.field(u"fNum"_s).value()});
            }
        }
        // Set only when colour rows were found; a sheet without any is read again at the next
        // showing.
        m_editor.ColourSizeLoaded = true;
    }
    // Must precede the choice of the current cell, which its model reset would undo.
    showSizeColumns();
    if (!m_lines.lines.isEmpty())
        m_grid->setCurrentIndex(m_model->index(0, ColourSizeModel::Colour));
}

// Fills the popup with the basic colours whose numbers no line uses yet.
void ColourSizeTab::RefreshColourPicker()
{
    const QStringList used = m_lines.colourNumbers();
    QString sql = u"SELECT * FROM JqBasicColor"_s;
    // NOT IN yields null for a null colour number and would drop that row; COALESCE keeps it in
    // the list. With no numbers in use the condition is left out, since its list would be empty.
    if (!used.isEmpty())
        sql += u" WHERE COALESCE(cColorNo, '') NOT IN (%1)"_s.arg(qelvo::ado::Placeholders(used.size()));
    sql += u" ORDER BY iSerialNo, cColorNo"_s;
    DataSetOrStop(*m_colours, m_colours->open(sql, QVariantList(used.cbegin(), used.cend())));
}

void ColourSizeTab::showColourPopup()
{
    if (currentLine() < 0)
        return;
    const QRect cell = m_grid->visualRect(m_model->index(currentLine(), ColourSizeModel::Colour));
    m_popup->resize(330, 220);
    // The popup is a window of its own, so the cell's corner has to be turned from viewport into
    // screen coordinates.
    m_popup->move(m_grid->viewport()->mapToGlobal(cell.bottomLeft()));
    m_popup->show();
}

// Puts the colour of the popup's current row into the current line; with no row or no line nothing
// changes.
void ColourSizeTab::colourPicked()
{
    const int line = currentLine();
    if (m_colours->recNo() < 0 || line < 0)
        return;
    ColourSizeLine &target = m_lines.lines[line];
    target.colorNo = m_colours->field(u"cColorNo"_s).toText();
    target.color = m_colours->field(u"cColor"_s).toText();
    target.colType = m_colours->field(u"iColType"_s).value();
    m_model->refreshLine(line);
    m_popup->hide();
    // This slot is connected without RunUserOperation, so the query, which may stop on a database
    // error, gets its own. The new query takes the picked colour off the list and brings back the
    // one it replaced.
    RunUserOperation([this] { RefreshColourPicker(); });
    m_grid->setFocus();
}

void ColourSizeTab::tbSizeColor_AddClick()
{
    // Checked before anything changes, so a refusal leaves the lines and the browsing state as
    // they were.
    m_editor.CheckSubTableEditable(SizeChartKind);
    RefreshColourPicker();
    m_lines.appendLine();
    m_model->refresh();
    // The current cell is set after the refresh; showColourPopup and colourPicked then work on the
    // new line.
    m_grid->setCurrentIndex(m_model->index(int(m_lines.lines.size()) - 1, ColourSizeModel::Colour));
    SetColourSizeEditState(false);
}

void ColourSizeTab::tbSizeColor_EditClick()
{
    if (m_lines.lines.isEmpty())
        m_editor.services().sys.RefuseWith(m_editor.Ary_Txt.value(34));
    m_editor.CheckSubTableEditable(SizeChartKind);
    RefreshColourPicker();
    SetColourSizeEditState(false);
}

// Deletes in browsing state and saves at once, without an edit in between. Removing the only line
// leaves nothing to save, so save refuses and the line comes back.
void ColourSizeTab::tbSizeColor_DeleteClick()
{
    const SheetServices &services = m_editor.services();
    if (m_lines.lines.isEmpty())
        services.sys.RefuseWith(m_editor.Ary_Txt.value(34));
    m_editor.CheckSubTableEditable(SizeChartKind);
    if (!services.askYesNo(&m_editor, u"\r\n"_s + services.sys.DeletedConfirm()))
        return;
    m_lines.removeLine(currentLine());
    m_model->refresh();
    // A refused or failed save brings the stored lines back.
    if (saveOrRebuild())
        services.sys.SuccessMSNPop(m_editor.Ary_Txt.value(29));
}

// Returns true when save ran to its end without being stopped.
bool ColourSizeTab::saveOrRebuild()
{
    if (RunUserOperation([this] { save(); }))
        return true;
    // Cleared before cxTabSheet8Show, which would otherwise return at once and leave the changed
    // lines in the grid.
    m_editor.ColourSizeLoaded = false;
    SetColourSizeEditState(true);
    cxTabSheet8Show();
    return false;
}

void ColourSizeTab::tbSizeColor_CancelClick()
{
    // Drops the deletion that a colour reset left waiting; otherwise the next save would carry it
    // out although the reset was cancelled.
    m_editor.PendingColourSql = nullptr;
    SetColourSizeEditState(true);
    m_editor.ColourSizeLoaded = false;
    cxTabSheet8Show();
}

// Takes the ticked basic colours as new lines, after the present ones or, with reset, in their
// place. Cancelling the dialog or ticking nothing leaves the lines untouched.
void ColourSizeTab::N_AddClick(bool reset)
{
    m_editor.CheckSubTableEditable(SizeChartKind);
    TPublicFrm dialog(m_editor.services(), &m_editor);
    dialog.iShowPage = TPublicFrm::BasicColoursPage;
    dialog.resize(350, 435);
    BasicColourPage &page = dialog.colourPage();
    page.okButton()->move(75, page.okButton()->y());
    page.cancelButton()->move(175, page.cancelButton()->y());
    // When adding, the dialog leaves out colours already in the lines, compared without case. A
    // reset replaces all lines, so it offers every colour.
    if (!reset) {
        const QStringList used = m_lines.colourNumbers();
        page.colourFilter = [used](const qelvo::ado::Recordset &row) {
            return !used.contains(row.field(u"cColorNo"_s).toText(), Qt::CaseInsensitive);
        };
    }
    if (dialog.exec() != QDialog::Accepted || page.Qry_BasicColor().recordCount() == 0)
        return;
    const QList<int> ticked = page.tickedRows();
    if (ticked.isEmpty())
        return;
    if (reset) {
        m_lines.lines.clear();
        const QString sheet = m_editor.SheetMID;
        // The sheet's JqsetFabric rows are not deleted yet: the command waits for writeSave and
        // shares its transaction, so cancelling loses nothing. The sheet ID is captured by value
        // because the command runs after this method has returned.
        m_editor.PendingColourSql = [sheet](qelvo::ado::Connection &connection) {
            ExecuteOrStop(connection, u"DELETE FROM JqsetFabric WHERE LID = ?"_s, QVariantList{sheet});
        };
    }
    const ClientDataSet &colours = page.Qry_BasicColor();
    for (int row : ticked) {
        // After a reset the list is empty, so the numbering starts at 1 again; otherwise it goes
        // on from the number of lines.
        ColourSizeLine &line = m_lines.appendLine();
        line.colorNo = colours.value(row, colours.fieldIndex(u"cColorNo"_s)).toString();
        line.color = colours.value(row, colours.fieldIndex(u"cColor"_s)).toString();
        line.colorEn = colours.value(row, colours.fieldIndex(u"cColorEN"_s)).toString();
        line.colType = colours.value(row, colours.fieldIndex(u"iColType"_s));
    }
    m_model->refresh();
    // A disabled save button means browsing, so the pick itself starts an edit; during an edit the
    // state is already right.
    if (!command(u"tbSizeColor_Save"_s)->isEnabled()) {
        RefreshColourPicker();
        SetColourSizeEditState(false);
    }
}

// Changes the size columns from the sizes ticked in the dialog and starts an edit if none is under
// way. m_pastSizes is left as it is; writeSave sorts out the past sizes that a pick has brought
// into view.
void ColourSizeTab::MenuAddClick(bool reset)
{
    m_editor.CheckSubTableEditable(SizeChartKind);
    TPublicFrm dialog(m_editor.services(), &m_editor);
    dialog.iShowPage = TPublicFrm::BasicSizesPage;
    if (dialog.exec() != QDialog::Accepted || dialog.sizePage().Qry_Size().recordCount() == 0)
        return;
    const QStringList picked = dialog.sizePage().tickedSizes();
    if (picked.isEmpty())
        return;
    m_lines.pickSizes(picked, reset);
    showSizeColumns();
    if (!command(u"tbSizeColor_Save"_s)->isEnabled()) {
        RefreshColourPicker();
        SetColourSizeEditState(false);
    }
}

void ColourSizeTab::tbSizeColor_SaveClick()
{
    m_editor.CheckSubTableEditable(SizeChartKind);
    save();
}

// Writes the lines, sizes and header in one transaction. It reports failure by stopping the
// operation, which is why saveOrRebuild wraps it in RunUserOperation.
void ColourSizeTab::save()
{
    // Moves a quantity still being typed into m_lines first; otherwise the save would miss it.
    m_grid->commitOpenEditor();
    const SheetServices &services = m_editor.services();
    // Past this test there is at least one line and one size, which writeSave needs when it takes
    // the first size.
    if (m_lines.lines.isEmpty() || m_lines.shownSizes() == 0)
        services.sys.RefuseWith(m_editor.Ary_Txt.value(65));
    m_editor.SizeChartLoaded = false;
    qelvo::ado::Connection &connection = services.data.ADOConnection1();
    ClientDataSet &header = m_editor.Qry_Template();
    {
        ScopedTransaction transaction(connection, ScopedTransaction::Write, StopOnDatabaseError);
        // The save posts the header too: both stamps, or nothing is written.
        qelvo::ado::RecordStamp stamp = m_stamp;
        // Both claims work on copies. m_stamp and the editor's header stamp are replaced after the
        // commit, so a save that fails leaves them as they were loaded.
        qelvo::ado::RecordStamp headerStamp = m_editor.headerStamp();
        const auto browse = [this] { SetColourSizeEditState(true); };
        // The header's stamp is claimed only if the first claim was written; if either is not, the
        // method returns before writeSave and the commit.
        if (m_editor.claimStamp(connection, StampKind, m_editor.SheetMID, stamp, u"颜色尺码"_s, browse) !=
                StampClaim::Written ||
            m_editor.claimStamp(connection, QString::fromLatin1(TSizeFrm::HeaderStampKind), m_editor.SheetMID,
                                headerStamp, m_editor.Ary_Txt.value(31), browse) != StampClaim::Written)
            return;
        // The header's row is read again when the transaction does not go through.
        if (!RunUserOperation([&] { writeSave(); })) {
            // The rollback comes before the requery, so the header is read as stored and not with
            // the values of the failed save.
            transaction.rollback();
            header.requery();
            // The inner RunUserOperation has ended the failure, so the stop is raised again for
            // the outer one; without it, saveOrRebuild would take the save as done.
            StopSilently();
        }
        transaction.commit();
        m_stamp = stamp;
        m_editor.headerStamp() = headerStamp;
    }
    // The waiting deletion went through with the commit and must not run again at the next save.
    m_editor.PendingColourSql = nullptr;
    SetColourSizeEditState(true);
    services.sys.SuccessMSNPop(m_editor.Ary_Txt.value(53));
}

// Replaces the sheet's stored sizes, quantities and colours by those in memory, then updates what
// depends on them. It opens no transaction of its own and relies on save to roll back when a step
// stops.
void ColourSizeTab::writeSave()
{
    const SheetServices &services = m_editor.services();
    qelvo::ado::Connection &connection = services.data.ADOConnection1();
    const QString sheet = m_editor.SheetMID;
    ExecuteOrStop(connection, u"DELETE FROM JqStyleSize WHERE LID = ?"_s, QVariantList{sheet});
    QList<QVariantList> sizes;
    for (int column = 1; column <= m_lines.shownSizes(); ++column)
        sizes << QVariantList{sheet, column, m_lines.sizes.at(column - 1)};
    // The sizes past the shown columns stay after them, unless a pick shows one now.
    QStringList past;
    for (const QString &size : std::as_const(m_pastSizes))
        if (!m_lines.sizes.contains(size))
            past << size;
    // Numbering goes on from the rows already listed: after 50 shown sizes, two past ones get 51
    // and 52.
    for (const QString &size : std::as_const(past))
        sizes << QVariantList{sheet, int(sizes.size()) + 1, size};
    InsertRowsInBatches(connection, u"JqStyleSize"_s, {u"LID"_s, u"iSerialNo"_s, u"cSize"_s}, sizes);
    ExecuteOrStop(connection, u"DELETE FROM JqSize WHERE LID = ?"_s, QVariantList{sheet});
    ExecuteOrStop(connection, u"DELETE FROM JqStyleColor WHERE LID = ?"_s, QVariantList{sheet});

    QList<QVariantList> quantities;
    QList<QVariantList> colours;
    for (const ColourSizeLine &line : std::as_const(m_lines.lines)) {
        // Each line writes a row for each shown size, with 0 for an empty cell: three lines and
        // four sizes give twelve rows. buildGrid finds the lines through these rows, so a line
        // without quantities survives too.
        for (int column = 1; column <= m_lines.shownSizes(); ++column)
            quantities << QVariantList{sheet,
                                       line.serialNo,
                                       line.colorNo,
                                       line.color,
                                       line.colorEn,
                                       line.colType,
                                       line.cup,
                                       m_lines.sizes.at(column - 1),
                                       line.quantity(column)};
        // A past size that a pick now shows already got its row in the loop above; writing the
        // kept quantity as well would store that size twice.
        for (const auto &[size, quantity] : line.pastQuantities)
            if (past.contains(size))
                quantities << QVariantList{sheet,      line.serialNo, line.colorNo,
                                           line.color, line.colorEn,  line.colType,
                                           line.cup,   size,          quantity};
        colours << QVariantList{sheet, line.serialNo, line.colorNo, line.color, line.colorEn};
    }
    // The column names must follow the order in which the loop above lists the values.
    InsertRowsInBatches(connection, u"JqSize"_s,
                        {u"LID"_s, u"iSerialNo"_s, u"cColorNo"_s, u"cColor"_s, u"cColorEn"_s, u"iColType"_s,
                         u"cCupType"_s, u"cSize"_s, u"fNum"_s},
                        quantities);
    InsertRowsInBatches(connection, u"JqStyleColor"_s,
                        {u"LID"_s, u"iSerialNo"_s, u"cColorNo"_s, u"cColor"_s, u"cColorEn"_s}, colours);

    // This step and the procedure after it receive only the sheet ID, not the lines, so the new
    // rows have to be in the tables first.
    WriteMaterialLineSizeCounts(connection, sheet);
    // The procedure reports failure through its return value, which is turned into a stop here so
    // that save rolls back.
    if (!connection.callProcedure(u"Sp_MaterialDemand"_s, QVariantList{sheet}))
        StopOnDatabaseError(connection);
    // The material lines' quantities changed under the materials tab's stamp.
    if (!qelvo::ado::RecordVersions::RaiseAny(connection, u"JqNeedMaterial"_s, sheet,
                                              services.data.cUserCode))
        StopOnDatabaseError(connection);

    ClientDataSet &header = m_editor.Qry_Template();
    // Fields are set in an editing state. A header already being edited stays so, and its other
    // open changes are posted along with these.
    if (header.state() == ClientDataSet::State::Browse)
        DataSetOrStop(header, header.edit());
    header.setFieldValue(u"fNum"_s, m_lines.sheetTotal());
    header.setFieldValue(u"cSize"_s, m_lines.sizeText());
    const QString base = m_editor.LayoutControl_Helper()->box(u"cStandardSize"_s)->text();
    // A standard size that is no longer among the sizes gives way to the first one: with S and L
    // left, M becomes S. The comparison ignores case, so m stays while M is there.
    if (!m_lines.sizes.contains(base, Qt::CaseInsensitive))
        header.setFieldValue(u"cStandardSize"_s, m_lines.sizes.first());
    PostOrStop(header);
    // The deletion left by a colour reset runs inside the transaction, so a failure here undoes
    // the rest of the save too.
    if (m_editor.PendingColourSql)
        m_editor.PendingColourSql(connection);
}
