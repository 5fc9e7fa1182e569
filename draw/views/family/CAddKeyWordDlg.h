// The keyword group editor (dialog 172 "添加关键字"): a group name and a one-column grid of
// words, fifty rows at first. "插入" adds an empty row below the focus row, "删除" removes the
// focus row, "打印" goes to the program's print command. "确认" writes the group's words to
// TBX_KeyWords, cut to 20 characters, by the current user; in edit mode the old group's rows
// go first, so the group is replaced (and moved to a new name), and a failed delete writes
// nothing and keeps the dialog open. The rows deleted are the user's own unless the user has
// the governor right and the personal-only flag is off; the opener fills the grid with the
// same rows, so no word is lost or doubled.
#pragma once

#include "draw/dialogs/CBCGPBaseLanguageDlg.h"

class CQoViewHost;
class QLineEdit;
class QTableWidget;

class CAddKeyWordDlg : public CBCGPBaseLanguageDlg
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 172;
    static constexpr int StartRows = 50;
    static constexpr int KeywordLength = 20;
    static constexpr int ColumnWidth = 130;
    static constexpr int PrintCommand = 57607;

    CAddKeyWordDlg(CQoViewHost &host, QWidget *parent, int editMode);

    // True when "确认" in edit mode deletes only the current user's rows of the old group.
    static bool OwnRowsOnly(CQoViewHost &host);

    // The opener's word for that row (rows 0, 1, 2, … in order); the grid grows to hold it.
    void SetKeyWordRow(int row, const QString &word);
    // The words of the grid, in row order, empty cells included.
    QStringList Keywords() const;

    void OnOK();
    void OnInsertRow();
    void OnDeleteRow();

    CQoViewHost &m_host;
    int m_bEditMode;
    QString m_strOldGroup;
    QString m_strGroup;
    int m_nFilledRows = 0;
    QTableWidget *m_grid;

protected:
    bool OnInitDialog() override;

private:
    // Every row from the filled ones on gets an empty cell.
    void ClearUnfilledRows();
    // Fifty empty rows.
    void PrepareNewGroup();
    void SetCell(int row, const QString &word);
    // Edit mode: the old group's rows deleted; false when the dialog must not write the words
    // (and has ended when reading failed).
    bool ReplaceOldGroup(class CSQLDataSetBase &data);

    QLineEdit *m_editGroup;
};
