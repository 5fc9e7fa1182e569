#pragma once

#include "SheetServices.h"

#include <QDialog>
#include <QStringList>

class ClientDataSet;
class DataSetGrid;
class EditPanel;
class ListEditBar;
class QCheckBox;

// "客户信息": the current user's customers (Customers) with their addresses and telephone
// numbers (ImportantFile), kept and picked: a double click confirms, and the caller reads
// the current customer (cCustNo, cShortName, cName, MID).
class TCustomersFrm final : public QDialog
{
    Q_OBJECT
public:
    explicit TCustomersFrm(SheetServices services, QWidget *parent = nullptr);
    ~TCustomersFrm() override;

    QStringList Ary_Txt;
    ClientDataSet &Qry_Customer() const { return *m_customers; }
    ClientDataSet &Qry_CustInfo() const { return *m_addresses; }
    DataSetGrid *customerGrid() const { return m_customerGrid; }
    DataSetGrid *addressGrid() const { return m_addressGrid; }
    ListEditBar *customerBar() const { return m_customerBar; }
    ListEditBar *addressBar() const { return m_addressBar; }
    EditPanel *customerPanel() const { return m_panel; }
    QCheckBox *showAddresses() const { return m_showAddresses; }

    void Customer_AddClick();
    void Customer_EditClick();
    void Customer_DeleteClick();
    void Customer_SaveClick();
    void Customer_CancelClick();
    void CustInfo_AddClick();
    void CustInfo_EditClick();
    void CustInfo_DeleteClick();
    void CustInfo_SaveClick();
    void CustInfo_CancelClick();
    // Double click on either list: confirms with a current row, else message 0.
    void pickCurrent(const ClientDataSet &rows);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void openCustomers();
    void loadAddresses();
    void setCustomerEditState(bool editing);
    void setAddressEditState(bool editing);
    bool editingCustomer() const;
    bool editingAddress() const;
    bool taken(const QString &field, const QString &value) const;

    SheetServices m_services;
    ClientDataSet *m_customers;
    ClientDataSet *m_addresses;
    DataSetGrid *m_customerGrid;
    DataSetGrid *m_addressGrid;
    ListEditBar *m_customerBar;
    ListEditBar *m_addressBar;
    EditPanel *m_panel;
    QCheckBox *m_showAddresses;
    QWidget *m_addressPane;
    bool m_shown = false;
};
