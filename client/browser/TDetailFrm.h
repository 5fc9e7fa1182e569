#pragma once

#include "BrowseStateView.h"
#include "BrowseVariables.h"
#include "DetailFrmSettings.h"

#include <QMainWindow>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class BrowsePager;
class BrowserFilters;
class BrowserQueries;
class ClientDataSet;
class DetailFrmControls;
class DetailTabs;
class FilePictureCommands;
class FileRowOpener;
class ListCellActions;
class OperationMessages;
class PeerNotifier;
class QListWidgetItem;
class QTreeWidget;
class QTreeWidgetItem;
class TDataModule2;
class TimerClock;

// What the data browser takes from the main tool-bar window that creates it.
struct DetailFrmContext
{
    QString titlePrefix;                                     // the main window's caption
    std::function<int()> openTaskCount = [] { return 0; };   // the main window's open tasks
    std::function<void(int tag)> setBrowserTag = [](int) {}; // the Tag of "电子文件"
    // A local file dropped on one of the five drop targets (by its object name).
    std::function<void(const QString &target, const QStringList &paths)> filesDropped =
        [](const QString &, const QStringList &) {};
    // A stored file was opened for editing: the main window's last operated file and sheet.
    std::function<void(const QString &fileKey, const QString &sheetKey)> fileOpened = [](const QString &,
                                                                                         const QString &) {};
    // The source of the window's timers; the Qt event loop's when none is given.
    TimerClock *clock = nullptr;
};

// The data browser: the window of the message centre, the stored files, the template
// sheets and the four-grid view, each a function chosen by a large bar button. It lives for
// the client's run; closing hides it and writes its settings.
class TDetailFrm final : public QMainWindow, public BrowseStateView
{
    Q_OBJECT
public:
    static constexpr int TextCount = 253;

    TDetailFrm(TDataModule2 &data, DetailFrmContext context, QWidget *parent = nullptr);
    ~TDetailFrm() override;

    QStringList Ary_Txt;

    DetailFrmControls &controls() const { return *m_controls; }
    // The detail tabs of the current row under the file and sheet lists.
    DetailTabs &detailTabs() const { return *m_detailTabs; }
    FilePictureCommands &pictureCommands() const { return *m_pictureCommands; }
    ClientDataSet &ADOQuery3() const { return *m_files; }
    ClientDataSet &Qry_Template() const { return *m_sheets; }
    ClientDataSet &Qry_Msg() const { return *m_messages; }
    ClientDataSet &Qry_MsgHistory() const { return *m_pastMessages; }
    BrowseVariables &variables() { return m_variables; }
    const DetailFrmSettings &settings() const { return m_settings; }

    int currentFunction() const { return m_function; }
    bool createdForExportOnly() const { return m_exportOnly; }
    int lastLink() const { return m_lastLink; }

    void ApplyStartFunction();
    void LoadFileTypes();
    void SwitchFunction(const QString &buttonName);
    // The tool switch: the other start mode (pattern side, template side) and its list.
    void btn_SwitchClick();
    void OpenDefaultFilter();
    void dxNavBar1LinkClick(int link);
    // The rows of the table under the condition; the page list shows their pages.
    int FillPageList(BrowseVariables::Kind kind);
    void ShowTaskCount();
    void ShowAuditButtonState(bool locked);
    void ShowMessageButton();
    // Back to the first row whose MID begins with the key, the row handler run once.
    void LocateFileRow(ClientDataSet &dataSet, const QString &key);
    void LoadCategoryTree();
    void categorySelected(QTreeWidgetItem *item);
    void FillDateTree(QTreeWidget *tree);
    void showPastMessages(int tag);
    void RefreshActiveFilter();
    void ShowColumnChooser();
    void ApplyColumnChooser();
    void ApplyFunctionSettingsMenu();
    void ApplyStateMenu();
    void ApplyFileMenu();
    void ApplySheetMenu();
    void ApplyCategoryMenu();
    // The page-size label's answer (text of the input box).
    void ChangePageSize(const QString &answer);
    void AskPageSize();
    void loadPage(int page);
    QStringList CheckedExtensions() const;
    int pageSizeOfFunction() const;
    bool isGovernor() const { return m_governor; }
    // The current row's double-click.
    void OpenCurrentRow();
    // TDetailFrm.OpenSelectedFile on the file list.
    void OpenSelectedFile();
    FileRowOpener &fileOpener() const { return *m_opener; }
    // A click and a double-click on a cell of the file or sheet list, by the cell's name.
    void fileCellClicked(const QString &name);
    void sheetCellClicked(const QString &name);
    void fileCellDoubleClicked(const QString &name);
    void sheetCellDoubleClicked(const QString &name);

    // BrowseStateView
    void setOwnDataBox(bool visible, bool ticked) override;
    void showTab(int index) override;
    void setPageItems(const QStringList &items, int selected) override;
    void setViewMode(int mode) override;
    void setQueryTypePage(int page) override;
    void setRadioGroup(bool visible, bool enabled, int index) override;
    void setNavigationCaption(const QString &name, const QString &caption) override;
    void selectLink(int index) override;

protected:
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void InitMessageTexts();
    void createCellActions();
    void createDetailTabs();
    // The detail tabs of the file or sheet function: unloaded, the material panel on its tab
    // and the history tabs shown as the function has them.
    void SetupDetailTabs(int function);
    void showScreenPlaces();
    void connectControls();
    void hookDropTargets();
    void applySettings();
    void SaveViewState();
    void fileRowChanged(ClientDataSet &dataSet);
    void sheetRowChanged(ClientDataSet &dataSet);
    void ApplyResultGrouping(int link);
    void ShowNavItemCount(const QString &table, const SqlFragment &condition, int link);
    void applyFileFilter(const SqlFragment &filter, const QString &groupColumns, int link);
    void applySheetFilter(const SqlFragment &aliased, const SqlFragment &plain, const QString &groupColumns,
                          int link);
    void reportFailure(const QString &providerText);
    bool seesAllSheets();
    BrowseVariables::Kind kindOfFunction() const;
    ClientDataSet *dataSetOfFunction() const;
    QListWidgetItem *linkItem(const QString &name) const;
    void setViewCards(bool cards);
    void setCardMaskOf(int function, int mask);

    TDataModule2 &m_data;
    DetailFrmContext m_context;
    std::unique_ptr<ClientDataSet> m_files;
    std::unique_ptr<ClientDataSet> m_sheets;
    std::unique_ptr<ClientDataSet> m_messages;
    std::unique_ptr<ClientDataSet> m_pastMessages;
    std::unique_ptr<DetailFrmControls> m_controls;
    BrowseVariables m_variables;
    std::unique_ptr<BrowsePager> m_pager;
    std::unique_ptr<BrowserQueries> m_queries;
    std::unique_ptr<BrowserFilters> m_filters;
    std::unique_ptr<PeerNotifier> m_notifier;
    std::unique_ptr<OperationMessages> m_operationMessages;
    std::unique_ptr<FileRowOpener> m_opener;
    std::unique_ptr<ListCellActions> m_cellActions;
    DetailTabs *m_detailTabs = nullptr;
    std::unique_ptr<FilePictureCommands> m_pictureCommands;
    DetailFrmSettings m_settings;
    QString m_titlePrefix;
    int m_function = 3;
    int m_lastLink = -1;
    bool m_refilter = false;
    bool m_skipDefault = false;
    bool m_exportOnly = false;
    bool m_governor = false;
    bool m_visited[4] = {};
    SqlFragment m_lastFileLinkFilter;
};
