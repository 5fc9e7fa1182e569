// The multi style-template dialog (1127 "多重款式模板"): saves several parts as style
// templates at once. The user steps through the parts ("前", "后" or the part-number box
// 1552) and gives each a name (its part name at first) and a category ("Default" at first);
// "无悔", Enter or Escape checks every name, then stores each part (StyleTemplateStore),
// hands each container to the style-template panel and ends with 1102.
#pragma once

#include "StyleTemplateDialog.h"

#include "kernel/CZqPartDatas.h"

#include <QList>
#include <QStringList>

class QPushButton;

class CSaveMultiStyleTemplateDlg : public StyleTemplateDialog
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 1127;
    static constexpr int PreviousId = 1548;
    static constexpr int NextId = 1541;
    static constexpr int PartNumberId = 1552;

    CSaveMultiStyleTemplateDlg(CQoViewHost &host, QWidget *parent, const QList<CZqPartDatas> &parts,
                               int count);

    // Button 1102 "无悔", Enter and Escape.
    bool OnSave() override;
    void OnPrevious();
    void OnNext();
    // A number typed into the part-number box: that part becomes current when it exists.
    void OnPartNumberTyped(const QString &text);
    // An item picked from the part-number list: the part at its position becomes current.
    void OnPartNumberPicked(int position);

    QComboBox *partNumberBox() const { return m_comboPartNo; }
    QPushButton *previousButton() const { return m_btnPrevious; }
    QPushButton *nextButton() const { return m_btnNext; }

    QList<CZqPartDatas> m_parts;
    int m_nCount;
    int m_nCurrent = 0;
    QStringList m_names;
    QStringList m_categories;
    QString m_strPartNo;

protected:
    bool OnInitDialog() override;
    void OnCategoryTyped(const QString &text) override;
    void OnCategoryPicked(int position) override;

private:
    void FillPartNumbers();
    void ShowCurrent();
    // The 1-based position of the first name that is empty, stored or repeated, with its
    // refusal shown; 0 when all pass. -1 after a database failure.
    int FirstRefusedName();

    QComboBox *m_comboPartNo;
    QPushButton *m_btnPrevious;
    QPushButton *m_btnNext;
};
