#include "TCustomersFrm.h"

#include "ClientDataSet.h"
#include "DataSetGrid.h"
#include "DatabaseErrorStop.h"
#include "EditPanel.h"
#include "FormLanguage.h"
#include "KeyText.h"
#include "ListEditBar.h"
#include "SilentStop.h"
#include "TDataModule2.h"
#include "TSysMgr.h"
#include "UserAccountStore.h"
#include "platform/ado/Connection.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QLineEdit>
#include <QSplitter>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

TCustomersFrm::TCustomersFrm(SheetServices services, QWidget *parent)
    : QDialog(parent), m_services(std::move(services)), m_customers(new ClientDataSet(this)),
      m_addresses(new ClientDataSet(this))
{
    setObjectName(u"CustomersFrm"_s);
    setWindowTitle(u"客户信息"_s);
    m_customers->setObjectName(u"Qry_Customer"_s);
    m_addresses->setObjectName(u"Qry_CustInfo"_s);
    for (ClientDataSet *rows : {m_customers, m_addresses})
        rows->setConnection(&m_services.data.ADOConnection1());

    auto *customers = new QWidget(this);
    m_customerBar = new ListEditBar(u"ToolBar1"_s,
                                    {u"Customer_Add"_s, u"Customer_Edit"_s, u"Customer_Delete"_s,
                                     u"Customer_Save"_s, u"Customer_Cancel"_s},
                                    {[this] { Customer_AddClick(); }, [this] { Customer_EditClick(); },
                                     [this] { Customer_DeleteClick(); }, [this] { Customer_SaveClick(); },
                                     [this] { Customer_CancelClick(); }},
                                    customers);
    m_customerGrid = new DataSetGrid(m_customers, u"cxGrid1DBTableView1"_s,
                                     {{u"cCustNo"_s, u"客户编号"_s, 100},
                                      {u"cShortName"_s, u"客户名称"_s, 130},
                                      {u"cName"_s, u"客户名称(全称)"_s, 220}},
                                     customers);
    m_panel = new EditPanel(u"Panel_Customer"_s, customers);
    m_panel->addBox(u"cCustNo"_s, u"客户编号："_s, true);
    m_panel->addBox(u"cName"_s, u"客户名称(全称)："_s, true);
    m_panel->addBox(u"cShortName"_s, u"客户名称："_s, true);
    m_showAddresses = new QCheckBox(u"显示企业信息"_s, customers);
    m_showAddresses->setObjectName(u"cxCheckBox1"_s);
    auto *customerLayout = new QVBoxLayout(customers);
    customerLayout->setContentsMargins(0, 0, 0, 0);
    customerLayout->addWidget(m_customerBar);
    customerLayout->addWidget(m_customerGrid, 1);
    customerLayout->addWidget(m_panel);
    customerLayout->addWidget(m_showAddresses);

    m_addressPane = new QWidget(this);
    m_addressBar = new ListEditBar(u"ToolBar2"_s,
                                   {u"CustInfo_Add"_s, u"CustInfo_Edit"_s, u"CustInfo_Delete"_s,
                                    u"CustInfo_Save"_s, u"CustInfo_Cancel"_s},
                                   {[this] { CustInfo_AddClick(); }, [this] { CustInfo_EditClick(); },
                                    [this] { CustInfo_DeleteClick(); }, [this] { CustInfo_SaveClick(); },
                                    [this] { CustInfo_CancelClick(); }},
                                   m_addressPane);
    m_addressGrid =
        new DataSetGrid(m_addresses, u"cxGrid2DBTableView1"_s,
                        {{u"cAddress"_s, u"客户地址"_s, 260}, {u"cPhone"_s, u"电话"_s, 120}}, m_addressPane);
    auto *addressLayout = new QVBoxLayout(m_addressPane);
    addressLayout->setContentsMargins(0, 0, 0, 0);
    addressLayout->addWidget(m_addressBar);
    addressLayout->addWidget(m_addressGrid, 1);

    auto *splitter = new QSplitter(Qt::Vertical, this);
    splitter->setObjectName(u"cxSplitter1"_s);
    splitter->addWidget(customers);
    splitter->addWidget(m_addressPane);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(splitter);
    resize(560, 520);
    // The addresses show once the box is ticked; the splitter starts closed.
    m_addressPane->hide();
    connect(m_showAddresses, &QCheckBox::toggled, m_addressPane, &QWidget::setVisible);
    connect(m_customers, &ClientDataSet::currentChanged, this, [this] {
        if (!editingAddress())
            RunUserOperation([this] { loadAddresses(); });
    });
    connect(m_customerGrid, &DataSetGrid::rowDoubleClicked, this, [this] { pickCurrent(*m_customers); });
    connect(m_addressGrid, &DataSetGrid::rowDoubleClicked, this, [this] {
        if (!editingAddress())
            pickCurrent(*m_addresses);
    });

    Ary_Txt = {u"无可选记录"_s,
               u"请先保存企业信息"_s,
               u"请先保存客户信息"_s,
               u"无可操作内容"_s,
               u"记录删除成功"_s,
               u"客户编号不能为空,请输入"_s,
               u"已存在该编号,请重新输入"_s,
               u"客户简称不能为空,请输入"_s,
               u"客户名称不能为空,请输入"_s,
               u"已存在该客户名称,请重新输入"_s,
               u"记录保存成功"_s};
    const FormLanguage language = m_services.data.formLanguage();
    language.SetLanguagestr(Ary_Txt, int(Ary_Txt.size()), u"TCustomersFrm"_s);
    language.CreateFormEvent(this);
    setCustomerEditState(false);
    setAddressEditState(false);
}

