#pragma once

#include "SheetServices.h"
#include "SizeChartCommands.h"
#include "platform/ado/RecordVersions.h"

#include <QDialog>
#include <QStringList>

#include <functional>
#include <optional>

class BandedHeaderView;
class ClientDataSet;
class DataSetGrid;
class EditingTableView;
class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QRadioButton;
class QStackedWidget;
class QToolBar;
class SizeChartModel;

// "板单": a small window on top beside the pattern work that shows one sheet's size chart
// (before washing) and its work-up drawing's sewing notes, and lets the sheet's maker, or a
// user with the right to edit sheets or size charts, correct the chart. Another sheet is
// chosen by its number.
class TSubTableInfoOfTemplateFrm final : public QDialog
{
    Q_OBJECT
public:
    explicit TSubTableInfoOfTemplateFrm(SheetServices services, QWidget *parent = nullptr);
    ~TSubTableInfoOfTemplateFrm() override;

    QString SheetMID;
    bool CanEditChart = false;
    QStringList Ary_Txt;
    // The step of "计算档差" as the user types it; none when cancelled.
    std::function<std::optional<QString>()> askGradingStep;

    SizeChartModel *chart() const { return m_chart; }
    EditingTableView *cxGrid1DBBandedTableView1() const { return m_grid; }
    ClientDataSet &ADOQuery2() const { return *m_notes; }
    QComboBox *cxComboBox1() const { return m_numbers; }
    QRadioButton *chartChoice() const { return m_chartChoice; }
    QRadioButton *notesChoice() const { return m_notesChoice; }
    QToolBar *ToolBar_Size() const { return m_bar; }
    QCheckBox *ckIsInch() const { return m_inch; }
    QPlainTextEdit *cxMemo1() const { return m_chartRemark; }
    QPlainTextEdit *cxMemo2() const { return m_productionNotes; }
    QAction *command(const QString &name) const;

    // "刷新": the sheet shown again, with its number, inch flag and edit right.
    void N1Click();
    // A sheet editor of this run closed, its saves having raised the stamps this window read:
    // a browsing window shows its sheet again. While the chart is edited its lines stay, and
    // the header's stamp follows that editor's when it left the inch flag as the window read it.
    void FollowSheetEditor();
    void RebuildWindow();
    void BuildChart();
    void LoadSewingNotes();
    void LoadSheetNumbers();
    void SetWindowEditState(bool browse);
    // A number chosen in the box: that sheet shown, its edit right worked out afresh.
    void cxComboBox1PropertiesCloseUp();
    void cxRadioGroup1Click();
    void ToolButton24Click();
    void ToolButton25Click();
    void ToolButton26Click();
    void ToolButton27Click();
    void ToolButton28Click();
    // "尺寸模板": the ticked size templates become lines.
    void TBGetSizeClick();
    // "计算档差": the chosen lines graded from the sheet's base size by the typed step.
    void ToolButton8Click();
    // "向下复制": the focused value copied down to the last line.
    void ToolButton9Click();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void readSheet();
    void showSizeColumns();
    void saveChart();
    ChartGrading grading() const;
    int currentLine() const;

    SheetServices m_services;
    SizeChartModel *m_chart;
    ClientDataSet *m_notes;
    QStringList m_sizes;
    QComboBox *m_numbers;
    QRadioButton *m_chartChoice;
    QRadioButton *m_notesChoice;
    QToolBar *m_bar;
    QCheckBox *m_inch;
    QStackedWidget *m_levels;
    EditingTableView *m_grid;
    BandedHeaderView *m_header;
    DataSetGrid *m_notesGrid;
    QLabel *m_remarkCaption;
    QStackedWidget *m_remarks;
    QPlainTextEdit *m_chartRemark;
    QPlainTextEdit *m_productionNotes;
    // The edit stamp of the chart's side before washing, as read with the lines (shared with
    // the sheet editor's size chart): a save over another user's save is refused.
    qelvo::ado::RecordStamp m_chartStamp;
    // The sheet header's stamp and inch flag as read with the sheet: a save that changes the
    // flag raises the stamp, so a change of the header by another user since is not written over.
    qelvo::ado::RecordStamp m_headerStamp;
    bool m_storedInch = false;
};
