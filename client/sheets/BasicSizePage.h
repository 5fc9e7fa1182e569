#pragma once

#include <QStringList>
#include <QWidget>

class ClientDataSet;
class DataSetGrid;
class EditPanel;
class ListEditBar;
class QPushButton;
class TPublicFrm;

// Page 10 of the general dialog, "基本尺码": the basic sizes of the fixed branch with a
// tick column, kept (add, edit, delete, save) and picked: OK confirms unless more sizes
// are ticked than the setting allows. Ticks live in this page only.
class BasicSizePage final : public QWidget
{
    Q_OBJECT
public:
    BasicSizePage(TPublicFrm &frame, QWidget *parent);
    ~BasicSizePage() override;

    ClientDataSet &Qry_Size() const { return *m_sizes; }
    DataSetGrid *cxGridDBTableView2() const { return m_grid; }
    ListEditBar *toolBar() const { return m_bar; }
    EditPanel *editPanel() const { return m_panel; }
    QWidget *listPane() const { return m_listPane; }
    QWidget *buttons() const { return m_buttons; }
    QPushButton *okButton() const { return m_ok; }

    // The ticked sizes in list order.
    QStringList tickedSizes() const;
    bool editing() const;

    void cxTabSheet11Show();
    void cxGridDBTableView2DblClick();
    void cxButton5Click();
    void Size_AddClick();
    void Size_EditClick();
    void Size_DeleteClick();
    void Size_SaveClick();
    void Size_CancelClick();
    // The upkeep view takes the double click away.
    void setTickByDoubleClick(bool on) { m_tickByDoubleClick = on; }

private:
    void openSizes();
    void setEditState(bool editing);

    TPublicFrm &m_frame;
    ClientDataSet *m_sizes;
    DataSetGrid *m_grid;
    ListEditBar *m_bar;
    EditPanel *m_panel;
    QWidget *m_listPane;
    QWidget *m_buttons;
    QPushButton *m_ok;
    bool m_tickByDoubleClick = true;
};
