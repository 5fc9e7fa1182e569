// The size template dialog (650): a table of size templates; picking a row (its button or a
// double click) takes the row's label part (column 1), size (column 5) and text (column 4),
// hides the dialog and hands the three texts to the text input dialog that asked for it. The
// drawing documents' subsystem fills the table; this is its least form.
#pragma once

#include "draw/dialogs/CBCGPBaseLanguageDlg.h"

#include <QPointer>

class CTextInputDlg;
class QTableWidget;

class CSizeTemplateDlg : public CBCGPBaseLanguageDlg
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 650;
    static constexpr int ColumnCount = 6;

    explicit CSizeTemplateDlg(QWidget *parent);

    void SetNotifyTarget(CTextInputDlg *target) { m_pNotify = target; }
    QTableWidget *Table() const { return m_table; }
    // Picks the table's current row; nothing without one.
    void OnPick();

    QString m_strLabelPart;
    QString m_strSize;
    QString m_strText;

protected:
    bool OnInitDialog() override;

private:
    QTableWidget *m_table;
    QPointer<CTextInputDlg> m_pNotify;
};