TCustomersFrm::~TCustomersFrm() = default;

void TCustomersFrm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (m_shown || m_services.data.bWriteLanguage)
        return;
    m_shown = true;
    RunUserOperation([this] { openCustomers(); });
}

void TCustomersFrm::openCustomers()
{
    DataSetOrStop(*m_customers,
                  m_customers->open(u"SELECT * FROM Customers WHERE cMaker = ? ORDER BY cCustNo"_s,
                                    QVariantList{m_services.data.cUserCode}));
    loadAddresses();
}

void TCustomersFrm::loadAddresses()
{
    const QString customer = m_customers->recNo() >= 0 ? m_customers->field(u"MID"_s).toText() : QString();
    DataSetOrStop(
        *m_addresses,
        m_addresses->open(u"SELECT * FROM ImportantFile WHERE LID = ? AND LID <> '' ORDER BY cAddress"_s,
                          QVariantList{customer}));
}

bool TCustomersFrm::editingCustomer() const
{
    return !m_customerBar->browsing();
}

bool TCustomersFrm::editingAddress() const
{
    return !m_addressBar->browsing();
}

void TCustomersFrm::setCustomerEditState(bool editing)
{
    m_customerBar->setBrowse(!editing);
    m_customerGrid->setEnabled(!editing);
    m_panel->setVisible(editing);
}

void TCustomersFrm::setAddressEditState(bool editing)
{
    m_addressBar->setBrowse(!editing);
    m_addressGrid->setEditTriggers(editing ? QAbstractItemView::AllEditTriggers
                                           : QAbstractItemView::NoEditTriggers);
}

bool TCustomersFrm::taken(const QString &field, const QString &value) const
{
    return ScalarOrStop(m_services.data.ADOConnection1(),
                        u"SELECT COUNT(*) FROM Customers WHERE %1 = ? AND MID <> ?"_s.arg(field),
                        QVariantList{value, m_customers->field(u"MID"_s).toText()})
               .toInt() > 0;
}

void TCustomersFrm::Customer_AddClick()
{
    if (editingAddress())
        m_services.sys.RefuseWith(Ary_Txt.value(1));
    if (!m_customers->isActive())
        openCustomers();
    setCustomerEditState(true);
    m_customers->append();
    m_customers->setFieldValue(u"MID"_s, NewGuidText());
    m_customers->setFieldValue(u"cBranchCode"_s, QString::fromLatin1(UserAccountStore::DefaultBranchCode));
    m_customers->setFieldValue(u"cMaker"_s, m_services.data.cUserCode);
    m_customers->setFieldValue(u"tMakeDate"_s, m_services.data.ADOConnection1().serverTimeText());
    m_panel->load(*m_customers);
    m_panel->box(u"cCustNo"_s)->setFocus();
}

