#pragma once

#include "DetailTabPages.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>

class BandedHeaderView;
class ClientDataSet;
class QLabel;
class QListView;
class QTabWidget;
class QTableView;
class SheetMaterialPanel;
class SizeChart;

namespace qelvo::ado {
class Connection;
}

// The detail panel DockPanel_Sub under the file and sheet lists: the page control
// cxPageControl4 with the size chart, the sheet's fabrics and trims, the sewing process, the
// attachments, the versions and the change backups of the current row. Each tab loads the
// first time it shows for a row (its Tag 99, the size chart's 100) and keeps its content
// until the row changes. The panel is collapsed to its tab strip (Tag 100) or expanded
// (Tag 0); the panel's own height is the dock host's.
class DetailTabs final : public QWidget
{
    Q_OBJECT
public:
    static constexpr int CollapsedHeight = 36;
    static constexpr int ExpandedHeight = 185;
    // The smallest room the expanded panel gives its pages beside its tab strip.
    static constexpr int MinimumPageHeight = 120;
    static constexpr int Loaded = 99;
    static constexpr int ChartLoaded = 100;

    struct Lists
    {
        ClientDataSet &files;  // ADOQuery3
        ClientDataSet &sheets; // Qry_Template
        // The data browser's function: 1 files, 2 sheets, 3 four-grid view.
        std::function<int()> function;
    };
    DetailTabs(qelvo::ado::Connection &connection, const QStringList &formTexts, Lists lists,
               QWidget *parent = nullptr);
    ~DetailTabs() override;

    // The sheet of the four-grid view (Qry_2), once that view has one.
    void setFourGridSheet(ClientDataSet *sheet) { m_fourGridSheet = sheet; }
    DetailTabPages &pages() { return m_pages; }

    QTabWidget &cxPageControl4() const { return *m_tabs; }
    QWidget *tab(const QString &name) const;
    int tag(const QString &name) const;
    int panelTag() const { return m_panelTag; }
    // The designed heights, or more where this platform's font makes the tab strip higher:
    // collapsed, the whole strip; expanded, the strip with room for a page.
    int collapsedHeight() const;
    int expandedHeight() const;
    SheetMaterialPanel &materials() const { return *m_materials; }
    SizeChart &sizeChart() const { return *m_chart; }
    BandedHeaderView &sizeChartHeader() const { return *m_chartHeader; }
    QTableView &cxGrid13() const { return *m_chartGrid; }
    QString sizeChartNote() const;
    ClientDataSet &Qry_Spec() const { return *m_spec; }
    ClientDataSet &Qry_WorkUp() const { return *m_workUp; }
    ClientDataSet &Qry_WorkUpGuide() const { return *m_workUpGuide; }
    // The embedded page of a slot; null before its tab first showed.
    QWidget *attachmentsPage() const { return m_attachmentsPage; }
    QWidget *versionsPage() const { return m_versionsPage; }
    QWidget *backupsPage() const { return m_backupsPage; }
    // The sheet key the material tab used last.
    QString materialSheetKey() const { return m_materialSheetKey; }

    // The sheet of the current row: the file's LID in function 1, the sheet's MID in
    // function 2, the four-grid sheet's MID in function 3; empty otherwise.
    QString CurrentSheetKey() const;
    void InitializeTabTag();
    // The current row of a list moved: the tabs are unloaded, their sets closed, and the
    // active tab loads again for a row.
    void rowChanged(bool hasRow);
    // Makes the sheet the parent of the material panel.
    void MoveMaterialPanel(QWidget *sheet);
    // Runs the show handler of the active tab.
    void showActiveTab();

    void TabSheet_SpecShow();
    void SizeChartLoad();
    void TabSheet_MatShow();
    void TabSheet_WorkUpShow();
    void TabSheet_AccessoryShow();
    void TabSheet_FileHistoryShow();
    void TabSheet_BackUpShow();
    // The spec (ImageEnDBView5) or work-up (ImageEnDBView4) drawing large.
    void ImageEnDBView5DblClick(QLabel *view);
    void cxGrid20DBCardView1CellDblClick();
    // A press on a tab of the strip: another tab expands the panel, the active one toggles it.
    void cxPageControl4Click(int index);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *addTab(const char *name, const QString &caption);
    void setTag(const QString &name, int tag);
    void setPanelTag(int tag);
    void showThumbnail(QLabel *view, ClientDataSet &dataSet);
    void showHistoryPage(const char *tabName, DetailTabPages::Slot &slot, QPointer<QWidget> &page);
    QString fileField(const char *field) const;
    QString sheetField(const char *field) const;

    qelvo::ado::Connection &m_connection;
    Lists m_lists;
    ClientDataSet *m_fourGridSheet = nullptr;
    DetailTabPages m_pages;
    std::unique_ptr<ClientDataSet> m_spec;
    std::unique_ptr<ClientDataSet> m_workUp;
    std::unique_ptr<ClientDataSet> m_workUpGuide;
    std::unique_ptr<SizeChart> m_chart;
    QTabWidget *m_tabs = nullptr;
    QTableView *m_chartGrid = nullptr;
    BandedHeaderView *m_chartHeader = nullptr;
    QLabel *m_chartNote = nullptr;
    QLabel *m_specView = nullptr;
    QLabel *m_workUpView = nullptr;
    QListView *m_guideCards = nullptr;
    SheetMaterialPanel *m_materials = nullptr;
    QPointer<QWidget> m_attachmentsPage;
    QPointer<QWidget> m_versionsPage;
    QPointer<QWidget> m_backupsPage;
    QString m_materialSheetKey;
    int m_panelTag = 100;
};
