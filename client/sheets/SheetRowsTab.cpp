/*
 * Takes a list of sheet rows through reading, editing and writing, with one data set shared by the
 * grid, the handlers and the stamp. showRows loads the rows; add and edit open a row and switch
 * the commands with SetEditState(false), and save or cancel switches them back. Save and delete
 * write through the stamp, which may reload the sheet and, for a save, hand over to keepTypedRow.
 */
#include "SheetRowsTab.h"

#include "ClientDataSet.h"
#include "DatabaseErrorStop.h"
#include "KeyText.h"
#include "SilentStop.h"
#include "TDataModule2.h"
#include "TSizeFrm.h"
#include "TSysMgr.h"
#include "platform/ado/Connection.h"

#include <QAction>
#include <QToolBar>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

// The stamp is built from m_setup and m_rows, so both must stay declared before m_stamp; the
// parameter setup is already moved from by then.
SheetRowsTab::SheetRowsTab(TSizeFrm &editor, QWidget *page, Setup setup)
    : QObject(page), m_editor(editor), m_setup(std::move(setup)), m_rows(new ClientDataSet(this)),
      m_stamp(editor, m_setup.table, m_setup.record, m_rows)
{
    m_rows->setObjectName(m_setup.dataSetName);
    m_rows->setConnection(&editor.services().data.ADOConnection1());
    m_bar = new QToolBar(page);
    m_bar->setObjectName(m_setup.toolBarName);
    m_bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    const QStringList captions{u"新增"_s, u"编辑"_s, u"删除"_s, u"保存"_s, u"取消"_s};
    const QList<void (SheetRowsTab::*)()> handlers{&SheetRowsTab::addClick, &SheetRowsTab::editClick,
                                                   &SheetRowsTab::deleteClick, &SheetRowsTab::saveClick,
                                                   &SheetRowsTab::cancelClick};
    // Caption, object name and handler are matched by position, so commandNames needs five entries
    // in this order.
    for (int position = 0; position < captions.size(); ++position) {
        QAction *action = m_bar->addAction(captions.at(position));
        action->setObjectName(m_setup.commandNames.at(position));
        connect(action, &QAction::triggered, this, [this, handler = handlers.at(position)] {
            RunUserOperation([this, handler] { (this->*handler)(); });
        });
    }
    m_grid = new DataSetGrid(m_rows, m_setup.gridName, m_setup.columns, page);
    m_layout = new QVBoxLayout(page);
    m_layout->setContentsMargins(2, 2, 2, 2);
    m_layout->addWidget(m_bar);
    m_layout->addWidget(m_grid, 1);
}

SheetRowsTab::~SheetRowsTab() = default;

QAction *SheetRowsTab::command(const QString &name) const
{
    return m_bar->findChild<QAction *>(name);
}

QAction *SheetRowsTab::command(int position) const
{
    return command(m_setup.commandNames.at(position));
}

bool SheetRowsTab::browsing() const
{
    // Save's enabled state is the only record of the mode: SetEditState(true) disables position 3,
    // so this gives true. A new action starts enabled, so before the first SetEditState call it
    // gives false.
    return !command(3)->isEnabled();
}

void SheetRowsTab::showRows()
{
    if (m_editor.SheetMID.isEmpty()) {
        m_rows->close();
        return;
    }
    // The stamp is read before the rows: a write by another user in between leaves it too old,
    // which the next save notices. Read afterwards, a new stamp would cover old rows.
    m_stamp.read();
    DataSetOrStop(*m_rows, m_rows->open(u"SELECT * FROM %1 WHERE LID = ? ORDER BY %2"_s.arg(m_setup.table,
                                                                                            m_setup.order),
                                        QVariantList{m_editor.SheetMID}));
    m_stamp.rowsRead();
    m_grid->arrangeColumns();
}