void TCustomersFrm::Customer_EditClick()
{
    if (editingAddress())
        m_services.sys.RefuseWith(Ary_Txt.value(1));
    if (m_customers->recNo() < 0)
        m_services.sys.RefuseWith(Ary_Txt.value(3));
    setCustomerEditState(true);
    m_customers->edit();
    m_panel->load(*m_customers);
}

void TCustomersFrm::Customer_DeleteClick()
{
    if (m_customers->recNo() < 0)
        m_services.sys.RefuseWith(Ary_Txt.value(3));
    if (!m_services.askYesCancel(this, u"\r\n"_s + m_services.sys.DeletedConfirm()))
        return;
    // The customer's addresses stay in their table.
    DataSetOrStop(*m_customers, m_customers->deleteRecord());
    m_services.sys.SuccessMSNPop(Ary_Txt.value(4));
}

void TCustomersFrm::Customer_SaveClick()
{
    const auto refuse = [this](const QString &field, int message) {
        m_panel->box(field)->setFocus();
        m_services.sys.RefuseWith(Ary_Txt.value(message));
    };
    const QString code = m_panel->box(u"cCustNo"_s)->text().trimmed();
    if (code.isEmpty())
        refuse(u"cCustNo"_s, 5);
    if (taken(u"cCustNo"_s, m_panel->box(u"cCustNo"_s)->text()))
        refuse(u"cCustNo"_s, 6);
    if (m_panel->box(u"cShortName"_s)->text().trimmed().isEmpty())
        refuse(u"cShortName"_s, 7);
    if (m_panel->box(u"cName"_s)->text().trimmed().isEmpty())
        refuse(u"cName"_s, 8);
    if (taken(u"cName"_s, m_panel->box(u"cName"_s)->text()))
        refuse(u"cName"_s, 9);
    m_panel->store(*m_customers);
    PostOrStop(*m_customers);
    setCustomerEditState(false);
    m_services.sys.SuccessMSNPop(Ary_Txt.value(10));
    loadAddresses();
}

void TCustomersFrm::Customer_CancelClick()
{
    m_customers->cancel();
    setCustomerEditState(false);
}

void TCustomersFrm::CustInfo_AddClick()
{
    if (editingCustomer())
        m_services.sys.RefuseWith(Ary_Txt.value(2));
    // An address belongs to a stored customer; without one it would be lost.
    if (m_customers->recNo() < 0)
        m_services.sys.RefuseWith(Ary_Txt.value(3));
    setAddressEditState(true);
    m_addresses->append();
    m_addresses->setFieldValue(u"MID"_s, NewGuidText());
    m_addresses->setFieldValue(u"LID"_s, m_customers->field(u"MID"_s).toText());
}

void TCustomersFrm::CustInfo_EditClick()
{
    if (editingCustomer())
        m_services.sys.RefuseWith(Ary_Txt.value(2));
    if (m_addresses->recNo() < 0)
        m_services.sys.RefuseWith(Ary_Txt.value(3));
    setAddressEditState(true);
    m_addresses->edit();
}

void TCustomersFrm::CustInfo_DeleteClick()
{
    if (m_addresses->recNo() < 0)
        m_services.sys.RefuseWith(Ary_Txt.value(3));
    if (!m_services.askYesCancel(this, u"\r\n"_s + m_services.sys.DeletedConfirm()))
        return;
    DataSetOrStop(*m_addresses, m_addresses->deleteRecord());
    m_services.sys.SuccessMSNPop(Ary_Txt.value(4));
}

void TCustomersFrm::CustInfo_SaveClick()
{
    PostOrStop(*m_addresses);
    setAddressEditState(false);
}

void TCustomersFrm::CustInfo_CancelClick()
{
    m_addresses->cancel();
    setAddressEditState(false);
}

void TCustomersFrm::pickCurrent(const ClientDataSet &rows)
{
    if (rows.recNo() < 0) {
        m_services.sys.WarningMSNPop(Ary_Txt.value(0));
        return;
    }
    accept();
}
