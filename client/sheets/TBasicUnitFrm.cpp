#include "TBasicUnitFrm.h"

#include "ClientDataSet.h"
#include "DataSetGrid.h"
#include "DatabaseErrorStop.h"
#include "EditPanel.h"
#include "FormLanguage.h"
#include "KeyPreview.h"
#include "KeyText.h"
#include "ListEditBar.h"
#include "TDataModule2.h"
#include "TSysMgr.h"
#include "UserAccountStore.h"
#include "platform/ado/Connection.h"

#include <QLineEdit>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

TBasicUnitFrm::TBasicUnitFrm(SheetServices services, QWidget *parent)
    : QDialog(parent), m_services(std::move(services)), m_units(new ClientDataSet(this))
{
    setObjectName(u"BasicUnitFrm"_s);
    setWindowTitle(u"基本单位"_s);
    m_units->setObjectName(u"Qry_Unit"_s);
    m_units->setConnection(&m_services.data.ADOConnection1());
    m_bar = new ListEditBar(
        u"ToolBar1"_s, {u"Unit_Add"_s, u"Unit_Edit"_s, u"Unit_Delete"_s, u"Unit_Save"_s, u"Unit_Cancel"_s},
        {[this] { Unit_AddClick(); }, [this] { Unit_EditClick(); }, [this] { Unit_DeleteClick(); },
         [this] { Unit_SaveClick(); }, [this] { Unit_CancelClick(); }},
        this);
    m_grid = new DataSetGrid(m_units, u"cxGrid1DBTableView1"_s,
                             {{u"cUnitNo"_s, u"单位编号"_s, 110},
                              {u"cUnitName"_s, u"单位名称"_s, 130},
                              {u"cUnitMark"_s, u"符号"_s, 90}},
                             this);
    m_grid->setFilterRowVisible(true);
    m_panel = new EditPanel(u"Panel_Edit"_s, this);
    m_panel->addBox(u"cUnitNo"_s, u"单位编号："_s);
    m_panel->addBox(u"cUnitName"_s, u"单位名称："_s, true);
    m_panel->addBox(u"cUnitMark"_s, u"符号："_s);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(m_bar);
    layout->addWidget(m_grid, 1);
    layout->addWidget(m_panel);
    resize(400, 420);
    Ary_Txt = {u"无可操作内容"_s, u"记录保存成功"_s, u"记录删除成功"_s, u"单位名称不能为空,请输入"_s,
               u"已存在该单位名称,请重新输入"_s};
    const FormLanguage language = m_services.data.formLanguage();
    language.SetLanguagestr(Ary_Txt, int(Ary_Txt.size()), u"TBasicUnitFrm"_s);
    language.CreateFormEvent(this);
    KeyPreview::CloseOnEscape(this);
    setEditState(false);
    if (!m_services.data.bWriteLanguage)
        openUnits();
}

TBasicUnitFrm::~TBasicUnitFrm() = default;

void TBasicUnitFrm::openUnits()
{
    DataSetOrStop(*m_units, m_units->open(u"SELECT * FROM JqBasicUnit ORDER BY cUnitNo, cUnitName"_s));
}

void TBasicUnitFrm::setEditState(bool editing)
{
    m_bar->setBrowse(!editing);
    m_panel->setVisible(editing);
    m_grid->setEnabled(!editing);
}

void TBasicUnitFrm::Unit_AddClick()
{
    if (!m_units->isActive())
        openUnits();
    setEditState(true);
    m_units->append();
    m_units->setFieldValue(u"MID"_s, NewGuidText());
    m_units->setFieldValue(u"cBranchCode"_s, QString::fromLatin1(UserAccountStore::DefaultBranchCode));
    m_panel->load(*m_units);
    m_panel->box(u"cUnitNo"_s)->setFocus();
}

void TBasicUnitFrm::Unit_EditClick()
{
    if (m_units->recNo() < 0)
        m_services.sys.RefuseWith(Ary_Txt.value(0));
    setEditState(true);
    m_units->edit();
    m_panel->load(*m_units);
    m_panel->box(u"cUnitName"_s)->setFocus();
}

void TBasicUnitFrm::Unit_DeleteClick()
{
    if (m_units->recNo() < 0)
        m_services.sys.RefuseWith(Ary_Txt.value(0));
    if (!m_services.askYesCancel(this, u"\r\n"_s + m_services.sys.DeletedConfirm()))
        return;
    DataSetOrStop(*m_units, m_units->deleteRecord());
    m_services.sys.SuccessMSNPop(Ary_Txt.value(2));
}

void TBasicUnitFrm::Unit_SaveClick()
{
    QLineEdit *name = m_panel->box(u"cUnitName"_s);
    const auto refuse = [&](int message) {
        name->setFocus();
        m_services.sys.RefuseWith(Ary_Txt.value(message));
    };
    if (name->text().isEmpty())
        refuse(3);
    const QVariant others =
        ScalarOrStop(m_services.data.ADOConnection1(),
                     u"SELECT COUNT(*) FROM JqBasicUnit WHERE cUnitName = ? AND MID <> ?"_s,
                     QVariantList{name->text(), m_units->field(u"MID"_s).toText()});
    if (others.toInt() > 0)
        refuse(4);
    m_panel->store(*m_units);
    PostOrStop(*m_units);
    m_services.sys.SuccessMSNPop(Ary_Txt.value(1));
    setEditState(false);
}

void TBasicUnitFrm::Unit_CancelClick()
{
    m_units->cancel();
    setEditState(false);
}
