#pragma once

#include "SheetServices.h"

#include <QDialog>
#include <QStringList>

class ClientDataSet;
class DataSetGrid;
class QCheckBox;

// "用户选择": the users of the account set with their department, optionally only those
// with one work function; the opener reads the current row of Qry_User after OK.
class TSysUserFrm final : public QDialog
{
    Q_OBJECT
public:
    enum Message
    {
        DesignOnly = 0,
        PlateOnly = 1,
        TemplateOnly = 2,
        NoticeCaption = 3,
        FollowUpCaption = 4,
        MessageCount
    };

    explicit TSysUserFrm(SheetServices services, QWidget *parent = nullptr);
    ~TSysUserFrm() override;

    // "Design", "Plate" or "Template" keeps the users with that work function; empty: all.
    QString sFunction;
    QStringList Ary_Txt;

    ClientDataSet &Qry_User() const { return *m_users; }
    DataSetGrid *cxGrid1DBTableView1() const { return m_grid; }
    QCheckBox *cxCheckBox1() const { return m_onlyFunction; }

    // The bit of iHelpUserTabRight of a function key; 0 for none.
    static int FunctionBit(const QString &function);
    // The picker for the function with the caption (empty: its own): the chosen user's
    // cUserName; empty after Cancel or without a row.
    static QString PickUser(const SheetServices &services, QWidget *parent, const QString &function,
                            const QString &caption);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormShow();
    void InitMessages();

    SheetServices m_services;
    ClientDataSet *m_users;
    DataSetGrid *m_grid;
    QCheckBox *m_onlyFunction;
};
