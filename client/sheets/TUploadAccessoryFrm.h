#pragma once

#include "SheetServices.h"

#include <QDialog>
#include <QStringList>

class QCheckBox;
class QFrame;
class QPushButton;
class QTableWidget;
class UploadedAttachmentGrid;

// "附件绑定": attachments just uploaded (rows of JqFileStorage without an owner, handed over
// by their keys) are bound to template sheets picked from a drop-down list of the sheets.
// Changes stay in memory until OK, which stores the bindings and deletes the user's unbound
// uploads of the day in one transaction; Cancel deletes those uploads; Esc leaves them.
class TUploadAccessoryFrm final : public QDialog
{
    Q_OBJECT
public:
    TUploadAccessoryFrm(const SheetServices &services, const QStringList &attachmentKeys,
                        QWidget *parent = nullptr);
    ~TUploadAccessoryFrm() override;

    UploadedAttachmentGrid *cxGrid1() const { return m_grid; }
    QFrame *sheetPanel() const { return m_panel; }
    QTableWidget *cxGrid2() const { return m_sheets; }
    QCheckBox *cxCheckBox1() const { return m_unattachedOnly; }
    QPushButton *cxButton1() const { return m_ok; }
    QPushButton *cxButton2() const { return m_cancel; }

    // Results after OK: the bound attachments' number and keys.
    int boundCount() const { return int(m_boundKeys.size()); }
    QStringList boundKeys() const { return m_boundKeys; }

    QStringList Ary_Txt;

    // The sheet list again: only the sheets without an attachment when the box is ticked.
    void cxCheckBox1Click();
    // The drop-down of "绑定板单" for the current attachment.
    void dropDownSheets();
    // A sheet of the drop-down double-clicked: the current attachment is bound to it.
    void cxGrid2DblClick(int sheetRow);
    void cxButton1Click();
    void cxButton2Click();

private:
    SheetServices m_services;
    UploadedAttachmentGrid *m_grid;
    QFrame *m_panel;
    QTableWidget *m_sheets;
    QCheckBox *m_unattachedOnly;
    QPushButton *m_ok;
    QPushButton *m_cancel;
    QStringList m_sheetKeys;
    QStringList m_boundKeys;
};
