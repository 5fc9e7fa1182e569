/*
 * Lets the user pick one user account from a database list. PickUser is the short way in: it makes
 * the window, gives it the function key, runs it modally and returns the name in the current row.
 * The query waits until the window is shown, because FormShow turns sFunction into a bit and
 * filters by it, so the key must be set before that.
 */
#include "TSysUserFrm.h"

#include "ClientDataSet.h"
#include "DataSetGrid.h"
#include "DatabaseErrorStop.h"
#include "FormLanguage.h"
#include "TDataModule2.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

TSysUserFrm::TSysUserFrm(SheetServices services, QWidget *parent)
    : QDialog(parent), m_services(std::move(services)), m_users(new ClientDataSet(this))
{
    setObjectName(u"SysUserFrm"_s);
    setWindowTitle(u"用户选择"_s);
    m_users->setObjectName(u"Qry_User"_s);
    m_users->setConnection(&m_services.data.ADOConnection1());
    m_grid = new DataSetGrid(m_users, u"cxGrid1DBTableView1"_s,
                             {{u"cUserCode"_s, u"用户帐号"_s, 90},
                              {u"cUserName"_s, u"用户名"_s, 110},
                              {u"cPrimDept"_s, u"部门"_s, 100},
                              {u"cDesc"_s, u"备注"_s, 140}},
                             this);
    m_grid->setFilterRowVisible(true);
    m_onlyFunction = new QCheckBox(this);
    m_onlyFunction->setObjectName(u"cxCheckBox1"_s);
    // The box only tells which filter is on; FormShow sets its tick and text.
    m_onlyFunction->setEnabled(false);
    auto *ok = new QPushButton(u"确 定(&O)"_s, this);
    ok->setObjectName(u"cxButton1"_s);
    ok->setDefault(true);
    auto *cancel = new QPushButton(u"取 消(&C)"_s, this);
    cancel->setObjectName(u"cxButton2"_s);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_grid, &DataSetGrid::rowDoubleClicked, ok, &QPushButton::click);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_onlyFunction, 1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_grid, 1);
    layout->addLayout(buttons);
    resize(520, 380);
    InitMessages();
    m_services.data.formLanguage().CreateFormEvent(this);
}

TSysUserFrm::~TSysUserFrm() = default;

void TSysUserFrm::InitMessages()
{
    // The order follows the enum Message, whose values are used as positions in this list.
    Ary_Txt = {u"只显示具有【设计工作】功能的用户"_s, u"只显示具有【制版工作】功能的用户"_s,
               u"只显示具有【板单信息】功能的用户"_s, u"后续工作项通知人选择"_s,
               u"板单后续跟进人(制单人)选择"_s};
    m_services.data.formLanguage().SetLanguagestr(Ary_Txt, MessageCount, u"TSysUserFrm"_s);
}

// Case is ignored, so "plate" gives 2. An empty or unknown key gives 0, which FormShow takes as no
// filter.
int TSysUserFrm::FunctionBit(const QString &function)
{
    if (function.compare(u"Design"_s, Qt::CaseInsensitive) == 0)
        return 1;
    if (function.compare(u"Plate"_s, Qt::CaseInsensitive) == 0)
        return 2;
    if (function.compare(u"Template"_s, Qt::CaseInsensitive) == 0)
        return 4;
    return 0;
}

void TSysUserFrm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    FormShow();
}

void TSysUserFrm::FormShow()
{
    const int bit = FunctionBit(sFunction);
    // The left join keeps users without an employee record; their department reads as an empty
    // text.
    QString sql = u"SELECT u.*, COALESCE(e.cPrimDept, '') AS cPrimDept FROM SysUserDef u "
                  "LEFT JOIN JqEmployee e ON e.MID = u.cEmpCode"_s;
    QVariantList values;
    if (bit != 0) {
        // A null right counts as 0, so such a user matches no function.
        sql += u" WHERE (COALESCE(u.iHelpUserTabRight, 0) & ?) <> 0"_s;
        values << bit;
    }
    sql += u" ORDER BY u.cUserCode"_s;
    DataSetOrStop(*m_users, m_users->open(sql, values));
    m_grid->arrangeColumns();
    m_onlyFunction->setVisible(bit != 0);
    m_onlyFunction->setChecked(bit != 0);
    // Bits 1 and 2 become texts 0 and 1 by subtracting one; bit 4 would give 3, the notice
    // caption, and so is mapped by name.
    if (bit != 0)
        m_onlyFunction->setText(Ary_Txt.value(bit == 4 ? TemplateOnly : bit - 1));
}

QString TSysUserFrm::PickUser(const SheetServices &services, QWidget *parent, const QString &function,
                              const QString &caption)
{
    TSysUserFrm picker(services, parent);
    picker.sFunction = function;
    if (!caption.isEmpty())
        picker.setWindowTitle(caption);
    // OK can also be pressed on an empty list, hence the check for a current row.
    if (picker.exec() != QDialog::Accepted || picker.Qry_User().recNo() < 0)
        return QString();
    return picker.Qry_User().field(u"cUserName"_s).toText();
}