void SheetRowsTab::SetEditState(bool browse)
{
    for (int position = 0; position < 3; ++position)
        command(position)->setEnabled(browse);
    command(3)->setEnabled(!browse);
    command(4)->setEnabled(!browse);
    m_grid->setEditTriggers(browse
                                ? QAbstractItemView::NoEditTriggers
                                : QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                      QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
    if (m_setup.locksEditor) {
        m_editor.AllowTabChange = browse;
        m_editor.ToolBar1()->setEnabled(browse);
    }
    stateChanged(browse);
}

void SheetRowsTab::ensureOpen()
{
    // The condition matches no row but still gives the data set its fields, which a new row needs.
    if (!m_rows->isActive())
        DataSetOrStop(*m_rows, m_rows->open(u"SELECT * FROM %1 WHERE 1 = 0"_s.arg(m_setup.table)));
}

void SheetRowsTab::appendRow()
{
    DataSetOrStop(*m_rows, m_rows->append());
    m_rows->setFieldValue(u"MID"_s, NewGuidText());
    m_rows->setFieldValue(u"LID"_s, m_editor.SheetMID);
    fillNewRow();
}

void SheetRowsTab::refuseWithoutRows()
{
    // The callers go on without a check, so they count on RefuseWith not returning.
    if (!m_rows->isActive() || m_rows->recordCount() == 0)
        m_editor.services().sys.RefuseWith(m_editor.Ary_Txt.value(34));
}

void SheetRowsTab::putIntoEdit()
{
    const ClientDataSet::State state = m_rows->state();
    if (state != ClientDataSet::State::Edit && state != ClientDataSet::State::Insert)
        DataSetOrStop(*m_rows, m_rows->edit());
}

void SheetRowsTab::addClick()
{
    m_editor.CheckSheetUnlocked();
    ensureOpen();
    prepareEdit();
    appendRow();
    SetEditState(false);
}

void SheetRowsTab::editClick()
{
    refuseWithoutRows();
    m_editor.CheckSheetUnlocked();
    prepareEdit();
    putIntoEdit();
    SetEditState(false);
}

void SheetRowsTab::deleteClick()
{
    refuseWithoutRows();
    const SheetServices &services = m_editor.services();
    if (m_editor.command(u"tbSave"_s)->isEnabled())
        services.sys.RefuseWith(m_editor.Ary_Txt.value(1));
    m_editor.CheckSheetUnlocked();
    if (!services.askYesNo(&m_editor, u"\r\n"_s + services.sys.DeletedConfirm()))
        return;
    // The key is taken while the row is still current, before the delete runs. No reload callback
    // is passed, so a refused delete puts nothing back.
    if (!m_stamp.write({m_stamp.deletedRow()}, [this] { DataSetOrStop(*m_rows, m_rows->deleteRecord()); }))
        return;
    services.sys.SuccessMSNPop(m_editor.Ary_Txt.value(29));
}

void SheetRowsTab::saveClick()
{
    ensureOpen();
    // A cell still being typed in hands over its text first.
    m_grid->commitOpenEditor();
    if (m_rows->recNo() >= 0) {
        // While the row is in edit, pendingRows counts it even if no value differs. beforePost
        // runs ahead of pendingRows so that its values are part of the compared row.
        putIntoEdit();
        beforePost();
        if (!m_stamp.write(
                m_stamp.pendingRows(), [this] { PostOrStop(*m_rows); }, [this] { keepTypedRow(); }))
            return;
    }
    SetEditState(true);
    m_editor.services().sys.SuccessMSNPop(m_editor.Ary_Txt.value(53));
}

void SheetRowsTab::keepTypedRow()
{
    // Still editing means the typed row was put back after the reload; otherwise the tab returns
    // to browsing.
    const bool editing = m_rows->isEditing();
    if (editing)
        prepareEdit();
    SetEditState(!editing);
}

void SheetRowsTab::cancelClick()
{
    // The open cell editor hands over its text first, so that cancel drops it with the row's other
    // changes.
    m_grid->commitOpenEditor();
    if (m_rows->isActive() && m_rows->recNo() >= 0) {
        putIntoEdit();
        m_rows->cancel();
    }
    SetEditState(true);
}
