#pragma once

#include "RecordStampSave.h"
#include "SizeChartCommands.h"
#include "platform/ado/RecordVersions.h"

#include <QObject>
#include <QStringList>
#include <QVariantMap>

#include <functional>
#include <optional>

class BandedHeaderView;
class ClientDataSet;
class DataSetGrid;
class EditingTableView;
class QAction;
class QCheckBox;
class QFrame;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QToolBar;
class QWidget;
class SizeChartModel;
class TSizeFrm;
class TypeTreeView;

// The editor's tabs "尺寸表" and "增量表": the sheet's two size charts (before and after
// washing, one grid above the other), one line per measurement with the sizes side by side,
// built from JqMeasure, edited in memory on the chosen side and stored per side in one
// transaction. The increment tab shows the same grids with the increments; grading and copy
// down fill lines from their base size.
class SizeChartTab final : public QObject
{
    Q_OBJECT
public:
    SizeChartTab(TSizeFrm &editor, QWidget *sizePage, QWidget *incrementPage);
    ~SizeChartTab() override;

    // The chart side's question; tests answer it. Empty: cancelled; true: before washing.
    std::function<std::optional<bool>()> askChartSide;

    SizeChartModel *beforeModel() const { return m_before; }
    SizeChartModel *afterModel() const { return m_after; }
    SizeChartModel *chosenModel() const;
    EditingTableView *beforeGrid() const { return m_beforeGrid; }
    EditingTableView *afterGrid() const { return m_afterGrid; }
    BandedHeaderView *beforeHeader() const { return m_beforeHeader; }
    QToolBar *ToolBar_Size() const { return m_bar; }
    QAction *command(const QString &name) const;
    QCheckBox *ckIsInch() const { return m_inch; }
    QPlainTextEdit *cxMemo1() const { return m_remark; }
    QLabel *ImageEnDBView1() const { return m_picture; }
    ClientDataSet &Qry_SizeTemplate() const { return *m_templates; }
    TypeTreeView *dxDBTreeView3() const { return m_templateTree; }
    QFrame *templatePopup() const { return m_templatePopup; }
    QStringList sizes() const { return m_sizes; }
    bool incrementTab() const { return m_incrementMode; }

    void cxTabSheet1Show();
    void cxTabSheet6Show();
    void LoadSizeChart();
    void ShowSizeBands(bool sizeMode);
    // False when the question was cancelled.
    bool ChooseChartSide();
    void SetSizeChartEditState(bool browse);
    int BaseSizeIndex() const;
    void HighlightBaseSize();
    void LoadSizeTemplates();

    void ToolButton24Click();
    void ToolButton25Click();
    void ToolButton26Click();
    void ToolButton27Click();
    void ToolButton28Click();
    void TBGetSizeClick();
    void ToolButton8Click();
    void ToolButton9Click();
    // "数据导入": measurement lines from a workbook appended to the before-washing chart and
    // stored at once.
    void ToolButton30Click();
    // The workbook for "数据导入"; empty for Cancel.
    std::function<QString()> chooseFile;
    void dxDBTreeView3Click();
    void cxGridDBTableView4CellDblClick();
    void ImageEnDBView1DblClick();
    // The increment step of the chosen side's line, as when it is posted.
    void ApplyIncrements(SizeChartModel &model, int line);
    void ApplyGradingStep(int line, const QString &step);
    // The inch box's state, from the header or as ticked.
    bool inchMode() const;
    ChartGrading grading() const;
    // Whether the size chart holds unsaved changes (its save is enabled).
    bool editing() const;

    // The edit stamp of one side of a sheet's chart (also the size-chart window's).
    static constexpr QLatin1String StampKind{"JqMeasure"};
    static QString SideStampKey(const QString &sheet, bool afterWashing);
    // The chart's bands and hidden columns on a grid's header (also the size-chart window's).
    static void AddChartBands(BandedHeaderView *header);

    // The step the user types for "计算档差"; tests answer it. Empty: cancelled.
    std::function<std::optional<QString>()> askGradingStep;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void show(QWidget *page, bool sizeMode);
    void loadSide(SizeChartModel &model, bool afterWashing);
    void setToleranceCaption(SizeChartModel &model);
    void saveSide();
    // The chosen side (and the header being edited) in one transaction.
    StampClaim writeSide();
    // Raises the side's stamp. When another user saved the side first, a chart whose lines
    // the two changed apart is merged and shown (Merged) if mergeable and the user wants;
    // otherwise the chart is reloaded on Yes.
    StampClaim claimSide(qelvo::ado::Connection &connection, bool afterWashing,
                         qelvo::ado::RecordStamp &stamp, bool mergeable = true);
    static QString MergeQuestion(const qelvo::ado::RecordStamp &savedBy);
    // The sheet and its chart as stored, browsing.
    void reloadChart();
    void appendTemplateLine(const std::function<QVariant(const QString &)> &value);
    int currentLine() const;
    EditingTableView *chosenGrid() const;
    void editHeader();

    TSizeFrm &m_editor;
    QWidget *m_sizePage;
    QWidget *m_incrementPage;
    QWidget *m_chart;
    SizeChartModel *m_before;
    SizeChartModel *m_after;
    EditingTableView *m_beforeGrid;
    EditingTableView *m_afterGrid;
    BandedHeaderView *m_beforeHeader;
    BandedHeaderView *m_afterHeader;
    QToolBar *m_bar;
    QCheckBox *m_inch;
    QPlainTextEdit *m_remark;
    QLabel *m_picture;
    QMenu *m_popSize;
    ClientDataSet *m_pictures;
    ClientDataSet *m_templates;
    ClientDataSet *m_templateTypes;
    QFrame *m_templatePopup;
    TypeTreeView *m_templateTree;
    DataSetGrid *m_templateGrid;
    QStringList m_sizes;
    QStringList m_sizesPastChart; // the sizes past the 50 the chart shows
    // The sides' edit stamps (before, after washing) as loaded or last saved here.
    qelvo::ado::RecordStamp m_stamps[2];
    // The sides' lines as of those stamps: what a merge compares both users' charts with.
    QList<QVariantMap> m_opened[2];
    bool m_incrementMode = false;
};
