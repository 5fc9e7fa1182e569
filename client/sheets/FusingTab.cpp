#include "FusingTab.h"

#include "ChoiceDelegate.h"
#include "ClientDataSet.h"
#include "DatabaseErrorStop.h"
#include "SilentStop.h"
#include "TDataModule2.h"
#include "TPublicFrm.h"
#include "TSizeFrm.h"
#include "TypeTreePage.h"
#include "platform/ado/Connection.h"

#include <QAction>
#include <QToolBar>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString FusingRoot = u"FusingItem"_s;
const QString FusingCaption = u"粘朴事项"_s;

} // namespace

FusingTab::FusingTab(TSizeFrm &editor, QWidget *page)
    : SheetRowsTab(
          editor, page,
          {u"TemplateFusing"_s,
           u"iSerialNo"_s,
           u"Qry_Fusing"_s,
           u"ToolBar3"_s,
           {u"ToolButton39"_s, u"ToolButton40"_s, u"ToolButton41"_s, u"ToolButton42"_s, u"ToolButton43"_s},
           u"cxGrid6DBTableView1"_s,
           {{u"iSerialNo"_s, u"序号"_s, 50},
            {u"cType"_s, u"分类"_s, 110},
            {u"cName"_s, u"名称"_s, 140},
            {u"cMemo"_s, u"描述"_s, 260},
            {u"cMaker"_s, u"填写人"_s, 80},
            {u"tMakeDate"_s, u"填写时间"_s, 130}},
           true,
           u"粘朴事项"_s}),
      m_types(new ChoiceDelegate(true, this))
{
    QAction *pick = toolBar()->addAction(FusingCaption);
    pick->setObjectName(u"ToolButton45"_s);
    pick->setToolTip(FusingCaption);
    connect(pick, &QAction::triggered, this, [this] { RunUserOperation([this] { ToolButton45Click(); }); });
    SetEditState(true);
}

void FusingTab::cxTabSheet10Show()
{
    showRows();
    if (rows().isActive())
        grid()->setItemDelegateForColumn(rows().fieldIndex(u"cType"_s), m_types);
}

void FusingTab::LoadFusingTypes()
{
    qelvo::ado::Recordset names = SelectOrStop(
        editor().services().data.ADOConnection1(),
        u"SELECT DISTINCT c.cTypeName FROM JqNormalType c JOIN JqNormalType r ON c.PreMID = r.MID "
        "WHERE r.cTypeName = ? AND COALESCE(r.PreMID, '') = '' ORDER BY c.cTypeName"_s,
        QVariantList{FusingRoot});
    QStringList choices;
    for (names.moveFirst(); !names.isEof(); names.moveNext())
        choices << names.field(0).toText();
    m_types->setChoices(choices);
    if (rows().isActive())
        grid()->setItemDelegateForColumn(rows().fieldIndex(u"cType"_s), m_types);
}

void FusingTab::prepareEdit()
{
    LoadFusingTypes();
}

void FusingTab::fillNewRow()
{
    TDataModule2 &data = editor().services().data;
    rows().setFieldValue(u"iSerialNo"_s, rows().recordCount());
    rows().setFieldValue(u"cMaker"_s, data.cUserCode);
    rows().setFieldValue(u"tMakeDate"_s, data.ADOConnection1().serverTimeText());
}

void FusingTab::ToolButton45Click()
{
    editor().CheckSheetUnlocked();
    TPublicFrm picker(editor().services(), &editor());
    picker.iShowPage = TPublicFrm::CategoryTreePage;
    picker.sRootName = FusingRoot;
    picker.bShowSelList = true;
    picker.setWindowTitle(FusingCaption);
    if (picker.exec() != QDialog::Accepted)
        return;
    const QString category = picker.treePage().selectedText();
    for (const TypeTreePage::TickedItem &item : picker.treePage().tickedItems()) {
        ensureOpen();
        appendRow();
        rows().setFieldValue(u"cType"_s, category);
        rows().setFieldValue(u"cName"_s, item.name);
        rows().setFieldValue(u"cMemo"_s, item.remark);
        PostOrStop(rows());
    }
    if (!browsing() && rows().recNo() >= 0)
        DataSetOrStop(rows(), rows().edit());
}
