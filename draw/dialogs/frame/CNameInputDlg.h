// The name input dialog (template 1111): renames the part of the active part preview, writes
// it alone into the part container of its new name (folder kind 5) and shows the new name and
// the part's code in the owner panel's tip of that preview.
#pragma once

#include "draw/dialogs/CBCGPBaseLanguageDlg.h"

class CDbResourceDlg;
class CZqPartDatas;
class QLineEdit;

class CNameInputDlg : public CBCGPBaseLanguageDlg
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 1111;
    static constexpr int ResultRenamed = 1120;
    static constexpr unsigned ContainerKind = 5;

    explicit CNameInputDlg(QWidget *parent = nullptr);

    // The owner whose tip of the preview shows the renamed part; none leaves every tip alone.
    CDbResourceDlg *m_pOwner = nullptr;
    // The ResBank row of the part; an empty key renames no row.
    QString m_strResourceKey;
    QString m_strName;
    QString m_strCode1;
    QString m_strCode2;
    // Set while the dialog runs as a page of the ribbon's backstage view: OK then ends with
    // ResultRenamed only.
    bool m_bBackstageMode = false;

    void OnOK();

protected:
    bool OnInitDialog() override;

private:
    // The name as typed is refused (message shown) when it cannot name a file of the folder;
    // a container of that name is replaced only when the user agrees.
    bool AcceptName() const;
    void WriteContainer(CZqPartDatas &part) const;
    void RenameResourceRow(const QString &name) const;
    void ShowTip(const CZqPartDatas &part) const;

    QLineEdit *m_editName;
};
