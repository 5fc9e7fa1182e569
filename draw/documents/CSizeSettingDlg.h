// The size settings dialog (dialog 641 "尺寸设置", command 32928): the sizes of the active
// drawing's design task in the first column under the series A to E, of which at most one is
// ticked, and "设为基码" (1044) moves a column so that the chosen size stands on the base row
// 11. It stores nothing: neither the series nor the base size leaves the dialog.
#pragma once

#include "draw/dialogs/CBCGPBaseLanguageDlg.h"

#include <QStringList>

class CSketchloomApp;
class QTableWidget;
class QTableWidgetItem;

class CSizeSettingDlg : public CBCGPBaseLanguageDlg
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 641;
    static constexpr int GridId = 1223;
    static constexpr int RowCount = 30;
    static constexpr int ColumnCount = 6;
    static constexpr int BaseRow = 11;
    static constexpr int ResultOk = 1047;
    static constexpr int ResultCancel = 1048;

    CSizeSettingDlg(CSketchloomApp &app, QWidget *parent = nullptr);

    // The pieces of the size text between its commas, empty ones included, into m_vecSizes.
    void SplitSizes(const QString &sizes);
    void OnSetBaseSize();
    QTableWidget *grid() const { return m_grid; }

    QStringList m_vecSizes;

protected:
    bool OnInitDialog() override;
    void reject() override;

private:
    void SetupGrid();
    void LoadTaskSizes();
    void OnSeriesToggled(QTableWidgetItem *item);

    CSketchloomApp &m_app;
    QTableWidget *m_grid;
};
