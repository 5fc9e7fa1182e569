/*
 * Sets up the sheet-rows tab for the SewingProject table and marks its rows with user and server
 * time. The base class SheetRowsTab receives table, names and columns in one description. This
 * class adds a context menu that repeats the first three tool bar commands and fills in the maker
 * and modifier fields.
 */
#include "SewingProjectTab.h"

#include "ClientDataSet.h"
#include "TDataModule2.h"
#include "TSizeFrm.h"
#include "platform/ado/Connection.h"

#include <QAction>
#include <QMenu>
#include <QToolBar>

using namespace Qt::Literals::StringLiterals;

SewingProjectTab::SewingProjectTab(TSizeFrm &editor, QWidget *page)
    : SheetRowsTab(
          editor, page,
          {u"SewingProject"_s,
           u"cSerialNo, tMakeDate"_s,
           u"Qry_SewingProject"_s,
           u"ToolBar6"_s,
           {u"ToolButton17"_s, u"ToolButton18"_s, u"ToolButton19"_s, u"ToolButton20"_s, u"ToolButton21"_s},
           u"cxGrid8DBTableView1"_s,
           {{u"cSerialNo"_s, u"序号"_s, 60},
            {u"cDesc"_s, u"描述"_s, 360},
            {u"cMaker"_s, u"创建人"_s, 80},
            {u"tMakeDate"_s, u"创建时间"_s, 130},
            {u"cModifyMan"_s, u"修改人"_s, 80},
            {u"tModifyDate"_s, u"修改时间"_s, 130}},
           false,
           u"缝制工程"_s}),
      m_menu(new QMenu(page))
{
    m_menu->setObjectName(u"Popup_SewingProject"_s);
    const QStringList captions{u"新增(&N)"_s, u"编辑(&E)"_s, u"删除(&D)"_s};
    // Each menu item triggers the tool bar command at its own position, so the captions must keep
    // the order of the buttons: 0 is 新增, 1 is 编辑, 2 is 删除. A disabled command ignores the trigger.
    for (int position = 0; position < captions.size(); ++position)
        connect(m_menu->addAction(captions.at(position)), &QAction::triggered, command(position),
                &QAction::trigger);
    grid()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(grid(), &QWidget::customContextMenuRequested, this, [this](const QPoint &at) {
        // While the tool bar is hidden its commands are not offered by the menu either.
        if (toolBar()->isVisibleTo(grid()->parentWidget()))
            m_menu->popup(grid()->viewport()->mapToGlobal(at));
    });
    SetEditState(true);
}

void SewingProjectTab::cxTabSheet7Show()
{
    showRows();
}

void SewingProjectTab::fillNewRow()
{
    TDataModule2 &data = editor().services().data;
    rows().setFieldValue(u"cMaker"_s, data.cUserCode);
    rows().setFieldValue(u"tMakeDate"_s, data.ADOConnection1().serverTimeText());
}

void SewingProjectTab::beforePost()
{
    TDataModule2 &data = editor().services().data;
    rows().setFieldValue(u"cModifyMan"_s, data.cUserCode);
    rows().setFieldValue(u"tModifyDate"_s, data.ADOConnection1().serverTimeText());
}
