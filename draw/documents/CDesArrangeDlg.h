// The style-task page of File > New (template 287 "款式任务"): the design tasks issued to the
// signed-in designer, coloured by deadline and progress, the selected task's delivery and
// planning values, and the new drawing made that task's style drawing, after OK
// (CreateStyleTask) or at once by a double click, which ends the sheet with 4.
#pragma once

#include "CTaskSheetPage.h"

#include <QDateTime>
#include <QStringList>

#include <functional>
#include <set>

class CInfoGridCtrl;
class CSketchloomApp;
class QLineEdit;
class QModelIndex;
class QStandardItemModel;

class CDesArrangeDlg : public CTaskSheetPage
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 287;
    static constexpr int PageKind = 0;
    static constexpr int TaskGridId = 231;
    static constexpr int ColumnCount = 6;
    static constexpr int DoubleClickResult = 4;
    // The settings file of the page's texts, in the program's "Config" folder.
    static constexpr const char *TextFileName = "LanguageVesion";
    static constexpr unsigned OverdueColour = 0x0000FF;
    static constexpr unsigned DueSoonColour = 0xFF0000;
    static constexpr unsigned FinishedColour = 0x00FF00;

    explicit CDesArrangeDlg(CSketchloomApp &app, QWidget *parent = nullptr);

    // Kind 0 and the caption "款式任务" for the sheet.
    void OnSetActive() override;
    // The drawing just made by File > New becomes the selected task's style drawing.
    void CreateStyleTask();
    // Makes the style drawing of the grid's current task and ends the sheet with 4.
    void OnTaskDoubleClicked();
    // The details of the n-th loaded task.
    void ShowTask(int n);
    // The load number of a grid row; -1 for none.
    int LoadNumberOfRow(int row) const;
    // The text colour (COLORREF) of the n-th loaded task; none as -1.
    int TaskColour(int n) const;

    QLineEdit *edit(int id) const;
    CInfoGridCtrl *taskGrid() const { return m_grid; }
    QStandardItemModel *taskModel() const { return m_model; }
    QLineEdit *filterBar() const { return m_filter; }

    // Today for the deadline colours.
    std::function<QDateTime()> m_clock = [] { return QDateTime::currentDateTime(); };

    QString m_strCustomer;
    QString m_strBrand;
    QString m_strSeason;
    QString m_strCustomerMID;
    int m_nCurTask = -1;
    QStringList m_arrTaskMID;
    std::set<int> m_setOverdueRows;
    std::set<int> m_setDueSoonRows;
    std::set<int> m_setFinishedRows;

protected:
    void OnInitDialog() override;

private:
    bool LoadTaskList();
    void ColourTaskRows();
    void ApplyFilter();
    void OnCurrentRowChanged(const QModelIndex &current);
    // The task's fields into a drawing of the style-task kind.
    void MakeTaskDrawing(int task, const QString &customer, const QString &brand, const QString &season);

    CSketchloomApp &m_app;
    CInfoGridCtrl *m_grid;
    QStandardItemModel *m_model;
    QLineEdit *m_filter;
};
