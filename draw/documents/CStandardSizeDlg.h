// The standard size dialog (944 "标准尺寸查询"): lists the standard sizes of the default branch
// and of the user's branch with a tick column, adds and deletes sizes, and ends with 1102 and
// the ticked sizes joined by "," (1045 when cancelled). A size is numbered and inserted in one
// transaction, a range is deleted in one transaction; the grid changes only after the commit.
#pragma once

#include "draw/dialogs/CBCGPBaseLanguageDlg.h"

#include <QString>
#include <QStringList>

class QComboBox;
class QLineEdit;
class QTableWidget;
class QToolButton;

class CStandardSizeDlg : public CBCGPBaseLanguageDlg
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 944;
    static constexpr int ResultOK = 1102;
    static constexpr int ResultCancel = 1045;
    static constexpr int AddButtonId = 1387;
    static constexpr int DeleteButtonId = 1043;
    static constexpr int SaveButtonId = 1044;
    static constexpr int CancelEntryButtonId = 1103;
    static constexpr int ColumnSize = 1;
    static constexpr int ColumnChoice = 4;

    explicit CStandardSizeDlg(QWidget *parent = nullptr);

    // The ticked sizes after 1102.
    QString m_strResult;
    // The MID of each data row, in grid order.
    QStringList m_arKeys;
    // Rows of the grid counting its header row.
    int m_nRows = 1;
    const int m_nCols = 5;

    void OnAddSize();
    void OnCancelEntry();
    // True when the size was stored and listed.
    bool OnSaveSize();
    void OnDeleteSizes();
    void OnConfirm();
    // "取消": ends with 1045.
    void reject() override;

    QTableWidget *grid() const { return m_grid; }
    QLineEdit *sizeBox() const { return m_editSize; }
    QLineEdit *descriptionBox() const { return m_editDesc; }
    QComboBox *typeBox() const { return m_comboType; }
    QToolButton *button(int id) const;

protected:
    bool OnInitDialog() override;

private:
    void SetupButtons();
    void SetEditMode(bool entry);
    void SetupGrid();
    void LoadSizes();
    void AppendRow(const QString &key, const QString &number, const QString &size, const QString &type,
                   const QString &description);

    QToolButton *m_buttons[4];
    QLineEdit *m_editSize;
    QLineEdit *m_editDesc;
    QComboBox *m_comboType;
    QTableWidget *m_grid;
};
