// The group editor of the keyword groups (dialog 172 "添加关键字"): a group name, a grid of
// keywords, and "插入", "确认", "删除", "打印". "确认" with a group name stores the group: in edit
// mode it first deletes the old group's rows, then appends one TBX_KeyWords row per non-empty
// cell in row order, cut to 20 characters, made by the current user. The old group's rows it
// deletes are the user's own unless the user has the governor right and the personal-only flag
// is off. The line, fill and label tools' subsystem owns the dialog; this is its least form.
#pragma once

#include "draw/dialogs/CBCGPBaseLanguageDlg.h"

class QLineEdit;
class QTableWidget;

class CAddKeyWordDlg : public CBCGPBaseLanguageDlg
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 172;
    static constexpr int RowCount = 30;
    static constexpr int KeywordLength = 20;

    enum Mode : int
    {
        AddMode = 0,
        EditMode = 1,
    };

    CAddKeyWordDlg(QWidget *parent, int mode);

    // Puts a keyword into column 0 of that row; a row past the grid's last is dropped.
    void AddSubName(int row, const QString &keyword);
    int SubNameCount() const { return m_nSubNames; }
    // The keywords of the grid, in row order, empty cells included.
    QStringList Keywords() const;
    void SetKeyword(int row, const QString &keyword);

    // "确认": stores the group and ends the dialog with 1; nothing without a group name.
    void OnConfirm();
    void OnInsert();
    void OnDeleteRow();

    int m_nMode;
    QString m_strGroupName;
    QString m_strOldGroupName;

protected:
    bool OnInitDialog() override;

private:
    QLineEdit *m_editGroup;
    QTableWidget *m_grid;
    int m_nSubNames = 0;
};
